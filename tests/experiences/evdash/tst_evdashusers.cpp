// The EV dashboard's account names: cleaned and sorted by everything that
// fills the list, with the signals a view sees.

#include "experiences/evdash/evdashusers.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {

// Reads the names back through index() and data(), as a view would, so a comparison covers the
// number of rows and their order as well as the names.
QStringList namesOf(const EvDashUsers &users)
{
    QStringList names;
    for (int row = 0; row < users.rowCount(); ++row)
        names.append(users.data(users.index(row), EvDashUsers::RoleName).toString());
    return names;
}

} // namespace

// The functions share no model: each builds its own, so they depend only on the locale set in
// initTestCase and not on the order they run in.
class TestEvDashUsers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // localeAwareCompare follows the default locale; under C it would
        // put every capital first.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void namesAreServedUnderOneRoleAndTheDisplayRole()
    {
        EvDashUsers users;
        // The role is written as its number, 258 or Qt::UserRole + 2, and not as RoleName. A
        // renumbered role then fails here, while code that uses the enum would go on compiling.
        QCOMPARE(users.roleNames(), (QHash<int, QByteArray>{{258, "name"}}));
        users.setUsers({QStringLiteral("ann")});
        QCOMPARE(users.data(users.index(0), 258).toString(), QStringLiteral("ann"));
        QCOMPARE(users.data(users.index(0), Qt::DisplayRole).toString(), QStringLiteral("ann"));
        // Neither a role next to the served one, nor a row past the single name, nor the invalid
        // index may give a value; data() answers all three with an invalid QVariant.
        QVERIFY(!users.data(users.index(0), 257).isValid());
        QVERIFY(!users.data(users.index(1), 258).isValid());
        QVERIFY(!users.data(QModelIndex(), 258).isValid());
    }

    void settingNamesCleansAndSortsThem_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("duplicates go") << QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")}
                                       << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("locale-aware") << QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("A")}
                                      << QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")};
        // This row depends on the locale set in initTestCase: English collation puts "ann" before
        // "Ann", where a comparison by code point would turn them round. Both stay, since
        // duplicates are told apart by case.
        QTest::newRow("case makes another name") << QStringList{QStringLiteral("Ann"), QStringLiteral("ann")}
                                                 << QStringList{QStringLiteral("ann"), QStringLiteral("Ann")};
        QTest::newRow("none") << QStringList() << QStringList();
    }

    void settingNamesCleansAndSortsThem()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, shown);

        EvDashUsers users;
        // The tester follows the model's signals and checks its rows at each change. In QtTest
        // mode a broken model contract fails the running test function.
        QAbstractItemModelTester tester(&users, QAbstractItemModelTester::FailureReportingMode::QtTest);
        users.setUsers(names);
        QCOMPARE(namesOf(users), shown);

        // The same raw list is given again, for example b, a, b, while the model holds a, b. No
        // reset may follow, so the comparison has to be made with the cleaned names and not with
        // the list as given.
        QSignalSpy reset(&users, &QAbstractItemModel::modelReset);
        users.setUsers(names);
        QCOMPARE(reset.count(), 0);
    }

    void addedNamesGoToTheirPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");

        // Rows are counted in the list b, c that the test starts from: "B" sorts after "b" and
        // before "c" and lands in row 1. A row of -1 means that nothing is inserted.
        QTest::newRow("first") << "a" << 0;
        QTest::newRow("between, whatever the case") << "B" << 1;
        QTest::newRow("last") << "zoe" << 2;
        QTest::newRow("listed already") << "b" << -1;
        QTest::newRow("empty") << "" << -1;
    }

    void addedNamesGoToTheirPlace()
    {
        QFETCH(QString, name);
        QFETCH(int, row);

        EvDashUsers users;
        QAbstractItemModelTester tester(&users, QAbstractItemModelTester::FailureReportingMode::QtTest);
        users.setUsers({QStringLiteral("b"), QStringLiteral("c")});
        QSignalSpy inserted(&users, &QAbstractItemModel::rowsInserted);

        users.addUser(name);
        QCOMPARE(inserted.count(), row < 0 ? 0 : 1);
        if (row < 0) {
            QCOMPARE(users.rowCount(), 2);
            return;
        }
        // The arguments of rowsInserted are parent, first and last, so at(1) is the row the name
        // went to.
        QCOMPARE(inserted.first().at(1).toInt(), row);
        QCOMPARE(users.data(users.index(row), EvDashUsers::RoleName).toString(), name);
    }

    void removingANameNotListedChangesNothing()
    {
        EvDashUsers users;
        QAbstractItemModelTester tester(&users, QAbstractItemModelTester::FailureReportingMode::QtTest);
        users.setUsers({QStringLiteral("b"), QStringLiteral("c")});
        QSignalSpy removed(&users, &QAbstractItemModel::rowsRemoved);

        // "B" differs from the listed "b" only by case and must not match it. Removing "c"
        // afterwards shows that the spy does hear a real removal.
        users.removeUser(QStringLiteral("B"));
        users.removeUser(QString());
        QCOMPARE(removed.count(), 0);
        users.removeUser(QStringLiteral("c"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(namesOf(users), QStringList{QStringLiteral("b")});
    }

    void aListGivenAtConstructionIsKeptAsItIs()
    {
        // The constructor neither sorts nor drops duplicates, unlike setUsers, so b, a, b comes
        // back unchanged. A caller who wants a clean list has to go through setUsers.
        const QStringList given = {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")};
        EvDashUsers users(given);
        QCOMPARE(namesOf(users), given);
    }
};

QTEST_GUILESS_MAIN(TestEvDashUsers)
#include "tst_evdashusers.moc"
