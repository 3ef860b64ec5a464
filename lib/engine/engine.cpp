#include "engine.h"

#include "admin/systemcontroller.h"
#include "admin/transfersmanager.h"
#include "admin/zintuconfiguration.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/requestscopes.h"
#include "connection/transport/zintuconnection.h"
#include "engine/scopedfetches.h"
#include "logs/logmanager.h"
#include "rules/rulemanager.h"
#include "scripts/scriptmanager.h"
#include "things/tagsmanager.h"
#include "things/thingmanager.h"
#include "types/interfaces.h"

#include <QDebug>
#include <QPointer>

Engine::Engine(QObject *parent)
    : QObject(parent)
    , m_jsonRpcClient(new JsonRpcClient(this))
    , m_interfaces(new Interfaces(m_jsonRpcClient, this))
    , m_thingManager(new ThingManager(m_jsonRpcClient, this))
    , m_ruleManager(new RuleManager(m_jsonRpcClient, this))
    , m_scriptManager(new ScriptManager(m_jsonRpcClient, this))
    , m_logManager(new LogManager(m_jsonRpcClient, this))
    , m_tagsManager(new TagsManager(m_jsonRpcClient, this))
    , m_zintuConfiguration(new ZintuConfiguration(m_jsonRpcClient, this))
    , m_systemController(new SystemController(m_jsonRpcClient, this))
    , m_transfersManager(new TransfersManager(m_jsonRpcClient, this))
{
    m_zintuConfiguration->setTransfersManager(m_transfersManager);
    // The rule manager goes first in the destructor, so the thing manager
    // outlives every call.
    m_ruleManager->setSecretParams([thingManager = m_thingManager](const QUuid &paramTypeId) {
        return thingManager->isSecretParam(paramTypeId);
    });
    // The client outlives the managers: without the thing manager no
    // parameter value is known to be harmless.
    m_jsonRpcClient->setSecretParams([thingManager = QPointer<ThingManager>(m_thingManager)](const QUuid &paramTypeId) {
        return !thingManager || thingManager->isSecretParam(paramTypeId);
    });

    connect(m_jsonRpcClient, &JsonRpcClient::connectedChanged, this, &Engine::onConnectedChanged);
    // Direct: the other managers are started before the thing manager goes
    // on with its own chain of requests.
    connect(m_thingManager, &ThingManager::fetchingDataChanged, this, &Engine::onThingManagerFetchingChanged,
            Qt::DirectConnection);
    // Without its things the session is of no use: an unanswered request of
    // the first fetch ends the attempt, and the next one fetches anew.
    connect(m_jsonRpcClient, &JsonRpcClient::requestTimedOut, this, [this](int commandId, const QString &method) {
        if (!m_jsonRpcClient->connected() || m_jsonRpcClient->initialSetupRequired()
            || m_jsonRpcClient->authenticationRequired() || !m_thingManager->fetchingData())
            return;
        qWarning() << "Engine: the first fetch waited in vain for" << method << commandId << "; connecting again";
        m_jsonRpcClient->retryLater(JsonRpcClient::SessionErrorNoAnswer);
    });
    // The same for an answer of the first fetch that could not be read, or
    // that would build more than the program holds: the next session may be
    // given one that can.
    const auto refused = [this](RefusedList refusedList) {
        if (!m_jsonRpcClient->connected())
            return;
        qWarning() << "Engine: the server's answer to the first fetch could not be taken; connecting again";
        // Before the error: whoever reads the error finds the list named.
        setRefusedList(refusedList);
        m_jsonRpcClient->retryLater(JsonRpcClient::SessionErrorUnreadableAnswer);
    };
    // A list refused for its length that no manager of the first fetch
    // names is another list.
    connect(m_jsonRpcClient, &JsonRpcClient::sessionErrorChanged, this, [this]() {
        if (m_jsonRpcClient->sessionError() == JsonRpcClient::SessionErrorUnreadableAnswer
            && m_refusedList == RefusedListNone)
            setRefusedList(RefusedListOther);
    });
    connect(m_thingManager, &ThingManager::fetchUnreadable, this, [refused]() { refused(RefusedListThings); });
    // A refused request of the first fetch leaves the session without its
    // things: the next one may be given them.
    connect(m_thingManager, &ThingManager::fetchRefused, this, [this]() {
        if (!m_jsonRpcClient->connected())
            return;
        qWarning() << "Engine: the server refused a request of the first fetch; connecting again";
        m_jsonRpcClient->retryLater(JsonRpcClient::SessionErrorFetchRefused);
    });
    connect(m_ruleManager, &RuleManager::fetchUnreadable, this, [refused]() { refused(RefusedListRules); });
    connect(m_thingManager, &ThingManager::listsFetched, this, [this]() {
        m_thingListsFetched = true;
        onFirstFetchProgress();
    });
    connect(m_ruleManager, &RuleManager::fetchingDataChanged, this, &Engine::onFirstFetchProgress);
    // After the engine's own slots: it learns what the start asked for.
    m_scopedFetches = new ScopedFetches(this);
}

