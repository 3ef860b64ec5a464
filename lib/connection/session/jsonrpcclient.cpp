#include "jsonrpcclient.h"

#include "connection/transport/bluetoothtransportfactoy.h"
#include "connection/hosts/connection.h"
#include "connection/session/sessionloggingcategories.h"
#include "connection/session/jsonrpcreply.h"
#include "core/secretredaction.h"
#include "connection/transport/tcpsockettransportfactory.h"
#include "connection/transport/tunnelproxytransportfactory.h"
#include "connection/transport/websockettransportfactory.h"
#include "connection/hosts/zintuhost.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QLocale>
#include <QMetaObject>
#include <QSslCertificate>

namespace {

const QVersionNumber minimumProtocolVersion(5, 0);
const int maximumProtocolMajorVersion = 10;

QString systemLocaleName()
{
    return QLocale::system().name();
}

QString scopesText(UserInfo::PermissionScopes scopes)
{
    return UserInfo::scopesToList(scopes).join(QLatin1Char(','));
}

} // namespace

JsonRpcClient::JsonRpcClient(QObject *parent)
    : QObject(parent)
    , m_connection(new ZintuConnection(this))
{
    initialize();
}

JsonRpcClient::JsonRpcClient(NetworkInformationSource *source, QObject *parent)
    : QObject(parent)
    , m_connection(new ZintuConnection(source, this))
{
    initialize();
}

void JsonRpcClient::initialize()
{
    m_connection->registerTransport(new TcpSocketTransportFactory());
    m_connection->registerTransport(new WebsocketTransportFactory());
    m_connection->registerTransport(new BluetoothTransportFactoy());
    m_connection->registerTransport(new TunnelProxyTransportFactory());

    connect(m_connection, &ZintuConnection::availableBearerTypesChanged, this, &JsonRpcClient::availableBearerTypesChanged);
    connect(m_connection, &ZintuConnection::connectionStatusChanged, this, &JsonRpcClient::connectionStatusChanged);
    connect(m_connection, &ZintuConnection::currentHostChanged, this, &JsonRpcClient::currentHostChanged);
    connect(m_connection, &ZintuConnection::currentConnectionChanged, this, &JsonRpcClient::currentConnectionChanged);
    connect(m_connection, &ZintuConnection::connectedChanged, this, &JsonRpcClient::onInterfaceConnectedChanged);
    connect(m_connection, &ZintuConnection::dataAvailable, this, &JsonRpcClient::dataReceived, Qt::QueuedConnection);

    registerNotificationHandler(this, QStringLiteral("JSONRPC"), QStringLiteral("notificationReceived"));
}

JsonRpcClient::~JsonRpcClient()
{
    qDeleteAll(m_pendingRequests);
    m_pendingRequests.clear();
    for (const QMetaObject::Connection &watch : qAsConst(m_handlerWatches))
        disconnect(watch);
}

int JsonRpcClient::sendCommand(const QString &method, const QVariantMap &params, QObject *caller,
                               const QString &callbackMethod)
{
    JsonRpcReply *reply = createReply(method, params, caller, callbackMethod);
    if (!reply)
        return -1;

    const int commandId = reply->commandId();
    if (m_replyCache.isCacheable(method)) {
        const std::optional<QVariantMap> cached = m_replyCache.read(method, params, systemLocaleName());
        if (cached) {
            // Answered through the event loop, so that the caller has its id
            // before the reply arrives, like a reply from the server.
            const QVariantMap result = *cached;
            if (reply->caller() && !reply->callback().isEmpty()) {
                QMetaObject::invokeMethod(reply->caller(), reply->callback().toLatin1().constData(),
                                          Qt::QueuedConnection, Q_ARG(int, commandId), Q_ARG(QVariantMap, result));
            }
            QMetaObject::invokeMethod(
                    this, [this, commandId, result]() { emit responseReceived(commandId, result); },
                    Qt::QueuedConnection);
            reply->deleteLater();
            return commandId;
        }
    }
    return sendPending(reply, Framing::Compact);
}

int JsonRpcClient::sendCommand(const QString &method, QObject *caller, const QString &callbackMethod)
{
    return sendCommand(method, QVariantMap(), caller, callbackMethod);
}

