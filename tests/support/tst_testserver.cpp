/*
 * Drives a TestServer over real loopback sockets and checks both ends: what the server recorded of
 * the requests, and which bytes and messages came back. A test installs its replies on a fresh
 * server, connects one or more clients, sends and then compares. What a client has received
 * changes only while events are processed, so results from the other side are read after a wait.
 * Requests are built as maps and written in one of two layouts, since the server reports the
 * layout it saw.
 */
#include "testserver.h"

#include "core/jsonmessagesplitter.h"

#include <QJsonDocument>
#include <QSslSocket>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>

#include <memory>

using Framing = TestServerRequest::Framing;

namespace {

// The compact form of toJson() has no line end, so the newline is added here.
QByteArray compact(const QVariantMap &map)
{
    return QJsonDocument::fromVariant(map).toJson(QJsonDocument::Compact) + '\n';
}

// The indented form spreads the object over several lines and already ends with a newline, so none
// is added.
QByteArray indented(const QVariantMap &map)
{
    return QJsonDocument::fromVariant(map).toJson(QJsonDocument::Indented);
}

// The token key is put in every time, the params key only when there are parameters. A test that
// needs a request without a token builds its map by hand, as recordsIdParamsTokenAndConnection()
// does.
QVariantMap request(int id, const QString &method, const QVariantMap &params = {})
{
    QVariantMap map{{"id", id}, {"method", method}, {"token", ""}};
    if (!params.isEmpty())
        map.insert("params", params);
    return map;
}

// A plain Qt client over any of the four schemes, collecting what it receives
// as parsed messages.
class Client : public QObject
{
public:
    // Only starts the connection; waitForConnected() has to succeed before anything is sent. The
    // scheme decides which one of the two socket members is set, and the other stays null for the
    // client's whole life. Every scheme other than "ws", "wss" and "zintus" is treated as plain
    // TCP.
    explicit Client(const QUrl &url)
    {
        const QString scheme = url.scheme();
        if (scheme == "ws" || scheme == "wss") {
            m_webSocket = std::make_unique<QWebSocket>();
            connect(m_webSocket.get(), &QWebSocket::textMessageReceived, this,
                    [this](const QString &text) { receive(text.toUtf8()); });
            // Accepts whatever certificate the server shows, since the tests compare it themselves
            // through peerCertificate(). The call has to happen while the signal is being handled,
            // or the handshake is given up.
            connect(m_webSocket.get(), &QWebSocket::sslErrors, m_webSocket.get(),
                    [this](const QList<QSslError> &) { m_webSocket->ignoreSslErrors(); });
            connect(m_webSocket.get(), &QWebSocket::connected, this, [this] { m_connected = true; });
            connect(m_webSocket.get(), &QWebSocket::disconnected, this, [this] { m_connected = false; });
            m_webSocket->open(url);
        } else {
            if (scheme == "zintus") {
                auto socket = std::make_unique<QSslSocket>();
                // Captures the raw pointer because m_socket is not set yet and is a QTcpSocket,
                // which has no ignoreSslErrors().
                connect(socket.get(), &QSslSocket::sslErrors, socket.get(),
                        [s = socket.get()](const QList<QSslError> &) { s->ignoreSslErrors(); });
                // Waits for the end of the TLS handshake instead of the TCP connection, so that a
                // connected client can already tell the peer's certificate.
                connect(socket.get(), &QSslSocket::encrypted, this, [this] { m_connected = true; });
                socket->connectToHostEncrypted(url.host(), quint16(url.port()));
                m_socket = std::move(socket);
            } else {
                m_socket = std::make_unique<QTcpSocket>();
                connect(m_socket.get(), &QTcpSocket::connected, this, [this] { m_connected = true; });
                m_socket->connectToHost(url.host(), quint16(url.port()));
            }
            // Asks the system to send short writes at once instead of gathering them, which suits
            // tests that send a request in pieces.
            m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            connect(m_socket.get(), &QTcpSocket::readyRead, this, [this] { receive(m_socket->readAll()); });
            connect(m_socket.get(), &QTcpSocket::disconnected, this, [this] { m_connected = false; });
        }
    }

