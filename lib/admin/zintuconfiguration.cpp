/*
 * Mirrors the server's settings, listeners, MQTT policies and backup files, and sends requests to
 * change them. init starts the fetches, whose replies replace whole lists; later notifications
 * update single entries. A request for a change leaves the stored values alone: the new state
 * comes in by notification, while the reply ends in a log line or in a signal with the command id
 * and an error key. Changes that may cut the listener carrying this session are refused before
 * sending, with a text in refusal(). MQTT renames wait in m_pendingRenames, shared by the reply,
 * notification and list handlers.
 */
#include "zintuconfiguration.h"

#include "admin/adminloggingcategories.h"
#include "admin/backupfiles.h"
#include "admin/configurationwire.h"
#include "admin/listenertexts.h"
#include "admin/mqttpolicies.h"
#include "admin/serverconfigurations.h"
#include "admin/sessionlistenerdecider.h"
#include "admin/transfersmanager.h"
#include "admin/tunnelproxyserverconfigurations.h"
#include "admin/webserverconfigurations.h"
#include "connection/hosts/connection.h"
#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"
#include "core/assignchanged.h"
#include "core/loggablejson.h"

#include <QScopeGuard>
#include <QUuid>

#include <algorithm>

namespace {

// The listeners of the GetConfigurations reply, which share one budget.
const QList<const char *> listenerKeys{"tcpServerConfigurations", "webSocketServerConfigurations",
                                       "webServerConfigurations", "tunnelProxyServerConfigurations"};

// One info line per listed entry, with the values of its kind.
void logListed(const char *text, const ServerConfiguration *c)
{
    // This overload prints the fields that all listeners share. Which of the three runs is settled
    // at compile time by the record type fill is instantiated with, not by the class of the object
    // at run time.
    qCInfo(dcZintuConfiguration()) << text << c->id() << c->address() << c->port() << c->authenticationEnabled()
                                   << c->sslEnabled();
}

void logListed(const char *text, const WebServerConfiguration *c)
{
    qCInfo(dcZintuConfiguration()) << text << c->id() << c->address() << c->port() << c->authenticationEnabled()
                                   << c->sslEnabled() << c->publicFolder();
}

void logListed(const char *text, const TunnelProxyServerConfiguration *c)
{
    qCInfo(dcZintuConfiguration()) << text << c->id() << c->address() << c->port() << c->authenticationEnabled()
                                   << c->sslEnabled() << c->ignoreSslErrors();
}

// Only a new tunnel proxy is worth a line: it is a new way into the server.
void logAdded(const ServerConfiguration *)
{
}

// For a tunnel proxy this is the better match than the empty overload above. A
// WebServerConfiguration pointer converts to the base class, so a new web server is listed without
// a line.
void logAdded(const TunnelProxyServerConfiguration *c)
{
    qCInfo(dcZintuConfiguration()) << "Adding tunnel proxy connection:" << c->id() << c->address() << c->port()
                                   << c->sslEnabled() << c->authenticationEnabled() << c->ignoreSslErrors();
}

// Replaces the list with the entries of a reply.
template<typename Record>
void fill(ServerConfigurations *list, const QVariant &entries, const char *text)
{
    // The old entries go even when the key is missing from the reply: toList then gives an empty
    // list, and this kind of listener ends up without entries. Callers must therefore sort out
    // failed replies before they get here.
    list->clear();
    const QVariantList maps = entries.toList();
    // The records are collected first and handed over in one call, so that the list receives them
    // with their values already read instead of growing row by row.
    QList<ServerConfiguration *> read;
    read.reserve(maps.count());
    for (const QVariant &entry : maps) {
        const QVariantMap map = entry.toMap();
        auto *configuration = new Record(map.value(QStringLiteral("id")).toString());
        ConfigurationWire::read(map, configuration);
        logListed(text, configuration);
        read.append(configuration);
    }
    list->addConfigurations(read);
}

// Updates the entry of the map's id, or lists a new one. An entry of another
// class than the list's counts as absent.
template<typename Record>
void upsert(ServerConfigurations *list, const QVariantMap &map)
{
    const QString id = map.value(QStringLiteral("id")).toString();
    Record *configuration = qobject_cast<Record *>(list->getConfiguration(id));
    // Remembered now, because configuration is set in both cases further down and can no longer
    // tell a new entry from a known one.
    const bool added = !configuration;
    // A notification adds one at a time, and a full list takes no more.
    if (added && !ZintuConfiguration::ServerConfigurationBudget.admits(list->rowCount() + 1, dcZintuConfiguration()))
        return;
    if (added)
        configuration = new Record(id);
    // A known entry is changed in place, so pointers to it stay good and its row stays where it
    // is. A new one is read while it is still outside the list and joins it complete.
    ConfigurationWire::read(map, configuration);
    if (added) {
        // Comes after the reading, since the line prints address, port and flags; before it, the
        // new record holds nothing but its id.
        logAdded(configuration);
        list->addConfiguration(configuration);
    }
}

void logReply(const char *text, int commandId, const QVariantMap &params)
{
    qCDebug(dcZintuConfiguration()).noquote() << text << commandId << loggableJson(params);
}

// Empty when the key is missing, and for a failed request that names no
// error of its own.
QString configurationError(const ReplyOutcome &reply, const QVariantMap &params)
{
    // Unlike changeAnswer, this adds no key of its own, so an empty result alone does not prove
    // that the request succeeded. The backup replies use it.
    return reply.errorKeyName(params, u"configurationError");
}

// The answer to a change of a listener or a policy, for the page that sent
// it: the server's key; "…NoError" for a success that names none; empty for
// a request lost with the link; and a key of this program's own for a
// refusal without one, so that no refusal reads as lost or done.
QString changeAnswer(const ReplyOutcome &reply, const QVariantMap &params)
{
    // Has to be asked first: a lost request carries no key either, and would otherwise fall
    // through to the last line and be answered there as a success or a refusal.
    if (reply.isLost())
        return QString();
    const QString key = reply.errorKeyName(params, u"configurationError");
    if (!key.isEmpty())
        return key;
    // Reached only without a key. For example, a success with empty params gives
    // "ConfigurationErrorNoError", a refusal with empty params gives "ConfigurationErrorUnknown",
    // and a reply that names an error has already returned that name.
    return reply.succeeded() ? QStringLiteral("ConfigurationErrorNoError") : QStringLiteral("ConfigurationErrorUnknown");
}

} // namespace

