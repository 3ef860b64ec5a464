/*
 * Runs the tag manager and its list against a scripted server and checks the rows, signals and
 * requests that come out. Each test gets a new engine fixture and tag store, seeds the store or
 * holds replies back, connects, and reads the rows, often through describe(). Tags reach the list
 * through the reply to Tags.GetTags and through notifications, while replies to add and remove
 * requests only raise signals. A store has to be seeded before connecting, because that is when
 * the engine asks for the list. The last slots drive a bare list without an engine.
 */
#include "enginefixture.h"
#include "testlogcapture.h"
#include "testtags.h"

#include "things/tags.h"
#include "things/tagsmanager.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A fixed id, so that describe() can recognise a rule tag; a tag of another rule comes out as "?".
const QUuid ruleId(QStringLiteral("{0b9e4c7d-2a61-4f38-9c15-7e2d8a6b3f40}"));

// Each call builds a new SampleHome, so the tests rely on one name giving the same id every time:
// seeds, requests and describe() compare ids from separate calls.
QUuid lightId()
{
    return SampleHome().thingId(QStringLiteral("Living room light"));
}

QUuid thermostatId()
{
    return SampleHome().thingId(QStringLiteral("Bathroom thermostat"));
}

// The listed tags in row order, as "<thing or rule>/<tag id>=<value>".
QStringList describe(const Tags *tags)
{
    QStringList result;
    for (int row = 0; row < tags->rowCount(); ++row) {
        const Tag *tag = tags->get(row);
        // An owner that is none of the three stays "?", so a stray row spoils the comparison
        // instead of passing for a known one.
        QString owner = QStringLiteral("?");
        // The thing ids are tried first, so a tag holding both ids prints under its thing. The
        // rule branch also asks for a null thing id, so ruleId together with a strange thing id
        // still gives "?".
        if (tag->thingId() == lightId())
            owner = QStringLiteral("light");
        else if (tag->thingId() == thermostatId())
            owner = QStringLiteral("thermostat");
        else if (tag->ruleId() == ruleId && tag->thingId().isNull())
            owner = QStringLiteral("rule");
        result.append(owner + QLatin1Char('/') + tag->tagId() + QLatin1Char('=') + tag->value());
    }
    return result;
}

// The map is taken by value, so the caller's copy keeps its key. The key is removed altogether,
// not set to an empty text.
QVariantMap withoutAppId(QVariantMap tag)
{
    tag.remove(QStringLiteral("appId"));
    return tag;
}

} // namespace

// QFETCH and addColumn() carry their values in a QVariant, which needs the type declared. The
// macro has to stand at global scope and before the first addColumn<TestServerReply>().
Q_DECLARE_METATYPE(TestServerReply)

class TestTagsManager : public QObject
{
    Q_OBJECT

private:
    // Owns the server and the engine. What manager() and tags() return belongs to this fixture and
    // holds only until cleanup().
    std::unique_ptr<EngineFixture> m_fixture;
    // Stands behind the fixture's server. Tests write its tags before they connect, and read it to
    // see what the server side was left with.
    std::unique_ptr<TestTags> m_store;

    TagsManager *manager() const { return m_fixture->engine->tagsManager(); }
    Tags *tags() const { return manager()->tags(); }

    // Connects and waits for the things and the tag list.
    bool connectAndFetch()
    {
        // Waits up to 5000 ms for the manager to stop being busy, running the event loop
        // meanwhile. A failed list request ends busy as well, so true does not mean that tags
        // arrived; callers check the rows. It cannot succeed while the reply to Tags.GetTags is
        // held back.
        return m_fixture->connectAndFetch() && QTest::qWaitFor([this]() { return !manager()->busy(); }, 5000);
    }

