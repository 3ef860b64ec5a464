/*
 * Plays a JSON message server for tests on four transports at once: TCP, TLS, WebSocket and secure
 * WebSocket. Each accepted socket is wrapped in a TestServerConnection, after which all four are
 * handled alike. An incoming message is recorded, announced with a signal and answered by a
 * handler for that call, a handler for the method or a default reply; the answer becomes bytes in
 * reply() and leaves through write(). The wait functions run a nested event loop over the recorded
 * state, so a waiting test does not block the server. Ports exist only after a successful
 * listen().
 */
#include "testserver.h"

#include "testserverconnection.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

// Debug messages stay silent until a logging rule enables them; warnings show from the start.
Q_LOGGING_CATEGORY(dcTestServer, "TestServer", QtInfoMsg)

namespace {

const QString schemeTcp = QStringLiteral("zintu");
const QString schemeTls = QStringLiteral("zintus");
const QString schemeWebSocket = QStringLiteral("ws");
const QString schemeSecureWebSocket = QStringLiteral("wss");

// Evaluated once for each server made, so the random uuid stays the same for every handshake with
// that server.
QVariantMap defaultHelloParams()
{
    return {
        {QStringLiteral("uuid"), QUuid::createUuid().toString()},
        {QStringLiteral("name"), QStringLiteral("Test home")},
        {QStringLiteral("version"), QStringLiteral("1.12.0")},
        {QStringLiteral("protocol version"), QStringLiteral("8.4")},
        {QStringLiteral("experiences"),
         QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("Energy")},
                                  {QStringLiteral("version"), QStringLiteral("1.2")}}}},
        {QStringLiteral("initialSetupRequired"), false},
        {QStringLiteral("authenticationRequired"), false},
        {QStringLiteral("pushButtonAuthAvailable"), false},
        {QStringLiteral("authenticated"), true},
        {QStringLiteral("permissionScopes"), QStringList{QStringLiteral("PermissionScopeAdmin")}},
        {QStringLiteral("username"), QStringLiteral("tester")},
        {QStringLiteral("cacheHashes"), QVariantList()},
    };
}

} // namespace

TestServer::TestServer(QObject *parent)
    : QObject(parent)
    , m_identity(TestCertificates::identity())
    , m_helloParams(defaultHelloParams())
    , m_answerDelayMs(qEnvironmentVariableIntValue("ZINTU_TEST_SERVER_ANSWER_DELAY_MS"))
{
    // Lets signals that carry a request be queued or recorded by a signal spy.
    qRegisterMetaType<TestServerRequest>();
}

TestServer::~TestServer()
{
    // The links must not call back into a half-destroyed server.
    for (const QPointer<TestServerConnection> &connection : std::as_const(m_connections)) {
        if (connection) {
            // A disconnected signal during the delete would also remove the entry from the
            // container this loop walks.
            disconnect(connection, nullptr, this, nullptr);
            delete connection;
        }
    }
    m_connections.clear();
    // The list of links is empty by now, so this only deletes the listening servers.
    close();
}

QStringList TestServer::schemes()
{
    return {schemeTcp, schemeTls, schemeWebSocket, schemeSecureWebSocket};
}