// The lists are created once with this object as parent, and the methods here change only their
// contents, so a pointer from one of the accessors can be kept as long as this object lives. The
// notification handler is passed by name as a string: whoever renames notificationReceived must
// change the string as well, as the compiler will not notice.
ZintuConfiguration::ZintuConfiguration(JsonRpcClient *client, QObject *parent)
    : QObject(parent),
      m_channel(new CommandChannel(client, this)),
      m_notifications(this, {QStringLiteral("Configuration")}, "notificationReceived"),
      // The backup files first, then the listeners in the order they are
      // shown.
      m_backupFiles(new BackupFiles(this)),
      m_tcpServerConfigurations(new ServerConfigurations(this)),
      m_webSocketServerConfigurations(new ServerConfigurations(this)),
      m_webServerConfigurations(new WebServerConfigurations(this)),
      m_tunnelProxyServerConfigurations(new TunnelProxyServerConfigurations(this)),
      m_mqttServerConfigurations(new ServerConfigurations(this)),
      m_mqttPolicies(new MqttPolicies(this))
{
    // Bound last, when all the lists exist, because the notification handlers write straight into
    // them.
    m_notifications.bind(client);
}

ZintuConfiguration::~ZintuConfiguration() = default;

// Needed only for uploadAndRestoreBackup, which does nothing but log a warning while no manager is
// set.
void ZintuConfiguration::setTransfersManager(TransfersManager *manager)
{
    m_transfersManager = manager;
}

// Covers the GetConfigurations request alone: init sets it and getConfigurationsResponse clears
// it. The MQTT and backup file fetches do not touch it; loading() is the one that asks the shared
// fetch bookkeeping.
bool ZintuConfiguration::fetchingData() const
{
    return m_fetchingData;
}

bool ZintuConfiguration::loading() const
{
    return m_listFetches.loading();
}

QVariantMap ZintuConfiguration::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap ZintuConfiguration::listStates() const
{
    return m_listFetches.states();
}

void ZintuConfiguration::fetchAgain()
{
    m_listFetches.fetchAgain();
}

QString ZintuConfiguration::serverName() const
{
    return m_serverName;
}

// Leaves m_serverName as it is. The reply is only logged, and the new name is stored and announced
// when BasicConfigurationChanged arrives, so a refused name never shows up as the current one.
void ZintuConfiguration::setServerName(const QString &serverName)
{
    m_channel->send(QStringLiteral("Configuration.SetServerName"), {{QStringLiteral("serverName"), serverName}},
                    &ZintuConfiguration::setServerNameResponse);
}

bool ZintuConfiguration::debugServerEnabled() const
{
    return m_debugServerEnabled;
}

// Works like setServerName: the stored flag follows the server's notification and not this call,
// so a reader still gets the old value right after it.
void ZintuConfiguration::setDebugServerEnabled(bool enabled)
{
    m_channel->send(QStringLiteral("Configuration.SetDebugServerEnabled"), {{QStringLiteral("enabled"), enabled}},
                    &ZintuConfiguration::setDebugServerEnabledResponse);
}

ServerConfigurations *ZintuConfiguration::tcpServerConfigurations() const
{
    return m_tcpServerConfigurations;
}

ServerConfigurations *ZintuConfiguration::webSocketServerConfigurations() const
{
    return m_webSocketServerConfigurations;
}

WebServerConfigurations *ZintuConfiguration::webServerConfigurations() const
{
    return m_webServerConfigurations;
}

TunnelProxyServerConfigurations *ZintuConfiguration::tunnelProxyServerConfigurations() const
{
    return m_tunnelProxyServerConfigurations;
}

ServerConfigurations *ZintuConfiguration::mqttServerConfigurations() const
{
    return m_mqttServerConfigurations;
}

MqttPolicies *ZintuConfiguration::mqttPolicies() const
{
    return m_mqttPolicies;
}

QString ZintuConfiguration::backupDestinationDirectory() const
{
    return m_backupDestinationDirectory;
}

// The request carries all four backup settings together, so the other three go along with the
// values known here. With a known count of 5 and automatic backups on, a new directory is sent
// together with 5 and true. Before the first configuration has been read, the values sent along
// are the initial ones.
void ZintuConfiguration::setBackupDestinationDirectory(const QString &directory)
{
    setBackupConfiguration(directory, m_backupMaxCount, m_autoBackupEnabled, m_autoBackupInterval);
}

int ZintuConfiguration::backupMaxCount() const
{
    return m_backupMaxCount;
}

// The same as for the directory, with the count as the new value. The command id is dropped; a
// caller that wants to match the answer uses setBackupConfiguration itself.
void ZintuConfiguration::setBackupMaxCount(int maxCount)
{
    setBackupConfiguration(m_backupDestinationDirectory, maxCount, m_autoBackupEnabled, m_autoBackupInterval);
}

bool ZintuConfiguration::autoBackupEnabled() const
{
    return m_autoBackupEnabled;
}

int ZintuConfiguration::autoBackupInterval() const
{
    return m_autoBackupInterval;
}

BackupFiles *ZintuConfiguration::backupFiles() const
{
    return m_backupFiles;
}

// Starts three independent fetches, and a fourth for the backup files if the server is recent
// enough. Each has its own name in m_listFetches and its own reply handler, so one can fail while
// the others fill their lists.
void ZintuConfiguration::init()
{
    // Checked before fetchingData is raised: without a client no reply would ever come to lower it
    // again.
    JsonRpcClient *client = m_channel->client();
    if (!client)
        return;
    // Announced on every fetch, also when one is still running.
    m_fetchingData = true;
    emit fetchingDataChanged();
    // The request is passed as a function that sends it and returns the command id, by which the
    // reply handler later finds the fetch through ending(). The text is the message for this fetch
    // if it fails. ReplyLists names all four listener keys under one budget, the same sum that
    // getConfigurationsResponse checks.
    m_listFetches.fetch(QStringLiteral("configurations"), tr("The server's configuration could not be loaded."),
                        [this]() {
                            return m_channel->send(QStringLiteral("Configuration.GetConfigurations"), QVariantMap(),
                                                   &ZintuConfiguration::getConfigurationsResponse,
                                                   ReplyLists(dcZintuConfiguration(),
                                                              {{ServerConfigurationBudget, listenerKeys}}));
                        });
    // The MQTT listeners come with a request of their own and are counted against the budget by
    // themselves, not together with the four lists above.
    m_listFetches.fetch(QStringLiteral("mqttServerConfigurations"),
                        tr("The MQTT broker's interfaces could not be loaded."), [this]() {
                            return m_channel->send(QStringLiteral("Configuration.GetMqttServerConfigurations"),
                                                   QVariantMap(), &ZintuConfiguration::getMqttServerConfigsReply,
                                                   ReplyLists(dcZintuConfiguration(), ServerConfigurationBudget,
                                                              "mqttServerConfigurations"));
                        });
    m_listFetches.fetch(QStringLiteral("mqttPolicies"), tr("The MQTT client policies could not be loaded."), [this]() {
        return m_channel->send(QStringLiteral("Configuration.GetMqttPolicies"), QVariantMap(),
                               &ZintuConfiguration::getMqttPoliciesReply,
                               ReplyLists(dcZintuConfiguration(), MqttPolicyBudget, "mqttPolicies"));
    });
    // Servers below 9.0 are not asked for their backup files, so for them the list stays as it is.
    if (client->ensureServerVersion(QStringLiteral("9.0")))
        getBackupFiles();
}