    // The new tag has no parent yet. Callers hand it to a list at once, and the list becomes its
    // parent and deletes it.
    static Tag *newThingTag(int n, const QString &tagId, const QString &value = QStringLiteral("1"))
    {
        auto *tag = new Tag(tagId, value);
        // The number is padded to the twelve digits of the last group: 2 gives 000000000002 and 39
        // gives 000000000039. Different numbers therefore give different ids.
        tag->setThingId(QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0'))));
        return tag;
    }

    void notify(const QString &name, const QVariantMap &tag)
    {
        // The sync below stands between sending and the caller's checks, which mostly read the
        // list at once without waiting.
        m_fixture->server.sendNotification(name, {{QStringLiteral("tag"), tag}});
        QVERIFY(m_fixture->sync());
    }

private slots:
    void init()
    {
        // Runs before every test and every data row, so no tags, canned replies or held requests
        // carry over. The fixture comes first because the store is built on its server.
        m_fixture = std::make_unique<EngineFixture>();
        m_store = std::make_unique<TestTags>(&m_fixture->server);
        // The tester checks the model's signals and indexes during the whole test and fails it on
        // a breach. The list is its parent, so it goes when the list goes.
        new QAbstractItemModelTester(tags(), QAbstractItemModelTester::FailureReportingMode::QtTest, tags());
    }

    void cleanup()
    {
        // The fixture with its server goes first, so the store is still there for as long as the
        // server runs.
        m_fixture.reset();
        m_store.reset();
    }

    // Rows written "id:value"; the expected new values "id=value".
    void aMoveGivesTheMovedStretchItsPlaces_data()
    {
        // The order column gives the rows before the move, from and to are row numbers in it, and
        // sent holds just the entries that need a new value, in their new order.
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("sent");

        // Moving a to row 1 gives b, a, c. Only b and a change places; c still has its 2 and is
        // not sent.
        QTest::newRow("down one") << QStringList{"a:0", "b:1", "c:2"} << 0 << 1 << QStringList{"b=0", "a=1"};
        QTest::newRow("up over two") << QStringList{"a:0", "b:1", "c:2"} << 2 << 0
                                     << QStringList{"c=0", "a=1", "b=2"};
        // The new order is b, a, c, d. The move itself touches rows 0 and 1 only, but c and d
        // share 100000 and so have no order of their own by value; they get their rows, 2 and 3,
        // as well.
        QTest::newRow("new favourites sharing a value are placed too")
                << QStringList{"a:0", "b:1", "c:100000", "d:100000"} << 0 << 1
                << QStringList{"b=0", "a=1", "c=2", "d=3"};
        // A move that goes nowhere sends nothing. The same holds for the next two rows, where one
        // of the numbers lies outside rows 0 and 1.
        QTest::newRow("no move") << QStringList{"a:0", "b:1"} << 1 << 1 << QStringList{};
        QTest::newRow("out of range") << QStringList{"a:0", "b:1"} << 0 << 2 << QStringList{};
        QTest::newRow("negative") << QStringList{"a:0", "b:1"} << -1 << 0 << QStringList{};
    }

    void aMoveGivesTheMovedStretchItsPlaces()
    {
        QFETCH(QStringList, order);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, sent);
        // Every entry gets a random id, and this table turns the ids in the result back into the
        // letters of the data row.
        QHash<QUuid, QString> names;
        QList<TagsManager::Placed> placed;
        for (const QString &row : order) {
            const QUuid id = QUuid::createUuid();
            names.insert(id, row.section(QLatin1Char(':'), 0, 0));
            placed.append({id, row.section(QLatin1Char(':'), 1)});
        }
        QStringList result;
        for (const TagsManager::Placed &entry : TagsManager::valuesAfterMove(placed, from, to))
            result.append(names.value(entry.first) + QLatin1Char('=') + entry.second);
        QCOMPARE(result, sent);
    }

    // The application id has to match exactly. Of seven tags three are listed: "other:app",
    // "Zintu:app" with its capital and the tag without an id are left out, as is the one with no
    // owner.
    void theListKeepsOnlyThisApplicationsTags()
    {
        m_store->tags = {
            TestTags::thingTag(lightId(), QStringLiteral("favorites"), QStringLiteral("0")),
            TestTags::thingTag(lightId(), QStringLiteral("favorites"), QStringLiteral("7"), QStringLiteral("other:app")),
            TestTags::thingTag(lightId(), QStringLiteral("icon"), QStringLiteral("x"), QStringLiteral("Zintu:app")),
            withoutAppId(TestTags::thingTag(thermostatId(), QStringLiteral("favorites"), QStringLiteral("3"))),
            TestTags::ruleTag(ruleId, QStringLiteral("color"), QStringLiteral("#ff0000")),
            // Neither id: skipped, the rest still read.
            QVariantMap{{"appId", "zintu:app"}, {"tagId", "broken"}, {"value", "1"}},
            // Both ids: a thing tag.
            QVariantMap{{"thingId", thermostatId().toString()}, {"ruleId", ruleId.toString()}, {"appId", "zintu:app"},
                        {"tagId", "group-Upstairs"}, {"value", 1000}},
        };
        // The last tag's value travels as the number 1000 and is read as the text "1000".
        QVERIFY(connectAndFetch());
        QCOMPARE(describe(tags()), (QStringList{"light/favorites=0", "rule/color=#ff0000",
                                                "thermostat/group-Upstairs=1000"}));
        // Row 2 arrived with both ids. The thing id wins and the rule id stays null, so the tag is
        // not a rule's tag as well.
        QCOMPARE(tags()->get(2)->ruleId(), QUuid());
    }