// No port is passed, so the system picks a free one for each of the four servers, and a second
// call usually gives other ports. Read them with port() or url() after each call.
bool TestServer::listen(const QHostAddress &address)
{
    close();
    m_address = address;

    m_tcpServer = new QTcpServer(this);
    connect(m_tcpServer, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // One signal may stand for several waiting sockets, hence the loop. The ids count on
        // across all four servers and across a new listen(), so a closed link's id is not given
        // out again.
        while (QTcpSocket *socket = m_tcpServer->nextPendingConnection())
            addConnection(new TestServerConnection(++m_lastConnectionId, schemeTcp, socket, this));
    });

    m_sslServer = new QSslServer(this);
    m_sslServer->setSslConfiguration(m_identity.serverConfiguration());
    // For TLS this signal comes once the handshake is done, so the socket taken here is already
    // encrypted.
    connect(m_sslServer, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_sslServer->nextPendingConnection())
            addConnection(new TestServerConnection(++m_lastConnectionId, schemeTls, socket, this));
    });
    // A failed handshake, for instance when the client rejects the certificate, adds no connection
    // and leaves only this log line.
    connect(m_sslServer, &QSslServer::errorOccurred, this, [](QSslSocket *, QAbstractSocket::SocketError error) {
        qCDebug(dcTestServer) << "TLS connection failed:" << error;
    });

    m_webSocketServer = new QWebSocketServer(QStringLiteral("zintu test server"), QWebSocketServer::NonSecureMode, this);
    m_secureWebSocketServer = new QWebSocketServer(QStringLiteral("zintu test server"), QWebSocketServer::SecureMode, this);
    m_secureWebSocketServer->setSslConfiguration(m_identity.serverConfiguration());
    for (QWebSocketServer *server : {m_webSocketServer, m_secureWebSocketServer}) {
        const QString scheme = server == m_webSocketServer ? schemeWebSocket : schemeSecureWebSocket;
        // The server and scheme are captured by value, since both loop variables are gone when a
        // client connects.
        connect(server, &QWebSocketServer::newConnection, this, [this, server, scheme] {
            while (QWebSocket *socket = server->nextPendingConnection())
                addConnection(new TestServerConnection(++m_lastConnectionId, scheme, socket, this));
        });
    }

    // Stops at the first server that cannot listen; the close() below then takes down those that
    // could, so either all four listen or none does.
    const bool listening = m_tcpServer->listen(address) && m_sslServer->listen(address)
            && m_webSocketServer->listen(address) && m_secureWebSocketServer->listen(address);
    if (!listening) {
        qCWarning(dcTestServer) << "Cannot listen on" << address;
        close();
    }
    return listening;
}

void TestServer::close()
{
    // A socket from nextPendingConnection() starts as a child of its server, so the links are
    // closed before the servers are deleted.
    closeConnections();
    for (QObject *server : std::initializer_list<QObject *>{m_tcpServer, m_sslServer, m_webSocketServer,
                                                              m_secureWebSocketServer})
        delete server;
    // Null pointers make a second close() harmless and let port() answer 0.
    m_tcpServer = nullptr;
    m_sslServer = nullptr;
    m_webSocketServer = nullptr;
    m_secureWebSocketServer = nullptr;
}

QUrl TestServer::url(const QString &scheme) const
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(m_address.toString());
    url.setPort(port(scheme));
    return url;
}

// Answers 0 for an unknown scheme and while the server is not listening.
quint16 TestServer::port(const QString &scheme) const
{
    if (scheme == schemeTcp && m_tcpServer)
        return m_tcpServer->serverPort();
    if (scheme == schemeTls && m_sslServer)
        return m_sslServer->serverPort();
    if (scheme == schemeWebSocket && m_webSocketServer)
        return m_webSocketServer->serverPort();
    if (scheme == schemeSecureWebSocket && m_secureWebSocketServer)
        return m_secureWebSocketServer->serverPort();
    return 0;
}

void TestServer::setIdentity(const TestCertificates::Identity &identity)
{
    // Kept as well as applied, so a later listen() uses it too. Links already open keep the
    // certificate they were made with.
    m_identity = identity;
    applyIdentity();
}

void TestServer::applyIdentity()
{
    // Both servers read their configuration for every new connection.
    if (m_sslServer)
        m_sslServer->setSslConfiguration(m_identity.serverConfiguration());
    if (m_secureWebSocketServer)
        m_secureWebSocketServer->setSslConfiguration(m_identity.serverConfiguration());
}

QList<int> TestServer::connectionIds() const
{
    return m_connections.keys();
}

QString TestServer::connectionScheme(int connectionId) const
{
    const QPointer<TestServerConnection> connection = m_connections.value(connectionId);
    return connection ? connection->scheme() : QString();
}

QByteArray TestServer::receivedBytes(int connectionId) const
{
    const QPointer<TestServerConnection> connection = m_connections.value(connectionId);
    return connection ? connection->receivedBytes() : QByteArray();
}

