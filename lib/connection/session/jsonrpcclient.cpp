/*
 * Joins a connection manager, a message pump and a handshake into one session with a server. Bytes
 * from the transport are queued into dataReceived() and on to the pump; a transport coming up
 * starts the handshake, and only the handshake's own connectedChanged tells receivers that the
 * session is usable. Requests go out through the pump with the token the handshake holds at that
 * moment. When a link has to be closed, m_sessionError is set first and the link closed after,
 * with a choice between retrying later and waiting for the user. Much of the rest passes calls
 * down and signals up, so the wiring in initialize() decides the order of events.
 */
#include "jsonrpcclient.h"

#include "connection/hosts/zintuhost.h"
#include "connection/session/sessionloggingcategories.h"
#include "connection/transport/bluetoothtransportfactoy.h"
#include "connection/transport/tcpsockettransportfactory.h"
#include "connection/transport/tunnelproxytransportfactory.h"
#include "connection/transport/websockettransportfactory.h"

#include <QMetaMethod>

// The initializers depend on each other: the pump is given the connection, and the handshake is
// given the pump and the connection. C++ runs them in the order in which the header declares the
// members, whatever order is written here, so the declarations must keep connection, pump,
// handshake.
JsonRpcClient::JsonRpcClient(QObject *parent)
    : QObject(parent)
    , m_connection(new ZintuConnection(this))
    , m_pump(m_connection, this)
    , m_handshake(m_pump, m_connection, this)
{
    initialize();
}

JsonRpcClient::JsonRpcClient(NetworkInformationSource *source, QObject *parent)
    : QObject(parent)
    , m_connection(new ZintuConnection(source, this))
    , m_pump(m_connection, this)
    , m_handshake(m_pump, m_connection, this)
{
    initialize();
}

