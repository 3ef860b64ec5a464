/*
 * Drives ThingDiscovery and ThingDiscoveryProxy against a simulated server and checks rows,
 * signals and the busy state. Each test gets a connected EngineFixture from init(); the discovery
 * object sends Integrations.DiscoverThings requests through the fixture's engine, and the
 * descriptors in the replies become its rows. Tests that care about timing call holdBack() first,
 * wait until the requests have reached the server, and then release them one by one through
 * answer(). Other tests set a canned reply with setReply() before they start the search.
 */
#include "enginefixture.h"
#include "testthingsetup.h"

#include "things/thingdescriptor.h"
#include "things/thingdiscovery.h"
#include "things/thingdiscoveryproxy.h"
#include "types/params.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The ids differ only in their last digits, which descriptorMap() also puts into the device name,
// so a wrong row is easy to recognise in a failed comparison.
const QUuid descriptor1("{33333333-0000-0000-0000-000000000001}");
const QUuid descriptor2("{33333333-0000-0000-0000-000000000002}");
const QUuid descriptor3("{33333333-0000-0000-0000-000000000003}");
const QUuid addedThing("{33333333-0000-0000-0000-0000000000aa}");

QVariantMap descriptorMap(const QUuid &id, const QUuid &thingId = QUuid())
{
    // The text form of a QUuid has 38 characters including the braces, so mid(35, 2) picks the
    // last two hex digits before the closing brace. For descriptor1 that gives "01" and the name
    // "Device 01", which descriptorsReadTheirKeys() compares. A null thingId stands for a device
    // that has not been added yet.
    return TestThingSetup::descriptor(id, QUuid(), "Device " + id.toString().mid(35, 2), {}, thingId);
}

// Builds a successful reply; an empty descriptor list is valid and means that the search found
// nothing.
TestServerReply found(const QVariantList &descriptors, const QString &message = QString())
{
    return TestServerReply::success({{"thingError", "ThingErrorNoError"},
                                     {"thingDescriptors", descriptors},
                                     {"displayMessage", message}});
}

} // namespace

class TestThingDiscovery : public QObject
{
    Q_OBJECT

private:
    // setup is built on a pointer to the fixture's server and discovery uses the fixture's engine,
    // so both must go before the fixture. The declaration order gives the same teardown order as
    // cleanup().
    std::unique_ptr<EngineFixture> fixture;
    std::unique_ptr<TestThingSetup> setup;
    std::unique_ptr<ThingDiscovery> discovery;

    SampleHome &home() { return fixture->server.home(); }
    QUuid classId(const QString &name) { return home().thingClassId(name); }

    // Answers the held discovery requests in the given order of their call
    // numbers (from 0), each with its descriptors.
    void answer(int held, const QVariantList &descriptors, const QString &message = QString())
    {
        // Entries are addressed by call number even after others have been answered:
        // busyLastsUntilTheLastReply() answers 1, 0 and then 2. The caller must therefore have
        // waited until the request it names is held, or at() is out of range.
        fixture->server.reply(fixture->server.heldRequests().at(held), found(descriptors, message));
        // The round trip lets the client process the reply before the test goes on to check the
        // model. A failing QVERIFY in this helper marks the test as failed but returns only from
        // the helper, not from the test.
        QVERIFY(fixture->sync());
    }

private slots:
    void init()
    {
        // The sample home has to be complete before connectAndFetch(), because the engine picks up
        // the thing classes while fetching. The discovery gets its engine last, when those classes
        // are known and a search by interface can match them.
        fixture = std::make_unique<EngineFixture>();
        TestThingSetup::addSetupHome(home());
        // A second and third precise socket class, so that a search by
        // interface sends three requests.
        for (const QString &name : {QStringLiteral("sampleSecondSocket"), QStringLiteral("sampleThirdSocket")}) {
            QVariantMap copy = home().thingClass("samplePinSocket");
            // The copy keeps everything else of the pin socket, its interfaces included, and needs
            // its own id because requests name a class by id.
            copy.insert("id", QUuid::createUuid().toString());
            copy.insert("name", name);
            home().thingClasses.append(copy);
        }
        setup = std::make_unique<TestThingSetup>(&fixture->server);
        discovery = std::make_unique<ThingDiscovery>();
        // The tester checks the model's rows and signals during the whole test and reports
        // violations as test failures. It is a child of the discovery object and is deleted with
        // it.
        new QAbstractItemModelTester(discovery.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     discovery.get());
        QVERIFY(fixture->connectAndFetch());
        discovery->setEngine(fixture->engine);
    }

    void cleanup()
    {
        // Users go before what they use: first the model with its engine pointer, then the setup
        // that points to the server, and the fixture last.
        discovery.reset();
        setup.reset();
        fixture.reset();
    }

