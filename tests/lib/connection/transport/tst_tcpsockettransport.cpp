#include "connection/transport/tcpsockettransport.h"
#include "connection/transport/tcpsockettransportfactory.h"

#include "testcertificates.h"

#include <QSignalSpy>
#include <QSslServer>
#include <QTcpServer>
#include <QtTest>

// Serves plain TCP or TLS on loopback and echoes what it receives.
class EchoServer : public QObject
{
public:
    explicit EchoServer(const TestCertificates::Identity &identity = TestCertificates::Identity())
    {
        m_server = TestCertificates::createServer(identity, this);
        // QSslServer hands out the socket once it has begun the handshake.
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this]() {
            while (QTcpSocket *socket = m_server->nextPendingConnection()) {
                sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, socket, [socket]() { socket->write(socket->readAll()); });
            }
        });
        m_server->listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return m_server->serverPort(); }

    QList<QTcpSocket *> sockets;

private:
    QTcpServer *m_server = nullptr;
};

QByteArray joined(const QSignalSpy &dataReady)
{
    QByteArray all;
    for (const QList<QVariant> &arguments : dataReady)
        all += arguments.at(0).toByteArray();
    return all;
}

class TestTcpSocketTransport : public QObject
{
    Q_OBJECT

private slots:
    void theFactoryServesBothSchemes()
    {
        TcpSocketTransportFactory factory;
        QCOMPARE(factory.supportedSchemes(), QStringList({"zintu", "zintus"}));
        std::unique_ptr<ZintuTransportInterface> transport(factory.createTransport(this));
        QVERIFY(qobject_cast<TcpSocketTransport *>(transport.get()));
        QCOMPARE(transport->parent(), this);
    }

