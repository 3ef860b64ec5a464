/*
 * Takes a fresh link from the first JSONRPC.Hello to a session with notifications switched on, and
 * keeps what that session knows: token, user, permissions and server versions. start() sends a
 * Hello without a token; helloReply() then checks the server's uuid, protocol version and, on an
 * encrypted link, its certificate, and may send a second Hello with the stored token. A login by
 * password or push button joins the same path later: each way in fills m_token where one is
 * needed, sets m_sessionReady and calls setNotificationsEnabled(), whose reply marks the session
 * connected. Refusals leave through signals such as failed(), and stop() drops the link's
 * verification state, so a new link has to pass the checks again through start().
 */
#include "connection/session/jsonrpchandshake.h"

#include "connection/hosts/connection.h"
#include "connection/hosts/zintuhost.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "connection/session/jsonrpcreply.h"
#include "connection/session/replyoutcome.h"
#include "connection/session/sessionloggingcategories.h"
#include "connection/transport/zintuconnection.h"
#include "core/displayablename.h"
#include "core/loggablejson.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QSslCertificate>

namespace {

const QVersionNumber minimumProtocolVersion(5, 0);
const int maximumProtocolMajorVersion = 10;

QString scopesText(UserInfo::PermissionScopes scopes)
{
    return UserInfo::scopesToList(scopes).join(QLatin1Char(','));
}

} // namespace

JsonRpcHandshake::JsonRpcHandshake(JsonRpcMessagePump &pump, ZintuConnection *connection, QObject *parent)
    : QObject(parent)
    , m_pump(pump)
    , m_connection(connection)
{
    connect(&m_pump, &JsonRpcMessagePump::tokenRejected, this, &JsonRpcHandshake::rejectToken);
    connect(&m_pump, &JsonRpcMessagePump::notificationArrived, this, &JsonRpcHandshake::updateSessionUser);
    // The handler's return value tells whether it took the failure: true for a Hello, false for
    // any other method.
    m_pump.setErrorReplyHandler([this](const JsonRpcReply &request) { return takeFailedHello(request); });
    // Invalid data counts against the peer only while a Hello is unanswered; stop() later uses the
    // mark to tell a foreign service from an ordinary disconnect.
    connect(&m_pump, &JsonRpcMessagePump::invalidDataReceived, this, [this]() {
        if (m_helloTimer.isActive())
            m_invalidDataWhileWaiting = true;
    });
    // A single shot also means that the timer is inactive once it has fired, so a stop() after the
    // time-out does not report NotAServer a second time.
    m_helloTimer.setSingleShot(true);
    connect(&m_helloTimer, &QTimer::timeout, this, &JsonRpcHandshake::onHelloTimeout);
    // The link is not up yet, so this asks the server for nothing.
    m_pump.registerNotificationHandler(this, QStringLiteral("JSONRPC"), QStringLiteral("notificationReceived"));
}

// Resets everything that belongs to one link before its first Hello. The retry mark is cleared
// here and not in startHandshake(), so the two Hellos of one link share a single retry.
void JsonRpcHandshake::start()
{
    m_verifiedServer = QUuid();
    m_verifiedCertificate = QSslCertificate();
    m_helloRetried = false;
    m_helloWithTokenSent = false;
    m_invalidDataWhileWaiting = false;
    startHandshake(false);
}

// Ends the session state of a link. The token, username and permissions stay as they are; the next
// startHandshake() replaces the token.
void JsonRpcHandshake::stop()
{
    // A peer that sent only what is no JSON-RPC and then hung up is no home
    // server either.
    const bool notAServer = m_helloTimer.isActive() && m_invalidDataWhileWaiting;
    // The timer may stop only after notAServer was computed, since its being active is the proof
    // that no Hello reply came.
    m_helloTimer.stop();
    m_invalidDataWhileWaiting = false;
    if (notAServer) {
        qCWarning(dcJsonRpc()) << "The link dropped before the handshake, after data that is no JSON-RPC.";
        emit failed(Failure::NotAServer);
    }

    // authenticationRequired() is derived from two fields, so its old value is taken before either
    // can change and compared afterwards.
    const bool wasAuthenticationRequired = authenticationRequired();
    m_sessionReady = false;
    m_verifiedServer = QUuid();
    m_verifiedCertificate = QSslCertificate();
    if (m_certificateVerified) {
        m_certificateVerified = false;
        emit certificateVerifiedChanged();
    }
    setInitialSetupRequired(false);
    m_authenticationRequired = false;
    if (wasAuthenticationRequired != authenticationRequired())
        emit authenticationRequiredChanged();
    setAuthenticated(false);
    // Emptying these makes serverQtVersion() ask again on the next link, which may lead to another
    // server or an updated one.
    m_serverQtVersion.clear();
    m_serverQtBuildVersion.clear();
}

