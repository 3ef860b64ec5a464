/*
 * Keeps the dashboard's on/off state and its accounts in step with the server's "EvDash"
 * namespace. Setting an engine resets the state, registers for notifications and then asks for
 * both parts. Requests return a command id, and their answers arrive in the response methods with
 * that id. Requests that change something only report their outcome by a signal; the stored state
 * follows from the notifications. Two separate fetch trackers, one for the accounts and one for
 * the switch, hold what is loading or has failed.
 */
#include "experiences/evdash/evdashmanager.h"

#include "experiences/evdash/evdashtexts.h"

#include "experiences/evdash/evdashloggingcategories.h"
#include "experiences/evdash/evdashusers.h"

#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"

namespace {

const QString errorKey = QStringLiteral("evDashError");

} // namespace

// The notification handler is given as text, so renaming notificationReceived() means changing it
// here as well.
EvDashManager::EvDashManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcEvDashExperience(), {QStringLiteral("EvDash")}, "notificationReceived"),
      m_users(new EvDashUsers(this))
{
}

EvDashManager::~EvDashManager() = default;

Engine *EvDashManager::engine() const
{
    return m_binding.engine();
}

void EvDashManager::setEngine(Engine *engine)
{
    // A false result ends the method before the stored state is touched, announced or asked for.
    if (!m_binding.setEngine(engine, [this]() {
            m_listFetches.clear();
            m_switchFetches.clear();
        }))
        return;
    m_listFetches.clear();
    m_switchFetches.clear();
    // Without an engine the switch and the accounts keep their last values; they are reset only
    // when another engine is set.
    if (engine) {
        // What the previous server said says nothing about this one.
        storeEnabled(false);
        m_users->setUsers({});
    }
    emit engineChanged();
    if (!engine)
        return;
    // Registration is asked for before the state. The other way round, a change between the answer
    // and the registration could go unnoticed.
    m_binding.registerNotifications();
    // The request is passed as a function that returns its command id, the id with which
    // getEnabledResponse() later finds this fetch.
    m_switchFetches.fetch(QStringLiteral("enabled"), tr("Whether the dashboard is on could not be loaded."), [this]() {
        return m_binding.send(QStringLiteral("EvDash.GetEnabled"), QVariantMap(), &EvDashManager::getEnabledResponse);
    });
    m_listFetches.fetch(QStringLiteral("users"), tr("The accounts could not be loaded."), [this]() {
        return m_binding.send(QStringLiteral("EvDash.GetUsers"), QVariantMap(), &EvDashManager::getUsersResponse);
    });
}

bool EvDashManager::enabled() const
{
    return m_enabled;
}

int EvDashManager::setEnabled(bool enabled)
{
    // The stored value is not touched here: it changes with EvDash.EnabledChanged, while
    // setEnabledReply brings the outcome under the returned id.
    return m_binding.send(QStringLiteral("EvDash.SetEnabled"), {{QStringLiteral("enabled"), enabled}},
                          &EvDashManager::setEnabledResponse);
}

EvDashUsers *EvDashManager::users() const
{
    return m_users;
}

bool EvDashManager::loading() const
{
    // Only the accounts count as loading; a running request for the switch does not show here.
    return m_listFetches.loading();
}

QVariantMap EvDashManager::loadFailures() const
{
    QVariantMap failures = m_listFetches.failures();
    // An equal key would be replaced by this insert, so the two trackers must use different keys,
    // as "users" and "enabled" are.
    failures.insert(m_switchFetches.failures());
    return failures;
}

QVariantMap EvDashManager::listStates() const
{
    QVariantMap states = m_listFetches.states();
    states.insert(m_switchFetches.states());
    return states;
}

void EvDashManager::fetchAgain()
{
    m_listFetches.fetchAgain();
    m_switchFetches.fetchAgain();
}

int EvDashManager::addUser(const QString &username, const QString &password)
{
    // The account enters the list through EvDash.UserAdded, not through the reply to this request.
    return m_binding.send(QStringLiteral("EvDash.AddUser"),
                          {{QStringLiteral("username"), username}, {QStringLiteral("password"), password}},
                          &EvDashManager::addUserResponse);
}