// The method belongs to the System namespace, while this class listens to Configuration
// notifications only. The reply is just logged; the command id goes to the caller.
int ZintuConfiguration::setTimezone(const QString &timeZone)
{
    return m_channel->send(QStringLiteral("System.SetTimeZone"), {{QStringLiteral("timeZone"), timeZone}},
                           &ZintuConfiguration::setTimezoneResponse);
}

// Returns the command id, or -1 when nothing was sent. The -1 has two causes: a missing
// configuration, which is only logged, and a change that may cut this session, which also leaves a
// text in refusal().
int ZintuConfiguration::setTcpServerConfiguration(ServerConfiguration *configuration)
{
    // The null test guards the calls to id(). A null configuration skips the check and goes on to
    // sendConfiguration, which logs it and returns -1.
    if (configuration
        && refuseCuttingSession(QStringLiteral("tcp"), m_tcpServerConfigurations, configuration->id(), configuration))
        return -1;
    return sendConfiguration(QStringLiteral("Configuration.SetTcpServerConfiguration"), configuration,
                             &ZintuConfiguration::setTcpConfigReply);
}

int ZintuConfiguration::setWebSocketServerConfiguration(ServerConfiguration *configuration)
{
    // The kind and the list must belong together, since both are given to the decider to find out
    // whether the session comes in through this listener.
    if (configuration
        && refuseCuttingSession(QStringLiteral("webSocket"), m_webSocketServerConfigurations, configuration->id(),
                                configuration))
        return -1;
    return sendConfiguration(QStringLiteral("Configuration.SetWebSocketServerConfiguration"), configuration,
                             &ZintuConfiguration::setWebSocketConfigReply);
}

// Goes out without the session check that the TCP, WebSocket and tunnel proxy setters make, so
// refusal() is never set for a web server.
int ZintuConfiguration::setWebServerConfiguration(WebServerConfiguration *configuration)
{
    return sendConfiguration(QStringLiteral("Configuration.SetWebServerConfiguration"), configuration,
                             &ZintuConfiguration::setWebConfigReply);
}

int ZintuConfiguration::setTunnelProxyServerConfiguration(TunnelProxyServerConfiguration *configuration)
{
    // The tunnel proxy list is passed as its base class. The check gets the new address, port and
    // SSL flag but nothing of ignoreSslErrors, which therefore cannot cause a refusal.
    if (configuration
        && refuseCuttingSession(QStringLiteral("tunnelProxy"), m_tunnelProxyServerConfigurations,
                                configuration->id(), configuration))
        return -1;
    return sendConfiguration(QStringLiteral("Configuration.SetTunnelProxyServerConfiguration"), configuration,
                             &ZintuConfiguration::setTunnelProxyServerConfigReply);
}

// An MQTT listener takes the plain ServerConfiguration and is sent without a session check, just
// like a web server.
int ZintuConfiguration::setMqttServerConfiguration(ServerConfiguration *configuration)
{
    return sendConfiguration(QStringLiteral("Configuration.SetMqttServerConfiguration"), configuration,
                             &ZintuConfiguration::setMqttConfigReply);
}

// With no changed configuration to compare, the check asks whether the listener may carry this
// session at all. The entry stays listed after sending until TcpServerConfigurationRemoved
// arrives.
int ZintuConfiguration::deleteTcpServerConfiguration(const QString &id)
{
    if (refuseCuttingSession(QStringLiteral("tcp"), m_tcpServerConfigurations, id))
        return -1;
    return sendDelete(QStringLiteral("Configuration.DeleteTcpServerConfiguration"), QStringLiteral("id"), id,
                      &ZintuConfiguration::deleteTcpConfigReply);
}

int ZintuConfiguration::deleteWebSocketServerConfiguration(const QString &id)
{
    if (refuseCuttingSession(QStringLiteral("webSocket"), m_webSocketServerConfigurations, id))
        return -1;
    return sendDelete(QStringLiteral("Configuration.DeleteWebSocketServerConfiguration"), QStringLiteral("id"), id,
                      &ZintuConfiguration::deleteWebSocketConfigReply);
}

int ZintuConfiguration::deleteWebServerConfiguration(const QString &id)
{
    return sendDelete(QStringLiteral("Configuration.DeleteWebServerConfiguration"), QStringLiteral("id"), id,
                      &ZintuConfiguration::deleteWebConfigReply);
}

int ZintuConfiguration::deleteTunnelProxyServerConfiguration(const QString &id)
{
    if (refuseCuttingSession(QStringLiteral("tunnelProxy"), m_tunnelProxyServerConfigurations, id))
        return -1;
    return sendDelete(QStringLiteral("Configuration.DeleteTunnelProxyServerConfiguration"), QStringLiteral("id"),
                      id, &ZintuConfiguration::deleteTunnelProxyServerConfigReply);
}

// Deletes every listed tunnel proxy with one request each, or none if any of them carries this
// session. The result holds one number per entry in list order: with three entries, three command
// ids. An empty result means a refusal or an empty list, and refusal() tells the two apart.
QList<int> ZintuConfiguration::deleteTunnelProxyServerConfigurations()
{
    const QString kind = QStringLiteral("tunnelProxy");
    // Checked for the whole list before the first request, so that a refusal does not leave half
    // of the proxies deleted.
    if (SessionListenerDecider::anyCarriesSession(sessionUrl(), kind, m_tunnelProxyServerConfigurations)) {
        qCWarning(dcZintuConfiguration()) << "Not ending the remote connection this session comes through";
        setRefusal(ListenerTexts().inUseText(kind));
        return {};
    }
    // The ids first: a reply or notification may change the list meanwhile.
    QStringList ids;
    for (const ServerConfiguration *configuration : m_tunnelProxyServerConfigurations->items())
        ids.append(configuration->id());
    QList<int> commandIds;
    // Each id passes the check for a single proxy again in this call, so an entry of the result
    // can also be -1.
    for (const QString &id : std::as_const(ids))
        commandIds.append(deleteTunnelProxyServerConfiguration(id));
    return commandIds;
}

