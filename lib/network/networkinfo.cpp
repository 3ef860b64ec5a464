/*
 * Mirrors the server's network back-end and interfaces for one engine. Each change of engine or
 * connection runs init(), which drops the old state and, when connected, asks for the back-end
 * info; a good answer leads on to the request for the interfaces. The two request ids mark which
 * replies still count, with -1 for none, and loading stays true until this chain ends. Afterwards
 * notifications keep the data current through the same functions that the replies use.
 */
#include "network/networkinfo.h"

#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "network/networkinterfaces.h"
#include "network/networkloggingcategories.h"

#include <QCoreApplication>

namespace {

// A function and not a constant, so that the text is translated when it is needed, in the language
// active then.
QString interfacesNotLoaded()
{
    return QCoreApplication::translate("NetworkInfo", "The server's network interfaces could not be loaded.");
}

} // namespace

NetworkInfo::NetworkInfo(QObject *parent)
    : QObject(parent),
      m_binding(this, dcNetworkInfo(), {QStringLiteral("Network")}, "notificationReceived"),
      m_interfaces(new NetworkInterfaces(this))
{
}

// The binding unregisters from a living engine's client only.
NetworkInfo::~NetworkInfo() = default;

Engine *NetworkInfo::engine() const
{
    return m_binding.engine();
}

void NetworkInfo::setEngine(Engine *engine)
{
    const bool changed = m_binding.setEngine(engine, [this]() {
        disconnect(m_connectedLink);
        emit engineChanged();
        init();
    });
    if (!changed)
        return;
    // Without this, the client of the previous engine could still trigger init() on its own
    // connection changes.
    disconnect(m_connectedLink);
    emit engineChanged();
    if (engine) {
        m_binding.registerNotifications();
        // The signal comes on connecting and on disconnecting. init() handles both, as it checks
        // the connection itself and only empties the data when there is none.
        m_connectedLink = connect(engine->jsonRpcClient(), &JsonRpcClient::connectedChanged, this, &NetworkInfo::init);
    }
    // Covers an engine that is connected already and will not signal it again, and also no engine,
    // where it just clears the old data.
    init();
}

bool NetworkInfo::loading() const
{
    return m_loading;
}

bool NetworkInfo::supported() const
{
    return m_supported;
}

QString NetworkInfo::backend() const
{
    return m_backend;
}

bool NetworkInfo::backendAvailable() const
{
    return m_backendAvailable;
}

QStringList NetworkInfo::features() const
{
    return m_features;
}

NetworkInterfaces *NetworkInfo::interfaces() const
{
    return m_interfaces;
}

void NetworkInfo::init()
{
    // Replies to anything asked before are ignored from here on.
    m_backendRequest = -1;
    m_interfacesRequest = -1;
    m_fetches.clear();
    const Engine *engine = m_binding.engine();
    // Set before the data is emptied, so that listeners to the changes below already see loading
    // and do not take the empty list for the server's answer.
    setLoading(engine && engine->jsonRpcClient()->connected());
    m_interfaces->clear();
    // An empty map resets the back-end name, its availability and the features in one go.
    setBackendInfo(QVariantMap());
    setSupported(false);
    if (m_loading) {
        // Filed under "interfaces" like the request that follows it, so a failure of either counts
        // as a failure of that list. The function is handed over, and not just its result, so that
        // fetchAgain() can send the request anew; it stores the new id each time.
        m_fetches.fetch(QStringLiteral("interfaces"), interfacesNotLoaded(), [this]() {
            return m_backendRequest = m_binding.send(QStringLiteral("Network.GetBackendInfo"), {},
                                                     &NetworkInfo::getBackendInfoResponse);
        });
    }
}

void NetworkInfo::getBackendInfoResponse(int commandId, const QVariantMap &params)
{
    // If request 7 was sent and init() has since sent request 9, the late reply to 7 does not
    // match and is dropped.
    if (commandId != m_backendRequest)
        return;
    // Cleared before the reply is read, because reading can start the interfaces request. The id
    // of that request then keeps loading true until getInterfacesResponse() ends it.
    m_backendRequest = -1;
    readBackendInfo(commandId, params);
    // Once a failure is said: the page never reads the namespace as missing
    // meanwhile.
    if (m_interfacesRequest < 0)
        setLoading(false);
}