    // The wait runs the event loop, without which the signals that set m_connected would not be
    // delivered. It returns false after ten seconds.
    bool waitForConnected() { return QTest::qWaitFor([this] { return m_connected; }, 10000); }
    // Also true at once for a client that has never been connected, so it says something only
    // after waitForConnected() has succeeded.
    bool waitForDisconnected() { return QTest::qWaitFor([this] { return !m_connected; }, 5000); }
    // Takes the total since the client was made, not the number still to come. More messages may
    // have arrived, and text that does not parse is not counted.
    bool waitForMessages(int count) { return QTest::qWaitFor([&] { return messages.size() >= count; }, 5000); }

    // On a WebSocket each call becomes one text message, so the data must not end within a UTF-8
    // character there. On the other sockets the bytes go out as they are, and the flush hands them
    // over without waiting for the event loop.
    void send(const QByteArray &data)
    {
        if (m_webSocket) {
            m_webSocket->sendTextMessage(QString::fromUtf8(data));
        } else {
            m_socket->write(data);
            m_socket->flush();
        }
    }

    // A null certificate for plain TCP: the cast tells the TLS socket from the plain one, as both
    // are held as QTcpSocket.
    QSslCertificate peerCertificate() const
    {
        if (m_webSocket)
            return m_webSocket->sslConfiguration().peerCertificate();
        auto *sslSocket = qobject_cast<QSslSocket *>(m_socket.get());
        return sslSocket ? sslSocket->peerCertificate() : QSslCertificate();
    }

    // Grows in order of arrival and is not emptied between steps, so the tests address messages by
    // index.
    QList<QVariantMap> messages;
    // Everything received, including what is no message. For a WebSocket the texts are joined
    // without a mark between them.
    QByteArray bytes;
    // Counts the pieces the splitter cut out as messages but that failed to parse as JSON.
    int invalid = 0;

private:
    // One call may bring part of a message or several at once. The splitter hands back only what
    // is complete, so a reply that arrives in four pieces adds nothing to the messages until its
    // last piece is there.
    void receive(const QByteArray &data)
    {
        bytes += data;
        for (const QByteArray &text : m_splitter.append(data)) {
            QJsonParseError error;
            const QJsonDocument document = QJsonDocument::fromJson(text, &error);
            if (error.error == QJsonParseError::NoError)
                messages.append(document.toVariant().toMap());
            else
                ++invalid;
        }
    }

    std::unique_ptr<QTcpSocket> m_socket;
    std::unique_ptr<QWebSocket> m_webSocket;
    // Holds the unfinished rest between two reads, so one splitter has to serve the connection
    // from its start.
    JsonMessageSplitter m_splitter;
    bool m_connected = false;
};

} // namespace

