/*
 * Runs TunnelProxyRemoteConnection against FakeTunnelProxy, a local server, over real TCP, TLS and
 * WebSocket links. An attempt goes from connectServer through the greeting and the registration to
 * the connected tunnel, after which bytes pass in both directions unread. The other tests break
 * that path at one point, by a refusal, a bad certificate, a closed port or a closed link, and
 * check that the state falls back. Everything arrives through the event loop, so spies are
 * attached before connecting and results are awaited with wait or the QTRY macros.
 */
#include "connection/transport/remoteproxy/tunnelproxyremoteconnection.h"

#include "faketunnelproxy.h"
#include "testcertificates.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using remoteproxyclient::TunnelProxyRemoteConnection;

namespace {

// TCP keeps no message borders, so the same bytes may come in one signal or several. Comparing the
// joined bytes makes the tests independent of how they were split.
QByteArray joined(const QSignalSpy &spy)
{
    QByteArray all;
    for (const QList<QVariant> &arguments : spy)
        all += arguments.at(0).toByteArray();
    return all;
}

// Takes the first argument of each recorded signal, which gives the states in the order they were
// entered.
QList<TunnelProxyRemoteConnection::State> states(const QSignalSpy &spy)
{
    QList<TunnelProxyRemoteConnection::State> all;
    for (const QList<QVariant> &arguments : spy)
        all.append(arguments.at(0).value<TunnelProxyRemoteConnection::State>());
    return all;
}

} // namespace

class TestTunnelProxyRemoteConnection : public QObject
{
    Q_OBJECT

private:
    QUuid m_clientUuid = QUuid::createUuid();
    QUuid m_serverUuid = QUuid::createUuid();

