// The rule editor against the test server: a rule made by hand, a listed rule
// edited, leaving with and without changes, a rule that cannot be sent, the
// link dropping while a save waits, and a listed rule whose details did not
// come, which the editor edits only once they are in.
//
// With ZINTU_SCREENSHOT_DIR set, the editor for a new and for a listed rule
// and its dialogs are saved there; see interfacetest.h.

#include "interfacetest.h"
#include "showntexts.h"
#include "testbounds.h"

#include "rulehome.h"
#include "samplehome.h"
#include "ruleserver.h"

#include "connection/session/jsonrpcclient.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "connection/session/liststate.h"
#include "engine/engine.h"
#include "rules/rulemanager.h"
#include "rules/rulepacker.h"
#include "types/rule.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QAbstractItemModel>
#include <QJsonValue>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The description of the template that the road test opens. openRoad appends it to templateRow_ to
// find the row, so it has to match the listed template letter for letter.
const QString turnOnLights = QStringLiteral("Turn on lights");
// The rule whose details the last three tests withhold or refuse. It is both the name in the list,
// from which the row's object name is made, and the input of RuleHome::ruleId, so changing it
// changes the id as well.
const QString eveningLights = QStringLiteral("Evening lights");
// Requests are counted and handlers exchanged under this one string. If detailsAsked and
// answerDetailsOf used different names, a test would wait for requests that its own handler does
// not see.
const QString detailsMethod = QStringLiteral("Rules.GetRuleDetails");

// How the request for a rule's details fails.
enum class Failure {
    // The error text is “Not now”, and the placeholder has to repeat it after “The server refused
    // it: ”.
    RefusedWithAReason,
    // An error reply with an empty text. The placeholder then has to say that no reason was given,
    // instead of ending in an empty one.
    RefusedWithoutAReason,
    // A reply marked as a success whose params are the bare text [], which the editor has to
    // report as an answer that could not be read.
    Unreadable,
    // The server keeps it past the request's time.
    NotAnsweredInTime,
    // The request is held without a reply as for NotAnsweredInTime, but the request times stay at
    // their defaults and the test drops the link while the request is still open.
    LinkCut,
};

// What the request that asks again gets.
enum class Outcome {
    // The request goes on to the handler that was set before the test, so the rule comes from the
    // rule store with its parts.
    Answered,
    // Refused with “Not now” whatever the first failure was, so the final message is the same for
    // the rows with this outcome.
    RefusedAgain,
};

// Who asks again: the person with Ask again, or the session that starts
// after the link dropped.
enum class AskedAgainBy {
    // The test clicks the placeholder's button and checks the words shown right after the click,
    // before a reply can be handled.
    AskAgain,
    // The test drops the link a second time and touches nothing in the editor, so the request that
    // follows comes from the new session.
    NewSession,
};

// A rule of every part: an event, a condition, an action, an exit action and
// a point in time each day.
QVariantMap eveningLightsRule(const SampleHome &home)
{
    // One id stands in two places below: as the type of the action and as the type of its single
    // parameter. The test of nested conditions expects brightness to be sent in the same way.
    const QUuid power = home.actionTypeId(QStringLiteral("ruleLight"), QStringLiteral("power"));
    // Called with true for the action and with false for the exit action. The two maps differ in
    // that value alone, so a mix-up of the two lists shows when the parts are compared.
    const auto kitchenPower = [&](bool on) {
        return QVariantMap{{"thingId", home.thingId(QStringLiteral("Kitchen light"))},
                           {"actionTypeId", power},
                           {"ruleActionParams", QVariantList{QVariantMap{{"paramTypeId", power}, {"value", on}}}}};
    };
    // The same map loads the rule store and is what the tests expect back. Each part has exactly
    // one entry, and the tests count on it: five row lists must show one row, and an added action
    // makes two. A key added inside one of the parts is also demanded of the packed rule by holds.
    return {
        {"id", RuleHome::ruleId(eveningLights)},
        {"name", eveningLights},
        {"enabled", true},
        {"active", false},
        {"executable", false},
        {"eventDescriptors",
         QVariantList{QVariantMap{{"thingId", home.thingId(QStringLiteral("Hall button"))},
                                  {"eventTypeId", home.eventTypeId(QStringLiteral("ruleButton"), QStringLiteral("pressed"))}}}},
        {"stateEvaluator",
         QVariantMap{{"operator", "StateOperatorAnd"},
                     {"stateDescriptor",
                      QVariantMap{{"thingId", home.thingId(QStringLiteral("Hall presence"))},
                                  {"stateTypeId", home.stateTypeId(QStringLiteral("rulePresenceSensor"), QStringLiteral("isPresent"))},
                                  {"operator", "ValueOperatorEquals"},
                                  {"value", true}}}}},
        {"actions", QVariantList{kitchenPower(true)}},
        {"exitActions", QVariantList{kitchenPower(false)}},
        {"timeDescriptor",
         QVariantMap{{"timeEventItems",
                      QVariantList{QVariantMap{{"time", "18:00"}, {"repeating", QVariantMap{{"mode", "RepeatingModeDaily"}}}}}}}},
    };
}

// The parts of a rule map that the editor edits.
const QStringList ruleParts{QStringLiteral("eventDescriptors"), QStringLiteral("stateEvaluator"), QStringLiteral("actions"),
                            QStringLiteral("exitActions"), QStringLiteral("timeDescriptor")};

// Whether actual holds what expected says, as the wire carries both: every
// key of a map (actual may hold more, as a packed rule's empty defaults),
// lists of the same length item by item, ids however they are written. The
// first difference is written to where.
bool holds(const QVariant &actual, const QVariant &expected, const QString &path, QString *where)
{
    // Both sides go through JSON first, so that they have the types of the wire: a QUuid set in
    // this file becomes a string, just like an id that was read from a message. Without this,
    // equal ids could differ by type alone.
    const QVariant a = QJsonValue::fromVariant(actual).toVariant();
    const QVariant e = QJsonValue::fromVariant(expected).toVariant();
    // The expected side decides how the two are compared. If actual is not a map here, toMap gives
    // an empty one and the first expected key is reported as missing; an expected map without keys
    // is met by whatever actual holds.
    if (e.typeId() == QMetaType::QVariantMap) {
        const QVariantMap expectedMap = e.toMap();
        const QVariantMap actualMap = a.toMap();
        // The path grows with each level, so a difference deep inside reads like
        // timeDescriptor.timeEventItems[0].repeating.mode. The innermost call writes where, and
        // the calls above it return false without touching it, which keeps the exact place.
        for (auto it = expectedMap.cbegin(); it != expectedMap.cend(); ++it) {
            if (!actualMap.contains(it.key())) {
                *where = path + QLatin1Char('.') + it.key() + QStringLiteral(" is missing");
                return false;
            }
            if (!holds(actualMap.value(it.key()), it.value(), path + QLatin1Char('.') + it.key(), where))
                return false;
        }
        return true;
    }
    if (e.typeId() == QMetaType::QVariantList) {
        const QVariantList expectedList = e.toList();
        const QVariantList actualList = a.toList();
        // Lists are strict where maps are not: one expected action against two actual ones gives
        // “actions has 2 entries, not 1”. The check also keeps the loop below from reading past
        // the end of the shorter list.
        if (actualList.size() != expectedList.size()) {
            *where = QStringLiteral("%1 has %2 entries, not %3").arg(path).arg(actualList.size()).arg(expectedList.size());
            return false;
        }
        for (int i = 0; i < expectedList.size(); ++i) {
            if (!holds(actualList.at(i), expectedList.at(i), QStringLiteral("%1[%2]").arg(path).arg(i), where))
                return false;
        }
        return true;
    }
    // A text that is no id gives a null QUuid, and the values are then compared as they are: true
    // becomes “true”, which does not parse, so the two booleans are compared. A text that parses
    // is compared as an id, so braces or capital letters on one side make no difference.
    const QUuid expectedId(e.toString());
    const bool same = !expectedId.isNull() ? QUuid(a.toString()) == expectedId : a == e;
    if (!same)
        *where = QStringLiteral("%1 is “%2”, not “%3”").arg(path, a.toString(), e.toString());
    return same;
}

// Whether the rule map actual holds every part of expected.
bool holdsParts(const QVariantMap &actual, const QVariantMap &expected, QString *where)
{
    // Stops at the first part that differs, in the order of ruleParts, so where describes one
    // difference. The name, the id and the enabled and executable flags are not among the parts
    // and are not compared.
    for (const QString &part : ruleParts) {
        if (!holds(actual.value(part), expected.value(part), part, where))
            return false;
    }
    return true;
}

} // namespace

// QTest::addColumn and QFETCH carry these enums inside a QVariant, which needs them declared as
// meta types. The macro specializes a Qt template and therefore has to stand at global scope,
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(AskedAgainBy)

class TestRuleEditor : public InterfaceTest
{
    Q_OBJECT

private:
    // The rules that the test server holds, made once in initTestCase and shared by the tests
    // after it. What one test adds is still there for the next, which is why tests compare with a
    // count taken beforehand or put their rule back.
    std::unique_ptr<RuleServer> m_rules;

    // Both are looked up anew on each call, as the pages come and go. editor() gives null once its
    // page is gone, which tests use to see whether it is still open; a pointer kept from before
    // closedEditor must not be used afterwards.
    QObject *editor() { return find(QStringLiteral("ruleEditorPage")); }
    QObject *stack() { return find(QStringLiteral("rulesStack")); }

    // The first step to a new rule, whether made by hand or from a template; openEditor and
    // openRoad go on from here.
    void newRulePage()
    {
        click(find(QStringLiteral("newRuleButton")));
        QTRY_VERIFY(find(QStringLiteral("newRulePage")));
        // The page can be found as soon as it is made, while the stack may still be moving it into
        // place. The callers click one of its rows next, so the movement has to be over.
        QTRY_VERIFY(!stack()->property("busy").toBool());
    }

    // Opens the editor as a person does: a tap on a listed rule, or a new
    // rule made by hand.
    void openEditor(const QString &ruleName = QString())
    {
        // An empty name takes the way through the new-rule page. Rows are waited for, not just
        // looked up, since a list makes them when it needs them.
        if (ruleName.isEmpty()) {
            newRulePage();
            QObject *row = nullptr;
            QTRY_VERIFY((row = find(QStringLiteral("createByHandRow"))));
            click(row);
        } else {
            QObject *row = nullptr;
            QTRY_VERIFY((row = find(QStringLiteral("ruleRow_") + ruleName)));
            click(row);
        }
        QTRY_VERIFY(editor());
        QTRY_VERIFY(!stack()->property("busy").toBool());
        // The page can exist before its rule is set. editedRule and the tests read the rule right
        // after this helper, so it does not return without one.
        QTRY_VERIFY(editor()->property("rule").value<QObject *>());
        // Compares the editor's own view with the way taken. A listed rule opened as a new one
        // fails here and not much later, when Save sends Rules.AddRule in place of Rules.EditRule.
        QCOMPARE(editor()->property("isNew").toBool(), ruleName.isEmpty());
    }

