// Searching a list and keeping its order steady: what a person types finds
// the rows whatever the case, and rows of the same name keep their places.

#include "core/textsearchproxy.h"
#include "types/objectlist.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The tags have a getter but no Q_PROPERTY, so a search reaches them through the role in Items
// alone. itemId is the reverse: a property with no role, which is why it can serve as a tie key
// but never arrives as row data.
class Item : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(int itemId READ itemId CONSTANT)

public:
    Item(const QString &name, int itemId, const QStringList &tags = {})
        : m_name(name), m_itemId(itemId), m_tags(tags)
    {
    }

    QString name() const { return m_name; }
    int itemId() const { return m_itemId; }
    QStringList tags() const { return m_tags; }
    void setName(const QString &name)
    {
        m_name = name;
        emit nameChanged();
    }

signals:
    void nameChanged();

private:
    QString m_name;
    int m_itemId;
    QStringList m_tags;
};

// Numbered as the program's lists number them, so that none is the display
// role, which the proxy's base class would watch by itself. The tags are a
// role without a property: the proxy reads them as the list gives them.
enum Roles { RoleTags = Qt::UserRole, RoleName };
// A list that hands its proxy two roles, each read by a small function from the item at the moment
// it is asked. The using lines make appending and removing callable from the tests.
class Items : public ObjectList<Item>
{
    Q_OBJECT

public:
    Items()
        : ObjectList<Item>({{RoleTags, "tags", [](const Item *item) { return QVariant(item->tags()); }},
                            {RoleName, "name", [](const Item *item) { return QVariant(item->name()); }}},
                           nullptr)
    {
    }

    using ObjectListModelBase::appendItem;
    using ObjectListModelBase::removeItemAt;

    // The name is set before the change is announced, so whoever reads the role on hearing of the
    // change gets the new text. Announced the other way round, a proxy would filter and sort by
    // the old name.
    void rename(Item *item, const QString &name)
    {
        item->setName(name);
        announceItemChange(item, {RoleName});
    }
};

// Goes through get() rather than data(), so a result also proves that the proxy's rows lead to the
// right objects. Needs an Item behind every row up to rowCount(), as the cast is used unchecked.
QStringList shownIds(const TextSearchProxy &proxy)
{
    QStringList ids;
    for (int row = 0; row < proxy.rowCount(); ++row)
        ids.append(QString::number(qobject_cast<Item *>(proxy.get(row))->itemId()));
    return ids;
}

// In list order the ids run 7, 3, 5, 2, 9, which is neither the order of the names nor that of the
// ids. A proxy that skipped the sort or the tie key would therefore show a different row order.
void fill(Items &items)
{
    // Two "Kitchen" rows, and names that differ only in case and number.
    items.appendItem(new Item(QStringLiteral("kitchen"), 7, {QStringLiteral("Ground floor")}));
    items.appendItem(new Item(QStringLiteral("Attic fan"), 3, {QStringLiteral("Roof")}));
    items.appendItem(new Item(QStringLiteral("Node 10"), 5));
    items.appendItem(new Item(QStringLiteral("Kitchen"), 2, {QStringLiteral("ground floor")}));
    items.appendItem(new Item(QStringLiteral("Node 2"), 9));
}

} // namespace

class TestTextSearchProxy : public QObject
{
    Q_OBJECT

private slots:
    void findsAndSorts_data()
    {
        QTest::addColumn<QString>("filterText");
        QTest::addColumn<QStringList>("searchKeys");
        QTest::addColumn<QString>("sortKey");
        QTest::addColumn<QStringList>("ids");

        const QStringList names{QStringLiteral("name")};
        const QStringList namesAndTags{QStringLiteral("name"), QStringLiteral("tags")};
        QTest::newRow("no search, list order") << QString() << names << QString()
                                               << QStringList{"7", "3", "5", "2", "9"};
        // "Attic fan" (3) comes first. "kitchen" and "Kitchen" count as the same name, so their
        // ids decide: 2 before 7, though the list has them the other way. "Node 2" (9) precedes
        // "Node 10" (5), because 2 is less than 10 as a number but not as text.
        QTest::newRow("by name, same names by id, numbers as counted")
                << QString() << names << QStringLiteral("name") << QStringList{"3", "2", "7", "9", "5"};
        QTest::newRow("any case") << QStringLiteral("KITCHEN") << names << QStringLiteral("name")
                                  << QStringList{"2", "7"};
        QTest::newRow("spaces around ignored") << QStringLiteral("  node ") << names << QStringLiteral("name")
                                               << QStringList{"9", "5"};
        // "Roof" is a tag of item 3 and part of no name, so this row passes only when the search
        // reads roles as well as properties.
        QTest::newRow("a role without a property") << QStringLiteral("roof") << namesAndTags
                                                   << QStringLiteral("name") << QStringList{"3"};
        // With no sort key the list's order stands, 7 before 2, even though the tie key is set:
        // ties are broken only within a sort.
        QTest::newRow("a list role's entries") << QStringLiteral("ground") << namesAndTags << QString()
                                               << QStringList{"7", "2"};
        // Two names would match, but the one key searched belongs to no item, so the outcome is no
        // rows rather than an unfiltered list.
        QTest::newRow("a key nobody has") << QStringLiteral("kitchen") << QStringList{"colour"} << QString()
                                          << QStringList{};
        QTest::newRow("nothing found") << QStringLiteral("garage") << namesAndTags << QString() << QStringList{};
    }

