#ifndef ZINTUCONFIGURATION_H
#define ZINTUCONFIGURATION_H

#include "connection/session/listfetches.h"
#include "connection/session/notificationregistration.h"
#include "core/buildbudget.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

class BackupFiles;
class CommandChannel;
class JsonRpcClient;
class MqttPolicies;
class MqttPolicy;
class ServerConfiguration;
class ServerConfigurations;
class TransfersManager;
class TunnelProxyServerConfiguration;
class TunnelProxyServerConfigurations;
class WebServerConfiguration;
class WebServerConfigurations;

// The client of the server's "Configuration" namespace: a mirror of the
// server's name, its debug-server switch, its listeners (TCP, WebSocket, web
// servers, tunnel proxies, MQTT broker interfaces) and its MQTT client
// policies, and its backups: the backup settings, the archives the server
// keeps, and the requests that make, download, delete and restore them (the
// bytes themselves go through the TransfersManager).
//
// Nothing here changes on request: a set or delete goes to the server, and
// only the replies to the fetches and the server's notifications change the
// mirror. The interface edits a copy (clone() or a create function), sends
// it, and drops it; the server's notification then updates the listed entry.
//
// Requests return their command id; -1 when nothing was sent.
class ZintuConfiguration : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("admin/backupfiles.h")
    Q_MOC_INCLUDE("admin/mqttpolicies.h")
    Q_MOC_INCLUDE("admin/serverconfigurations.h")
    Q_MOC_INCLUDE("admin/tunnelproxyserverconfigurations.h")
    Q_MOC_INCLUDE("admin/webserverconfigurations.h")
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // From the requests for the lists (listeners, broker interfaces,
    // policies, backups) until each is taken in, failed or was lost.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why a list could not be loaded, in words, by its key: "configurations"
    // (the listeners), "mqttServerConfigurations", "mqttPolicies",
    // "backupFiles"; a list goes from here once it is asked for again.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(QString serverName READ serverName WRITE setServerName NOTIFY serverNameChanged)
    Q_PROPERTY(bool debugServerEnabled READ debugServerEnabled WRITE setDebugServerEnabled
                       NOTIFY debugServerEnabledChanged)
    Q_PROPERTY(ServerConfigurations *tcpServerConfigurations READ tcpServerConfigurations CONSTANT)
    Q_PROPERTY(ServerConfigurations *webSocketServerConfigurations READ webSocketServerConfigurations CONSTANT)
    Q_PROPERTY(WebServerConfigurations *webServerConfigurations READ webServerConfigurations CONSTANT)
    Q_PROPERTY(TunnelProxyServerConfigurations *tunnelProxyServerConfigurations
                       READ tunnelProxyServerConfigurations CONSTANT)
    Q_PROPERTY(ServerConfigurations *mqttServerConfigurations READ mqttServerConfigurations CONSTANT)
    Q_PROPERTY(MqttPolicies *mqttPolicies READ mqttPolicies CONSTANT)
    Q_PROPERTY(QString backupDestinationDirectory READ backupDestinationDirectory
                       WRITE setBackupDestinationDirectory NOTIFY backupDestinationDirectoryChanged)
    Q_PROPERTY(int backupMaxCount READ backupMaxCount NOTIFY backupMaxCountChanged)
    Q_PROPERTY(bool autoBackupEnabled READ autoBackupEnabled NOTIFY autoBackupEnabledChanged)
    // Hours.
    Q_PROPERTY(int autoBackupInterval READ autoBackupInterval NOTIFY autoBackupIntervalChanged)
    Q_PROPERTY(BackupFiles *backupFiles READ backupFiles CONSTANT)
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

