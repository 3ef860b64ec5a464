/*
 * Runs a UserManager and its lists against a scripted test server and checks both what goes over
 * the wire and what ends up in the lists. A Session ties a connected engine to one server and its
 * accounts; startManager() hands that engine to a manager and waits until its first reads are
 * done, and from there a test sends a request, scripts or holds its reply, or pushes a
 * notification. Slots ending in "_data" supply the rows for the slot of the same name. Checks that
 * nothing happened come after a sync(), so that late traffic has had its chance. Two tests use the
 * list and proxy classes alone, with no server.
 */
#include "admin/tokeninfo.h"
#include "admin/tokeninfos.h"
#include "admin/tokeninfosproxy.h"
#include "admin/usermanager.h"
#include "admin/users.h"
#include "connection/session/userinfo.h"

#include "enginefixture.h"
#include "testusers.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The key a reply carries when the request succeeded. Tests also put it into an error reply, where
// it must not count as success.
const QString noError = QStringLiteral("UserErrorNoError");

// One server with the "Users" namespace and a connected engine for it.
struct Session
{
    // The order of these members matters: they are initialised from top to bottom, and "server"
    // refers into the fixture while "users" takes the server's address. Moving the fixture down
    // would bind both to an object that isn't built yet.
    EngineFixture fixture;
    TestServer &server = fixture.server;
    TestUsers users{&server};

    // Reads the fixture's pointer on each call, so it follows a test that deletes the engine and
    // sets that pointer to null.
    Engine *engine() const { return fixture.engine; }

    bool start(const QString &protocolVersion = QStringLiteral("8.4"))
    {
        // Has to be set before connecting, because the version is part of the greeting for the new
        // connection. A later change would leave the engine with the old version.
        server.setHelloValue(QStringLiteral("protocol version"), protocolVersion);
        return fixture.connectAndFetch() && fixture.sync();
    }
};

// A manager on a started session whose three reads have been answered.
bool startManager(Session &session, UserManager &manager, const QString &protocolVersion = QStringLiteral("8.4"))
{
    // If the session fails to start, the manager is left without an engine and the caller's
    // QVERIFY reports it.
    if (!session.start(protocolVersion))
        return false;
    manager.setEngine(session.engine());
    // The wait can't end too early: setEngine() has already turned loading() on by the time it
    // returns, so a false value here means that the reads are over.
    return QTest::qWaitFor([&manager]() { return !manager.loading(); }, TestBounds::pageSettles());
}

// Keeps the order of the list, so comparing the result checks the order of the rows as well as
// their names.
QStringList usernames(const Users *users)
{
    QStringList names;
    for (const UserInfo *info : users->items())
        names.append(info->username());
    return names;
}

// Every scope key but "PermissionScopeNone", in declaration order.
const QStringList allScopes = {"PermissionScopeControlThings", "PermissionScopeConfigureThings",
                               "PermissionScopeAccessAllThings", "PermissionScopeExecuteRules",
                               "PermissionScopeConfigureRules", "PermissionScopeAdmin"};

// Takes the list by value, so removing an entry leaves the caller's list, such as allScopes, as it
// was.
QStringList without(QStringList list, const QString &entry)
{
    list.removeAll(entry);
    return list;
}

using Request = std::function<int(UserManager *)>;

// The log lines written while it lives.
class LogCapture
{
public:
    // Takes over the process-wide category filter and message handler until it is destroyed. The
    // lines live in a static list because a message handler is a plain function pointer and its
    // lambda can't capture the object. Two captures alive at once would therefore share, and
    // clear, the same lines.
    LogCapture()
    {
        // Drops what an earlier capture left behind, since the static list outlives each object.
        s_lines.clear();
        // Every level of every category, whatever the environment's rules say.
        m_previousFilter = QLoggingCategory::installFilter([](QLoggingCategory *category) {
            // Debug output is switched on too, so a message that is normally filtered out still
            // counts as written.
            for (QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
                category->setEnabled(type, true);
        });
        // The handler doesn't pass messages on, so whichever handler was installed before sees
        // nothing during the capture.
        m_previousHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
            s_lines.append(message);
        });
    }
    // Puts back exactly what the constructor replaced, also when a failing check leaves the test's
    // scope early.
    ~LogCapture()
    {
        qInstallMessageHandler(m_previousHandler);
        QLoggingCategory::installFilter(m_previousFilter);
    }
    static QString text() { return s_lines.join(QLatin1Char('\n')); }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previousHandler = nullptr;
    QLoggingCategory::CategoryFilter m_previousFilter = nullptr;
};

} // namespace

// Lets a Request travel in a QVariant, which is how QTest stores the columns of a data table. The
// rows wrap their lambdas in Request(...) because a value streamed into a row must have exactly
// the type of its column; a bare lambda has a type of its own.
Q_DECLARE_METATYPE(Request)

