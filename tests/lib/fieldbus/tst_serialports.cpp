/*
 * Follows serial ports from the server's data to the list an interface shows. Setting names and
 * maps are converted by SerialPort, the SerialPorts model holds the resulting objects, and
 * SerialPortsProxy sorts and filters that model. A port added to a list becomes its child, and one
 * that is removed or replaced must be gone once the event loop has run. The tests count signals
 * exactly, so one too many fails as well as one too few. Each test builds its own objects, and the
 * proxy tests read the rows back through the proxy.
 */
#include "fieldbus/serialport.h"
#include "fieldbus/serialports.h"
#include "fieldbus/serialportsproxy.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The serial number is made from the location, such as "sn-/dev/ttyUSB0", so it shows which port a
// row holds. Ports that share a location differ only in the manufacturer, for instance "first" and
// "second". The port has no parent until a list takes it.
SerialPort *port(const QString &location, const QString &manufacturer = QStringLiteral("FTDI"))
{
    return new SerialPort(location, manufacturer, QStringLiteral("adapter"), QStringLiteral("sn-") + location);
}

// Goes through the proxy's own rows, so the result shows its order and its filter. The pointer
// from get() is used unchecked, which relies on every row below count() having a port.
QStringList shownLocations(const SerialPortsProxy &proxy)
{
    QStringList locations;
    for (int row = 0; row < proxy.count(); ++row)
        locations.append(proxy.get(row)->systemLocation());
    return locations;
}

} // namespace

class TestSerialPorts : public QObject
{
    Q_OBJECT

private slots:
    // Only the exact key of an enum value converts. Everything else gives -1, which keeps it apart
    // from 0, the number of no parity.
    void lineSettingNamesConvertExactly_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");

        QTest::newRow("no parity") << "parity" << "SerialPortParityNoParity" << 0;
        QTest::newRow("even parity") << "parity" << "SerialPortParityEvenParity" << 2;
        QTest::newRow("odd parity") << "parity" << "SerialPortParityOddParity" << 3;
        QTest::newRow("space parity") << "parity" << "SerialPortParitySpaceParity" << 4;
        QTest::newRow("mark parity") << "parity" << "SerialPortParityMarkParity" << 5;
        // The key for unknown gives the same -1 as a text that is no key at all, so a caller
        // cannot tell the two apart.
        QTest::newRow("unknown parity key") << "parity" << "SerialPortParityUnknownParity" << -1;
        QTest::newRow("empty parity") << "parity" << "" << -1;
        QTest::newRow("parity in lower case") << "parity" << "serialportparitynoparity" << -1;
        // Qt's QMetaEnum::keyToValue() accepts a key with its scope in front, so a conversion that
        // merely passes the text on would let this one through.
        QTest::newRow("scoped parity") << "parity" << "SerialPort::SerialPortParityNoParity" << -1;
        // 2 is the number of even parity, but as text it is not a key.
        QTest::newRow("parity number") << "parity" << "2" << -1;

        QTest::newRow("data 5") << "dataBits" << "SerialPortDataBitsData5" << 5;
        QTest::newRow("data 6") << "dataBits" << "SerialPortDataBitsData6" << 6;
        QTest::newRow("data 7") << "dataBits" << "SerialPortDataBitsData7" << 7;
        QTest::newRow("data 8") << "dataBits" << "SerialPortDataBitsData8" << 8;
        QTest::newRow("unknown data bits key") << "dataBits" << "SerialPortDataBitsUnknownDataBits" << -1;
        // The trailing blank is not trimmed away.
        QTest::newRow("data bits with blank") << "dataBits" << "SerialPortDataBitsData8 " << -1;

