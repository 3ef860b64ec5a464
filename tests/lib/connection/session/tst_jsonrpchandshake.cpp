// The handshake against servers that are not who they claim, or no home
// server at all: when the token goes out, and how the session gives up on a
// link while it keeps the server.

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/certificatestore.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"

#include "testserver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// Drives a JsonRpcClient through its handshake with a TestServer in the same process and checks
// what the server saw, what the client signalled and which host it still holds. init builds the
// server, the host list and the client afresh for each test or data row. A test first stores
// tokens or pins, shapes the Hello answer and sets up its spies, and only then connects, usually
// through startConnecting. The QTRY macros then run the event loop on which both ends depend.
// Failed handshakes are expected to leave currentHost set, whether the client retries by itself or
// waits for the user.
class Receiver : public QObject
{
    Q_OBJECT

public:
    QList<int> replies;

public slots:
    void onReply(int commandId, const QVariantMap &) { replies.append(commandId); }
};

class TestJsonRpcHandshake : public QObject
{
    Q_OBJECT

private:
    TestServer *m_server = nullptr;
    ZintuHosts *m_hosts = nullptr;
    JsonRpcClient *m_client = nullptr;
    // Comes from m_hosts, so cleanup does not delete it. It is assigned when a test connects and
    // must not be read before that.
    ZintuHost *m_host = nullptr;

    // The uuid is set before connecting because the client compares it with the one in the Hello
    // reply. A null uuid stands for a host whose server is not known yet.
    void startConnecting(const QString &scheme, const QUuid &hostUuid)
    {
        m_host = m_hosts->createLanHost(QStringLiteral("Test server"), m_server->url(scheme));
        m_host->setUuid(hostUuid);
        m_client->connectToHost(m_host);
    }

    // Lists the tokens in the order the Hellos arrived, with an empty entry for a Hello without
    // one. The number of entries thus also tells how many Hellos were sent.
    QStringList helloTokens() const
    {
        QStringList tokens;
        for (const TestServerRequest &hello : m_server->requests(QStringLiteral("JSONRPC.Hello")))
            tokens.append(hello.token);
        return tokens;
    }

    // Lets the first reconnect delay pass (no event marks a retry that does
    // not come) and says whether the client stayed put meanwhile. A retry
    // starts with the status "connecting", set in the same call, so it is
    // seen here however late the server would accept it.
    bool noAttemptWhileTheFirstRetryWouldBeDue()
    {
        // Context object of the connection below: it ends the connection when this method returns,
        // so the lambda cannot write to the local flag afterwards.
        QObject watch;
        bool attempted = false;
        connect(m_client, &JsonRpcClient::connectionStatusChanged, &watch, [this, &attempted]() {
            if (m_client->connectionStatus() == ZintuConnection::ConnectionStatusConnecting)
                attempted = true;
        });
        // The margin of 200 ms covers a timer that fires late: with a delay of 500 ms, this
        // watches for 700 ms. The delay is read here, so the method suits tests that left the
        // reconnect delays short.
        QTest::qWait(m_client->connection()->reconnectDelay() + 200);
        return !attempted;
    }

private slots:
    // Qt Test calls this before each test function and each data row. The stored tokens, pins and
    // cached replies go before the client is created, since a leftover of an earlier row would
    // change which Hello carries a token or which certificate is accepted.
    void init()
    {
        QFile::remove(TokenStore::defaultFilePath());
        QDir(CertificateStore::defaultFolder()).removeRecursively();
        QDir(ReplyCache::defaultFolder()).removeRecursively();
        m_server = new TestServer(this);
        QVERIFY(m_server->listen());
        m_hosts = new ZintuHosts(this);
        m_client = new JsonRpcClient(this);
    }

    // The client goes first because it still refers to a host of m_hosts and may have a link open
    // to the server.
    void cleanup()
    {
        delete m_client;
        delete m_hosts;
        delete m_server;
    }

