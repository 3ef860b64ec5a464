// The first fetch reads thing classes and things straight from the reply as
// the lean parser read it; notifications and the other replies read them
// from variant maps.
// Both must build the same objects from the same text, down to the type of
// every value, also where the text is odd.

#include "core/jsonvariant.h"
#include "core/wireobject.h"
#include "things/thing.h"
#include "things/thingclasses.h"
#include "things/thingclassreader.h"
#include "things/thingreader.h"

#include <QJsonDocument>
#include <QMetaProperty>
#include <QtTest>

#include <memory>

namespace {

// Every readable property of the object and, in order, of its children, as
// text that names each value's type; object pointers are left out (the
// children stand for them).
void describe(const QObject *object, QStringList *lines, const QString &indent = QString())
{
    // The walk goes by the metaobject, so a property added to a thing class or thing later is
    // compared without a change here. Properties that are not declared to the meta system stay
    // unseen.
    const QMetaObject *meta = object->metaObject();
    // Starting at the property count of QObject skips what it declares itself, objectName, and
    // begins with the first property of the derived class.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        // A pointer would be printed with its address, which differs between two objects that are
        // otherwise equal, so the comparison could never succeed.
        if (value.metaType().flags() & QMetaType::PointerToQObject)
            continue;
        QString text;
        // QDebug writes a variant together with its type, so an int 20 and a double 20 give
        // different lines although QVariant could convert one to the other.
        QDebug(&text).nospace() << value;
        lines->append(indent + QString::fromLatin1(property.name()) + QLatin1String(" = ") + text);
    }
    for (const QObject *child : object->children()) {
        // The class name gets a line of its own, so a child without readable properties still
        // counts, and a missing or additional child shifts the lines that follow.
        lines->append(indent + QString::fromLatin1(child->metaObject()->className()));
        describe(child, lines, indent + QLatin1String("  "));
    }
}

// Turns an object tree into a list of lines that QCOMPARE can compare, which then reports the
// first index where the two differ.
QStringList description(const QObject *object)
{
    QStringList lines;
    // No object gives one fixed line, so a reader that returns null on one side only shows up as a
    // failed comparison and not as a crash.
    if (!object)
        return {QStringLiteral("(none)")};
    describe(object, &lines);
    return lines;
}

// Returned by value: the callers take object() from the temporary within the same expression,
// which keeps the parsed message alive until the reader has returned. Storing only the result of
// object() would need the WireObject to be kept beside it.
WireObject parsed(const QByteArray &text)
{
    const WireObject object = WireObject::parse(text);
    // The texts are fixed, so one that does not parse is a mistake in the test data. It ends the
    // whole run instead of passing as two readers that both found nothing.
    if (!object.isValid())
        qFatal("The lean parser does not read the test text");
    return object;
}

// As the client turns a message into a map.
QVariantMap asMap(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("Test text is no JSON: %s", qPrintable(error.errorString()));
    return JsonVariant::takeMap(document.object());
}