// Begins one Hello round, without the token at first and with it once helloReply() has verified
// the server. The token is looked up by the uuid of the current host, so without a host or a known
// uuid none is sent.
void JsonRpcHandshake::startHandshake(bool withToken)
{
    m_sessionReady = false;
    ZintuHost *host = m_connection->currentHost();
    const QUuid hostUuid = host ? host->uuid() : QUuid();
    // Whoever answers at an address could claim any server's uuid: the
    // token goes out only after the reply named the expected server (and,
    // on an encrypted link, its certificate proved to be the pinned one).
    m_token = withToken ? tokenForHello(hostUuid) : QByteArray();
    // The two marks differ. This one says whether the latest Hello really had a token, which
    // decides if a refusal may delete the stored one. The next one stays set for the whole link
    // once a token round was tried, even if tokenForHello() held the token back, and so prevents a
    // loop of repeated Hellos.
    m_helloCarriedToken = !m_token.isEmpty();
    m_helloWithTokenSent = m_helloWithTokenSent || withToken;

    QVariantMap params;
    params.insert(QStringLiteral("locale"), QLocale::system().name());
    // The first Hello of a link gets what is left of the attempt's time,
    // which already went on the socket, TLS and any upgrade.
    sendHello(params, withToken ? m_connection->handshakeTimeout() : m_connection->remainingHandshakeTime());
}

// Both rounds and the retry pass through here, and each call restarts the timer. A
// handshakeTimeout() of zero or less switches the time limit off. The token is taken from m_token,
// so the retry without locale carries the same one as the failed Hello.
void JsonRpcHandshake::sendHello(const QVariantMap &params, int timeoutMs)
{
    // Only the Hello has a time-out: a peer that never completes it (another
    // service on that port) would otherwise leave the session waiting.
    if (m_connection->handshakeTimeout() > 0)
        m_helloTimer.start(timeoutMs);
    m_pump.sendCommand(QStringLiteral("JSONRPC.Hello"), params, this, QStringLiteral("helloReply"), m_token);
}

void JsonRpcHandshake::onHelloTimeout()
{
    // Dividing by 1000.0 keeps fractions of a second in the message: 2500 ms is shown as 2.5.
    qCWarning(dcJsonRpc()) << "No handshake reply within" << m_connection->handshakeTimeout() / 1000.0
                           << "s of the attempt's start: this is no home server, or it does not answer.";
    emit failed(Failure::NotAServer);
}

// Returns the stored token if it may go into a Hello on this link, otherwise an empty array. An
// empty result is no error: the Hello goes out without a token, and the server's reply then tells
// whether a login is needed.
QByteArray JsonRpcHandshake::tokenForHello(const QUuid &serverUuid) const
{
    if (serverUuid.isNull())
        return QByteArray();
    const QByteArray token = m_tokenStore.token(serverUuid.toString());
    if (token.isEmpty())
        return token;
    if (!m_connection->isEncrypted()) {
        // A plain address that an announcement brought, which the user never
        // chose, may belong to anyone who claims the server's uuid.
        const Connection *connection = m_connection->currentConnection();
        // All three conditions must hold to keep the token back. A discovered address that is also
        // the preferred connection still gets it.
        if (connection && connection->discovered() && connection != m_connection->preferredConnection()) {
            qCInfo(dcJsonRpc()) << "Holding the token back on" << connection->url().toString()
                                << ": an unencrypted address found on the network, not chosen by the user.";
            return QByteArray();
        }
        return token;
    }
    // On an encrypted link the token only goes to the server whose
    // certificate is the one pinned for it.
    if (m_verifiedServer == serverUuid)
        return token;
    // m_verifiedServer is set by checkCertificate() alone and cleared by start() and stop(), so a
    // verification never carries over from an earlier link.
    qCDebug(dcJsonRpc()) << "Holding the token back until the server's certificate is verified";
    return QByteArray();
}