public:
    // What one reply may make this program build (see BuildBudget): a
    // server listens on a handful of interfaces, and a large installation
    // gives some thousand MQTT clients a policy each. A policy costs the
    // interface some 10 us to take in: 20 000 take a fifth of a second.
    static constexpr BuildBudget ServerConfigurationBudget{"server configurations", 50000};
    static constexpr BuildBudget MqttPolicyBudget{"MQTT policies", 20000};
    static constexpr BuildBudget BackupFileBudget{"backup files", 20000};

    ZintuConfiguration(JsonRpcClient *client, QObject *parent = nullptr);
    ~ZintuConfiguration() override;

    void setTransfersManager(TransfersManager *manager);

    // True from init() until the configuration's reply (or its failure) has
    // been handled.
    bool fetchingData() const;
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for every list whose request failed.
    Q_INVOKABLE void fetchAgain();

    // Writing sends the change; the value follows once the server announces it.
    QString serverName() const;
    void setServerName(const QString &serverName);
    bool debugServerEnabled() const;
    void setDebugServerEnabled(bool enabled);

    ServerConfigurations *tcpServerConfigurations() const;
    ServerConfigurations *webSocketServerConfigurations() const;
    WebServerConfigurations *webServerConfigurations() const;
    TunnelProxyServerConfigurations *tunnelProxyServerConfigurations() const;
    ServerConfigurations *mqttServerConfigurations() const;
    MqttPolicies *mqttPolicies() const;

    // The backup settings follow the server's announcements only; writing
    // the directory, or the count, sends all four with the others unchanged.
    QString backupDestinationDirectory() const;
    void setBackupDestinationDirectory(const QString &directory);
    int backupMaxCount() const;
    void setBackupMaxCount(int maxCount);
    bool autoBackupEnabled() const;
    int autoBackupInterval() const;
    // The archives the server keeps, from protocol 9.0 on.
    BackupFiles *backupFiles() const;

    // Why the last change of a listener asked of it was not sent; empty
    // when it was. The listener this session may have come in through is
    // neither deleted nor changed so that it no longer lets the session in
    // (SessionListenerDecider decides which one that is).
    QString refusal() const;

    // Fetches everything again. The lists keep what they hold until a
    // successful reply replaces them, so a failed fetch loses nothing.
    void init();

    // Nothing in the program calls it; the system controller sets the zone.
    int setTimezone(const QString &timeZone);

    // The set operations send a copy's values and neither keep nor free it;
    // given null they warn and send nothing. Those that would cut this
    // session's way in send nothing either, and say why in refusal().
    Q_INVOKABLE int setTcpServerConfiguration(ServerConfiguration *configuration);
    Q_INVOKABLE int setWebSocketServerConfiguration(ServerConfiguration *configuration);
    Q_INVOKABLE int setWebServerConfiguration(WebServerConfiguration *configuration);
    Q_INVOKABLE int setTunnelProxyServerConfiguration(TunnelProxyServerConfiguration *configuration);
    Q_INVOKABLE int setMqttServerConfiguration(ServerConfiguration *configuration);
    Q_INVOKABLE int deleteTcpServerConfiguration(const QString &id);
    Q_INVOKABLE int deleteWebSocketServerConfiguration(const QString &id);
    Q_INVOKABLE int deleteWebServerConfiguration(const QString &id);
    Q_INVOKABLE int deleteTunnelProxyServerConfiguration(const QString &id);
    // Ends the remote connection: deletes every tunnel proxy entry the
    // server announced. The command ids, -1 for a request not sent; none at
    // all while this session comes in through one of them.
    Q_INVOKABLE QList<int> deleteTunnelProxyServerConfigurations();
    Q_INVOKABLE int deleteMqttServerConfiguration(const QString &id);

    Q_INVOKABLE int updateMqttPolicy(MqttPolicy *policy);
    Q_INVOKABLE int deleteMqttPolicy(const QString &clientId);
    // Stores the edited copy under its new client id, and deletes the policy
    // of the old one only once the server has announced the new one, so that
    // a refused client id loses nothing and closing the editor early leaves
    // no stale policy behind. A refusal (an error, a lost request, or a
    // "configurationError") ends the rename and keeps the old policy; so does
    // the next policy listing, which deletes the old one when it lists the
    // new one.
    Q_INVOKABLE int renameMqttPolicy(const QString &oldClientId, MqttPolicy *policy);

    // Whether a listener other than the one of that id listens on the port
    // already (TCP, WebSocket, web server or MQTT broker), where a second
    // one could not.
    Q_INVOKABLE bool portTaken(int port, const QString &exceptId = QString()) const;

    // New records with a fresh braced uuid as id and no parent; they belong
    // to the caller (to the script engine when the interface asks).
    Q_INVOKABLE ServerConfiguration *createServerConfiguration(const QString &address = QStringLiteral("0.0.0.0"),
                                                               int port = 0, bool authEnabled = false,
                                                               bool sslEnabled = false) const;
    Q_INVOKABLE WebServerConfiguration *createWebServerConfiguration(
            const QString &address = QStringLiteral("0.0.0.0"), int port = 0, bool authEnabled = false,
            bool sslEnabled = false, const QString &publicFolder = QString()) const;
    Q_INVOKABLE TunnelProxyServerConfiguration *createTunnelProxyServerConfiguration(
            const QString &address, int port, bool authEnabled = true, bool sslEnabled = true,
            bool ignoreSslErrors = false) const;
    // Empty client id, user name and password, and no topic filters.
    Q_INVOKABLE MqttPolicy *createMqttPolicy() const;

    // Backups. Each answer comes as the request's ...Finished signal with
    // the server's "configurationError" ("ConfigurationErrorNoError" on
    // success); a request lost with the link reports an empty one.
    Q_INVOKABLE int setBackupConfiguration(const QString &backupDestinationDirectory, int backupMaxCount,
                                           bool autoBackupEnabled, int autoBackupInterval);
    Q_INVOKABLE int getBackupFiles();
    Q_INVOKABLE int createBackup();
    // Both answer with the id of a download for TransfersManager::downloadFile.
    Q_INVOKABLE int createAndDownloadBackup();
    Q_INVOKABLE int downloadBackupFile(const QString &fileName);
    Q_INVOKABLE int deleteBackupFile(const QString &fileName);
    // The server restarts once the restore is done.
    Q_INVOKABLE int restoreBackupFile(const QString &fileName);
    // Hands the upload to the transfers manager, which announces it with
    // "Configuration.UploadAndRestoreBackup" and reports its end.
    Q_INVOKABLE void uploadAndRestoreBackup(const QUrl &sourceUrl, const QString &fileName = QString());
    // Replaces the backup list; nothing in the program calls it.
    void updateBackupFiles(const QVariantList &backupFiles);

