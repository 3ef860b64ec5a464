// The proxy side of the list contract: count is what the proxy shows, and
// countChanged comes once for each real change, whatever changed it.

#include "core/objectlistproxy.h"
#include "types/objectlist.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A plain object that sends no signal when its value changes. A change the proxy should hear of
// has to go through Items::setValue().
class Item : public QObject
{
    Q_OBJECT

public:
    Item(const QString &name, int value) : m_name(name), m_value(value) {}

    QString name() const { return m_name; }
    int value() const { return m_value; }
    void setValue(int value) { m_value = value; }

private:
    QString m_name;
    int m_value;
};

enum Roles { RoleName = Qt::UserRole, RoleValue };

// A source list with a name and a value role, which makes the protected ways of changing the base
// class callable for the tests.
class Items : public ObjectList<Item>
{
    Q_OBJECT

public:
    Items()
        : ObjectList<Item>({{RoleName, "name", [](const Item *item) { return QVariant(item->name()); }},
                            {RoleValue, "value", [](const Item *item) { return QVariant(item->value()); }}},
                           nullptr)
    {
    }

    using ObjectListModelBase::appendItem;
    using ObjectListModelBase::removeItemAt;

    void clear() { clearItems(Disposal::DeleteNow); }

    // Replaces the whole content in one step: the new items are appended from within the callback
    // that the base class runs. The callback holds the caller's list by reference, so it must not
    // be kept beyond this call.
    void rebuild(const QList<Item *> &items)
    {
        rebuildItems(Disposal::DeleteNow, [this, &items]() {
            for (Item *item : items)
                appendItem(item);
        });
    }

    void setValue(Item *item, int value)
    {
        // The value has to be in place before the change is announced, because the proxy reads it
        // again through the role as soon as it hears of it.
        item->setValue(value);
        announceItemChange(item, {RoleValue});
    }
};

// Shows the items of at least a minimum value.
class ItemsProxy : public ObjectListProxy<Item>
{
    Q_OBJECT

public:
    void setItems(Items *items) { setSourceList(items); }

    // Through the base's refilter(), or through invalidate(), which rebuilds
    // the rows under one layout change.
    void setMinimum(int minimum, bool relayout = false)
    {
        // Stored first, as both ways below run the filter again and that reads it.
        m_minimum = minimum;
        if (relayout)
            invalidate();
        else
            refilter();
    }

    // The base is a class template, which moc cannot give invokable methods, so the call by name
    // is offered here.
    Q_INVOKABLE Item *get(int index) const { return ObjectListProxy::get(index); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        // Reads the value through the role instead of the Item, so the filter also works on a
        // source model that was not set through setItems().
        return sourceModel()->index(sourceRow, 0, sourceParent).data(RoleValue).toInt() >= m_minimum;
    }

private:
    // At 0 each item of the fixture passes, until its constructor raises the minimum.
    int m_minimum = 0;
};

// Items a1 b4 c2 d5 e3 in that order, those from 2 on shown.
struct Fixture
{
    // The members below are made before this body runs, so the model tester is already watching
    // while the list is set and filtered. Afterwards b, c, d and e are shown, 4 rows, and a with
    // its value of 1 is hidden.
    Fixture()
    {
        // The first entry names the pair type, from which the braces after it take theirs.
        for (const auto &[name, value] : {std::pair{"a", 1}, {"b", 4}, {"c", 2}, {"d", 5}, {"e", 3}})
            items->appendItem(new Item(QString::fromLatin1(name), value));
        proxy.setItems(items.get());
        proxy.setMinimum(2);
    }