void NetworkInfo::readBackendInfo(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_fetches.ending(commandId);
    const ReplyOutcome &reply = m_binding.reply();
    // A request lost, unanswered or unreadable says nothing of the server.
    if (reply.isLost() || reply.kind() == ReplyOutcome::Kind::Malformed) {
        qCWarning(dcNetworkInfo()) << "The server's network back-end could not be read:" << reply.errorText();
        return;
    }
    // A refusal carries no backend info, whatever its params say: a server
    // without the namespace refuses its methods.
    if (reply.failed() || !params.contains(QStringLiteral("backendInfo"))) {
        qCInfo(dcNetworkInfo()) << "The server does not support the Network API.";
        // A refusal counts as an answer, so the fetch is ended here explicitly, unlike on the path
        // above for lost or malformed replies.
        fetched.end();
        setSupported(false);
        return;
    }
    // Supported means that the server knows the namespace; whether its back-end works is told
    // separately by backendAvailable. The interfaces are asked for in either case.
    setSupported(true);
    setBackendInfo(params.value(QStringLiteral("backendInfo")).toMap());
    askForInterfaces();
}

void NetworkInfo::askForInterfaces()
{
    m_fetches.fetch(QStringLiteral("interfaces"), interfacesNotLoaded(), [this]() {
        return m_interfacesRequest =
                       m_binding.send(QStringLiteral("Network.GetInterfaces"), {}, &NetworkInfo::getInterfacesResponse);
    });
}

void NetworkInfo::getInterfacesResponse(int commandId, const QVariantMap &params)
{
    if (commandId != m_interfacesRequest)
        return;
    m_interfacesRequest = -1;
    readInterfaces(commandId, params);
    setLoading(false);
}

void NetworkInfo::readInterfaces(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_fetches.ending(commandId);
    // On failure the interface list and the supported flag are left as they are, since the
    // back-end info was already answered.
    if (m_binding.replyFailed() || !params.contains(QStringLiteral("interfaces"))) {
        qCWarning(dcNetworkInfo()) << "Failed to fetch network interfaces.";
        // An answer without the list is no list either.
        if (!m_binding.replyFailed())
            fetched.refuse(QCoreApplication::translate("NetworkInfo", "The server's answer lists none."));
        return;
    }
    m_interfaces->applySnapshot(params.value(QStringLiteral("interfaces")).toList());
}

QVariantMap NetworkInfo::loadFailures() const
{
    return m_fetches.failures();
}

QVariantMap NetworkInfo::listStates() const
{
    return m_fetches.states();
}

void NetworkInfo::fetchAgain()
{
    // Does nothing without a failure, and nothing during a running load, so the same request is
    // not sent twice.
    if (m_fetches.failures().isEmpty() || m_loading)
        return;
    setLoading(true);
    m_fetches.fetchAgain();
    // If neither request received an id, no reply will come to end the loading, so it has to be
    // ended here.
    if (m_backendRequest < 0 && m_interfacesRequest < 0)
        setLoading(false);
}

void NetworkInfo::notificationReceived(const QVariantMap &data)
{
    const QString name = data.value(QStringLiteral("notification")).toString();
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();
    // The notification replaces all back-end fields, so one without "backendInfo" resets them to
    // empty values.
    if (name == QLatin1String("Network.BackendInfoChanged"))
        setBackendInfo(params.value(QStringLiteral("backendInfo")).toMap());
    else if (name == QLatin1String("Network.InterfacesChanged"))
        m_interfaces->applySnapshot(params.value(QStringLiteral("interfaces")).toList());
    else
        qCDebug(dcNetworkInfo()) << "Unhandled notification" << name;
}

void NetworkInfo::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void NetworkInfo::setSupported(bool supported)
{
    if (m_supported == supported)
        return;
    m_supported = supported;
    emit supportedChanged();
}

void NetworkInfo::setBackendInfo(const QVariantMap &backendInfo)
{
    const QString backend = backendInfo.value(QStringLiteral("backend")).toString();
    const bool available = backendInfo.value(QStringLiteral("available")).toBool();
    const QStringList features = backendInfo.value(QStringLiteral("features")).toStringList();
    // The three values share one signal. They are all stored before it is emitted, so a listener
    // never sees a new back-end name with the old features.
    if (backend == m_backend && available == m_backendAvailable && features == m_features)
        return;
    m_backend = backend;
    m_backendAvailable = available;
    m_features = features;
    emit backendInfoChanged();
}
