/*
 * Checks the views stacked on a tag list: a proxy that filters and sorts, a list of distinct id
 * and value pairs over it, an ordering of those pairs by name, and a watcher that exposes one
 * matching tag. Tags are written as short texts, which makeTag() parses and fill() inserts in one
 * call, and rowsOf() turns a model's rows back into texts. The tests change the list and follow
 * the change up through the models. Some announcements need a turn of the event loop, so those
 * checks wait with the QTRY macros.
 */
#include "things/taglistmodel.h"
#include "things/taglistproxymodel.h"
#include "things/tags.h"
#include "things/tagsproxymodel.h"
#include "things/tagwatcher.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The number fills the last twelve digits, so idFor(12) ends in 000000000012. Owners count from 1,
// because 0 would give the null id, which stands for no owner.
QUuid idFor(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// A tag as a table gives it: "<tag id>=<value>@<owner>", where the owner is
// "t<n>" for the thing idFor(n) and "r<n>" for the rule idFor(n).
Tag *makeTag(const QString &text)
{
    // "group-Living room=5@t3" splits into the id "group-Living room", the value "5" and the owner
    // "t3", which becomes idFor(3).
    const QString tagId = text.section(QLatin1Char('='), 0, 0);
    const QString rest = text.section(QLatin1Char('='), 1);
    auto *tag = new Tag(tagId, rest.section(QLatin1Char('@'), 0, 0));
    const QString owner = rest.section(QLatin1Char('@'), 1);
    const QUuid id = idFor(owner.mid(1).toInt());
    // Only a leading "r" makes a rule tag; any other letter gives a thing tag.
    if (owner.startsWith(QLatin1Char('r')))
        tag->setRuleId(id);
    else
        tag->setThingId(id);
    return tag;
}

void fill(Tags *tags, const QStringList &texts)
{
    // The tags go in with one addTags() call, so the views above see a single insertion however
    // many texts there are.
    QList<Tag *> list;
    for (const QString &text : texts)
        list.append(makeTag(text));
    tags->addTags(list);
}

// The rows of a proxy or list as "<tag id>=<value>".
template<typename Model>
QStringList rowsOf(const Model *model)
{
    // Works for any model with rowCount() and a get(row) that returns a tag. It reads the rows in
    // the model's own order, so comparisons check the sorting too.
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->get(row)->tagId() + QLatin1Char('=') + model->get(row)->value());
    return rows;
}

// Tests refer to these by row: row 1 is the favorites tag of thing 2 and row 6 the rule's icon.
// New samples belong at the end, and the expected rows and the count of 8 change with them.
// "group-favorites" and "xfavorites" are there to show up if a filter matched only part of an id.
const QStringList sampleTags = {
    "favorites=2@t1",       "favorites=10@t2",          "group-favorites=1000@t3", "group-Kitchen=1000@t1",
    "group-Kitchen=1000@t2", "group-Living room=5@t3",  "icon=lamp@r1",            "xfavorites=1@t2",
};

// The pairs a group view lists: a proxy over the tags for the ids
// "group-...", and the pair list over it, tested from the start.
struct GroupPairs
{
    // The chain is linked while the list is still empty, so the tests see tags arrive through the
    // models' signals and not through a first read.
    GroupPairs()
    {
        proxy.setFilterTagId("group-.*");
        proxy.setTags(&list);
        pairs.setTagsProxy(&proxy);
    }

    // Members are destroyed in reverse order, so the tester goes first and the list last. Each
    // model outlives the one that reads it.
    Tags list;
    TagsProxyModel proxy;
    TagListModel pairs;
    QAbstractItemModelTester tester{&pairs, QAbstractItemModelTester::FailureReportingMode::QtTest};
};

