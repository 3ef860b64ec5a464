/*
 * Drives the RFCOMM transport through a fake platform that records what the transport asks of its
 * socket and lets a test play the remote side. A test constructs a transport, which creates its
 * socket there and then, takes that socket from the platform, calls connect() with an rfcom URL,
 * and then raises link, data or error events on the socket while signal spies watch the transport.
 * The socket belongs to the transport, so it has to be used while the transport lives. One test
 * leaves the fake out and runs against the real Bluetooth stack.
 */
#include "connection/transport/bluetoothtransport.h"
#include "connection/transport/bluetoothtransportfactoy.h"

#include "fakebluetoothplatform.h"
#include "testlogrules.h"

#include <QSignalSpy>
#include <QtTest>

// The RFCOMM socket comes from the fake platform: this machine has no
// adapter.
class TestBluetoothTransport : public QObject
{
    Q_OBJECT

private:
    // Shared by the tests, since Qt Test runs its slots on one object. Its socket pointer follows
    // the transport built last, so a test reads it right after constructing its own.
    FakeBluetoothPlatform platform;

private slots:
    void theFactoryServesRfcom()
    {
        // Built without a platform, the factory must still produce a transport, and neither
        // encryption nor a certificate may be claimed for it.
        BluetoothTransportFactoy factory;
        QCOMPARE(factory.supportedSchemes(), QStringList({"rfcom"}));
        // The factory hands over a raw pointer without a parent to delete it, so the test takes
        // ownership.
        std::unique_ptr<ZintuTransportInterface> transport(factory.createTransport());
        QVERIFY(qobject_cast<BluetoothTransport *>(transport.get()));
        QVERIFY(!transport->isEncrypted());
        QVERIFY(transport->serverCertificate().isNull());
    }

    void theFactorysTransportsUseItsPlatform()
    {
        BluetoothTransportFactoy factory(&platform);
        std::unique_ptr<ZintuTransportInterface> transport(factory.createTransport());
        // The socket exists before connect() is called: creating the transport is enough to create
        // it.
        QVERIFY(platform.socket);
        // Being a child of the transport is what ties the socket's lifetime to it; the reset below
        // relies on that.
        QCOMPARE(platform.socket->parent(), transport.get());
        transport->connect(QUrl("rfcom://?mac=00:1A:7D:DA:71:13"));
        QCOMPARE(platform.socket->requestedAddress, QBluetoothAddress(QStringLiteral("00:1A:7D:DA:71:13")));
        transport.reset();
        // The platform's pointer has to turn null by itself when the socket is deleted along with
        // its transport.
        QVERIFY(!platform.socket);
    }

    void otherSchemesAreRefusedAndNotStored()
    {
        BluetoothTransport transport(&platform);
        FakeRfcommSocket *socket = platform.socket;
        // The expectation has to be set before the call that logs. It also makes the test fail if
        // the warning does not come. The pattern stops before the URL, so the rest of the line may
        // vary.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BluetoothInterface: Cannot connect. Invalid scheme in url"));
        QVERIFY(!transport.connect(QUrl("zintu://127.0.0.1:2222")));
        // A refused URL leaves no trace: it is not kept in the transport, and the socket has not
        // been asked for an address, so the scheme is checked before the service lookup.
        QVERIFY(transport.url().isEmpty());
        QVERIFY(socket->requestedAddress.isNull());
    }