void JsonRpcClient::initialize()
{
    // Done during construction, so the transports are known before a caller can reach
    // connectToHost().
    m_connection->registerTransport(new TcpSocketTransportFactory());
    m_connection->registerTransport(new WebsocketTransportFactory());
    m_connection->registerTransport(new BluetoothTransportFactoy());
    m_connection->registerTransport(new TunnelProxyTransportFactory());

    connect(m_connection, &ZintuConnection::availableBearerTypesChanged, this, &JsonRpcClient::availableBearerTypesChanged);
    connect(m_connection, &ZintuConnection::connectionStatusChanged, this, &JsonRpcClient::connectionStatusChanged);
    connect(m_connection, &ZintuConnection::lastFailureChanged, this, &JsonRpcClient::lastFailureChanged);
    connect(m_connection, &ZintuConnection::currentHostChanged, this, &JsonRpcClient::currentHostChanged);
    connect(m_connection, &ZintuConnection::currentConnectionChanged, this, &JsonRpcClient::currentConnectionChanged);
    // Not passed on as this class's connectedChanged: a transport that is up is not yet a session.
    // The public signal is emitted further down, from the handshake's connectedChanged.
    connect(m_connection, &ZintuConnection::connectedChanged, this, &JsonRpcClient::onInterfaceConnectedChanged);
    // Queued, so the bytes are handled from the event loop and not inside the transport's own
    // call. They can therefore arrive after the link has dropped, which is why dataReceived()
    // checks the connection again.
    connect(m_connection, &ZintuConnection::dataAvailable, this, &JsonRpcClient::dataReceived, Qt::QueuedConnection);
    // A quiet TCP or TLS link is asked with the cheapest request there is;
    // any answer, an error or a refusal included, proves it alive. Never
    // from the cache: the answer must come over the link.
    connect(m_connection, &ZintuConnection::livenessProbeWanted, this, [this]() {
        m_pump.sendUncached(QStringLiteral("JSONRPC.Version"), QVariantMap(), nullptr, QString(),
                            m_handshake.token());
    });

    connect(&m_pump, &JsonRpcMessagePump::commandFailed, this, &JsonRpcClient::commandFailed);
    connect(&m_pump, &JsonRpcMessagePump::replyUnreadable, this, &JsonRpcClient::replyUnreadable);
    connect(&m_pump, &JsonRpcMessagePump::replyOverBudget, this, &JsonRpcClient::replyOverBudget);
    // Queued after the caller's failure, which comes queued too: a manager
    // of the first fetch names the list it asked for before the session
    // closes.
    connect(
            &m_pump, &JsonRpcMessagePump::replyOverBudget, this,
            [this]() { retryLater(SessionErrorUnreadableAnswer); }, Qt::QueuedConnection);
    // This forward is itself a connection to the pump's signal, so the pump would find its own
    // signal connected at all times. The function set next asks about this class's signal instead,
    // which tells whether anybody outside listens. isSignalConnected() is protected in QObject, so
    // the question has to be asked from in here.
    connect(&m_pump, &JsonRpcMessagePump::responseReceived, this, &JsonRpcClient::responseReceived);
    m_pump.setResponsesWatched([this]() {
        return isSignalConnected(QMetaMethod::fromSignal(&JsonRpcClient::responseReceived));
    });
    connect(&m_pump, &JsonRpcMessagePump::requestTimedOut, this, &JsonRpcClient::requestTimedOut);
    // The link is closed, the server kept: the interface shows why.
    const auto tooLarge = [this]() {
        // The reason is set before the link is closed, so whoever reacts to the lost link can
        // already read why. Losing the link does not clear it.
        setSessionError(SessionErrorMessageTooLarge);
        m_connection->closeLink(ZintuConnection::AfterClose::RetryLater);
    };
    // The pump and the connection each watch a receive limit, and both lead to the same end. If
    // both report, the second setSessionError() changes nothing and emits nothing.
    connect(&m_pump, &JsonRpcMessagePump::receiveLimitExceeded, this, tooLarge);
    connect(m_connection, &ZintuConnection::receiveLimitExceeded, this, tooLarge);
    connect(&m_handshake, &JsonRpcHandshake::failed, this, &JsonRpcClient::onHandshakeFailed);
    // Handed over as functions and not as a list, so the store is asked at the time of each check
    // and a certificate pinned since then counts.
    m_connection->setPinnedCertificates(
            [this](const QUuid &serverUuid) { return m_handshake.certificateStore().load(serverUuid); },
            [this](const QByteArray &pem) { return m_handshake.certificateStore().pinnedForAnyServer(pem); });
    connect(m_connection, &ZintuConnection::certificateQuestion, this, &JsonRpcClient::onCertificateQuestion);

    // The server answered as the one expected (a login may still follow):
    // the attempt succeeded, and a later drop is retried at the first pace
    // again. Not after a session that came up but could not fetch its
    // things: the same server would fail the same way at once, and the pace
    // grows until a fetch succeeds.
    connect(&m_handshake, &JsonRpcHandshake::serverVerified, this, [this]() {
        // Reads the error that ended the previous session. It must still be there at this point:
        // the connectedChanged handler below resets it to SessionErrorNone, and after that the
        // argument would be false every time. For example, a session closed with
        // SessionErrorNoAnswer passes true here, while one whose link merely dropped passes false.
        m_connection->attemptSucceeded(m_sessionError == SessionErrorNoAnswer
                                       || m_sessionError == SessionErrorUnreadableAnswer
                                       || m_sessionError == SessionErrorFetchRefused);
    });
    connect(&m_handshake, &JsonRpcHandshake::connectedChanged, this, [this](bool connected) {
        // Whatever ended an earlier link is over.
        if (connected) {
            // Error and previous address are settled before connectedChanged goes out, so a
            // receiver that reads them in its slot gets the values of the new session.
            setSessionError(SessionErrorNone);
            noteSessionAddress();
        } else {
            // Only the address shown to the user is dropped. m_lastServer and m_lastAddress stay,
            // because the next session is compared with them.
            setPreviousAddress(QString());
        }
        emit connectedChanged(connected);
    });
    connect(&m_handshake, &JsonRpcHandshake::handshakeReceived, this, &JsonRpcClient::handshakeReceived);
    // linkSecurityChanged has two sources: this one for the certificate and setEncrypted() for the
    // encryption. A receiver should read both properties again.
    connect(&m_handshake, &JsonRpcHandshake::certificateVerifiedChanged, this, &JsonRpcClient::linkSecurityChanged);
    connect(&m_handshake, &JsonRpcHandshake::newSslCertificate, this, &JsonRpcClient::newSslCertificate);
    connect(&m_handshake, &JsonRpcHandshake::verifyConnectionCertificate, this, &JsonRpcClient::verifyConnectionCertificate);
    connect(&m_handshake, &JsonRpcHandshake::initialSetupRequiredChanged, this, &JsonRpcClient::initialSetupRequiredChanged);
    connect(&m_handshake, &JsonRpcHandshake::authenticationRequiredChanged, this, &JsonRpcClient::authenticationRequiredChanged);
    connect(&m_handshake, &JsonRpcHandshake::pushButtonAuthAvailableChanged, this, &JsonRpcClient::pushButtonAuthAvailableChanged);
    connect(&m_handshake, &JsonRpcHandshake::authenticatedChanged, this, &JsonRpcClient::authenticatedChanged);
    connect(&m_handshake, &JsonRpcHandshake::invalidMinimumVersion, this, &JsonRpcClient::invalidMinimumVersion);
    connect(&m_handshake, &JsonRpcHandshake::invalidMaximumVersion, this, &JsonRpcClient::invalidMaximumVersion);
    connect(&m_handshake, &JsonRpcHandshake::invalidServerUuid, this, &JsonRpcClient::invalidServerUuid);
    connect(&m_handshake, &JsonRpcHandshake::authenticationFailed, this, &JsonRpcClient::authenticationFailed);
    connect(&m_handshake, &JsonRpcHandshake::pushButtonAuthFailed, this, &JsonRpcClient::pushButtonAuthFailed);
    connect(&m_handshake, &JsonRpcHandshake::createUserSucceeded, this, &JsonRpcClient::createUserSucceeded);
    connect(&m_handshake, &JsonRpcHandshake::createUserFailed, this, &JsonRpcClient::createUserFailed);
    connect(&m_handshake, &JsonRpcHandshake::serverQtVersionChanged, this, &JsonRpcClient::serverQtVersionChanged);
    connect(&m_handshake, &JsonRpcHandshake::permissionsChanged, this, &JsonRpcClient::permissionsChanged);
}