// Deals with an error reply to a Hello, which does not reach helloReply(). It also returns true
// when it gives up, because the failure has then been reported through failed().
bool JsonRpcHandshake::takeFailedHello(const JsonRpcReply &request)
{
    if (request.fullMethod() != QLatin1String("JSONRPC.Hello"))
        return false;
    m_helloTimer.stop();
    // An error reply is no Hello reply: it is not processed as one. One
    // retry without the locale; a server that fails that too gets no
    // endless loop of Hellos.
    if (!m_helloRetried) {
        m_helloRetried = true;
        qCInfo(dcJsonRpc()) << "Hello call failed. Trying again without locale";
        // The retry gets the full handshake time, not the rest of the first Hello's.
        sendHello(QVariantMap(), m_connection->handshakeTimeout());
    } else {
        qCWarning(dcJsonRpc()) << "Hello call failed again. Giving up on this link.";
        emit failed(Failure::HelloFailed);
    }
    return true;
}

// Judges the server and, if it passes, opens the session. The order matters: identity first, then
// version, then certificate, and only after these the cache, the token and the login flags. Each
// failed check returns before m_sessionReady can be set, so notifications stay off.
void JsonRpcHandshake::helloReply(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    m_helloTimer.stop();

    // Without its uuid the server can be neither told apart from another,
    // nor checked against its pinned certificate, nor given its token.
    const QUuid replyUuid(params.value(QStringLiteral("uuid")).toString());
    // QUuid turns missing, empty and malformed text alike into a null uuid, so this one test
    // covers all of them.
    if (replyUuid.isNull()) {
        // The text comes from an unknown peer and can have any length, so only its first 64
        // characters are logged.
        qCWarning(dcJsonRpc()) << "The handshake reply names no valid server uuid:"
                               << params.value(QStringLiteral("uuid")).toString().left(64) << "Refusing the server.";
        emit failed(Failure::InvalidHello);
        return;
    }

    // The setup and login flags take effect only once the server passed the
    // identity, version and certificate checks.
    const bool initialSetupRequired = params.value(QStringLiteral("initialSetupRequired")).toBool();
    // This local hides the method of the same name for the rest of the function. The method also
    // looks at the token; this is just the server's own flag.
    const bool authenticationRequired = params.value(QStringLiteral("authenticationRequired")).toBool();
    m_pushButtonAuthAvailable = params.value(QStringLiteral("pushButtonAuthAvailable")).toBool();
    emit pushButtonAuthAvailableChanged();

    // From here to the protocol version the fields hold what the peer claims. They are filled
    // before the checks, so they can describe a server that is refused further down;
    // serverVerified() marks the point where they can be relied on.
    m_serverUuid = replyUuid;
    m_serverVersion = params.value(QStringLiteral("version")).toString();
    const QString name = displayableName(params.value(QStringLiteral("name")).toString());

    // Emptied first, because a second Hello or another server would otherwise leave old entries
    // behind. If a name occurs twice in the reply, the later version wins.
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
    // Text without a dot is read as a minor number: "54" becomes "0.54", which is below 5.0 and
    // therefore refused. Without the prefix it would parse as major version 54 and be refused as
    // too new instead.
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
    // A host whose uuid is still unknown accepts any server here and takes over its uuid. From
    // then on the host counts as that server, and a reply with another uuid is refused.
    if (!host->uuid().isNull() && host->uuid() != replyUuid) {
        qCWarning(dcJsonRpc()) << "Unexpected server UUID" << replyUuid << "expected:" << host->uuid();
        emit invalidServerUuid(replyUuid);
        return;
    }
    if (host->uuid().isNull()) {
        qCDebug(dcJsonRpc()) << "Updating Server UUID in connection:" << host->uuid() << replyUuid;
        // Needed before a repeated Hello, because startHandshake() looks up the token by the
        // host's uuid.
        host->setUuid(replyUuid);
    }

    // Set after the uuid comparison, so that a different server answering at this address cannot
    // rename the host.
    host->setConfirmedName(name);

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

    // An unencrypted link skips this check and leaves m_verifiedServer null; tokenForHello() then
    // goes by how the address was found.
    if (m_connection->isEncrypted() && !checkCertificate(replyUuid))
        return;

    // Sent for each Hello reply that gets this far, so twice on a link where the Hello is repeated
    // with the token.
    emit serverVerified();
    m_pump.setCacheServer(replyUuid);
    QHash<QString, QString> cacheHashes;
    const QVariantList hashes = params.value(QStringLiteral("cacheHashes")).toList();
    for (const QVariant &entry : hashes) {
        const QVariantMap map = entry.toMap();
        // If the server lists a method twice, the later hash replaces the earlier one.
        cacheHashes.insert(map.value(QStringLiteral("method")).toString(), map.value(QStringLiteral("hash")).toString());
    }
    m_pump.setCacheHashes(cacheHashes);
    qCDebug(dcJsonRpc()).noquote() << "Hello reply:" << loggableJson(params);

    // Now that the server is known to be the one the token belongs to, a
    // Hello that went without the token is repeated with it.
    if (!m_helloCarriedToken && !m_helloWithTokenSent && !m_tokenStore.token(replyUuid.toString()).isEmpty()) {
        qCInfo(dcJsonRpc()) << "Server verified. Repeating the handshake with the stored token.";
        // On an encrypted link with a matching pin, checkCertificate() has just set
        // m_verifiedServer, so this round carries the token. Its reply runs through the whole
        // function again, finds both marks set and goes on below. The flags of the first reply are
        // dropped, because without a token they would announce a login that may not be needed.
        startHandshake(true);
        return;
    }

    // Both flags are announced on every path from here, so that a change in
    // either direction reaches the interface.
    m_initialSetupRequired = initialSetupRequired;
    m_authenticationRequired = authenticationRequired;

    // Servers above major version 5 report whether the token was accepted and which scopes it has.
    // For version 5, and for servers that need no login, neither is read and the user counts as
    // administrator.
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
            // Written directly, because setAuthenticated() stays silent when the flag is already
            // false, and this refusal has to be announced even then.
            m_authenticated = false;
            emit authenticatedChanged();
            return;
        }
        m_permissions = UserInfo::listToScopes(params.value(QStringLiteral("permissionScopes")).toStringList());
    } else {
        m_permissions = UserInfo::PermissionScopeAdmin;
    }

    // Stays empty if the server names no user; updateSessionUser() then ignores every user change.
    m_username = params.value(QStringLiteral("username")).toString();
    qCInfo(dcJsonRpc()) << "User:" << m_username << "Permissions:" << scopesText(m_permissions);
    emit permissionsChanged();
    emit handshakeReceived();

    // The session stops here without m_sessionReady. It goes on when processAuthenticate() or a
    // finished push button login sets it.
    if (m_initialSetupRequired) {
        qCInfo(dcJsonRpc()) << "Initial setup is required for this zintu instance!";
        emit initialSetupRequiredChanged();
        emit authenticationRequiredChanged();
        return;
    }
    emit initialSetupRequiredChanged();
    if (m_authenticationRequired) {
        m_token = m_tokenStore.token(replyUuid.toString());
        // Sent after m_token was loaded, since authenticationRequired() reads it: with a token it
        // gives false although the server demands a login.
        emit authenticationRequiredChanged();
        if (!m_token.isEmpty()) {
            qCInfo(dcJsonRpc()) << "Authenticated to zintu instance.";
            setAuthenticated(true);
            m_sessionReady = true;
            setNotificationsEnabled();
        }
        return;
    }
    // Without a login there is no token and setAuthenticated() is not called; the session is ready
    // on the strength of the checks alone.
    emit authenticationRequiredChanged();
    m_sessionReady = true;
    setNotificationsEnabled();
}

