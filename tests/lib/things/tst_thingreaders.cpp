/*
 * Exercises the static readers that turn parsed variant maps into thing classes, vendors, plugins,
 * things and params, and checks the resulting objects, their ownership and their change signals.
 * Maps built by small helpers describe one lamp class and one lamp; a test copies a map, changes a
 * few keys, and passes it to a reader. The thing tests depend on the class registry that is
 * rebuilt around each test, because a thing can only be built when its class is found there.
 * Update tests first build a thing, attach signal spies, then pass that same thing back in with a
 * second map.
 */
#include "things/paramwireform.h"
#include "things/thingclasses.h"
#include "things/thingclassreader.h"
#include "things/thingreader.h"
#include "types/param.h"
#include "types/plugin.h"
#include "things/thing.h"
#include "types/vendor.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fixed ids keep expectations readable. Some tests borrow addressId or portId as a vendor, plugin
// or parent id, where any valid id would do.
const QUuid classId("{aaaaaaaa-0000-0000-0000-000000000001}");
const QUuid thingId("{bbbbbbbb-0000-0000-0000-000000000001}");
const QUuid powerId("{cccccccc-0000-0000-0000-000000000001}");
const QUuid levelId("{cccccccc-0000-0000-0000-000000000002}");
const QUuid addressId("{dddddddd-0000-0000-0000-000000000001}");
const QUuid portId("{dddddddd-0000-0000-0000-000000000002}");
const QUuid modeId("{dddddddd-0000-0000-0000-000000000003}");

// A class with the state types "power" and "level" (0..100, possible
// values 0, 50, 100) and the params "address", "port" and "mode".
QVariantMap classMap()
{
    // The limits of "level" matter beyond this map: state tests expect 0, 100 and the possible
    // values as fallbacks when a state's own map leaves them out.
    return {
        {"id", classId.toString()},
        {"name", "lamp"},
        {"paramTypes", QVariantList{
             QVariantMap{{"id", addressId.toString()}, {"name", "address"}},
             QVariantMap{{"id", portId.toString()}, {"name", "port"}},
             QVariantMap{{"id", modeId.toString()}, {"name", "mode"}},
         }},
        {"stateTypes", QVariantList{
             QVariantMap{{"id", powerId.toString()}, {"name", "power"}, {"type", "Bool"}},
             QVariantMap{{"id", levelId.toString()}, {"name", "level"}, {"type", "Int"}, {"minValue", 0},
                         {"maxValue", 100}, {"possibleValues", QVariantList{0, 50, 100}}},
         }},
    };
}

// Ids go in as strings and the value keeps its own variant type, so 80 stays an int and "auto"
// stays a string.
QVariantMap param(const QUuid &id, const QVariant &value)
{
    return {{"paramTypeId", id.toString()}, {"value", value}};
}