int ZintuConfiguration::deleteMqttServerConfiguration(const QString &id)
{
    return sendDelete(QStringLiteral("Configuration.DeleteMqttServerConfiguration"), QStringLiteral("id"), id,
                      &ZintuConfiguration::deleteMqttConfigReply);
}

int ZintuConfiguration::updateMqttPolicy(MqttPolicy *policy)
{
    const QString method = QStringLiteral("Configuration.SetMqttPolicy");
    // renameMqttPolicy relies on the -1 from here: it is what keeps it from reading the client id
    // of a null policy.
    if (!policy) {
        qCWarning(dcZintuConfiguration()) << "Not sending" << method << "without a policy";
        return -1;
    }
    return m_channel->send(method, {{QStringLiteral("policy"), ConfigurationWire::pack(*policy)}},
                           &ZintuConfiguration::setMqttPolicyReply);
}

int ZintuConfiguration::deleteMqttPolicy(const QString &clientId)
{
    return sendDelete(QStringLiteral("Configuration.DeleteMqttPolicy"), QStringLiteral("clientId"), clientId,
                      &ZintuConfiguration::deleteMqttPolicyReply);
}

// A rename takes two requests. The policy is first stored under its new client id, and the old one
// is deleted only once the new one is known to be on the server; in the opposite order a refusal
// would leave the client with no policy at all. The policy passed in must already carry the new
// id.
int ZintuConfiguration::renameMqttPolicy(const QString &oldClientId, MqttPolicy *policy)
{
    const int commandId = updateMqttPolicy(policy);
    // The order of the two tests matters, as policy may be null when the command id is -1. With an
    // unchanged client id this is a plain update, and a pending entry would end in deleting the
    // very policy just stored.
    if (commandId >= 0 && policy->clientId() != oldClientId)
        m_pendingRenames.append({commandId, oldClientId, policy->clientId(), false});
    return commandId;
}

// The object is neither listed nor sent, and has no parent. Its id is a fresh UUID, so once it has
// been sent, the server's Changed notification finds no entry under it and upsert adds a new row.
ServerConfiguration *ZintuConfiguration::createServerConfiguration(const QString &address, int port,
                                                                   bool authEnabled, bool sslEnabled) const
{
    return new ServerConfiguration(QUuid::createUuid().toString(), address, port, authEnabled, sslEnabled);
}

WebServerConfiguration *ZintuConfiguration::createWebServerConfiguration(const QString &address, int port,
                                                                         bool authEnabled, bool sslEnabled,
                                                                         const QString &publicFolder) const
{
    auto *configuration =
            new WebServerConfiguration(QUuid::createUuid().toString(), address, port, authEnabled, sslEnabled);
    // The folder is no constructor argument, so it is set afterwards; nobody can be connected to
    // the new object yet to hear the signal.
    configuration->setPublicFolder(publicFolder);
    return configuration;
}

TunnelProxyServerConfiguration *ZintuConfiguration::createTunnelProxyServerConfiguration(
        const QString &address, int port, bool authEnabled, bool sslEnabled, bool ignoreSslErrors) const
{
    return new TunnelProxyServerConfiguration(QUuid::createUuid().toString(), address, port, authEnabled, sslEnabled,
                                              ignoreSslErrors);
}

MqttPolicy *ZintuConfiguration::createMqttPolicy() const
{
    // A new client may do nothing until topics are granted to it: "#" would
    // let it read and write every topic of the home.
    return new MqttPolicy(QString(), QString(), QString(), QStringList(), QStringList());
}

// Takes the whole set because the request has no form here for a single setting. The stored values
// change through updateBackupConfiguration, when the server reports them.
int ZintuConfiguration::setBackupConfiguration(const QString &backupDestinationDirectory, int backupMaxCount,
                                               bool autoBackupEnabled, int autoBackupInterval)
{
    return m_channel->send(QStringLiteral("Configuration.SetBackupConfiguration"),
                           {{QStringLiteral("destinationDirectory"), backupDestinationDirectory},
                            {QStringLiteral("maxCount"), backupMaxCount},
                            {QStringLiteral("autoBackupEnabled"), autoBackupEnabled},
                            {QStringLiteral("autoBackupInterval"), autoBackupInterval}},
                           &ZintuConfiguration::setBackupConfigurationResponse);
}

// Can be called again at any time after init, for instance to refresh the list. Unlike init, it
// makes no check of the server version.
int ZintuConfiguration::getBackupFiles()
{
    return m_listFetches.fetch(QStringLiteral("backupFiles"), tr("The backups could not be listed."), [this]() {
        return m_channel->send(QStringLiteral("Configuration.GetBackupFiles"), QVariantMap(),
                               &ZintuConfiguration::getBackupFilesReply,
                               ReplyLists(dcZintuConfiguration(), BackupFileBudget, "backupFiles"));
    });
}

// The reply carries only the outcome to the caller; the new file appears in the list through
// BackupFilesChanged or another getBackupFiles.
int ZintuConfiguration::createBackup()
{
    return m_channel->send(QStringLiteral("Configuration.CreateBackup"), QVariantMap(),
                           &ZintuConfiguration::createBackupReply);
}

// The answer does not hold the file itself but a download id, a file name and a size, which
// createAndDownloadBackupFinished passes on for the transfer that follows.
int ZintuConfiguration::createAndDownloadBackup()
{
    return m_channel->send(QStringLiteral("Configuration.CreateAndDownloadBackup"), QVariantMap(),
                           &ZintuConfiguration::createAndDownloadBackupReply);
}

int ZintuConfiguration::downloadBackupFile(const QString &fileName)
{
    return m_channel->send(QStringLiteral("Configuration.DownloadBackupFile"), {{QStringLiteral("fileName"), fileName}},
                           &ZintuConfiguration::downloadBackupFileReply);
}

int ZintuConfiguration::deleteBackupFile(const QString &fileName)
{
    return m_channel->send(QStringLiteral("Configuration.DeleteBackupFile"), {{QStringLiteral("fileName"), fileName}},
                           &ZintuConfiguration::deleteBackupFileReply);
}

int ZintuConfiguration::restoreBackupFile(const QString &fileName)
{
    // The file is named by its name alone, and the answer comes as restoreBackupFileFinished with
    // the command id returned here.
    return m_channel->send(QStringLiteral("Configuration.RestoreBackupFile"), {{QStringLiteral("fileName"), fileName}},
                           &ZintuConfiguration::restoreBackupFileReply);
}

