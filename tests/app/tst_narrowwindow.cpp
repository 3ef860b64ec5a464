// Every page reachable from the demo home at a phone's width, in the
// language the test runs in (the test runner starts it in English, German
// and Czech, whose words are the longest): no control lies past the window's
// right edge or past its card, no button's words are cut, and no word runs
// out of its label, and no drop-down cuts its choice.

#include "everypagetest.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QQuickItem>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace {

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Names the item for a failure message: its type, name and words.
QString describe(const QQuickItem *item)
{
    QString words = item->property("text").toString();
    if (words.size() > 40)
        words = words.left(40) + QStringLiteral("…");
    return QStringLiteral("%1 \"%2\" \"%3\" at %4..%5")
            .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName(), words)
            .arg(sceneRect(item).left())
            .arg(sceneRect(item).right());
}

// A flickable or list that moves sideways: what it holds may lie past the
// edge until it is scrolled.
bool scrollsSideways(const QQuickItem *item)
{
    if (!item->inherits("QQuickFlickable"))
        return false;
    return item->property("contentWidth").toReal() > item->width() + 1;
}

// What a person reads or uses; shadows and other effects of the style may
// reach past the edges they decorate.
bool isControlOrWords(const QQuickItem *item)
{
    for (const char *type : {"QQuickControl", "QQuickText", "QQuickTextInput", "QQuickTextEdit", "QQuickImage"}) {
        if (item->inherits(type))
            return true;
    }
    return false;
}

class LayoutWalk
{
public:
    explicit LayoutWalk(QQuickWindow *window) : m_width(window->width())
    {
        walk(window->contentItem(), QRectF(QPointF(0, 0), window->size()), QRectF(), false);
    }

    QStringList faults;

private:
    void walk(QQuickItem *item, QRectF clip, const QRectF &card, bool scrolled)
    {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        const QRectF rect = sceneRect(item);
        const bool sized = item->width() > 0 && item->height() > 0;
        const bool shown = sized && !rect.intersected(clip).isEmpty();
        if (shown && !scrolled && isControlOrWords(item))
            check(item, rect, card);
        if (item->clip())
            clip = clip.intersected(rect);
        QRectF inner = card;
        // A card's controls stay within it; a scrolled list's rows and a
        // popup's content are judged against the window only.
        if (item->inherits("QQuickPane") || item->inherits("QQuickFrame"))
            inner = rect;
        if (item->inherits("QQuickFlickable") || item->inherits("QQuickPopupItem"))
            inner = QRectF();
        const bool sideways = scrolled || scrollsSideways(item);
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            walk(child, clip, inner, sideways);
    }

    void check(QQuickItem *item, const QRectF &rect, const QRectF &card)
    {
        if (rect.right() > m_width + 0.5 && rect.left() < m_width)
            faults << QStringLiteral("past the window's edge: ") + describe(item);
        else if (card.isValid() && item->inherits("QQuickControl") && rect.right() > card.right() + 0.5)
            faults << QStringLiteral("past its card: ") + describe(item);

        // A tab that may cut its name shows it whole while held (it says so
        // in its "cut" property); other buttons must show their words.
        if (item->inherits("QQuickAbstractButton") && !item->property("cut").isValid()) {
            const bool words = !item->property("text").toString().isEmpty()
                    && item->property("display").toInt() != 0; // AbstractButton.IconOnly
            auto *content = item->property("contentItem").value<QQuickItem *>();
            // A label of the button's own may wrap its words.
            const bool cut = content && content->inherits("QQuickText")
                    ? content->property("truncated").toBool()
                            || content->property("contentWidth").toReal() > content->width() + 1
                    : item->property("implicitContentWidth").toReal() > item->property("availableWidth").toReal() + 1;
            if (words && cut)
                faults << QStringLiteral("words cut: ") + describe(item);
        }
        // A drop-down shows its choice whole.
        if (item->inherits("QQuickComboBox")) {
            auto *content = item->property("contentItem").value<QQuickItem *>();
            if (content && content->property("contentWidth").toReal() > content->width() + 1)
                faults << QStringLiteral("choice cut: ") + describe(item);
        }
        // Long names and details may end in "…" in a narrow row; a short
        // word cut to a letter or two says nothing.
        if (item->inherits("QQuickText")) {
            if (item->property("truncated").toBool() && item->property("text").toString().size() <= 6)
                faults << QStringLiteral("a short word elided: ") + describe(item);
            else if (item->property("contentWidth").toReal() > item->width() + 1
                     && item->property("wrapMode").toInt() != 0 && item->property("elide").toInt() == 0)
                faults << QStringLiteral("a word runs out of its label: ") + describe(item);
        }
    }