// Serves as the "complete" row and as the class behind the things below. Their states refer to the
// four state types by id, and their thingClassId must equal the id here, so change these ids
// together. The display names are shorter than the possible values for "level" (one for three) and
// longer for "mode" (three for two), to cover both mismatches.
const QByteArray lampClass = R"({
    "id": "aaaaaaaa-0000-0000-0000-000000000001", "name": "lamp", "displayName": "Lamp",
    "vendorId": "{aaaaaaaa-0000-0000-0000-0000000000ff}", "browsable": true,
    "createMethods": ["CreateMethodUser", "CreateMethodDiscovery"], "interfaces": ["light", "connectable"],
    "setupMethod": "SetupMethodOAuth", "discoveryType": "DiscoveryTypeWeak",
    "paramTypes": [
        {"id": "dddddddd-0000-0000-0000-000000000001", "name": "address", "type": "QString",
         "index": 0, "defaultValue": "10.0.0.1", "inputType": "InputTypeIPv4Address", "unit": "UnitNone"},
        {"id": "dddddddd-0000-0000-0000-000000000002", "name": "secret", "type": "QString",
         "inputType": "InputTypePassword", "readOnly": true, "allowedValues": ["a", 1, true, null]}
    ],
    "stateTypes": [
        {"id": "cccccccc-0000-0000-0000-000000000001", "name": "power", "type": "Bool", "defaultValue": false,
         "ioType": "IOTypeDigitalInput"},
        {"id": "cccccccc-0000-0000-0000-000000000002", "name": "level", "type": "Int", "minValue": 0,
         "maxValue": 100, "stepSize": 0.5, "unit": "UnitPercentage",
         "possibleValues": [0, 50, 100], "possibleValuesDisplayNames": ["off"]},
        {"id": "cccccccc-0000-0000-0000-000000000003", "name": "mode", "type": "QString",
         "possibleValues": ["eco", "boost"], "possibleValuesDisplayNames": ["Eco", "Boost", "extra"]},
        {"id": "cccccccc-0000-0000-0000-000000000004", "name": "temperature", "type": "Double",
         "minValue": -20.5, "maxValue": 1e3, "unit": "UnitDegreeCelsius"}
    ],
    "eventTypes": [
        {"id": "eeeeeeee-0000-0000-0000-000000000001", "name": "pressed", "index": 2,
         "paramTypes": [{"id": "eeeeeeee-0000-0000-0000-0000000000a1", "name": "button", "type": "Int"}]}
    ],
    "actionTypes": [
        {"id": "cccccccc-0000-0000-0000-000000000001", "name": "power",
         "paramTypes": [{"id": "cccccccc-0000-0000-0000-000000000001", "name": "power", "type": "Bool"}]}
    ],
    "browserItemActionTypes": [{"id": "ffffffff-0000-0000-0000-000000000001", "name": "play"}]
})";

} // namespace