JsonRpcClient::~JsonRpcClient() = default;

// The token is fetched for each call and not kept here, so a request carries the token the
// handshake has at the moment of sending.
int JsonRpcClient::sendCommand(const QString &method, const QVariantMap &params, QObject *caller,
                               const QString &callbackMethod)
{
    return m_pump.sendCommand(method, params, caller, callbackMethod, m_handshake.token());
}

int JsonRpcClient::sendCommand(const QString &method, const QVariantMap &params, QObject *caller,
                               const QString &callbackMethod, const QString &objectCallbackMethod,
                               const ReplyLists &lists)
{
    return m_pump.sendCommand(method, params, caller, callbackMethod, objectCallbackMethod, m_handshake.token(),
                              lists);
}

int JsonRpcClient::sendCommand(const QString &method, QObject *caller, const QString &callbackMethod)
{
    return sendCommand(method, QVariantMap(), caller, callbackMethod);
}

QVariantMap JsonRpcClient::currentReply() const
{
    return m_pump.currentReply();
}

bool JsonRpcClient::releaseObjectReply()
{
    return m_pump.releaseObjectReply();
}

void JsonRpcClient::registerNotificationHandler(QObject *handler, const QString &nameSpace, const QString &method)
{
    // The handshake is told only if the pump returns true. The pump goes first because
    // setNotificationsEnabled() takes no arguments and can only go by what is already registered.
    if (m_pump.registerNotificationHandler(handler, nameSpace, method))
        m_handshake.setNotificationsEnabled();
}

void JsonRpcClient::unregisterNotificationHandler(QObject *handler)
{
    // Same order as when registering: the handler has to be gone from the pump before the
    // handshake renews the setting. Here that happens whatever the handler was registered for.
    m_pump.unregisterNotificationHandler(handler);
    m_handshake.setNotificationsEnabled();
}

// Choosing a host clears the last error, while a null host leaves it standing. The name of the
// current host is followed by moving one connection: taken off the old host before the switch, put
// on whatever host the connection reports afterwards, which need not be the one passed in.
// Choosing the same host again thus ends with one connection, not two.
void JsonRpcClient::connectToHost(ZintuHost *host, Connection *connection)
{
    if (host)
        setSessionError(SessionErrorNone);
    if (ZintuHost *previous = m_connection->currentHost())
        disconnect(previous, &ZintuHost::nameChanged, this, &JsonRpcClient::serverNameChanged);
    m_connection->connectToHost(host, connection);
    if (ZintuHost *current = m_connection->currentHost())
        connect(current, &ZintuHost::nameChanged, this, &JsonRpcClient::serverNameChanged, Qt::UniqueConnection);
    // Emitted without comparing names, because the host behind serverName() may be another one or
    // none at all.
    emit serverNameChanged();
}

