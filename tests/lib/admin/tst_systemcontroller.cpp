/*
 * Tests the controller behind the "System" namespace against a scripted server in the same
 * process. The first test uses a bare Engine; the others build a Session, which holds the server,
 * the server's "System" state and a clock that moves when the test advances it. A test usually
 * changes the server's state or canned replies, calls start(), attaches signal spies and then
 * sends a notification or request. It waits for the controller to catch up and compares its
 * properties, its two list models and the requests the server recorded. Spies that should see the
 * first fetch are attached before start(), those that should miss it after. Slots ending in _data
 * supply the rows for the test of the same name.
 */
#include "admin/package.h"
#include "admin/packages.h"
#include "admin/repositories.h"
#include "admin/repository.h"
#include "admin/systemcontroller.h"

#include "enginefixture.h"
#include "fakemonotonicclock.h"
#include "testsystem.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include <ctime>
#include <functional>

namespace {

// This device keeps Vienna's time, with its summer time; the test server
// keeps New York's.
const bool viennaTime = [] {
    // Runs while the statics are initialised, before main() creates the application, so that no
    // date is converted under the machine's own zone first. tzset() makes the C library take up
    // the changed variable. The returned value only gives the initialiser something to store.
    qputenv("TZ", "Europe/Vienna");
    tzset();
    return true;
}();

// Builds a date-time in the device's zone, Vienna. The controller's server time also carries the
// local time spec, so comparing the two compares the figures on the clock face.
QDateTime localTime(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Gives the seconds since the epoch for a moment written in UTC, independent of the Vienna setting
// above. Expected wire values are written with it, so the offset between UTC and a zone can be
// read straight from a test row.
qint64 utcSeconds(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
}

// A server with the "System" namespace and an engine whose controller runs
// on a clock the test moves.
struct Session
{
    // The order of these members matters: they are initialised from top to bottom, the reference
    // points into the fixture, and the system takes the server's address. The fixture therefore
    // has to stay first, and it is also destroyed last.
    EngineFixture fixture;
    TestServer &server = fixture.server;
    TestSystem system{&server};
    // A QPointer watches the object without owning it and turns null once it is deleted. start()
    // hands the clock to the controller; the tests keep this pointer to advance it.
    QPointer<FakeMonotonicClock> clock = new FakeMonotonicClock();

    // Usable before start(), which lets a test connect spies and model testers in time for the
    // first replies.
    SystemController *controller() const { return fixture.engine->systemController(); }

    // Connects and waits until the first fetch and the requests that its
    // capabilities reply sent have been answered.
    bool start(const QString &protocolVersion = QStringLiteral("8.4"))
    {
        // Both settings come before the connection. The version has to be in place when the
        // handshake is answered, and the clock before the first time reply, because the server's
        // time is counted on from the clock's reading at that moment.
        server.setHelloValue(QStringLiteral("protocol version"), protocolVersion);
        controller()->setClock(clock);
        return fixture.connectAndFetch() && fixture.sync();
    }

    // Connects again after the server dropped the link, and waits as start() does.
    bool reconnect()
    {
        // The old requests are cleared first, since the earlier connection also asked for the
        // vendors and its entry would end the wait below at once. The client reconnects by itself;
        // ten seconds are allowed for that.
        server.clearRequests();
        server.closeConnections();
        return server.waitForRequest(QStringLiteral("Integrations.GetVendors"), 10000)
                && QTest::qWaitFor([&]() { return fixture.thingManager()->vendors()->rowCount() > 0; },
                        TestBounds::pageSettles())
                && fixture.sync();
    }

    // The "System" requests in the order they arrived.
    QStringList systemMethods() const
    {
        // The recorded list also holds what other parts of the engine asked for. remove_if keeps
        // the remaining entries in their order, which the tests rely on when they compare whole
        // sequences.
        QStringList methods = server.methods();
        methods.erase(std::remove_if(methods.begin(), methods.end(),
                                     [](const QString &m) { return !m.startsWith(QLatin1String("System.")); }),
                      methods.end());
        return methods;
    }

    // Goes straight to the server and leaves the state in system untouched. That allows a test to
    // announce something the state does not hold, such as an unknown id or a package that is
    // already listed.
    void notify(const QString &notification, const QVariantMap &params)
    {
        server.sendNotification(notification, params);
    }
};

// Follows the order of items(), so one comparison checks both which packages are there and how
// they are sorted.
QStringList displayNames(const Packages *packages)
{
    QStringList names;
    for (const Package *package : packages->items())
        names.append(package->displayName());
    return names;
}

// Lets everything queued so far run, such as the delivery of a request lost
// with the link.
bool runQueued()
{
    // Posted events of equal priority are delivered in the order they were posted. Once this
    // lambda has run, whatever was queued for this thread before it has run too. The result is
    // false if that does not happen within the bound.
    bool ran = false;
    QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&ran]() { ran = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&ran]() { return ran; }, TestBounds::pageSettles());
}

// The reads expected when the server offers update management, in the order they are sent. The
// tests compare sequences, so the order is part of the expectation.
const QStringList updateReads = {"System.GetUpdateStatus", "System.GetPackages", "System.GetRepositories"};

using Request = std::function<int(SystemController *)>;

} // namespace

// QTest stores column values as QVariants, so the function type has to be known to the meta-type
// system before it can be used in addColumn() and QFETCH. The macro specialises a Qt template and
// therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Request)

class TestSystemController : public QObject
{
    Q_OBJECT

private slots:
    // No server exists here, so these are the values a user interface sees at start-up. A progress
    // of -1 means that none is known, which keeps it apart from an update at 0 percent. Both
    // models exist from the beginning and are children of the controller.
    void beforeAnyConnectionNothingIsKnown()
    {
        Engine engine;
        SystemController *controller = engine.systemController();
        QVERIFY(!controller->powerManagementAvailable());
        QVERIFY(!controller->updateManagementAvailable());
        QCOMPARE(controller->updateManagementType(), SystemController::UpdateTypeNone);
        QCOMPARE(controller->updateProgress(), -1);
        QVERIFY(!controller->serverTime().isValid());
        QVERIFY(controller->serverTimeZone().isEmpty());
        QCOMPARE(controller->packages()->parent(), controller);
        QCOMPARE(controller->repositories()->parent(), controller);
        QCOMPARE(controller->timeZones().count(), QTimeZone::availableTimeZoneIds().count());
        QVERIFY(controller->timeZones().contains("America/New_York"));
    }