signals:
    void fetchingDataChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void debugServerEnabledChanged();
    void serverNameChanged();
    void backupDestinationDirectoryChanged();
    void backupMaxCountChanged();
    void autoBackupEnabledChanged();
    void autoBackupIntervalChanged();
    void refusalChanged();

    // The answers to the changes of listeners (any kind) and MQTT
    // policies. configurationError is the server's key
    // ("ConfigurationErrorNoError" for a success that names none), empty for
    // a request lost with the link, and "ConfigurationErrorUnknown" for a
    // refusal without a key.
    void setServerConfigurationFinished(int commandId, const QString &configurationError);
    void deleteServerConfigurationFinished(int commandId, const QString &configurationError);
    void setMqttPolicyFinished(int commandId, const QString &configurationError);
    void deleteMqttPolicyFinished(int commandId, const QString &configurationError);

    void setBackupConfigurationFinished(int commandId, const QString &configurationError);
    void createBackupFinished(int commandId, const QString &configurationError);
    void createAndDownloadBackupFinished(int commandId, const QString &configurationError, const QString &downloadId,
                                         const QString &fileName, int size);
    void downloadBackupFileFinished(int commandId, const QString &configurationError, const QString &downloadId,
                                    const QString &fileName, int size);
    void deleteBackupFileFinished(int commandId, const QString &configurationError, const QString &fileName);
    void restoreBackupFileFinished(int commandId, const QString &configurationError, const QString &fileName);

