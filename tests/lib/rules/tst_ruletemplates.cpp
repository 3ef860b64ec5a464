/*
 * Loads rule templates from JSON that the tests write to temporary folders, and checks both the
 * resulting objects and the log. A Catalogue writes the files and then builds a RuleTemplates on
 * the folder, which reads them in its constructor. For this reason a test that looks at messages
 * starts its TestLogCapture before the Catalogue. The tests cover which files are loaded and in
 * what order, what becomes of missing or unknown values, and how an empty catalogue behaves as a
 * list model.
 */
#include "rules/calendaritemtemplate.h"
#include "rules/calendaritemtemplates.h"
#include "rules/eventdescriptortemplate.h"
#include "rules/eventdescriptortemplates.h"
#include "rules/ruleactionparamtemplate.h"
#include "rules/ruleactionparamtemplates.h"
#include "rules/ruleactiontemplate.h"
#include "rules/ruleactiontemplates.h"
#include "rules/ruletemplate.h"
#include "rules/ruletemplates.h"
#include "rules/statedescriptortemplate.h"
#include "rules/stateevaluatortemplate.h"
#include "rules/timedescriptortemplate.h"
#include "testlogcapture.h"
#include "types/paramdescriptor.h"
#include "types/paramdescriptors.h"
#include "types/repeatingoption.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Files = QMap<QString, QByteArray>;
// Lets the map be used as a test data column. The alias is needed because the macro would take the
// comma in QMap<QString, QByteArray> as a separator between two arguments.
Q_DECLARE_METATYPE(Files)

namespace {

// Builds a file with one minimal template per description; {"B"} gives {"templates":
// [{"description": "B", "ruleNameTemplate": "%0"}]}. Descriptions are inserted without escaping,
// so they must not contain quotes or backslashes.
QByteArray templateFile(const QStringList &descriptions)
{
    QStringList templates;
    for (const QString &description : descriptions)
        templates.append(QStringLiteral(R"({"description": ")") + description
                         + QStringLiteral(R"(", "ruleNameTemplate": "%0"})"));
    return (QStringLiteral(R"({"templates": [)") + templates.join(QLatin1Char(',')) + QStringLiteral("]}")).toUtf8();
}

// A catalogue read from files of the test's own, written to a fresh folder.
struct Catalogue
{
    explicit Catalogue(const Files &files)
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // The QFile is closed at the end of each pass, so the contents are on disk before the
            // folder is read. A file that can't be opened is left out and shows up later as a
            // missing description.
            QFile file(folder.filePath(it.key()));
            if (file.open(QFile::WriteOnly))
                file.write(it.value());
        }
        templates = std::make_unique<RuleTemplates>(folder.path());
    }

    QStringList descriptions() const
    {
        QStringList result;
        for (int row = 0; row < templates->count(); ++row)
            result.append(templates->get(row)->description());
        return result;
    }

    // Declared before the templates so that it is destroyed after them; its destructor removes the
    // folder and the files in it.
    QTemporaryDir folder;
    std::unique_ptr<RuleTemplates> templates;
};

} // namespace

class TestRuleTemplates : public QObject
{
    Q_OBJECT

private slots:
    void brokenFilesAreSkippedAndLoadingGoesOn_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("warning");
        // The numbers expected in the "Loaded" log lines, in order. They are running totals over
        // the files, not counts per file.
        QTest::addColumn<QStringList>("totals");