    void eachRequestHasItsWireForm_data()
    {
        // The request column picks the call in the test below, method is its name on the wire, and
        // tag is the whole map expected under the "tag" key.
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("tag");

        // Ids go out as the caller wrote them, braces or not.
        const QString bare = lightId().toString(QUuid::WithoutBraces);
        QTest::newRow("tag a thing") << "tagThing" << "Tags.AddTag"
                                     << QVariantMap{{"thingId", bare}, {"appId", "zintu:app"},
                                                    {"tagId", "favorites"}, {"value", "100000"}};
        // An empty value is still sent under its key, unlike in the untag rows, where the key is
        // absent.
        QTest::newRow("tag a thing with an empty value") << "tagThingEmpty" << "Tags.AddTag"
                                                         << QVariantMap{{"thingId", bare}, {"appId", "zintu:app"},
                                                                        {"tagId", "favorites"}, {"value", ""}};
        QTest::newRow("tag a rule") << "tagRule" << "Tags.AddTag"
                                    << QVariantMap{{"ruleId", ruleId.toString()}, {"appId", "zintu:app"},
                                                   {"tagId", "icon"}, {"value", "light"}};
        // Removing names the owner, the application and the tag id only. The whole map is
        // compared, so a value key sent along would fail the row.
        QTest::newRow("untag a thing, no value") << "untagThing" << "Tags.RemoveTag"
                                                 << QVariantMap{{"thingId", bare}, {"appId", "zintu:app"},
                                                                {"tagId", "favorites"}};
        QTest::newRow("untag a rule, no value") << "untagRule" << "Tags.RemoveTag"
                                                << QVariantMap{{"ruleId", ruleId.toString()}, {"appId", "zintu:app"},
                                                               {"tagId", "icon"}};
    }

    void eachRequestHasItsWireForm()
    {
        QFETCH(QString, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, tag);
        QVERIFY(connectAndFetch());

        const QString bare = lightId().toString(QUuid::WithoutBraces);
        int commandId = -1;
        // The final branch takes whatever name is left, so a new data row needs its own branch
        // here or it would run untagRule().
        if (request == "tagThing")
            commandId = manager()->tagThing(bare, "favorites", "100000");
        else if (request == "tagThingEmpty")
            commandId = manager()->tagThing(bare, "favorites", QString());
        else if (request == "tagRule")
            commandId = manager()->tagRule(ruleId.toString(), "icon", "light");
        else if (request == "untagThing")
            commandId = manager()->untagThing(bare, "favorites");
        else
            commandId = manager()->untagRule(ruleId.toString(), "icon");
        QVERIFY(commandId > 0);
        QVERIFY(m_fixture->server.waitForRequest(method));
        const TestServerRequest sent = m_fixture->server.lastRequest(method);
        // The number returned to the caller is the id on the wire, which is what lets a caller
        // match a later reply signal to its request.
        QCOMPARE(sent.id, QVariant(commandId));
        // Comparing all the parameters also catches a key too many, not just a wrong one.
        QCOMPARE(sent.params, (QVariantMap{{"tag", tag}}));
    }

    // A known key gives its own number: 0 for no error, 1 for thing not found, 3 for tag not
    // found. Everything else has to come out as -1, so that a caller never takes an unreadable
    // answer for success.
    void theReplySignalsCarryTheError_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<TestServerReply>("reply");
        QTest::addColumn<int>("error");

