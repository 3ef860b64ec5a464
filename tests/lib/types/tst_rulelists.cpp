/*
 * Holds eight list models to one contract for adding, fetching, removing and clearing, and then
 * checks what single lists add to it: roles, change signals, lookup by id, taking items out and
 * comparison. The shared test knows the lists just through their base class, so each data row
 * brings a ListCase whose functions cast back to the concrete list. A list becomes the parent of
 * an item added to it and frees a removed one later, which is why items are created bare and
 * removals are watched through QPointer. Model testers run beside some tests and report broken
 * model signals as failures.
 */
#include "rulefixture.h"

#include "types/rules.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using RuleFixture::uuid;

namespace {

// One rule list with a way to add a fresh item and to remove a row the way
// its users do.
struct ListCase
{
    // The caller owns the new list; the contract test puts it into a unique_ptr.
    std::function<ObjectListModel *()> create;
    // Returns the added item, so that the test can compare it with what get() yields and look at
    // its parent.
    std::function<QObject *(ObjectListModel *)> add;
    // Takes a row, but may remove more than that row: the lists built by clearedListCase() lose
    // all their items.
    std::function<void(ObjectListModel *, int)> remove;
    std::function<QObject *(ObjectListModel *, int)> get;
    std::function<void(ObjectListModel *)> clear;
};

// Builds a case from two member pointers, from which the compiler deduces List and Item. The
// static_casts in the closures hold only for a list that came from create() of the same case;
// mixing cases would be undefined behaviour.
template <typename List, typename Item>
ListCase listCase(void (List::*add)(Item *), void (List::*remove)(int))
{
    return ListCase{
        [] { return new List; },
        [add](ObjectListModel *list) {
            // Has no parent yet; adding it hands it over to the list.
            auto *item = new Item;
            (static_cast<List *>(list)->*add)(item);
            return static_cast<QObject *>(item);
        },
        [remove](ObjectListModel *list, int row) { (static_cast<List *>(list)->*remove)(row); },
        [](ObjectListModel *list, int row) { return static_cast<QObject *>(static_cast<List *>(list)->get(row)); },
        [](ObjectListModel *list) { static_cast<List *>(list)->clear(); },
    };
}

// Rules needs its own case because its items take an id on construction and are removed by id, not
// by row.
ListCase rulesCase()
{
    return ListCase{
        [] { return new Rules; },
        [](ObjectListModel *list) {
            // A random id per rule keeps the ids apart, so that removing by id hits the row that
            // was asked for.
            auto *rule = new Rule(QUuid::createUuid());
            static_cast<Rules *>(list)->insert(rule);
            return static_cast<QObject *>(rule);
        },
        [](ObjectListModel *list, int row) {
            auto *rules = static_cast<Rules *>(list);
            // get() yields null for a row that does not exist, so rows -1 and 2 end here instead
            // of reading an id through a null pointer.
            if (Rule *rule = rules->get(row))
                rules->remove(rule->id());
        },
        [](ObjectListModel *list, int row) { return static_cast<QObject *>(static_cast<Rules *>(list)->get(row)); },
        [](ObjectListModel *list) { static_cast<Rules *>(list)->clear(); },
    };
}

// The two lists whose only removal is clearing them.
template <typename List, typename Item>
ListCase clearedListCase(void (List::*add)(Item *))
{
    // The template arguments are spelled out because List cannot be deduced from nullptr. The
    // closure made from that null must never run, so the next statement replaces it before the
    // case is returned.
    ListCase c = listCase<List, Item>(add, nullptr);
    c.remove = [](ObjectListModel *list, int row) {
        // Ignores rows outside the list as the other cases do; without this check the test's
        // remove(-1) would empty the list.
        if (row >= 0 && row < list->count())
            static_cast<List *>(list)->clear();
    };
    return c;
}

} // namespace

// Lets a ListCase travel through a test data column. It stands outside the unnamed namespace
// because it specialises a template of Qt.
Q_DECLARE_METATYPE(ListCase)

