/*
 * Runs the WebSocket transport against real servers on loopback: an echo server, plain or with
 * TLS, a peer that floods pings without reading, and a closed port. The tests connect, let the
 * event loop run until a signal or a condition is met, then compare what both ends saw. The
 * client's connected signal does not prove that the server has handed out its socket yet, so a
 * test that needs the server's socket first waits for it or for data that passed through it.
 */
#include "connection/transport/websockettransport.h"
#include "connection/transport/websockettransportfactory.h"

#include "silentwebsocketpeer.h"
#include "testcertificates.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

// Echoes every text frame back on loopback, plain or over TLS.
class EchoWebSocketServer : public QObject
{
public:
    // The server listens on a port picked by the system when the constructor returns, so url() can
    // be used at once. No Q_OBJECT is needed, as the class declares no signals or slots and
    // connects to lambdas.
    explicit EchoWebSocketServer(bool secure)
        : m_server(QStringLiteral("echo"), secure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode)
    {
        if (secure) {
            const TestCertificates::Identity identity = TestCertificates::identity(QStringLiteral("localhost"));
            m_server.setSslConfiguration(identity.serverConfiguration());
        }
        connect(&m_server, &QWebSocketServer::newConnection, this, [this]() {
            while (QWebSocket *socket = m_server.nextPendingConnection()) {
                // A pending socket is first a child of the QWebSocketServer. Here it moves to this
                // object and is deleted with it.
                socket->setParent(this);
                sockets.append(socket);
                connect(socket, &QWebSocket::textMessageReceived, socket, [this, socket](const QString &text) {
                    received.append(text);
                    socket->sendTextMessage(text);
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return m_server.serverUrl(); }

    QList<QWebSocket *> sockets;
    // One entry for each message, in order of arrival, so the length of the list shows whether a
    // text was split.
    QStringList received;

private:
    QWebSocketServer m_server;
};

class TestWebsocketTransport : public QObject
{
    Q_OBJECT

private slots:
    void theFactoryServesBothSchemes()
    {
        WebsocketTransportFactory factory;
        QCOMPARE(factory.supportedSchemes(), QStringList({"ws", "wss"}));
        std::unique_ptr<ZintuTransportInterface> transport(factory.createTransport());
        QVERIFY(qobject_cast<WebsocketTransport *>(transport.get()));
    }

    void encryptionFollowsTheSchemeBeforeTheLinkIsUp_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("wss") << QUrl("wss://127.0.0.1:1") << true;
        QTest::newRow("ws") << QUrl("ws://127.0.0.1:1") << false;
    }

    void encryptionFollowsTheSchemeBeforeTheLinkIsUp()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, encrypted);
        WebsocketTransport transport;
        QVERIFY(transport.connect(url));
        // No event loop has run since connect(), so no link can be up yet. The answer can come
        // only from the scheme of the URL.
        QCOMPARE(transport.isEncrypted(), encrypted);
        transport.disconnect();
    }

    void aLargeUtf8MessageTravelsAsOneTextFrame_data()
    {
        QTest::addColumn<bool>("secure");
        QTest::newRow("ws") << false;
        QTest::newRow("wss") << true;
    }

    void aLargeUtf8MessageTravelsAsOneTextFrame()
    {
        QFETCH(bool, secure);
        EchoWebSocketServer server(secure);
        QVERIFY(server.url().isValid());
        WebsocketTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy data(&transport, &ZintuTransportInterface::dataReady);
        // The test certificate is not one the system knows. The errors have to be ignored while
        // the signal is being delivered, because the handshake is given up once the handlers
        // return without that.
        connect(&transport, &ZintuTransportInterface::sslErrors, this,
                [&](const QList<QSslError> &errors) { transport.ignoreSslErrors(errors); });

        QUrl url = server.url();
        // The server reports a numeric loopback address, but its certificate is made for
        // localhost.
        url.setHost(QStringLiteral("localhost"));
        QCOMPARE(url.scheme(), secure ? QStringLiteral("wss") : QStringLiteral("ws"));
        QVERIFY(transport.connect(url));
        QCOMPARE(transport.url(), url);
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateConnected);
        QCOMPARE(transport.serverCertificate().isNull(), !secure);

        QString text = QStringLiteral("{\"id\":7,\"params\":{\"name\":\"");
        // The size counts UTF-16 units. The opening has 26 and each round adds 28, so 214 rounds
        // give 6018. In UTF-8 each round takes 33 bytes, so a mix-up of characters and bytes would
        // show.
        while (text.size() < 6000)
            text += QStringLiteral("Wärmepumpe ☀ Ladestation 🔌 ");
        text += QStringLiteral("\"}}\n");
        const QByteArray message = text.toUtf8();
        transport.sendData(message);

        QTRY_COMPARE(data.count(), 1);
        // A list with exactly one entry proves that the text arrived whole, its final newline
        // included.
        QCOMPARE(server.received, QStringList({text}));
        QCOMPARE(data.at(0).at(0).toByteArray(), message);
        QCOMPARE(server.sockets.first()->origin(), QCoreApplication::applicationName());
    }

    void disconnectSendsANormalClosure()
    {
        EchoWebSocketServer server(false);
        WebsocketTransport transport;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        transport.connect(server.url());
        QVERIFY(connected.wait(TestBounds::pageSettles()));
        // The client may learn of the link before the server hands out its socket, and first()
        // needs a list that is not empty.
        QTRY_COMPARE(server.sockets.count(), 1);
        QSignalSpy serverSide(server.sockets.first(), &QWebSocket::disconnected);

        transport.disconnect();
        // The client reports disconnected from within disconnect(), without waiting for the peer.
        // The server learns of it later through the close frame.
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
        QVERIFY(serverSide.wait(TestBounds::pageSettles()));
        QCOMPARE(server.sockets.first()->closeCode(), QWebSocketProtocol::CloseCodeNormal);
    }

    void aPeerThatPingsAndNeverReadsIsGivenUp()
    {
        SilentWebSocketPeer peer;
        // Bounded, should the link never be given up.
        peer.setPingFlood(256 * 1024 * 1024);
        QVERIFY(peer.listen());
        WebsocketTransport transport;
        // A WebSocket client answers pings with pongs. As the peer never reads, these pile up in
        // the client's write buffer until they pass this limit of 1 MiB.
        transport.setWriteLimit(1024 * 1024);
        QSignalSpy error(&transport, &ZintuTransportInterface::error);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        QVERIFY(transport.connect(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(peer.port()))));

        QVERIFY(disconnected.wait(20000));
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketTimeoutError);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
        // A quarter of the 256 MiB at which the flood would stop by itself, so it is the limit
        // that ended the link and not the end of the flood.
        QVERIFY(peer.pingBytesWritten() < 64 * 1024 * 1024);
    }

    void aClosedPortIsRefused()
    {
        // The port outlives the block below, while the listener that reserved it is closed at the
        // end of that block.
        quint16 port = 0;
        {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        WebsocketTransport transport;
        QSignalSpy error(&transport, &ZintuTransportInterface::error);
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        transport.connect(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        QTRY_COMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::ConnectionRefusedError);
        QCOMPARE(connected.count(), 0);
    }
};

// The tests need only an event loop, so a QCoreApplication is enough and no display is required.
QTEST_GUILESS_MAIN(TestWebsocketTransport)
#include "tst_websockettransport.moc"