JsonRpcReply *JsonRpcClient::createReply(const QString &method, const QVariantMap &params, QObject *caller,
                                         const QString &callback)
{
    const QStringList parts = method.split(QLatin1Char('.'));
    if (parts.count() != 2) {
        qCWarning(dcJsonRpc()) << "Invalid method. Must be Namespace.Method";
        return nullptr;
    }
    // Ids are never reused, not even across connections: a late reply must
    // never reach the caller of a newer request.
    if (m_commandId == std::numeric_limits<int>::max())
        m_commandId = 0;
    ++m_commandId;
    return new JsonRpcReply(m_commandId, parts.at(0), parts.at(1), params, caller, callback);
}

int JsonRpcClient::sendPending(JsonRpcReply *reply, Framing framing)
{
    const int commandId = reply->commandId();
    m_pendingRequests.insert(commandId, reply);
    if (!m_connection->connected()) {
        // No link: the request fails, but only after the caller has its id.
        QMetaObject::invokeMethod(
                this, [this, commandId]() { failPendingRequest(commandId, QStringLiteral("Not connected to a server")); },
                Qt::QueuedConnection);
        return commandId;
    }
    sendRequest(reply, framing);
    return commandId;
}

void JsonRpcClient::sendRequest(JsonRpcReply *reply, Framing framing)
{
    QVariantMap request = reply->requestMap();
    QByteArray data;
    if (framing == Framing::Indented) {
        // The login requests go out without token, in the multi-line form,
        // which ends with its own line break.
        data = QJsonDocument::fromVariant(request).toJson(QJsonDocument::Indented);
    } else {
        request.insert(QStringLiteral("token"), QString::fromUtf8(m_token));
        reply->setCarriedToken(!m_token.isEmpty());
        data = QJsonDocument::fromVariant(request).toJson(QJsonDocument::Compact) + '\n';
    }
    m_connection->sendData(data);
}

void JsonRpcClient::failPendingRequest(int commandId, const QString &error)
{
    JsonRpcReply *reply = m_pendingRequests.take(commandId);
    if (!reply)
        return;
    qCDebug(dcJsonRpc()) << "Request" << commandId << reply->fullMethod() << "failed:" << error;
    emit commandFailed(commandId, error);
    reply->deleteLater();
}

void JsonRpcClient::failAllPendingRequests(const QString &error)
{
    QList<int> ids = m_pendingRequests.keys();
    std::sort(ids.begin(), ids.end());
    for (int commandId : qAsConst(ids))
        failPendingRequest(commandId, error);
}

void JsonRpcClient::registerNotificationHandler(QObject *handler, const QString &nameSpace, const QString &method)
{
    if (!handler)
        return;
    for (const Registration &registration : qAsConst(m_registrations)) {
        if (registration.handler == handler && registration.nameSpace == nameSpace) {
            qWarning() << "Notification handler" << handler << " already registered for namespace" << nameSpace;
            return;
        }
    }
    m_registrations.append({nameSpace, handler});
    m_handlerSlots.insert(handler, method);
    if (handler != this && !m_handlerWatches.contains(handler)) {
        // A handler destroyed without unregistering is forgotten, never called.
        m_handlerWatches.insert(handler, connect(handler, &QObject::destroyed, this,
                                                 [this, handler]() { forgetHandler(handler); }));
    }
    setNotificationsEnabled();
}

void JsonRpcClient::unregisterNotificationHandler(QObject *handler)
{
    forgetHandler(handler);
    setNotificationsEnabled();
}

void JsonRpcClient::forgetHandler(QObject *handler)
{
    m_registrations.erase(std::remove_if(m_registrations.begin(), m_registrations.end(),
                                         [handler](const Registration &registration) {
                                             return registration.handler.isNull() || registration.handler == handler;
                                         }),
                          m_registrations.end());
    m_handlerSlots.remove(handler);
    const QMetaObject::Connection watch = m_handlerWatches.take(handler);
    if (watch)
        disconnect(watch);
}

void JsonRpcClient::connectToHost(ZintuHost *host, Connection *connection)
{
    if (ZintuHost *previous = m_connection->currentHost())
        disconnect(previous, &ZintuHost::nameChanged, this, &JsonRpcClient::serverNameChanged);
    m_connection->connectToHost(host, connection);
    if (ZintuHost *current = m_connection->currentHost())
        connect(current, &ZintuHost::nameChanged, this, &JsonRpcClient::serverNameChanged, Qt::UniqueConnection);
    emit serverNameChanged();
}

void JsonRpcClient::disconnectFromHost()
{
    m_connection->disconnectFromHost();
}

