// The words a thing's values and captions read in, in the things list and
// on the thing's page, over the things the demo server adds to the demo
// home: a listed value in words, seconds as a span of time, a number with
// its unit and the state's display name as its caption.

#include "interfacetest.h"

#include "filterhome.h"
#include "rulehome.h"

#include <QtTest>

class TestThingWords : public InterfaceTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FilterHome::addTo(server().home());
        RuleHome::addTo(server().home());
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void aStateReadsInWords_data()
    {
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::newRow("an update waiting") << "Hallway hub" << "updateStatus" << "Update available" << "Update status";
        QTest::newRow("no update waiting") << "Attic hub" << "updateStatus" << "Up to date" << "Update status";
        QTest::newRow("an uptime")
                << "Old gateway" << "uptime"
                << QCoreApplication::translate("ValueFormatter", "%n day(s)", nullptr, 1) << "Uptime";
        QTest::newRow("a flag") << "Hall presence" << "isPresent" << "No" << "Present";
        QTest::newRow("a number with its unit") << "Roof producer" << "currentPower" << "0 W" << "Current power";
    }

    void aStateReadsInWords()
    {
        QFETCH(QString, thing);
        QFETCH(QString, state);
        QFETCH(QString, value);
        QFETCH(QString, caption);

        typeSearch(QStringLiteral("thingSearch"), thing);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_") + thing)));
        QObject *summaryValue = nullptr;
        QTRY_VERIFY((summaryValue = find(QStringLiteral("summaryValue_") + state, row)));
        QTRY_COMPARE(summaryValue->property("text").toString(), value);
        QCOMPARE(find(QStringLiteral("summaryCaption_") + state, row)->property("text").toString(), caption);

        openThing(thing);
        QObject *stateRow = nullptr;
        QTRY_VERIFY((stateRow = find(QStringLiteral("stateRow_") + state)));
        QCOMPARE(find(QStringLiteral("stateCaption"), stateRow)->property("text").toString(), caption);
        QCOMPARE(find(QStringLiteral("stateValue"), stateRow)->property("text").toString(), value);
        shoot(QStringLiteral("thing-words-") + state);
        backToThings();
    }
};

QTEST_MAIN(TestThingWords)
#include "tst_thingwords.moc"