class TestRuleLists : public QObject
{
    Q_OBJECT

private slots:
    void everyListKeepsTheListContract_data()
    {
        QTest::addColumn<ListCase>("list");
        QTest::newRow("Rules") << rulesCase();
        QTest::newRow("EventDescriptors")
                << listCase(&EventDescriptors::addEventDescriptor, &EventDescriptors::removeEventDescriptor);
        QTest::newRow("ParamDescriptors") << clearedListCase(&ParamDescriptors::addParamDescriptor);
        QTest::newRow("RuleActions") << listCase(&RuleActions::addRuleAction, &RuleActions::removeRuleAction);
        QTest::newRow("RuleActionParams") << clearedListCase(&RuleActionParams::addRuleActionParam);
        QTest::newRow("StateEvaluators") << listCase(&StateEvaluators::addStateEvaluator, &StateEvaluators::remove);
        QTest::newRow("TimeEventItems")
                << listCase(&TimeEventItems::addTimeEventItem, &TimeEventItems::removeTimeEventItem);
        QTest::newRow("CalendarItems") << listCase(&CalendarItems::addCalendarItem, &CalendarItems::removeCalendarItem);
    }

    // Runs once for each row of the _data slot, with a new list every time.
    void everyListKeepsTheListContract()
    {
        QFETCH(ListCase, list);
        std::unique_ptr<ObjectListModel> model(list.create());
        // Attached before the first change, so that it sees the insertions as well as the
        // removals.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counts(model.get(), &ObjectListModel::countChanged);

        QObject *first = list.add(model.get());
        QObject *second = list.add(model.get());
        QCOMPARE(model->count(), 2);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(counts.count(), 2);
        QCOMPARE(first->parent(), model.get());
        QCOMPARE(list.get(model.get(), 0), first);
        QCOMPARE(list.get(model.get(), 1), second);
        QCOMPARE(list.get(model.get(), -1), nullptr);
        QCOMPARE(list.get(model.get(), 2), nullptr);

        // Rows that do not exist are ignored.
        list.remove(model.get(), -1);
        // With two items the last row is 1, so 2 is the first row past the end.
        list.remove(model.get(), 2);
        QCOMPARE(model->count(), 2);
        QCOMPARE(counts.count(), 2);

        // Fetched before the removal, since afterwards row 0 is another item or none.
        QPointer<QObject> removed = list.get(model.get(), 0);
        list.remove(model.get(), 0);
        // One item is left where a single row was removed, none where removal clears the list, so
        // the test asks only for fewer than two.
        QVERIFY(model->count() < 2);
        // Two additions and one removal make three signals, even where that removal took both
        // items at once.
        QCOMPARE(counts.count(), 3);
        QTRY_VERIFY(removed.isNull());

        list.clear(model.get());
        QCOMPARE(model->count(), 0);
        list.clear(model.get());
        // Clearing signals even when the list is already empty: three signals so far plus two
        // calls of clear() make five.
        QCOMPARE(counts.count(), 5);
    }

    void rolesAreNumberedFromTheUserRole_data()
    {
        QTest::addColumn<QObject *>("model");
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<QVariantList>("values");

        // The lists belong to the test object because the data rows hold bare pointers to them,
        // which are read after this function has returned.
        auto *rules = new Rules(this);
        auto *rule = new Rule(uuid(1));
        rule->setName("Night");
        rule->setActive(true);
        rules->insert(rule);
        QTest::newRow("Rules") << static_cast<QObject *>(rules)
                               << QStringList{"name", "id", "enabled", "active", "executable"}
                               << QVariantList{"Night", uuid(1), true, true, false};

        auto *events = new EventDescriptors(this);
        EventDescriptor *event = events->createNewEventDescriptor();
        event->setThingId(uuid(2));
        event->setEventTypeId(uuid(3));
        events->addEventDescriptor(event);
        QTest::newRow("EventDescriptors") << static_cast<QObject *>(events) << QStringList{"thingId", "eventId"}
                                          << QVariantList{uuid(2), uuid(3)};

        auto *conditions = new ParamDescriptors(this);
        conditions->setParamDescriptor(uuid(4), 7, ParamDescriptors::ValueOperatorLess);
        // The values stand in the order of the role names; the final 2 is ValueOperatorLess as a
        // number.
        QTest::newRow("ParamDescriptors") << static_cast<QObject *>(conditions)
                                          << QStringList{"id", "value", "operator"} << QVariantList{uuid(4), 7, 2};

        auto *params = new RuleActionParams(this);
        params->setRuleActionParamEvent(uuid(5), "event", "eventParam");
        // Only the event source was set, so the value role yields an invalid QVariant.
        QTest::newRow("RuleActionParams") << static_cast<QObject *>(params)
                                          << QStringList{"paramTypeId", "value", "eventTypeId", "eventParamTypeId"}
                                          << QVariantList{uuid(5), QVariant(), "event", "eventParam"};
    }