void JsonRpcClient::dataReceived(const QByteArray &data)
{
    if (!m_connection->connected())
        return;

    m_messages.append(m_splitter.append(data));
    if (const int garbage = m_splitter.takeDroppedGarbageCount())
        qCWarning(dcJsonRpc()) << "Dropped" << garbage << "line(s) of data from the server that are no JSON";
    if (m_splitter.overflowed()) {
        qCWarning(dcJsonRpc()) << "The server sent more than" << m_splitter.maximumSize()
                               << "bytes without completing a message. Closing the connection.";
        m_splitter.clear();
        m_messages.clear();
        disconnectFromHost();
        return;
    }
    if (!m_processingScheduled && !m_messages.isEmpty())
        processNextMessage();
}

void JsonRpcClient::processNextMessage()
{
    m_processingScheduled = false;
    if (m_messages.isEmpty())
        return;

    const std::optional<QVariantMap> map = parseMessage(m_messages.dequeue());
    // One message per pass of the event loop: a handler may send, connect or
    // disconnect, and must not be re-entered by the next message.
    if (!m_messages.isEmpty()) {
        m_processingScheduled = true;
        QMetaObject::invokeMethod(this, &JsonRpcClient::processNextMessage, Qt::QueuedConnection);
    }
    if (!map)
        return;
    if (map->contains(QStringLiteral("notification")))
        handleNotification(*map);
    else
        handleReply(*map);
}

std::optional<QVariantMap> JsonRpcClient::parseMessage(QByteArray message)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    ++m_parsedMessages;
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(dcJsonRpc()) << "Dropping a message of" << message.size()
                               << "bytes from the server that is no JSON object:" << error.errorString();
        return std::nullopt;
    }
    // The text goes first and the parsed document with this call, before the
    // map is handled: a large reply's memory is then given back while little
    // else has been freed, which keeps the allocator from sweeping all the
    // small blocks freed since (measured on the first fetch).
    message = QByteArray();
    return document.toVariant().toMap();
}

void JsonRpcClient::handleNotification(const QVariantMap &message)
{
    const QString notification = message.value(QStringLiteral("notification")).toString();
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();

    if (notification == QLatin1String("Users.UserChanged")) {
        const QVariantMap userInfo = params.value(QStringLiteral("userInfo")).toMap();
        if (!m_username.isEmpty() && userInfo.value(QStringLiteral("username")).toString() == m_username) {
            const UserInfo::PermissionScopes scopes =
                    UserInfo::listToScopes(userInfo.value(QStringLiteral("scopes")).toStringList());
            qCInfo(dcJsonRpc()) << "Permissions changed for" << m_username << scopesText(scopes);
            m_permissions = scopes;
            emit permissionsChanged();
        }
    }

    const QString nameSpace = notification.section(QLatin1Char('.'), 0, 0);
    // Newest registration first. A copy, since a handler may register or
    // unregister while it is called.
    QList<QPointer<QObject>> handlers;
    for (auto it = m_registrations.crbegin(); it != m_registrations.crend(); ++it) {
        if (it->nameSpace == nameSpace)
            handlers.append(it->handler);
    }
    for (const QPointer<QObject> &handler : qAsConst(handlers)) {
        if (!handler || !m_handlerSlots.contains(handler.data()))
            continue;
        const QByteArray slot = m_handlerSlots.value(handler.data()).toLatin1();
        QMetaObject::invokeMethod(handler.data(), slot.constData(), Qt::DirectConnection, Q_ARG(QVariantMap, message));
    }
}

void JsonRpcClient::handleReply(const QVariantMap &message)
{
    const int commandId = message.value(QStringLiteral("id")).toInt();
    JsonRpcReply *reply = m_pendingRequests.take(commandId);
    if (!reply)
        return;
    reply->deleteLater();

    const QString status = message.value(QStringLiteral("status")).toString();
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();

    if (status == QLatin1String("unauthorized")) {
        qCWarning(dcJsonRpc()) << "Something's off with the token";
        rejectToken(reply->carriedToken());
    }

    if (status == QLatin1String("error")) {
        const QString error = message.value(QStringLiteral("error")).toString();
        qCWarning(dcJsonRpc()) << "An error happened in the JSONRPC layer:" << error;
        qCWarning(dcJsonRpc()).noquote() << "Request was:"
                                         << QJsonDocument::fromVariant(SecretRedaction::redacted(reply->requestMap()))
                                                    .toJson(QJsonDocument::Indented);
        emit commandFailed(commandId, error);

        if (reply->fullMethod() == QLatin1String("JSONRPC.Hello")) {
            // An error reply is no Hello reply: it is not processed as one.
            // One retry without the locale; a server that fails that too
            // gets no endless loop of Hellos.
            if (!m_helloRetried) {
                m_helloRetried = true;
                qCInfo(dcJsonRpc()) << "Hello call failed. Trying again without locale";
                sendCommand(QStringLiteral("JSONRPC.Hello"), this, QStringLiteral("helloReply"));
            } else {
                qCWarning(dcJsonRpc()) << "Hello call failed again. Giving up on this server.";
                disconnectFromHost();
            }
            return;
        }
    }

    if (reply->caller() && !reply->callback().isEmpty()) {
        m_currentReplyStatus = status;
        QMetaObject::invokeMethod(reply->caller(), reply->callback().toLatin1().constData(), Qt::DirectConnection,
                                  Q_ARG(int, commandId), Q_ARG(QVariantMap, params));
        m_currentReplyStatus.clear();
    }

    emit responseReceived(commandId, params);

    if (status == QLatin1String("success"))
        m_replyCache.write(reply->fullMethod(), reply->params(), systemLocaleName(), params);
}