class TestUserManager : public QObject
{
    Q_OBJECT

private slots:
    // Long enough that the list finds its accounts through a table, which
    // must follow a user name that changes while listed.
    void anAccountIsFoundUnderItsUserNameAfterARename()
    {
        Users users;
        // Checks the model's rules on each signal it emits, such as matching begin and end calls
        // around inserted rows, and reports a breach as a failure of the running test.
        QAbstractItemModelTester tester(&users, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<UserInfo *> accounts;
        for (int n = 0; n < 30; ++n)
            accounts.append(new UserInfo(QStringLiteral("user%1").arg(n)));
        // The list holds the very objects it is given, not copies, which is why the lookups below
        // can be compared with the pointers in "accounts".
        users.insertUsers(accounts);
        QCOMPARE(users.getUserInfo("user5"), accounts.at(5));

        // The rename goes through the account and not through the list, so the list has to notice
        // the change itself to keep its lookup right.
        accounts.at(5)->setUsername("renamed");
        QCOMPARE(users.getUserInfo("renamed"), accounts.at(5));
        QVERIFY(!users.contains("user5"));

        // Two with one name: the first in the list is found and removed.
        users.insertUser(new UserInfo("user2"));
        // Both objects are called "user2" now, at rows 2 and 30. The earlier row has to win.
        QCOMPARE(users.getUserInfo("user2"), accounts.at(2));
        users.removeUser("user2");
        // With the first "user2" gone, the lookup must fall through to the second one, which moved
        // from row 30 to row 29, the last. A table that simply forgot the name on removal would
        // return null here.
        QCOMPARE(users.getUserInfo("user2"), users.get(users.rowCount() - 1));
        // 30 accounts, plus one inserted, minus one removed: the removal took a single row even
        // though two had the name.
        QCOMPARE(users.rowCount(), 30);
    }

    void withoutAnEngineNothingIsSentAndTheListsAreEmpty()
    {
        UserManager manager;
        QVERIFY(!manager.engine());
        QVERIFY(!manager.loading());
        QCOMPARE(manager.users()->rowCount(), 0);
        QCOMPARE(manager.tokenInfos()->rowCount(), 0);
        // The object for the own account exists without an engine and belongs to the manager, so
        // bindings to it have something to read from the start.
        QCOMPARE(manager.userInfo()->parent(), &manager);

        // One call for each kind of request the manager offers, so that each is shown to cope
        // without an engine.
        const QList<Request> requests = {
            [](UserManager *m) { return m->createUser("new", "pass", "New", "new@example.com"); },
            [](UserManager *m) { return m->changePassword("secret"); },
            [](UserManager *m) { return m->removeToken(TestUsers::tokenId(0)); },
            [](UserManager *m) { return m->removeUser("guest"); },
            [](UserManager *m) { return m->setUserScopes("guest", 1); },
            [](UserManager *m) { return m->setUserInfo("guest", "Guest", ""); },
        };
        for (const Request &request : requests) {
            // Announces one expected warning and so has to come before the call, once per round.
            // If the warning doesn't appear, QTest fails the test, so this also checks that the
            // refusal is logged.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot send \"Users\\.\\w+\" without an engine$"));
            // -1 stands for "nothing was sent". Requests that do go out return a positive command
            // id.
            QCOMPARE(request(&manager), -1);
        }
    }

    void anEngineReadsTheAccountsTheOwnAccountAndTheTokens()
    {
        Session session;
        // Added before the session starts, so the token is part of what the manager reads and
        // lands in the third row. The time is above 2147483647, the largest signed 32-bit number,
        // so storing it in an int on the way would spoil it.
        session.users.tokens.append(
                TestUsers::tokenMap(TestUsers::tokenId(2), "guest", "Car", qint64(4102444800))); // 2100-01-01
        // Starts the session by itself and not through startManager(), because the spies below
        // must be in place before the engine is set.
        QVERIFY(session.start());
        UserManager manager;
        QAbstractItemModelTester usersTester(manager.users(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester tokensTester(manager.tokenInfos(),
                                              QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loadingChanged(&manager, &UserManager::loadingChanged);
        QSignalSpy engineChanged(&manager, &UserManager::engineChanged);
        // Drops the requests of the connection setup, so that what is recorded from here on comes
        // after it.
        session.server.clearRequests();

        manager.setEngine(session.engine());
        QCOMPARE(engineChanged.count(), 1);
        // Already true on return from setEngine(), before a reply can have been handled.
        QVERIFY(manager.loading());
        QTRY_VERIFY(!manager.loading());
        // One change to true and one to false: the three reads count as a single loading phase and
        // don't toggle it one by one.
        QCOMPARE(loadingChanged.count(), 2);
        QStringList methods = session.server.methods();
        // Switching notifications on may come along with the reads, but it isn't part of the order
        // checked here.
        methods.removeAll("JSONRPC.SetNotificationStatus");
        QCOMPARE(methods, QStringList({"Users.GetUsers", "Users.GetUserInfo", "Users.GetTokens"}));

        QCOMPARE(usernames(manager.users()), QStringList({"tester", "guest"}));
        const UserInfo *tester = manager.users()->get(0);
        QCOMPARE(tester->parent(), manager.users());
        QCOMPARE(tester->displayName(), QStringLiteral("Test Person"));
        QCOMPARE(tester->email(), QStringLiteral("tester@example.com"));
        // 65535 has all of the lower 16 bits set, so it includes the bits of the smaller scopes as
        // well, such as 1, 2, 4 and 16.
        QCOMPARE(int(tester->scopes()), 65535);
        const UserInfo *guest = manager.users()->getUserInfo("guest");
        QCOMPARE(guest->scopes(), UserInfo::PermissionScopes(UserInfo::PermissionScopeControlThings));
        QCOMPARE(guest->allowedThingIds(), QList<QUuid>({TestUsers::guestThingId(0), TestUsers::guestThingId(1)}));
        // The role hands out the scopes as a plain number, here 1 for
        // PermissionScopeControlThings, and not as the flags type.
        QCOMPARE(manager.users()->data(manager.users()->index(1), Users::RoleScopes), QVariant(1));
        QCOMPARE(manager.users()->data(manager.users()->index(1), Users::RoleAllowedThingIds).value<QList<QUuid>>(),
                 guest->allowedThingIds());

        // The own account is an object apart from its row in the list, filled by
        // Users.GetUserInfo.
        QCOMPARE(manager.userInfo()->username(), QStringLiteral("tester"));
        QCOMPARE(manager.userInfo()->email(), QStringLiteral("tester@example.com"));
        QCOMPARE(int(manager.userInfo()->scopes()), 65535);

        // The two tokens the test server starts with, and the one added above.
        QCOMPARE(manager.tokenInfos()->rowCount(), 3);
        const TokenInfo *token = manager.tokenInfos()->get(0);
        QCOMPARE(token->id(), TestUsers::tokenId(0));
        QCOMPARE(token->username(), QStringLiteral("tester"));
        QCOMPARE(token->deviceName(), QStringLiteral("Kitchen tablet"));
        QCOMPARE(token->creationTime(), QDateTime::fromSecsSinceEpoch(1700000000));
        // Seconds beyond 2038 need more than 32 bits.
        QCOMPARE(manager.tokenInfos()->get(2)->creationTime().date(), QDate(2100, 1, 1));
    }

    void lookupsByNameAreCaseSensitive()
    {
        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        QVERIFY(manager.users()->contains("guest"));
        QVERIFY(!manager.users()->contains("Guest"));
        QVERIFY(!manager.users()->getUserInfo("Guest"));

        // A removal that names "Guest" must leave "guest" in the list, so notifications have to
        // match names as strictly as the lookups do.
        session.users.removeUser("Guest");
        // Without this the comparison could pass simply because the notification had not been
        // handled yet.
        QVERIFY(session.fixture.sync());
        QCOMPARE(usernames(manager.users()), QStringList({"tester", "guest"}));
    }

    void requestsGoOutInTheirWireFormForEachVersion_data()
    {
        QTest::addColumn<QString>("protocolVersion");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");

        const QList<QUuid> things = {TestUsers::guestThingId(0), TestUsers::guestThingId(1)};
        const QStringList bracedThings = {TestUsers::guestThingId(0).toString(), TestUsers::guestThingId(1).toString()};
        const Request createAdmin = [](UserManager *m) { return m->createUser("new", "pass", "New", "n@example.com"); };
        // Captures the ids by value: the row's request runs long after this function and its local
        // variables are gone.
        const Request createWithThings = [things](UserManager *m) {
            return m->createUser("new", "pass", "New", "n@example.com", 1, things);
        };
        const QVariantMap credentials = {{"username", "new"}, {"password", "pass"}};
        QVariantMap created = credentials;
        created.insert("displayName", "New");
        created.insert("email", "n@example.com");

        // The names, the scope and the thing ids passed to createUser() must all be left out for
        // this version, not sent as empty values.
        QTest::newRow("5.0: create sends only the credentials") << "5.0" << createWithThings << "Users.CreateUser"
                                                                << credentials;
        QVariantMap admin60 = created;
        // The expected list for 6.0 and 8.3 is the full one less a single key, because
        // PermissionScopeAccessAllThings goes out in the 8.4 rows but not in these.
        admin60.insert("scopes", without(allScopes, "PermissionScopeAccessAllThings"));
        QTest::newRow("6.0: admin by default, without access to all things")
                << "6.0" << createAdmin << "Users.CreateUser" << admin60;
        // Passes 65535 and two thing ids explicitly, yet expects the same parameters as the row
        // above: the ids have no place in the request before 8.4.
        QTest::newRow("8.3: the same, and no thing ids") << "8.3"
                                                         << Request([things](UserManager *m) {
                                                                return m->createUser("new", "pass", "New",
                                                                                     "n@example.com", 65535, things);
                                                            })
                                                         << "Users.CreateUser" << admin60;
        QVariantMap admin84 = created;
        admin84.insert("scopes", allScopes);
        // No "allowedThingIds" is expected when createUser() is given no things. The
        // setUserScopes() rows for 8.4 differ: there an empty list is sent.
        QTest::newRow("8.4: admin with every key") << "8.4" << createAdmin << "Users.CreateUser" << admin84;
        QVariantMap withThings = created;
        withThings.insert("scopes", QStringList({"PermissionScopeControlThings"}));
        withThings.insert("allowedThingIds", bracedThings);
        QTest::newRow("8.4: thing ids in braces") << "8.4" << createWithThings << "Users.CreateUser" << withThings;
        QVariantMap noScope = created;
        noScope.insert("scopes", QStringList({"PermissionScopeNone"}));
        // Scope 0 is spelt out as the key "PermissionScopeNone"; it isn't sent as an empty list.
        QTest::newRow("6.0: no scope at all")
                << "6.0"
                << Request([](UserManager *m) { return m->createUser("new", "pass", "New", "n@example.com", 0); })
                << "Users.CreateUser" << noScope;
        QVariantMap controlOnly = created;
        controlOnly.insert("scopes", QStringList({"PermissionScopeControlThings"}));
        // 5 is 1 + 4, controlling things plus access to all things. For 6.0 the 4 is dropped and
        // just the key for 1 remains.
        QTest::newRow("6.0: access to all things is dropped")
                << "6.0"
                << Request([](UserManager *m) { return m->createUser("new", "pass", "New", "n@example.com", 5); })
                << "Users.CreateUser" << controlOnly;

        // 17 is 1 + 16, so two keys are expected, in declaration order. The empty list of things
        // must be present in the request.
        QTest::newRow("8.4: scopes with an empty list of things")
                << "8.4" << Request([](UserManager *m) { return m->setUserScopes("guest", 17); })
                << "Users.SetUserScopes"
                << QVariantMap({{"username", "guest"},
                                {"scopes", QStringList({"PermissionScopeControlThings", "PermissionScopeExecuteRules"})},
                                {"allowedThingIds", QStringList()}});
        QTest::newRow("8.4: scopes with things")
                << "8.4" << Request([things](UserManager *m) { return m->setUserScopes("guest", 1, things); })
                << "Users.SetUserScopes"
                << QVariantMap({{"username", "guest"},
                                {"scopes", QStringList({"PermissionScopeControlThings"})},
                                {"allowedThingIds", bracedThings}});
        QTest::newRow("8.3: admin scopes, no things")
                << "8.3" << Request([things](UserManager *m) { return m->setUserScopes("guest", 65535, things); })
                << "Users.SetUserScopes"
                << QVariantMap({{"username", "guest"},
                                {"scopes", without(allScopes, "PermissionScopeAccessAllThings")}});
        // 3 is 1 + 2. Unlike Users.CreateUser, this request still carries its scopes with 5.0.
        QTest::newRow("5.0: scopes go out as they are")
                << "5.0" << Request([](UserManager *m) { return m->setUserScopes("guest", 3); })
                << "Users.SetUserScopes"
                << QVariantMap({{"username", "guest"},
                                {"scopes",
                                 QStringList({"PermissionScopeControlThings", "PermissionScopeConfigureThings"})}});
        QTest::newRow("info") << "8.4"
                              << Request([](UserManager *m) { return m->setUserInfo("guest", "Visitor", "v@example.com"); })
                              << "Users.SetUserInfo"
                              << QVariantMap({{"username", "guest"}, {"displayName", "Visitor"}, {"email", "v@example.com"}});
        QTest::newRow("password") << "8.4" << Request([](UserManager *m) { return m->changePassword("s3cret!"); })
                                  << "Users.ChangePassword" << QVariantMap({{"newPassword", "s3cret!"}});
        QTest::newRow("remove a user") << "8.4" << Request([](UserManager *m) { return m->removeUser("guest"); })
                                       << "Users.RemoveUser" << QVariantMap({{"username", "guest"}});
        // Token ids are written without braces, while the thing ids in the rows above have them.
        // The two forms must not be mixed up.
        QTest::newRow("revoke a token, its id without braces")
                << "8.4" << Request([](UserManager *m) { return m->removeToken(TestUsers::tokenId(1)); })
                << "Users.RemoveToken" << QVariantMap({{"tokenId", TestUsers::tokenId(1).toString(QUuid::WithoutBraces)}});
    }

    void requestsGoOutInTheirWireFormForEachVersion()
    {
        QFETCH(QString, protocolVersion);
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);

        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager, protocolVersion));
        const int commandId = request(&manager);
        // A positive id says that the manager sent the request; a refusal on its own side would
        // give a negative one.
        QVERIFY(commandId > 0);
        QVERIFY(session.server.waitForRequest(method));
        const TestServerRequest sent = session.server.lastRequest(method);
        // The id returned to the caller is the one on the wire, which lets a caller match a later
        // reply signal to its call.
        QCOMPARE(sent.commandId(), commandId);
        // Compared as JSON because the received lists are generic variant lists while the expected
        // ones are string lists, which would differ as variants. A missing or surplus key still
        // makes the comparison fail.
        QCOMPARE(QJsonDocument::fromVariant(sent.params), QJsonDocument::fromVariant(params));
    }

    // The admin scope stays with the last account that has it: nothing is
    // sent, and the manager says why.
    void theLastAdministratorKeepsTheAdminScope_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QStringList>("guestScopes");
        QTest::addColumn<int>("scopes");
        QTest::addColumn<bool>("sent");

        const QStringList control{"PermissionScopeControlThings"};
        const QStringList admin{"PermissionScopeAdmin"};
        const int controlThings = UserInfo::PermissionScopeControlThings;
        // "tester" has the admin scope and "guest" doesn't, so going down to scope 1 would leave
        // no administrator.
        QTest::newRow("the own account, the last administrator") << "tester" << control << controlThings << false;
        QTest::newRow("the own account, the last, to no scope") << "tester" << control << 0 << false;
        QTest::newRow("the own account beside another administrator") << "tester" << admin << controlThings << true;
        // Setting the admin scope on the last administrator takes nothing away, so the request has
        // to go out.
        QTest::newRow("the own account keeps it") << "tester" << control << int(UserInfo::PermissionScopeAdmin) << true;
        QTest::newRow("another administrator beside the own account") << "guest" << admin << controlThings << true;
        // Scope 0 is fine for "guest", which has no admin scope to lose. The check must look at
        // what the account has now, not just at what it is about to get.
        QTest::newRow("an account without it") << "guest" << control << 0 << true;
    }

