#ifndef TESTSERVER_H
#define TESTSERVER_H

#include "samplehome.h"
#include "testbounds.h"
#include "testcertificates.h"
#include "testserverreply.h"
#include "testserverrequest.h"

#include <QHash>
#include <QSet>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QSslServer;
class QTcpServer;
class QWebSocketServer;
class TestServerConnection;

// A scriptable stand-in for the zintu:core server, for tests and demos.
//
// Listening: listen() opens four listeners on ephemeral ports of one address
// (127.0.0.1 by default, ::1 on request): plain TCP ("zintu"), TLS ("zintus"),
// WebSocket ("ws") and secure WebSocket ("wss", text frames). url(scheme)
// gives e.g. zintu://127.0.0.1:40123. TLS and WSS present a self-signed
// certificate made for the test run; setIdentity() makes the next connections
// present another one.
//
// Requests: the incoming stream is cut by JSON structure (JsonMessageSplitter),
// so both the compact one-line form and the indented form of the login
// requests are understood. Every request is recorded (TestServerRequest) and
// announced with requestReceived(); query them with requests(), methods(),
// lastRequest() and wait with waitForRequest().
//
// Replies: each request is answered by the first of
//   1. a handler set for the call-th call of its method (setReply/setHandler
//      with a call number),
//   2. a handler set for its method,
//   3. defaultReply(): the Hello profile for "JSONRPC.Hello", the sample home
//      for "Integrations.GetVendors", "GetPlugins", "GetThingClasses",
//      "GetThings" and "GetIOConnections", an empty "success" otherwise.
// A handler may return TestServerReply::none() and answer later with reply().
// Messages go out as compact JSON followed by "\n".
//
// Pushing: sendNotification(), sendMessage(), sendMessages() (coalesced in
// one write), sendRaw(), sendSplit() (one message in several writes),
// sendInvalidJson(), sendGarbageLine(), closeConnections(), startFlood() (a
// message written as fast as the link takes it). Each takes a connection
// id, or AllConnections. Misbehaving replies: TestServerReply::raw() (any
// bytes, a reply that cannot be parsed), withId() (a forged or unknown id).
//
// Waiting helpers run a local event loop and need no Qt Test.
class TestServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<TestServerReply(const TestServerRequest &request)>;

    static constexpr int AllConnections = 0;

    explicit TestServer(QObject *parent = nullptr);
    ~TestServer() override;

    // --- Listening
    static QStringList schemes(); // "zintu", "zintus", "ws", "wss"
    bool listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    void close();
    QUrl url(const QString &scheme = QStringLiteral("zintu")) const;
    quint16 port(const QString &scheme) const;
    QHostAddress address() const { return m_address; }

    // The certificate that new TLS and WSS connections get.
    TestCertificates::Identity identity() const { return m_identity; }
    void setIdentity(const TestCertificates::Identity &identity);

    // --- Connections (ids count from 1 and are never reused)
    QList<int> connectionIds() const;
    int connectionCount() const { return int(m_connections.size()); }
    int lastConnectionId() const { return m_lastConnectionId; }
    QString connectionScheme(int connectionId) const;
    QByteArray receivedBytes(int connectionId) const;
    bool waitForConnections(int count = 1, int timeoutMs = TestBounds::linkAnswers());
    bool waitForNoConnections(int timeoutMs = TestBounds::linkAnswers());
    void closeConnections(int connectionId = AllConnections);

    // --- Recorded requests
    QList<TestServerRequest> requests() const { return m_requests; }
    QList<TestServerRequest> requests(const QString &method) const;
    QStringList methods() const;
    int requestCount(const QString &method) const;
    // The latest request (of a method); invalid when there is none.
    TestServerRequest lastRequest(const QString &method = QString()) const;
    // True once at least one (count) request(s) of the method were recorded.
    bool waitForRequest(const QString &method, int timeoutMs = TestBounds::linkAnswers());
    bool waitForRequests(const QString &method, int count, int timeoutMs = TestBounds::linkAnswers());
    // True once the server has written its answer to a request of the
    // method (answers held back or left out do not count). What the server
    // sends afterwards reaches the client after that answer.
    bool waitForAnswer(const QString &method, int timeoutMs = TestBounds::linkAnswers());
    void clearRequests();
    // Messages that were cut but were no JSON object, and dropped garbage lines.
    int invalidMessageCount() const { return m_invalidMessages; }
    int garbageLineCount() const { return m_garbageLines; }

    // Spins the event loop until condition() is true; false on time-out.
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = TestBounds::linkAnswers());

    // --- Replies
    void setHandler(const QString &method, const Handler &handler);
    void setHandler(const QString &method, int call, const Handler &handler);
    void setReply(const QString &method, const TestServerReply &reply);
    void setReply(const QString &method, int call, const TestServerReply &reply);
    void removeHandlers(const QString &method);
    // The handler that answers every request of the method (setHandler()
    // without a call), to be put back after a test replaced it; null for
    // none.
    Handler handler(const QString &method) const { return m_handlers.value(method); }
    void removeAllHandlers();
    // Whether the server offers a namespace ("Zigbee"): one it does not
    // offer answers every request of it with the error "No such
    // namespace", whatever handler is set, as a server without that part
    // does. Every namespace is offered at the start.
    void setNamespaceOffered(const QString &nameSpace, bool offered);
    // Leaves the method's requests unanswered, for the test to answer them
    // later with reply(); heldRequests() lists them in the order they came.
    void holdBack(const QString &method);
    QList<TestServerRequest> heldRequests() const { return m_heldRequests; }
    // What the server answers when no handler is set; handlers may call it.
    TestServerReply defaultReply(const TestServerRequest &request) const;
    // Answers a request now, on the connection it came from.
    void reply(const TestServerRequest &request, const TestServerReply &reply);

    // The "params" of the "JSONRPC.Hello" reply: "uuid", "name", "version",
    // "protocol version" ("8.4"), "experiences", "initialSetupRequired",
    // "authenticationRequired", "pushButtonAuthAvailable", "authenticated",
    // "permissionScopes", "username" and "cacheHashes" (empty).
    QVariantMap helloParams() const { return m_helloParams; }
    void setHelloParams(const QVariantMap &params) { m_helloParams = params; }
    void setHelloValue(const QString &key, const QVariant &value) { m_helloParams.insert(key, value); }
    // Lists the experience at that version in the Hello's "experiences",
    // beside the others (in its place when listed already); a null version
    // takes it out. Takes effect with the next handshake.
    void setExperience(const QString &name, const QString &version);
    QUuid serverUuid() const;

    // The home served by the "Integrations.Get..." defaults; editable.
    SampleHome &home() { return m_home; }
    const SampleHome &home() const { return m_home; }

    // --- Pushing
    static QByteArray frame(const QVariantMap &message); // compact JSON + "\n"
    // Every reply and message the server sends from now on passes through
    // filter first (raw bytes excepted): a server that says other things.
    using MessageFilter = std::function<QVariantMap(const QVariantMap &message)>;
    void setOutgoingFilter(const MessageFilter &filter) { m_outgoingFilter = filter; }
    // A notification message: {"notification": name, "params": params}.
    static QVariantMap notification(const QString &name, const QVariantMap &params = {});
    void sendNotification(const QString &notification, const QVariantMap &params = {},
                          int connectionId = AllConnections);
    void sendMessage(const QVariantMap &message, int connectionId = AllConnections);
    void sendMessages(const QList<QVariantMap> &messages, int connectionId = AllConnections);
    void sendRaw(const QByteArray &data, int connectionId = AllConnections);
    void sendSplit(const QByteArray &data, int pieces, int connectionId = AllConnections);
    void sendInvalidJson(int connectionId = AllConnections); // "{...}" that is no JSON
    void sendGarbageLine(int connectionId = AllConnections); // a plain text line
    // Writes the message again and again, as fast as each link takes it,
    // until stopFlood(); floodedBytes() counts what was written, to links
    // that have closed since as well.
    void startFlood(const QVariantMap &message, int connectionId = AllConnections);
    void stopFlood();
    qint64 floodedBytes() const;
    // Sets a state in the home and sends "Integrations.StateChanged".
    bool changeState(const QString &thingName, const QString &stateName, const QVariant &value,
                     int connectionId = AllConnections);

    // Time between the pieces of a split write (default 10 ms).
    void setPieceDelay(int milliseconds) { m_pieceDelayMs = milliseconds; }
    // Time between taking a request in (handled at once) and writing its
    // answer, as over a slow link; 0 (the default, or the value of
    // ZINTU_TEST_SERVER_ANSWER_DELAY_MS) answers at once. The answers keep
    // the order of the requests.
    void setAnswerDelay(int milliseconds) { m_answerDelayMs = milliseconds; }