void JsonRpcClient::rejectToken(bool requestCarriedToken)
{
    const bool wasRequired = authenticationRequired();
    m_authenticationRequired = true;
    // Only a rejection of the token itself empties the store; a request that
    // went without the token says nothing about it.
    if (requestCarriedToken) {
        m_token.clear();
        m_tokenStore.clearToken(m_serverUuid.toString());
    }
    if (wasRequired != authenticationRequired() || requestCarriedToken)
        emit authenticationRequiredChanged();
    setAuthenticated(false);
}

void JsonRpcClient::onInterfaceConnectedChanged(bool connected)
{
    if (connected) {
        qCInfo(dcJsonRpc()) << "JsonRpcClient: Transport connected. Starting handshake.";
        m_splitter.clear();
        m_messages.clear();
        m_verifiedServer = QUuid();
        m_helloRetried = false;
        startHandshake();
        return;
    }

    qCInfo(dcJsonRpc()) << "JsonRpcClient: Transport disconnected.";
    const bool wasAuthenticationRequired = authenticationRequired();
    m_sessionReady = false;
    m_verifiedServer = QUuid();
    setInitialSetupRequired(false);
    m_authenticationRequired = false;
    if (wasAuthenticationRequired != authenticationRequired())
        emit authenticationRequiredChanged();
    setAuthenticated(false);
    m_splitter.clear();
    m_messages.clear();
    m_serverQtVersion.clear();
    m_serverQtBuildVersion.clear();
    // The server will never answer what was sent on the link that is gone.
    failAllPendingRequests(QStringLiteral("Connection to the server lost"));
    setConnected(false);
}

void JsonRpcClient::startHandshake()
{
    m_sessionReady = false;
    ZintuHost *host = m_connection->currentHost();
    const QUuid hostUuid = host ? host->uuid() : QUuid();
    m_token = tokenForHello(hostUuid);
    m_helloCarriedToken = !m_token.isEmpty();

    QVariantMap params;
    params.insert(QStringLiteral("locale"), systemLocaleName());
    sendCommand(QStringLiteral("JSONRPC.Hello"), params, this, QStringLiteral("helloReply"));
}

QByteArray JsonRpcClient::tokenForHello(const QUuid &serverUuid) const
{
    if (serverUuid.isNull())
        return QByteArray();
    const QByteArray token = m_tokenStore.token(serverUuid.toString());
    if (token.isEmpty() || !m_connection->isEncrypted())
        return token;
    // On an encrypted link the token only goes to the server whose
    // certificate is the one pinned for it.
    if (m_verifiedServer == serverUuid)
        return token;
    const QByteArray pinned = m_certificateStore.load(serverUuid);
    if (!pinned.isEmpty() && pinned == m_connection->sslCertificate().toPem())
        return token;
    qCDebug(dcJsonRpc()) << "Holding the token back until the server's certificate is verified";
    return QByteArray();
}

