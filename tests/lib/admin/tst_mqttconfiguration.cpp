// The MQTT broker of the server through the configuration manager: its
// interfaces and client policies, their changes through the server, a policy
// renamed without ever losing it, and no password in the log.

#include "admin/mqttpolicies.h"
#include "admin/serverconfigurations.h"
#include "admin/zintuconfiguration.h"

#include "configurationsession.h"
#include "testlogcapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Session = ConfigurationSession;

// Keeps the order of the list, so comparing with it also checks where a new policy was put.
QStringList clientIds(const Session &session)
{
    QStringList ids;
    for (const MqttPolicy *policy : session.manager()->mqttPolicies()->items())
        ids << policy->clientId();
    return ids;
}

// Reads the requests the test server recorded, not the client's list. There is one entry per
// request: a policy deleted twice would appear twice, and an empty list means that no delete was
// sent.
QStringList deletedClientIds(const Session &session)
{
    QStringList ids;
    for (const TestServerRequest &request : session.server.requests(QStringLiteral("Configuration.DeleteMqttPolicy")))
        ids << request.params.value(QStringLiteral("clientId")).toString();
    return ids;
}

// The ways the set request of a rename can end. Confirmed and ListedAfterReconnect lead to the old
// policy being deleted; after the other three it has to stay.
enum class RenameCase { Confirmed, ErrorReply, ConfigurationError, LinkDroppedWhilePending, ListedAfterReconnect };

} // namespace

Q_DECLARE_METATYPE(RenameCase)