// Each comparing test reads one text twice, once through asMap() and once through parsed(), and
// compares the descriptions. The map form stands as the expected side, so a failure prints the
// lean form as the actual value.
class TestReaderForms : public QObject
{
    Q_OBJECT

private slots:
    void aThingClassReadsAlikeFromEitherForm_data()
    {
        // The column holds the raw text and not a parsed value, so that each form starts from the
        // same bytes and differences in parsing count too.
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("complete") << lampClass;
        // Everything but the id is absent here, so this row compares the defaults that both forms
        // leave in place.
        QTest::newRow("only an id") << QByteArray(R"({"id": "aaaaaaaa-0000-0000-0000-000000000001"})");
        QTest::newRow("empty") << QByteArray("{}");
        // Each value has the wrong JSON type for its key, such as the text "3" for an index or 1
        // for a flag. What counts is that both forms convert or refuse it alike, not which result
        // they reach.
        QTest::newRow("numbers, booleans and null where text is expected") << QByteArray(R"({
            "id": 12, "name": 3.5, "displayName": true, "vendorId": null, "setupMethod": 4,
            "browsable": "true", "createMethods": "CreateMethodUser", "interfaces": [1, "light", null],
            "paramTypes": [{"id": "dddddddd-0000-0000-0000-000000000001", "name": 7, "index": "3",
                            "stepSize": "0.25", "readOnly": 1, "unit": 5, "defaultValue": null}]})");
        QTest::newRow("lists that are no lists, entries that are no objects") << QByteArray(R"({
            "id": "{aaaaaaaa-0000-0000-0000-000000000001}", "paramTypes": {"id": "x"}, "stateTypes": [1, "two", null,
            [3], {"id": "not a uuid", "possibleValues": "on", "possibleValuesDisplayNames": 2}],
            "eventTypes": "none", "actionTypes": [{"paramTypes": [null, {}]}], "settingsTypes": null})");
        // The numbers sit at the edges of the number types. 9007199254740993 is 2^53 + 1, which a
        // double rounds to 9007199254740992; 18446744073709551615 is 2^64 - 1; and
        // 9223372036854775808 is one more than a signed 64-bit integer holds. -0.0, -0 and 1E2
        // test whether the way a number is written decides its type.
        QTest::newRow("large numbers and nested values") << QByteArray(R"({
            "id": "aaaaaaaa-0000-0000-0000-000000000001",
            "stateTypes": [{"id": "cccccccc-0000-0000-0000-000000000001", "type": "Int",
                            "minValue": 9007199254740993, "maxValue": 1.5e300, "defaultValue": {"a": [1, {"b": 2}]},
                            "possibleValues": [{"x": 1}, [2], null, -0.0, -0, 18446744073709551615,
                                               -9223372036854775808, 9223372036854775808, 1E2, 0.1]}]})");
        // The raw string literal leaves the backslashes alone, so the JSON parsers have to decode
        // the escapes, including the surrogate pair, while "Küche" arrives as plain bytes. The
        // repeated "name" keys check that both forms settle on the same one of the two values.
        QTest::newRow("a key given twice, escaped text and text beyond ASCII") << QByteArray(R"({
            "id": "aaaaaaaa-0000-0000-0000-000000000002", "name": "first", "name": "L\u00e4mpchen \u0022hell\u0022",
            "displayName": "Küche \ud83d\ude00 \n\t\/", "interfaces": ["a", "a"],
            "stateTypes": [{"id": "cccccccc-0000-0000-0000-000000000001", "näme": "x", "name": "zwei",
                            "name": "drei"}]})");
    }

    void aThingClassReadsAlikeFromEitherForm()
    {
        QFETCH(QByteArray, text);
        // The unique_ptr frees the object at the end of the row, as the reader hands back a plain
        // pointer.
        const std::unique_ptr<ThingClass> fromMap(ThingClassReader::unpackThingClass(asMap(text)));
        const std::unique_ptr<ThingClass> fromObject(ThingClassReader::unpackThingClassObject(parsed(text).object()));
        QCOMPARE(description(fromObject.get()), description(fromMap.get()));
    }

    void aThingReadsAlikeFromEitherForm_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("typed");

        // The values deliberately do not fit the state types of lampClass: the Bool state gets the
        // text "true", the Int state 20.0 and the Double state "21.5". The last state's id is not
        // in the class at all.
        const QByteArray complete = R"({
            "id": "bbbbbbbb-0000-0000-0000-000000000001", "thingClassId": "aaaaaaaa-0000-0000-0000-000000000001",
            "parentId": "{bbbbbbbb-0000-0000-0000-0000000000ff}", "name": "Desk lamp",
            "setupStatus": "ThingSetupStatusFailed", "setupDisplayMessage": "No answer",
            "params": [{"paramTypeId": "dddddddd-0000-0000-0000-000000000001", "value": "10.0.0.5"},
                       {"paramTypeId": "dddddddd-0000-0000-0000-000000000002", "value": 80}],
            "settings": [{"paramTypeId": "dddddddd-0000-0000-0000-000000000009", "value": [1, 2]}],
            "states": [{"stateTypeId": "cccccccc-0000-0000-0000-000000000001", "value": "true"},
                       {"stateTypeId": "cccccccc-0000-0000-0000-000000000002", "value": 20.0, "minValue": 10},
                       {"stateTypeId": "cccccccc-0000-0000-0000-000000000003", "value": "eco",
                        "possibleValues": ["eco"]},
                       {"stateTypeId": "cccccccc-0000-0000-0000-000000000004", "value": "21.5", "maxValue": null},
                       {"stateTypeId": "cccccccc-0000-0000-0000-0000000000aa", "value": 1.5}],
            "loggedStateTypeIds": ["cccccccc-0000-0000-0000-000000000001", 5, null],
            "loggedEventTypeIds": ["{eeeeeeee-0000-0000-0000-000000000001}"]})";
        // Runs each text in both modes, so the four texts give eight rows, and the mode in the row
        // name keeps the names distinct.
        for (const bool typed : {true, false}) {
            const char *form = typed ? "typed" : "as parsed";
            QTest::addRow("complete, %s", form) << complete << typed;
            QTest::addRow("setup complete flag, %s", form) << QByteArray(R"({
                "id": "bbbbbbbb-0000-0000-0000-000000000001",
                "thingClassId": "{aaaaaaaa-0000-0000-0000-000000000001}", "setupComplete": true})") << typed;
            // The "level" state occurs twice, first with a text and then with 1e20, which is
            // beyond any integer type. Both forms must therefore agree on repeated entries as well
            // as on values that do not convert.
            QTest::addRow("odd values, %s", form) << QByteArray(R"({
                "id": 7, "thingClassId": "aaaaaaaa-0000-0000-0000-000000000001", "name": 42,
                "setupStatus": 2, "setupComplete": "yes", "params": [null, 3, {"value": 1}, {"paramTypeId": 9}],
                "states": [{"value": 1}, {"stateTypeId": "cccccccc-0000-0000-0000-000000000002", "value": "x"},
                           {"stateTypeId": "cccccccc-0000-0000-0000-000000000001", "value": 0},
                           {"stateTypeId": "cccccccc-0000-0000-0000-000000000002", "value": 1e20}],
                "loggedActionTypeIds": "cccccccc-0000-0000-0000-000000000001"})") << typed;
            QTest::addRow("an unknown setup status, %s", form) << QByteArray(R"({
                "thingClassId": "aaaaaaaa-0000-0000-0000-000000000001", "setupStatus": "Done",
                "setupDisplayMessage": "kept out"})") << typed;
        }
    }

    void aThingReadsAlikeFromEitherForm()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, typed);
        // Both readings look up the same class list, so a difference between them can only come
        // from how the thing itself was read.
        ThingClasses classes;
        classes.addThingClass(ThingClassReader::unpackThingClassObject(parsed(lampClass).object()));
        const auto stateValues = typed ? ThingReader::StateValues::Typed : ThingReader::StateValues::AsParsed;
        // Unknown state types are warned about on each reading.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!Can't find a statetype)")));
        // The null before stateValues means that there is no thing yet, so the reader builds one.
        // The second pass below hands over the existing thing in that place.
        const std::unique_ptr<Thing> fromMap(
                ThingReader::unpackThing(nullptr, asMap(text), &classes, nullptr, stateValues));
        const std::unique_ptr<Thing> fromObject(
                ThingReader::unpackThingObject(nullptr, parsed(text).object(), &classes, nullptr, stateValues));
        // Two null results would both be described as "(none)" and compare equal, so one side has
        // to be checked for an object. A null on the other side fails the comparison.
        QVERIFY(fromMap);
        QCOMPARE(description(fromObject.get()), description(fromMap.get()));

        // Read again into the thing that exists: a change merges alike too.
        QVERIFY(ThingReader::unpackThing(nullptr, asMap(text), &classes, fromMap.get(), stateValues));
        QVERIFY(ThingReader::unpackThingObject(nullptr, parsed(text).object(), &classes, fromObject.get(), stateValues));
        // A form that appended children on the second reading where the other updated them would
        // show here as additional lines.
        QCOMPARE(description(fromObject.get()), description(fromMap.get()));
    }

    void aThingOfAnUnknownClassIsNotBuiltFromEitherForm()
    {
        // The list stays empty, so the lookup of the class must fail for both forms.
        ThingClasses classes;
        const QByteArray text = R"({"id": "bbbbbbbb-0000-0000-0000-000000000001", "name": "Stray",
                                    "thingClassId": "aaaaaaaa-0000-0000-0000-0000000000aa"})";
        // An expected message has to be announced before the call that logs it, and each
        // announcement covers one message. QTest fails the test if it never comes, so this also
        // checks that the warning is given, once for each form.
        QTest::ignoreMessage(QtWarningMsg, "Cannot find a thing class for this thing");
        QVERIFY(!ThingReader::unpackThing(nullptr, asMap(text), &classes, nullptr));
        QTest::ignoreMessage(QtWarningMsg, "Cannot find a thing class for this thing");
        QVERIFY(!ThingReader::unpackThingObject(nullptr, parsed(text).object(), &classes, nullptr));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestReaderForms)
#include "tst_readerforms.moc"