void JsonRpcClient::helloReply(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)

    // The setup and login flags take effect only once the server passed the
    // identity, version and certificate checks.
    const bool initialSetupRequired = params.value(QStringLiteral("initialSetupRequired")).toBool();
    const bool authenticationRequired = params.value(QStringLiteral("authenticationRequired")).toBool();
    m_pushButtonAuthAvailable = params.value(QStringLiteral("pushButtonAuthAvailable")).toBool();
    emit pushButtonAuthAvailableChanged();

    const QUuid replyUuid(params.value(QStringLiteral("uuid")).toString());
    m_serverUuid = replyUuid;
    m_serverVersion = params.value(QStringLiteral("version")).toString();
    const QString name = params.value(QStringLiteral("name")).toString();

    m_experiences.clear();
    const QVariantList experiences = params.value(QStringLiteral("experiences")).toList();
    for (const QVariant &experience : experiences) {
        const QVariantMap map = experience.toMap();
        const QString experienceName = map.value(QStringLiteral("name")).toString();
        const QString experienceVersion = map.value(QStringLiteral("version")).toString();
        qCInfo(dcJsonRpc()) << "Experience available:" << experienceName << experienceVersion;
        m_experiences.insert(experienceName, experienceVersion);
    }

    QString protocolVersion = params.value(QStringLiteral("protocol version")).toString();
    if (!protocolVersion.contains(QLatin1Char('.')))
        protocolVersion.prepend(QStringLiteral("0."));
    m_protocolVersionText = protocolVersion;
    m_protocolVersion = QVersionNumber::fromString(protocolVersion);
    qCInfo(dcJsonRpc()) << "Handshake reply:" << "Protocol version:" << protocolVersion
                        << "InitRequired:" << initialSetupRequired << "AuthRequired:" << authenticationRequired
                        << "PushButtonAvailable:" << m_pushButtonAuthAvailable;

    ZintuHost *host = m_connection->currentHost();
    if (!host)
        return;
    if (!host->uuid().isNull() && host->uuid() != replyUuid) {
        qCWarning(dcJsonRpc()) << "Unexpected server UUID" << replyUuid << "expected:" << host->uuid();
        emit invalidServerUuid(replyUuid);
        return;
    }
    if (host->uuid().isNull()) {
        qCDebug(dcJsonRpc()) << "Updating Server UUID in connection:" << host->uuid() << replyUuid;
        host->setUuid(replyUuid);
    }

    host->setName(name);

    if (m_protocolVersion < minimumProtocolVersion) {
        qCWarning(dcJsonRpc()) << "Zintu core doesn't support minimum required version. Required:"
                               << minimumProtocolVersion.toString() << "Found:" << protocolVersion;
        emit invalidMinimumVersion(protocolVersion, minimumProtocolVersion.toString());
        return;
    }
    if (protocolMajorVersion() > maximumProtocolMajorVersion) {
        qCWarning(dcJsonRpc()) << "Zintu core has breaking API changes not supported by this app version. Core major version:"
                               << protocolMajorVersion() << "Maximum supported major version:" << maximumProtocolMajorVersion;
        emit invalidMaximumVersion(protocolVersion, QStringLiteral("%1.x").arg(maximumProtocolMajorVersion));
        return;
    }

    if (m_connection->isEncrypted()) {
        const QByteArray currentPem = m_connection->sslCertificate().toPem();
        const QByteArray pinnedPem = m_certificateStore.load(replyUuid);
        if (!pinnedPem.isEmpty() && pinnedPem != currentPem) {
            qCWarning(dcJsonRpc()) << "This connections certificate has changed!";
            qCWarning(dcJsonRpc()).noquote() << "Old PEM:" << pinnedPem;
            qCWarning(dcJsonRpc()).noquote() << "New PEM:" << currentPem;
            const QVariantMap issuerInfo = certificateIssuerInfo();
            disconnectFromHost();
            emit verifyConnectionCertificate(replyUuid.toString(QUuid::WithBraces), issuerInfo, currentPem);
            return;
        }
        if (!pinnedPem.isEmpty()) {
            qCInfo(dcJsonRpc()) << "This connections certificate is trusted.";
        } else {
            qCInfo(dcJsonRpc()) << "No SSL certificate for this host stored. Accepting and pinning new certificate.";
            emit newSslCertificate();
            if (!m_certificateStore.store(replyUuid, currentPem))
                qCWarning(dcJsonRpc()) << "The certificate could not be pinned; it will be asked for again next time.";
        }
        m_verifiedServer = replyUuid;
    }

    QHash<QString, QString> cacheHashes;
    const QVariantList hashes = params.value(QStringLiteral("cacheHashes")).toList();
    for (const QVariant &entry : hashes) {
        const QVariantMap map = entry.toMap();
        cacheHashes.insert(map.value(QStringLiteral("method")).toString(), map.value(QStringLiteral("hash")).toString());
    }
    m_replyCache.setHashes(cacheHashes);
    qCDebug(dcJsonRpc()) << "Hello reply:" << SecretRedaction::redacted(params);

    // Now that the server is known to be the one the token belongs to, a
    // Hello that went without the token is repeated with it.
    if (!m_helloCarriedToken && !m_tokenStore.token(replyUuid.toString()).isEmpty()) {
        qCInfo(dcJsonRpc()) << "Server verified. Repeating the handshake with the stored token.";
        startHandshake();
        return;
    }

    // Both flags are announced on every path from here, so that a change in
    // either direction reaches the interface.
    m_initialSetupRequired = initialSetupRequired;
    m_authenticationRequired = authenticationRequired;

    if (protocolMajorVersion() > 5 && m_authenticationRequired) {
        if (!params.value(QStringLiteral("authenticated")).toBool()) {
            qCWarning(dcJsonRpc()) << "Seems our token is not valid!";
            // Only a Hello that carried the token can have rejected it.
            if (m_helloCarriedToken) {
                m_token.clear();
                m_tokenStore.clearToken(replyUuid.toString());
            }
            emit initialSetupRequiredChanged();
            emit authenticationRequiredChanged();
            m_authenticated = false;
            emit authenticatedChanged();
            return;
        }
        m_permissions = UserInfo::listToScopes(params.value(QStringLiteral("permissionScopes")).toStringList());
    } else {
        m_permissions = UserInfo::PermissionScopeAdmin;
    }

    m_username = params.value(QStringLiteral("username")).toString();
    qCInfo(dcJsonRpc()) << "User:" << m_username << "Permissions:" << scopesText(m_permissions);
    emit permissionsChanged();
    emit handshakeReceived();

    if (m_initialSetupRequired) {
        qCInfo(dcJsonRpc()) << "Initial setup is required for this zintu instance!";
        emit initialSetupRequiredChanged();
        emit authenticationRequiredChanged();
        return;
    }
    emit initialSetupRequiredChanged();
    if (m_authenticationRequired) {
        m_token = m_tokenStore.token(replyUuid.toString());
        emit authenticationRequiredChanged();
        if (!m_token.isEmpty()) {
            qCInfo(dcJsonRpc()) << "Authenticated to zintu instance.";
            setAuthenticated(true);
            m_sessionReady = true;
            setNotificationsEnabled();
        }
        return;
    }
    emit authenticationRequiredChanged();
    m_sessionReady = true;
    setNotificationsEnabled();
}

