// The rule pages against the test server: the rules section with its
// switches, removals and error dialog, the scenes, the new-rule page and
// the rules of one thing.
//
// With ZINTU_SCREENSHOT_DIR set, each page is saved there; see
// interfacetest.h.

#include "interfacetest.h"

#include "rulehome.h"
#include "ruleserver.h"

#include "connection/session/jsonrpcclient.h"
#include "connection/session/liststate.h"
#include "engine/engine.h"
#include "rules/rulemanager.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

// Drives the app's rule pages through their object names and checks both what they show and which
// requests reach the test server. The server with its rules and the started app are set up once in
// initTestCase() and shared by the test functions, which Qt Test runs in the order they are
// declared, so what one leaves behind the next one meets. A typical test opens the section with
// showRules(), finds a row's switch or button, acts on it, then waits for a request, an answer
// text or a changed switch. Request counts are therefore compared with a count taken beforehand,
// and answers are dismissed before a test ends.
class TestRulePages : public InterfaceTest
{
    Q_OBJECT

    std::unique_ptr<RuleServer> m_rules;

    QObject *rulesList() { return find(QStringLiteral("rulesList")); }
    QObject *rulesStack() { return find(QStringLiteral("rulesStack")); }
    QObject *rulesTop()
    {
        QObject *stack = rulesStack();
        return stack ? stack->property("currentItem").value<QObject *>() : nullptr;
    }
    // False while the stack is still busy, even if the named page is already the current item, so
    // a caller waiting on this does not click into a page that is still moving. The second
    // rulesStack() needs no null check: a top page was found, so the stack exists.
    bool rulesTopIs(const QString &name)
    {
        QObject *top = rulesTop();
        return top && top->objectName() == name && !rulesStack()->property("busy").toBool();
    }

    // The server's change to a rule replaces its object, and the list makes
    // the row anew: for a moment there may be the old row or none. So the
    // wait for a row is no check of its own, which would fail on that moment;
    // callers check what they get.
    QObject *ruleRow(const QString &name)
    {
        // The lambda writes each lookup into this variable, so after a timeout it holds the null
        // of the last try and the caller gets that, with a warning in the log.
        QObject *row = nullptr;
        if (!QTest::qWaitFor([&]() { return (row = find(QStringLiteral("ruleRow_") + name)) != nullptr; },
                TestBounds::pageSettles()))
            qWarning() << "No row shows the rule" << name;
        return row;
    }

    // The switches of different rows share one object name, so the search is limited to the rule's
    // own row. Call this again after a change rather than keep the pointer, since the row may have
    // been replaced.
    QObject *switchOf(const QString &name)
    {
        QObject *row = ruleRow(name);
        return row ? find(QStringLiteral("ruleEnabledSwitch"), row) : nullptr;
    }

    // False for a missing switch as well as for one in the other state, so a false result alone
    // does not prove the opposite state. While the row is missing, one call can itself wait as
    // long as ruleRow() does.
    bool switchIs(const QString &name, bool checked)
    {
        QObject *toggle = switchOf(name);
        return toggle && toggle->property("checked").toBool() == checked;
    }

    // Empty when the answer is missing, not shown or has no text. A text left in a hidden answer
    // therefore does not satisfy a contains() check, and an empty result serves as the sign that
    // it was dismissed.
    QString feedbackText(const QString &name)
    {
        QObject *feedback = find(name);
        return feedback && feedback->property("shown").toBool() ? feedback->property("text").toString() : QString();
    }

    void backInRules()
    {
        QObject *stack = rulesStack();
        // Goes back one page per round and waits for the depth to fall before the next click, so
        // that one page is not clicked twice. From depth 2, one click brings it to 1 and the loop
        // ends with the section's first page on top.
        while (stack->property("depth").toInt() > 1) {
            const int depth = stack->property("depth").toInt();
            click(find(QStringLiteral("backButton")));
            QTRY_VERIFY(stack->property("depth").toInt() < depth);
        }
        QTRY_VERIFY(!stack->property("busy").toBool());
    }