// Decides on the server's certificate by three facts: the pin, a stored token and the user's
// trust. A matching pin passes and a different one is refused. Without a pin, a stored token leads
// to a question to the user, and without a token the certificate is pinned at once. Each success
// records the server in m_verifiedServer, which lets tokenForHello() release the token on an
// encrypted link.
bool JsonRpcHandshake::checkCertificate(const QUuid &serverUuid)
{
    const QByteArray currentPem = m_connection->sslCertificate().toPem();
    const QByteArray pinnedPem = m_certificateStore.load(serverUuid);
    // The PEM texts are compared byte by byte, so a renewed certificate counts as changed even if
    // it keeps the old key.
    if (!pinnedPem.isEmpty() && pinnedPem != currentPem) {
        qCWarning(dcJsonRpc()) << "This connections certificate has changed!";
        qCWarning(dcJsonRpc()).noquote() << "Old PEM:" << pinnedPem;
        qCWarning(dcJsonRpc()).noquote() << "New PEM:" << currentPem;
        // Read before the link closes; the user decides, the server stays.
        const QVariantMap info = certificateIssuerInfo();
        // Listeners learn of the failure first and get the question with the certificate second.
        // Info and PEM were copied beforehand, so closing the link in between does not harm them.
        emit failed(Failure::CertificateChanged);
        emit verifyConnectionCertificate(serverUuid.toString(QUuid::WithBraces), info, currentPem);
        return false;
    }
    const bool tokenStored = !m_tokenStore.token(serverUuid.toString()).isEmpty();
    // The user trusted this certificate before the server was known by its
    // uuid (an address typed in): it is pinned now, without asking again.
    // Not for a server that holds a token here: the user trusted the
    // certificate for an address, not as that server's, and whoever shows
    // it may claim any server's uuid.
    if (pinnedPem.isEmpty() && !tokenStored && m_connection->isTrustedByUser(m_connection->sslCertificate())) {
        qCInfo(dcJsonRpc()) << "Pinning the certificate the user trusted for" << serverUuid.toString();
        emit newSslCertificate();
        if (!m_certificateStore.store(serverUuid, currentPem))
            qCWarning(dcJsonRpc()) << "The certificate could not be pinned; it will be asked for again next time.";
        m_verifiedServer = serverUuid;
        m_verifiedCertificate = m_connection->sslCertificate();
        return true;
    }
    if (pinnedPem.isEmpty() && tokenStored) {
        // The token came over a link without a certificate (plain, tunnel),
        // or the pin got lost: anyone may claim this uuid here. Only once
        // the user accepts this certificate does the token go out.
        qCWarning(dcJsonRpc()) << "A token is stored for" << serverUuid.toString()
                               << "but no certificate is pinned; asking before the token goes out.";
        const QVariantMap info = certificateIssuerInfo();
        emit failed(Failure::CertificateNotPinned);
        emit verifyConnectionCertificate(serverUuid.toString(QUuid::WithBraces), info, currentPem);
        return false;
    }
    if (!pinnedPem.isEmpty()) {
        qCInfo(dcJsonRpc()) << "This connections certificate is trusted.";
        // The flag stands for a match with a pin that existed before this call; a certificate
        // pinned just now does not set it. It stays set until stop(), so a second Hello sends no
        // further signal.
        if (!m_certificateVerified) {
            m_certificateVerified = true;
            emit certificateVerifiedChanged();
        }
    } else {
        // First contact: no pin, no token and no earlier decision by the user. The certificate is
        // accepted unasked and becomes the one that later links are measured against. If storing
        // fails, this session still goes on.
        qCInfo(dcJsonRpc()) << "No SSL certificate for this host stored. Accepting and pinning new certificate.";
        emit newSslCertificate();
        if (!m_certificateStore.store(serverUuid, currentPem))
            qCWarning(dcJsonRpc()) << "The certificate could not be pinned; it will be asked for again next time.";
    }
    m_verifiedServer = serverUuid;
    m_verifiedCertificate = m_connection->sslCertificate();
    return true;
}