bool TestServer::waitForConnections(int count, int timeoutMs)
{
    // More links than asked for also end the wait.
    return waitFor([this, count] { return connectionCount() >= count; }, timeoutMs);
}

bool TestServer::waitForNoConnections(int timeoutMs)
{
    return waitFor([this] { return m_connections.isEmpty(); }, timeoutMs);
}

void TestServer::closeConnections(int connectionId)
{
    // The loop runs over a copy of the list, because a link that closes removes itself from
    // m_connections.
    for (TestServerConnection *connection : targets(connectionId))
        connection->close();
}

QList<TestServerRequest> TestServer::requests(const QString &method) const
{
    QList<TestServerRequest> result;
    for (const TestServerRequest &request : m_requests) {
        if (request.method == method)
            result.append(request);
    }
    return result;
}

QStringList TestServer::methods() const
{
    QStringList result;
    for (const TestServerRequest &request : m_requests)
        result.append(request.method);
    return result;
}

int TestServer::requestCount(const QString &method) const
{
    return int(requests(method).size());
}

TestServerRequest TestServer::lastRequest(const QString &method) const
{
    // Searches from the newest request back. An empty method matches the latest request of any
    // kind, and without a match the result is a default request.
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (method.isEmpty() || it->method == method)
            return *it;
    }
    return {};
}

bool TestServer::waitForRequest(const QString &method, int timeoutMs)
{
    return waitForRequests(method, 1, timeoutMs);
}

bool TestServer::waitForRequests(const QString &method, int count, int timeoutMs)
{
    // Capturing the method by reference is fine here, as waitFor() returns before the argument
    // goes out of scope.
    return waitFor([this, &method, count] { return requestCount(method) >= count; }, timeoutMs);
}

bool TestServer::waitForAnswer(const QString &method, int timeoutMs)
{
    // Counts since the last clearRequests(), so an answer written before this call ends the wait
    // at once.
    return waitFor([this, &method] { return m_answerCounts.value(method) > 0; }, timeoutMs);
}

void TestServer::clearRequests()
{
    m_requests.clear();
    // Call numbers start at 1 again, so handlers set for a certain call can apply a second time.
    // Handlers and held requests stay.
    m_callCounts.clear();
    m_answerCounts.clear();
    m_invalidMessages = 0;
    m_garbageLines = 0;
}

bool TestServer::waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so even a timeout of 0 checks it once, and a
    // condition met in the last round still counts.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Wake on the server's own events at once, and poll now and then for
        // conditions that depend on other objects.
        QEventLoop loop;
        QTimer poll;
        poll.setSingleShot(true);
        connect(&poll, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &TestServer::requestReceived, &loop, &QEventLoop::quit);
        connect(this, &TestServer::answerWritten, &loop, &QEventLoop::quit);
        connect(this, &TestServer::clientConnected, &loop, &QEventLoop::quit);
        connect(this, &TestServer::clientDisconnected, &loop, &QEventLoop::quit);
        // Each round lasts at most 20 ms and never runs past the deadline: with 50 ms left it
        // polls after 20, with 7 ms left after 7.
        poll.start(int(std::min<qint64>(deadline.remainingTime(), 20)));
        loop.exec();
    }
    return true;
}

void TestServer::setHandler(const QString &method, const Handler &handler)
{
    m_handlers.insert(method, handler);
}

// Calls of a method count from 1. A handler set for one call wins over the method's general
// handler for that call only.
void TestServer::setHandler(const QString &method, int call, const Handler &handler)
{
    m_callHandlers[method].insert(call, handler);
}

void TestServer::setReply(const QString &method, const TestServerReply &reply)
{
    setHandler(method, [reply](const TestServerRequest &) { return reply; });
}

void TestServer::setReply(const QString &method, int call, const TestServerReply &reply)
{
    setHandler(method, call, [reply](const TestServerRequest &) { return reply; });
}

void TestServer::removeHandlers(const QString &method)
{
    m_handlers.remove(method);
    m_callHandlers.remove(method);
}

void TestServer::removeAllHandlers()
{
    m_handlers.clear();
    m_callHandlers.clear();
}