// The baseline thing, complete and with a class that init() registers. It has no "parentId", so a
// thing built from it is not a child. Tests edit the returned copy, which leaves the baseline
// unchanged for the others.
QVariantMap thingMap()
{
    return {
        {"id", thingId.toString()},
        {"thingClassId", classId.toString()},
        {"name", "Desk lamp"},
        {"setupStatus", "ThingSetupStatusComplete"},
        {"params", QVariantList{param(addressId, "10.0.0.5"), param(portId, 80), param(modeId, "auto")}},
        {"states", QVariantList{QVariantMap{{"stateTypeId", powerId.toString()}, {"value", true}},
                                QVariantMap{{"stateTypeId", levelId.toString()}, {"value", 20}}}},
        {"loggedStateTypeIds", QVariantList{powerId.toString()}},
    };
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without that suffix runs once per row, reading the columns by name with QFETCH.
class TestThingReaders : public QObject
{
    Q_OBJECT

private:
    // Valid only between init() and cleanup(). Things built in a test are locals of that test, so
    // they are destroyed before the registry is.
    ThingClasses *m_classes = nullptr;

private slots:
    // Runs before each test function and each data row, so no test sees classes left by another.
    // The class itself comes from ThingClassReader, which means a break there also shows up in the
    // thing tests.
    void init()
    {
        m_classes = new ThingClasses(this);
        m_classes->addThingClass(ThingClassReader::unpackThingClass(classMap()));
    }

    // Runs after each test or row, also when it failed. Deleting here instead of leaving it to the
    // parent keeps registries from piling up until the test object dies.
    void cleanup()
    {
        delete m_classes;
        m_classes = nullptr;
    }

    // --- Thing classes, vendors, plugins

    void aClassWithOnlyAnIdGetsEmptyValuesAndSevenEmptyTypeLists()
    {
        std::unique_ptr<ThingClass> thingClass(ThingClassReader::unpackThingClass({{"id", classId.toString()}}));
        QCOMPARE(thingClass->id(), classId);
        QCOMPARE(thingClass->name(), QString());
        QCOMPARE(thingClass->displayName(), QString());
        QVERIFY(!thingClass->browsable());
        // -1 stands for a missing discovery type because 0 is already a real one,
        // DiscoveryTypeWeak. The setup method has no such marker and falls back to
        // SetupMethodJustAdd.
        QCOMPARE(int(thingClass->discoveryType()), -1);
        QCOMPARE(thingClass->setupMethod(), ThingClass::SetupMethodJustAdd);
        QVERIFY(thingClass->pluginId().isNull());
        // Collected under their common base class so that one loop can check them all. The lists
        // must exist even though the map has no key for them, so callers can use them without a
        // null check.
        const QList<QAbstractItemModel *> lists{thingClass->paramTypes(), thingClass->settingsTypes(),
                                                thingClass->discoveryParamTypes(), thingClass->stateTypes(),
                                                thingClass->eventTypes(), thingClass->actionTypes(),
                                                thingClass->browserItemActionTypes()};
        for (QAbstractItemModel *list : lists) {
            QVERIFY(list);
            QCOMPARE(list->rowCount(), 0);
            // The thing class is the parent of its lists, so deleting it deletes them too.
            QCOMPARE(list->parent(), thingClass.get());
        }
    }

    // An empty name means that the key is left out of the map. Matching is case sensitive and
    // needs the full enumerator name: "Weak" gives -1, while "DiscoveryTypeWeak" gives 0. Setup
    // method and input type fall back to 0, the other kinds to -1.
    void enumNamesConvertExactly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");

        QTest::newRow("setup method") << "setupMethod" << "SetupMethodOAuth" << 4;
        QTest::newRow("setup method in other case falls back") << "setupMethod" << "setupmethodoauth" << 0;
        QTest::newRow("setup method missing") << "setupMethod" << "" << 0;
        QTest::newRow("input type") << "inputType" << "InputTypePassword" << 3;
        QTest::newRow("input type unknown") << "inputType" << "InputTypeSecret" << 0;
        QTest::newRow("unit missing is no unit") << "unit" << "" << -1;
        QTest::newRow("unit") << "unit" << "UnitWatt" << int(Types::UnitWatt);
        QTest::newRow("discovery type") << "discoveryType" << "DiscoveryTypeWeak" << 0;
        QTest::newRow("discovery type unknown") << "discoveryType" << "Weak" << -1;
        QTest::newRow("io type") << "ioType" << "IOTypeDigitalInput" << 1;
        QTest::newRow("io type missing") << "ioType" << "" << -1;
    }

    void enumNamesConvertExactly()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, expected);

        QVariantMap map;
        if (!name.isEmpty())
            map.insert(kind, name);
        // Passed as the parent to the readers that return raw pointers. It must outlive the reads
        // below, whereas thing classes are held by a unique_ptr.
        QObject parent;
        // -2 is not expected by any row, so a misspelled kind that matches no branch fails the
        // comparison instead of passing by accident.
        int actual = -2;
        if (kind == "setupMethod") {
            std::unique_ptr<ThingClass> thingClass(ThingClassReader::unpackThingClass(map));
            actual = thingClass->setupMethod();
        } else if (kind == "discoveryType") {
            std::unique_ptr<ThingClass> thingClass(ThingClassReader::unpackThingClass(map));
            actual = thingClass->discoveryType();
        } else if (kind == "inputType") {
            actual = ThingClassReader::unpackParamType(map, &parent)->inputType();
        } else if (kind == "unit") {
            actual = ThingClassReader::unpackParamType(map, &parent)->unit();
            // Units occur in param types and state types alike, and both readers must convert a
            // name to the same number.
            QCOMPARE(int(ThingClassReader::unpackStateType(map, &parent)->unit()), actual);
        } else if (kind == "ioType") {
            actual = ThingClassReader::unpackStateType(map, &parent)->ioType();
        }
        QCOMPARE(actual, expected);
    }

    void possibleValuesGetOneDisplayNameEach_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QVariantList>("displayNames");
        QTest::addColumn<QStringList>("expected");

        // Names pair with values by position, and a value without a name shows itself: three
        // values with the single name "Economy" give "Economy", "fast", "off".
        QTest::newRow("short display list") << QVariantList{"eco", "fast", "off"} << QVariantList{"Economy"}
                                            << QStringList{"Economy", "fast", "off"};
        // The number of values decides the length, so of the names "A" and "B" only "A" remains
        // for the one value.
        QTest::newRow("extra display names dropped") << QVariantList{"a"} << QVariantList{"A", "B"}
                                                     << QStringList{"A"};
        QTest::newRow("no possible values") << QVariantList{} << QVariantList{"A"} << QStringList{};
    }

    void possibleValuesGetOneDisplayNameEach()
    {
        QFETCH(QVariantList, values);
        QFETCH(QVariantList, displayNames);
        QFETCH(QStringList, expected);
        QObject parent;
        StateType *stateType = ThingClassReader::unpackStateType(
                {{"possibleValues", values}, {"possibleValuesDisplayNames", displayNames}}, &parent);
        // The raw values must come through untouched; only the display names are filled up or cut.
        QCOMPARE(stateType->possibleValues(), values);
        QCOMPARE(stateType->possibleValuesDisplayNames(), expected);
    }

    void actionParamTypesKeepTheirOrderAndOwner()
    {
        QObject parent;
        ActionType *actionType = ThingClassReader::unpackActionType(
                {{"name", "dim"}, {"paramTypes", QVariantList{QVariantMap{{"name", "level"}, {"index", 0}},
                                                              QVariantMap{{"name", "fade"}, {"index", 1}}}}},
                &parent);
        QCOMPARE(actionType->paramTypes()->rowCount(), 2);
        QCOMPARE(actionType->paramTypes()->get(0)->name(), QStringLiteral("level"));
        QCOMPARE(actionType->paramTypes()->get(1)->name(), QStringLiteral("fade"));
        // Ownership is a chain: the param type belongs to its list, and the list belongs to the
        // action type, so deleting the action type frees both.
        QCOMPARE(actionType->paramTypes()->get(1)->parent(), actionType->paramTypes());
        QCOMPARE(actionType->paramTypes()->parent(), actionType);
    }

    void vendorsAndPlugins()
    {
        // A vendor is built without a parent, so the caller owns it. The plugin below is given one
        // and belongs to that object.
        std::unique_ptr<Vendor> vendor(ThingClassReader::unpackVendor(
                {{"id", addressId.toString()}, {"name", "acme"}, {"displayName", "ACME"}}));
        QCOMPARE(vendor->id(), addressId);
        QCOMPARE(vendor->name(), QStringLiteral("acme"));
        QCOMPARE(vendor->displayName(), QStringLiteral("ACME"));

        QObject parent;
        Plugin *plugin = ThingClassReader::unpackPlugin({{"id", portId.toString()}, {"name", "lights"}}, &parent);
        QCOMPARE(plugin->parent(), &parent);
        QCOMPARE(plugin->pluginId(), portId);
        // As with thing classes, a plugin whose map has no param types still gets an empty list
        // rather than null.
        QVERIFY(plugin->paramTypes());
        QCOMPARE(plugin->paramTypes()->rowCount(), 0);
    }

    // --- Things

    void aThingOfAnUnknownClassIsNotBuiltAndAnExistingOneStaysAsItWas()
    {
        // The fourth argument is the thing to update. Null asks for a new one, which the caller
        // then owns.
        std::unique_ptr<Thing> thing(ThingReader::unpackThing(nullptr, thingMap(), m_classes, nullptr));
        QVariantMap unknown = thingMap();
        unknown["thingClassId"] = QUuid::createUuid().toString();
        unknown["name"] = "Renamed";
        // ignoreMessage() covers one occurrence and must come before the call that warns. It also
        // fails the test if the warning does not appear, so it is repeated for the second call.
        QTest::ignoreMessage(QtWarningMsg, "Cannot find a thing class for this thing");
        // The class lookup has to come before any field is written: the map also carries the name
        // "Renamed", and the existing thing must still be called "Desk lamp" afterwards.
        QVERIFY(!ThingReader::unpackThing(nullptr, unknown, m_classes, thing.get()));
        QCOMPARE(thing->name(), QStringLiteral("Desk lamp"));
        QTest::ignoreMessage(QtWarningMsg, "Cannot find a thing class for this thing");
        QVERIFY(!ThingReader::unpackThing(nullptr, unknown, m_classes, nullptr));
    }

    void setupStatus_data()
    {
        QTest::addColumn<QVariantMap>("keys");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");

        QTest::newRow("failed with message")
                << QVariantMap{{"setupStatus", "ThingSetupStatusFailed"}, {"setupDisplayMessage", "No answer"}}
                << 3 << "No answer";
        // Without "setupStatus" the boolean "setupComplete" decides: true gives 2, and an absent
        // key gives 0.
        QTest::newRow("old servers: complete") << QVariantMap{{"setupComplete", true}} << 2 << "";
        QTest::newRow("old servers: not complete") << QVariantMap{} << 0 << "";
    }

    void setupStatus()
    {
        QFETCH(QVariantMap, keys);
        QFETCH(int, status);
        QFETCH(QString, message);
        QVariantMap map = thingMap();
        // The baseline status has to go first, or the rows that test the boolean fallback would
        // still find a status name and never reach it.
        map.remove("setupStatus");
        map.insert(keys);
        std::unique_ptr<Thing> thing(ThingReader::unpackThing(nullptr, map, m_classes, nullptr));
        QCOMPARE(int(thing->setupStatus()), status);
        QCOMPARE(thing->setupDisplayMessage(), message);
    }

    void anUnknownSetupStatusLeavesTheStatusAlone()
    {
        std::unique_ptr<Thing> thing(ThingReader::unpackThing(nullptr, thingMap(), m_classes, nullptr));
        QVariantMap map = thingMap();
        // A status name that is not recognised must not reset the thing to a default. The message
        // that comes with it is skipped too, so status and message stay a matching pair.
        map["setupStatus"] = "ThingSetupStatusBroken";
        map["setupDisplayMessage"] = "ignored";
        ThingReader::unpackThing(nullptr, map, m_classes, thing.get());
        QCOMPARE(thing->setupStatus(), Thing::ThingSetupStatusComplete);
        QCOMPARE(thing->setupDisplayMessage(), QString());
    }

    void aNewThingIsChildOnlyWithAParentId()
    {
        std::unique_ptr<Thing> plain(ThingReader::unpackThing(nullptr, thingMap(), m_classes, nullptr));
        QVERIFY(!plain->isChild());
        // isChild() is about the parent id in the map, not about QObject ownership: a new thing
        // has no QObject parent here and is held by the unique_ptr.
        QVERIFY(!plain->parent());
        QVariantMap map = thingMap();
        map["parentId"] = addressId.toString();
        std::unique_ptr<Thing> child(ThingReader::unpackThing(nullptr, map, m_classes, nullptr));
        QVERIFY(child->isChild());
        QCOMPARE(child->parentId(), addressId);
        QCOMPARE(child->params()->parent(), child.get());
        QCOMPARE(child->states()->parent(), child.get());
    }

    void anUpdateMergesParamsAndOverwritesPlainFields()
    {
        std::unique_ptr<Thing> thing(ThingReader::unpackThing(nullptr, thingMap(), m_classes, nullptr));
        // The list and one param are remembered by address to prove that the update reuses these
        // objects. The spies are attached after the first build so that they count signals of the
        // update alone.
        Params *params = thing->params();
        Param *port = thing->param(portId);
        QSignalSpy portChanged(port, &Param::valueChanged);
        QSignalSpy nameChanged(thing.get(), &Thing::nameChanged);
        QSignalSpy paramsChanged(thing.get(), &Thing::paramsChanged);
        QSignalSpy loggedChanged(thing.get(), &Thing::loggedStateTypeIdsChanged);
        const QUuid extraId = QUuid::createUuid();

        // Leaves out "name", "loggedStateTypeIds" and two of the three known params, to show the
        // two ways in which missing data is treated.
        QVariantMap update{{"id", thingId.toString()}, {"thingClassId", classId.toString()},
                           {"params", QVariantList{param(portId, 80), param(extraId, "new")}}};
        QCOMPARE(ThingReader::unpackThing(nullptr, update, m_classes, thing.get()), thing.get());

        QCOMPARE(thing->params(), params);
        // Params are merged by id: address, port and mode stay, and the unknown id is appended as
        // the fourth row, index 3. Params missing from the update are kept.
        QCOMPARE(params->rowCount(), 4);
        QCOMPARE(thing->param(portId), port);
        QCOMPARE(portChanged.count(), 1); // also for an equal value
        QCOMPARE(thing->param(addressId)->value().toString(), QStringLiteral("10.0.0.5"));
        QCOMPARE(params->get(3)->paramTypeId(), extraId);
        // Plain fields are overwritten even when their key is missing, so an update has to carry
        // the name and the logged ids if they are to survive.
        QCOMPARE(thing->name(), QString());
        QCOMPARE(nameChanged.count(), 1);
        // The Params object is the same as before, so the thing does not announce a new one; the
        // changes show up on the list and its params.
        QCOMPARE(paramsChanged.count(), 0);
        QVERIFY(thing->loggedStateTypeIds().isEmpty());
        QCOMPARE(loggedChanged.count(), 1);
    }

    // With many, the reader and the lists find them through tables.
    void newStatesAndParamsArriveAsOneInsertionAndAnIdListedTwiceIsOneRow_data()
    {
        QTest::addColumn<int>("others");
        QTest::newRow("few") << 0;
        QTest::newRow("many listed and many new") << 40;
    }

    void newStatesAndParamsArriveAsOneInsertionAndAnIdListedTwiceIsOneRow()
    {
        QFETCH(int, others);
        // Makes "others" entries whose id and value both come from the same running number, so an
        // expected value follows from the id. Blocks starting at 1000 and 2000 do not overlap with
        // 40 entries, and with 0 the result is an empty list.
        const auto extra = [others](const QString &key, int from) {
            QVariantList entries;
            for (int i = from; i < from + others; ++i)
                entries.append(QVariantMap{{key, QUuid(uint(i), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1).toString()}, {"value", i}});
            return entries;
        };
        QVariantMap map = thingMap();
        map["states"] = QVariantList{QVariantMap{{"stateTypeId", powerId.toString()}, {"value", true}}}
                + extra("stateTypeId", 1000);
        map["params"] = QVariantList{param(addressId, "10.0.0.5")} + extra("paramTypeId", 1000);
        std::unique_ptr<Thing> thing(ThingReader::unpackThing(nullptr, map, m_classes, nullptr));
        States *states = thing->states();
        Params *params = thing->params();
        // The testers check the model's signals and row counts while the update runs and report a
        // broken rule as a test failure, so they must exist before the update.
        QAbstractItemModelTester statesTester(states, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester paramsTester(params, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy statesInserted(states, &QAbstractItemModel::rowsInserted);
        QSignalSpy paramsInserted(params, &QAbstractItemModel::rowsInserted);
        const QUuid strayId = QUuid::createUuid();

        // Mixes known ids (power and the 1000 block) with new ones (level, stray and the 2000
        // block) and lists level and the 2000 block twice. Known ids must be updated in place and
        // repeats must not add rows.
        map["states"] = QVariantList{QVariantMap{{"stateTypeId", powerId.toString()}, {"value", false}},
                                     QVariantMap{{"stateTypeId", levelId.toString()}, {"value", 20}},
                                     QVariantMap{{"stateTypeId", strayId.toString()}, {"value", 1}},
                                     QVariantMap{{"stateTypeId", levelId.toString()}, {"value", 30}}}
                + extra("stateTypeId", 2000) + extra("stateTypeId", 1000) + extra("stateTypeId", 2000);
        map["params"] = QVariantList{param(portId, 80), param(modeId, "auto"), param(portId, 81)}
                + extra("paramTypeId", 2000) + extra("paramTypeId", 1000);
        QCOMPARE(ThingReader::unpackThing(nullptr, map, m_classes, thing.get()), thing.get());

        QCOMPARE(statesInserted.count(), 1);
        // rowsInserted carries parent, first and last row. With 40 others the thing starts with 41
        // rows, 0 to 40, and gains level, stray and 40 more: first 41, last 82, 83 rows in total.
        QCOMPARE(statesInserted.first().at(1).toInt(), 1 + others);
        QCOMPARE(statesInserted.first().at(2).toInt(), 2 + 2 * others);
        QCOMPARE(states->rowCount(), 3 + 2 * others);
        QCOMPARE(thing->state(powerId)->value(), QVariant(false));
        // The later entry wins, 30 over 20. The value is kept as given although it is not among
        // the possible values 0, 50 and 100.
        QCOMPARE(thing->state(levelId)->value(), QVariant(30));
        // A state added by an update takes its limits from the state type, just as one built with
        // the thing does.
        QCOMPARE(thing->state(levelId)->maxValue().toInt(), 100);
        QCOMPARE(paramsInserted.count(), 1);
        // The same total by another route: address and 40 others at first, then port, mode and 40
        // new ones, again 83. The second port entry adds no row but sets 81.
        QCOMPARE(params->rowCount(), 3 + 2 * others);
        QCOMPARE(thing->param(portId)->value(), QVariant(81));
        // Checks the first and last entry of each block, which would expose an id lookup that is
        // off by one. Without others there are no blocks to look at.
        for (int i : {1000, 2000}) {
            if (!others)
                break;
            const QUuid first(uint(i), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
            const QUuid last(uint(i + others - 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
            QCOMPARE(thing->state(first)->value().toInt(), i);
            QCOMPARE(thing->state(last)->value().toInt(), i + others - 1);
            QCOMPARE(thing->param(last)->value().toInt(), i + others - 1);
            // Lookup by id and by row must agree. Row 0 is power, so the 1000 block starts at row
            // 1; level and stray take rows 41 and 42, so the 2000 block starts at 43.
            QCOMPARE(states->getState(first), states->get(i == 1000 ? 1 : 3 + others));
        }

        // A value change of a state added in the batch is announced by its row.
        QSignalSpy statesChanged(states, &QAbstractItemModel::dataChanged);
        thing->state(strayId)->setValue(2);
        QCOMPARE(statesChanged.count(), 1);
        // Stray sits right after level, at row 42 with 40 others and at row 2 with none. A row
        // worked out wrongly while adding the batch would show here.
        QCOMPARE(statesChanged.first().at(0).toModelIndex().row(), 2 + others);
    }

    void stateLimitsComeFromTheMapElseFromTheStateType()
    {
        QVariantMap map = thingMap();
        map["states"] = QVariantList{
            QVariantMap{{"stateTypeId", levelId.toString()}, {"value", 20}, {"minValue", 10}},
        };
        std::unique_ptr<Thing> thing(ThingReader::unpackThing(nullptr, map, m_classes, nullptr));
        State *level = thing->state(levelId);
        // Each limit is resolved on its own: the map's 10 replaces the type's 0, while the maximum
        // and the possible values, absent from the map, come from the type.
        QCOMPARE(level->minValue().toInt(), 10);
        QCOMPARE(level->maxValue().toInt(), 100);
        QCOMPARE(level->possibleValues(), (QVariantList{0, 50, 100}));
        QCOMPARE(level->thingId(), thingId);
    }

    void aStateThatTheClassLacksKeepsOnlyWhatItsMapSays()
    {
        const QUuid strayId = QUuid::createUuid();
        QVariantMap map = thingMap();
        map["states"] = QVariantList{
            QVariantMap{{"stateTypeId", strayId.toString()}, {"value", "x"}, {"maxValue", 7}},
        };
        std::unique_ptr<Thing> thing(ThingReader::unpackThing(nullptr, map, m_classes, nullptr));
        State *stray = thing->state(strayId);
        // A state without a state type is kept, not dropped. There is nothing to fall back on, so
        // the missing minimum stays an invalid variant and the possible values stay empty.
        QVERIFY(stray);
        QCOMPARE(stray->value().toString(), QStringLiteral("x"));
        QCOMPARE(stray->maxValue().toInt(), 7);
        QVERIFY(!stray->minValue().isValid());
        QVERIFY(stray->possibleValues().isEmpty());
    }

    void typedStateValuesFollowTheirStateTypeAndOthersStayAsTheyCame_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QVariant>("power");
        QTest::addColumn<QVariant>("level");

        // In typed mode the string "true" becomes a bool and 3.0 becomes an int, after the types
        // "Bool" and "Int" of the class. In the other mode both keep the type they arrived with.
        QTest::newRow("typed") << true << QVariant(true) << QVariant(3);
        QTest::newRow("as parsed") << false << QVariant("true") << QVariant(3.0);
    }

    void typedStateValuesFollowTheirStateTypeAndOthersStayAsTheyCame()
    {
        QFETCH(bool, typed);
        QFETCH(QVariant, power);
        QFETCH(QVariant, level);
        const QUuid strayId = QUuid::createUuid();
        QVariantMap map = thingMap();
        map["states"] = QVariantList{
            QVariantMap{{"stateTypeId", powerId.toString()}, {"value", "true"}},
            QVariantMap{{"stateTypeId", levelId.toString()}, {"value", 3.0}},
            QVariantMap{{"stateTypeId", strayId.toString()}, {"value", 1.5}},
        };
        // Registered only for typed mode, because an expected message that never appears fails the
        // test.
        if (typed)
            QTest::ignoreMessage(QtWarningMsg, "Can't find a statetype for this state");
        std::unique_ptr<Thing> thing(ThingReader::unpackThing(
                nullptr, map, m_classes, nullptr,
                typed ? ThingReader::StateValues::Typed : ThingReader::StateValues::AsParsed));
        for (const auto &[id, expected] : {std::pair{powerId, power}, std::pair{levelId, level}}) {
            // The type is compared separately because variants holding the int 3 and the double
            // 3.0 count as equal, so a value check alone would miss a lost conversion.
            QCOMPARE(thing->state(id)->value().metaType(), expected.metaType());
            QCOMPARE(thing->state(id)->value(), expected);
        }
        // With no state type to convert to, the value stays 1.5 in both modes.
        QCOMPARE(thing->state(strayId)->value(), QVariant(1.5));
    }

    void aParamSurvivesPackingAndUnpacking()
    {
        Param original(portId, 5);
        const QVariantMap packed = ParamWireForm::packParam(&original);
        // A map returns its keys sorted, so the expected list is alphabetical. Comparing the whole
        // list also catches any additional key.
        QCOMPARE(packed.keys(), (QStringList{"paramTypeId", "value"}));
        // The id is packed as a QUuid, not as the string that param() produces, and unpackParam()
        // has to read it back from that form.
        QCOMPARE(packed.value("paramTypeId").metaType(), QMetaType::fromType<QUuid>());
        Param copy;
        ParamWireForm::unpackParam(packed, &copy);
        QCOMPARE(copy.paramTypeId(), portId);
        QCOMPARE(copy.value(), QVariant(5));
    }
};

// Runs the tests with a core application only, so no display is needed. The moc include after it
// is required because a class with Q_OBJECT is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestThingReaders)
#include "tst_thingreaders.moc"
