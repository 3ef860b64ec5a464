/*
 * Runs a JsonRpcClient against a TestServer in the same process and checks both ends: the requests
 * the server recorded, and the signals, flags and stored data the client left behind. Hello values
 * and canned replies are set on the server before connecting, because the handshake consumes them.
 * connectTo() covers the ordinary path up to a connected client; tests in which the handshake
 * stops early connect by themselves and wait for the flag or signal that marks the stop. Before
 * asserting that something was not sent, several tests make a round trip with syncSession(), so
 * that anything sent earlier has reached the server.
 */
#include "connection/session/certificatestore.h"
#include "connection/hosts/connection.h"
#include "connection/hosts/connections.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/replycache.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include "faketunnelproxy.h"
#include "silentport.h"
#include "syncsession.h"
#include "tcpforwarder.h"
#include "testcertificates.h"
#include "testserver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QtTest>

// Receives replies and notifications the way managers do: by slot name.
class Receiver : public QObject
{
    Q_OBJECT

public:
    // Keeps the id beside the parameters so that a test can match a reply with the id
    // sendCommand() returned.
    struct Reply {
        int commandId;
        QVariantMap params;
    };
    QList<Reply> replies;
    QList<QVariantMap> notifications;
    // Not owned. Several receivers can point at one list, which then shows the order of delivery
    // between them; with null only the receiver's own list is filled.
    QStringList *order = nullptr;
    QString name;

public slots:
    // The client gets this slot's name as a string, so renaming it still compiles while the
    // replies no longer arrive. The same holds for the two notification slots.
    void onReply(int commandId, const QVariantMap &params) { replies.append({commandId, params}); }
    void onNotification(const QVariantMap &message)
    {
        notifications.append(message);
        if (order)
            order->append(name);
    }
    // Fills the same list as onNotification() but leaves a different mark in order, which shows by
    // which slot name the client called the object.
    void onOtherNotification(const QVariantMap &message)
    {
        notifications.append(message);
        if (order)
            order->append(name + QStringLiteral(" (other slot)"));
    }
};

// Qt Test runs each private slot as a test, once for each row that the slot of the same name with
// _data supplies. init() and cleanup() run around every row, so rows share no server or client.
class TestJsonRpcClient : public QObject
{
    Q_OBJECT

private:
    // These objects have the test object as parent, which outlives a single test, so cleanup()
    // deletes them explicitly.
    TestServer *m_server = nullptr;
    ZintuHosts *m_hosts = nullptr;
    JsonRpcClient *m_client = nullptr;
    // The host the current test connects to, kept so that the test can leave and reconnect through
    // the same entry.
    ZintuHost *m_host = nullptr;

    // A host of the test server, with or without its uuid known.
    ZintuHost *addHost(const QString &scheme, bool knownUuid = true)
    {
        ZintuHost *host = m_hosts->createLanHost(QStringLiteral("Test server"), m_server->url(scheme));
        // Without the uuid the client has to learn from the Hello reply which server it reached,
        // and can look up a stored token only after that.
        if (knownUuid)
            host->setUuid(m_server->serverUuid());
        return host;
    }

    // Returns false if the client is not connected within 5 seconds. Connected means more than an
    // open link: Hello and SetNotificationStatus have both been answered with success, so a server
    // set to demand a set-up or a login without a stored token makes this time out.
    bool connectTo(const QString &scheme = QStringLiteral("zintu"), bool knownUuid = true)
    {
        m_host = addHost(scheme, knownUuid);
        m_client->connectToHost(m_host);
        return QTest::qWaitFor([this]() { return m_client->connected(); }, 5000);
    }

    static void clearFolder(const QString &path) { QDir(path).removeRecursively(); }

private slots:
    void init()
    {
        // Tokens, pinned certificates and cached replies lie on disk in default places and would
        // otherwise carry over from one test to the next. They go before the client is created, so
        // that it starts with none of them.
        QFile::remove(TokenStore::defaultFilePath());
        clearFolder(CertificateStore::defaultFolder());
        clearFolder(ReplyCache::defaultFolder());
        m_server = new TestServer(this);
        // Must come before any host is made, since the hosts take their address from the listening
        // server.
        QVERIFY(m_server->listen());
        m_hosts = new ZintuHosts(this);
        m_client = new JsonRpcClient(this);
        m_host = nullptr;
    }

    // The client goes first, while the host it may still point to and the server it may still be
    // linked to exist.
    void cleanup()
    {
        delete m_client;
        delete m_hosts;
        delete m_server;
        m_client = nullptr;
        m_hosts = nullptr;
        m_server = nullptr;
    }

    void handshakeCompletesOverEveryTransport_data()
    {
        QTest::addColumn<QString>("scheme");
        // The rows come from the server's own list of schemes, so a transport added there is
        // tested here without a change.
        for (const QString &scheme : TestServer::schemes())
            QTest::newRow(scheme.toLatin1()) << scheme;
    }

    void handshakeCompletesOverEveryTransport()
    {
        QFETCH(QString, scheme);
        // Created before connecting, so that a handshake signalled while connectTo() waits is
        // counted.
        QSignalSpy handshake(m_client, &JsonRpcClient::handshakeReceived);
        QVERIFY(connectTo(scheme));
        QCOMPARE(handshake.count(), 1);
        // The whole list is compared, which checks the order and also that no other request had
        // reached the server by the time the client counted as connected.
        QCOMPARE(m_server->methods(),
                 (QStringList{"JSONRPC.Hello", "JSONRPC.SetNotificationStatus"}));
        // The values expected from here on are the server's defaults, as this test sets no Hello
        // value of its own.
        QCOMPARE(m_client->jsonRpcVersion(), QStringLiteral("8.4"));
        QCOMPARE(m_client->serverName(), m_server->helloParams().value("name").toString());
        QCOMPARE(m_client->permissions(), UserInfo::PermissionScopes(UserInfo::PermissionScopeAdmin));
        QCOMPARE(m_client->experiences().value("Energy").toString(), QStringLiteral("1.2"));
    }

    // Follows the command ids through one session: Hello takes 1, SetNotificationStatus 2, and the
    // first command of the caller 3.
    void requestWireForm()
    {
        QVERIFY(connectTo());
        const TestServerRequest hello = m_server->lastRequest("JSONRPC.Hello");
        QCOMPARE(hello.commandId(), 1);
        // The token key is present even with nothing to put in it: init() removed the token file,
        // so its value is empty. Login requests differ, as they leave the key out.
        QVERIFY(hello.hasToken);
        QVERIFY(hello.token.isEmpty());
        QCOMPARE(hello.params.value("locale").toString(), QLocale::system().name());
        QVERIFY(!hello.isIndented());

        const TestServerRequest notifications = m_server->lastRequest("JSONRPC.SetNotificationStatus");
        QCOMPARE(notifications.commandId(), 2);
        // No handler is registered in this test, so both namespaces come from the client itself.
        QCOMPARE(notifications.params.value("namespaces").toStringList(), (QStringList{"JSONRPC", "Users"}));

        // The overload without parameters has to leave the params key out altogether, rather than
        // send an empty map. The null receiver means that nobody is told of the reply.
        const int id = m_client->sendCommand("Integrations.GetThings", nullptr, QString());
        QCOMPARE(id, 3);
        QVERIFY(m_server->waitForRequest("Integrations.GetThings"));
        const TestServerRequest request = m_server->lastRequest("Integrations.GetThings");
        QVERIFY(!request.hasParams);
        QVERIFY(request.hasToken);
        QVERIFY(request.text.endsWith('}'));
        QVERIFY(!request.text.contains('\n'));

        const QUuid thingId = QUuid::createUuid();
        m_client->sendCommand("Integrations.GetThings", {{"thingId", thingId}}, nullptr, QString());
        // Waits for two because the request without parameters above already counts as one.
        QVERIFY(m_server->waitForRequests("Integrations.GetThings", 2));
        // QUuid::toString() puts braces around the id by default, so the form without them has to
        // be asked for to match what goes over the wire.
        QCOMPARE(m_server->lastRequest().params.value("thingId").toString(), thingId.toString(QUuid::WithoutBraces));
    }