// Reacts to a request the server refused as unauthorized. In either case the session no longer
// counts as authenticated; the argument decides whether the token is given up too.
void JsonRpcHandshake::rejectToken(bool requestCarriedToken)
{
    const bool wasRequired = authenticationRequired();
    m_authenticationRequired = true;
    // Only a rejection of the token itself empties the store; a request that
    // went without the token says nothing about it.
    if (requestCarriedToken) {
        m_token.clear();
        m_tokenStore.clearToken(m_serverUuid.toString());
    }
    // A refused token is announced even if the derived value did not change, for instance when
    // m_token was already empty.
    if (wasRequired != authenticationRequired() || requestCarriedToken)
        emit authenticationRequiredChanged();
    setAuthenticated(false);
}

// Follows permission changes made on the server during the session. The new scopes are nested in
// the notification as params, userInfo, scopes.
void JsonRpcHandshake::updateSessionUser(const QVariantMap &notification)
{
    if (notification.value(QStringLiteral("notification")).toString() != QLatin1String("Users.UserChanged"))
        return;
    const QVariantMap userInfo =
            notification.value(QStringLiteral("params")).toMap().value(QStringLiteral("userInfo")).toMap();
    // The empty check is needed: without it, a notification that lacks a username would equal an
    // empty m_username and change the permissions.
    if (m_username.isEmpty() || userInfo.value(QStringLiteral("username")).toString() != m_username)
        return;
    const UserInfo::PermissionScopes scopes =
            UserInfo::listToScopes(userInfo.value(QStringLiteral("scopes")).toStringList());
    qCInfo(dcJsonRpc()) << "Permissions changed for" << m_username << scopesText(scopes);
    m_permissions = scopes;
    emit permissionsChanged();
}