int EvDashManager::removeUser(const QString &username)
{
    return m_binding.send(QStringLiteral("EvDash.RemoveUser"), {{QStringLiteral("username"), username}},
                          &EvDashManager::removeUserResponse);
}

void EvDashManager::notificationReceived(const QVariantMap &data)
{
    const QString notification = data.value(QStringLiteral("notification")).toString();
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();

    if (notification == QLatin1String("EvDash.EnabledChanged")) {
        // A notification without the value reads as off.
        storeEnabled(params.value(QStringLiteral("enabled")).toBool());
        // The server said it: known, also where asking had failed.
        m_switchFetches.takenWhole(QStringLiteral("enabled"));
    } else if (notification == QLatin1String("EvDash.UserAdded")) {
        m_users->addUser(params.value(QStringLiteral("username")).toString());
    } else if (notification == QLatin1String("EvDash.UserRemoved")) {
        m_users->removeUser(params.value(QStringLiteral("username")).toString());
    } else {
        qCDebug(dcEvDashExperience()).noquote() << "Unhandled notification received" << loggableJson(data);
    }
}

void EvDashManager::getEnabledResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_switchFetches.ending(commandId);
    qCDebug(dcEvDashExperience()).noquote() << "Response for GetEnabled request" << commandId << loggableJson(params);
    // There are three outcomes. A good answer is stored. A reply that arrived but carries an error
    // marks the fetch as refused, with a text for the person. A failed reply changes nothing here,
    // so the last known value stays.
    if (answered(params))
        storeEnabled(params.value(QStringLiteral("enabled")).toBool());
    else if (m_binding.reply().succeeded())
        fetched.refuse(EvDashTexts::errorText(errorOf(params), tr("Read whether the dashboard is on")));
}

void EvDashManager::setEnabledResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcEvDashExperience()).noquote() << "Response for SetEnabled request" << commandId << loggableJson(params);
    // Emitted for success and failure alike; a listener compares the id with the one setEnabled()
    // returned.
    emit setEnabledReply(commandId, errorOf(params));
}

void EvDashManager::getUsersResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcEvDashExperience()).noquote() << "Response for GetUsers request" << commandId << loggableJson(params);
    if (answered(params))
        m_users->setUsers(params.value(QStringLiteral("usernames")).toStringList());
    else if (m_binding.reply().succeeded())
        fetched.refuse(EvDashTexts::errorText(errorOf(params), tr("List the accounts")));
}

void EvDashManager::addUserResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcEvDashExperience()).noquote() << "Response for AddUser request" << commandId << loggableJson(params);
    emit addUserReply(commandId, errorOf(params));
}

void EvDashManager::removeUserResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcEvDashExperience()).noquote() << "Response for RemoveUser request" << commandId << loggableJson(params);
    emit removeUserReply(commandId, errorOf(params));
}

EvDashManager::EvDashError EvDashManager::errorOf(const QVariantMap &params) const
{
    // The binding's reply is the one being handled, so this belongs in a response method, with the
    // params of that same reply.
    return m_binding.reply().error<EvDashError>(params, errorKey);
}

bool EvDashManager::answered(const QVariantMap &params) const
{
    const ReplyOutcome &reply = m_binding.reply();
    // Failure is tested first, so params are searched for an error only when there was an answer.
    if (reply.failed()) {
        qCWarning(dcEvDashExperience()) << "The server did not answer the EV dash's state; keeping what was known";
        return false;
    }
    if (reply.refused(params, errorKey)) {
        qCWarning(dcEvDashExperience()).noquote() << "The server refused the EV dash's state:"
                                                  << reply.errorKeyName(params, errorKey);
        return false;
    }
    return true;
}

void EvDashManager::storeEnabled(bool enabled)
{
    // The reset for a new engine passes here too, and stays silent if the dashboard was already
    // known as off.
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}