    void aPlainLinkCarriesBytesBothWays()
    {
        EchoServer server;
        TcpSocketTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy data(&transport, &ZintuTransportInterface::dataReady);

        const QUrl url(QStringLiteral("zintu://127.0.0.1:%1").arg(server.port()));
        QVERIFY(transport.connect(url));
        QCOMPARE(transport.url(), url);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateConnecting);
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateConnected);
        QVERIFY(!transport.isEncrypted());
        QVERIFY(transport.serverCertificate().isNull());

        const QByteArray message = "{\"id\":1,\"method\":\"JSONRPC.Hello\"}\n";
        transport.sendData(message);
        // TCP keeps no message boundaries; the bytes may come in pieces.
        QTRY_COMPARE(joined(data), message);
    }

    void sentBytesLeaveBeforeTheEventLoopTurnsAgain()
    {
        EchoServer server;
        TcpSocketTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QVERIFY(transport.connect(QUrl(QStringLiteral("zintu://127.0.0.1:%1").arg(server.port()))));
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QTRY_COMPARE(server.sockets.size(), 1);

        transport.sendData("{\"id\":1,\"method\":\"Integrations.GetThings\"}\n");
        // Waiting on the server's socket alone runs no event loop: the bytes
        // arrive only if the transport wrote them out at once, and not after
        // whatever else the loop has queued (a frame to paint, say).
        QVERIFY(server.sockets.first()->waitForReadyRead(10000));
    }

    void aTlsLinkCountsAsConnectedOnceEncrypted()
    {
        const TestCertificates::Identity identity = TestCertificates::identity(QStringLiteral("localhost"));
        QVERIFY(identity.isValid());
        EchoServer server(identity);
        TcpSocketTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy data(&transport, &ZintuTransportInterface::dataReady);
        QList<QSslError::SslError> seen;
        // Accepting must happen inside the emission.
        connect(&transport, &ZintuTransportInterface::sslErrors, this, [&](const QList<QSslError> &errors) {
            for (const QSslError &error : errors)
                seen.append(error.error());
            transport.ignoreSslErrors(errors);
        });
        connect(&transport, &ZintuTransportInterface::connected, this, [&]() {
            QVERIFY(transport.isEncrypted());
            QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateConnected);
        });

        QVERIFY(transport.connect(QUrl(QStringLiteral("zintus://localhost:%1").arg(server.port()))));
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QVERIFY(seen.contains(QSslError::SelfSignedCertificate));
        QCOMPARE(transport.serverCertificate(), identity.certificate);

        transport.sendData("encrypted round trip");
        QTRY_COMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("encrypted round trip"));
    }

    void aTlsLinkWhoseErrorsAreNotAcceptedFails()
    {
        EchoServer server(TestCertificates::identity(QStringLiteral("localhost")));
        TcpSocketTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy sslErrors(&transport, &ZintuTransportInterface::sslErrors);
        QSignalSpy error(&transport, &ZintuTransportInterface::error);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);

        transport.connect(QUrl(QStringLiteral("zintus://127.0.0.1:%1").arg(server.port())));
        QVERIFY(disconnected.wait(TestBounds::pageSettles()));
        QCOMPARE(sslErrors.count(), 1);
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::SslHandshakeFailedError);
        QCOMPARE(connected.count(), 0);
    }

    void aClosedPortIsRefused()
    {
        quint16 port = 0;
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        TcpSocketTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy error(&transport, &ZintuTransportInterface::error);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        transport.connect(QUrl(QStringLiteral("zintu://127.0.0.1:%1").arg(port)));
        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::ConnectionRefusedError);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
    }

    void theServerClosingTheLinkEndsIt()
    {
        EchoServer server;
        TcpSocketTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy error(&transport, &ZintuTransportInterface::error);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        transport.connect(QUrl(QStringLiteral("zintu://127.0.0.1:%1").arg(server.port())));
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QTRY_COMPARE(server.sockets.count(), 1);
        server.sockets.first()->disconnectFromHost();
        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
    }

    void aPeerThatNeverReadsIsGivenUp()
    {
        QTcpServer server;
        // Each peer takes nothing from the network.
        connect(&server, &QTcpServer::pendingConnectionAvailable, this, [&]() {
            while (QTcpSocket *socket = server.nextPendingConnection())
                socket->setReadBufferSize(1);
        });
        QVERIFY(server.listen(QHostAddress::LocalHost));
        TcpSocketTransport transport;
        transport.setWriteLimit(1024 * 1024);
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy error(&transport, &ZintuTransportInterface::error);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        transport.connect(QUrl(QStringLiteral("zintu://127.0.0.1:%1").arg(server.serverPort())));
        QVERIFY(connected.wait(TestBounds::pageSettles()));

        const QByteArray request = QByteArray(256 * 1024, 'x') + '\n';
        int sent = 0;
        // Bounded, should the link never be given up.
        while (disconnected.isEmpty() && sent < 1024) {
            transport.sendData(request);
            ++sent;
            QCoreApplication::processEvents();
        }
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketTimeoutError);
    }

    void disconnectClosesTheLinkAtOnce()
    {
        EchoServer server;
        TcpSocketTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        transport.connect(QUrl(QStringLiteral("zintu://127.0.0.1:%1").arg(server.port())));
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        transport.disconnect();
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
    }

    void otherSchemesAreRefused_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("websocket") << QUrl("ws://127.0.0.1:4444");
        QTest::newRow("tunnel") << QUrl("tunnel://127.0.0.1:2212");
    }

    void otherSchemesAreRefused()
    {
        QFETCH(QUrl, url);
        TcpSocketTransport transport;
        QSignalSpy error(&transport, &ZintuTransportInterface::error);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^TCP socket: Unsupported scheme"));
        QVERIFY(!transport.connect(url));
        QCOMPARE(transport.url(), url);
        QCoreApplication::processEvents();
        QCOMPARE(error.count(), 0);
        QCOMPARE(disconnected.count(), 0);
    }

    void aUrlWithoutPortFailsAfterConnectReturns_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("plain") << QUrl("zintu://127.0.0.1");
        QTest::newRow("TLS") << QUrl("zintus://127.0.0.1");
    }

    void aUrlWithoutPortFailsAfterConnectReturns()
    {
        QFETCH(QUrl, url);
        TcpSocketTransport transport;
        QSignalSpy error(&transport, &ZintuTransportInterface::error);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        QList<QByteArray> signalOrder;
        connect(&transport, &ZintuTransportInterface::error, this, [&]() { signalOrder.append("error"); });
        connect(&transport, &ZintuTransportInterface::disconnected, this, [&]() { signalOrder.append("disconnected"); });

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the URL has no port"));
        transport.connect(url);
        QCOMPARE(error.count(), 0);
        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(error.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::HostNotFoundError);
        QCOMPARE(signalOrder, QList<QByteArray>({"error", "disconnected"}));
    }
};

QTEST_GUILESS_MAIN(TestTcpSocketTransport)
#include "tst_tcpsockettransport.moc"