    qreal m_width;
};

} // namespace

class TestNarrowWindow : public EveryPageTest
{
    Q_OBJECT

    QString m_language;

    // Checks the window as it shows now and keeps its picture.
    void checkPage(const QString &name)
    {
        QQuickTest::qWaitForPolish(window());
        QStringList faults;
        // Layouts settle over a few polishes; the last word counts.
        QTRY_VERIFY2((faults = LayoutWalk(window()).faults).isEmpty(),
                     qPrintable(name + QStringLiteral(": ") + faults.join(QStringLiteral("; "))));
        shoot(m_language + QStringLiteral("-narrow-") + name);
    }

    void openFromServerMenu(const QString &item)
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *entry = find(item);
        QVERIFY2(entry, qPrintable(item));
        QObject *stack = thingsStack();
        const int depth = stack->property("depth").toInt();
        trigger(entry);
        QTRY_VERIFY(stack->property("depth").toInt() > depth);
        QTRY_VERIFY(!stack->property("busy").toBool());
    }

    // A row that the page lists once the server has answered, by name.
    void openRow(const QString &name, QObject *within)
    {
        QObject *row = nullptr;
        QTRY_VERIFY2((row = find(name, within)), qPrintable(name));
        openRow(row);
    }

    void openRow(QObject *row)
    {
        QVERIFY(row);
        QObject *stack = thingsStack();
        const int depth = stack->property("depth").toInt();
        click(row);
        QTRY_VERIFY(stack->property("depth").toInt() > depth);
        QTRY_VERIFY(!stack->property("busy").toBool());
    }

    // Qt Charts cuts a bar group's label that is wider than the group
    // ("1…"): where the axis shows its labels they fit, and the labels the
    // page sets under the bars instead stand apart, each a whole one.
    void theBarsAreLabelledInWholeWords()
    {
        QObject *chart = find(QStringLiteral("energyStatisticsChart"));
        QVERIFY(chart);
        auto *axis = chart->property("barAxis").value<QObject *>();
        QVERIFY(axis);
        QStringList labels;
        QTRY_VERIFY(!(labels = axis->property("categories").toStringList()).isEmpty());
        QQuickTest::qWaitForPolish(window());
        const qreal group = chart->property("plotArea").toRectF().width() / labels.size();
        const QFontMetricsF metrics(axis->property("labelsFont").value<QFont>());
        if (axis->property("labelsColor").value<QColor>().alpha() > 0) {
            // The axis cuts a label that leaves it no gap to the next.
            for (const QString &label : qAsConst(labels))
                QVERIFY2(metrics.horizontalAdvance(label) + 8 <= group,
                         qPrintable(QStringLiteral("\"%1\" is cut to %2 px").arg(label).arg(group)));
            return;
        }
        QList<QQuickItem *> shown = visibleNamed(qobject_cast<QQuickItem *>(chart), QStringLiteral("energyBarLabel"));
        QVERIFY(shown.size() >= 2);
        std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        for (int i = 0; i < shown.size(); ++i) {
            QVERIFY(labels.contains(shown.at(i)->property("text").toString()));
            if (i > 0)
                QVERIFY2(sceneRect(shown.at(i - 1)).right() < sceneRect(shown.at(i)).left(),
                         qPrintable(shown.at(i)->property("text").toString()));
        }
    }

    // Each consumer's row names it beside its switch.
    void theConsumersNamesShowWhole()
    {
        const QList<QQuickItem *> names = visibleNamed(window()->contentItem(), QStringLiteral("consumerName"));
        QVERIFY(!names.isEmpty());
        for (QQuickItem *name : names)
            QVERIFY2(!name->property("truncated").toBool(), qPrintable(name->property("text").toString()));
    }

