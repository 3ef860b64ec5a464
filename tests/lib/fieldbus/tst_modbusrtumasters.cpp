/*
 * Exercises the list model that holds the Modbus RTU masters by calling it directly and recording
 * its signals, so no server or serial port is needed. The helpers build masters with predictable
 * uuids and settings; a test hands them to a model, then changes, looks up or removes them and
 * compares the rows and the signals. Each test makes its own model, so nothing carries over from
 * one to the next. A spy counts only what is sent after it is made, which is why it is created
 * after the set-up and right before the step under test.
 */
#include "fieldbus/modbus/modbusrtumaster.h"
#include "fieldbus/modbus/modbusrtumasters.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// The number is padded to the twelve digits of the last group, so uuidFor(7) ends in 000000000007.
// Equal numbers give equal uuids, which is how a test looks a master up again or makes a twin of
// it.
QUuid uuidFor(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// The master has no parent; the model it is added to disposes of it. Retries, timeout and
// connected are left at their defaults of 3, 100 and false, so the changes to 5, 250 and true in
// the table below are real changes.
ModbusRtuMaster *master(int n)
{
    auto *m = new ModbusRtuMaster();
    m->setModbusUuid(uuidFor(n));
    m->setSerialPort(QStringLiteral("/dev/ttyUSB%1").arg(n));
    m->setBaudrate(9600);
    m->setParity(SerialPort::SerialPortParityNoParity);
    m->setDataBits(SerialPort::SerialPortDataBitsData8);
    m->setStopBits(SerialPort::SerialPortStopBitsOneStop);
    return m;
}

using Change = std::function<void(ModbusRtuMaster *)>;

} // namespace

// A test table stores its cells by meta type, so the alias must be declared before addColumn and
// QFETCH can use it. The macro specialises a Qt template and therefore has to stand outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Change)

class TestModbusRtuMasters : public QObject
{
    Q_OBJECT

private slots:
    void newMasterHasTheDefaults()
    {
        ModbusRtuMaster m;
        QVERIFY(m.modbusUuid().isNull());
        QCOMPARE(m.serialPort(), QString());
        QCOMPARE(m.numberOfRetries(), 3u);
        QCOMPARE(m.timeout(), 100u);
        QCOMPARE(m.connected(), false);
    }

