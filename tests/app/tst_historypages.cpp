// The history pages against the test server, as a person uses them: a
// thing's history (its charts, bars, events and actions) and the server's
// log, each filling live. The same road runs twice, built once for a server
// below protocol 8.0 (the older log format) and once for one from 8.0 on
// (the newer format): HISTORY_PROTOCOL names the version.
//
// With ZINTU_SCREENSHOT_DIR set, the pages are saved there; see
// interfacetest.h.

#include "interfacetest.h"

#include "testolderlogstore.h"

#include <QQuickItem>
#include <QtTest>

class TestHistoryPages : public InterfaceTest
{
    Q_OBJECT

private:
    static QString protocol() { return QStringLiteral(HISTORY_PROTOCOL); }
    bool olderFormat() const { return protocol() == QLatin1String("6.0"); }
    // Names the pictures after the log format shown.
    QString picture(const QString &name) const
    {
        return name + (olderFormat() ? QStringLiteral("-older") : QStringLiteral("-newer"));
    }

    TestOlderLogStore::Thermostat thermostat() { return TestOlderLogStore::Thermostat(server().home()); }

    // Logs a temperature, a button press or a server entry now, live, in
    // the format of the server.
    void logTemperature(double value)
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (olderFormat()) {
            m_olderLog.logEntry(TestOlderLogStore::stateChange(thermostat().thingId, thermostat().temperature, now, value));
        } else {
            home().logs().logEntry({TestLogStore::stateSource(thermostat().thingId, QStringLiteral("temperature")), now,
                                    {{QStringLiteral("temperature"), value}}});
        }
    }

    void logButtonPress()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (olderFormat()) {
            m_olderLog.logEntry(TestOlderLogStore::event(thermostat().thingId, thermostat().buttonPressed, now));
        } else {
            home().logs().logEntry(
                    {TestLogStore::eventSource(thermostat().thingId, QStringLiteral("buttonPressed")), now, {}});
        }
    }

    void logServerEntry()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (olderFormat()) {
            m_olderLog.logEntry(TestOlderLogStore::systemActiveChange(now, true));
        } else {
            home().logs().logEntry({QStringLiteral("core"), now,
                                    {{QStringLiteral("message"), QStringLiteral("Rule <b>evening</b> ran")}}});
        }
    }

    int countOf(const QString &name)
    {
        QObject *object = find(name);
        return object ? object->property("count").toInt() : -1;
    }

    int pointsOf(const QString &chart)
    {
        QObject *object = find(chart);
        return object ? object->property("pointCount").toInt() : -1;
    }

    void showTab(const QString &tab)
    {
        QObject *button = find(tab);
        QVERIFY(button);
        // A tab button is checked by the press of a pointer, not by its
        // clicked() signal.
        tap(button);
        QTRY_VERIFY(button->property("checked").toBool());
    }

    TestOlderLogStore m_olderLog;