    void loginRequestsAreIndentedWithoutToken_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("authenticate") << QStringLiteral("JSONRPC.Authenticate");
        QTest::newRow("create user") << QStringLiteral("JSONRPC.CreateUser");
        QTest::newRow("push button") << QStringLiteral("JSONRPC.RequestPushButtonAuth");
    }

    void loginRequestsAreIndentedWithoutToken()
    {
        QFETCH(QString, method);
        // A pending set-up halts the handshake before the client is connected, so this test cannot
        // use connectTo() and waits for the flag instead.
        m_server->setHelloValue("initialSetupRequired", true);
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->initialSetupRequired());

        if (method == QLatin1String("JSONRPC.Authenticate"))
            m_client->authenticate("anna", "s3cret", "desk");
        else if (method == QLatin1String("JSONRPC.CreateUser"))
            m_client->createUser("anna", "s3cret", "Anna", "anna@example.org");
        else
            m_client->requestPushButtonAuth("desk");

        QVERIFY(m_server->waitForRequest(method));
        const TestServerRequest request = m_server->lastRequest(method);
        QVERIFY(request.isIndented());
        QVERIFY(!request.hasToken);
        // Indented requests span several lines. A count of zero shows that the server still read
        // each of them as one message.
        QVERIFY(m_server->invalidMessageCount() == 0);
    }

    void coalescedAndSplitMessagesAreEachHandledOnce()
    {
        QVERIFY(connectTo());
        Receiver receiver;
        m_client->registerNotificationHandler(&receiver, "Tags", "onNotification");
        // Registering a handler on a connected client sends SetNotificationStatus again. The first
        // request belongs to the handshake, so the second one shows that the new namespace has
        // been announced.
        QTRY_COMPARE(m_server->requestCount("JSONRPC.SetNotificationStatus"), 2);

        // The reply and a notification go out as one block cut into five pieces. Of the four cuts
        // at most one can fall between the two messages, so the client has to join pieces as well
        // as separate messages.
        m_server->setReply("Tags.GetTags", TestServerReply::success({{"tags", QVariantList{1, 2}}})
                                                   .coalescedWith(QVariantMap{{"notification", "Tags.TagAdded"},
                                                                              {"params", QVariantMap{{"n", 1}}}})
                                                   .splitInto(5));
        const int id = m_client->sendCommand("Tags.GetTags", &receiver, "onReply");
        QTRY_COMPARE(receiver.replies.count(), 1);
        QCOMPARE(receiver.replies.first().commandId, id);
        QCOMPARE(receiver.replies.first().params.value("tags").toList().count(), 2);
        QTRY_COMPARE(receiver.notifications.count(), 1);
        // Both messages have been delivered once by now. The round trip leaves time for a second
        // delivery, so that the same counts afterwards rule out duplicates.
        QVERIFY(syncSession(m_client));
        QCOMPARE(receiver.replies.count(), 1);
        QCOMPARE(receiver.notifications.count(), 1);
    }

    // 20000 things in 200 pieces make about 100 things a piece. A client that tried to parse the
    // text gathered so far after each piece would count up to 200 attempts; the difference of 1
    // shows that it waits for the end of the message.
    void aLargeReplyInSmallPiecesIsParsedOnce()
    {
        QVERIFY(connectTo());
        QVariantList things;
        for (int i = 0; i < 20000; ++i)
            things.append(QVariantMap{{"id", QUuid::createUuid()}, {"name", QStringLiteral("Thing ") + QString::number(i)}});
        // A pause between pieces would add up over 200 of them and eat into the time allowed
        // below.
        m_server->setPieceDelay(0);
        m_server->setReply("Integrations.GetThings", TestServerReply::success({{"things", things}}).splitInto(200));

        Receiver receiver;
        // The handshake replies have been counted already, so only the difference from here says
        // something about the large reply.
        const qint64 parsedBefore = m_client->parsedMessageCount();
        m_client->sendCommand("Integrations.GetThings", &receiver, "onReply");
        // Building, sending and parsing this much data can take longer than the 5 seconds
        // QTRY_COMPARE allows by default.
        QTRY_COMPARE_WITH_TIMEOUT(receiver.replies.count(), 1, 20000);
        QCOMPARE(receiver.replies.first().params.value("things").toList().count(), 20000);
        QCOMPARE(m_client->parsedMessageCount() - parsedBefore, 1);
    }

    void invalidMessagesDoNotHoldUpTheFollowingOnes()
    {
        QVERIFY(connectTo());
        Receiver receiver;
        m_client->registerNotificationHandler(&receiver, "Tags", "onNotification");

        m_server->sendInvalidJson();
        m_server->sendGarbageLine();
        m_server->sendNotification("Tags.TagAdded", {{"n", 1}});
        // Only the valid notification reaches the handler, and it arrives although two unreadable
        // messages came before it.
        QTRY_COMPARE(receiver.notifications.count(), 1);

        // Here the broken line sits between two valid ones in the same block. The count goes from
        // 1 to 3, and the last n is 3, so skipping the broken line loses neither neighbour.
        m_server->sendRaw("{\"notification\": \"Tags.TagAdded\", \"params\": {\"n\": 2}}\n{not json}\n"
                          "{\"notification\": \"Tags.TagAdded\", \"params\": {\"n\": 3}}\n");
        QTRY_COMPARE(receiver.notifications.count(), 3);
        QCOMPARE(receiver.notifications.last().value("params").toMap().value("n").toInt(), 3);
        // Unreadable input is no reason for the client to end the link.
        QVERIFY(m_client->connected());
    }

    void notificationsReachEveryHandlerNewestFirst()
    {
        // Declared before the receivers that point to it, so it is destroyed after them.
        QStringList order;
        Receiver first;
        first.name = "first";
        first.order = &order;
        Receiver second;
        second.name = "second";
        second.order = &order;
        // Registered before connecting, so that the SetNotificationStatus of the handshake already
        // names these namespaces.
        m_client->registerNotificationHandler(&first, "Tags", "onNotification");
        m_client->registerNotificationHandler(&second, "Tags", "onNotification");
        // ignoreMessage() has to precede the call that warns. It also makes the warning
        // compulsory, since Qt Test fails a test whose expected message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already registered for namespace"));
        m_client->registerNotificationHandler(&second, "Tags", "onNotification");
        // One object in two namespaces: the later slot name serves both.
        m_client->registerNotificationHandler(&first, "Rules", "onOtherNotification");
        QVERIFY(connectTo());
        // A namespace is listed once for each handler, not once overall: first and second give two
        // Tags, and the refused repeat adds no third. JSONRPC stands before the handlers of the
        // test and Users after them, as the client adds Users later.
        QCOMPARE(m_server->lastRequest("JSONRPC.SetNotificationStatus").params.value("namespaces").toStringList(),
                 (QStringList{"JSONRPC", "Tags", "Tags", "Rules", "Users"}));

        m_server->sendNotification("Tags.TagAdded");
        QTRY_COMPARE(order.count(), 2);
        // second was registered after first and so is served before it. first answers a Tags
        // notification in its other slot, because its registration for Rules replaced the slot
        // name for the whole object.
        QCOMPARE(order, (QStringList{"second", "first (other slot)"}));

        order.clear();
        m_server->sendNotification("Rules.RuleAdded");
        QTRY_COMPARE(order, QStringList{"first (other slot)"});
    }

    void aDestroyedHandlerIsForgotten()
    {
        QVERIFY(connectTo());
        auto *doomed = new Receiver;
        Receiver survivor;
        // Registered first, so by the newest-first order this entry would be served after the
        // survivor. Had it outlived the object, the same notification would go on to a deleted
        // receiver.
        m_client->registerNotificationHandler(doomed, "Tags", "onNotification");
        m_client->registerNotificationHandler(&survivor, "Tags", "onNotification");
        delete doomed;
        m_server->sendNotification("Tags.TagAdded");
        QTRY_COMPARE(survivor.notifications.count(), 1);
    }

    void userChangedUpdatesOnlyTheSessionUser_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<int>("permissions");
        // The default session user is "tester", whose permissions shrink to the one scope in the
        // notification, value 1. For another user they stay at the 65535 that came with Hello.
        QTest::newRow("session user") << QStringLiteral("tester") << 1;
        QTest::newRow("another user") << QStringLiteral("someone") << 65535;
    }

    void userChangedUpdatesOnlyTheSessionUser()
    {
        QFETCH(QString, username);
        QFETCH(int, permissions);
        QVERIFY(connectTo());
        Receiver users;
        m_client->registerNotificationHandler(&users, "Users", "onNotification");
        m_server->sendNotification("Users.UserChanged",
                                   {{"userInfo", QVariantMap{{"username", username},
                                                             {"scopes", QStringList{"PermissionScopeControlThings"}}}}});
        // Marks the moment at which the notification has arrived. Without this wait the row for
        // another user would compare a value that nothing had yet had a chance to change.
        QTRY_COMPARE(users.notifications.count(), 1);
        QCOMPARE(static_cast<int>(m_client->permissions()), permissions);
    }

    // An error reply is reported twice: by commandFailed with the id and the error text, and to
    // the caller's slot with the parameters, from which it can read the detailed error.
    void errorRepliesFailTheCommandThenReachTheCaller()
    {
        QVERIFY(connectTo());
        m_server->setReply("Rules.GetRules", TestServerReply::error("No such thing", {{"ruleError", "RuleErrorRuleNotFound"}}));
        Receiver receiver;
        QSignalSpy failed(m_client, &JsonRpcClient::commandFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("An error happened in the JSONRPC layer"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Request was:"));
        const int id = m_client->sendCommand("Rules.GetRules", &receiver, "onReply");
        QTRY_COMPARE(receiver.replies.count(), 1);
        // Compared without waiting, so the signal has to be out by the time the caller has its
        // reply.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toInt(), id);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("No such thing"));
        QCOMPARE(receiver.replies.first().params.value("ruleError").toString(), QStringLiteral("RuleErrorRuleNotFound"));
    }

    void aFailedRequestIsLoggedWithoutSecrets()
    {
        m_server->setHelloValue("initialSetupRequired", true);
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->initialSetupRequired());
        m_server->setReply("JSONRPC.CreateUser", TestServerReply::error("Bad"));

        QStringList logged;
        // A Qt message handler is a plain function pointer, to which only a lambda without
        // captures converts. The list therefore has to be reached through a static pointer.
        static QStringList *sink = nullptr;
        sink = &logged;
        const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType, const QMessageLogContext &, const QString &message) { sink->append(message); });
        m_client->createUser("anna", "s3cret-password", "Anna", "a@example.org");
        // The client logs the request only once the error reply is in, so the search waits for
        // that text.
        QTRY_VERIFY(logged.join('\n').contains("Request was:"));
        qInstallMessageHandler(previous);
        QVERIFY(!logged.join('\n').contains("s3cret-password"));
        // The user name has to be there, which shows that the request was logged with its password
        // taken out. An empty log would pass the check above as well.
        QVERIFY(logged.join('\n').contains("anna"));
    }

    // "unauthorized" to a request the session's scopes cover rejects the
    // token; to one beyond them it refuses that request and the login stays.
    void anUnauthorizedReplyAsksForLoginAgainWhereTheScopesCoverTheRequest_data()
    {
        QTest::addColumn<QStringList>("scopes");
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("tokenKept");

        const QStringList control{"PermissionScopeControlThings", "PermissionScopeAccessAllThings"};
        QTest::newRow("a request every session may send") << control << "Rules.GetRules" << false;
        QTest::newRow("an administrator's request of an administrator")
                << QStringList{"PermissionScopeAdmin"} << "Configuration.GetConfigurations" << false;
        QTest::newRow("an administrator's request of a user") << control << "Configuration.GetConfigurations" << true;
        QTest::newRow("other accounts") << control << "Users.GetUsers" << true;
        // This row and the next send the same method and differ in the scopes alone: without
        // PermissionScopeConfigureThings the refusal concerns the request, with it the token.
        QTest::newRow("the plugins without set-up rights") << control << "Integrations.GetPlugins" << true;
        QTest::newRow("the plugins with set-up rights")
                << QStringList{"PermissionScopeControlThings", "PermissionScopeConfigureThings"}
                << "Integrations.GetPlugins" << false;
    }

    void anUnauthorizedReplyAsksForLoginAgainWhereTheScopesCoverTheRequest()
    {
        QFETCH(QStringList, scopes);
        QFETCH(QString, method);
        QFETCH(bool, tokenKept);

        // Stored before connecting, so that Hello can carry it. Together with
        // authenticationRequired this lets the client connect without a login.
        TokenStore().addToken(m_server->serverUuid().toString(), "stale-token");
        m_server->setHelloValue("authenticationRequired", true);
        m_server->setHelloValue("permissionScopes", scopes);
        QVERIFY(connectTo());
        QCOMPARE(m_server->lastRequest("JSONRPC.Hello").token, QStringLiteral("stale-token"));
        QVERIFY(m_client->authenticated());

        m_server->setReply(method, TestServerReply::unauthorized());
        // Created after the handshake, so that only changes caused by the unauthorized reply are
        // counted.
        QSignalSpy required(m_client, &JsonRpcClient::authenticationRequiredChanged);
        Receiver receiver;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Something's off with the token"));
        m_client->sendCommand(method, &receiver, "onReply");
        QTRY_COMPARE(receiver.replies.count(), 1);
        // One comparison serves both kinds of row: where the token is kept there must be no
        // signal, otherwise at least one.
        QCOMPARE(required.count() >= 1, !tokenKept);
        QCOMPARE(m_client->authenticationRequired(), !tokenKept);
        QCOMPARE(m_client->authenticated(), tokenKept);
        // The entry in the store remains in both cases. A rejected token is overwritten with an
        // empty one, so its existence says nothing about whether it can be used.
        QVERIFY(TokenStore().tokenExists(m_server->serverUuid().toString()));
        QCOMPARE(TokenStore().token(m_server->serverUuid().toString()),
                 tokenKept ? QByteArray("stale-token") : QByteArray());
    }

    void versionWindow_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("limit");

        // The window runs from 5.0 to the last 10.x. Minor numbers are open upwards, so 10.99
        // passes and 11.0 is the first one refused; the limit is reported as "5.0" or "10.x",
        // depending on the side that was missed.
        QTest::newRow("4.6 below minimum") << "4.6" << false << "4.6" << "5.0";
        QTest::newRow("5.0 accepted") << "5.0" << true << "" << "";
        QTest::newRow("10.99 accepted") << "10.99" << true << "" << "";
        QTest::newRow("11.0 above maximum") << "11.0" << false << "11.0" << "10.x";
        // A version without a dot is taken as a minor number: "35" becomes 0.35, which lies below
        // 5.0 and is therefore refused as too old, not as too new.
        QTest::newRow("35 reads as 0.35") << "35" << false << "0.35" << "5.0";
    }

    void versionWindow()
    {
        QFETCH(QString, version);
        QFETCH(bool, accepted);
        QFETCH(QString, reported);
        QFETCH(QString, limit);

        m_server->setHelloValue("protocol version", version);
        QSignalSpy minimum(m_client, &JsonRpcClient::invalidMinimumVersion);
        QSignalSpy maximum(m_client, &JsonRpcClient::invalidMaximumVersion);
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        if (accepted) {
            QTRY_VERIFY(m_client->connected());
            QCOMPARE(minimum.count() + maximum.count(), 0);
            return;
        }
        // Exactly one of the two signals may come. Which one it was shows in the limit compared
        // below, as the arguments are taken from the spy that has an entry.
        QTRY_COMPARE(minimum.count() + maximum.count(), 1);
        const QList<QVariant> arguments = minimum.isEmpty() ? maximum.first() : minimum.first();
        QCOMPARE(arguments.at(0).toString(), reported);
        QCOMPARE(arguments.at(1).toString(), limit);
        // The refusal leaves the link open: a round trip over it comes after
        // anything the client would have sent on.
        QVERIFY(syncSession(m_client));
        QVERIFY(!m_client->connected());
        // The client stops after Hello and does not go on to the next step of the handshake.
        QCOMPARE(m_server->requestCount("JSONRPC.SetNotificationStatus"), 0);
    }

    void ensureServerVersion_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("required");
        QTest::addColumn<bool>("result");
        QTest::newRow("equal") << "5.9" << "5.9" << true;
        // The parts are compared as numbers: 10 is greater than 9, so a server with 5.9 does not
        // meet 5.10. A comparison of the texts would say the opposite, and would also get 10.0
        // against 9.9 wrong.
        QTest::newRow("5.10 above 5.9") << "5.9" << "5.10" << false;
        QTest::newRow("lower required") << "8.4" << "3.1" << true;
        // With equal leading parts the shorter version is the lower one, so 5.1 does not meet
        // 5.1.0.
        QTest::newRow("prefix compares lower") << "5.1" << "5.1.0" << false;
        QTest::newRow("major above") << "10.0" << "9.9" << true;
    }

    void ensureServerVersion()
    {
        QFETCH(QString, protocol);
        QFETCH(QString, required);
        QFETCH(bool, result);
        // Before the first handshake no version is known, and then even a low requirement counts
        // as not met.
        QVERIFY(!m_client->ensureServerVersion("1.0"));
        m_server->setHelloValue("protocol version", protocol);
        QVERIFY(connectTo());
        QCOMPARE(m_client->ensureServerVersion(required), result);
        m_client->disconnectFromHost();
        QTRY_VERIFY(!m_client->connected());
        // The version outlives the link, so the answer after leaving is the same as while
        // connected.
        QCOMPARE(m_client->ensureServerVersion(required), result);
    }

    void aServerWithAnotherUuidIsReported()
    {
        m_host = addHost("zintu", false);
        // A random uuid makes the entry stand for a different server from the one that answers at
        // its address.
        m_host->setUuid(QUuid::createUuid());
        QSignalSpy invalid(m_client, &JsonRpcClient::invalidServerUuid);
        m_client->connectToHost(m_host);
        QTRY_COMPARE(invalid.count(), 1);
        // The signal names the server that answered, not the one the host entry expected.
        QCOMPARE(invalid.first().at(0).toUuid(), m_server->serverUuid());
        // The client does not continue after the mismatch. The round trip comes first, so that a
        // SetNotificationStatus sent in spite of it would have been counted.
        QVERIFY(syncSession(m_client));
        QVERIFY(!m_client->connected());
        QCOMPARE(m_server->requestCount("JSONRPC.SetNotificationStatus"), 0);
    }

    void aHostWithoutUuidAdoptsTheServersAndSendsTheTokenAfterwards()
    {
        TokenStore().addToken(m_server->serverUuid().toString(), "known-token");
        QVERIFY(connectTo("zintu", false));
        QCOMPARE(m_host->uuid(), m_server->serverUuid());
        const QList<TestServerRequest> hellos = m_server->requests("JSONRPC.Hello");
        // The first Hello goes out without a token because the client does not know yet whose it
        // should be. The reply brings the uuid, the token is found under it, and a second Hello
        // with the next id carries it.
        QCOMPARE(hellos.count(), 2);
        QCOMPARE(hellos.at(0).token, QString());
        QCOMPARE(hellos.at(1).token, QStringLiteral("known-token"));
        QCOMPARE(hellos.at(1).commandId(), hellos.at(0).commandId() + 1);
    }

    void certificatePinning()
    {
        const QString uuid = m_server->serverUuid().toString();
        QSignalSpy pinned(m_client, &JsonRpcClient::newSslCertificate);

        // First use: the certificate is pinned.
        QVERIFY(connectTo("zintus"));
        // One signal for the new pin, and the file below as its lasting trace. pinned keeps
        // counting through the later connections of this test.
        QCOMPARE(pinned.count(), 1);
        QVERIFY(QFile::exists(CertificateStore().filePath(m_server->serverUuid())));

        // The same certificate again: trusted; the token follows in a second
        // Hello once the server has named itself.
        TokenStore().addToken(uuid, "tls-token");
        m_client->disconnectFromHost();
        QTRY_VERIFY(!m_client->connected());
        // Empties the record so that the Hellos counted next belong to the new link alone.
        m_server->clearRequests();
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->connected());
        QList<TestServerRequest> hellos = m_server->requests("JSONRPC.Hello");
        QCOMPARE(hellos.count(), 2);
        QCOMPARE(hellos.at(0).token, QString());
        QCOMPARE(hellos.at(1).token, QStringLiteral("tls-token"));
        // Still the signal from the first use: a certificate that matches its pin is not announced
        // again.
        QCOMPARE(pinned.count(), 1);

        // Another certificate: no token, the client closes the link, keeps
        // the server and asks.
        m_client->disconnectFromHost();
        QTRY_VERIFY(!m_client->connected());
        m_server->clearRequests();
        // Changed while no link is open, so the next connection is the first to meet the new
        // certificate under the same uuid.
        m_server->setIdentity(TestCertificates::identity(QStringLiteral("other.example")));
        QSignalSpy verify(m_client, &JsonRpcClient::verifyConnectionCertificate);
        m_client->connectToHost(m_host);
        QTRY_COMPARE(verify.count(), 1);
        QCOMPARE(verify.first().at(0).toString(), m_server->serverUuid().toString(QUuid::WithBraces));
        QVERIFY(verify.first().at(1).toMap().value("fingerprint").toByteArray().contains(':'));
        // The signal hands over the whole certificate, which is what acceptCertificate() needs
        // further down to replace the pin.
        const QByteArray newPem = verify.first().at(2).toByteArray();
        QCOMPARE(newPem, m_server->identity().certificate.toPem());
        hellos = m_server->requests("JSONRPC.Hello");
        // A single Hello without a token: once the server has named itself, the certificate does
        // not match the pin and the second Hello is left out.
        QCOMPARE(hellos.count(), 1);
        QCOMPARE(hellos.at(0).token, QString());
        QVERIFY(!m_client->connected());
        QCOMPARE(m_client->currentHost(), m_host);
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorCertificateChanged);
        // The stored token is kept although the certificate was refused; the connection after
        // acceptance depends on it.
        QVERIFY(TokenStore().token(uuid) == "tls-token");

        // Accepted by the user, who chooses the server again: the next
        // connection succeeds with the token.
        m_client->acceptCertificate(m_server->serverUuid(), newPem);
        m_server->clearRequests();
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->connected());
        QCOMPARE(m_server->lastRequest("JSONRPC.Hello").token, QStringLiteral("tls-token"));
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNone);
    }

    // How safe the link is, as the documents show it: encrypted end to end,
    // and whether the certificate is the one pinned before this link.
    void linkSecurityFollowsTheTransportAndThePin_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("pinnedBefore");
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<bool>("certificateVerified");
        QTest::newRow("zintu") << "zintu" << false << false << false;
        QTest::newRow("ws") << "ws" << false << false << false;
        // At first use the link is encrypted, yet there was no earlier pin to compare the
        // certificate with, so it does not count as verified.
        QTest::newRow("zintus at first use") << "zintus" << false << true << false;
        QTest::newRow("wss at first use") << "wss" << false << true << false;
        QTest::newRow("zintus, pinned") << "zintus" << true << true << true;
        QTest::newRow("wss, pinned") << "wss" << true << true << true;
        QTest::newRow("tunnel") << "tunnel" << false << false << false;
        // TLS reaches only as far as the proxy here, which passes the data on to the server's
        // plain port. End to end the link therefore counts as not encrypted.
        QTest::newRow("tunnels") << "tunnels" << false << false << false;
    }

    void linkSecurityFollowsTheTransportAndThePin()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, pinnedBefore);
        QFETCH(bool, encrypted);
        QFETCH(bool, certificateVerified);
        QVERIFY(!m_client->encrypted());
        QVERIFY(!m_client->certificateVerified());
        // The pin has to exist before the link: a certificate stored during the connection counts
        // as first use.
        if (pinnedBefore)
            QVERIFY(CertificateStore().store(m_server->serverUuid(), m_server->identity().certificate.toPem()));

        // Declared outside the branch because the proxy has to live as long as the link that runs
        // through it.
        std::unique_ptr<FakeTunnelProxy> proxy;
        if (scheme.startsWith("tunnel")) {
            // The proxy's own certificate must be trusted; this process trusts
            // the test certificate for it.
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.addCaCertificate(TestCertificates::identity().certificate);
            // The default configuration belongs to the process, so it stays in force for the rows
            // and tests that follow.
            QSslConfiguration::setDefaultConfiguration(configuration);
            // Only "tunnels" gives the proxy a certificate; for "tunnel" it gets an empty
            // identity.
            proxy.reset(new FakeTunnelProxy(scheme == "tunnels" ? TestCertificates::identity()
                                                                 : TestCertificates::Identity()));
            proxy->coreServer = m_server->url("zintu");
            m_host = m_hosts->createCloudHost(QStringLiteral("Remote"), proxy->url(scheme, m_server->serverUuid()));
            m_host->setUuid(m_server->serverUuid());
            m_client->connectToHost(m_host);
        } else {
            m_host = addHost(scheme);
            m_client->connectToHost(m_host);
        }
        // No events have been processed since connectToHost(), so changes that come while the next
        // line waits are still counted.
        QSignalSpy changed(m_client, &JsonRpcClient::linkSecurityChanged);
        QTRY_VERIFY_WITH_TIMEOUT(m_client->connected(), 10000);
        QCOMPARE(m_client->encrypted(), encrypted);
        QCOMPARE(m_client->certificateVerified(), certificateVerified);
        // Both values start as false, so the signal is due only in rows where at least one becomes
        // true; the plain and tunnelled rows must stay silent.
        QCOMPARE(changed.count() > 0, encrypted || certificateVerified);

        m_client->disconnectFromHost();
        QTRY_VERIFY_WITH_TIMEOUT(!m_client->connected(), 10000);
        QVERIFY(!m_client->encrypted());
        QVERIFY(!m_client->certificateVerified());
    }

    // A plain address that an announcement brought may be anyone's who
    // claims the server's uuid: the stored token stays back there, unless
    // the user entered or chose that address.
    void theTokenStaysBackOnAPlainAddressFoundOnTheNetwork_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("tokenSent");
        // The display name makes no difference to the result. The token is sent exactly when
        // manual or chosen is set, and one of the two is enough.
        QTest::newRow("found by SSDP") << "UPnP" << false << false << false;
        QTest::newRow("found by mDNS") << "mDNS" << false << false << false;
        QTest::newRow("found, chosen by the user") << "mDNS" << false << true << true;
        QTest::newRow("entered by the user") << "mDNS" << true << false << true;
    }

    void theTokenStaysBackOnAPlainAddressFoundOnTheNetwork()
    {
        QFETCH(QString, displayName);
        QFETCH(bool, manual);
        QFETCH(bool, chosen);
        QFETCH(bool, tokenSent);
        TokenStore().addToken(m_server->serverUuid().toString(), "plain-token");
        // Built by hand because addHost() offers no way to set the display name and the manual
        // flag of the connection.
        m_host = new ZintuHost(m_hosts);
        m_host->setUuid(m_server->serverUuid());
        m_host->connections()->addConnection(m_server->url("zintu"), Connection::BearerTypeLoopback, false,
                                             displayName, manual);
        m_hosts->addHost(m_host);
        m_server->setHelloValue("authenticationRequired", true);

        // Passing a connection stands for the user's choice of that address; null leaves the
        // choice to the client.
        m_client->connectToHost(m_host, chosen ? m_host->connections()->get(0) : nullptr);
        // The two outcomes end differently: with the token held back the client asks for a login,
        // with the token sent it connects.
        QTRY_VERIFY_WITH_TIMEOUT(m_client->authenticationRequired() || m_client->connected(), 10000);
        const QList<TestServerRequest> hellos = m_server->requests("JSONRPC.Hello");
        // The token may follow in a second Hello, so each recorded one is looked at.
        bool sent = false;
        for (const TestServerRequest &hello : hellos)
            sent = sent || hello.token == QLatin1String("plain-token");
        QCOMPARE(sent, tokenSent);
    }

    void initialSetupThenCreateUserThenLogin_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<bool>("sendsDisplayName");
        QTest::addColumn<int>("permissions");
        // With 5.8 the display name is not sent and the scopes in the login reply have no effect,
        // so the permissions are the full 65535. With 6.2 both count, and 17 is 1 for
        // PermissionScopeControlThings plus 16 for PermissionScopeExecuteRules.
        QTest::newRow("5.x") << "5.8" << false << 65535;
        QTest::newRow("6.x") << "6.2" << true << 17;
    }

    void initialSetupThenCreateUserThenLogin()
    {
        QFETCH(QString, protocol);
        QFETCH(bool, sendsDisplayName);
        QFETCH(int, permissions);

        m_server->setHelloValue("protocol version", protocol);
        m_server->setHelloValue("initialSetupRequired", true);
        m_server->setHelloValue("authenticationRequired", true);
        m_server->setReply("JSONRPC.CreateUser", TestServerReply::success({{"error", "UserErrorNoError"}}));
        m_server->setReply("JSONRPC.Authenticate",
                           TestServerReply::success({{"success", true}, {"token", "fresh-token"}, {"username", "anna"},
                                                     {"scopes", QStringList{"PermissionScopeControlThings",
                                                                            "PermissionScopeExecuteRules"}}}));
        QSignalSpy setup(m_client, &JsonRpcClient::initialSetupRequiredChanged);
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->initialSetupRequired());
        // Leaves time for a SetNotificationStatus to arrive, so that the count of zero shows the
        // handshake waiting for the set-up.
        QVERIFY(syncSession(m_client));
        QCOMPARE(m_server->requestCount("JSONRPC.SetNotificationStatus"), 0);
        QVERIFY(!m_client->connected());

        QSignalSpy created(m_client, &JsonRpcClient::createUserSucceeded);
        m_client->createUser("anna", "pw", "Anna", "anna@example.org");
        QTRY_COMPARE(created.count(), 1);
        // Creating the user ends the set-up but does not log in; the client connects only after
        // authenticate() below.
        QVERIFY(!m_client->initialSetupRequired());
        QCOMPARE(m_server->lastRequest("JSONRPC.CreateUser").params.contains("displayName"), sendsDisplayName);

        m_client->authenticate("anna", "pw", "desk");
        QTRY_VERIFY(m_client->connected());
        QVERIFY(m_client->authenticated());
        QVERIFY(!m_client->authenticationRequired());
        QCOMPARE(static_cast<int>(m_client->permissions()), permissions);
        QCOMPARE(TokenStore().token(m_server->serverUuid().toString()), QByteArray("fresh-token"));
        QCOMPARE(m_client->username(), QStringLiteral("anna"));

        // Requests after the login have to carry the token from the Authenticate reply, not the
        // empty one the session started with.
        const int id = m_client->sendCommand("Integrations.GetThings", nullptr, QString());
        Q_UNUSED(id)
        QVERIFY(m_server->waitForRequest("Integrations.GetThings"));
        QCOMPARE(m_server->lastRequest("Integrations.GetThings").token, QStringLiteral("fresh-token"));
    }

    void failedLoginAndFailedUserCreation()
    {
        m_server->setHelloValue("authenticationRequired", true);
        // The reply as such is a success and the refusal stands in its parameters, so it is
        // reported by authenticationFailed. CreateUser works in the same way, with an error name
        // that is passed on in the signal.
        m_server->setReply("JSONRPC.Authenticate", TestServerReply::success({{"success", false}}));
        m_server->setReply("JSONRPC.CreateUser", TestServerReply::success({{"error", "UserErrorDuplicateUserId"}}));
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->authenticationRequired());

        QSignalSpy failed(m_client, &JsonRpcClient::authenticationFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Authentication failed"));
        m_client->authenticate("anna", "wrong", "desk");
        QTRY_COMPARE(failed.count(), 1);
        QVERIFY(!m_client->connected());

        QSignalSpy createFailed(m_client, &JsonRpcClient::createUserFailed);
        m_client->createUser("anna", "pw");
        QTRY_COMPARE(createFailed.count(), 1);
        QCOMPARE(createFailed.first().at(0).toString(), QStringLiteral("UserErrorDuplicateUserId"));
    }

    void pushButtonAuthentication_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("otherTransactionFirst");
        QTest::newRow("success") << true << false;
        QTest::newRow("failure") << false << false;
        QTest::newRow("another transaction is ignored") << true << true;
    }

    void pushButtonAuthentication()
    {
        QFETCH(bool, success);
        QFETCH(bool, otherTransactionFirst);

        m_server->setHelloValue("initialSetupRequired", true);
        m_server->setHelloValue("pushButtonAuthAvailable", true);
        m_server->setReply("JSONRPC.RequestPushButtonAuth",
                           TestServerReply::success({{"success", true}, {"transactionId", 7}}));
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->initialSetupRequired());
        QVERIFY(m_client->pushButtonAuthAvailable());

        // The reply assigns transaction 7. A finishing notification that overtook it would look
        // like somebody else's, hence the round trip before any is sent.
        m_client->requestPushButtonAuth("desk");
        // The client knows its transaction once the reply is in.
        QVERIFY(syncSession(m_client));

        QSignalSpy failed(m_client, &JsonRpcClient::pushButtonAuthFailed);
        QSignalSpy setup(m_client, &JsonRpcClient::initialSetupRequiredChanged);
        QSignalSpy authenticated(m_client, &JsonRpcClient::authenticatedChanged);
        if (otherTransactionFirst) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not what we're waiting for"));
            // Transaction 8 reports success and brings a token, so a client that did not compare
            // the ids would log in with "wrong".
            m_server->sendNotification("JSONRPC.PushButtonAuthFinished",
                                       {{"transactionId", 8}, {"success", true}, {"token", "wrong"}});
        }
        m_server->sendNotification("JSONRPC.PushButtonAuthFinished",
                                   {{"transactionId", 7}, {"success", success}, {"token", "button-token"}});
        if (!success) {
            QTRY_COMPARE(failed.count(), 1);
            // After a failure the client stays in the set-up state, where another attempt can be
            // made.
            QVERIFY(m_client->initialSetupRequired());
            return;
        }
        QTRY_VERIFY(m_client->connected());
        QVERIFY(!m_client->initialSetupRequired());
        QVERIFY(setup.count() >= 1);
        QVERIFY(m_client->authenticated());
        QCOMPARE(authenticated.count(), 1);
        // The stored token is that of transaction 7, so nothing was taken over from transaction 8.
        QCOMPARE(TokenStore().token(m_server->serverUuid().toString()), QByteArray("button-token"));
    }

    void notificationStatusWaitsForAReadySession()
    {
        m_server->setHelloValue("authenticationRequired", true);
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->authenticationRequired());
        Receiver receiver;
        // On a connected client this call would send SetNotificationStatus at once. While a login
        // is due it has to hold back, and the count of zero below checks that.
        m_client->registerNotificationHandler(&receiver, "Tags", "onNotification");
        QVERIFY(syncSession(m_client));
        QCOMPARE(m_server->requestCount("JSONRPC.SetNotificationStatus"), 0);
        QVERIFY(!m_client->connected());
    }

    void anUnauthorizedNotificationReplyDoesNotConnect()
    {
        m_server->setReply("JSONRPC.SetNotificationStatus", TestServerReply::unauthorized());
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        QVERIFY(m_server->waitForRequest("JSONRPC.SetNotificationStatus"));
        // The server has the request, but its refusal may still be on the way. After the round
        // trip the client has dealt with it, and connected() must still be false.
        QVERIFY(syncSession(m_client));
        QVERIFY(!m_client->connected());
    }

    void replyCache()
    {
        // The hashes in Hello say which methods may be cached and under which content. The second
        // one contains path parts, to see that a hash from the server does not decide where a file
        // is written.
        m_server->setHelloValue("cacheHashes", QVariantList{QVariantMap{{"method", "Integrations.GetThingClasses"},
                                                                        {"hash", "abc123"}},
                                                            QVariantMap{{"method", "Integrations.GetVendors"},
                                                                        {"hash", "../../escape"}},
                                                            QVariantMap{{"method", "Rules.GetRules"},
                                                                        {"hash", "r1"}}});
        // The hashes are examined during the handshake, so the warning has to be announced before
        // connecting.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not caching \"Integrations.GetVendors\""));
        QVERIFY(connectTo());
        Receiver receiver;

        // A miss goes to the server and fills the cache.
        m_client->sendCommand("Integrations.GetThingClasses", &receiver, "onReply");
        QTRY_COMPARE(receiver.replies.count(), 1);
        QCOMPARE(m_server->requestCount("Integrations.GetThingClasses"), 1);

        // A hit is answered through the event loop, with the id returned.
        const int id = m_client->sendCommand("Integrations.GetThingClasses", &receiver, "onReply");
        // Nothing has been delivered yet when sendCommand() returns, so a caller has the id in
        // hand before the reply comes, just as with a reply from the server.
        QCOMPARE(receiver.replies.count(), 1);
        QTRY_COMPARE(receiver.replies.count(), 2);
        QCOMPARE(receiver.replies.last().commandId, id);
        QCOMPARE(receiver.replies.last().params, receiver.replies.first().params);
        QCOMPARE(m_server->requestCount("Integrations.GetThingClasses"), 1);

        // An error reply is not cached.
        m_server->setReply("Rules.GetRules", 1, TestServerReply::error("busy"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("An error happened"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Request was:"));
        m_client->sendCommand("Rules.GetRules", &receiver, "onReply");
        QTRY_COMPARE(receiver.replies.count(), 3);
        m_client->sendCommand("Rules.GetRules", &receiver, "onReply");
        QTRY_COMPARE(receiver.replies.count(), 4);
        // Both requests reached the server. Had the error been cached, the second would have been
        // answered from the file and the count would be 1.
        QCOMPARE(m_server->requestCount("Rules.GetRules"), 2);

        // A hostile hash keeps its method out of the cache and out of the file system.
        m_client->sendCommand("Integrations.GetVendors", &receiver, "onReply");
        m_client->sendCommand("Integrations.GetVendors", &receiver, "onReply");
        // Four replies came before, and these two make six. Neither came from the cache, as the
        // server's count of 2 shows.
        QTRY_COMPARE(receiver.replies.count(), 6);
        QCOMPARE(m_server->requestCount("Integrations.GetVendors"), 2);
        QDir cache(ReplyCache::serverFolder(ReplyCache::defaultFolder(), m_server->serverUuid()));
        for (const QString &name : cache.entryList(QDir::Files))
            QVERIFY2(!name.contains("GetVendors"), qPrintable(name));
        QVERIFY(!QFile::exists(ReplyCache::defaultFolder() + "/../../escape.cache"));

        // A new hash misses once, and its file replaces the old one.
        m_client->disconnectFromHost();
        QTRY_VERIFY(!m_client->connected());
        // Hashes arrive with Hello, so a new one takes effect only through a new connection.
        m_server->setHelloValue("cacheHashes", QVariantList{QVariantMap{{"method", "Integrations.GetThingClasses"},
                                                                        {"hash", "def456"}}});
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->connected());
        m_client->sendCommand("Integrations.GetThingClasses", &receiver, "onReply");
        // One request from the first miss and one from now: the file for abc123 does not answer
        // for def456.
        QTRY_COMPARE(m_server->requestCount("Integrations.GetThingClasses"), 2);
        // Waits because the request reaches the server before its reply is back and written to
        // disk.
        QTRY_VERIFY(!cache.entryList({"Integrations.GetThingClasses-*-def456.cache"}, QDir::Files).isEmpty());
        QCOMPARE(cache.entryList({"Integrations.GetThingClasses-*"}, QDir::Files).count(), 1);
    }

    void pendingRequestsFailWhenTheLinkDrops()
    {
        QVERIFY(connectTo());
        // The server takes the request and stays silent, which keeps it pending until the link
        // goes.
        m_server->setReply("Rules.GetRules", TestServerReply::none());
        Receiver receiver;
        QSignalSpy failed(m_client, &JsonRpcClient::commandFailed);
        const int id = m_client->sendCommand("Rules.GetRules", &receiver, "onReply");
        QVERIFY(m_server->waitForRequest("Rules.GetRules"));
        m_server->closeConnections();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toInt(), id);
        // Unlike an error reply, a lost link leaves the caller's slot uncalled; commandFailed is
        // the only word of it.
        QVERIFY(receiver.replies.isEmpty());

        // Ids go on counting after the reconnection.
        QTRY_VERIFY(m_client->connected());
        const int next = m_client->sendCommand("Rules.GetRules", &receiver, "onReply");
        // The new handshake takes ids from the same counter. After id 3 its Hello alone uses 4, so
        // the next command has to get at least 5; a counter starting afresh would fail here.
        QVERIFY(next > id + 1);
    }

    void requestsWithoutALinkFailAfterReturningTheirId()
    {
        QSignalSpy failed(m_client, &JsonRpcClient::commandFailed);
        const int id = m_client->sendCommand("Rules.GetRules", nullptr, QString());
        // The failure is reported through the event loop rather than inside the call, so that the
        // caller knows the id before commandFailed names it.
        QCOMPARE(failed.count(), 0);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toInt(), id);
    }

    void aFailedHelloIsRetriedOnceWithoutLocale()
    {
        // Only the first Hello fails. The retry leaves out the whole params key, not just the
        // locale, and takes the next id.
        m_server->setReply("JSONRPC.Hello", 1, TestServerReply::error("Unknown locale"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("An error happened in the JSONRPC layer"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Request was:"));
        QVERIFY(connectTo());
        const QList<TestServerRequest> hellos = m_server->requests("JSONRPC.Hello");
        QCOMPARE(hellos.count(), 2);
        QVERIFY(hellos.at(0).hasParams);
        QVERIFY(!hellos.at(1).hasParams);
        QCOMPARE(hellos.at(1).commandId(), 2);
        // The host was entered as "Test server" and takes over the name the server gives itself in
        // Hello.
        QCOMPARE(m_host->name(), m_server->helloParams().value("name").toString());
    }

    void aSecondFailedHelloEndsTheLinkButKeepsTheServer()
    {
        m_server->setReply("JSONRPC.Hello", TestServerReply::error("Broken"));
        // Each ignoreMessage() covers one message. Both Hellos fail with the same pair of
        // warnings, so the pair is announced twice.
        for (int i = 0; i < 2; ++i) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("An error happened in the JSONRPC layer"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Request was:"));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Hello call failed again"));
        QSignalSpy invalid(m_client, &JsonRpcClient::invalidServerUuid);
        // The retry waits for a minute: long enough to count the Hellos of one link.
        m_client->connection()->setReconnectDelays(60000, 60000);
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        QTRY_COMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorHandshakeFailed);
        QVERIFY(m_server->waitForNoConnections());
        QCOMPARE(m_client->currentHost(), m_host);
        QVERIFY(!m_client->sessionErrorText().isEmpty());
        // The first Hello and its retry without parameters; there is no third on the same link.
        QCOMPARE(m_server->requestCount("JSONRPC.Hello"), 2);
        // A Hello that failed brings no uuid, and that must not be taken for a wrong one.
        QCOMPARE(invalid.count(), 0);
        QVERIFY(!m_client->connected());
    }

    void flagsAreClearedWithSignalsOnDisconnect()
    {
        m_server->setHelloValue("initialSetupRequired", true);
        m_host = addHost("zintu");
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->initialSetupRequired());
        // Created while the flag is set, so the single signal counted below is the one for
        // clearing it.
        QSignalSpy setup(m_client, &JsonRpcClient::initialSetupRequiredChanged);
        m_client->disconnectFromHost();
        QTRY_VERIFY(!m_client->initialSetupRequired());
        QCOMPARE(setup.count(), 1);
    }

    void serverQtVersionIsAskedFor()
    {
        m_server->setReply("JSONRPC.Version", TestServerReply::success({{"qtVersion", "6.4.2"}, {"qtBuildVersion", "6.4.2"}}));
        QVERIFY(connectTo());
        QSignalSpy changed(m_client, &JsonRpcClient::serverQtVersionChanged);
        // Still empty although the client is connected: the version is asked for after the
        // handshake and does not delay it. The value comes later with its own signal.
        QCOMPARE(m_client->serverQtVersion(), QString());
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(m_client->serverQtVersion(), QStringLiteral("6.4.2"));
        QCOMPARE(m_client->serverQtBuildVersion(), QStringLiteral("6.4.2"));
    }

    // The server of a lost link answers again, at another address or at the
    // same one, through the entry the link had or through another entry of
    // the same server (as discovery makes one); or the user left and chose
    // the server again.
    void aServerBackAtAnotherAddressAfterALostLinkIsTold_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("told");
        QTest::newRow("same address") << "same address" << false;
        QTest::newRow("another connection of the entry") << "another connection" << true;
        QTest::newRow("another entry of the server") << "another entry" << true;
        QTest::newRow("chosen again after leaving") << "after leaving" << false;
    }

    void aServerBackAtAnotherAddressAfterALostLinkIsTold()
    {
        QFETCH(QString, route);
        QFETCH(bool, told);
        m_client->connection()->setReconnectDelays(50, 50);
        const quint16 serverPort = quint16(m_server->url("zintu").port());
        // Gives the one server a second address: the forwarder's port and its own differ, so
        // currentAddress() shows which way the link went.
        TcpForwarder forwarder(serverPort);
        QVERIFY(forwarder.listen());
        const QString forwarded = QStringLiteral("127.0.0.1:%1").arg(forwarder.port());
        const QString own = QStringLiteral("127.0.0.1:%1").arg(serverPort);

        // Reached first through the forwarder, its server not known yet.
        m_host = m_hosts->createLanHost(QStringLiteral("Forwarded"),
                                        QUrl(QStringLiteral("zintu://") + forwarded));
        m_client->connectToHost(m_host);
        QTRY_VERIFY(m_client->connected());
        QCOMPARE(m_client->currentAddress(), forwarded);
        QCOMPARE(m_client->previousAddress(), QString());
        QSignalSpy notices(m_client, &JsonRpcClient::previousAddressChanged);

        // As discovery reports the server at its own port.
        auto discovered = [this]() {
            auto *connection = new Connection(m_server->url("zintu"), Connection::BearerTypeLoopback, false,
                                              QStringLiteral("mDNS"));
            connection->setOnline(true);
            return connection;
        };
        ZintuHost *found = nullptr;
        if (route == QLatin1String("another entry") || route == QLatin1String("after leaving")) {
            found = new ZintuHost(m_hosts);
            found->setUuid(m_server->serverUuid());
            found->connections()->addConnection(discovered());
        }

        if (route == QLatin1String("same address")) {
            m_server->closeConnections();
            QTRY_VERIFY(!m_client->connected());
        } else if (route == QLatin1String("another connection")) {
            // Added before the forwarder stops, so that the automatic reconnection finds another
            // way to the server once the old address is dead.
            m_host->connections()->addConnection(discovered());
            forwarder.stop();
            QTRY_VERIFY(!m_client->connected());
        } else if (route == QLatin1String("another entry")) {
            forwarder.stop();
            // The link has to count as lost before the other entry is chosen, since the notice is
            // about a server found again after a loss.
            QTRY_VERIFY(!m_client->connected());
            m_client->connectToHost(found);
        } else {
            // Leaving on purpose is not a loss, so the address may change here without a notice.
            m_client->disconnectFromHost();
            forwarder.stop();
            m_client->connectToHost(found);
        }
        QTRY_VERIFY(m_client->connected());

        if (!told) {
            QCOMPARE(m_client->previousAddress(), QString());
            QCOMPARE(notices.count(), 0);
            return;
        }
        QCOMPARE(m_client->currentAddress(), own);
        QCOMPARE(m_client->previousAddress(), forwarded);
        QCOMPARE(notices.count(), 1);

        // Said of that reconnection only: the next drop ends it.
        m_server->closeConnections();
        QTRY_COMPARE(m_client->previousAddress(), QString());
        QTRY_VERIFY(m_client->connected());
        QCOMPARE(m_client->previousAddress(), QString());
    }

    // An attempt that fails names why until one succeeds or fails for
    // another reason: the attempts in between still have it.
    void theLastFailureStaysThroughTheNextAttempt()
    {
        m_client->connection()->setReconnectDelays(50, 50);
        m_client->setHelloTimeout(1500);
        quint16 port = 0;
        {
            // Listens briefly to obtain a free port and closes it again at the end of the block.
            // With nobody listening there, connections are refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        m_host = m_hosts->createLanHost(QStringLiteral("Test server"),
                                        QUrl(QStringLiteral("zintus://127.0.0.1:%1").arg(port)));
        m_host->setUuid(m_server->serverUuid());
        // Unconnected stands for no failure so far. The same value returns at the end, once an
        // attempt has succeeded.
        QCOMPARE(m_client->lastFailure(), ZintuConnection::ConnectionStatusUnconnected);
        m_client->connectToHost(m_host);
        QTRY_COMPARE(m_client->lastFailure(), ZintuConnection::ConnectionStatusConnectionRefused);

        // The port now takes the link and never answers its TLS handshake.
        SilentPort silent;
        // Set up before listening, since the client retries every 50 ms and may arrive at once.
        QSignalSpy taken(&silent, &SilentPort::linkTaken);
        QSignalSpy failures(m_client, &JsonRpcClient::lastFailureChanged);
        QVERIFY(silent.listen(port));
        // With the link taken and no answer given, the attempt is under way. This is the moment at
        // which the earlier reason still has to be readable.
        QVERIFY(taken.wait(TestBounds::pageSettles()));
        QCOMPARE(m_client->connectionStatus(), ZintuConnection::ConnectionStatusConnecting);
        QCOMPARE(m_client->lastFailure(), ZintuConnection::ConnectionStatusConnectionRefused);
        QCOMPARE(failures.count(), 0);

        // It fails for another reason, which replaces the first.
        QTRY_COMPARE_WITH_TIMEOUT(m_client->lastFailure(), ZintuConnection::ConnectionStatusNoTls, 10000);
        // One signal for the change from refused to no TLS; the refusal itself came before this
        // spy was created.
        QCOMPARE(failures.count(), 1);

        // The server itself behind the port: the attempt succeeds.
        silent.close();
        TcpForwarder forwarder(quint16(m_server->url("zintus").port()));
        QVERIFY(forwarder.listen(port));
        QTRY_VERIFY_WITH_TIMEOUT(m_client->connected(), 10000);
        QCOMPARE(m_client->lastFailure(), ZintuConnection::ConnectionStatusUnconnected);
    }
};

// Supplies the application object that sockets, timers and the waiting macros need. The moc output
// is included below because the classes with Q_OBJECT are defined in this source file and not in a
// header.
QTEST_MAIN(TestJsonRpcClient)
#include "tst_jsonrpcclient.moc"
