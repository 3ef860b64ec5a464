/*
 * Mirrors the server's gateway LAN configuration and sends changes to it. What the server reports,
 * by the read or by notification, passes through unpackConfiguration() into the fields. Changes
 * leave through sendSettings() and are remembered in m_unconfirmed under their command ids. The
 * requested settings are derived from both, by settingsToBuildOn(), and updateRequestedSettings()
 * announces them when they differ. An engine has to be set before anything can be sent.
 */
#include "experiences/ngw/ngwmanager.h"

#include "experiences/ngw/ngwloggingcategories.h"

#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"

namespace {

const QString errorKey = QStringLiteral("ngwError");
const QString portsKey = QStringLiteral("configuredGatewayPorts");

} // namespace

// The notification handler is passed by name, so renaming notificationReceived() means changing
// this string too.
NgwManager::NgwManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcNgwExperience(), {QStringLiteral("Ngw")}, "notificationReceived")
{
    // The interface passes an access to setLanConfiguration().
    qRegisterMetaType<NgwManager::GatewayServicesAccess>();
}

NgwManager::~NgwManager() = default;

Engine *NgwManager::engine() const
{
    return m_binding.engine();
}

void NgwManager::setEngine(Engine *engine)
{
    // Requests to the previous server will be settled by nobody.
    if (!m_binding.setEngine(engine, [this]() {
            m_unconfirmed.clear();
            updateRequestedSettings();
        }))
        return;
    // Cleared before reset(), whose unpackConfiguration() works out the requested settings: an old
    // request still listed would supply them instead of the initial configuration.
    m_unconfirmed.clear();
    m_fetches.clear();
    if (engine)
        reset();
    // Needed even after reset(), which skips unpacking when the fields are initial already;
    // dropping the requests alone can change the requested settings.
    updateRequestedSettings();
    emit engineChanged();
    // Without an engine the configuration read last stays in the fields, since reset() ran only
    // for a new one.
    if (!engine)
        return;
    m_binding.registerNotifications();
    // The request is handed over as a function, so that fetchAgain() can have it sent again. The
    // key must be the one notificationReceived() passes to takenWhole().
    m_fetches.fetch(QStringLiteral("configuration"), tr("The gateway LAN's configuration could not be loaded."),
                    [this]() {
                        return m_binding.send(QStringLiteral("Ngw.GetLanConfiguration"), QVariantMap(),
                                              &NgwManager::getLanConfigurationResponse);
                    });
}

bool NgwManager::loading() const
{
    return m_loading;
}

QVariantMap NgwManager::loadFailures() const
{
    return m_fetches.failures();
}

QVariantMap NgwManager::listStates() const
{
    return m_fetches.states();
}

void NgwManager::fetchAgain()
{
    // With no failure to repeat, loading must not be touched: a first read may still be under way.
    if (m_fetches.failures().isEmpty())
        return;
    setLoading(true);
    m_fetches.fetchAgain();
    // If no request is under way after this, no reply will come to end the loading, so it ends
    // here.
    if (!m_fetches.loading())
        setLoading(false);
}

bool NgwManager::enabled() const
{
    return m_enabled;
}

NgwManager::GatewayServicesAccess NgwManager::gatewayServicesAccess() const
{
    return m_gatewayServicesAccess;
}

bool NgwManager::internetSharing() const
{
    return m_internetSharing;
}

QString NgwManager::lanInterface() const
{
    return m_lanInterface;
}

QString NgwManager::wanInterface() const
{
    return m_wanInterface;
}

QVariantList NgwManager::configuredGatewayPorts() const
{
    return m_configuredGatewayPorts;
}

QString NgwManager::lanCidr() const
{
    return m_lanCidr;
}

QString NgwManager::lanAddress() const
{
    return m_lanAddress;
}

QString NgwManager::dhcpStart() const
{
    return m_dhcpStart;
}

QString NgwManager::dhcpEnd() const
{
    return m_dhcpEnd;
}

bool NgwManager::requestedEnabled() const
{
    // Answers from the settings announced last instead of working them out anew, so the value
    // changes together with requestedSettingsChanged.
    return m_requested.enabled;
}

