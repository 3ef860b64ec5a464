// The context analysis against the things of a connected engine: the sample
// home with two more things (for a name filter in any case and an accented
// letter) and three more actions of the thermostat, whose defaults fill the
// parameter template of "execute".

#include "scripts/codecompletion.h"

#include "enginefixture.h"
#include "scripttext.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

using Entry = CompletionModel::Entry;

// The identifier is derived from the name, so it is the same in every run; two parameters with one
// name would share it. The default value keeps its variant type, which later decides how it is
// written in the "execute" template.
QVariantMap paramType(const QString &name, const QString &type, const QVariant &defaultValue)
{
    return {{"id", QUuid::createUuidV5(QUuid(), name).toString()}, {"name", name}, {"displayName", name},
            {"type", type}, {"index", 0}, {"defaultValue", defaultValue}};
}

// The prefix "action " keeps an action's identifier apart from that of a parameter with the same
// name. A test below derives the identifier of "schedule" in the same way, so the prefix must stay
// the same in both places.
QVariantMap actionType(const QString &name, const QVariantList &paramTypes)
{
    return {{"id", QUuid::createUuidV5(QUuid(), "action " + name).toString()}, {"name", name},
            {"displayName", name}, {"index", 10}, {"paramTypes", paramTypes}};
}

// Changes the server's sample data in place. It has to run before the client connects and fetches,
// or the tests would look for things and actions the engine never received.
void addFixture(SampleHome &home)
{
    for (QVariant &thingClass : home.thingClasses) {
        // toMap() and toList() give copies, so the added actions reach the home only through the
        // insert and the assignment at the end of the loop body.
        QVariantMap map = thingClass.toMap();
        if (map.value("name") != "sampleThermostat")
            continue;
        QVariantList actions = map.value("actionTypes").toList();
        actions << actionType("dim", {paramType("level", "Int", 50), paramType("name", "String", "x")})
                << actionType("schedule", {paramType("hours", "Int", 8), paramType("enabled", "Bool", true),
                                           paramType("factor", "Double", 0.5),
                                           paramType("label", "String", "say \"hi\" \\ now")})
                << actionType("reset", {});
        map.insert("actionTypes", actions);
        thingClass = map;
    }
    // The added things are copies of the light with a new identifier and name. They keep its thing
    // class, and so have the same states, actions and events.
    const QVariantMap light = home.thing("Living room light");
    for (const QString name : {"Kitchen light", "kitchen fan", "Küchenlicht"}) {
        QVariantMap thing = light;
        thing.insert("id", QUuid::createUuidV5(QUuid(), name).toString());
        thing.insert("name", name);
        home.things.append(thing);
    }
}

QString idOf(const EngineFixture &fixture, const QString &thingName)
{
    return fixture.server.home().thingId(thingName).toString();
}

// Lists the rows as the proxy shows them, after filtering and sorting. Comparisons with this list
// therefore check the order as well as the content.
QStringList shown(const CompletionProxyModel *proxy)
{
    QStringList rows;
    for (int row = 0; row < proxy->rowCount(); ++row)
        rows.append(proxy->get(row).displayText);
    return rows;
}

// Reaches the unfiltered list behind the proxy, so that a test can fill it directly.
CompletionModel *candidates(const CodeCompletion &completion)
{
    return qobject_cast<CompletionModel *>(completion.model()->sourceModel());
}

// The order is by character code and not by a dictionary: "Küchenlicht" follows "Kitchen light"
// because ü comes after i, and "kitchen fan" is last because small letters come after capitals.
// Filtering by name ignores case all the same.
const QStringList allThings{"Bathroom thermostat", "Garage wallbox", "Grid meter", "Kitchen light", "Küchenlicht",
                            "Living room light", "kitchen fan"};
const QStringList statementKeywords{"do", "else", "for", "if", "print", "var", "while"};

} // namespace