private slots:
    void initTestCase()
    {
        server().setHelloValue(QStringLiteral("protocol version"), protocol());
        if (olderFormat()) {
            // The thermostat's day up to a minute ago, in the older format.
            const qint64 end = QDateTime::currentMSecsSinceEpoch() - 60 * 1000;
            m_olderLog.addEntries(TestOlderLogStore::thermostatDay(thermostat(), end));
            m_olderLog.install(&server());
        }
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void aThingsHistoryChartsItsStatesAndFollowsThemLive()
    {
        openThing(QStringLiteral("Bathroom thermostat"));
        QObject *button = find(QStringLiteral("thingHistoryButton"));
        QVERIFY(button);
        click(button);
        QTRY_VERIFY(find(QStringLiteral("thingHistoryPage")));
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("thingHistoryPage"));
        QCOMPARE(topPage()->property("newerLog").toBool(), !olderFormat());

        // A day of temperatures, every ten minutes.
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("numericChart_temperature")) > 20, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("boolChart_heatingOn")) > 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("numericChart_targetTemperature")) >= 0, 20000);
        // A state without samples in the window says so instead of drawing
        // empty axes.
        const auto noDataOf = [this](const QString &chartName) -> QObject * {
            QObject *chart = find(chartName);
            return chart ? find(QStringLiteral("chartNoData"), chart->parent()) : nullptr;
        };
        QVERIFY(noDataOf(QStringLiteral("numericChart_targetTemperature")));
        QTRY_VERIFY(noDataOf(QStringLiteral("numericChart_targetTemperature"))->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("numericChart_targetTemperature"))->property("empty").toBool(), true);
        QVERIFY(!noDataOf(QStringLiteral("numericChart_temperature"))->property("visible").toBool());
        QVERIFY(!noDataOf(QStringLiteral("boolChart_heatingOn"))->property("visible").toBool());
        // Let each chart's pages come in before the picture.
        QVERIFY(sync());
        QVERIFY(sync());
        shoot(picture(QStringLiteral("history-charts")));
        // Further down, the temperature and its bool neighbours.
        set(QStringLiteral("historyCharts"), "contentY", 330);
        shoot(picture(QStringLiteral("history-charts-lower")));
        set(QStringLiteral("historyCharts"), "contentY", 0);

        const int before = pointsOf(QStringLiteral("numericChart_temperature"));
        logTemperature(24.5);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("numericChart_temperature")) > before, 10000);
    }

    void theBarsShowTheMeanOfEachHour()
    {
        showTab(QStringLiteral("historyBarsTab"));
        QObject *hours = find(QStringLiteral("barsInterval_hours"));
        QVERIFY(hours);
        QVERIFY(hours->property("checked").toBool());
        // One set of bars, from the adapter below 8.0 or from the samples.
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("barsChart")) == 1, 20000);
        QVERIFY(sync());
        QVERIFY(sync());
        shoot(picture(QStringLiteral("history-bars")));

        click(find(QStringLiteral("barsInterval_days")));
        QTRY_VERIFY(find(QStringLiteral("barsInterval_days"))->property("checked").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("barsChart")) == 1, 20000);
    }

    void theEventsAndActionsFillLive()
    {
        showTab(QStringLiteral("historyEventsTab"));
        QObject *events = find(QStringLiteral("historyEventBox"));
        QVERIFY(events);
        QCOMPARE(events->property("currentText").toString(), QStringLiteral("Button pressed"));
        // Two button presses and two boosts in the day.
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("thingEventList")), 4, 20000);
        // Rows tell in words how an action ended, never the server's key.
        QList<QQuickItem *> rows;
        for (QQuickItem *item : find(QStringLiteral("thingEventList"))->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (item->objectName() == QLatin1String("thingEventRow"))
                rows.append(item);
        }
        QVERIFY(rows.size() >= 4);
        for (QQuickItem *row : rows)
            QVERIFY2(!row->property("detail").toString().contains(QStringLiteral("ThingError")),
                     qPrintable(row->property("detail").toString()));
        // The newer log tells a success too; the older one only a failure.
        const bool newerLog = QByteArray(HISTORY_PROTOCOL) == "10.0";
        QCOMPARE(std::any_of(rows.cbegin(), rows.cend(),
                             [](const QQuickItem *row) { return row->property("detail").toString() == QLatin1String("Done"); }),
                 newerLog);
        shoot(picture(QStringLiteral("history-events")));

        logButtonPress();
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("thingEventList")), 5, 10000);
        // From the history to the thing, and on to the list of things.
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("thingPage"));
        backToThings();
    }

    void theServerLogListsTheServersEntriesLive()
    {
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverLogItem")));
        QTRY_VERIFY(find(QStringLiteral("serverLogPage")));
        QTRY_VERIFY_WITH_TIMEOUT(countOf(QStringLiteral("serverLogList")) > 0, 20000);
        QVERIFY(sync());
        const int before = countOf(QStringLiteral("serverLogList"));
        shoot(picture(QStringLiteral("server-log")));

        logServerEntry();
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("serverLogList")), before + 1, 10000);
        backToThings();
    }
};

QTEST_MAIN(TestHistoryPages)

#include "tst_historypages.moc"
