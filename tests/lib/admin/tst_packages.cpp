/*
 * Drives the package and repository lists, and the filtered view over packages, through their
 * public calls, then checks the rows, lookups and signals that result. Records are created on the
 * heap and handed to a list, a filter is pointed at a list with setPackages(), and later changes
 * are made on the record itself, so a change travels from record to list to filter. Lists and
 * filters are locals of their test, so no state is carried over. Signal spies are created after
 * the setup, so their counts cover just the step under test. Attached model testers turn a broken
 * row or signal protocol into a test failure.
 */
#include "admin/package.h"
#include "admin/packages.h"
#include "admin/packagesfiltermodel.h"
#include "admin/repositories.h"
#include "admin/repository.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

using PackageChange = std::function<void(Package *)>;

// The package has no owner yet: the tests pass the result to a list and do not delete it
// themselves.
Package *newPackage(const QString &id, const QString &displayName, bool updateAvailable = false)
{
    auto *package = new Package(id, displayName);
    package->setUpdateAvailable(updateAvailable);
    return package;
}

// Reads the names in the order of the filter's own rows, so a comparison with the result checks
// filtering and sorting at once. Each row below rowCount() must yield a package, as the pointer is
// used unchecked.
QStringList shownNames(const PackagesFilterModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.get(row)->displayName());
    return names;
}

// A list with updates for some: "Zintu core" and "zintu-tools" have one.
void fill(Packages &packages)
{
    // The order is deliberately not alphabetical, so a view that merely passed the rows through
    // would fail the sorted comparisons. Tests also rely on the positions: row 0 is "core" and row
    // 2 is "tools", which has an update.
    packages.addPackage(newPackage("core", "Zintu core", true));
    packages.addPackage(newPackage("energy", "Energy plugin"));
    packages.addPackage(newPackage("tools", "zintu-tools", true));
    packages.addPackage(newPackage("modbus", "Modbus plugin"));
}

} // namespace

// Test data columns store their values by metatype, so the callable has to be known as one before
// addColumn() and QFETCH can carry it. The macro specialises a Qt template and therefore stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(PackageChange)