void ZintuConfiguration::uploadAndRestoreBackup(const QUrl &sourceUrl, const QString &fileName)
{
    // The method returns nothing, so a caller learns of the missing manager only from the log:
    // setTransfersManager must have been called before.
    if (!m_transfersManager) {
        qCWarning(dcZintuConfiguration()) << "Transfers manager not available for backup restore upload";
        return;
    }
    m_transfersManager->uploadFileWithMethod(sourceUrl, QStringLiteral("Configuration.UploadAndRestoreBackup"),
                                             fileName);
}

void ZintuConfiguration::updateBackupFiles(const QVariantList &backupFiles)
{
    m_backupFiles->setBackupFiles(backupFiles);
}

// Finds the handler of a notification by its full name in a table. To support another one, add a
// row; a name without a row ends in the warning at the bottom and changes nothing.
void ZintuConfiguration::notificationReceived(const QVariantMap &notification)
{
    qCDebug(dcZintuConfiguration()).noquote() << "Config notification received" << loggableJson(notification);
    const QString name = notification.value(QStringLiteral("notification")).toString();
    const QVariantMap params = notification.value(QStringLiteral("params")).toMap();

    struct Row
    {
        // Compared in full and with case, so the namespace prefix is part of the name.
        const char *notification;
        // A plain function pointer, which a lambda converts to only if it captures nothing; that
        // is why the object is passed as self. Written inside a member function, the lambdas can
        // still reach the private members.
        void (*handle)(ZintuConfiguration *self, const QVariantMap &params);
    };
    // The first row of the name handles it.
    static const Row rows[] = {
        {"Configuration.BasicConfigurationChanged",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             self->applyBasicConfiguration(params.value(QStringLiteral("basicConfiguration")).toMap());
             qCDebug(dcZintuConfiguration()) << "Basic configuration changed. Server name:" << self->m_serverName
                                             << "Debug server enabled:" << self->m_debugServerEnabled;
         }},
        // Flat: the four settings are the notification's own params.
        {"Configuration.BackupConfigurationChanged",
         [](ZintuConfiguration *self, const QVariantMap &params) { self->applyBackupConfiguration(params); }},
        {"Configuration.BackupFilesChanged",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             const QVariantList backupFiles = params.value(QStringLiteral("backupFiles")).toList();
             // A list beyond the budget is dropped, as a notification that
             // cannot be read is.
             if (BackupFileBudget.admits(backupFiles.size(), dcZintuConfiguration()))
                 self->m_backupFiles->setBackupFiles(backupFiles);
         }},
        {"Configuration.TcpServerConfigurationChanged",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             // One notification serves for new and changed listeners alike, and upsert tells them
             // apart by the id. The template argument must fit the list: with another class,
             // upsert would take known entries for absent ones and add them a second time.
             upsert<ServerConfiguration>(self->m_tcpServerConfigurations,
                                         params.value(QStringLiteral("tcpServerConfiguration")).toMap());
         }},
        {"Configuration.WebSocketServerConfigurationChanged",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             upsert<ServerConfiguration>(self->m_webSocketServerConfigurations,
                                         params.value(QStringLiteral("webSocketServerConfiguration")).toMap());
         }},
        {"Configuration.TunnelProxyServerConfigurationChanged",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             upsert<TunnelProxyServerConfiguration>(
                     self->m_tunnelProxyServerConfigurations,
                     params.value(QStringLiteral("tunnelProxyServerConfiguration")).toMap());
         }},
        {"Configuration.WebServerConfigurationChanged",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             // Needs the web server class, as a plain ServerConfiguration in this list would make
             // getWebServerConfiguration return null for its row.
             upsert<WebServerConfiguration>(self->m_webServerConfigurations,
                                            params.value(QStringLiteral("webServerConfiguration")).toMap());
         }},
        {"Configuration.MqttServerConfigurationChanged",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             upsert<ServerConfiguration>(self->m_mqttServerConfigurations,
                                         params.value(QStringLiteral("mqttServerConfiguration")).toMap());
         }},
        {"Configuration.TcpServerConfigurationRemoved",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             // The Removed notifications of the listeners carry only the id, directly in the
             // params. This is also how an entry leaves the list after a delete sent from here,
             // since the delete reply does not touch the list.
             self->m_tcpServerConfigurations->removeConfiguration(params.value(QStringLiteral("id")).toString());
         }},
        {"Configuration.WebSocketServerConfigurationRemoved",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             self->m_webSocketServerConfigurations->removeConfiguration(
                     params.value(QStringLiteral("id")).toString());
         }},
        {"Configuration.TunnelProxyServerConfigurationRemoved",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             self->m_tunnelProxyServerConfigurations->removeConfiguration(
                     params.value(QStringLiteral("id")).toString());
         }},
        {"Configuration.WebServerConfigurationRemoved",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             self->m_webServerConfigurations->removeConfiguration(params.value(QStringLiteral("id")).toString());
         }},
        {"Configuration.MqttServerConfigurationRemoved",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             self->m_mqttServerConfigurations->removeConfiguration(params.value(QStringLiteral("id")).toString());
         }},
        {"Configuration.MqttPolicyChanged",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             // Does not go through upsert, because a policy is found by its client id and its
             // arrival may complete a pending rename.
             self->updateMqttPolicyFrom(params.value(QStringLiteral("policy")).toMap());
         }},
        {"Configuration.MqttPolicyRemoved",
         [](ZintuConfiguration *self, const QVariantMap &params) {
             self->removeMqttPolicy(params.value(QStringLiteral("clientId")).toString());
         }},
    };
    for (const Row &row : rows) {
        if (name == QLatin1String(row.notification)) {
            row.handle(this, params);
            return;
        }
    }
    qCWarning(dcZintuConfiguration()).noquote() << "Unhandled Configuration notification"
                                                << loggableJson(notification);
}