    QUrl proxyUrl(const FakeTunnelProxy &proxy, const QString &scheme, const QString &host = "127.0.0.1") const
    {
        // The scheme and host are filled in together in one arg call, then the port, which is
        // asked of the running proxy because it is not fixed in the tests.
        return QUrl(QStringLiteral("%1://%2:%3").arg(scheme, host).arg(proxy.port()));
    }

private slots:
    void aClientGreetsRegistersAndThenPassesBytesThrough_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::newRow("tcp") << false;
        QTest::newRow("ssl") << true;
    }

    void aClientGreetsRegistersAndThenPassesBytesThrough()
    {
        QFETCH(bool, tls);
        FakeTunnelProxy proxy(tls ? TestCertificates::identity() : TestCertificates::Identity());
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        // The test's certificate is self-signed; a user of the library may
        // accept it while the handshake runs.
        connect(&connection, &TunnelProxyRemoteConnection::sslErrors, this,
                [&connection]() { connection.ignoreSslErrors(); });
        // The spies are created before connectServer because a spy records nothing that was
        // emitted earlier, and the first state changes may come during that call.
        QSignalSpy stateChanges(&connection, &TunnelProxyRemoteConnection::stateChanged);
        QSignalSpy remoteConnected(&connection, &TunnelProxyRemoteConnection::remoteConnectedChanged);
        QSignalSpy data(&connection, &TunnelProxyRemoteConnection::dataReady);

        QVERIFY(connection.connectServer(proxyUrl(proxy, tls ? "ssl" : "tcp"), m_serverUuid));
        // wait sees only signals emitted from here on. That is enough, because the greeting and
        // the registration both need answers that can come in only while the event loop runs.
        QVERIFY(remoteConnected.wait(TestBounds::pageSettles()));
        QCOMPARE(remoteConnected.at(0).at(0).toBool(), true);
        QVERIFY(connection.remoteConnected());

        const QList<QVariantMap> requests = proxy.requests();
        // The tunnel is reported up after exactly these two requests, with ids 0 and 1. Anything
        // further sent to the proxy at this stage would be mistaken for data meant for the server.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0), QVariantMap({{"id", 0}, {"method", "RemoteProxy.Hello"}}));
        QCOMPARE(requests.at(1).value("id").toInt(), 1);
        QCOMPARE(requests.at(1).value("method").toString(), "TunnelProxy.RegisterClient");
        QCOMPARE(requests.at(1).value("params").toMap(),
                 QVariantMap({{"clientUuid", m_clientUuid.toString(QUuid::WithoutBraces)},
                              {"clientName", "QJ-energy"},
                              {"serverUuid", m_serverUuid.toString()}}));

        QCOMPARE(connection.remoteProxyServer(), "fake-proxy");
        QCOMPARE(connection.remoteProxyServerName(), "Fake proxy");
        QCOMPARE(connection.remoteProxyServerVersion(), "0.9");
        QCOMPARE(connection.remoteProxyApiVersion(), "0.3");
        const QList<TunnelProxyRemoteConnection::State> seen = states(stateChanges);
        // The early states are checked only for this one being present, while the last two are
        // compared in order. That lets the same test serve both the plain and the encrypted row.
        QVERIFY(seen.contains(TunnelProxyRemoteConnection::StateInitializing));
        QCOMPARE(seen.mid(seen.size() - 2), QList<TunnelProxyRemoteConnection::State>(
                     {TunnelProxyRemoteConnection::StateRegister, TunnelProxyRemoteConnection::StateRemoteConnected}));

        // From now on neither side is read as the proxy's protocol.
        const QByteArray toServer = "{\"id\":1,\"method\":\"JSONRPC.Hello\"}\n";
        // The payload looks like a proxy request and even repeats the registration's id 1, so it
        // would be caught if the connection still interpreted it.
        QVERIFY(connection.sendData(toServer));
        QTRY_COMPARE(proxy.passedThrough(), toServer);
        // The first line imitates a proxy notification, and the second is neither JSON nor closed
        // by a line feed. A parser still at work would swallow the one and hold back or drop the
        // other.
        const QByteArray fromServer = "{\"notification\":\"RemoteProxy.TunnelEstablished\"}\nnot json";
        proxy.send(fromServer);
        QTRY_COMPARE(joined(data), fromServer);
    }

    void aWebSocketProxyCarriesTheSameConversation()
    {
        FakeTunnelProxy proxy(TestCertificates::Identity(), FakeTunnelProxy::Kind::WebSocket);
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy",
                                               TunnelProxyRemoteConnection::ConnectionTypeWebSocket);
        QSignalSpy remoteConnected(&connection, &TunnelProxyRemoteConnection::remoteConnectedChanged);
        QSignalSpy data(&connection, &TunnelProxyRemoteConnection::dataReady);

        connection.connectServer(proxyUrl(proxy, "ws"), m_serverUuid);

        QVERIFY(remoteConnected.wait(TestBounds::pageSettles()));
        QCOMPARE(proxy.link(0).origin, "libzintu-remoteproxyclient");
        // Same greeting and id as over TCP: the transport changes, the conversation does not.
        QCOMPARE(proxy.requests().value(0), QVariantMap({{"id", 0}, {"method", "RemoteProxy.Hello"}}));
        QCOMPARE(proxy.requests().value(1).value("params").toMap().value("serverUuid").toString(), m_serverUuid.toString());
        QVERIFY(connection.sendData("{\"id\":1}\n"));
        QTRY_COMPARE(proxy.passedThrough(), QByteArray("{\"id\":1}\n"));
        proxy.send("{\"id\":1,\"status\":\"success\"}\n");
        QTRY_COMPARE(joined(data), QByteArray("{\"id\":1,\"status\":\"success\"}\n"));

        proxy.closeLinks();
        QTRY_COMPARE(connection.state(), TunnelProxyRemoteConnection::StateDisconnected);
        // One change for the tunnel coming up and one for it going down with the closed link.
        QCOMPARE(remoteConnected.count(), 2);
    }

    void theServersFirstBytesInTheRegistrationReadArePassedUp()
    {
        FakeTunnelProxy proxy;
        // The first line looks like an answer to the greeting and the second stops in the middle.
        // Both belong to the server's side of the tunnel, so they must come out of dataReady
        // unchanged even though they follow the registration response directly.
        proxy.sentAfterRegistration = "{\"id\":0,\"status\":\"success\"}\n{\"id\":1";
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        QSignalSpy remoteConnected(&connection, &TunnelProxyRemoteConnection::remoteConnectedChanged);
        QSignalSpy data(&connection, &TunnelProxyRemoteConnection::dataReady);

        connection.connectServer(proxyUrl(proxy, "tcp"), m_serverUuid);
        QVERIFY(remoteConnected.wait(TestBounds::pageSettles()));
        // The bytes may be signalled after the connected change, so the comparison is retried
        // until they are complete.
        QTRY_COMPARE(joined(data), proxy.sentAfterRegistration);
    }

    void aRefusedGreetingOrRegistrationClosesTheConnection_data()
    {
        QTest::addColumn<QVariantMap>("helloResponse");
        QTest::addColumn<QVariantMap>("registrationResponse");
        QTest::addColumn<QString>("warning");

        const QVariantMap success = {{"status", "success"}, {"params", QVariantMap{{"server", "p"}}}};
        // The registration answer is left empty in this row because the attempt already ends with
        // the greeting.
        QTest::newRow("hello error") << QVariantMap{{"status", "error"}, {"error", "busy"}} << QVariantMap()
                                     << "Could not get initial information from proxy server.";
        QTest::newRow("registration error")
                << success << QVariantMap{{"status", "error"}, {"error", "no"}}
                << "JSON RPC error. Failed to register as tunnel client on the remote proxy server.";
        // The call itself succeeds here and the refusal stands in the params, so the status alone
        // does not tell whether the client was registered.
        QTest::newRow("server not found")
                << success
                << QVariantMap{{"status", "success"},
                               {"params", QVariantMap{{"tunnelProxyError", "TunnelProxyErrorServerNotFound"}}}}
                << "Failed to register as tunnel client on the remote proxy server: \"TunnelProxyErrorServerNotFound\"";
        // An absent error key is read as an empty name and counts as a refusal. The tunnel needs
        // an explicit statement that there was no error.
        QTest::newRow("no error key")
                << success << QVariantMap{{"status", "success"}, {"params", QVariantMap()}}
                << "Failed to register as tunnel client on the remote proxy server: \"\"";
    }

    void aRefusedGreetingOrRegistrationClosesTheConnection()
    {
        QFETCH(QVariantMap, helloResponse);
        QFETCH(QVariantMap, registrationResponse);
        QFETCH(QString, warning);
        FakeTunnelProxy proxy;
        // The answers have to be set before connecting, since the proxy uses them as soon as the
        // requests come in.
        proxy.helloResponse = helloResponse;
        proxy.registrationResponse = registrationResponse;
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        QSignalSpy remoteConnected(&connection, &TunnelProxyRemoteConnection::remoteConnectedChanged);
        QSignalSpy stateChanges(&connection, &TunnelProxyRemoteConnection::stateChanged);

        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        connection.connectServer(proxyUrl(proxy, "tcp"), m_serverUuid);

        QTRY_COMPARE(connection.state(), TunnelProxyRemoteConnection::StateDisconnected);
        // Disconnected is also the state before the attempt, so reaching it proves little. More
        // than one change shows that the attempt got under way and then fell back.
        QVERIFY(stateChanges.count() > 1);
        QCOMPARE(remoteConnected.count(), 0);
        // In the rows with a successful greeting the proxy gave its name as "p". The empty name
        // shows that it does not outlast the failed attempt.
        QCOMPARE(connection.remoteProxyServer(), QString());
    }

    void dataIsRefusedUntilTheTunnelStands()
    {
        FakeTunnelProxy proxy;
        // Without an answer to the registration the attempt stays where it is, which gives the
        // test a stable moment between being connected to the proxy and having a tunnel.
        proxy.answerRegistration = false;
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        QSignalSpy requests(&proxy, &FakeTunnelProxy::requestReceived);

        connection.connectServer(proxyUrl(proxy, "tcp"), m_serverUuid);
        // The second request is the registration, so from here on the connection is waiting for
        // its answer.
        QTRY_COMPARE(requests.count(), 2);
        QCOMPARE(connection.state(), TunnelProxyRemoteConnection::StateRegister);

        QTest::ignoreMessage(QtWarningMsg, "Could not send data. Not connected.");
        // Early data is refused with false and not queued, so the caller has to send it again once
        // the tunnel stands. The refusal does not disturb the running attempt, as the state check
        // below shows.
        QVERIFY(!connection.sendData("{\"id\":1}\n"));
        QCOMPARE(connection.state(), TunnelProxyRemoteConnection::StateRegister);
    }

    void aPlainProxyMayBeGivenByHostName()
    {
        FakeTunnelProxy proxy;
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        QSignalSpy remoteConnected(&connection, &TunnelProxyRemoteConnection::remoteConnectedChanged);

        connection.connectServer(proxyUrl(proxy, "tcp", "localhost"), m_serverUuid);

        QVERIFY(remoteConnected.wait(TestBounds::pageSettles()));
    }

    void anUntrustedProxyCertificateEndsTheAttempt()
    {
        FakeTunnelProxy proxy(TestCertificates::identity());
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        QSignalSpy sslErrors(&connection, &TunnelProxyRemoteConnection::sslErrors);
        QSignalSpy errors(&connection, &TunnelProxyRemoteConnection::errorOccurred);
        QSignalSpy remoteConnected(&connection, &TunnelProxyRemoteConnection::remoteConnectedChanged);

        // No slot calls ignoreSslErrors this time, so the self-signed certificate makes the
        // handshake fail.
        connection.connectServer(proxyUrl(proxy, "ssl"), m_serverUuid);

        QTRY_COMPARE(errors.count(), 1);
        QTRY_COMPARE(connection.state(), TunnelProxyRemoteConnection::StateDisconnected);
        QCOMPARE(sslErrors.count(), 1);
        QCOMPARE(connection.error(), QAbstractSocket::SslHandshakeFailedError);
        QCOMPARE(remoteConnected.count(), 0);
        // Not even the greeting may go out before the handshake has succeeded.
        QVERIFY(proxy.requests().isEmpty());
    }

    void theSameErrorIsReportedAgainOnTheNextAttempt()
    {
        quint16 closedPort = 0;
        {
            // The server is there to get a free port number from the system. Leaving the block
            // destroys it and closes the port, so connecting to that number is refused.
            QTcpServer server;
            server.listen(QHostAddress::LocalHost);
            closedPort = server.serverPort();
        }
        const QUrl url(QStringLiteral("tcp://127.0.0.1:%1").arg(closedPort));
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        QSignalSpy errors(&connection, &TunnelProxyRemoteConnection::errorOccurred);

        connection.connectServer(url, m_serverUuid);
        QTRY_COMPARE(errors.count(), 1);
        connection.connectServer(url, m_serverUuid);
        // The second attempt fails with the same error value as the first. Signalling only when
        // the value changes would leave the count at 1 and the caller without news of the failure.
        QTRY_COMPARE(errors.count(), 2);
        QCOMPARE(errors.at(1).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::ConnectionRefusedError);
    }

    void theProxyClosingATunnelEndsIt()
    {
        FakeTunnelProxy proxy;
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        QSignalSpy remoteConnected(&connection, &TunnelProxyRemoteConnection::remoteConnectedChanged);
        connection.connectServer(proxyUrl(proxy, "tcp"), m_serverUuid);
        QVERIFY(remoteConnected.wait(TestBounds::pageSettles()));

        proxy.closeLinks();

        // The first change was the tunnel coming up, so the second is its end.
        QTRY_COMPARE(remoteConnected.count(), 2);
        QCOMPARE(remoteConnected.at(1).at(0).toBool(), false);
        QCOMPARE(connection.state(), TunnelProxyRemoteConnection::StateDisconnected);
    }

    void aNewAttemptIsNotEndedByTheOldSocketClosing()
    {
        FakeTunnelProxy proxy;
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        QSignalSpy remoteConnected(&connection, &TunnelProxyRemoteConnection::remoteConnectedChanged);
        connection.connectServer(proxyUrl(proxy, "tcp"), m_serverUuid);
        QVERIFY(remoteConnected.wait(TestBounds::pageSettles()));

        // Connecting again without disconnecting first replaces the running tunnel.
        connection.connectServer(proxyUrl(proxy, "tcp"), m_serverUuid);
        // The old socket is closed when it is deleted, after this attempt
        // began.
        QTRY_COMPARE(remoteConnected.count(), 3);
        // The three changes are up with the first tunnel, down when it is replaced and up with the
        // second.
        QCOMPARE(remoteConnected.at(2).at(0).toBool(), true);
        QTRY_COMPARE(proxy.linkCount(), 2);
        // Waits until the proxy sees the first link gone, either as a deleted socket or an
        // unconnected one. Only then has the old socket's closing had its chance to upset the new
        // tunnel, which is what the two checks below rule out.
        QTRY_VERIFY(!proxy.link(0).socket || proxy.link(0).socket->state() == QAbstractSocket::UnconnectedState);
        QVERIFY(connection.remoteConnected());
        QCOMPARE(remoteConnected.count(), 3);
    }

    void disconnectingBeforeConnectingDoesNothing()
    {
        TunnelProxyRemoteConnection connection(m_clientUuid, "QJ-energy");
        QSignalSpy stateChanges(&connection, &TunnelProxyRemoteConnection::stateChanged);
        // Nothing was opened yet, so there is nothing to close, and a state that stays the same
        // must not be signalled.
        connection.disconnectServer();
        QCOMPARE(stateChanges.count(), 0);
        QCOMPARE(connection.state(), TunnelProxyRemoteConnection::StateDisconnected);
        // This is the value reported as long as no error has occurred.
        QCOMPARE(connection.error(), QAbstractSocket::UnknownSocketError);
    }
};

QTEST_GUILESS_MAIN(TestTunnelProxyRemoteConnection)
#include "tst_tunnelproxyremoteconnection.moc"
