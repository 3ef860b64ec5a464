// The Modbus RTU pages against the test server: the server's masters with
// their settings and state in words, adding one on a free serial port with
// chosen settings, a refusal that keeps the dialog and what was chosen,
// changing a master's settings, removing one only when confirmed, and a
// server without Modbus RTU.

#include "interfacetest.h"

#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/modbus/modbusrtuportchoices.h"
#include "fieldbus/serialports.h"
#include "testmodbusrtu.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// A count in words as the program writes it, in the catalogue's plural form
// where one is installed.
QString plural(const char *text, int count)
{
    return QCoreApplication::translate("ModbusRtuTexts", text, nullptr, count);
}

} // namespace

class TestModbusPages : public InterfaceTest
{
    Q_OBJECT

private:
    TestModbusRtu &modbus() { return home().modbus(); }

    ModbusRtuManager *openModbusSettings()
    {
        QObject *settings = openServerSettingsEntry(QStringLiteral("modbus"), QStringLiteral("modbusSettingsPage"));
        // The page takes taps once it has moved in.
        if (!settings || !server().waitFor([this]() { return !thingsStack()->property("busy").toBool(); }))
            return nullptr;
        return settings ? qobject_cast<ModbusRtuManager *>(find(QStringLiteral("modbusManager"), settings)) : nullptr;
    }

    QString text(const QString &name, QObject *within = nullptr)
    {
        QObject *object = find(name, within ? within : topPage());
        return object ? object->property("text").toString() : QString();
    }

    QObject *masterCard(const QString &serialPort) { return find(QStringLiteral("modbusMaster_") + serialPort, topPage()); }

    int masterCount() { return find(QStringLiteral("modbusMasterList"), topPage())->property("count").toInt(); }

    QObject *dialog() { return find(QStringLiteral("modbusMasterDialog")); }

    bool dialogOpen() { return dialog()->property("opened").toBool(); }

    // Closed, its leaving transition over: the page takes taps again.
    bool dialogGone() { return !dialog()->property("visible").toBool(); }