    void theTokenGoesOnlyToTheServerItBelongsTo_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("impostor");
        QTest::newRow("plain, the server") << "zintu" << false;
        QTest::newRow("plain, an impostor") << "zintu" << true;
        QTest::newRow("websocket, the server") << "ws" << false;
        QTest::newRow("websocket, an impostor") << "ws" << true;
    }

    void theTokenGoesOnlyToTheServerItBelongsTo()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, impostor);
        // The slot knows its server; whoever answers at the address claims
        // to be another one, or that one.
        const QUuid expected = impostor ? QUuid::createUuid() : m_server->serverUuid();
        // Stored under the uuid the client expects, not the one the server names. In the impostor
        // rows the client therefore does hold a token for this host, and the test shows that it
        // keeps it back.
        TokenStore().addToken(expected.toString(), "the-token");
        QSignalSpy invalid(m_client, &JsonRpcClient::invalidServerUuid);
        startConnecting(scheme, expected);
        if (impostor) {
            QTRY_COMPARE(invalid.count(), 1);
            // An impostor gets the first Hello only, which carries no token. The mismatch has to
            // end the handshake before a second Hello could give the token away.
            QCOMPARE(helloTokens(), QStringList{QString()});
            return;
        }
        QTRY_VERIFY(m_client->connected());
        // The first Hello asks who the server is, and the second brings the token once the uuid
        // has matched. Both are needed even when the token is known from the start.
        QCOMPARE(helloTokens(), (QStringList{QString(), QStringLiteral("the-token")}));
    }

    void aStoredTokenWithoutAPinnedCertificateWaitsForTheUser_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("tls") << "zintus";
        QTest::newRow("secure websocket") << "wss";
    }

    void aStoredTokenWithoutAPinnedCertificateWaitsForTheUser()
    {
        QFETCH(QString, scheme);
        // A token from a plain or tunnelled link, or a pin file lost.
        TokenStore().addToken(m_server->serverUuid().toString(), "plain-token");
        QSignalSpy verify(m_client, &JsonRpcClient::verifyConnectionCertificate);
        QSignalSpy pinned(m_client, &JsonRpcClient::newSslCertificate);
        // Has to come before the connection, as it covers only messages still to come. It is also
        // a check: Qt Test fails the test if the warning never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no certificate is pinned"));
        startConnecting(scheme, m_server->serverUuid());
        QTRY_COMPARE(verify.count(), 1);
        // The signal carries the uuid in braces as argument 0 and the certificate as PEM as
        // argument 2. The latter is handed back below to accept it.
        QCOMPARE(verify.first().at(0).toString(), m_server->serverUuid().toString(QUuid::WithBraces));
        QCOMPARE(verify.first().at(2).toByteArray(), m_server->identity().certificate.toPem());
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorCertificateNotPinned);
        QVERIFY(m_server->waitForNoConnections());
        // The certificate must not be pinned silently: no signal announces a new one, and the
        // store has none for this uuid.
        QCOMPARE(pinned.count(), 0);
        QVERIFY(CertificateStore().load(m_server->serverUuid()).isEmpty());
        QCOMPARE(m_client->currentHost(), m_host);
        // Nothing happens until the user decides.
        QVERIFY(noAttemptWhileTheFirstRetryWouldBeDue());
        QCOMPARE(helloTokens(), QStringList{QString()});
        QCOMPARE(m_server->connectionCount(), 0);

        // Accepting only settles the certificate; the test then connects by hand, since no retry
        // is due. The new attempt starts over with a Hello without a token, so the list grows from
        // one entry to three: empty, empty, then the token.
        m_client->acceptCertificate(m_server->serverUuid(), verify.first().at(2).toByteArray());
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->connected());
        QCOMPARE(helloTokens(), (QStringList{QString(), QString(), QStringLiteral("plain-token")}));
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNone);
    }

    void aHelloWithoutAValidUuidIsRefused_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QVariant>("uuid");
        QTest::addColumn<bool>("knownHost");
        QTest::newRow("no uuid, plain") << "zintu" << QVariant() << true;
        QTest::newRow("no uuid, typed-in address") << "zintu" << QVariant() << false;
        QTest::newRow("not a uuid, tls") << "zintus" << QVariant(QStringLiteral("not-a-uuid")) << false;
        QTest::newRow("null uuid, tls") << "zintus" << QVariant(QUuid().toString()) << true;
    }

    void aHelloWithoutAValidUuidIsRefused()
    {
        QFETCH(QString, scheme);
        QFETCH(QVariant, uuid);
        QFETCH(bool, knownHost);
        const QUuid hostUuid = knownHost ? m_server->serverUuid() : QUuid();
        // An invalid QVariant means that the key is left out altogether, while the other rows send
        // a string that yields no usable uuid. The null uuid is such a string too: well formed,
        // but all zeros.
        if (uuid.isValid())
            m_server->setHelloValue(QStringLiteral("uuid"), uuid);
        else
            m_server->setHelloParams([this] {
                QVariantMap params = m_server->helloParams();
                params.remove(QStringLiteral("uuid"));
                return params;
            }());
        // A retry after a minute lies outside the test, so the state checked below is that of a
        // single attempt.
        m_client->connection()->setReconnectDelays(60000, 60000);
        QSignalSpy invalid(m_client, &JsonRpcClient::invalidServerUuid);
        QSignalSpy pinned(m_client, &JsonRpcClient::newSslCertificate);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names no valid server uuid"));
        startConnecting(scheme, hostUuid);
        QTRY_COMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorInvalidServerUuid);
        QVERIFY(m_server->waitForNoConnections());
        QVERIFY(!m_client->connected());
        QCOMPARE(m_client->currentHost(), m_host);
        // The host keeps the uuid it had, null for a typed-in address. A bad Hello must neither
        // fill it in nor clear it.
        QCOMPARE(m_host->uuid(), hostUuid);
        // invalidServerUuid is for a server that names a valid uuid other than the expected one.
        // Having no valid uuid shows only in the session error.
        QCOMPARE(invalid.count(), 0);
        QCOMPARE(pinned.count(), 0);
        QVERIFY(QDir(CertificateStore::defaultFolder()).entryList(QDir::Files).isEmpty());
        // The client asks for notifications only after the handshake has accepted the server, so a
        // count of zero shows that the session went no further.
        QCOMPARE(m_server->requestCount(QStringLiteral("JSONRPC.SetNotificationStatus")), 0);
    }

    void aChangedCertificateClosesTheLinkAndWaitsForTheUser()
    {
        // Pins the certificate of another identity under this server's uuid, so the one the server
        // presents cannot match.
        QVERIFY(CertificateStore().store(m_server->serverUuid(),
                                         TestCertificates::identity(QStringLiteral("old.example")).certificate.toPem()));
        QSignalSpy verify(m_client, &JsonRpcClient::verifyConnectionCertificate);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("certificate has changed"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Old PEM"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("New PEM"));
        startConnecting(QStringLiteral("zintus"), m_server->serverUuid());
        QTRY_COMPARE(verify.count(), 1);
        QVERIFY(m_server->waitForNoConnections());
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorCertificateChanged);
        QCOMPARE(m_client->currentHost(), m_host);
        QVERIFY(noAttemptWhileTheFirstRetryWouldBeDue());
        QCOMPARE(m_server->connectionCount(), 0);
        QCOMPARE(m_server->requestCount(QStringLiteral("JSONRPC.Hello")), 1);
    }

    void aPeerThatIsNoServerIsToldApart_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hangUp");
        QTest::newRow("silence") << QByteArray() << false;
        QTest::newRow("text that is no JSON") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n") << false;
        QTest::newRow("text, then a hang-up") << QByteArray("HTTP/1.1 400 Bad Request\r\n\r\n") << true;
        QTest::newRow("JSON that is no JSON-RPC") << QByteArray("{\"hello\": \"world\"}\n") << false;
    }

    void aPeerThatIsNoServerIsToldApart()
    {
        QFETCH(QByteArray, answer);
        // The two values keep the causes apart: at 60000 ms only the hang-up can end the attempt
        // in time, and at 300 ms the silent peers are given up quickly.
        QFETCH(bool, hangUp);
        // A hang-up is told at once; the others after the Hello's time-out.
        m_client->setHelloTimeout(hangUp ? 60000 : 300);
        m_server->setHandler(QStringLiteral("JSONRPC.Hello"), [this, answer, hangUp](const TestServerRequest &request) {
            if (!answer.isEmpty())
                m_server->sendRaw(answer, request.connectionId);
            if (hangUp) {
                const int link = request.connectionId;
                // The delay lets the text reach the client before the link closes. The link number
                // is copied because the request is gone when the timer fires, and m_server as
                // context drops the timer if the server is deleted first.
                QTimer::singleShot(100, m_server, [this, link]() { m_server->closeConnections(link); });
            }
            return TestServerReply::none();
        });
        QSignalSpy changed(m_client, &JsonRpcClient::sessionErrorChanged);
        startConnecting(QStringLiteral("zintu"), m_server->serverUuid());
        QTRY_COMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNotAServer);
        // One change, from no error to this one: the failure must not be reported twice.
        QCOMPARE(changed.count(), 1);
        QVERIFY(m_client->sessionErrorText().contains(QStringLiteral("not as a home server")));
        QCOMPARE(m_client->currentHost(), m_host);
        QVERIFY(!m_client->connected());

        // The server is tried again at the usual pace, and the error stays
        // until a handshake completes.
        const int links = m_server->lastConnectionId();
        // The handler still spoils each Hello, so the new link shows a retry and not a recovery.
        // By then the delay has grown beyond its first 500 ms.
        QTRY_VERIFY(m_server->lastConnectionId() > links);
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNotAServer);
        QVERIFY(m_client->connection()->reconnectDelay() > 500);
        m_server->removeHandlers(QStringLiteral("JSONRPC.Hello"));
        QTRY_VERIFY(m_client->connected());
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNone);
        // A server that answered as expected starts the back-off afresh.
        QCOMPARE(m_client->connection()->reconnectDelay(), 500);
    }

    void aLinkThatNeverComesUpFailsWithinTheHandshakeTime_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<ZintuConnection::ConnectionStatus>("status");
        QTest::newRow("TLS to a plain port") << QStringLiteral("zintus") << ZintuConnection::ConnectionStatusNoTls;
        QTest::newRow("secure WebSocket to a plain port")
                << QStringLiteral("wss") << ZintuConnection::ConnectionStatusNoTls;
        QTest::newRow("WebSocket upgrade without answer")
                << QStringLiteral("ws") << ZintuConnection::ConnectionStatusTimeout;
    }

    void aLinkThatNeverComesUpFailsWithinTheHandshakeTime()
    {
        QFETCH(QString, scheme);
        QFETCH(ZintuConnection::ConnectionStatus, status);
        // Takes every connection and never says a word.
        QTcpServer silent;
        // Keeps the sockets open without reading or answering. They stay children of the
        // QTcpServer, which deletes them at the end of the test.
        QList<QTcpSocket *> accepted;
        connect(&silent, &QTcpServer::pendingConnectionAvailable, this, [&]() {
            while (QTcpSocket *socket = silent.nextPendingConnection())
                accepted.append(socket);
        });
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // No Hello is sent in these rows, since the link never gets that far. The same time-out
        // has to cover the TLS or WebSocket set-up as well.
        m_client->setHelloTimeout(300);
        QUrl url;
        url.setScheme(scheme);
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(silent.serverPort());
        m_host = m_hosts->createLanHost(QStringLiteral("Test server"), url);
        m_client->connectToHost(m_host);

        QTRY_COMPARE(m_client->connectionStatus(), status);
        QVERIFY(!m_client->connected());
        QCOMPARE(m_client->currentHost(), m_host);
        // Tried again at the usual pace.
        QTRY_VERIFY(accepted.count() >= 2);
    }

    void theServersNameLosesDirectionAndInvisibleCharacters()
    {
        // Shown as "Kitchen" followed by a reversed text, and with a
        // zero-width space that makes it look like another server's name.
        m_server->setHelloValue(QStringLiteral("name"),
                                QString("Kit") + QChar(0x200b) + "chen" + QChar(0x202e) + "txt." + QChar(0x2066));
        startConnecting(QStringLiteral("zintu"), m_server->serverUuid());
        QTRY_VERIFY(m_client->connected());
        // The three characters are a zero-width space, a right-to-left override and a
        // left-to-right isolate. They are dropped without a replacement, so "Kit" and "chen" join
        // up and "txt." stays in its stored order.
        QCOMPARE(m_client->serverName(), QStringLiteral("Kitchentxt."));
        QCOMPARE(m_host->name(), QStringLiteral("Kitchentxt."));
    }

    void onlyTheHelloTimesOut()
    {
        m_client->setHelloTimeout(200);
        startConnecting(QStringLiteral("zintu"), m_server->serverUuid());
        QTRY_VERIFY(m_client->connected());
        m_server->setReply(QStringLiteral("Rules.GetRules"), TestServerReply::none());
        Receiver receiver;
        QSignalSpy failed(m_client, &JsonRpcClient::commandFailed);
        m_client->sendCommand(QStringLiteral("Rules.GetRules"), &receiver, QStringLiteral("onReply"));
        // Makes sure the request is waiting at the server before the clock starts. The 600 ms that
        // follow are three times the Hello's time-out, so a limit wrongly applied to ordinary
        // requests would show.
        QVERIFY(m_server->waitForRequest(QStringLiteral("Rules.GetRules")));
        QTest::qWait(600);
        QVERIFY(m_client->connected());
        QCOMPARE(failed.count(), 0);
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNone);
    }

    void choosingTheServerAgainClearsTheError()
    {
        m_client->setHelloTimeout(200);
        m_client->connection()->setReconnectDelays(60000, 60000);
        // The 1 limits this to the first Hello. The second attempt gets the normal reply, with no
        // handler to remove in between.
        m_server->setReply(QStringLiteral("JSONRPC.Hello"), 1, TestServerReply::none());
        startConnecting(QStringLiteral("zintu"), m_server->serverUuid());
        QTRY_COMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNotAServer);
        QVERIFY(m_server->waitForNoConnections());

        // The user does not wait for the next retry.
        m_client->connectToHost(m_host);
        // Checked without running the event loop: connectToHost itself has to clear the error, not
        // the handshake that completes later.
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNone);
        QTRY_VERIFY(m_client->connected());

        m_client->disconnectFromHost();
        // Only a disconnect asked for by the user lets go of the host, unlike the failures above.
        QCOMPARE(m_client->currentHost(), nullptr);
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNone);
    }
};

// Supplies main(), which runs the private slots as tests. The moc include below is needed because
// classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestJsonRpcHandshake)
#include "tst_jsonrpchandshake.moc"