    // Collects the names by way of get(), so each comparison also checks that every row counted by
    // rowCount() has an item behind it.
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
            names.append(proxy.get(row)->name());
        return names;
    }

    // Held by pointer so that a test can destroy the list while the proxy is still there. Being
    // declared before the proxy, it is otherwise destroyed after it.
    std::unique_ptr<Items> items = std::make_unique<Items>();
    ItemsProxy proxy;
    // Attached before the proxy has a list, as an interface would meet it.
    QAbstractItemModelTester tester{&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

using Operation = std::function<void(Fixture &)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestObjectListProxy : public QObject
{
    Q_OBJECT

private slots:
    void countFollowsTheRowsShown_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("announcements");

        const QStringList unchanged{"b", "c", "d", "e"};
        QTest::newRow("a row inserted that passes")
                << Operation([](Fixture &f) { f.items->appendItem(new Item("f", 6)); })
                << QStringList{"b", "c", "d", "e", "f"} << 1;
        QTest::newRow("a row inserted that does not pass")
                << Operation([](Fixture &f) { f.items->appendItem(new Item("f", 0)); }) << unchanged << 0;
        // The index is one of the list, not of the proxy: 1 is b, the first row shown.
        QTest::newRow("a shown row removed")
                << Operation([](Fixture &f) { f.items->removeItemAt(1); }) << QStringList{"c", "d", "e"} << 1;
        QTest::newRow("a hidden row removed")
                << Operation([](Fixture &f) { f.items->removeItemAt(0); }) << unchanged << 0;
        QTest::newRow("the list cleared") << Operation([](Fixture &f) { f.items->clear(); }) << QStringList{} << 1;
        // All four rows are replaced by four others. The count is 4 before and after, so nothing
        // may be announced.
        QTest::newRow("the list reset to as many rows shown")
                << Operation([](Fixture &f) {
                       f.items->rebuild({new Item("w", 2), new Item("x", 3), new Item("y", 4), new Item("z", 5)});
                   })
                << QStringList{"w", "x", "y", "z"} << 0;
        // Item a goes from 1 to 9 and appears at its place in the list, in front of b.
        QTest::newRow("a hidden row changed to pass")
                << Operation([](Fixture &f) { f.items->setValue(f.items->get(0), 9); })
                << QStringList{"a", "b", "c", "d", "e"} << 1;
        // Index 3 of the list is d, whose value drops from 5 to 0.
        QTest::newRow("a shown row changed not to pass")
                << Operation([](Fixture &f) { f.items->setValue(f.items->get(3), 0); })
                << QStringList{"b", "c", "e"} << 1;
        // By value from the top: d 5, b 4, e 3, c 2. Only the order changes, so the count is not
        // announced.
        QTest::newRow("sorted")
                << Operation([](Fixture &f) {
                       f.proxy.setSortRole(RoleValue);
                       f.proxy.sort(0, Qt::DescendingOrder);
                   })
                << QStringList{"d", "b", "e", "c"} << 0;
        // c and e leave as two removals; the count is told once.
        QTest::newRow("a filter change hiding rows apart")
                << Operation([](Fixture &f) { f.proxy.setMinimum(4); }) << QStringList{"b", "d"} << 1;
        QTest::newRow("the filter run again unchanged")
                << Operation([](Fixture &f) { f.proxy.setMinimum(2); }) << unchanged << 0;
        QTest::newRow("a filter change under a layout change")
                << Operation([](Fixture &f) { f.proxy.setMinimum(4, true); }) << QStringList{"b", "d"} << 1;
        QTest::newRow("a layout change showing the same rows")
                << Operation([](Fixture &f) { f.proxy.setMinimum(2, true); }) << unchanged << 0;
        QTest::newRow("another list set")
                << Operation([](Fixture &f) {
                       auto *other = new Items;
                       // The proxy becomes the parent, as nothing else would delete this list when
                       // the fixture goes.
                       other->setParent(&f.proxy);
                       other->appendItem(new Item("x", 7));
                       f.proxy.setItems(other);
                   })
                << QStringList{"x"} << 1;
        QTest::newRow("the list unset") << Operation([](Fixture &f) { f.proxy.setItems(nullptr); }) << QStringList{}
                                        << 1;
        // Unlike the row above, the proxy is not told beforehand; it has to notice that its list
        // is gone.
        QTest::newRow("the list destroyed") << Operation([](Fixture &f) { f.items.reset(); }) << QStringList{} << 1;
    }

    void countFollowsTheRowsShown()
    {
        QFETCH(Operation, operation);
        QFETCH(QStringList, shown);
        QFETCH(int, announcements);

        Fixture fixture;
        QCOMPARE(fixture.proxy.count(), 4);
        // Attached after the fixture is set up, so that only what the operation causes is counted.
        QSignalSpy countChanged(&fixture.proxy, &ObjectListProxyBase::countChanged);
        operation(fixture);

        QCOMPARE(fixture.shown(), shown);
        QCOMPARE(countChanged.count(), announcements);
        QCOMPARE(fixture.proxy.count(), shown.count());
        // The property is read by name as well, since that is how an interface gets the count.
        QCOMPARE(fixture.proxy.property("count").toInt(), shown.count());
    }

    void countIsToldWithTheNewValueInPlace()
    {
        Fixture fixture;
        QList<int> seen;
        // The count is read inside the slot. A proxy that sent the signal before updating its
        // count would give the old number here.
        connect(&fixture.proxy, &ObjectListProxyBase::countChanged, this,
                [&fixture, &seen]() { seen.append(fixture.proxy.property("count").toInt()); });
        fixture.items->appendItem(new Item("f", 6));
        fixture.proxy.setMinimum(5);
        fixture.items->clear();
        // Adding f makes 5 rows, a minimum of 5 leaves d with 5 and f with 6, and clearing leaves
        // 0.
        QCOMPARE(seen, (QList<int>{5, 2, 0}));
    }

    void getGivesTheItemShownAtTheRow()
    {
        Fixture fixture;
        fixture.proxy.setSortRole(RoleValue);
        fixture.proxy.sort(0, Qt::AscendingOrder);
        QCOMPARE(fixture.shown(), (QStringList{"c", "e", "b", "d"}));
        // Item d is last in the sorted rows and also has index 3 in the list. The check further
        // down has differing numbers: row 0 of the proxy is c, index 2 of the list.
        QCOMPARE(fixture.proxy.get(3), fixture.items->get(3));

        // The interface reaches the same through the invokable.
        Item *item = nullptr;
        QVERIFY(QMetaObject::invokeMethod(&fixture.proxy, "get", Q_RETURN_ARG(Item *, item), Q_ARG(int, 0)));
        QCOMPARE(item, fixture.items->get(2));
    }

    void getIsNullOutsideTheRowsShown_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("row");

        const Operation none = [](Fixture &) {};
        QTest::newRow("before the first row") << none << -1;
        // The list has five items, so index 4 is e there. The proxy shows rows 0 to 3 only, and 4
        // must not reach through to the list.
        QTest::newRow("after the last row, a row of the list") << none << 4;
        // The highest value in the fixture is 5, so with a minimum of 10 not even row 0 exists.
        QTest::newRow("everything filtered out") << Operation([](Fixture &f) { f.proxy.setMinimum(10); }) << 0;
        QTest::newRow("no list") << Operation([](Fixture &f) { f.proxy.setItems(nullptr); }) << 0;
        QTest::newRow("the list destroyed") << Operation([](Fixture &f) { f.items.reset(); }) << 0;
        // The source model property is writable from the interface; a model
        // other than the list must not be read as one.
        QTest::newRow("another source model set")
                << Operation([](Fixture &f) {
                       auto *other = new Items;
                       other->setParent(&f.proxy);
                       other->appendItem(new Item("x", 7));
                       // Set through the property, past setItems(). The item's value of 7 passes
                       // the filter, so there is a row 0 to ask for, and get() still has to give
                       // null.
                       f.proxy.setProperty("sourceModel", QVariant::fromValue<QAbstractItemModel *>(other));
                   })
                << 0;
    }

    void getIsNullOutsideTheRowsShown()
    {
        QFETCH(Operation, operation);
        QFETCH(int, row);

        Fixture fixture;
        operation(fixture);
        QVERIFY(!fixture.proxy.get(row));
    }
};

QTEST_GUILESS_MAIN(TestObjectListProxy)
#include "tst_objectlistproxy.moc"