    void theServiceIsLookedUpOnTheAddressFromTheQuery_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("address");
        QTest::newRow("mac and name") << QUrl("rfcom://?mac=00:1A:7D:DA:71:13&name=zintu-box")
                                      << QStringLiteral("00:1A:7D:DA:71:13");
        QTest::newRow("mac only") << QUrl("rfcom://?mac=00:1A:7D:DA:71:14") << QStringLiteral("00:1A:7D:DA:71:14");
        // A URL without a mac is not refused up front. The same checks run as for the other rows,
        // so connect() still returns true and the invalid address reaches the socket.
        QTest::newRow("no mac: an invalid address") << QUrl("rfcom://?name=zintu-box") << QString();
    }

    void theServiceIsLookedUpOnTheAddressFromTheQuery()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, address);
        BluetoothTransport transport(&platform);
        FakeRfcommSocket *socket = platform.socket;
        QVERIFY(transport.connect(url));
        QCOMPARE(transport.url(), url);
        QCOMPARE(socket->requestedAddress, QBluetoothAddress(address));
        // The service id is the same for all three rows: it does not come from the URL.
        QCOMPARE(socket->requestedUuid, QBluetoothUuid(QStringLiteral("997936b5-d2cd-4c57-b41b-c6048320cd2b")));
        // The state changes within connect() itself, as no event loop has run since.
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateConnecting);
    }

    void aLinkCarriesBytesBothWaysAndLogsOnlySizes()
    {
        // The transport's lines are debug lines of no category.
        TestLogRules::allowDebugOf({QStringLiteral("default")});
        // A failed check returns from the function early, so the quiet rules are restored by a
        // guard. It needs a name: an unnamed temporary would run at once.
        const auto quietAgain = qScopeGuard(&TestLogRules::restoreQuiet);
        BluetoothTransport transport(&platform);
        FakeRfcommSocket *socket = platform.socket;
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy data(&transport, &ZintuTransportInterface::dataReady);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        transport.connect(QUrl("rfcom://?mac=00:1A:7D:DA:71:13"));
        socket->linkUp();
        // Read without waiting, so the transport has to pass the link on directly from the
        // socket's signal.
        QCOMPARE(connected.count(), 1);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateConnected);

        // A message handler is a plain function pointer, so its lambda cannot capture a local; a
        // static list is reachable without capture. It outlives the call, hence the clear.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); });
        // No checks stand between installing the handler and putting the previous one back: a
        // failing one would return and leave this handler in place.
        transport.sendData(R"({"token":"secret-token-1"})");
        socket->receive(R"({"params":{"password":"secret-password-2"}})");
        qInstallMessageHandler(previous);

        QCOMPARE(socket->written, QByteArray(R"({"token":"secret-token-1"})"));
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray(R"({"params":{"password":"secret-password-2"}})"));
        // Without this the loop below would pass on an empty list and prove nothing about what is
        // logged.
        QVERIFY(!messages.isEmpty());
        for (const QString &message : std::as_const(messages))
            QVERIFY2(!message.contains(QLatin1String("secret")), qPrintable(message));

        transport.disconnect();
        QCOMPARE(disconnected.count(), 1);
    }

    void aFailedAttemptEndsInAnErrorAndADisconnect_data()
    {
        QTest::addColumn<QBluetoothSocket::SocketError>("socketError");
        QTest::addColumn<QAbstractSocket::SocketError>("error");
        // The mapping is not one to one: a missing host and a missing service both become
        // HostNotFoundError.
        QTest::newRow("host not found") << QBluetoothSocket::SocketError::HostNotFoundError << QAbstractSocket::HostNotFoundError;
        QTest::newRow("service not found") << QBluetoothSocket::SocketError::ServiceNotFoundError << QAbstractSocket::HostNotFoundError;
        QTest::newRow("network") << QBluetoothSocket::SocketError::NetworkError << QAbstractSocket::NetworkError;
        QTest::newRow("unsupported protocol") << QBluetoothSocket::SocketError::UnsupportedProtocolError << QAbstractSocket::UnsupportedSocketOperationError;
        QTest::newRow("operation") << QBluetoothSocket::SocketError::OperationError << QAbstractSocket::OperationError;
        QTest::newRow("permissions") << QBluetoothSocket::SocketError::MissingPermissionsError << QAbstractSocket::SocketAccessError;
        QTest::newRow("unknown") << QBluetoothSocket::SocketError::UnknownSocketError << QAbstractSocket::UnknownSocketError;
    }

    void aFailedAttemptEndsInAnErrorAndADisconnect()
    {
        QFETCH(QBluetoothSocket::SocketError, socketError);
        QFETCH(QAbstractSocket::SocketError, error);
        BluetoothTransport transport(&platform);
        FakeRfcommSocket *socket = platform.socket;
        QSignalSpy errors(&transport, &ZintuTransportInterface::error);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        // Two spies count signals but cannot tell which came first, so both signals also write to
        // one list.
        QList<QByteArray> order;
        connect(&transport, &ZintuTransportInterface::error, this, [&]() { order.append("error"); });
        connect(&transport, &ZintuTransportInterface::disconnected, this, [&]() { order.append("disconnected"); });

        transport.connect(QUrl("rfcom://?mac=00:1A:7D:DA:71:13"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BluetoothInterface: socket error"));
        socket->fail(socketError);
        // Reported from the event loop, not from inside the socket.
        QCOMPARE(errors.count(), 0);
        // Waiting for the disconnect is enough, because the error comes before it; the count below
        // then also shows that the error was not repeated.
        QTRY_COMPARE(disconnected.count(), 1);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<QAbstractSocket::SocketError>(), error);
        QCOMPARE(order, QList<QByteArray>({"error", "disconnected"}));
    }

    void aLostLinkEndsOnce()
    {
        BluetoothTransport transport(&platform);
        FakeRfcommSocket *socket = platform.socket;
        QSignalSpy errors(&transport, &ZintuTransportInterface::error);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        transport.connect(QUrl("rfcom://?mac=00:1A:7D:DA:71:13"));
        // With the link up first, the failure below is the loss of a working link and not a failed
        // attempt.
        socket->linkUp();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BluetoothInterface: socket error"));
        socket->fail(QBluetoothSocket::SocketError::RemoteHostClosedError);
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
        // There is no second wait: the disconnect must have arrived by the time the wait for the
        // error ends, and only once.
        QCOMPARE(disconnected.count(), 1);
    }

    void withoutAnAdapterTheAttemptFails()
    {
        // The real socket: this machine has no Bluetooth adapter.
        BluetoothTransport transport;
        QSignalSpy errors(&transport, &ZintuTransportInterface::error);
        QSignalSpy connected(&transport, &ZintuTransportInterface::connected);
        QSignalSpy disconnected(&transport, &ZintuTransportInterface::disconnected);
        // The attempt is accepted even without an adapter; the failure arrives later through the
        // signals.
        QVERIFY(transport.connect(QUrl("rfcom://?mac=00:1A:7D:DA:71:13&name=zintu-box")));
        QTRY_COMPARE(disconnected.count(), 1);
        // The real stack may report more than one error, so only the minimum is fixed.
        QVERIFY(errors.count() >= 1);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(transport.connectionState(), ZintuTransportInterface::ConnectionStateDisconnected);
    }
};

// No GUI is needed, but the errors reported from the event loop need the core application this
// macro creates.
QTEST_GUILESS_MAIN(TestBluetoothTransport)
#include "tst_bluetoothtransport.moc"
