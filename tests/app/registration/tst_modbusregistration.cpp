/*
 * Loads small QML documents against the Modbus RTU and serial-port types and checks which of them
 * a document may create and what values it reads. initTestCase() registers the core types, and Qt
 * Test runs it ahead of the test slots, so the import of Zintu 1.0 resolves in each of them. Every
 * test builds an engine of its own and goes through create(), which gives back either an object or
 * the error text.
 */
#include "registration/coreregistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

// The Modbus RTU and serial-port types as the interface documents see them.
class TestModbusRegistration : public QObject
{
    Q_OBJECT

private:
    // Gives null when the document does not compile or its root cannot be made; *error is
    // overwritten in both cases. The tests declare the engine before the object, so the object is
    // destroyed first.
    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &document, QString *error)
    {
        QQmlComponent component(&engine);
        component.setData("import Zintu 1.0\n" + document, QUrl());
        // The errors are read after create(), so that those from the creation are included as well
        // as those from compiling.
        std::unique_ptr<QObject> object(component.create());
        *error = component.errorString();
        return object;
    }

private slots:
    void initTestCase()
    {
        Zintu::Core::registerQmlTypes();
    }

    void uncreatableTypesGiveTheirReason_data()
    {
        QTest::addColumn<QString>("type");
        // Compared letter by letter with the registered text, so a change of wording there has to
        // be made here too.
        QTest::addColumn<QString>("reason");

        QTest::newRow("ModbusRtuMaster") << "ModbusRtuMaster" << "Get it from the ModbusRtuMasters";
        QTest::newRow("ModbusRtuMasters") << "ModbusRtuMasters" << "Get it from the ModbusRtuManager";
        QTest::newRow("SerialPort") << "SerialPort" << "Get it from the SerialPorts";
        QTest::newRow("SerialPorts") << "SerialPorts" << "Get it from the apropriate manager object.";
    }

    void uncreatableTypesGiveTheirReason()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);

        QQmlEngine engine;
        QString error;
        QVERIFY(!create(engine, type.toUtf8() + " {}\n", &error));
        // The error text also holds the place in the document, hence contains() and not a
        // comparison of the whole.
        QVERIFY2(error.contains(reason), qPrintable(error));
    }

    void creatableTypesAreMade_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("ModbusRtuManager") << "ModbusRtuManager";
        QTest::newRow("SerialPortsProxy") << "SerialPortsProxy";
        QTest::newRow("ModbusRtuPortChoices") << "ModbusRtuPortChoices";
        QTest::newRow("ModbusRtuTexts") << "ModbusRtuTexts";
    }

    void creatableTypesAreMade()
    {
        QFETCH(QString, type);
        QQmlEngine engine;
        QString error;
        QVERIFY2(create(engine, type.toUtf8() + " {}\n", &error), qPrintable(error));
    }

    void documentsPassLineSettingsByName()
    {
        QQmlEngine engine;
        QString error;
        // Has to be set before the document is created, and it also demands the warning: the test
        // fails if none arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No engine set on the Modbus RTU manager")));
        std::unique_ptr<QObject> object = create(engine,
                "ModbusRtuManager {\n"
                "    property int parity: SerialPort.SerialPortParityEvenParity\n"
                "    property int stopBits: SerialPort.SerialPortStopBitsOneAndHalfStop\n"
                "    property int commandId: addModbusRtuMaster(\"/dev/ttyUSB0\", 9600,\n"
                "        SerialPort.SerialPortParityEvenParity, SerialPort.SerialPortDataBitsData8,\n"
                "        SerialPort.SerialPortStopBitsOneAndHalfStop, 3, 100)\n"
                "    property int portCount: serialPorts.count\n"
                "}\n", &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("parity").toInt(), 2);
        // One and a half stop bits has the value 3, a code and not a count of bits.
        QCOMPARE(object->property("stopBits").toInt(), 3);
        // No engine was set, so the call yields -1 in place of a command id.
        QCOMPARE(object->property("commandId").toInt(), -1);
        QCOMPARE(object->property("portCount").toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestModbusRegistration)
#include "tst_modbusregistration.moc"
