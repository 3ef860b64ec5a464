// The rule editor against the test server: a rule made by hand, a listed rule
// edited, leaving with and without changes, a rule that cannot be sent, and
// the link dropping while a save waits.
//
// With ZINTU_SCREENSHOT_DIR set, the editor for a new and for a listed rule
// and its dialogs are saved there; see interfacetest.h.

#include "interfacetest.h"

#include "../lib/rules/ruleserver.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QAbstractItemModel>
#include <QtTest>

#include <memory>

namespace {

const QUuid listedRuleId(QStringLiteral("{6f1c3a52-0d4e-4b8a-9a51-3c2f7e0b1d01}"));
const QUuid oddRuleId(QStringLiteral("{6f1c3a52-0d4e-4b8a-9a51-3c2f7e0b1d02}"));
const QUuid addedRuleId(QStringLiteral("{6f1c3a52-0d4e-4b8a-9a51-3c2f7e0b1d03}"));

// A listed rule whose condition holds an operator this program does not know.
QVariantMap oddRule()
{
    QVariantMap rule = RuleServer::rule(oddRuleId, QStringLiteral("Odd rule"));
    QVariantMap evaluator = rule.value(QStringLiteral("stateEvaluator")).toMap();
    QVariantMap descriptor = evaluator.value(QStringLiteral("stateDescriptor")).toMap();
    descriptor.insert(QStringLiteral("operator"), QStringLiteral("ValueOperatorAlmostEquals"));
    evaluator.insert(QStringLiteral("stateDescriptor"), descriptor);
    rule.insert(QStringLiteral("stateEvaluator"), evaluator);
    return rule;
}

// A listed rule whose condition has a child with a child of its own: a tree
// deeper than the editor builds, which it shows and keeps.
QVariantMap listedRule()
{
    QVariantMap rule = RuleServer::rule(listedRuleId, QStringLiteral("Evening lights"));
    QVariantMap evaluator = rule.value(QStringLiteral("stateEvaluator")).toMap();
    QVariantMap grandChild = evaluator;
    QVariantMap child = evaluator;
    child.insert(QStringLiteral("operator"), QStringLiteral("StateOperatorOr"));
    child.insert(QStringLiteral("childEvaluators"), QVariantList{grandChild});
    evaluator.insert(QStringLiteral("childEvaluators"), QVariantList{child});
    rule.insert(QStringLiteral("stateEvaluator"), evaluator);
    return rule;
}

} // namespace

class TestRuleEditor : public InterfaceTest
{
    Q_OBJECT

private:
    std::unique_ptr<RuleServer> m_rules;

    QObject *editor() { return find(QStringLiteral("ruleEditorPage")); }
    QObject *stack() { return find(QStringLiteral("thingsStack")); }

    // Opens the editor on the things stack as the rule pages do: on a new
    // rule of the rule manager, or on a clone of the listed rule of that id.
    void openEditor(const QUuid &ruleId = QUuid())
    {
        QObject *view = find(QStringLiteral("serverMainView"));
        const QString rule = ruleId.isNull()
                ? QStringLiteral("engine.ruleManager.createNewRule()")
                : QStringLiteral("engine.ruleManager.rules.getRule('%1').clone()").arg(ruleId.toString());
        QQmlExpression open(qmlContext(view), view,
                            QStringLiteral("currentStack().push(Qt.resolvedUrl('qrc:/ui/rules/RuleEditorPage.qml'),"
                                           " {engine: engine, stack: currentStack(), rule: %1, isNew: %2})")
                                    .arg(rule, ruleId.isNull() ? QStringLiteral("true") : QStringLiteral("false")));
        open.evaluate();
        QVERIFY2(!open.hasError(), qPrintable(open.error().toString()));
        QTRY_VERIFY(editor());
        QTRY_VERIFY(editor()->property("rule").value<QObject *>());
        QTRY_VERIFY(!stack()->property("busy").toBool());
    }

    // Opens the template road on a template given as a script value in the
    // catalogue's shape.
    void openRoad(const QString &ruleTemplate)
    {
        QObject *view = find(QStringLiteral("serverMainView"));
        QQmlExpression open(qmlContext(view), view,
                            QStringLiteral("(function() {"
                                           " function list(a) { return {count: a.length, get: function(i) { return a[i] || null }} }"
                                           " currentStack().push(Qt.resolvedUrl('qrc:/ui/rules/TemplateRoadPage.qml'),"
                                           " {engine: engine, stack: currentStack(), ruleTemplate: %1}) })()")
                                    .arg(ruleTemplate));
        open.evaluate();
        QVERIFY2(!open.hasError(), qPrintable(open.error().toString()));
        QTRY_VERIFY(find(QStringLiteral("templateRoadPage")));
        QTRY_VERIFY(!stack()->property("busy").toBool());
    }