void JsonRpcClient::setNotificationsEnabled()
{
    QStringList namespaces;
    for (const Registration &registration : qAsConst(m_registrations)) {
        if (registration.handler)
            namespaces.append(registration.nameSpace);
    }
    // Notifications are switched on only for a session that passed the
    // handshake: the reply completes the connection.
    if (!m_connection || !m_connection->connected() || !m_sessionReady)
        return;
    if (!namespaces.contains(QLatin1String("Users")))
        namespaces.append(QStringLiteral("Users"));

    QVariantMap params;
    if (ensureServerVersion(QStringLiteral("3.1")))
        params.insert(QStringLiteral("namespaces"), namespaces);
    else
        params.insert(QStringLiteral("enabled"), !namespaces.isEmpty());

    JsonRpcReply *reply = createReply(QStringLiteral("JSONRPC.SetNotificationStatus"), params, this,
                                      QStringLiteral("setNotificationsEnabledResponse"));
    sendPending(reply, Framing::Compact);
}

void JsonRpcClient::setNotificationsEnabledResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcJsonRpc()) << "Notification configuration response:" << params;
    if (m_currentReplyStatus == QLatin1String("unauthorized"))
        return;
    if (m_currentReplyStatus == QLatin1String("error"))
        qCWarning(dcJsonRpc()) << "The server could not set up notifications; going on without them.";
    setConnected(true);
}

bool JsonRpcClient::ensureServerVersion(const QString &jsonRpcVersion) const
{
    const QVersionNumber required = QVersionNumber::fromString(jsonRpcVersion);
    if (m_protocolVersion.isNull() || required.isNull())
        return false;
    return QVersionNumber::compare(m_protocolVersion, required) >= 0;
}

QString JsonRpcClient::serverQtVersion()
{
    if (!m_serverQtVersion.isEmpty())
        return m_serverQtVersion;
    if (ensureServerVersion(QStringLiteral("4.0")))
        sendCommand(QStringLiteral("JSONRPC.Version"), this, QStringLiteral("getVersionsReply"));
    return QString();
}

QString JsonRpcClient::serverQtBuildVersion() const
{
    return m_serverQtBuildVersion;
}

void JsonRpcClient::getVersionsReply(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    m_serverQtVersion = data.value(QStringLiteral("qtVersion")).toString();
    m_serverQtBuildVersion = data.value(QStringLiteral("qtBuildVersion")).toString();
    if (!m_serverQtVersion.isEmpty())
        emit serverQtVersionChanged();
}

