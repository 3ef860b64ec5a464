/*
 * Drives a ModbusRtuManager through an engine connected to a test server, which answers requests
 * and sends notifications. Setting the engine makes the manager subscribe to the "ModbusRtu"
 * namespace and ask for the masters, and a good answer to that leads to the request for the serial
 * ports. Replies and notifications then fill two list models, which the tests watch with signal
 * spies. Canned replies and expected warnings have to be in place before the call that provokes
 * them. Where a test shows that something does not happen, it first waits for a later event that
 * proves the earlier one was handled.
 */
#include "fieldbus/modbus/modbusrtumanager.h"
#include "fieldbus/modbus/modbusrtumaster.h"
#include "fieldbus/modbus/modbusrtumasters.h"
#include "fieldbus/serialports.h"

#include "enginefixture.h"
#include "testmodbusrtu.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Value of "modbusError" that marks a reply as successful. Hand-made replies and expectations
// share it.
const QString noError = QStringLiteral("ModbusRtuErrorNoError");
// The manager logs this for a masters listing that did not succeed, also when the request merely
// failed. QTest::ignoreMessage() has to come before the call that logs it, and it fails the test
// if the message does not appear.
const QString notSupportedWarning = QStringLiteral("Modbus is not supported on this platform");

// One server with the "ModbusRtu" namespace and an engine for it.
struct Session
{
    // Has to stay the first member: server refers into it and modbus is built on server. Members
    // are destroyed in reverse order, so modbus goes while the server still exists.
    EngineFixture fixture;
    TestServer &server = fixture.server;
    TestModbusRtu modbus{&server};
    // Command ids whose replies the engine's client has handled.
    QList<int> answered;

    // Reads the fixture's pointer on each call, so it follows destroyEngine() and replaceEngine().
    // Between the two it returns null.
    Engine *engine() const { return fixture.engine; }

    // Connects the engine (again, after it was replaced) to the server.
    bool start()
    {
        // Connected before the link is opened, so no reply is missed. The engine is the context
        // object, so the connection ends with it, and a replacement engine needs start() again.
        QObject::connect(engine()->jsonRpcClient(), &JsonRpcClient::responseReceived, engine(),
                         [this](int commandId) { answered.append(commandId); });
        return fixture.connect();
    }

    // The interface may let an engine go while a manager still holds it.
    void destroyEngine()
    {
        // Deleting signals the loss to whoever watches the engine. Clearing the pointer afterwards
        // keeps engine() from handing out the deleted object.
        delete fixture.engine;
        fixture.engine = nullptr;
    }

    // The new engine has no connection yet; start() has to follow before it can be used.
    void replaceEngine() { fixture.engine = new Engine(); }

    // True once the reply to the latest request of the method has been handled.
    bool waitForReply(const QString &method)
    {
        // The latest request is looked up once, before waiting. A newer request of the same method
        // does not move the target.
        return waitForReply(server.lastRequest(method));
    }

    bool waitForReply(const TestServerRequest &request)
    {
        // Without a valid request the result is false at once, not after five seconds. Since
        // answered collects ids from the start, a reply handled before this call counts too.
        return request.isValid()
                && QTest::qWaitFor([this, &request]() { return answered.contains(request.commandId()); }, 5000);
    }

    // True once everything the client sent so far has reached the server.
    bool settle() { return fixture.sync(); }

    // Takes the latest subscription the server received as the current one. A missing "namespaces"
    // key gives an empty list, which reads as not subscribed.
    QStringList notificationNamespaces() const
    {
        return server.lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus"))
                .params.value(QStringLiteral("namespaces"))
                .toStringList();
    }
};

// Keeps the order of the model, so comparing with a list also checks the positions of the ports.
QStringList locations(const SerialPorts *ports)
{
    QStringList result;
    for (const SerialPort *port : ports->items())
        result.append(port->systemLocation());
    return result;
}

// The other values stay those of the fixture master, including its uuid unless that is the key. So
// changedMaster("baudrate", 57600) describes the master already listed, while a new "modbusUuid"
// describes an unlisted one.
QVariantMap changedMaster(const QString &key, const QVariant &value)
{
    QVariantMap master = TestModbusRtu::fixtureMaster();
    master.insert(key, value);
    return master;
}

using Request = std::function<int(ModbusRtuManager *)>;

} // namespace

// QTest::addColumn() and QFETCH need both types known to the meta type system. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(TestServerReply)