NgwManager::GatewayServicesAccess NgwManager::requestedGatewayServicesAccess() const
{
    return GatewayServicesAccess(m_requested.gatewayServicesAccess);
}

bool NgwManager::requestedInternetSharing() const
{
    return m_requested.internetSharing;
}

int NgwManager::setLanConfiguration(bool enabled, GatewayServicesAccess gatewayServicesAccess, bool internetSharing)
{
    return sendSettings({enabled, int(gatewayServicesAccess), internetSharing});
}

int NgwManager::changeEnabled(bool enabled)
{
    // Suppose all is off. changeEnabled(true) sends true, Disabled, false. If
    // changeInternetSharing(true) follows before the server confirms, it builds on that request
    // and sends true, Disabled, true. Built on m_enabled, which is still false, it would switch
    // the LAN off again.
    UnconfirmedLanConfigurations::Settings settings = settingsToBuildOn();
    settings.enabled = enabled;
    return sendSettings(settings);
}

int NgwManager::changeGatewayServicesAccess(GatewayServicesAccess gatewayServicesAccess)
{
    UnconfirmedLanConfigurations::Settings settings = settingsToBuildOn();
    settings.gatewayServicesAccess = int(gatewayServicesAccess);
    return sendSettings(settings);
}

int NgwManager::changeInternetSharing(bool internetSharing)
{
    UnconfirmedLanConfigurations::Settings settings = settingsToBuildOn();
    settings.internetSharing = internetSharing;
    return sendSettings(settings);
}

void NgwManager::unpackConfiguration(const QVariantMap &configuration)
{
    const int access =
            int(WireEnum::fromKey<GatewayServicesAccess>(configuration.value(QStringLiteral("gatewayServicesAccess")).toString()));
    // A missing or unknown key name gives a negative number; it becomes Disabled, so that the
    // field holds one of the enum's values.
    m_gatewayServicesAccess = access < 0 ? GatewayServicesAccessDisabled : GatewayServicesAccess(access);
    m_enabled = configuration.value(QStringLiteral("enabled")).toBool();
    m_internetSharing = configuration.value(QStringLiteral("internetSharing")).toBool();
    m_lanInterface = configuration.value(QStringLiteral("lanInterface")).toString();
    m_wanInterface = configuration.value(QStringLiteral("wanInterface")).toString();
    m_configuredGatewayPorts = configuration.value(portsKey).toList();
    m_lanCidr = configuration.value(QStringLiteral("lanCidr")).toString();
    m_lanAddress = configuration.value(QStringLiteral("lanAddress")).toString();
    m_dhcpStart = configuration.value(QStringLiteral("dhcpStart")).toString();
    m_dhcpEnd = configuration.value(QStringLiteral("dhcpEnd")).toString();
    // Emitted after the last field is set, so that handlers never see a mix of old and new values.
    emit configurationChanged();
    updateRequestedSettings();
}

void NgwManager::notificationReceived(const QVariantMap &data)
{
    const QString notification = data.value(QStringLiteral("notification")).toString();
    if (notification != QLatin1String("Ngw.LanConfigurationChanged")) {
        qCDebug(dcNgwExperience()).noquote() << "Unhandled notification received" << loggableJson(data);
        return;
    }
    // Unpacked first, because changeNotified() below is given the fields that this fills.
    unpackConfiguration(data.value(QStringLiteral("params")).toMap().value(QStringLiteral("configuration")).toMap());
    // It carries the whole configuration: known, also where reading it failed.
    m_fetches.takenWhole(QStringLiteral("configuration"));
    m_unconfirmed.changeNotified({m_enabled, int(m_gatewayServicesAccess), m_internetSharing});
    // unpackConfiguration() has updated them once, but with the requests as they stood before
    // changeNotified(); this call takes account of what the notification settled.
    updateRequestedSettings();
}

void NgwManager::getLanConfigurationResponse(int commandId, const QVariantMap &params)
{
    readLanConfiguration(commandId, params);
    // Answered or not, the page stops waiting, once a failure is said.
    setLoading(false);
}

