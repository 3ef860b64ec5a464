/*
 * Opens links to local servers and watches what becomes of them: kept while probes are answered,
 * replaced when they are not, closed in good order when the user disconnects. The tests built on
 * EngineFixture run the whole client, handshake and first fetch included, and read the server's
 * request counts. Those built on Manager drive a ZintuConnection without a session on top, against
 * a peer whose received frames or TLS errors can be read. Where a spy is created matters: set up
 * before connecting, its first entry is the link coming up; set up afterwards, its first entry is
 * the loss.
 */
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/transport/tcpsockettransportfactory.h"
#include "connection/transport/websockettransportfactory.h"
#include "connection/transport/zintuconnection.h"
#include "engine/engine.h"

#include "enginefixture.h"
#include "fakenetworkinformationsource.h"
#include "silentwebsocketpeer.h"
#include "testcertificates.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QtTest>

namespace {

struct Manager
{
    Manager()
    {
        manager.registerTransport(new TcpSocketTransportFactory());
        manager.registerTransport(new WebsocketTransportFactory());
        // Short delays, so that a lost link is tried again well within the ten seconds a test
        // waits for it.
        manager.setReconnectDelays(10, 100);
    }

    ZintuHost *hostAt(const QUrl &url) { return hosts.createLanHost(QStringLiteral("Server"), url); }

    ZintuConnection manager{new FakeNetworkInformationSource(QNetworkInformation::Reachability::Online,
                                                             QNetworkInformation::TransportMedium::Ethernet)};
    ZintuHosts hosts;
};

} // namespace

