// The serial ports a Modbus RTU master may be put on: its own port first,
// then the free ones, and the choice kept on its port while ports come and go.

#include "fieldbus/modbus/modbusrtuportchoices.h"
#include "fieldbus/serialport.h"
#include "fieldbus/serialports.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The port has no parent; the SerialPorts list it is added to becomes its parent, so the tests do
// not delete it themselves.
SerialPort *port(const QString &location, const QString &description = QString())
{
    return new SerialPort(location, QStringLiteral("FTDI"), description, QString());
}

// Reads one role from every row in row order, so a single comparison covers the content, the order
// and the number of rows.
QStringList column(const ModbusRtuPortChoices &choices, int role)
{
    QStringList values;
    for (int row = 0; row < choices.rowCount(); ++row)
        values.append(choices.data(choices.index(row), role).toString());
    return values;
}

} // namespace

// The list of ports is one member that lives through all tests, while the choices and their model
// tester are made anew for each test and each table row.
class TestModbusRtuPortChoices : public QObject
{
    Q_OBJECT

private:
    // Declared before the choices, which point to it, so it is destroyed after them.
    SerialPorts m_ports;
    std::unique_ptr<ModbusRtuPortChoices> m_choices;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

private slots:
    void init()
    {
        // Ports added by the test before would otherwise still be listed.
        m_ports.clear();
        m_choices = std::make_unique<ModbusRtuPortChoices>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_choices.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup()
    {
        // The tester watches the model, so it goes before the model does.
        m_tester.reset();
        m_choices.reset();
    }

    void theChoicesAreTheOwnPortThenTheFreeOnes_data()
    {
        QTest::addColumn<QString>("ownPort");
        QTest::addColumn<QStringList>("locations");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("a new master") << QString() << QStringList{"/dev/ttyUSB0", "/dev/ttyAMA0"}
                                      << QStringList{"USB RS485 (/dev/ttyUSB0)", "/dev/ttyAMA0"};
        // The server's list does not contain ttyUSB1, so there is no description to show and the
        // label is the bare location. A listed port with a telling description reads "USB RS485
        // (/dev/ttyUSB0)".
        QTest::newRow("a master on its port")
                << "/dev/ttyUSB1" << QStringList{"/dev/ttyUSB1", "/dev/ttyUSB0", "/dev/ttyAMA0"}
                << QStringList{"/dev/ttyUSB1", "USB RS485 (/dev/ttyUSB0)", "/dev/ttyAMA0"};
        // ttyAMA0 comes second in the server's list. As own port it moves to the front and is left
        // out of the free ones, which gives two rows and not three.
        QTest::newRow("an own port the server lists as free is listed once")
                << "/dev/ttyAMA0" << QStringList{"/dev/ttyAMA0", "/dev/ttyUSB0"}
                << QStringList{"/dev/ttyAMA0", "USB RS485 (/dev/ttyUSB0)"};
    }

    void theChoicesAreTheOwnPortThenTheFreeOnes()
    {
        QFETCH(QString, ownPort);
        QFETCH(QStringList, locations);
        QFETCH(QStringList, labels);
        m_ports.addSerialPort(port(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("USB RS485")));
        // A description that only repeats the device's name says nothing more.
        m_ports.addSerialPort(port(QStringLiteral("/dev/ttyAMA0"), QStringLiteral("ttyAMA0")));
        m_choices->setOwnPort(ownPort);
        m_choices->setSerialPorts(&m_ports);

        QCOMPARE(m_choices->count(), locations.count());
        QCOMPARE(column(*m_choices, ModbusRtuPortChoices::RoleSystemLocation), locations);
        QCOMPARE(column(*m_choices, ModbusRtuPortChoices::RoleLabel), labels);
        for (int row = 0; row < locations.count(); ++row)
            QCOMPARE(m_choices->locationAt(row), locations.at(row));
        // Both ends are checked: -1, which is also the index for no choice, and the first row past
        // the end give an empty text.
        QCOMPARE(m_choices->locationAt(-1), QString());
        QCOMPARE(m_choices->locationAt(locations.count()), QString());
        QCOMPARE(m_choices->roleNames().value(ModbusRtuPortChoices::RoleLabel), QByteArray("label"));
        QVERIFY(!m_choices->data(m_choices->index(0), Qt::UserRole + 7).isValid());
    }

    // The choice is held as a location, and its index is worked out again whenever the rows
    // change. The test follows the choice through rows added behind it, rows removed before it,
    // and its own removal and return.
    void theChoiceStaysOnItsPortWhilePortsComeAndGo()
    {
        m_ports.addSerialPort(port(QStringLiteral("/dev/ttyUSB0")));
        m_ports.addSerialPort(port(QStringLiteral("/dev/ttyAMA0")));
        m_choices->setSerialPorts(&m_ports);
        QSignalSpy chosenIndex(m_choices.get(), &ModbusRtuPortChoices::chosenIndexChanged);
        QSignalSpy count(m_choices.get(), &ModbusRtuPortChoices::countChanged);
        QCOMPARE(m_choices->chosenIndex(), -1);

        // The rows are ttyUSB0 and ttyAMA0, so the choice lands on index 1.
        m_choices->setChosen(QStringLiteral("/dev/ttyAMA0"));
        QCOMPARE(m_choices->chosenIndex(), 1);
        QCOMPARE(chosenIndex.count(), 1);

        // A port plugged in after it leaves the choice where it is.
        m_ports.addSerialPort(port(QStringLiteral("/dev/ttyUSB2")));
        QCOMPARE(m_choices->count(), 3);
        QCOMPARE(count.count(), 1);
        QCOMPARE(m_choices->chosenIndex(), 1);
        QCOMPARE(chosenIndex.count(), 1);

        // One before it moves it up.
        m_ports.removeSerialPort(QStringLiteral("/dev/ttyUSB0"));
        // With ttyUSB0 gone the rows are ttyAMA0 and ttyUSB2, so the same port now has index 0.
        QCOMPARE(m_choices->chosenIndex(), 0);
        QCOMPARE(m_choices->locationAt(0), QStringLiteral("/dev/ttyAMA0"));

        // The chosen port unplugged: nothing is chosen, until it is back.
        m_ports.removeSerialPort(QStringLiteral("/dev/ttyAMA0"));
        QCOMPARE(m_choices->chosenIndex(), -1);
        // The location outlives the row. Dropping it here would leave nothing to match when the
        // port returns.
        QCOMPARE(m_choices->chosen(), QStringLiteral("/dev/ttyAMA0"));
        m_ports.addSerialPort(port(QStringLiteral("/dev/ttyAMA0")));
        // The returning port is appended behind ttyUSB2, so its index is 1 and not the 0 it had
        // before it was unplugged.
        QCOMPARE(m_choices->chosenIndex(), 1);

        m_ports.clear();
        QCOMPARE(m_choices->count(), 0);
        QCOMPARE(m_choices->chosenIndex(), -1);
    }

    // The own port makes a row by itself, without a list being set. Emptying it removes that row,
    // and the choice that stood on it falls back to -1.
    void theOwnPortIsOfferedWithoutAList()
    {
        m_choices->setOwnPort(QStringLiteral("/dev/ttyUSB1"));
        m_choices->setChosen(QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(column(*m_choices, ModbusRtuPortChoices::RoleSystemLocation), QStringList{"/dev/ttyUSB1"});
        QCOMPARE(m_choices->chosenIndex(), 0);

        m_choices->setOwnPort(QString());
        QCOMPARE(m_choices->count(), 0);
        QCOMPARE(m_choices->chosenIndex(), -1);
    }

    void aListThatGoesLeavesOnlyTheOwnPort()
    {
        // A list of its own, because the test destroys it while the choices still use it.
        auto ports = std::make_unique<SerialPorts>();
        ports->addSerialPort(port(QStringLiteral("/dev/ttyUSB0")));
        m_choices->setOwnPort(QStringLiteral("/dev/ttyUSB1"));
        m_choices->setSerialPorts(ports.get());
        QCOMPARE(m_choices->count(), 2);
        QSignalSpy serialPorts(m_choices.get(), &ModbusRtuPortChoices::serialPortsChanged);
        ports.reset();
        // The destruction itself must be announced, once, and the pointer be dropped; the row of
        // the own port does not depend on the list and stays.
        QCOMPARE(serialPorts.count(), 1);
        QVERIFY(!m_choices->serialPorts());
        QCOMPARE(column(*m_choices, ModbusRtuPortChoices::RoleSystemLocation), QStringList{"/dev/ttyUSB1"});
    }
};

QTEST_GUILESS_MAIN(TestModbusRtuPortChoices)
#include "tst_modbusrtuportchoices.moc"