void TestServer::holdBack(const QString &method)
{
    // The request is stored unanswered until the test passes it to reply(). Such a late reply does
    // not raise the count behind waitForAnswer(), which is kept in handleMessage(). A handler set
    // for a single call still goes first.
    setHandler(method, [this](const TestServerRequest &request) {
        m_heldRequests.append(request);
        return TestServerReply::none();
    });
}

// The refusal comes before handlers are used, but they stay registered and apply again once the
// namespace is offered.
void TestServer::setNamespaceOffered(const QString &nameSpace, bool offered)
{
    if (offered)
        m_namespacesNotOffered.remove(nameSpace);
    else
        m_namespacesNotOffered.insert(nameSpace);
}

// Tries the handshake, then the sample home, and otherwise reports plain success, so a method
// nobody prepared does not fail.
TestServerReply TestServer::defaultReply(const TestServerRequest &request) const
{
    if (request.method == QLatin1String("JSONRPC.Hello"))
        return TestServerReply::success(m_helloParams);
    const QVariant homeParams = m_home.replyParams(request.method);
    if (homeParams.isValid())
        return TestServerReply::success(homeParams.toMap());
    return TestServerReply::success();
}

// An answer takes one of three forms, tried in this order: raw bytes as they are, params given as
// text, or a message map. Only the last passes the outgoing filter and brings its following
// messages along.
void TestServer::reply(const TestServerRequest &request, const TestServerReply &reply)
{
    if (!reply.send)
        return;
    QByteArray data = reply.rawBytes;
    if (data.isEmpty() && !reply.paramsText.isEmpty()) {
        // The id and status as any reply has them, then the params as written.
        const QJsonObject head{{QStringLiteral("id"), QJsonValue::fromVariant(reply.id.isValid() ? reply.id : request.id)},
                               {QStringLiteral("status"), reply.status}};
        data = QJsonDocument(head).toJson(QJsonDocument::Compact);
        // Removes the closing brace so that the params can be appended: with id 7,
        // {"id":7,"status":"success"} becomes {"id":7,"status":"success","params":...} and a line
        // break.
        data.chop(1);
        data += ",\"params\":" + reply.paramsText + "}\n";
    } else if (data.isEmpty()) {
        data = outgoing(reply.message(request.id));
        // Everything goes into one buffer, so no other message can slip in between the reply and
        // its notifications.
        for (const QVariantMap &message : reply.followingMessages)
            data += outgoing(message);
    }
    // Goes only to the link that asked; when that link is gone, nothing is written.
    write(data, reply.pieces, request.connectionId);
}

// A null version removes the experience; any other, even an empty one, sets it. With "Energy"
// listed, a new version replaces it in place, while an unknown name goes to the end. Repeated
// entries of the name shrink to one. Clients see the change in their next handshake.
void TestServer::setExperience(const QString &name, const QString &version)
{
    QVariantList experiences;
    bool listed = false;
    const QVariantList before = m_helloParams.value(QStringLiteral("experiences")).toList();
    for (const QVariant &experience : before) {
        if (experience.toMap().value(QStringLiteral("name")).toString() != name) {
            experiences.append(experience);
            continue;
        }
        // Keeps its place in the list.
        if (!version.isNull() && !listed)
            experiences.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("version"), version}});
        listed = true;
    }
    if (!version.isNull() && !listed)
        experiences.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("version"), version}});
    m_helloParams.insert(QStringLiteral("experiences"), experiences);
}

QUuid TestServer::serverUuid() const
{
    return m_helloParams.value(QStringLiteral("uuid")).toUuid();
}

