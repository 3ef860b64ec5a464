/*
 * Checks which things a ThingsProxy lets through, in what order, and which signals it sends on the
 * way, against a fixture server with a sample home. Before a test runs, the home gets its extra
 * things and a set of tags; the test then connects the engine, waits for things and tags to
 * arrive, and compares the proxy's names in row order with an expected list. Data-driven tests
 * carry the change to make as a callable, so that it can look up ids in the home of the running
 * test. Later changes come as server notifications, followed by a sync before the proxy is read
 * again.
 */
#include "enginefixture.h"
#include "filterhome.h"
#include "testtags.h"

#include "things/tags.h"
#include "things/tagsmanager.h"
#include "things/thingsproxy.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Setup = std::function<void(ThingsProxy *proxy, const SampleHome &home)>;

// Goes by rowCount() and get(), so the list keeps the proxy's own order. A comparison with it
// checks filter and sorting at once, and a name that two things share appears twice.
QStringList namesOf(const ThingsProxy *proxy)
{
    QStringList names;
    for (int row = 0; row < proxy->rowCount(); ++row)
        names.append(proxy->get(row)->name());
    return names;
}

// Gives the id in braces, the default form of QUuid::toString(). Other setups here pass ids
// without braces, so both forms reach the proxy.
QString idText(const SampleHome &home, const QString &thingName)
{
    return home.thingId(thingName).toString();
}

// Every thing of the home with the filter things, by name, then id.
const QStringList allNames = {
    "Attic hub",          "Attic smoke detector", "Bathroom thermostat", "Desk lamp",   "Desk lamp",
    "Driveway charger",   "Garage wallbox",       "Garden light sensor", "Grid meter",  "Hall smoke detector",
    "Hallway hub",        "Living room light",    "Old gateway",         "Porch light",
};

// A copy of a hub with another name, id and firmware version.
QVariantMap hubWithVersion(const SampleHome &home, const QString &name, const QVariant &version)
{
    // The maps and lists taken out of a QVariant are copies. A changed state therefore has to go
    // into a new list, which replaces the old one under "states"; changing the map alone would
    // leave the hub as it was.
    QVariantMap hub = home.thing("Attic hub");
    // A fresh id makes this a thing of its own beside the hub it is copied from. The class stays
    // the same, so a filter on the hub's class lets the copy through too.
    hub.insert("id", QUuid::createUuid().toString());
    hub.insert("name", name);
    const QUuid versionId = home.stateTypeId("sampleHub", "currentVersion");
    QVariantList states;
    for (const QVariant &state : hub.value("states").toList()) {
        // Ids are compared as QUuid and not as text, so braces or letter case in the home's data
        // make no difference. The other states go over unchanged.
        QVariantMap map = state.toMap();
        if (QUuid::fromString(map.value("stateTypeId").toString()) == versionId)
            map.insert("value", version);
        states.append(map);
    }
    hub.insert("states", states);
    return hub;
}

} // namespace

// Lets QTest hold a Setup in a data column and QFETCH take it out again. The macro specialises a
// Qt template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Setup)

class TestThingsProxy : public QObject
{
    Q_OBJECT

private:
    // Both exist only between init() and cleanup(). QTest runs the _data functions before init(),
    // so these must not touch the home; that is why their setups take it as an argument.
    std::unique_ptr<EngineFixture> m_fixture;
    std::unique_ptr<TestTags> m_tags;

    // Both accessors go through m_fixture without a check. The home comes as a changeable
    // reference, so a test can add things to it before it connects.
    Engine *engine() const { return m_fixture->engine; }
    SampleHome &home() const { return m_fixture->server.home(); }

    // The tags are waited for separately, up to five seconds, because the tag filters would
    // otherwise run on an incomplete list. If the fixture's own fetch fails, the wait is skipped
    // and the result is false.
    bool connectAndFetch()
    {
        TagsManager *tagsManager = engine()->tagsManager();
        return m_fixture->connectAndFetch() && QTest::qWaitFor([tagsManager]() { return !tagsManager->busy(); }, 5000);
    }

    // A proxy with its tester, attached before anything fills it.
    std::unique_ptr<ThingsProxy> newProxy()
    {
        auto proxy = std::make_unique<ThingsProxy>();
        // The proxy is the tester's parent and deletes it. The tester follows the model's signals,
        // so inconsistent row inserts, removals or moves fail the test even where the final list
        // is right.
        new QAbstractItemModelTester(proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, proxy.get());
        return proxy;
    }