    void theLastAdministratorKeepsTheAdminScope()
    {
        QFETCH(QString, username);
        QFETCH(QStringList, guestScopes);
        QFETCH(int, scopes);
        QFETCH(bool, sent);

        Session session;
        // Done before the session starts, so the manager reads the changed scopes with its first
        // list and no notification is involved.
        QVERIFY(session.users.changeUser("guest", "scopes", guestScopes));
        UserManager manager;
        QVERIFY(startManager(session, manager));
        // The question and the request must agree: whatever takesLastAdministrator() says yes to,
        // setUserScopes() below has to refuse.
        QCOMPARE(manager.takesLastAdministrator(username, scopes), !sent);

        const int commandId = manager.setUserScopes(username, scopes);
        // Gives a request that was wrongly sent time to reach the server; otherwise a count of 0
        // would prove nothing.
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server.requestCount("Users.SetUserScopes"), sent ? 1 : 0);
        QCOMPARE(commandId >= 0, sent);
        // The refusal text is set when the call is held back and is empty after one that was sent.
        QCOMPARE(manager.refusal(),
                 sent ? QString()
                      : QStringLiteral("No other account may administer the server. Without this right nobody could "
                                       "give it back: give it to another account first."));
    }

    void aCreatedUserArrivesWithTheNotification()
    {
        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        QAbstractItemModelTester tester(manager.users(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reply(&manager, &UserManager::createUserReply);

        const int commandId = manager.createUser("new", "pass", "New person", "n@example.com", 1,
                                                 {TestUsers::guestThingId(1)});
        // The reply and the new row are waited for separately, so the test doesn't depend on which
        // of the two arrives first.
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        QCOMPARE(reply.first().at(1).value<UserManager::UserError>(), UserManager::UserErrorNoError);
        QTRY_COMPARE(manager.users()->rowCount(), 3);
        const UserInfo *created = manager.users()->get(2);
        QCOMPARE(created->username(), QStringLiteral("new"));
        QCOMPARE(created->displayName(), QStringLiteral("New person"));
        QCOMPARE(created->scopes(), UserInfo::PermissionScopes(UserInfo::PermissionScopeControlThings));
        QCOMPARE(created->allowedThingIds(), QList<QUuid>({TestUsers::guestThingId(1)}));
    }

    void refusalsArriveAsTheirError_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("replySignal");
        QTest::addColumn<QString>("errorKey");
        QTest::addColumn<int>("error");

        const Request changePassword = [](UserManager *m) { return m->changePassword("new password"); };
        // The old string form of a signal is used because a signature can be stored as data in a
        // column, and QSignalSpy accepts it as text.
        const QByteArray passwordReply = SIGNAL(changePasswordReply(int,UserManager::UserError));
        QTest::newRow("bad password") << changePassword << "Users.ChangePassword" << passwordReply
                                      << "UserErrorBadPassword" << int(UserManager::UserErrorBadPassword);
        QTest::newRow("permission denied")
                << Request([](UserManager *m) { return m->removeUser("tester"); }) << "Users.RemoveUser"
                << QByteArray(SIGNAL(removeUserReply(int,UserManager::UserError))) << "UserErrorPermissionDenied"
                << int(UserManager::UserErrorPermissionDenied);
        // 4 is PermissionScopeAccessAllThings on its own. The account is "guest", which is no
        // administrator, so the manager's own check on the last administrator doesn't step in and
        // the server gets to answer.
        QTest::newRow("inconsistent scopes, spelt as the server does")
                << Request([](UserManager *m) { return m->setUserScopes("guest", 4); }) << "Users.SetUserScopes"
                << QByteArray(SIGNAL(setUserScopesReply(int,UserManager::UserError))) << "UserErrorInconsistantScopes"
                << int(UserManager::UserErrorInconsistantScopes);
        QTest::newRow("backend error")
                << Request([](UserManager *m) { return m->setUserInfo("guest", "G", ""); }) << "Users.SetUserInfo"
                << QByteArray(SIGNAL(setUserInfoReply(int,UserManager::UserError))) << "UserErrorBackendError"
                << int(UserManager::UserErrorBackendError);
        QTest::newRow("duplicate user")
                << Request([](UserManager *m) { return m->createUser("guest", "pass", "", ""); }) << "Users.CreateUser"
                << QByteArray(SIGNAL(createUserReply(int,UserManager::UserError))) << ""
                << int(UserManager::UserErrorDuplicateUserId);
        // A key the client doesn't know becomes -1, which is none of the named errors and in
        // particular not UserErrorNoError.
        QTest::newRow("an unknown key") << changePassword << "Users.ChangePassword" << passwordReply
                                        << "UserErrorSomethingNew" << -1;
        // The keys are matched with their exact case, so this spelling counts as unknown too.
        QTest::newRow("the key in other case") << changePassword << "Users.ChangePassword" << passwordReply
                                               << "usererrorbadpassword" << -1;
    }

    void refusalsArriveAsTheirError()
    {
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QByteArray, replySignal);
        QFETCH(QString, errorKey);
        QFETCH(int, error);

        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        session.users.setError(method, errorKey);
        // The spy is chosen by the row. "replySignal" is a local of this function and outlives the
        // constructor call that reads it.
        QSignalSpy reply(&manager, replySignal.constData());
        // Created after the first reads, so filling the list isn't counted; a change from here on
        // could come just from the refused request.
        QSignalSpy countChanged(manager.users(), &Users::countChanged);

        const int commandId = request(&manager);
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        // Compared as numbers because the expected value may be -1, which has no name in the
        // enumeration.
        QCOMPARE(int(reply.first().at(1).value<UserManager::UserError>()), error);
        // A refused request must not touch the list later either, so pending traffic is handled
        // before the count is checked.
        QVERIFY(session.fixture.sync());
        QCOMPARE(countChanged.count(), 0);
    }

    void aFailedRequestNeverReadsAsSuccess_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("no error key") << "empty";
        QTest::newRow("an error reply carrying the no-error key") << "error";
        QTest::newRow("lost with the link") << "lost";
    }

    void aFailedRequestNeverReadsAsSuccess()
    {
        QFETCH(QString, answer);
        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        const QString method = QStringLiteral("Users.RemoveToken");
        // "empty" is a successful reply without an error key, "error" is a failed reply whose
        // parameters claim success, and for "lost" the server stays silent until the link is
        // closed below.
        session.server.setReply(method, answer == "empty"   ? TestServerReply::success()
                                        : answer == "error" ? TestServerReply::error("Nope", {{"error", noError}})
                                                            : TestServerReply::none());
        QSignalSpy reply(&manager, &UserManager::removeTokenReply);

        const int commandId = manager.removeToken(TestUsers::tokenId(0));
        // The request must have reached the server before the link is closed, so that it is lost
        // while waiting for its answer and not before it was sent.
        QVERIFY(session.server.waitForRequest(method));
        if (answer == "lost")
            session.server.closeConnections();
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        // All three rows end in -1, so a caller that compares with UserErrorNoError can't mistake
        // them for success.
        QCOMPARE(int(reply.first().at(1).value<UserManager::UserError>()), -1);
        // Both tokens are still listed: a removal takes effect in the list after a confirmed
        // success, not when it is requested.
        QCOMPARE(manager.tokenInfos()->rowCount(), 2);
    }

    void twoTokenRemovalsInFlightEachTakeTheirOwnToken()
    {
        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        QAbstractItemModelTester tester(manager.tokenInfos(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Keeps the server from answering by itself, so the test can reply to the held requests in
        // the order it wants.
        session.server.setReply("Users.RemoveToken", TestServerReply::none());
        TokenInfos *tokens = manager.tokenInfos();
        QList<int> tokensWhenReplied;
        // Records the length of the list at the moment each reply is signalled. Reading it after
        // the wait would be too late to tell whether the row went before or after the signal.
        connect(&manager, &UserManager::removeTokenReply, this, [&]() { tokensWhenReplied << tokens->rowCount(); });
        QSignalSpy reply(&manager, &UserManager::removeTokenReply);

        const int first = manager.removeToken(TestUsers::tokenId(0));
        const int second = manager.removeToken(TestUsers::tokenId(1));
        QVERIFY(session.server.waitForRequests("Users.RemoveToken", 2));
        const QList<TestServerRequest> held = session.server.requests("Users.RemoveToken");

        // The second is answered first, and refused.
        session.server.reply(held.at(1), TestServerReply::success({{"error", "UserErrorTokenNotFound"}}));
        // The reply to the later request comes in first. If the manager remembered just one
        // pending token, or took them in the order sent, it would now mix up the two.
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.at(0).at(0).toInt(), second);
        // The refused removal leaves both rows alone.
        QCOMPARE(tokens->rowCount(), 2);

        session.server.reply(held.at(0), TestServerReply::success({{"error", noError}}));
        QTRY_COMPARE(reply.count(), 2);
        QCOMPARE(reply.at(1).at(0).toInt(), first);
        QCOMPARE(tokens->rowCount(), 1);
        // Token 1 stays because its removal was refused. The successful reply had to find token 0
        // by its own command id.
        QCOMPARE(tokens->get(0)->id(), TestUsers::tokenId(1));
        // The token leaves the list after its reply has been announced.
        QCOMPARE(tokensWhenReplied, QList<int>({2, 2}));
    }

    void userNotificationsAddRemoveAndChange()
    {
        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        Users *users = manager.users();
        QAbstractItemModelTester tester(users, QAbstractItemModelTester::FailureReportingMode::QtTest);

        session.users.addUser(TestUsers::userMap("kid", "Kid", "", {"PermissionScopeControlThings"}));
        QTRY_COMPARE(usernames(users), QStringList({"tester", "guest", "kid"}));

        // Created after the new account has arrived, so it counts signals of the scope change
        // alone.
        QSignalSpy dataChanged(users, &Users::dataChanged);
        QVERIFY(session.users.changeUser("kid", "scopes", QStringList({"PermissionScopeExecuteRules"})));
        QTRY_COMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 2);
        // Just the scopes differ, so just their role is announced and a view needn't refresh the
        // rest of the row.
        QCOMPARE(dataChanged.first().at(2).value<QList<int>>(), QList<int>({Users::RoleScopes}));
        QCOMPARE(users->get(2)->scopes(), UserInfo::PermissionScopes(UserInfo::PermissionScopeExecuteRules));

        session.users.removeUser("guest");
        QTRY_COMPARE(usernames(users), QStringList({"tester", "kid"}));
    }

    void anAddedUserThatIsListedKeepsItsOneRow()
    {
        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy inserted(manager.users(), &Users::rowsInserted);
        // Kept across the notification: the new display name has to show up in this same object,
        // which proves that the row was updated and not replaced.
        const UserInfo *guest = manager.users()->getUserInfo("guest");

        session.server.sendNotification(
                "Users.UserAdded",
                {{"userInfo", TestUsers::userMap("guest", "Guest again", "", {"PermissionScopeControlThings"})}});
        QTRY_COMPARE(guest->displayName(), QStringLiteral("Guest again"));
        QCOMPARE(manager.users()->rowCount(), 2);
        // Removing the row and inserting it anew would also leave two rows, so the count alone
        // isn't enough.
        QCOMPARE(inserted.count(), 0);
    }

    void aChangeOfTheOwnAccountReachesItAndItsRow()
    {
        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy ownEmail(manager.userInfo(), &UserInfo::emailChanged);
        const UserInfo *row = manager.users()->getUserInfo("tester");

        QVERIFY(session.users.changeUser("tester", "email", "new@example.com"));
        QTRY_COMPARE(manager.userInfo()->email(), QStringLiteral("new@example.com"));
        // Needs no wait of its own: one notification updates the own account and its row in the
        // list together.
        QCOMPARE(row->email(), QStringLiteral("new@example.com"));
        // One notification gives one signal, even though the account is held in two places.
        QCOMPARE(ownEmail.count(), 1);

        // Neither the own account nor a listed one: only a warning.
        QTest::ignoreMessage(QtWarningMsg, "Received a change notification for a user we don't know: \"stranger\"");
        // An unknown account in a change notification must not be added to the list or written
        // over the own account.
        session.server.sendNotification("Users.UserChanged",
                                        {{"userInfo", TestUsers::userMap("stranger", "S", "s@example.com", {})}});
        QVERIFY(session.fixture.sync());
        QCOMPARE(manager.userInfo()->email(), QStringLiteral("new@example.com"));
        QCOMPARE(manager.users()->rowCount(), 2);
    }

    void anotherEngineStartsOverAndDropsWhatTheFirstStillAnswers()
    {
        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        QSignalSpy reply(&manager, &UserManager::removeTokenReply);
        QSignalSpy engineChanged(&manager, &UserManager::engineChanged);
        // Kept because the padding has to raise the ids of this client: "pending" must end up
        // beyond the ids the second engine uses for its own start.
        JsonRpcClient *firstClient = session.engine()->jsonRpcClient();
        // Numbers ahead, so that the second engine can be brought to the same.
        for (int pad = 0; pad < 40; ++pad)
            firstClient->sendCommand("Test.Pad");
        session.server.setReply("Users.RemoveToken", TestServerReply::none());
        // Held by the server and still unanswered when the engine is changed.
        const int pending = manager.removeToken(TestUsers::tokenId(0));
        QVERIFY(session.server.waitForRequest("Users.RemoveToken"));
        const TestServerRequest held = session.server.lastRequest("Users.RemoveToken");

        std::unique_ptr<Engine> second(new Engine());
        QVERIFY(session.fixture.connectAnother(second.get()));
        // Waits until the second engine has fetched its data, so that the manager's reads aren't
        // mixed with the engine's own start.
        QVERIFY(QTest::qWaitFor([&]() { return second->thingManager()->vendors()->rowCount() > 0; },
                TestBounds::pageSettles()));
        // Takes "guest" out of the server's data. The manager's next read therefore returns one
        // account, which tells the second list from the first.
        session.users.users.removeLast();
        manager.setEngine(second.get());
        QCOMPARE(engineChanged.count(), 1);
        // The lists of the first server are gone at once.
        QCOMPARE(manager.users()->rowCount(), 0);
        QCOMPARE(manager.tokenInfos()->rowCount(), 0);
        // The own account is emptied along with the lists; its object stays in use.
        QVERIFY(manager.userInfo()->username().isEmpty());
        QTRY_VERIFY(!manager.loading());
        QCOMPARE(usernames(manager.users()), QStringList({"tester"}));
        QCOMPARE(manager.tokenInfos()->rowCount(), 2);

        // The second engine's removal gets the id of the first one's.
        int padded = 0;
        // Sends commands until the next id is the wanted one. With a "pending" of 60 it stops once
        // an id of 59 comes back, and the removal that follows gets 60. If the second engine were
        // past that point already, the check below would fail.
        while ((padded = second->jsonRpcClient()->sendCommand("Test.Pad")) < pending - 1) {
        }
        QCOMPARE(padded, pending - 1);
        QCOMPARE(manager.removeToken(TestUsers::tokenId(1)), pending);
        QVERIFY(session.server.waitForRequests("Users.RemoveToken", 2));
        const TestServerRequest secondHeld = session.server.lastRequest("Users.RemoveToken");
        // The same id on two connections: the two requests can be told apart by their connection
        // alone.
        QVERIFY(secondHeld.connectionId != held.connectionId);

        // The first server's late answer reaches no one.
        session.server.reply(held, TestServerReply::success({{"error", noError}}));
        QVERIFY(session.fixture.sync());
        // The late answer carries the id of the removal now pending on the second engine. A
        // manager that matched replies by id alone would signal here and drop token 1.
        QCOMPARE(reply.count(), 0);
        QCOMPARE(manager.tokenInfos()->rowCount(), 2);

        session.server.reply(secondHeld, TestServerReply::success({{"error", noError}}));
        // The answer on the second engine's connection is the one that counts, and it removes the
        // token asked for there.
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(manager.tokenInfos()->rowCount(), 1);
        QCOMPARE(manager.tokenInfos()->get(0)->id(), TestUsers::tokenId(0));

        // Going back to no engine empties the lists too, and it lets go of the second engine
        // before that is destroyed at the end of this function, ahead of the manager.
        manager.setEngine(nullptr);
        QCOMPARE(manager.users()->rowCount(), 0);
        QCOMPARE(manager.tokenInfos()->rowCount(), 0);
    }

    void aDestroyedEngineIsLetGo()
    {
        Session session;
        QPointer<UserManager> manager = new UserManager();
        QVERIFY(startManager(session, *manager));
        QSignalSpy engineChanged(manager.data(), &UserManager::engineChanged);

        // The manager isn't told beforehand; it has to notice the engine's end by itself.
        delete session.fixture.engine;
        // Leaves no dangling pointer in the fixture after the delete above.
        session.fixture.engine = nullptr;
        // A destroyed engine is announced once, like a change to no engine.
        QCOMPARE(engineChanged.count(), 1);
        QVERIFY(!manager->engine());
        QVERIFY(!manager->loading());
        QCOMPARE(manager->users()->rowCount(), 0);
        QTest::ignoreMessage(QtWarningMsg, "Cannot send \"Users.RemoveUser\" without an engine");
        // The manager remains usable and refuses requests just as one that never had an engine.
        QCOMPARE(manager->removeUser("guest"), -1);
        delete manager;
    }

    void aDroppedLinkEndsLoadingAndAnswersThePendingRequest()
    {
        Session session;
        QVERIFY(session.start());
        // With this read unanswered the manager stays in its loading phase until the link goes
        // down.
        session.server.setReply("Users.GetTokens", TestServerReply::none());
        session.server.setReply("Users.ChangePassword", TestServerReply::none());
        UserManager manager;
        QSignalSpy reply(&manager, &UserManager::changePasswordReply);

        manager.setEngine(session.engine());
        // Sent while the first reads are still under way; requests don't have to wait for loading
        // to end.
        const int commandId = manager.changePassword("new password");
        QVERIFY(session.server.waitForRequest("Users.ChangePassword"));
        QTRY_COMPARE(manager.users()->rowCount(), 2);
        // The accounts have arrived but the tokens haven't, so loading must still be on. It ends
        // with the last of the reads, not with the first.
        QVERIFY(manager.loading());
        session.server.closeConnections();

        // The read that can no longer be answered has to end as well; otherwise loading would stay
        // on forever.
        QTRY_VERIFY(!manager.loading());
        QTRY_COMPARE(reply.count(), 1);
        QCOMPARE(reply.first().at(0).toInt(), commandId);
        QCOMPARE(int(reply.first().at(1).value<UserManager::UserError>()), -1);
        // What was read before the link dropped stays listed. The token list is empty because its
        // read never got an answer.
        QCOMPARE(usernames(manager.users()), QStringList({"tester", "guest"}));
        QCOMPARE(manager.tokenInfos()->rowCount(), 0);
    }

    void noPasswordReachesTheLog()
    {
        Session session;
        UserManager manager;
        QVERIFY(startManager(session, manager));
        // Both requests are made to fail, one with an error key and one with an error reply, so
        // the logging of failures is covered as well as that of sending.
        session.users.setError("Users.ChangePassword", "UserErrorBadPassword");
        session.server.setReply("Users.CreateUser", TestServerReply::error("Refused"));
        QSignalSpy created(&manager, &UserManager::createUserReply);
        QSignalSpy changed(&manager, &UserManager::changePasswordReply);
        {
            // The capture starts after the setup, so its text comes from the two requests and what
            // follows from them.
            LogCapture log;
            manager.createUser("new", "first-secret", "New", "");
            manager.changePassword("second-secret");
            // Both replies are awaited while the capture is alive, so lines written when handling
            // them are included.
            QTRY_COMPARE(created.count(), 1);
            QTRY_COMPARE(changed.count(), 1);
            // Proves that the capture works and the manager does log this request. With an empty
            // log the two checks below would pass without meaning anything.
            QVERIFY(log.text().contains("Creating user"));
            QVERIFY(!log.text().contains("first-secret"));
            QVERIFY(!log.text().contains("second-secret"));
        }
    }

    // The tokens of one account, as a page without administration shows
    // them: compared by the whole name, following the list and the name;
    // none while the account's name is not known.
    void theTokensOfOneAccount()
    {
        // Declared before the proxy, so it is destroyed after it and the proxy doesn't outlive its
        // source.
        TokenInfos tokens;
        TokenInfosProxy shown;
        QAbstractItemModelTester tester(&shown, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QDateTime created = QDateTime::fromSecsSinceEpoch(1700000000);
        tokens.addToken(new TokenInfo(TestUsers::tokenId(0), "anna", "Phone", created));
        shown.setTokenInfos(&tokens);
        QSignalSpy count(&shown, &TokenInfosProxy::countChanged);
        // One token is listed, but no name has been set yet, so it stays hidden.
        QCOMPARE(shown.count(), 0);
        QVERIFY(!shown.get(0));

        // "ann" is the start of "anna". A filter that compared prefixes or parts of names would
        // show the token here.
        shown.setUsername("ann");
        QCOMPARE(shown.count(), 0);
        QVERIFY(!shown.get(0));

        shown.setUsername("anna");
        QCOMPARE(shown.count(), 1);
        // The count has changed once since the spy was made, from 0 to 1. Setting "ann" left it at
        // 0 and must not have signalled.
        QCOMPARE(count.count(), 1);
        tokens.addToken(new TokenInfo(TestUsers::tokenId(1), "ben", "Tablet", created));
        tokens.addToken(new TokenInfo(TestUsers::tokenId(2), "anna", "Laptop", created));
        QCOMPARE(shown.count(), 2);
        // The laptop is row 2 in the source and row 1 in the proxy, because the token of "ben"
        // between them is hidden. get() therefore has to map rows and not pass its argument
        // through.
        QCOMPARE(shown.get(1)->deviceName(), QStringLiteral("Laptop"));
        tokens.removeToken(TestUsers::tokenId(0));
        QCOMPARE(shown.count(), 1);
        // Removing the phone from the source moves the laptop up to row 0 of the proxy.
        QCOMPARE(shown.get(0)->deviceName(), QStringLiteral("Laptop"));

        // An account of the name not known yet: none, though some are
        // listed.
        shown.setUsername(QString());
        QCOMPARE(shown.count(), 0);

        // Every account's, whatever the name.
        shown.setEveryAccount(true);
        // The tokens left are those of "ben" and "anna". Both are shown although the name is
        // empty.
        QCOMPARE(shown.count(), 2);
        shown.setUsername("anna");
        QCOMPARE(shown.count(), 2);
        // The name set while every account was shown must have been kept: now it filters again and
        // leaves the one token of "anna".
        shown.setEveryAccount(false);
        QCOMPARE(shown.count(), 1);
        tokens.clear();
        QCOMPARE(shown.count(), 0);
    }
};

// Runs the private slots with a core application, which gives the tests an event loop without
// needing a display. The include after it is needed because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestUserManager)
#include "tst_usermanager.moc"