// Tells the server which namespaces to send notifications for. Callers set m_sessionReady first,
// otherwise this returns without sending anything.
void JsonRpcHandshake::setNotificationsEnabled()
{
    QStringList namespaces = m_pump.registeredNamespaces();
    // Notifications are switched on only for a session that passed the
    // handshake: the reply completes the connection.
    if (!m_connection || !m_connection->connected() || !m_sessionReady)
        return;
    // This class needs Users itself, since Users.UserChanged feeds updateSessionUser(), so it is
    // requested even if no handler registered for it.
    if (!namespaces.contains(QLatin1String("Users")))
        namespaces.append(QStringLiteral("Users"));

    QVariantMap params;
    if (ensureServerVersion(QStringLiteral("3.1")))
        params.insert(QStringLiteral("namespaces"), namespaces);
    else
        params.insert(QStringLiteral("enabled"), !namespaces.isEmpty());

    // The cache is bypassed because the reply completes the connection: a stored one would do so
    // without the server having switched anything on.
    m_pump.sendUncached(QStringLiteral("JSONRPC.SetNotificationStatus"), params, this,
                        QStringLiteral("setNotificationsEnabledResponse"), m_token);
}

// Last step of the handshake. An unauthorized reply leaves the session unconnected; any other
// error is only logged, since commands still work without notifications.
void JsonRpcHandshake::setNotificationsEnabledResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcJsonRpc()).noquote() << "Notification configuration response:" << loggableJson(params);
    const ReplyOutcome reply = ReplyOutcome::fromReply(m_pump.currentReply());
    if (reply.unauthorized())
        return;
    if (reply.failed())
        qCWarning(dcJsonRpc()) << "The server could not set up notifications; going on without them.";
    setConnected(true);
}

// Tells whether the server speaks at least the given protocol version. Before the first Hello
// reply the version is null and the answer is false, as it is for text that cannot be parsed.
bool JsonRpcHandshake::ensureServerVersion(const QString &jsonRpcVersion) const
{
    const QVersionNumber required = QVersionNumber::fromString(jsonRpcVersion);
    if (m_protocolVersion.isNull() || required.isNull())
        return false;
    // Compares number by number, not as text: 5.10 is newer than 5.9.
    return QVersionNumber::compare(m_protocolVersion, required) >= 0;
}

// Returns the version if it is known; otherwise it asks the server and returns an empty string at
// once. The value arrives in getVersionsReply(), so callers have to read again on
// serverQtVersionChanged().
QString JsonRpcHandshake::serverQtVersion()
{
    if (!m_serverQtVersion.isEmpty())
        return m_serverQtVersion;
    if (ensureServerVersion(QStringLiteral("4.0")))
        m_pump.sendCommand(QStringLiteral("JSONRPC.Version"), QVariantMap(), this, QStringLiteral("getVersionsReply"),
                           m_token);
    return QString();
}

// Does not ask the server itself; the value comes with the reply that serverQtVersion() requested.
QString JsonRpcHandshake::serverQtBuildVersion() const
{
    return m_serverQtBuildVersion;
}

void JsonRpcHandshake::getVersionsReply(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    m_serverQtVersion = data.value(QStringLiteral("qtVersion")).toString();
    m_serverQtBuildVersion = data.value(QStringLiteral("qtBuildVersion")).toString();
    // An empty version is not announced. A listener that reads serverQtVersion() on the signal
    // would otherwise trigger a new request each time, without end.
    if (!m_serverQtVersion.isEmpty())
        emit serverQtVersionChanged();
}

QVariantMap JsonRpcHandshake::certificateIssuerInfo() const
{
    return issuerInfo(m_connection->sslCertificate());
}

// Lists the issuer's attributes under their own names and adds the fingerprint. Each attribute
// holds a string list, because it can occur more than once in a certificate. A null certificate
// gives an empty map without a fingerprint.
QVariantMap JsonRpcHandshake::issuerInfo(const QSslCertificate &certificate)
{
    QVariantMap info;
    if (certificate.isNull())
        return info;
    const QList<QByteArray> attributes = certificate.issuerInfoAttributes();
    for (const QByteArray &attribute : attributes)
        info.insert(QString::fromLatin1(attribute), certificate.issuerInfo(attribute));
    const QByteArray digest = certificate.digest(QCryptographicHash::Sha256).toHex().toUpper();
    QByteArrayList pairs;
    // Splits the hex text into bytes for reading: "0AF3" becomes "0A:F3". A SHA-256 digest has 64
    // hex digits and so gives 32 pairs.
    for (int i = 0; i < digest.size(); i += 2)
        pairs.append(digest.mid(i, 2));
    info.insert(QStringLiteral("fingerprint"), pairs.join(':'));
    return info;
}

