// A session whose account controls things and may reach them all, but
// neither sets them up nor changes rules nor administers the server: what
// it asks of the server, what the server's refusals do to its login, and
// which controls it is offered.

#include "interfacetest.h"

#include "connection/session/tokenstore.h"

#include "ruleserver.h"
#include "rulehome.h"

#include <QtTest>

#include <memory>

class TestScopedSession : public InterfaceTest
{
    Q_OBJECT

private:
    std::unique_ptr<RuleServer> m_rules;

    // What the server refuses this account, as a real one does, with
    // "unauthorized".
    static QStringList beyondTheScopes()
    {
        return {QStringLiteral("Configuration.GetConfigurations"), QStringLiteral("Configuration.GetMqttServerConfigurations"),
                QStringLiteral("Configuration.GetMqttPolicies"), QStringLiteral("Configuration.GetBackupFiles"),
                QStringLiteral("Scripts.GetScripts"), QStringLiteral("System.GetPackages"),
                QStringLiteral("System.GetRepositories"), QStringLiteral("System.GetUpdateStatus"),
                QStringLiteral("Users.GetUsers"), QStringLiteral("Integrations.GetPlugins")};
    }

    // The refused requests the server received.
    QStringList askedBeyondTheScopes()
    {
        QStringList asked;
        for (const QString &method : beyondTheScopes()) {
            if (server().requestCount(method) > 0)
                asked << method;
        }
        return asked;
    }

private slots:
    void initTestCase()
    {
        RuleHome::addTo(server().home());
        m_rules = std::make_unique<RuleServer>(&server());
        m_rules->setRules(RuleHome::rules(server().home()));
        requireLogin();
        home().setSessionScopes({QStringLiteral("PermissionScopeControlThings"),
                                 QStringLiteral("PermissionScopeAccessAllThings")});
        home().users().tokens.append(
                TestUsers::tokenMap(TestUsers::tokenId(7), username(), QStringLiteral("Laptop"), 1720000000));
        for (const QString &method : beyondTheScopes())
            server().setReply(method, TestServerReply::unauthorized());
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("login"));
        tap(find(QStringLiteral("loginUsername")));
        type(username());
        tap(find(QStringLiteral("loginPassword")));
        type(password());
        tap(find(QStringLiteral("loginButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void init() { returnHome(); }

    // The session asks only for what its account may read, so the server
    // refuses nothing.
    void theSessionAsksOnlyForWhatItsScopesAllow()
    {
        // The managers after the things start once the things are in; the
        // rules and the system's capabilities are among them.
        QVERIFY(server().waitForRequest(QStringLiteral("Rules.GetRules")));
        QVERIFY(server().waitForRequest(QStringLiteral("System.GetCapabilities")));
        QVERIFY(sync());
        QVERIFY(sync());
        QCOMPARE(askedBeyondTheScopes(), QStringList());
        QVERIFY(openServerSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage")));
        QVERIFY(server().waitForRequest(QStringLiteral("Users.GetTokens")));
        QVERIFY(sync());
        QCOMPARE(askedBeyondTheScopes(), QStringList());
    }

    // Only the own signed-in devices are shown, each with its Sign out.
    void othersDevicesAreNotOffered()
    {
        QVERIFY(openServerSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage")));
        QObject *own = nullptr;
        QTRY_VERIFY((own = find(QStringLiteral("tokenRow_Laptop"))) && own->property("visible").toBool());
        // Not listed at all, or at least not shown.
        QObject *others = find(QStringLiteral("tokenRow_Phone"));
        QVERIFY(!others || !others->property("visible").toBool());
        QObject *none = find(QStringLiteral("noTokens"));
        QVERIFY(none);
        QVERIFY(!none->property("visible").toBool());
        shoot(QStringLiteral("users-own-devices"));
        backToThings();
    }

    // While the session's account is not known (the server refused to say
    // who it is), the page shows no device at all, rather than every
    // account's, and claims none; told the name, it shows the own ones.
    void othersDevicesAreNotOfferedWhileTheAccountIsUnknown()
    {
        const QString userInfo = QStringLiteral("Users.GetUserInfo");
        const int told = server().requestCount(userInfo);
        server().setReply(userInfo, told + 1, TestServerReply::error(QStringLiteral("Not now")));
        QVERIFY(openServerSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage")));
        QVERIFY(server().waitForRequests(userInfo, told + 1));
        QVERIFY(server().waitForRequest(QStringLiteral("Users.GetTokens")));
        QVERIFY(sync());
        QVERIFY(sync());
        for (const QString &device : {QStringLiteral("Laptop"), QStringLiteral("Phone"), QStringLiteral("Kitchen tablet")}) {
            QObject *row = find(QStringLiteral("tokenRow_") + device);
            QVERIFY2(!row || !row->property("visible").toBool(), qPrintable(device));
        }
        QObject *none = find(QStringLiteral("noTokens"));
        QVERIFY(none);
        QVERIFY(!none->property("visible").toBool());
        shoot(QStringLiteral("users-account-unknown"));
        backToThings();

        // Told who it is, the page shows the own devices.
        QVERIFY(openServerSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage")));
        QObject *own = nullptr;
        QTRY_VERIFY((own = find(QStringLiteral("tokenRow_Laptop"))) && own->property("visible").toBool());
        backToThings();
    }

    void controlsBeyondTheScopesAreNotOffered()
    {
        showSection(QStringLiteral("thingsTab"));
        QObject *add = find(QStringLiteral("addThingButton"));
        QVERIFY(add);
        QVERIFY(!add->property("visible").toBool());

        showSection(QStringLiteral("rulesTab"));
        QTRY_VERIFY(find(QStringLiteral("rulesView")));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("ruleRow_Bell rings light"))));
        QVERIFY(!find(QStringLiteral("newRuleButton"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("ruleEnabledSwitch"), row)->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("removeRuleButton"), row)->property("visible").toBool());
        shoot(QStringLiteral("rules-without-set-up"));
        showSection(QStringLiteral("thingsTab"));
    }

    // The login stays across a drop: nothing the server refused took it.
    void theLoginStaysAcrossADrop()
    {
        const int hellos = server().requestCount(QStringLiteral("JSONRPC.Hello"));
        const int fetches = server().requestCount(QStringLiteral("Rules.GetRules"));
        server().closeConnections();
        QVERIFY(server().waitForRequests(QStringLiteral("JSONRPC.Hello"), hellos + 1, 15000));
        QVERIFY(server().waitForRequests(QStringLiteral("Rules.GetRules"), fetches + 1, 15000));
        QVERIFY(sync());
        QCOMPARE(page(), QStringLiteral("main"));
        QCOMPARE(TokenStore().token(server().serverUuid().toString()), DemoHome::demoToken().toUtf8());
        QCOMPARE(askedBeyondTheScopes(), QStringList());
    }

    // An administrator makes this account one too while it is signed in:
    // what the start left out is fetched at once, the open users page lists
    // the other accounts and the server's configuration fills its page.
    void raisedScopesFetchWhatTheStartLeftOut()
    {
        for (const QString &method : beyondTheScopes())
            server().removeHandlers(method);
        server().setHandler(QStringLiteral("Configuration.GetConfigurations"),
                            [this](const TestServerRequest &) { return home().configuration().configurationsReply(); });
        server().setHandler(QStringLiteral("Users.GetUsers"),
                            [this](const TestServerRequest &) {
                                return TestServerReply::success({{QStringLiteral("users"), home().users().users}});
                            });
        QVERIFY(openServerSettingsEntry(QStringLiteral("users"), QStringLiteral("usersPage")));
        QVERIFY(sync());
        QVERIFY(!find(QStringLiteral("userRow_tester")));
        QCOMPARE(askedBeyondTheScopes(), QStringList());

        home().setSessionScopes({QStringLiteral("PermissionScopeAdmin")});
        for (const QString &method : {QStringLiteral("Configuration.GetConfigurations"),
                                      QStringLiteral("Configuration.GetMqttPolicies"),
                                      QStringLiteral("Scripts.GetScripts"), QStringLiteral("Users.GetUsers")})
            QVERIFY2(server().waitForRequest(method), qPrintable(method));
        QTRY_VERIFY(find(QStringLiteral("userRow_tester")));
        backToThings();

        QVERIFY(openServerSettingsEntry(QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage")));
        QTRY_COMPARE(find(QStringLiteral("serverNameField"))->property("text").toString(),
                     home().configuration().serverName);
        QVERIFY(find(QStringLiteral("tcpRow0")));
        backToThings();
    }
};

QTEST_MAIN(TestScopedSession)
#include "tst_scopedsession.moc"
