/*
 * Drives one tunnel attempt as a state machine fed by the signals of a ProxyConnection.
 * connectServer() builds a fresh connection and JSON client; the connected signal then starts two
 * chained calls, hello and registration, each continued in the slot of its reply. m_state decides
 * where incoming bytes go: to the JSON client until the registration is accepted, straight to
 * dataReady() afterwards. The connection and the client are created together and released together
 * in cleanUp(), so a check of one covers the other. A refused reply or a timeout closes the
 * connection, and the signals of that closing lead back to StateDisconnected.
 */
#include "tunnelproxyremoteconnection.h"

#include "connection/transport/remoteproxy/jsonreply.h"
#include "connection/transport/remoteproxy/jsonrpcclient.h"
#include "connection/transport/remoteproxy/remoteproxyloggingcategories.h"
#include "connection/transport/remoteproxy/tcpsocketconnection.h"
#include "connection/transport/remoteproxy/websocketconnection.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"

namespace remoteproxyclient {

TunnelProxyRemoteConnection::TunnelProxyRemoteConnection(const QUuid &clientUuid, const QString &clientName,
                                                         QObject *parent)
    : TunnelProxyRemoteConnection(clientUuid, clientName, ConnectionTypeTcpSocket, parent)
{
}

TunnelProxyRemoteConnection::TunnelProxyRemoteConnection(const QUuid &clientUuid, const QString &clientName,
                                                         ConnectionType connectionType, QObject *parent)
    : QObject(parent)
    , m_clientUuid(clientUuid)
    , m_clientName(clientName)
    , m_connectionType(connectionType)
{
    // One shot per attempt: connectServer() starts the timer and setState() stops it when the
    // tunnel stands or the attempt has ended.
    m_setupTimer.setSingleShot(true);
    m_setupTimer.setInterval(15000);
    connect(&m_setupTimer, &QTimer::timeout, this, &TunnelProxyRemoteConnection::onSetupTimeout);
}

TunnelProxyRemoteConnection::~TunnelProxyRemoteConnection()
{
    // The children go after this object's own parts; their closing signals
    // must not reach it.
    if (m_connection)
        m_connection->disconnect(this);
}

bool TunnelProxyRemoteConnection::remoteConnected() const
{
    return m_state == StateRemoteConnected;
}

TunnelProxyRemoteConnection::State TunnelProxyRemoteConnection::state() const
{
    return m_state;
}

// Keeps the last error after a disconnect, until the next connectServer(). UnknownSocketError is
// also the value when no error has been reported.
QAbstractSocket::SocketError TunnelProxyRemoteConnection::error() const
{
    return m_error;
}

QUrl TunnelProxyRemoteConnection::serverUrl() const
{
    return m_serverUrl;
}

QUuid TunnelProxyRemoteConnection::clientUuid() const
{
    return m_clientUuid;
}

QString TunnelProxyRemoteConnection::clientName() const
{
    return m_clientName;
}

// This and the three getters below are filled from the hello reply and emptied by cleanUp(), so
// they are empty before the greeting and after the connection is released.
QString TunnelProxyRemoteConnection::remoteProxyServer() const
{
    return m_remoteProxyServer;
}

QString TunnelProxyRemoteConnection::remoteProxyServerName() const
{
    return m_remoteProxyServerName;
}

QString TunnelProxyRemoteConnection::remoteProxyServerVersion() const
{
    return m_remoteProxyServerVersion;
}

QString TunnelProxyRemoteConnection::remoteProxyApiVersion() const
{
    return m_remoteProxyApiVersion;
}

// On a running timer, Qt starts the new interval from now: a change to 5000 ms made 10 s into an
// attempt leaves it 5 more seconds.
void TunnelProxyRemoteConnection::setSetupTimeout(int milliseconds)
{
    m_setupTimer.setInterval(milliseconds);
}

int TunnelProxyRemoteConnection::setupTimeout() const
{
    return m_setupTimer.interval();
}

void TunnelProxyRemoteConnection::ignoreSslErrors()
{
    if (m_connection)
        m_connection->ignoreSslErrors();
}

void TunnelProxyRemoteConnection::ignoreSslErrors(const QList<QSslError> &errors)
{
    if (m_connection)
        m_connection->ignoreSslErrors(errors);
}

// Returns true for every attempt it starts; success or failure is told later by the signals. A
// call during a running attempt drops that attempt first.
bool TunnelProxyRemoteConnection::connectServer(const QUrl &url, const QUuid &serverUuid)
{
    m_serverUrl = url;
    m_serverUuid = serverUuid;
    // setError() swallows a repeat of the stored error. Without this reset, a second attempt
    // refused in the same way as the first would report nothing.
    m_error = QAbstractSocket::UnknownSocketError;

    // Runs before the timer starts, because its change to StateDisconnected stops the timer. It
    // also makes sure that m_connection is free to be assigned below.
    cleanUp();

    switch (m_connectionType) {
    case ConnectionTypeWebSocket:
        qCDebug(dcTunnelProxyRemoteConnection()) << "Creating a web socket connection to" << url.toString();
        m_connection = new WebSocketConnection(this);
        break;
    case ConnectionTypeTcpSocket:
        qCDebug(dcTunnelProxyRemoteConnection()) << "Creating a TCP socket connection to" << url.toString();
        m_connection = new TcpSocketConnection(this);
        break;
    }

    // Wired before the connection is told to connect, since it can emit from inside
    // connectServer(), such as the host lookup state.
    connect(m_connection, &ProxyConnection::connectedChanged, this, &TunnelProxyRemoteConnection::onConnectionChanged);
    connect(m_connection, &ProxyConnection::dataReceived, this, &TunnelProxyRemoteConnection::onConnectionDataAvailable);
    connect(m_connection, &ProxyConnection::errorOccurred, this, &TunnelProxyRemoteConnection::onConnectionSocketError);
    connect(m_connection, &ProxyConnection::stateChanged, this, &TunnelProxyRemoteConnection::onConnectionStateChanged);
    connect(m_connection, &ProxyConnection::sslErrors, this, &TunnelProxyRemoteConnection::sslErrors);

    // Has to exist before the connection opens: onConnectionChanged() calls it for the greeting
    // and onConnectionDataAvailable() feeds it.
    m_jsonClient = new JsonRpcClient(m_connection, this);

    // A proxy that accepts and never answers, or never the right way, would
    // otherwise hold the attempt for ever.
    m_setupTimer.start();
    qCDebug(dcTunnelProxyRemoteConnection()) << "Connecting to" << url.toString();
    m_connection->connectServer(url);
    return true;
}

// Releases nothing itself. The closing signals drive the state and cleanUp(), possibly before the
// call below returns, so m_connection may be null afterwards.
void TunnelProxyRemoteConnection::disconnectServer()
{
    if (!m_connection)
        return;
    qCDebug(dcTunnelProxyRemoteConnection()) << "Disconnecting from" << m_connection->serverUrl().toString();
    m_connection->disconnectServer();
}

// Refuses data before the tunnel stands, because until then the proxy reads the stream as JSON-RPC
// and foreign bytes would mix with the hello and registration calls.
bool TunnelProxyRemoteConnection::sendData(const QByteArray &data)
{
    if (m_state != StateRemoteConnected || !m_connection) {
        qCWarning(dcTunnelProxyRemoteConnection()) << "Could not send data. Not connected.";
        return false;
    }
    m_connection->sendData(data);
    return true;
}

// Starts the greeting once the link is usable, which for TLS over TCP means after the handshake.
// The loss of the link, at whatever step, releases the attempt.
void TunnelProxyRemoteConnection::onConnectionChanged(bool connected)
{
    if (connected) {
        qCDebug(dcTunnelProxyRemoteConnection()) << "Connected to remote proxy server.";
        setState(StateConnected);
        setState(StateInitializing);
        JsonReply *reply = m_jsonClient->callHello();
        connect(reply, &JsonReply::finished, this, &TunnelProxyRemoteConnection::onHelloFinished);
    } else {
        qCDebug(dcTunnelProxyRemoteConnection()) << "Disconnected from remote proxy server.";
        // The state is announced before cleanUp(), so slots of stateChanged() can still read the
        // proxy's name and version. The same state set again inside cleanUp() is then ignored.
        setState(StateDisconnected);
        cleanUp();
    }
}

// The meaning of the bytes hangs on m_state alone. From StateRemoteConnected on they belong to the
// server behind the proxy and must not be parsed here.
void TunnelProxyRemoteConnection::onConnectionDataAvailable(const QByteArray &data)
{
    if (m_state == StateRemoteConnected) {
        emit dataReady(data);
        return;
    }
    m_jsonClient->processData(data);
}

void TunnelProxyRemoteConnection::onConnectionSocketError(QAbstractSocket::SocketError error)
{
    setError(error);
}

// Translates socket states into the tunnel's own. The steps above the socket, from
// StateInitializing to StateRemoteConnected, are set by the reply slots and onConnectionChanged()
// instead.
void TunnelProxyRemoteConnection::onConnectionStateChanged(QAbstractSocket::SocketState state)
{
    switch (state) {
    // Changes the state only. The connection object stays until cleanUp() runs, at the latest with
    // the next connectServer().
    case QAbstractSocket::UnconnectedState:
        setState(StateDisconnected);
        break;
    case QAbstractSocket::HostLookupState:
        setState(StateHostLookup);
        break;
    case QAbstractSocket::ConnectingState:
        setState(StateConnecting);
        break;
    case QAbstractSocket::ConnectedState:
        setState(StateConnected);
        break;
    case QAbstractSocket::ClosingState:
        setState(StateDiconnecting);
        break;
    // These belong to bound and listening sockets and have no counterpart in State; they are
    // listed so that the switch covers the whole enum.
    case QAbstractSocket::BoundState:
    case QAbstractSocket::ListeningState:
        break;
    }
}

// Takes the proxy's description from the reply and goes on to the registration. The reply is found
// through sender(), so this must run as a slot of its finished signal, not as a plain call.
void TunnelProxyRemoteConnection::onHelloFinished()
{
    auto *reply = qobject_cast<JsonReply *>(sender());
    reply->deleteLater();
    // A reply of a protocol client already released belongs to an attempt
    // that is over.
    if (!m_jsonClient || reply->parent() != m_jsonClient)
        return;

    const QVariantMap response = reply->response();
    qCDebug(dcTunnelProxyRemoteConnection()).noquote() << "Hello response ready" << reply->commandId()
                                                       << loggableJson(response);

    if (response.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        qCWarning(dcTunnelProxyRemoteConnection()) << "Could not get initial information from proxy server.";
        // The closing may run cleanUp() before this returns and set the members to null, so
        // nothing may be touched after it.
        m_connection->disconnectServer();
        return;
    }

    const QVariantMap params = response.value(QStringLiteral("params")).toMap();
    m_remoteProxyServer = params.value(QStringLiteral("server")).toString();
    m_remoteProxyServerName = params.value(QStringLiteral("name")).toString();
    m_remoteProxyServerVersion = params.value(QStringLiteral("version")).toString();
    m_remoteProxyApiVersion = params.value(QStringLiteral("apiVersion")).toString();

    setState(StateRegister);
    JsonReply *registration = m_jsonClient->callRegisterClient(m_clientUuid, m_clientName, m_serverUuid);
    connect(registration, &JsonReply::finished, this, &TunnelProxyRemoteConnection::onClientRegistrationFinished);
}

// Two checks have to pass: the call itself and the tunnel's verdict inside it. A reply with status
// "success" but another tunnelProxyError still ends the attempt.
void TunnelProxyRemoteConnection::onClientRegistrationFinished()
{
    auto *reply = qobject_cast<JsonReply *>(sender());
    reply->deleteLater();
    if (!m_jsonClient || reply->parent() != m_jsonClient)
        return;

    const QVariantMap response = reply->response();
    qCDebug(dcTunnelProxyRemoteConnection()).noquote() << "RegisterClient response ready" << reply->commandId()
                                                       << loggableJson(response);

    if (response.value(QStringLiteral("status")).toString() != QLatin1String("success")) {
        qCWarning(dcTunnelProxyRemoteConnection()) << "JSON RPC error. Failed to register as tunnel client on the remote proxy server.";
        m_connection->disconnectServer();
        return;
    }

    const QVariantMap params = response.value(QStringLiteral("params")).toMap();
    const QString tunnelProxyError = params.value(QStringLiteral("tunnelProxyError")).toString();
    // A missing field reads as an empty string, which differs from the expected text, so it counts
    // as a refusal.
    if (tunnelProxyError != QLatin1String("TunnelProxyErrorNoError")) {
        qCWarning(dcTunnelProxyRemoteConnection()) << "Failed to register as tunnel client on the remote proxy server:"
                                                   << tunnelProxyError;
        m_connection->disconnectServer();
        return;
    }

    qCDebug(dcTunnelProxyRemoteConnection()) << "Registered successfully as tunnel client on the remote proxy server.";
    // From here on new data goes to dataReady(). Slots of the signals sent in this call may
    // already disconnect, which is why state and client are tested again before the buffered rest
    // is taken.
    setState(StateRemoteConnected);

    // The server's stream may have begun in the same read as the
    // registration response; those bytes are the server's, not the proxy's.
    if (m_state == StateRemoteConnected && m_jsonClient) {
        const QByteArray rest = m_jsonClient->takeBufferedData();
        if (!rest.isEmpty())
            emit dataReady(rest);
    }
}

// Reached when neither StateRemoteConnected nor StateDisconnected stopped the timer in time. It
// sends no errorOccurred() of its own; the owner sees the attempt end by the state.
void TunnelProxyRemoteConnection::onSetupTimeout()
{
    // Dividing by 1000.0 keeps fractions: 2500 ms is logged as 2.5, where whole numbers would give
    // 2.
    qCWarning(dcTunnelProxyRemoteConnection()) << "The remote proxy did not open the tunnel within"
                                               << m_setupTimer.interval() / 1000.0 << "s. Giving up.";
    if (m_connection)
        m_connection->disconnectServer();
    // A socket that closes reports it; one that never opened may not.
    if (m_state != StateDisconnected)
        cleanUp();
}

// Can be called repeatedly: a second run finds null pointers and an unchanged state and emits
// nothing.
void TunnelProxyRemoteConnection::cleanUp()
{
    // The old socket may still report its closing after this; it must not
    // end the next attempt or feed the next protocol client.
    if (m_jsonClient) {
        // Deleted later, not at once, because cleanUp() can run inside a signal of the connection,
        // whose code is still on the stack.
        m_jsonClient->deleteLater();
        m_jsonClient = nullptr;
    }
    if (m_connection) {
        m_connection->disconnect(this);
        m_connection->deleteLater();
        m_connection = nullptr;
    }

    m_remoteProxyServer.clear();
    m_remoteProxyServerName.clear();
    m_remoteProxyServerVersion.clear();
    m_remoteProxyApiVersion.clear();

    setState(StateDisconnected);
}

// The one place that changes m_state, so the timer and both signals stay in step with it. A
// repeated state is ignored. Going from StateRegister to StateRemoteConnected emits both signals;
// going from StateConnecting to StateConnected emits stateChanged() alone.
void TunnelProxyRemoteConnection::setState(State state)
{
    if (m_state == state)
        return;

    const bool wasRemoteConnected = remoteConnected();
    // Stored before the signals go out, so slots that ask state() or call sendData() see the new
    // state.
    m_state = state;
    if (state == StateRemoteConnected || state == StateDisconnected)
        m_setupTimer.stop();
    qCDebug(dcTunnelProxyRemoteConnection()).noquote() << "State changed" << WireEnum::toKey(state);
    emit stateChanged(m_state);
    if (wasRemoteConnected != remoteConnected())
        emit remoteConnectedChanged(remoteConnected());
}

// Reports an error once per attempt while it stays the same. It leaves the state alone; the
// connection's other signals end the attempt.
void TunnelProxyRemoteConnection::setError(QAbstractSocket::SocketError error)
{
    if (m_error == error)
        return;
    m_error = error;
    qCWarning(dcTunnelProxyRemoteConnection()) << "Error occurred" << error;
    emit errorOccurred(m_error);
}

} // namespace remoteproxyclient
