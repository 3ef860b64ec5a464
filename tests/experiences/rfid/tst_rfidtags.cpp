// The RFID tag list on its own: the tag order, and how setting, upserting
// and removing tags keep it, with the signals a view sees.

#include "experiences/rfid/rfidtaginfo.h"
#include "experiences/rfid/rfidtags.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Feeds small lists of tag maps to the model and checks the row order, the lookups by id and the
// signals sent. The helpers make ids from numbers, tag maps from a few names, and read the ids
// back in row order. Where a function has a partner ending in _data, it runs once for each row
// that partner adds. The functions share nothing but the default locale set at the start, since
// each fills a list of its own, mostly through CheckedTags.
QUuid id(int index)
{
    // The index is padded to two digits, so 7 ends in 07 and the text of the ids sorts like their
    // numbers. It has to stay between 0 and 99 for the text to keep its length.
    return QUuid(QStringLiteral("{00000000-0000-4000-8000-0000000000%1}").arg(index, 2, 10, QLatin1Char('0')));
}

// Names left out are empty strings. The map has no keys for enabled and profile, so a tag made
// from it keeps its own defaults for them.
QVariantMap tag(int index, const QString &displayName, const QString &username = QString(),
                const QString &tagHash = QString())
{
    return {{QStringLiteral("inventoryItemId"), id(index)},
            {QStringLiteral("displayName"), displayName},
            {QStringLiteral("username"), username},
            {QStringLiteral("tagHash"), tagHash}};
}

// Goes row by row, so ids listed twice and null ids appear as often as the list has them.
QList<QUuid> idsOf(const RfidTags &tags)
{
    QList<QUuid> ids;
    for (int row = 0; row < tags.count(); ++row)
        ids.append(tags.get(row)->inventoryItemId());
    return ids;
}

// A list with a model tester attached before it is filled.
struct CheckedTags
{
    // The tester checks the model whenever it signals a change. In this mode a broken rule, such
    // as rows announced wrongly, is a failure of the running test function.
    CheckedTags() : tester(&tags, QAbstractItemModelTester::FailureReportingMode::QtTest) {}

    // Declared before the tester because members are built in this order and destroyed in reverse:
    // the tester needs the list to exist first and must not outlive it.
    RfidTags tags;
    QAbstractItemModelTester tester;
};

} // namespace