Engine::~Engine()
{
    // Managers go first, newest first, while the client they unregister from
    // is still whole; the client, closing its connection, goes last and
    // reaches no half-destroyed engine.
    disconnect(m_jsonRpcClient, nullptr, this, nullptr);
    delete m_scopedFetches;
    delete m_transfersManager;
    delete m_systemController;
    delete m_zintuConfiguration;
    delete m_tagsManager;
    delete m_logManager;
    delete m_scriptManager;
    delete m_ruleManager;
    delete m_thingManager;
    delete m_interfaces;
    delete m_jsonRpcClient;
}

ThingManager *Engine::thingManager() const
{
    return m_thingManager;
}

RuleManager *Engine::ruleManager() const
{
    return m_ruleManager;
}

ScriptManager *Engine::scriptManager() const
{
    return m_scriptManager;
}

TagsManager *Engine::tagsManager() const
{
    return m_tagsManager;
}

JsonRpcClient *Engine::jsonRpcClient() const
{
    return m_jsonRpcClient;
}

Interfaces *Engine::interfaces() const
{
    return m_interfaces;
}

ZintuConfiguration *Engine::zintuConfiguration() const
{
    return m_zintuConfiguration;
}

SystemController *Engine::systemController() const
{
    return m_systemController;
}

TransfersManager *Engine::transfersManager() const
{
    return m_transfersManager;
}

LogManager *Engine::logManager() const
{
    return m_logManager;
}

Engine::RefusedList Engine::refusedList() const
{
    return m_refusedList;
}

void Engine::setRefusedList(RefusedList refusedList)
{
    if (m_refusedList == refusedList)
        return;
    m_refusedList = refusedList;
    emit refusedListChanged();
}

void Engine::onConnectedChanged()
{
    qDebug() << "Engine: connected changed:" << m_jsonRpcClient->connected();
    m_thingListsFetched = false;
    m_thingManager->clear();
    m_ruleManager->clear();
    m_tagsManager->clear();

    if (!m_jsonRpcClient->connected())
        return;
    setRefusedList(RefusedListNone);
    qDebug() << "Engine: inital setup required:" << m_jsonRpcClient->initialSetupRequired()
             << "auth required:" << m_jsonRpcClient->authenticationRequired();
    if (!m_jsonRpcClient->initialSetupRequired() && !m_jsonRpcClient->authenticationRequired())
        m_thingManager->init();
}

void Engine::onThingManagerFetchingChanged()
{
    if (m_thingManager->fetchingData())
        return;
    m_tagsManager->init();
    m_ruleManager->init();
    // A session asks only for what its scopes let it read: the server may
    // answer the rest "unauthorized".
    const UserInfo::PermissionScopes permissions = m_jsonRpcClient->permissions();
    if (RequestScopes::covers(permissions, QStringLiteral("Scripts.GetScripts")))
        m_scriptManager->init();
    if (RequestScopes::covers(permissions, QStringLiteral("Configuration.GetConfigurations")))
        m_zintuConfiguration->init();
    m_systemController->init();
}

void Engine::onFirstFetchProgress()
{
    // The session is of use once the lists that the first fetch may refuse
    // have come: a later drop is retried at the first pace. Not as soon as
    // the things are in: a server whose rules or vendors are refused would
    // fail the same way at once, and the pace grows until a fetch is whole.
    if (m_jsonRpcClient->connected() && m_thingListsFetched && !m_ruleManager->fetchingData())
        m_jsonRpcClient->connection()->resetReconnectDelay();
}