QByteArray TestServer::frame(const QVariantMap &message)
{
    // Compact JSON escapes line breaks inside strings, so the one added here is the only one and
    // marks the end of the message.
    return QJsonDocument::fromVariant(message).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray TestServer::outgoing(const QVariantMap &message) const
{
    // The filter sees the message as a map, just before it is turned into bytes. Raw data and
    // floods do not pass it.
    return frame(m_outgoingFilter ? m_outgoingFilter(message) : message);
}

QVariantMap TestServer::notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

void TestServer::sendNotification(const QString &notification, const QVariantMap &params, int connectionId)
{
    sendMessage(TestServer::notification(notification, params), connectionId);
}

void TestServer::sendMessage(const QVariantMap &message, int connectionId)
{
    write(outgoing(message), 1, connectionId);
}

void TestServer::sendMessages(const QList<QVariantMap> &messages, int connectionId)
{
    QByteArray data;
    for (const QVariantMap &message : messages)
        data += outgoing(message);
    // One write for all messages, so a client may find several of them in a single read.
    write(data, 1, connectionId);
}

void TestServer::sendRaw(const QByteArray &data, int connectionId)
{
    // Sent without a filter or an added line break, so the caller supplies the framing.
    write(data, 1, connectionId);
}

void TestServer::sendSplit(const QByteArray &data, int pieces, int connectionId)
{
    write(data, pieces, connectionId);
}

void TestServer::sendInvalidJson(int connectionId)
{
    // Looks like a JSON object from outside, with paired braces and a line end, but does not
    // parse.
    sendRaw("{\"id\": 1, this is not JSON}\n", connectionId);
}

void TestServer::sendGarbageLine(int connectionId)
{
    // Has no brace at all, unlike the line of sendInvalidJson(), so a client can meet both kinds
    // of bad input.
    sendRaw("This is no JSON at all.\n", connectionId);
}

void TestServer::startFlood(const QVariantMap &message, int connectionId)
{
    // Many copies per write, so that the flood is not held up by the
    // writing itself.
    const QByteArray one = frame(message);
    QByteArray chunk;
    // Adds whole messages until at least 65536 bytes are reached, so a chunk never ends inside a
    // message: a frame of 100 bytes is repeated 656 times, giving 65600 bytes.
    while (chunk.size() < 64 * 1024)
        chunk += one;
    for (TestServerConnection *connection : targets(connectionId))
        connection->startFlood(chunk);
}

void TestServer::stopFlood()
{
    for (TestServerConnection *connection : targets(AllConnections))
        connection->stopFlood();
}

qint64 TestServer::floodedBytes() const
{
    // Starts from the bytes of links already closed, so the total does not drop when a client
    // leaves during a flood.
    qint64 bytes = m_floodedBytesOfClosed;
    for (TestServerConnection *connection : targets(AllConnections))
        bytes += connection->floodedBytes();
    return bytes;
}

bool TestServer::changeState(const QString &thingName, const QString &stateName, const QVariant &value,
                             int connectionId)
{
    // The home is changed first, so a client that asks after the notification reads the new value.
    // An unknown thing or state sends nothing.
    if (!m_home.setStateValue(thingName, stateName, value))
        return false;
    sendNotification(QStringLiteral("Integrations.StateChanged"),
                     {{QStringLiteral("thingId"), m_home.thingId(thingName).toString()},
                      {QStringLiteral("stateTypeId"), m_home.thingStateTypeId(thingName, stateName).toString()},
                      {QStringLiteral("value"), value}},
                     connectionId);
    return true;
}

void TestServer::addConnection(TestServerConnection *connection)
{
    const int id = connection->id();
    // Listed before clientConnected is emitted, so a wait woken by that signal already counts the
    // new link.
    m_connections.insert(id, connection);
    connect(connection, &TestServerConnection::messageReceived, this,
            [this, connection](const QByteArray &text) { handleMessage(connection, text); });
    connect(connection, &TestServerConnection::garbageReceived, this, [this](int lines) {
        m_garbageLines += lines;
        qCWarning(dcTestServer) << "Dropped" << lines << "garbage line(s) from the client";
    });
    connect(connection, &TestServerConnection::overflowed, this, [connection] {
        qCWarning(dcTestServer) << "Request buffer overflow; closing connection" << connection->id();
        connection->close();
    });
    connect(connection, &TestServerConnection::disconnected, this, [this, connection, id] {
        // Removed before its bytes join the total, so floodedBytes() does not count them twice,
        // and before the signal, so waitForNoConnections() sees the change when woken.
        m_connections.remove(id);
        m_floodedBytesOfClosed += connection->floodedBytes();
        // The connection is still emitting its own signal here, so it may only be deleted once
        // control is back in the event loop.
        connection->deleteLater();
        qCDebug(dcTestServer) << "Client" << id << "disconnected";
        emit clientDisconnected(id);
    });
    qCDebug(dcTestServer) << "Client" << id << "connected over" << connection->scheme();
    emit clientConnected(id);
}

void TestServer::handleMessage(TestServerConnection *connection, const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // A message that does not parse or is no object is only counted: it gets no reply, does
        // not show up in requests(), and the link stays open.
        ++m_invalidMessages;
        qCWarning(dcTestServer) << "Invalid message from the client:" << text;
        return;
    }

    const QVariantMap map = document.toVariant().toMap();
    TestServerRequest request;
    request.connectionId = connection->id();
    // The position in m_requests, counted from 0 over all methods and links, while call below
    // counts from 1 for each method.
    request.sequence = int(m_requests.size());
    request.id = map.value(QStringLiteral("id"));
    request.method = map.value(QStringLiteral("method")).toString();
    request.call = ++m_callCounts[request.method];
    // Tells a request without params from one with empty params, which look the same in the map.
    request.hasParams = map.contains(QStringLiteral("params"));
    request.params = map.value(QStringLiteral("params")).toMap();
    request.hasToken = map.contains(QStringLiteral("token"));
    request.token = map.value(QStringLiteral("token")).toString();
    // Compact JSON has no raw line break, so one inside the text shows that the client sent it
    // indented.
    request.framing = text.contains('\n') ? TestServerRequest::Framing::Indented
                                          : TestServerRequest::Framing::Compact;
    request.text = text;
    m_requests.append(request);
    qCDebug(dcTestServer) << "Request" << request.method << "id" << request.id.toInt() << "on" << request.connectionId;

    // Tests may react to the signal (even close the link) before the reply.
    const QPointer<TestServerConnection> guard(connection);
    emit requestReceived(request);
    if (!guard)
        return;

    // Works on a copy of the handler, so a handler may replace or remove itself while it runs.
    Handler handler = m_callHandlers.value(request.method).value(request.call);
    if (!handler)
        handler = m_handlers.value(request.method);
    const bool offered = !m_namespacesNotOffered.contains(request.method.section(QLatin1Char('.'), 0, 0));
    const TestServerReply answer = !offered ? TestServerReply::error(QStringLiteral("No such namespace"))
                                   : handler ? handler(request)
                                             : defaultReply(request);
    const auto write = [this, request, answer] {
        reply(request, answer);
        // A request held back counts as received but not as answered, so waitForAnswer() keeps
        // waiting.
        if (!answer.send)
            return;
        ++m_answerCounts[request.method];
        emit answerWritten(request);
    };
    if (m_answerDelayMs <= 0) {
        write();
        return;
    }
    // A slow answer: the server has done what was asked, and the client
    // hears of it later. Timers of the same length fire in the order they
    // were started, so the answers keep the order of the requests.
    QTimer::singleShot(m_answerDelayMs, connection, write);
}

void TestServer::write(const QByteArray &data, int pieces, int connectionId)
{
    QList<QByteArray> parts;
    // Keeps the count between 1 and the number of bytes, so no piece is empty unless the data is:
    // 5 bytes in 100 pieces become 5 pieces of one byte.
    pieces = int(std::clamp<qsizetype>(pieces, 1, std::max<qsizetype>(1, data.size())));
    const qsizetype pieceSize = data.size() / pieces;
    for (int i = 0; i < pieces; ++i)
        parts.append(i == pieces - 1 ? data.mid(i * pieceSize) : data.mid(i * pieceSize, pieceSize));

    for (TestServerConnection *connection : targets(connectionId)) {
        if (parts.size() == 1)
            connection->write(data);
        else
            connection->writePieces(parts, m_pieceDelayMs);
    }
}

// Returns a list of its own, so callers can close links while going through it. An id that is not
// connected gives an empty list, which makes sending to it do nothing.
QList<TestServerConnection *> TestServer::targets(int connectionId) const
{
    QList<TestServerConnection *> result;
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        if (it.value() && (connectionId == AllConnections || it.key() == connectionId))
            result.append(it.value());
    }
    return result;
}
