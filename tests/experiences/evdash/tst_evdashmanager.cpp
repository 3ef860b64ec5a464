// The EV-dash manager against the test server's EV dashboard over a real
// socket: binding to engines, the switch and the accounts read from replies
// and notifications, the requests with their errors, and the passwords
// kept out of the log.

#include "experiences/evdash/evdashmanager.h"
#include "experiences/evdash/evdashusers.h"

#include "connection/session/liststate.h"

#include "enginefixture.h"
#include "signalnamed.h"
#include "testevdash.h"
#include "testlogcapture.h"

#include <QAbstractItemModelTester>
#include <QJsonValue>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Request = std::function<int(EvDashManager *)>;

const QString getEnabled = QStringLiteral("EvDash.GetEnabled");
const QString getUsers = QStringLiteral("EvDash.GetUsers");
const QString addUser = QStringLiteral("EvDash.AddUser");

// Reads the names through the model's role in row order, so comparing the result checks the order
// of the accounts as well.
QStringList namesOf(const EvDashUsers *users)
{
    QStringList names;
    for (int row = 0; row < users->rowCount(); ++row)
        names.append(users->data(users->index(row), EvDashUsers::RoleName).toString());
    return names;
}

// One server with the EV dashboard, an engine that connects to it and a
// manager whose accounts a model tester watches from the start.
struct Session
{
    // The members are built in the order they are declared: the server in the fixture first, then
    // the dashboard that attaches to it, and the tester after the manager whose model it takes.
    // They go in the opposite order, so the manager is destroyed before the fixture with its
    // engine.
    Session()
        : evDash(&fixture.server),
          tester(manager.users(), QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
    }

    // Connects, binds the manager and waits until both fetches are handled.
    bool bind()
    {
        if (!fixture.connect())
            return false;
        // The engine is connected before the manager gets it, so the manager fetches at once and
        // the wait below has a request to find.
        manager.setEngine(fixture.engine);
        return fixture.server.waitForRequest(getUsers) && fixture.sync();
    }

    TestServer &server() { return fixture.server; }

    EngineFixture fixture;
    TestEvDash evDash;
    EvDashManager manager;
    QAbstractItemModelTester tester;
};

} // namespace

// Lets a std::function travel in a QVariant, which the data columns and QFETCH need. It has to
// stand outside the unnamed namespace and before its first use.
Q_DECLARE_METATYPE(Request)

class TestEvDashManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A fixed locale keeps the texts compared further down from depending on the machine the
        // tests run on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The error type has to be registered for QSignalSpy to record it as a signal argument.
        qRegisterMetaType<EvDashManager::EvDashError>();
    }

    void theSameEngineTwiceFetchesOnce()
    {
        Session session;
        QVERIFY(session.fixture.connect());
        QSignalSpy engineChanged(&session.manager, &EvDashManager::engineChanged);
        QSignalSpy enabledChanged(&session.manager, &EvDashManager::enabledChanged);

        session.manager.setEngine(session.fixture.engine);
        // The second call has to change nothing: no further signal, and no second fetch of the
        // switch or the accounts.
        session.manager.setEngine(session.fixture.engine);
        QTRY_VERIFY(session.manager.enabled());
        QTRY_COMPARE(session.manager.users()->rowCount(), 2);
        // A round trip before counting, so that a surplus request would have reached the server by
        // now.
        QVERIFY(session.fixture.sync());

        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(enabledChanged.count(), 1);
        QCOMPARE(session.server().requestCount(getEnabled), 1);
        QCOMPARE(session.server().requestCount(getUsers), 1);
        QCOMPARE(namesOf(session.manager.users()), (QStringList{QStringLiteral("Guest"), QStringLiteral("owner")}));
        // Binding also subscribes to the dashboard's notifications. That takes an exchange of its
        // own with the server, so the test waits for it.
        QTRY_VERIFY(session.fixture.notificationNamespaces().contains(QStringLiteral("EvDash")));
    }

    void aNullEngineKeepsEverythingAndHearsNoMore()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy engineChanged(&session.manager, &EvDashManager::engineChanged);
        // Remembers how many requests there were, so that the loop at the end looks only at those
        // sent after the engine was taken away.
        const int requests = session.server().requests().count();

        session.manager.setEngine(nullptr);
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!session.manager.engine());
        // Letting go of the engine does not clear what was read: the switch stays on and both
        // accounts stay listed.
        QVERIFY(session.manager.enabled());
        QCOMPARE(session.manager.users()->rowCount(), 2);

        // The connection itself is still open. The account goes on the server, and the manager
        // must not follow.
        session.evDash.removeUser(QStringLiteral("owner"));
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.manager.users()->rowCount(), 2);
        // The subscription is withdrawn as well, not just ignored on this side.
        QTRY_VERIFY(!session.fixture.notificationNamespaces().contains(QStringLiteral("EvDash")));
        for (const TestServerRequest &request : session.server().requests().mid(requests))
            QVERIFY2(!request.method.startsWith(QLatin1String("EvDash.")), qPrintable(request.method));
    }

    void anotherEngineStartsFromNothingAndDropsLateReplies()
    {
        Session first;
        QVERIFY(first.bind());
        // Keeps the first server's answer open, so that it can arrive after the manager has moved
        // to the other engine.
        first.server().holdBack(addUser);
        QSignalSpy added(&first.manager, &EvDashManager::addUserReply);
        QVERIFY(first.manager.addUser(QStringLiteral("late"), QStringLiteral("secret")) >= 0);
        QVERIFY(first.server().waitForRequest(addUser));

        // Only the server and the engine of this session are used; its own manager never gets an
        // engine.
        Session second;
        second.evDash.usernames = {QStringLiteral("carol")};
        // With this answer held back, the switch can be seen falling to off and staying there
        // until the second server speaks.
        second.server().holdBack(getEnabled);
        QVERIFY(second.fixture.connect());
        QSignalSpy enabledChanged(&first.manager, &EvDashManager::enabledChanged);

        first.manager.setEngine(second.fixture.engine);
        // Nothing of the first server is left.
        QVERIFY(!first.manager.enabled());
        // The switch was on with the first server, so the reset is one change from true to false.
        QCOMPARE(enabledChanged.count(), 1);
        QCOMPARE(first.manager.users()->rowCount(), 0);
        QTRY_COMPARE(namesOf(first.manager.users()), QStringList{QStringLiteral("carol")});

        // The late reply and a notification about the same account go out together on the first
        // connection. Neither may touch the manager any more: no reply signal, and no "late" among
        // the accounts.
        first.server().reply(first.server().heldRequests().first(),
                             TestServerReply::success({{QStringLiteral("evDashError"), QStringLiteral("EvDashErrorNoError")}})
                                     .coalescedWith(TestServer::notification(QStringLiteral("EvDash.UserAdded"),
                                                                             {{QStringLiteral("username"),
                                                                               QStringLiteral("late")}})));
        // The round trip goes over the first connection, so both messages have been handled by the
        // time the checks run.
        QVERIFY(first.fixture.sync());
        QCOMPARE(added.count(), 0);
        QCOMPARE(namesOf(first.manager.users()), QStringList{QStringLiteral("carol")});

        // The second server's answer still counts, which shows that only the old engine's replies
        // are dropped.
        second.server().reply(second.server().heldRequests().first(),
                              TestServerReply::success({{QStringLiteral("enabled"), true}}));
        QTRY_VERIFY(first.manager.enabled());
        // The second session is destroyed before the first, so the manager has to release that
        // engine while it still exists.
        first.manager.setEngine(nullptr);
    }

    void anEngineDestroyedUnderTheManagerIsLetGo()
    {
        Session session;
        QVERIFY(session.bind());
        QSignalSpy engineChanged(&session.manager, &EvDashManager::engineChanged);

        delete session.fixture.engine;
        // The fixture's pointer is cleared at once, so nothing uses or deletes the engine a second
        // time.
        session.fixture.engine = nullptr;
        QVERIFY(!session.manager.engine());
        // The engine reads as null after its destruction, but no signal says so. Code that depends
        // on the signal does not hear of this case.
        QCOMPARE(engineChanged.count(), 0);
        QVERIFY(session.manager.enabled());
        QCOMPARE(session.manager.users()->rowCount(), 2);
        // The expected warning has to be announced before the call that logs it; if it never
        // comes, the test fails.
        QTest::ignoreMessage(QtWarningMsg, "Cannot send \"EvDash.RemoveUser\" without an engine");
        // Without an engine there is no command to number, so the call returns -1.
        QCOMPARE(session.manager.removeUser(QStringLiteral("owner")), -1);

        // The new engine takes the old one's place in the fixture, which then connects it to the
        // same server.
        session.fixture.engine = new Engine();
        QVERIFY(session.fixture.connect());
        session.manager.setEngine(session.fixture.engine);
        QTRY_COMPARE(session.manager.users()->rowCount(), 2);
    }

    // Rows shared by three tests: a call on a manager, the method and parameters it should send,
    // and the signal that should bring its reply. A request added here is tested for its form, for
    // a lost link and for a missing engine alike.
    void requests_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QByteArray>("replySignal");

        QTest::newRow("switch off") << Request([](EvDashManager *m) { return m->setEnabled(false); })
                                    << "EvDash.SetEnabled" << QVariantMap{{QStringLiteral("enabled"), false}}
                                    << QByteArray("setEnabledReply");
        // The spaces around the name and the password belong to them and must reach the server
        // untrimmed.
        QTest::newRow("add an account as typed")
                << Request([](EvDashManager *m) { return m->addUser(QStringLiteral(" dana "), QStringLiteral(" pw 1 ")); })
                << addUser
                << QVariantMap{{QStringLiteral("username"), QStringLiteral(" dana ")},
                               {QStringLiteral("password"), QStringLiteral(" pw 1 ")}}
                << QByteArray("addUserReply");
        QTest::newRow("remove an account")
                << Request([](EvDashManager *m) { return m->removeUser(QStringLiteral("Guest")); })
                << "EvDash.RemoveUser" << QVariantMap{{QStringLiteral("username"), QStringLiteral("Guest")}}
                << QByteArray("removeUserReply");
    }

    // QtTest finds a test's rows by its name with "_data" added, so each test that shares the rows
    // needs a function of its own that passes them on.
    void requestsGoInTheirWireForm_data() { requests_data(); }

    void requestsGoInTheirWireForm()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(QByteArray, replySignal);

        Session session;
        QVERIFY(session.bind());
        // The signal is looked up by the name in the row, which lets one test body serve all the
        // requests.
        QSignalSpy replies(&session.manager, signalNamed<EvDashManager>(replySignal));

        const int commandId = request(&session.manager);
        QVERIFY(session.server().waitForRequest(method));
        const TestServerRequest sent = session.server().lastRequest(method);
        // The number the call returned is the id that went over the wire, and the reply signal
        // carries it again. A caller can match its answer by it.
        QCOMPARE(sent.commandId(), commandId);
        // Both sides are compared as JSON values, so a difference between variant types that the
        // wire does not know cannot fail the test.
        QCOMPARE(QJsonValue::fromVariant(sent.params), QJsonValue::fromVariant(params));
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).value<EvDashManager::EvDashError>(), EvDashManager::EvDashErrorNoError);
    }

    void aRequestLostWithTheLinkEndsInItsReplyAsAFailure_data() { requests_data(); }

    void aRequestLostWithTheLinkEndsInItsReplyAsAFailure()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QByteArray, replySignal);

        Session session;
        QVERIFY(session.bind());
        // The answer is held back, so the request is still open when the connection closes.
        session.server().holdBack(method);
        QSignalSpy replies(&session.manager, signalNamed<EvDashManager>(replySignal));

        const int commandId = request(&session.manager);
        QVERIFY(session.server().waitForRequest(method));
        session.server().closeConnections();
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        // A lost request ends with -1, the same value replyErrors() expects for an answer without
        // a usable error, so a caller waiting for the signal is not left hanging.
        QCOMPARE(replies.first().at(1).toInt(), -1);
    }

    void requestsWithoutAnEngineSendNothing_data() { requests_data(); }

    void requestsWithoutAnEngineSendNothing()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);

        EvDashManager manager;
        // For the first row the expected text is: Cannot send "EvDash.SetEnabled" without an
        // engine.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Cannot send \"%1\" without an engine").arg(method)));
        QCOMPARE(request(&manager), -1);
    }

    void writingEnabledAsksTheServerAndWaitsForItsWord()
    {
        Session session;
        // Only the setting fails. The fetches in bind() still succeed, so the switch starts out
        // on.
        session.evDash.setError(QStringLiteral("EvDash.SetEnabled"), QStringLiteral("EvDashErrorBackendError"));
        QVERIFY(session.bind());
        QSignalSpy enabledChanged(&session.manager, &EvDashManager::enabledChanged);
        QSignalSpy replies(&session.manager, &EvDashManager::setEnabledReply);

        // A true here means only that the property exists and can be written. Whether the server
        // agreed comes later, with the reply.
        QVERIFY(session.manager.setProperty("enabled", false));
        QVERIFY(session.server().waitForRequest(QStringLiteral("EvDash.SetEnabled")));
        QCOMPARE(session.server().lastRequest(QStringLiteral("EvDash.SetEnabled")).params.value(QStringLiteral("enabled")),
                 QVariant(false));
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(1).value<EvDashManager::EvDashError>(), EvDashManager::EvDashErrorBackendError);
        // The refused write leaves the switch on without a change signal, because the manager does
        // not set it ahead of the server.
        QVERIFY(session.manager.enabled());
        QCOMPARE(enabledChanged.count(), 0);

        // The server's word changes it.
        session.evDash.setEnabled(false);
        QTRY_VERIFY(!session.manager.enabled());
        QCOMPARE(enabledChanged.count(), 1);
        // The same value once more is no change, so the signal count has to stay at 1.
        session.evDash.setEnabled(false);
        QVERIFY(session.fixture.sync());
        QCOMPARE(enabledChanged.count(), 1);
    }

    void accountsFollowTheNotifications_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("enabled");

        // The accounts the test server starts with, expected unchanged wherever a notification has
        // nothing to do.
        const QStringList fixture = {QStringLiteral("Guest"), QStringLiteral("owner")};
        // "anna" comes before "Guest", so the order ignores case; by character code the capital G
        // would come first.
        QTest::newRow("an account added") << "EvDash.UserAdded"
                                          << QVariantMap{{QStringLiteral("username"), QStringLiteral("anna")}}
                                          << QStringList{QStringLiteral("anna"), QStringLiteral("Guest"),
                                                         QStringLiteral("owner")}
                                          << true;
        // A name that is listed already must not make a second row.
        QTest::newRow("an account listed already") << "EvDash.UserAdded"
                                                   << QVariantMap{{QStringLiteral("username"), QStringLiteral("owner")}}
                                                   << fixture << true;
        // An empty name and a missing one are both passed over, so no blank row appears.
        QTest::newRow("an empty name") << "EvDash.UserAdded"
                                       << QVariantMap{{QStringLiteral("username"), QString()}} << fixture << true;
        QTest::newRow("no name") << "EvDash.UserAdded" << QVariantMap() << fixture << true;
        QTest::newRow("an account removed") << "EvDash.UserRemoved"
                                            << QVariantMap{{QStringLiteral("username"), QStringLiteral("Guest")}}
                                            << QStringList{QStringLiteral("owner")} << true;
        // "guest" does not remove "Guest": sorting ignores case, but an account is found by its
        // exact name.
        QTest::newRow("an account not listed removed")
                << "EvDash.UserRemoved" << QVariantMap{{QStringLiteral("username"), QStringLiteral("guest")}} << fixture
                << true;
        QTest::newRow("switched off") << "EvDash.EnabledChanged"
                                      << QVariantMap{{QStringLiteral("enabled"), false}} << fixture << false;
        // A notification that the manager does not know leaves the accounts and the switch alone.
        QTest::newRow("something else") << "EvDash.Restarted" << QVariantMap() << fixture << true;
    }

    void accountsFollowTheNotifications()
    {
        QFETCH(QString, notification);
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, names);
        QFETCH(bool, enabled);

        Session session;
        QVERIFY(session.bind());
        session.server().sendNotification(notification, params);
        // The notification was sent first on the same connection, so it has been handled once the
        // round trip is over.
        QVERIFY(session.fixture.sync());
        QCOMPARE(namesOf(session.manager.users()), names);
        QCOMPARE(session.manager.enabled(), enabled);
    }

    void aListWithDuplicatesIsShownCleaned()
    {
        Session session;
        // Unsorted and with "b" twice: the two "b" become one row, which follows "a".
        session.evDash.usernames = {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b")};
        QVERIFY(session.bind());
        QCOMPARE(namesOf(session.manager.users()), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }

    void replyErrors_data()
    {
        QTest::addColumn<TestServerReply>("reply");
        QTest::addColumn<int>("error");

        // Wraps an error name the way the server sends it, next to the reply's own status.
        const auto withError = [](const QString &error) { return QVariantMap{{QStringLiteral("evDashError"), error}}; };
        // A success without the error key does not count as no error; it gives -1.
        QTest::newRow("no key") << TestServerReply::success() << -1;
        QTest::newRow("a duplicate") << TestServerReply::success(withError(QStringLiteral("EvDashErrorDuplicateUser")))
                                     << int(EvDashManager::EvDashErrorDuplicateUser);
        QTest::newRow("a bad password") << TestServerReply::success(withError(QStringLiteral("EvDashErrorBadPassword")))
                                        << int(EvDashManager::EvDashErrorBadPassword);
        // A name that matches no value of the enum also ends as -1, not as the nearest or first
        // value.
        QTest::newRow("a name that is no key") << TestServerReply::success(withError(QStringLiteral("EvDashErrorOops")))
                                               << -1;
        // The status of the reply outranks its contents: the request failed, although the key
        // inside says there was no error.
        QTest::newRow("an error reply that claims success")
                << TestServerReply::error(QStringLiteral("Internal error"), withError(QStringLiteral("EvDashErrorNoError")))
                << -1;
    }

    void replyErrors()
    {
        QFETCH(TestServerReply, reply);
        QFETCH(int, error);

        Session session;
        QVERIFY(session.bind());
        // Set after bind(), and for this one method, so the reads that fill the list are not
        // affected.
        session.server().setReply(addUser, reply);
        QSignalSpy replies(&session.manager, &EvDashManager::addUserReply);
        const int commandId = session.manager.addUser(QStringLiteral("dana"), QStringLiteral("secret"));
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).toInt(), error);
        // None of these replies may add "dana"; the list keeps its two accounts.
        QCOMPARE(session.manager.users()->rowCount(), 2);
    }

    void aFailedReadKeepsWhatWasKnown_data()
    {
        QTest::addColumn<TestServerReply>("reply");

        QTest::newRow("an error reply") << TestServerReply::error(QStringLiteral("Internal error"));
        // The reply carries a switch that is off and an empty list beside its error. If the
        // manager took them over, the checks at the end would see it.
        QTest::newRow("the server's error")
                << TestServerReply::success({{QStringLiteral("evDashError"), QStringLiteral("EvDashErrorBackendError")},
                                             {QStringLiteral("enabled"), false},
                                             {QStringLiteral("usernames"), QStringList()}});
    }

    void aFailedReadKeepsWhatWasKnown()
    {
        QFETCH(TestServerReply, reply);

        Session session;
        // Both reads are held back before the engine is set, so the notifications below arrive
        // first.
        session.server().holdBack(getEnabled);
        session.server().holdBack(getUsers);
        QVERIFY(session.fixture.connect());
        session.manager.setEngine(session.fixture.engine);
        QVERIFY(session.server().waitForRequest(getUsers));
        // While the reads are on their way, the server reports a change.
        session.evDash.addUser(QStringLiteral("anna"));
        // The switch is off until something is heard, so turning it on can be seen although no
        // read has been answered.
        session.evDash.setEnabled(true);
        QTRY_VERIFY(session.manager.enabled());
        // Only "anna" is listed, because the accounts the server had before come with the read
        // that is still held. The name needs no waiting: its notification was sent before the
        // switch's.
        QCOMPARE(namesOf(session.manager.users()), QStringList{QStringLiteral("anna")});

        const QRegularExpression warning(QStringLiteral("^The server (did not answer|refused) the EV dash's state"));
        // Announced twice, once for each of the two failing reads. The pattern takes both
        // wordings, since one row is an error reply and the other a success that carries an error.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QTest::ignoreMessage(QtWarningMsg, warning);
        for (const TestServerRequest &request : session.server().heldRequests())
            session.server().reply(request, reply);
        QVERIFY(session.fixture.sync());
        // The failed reads change nothing: what the notifications brought is still there.
        QVERIFY(session.manager.enabled());
        QCOMPARE(namesOf(session.manager.users()), QStringList{QStringLiteral("anna")});
    }

    void theSwitchIsKnownOnlyOnceTheServerSaidIt_data()
    {
        QTest::addColumn<TestServerReply>("reply");
        // How the failure ends; empty for an answer.
        QTest::addColumn<QString>("why");

        QTest::newRow("answered") << TestServerReply::success({{QStringLiteral("enabled"), true}}) << QString();
        QTest::newRow("refused") << TestServerReply::error(QStringLiteral("Not now"))
                                 << QStringLiteral("The server refused it: Not now");
        // The reply says on and carries an error at once. The error wins, and the switch must not
        // be taken from it.
        QTest::newRow("the server's error")
                << TestServerReply::success({{QStringLiteral("evDashError"), QStringLiteral("EvDashErrorBackendError")},
                                             {QStringLiteral("enabled"), true}})
                << QStringLiteral("The server could not do “Read whether the dashboard is on”. Try again later.");
        // The parameters are an array where an object is expected, so the reply arrives as a
        // success but holds nothing that can be read.
        QTest::newRow("unreadable") << TestServerReply::successWithParamsText("[]")
                                    << QStringLiteral("The server's answer could not be read.");
    }

    // Off until the server said otherwise would read as off: the switch is
    // on its way, in or failed apart from the accounts, whose loading it
    // leaves alone; asked again, it comes.
    void theSwitchIsKnownOnlyOnceTheServerSaidIt()
    {
        QFETCH(TestServerReply, reply);
        QFETCH(QString, why);

        Session session;
        session.server().holdBack(getEnabled);
        QVERIFY(session.fixture.connect());
        session.manager.setEngine(session.fixture.engine);
        QVERIFY(session.server().waitForRequest(getEnabled));
        // With the answer held back the switch is not simply off: its state says that the value is
        // still on its way.
        QCOMPARE(session.manager.listStates().value(QStringLiteral("enabled")).toInt(), int(ListState::OnItsWay));
        QTRY_COMPARE(session.manager.users()->rowCount(), 2);
        // The accounts are in and the switch is still open, so loading() must not wait for the
        // switch.
        QVERIFY(!session.manager.loading());

        // Only the failing rows log a warning. Announcing it for the answered row would fail the
        // test, as it would never come.
        if (!why.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^The server (did not answer|refused) the EV dash's state")));
        session.server().reply(session.server().heldRequests().constFirst(), reply);
        QVERIFY(session.fixture.sync());
        if (why.isEmpty()) {
            QCOMPARE(session.manager.listStates().value(QStringLiteral("enabled")).toInt(), int(ListState::In));
            QVERIFY(session.manager.enabled());
            QVERIFY(session.manager.loadFailures().isEmpty());
            return;
        }
        QCOMPARE(session.manager.listStates().value(QStringLiteral("enabled")).toInt(), int(ListState::Failed));
        // The message opens with what could not be loaded and closes with the reason from the row.
        // Only these two ends are compared.
        const QString said = session.manager.loadFailures().value(QStringLiteral("enabled")).toString();
        QVERIFY2(said.startsWith(QStringLiteral("Whether the dashboard is on could not be loaded.")), qPrintable(said));
        QVERIFY2(said.endsWith(why), qPrintable(said));
        // This matters most in the row whose refused answer said on: the switch still reads as
        // off.
        QVERIFY(!session.manager.enabled());

        // Counted before asking again, so the wait is for a new request; with 1 asked so far it
        // waits for the second.
        const int asked = session.server().requestCount(getEnabled);
        session.manager.fetchAgain();
        QVERIFY(session.server().waitForRequests(getEnabled, asked + 1));
        QCOMPARE(session.manager.listStates().value(QStringLiteral("enabled")).toInt(), int(ListState::OnItsWay));
        // fetchAgain() asks only for what failed. The accounts were in, so their count stays at 1.
        QCOMPARE(session.server().requestCount(getUsers), 1);
        // The newest held request is the repeated one; the first has had its answer already.
        session.server().reply(session.server().heldRequests().constLast(),
                               TestServerReply::success({{QStringLiteral("enabled"), true}}));
        QTRY_COMPARE(session.manager.listStates().value(QStringLiteral("enabled")).toInt(), int(ListState::In));
        QVERIFY(session.manager.enabled());
        // A successful read also takes away the failure text, not just the failed state.
        QVERIFY(session.manager.loadFailures().isEmpty());
    }

    // The notification carries the whole switch: where asking failed, it is
    // known from then on.
    void theServersWordMakesTheSwitchKnown()
    {
        Session session;
        // Set before bind(), so the manager's very first read of the switch is refused.
        session.server().setReply(getEnabled, TestServerReply::error(QStringLiteral("Not now")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^The server (did not answer|refused) the EV dash's state")));
        QVERIFY(session.bind());
        QTRY_COMPARE(session.manager.listStates().value(QStringLiteral("enabled")).toInt(), int(ListState::Failed));

        // Off is what the switch showed already, so its value cannot tell that the server spoke.
        // The state going from failed to in does.
        session.evDash.setEnabled(false);
        QTRY_COMPARE(session.manager.listStates().value(QStringLiteral("enabled")).toInt(), int(ListState::In));
        QVERIFY(!session.manager.enabled());
        QVERIFY(session.manager.loadFailures().isEmpty());
    }

    void noLogLineHoldsAPassword_data()
    {
        QTest::addColumn<TestServerReply>("reply");

        // The plain reply only marks this row. It is never set on the server, so the test
        // dashboard answers the request itself.
        QTest::newRow("accepted") << TestServerReply();
        QTest::newRow("an error reply, whose request the client logs")
                << TestServerReply::error(QStringLiteral("Internal error"));
    }

    void noLogLineHoldsAPassword()
    {
        QFETCH(TestServerReply, reply);

        // Distinctive enough that finding it in the log can only mean the password was written
        // there.
        const QString password = QStringLiteral("p4ssw0rd-of-dana");
        Session session;
        QVERIFY(session.bind());
        if (reply.status == QLatin1String("error"))
            session.server().setReply(addUser, reply);
        QSignalSpy replies(&session.manager, &EvDashManager::addUserReply);

        // Capturing starts after bind(), so the lines checked belong to this request and not to
        // the connection setup.
        TestLogCapture log;
        session.manager.addUser(QStringLiteral("dana"), password);
        QTRY_COMPARE(replies.count(), 1);
        QVERIFY(session.fixture.sync());
        // The password did reach the server as typed, so its absence from the log is not because
        // it was never sent.
        QCOMPARE(session.server().lastRequest(addUser).params.value(QStringLiteral("password")).toString(), password);
        // An empty log would pass the next check without proving anything, so there has to be at
        // least one line.
        QVERIFY(!log.lines().isEmpty());
        QVERIFY2(!log.text().contains(password), qPrintable(log.text()));
    }
};

QTEST_MAIN(TestEvDashManager)
#include "tst_evdashmanager.moc"