    // Gives the control the keyboard, as a tab or a click would.
    void focus(const QString &name)
    {
        QObject *control = find(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY(QMetaObject::invokeMethod(control, "forceActiveFocus"));
        QTRY_VERIFY(focusIsIn(name));
    }

    // Steps a closed drop-down with the arrow keys.
    void step(const QString &box, int steps)
    {
        focus(box);
        for (int i = 0; i < qAbs(steps); ++i)
            key(steps < 0 ? Qt::Key_Up : Qt::Key_Down);
    }

    // Types over what a field holds.
    void retype(const QString &field, const QString &typed)
    {
        focus(field);
        key(Qt::Key_A, Qt::ControlModifier);
        type(typed);
    }

    QVariant value(const QString &box) { return find(box)->property("currentValue"); }

    QString shown(const QString &box) { return find(box)->property("displayText").toString(); }

    QString typedIn(const QString &spinBox)
    {
        auto *item = qobject_cast<QQuickItem *>(find(spinBox));
        return item ? item->property("contentItem").value<QQuickItem *>()->property("text").toString() : QString();
    }

    std::unique_ptr<QAbstractItemModelTester> m_portChoicesTester;

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void cleanupTestCase() { m_portChoicesTester.reset(); }

    void theServerSettingsOfferModbus()
    {
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QObject *entry = nullptr;
        QTRY_VERIFY((entry = find(QStringLiteral("serverSettingsEntry_modbus"), topPage())));
        QCOMPARE(entry->property("text").toString(), QStringLiteral("Modbus RTU"));
        backToThings();
    }

    void theListShowsTheMasterWithItsSettingsAndStateInWords()
    {
        ModbusRtuManager *manager = openModbusSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QTRY_COMPARE(masterCount(), 1);
        // The form's port choices, checked from here on as the server changes them.
        auto *choices = qobject_cast<ModbusRtuPortChoices *>(find(QStringLiteral("modbusPortChoices")));
        QVERIFY(choices);
        m_portChoicesTester = std::make_unique<QAbstractItemModelTester>(
                choices, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QObject *card = masterCard(QStringLiteral("/dev/ttyUSB1"));
        QVERIFY(card);
        QCOMPARE(text(QStringLiteral("modbusMasterPort"), card), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(text(QStringLiteral("modbusMasterState"), card), QStringLiteral("Connected"));
        QCOMPARE(text(QStringLiteral("modbusMasterLine"), card),
                 QStringLiteral("19200 baud, %1, even parity, 1 stop bit").arg(plural("%n data bit(s)", 8)));
        QCOMPARE(text(QStringLiteral("modbusMasterRequests"), card), QStringLiteral("Timeout 100 ms, %1").arg(plural("%n retry(ies)", 3)));
        QVERIFY(!find(QStringLiteral("modbusUnsupported"), topPage())->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("modbusNoMasters"), topPage())->property("visible").toBool());
        shoot(QStringLiteral("modbus-masters"));

        // The server loses the bus, and finds it again.
        QVERIFY(modbus().changeModbusRtuMaster(TestModbusRtu::fixtureMasterUuid(), QStringLiteral("connected"), false));
        QTRY_COMPARE(text(QStringLiteral("modbusMasterState"), card), QStringLiteral("Not connected"));
        QVERIFY(modbus().changeModbusRtuMaster(TestModbusRtu::fixtureMasterUuid(), QStringLiteral("connected"), true));
        QTRY_COMPARE(text(QStringLiteral("modbusMasterState"), card), QStringLiteral("Connected"));
    }

    void aNewMasterStartsWithTheUsualSettingsOnAFreePort()
    {
        tap(find(QStringLiteral("addModbusMasterButton"), topPage()));
        QTRY_VERIFY(dialogOpen());
        QCOMPARE(find(QStringLiteral("dialogTitle"), dialog())->property("text").toString(),
                 QStringLiteral("Add a Modbus RTU master"));
        // Only free ports: the master's own is not offered.
        QCOMPARE(find(QStringLiteral("modbusPortChoices"))->property("count").toInt(), 2);
        QCOMPARE(value(QStringLiteral("modbusPortBox")).toString(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(shown(QStringLiteral("modbusPortBox")), QStringLiteral("USB RS485 adapter (/dev/ttyUSB0)"));
        QCOMPARE(value(QStringLiteral("modbusBaudrateBox")).toInt(), 19200);
        QCOMPARE(shown(QStringLiteral("modbusParityBox")), QStringLiteral("Even"));
        QCOMPARE(shown(QStringLiteral("modbusDataBitsBox")), QStringLiteral("8"));
        QCOMPARE(shown(QStringLiteral("modbusStopBitsBox")), QStringLiteral("1"));
        QCOMPARE(find(QStringLiteral("modbusTimeoutBox"))->property("value").toInt(), 100);
        QCOMPARE(find(QStringLiteral("modbusRetriesBox"))->property("value").toInt(), 3);
        QVERIFY(find(QStringLiteral("modbusMasterSubmitButton"))->property("enabled").toBool());
        shoot(QStringLiteral("modbus-add-master"));
    }

    void theChosenSettingsReachTheServerAndARefusalKeepsThem()
    {
        step(QStringLiteral("modbusPortBox"), 1);
        step(QStringLiteral("modbusBaudrateBox"), -1);
        step(QStringLiteral("modbusParityBox"), -1);
        step(QStringLiteral("modbusDataBitsBox"), 1);
        step(QStringLiteral("modbusStopBitsBox"), 2);
        // Too short a timeout for the server.
        retype(QStringLiteral("modbusTimeoutBox"), QStringLiteral("5"));
        retype(QStringLiteral("modbusRetriesBox"), QStringLiteral("5"));
        QCOMPARE(shown(QStringLiteral("modbusPortBox")), QStringLiteral("/dev/ttyAMA0"));
        QCOMPARE(shown(QStringLiteral("modbusBaudrateBox")), QStringLiteral("9600 baud"));
        QCOMPARE(shown(QStringLiteral("modbusParityBox")), QStringLiteral("None"));
        QCOMPARE(shown(QStringLiteral("modbusDataBitsBox")), QStringLiteral("7"));
        QCOMPARE(shown(QStringLiteral("modbusStopBitsBox")), QStringLiteral("2"));

        tap(find(QStringLiteral("modbusMasterSubmitButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("ModbusRtu.AddModbusRtuMaster")));
        QVariantMap sent{{QStringLiteral("serialPort"), QStringLiteral("/dev/ttyAMA0")},
                         {QStringLiteral("baudrate"), 9600},
                         {QStringLiteral("parity"), QStringLiteral("SerialPortParityNoParity")},
                         {QStringLiteral("dataBits"), QStringLiteral("SerialPortDataBitsData7")},
                         {QStringLiteral("stopBits"), QStringLiteral("SerialPortStopBitsTwoStop")},
                         {QStringLiteral("numberOfRetries"), 5},
                         {QStringLiteral("timeout"), 5}};
        QCOMPARE(server().lastRequest(QStringLiteral("ModbusRtu.AddModbusRtuMaster")).params, sent);

        QTRY_COMPARE(text(QStringLiteral("modbusMasterDialogAnswer"), dialog()),
                     QStringLiteral("The server does not accept this timeout."));
        QVERIFY(dialogOpen());
        QCOMPARE(shown(QStringLiteral("modbusPortBox")), QStringLiteral("/dev/ttyAMA0"));
        QCOMPARE(value(QStringLiteral("modbusBaudrateBox")).toInt(), 9600);
        QCOMPARE(shown(QStringLiteral("modbusParityBox")), QStringLiteral("None"));
        QCOMPARE(shown(QStringLiteral("modbusDataBitsBox")), QStringLiteral("7"));
        QCOMPARE(shown(QStringLiteral("modbusStopBitsBox")), QStringLiteral("2"));
        QCOMPARE(typedIn(QStringLiteral("modbusTimeoutBox")), QStringLiteral("5"));
        QCOMPARE(typedIn(QStringLiteral("modbusRetriesBox")), QStringLiteral("5"));
        QCOMPARE(masterCount(), 1);
        shoot(QStringLiteral("modbus-add-refused"));

        // A longer timeout is taken: the dialog closes on the new master.
        retype(QStringLiteral("modbusTimeoutBox"), QStringLiteral("250"));
        tap(find(QStringLiteral("modbusMasterSubmitButton")));
        QVERIFY(server().waitForRequests(QStringLiteral("ModbusRtu.AddModbusRtuMaster"), 2));
        sent.insert(QStringLiteral("timeout"), 250);
        QCOMPARE(server().lastRequest(QStringLiteral("ModbusRtu.AddModbusRtuMaster")).params, sent);
        QTRY_VERIFY(dialogGone());
        QTRY_COMPARE(masterCount(), 2);
        QObject *card = masterCard(QStringLiteral("/dev/ttyAMA0"));
        QVERIFY(card);
        QCOMPARE(text(QStringLiteral("modbusMasterLine"), card),
                 QStringLiteral("9600 baud, %1, no parity, 2 stop bits").arg(plural("%n data bit(s)", 7)));
        QCOMPARE(text(QStringLiteral("modbusMasterRequests"), card), QStringLiteral("Timeout 250 ms, %1").arg(plural("%n retry(ies)", 5)));
        QCOMPARE(text(QStringLiteral("modbusMasterState"), card), QStringLiteral("Connected"));
        // The port is taken: only one free port is left to offer.
        QTRY_COMPARE(find(QStringLiteral("modbusPortChoices"))->property("count").toInt(), 1);
    }

    void aMastersSettingsAreChangedAndARefusalIsSaidInWords()
    {
        const QUuid added = modbus().modbusRtuMasters.last().toMap().value(QStringLiteral("modbusUuid")).toUuid();
        QVERIFY(!added.isNull());
        tap(find(QStringLiteral("editModbusMaster"), masterCard(QStringLiteral("/dev/ttyAMA0"))));
        QTRY_VERIFY(dialogOpen());
        QCOMPARE(find(QStringLiteral("dialogTitle"), dialog())->property("text").toString(),
                 QStringLiteral("Modbus RTU master settings"));
        // Its own port first, then the free one.
        QCOMPARE(find(QStringLiteral("modbusPortChoices"))->property("count").toInt(), 2);
        QCOMPARE(shown(QStringLiteral("modbusPortBox")), QStringLiteral("/dev/ttyAMA0"));
        QCOMPARE(value(QStringLiteral("modbusBaudrateBox")).toInt(), 9600);
        QCOMPARE(shown(QStringLiteral("modbusParityBox")), QStringLiteral("None"));
        QCOMPARE(shown(QStringLiteral("modbusDataBitsBox")), QStringLiteral("7"));
        QCOMPARE(shown(QStringLiteral("modbusStopBitsBox")), QStringLiteral("2"));
        QCOMPARE(find(QStringLiteral("modbusTimeoutBox"))->property("value").toInt(), 250);
        QCOMPARE(find(QStringLiteral("modbusRetriesBox"))->property("value").toInt(), 5);
        QCOMPARE(text(QStringLiteral("modbusMasterSubmitButton"), dialog()), QStringLiteral("Save"));
        shoot(QStringLiteral("modbus-edit-master"));

        // The adapter does not take the faster line.
        modbus().errors.insert(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster"),
                               QStringLiteral("ModbusRtuErrorConnectionFailed"));
        step(QStringLiteral("modbusBaudrateBox"), 1);
        tap(find(QStringLiteral("modbusMasterSubmitButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster")));
        QTRY_COMPARE(text(QStringLiteral("modbusMasterDialogAnswer"), dialog()),
                     QStringLiteral("The server could not open the serial port with these settings."));
        QVERIFY(dialogOpen());
        QCOMPARE(value(QStringLiteral("modbusBaudrateBox")).toInt(), 19200);
        modbus().errors.clear();

        tap(find(QStringLiteral("modbusMasterSubmitButton")));
        QVERIFY(server().waitForRequests(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster"), 2));
        const QVariantMap sent = server().lastRequest(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster")).params;
        QCOMPARE(sent.value(QStringLiteral("modbusUuid")).toUuid(), added);
        QCOMPARE(sent.value(QStringLiteral("serialPort")).toString(), QStringLiteral("/dev/ttyAMA0"));
        QCOMPARE(sent.value(QStringLiteral("baudrate")).toInt(), 19200);
        QCOMPARE(sent.value(QStringLiteral("parity")).toString(), QStringLiteral("SerialPortParityNoParity"));
        QCOMPARE(sent.value(QStringLiteral("dataBits")).toString(), QStringLiteral("SerialPortDataBitsData7"));
        QCOMPARE(sent.value(QStringLiteral("stopBits")).toString(), QStringLiteral("SerialPortStopBitsTwoStop"));
        QCOMPARE(sent.value(QStringLiteral("timeout")).toInt(), 250);
        QCOMPARE(sent.value(QStringLiteral("numberOfRetries")).toInt(), 5);
        QTRY_VERIFY(dialogGone());
        QTRY_COMPARE(text(QStringLiteral("modbusMasterLine"), masterCard(QStringLiteral("/dev/ttyAMA0"))),
                     QStringLiteral("19200 baud, %1, no parity, 2 stop bits").arg(plural("%n data bit(s)", 7)));
    }

    void theDialogIsLeftWithEscapeAndSendsNothing()
    {
        const int before = server().requestCount(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster"));
        tap(find(QStringLiteral("editModbusMaster"), masterCard(QStringLiteral("/dev/ttyUSB1"))));
        QTRY_VERIFY(dialogOpen());
        step(QStringLiteral("modbusParityBox"), 1);
        key(Qt::Key_Escape);
        QTRY_VERIFY(dialogGone());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster")), before);
        QCOMPARE(text(QStringLiteral("modbusMasterLine"), masterCard(QStringLiteral("/dev/ttyUSB1"))),
                 QStringLiteral("19200 baud, %1, even parity, 1 stop bit").arg(plural("%n data bit(s)", 8)));
    }

    void aMasterIsRemovedOnlyWhenConfirmed()
    {
        QObject *confirm = find(QStringLiteral("modbusConfirmDialog"));
        tap(find(QStringLiteral("removeModbusMaster"), masterCard(QStringLiteral("/dev/ttyAMA0"))));
        QTRY_VERIFY(confirm->property("opened").toBool());
        QVERIFY(confirm->property("text").toString().contains(QStringLiteral("/dev/ttyAMA0")));
        QCOMPARE(text(QStringLiteral("confirmButton"), confirm), QStringLiteral("Remove"));
        shoot(QStringLiteral("modbus-remove-master"));

        // Escape keeps the master.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!confirm->property("visible").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("ModbusRtu.RemoveModbusRtuMaster")), 0);
        QCOMPARE(masterCount(), 2);

        const QUuid added = modbus().modbusRtuMasters.last().toMap().value(QStringLiteral("modbusUuid")).toUuid();
        tap(find(QStringLiteral("removeModbusMaster"), masterCard(QStringLiteral("/dev/ttyAMA0"))));
        QTRY_VERIFY(confirm->property("opened").toBool());
        tap(find(QStringLiteral("confirmButton"), confirm));
        QVERIFY(server().waitForRequest(QStringLiteral("ModbusRtu.RemoveModbusRtuMaster")));
        QCOMPARE(server().lastRequest(QStringLiteral("ModbusRtu.RemoveModbusRtuMaster"))
                         .params.value(QStringLiteral("modbusUuid"))
                         .toUuid(),
                 added);
        QTRY_COMPARE(masterCount(), 1);
        QTRY_COMPARE(text(QStringLiteral("modbusSettingsAnswer")),
                     QStringLiteral("Done: “Remove the master on /dev/ttyAMA0”."));
        // Its port is free again.
        auto *manager = qobject_cast<ModbusRtuManager *>(find(QStringLiteral("modbusManager"), topPage()));
        QVERIFY(manager);
        QTRY_VERIFY(manager->serialPorts()->find(QStringLiteral("/dev/ttyAMA0")));
        QTRY_VERIFY(!confirm->property("visible").toBool());
    }

    void aNarrowWindowShowsTheListAndTheDialogWhole()
    {
        const QSize before = window()->size();
        resize(400, 760);
        shoot(QStringLiteral("modbus-masters-narrow"));
        tap(find(QStringLiteral("addModbusMasterButton"), topPage()));
        QTRY_VERIFY(dialogOpen());
        shoot(QStringLiteral("modbus-add-master-narrow"));
        tap(find(QStringLiteral("modbusMasterCancelButton")));
        QTRY_VERIFY(dialogGone());
        resize(before.width(), before.height());
        m_portChoicesTester.reset();
        backToThings();
    }

    void aServerWithoutModbusSaysSo()
    {
        modbus().supported = false;
        ModbusRtuManager *manager = openModbusSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QTRY_VERIFY(find(QStringLiteral("modbusUnsupported"), topPage())->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("addModbusMasterButton"), topPage())->property("visible").toBool());
        QCOMPARE(masterCount(), 0);
        shoot(QStringLiteral("modbus-unsupported"));
        modbus().supported = true;
        backToThings();
    }
};

QTEST_MAIN(TestModbusPages)
#include "tst_modbuspages.moc"