    // As a person flips it: the switch changes, then says it was toggled.
    void flip(QObject *toggle)
    {
        // A failed check returns from this helper alone; the test that called it runs on, though
        // it is already marked as failed.
        QVERIFY(toggle);
        QVERIFY(QMetaObject::invokeMethod(toggle, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(toggle, "toggled"));
    }

    // The rules section through its tab, once the server's rules are
    // listed; false, and the test failed, when they are not.
    [[nodiscard]] bool showRules()
    {
        showSection(QStringLiteral("rulesTab"));
        // showSection() gives no result to test here, so its failure is read from the test's
        // state; without this the wait below would run its full ten seconds for nothing.
        if (QTest::currentTestFailed())
            return false;
        const bool listed = QTest::qWaitFor(
                [&]() {
                    // Everything is looked up again on each try because the section may still be
                    // being built. A count above 0 rules out the empty list before the rules
                    // arrive, and the hidden busy sign rules out a list that is still filling.
                    QObject *busy = find(QStringLiteral("rulesBusy"));
                    return find(QStringLiteral("rulesView")) && rulesList() && rulesList()->property("count").toInt() > 0
                            && busy && !busy->property("visible").toBool();
                },
                10000);
        // QVERIFY returns without a value and cannot be used in a function that returns bool, so
        // the failure is recorded by hand. Callers wrap the call in QVERIFY, which then ends their
        // test.
        if (!listed)
            QTest::qFail("The rules section does not list the server's rules", __FILE__, __LINE__);
        return listed;
    }

    void dismissAnswer()
    {
        // Its own button: other pages have answers of their own.
        click(find(QStringLiteral("dismissFeedbackButton"), find(QStringLiteral("rulesAnswer"))));
        QTRY_VERIFY(feedbackText(QStringLiteral("rulesAnswer")).isEmpty());
    }

private slots:
    void initTestCase()
    {
        // The order matters: the things are added to the home before the rules are made from it,
        // and the rules are in place before the server listens, so the app's first fetch finds
        // them.
        RuleHome::addTo(server().home());
        m_rules = std::make_unique<RuleServer>(&server());
        m_rules->setRules(RuleHome::rules(server().home()));
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function opens its section from the things list.
    void init() { returnHome(); }

    void theRulesSectionListsTheRulesByName()
    {
        showSection(QStringLiteral("rulesTab"));
        QTRY_VERIFY(find(QStringLiteral("rulesView")));
        QTRY_COMPARE_WITH_TIMEOUT(rulesList()->property("count").toInt(), 6, TestBounds::pageSettles());
        QTRY_VERIFY(!find(QStringLiteral("rulesBusy"))->property("visible").toBool());
        QObject *model = find(QStringLiteral("shownRules"));
        QCOMPARE(model->property("count").toInt(), 6);
        QVERIFY(ruleRow(QStringLiteral("Bell rings light")));
        shoot(QStringLiteral("rules"));
    }

    void theSwitchSendsTheRuleDisabled()
    {
        QVERIFY(showRules());
        // Earlier tests may have sent edits too, so only the difference counts. The exact before +
        // 1 below also fails if one flip sends two requests.
        const int before = server().requests(QStringLiteral("Rules.EditRule")).size();
        QObject *toggle = switchOf(QStringLiteral("Bell rings light"));
        QVERIFY(toggle);
        QVERIFY(toggle->property("checked").toBool());
        flip(toggle);
        QTRY_COMPARE(server().requests(QStringLiteral("Rules.EditRule")).size(), before + 1);
        const TestServerRequest sent = server().lastRequest(QStringLiteral("Rules.EditRule"));
        // Compared as a QVariant, not with toBool(): a missing "enabled" would be an invalid
        // value, which toBool() also turns into false.
        QCOMPARE(sent.params.value(QStringLiteral("enabled")), QVariant(false));
        QCOMPARE(sent.params.value(QStringLiteral("ruleId")).toUuid(), RuleHome::ruleId(QStringLiteral("Bell rings light")));
        QCOMPARE(sent.params.value(QStringLiteral("name")).toString(), QStringLiteral("Bell rings light"));
        // The server's change comes back and the switch follows it.
        QTRY_VERIFY(switchIs(QStringLiteral("Bell rings light"), false));
        // Looked up anew, because the server's change may have replaced the row that the first
        // switch belonged to. Flipping back leaves the rule enabled, as it was found.
        flip(switchOf(QStringLiteral("Bell rings light")));
        QTRY_VERIFY(switchIs(QStringLiteral("Bell rings light"), true));
    }

    void aRuleThatCannotBeWrittenSendsNothing()
    {
        QVERIFY(showRules());
        const int before = server().requests(QStringLiteral("Rules.EditRule")).size();
        QObject *toggle = switchOf(QStringLiteral("Odd operator"));
        QVERIFY(toggle && toggle->property("checked").toBool());
        flip(toggle);
        QTRY_VERIFY(feedbackText(QStringLiteral("rulesAnswer")).contains(QStringLiteral("cannot be changed here")));
        // flip() had turned the switch off, so finding it on shows that the page put it back.
        QVERIFY(switchIs(QStringLiteral("Odd operator"), true));
        // Comes before the count, so that a request still on its way would be seen and not missed.
        QVERIFY(sync());
        QCOMPARE(server().requests(QStringLiteral("Rules.EditRule")).size(), before);
        shoot(QStringLiteral("rules-refused"));
        dismissAnswer();
    }

    void aRefusedChangeIsAnsweredWithTheReason()
    {
        QVERIFY(showRules());
        // Has to be set before the flip, as it applies to the next request.
        m_rules->failNext(QStringLiteral("RuleErrorInvalidRuleFormat"));
        flip(switchOf(QStringLiteral("Desk off at night")));
        QTRY_VERIFY(feedbackText(QStringLiteral("rulesAnswer")).contains(QStringLiteral("refused")));
        const QString text = feedbackText(QStringLiteral("rulesAnswer"));
        QVERIFY2(text.contains(QStringLiteral("Desk off at night")) && text.contains(QStringLiteral("not built correctly")),
                 qPrintable(text));
        QVERIFY(switchIs(QStringLiteral("Desk off at night"), true));
        shoot(QStringLiteral("rules-error"));
        dismissAnswer();
    }

    // The reply names no rule error: still a refusal, with the server's own
    // reason, and nothing about the link.
    void aRefusalWithoutARuleErrorIsARefusal()
    {
        QVERIFY(showRules());
        m_rules->refuseNext(QStringLiteral("Permission denied"));
        flip(switchOf(QStringLiteral("Desk off at night")));
        QTRY_VERIFY(feedbackText(QStringLiteral("rulesAnswer")).contains(QStringLiteral("refused")));
        const QString text = feedbackText(QStringLiteral("rulesAnswer"));
        QVERIFY2(text.contains(QStringLiteral("Desk off at night")) && text.contains(QStringLiteral("Permission denied"))
                         && !text.contains(QStringLiteral("connection")),
                 qPrintable(text));
        QVERIFY(switchIs(QStringLiteral("Desk off at night"), true));
        dismissAnswer();
    }

    void scenesRunByHand()
    {
        QVERIFY(showRules());
        click(find(QStringLiteral("scenesButton")));
        QTRY_VERIFY(rulesTopIs(QStringLiteral("scenesPage")));
        QObject *list = find(QStringLiteral("scenesList"));
        QTRY_COMPARE(list->property("count").toInt(), 3);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("sceneRow_alarm scene"))));
        click(find(QStringLiteral("runSceneButton"), row));
        QVERIFY(server().waitForRequest(QStringLiteral("Rules.ExecuteActions")));
        QCOMPARE(server().lastRequest(QStringLiteral("Rules.ExecuteActions")).params.value(QStringLiteral("ruleId")).toUuid(),
                 RuleHome::ruleId(QStringLiteral("alarm scene")));
        QTRY_VERIFY(feedbackText(QStringLiteral("scenesAnswer")).contains(QStringLiteral("was sent")));
        shoot(QStringLiteral("scenes"));
        backInRules();
    }

    void theNewRulePageOffersWhatTheThingsCanFill()
    {
        QVERIFY(showRules());
        click(find(QStringLiteral("newRuleButton")));
        QTRY_VERIFY(rulesTopIs(QStringLiteral("newRulePage")));
        QObject *newRule = rulesTop();
        // Waiting for the templates gives the absence check below its meaning: on a page that has
        // listed nothing yet, the unwanted template would be missing too.
        QTRY_VERIFY(newRule->property("templateCount").toInt() > 0);
        QVERIFY(find(QStringLiteral("templateRow_Turn on lights")));
        QVERIFY(find(QStringLiteral("createByHandRow")));
        QVERIFY(!find(QStringLiteral("templateRow_Alert me on denied access attempts")));
        shoot(QStringLiteral("newrule"));
        backInRules();
    }

    void aThingShowsItsRulesAndItsTemplates()
    {
        showSection(QStringLiteral("thingsTab"));
        // The demo home's own things come first in the list.
        set(QStringLiteral("thingSearch"), "text", QStringLiteral("Kitchen light"));
        openThing(QStringLiteral("Kitchen light"));
        QObject *rules = nullptr;
        QTRY_VERIFY((rules = find(QStringLiteral("thingRules"))));
        QTRY_COMPARE(rules->property("count").toInt(), 2);
        // The rules sit below the states and actions.
        QObject *list = find(QStringLiteral("thingModelList"));
        // A list view makes rows only near its visible part, so the rule's row may not exist until
        // the list is scrolled to its end.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QTRY_VERIFY(find(QStringLiteral("ruleRow_Odd operator")));
        shoot(QStringLiteral("thing-rules"));
        backToThings();

        set(QStringLiteral("thingSearch"), "text", QStringLiteral("Garden weather"));
        openThing(QStringLiteral("Garden weather"));
        QTRY_COMPARE(find(QStringLiteral("thingRules"))->property("count").toInt(), 0);
        list = find(QStringLiteral("thingModelList"));
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QObject *button = nullptr;
        QTRY_VERIFY((button = find(QStringLiteral("thingNewRuleButton"))));
        click(button);
        // With no template to offer, the new-rule page gives way to the
        // editor on a new rule.
        QTRY_VERIFY(topPageIs(QStringLiteral("ruleEditorPage")));
        QVERIFY(topPage()->property("isNew").toBool());
        QTRY_VERIFY(!find(QStringLiteral("newRulePage")));
        shoot(QStringLiteral("newrule-none"));
        backToThings();
        set(QStringLiteral("thingSearch"), "text", QString());
        showSection(QStringLiteral("rulesTab"));
    }

    // A rule whose details did not come is its name alone: switching it
    // would send that over the server's rule. Its row says that it could
    // not be loaded whole and its switch is not offered, until the details
    // come (here with its editor's Ask again).
    void aRuleNotLoadedWholeCannotBeSwitched()
    {
        const QString method = QStringLiteral("Rules.GetRuleDetails");
        const QUuid ruleId = RuleHome::ruleId(QStringLiteral("Desk off at night"));
        const TestServer::Handler usual = server().handler(method);
        QVERIFY(usual);
        server().removeHandlers(method);
        // Fails the details of this one rule and passes other requests to the usual handler, so
        // another rule can serve as the comparison below. The captures are copies because the
        // server keeps the handler beyond this statement.
        server().setHandler(method, [ruleId, usual](const TestServerRequest &request) {
            return request.params.value(QStringLiteral("ruleId")).toUuid() == ruleId
                    ? TestServerReply::error(QStringLiteral("Not now"))
                    : usual(request);
        });
        // Runs on every way out, including the return of a failed check, so later tests do not
        // inherit the failing handler. On the full path the handler is already back and setting it
        // again changes nothing.
        const auto usualAnswers = qScopeGuard([this, method, usual]() {
            server().removeHandlers(method);
            server().setHandler(method, usual);
        });
        auto *engine = hostView()->property("engine").value<Engine *>();
        RuleManager *rules = engine->ruleManager();
        bool wentDown = false;
        // Remembers a drop once seen: the link may go down and return between two looks at its
        // state, and a plain check of that state could miss it.
        const QMetaObject::Connection watch = connect(engine->jsonRpcClient(), &JsonRpcClient::connectedChanged, this,
                                                      [&wentDown](bool connected) { wentDown = wentDown || !connected; });
        // The watcher writes to a local variable by reference, so it must be cut before this
        // function ends; the next test closes the connections again and would otherwise write to a
        // variable that is gone.
        const auto stopWatching = qScopeGuard([watch]() { disconnect(watch); });
        // The details were already fetched at the start; a new connection makes the app ask again,
        // and this time the handler above refuses.
        server().closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(wentDown, TestBounds::pageSettles());
        QTRY_COMPARE_WITH_TIMEOUT(rules->detailsState(ruleId), int(ListState::Failed), TestBounds::linkReturns());
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("serverMainView"))->property("frozen").toBool(),
                                 TestBounds::pageSettles());

        QVERIFY(showRules());
        QObject *row = ruleRow(QStringLiteral("Desk off at night"));
        QVERIFY(row);
        QObject *toggle = find(QStringLiteral("ruleEnabledSwitch"), row);
        QTRY_VERIFY(!toggle->property("enabled").toBool());
        QVERIFY(find(QStringLiteral("ruleNotWhole"), row)->property("visible").toBool());
        // A row of a rule loaded whole is offered as before.
        QVERIFY(switchOf(QStringLiteral("Bell rings light"))->property("enabled").toBool());
        QVERIFY(!find(QStringLiteral("ruleNotWhole"), ruleRow(QStringLiteral("Bell rings light")))->property("visible").toBool());
        shoot(QStringLiteral("rules-not-whole"));

        // Even asked to, the requests send nothing over the server's rule.
        const int edits = server().requestCount(QStringLiteral("Rules.EditRule"));
        // A QML function without declared types takes and returns QVariant, so the arguments and
        // the result are wrapped to match its signature.
        QVariant sent;
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("ruleRequests")), "setEnabled", Q_RETURN_ARG(QVariant, sent),
                                          Q_ARG(QVariant, QVariant::fromValue(row->property("rule").value<QObject *>())),
                                          Q_ARG(QVariant, false)));
        QVERIFY(!sent.toBool());
        QTRY_VERIFY(feedbackText(QStringLiteral("rulesAnswer")).contains(QStringLiteral("not loaded whole")));
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("Rules.EditRule")), edits);
        dismissAnswer();

        // The editor asks again; the details come, and so does the switch.
        server().removeHandlers(method);
        server().setHandler(method, usual);
        click(row);
        QTRY_VERIFY(rulesTopIs(QStringLiteral("ruleEditorPage")));
        QObject *again = nullptr;
        QTRY_VERIFY((again = find(QStringLiteral("ruleDetailsPlaceholderFetchAgain"))) && again->property("visible").toBool());
        click(again);
        QTRY_COMPARE(rules->detailsState(ruleId), int(ListState::In));
        backInRules();
        QTRY_VERIFY(switchOf(QStringLiteral("Desk off at night")) && switchOf(QStringLiteral("Desk off at night"))->property("enabled").toBool());
        QVERIFY(!find(QStringLiteral("ruleNotWhole"), ruleRow(QStringLiteral("Desk off at night")))->property("visible").toBool());
    }

    // Last: the link goes down.
    void aRemovalLostWithTheLinkMayNotHaveBeenApplied()
    {
        QVERIFY(showRules());
        // Keeps the reply back, so the removal is still unanswered when the link is closed.
        server().holdBack(QStringLiteral("Rules.RemoveRule"));
        QObject *row = ruleRow(QStringLiteral("Value only"));
        click(find(QStringLiteral("removeRuleButton"), row));
        QObject *confirm = nullptr;
        QTRY_VERIFY((confirm = find(QStringLiteral("removeRuleDialog"))) && confirm->property("visible").toBool());
        shoot(QStringLiteral("rules-remove"));
        QVERIFY(QMetaObject::invokeMethod(confirm, "accept"));
        // The request must have arrived before the link is cut. Cut earlier, the removal might not
        // have been sent at all, which is a different case from one whose outcome is unknown.
        QVERIFY(server().waitForRequest(QStringLiteral("Rules.RemoveRule")));
        QCOMPARE(server().lastRequest(QStringLiteral("Rules.RemoveRule")).params.value(QStringLiteral("ruleId")).toUuid(),
                 RuleHome::ruleId(QStringLiteral("Value only")));
        server().closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(feedbackText(QStringLiteral("rulesAnswer")).contains(QStringLiteral("connection was lost")),
                                 10000);
        QVERIFY(feedbackText(QStringLiteral("rulesAnswer")).contains(QStringLiteral("Value only")));
        dismissAnswer();
    }
};

// Supplies main() for this test class. The class is declared in a .cpp file, so its moc output is
// included below, after the full definition it needs.
QTEST_MAIN(TestRulePages)
#include "tst_rulepages.moc"