class TestPackages : public QObject
{
    Q_OBJECT

private slots:
    // Long enough that the lists find their entries through a table: an id
    // listed twice finds the first, and the next once the first has gone.
    void anIdListedTwiceFindsTheFirstThenTheNext()
    {
        Packages packages;
        Repositories repositories;
        QAbstractItemModelTester packagesTester(&packages, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester repositoriesTester(&repositories,
                                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
        // These lists keep the pointers in insertion order, so a lookup can be compared with the
        // exact object expected rather than with an equal id.
        QList<Package *> manyPackages;
        QList<Repository *> manyRepositories;
        // With n % 20 the ids run from 0 to 19 and then from 0 to 9 again. So "p3" is given to
        // entries 3 and 23, while the display names stay unique.
        for (int n = 0; n < 30; ++n) {
            manyPackages.append(newPackage(QStringLiteral("p%1").arg(n % 20), QStringLiteral("Package %1").arg(n)));
            manyRepositories.append(new Repository(QStringLiteral("r%1").arg(n % 20), QStringLiteral("Repository %1").arg(n)));
        }
        packages.addPackages(manyPackages);
        repositories.addRepositories(manyRepositories);
        QCOMPARE(packages.getPackage("p3"), manyPackages.at(3));
        QCOMPARE(repositories.getRepository("r3"), manyRepositories.at(3));

        packages.removePackage("p3");
        repositories.removeRepository("r3");
        // Entry 23 is now the first "p3" left. A lookup table that simply dropped the id on
        // removal, or kept pointing at entry 3, would fail here.
        QCOMPARE(packages.getPackage("p3"), manyPackages.at(23));
        QCOMPARE(repositories.getRepository("r3"), manyRepositories.at(23));
        packages.removePackage("p3");
        repositories.removeRepository("r3");
        // Both entries are gone now, so the lookup has to answer null instead of a stale pointer.
        QVERIFY(!packages.getPackage("p3"));
        QVERIFY(!repositories.getRepository("r3"));

        // An id that was used up must be findable again once a new entry brings it back.
        packages.addPackage(newPackage("p3", "Back"));
        repositories.addRepository(new Repository("r3", "Back"));
        QCOMPARE(packages.getPackage("p3")->displayName(), QStringLiteral("Back"));
        QCOMPARE(repositories.getRepository("r3")->displayName(), QStringLiteral("Back"));
        // 30 entries were added, two were removed and one came back, which gives 29.
        QCOMPARE(packages.rowCount(), 29);
        QCOMPARE(repositories.rowCount(), 29);
    }

    void aPackageChangeIsAnnouncedForItsOneRoleThenAsACountChange_data()
    {
        // Each row holds one setter call and the role expected in the list's dataChanged. A role
        // of -1 means that neither the list nor the filter may announce anything.
        QTest::addColumn<PackageChange>("change");
        QTest::addColumn<int>("role");

        QTest::newRow("summary") << PackageChange([](Package *p) { p->setSummary("New"); }) << int(Packages::RoleSummary);
        QTest::newRow("installed version") << PackageChange([](Package *p) { p->setInstalledVersion("2.0"); })
                                           << int(Packages::RoleInstalledVersion);
        QTest::newRow("candidate version") << PackageChange([](Package *p) { p->setCandidateVersion("2.1"); })
                                           << int(Packages::RoleCandidateVersion);
        QTest::newRow("changelog") << PackageChange([](Package *p) { p->setChangelog("- fixed"); })
                                   << int(Packages::RoleChangelog);
        // The changed package is "tools", which starts with an update, so false is a real change
        // here.
        QTest::newRow("update available") << PackageChange([](Package *p) { p->setUpdateAvailable(false); })
                                          << int(Packages::RoleUpdateAvailable);
        QTest::newRow("rollback available") << PackageChange([](Package *p) { p->setRollbackAvailable(true); })
                                            << int(Packages::RoleRollbackAvailable);
        QTest::newRow("can remove has no role") << PackageChange([](Package *p) { p->setCanRemove(true); }) << -1;
        // A new package has an empty summary, so setting a null string is no change and must stay
        // silent.
        QTest::newRow("the same value again") << PackageChange([](Package *p) { p->setSummary(QString()); }) << -1;
    }

    void aPackageChangeIsAnnouncedForItsOneRoleThenAsACountChange()
    {
        QFETCH(PackageChange, change);
        QFETCH(int, role);

        Packages packages;
        QAbstractItemModelTester tester(&packages, QAbstractItemModelTester::FailureReportingMode::QtTest);
        PackagesFilterModel filter;
        QAbstractItemModelTester filterTester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The filter is attached while the list is still empty, so the four insertions also pass
        // through it under the eyes of its tester.
        filter.setPackages(&packages);
        fill(packages);
        // Row 2 of the list, not of the filter, whose rows are sorted differently.
        Package *changed = packages.get(2);

        // Both signals write into one list because two separate spies would give their counts but
        // not which of them came first.
        QList<QString> order;
        connect(&packages, &Packages::dataChanged, this, [&](const QModelIndex &first, const QModelIndex &last,
                                                             const QList<int> &roles) {
            // A failing QCOMPARE leaves just this lambda, not the test. The failure is still
            // recorded, and "data" is then missing from the order checked below.
            QCOMPARE(first.row(), 2);
            QCOMPARE(last.row(), 2);
            QCOMPARE(roles, QList<int>{role});
            order.append("data");
        });
        connect(&packages, &Packages::countChanged, this, [&]() { order.append("count"); });
        // Counts what the filter passes on: one countChanged for the list's one, although no row
        // came or went in either model.
        QSignalSpy filterCount(&filter, &PackagesFilterModel::countChanged);

        change(changed);
        QCOMPARE(order, role < 0 ? QStringList() : QStringList({"data", "count"}));
        QCOMPARE(filterCount.count(), role < 0 ? 0 : 1);
        // The role's name doubles as the property name on the package, so one line can compare the
        // row's data with the record for whichever role the test row names.
        if (role >= 0)
            QCOMPARE(packages.data(packages.index(2), role), changed->property(packages.roleNames().value(role)));
    }

    void aRepositorySwitchIsAnnouncedForItsEnabledRoleOnly()
    {
        Repositories repositories;
        QAbstractItemModelTester tester(&repositories, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Two entries are needed to show that the announced row is that of the changed one:
        // "testing" is row 1, while row 0 stays untouched.
        repositories.addRepository(new Repository("stable", "Stable"));
        repositories.addRepository(new Repository("testing", "Testing"));
        QSignalSpy dataChanged(&repositories, &Repositories::dataChanged);
        QSignalSpy countChanged(&repositories, &Repositories::countChanged);

        // The second call repeats the value and must add nothing, so the two calls together give
        // one dataChanged.
        repositories.get(1)->setEnabled(true);
        repositories.get(1)->setEnabled(true);
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(dataChanged.first().at(2).value<QList<int>>(), QList<int>{Repositories::RoleEnabled});
        // Unlike a package change, a change of a repository is not followed by a count change.
        QCOMPARE(countChanged.count(), 0);
        QCOMPARE(repositories.data(repositories.index(1), Repositories::RoleEnabled), QVariant(true));
    }

    void theFirstOfTwoEqualIdsIsFoundAndRemoved()
    {
        Packages packages;
        QAbstractItemModelTester tester(&packages, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Package *first = newPackage("core", "First");
        Package *second = newPackage("core", "Second");
        // Insertion order decides which of two equal ids a lookup finds, so "First" has to be
        // added before "Second".
        packages.addPackage(first);
        packages.addPackage(second);
        QCOMPARE(packages.getPackage("core"), first);

        QSignalSpy countChanged(&packages, &Packages::countChanged);
        packages.removePackage("core");
        QCOMPARE(packages.rowCount(), 1);
        QCOMPARE(packages.getPackage("core"), second);
        QCOMPARE(countChanged.count(), 1);
        // An unknown id leaves the list as it is, and the count of signals stays at the one from
        // the real removal.
        packages.removePackage("unknown");
        QCOMPARE(countChanged.count(), 1);

        // A removed package waits for its deletion and speaks for no row.
        QSignalSpy dataChanged(&packages, &Packages::dataChanged);
        // The pointer is still valid because nothing since the removal has run the event loop. The
        // new summary is a real change, so the silence shows that the list no longer listens to
        // this package.
        first->setSummary("late");
        QCOMPARE(dataChanged.count(), 0);
    }

    void theFilterShowsWhatItsSettingsLetThrough_data()
    {
        QTest::addColumn<bool>("updatesOnly");
        QTest::addColumn<QString>("nameFilter");
        QTest::addColumn<QStringList>("shown");

        // Capitals sort before small letters, so "Zintu core" comes ahead of "zintu-tools" even
        // though '-' would come before a letter.
        QTest::newRow("everything, by display name")
                << false << "" << QStringList({"Energy plugin", "Modbus plugin", "Zintu core", "zintu-tools"});
        QTest::newRow("updates only") << true << "" << QStringList({"Zintu core", "zintu-tools"});
        QTest::newRow("a filter in capitals matches any case") << false << "ZINTU"
                                                               << QStringList({"Zintu core", "zintu-tools"});
        // "plug" starts neither name, so a match at the beginning alone would show nothing.
        QTest::newRow("in the middle of the name") << false << "plug"
                                                   << QStringList({"Energy plugin", "Modbus plugin"});
        QTest::newRow("the id is not searched") << false << "modbus" << QStringList({"Modbus plugin"});
        QTest::newRow("an id that is no part of the name") << false << "energy-" << QStringList();
        // The two settings are combined with "and": two packages have an update, and of those just
        // "Zintu core" contains "core".
        QTest::newRow("both") << true << "core" << QStringList({"Zintu core"});
    }

    void theFilterShowsWhatItsSettingsLetThrough()
    {
        QFETCH(bool, updatesOnly);
        QFETCH(QString, nameFilter);
        QFETCH(QStringList, shown);

        // Locals are destroyed in reverse order, so the tester goes before the filter it watches,
        // and the filter before its list.
        Packages packages;
        PackagesFilterModel filter;
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setPackages(&packages);
        fill(packages);
        // Adds and removes a fifth package while the filter is attached, so both steps run through
        // the view. What is left are the four packages from fill().
        packages.addPackage(newPackage("energy-", "Something else"));
        packages.removePackage("energy-");
        QSignalSpy countChanged(&filter, &PackagesFilterModel::countChanged);

        // The settings come after the rows, so the filter has to judge rows it already shows
        // again.
        filter.setUpdatesOnly(updatesOnly);
        filter.setNameFilter(nameFilter);
        QCOMPARE(shownNames(filter), shown);
        QCOMPARE(filter.count(), shown.count());
        QCOMPARE(filter.property("count").toInt(), shown.count());
        // Both ends just outside the range give null. When nothing is shown the count is 0, so the
        // second check asks for row 0 of an empty view.
        QVERIFY(!filter.get(-1));
        QVERIFY(!filter.get(shown.count()));
        // The first data row sets the values the filter already has and need not announce
        // anything. For the others the number of signals is left open, as two setters may each
        // contribute.
        if (updatesOnly || !nameFilter.isEmpty())
            QVERIFY(countChanged.count() > 0);
    }

    void sortingIsCaseSensitiveAndNotByLocale()
    {
        Packages packages;
        PackagesFilterModel filter;
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setPackages(&packages);
        // The names are given in mixed order and serve as ids too, so the five entries stay
        // distinct.
        for (const QString name : {"beta", "Alpha", "Öl", "alpha", "Beta"})
            packages.addPackage(newPackage(name, name));
        // The order follows the character codes: A is 65, B 66, a 97, b 98 and Ö 214. A locale's
        // order would typically put "alpha" beside "Alpha" and "Öl" before the end.
        QCOMPARE(shownNames(filter), QStringList({"Alpha", "Beta", "alpha", "beta", "Öl"}));
    }

    void anUpdatesOnlyViewDropsAPackageWhoseUpdateWentAway()
    {
        Packages packages;
        PackagesFilterModel filter;
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setPackages(&packages);
        filter.setUpdatesOnly(true);
        fill(packages);
        QCOMPARE(filter.count(), 2);
        // A count is never negative, so -1 would reveal that the signal did not come. The handler
        // reads count() during the signal, which shows that the filter's rows are already up to
        // date when it is announced.
        int countSeen = -1;
        connect(&filter, &PackagesFilterModel::countChanged, this, [&]() { countSeen = filter.count(); });

        packages.getPackage("core")->setUpdateAvailable(false);
        QCOMPARE(shownNames(filter), QStringList({"zintu-tools"}));
        QCOMPARE(countSeen, 1);
        // The opposite direction: a package hidden so far enters the view, and at its sorted
        // place, since 'M' comes before 'z'.
        packages.getPackage("modbus")->setUpdateAvailable(true);
        QCOMPARE(shownNames(filter), QStringList({"Modbus plugin", "zintu-tools"}));
        QCOMPARE(countSeen, 2);
    }

    void settingTheSameValuesAgainAnnouncesNothing()
    {
        Packages packages;
        fill(packages);
        PackagesFilterModel filter;
        filter.setPackages(&packages);
        filter.setUpdatesOnly(true);
        filter.setNameFilter("zintu");
        // The spies start after the first round of setters, so they see just the repeated calls.
        QSignalSpy packagesChanged(&filter, &PackagesFilterModel::packagesChanged);
        QSignalSpy updatesOnlyChanged(&filter, &PackagesFilterModel::updatesOnlyChanged);
        QSignalSpy nameFilterChanged(&filter, &PackagesFilterModel::nameFilterChanged);
        QSignalSpy countChanged(&filter, &PackagesFilterModel::countChanged);

        filter.setPackages(&packages);
        filter.setUpdatesOnly(true);
        filter.setNameFilter("zintu");
        QCOMPARE(packagesChanged.count(), 0);
        QCOMPARE(updatesOnlyChanged.count(), 0);
        QCOMPARE(nameFilterChanged.count(), 0);
        QCOMPARE(countChanged.count(), 0);
    }

    void aNewListIsShownAndTheOneBeforeKeepsAnnouncingItsChanges()
    {
        Packages first;
        Packages second;
        fill(first);
        second.addPackage(newPackage("other", "Other"));
        PackagesFilterModel filter;
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setPackages(&first);
        QSignalSpy packagesChanged(&filter, &PackagesFilterModel::packagesChanged);
        QSignalSpy countChanged(&filter, &PackagesFilterModel::countChanged);

        // Changing the list replaces the four rows by one, so the view must announce the new list
        // once and its count at least once.
        filter.setPackages(&second);
        QCOMPARE(packagesChanged.count(), 1);
        QCOMPARE(filter.packages(), &second);
        QCOMPARE(shownNames(filter), QStringList({"Other"}));
        QVERIFY(countChanged.count() > 0);

        countChanged.clear();
        // The earlier list is still connected to the filter: its change gives one countChanged
        // there, while the rows and the count continue to come from the second list.
        first.get(0)->setSummary("changed");
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(filter.count(), 1);
    }

    void aFilterWithoutListShowsNothing()
    {
        PackagesFilterModel filter;
        // Without a source the accessors must cope with the missing list and answer 0 or null.
        QCOMPARE(filter.count(), 0);
        QVERIFY(!filter.get(0));
        QVERIFY(!filter.packages());
    }
};

// A main function without a GUI application is enough, as the models need no window, and it still
// provides the event handling for deferred deletion.
QTEST_GUILESS_MAIN(TestPackages)
#include "tst_packages.moc"
