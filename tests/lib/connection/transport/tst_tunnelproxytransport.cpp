/*
 * Runs the tunnel transport over loopback against a fake proxy, a bare TCP listener or a closed
 * port, and checks the states and signals its user sees. An attempt sends the proxy two requests;
 * the second is the registration, and its answer decides between connected and disconnected.
 * Functions ending in _data fill the rows that the function of the same name fetches. Spies are
 * created before the step that may emit, since a spy records only what comes after its
 * construction. The last test puts a complete JSON-RPC client in front of the proxy and a test
 * server behind it.
 */
#include "connection/session/jsonrpcclient.h"
#include "connection/transport/remoteproxy/jsonrpcclient.h"
#include "connection/transport/tunnelproxytransport.h"
#include "connection/transport/tunnelproxytransportfactory.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include "faketunnelproxy.h"
#include "testcertificates.h"
#include "testserver.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QtTest>

class TestTunnelProxyTransport : public QObject
{
    Q_OBJECT

private:
    // Random for each run and shared by the tests that need some server uuid. The handshake test
    // uses the uuid of its own server instead.
    QUuid m_serverUuid = QUuid::createUuid();

private slots:
    void initTestCase()
    {
        // A "tunnels" proxy must be trusted by the system; in this process the
        // test certificate is.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(TestCertificates::identity().certificate);
        // The default configuration is process-wide and is taken up by sockets created later, so
        // it has to be set before the first transport connects. QtTest runs initTestCase ahead of
        // the other tests.
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    void theFactoryServesTunnelSchemes()
    {
        TunnelProxyTransportFactory factory;
        QCOMPARE(factory.supportedSchemes(), QStringList({"tunnel", "tunnels"}));
        // The transport has a parent and is also held by the unique_ptr. Deleting it at the end of
        // the function takes it off the parent's list of children, so it is not deleted a second
        // time.
        std::unique_ptr<ZintuTransportInterface> transport(factory.createTransport(this));
        QVERIFY(qobject_cast<TunnelProxyTransport *>(transport.get()));
        QCOMPARE(transport->parent(), this);
    }

    void aTransportIsConnectedOnceTheProxyAcceptsItsRegistration_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("uuidForm");
        QTest::newRow("tunnel") << "tunnel" << "plain";
        QTest::newRow("tunnels") << "tunnels" << "plain";
        QTest::newRow("uuid in braces") << "tunnel" << "braces";
        QTest::newRow("uuid in braces, percent-encoded") << "tunnel" << "encoded";
    }