// Tags of other things after the sample: a list this long finds its tags
// through its tables, not by going through the rows.
QStringList sampleTagsAndMore()
{
    QStringList texts = sampleTags;
    // Adds 40 tags such as "favorites=100@t100". The owners 100 to 139 do not occur in the sample,
    // and the sample keeps rows 0 to 7.
    for (int n = 100; n < 140; ++n)
        texts.append(QStringLiteral("favorites=%1@t%1").arg(n));
    return texts;
}

} // namespace

class TestTagViews : public QObject
{
    Q_OBJECT

private slots:
    void theProxyFiltersByWholeTagIdThingRuleAndValue_data()
    {
        QTest::addColumn<QString>("tagId");
        // In the thing and rule columns 0 means no filter; the test turns it into a null id.
        QTest::addColumn<int>("thing");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected");

        // Numbers come first by size, and the text "lamp" after them. The three tags with 1000
        // keep the order of the list, rows 2, 3 and 4.
        QTest::newRow("no filter, numbers first")
                << "" << 0 << 0 << ""
                << QStringList{"xfavorites=1", "favorites=2", "group-Living room=5", "favorites=10",
                               "group-favorites=1000", "group-Kitchen=1000", "group-Kitchen=1000", "icon=lamp"};
        // The whole id has to match, so neither "xfavorites" nor "group-favorites" gets through.
        QTest::newRow("a word takes that id alone") << "favorites" << 0 << 0 << ""
                                                    << QStringList{"favorites=2", "favorites=10"};
        QTest::newRow("a prefix pattern") << "group-.*" << 0 << 0 << ""
                                          << QStringList{"group-Living room=5", "group-favorites=1000",
                                                         "group-Kitchen=1000", "group-Kitchen=1000"};
        QTest::newRow("case matters") << "Favorites" << 0 << 0 << "" << QStringList();
        // A pattern that cannot be compiled shows no rows, rather than falling back to showing all
        // of them.
        QTest::newRow("a pattern that does not compile") << "group-(" << 0 << 0 << "" << QStringList();
        // A name typed by a user may hold characters that mean something in a pattern. Escaping
        // makes them stand for themselves.
        QTest::newRow("a user's name, escaped")
                << "group-" + QRegularExpression::escape("Living room") << 0 << 0 << ""
                << QStringList{"group-Living room=5"};
        QTest::newRow("a thing") << "" << 2 << 0 << ""
                                 << QStringList{"xfavorites=1", "favorites=10", "group-Kitchen=1000"};
        QTest::newRow("a rule") << "" << 0 << 1 << "" << QStringList{"icon=lamp"};
        QTest::newRow("a value, exactly") << "" << 0 << 0 << "1000"
                                          << QStringList{"group-favorites=1000", "group-Kitchen=1000",
                                                         "group-Kitchen=1000"};
        QTest::newRow("all together") << "group-.*" << 1 << 0 << "1000" << QStringList{"group-Kitchen=1000"};
        // The filters are joined by "and". Each sample tag has one owner, a thing or a rule, so
        // asking for both leaves nothing.
        QTest::newRow("a thing and a rule match no tag") << "" << 1 << 1 << "" << QStringList();
    }

    void theProxyFiltersByWholeTagIdThingRuleAndValue()
    {
        QFETCH(QString, tagId);
        QFETCH(int, thing);
        QFETCH(int, rule);
        QFETCH(QString, value);
        QFETCH(QStringList, expected);

        TagsProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Tags tags;
        // All the filters are set before the list, and the list is filled last, so each row is
        // tested as it is inserted.
        proxy.setFilterTagId(tagId);
        proxy.setFilterThingId(thing ? idFor(thing) : QUuid());
        proxy.setFilterRuleId(rule ? idFor(rule) : QUuid());
        proxy.setFilterValue(value);
        proxy.setTags(&tags);
        fill(&tags, sampleTags);
        QTRY_COMPARE(proxy.property("count").toInt(), expected.count());
        QCOMPARE(rowsOf(&proxy), expected);
    }

    void theProxySortsNumbersBeforeTexts_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("expected");

