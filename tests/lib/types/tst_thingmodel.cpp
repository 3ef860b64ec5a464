/*
 * Exercises the models and watchers that present things to a user interface: a row model over a
 * thing's states, actions and events, a filter over state types, and watchers that look up an IO
 * connection. The usual pattern is to attach signal spies, change an input and compare both the
 * resulting rows and the exact number of signals, because a surplus signal counts as a failure
 * too. QAbstractItemModelTester observes several of the models and aborts on inconsistent row
 * changes. Sources are also deleted while in use, to check that pointers turn null and the loss is
 * announced.
 */
#include "things/thingmanager.h"
#include "types/ioinputconnectionwatcher.h"
#include "types/iooutputconnectionwatcher.h"
#include "types/statetypesproxy.h"
#include "things/thingmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fixed ids, because the _data functions name the expected rows in a separate call from the one
// that builds the thing class.
const QUuid shared("{00000000-0000-0000-0000-0000000000aa}");
const QUuid actionOnly("{00000000-0000-0000-0000-0000000000bb}");
const QUuid eventOnly("{00000000-0000-0000-0000-0000000000cc}");

// Builds an entry without a parent for a list to take in. The display name is the name in
// capitals, so a model that mixes up the two roles is caught.
template<typename Type>
Type *type(const QUuid &id, const QString &name)
{
    auto *t = new Type();
    t->setId(id);
    t->setName(name);
    t->setDisplayName(name.toUpper());
    return t;
}

// A state, an action and an event sharing id X ("power"), an action Y of
// its own ("toggle") and an event Z of its own ("pressed").
ThingClass *switchClass(QObject *parent)
{
    auto *thingClass = new ThingClass(parent);
    // Each list gets the class as parent and therefore goes with it; the class in turn belongs to
    // the parent passed in, the manager in these tests.
    auto *states = new StateTypes(thingClass);
    states->addStateType(type<StateType>(shared, "power"));
    thingClass->setStateTypes(states);
    auto *actions = new ActionTypes(thingClass);
    actions->addActionType(type<ActionType>(shared, "power"));
    actions->addActionType(type<ActionType>(actionOnly, "toggle"));
    thingClass->setActionTypes(actions);
    auto *events = new EventTypes(thingClass);
    events->addEventType(type<EventType>(shared, "power"));
    events->addEventType(type<EventType>(eventOnly, "pressed"));
    thingClass->setEventTypes(events);
    return thingClass;
}

// One expected model row. The type is an int because that is how the role value is read back from
// its QVariant.
struct Row
{
    QUuid id;
    int type;
    QString name;
    bool writable;
};

} // namespace

// Lets QVariant carry the list, which addColumn() and QFETCH need. The macro has to stand at
// global scope, outside the unnamed namespace, and before the first use.
Q_DECLARE_METATYPE(QList<Row>)

class TestThingModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsListEachIdOnce_data()
    {
        QTest::addColumn<bool>("states");
        QTest::addColumn<bool>("actions");
        QTest::addColumn<bool>("events");
        QTest::addColumn<QList<Row>>("rows");

        // Writable means that an action with the same id exists: true for X and Y, false for Z.
        const Row x{shared, ThingModel::TypeStateType, "power", true};
        const Row y{actionOnly, ThingModel::TypeActionType, "toggle", true};
        const Row z{eventOnly, ThingModel::TypeEventType, "pressed", false};
        QTest::newRow("everything") << true << true << true << QList<Row>{x, y, z};
        QTest::newRow("no states: X comes from the actions, still a state") << false << true << true << QList<Row>{x, y, z};
        // Here X is reached through the events, yet it keeps its state type and stays writable:
        // hiding states and actions changes which rows are listed, not what a row says about
        // itself.
        QTest::newRow("events only") << false << false << true << QList<Row>{x, z};
        QTest::newRow("states only") << true << false << false << QList<Row>{x};
        QTest::newRow("nothing") << false << false << false << QList<Row>{};
    }

    void rowsListEachIdOnce()
    {
        QFETCH(bool, states);
        QFETCH(bool, actions);
        QFETCH(bool, events);
        QFETCH(QList<Row>, rows);

        ThingManager manager(nullptr);
        // The class is a child of the manager, which is declared first and so outlives both the
        // thing and the model.
        Thing thing(&manager, switchClass(&manager));
        ThingModel model;
        // Attached before the setters run, so that it watches each reset or row change they cause.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setShowStates(states);
        model.setShowActions(actions);
        model.setShowEvents(events);
        model.setThing(&thing);

        QCOMPARE(model.rowCount(), rows.count());
        QCOMPARE(model.property("count").toInt(), rows.count());
        for (int i = 0; i < rows.count(); ++i) {
            QCOMPARE(model.getData(i, ThingModel::RoleId).toUuid(), rows.at(i).id);
            QCOMPARE(model.getData(i, ThingModel::RoleType).toInt(), rows.at(i).type);
            QCOMPARE(model.getData(i, ThingModel::RoleName).toString(), rows.at(i).name);
            QCOMPARE(model.getData(i, ThingModel::RoleDisplayName).toString(), rows.at(i).name.toUpper());
            QCOMPARE(model.getData(i, ThingModel::RoleWritable).toBool(), rows.at(i).writable);
        }
        // Rows just outside either end must give an invalid QVariant.
        QVERIFY(!model.getData(-1, ThingModel::RoleId).isValid());
        QVERIFY(!model.getData(rows.count(), ThingModel::RoleId).isValid());
        // A role past RoleWritable is unknown. In the "nothing" row index(0) is itself invalid,
        // and data() has to cope with that as well.
        QVERIFY(!model.data(model.index(0), ThingModel::RoleWritable + 1).isValid());
    }

    void changesAreAnnouncedOnlyWhenReal()
    {
        ThingManager manager(nullptr);
        Thing thing(&manager, switchClass(&manager));
        ThingModel model;
        QSignalSpy thingChanged(&model, &ThingModel::thingChanged);
        QSignalSpy countChanged(&model, &ThingModel::countChanged);
        QSignalSpy showStatesChanged(&model, &ThingModel::showStatesChanged);
        model.setThing(&thing);
        model.setThing(&thing);
        // States are shown by default, so this changes nothing and must not emit, just like the
        // repeated setThing() before it.
        model.setShowStates(true);
        QCOMPARE(thingChanged.count(), 1);
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(showStatesChanged.count(), 0);

        model.setThing(nullptr);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(countChanged.count(), 2);
    }

    void aThingThatGoesEmptiesTheModel()
    {
        ThingManager manager(nullptr);
        auto *thing = new Thing(&manager, switchClass(&manager));
        ThingModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setThing(thing);
        // All three flags are on by default, giving the rows X, Y and Z.
        QCOMPARE(model.rowCount(), 3);
        // The spy starts after setThing(), so the single signal it counts comes from the deletion.
        QSignalSpy thingChanged(&model, &ThingModel::thingChanged);
        delete thing;
        QCOMPARE(thingChanged.count(), 1);
        QVERIFY(!model.thing());
        QCOMPARE(model.rowCount(), 0);
    }

    void stateTypesProxyShowsTheChosenIOKinds_data()
    {
        QTest::addColumn<QList<bool>>("flags"); // digital in, digital out, analog in, analog out
        QTest::addColumn<QStringList>("shown");

        // With no flag set the filter is off, so "none" is visible. Setting all four is not the
        // same: then a state must be of one of the kinds, and "none" disappears.
        QTest::newRow("no kind chosen shows all") << QList<bool>{false, false, false, false}
                                                  << QStringList{"none", "din", "dout", "ain", "aout"};
        QTest::newRow("digital outputs") << QList<bool>{false, true, false, false} << QStringList{"dout"};
        QTest::newRow("inputs") << QList<bool>{true, false, true, false} << QStringList{"din", "ain"};
        QTest::newRow("every kind hides none") << QList<bool>{true, true, true, true}
                                               << QStringList{"din", "dout", "ain", "aout"};
    }

    void stateTypesProxyShowsTheChosenIOKinds()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(QStringList, shown);

        StateTypes stateTypes;
        const QList<std::pair<const char *, Types::IOType>> kinds = {
            {"none", Types::IOTypeNone}, {"din", Types::IOTypeDigitalInput}, {"dout", Types::IOTypeDigitalOutput},
            {"ain", Types::IOTypeAnalogInput}, {"aout", Types::IOTypeAnalogOutput}};
        for (const auto &kind : kinds) {
            auto *stateType = type<StateType>(QUuid::createUuid(), kind.first);
            stateType->setIOType(kind.second);
            stateTypes.addStateType(stateType);
        }
        StateTypesProxy proxy;
        // It watches the proxy while the list and the flags change, so the filter updates are
        // checked as well as the final rows.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy countChanged(&proxy, &StateTypesProxy::countChanged);
        proxy.setStateTypes(&stateTypes);
        proxy.setDigitalInputs(flags.at(0));
        proxy.setDigitalOutputs(flags.at(1));
        proxy.setAnalogInputs(flags.at(2));
        proxy.setAnalogOutputs(flags.at(3));
        // One signal for the list plus one for each flag that becomes true; the flags start as
        // false, so passing false is silent. For "inputs" that makes 1 + 2 = 3.
        QCOMPARE(countChanged.count(), 1 + flags.count(true));

        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            names.append(proxy.get(row)->name());
            // The role number is looked up by name in the source list, so this also shows that the
            // proxy passes source roles through and that data() and get() agree on the row.
            QCOMPARE(proxy.data(proxy.index(row, 0), stateTypes.roleNames().key("name")).toString(), names.last());
        }
        QCOMPARE(names, shown);
        QCOMPARE(proxy.property("count").toInt(), shown.count());
        // One past the end and -1 both give null.
        QVERIFY(!proxy.get(proxy.rowCount()));
        QVERIFY(!proxy.get(-1));
    }

    // Equal types compare, and so do the number types among each other. "bool" is not a number
    // here, so it does not compare with "double".
    void statesCompareWithTheirOwnTypeAndNumbersWithNumbers_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("comparable");
        QTest::newRow("same") << "bool" << "bool" << true;
        QTest::newRow("numbers") << "int" << "double" << true;
        QTest::newRow("unsigned and double") << "uint" << "double" << true;
        QTest::newRow("text and number") << "QString" << "int" << false;
        QTest::newRow("switch and number") << "bool" << "double" << false;
        QTest::newRow("colours") << "QColor" << "QColor" << true;
    }

    void statesCompareWithTheirOwnTypeAndNumbersWithNumbers()
    {
        QFETCH(QString, type);
        QFETCH(QString, other);
        QFETCH(bool, comparable);
        QCOMPARE(StateTypesProxy::comparable(type, other), comparable);
        // The answer must not depend on which side comes first.
        QCOMPARE(StateTypesProxy::comparable(other, type), comparable);
    }

    void stateTypesProxyIgnoresUnchangedFlagsAndALostList()
    {
        auto *stateTypes = new StateTypes();
        stateTypes->addStateType(type<StateType>(QUuid::createUuid(), "a"));
        StateTypesProxy proxy;
        // get() has to work before a list is set.
        QVERIFY(!proxy.get(0));
        proxy.setStateTypes(stateTypes);
        QSignalSpy countChanged(&proxy, &StateTypesProxy::countChanged);
        QSignalSpy layoutChanged(&proxy, &QAbstractItemModel::layoutChanged);
        // False is the initial value and the list below is the current one, so neither call may
        // emit or lay the rows out again.
        proxy.setAnalogOutputs(false);
        proxy.setStateTypes(stateTypes);
        QCOMPARE(countChanged.count(), 0);
        QCOMPARE(layoutChanged.count(), 0);

        QSignalSpy stateTypesChanged(&proxy, &StateTypesProxy::stateTypesChanged);
        // Deleting the list has to act like setting null: both signals once, then no rows and a
        // null list.
        delete stateTypes;
        QCOMPARE(stateTypesChanged.count(), 1);
        QCOMPARE(countChanged.count(), 1);
        QVERIFY(!proxy.stateTypes());
        QCOMPARE(proxy.rowCount(), 0);
        QCOMPARE(proxy.property("count").toInt(), 0);
        QVERIFY(!proxy.get(0));
    }

    void watchersFollowTheirConnection()
    {
        const QUuid thing = QUuid::createUuid();
        const QUuid input = QUuid::createUuid();
        const QUuid other = QUuid::createUuid();
        const QUuid output = QUuid::createUuid();
        IOConnections listA;
        IOConnections listB;
        IOInputConnectionWatcher inputWatcher;
        IOOutputConnectionWatcher outputWatcher;
        QVERIFY(!inputWatcher.ioConnection());

        QSignalSpy listChanged(&inputWatcher, &IOInputConnectionWatcher::ioConnectionsChanged);
        QSignalSpy connectionChanged(&inputWatcher, &IOInputConnectionWatcher::ioConnectionChanged);
        // A new list is announced twice, once as the list and once as the connection, even though
        // no connection matches yet.
        inputWatcher.setIOConnections(&listA);
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(connectionChanged.count(), 1);
        inputWatcher.setInputThingId(thing);
        inputWatcher.setInputThingId(thing);
        inputWatcher.setInputStateTypeId(input);
        // One signal each for the list, the thing id and the state type id; the repeated thing id
        // adds none.
        QCOMPARE(connectionChanged.count(), 3);

        outputWatcher.setIOConnections(&listA);
        outputWatcher.setOutputThingId(other);
        outputWatcher.setOutputStateTypeId(output);

        // The arguments after the connection's own id are input thing, input state type, output
        // thing and output state type, then the inverted flag. One connection therefore satisfies
        // both watchers, each matching its own end.
        listA.addIOConnection(new IOConnection(QUuid::createUuid(), thing, input, other, output, false));
        QCOMPARE(connectionChanged.count(), 4);
        QCOMPARE(inputWatcher.ioConnection(), listA.get(0));
        QCOMPARE(outputWatcher.ioConnection(), listA.get(0));

        // Moved to B: A's changes no longer concern it.
        inputWatcher.setIOConnections(&listB);
        // Changing the list re-evaluates at once; B is empty, so the result is null.
        QCOMPARE(connectionChanged.count(), 5);
        QVERIFY(!inputWatcher.ioConnection());
        // Emptying A must leave the count at 5, which proves that the watcher disconnected from
        // its former list.
        listA.clearModel();
        QCOMPARE(connectionChanged.count(), 5);
        listB.addIOConnection(new IOConnection(QUuid::createUuid(), thing, input, other, output, true));
        QCOMPARE(connectionChanged.count(), 6);
        // Only the connection in B is inverted, so this tells it apart from the one added to A.
        QVERIFY(inputWatcher.ioConnection()->inverted());
        listB.clearModel();
        // Removal is announced just as insertion is, and the pointer must not outlast the
        // connection.
        QCOMPARE(connectionChanged.count(), 7);
        QVERIFY(!inputWatcher.ioConnection());
    }

    void aWatcherOutlivesItsList()
    {
        auto *list = new IOConnections();
        IOOutputConnectionWatcher watcher;
        watcher.setIOConnections(list);
        // Attached after the list is set, so the one signal it sees is caused by the deletion.
        QSignalSpy connectionChanged(&watcher, &IOOutputConnectionWatcher::ioConnectionChanged);
        delete list;
        QCOMPARE(connectionChanged.count(), 1);
        QVERIFY(!watcher.ioConnections());
        // With its list gone, the lookup must give null and not search through a dead pointer.
        QVERIFY(!watcher.ioConnection());
    }
};

// These models need only a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestThingModel)
#include "tst_thingmodel.moc"