        // A.json brings two templates and b.json one more, hence "2" and "3". The third file
        // contains valid JSON but its name does not end in .json, so it adds neither a template
        // nor a log line.
        QTest::newRow("files load by name in any case")
                << Files{{"b.json", templateFile({"B"})}, {"A.json", templateFile({"A1", "A2"})},
                         {"c.JSON.txt", templateFile({"not json by name"})}}
                << QStringList{"A1", "A2", "B"} << QString() << QStringList{"2", "3"};
        // The broken file gives a warning but no "Loaded" line, so the only total is the "1" from
        // b.json.
        QTest::newRow("invalid JSON is skipped, later files still load")
                << Files{{"a.json", "{\"templates\": [ {\"description\": "}, {"b.json", templateFile({"B"})}}
                << QStringList{"B"} << QStringLiteral("Error reading rule template json from file:")
                << QStringList{"1"};
        // Unlike a broken file, b.json still logs a line here, with the total unchanged: 1, then 1
        // again, then 2.
        QTest::newRow("a root without templates adds nothing, the total goes on")
                << Files{{"a.json", templateFile({"A"})}, {"b.json", "{\"other\": []}"},
                         {"c.json", templateFile({"C"})}}
                << QStringList{"A", "C"} << QString() << QStringList{"1", "1", "2"};
    }

    void brokenFilesAreSkippedAndLoadingGoesOn()
    {
        QFETCH(Files, files);
        QFETCH(QStringList, expected);
        QFETCH(QString, warning);
        QFETCH(QStringList, totals);
        TestLogCapture log(QStringLiteral("RuleManager.debug=true"));
        Catalogue catalogue(files);
        QCOMPARE(catalogue.descriptions(), expected);
        // An empty warning column means that no warning at all may be logged, not that warnings
        // are ignored.
        if (warning.isEmpty())
            QCOMPARE(log.warnings(), QStringList());
        else
            QVERIFY2(log.warnings().join('\n').contains(warning), qPrintable(log.warnings().join('\n')));
        QStringList loaded;
        for (const QString &line : log.lines(QStringLiteral("RuleManager"))) {
            if (line.startsWith(QLatin1String("Loaded ")))
                loaded.append(line.section(QLatin1Char(' '), 1, 1));
        }
        QCOMPARE(loaded, totals);
    }

    // Loads one template in which values are missing or unknown in many places, and pins down what
    // each becomes. The template must survive as a whole: bad enum texts turn into a default or
    // -1, and only incomplete action parameters are dropped.
    void oddPartsAreReadAsDocumented()
    {
        const QByteArray odd = R"({"templates": [{
            "description": "Odd", "ruleNameTemplate": "%0",
            "eventDescriptorTemplates": [{"interfaceName": "button", "interfaceEvent": "pressed", "selectionId": 2,
                "selectionMode": "SelectionModeInterface",
                "params": [{"name": "count", "value": 3}, {"name": "kind", "value": "long", "operator": "Nonsense"}]}],
            "stateEvaluatorTemplate": {"stateOperatorTemplate": "StateOperatorXor",
                "stateDescriptorTemplate": {"interfaceName": "light", "interfaceState": "power",
                    "selectionMode": "SelectionModeEverything", "value": true}},
            "timeDescriptorTemplate": {"calendarItemTemplates": [{"startTime": "06:30", "duration": 5}]},
            "ruleActionTemplates": [{"interfaceName": "light", "interfaceAction": "power", "selectionMode": "Many",
                "params": [{"name": "power", "eventInterface": "button", "eventName": "pressed"},
                           {"name": "level", "eventInterface": "button", "eventName": "pressed",
                            "eventParamName": "count"}]}],
            "ruleExitActionTemplates": [{"interfaceName": "light", "interfaceAction": "power",
                "params": [{"name": "power"}]}]
        }]})";
        // Both categories are switched on because the operator warning is logged under "default"
        // and the parameter warnings under "RuleManager".
        TestLogCapture log(QStringLiteral("RuleManager.debug=true\ndefault.debug=true"));
        Catalogue catalogue({{"odd.json", odd}});
        QCOMPARE(catalogue.templates->count(), 1);
        RuleTemplate *ruleTemplate = catalogue.templates->get(0);

        const QString warnings = log.warnings().join('\n');
        QVERIFY2(warnings.contains("default: BROKEN Template: Operator missing for event descriptor template"),
                 qPrintable(warnings));
        QVERIFY(warnings.contains("RuleManager: Invalid rule action param name on rule template: \"power\""));
        QVERIFY(warnings.contains("RuleManager: Invalid rule exit action param name on rule template: \"power\""));

        EventDescriptorTemplate *event = ruleTemplate->eventDescriptorTemplates()->get(0);
        // For the event the given mode text ends up as SelectionModeDevice, while the unknown
        // texts of the state and the action further down become -1.
        QCOMPARE(event->selectionMode(), EventDescriptorTemplate::SelectionModeDevice);
        QCOMPARE(event->selectionId(), 2);
        // A value without operator is still a condition.
        QCOMPARE(event->paramDescriptors()->rowCount(), 2);
        // JSON has a single number type, so the 3 in the file is compared with a double.
        QCOMPARE(event->paramDescriptors()->get(0)->value(), QVariant(3.0));
        // An operator text that names no known operator gives -1; the cast allows the comparison
        // with a plain number.
        QCOMPARE(int(event->paramDescriptors()->get(1)->operatorType()), -1);

        StateEvaluatorTemplate *state = ruleTemplate->stateEvaluatorTemplate();
        QVERIFY(state);
        QCOMPARE(int(state->stateOperator()), -1);
        QCOMPARE(int(state->stateDescriptorTemplate()->selectionMode()), -1);
        QCOMPARE(int(state->stateDescriptorTemplate()->valueOperator()), -1);

        CalendarItemTemplate *calendarItem =
                ruleTemplate->timeDescriptorTemplate()->calendarItemTemplates()->get(0);
        // The file says nothing about editing or repeating. The item is then editable and still
        // has a repeating option, with mode -1 and empty day lists, so callers need no null check
        // for it.
        QVERIFY(calendarItem->editable());
        QCOMPARE(calendarItem->startTime(), QTime(6, 30));
        QCOMPARE(int(calendarItem->repeatingOption()->repeatingMode()), -1);
        QCOMPARE(calendarItem->repeatingOption()->weekDays(), QVariantList());
        QCOMPARE(calendarItem->repeatingOption()->monthDays(), QVariantList());

        RuleActionTemplate *action = ruleTemplate->ruleActionTemplates()->get(0);
        QCOMPARE(int(action->selectionMode()), -1);
        // "power" names an event but no event parameter and has no value either, so it is dropped
        // with a warning. "level" is complete and moves up to row 0.
        QCOMPARE(action->ruleActionParamTemplates()->rowCount(), 1);
        RuleActionParamTemplate *param = action->ruleActionParamTemplates()->get(0);
        QCOMPARE(param->paramName(), QStringLiteral("level"));
        QCOMPARE(param->eventParamName(), QStringLiteral("count"));
        QVERIFY(!param->value().isValid());
        // The exit action loses its only parameter but is itself kept. Its selection mode is
        // absent, not unknown, and so becomes SelectionModeDevice instead of -1.
        QCOMPARE(ruleTemplate->ruleExitActionTemplates()->get(0)->ruleActionParamTemplates()->rowCount(), 0);
        QCOMPARE(ruleTemplate->ruleExitActionTemplates()->get(0)->selectionMode(),
                 RuleActionTemplate::SelectionModeDevice);
        // One entry each for the event, the state, the action and the exit action, in that order.
        // Duplicates are kept, so "light" appears three times.
        QCOMPARE(ruleTemplate->interfaces(), (QStringList{"button", "light", "light", "light"}));
    }

    void theCatalogueIsAListModel()
    {
        // The folder stays empty, so the model has no rows, and get(0) must return null instead of
        // reading past the end.
        QTemporaryDir folder;
        RuleTemplates templates(folder.path());
        QAbstractItemModelTester tester(&templates, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(templates.count(), 0);
        QVERIFY(!templates.get(0));
        QCOMPARE(templates.roleNames().value(RuleTemplates::RoleDescription), QByteArray("description"));
        QCOMPARE(templates.roleNames().value(RuleTemplates::RoleInterfaces), QByteArray("interfaces"));
    }
};

QTEST_GUILESS_MAIN(TestRuleTemplates)
#include "tst_ruletemplates.moc"