        // Compared as texts these would come out as 10, 2, 9.
        QTest::newRow("numbers by number") << QStringList{"10", "9", "2"} << QStringList{"2", "9", "10"};
        QTest::newRow("numbers before words") << QStringList{"b", "a", "10"} << QStringList{"10", "a", "b"};
        // Texts are compared by character code, where every capital A to Z lies before the small
        // letters.
        QTest::newRow("upper case before lower case") << QStringList{"a", "B"} << QStringList{"B", "a"};
        // If a mixed pair were compared as texts, 9 would come before 10, 10 before "1a" and "1a"
        // before 9, a circle with no valid order. Putting every number before every text breaks
        // it.
        QTest::newRow("a total order where numbers and words mix")
                << QStringList{"1a", "10", "9"} << QStringList{"9", "10", "1a"};
        QTest::newRow("negative numbers") << QStringList{"3", "-5", "0"} << QStringList{"-5", "0", "3"};
        QTest::newRow("a moved favourite after the others") << QStringList{"100000", "1", "0"}
                                                            << QStringList{"0", "1", "100000"};
    }

    void theProxySortsNumbersBeforeTexts()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, expected);

        Tags tags;
        TagsProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setTags(&tags);
        QStringList texts;
        // Each value gets its own thing, numbered from i + 1, because idFor(0) would be the null
        // id.
        for (int i = 0; i < values.count(); ++i)
            texts.append(QStringLiteral("favorites=%1@t%2").arg(values.at(i)).arg(i + 1));
        fill(&tags, texts);

        QStringList sorted;
        for (int row = 0; row < proxy.rowCount(); ++row)
            sorted.append(proxy.get(row)->value());
        QCOMPARE(sorted, expected);
    }

    void equalValuesKeepTheListsOrderAndANewValueMovesItsRow()
    {
        Tags tags;
        TagsProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setTags(&tags);
        fill(&tags, {"favorites=5@t3", "favorites=5@t1", "favorites=5@t2"});
        // With equal values the proxy keeps the order of insertion, t3, t1, t2, and not the order
        // of the ids.
        QCOMPARE(proxy.get(0)->thingId(), idFor(3));
        QCOMPARE(proxy.get(2)->thingId(), idFor(2));

        // Row 0 of the list is the tag of thing 3. With 6 against two fives it moves to the last
        // proxy row, and this happens within the call, with no wait.
        tags.get(0)->setValue("6");
        QCOMPARE(proxy.get(2)->thingId(), idFor(3));
    }

    void findTagAndGetLookOnlyAtTheShownRows()
    {
        TagsProxyModel proxy;
        // Without a list the proxy has to answer as an empty one does, with a count of 0 and null
        // pointers.
        QCOMPARE(proxy.property("count").toInt(), 0);
        QVERIFY(!proxy.get(0));
        QVERIFY(!proxy.findTag("favorites"));

        Tags tags;
        fill(&tags, sampleTags);
        proxy.setTags(&tags);
        proxy.setFilterThingId(idFor(2));
        QCOMPARE(proxy.findTag("favorites"), tags.get(1));
        // The list has this tag, but it belongs to thing 3, and the filter shows thing 2 only.
        QVERIFY(!proxy.findTag("group-favorites"));
        QVERIFY(!proxy.findTag("Favorites"));
        QVERIFY(!proxy.get(-1));
        QVERIFY(!proxy.get(proxy.rowCount()));
        QVERIFY(proxy.get(proxy.rowCount() - 1));
    }

    void theProxyAnnouncesItsCountForEveryChangeOfItsList()
    {
        Tags tags;
        fill(&tags, sampleTags);
        TagsProxyModel proxy;
        QSignalSpy countChanged(&proxy, &TagsProxyModel::countChanged);
        proxy.setTags(&tags);
        // The number of announcements while a list is set is left open; what matters is that there
        // is at least one.
        QVERIFY(countChanged.count() >= 1);
        QCOMPARE(proxy.property("count").toInt(), 8);

        // A filter set to its value announces nothing.
        countChanged.clear();
        proxy.setFilterTagId(QString());
        QCOMPARE(countChanged.count(), 0);
        proxy.setFilterTagId("favorites");
        QCOMPARE(countChanged.count(), 1);
        // Together with the tag id filter this leaves one tag, "favorites=2" in row 0 of the list.
        proxy.setFilterValue("2");
        QCOMPARE(countChanged.count(), 2);
        QCOMPARE(proxy.property("count").toInt(), 1);

        // A value changed in the list: announced a turn later, count or not.
        countChanged.clear();
        tags.get(0)->setValue("3");
        QCOMPARE(proxy.property("count").toInt(), 0);
        // Holds the signals that came within setValue() itself. The wait asks for one more than
        // that, so it can only be met by the later announcement, even though the count stays 0.
        const int direct = countChanged.count();
        QTRY_VERIFY(countChanged.count() > direct);
        QCOMPARE(proxy.property("count").toInt(), 0);
    }

    void theTagListHoldsEachPairOnce_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("expected");

        // A pair is a tag id with a value, whatever the owner, so two things in one group give one
        // row.
        QTest::newRow("two things in one group") << QStringList{"group-A=1000@t1", "group-A=1000@t2"}
                                                 << QStringList{"group-A=1000"};
        // The rows follow the proxy, which sorts 5 before 1000, although the tag with 5 was added
        // last.
        QTest::newRow("the same id with another value is another pair")
                << QStringList{"group-A=1000@t1", "group-A=1000@t2", "group-A=5@t3"}
                << QStringList{"group-A=5", "group-A=1000"};
        QTest::newRow("only what the proxy lets through") << QStringList{"favorites=1@t1", "group-B=1000@t1"}
                                                          << QStringList{"group-B=1000"};
        QTest::newRow("none") << QStringList{"favorites=1@t1"} << QStringList();
    }

    void theTagListHoldsEachPairOnce()
    {
        QFETCH(QStringList, tags);
        QFETCH(QStringList, expected);

        GroupPairs groups;
        Tags &list = groups.list;
        TagListModel &pairs = groups.pairs;
        fill(&list, tags);
        QTRY_COMPARE(pairs.rowCount(), expected.count());
        QCOMPARE(rowsOf(&pairs), expected);
        for (int row = 0; row < pairs.rowCount(); ++row) {
            // The roles have to give what get() gives, and the lookups have to know each listed id
            // and value.
            QCOMPARE(pairs.data(pairs.index(row), TagListModel::RoleTagId).toString(), pairs.get(row)->tagId());
            QCOMPARE(pairs.data(pairs.index(row), TagListModel::RoleValue).toString(), pairs.get(row)->value());
            QVERIFY(pairs.containsId(pairs.get(row)->tagId()));
            QVERIFY(pairs.containsValue(pairs.get(row)->value()));
        }
        // Lookups compare whole texts: "group-" is only the start of an id, and "1" only the start
        // of 1000.
        QVERIFY(!pairs.containsId("group-"));
        QVERIFY(!pairs.containsValue("1"));
        QCOMPARE(pairs.roleNames(),
                 (QHash<int, QByteArray>{{TagListModel::RoleTagId, "tagId"}, {TagListModel::RoleValue, "value"}}));
    }

    void aPairGoesWithItsLastTagAndTheOthersKeepTheirRows()
    {
        GroupPairs groups;
        Tags &list = groups.list;
        TagsProxyModel &proxy = groups.proxy;
        TagListModel &pairs = groups.pairs;
        fill(&list, {"group-A=1000@t1", "group-B=1000@t1", "group-B=1000@t2", "group-C=1000@t2"});
        QTRY_COMPARE(pairs.rowCount(), 3);
        // Kept to check later that the surviving rows still hold the same tag objects.
        QPointer<Tag> groupA = pairs.get(0);
        QPointer<Tag> groupC = pairs.get(2);

        // This is group-B on thing 1. Thing 2 still has the pair, so its row has to stay.
        list.removeTag(list.get(1));
        // The pair list has 3 rows before and after, so waiting for that would pass at once.
        // Turning the event loop and waiting for the proxy to drop from 4 to 3 gives a wrong
        // removal time to show.
        QTest::qWait(0);
        QTRY_COMPARE(proxy.rowCount(), 3);
        QCOMPARE(rowsOf(&pairs), (QStringList{"group-A=1000", "group-B=1000", "group-C=1000"}));

        // Row 1 is now group-B on thing 2, the last tag with that pair.
        list.removeTag(list.get(1));
        QTRY_COMPARE(pairs.rowCount(), 2);
        QCOMPARE(rowsOf(&pairs), (QStringList{"group-A=1000", "group-C=1000"}));
        // The same pointers show that the other rows were left in place, not built anew.
        QCOMPARE(pairs.get(0), groupA.data());
        QCOMPARE(pairs.get(1), groupC.data());

        // A new value alone changes the pairs too.
        list.get(0)->setValue("5");
        // The old pair leaves and the new one is added at the end, even though the proxy sorts 5
        // before 1000.
        QTRY_COMPARE(rowsOf(&pairs), (QStringList{"group-C=1000", "group-A=5"}));
    }

    void aPairThatComesBackIsListedOnceAtTheEnd()
    {
        GroupPairs groups;
        Tags &list = groups.list;
        TagListModel &pairs = groups.pairs;
        QStringList texts;
        // Tag n lands in list row n - 1 with the value n, so group-3 is in row 2. The extra tag
        // below becomes row 30.
        for (int n = 1; n <= 30; ++n)
            texts.append(QStringLiteral("group-%1=%1@t%1").arg(n));
        // The same pair on a second thing counts once.
        texts.append("group-3=3@t99");
        fill(&list, texts);
        QTRY_COMPARE(pairs.rowCount(), 30);
        QVERIFY(pairs.containsId("group-3"));

        list.removeTag(list.get(2));
        // The first removal moved the later rows up by one, so the second group-3, once in row 30,
        // is now in row 29. Both have to go before the pair does.
        list.removeTag(list.get(29));
        QTRY_COMPARE(pairs.rowCount(), 29);
        QVERIFY(!pairs.containsId("group-3"));
        // Pair row 2 was group-3; group-4 has moved up into its place.
        QCOMPARE(pairs.get(2)->tagId(), QStringLiteral("group-4"));

        // The pair returns on two things at once and is listed once. It takes the last row, 29,
        // although its value would sort it near the front.
        fill(&list, {"group-3=3@t1", "group-3=3@t2"});
        QTRY_COMPARE(pairs.rowCount(), 30);
        QCOMPARE(pairs.get(29)->tagId(), QStringLiteral("group-3"));
        QCOMPARE(rowsOf(&pairs).count("group-3=3"), 1);
    }

    void theGroupsAreOrderedWithoutRegardToLetterCase()
    {
        Tags list;
        // The models are declared from source to reader, so each is destroyed before the one it
        // reads from.
        TagsProxyModel proxy;
        proxy.setFilterTagId("group-.*");
        proxy.setTags(&list);
        TagListModel pairs;
        pairs.setTagsProxy(&proxy);
        TagListProxyModel sorted;
        QAbstractItemModelTester tester(&sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy countChanged(&sorted, &TagListProxyModel::countChanged);
        sorted.setTagListModel(&pairs);
        // All the values are 1000, so only the tag id can decide the order. Apple comes before
        // apricot because the third letter p comes before r, whatever the case of the first.
        fill(&list, {"group-banana=1000@t1", "group-Apple=1000@t1", "group-cherry=1000@t2", "group-apricot=1000@t3"});
        QTRY_COMPARE(sorted.property("count").toInt(), 4);
        QVERIFY(countChanged.count() > 0);
        QCOMPARE(rowsOf(&sorted), (QStringList{"group-Apple=1000", "group-apricot=1000", "group-banana=1000",
                                               "group-cherry=1000"}));
    }

    void theWatcherExposesItsTag_data()
    {
        QTest::addColumn<int>("thing");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("tagId");
        // The row of the expected tag in the list, or -1 when the watcher should have none.
        QTest::addColumn<int>("expected");

        QTest::newRow("a thing's tag") << 2 << 0 << "favorites" << 1;
        QTest::newRow("a rule's tag") << 0 << 1 << "icon" << 6;
        QTest::newRow("a tag id alone finds nothing") << 0 << 0 << "favorites" << -1;
        QTest::newRow("no tag id finds nothing") << 2 << 0 << "" << -1;
        // Thing 2 has a favorites tag, but its rule id is null, so asking for rule 1 as well rules
        // it out.
        QTest::newRow("thing and rule must both match") << 2 << 1 << "favorites" << -1;
        QTest::newRow("another thing") << 4 << 0 << "favorites" << -1;
        QTest::newRow("the id exactly") << 2 << 0 << "Favorites" << -1;
    }

    void theWatcherExposesItsTag()
    {
        QFETCH(int, thing);
        QFETCH(int, rule);
        QFETCH(QString, tagId);
        QFETCH(int, expected);

        Tags tags;
        fill(&tags, sampleTagsAndMore());
        TagWatcher watcher;
        QCOMPARE(watcher.tag(), nullptr);
        watcher.setThingId(thing ? idFor(thing) : QUuid());
        watcher.setRuleId(rule ? idFor(rule) : QUuid());
        watcher.setTagId(tagId);
        // The owner and the tag id are set, but there is no list to look in yet. Setting the list
        // below is what starts the lookup.
        QCOMPARE(watcher.tag(), nullptr);
        watcher.setTags(&tags);
        // The pointers are compared, so the watcher has to expose the list's own tag and not a
        // copy with the same contents.
        QCOMPARE(watcher.tag(), expected < 0 ? nullptr : tags.get(expected));
    }

    void theWatcherFollowsTheListAndItsInputs()
    {
        Tags tags;
        TagWatcher watcher;
        QSignalSpy tagChanged(&watcher, &TagWatcher::tagChanged);
        watcher.setTags(&tags);
        watcher.setThingId(idFor(1));
        watcher.setTagId("favorites");
        // The list is still empty, so the watcher had no tag before and has none now. Setting its
        // inputs announces nothing.
        QCOMPARE(tagChanged.count(), 0);

        fill(&tags, {"favorites=1@t1", "favorites=2@t2"});
        QCOMPARE(watcher.tag(), tags.get(0));
        QCOMPARE(tagChanged.count(), 1);

        // A new value needs no new look: the tag announces it.
        tags.get(0)->setValue("4");
        QCOMPARE(tagChanged.count(), 1);

        watcher.setThingId(idFor(2));
        QCOMPARE(watcher.tag(), tags.get(1));
        QCOMPARE(tagChanged.count(), 2);
        // The same id again changes nothing, so the count stays at 2.
        watcher.setThingId(idFor(2));
        QCOMPARE(tagChanged.count(), 2);

        tags.removeTag(tags.get(1));
        // Read without waiting: the watcher has to let go of the tag within the removal, before
        // the list deletes it.
        QCOMPARE(watcher.tag(), nullptr);
        QCOMPARE(tagChanged.count(), 3);

        Tags other;
        fill(&other, {"favorites=9@t2"});
        // The thing and tag id set earlier still apply, so the new list is searched at once for
        // the favorites tag of thing 2.
        watcher.setTags(&other);
        QCOMPARE(watcher.tag(), other.get(0));
        // The old list is no longer followed.
        fill(&tags, {"favorites=3@t2"});
        QCOMPARE(watcher.tag(), other.get(0));
    }
};

QTEST_MAIN(TestTagViews)
#include "tst_tagviews.moc"