        const TestServerReply thingNotFound = TestServerReply::success({{"error", "TagErrorThingNotFound"}});
        QTest::newRow("add: thing not found") << "Tags.AddTag" << thingNotFound << 1;
        QTest::newRow("remove: thing not found") << "Tags.RemoveTag" << thingNotFound << 1;
        QTest::newRow("add: no error") << "Tags.AddTag" << TestServerReply::success({{"error", "TagErrorNoError"}}) << 0;
        QTest::newRow("remove: tag not found")
                << "Tags.RemoveTag" << TestServerReply::success({{"error", "TagErrorTagNotFound"}}) << 3;
        QTest::newRow("add: no error key") << "Tags.AddTag" << TestServerReply::success() << -1;
        QTest::newRow("remove: no error key") << "Tags.RemoveTag" << TestServerReply::success() << -1;
        // The key differs from the known one only in its first letter, so keys are matched with
        // regard to letter case.
        QTest::newRow("add: an unknown key") << "Tags.AddTag" << TestServerReply::success({{"error", "tagErrorNoError"}})
                                             << -1;
        // The failed reply outranks its contents: the key inside says no error, and the signal
        // still carries -1.
        QTest::newRow("add: an error reply, even with a key")
                << "Tags.AddTag" << TestServerReply::error("Invalid params", {{"error", "TagErrorNoError"}}) << -1;
    }

    void theReplySignalsCarryTheError()
    {
        QFETCH(QString, method);
        QFETCH(TestServerReply, reply);
        QFETCH(int, error);
        QVERIFY(connectAndFetch());
        // The canned reply has to be in place before the request below goes out.
        m_fixture->server.setReply(method, reply);

        const bool adding = method == "Tags.AddTag";
        // Both signals have the same signature, so the two member pointers have one type, which
        // the conditional expression needs. The spy is set up before the request, so the reply
        // cannot slip past it.
        QSignalSpy replies(manager(), adding ? &TagsManager::addTagReply : &TagsManager::removeTagReply);
        const int commandId = adding ? manager()->tagThing(lightId().toString(), "favorites", "1")
                                     : manager()->untagThing(lightId().toString(), "favorites");
        QTRY_COMPARE(replies.count(), 1);
        // The first argument is the id the call returned, the second the error read from the
        // reply.
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).value<TagsManager::TagError>(), TagsManager::TagError(error));
        // The replies leave the list to the notifications.
        QCOMPARE(tags()->rowCount(), 0);
    }

    void notificationsChangeTheList_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("tag");
        QTest::addColumn<QStringList>("expected");

        const QString fav = QStringLiteral("favorites");
        const QVariantMap lightFavorite = TestTags::thingTag(lightId(), fav, "0");
        // Repeats what the test below seeds, in the same order. Change both together, because
        // every row compares the whole list and not just the tag it touches.
        const QStringList before = {"light/favorites=0", "rule/icon=scene", "thermostat/favorites=1"};

        QTest::newRow("added") << "Tags.TagAdded" << TestTags::thingTag(lightId(), "group-Kitchen", "1000")
                               << (before + QStringList{"light/group-Kitchen=1000"});
        QTest::newRow("added, a rule tag") << "Tags.TagAdded" << TestTags::ruleTag(ruleId, "color", "blue")
                                           << (before + QStringList{"rule/color=blue"});
        // The light's favorites tag is listed with 0. A second announcement with 5 changes the
        // value in place: the row keeps its position and no fourth row appears.
        QTest::newRow("added, listed already: one entry, the new value")
                << "Tags.TagAdded" << TestTags::thingTag(lightId(), fav, "5")
                << QStringList{"light/favorites=5", "rule/icon=scene", "thermostat/favorites=1"};
        QTest::newRow("added, another application")
                << "Tags.TagAdded" << TestTags::thingTag(lightId(), "group-Kitchen", "1", "other:app") << before;
        QTest::newRow("added, the application id in other letter case")
                << "Tags.TagAdded" << TestTags::thingTag(lightId(), "group-Kitchen", "1", "ZINTU:app") << before;
        QTest::newRow("added, no application id")
                << "Tags.TagAdded" << withoutAppId(TestTags::thingTag(lightId(), "group-Kitchen", "1")) << before;
        QTest::newRow("added, neither thing nor rule")
                << "Tags.TagAdded" << QVariantMap{{"appId", "zintu:app"}, {"tagId", "x"}, {"value", "1"}} << before;
        QTest::newRow("removed") << "Tags.TagRemoved" << lightFavorite
                                 << QStringList{"rule/icon=scene", "thermostat/favorites=1"};
        // The listed value is "scene" and the notification does not repeat it, yet the row goes:
        // removal matches by owner and tag id, not by value.
        QTest::newRow("removed, a rule tag") << "Tags.TagRemoved" << TestTags::ruleTag(ruleId, "icon", QString())
                                             << QStringList{"light/favorites=0", "thermostat/favorites=1"};
        QTest::newRow("removed, not listed") << "Tags.TagRemoved" << TestTags::thingTag(lightId(), "icon", "0")
                                             << before;
        // Reading a list lets the thing id win, but a removal has to match both ids. The listed
        // tag has a null rule id, so this one matches nothing.
        QVariantMap bothIds = lightFavorite;
        bothIds.insert("ruleId", ruleId.toString());
        QTest::newRow("removed, with a rule id as well: no match") << "Tags.TagRemoved" << bothIds << before;
        QTest::newRow("removed, another application")
                << "Tags.TagRemoved" << TestTags::thingTag(lightId(), fav, "0", "other:app") << before;
        // The thermostat's value becomes the same as the light's. The row still stays last, since
        // this list keeps the order of arrival and does not sort by value.
        QTest::newRow("value changed") << "Tags.TagValueChanged" << TestTags::thingTag(thermostatId(), fav, "0")
                                       << QStringList{"light/favorites=0", "rule/icon=scene", "thermostat/favorites=0"};
        // A changed value never adds a row: the thermostat has no icon tag, so the notification is
        // dropped.
        QTest::newRow("value changed, not listed") << "Tags.TagValueChanged"
                                                   << TestTags::thingTag(thermostatId(), "icon", "0") << before;
        // A notification of an unknown name has to leave the list alone, even when it carries a
        // tag that is listed.
        QTest::newRow("another notification") << "Tags.TagsCleared" << lightFavorite << before;
    }

    void notificationsChangeTheList()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, tag);
        QFETCH(QStringList, expected);
        m_store->tags = {TestTags::thingTag(lightId(), "favorites", "0"), TestTags::ruleTag(ruleId, "icon", "scene"),
                         TestTags::thingTag(thermostatId(), "favorites", "1")};
        // The seeds above have to be in the store by now, and the list fetched, before a
        // notification can find a row to change.
        QVERIFY(connectAndFetch());

        notify(notification, tag);
        QCOMPARE(describe(tags()), expected);
    }

    void aValueChangeIsOneDataChangeOfItsRow()
    {
        m_store->tags = {TestTags::thingTag(lightId(), "favorites", "0"),
                         TestTags::thingTag(thermostatId(), "favorites", "1")};
        QVERIFY(connectAndFetch());
        QSignalSpy dataChanged(tags(), &QAbstractItemModel::dataChanged);
        QSignalSpy valueChanged(tags()->get(1), &Tag::valueChanged);

        // The thermostat's value is "1" already, so neither the tag nor the list may announce
        // anything.
        notify("Tags.TagValueChanged", TestTags::thingTag(thermostatId(), "favorites", "1"));
        QCOMPARE(dataChanged.count(), 0);
        QCOMPARE(valueChanged.count(), 0);

        // The capture starts after the notification that changes nothing, so the lines it holds
        // come from the real change.
        TestLogCapture log;
        notify("Tags.TagValueChanged", TestTags::thingTag(thermostatId(), "favorites", "2"));
        QCOMPARE(valueChanged.count(), 1);
        QCOMPARE(dataChanged.count(), 1);
        // The first and last index are both row 1 and the only role is RoleValue, so a view has a
        // single cell to read again.
        QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(dataChanged.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(dataChanged.first().at(2).value<QList<int>>(), QList<int>{Tags::RoleValue});
        // This line has to be in the log word for word, while the one in the default category only
        // has to contain the text.
        QVERIFY(log.lines("Tags").contains("Tag value in model changed"));
        QVERIFY(!log.lines("default").filter("tags value changed").isEmpty());
    }

    void aTagAnnouncedBeforeTheListIsListedOnce()
    {
        // A notification may overtake the list that the engine asked for.
        m_fixture->server.holdBack("Tags.GetTags");
        // The fixture's own connectAndFetch() is called here. The one of this class also waits for
        // busy to end, which cannot happen while the list is held back.
        QVERIFY(m_fixture->connectAndFetch());
        QVERIFY(m_fixture->server.waitForRequest("Tags.GetTags"));
        notify("Tags.TagAdded", TestTags::thingTag(lightId(), "favorites", "100000"));
        QCOMPARE(describe(tags()), QStringList{"light/favorites=100000"});
        // The announced tag is shown at once, but it does not stand for the list: busy lasts until
        // the reply has come.
        QVERIFY(manager()->busy());

        // The light is listed with 100000 and takes 3 from the reply without a second row. The
        // thermostat comes twice in the same reply, with 4 and then 5; it gets one row and the
        // later value.
        const QVariantList list = {TestTags::thingTag(lightId(), "favorites", "3"),
                                   TestTags::thingTag(thermostatId(), "favorites", "4"),
                                   TestTags::thingTag(thermostatId(), "favorites", "5")};
        m_fixture->server.reply(m_fixture->server.heldRequests().constFirst(),
                                TestServerReply::success({{"tags", list}}));
        QTRY_VERIFY(!manager()->busy());
        QCOMPARE(describe(tags()), (QStringList{"light/favorites=3", "thermostat/favorites=5"}));
    }

    // A server may announce a new value for an existing tag in either of two ways. Both have to
    // leave one row.
    void theStoreMovesAFavouriteWithoutASecondEntry_data()
    {
        QTest::addColumn<bool>("valueChangesAsAdded");
        QTest::newRow("announced as a changed value") << false;
        QTest::newRow("announced as an added tag") << true;
    }

    void theStoreMovesAFavouriteWithoutASecondEntry()
    {
        QFETCH(bool, valueChangesAsAdded);
        m_store->valueChangesAsAdded = valueChangesAsAdded;
        QVERIFY(connectAndFetch());
        QSignalSpy replies(manager(), &TagsManager::addTagReply);

        // Tagging the same thing twice is how a value is changed. Each step waits for its row
        // before the next request, so the second value is seen replacing the first.
        manager()->tagThing(lightId().toString(), "favorites", "100000");
        QTRY_COMPARE(describe(tags()), QStringList{"light/favorites=100000"});
        manager()->tagThing(lightId().toString(), "favorites", "0");
        QTRY_COMPARE(describe(tags()), QStringList{"light/favorites=0"});
        // The replies and the notifications travel separately, so the rows can be right before
        // both replies are counted.
        QTRY_COMPARE(replies.count(), 2);
        QCOMPARE(replies.last().at(1).value<TagsManager::TagError>(), TagsManager::TagErrorNoError);

        manager()->untagThing(lightId().toString(), "favorites");
        QTRY_COMPARE(tags()->rowCount(), 0);
        // The store is asked too, which shows that the tag is gone on the server side and not just
        // from the list.
        QCOMPARE(m_store->value(lightId(), "favorites"), QString());
    }

    void busyLastsUntilTheListHasCome()
    {
        // The manager is busy before it has ever connected, so an empty list at the start is not
        // mistaken for a home without tags.
        QVERIFY(manager()->busy());
        m_fixture->server.holdBack("Tags.GetTags");
        QSignalSpy busyChanged(manager(), &TagsManager::busyChanged);
        QVERIFY(m_fixture->connectAndFetch());
        QVERIFY(m_fixture->server.waitForRequest("Tags.GetTags"));
        // init() announces busy also when it was busy already.
        QCOMPARE(busyChanged.count(), 1);
        QVERIFY(manager()->busy());

        m_fixture->server.reply(m_fixture->server.heldRequests().constFirst(),
                                TestServerReply::success({{"tags", QVariantList{TestTags::thingTag(lightId(), "a", "1")}}}));
        QTRY_VERIFY(!manager()->busy());
        // One announcement came from init() and one from the end of the fetch.
        QCOMPARE(busyChanged.count(), 2);
        QCOMPARE(tags()->rowCount(), 1);
    }

    // Clearing empties the rows but neither ends busy nor drops the request under way, so the
    // reply still fills the list.
    void clearRightAfterInitLeavesTheListToTheReply()
    {
        m_store->tags = {TestTags::thingTag(lightId(), "favorites", "0")};
        QVERIFY(connectAndFetch());
        QCOMPARE(tags()->rowCount(), 1);

        manager()->init();
        // The order matters: the request is already out when the list is cleared. The check below
        // for no rows runs before the event loop can deliver the reply.
        manager()->clear();
        QCOMPARE(tags()->rowCount(), 0);
        QVERIFY(manager()->busy());
        QTRY_VERIFY(!manager()->busy());
        QCOMPARE(describe(tags()), QStringList{"light/favorites=0"});
    }

    void anErrorReplyToTheListEndsBusyAndAddsNothing()
    {
        m_fixture->server.setReply("Tags.GetTags", TestServerReply::error("No such namespace"));
        // Succeeding here already proves half the test, since connectAndFetch() waits for busy to
        // end and the only reply was an error.
        QVERIFY(connectAndFetch());
        QCOMPARE(tags()->rowCount(), 0);
    }

    void requestsLostWithTheLinkStillEnd()
    {
        QVERIFY(connectAndFetch());
        // Held back only after connecting, so the first list arrives as usual and just the three
        // requests below are left open.
        m_fixture->server.holdBack("Tags.AddTag");
        m_fixture->server.holdBack("Tags.RemoveTag");
        m_fixture->server.holdBack("Tags.GetTags");
        QSignalSpy added(manager(), &TagsManager::addTagReply);
        QSignalSpy removed(manager(), &TagsManager::removeTagReply);
        const int addId = manager()->tagThing(lightId().toString(), "favorites", "1");
        const int removeId = manager()->untagThing(lightId().toString(), "favorites");
        manager()->init();
        // The first Tags.GetTags came with connecting, the second from init(). Waiting for both
        // makes sure that the link is not closed before the request is out.
        QVERIFY(m_fixture->server.waitForRequests("Tags.GetTags", 2));
        QVERIFY(manager()->busy());

        m_fixture->server.closeConnections();
        // Each lost request ends with its own id and -1, so a caller waiting for that id is not
        // left waiting.
        QTRY_COMPARE(added.count(), 1);
        QTRY_COMPARE(removed.count(), 1);
        QCOMPARE(added.first().at(0).toInt(), addId);
        QCOMPARE(added.first().at(1).toInt(), -1);
        QCOMPARE(removed.first().at(0).toInt(), removeId);
        QCOMPARE(removed.first().at(1).toInt(), -1);
        // The lost list request ends busy as well, just as an error reply does.
        QTRY_VERIFY(!manager()->busy());
        QCOMPARE(tags()->rowCount(), 0);
    }

    void withoutAConnectionARequestReturnsAnId()
    {
        // The client numbers every request; a request made while the link
        // is down ends as a failure like one lost with it.
        QSignalSpy added(manager(), &TagsManager::addTagReply);
        const int commandId = manager()->tagThing(lightId().toString(), "favorites", "1");
        QVERIFY(commandId > 0);
        // The id is returned first and the failure may follow later, so the signal is waited for.
        QTRY_COMPARE(added.count(), 1);
        QCOMPARE(added.first().at(1).toInt(), -1);
    }
    // The list on its own.
    void lookupsTakeTheFirstMatchAndNullIdsMatchTheOtherKind()
    {
        Tags tags;
        QAbstractItemModelTester tester(&tags, QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto *ruleTag = new Tag("icon", "lamp");
        ruleTag->setRuleId(ruleId);
        tags.addTag(ruleTag);
        tags.addTag(newThingTag(1, "icon"));
        // Enough more that the list finds its tags through its tables; the
        // later tags with the same ids are never the ones found.
        for (int n = 2; n < 40; ++n)
            tags.addTag(newThingTag(n, "icon"));
        // Row 0 is the rule tag, row 1 the tag of thing 1 and rows 2 to 39 those of things 2 to
        // 39. The two added here land in rows 40 and 41 and repeat the ids of rows 1 and 0.
        tags.addTag(newThingTag(1, "icon", "later"));
        auto *laterRuleTag = new Tag("icon", "later");
        laterRuleTag->setRuleId(ruleId);
        tags.addTag(laterRuleTag);

        QCOMPARE(tags.findRuleTag(ruleId, "icon"), ruleTag);
        QCOMPARE(tags.findTag(QUuid(), ruleId, "icon"), ruleTag);
        QCOMPARE(tags.findTag(tags.get(1)->thingId(), QUuid(), "icon"), tags.get(1));
        // Both ids have to match. Each is in the list, but no tag carries the two together.
        QVERIFY(!tags.findTag(tags.get(1)->thingId(), ruleId, "icon"));
        QCOMPARE(tags.findThingTag(tags.get(1)->thingId(), "icon"), tags.get(1));
        // A rule tag carries the null thing id, a thing tag the null rule id.
        QCOMPARE(tags.findThingTag(QUuid(), "icon"), ruleTag);
        QCOMPARE(tags.findRuleTag(QUuid(), "icon"), tags.get(1));
        QVERIFY(!tags.findThingTag(tags.get(1)->thingId(), "Icon"));
        // A row outside the list gives a null pointer, on either side.
        QVERIFY(!tags.get(-1));
        QVERIFY(!tags.get(tags.rowCount()));

        // Once the first goes, the next with the same ids is found.
        const QUuid firstThing = tags.get(1)->thingId();
        tags.removeTag(tags.get(1));
        // Row 1 is gone, so the lookup has to come to the tag added later with the same ids. A
        // table entry left behind would give the removed tag or none.
        QCOMPARE(tags.findThingTag(firstThing, "icon")->value(), QStringLiteral("later"));
        tags.removeTag(ruleTag);
        QCOMPARE(tags.findRuleTag(ruleId, "icon"), laterRuleTag);
        QCOMPARE(tags.findThingTag(QUuid(), "icon"), laterRuleTag);
    }

    void addingManyIsOneInsertionAndNoneIsNothing()
    {
        Tags tags;
        QAbstractItemModelTester tester(&tags, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&tags, &QAbstractItemModel::rowsInserted);
        QSignalSpy countChanged(&tags, &Tags::countChanged);
        // An empty list of tags must not begin an insertion: there is no valid last row to name,
        // and views would be told of a change that did not happen.
        tags.addTags({});
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(countChanged.count(), 0);

        tags.addTag(newThingTag(1, "a"));
        tags.addTags({newThingTag(2, "b"), newThingTag(3, "c")});
        // One insertion for the single tag and one for the two together. The second covers rows 1
        // to 2, and countChanged likewise comes once per call, not once per tag.
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.last().at(1).toInt(), 1);
        QCOMPARE(inserted.last().at(2).toInt(), 2);
        QCOMPARE(countChanged.count(), 2);
        QCOMPARE(tags.get(2)->tagId(), QStringLiteral("c"));
        // The list takes ownership by becoming the parent, so a caller must not delete a tag it
        // has handed over.
        QCOMPARE(tags.get(2)->parent(), &tags);
    }

    void removedAndClearedTagsGoLater()
    {
        Tags tags;
        QAbstractItemModelTester tester(&tags, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A QPointer turns null when its object is deleted, which is how the test sees the moment
        // of deletion.
        QPointer<Tag> first = newThingTag(1, "a");
        QPointer<Tag> second = newThingTag(2, "b");
        tags.addTags({first, second});

        tags.removeTag(first);
        QCOMPARE(tags.rowCount(), 1);
        // The row is gone but the object still lives until the event loop runs, so code that holds
        // the pointer during the removal can finish with it.
        QVERIFY(first);
        QTRY_VERIFY(!first);

        // This tag lives on the stack and was never added. The list has to warn and leave it
        // alone; the expected message is named before the call, and the test fails if it does not
        // come.
        Tag stranger("x", "y");
        QTest::ignoreMessage(QtWarningMsg, "Don't know this tag. Can't remove");
        tags.removeTag(&stranger);
        QCOMPARE(tags.rowCount(), 1);

        QSignalSpy countChanged(&tags, &Tags::countChanged);
        tags.clear();
        QCOMPARE(tags.rowCount(), 0);
        QVERIFY(second);
        QTRY_VERIFY(!second);
        // Clearing an empty list still announces the count, so the two calls give two signals.
        tags.clear();
        QCOMPARE(countChanged.count(), 2);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below it; without
// that its meta-object would be undefined.
QTEST_MAIN(TestTagsManager)
#include "tst_tagsmanager.moc"
