/*
 * Checks two counts that JsonValueCount takes from raw JSON text, without a parsed document. The
 * first, count, takes in every value, containers included, up to a limit; the second,
 * paramsListLength, adds up the lengths of the lists that stand directly in the params of a reply.
 * Expected numbers come with the test data, and where QJsonDocument can read the text the same
 * number is worked out from the parsed document, so the scan and the parser have to agree.
 */
#include "core/jsonvaluecount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// The values a parsed document holds, walked.
qsizetype valuesIn(const QJsonValue &value)
{
    // The value itself counts one, then its children are added; member names are no values. For
    // {"a":[1,2]} that gives 4: the object, the array and two numbers.
    qsizetype values = 1;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            values += valuesIn(element);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            values += valuesIn(it.value());
    }
    return values;
}

} // namespace

// Lets a QVariant carry the list of keys, as the test data columns require. The macro has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<const char *>)

class TestJsonValueCount : public QObject
{
    Q_OBJECT

private slots:
    void everyValueCountsOnce_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count");
        QTest::newRow("no array") << QByteArray("{\"a\": 1, \"b\": \"two\", \"c\": {\"d\": null}}") << 5;
        QTest::newRow("empty arrays") << QByteArray("{\"a\": [], \"b\": [ ], \"c\": [[], {}]}") << 6;
        QTest::newRow("numbers") << QByteArray("{\"a\": [1, -2.5e3, 3]}") << 5;
        QTest::newRow("every kind") << QByteArray("[true, false, null, \"s\", 0]") << 6;
        // Five numbers, four arrays inside the outer object's member a counted with it, one inner
        // object and the outer object make 11.
        QTest::newRow("nested") << QByteArray("{\"a\": [[1, 2], [3], {\"b\": [4, 5]}]}") << 11;
        QTest::newRow("objects and their members") << QByteArray("[{\"a\": 1}, {\"b\": 2}]") << 5;
        QTest::newRow("brackets and commas in strings")
                << QByteArray("[\"[1,2,3]\", \"a,b\", \"\\\"],[\", \"\\\\\", 7]") << 6;
        QTest::newRow("no blanks") << QByteArray("{\"a\":[1,2,3],\"b\":[\"x\",\"y\"]}") << 8;
        QTest::newRow("one-key objects") << QByteArray("[{\"a\":0},{\"a\":0},{\"a\":0}]") << 7;
        QTest::newRow("empty objects") << QByteArray("[{},{}]") << 3;
        QTest::newRow("a wide object") << QByteArray("{\"a\":0,\"b\":1,\"c\":2}") << 4;
        // A quote or bracket in a member name must not end the name or open a container. The five
        // are the outer object, the string, the inner object, its array and the 1.
        QTest::newRow("names with quotes and brackets")
                << QByteArray("{\"a\\\"}b\": \"c\\\\\", \"[d,\": {\"e\": [1]}}") << 5;
        QTest::newRow("blanks everywhere") << QByteArray(" [ {\n \"a\" :\t[ ] } ,\r\n[ ] ] ") << 4;
        QTest::newRow("a number alone") << QByteArray("42") << 1;
        QTest::newRow("a string alone") << QByteArray("\"a, b\"") << 1;
        QTest::newRow("nothing") << QByteArray() << 0;
        // The array and the string that has begun count, even without an end; the comma and
        // bracket belong to the string.
        QTest::newRow("an unfinished string") << QByteArray("[\"abc, [") << 2;
    }

    void everyValueCountsOnce()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        QCOMPARE(JsonValueCount::count(json, 100), qsizetype(count));
        // As many as the parser reads, where it reads the text (a name given
        // twice aside, which it keeps once).
        const QJsonDocument document = QJsonDocument::fromJson(json);
        // Text that fromJson cannot read gives a null document, as do the empty and the unfinished
        // one; then the expected number alone decides.
        if (!document.isNull()) {
            QCOMPARE(valuesIn(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object())),
                     qsizetype(count));
        }
    }

    void countingStopsAboveTheLimit()
    {
        const QByteArray json = "[" + QByteArray("1,").repeated(1000) + "1]";
        QCOMPARE(JsonValueCount::count(json, 10), qsizetype(11));
        // The array counts along with its 1001 numbers, which makes 1002. With a limit of 10 the
        // result is 11, enough to tell that the limit is passed but not by how much.
        QCOMPARE(JsonValueCount::count(json, 5000), qsizetype(1002));
    }

    void theListsOfAReplyAreCountedAsItsParseReadsThem_data()
    {
        using Keys = QList<const char *>;
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<int>("listed");
        QTest::newRow("one list") << QByteArray("{\"id\":1,\"params\":{\"l\":[{},{},{}]}}") << Keys{"l"} << 3;
        QTest::newRow("none") << QByteArray("{\"id\":1,\"params\":{\"l\":[ ]}}") << Keys{"l"} << 0;
        // Only the entries of the list itself count, whatever they contain: two arrays and an
        // object make 3.
        QTest::newRow("entries that are lists themselves")
                << QByteArray("{\"params\":{\"l\":[[1,2],[],{\"a\":[3,4]}]}}") << Keys{"l"} << 3;
        QTest::newRow("brackets, commas and quotes in strings")
                << QByteArray("{\"params\":{\"l\":[\"a,]b\",\"c\\\"],[\",\"\\\\\"]}}") << Keys{"l"} << 3;
        QTest::newRow("blanks everywhere")
                << QByteArray(" {\n \"params\" : { \"l\" :\t[ 1 ,\r\n 2 ] } } ") << Keys{"l"} << 2;
        QTest::newRow("the id after the params") << QByteArray("{\"params\":{\"l\":[1,2]},\"id\":1}") << Keys{"l"} << 2;
        QTest::newRow("several keys") << QByteArray("{\"params\":{\"a\":[1],\"b\":[2,3],\"c\":[4]}}")
                                      << Keys{"a", "b"} << 3;
        // An empty list of keys stands for all lists directly in params: 1 and 2 entries make 3.
        // The string adds nothing, and the list inside the object o is too deep.
        QTest::newRow("every list") << QByteArray("{\"params\":{\"a\":[1],\"b\":[2,3],\"s\":\"x\",\"o\":{\"c\":[5]}}}")
                                    << Keys{} << 3;
        // The last value of a repeated key wins, as in the parsed object, so the three entries
        // counted first must be taken back.
        QTest::newRow("a key given twice") << QByteArray("{\"params\":{\"l\":[1,2,3],\"l\":[1]}}") << Keys{"l"} << 1;
        // The second params replaces the first as a whole, even though it has no l itself.
        QTest::newRow("params given twice") << QByteArray("{\"params\":{\"l\":[1,2,3]},\"params\":{\"m\":[1]}}")
                                            << Keys{"l"} << 0;
        QTest::newRow("a key with escapes") << QByteArray("{\"params\":{\"\\u006c\\/\":[1,2]}}") << Keys{"l/"} << 2;
        // The first name is another letter, whose code ends in the same digits as part of that for
        // l, and the second has a blank more. Neither may match.
        QTest::newRow("a key that only looks alike")
                << QByteArray("{\"params\":{\"\\u00ec\":[1,2],\"l \":[1]}}") << Keys{"l"} << 0;
        QTest::newRow("no list under the key") << QByteArray("{\"params\":{\"l\":{\"a\":[1,2]}}}") << Keys{"l"} << 0;
        QTest::newRow("a list elsewhere") << QByteArray("{\"other\":{\"l\":[1,2]},\"l\":[3]}") << Keys{"l"} << 0;
        QTest::newRow("a notification") << QByteArray("{\"notification\":\"A.B\",\"params\":{\"l\":[1,2]}}")
                                        << Keys{"l"} << 0;
        QTest::newRow("no object") << QByteArray("[{\"params\":{\"l\":[1,2]}}]") << Keys{"l"} << 0;
    }

    void theListsOfAReplyAreCountedAsItsParseReadsThem()
    {
        using Keys = QList<const char *>;
        QFETCH(QByteArray, json);
        QFETCH(Keys, keys);
        QFETCH(int, listed);
        QCOMPARE(JsonValueCount::paramsListLength(json, keys), qsizetype(listed));
        // The same as the parsed reply's lists, where a reply is parsed.
        const QJsonObject message = QJsonDocument::fromJson(json).object();
        // A notification counts 0 even with a list in its params, while the parsed lists below
        // would give 2, so the comparison is left out.
        if (message.contains(QLatin1String("notification")))
            return;
        const QJsonObject params = message.value(QLatin1String("params")).toObject();
        qsizetype parsed = 0;
        for (auto it = params.begin(); it != params.end(); ++it) {
            // QByteArray compares with a const char * by characters, so equal names match although
            // their pointers differ. A value that is no list gives an empty array and adds 0.
            if (keys.isEmpty() || keys.contains(it.key().toLatin1()))
                parsed += it.value().toArray().size();
        }
        QCOMPARE(parsed, qsizetype(listed));
    }

    void anUnfinishedTextCountsNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Two entries are already complete here, yet the result must be 0: a partial count is not
        // handed out.
        QTest::newRow("an unfinished list") << QByteArray("{\"params\":{\"l\":[1,2,");
        QTest::newRow("an unfinished name") << QByteArray("{\"params\":{\"l");
        QTest::newRow("an unfinished string") << QByteArray("{\"params\":{\"l\":[\"1,2,3");
        QTest::newRow("nothing") << QByteArray();
    }

    void anUnfinishedTextCountsNothing()
    {
        QFETCH(QByteArray, json);
        QCOMPARE(JsonValueCount::paramsListLength(json, {"l"}), qsizetype(0));
    }
};

QTEST_GUILESS_MAIN(TestJsonValueCount)
#include "tst_jsonvaluecount.moc"
