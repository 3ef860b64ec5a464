#ifndef JSONRPCCLIENT_H
#define JSONRPCCLIENT_H

#include "connection/session/certificatestore.h"
#include "connection/session/jsonmessagesplitter.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"
#include "connection/session/userinfo.h"
#include "connection/transport/zintuconnection.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QUuid>
#include <QVariantMap>
#include <QVersionNumber>

#include <optional>

class Connection;
class JsonRpcReply;
class NetworkInformationSource;
class ZintuHost;

// The JSON-RPC endpoint of the main connection to one server. Every manager
// talks to the server through it: it frames requests, cuts the incoming
// stream into messages, hands replies to the slot each caller named and
// notifications to the handlers of their namespace, and runs the handshake,
// certificate pinning and login of the session.
class JsonRpcClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ZintuConnection::BearerTypes availableBearerTypes READ availableBearerTypes NOTIFY availableBearerTypesChanged)
    Q_PROPERTY(ZintuConnection::ConnectionStatus connectionStatus READ connectionStatus NOTIFY connectionStatusChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(ZintuHost *currentHost READ currentHost NOTIFY currentHostChanged)
    Q_PROPERTY(Connection *currentConnection READ currentConnection NOTIFY currentConnectionChanged)
    Q_PROPERTY(bool initialSetupRequired READ initialSetupRequired NOTIFY initialSetupRequiredChanged)
    Q_PROPERTY(bool authenticationRequired READ authenticationRequired NOTIFY authenticationRequiredChanged)
    Q_PROPERTY(bool pushButtonAuthAvailable READ pushButtonAuthAvailable NOTIFY pushButtonAuthAvailableChanged)
    Q_PROPERTY(bool authenticated READ authenticated NOTIFY authenticatedChanged)
    Q_PROPERTY(QString serverVersion READ serverVersion NOTIFY handshakeReceived)
    Q_PROPERTY(QString jsonRpcVersion READ jsonRpcVersion NOTIFY handshakeReceived)
    Q_PROPERTY(QUuid serverUuid READ serverUuid NOTIFY handshakeReceived)
    Q_PROPERTY(QString serverName READ serverName NOTIFY serverNameChanged)
    Q_PROPERTY(QString serverQtVersion READ serverQtVersion NOTIFY serverQtVersionChanged)
    Q_PROPERTY(QString serverQtBuildVersion READ serverQtBuildVersion NOTIFY serverQtVersionChanged)
    Q_PROPERTY(QVariantMap certificateIssuerInfo READ certificateIssuerInfo NOTIFY currentConnectionChanged)
    Q_PROPERTY(QVariantMap experiences READ experiences NOTIFY currentConnectionChanged)
    Q_PROPERTY(UserInfo::PermissionScopes permissions READ permissions NOTIFY permissionsChanged)

public:
    explicit JsonRpcClient(QObject *parent = nullptr);
    // Reads the available bearers from source, and takes ownership of it.
    explicit JsonRpcClient(NetworkInformationSource *source, QObject *parent = nullptr);
    ~JsonRpcClient() override;

    // Sends a request, or answers it from the reply cache, and returns its
    // command id at once. The reply reaches the caller's slot callbackMethod
    // (int commandId, QVariantMap params), never from inside this call.
    int sendCommand(const QString &method, const QVariantMap &params, QObject *caller = nullptr,
                    const QString &callbackMethod = QString());
    int sendCommand(const QString &method, QObject *caller = nullptr, const QString &callbackMethod = QString());

    // Notifications of nameSpace reach handler's slot method (QVariantMap).
    void registerNotificationHandler(QObject *handler, const QString &nameSpace, const QString &method);
    void unregisterNotificationHandler(QObject *handler);

    Q_INVOKABLE void connectToHost(ZintuHost *host, Connection *connection = nullptr);
    Q_INVOKABLE void disconnectFromHost();
    Q_INVOKABLE void acceptCertificate(const QUuid &serverUuid, const QByteArray &pem);
    Q_INVOKABLE bool ensureServerVersion(const QString &jsonRpcVersion) const;
    Q_INVOKABLE bool tokenExists(const QString &serverUuid) const;
    Q_INVOKABLE void addToken(const QString &serverUuid, const QByteArray &token);
    Q_INVOKABLE int createUser(const QString &username, const QString &password,
                               const QString &displayName = QString(), const QString &email = QString());
    Q_INVOKABLE int authenticate(const QString &username, const QString &password, const QString &deviceName);
    Q_INVOKABLE int requestPushButtonAuth(const QString &deviceName);

    ZintuConnection *connection() const;
    ZintuConnection::BearerTypes availableBearerTypes() const;
    ZintuConnection::ConnectionStatus connectionStatus() const;
    bool connected() const;
    ZintuHost *currentHost() const;
    Connection *currentConnection() const;
    bool initialSetupRequired() const;
    bool authenticationRequired() const;
    bool pushButtonAuthAvailable() const;
    bool authenticated() const;
    QString serverVersion() const;
    QString jsonRpcVersion() const;
    QUuid serverUuid() const;
    QString serverName() const;
    // Asks the server when the value is not known yet.
    QString serverQtVersion();
    QString serverQtBuildVersion() const;
    QVariantMap certificateIssuerInfo() const;
    QVariantMap experiences() const;
    UserInfo::PermissionScopes permissions() const;
    QString username() const;
    // Messages parsed since construction; each complete message is parsed
    // exactly once, however it was cut into pieces on the way.
    qint64 parsedMessageCount() const;

    TokenStore &tokenStore();
    CertificateStore &certificateStore();

signals:
    void availableBearerTypesChanged();
    void connectionStatusChanged();
    void connectedChanged(bool connected);
    void currentHostChanged();
    void currentConnectionChanged();
    void handshakeReceived();
    void newSslCertificate();
    void verifyConnectionCertificate(const QString &serverUuid, const QVariantMap &issuerInfo, const QByteArray &pem);
    void initialSetupRequiredChanged();
    void authenticationRequiredChanged();
    void pushButtonAuthAvailableChanged();
    void authenticatedChanged();
    void tokenChanged();
    void invalidMinimumVersion(const QString &actualVersion, const QString &minVersion);
    void invalidMaximumVersion(const QString &actualVersion, const QString &maxVersion);
    void invalidServerUuid(const QUuid &uuid);
    void authenticationFailed();
    void pushButtonAuthFailed();
    void createUserSucceeded();
    void createUserFailed(const QString &error);
    void serverQtVersionChanged();
    void serverNameChanged();
    void permissionsChanged();
    void commandFailed(int commandId, const QString &error);
    void responseReceived(int commandId, const QVariantMap &response);

public slots:
    void helloReply(int commandId, const QVariantMap &params);
    void setNotificationsEnabledResponse(int commandId, const QVariantMap &params);
    void getVersionsReply(int commandId, const QVariantMap &data);
    void processAuthenticate(int commandId, const QVariantMap &data);
    void processCreateUser(int commandId, const QVariantMap &data);
    void processRequestPushButtonAuth(int commandId, const QVariantMap &data);
    void notificationReceived(const QVariantMap &data);

private slots:
    void onInterfaceConnectedChanged(bool connected);
    void dataReceived(const QByteArray &data);
    void processNextMessage();

private:
    void initialize();
    enum class Framing { Compact, Indented };

    // The message as a map; nothing, with a warning, when it is no JSON object.
    std::optional<QVariantMap> parseMessage(QByteArray message);

    struct Registration {
        QString nameSpace;
        QPointer<QObject> handler;
    };

    JsonRpcReply *createReply(const QString &method, const QVariantMap &params, QObject *caller,
                              const QString &callback);
    void sendRequest(JsonRpcReply *reply, Framing framing = Framing::Compact);
    int sendPending(JsonRpcReply *reply, Framing framing);
    void failPendingRequest(int commandId, const QString &error);
    void failAllPendingRequests(const QString &error);
    void handleNotification(const QVariantMap &message);
    void handleReply(const QVariantMap &message);
    void setNotificationsEnabled();
    void startHandshake();
    QByteArray tokenForHello(const QUuid &serverUuid) const;
    void rejectToken(bool requestCarriedToken);
    void forgetHandler(QObject *handler);
    void setConnected(bool connected);
    void setAuthenticated(bool authenticated);
    void setInitialSetupRequired(bool required);
    int protocolMajorVersion() const;

    QPointer<ZintuConnection> m_connection;
    TokenStore m_tokenStore;
    CertificateStore m_certificateStore;
    ReplyCache m_replyCache;
    JsonMessageSplitter m_splitter;
    QQueue<QByteArray> m_messages;
    bool m_processingScheduled = false;
    qint64 m_parsedMessages = 0;

    int m_commandId = 0;
    QHash<int, JsonRpcReply *> m_pendingRequests;
    // In registration order; a handler may be listed under several
    // namespaces but has one slot.
    QList<Registration> m_registrations;
    QHash<QObject *, QString> m_handlerSlots;
    QHash<QObject *, QMetaObject::Connection> m_handlerWatches;

    bool m_connected = false;
    bool m_initialSetupRequired = false;
    bool m_authenticationRequired = false;
    bool m_pushButtonAuthAvailable = false;
    bool m_authenticated = false;
    // The handshake passed its checks and no setup or login is pending: only
    // then are notifications enabled, whose reply completes the connection.
    bool m_sessionReady = false;
    bool m_helloCarriedToken = false;
    bool m_helloRetried = false;
    // The server whose certificate this link presented and that was checked
    // against (or pinned as) its known certificate.
    QUuid m_verifiedServer;
    QString m_currentReplyStatus;

    int m_pendingPushButtonTransaction = -1;
    QUuid m_serverUuid;
    QVersionNumber m_protocolVersion;
    QString m_protocolVersionText;
    QString m_serverVersion;
    QString m_serverQtVersion;
    QString m_serverQtBuildVersion;
    QByteArray m_token;
    QVariantMap m_experiences;
    UserInfo::PermissionScopes m_permissions = UserInfo::PermissionScopeNone;
    QString m_username;
};

#endif // JSONRPCCLIENT_H