    // QVERIFY leaves just this helper when it fails: the test is marked as failed, but the caller
    // goes on with its next line. The sync lets the notification arrive before the caller looks at
    // the proxy.
    void notifyTag(const QString &name, const QVariantMap &tag)
    {
        m_fixture->server.sendNotification(name, {{"tag", tag}});
        QVERIFY(m_fixture->sync());
    }

private slots:
    // Runs before each data row as well, so a row never sees what an earlier one changed in the
    // home or the tags. Things and tags are in place before a test connects, and so come with the
    // first fetch.
    void init()
    {
        m_fixture = std::make_unique<EngineFixture>();
        FilterHome::addTo(home());
        m_tags = std::make_unique<TestTags>(&m_fixture->server);
        // The values are chosen so that a filter by tag and one by tag and value differ:
        // "favorites" alone finds two things, with the value "1" just the smoke detector.
        // "hiddenInEnergyView" likewise has one thing with "1" and one with "0".
        m_tags->tags = {
            TestTags::thingTag(home().thingId("Living room light"), "favorites", "0"),
            TestTags::thingTag(home().thingId("Hall smoke detector"), "favorites", "1"),
            TestTags::thingTag(home().thingId("Grid meter"), "hiddenInEnergyView", "1"),
            TestTags::thingTag(home().thingId("Garage wallbox"), "hiddenInEnergyView", "0"),
            // Another application's favourite counts for nothing here.
            TestTags::thingTag(home().thingId("Old gateway"), "favorites", "2", "other:app"),
        };
    }

    void cleanup()
    {
        // The fixture goes first, while the tags object that was given a pointer to its server
        // still exists. Left to the destructor, the members would go in the opposite order.
        m_fixture.reset();
        m_tags.reset();
    }

    // Most rows set one property and name the things that must remain, in name order. Rows that
    // set two show that the filters combine: a thing has to pass both.
    void eachFilterLetsThroughItsThings_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");

        // The property is set by name, through the meta-object. For an unknown name, setProperty()
        // just adds a dynamic property and reports no error here, so a misspelt name shows up only
        // as a wrong list of things. The pointer is kept in the callable and needs a string
        // literal.
        const auto set = [](const char *property, const QVariant &value) -> Setup {
            return [property, value](ThingsProxy *proxy, const SampleHome &) { proxy->setProperty(property, value); };
        };
        // The names become ids when the setup runs and not when the row is made, since there is no
        // home yet at that point.
        const auto setIds = [](const char *property, const QStringList &names) -> Setup {
            return [property, names](ThingsProxy *proxy, const SampleHome &home) {
                QStringList ids;
                for (const QString &name : names)
                    ids.append(idText(home, name));
                proxy->setProperty(property, ids);
            };
        };
        const auto setClasses = [](const char *property, const QStringList &classNames) -> Setup {
            return [property, classNames](ThingsProxy *proxy, const SampleHome &home) {
                QStringList ids;
                // Class ids go in without braces here, while setIds passes thing ids with them;
                // the filters have to understand both.
                for (const QString &name : classNames)
                    ids.append(home.thingClassId(name).toString(QUuid::WithoutBraces));
                proxy->setProperty(property, ids);
            };
        };
        const auto both = [](const Setup &first, const Setup &second) -> Setup {
            return [first, second](ThingsProxy *proxy, const SampleHome &home) {
                first(proxy, home);
                second(proxy, home);
            };
        };

