// The RFID manager against the test server's RFID experience over a real
// socket: binding to engines, every request's wire form, the errors of the
// replies, the tags and limits read from replies and notifications, the
// enrollments, and the tag codes kept out of the log.

#include "experiences/rfid/rfidmanager.h"
#include "experiences/rfid/rfidtaginfo.h"
#include "experiences/rfid/rfidtags.h"

#include "connection/session/liststate.h"

#include "enginefixture.h"
#include "signalnamed.h"
#include "testlogcapture.h"
#include "testrfid.h"

#include <QAbstractItemModelTester>
#include <QJsonValue>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

using Request = std::function<int(RfidManager *)>;

const QString getTags = QStringLiteral("Rfid.GetTags");
const QString getConfig = QStringLiteral("Rfid.GetConfig");
const QString addTag = QStringLiteral("Rfid.AddTag");

// The sample home is built at the first call and kept, so later calls only look up the id.
QUuid charger()
{
    static const SampleHome home;
    return home.thingId(QStringLiteral("Garage wallbox"));
}

// A fixed id that none of the sample tags has. It serves as the id of a newly announced tag and as
// an enrollment id.
QUuid someId()
{
    return QUuid(QStringLiteral("{1d2e3f40-5a6b-4c7d-8e9f-0a1b2c3d4e5f}"));
}

// As the value travels: uuids without braces, numbers whatever their type.
QJsonValue wire(const QVariant &value)
{
    // Converting both sides to JSON lets an expected QUuid equal the received string and an int
    // equal the number parsed from the wire; comparing the variants directly would depend on their
    // types.
    return QJsonValue::fromVariant(value);
}

// Reads the names in row order, so comparing the result checks the sorting as well as the content.
QStringList namesOf(const RfidTags *tags)
{
    QStringList names;
    for (int row = 0; row < tags->count(); ++row)
        names.append(tags->get(row)->displayName());
    return names;
}

// One server with the RFID experience, an engine that connects to it and a
// manager whose tags a model tester watches from the start.
struct Session
{
    Session()
        : rfid(&fixture.server),
          tester(manager.tags(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
    }

    // Connects, binds the manager and waits until both fetches are handled.
    bool bind()
    {
        // The engine is connected before the manager gets it, so that binding can fetch at once. A
        // failure comes back as false, which is why callers wrap bind() in QVERIFY.
        if (!fixture.connect())
            return false;
        manager.setEngine(fixture.engine);
        // The wait makes sure that the fetch has reached the server; sync() then lets the answers
        // be handled. Without it a test's spies could count signals that belong to the binding.
        return fixture.server.waitForRequest(getConfig) && fixture.sync();
    }

    TestServer &server() { return fixture.server; }

    // The order of the members matters. The RFID experience is built on the fixture's server and
    // the tester on the manager's tags; destruction runs the other way, so the tester and the
    // manager are gone before the fixture.
    EngineFixture fixture;
    TestRfid rfid;
    RfidManager manager;
    QAbstractItemModelTester tester;
};

} // namespace

// Lets the request lambdas travel as a column of the test tables.
Q_DECLARE_METATYPE(Request)

class TestRfidManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fixes the locale, so that results do not depend on the settings of the machine that runs
        // the tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The spies record this enum as a signal argument and need its type registered to do so.
        qRegisterMetaType<RfidManager::RfidError>();
    }

    void theSameEngineTwiceFetchesOnce()
    {
        Session session;
        QVERIFY(session.fixture.connect());
        // The spies are set up before the first binding, so they see every signal it causes.
        QSignalSpy engineChanged(&session.manager, &RfidManager::engineChanged);
        QSignalSpy configChanged(&session.manager, &RfidManager::configChanged);

        session.manager.setEngine(session.fixture.engine);
        // Setting the engine already bound has to change nothing: no second signal and no second
        // fetch.
        session.manager.setEngine(session.fixture.engine);
        QTRY_COMPARE(session.manager.tags()->count(), 3);
        QTRY_COMPARE(session.manager.enrollmentTimeout(), 90);
        // Gives a second fetch, if there were one, the time to reach the server before the
        // requests are counted.
        QVERIFY(session.fixture.sync());

        QCOMPARE(engineChanged.count(), 1);
        // The three limits go from 0 to 120, 60 and 90 in a single signal, not one signal each.
        QCOMPARE(configChanged.count(), 1);
        QCOMPARE(session.server().requestCount(getTags), 1);
        QCOMPARE(session.server().requestCount(getConfig), 1);
        // Without a name, no parameters: all tags.
        QCOMPARE(session.server().lastRequest(getTags).params, QVariantMap());
        QCOMPARE(namesOf(session.manager.tags()),
                 (QStringList{QStringLiteral("Blue card"), QStringLiteral("Guest card"), QStringLiteral("Key fob")}));
        QCOMPARE(session.manager.plugInTimeout(), 120);
        QCOMPARE(session.manager.authorizationTimeout(), 60);
        // Binding also subscribes to the notifications of this namespace; without that the
        // server's changes would not be heard.
        QTRY_VERIFY(session.fixture.notificationNamespaces().contains(QStringLiteral("Rfid")));
    }

    void aNullEngineKeepsEverythingAndHearsNoMore()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy engineChanged(&session.manager, &RfidManager::engineChanged);
        QSignalSpy configChanged(&session.manager, &RfidManager::configChanged);
        // Marks where the requests of the binding end, so that the check at the end looks at later
        // ones only.
        const int requests = session.server().requests().count();

        session.manager.setEngine(nullptr);
        // Letting go of the engine is announced once, while the tags and limits stay readable and
        // configChanged stays silent.
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!session.manager.engine());
        QCOMPARE(session.manager.tags()->count(), 3);
        QCOMPARE(session.manager.plugInTimeout(), 120);
        QCOMPARE(configChanged.count(), 0);

        // Sent directly by the server, whatever the client subscribed to. A manager still
        // listening would drop the first tag and leave two.
        session.server().sendNotification(QStringLiteral("Rfid.TagRemoved"),
                                          {{QStringLiteral("inventoryItemId"), TestRfid::tagId(0)}});
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.manager.tags()->count(), 3);
        // The subscription is taken back too, which happens over the socket and therefore is
        // waited for.
        QTRY_VERIFY(!session.fixture.notificationNamespaces().contains(QStringLiteral("Rfid")));
        // Skips the requests made before the engine was taken away. Changing the subscription may
        // send something, but nothing that starts with the RFID namespace.
        for (const TestServerRequest &request : session.server().requests().mid(requests))
            QVERIFY2(!request.method.startsWith(QLatin1String("Rfid.")), qPrintable(request.method));
    }

    void anotherEngineStartsFromNothingAndDropsLateReplies()
    {
        Session first;
        QVERIFY(first.bind());
        // Keeps the reply to AddTag pending, so that it can arrive after the manager has moved to
        // another engine.
        first.server().holdBack(addTag);
        QSignalSpy added(&first.manager, &RfidManager::addTagReply);
        // A command id of 0 or more means that the request was sent; -1 would mean that it was
        // not.
        QVERIFY(first.manager.addTag(QStringLiteral("tester"), QStringLiteral("0411"), QString(), true, {}) >= 0);
        QVERIFY(first.server().waitForRequest(addTag));

        Session second;
        // The second server differs from the first, with two tags instead of three and a plug-in
        // limit of 30 instead of 120, so each value tells where it came from.
        second.rfid.tags.removeFirst();
        second.rfid.plugInTimeout = 30;
        // With the limits withheld, the zeros of the reset can be seen before the new values
        // replace them.
        second.server().holdBack(getConfig);
        QVERIFY(second.fixture.connect());
        QSignalSpy configChanged(&first.manager, &RfidManager::configChanged);
        QSignalSpy countChanged(first.manager.tags(), &RfidTags::countChanged);
        // A QPointer turns null when its object is deleted, which shows below that the old tag
        // objects are really gone and not just unlisted.
        const QPointer<RfidTagInfo> previous = first.manager.tags()->get(0);

        first.manager.setEngine(second.fixture.engine);
        // Nothing of the first server is left, in one change of the limits.
        QCOMPARE(first.manager.tags()->count(), 0);
        QVERIFY(!previous);
        // Three tags vanish in one step; removing them one by one would signal three times.
        QCOMPARE(countChanged.count(), 1);
        QCOMPARE(configChanged.count(), 1);
        QCOMPARE(first.manager.plugInTimeout(), 0);
        QCOMPARE(first.manager.authorizationTimeout(), 0);
        QCOMPARE(first.manager.enrollmentTimeout(), 0);
        // The tags of the second server come although its limits are still held back: the two
        // fetches do not wait for each other.
        QTRY_COMPARE(first.manager.tags()->count(), 2);

        // The first server answers late and announces a tag: neither reaches
        // the manager any more.
        const TestServerRequest pending = first.server().heldRequests().first();
        // The reply and the notification travel together, so one sync() covers both of them.
        first.server().reply(pending, TestServerReply::success({{QStringLiteral("rfidError"),
                                                                 QStringLiteral("RfidErrorNoError")}})
                                              .coalescedWith(TestServer::notification(
                                                      QStringLiteral("Rfid.TagAdded"),
                                                      {{QStringLiteral("tag"),
                                                        TestRfid::tagMap(someId(), QStringLiteral("tester"),
                                                                         QStringLiteral("Late"), true,
                                                                         QStringLiteral("0411"), {})}})));
        // The first engine is still connected and receives both messages; it is the manager that
        // no longer listens to it.
        QVERIFY(first.fixture.sync());
        QCOMPARE(added.count(), 0);
        QCOMPARE(first.manager.tags()->count(), 2);
        QVERIFY(!first.manager.tags()->getTagInfo(someId()));

        // Only one limit is in this reply; it suffices to show that the answers of the new server
        // are taken.
        second.server().reply(second.server().heldRequests().first(),
                              TestServerReply::success({{QStringLiteral("plugInTimeout"), 30}}));
        QTRY_COMPARE(first.manager.plugInTimeout(), 30);
        // The second session is destroyed before the first one, whose manager is still bound to
        // the second engine, so the manager is unbound here.
        first.manager.setEngine(nullptr);
    }

    void anEngineDestroyedUnderTheManagerIsLetGo()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy engineChanged(&session.manager, &RfidManager::engineChanged);

        delete session.fixture.engine;
        // The fixture must not go on using the deleted engine, so its pointer is cleared right
        // away.
        session.fixture.engine = nullptr;
        QVERIFY(!session.manager.engine());
        // The engine reads as null, yet no signal is emitted, unlike when it is taken away through
        // setEngine(nullptr).
        QCOMPARE(engineChanged.count(), 0);
        QCOMPARE(session.manager.tags()->count(), 3);
        QCOMPARE(session.manager.enrollmentTimeout(), 90);
        // The expected warning is announced beforehand; the test fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "Cannot send \"Rfid.RemoveTag\" without an engine");
        QCOMPARE(session.manager.removeTag(TestRfid::tagId(0)), -1);

        // A new engine binds as any other.
        session.fixture.engine = new Engine();
        // The new engine is put into the fixture first, as the fixture connects whichever engine
        // it holds.
        QVERIFY(session.fixture.connect());
        session.manager.setEngine(session.fixture.engine);
        // The tags kept from the lost engine are dropped as soon as the new one is bound, before
        // its own list has arrived.
        QCOMPARE(session.manager.tags()->count(), 0);
        QTRY_COMPARE(session.manager.tags()->count(), 3);
    }

    // One row for each kind of call: the call itself, the method and parameters expected on the
    // wire, and the signal that brings the answer. Three tests share this table, so a new row is
    // checked for its wire form, for a lost link and for a missing engine at once.
    void requests_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QByteArray>("replySignal");

        const QVariantMap eco = {{QStringLiteral("mode"), QStringLiteral("Eco")}};
        // The blanks around the name are cut: "  guest " travels as "guest".
        QTest::newRow("tags of an account, trimmed")
                << Request([](RfidManager *m) { return m->refreshTags(QStringLiteral("  guest ")); }) << getTags
                << QVariantMap{{QStringLiteral("username"), QStringLiteral("guest")}} << QByteArray("refreshTagsReply");
        // Three blanks are trimmed to nothing, and an empty name leaves the key out, which asks
        // for the tags of every account.
        QTest::newRow("tags of a name of blanks: all")
                << Request([](RfidManager *m) { return m->refreshTags(QStringLiteral("   ")); }) << getTags
                << QVariantMap() << QByteArray("refreshTagsReply");
        // The user name is trimmed but the code is not: " 04 AB " goes out with its blanks. A
        // display name of blanks and an empty profile are left out altogether.
        QTest::newRow("a tag with a blank name and no profile")
                << Request([](RfidManager *m) {
                       return m->addTag(QStringLiteral(" tester "), QStringLiteral(" 04 AB "), QStringLiteral("  "),
                                        true, {});
                   })
                << addTag
                << QVariantMap{{QStringLiteral("username"), QStringLiteral("tester")},
                               {QStringLiteral("code"), QStringLiteral(" 04 AB ")},
                               {QStringLiteral("enabled"), true}}
                << QByteArray("addTagReply");
        // The counterpart with both optional values: " Van " is sent as "Van", and the profile
        // goes along as given.
        QTest::newRow("a tag with a name and a profile")
                << Request([eco](RfidManager *m) {
                       return m->addTag(QStringLiteral("guest"), QStringLiteral("04CD"), QStringLiteral(" Van "),
                                        false, eco);
                   })
                << addTag
                << QVariantMap{{QStringLiteral("username"), QStringLiteral("guest")},
                               {QStringLiteral("code"), QStringLiteral("04CD")},
                               {QStringLiteral("displayName"), QStringLiteral("Van")},
                               {QStringLiteral("enabled"), false},
                               {QStringLiteral("profile"), eco}}
                << QByteArray("addTagReply");
        // Unlike when adding, the blank name goes out as an empty string and the empty profile as
        // an empty map. Left out, they could not be told from values that should stay as they are.
        QTest::newRow("an update sends name and profile, also empty")
                << Request([](RfidManager *m) {
                       return m->updateTag(TestRfid::tagId(1), QStringLiteral("  "), false, {});
                   })
                << "Rfid.UpdateTag"
                << QVariantMap{{QStringLiteral("inventoryItemId"), TestRfid::tagId(1)},
                               {QStringLiteral("displayName"), QString()},
                               {QStringLiteral("enabled"), false},
                               {QStringLiteral("profile"), QVariantMap()}}
                << QByteArray("updateTagReply");
        QTest::newRow("remove a tag")
                << Request([](RfidManager *m) { return m->removeTag(TestRfid::tagId(2)); }) << "Rfid.RemoveTag"
                << QVariantMap{{QStringLiteral("inventoryItemId"), TestRfid::tagId(2)}}
                << QByteArray("removeTagReply");
        // Enrolling trims like adding, at either end: " guest" becomes "guest" and "Fob " becomes
        // "Fob".
        QTest::newRow("enroll with a name and a profile")
                << Request([eco](RfidManager *m) {
                       return m->startEnrollment(charger(), QStringLiteral(" guest"), QStringLiteral("Fob "), true, eco);
                   })
                << "Rfid.StartEnrollment"
                << QVariantMap{{QStringLiteral("thingId"), charger()},
                               {QStringLiteral("username"), QStringLiteral("guest")},
                               {QStringLiteral("displayName"), QStringLiteral("Fob")},
                               {QStringLiteral("enabled"), true},
                               {QStringLiteral("profile"), eco}}
                << QByteArray("startEnrollmentReply");
        // As with adding, the empty name and profile are left out, while enabled is sent even when
        // false.
        QTest::newRow("enroll without name and profile")
                << Request([](RfidManager *m) {
                       return m->startEnrollment(charger(), QStringLiteral("tester"), QString(), false, {});
                   })
                << "Rfid.StartEnrollment"
                << QVariantMap{{QStringLiteral("thingId"), charger()},
                               {QStringLiteral("username"), QStringLiteral("tester")},
                               {QStringLiteral("enabled"), false}}
                << QByteArray("startEnrollmentReply");
        QTest::newRow("cancel an enrollment")
                << Request([](RfidManager *m) { return m->cancelEnrollment(someId()); }) << "Rfid.CancelEnrollment"
                << QVariantMap{{QStringLiteral("enrollmentId"), someId()}} << QByteArray("cancelEnrollmentReply");
        // The signal carries the name of the server's method, getConfigReply, although the call is
        // refreshConfig().
        QTest::newRow("read the limits") << Request([](RfidManager *m) { return m->refreshConfig(); }) << getConfig
                                         << QVariantMap() << QByteArray("getConfigReply");
        // The arguments stand in the order plug-in, authorization, enrollment; three different
        // values reveal a mix-up. A limit of 0 is sent like any other number.
        QTest::newRow("set the limits") << Request([](RfidManager *m) { return m->setConfig(0, 45, 86400); })
                                        << "Rfid.SetConfig"
                                        << QVariantMap{{QStringLiteral("plugInTimeout"), 0},
                                                       {QStringLiteral("authorizationTimeout"), 45},
                                                       {QStringLiteral("enrollmentTimeout"), 86400}}
                                        << QByteArray("setConfigReply");
    }

    void requestsGoInTheirWireForm_data() { requests_data(); }

    void requestsGoInTheirWireForm()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(QByteArray, replySignal);

        Session session;
        QVERIFY(session.bind());
        // Binding has already sent GetTags and GetConfig. Without clearing them, the wait below
        // could end on those instead of the request under test.
        session.server().clearRequests();
        // The table holds the signal as a name, so it is looked up in the manager's meta-object
        // for the spy.
        QSignalSpy replies(&session.manager, signalNamed<RfidManager>(replySignal));

        const int commandId = request(&session.manager);
        QVERIFY(commandId >= 0);
        QVERIFY(session.server().waitForRequest(method));
        const TestServerRequest sent = session.server().lastRequest(method);
        // The id returned to the caller is the one on the wire, and it comes back as the first
        // argument of the reply signal. Callers match replies to their requests by it.
        QCOMPARE(sent.commandId(), commandId);
        // Compares the whole map, so a key too many fails just as a missing one does.
        QCOMPARE(wire(sent.params), wire(params));
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
    }

    void aRequestLostWithTheLinkEndsAsABackendError_data() { requests_data(); }

    void aRequestLostWithTheLinkEndsAsABackendError()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QByteArray, replySignal);

        Session session;
        QVERIFY(session.bind());
        // Withheld, the answer cannot arrive before the link is cut.
        session.server().holdBack(method);
        QSignalSpy replies(&session.manager, signalNamed<RfidManager>(replySignal));

        const int commandId = request(&session.manager);
        QVERIFY(session.server().waitForRequest(method));
        session.server().closeConnections();
        // A request whose link is lost still ends with exactly one reply signal, so a caller
        // waiting for it is not left hanging.
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).value<RfidManager::RfidError>(), RfidManager::RfidErrorBackendError);
        // What was known stays.
        QCOMPARE(session.manager.tags()->count(), 3);
        QCOMPARE(session.manager.plugInTimeout(), 120);
    }

    void requestsWithoutAnEngineSendNothing_data() { requests_data(); }

    void requestsWithoutAnEngineSendNothing()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);

        Session session;
        QVERIFY(session.bind());
        session.manager.setEngine(nullptr);
        // The binding has already sent some of these methods, so the count is compared with this
        // one and not with 0.
        const int before = session.server().requestCount(method);

        // The warning has to name the very method that was not sent.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Cannot send \"%1\" without an engine").arg(method)));
        QCOMPARE(request(&session.manager), -1);
        // A request sent in spite of the missing engine would have reached the server by now.
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server().requestCount(method), before);
    }

    // How a reply turns into an error. A known error name is taken over, except that a failed
    // reply never reads as no error; a missing, empty or null name means success in a successful
    // reply and a backend error in a failed one.
    void replyErrors_data()
    {
        QTest::addColumn<QByteArray>("replySignal");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<TestServerReply>("reply");
        QTest::addColumn<RfidManager::RfidError>("error");

        const Request add = [](RfidManager *m) {
            return m->addTag(QStringLiteral("tester"), QStringLiteral("04EE"), QString(), true, {});
        };
        const Request remove = [](RfidManager *m) { return m->removeTag(TestRfid::tagId(0)); };
        // Builds the parameters of a reply that hold nothing but the error name.
        const auto withError = [](const QString &error) {
            return QVariantMap{{QStringLiteral("rfidError"), error}};
        };
        QTest::newRow("success without the key") << QByteArray("addTagReply") << add << addTag
                                                 << TestServerReply::success() << RfidManager::RfidErrorNoError;
        QTest::newRow("success with an empty key") << QByteArray("addTagReply") << add << addTag
                                                   << TestServerReply::success(withError(QString()))
                                                   << RfidManager::RfidErrorNoError;
        // A JSON null counts as no error named, just like an empty string.
        QTest::newRow("success with a null key")
                << QByteArray("removeTagReply") << remove << "Rfid.RemoveTag"
                << TestServerReply::success({{QStringLiteral("rfidError"), QVariant::fromValue(nullptr)}})
                << RfidManager::RfidErrorNoError;
        // The empty name reads as success in the row above with a successful reply, but here the
        // status of the reply decides.
        QTest::newRow("a failed reply with an empty key")
                << QByteArray("removeTagReply") << remove << "Rfid.RemoveTag"
                << TestServerReply::error(QStringLiteral("Internal error"), withError(QString()))
                << RfidManager::RfidErrorBackendError;
        QTest::newRow("a duplicate tag") << QByteArray("addTagReply") << add << addTag
                                         << TestServerReply::success(withError(QStringLiteral("RfidErrorDuplicateTag")))
                                         << RfidManager::RfidErrorDuplicateTag;
        // A name the client does not know must not pass as success, so it falls back to the
        // backend error although the reply itself succeeded.
        QTest::newRow("a name that is no key") << QByteArray("removeTagReply") << remove << "Rfid.RemoveTag"
                                               << TestServerReply::success(withError(QStringLiteral("TagIsOnFire")))
                                               << RfidManager::RfidErrorBackendError;
        QTest::newRow("a failed reply without the key")
                << QByteArray("removeTagReply") << remove << "Rfid.RemoveTag"
                << TestServerReply::error(QStringLiteral("Internal error")) << RfidManager::RfidErrorBackendError;
        // The two contradict each other, and the failed status wins over the name that claims
        // success.
        QTest::newRow("a failed reply that claims success")
                << QByteArray("addTagReply") << add << addTag
                << TestServerReply::error(QStringLiteral("Internal error"), withError(QStringLiteral("RfidErrorNoError")))
                << RfidManager::RfidErrorBackendError;
        // The name is more telling than the mere failure, so the caller learns that the tag was
        // not found.
        QTest::newRow("a failed reply with its reason")
                << QByteArray("removeTagReply") << remove << "Rfid.RemoveTag"
                << TestServerReply::error(QStringLiteral("Internal error"), withError(QStringLiteral("RfidErrorTagNotFound")))
                << RfidManager::RfidErrorTagNotFound;
        QTest::newRow("a refused enrollment")
                << QByteArray("startEnrollmentReply")
                << Request([](RfidManager *m) {
                       return m->startEnrollment(charger(), QStringLiteral("tester"), QString(), true, {});
                   })
                << "Rfid.StartEnrollment"
                << TestServerReply::success(withError(QStringLiteral("RfidErrorEnrollmentActive")))
                << RfidManager::RfidErrorEnrollmentActive;
    }

    void replyErrors()
    {
        QFETCH(QByteArray, replySignal);
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(TestServerReply, reply);
        QFETCH(RfidManager::RfidError, error);

        Session session;
        QVERIFY(session.bind());
        // The reply is set after the binding, whose own fetches thus get the regular answers.
        session.server().setReply(method, reply);
        QSignalSpy replies(&session.manager, signalNamed<RfidManager>(replySignal));

        const int commandId = request(&session.manager);
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).value<RfidManager::RfidError>(), error);
        // This signal has two more arguments, the enrollment id and the time it expires. After an
        // error both are empty, so there is no enrollment to cancel.
        if (replySignal == "startEnrollmentReply") {
            QVERIFY(replies.first().at(2).toUuid().isNull());
            QCOMPARE(replies.first().at(3).toString(), QString());
        }
        // Replies never change the list: only notifications do.
        QCOMPARE(session.manager.tags()->count(), 3);
    }

    // Each row is a failure, told by the status or by the error name. Two of them bring an empty
    // list along, which must not be mistaken for a server without tags.
    void aFailedTagListKeepsTheTags_data()
    {
        QTest::addColumn<TestServerReply>("reply");

        QTest::newRow("an error reply") << TestServerReply::error(QStringLiteral("Internal error"));
        QTest::newRow("an error reply with an empty list")
                << TestServerReply::error(QStringLiteral("Internal error"), {{QStringLiteral("tags"), QVariantList()}});
        QTest::newRow("the server's error")
                << TestServerReply::success({{QStringLiteral("rfidError"), QStringLiteral("RfidErrorBackendError")},
                                             {QStringLiteral("tags"), QVariantList()}});
    }

    void aFailedTagListKeepsTheTags()
    {
        QFETCH(TestServerReply, reply);

        Session session;
        QVERIFY(session.bind());
        // Set after the binding has brought the three tags that have to survive.
        session.server().setReply(getTags, reply);
        QSignalSpy replies(&session.manager, &RfidManager::refreshTagsReply);
        // The count alone would miss a list cleared and filled again; the reset signal would
        // betray it.
        QSignalSpy reset(session.manager.tags(), &QAbstractItemModel::modelReset);

        const int commandId = session.manager.refreshTags();
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).value<RfidManager::RfidError>(), RfidManager::RfidErrorBackendError);
        QCOMPARE(session.manager.tags()->count(), 3);
        QCOMPARE(reset.count(), 0);
    }

    void aTagListOfOneAccountReplacesTheList()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy replies(&session.manager, &RfidManager::refreshTagsReply);
        // The list then holds what was asked for, not a merger with what was there: three tags
        // become one.
        session.manager.refreshTags(QStringLiteral("guest"));
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(namesOf(session.manager.tags()), QStringList{QStringLiteral("Guest card")});
    }

    // The expected limits stand in the order plug-in, authorization, enrollment and start from
    // 120, 60 and 90 after the binding. The last column counts the configChanged signals.
    void limits_data()
    {
        QTest::addColumn<bool>("notification");
        QTest::addColumn<TestServerReply>("reply");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QList<int>>("limits");
        QTest::addColumn<int>("changes");

        // Keys that are missing leave their limits alone: 120 and 60 stay, and 90 becomes 300.
        QTest::newRow("only one key") << true << TestServerReply() << QVariantMap{{QStringLiteral("enrollmentTimeout"), 300}}
                                      << QList<int>{120, 60, 300} << 1;
        // Three limits change but the signal comes once. The 0 is a value of its own, not a
        // missing one.
        QTest::newRow("all three") << true << TestServerReply()
                                   << QVariantMap{{QStringLiteral("plugInTimeout"), 0},
                                                  {QStringLiteral("authorizationTimeout"), 10},
                                                  {QStringLiteral("enrollmentTimeout"), 20}}
                                   << QList<int>{0, 10, 20} << 1;
        // Values equal to those known are no change, so nothing is signalled.
        QTest::newRow("the values known") << true << TestServerReply()
                                          << QVariantMap{{QStringLiteral("plugInTimeout"), 120},
                                                         {QStringLiteral("authorizationTimeout"), 60}}
                                          << QList<int>{120, 60, 90} << 0;
        // The text cannot be converted and gives 0, so the plug-in limit drops from 120 to 0. That
        // differs from a missing key, which would keep 120.
        QTest::newRow("no number reads as 0") << true << TestServerReply()
                                              << QVariantMap{{QStringLiteral("plugInTimeout"), QStringLiteral("soon")}}
                                              << QList<int>{0, 60, 90} << 1;
        // A reply may also bring part of the limits: only the authorization limit changes, from 60
        // to 5.
        QTest::newRow("a read reply")
                << false
                << TestServerReply::success({{QStringLiteral("rfidError"), QStringLiteral("RfidErrorNoError")},
                                             {QStringLiteral("authorizationTimeout"), 5}})
                << QVariantMap() << QList<int>{120, 5, 90} << 1;
        // The 5 in the reply is ignored because the reply failed; 60 stays.
        QTest::newRow("a failed read keeps them")
                << false
                << TestServerReply::error(QStringLiteral("Internal error"), {{QStringLiteral("authorizationTimeout"), 5}})
                << QVariantMap() << QList<int>{120, 60, 90} << 0;
        // The reply succeeded, but the error name in it has the same effect as a failed status.
        QTest::newRow("a refused read keeps them")
                << false
                << TestServerReply::success({{QStringLiteral("rfidError"), QStringLiteral("RfidErrorBackendError")},
                                             {QStringLiteral("authorizationTimeout"), 5}})
                << QVariantMap() << QList<int>{120, 60, 90} << 0;
    }

    void limits()
    {
        QFETCH(bool, notification);
        QFETCH(TestServerReply, reply);
        QFETCH(QVariantMap, params);
        QFETCH(QList<int>, limits);
        QFETCH(int, changes);

        Session session;
        QVERIFY(session.bind());
        // Set up after the binding, so the signal for the first limits is not counted.
        QSignalSpy configChanged(&session.manager, &RfidManager::configChanged);
        if (notification) {
            session.server().sendNotification(QStringLiteral("Rfid.ConfigChanged"), params);
            // Notifications have no reply to wait for, so sync() marks the point at which the
            // message has been handled.
            QVERIFY(session.fixture.sync());
        } else {
            session.server().setReply(getConfig, reply);
            QSignalSpy replies(&session.manager, &RfidManager::getConfigReply);
            session.manager.refreshConfig();
            QTRY_COMPARE(replies.count(), 1);
            // The limits are in place when the reply is announced.
            QCOMPARE(configChanged.count(), changes);
        }
        QCOMPARE((QList<int>{session.manager.plugInTimeout(), session.manager.authorizationTimeout(),
                             session.manager.enrollmentTimeout()}),
                 limits);
        // Checked for both ways in; for a notification, this is the only look at the count.
        QCOMPARE(configChanged.count(), changes);
    }

    // Each row is one way in which the first fetch of the limits ends. The last column is the end
    // of the message shown to the user, and an empty one marks the row that succeeds.
    void theLimitsAreKnownOnlyOnceTheServerSaidThem_data()
    {
        QTest::addColumn<TestServerReply>("reply");
        // How the failure ends; empty for an answer.
        QTest::addColumn<QString>("why");

        QTest::newRow("answered") << TestServerReply::success({{QStringLiteral("rfidError"), QStringLiteral("RfidErrorNoError")},
                                                               {QStringLiteral("plugInTimeout"), 30},
                                                               {QStringLiteral("authorizationTimeout"), 40},
                                                               {QStringLiteral("enrollmentTimeout"), 50}})
                                  << QString();
        // The server's own words are appended to the explanation.
        QTest::newRow("refused") << TestServerReply::error(QStringLiteral("Not now"))
                                 << QStringLiteral("The server refused it: Not now");
        // The reply succeeds but names an error, which is put into a sentence about what was
        // attempted.
        QTest::newRow("the server's error")
                << TestServerReply::success({{QStringLiteral("rfidError"), QStringLiteral("RfidErrorBackendError")}})
                << QStringLiteral("The server could not do “Read the time limits”. Try again later.");
        // The parameters are an array where an object is expected, so there is nothing to read the
        // limits from.
        QTest::newRow("unreadable") << TestServerReply::successWithParamsText("[]")
                                    << QStringLiteral("The server's answer could not be read.");
    }

    // Until the server said them, "no limit" would read as its word: the
    // limits are on their way, in or failed apart from the tags, whose
    // loading they leave alone; asked again, they come.
    void theLimitsAreKnownOnlyOnceTheServerSaidThem()
    {
        QFETCH(TestServerReply, reply);
        QFETCH(QString, why);
        const QString config = QStringLiteral("config");

        Session session;
        // Held back before the engine connects, so that the state between asking and answering can
        // be observed.
        session.server().holdBack(getConfig);
        QVERIFY(session.fixture.connect());
        session.manager.setEngine(session.fixture.engine);
        QVERIFY(session.server().waitForRequest(getConfig));
        QCOMPARE(session.manager.listStates().value(config).toInt(), int(ListState::OnItsWay));
        // The tags arrive and loading ends while the limits are still outstanding, so a slow
        // answer about the limits does not keep the tag list waiting.
        QTRY_COMPARE(session.manager.tags()->count(), 3);
        QVERIFY(!session.manager.loading());

        session.server().reply(session.server().heldRequests().constFirst(), reply);
        QVERIFY(session.fixture.sync());
        // The row with an answer ends here; what follows is about failures and asking again.
        if (why.isEmpty()) {
            QCOMPARE(session.manager.listStates().value(config).toInt(), int(ListState::In));
            QCOMPARE(session.manager.enrollmentTimeout(), 50);
            QVERIFY(session.manager.loadFailures().isEmpty());
            return;
        }
        QCOMPARE(session.manager.listStates().value(config).toInt(), int(ListState::Failed));
        const QString said = session.manager.loadFailures().value(config).toString();
        // The message consists of a fixed beginning that says what is missing and an end that
        // gives the reason.
        QVERIFY2(said.startsWith(QStringLiteral("The time limits could not be loaded.")), qPrintable(said));
        QVERIFY2(said.endsWith(why), qPrintable(said));

        // The first request has been counted already, so the wait is for one more than this.
        const int asked = session.server().requestCount(getConfig);
        session.manager.fetchAgain();
        QVERIFY(session.server().waitForRequests(getConfig, asked + 1));
        // Asking again takes the state from failed back to on its way.
        QCOMPARE(session.manager.listStates().value(config).toInt(), int(ListState::OnItsWay));
        // The tags had loaded, so fetching again leaves them alone: GetTags was sent once, at the
        // binding.
        QCOMPARE(session.server().requestCount(getTags), 1);
        // The request just repeated is the newest among those held back, hence the last in the
        // list.
        session.server().reply(session.server().heldRequests().constLast(),
                               TestServerReply::success({{QStringLiteral("rfidError"), QStringLiteral("RfidErrorNoError")},
                                                         {QStringLiteral("plugInTimeout"), 30},
                                                         {QStringLiteral("authorizationTimeout"), 40},
                                                         {QStringLiteral("enrollmentTimeout"), 50}}));
        QTRY_COMPARE(session.manager.listStates().value(config).toInt(), int(ListState::In));
        QCOMPARE(session.manager.enrollmentTimeout(), 50);
        // The earlier failure must not linger once the limits are in.
        QVERIFY(session.manager.loadFailures().isEmpty());
    }

    void theServersWordOnAllThreeLimitsMakesThemKnown_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<int>("state");

        QTest::newRow("all three") << QVariantMap{{QStringLiteral("plugInTimeout"), 0},
                                                  {QStringLiteral("authorizationTimeout"), 10},
                                                  {QStringLiteral("enrollmentTimeout"), 20}}
                                   << int(ListState::In);
        // The limit that came is taken over, but the other two are still unknown, so the state
        // stays failed.
        QTest::newRow("one of them") << QVariantMap{{QStringLiteral("enrollmentTimeout"), 20}} << int(ListState::Failed);
    }

    // Where asking failed, a notification of the whole configuration says
    // it; one of a single limit leaves the others unknown.
    void theServersWordOnAllThreeLimitsMakesThemKnown()
    {
        QFETCH(QVariantMap, params);
        QFETCH(int, state);

        Session session;
        // Set before the binding, so that its first fetch of the limits already fails.
        session.server().setReply(getConfig, TestServerReply::error(QStringLiteral("Not now")));
        QVERIFY(session.bind());
        QCOMPARE(session.manager.listStates().value(QStringLiteral("config")).toInt(), int(ListState::Failed));
        session.server().sendNotification(QStringLiteral("Rfid.ConfigChanged"), params);
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.manager.listStates().value(QStringLiteral("config")).toInt(), state);
        // Holds for both rows: a limit the server has said is used even if the configuration as a
        // whole does not count as known.
        QCOMPARE(session.manager.enrollmentTimeout(), 20);
    }

    void savedLimitsComeBackFromTheServer()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy configChanged(&session.manager, &RfidManager::configChanged);
        QSignalSpy replies(&session.manager, &RfidManager::setConfigReply);

        // Only the plug-in limit differs from 120, 60 and 90, so one change is expected.
        session.manager.setConfig(300, 60, 90);
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(1).value<RfidManager::RfidError>(), RfidManager::RfidErrorNoError);
        // Read without waiting: the new value is in place when the reply is signalled.
        QCOMPARE(session.manager.plugInTimeout(), 300);
        // Lets the server's notification arrive as well, so that the count below covers both
        // messages.
        QVERIFY(session.fixture.sync());
        // The reply brought the value, the notification nothing new.
        QCOMPARE(configChanged.count(), 1);

        // The server refuses 90000 for the enrollment limit, and the refused value must not stay
        // behind in the manager.
        session.manager.setConfig(300, 60, 90000);
        QTRY_COMPARE(replies.count(), 2);
        QCOMPARE(replies.last().at(1).value<RfidManager::RfidError>(), RfidManager::RfidErrorInvalidParameter);
        QCOMPARE(session.manager.enrollmentTimeout(), 90);
    }

    // Each row gives a notification, the tag names expected afterwards in list order, and the
    // signal it should cause, empty for none.
    void notifications_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("emitted");

        const QStringList fixture = {QStringLiteral("Blue card"), QStringLiteral("Guest card"), QStringLiteral("Key fob")};
        // Called "Alpha" so that it belongs at the very top; a tag merely appended to the list
        // would fail the comparison.
        const QVariantMap newTag = TestRfid::tagMap(someId(), QStringLiteral("guest"), QStringLiteral("Alpha"), true,
                                                    QStringLiteral("0499"), {});
        const QStringList withNewTag = QStringList{QStringLiteral("Alpha")} + fixture;

        // This row and the next two send the same tag in three forms: under either of two keys or
        // directly as the parameters. The outcome has to be the same.
        QTest::newRow("a tag under \"tag\"") << "Rfid.TagAdded" << QVariantMap{{QStringLiteral("tag"), newTag}}
                                             << withNewTag << QByteArray();
        QTest::newRow("a tag under \"rfidTag\"") << "Rfid.TagAdded" << QVariantMap{{QStringLiteral("rfidTag"), newTag}}
                                                 << withNewTag << QByteArray();
        QTest::newRow("a tag in the params themselves") << "Rfid.TagAdded" << newTag << withNewTag << QByteArray();
        // The parameters hold a user name but no tag, so they must not be taken for a tag
        // themselves.
        QTest::newRow("no tag") << "Rfid.TagAdded" << QVariantMap{{QStringLiteral("username"), QStringLiteral("guest")}}
                                << fixture << QByteArray();
        // Only the name is sent along with the id. The tag found by its id, "Key fob" until now,
        // moves from the last row to the first.
        QTest::newRow("a changed tag moves")
                << "Rfid.TagChanged"
                << QVariantMap{{QStringLiteral("inventoryItemId"), TestRfid::tagId(1)},
                               {QStringLiteral("displayName"), QStringLiteral("Access fob")}}
                << QStringList{QStringLiteral("Access fob"), QStringLiteral("Blue card"), QStringLiteral("Guest card")}
                << QByteArray();
        QTest::newRow("a removed tag") << "Rfid.TagRemoved"
                                       << QVariantMap{{QStringLiteral("inventoryItemId"), TestRfid::tagId(0)}}
                                       << QStringList{QStringLiteral("Guest card"), QStringLiteral("Key fob")}
                                       << QByteArray();
        // With no id, or a null one as in the next row, there is nothing to look for, and no tag
        // may disappear.
        QTest::newRow("a removal without id") << "Rfid.TagRemoved" << QVariantMap() << fixture << QByteArray();
        QTest::newRow("a removal with a null id") << "Rfid.TagRemoved"
                                                  << QVariantMap{{QStringLiteral("inventoryItemId"), QUuid()}}
                                                  << fixture << QByteArray();
        // The tag comes with the notification itself, without a separate announcement, and is
        // listed from there.
        QTest::newRow("a finished enrollment with its tag")
                << "Rfid.EnrollmentFinished"
                << QVariantMap{{QStringLiteral("enrollmentId"), someId()},
                               {QStringLiteral("thingId"), charger()},
                               {QStringLiteral("rfidError"), QStringLiteral("RfidErrorNoError")},
                               {QStringLiteral("tag"), newTag}}
                << withNewTag << QByteArray("enrollmentFinished");
        // An enrollment that ends in an error is finished too: the signal comes, with the error
        // and without a tag.
        QTest::newRow("a finished enrollment without a tag")
                << "Rfid.EnrollmentFinished"
                << QVariantMap{{QStringLiteral("enrollmentId"), someId()},
                               {QStringLiteral("thingId"), charger()},
                               {QStringLiteral("rfidError"), QStringLiteral("RfidErrorDuplicateTag")}}
                << fixture << QByteArray("enrollmentFinished");
        // A cancellation and a timeout carry the same two ids and have a signal each; neither
        // touches the list.
        QTest::newRow("a cancelled enrollment")
                << "Rfid.EnrollmentCanceled"
                << QVariantMap{{QStringLiteral("enrollmentId"), someId()}, {QStringLiteral("thingId"), charger()}}
                << fixture << QByteArray("enrollmentCanceled");
        QTest::newRow("a timed-out enrollment")
                << "Rfid.EnrollmentTimedOut"
                << QVariantMap{{QStringLiteral("enrollmentId"), someId()}, {QStringLiteral("thingId"), charger()}}
                << fixture << QByteArray("enrollmentTimedOut");
        // Authorizations and denials change neither the tags nor emit one of the signals watched;
        // they are only logged.
        QTest::newRow("an authorisation") << "Rfid.Authorized"
                                          << QVariantMap{{QStringLiteral("inventoryItemId"), TestRfid::tagId(0)}}
                                          << fixture << QByteArray();
        QTest::newRow("a denial") << "Rfid.Denied"
                                  << QVariantMap{{QStringLiteral("inventoryItemId"), TestRfid::tagId(2)}} << fixture
                                  << QByteArray();
    }

    void notifications()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, emitted);

        Session session;
        QVERIFY(session.bind());
        // No row expects configChanged. It is watched to show that none of these notifications is
        // taken for a change of the limits.
        const QList<QByteArray> signalNames = {QByteArray("enrollmentFinished"), QByteArray("enrollmentCanceled"),
                                               QByteArray("enrollmentTimedOut"), QByteArray("configChanged")};
        // A QSignalSpy can be neither copied nor moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const QByteArray &name : signalNames)
            spies.push_back(std::make_unique<QSignalSpy>(&session.manager, signalNamed<RfidManager>(name)));

        // Debug messages of this category are switched on by the rule, as the last check looks for
        // one of them.
        TestLogCapture log(QStringLiteral("RfidExperience.debug=true"));
        session.server().sendNotification(notification, params);
        QVERIFY(session.fixture.sync());

        QCOMPARE(namesOf(session.manager.tags()), names);
        for (int i = 0; i < signalNames.count(); ++i) {
            const bool wanted = signalNames.at(i) == emitted;
            // Also checks the signals that are not wanted, so a notification that sets off the
            // wrong one is caught.
            QCOMPARE(spies.at(i)->count(), wanted ? 1 : 0);
            if (!wanted)
                continue;
            const QList<QVariant> arguments = spies.at(i)->first();
            // The enrollment id and the thing id come first in all three enrollment signals, so
            // these two checks serve each of them.
            QCOMPARE(arguments.at(0).toUuid(), someId());
            QCOMPARE(arguments.at(1).toUuid(), charger());
            if (emitted == "enrollmentFinished") {
                // In the rows for a finished enrollment the tag and the error go together: with a
                // tag there is no error, without one it is the duplicate.
                const bool withTag = params.contains(QStringLiteral("tag"));
                QCOMPARE(arguments.at(2).value<RfidManager::RfidError>(),
                         withTag ? RfidManager::RfidErrorNoError : RfidManager::RfidErrorDuplicateTag);
                QCOMPARE(arguments.at(3).value<RfidTagInfo *>() != nullptr, withTag);
            }
        }
        if (notification == QLatin1String("Rfid.Authorized") || notification == QLatin1String("Rfid.Denied"))
            QVERIFY(log.text().contains(QStringLiteral("RFID authorization notification:")));
    }

    void aFinishedEnrollmentHandsOverItsListedTag()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy started(&session.manager, &RfidManager::startEnrollmentReply);
        RfidTagInfo *finishedTag = nullptr;
        // Starts at -1, a count no list can have, so the wait below cannot end before the signal
        // has come.
        int countAtFinish = -1;
        QUuid finishedEnrollment;
        // Starts as an error, so that finding no error afterwards proves it came with the signal.
        RfidManager::RfidError finishedError = RfidManager::RfidErrorBackendError;
        // A direct handler instead of a spy, because the count has to be read at the moment of the
        // signal: the tag must be in the list by then, not some time later.
        connect(&session.manager, &RfidManager::enrollmentFinished, this,
                [&](const QUuid &enrollmentId, const QUuid &, RfidManager::RfidError error, RfidTagInfo *tag) {
                    finishedEnrollment = enrollmentId;
                    finishedError = error;
                    finishedTag = tag;
                    countAtFinish = session.manager.tags()->count();
                });

        session.manager.startEnrollment(charger(), QStringLiteral("guest"), QStringLiteral("Van fob"), true,
                                        {{QStringLiteral("mode"), QStringLiteral("Eco")}});
        QTRY_COMPARE(started.count(), 1);
        QCOMPARE(started.first().at(1).value<RfidManager::RfidError>(), RfidManager::RfidErrorNoError);
        const QUuid enrollmentId = started.first().at(2).toUuid();
        // The id handed to the caller is the one under which the server runs the enrollment.
        QCOMPARE(enrollmentId, session.rfid.runningEnrollment());
        // The expiry time arrives as ISO text and has to be parsed before it can be compared.
        const QDateTime expiresAt = QDateTime::fromString(started.first().at(3).toString(), Qt::ISODate);
        QVERIFY(expiresAt.isValid());
        // The limit in force is 90 seconds, so the time left has to lie above 60 and below 120.
        // The margin allows for slow runs and for rounding to whole seconds.
        QVERIFY(qAbs(QDateTime::currentDateTimeUtc().secsTo(expiresAt) - 90) < 30);

        // Plays the part of the charger: the server is told that a tag with this code was held up
        // to it.
        QVERIFY(session.rfid.finishEnrollment(enrollmentId, QStringLiteral("04F00D")));
        // Three sample tags and the new one make four, counted while the signal was being handled.
        QTRY_COMPARE(countAtFinish, 4);
        QCOMPARE(finishedEnrollment, enrollmentId);
        QCOMPARE(finishedError, RfidManager::RfidErrorNoError);
        QVERIFY(finishedTag);
        QCOMPARE(finishedTag->displayName(), QStringLiteral("Van fob"));
        QCOMPARE(finishedTag->username(), QStringLiteral("guest"));
        QCOMPARE(finishedTag->tagHash(), TestRfid::tagHash(QStringLiteral("04F00D")));
        // Compares pointers: the tag handed over is the very object in the list, not a copy, so
        // later changes of the listed tag show in it.
        QCOMPARE(session.manager.tags()->getTagInfo(finishedTag->inventoryItemId()), finishedTag);
    }

    void enrollmentsEndAsTheServerSays()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy started(&session.manager, &RfidManager::startEnrollmentReply);
        QSignalSpy cancelled(&session.manager, &RfidManager::enrollmentCanceled);
        QSignalSpy cancelReplies(&session.manager, &RfidManager::cancelEnrollmentReply);
        QSignalSpy timedOut(&session.manager, &RfidManager::enrollmentTimedOut);

        session.manager.startEnrollment(charger(), QStringLiteral("tester"), QString(), true, {});
        QTRY_COMPARE(started.count(), 1);
        const QUuid first = started.last().at(2).toUuid();
        session.manager.cancelEnrollment(first);
        // Two messages follow a cancellation, the reply and the notification. Only the
        // notification is waited for, so the reply has to be in by then, as the next line checks.
        QTRY_COMPARE(cancelled.count(), 1);
        QCOMPARE(cancelReplies.count(), 1);
        QCOMPARE(cancelReplies.first().at(1).value<RfidManager::RfidError>(), RfidManager::RfidErrorNoError);
        QCOMPARE(cancelled.first().at(0).toUuid(), first);
        QCOMPARE(cancelled.first().at(1).toUuid(), charger());

        // A second enrollment for the same charger can start because the first one has ended.
        session.manager.startEnrollment(charger(), QStringLiteral("tester"), QString(), true, {});
        QTRY_COMPARE(started.count(), 2);
        // The spy keeps both replies, so the newest one is read.
        const QUuid second = started.last().at(2).toUuid();
        QVERIFY(second != first);
        // The server ends this enrollment by itself, without a request from the client and without
        // waiting for the 90 seconds.
        QVERIFY(session.rfid.timeOutEnrollment(second));
        QTRY_COMPARE(timedOut.count(), 1);
        QCOMPARE(timedOut.first().at(0).toUuid(), second);
        // Neither a cancelled nor a timed-out enrollment leaves a tag behind.
        QCOMPARE(session.manager.tags()->count(), 3);
    }

    // The outcomes differ because each one takes another path through the client, with log lines
    // of its own. The row with a default reply leaves the server's regular answer in place.
    void noLogLineHoldsATagCode_data()
    {
        QTest::addColumn<TestServerReply>("reply");

        QTest::newRow("accepted") << TestServerReply();
        QTest::newRow("an error reply, whose request the client logs")
                << TestServerReply::error(QStringLiteral("Internal error"));
        // Stands for no answer at all; the test then holds the request back and cuts the link.
        QTest::newRow("lost with the link") << TestServerReply::none();
    }

    void noLogLineHoldsATagCode()
    {
        QFETCH(TestServerReply, reply);

        // Long and distinctive, so finding it in the log can only mean that the code of this tag
        // was written there.
        const QString code = QStringLiteral("04C0DE5EC4E7");
        Session session;
        QVERIFY(session.bind());
        if (!reply.send)
            session.server().holdBack(addTag);
        else if (reply.status == QLatin1String("error"))
            session.server().setReply(addTag, reply);
        QSignalSpy replies(&session.manager, &RfidManager::addTagReply);

        // Starts right before the request, so its sending, its answer and a reconnection are
        // captured.
        TestLogCapture log;
        session.manager.addTag(QStringLiteral("tester"), code, QStringLiteral("Card"), true, {});
        QVERIFY(session.server().waitForRequest(addTag));
        // The full code has to reach the server. It is kept out of the log, not out of the
        // request.
        QCOMPARE(session.server().lastRequest(addTag).params.value(QStringLiteral("code")).toString(), code);
        if (!reply.send)
            session.server().closeConnections();
        QTRY_COMPARE(replies.count(), 1);
        // In the row that loses the link, the client has to connect again first, since sync()
        // needs a working connection. In the other rows the condition holds at once.
        QTRY_VERIFY_WITH_TIMEOUT(session.fixture.engine->jsonRpcClient()->connected(), TestBounds::pageSettles());
        QVERIFY(session.fixture.sync());

        // An empty capture would pass the last check without proving anything.
        QVERIFY(!log.lines().isEmpty());
        // Makes sure that the line quoting the request was really written, as that is the one most
        // likely to contain the code.
        if (reply.status == QLatin1String("error"))
            QVERIFY(log.text().contains(QStringLiteral("Request was:")));
        // On failure the whole captured log is printed, which shows the line that holds the code.
        QVERIFY2(!log.text().contains(code), qPrintable(log.text()));
    }
};

QTEST_MAIN(TestRfidManager)
#include "tst_rfidmanager.moc"