    void eachFieldChangeIsOneRoleChangeOfItsRow_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("serial port") << Change([](ModbusRtuMaster *m) { m->setSerialPort("/dev/ttyAMA0"); })
                                     << int(ModbusRtuMasters::RoleSerialPort) << QVariant("/dev/ttyAMA0");
        QTest::newRow("baudrate") << Change([](ModbusRtuMaster *m) { m->setBaudrate(115200); })
                                  << int(ModbusRtuMasters::RoleBaudrate) << QVariant(115200);
        // The model gives out the number of the enum value, and odd parity is 3 because the
        // numbering runs 0 for none, 2 for even, 3 for odd.
        QTest::newRow("parity") << Change([](ModbusRtuMaster *m) { m->setParity(SerialPort::SerialPortParityOddParity); })
                                << int(ModbusRtuMasters::RoleParity) << QVariant(3);
        QTest::newRow("data bits")
                << Change([](ModbusRtuMaster *m) { m->setDataBits(SerialPort::SerialPortDataBitsData7); })
                << int(ModbusRtuMasters::RoleDataBits) << QVariant(7);
        // The numbers do not follow the length: one and a half stop bits is 3, while two stop bits
        // is 2.
        QTest::newRow("stop bits")
                << Change([](ModbusRtuMaster *m) { m->setStopBits(SerialPort::SerialPortStopBitsOneAndHalfStop); })
                << int(ModbusRtuMasters::RoleStopBits) << QVariant(3);
        QTest::newRow("retries") << Change([](ModbusRtuMaster *m) { m->setNumberOfRetries(5); })
                                 << int(ModbusRtuMasters::RoleNumberOfRetries) << QVariant(5u);
        QTest::newRow("timeout") << Change([](ModbusRtuMaster *m) { m->setTimeout(250); })
                                 << int(ModbusRtuMasters::RoleTimeout) << QVariant(250u);
        QTest::newRow("connected") << Change([](ModbusRtuMaster *m) { m->setConnected(true); })
                                   << int(ModbusRtuMasters::RoleConnected) << QVariant(true);
    }

    // The change is made to the second of two masters. A model that reported row 0 whichever
    // master had changed would pass with a single row, but fails here, where row 1 is expected.
    void eachFieldChangeIsOneRoleChangeOfItsRow()
    {
        QFETCH(Change, change);
        QFETCH(int, role);
        QFETCH(QVariant, value);

        ModbusRtuMasters masters;
        QAbstractItemModelTester tester(&masters, QAbstractItemModelTester::FailureReportingMode::QtTest);
        masters.addModbusRtuMaster(master(1));
        ModbusRtuMaster *second = master(2);
        masters.addModbusRtuMaster(second);

        QSignalSpy changed(&masters, &ModbusRtuMasters::dataChanged);
        change(second);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        // The list must hold exactly the one role. An empty list would also be a valid
        // dataChanged, but it tells views that every role may have changed.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({role}));
        QCOMPARE(masters.data(masters.index(1), role), value);

        // The same value again is no change.
        change(second);
        QCOMPARE(changed.count(), 1);
    }

    void rolesAreNumberedFromTheUserRole()
    {
        ModbusRtuMasters masters;
        masters.addModbusRtuMaster(master(1));
        // The whole hash is compared, so a role that is added, renamed or renumbered fails here
        // and not only in the interface that binds to the names.
        const QHash<int, QByteArray> roles = {{Qt::UserRole, "modbusUuid"}, {Qt::UserRole + 1, "serialPort"},
                                              {Qt::UserRole + 2, "baudrate"}, {Qt::UserRole + 3, "parity"},
                                              {Qt::UserRole + 4, "dataBits"}, {Qt::UserRole + 5, "stopBits"},
                                              {Qt::UserRole + 6, "numberOfRetries"}, {Qt::UserRole + 7, "timeout"},
                                              {Qt::UserRole + 8, "connected"}};
        QCOMPARE(masters.roleNames(), roles);
        QCOMPARE(masters.data(masters.index(0), ModbusRtuMasters::RoleUuid).toUuid(), uuidFor(1));
        // Three ways to ask for nothing: one role past the last, a role below the user roles, and
        // row 1 of a list with a single row. Each must give an invalid QVariant.
        QVERIFY(!masters.data(masters.index(0), ModbusRtuMasters::RoleConnected + 1).isValid());
        QVERIFY(!masters.data(masters.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!masters.data(masters.index(1), ModbusRtuMasters::RoleUuid).isValid());
    }

    void writingRetriesFromTheInterfaceSignalsTheValueAndTheRole()
    {
        ModbusRtuMasters masters;
        ModbusRtuMaster *m = master(1);
        masters.addModbusRtuMaster(m);
        QSignalSpy retries(m, &ModbusRtuMaster::numberOfRetriesChanged);
        QSignalSpy changed(&masters, &ModbusRtuMasters::dataChanged);
        // setProperty() writes through the meta-object, as a QML binding does. It returns true
        // only for a declared property that accepts the value, so the int 5 must convert to the
        // unsigned type.
        QVERIFY(m->setProperty("numberOfRetries", 5));
        QCOMPARE(retries.count(), 1);
        QCOMPARE(retries.first().at(0).toUInt(), 5u);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({ModbusRtuMasters::RoleNumberOfRetries}));
    }

    // The uuid is left out of the change signals, yet the lookup must go by the uuid the master
    // has now: added under 1 and renamed to 7, it is found under 7.
    void uuidIsNoChange()
    {
        ModbusRtuMasters masters;
        ModbusRtuMaster *m = master(1);
        masters.addModbusRtuMaster(m);
        QSignalSpy changed(&masters, &ModbusRtuMasters::dataChanged);
        m->setModbusUuid(uuidFor(7));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(masters.getModbusRtuMaster(uuidFor(7)), m);
    }

    // The uuids in the list are 1, 2, 1. Removing 1 takes row 0 and leaves the twin, which the
    // lookup finds from then on.
    void removingByUuidTakesTheFirstMatchOnly()
    {
        ModbusRtuMasters masters;
        QAbstractItemModelTester tester(&masters, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QPointer<ModbusRtuMaster> first(master(1));
        masters.addModbusRtuMaster(first);
        masters.addModbusRtuMaster(master(2));
        ModbusRtuMaster *twin = master(1);
        masters.addModbusRtuMaster(twin);

        QSignalSpy count(&masters, &ModbusRtuMasters::countChanged);
        masters.removeModbusRtuMaster(uuidFor(1));
        QCOMPARE(count.count(), 1);
        QCOMPARE(masters.rowCount(), 2);
        QCOMPARE(masters.getModbusRtuMaster(uuidFor(1)), twin);
        QCOMPARE(masters.modbusRtuMasters().count(), 2);

        // A removed master awaiting deletion announces nothing for any row.
        QSignalSpy changed(&masters, &ModbusRtuMasters::dataChanged);
        // The removed master is still alive here and goes only when the event loop runs, which
        // QTRY_VERIFY does below. The timeout moves from 100 to 999, a real change, so a model
        // still listening to this master would be caught.
        QVERIFY(first);
        first->setTimeout(999);
        QCOMPARE(changed.count(), 0);
        QTRY_VERIFY(!first);

        // No master has this uuid, so the count stays at the one signal of the earlier removal.
        masters.removeModbusRtuMaster(uuidFor(9));
        QCOMPARE(count.count(), 1);
    }

    void getAndLookUpOutOfRangeGiveNull()
    {
        ModbusRtuMasters masters;
        QVERIFY(!masters.get(0));
        QVERIFY(!masters.get(-1));
        QVERIFY(!masters.getModbusRtuMaster(uuidFor(1)));
    }

    // Each clear() sends one reset and one count signal, even when there were no rows to drop. The
    // count signal therefore does not prove that the number changed.
    void clearingResetsAndCountsAlsoWhenEmpty()
    {
        ModbusRtuMasters masters;
        QAbstractItemModelTester tester(&masters, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&masters, &ModbusRtuMasters::countChanged);
        QSignalSpy reset(&masters, &ModbusRtuMasters::modelReset);
        masters.clear();
        QCOMPARE(count.count(), 1);
        QCOMPARE(reset.count(), 1);

        QPointer<ModbusRtuMaster> m(master(1));
        masters.addModbusRtuMaster(m);
        masters.clear();
        QCOMPARE(masters.rowCount(), 0);
        QTRY_VERIFY(!m);
    }
};

// The macro sets up a QCoreApplication, whose event loop carries out the deferred deletions the
// tests wait for. The .moc file is included because the class with Q_OBJECT is declared in this
// source file.
QTEST_GUILESS_MAIN(TestModbusRtuMasters)
#include "tst_modbusrtumasters.moc"