    // The version decides whether the serial number is asked for: 5.0 leaves System.GetSystemInfo
    // out, 5.5 and 9.0 send it directly after the capabilities request. The remaining reads are
    // the same in the three rows.
    void theFirstRequestsFollowTheProtocolVersion_data()
    {
        QTest::addColumn<QString>("protocolVersion");
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<QString>("serialNumber");

        QTest::newRow("5.0: no system information")
                << "5.0" << QStringList({"System.GetCapabilities"}) + updateReads + QStringList({"System.GetTime"})
                << "";
        QTest::newRow("5.5: the serial number")
                << "5.5"
                << QStringList({"System.GetCapabilities", "System.GetSystemInfo"}) + updateReads
                           + QStringList({"System.GetTime"})
                << "ZE-2024-000815";
        QTest::newRow("9.0")
                << "9.0"
                << QStringList({"System.GetCapabilities", "System.GetSystemInfo"}) + updateReads
                           + QStringList({"System.GetTime"})
                << "ZE-2024-000815";
    }

    void theFirstRequestsFollowTheProtocolVersion()
    {
        QFETCH(QString, protocolVersion);
        QFETCH(QStringList, methods);
        QFETCH(QString, serialNumber);

        Session session;
        // Connected before start(), because the serial number arrives during the first fetch.
        QSignalSpy serialNumberChanged(session.controller(), &SystemController::deviceSerialNumberChanged);
        QVERIFY(session.start(protocolVersion));
        QCOMPARE(session.systemMethods(), methods);
        // The reads take no arguments. The method name is passed along so that a failure tells
        // which request carried some.
        for (const TestServerRequest &request : session.server.requests()) {
            if (request.method.startsWith("System."))
                QVERIFY2(request.params.isEmpty(), qPrintable(request.method));
        }
        QCOMPARE(session.controller()->deviceSerialNumber(), serialNumber);
        // With 5.0 nothing is asked, so the property stays empty and there is no announcement.
        QCOMPARE(serialNumberChanged.count(), serialNumber.isEmpty() ? 0 : 1);
    }

    // Two things are decided separately here. The type comes from updateManagementType if the
    // server names one, and otherwise from the updateManagement flag. Whether the update reads go
    // out depends on the flag alone. With the flag false and "UpdateTypeSystem" named, the type is
    // UpdateTypeSystem and yet only the time is fetched.
    void theCapabilitiesReplySetsTheFlagsAndFetchesWhatIsOffered_data()
    {
        QTest::addColumn<QVariantMap>("capabilities");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("fetched");

        const QStringList timeOnly = {"System.GetTime"};
        const QStringList everything = updateReads + timeOnly;
        QTest::newRow("update management without a type means a package manager")
                << QVariantMap({{"powerManagement", true}, {"updateManagement", true}})
                << int(SystemController::UpdateTypePackageManager) << everything;
        QTest::newRow("no update management and no type")
                << QVariantMap({{"updateManagement", false}, {"timeManagement", true}})
                << int(SystemController::UpdateTypeNone) << timeOnly;
        QTest::newRow("a system named whatever update management says")
                << QVariantMap({{"updateManagement", false}, {"updateManagementType", "UpdateTypeSystem"}})
                << int(SystemController::UpdateTypeSystem) << timeOnly;
        QTest::newRow("a system with update management")
                << QVariantMap({{"updateManagement", true}, {"updateManagementType", "UpdateTypeSystem"}})
                << int(SystemController::UpdateTypeSystem) << everything;
        QTest::newRow("a package manager named")
                << QVariantMap({{"updateManagement", true}, {"updateManagementType", "UpdateTypePackageManager"}})
                << int(SystemController::UpdateTypePackageManager) << everything;
        // An unknown name gives -1, which is none of the enumerators the other rows use, and it
        // does not stop the update reads. The column is an int so that it can hold this value.
        QTest::newRow("a type this client does not know")
                << QVariantMap({{"updateManagement", true}, {"updateManagementType", "UpdateTypeSnap"}}) << -1
                << everything;
        // Missing keys count as false. The time is still fetched although time management was not
        // offered.
        QTest::newRow("nothing at all") << QVariantMap() << int(SystemController::UpdateTypeNone) << timeOnly;
    }

    void theCapabilitiesReplySetsTheFlagsAndFetchesWhatIsOffered()
    {
        QFETCH(QVariantMap, capabilities);
        QFETCH(int, type);
        QFETCH(QStringList, fetched);

        Session session;
        session.system.capabilities = capabilities;
        // Version 5.0 keeps System.GetSystemInfo out of the sequence, so the expected list is the
        // capabilities request followed by the row's own reads.
        QVERIFY(session.start("5.0"));
        SystemController *controller = session.controller();
        QCOMPARE(int(controller->updateManagementType()), type);
        QCOMPARE(controller->powerManagementAvailable(), capabilities.value("powerManagement").toBool());
        QCOMPARE(controller->updateManagementAvailable(), capabilities.value("updateManagement").toBool());
        QCOMPARE(controller->timeManagementAvailable(), capabilities.value("timeManagement").toBool());
        QCOMPARE(session.systemMethods(), QStringList({"System.GetCapabilities"}) + fetched);
        // Reads the type a second time through the meta-object, the way QML and other property
        // users get it.
        QCOMPARE(controller->property("updateManagementType").toInt(), type);
    }

    void everyCapabilitiesReplyAnnouncesEveryFlag()
    {
        Session session;
        QVERIFY(session.start());
        SystemController *controller = session.controller();
        QList<QSignalSpy *> spies;
        // The four signals are named by string so that one loop can create the spies. They are
        // created after start(), so the announcements of the first reply are not counted.
        for (const char *signal : {SIGNAL(powerManagementAvailableChanged()), SIGNAL(updateManagementAvailableChanged()),
                                   SIGNAL(updateManagementTypeChanged()), SIGNAL(timeManagementAvailableChanged())})
            spies.append(new QSignalSpy(controller, signal));

        // The engine does this on every connection; nothing has changed.
        controller->init();
        // start() already caused one capabilities request, so the one sent by init() is the
        // second. The sync() that follows waits until its reply has been handled.
        QVERIFY(session.server.waitForRequests("System.GetCapabilities", 2));
        QVERIFY(session.fixture.sync());
        for (QSignalSpy *spy : qAsConst(spies))
            QCOMPARE(spy->count(), 1);
        qDeleteAll(spies);
    }