void ZintuConfiguration::getConfigurationsResponse(int commandId, const QVariantMap &params)
{
    // Kept in a named variable, the Ending lives until the method returns, on the failing path as
    // well as after the lists are filled. As a bare call it would be destroyed at once.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcZintuConfiguration()).noquote() << "GetConfigurations response" << loggableJson(params);
    // The four lists count together: 3 TCP, 2 WebSocket, 1 web and 4 tunnel proxy entries make 10.
    // A key missing from the reply adds 0.
    qsizetype configurations = 0;
    for (const char *key : listenerKeys)
        configurations += params.value(QLatin1String(key)).toList().size();
    if (!m_channel->admits(ServerConfigurationBudget, configurations, dcZintuConfiguration())
        || m_channel->replyFailed()) {
        // An error is no configuration: everything stays as it was, the
        // remote connections built from it included.
        qCWarning(dcZintuConfiguration()) << "Fetching the configuration failed; keeping the known one";
        // Both ways out must call this, or fetchingData would stay true after a failed fetch.
        finishFetching();
        return;
    }
    applyBasicConfiguration(params.value(QStringLiteral("basicConfiguration")).toMap());
    // Missing settings read as empty and 0, not as the initial ones.
    applyBackupConfiguration(params.value(QStringLiteral("backupConfigurations")).toMap());
    // From here on the lists are replaced, not merged: an entry that the reply leaves out is gone
    // afterwards, and a pointer taken from a list before must not be used any more.
    fill<ServerConfiguration>(m_tcpServerConfigurations, params.value(QStringLiteral("tcpServerConfigurations")),
                              "TCP server config:");
    fill<ServerConfiguration>(m_webSocketServerConfigurations,
                              params.value(QStringLiteral("webSocketServerConfigurations")),
                              "WebSocket server config:");
    fill<WebServerConfiguration>(m_webServerConfigurations, params.value(QStringLiteral("webServerConfigurations")),
                                 "WebServer server config:");
    fill<TunnelProxyServerConfiguration>(m_tunnelProxyServerConfigurations,
                                         params.value(QStringLiteral("tunnelProxyServerConfigurations")),
                                         "Tunnel server config:");
    finishFetching();
}

// Replaces the MQTT listeners much as fill does, but without a log line per entry. It does not
// call finishFetching, because fetchingData belongs to GetConfigurations.
void ZintuConfiguration::getMqttServerConfigsReply(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    const QVariantList configurations = params.value(QStringLiteral("mqttServerConfigurations")).toList();
    if (!m_channel->admits(ServerConfigurationBudget, configurations.size(), dcZintuConfiguration())
        || m_channel->replyFailed())
        return;
    // Cleared only after both tests above, so a failed or oversized reply leaves the known
    // listeners in place.
    m_mqttServerConfigurations->clear();
    QList<ServerConfiguration *> read;
    read.reserve(configurations.count());
    for (const QVariant &entry : configurations) {
        const QVariantMap map = entry.toMap();
        auto *configuration = new ServerConfiguration(map.value(QStringLiteral("id")).toString());
        ConfigurationWire::read(map, configuration);
        read.append(configuration);
    }
    m_mqttServerConfigurations->addConfigurations(read);
}

void ZintuConfiguration::getMqttPoliciesReply(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    const QVariantList policies = params.value(QStringLiteral("mqttPolicies")).toList();
    if (!m_channel->admits(MqttPolicyBudget, policies.size(), dcZintuConfiguration()) || m_channel->replyFailed())
        return;
    // The whole list is rebuilt with new objects, so policies handed out earlier are replaced even
    // where the client id is the same.
    m_mqttPolicies->clear();
    QList<MqttPolicy *> read;
    read.reserve(policies.count());
    for (const QVariant &entry : policies) {
        const QVariantMap map = entry.toMap();
        auto *policy = new MqttPolicy(map.value(QStringLiteral("clientId")).toString());
        ConfigurationWire::read(map, policy);
        read.append(policy);
    }
    m_mqttPolicies->addPolicies(read);

    // A rename the server accepted but never announced (the link went in
    // between) ends here: done if the new client id is listed, else dropped.
    for (auto it = m_pendingRenames.begin(); it != m_pendingRenames.end();) {
        // Not yet accepted means that the reply to the set request is still to come;
        // setMqttPolicyReply will need the entry to find the rename by its command id.
        if (!it->accepted) {
            ++it;
            continue;
        }
        // Copied before the erase, which invalidates the iterator's element. Take an accepted
        // rename from "lamp" to "light": if the new list holds "light", "lamp" is deleted on the
        // server; if it does not, the entry is dropped and "lamp" stays.
        const PendingRename rename = *it;
        it = m_pendingRenames.erase(it);
        if (m_mqttPolicies->getPolicy(rename.newClientId))
            deleteMqttPolicy(rename.oldClientId);
    }
}

void ZintuConfiguration::getBackupFilesReply(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcZintuConfiguration()).noquote() << "Get backup files response" << loggableJson(params);
    const QVariantList backupFiles = params.value(QStringLiteral("backupFiles")).toList();
    // An error, or a request lost with the link, is no list: the known one
    // stays.
    if (!m_channel->admits(BackupFileBudget, backupFiles.size(), dcZintuConfiguration())
        || m_channel->replyFailed()) {
        qCWarning(dcZintuConfiguration()) << "Fetching the backup files failed; keeping the known ones";
        return;
    }
    // Replaces the known files as a whole, as BackupFilesChanged does, so the later of the two
    // decides what is listed.
    m_backupFiles->setBackupFiles(backupFiles);
}

void ZintuConfiguration::setServerNameResponse(int commandId, const QVariantMap &params)
{
    // Nothing is signalled to the caller, and a failure shows only in this debug line.
    logReply("Server name set:", commandId, params);
}

void ZintuConfiguration::setDebugServerEnabledResponse(int commandId, const QVariantMap &params)
{
    logReply("Debug server set:", commandId, params);
}

void ZintuConfiguration::setTimezoneResponse(int commandId, const QVariantMap &params)
{
    logReply("Set timezone response", commandId, params);
}