    void back()
    {
        click(find(QStringLiteral("backButton")));
    }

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
        const int roleId = model->roleNames().key(role, -1);
        QVERIFY(roleId >= 0);
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(roleId).toString() == text) {
                box->setProperty("currentIndex", row);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no %1 in %2").arg(text, boxName)));
    }

    void addPart(const QString &button, const QString &thing, const QString &member)
    {
        click(find(button));
        QObject *dialog = find(QStringLiteral("rulePartDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        choose(QStringLiteral("rulePartThing"), "name", thing);
        choose(QStringLiteral("rulePartMember"), "name", member);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    QString message() { return find(QStringLiteral("ruleEditorMessage"))->property("text").toString(); }

    void save() { click(find(QStringLiteral("saveRuleButton"))); }

private slots:
    void initTestCase()
    {
        // A second light, as the demo server has.
        TestIntegrations::addInterfaceHome(server().home());
        m_rules = std::make_unique<RuleServer>(&server());
        m_rules->setRules({listedRule(), oddRule()});
        server().setReply(QStringLiteral("Rules.AddRule"),
                          TestServerReply::success({{QStringLiteral("ruleError"), QStringLiteral("RuleErrorNoError")},
                                                    {QStringLiteral("ruleId"), addedRuleId}}));
        server().setReply(QStringLiteral("Rules.EditRule"),
                          TestServerReply::success({{QStringLiteral("ruleError"), QStringLiteral("RuleErrorNoError")}}));
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QObject *view = find(QStringLiteral("serverMainView"));
        QQmlExpression fetched(qmlContext(view), view, QStringLiteral("engine.ruleManager.rules.count === 2"
                                                                      " && !engine.ruleManager.fetchingData"));
        QTRY_VERIFY_WITH_TIMEOUT(fetched.evaluate().toBool(), 10000);
    }

    void aRuleMadeByHandIsAddedWithAllItsParts()
    {
        openEditor();
        shoot(QStringLiteral("rule-editor-new-empty"));
        set(QStringLiteral("ruleNameField"), "text", QStringLiteral("Warm light"));
        addPart(QStringLiteral("addEventButton"), QStringLiteral("Living room light"), QStringLiteral("power"));
        click(find(QStringLiteral("addConditionButton")));
        QObject *dialog = find(QStringLiteral("rulePartDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        choose(QStringLiteral("rulePartThing"), "name", QStringLiteral("Bathroom thermostat"));
        choose(QStringLiteral("rulePartMember"), "name", QStringLiteral("temperature"));
        set(QStringLiteral("rulePartOperator"), "currentIndex", 3);
        shoot(QStringLiteral("rule-editor-condition-dialog"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        addPart(QStringLiteral("addActionButton"), QStringLiteral("Living room light"), QStringLiteral("brightness"));
        click(find(QStringLiteral("addCalendarItemButton")));
        QObject *timeDialog = find(QStringLiteral("timeItemDialog"));
        QTRY_VERIFY(timeDialog->property("opened").toBool());
        set(QStringLiteral("timeItemTime"), "text", QStringLiteral("18:30"));
        QVERIFY(QMetaObject::invokeMethod(timeDialog, "accept"));
        QTRY_VERIFY(!timeDialog->property("visible").toBool());
        shoot(QStringLiteral("rule-editor-new-filled"));

        save();
        QTRY_VERIFY_WITH_TIMEOUT(server().lastRequest(QStringLiteral("Rules.AddRule")).isValid(), 10000);
        const QVariantMap sent = server().lastRequest(QStringLiteral("Rules.AddRule")).params;
        QCOMPARE(sent.value(QStringLiteral("name")).toString(), QStringLiteral("Warm light"));
        QVERIFY(!sent.contains(QStringLiteral("ruleId")));
        const QVariantList events = sent.value(QStringLiteral("eventDescriptors")).toList();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).toMap().value(QStringLiteral("thingId")).toUuid(),
                 server().home().thingId(QStringLiteral("Living room light")));
        const QVariantMap condition = sent.value(QStringLiteral("stateEvaluator")).toMap()
                .value(QStringLiteral("stateDescriptor")).toMap();
        QCOMPARE(condition.value(QStringLiteral("thingId")).toUuid(),
                 server().home().thingId(QStringLiteral("Bathroom thermostat")));
        QCOMPARE(condition.value(QStringLiteral("operator")).toString(), QStringLiteral("ValueOperatorGreater"));
        const QVariantList actions = sent.value(QStringLiteral("actions")).toList();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.at(0).toMap().value(QStringLiteral("actionTypeId")).toUuid(),
                 server().home().actionTypeId(QStringLiteral("sampleDimmableLight"), QStringLiteral("brightness")));
        QCOMPARE(actions.at(0).toMap().value(QStringLiteral("ruleActionParams")).toList().size(), 1);
        const QVariantList calendar = sent.value(QStringLiteral("timeDescriptor")).toMap()
                .value(QStringLiteral("calendarItems")).toList();
        QCOMPARE(calendar.size(), 1);
        QCOMPARE(calendar.at(0).toMap().value(QStringLiteral("startTime")).toString(), QStringLiteral("18:30"));
        closedEditor();
        QVERIFY(!server().lastRequest(QStringLiteral("Rules.EditRule")).isValid());
    }

    void aListedRuleIsEditedWithItsId()
    {
        openEditor(listedRuleId);
        QCOMPARE(find(QStringLiteral("ruleNameField"))->property("text").toString(), QStringLiteral("Evening lights"));
        QCOMPARE(find(QStringLiteral("conditionRows"))->property("count").toInt(), 2);
        shoot(QStringLiteral("rule-editor-listed"));
        click(find(QStringLiteral("removeExitAction")));
        save();
        QTRY_VERIFY_WITH_TIMEOUT(server().lastRequest(QStringLiteral("Rules.EditRule")).isValid(), 10000);
        const QVariantMap sent = server().lastRequest(QStringLiteral("Rules.EditRule")).params;
        QCOMPARE(sent.value(QStringLiteral("ruleId")).toUuid(), listedRuleId);
        QVERIFY(sent.value(QStringLiteral("exitActions")).toList().isEmpty());
        const QVariantList children = sent.value(QStringLiteral("stateEvaluator")).toMap()
                .value(QStringLiteral("childEvaluators")).toList();
        QCOMPARE(children.size(), 1);
        QCOMPARE(children.at(0).toMap().value(QStringLiteral("operator")).toString(), QStringLiteral("StateOperatorOr"));
        QCOMPARE(children.at(0).toMap().value(QStringLiteral("childEvaluators")).toList().size(), 1);
        closedEditor();
    }

    void leavingWithAChangeOffersToDiscardIt()
    {
        openEditor(listedRuleId);
        tap(find(QStringLiteral("ruleEnabledSwitch")));
        QTRY_VERIFY(!find(QStringLiteral("ruleEnabledSwitch"))->property("checked").toBool());
        back();
        QObject *dialog = find(QStringLiteral("discardDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(editor());
        shoot(QStringLiteral("rule-editor-discard"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        closedEditor();

        openEditor();
        back();
        closedEditor();
        QVERIFY(!find(QStringLiteral("discardDialog")));
    }

    void aTemplateFilledWithAButtonAndTwoLightsIsAdded()
    {
        server().clearRequests();
        openRoad(QStringLiteral(
                "{description: 'Turn on lights', ruleNameTemplate: '%0 turns on %1',"
                " eventDescriptorTemplates: list([{interfaceName: 'thermostat', eventName: 'buttonPressed',"
                "   selectionId: 0, selectionMode: 1, paramDescriptors: list([])}]),"
                " stateEvaluatorTemplate: null, timeDescriptorTemplate: null,"
                " ruleActionTemplates: list([{interfaceName: 'light', actionName: 'power', selectionId: 1,"
                "   selectionMode: 2, ruleActionParamTemplates: list([{paramName: 'power', value: true,"
                "   eventInterface: '', eventName: '', eventParamName: ''}])}]),"
                " ruleExitActionTemplates: list([])}"));
        QObject *button = nullptr;
        QTRY_VERIFY((button = find(QStringLiteral("templateThing_Bathroom thermostat"))));
        shoot(QStringLiteral("template-road-event"));
        click(button);
        QObject *light = nullptr;
        QObject *kitchen = nullptr;
        QTRY_VERIFY((light = find(QStringLiteral("templateThing_Living room light"))));
        QTRY_VERIFY((kitchen = find(QStringLiteral("templateThing_Kitchen light"))));
        tap(light);
        tap(kitchen);
        QTRY_VERIFY(kitchen->property("checked").toBool());
        shoot(QStringLiteral("template-road-lights"));
        click(find(QStringLiteral("templateChooseThings")));
        QObject *review = nullptr;
        QTRY_VERIFY((review = find(QStringLiteral("templateReview"))) && review->property("visible").toBool());
        click(review);
        QTRY_VERIFY(editor());
        QTRY_VERIFY(!stack()->property("busy").toBool());
        QVERIFY(!find(QStringLiteral("templateRoadPage")));
        QCOMPARE(find(QStringLiteral("ruleNameField"))->property("text").toString(),
                 QStringLiteral("Bathroom thermostat turns on Kitchen light, Living room light"));
        shoot(QStringLiteral("template-road-review"));
        save();
        QTRY_VERIFY_WITH_TIMEOUT(server().lastRequest(QStringLiteral("Rules.AddRule")).isValid(), 10000);
        const QVariantMap sent = server().lastRequest(QStringLiteral("Rules.AddRule")).params;
        QCOMPARE(sent.value(QStringLiteral("name")).toString(),
                 QStringLiteral("Bathroom thermostat turns on Kitchen light, Living room light"));
        const QVariantList events = sent.value(QStringLiteral("eventDescriptors")).toList();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).toMap().value(QStringLiteral("thingId")).toUuid(),
                 server().home().thingId(QStringLiteral("Bathroom thermostat")));
        const QVariantList actions = sent.value(QStringLiteral("actions")).toList();
        QCOMPARE(actions.size(), 2);
        QSet<QUuid> lights;
        for (const QVariant &action : actions) {
            const QVariantMap map = action.toMap();
            lights.insert(map.value(QStringLiteral("thingId")).toUuid());
            const QVariantList params = map.value(QStringLiteral("ruleActionParams")).toList();
            QCOMPARE(params.size(), 1);
            QCOMPARE(params.at(0).toMap().value(QStringLiteral("value")), QVariant(true));
        }
        QCOMPARE(lights, (QSet<QUuid>{server().home().thingId(QStringLiteral("Living room light")),
                                      server().home().thingId(QStringLiteral("Kitchen light"))}));
        closedEditor();
    }

    void aRuleThatCannotBeSentIsNotSaved()
    {
        server().clearRequests();
        openEditor(oddRuleId);
        save();
        QTRY_VERIFY(message().contains(QStringLiteral("cannot send")));
        QVERIFY(sync());
        QVERIFY(!server().lastRequest(QStringLiteral("Rules.EditRule")).isValid());
        QVERIFY(editor());
        shoot(QStringLiteral("rule-editor-cannot-send"));
        QVERIFY(!editor()->property("waiting").toBool());
        editor()->setProperty("saved", true);
        back();
        closedEditor();
    }

    void aSaveLostWithTheLinkKeepsTheChanges()
    {
        server().holdBack(QStringLiteral("Rules.AddRule"));
        openEditor();
        set(QStringLiteral("ruleNameField"), "text", QStringLiteral("Night mode"));
        addPart(QStringLiteral("addActionButton"), QStringLiteral("Living room light"), QStringLiteral("power"));
        save();
        QTRY_VERIFY_WITH_TIMEOUT(server().lastRequest(QStringLiteral("Rules.AddRule")).isValid(), 10000);
        QVERIFY(editor()->property("waiting").toBool());
        server().closeConnections();
        QTRY_VERIFY_WITH_TIMEOUT(message().contains(QStringLiteral("may not have been saved")), 10000);
        QVERIFY(!editor()->property("waiting").toBool());
        QCOMPARE(find(QStringLiteral("ruleNameField"))->property("text").toString(), QStringLiteral("Night mode"));
        QCOMPARE(find(QStringLiteral("actionRows"))->property("count").toInt(), 1);
        shoot(QStringLiteral("rule-editor-link-lost"));
        server().removeHandlers(QStringLiteral("Rules.AddRule"));
        server().setReply(QStringLiteral("Rules.AddRule"),
                          TestServerReply::success({{QStringLiteral("ruleError"), QStringLiteral("RuleErrorNoError")},
                                                    {QStringLiteral("ruleId"), addedRuleId}}));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("saveRuleButton"))->property("enabled").toBool(), 30000);
        QCOMPARE(find(QStringLiteral("ruleNameField"))->property("text").toString(), QStringLiteral("Night mode"));
        save();
        closedEditor();
        QCOMPARE(server().lastRequest(QStringLiteral("Rules.AddRule")).params.value(QStringLiteral("name")).toString(),
                 QStringLiteral("Night mode"));
    }
};

QTEST_MAIN(TestRuleEditor)

#include "tst_ruleeditor.moc"
