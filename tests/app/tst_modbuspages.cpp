// The Modbus RTU pages against the test server: the server's masters with
// their settings and state in words, adding one on a free serial port with
// chosen settings, a refusal that keeps the dialog and what was chosen,
// changing a master's settings, removing one only when confirmed, and a
// server without Modbus RTU.
//
// Each function starts on the things list and opens the page it needs
// itself; the added master it works on is made at the server first when no
// function before it added one.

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
    // The context has to be the one the program translates these texts in, or the expected words
    // would differ from those on the card. Without a catalogue the source text stays and only %n
    // is filled in: "%n data bit(s)" with 8 gives "8 data bit(s)".
    return QCoreApplication::translate("ModbusRtuTexts", text, nullptr, count);
}

} // namespace

// One program and one test server serve all the functions, so what one function does to the
// server's masters is still there for the next. Qt Test runs the private slots in the order they
// are declared, and some counts rest on it: the list starts with one master, adding makes it two,
// removing makes it one again. Functions that need the second master get it through addedMaster(),
// which lets them also run alone. The private helpers find controls by object name and read their
// properties; most return an empty or -1 value for a missing control, so that a retried check can
// go on waiting.
class TestModbusPages : public InterfaceTest
{
    Q_OBJECT

private:
    TestModbusRtu &modbus() { return home().modbus(); }

    // Returns the page's manager, or null when the page, its port choices or the manager is not
    // found. It reports by return value because QVERIFY can only leave a function that returns
    // nothing; callers verify the pointer. The manager may still be fetching when it is returned.
    ModbusRtuManager *openModbusSettings()
    {
        QObject *settings = openServerSettingsEntry(QStringLiteral("modbus"), QStringLiteral("modbusSettingsPage"));
        // The page takes taps once it has moved in.
        if (!settings || !server().waitFor([this]() { return !thingsStack()->property("busy").toBool(); }))
            return nullptr;
        // The form's port choices, checked from here on as the server
        // changes them, until the function ends.
        auto *choices = qobject_cast<ModbusRtuPortChoices *>(find(QStringLiteral("modbusPortChoices"), settings));
        if (!choices)
            return nullptr;
        // The tester follows the model's signals and turns an inconsistent insertion, removal or
        // reset into a failure of the running test. Assigning here drops a tester left from an
        // earlier opening.
        m_portChoicesTester = std::make_unique<QAbstractItemModelTester>(
                choices, QAbstractItemModelTester::FailureReportingMode::QtTest);
        return qobject_cast<ModbusRtuManager *>(find(QStringLiteral("modbusManager"), settings));
    }

    // The settings page with the server's masters and free ports fetched.
    void openFetchedModbusSettings()
    {
        ModbusRtuManager *manager = openModbusSettings();
        QVERIFY(manager);
        // A failed check in a helper leaves only the helper, and the test function that called it
        // runs on. Callers that must not go on have to ask QTest::currentTestFailed().
        QTRY_VERIFY(!manager->fetchingData());
    }

    // The dialog that adds a master, opened from the settings page.
    void openAddDialog()
    {
        openFetchedModbusSettings();
        // Without this the tap below would look for its button on whatever page happens to be on
        // top after a failed opening.
        if (QTest::currentTestFailed())
            return;
        tap(find(QStringLiteral("addModbusMasterButton"), topPage()));
        QTRY_VERIFY(dialogOpen());
    }

    // Taps the button of that name on the card of the master on the port.
    void tapOnCard(const QString &serialPort, const QString &button)
    {
        QObject *card = nullptr;
        // The assignment sits inside the retried check, so the lookup is repeated until the list
        // has built the card, and card holds the last result. The button is then looked up within
        // that card, because the cards share their button names.
        QTRY_VERIFY((card = masterCard(serialPort)));
        tap(find(button, card));
    }

    // Has to be a port the test server lists as free at the start, and the one a single step down
    // from the first choice in the port box, since the adding test reaches it that way.
    static QString addedPort() { return QStringLiteral("/dev/ttyAMA0"); }