// Unlike a lost link, this also forgets the last server and its address. If the user later returns
// to the same server at another address, noteSessionAddress() finds no match and reports no move.
void JsonRpcClient::disconnectFromHost()
{
    setSessionError(SessionErrorNone);
    // The user left: the server is chosen anew, wherever it is then.
    m_lastServer = QUuid();
    m_lastAddress.clear();
    setPreviousAddress(QString());
    m_connection->disconnectFromHost();
}

// Compares the new session with the last one and then takes its place. Say server S answered at
// address A, the link was lost, and S comes back at B: the uuids match and the addresses differ,
// so previousAddress becomes A and B is remembered. If that link drops and S returns at B again,
// nothing has moved and previousAddress stays empty. Another server at B is no move either, nor is
// a session whose uuid or address is unknown.
void JsonRpcClient::noteSessionAddress()
{
    const QUuid server = serverUuid();
    const QString address = currentAddress();
    // The entry the link went through does not matter: an address given at
    // the start and the one discovery found are two entries of one server.
    const bool moved = !server.isNull() && server == m_lastServer && !m_lastAddress.isEmpty()
            && !address.isEmpty() && address != m_lastAddress;
    // Must come before the two assignments below, which overwrite the address it reports.
    setPreviousAddress(moved ? m_lastAddress : QString());
    m_lastServer = server;
    m_lastAddress = address;
}

void JsonRpcClient::setPreviousAddress(const QString &address)
{
    if (m_previousAddress == address)
        return;
    m_previousAddress = address;
    emit previousAddressChanged();
}

// Turns the handshake's reason into a session error and decides what follows the close. The first
// three failures are retried later; the two about certificates wait for the user. Waiting also has
// to be passed on when the link is already down, since a retry would otherwise go ahead without
// the user's answer.
void JsonRpcClient::onHandshakeFailed(JsonRpcHandshake::Failure failure)
{
    ZintuConnection::AfterClose after = ZintuConnection::AfterClose::RetryLater;
    switch (failure) {
    case JsonRpcHandshake::Failure::NotAServer:
        setSessionError(SessionErrorNotAServer);
        break;
    case JsonRpcHandshake::Failure::HelloFailed:
        setSessionError(SessionErrorHandshakeFailed);
        break;
    case JsonRpcHandshake::Failure::InvalidHello:
        setSessionError(SessionErrorInvalidServerUuid);
        break;
    case JsonRpcHandshake::Failure::CertificateChanged:
        setSessionError(SessionErrorCertificateChanged);
        // Retrying would only ask again; the user's answer decides.
        after = ZintuConnection::AfterClose::WaitForUser;
        break;
    case JsonRpcHandshake::Failure::CertificateNotPinned:
        setSessionError(SessionErrorCertificateNotPinned);
        after = ZintuConnection::AfterClose::WaitForUser;
        break;
    }
    // A failure seen as the link dropped needs no closing; the retry is
    // already on its way.
    if (m_connection->connected() || after == ZintuConnection::AfterClose::WaitForUser)
        m_connection->closeLink(after);
}

// Asks the user about a certificate that the connection did not accept by itself. Without a
// current host, or with one whose server is not known yet, the question carries the null uuid,
// which acceptCertificate() understands.
void JsonRpcClient::onCertificateQuestion(const QSslCertificate &certificate,
                                          const CertificateTrust::Decision &decision)
{
    ZintuHost *host = m_connection->currentHost();
    const QUuid serverUuid = host ? host->uuid() : QUuid();
    // Another certificate pinned: the question of any changed certificate.
    setSessionError(decision.verdict == CertificateTrust::Verdict::ChangedPin ? SessionErrorCertificateChanged
                                                                               : SessionErrorCertificateUntrusted);
    // Has to follow setSessionError(), which empties the findings whenever the error changes. That
    // call may have emitted while the list was still empty, or not at all if the same error was
    // already set, so the signal is emitted here once more, now that certificateProblem() has its
    // text.
    m_certificateFindings = decision.findings;
    emit sessionErrorChanged();
    // The certificate travels as PEM so that the receiver can hand the same bytes back to
    // acceptCertificate().
    emit verifyConnectionCertificate(serverUuid.toString(QUuid::WithBraces),
                                     JsonRpcHandshake::issuerInfo(certificate), certificate.toPem());
}