    // A notification is treated differently from a reply. It updates the power and update flags
    // and the type, but neither takes over timeManagement nor starts any reads, even when update
    // management has just become available.
    void aCapabilitiesNotificationLeavesTimeManagementAloneAndFetchesNothing()
    {
        Session session;
        session.system.capabilities = {{"updateManagement", false}, {"timeManagement", true}};
        QVERIFY(session.start());
        SystemController *controller = session.controller();
        QSignalSpy power(controller, &SystemController::powerManagementAvailableChanged);
        QSignalSpy update(controller, &SystemController::updateManagementAvailableChanged);
        QSignalSpy type(controller, &SystemController::updateManagementTypeChanged);
        QSignalSpy time(controller, &SystemController::timeManagementAvailableChanged);
        // Drops the requests of the first fetch, so that the empty list expected further down
        // speaks about the notification alone.
        session.server.clearRequests();

        session.system.setCapabilities({{"powerManagement", true},
                                        {"updateManagement", true},
                                        {"updateManagementType", "UpdateTypeSystem"},
                                        {"timeManagement", false}});
        // Only the type is waited for. The other counts are read straight afterwards, which relies
        // on one notification announcing all its flags in one go.
        QTRY_COMPARE(type.count(), 1);
        QCOMPARE(power.count(), 1);
        QCOMPARE(update.count(), 1);
        QCOMPARE(time.count(), 0);
        QVERIFY(controller->powerManagementAvailable());
        QVERIFY(controller->updateManagementAvailable());
        QCOMPARE(controller->updateManagementType(), SystemController::UpdateTypeSystem);
        // Still true from the first reply, although the notification said false.
        QVERIFY(controller->timeManagementAvailable());
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.systemMethods(), QStringList());
        // The server has packages to list, but they were not fetched at the start because update
        // management was off, and the notification did not fetch them either.
        QCOMPARE(controller->packages()->rowCount(), 0);
    }

    // The first row leaves updateProgress out, as a server without a running update may do. The
    // controller then reports -1 rather than 0.
    void theUpdateStatusReplySetsAllThreeAndAnnouncesThem_data()
    {
        QTest::addColumn<QVariantMap>("status");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("progress");

        QTest::newRow("idle, no progress") << QVariantMap({{"busy", false}, {"updateRunning", false}}) << false
                                           << false << -1;
        QTest::newRow("running")
                << QVariantMap({{"busy", true}, {"updateRunning", true}, {"updateProgress", 42}}) << true << true
                << 42;
    }

    void theUpdateStatusReplySetsAllThreeAndAnnouncesThem()
    {
        QFETCH(QVariantMap, status);
        QFETCH(bool, busy);
        QFETCH(bool, running);
        QFETCH(int, progress);

        Session session;
        session.system.updateStatus = status;
        SystemController *controller = session.controller();
        // Collects the signals in one list, because separate spies would not show their order. The
        // connections are made before start() so that they catch the first status reply. That
        // reply announces running, busy, progress; a notification, tested further down, announces
        // busy before running.
        QStringList order;
        connect(controller, &SystemController::updateRunningChanged, this, [&]() { order << "running"; });
        connect(controller, &SystemController::updateManagementBusyChanged, this, [&]() { order << "busy"; });
        connect(controller, &SystemController::updateProgressChanged, this, [&]() { order << "progress"; });
        QVERIFY(session.start());

        QCOMPARE(controller->updateManagementBusy(), busy);
        QCOMPARE(controller->updateRunning(), running);
        QCOMPARE(controller->updateProgress(), progress);
        // Announced also where nothing changed.
        QCOMPARE(order, QStringList({"running", "busy", "progress"}));
    }

    // Each row gives the status at connection time, the status notified afterwards and the signals
    // expected, in order. Unlike the reply, a notification is compared with the current values:
    // going from progress 30 to 60 while busy and running stay true announces the progress alone.
    void anUpdateStatusNotificationAnnouncesOnlyWhatChanged_data()
    {
        QTest::addColumn<QVariantMap>("before");
        QTest::addColumn<QVariantMap>("notified");
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<int>("progress");

        const QVariantMap idle = {{"busy", false}, {"updateRunning", false}};
        const QVariantMap running = {{"busy", true}, {"updateRunning", true}, {"updateProgress", 30}};
        QTest::newRow("an update starts") << idle << running << QStringList({"busy", "running", "progress"}) << 30;
        QTest::newRow("progress only")
                << running << QVariantMap({{"busy", true}, {"updateRunning", true}, {"updateProgress", 60}})
                << QStringList({"progress"}) << 60;
        // An empty map sets all three back. From busy, running and 30 they go to false, false and
        // -1, so three signals follow.
        QTest::newRow("missing keys are false and no progress")
                << running << QVariantMap() << QStringList({"busy", "running", "progress"}) << -1;
        QTest::newRow("nothing changed") << idle << idle << QStringList() << -1;
        QTest::newRow("checking for updates") << idle << QVariantMap({{"busy", true}}) << QStringList({"busy"}) << -1;
    }

    void anUpdateStatusNotificationAnnouncesOnlyWhatChanged()
    {
        QFETCH(QVariantMap, before);
        QFETCH(QVariantMap, notified);
        QFETCH(QStringList, announced);
        QFETCH(int, progress);

        Session session;
        session.system.updateStatus = before;
        QVERIFY(session.start());
        SystemController *controller = session.controller();
        // Connected after start(), so the unconditional announcements of the first reply stay out
        // of the list.
        QStringList order;
        connect(controller, &SystemController::updateRunningChanged, this, [&]() { order << "running"; });
        connect(controller, &SystemController::updateManagementBusyChanged, this, [&]() { order << "busy"; });
        connect(controller, &SystemController::updateProgressChanged, this, [&]() { order << "progress"; });

        session.system.setUpdateStatus(notified);
        // Waiting for a signal would not do here, since one row expects none. After this round
        // trip the notification, which was sent earlier, has been handled.
        QVERIFY(session.fixture.sync());
        QCOMPARE(order, announced);
        QCOMPARE(controller->updateManagementBusy(), notified.value("busy").toBool());
        QCOMPARE(controller->updateRunning(), notified.value("updateRunning").toBool());
        QCOMPARE(controller->updateProgress(), progress);
    }

    // The model testers are attached while the models are still empty. They check the row signals
    // as the lists are filled and report a broken model as a test failure.
    void thePackagesAndRepositoriesArriveWithTheirFields()
    {
        Session session;
        SystemController *controller = session.controller();
        QAbstractItemModelTester packagesTester(controller->packages(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester repositoriesTester(controller->repositories(),
                                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(session.start());

        QCOMPARE(displayNames(controller->packages()), QStringList({"Zintu core", "Energy plugin", "Modbus plugin"}));
        const Package *core = controller->packages()->get(0);
        QCOMPARE(core->parent(), controller->packages());
        QCOMPARE(core->id(), QStringLiteral("zintu-core"));
        QCOMPARE(core->summary(), QStringLiteral("The server itself"));
        QCOMPARE(core->installedVersion(), QStringLiteral("1.12.0"));
        QCOMPARE(core->candidateVersion(), QStringLiteral("1.13.0"));
        QVERIFY(core->changelog().contains("<b>Charging</b>"));
        QVERIFY(core->updateAvailable());
        QVERIFY(!core->rollbackAvailable());
        QVERIFY(!core->canRemove());
        QVERIFY(controller->packages()->get(1)->canRemove());
        // A package that is offered but not installed has an empty installed version.
        QCOMPARE(controller->packages()->get(2)->installedVersion(), QString());

        QCOMPARE(controller->repositories()->rowCount(), 2);
        QCOMPARE(controller->repositories()->get(0)->id(), QStringLiteral("stable"));
        QCOMPARE(controller->repositories()->get(0)->displayName(), QStringLiteral("Stable releases"));
        QVERIFY(controller->repositories()->get(0)->enabled());
        QVERIFY(!controller->repositories()->get(1)->enabled());
    }

    // Keeps a pointer to the core package throughout. The last comparison shows that adding,
    // changing and removing others, and changing the package itself, leaves that same object in
    // place, so pointers held by views stay valid for packages that remain listed.
    void packageNotificationsAddChangeAndRemove()
    {
        Session session;
        QVERIFY(session.start());
        Packages *packages = session.controller()->packages();
        QAbstractItemModelTester tester(packages, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Package *core = packages->getPackage("zintu-core");

        session.system.addPackage(TestSystem::packageMap("zintu-plugin-knx", "KNX plugin", "", "2.0", false, false));
        QTRY_COMPARE(packages->rowCount(), 4);
        QCOMPARE(packages->get(3)->id(), QStringLiteral("zintu-plugin-knx"));

        QSignalSpy summaryChanged(core, &Package::summaryChanged);
        QSignalSpy versionChanged(core, &Package::installedVersionChanged);
        QVERIFY(session.system.changePackage("zintu-core", "installedVersion", "1.13.0"));
        QTRY_COMPARE(core->installedVersion(), QStringLiteral("1.13.0"));
        QCOMPARE(versionChanged.count(), 1);
        // A changed package arrives as a complete map, but only the field that differs is
        // announced.
        QCOMPARE(summaryChanged.count(), 0);

        // The display name stays what the package was listed with.
        QVERIFY(session.system.changePackage("zintu-core", "displayName", "Renamed"));
        // No change is expected, so there is nothing to wait for; the round trip makes sure the
        // notification has been handled before the name is read.
        QVERIFY(session.fixture.sync());
        QCOMPARE(core->displayName(), QStringLiteral("Zintu core"));

        session.system.removePackage("zintu-plugin-modbus");
        QTRY_COMPARE(packages->rowCount(), 3);
        QVERIFY(!packages->getPackage("zintu-plugin-modbus"));
        QCOMPARE(packages->getPackage("zintu-core"), core);
    }

    // A distribution's packages come a slice per turn of the event loop.
    // What the server changed right after it listed them, sent behind the
    // list, ends as the server meant it, and the packages are loading until
    // the last slice is in.
    void changesAnnouncedWhileALongListOfPackagesIsTakenInEndAsTheServerMeantThem()
    {
        // Enough that the list takes several turns, and the changes sent
        // behind it arrive meanwhile.
        static constexpr int Count = 20000;
        // An update is available as long as the installed version is not 1.1. numbered(5, "1.0")
        // gives "package5" with an update, numbered(5, "1.1") the same package without one.
        const auto numbered = [](int n, const QString &installedVersion) {
            return TestSystem::packageMap(QStringLiteral("package%1").arg(n), QStringLiteral("Package %1").arg(n),
                                          installedVersion, "1.1", installedVersion != "1.1", false);
        };
        QVariantList listed;
        for (int n = 0; n < Count; ++n)
            listed.append(numbered(n, "1.0"));
        // Three of the changes concern the end of the list, which is taken in last: package19999
        // is changed, package19998 removed and package20000 added. The fourth changes package0,
        // which is in the first slice. So the changes meet both rows that are already there and
        // rows still to come.
        const QList<QVariantMap> changes = {
                TestServer::notification("System.PackageChanged", {{"package", numbered(Count - 1, "1.1")}}),
                TestServer::notification("System.PackageRemoved",
                                         {{"packageId", QStringLiteral("package%1").arg(Count - 2)}}),
                TestServer::notification("System.PackageAdded", {{"package", numbered(Count, "1.0")}}),
                TestServer::notification("System.PackageChanged", {{"package", numbered(0, "1.1")}}),
        };
        Session session;
        // The notifications travel together with the reply, directly behind it, so they arrive
        // while the controller is still working through the list.
        session.server.setReply("System.GetPackages", 1,
                                TestServerReply::success({{"packages", listed}}).coalescedWith(changes));
        SystemController *controller = session.controller();
        Packages *packages = controller->packages();
        // The list seen between two turns while it was loading, and as it
        // stopped loading.
        QList<int> countsWhileLoading;
        QList<int> countsWhenLoaded;
        QTimer turns;
        // A timer with interval 0 fires once per turn of the event loop. It therefore samples the
        // model between two slices, which would be impossible if the list were taken in at one go.
        turns.setInterval(0);
        connect(&turns, &QTimer::timeout, this, [&]() {
            if (controller->loading() && packages->rowCount() > 0)
                countsWhileLoading << packages->rowCount();
        });
        connect(controller, &SystemController::loadingChanged, this, [&]() {
            if (!controller->loading())
                countsWhenLoaded << packages->rowCount();
        });
        turns.start();

        QVERIFY(session.start());
        // start() can return before the last slice is in, so the end of loading is awaited
        // separately.
        QTRY_VERIFY_WITH_TIMEOUT(!countsWhenLoaded.isEmpty(), TestBounds::allowing(5000));
        turns.stop();
        QVERIFY2(!countsWhileLoading.isEmpty(), "the event loop did not turn while the packages were listed");
        // The first sample has to be smaller than the full list; otherwise the rows came all at
        // once.
        QVERIFY(countsWhileLoading.constFirst() < Count);
        // Loading ends exactly once, with a full list. One package was removed and one added, so
        // the count is 20000 both before and after the changes; the checks below tell whether they
        // were applied.
        QCOMPARE(countsWhenLoaded, QList<int>({Count}));
        QCOMPARE(packages->get(0)->installedVersion(), QStringLiteral("1.1"));
        QVERIFY(!packages->getPackage(QStringLiteral("package%1").arg(Count - 2)));
        // With package19998 gone, package19999 moves up to row 19998, and the added package20000
        // takes row 19999.
        QCOMPARE(packages->get(Count - 2)->id(), QStringLiteral("package%1").arg(Count - 1));
        QCOMPARE(packages->get(Count - 2)->installedVersion(), QStringLiteral("1.1"));
        QCOMPARE(packages->get(Count - 1)->id(), QStringLiteral("package%1").arg(Count));
    }

    // An added notification for an id that is already listed works as a change. The fields are
    // written into the existing object, which the pointer fetched beforehand shows, and no row is
    // inserted.
    void anAddedPackageThatIsListedKeepsItsOneRow()
    {
        Session session;
        QVERIFY(session.start());
        Packages *packages = session.controller()->packages();
        Package *energy = packages->getPackage("zintu-plugin-energy");
        QSignalSpy inserted(packages, &Packages::rowsInserted);

        // A copy of the server's own map with two fields altered. It is sent with notify(), so the
        // server's state keeps the old values.
        QVariantMap again = session.system.package("zintu-plugin-energy");
        again.insert("candidateVersion", "1.5.0");
        again.insert("updateAvailable", true);
        session.notify("System.PackageAdded", {{"package", again}});
        QTRY_VERIFY(energy->updateAvailable());
        QCOMPARE(energy->candidateVersion(), QStringLiteral("1.5.0"));
        QCOMPARE(packages->rowCount(), 3);
        QCOMPARE(inserted.count(), 0);
    }

    // A change for an unknown id and an unknown kind of notification each log a warning. Removing
    // something that is not listed is silent, marked here by an empty warning text.
    void notificationsAboutUnknownIdsChangeNothing_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("warning");

        QTest::newRow("a package change")
                << "System.PackageChanged"
                << QVariantMap({{"package", TestSystem::packageMap("nowhere", "Nowhere", "1", "2", true, true)}})
                << "Received a package update notification for a package we don't know";
        QTest::newRow("a package removal") << "System.PackageRemoved" << QVariantMap({{"packageId", "nowhere"}})
                                           << "";
        QTest::newRow("a repository change")
                << "System.RepositoryChanged"
                << QVariantMap({{"repository", TestSystem::repositoryMap("nowhere", "Nowhere", true)}})
                << "Received a repository update notification for a repository we don't know";
        QTest::newRow("a repository removal") << "System.RepositoryRemoved"
                                              << QVariantMap({{"repositoryId", "nowhere"}}) << "";
        QTest::newRow("a notification of another kind") << "System.SomethingNew" << QVariantMap()
                                                         << "Unhandled System Notification \"System.SomethingNew\"";
    }

    void notificationsAboutUnknownIdsChangeNothing()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(QString, warning);

        Session session;
        QVERIFY(session.start());
        SystemController *controller = session.controller();
        QSignalSpy packagesChanged(controller->packages(), &Packages::countChanged);
        QSignalSpy packageData(controller->packages(), &Packages::dataChanged);
        QSignalSpy repositoriesChanged(controller->repositories(), &Repositories::countChanged);
        QSignalSpy repositoryData(controller->repositories(), &Repositories::dataChanged);

        // Has to be set up before the notification is sent. It also makes the warning mandatory:
        // QTest fails the test if an expected message does not appear.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        session.notify(notification, params);
        QVERIFY(session.fixture.sync());
        // The counts cannot be negative, so a sum of 0 means that none of the four signals was
        // emitted.
        QCOMPARE(packagesChanged.count() + packageData.count() + repositoriesChanged.count() + repositoryData.count(),
                 0);
        QCOMPARE(controller->packages()->rowCount(), 3);
        QCOMPARE(controller->repositories()->rowCount(), 2);
    }

    // The repositories follow the same rules as the packages: adding a listed id changes its row,
    // and a removal takes the row out.
    void repositoryNotificationsAddChangeAndRemove()
    {
        Session session;
        QVERIFY(session.start());
        Repositories *repositories = session.controller()->repositories();
        QAbstractItemModelTester tester(repositories, QAbstractItemModelTester::FailureReportingMode::QtTest);

        session.system.addRepository(TestSystem::repositoryMap("nightly", "Nightly builds", false));
        QTRY_COMPARE(repositories->rowCount(), 3);
        // Added again, switched on: the one row follows.
        session.notify("System.RepositoryAdded",
                       {{"repository", TestSystem::repositoryMap("nightly", "Nightly builds", true)}});
        QTRY_VERIFY(repositories->getRepository("nightly")->enabled());
        QCOMPARE(repositories->rowCount(), 3);

        QVERIFY(session.system.changeRepository("testing", true));
        QTRY_VERIFY(repositories->getRepository("testing")->enabled());
        session.system.removeRepository("stable");
        QTRY_COMPARE(repositories->rowCount(), 2);
        QVERIFY(!repositories->getRepository("stable"));
    }

    void theServerClockShowsTheServersWallClockAndRunsOnTheMonotonicClock()
    {
        Session session;
        SystemController *controller = session.controller();
        QSignalSpy zoneChanged(controller, &SystemController::serverTimeZoneChanged);
        QVERIFY(session.start());

        QCOMPARE(controller->serverTimeZone(), QStringLiteral("America/New_York"));
        QCOMPARE(zoneChanged.count(), 1);
        QVERIFY(controller->automaticTimeAvailable());
        QVERIFY(!controller->automaticTime());
        // 22:13:20 UTC: 17:13:20 on the server's wall clock, 23:13:20 here.
        QCOMPARE(controller->serverTime(), localTime(2023, 11, 14, 17, 13, 20));
        // The date-time carries the server's figures but is labelled as local time. Shown in a
        // user interface it reads correctly, yet it is not the real moment: 17:13:20 in Vienna is
        // 16:13:20 UTC, six hours before the actual 22:13:20 UTC. Code that needs the moment must
        // not take it from this value.
        QCOMPARE(controller->serverTime().timeSpec(), Qt::LocalTime);

        // The ticks announce the time; only the clock moves it.
        QSignalSpy timeChanged(controller, &SystemController::serverTimeChanged);
        for (int tick = 0; tick < 5; ++tick) {
            // Delivered directly and synchronously, so five ticks pass without waiting for a real
            // timer. The time shown stays the same, because it is computed from the clock and not
            // counted up per tick.
            QTimerEvent event(1);
            QCoreApplication::sendEvent(controller, &event);
        }
        QCOMPARE(timeChanged.count(), 5);
        QCOMPARE(controller->serverTime(), localTime(2023, 11, 14, 17, 13, 20));
        session.clock->advance(5000);
        QCOMPARE(controller->serverTime(), localTime(2023, 11, 14, 17, 13, 25));
        // A lost tick loses nothing.
        session.clock->advance(60 * 60 * 1000);
        // The hour passed without a tick in between. Since the time is the last known server time
        // plus what the clock has advanced, 17:13:25 becomes 18:13:25 all the same.
        QCOMPARE(controller->serverTime(), localTime(2023, 11, 14, 18, 13, 25));
    }

    // Each row gives a zone, a moment in UTC seconds and what the server's wall clock shows then.
    // Tokyo is nine hours ahead, so 12:00 UTC is shown as 21:00.
    void aTimeConfigurationChangeSetsZoneClockAndAutomaticTime_data()
    {
        QTest::addColumn<QString>("timeZone");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QDateTime>("shown");

        // Zero is a valid time and must not be taken for a missing one.
        QTest::newRow("the epoch in UTC") << "UTC" << qint64(0) << localTime(1970, 1, 1, 0, 0);
        // New York is already in summer time, Vienna not yet.
        QTest::newRow("New York in March") << "America/New_York" << utcSeconds(2024, 3, 20, 12, 0)
                                           << localTime(2024, 3, 20, 8, 0);
        QTest::newRow("Tokyo") << "Asia/Tokyo" << utcSeconds(2024, 7, 1, 12, 0) << localTime(2024, 7, 1, 21, 0);
        // 4294967295 is the largest value of 32 unsigned bits. Read as a signed number it would
        // become -1, a second before the epoch, instead of a date in 2106.
        QTest::newRow("the last second of 32 bits")
                << "UTC" << qint64(4294967295) << localTime(2106, 2, 7, 6, 28, 15);
    }

    void aTimeConfigurationChangeSetsZoneClockAndAutomaticTime()
    {
        QFETCH(QString, timeZone);
        QFETCH(qint64, time);
        QFETCH(QDateTime, shown);

        Session session;
        QVERIFY(session.start());
        SystemController *controller = session.controller();
        QSignalSpy automaticChanged(controller, &SystemController::automaticTimeChanged);
        QSignalSpy availableChanged(controller, &SystemController::automaticTimeAvailableChanged);

        // The column is 64 bits wide and the rows stay within 32 unsigned bits, so the cast loses
        // nothing. Automatic time was off after start(), so switching it on is a real change that
        // can be waited for.
        session.system.setTimeConfiguration(timeZone, quint32(time), true);
        QTRY_COMPARE(automaticChanged.count(), 1);
        QCOMPARE(controller->serverTimeZone(), timeZone);
        QCOMPARE(controller->serverTime(), shown);
        QVERIFY(controller->automaticTime());
        // Announced although it did not change.
        QCOMPARE(availableChanged.count(), 1);
        // The notified time becomes the new starting point, from which the clock counts on.
        session.clock->advance(5000);
        QCOMPARE(controller->serverTime(), shown.addSecs(5));
    }

    // The person enters what the server's clock should show, and the request carries the matching
    // moment in UTC. 8:00 in New York is 13:00 UTC in winter, at UTC-5, and 12:00 UTC in summer,
    // at UTC-4.
    void settingTheClockKeepsTheServersZone_data()
    {
        QTest::addColumn<QString>("serverZone");
        QTest::addColumn<QDateTime>("wallClock");
        QTest::addColumn<qint64>("sentTime");
        QTest::addColumn<QString>("sentZone");

        QTest::newRow("New York in winter") << "America/New_York" << localTime(2023, 11, 20, 8, 0)
                                            << utcSeconds(2023, 11, 20, 13, 0) << "America/New_York";
        QTest::newRow("New York in summer") << "America/New_York" << localTime(2024, 7, 1, 8, 0)
                                            << utcSeconds(2024, 7, 1, 12, 0) << "America/New_York";
        // The time spec of the argument is ignored. 8:00 labelled as UTC still means 8:00 on the
        // server's clock and is sent as 13:00 UTC.
        QTest::newRow("a date-time in UTC is read by its date and clock")
                << "America/New_York" << QDateTime(QDate(2023, 11, 20), QTime(8, 0), Qt::UTC)
                << utcSeconds(2023, 11, 20, 13, 0) << "America/New_York";
        // Without a usable server zone the entered time is read in this device's zone, and that
        // zone is sent along. 8:00 in Vienna is 07:00 UTC in winter and, in the row below, 06:00
        // UTC in summer.
        QTest::newRow("a zone unknown here sends this device's moment and zone")
                << "Mars/Olympus_Mons" << localTime(2023, 11, 20, 8, 0) << utcSeconds(2023, 11, 20, 7, 0)
                << "Europe/Vienna";
        QTest::newRow("no zone sends this device's moment and zone")
                << "" << localTime(2024, 7, 1, 8, 0) << utcSeconds(2024, 7, 1, 6, 0) << "Europe/Vienna";
    }

    void settingTheClockKeepsTheServersZone()
    {
        QFETCH(QString, serverZone);
        QFETCH(QDateTime, wallClock);
        QFETCH(qint64, sentTime);
        QFETCH(QString, sentZone);

        Session session;
        QVERIFY(session.start());
        SystemController *controller = session.controller();
        QSignalSpy zoneChanged(controller, &SystemController::serverTimeZoneChanged);
        // Puts the server into the row's zone with automatic time on, so that the check at the end
        // can show setting the clock switched it off. The zone is announced once even in the rows
        // where it was New York already.
        session.system.setTimeConfiguration(serverZone, TestSystem::fixtureTime(), true);
        QTRY_COMPARE(zoneChanged.count(), 1);
        QCOMPARE(controller->serverTimeZone(), serverZone);
        QSignalSpy timeChanged(controller, &SystemController::serverTimeChanged);

        const int commandId = controller->setServerTime(wallClock);
        QVERIFY(commandId > 0);
        // Nothing changes here before the server says so.
        QCOMPARE(timeChanged.count(), 0);
        QVERIFY(session.server.waitForRequest("System.SetTime"));
        const TestServerRequest request = session.server.lastRequest("System.SetTime");
        QCOMPARE(request.commandId(), commandId);
        // Compared as JSON because the received numbers may have another QVariant type than the
        // expected ones, while JSON knows just one kind of number.
        QCOMPARE(QJsonDocument::fromVariant(request.params),
                 QJsonDocument::fromVariant(
                         QVariantMap({{"automaticTime", false}, {"time", sentTime}, {"timeZone", sentZone}})));

        // The server's notification brings the clock the person set.
        QTRY_COMPARE(zoneChanged.count(), 2);
        QCOMPARE(controller->serverTimeZone(), sentZone);
        // The expected value is rebuilt from date and time as local time, which drops the UTC
        // label of one row. An exact comparison is possible because the test's clock stands still.
        QCOMPARE(controller->serverTime(), QDateTime(wallClock.date(), wallClock.time()));
        QVERIFY(!controller->automaticTime());
    }

    // An invalid date-time is refused before anything is sent, and -1 takes the place of a command
    // id. After the round trip a request would have reached the server, so the count of 0 is
    // reliable.
    void anInvalidClockIsNotSent()
    {
        Session session;
        QVERIFY(session.start());
        QTest::ignoreMessage(QtWarningMsg, "Not setting the server's clock to an invalid time");
        QCOMPARE(session.controller()->setServerTime(QDateTime()), -1);
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server.requestCount("System.SetTime"), 0);
    }

    void switchingAutomaticTimeWaitsForTheServer()
    {
        Session session;
        QVERIFY(session.start());
        SystemController *controller = session.controller();
        // A canned success replaces the answer of the simulated system, so the request succeeds
        // but no notification follows. The property then has to stay off, which shows that a
        // successful reply alone does not change it.
        session.server.setReply("System.SetTime", TestServerReply::success());

        QVERIFY(controller->setProperty("automaticTime", true));
        QVERIFY(session.server.waitForRequest("System.SetTime"));
        QCOMPARE(session.server.lastRequest("System.SetTime").params, QVariantMap({{"automaticTime", true}}));
        QVERIFY(session.fixture.sync());
        QVERIFY(!controller->automaticTime());

        // Repeats the server's own zone and time, so automatic time is the one thing that differs.
        session.system.setTimeConfiguration(session.system.timeZone, session.system.time, true);
        QTRY_VERIFY(controller->automaticTime());
    }

    // Each row holds a call, the method and parameters it must produce, and the signal that
    // reports its result. The signal is empty for the calls whose result is not checked. A call
    // returns its command id, or -1 where the row has none to compare.
    void requestsGoOutInTheirWireForm_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QByteArray>("resultSignal");

        const QByteArray none;
        QTest::newRow("restart") << Request([](SystemController *c) { return c->restart(); }) << "System.Restart"
                                 << QVariantMap() << QByteArray(SIGNAL(restartReply(int,bool)));
        QTest::newRow("reboot") << Request([](SystemController *c) { return c->reboot(); }) << "System.Reboot"
                                << QVariantMap() << QByteArray(SIGNAL(rebootReply(int,bool)));
        QTest::newRow("shut down") << Request([](SystemController *c) { return c->shutdown(); }) << "System.Shutdown"
                                   << QVariantMap() << QByteArray(SIGNAL(shutdownReply(int,bool)));
        QTest::newRow("factory reset") << Request([](SystemController *c) { return c->factoryReset(); })
                                       << "System.FactoryReset" << QVariantMap()
                                       << QByteArray(SIGNAL(factoryResetReply(int,bool)));
        QTest::newRow("enable a repository")
                << Request([](SystemController *c) { return c->enableRepository("testing", true); })
                << "System.EnableRepository" << QVariantMap({{"repositoryId", "testing"}, {"enabled", true}})
                << QByteArray(SIGNAL(enableRepositoryFinished(int,bool)));
        QTest::newRow("check for updates")
                << Request([](SystemController *c) { return c->checkForUpdates(); }) << "System.CheckForUpdates"
                << QVariantMap() << QByteArray(SIGNAL(checkForUpdatesReply(int,bool)));
        QTest::newRow("update everything")
                << Request([](SystemController *c) { return c->updatePackages(); }) << "System.UpdatePackages"
                << QVariantMap() << QByteArray(SIGNAL(updatePackagesReply(int,bool)));
        // A single package id goes out as a list with one entry. Without an id, as in the row
        // above, the parameters are left out altogether, which means every package.
        QTest::newRow("update one package")
                << Request([](SystemController *c) { return c->updatePackages("zintu-core"); })
                << "System.UpdatePackages" << QVariantMap({{"packageIds", QStringList{"zintu-core"}}})
                << QByteArray(SIGNAL(updatePackagesReply(int,bool)));
        QTest::newRow("remove one package")
                << Request([](SystemController *c) { return c->removePackages("zintu-plugin-energy"), -1; })
                << "System.RemovePackages" << QVariantMap({{"packageIds", QStringList{"zintu-plugin-energy"}}})
                << none;
        // Only the setting being changed is sent; the other keys of System.SetTime are left out,
        // here and in the row below.
        QTest::newRow("a time zone")
                << Request([](SystemController *c) { return c->setServerTimeZone("Europe/Berlin"); })
                << "System.SetTime" << QVariantMap({{"timeZone", "Europe/Berlin"}}) << none;
        QTest::newRow("automatic time off")
                << Request([](SystemController *c) { return c->setAutomaticTime(false); }) << "System.SetTime"
                << QVariantMap({{"automaticTime", false}}) << none;
    }

    void requestsGoOutInTheirWireForm()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(QByteArray, resultSignal);

        Session session;
        QVERIFY(session.start());
        // The signal's name is known only at run time, hence the spy by string. It exists before
        // the request is made, so the result cannot be missed, and it stays null for rows without
        // a signal.
        std::unique_ptr<QSignalSpy> result(
                resultSignal.isEmpty() ? nullptr : new QSignalSpy(session.controller(), resultSignal.constData()));

        const int commandId = request(session.controller());
        QVERIFY(session.server.waitForRequest(method));
        const TestServerRequest sent = session.server.lastRequest(method);
        QCOMPARE(QJsonDocument::fromVariant(sent.params), QJsonDocument::fromVariant(params));
        if (commandId >= 0)
            QCOMPARE(sent.commandId(), commandId);
        if (result) {
            QTRY_COMPARE(result->count(), 1);
            // The result carries the id the call returned, which is how a caller with several
            // requests under way tells them apart.
            QCOMPARE(result->first().at(0).toInt(), commandId);
            QCOMPARE(result->first().at(1).toBool(), true);
        }
    }

    // For a reboot, success has to be stated. A reply without the key counts as a failure, and so
    // does an error reply even if its parameters say success.
    void theResultSaysSuccessOnlyWhenTheServerDoes_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("success");

        QTest::newRow("success") << "success" << true;
        QTest::newRow("refused") << "refused" << false;
        QTest::newRow("no success key") << "empty" << false;
        QTest::newRow("an error reply that carries success") << "error" << false;
        QTest::newRow("lost with the link") << "lost" << false;
    }

    void theResultSaysSuccessOnlyWhenTheServerDoes()
    {
        QFETCH(QString, answer);
        QFETCH(bool, success);

        Session session;
        QVERIFY(session.start());
        const QString method = QStringLiteral("System.Reboot");
        // The "success" row has no branch, because the simulated system answers that way by
        // itself.
        if (answer == "refused")
            session.system.powerSuccess = false;
        else if (answer == "empty")
            session.server.setReply(method, TestServerReply::success());
        else if (answer == "error")
            session.server.setReply(method, TestServerReply::error("Busy", {{"success", true}}));
        else if (answer == "lost")
            session.server.setReply(method, TestServerReply::none());
        QSignalSpy reply(session.controller(), &SystemController::rebootReply);

        const int commandId = session.controller()->reboot();
        // The link is cut only after the request has arrived, so the "lost" row tests a request
        // that was sent and remained unanswered.
        QVERIFY(session.server.waitForRequest(method));
        if (answer == "lost")
            session.server.closeConnections();
        // A result comes in every case, also without a reply. Something waiting for the reboot to
        // be accepted is therefore not left hanging when the link goes down.
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        QCOMPARE(reply.first().at(1).toBool(), success);
    }

    // The rule differs from the one for a reboot: here a successful reply without a success key
    // counts as taken. An explicit false, an error reply or a lost link counts as refused. Two
    // methods with five answers each make ten rows.
    void anUpdateRequestIsTakenUnlessTheServerSaysNo_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");

        for (const char *method : {"System.CheckForUpdates", "System.UpdatePackages"}) {
            QTest::addRow("%s: an empty success", method) << method << "empty" << true;
            QTest::addRow("%s: success true", method) << method << "true" << true;
            QTest::addRow("%s: success false", method) << method << "false" << false;
            QTest::addRow("%s: an error reply", method) << method << "error" << false;
            QTest::addRow("%s: lost with the link", method) << method << "lost" << false;
        }
    }

    void anUpdateRequestIsTakenUnlessTheServerSaysNo()
    {
        QFETCH(QString, method);
        QFETCH(QString, answer);
        QFETCH(bool, taken);

        Session session;
        QVERIFY(session.start());
        if (answer == "empty")
            session.server.setReply(method, TestServerReply::success());
        else if (answer == "true" || answer == "false")
            session.server.setReply(method, TestServerReply::success({{"success", answer == "true"}}));
        else if (answer == "error")
            session.server.setReply(method, TestServerReply::error("Busy"));
        else if (answer == "lost")
            session.server.setReply(method, TestServerReply::none());
        // Both requests share this test; the flag picks the matching signal here and the matching
        // call below.
        const bool checking = method == "System.CheckForUpdates";
        QSignalSpy reply(session.controller(), checking ? SIGNAL(checkForUpdatesReply(int,bool))
                                                        : SIGNAL(updatePackagesReply(int,bool)));

        const int commandId = checking ? session.controller()->checkForUpdates()
                                       : session.controller()->updatePackages();
        QVERIFY(commandId >= 0);
        QVERIFY(session.server.waitForRequest(method));
        if (answer == "lost")
            session.server.closeConnections();
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        QCOMPARE(reply.first().at(1).toBool(), taken);
    }

    // The package object is fetched before the update and read after it. The new version reaches
    // it through the server's change notification, without the list being fetched again.
    void updatingAPackageInstallsItThroughTheNotification()
    {
        Session session;
        QVERIFY(session.start());
        Package *core = session.controller()->packages()->getPackage("zintu-core");
        session.controller()->updatePackages("zintu-core");
        QTRY_VERIFY(!core->updateAvailable());
        QCOMPARE(core->installedVersion(), QStringLiteral("1.13.0"));
    }

    // Every read of the first fetch fails once with an error reply and once by losing the link,
    // which makes twelve rows.
    void aReconnectWhoseReadFailsKeepsWhatWasKnown_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("lost");

        for (const char *method : {"System.GetCapabilities", "System.GetUpdateStatus", "System.GetPackages",
                                   "System.GetRepositories", "System.GetTime", "System.GetSystemInfo"}) {
            QTest::newRow(method) << method << false;
            QTest::newRow(qPrintable(QString(method) + " lost with the link")) << method << true;
        }
    }

    void aReconnectWhoseReadFailsKeepsWhatWasKnown()
    {
        QFETCH(QString, failing);
        QFETCH(bool, lost);

        Session session;
        // Values that differ from the defaults, so that a status kept can be told from a status
        // reset.
        session.system.updateStatus = {{"busy", true}, {"updateRunning", true}, {"updateProgress", 12}};
        QVERIFY(session.start("9.0"));
        SystemController *controller = session.controller();
        // The lists hold pointers. Comparing them later shows that the very same objects are still
        // there, not just equal ones.
        const QList<Package *> packages = controller->packages()->items();
        const QList<Repository *> repositories = controller->repositories()->items();
        const QDateTime time = controller->serverTime();

        // The server has changed meanwhile; a failed read must not tell.
        const bool capabilitiesFailed = failing == "System.GetCapabilities";
        // Emptied only when this read is the one that fails. If it succeeded with an empty map,
        // the flags would rightly go to false and the update reads would not be sent.
        if (capabilitiesFailed)
            session.system.capabilities = {};
        session.system.updateStatus = {};
        session.system.packages.removeLast();
        session.system.repositories.removeLast();
        session.system.timeZone = "Asia/Tokyo";
        session.system.deviceSerialNumber = "other";
        session.server.setReply(failing, lost ? TestServerReply::none() : TestServerReply::error("Internal error"));
        QSignalSpy failed(session.fixture.engine->jsonRpcClient(), &JsonRpcClient::commandFailed);

        if (lost) {
            // The connection has to drop twice. The first drop makes the client connect again and
            // repeat its reads; as soon as the read in question has arrived, the second drop loses
            // it unanswered. The count taken beforehand tells the new request from the one start()
            // caused.
            const int fetches = session.server.requestCount(failing);
            session.server.closeConnections();
            QVERIFY(session.server.waitForRequests(failing, fetches + 1, 10000));
            session.server.closeConnections();
            QTRY_VERIFY(!session.fixture.engine->jsonRpcClient()->connected());
            QTRY_VERIFY(!failed.isEmpty());
            // The failure signal can come before the controller has been told, because the
            // delivery of a lost request is queued. The checks below have to wait for it.
            QVERIFY(runQueued());
        } else {
            QVERIFY(session.reconnect());
            QVERIFY(!failed.isEmpty());
        }

        // These hold in every row: either the capabilities were read again with the same values,
        // or their read failed and the old ones were kept.
        QVERIFY(controller->powerManagementAvailable());
        QVERIFY(controller->updateManagementAvailable());
        QCOMPARE(controller->updateManagementType(), SystemController::UpdateTypePackageManager);
        // The capabilities reply triggers the reads of status, packages, repositories and time.
        // When it fails none of them is sent, so all four must be unchanged, which is why this
        // condition returns in the checks below.
        if (failing == "System.GetUpdateStatus" || capabilitiesFailed) {
            QVERIFY(controller->updateRunning());
            QCOMPARE(controller->updateProgress(), 12);
        }
        if (failing == "System.GetPackages" || capabilitiesFailed)
            QCOMPARE(controller->packages()->items(), packages);
        if (failing == "System.GetRepositories" || capabilitiesFailed)
            QCOMPARE(controller->repositories()->items(), repositories);
        if (failing == "System.GetTime" || capabilitiesFailed) {
            QCOMPARE(controller->serverTimeZone(), QStringLiteral("America/New_York"));
            // The test's clock has not moved, so the time has to match to the second.
            QCOMPARE(controller->serverTime(), time);
        }
        // The failed capabilities are not included here: whether the serial number is asked for
        // depends on the protocol version, so the new one may have arrived.
        if (failing == "System.GetSystemInfo")
            QCOMPARE(controller->deviceSerialNumber(), QStringLiteral("ZE-2024-000815"));
    }

    // The counterpart to the failing reads: what the server no longer lists goes away, and the
    // order follows the new reply. The core package was first and is gone, the KNX plugin comes
    // last, and of the repositories "testing" remains.
    void aSuccessfulReconnectReplacesTheLists()
    {
        Session session;
        QVERIFY(session.start());
        SystemController *controller = session.controller();
        QAbstractItemModelTester tester(controller->packages(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        session.system.packages.removeFirst();
        session.system.packages.append(TestSystem::packageMap("zintu-plugin-knx", "KNX plugin", "", "2.0", false, false));
        session.system.repositories.removeFirst();

        QVERIFY(session.reconnect());
        QCOMPARE(displayNames(controller->packages()), QStringList({"Energy plugin", "Modbus plugin", "KNX plugin"}));
        QCOMPARE(controller->repositories()->rowCount(), 1);
        QCOMPARE(controller->repositories()->get(0)->id(), QStringLiteral("testing"));
    }
};

// Needs no display, since it creates a QCoreApplication. The moc file is included because the
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSystemController)
#include "tst_systemcontroller.moc"
