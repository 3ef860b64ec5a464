/*
 * Drives a RuleManager through a real JsonRpcClient against a TestServer in the same process, and
 * checks the resulting rule list, the signals and the requests that reached the server. A test
 * first puts rules or fixed replies on the server, then connects, then starts the fetch with
 * RuleManager::init(), or lets an EngineFixture do so. The list comes first and the details of the
 * rules follow one request at a time; holding those replies back lets a test look at the state in
 * between or send a notification into it. RuleServer::rule() writes its version number into the
 * parts of a rule, so comparing details() with expectedDetails() tells which version the client
 * holds.
 */
#include "connection/session/jsonrpcclient.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "rules/rulemanager.h"
#include "rules/rulesfiltermodel.h"
#include "things/oneshotwatering.h"
#include "things/tag.h"
#include "things/tags.h"
#include "things/tagsproxymodel.h"
#include "things/upcomingwaterings.h"
#include "types/eventdescriptor.h"
#include "types/paramdescriptor.h"
#include "types/rule.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/ruleactionparams.h"
#include "types/ruleactions.h"
#include "types/rules.h"
#include "types/statedescriptor.h"
#include "types/timeeventitem.h"

#include "connection/session/requestwindow.h"

#include "barelists.h"
#include "deferredanswers.h"
#include "enginefixture.h"
#include "irrigationhome.h"
#include "listlengthrows.h"
#include "ruleserver.h"
#include "testbounds.h"
#include "testserver.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Pads n with zeros to the twelve digits of the last group: ruleId(7) is
// {00000000-0000-0000-0000-000000000007}. Zero would give the null UUID, which stands for a rule
// without an id, so the tests count from 1.
QUuid ruleId(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-0000-0000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// Lists the names in row order, so that one comparison checks how many rules there are, which
// ones, and where they stand.
QStringList names(Rules *rules)
{
    QStringList result;
    for (int row = 0; row < rules->rowCount(); ++row)
        result.append(rules->get(row)->name());
    return result;
}

// The parts that a details reply brings, in a form that shows any doubling.
QString details(Rule *rule)
{
    // A part that was added twice shows as "power1,power1", and an empty list leaves nothing after
    // its label. Comparing the whole text thus catches missing, stale and repeated parts at once.
    QStringList events, actions, exitActions, times;
    for (int i = 0; i < rule->eventDescriptors()->rowCount(); ++i)
        events.append(rule->eventDescriptors()->get(i)->interfaceEvent());
    for (int i = 0; i < rule->actions()->rowCount(); ++i)
        actions.append(rule->actions()->get(i)->interfaceAction());
    for (int i = 0; i < rule->exitActions()->rowCount(); ++i)
        exitActions.append(rule->exitActions()->get(i)->interfaceAction());
    // Read without a null check, unlike the state evaluator below: a rule has a time descriptor
    // even before its details have come, and its list of items is then empty.
    TimeEventItems *timeEventItems = rule->timeDescriptor()->timeEventItems();
    for (int i = 0; i < timeEventItems->rowCount(); ++i)
        times.append(timeEventItems->get(i)->time().toString(QStringLiteral("hh:mm")));
    // The state evaluator is null until something brings one, so a rule that is merely listed
    // shows "none".
    const QString condition = rule->stateEvaluator()
            ? rule->stateEvaluator()->stateDescriptor()->value().toString()
            : QStringLiteral("none");
    // One call with all five texts fills the places in a single pass, so a percent sign inside a
    // part could not be taken for a place.
    return QStringLiteral("events %1; actions %2; exit %3; times %4; condition %5")
            .arg(events.join(','), actions.join(','), exitActions.join(','), times.join(','), condition);
}

// What details() shows for RuleServer::rule() of that version.
QString expectedDetails(int version)
{
    // The version must be a single digit, as it also becomes the last digit of the time. Version 3
    // gives "events pressed3; actions power3; exit off3; times 07:33; condition 3".
    const QString n = QString::number(version);
    return QStringLiteral("events pressed%1; actions power%1; exit off%1; times 07:3%1; condition %1").arg(n);
}

// Params of the notifications that carry a whole rule, RuleAdded and RuleConfigurationChanged.
// RuleRemoved and RuleActiveChanged carry a ruleId instead and are written out where they are
// sent.
QVariantMap notificationParams(const QVariantMap &rule)
{
    return {{QStringLiteral("rule"), rule}};
}

// The details of the rule that the request asks for: nothing but that many
// empty actions.
TestServerReply detailsOfBareActions(const TestServerRequest &request, int actions)
{
    // The id is echoed from the request, so that the reply belongs to the rule it was asked for.
    // QUuid::toByteArray() writes it with braces.
    const QByteArray id = request.params.value(QStringLiteral("ruleId")).toUuid().toByteArray();
    return TestServerReply::successWithParamsText("{\"rule\":{\"id\":\"" + id + "\",\"actions\":"
                                                  + BareLists::empties(actions) + "}}");
}

// Debug lines of one test.
QStringList *capturedLog = nullptr;
// qInstallMessageHandler() takes a plain function, which can hold no state of its own, so the list
// to write to is reached through capturedLog. Messages of any type are taken, and none is passed
// on while this handler is installed.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // With no list set the message is dropped. The pointer must be cleared before the list it
    // points to goes out of scope.
    if (capturedLog)
        capturedLog->append(message);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and for a function with a
// _data partner once per row, so no rule, connection or count carries over from one row to the
// next.
class TestRuleManager : public QObject
{
    Q_OBJECT

private:
    // The objects below are made in init() and deleted in cleanup(). Tests that use an
    // EngineFixture have a server and an engine of their own and leave these unconnected.
    TestServer *m_server = nullptr;
    RuleServer *m_rules = nullptr;
    ZintuHosts *m_hosts = nullptr;
    JsonRpcClient *m_client = nullptr;
    RuleManager *m_manager = nullptr;
    // Watches the rule list during a test and fails it when the model's signals and its contents
    // do not agree. It may be null: the test of very long lists deletes it early.
    QAbstractItemModelTester *m_modelTester = nullptr;

    // Waits up to five seconds and returns false if the client is not connected by then. The wait
    // runs the event loop, which the server needs too, as it lives in the same thread of control
    // as the test.
    bool connectToServer()
    {
        ZintuHost *host = m_hosts->createLanHost(QStringLiteral("Test server"), m_server->url(QStringLiteral("zintu")));
        host->setUuid(m_server->serverUuid());
        m_client->connectToHost(host);
        return QTest::qWaitFor([this]() { return m_client->connected(); }, 5000);
    }

    // Connects and fetches the rules that the server holds, with details.
    bool connectAndFetch()
    {
        // The server's rules must be set before this call. With details held back the fetch could
        // not end, and the result would be false after the five seconds.
        if (!connectToServer())
            return false;
        // init() sets fetchingData before it returns, so the wait below cannot end before the
        // fetch has begun. It ends with the last details, not with the list.
        m_manager->init();
        return QTest::qWaitFor([this]() { return !m_manager->fetchingData(); }, 5000);
    }

    // Notifications are handled in the order they arrive: once this one is
    // seen, every one sent before it has been handled.
    void syncNotifications()
    {
        // The first listed rule serves as the marker, so the list must not be empty, and the rule
        // must not be one that a notification still on its way removes or replaces.
        Rule *marker = m_manager->rules()->get(0);
        QVERIFY(marker);
        // Sending the opposite of the present value makes the arrival visible. The side effects
        // are a changed flag and one more dataChanged on row 0, which a test that counts signals
        // has to allow for.
        const bool active = !marker->active();
        m_server->sendNotification(QStringLiteral("Rules.RuleActiveChanged"),
                                   {{QStringLiteral("ruleId"), marker->id()}, {QStringLiteral("active"), active}});
        QTRY_COMPARE(marker->active(), active);
    }

private slots:
    void init()
    {
        // The order follows what each object needs: the server listens before its url is asked
        // for, the manager is given the client, and the model tester is given the manager's list.
        m_server = new TestServer(this);
        QVERIFY(m_server->listen());
        m_rules = new RuleServer(m_server);
        m_hosts = new ZintuHosts(this);
        m_client = new JsonRpcClient(this);
        m_manager = new RuleManager(m_client, this);
        m_modelTester = new QAbstractItemModelTester(m_manager->rules(),
                                                     QAbstractItemModelTester::FailureReportingMode::QtTest, this);
    }

    void cleanup()
    {
        // Taken down against the order of creation: the tester goes before the model it watches,
        // the manager before the client it was given, and the rule store before its server. Being
        // children of the test object alone would keep them alive until the last test.
        delete m_modelTester;
        delete m_manager;
        delete m_client;
        delete m_hosts;
        delete m_rules;
        delete m_server;
        m_rules = nullptr;
    }

    // --- The fetch

    void fetchListsRulesInServerOrderAndEndsWithTheLastDetails()
    {
        // The versions differ, 1 and 2, so that details put on the wrong rule would show.
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"), 1),
                           RuleServer::rule(ruleId(2), QStringLiteral("Evening"), 2)});
        // Holding the details back opens the gap between the list and its details. Each
        // releaseDetails() later lets one reply go, here in the order in which they were asked
        // for.
        m_rules->holdDetails();
        QVERIFY(connectToServer());
        // The spy is made once the client is connected and before init(), so it counts the changes
        // of this fetch alone.
        QSignalSpy fetching(m_manager, &RuleManager::fetchingDataChanged);

        m_manager->init();
        // Compared without waiting: the change is signalled within init() itself, before any reply
        // can have come.
        QCOMPARE(fetching.count(), 1);
        QVERIFY(m_manager->fetchingData());
        QVERIFY(m_server->waitForRequests(QStringLiteral("Rules.GetRuleDetails"), 2));
        // The request goes out without any params, which is not the same as an empty params
        // object.
        QCOMPARE(m_server->lastRequest(QStringLiteral("Rules.GetRules")).hasParams, false);

        // Listed with name and flags, but not complete: still fetching.
        QCOMPARE(names(m_manager->rules()), (QStringList{"Morning", "Evening"}));
        // The pointer is kept to show at the end that the details were filled into this object and
        // that it was not exchanged for another.
        Rule *morning = m_manager->rules()->get(0);
        QCOMPARE(morning->id(), ruleId(1));
        QVERIFY(morning->enabled());
        QVERIFY(morning->executable());
        // A listed rule has all its containers but nothing in them, so a view may read them before
        // the details come.
        QCOMPARE(details(morning), QStringLiteral("events ; actions ; exit ; times ; condition none"));
        const QList<TestServerRequest> detailRequests = m_server->requests(QStringLiteral("Rules.GetRuleDetails"));
        QCOMPARE(detailRequests.at(0).params.value("ruleId").toUuid(), ruleId(1));
        QCOMPARE(detailRequests.at(1).params.value("ruleId").toUuid(), ruleId(2));
        QVERIFY(m_manager->fetchingData());

        m_rules->releaseDetails();
        // One of two replies is in. The fetch goes on, and no signal is sent for the step, as the
        // value of fetchingData has not changed.
        QTRY_COMPARE(details(morning), expectedDetails(1));
        QVERIFY(m_manager->fetchingData());
        QCOMPARE(fetching.count(), 1);

        m_rules->releaseDetails();
        QTRY_VERIFY(!m_manager->fetchingData());
        // Two changes for the whole fetch, on and off, however many requests it took.
        QCOMPARE(fetching.count(), 2);
        QCOMPARE(details(m_manager->rules()->get(1)), expectedDetails(2));
        QCOMPARE(m_manager->rules()->get(0), morning);
    }

    // Three ways to get no rules: a list with nothing in it, a reply that lacks the list, and a
    // refusal. The text in the column picks the reply, which the test function builds.
    void fetchWithoutRulesEndsAtOnce_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::newRow("no rules") << "empty list";
        QTest::newRow("no ruleDescriptions") << "no list";
        QTest::newRow("error reply") << "error";
    }

    void fetchWithoutRulesEndsAtOnce()
    {
        QFETCH(QString, reply);
        // This fixed reply stands for the method in place of a list from the rule store, which has
        // no rules set here.
        if (reply == QLatin1String("empty list"))
            m_server->setReply(QStringLiteral("Rules.GetRules"), TestServerReply::success({{"ruleDescriptions", QVariantList()}}));
        else if (reply == QLatin1String("no list"))
            m_server->setReply(QStringLiteral("Rules.GetRules"), TestServerReply::success());
        else
            m_server->setReply(QStringLiteral("Rules.GetRules"), TestServerReply::error(QStringLiteral("Permission denied.")));
        QVERIFY(connectToServer());
        QSignalSpy fetching(m_manager, &RuleManager::fetchingDataChanged);

        m_manager->init();
        QTRY_VERIFY(!m_manager->fetchingData());
        // Even a fetch that brings nothing signals its start and its end, so that a view waiting
        // for the end is released.
        QCOMPARE(fetching.count(), 2);
        QCOMPARE(m_manager->rules()->rowCount(), 0);
        QCOMPARE(m_server->requestCount(QStringLiteral("Rules.GetRuleDetails")), 0);
    }

    // The failing request may be the list itself or the details of a rule, and it may be refused
    // or simply never answered before the link goes.
    void failedRequestsStillEndTheFetch_data()
    {
        QTest::addColumn<QString>("failingMethod");
        QTest::addColumn<bool>("linkLost");
        QTest::newRow("details error reply") << "Rules.GetRuleDetails" << false;
        QTest::newRow("link lost before the details") << "Rules.GetRuleDetails" << true;
        QTest::newRow("link lost before the rules") << "Rules.GetRules" << true;
    }

    void failedRequestsStillEndTheFetch()
    {
        QFETCH(QString, failingMethod);
        QFETCH(bool, linkLost);
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"))});
        // Set after setRules(), so that it holds for the failing method while the rule store goes
        // on answering the other one.
        m_server->setReply(failingMethod, linkLost ? TestServerReply::none()
                                                   : TestServerReply::error(QStringLiteral("Permission denied.")));
        QVERIFY(connectToServer());
        QSignalSpy fetching(m_manager, &RuleManager::fetchingDataChanged);

        m_manager->init();
        // The request has to reach the server before the link is closed, or the test would cover a
        // request that was never sent instead of one left waiting.
        QVERIFY(m_server->waitForRequest(failingMethod));
        if (linkLost) {
            QVERIFY(m_manager->fetchingData());
            m_server->closeConnections();
        }
        QTRY_VERIFY(!m_manager->fetchingData());
        // The end is signalled once, so a failed request counts as finished exactly as an answered
        // one does, and not twice.
        QCOMPARE(fetching.count(), 2);
    }

    // What a rule involves is in its details: the details of every rule
    // stand together, on their way until the last has come, failed while
    // one could not be loaded, and in only then.
    void theDetailsOfAllRulesStandTogether()
    {
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"), 1),
                           RuleServer::rule(ruleId(2), QStringLiteral("Evening"), 2)});
        // The first request for the evening's details, the second asked, is
        // refused; the others are held back.
        m_server->setReply(QStringLiteral("Rules.GetRuleDetails"), 2, TestServerReply::error(QStringLiteral("Not now")));
        m_rules->holdDetails();
        QVERIFY(connectToServer());
        // Reads the state afresh at each call. It is the one that listStates() gives under
        // "details" for all rules together, while detailsState() gives that of a single rule.
        const auto together = [this]() { return m_manager->listStates().value(QStringLiteral("details")).toInt(); };
        QSignalSpy states(m_manager, &RuleManager::listStatesChanged);

        m_manager->init();
        QVERIFY(m_server->waitForRequests(QStringLiteral("Rules.GetRuleDetails"), 2));
        // The refusal arrives although it was asked for second, as it passes by the replies that
        // are held back.
        QTRY_COMPARE(m_manager->detailsState(ruleId(2)), int(ListState::Failed));
        // The morning's details are still held back.
        QCOMPARE(m_manager->detailsState(ruleId(1)), int(ListState::OnItsWay));
        // One rule has failed and one is still waiting: waiting wins. Only when nothing is on its
        // way does the failure show for the whole, as it does after the release below.
        QCOMPARE(together(), int(ListState::OnItsWay));

        m_rules->releaseDetails();
        QTRY_COMPARE(m_manager->detailsState(ruleId(1)), int(ListState::In));
        QCOMPARE(together(), int(ListState::Failed));
        // How many, and the reason (the plural form is the catalogue's).
        const QString said = m_manager->loadFailures().value(QStringLiteral("details")).toString();
        QVERIFY2(said.startsWith(QStringLiteral("1 rule")), qPrintable(said));
        QVERIFY2(said.endsWith(QStringLiteral(" could not be loaded whole. The server refused it: Not now")), qPrintable(said));
        QVERIFY(states.count() > 0);

        // Asks again for what failed and leaves the morning's details alone, which is why a single
        // held reply is expected below. The refusal was set for the second details request; this
        // is the third, so the rule store answers it.
        m_manager->fetchAgain();
        QCOMPARE(m_manager->detailsState(ruleId(2)), int(ListState::OnItsWay));
        QCOMPARE(together(), int(ListState::OnItsWay));
        // The old failure text goes as soon as the new request is made, not when its reply comes.
        QVERIFY(!m_manager->loadFailures().contains(QStringLiteral("details")));
        QTRY_COMPARE(m_rules->heldDetailsCount(), 1);
        m_rules->releaseDetails();
        QTRY_COMPARE(together(), int(ListState::In));
        QCOMPARE(m_manager->detailsState(ruleId(2)), int(ListState::In));
        QCOMPARE(details(m_manager->rules()->getRule(ruleId(2))), expectedDetails(2));
    }

    void fetchAgainUpdatesListedRulesWithoutDoublingThem()
    {
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"), 1)});
        QVERIFY(connectAndFetch());
        // Listed before the fetch, unknown to it: it stays, first.
        m_server->sendNotification(QStringLiteral("Rules.RuleAdded"),
                                   notificationParams(RuleServer::rule(ruleId(9), QStringLiteral("Local"), 9)));
        QTRY_COMPARE(m_manager->rules()->rowCount(), 2);
        // Kept to show that the second fetch updates this object, since views may hold a pointer
        // to it.
        Rule *morning = m_manager->rules()->getRule(ruleId(1));

        // The server now has a new name and version for the first rule and one more rule, but
        // knows nothing of "Local".
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning light"), 3),
                           RuleServer::rule(ruleId(2), QStringLiteral("Evening"), 2)});
        // A second init() fetches over the list that is already there instead of starting from an
        // empty one.
        m_manager->init();
        QTRY_VERIFY(!m_manager->fetchingData());

        // Known rules keep their row, a rule missing from the reply is not removed, and a new one
        // is put at the end. The first row has the new name, so it was updated in place.
        QCOMPARE(names(m_manager->rules()), (QStringList{"Morning light", "Local", "Evening"}));
        QCOMPARE(m_manager->rules()->getRule(ruleId(1)), morning);
        // Version 3 has taken the place of version 1. Were the parts added to the old ones, the
        // text would read "events pressed1,pressed3" and so on.
        QCOMPARE(details(morning), expectedDetails(3));
        QCOMPARE(details(m_manager->rules()->getRule(ruleId(2))), expectedDetails(2));
    }

    void detailsNeverChangeNameOrFlags()
    {
        QVariantMap rule = RuleServer::rule(ruleId(1), QStringLiteral("Morning"));
        m_rules->setRules({rule});
        m_rules->holdDetails();
        QVERIFY(connectToServer());
        m_manager->init();
        // The list has been handled once the details request is waiting, so the name "Morning" is
        // in before the server's rule is changed.
        QTRY_COMPARE(m_rules->heldDetailsCount(), 1);

        // Makes the details reply disagree with the list, which in practice happens when a rule is
        // edited between the two replies.
        rule.insert(QStringLiteral("name"), QStringLiteral("Renamed"));
        rule.insert(QStringLiteral("enabled"), false);
        m_rules->replaceRule(rule);
        m_rules->releaseDetails();
        QTRY_VERIFY(!m_manager->fetchingData());
        Rule *listed = m_manager->rules()->get(0);
        // Name and flags stay as the list gave them, and the parts come from the details. A late
        // details reply can therefore not undo a newer name or flag that a notification has set.
        QCOMPARE(listed->name(), QStringLiteral("Morning"));
        QVERIFY(listed->enabled());
        QCOMPARE(details(listed), expectedDetails(1));
    }

    void changeNotificationRacingTheDetailsReply()
    {
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"), 1),
                           RuleServer::rule(ruleId(2), QStringLiteral("Evening"), 2)});
        m_rules->holdDetails();
        QVERIFY(connectToServer());
        m_manager->init();
        // Both requests must be waiting before the notification is sent, or the details could be
        // asked for after the change and there would be no race.
        QTRY_COMPARE(m_rules->heldDetailsCount(), 2);

        // The server changes the first rule before it answers for it: the
        // notification comes first, the reply then carries the same change.
        const QVariantMap changed = RuleServer::rule(ruleId(1), QStringLiteral("Morning"), 5);
        m_rules->replaceRule(changed);
        m_server->sendNotification(QStringLiteral("Rules.RuleConfigurationChanged"), notificationParams(changed));
        // The changed rule has moved to the end, which shows that the notification has been
        // handled. It is now a new object that already has all its parts.
        QTRY_COMPARE(names(m_manager->rules()), (QStringList{"Evening", "Morning"}));
        Rule *replaced = m_manager->rules()->getRule(ruleId(1));
        QCOMPARE(details(replaced), expectedDetails(5));
        QVERIFY(m_manager->fetchingData());

        // One call for each of the two held replies. The first brings version 5 a second time, for
        // the rule that the notification has already filled.
        m_rules->releaseDetails();
        m_rules->releaseDetails();
        QTRY_VERIFY(!m_manager->fetchingData());
        QCOMPARE(m_manager->rules()->rowCount(), 2);
        // The late reply finds the new object by the rule's id and sets its parts again. Added to
        // those already there, they would show as "pressed5,pressed5".
        QCOMPARE(m_manager->rules()->getRule(ruleId(1)), replaced);
        QCOMPARE(details(replaced), expectedDetails(5));
        QCOMPARE(details(m_manager->rules()->getRule(ruleId(2))), expectedDetails(2));
    }

    void detailsOfARuleRemovedMeanwhileChangeNothing()
    {
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning")),
                           RuleServer::rule(ruleId(2), QStringLiteral("Evening"), 2)});
        m_rules->holdDetails();
        QVERIFY(connectToServer());
        m_manager->init();
        QTRY_COMPARE(m_rules->heldDetailsCount(), 2);

        // The details of this rule are still on their way. When they come, their id matches
        // nothing in the list.
        m_server->sendNotification(QStringLiteral("Rules.RuleRemoved"), {{QStringLiteral("ruleId"), ruleId(1)}});
        QTRY_COMPARE(names(m_manager->rules()), QStringList{"Evening"});
        // An expected message that does not come fails the test, so this also checks that the late
        // reply was looked at and not silently lost.
        QTest::ignoreMessage(QtWarningMsg, "Got rule details for a rule we don't know");
        m_rules->releaseDetails();
        m_rules->releaseDetails();
        // The reply for the missing rule still has to count towards the end of the fetch, or
        // fetchingData would stay true for good.
        QTRY_VERIFY(!m_manager->fetchingData());
        QCOMPARE(names(m_manager->rules()), QStringList{"Evening"});
        QCOMPARE(details(m_manager->rules()->get(0)), expectedDetails(2));
    }

    // A rule is listed before its details come: the views that read its
    // parts (the things it involves, when it waters) follow once they do.
    void viewsOfARulesPartsFollowItsDetailsWhenTheyCome()
    {
        IrrigationHome::addTo(m_server->home());
        const QUuid sprinkler = m_server->home().thingId(QStringLiteral("Garden sprinkler"));
        QVERIFY(!sprinkler.isNull());
        // A watering of the sprinkler that ran yesterday.
        m_rules->setRules({IrrigationHome::oneShotRule(m_server->home(), ruleId(1),
                                                       QDateTime::currentDateTime().addDays(-1), 20)});
        m_rules->holdDetails();

        // The views are built and joined to the empty list before anything is fetched, so what
        // they show later can only come from following the changes in the list.
        RulesFilterModel ofTheSprinkler;
        QAbstractItemModelTester sprinklerTester(&ofTheSprinkler, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ofTheSprinkler.setFilterThingId(sprinkler);
        ofTheSprinkler.setRules(m_manager->rules());
        Tags tags;
        // Links the sprinkler to its watering rule: the tag's value is the thing's id, and its
        // rule id is that of the rule fetched below.
        auto *tag = new Tag(OneShotWatering::tagId(), sprinkler.toString());
        tag->setRuleId(ruleId(1));
        tags.addTag(tag);
        // Narrows the tags to the waterings of this one sprinkler, by tag id and by value, and
        // serves as the source from which the upcoming ones are chosen.
        TagsProxyModel oneShots;
        oneShots.setFilterTagId(OneShotWatering::tagId());
        oneShots.setFilterValue(sprinkler.toString());
        oneShots.setTags(&tags);
        UpcomingWaterings upcoming;
        QAbstractItemModelTester upcomingTester(&upcoming, QAbstractItemModelTester::FailureReportingMode::QtTest);
        upcoming.setWaterings(&oneShots);
        upcoming.setRules(m_manager->rules());

        QVERIFY(connectToServer());
        m_manager->init();
        QTRY_COMPARE(m_rules->heldDetailsCount(), 1);
        QCOMPARE(names(m_manager->rules()).size(), 1);
        // Listed without its parts, nothing says whom it switches or when.
        QCOMPARE(ofTheSprinkler.count(), 0);
        // The tag names a listed rule whose time is not known yet, so the watering is kept for
        // now.
        QCOMPARE(upcoming.count(), 1);

        m_rules->releaseDetails();
        QTRY_VERIFY(!m_manager->fetchingData());
        // The details move the two views in opposite ways. The filter now finds the sprinkler in
        // the rule and gains a row, while the watering turns out to have run yesterday and is
        // dropped.
        QCOMPARE(ofTheSprinkler.count(), 1);
        QCOMPARE(upcoming.count(), 0);
    }

    void theEngineFetchesRulesAfterTheThingsAndClearsThemWhenTheLinkGoes()
    {
        EngineFixture fixture;
        RuleServer rules(&fixture.server);
        rules.setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"))});
        fixture.connectTo();

        // Nobody calls init() on this manager here: the engine starts the fetch by itself once
        // connected.
        RuleManager *manager = fixture.engine->ruleManager();
        QTRY_COMPARE(manager->rules()->rowCount(), 1);
        QTRY_VERIFY(!manager->fetchingData());
        QCOMPARE(details(manager->rules()->get(0)), expectedDetails(1));
        // The requests in the order in which the server got them; comparing the first places of
        // the two methods gives their order.
        const QStringList methods = fixture.server.methods();
        QVERIFY(methods.indexOf(QStringLiteral("Integrations.GetThings"))
                < methods.indexOf(QStringLiteral("Rules.GetRules")));

        fixture.server.closeConnections();
        QTRY_VERIFY(!fixture.engine->jsonRpcClient()->connected());
        // Compared without more waiting: the list is already empty when the client reports the
        // loss. This is the engine's doing, as a manager on its own keeps its rules when the link
        // goes.
        QCOMPARE(manager->rules()->rowCount(), 0);
    }

    // --- Requests

    void requestsGoOutInTheirWireForm_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");

        // What RuleServer::rule() of version 1 looks like when it is sent back by editRule(): the
        // id without braces, the "active" flag left out, and "enabled" false because the test
        // disables its copy.
        const QVariantMap listedRule = {
            {"ruleId", ruleId(1).toString(QUuid::WithoutBraces)},
            {"name", "Morning"},
            {"enabled", false},
            {"executable", true},
            {"eventDescriptors", QVariantList{QVariantMap{{"interface", "button"}, {"interfaceEvent", "pressed1"}}}},
            {"actions", QVariantList{QVariantMap{{"interface", "light"}, {"interfaceAction", "power1"}}}},
            {"exitActions", QVariantList{QVariantMap{{"interface", "light"}, {"interfaceAction", "off1"}}}},
            {"timeDescriptor",
             QVariantMap{{"timeEventItems",
                          QVariantList{QVariantMap{{"time", "07:31"},
                                                   {"repeating", QVariantMap{{"mode", "RepeatingModeDaily"}}}}}}}},
            {"stateEvaluator",
             QVariantMap{{"operator", "StateOperatorAnd"},
                         {"stateDescriptor", QVariantMap{{"interface", "presencesensor"},
                                                         {"interfaceState", "isPresent"},
                                                         {"operator", "ValueOperatorEquals"},
                                                         {"value", 1}}},
                         {"childEvaluators", QVariantList()}}},
        };
        // A rule that was just made has neither an id nor any parts. All of these are left out of
        // the params instead of being sent empty or null.
        const QVariantMap newRule = {{"name", "New"}, {"enabled", true}, {"executable", false}};

        QTest::newRow("addRule with a map sends it unchanged")
                << "addRuleMap" << "Rules.AddRule" << QVariantMap{{"name", "As given"}, {"extra", 42}};
        QTest::newRow("addRule of a new rule has no ruleId") << "addRuleNew" << "Rules.AddRule" << newRule;
        QTest::newRow("editRule of a listed rule") << "editRuleListed" << "Rules.EditRule" << listedRule;
        QTest::newRow("editRule of a new rule has no ruleId") << "editRuleNew" << "Rules.EditRule" << newRule;
        QTest::newRow("removeRule") << "removeRule" << "Rules.RemoveRule"
                                    << QVariantMap{{"ruleId", ruleId(1).toString(QUuid::WithoutBraces)}};
        QTest::newRow("executeActions sends its text unchanged")
                << "executeActions" << "Rules.ExecuteActions" << QVariantMap{{"ruleId", "not a uuid"}};
    }

    void requestsGoOutInTheirWireForm()
    {
        QFETCH(QString, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"))});
        QVERIFY(connectAndFetch());
        // Kept to check at the end that the list still holds this very object after the request.
        Rule *listed = m_manager->rules()->get(0);
        QVERIFY(listed);
        // Unanswered: the rule store would follow its reply with the change.
        m_server->holdBack(method);

        int commandId = -1;
        if (request == QLatin1String("addRuleMap")) {
            // This overload takes ready params and sends them as they are, with the unknown key
            // "extra" among them.
            commandId = m_manager->addRule(params);
        } else if (request == QLatin1String("addRuleNew") || request == QLatin1String("editRuleNew")) {
            // The new rule belongs to the manager but is not in its list, and the caller may
            // delete it earlier. Its null id is what keeps "ruleId" out of the params.
            Rule *rule = m_manager->createNewRule();
            QCOMPARE(rule->parent(), m_manager);
            QVERIFY(rule->id().isNull());
            rule->setName(QStringLiteral("New"));
            commandId = request.startsWith(QLatin1String("add")) ? m_manager->addRule(rule) : m_manager->editRule(rule);
            // The rule can go as soon as the call returns. The params were taken from it during
            // the call, as the comparison further down shows.
            delete rule;
        } else if (request == QLatin1String("editRuleListed")) {
            // Disabling is an edit of a copy; the listed rule stays as it is.
            std::unique_ptr<Rule> copy(listed->clone());
            copy->setEnabled(false);
            commandId = m_manager->editRule(copy.get());
            QVERIFY(listed->enabled());
        } else if (request == QLatin1String("removeRule")) {
            commandId = m_manager->removeRule(ruleId(1));
        } else {
            // The id is a text here and is not parsed, so even one that is no UUID reaches the
            // server as given.
            commandId = m_manager->executeActions(QStringLiteral("not a uuid"));
        }

        // A request that was sent has a positive id; -1 means that nothing went out.
        QVERIFY(commandId > 0);
        QVERIFY(m_server->waitForRequest(method));
        const TestServerRequest sent = m_server->lastRequest(method);
        // The number returned is the id of the message on the wire, by which a caller can match
        // the reply signal to its call.
        QCOMPARE(sent.commandId(), commandId);
        QCOMPARE(sent.params, params);
        // Requests leave the list alone; only notifications change it.
        QCOMPARE(m_manager->rules()->rowCount(), 1);
        QCOMPARE(m_manager->rules()->get(0), listed);
    }

    void repliesCarryTheServersRuleError_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QVariantMap>("replyParams");
        QTest::addColumn<int>("ruleError");
        QTest::addColumn<QUuid>("newRuleId");

        // The two error keys differ in one letter, Bases and Based. The first is a key of the enum
        // and gives 18; the second is not and gives -1.
        const QVariantMap noError = {{"ruleError", "RuleErrorNoError"}};
        const QVariantMap bases = {{"ruleError", "RuleErrorContainsEventBasesAction"}};
        const QVariantMap unknown = {{"ruleError", "RuleErrorContainsEventBasedAction"}};
        // Three requests with four replies each make twelve rows. A missing error and an unknown
        // one both give -1, so neither can be taken for the 0 of success.
        for (const char *request : {"addRule", "editRule", "removeRule"}) {
            const QByteArray tag(request);
            const QString name = QString::fromLatin1(request);
            QTest::newRow(tag + ", no error") << name << noError << 0 << QUuid();
            QTest::newRow(tag + ", error by its key") << name << bases << 18 << QUuid();
            QTest::newRow(tag + ", unknown key") << name << unknown << -1 << QUuid();
            QTest::newRow(tag + ", no ruleError") << name << QVariantMap() << -1 << QUuid();
        }
        // addRuleReply alone has a third argument, the id that the server gave to the new rule. It
        // is null when the reply has none.
        QTest::newRow("addRule, the new rule's id")
                << "addRule" << QVariantMap{{"ruleError", "RuleErrorNoError"}, {"ruleId", ruleId(7)}} << 0 << ruleId(7);
    }

    void repliesCarryTheServersRuleError()
    {
        QFETCH(QString, request);
        QFETCH(QVariantMap, replyParams);
        QFETCH(int, ruleError);
        QFETCH(QUuid, newRuleId);
        // Turns "addRule" into "Rules.AddRule", the name of the method on the wire.
        const QString method = QStringLiteral("Rules.") + request.at(0).toUpper() + request.mid(1);
        m_server->setReply(method, TestServerReply::success(replyParams));
        QVERIFY(connectToServer());
        QSignalSpy added(m_manager, &RuleManager::addRuleReply);
        QSignalSpy edited(m_manager, &RuleManager::editRuleReply);
        QSignalSpy removed(m_manager, &RuleManager::removeRuleReply);
        // Adding is the one of the three requests that is expected to log a warning when the reply
        // is anything but success, and that includes a reply without an error key.
        if (request == QLatin1String("addRule") && replyParams.value("ruleError").toString() != QLatin1String("RuleErrorNoError"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to add rule:")));

        // This rule is not in the manager's list. Adding and editing work on the object they are
        // given and do not look it up.
        std::unique_ptr<Rule> rule(new Rule(ruleId(1)));
        int commandId = -1;
        // Points at the one signal that should come; the other two are watched as well, to show
        // that they stay silent.
        QSignalSpy *spy = nullptr;
        if (request == QLatin1String("addRule")) {
            commandId = m_manager->addRule(rule.get());
            spy = &added;
        } else if (request == QLatin1String("editRule")) {
            commandId = m_manager->editRule(rule.get());
            spy = &edited;
        } else {
            commandId = m_manager->removeRule(ruleId(1));
            spy = &removed;
        }

        QTRY_COMPARE(spy->count(), 1);
        QCOMPARE(spy->at(0).at(0).toInt(), commandId);
        // The signal carries the enum itself, so it is taken out as that type first. Its number is
        // compared because -1 has no key.
        QCOMPARE(int(qvariant_cast<RuleManager::RuleError>(spy->at(0).at(1))), ruleError);
        if (spy == &added)
            QCOMPARE(spy->at(0).at(2).toUuid(), newRuleId);
        // The sum over all three spies is one: no second signal came, and none of the wrong kind.
        QCOMPARE(added.count() + edited.count() + removed.count(), 1);
    }

    void requestsWithoutReplyReportOnceWhenTheLinkGoes_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("linkLost");
        for (const char *request : {"addRule", "editRule", "removeRule"}) {
            QTest::newRow(QByteArray(request) + ", link lost") << QString::fromLatin1(request) << true;
            QTest::newRow(QByteArray(request) + ", error reply") << QString::fromLatin1(request) << false;
        }
    }

    void requestsWithoutReplyReportOnceWhenTheLinkGoes()
    {
        QFETCH(QString, request);
        QFETCH(bool, linkLost);
        const QString method = QStringLiteral("Rules.") + request.at(0).toUpper() + request.mid(1);
        // The link-lost rows need a request that stays open, so the server is told to give no
        // answer at all.
        m_server->setReply(method, linkLost ? TestServerReply::none()
                                            : TestServerReply::error(QStringLiteral("Permission denied.")));
        QVERIFY(connectToServer());
        QSignalSpy added(m_manager, &RuleManager::addRuleReply);
        QSignalSpy edited(m_manager, &RuleManager::editRuleReply);
        QSignalSpy removed(m_manager, &RuleManager::removeRuleReply);
        // An error reply still reaches the reply slot, which reads no error key.
        if (request == QLatin1String("addRule") && !linkLost)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Failed to add rule:")));

        std::unique_ptr<Rule> rule(new Rule(ruleId(1)));
        int commandId = -1;
        if (request == QLatin1String("addRule"))
            commandId = m_manager->addRule(rule.get());
        else if (request == QLatin1String("editRule"))
            commandId = m_manager->editRule(rule.get());
        else
            commandId = m_manager->removeRule(ruleId(1));
        // Closing the link earlier could catch the request before it was sent. The test is about
        // one that waits for its reply.
        QVERIFY(m_server->waitForRequest(method));
        if (linkLost)
            m_server->closeConnections();

        QTRY_COMPARE(added.count() + edited.count() + removed.count(), 1);
        // Exactly one of the three spies has an entry at this point, so the last case needs no
        // check of its own.
        const QList<QVariant> reply = !added.isEmpty() ? added.at(0) : !edited.isEmpty() ? edited.at(0) : removed.at(0);
        QCOMPARE(reply.at(0).toInt(), commandId);
        // A caller hears of a lost link or a refusal through the same signal as of any reply, with
        // -1 for an error that the server did not name.
        QCOMPARE(int(qvariant_cast<RuleManager::RuleError>(reply.at(1))), -1);
        // Nothing more follows, neither from the failure nor from a reply.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(added.count() + edited.count() + removed.count(), 1);
    }

    void rulesWithAnUnknownOperatorAreNotSent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("warning");
        QTest::newRow("event parameter condition") << "eventDescriptors" << "Param operator -1";
        QTest::newRow("state condition") << "stateEvaluator" << "-1";
    }

    void rulesWithAnUnknownOperatorAreNotSent()
    {
        QFETCH(QString, path);
        QFETCH(QString, warning);
        QVariantMap rule = RuleServer::rule(ruleId(1), QStringLiteral("Morning"));
        if (path == QLatin1String("eventDescriptors")) {
            // "ValueOperatorLike" is no operator that the client knows. It is read as -1, which
            // the warning then names.
            rule.insert(path, QVariantList{QVariantMap{
                                      {"interface", "button"},
                                      {"interfaceEvent", "pressed"},
                                      {"paramDescriptors", QVariantList{QVariantMap{{"paramName", "buttonName"},
                                                                                    {"value", "A"},
                                                                                    {"operator", "ValueOperatorLike"}}}}}});
        } else {
            // value() and toMap() give copies, so the changed descriptor has to be put back into
            // the evaluator, and the evaluator back into the rule.
            QVariantMap evaluator = rule.value(path).toMap();
            QVariantMap descriptor = evaluator.value("stateDescriptor").toMap();
            descriptor.remove("operator");
            evaluator.insert("stateDescriptor", descriptor);
            rule.insert(path, evaluator);
        }
        m_rules->setRules({rule});
        // A rule with an unknown operator is still received and listed. The refusal concerns
        // sending it, where the real operator could no longer be written.
        QVERIFY(connectAndFetch());
        Rule *listed = m_manager->rules()->get(0);

        // The pattern fits both the edit and the add below, and it ends with the text that tells
        // which condition was at fault.
        const QRegularExpression refusal(QStringLiteral("^Not sending Rules\\.(Add|Edit)Rule .*") + warning);
        QTest::ignoreMessage(QtWarningMsg, refusal);
        // Returns -1 at once without sending. No reply signal can follow, so the caller has to
        // look at the returned number.
        QCOMPARE(m_manager->editRule(listed), -1);
        QTest::ignoreMessage(QtWarningMsg, refusal);
        QCOMPARE(m_manager->addRule(listed), -1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Not sending Rules\\.EditRule without")));
        // A null rule is refused in the same way, with a warning of its own.
        QCOMPARE(m_manager->editRule(nullptr), -1);

        // A request sent afterwards is the next one the server sees.
        m_manager->removeRule(ruleId(1));
        QVERIFY(m_server->waitForRequest(QStringLiteral("Rules.RemoveRule")));
        QCOMPARE(m_server->requestCount(QStringLiteral("Rules.EditRule")), 0);
        QCOMPARE(m_server->requestCount(QStringLiteral("Rules.AddRule")), 0);
    }

    void passwordParamsOfRulesNeverReachTheLog()
    {
        const QString secret = QStringLiteral("alert-code-0042");
        EngineFixture fixture;
        SampleHome &home = fixture.server.home();
        // The light's "alertMode" action param becomes a password input.
        QByteArray classes = QJsonDocument::fromVariant(home.thingClasses).toJson(QJsonDocument::Compact);
        // The compact form has no blanks after the colons, so the text to replace matches byte for
        // byte. An indented document would be left unchanged.
        classes.replace("\"name\":\"alertMode\"", "\"inputType\":\"InputTypePassword\",\"name\":\"alertMode\"");
        home.thingClasses = QJsonDocument::fromJson(classes).toVariant().toList();
        QUuid alertModeId;
        for (const QVariant &actionType : home.thingClass("sampleDimmableLight").value("actionTypes").toList()) {
            if (actionType.toMap().value("name") == "alert")
                alertModeId = actionType.toMap().value("paramTypes").toList().value(0).toMap().value("id").toUuid();
        }
        // Makes sure that the loop found the param type. With a null id the param would not be the
        // password that the test is about.
        QVERIFY(!alertModeId.isNull());
        // The classes are changed before connecting, as the client learns from the fetched classes
        // which params are passwords.
        QVERIFY(fixture.connectAndFetch());

        Rule rule(ruleId(1));
        auto *action = new RuleAction();
        action->setThingId(home.thingId("Living room light"));
        action->setActionTypeId(home.actionTypeId("sampleDimmableLight", "alert"));
        auto *param = new RuleActionParam();
        param->setParamTypeId(alertModeId);
        param->setValue(secret);
        action->ruleActionParams()->addRuleActionParam(param);
        rule.actions()->addRuleAction(action);

        QStringList log;
        // The list is set before the handler is installed, so that no message is lost in between.
        capturedLog = &log;
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        // The dumps are debug lines of this category. Without the rule they might not be written,
        // and there would be nothing to search for the password.
        QLoggingCategory::setFilterRules(QStringLiteral("RuleManager.debug=true"));
        RuleManager *manager = fixture.engine->ruleManager();
        QVERIFY(manager->addRule(&rule) > 0);
        QVERIFY(manager->editRule(&rule) > 0);
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        capturedLog = nullptr;

        // The edit was sent after the add, so once it has arrived both are in.
        QVERIFY(fixture.server.waitForRequest(QStringLiteral("Rules.EditRule")));
        const TestServerRequest sent = fixture.server.lastRequest(QStringLiteral("Rules.EditRule"));
        // The server needs the real value and gets it. The masking is for the log and must not
        // change what is sent.
        QVERIFY(sent.text.contains(secret.toUtf8()));
        const QString all = log.join('\n');
        // The two dumps differ in their first letter, and the comparison minds it, so both must
        // have been written. Without these checks an empty log would pass the search for the
        // password.
        QVERIFY(all.contains("packed rule:"));
        QVERIFY(all.contains("Packed rule:"));
        // The id of the param is still logged, so a reader can see which param was masked.
        QVERIFY(all.contains(alertModeId.toString(QUuid::WithoutBraces)));
        QVERIFY2(!all.contains(secret), qPrintable(all));
    }

    void rulesReceivedAreLoggedWithoutSecretParams()
    {
        const QString secret = QStringLiteral("alert-code-0042");
        EngineFixture fixture;
        SampleHome &home = fixture.server.home();
        QByteArray classes = QJsonDocument::fromVariant(home.thingClasses).toJson(QJsonDocument::Compact);
        classes.replace("\"name\":\"alertMode\"", "\"inputType\":\"InputTypePassword\",\"name\":\"alertMode\"");
        home.thingClasses = QJsonDocument::fromJson(classes).toVariant().toList();
        const QUuid alertModeId(QStringLiteral("{f5d6182a-e1da-5eea-a6d2-b01a1c47efe2}"));

        // A rule whose action carries the password, and one whose event
        // param is of a type no class has.
        QVariantMap rule = RuleServer::rule(ruleId(1), QStringLiteral("Alarm"));
        rule.insert("actions", QVariantList{QVariantMap{
                {"thingId", home.thingId("Living room light")},
                {"actionTypeId", home.actionTypeId("sampleDimmableLight", "alert")},
                {"ruleActionParams", QVariantList{QVariantMap{{"paramTypeId", alertModeId}, {"value", secret}}}}}});
        // Random ids match no class, so the client cannot tell whether this param is secret. Its
        // value must stay out of the log like that of a known password.
        rule.insert("eventDescriptors", QVariantList{QVariantMap{
                {"thingId", home.thingId("Living room light")},
                {"eventTypeId", QUuid::createUuid()},
                {"paramDescriptors", QVariantList{QVariantMap{{"paramTypeId", QUuid::createUuid()},
                                                               {"value", "unknown-0042"},
                                                               {"operator", "ValueOperatorEquals"}}}}}});
        RuleServer rules(&fixture.server);
        rules.setRules({rule});

        QStringList log;
        capturedLog = &log;
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        QLoggingCategory::setFilterRules(QStringLiteral("RuleManager.debug=true"));
        // The result is kept and checked after the handler has been put back. A failing QVERIFY
        // leaves the function at once, and the handler would go on writing to a list that no
        // longer exists.
        const bool fetched = fixture.connectAndFetch();
        // Three ways for a whole rule to reach the log: a new one, a changed one, and a
        // notification with a name that is not handled, which is dumped as it came.
        for (const QString &notification : {QStringLiteral("Rules.RuleAdded"),
                                            QStringLiteral("Rules.RuleConfigurationChanged"),
                                            QStringLiteral("Rules.RuleExploded")})
            fixture.server.sendNotification(notification, notificationParams(rule));
        const bool synced = fixture.sync();
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        capturedLog = nullptr;

        QVERIFY(fetched);
        QVERIFY(synced);
        const QString all = log.join('\n');
        // Each of the four dumps must be there, or the search for the secrets would say nothing
        // about that path.
        for (const char *dump : {"Rule details received:", "Rule added:", "Rule changed:", "Unhandled rule notification"})
            QVERIFY2(all.contains(QLatin1String(dump)), dump);
        QVERIFY2(!all.contains(secret), qPrintable(all));
        QVERIFY2(!all.contains(QStringLiteral("unknown-0042")), qPrintable(all));
    }

    // --- Notifications

    void ruleAddedAppendsANewRule()
    {
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"))});
        QVERIFY(connectAndFetch());
        QSignalSpy count(m_manager->rules(), &Rules::countChanged);

        m_server->sendNotification(QStringLiteral("Rules.RuleAdded"),
                                   notificationParams(RuleServer::rule(ruleId(2), QStringLiteral("Evening"), 2)));
        QTRY_COMPARE(names(m_manager->rules()), (QStringList{"Morning", "Evening"}));
        // The spy was made after the fetch, so this one change belongs to the notification.
        QCOMPARE(count.count(), 1);
        Rule *added = m_manager->rules()->get(1);
        QCOMPARE(added->id(), ruleId(2));
        // The list is the parent of the rules it holds, so they are deleted with it at the latest.
        QCOMPARE(added->parent(), m_manager->rules());
        // The server's store has no such rule, so these parts can only have come with the
        // notification itself.
        QCOMPARE(details(added), expectedDetails(2));
    }

    void ruleAddedForAListedRuleUpdatesItsRow()
    {
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"), 1),
                           RuleServer::rule(ruleId(2), QStringLiteral("Evening"), 2)});
        QVERIFY(connectAndFetch());
        Rule *morning = m_manager->rules()->get(0);
        QSignalSpy count(m_manager->rules(), &Rules::countChanged);
        QSignalSpy data(m_manager->rules(), &Rules::dataChanged);

        // The same id again with another name, version and flag, so that each kind of change can
        // be seen in the row.
        QVariantMap again = RuleServer::rule(ruleId(1), QStringLiteral("Morning light"), 4);
        again.insert(QStringLiteral("active"), true);
        m_server->sendNotification(QStringLiteral("Rules.RuleAdded"), notificationParams(again));
        QTRY_COMPARE(names(m_manager->rules()), (QStringList{"Morning light", "Evening"}));
        QCOMPARE(m_manager->rules()->get(0), morning);
        QVERIFY(morning->active());
        QCOMPARE(details(morning), expectedDetails(4));
        // An update in place: the number of rows stays the same, and the views are told through
        // dataChanged.
        QCOMPARE(count.count(), 0);
        // How many signals the update takes is left open; the first must name row 0.
        QVERIFY(!data.isEmpty());
        QCOMPARE(data.at(0).at(0).value<QModelIndex>().row(), 0);
    }

    void ruleRemovedTakesTheRowAway_data()
    {
        QTest::addColumn<QUuid>("removedId");
        QTest::addColumn<QStringList>("remaining");
        QTest::newRow("a listed rule") << ruleId(1) << QStringList{"Evening"};
        QTest::newRow("an unknown id") << ruleId(5) << QStringList{"Morning", "Evening"};
    }

    void ruleRemovedTakesTheRowAway()
    {
        QFETCH(QUuid, removedId);
        QFETCH(QStringList, remaining);
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning")),
                           RuleServer::rule(ruleId(2), QStringLiteral("Evening"))});
        QVERIFY(connectAndFetch());
        // removeRule alone takes nothing away: the notification does.
        m_manager->removeRule(removedId);
        QVERIFY(m_server->waitForRequest(QStringLiteral("Rules.RemoveRule")));
        QCOMPARE(m_manager->rules()->rowCount(), 2);

        // The second notification serves as the marker, as they are handled in order.
        // syncNotifications() would not do here: it holds on to the rule in row 0, which is the
        // one being removed in the first case.
        m_server->sendNotification(QStringLiteral("Rules.RuleRemoved"), {{QStringLiteral("ruleId"), removedId}});
        m_server->sendNotification(QStringLiteral("Rules.RuleActiveChanged"),
                                   {{QStringLiteral("ruleId"), ruleId(2)}, {QStringLiteral("active"), true}});
        QTRY_VERIFY(m_manager->rules()->getRule(ruleId(2))->active());
        QCOMPARE(names(m_manager->rules()), remaining);
    }

    void ruleConfigurationChangedReplacesTheRuleAtTheEnd()
    {
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"), 1),
                           RuleServer::rule(ruleId(2), QStringLiteral("Evening"), 2)});
        QVERIFY(connectAndFetch());
        // QPointer becomes null when the rule is deleted, which a plain pointer could not show.
        QPointer<Rule> old = m_manager->rules()->get(0);
        QSignalSpy count(m_manager->rules(), &Rules::countChanged);

        m_server->sendNotification(QStringLiteral("Rules.RuleConfigurationChanged"),
                                   notificationParams(RuleServer::rule(ruleId(1), QStringLiteral("Morning"), 3)));
        QTRY_COMPARE(m_manager->rules()->get(1)->id(), ruleId(1));
        QCOMPARE(names(m_manager->rules()), (QStringList{"Evening", "Morning"}));
        // Unlike RuleAdded for a listed rule, this notification puts a new object in the last row.
        // Code that keeps a pointer or a row number has to look the rule up again by its id.
        Rule *replacement = m_manager->rules()->get(1);
        QVERIFY(replacement != old);
        QCOMPARE(details(replacement), expectedDetails(3));
        QCOMPARE(m_manager->rules()->rowCount(), 2);
        // Waited for, as the old rule need not be deleted at the moment it leaves the list.
        QTRY_VERIFY(old.isNull());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
                "^Got a rule update notification for a rule we don't know .*00000000-0000-0000-0000-000000000008"));
        // A change for a rule that is not listed is logged and dropped; it does not add the rule.
        m_server->sendNotification(QStringLiteral("Rules.RuleConfigurationChanged"),
                                   notificationParams(RuleServer::rule(ruleId(8), QStringLiteral("Unknown"))));
        syncNotifications();
        QCOMPARE(names(m_manager->rules()), (QStringList{"Evening", "Morning"}));
    }

    void ruleActiveChangedSetsTheFlag()
    {
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning")),
                           RuleServer::rule(ruleId(2), QStringLiteral("Evening"))});
        QVERIFY(connectAndFetch());
        Rule *evening = m_manager->rules()->get(1);
        QSignalSpy active(evening, &Rule::activeChanged);
        QSignalSpy data(m_manager->rules(), &Rules::dataChanged);

        m_server->sendNotification(QStringLiteral("Rules.RuleActiveChanged"),
                                   {{QStringLiteral("ruleId"), ruleId(2)}, {QStringLiteral("active"), true}});
        // One notification gives one signal from the rule and one from the list, which names the
        // row of the rule, here 1.
        QTRY_VERIFY(evening->active());
        QCOMPARE(active.count(), 1);
        QCOMPARE(data.count(), 1);
        QCOMPARE(data.at(0).at(0).value<QModelIndex>().row(), 1);

        // The same value again, an unknown rule and an unknown notification
        // change nothing.
        m_server->sendNotification(QStringLiteral("Rules.RuleActiveChanged"),
                                   {{QStringLiteral("ruleId"), ruleId(2)}, {QStringLiteral("active"), true}});
        QTest::ignoreMessage(QtWarningMsg, "Got a rule active notification for a rule we don't know");
        m_server->sendNotification(QStringLiteral("Rules.RuleActiveChanged"),
                                   {{QStringLiteral("ruleId"), ruleId(9)}, {QStringLiteral("active"), true}});
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unhandled rule notification .*Rules.RuleExploded"));
        m_server->sendNotification(QStringLiteral("Rules.RuleExploded"), {{QStringLiteral("ruleId"), ruleId(2)}});
        // Flips the rule in row 0, the morning, so the evening's flag and its signal count are
        // left as they were.
        syncNotifications();
        QCOMPARE(active.count(), 1);
        QCOMPARE(evening->active(), true);
        QCOMPARE(data.count(), 2); // the one of syncNotifications(), on row 0
        QCOMPARE(data.at(1).at(0).value<QModelIndex>().row(), 0);
    }

    // --- A hostile rule list

    void aRuleListOfAnyLengthAsksForEachRuleOnceAFewAtATime_data()
    {
        addListLengthRows(10000);
    }

    void aRuleListOfAnyLengthAsksForEachRuleOnceAFewAtATime()
    {
        QFETCH(int, listed);
        // listed is the number of different rules that must end up in the list, one row each;
        // entries is handed to hostileList(), which makes the reply's list from the ids.
        QFETCH(int, entries);
        // The model tester goes through the whole list at every change, and
        // each rule's details change its row: over thousands of rules that
        // is the test's own square walk. The rows with a few rules keep it.
        if (listed > 100) {
            // Set to null as well, since cleanup() deletes the pointer again, which is harmless
            // for null.
            delete m_modelTester;
            m_modelTester = nullptr;
        }
        const QList<QUuid> ids = DeferredAnswers::ids(listed);
        // Each entry has just an id and a name. The parts come with the details reply below, so
        // matching parts show that this reply was handled too.
        const QVariantList descriptions =
                DeferredAnswers::hostileList(ids, entries, QStringLiteral("id"), [](const QUuid &id) {
                    return QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("name"), id.toString()}};
                });
        m_server->setReply(QStringLiteral("Rules.GetRules"),
                           TestServerReply::success({{QStringLiteral("ruleDescriptions"), descriptions}}));
        DeferredAnswers detailsReplies(m_server, QStringLiteral("Rules.GetRuleDetails"), [](const TestServerRequest &request) {
            const QUuid id = request.params.value(QStringLiteral("ruleId")).toUuid();
            return TestServerReply::success(
                    {{QStringLiteral("rule"), RuleServer::rule(id, QStringLiteral("Details"), 1)}});
        });
        QVERIFY(connectToServer());

        m_manager->init();
        // The time limit is part of the check: work that grows with the square of the list would
        // not be done in time for thousands of rules.
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->fetchingData(), TestBounds::allowing(7500));

        // Every rule asked for once, a few at a time, and listed once.
        const QString asked = detailsReplies.askedOnceEach(ids, QStringLiteral("ruleId"), RequestWindow::DefaultSize);
        // An empty text means that the requests were as they should be. Otherwise it says what was
        // wrong and is printed with the failure.
        QVERIFY2(asked.isEmpty(), qPrintable(asked));
        QCOMPARE(detailsReplies.answered(), listed);
        QCOMPARE(m_manager->rules()->rowCount(), listed);
        for (int i = 0; i < listed; ++i) {
            Rule *rule = m_manager->rules()->get(i);
            QCOMPARE(rule->id(), ids.at(i));
            // The lookup by id and the access by row must lead to the same object.
            QCOMPARE(m_manager->rules()->getRule(ids.at(i)), rule);
            QCOMPARE(details(rule), expectedDetails(1));
        }
    }

    // A list of rules that would take more memory than the program holds
    // for them, or details that would, is refused whole: the fetch ends,
    // told as unreadable, with no rule of it kept and nothing more asked.
    void aFetchBeyondWhatTheProgramHoldsKeepsNothingAndAsksNoMore_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("actionsPerRule");
        QTest::addColumn<QString>("refusal");
        const int most = int(RuleManager::RuleBudget.most);
        // 47.5 MB: a million values short of the session's limit, and 3.5 GB
        // of rules and details before it was bounded.
        using BareLists::refusal;
        // Here the list itself is refused, so no actions are needed and no details request is
        // expected.
        QTest::newRow("the field report's 990 000 rule ids")
                << 990000 << 0 << refusal(RuleManager::RuleBudget, 990000);
        // The smallest list that is too long, which pins the limit exactly.
        QTest::newRow("one rule more than it holds") << most + 1 << 0 << refusal(RuleManager::RuleBudget, most + 1);
        // Refused with the tenth reply, while the window still has requests
        // on the wire and more queued.
        const int actions = int(RuleManager::RulePartBudget.most / 10 + 1);
        // With a limit of 1000, for example, each reply would bring 1000 / 10 + 1 = 101 actions:
        // nine replies make 909 and fit, the tenth makes 1010 and does not. The number of rules is
        // three windows' worth, so more requests are waiting at that moment.
        QTest::newRow("details of more parts than a fetch may bring")
                << 3 * RequestWindow::DefaultSize << actions << refusal(RuleManager::RulePartBudget, 10 * actions);
    }

    void aFetchBeyondWhatTheProgramHoldsKeepsNothingAndAsksNoMore()
    {
        QFETCH(int, listed);
        QFETCH(int, actionsPerRule);
        QFETCH(QString, refusal);
        m_server->setReply(QStringLiteral("Rules.GetRules"),
                           TestServerReply::successWithParamsText(
                                   BareLists::params("ruleDescriptions", BareLists::withIds(listed))));
        m_server->setHandler(QStringLiteral("Rules.GetRuleDetails"), [actionsPerRule](const TestServerRequest &request) {
            return detailsOfBareActions(request, actionsPerRule);
        });
        QVERIFY(connectToServer());
        QSignalSpy unreadable(m_manager, &RuleManager::fetchUnreadable);
        // The warning must match in full, with the count at which the fetch was refused.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refusal));
        bool closedAsUnreadable = false;
        // The lambda below refers to local variables. This object is declared after
        // closedAsUnreadable and so is destroyed first, which ends the connection before the
        // variable is gone.
        QObject watching;
        connect(m_client, &JsonRpcClient::sessionErrorChanged, &watching, [&]() {
            // Once set, the flag stays set, so it does not matter if the session error has changed
            // again by the time the test looks.
            closedAsUnreadable |= m_client->sessionError() == JsonRpcClient::SessionErrorUnreadableAnswer;
        });

        m_manager->init();
        // Until the fetch ends, or asks for more details than a refused one
        // ever could.
        const QString details = QStringLiteral("Rules.GetRuleDetails");
        QTRY_VERIFY_WITH_TIMEOUT(!m_manager->fetchingData()
                                         || m_server->requestCount(details) > 3 * RequestWindow::DefaultSize,
                                 30000);
        QCOMPARE(m_manager->rules()->rowCount(), 0);
        // Told once, even though replies that were already on the wire may still arrive after the
        // refusal.
        QCOMPARE(unreadable.count(), 1);
        // Not a rule of it is held, and nothing more is asked for once the
        // replies still on the wire have come.
        QTRY_VERIFY(m_manager->rules()->findChildren<Rule *>().isEmpty());
        // The refusal closes the session as an unreadable answer does: what
        // was asked is all that ever is.
        QTRY_VERIFY(closedAsUnreadable);
        QTRY_VERIFY(!m_client->connected());
        const int asked = m_server->requestCount(details);
        // In the case of the details this shows that the rules still queued were not asked for. In
        // the other cases the list was refused and nothing was asked at all.
        QVERIFY(asked < listed);
        if (actionsPerRule == 0)
            QCOMPARE(asked, 0);
    }

    // A rule notification that carries more parts than a whole fetch may
    // bring is dropped, as one that cannot be read is: the list stays as
    // it was.
    void aRuleNotificationOfMorePartsThanAFetchMayBringIsDropped_data()
    {
        QTest::addColumn<QString>("notification");
        QTest::addColumn<int>("id");
        QTest::newRow("a new rule") << "Rules.RuleAdded" << 2;
        QTest::newRow("a listed rule changed") << "Rules.RuleConfigurationChanged" << 1;
    }

    void aRuleNotificationOfMorePartsThanAFetchMayBringIsDropped()
    {
        QFETCH(QString, notification);
        QFETCH(int, id);
        m_rules->setRules({RuleServer::rule(ruleId(1), QStringLiteral("Morning"), 1)});
        QVERIFY(connectAndFetch());
        // One action more than the limit is enough, without counting the rule's other parts.
        const qsizetype parts = RuleManager::RulePartBudget.most + 1;
        QVariantMap rule = RuleServer::rule(ruleId(id), QStringLiteral("Huge"), 2);
        rule.insert(QStringLiteral("actions"), QVariantList(parts, QVariantMap()));
        // The refusal counts all parts of the rule. The 4 are those besides the actions: the
        // event, the exit action, the time and the condition that RuleServer::rule() gives it.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(BareLists::refusal(RuleManager::RulePartBudget, parts + 4)));

        m_server->sendNotification(notification, notificationParams(rule));
        // That the marker gets through also shows that the session stays open. A notification that
        // is too large is dropped, while a fetch that is too large closes the connection.
        syncNotifications();
        QCOMPARE(names(m_manager->rules()), QStringList{"Morning"});
        // The listed rule is still the complete version 1, so the refused change took nothing away
        // before it was dropped.
        QCOMPARE(details(m_manager->rules()->get(0)), expectedDetails(1));
    }

    void aLinkLostMidFetchEndsTheDetailsStillToAskFor()
    {
        QList<QVariantMap> rules;
        // Three times as many rules as may be asked for at once, so two thirds of the details
        // requests are still queued when the link goes.
        for (int i = 1; i <= 3 * RequestWindow::DefaultSize; ++i)
            rules.append(RuleServer::rule(ruleId(i), QStringLiteral("Rule %1").arg(i), 1));
        m_rules->setRules(rules);
        m_rules->holdDetails();
        QVERIFY(connectToServer());
        QSignalSpy fetching(m_manager, &RuleManager::fetchingDataChanged);

        m_manager->init();
        // The window is full, and without an answer no further request may go out.
        QTRY_COMPARE(m_rules->heldDetailsCount(), RequestWindow::DefaultSize);
        QCOMPARE(m_manager->rules()->rowCount(), rules.count());
        QVERIFY(m_manager->fetchingData());

        m_server->closeConnections();
        QTRY_VERIFY(!m_manager->fetchingData());
        // The open requests and the queued ones end together in a single change.
        QCOMPARE(fetching.count(), 2);
        // Nothing more went out, on this link or the next.
        QTRY_VERIFY(m_client->connected());
        // The count is unchanged after the client has connected again, so the queued requests were
        // given up and not kept for the new link.
        QCOMPARE(m_server->requestCount(QStringLiteral("Rules.GetRuleDetails")), RequestWindow::DefaultSize);
        // The manager keeps the rules it has listed, though their details never came. Clearing the
        // list on a lost link is left to the engine.
        QCOMPARE(m_manager->rules()->rowCount(), rules.count());
    }
};

// Provides main() and runs the private slots in the order in which they are declared. The moc file
// is included below because a class with Q_OBJECT that is defined in a source file needs its
// generated code in the same file.
QTEST_MAIN(TestRuleManager)
#include "tst_rulemanager.moc"