// The findings belong to the error they were found with, so a change of error drops them. Setting
// the same error again does nothing and keeps them.
void JsonRpcClient::setSessionError(SessionError error)
{
    if (m_sessionError == error)
        return;
    m_sessionError = error;
    m_certificateFindings.clear();
    emit sessionErrorChanged();
}

QString JsonRpcClient::certificateProblem() const
{
    return CertificateTrust::text(m_certificateFindings);
}

JsonRpcClient::SessionError JsonRpcClient::sessionError() const
{
    return m_sessionError;
}

// The sentence is put together on each call, so it follows the translation installed at that time
// and the findings of the moment.
QString JsonRpcClient::sessionErrorText() const
{
    switch (m_sessionError) {
    case SessionErrorNone:
        return QString();
    case SessionErrorNotAServer:
        return tr("Something answers at this address, but not as a home server. Check the address and the port.");
    case SessionErrorMessageTooLarge:
        return tr("The server sent more data at once than this program accepts. The connection was closed; "
                  "it is tried again later.");
    case SessionErrorHandshakeFailed:
        return tr("The server refused to start a session. It is tried again later.");
    case SessionErrorInvalidServerUuid:
        return tr("The server did not say which server it is, so it cannot be trusted. It is tried again later.");
    case SessionErrorCertificateChanged:
        return tr("The server's certificate has changed. Connect again only once you have checked and trusted "
                  "the new certificate.");
    case SessionErrorCertificateNotPinned:
        return tr("This encrypted connection shows a certificate never seen for this server before. Its sign-in "
                  "is sent only once you have checked and trusted the certificate.");
    case SessionErrorNoAnswer:
        return tr("The server did not answer in time. The connection was closed; it is tried again.");
    case SessionErrorCertificateUntrusted:
        return tr("This device cannot vouch for the server's certificate. %1 Nothing is connected unless you "
                  "check and trust the certificate.").arg(certificateProblem());
    case SessionErrorUnreadableAnswer:
        return tr("The server's answer could not be read, so its things cannot be shown. The connection was "
                  "closed; it is tried again.");
    case SessionErrorFetchRefused:
        return tr("The server refused to list its things, so they cannot be shown. The connection was closed; "
                  "it is tried again.");
    }
    // Reached only with a value that no case names. The switch has no default, so compilers can
    // warn when a new SessionError is left without a sentence.
    return QString();
}

// Kept by the connection and not by the handshake, because the time starts running with the
// socket's connect, before the handshake has begun.
void JsonRpcClient::setHelloTimeout(int milliseconds)
{
    m_connection->setHandshakeTimeout(milliseconds);
}

void JsonRpcClient::setRequestTimeouts(int normalMs, int longRunningMs)
{
    m_pump.setRequestTimeouts(normalMs, longRunningMs);
}

// The error is shown even if the link is already gone. That can happen, since the call after
// replyOverBudget comes queued; there is then nothing to close.
void JsonRpcClient::retryLater(SessionError error)
{
    setSessionError(error);
    if (m_connection->connected())
        m_connection->closeLink(ZintuConnection::AfterClose::RetryLater);
}

// Both must get the same number: either of them can end the session over it, and
// maximumMessageSize() reads back only the pump's.
void JsonRpcClient::setMaximumMessageSize(qint64 bytes)
{
    m_pump.setMaximumSize(bytes);
    m_connection->setMaximumMessageSize(bytes);
}

qint64 JsonRpcClient::maximumMessageSize() const
{
    return m_pump.maximumSize();
}

qint64 JsonRpcClient::peakReceivedBytes() const
{
    return m_pump.peakHeldBytes();
}

void JsonRpcClient::setSecretParams(const std::function<bool(const QUuid &)> &isSecretParam)
{
    m_pump.setSecretParams(isSecretParam);
}