    // Three requests are answered in the order 1, 0, 2. busy must stay true after the first two
    // answers without a further busyChanged, and fall only with the third, which gives two changes
    // in total.
    void busyLastsUntilTheLastReply()
    {
        fixture->server.holdBack("Integrations.DiscoverThings");
        QSignalSpy busyChanged(discovery.get(), &ThingDiscovery::busyChanged);
        QSignalSpy replies(discovery.get(), &ThingDiscovery::discoverThingsReply);
        const QList<int> ids = discovery->discoverThingsByInterface("powersocket");
        QCOMPARE(ids.count(), 3);
        QVERIFY(discovery->busy());
        QCOMPARE(busyChanged.count(), 1);
        // answer() addresses requests by index, so all three must be held at the server before the
        // first one is released.
        QVERIFY(QTest::qWaitFor([&]() { return fixture->server.heldRequests().count() == 3; }, 10000));

        answer(1, {descriptorMap(descriptor1)});
        QVERIFY(discovery->busy());
        answer(0, {descriptorMap(descriptor2)});
        QVERIFY(discovery->busy());
        QCOMPARE(busyChanged.count(), 1);
        answer(2, {}, "Nothing more");
        QVERIFY(!discovery->busy());
        QCOMPARE(busyChanged.count(), 2);
        QCOMPARE(replies.count(), 3);
        // Call 2 was answered last, so the last signal must carry the third returned id. This ties
        // the order of the returned ids to the order in which the requests were sent.
        QCOMPARE(replies.last().at(0).toInt(), ids.at(2));
        QCOMPARE(discovery->displayMessage(), QString("Nothing more"));
        QCOMPARE(discovery->rowCount(), 2);
        // Rows follow the arrival of the replies, not the order of the requests: descriptor1 came
        // with call 1, which was answered before call 0.
        QCOMPARE(discovery->get(0)->id(), descriptor1);
    }

    void aSearchByInterfaceTakesOnlyPreciseClassesMadeByDiscovery()
    {
        QSignalSpy busyChanged(discovery.get(), &ThingDiscovery::busyChanged);
        // The charger gateway provides chargers, but only by hand.
        QVERIFY(discovery->discoverThingsByInterface("evcharger").count() == 1);
        QVERIFY(fixture->sync());
        QCOMPARE(fixture->server.lastRequest("Integrations.DiscoverThings").params.value("thingClassId").toString(),
                 classId("sampleWallbox").toString());
        // Both records are emptied so that the checks below see only what the second search
        // caused.
        fixture->server.clearRequests();
        busyChanged.clear();
        // When no class qualifies, the result is an empty id list and no request goes out. busy
        // must then read false, since no reply will come to end the search.
        QVERIFY(discovery->discoverThingsByInterface("gateway").isEmpty());
        QVERIFY(fixture->sync());
        QVERIFY(fixture->server.requests("Integrations.DiscoverThings").isEmpty());
        QVERIFY(!discovery->busy());
        QCOMPARE(busyChanged.count(), 1);
    }

    void aDescriptorIsListedOnceAcrossReplies()
    {
        fixture->server.holdBack("Integrations.DiscoverThings");
        discovery->discoverThingsByInterface("powersocket");
        QVERIFY(QTest::qWaitFor([&]() { return fixture->server.heldRequests().count() == 3; }, 10000));
        // The two replies overlap in descriptor2: {1, 2} followed by {2, 3} must give the three
        // rows 1, 2, 3, with descriptor3 at index 2. The third request stays unanswered, as it
        // does not matter here.
        answer(0, {descriptorMap(descriptor1), descriptorMap(descriptor2)});
        answer(1, {descriptorMap(descriptor2), descriptorMap(descriptor3)});
        QCOMPARE(discovery->rowCount(), 3);
        QCOMPARE(discovery->get(2)->id(), descriptor3);
    }

