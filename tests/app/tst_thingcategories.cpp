// The things page's category tiles and a category's page, whose controls act
// on all its things at once, driven through the interface against the demo
// home.

#include "interfacetest.h"

#include <QQuickItem>
#include <QtTest>

class TestThingCategories : public InterfaceTest
{
    Q_OBJECT

private:
    static QString light() { return QStringLiteral("Living room light"); }

    QVariant lightPower() { return server().home().stateValue(light(), QStringLiteral("power")); }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_COMPARE(find(QStringLiteral("thingsList"))->property("count").toInt(), 7);
    }

    void theTilesCountTheThingsOfEachCategory()
    {
        QObject *tile = nullptr;
        QTRY_VERIFY((tile = find(QStringLiteral("categoryTile_light"))));
        QTRY_COMPARE(find(QStringLiteral("categoryCount"), tile)->property("text").toString(),
                     QStringLiteral("1 thing(s)"));
        QVERIFY(find(QStringLiteral("categoryTile_uncategorized")));
        shoot(QStringLiteral("thing-categories"));
    }

    void theLightsAreSwitchedOffTogether()
    {
        if (!lightPower().toBool()) {
            QVERIFY(server().changeState(light(), QStringLiteral("power"), true));
        }
        tap(find(QStringLiteral("categoryTile_light")));
        QTRY_VERIFY(topPageIs(QStringLiteral("interfacePage")));
        // Until the page has slid in, a tap lands beside its controls.
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        QObject *list = find(QStringLiteral("interfaceThingsList"));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QObject *power = find(QStringLiteral("groupPowerText"));
        QVERIFY(power);
        QTRY_COMPARE(power->property("text").toString(), QStringLiteral("Some on"));
        shoot(QStringLiteral("thing-category-lights"));

        const int sentBefore = server().requests(QStringLiteral("Integrations.ExecuteAction")).size();
        tap(find(QStringLiteral("groupPowerSwitch")));
        QVERIFY(server().waitForRequests(QStringLiteral("Integrations.ExecuteAction"), sentBefore + 1));
        QTRY_COMPARE(lightPower().toBool(), false);
        QTRY_COMPARE(power->property("text").toString(), QStringLiteral("None on"));
        QCOMPARE(find(QStringLiteral("groupPowerSwitch"))->property("checked").toBool(), false);
        QVERIFY(!find(QStringLiteral("groupFailure"))->property("visible").toBool());
        backToThings();
    }
};

QTEST_MAIN(TestThingCategories)
#include "tst_thingcategories.moc"