// Data still queued when the link dropped is thrown away here. Passed on, it would land in a pump
// that has just been emptied and whose requests have already been failed.
void JsonRpcClient::dataReceived(const QByteArray &data)
{
    if (m_connection->connected())
        m_pump.receive(data);
}

// Follows the transport, not the session. Coming up, it prepares a clean pump and starts the
// handshake; going down, it undoes both and fails the open requests before the session is reported
// as disconnected.
void JsonRpcClient::onInterfaceConnectedChanged(bool connected)
{
    if (connected) {
        qCInfo(dcJsonRpc()) << "JsonRpcClient: Transport connected. Starting handshake.";
        setEncrypted(m_connection->isEncrypted());
        // A message cut off by the end of the last link may have left its first half behind. The
        // first bytes of the new link would be appended to it and neither message could be read,
        // so this has to happen before the handshake sends anything.
        m_pump.clearReceived();
        m_handshake.start();
        return;
    }

    qCInfo(dcJsonRpc()) << "JsonRpcClient: Transport disconnected.";
    setEncrypted(false);
    m_handshake.stop();
    m_pump.clearReceived();
    // The server will never answer what was sent on the link that is gone.
    // Callers hear of it before the session reports the disconnection.
    m_pump.failAllPendingRequests(QStringLiteral("Connection to the server lost"));
    // Comes last, as it leads to the connectedChanged handler set up in initialize(). That one
    // clears the previous address but leaves the session error, so the reason for the closing
    // stays visible.
    m_handshake.setConnected(false);
}

// Callbacks are given to sendCommand() as text, so the compiler does not notice when a slot like
// this or those below is renamed. Their names and parameter types have to stay as they are.
void JsonRpcClient::helloReply(int commandId, const QVariantMap &params)
{
    m_handshake.helloReply(commandId, params);
}

void JsonRpcClient::setNotificationsEnabledResponse(int commandId, const QVariantMap &params)
{
    m_handshake.setNotificationsEnabledResponse(commandId, params);
}

void JsonRpcClient::getVersionsReply(int commandId, const QVariantMap &data)
{
    m_handshake.getVersionsReply(commandId, data);
}

void JsonRpcClient::processAuthenticate(int commandId, const QVariantMap &data)
{
    m_handshake.processAuthenticate(commandId, data);
}

void JsonRpcClient::processCreateUser(int commandId, const QVariantMap &data)
{
    m_handshake.processCreateUser(commandId, data);
}

void JsonRpcClient::processRequestPushButtonAuth(int commandId, const QVariantMap &data)
{
    m_handshake.processRequestPushButtonAuth(commandId, data);
}

void JsonRpcClient::notificationReceived(const QVariantMap &data)
{
    m_handshake.notificationReceived(data);
}

bool JsonRpcClient::ensureServerVersion(const QString &jsonRpcVersion) const
{
    return m_handshake.ensureServerVersion(jsonRpcVersion);
}

// Trusts the certificate for the current attempt and, if the server is known, also hands it to the
// handshake for that server. A question asked without a known server names the null uuid, and its
// text form turns back into a null QUuid here, so only the first step is done. PEM data that
// cannot be read gives a null QSslCertificate.
void JsonRpcClient::acceptCertificate(const QUuid &serverUuid, const QByteArray &pem)
{
    // An address typed in names no server yet: the certificate is trusted
    // for this host now and pinned once the handshake tells the server.
    m_connection->trustCertificate(QSslCertificate(pem, QSsl::Pem));
    if (serverUuid.isNull())
        return;
    m_handshake.acceptCertificate(serverUuid, pem);
}

bool JsonRpcClient::tokenExists(const QString &serverUuid) const
{
    return m_handshake.tokenStore().tokenExists(serverUuid);
}

void JsonRpcClient::addToken(const QString &serverUuid, const QByteArray &token)
{
    m_handshake.tokenStore().addToken(serverUuid, token);
}

// The outcome does not come with the return value but later, as createUserSucceeded or
// createUserFailed.
int JsonRpcClient::createUser(const QString &username, const QString &password, const QString &displayName,
                              const QString &email)
{
    return m_handshake.createUser(username, password, displayName, email);
}

// As with createUser(), the result arrives by signal: authenticatedChanged, or
// authenticationFailed if the server refuses.
int JsonRpcClient::authenticate(const QString &username, const QString &password, const QString &deviceName)
{
    return m_handshake.authenticate(username, password, deviceName);
}