QVariantMap JsonRpcClient::certificateIssuerInfo() const
{
    QVariantMap info;
    const QSslCertificate certificate = m_connection->sslCertificate();
    if (certificate.isNull())
        return info;
    const QList<QByteArray> attributes = certificate.issuerInfoAttributes();
    for (const QByteArray &attribute : attributes)
        info.insert(QString::fromLatin1(attribute), certificate.issuerInfo(attribute));
    const QByteArray digest = certificate.digest(QCryptographicHash::Sha256).toHex().toUpper();
    QByteArrayList pairs;
    for (int i = 0; i < digest.size(); i += 2)
        pairs.append(digest.mid(i, 2));
    info.insert(QStringLiteral("fingerprint"), pairs.join(':'));
    return info;
}

void JsonRpcClient::acceptCertificate(const QUuid &serverUuid, const QByteArray &pem)
{
    qDebug() << "Pinning new certificate for" << serverUuid << pem;
    if (!m_certificateStore.store(serverUuid, pem))
        qCWarning(dcJsonRpc()) << "The accepted certificate could not be stored";
}

bool JsonRpcClient::tokenExists(const QString &serverUuid) const
{
    return m_tokenStore.tokenExists(serverUuid);
}

void JsonRpcClient::addToken(const QString &serverUuid, const QByteArray &token)
{
    m_tokenStore.addToken(serverUuid, token);
}

int JsonRpcClient::createUser(const QString &username, const QString &password, const QString &displayName,
                              const QString &email)
{
    QVariantMap params;
    params.insert(QStringLiteral("username"), username);
    params.insert(QStringLiteral("password"), password);
    if (ensureServerVersion(QStringLiteral("6.0"))) {
        params.insert(QStringLiteral("displayName"), displayName);
        params.insert(QStringLiteral("email"), email);
    }
    JsonRpcReply *reply = createReply(QStringLiteral("JSONRPC.CreateUser"), params, this,
                                      QStringLiteral("processCreateUser"));
    return sendPending(reply, Framing::Indented);
}

int JsonRpcClient::authenticate(const QString &username, const QString &password, const QString &deviceName)
{
    QVariantMap params;
    params.insert(QStringLiteral("username"), username);
    params.insert(QStringLiteral("password"), password);
    params.insert(QStringLiteral("deviceName"), deviceName);
    JsonRpcReply *reply = createReply(QStringLiteral("JSONRPC.Authenticate"), params, this,
                                      QStringLiteral("processAuthenticate"));
    return sendPending(reply, Framing::Indented);
}

int JsonRpcClient::requestPushButtonAuth(const QString &deviceName)
{
    qCDebug(dcJsonRpc()) << "Requesting push button auth for device:" << deviceName;
    QVariantMap params;
    params.insert(QStringLiteral("deviceName"), deviceName);
    JsonRpcReply *reply = createReply(QStringLiteral("JSONRPC.RequestPushButtonAuth"), params, this,
                                      QStringLiteral("processRequestPushButtonAuth"));
    return sendPending(reply, Framing::Indented);
}

void JsonRpcClient::processAuthenticate(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    if (!data.value(QStringLiteral("success")).toBool()) {
        qCWarning(dcJsonRpc()) << "Authentication failed" << SecretRedaction::redacted(data);
        emit authenticationFailed();
        return;
    }
    qCInfo(dcJsonRpc()) << "authentication successful";
    m_token = data.value(QStringLiteral("token")).toString().toUtf8();
    m_username = data.value(QStringLiteral("username")).toString();
    if (protocolMajorVersion() > 5)
        m_permissions = UserInfo::listToScopes(data.value(QStringLiteral("scopes")).toStringList());
    else
        m_permissions = UserInfo::PermissionScopeAdmin;
    emit permissionsChanged();

    m_tokenStore.addToken(m_serverUuid.toString(), m_token);
    emit authenticationRequiredChanged();
    setAuthenticated(true);
    m_sessionReady = true;
    setNotificationsEnabled();
}

void JsonRpcClient::processCreateUser(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    qCDebug(dcJsonRpc()) << "create user response:" << SecretRedaction::redacted(data);
    const QString error = data.value(QStringLiteral("error")).toString();
    if (error != QLatin1String("UserErrorNoError")) {
        qCDebug(dcJsonRpc()) << "Emitting create user failed";
        emit createUserFailed(error);
        return;
    }
    emit createUserSucceeded();
    m_initialSetupRequired = false;
    emit initialSetupRequiredChanged();
}