class TestCodeCompletionAnalysis : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and connected once. The data functions use it as well, to look up
    // identifiers, which works because initTestCase() runs before them.
    std::unique_ptr<EngineFixture> m_fixture;

    // A script with a few ids, where line stands in the Timer's block.
    QString script(const QString &timerLine, const QString &rootLine = QString()) const
    {
        // The four texts are put in by a single arg() call, which replaces the places in one pass;
        // a "%1" inside a given line would stay as it is. The ids lamp, myLamp, myTimer and root
        // and the two assigned properties of the Timer are what the expected lists below are built
        // on.
        return QStringLiteral("import QtQuick 2.0\n"
                              "Item {\n"
                              "    id: root\n"
                              "    ThingAction {\n"
                              "        id: lamp\n"
                              "        thingId: \"%1\" // Bathroom thermostat\n"
                              "        actionName: \"dim\"\n"
                              "        function toggle() {\n"
                              "        }\n"
                              "    }\n"
                              "    ThingState {\n"
                              "        id: myLamp\n"
                              "        thingId: \"%2\"\n"
                              "    }\n"
                              "    Timer {\n"
                              "        id: myTimer\n"
                              "        interval: 500\n"
                              "%3\n"
                              "    }\n"
                              "%4\n"
                              "}\n")
                .arg(idOf(*m_fixture, "Bathroom thermostat"), idOf(*m_fixture, "Living room light"), timerLine,
                     rootLine);
    }

    // The completion on the document, with the fixture's engine, analysed
    // once at the position.
    void analyseAt(CodeCompletion &completion, QTextDocument &document, int position) const
    {
        // The order counts: a position is refused while there is no document, and setting a
        // document puts the cursor back to the start. update() comes last because it analyses at
        // the position set before it.
        completion.setEngine(m_fixture->engine);
        completion.setTextDocument(&document);
        completion.setCursorPosition(position);
        completion.update();
    }

    // A block of its own in the root, with the line in it.
    QString block(const QString &type, const QString &lines) const
    {
        // The lines may hold the cursor marker and an unfinished string. The closing brace goes on
        // a line of its own, so nothing follows the cursor on the line being typed.
        return script(QString(), QStringLiteral("    %1 {\n%2\n    }").arg(type, lines));
    }