void NgwManager::readLanConfiguration(int commandId, const QVariantMap &params)
{
    // This object is destroyed when the function returns, which is before the caller sets loading
    // to false. Merging the two functions would turn that order around.
    const ListFetches::Ending fetched = m_fetches.ending(commandId);
    qCDebug(dcNgwExperience()).noquote() << "Response for GetLanConfiguration request" << commandId
                                         << loggableJson(params);
    const ReplyOutcome &reply = m_binding.reply();
    // Neither a failed nor a refused read touches the fields; only an answer replaces them.
    if (reply.failed()) {
        qCWarning(dcNgwExperience()) << "The server did not answer the LAN configuration; keeping what was known";
    } else if (reply.refused(params, errorKey)) {
        const QString message = params.value(QStringLiteral("message")).toString();
        qCWarning(dcNgwExperience()).noquote() << "The server refused the LAN configuration:"
                                               << reply.errorKeyName(params, errorKey) << message;
        // Without a text from the server the reason stays empty, rather than ending after "The
        // server said:".
        fetched.refuse(message.isEmpty() ? QString() : tr("The server said: %1").arg(message));
    } else {
        // Here the parameters are the configuration itself, while the notification nests it under
        // "configuration".
        unpackConfiguration(params);
    }
}

void NgwManager::setLanConfigurationResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcNgwExperience()).noquote() << "Response for SetLanConfiguration request" << commandId
                                         << loggableJson(params);
    const NgwError error = m_binding.reply().error<NgwError>(params, errorKey);
    if (error == NgwErrorNoError) {
        m_unconfirmed.replySucceeded(commandId);
        // A reply without the ports keeps the known list instead of emptying it. The three
        // settings are not taken from the reply; they wait for the notification.
        if (params.contains(portsKey)) {
            m_configuredGatewayPorts = params.value(portsKey).toList();
            emit configurationChanged();
        }
    } else {
        m_unconfirmed.replyFailed(commandId);
        // Done before the reply signal, so that its handlers find the requested settings without
        // the failed change.
        updateRequestedSettings();
    }
    emit setLanConfigurationReply(commandId, error, params.value(QStringLiteral("message")).toString());
}

UnconfirmedLanConfigurations::Settings NgwManager::settingsToBuildOn() const
{
    return m_unconfirmed.latest().value_or(
            UnconfirmedLanConfigurations::Settings{m_enabled, int(m_gatewayServicesAccess), m_internetSharing});
}

int NgwManager::sendSettings(const UnconfirmedLanConfigurations::Settings &settings)
{
    const int commandId = m_binding.send(
            QStringLiteral("Ngw.SetLanConfiguration"),
            {{QStringLiteral("enabled"), settings.enabled},
             {QStringLiteral("gatewayServicesAccess"),
              WireEnum::toKey(GatewayServicesAccess(settings.gatewayServicesAccess))},
             {QStringLiteral("internetSharing"), settings.internetSharing}},
            &NgwManager::setLanConfigurationResponse);
    // A negative id means that nothing was sent. Remembering such a request would leave later
    // changes building on settings the server never received.
    if (commandId >= 0) {
        m_unconfirmed.add(commandId, settings);
        updateRequestedSettings();
    }
    return commandId;
}

void NgwManager::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void NgwManager::updateRequestedSettings()
{
    const UnconfirmedLanConfigurations::Settings requested = settingsToBuildOn();
    if (requested == m_requested)
        return;
    // Stored before the signal, because the getters its handlers call read m_requested.
    m_requested = requested;
    emit requestedSettingsChanged();
}

void NgwManager::reset()
{
    // Lists the fields that unpackConfiguration() fills; one added there belongs here too, or its
    // old value could outlive a change of engine.
    const bool initial = !m_enabled && m_gatewayServicesAccess == GatewayServicesAccessDisabled
            && !m_internetSharing && m_lanInterface.isEmpty() && m_wanInterface.isEmpty()
            && m_configuredGatewayPorts.isEmpty() && m_lanCidr.isEmpty() && m_lanAddress.isEmpty()
            && m_dhcpStart.isEmpty() && m_dhcpEnd.isEmpty();
    // An empty map lacks every key, so the switches become false, the access Disabled and the rest
    // empty. Skipping it for initial fields spares a needless configurationChanged.
    if (!initial)
        unpackConfiguration(QVariantMap());
    setLoading(true);
}