        QTest::newRow("one stop") << "stopBits" << "SerialPortStopBitsOneStop" << 1;
        QTest::newRow("one and a half stop") << "stopBits" << "SerialPortStopBitsOneAndHalfStop" << 3;
        QTest::newRow("two stop") << "stopBits" << "SerialPortStopBitsTwoStop" << 2;
        QTest::newRow("unknown stop bits key") << "stopBits" << "SerialPortStopBitsUnknownStopBits" << -1;
        QTest::newRow("stop bits in upper case") << "stopBits" << "SERIALPORTSTOPBITSONESTOP" << -1;
    }

    void lineSettingNamesConvertExactly()
    {
        QFETCH(QString, setting);
        QFETCH(QString, text);
        QFETCH(int, value);

        // The three functions return different enum types; an int takes them all, so one
        // comparison serves the three settings.
        int converted = 0;
        if (setting == QLatin1String("parity"))
            converted = SerialPort::stringToSerialPortParity(text);
        else if (setting == QLatin1String("dataBits"))
            converted = SerialPort::stringToSerialPortDataBits(text);
        else
            converted = SerialPort::stringToSerialPortStopBits(text);
        QCOMPARE(converted, value);
    }

    void portIsReadFromTheServerMapWithEmptyTextsForMissingKeys()
    {
        QObject parent;
        // The map leaves out the manufacturer, gives the serial number as a number and adds a key
        // that is not read. The result must be an empty text, the text "42" and no failure.
        const QVariantMap map = {{"systemLocation", "/dev/ttyAMA0"}, {"description", "UART"},
                                 {"serialNumber", 42}, {"vendorId", 1027}};
        SerialPort *serialPort = SerialPort::unpackSerialPort(map, &parent);
        QCOMPARE(serialPort->parent(), &parent);
        QCOMPARE(serialPort->systemLocation(), QStringLiteral("/dev/ttyAMA0"));
        QCOMPARE(serialPort->manufacturer(), QString());
        QCOMPARE(serialPort->description(), QStringLiteral("UART"));
        QCOMPARE(serialPort->serialNumber(), QStringLiteral("42"));

        SerialPorts ports;
        ports.addSerialPort(serialPort);
        // Adding moves the port from its first parent to the list. It has only one parent at a
        // time, so it is deleted once, with the list.
        QCOMPARE(serialPort->parent(), &ports);
        // A missing manufacturer is still a valid QVariant holding an empty text, unlike the
        // invalid one that an unknown role gives.
        QCOMPARE(ports.data(ports.index(0), SerialPorts::RoleManufacturer), QVariant(QString()));
    }

    void listShowsPortsByRoleFromZero()
    {
        SerialPorts ports;
        QAbstractItemModelTester tester(&ports, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ports.addSerialPort(port("/dev/ttyUSB0"));

        const QHash<int, QByteArray> roles = {{Qt::UserRole, "systemLocation"}, {Qt::UserRole + 1, "manufacturer"},
                                              {Qt::UserRole + 2, "description"}, {Qt::UserRole + 3, "serialNumber"}};
        QCOMPARE(ports.roleNames(), roles);
        const QModelIndex first = ports.index(0);
        QCOMPARE(ports.data(first, SerialPorts::RoleSystemLocation).toString(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(ports.data(first, SerialPorts::RoleSerialNumber).toString(), QStringLiteral("sn-/dev/ttyUSB0"));
        QVERIFY(!ports.data(first, SerialPorts::RoleSerialNumber + 1).isValid());
        // Read by name through the meta-object, the way the interface gets at it.
        QCOMPARE(ports.property("count").toInt(), 1);
    }

    // The rows are ttyUSB0, ttyACM0 and ttyUSB0 again. Only row 0 may go, and find() must then
    // return the second port with that location.
    void removingALocationListedTwiceRemovesOnlyTheFirst()
    {
        SerialPorts ports;
        QAbstractItemModelTester tester(&ports, QAbstractItemModelTester::FailureReportingMode::QtTest);
        SerialPort *first = port("/dev/ttyUSB0", "first");
        ports.addSerialPort(first);
        ports.addSerialPort(port("/dev/ttyACM0"));
        SerialPort *second = port("/dev/ttyUSB0", "second");
        ports.addSerialPort(second);
        QPointer<SerialPort> removed(first);

        QSignalSpy count(&ports, &SerialPorts::countChanged);
        QSignalSpy rowsRemoved(&ports, &SerialPorts::rowsRemoved);
        ports.removeSerialPort(QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(count.count(), 1);
        QCOMPARE(rowsRemoved.count(), 1);
        // Argument 0 of rowsRemoved is the parent index; argument 1 is the first removed row.
        QCOMPARE(rowsRemoved.first().at(1).toInt(), 0);
        QCOMPARE(ports.rowCount(), 2);
        QCOMPARE(ports.find(QStringLiteral("/dev/ttyUSB0")), second);

        // Still there for a reference the interface holds, gone after the event loop.
        QVERIFY(removed);
        // Runs the event loop until the deferred deletion has cleared the pointer, or fails when
        // the time is up.
        QTRY_VERIFY(!removed);
    }

    // Locations are compared with their case, so ttyusb0 does not match ttyUSB0. A removal that
    // finds nothing must stay silent, or views would update for no reason.
    void removingAnUnlistedOrDifferentlyCasedLocationSendsNothing()
    {
        SerialPorts ports;
        ports.addSerialPort(port("/dev/ttyUSB0"));
        QSignalSpy count(&ports, &SerialPorts::countChanged);
        QSignalSpy rowsRemoved(&ports, &SerialPorts::rowsRemoved);
        ports.removeSerialPort(QStringLiteral("/dev/ttyusb0"));
        ports.removeSerialPort(QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(count.count(), 0);
        QCOMPARE(rowsRemoved.count(), 0);
        QCOMPARE(ports.rowCount(), 1);
    }

    // The count is 0 before and after, and the signal is sent all the same. A listener sees one
    // reset and one count signal for the call.
    void clearingAnEmptyListStillResetsAndCounts()
    {
        SerialPorts ports;
        QSignalSpy count(&ports, &SerialPorts::countChanged);
        QSignalSpy reset(&ports, &SerialPorts::modelReset);
        ports.clear();
        QCOMPARE(count.count(), 1);
        QCOMPARE(reset.count(), 1);
    }

    void findAndGetOnAnEmptyListGiveNull()
    {
        SerialPorts ports;
        QVERIFY(!ports.find(QStringLiteral("/dev/ttyUSB0")));
        QVERIFY(!ports.get(0));
        QVERIFY(!ports.get(-1));
    }

    // The port to replace is found by its location. The new object takes over row 1, so views get
    // one dataChanged for that row and no count signal, and the old object is deleted later.
    void replacingAPortKeepsItsRowAndAnnouncesAChange()
    {
        SerialPorts ports;
        QAbstractItemModelTester tester(&ports, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ports.addSerialPort(port("/dev/ttyACM0"));
        QPointer<SerialPort> old(port("/dev/ttyUSB0", "old"));
        ports.addSerialPort(old);

        QSignalSpy changed(&ports, &SerialPorts::dataChanged);
        QSignalSpy count(&ports, &SerialPorts::countChanged);
        SerialPort *replacement = port("/dev/ttyUSB0", "new");
        QVERIFY(ports.replaceSerialPort(replacement));
        QCOMPARE(ports.rowCount(), 2);
        QCOMPARE(ports.get(1), replacement);
        QCOMPARE(replacement->parent(), &ports);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(count.count(), 0);
        QTRY_VERIFY(!old);

        // The list refuses a port whose location it does not hold and leaves its parent unset. It
        // stays with the caller, so the unique_ptr has to delete it.
        std::unique_ptr<SerialPort> stranger(port("/dev/ttyS0"));
        QVERIFY(!ports.replaceSerialPort(stranger.get()));
        QCOMPARE(stranger->parent(), nullptr);
    }

    void proxySortsLocationsInDescendingOrder()
    {
        SerialPorts ports;
        ports.addSerialPort(port("/dev/ttyACM0"));
        ports.addSerialPort(port("/dev/ttyUSB0"));
        SerialPortsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy sourceChanged(&proxy, &SerialPortsProxy::serialPortsChanged);
        QSignalSpy count(&proxy, &SerialPortsProxy::countChanged);
        // Setting the source sends both signals, the count one because the rows go from none to
        // two.
        proxy.setSerialPorts(&ports);
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(count.count(), 1);
        QCOMPARE(proxy.serialPorts(), &ports);

        // The port is added last but shown in the middle, since the proxy sorts new rows as they
        // arrive. In descending order U comes before A, and ttyAMA0 before ttyACM0 because M is
        // greater than C.
        ports.addSerialPort(port("/dev/ttyAMA0"));
        QCOMPARE(count.count(), 2);
        QCOMPARE(shownLocations(proxy),
                 QStringList({"/dev/ttyUSB0", "/dev/ttyAMA0", "/dev/ttyACM0"}));

        // Setting the same source again is no change and sends nothing.
        proxy.setSerialPorts(&ports);
        QCOMPARE(sourceChanged.count(), 1);
    }

    void proxyFiltersOnTheWholeLocation_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");

        // Small letters have higher codes than capitals, so ttyusb0 leads the descending order.
        // ttyUSB0.1 comes before ttyUSB0 because the longer text is the greater one when it begins
        // with the shorter.
        QTest::newRow("no filter shows all") << "" << QStringList({"/dev/ttyusb0", "/dev/ttyUSB0.1", "/dev/ttyUSB0"});
        QTest::newRow("exact location only") << "/dev/ttyUSB0" << QStringList({"/dev/ttyUSB0"});
        // Filters that match no whole location hide every row. The text is neither a prefix nor a
        // pattern, so the star in the next row has no special meaning.
        QTest::newRow("no prefix match") << "/dev/ttyUSB" << QStringList();
        QTest::newRow("no wildcards") << "/dev/tty*" << QStringList();
        QTest::newRow("case-sensitive") << "/dev/TTYUSB0" << QStringList();
    }

    void proxyFiltersOnTheWholeLocation()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);

        SerialPorts ports;
        ports.addSerialPort(port("/dev/ttyUSB0"));
        ports.addSerialPort(port("/dev/ttyUSB0.1"));
        ports.addSerialPort(port("/dev/ttyusb0"));
        SerialPortsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSerialPorts(&ports);

        QSignalSpy filterChanged(&proxy, &SerialPortsProxy::systemLocationFilterChanged);
        QSignalSpy count(&proxy, &SerialPortsProxy::countChanged);
        proxy.setSystemLocationFilter(filter);
        // The filter starts out empty, so setting an empty one is no change and sends neither
        // signal. Every other row of the table shrinks the list from three ports to one or none,
        // with one signal of each kind.
        const int changes = filter.isEmpty() ? 0 : 1;
        QCOMPARE(filterChanged.count(), changes);
        QCOMPARE(count.count(), changes);
        QCOMPARE(proxy.count(), shown.count());
        QCOMPARE(shownLocations(proxy), shown);
    }

    // The range is that of the filtered rows. The source has two ports and the filter leaves one,
    // so get(1) gives null although the source has a row 1.
    void proxyGetOutOfRangeOrWithoutSourceGivesNull()
    {
        SerialPortsProxy proxy;
        QVERIFY(!proxy.get(0));
        QCOMPARE(proxy.count(), 0);

        SerialPorts ports;
        ports.addSerialPort(port("/dev/ttyUSB0"));
        ports.addSerialPort(port("/dev/ttyACM0"));
        proxy.setSerialPorts(&ports);
        proxy.setSystemLocationFilter(QStringLiteral("/dev/ttyACM0"));
        QVERIFY(!proxy.get(-1));
        QVERIFY(!proxy.get(1));
        QVERIFY(!proxy.get(2));
        QCOMPARE(proxy.get(0)->systemLocation(), QStringLiteral("/dev/ttyACM0"));
    }

    // The proxy does not own its source and outlives it here. The destruction must send one change
    // signal and leave the proxy empty, so that later calls do not reach the deleted list.
    void proxyForgetsADestroyedSource()
    {
        SerialPortsProxy proxy;
        auto *ports = new SerialPorts();
        ports->addSerialPort(port("/dev/ttyUSB0"));
        proxy.setSerialPorts(ports);
        QSignalSpy sourceChanged(&proxy, &SerialPortsProxy::serialPortsChanged);
        delete ports;
        QCOMPARE(sourceChanged.count(), 1);
        QVERIFY(!proxy.serialPorts());
        QCOMPARE(proxy.count(), 0);
        QVERIFY(!proxy.get(0));
    }
};

QTEST_GUILESS_MAIN(TestSerialPorts)
#include "tst_serialports.moc"