    void rolesAreNumberedFromTheUserRole()
    {
        QFETCH(QObject *, model);
        QFETCH(QStringList, roles);
        QFETCH(QVariantList, values);
        auto *list = qobject_cast<QAbstractItemModel *>(model);

        const QHash<int, QByteArray> names = list->roleNames();
        // Equal counts rule out an additional role that the loop below would not look at.
        QCOMPARE(names.count(), roles.count());
        for (int place = 0; place < roles.count(); ++place) {
            // The position in the list gives the role number: for Rules, place 1 is Qt::UserRole +
            // 1, named "id", and holds uuid(1). Reordering the roles of a model breaks this.
            QCOMPARE(QString::fromLatin1(names.value(Qt::UserRole + place)), roles.at(place));
            QCOMPARE(list->data(list->index(0, 0), Qt::UserRole + place), values.at(place));
        }
        // The first number after the last role must yield nothing, and so must the display role,
        // which these lists do not serve.
        QCOMPARE(list->data(list->index(0, 0), Qt::UserRole + roles.count()), QVariant());
        QCOMPARE(list->data(list->index(0, 0), Qt::DisplayRole), QVariant());
    }

    void listsWithoutRolesAnswerNothing()
    {
        StateEvaluators evaluators;
        evaluators.addStateEvaluator(new StateEvaluator);
        QVERIFY(evaluators.roleNames().isEmpty());
        RuleActions actions;
        actions.addRuleAction(new RuleAction);
        TimeEventItems items;
        items.addTimeEventItem(new TimeEventItem);
        // The element type is written out because the three pointers have different types, from
        // which no common one is deduced.
        for (QAbstractItemModel *model : std::initializer_list<QAbstractItemModel *>{&evaluators, &actions, &items}) {
            for (int role : {0, 1, int(Qt::DisplayRole), int(Qt::UserRole)})
                QCOMPARE(model->data(model->index(0, 0), role), QVariant());
        }
    }

    void aRuleChangeIsAnnouncedOnceForItsRow()
    {
        Rules rules;
        QAbstractItemModelTester tester(&rules, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rules.insert(new Rule(uuid(1)));
        auto *rule = new Rule(uuid(2));
        rules.insert(rule);
        // Set up after both insertions, so it counts just what the property setters cause.
        QSignalSpy changes(&rules, &QAbstractItemModel::dataChanged);
        QSignalSpy names(rule, &Rule::nameChanged);

        rule->setName("Away");
        QCOMPARE(names.count(), 1);
        QCOMPARE(changes.count(), 1);
        // The rule was inserted second and so sits in row 1. Top left and bottom right both name
        // that row, so the other rule is not announced as changed.
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changes.at(0).at(1).toModelIndex().row(), 1);
        // All four changeable roles are announced although only the name changed. The comparison
        // also depends on their order.
        QCOMPARE(changes.at(0).at(2).value<QList<int>>(),
                 (QList<int>{Rules::RoleActive, Rules::RoleEnabled, Rules::RoleName, Rules::RoleExecutable}));

        // Neither call changes anything, as the name is already "Away" and a new rule is not
        // executable, so the count stays at 1.
        rule->setName("Away");
        rule->setExecutable(false);
        QCOMPARE(changes.count(), 1);
        rule->setActive(true);
        QCOMPARE(changes.count(), 2);
    }