    // Opens the template road from the new-rule page's list.
    void openRoad(const QString &description)
    {
        // The road lies over the new-rule page, which lies over the list, so leaving an unfinished
        // road takes two steps back; partsAddedRemovedAndAbandoned goes that way.
        newRulePage();
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("templateRow_") + description)));
        click(row);
        QTRY_VERIFY(find(QStringLiteral("templateRoadPage")));
        QTRY_VERIFY(!stack()->property("busy").toBool());
    }

    // Presses the button and waits for nothing. An editor with changes answers with discardDialog
    // and one without closes, so the caller has to wait for whichever it expects.
    void back()
    {
        click(find(QStringLiteral("backButton")));
    }

    // Depth 1 is the list of rules. A new rule's editor has to get there with one step back,
    // although it was opened from the new-rule page, so this also shows that no page is left lying
    // in between.
    void closedEditor()
    {
        QTRY_COMPARE(stack()->property("depth").toInt(), 1);
        QTRY_VERIFY(!stack()->property("busy").toBool());
    }

    // Picks the row whose role has that text in a combo box over a model.
    void choose(const QString &boxName, const QByteArray &role, const QString &text)
    {
        QObject *box = find(boxName);
        QVERIFY(box);
        auto *model = box->property("model").value<QAbstractItemModel *>();
        QVERIFY(model);
        // Models number their roles as they like, so the role is found by its name. A name that
        // the model does not have gives -1 and fails here, before rows are read with a role that
        // means nothing.
        const int roleId = model->roleNames().key(role, -1);
        QVERIFY(roleId >= 0);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(roleId).toString() == text) {
                // A ComboBox sends activated when a person picks an entry, not when currentIndex
                // is set from code, so both are done. The index goes first, so that a handler of
                // activated already finds the new row in the box.
                box->setProperty("currentIndex", row);
                // As a pick from the open list does.
                QVERIFY(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, row)));
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no %1 in %2").arg(text, boxName)));
    }

    // Adds an event, a condition or an action with whatever operator and value the dialog starts
    // with. A condition on isPresent added this way is therefore sent as equal to false, as the
    // nested test expects. For another operator or value the dialog has to be filled step by step.
    void addPart(const QString &button, const QString &thing, const QString &member)
    {
        click(find(button));
        QObject *dialog = find(QStringLiteral("rulePartDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        choose(QStringLiteral("rulePartThing"), "name", thing);
        choose(QStringLiteral("rulePartMember"), "name", member);
        // A failed check inside choose leaves choose alone and returns here. Without this test the
        // dialog would be accepted half filled, and the failure reported later would hide the
        // first one.
        if (QTest::currentTestFailed())
            return;
        // Calls the dialog's accept itself, past the button and its enabled state. Where the
        // button matters, the tests use accept(dialog) below, which waits for it and clicks it.
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // What the editor says of a save that failed. It reads the item without a check for null, so
    // the editor has to be open.
    QString message() { return find(QStringLiteral("ruleEditorMessage"))->property("text").toString(); }

    // Chooses the time of the open time item dialog with its picker, and
    // takes the time with Enter.
    void pickTime(int hour, int minute)
    {
        click(find(QStringLiteral("timeItemTime")));
        QObject *picker = find(QStringLiteral("timeItemPicker"));
        QVERIFY(picker);
        QTRY_VERIFY(picker->property("opened").toBool());
        // A function written in QML without parameter types takes its arguments as QVariant, so
        // the numbers are passed as such; with plain int arguments the call would not find it.
        QVERIFY(QMetaObject::invokeMethod(picker, "showTime", Q_ARG(QVariant, hour), Q_ARG(QVariant, minute)));
        key(Qt::Key_Return);
        QTRY_VERIFY(!picker->property("visible").toBool());
        // Both numbers are padded to two digits, as the dialog holds them: pickTime(6, 15) has to
        // leave “06:15” there, not “6:15”.
        QCOMPARE(find(QStringLiteral("timeItemDialog"))->property("time").toString(),
                 QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0')));
    }

    // Only presses the button. A request, a message or a closed page may follow, and the caller
    // waits for the one it expects.
    void save() { click(find(QStringLiteral("saveRuleButton"))); }

    // Picks a row of a drop-down by its index, as a pick from its open list
    // does.
    void pick(const QString &boxName, int row)
    {
        QObject *box = find(boxName);
        QVERIFY(box);
        // An index past the end fails here, at its cause. Unlike choose, this needs nothing but a
        // count, so it also serves drop-downs without an item model. In rulePartOperator row 1 is
        // sent as ValueOperatorNotEquals and row 3 as ValueOperatorGreater.
        QVERIFY(row < box->property("count").toInt());
        box->setProperty("currentIndex", row);
        QVERIFY(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, row)));
    }

    // Gives null when the button is missing, the dialog is missing or it does not open in time.
    // The QVERIFY macros return without a value and cannot be used in a function with a result, so
    // the callers check the pointer themselves.
    QObject *openPartDialog(const QString &button)
    {
        QObject *opener = find(button);
        if (!opener)
            return nullptr;
        click(opener);
        QObject *dialog = find(QStringLiteral("rulePartDialog"));
        if (dialog && !QTest::qWaitFor([dialog]() { return dialog->property("opened").toBool(); },
                TestBounds::pageSettles()))
            return nullptr;
        return dialog;
    }

    // Goes through the button as a person does, so a dialog that still lacks something fails here
    // by its button staying disabled.
    void accept(QObject *dialog)
    {
        QObject *add = find(QStringLiteral("rulePartAccept"));
        QTRY_VERIFY(add->property("enabled").toBool());
        click(add);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // The texts shown in the rows of a repeater of the editor, each row's
    // labels in their order.
    QStringList rowTexts(const QString &repeaterName)
    {
        QStringList texts;
        QObject *repeater = find(repeaterName);
        if (!repeater)
            return texts;
        // A std::function, because the lambda calls itself for the children. An item that is not
        // visible ends the search below it, so labels that a row hides, such as a field for
        // another kind of value, are not taken for shown ones.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            // inherits also accepts the classes derived from QQuickText, such as the Label of the
            // controls, whose class name is a different one.
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
                texts.append(item->property("text").toString());
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        // The texts of all rows end up in one flat list, so callers look for a text in it and not
        // for its position. A row that the repeater has not made yet gives a null item and is left
        // out.
        for (int row = 0; row < repeater->property("count").toInt(); ++row) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            if (item)
                collect(item);
        }
        return texts;
    }

    // Both widths that the pictures show.
    void shootWide(const QString &name)
    {
        if (qEnvironmentVariableIsEmpty("ZINTU_SCREENSHOT_DIR"))
            return;
        resize(1280, 800);
        shoot(name + QStringLiteral("-1280"));
        resize(400, 800);
        shoot(name + QStringLiteral("-400"));
        // The tests that call this go on afterwards, so the window gets back the size that
        // anUntouchedNewRuleIsLeftWithoutAQuestion also returns to. Without a picture directory
        // the size is not touched at all.
        resize(960, 680);
    }

    // The engine of the shown server, which holds the client and the rules. It is not the QML
    // engine() on which the tests collect garbage.
    Engine *serverEngine() const { return hostView()->property("engine").value<Engine *>(); }
    RuleManager *ruleManager() const { return serverEngine()->ruleManager(); }

    // The details requests of that rule the server had.
    int detailsAsked(const QUuid &ruleId)
    {
        // Counts by rule, since a session may ask for the details of several rules. The number
        // covers the requests recorded so far, so tests take it before an action and wait until it
        // has grown, instead of comparing it with a fixed one.
        int count = 0;
        for (const TestServerRequest &request : server().requests(detailsMethod)) {
            if (request.params.value(QStringLiteral("ruleId")).toUuid() == ruleId)
                ++count;
        }
        return count;
    }

    // Answers the details of that rule with answer, and those of every other
    // rule as the rule store does, until the returned guard goes.
    std::function<void()> answerDetailsOf(const QUuid &ruleId, const TestServer::Handler &answer)
    {
        // Fetched before the handlers are removed and copied into both functions below, so that
        // other rules are still answered as usual and the old handler can be set again.
        const TestServer::Handler usual = server().handler(detailsMethod);
        server().removeHandlers(detailsMethod);
        server().setHandler(detailsMethod, [ruleId, answer, usual](const TestServerRequest &request) {
            return request.params.value(QStringLiteral("ruleId")).toUuid() == ruleId ? answer(request) : usual(request);
        });
        // This is a plain function that does nothing until it is called. The callers hand it to a
        // qScopeGuard at once, so that the usual handler comes back even when a failed check
        // leaves the test early.
        return [this, usual]() {
            server().removeHandlers(detailsMethod);
            server().setHandler(detailsMethod, usual);
        };
    }

    // The link drops and the next session is up, with its pages back and
    // the rules listed; a failure fails the running test.
    void dropTheLink()
    {
        JsonRpcClient *client = serverEngine()->jsonRpcClient();
        // The client may be connected again before a polling check looks at it, and the drop would
        // go unnoticed. The signal sets this flag at the drop itself, and a later reconnect does
        // not clear it.
        bool wentDown = false;
        const QMetaObject::Connection watch =
                connect(client, &JsonRpcClient::connectedChanged, this, [&wentDown](bool connected) {
                    wentDown = wentDown || !connected;
                });
        // The lambda above writes to a local variable of this function. A failed wait returns
        // early, so the guard cuts the connection on each way out, before that variable is gone.
        const auto stopWatching = qScopeGuard([watch]() { disconnect(watch); });
        server().closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(wentDown, TestBounds::pageSettles());
        QObject *mainView = find(QStringLiteral("serverMainView"));
        // A connected client alone is not enough: the main view may still be frozen from the drop,
        // and clicks on its pages would come too early.
        QTRY_VERIFY_WITH_TIMEOUT(client->connected() && !mainView->property("frozen").toBool(),
                                 TestBounds::linkReturns());
        // The callers open a listed rule next, so the new session's list has to be in as well. A
        // failure in here returns to the caller, which therefore checks currentTestFailed after
        // this call.
        QTRY_COMPARE_WITH_TIMEOUT(ruleManager()->listStates().value(QStringLiteral("rules")).toInt(), int(ListState::In),
                                  TestBounds::sessionStarts());
    }

    // The rule the editor holds, as it would go to the server.
    QVariantMap editedRule()
    {
        // Packs the rule with RulePacker, so the result has the keys of the wire and can be
        // compared with the rule store's maps. Without a rule, or with one that cannot be packed,
        // the map is empty, and holdsParts then names the first thing missing while a test polls.
        auto *rule = qobject_cast<Rule *>(editor()->property("rule").value<QObject *>());
        if (!rule)
            return {};
        RulePacker packer;
        return packer.packRule(rule).value_or(QVariantMap());
    }

    // Reads the server's side and not the application's, so a change that was shown but not stored
    // is noticed. An id that the store does not hold gives an empty map.
    QVariantMap storedRule(const QUuid &ruleId)
    {
        for (const QVariantMap &rule : m_rules->rules()) {
            if (rule.value(QStringLiteral("id")).toUuid() == ruleId)
                return rule;
        }
        return {};
    }

    // The server holds the rule as at the start again, and says so.
    void restoreEveningLights()
    {
        // The store is changed before the notification goes out, so that an application that asks
        // for the rule in answer to it already gets the original one.
        const QVariantMap original = eveningLightsRule(server().home());
        m_rules->replaceRule(original);
        server().sendNotification(QStringLiteral("Rules.RuleConfigurationChanged"), {{QStringLiteral("rule"), original}});
    }

    // What the editor's placeholder says of the rule's details.
    QString detailsSaid(const char *property)
    {
        // Empty when the placeholder is missing or hidden, and also when the property itself is
        // empty. Tests that need to tell these apart look at the placeholder directly.
        QObject *placeholder = find(QStringLiteral("ruleDetailsPlaceholder"));
        return placeholder && placeholder->property("visible").toBool() ? placeholder->property(property).toString()
                                                                       : QString();
    }

private slots:
    void initTestCase()
    {
        // The order matters: the rules are built from the ids of the home's things, so the things
        // are replaced first, and the server has to listen with its rules in place before the
        // application is started with its address.
        RuleHome::replaceThings(server().home());
        m_rules = std::make_unique<RuleServer>(&server());
        m_rules->setRules(RuleHome::rules(server().home()) << eveningLightsRule(server().home()));
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QObject *view = find(QStringLiteral("serverMainView"));
        // Evaluated in the main view's own QML context, where the name engine is known. The number
        // of rules has to match the store's and the fetching has to be over, so the first test
        // does not start on a list that is still filling.
        QQmlExpression fetched(qmlContext(view), view, QStringLiteral("engine.ruleManager.rules.count === %1"
                                                                      " && !engine.ruleManager.fetchingData").arg(m_rules->rules().size()));
        QTRY_VERIFY_WITH_TIMEOUT(fetched.evaluate().toBool(), TestBounds::pageSettles());
        QObject *tab = find(QStringLiteral("rulesTab"));
        // A tab button is checked by the press of a pointer.
        tap(tab);
        QTRY_VERIFY(tab->property("checked").toBool());
    }

    // Each function starts at the list of rules.
    void init()
    {
        // The tests share one application and one server. The pages are brought back here, but
        // neither the stored rules nor the recorded requests are reset, so a test that looks for a
        // missing request clears them itself or counts.
        returnHome();
        showSection(QStringLiteral("rulesTab"));
        QTRY_VERIFY(find(QStringLiteral("rulesView")));
        QTRY_VERIFY(!stack()->property("busy").toBool());
    }

    // Puts one part of several kinds into a rule and then reads the request, not the editor, to
    // see what was made of them. It is written to run first: it clears no requests.
    void aRuleMadeByHandIsAddedWithAllItsParts()
    {
        openEditor();
        shoot(QStringLiteral("rule-editor-new-empty"));
        set(QStringLiteral("ruleNameField"), "text", QStringLiteral("Desk light at the door"));
        addPart(QStringLiteral("addEventButton"), QStringLiteral("Hall button"), QStringLiteral("pressed"));
        click(find(QStringLiteral("addConditionButton")));
        QObject *dialog = find(QStringLiteral("rulePartDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Filled step by step instead of with addPart, because the operator has to be changed
        // before the dialog is accepted. Row 3 is the one that has to arrive as
        // ValueOperatorGreater.
        choose(QStringLiteral("rulePartThing"), "name", QStringLiteral("Roof producer"));
        choose(QStringLiteral("rulePartMember"), "name", QStringLiteral("currentPower"));
        set(QStringLiteral("rulePartOperator"), "currentIndex", 3);
        shoot(QStringLiteral("rule-editor-condition-dialog"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        addPart(QStringLiteral("addActionButton"), QStringLiteral("Desk light"), QStringLiteral("brightness"));
        click(find(QStringLiteral("addCalendarItemButton")));
        QObject *timeDialog = find(QStringLiteral("timeItemDialog"));
        QTRY_VERIFY(timeDialog->property("opened").toBool());
        pickTime(18, 30);
        shoot(QStringLiteral("rule-editor-time-item"));
        QVERIFY(QMetaObject::invokeMethod(timeDialog, "accept"));
        QTRY_VERIFY(!timeDialog->property("visible").toBool());
        shoot(QStringLiteral("rule-editor-new-filled"));

        // Taken right before the save, so the check at the end holds however many rules the store
        // was given at the start.
        const int rulesBefore = m_rules->rules().size();
        save();
        QTRY_VERIFY_WITH_TIMEOUT(server().lastRequest(QStringLiteral("Rules.AddRule")).isValid(), TestBounds::pageSettles());
        const QVariantMap sent = server().lastRequest(QStringLiteral("Rules.AddRule")).params;
        QCOMPARE(sent.value(QStringLiteral("name")).toString(), QStringLiteral("Desk light at the door"));
        // An edit names the rule it changes with ruleId, as aListedRuleIsEditedWithItsId checks. A
        // new rule has no id to send yet.
        QVERIFY(!sent.contains(QStringLiteral("ruleId")));
        const QVariantList events = sent.value(QStringLiteral("eventDescriptors")).toList();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).toMap().value(QStringLiteral("thingId")).toUuid(),
                 server().home().thingId(QStringLiteral("Hall button")));
        const QVariantMap condition = sent.value(QStringLiteral("stateEvaluator")).toMap()
                .value(QStringLiteral("stateDescriptor")).toMap();
        QCOMPARE(condition.value(QStringLiteral("thingId")).toUuid(),
                 server().home().thingId(QStringLiteral("Roof producer")));
        QCOMPARE(condition.value(QStringLiteral("operator")).toString(), QStringLiteral("ValueOperatorGreater"));
        const QVariantList actions = sent.value(QStringLiteral("actions")).toList();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.at(0).toMap().value(QStringLiteral("actionTypeId")).toUuid(),
                 server().home().actionTypeId(QStringLiteral("ruleDimmableLight"), QStringLiteral("brightness")));
        QCOMPARE(actions.at(0).toMap().value(QStringLiteral("ruleActionParams")).toList().size(), 1);
        const QVariantList calendar = sent.value(QStringLiteral("timeDescriptor")).toMap()
                .value(QStringLiteral("calendarItems")).toList();
        QCOMPARE(calendar.size(), 1);
        QCOMPARE(calendar.at(0).toMap().value(QStringLiteral("startTime")).toString(), QStringLiteral("18:30"));
        closedEditor();
        QCOMPARE(m_rules->rules().size(), rulesBefore + 1);
        // Nothing was cleared beforehand, so this holds as long as no earlier test has sent an
        // edit.
        QVERIFY(!server().lastRequest(QStringLiteral("Rules.EditRule")).isValid());
    }

    // A blank rule cannot be saved; what it lacks is said beside Save, and
    // Save comes on once the rule can do something.
    void anIncompleteRuleCannotBeSaved()
    {
        // This test relies on no Rules.AddRule being recorded, and an earlier test has sent one.
        server().clearRequests();
        openEditor();
        QObject *saveButton = find(QStringLiteral("saveRuleButton"));
        QObject *missing = find(QStringLiteral("ruleMissingText"));
        QVERIFY(missing);
        QVERIFY(!saveButton->property("enabled").toBool());
        QVERIFY(missing->property("visible").toBool());
        QVERIFY(missing->property("text").toString().contains(QStringLiteral("a name")));
        QVERIFY(missing->property("text").toString().contains(QStringLiteral("an action")));
        // A tap on the disabled button sends nothing.
        tap(saveButton);
        // That nothing was sent can be judged only after a request from the tap would have had
        // time to arrive, so sync comes before the look at the requests.
        QVERIFY(sync());
        QVERIFY(!server().lastRequest(QStringLiteral("Rules.AddRule")).isValid());

        QObject *name = find(QStringLiteral("ruleNameField"));
        qobject_cast<QQuickItem *>(name)->forceActiveFocus();
        // Typed with keys into the focused field, unlike the other tests, which set its text. The
        // missing text has to follow the typing itself.
        type(QStringLiteral("Porch"));
        QTRY_VERIFY(!missing->property("text").toString().contains(QStringLiteral("a name")));
        addPart(QStringLiteral("addActionButton"), QStringLiteral("Kitchen light"), QStringLiteral("power"));
        // The whole sentence is compared, so it also shows that the name and the action are no
        // longer asked for. What is left is a reason for the rule to run, and the event added
        // below gives it.
        QTRY_COMPARE(missing->property("text").toString(),
                     QStringLiteral("Still missing: what starts it (an event, a time or a condition) or "
                                    "“Can be run by hand”."));
        QVERIFY(!saveButton->property("enabled").toBool());
        shoot(QStringLiteral("rule-editor-missing"));
        addPart(QStringLiteral("addEventButton"), QStringLiteral("Hall button"), QStringLiteral("pressed"));
        QTRY_VERIFY(saveButton->property("enabled").toBool());
        QVERIFY(!missing->property("visible").toBool());

        back();
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("discardDialog"))) && dialog->property("opened").toBool());
        // Looked up inside this dialog, since another dialog may have a button with the same
        // object name.
        click(find(QStringLiteral("confirmButton"), dialog));
        closedEditor();
    }

    // The part dialog names its fields and adds nothing until a thing and
    // an action are picked.
    void anActionIsAddedOnlyOnceAThingAndAnActionAreChosen()
    {
        // Follows the Add button through the states of the dialog: disabled with nothing chosen,
        // still disabled with a thing alone, enabled with a thing and an action.
        openEditor();
        click(find(QStringLiteral("addActionButton")));
        QObject *dialog = find(QStringLiteral("rulePartDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QObject *add = find(QStringLiteral("rulePartAccept"));
        QVERIFY(add);
        QVERIFY(!add->property("enabled").toBool());
        QCOMPARE(find(QStringLiteral("rulePartThing"))->property("displayText").toString(), QStringLiteral("Choose a thing"));
        shoot(QStringLiteral("rule-part-dialog-empty"));
        choose(QStringLiteral("rulePartThing"), "name", QStringLiteral("Desk light"));
        QVERIFY(!add->property("enabled").toBool());
        QCOMPARE(find(QStringLiteral("rulePartMember"))->property("displayText").toString(),
                 QStringLiteral("Choose an action"));
        choose(QStringLiteral("rulePartMember"), "name", QStringLiteral("power"));
        QTRY_VERIFY(add->property("enabled").toBool());
        shoot(QStringLiteral("rule-part-dialog-chosen"));
        click(add);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_COMPARE(find(QStringLiteral("actionRows"))->property("count").toInt(), 1);

        // Opened again, it starts empty.
        click(find(QStringLiteral("addActionButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The same dialog object is opened a second time, so the thing and the action of the first
        // use have to be reset. Otherwise Add would be enabled at once and a careless click would
        // repeat the first action.
        QVERIFY(!find(QStringLiteral("rulePartAccept"))->property("enabled").toBool());
        // Escape closes the dialog without adding, but the action from the first round is still in
        // the rule, so the step back below has to ask.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());

        back();
        QObject *discard = nullptr;
        QTRY_VERIFY((discard = find(QStringLiteral("discardDialog"))) && discard->property("opened").toBool());
        click(find(QStringLiteral("confirmButton"), discard));
        closedEditor();
    }

    // A condition tree with a group inside, a state compared with another
    // thing's state, and an action that takes the event's value, built by
    // hand and sent as exactly that tree.
    void aNestedConditionAndValuesFromTheEventAndAnotherStateAreSent()
    {
        server().clearRequests();
        const SampleHome &home = server().home();
        openEditor();
        set(QStringLiteral("ruleNameField"), "text", QStringLiteral("Follow the sun"));
        // The event comes first because the action further down takes its value from an event of
        // this rule, and the drop-down there offers one entry for exactly this event.
        addPart(QStringLiteral("addEventButton"), QStringLiteral("Roof producer"), QStringLiteral("currentPower"));

        // Someone is in the hall ...
        addPart(QStringLiteral("addConditionButton"), QStringLiteral("Hall presence"), QStringLiteral("isPresent"));
        QTRY_COMPARE(find(QStringLiteral("conditionRows"))->property("count").toInt(), 1);
        // ... and any of these: the desk light is not as the kitchen light, or
        // the roof gives more than nothing.
        click(find(QStringLiteral("addConditionGroupButton")));
        // One condition alone is one row. With the group added there are three: the top node that
        // joins the two, the first condition as the top node's own, and the new group. The group's
        // place below the top node gives the _0 in its object names.
        QTRY_COMPARE(find(QStringLiteral("conditionRows"))->property("count").toInt(), 3);
        QVERIFY(find(QStringLiteral("conditionOperator_0")));
        // Row 1 turns the new group into an “or”, which arrives as StateOperatorOr; the top node
        // stays StateOperatorAnd.
        pick(QStringLiteral("conditionOperator_0"), 1);
        QTRY_COMPARE(find(QStringLiteral("conditionOperator_0"))->property("currentIndex").toInt(), 1);

        QObject *dialog = openPartDialog(QStringLiteral("addConditionIn_0"));
        QVERIFY(dialog);
        choose(QStringLiteral("rulePartThing"), "name", QStringLiteral("Desk light"));
        choose(QStringLiteral("rulePartMember"), "name", QStringLiteral("power"));
        pick(QStringLiteral("rulePartOperator"), 1);
        // Row 1 of this drop-down compares with another thing's state, and the field for a fixed
        // value has to give way to the fields for the thing and its state.
        pick(QStringLiteral("rulePartCompareWith"), 1);
        QTRY_VERIFY(find(QStringLiteral("rulePartValueThing"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("rulePartValue"))->property("visible").toBool());
        // Not before the other state is chosen.
        QVERIFY(!find(QStringLiteral("rulePartAccept"))->property("enabled").toBool());
        choose(QStringLiteral("rulePartValueThing"), "name", QStringLiteral("Kitchen light"));
        QVERIFY(!find(QStringLiteral("rulePartAccept"))->property("enabled").toBool());
        // Only the states that compare with a switch's power: no brightness.
        const QStringList offered = shownValues(QStringLiteral("rulePartValueStates"), "type");
        QVERIFY(offered.contains(QStringLiteral("bool")));
        // As many entries of type bool as entries at all, so no other type is offered. The check
        // before it makes sure that the list is not simply empty.
        QCOMPARE(offered.count(QStringLiteral("bool")), offered.size());
        QVERIFY(!shownValues(QStringLiteral("rulePartValueStates"), "name").contains(QStringLiteral("brightness")));
        choose(QStringLiteral("rulePartValueState"), "name", QStringLiteral("power"));
        shootWide(QStringLiteral("rule-condition-other-state"));
        accept(dialog);

        dialog = openPartDialog(QStringLiteral("addConditionIn_0"));
        QVERIFY(dialog);
        // Opened again, the other side is a value again.
        QCOMPARE(find(QStringLiteral("rulePartCompareWith"))->property("currentIndex").toInt(), 0);
        choose(QStringLiteral("rulePartThing"), "name", QStringLiteral("Roof producer"));
        choose(QStringLiteral("rulePartMember"), "name", QStringLiteral("currentPower"));
        pick(QStringLiteral("rulePartOperator"), 3);
        accept(dialog);
        // The three rows from before and the two conditions that were added inside the inner
        // group.
        QTRY_COMPARE(find(QStringLiteral("conditionRows"))->property("count").toInt(), 5);

        dialog = openPartDialog(QStringLiteral("addActionButton"));
        QVERIFY(dialog);
        choose(QStringLiteral("rulePartThing"), "name", QStringLiteral("Desk light"));
        choose(QStringLiteral("rulePartMember"), "name", QStringLiteral("brightness"));
        QTRY_VERIFY(find(QStringLiteral("rulePartParamSource")));
        // A fixed value, the event's value or a thing's state.
        QCOMPARE(find(QStringLiteral("rulePartParamSource"))->property("count").toInt(), 3);
        // Row 1 takes the value from an event. Add stays disabled until that event is chosen, even
        // though there is just one to choose from.
        pick(QStringLiteral("rulePartParamSource"), 1);
        QTRY_VERIFY(find(QStringLiteral("rulePartParamEvent"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("rulePartAccept"))->property("enabled").toBool());
        QCOMPARE(find(QStringLiteral("rulePartParamEvent"))->property("count").toInt(), 1);
        pick(QStringLiteral("rulePartParamEvent"), 0);
        QTRY_COMPARE(find(QStringLiteral("rulePartParamEvent"))->property("displayText").toString(),
                     QStringLiteral("Current power"));
        QCOMPARE(find(QStringLiteral("rulePartParamEventText"))->property("text").toString(),
                 QStringLiteral("Roof producer: Current power changed"));
        shootWide(QStringLiteral("rule-action-from-event"));
        accept(dialog);
        QTRY_COMPARE(find(QStringLiteral("actionRows"))->property("count").toInt(), 1);
        shootWide(QStringLiteral("rule-editor-nested"));

        save();
        QTRY_VERIFY_WITH_TIMEOUT(server().lastRequest(QStringLiteral("Rules.AddRule")).isValid(), TestBounds::pageSettles());
        const QVariantMap sent = server().lastRequest(QStringLiteral("Rules.AddRule")).params;

        // The parameter named state hides the lambda's own name, which does no harm as the lambda
        // does not call itself. It gives the three keys that the conditions share; the value, or
        // the other state, is added to each below.
        const auto state = [&home](const char *thing, const char *thingClass, const char *state, const char *op) {
            return QVariantMap{{"thingId", home.thingId(thing)}, {"stateTypeId", home.stateTypeId(thingClass, state)},
                               {"operator", op}};
        };
        // addPart changed neither the operator nor the value, so the dialog's starting values are
        // expected here: equal, and false.
        QVariantMap present = state("Hall presence", "rulePresenceSensor", "isPresent", "ValueOperatorEquals");
        present.insert("value", false);
        QVariantMap dimmer = state("Desk light", "ruleDimmableLight", "power", "ValueOperatorNotEquals");
        dimmer.insert("valueThingId", home.thingId("Kitchen light"));
        dimmer.insert("valueStateTypeId", home.stateTypeId("ruleLight", "power"));
        QVariantMap sun = state("Roof producer", "ruleProducer", "currentPower", "ValueOperatorGreater");
        sun.insert("value", 0);
        // A group without a state of its own is still sent with a descriptor, filled with empty
        // fields. They have to be spelled out because the trees are compared for equality, where
        // an additional key counts as a difference, unlike in holds.
        const QVariantMap blank{{"interface", ""}, {"interfaceState", ""}, {"operator", "ValueOperatorEquals"},
                                {"valueThingId", QUuid()}, {"valueStateTypeId", QUuid()}};
        const auto node = [](const char *op, const QVariantMap &descriptor, const QVariantList &children) {
            return QVariantMap{{"operator", op}, {"stateDescriptor", descriptor}, {"childEvaluators", children}};
        };
        // The first condition is not a child but the descriptor of the top node itself, and the
        // inner group is its single child. This matches the rows counted above: the top node and
        // its own condition share one node in the tree.
        const QVariantMap tree = node("StateOperatorAnd", present,
                                      {node("StateOperatorOr", blank,
                                            {node("StateOperatorAnd", dimmer, {}),
                                             node("StateOperatorAnd", sun, {})})});
        const QUuid powerChanged = home.eventTypeId("ruleProducer", "currentPower");
        const QUuid brightness = home.actionTypeId("ruleDimmableLight", "brightness");
        const QVariantList actions{QVariantMap{
                {"thingId", home.thingId("Desk light")},
                {"actionTypeId", brightness},
                {"ruleActionParams",
                 QVariantList{QVariantMap{{"paramTypeId", brightness},
                                          {"eventTypeId", powerChanged.toString()},
                                          // A state's change event has one parameter, named as the state.
                                          {"eventParamTypeId", home.stateTypeId("ruleProducer", "currentPower").toString()}}}}}};
        // As the wire carries them.
        const auto wire = [](const QVariant &value) { return QJsonValue::fromVariant(value).toVariant(); };
        // Both sides are turned into wire types first, so an id set here as a QUuid equals the
        // text in the request. After that a missing, additional or reordered child fails the test.
        QCOMPARE(wire(sent.value("stateEvaluator")), wire(tree));
        QCOMPARE(wire(sent.value("actions")), wire(actions));
        QCOMPARE(sent.value("eventDescriptors").toList().size(), 1);
        closedEditor();
    }

    // A rule's parts read in the server's and the catalogue's words with the
    // values' units, never in the keys of the wire; exit actions are said
    // to run once the condition no longer holds.
    void aListedRuleReadsInWords_data()
    {
        // rule is the name to open, rows the object name of the repeater to read, and text one
        // whole label in it. A label is compared in full, so a raw key left anywhere in it fails
        // the row.
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("an interface action with a parameter")
                << "Presence nested" << "actionRows"
                << "Every notification service: Send notification, Title: Someone is home";
        QTest::newRow("a state with its unit") << "Presence nested" << "conditionRows"
                                               << "Roof producer: Current power > 100 W";
        QTest::newRow("a state's display name") << "Presence nested" << "conditionRows"
                                                << "Hall presence: Present = Yes";
        QTest::newRow("an interface's state") << "Value only" << "conditionRows"
                                              << "Any Lights: Light is turned on = Kitchen light: Power";
        QTest::newRow("an interface action without parameters") << "Value only" << "actionRows"
                                                                << "Every thing that can alert: Alert";
        QTest::newRow("a thing's exit action") << "Desk off at night" << "exitActionRows"
                                               << "Desk light: Set power: Off";
    }

    // Runs once for each row of the table and only reads. The step back at the end has to reach
    // the list without a question, which also shows that showing a rule does not count as changing
    // it.
    void aListedRuleReadsInWords()
    {
        QFETCH(QString, rule);
        QFETCH(QString, rows);
        QFETCH(QString, text);
        openEditor(rule);
        const QStringList shown = rowTexts(rows);
        // When the text is not found, the message lists the labels that were shown, which tells a
        // changed wording from a row that is missing.
        QVERIFY2(shown.contains(text), qPrintable(shown.join(QStringLiteral(" | "))));
        QCOMPARE(find(QStringLiteral("exitActionsHeader"))->property("text").toString(),
                 QStringLiteral("When the condition no longer holds, do"));
        if (rule == QLatin1String("Desk off at night"))
            shoot(QStringLiteral("rule-editor-exit-actions"));
        back();
        closedEditor();
    }

    // Replaces the rule's action and saves. The condition is left alone and has to come back in
    // the request with the same shape, so this also covers parts that are carried through the
    // editor without being touched.
    void aListedRuleIsEditedWithItsId()
    {
        const QUuid ruleId = RuleHome::ruleId(QStringLiteral("Presence nested"));
        openEditor(QStringLiteral("Presence nested"));
        QCOMPARE(find(QStringLiteral("ruleNameField"))->property("text").toString(), QStringLiteral("Presence nested"));
        // The group of the condition and its child, which the editor keeps
        // as they are.
        QCOMPARE(find(QStringLiteral("conditionRows"))->property("count").toInt(), 3);
        // Row 1 is the “or” of the drop-down; the request below has to carry it as
        // StateOperatorOr.
        QCOMPARE(find(QStringLiteral("conditionOperator_top"))->property("currentIndex").toInt(), 1);
        shoot(QStringLiteral("rule-editor-listed"));
        click(find(QStringLiteral("removeAction")));
        // Without an action the rule would do nothing: Save waits for one.
        QTRY_COMPARE(find(QStringLiteral("ruleMissingText"))->property("text").toString(),
                     QStringLiteral("Still missing: an action."));
        QVERIFY(!find(QStringLiteral("saveRuleButton"))->property("enabled").toBool());
        addPart(QStringLiteral("addActionButton"), QStringLiteral("Kitchen light"), QStringLiteral("power"));
        QTRY_VERIFY(find(QStringLiteral("saveRuleButton"))->property("enabled").toBool());
        save();
        QTRY_VERIFY_WITH_TIMEOUT(server().lastRequest(QStringLiteral("Rules.EditRule")).isValid(), TestBounds::pageSettles());
        const QVariantMap sent = server().lastRequest(QStringLiteral("Rules.EditRule")).params;
        // An edit sends the id under ruleId, while a stored rule keeps it under id.
        QCOMPARE(sent.value(QStringLiteral("ruleId")).toUuid(), ruleId);
        const QVariantList actions = sent.value(QStringLiteral("actions")).toList();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.at(0).toMap().value(QStringLiteral("thingId")).toUuid(),
                 server().home().thingId(QStringLiteral("Kitchen light")));
        const QVariantMap evaluator = sent.value(QStringLiteral("stateEvaluator")).toMap();
        QCOMPARE(evaluator.value(QStringLiteral("operator")).toString(), QStringLiteral("StateOperatorOr"));
        const QVariantList children = evaluator.value(QStringLiteral("childEvaluators")).toList();
        QCOMPARE(children.size(), 1);
        QCOMPARE(children.at(0).toMap().value(QStringLiteral("stateDescriptor")).toMap()
                         .value(QStringLiteral("thingId")).toUuid(),
                 server().home().thingId(QStringLiteral("Hall presence")));
        closedEditor();
    }

    // Two ways out in one test: a rule with its switch turned asks before it closes, and a new
    // rule without changes closes at once.
    void leavingWithAChangeOffersToDiscardIt()
    {
        openEditor(QStringLiteral("Bell rings light"));
        tap(find(QStringLiteral("ruleEnabledSwitch")));
        QTRY_VERIFY(!find(QStringLiteral("ruleEnabledSwitch"))->property("checked").toBool());
        back();
        QObject *dialog = find(QStringLiteral("discardDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Asking must not close the page: the editor is still there behind the open question.
        QVERIFY(editor());
        shoot(QStringLiteral("rule-editor-discard"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        closedEditor();

        openEditor();
        back();
        closedEditor();
        // The dialog goes with its editor, so it cannot be found once the page is closed.
        QVERIFY(!find(QStringLiteral("discardDialog")));
    }

    // Another section shown, the window's width changed meanwhile, and
    // back: an untouched new rule asks nothing.
    void anUntouchedNewRuleIsLeftWithoutAQuestion()
    {
        openEditor();
        // The dialog exists as long as the editor does, even when it is not shown, so the test
        // keeps it and checks its visibility after the change of section.
        QObject *question = find(QStringLiteral("discardDialog"));
        QVERIFY(question);
        showSection(QStringLiteral("thingsTab"));
        QTRY_VERIFY(thingsStack()->property("visible").toBool());
        QVERIFY(!question->property("visible").toBool());
        // From 1280 down to 400 in steps of 20, which makes 45 widths, so the window passes
        // through the wide and the narrow layouts. What a change of layout does to the fields must
        // not count as a change made by the person.
        for (int width = 1280; width >= 400; width -= 20)
            resize(width, 680);
        resize(960, 680);
        showSection(QStringLiteral("rulesTab"));
        QTRY_VERIFY(stack()->property("visible").toBool());
        back();
        closedEditor();
        QVERIFY(!find(QStringLiteral("discardDialog")));
    }

    // Follows a template from its first question to the request: the button gives the event, and
    // the two lights give one action each.
    void aTemplateFilledWithAButtonAndTwoLightsIsAdded()
    {
        server().clearRequests();
        openRoad(turnOnLights);
        QObject *button = nullptr;
        QTRY_VERIFY((button = find(QStringLiteral("templateThing_Hall button"))));
        // The step asks in words: the kind of thing and its part in the rule.
        QCOMPARE(find(QStringLiteral("templateRoadQuestion"))->property("text").toString(),
                 QStringLiteral("Which button starts the rule when pressed?"));
        shoot(QStringLiteral("template-road-event"));
        click(button);
        QObject *desk = nullptr;
        QObject *kitchen = nullptr;
        QTRY_VERIFY((desk = find(QStringLiteral("templateThing_Desk light"))));
        QTRY_VERIFY((kitchen = find(QStringLiteral("templateThing_Kitchen light"))));
        // The lights are chosen in the order desk, kitchen, and the name of the rule and the
        // actions in the request are expected in the same order.
        tap(desk);
        tap(kitchen);
        QTRY_VERIFY(kitchen->property("checked").toBool());
        QVERIFY(desk->property("checked").toBool());
        shoot(QStringLiteral("template-road-lights"));
        QCOMPARE(find(QStringLiteral("templateRoadQuestion"))->property("text").toString(),
                 QStringLiteral("Lights: Which ones should act?"));
        click(find(QStringLiteral("templateChooseThings")));
        // Nothing more to ask: the rule opens for review without an empty
        // step before it.
        QTRY_VERIFY(editor());
        QTRY_VERIFY(!stack()->property("busy").toBool());
        // The road has to leave the stack when the editor opens, so that a step back from the
        // review does not lead into questions already answered.
        QVERIFY(!find(QStringLiteral("templateRoadPage")));
        const QString name = QStringLiteral("Hall button turns on Desk light, Kitchen light");
        QCOMPARE(find(QStringLiteral("ruleNameField"))->property("text").toString(), name);
        shoot(QStringLiteral("template-road-review"));
        save();
        QTRY_VERIFY_WITH_TIMEOUT(server().lastRequest(QStringLiteral("Rules.AddRule")).isValid(), TestBounds::pageSettles());
        const QVariantMap sent = server().lastRequest(QStringLiteral("Rules.AddRule")).params;
        QCOMPARE(sent.value(QStringLiteral("name")).toString(), name);
        const QVariantList events = sent.value(QStringLiteral("eventDescriptors")).toList();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).toMap().value(QStringLiteral("thingId")).toUuid(),
                 server().home().thingId(QStringLiteral("Hall button")));
        QCOMPARE(events.at(0).toMap().value(QStringLiteral("eventTypeId")).toUuid(),
                 server().home().eventTypeId(QStringLiteral("ruleButton"), QStringLiteral("pressed")));
        const QVariantList actions = sent.value(QStringLiteral("actions")).toList();
        QCOMPARE(actions.size(), 2);
        // Each light is paired with its thing class, because the two classes have different ids
        // for the action named power. Sending one class's action type to the other light would
        // fail here.
        const QList<QPair<QString, QString>> lights{{QStringLiteral("Desk light"), QStringLiteral("ruleDimmableLight")},
                                                    {QStringLiteral("Kitchen light"), QStringLiteral("ruleLight")}};
        for (int i = 0; i < lights.size(); ++i) {
            const QVariantMap action = actions.at(i).toMap();
            QCOMPARE(action.value(QStringLiteral("thingId")).toUuid(), server().home().thingId(lights.at(i).first));
            QCOMPARE(action.value(QStringLiteral("actionTypeId")).toUuid(),
                     server().home().actionTypeId(lights.at(i).second, QStringLiteral("power")));
            const QVariantList params = action.value(QStringLiteral("ruleActionParams")).toList();
            QCOMPARE(params.size(), 1);
            QCOMPARE(params.at(0).toMap().value(QStringLiteral("value")), QVariant(true));
        }
        closedEditor();
    }

    // The time of day is all that a time item keeps: the picker shows no
    // days, turns with the mouse wheel, and a saved point in time is changed
    // in place.
    void aSavedPointInTimeIsChangedWithTheWheel()
    {
        openEditor();
        set(QStringLiteral("ruleNameField"), "text", QStringLiteral("Kitchen light early"));
        addPart(QStringLiteral("addActionButton"), QStringLiteral("Kitchen light"), QStringLiteral("power"));
        click(find(QStringLiteral("addTimeEventButton")));
        QObject *timeDialog = find(QStringLiteral("timeItemDialog"));
        QTRY_VERIFY(timeDialog->property("opened").toBool());
        pickTime(6, 15);
        QVERIFY(QMetaObject::invokeMethod(timeDialog, "accept"));
        QTRY_VERIFY(!timeDialog->property("visible").toBool());

        QObject *change = nullptr;
        QTRY_VERIFY((change = find(QStringLiteral("editTimeEvent"))));
        // The dialog that added the item is opened again to change it, so it has to show the saved
        // 06:15 and not its starting time.
        click(change);
        QTRY_VERIFY(timeDialog->property("opened").toBool());
        QCOMPARE(timeDialog->property("time").toString(), QStringLiteral("06:15"));
        click(find(QStringLiteral("timeItemTime")));
        QObject *picker = find(QStringLiteral("timeItemPicker"));
        QTRY_VERIFY(picker->property("opened").toBool());
        QVERIFY(!find(QStringLiteral("pickerDays"), picker)->property("visible").toBool());
        auto *hour = qobject_cast<QQuickItem *>(find(QStringLiteral("pickerHour"), picker));
        QVERIFY(hour);
        // The entries start at 0, so the index is the hour. The wheel is turned only once the
        // picker stands on 6; an earlier turn would start from another hour.
        QTRY_COMPARE(hour->property("currentIndex").toInt(), 6);
        shoot(QStringLiteral("rule-editor-time-of-day"));
        // One notch away from the person brings the hour before.
        const QPointF at = hour->mapToScene(QPointF(hour->width() / 2, hour->height() / 2));
        // An angle of 120 is one notch of a usual mouse wheel. From index 6 it has to lead to 5,
        // so 06:15 becomes 05:15. The event is given to the window at the middle of the hours, so
        // it takes the way of a real one.
        QWheelEvent wheel(at, window()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window(), &wheel);
        QTRY_COMPARE(hour->property("currentIndex").toInt(), 5);
        key(Qt::Key_Return);
        QTRY_VERIFY(!picker->property("visible").toBool());
        QCOMPARE(timeDialog->property("time").toString(), QStringLiteral("05:15"));
        QVERIFY(QMetaObject::invokeMethod(timeDialog, "accept"));
        QTRY_VERIFY(!timeDialog->property("visible").toBool());
        // Still one row: accepting the dialog changed the saved item and did not add a second.
        QCOMPARE(find(QStringLiteral("timeEventRows"))->property("count").toInt(), 1);

        // Earlier tests have sent this request too, and it is not cleared here, so the test waits
        // for one more than there were.
        const int added = server().requestCount(QStringLiteral("Rules.AddRule"));
        save();
        QVERIFY(server().waitForRequests(QStringLiteral("Rules.AddRule"), added + 1));
        const QVariantList times = server().lastRequest(QStringLiteral("Rules.AddRule")).params
                .value(QStringLiteral("timeDescriptor")).toMap().value(QStringLiteral("timeEventItems")).toList();
        QCOMPARE(times.size(), 1);
        QCOMPARE(times.at(0).toMap().value(QStringLiteral("time")).toString(), QStringLiteral("05:15"));
        closedEditor();
    }

    // Under AddressSanitizer this shows that nothing the editor and the road
    // make is freed twice or used after it went.
    void partsAddedRemovedAndAbandoned()
    {
        openEditor();
        addPart(QStringLiteral("addConditionButton"), QStringLiteral("Hall presence"), QStringLiteral("isPresent"));
        addPart(QStringLiteral("addConditionButton"), QStringLiteral("Roof producer"), QStringLiteral("currentPower"));
        addPart(QStringLiteral("addConditionButton"), QStringLiteral("Desk light"), QStringLiteral("power"));
        // The group of the first, which it then holds as its own, and the other two.
        QTRY_COMPARE(find(QStringLiteral("conditionRows"))->property("count").toInt(), 4);
        // Four rows become five: a new group inside the top one. Removing the top node's own
        // condition then leaves four, and removing the top node takes everything below it along,
        // down to none.
        click(find(QStringLiteral("addGroupIn_top")));
        QTRY_COMPARE(find(QStringLiteral("conditionRows"))->property("count").toInt(), 5);
        click(find(QStringLiteral("removeCondition_top_own")));
        QTRY_COMPARE(find(QStringLiteral("conditionRows"))->property("count").toInt(), 4);
        click(find(QStringLiteral("removeCondition_top")));
        QTRY_COMPARE(find(QStringLiteral("conditionRows"))->property("count").toInt(), 0);
        // One part of each kind is made anew. The action, the event and the time items are removed
        // again below, while the condition and the exit action stay, so the step back still has a
        // change to ask about.
        addPart(QStringLiteral("addConditionButton"), QStringLiteral("Hall presence"), QStringLiteral("isPresent"));
        addPart(QStringLiteral("addActionButton"), QStringLiteral("Kitchen light"), QStringLiteral("power"));
        addPart(QStringLiteral("addExitActionButton"), QStringLiteral("Kitchen light"), QStringLiteral("power"));
        addPart(QStringLiteral("addEventButton"), QStringLiteral("Hall button"), QStringLiteral("pressed"));
        for (const QString &button : {QStringLiteral("addCalendarItemButton"), QStringLiteral("addTimeEventButton")}) {
            click(find(button));
            QObject *timeDialog = find(QStringLiteral("timeItemDialog"));
            QTRY_VERIFY(timeDialog->property("opened").toBool());
            pickTime(6, 15);
            QVERIFY(QMetaObject::invokeMethod(timeDialog, "accept"));
            QTRY_VERIFY(!timeDialog->property("visible").toBool());
        }
        for (const QString &remove : {QStringLiteral("removeAction"), QStringLiteral("removeCalendarItem"),
                                      QStringLiteral("removeTimeEvent"), QStringLiteral("removeEvent")}) {
            QObject *button = nullptr;
            QTRY_VERIFY((button = find(remove)));
            click(button);
        }
        // The JavaScript engine frees what it believes it owns. Collecting while the editor is
        // open brings out a part that C++ still uses but the engine has taken for its own.
        engine()->collectGarbage();
        back();
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("discardDialog"))) && dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        closedEditor();
        engine()->collectGarbage();
        // Objects given to deleteLater go when their event is delivered. Delivering these events
        // now makes a wrong deletion show in this test and not in a later one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A road left before its rule was made drops its time items.
        openRoad(QStringLiteral("Wake up with light"));
        back();
        QTRY_VERIFY(find(QStringLiteral("newRulePage")));
        QTRY_VERIFY(!stack()->property("busy").toBool());
        // The second step back: the first led from the road to the new-rule page, and this one
        // leads to the list.
        back();
        closedEditor();
        engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(sync());
    }

    // The rule is saved as it was loaded, without a change. The editor has to report the problem
    // itself and send nothing.
    void aRuleThatCannotBeSentIsNotSaved()
    {
        server().clearRequests();
        openEditor(QStringLiteral("Odd operator"));
        save();
        QTRY_VERIFY(message().contains(QStringLiteral("cannot send")));
        QVERIFY(sync());
        QVERIFY(!server().lastRequest(QStringLiteral("Rules.EditRule")).isValid());
        QVERIFY(editor());
        shoot(QStringLiteral("rule-editor-cannot-send"));
        // The editor waits for a reply only after something was sent. If it were left waiting
        // here, no reply would come to end it.
        QVERIFY(!editor()->property("waiting").toBool());
        // Marks the editor as saved, so that the step back leads to the list without the question
        // about changes.
        editor()->setProperty("saved", true);
        back();
        closedEditor();
    }

    // A save is sent, gets no reply and loses its link. The editor has to stop waiting, keep what
    // was typed and let the same rule be saved again in the next session.
    void aSaveLostWithTheLinkKeepsTheChanges()
    {
        // Only this save waits; the next is answered by the rule store.
        const int call = server().requests(QStringLiteral("Rules.AddRule")).size() + 1;
        // The silent handler is bound to one numbered call. If two such requests have come before,
        // call is 3: the first save gets no reply, and the second, the fourth call, goes to the
        // rule store.
        server().setHandler(QStringLiteral("Rules.AddRule"), call, [](const TestServerRequest &) {
            return TestServerReply::none();
        });
        openEditor();
        set(QStringLiteral("ruleNameField"), "text", QStringLiteral("Night mode"));
        addPart(QStringLiteral("addActionButton"), QStringLiteral("Desk light"), QStringLiteral("power"));
        // Nothing starts it: it is a rule run by hand.
        tap(find(QStringLiteral("ruleExecutableSwitch")));
        QTRY_VERIFY(find(QStringLiteral("saveRuleButton"))->property("enabled").toBool());
        save();
        QTRY_VERIFY_WITH_TIMEOUT(server().lastRequest(QStringLiteral("Rules.AddRule")).isValid(), TestBounds::pageSettles());
        QVERIFY(editor()->property("waiting").toBool());
        // The request has arrived and is still unanswered at this point, which the two checks
        // above make sure of. Cutting the link earlier would test a request that was not sent.
        server().closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(message().contains(QStringLiteral("connection was lost")), TestBounds::pageSettles());
        QVERIFY(message().contains(QStringLiteral("Night mode")));
        QVERIFY(!editor()->property("waiting").toBool());
        QCOMPARE(find(QStringLiteral("ruleNameField"))->property("text").toString(), QStringLiteral("Night mode"));
        QCOMPARE(find(QStringLiteral("actionRows"))->property("count").toInt(), 1);
        shoot(QStringLiteral("rule-editor-link-lost"));
        // Save comes back once the application has a link again, without the editor being opened
        // anew, and the name has to have survived the new session.
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("saveRuleButton"))->property("enabled").toBool(), TestBounds::linkReturns());
        QCOMPARE(find(QStringLiteral("ruleNameField"))->property("text").toString(), QStringLiteral("Night mode"));
        save();
        closedEditor();
        QCOMPARE(server().lastRequest(QStringLiteral("Rules.AddRule")).params.value(QStringLiteral("name")).toString(),
                 QStringLiteral("Night mode"));
    }

    // An action on every light names one light, and the value it sets
    // reads as the light's page shows it, not after the parameter's name,
    // which is a sentence ("Light is turned on").
    void anActionOnEveryLightReadsAsTheLightsPage()
    {
        // Leaves an editor or another page that is still open. An editor is marked as saved first,
        // so that no question holds up the step back.
        if (stack()->property("depth").toInt() > 1) {
            if (editor())
                editor()->setProperty("saved", true);
            back();
            closedEditor();
        }
        openEditor(QStringLiteral("alarm scene"));
        const QStringList shown = rowTexts(QStringLiteral("actionRows"));
        QVERIFY2(shown.contains(QStringLiteral("Every light: Turn lights on or off: On")),
                 qPrintable(shown.join(QStringLiteral(" | "))));
        shootWide(QStringLiteral("rule-editor-every-light"));
        back();
        closedEditor();
    }

    void aRuleIsEditedOnlyOnceItsDetailsAreIn_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<AskedAgainBy>("askedAgainBy");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("why");
        // One way to fail, who asks again, and the end of the message expected for it. The outcome
        // is not part of it, as each entry is combined with both outcomes below.
        struct Row
        {
            const char *name;
            Failure failure;
            AskedAgainBy askedAgainBy;
            QString why;
        };
        const QList<Row> rows{
                {"refused with a reason", Failure::RefusedWithAReason, AskedAgainBy::AskAgain,
                 QStringLiteral("The server refused it: Not now")},
                {"refused without a reason", Failure::RefusedWithoutAReason, AskedAgainBy::AskAgain,
                 QStringLiteral("The server refused it without giving a reason.")},
                {"unreadable", Failure::Unreadable, AskedAgainBy::AskAgain,
                 QStringLiteral("The server's answer could not be read.")},
                {"not answered in time", Failure::NotAnsweredInTime, AskedAgainBy::AskAgain,
                 QStringLiteral("The server did not answer in time.")},
                {"refused, then the link drops", Failure::RefusedWithAReason, AskedAgainBy::NewSession,
                 QStringLiteral("The server refused it: Not now")},
                // On its way when the link goes: the new session asks again.
                {"link cut", Failure::LinkCut, AskedAgainBy::NewSession, QString()},
        };
        // Six entries with two outcomes each make twelve test rows, named for example “unreadable,
        // then answered” and “unreadable, then refused again”.
        for (const Row &row : rows) {
            QTest::addRow("%s, then answered", row.name) << row.failure << row.askedAgainBy << Outcome::Answered << row.why;
            QTest::addRow("%s, then refused again", row.name)
                    << row.failure << row.askedAgainBy << Outcome::RefusedAgain << row.why;
        }
    }

    // A listed rule whose details did not come is its name alone. Its
    // editor says so (or that the rule is loading, while the details are on
    // their way), draws no part and nothing missing, and offers nothing to
    // edit or save, in any frame, until the details are in. Asked again, by
    // the person or by the session after a drop, the details come and the
    // editor holds the rule as the server does, so that an action added and
    // saved joins the rule's parts on the server; refused again, the
    // failure is said as before and nothing can be saved.
    void aRuleIsEditedOnlyOnceItsDetailsAreIn()
    {
        QFETCH(Failure, failure);
        QFETCH(AskedAgainBy, askedAgainBy);
        QFETCH(Outcome, outcome);
        QFETCH(QString, why);
        const QUuid ruleId = RuleHome::ruleId(eveningLights);
        const QVariantMap original = eveningLightsRule(server().home());
        // The next row starts from the rule as it was.
        const auto ruleAsItWas = qScopeGuard([this]() { restoreEveningLights(); });

        // Kept for the guard below, which puts the default times back on each way out. It does so
        // in every row, also where the times were not changed.
        JsonRpcClient *client = serverEngine()->jsonRpcClient();
        const auto usualTimes = qScopeGuard([client]() {
            client->setRequestTimeouts(JsonRpcMessagePump::DefaultRequestTimeoutMs,
                                       JsonRpcMessagePump::LongRunningRequestTimeoutMs);
        });
        // Short enough for a test to wait, long enough for what is answered.
        if (failure == Failure::NotAnsweredInTime)
            client->setRequestTimeouts(TestBounds::allowing(250), JsonRpcMessagePump::LongRunningRequestTimeoutMs);

        // The rule's details fail until asked again, then get the outcome.
        const TestServer::Handler usual = server().handler(detailsMethod);
        // The handler below passes requests on to this one, so an empty one has to be noticed here
        // and not when a request arrives.
        QVERIFY(usual);
        // The handler keeps its own copies of these pointers. The test and the handler thus share
        // one flag and one held request, and a request that comes in after the test has returned
        // still finds both alive.
        auto askedAgain = std::make_shared<bool>(false);
        auto held = std::make_shared<TestServerRequest>();
        const std::function<void()> detailsAsUsual = answerDetailsOf(
                ruleId, [failure, outcome, usual, askedAgain, held](const TestServerRequest &request) {
                    // Until the flag is set, repeated requests for this rule fail in the same way,
                    // so the number of times the application asks does not matter. Once it is set,
                    // the first failure plays no part any more.
                    if (*askedAgain)
                        return outcome == Outcome::Answered ? usual(request) : TestServerReply::error(QStringLiteral("Not now"));
                    switch (failure) {
                    case Failure::RefusedWithAReason:
                        return TestServerReply::error(QStringLiteral("Not now"));
                    case Failure::RefusedWithoutAReason:
                        return TestServerReply::error(QString());
                    case Failure::Unreadable:
                        return TestServerReply::successWithParamsText("[]");
                    case Failure::NotAnsweredInTime:
                    case Failure::LinkCut:
                        *held = request;
                        break;
                    }
                    // Reached by the two cases that keep the request: the server stays silent, and
                    // either the request's time runs out or the test drops the link.
                    return TestServerReply::none();
                });
        // Guards run in the reverse order of their making: the usual handler comes back first,
        // then the request times, and the rule is restored last. The notification about the
        // restored rule thus goes out when requests for its details are answered normally again.
        const auto usualAnswers = qScopeGuard(detailsAsUsual);

        // What the editor draws while the details are not in, frame by frame
        // as each is handed to the renderer (read without turning the event
        // loop, which the frame is part of).
        QStringList saidOfPartsSeen;
        QStringList editableSeen;
        RuleManager *rules = ruleManager();
        // The connection below lives as long as this object, and resetting it ends the watch. It
        // is made after the two lists that the lambda fills, so it is destroyed before them when a
        // failed check leaves the test early.
        auto frameWatch = std::make_unique<QObject>();
        // afterAnimating is sent on the GUI thread before the frame is synchronized with the
        // renderer, so the items can be read directly. A state that lasts a single frame is seen
        // here, where a polling check could miss it.
        connect(window(), &QQuickWindow::afterAnimating, frameWatch.get(), [&]() {
            // Once the details are in, parts may be shown and edited, so those frames are not
            // judged.
            if (rules->detailsState(ruleId) == ListState::In)
                return;
            for (QQuickItem *page : visibleNamed(window()->contentItem(), QStringLiteral("ruleEditorPage"))) {
                for (const QString &text : shownTexts(page)) {
                    // “None” is what a section without entries says, and “Still missing” starts
                    // the text beside Save. On a rule that has not loaded, either would pass off
                    // unknown parts as absent ones.
                    if ((text == QLatin1String("None") || text.startsWith(QLatin1String("Still missing")))
                        && !saidOfPartsSeen.contains(text))
                        saidOfPartsSeen.append(text);
                }
                for (const QString &control : {QStringLiteral("saveRuleButton"), QStringLiteral("ruleNameField"),
                                               QStringLiteral("ruleEnabledSwitch"), QStringLiteral("addActionButton")}) {
                    for (QQuickItem *item : visibleNamed(page, control)) {
                        // isEnabled is also false when a parent is disabled, so a control that is
                        // visible but locked through its page is not counted. Each name is noted
                        // once, however many frames show it.
                        if (item->isEnabled() && !editableSeen.contains(control))
                            editableSeen.append(control);
                    }
                }
            }
        });

        // A new session asks for the details, which fail.
        const int asked = detailsAsked(ruleId);
        // The application already has the details from its first session. The drop makes it ask
        // again, and this time the handler set above answers.
        dropTheLink();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(server().waitFor([&]() { return detailsAsked(ruleId) > asked; }, TestBounds::sessionStarts()));
        openEditor(eveningLights);
        if (QTest::currentTestFailed())
            return;

        // Taken after the editor is open, so that a request made by opening it is not mistaken
        // later for the one that asks again.
        const int before = detailsAsked(ruleId);
        if (failure == Failure::LinkCut) {
            // The link may be cut only while the request is under way, so the test first makes
            // sure that the server holds it.
            QVERIFY(server().waitFor([held]() { return held->id.isValid(); }));
            QTRY_COMPARE(detailsSaid("text"), QStringLiteral("Loading this rule…"));
            // The details are held: the editor says so, and nothing else.
            if (outcome == Outcome::Answered)
                shoot(QStringLiteral("rule-loading"));
            *askedAgain = true;
            dropTheLink();
        } else {
            // The end of the message has to be the reason from the data row; its beginning,
            // checked next, is the same for the different failures. The longer time leaves room
            // for the request that has to run out.
            QTRY_VERIFY2_WITH_TIMEOUT(detailsSaid("failure").endsWith(why), qPrintable(detailsSaid("failure")),
                                      TestBounds::allowing(5000));
            QVERIFY(detailsSaid("failure").startsWith(QStringLiteral("This rule could not be loaded whole.")));
            QObject *again = find(QStringLiteral("ruleDetailsPlaceholderFetchAgain"));
            // The button has to be there even in the rows where the new session asks again, since
            // the application cannot know that the link is about to drop.
            QVERIFY(again && again->property("visible").toBool());
            if (failure == Failure::RefusedWithAReason && outcome == Outcome::Answered
                && askedAgainBy == AskedAgainBy::AskAgain)
                shoot(QStringLiteral("rule-not-loaded-whole"));
            *askedAgain = true;
            if (askedAgainBy == AskedAgainBy::AskAgain) {
                QObject *placeholder = find(QStringLiteral("ruleDetailsPlaceholder"));
                click(again);
                // At once, before any answer: the failure gives way to the
                // words that the rule is loading, not to a rule without
                // parts.
                QVERIFY(placeholder->property("visible").toBool());
                QCOMPARE(placeholder->property("failure").toString(), QString());
                QCOMPARE(placeholder->property("text").toString(), QStringLiteral("Loading this rule…"));
            } else {
                dropTheLink();
            }
        }
        if (QTest::currentTestFailed())
            return;
        // Shows that a further request for this rule was made, so the outcome below belongs to it
        // and is not left over from the first failure.
        QVERIFY(server().waitFor([&]() { return detailsAsked(ruleId) > before; }, TestBounds::sessionStarts()));
        QVERIFY(editor());

        if (outcome == Outcome::RefusedAgain) {
            QTRY_VERIFY2_WITH_TIMEOUT(detailsSaid("failure").endsWith(QStringLiteral("The server refused it: Not now")),
                                      qPrintable(detailsSaid("failure")), TestBounds::allowing(5000));
            QVERIFY(find(QStringLiteral("ruleDetailsPlaceholderFetchAgain"))->property("visible").toBool());
            QVERIFY(!find(QStringLiteral("saveRuleButton"))->property("enabled").toBool());
            frameWatch.reset();
        } else {
            // The editor holds the rule as the server does, every part.
            QString where;
            // The rule is packed and compared anew on each try, and where keeps the last
            // difference found, which becomes the message if the time runs out.
            QTRY_VERIFY2_WITH_TIMEOUT(holdsParts(editedRule(), original, &where), qPrintable(where),
                                      TestBounds::allowing(5000));
            // The watch ends before the test itself starts to edit. It covers everything from the
            // first drop up to the moment the parts were complete.
            frameWatch.reset();
            for (const QString &rows : {QStringLiteral("eventRows"), QStringLiteral("actionRows"),
                                        QStringLiteral("exitActionRows"), QStringLiteral("timeEventRows"),
                                        QStringLiteral("conditionRows")})
                QCOMPARE(find(rows)->property("count").toInt(), 1);
            QVERIFY(!shownTexts(qobject_cast<QQuickItem *>(editor())).contains(QStringLiteral("None")));
            QVERIFY(!find(QStringLiteral("ruleMissingText"))->property("visible").toBool());
            QVERIFY(!find(QStringLiteral("ruleDetailsPlaceholder"))->property("visible").toBool());

            addPart(QStringLiteral("addActionButton"), QStringLiteral("Desk light"), QStringLiteral("power"));
            QTRY_VERIFY(find(QStringLiteral("saveRuleButton"))->property("enabled").toBool());
            // The rows before this one have saved the same rule, so the test waits for one more
            // edit than were recorded.
            const int edits = server().requestCount(QStringLiteral("Rules.EditRule"));
            save();
            QVERIFY(server().waitForRequests(QStringLiteral("Rules.EditRule"), edits + 1));
            closedEditor();
            // Every earlier part is still the server's, and the new action
            // follows the rule's own.
            const QVariantMap stored = storedRule(ruleId);
            // The actions are left out here because the stored list is meant to be one longer, and
            // holds wants lists of the same length. They are checked one by one below.
            for (const QString &part : {QStringLiteral("eventDescriptors"), QStringLiteral("stateEvaluator"),
                                        QStringLiteral("exitActions"), QStringLiteral("timeDescriptor")})
                QVERIFY2(holds(stored.value(part), original.value(part), part, &where), qPrintable(where));
            const QVariantList actions = stored.value(QStringLiteral("actions")).toList();
            QCOMPARE(actions.size(), 2);
            QVERIFY2(holds(actions.at(0), original.value(QStringLiteral("actions")).toList().at(0),
                           QStringLiteral("actions[0]"), &where),
                     qPrintable(where));
            QCOMPARE(actions.at(1).toMap().value(QStringLiteral("thingId")).toUuid(),
                     server().home().thingId(QStringLiteral("Desk light")));
            QCOMPARE(actions.at(1).toMap().value(QStringLiteral("actionTypeId")).toUuid(),
                     server().home().actionTypeId(QStringLiteral("ruleDimmableLight"), QStringLiteral("power")));
        }
        // Judged at the very end, since a check that fails inside the frame handler would return
        // from the handler alone and not from the test.
        QVERIFY2(saidOfPartsSeen.isEmpty(),
                 qPrintable(QStringLiteral("said of a rule not loaded: “%1”").arg(saidOfPartsSeen.join(QStringLiteral("”, “")))));
        QVERIFY2(editableSeen.isEmpty(),
                 qPrintable(QStringLiteral("offered on a rule not loaded: %1").arg(editableSeen.join(QStringLiteral(", ")))));
    }

    // A rule taken whole and changed stays as changed across a drop of the
    // link, whatever the new session's details bring: saved, it keeps its
    // parts and the change.
    void aChangedRuleIsKeptAcrossADrop()
    {
        const QUuid ruleId = RuleHome::ruleId(eveningLights);
        const QVariantMap original = eveningLightsRule(server().home());
        const auto ruleAsItWas = qScopeGuard([this]() { restoreEveningLights(); });
        openEditor(eveningLights);
        QString where;
        // The change may be made only after the parts have arrived. The test is about a rule that
        // was complete when the link dropped.
        QTRY_VERIFY2(holdsParts(editedRule(), original, &where), qPrintable(where));
        addPart(QStringLiteral("addExitActionButton"), QStringLiteral("Desk light"), QStringLiteral("power"));
        // The rule's own exit action and the one just added.
        QTRY_COMPARE(find(QStringLiteral("exitActionRows"))->property("count").toInt(), 2);

        // The new session's details of the rule are refused: the editor
        // holds its rule whole already and says nothing of them.
        const std::function<void()> detailsAsUsual = answerDetailsOf(ruleId, [](const TestServerRequest &) {
            return TestServerReply::error(QStringLiteral("Not now"));
        });
        const auto usualAnswers = qScopeGuard(detailsAsUsual);
        const int asked = detailsAsked(ruleId);
        dropTheLink();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(server().waitFor([&]() { return detailsAsked(ruleId) > asked; }, TestBounds::sessionStarts()));
        // Waits until the application has dealt with the refusal. Right after the request the
        // checks below would pass without the refusal having had a chance to disturb the editor.
        QTRY_COMPARE(ruleManager()->detailsState(ruleId), int(ListState::Failed));
        QVERIFY(editor());
        QCOMPARE(find(QStringLiteral("exitActionRows"))->property("count").toInt(), 2);
        QVERIFY(!find(QStringLiteral("ruleDetailsPlaceholder"))->property("visible").toBool());
        // The save has to be possible although the latest request for the details failed, because
        // the editor's rule was loaded whole before.
        QTRY_VERIFY(find(QStringLiteral("saveRuleButton"))->property("enabled").toBool());
        const int edits = server().requestCount(QStringLiteral("Rules.EditRule"));
        save();
        QVERIFY(server().waitForRequests(QStringLiteral("Rules.EditRule"), edits + 1));
        closedEditor();
        const QVariantMap stored = storedRule(ruleId);
        // The exit actions are left out, as they are the part that was changed; their number is
        // checked below.
        for (const QString &part : {QStringLiteral("eventDescriptors"), QStringLiteral("stateEvaluator"),
                                    QStringLiteral("actions"), QStringLiteral("timeDescriptor")})
            QVERIFY2(holds(stored.value(part), original.value(part), part, &where), qPrintable(where));
        QCOMPARE(stored.value(QStringLiteral("exitActions")).toList().size(), 2);
    }

    // A rule that the server removes while its details are still to come
    // is said to be gone, never loading for ever.
    void aRuleRemovedBeforeItsDetailsCameIsSaidToBeGone()
    {
        const QUuid ruleId = RuleHome::ruleId(eveningLights);
        const QVariantMap original = eveningLightsRule(server().home());
        auto held = std::make_shared<TestServerRequest>();
        // The rule comes back to the store and to the list, whole.
        const auto ruleBack = qScopeGuard([this, original, held]() {
            if (held->id.isValid())
                server().reply(*held, TestServerReply::error(QStringLiteral("Gone")));
            m_rules->setRules(m_rules->rules() << original);
            server().sendNotification(QStringLiteral("Rules.RuleAdded"), {{QStringLiteral("rule"), original}});
        });
        const std::function<void()> detailsAsUsual = answerDetailsOf(ruleId, [held](const TestServerRequest &request) {
            *held = request;
            return TestServerReply::none();
        });
        const auto usualAnswers = qScopeGuard(detailsAsUsual);
        // The new session's request for the details is the one that gets held. Without a drop the
        // details would already be in and nothing would be loading.
        dropTheLink();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(server().waitFor([held]() { return held->id.isValid(); }, TestBounds::sessionStarts()));
        openEditor(eveningLights);
        QTRY_COMPARE(detailsSaid("text"), QStringLiteral("Loading this rule…"));
        // Removed while the request is still held, so the editor has to learn of it from the list
        // and not from an answer to its request.
        m_rules->removeRule(ruleId);
        QObject *gone = nullptr;
        QTRY_VERIFY((gone = find(QStringLiteral("ruleGoneText"))) && gone->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("ruleDetailsPlaceholder"))->property("visible").toBool());
        // There is nothing left to save to, so Save has to stay disabled, and the step back below
        // leads to the list without a question.
        QVERIFY(!find(QStringLiteral("saveRuleButton"))->property("enabled").toBool());
        back();
        closedEditor();
    }
};

// QTEST_MAIN makes a GUI or widget application, according to the modules used, and runs the
// private slots as tests in the order of their declaration. The class with Q_OBJECT stands in a
// source file, so the code that moc makes for it has to be included below.
QTEST_MAIN(TestRuleEditor)

#include "tst_ruleeditor.moc"
