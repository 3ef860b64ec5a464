#include "core/jsonvaluecount.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// The values a parsed document holds, walked.
qsizetype valuesIn(const QJsonValue &value)
{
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
        QTest::newRow("nested") << QByteArray("{\"a\": [[1, 2], [3], {\"b\": [4, 5]}]}") << 11;
        QTest::newRow("objects and their members") << QByteArray("[{\"a\": 1}, {\"b\": 2}]") << 5;
        QTest::newRow("brackets and commas in strings")
                << QByteArray("[\"[1,2,3]\", \"a,b\", \"\\\"],[\", \"\\\\\", 7]") << 6;
        QTest::newRow("no blanks") << QByteArray("{\"a\":[1,2,3],\"b\":[\"x\",\"y\"]}") << 8;
        QTest::newRow("one-key objects") << QByteArray("[{\"a\":0},{\"a\":0},{\"a\":0}]") << 7;
        QTest::newRow("empty objects") << QByteArray("[{},{}]") << 3;
        QTest::newRow("a wide object") << QByteArray("{\"a\":0,\"b\":1,\"c\":2}") << 4;
        QTest::newRow("names with quotes and brackets")
                << QByteArray("{\"a\\\"}b\": \"c\\\\\", \"[d,\": {\"e\": [1]}}") << 5;
        QTest::newRow("blanks everywhere") << QByteArray(" [ {\n \"a\" :\t[ ] } ,\r\n[ ] ] ") << 4;
        QTest::newRow("a number alone") << QByteArray("42") << 1;
        QTest::newRow("a string alone") << QByteArray("\"a, b\"") << 1;
        QTest::newRow("nothing") << QByteArray() << 0;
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
        if (!document.isNull()) {
            QCOMPARE(valuesIn(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object())),
                     qsizetype(count));
        }
    }

    void countingStopsAboveTheLimit()
    {
        const QByteArray json = "[" + QByteArray("1,").repeated(1000) + "1]";
        QCOMPARE(JsonValueCount::count(json, 10), qsizetype(11));
        QCOMPARE(JsonValueCount::count(json, 5000), qsizetype(1002));
    }
};

QTEST_GUILESS_MAIN(TestJsonValueCount)
#include "tst_jsonvaluecount.moc"