class TestModbusRtuManager : public QObject
{
    Q_OBJECT

private:
    // A manager on a started session whose lists have arrived.
    bool startManager(Session &session, ModbusRtuManager &manager)
    {
        // The engine is connected before the manager gets it, so setEngine() can send its requests
        // straight away.
        if (!session.start())
            return false;
        manager.setEngine(session.engine());
        // The ports are requested after the masters were answered, so the first listed port shows
        // that both listings are in.
        return QTest::qWaitFor([&manager]() { return manager.serialPorts()->rowCount() > 0; }, 5000);
    }

private slots:
    // Both models exist from construction, so a view can bind to them before there is an engine.
    // They are children of the manager and are destroyed with it.
    void newManagerKnowsNothing()
    {
        ModbusRtuManager manager;
        QVERIFY(!manager.engine());
        QVERIFY(!manager.supported());
        QCOMPARE(manager.serialPorts()->rowCount(), 0);
        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 0);
        QCOMPARE(manager.serialPorts()->parent(), &manager);
        QCOMPARE(manager.modbusRtuMasters()->parent(), &manager);
    }

    // Follows the whole start: subscription, masters, support, ports. The wait is on the ports
    // because they come last; what follows can then be checked without waiting.
    void givenAnEngineItListsTheMastersThenTheFreePorts()
    {
        Session session;
        QVERIFY(session.start());
        ModbusRtuManager manager;
        // Checks the consistency of the model at each change it signals. It has to exist before
        // setEngine() so that it sees the first rows being inserted.
        QAbstractItemModelTester portsTester(manager.serialPorts(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester mastersTester(manager.modbusRtuMasters(),
                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy engineChanged(&manager, &ModbusRtuManager::engineChanged);
        QSignalSpy supported(&manager, &ModbusRtuManager::supportedChanged);

        manager.setEngine(session.engine());
        // Checked without waiting: the engine changes inside setEngine(), while the lists arrive
        // later through the event loop.
        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(manager.engine(), session.engine());
        QTRY_COMPARE(manager.serialPorts()->rowCount(), 2);

        // Support goes from false to true once, with the masters' answer. The ports' answer does
        // not announce it a second time.
        QCOMPARE(supported.count(), 1);
        QCOMPARE(supported.first().at(0).toBool(), true);
        QVERIFY(manager.supported());
        QVERIFY(session.notificationNamespaces().contains(QStringLiteral("ModbusRtu")));
        const QList<TestServerRequest> mastersRequests = session.server.requests("ModbusRtu.GetModbusRtuMasters");
        const QList<TestServerRequest> portsRequests = session.server.requests("ModbusRtu.GetSerialPorts");
        QCOMPARE(mastersRequests.count(), 1);
        QCOMPARE(portsRequests.count(), 1);
        // The order of arrival matters here, not just the counts: the answer about the masters
        // decides whether asking for ports makes sense.
        QVERIFY(mastersRequests.first().sequence < portsRequests.first().sequence);
        QVERIFY(mastersRequests.first().params.isEmpty());

        // The server lists free ports. /dev/ttyUSB1 is absent because the fixture master below
        // occupies it.
        QCOMPARE(locations(manager.serialPorts()), QStringList({"/dev/ttyUSB0", "/dev/ttyAMA0"}));
        QCOMPARE(manager.serialPorts()->get(0)->manufacturer(), QStringLiteral("FTDI"));
        // A port without a known manufacturer is still listed and reads as an empty string.
        QCOMPARE(manager.serialPorts()->get(1)->manufacturer(), QString());

        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 1);
        const ModbusRtuMaster *master = manager.modbusRtuMasters()->get(0);
        QCOMPARE(master->parent(), manager.modbusRtuMasters());
        QCOMPARE(master->modbusUuid(), TestModbusRtu::fixtureMasterUuid());
        QCOMPARE(master->serialPort(), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(master->baudrate(), 19200);
        QCOMPARE(master->parity(), SerialPort::SerialPortParityEvenParity);
        QCOMPARE(master->dataBits(), SerialPort::SerialPortDataBitsData8);
        QCOMPARE(master->stopBits(), SerialPort::SerialPortStopBitsOneStop);
        QCOMPARE(master->numberOfRetries(), 3u);
        QCOMPARE(master->timeout(), 100u);
        QCOMPARE(master->connected(), true);
    }

    // The rows cover the three ways a masters request can end: with a list, with the answer that
    // Modbus is not supported, and with an error reply.
    void theFetchLastsUntilTheListingIsAnswered_data()
    {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<bool>("failed");
        QTest::newRow("listed") << true << false;
        QTest::newRow("not supported") << false << false;
        QTest::newRow("request failed") << true << true;
    }

    // fetchingData turns true inside setEngine() and false once the masters' answer is handled,
    // whichever way it turned out. A fetch that stayed open after a failure would leave the user
    // waiting.
    void theFetchLastsUntilTheListingIsAnswered()
    {
        QFETCH(bool, supported);
        QFETCH(bool, failed);
        Session session;
        session.modbus.supported = supported;
        if (failed)
            session.server.setReply("ModbusRtu.GetModbusRtuMasters", TestServerReply::error("Internal error"));
        QVERIFY(session.start());
        ModbusRtuManager manager;
        QSignalSpy fetching(&manager, &ModbusRtuManager::fetchingDataChanged);
        QVERIFY(!manager.fetchingData());

        // Both outcomes log the same warning. It is registered just for them, because an expected
        // message that does not come fails the test.
        if (!supported || failed)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(notSupportedWarning));
        manager.setEngine(session.engine());
        QVERIFY(manager.fetchingData());
        // The change to true was signalled inside setEngine(), before this wait began, so the
        // signal awaited here is the change back to false. That makes the two signals counted
        // below.
        QVERIFY(fetching.wait(TestBounds::pageSettles()));
        QVERIFY(!manager.fetchingData());
        QCOMPARE(fetching.count(), 2);
        // "listed" gives true && !false, which is true. "not supported" gives false && !false and
        // "request failed" gives true && !true, both false.
        QCOMPARE(manager.supported(), supported && !failed);
    }

    void aListingThatFailedIsSaidAndAskedAgain_data()
    {
        QTest::addColumn<TestServerReply>("answer");
        QTest::addColumn<QString>("said");
        // The reason given by the server is appended to the manager's own sentence.
        QTest::newRow("refused") << TestServerReply::error(QStringLiteral("Not now"))
                                 << QStringLiteral("The Modbus RTU masters could not be loaded. The server refused it: Not now");
        // An empty reason selects a sentence of its own, so the text does not end in a bare colon.
        QTest::newRow("refused without a reason")
                << TestServerReply::error(QString())
                << QStringLiteral("The Modbus RTU masters could not be loaded. The server refused it without giving a reason.");
        // The parameters are a JSON array where an object is expected, so the reply counts as
        // successful but holds nothing the manager can use.
        QTest::newRow("unreadable")
                << TestServerReply::successWithParamsText("[1]")
                << QStringLiteral("The Modbus RTU masters could not be loaded. The server's answer could not be read.");
        // The call itself succeeds here; the failure is in the "modbusError" value. Unlike the
        // not-supported error, this one counts as a failure that may pass.
        QTest::newRow("not available now")
                << TestServerReply::success({{QStringLiteral("modbusError"), QStringLiteral("ModbusRtuErrorNotAvailable")}})
                << QStringLiteral("The Modbus RTU masters could not be loaded. Modbus RTU is not available on the server right now.");
    }

    // A listing that failed is a failure, whatever the server's words: the
    // manager says so, not that the server offers no Modbus RTU, and asking
    // again brings the masters and the ports.
    void aListingThatFailedIsSaidAndAskedAgain()
    {
        QFETCH(TestServerReply, answer);
        QFETCH(QString, said);
        Session session;
        // The 1 limits the canned answer to the first request. The request made by fetchAgain()
        // below gets the server's normal answer.
        session.server.setReply(QStringLiteral("ModbusRtu.GetModbusRtuMasters"), 1, answer);
        QVERIFY(session.start());
        ModbusRtuManager manager;
        QSignalSpy failures(&manager, &ModbusRtuManager::loadFailuresChanged);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(notSupportedWarning));
        manager.setEngine(session.engine());
        QVERIFY(manager.loading());
        QVERIFY(failures.wait(TestBounds::pageSettles()));
        QVERIFY(!manager.loading());
        // The whole map is compared, so an entry for "serialPorts" would fail too: ports that were
        // not asked for cannot have failed.
        QCOMPARE(manager.loadFailures(), (QVariantMap{{QStringLiteral("masters"), said}}));
        // A failed listing leaves open whether the server has Modbus RTU, so neither notOffered()
        // nor supported() may be true.
        QVERIFY(!manager.notOffered());
        QVERIFY(!manager.supported());

        // The new attempt starts inside the call: the old failure is gone and both busy flags are
        // set before the server has answered.
        manager.fetchAgain();
        QVERIFY(manager.loading());
        QVERIFY(manager.fetchingData());
        QVERIFY(manager.loadFailures().isEmpty());
        // The masters and the ports are checked below without a further wait, so loading() has to
        // last until both listings have arrived.
        QTRY_VERIFY(!manager.loading());
        QVERIFY(manager.supported());
        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 1);
        QVERIFY(manager.serialPorts()->rowCount() > 0);
        QVERIFY(manager.loadFailures().isEmpty());
    }

    void theServersOwnWordThatItHasNoModbusIsNotAFailure_data()
    {
        QTest::addColumn<bool>("withoutTheNamespace");
        QTest::newRow("not supported") << false;
        QTest::newRow("no such namespace") << true;
    }

    // The counterpart of a failed listing. Whether the server answers "not supported" or lacks the
    // namespace altogether, the manager reports notOffered() and no load failure, because asking
    // again would not help.
    void theServersOwnWordThatItHasNoModbusIsNotAFailure()
    {
        QFETCH(bool, withoutTheNamespace);
        Session session;
        // Set before the session starts, so that the engine's first exchange with the server
        // already reflects it.
        if (withoutTheNamespace)
            session.server.setNamespaceOffered(QStringLiteral("ModbusRtu"), false);
        else
            session.modbus.supported = false;
        QVERIFY(session.start());
        ModbusRtuManager manager;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(notSupportedWarning));
        manager.setEngine(session.engine());
        QTRY_VERIFY(!manager.loading());
        QVERIFY(manager.notOffered());
        QVERIFY(manager.loadFailures().isEmpty());
        QVERIFY(!manager.supported());
    }

    // The two listings fail separately. Support was settled by the masters' answer and stays true,
    // and the failure is filed under its own key, "serialPorts".
    void theSerialPortsThatFailedAreSaid()
    {
        Session session;
        session.server.setReply(QStringLiteral("ModbusRtu.GetSerialPorts"), 1,
                                TestServerReply::error(QStringLiteral("Not now")));
        QVERIFY(session.start());
        ModbusRtuManager manager;
        manager.setEngine(session.engine());
        QTRY_VERIFY(!manager.loadFailures().isEmpty());
        QCOMPARE(manager.loadFailures().value(QStringLiteral("serialPorts")).toString(),
                 QStringLiteral("The server's serial ports could not be loaded. The server refused it: Not now"));
        // A failed ports listing also ends the loading; otherwise the message would stand beside a
        // busy display.
        QVERIFY(!manager.loading());
        QVERIFY(manager.supported());
        // Asking again works here as well, since the canned error was for the first ports request.
        manager.fetchAgain();
        QTRY_VERIFY(manager.serialPorts()->rowCount() > 0);
        QVERIFY(manager.loadFailures().isEmpty());
    }

    void aLetGoEngineEndsTheFetch()
    {
        Session session;
        // The request stays unanswered, which keeps the fetch open for as long as the test needs
        // it.
        session.server.setReply("ModbusRtu.GetModbusRtuMasters", TestServerReply::none());
        QVERIFY(session.start());
        ModbusRtuManager manager;
        manager.setEngine(session.engine());
        // Makes sure the request is really under way, so that giving up the engine interrupts a
        // running fetch.
        QVERIFY(session.server.waitForRequest("ModbusRtu.GetModbusRtuMasters"));
        QVERIFY(manager.fetchingData());
        manager.setEngine(nullptr);
        // Has to hold right after setEngine(nullptr). No reply can end this fetch any more.
        QVERIFY(!manager.fetchingData());
    }

    // Without Modbus on the server the chain stops after the masters' answer, and the ports are
    // not asked for.
    void aServerWithoutModbusGetsNoPortRequest()
    {
        Session session;
        session.modbus.supported = false;
        QVERIFY(session.start());
        ModbusRtuManager manager;
        QSignalSpy supported(&manager, &ModbusRtuManager::supportedChanged);

        QTest::ignoreMessage(QtWarningMsg, qPrintable(notSupportedWarning));
        manager.setEngine(session.engine());
        QVERIFY(session.server.waitForRequest("ModbusRtu.GetModbusRtuMasters"));
        // The count of zero below needs proof that the manager had its chance. The reply has been
        // handled here, and settle() then makes sure that anything sent because of it has reached
        // the server.
        QVERIFY(session.waitForReply("ModbusRtu.GetModbusRtuMasters"));
        QVERIFY(session.settle());

        QCOMPARE(session.server.requestCount("ModbusRtu.GetSerialPorts"), 0);
        QVERIFY(!manager.supported());
        // Support was false from the start, so there is no change to signal.
        QCOMPARE(supported.count(), 0);
        QCOMPARE(manager.serialPorts()->rowCount(), 0);
    }

    // Calls the response handler directly with made-up command ids, to tell a missing answer from
    // a negative one.
    void supportFollowsOnlyTheServersAnswer()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        QVERIFY(manager.supported());
        QSignalSpy supported(&manager, &ModbusRtuManager::supportedChanged);

        // A request that failed on the way carries no answer about support.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(notSupportedWarning));
        // The empty map has no "modbusError" at all. Support keeps its last known value, although
        // the warning is logged.
        QMetaObject::invokeMethod(&manager, "getModbusRtuMastersResponse", Q_ARG(int, 100), Q_ARG(QVariantMap, QVariantMap()));
        QVERIFY(manager.supported());
        QCOMPARE(supported.count(), 0);

        QTest::ignoreMessage(QtWarningMsg, qPrintable(notSupportedWarning));
        // This is an explicit answer from the server, so support is withdrawn and the change is
        // signalled once.
        const QVariantMap notSupported = {{"modbusError", "ModbusRtuErrorNotSupported"}};
        QMetaObject::invokeMethod(&manager, "getModbusRtuMastersResponse", Q_ARG(int, 101),
                                  Q_ARG(QVariantMap, notSupported));
        QVERIFY(!manager.supported());
        QCOMPARE(supported.count(), 1);
        QCOMPARE(supported.last().at(0).toBool(), false);
    }

    // The same through a real error reply: support stays at its initial false without a signal,
    // and no ports request follows.
    void aFailedMastersRequestLeavesSupportAndListsAlone()
    {
        Session session;
        session.server.setReply("ModbusRtu.GetModbusRtuMasters", TestServerReply::error("Internal error"));
        QVERIFY(session.start());
        ModbusRtuManager manager;
        QSignalSpy supported(&manager, &ModbusRtuManager::supportedChanged);
        QSignalSpy failed(session.engine()->jsonRpcClient(), &JsonRpcClient::commandFailed);

        QTest::ignoreMessage(QtWarningMsg, qPrintable(notSupportedWarning));
        manager.setEngine(session.engine());
        // Waiting for the client to report the failure, and then for the link to settle, makes the
        // zero counts below meaningful.
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(session.settle());
        QVERIFY(!manager.supported());
        QCOMPARE(supported.count(), 0);
        QCOMPARE(session.server.requestCount("ModbusRtu.GetSerialPorts"), 0);
    }

    // A listing stands for the complete state of the server. Masters that it lacks are dropped,
    // and the ports are asked for again.
    void everySuccessfulListingAnnouncesSupportAndReplacesTheMasters()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy supported(&manager, &ModbusRtuManager::supportedChanged);
        // Forgets the requests of the start, so that a ports request found below was caused by the
        // second listing.
        session.server.clearRequests();

        // A new uuid tells replacing from merging: merging would leave two rows, replacing leaves
        // one with this uuid.
        const QVariantMap second = changedMaster("modbusUuid", QUuid::createUuid());
        const QVariantMap listing = {{"modbusError", noError}, {"modbusRtuMasters", QVariantList{second}}};
        QMetaObject::invokeMethod(&manager, "getModbusRtuMastersResponse", Q_ARG(int, 100),
                                  Q_ARG(QVariantMap, listing));
        // Support was true already and is signalled all the same. The signal marks a successful
        // listing here, not a change of value.
        QCOMPARE(supported.count(), 1);
        QCOMPARE(supported.first().at(0).toBool(), true);
        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 1);
        QCOMPARE(manager.modbusRtuMasters()->get(0)->modbusUuid(), second.value("modbusUuid").toUuid());
        QVERIFY(session.server.waitForRequest("ModbusRtu.GetSerialPorts"));
    }

    void requestsGoOutInTheirWireForm_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");

        const QUuid fixture = TestModbusRtu::fixtureMasterUuid();
        // Enumerations travel as the names of their keys, numbers as plain numbers.
        QTest::newRow("add")
                << Request([](ModbusRtuManager *m) {
                       return m->addModbusRtuMaster("/dev/ttyUSB0", 9600, SerialPort::SerialPortParityOddParity,
                                                    SerialPort::SerialPortDataBitsData7,
                                                    SerialPort::SerialPortStopBitsOneAndHalfStop, 4, 250);
                   })
                << "ModbusRtu.AddModbusRtuMaster"
                << QVariantMap({{"serialPort", "/dev/ttyUSB0"}, {"baudrate", 9600},
                                {"parity", "SerialPortParityOddParity"}, {"dataBits", "SerialPortDataBitsData7"},
                                {"stopBits", "SerialPortStopBitsOneAndHalfStop"}, {"numberOfRetries", 4},
                                {"timeout", 250}});
        // 1 and 9 match no key of their enumerations, so the text sent for them is empty. The
        // unknown stop bits do have a key, and its name is sent like that of other values.
        QTest::newRow("add with values without key names")
                << Request([](ModbusRtuManager *m) {
                       return m->addModbusRtuMaster("/dev/ttyAMA0", 115200,
                                                    static_cast<SerialPort::SerialPortParity>(1),
                                                    static_cast<SerialPort::SerialPortDataBits>(9),
                                                    SerialPort::SerialPortStopBitsUnknownStopBits, 0, 10);
                   })
                << "ModbusRtu.AddModbusRtuMaster"
                << QVariantMap({{"serialPort", "/dev/ttyAMA0"}, {"baudrate", 115200}, {"parity", ""},
                                {"dataBits", ""}, {"stopBits", "SerialPortStopBitsUnknownStopBits"},
                                {"numberOfRetries", 0}, {"timeout", 10}});
        // The uuid travels as text in the form of QUuid::toString(), with braces.
        QTest::newRow("reconfigure")
                << Request([fixture](ModbusRtuManager *m) {
                       return m->reconfigureModbusRtuMaster(fixture, "/dev/ttyUSB1", 38400,
                                                            SerialPort::SerialPortParityNoParity,
                                                            SerialPort::SerialPortDataBitsData8,
                                                            SerialPort::SerialPortStopBitsTwoStop, 3, 500);
                   })
                << "ModbusRtu.ReconfigureModbusRtuMaster"
                << QVariantMap({{"modbusUuid", fixture.toString()}, {"serialPort", "/dev/ttyUSB1"},
                                {"baudrate", 38400}, {"parity", "SerialPortParityNoParity"},
                                {"dataBits", "SerialPortDataBitsData8"}, {"stopBits", "SerialPortStopBitsTwoStop"},
                                {"numberOfRetries", 3}, {"timeout", 500}});
        QTest::newRow("remove")
                << Request([fixture](ModbusRtuManager *m) { return m->removeModbusRtuMaster(fixture); })
                << "ModbusRtu.RemoveModbusRtuMaster" << QVariantMap({{"modbusUuid", fixture.toString()}});
    }

    // Each request returns the command id under which it was sent, so a caller can match the later
    // reply signal to its call.
    void requestsGoOutInTheirWireForm()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);

        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        const int commandId = request(&manager);
        // A request that could not be sent returns -1, so a positive id is the first sign that it
        // went out.
        QVERIFY(commandId > 0);
        QVERIFY(session.server.waitForRequest(method));
        const TestServerRequest sent = session.server.lastRequest(method);
        QCOMPARE(sent.commandId(), commandId);
        // Both sides are turned into JSON first. This compares what is on the wire and ignores
        // differences between variant types, such as int and unsigned int.
        QCOMPARE(QJsonDocument::fromVariant(sent.params), QJsonDocument::fromVariant(params));
    }

    // The reply and the lists take separate paths. The reply carries the command id, the error key
    // and the new uuid, while the rows change through the server's notifications.
    void addingAMasterRepliesAndTheNotificationsUpdateTheLists()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        QAbstractItemModelTester portsTester(manager.serialPorts(),
                                             QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester mastersTester(manager.modbusRtuMasters(),
                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reply(&manager, &ModbusRtuManager::addModbusRtuMasterReply);

        const int commandId = manager.addModbusRtuMaster("/dev/ttyUSB0", 9600, SerialPort::SerialPortParityNoParity,
                                                         SerialPort::SerialPortDataBitsData8,
                                                         SerialPort::SerialPortStopBitsOneStop, 3, 200);
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        QCOMPARE(reply.first().at(1).toString(), noError);
        const QUuid modbusUuid = reply.first().at(2).toUuid();
        QVERIFY(!modbusUuid.isNull());

        // The reply may arrive before the notification about the new master, so the row count
        // needs a wait of its own.
        QTRY_COMPARE(manager.modbusRtuMasters()->rowCount(), 2);
        const ModbusRtuMaster *added = manager.modbusRtuMasters()->getModbusRtuMaster(modbusUuid);
        QVERIFY(added);
        QCOMPARE(added->serialPort(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(added->timeout(), 200u);
        // The port now in use is no longer offered. This is checked without another wait, so its
        // removal has to be handled by the time the new master is seen.
        QCOMPARE(locations(manager.serialPorts()), QStringList({"/dev/ttyAMA0"}));
    }

    void refusedRequestsPassTheServersErrorOnAndChangeNothing_data()
    {
        QTest::addColumn<Request>("request");
        // The signal is given by its signature because the three reply signals have different
        // argument lists, and QSignalSpy accepts such a string.
        QTest::addColumn<QByteArray>("replySignal");
        QTest::addColumn<QString>("error");

        // Freshly created, so no listed master has it. Both rows about an unknown master share it.
        const QUuid unknown = QUuid::createUuid();
        // The fixture master occupies /dev/ttyUSB1. For the server a port that is not free counts
        // as hardware not found.
        QTest::newRow("add on a taken port")
                << Request([](ModbusRtuManager *m) {
                       return m->addModbusRtuMaster("/dev/ttyUSB1", 9600, SerialPort::SerialPortParityNoParity,
                                                    SerialPort::SerialPortDataBitsData8,
                                                    SerialPort::SerialPortStopBitsOneStop, 3, 100);
                   })
                << QByteArray(SIGNAL(addModbusRtuMasterReply(int,QString,QUuid)))
                << "ModbusRtuErrorHardwareNotFound";
        QTest::newRow("add with a too short timeout")
                << Request([](ModbusRtuManager *m) {
                       return m->addModbusRtuMaster("/dev/ttyUSB0", 9600, SerialPort::SerialPortParityNoParity,
                                                    SerialPort::SerialPortDataBitsData8,
                                                    SerialPort::SerialPortStopBitsOneStop, 3, 5);
                   })
                << QByteArray(SIGNAL(addModbusRtuMasterReply(int,QString,QUuid)))
                << "ModbusRtuInvalidTimeoutValue";
        QTest::newRow("reconfigure an unknown master")
                << Request([unknown](ModbusRtuManager *m) {
                       return m->reconfigureModbusRtuMaster(unknown, "/dev/ttyUSB0", 9600,
                                                            SerialPort::SerialPortParityNoParity,
                                                            SerialPort::SerialPortDataBitsData8,
                                                            SerialPort::SerialPortStopBitsOneStop, 3, 100);
                   })
                << QByteArray(SIGNAL(reconfigureModbusRtuMasterReply(int,QString)))
                << "ModbusRtuErrorUuidNotFound";
        QTest::newRow("remove an unknown master")
                << Request([unknown](ModbusRtuManager *m) { return m->removeModbusRtuMaster(unknown); })
                << QByteArray(SIGNAL(removeModbusRtuMasterReply(int,QString))) << "ModbusRtuErrorUuidNotFound";
    }

    // An error from the server reaches the caller unchanged. The lists do not move, because they
    // follow notifications and a refused request causes none.
    void refusedRequestsPassTheServersErrorOnAndChangeNothing()
    {
        QFETCH(Request, request);
        QFETCH(QByteArray, replySignal);
        QFETCH(QString, error);

        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy reply(&manager, replySignal.constData());
        QSignalSpy portsChanged(manager.serialPorts(), &SerialPorts::countChanged);
        QSignalSpy mastersChanged(manager.modbusRtuMasters(), &ModbusRtuMasters::countChanged);

        const int commandId = request(&manager);
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        QCOMPARE(reply.first().at(1).toString(), error);
        // The reply to adding has a third argument, the uuid of the new master. After a refusal it
        // has to be null, so that a caller cannot take it for a real one.
        if (reply.first().count() > 2)
            QVERIFY(reply.first().at(2).toUuid().isNull());
        QCOMPARE(portsChanged.count(), 0);
        QCOMPARE(mastersChanged.count(), 0);
    }

    void failedRequestsNeverReadAsSuccess_data()
    {
        QTest::addColumn<bool>("linkDrops");
        QTest::newRow("lost with the link") << true;
        QTest::newRow("an error reply carrying the no-error key") << false;
    }

    // A caller reads success from the error key alone, so a request that failed below the Modbus
    // level must not deliver the no-error key.
    void failedRequestsNeverReadAsSuccess()
    {
        QFETCH(bool, linkDrops);
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        const QString method = QStringLiteral("ModbusRtu.RemoveModbusRtuMaster");
        const QVariantMap noErrorKey = {{"modbusError", noError}};
        // With a dropped link there is no reply at all. In the other row the reply is an error
        // whose parameters claim success, and the error status has to win.
        session.server.setReply(method, linkDrops ? TestServerReply::none()
                                                  : TestServerReply::error("Internal error", noErrorKey));
        QSignalSpy reply(&manager, &ModbusRtuManager::removeModbusRtuMasterReply);

        const int commandId = manager.removeModbusRtuMaster(TestModbusRtu::fixtureMasterUuid());
        QVERIFY(session.server.waitForRequest(method));
        // Closed after the request has arrived, so the request is pending when the link goes.
        if (linkDrops)
            session.server.closeConnections();
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        // The exact text is left open; what matters is that it cannot be read as success.
        QVERIFY(reply.first().at(1).toString() != noError);
        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 1);
    }

    void reconfiguringAMasterUpdatesItThroughTheNotification()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        // This pointer is used again after the change, so the test also shows that the listed
        // object is updated and not replaced.
        ModbusRtuMaster *master = manager.modbusRtuMasters()->get(0);
        QSignalSpy reply(&manager, &ModbusRtuManager::reconfigureModbusRtuMasterReply);
        QSignalSpy changed(manager.modbusRtuMasters(), &ModbusRtuMasters::dataChanged);

        // Moves the master to a free port: the old one is offered again.
        const int commandId = manager.reconfigureModbusRtuMaster(
                master->modbusUuid(), "/dev/ttyAMA0", 19200, SerialPort::SerialPortParityEvenParity,
                SerialPort::SerialPortDataBitsData8, SerialPort::SerialPortStopBitsOneStop, 3, 300);
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        QCOMPARE(reply.first().at(1).toString(), noError);
        QTRY_COMPARE(master->timeout(), 300u);
        QCOMPARE(master->serialPort(), QStringLiteral("/dev/ttyAMA0"));
        // The timeout changed from 100 to 300 and the port from /dev/ttyUSB1 to /dev/ttyAMA0; the
        // other values sent equal the old ones. Each changed value announces itself, which makes
        // two.
        QCOMPARE(changed.count(), 2);
        // Free before were ttyUSB0 and ttyAMA0. The move takes ttyAMA0 out and appends ttyUSB1 at
        // the end.
        QCOMPARE(locations(manager.serialPorts()), QStringList({"/dev/ttyUSB0", "/dev/ttyUSB1"}));
        // The port that came back carries its full details, not just its location.
        QCOMPARE(manager.serialPorts()->find("/dev/ttyUSB1")->manufacturer(), QStringLiteral("Prolific"));
    }

    // As with adding, the reply reports success and the notifications change the lists.
    void removingAMasterRepliesAndGivesItsPortBack()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy reply(&manager, &ModbusRtuManager::removeModbusRtuMasterReply);

        const int commandId = manager.removeModbusRtuMaster(TestModbusRtu::fixtureMasterUuid());
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        QCOMPARE(reply.first().at(1).toString(), noError);
        // The two ports free at the start plus the /dev/ttyUSB1 that the removed master had
        // occupied.
        QTRY_COMPARE(manager.serialPorts()->rowCount(), 3);
        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 0);
    }

    // The notification carries a complete master, so the update compares each value with the
    // listed one. Views then refresh just the roles that differ.
    void aChangeNotificationSignalsOnlyWhatChanged()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        ModbusRtuMaster *master = manager.modbusRtuMasters()->get(0);
        QSignalSpy timeout(master, &ModbusRtuMaster::timeoutChanged);
        QSignalSpy serialPort(master, &ModbusRtuMaster::serialPortChanged);
        QSignalSpy connected(master, &ModbusRtuMaster::connectedChanged);
        QSignalSpy changed(manager.modbusRtuMasters(), &ModbusRtuMasters::dataChanged);

        // Changes the value on the server, which then sends the notification; the manager has made
        // no request.
        QVERIFY(session.modbus.changeModbusRtuMaster(master->modbusUuid(), "timeout", 400));
        QTRY_COMPARE(timeout.count(), 1);
        QCOMPARE(timeout.first().at(0).toUInt(), 400u);
        QCOMPARE(changed.count(), 1);
        // The third argument of dataChanged() is the list of changed roles.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({ModbusRtuMasters::RoleTimeout}));

        // The same values again: nothing to announce. The next one shows that
        // this one has been handled.
        QVERIFY(session.modbus.changeModbusRtuMaster(master->modbusUuid(), "timeout", 400));
        QVERIFY(session.modbus.changeModbusRtuMaster(master->modbusUuid(), "connected", false));
        QTRY_COMPARE(connected.count(), 1);
        QCOMPARE(timeout.count(), 1);
        QCOMPARE(serialPort.count(), 0);
        // One for the timeout and one for the connection state. The repeated timeout of 400 added
        // none.
        QCOMPARE(changed.count(), 2);
    }

    // A change does not add a master: without a listed uuid to apply it to, the notification is
    // dropped with a warning.
    void aChangeOfAnUnlistedMasterIsIgnored()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy changed(manager.modbusRtuMasters(), &ModbusRtuMasters::dataChanged);

        QTest::ignoreMessage(QtWarningMsg,
                             "Got modbus changed signal but there is no such modbus interface. Ignoring notification");
        session.server.sendNotification("ModbusRtu.ModbusRtuMasterChanged",
                                        {{"modbusRtuMaster", changedMaster("modbusUuid", QUuid::createUuid())}});
        // Sent after the ignored notification on the same link. Once this port is listed, the
        // earlier notification has been handled and the zero count means something.
        session.modbus.plugInSerialPort(TestModbusRtu::serialPortMap("/dev/ttyS9"));
        QTRY_VERIFY(manager.serialPorts()->find("/dev/ttyS9"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 1);
    }

    // Ports are identified by their location. Whether a notification adds, replaces or removes
    // depends on whether that location is listed.
    void portNotificationsAddReplaceAndRemove()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        QAbstractItemModelTester tester(manager.serialPorts(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        SerialPorts *ports = manager.serialPorts();
        QSignalSpy count(ports, &SerialPorts::countChanged);

        session.modbus.plugInSerialPort(TestModbusRtu::serialPortMap("/dev/ttyACM0", "Arduino"));
        QTRY_COMPARE(ports->rowCount(), 3);
        QCOMPARE(ports->get(2)->manufacturer(), QStringLiteral("Arduino"));

        // The same location again replaces the listed port instead of listing it twice.
        QSignalSpy changed(ports, &SerialPorts::dataChanged);
        // Sent directly through the server, so that the same location is announced twice with
        // different details.
        session.server.sendNotification("ModbusRtu.SerialPortAdded",
                                        {{"serialPort", TestModbusRtu::serialPortMap("/dev/ttyACM0", "Genuino")}});
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(ports->rowCount(), 3);
        QCOMPARE(ports->get(2)->manufacturer(), QStringLiteral("Genuino"));

        // An unlisted location changes nothing; a listed one goes.
        session.modbus.unplugSerialPort("/dev/ttyS7");
        // Also shows that the unlisted removal before it has been handled, since the two arrive in
        // order.
        session.modbus.unplugSerialPort("/dev/ttyUSB0");
        QTRY_COMPARE(ports->rowCount(), 2);
        QCOMPARE(locations(ports), QStringList({"/dev/ttyAMA0", "/dev/ttyACM0"}));
        // One for adding ttyACM0 and one for removing ttyUSB0. Replacing a port and removing an
        // unlisted one leave the count alone.
        QCOMPARE(count.count(), 2);
    }

    // Masters are identified by their uuid, and an added master that is listed already is treated
    // as an update.
    void masterNotificationsAddUpdateAndRemove()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        QAbstractItemModelTester tester(manager.modbusRtuMasters(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        ModbusRtuMasters *masters = manager.modbusRtuMasters();
        ModbusRtuMaster *listed = masters->get(0);

        const QUuid newUuid = QUuid::createUuid();
        session.server.sendNotification("ModbusRtu.ModbusRtuMasterAdded",
                                        {{"modbusRtuMaster", changedMaster("modbusUuid", newUuid)}});
        QTRY_COMPARE(masters->rowCount(), 2);
        QVERIFY(masters->getModbusRtuMaster(newUuid));

        // A master already listed is updated in place.
        QSignalSpy count(masters, &ModbusRtuMasters::countChanged);
        // The map keeps the fixture's uuid, so this names the listed master with a baud rate of
        // 57600 instead of 19200.
        session.server.sendNotification("ModbusRtu.ModbusRtuMasterAdded",
                                        {{"modbusRtuMaster", changedMaster("baudrate", 57600)}});
        QTRY_COMPARE(listed->baudrate(), 57600);
        QCOMPARE(masters->rowCount(), 2);
        // The same object at the same row: pointers held by a view stay valid through the update.
        QCOMPARE(masters->get(0), listed);

        session.server.sendNotification("ModbusRtu.ModbusRtuMasterRemoved",
                                        {{"modbusUuid", TestModbusRtu::fixtureMasterUuid()}});
        QTRY_COMPARE(masters->rowCount(), 1);
        QCOMPARE(masters->get(0)->modbusUuid(), newUuid);
        // The spy was created after the first insertion, so the one signal is the removal. The
        // update in place did not touch the count.
        QCOMPARE(count.count(), 1);

        // Other names of the namespace are ignored.
        session.server.sendNotification("ModbusRtu.SomethingElse", {{"modbusUuid", newUuid}});
        // Follows the unknown notification on the same link, so its arrival shows that the unknown
        // one has been passed over.
        session.modbus.plugInSerialPort(TestModbusRtu::serialPortMap("/dev/ttyS9"));
        QTRY_VERIFY(manager.serialPorts()->find("/dev/ttyS9"));
        QCOMPARE(masters->rowCount(), 1);
    }

    void masterReaderFillsMissingKeysWithEmptyValues_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QVariantList>("expected"); // uuid, port, baudrate, parity, data, stop, retries, timeout, connected

        const QUuid uuid = TestModbusRtu::fixtureMasterUuid();
        // Missing numbers read as 0 and missing enumerations as -1. The -1 keeps a missing value
        // apart from real ones.
        QTest::newRow("nothing") << QVariantMap() << QVariantList({QUuid(), "", 0, -1, -1, -1, 0u, 0u, false});
        // The parity key reads as -1, just like a missing one, and does not disturb the other
        // values: Data6 becomes 6 and TwoStop becomes 2.
        QTest::newRow("unknown parity key")
                << QVariantMap({{"modbusUuid", uuid.toString()}, {"parity", "SerialPortParityUnknownParity"},
                                {"dataBits", "SerialPortDataBitsData6"}, {"stopBits", "SerialPortStopBitsTwoStop"},
                                {"baudrate", 4800}, {"numberOfRetries", 2}, {"timeout", 75}, {"connected", true},
                                {"serialPort", "/dev/ttyS0"}})
                << QVariantList({uuid, "/dev/ttyS0", 4800, -1, 6, 2, 2u, 75u, true});
    }

    void masterReaderFillsMissingKeysWithEmptyValues()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QVariantList, expected);

        ModbusRtuManager manager;
        // The reader makes the master a child of the manager. The smart pointer is declared later
        // and so deletes it first, and a deleted QObject leaves its parent's list of children, so
        // it is not deleted twice.
        std::unique_ptr<ModbusRtuMaster> master(manager.unpackModbusRtuMaster(map));
        QCOMPARE(master->parent(), &manager);
        QCOMPARE(master->modbusUuid(), expected.at(0).toUuid());
        QCOMPARE(master->serialPort(), expected.at(1).toString());
        QCOMPARE(master->baudrate(), expected.at(2).toInt());
        // Compared as integers because -1 stands for a value that could not be read.
        QCOMPARE(int(master->parity()), expected.at(3).toInt());
        QCOMPARE(int(master->dataBits()), expected.at(4).toInt());
        QCOMPARE(int(master->stopBits()), expected.at(5).toInt());
        QCOMPARE(master->numberOfRetries(), expected.at(6).toUInt());
        QCOMPARE(master->timeout(), expected.at(7).toUInt());
        QCOMPARE(master->connected(), expected.at(8).toBool());
    }

    // Without an engine there is nothing to send through. A request then returns -1, which cannot
    // be mistaken for a command id.
    void withoutAnEngineRequestsWarnAndSendNothing()
    {
        ModbusRtuManager manager;
        // Anchored at the start only, because the message may go on with details of the call.
        const QRegularExpression warning(QStringLiteral("^No engine set on the Modbus RTU manager"));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.addModbusRtuMaster("/dev/ttyUSB0", 9600, SerialPort::SerialPortParityNoParity,
                                            SerialPort::SerialPortDataBitsData8, SerialPort::SerialPortStopBitsOneStop,
                                            3, 100),
                 -1);
        // One registration covers one message, so the warning is announced again before each
        // request.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.reconfigureModbusRtuMaster(QUuid::createUuid(), "/dev/ttyUSB0", 9600,
                                                    SerialPort::SerialPortParityNoParity,
                                                    SerialPort::SerialPortDataBitsData8,
                                                    SerialPort::SerialPortStopBitsOneStop, 3, 100),
                 -1);
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(manager.removeModbusRtuMaster(QUuid::createUuid()), -1);
    }

    // Giving up the engine resets the support but leaves both lists as they were.
    void settingNoEngineSendsNothingAndKeepsTheLists()
    {
        Session session;
        ModbusRtuManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy engineChanged(&manager, &ModbusRtuManager::engineChanged);
        QSignalSpy supported(&manager, &ModbusRtuManager::supportedChanged);
        // Number of requests before the engine is given up; the loop below looks only at those
        // after it.
        const int requests = session.server.requests().count();

        manager.setEngine(nullptr);
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager.engine());
        QCOMPARE(manager.serialPorts()->rowCount(), 2);
        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 1);
        // Nothing is known about the support of no server.
        QVERIFY(!manager.supported());
        QCOMPARE(supported.count(), 1);
        // Only the subscription without "ModbusRtu" goes out.
        QTRY_VERIFY(!session.notificationNamespaces().contains(QStringLiteral("ModbusRtu")));
        QVERIFY(session.settle());
        // The engine's own managers may still be fetching; the manager
        // itself sends nothing.
        for (const TestServerRequest &request : session.server.requests().mid(requests))
            QVERIFY2(!request.method.startsWith(QLatin1String("ModbusRtu.")), qPrintable(request.method));

        // Setting the same null engine again is no change and signals nothing.
        manager.setEngine(nullptr);
        QCOMPARE(engineChanged.count(), 1);
    }

    // Switching servers directly, without a null engine in between, has to replace the lists, the
    // support and the subscription together.
    void anotherEngineStartsOverAndTheOldOneIsLeftAlone()
    {
        Session first;
        Session second;
        // The second server differs from the first in both lists, so an entry left over from the
        // first would show.
        second.modbus.modbusRtuMasters.clear();
        second.modbus.serialPorts = {TestModbusRtu::serialPortMap("/dev/ttyS0", "8250")};
        ModbusRtuManager manager;
        QVERIFY(startManager(first, manager));
        QVERIFY(second.start());
        QSignalSpy supported(&manager, &ModbusRtuManager::supportedChanged);

        manager.setEngine(second.engine());
        QTRY_COMPARE(locations(manager.serialPorts()), QStringList({"/dev/ttyS0"}));
        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 0);
        // The switch withdraws the support known from the first server, and the second server's
        // listing then grants it anew.
        QCOMPARE(supported.count(), 2);
        QCOMPARE(supported.at(0).at(0).toBool(), false);
        QCOMPARE(supported.at(1).at(0).toBool(), true);
        // Needs a wait: the reduced subscription travels to the first server, while the waits
        // above were on the second.
        QTRY_VERIFY(!first.notificationNamespaces().contains(QStringLiteral("ModbusRtu")));
        QVERIFY(second.notificationNamespaces().contains(QStringLiteral("ModbusRtu")));

        // The old server's notifications no longer reach the manager.
        first.modbus.plugInSerialPort(TestModbusRtu::serialPortMap("/dev/ttyOLD"));
        second.modbus.plugInSerialPort(TestModbusRtu::serialPortMap("/dev/ttyNEW"));
        // Counts /dev/ttyS0 and /dev/ttyNEW.
        QTRY_COMPARE(manager.serialPorts()->rowCount(), 2);
        QVERIFY(!manager.serialPorts()->find("/dev/ttyOLD"));
    }

    // Replies can still be on their way when the engine changes. They belong to the old server's
    // state and must not reach the lists or the reply signals.
    void repliesMeantForThePreviousEngineAreDropped()
    {
        Session first;
        Session second;
        second.modbus.serialPorts = {TestModbusRtu::serialPortMap("/dev/ttyS0")};
        QList<TestServerRequest> held;
        // Stores the request and leaves it unanswered, so that the test can answer it after the
        // switch.
        const auto hold = [&held](const TestServerRequest &request) {
            held.append(request);
            return TestServerReply::none();
        };
        first.server.setHandler("ModbusRtu.GetModbusRtuMasters", hold);
        first.server.setHandler("ModbusRtu.AddModbusRtuMaster", hold);
        QVERIFY(first.start());
        QVERIFY(second.start());

        ModbusRtuManager manager;
        QSignalSpy addReply(&manager, &ModbusRtuManager::addModbusRtuMasterReply);
        manager.setEngine(first.engine());
        manager.addModbusRtuMaster("/dev/ttyUSB0", 9600, SerialPort::SerialPortParityNoParity,
                                   SerialPort::SerialPortDataBitsData8, SerialPort::SerialPortStopBitsOneStop, 3, 100);
        // Both requests are held before the switch. They arrive in the order sent, so index 0 is
        // the listing and index 1 the adding of a master.
        QTRY_COMPARE(held.count(), 2);

        manager.setEngine(second.engine());
        QTRY_COMPARE(locations(manager.serialPorts()), QStringList({"/dev/ttyS0"}));

        // Now the first server answers; its answers must not land in the
        // second server's lists.
        first.server.reply(held.at(0), TestServerReply::success(
                                               {{"modbusError", noError},
                                                {"modbusRtuMasters", QVariantList{changedMaster("baudrate", 1200)}}}));
        first.server.reply(held.at(1), TestServerReply::success({{"modbusError", noError},
                                                                 {"modbusUuid", QUuid::createUuid()}}));
        // Proves that the old engine's client has handled both late replies. Without that, the
        // checks below could pass merely because the replies had not arrived.
        QVERIFY(first.waitForReply(held.at(0)));
        QVERIFY(first.waitForReply(held.at(1)));
        QVERIFY(first.settle());

        // 19200 is the fixture value from the second server; the late listing would have brought
        // 1200.
        QCOMPARE(manager.modbusRtuMasters()->get(0)->baudrate(), 19200);
        QCOMPARE(manager.modbusRtuMasters()->rowCount(), 1);
        QCOMPARE(addReply.count(), 0);
        // A dropped listing does not continue the chain either, so the first server gets no ports
        // request.
        QCOMPARE(first.server.requestCount("ModbusRtu.GetSerialPorts"), 0);
    }

    void anEngineDestroyedUnderTheManagerIsForgotten()
    {
        Session session;
        // Held by pointer so that the test can destroy the manager while the session is still
        // running.
        auto manager = std::make_unique<ModbusRtuManager>();
        QVERIFY(startManager(session, *manager));
        QSignalSpy engineChanged(manager.get(), &ModbusRtuManager::engineChanged);
        QSignalSpy supported(manager.get(), &ModbusRtuManager::supportedChanged);

        session.destroyEngine();
        // Checked straight after the deletion, without the event loop: the manager drops the
        // engine at once and does not keep a dangling pointer.
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager->engine());
        QVERIFY(!manager->supported());
        QCOMPARE(supported.count(), 1);
        // The lists stay, just as they do when the engine is set to null.
        QCOMPARE(manager->serialPorts()->rowCount(), 2);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No engine set")));
        // The manager is now in the same state as one that was not given an engine, so a request
        // warns and returns -1.
        QCOMPARE(manager->removeModbusRtuMaster(TestModbusRtu::fixtureMasterUuid()), -1);

        // A new engine works as before, and the manager dies cleanly.
        session.replaceEngine();
        QVERIFY(startManager(session, *manager));
        QCOMPARE(manager->engine(), session.engine());
        // With the manager gone, the server still sends a notification, which must find no dead
        // receiver, and the namespace disappears from the subscription.
        manager.reset();
        session.modbus.plugInSerialPort(TestModbusRtu::serialPortMap("/dev/ttyLATE"));
        QTRY_VERIFY(!session.notificationNamespaces().contains(QStringLiteral("ModbusRtu")));
    }
};

// Supplies main() with an application object, which the event loop and so the waits need. The moc
// output is included below because the class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(TestModbusRtuManager)
#include "tst_modbusrtumanager.moc"