private slots:
    void notificationReceived(const QVariantMap &notification);
    void getConfigurationsResponse(int commandId, const QVariantMap &params);
    void getMqttServerConfigsReply(int commandId, const QVariantMap &params);
    void getMqttPoliciesReply(int commandId, const QVariantMap &params);
    void getBackupFilesReply(int commandId, const QVariantMap &params);

    // The replies to changes are only logged: a refused change shows as the
    // missing notification.
    void setServerNameResponse(int commandId, const QVariantMap &params);
    void setDebugServerEnabledResponse(int commandId, const QVariantMap &params);
    void setTimezoneResponse(int commandId, const QVariantMap &params);
    void setTcpConfigReply(int commandId, const QVariantMap &params);
    void deleteTcpConfigReply(int commandId, const QVariantMap &params);
    void setWebSocketConfigReply(int commandId, const QVariantMap &params);
    void deleteWebSocketConfigReply(int commandId, const QVariantMap &params);
    void setWebConfigReply(int commandId, const QVariantMap &params);
    void deleteWebConfigReply(int commandId, const QVariantMap &params);
    void setTunnelProxyServerConfigReply(int commandId, const QVariantMap &params);
    void deleteTunnelProxyServerConfigReply(int commandId, const QVariantMap &params);
    void setMqttConfigReply(int commandId, const QVariantMap &params);
    void deleteMqttConfigReply(int commandId, const QVariantMap &params);
    // Also settles a pending rename.
    void setMqttPolicyReply(int commandId, const QVariantMap &params);
    void deleteMqttPolicyReply(int commandId, const QVariantMap &params);

    void setBackupConfigurationResponse(int commandId, const QVariantMap &params);
    void createBackupReply(int commandId, const QVariantMap &params);
    void createAndDownloadBackupReply(int commandId, const QVariantMap &params);
    void downloadBackupFileReply(int commandId, const QVariantMap &params);
    void deleteBackupFileReply(int commandId, const QVariantMap &params);
    void restoreBackupFileReply(int commandId, const QVariantMap &params);

private:
    using ReplyMethod = void (ZintuConfiguration::*)(int commandId, const QVariantMap &params);

    // A policy stored under a new client id whose old one is still to go.
    struct PendingRename
    {
        int commandId = -1;
        QString oldClientId;
        QString newClientId;
        // The server answered the set request without objection.
        bool accepted = false;
    };

    template<typename Record>
    int sendConfiguration(const QString &method, const Record *configuration, ReplyMethod replyMethod);
    int sendDelete(const QString &method, const QString &key, const QString &value, ReplyMethod replyMethod);
    // True, with the reason in refusal(), for a request that would take this
    // session's way in away: the deletion of the listed listener of that id
    // of a kind ("tcp", "webSocket", "tunnelProxy"), or its change to the
    // values of changed.
    bool refuseCuttingSession(const QString &kind, const ServerConfigurations *listeners, const QString &id,
                              const ServerConfiguration *changed = nullptr);
    void setRefusal(const QString &refusal);
    // Where this session reaches the server; empty without a link.
    QUrl sessionUrl() const;
    void applyBasicConfiguration(const QVariantMap &basicConfiguration);
    // The four backup settings, each announced when it changed.
    void updateBackupConfiguration(const QString &destinationDirectory, int maxCount, bool autoBackupEnabled,
                                   int autoBackupInterval);
    void applyBackupConfiguration(const QVariantMap &backupConfiguration);
    void finishFetching();
    void updateMqttPolicyFrom(const QVariantMap &policyMap);
    void removeMqttPolicy(const QString &clientId);
    // The policy of that client id exists now: the renames to it are done.
    void completeRenamesTo(const QString &clientId);

    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    bool m_fetchingData = false;
    bool m_debugServerEnabled = false;
    QString m_serverName;
    QPointer<TransfersManager> m_transfersManager;
    QString m_backupDestinationDirectory;
    int m_backupMaxCount = 1;
    bool m_autoBackupEnabled = false;
    int m_autoBackupInterval = 24;
    BackupFiles *m_backupFiles;
    ServerConfigurations *m_tcpServerConfigurations;
    ServerConfigurations *m_webSocketServerConfigurations;
    WebServerConfigurations *m_webServerConfigurations;
    TunnelProxyServerConfigurations *m_tunnelProxyServerConfigurations;
    ServerConfigurations *m_mqttServerConfigurations;
    MqttPolicies *m_mqttPolicies;
    QList<PendingRename> m_pendingRenames;
    QString m_refusal;
};

#endif // ZINTUCONFIGURATION_H