void ZintuConfiguration::setTcpConfigReply(int commandId, const QVariantMap &params)
{
    logReply("Set TCP server config reply", commandId, params);
    // The set replies of all five listener kinds end in this one signal, so a page must compare
    // the command id with the one its call returned. The list is not updated here; that is left to
    // the Changed notification.
    emit setServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::deleteTcpConfigReply(int commandId, const QVariantMap &params)
{
    logReply("Deöete  TCP server config reply", commandId, params);
    // Shared by the delete replies of all five listener kinds, with the command id again telling
    // them apart. An empty answer means that the request was lost with the link, so the listener
    // may or may not still exist.
    emit deleteServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::setWebSocketConfigReply(int commandId, const QVariantMap &params)
{
    logReply("set websocket config reply", commandId, params);
    emit setServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::deleteWebSocketConfigReply(int commandId, const QVariantMap &params)
{
    logReply("Delete web socket server config reply", commandId, params);
    emit deleteServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::setWebConfigReply(int commandId, const QVariantMap &params)
{
    logReply("set web server config reply", commandId, params);
    emit setServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::deleteWebConfigReply(int commandId, const QVariantMap &params)
{
    logReply("Delete web server config reply", commandId, params);
    emit deleteServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::setTunnelProxyServerConfigReply(int commandId, const QVariantMap &params)
{
    logReply("Set tunnel proxy server config reply", commandId, params);
    emit setServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::deleteTunnelProxyServerConfigReply(int commandId, const QVariantMap &params)
{
    logReply("Delete tunnel proxy server config reply", commandId, params);
    emit deleteServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::setMqttConfigReply(int commandId, const QVariantMap &params)
{
    logReply("Set mqtt config reply", commandId, params);
    emit setServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::deleteMqttConfigReply(int commandId, const QVariantMap &params)
{
    logReply("Delete Mqtt Broker config reply:", commandId, params);
    emit deleteServerConfigurationFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::setMqttPolicyReply(int commandId, const QVariantMap &params)
{
    logReply("Set MQTT policy reply", commandId, params);
    // The rename's bookkeeping first: whoever hears the answer finds the
    // policies in the state it leaves.
    const QString error = changeAnswer(m_channel->reply(), params);
    // Runs at each return below and so announces exactly once, after the pending renames have been
    // settled. The error is captured by value and was worked out before the guard was made.
    const auto announce = qScopeGuard([this, commandId, error]() { emit setMqttPolicyFinished(commandId, error); });
    const auto rename = std::find_if(m_pendingRenames.begin(), m_pendingRenames.end(),
                                     [commandId](const PendingRename &r) { return r.commandId == commandId; });
    // This is the case for a plain update, and also for a rename whose MqttPolicyChanged came
    // before this reply: completeRenamesTo has then already removed the entry and asked for the
    // old policy's deletion.
    if (rename == m_pendingRenames.end())
        return;
    if (m_channel->reply().refused(params, u"configurationError")) {
        qCWarning(dcZintuConfiguration()) << "The MQTT policy was not stored under" << rename->newClientId
                                          << "; it stays under" << rename->oldClientId;
        // Without the entry, the old policy is not deleted, so a refused rename leaves the server
        // as it was. The warning has to come first, as the erase ends the life of the element it
        // prints.
        m_pendingRenames.erase(rename);
        return;
    }
    // The old policy is not deleted yet. That happens when the new one is announced, in
    // completeRenamesTo, or when the next policy list shows it, in getMqttPoliciesReply.
    rename->accepted = true;
}

void ZintuConfiguration::deleteMqttPolicyReply(int commandId, const QVariantMap &params)
{
    logReply("Delete MQTT policy reply", commandId, params);
    // Also emitted for the deletion that ends a rename, with a command id no caller was given, so
    // listeners should ignore ids they do not know.
    emit deleteMqttPolicyFinished(commandId, changeAnswer(m_channel->reply(), params));
}

void ZintuConfiguration::setBackupConfigurationResponse(int commandId, const QVariantMap &params)
{
    logReply("Set backup configuration response", commandId, params);
    // Takes the error through configurationError, so a success that names no key arrives as an
    // empty string here and not as "ConfigurationErrorNoError" like the listener answers.
    emit setBackupConfigurationFinished(commandId, configurationError(m_channel->reply(), params));
}

void ZintuConfiguration::createBackupReply(int commandId, const QVariantMap &params)
{
    logReply("Create backup reply", commandId, params);
    emit createBackupFinished(commandId, configurationError(m_channel->reply(), params));
}

void ZintuConfiguration::createAndDownloadBackupReply(int commandId, const QVariantMap &params)
{
    logReply("Create and download backup reply", commandId, params);
    // On an error the other values are usually absent and read as empty strings and 0, so the
    // error and the download id should be looked at before they are used.
    emit createAndDownloadBackupFinished(commandId, configurationError(m_channel->reply(), params),
                                         params.value(QStringLiteral("downloadId")).toString(),
                                         params.value(QStringLiteral("fileName")).toString(),
                                         params.value(QStringLiteral("size")).toInt());
}

void ZintuConfiguration::downloadBackupFileReply(int commandId, const QVariantMap &params)
{
    logReply("Download backup file reply", commandId, params);
    emit downloadBackupFileFinished(commandId, configurationError(m_channel->reply(), params),
                                    params.value(QStringLiteral("downloadId")).toString(),
                                    params.value(QStringLiteral("fileName")).toString(),
                                    params.value(QStringLiteral("size")).toInt());
}

void ZintuConfiguration::deleteBackupFileReply(int commandId, const QVariantMap &params)
{
    logReply("Delete backup file reply", commandId, params);
    // The file name is the one in the reply, not the one requested, and is empty if the reply has
    // none; the command id is the surer way to match the request.
    emit deleteBackupFileFinished(commandId, configurationError(m_channel->reply(), params),
                                  params.value(QStringLiteral("fileName")).toString());
}

void ZintuConfiguration::restoreBackupFileReply(int commandId, const QVariantMap &params)
{
    logReply("Restore backup file reply", commandId, params);
    emit restoreBackupFileFinished(commandId, configurationError(m_channel->reply(), params),
                                   params.value(QStringLiteral("fileName")).toString());
}

// Common end of the five listener setters. Record is the type of the pointer passed in, and pack
// sees the object as that type, so a web server or tunnel proxy must not be passed as its base
// class if its additional fields are to be sent.
template<typename Record>
int ZintuConfiguration::sendConfiguration(const QString &method, const Record *configuration,
                                          ReplyMethod replyMethod)
{
    if (!configuration) {
        qCWarning(dcZintuConfiguration()) << "Not sending" << method << "without a configuration";
        return -1;
    }
    // A request that goes out clears the text of an earlier refusal, which would otherwise remain
    // next to a change that was sent.
    setRefusal(QString());
    return m_channel->send(method, {{QStringLiteral("configuration"), ConfigurationWire::pack(*configuration)}},
                           replyMethod);
}

// Returns true when the request must not be sent, and has then already set the text for the page.
// With a changed configuration it asks whether the new address, port and SSL flag cut the session;
// without one, as for a delete, whether the listener may carry the session at all.
bool ZintuConfiguration::refuseCuttingSession(const QString &kind, const ServerConfigurations *listeners,
                                              const QString &id, const ServerConfiguration *changed)
{
    const bool cuts = changed ? SessionListenerDecider::changeCutsSession(sessionUrl(), kind, listeners, id,
                                                                          changed->address(), changed->port(),
                                                                          changed->sslEnabled())
                              : SessionListenerDecider::mayCarrySession(sessionUrl(), kind, listeners, id);
    if (cuts) {
        qCWarning(dcZintuConfiguration()) << "Not sending a change that may cut this session's listener" << kind << id;
        setRefusal(ListenerTexts().inUseText(kind));
    }
    return cuts;
}

// Tells whether another listener uses the port. The address is not compared, so the same port on
// two addresses counts as taken, and tunnel proxies are not searched. exceptId is the entry being
// edited: with listener "a" on port 4000, asking for 4000 gives false for "a" and true for "b".
bool ZintuConfiguration::portTaken(int port, const QString &exceptId) const
{
    // The cast gives all four elements the same type, without which the braces could not form an
    // initializer list. The other three are ServerConfigurations pointers already.
    for (const ServerConfigurations *list :
         {m_tcpServerConfigurations, m_webSocketServerConfigurations,
          static_cast<ServerConfigurations *>(m_webServerConfigurations), m_mqttServerConfigurations}) {
        for (const ServerConfiguration *listener : list->items()) {
            if (listener->port() == port && listener->id() != exceptId)
                return true;
        }
    }
    return false;
}

// Read anew for each check, so that it follows a change of connection. Without a client or a
// connection the URL is empty.
QUrl ZintuConfiguration::sessionUrl() const
{
    JsonRpcClient *client = m_channel->client();
    return client && client->currentConnection() ? client->currentConnection()->url() : QUrl();
}

void ZintuConfiguration::setRefusal(const QString &refusal)
{
    // Signals only when the text differs, so clearing an empty refusal before each request stays
    // silent, and so does refusing twice in a row for the same kind.
    if (assignChanged(m_refusal, refusal))
        emit refusalChanged();
}

QString ZintuConfiguration::refusal() const
{
    return m_refusal;
}

// The key is a parameter because listeners are deleted by "id" and MQTT policies by "clientId".
// Like sendConfiguration, it clears an earlier refusal first.
int ZintuConfiguration::sendDelete(const QString &method, const QString &key, const QString &value,
                                   ReplyMethod replyMethod)
{
    setRefusal(QString());
    return m_channel->send(method, {{key, value}}, replyMethod);
}

void ZintuConfiguration::applyBasicConfiguration(const QVariantMap &basicConfiguration)
{
    // Both are announced every time, changed or not.
    m_debugServerEnabled = basicConfiguration.value(QStringLiteral("debugServerEnabled")).toBool();
    // Emitted before the name is stored, so a slot that reads serverName() on this signal still
    // gets the old one; serverNameChanged is the signal to wait for.
    emit debugServerEnabledChanged();
    m_serverName = basicConfiguration.value(QStringLiteral("serverName")).toString();
    emit serverNameChanged();
}

// Both sources of the backup settings meet here: the nested map of the GetConfigurations reply and
// the params of BackupConfigurationChanged. The keys are the same as those setBackupConfiguration
// sends.
void ZintuConfiguration::applyBackupConfiguration(const QVariantMap &backupConfiguration)
{
    updateBackupConfiguration(backupConfiguration.value(QStringLiteral("destinationDirectory")).toString(),
                              backupConfiguration.value(QStringLiteral("maxCount")).toInt(),
                              backupConfiguration.value(QStringLiteral("autoBackupEnabled")).toBool(),
                              backupConfiguration.value(QStringLiteral("autoBackupInterval")).toInt());
}

// Stores and announces each setting by itself. If the count goes from 5 to 10 and the rest is the
// same, backupMaxCountChanged is the only signal. When several change, a slot on an early signal
// still reads the old values of the later ones.
void ZintuConfiguration::updateBackupConfiguration(const QString &destinationDirectory, int maxCount,
                                                   bool autoBackupEnabled, int autoBackupInterval)
{
    if (assignChanged(m_backupDestinationDirectory, destinationDirectory))
        emit backupDestinationDirectoryChanged();
    if (assignChanged(m_backupMaxCount, maxCount))
        emit backupMaxCountChanged();
    if (assignChanged(m_autoBackupEnabled, autoBackupEnabled))
        emit autoBackupEnabledChanged();
    if (assignChanged(m_autoBackupInterval, autoBackupInterval))
        emit autoBackupIntervalChanged();
}

void ZintuConfiguration::finishFetching()
{
    m_fetchingData = false;
    emit fetchingDataChanged();
}

void ZintuConfiguration::updateMqttPolicyFrom(const QVariantMap &policyMap)
{
    const QString clientId = policyMap.value(QStringLiteral("clientId")).toString();
    MqttPolicy *policy = m_mqttPolicies->getPolicy(clientId);
    if (!policy) {
        // A full list takes no further policy, and the return also skips completeRenamesTo, so the
        // old policy of a rename is not deleted in favour of one that is not listed here. Known
        // policies are updated without this check.
        if (!MqttPolicyBudget.admits(m_mqttPolicies->rowCount() + 1, dcZintuConfiguration()))
            return;
        // The row comes first, then its values, each as a change of its own.
        policy = new MqttPolicy(clientId);
        m_mqttPolicies->addPolicy(policy);
    }
    ConfigurationWire::read(policyMap, policy);
    qCInfo(dcZintuConfiguration()) << "MQTT policy changed" << policy->clientId() << policy->username();
    // Comes last, once the new policy is listed and has its values, so that the old one is given
    // up only after its successor is in place.
    completeRenamesTo(clientId);
}

void ZintuConfiguration::removeMqttPolicy(const QString &clientId)
{
    MqttPolicy *policy = m_mqttPolicies->getPolicy(clientId);
    if (!policy) {
        qCWarning(dcZintuConfiguration()) << "Reveived a policy removed notification for apolicy we don't know";
        return;
    }
    // Logged before the removal, as the pointer may no longer be good once the list has let go of
    // the policy.
    qCInfo(dcZintuConfiguration()) << "MQTT policy removed" << policy->clientId() << policy->username();
    m_mqttPolicies->removePolicy(policy);
}

// Ends every rename whose new client id has just been announced. It does not ask for accepted,
// since the announcement itself shows that the server has the policy, even if it overtakes the
// reply.
void ZintuConfiguration::completeRenamesTo(const QString &clientId)
{
    for (auto it = m_pendingRenames.begin(); it != m_pendingRenames.end();) {
        if (it->newClientId != clientId) {
            ++it;
            continue;
        }
        // Copied before the erase destroys the entry. With renames "lamp" to "light" and "fan" to
        // "vent" pending, the announcement of "light" removes the first and deletes "lamp", while
        // the second keeps waiting for "vent". The row of "lamp" goes when MqttPolicyRemoved
        // arrives.
        const QString oldClientId = it->oldClientId;
        it = m_pendingRenames.erase(it);
        deleteMqttPolicy(oldClientId);
    }
}