    // The master on the port and with the settings chosen when one is
    // added; made at the server, its port no longer free, when no function
    // before added it. Before the settings page opens: the page fetches it
    // then.
    QUuid addedMaster()
    {
        // Looks for the port rather than a remembered identifier, so a master added through the
        // dialog, whose identifier the server gave, is found as well. qAsConst keeps the loop from
        // detaching the list.
        for (const QVariant &master : qAsConst(modbus().modbusRtuMasters)) {
            if (master.toMap().value(QStringLiteral("serialPort")).toString() == addedPort())
                return master.toMap().value(QStringLiteral("modbusUuid")).toUuid();
        }
        // A reference, so that the removal below changes the server's own list. A port left in it
        // would be offered as free while a master uses it, and the count of port choices in the
        // editing test would be off.
        QVariantList &freePorts = modbus().serialPorts;
        for (int row = 0; row < freePorts.count(); ++row) {
            if (freePorts.at(row).toMap().value(QStringLiteral("systemLocation")).toString() == addedPort()) {
                freePorts.removeAt(row);
                break;
            }
        }
        const QUuid modbusUuid = QUuid::createUuid();
        // Starts from the fixture so that the keys not set below keep usable values. The settings
        // written over it must stay the same as those the adding test ends with (9600 baud, no
        // parity, 7 data bits, 2 stop bits, 5 retries, 250 ms), because the editing test checks
        // them whichever way the master came about.
        QVariantMap master = TestModbusRtu::fixtureMaster();
        master.insert(QStringLiteral("modbusUuid"), modbusUuid);
        master.insert(QStringLiteral("serialPort"), addedPort());
        master.insert(QStringLiteral("baudrate"), 9600);
        master.insert(QStringLiteral("parity"), QStringLiteral("SerialPortParityNoParity"));
        master.insert(QStringLiteral("dataBits"), QStringLiteral("SerialPortDataBitsData7"));
        master.insert(QStringLiteral("stopBits"), QStringLiteral("SerialPortStopBitsTwoStop"));
        master.insert(QStringLiteral("numberOfRetries"), 5);
        master.insert(QStringLiteral("timeout"), 250);
        modbus().modbusRtuMasters.append(master);
        return modbusUuid;
    }

    // A missing object gives an empty text, so a retried comparison waits for it instead of
    // crashing. A null within, also one from a card lookup that found nothing, widens the search
    // to the whole top page.
    QString text(const QString &name, QObject *within = nullptr)
    {
        QObject *object = find(name, within ? within : topPage());
        return object ? object->property("text").toString() : QString();
    }

    // The card's object name ends in the port's path, as in "modbusMaster_/dev/ttyUSB1". Null
    // while the list has no such card.
    QObject *masterCard(const QString &serialPort) { return find(QStringLiteral("modbusMaster_") + serialPort, topPage()); }

    // -1 while no list shows.
    int masterCount()
    {
        QObject *list = find(QStringLiteral("modbusMasterList"), topPage());
        return list ? list->property("count").toInt() : -1;
    }

    // Searched for in the whole window rather than on the top page. The object is there while the
    // dialog is closed too, so finding it says nothing about whether it shows.
    QObject *dialog() { return find(QStringLiteral("modbusMasterDialog")); }

    // A popup's "opened" turns true only when its entering transition is over, whereas "visible"
    // stays true until its leaving one is. Between the two neither dialogOpen() nor dialogGone()
    // holds, so !dialogOpen() does not mean that the dialog is gone.
    bool dialogOpen()
    {
        QObject *shown = dialog();
        return shown && shown->property("opened").toBool();
    }