// Null until checkCertificate() has passed on this link, and on an unencrypted link throughout.
QSslCertificate JsonRpcHandshake::verifiedCertificate() const
{
    return m_verifiedCertificate;
}

// Stores the user's decision but does not resume the refused handshake; the pin takes effect at
// the next checkCertificate(). The PEM should be passed exactly as verifyConnectionCertificate()
// delivered it, because the comparison there is by bytes.
void JsonRpcHandshake::acceptCertificate(const QUuid &serverUuid, const QByteArray &pem)
{
    qDebug() << "Pinning new certificate for" << serverUuid << pem;
    if (!m_certificateStore.store(serverUuid, pem))
        qCWarning(dcJsonRpc()) << "The accepted certificate could not be stored";
}

// Creates the account but does not log in: processCreateUser() receives no token, so
// authenticate() has to follow. Servers below 6.0 are sent neither the display name nor the email
// address.
int JsonRpcHandshake::createUser(const QString &username, const QString &password, const QString &displayName,
                                 const QString &email)
{
    QVariantMap params;
    params.insert(QStringLiteral("username"), username);
    params.insert(QStringLiteral("password"), password);
    if (ensureServerVersion(QStringLiteral("6.0"))) {
        params.insert(QStringLiteral("displayName"), displayName);
        params.insert(QStringLiteral("email"), email);
    }
    return m_pump.sendWithoutToken(QStringLiteral("JSONRPC.CreateUser"), params, this,
                                   QStringLiteral("processCreateUser"));
}

int JsonRpcHandshake::authenticate(const QString &username, const QString &password, const QString &deviceName)
{
    QVariantMap params;
    params.insert(QStringLiteral("username"), username);
    params.insert(QStringLiteral("password"), password);
    params.insert(QStringLiteral("deviceName"), deviceName);
    return m_pump.sendWithoutToken(QStringLiteral("JSONRPC.Authenticate"), params, this,
                                   QStringLiteral("processAuthenticate"));
}

// The reply brings only a transaction number. Whether the button was pressed arrives later as a
// notification, which notificationReceived() matches against that number.
int JsonRpcHandshake::requestPushButtonAuth(const QString &deviceName)
{
    qCDebug(dcJsonRpc()) << "Requesting push button auth for device:" << deviceName;
    QVariantMap params;
    params.insert(QStringLiteral("deviceName"), deviceName);
    return m_pump.sendWithoutToken(QStringLiteral("JSONRPC.RequestPushButtonAuth"), params, this,
                                   QStringLiteral("processRequestPushButtonAuth"));
}

