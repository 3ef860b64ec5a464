/*
 * Runs ArrayScalars::count over JSON texts and checks how many scalars stand directly in arrays,
 * at whatever depth. Members of objects do not count, nor do the arrays and objects themselves.
 * The second argument is a limit, above which the count breaks off.
 */
#include "core/arrayscalars.h"

#include <QtTest>

class TestArrayScalars : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheScalarsOfArraysCount_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count");
        QTest::newRow("no array") << QByteArray("{\"a\": 1, \"b\": \"two\", \"c\": {\"d\": null}}") << 0;
        QTest::newRow("empty arrays") << QByteArray("{\"a\": [], \"b\": [ ], \"c\": [[], {}]}") << 0;
        QTest::newRow("numbers") << QByteArray("{\"a\": [1, -2.5e3, 3]}") << 3;
        QTest::newRow("every kind") << QByteArray("[true, false, null, \"s\", 0]") << 5;
        QTest::newRow("nested") << QByteArray("{\"a\": [[1, 2], [3], {\"b\": [4, 5]}]}") << 5;
        QTest::newRow("objects are no scalars") << QByteArray("[{\"a\": 1}, {\"b\": 2}]") << 0;
        // Four strings and the 7 make five: brackets, commas and escaped quotes within a string
        // neither open an array nor part its elements.
        QTest::newRow("brackets and commas in strings")
                << QByteArray("[\"[1,2,3]\", \"a,b\", \"\\\"],[\", \"\\\\\", 7]") << 5;
        QTest::newRow("no blanks") << QByteArray("{\"a\":[1,2,3],\"b\":[\"x\",\"y\"]}") << 5;
    }

    void onlyTheScalarsOfArraysCount()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        QCOMPARE(ArrayScalars::count(json, 100), qsizetype(count));
    }

    void countingStopsAboveTheLimit()
    {
        // A thousand times "1," and a last 1 make 1001 scalars, so a limit of 10 ends at 11.
        const QByteArray json = "[" + QByteArray("1,").repeated(1000) + "1]";
        QCOMPARE(ArrayScalars::count(json, 10), qsizetype(11));
        QCOMPARE(ArrayScalars::count(json, 5000), qsizetype(1001));
    }
};

QTEST_GUILESS_MAIN(TestArrayScalars)
#include "tst_arrayscalars.moc"