private slots:
    void initTestCase()
    {
        m_language = QLocale().name().section(QLatin1Char('_'), 0, 0);
        if (m_language == QLatin1String("C"))
            m_language = QStringLiteral("en");
        startWithEveryPage();
        if (QTest::currentTestFailed())
            return;
        resize(400, 760);
    }

    // Each case starts from the things list, whatever the one before left.
    void init()
    {
        showSection(QStringLiteral("thingsTab"));
        backToThings();
    }

    void theSectionsFit_data()
    {
        QTest::addColumn<QString>("section");
        for (const char *section : {"things", "chargers", "favorites", "groups", "dashboard", "rules"})
            QTest::newRow(section) << QString::fromLatin1(section);
    }

    void theSectionsFit()
    {
        QFETCH(QString, section);
        showSection(section + QStringLiteral("Tab"));
        checkPage(section);
    }

    void theEnergyPagesFit_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("now") << QStringLiteral("energyNowTab");
        QTest::newRow("history") << QStringLiteral("energyHistoryTab");
        QTest::newRow("consumers") << QStringLiteral("energyConsumersTab");
    }

    void theEnergyPagesFit()
    {
        QFETCH(QString, tab);
        showSection(QStringLiteral("energyTab"));
        QObject *button = nullptr;
        QTRY_VERIFY((button = find(tab)));
        tap(button);
        QTRY_VERIFY(button->property("checked").toBool());
        checkPage(QString::fromLatin1(QTest::currentDataTag()));
        if (tab == QLatin1String("energyHistoryTab"))
            theBarsAreLabelledInWholeWords();
        if (tab == QLatin1String("energyConsumersTab"))
            theConsumersNamesShowWhole();
    }

    void theThingPagesAndAHistoryFit()
    {
        visitThingPages([this](int row) { checkPage(QStringLiteral("thing-%1").arg(row)); });
        if (QTest::currentTestFailed())
            return;
        openThing(QStringLiteral("Bathroom thermostat"));
        openRow(QStringLiteral("thingHistoryButton"), nullptr);
        checkPage(QStringLiteral("thing-history"));
        // The note on the shading keeps its few words on one line rather
        // than squeezed beside the period's choice.
        QObject *note = find(QStringLiteral("shadedNote"));
        QVERIFY(note);
        QCOMPARE(note->property("lineCount").toInt(), 1);
        backToThings();
    }

    void theServerSettingsPagesFit_data()
    {
        QTest::addColumn<QString>("entry");
        for (const char *entry : {"network", "zigbee", "zwave", "modbus", "configuration", "mqtt", "logging", "plugins",
                                  "backups", "scripts", "system", "updates", "users"})
            QTest::newRow(entry) << QString::fromLatin1(entry);
    }

    void theServerSettingsPagesFit()
    {
        QFETCH(QString, entry);
        showSection(QStringLiteral("thingsTab"));
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QTRY_VERIFY(topPageIs(QStringLiteral("serverSettingsPage")));
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        checkPage(QStringLiteral("server-settings"));
        openRow(QStringLiteral("serverSettingsEntry_") + entry, topPage());
        checkPage(QStringLiteral("settings-") + entry);
        backToThings();
    }

    void aZigbeeDevicesPageFits()
    {
        QVERIFY(openServerSettingsEntry(QStringLiteral("zigbee"), QStringLiteral("zigbeeSettingsPage")));
        openRow(QStringLiteral("zigbeeNetwork_/dev/ttyACM0"), topPage());
        checkPage(QStringLiteral("zigbee-network"));
        QObject *list = nullptr;
        QTRY_VERIFY((list = find(QStringLiteral("zigbeeNodeList"))) && list->property("count").toInt() > 0);
        QQuickItem *row = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 0)) && row);
        openRow(row);
        QTRY_VERIFY(topPageIs(QStringLiteral("zigbeeNodePage")));
        checkPage(QStringLiteral("zigbee-device"));
        backToThings();
    }

    void theServerMenusPagesFit_data()
    {
        QTest::addColumn<QString>("item");
        for (const char *item : {"serverLogItem", "airConditioningItem", "chargingReportsItem", "evDashItem", "rfidItem",
                                 "ngwItem"})
            QTest::newRow(item) << QString::fromLatin1(item);
    }

    void theServerMenusPagesFit()
    {
        QFETCH(QString, item);
        openFromServerMenu(item);
        checkPage(item);
        backToThings();
    }

    void anAirConditioningZoneFits()
    {
        openFromServerMenu(QStringLiteral("airConditioningItem"));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("zoneRow_Living room"))));
        openRow(row);
        QTRY_VERIFY(topPageIs(QStringLiteral("zonePage")));
        checkPage(QStringLiteral("ac-zone"));
        backToThings();
    }
};

QTEST_MAIN(TestNarrowWindow)
#include "tst_narrowwindow.moc"