    void aNewSearchIgnoresTheRepliesOfTheLastOne()
    {
        fixture->server.holdBack("Integrations.DiscoverThings");
        discovery->discoverThings(classId("sampleWallbox"));
        QVERIFY(QTest::qWaitFor([&]() { return fixture->server.heldRequests().count() == 1; }, 10000));
        // The second search starts while the first request is still held, so call 0 belongs to the
        // abandoned search and call 1 to the current one. The late answer to call 0 must add no
        // row, emit no reply signal and leave busy true.
        const int second = discovery->discoverThings(classId("samplePinSocket"));
        QVERIFY(QTest::qWaitFor([&]() { return fixture->server.heldRequests().count() == 2; }, 10000));
        QSignalSpy replies(discovery.get(), &ThingDiscovery::discoverThingsReply);
        answer(0, {descriptorMap(descriptor1)});
        QCOMPARE(discovery->rowCount(), 0);
        QVERIFY(replies.isEmpty());
        QVERIFY(discovery->busy());
        answer(1, {descriptorMap(descriptor2)});
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), second);
        QCOMPARE(discovery->rowCount(), 1);
        QCOMPARE(discovery->get(0)->id(), descriptor2);
        QVERIFY(!discovery->busy());
    }

    void busyFallsWhenTheLinkDrops()
    {
        fixture->server.holdBack("Integrations.DiscoverThings");
        QSignalSpy replies(discovery.get(), &ThingDiscovery::discoverThingsReply);
        discovery->discoverThings(classId("sampleWallbox"));
        // The connection is closed only once the request is at the server, so that it is a pending
        // call that gets lost. The loss is reported as one ordinary reply signal with -1 in place
        // of the error.
        QVERIFY(fixture->server.waitForRequest("Integrations.DiscoverThings", 10000));
        QVERIFY(discovery->busy());
        fixture->server.closeConnections();
        QVERIFY(QTest::qWaitFor([&]() { return !discovery->busy(); }, 10000));
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(1).toInt(), -1);
    }

    void busyFallsWhenTheEngineChanges()
    {
        fixture->server.holdBack("Integrations.DiscoverThings");
        discovery->discoverThings(classId("sampleWallbox"));
        QVERIFY(fixture->server.waitForRequest("Integrations.DiscoverThings", 10000));
        QSignalSpy busyChanged(discovery.get(), &ThingDiscovery::busyChanged);
        Engine other;
        // Changing the engine abandons the pending search at once, so busy is checked without
        // waiting for any event.
        discovery->setEngine(&other);
        QVERIFY(!discovery->busy());
        QCOMPARE(busyChanged.count(), 1);
        // The first engine's reply has nowhere to go.
        QSignalSpy replies(discovery.get(), &ThingDiscovery::discoverThingsReply);
        answer(0, {descriptorMap(descriptor1)});
        QVERIFY(replies.isEmpty());
        QCOMPARE(discovery->rowCount(), 0);
        // other lives on the stack, so the discovery object is detached from it before it goes out
        // of scope.
        discovery->setEngine(nullptr);
    }

    void busyFallsWhenTheEngineGoes()
    {
        auto *engine = new Engine();
        // A second engine on the same server is used because the test deletes it; the fixture's
        // own engine has to survive until cleanup().
        QVERIFY(fixture->connectAnother(engine));
        discovery->setEngine(engine);
        fixture->server.holdBack("Integrations.DiscoverThings");
        discovery->discoverThings(classId("sampleWallbox"));
        QVERIFY(fixture->server.waitForRequest("Integrations.DiscoverThings", 10000));
        QSignalSpy engineChanged(discovery.get(), &ThingDiscovery::engineChanged);
        // The discovery object must notice the deletion by itself. The spy was created after
        // setEngine(), so the one engineChanged counted comes from the engine going away.
        delete engine;
        QVERIFY(!discovery->engine());
        QVERIFY(!discovery->busy());
        QCOMPARE(engineChanged.count(), 1);
    }

    void descriptorsReadTheirKeys()
    {
        const QUuid type1 = QUuid::createUuid();
        const QUuid type2 = QUuid::createUuid();
        // Three shapes of descriptor are covered. With both keys present "params" wins, so the
        // first has one param with the value "a"; with only "deviceParams" that list is read; with
        // neither, params() is still an object, with zero rows.
        QVariantMap both = descriptorMap(descriptor1, addedThing);
        both.insert("params", QVariantList{QVariantMap{{"paramTypeId", type1.toString()}, {"value", "a"}}});
        both.insert("deviceParams", QVariantList{QVariantMap{{"paramTypeId", type2.toString()}, {"value", "b"}}});
        both.insert("thingClassId", classId("sampleWallbox").toString());
        QVariantMap deviceOnly = descriptorMap(descriptor2);
        deviceOnly.remove("params");
        deviceOnly.insert("deviceParams", QVariantList{QVariantMap{{"paramTypeId", type2.toString()}, {"value", 7}}});
        QVariantMap none = descriptorMap(descriptor3);
        none.remove("params");
        fixture->server.setReply("Integrations.DiscoverThings", found({both, deviceOnly, none}));
        discovery->discoverThings(classId("sampleWallbox"));
        QVERIFY(QTest::qWaitFor([&]() { return discovery->rowCount() == 3; }, 10000));

        ThingDescriptor *first = discovery->get(0);
        QCOMPARE(first->thingId(), addedThing);
        QCOMPARE(first->thingClassId(), classId("sampleWallbox"));
        QCOMPARE(first->name(), QString("Device 01"));
        QCOMPARE(first->description(), QString("Found on the local network"));
        QCOMPARE(first->params()->rowCount(), 1);
        QCOMPARE(first->params()->getParam(type1)->value(), QVariant("a"));
        QCOMPARE(discovery->get(1)->params()->getParam(type2)->value().toInt(), 7);
        QVERIFY(discovery->get(2)->thingId().isNull());
        QCOMPARE(discovery->get(2)->params()->rowCount(), 0);

        const QModelIndex index = discovery->index(0);
        QCOMPARE(discovery->data(index, ThingDiscovery::RoleId).toUuid(), descriptor1);
        QCOMPARE(discovery->data(index, ThingDiscovery::RoleThingId).toUuid(), addedThing);
        QCOMPARE(discovery->data(index, ThingDiscovery::RoleName).toString(), QString("Device 01"));
        QCOMPARE(discovery->data(index, ThingDiscovery::RoleDescription).toString(),
                 QString("Found on the local network"));
        // RoleDescription is the last role, so the next number must give an invalid QVariant.
        QVERIFY(!discovery->data(index, ThingDiscovery::RoleDescription + 1).isValid());
        QCOMPARE(discovery->roleNames().value(Qt::UserRole), QByteArray("id"));
    }

    void getOutOfRangeIsNullAndADescriptorOutlivesAReset()
    {
        fixture->server.setReply("Integrations.DiscoverThings", found({descriptorMap(descriptor1)}));
        discovery->discoverThings(classId("sampleWallbox"));
        QVERIFY(QTest::qWaitFor([&]() { return discovery->rowCount() == 1; }, 10000));
        QVERIFY(!discovery->get(-1));
        QVERIFY(!discovery->get(1));
        QPointer<ThingDescriptor> kept = discovery->get(0);

        QSignalSpy reset(discovery.get(), &QAbstractItemModel::modelReset);
        QSignalSpy countChanged(discovery.get(), &ThingDiscovery::countChanged);
        fixture->server.setReply("Integrations.DiscoverThings", found({}));
        // The old rows are cleared within the call itself, before any reply: one model reset and
        // one countChanged are expected without waiting.
        discovery->discoverThings(classId("sampleWallbox"));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(discovery->rowCount(), 0);
        // Forces objects scheduled with deleteLater() to be deleted now. The QPointer would turn
        // null if the reset had deleted the descriptor, directly or deferred, while a caller still
        // held it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(kept);
        QCOMPARE(kept->id(), descriptor1);
    }

    void theProxyOffersNewDevicesOrTheThingBeingReconfigured()
    {
        // Without a source the proxy must behave as an empty list. It lives on the stack and so
        // goes before the discovery object, which lasts until cleanup().
        ThingDiscoveryProxy proxy;
        new QAbstractItemModelTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest, &proxy);
        QVERIFY(!proxy.get(0));
        QCOMPARE(proxy.count(), 0);
        proxy.setThingDiscovery(discovery.get());
        QSignalSpy countChanged(&proxy, &ThingDiscoveryProxy::countChanged);
        const QUuid otherThing = QUuid::createUuid();
        // One new device and two that belong to things. With the default settings only descriptor1
        // passes; with added ones shown and new ones hidden, descriptor2 and descriptor3 pass; the
        // thing filter then leaves descriptor2.
        fixture->server.setReply("Integrations.DiscoverThings",
                                 found({descriptorMap(descriptor1), descriptorMap(descriptor2, addedThing),
                                        descriptorMap(descriptor3, otherThing)}));
        discovery->discoverThings(classId("sampleWallbox"));
        QVERIFY(QTest::qWaitFor([&]() { return discovery->rowCount() == 3; }, 10000));
        QCOMPARE(proxy.count(), 1);
        QVERIFY(countChanged.count() >= 1);
        QCOMPARE(proxy.get(0)->id(), descriptor1);
        QVERIFY(!proxy.get(1));
        QVERIFY(!proxy.get(-1));

        QSignalSpy showNewChanged(&proxy, &ThingDiscoveryProxy::showNewChanged);
        proxy.setShowAlreadyAdded(true);
        proxy.setShowNew(false);
        // Setting the same value again must not emit showNewChanged, hence the count of one below.
        proxy.setShowNew(false);
        QCOMPARE(showNewChanged.count(), 1);
        QCOMPARE(proxy.count(), 2);
        proxy.setFilterThingId(addedThing);
        QCOMPARE(proxy.count(), 1);
        QCOMPARE(proxy.get(0)->id(), descriptor2);

        proxy.setShowNew(true);
        // A null id switches the thing filter off, so with both kinds shown all three rows are
        // back.
        proxy.setFilterThingId(QUuid());
        QCOMPARE(proxy.count(), 3);
        // Rows keep the order they were found in.
        QCOMPARE(proxy.get(2)->id(), descriptor3);
    }
};

// The tests need an event loop but no GUI, so this main creates a QCoreApplication.
QTEST_GUILESS_MAIN(TestThingDiscovery)
#include "tst_thingdiscovery.moc"