    // Closed, its leaving transition over: the page takes taps again.
    bool dialogGone()
    {
        QObject *shown = dialog();
        return shown && !shown->property("visible").toBool();
    }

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
        // Selecting everything first makes the typed text replace the old one. Typing 250 into a
        // field that holds 5 would otherwise leave both numbers' digits in it.
        key(Qt::Key_A, Qt::ControlModifier);
        type(typed);
    }

    // The data behind the choice, where shown() gives its words: 9600 here is "9600 baud" there. A
    // missing box gives an invalid variant, which toInt() turns into 0.
    QVariant value(const QString &box)
    {
        QObject *control = find(box);
        return control ? control->property("currentValue") : QVariant();
    }

    QString shown(const QString &box)
    {
        QObject *control = find(box);
        return control ? control->property("displayText").toString() : QString();
    }

    // Works on the port choices model as well as on a list, as both have a "count" property. The
    // -1 keeps a missing object apart from an empty one.
    int count(const QString &name)
    {
        QObject *object = find(name);
        return object ? object->property("count").toInt() : -1;
    }

    int spinBoxValue(const QString &name)
    {
        QObject *spinBox = find(name);
        return spinBox ? spinBox->property("value").toInt() : -1;
    }

    // Reads the text in the spin box's editor and not its value, since a spin box takes over a
    // typed number only once the edit is finished. This shows that the user's own digits are still
    // there.
    QString typedIn(const QString &spinBox)
    {
        auto *item = qobject_cast<QQuickItem *>(find(spinBox));
        return item ? item->property("contentItem").value<QQuickItem *>()->property("text").toString() : QString();
    }

    // Set by openModbusSettings() and let go in cleanup(), before the next function's init()
    // leaves the page that the watched model belongs to.
    std::unique_ptr<QAbstractItemModelTester> m_portChoicesTester;