    void rulesAreFoundByIdInInsertionOrder()
    {
        Rules rules;
        auto *first = new Rule(uuid(1));
        // The same id on purpose: the list accepts duplicates, and both lookup and removal then
        // act on the one inserted first.
        auto *second = new Rule(uuid(1));
        rules.insert(first);
        rules.insert(second);
        QCOMPARE(rules.count(), 2);
        QCOMPARE(rules.getRule(uuid(1)), first);
        QCOMPARE(rules.getRule(uuid(9)), nullptr);

        QSignalSpy counts(&rules, &Rules::countChanged);
        rules.remove(uuid(9));
        QCOMPARE(counts.count(), 0);
        rules.remove(uuid(1));
        QCOMPARE(rules.get(0), second);
    }

    void takeHandsTheNodeOutWithoutParent()
    {
        StateEvaluator root;
        StateEvaluator *child = root.addChildEvaluator();
        QCOMPARE(root.childEvaluators()->count(), 1);
        // One child means row 0 only; taking a row past the end yields null and removes nothing.
        QCOMPARE(root.childEvaluators()->take(5), nullptr);

        // take() gives up ownership, so the unique_ptr has to delete the node; the root no longer
        // does.
        std::unique_ptr<StateEvaluator> taken(root.childEvaluators()->take(0));
        QCOMPARE(taken.get(), child);
        QCOMPARE(taken->parent(), nullptr);
        QCOMPARE(root.childEvaluators()->count(), 0);
    }

    void createdItemsJoinAListOnlyWhenAdded()
    {
        EventDescriptors events;
        EventDescriptor *event = events.createNewEventDescriptor();
        QCOMPARE(events.count(), 0);
        // The event descriptor is already a child of the list though it does not count as an item,
        // so the list frees it. The action below has no parent and needs a unique_ptr.
        QCOMPARE(event->parent(), &events);

        RuleActions actions;
        std::unique_ptr<RuleAction> action(actions.createNewRuleAction());
        QCOMPARE(actions.count(), 0);
        QCOMPARE(action->parent(), nullptr);

        TimeEventItems items;
        std::unique_ptr<TimeEventItem> item(items.createNewTimeEventItem());
        CalendarItems calendar;
        std::unique_ptr<CalendarItem> span(calendar.createNewCalendarItem());
        QCOMPARE(items.count() + calendar.count(), 0);

        ParamDescriptors conditions;
        std::unique_ptr<ParamDescriptor> condition(conditions.createNewParamDescriptor());
        QCOMPARE(conditions.count(), 0);
    }

    void listsCompareByLengthThenPairwiseInOrder()
    {
        ParamDescriptors a;
        ParamDescriptors b;
        QVERIFY(a == &b);
        a.setParamDescriptor(uuid(1), 1, ParamDescriptors::ValueOperatorEquals);
        a.setParamDescriptor(uuid(2), 2, ParamDescriptors::ValueOperatorEquals);
        b.setParamDescriptor(uuid(2), 2, ParamDescriptors::ValueOperatorEquals);
        // Two items against one: the length alone decides.
        QVERIFY(!(a == &b));
        b.setParamDescriptor(uuid(1), 1, ParamDescriptors::ValueOperatorEquals);
        // Both lists now hold the same two conditions, but as 1, 2 and 2, 1, so the first pair
        // already differs.
        QVERIFY(!(a == &b));

        RuleActions x;
        RuleActions y;
        QVERIFY(x == &y);
        // Null equals no list, not even an empty one such as x.
        QVERIFY(!(x == nullptr));
    }
};

QTEST_GUILESS_MAIN(TestRuleLists)
#include "tst_rulelists.moc"