// Turns a successful login into a ready session. A failed one leaves the token, user and
// permissions untouched, so another attempt can follow on the same link.
void JsonRpcHandshake::processAuthenticate(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    if (!data.value(QStringLiteral("success")).toBool()) {
        qCWarning(dcJsonRpc()).noquote() << "Authentication failed" << loggableJson(data);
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

    // Stored under the uuid from the latest Hello reply, the key by which later handshakes look it
    // up.
    m_tokenStore.addToken(m_serverUuid.toString(), m_token);
    // The server's demand for a login stays set, but with m_token filled authenticationRequired()
    // now gives false, provided the server sent a token.
    emit authenticationRequiredChanged();
    setAuthenticated(true);
    m_sessionReady = true;
    setNotificationsEnabled();
}

void JsonRpcHandshake::processCreateUser(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    qCDebug(dcJsonRpc()).noquote() << "create user response:" << loggableJson(data);
    const QString error = data.value(QStringLiteral("error")).toString();
    // Only the explicit success text counts. A reply without an error field gives an empty string
    // and is reported as a failure too.
    if (error != QLatin1String("UserErrorNoError")) {
        qCDebug(dcJsonRpc()) << "Emitting create user failed";
        emit createUserFailed(error);
        return;
    }
    emit createUserSucceeded();
    // Cleared after createUserSucceeded(), so directly connected listeners of that signal still
    // see the setup as required.
    m_initialSetupRequired = false;
    emit initialSetupRequiredChanged();
}

void JsonRpcHandshake::processRequestPushButtonAuth(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    qCDebug(dcJsonRpc()).noquote() << "requestPushButtonAuth response" << loggableJson(data);
    if (!data.value(QStringLiteral("success")).toBool()) {
        emit pushButtonAuthFailed();
        return;
    }
    m_pendingPushButtonTransaction = data.value(QStringLiteral("transactionId")).toInt();
}

// Receives the JSONRPC namespace, for which the constructor registered this object, and acts only
// on the end of a push button login.
void JsonRpcHandshake::notificationReceived(const QVariantMap &data)
{
    if (data.value(QStringLiteral("notification")).toString() != QLatin1String("JSONRPC.PushButtonAuthFinished")) {
        qCWarning(dcJsonRpc()).noquote() << "JsonRpcClient: Unhandled notification received" << loggableJson(data);
        return;
    }
    qCInfo(dcJsonRpc()) << "Push button auth finished.";
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();
    const QVariant transactionId = params.value(QStringLiteral("transactionId"));
    // A negative number means that nothing is pending. With 7 pending, a notification for 8 is
    // ignored and 7 goes on waiting.
    if (m_pendingPushButtonTransaction < 0 || transactionId.toInt() != m_pendingPushButtonTransaction) {
        qCWarning(dcJsonRpc()) << "This push button transaction is not what we're waiting for...";
        return;
    }
    // Reset before the outcome is read, so that success and failure both end the transaction and a
    // repeated notification is ignored.
    m_pendingPushButtonTransaction = -1;
    if (!params.value(QStringLiteral("success")).toBool()) {
        emit pushButtonAuthFailed();
        return;
    }
    qCInfo(dcJsonRpc()) << "Push button auth succeeded";
    m_token = params.value(QStringLiteral("token")).toString().toUtf8();
    m_tokenStore.addToken(m_serverUuid.toString(), m_token);

    // A push button login also ends the initial setup, so no user has to be created first.
    setInitialSetupRequired(false);
    emit authenticationRequiredChanged();
    m_permissions = UserInfo::PermissionScopeAdmin;
    emit permissionsChanged();
    setAuthenticated(true);
    m_sessionReady = true;
    setNotificationsEnabled();
}

// Signals only a real change, so a further SetNotificationStatus reply in a running session does
// not announce the connection again.
void JsonRpcHandshake::setConnected(bool connected)
{
    if (m_connected == connected)
        return;
    m_connected = connected;
    emit connectedChanged(connected);
}

void JsonRpcHandshake::setAuthenticated(bool authenticated)
{
    if (m_authenticated == authenticated)
        return;
    m_authenticated = authenticated;
    emit authenticatedChanged();
}

void JsonRpcHandshake::setInitialSetupRequired(bool required)
{
    if (m_initialSetupRequired == required)
        return;
    m_initialSetupRequired = required;
    emit initialSetupRequiredChanged();
}

// Gives 0 before the first Hello reply, because a null version has no major number.
int JsonRpcHandshake::protocolMajorVersion() const
{
    return m_protocolVersion.majorVersion();
}

QByteArray JsonRpcHandshake::token() const
{
    return m_token;
}

bool JsonRpcHandshake::connected() const
{
    return m_connected;
}

bool JsonRpcHandshake::initialSetupRequired() const
{
    return m_initialSetupRequired;
}

// True while the server demands a login and no token is held. Code that changes either field has
// to send authenticationRequiredChanged() itself.
bool JsonRpcHandshake::authenticationRequired() const
{
    return m_authenticationRequired && m_token.isEmpty();
}

bool JsonRpcHandshake::pushButtonAuthAvailable() const
{
    return m_pushButtonAuthAvailable;
}

bool JsonRpcHandshake::authenticated() const
{
    return m_authenticated;
}

QString JsonRpcHandshake::serverVersion() const
{
    return m_serverVersion;
}

// The text as helloReply() adjusted it, so it can carry an added "0." in front.
QString JsonRpcHandshake::jsonRpcVersion() const
{
    return m_protocolVersionText;
}

QVariantMap JsonRpcHandshake::experiences() const
{
    return m_experiences;
}

UserInfo::PermissionScopes JsonRpcHandshake::permissions() const
{
    return m_permissions;
}

QString JsonRpcHandshake::username() const
{
    return m_username;
}

// Changes made through this reference do not touch m_token and send no signal; a running session
// keeps the token it has.
TokenStore &JsonRpcHandshake::tokenStore()
{
    return m_tokenStore;
}

const TokenStore &JsonRpcHandshake::tokenStore() const
{
    return m_tokenStore;
}

bool JsonRpcHandshake::certificateVerified() const
{
    return m_certificateVerified;
}

// A pin changed through this reference counts from the next checkCertificate() on; it does not
// withdraw a verification already made on this link.
CertificateStore &JsonRpcHandshake::certificateStore()
{
    return m_certificateStore;
}