// Qt Test runs the private slots as tests, apart from the four named initTestCase, init, cleanup
// and those ending in _data. The tests share nothing but the way m_server is set up, so their
// order does not matter.
class TestTestServer : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. When it fails, Qt Test runs none of them, so a missing
    // certificate shows here and not as a failed handshake later.
    void initTestCase()
    {
        QVERIFY(TestCertificates::identity().isValid());
    }

    // Runs before every test and every data row, so recorded requests, installed replies and
    // connection ids do not carry over from one to the next.
    void init()
    {
        m_server = std::make_unique<TestServer>();
        QVERIFY(m_server->listen());
    }

    // Runs after the test function has returned, also when it failed. Its local clients are gone
    // by then, so they end before the server does.
    void cleanup()
    {
        m_server.reset();
    }

    // Each row gives the pieces to write one by one, then the methods and the layouts the server
    // should have recognised, both in the order of the requests.
    void requestsAreCutByJsonStructure_data()
    {
        QTest::addColumn<QList<QByteArray>>("writes");
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<QList<Framing>>("framings");

        const QByteArray hello = compact(request(1, "JSONRPC.Hello", {{"locale", "de_DE"}}));
        // The password holds a closing brace and a quote, which is escaped in the JSON. A splitter
        // that counted braces without regard to strings and escapes would end the message inside
        // it.
        const QByteArray login = indented({{"id", 2}, {"method", "JSONRPC.Authenticate"},
                                           {"params", QVariantMap{{"username", "anna"}, {"password", "a}\"b"}}}});
        const QByteArray things = compact(request(3, "Integrations.GetThings"));

        QTest::newRow("compact") << QList<QByteArray>{hello} << QStringList{"JSONRPC.Hello"}
                                 << QList<Framing>{Framing::Compact};
        QTest::newRow("indented") << QList<QByteArray>{login} << QStringList{"JSONRPC.Authenticate"}
                                  << QList<Framing>{Framing::Indented};
        QTest::newRow("coalesced in one write")
                << QList<QByteArray>{hello + login + things}
                << QStringList{"JSONRPC.Hello", "JSONRPC.Authenticate", "Integrations.GetThings"}
                << QList<Framing>{Framing::Compact, Framing::Indented, Framing::Compact};
        // The cuts fall inside words and across messages: ten bytes of the first request end in
        // {"id":1,"m, the second write finishes it and runs up to "metho in the next one, and the
        // third carries only the three bytes d": of it.
        QTest::newRow("split across writes")
                << QList<QByteArray>{hello.left(10), hello.mid(10) + login.left(25), login.mid(25, 3), login.mid(28) + things}
                << QStringList{"JSONRPC.Hello", "JSONRPC.Authenticate", "Integrations.GetThings"}
                << QList<Framing>{Framing::Compact, Framing::Indented, Framing::Compact};
        QTest::newRow("garbage line in between")
                << QList<QByteArray>{hello + "GET / HTTP/1.1\n" + things}
                << QStringList{"JSONRPC.Hello", "Integrations.GetThings"}
                << QList<Framing>{Framing::Compact, Framing::Compact};
    }

    void requestsAreCutByJsonStructure()
    {
        QFETCH(QList<QByteArray>, writes);
        QFETCH(QStringList, methods);
        QFETCH(QList<Framing>, framings);

        // Has to be announced before the message comes. Qt Test fails the row if the warning does
        // not appear, so this is a check as well.
        if (QTest::currentDataTag() == QLatin1String("garbage line in between"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped 1 garbage line"));
        Client client(m_server->url("zintu"));
        QVERIFY(client.waitForConnected());
        // The client may know of the connection before the server has taken it in, and
        // lastConnectionId() below needs it to be there.
        QVERIFY(m_server->waitForConnections(1));
        qsizetype sent = 0;
        for (const QByteArray &data : writes) {
            client.send(data);
            sent += data.size();
            // The server reads each write on its own before the next is sent.
            QVERIFY(m_server->waitFor([&] { return m_server->receivedBytes(m_server->lastConnectionId()).size() == sent; }));
        }

        // Asks for as many calls as the last method has in the list, so that an earlier call of
        // the same method could not end the wait too soon.
        QVERIFY(m_server->waitForRequests(methods.last(), methods.count(methods.last())));
        QTRY_COMPARE(m_server->methods(), methods);
        for (int i = 0; i < framings.size(); ++i)
            QCOMPARE(m_server->requests().at(i).framing, framings.at(i));
        // Every request got exactly one reply.
        QVERIFY(client.waitForMessages(int(methods.size())));
        QCOMPARE(client.invalid, 0);
    }

    void recordsIdParamsTokenAndConnection()
    {
        // The spies are set up before the client exists, so that the first connection and request
        // cannot slip by.
        QSignalSpy connected(m_server.get(), &TestServer::clientConnected);
        QSignalSpy received(m_server.get(), &TestServer::requestReceived);
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        QTRY_COMPARE(connected.size(), 1);
        client.send(compact({{"id", 7}, {"method", "Integrations.ExecuteAction"},
                             {"params", QVariantMap{{"thingId", "{abc}"}}}, {"token", "secret"}}));
        client.send(compact({{"id", 8}, {"method", "JSONRPC.Version"}}));
        // Both requests use one connection and are read in order, so once the second has been
        // recorded the first has been too.
        QVERIFY(m_server->waitForRequest("JSONRPC.Version"));

        const TestServerRequest action = m_server->lastRequest("Integrations.ExecuteAction");
        QVERIFY(action.isValid());
        QCOMPARE(received.size(), 2);
        QCOMPARE(received.first().first().value<TestServerRequest>().method, action.method);
        QCOMPARE(connected.first().first().toInt(), action.connectionId);
        QCOMPARE(action.commandId(), 7);
        QVERIFY(action.hasParams);
        QCOMPARE(action.params.value("thingId").toString(), "{abc}");
        QVERIFY(action.hasToken);
        QCOMPARE(action.token, "secret");
        QCOMPARE(action.connectionId, m_server->lastConnectionId());
        QCOMPARE(m_server->connectionScheme(action.connectionId), "zintu");
        QCOMPARE(action.call, 1);

        // Without a method, lastRequest() gives the latest request of all. Sequence and call count
        // differently: this second request has sequence 1, while the first request of its method
        // above has call 1.
        const TestServerRequest version = m_server->lastRequest();
        QCOMPARE(version.method, "JSONRPC.Version");
        QVERIFY(!version.hasParams);
        QVERIFY(!version.hasToken);
        QCOMPARE(version.sequence, 1);
        // A method that was not requested gives an invalid request instead of a failure, which is
        // why the tests check isValid() first.
        QVERIFY(!m_server->lastRequest("Rules.GetRules").isValid());
        QVERIFY(m_server->receivedBytes(action.connectionId).startsWith("{\"id\":7"));
    }

    // The rows named default and sample home rely on what the server answers by itself; the
    // handler rows need the replies that the test function installs. A row without a paramKey
    // leaves the content of the params unchecked.
    void answersFromHandlersAndDefaults_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("paramKey");

        QTest::newRow("default hello profile") << "JSONRPC.Hello" << "success" << "" << "protocol version";
        QTest::newRow("default empty success") << "Rules.GetRules" << "success" << "" << "";
        QTest::newRow("handler error") << "Tags.GetTags" << "error" << "No such namespace" << "";
        QTest::newRow("handler unauthorized") << "Scripts.GetScripts" << "unauthorized" << "" << "";
        QTest::newRow("handler params") << "System.GetCapabilities" << "success" << "" << "powerManagement";
        QTest::newRow("sample home") << "Integrations.GetThingClasses" << "success" << "" << "thingClasses";
    }

    void answersFromHandlersAndDefaults()
    {
        QFETCH(QString, method);
        QFETCH(QString, status);
        QFETCH(QString, error);
        QFETCH(QString, paramKey);

        m_server->setReply("Tags.GetTags", TestServerReply::error("No such namespace"));
        m_server->setReply("Scripts.GetScripts", TestServerReply::unauthorized());
        m_server->setHandler("System.GetCapabilities", [](const TestServerRequest &request) {
            return TestServerReply::success({{"powerManagement", request.commandId() == 5}});
        });

        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        client.send(compact(request(5, method)));
        QVERIFY(client.waitForMessages(1));

        const QVariantMap reply = client.messages.first();
        QCOMPARE(reply.value("id").toInt(), 5);
        QCOMPARE(reply.value("status").toString(), status);
        QCOMPARE(reply.value("error").toString(), error);
        // Holds for every row: errors and unauthorized replies carry the params key too.
        QVERIFY(reply.contains("params"));
        if (!paramKey.isEmpty())
            QVERIFY(reply.value("params").toMap().contains(paramKey));
        QVERIFY(client.bytes.endsWith("}\n"));
        // The only newline is the one at the end, so the reply came as a single line.
        QVERIFY(!client.bytes.contains("\n{") && client.bytes.count('\n') == 1);
    }

    // Both requests carry the id 1 and go out in one write, so the replies are told apart by their
    // order alone. The first gets the error set for call 1, the second falls back to the default
    // profile with the server's uuid.
    void anOverrideForTheNthCallWinsOnlyForThatCall()
    {
        m_server->setReply("JSONRPC.Hello", 1, TestServerReply::error("Invalid locale"));
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        client.send(compact(request(1, "JSONRPC.Hello", {{"locale", "xx"}})) + compact(request(1, "JSONRPC.Hello")));
        QVERIFY(client.waitForMessages(2));
        QCOMPARE(client.messages.at(0).value("status").toString(), "error");
        QCOMPARE(client.messages.at(1).value("status").toString(), "success");
        QCOMPARE(client.messages.at(1).value("params").toMap().value("uuid").toUuid(), m_server->serverUuid());
        QCOMPARE(m_server->requests("JSONRPC.Hello").at(1).call, 2);
    }

    void helloProfileIsEditable()
    {
        m_server->setHelloValue("protocol version", "4.6");
        m_server->setHelloValue("authenticationRequired", true);
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        client.send(compact(request(1, "JSONRPC.Hello")));
        QVERIFY(client.waitForMessages(1));
        const QVariantMap params = client.messages.first().value("params").toMap();
        QCOMPARE(params.value("protocol version").toString(), "4.6");
        QCOMPARE(params.value("authenticationRequired").toBool(), true);
        // These two values were not edited and still have to be there, which shows that
        // setHelloValue() changes single keys and keeps the rest of the profile.
        QCOMPARE(params.value("cacheHashes").toList(), QVariantList());
        QCOMPARE(params.value("experiences").toList().first().toMap().value("name").toString(), "Energy");
    }

    void noReplyDeferredReplyAndUnknownId()
    {
        // The handler writes to this variable by reference. The client is declared after it and so
        // is destroyed first, which means no request can arrive once it is gone.
        TestServerRequest held;
        m_server->setHandler("Integrations.ExecuteAction", [&held](const TestServerRequest &request) {
            held = request;
            return TestServerReply::none();
        });
        m_server->setReply("Rules.GetRules", TestServerReply::success().withId(4711));

        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        client.send(compact(request(1, "Integrations.ExecuteAction")) + compact(request(2, "Rules.GetRules")));
        QVERIFY(client.waitForMessages(1));
        // The answer to the second request is first in the list, so the held request neither
        // blocked the connection nor got a reply of its own.
        QCOMPARE(client.messages.first().value("id").toInt(), 4711);

        QVERIFY(held.isValid());
        // The kept request is enough to answer later: it leads to the right connection and brings
        // the id 1 that the reply has to repeat.
        m_server->reply(held, TestServerReply::success({{"thingError", "ThingErrorNoError"}}));
        QVERIFY(client.waitForMessages(2));
        QCOMPARE(client.messages.at(1).value("id").toInt(), 1);
        QCOMPARE(client.messages.at(1).value("params").toMap().value("thingError").toString(), "ThingErrorNoError");
    }

    // The reply and the notification are joined and the result is split again, so the pieces need
    // not match the messages. The client has to get back exactly two messages, in that order, with
    // one newline each.
    void repliesCanBeSplitAndCoalesced()
    {
        const QVariantMap notification{{"notification", "Users.UserChanged"}, {"params", QVariantMap()}};
        m_server->setReply("JSONRPC.Hello", TestServerReply::success().coalescedWith(notification).splitInto(4));
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        client.send(compact(request(1, "JSONRPC.Hello")));
        QVERIFY(client.waitForMessages(2));
        QCOMPARE(client.messages.at(0).value("status").toString(), "success");
        QCOMPARE(client.messages.at(1), notification);
        QCOMPARE(client.bytes.count('\n'), 2);
    }

    void notificationsReachOneOrAllClients()
    {
        Client first(m_server->url("zintu"));
        Client second(m_server->url("ws"));
        QVERIFY(first.waitForConnected());
        QVERIFY(second.waitForConnected());
        QVERIFY(m_server->waitForConnections(2));
        // The last id is taken for the second client, and the notification sent to it alone is
        // expected there as message number two.
        const QList<int> ids = m_server->connectionIds();

        m_server->sendNotification("Integrations.ThingRemoved", {{"thingId", "{1}"}});
        m_server->sendNotification("Tags.TagAdded", {}, ids.last());
        QVERIFY(first.waitForMessages(1));
        QVERIFY(second.waitForMessages(2));
        QCOMPARE(second.messages.at(1).value("notification").toString(), "Tags.TagAdded");
        QCOMPARE(first.messages.first(),
                 (QVariantMap{{"notification", "Integrations.ThingRemoved"},
                              {"params", QVariantMap{{"thingId", "{1}"}}}}));
        // A later message to all shows that the one for the second client
        // did not reach the first.
        m_server->sendNotification("Tags.TagRemoved");
        QVERIFY(first.waitForMessages(2));
        QCOMPARE(first.messages.at(1).value("notification").toString(), "Tags.TagRemoved");
        QCOMPARE(first.messages.size(), 2);
        // Comparing the raw bytes with the two frames shows that nothing else was written to this
        // connection, not even text the client would have dropped.
        QCOMPARE(first.bytes, TestServer::frame(first.messages.at(0)) + TestServer::frame(first.messages.at(1)));
    }

    void deliberateFaultsReachTheClientAsWritten()
    {
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        QVERIFY(m_server->waitForConnections(1));

        m_server->sendInvalidJson();
        m_server->sendGarbageLine();
        m_server->sendSplit(TestServer::frame({{"id", 3}, {"status", "success"}}), 3);
        m_server->sendMessages({{{"id", 4}}, {{"id", 5}}});
        // Of the five things sent, three parse, with the ids 3, 4 and 5. The one in braces counts
        // as invalid, and the line without braces is dropped by the splitter and appears only in
        // the bytes.
        QVERIFY(client.waitForMessages(3));
        QCOMPARE(client.invalid, 1);
        QCOMPARE(client.bytes,
                 "{\"id\": 1, this is not JSON}\nThis is no JSON at all.\n"
                 "{\"id\":3,\"status\":\"success\"}\n{\"id\":4}\n{\"id\":5}\n");
    }

    void clientGarbageAndInvalidJsonAreCounted()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropped 1 garbage line"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Invalid message from the client"));
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        // The two faults are of different kinds. The first line has no braces and is garbage,
        // while {not json} is cut out as a message and only then fails to parse. The request
        // behind them must still be read on the same connection.
        client.send("hello there\n{not json}\n" + compact(request(1, "JSONRPC.Hello")));
        QVERIFY(m_server->waitForRequest("JSONRPC.Hello"));
        QCOMPARE(m_server->garbageLineCount(), 1);
        QCOMPARE(m_server->invalidMessageCount(), 1);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void closingAConnectionDisconnectsTheClient()
    {
        QSignalSpy disconnected(m_server.get(), &TestServer::clientDisconnected);
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        QVERIFY(m_server->waitForConnections(1));
        // Read while the connection is still open, to be compared with the id in the signal
        // afterwards.
        const int id = m_server->lastConnectionId();
        m_server->closeConnections(id);
        QVERIFY(client.waitForDisconnected());
        // The client can notice the end before the server has finished its own side, so the spy is
        // read only after this wait.
        QVERIFY(m_server->waitForNoConnections());
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(disconnected.first().first().toInt(), id);
    }

    void servesTheSampleHome()
    {
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        int id = 0;
        // The replies below are picked by index, which relies on the server answering the requests
        // of one connection in the order they were sent.
        for (const char *method : {"Integrations.GetThingClasses", "Integrations.GetThings", "Integrations.GetVendors",
                                   "Integrations.GetPlugins", "Integrations.GetIOConnections"})
            client.send(compact(request(++id, method)));
        QVERIFY(client.waitForMessages(5));

        const QVariantList classes = client.messages.at(0).value("params").toMap().value("thingClasses").toList();
        QStringList interfaces;
        for (const QVariant &thingClass : classes)
            interfaces += thingClass.toMap().value("interfaces").toStringList();
        for (const char *name : {"evcharger", "energymeter", "dimmablelight", "thermostat"})
            QVERIFY2(interfaces.contains(name), name);
        QCOMPARE(client.messages.at(1).value("params").toMap().value("things").toList().size(), 4);
        QCOMPARE(client.messages.at(2).value("params").toMap().value("vendors").toList().size(), 4);
        QCOMPARE(client.messages.at(3).value("params").toMap().value("plugins").toList().size(), 2);
        QCOMPARE(client.messages.at(4).value("params").toMap().value("ioConnections").toList().size(), 1);

        // The charging current carries its unit and limits, the light its range.
        const SampleHome &home = m_server->home();
        // Stays empty when no state type has the name, and the comparison of the unit then fails.
        QVariantMap current;
        for (const QVariant &stateType : home.thingClass("sampleWallbox").value("stateTypes").toList()) {
            if (stateType.toMap().value("name") == "maxChargingCurrent")
                current = stateType.toMap();
        }
        QCOMPARE(current.value("unit").toString(), "UnitAmpere");
        QCOMPARE(current.value("minValue").toInt(), 6);
        QCOMPARE(current.value("maxValue").toInt(), 32);
        // A state that can be set shares its id with the action that sets it, so both lookups have
        // to lead to the same value.
        QCOMPARE(home.actionTypeId("sampleWallbox", "maxChargingCurrent"), current.value("id").toUuid());
        QVERIFY(!home.thingId("Living room light").isNull());
        QCOMPARE(home.stateValue("Living room light", "brightness").toInt(), 60);
    }

    void changeStateUpdatesTheHomeAndNotifies()
    {
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        QVERIFY(m_server->waitForConnections(1));
        QVERIFY(m_server->changeState("Bathroom thermostat", "targetTemperature", 19.5));
        // An unknown state is refused with false. The message compared below is the one for the
        // accepted change before it.
        QVERIFY(!m_server->changeState("Bathroom thermostat", "noSuchState", 1));
        QVERIFY(client.waitForMessages(1));

        const SampleHome &home = m_server->home();
        const QVariantMap params = client.messages.first().value("params").toMap();
        QCOMPARE(client.messages.first().value("notification").toString(), "Integrations.StateChanged");
        QCOMPARE(params.value("thingId").toUuid(), home.thingId("Bathroom thermostat"));
        QCOMPARE(params.value("stateTypeId").toUuid(), home.stateTypeId("sampleThermostat", "targetTemperature"));
        QCOMPARE(params.value("value").toDouble(), 19.5);
        QCOMPARE(home.stateValue("Bathroom thermostat", "targetTemperature").toDouble(), 19.5);
    }

    void roundTripOverEveryScheme_data()
    {
        QTest::addColumn<QString>("scheme");
        // Takes the schemes from the server, so a new one gets a row by itself, but the client has
        // to be able to speak it.
        for (const QString &scheme : TestServer::schemes())
            QTest::newRow(qPrintable(scheme)) << scheme;
    }

    void roundTripOverEveryScheme()
    {
        QFETCH(QString, scheme);
        const QUrl url = m_server->url(scheme);
        QCOMPARE(url.scheme(), scheme);
        QCOMPARE(url.host(), "127.0.0.1");
        QVERIFY(url.port() > 0);

        Client client(url);
        QVERIFY(client.waitForConnected());
        client.send(indented({{"id", 1}, {"method", "JSONRPC.RequestPushButtonAuth"},
                              {"params", QVariantMap{{"deviceName", "test"}}}}));
        QVERIFY(client.waitForMessages(1));
        QCOMPARE(client.messages.first().value("id").toInt(), 1);
        QVERIFY(m_server->lastRequest().isIndented());
        QCOMPARE(m_server->connectionScheme(m_server->lastRequest().connectionId), scheme);
        if (scheme == "zintus" || scheme == "wss")
            QCOMPARE(client.peerCertificate(), m_server->identity().certificate);
    }

    void anotherCertificateOnTheNextSecureConnection_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("zintus") << "zintus";
        QTest::newRow("wss") << "wss";
    }

    void anotherCertificateOnTheNextSecureConnection()
    {
        QFETCH(QString, scheme);
        const TestCertificates::Identity other = TestCertificates::identity("other.test");
        QVERIFY(other.isValid());
        QVERIFY(other.certificate != m_server->identity().certificate);

        Client before(m_server->url(scheme));
        QVERIFY(before.waitForConnected());
        // Read before the identity is changed, so that it shows what the server used until then.
        const QSslCertificate first = before.peerCertificate();
        // Needs no new listen(): the change counts for the connection made next, and the first
        // client stays open meanwhile.
        m_server->setIdentity(other);
        Client after(m_server->url(scheme));
        QVERIFY(after.waitForConnected());
        QCOMPARE(first, TestCertificates::identity().certificate);
        QCOMPARE(after.peerCertificate(), other.certificate);
    }

    void listensOnIpv6Loopback()
    {
        // Uses a server of its own, because the one from init() is reached at 127.0.0.1. A machine
        // without IPv6 skips the test instead of failing it.
        TestServer server;
        if (!server.listen(QHostAddress(QHostAddress::LocalHostIPv6)))
            QSKIP("No IPv6 loopback here");
        // An IPv6 address needs brackets in a URL, or its colons would run into the port.
        QCOMPARE(server.url("ws").toString(), QString("ws://[::1]:%1").arg(server.port("ws")));
        Client client(server.url());
        QVERIFY(client.waitForConnected());
        client.send(compact(request(1, "JSONRPC.Hello")));
        QVERIFY(client.waitForMessages(1));
    }

    void paramsTextGoesOutAsWritten()
    {
        // The number 1e400 is beyond the range of a double, so it could not pass through a
        // QVariantMap unchanged. It has to be handed over as text.
        m_server->setReply("Integrations.GetThings",
                           TestServerReply::successWithParamsText("{\"things\": [{\"id\": 1e400}]}"));
        Client client(m_server->url());
        QVERIFY(client.waitForConnected());
        client.send(compact(request(7, "Integrations.GetThings")));
        // Compares bytes rather than messages, so the result does not depend on whether the
        // client's own parser accepts the number. The space after the inner colons has to survive
        // as well.
        QTRY_COMPARE(client.bytes,
                     QByteArray("{\"id\":7,\"status\":\"success\",\"params\":{\"things\": [{\"id\": 1e400}]}}\n"));
    }

private:
    // Set from init() to cleanup() and null outside of them, so initTestCase() cannot use it.
    std::unique_ptr<TestServer> m_server;
};

// Gives the tests a QCoreApplication, whose event loop the sockets need, without requiring a
// display.
QTEST_GUILESS_MAIN(TestTestServer)
#include "tst_testserver.moc"
