// The consumers of the energy view against the demo home: a consumer's
// switch hides it from the energy view through its tag on the server, and
// shows it again; the consumers' charts follow.
//
// With ZINTU_SCREENSHOT_DIR set, the page is saved there; see
// tests/app/interfacetest.h.

#include "interfacetest.h"

#include "testtags.h"

#include <QQuickItem>
#include <QtTest>

namespace {

const QString hiddenTag = QStringLiteral("hiddenInEnergyView");

} // namespace

class TestEnergyConsumers : public InterfaceTest
{
    Q_OBJECT

private:
    void showConsumersPage()
    {
        QObject *tab = find(QStringLiteral("energyTab"));
        QVERIFY(tab);
        tap(tab);
        QTRY_VERIFY(tab->property("checked").toBool());
        QTRY_VERIFY(find(QStringLiteral("energyView")));
        set(QStringLiteral("energyTabs"), "currentIndex", 2);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("energyConsumersPage")), TestBounds::pageSettles());
    }

    QObject *visibilitySwitch(const QString &thingName)
    {
        QObject *row = find(QStringLiteral("consumerVisibility_") + thingName);
        return row ? find(QStringLiteral("showInEnergyViewSwitch"), row) : nullptr;
    }

    // Brings the switch into the page's view before it is tapped.
    void scrollTo(QObject *item)
    {
        auto *page = qobject_cast<QQuickItem *>(find(QStringLiteral("energyConsumersPage")));
        auto *target = qobject_cast<QQuickItem *>(item);
        QVERIFY(page && target);
        const qreal y = target->mapToItem(page->property("contentItem").value<QQuickItem *>(), QPointF()).y();
        const qreal bottom = qMax(0.0, page->property("contentHeight").toReal() - page->height());
        page->setProperty("contentY", qBound(0.0, y - page->height() / 2, bottom));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function opens the consumers' page from the things list.
    void init() { returnHome(); }

    void aConsumerIsHiddenFromTheEnergyViewAndShownAgain()
    {
        showConsumersPage();
        const QString carport = QStringLiteral("Carport wallbox");
        const QUuid carportId = server().home().thingId(carport);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("consumerCard_") + carport), TestBounds::pageSettles());
        QObject *toggle = nullptr;
        QTRY_VERIFY((toggle = visibilitySwitch(carport)));
        QVERIFY(toggle->property("checked").toBool());
        QVERIFY(visibilitySwitch(QStringLiteral("Garage wallbox"))->property("checked").toBool());

        // Off: the server is asked for the tag, and the card goes.
        const int added = server().requestCount(QStringLiteral("Tags.AddTag"));
        scrollTo(toggle);
        tap(toggle);
        QVERIFY(server().waitForRequests(QStringLiteral("Tags.AddTag"), added + 1));
        const QVariantMap tag =
                server().lastRequest(QStringLiteral("Tags.AddTag")).params.value(QStringLiteral("tag")).toMap();
        QCOMPARE(QUuid(tag.value(QStringLiteral("thingId")).toString()), carportId);
        QCOMPARE(tag.value(QStringLiteral("tagId")).toString(), hiddenTag);
        QCOMPARE(tag.value(QStringLiteral("value")).toString(), QStringLiteral("1"));
        QTRY_VERIFY(!find(QStringLiteral("consumerCard_") + carport));
        QVERIFY(find(QStringLiteral("consumerCard_Garage wallbox")));
        QCOMPARE(home().tags().value(carportId, hiddenTag), QStringLiteral("1"));
        QTRY_VERIFY(!visibilitySwitch(carport)->property("checked").toBool());
        scrollTo(visibilitySwitch(carport));
        shoot(QStringLiteral("energy-consumers-hidden"));
        const QSize wide = window()->size();
        resize(400, 760);
        scrollTo(visibilitySwitch(carport));
        shoot(QStringLiteral("energy-consumers-hidden-narrow"));
        resize(wide.width(), wide.height());

        // On again: the tag goes, and the card is back.
        const int removed = server().requestCount(QStringLiteral("Tags.RemoveTag"));
        toggle = visibilitySwitch(carport);
        scrollTo(toggle);
        tap(toggle);
        QVERIFY(server().waitForRequests(QStringLiteral("Tags.RemoveTag"), removed + 1));
        QTRY_VERIFY(find(QStringLiteral("consumerCard_") + carport));
        QVERIFY(home().tags().value(carportId, hiddenTag).isNull());
        QTRY_VERIFY(visibilitySwitch(carport)->property("checked").toBool());
    }

    void aRefusedChangeShowsInTheConsumersRow()
    {
        // A consumer the server no longer knows cannot be tagged.
        showConsumersPage();
        const QString garage = QStringLiteral("Garage wallbox");
        QObject *toggle = nullptr;
        QTRY_VERIFY((toggle = visibilitySwitch(garage)));
        QVERIFY(toggle->property("checked").toBool());
        server().setReply(QStringLiteral("Tags.AddTag"), server().requestCount(QStringLiteral("Tags.AddTag")) + 1,
                          TestServerReply::success({{QStringLiteral("error"), QStringLiteral("TagErrorThingNotFound")}}));
        scrollTo(toggle);
        tap(toggle);
        QObject *row = find(QStringLiteral("consumerVisibility_") + garage);
        QVERIFY(row);
        QObject *answer = find(QStringLiteral("consumerVisibilityAnswer"), row);
        QVERIFY(answer);
        QTRY_VERIFY(answer->property("visible").toBool());
        QVERIFY(answer->property("error").toBool());
        // The switch shows what the server keeps: the consumer is shown.
        QTRY_VERIFY(toggle->property("checked").toBool());
        QVERIFY(find(QStringLiteral("consumerCard_") + garage));
    }
};

QTEST_MAIN(TestEnergyConsumers)
#include "tst_energyconsumers.moc"