        QTest::newRow("no filter") << Setup([](ThingsProxy *, const SampleHome &) {}) << allNames;
        QTest::newRow("with a tag") << set("filterTagId", "favorites")
                                    << QStringList{"Hall smoke detector", "Living room light"};
        QTest::newRow("with a tag of a value")
                << both(set("filterTagId", "favorites"), set("filterTagValue", "1")) << QStringList{"Hall smoke detector"};
        QTest::newRow("with a tag of no listed id") << set("filterTagId", "group-Kitchen") << QStringList();
        // Taking out both tagged things leaves 12 of the 14 names. The first row stores its own
        // copy of the list, so the insert for the next row doesn't change it.
        QStringList withoutHidden = allNames;
        withoutHidden.removeAll("Grid meter");
        withoutHidden.removeAll("Garage wallbox");
        QTest::newRow("hiding a tag, any value") << set("hideTagId", "hiddenInEnergyView") << withoutHidden;
        // The wallbox has the tag with the value "0", so hiding the value "1" keeps it. Index 6 is
        // its place by name, between "Driveway charger" and "Garden light sensor".
        withoutHidden.insert(6, "Garage wallbox");
        QTest::newRow("hiding a tag of a value")
                << both(set("hideTagId", "hiddenInEnergyView"), set("hideTagValue", "1")) << withoutHidden;
        QTest::newRow("one thing by id") << Setup([](ThingsProxy *proxy, const SampleHome &home) {
            proxy->setFilterThingId(home.thingId("Grid meter").toString(QUuid::WithoutBraces));
        }) << QStringList{"Grid meter"};
        // A text that can't be read as an id counts as a filter that nothing matches, not as no
        // filter: the list is empty instead of whole.
        QTest::newRow("one thing by a text that is no id") << set("filterThingId", "Grid meter") << QStringList();
        // One of the listed interfaces is enough: the lights have the first, the thermostat the
        // second.
        QTest::newRow("shown interfaces") << set("shownInterfaces", QStringList{"dimmablelight", "thermostat"})
                                          << QStringList{"Bathroom thermostat", "Desk lamp", "Desk lamp",
                                                         "Living room light", "Porch light"};
        QStringList notGateways = allNames;
        for (const QString &name : QStringList{"Attic hub", "Hallway hub", "Old gateway"})
            notGateways.removeAll(name);
        QTest::newRow("hidden interfaces") << set("hiddenInterfaces", QStringList{"gateway"}) << notGateways;
        // Of the kind that a list groups it under, not of every interface
        // its class names: the thermostat is no sensor here.
        QTest::newRow("a base kind") << set("baseInterface", "thermostat") << QStringList{"Bathroom thermostat"};
        QTest::newRow("the base kind of the charger family")
                << set("baseInterface", "chargers") << QStringList{"Driveway charger", "Garage wallbox"};
        // "uncategorized" is a value of its own here: it selects the things that fall under no
        // base kind, such as the meter and the smoke detectors.
        QTest::newRow("the things of no kind")
                << set("baseInterface", "uncategorized")
                << QStringList{"Attic smoke detector", "Garden light sensor", "Grid meter", "Hall smoke detector"};
        QTest::newRow("shown classes") << setClasses("shownThingClassIds", {"sampleHub", "sampleThermostat"})
                                       << QStringList{"Attic hub", "Bathroom thermostat", "Hallway hub"};
        QStringList notLights = allNames;
        // removeAll() takes out both desk lamps, so the four things of the class leave 10 of the
        // 14 names.
        for (const QString &name : QStringList{"Desk lamp", "Living room light", "Porch light"})
            notLights.removeAll(name);
        QTest::newRow("hidden classes") << setClasses("hiddenThingClassIds", {"sampleDimmableLight"}) << notLights;
        QTest::newRow("shown things") << setIds("shownThingIds", {"Old gateway", "Grid meter"})
                                      << QStringList{"Grid meter", "Old gateway"};
        QStringList notMeter = allNames;
        notMeter.removeAll("Grid meter");
        QTest::newRow("hidden things") << setIds("hiddenThingIds", {"Grid meter"}) << notMeter;
        QTest::newRow("digital inputs") << set("showDigitalInputs", true) << QStringList{"Bathroom thermostat"};
        const QStringList lights = {"Desk lamp", "Desk lamp", "Living room light", "Porch light"};
        QTest::newRow("digital outputs") << set("showDigitalOutputs", true) << lights;
        QTest::newRow("analog inputs") << set("showAnalogInputs", true) << QStringList{"Garden light sensor"};
        QTest::newRow("analog outputs") << set("showAnalogOutputs", true) << lights;
        QTest::newRow("both kinds of outputs")
                << both(set("showDigitalOutputs", true), set("showAnalogOutputs", true)) << lights;
        // The input and output flags narrow each other and don't add up. The thermostat passes the
        // first and the lights the second, but no thing passes both, so nothing is left.
        QTest::newRow("digital inputs and analog outputs")
                << both(set("showDigitalInputs", true), set("showAnalogOutputs", true)) << QStringList();
        QTest::newRow("a critical battery") << set("filterBatteryCritical", true) << QStringList{"Hall smoke detector"};
        QTest::newRow("disconnected") << set("filterDisconnected", true) << QStringList{"Garden light sensor"};
        QTest::newRow("setup failed") << set("filterSetupFailed", true) << QStringList{"Porch light"};
        QTest::newRow("an update") << set("filterUpdates", true) << QStringList{"Hallway hub"};
        // The filter text is trimmed and compared without regard to case, so "  DESK " finds what
        // "desk" would.
        QTest::newRow("a name in any case, blanks around")
                << set("nameFilter", "  DESK ") << QStringList{"Desk lamp", "Desk lamp"};
        // Trimmed, this text is empty, and an empty name filter lets everything through.
        QTest::newRow("a name of blanks alone") << set("nameFilter", "   ") << allNames;
        QTest::newRow("an event type") << set("requiredEventName", "windowOpen") << QStringList{"Bathroom thermostat"};
        QTest::newRow("a state type") << set("requiredStateName", "updateStatus")
                                      << QStringList{"Attic hub", "Hallway hub"};
        QTest::newRow("an action type") << set("requiredActionName", "alert") << lights;
        QTest::newRow("a param value") << set("paramsFilter", QVariantMap{{"lightId", "L1"}})
                                       << QStringList{"Living room light"};
        // A number from a document or the wire (a double) matches the
        // param's own numeric type.
        QTest::newRow("a number param, any numeric type")
                << set("paramsFilter", QVariantMap{{"modbusAddress", 1.0}}) << QStringList{"Grid meter"};
        QTest::newRow("a number param of another value") << set("paramsFilter", QVariantMap{{"modbusAddress", 2}})
                                                         << QStringList();
        // Both states have to match. Of the two desk lamps just one does, so the name appears
        // once.
        QTest::newRow("state values") << set("stateFilter", QVariantMap{{"power", true}, {"connected", true}})
                                      << QStringList{"Desk lamp", "Garage wallbox", "Living room light"};
        QTest::newRow("a text state") << set("stateFilter", QVariantMap{{"mode", "auto"}})
                                      << QStringList{"Bathroom thermostat"};
        // A thing without the named state fails the filter; the missing state isn't skipped as if
        // it matched.
        QTest::newRow("a state no class has") << set("stateFilter", QVariantMap{{"colour", "red"}}) << QStringList();
    }

    void eachFilterLetsThroughItsThings()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);

        std::unique_ptr<ThingsProxy> proxy = newProxy();
        // With the engine set before connecting, the rows arrive while the model tester watches.
        // The filter is set afterwards, so it has to work on a list that is already filled.
        proxy->setEngine(engine());
        QVERIFY(connectAndFetch());
        setup(proxy.get(), home());
        QCOMPARE(namesOf(proxy.get()), expected);
        // Reads the count by its property name, which has to agree with the rows that namesOf()
        // walked.
        QCOMPARE(proxy->property("count").toInt(), expected.count());
    }

    void aClassWithoutThePromisedStateIsLeftOut_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("thing");

        // Each class lists the interface, but not the state type it promises.
        QTest::newRow("battery without batteryCritical") << "filterBatteryCritical" << "Bathroom thermostat";
        QTest::newRow("connectable without connected") << "filterDisconnected" << "Old gateway";
        QTest::newRow("update without updateStatus") << "filterUpdates" << "Old gateway";
    }

    void aClassWithoutThePromisedStateIsLeftOut()
    {
        QFETCH(QString, filter);
        QFETCH(QString, thing);

        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setEngine(engine());
        QVERIFY(connectAndFetch());
        // Narrowing to the one thing first proves that it is there and passes without the flag.
        // Otherwise the empty list at the end could also come from a wrong name.
        proxy->setShownThingIds({idText(home(), thing)});
        QCOMPARE(namesOf(proxy.get()), QStringList{thing});
        proxy->setProperty(filter.toLatin1().constData(), true);
        QCOMPARE(proxy->rowCount(), 0);
    }

    void theIdListsKeepUuidsAndGiveBracedTexts()
    {
        ThingsProxy proxy;
        QSignalSpy changed(&proxy, &ThingsProxy::shownThingIdsChanged);
        const QString bare = QStringLiteral("2d60958f-7ecc-572e-8e48-9da2c4db5a80");
        // A text that is no uuid stays in the list as the null uuid and isn't dropped, so two
        // texts in give two texts out.
        proxy.setShownThingIds({bare, "no uuid"});
        QCOMPARE(proxy.shownThingIds(), (QStringList{"{" + bare + "}", QUuid().toString()}));
        QCOMPARE(changed.count(), 1);
        // The same uuids in another form are no change.
        proxy.setShownThingIds({"{" + bare.toUpper() + "}", "{00000000-0000-0000-0000-000000000000}"});
        // The setter compares parsed uuids: the upper-case text in braces equals the bare one, and
        // the null uuid equals what "no uuid" had become. No second signal is sent.
        QCOMPARE(changed.count(), 1);
    }

    void theChargerFamilyMatchesFromProtocolTen_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("8.4: the names stand for themselves") << "8.4" << QStringList{"Garage wallbox"};
        QTest::newRow("10.0: evcharger stands for the family") << "10.0"
                                                               << QStringList{"Driveway charger", "Garage wallbox"};
    }

    void theChargerFamilyMatchesFromProtocolTen()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, expected);

        // The version has to be set before connecting, because the client learns it from the
        // server's hello.
        m_fixture->server.setHelloValue("protocol version", version);
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        // The interface is set while no engine and no version are known. The result must still
        // follow the version that arrives later: "evcharger" finds one thing at 8.4 and two at
        // 10.0.
        proxy->setShownInterfaces({"evcharger"});
        proxy->setEngine(engine());
        QVERIFY(connectAndFetch());
        QCOMPARE(namesOf(proxy.get()), expected);
    }

    void chainedProxiesNarrowFurther_data()
    {
        QTest::addColumn<bool>("parentFirst");
        QTest::newRow("parent proxy before the engine") << true;
        QTest::newRow("parent proxy after the engine") << false;
    }

    void chainedProxiesNarrowFurther()
    {
        QFETCH(bool, parentFirst);
        // Connected first, so the parent is filled as soon as it gets its engine and the child
        // takes over a finished list.
        QVERIFY(connectAndFetch());
        auto parent = std::make_unique<ThingsProxy>();
        parent->setEngine(engine());
        parent->setShownInterfaces({"dimmablelight"});
        std::unique_ptr<ThingsProxy> child = newProxy();
        QSignalSpy parentChanged(child.get(), &ThingsProxy::parentProxyChanged);
        QSignalSpy countChanged(child.get(), &ThingsProxy::countChanged);
        child->setFilterDisconnected(true);

        if (parentFirst) {
            child->setParentProxy(parent.get());
            // The filters read the engine's tags and interfaces: the proxy
            // follows its parent once the engine is there too.
            QCOMPARE(parentChanged.count(), 0);
            child->setEngine(engine());
        } else {
            child->setEngine(engine());
            child->setParentProxy(parent.get());
        }
        // Either order of the two setters ends in the same state with a single parentProxyChanged.
        QCOMPARE(parentChanged.count(), 1);
        QCOMPARE(child->parentProxy(), parent.get());
        // The parent passes the four lights and none of them is disconnected. The one disconnected
        // thing of the home, the light sensor, is already held back by the parent.
        QCOMPARE(child->rowCount(), 0);

        // The parent's data changes reach the state filters.
        countChanged.clear();
        // From 0 rows to 1, the first count change since the spy was cleared. The sensor's change
        // further down concerns a thing the parent leaves out, so it adds none.
        QVERIFY(m_fixture->server.changeState("Living room light", "connected", false));
        QVERIFY(m_fixture->sync());
        QCOMPARE(namesOf(child.get()), QStringList{"Living room light"});
        QCOMPARE(countChanged.count(), 1);
        QVERIFY(m_fixture->server.changeState("Garden light sensor", "connected", true));
        QVERIFY(m_fixture->sync());
        QCOMPARE(countChanged.count(), 1);

        // And so do its own filters.
        parent->setNameFilter("desk");
        QCOMPARE(child->rowCount(), 0);
        QCOMPARE(countChanged.count(), 2);
        // getThing() looks past the filters of the whole chain: the meter is no light and has no
        // "desk" in its name, yet it is found by its id.
        QCOMPARE(child->getThing(home().thingId("Grid meter"))->name(), QStringLiteral("Grid meter"));

        // A tag filter on the chain reads the engine's tags.
        parent->setNameFilter(QString());
        child->setFilterDisconnected(false);
        child->setFilterTagId("favorites");
        // The smoke detector is a favourite too, but the parent lets through lights only, so one
        // thing is left.
        QCOMPARE(namesOf(child.get()), QStringList{"Living room light"});

        // The child doesn't own its parent and has to notice its end: it empties itself, forgets
        // the pointer and announces the change.
        parent.reset();
        QCOMPARE(child->rowCount(), 0);
        QVERIFY(!child->parentProxy());
        QCOMPARE(parentChanged.count(), 2);
        // The changes since the spy was cleared are 0 to 1 by the state, to 0 by "desk", to 1 with
        // the name cleared, to 4 without the disconnected filter, to 1 by the tag and to 0 without
        // the parent: six in all.
        QCOMPARE(countChanged.count(), 6);
    }

    void theSortingOrders_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("by name") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setShownInterfaces({"dimmablelight", "gateway"});
        }) << QStringList{"Attic hub", "Desk lamp", "Desk lamp", "Hallway hub", "Living room light", "Old gateway",
                          "Porch light"};
        // The two desk lamps share a name, so this row can't tell which of them comes first.
        QTest::newRow("descending") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setShownInterfaces({"dimmablelight"});
            proxy->setSortOrder(Qt::DescendingOrder);
        }) << QStringList{"Porch light", "Living room light", "Desk lamp", "Desk lamp"};
        // Inside a group the names are in order again: chargers, then gateways, then the
        // thermostat, and last the things of no kind. By name alone "Attic hub" would be first.
        QTest::newRow("grouped by base interface first") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setGroupByInterface(true);
            proxy->setHiddenInterfaces({"smokesensor", "dimmablelight"});
        }) << QStringList{"Driveway charger", "Garage wallbox", "Attic hub", "Hallway hub", "Old gateway",
                          "Bathroom thermostat", "Garden light sensor", "Grid meter"};
        // The thermostat has no such state and sorts as 0, before 9. Numbers compare by value, 9,
        // 10, 100, where texts would give 10, 100, 9; the words follow after them.
        QTest::newRow("by a state, numbers first, a missing state as 0")
                << Setup([](ThingsProxy *proxy, const SampleHome &home) {
                       proxy->setShownThingClassIds({home.thingClassId("sampleHub").toString(),
                                                     home.thingClassId("sampleThermostat").toString()});
                       proxy->setSortStateName("currentVersion");
                   })
                << QStringList{"Bathroom thermostat", "Hub 9", "Hub 10", "Hub 100", "Hallway hub", "Attic hub",
                               "Hub a", "Hub b"};
        QTest::newRow("by a state, descending") << Setup([](ThingsProxy *proxy, const SampleHome &home) {
            proxy->setShownThingClassIds({home.thingClassId("sampleHub").toString()});
            proxy->setSortStateName("currentVersion");
            proxy->setSortOrder(Qt::DescendingOrder);
        }) << QStringList{"Hub b", "Hub a", "Attic hub", "Hallway hub", "Hub 100", "Hub 10", "Hub 9"};
    }

    void theSortingOrders()
    {
        QFETCH(Setup, setup);
        QFETCH(QStringList, expected);

        // Hubs whose firmware versions mix numbers and words.
        if (expected.contains("Hub 9")) {
            // Appended out of order, so that a list left in the order of arrival can't pass as
            // sorted. The numbers are both int and double, which have to compare with each other.
            home().things.append(hubWithVersion(home(), "Hub 10", 10));
            home().things.append(hubWithVersion(home(), "Hub b", "b"));
            home().things.append(hubWithVersion(home(), "Hub 100", 100));
            home().things.append(hubWithVersion(home(), "Hub a", "a"));
            home().things.append(hubWithVersion(home(), "Hub 9", 9.0));
        }
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setEngine(engine());
        QVERIFY(connectAndFetch());
        setup(proxy.get(), home());
        QCOMPARE(namesOf(proxy.get()), expected);
    }

    // With equal names the text of the id decides, so the order of such things doesn't depend on
    // the order in which they arrive.
    void twoThingsOfOneNameSortByTheirId()
    {
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setEngine(engine());
        proxy->setNameFilter("desk lamp");
        QVERIFY(connectAndFetch());
        QCOMPARE(proxy->rowCount(), 2);
        QVERIFY(proxy->get(0)->id().toString() < proxy->get(1)->id().toString());
    }

    // Each step of a search shows the things that match, in the order of
    // the whole list; cleared, the whole list is back in its order.
    void aSearchTypedThenClearedKeepsTheOrder_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::newRow("by name") << false;
        QTest::newRow("grouped by base interface") << true;
    }

    // The expected list is cut from the full one, so a match that comes back in another place
    // fails as well as one that is missing.
    void aSearchTypedThenClearedKeepsTheOrder()
    {
        QFETCH(bool, grouped);
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setGroupByInterface(grouped);
        proxy->setEngine(engine());
        QVERIFY(connectAndFetch());
        const QStringList all = namesOf(proxy.get());
        // Without enough rows the loop below would compare little or nothing and still pass.
        QVERIFY(all.size() > 4);
        // The steps narrow, stay and widen. "light" and "LIGHT " both leave the same three things;
        // "h" then has to bring back rows such as "Attic hub" that had been filtered out, and the
        // empty text brings back all.
        for (const char *text : {"l", "li", "lig", "light", "LIGHT ", "h", ""}) {
            proxy->setNameFilter(text);
            QStringList expected;
            for (const QString &name : all) {
                if (name.toLower().contains(QString(text).toLower().trimmed()))
                    expected << name;
            }
            QCOMPARE(namesOf(proxy.get()), expected);
            QCOMPARE(proxy->count(), expected.size());
        }
        QCOMPARE(namesOf(proxy.get()), all);
    }

    void aRenamedThingMovesToItsPlaceByName()
    {
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setShownInterfaces({"dimmablelight"});
        proxy->setEngine(engine());
        QVERIFY(connectAndFetch());
        QCOMPARE(namesOf(proxy.get()), (QStringList{"Desk lamp", "Desk lamp", "Living room light", "Porch light"}));
        // A copy of the thing under a new name; the home itself keeps the old one. The
        // notification carries the whole map, not just the changed name.
        QVariantMap porch = home().thing(QStringLiteral("Porch light"));
        porch.insert(QStringLiteral("name"), QStringLiteral("Attic light"));
        m_fixture->server.sendNotification(QStringLiteral("Integrations.ThingChanged"), {{"thing", porch}});
        QVERIFY(m_fixture->sync());
        // The row goes from the last place to the first, so the proxy has to sort again on a
        // changed name and not only on added things.
        QCOMPARE(namesOf(proxy.get()), (QStringList{"Attic light", "Desk lamp", "Desk lamp", "Living room light"}));
    }

    void aStateChangeResortsByThatState()
    {
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setEngine(engine());
        proxy->setShownInterfaces({"dimmablelight"});
        proxy->setSortStateName("brightness");
        QVERIFY(connectAndFetch());
        // The desk lamps stand on both sides of the living room light, which shows that the
        // brightness decides before the name does.
        QCOMPARE(namesOf(proxy.get()), (QStringList{"Porch light", "Desk lamp", "Living room light", "Desk lamp"}));
        QVERIFY(m_fixture->server.changeState("Porch light", "brightness", 100));
        QVERIFY(m_fixture->sync());
        QCOMPARE(namesOf(proxy.get()).last(), QStringLiteral("Porch light"));
    }

    void countIsAnnouncedOnlyWhenTheRowsChange_data()
    {
        QTest::addColumn<Setup>("change");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("changeSignals");
        QTest::addColumn<int>("countChanges");

        // SIGNAL() yields the signature text with the prefix that the string constructor of
        // QSignalSpy expects; a bare "nameFilterChanged()" would not be accepted.
        const QByteArray nameFilterChanged = SIGNAL(nameFilterChanged());
        QTest::newRow("an unchanged value") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setNameFilter(QString());
        }) << nameFilterChanged << 0 << 0;
        // The new text differs from the old one, so the property is announced. Trimmed it is still
        // empty, so the 14 rows stay and the count isn't.
        QTest::newRow("a value that leaves the rows") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setNameFilter("  ");
        }) << nameFilterChanged << 1 << 0;
        // From 14 rows to 2, with one countChanged for the whole change and not one for each row
        // that goes.
        QTest::newRow("a value that changes the rows") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setNameFilter("lamp");
        }) << nameFilterChanged << 1 << 1;
        QTest::newRow("a flag that changes the rows") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setFilterSetupFailed(true);
        }) << QByteArray(SIGNAL(filterSetupFailedChanged())) << 1 << 1;
        // An exception to the other rows: all 14 things stay, and countChanged is still expected
        // once.
        QTest::newRow("grouping announces the count") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setGroupByInterface(true);
        }) << QByteArray(SIGNAL(groupByInterfaceChanged())) << 1 << 1;
        QTest::newRow("sorting by a state does not") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setSortStateName("power");
        }) << QByteArray(SIGNAL(sortStateNameChanged())) << 1 << 0;
        // The proxy is already ascending, yet the setter announces it again. The name filter, in
        // contrast, stays silent when its value is the same.
        QTest::newRow("the same order is announced again") << Setup([](ThingsProxy *proxy, const SampleHome &) {
            proxy->setSortOrder(Qt::AscendingOrder);
        }) << QByteArray(SIGNAL(sortOrderChanged())) << 1 << 0;
    }

    void countIsAnnouncedOnlyWhenTheRowsChange()
    {
        QFETCH(Setup, change);
        QFETCH(QByteArray, signal);
        QFETCH(int, changeSignals);
        QFETCH(int, countChanges);

        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setEngine(engine());
        QVERIFY(connectAndFetch());
        // The spies start after the fetch, so signals from the filling of the list aren't counted.
        QSignalSpy changed(proxy.get(), signal.constData());
        QSignalSpy countChanged(proxy.get(), &ThingsProxy::countChanged);
        change(proxy.get(), home());
        QCOMPARE(changed.count(), changeSignals);
        QCOMPARE(countChanged.count(), countChanges);
    }

    void rowsThatGoThroughAStateChangeAreAnnounced()
    {
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setEngine(engine());
        proxy->setFilterDisconnected(true);
        QVERIFY(connectAndFetch());
        QCOMPARE(namesOf(proxy.get()), QStringList{"Garden light sensor"});
        QSignalSpy countChanged(proxy.get(), &ThingsProxy::countChanged);

        // The only row goes, and then another thing takes its place. Start and end both have one
        // row, so the two signals must come from the steps between: 1 to 0 and 0 to 1.
        QVERIFY(m_fixture->server.changeState("Garden light sensor", "connected", true));
        QVERIFY(m_fixture->sync());
        QCOMPARE(proxy->rowCount(), 0);
        QCOMPARE(countChanged.count(), 1);
        QVERIFY(m_fixture->server.changeState("Grid meter", "connected", false));
        QVERIFY(m_fixture->sync());
        QCOMPARE(namesOf(proxy.get()), QStringList{"Grid meter"});
        QCOMPARE(countChanged.count(), 2);
    }

    void anAddedTagFiltersAgainAndANewValueAloneDoesNot()
    {
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setEngine(engine());
        QVERIFY(connectAndFetch());
        proxy->setFilterTagId("favorites");
        proxy->setFilterTagValue("0");
        QCOMPARE(namesOf(proxy.get()), QStringList{"Living room light"});

        // The light's value becomes "7", which no longer matches "0", but its row stays: a new
        // value by itself doesn't run the filter again.
        notifyTag("Tags.TagValueChanged", TestTags::thingTag(home().thingId("Living room light"), "favorites", "7"));
        QCOMPARE(namesOf(proxy.get()), QStringList{"Living room light"});

        QSignalSpy countChanged(proxy.get(), &ThingsProxy::countChanged);
        notifyTag("Tags.TagAdded", TestTags::thingTag(home().thingId("Grid meter"), "favorites", "0"));
        // The added tag runs the filter again, and now the earlier value counts too: the light
        // with "7" goes and the meter with "0" comes.
        QCOMPARE(namesOf(proxy.get()), QStringList{"Grid meter"});
        proxy->setFilterTagValue(QString());
        QCOMPARE(namesOf(proxy.get()), (QStringList{"Grid meter", "Hall smoke detector", "Living room light"}));
        // Swapping one thing for another keeps the count at 1; dropping the value takes it to 3.
        // Together that is one signal, and removing the meter's tag, 3 to 2, is the second.
        QCOMPARE(countChanged.count(), 1);
        notifyTag("Tags.TagRemoved", TestTags::thingTag(home().thingId("Grid meter"), "favorites", "0"));
        QCOMPARE(proxy->rowCount(), 2);
        QCOMPARE(countChanged.count(), 2);
    }

    void lookupsWalkTheChainAndIndexOfHonoursTheFilters()
    {
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        // Without an engine there is nothing to look in, and both lookups answer with null instead
        // of failing.
        QVERIFY(!proxy->get(0));
        QVERIFY(!proxy->getThing(home().thingId("Grid meter")));
        proxy->setEngine(engine());
        proxy->setNameFilter("desk");
        QVERIFY(connectAndFetch());

        Thing *meter = proxy->getThing(home().thingId("Grid meter"));
        QVERIFY(meter);
        // The meter exists but doesn't pass "desk", so it has no row: getThing() finds what
        // indexOf() can't place.
        QCOMPARE(proxy->indexOf(meter), -1);
        QCOMPARE(proxy->indexOf(proxy->get(1)), 1);
        // The filter leaves rows 0 and 1, so 2 and -1 are the first indexes outside on either
        // side, and both give null.
        QVERIFY(!proxy->get(2));
        QVERIFY(!proxy->get(-1));
        QVERIFY(!proxy->getThing(QUuid::createUuid()));

        ThingsProxy child;
        // The child has no engine of its own, so its answers can come only from the parent. It
        // returns the very same Thing object, and the parent's filter counts for indexOf() here as
        // well.
        child.setParentProxy(proxy.get());
        QCOMPARE(child.getThing(home().thingId("Grid meter")), meter);
        QCOMPARE(child.indexOf(proxy->get(1)), 1);
        QCOMPARE(child.indexOf(meter), -1);
    }

    void anotherEngineBringsItsOwnThings()
    {
        std::unique_ptr<ThingsProxy> proxy = newProxy();
        proxy->setEngine(engine());
        proxy->setNameFilter("lamp");
        QVERIFY(connectAndFetch());
        QCOMPARE(proxy->rowCount(), 2);

        // Has no parent object; the test deletes it itself further down, while the proxy still
        // uses it.
        auto *other = new Engine();
        QVERIFY(m_fixture->connectAnother(other));
        QTRY_VERIFY(!other->thingManager()->fetchingData());
        QSignalSpy engineChanged(proxy.get(), &ThingsProxy::engineChanged);
        proxy->setEngine(other);
        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(proxy->rowCount(), 2);
        // Both engines show two lamps, so the count alone can't tell them apart. Finding the row's
        // object in the other engine's list proves that the rows were exchanged.
        QCOMPARE(other->thingManager()->things()->indexOf(proxy->get(0)) >= 0, true);

        // The proxy has to notice that its engine is gone: the pointer becomes null, the change is
        // announced a second time and the rows disappear, so that none refers to a deleted thing.
        delete other;
        QVERIFY(!proxy->engine());
        QCOMPARE(engineChanged.count(), 2);
        QCOMPARE(proxy->rowCount(), 0);
        QVERIFY(!proxy->get(0));
    }
};

// The moc file has to be included here because a class with Q_OBJECT is defined in this .cpp file
// and not in a header; without it the class has no meta-object code, and QTest finds its test
// slots through that.
QTEST_MAIN(TestThingsProxy)
#include "tst_thingsproxy.moc"