// Links that go quiet: a proxy on the way closes a link idle for its read
// time-out, and a link dropped on the way says nothing at all.
class TestLinkLiveness : public QObject
{
    Q_OBJECT

private slots:
    void aQuietLinkIsKeptAliveWithoutANewSession_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("probesWithRequests");
        QTest::newRow("zintu") << "zintu" << true;
        QTest::newRow("zintus") << "zintus" << true;
        QTest::newRow("ws") << "ws" << false;
        QTest::newRow("wss") << "wss" << false;
    }

    void aQuietLinkIsKeptAliveWithoutANewSession()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, probesWithRequests);
        EngineFixture fixture;
        ZintuConnection *connection = fixture.engine->jsonRpcClient()->connection();
        // Answers get ample time with 5000; the tests that expect a link to be dropped give 300.
        connection->setLivenessTimes(100, 5000);
        QSignalSpy probes(connection, &ZintuConnection::livenessProbeSent);
        // Watched from before the link comes up, so the count below takes in the connection
        // itself.
        QSignalSpy connectedChanges(connection, &ZintuConnection::connectedChanged);
        QVERIFY(fixture.connectAndFetch(scheme));

        // Probes may already have gone out during the connect and the fetch, so three more are
        // waited for: with 1 before, the wait ends at 4. The newest may still be on its way to the
        // server, which is why two counted requests are enough further down.
        const int probesBefore = int(probes.count());
        QTRY_VERIFY_WITH_TIMEOUT(probes.count() >= probesBefore + 3, 10000);
        // Each probe was answered: one link, one handshake, one first fetch.
        QVERIFY(fixture.engine->jsonRpcClient()->connected());
        // The one change is the link coming up; a loss and a reconnect would make it three.
        QCOMPARE(connectedChanges.count(), 1);
        QCOMPARE(fixture.server.requestCount(QStringLiteral("JSONRPC.Hello")), 1);
        QCOMPARE(fixture.server.requestCount(QStringLiteral("Integrations.GetThings")), 1);
        QCOMPARE(fixture.server.connectionCount(), 1);
        // A WebSocket is asked by a ping, which the server's socket answers
        // by itself; TCP by the cheapest request of the protocol.
        if (probesWithRequests)
            QVERIFY(fixture.server.requestCount(QStringLiteral("JSONRPC.Version")) >= 2);
        else
            QCOMPARE(fixture.server.requestCount(QStringLiteral("JSONRPC.Version")), 0);
    }

    // Only the TCP schemes: the server falls silent here by holding back a request, and a
    // WebSocket is probed without one.
    void aTcpLinkWhoseServerStopsAnsweringIsReplaced_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("zintu") << "zintu";
        QTest::newRow("zintus") << "zintus";
    }

    void aTcpLinkWhoseServerStopsAnsweringIsReplaced()
    {
        QFETCH(QString, scheme);
        EngineFixture fixture;
        ZintuConnection *connection = fixture.engine->jsonRpcClient()->connection();
        connection->setLivenessTimes(100, 300);
        connection->setReconnectDelays(10, 100);
        // Held back before connecting, so that not even the first probe is answered. The handshake
        // request is not held back, so the link still comes up.
        fixture.server.holdBack(QStringLiteral("JSONRPC.Version"));
        QVERIFY(fixture.connect(scheme));
        QSignalSpy connectedChanges(connection, &ZintuConnection::connectedChanged);

        // The unanswered probe ends the link; a new one and a new handshake
        // follow.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.server.requestCount(QStringLiteral("JSONRPC.Hello")) >= 2, 10000);
        QVERIFY(!connectedChanges.isEmpty());
        QCOMPARE(connectedChanges.first().first().toBool(), false);
        // Without this, a link lost before any probe reached the server would pass as well.
        QVERIFY(fixture.server.requestCount(QStringLiteral("JSONRPC.Version")) >= 1);
    }

    void aWebSocketWhosePeerFellSilentIsReplaced()
    {
        SilentWebSocketPeer peer;
        QVERIFY(peer.listen());
        Manager fixture;
        fixture.manager.setLivenessTimes(100, 300);
        QSignalSpy connectedChanges(&fixture.manager, &ZintuConnection::connectedChanged);
        fixture.manager.connectToHost(fixture.hostAt(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(peer.port()))));
        QTRY_COMPARE(connectedChanges.count(), 1);

        // At least two rather than exactly two: the reconnect delays are so short that the next
        // link may be up before the count is read. Entry 0 is the link coming up, entry 1 its
        // loss.
        QTRY_VERIFY_WITH_TIMEOUT(connectedChanges.count() >= 2, 10000);
        QCOMPARE(connectedChanges.at(1).first().toBool(), false);
        QVERIFY(peer.framesOf(SilentWebSocketPeer::OpcodePing) >= 1);
        // And the host is tried again.
        QTRY_VERIFY_WITH_TIMEOUT(peer.openedLinks() >= 2, 10000);
        // Stops the reconnecting, which would otherwise go on against a peer that stays silent.
        fixture.manager.disconnectFromHost();
    }

    void theUsersDisconnectClosesAWebSocketNormally()
    {
        SilentWebSocketPeer peer;
        QVERIFY(peer.listen());
        Manager fixture;
        QSignalSpy connected(&fixture.manager, &ZintuConnection::connectedChanged);
        fixture.manager.connectToHost(fixture.hostAt(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(peer.port()))));
        // The link must be up first, since a close frame can only follow a finished WebSocket
        // handshake.
        QTRY_COMPARE(connected.count(), 1);

        fixture.manager.disconnectFromHost();
        QTRY_VERIFY(peer.framesOf(SilentWebSocketPeer::OpcodeClose) == 1);
        // 1000 is the WebSocket protocol's status code for a normal closure.
        QCOMPARE(peer.closeCode(), 1000);
    }

    void theUsersDisconnectEndsATlsLinkWithCloseNotify()
    {
        QTcpServer *server = TestCertificates::createServer(TestCertificates::identity(), this);
        QVERIFY(server->listen(QHostAddress::LocalHost));
        QPointer<QSslSocket> serverSide;
        QStringList closeReasons;
        bool serverSideDisconnected = false;
        connect(server, &QTcpServer::pendingConnectionAvailable, this, [&]() {
            serverSide = qobject_cast<QSslSocket *>(server->nextPendingConnection());
            // The text is copied as the error is raised, because errorString() holds just the
            // latest error.
            connect(serverSide, &QSslSocket::errorOccurred, this,
                    [&]() { closeReasons.append(serverSide->errorString()); });
            connect(serverSide, &QSslSocket::disconnected, this, [&]() { serverSideDisconnected = true; });
        });
        Manager fixture;
        QSignalSpy connected(&fixture.manager, &ZintuConnection::connectedChanged);
        fixture.manager.connectToHost(
                fixture.hostAt(QUrl(QStringLiteral("zintus://127.0.0.1:%1").arg(server->serverPort()))));
        QTRY_COMPARE(connected.count(), 1);
        // The client can finish its side of the TLS handshake before the server does, so the
        // server's side is waited for too. The pointer is null until the server has handed out the
        // connection.
        QTRY_VERIFY(serverSide && serverSide->isEncrypted());

        fixture.manager.disconnectFromHost();
        QTRY_VERIFY(serverSideDisconnected);
        // What a server reads when the client said goodbye in TLS; a link
        // cut below TLS reads as "The remote host closed the connection".
        QVERIFY(closeReasons.contains(QStringLiteral("The TLS/SSL connection has been closed")));
        delete server;
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// has no header for moc to process.
QTEST_MAIN(TestLinkLiveness)
#include "tst_linkliveness.moc"