private slots:
    // The additions go in before the connection is made. The count of 7 makes a failed or partial
    // fetch stop the run here, instead of showing up as wrong lists in many rows.
    void initTestCase()
    {
        m_fixture = std::make_unique<EngineFixture>();
        addFixture(m_fixture->server.home());
        QVERIFY(m_fixture->connectAndFetch());
        QCOMPARE(m_fixture->thingManager()->things()->rowCount(), 7);
    }

    void cleanupTestCase() { m_fixture.reset(); }

    // Each row is a text with the cursor marked, the rows shown afterwards, the filter, its case
    // rule and whether hint is emitted. Hints go with the values in quotes, groups 1 to 8, when
    // there is something to look up; imports, values, members and code give none.
    void eachContextOffersItsCandidates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("hint");

        // Where nothing changes, the list and filter set before the analysis
        // stay: one entry "sentinel", filtered by "se" in any case.
        const QStringList unchanged{"sentinel"};
        const QString light = idOf(*m_fixture, "Living room light");
        const QString thermostat = idOf(*m_fixture, "Bathroom thermostat");
        const QString wallbox = idOf(*m_fixture, "Garage wallbox");

        // 1: thing identifiers, by name in any case.
        QTest::newRow("1 thingId: every thing")
                << block("ThingState", "        thingId: \"|") << allThings << "" << false << true;
        // The third name with a K stays out: "Küchenlicht" does not start with "kit", whatever the
        // case.
        QTest::newRow("1 thingId: Kit in any case")
                << block("ThingState", "        thingId: \"Kit|") << QStringList{"Kitchen light", "kitchen fan"}
                << "Kit" << false << true;
        // The filter reaches from the opening quote to the cursor, blanks included. Had it been
        // cut to the last word, "wa" would match no name here.
        QTest::newRow("1 thingId: a name with a blank")
                << block("ThingState", "        thingId: \"Garage wa|") << QStringList{"Garage wallbox"}
                << "Garage wa" << false << true;
        QTest::newRow("1 thingId: an accented letter")
                << block("ThingState", "        thingId: \"kü|") << QStringList{"Küchenlicht"} << "kü" << false
                << true;
        // With the cursor behind the comment, the filter is the identifier, the closing quote and
        // the comment together. That is exactly the text the entry inserts, so the filter has to
        // match an entry's text as well as its shown name; otherwise the list would be empty.
        QTest::newRow("1 thingId: after a chosen thing, the one whose text it is")
                << block("ThingState", "        thingId: \"" + wallbox + "\" // Garage wallbox|")
                << QStringList{"Garage wallbox"} << wallbox + "\" // Garage wallbox" << false << true;
        // An empty list is not the same as an unchanged one: the sentinel is gone, the filter is
        // the typed text and the hint is emitted. The apostrophe, dot and parentheses did not end
        // the value.
        QTest::newRow("1 thingId: other characters keep the context")
                << block("ThingState", "        thingId: \"Mr. O'Neil's (lamp)|") << QStringList()
                << "Mr. O'Neil's (lamp)" << false << true;

        // 2 to 7: the types of the block's thing, or of its interface.
        QTest::newRow("2 stateTypeId: the types of the block's thing")
                << block("ThingState", "        thingId: \"" + light + "\"\n        stateTypeId: \"|")
                << QStringList{"brightness", "connected", "power"} << "" << true << true;
        // The state types depend on the thing named in the same block. With no thingId there, the
        // analysis leaves list, filter and case rule alone and emits no hint.
        QTest::newRow("2 stateTypeId: without a thing nothing changes")
                << block("ThingState", "        stateTypeId: \"|") << unchanged << "se" << false << false;
        QTest::newRow("2 stateTypeId: an unknown thing changes nothing")
                << block("ThingState", "        thingId: \"{00000000-0000-0000-0000-000000000001}\"\n"
                                       "        stateTypeId: \"|")
                << unchanged << "se" << false << false;
        QTest::newRow("3 stateName: of the thing")
                << block("ThingState", "        thingId: \"" + light + "\"\n        stateName: \"po|")
                << QStringList{"power"} << "po" << true << true;
        // A block without a thing takes its types from the interface it names. The interface
        // "light" has just "power", where the light itself also has brightness and connected.
        QTest::newRow("3 stateName: of the interface")
                << block("InterfaceState", "        interfaceName: \"light\"\n        stateName: \"|")
                << QStringList{"power"} << "" << true << true;
        QTest::newRow("3 stateName: an unknown interface changes nothing")
                << block("InterfaceState", "        interfaceName: \"nosuch\"\n        stateName: \"|") << unchanged
                << "se" << false << false;
        QTest::newRow("3 stateName: neither thing nor interface changes nothing")
                << block("ThingState", "        stateName: \"|") << unchanged << "se" << false << false;
        // Six entries: dim, reset and schedule come from addFixture(), the others from the sample
        // thermostat. They are sorted together by name.
        QTest::newRow("4 actionTypeId: case-sensitive")
                << block("ThingAction", "        thingId: \"" + thermostat + "\"\n        actionTypeId: \"|")
                << QStringList{"boost", "dim", "mode", "reset", "schedule", "targetTemperature"} << "" << true
                << true;
        // What is typed is compared with the action's name, although the property takes an
        // identifier and choosing the entry inserts one.
        QTest::newRow("4 actionTypeId: by the name")
                << block("ThingAction", "        thingId: \"" + thermostat + "\"\n        actionTypeId: \"sch|")
                << QStringList{"schedule"} << "sch" << true << true;
        // The identifiers used for the things have a brace at both ends and so leave the blocks
        // balanced. A single open brace does not: the cursor then stands in an inner block without
        // a thingId, and nothing is found to offer.
        QTest::newRow("4 actionTypeId: a brace typed in the value opens a block of its own")
                << block("ThingAction", "        thingId: \"" + thermostat + "\"\n        actionTypeId: \"{|")
                << unchanged << "se" << false << false;
        QTest::newRow("5 actionName") << block("ThingAction", "        thingId: \"" + light + "\"\n        actionName: \"|")
                                      << QStringList{"alert", "brightness", "power"} << "" << true << true;
        // The action list shrinks in the same way as the states: "power" alone for the interface,
        // against alert, brightness and power for the thing in the row before.
        QTest::newRow("5 actionName: of the interface")
                << block("InterfaceAction", "        interfaceName: \"light\"\n        actionName: \"|")
                << QStringList{"power"} << "" << true << true;
        QTest::newRow("6 eventTypeId")
                << block("ThingEvent", "        thingId: \"" + thermostat + "\"\n        eventTypeId: \"b|")
                << QStringList{"batteryLevel", "buttonPressed"} << "b" << true << true;
        QTest::newRow("7 eventName: of the interface")
                << block("InterfaceEvent", "        interfaceName: \"button\"\n        eventName: \"|")
                << QStringList{"pressed"} << "" << true << true;

        // 8: the catalogue's interfaces.
        QTest::newRow("8 interfaceName") << block("InterfaceState", "        interfaceName: \"lig|")
                                         << QStringList{"light", "lightsensor"} << "lig" << true << true;

        // 9 and 10: import lines.
        QTest::newRow("9 imp") << "imp|" << QStringList{"import"} << "imp" << true << false;
        QTest::newRow("9 impor") << "impor|" << QStringList{"import"} << "impor" << true << false;
        // The filter is the word without its indentation. "import" does not start with
        // "important", so nothing is shown, yet the sentinel has been replaced.
        QTest::newRow("9 only the whole line: indented, a longer word")
                << "    important|" << QStringList() << "important" << true << false;
        // The filter starts after "import ", so the module is matched by "Q" and not by the whole
        // line. With nothing typed after the blank, the next row shows both modules.
        QTest::newRow("10 import Q") << "import Q|" << QStringList{"QtQuick 2.0"} << "Q" << true << false;
        QTest::newRow("10 import and a blank") << "import |" << QStringList{"QtQuick 2.0", "zintu 1.0"} << ""
                                               << true << false;

        // 11: a property's value: ids and the type names of values.
        QTest::newRow("11 interval: 50, nothing starts with 50")
                << script("        interval: 50|") << QStringList() << "50" << true << false;
        // The ids come from the whole script and not just from the block: myLamp belongs to the
        // ThingState beside the Timer. The filter is case-sensitive and leaves out lamp and root.
        QTest::newRow("11 target: my, the ids")
                << script("        target: my|") << QStringList{"myLamp", "myTimer"} << "my" << true << false;
        // The property need not exist in the type: a Timer has no val12, and its value is
        // completed all the same.
        QTest::newRow("11 digits in the property name")
                << script("        val12: J|") << QStringList{"JSON"} << "J" << true << false;
        // The list is sorted in groups, not as one alphabet: the four ids come first, then the
        // other names with capitals before small letters, which puts console at the very end.
        QTest::newRow("11 every id, the script objects and the attached names")
                << script("        target: |")
                << QStringList{"lamp", "myLamp", "myTimer", "root", "Action", "Alarm", "Animation", "Component",
                               "JSON", "Thing", "console"}
                << "" << true << false;

        // 12: after a dot.
        QTest::newRow("12 lamp.ex: the action of its block")
                << script("        onTriggered: lamp.ex|") << QStringList{"execute"} << "ex" << true << false;
        // Properties come before methods, each part sorted. Unlike a declaration in the block, a
        // member after a dot is offered even if it is assigned, such as id and thingId. The type
        // supplies actionTypeId, which the block never mentions, and the block itself supplies the
        // function toggle.
        QTest::newRow("12 lamp.: the type's members, the block's own statements and functions")
                << script("            lamp.|")
                << QStringList{"actionName", "actionTypeId", "id", "thingId", "execute", "toggle"} << "" << true
                << false;
        QTest::newRow("12 myTimer.: read-only too")
                << script("            myTimer.r|") << QStringList{"repeat", "running", "restart"} << "r" << true
                << false;
        QTest::newRow("12 Alarm.Mo") << script("        x = Alarm.Mo|") << QStringList{"Monday"} << "Mo" << true
                                     << false;
        QTest::newRow("12 console.l") << script("            console.l|") << QStringList{"log"} << "l" << true
                                      << false;
        // Shown in sorted order: onDestroyed comes before onDestruction here, while the vocabulary
        // stores them the other way round.
        QTest::newRow("12 Component.on: the handlers")
                << script("    Component.on|") << QStringList{"onCompleted", "onDestroyed", "onDestruction"} << "on"
                << true << false;
        // The list is emptied and not left as it was, so the members of an object completed
        // earlier cannot remain on offer after an unknown name.
        QTest::newRow("12 an undeclared id offers nothing")
                << script("            nothing.|") << QStringList() << "" << true << false;

        // 13: script code.
        const QStringList scriptCode = QStringList{"lamp", "myLamp", "myTimer", "root", "JSON", "console"}
                                       + statementKeywords;
        QTest::newRow("13 inside a handler: keywords, script objects, ids, no types")
                << script("        onTriggered: {\n            |\n        }") << scriptCode << "" << true << false;
        QTest::newRow("13 inside a function")
                << script("        function check() {\n            co|\n        }") << QStringList{"console"} << "co"
                << true << false;
        // The innermost brace belongs to the "if" and says nothing about the handler around it.
        // The surrounding blocks have to be looked at too, or the statement keywords would be
        // missing here.
        QTest::newRow("13 inside a block inside a handler")
                << script("        onTriggered: {\n            if (x) {\n                v|\n            }\n        }")
                << QStringList{"var"} << "v" << true << false;

        // 14: declarations in an object block.
        QTest::newRow("14 the block's unassigned properties and handlers")
                << script("        r|") << QStringList{"repeat", "running"} << "r" << true << false;
        // Two properties of a Timer start with i, id and interval, and the script assigns both, so
        // nothing is left to offer.
        QTest::newRow("14 assigned ones are left out")
                << script("        i|") << QStringList() << "i" << true << false;
        QTest::newRow("14 handlers") << script("        on|") << QStringList{"onTriggered"} << "on" << true << false;
        // "Thing" appears twice on purpose: once as a type, in the sorted run of types, and once
        // as the attached name that carries the errors. Names are not merged across the groups.
        QTest::newRow("14 types and attached names")
                << script("        T|")
                << QStringList{"Thing", "ThingAction", "ThingEvent", "ThingState", "Things", "Timer", "Thing"} << "T"
                << true << false;
        QTest::newRow("14 keywords") << script("        f|") << QStringList{"function"} << "f" << true << false;
        // With no block around the cursor there is no type whose properties could be listed, but
        // the type names are still offered.
        QTest::newRow("14 outside every block") << "Ite|" << QStringList{"Item"} << "Ite" << true << false;
    }

    void eachContextOffersItsCandidates()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QFETCH(QString, filter);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, hint);

        const ScriptText marked(text);
        QTextDocument document(marked.text);
        CodeCompletion completion;
        // Watches the proxy for the whole test and fails it when the model's signals and contents
        // disagree, for example when rows change without being announced while the list is
        // replaced.
        QAbstractItemModelTester tester(completion.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        completion.setEngine(m_fixture->engine);
        completion.setTextDocument(&document);
        // Seeded after the engine and the document are set and before the cursor is, so that what
        // stands there before the analysis is known. A context that changes nothing has to leave
        // exactly this entry.
        candidates(completion)->update({{"sentinel", "sentinel", "id", QString(), QString()}});
        completion.model()->setFilter("se", false);
        // Starts after the preparation, so the hint counted is the one from the analysis below. A
        // second hint from a single update() would fail the row as well.
        QSignalSpy hints(&completion, &CodeCompletion::hint);

        completion.setCursorPosition(marked.cursor());
        completion.update();
        QCOMPARE(shown(completion.model()), expected);
        QCOMPARE(completion.currentWord(), filter);
        QCOMPARE(completion.model()->caseSensitive(), caseSensitive);
        QCOMPARE(hints.count(), hint ? 1 : 0);
    }

    // What is shown and what is inserted differ: the list shows "Grid meter", while the text is
    // the identifier, the closing quote and the name as a comment.
    void aThingEntryClosesTheQuoteAndNamesTheThing()
    {
        QTextDocument document(QStringLiteral("thingId: \"Gri"));
        CodeCompletion completion;
        // characterCount() includes the separator that ends the last block, so one less is the end
        // of the text: 14 - 1 = 13, right after "Gri".
        analyseAt(completion, document, document.characterCount() - 1);
        QCOMPARE(completion.model()->count(), 1);
        const Entry meter = completion.model()->get(0);
        QCOMPARE(meter.text, idOf(*m_fixture, "Grid meter") + "\" // Grid meter");
        QCOMPARE(meter.decoration, QString("thing"));
        QCOMPARE(meter.decorationProperty, QString("energymeter,connectable"));

        // Chosen, the typed name gives way to the identifier.
        completion.complete(0);
        // The opening quote stays and just the filter text "Gri" is replaced. The entry brings its
        // own closing quote, so the result has exactly one pair.
        QCOMPARE(document.toPlainText(), "thingId: \"" + idOf(*m_fixture, "Grid meter") + "\" // Grid meter");
    }

    // Each line is typed far enough to leave a single candidate, whose inserted text is then
    // checked. Properties for identifiers get the name in a comment; properties for names get the
    // name and the closing quote.
    void typeEntriesCarryIdentifiersOrNames_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoration");

        const QString light = idOf(*m_fixture, "Living room light");
        const QUuid power = m_fixture->server.home().stateTypeId("sampleDimmableLight", "power");
        // The thing on a line of its own: a line with the thing's key is
        // about the thing.
        QTest::newRow("an identifier, the name in a comment")
                << "thingId: \"" + light + "\"\nstateTypeId: \"p" << power.toString() + "\" // power" << "stateType";
        QTest::newRow("a name") << "thingId: \"" + light + "\"\neventName: \"p" << "power\"" << "eventType";
        QTest::newRow("an interface") << "interfaceName: \"batt" << "battery\"" << "interface";
    }

    void typeEntriesCarryIdentifiersOrNames()
    {
        QFETCH(QString, line);
        QFETCH(QString, text);
        QFETCH(QString, decoration);

        QTextDocument document("ThingState {\n" + line + "\n}");
        CodeCompletion completion;
        // "ThingState {" and its line break take 13 characters, so adding the length of the line
        // gives the position right behind the typed text and before the closing brace.
        analyseAt(completion, document, int(13 + line.length()));
        QCOMPARE(completion.model()->count(), 1);
        QCOMPARE(completion.model()->get(0).text, text);
        QCOMPARE(completion.model()->get(0).decoration, decoration);
    }

    // The template is built from the action assigned in the block with the id lamp. When that
    // action is found, its parameters are written as an object with their defaults; when it is
    // not, there is just the closing parenthesis.
    void executeGetsTheParametersOfTheBlocksAction_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("trailingText");

        const QString thermostat = "thingId: \"" + idOf(*m_fixture, "Bathroom thermostat") + "\"";
        // Derived exactly as actionType() does it for "schedule", which gives the same identifier
        // without asking the server.
        const QUuid scheduleId = QUuid::createUuidV5(QUuid(), QStringLiteral("action schedule"));
        QTest::newRow("two parameters, a number and a text") << thermostat + "; actionName: \"dim\""
                                                             << "{\"level\": 50, \"name\": \"x\"})";
        // Numbers and booleans are written bare, texts in quotes. In the label a quote becomes \"
        // and a backslash becomes \\, so the inserted object remains valid script.
        QTest::newRow("every kind of default, the text escaped")
                << thermostat + "; actionName: \"schedule\""
                << "{\"hours\": 8, \"enabled\": true, \"factor\": 0.5, \"label\": \"say \\\"hi\\\" \\\\ now\"})";
        QTest::newRow("the action by its identifier")
                << thermostat + "; actionTypeId: \"" + scheduleId.toString() + "\""
                << "{\"hours\": 8, \"enabled\": true, \"factor\": 0.5, \"label\": \"say \\\"hi\\\" \\\\ now\"})";
        // A known action without parameters still gets an empty object, "{})". The next row, with
        // an action that does not exist, gets ")" alone, so the two cases can be told apart.
        QTest::newRow("no parameters") << thermostat + "; actionName: \"reset\"" << "{})";
        QTest::newRow("an unknown action") << thermostat + "; actionName: \"fly\"" << ")";
        QTest::newRow("no thing") << "actionName: \"dim\"" << ")";
        // The interface "light" does have the action "power", but the template is filled from a
        // thing's action, and an interface leaves it out.
        QTest::newRow("an interface action") << "interfaceName: \"light\"; actionName: \"power\"" << ")";
    }

    void executeGetsTheParametersOfTheBlocksAction()
    {
        QFETCH(QString, block);
        QFETCH(QString, trailingText);

        // The id is used outside its block, on the last line, so the analysis has to find the
        // block through the id and read the thing and the action from there.
        QTextDocument document("ThingAction {\n    id: lamp\n    " + block + "\n}\nlamp.ex");
        CodeCompletion completion;
        analyseAt(completion, document, document.characterCount() - 1);
        QCOMPARE(completion.model()->count(), 1);
        const Entry execute = completion.model()->get(0);
        QCOMPARE(execute.text, QString("execute("));
        QCOMPARE(execute.trailingText, trailingText);

        // The method name before the cursor, the template after it.
        completion.complete(0);
        QCOMPARE(document.lastBlock().text(), "lamp.execute(" + trailingText);
        // "lamp.execute(" has 13 characters, so the cursor stands right behind the opening
        // parenthesis with the whole template after it, ready to be edited.
        QCOMPARE(completion.cursorPosition(), document.lastBlock().position() + 13);
    }

    // Methods of script objects have no action to read parameters from, so the text after the
    // cursor is just the closing parenthesis.
    void methodsOfScriptObjectsCloseTheirParentheses()
    {
        QTextDocument document(QStringLiteral("console.l"));
        CodeCompletion completion;
        analyseAt(completion, document, 9);
        QCOMPARE(completion.model()->get(0).text, QString("log("));
        QCOMPARE(completion.model()->get(0).trailingText, QString(")"));
    }

    // The hint serves as the counter: it is emitted once per analysis in this context, so a second
    // one would show that the unchanged text had been analysed again.
    void askingTwiceWithoutAChangeAnalysesOnce()
    {
        QTextDocument document(QStringLiteral("thingId: \""));
        CodeCompletion completion;
        completion.setEngine(m_fixture->engine);
        completion.setTextDocument(&document);
        completion.setCursorPosition(10);
        QSignalSpy hints(&completion, &CodeCompletion::hint);
        completion.update();
        completion.update();
        QCOMPARE(hints.count(), 1);
    }

    // The position alone is not enough to tell whether an analysis is out of date. It is 12 before
    // and after the deletion, yet the answer changes: "repeat" is assigned at first and free
    // afterwards.
    void theSamePositionAfterATextChangeIsAnalysedAgain()
    {
        // The Delete key: the text after the cursor goes, the cursor stays
        // and is not reported; then the editor asks (Control and Space).
        const ScriptText marked(QStringLiteral("Timer {\n    |repeat: true\n}"));
        QTextDocument document(marked.text);
        CodeCompletion completion;
        analyseAt(completion, document, marked.cursor());
        QVERIFY(!shown(completion.model()).contains("repeat"));

        QTextCursor editor(&document);
        editor.setPosition(marked.cursor());
        // Removes "repeat: true", 12 characters, one at a time, as the key would. The line break
        // stays, so the closing brace keeps its line.
        for (int deleted = 0; deleted < 12; ++deleted)
            editor.deleteChar();
        QCOMPARE(completion.cursorPosition(), marked.cursor());
        completion.update();
        QVERIFY(shown(completion.model()).contains("repeat"));
    }

    // What was analysed last must be remembered by each object for itself. Both cursors are at 8,
    // so a memory shared between the two would make the second update() skip its work and leave
    // its list empty.
    void twoEditorsAtTheSamePositionBothAnalyse()
    {
        QTextDocument first(QStringLiteral("import Q"));
        QTextDocument second(QStringLiteral("import z"));
        CodeCompletion firstCompletion;
        CodeCompletion secondCompletion;
        for (auto [completion, document] : {std::pair{&firstCompletion, &first}, std::pair{&secondCompletion, &second}}) {
            analyseAt(*completion, *document, 8);
        }
        QCOMPARE(shown(firstCompletion.model()), QStringList{"QtQuick 2.0"});
        QCOMPARE(shown(secondCompletion.model()), QStringList{"zintu 1.0"});
    }

    // The same trap within one object: the new document has the same length and the cursor returns
    // to 8. Setting a document has to discard the last analysis, or "QtQuick 2.0" would still be
    // shown.
    void aNewDocumentIsAnalysedAtThePositionOfTheLast()
    {
        QTextDocument first(QStringLiteral("import Q"));
        QTextDocument second(QStringLiteral("import z"));
        CodeCompletion completion;
        analyseAt(completion, first, 8);
        completion.setTextDocument(&second);
        completion.setCursorPosition(8);
        completion.update();
        QCOMPARE(shown(completion.model()), QStringList{"zintu 1.0"});
    }

    // No update() is called here: the insertion itself leads to the analysis. The cursor starts on
    // the indented line at 11 and follows the 13 inserted characters to 24.
    void everyEditIsFollowedByAnAnalysisAtTheEditorsCursor()
    {
        QTextDocument document(QStringLiteral("Item {\n    \n}"));
        CodeCompletion completion;
        completion.setEngine(m_fixture->engine);
        completion.setTextDocument(&document);
        QSignalSpy hints(&completion, &CodeCompletion::hint);
        QSignalSpy moved(&completion, &CodeCompletion::cursorPositionChanged);

        QTextCursor editor(&document);
        editor.setPosition(11);
        editor.insertText(QStringLiteral("thingId: \"Gar"));
        QCOMPARE(completion.cursorPosition(), editor.position());
        QCOMPARE(shown(completion.model()), QStringList{"Garage wallbox"});
        // The 13 characters are one edit and so give one analysis, not one for each character.
        QCOMPARE(hints.count(), 1);
        // The editor moved its cursor itself.
        QCOMPARE(moved.count(), 0);
    }

    // The operation changes the text itself, and the analysis has to see the result: "console" at
    // 7 becomes "console." with the cursor behind the dot, which offers the members instead of the
    // object.
    void aKeyPressOperationAnalysesWhereItLeftTheCursor()
    {
        QTextDocument document(QStringLiteral("console"));
        CodeCompletion completion;
        completion.setEngine(m_fixture->engine);
        completion.setTextDocument(&document);
        completion.setCursorPosition(7);
        completion.insertBeforeCursor(QStringLiteral("."));
        QCOMPARE(shown(completion.model()), (QStringList{"log", "warn"}));
    }

    // With an engine the same text offers two modules. Without one the list stays empty, even for
    // contexts such as imports that need no thing.
    void withoutAnEngineNothingIsOffered()
    {
        QTextDocument document(QStringLiteral("import "));
        CodeCompletion completion;
        completion.setTextDocument(&document);
        completion.setCursorPosition(7);
        completion.update();
        QCOMPARE(completion.model()->count(), 0);
    }

    // Uses an engine of its own, since destroying the one in the fixture would break the other
    // tests. The completion does not own its engine and has to notice when it goes.
    void anEngineThatGoesIsNone()
    {
        auto *engine = new Engine();
        CodeCompletion completion;
        completion.setEngine(engine);
        // Created after setEngine(), so the single signal counted is the one caused by the
        // destruction.
        QSignalSpy engineChanged(&completion, &CodeCompletion::engineChanged);
        delete engine;
        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(completion.engine(), nullptr);

        QTextDocument document(QStringLiteral("import "));
        completion.setTextDocument(&document);
        completion.setCursorPosition(7);
        // After the loss the object behaves as if it never had an engine: the update leaves the
        // list empty and does not reach for the deleted one.
        completion.update();
        QCOMPARE(completion.model()->count(), 0);
    }
};

// Runs initTestCase() first and then each test, once per row where there is a data function. The
// text documents and the connection to the server need the application object that this main()
// creates.
QTEST_MAIN(TestCodeCompletionAnalysis)

#include "tst_codecompletionanalysis.moc"