    void aTransportIsConnectedOnceTheProxyAcceptsItsRegistration()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, uuidForm);
        // A default-constructed identity holds no certificate and gives the plain proxy that the
        // tunnel scheme needs.
        FakeTunnelProxy proxy(scheme == "tunnels" ? TestCertificates::identity() : TestCertificates::Identity());
        // With the answer held back, the test can look at the state between the registration and
        // its reply. Otherwise the connected signal could arrive before those checks.
        proxy.answerRegistration = false;
        TunnelProxyTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        QSignalSpy errors(&transport, &ZintuTransportInterface::error);
        QSignalSpy requests(&proxy, &FakeTunnelProxy::requestReceived);

        QString uuid = m_serverUuid.toString(QUuid::WithoutBraces);
        // toString() without arguments puts the uuid in braces, and percent-encoding turns these
        // into %7B and %7D. All three spellings have to reach the proxy as the same uuid.
        if (uuidForm == "braces")
            uuid = m_serverUuid.toString();
        else if (uuidForm == "encoded")
            uuid = QString::fromLatin1(QUrl::toPercentEncoding(m_serverUuid.toString()));
        // The uuid is filled in last: its encoded form contains %7B, which a later arg() call
        // could take for a place marker.
        const QUrl url(QStringLiteral("%1://127.0.0.1:%2?uuid=%3").arg(scheme).arg(proxy.port()).arg(uuid));

        QVERIFY(transport.connect(url));
        QCOMPARE(transport.url(), url);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateConnecting);
        // Both requests are out and the state is still connecting, which shows that an open socket
        // alone does not count as connected. Index 0 is the client's first request, index 1 the
        // registration examined below.
        QTRY_COMPARE(requests.count(), 2);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateConnecting);
        QCOMPARE(connected.count(), 0);

        const QVariantMap registration = proxy.requests().value(1);
        QCOMPARE(registration.value("method").toString(), "TunnelProxy.RegisterClient");
        const QVariantMap params = registration.value("params").toMap();
        // The server uuid is sent with braces whatever the spelling in the URL, while the client's
        // own uuid is sent without them.
        QCOMPARE(params.value("serverUuid").toString(), m_serverUuid.toString());
        QCOMPARE(params.value("clientUuid").toString(), transport.clientUuid().toString(QUuid::WithoutBraces));
        QCOMPARE(params.value("clientName").toString(), QCoreApplication::applicationName());

        proxy.answerRegistration = true;
        // Id 1 pairs this reply with the registration, and the newline ends the message. Two
        // fields matter: status says that the call was handled, tunnelProxyError whether the
        // tunnel was granted.
        proxy.send(QJsonDocument::fromVariant(QVariantMap{{"id", 1}, {"status", "success"},
                                                          {"params", QVariantMap{{"tunnelProxyError", "TunnelProxyErrorNoError"}}}})
                           .toJson(QJsonDocument::Compact) + '\n');
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateConnected);
        // Even over TLS the proxy, not the server, ends the encryption.
        QVERIFY(!transport.isEncrypted());
        QVERIFY(transport.serverCertificate().isNull());

        transport.disconnect();
        // More than one disconnected signal would be accepted here. What counts is the final
        // state, and that a wanted close reports no error.
        QTRY_VERIFY(disconnected.count() >= 1);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
        QCOMPARE(errors.count(), 0);
    }

    void aFailedAttemptEndsWithDisconnectedOnly_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("nobody listens") << "closed port";
        QTest::newRow("untrusted proxy certificate") << "untrusted";
        QTest::newRow("registration refused") << "refused";
    }

    // The rows fail at different stages: the TCP connect, the TLS handshake and the registration.
    // From outside they must look alike: connect() returns true and disconnected follows, without
    // a connected, error or sslErrors signal.
    void aFailedAttemptEndsWithDisconnectedOnly()
    {
        QFETCH(QString, failure);
        // Stays null in the closed port row. It is declared before the transport, so that the
        // transport is destroyed first and the proxy outlives its link.
        std::unique_ptr<FakeTunnelProxy> proxy;
        QUrl url;
        if (failure == "closed port") {
            // The system picks a free port for this listener, which gives it up at the end of the
            // block. The attempt below then meets a port where nobody listens.
            QTcpServer server;
            server.listen(QHostAddress::LocalHost);
            url = QUrl(QStringLiteral("tunnel://127.0.0.1:%1?uuid=%2").arg(server.serverPort()).arg(m_serverUuid.toString()));
        } else if (failure == "untrusted") {
            // initTestCase added only the certificate of the default identity, so this one for
            // another name does not pass verification.
            proxy.reset(new FakeTunnelProxy(TestCertificates::identity("untrusted.example")));
            url = proxy->url("tunnels", m_serverUuid);
            // ignoreMessage also demands the message: the test fails if it does not come. Expected
            // are the heading and one line with an SSL error.
            QTest::ignoreMessage(QtWarningMsg, "Remote tunnel proxy server SSL errors occurred:");
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^  --> "));
        } else {
            proxy.reset(new FakeTunnelProxy);
            // The status is success although the proxy refuses, so a client that looked at the
            // status alone would take the tunnel for open.
            proxy->registrationResponse = {{"status", "success"},
                                           {"params", QVariantMap{{"tunnelProxyError", "TunnelProxyErrorServerNotFound"}}}};
            url = proxy->url("tunnel", m_serverUuid);
        }
        TunnelProxyTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        QSignalSpy errors(&transport, &ZintuTransportInterface::error);
        QSignalSpy sslErrors(&transport, &ZintuTransportInterface::sslErrors);

        QVERIFY(transport.connect(url));

        // wait() returns true only for a signal emitted from here on. The test would therefore
        // also fail if disconnected came from within connect().
        QVERIFY(disconnected.wait(TestBounds::pageSettles()));
        QCOMPARE(connected.count(), 0);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(sslErrors.count(), 0);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
    }

    void aUrlWithoutPortIsRefusedWithoutASocket()
    {
        FakeTunnelProxy proxy;
        TunnelProxyTransport transport;
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot connect, the tunnel URL has no port:"));
        // True means that the attempt was taken on, not that it can work. A URL without a port is
        // reported through disconnected, so a caller has one path for failures.
        QVERIFY(transport.connect(QUrl("tunnel://127.0.0.1?uuid=" + m_serverUuid.toString(QUuid::WithoutBraces))));
        // Delivered after the caller has returned, like any failed attempt.
        QCOMPARE(disconnected.count(), 0);
        QVERIFY(disconnected.wait(TestBounds::pageSettles()));
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(proxy.linkCount(), 0);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
    }

    // The proxy is asked for the null uuid and decides; the one here
    // refuses, as a proxy knows no server of that uuid.
    void aMissingOrMalformedUuidAsksTheProxyForTheNullUuid_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("no uuid") << "";
        QTest::newRow("no uuid item") << "?name=server";
        QTest::newRow("empty uuid") << "?uuid=";
        QTest::newRow("malformed uuid") << "?uuid=not-a-uuid";
        // Keeps 30 of the 36 characters, so the last group has 6 digits instead of 12 and the text
        // does not parse as a uuid.
        QTest::newRow("truncated uuid") << "?uuid=" + m_serverUuid.toString(QUuid::WithoutBraces).left(30);
    }

    void aMissingOrMalformedUuidAsksTheProxyForTheNullUuid()
    {
        QFETCH(QString, query);
        FakeTunnelProxy proxy;
        proxy.registrationResponse = {{"status", "success"},
                                      {"params", QVariantMap{{"tunnelProxyError", "TunnelProxyErrorServerNotFound"}}}};
        TunnelProxyTransport transport;
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        QSignalSpy requests(&proxy, &FakeTunnelProxy::requestReceived);

        // The query is appended as it stands, with its own question mark, so the empty row gives a
        // URL without any query.
        QVERIFY(transport.connect(QUrl(QStringLiteral("tunnel://127.0.0.1:%1%2").arg(proxy.port()).arg(query))));

        QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 2, 10000);
        // A null QUuid prints as zeros in braces. The transport sends that instead of refusing the
        // URL itself, as it does when the port is absent.
        QCOMPARE(proxy.requests().value(1).value("params").toMap().value("serverUuid").toString(),
                 QUuid().toString());
        QTRY_VERIFY_WITH_TIMEOUT(disconnected.count() >= 1, 10000);
    }

    // A proxy that never opens the tunnel: silent after accepting, a greeting
    // answer without an id, a registration never answered, or a message
    // that never ends.
    void anAttemptThatTheProxyHoldsEndsAsAFailure_data()
    {
        QTest::addColumn<QString>("proxyBehaviour");
        QTest::newRow("silent") << "silent";
        QTest::newRow("greeting answered without id") << "no id";
        QTest::newRow("registration unanswered") << "no registration";
        QTest::newRow("endless message") << "endless";
    }

    // Two peers run in each row and the URL picks one. The silent and no id rows go to the bare
    // listener, which does not answer a registration at all; the other two go to the fake proxy,
    // which receives the registration and leaves it unanswered.
    void anAttemptThatTheProxyHoldsEndsAsAFailure()
    {
        QFETCH(QString, proxyBehaviour);
        QTcpServer silentProxy;
        QVERIFY(silentProxy.listen(QHostAddress::LocalHost));
        QList<QTcpSocket *> accepted;
        connect(&silentProxy, &QTcpServer::newConnection, this, [&]() {
            QTcpSocket *socket = silentProxy.nextPendingConnection();
            accepted.append(socket);
            if (proxyBehaviour == "no id")
                connect(socket, &QTcpSocket::readyRead, socket, [socket]() {
                    socket->readAll();
                    // A complete message that lacks only the id. The client cannot match it to its
                    // request, drops it with a warning and is left waiting until the setup
                    // timeout.
                    socket->write("{\"status\":\"success\",\"params\":{}}\n");
                });
        });
        FakeTunnelProxy proxy;
        proxy.answerRegistration = false;
        QSignalSpy requests(&proxy, &FakeTunnelProxy::requestReceived);

        TunnelProxyTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        // Three rows end by the setup timeout, shortened to 300 ms. The endless row keeps the
        // default timeout, so that it is the size limit that ends the attempt.
        const bool overflow = proxyBehaviour == "endless";
        if (overflow) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^A proxy message outgrew"));
        } else {
            transport.setSetupTimeout(300);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The remote proxy did not open the tunnel within"));
        }
        if (proxyBehaviour == "no id")
            QTest::ignoreMessage(QtWarningMsg, "Dropping a message without a valid id");

        const bool throughFake = proxyBehaviour == "no registration" || overflow;
        const QUrl url = throughFake
                ? proxy.url("tunnel", m_serverUuid)
                : QUrl(QStringLiteral("tunnel://127.0.0.1:%1?uuid=%2").arg(silentProxy.serverPort()).arg(m_serverUuid.toString()));
        QVERIFY(transport.connect(url));
        if (overflow) {
            // Waiting for both requests puts the flood where the answer to the registration would
            // be.
            QTRY_COMPARE_WITH_TIMEOUT(requests.count(), 2, 10000);
            // The padding alone is as long as the buffer may get, so the characters before it take
            // the message over the limit. Neither a closing quote nor a newline follows, so no
            // message is ever complete.
            proxy.send("{\"id\":1,\"padding\":\"" + QByteArray(remoteproxyclient::JsonRpcClient::MaximumBufferSize, 'a'));
        }

        QTRY_VERIFY_WITH_TIMEOUT(disconnected.count() >= 1, 15000);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
    }

    void dataSentBeforeTheTunnelStandsIsDropped()
    {
        TunnelProxyTransport transport;
        QTest::ignoreMessage(QtWarningMsg, "Could not send data. Not connected.");
        // The transport was never asked to connect. Sending must neither start an attempt nor pass
        // without the warning.
        transport.sendData("{\"id\":1}\n");
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
    }

    void eachTransportRegistersUnderItsOwnClientUuid()
    {
        TunnelProxyTransport first;
        TunnelProxyTransport second;
        QVERIFY(!first.clientUuid().isNull());
        // Both live in the same process, so the uuid has to be made for each transport and not
        // once per application.
        QVERIFY(first.clientUuid() != second.clientUuid());
    }

    void aJsonRpcClientCompletesItsHandshakeThroughTheProxy_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("tunnel") << "tunnel";
        QTest::newRow("tunnels") << "tunnels";
    }

    void aJsonRpcClientCompletesItsHandshakeThroughTheProxy()
    {
        QFETCH(QString, scheme);
        TestServer server;
        QVERIFY(server.listen());
        FakeTunnelProxy proxy(scheme == "tunnels" ? TestCertificates::identity() : TestCertificates::Identity());
        // The proxy passes the tunnel's traffic on to this address. The link to the server uses
        // the plain scheme in both rows; only the link between client and proxy changes.
        proxy.coreServer = server.url("zintu");

        JsonRpcClient client;
        ZintuHosts hosts;
        ZintuHost *host = hosts.createCloudHost("Remote", proxy.url(scheme, server.serverUuid()));
        host->setUuid(server.serverUuid());
        client.connectToHost(host);

        QTRY_VERIFY_WITH_TIMEOUT(client.connected(), 10000);
        // One link carries both the registration and the session that follows it.
        QCOMPARE(proxy.linkCount(), 1);
        QCOMPARE(proxy.requests().value(1).value("params").toMap().value("serverUuid").toString(),
                 server.serverUuid().toString());
        // The server's own record shows that the calls travelled through the tunnel to it, and
        // were not answered by the proxy.
        QVERIFY(server.methods().contains("JSONRPC.Hello"));
        QVERIFY(server.methods().contains("JSONRPC.SetNotificationStatus"));
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(TestTunnelProxyTransport)
#include "tst_tunnelproxytransport.moc"