    void findsAndSorts()
    {
        QFETCH(QString, filterText);
        QFETCH(QStringList, searchKeys);
        QFETCH(QString, sortKey);
        QFETCH(QStringList, ids);

        Items items;
        TextSearchProxy proxy;
        // Attached while the proxy is still empty, so that it follows the insertions, moves and
        // removals that come after.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setTieKey(QStringLiteral("itemId"));
        proxy.setList(&items);
        fill(items);
        // The keys are set after the rows are in, so the proxy has to apply them to rows it
        // already holds. The next test sets them before filling and covers the other order.
        proxy.setSearchKeys(searchKeys);
        proxy.setSortKey(sortKey);
        // Made after filling, so that the five insertions are not counted and what remains is the
        // effect of the filter text.
        QSignalSpy count(&proxy, &TextSearchProxy::countChanged);
        proxy.setFilterText(filterText);

        QCOMPARE(shownIds(proxy), ids);
        QCOMPARE(proxy.count(), ids.size());
        // Five expected ids mean that nothing was filtered out and the count stays silent.
        // Otherwise one signal covers the whole step: "KITCHEN" takes the count from 5 to 2 and is
        // announced once, not once for each row dropped.
        QCOMPARE(count.size(), ids.size() == 5 ? 0 : 1);
        // ids.size() is the first row past the end, so this checks the nearest index that must
        // give nothing; for an empty result that is row 0.
        QCOMPARE(proxy.get(ids.size()), nullptr);
        QCOMPARE(proxy.get(-1), nullptr);
    }

    void rowsKeepTheirOrderAsTheListChanges()
    {
        Items items;
        TextSearchProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setList(&items);
        proxy.setSearchKeys({QStringLiteral("name")});
        proxy.setSortKey(QStringLiteral("name"));
        proxy.setTieKey(QStringLiteral("itemId"));
        fill(items);
        proxy.setFilterText(QStringLiteral("kitchen"));
        QCOMPARE(shownIds(proxy), QStringList({"2", "7"}));

        // A new row of the same name goes by its id, not to the end.
        items.appendItem(new Item(QStringLiteral("KITCHEN"), 4));
        QCOMPARE(shownIds(proxy), QStringList({"2", "4", "7"}));

        // A rename moves the row and lets the search drop it.
        items.rename(items.get(0), QStringLiteral("Pantry"));
        QCOMPARE(shownIds(proxy), QStringList({"2", "4"}));
        // Row 1 of the list is item 3, hidden until now. Its new name contains "kitchen", so it
        // enters, and it goes first because "Attic" sorts before "Kitchen"; the ids play no part
        // between different names.
        items.rename(items.get(1), QStringLiteral("Attic kitchen"));
        QCOMPARE(shownIds(proxy), QStringList({"3", "2", "4"}));

        // The index is one of the list, not of the proxy. The list now holds 7, 3, 5, 2, 9, 4, so
        // row 3 is item 2.
        items.removeItemAt(3);
        QCOMPARE(shownIds(proxy), QStringList({"3", "4"}));

        proxy.setFilterText(QString());
        QCOMPARE(proxy.count(), items.count());
    }

    void anotherProxyIsAListToo()
    {
        Items items;
        fill(items);
        TextSearchProxy sorted;
        sorted.setList(&items);
        sorted.setSortKey(QStringLiteral("name"));
        sorted.setTieKey(QStringLiteral("itemId"));
        TextSearchProxy found;
        QAbstractItemModelTester tester(&found, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The outer proxy has no sort key and takes its order from the inner one. The list itself
        // has 5 before 9, so the result "9", "5" shows that the rows came by way of the sorted
        // proxy.
        found.setList(&sorted);
        found.setSearchKeys({QStringLiteral("name")});
        found.setFilterText(QStringLiteral("node"));
        QCOMPARE(shownIds(found), QStringList({"9", "5"}));
    }

    void aDestroyedListLeavesNothing()
    {
        auto items = std::make_unique<Items>();
        fill(*items);
        TextSearchProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setList(items.get());
        // Watches from after setList(), so that the one signal counted is the loss of the list and
        // not its setting.
        QSignalSpy listChanged(&proxy, &TextSearchProxy::listChanged);
        items.reset();
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(proxy.list(), nullptr);
        QCOMPARE(listChanged.size(), 1);
        QCOMPARE(proxy.get(0), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestTextSearchProxy)
#include "tst_textsearchproxy.moc"