void JsonRpcClient::processRequestPushButtonAuth(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    qCDebug(dcJsonRpc()) << "requestPushButtonAuth response" << data;
    if (!data.value(QStringLiteral("success")).toBool()) {
        emit pushButtonAuthFailed();
        return;
    }
    m_pendingPushButtonTransaction = data.value(QStringLiteral("transactionId")).toInt();
}

void JsonRpcClient::notificationReceived(const QVariantMap &data)
{
    if (data.value(QStringLiteral("notification")).toString() != QLatin1String("JSONRPC.PushButtonAuthFinished")) {
        qCWarning(dcJsonRpc()) << "JsonRpcClient: Unhandled notification received" << SecretRedaction::redacted(data);
        return;
    }
    qCInfo(dcJsonRpc()) << "Push button auth finished.";
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();
    const QVariant transactionId = params.value(QStringLiteral("transactionId"));
    if (m_pendingPushButtonTransaction < 0 || transactionId.toInt() != m_pendingPushButtonTransaction) {
        qCWarning(dcJsonRpc()) << "This push button transaction is not what we're waiting for...";
        return;
    }
    m_pendingPushButtonTransaction = -1;
    if (!params.value(QStringLiteral("success")).toBool()) {
        emit pushButtonAuthFailed();
        return;
    }
    qCInfo(dcJsonRpc()) << "Push button auth succeeded";
    m_token = params.value(QStringLiteral("token")).toString().toUtf8();
    m_tokenStore.addToken(m_serverUuid.toString(), m_token);

    setInitialSetupRequired(false);
    emit authenticationRequiredChanged();
    m_permissions = UserInfo::PermissionScopeAdmin;
    emit permissionsChanged();
    setAuthenticated(true);
    m_sessionReady = true;
    setNotificationsEnabled();
}

void JsonRpcClient::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    emit connectedChanged(connected);
}

void JsonRpcClient::setAuthenticated(bool authenticated)
{
    if (m_authenticated == authenticated)
        return;
    m_authenticated = authenticated;
    emit authenticatedChanged();
}

void JsonRpcClient::setInitialSetupRequired(bool required)
{
    if (m_initialSetupRequired == required)
        return;
    m_initialSetupRequired = required;
    emit initialSetupRequiredChanged();
}

int JsonRpcClient::protocolMajorVersion() const
{
    return m_protocolVersion.majorVersion();
}

ZintuConnection *JsonRpcClient::connection() const
{
    return m_connection;
}

ZintuConnection::BearerTypes JsonRpcClient::availableBearerTypes() const
{
    return m_connection->availableBearerTypes();
}

ZintuConnection::ConnectionStatus JsonRpcClient::connectionStatus() const
{
    return m_connection->connectionStatus();
}

bool JsonRpcClient::connected() const
{
    return m_connected;
}

ZintuHost *JsonRpcClient::currentHost() const
{
    return m_connection->currentHost();
}

Connection *JsonRpcClient::currentConnection() const
{
    return m_connection->currentConnection();
}

bool JsonRpcClient::initialSetupRequired() const
{
    return m_initialSetupRequired;
}

bool JsonRpcClient::authenticationRequired() const
{
    return m_authenticationRequired && m_token.isEmpty();
}

bool JsonRpcClient::pushButtonAuthAvailable() const
{
    return m_pushButtonAuthAvailable;
}

bool JsonRpcClient::authenticated() const
{
    return m_authenticated;
}

QString JsonRpcClient::serverVersion() const
{
    return m_serverVersion;
}

QString JsonRpcClient::jsonRpcVersion() const
{
    return m_protocolVersionText;
}

QUuid JsonRpcClient::serverUuid() const
{
    ZintuHost *host = m_connection->currentHost();
    return host ? host->uuid() : QUuid();
}

QString JsonRpcClient::serverName() const
{
    ZintuHost *host = m_connection->currentHost();
    return host ? host->name() : QString();
}

QVariantMap JsonRpcClient::experiences() const
{
    return m_experiences;
}

UserInfo::PermissionScopes JsonRpcClient::permissions() const
{
    return m_permissions;
}

QString JsonRpcClient::username() const
{
    return m_username;
}

qint64 JsonRpcClient::parsedMessageCount() const
{
    return m_parsedMessages;
}

TokenStore &JsonRpcClient::tokenStore()
{
    return m_tokenStore;
}

CertificateStore &JsonRpcClient::certificateStore()
{
    return m_certificateStore;
}