class TestRfidTags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // localeAwareCompare follows the default locale; under C it would
        // put every capital first.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void rolesAreNamedFrom257()
    {
        RfidTags tags;
        // Pins the numbers as well as the names: 257 is Qt::UserRole + 1. A role put in between
        // would shift the later ones and fail here.
        const QHash<int, QByteArray> expected = {{257, "inventoryItemId"}, {258, "username"}, {259, "displayName"},
                                                 {260, "enabled"},         {261, "tagHash"},  {262, "profile"}};
        QCOMPARE(tags.roleNames(), expected);
    }

    void tagsComeInTheTagOrder_data()
    {
        QTest::addColumn<QVariantList>("tags");
        QTest::addColumn<QList<QUuid>>("order");

        // Tag 3 has no display name and takes part with its user name, so the names compared are
        // b, A and c, and the ids come as 2, 1, 3.
        QTest::newRow("display names, then a user name, locale-aware")
                << QVariantList{tag(1, QStringLiteral("b")), tag(2, QStringLiteral("A")),
                                tag(3, QString(), QStringLiteral("c"))}
                << QList<QUuid>{id(2), id(1), id(3)};
        // Trimmed, the blanks leave nothing, so tag 1 is sorted as "zoe" and comes after "Max".
        QTest::newRow("a display name of blanks sorts by the user name")
                << QVariantList{tag(1, QStringLiteral("   "), QStringLiteral("zoe")), tag(2, QStringLiteral("Max"))}
                << QList<QUuid>{id(2), id(1)};
        // A user name of one blank counts as none, so the hashes stand in: 0a02 comes before b,
        // and b before ff01. Tags without a name are mixed in with the others, not put at the end.
        QTest::newRow("neither name: the tag hash")
                << QVariantList{tag(1, QString(), QStringLiteral(" "), QStringLiteral("ff01")),
                                tag(2, QString(), QString(), QStringLiteral("0a02")), tag(3, QStringLiteral("b"))}
                << QList<QUuid>{id(2), id(3), id(1)};
        QTest::newRow("names are trimmed") << QVariantList{tag(1, QStringLiteral("  b")), tag(2, QStringLiteral("a  "))}
                                           << QList<QUuid>{id(2), id(1)};
        // All three are sorted as "Card", tag 5 by its user name, so the ids alone decide: 3, 5,
        // 9.
        QTest::newRow("ties by the braced id text")
                << QVariantList{tag(9, QStringLiteral("Card")), tag(3, QStringLiteral("Card")),
                                tag(5, QString(), QStringLiteral("Card"))}
                << QList<QUuid>{id(3), id(5), id(9)};
        // setTags() drops nothing: the map without an id becomes a row with a null id, and id 1
        // fills two rows.
        QTest::newRow("entries are taken as they are, without id and twice")
                << QVariantList{QVariantMap{{QStringLiteral("displayName"), QStringLiteral("b")}},
                                tag(1, QStringLiteral("a")), tag(1, QStringLiteral("a"))}
                << QList<QUuid>{id(1), id(1), QUuid()};
    }

    void tagsComeInTheTagOrder()
    {
        QFETCH(QVariantList, tags);
        QFETCH(QList<QUuid>, order);

        CheckedTags list;
        list.tags.setTags(tags);
        QCOMPARE(idsOf(list.tags), order);

        // Each tag inserted alone lands at the same place.
        CheckedTags inserted;
        // upsertTag() differs from setTags() here: a map without an id is ignored, and a known id
        // changes its row instead of adding one.
        for (const QVariant &entry : tags)
            inserted.tags.upsertTag(entry.toMap());
        // The expected order is reduced to match. In the last data row, 1, 1 and null become a
        // single 1. std::unique removes only neighbours, which is enough as the repeated tags are
        // alike and stand side by side.
        QList<QUuid> withIds = order;
        withIds.removeAll(QUuid());
        withIds.erase(std::unique(withIds.begin(), withIds.end()), withIds.end());
        QCOMPARE(idsOf(inserted.tags), withIds);
    }

    void settingTagsReplacesThemAtOnce()
    {
        CheckedTags list;
        list.tags.setTags({tag(1, QStringLiteral("a")), tag(2, QStringLiteral("b"))});
        // A QPointer turns null when its object is deleted, which makes the deletion visible
        // below.
        const QPointer<RfidTagInfo> previous = list.tags.get(0);
        QSignalSpy countChanged(&list.tags, &RfidTags::countChanged);
        QSignalSpy reset(&list.tags, &QAbstractItemModel::modelReset);

        list.tags.setTags({tag(3, QStringLiteral("c")), tag(4, QStringLiteral("d"))});
        // No event loop has run since setTags(), so the old tags were deleted within the call.
        // removeTag() handles its tag differently, see removingATagDeletesItLater().
        QVERIFY(!previous);
        // Two tags replace two, and still countChanged is sent once: it follows the replacing, not
        // a difference in number.
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(reset.count(), 1);
        // The list is the parent of its tags and so deletes them with itself.
        QCOMPARE(list.tags.get(0)->parent(), &list.tags);

        list.tags.setTags({});
        QCOMPARE(list.tags.count(), 0);
        // The spies go on counting, so 2 means one more signal for the change to an empty list.
        QCOMPARE(countChanged.count(), 2);
        QCOMPARE(reset.count(), 2);
    }

    void upsertsKeepTheOrder_data()
    {
        QTest::addColumn<QVariantMap>("change");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("countChanges");
        QTest::addColumn<int>("resets");
        // The row where a new tag is expected, or -1 when no row is to be inserted.
        QTest::addColumn<int>("insertedRow");

        const QStringList unchanged = {QStringLiteral("Blue"), QStringLiteral("Green"), QStringLiteral("Red")};
        // Without an id there is no telling which tag is meant, so the map adds nothing and sends
        // no signal.
        QTest::newRow("no id") << QVariantMap{{QStringLiteral("displayName"), QStringLiteral("Amber")}} << unchanged
                               << 0 << 0 << -1;
        QTest::newRow("a null id") << QVariantMap{{QStringLiteral("inventoryItemId"), QUuid()},
                                                  {QStringLiteral("displayName"), QStringLiteral("Amber")}}
                                   << unchanged << 0 << 0 << -1;
        // Red with id 3 becomes Amber and goes from the last row to the first. The view is told by
        // a reset, and the count stays silent as there are still three tags.
        QTest::newRow("a rename moves the tag through a reset")
                << QVariantMap{{QStringLiteral("inventoryItemId"), id(3)},
                               {QStringLiteral("displayName"), QStringLiteral("Amber")}}
                << QStringList{QStringLiteral("Amber"), QStringLiteral("Blue"), QStringLiteral("Green")} << 0 << 1
                << -1;
        // Cyan belongs between Blue and Green, so exactly row 1 is inserted and the view keeps the
        // rest.
        QTest::newRow("a new id inserts one row at its place")
                << tag(7, QStringLiteral("Cyan"))
                << QStringList{QStringLiteral("Blue"), QStringLiteral("Cyan"), QStringLiteral("Green"),
                               QStringLiteral("Red")}
                << 1 << 0 << 1;
        // Green stays where it is, and still one reset is expected: a change through upsertTag()
        // is not announced as a single row.
        QTest::newRow("a partial map changes only its keys")
                << QVariantMap{{QStringLiteral("inventoryItemId"), id(2)}, {QStringLiteral("enabled"), false}}
                << unchanged << 0 << 1 << -1;
    }

    void upsertsKeepTheOrder()
    {
        QFETCH(QVariantMap, change);
        QFETCH(QStringList, names);
        QFETCH(int, countChanges);
        QFETCH(int, resets);
        QFETCH(int, insertedRow);

        CheckedTags list;
        // Green has every field filled, so the checks at the end can show that keys missing from a
        // change keep their values.
        QVariantMap green = tag(2, QStringLiteral("Green"), QStringLiteral("tester"), QStringLiteral("99aa"));
        green.insert(QStringLiteral("profile"), QVariantMap{{QStringLiteral("mode"), QStringLiteral("Eco")}});
        list.tags.setTags({tag(3, QStringLiteral("Red")), green, tag(1, QStringLiteral("Blue"))});
        // The spies are attached after the list is filled, so they count the signals of the one
        // upsert and not the reset before it.
        QSignalSpy countChanged(&list.tags, &RfidTags::countChanged);
        QSignalSpy reset(&list.tags, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&list.tags, &QAbstractItemModel::rowsInserted);

        list.tags.upsertTag(change);
        QStringList shown;
        // Read through data() and the role, the way a view does, and not through the tag objects.
        for (int row = 0; row < list.tags.count(); ++row)
            shown.append(list.tags.data(list.tags.index(row), RfidTags::RoleDisplayName).toString());
        QCOMPARE(shown, names);
        QCOMPARE(countChanged.count(), countChanges);
        QCOMPARE(reset.count(), resets);
        QCOMPARE(inserted.count(), insertedRow < 0 ? 0 : 1);
        // The arguments of rowsInserted are the parent, the first row and the last row, so number
        // 1 is where the tag went in.
        if (insertedRow >= 0)
            QCOMPARE(inserted.first().at(1).toInt(), insertedRow);

        const RfidTagInfo *stillGreen = list.tags.getTagInfo(id(2));
        QCOMPARE(stillGreen->displayName(), QStringLiteral("Green"));
        QCOMPARE(stillGreen->username(), QStringLiteral("tester"));
        QCOMPARE(stillGreen->tagHash(), QStringLiteral("99aa"));
        QCOMPARE(stillGreen->profile().value(QStringLiteral("mode")).toString(), QStringLiteral("Eco"));
        // Just one data row has the key, with false; for the others the fallback expects Green to
        // be enabled, which is the default of a tag whose map does not say.
        QCOMPARE(stillGreen->enabled(), change.value(QStringLiteral("enabled"), true).toBool());
    }

    void aChangedTagIsAnnouncedAtItsRowWithItsRole()
    {
        CheckedTags list;
        list.tags.setTags({tag(1, QStringLiteral("a")), tag(2, QStringLiteral("b"))});
        QSignalSpy changed(&list.tags, &QAbstractItemModel::dataChanged);

        list.tags.get(1)->setEnabled(false);
        // The second call sets the value the tag has already, so it must not be announced again.
        list.tags.get(1)->setEnabled(false);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        // The third argument holds the roles that changed. With just the one named, a view need
        // not read the others again.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{RfidTags::RoleEnabled});
        QCOMPARE(list.tags.data(list.tags.index(1), RfidTags::RoleEnabled).toBool(), false);

        // Set directly, a tag does not move.
        list.tags.get(1)->setDisplayName(QStringLiteral("0"));
        // "0" would sort before "a", yet id 2 is still in row 1: the list sorts when it changes a
        // tag itself, not when a tag is changed behind it.
        QCOMPARE(list.tags.get(1)->inventoryItemId(), id(2));
        QCOMPARE(changed.last().at(2).value<QList<int>>(), QList<int>{RfidTags::RoleDisplayName});
    }

    void removingATagDeletesItLater()
    {
        CheckedTags list;
        list.tags.setTags({tag(1, QStringLiteral("a")), tag(2, QStringLiteral("b"))});
        QSignalSpy countChanged(&list.tags, &RfidTags::countChanged);
        QSignalSpy removed(&list.tags, &QAbstractItemModel::rowsRemoved);

        // An id the list does not have is ignored without a signal.
        list.tags.removeTag(QUuid::createUuid());
        QCOMPARE(countChanged.count(), 0);
        QCOMPARE(removed.count(), 0);

        const QPointer<RfidTagInfo> first = list.tags.get(0);
        list.tags.removeTag(id(1));
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(list.tags.count(), 1);
        // The row has gone, but the tag can still be read, so something that holds it while
        // handling the removal does not meet a deleted object.
        QVERIFY(first);
        QCOMPARE(first->displayName(), QStringLiteral("a"));
        // Waiting runs the event loop, which carries out the deferred deletion.
        QTRY_VERIFY(!first);
    }

    void lookupsFindTheFirstRowWithTheId_data()
    {
        // The columns are the change to make, the names of the rows with id 1 afterwards in row
        // order, and the name that looking up id 1 must give.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("found");

        // "Blue" and "Red" share id 1; the tags are many, so that the list
        // keeps a table of its ids.
        QTest::newRow("the first of an id listed twice") << QString() << QStringList{"Blue", "Red"} << "Blue";
        // The upsert changes the first row with id 1, which is Blue. As White it goes behind Red,
        // so the lookup must now give Red.
        QTest::newRow("renamed past its twin, the first is the twin")
                << "renameBlue" << QStringList{"Red", "White"} << "Red";
        // Only the first row with the id goes, here Blue; its twin stays.
        QTest::newRow("removed, the twin is found") << "removeFirst" << QStringList{"Red"} << "Red";
        QTest::newRow("a new id added is found") << "add" << QStringList{"Blue", "Red"} << "Blue";
        QTest::newRow("an id changed directly is found as it is now")
                << "changeIdDirectly" << QStringList{"Red"} << "Red";
        QTest::newRow("a tag renamed directly is put in order by the next change")
                << "renameDirectlyThenUpsert" << QStringList{"Red", "Yellow"} << "Red";
    }

    void lookupsFindTheFirstRowWithTheId()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, names);
        QFETCH(QString, found);

        CheckedTags list;
        // Given as Red, then Blue, but sorted with the thirty green ones between them: Blue is in
        // row 0 and Red in row 31.
        QVariantList listed = {tag(1, QStringLiteral("Red")), tag(1, QStringLiteral("Blue"))};
        for (int i = 10; i < 40; ++i)
            listed.append(tag(i, QStringLiteral("Green %1").arg(i)));
        list.tags.setTags(listed);
        // A lookup before the change puts the table of ids to use, so one that is not brought up
        // to date afterwards would give a wrong tag below.
        QCOMPARE(list.tags.getTagInfo(id(10))->displayName(), QStringLiteral("Green 10"));

        if (change == QLatin1String("renameBlue")) {
            list.tags.upsertTag(tag(1, QStringLiteral("White")));
        } else if (change == QLatin1String("removeFirst")) {
            list.tags.removeTag(id(1));
        } else if (change == QLatin1String("add")) {
            list.tags.upsertTag(tag(2, QStringLiteral("Amber")));
            // Amber goes in at row 0 and moves all others down by one, so rows remembered from
            // before no longer fit; Blue must still be found, now in row 1.
            QCOMPARE(list.tags.getTagInfo(id(2)), list.tags.get(0));
        } else if (change == QLatin1String("changeIdDirectly")) {
            // The id is set on the tag, not through the list, and still both ids must be found: 3
            // gives Blue, and 1 gives Red from here on.
            list.tags.getTagInfo(id(1))->setInventoryItemId(id(3));
            QCOMPARE(list.tags.getTagInfo(id(3))->displayName(), QStringLiteral("Blue"));
        } else if (change == QLatin1String("renameDirectlyThenUpsert")) {
            // Out of order until the list changes a tag itself.
            list.tags.getTagInfo(id(1))->setDisplayName(QStringLiteral("Yellow"));
            QCOMPARE(list.tags.get(0)->displayName(), QStringLiteral("Yellow"));
            // The upsert leaves the name of Green 20 as it was, but it puts the whole list in
            // order: Yellow leaves row 0 for the end, and Green 10 moves up.
            list.tags.upsertTag(tag(20, QStringLiteral("Green 20")));
            QCOMPARE(list.tags.get(0)->displayName(), QStringLiteral("Green 10"));
        }

        QStringList withId;
        // Walks the rows without using the lookup, so getTagInfo() is compared with what the list
        // really holds.
        for (int row = 0; row < list.tags.count(); ++row) {
            if (list.tags.get(row)->inventoryItemId() == id(1))
                withId.append(list.tags.get(row)->displayName());
        }
        QCOMPARE(withId, names);
        QCOMPARE(list.tags.getTagInfo(id(1))->displayName(), found);
        for (int row = 1; row < list.tags.count(); ++row) {
            const RfidTagInfo *before = list.tags.get(row - 1);
            const RfidTagInfo *after = list.tags.get(row);
            // Comparing display names is enough, as all tags here have one. Equal neighbours are
            // allowed, and the message names the two that are out of order.
            QVERIFY2(QString::localeAwareCompare(before->displayName(), after->displayName()) <= 0,
                     qPrintable(before->displayName() + QLatin1String(" before ") + after->displayName()));
        }
    }

    void lookupsOutOfRangeGiveNull()
    {
        CheckedTags list;
        list.tags.setTags({tag(1, QStringLiteral("a"))});
        QVERIFY(!list.tags.get(-1));
        // The count is the first row past the end, here 1, and gives null just as -1 does.
        QVERIFY(!list.tags.get(list.tags.count()));
        QVERIFY(list.tags.get(0));
        QVERIFY(!list.tags.getTagInfo(id(2)));
        // The roles of this model start at 257, so Qt::DisplayRole has no value, even for a row
        // that exists.
        QVERIFY(!list.tags.data(list.tags.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!list.tags.data(QModelIndex(), RfidTags::RoleDisplayName).isValid());
    }
};

// No window is needed here, but the event loop is, for the deferred deletion; the core application
// this macro creates provides it.
QTEST_GUILESS_MAIN(TestRfidTags)
#include "tst_rfidtags.moc"