class TestMqttConfiguration : public QObject
{
    Q_OBJECT

private slots:
    // Long enough that the list finds its policies through a table, which
    // must follow a client id that changes while listed.
    void aPolicyIsFoundUnderItsClientIdAfterARename()
    {
        MqttPolicies policies;
        // Watches the model's signals during the changes below and fails the test if they do not
        // fit the rows.
        QAbstractItemModelTester tester(&policies, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Keeps the pointers in the order they were added, so a lookup can be compared with the
        // very object expected.
        QList<MqttPolicy *> added;
        for (int n = 0; n < 30; ++n)
            added.append(new MqttPolicy(QStringLiteral("client-%1").arg(n)));
        policies.addPolicies(added);
        QCOMPARE(policies.getPolicy("client-5"), added.at(5));

        // The id is changed on the policy itself, without a call to the list, and the lookup has
        // to follow: the new id finds the object and the old one finds nothing.
        added.at(5)->setClientId("renamed");
        QCOMPARE(policies.getPolicy("renamed"), added.at(5));
        QVERIFY(!policies.getPolicy("client-5"));

        // Two with one client id: the first in the list is found.
        added.at(20)->setClientId("client-2");
        QCOMPARE(policies.getPolicy("client-2"), added.at(2));
        // With the first holder of "client-2" renamed, the second one, at index 20, has to come to
        // light. A table that merely dropped the id on a rename would lose it.
        added.at(2)->setClientId("client-x");
        QCOMPARE(policies.getPolicy("client-2"), added.at(20));
        policies.removePolicy(added.at(20));
        QVERIFY(!policies.getPolicy("client-2"));
    }

    void theBrokerInterfacesAndPoliciesAreFetched()
    {
        Session session;
        // The testers are attached before start(), so they also watch the lists being filled by
        // the fetch.
        new QAbstractItemModelTester(session.manager()->mqttServerConfigurations(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, this);
        new QAbstractItemModelTester(session.manager()->mqttPolicies(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, this);
        // The lists are read below without waiting, so the fetch has to be complete when start()
        // returns.
        QVERIFY(session.start());
        ServerConfigurations *brokers = session.manager()->mqttServerConfigurations();
        QCOMPARE(brokers->count(), 2);
        QCOMPARE(brokers->get(0)->port(), 1883);
        QVERIFY(!brokers->get(0)->sslEnabled());
        QCOMPARE(brokers->get(1)->port(), 8883);
        QVERIFY(brokers->get(1)->authenticationEnabled());
        QCOMPARE(clientIds(session), (QStringList{"heatpump", "dashboard"}));
        MqttPolicy *heatpump = session.manager()->mqttPolicies()->getPolicy("heatpump");
        QCOMPARE(heatpump->username(), QStringLiteral("heatpump"));
        QCOMPARE(heatpump->password(), QStringLiteral("pump-secret-1"));
        QCOMPARE(heatpump->allowedSubscribeTopicFilters(), QStringList{"heating/setpoint"});
        // Fetched policies are children of the list, which deletes them with itself. The tests put
        // unique_ptr around clones and newly created records, not around listed ones.
        QCOMPARE(heatpump->parent(), session.manager()->mqttPolicies());
    }

    void brokerInterfacesChangeThroughTheServer()
    {
        Session session;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        ServerConfigurations *brokers = manager->mqttServerConfigurations();
        new QAbstractItemModelTester(brokers, QAbstractItemModelTester::FailureReportingMode::QtTest, this);

        // The page proposes the base port plus the number of interfaces.
        std::unique_ptr<ServerConfiguration> added(
                manager->createServerConfiguration("0.0.0.0", 1883 + brokers->count()));
        // A positive number is the id of the command that was sent, not the server's consent; the
        // new entry is therefore waited for.
        QVERIFY(manager->setMqttServerConfiguration(added.get()) > 0);
        QTRY_COMPARE(brokers->count(), 3);
        QCOMPARE(brokers->get(2)->id(), added->id());
        // Two interfaces were fetched, so the proposed port is 1883 + 2.
        QCOMPARE(brokers->get(2)->port(), 1885);

        // The edit is made on a clone. The listed object still has SSL off, so its change can only
        // come by way of the server.
        std::unique_ptr<ServerConfiguration> edited(brokers->get(0)->clone());
        edited->setSslEnabled(true);
        // Set up after the interface was added, so it counts the signals of this edit alone. One
        // flag differs, and one dataChanged is expected.
        QSignalSpy dataChanged(brokers, &QAbstractItemModel::dataChanged);
        QVERIFY(manager->setMqttServerConfiguration(edited.get()) > 0);
        QTRY_VERIFY(brokers->get(0)->sslEnabled());
        QCOMPARE(dataChanged.count(), 1);

        QVERIFY(manager->deleteMqttServerConfiguration(added->id()) > 0);
        QTRY_COMPARE(brokers->count(), 2);
        // The lookup by id gives null once the entry is gone.
        QVERIFY(!brokers->getConfiguration(added->id()));
    }

    void policiesChangeThroughTheServer()
    {
        Session session;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        MqttPolicies *policies = manager->mqttPolicies();
        new QAbstractItemModelTester(policies, QAbstractItemModelTester::FailureReportingMode::QtTest, this);

        // The record belongs to the test and is not the one that gets listed: the policy is looked
        // up again below. No subscribe filters are set, and they have to come back as an empty
        // list.
        std::unique_ptr<MqttPolicy> created(manager->createMqttPolicy());
        created->setClientId("wallbox");
        created->setUsername("charger");
        created->setPassword("wallbox-secret");
        created->setAllowedPublishTopicFilters({"charging/#"});
        QVERIFY(manager->updateMqttPolicy(created.get()) > 0);
        QTRY_COMPARE(clientIds(session), (QStringList{"heatpump", "dashboard", "wallbox"}));
        MqttPolicy *wallbox = policies->getPolicy("wallbox");
        QCOMPARE(wallbox->allowedPublishTopicFilters(), QStringList{"charging/#"});
        QCOMPARE(wallbox->allowedSubscribeTopicFilters(), QStringList());

        // An edited copy changes the listed policy once the server says so.
        std::unique_ptr<MqttPolicy> copy(policies->getPolicy("dashboard")->clone());
        copy->setAllowedSubscribeTopicFilters({"status/#", "#"});
        QVERIFY(manager->updateMqttPolicy(copy.get()) > 0);
        // Has to come straight after the call: no events have been processed since, so the old
        // filter is still listed. The next line waits, and thereby lets the answer in.
        QCOMPARE(policies->getPolicy("dashboard")->allowedSubscribeTopicFilters(), QStringList{"#"});
        QTRY_COMPARE(policies->getPolicy("dashboard")->allowedSubscribeTopicFilters(),
                     (QStringList{"status/#", "#"}));

        // Takes the client id rather than a policy object, as the client id is what identifies a
        // policy to the server.
        QVERIFY(manager->deleteMqttPolicy("wallbox") > 0);
        QTRY_COMPARE(clientIds(session), (QStringList{"heatpump", "dashboard"}));
    }

    void aRenamedPolicyIsNeverLost_data()
    {
        QTest::addColumn<RenameCase>("renameCase");
        // The client ids the server is asked to delete, in order; the next column holds the ids
        // left in the list at the end.
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QStringList>("listed");

        // The list goes from heatpump, dashboard to heatpump, dashboard, heating, and then loses
        // its first entry. Were the delete to go first, a refused set would leave no policy at
        // all.
        QTest::newRow("confirmed: the old client id goes after the new one is announced")
                << RenameCase::Confirmed << QStringList{"heatpump"} << QStringList{"dashboard", "heating"};
        QTest::newRow("refused with an error reply")
                << RenameCase::ErrorReply << QStringList() << QStringList{"heatpump", "dashboard"};
        QTest::newRow("refused with a configuration error")
                << RenameCase::ConfigurationError << QStringList() << QStringList{"heatpump", "dashboard"};
        // Without an answer the client cannot know whether the new policy was stored, and the
        // fetch after the reconnect does not list it, so the old one must stay.
        QTest::newRow("the link dropped while the set request was pending")
                << RenameCase::LinkDroppedWhilePending << QStringList() << QStringList{"heatpump", "dashboard"};
        QTest::newRow("accepted, and listed by the fetch after a reconnect")
                << RenameCase::ListedAfterReconnect << QStringList{"heatpump"} << QStringList{"dashboard", "heating"};
    }

    void aRenamedPolicyIsNeverLost()
    {
        QFETCH(RenameCase, renameCase);
        QFETCH(QStringList, deleted);
        QFETCH(QStringList, listed);
        Session session;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        new QAbstractItemModelTester(manager->mqttPolicies(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     this);

        // Refusals and handlers are set up before the rename is sent, so that they apply to its
        // first request.
        if (renameCase == RenameCase::ErrorReply)
            session.configuration.refuseNext("Configuration.SetMqttPolicy");
        if (renameCase == RenameCase::ConfigurationError)
            session.configuration.refuseNext("Configuration.SetMqttPolicy",
                                             TestConfiguration::Refusal::ConfigurationError);
        // The set is accepted but not announced, so the client can learn of the new policy only
        // from the next fetch.
        if (renameCase == RenameCase::ListedAfterReconnect)
            session.configuration.announceChanges = false;
        bool held = false;
        if (renameCase == RenameCase::LinkDroppedWhilePending) {
            // Takes the request and gives no reply, which leaves it pending until the link goes.
            session.server.setHandler("Configuration.SetMqttPolicy", 1, [&held](const TestServerRequest &) {
                held = true;
                return TestServerReply::none();
            });
        }

        // The editor's copy, with the client id changed; the editor may close
        // at once.
        {
            // The copy is destroyed at the end of this block, before the request is waited for, so
            // the manager cannot rely on the pointer once the call has returned.
            std::unique_ptr<MqttPolicy> copy(manager->mqttPolicies()->getPolicy("heatpump")->clone());
            copy->setClientId("heating");
            QVERIFY(manager->renameMqttPolicy("heatpump", copy.get()) > 0);
        }
        QVERIFY(session.server.waitForRequest("Configuration.SetMqttPolicy"));
        // Nothing is deleted before the server has the new one.
        QCOMPARE(session.server.requestCount("Configuration.DeleteMqttPolicy"), 0);

        if (renameCase == RenameCase::LinkDroppedWhilePending) {
            // The link is cut only after the handler has run, so the request is known to have
            // arrived and to be unanswered.
            QTRY_VERIFY(held);
            QVERIFY(session.reconnect());
        }
        if (renameCase == RenameCase::ListedAfterReconnect) {
            QVERIFY(session.fixture.sync());
            // Accepted but neither announced nor fetched: the client still lists the old policies,
            // and the rename is still open.
            QCOMPARE(clientIds(session), (QStringList{"heatpump", "dashboard"}));
            // Switched on again before the reconnect, because the fetch makes the client delete
            // the old policy, and that change has to be announced for "heatpump" to leave the
            // list.
            session.configuration.announceChanges = true;
            QVERIFY(session.reconnect());
        }
        // Waits only where a delete is expected. One that must not happen cannot be waited for, so
        // those cases rely on the sync that follows.
        if (!deleted.isEmpty())
            QVERIFY(session.server.waitForRequest("Configuration.DeleteMqttPolicy"));
        QVERIFY(session.fixture.sync());
        QTRY_COMPARE(clientIds(session), listed);
        // Exact equality: a delete sent twice would fail here just like one sent for the wrong
        // client id.
        QCOMPARE(deletedClientIds(session), deleted);

        // A rename that ended is forgotten: a later announcement of that
        // client id deletes nothing.
        session.server.sendNotification("Configuration.MqttPolicyChanged",
                                        {{"policy", TestConfiguration::policy("heating", "h", "", {}, {})}});
        QVERIFY(session.fixture.sync());
        QVERIFY(session.fixture.sync());
        // Still the same requests as before the announcement: one for "heatpump" where the rename
        // succeeded, none where it did not.
        QCOMPARE(deletedClientIds(session), deleted);
    }

    void aRenameToTheSameClientIdIsAPlainUpdate()
    {
        Session session;
        QVERIFY(session.start());
        // The clone keeps the client id and changes the user name only. Treated as a rename, this
        // would delete the old id after the set, and that is the policy just saved.
        std::unique_ptr<MqttPolicy> copy(session.manager()->mqttPolicies()->getPolicy("heatpump")->clone());
        copy->setUsername("pump2");
        QVERIFY(session.manager()->renameMqttPolicy("heatpump", copy.get()) > 0);
        QTRY_COMPARE(session.manager()->mqttPolicies()->getPolicy("heatpump")->username(), QStringLiteral("pump2"));
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server.requestCount("Configuration.DeleteMqttPolicy"), 0);
    }

    // What the pages show next to the control: the server's key for a
    // refusal (one of the program's own where the server sent none), NoError
    // for a success, nothing for a request that got no answer.
    void everyChangeIsAnswered_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("error");

        // Not a refusal, so the request is left to succeed. Values from 0 up are cast back to
        // Refusal, and -2 in the last row means that the server does not answer.
        const int none = -1;
        const int errorReply = int(TestConfiguration::Refusal::ErrorReply);
        const int configurationError = int(TestConfiguration::Refusal::ConfigurationError);
        // Six methods with three rows each; with the lost link that makes 19 rows.
        for (const char *method : {"Configuration.SetMqttPolicy", "Configuration.DeleteMqttPolicy",
                                   "Configuration.SetMqttServerConfiguration",
                                   "Configuration.DeleteMqttServerConfiguration",
                                   "Configuration.SetTcpServerConfiguration",
                                   "Configuration.DeleteTcpServerConfiguration"}) {
            QTest::addRow("%s accepted", method) << method << none << "ConfigurationErrorNoError";
            QTest::addRow("%s refused with a key", method)
                    << method << configurationError << "ConfigurationErrorInvalidConfiguration";
            QTest::addRow("%s refused without one", method) << method << errorReply << "ConfigurationErrorUnknown";
        }
        // The error is empty, which tells a lost request from a success, as that has a key of its
        // own. The finished signal still has to come, or a page would wait for ever.
        QTest::newRow("lost with the link") << "Configuration.SetMqttPolicy" << -2 << "";
    }

    void everyChangeIsAnswered()
    {
        QFETCH(QString, method);
        QFETCH(int, refusal);
        QFETCH(QString, error);
        Session session;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();
        if (refusal >= 0)
            session.configuration.refuseNext(method, TestConfiguration::Refusal(refusal));
        if (refusal == -2)
            session.server.setHandler(method, 1, [](const TestServerRequest &) { return TestServerReply::none(); });

        std::unique_ptr<MqttPolicy> policy(manager->mqttPolicies()->getPolicy("heatpump")->clone());
        // The clones are sent unchanged, since the answer is what counts here. The MQTT listener's
        // clone also serves for the TCP set request.
        std::unique_ptr<ServerConfiguration> listener(manager->mqttServerConfigurations()->get(0)->clone());
        // The signal follows from the method's name: "Configuration.DeleteTcpServerConfiguration"
        // has "Delete" but no "Policy", so deleteServerConfigurationFinished is watched. TCP and
        // MQTT listeners share their two signals.
        const bool isPolicy = method.contains(QLatin1String("Policy"));
        const bool isDelete = method.contains(QLatin1String("Delete"));
        // The spy exists before the request is sent, so no answer can slip past it.
        QSignalSpy answers(manager, isPolicy ? (isDelete ? &ZintuConfiguration::deleteMqttPolicyFinished
                                                         : &ZintuConfiguration::setMqttPolicyFinished)
                                             : (isDelete ? &ZintuConfiguration::deleteServerConfigurationFinished
                                                         : &ZintuConfiguration::setServerConfigurationFinished));
        int commandId = -1;
        if (method == QLatin1String("Configuration.SetMqttPolicy"))
            commandId = manager->updateMqttPolicy(policy.get());
        else if (method == QLatin1String("Configuration.DeleteMqttPolicy"))
            commandId = manager->deleteMqttPolicy(QStringLiteral("heatpump"));
        else if (method == QLatin1String("Configuration.SetMqttServerConfiguration"))
            commandId = manager->setMqttServerConfiguration(listener.get());
        else if (method == QLatin1String("Configuration.DeleteMqttServerConfiguration"))
            commandId = manager->deleteMqttServerConfiguration(listener->id());
        else if (method == QLatin1String("Configuration.SetTcpServerConfiguration"))
            commandId = manager->setTcpServerConfiguration(listener.get());
        else
            commandId = manager->deleteTcpServerConfiguration(manager->tcpServerConfigurations()->get(0)->id());
        QVERIFY(commandId > 0);
        if (refusal == -2) {
            // The request has to reach the server before the link goes, so that it is lost while
            // pending and not before it was sent.
            QVERIFY(session.server.waitForRequest(method));
            QVERIFY(session.reconnect());
        }
        QTRY_COMPARE(answers.count(), 1);
        // The signal carries the command id that the call returned; with it a page can tell its
        // own answer from that of another request.
        QCOMPARE(answers.first().at(0).toInt(), commandId);
        QCOMPARE(answers.first().at(1).toString(), error);
    }

    void noPasswordReachesTheLog()
    {
        Session session;
        // Capturing begins before start(), because the first fetch already brings two of the four
        // passwords.
        TestLogCapture log;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.manager();

        std::unique_ptr<MqttPolicy> copy(manager->mqttPolicies()->getPolicy("heatpump")->clone());
        copy->setPassword("changed-secret-3");
        QVERIFY(manager->updateMqttPolicy(copy.get()) > 0);
        QTRY_COMPARE(manager->mqttPolicies()->getPolicy("heatpump")->password(), QStringLiteral("changed-secret-3"));
        // The copy still has the changed password. Its rename is refused first and then accepted,
        // so both outcomes pass through the log with that password in the request.
        copy->setClientId("heating");
        session.configuration.refuseNext("Configuration.SetMqttPolicy");
        QVERIFY(manager->renameMqttPolicy("heatpump", copy.get()) > 0);
        // Lets the refused rename come to its end before the same one is tried again.
        QVERIFY(session.fixture.sync());
        QVERIFY(manager->renameMqttPolicy("heatpump", copy.get()) > 0);
        QTRY_COMPARE(clientIds(session), (QStringList{"dashboard", "heating"}));
        // A notification the client does not know, with a password in its parameters: the log has
        // to report it without printing them.
        session.server.sendNotification("Configuration.SomethingNew",
                                        {{"policy", TestConfiguration::policy("x", "y", "unknown-secret-4", {}, {})}});
        QVERIFY(manager->deleteMqttPolicy("dashboard") > 0);
        QTRY_COMPARE(clientIds(session), QStringList{"heating"});
        QVERIFY(session.fixture.sync());

        // Taken after the last sync, so the text covers all the steps above.
        const QString all = log.text();
        // These three lines have to be there: they show that the changes were logged at all. In an
        // empty log the absence of passwords would prove nothing.
        QVERIFY(all.contains("MQTT policy changed \"heating\""));
        QVERIFY(all.contains("MQTT policy removed \"dashboard\" \"viewer\""));
        QVERIFY(all.contains("Unhandled Configuration notification"));
        // The password is also the failure message, so a failing run names the one that was found.
        for (const char *secret : {"pump-secret-1", "viewer-secret-2", "changed-secret-3", "unknown-secret-4"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
    }
};

QTEST_GUILESS_MAIN(TestMqttConfiguration)
#include "tst_mqttconfiguration.moc"
