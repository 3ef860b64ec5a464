// The things an account may reach, ticked in the account's dialog: what is
// chosen, what goes to the server, and whether anything changed.

#include "admin/userthingchoice.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// The things reach the tests through a model, so their values are read by role. The choice keeps
// the role numbers of the list it wraps, which aThingAddedLaterCanBeChosen checks with NameRole.
const int IdRole = Qt::UserRole;
const int NameRole = Qt::UserRole + 1;

// Turns a small number into a repeatable id: 7 gives an id ending in 07. The two digits complete
// the last group of twelve, so numbers must stay within 0 to 99.
QUuid thing(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-0000000000%1}").arg(n, 2, 10, QLatin1Char('0')));
}

// A server's things as the list of things shows them: ids as text with braces.
class ThingList : public QStandardItemModel
{
public:
    explicit ThingList(const QList<int> &numbers)
    {
        setItemRoleNames({{IdRole, "id"}, {NameRole, "name"}});
        for (int n : numbers)
            append(n);
    }

    // The model takes ownership of the item in appendRow. The roles are set before that, so the
    // row is complete when the insertion is signalled.
    void append(int n)
    {
        auto *item = new QStandardItem;
        item->setData(thing(n).toString(), IdRole);
        item->setData(QStringLiteral("Thing %1").arg(n), NameRole);
        appendRow(item);
    }
};

QList<QUuid> things(const QList<int> &numbers)
{
    QList<QUuid> ids;
    for (int n : numbers)
        ids.append(thing(n));
    return ids;
}

// Reads the ticks as a view would, one bool per row in row order. The role number is looked up by
// its name, since the tests have no constant for it.
QList<bool> chosenRows(const UserThingChoice &choice)
{
    QList<bool> rows;
    const int role = choice.roleNames().key("chosen");
    for (int row = 0; row < choice.rowCount(); ++row)
        rows.append(choice.index(row, 0).data(role).toBool());
    return rows;
}

} // namespace

class TestUserThingChoice : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this function before the test of the same name and repeats the test per row. The
    // column "rows" holds one tick per server thing, in the server's order.
    void theServerGetsTheChosenThingsItHas_data()
    {
        QTest::addColumn<QList<int>>("serverThings");
        QTest::addColumn<QList<int>>("accountThings");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QList<int>>("unticked");
        QTest::addColumn<QList<int>>("sent");
        QTest::addColumn<QList<bool>>("rows");
        QTest::addColumn<bool>("unchanged");

        QTest::newRow("nothing chosen") << QList<int>{1, 2} << QList<int>{} << QList<int>{} << QList<int>{}
                                        << QList<int>{} << QList<bool>{false, false} << true;
        // The account lists 3 before 1, yet 1, 3 is sent: the order follows the server's list. A
        // different order alone does not count as a change.
        QTest::newRow("as the account had it") << QList<int>{1, 2, 3} << QList<int>{3, 1} << QList<int>{}
                                               << QList<int>{} << QList<int>{1, 3}
                                               << QList<bool>{true, false, true} << true;
        // Nothing is ticked or unticked here, but dropping 9 leaves only 2 to send, so the choice
        // already differs from the account's 2, 9.
        QTest::newRow("a thing the server no longer has is not sent")
                << QList<int>{1, 2} << QList<int>{2, 9} << QList<int>{} << QList<int>{} << QList<int>{2}
                << QList<bool>{false, true} << false;
        QTest::newRow("one ticked, one unticked")
                << QList<int>{1, 2, 3} << QList<int>{1} << QList<int>{3} << QList<int>{1} << QList<int>{3}
                << QList<bool>{false, false, true} << false;
        QTest::newRow("ticked twice stays chosen once")
                << QList<int>{1, 2} << QList<int>{} << QList<int>{2, 2} << QList<int>{} << QList<int>{2}
                << QList<bool>{false, true} << false;
        QTest::newRow("ticked and unticked again") << QList<int>{1, 2} << QList<int>{2} << QList<int>{1}
                                                   << QList<int>{1} << QList<int>{2}
                                                   << QList<bool>{false, true} << true;
    }

    void theServerGetsTheChosenThingsItHas()
    {
        QFETCH(QList<int>, serverThings);
        QFETCH(QList<int>, accountThings);
        QFETCH(QList<int>, ticked);
        QFETCH(QList<int>, unticked);
        QFETCH(QList<int>, sent);
        QFETCH(QList<bool>, rows);
        QFETCH(bool, unchanged);

        ThingList list(serverThings);
        UserThingChoice choice;
        QAbstractItemModelTester tester(&choice, QAbstractItemModelTester::FailureReportingMode::QtTest);
        choice.setThings(&list);
        choice.setChosenIds(things(accountThings));
        // setChosen works on rows, so a number is first turned into its position: with things 1,
        // 2, 3, number 3 is row 2. Ticks are applied before unticks, which the last data row
        // relies on.
        for (int n : ticked)
            choice.setChosen(int(serverThings.indexOf(n)), true);
        for (int n : unticked)
            choice.setChosen(int(serverThings.indexOf(n)), false);

        QCOMPARE(choice.allowedIds(), things(sent));
        QCOMPARE(chosenRows(choice), rows);
        QCOMPARE(choice.sameAs(things(accountThings)), unchanged);
    }

    // Counts the signals step by step: a real tick gives one, repeating it none, and row 7 of a
    // two-row list none. Replacing the chosen 2 by 1 changes both rows but adds only one signal.
    void rowsTellWhenTheirTickChanges()
    {
        ThingList list({1, 2});
        UserThingChoice choice;
        choice.setThings(&list);
        QSignalSpy changed(&choice, &QAbstractItemModel::dataChanged);
        choice.setChosen(1, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        choice.setChosen(1, true);
        QCOMPARE(changed.count(), 1);
        choice.setChosen(7, true);
        QCOMPARE(changed.count(), 1);
        choice.setChosenIds(things({1}));
        QCOMPARE(changed.count(), 2);
    }

    // An account may hold an id the server does not list yet. The choice remembers 4 without
    // offering it for sending, and sends it once a row with that id appears, without a second
    // setChosenIds.
    void aThingAddedLaterCanBeChosen()
    {
        ThingList list({1});
        UserThingChoice choice;
        QAbstractItemModelTester tester(&choice, QAbstractItemModelTester::FailureReportingMode::QtTest);
        choice.setThings(&list);
        choice.setChosenIds(things({4}));
        QCOMPARE(choice.allowedIds(), QList<QUuid>());
        list.append(4);
        QCOMPARE(choice.allowedIds(), things({4}));
        QCOMPARE(choice.roleNames().value(NameRole), QByteArray("name"));
        QCOMPARE(choice.index(1, 0).data(NameRole).toString(), QStringLiteral("Thing 4"));
    }
};

QTEST_GUILESS_MAIN(TestUserThingChoice)
#include "tst_userthingchoice.moc"
