/*
 * Drives the proxy over a small item model and reads the result back by role name. Filtering needs
 * both a role name and a list, while sorting needs a role name and takes an optional order. The
 * tests compare the rows that remain and their order, then count the change signals and try rows
 * outside the filtered range. Most attach the proxy before the source is filled, so rows also
 * arrive one by one through a live proxy.
 */
#include "utils/sortfilterproxymodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Roles above Qt::UserRole are left to applications, so these cannot clash with Qt's own, such as
// DisplayRole.
constexpr int NameRole = Qt::UserRole + 1;
constexpr int KindRole = Qt::UserRole + 2;

// Rows of (display, name, kind).
void fill(QStandardItemModel &model, const QList<QStringList> &rows)
{
    // The roles are set before appendRow(), so a proxy already attached sees a complete row when
    // it is inserted. The model takes ownership of the item.
    for (const QStringList &row : rows) {
        auto *item = new QStandardItem(row.at(0));
        item->setData(row.at(1), NameRole);
        item->setData(row.at(2), KindRole);
        model.appendRow(item);
    }
}

// Lists one role in proxy order, so a single comparison shows both which rows passed and how they
// were sorted.
QStringList column(const SortFilterProxyModel &proxy, const QString &roleName)
{
    QStringList texts;
    for (int row = 0; row < proxy.rowCount(); ++row)
        texts.append(proxy.modelData(row, roleName).toString());
    return texts;
}

// The names are out of alphabetical order so that sorting shows, the display texts differ from the
// names so that a mix-up of roles shows, and "Main" differs from "main" only in case.
const QList<QStringList> views = {
    {"d-things", "things", "main"},
    {"d-favorites", "favorites", "extra"},
    {"d-dashboard", "dashboard", "main"},
    {"d-groups", "groups", "Main"},
    {"d-chargers", "chargers", "extra"},
};
} // namespace

class TestSortFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void filtersAndSorts_data()
    {
        QTest::addColumn<QString>("filterRoleName");
        QTest::addColumn<QStringList>("filterList");
        QTest::addColumn<QString>("sortRoleName");
        // With -1 setSortOrder() is not called, and the row runs with the order the proxy starts
        // with.
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("nothing set keeps the source") << "" << QStringList() << "" << -1
                                                      << QStringList{"things", "favorites", "dashboard", "groups", "chargers"};
        QTest::newRow("list without role passes all") << "" << QStringList{"main"} << "" << -1
                                                      << QStringList{"things", "favorites", "dashboard", "groups", "chargers"};
        QTest::newRow("by kind, case-sensitive") << "kind" << QStringList{"main"} << "" << -1
                                                 << QStringList{"things", "dashboard"};
        // The result keeps the order of the source, not of the list, and the entry "nothing",
        // which matches no row, does no harm.
        QTest::newRow("by name") << "name" << QStringList{"chargers", "things", "nothing"} << "" << -1
                                 << QStringList{"things", "chargers"};
        // No role is called "colour", so the list is compared with the display texts: "d-groups"
        // finds the row named groups.
        QTest::newRow("unknown role reads the display role") << "colour" << QStringList{"d-groups"} << "" << -1
                                                             << QStringList{"groups"};
        QTest::newRow("sorted by name") << "" << QStringList() << "name" << -1
                                        << QStringList{"chargers", "dashboard", "favorites", "groups", "things"};
        QTest::newRow("sorted descending") << "" << QStringList() << "name" << int(Qt::DescendingOrder)
                                           << QStringList{"things", "groups", "favorites", "dashboard", "chargers"};
        // Capitals sort before small letters, giving Main, extra, main. Within extra, favorites
        // stays ahead of chargers, and within main, things ahead of dashboard, as in the source.
        QTest::newRow("equal texts keep their order") << "" << QStringList() << "kind" << int(Qt::AscendingOrder)
                                                      << QStringList{"groups", "favorites", "chargers", "things", "dashboard"};
        // The groups row is missing because its kind "Main" equals neither entry of the list.
        QTest::newRow("filtered and sorted") << "kind" << QStringList{"main", "extra"} << "name" << -1
                                             << QStringList{"chargers", "dashboard", "favorites", "things"};
    }

    void filtersAndSorts()
    {
        QFETCH(QString, filterRoleName);
        QFETCH(QStringList, filterList);
        QFETCH(QString, sortRoleName);
        QFETCH(int, sortOrder);
        QStandardItemModel source;
        source.setItemRoleNames({{Qt::DisplayRole, "display"}, {NameRole, "name"}, {KindRole, "kind"}});
        SortFilterProxyModel proxy;
        // Checks the proxy's signals and indexes for consistency on every change from here on, so
        // it is attached before the source and the rows.
        QAbstractItemModelTester tester(&proxy);
        proxy.setSourceModel(&source);
        fill(source, views);
        proxy.setFilterRoleName(filterRoleName);
        proxy.setFilterList(filterList);
        proxy.setSortRoleName(sortRoleName);
        if (sortOrder >= 0)
            proxy.setSortOrder(Qt::SortOrder(sortOrder));
        QTEST(column(proxy, QStringLiteral("name")), "names");
        // Read by property name, the way QML reaches it, and not through the C++ getter.
        QCOMPARE(proxy.property("count").toInt(), proxy.rowCount());
    }

    void theCountFollowsFiltersAndSource()
    {
        QStandardItemModel source;
        source.setItemRoleNames({{Qt::DisplayRole, "display"}, {NameRole, "name"}, {KindRole, "kind"}});
        SortFilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy);
        QSignalSpy counts(&proxy, &SortFilterProxyModel::countChanged);
        proxy.setSourceModel(&source);
        fill(source, views);
        QCOMPARE(proxy.count(), 5);
        // How many signals the filling gives is left open; the checks below count from this
        // number.
        const int afterFill = int(counts.count());
        QVERIFY(afterFill >= 1);

        proxy.setFilterRoleName(QStringLiteral("kind"));
        QCOMPARE(counts.count(), afterFill); // no list yet, nothing filtered
        proxy.setFilterList({QStringLiteral("extra")});
        QCOMPARE(proxy.count(), 2);
        QCOMPARE(counts.count(), afterFill + 1);

        QSignalSpy lists(&proxy, &SortFilterProxyModel::filterListChanged);
        // Setting an equal list again is no change, so neither signal is sent.
        proxy.setFilterList({QStringLiteral("extra")});
        QCOMPARE(lists.count(), 0);
        QCOMPARE(counts.count(), afterFill + 1);

        // The rows are appended one at a time. Only energy passes the filter, taking the count
        // from 2 to 3, and the rejected rules row adds no signal.
        fill(source, {{"d-energy", "energy", "extra"}, {"d-rules", "rules", "main"}});
        QCOMPARE(proxy.count(), 3);
        QCOMPARE(counts.count(), afterFill + 2);
        source.clear();
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(counts.count(), afterFill + 3);
    }

    void theSortOrderIsAnnouncedOnEverySet()
    {
        SortFilterProxyModel proxy;
        QSignalSpy orders(&proxy, &SortFilterProxyModel::sortOrderChanged);
        proxy.setSortOrder(Qt::AscendingOrder);
        proxy.setSortOrder(Qt::AscendingOrder);
        // Two signals for two equal calls: the order is announced even when it stays the same,
        // unlike the role name below, which is announced only when it changes.
        QCOMPARE(orders.count(), 2);
        QSignalSpy names(&proxy, &SortFilterProxyModel::sortRoleNameChanged);
        proxy.setSortRoleName(QStringLiteral("name"));
        proxy.setSortRoleName(QStringLiteral("name"));
        QCOMPARE(names.count(), 1);
    }

    void rowsOutOfRange()
    {
        QStandardItemModel source;
        source.setItemRoleNames({{Qt::DisplayRole, "display"}, {NameRole, "name"}, {KindRole, "kind"}});
        // Filled before the proxy is attached, so here the rows are already present when the
        // source is set.
        fill(source, views);
        SortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.setFilterRoleName(QStringLiteral("kind"));
        proxy.setFilterList({QStringLiteral("extra")});
        QCOMPARE(proxy.mapToSourceIndex(-1), -1);
        QCOMPARE(proxy.mapToSourceIndex(proxy.count()), -1);
        // The filter leaves favorites (source row 1) and chargers (source row 4), so proxy row 1
        // maps to 4.
        QCOMPARE(proxy.mapToSourceIndex(1), 4);
        QVERIFY(!proxy.modelData(-1, QStringLiteral("name")).isValid());
        // Row 2 exists in the source but not among the two filtered rows, so the range that counts
        // is the proxy's.
        QVERIFY(!proxy.modelData(2, QStringLiteral("name")).isValid());
        QCOMPARE(proxy.modelData(0, QStringLiteral("display")).toString(), QStringLiteral("d-favorites"));
    }
};

QTEST_GUILESS_MAIN(TestSortFilterProxyModel)

#include "tst_sortfilterproxymodel.moc"