int JsonRpcClient::requestPushButtonAuth(const QString &deviceName)
{
    return m_handshake.requestPushButtonAuth(deviceName);
}

// The connection stays a child of this client. Callers may use it but must not delete it.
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

QString JsonRpcClient::failedProxy() const
{
    return m_connection->failedProxy();
}

QString JsonRpcClient::failedProxyReason() const
{
    return m_connection->failedProxyReason();
}

QString JsonRpcClient::refusedUpgrade() const
{
    return m_connection->refusedUpgrade();
}

ZintuConnection::ConnectionStatus JsonRpcClient::lastFailure() const
{
    return m_connection->lastFailure();
}

// True for a finished handshake, not for a mere transport. While the handshake is still running,
// m_connection->connected() is already true and this is not, so the code here that closes links
// asks the connection instead.
bool JsonRpcClient::connected() const
{
    return m_handshake.connected();
}

ZintuHost *JsonRpcClient::currentHost() const
{
    return m_connection->currentHost();
}

Connection *JsonRpcClient::currentConnection() const
{
    return m_connection->currentConnection();
}

// There is no connection object between links, so this is checked on each call and gives an empty
// string then. noteSessionAddress() takes an empty address as unknown and not as a move.
QString JsonRpcClient::currentAddress() const
{
    const Connection *connection = m_connection->currentConnection();
    return connection ? connection->address() : QString();
}

QString JsonRpcClient::previousAddress() const
{
    return m_previousAddress;
}

bool JsonRpcClient::initialSetupRequired() const
{
    return m_handshake.initialSetupRequired();
}

bool JsonRpcClient::authenticationRequired() const
{
    return m_handshake.authenticationRequired();
}

bool JsonRpcClient::pushButtonAuthAvailable() const
{
    return m_handshake.pushButtonAuthAvailable();
}

bool JsonRpcClient::authenticated() const
{
    return m_handshake.authenticated();
}

QString JsonRpcClient::serverVersion() const
{
    return m_handshake.serverVersion();
}

QString JsonRpcClient::jsonRpcVersion() const
{
    return m_handshake.jsonRpcVersion();
}

// Taken from the current host and not from the handshake, so it can name a server before a session
// is up. It is null without a host.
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

// Not const like its neighbours, because reading it may send a request. The value then arrives
// later and is announced by serverQtVersionChanged.
QString JsonRpcClient::serverQtVersion()
{
    return m_handshake.serverQtVersion();
}

QString JsonRpcClient::serverQtBuildVersion() const
{
    return m_handshake.serverQtBuildVersion();
}

QVariantMap JsonRpcClient::certificateIssuerInfo() const
{
    return m_handshake.certificateIssuerInfo();
}

QSslCertificate JsonRpcClient::verifiedServerCertificate() const
{
    return m_handshake.verifiedCertificate();
}

QVariantMap JsonRpcClient::experiences() const
{
    return m_handshake.experiences();
}

UserInfo::PermissionScopes JsonRpcClient::permissions() const
{
    return m_handshake.permissions();
}

QString JsonRpcClient::username() const
{
    return m_handshake.username();
}

qint64 JsonRpcClient::parsedMessageCount() const
{
    return m_pump.parsedMessageCount();
}

// A reference to the store that the handshake itself uses, not a copy: changes made through it
// affect the session. The same holds for certificateStore().
TokenStore &JsonRpcClient::tokenStore()
{
    return m_handshake.tokenStore();
}

CertificateStore &JsonRpcClient::certificateStore()
{
    return m_handshake.certificateStore();
}

// The value noted when the transport came up, and false again once it is down. It is kept here so
// that setEncrypted() can tell a change from a repeat.
bool JsonRpcClient::encrypted() const
{
    return m_encrypted;
}

bool JsonRpcClient::certificateVerified() const
{
    return m_handshake.certificateVerified();
}

// Called on each rise and fall of the transport. An unencrypted link therefore causes no signal
// from here, as the value was false before, during and after it.
void JsonRpcClient::setEncrypted(bool encrypted)
{
    if (m_encrypted == encrypted)
        return;
    m_encrypted = encrypted;
    emit linkSecurityChanged();
}