private slots:
    void initTestCase()
    {
        // The server has to listen before the program starts, because the program is given its
        // address on the command line and connects at once.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void init() { returnHome(); }

    // Before the page goes with the next function's start.
    void cleanup() { m_portChoicesTester.reset(); }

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

    // Counts on running before any master is added, as it expects exactly one.
    void theListShowsTheMasterWithItsSettingsAndStateInWords()
    {
        ModbusRtuManager *manager = openModbusSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QTRY_COMPARE(masterCount(), 1);

        QObject *card = masterCard(QStringLiteral("/dev/ttyUSB1"));
        QVERIFY(card);
        QCOMPARE(text(QStringLiteral("modbusMasterPort"), card), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(text(QStringLiteral("modbusMasterState"), card), QStringLiteral("Connected"));
        // Only the data bits and retries go through plural(), as their texts carry %n; the stop
        // bits are fixed words.
        QCOMPARE(text(QStringLiteral("modbusMasterLine"), card),
                 QStringLiteral("19200 baud, %1, even parity, 1 stop bit").arg(plural("%n data bit(s)", 8)));
        QCOMPARE(text(QStringLiteral("modbusMasterRequests"), card), QStringLiteral("Timeout 100 ms, %1").arg(plural("%n retry(ies)", 3)));
        QObject *placeholder = find(QStringLiteral("modbusMastersPlaceholder"), topPage());
        QVERIFY(placeholder);
        QVERIFY(!placeholder->property("visible").toBool());
        shoot(QStringLiteral("modbus-masters"));

        // The server loses the bus, and finds it again.
        QVERIFY(modbus().changeModbusRtuMaster(TestModbusRtu::fixtureMasterUuid(), QStringLiteral("connected"), false));
        QTRY_COMPARE(text(QStringLiteral("modbusMasterState"), card), QStringLiteral("Not connected"));
        QVERIFY(modbus().changeModbusRtuMaster(TestModbusRtu::fixtureMasterUuid(), QStringLiteral("connected"), true));
        QTRY_COMPARE(text(QStringLiteral("modbusMasterState"), card), QStringLiteral("Connected"));
    }

    void aNewMasterStartsWithTheUsualSettingsOnAFreePort()
    {
        openAddDialog();
        QCOMPARE(text(QStringLiteral("dialogTitle"), dialog()), QStringLiteral("Add a Modbus RTU master"));
        // Only free ports: the master's own is not offered.
        QCOMPARE(count(QStringLiteral("modbusPortChoices")), 2);
        // The first free port is chosen to begin with. A port with a description shows it with the
        // path in brackets, while /dev/ttyAMA0, used further on, shows its path alone.
        QCOMPARE(value(QStringLiteral("modbusPortBox")).toString(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(shown(QStringLiteral("modbusPortBox")), QStringLiteral("USB RS485 adapter (/dev/ttyUSB0)"));
        QCOMPARE(value(QStringLiteral("modbusBaudrateBox")).toInt(), 19200);
        QCOMPARE(shown(QStringLiteral("modbusParityBox")), QStringLiteral("Even"));
        QCOMPARE(shown(QStringLiteral("modbusDataBitsBox")), QStringLiteral("8"));
        QCOMPARE(shown(QStringLiteral("modbusStopBitsBox")), QStringLiteral("1"));
        QCOMPARE(spinBoxValue(QStringLiteral("modbusTimeoutBox")), 100);
        QCOMPARE(spinBoxValue(QStringLiteral("modbusRetriesBox")), 3);
        QObject *submit = find(QStringLiteral("modbusMasterSubmitButton"));
        QVERIFY(submit);
        QVERIFY(submit->property("enabled").toBool());
        shoot(QStringLiteral("modbus-add-master"));
    }

    void theChosenSettingsReachTheServerAndARefusalKeepsThem()
    {
        openAddDialog();
        // Each step counts from the settings a new master starts with: the port goes from
        // /dev/ttyUSB0 to /dev/ttyAMA0, the baud rate from 19200 to 9600, parity from even to
        // none, data bits from 8 to 7. Stop bits need two steps from 1 to 2, since another choice
        // lies between them. A change to those defaults or to the order of the choices breaks
        // these numbers.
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
        // The whole map is compared, so a missing or an additional parameter fails as well as a
        // wrong value.
        QCOMPARE(server().lastRequest(QStringLiteral("ModbusRtu.AddModbusRtuMaster")).params, sent);

        QTRY_COMPARE(text(QStringLiteral("modbusMasterDialogAnswer"), dialog()),
                     QStringLiteral("The server does not accept this timeout."));
        QVERIFY(dialogOpen());
        // The form is read again after the refusal to show that the answer did not reset it to the
        // starting values.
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
        // The refused request was the first, so the accepted one is the second. Only the timeout
        // is changed in the expected map: the other values must have come through the refusal as
        // they were.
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
        QTRY_COMPARE(count(QStringLiteral("modbusPortChoices")), 1);
    }

    void aMastersSettingsAreChangedAndARefusalIsSaidInWords()
    {
        // Must come before the page opens, since a master made here is put straight into the
        // server's list and the page learns of it by fetching.
        const QUuid added = addedMaster();
        QVERIFY(!added.isNull());
        openFetchedModbusSettings();
        tapOnCard(addedPort(), QStringLiteral("editModbusMaster"));
        QTRY_VERIFY(dialogOpen());
        QCOMPARE(text(QStringLiteral("dialogTitle"), dialog()), QStringLiteral("Modbus RTU master settings"));
        // Its own port first, then the free one.
        QCOMPARE(count(QStringLiteral("modbusPortChoices")), 2);
        QCOMPARE(shown(QStringLiteral("modbusPortBox")), QStringLiteral("/dev/ttyAMA0"));
        QCOMPARE(value(QStringLiteral("modbusBaudrateBox")).toInt(), 9600);
        QCOMPARE(shown(QStringLiteral("modbusParityBox")), QStringLiteral("None"));
        QCOMPARE(shown(QStringLiteral("modbusDataBitsBox")), QStringLiteral("7"));
        QCOMPARE(shown(QStringLiteral("modbusStopBitsBox")), QStringLiteral("2"));
        QCOMPARE(spinBoxValue(QStringLiteral("modbusTimeoutBox")), 250);
        QCOMPARE(spinBoxValue(QStringLiteral("modbusRetriesBox")), 5);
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
        // The refused baud rate stays chosen, so the next tap sends it again without another step.
        QCOMPARE(value(QStringLiteral("modbusBaudrateBox")).toInt(), 19200);
        modbus().errors.clear();

        tap(find(QStringLiteral("modbusMasterSubmitButton")));
        QVERIFY(server().waitForRequests(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster"), 2));
        const QVariantMap sent = server().lastRequest(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster")).params;
        // The identifier shows that the existing master is reconfigured. The fields left alone in
        // the dialog are sent too, with the values the master already had.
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
        openFetchedModbusSettings();
        // Earlier functions may have sent such requests, so the count is compared with this
        // starting value and not with zero.
        const int before = server().requestCount(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster"));
        tapOnCard(QStringLiteral("/dev/ttyUSB1"), QStringLiteral("editModbusMaster"));
        QTRY_VERIFY(dialogOpen());
        // Makes the form differ from the master, so that leaving it has something to lose. The
        // card's line at the end must still say even parity.
        step(QStringLiteral("modbusParityBox"), 1);
        key(Qt::Key_Escape);
        QTRY_VERIFY(dialogGone());
        // A request that must not come gives nothing to wait for, so the count is read only after
        // sync() has succeeded.
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster")), before);
        QCOMPARE(text(QStringLiteral("modbusMasterLine"), masterCard(QStringLiteral("/dev/ttyUSB1"))),
                 QStringLiteral("19200 baud, %1, even parity, 1 stop bit").arg(plural("%n data bit(s)", 8)));
    }

    void aMasterIsRemovedOnlyWhenConfirmed()
    {
        const QUuid added = addedMaster();
        openFetchedModbusSettings();
        // The dialog exists before it opens and stays the same object, so this pointer serves both
        // rounds, the one left with Escape and the confirmed one.
        QObject *confirm = find(QStringLiteral("modbusConfirmDialog"));
        QVERIFY(confirm);
        tapOnCard(addedPort(), QStringLiteral("removeModbusMaster"));
        QTRY_VERIFY(confirm->property("opened").toBool());
        QVERIFY(confirm->property("text").toString().contains(QStringLiteral("/dev/ttyAMA0")));
        QCOMPARE(text(QStringLiteral("confirmButton"), confirm), QStringLiteral("Remove"));
        shoot(QStringLiteral("modbus-remove-master"));

        // Escape keeps the master.
        key(Qt::Key_Escape);
        // Waits for the leaving transition too, because the card is tapped again below and the
        // page takes no taps while the dialog is still on its way out.
        QTRY_VERIFY(!confirm->property("visible").toBool());
        QVERIFY(sync());
        // Compared with zero outright, which holds only as long as no earlier function removes a
        // master through the program.
        QCOMPARE(server().requestCount(QStringLiteral("ModbusRtu.RemoveModbusRtuMaster")), 0);
        QCOMPARE(masterCount(), 2);

        tapOnCard(addedPort(), QStringLiteral("removeModbusMaster"));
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
        // Looks in the manager's own list of ports, not in the dialog's choices. Retried, because
        // the port comes back separately from the master's leaving.
        QTRY_VERIFY(manager->serialPorts()->find(QStringLiteral("/dev/ttyAMA0")));
        QTRY_VERIFY(!confirm->property("visible").toBool());
    }

    void aNarrowWindowShowsTheListAndTheDialogWhole()
    {
        openFetchedModbusSettings();
        // The size is put back at the end, as the window is shared and later functions and their
        // pictures expect the usual one.
        const QSize before = window()->size();
        resize(400, 760);
        shoot(QStringLiteral("modbus-masters-narrow"));
        tap(find(QStringLiteral("addModbusMasterButton"), topPage()));
        QTRY_VERIFY(dialogOpen());
        shoot(QStringLiteral("modbus-add-master-narrow"));
        tap(find(QStringLiteral("modbusMasterCancelButton")));
        QTRY_VERIFY(dialogGone());
        resize(before.width(), before.height());
        backToThings();
    }

    void aServerWithoutModbusSaysSo()
    {
        // Set before the page opens, since the page asks the server for its masters then. The
        // server is shared, so the flag is set back at the end.
        modbus().supported = false;
        ModbusRtuManager *manager = openModbusSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QObject *unsupported = find(QStringLiteral("modbusMastersPlaceholder"), topPage());
        QObject *add = find(QStringLiteral("addModbusMasterButton"), topPage());
        QVERIFY(unsupported && add);
        QTRY_VERIFY(unsupported->property("visible").toBool());
        QCOMPARE(unsupported->property("text").toString(), QStringLiteral("This server offers no Modbus RTU."));
        QVERIFY(!find(QStringLiteral("modbusMastersPlaceholderFetchAgain"), topPage())->property("visible").toBool());
        QVERIFY(!add->property("visible").toBool());
        // Zero and not -1: the list object is there but empty, although the server still holds its
        // masters and only its support is switched off.
        QCOMPARE(masterCount(), 0);
        shoot(QStringLiteral("modbus-unsupported"));
        modbus().supported = true;
        backToThings();
    }
};

// Makes the application object and runs the private slots in order. The include after it is needed
// because a class with Q_OBJECT declared in a source file has its generated code compiled along
// with that file.
QTEST_MAIN(TestModbusPages)
#include "tst_modbuspages.moc"