signals:
    void requestReceived(const TestServerRequest &request);
    void answerWritten(const TestServerRequest &request);
    void clientConnected(int connectionId);
    void clientDisconnected(int connectionId);

private:
    void addConnection(TestServerConnection *connection);
    void handleMessage(TestServerConnection *connection, const QByteArray &text);
    void write(const QByteArray &data, int pieces, int connectionId);
    QList<TestServerConnection *> targets(int connectionId) const;
    void applyIdentity();
    QByteArray outgoing(const QVariantMap &message) const;

    QHostAddress m_address;
    QTcpServer *m_tcpServer = nullptr;
    QSslServer *m_sslServer = nullptr;
    QWebSocketServer *m_webSocketServer = nullptr;
    QWebSocketServer *m_secureWebSocketServer = nullptr;
    TestCertificates::Identity m_identity;

    QMap<int, QPointer<TestServerConnection>> m_connections;
    int m_lastConnectionId = 0;

    QList<TestServerRequest> m_requests;
    QHash<QString, int> m_callCounts;
    QHash<QString, int> m_answerCounts;
    int m_invalidMessages = 0;
    int m_garbageLines = 0;
    // What the flood wrote to links that are gone.
    qint64 m_floodedBytesOfClosed = 0;

    QHash<QString, Handler> m_handlers;
    QSet<QString> m_namespacesNotOffered;
    QHash<QString, QHash<int, Handler>> m_callHandlers;
    QList<TestServerRequest> m_heldRequests;
    QVariantMap m_helloParams;
    int m_answerDelayMs = 0;
    SampleHome m_home;
    int m_pieceDelayMs = 10;
    MessageFilter m_outgoingFilter;
};

#endif // TESTSERVER_H
