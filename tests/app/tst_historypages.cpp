// The history pages against the test server, as a person uses them: a
// thing's history (its charts, bars, events and actions) and the server's
// log, each filling live. The same road runs twice, built once for a server
// below protocol 8.0 (the older log format) and once for one from 8.0 on
// (the newer format): HISTORY_PROTOCOL names the version.
//
// A chosen period and paging back ask the server for those times, for the
// charts and for the bars, and the thermostat's mode shows as a timeline of
// labelled spans.
//
// With ZINTU_SCREENSHOT_DIR set, the pages are saved there; see
// interfacetest.h.

#include "interfacetest.h"
#include "testbounds.h"

#include "core/localetexts.h"
#include "logs/newlogsmodel.h"
#include "testlogstore.h"
#include "testolderlogstore.h"
#include "types/types.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QQuickItem>
#include <QScopeGuard>
#include <QXYSeries>
#include <QtTest>

#include <cmath>
#include <limits>
#include <numeric>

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

    // Scrolls the charts so that the item is at their top.
    void scrollTo(QQuickItem *item)
    {
        auto *charts = qobject_cast<QQuickItem *>(find(QStringLiteral("historyCharts")));
        QVERIFY(charts && item);
        auto *content = charts->property("contentItem").value<QQuickItem *>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal most = qMax(0.0, charts->property("contentHeight").toReal() - charts->height());
        charts->setProperty("contentY", qBound(0.0, top - 8, most));
    }

    // A picture with the chart at the top of the charts, which scroll back
    // after it.
    void shootChart(QQuickItem *chart, const QString &name)
    {
        scrollTo(chart);
        QVERIFY(sync());
        shoot(picture(name));
        set(QStringLiteral("historyCharts"), "contentY", 0);
    }

    // Pictures at 1280 and at 400 pixels wide, the item scrolled to the
    // top where one is given; the window's size is kept.
    void shootWideAndNarrow(const QString &name, QQuickItem *item = nullptr)
    {
        const QSize before = window()->size();
        for (const int width : {1280, 400}) {
            resize(width, width == 400 ? 760 : 800);
            if (item)
                scrollTo(item);
            shoot(picture(name + (width == 400 ? QStringLiteral("-narrow") : QString())));
        }
        resize(before.width(), before.height());
    }

    QObject *period() { return find(QStringLiteral("historyPeriod")); }

    // The thermostat's history, from its thing page.
    void openHistory()
    {
        openThing(QStringLiteral("Bathroom thermostat"));
        QObject *button = find(QStringLiteral("thingHistoryButton"));
        QVERIFY(button);
        click(button);
        QTRY_VERIFY(find(QStringLiteral("thingHistoryPage")));
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("thingHistoryPage"));
    }
    QDateTime periodStart() { return period()->property("start").toDateTime(); }
    QDateTime periodEnd() { return period()->property("end").toDateTime(); }

    // Whether the server was asked for the samples of that period: the newer
    // log's charts ask for each period whole. The older log's models page
    // back from now without times, until they reach the period's start.
    bool askedFor(const QDateTime &from, const QDateTime &to)
    {
        const QList<TestServerRequest> requests = server().requests(QStringLiteral("Logging.GetLogEntries"));
        return std::any_of(requests.cbegin(), requests.cend(), [&](const TestServerRequest &request) {
            return request.params.value(QStringLiteral("startTime")).toLongLong() == from.toMSecsSinceEpoch()
                    && request.params.value(QStringLiteral("endTime")).toLongLong() == to.toMSecsSinceEpoch();
        });
    }

    static QDateTime hourAfter(const QDateTime &moment)
    {
        return QDateTime(moment.date(), QTime(moment.time().hour(), 0)).addSecs(3600);
    }

    // Whether the server was asked for the bars' window: the newer log
    // resampled at the slots' width, the older one for the entries of its
    // times (to the second before its end, in whole seconds).
    bool barsAskedFor(QObject *barSlots)
    {
        const QDateTime from = barSlots->property("windowStart").toDateTime();
        const QDateTime to = barSlots->property("windowEnd").toDateTime();
        const QString rate = QString::fromLatin1(QMetaEnum::fromType<NewLogsModel::SampleRate>().valueToKey(
                barSlots->property("sampleRate").toInt()));
        const QList<TestServerRequest> requests = server().requests(QStringLiteral("Logging.GetLogEntries"));
        return std::any_of(requests.cbegin(), requests.cend(), [&](const TestServerRequest &request) {
            if (olderFormat()) {
                const QVariantMap window = request.params.value(QStringLiteral("timeFilters")).toList().value(0).toMap();
                return window.value(QStringLiteral("startDate")).toLongLong() == from.toSecsSinceEpoch()
                        && window.value(QStringLiteral("endDate")).toLongLong() == to.addSecs(-1).toSecsSinceEpoch();
            }
            return request.params.value(QStringLiteral("startTime")).toLongLong() == from.toMSecsSinceEpoch()
                    && request.params.value(QStringLiteral("endTime")).toLongLong() == to.toMSecsSinceEpoch()
                    && request.params.value(QStringLiteral("sampleRate")).toString() == rate;
        });
    }

    // Picks a day in the open picker with a tap, and takes it with Return;
    // the picked moment.
    QDateTime pickDay(const QDate &day)
    {
        QObject *picker = find(QStringLiteral("historyRangePicker"));
        if (!picker || !QTest::qWaitFor([picker]() { return picker->property("opened").toBool(); }, TestBounds::pageSettles()))
            return {};
        const QString dayName = QStringLiteral("pickerDay_") + day.toString(QStringLiteral("yyyy-MM-dd"));
        QObject *dayButton = find(dayName, picker);
        // The shown month's six weeks may begin after a day of the month
        // before.
        if (!dayButton) {
            tap(find(QStringLiteral("pickerPreviousMonth"), picker));
            dayButton = find(dayName, picker);
        }
        if (!dayButton)
            return {};
        tap(dayButton);
        const QDateTime chosen = picker->property("chosen").toDateTime();
        if (chosen.date() != day)
            return {};
        key(Qt::Key_Return);
        if (!QTest::qWaitFor([picker]() { return !picker->property("visible").toBool(); }, TestBounds::pageSettles()))
            return {};
        return chosen;
    }

    // A period of days long past, picked in the thermostat's history: its
    // dialog stays open until acceptPeriod(), so that the test logs what
    // the period holds before the charts ask for it.
    struct PickedPeriod
    {
        QObject *dialog = nullptr;
        QDateTime from;
        QDateTime to;
        // The heating's chart and curve, once the period is accepted.
        QObject *chart = nullptr;
        QXYSeries *curve = nullptr;
    };

    // Opens the thermostat's history and picks, in the period dialog, the
    // days that many days ago as start and end (at the time of day the
    // period opens at). A failure fails the running test.
    void pickPastDays(int fromDaysAgo, int toDaysAgo, PickedPeriod &picked)
    {
        openThing(QStringLiteral("Bathroom thermostat"));
        click(find(QStringLiteral("thingHistoryButton")));
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("thingHistoryPage"));
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("boolChart_heatingOn")), TestBounds::historyDrawn());
        tap(find(QStringLiteral("historyRangeButton")));
        picked.dialog = find(QStringLiteral("historyRangeDialog"));
        QVERIFY(picked.dialog);
        QTRY_VERIFY(picked.dialog->property("opened").toBool());
        const QDate today = QDate::currentDate();
        tap(find(QStringLiteral("historyRangeFrom"), picked.dialog));
        picked.from = pickDay(today.addDays(-fromDaysAgo));
        QVERIFY(picked.from.isValid());
        tap(find(QStringLiteral("historyRangeTo"), picked.dialog));
        picked.to = pickDay(today.addDays(-toDaysAgo));
        QVERIFY(picked.to.isValid());
        QVERIFY(picked.from.secsTo(picked.to) >= 20 * 3600);
    }

    // Takes the picked period, and waits until the heating's chart no
    // longer loads.
    void acceptPeriod(PickedPeriod &picked)
    {
        QObject *accept = find(QStringLiteral("historyRangeAccept"), picked.dialog);
        QTRY_VERIFY(accept->property("enabled").toBool());
        tap(accept);
        QTRY_VERIFY(!picked.dialog->property("visible").toBool());
        QCOMPARE(periodStart(), picked.from);
        QCOMPARE(periodEnd(), picked.to);
        picked.chart = find(QStringLiteral("boolChart_heatingOn"));
        QVERIFY(picked.chart);
        picked.curve = heatingCurve();
        QVERIFY(picked.curve);
        QTRY_VERIFY_WITH_TIMEOUT(!picked.chart->property("loading").toBool(), TestBounds::historyDrawn());
    }

    // Logs the heating's state at that moment, in the format of the server.
    void logHeating(qint64 moment, bool on)
    {
        if (olderFormat()) {
            m_olderLog.addEntry(TestOlderLogStore::stateChange(thermostat().thingId, thermostat().heatingOn, moment, on));
        } else {
            home().logs().addEntry({TestLogStore::stateSource(thermostat().thingId, QStringLiteral("heatingOn")), moment,
                                    {{QStringLiteral("heatingOn"), on}}});
        }
    }

    // The heating's curve as the shown chart draws it; null when it has
    // none.
    QXYSeries *heatingCurve()
    {
        QObject *chart = find(QStringLiteral("boolChart_heatingOn"));
        QAbstractSeries *drawn = nullptr;
        if (!chart
            || !QMetaObject::invokeMethod(chart, "series", Q_RETURN_ARG(QAbstractSeries *, drawn), Q_ARG(int, 0)))
            return nullptr;
        return qobject_cast<QXYSeries *>(drawn);
    }

    // The level drawn at a moment: that of the latest point up to it; -1
    // where the curve has none.
    static double levelAt(const QXYSeries *curve, qint64 moment)
    {
        double latest = -1;
        double level = -1;
        for (const QPointF &point : curve->points()) {
            if (point.x() <= double(moment) && point.x() > latest) {
                latest = point.x();
                level = point.y();
            }
        }
        return level;
    }

    // The moment of a curve's oldest point.
    static qint64 beginningOf(const QXYSeries *curve)
    {
        double oldest = std::numeric_limits<double>::max();
        for (const QPointF &point : curve->points())
            oldest = std::min(oldest, point.x());
        return qint64(oldest);
    }

    // What an on/off chart says over a stretch before that moment.
    static QString unknownWords(qint64 moment)
    {
        const QDateTime shownFrom = QDateTime::fromMSecsSinceEpoch(moment);
        return QStringLiteral("Changes before %1 %2 are not shown.")
                .arg(dayMonthText(shownFrom.date()), shortTimeText(shownFrom.time()));
    }

    // Back from a past period to the last 24 hours, and to the things.
    void leavePastPeriod()
    {
        pickRow(qobject_cast<QQuickItem *>(find(QStringLiteral("historySpanBox"))), 1);
        QTRY_VERIFY(period()->property("atPresent").toBool());
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("thingPage"));
        backToThings();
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
            m_olderLog.addEntries(TestOlderLogStore::thermostatModes(thermostat(), end));
            m_olderLog.install(&server());
        }
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function opens its page from the things list.
    void init() { returnHome(); }

    void aThingsHistoryChartsItsStatesAndFollowsThemLive()
    {
        openHistory();
        QCOMPARE(topPage()->property("newerLog").toBool(), !olderFormat());

        // A day of temperatures, every ten minutes.
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("numericChart_temperature")) > 20, TestBounds::historyDrawn());
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("boolChart_heatingOn")) > 2, TestBounds::historyDrawn());
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("numericChart_targetTemperature")) >= 0, TestBounds::historyDrawn());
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
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("numericChart_temperature")) > before, TestBounds::pageSettles());
    }

    void aTextStateShowsItsValuesAsLabelledSpans()
    {
        openHistory();
        QObject *timeline = find(QStringLiteral("textTimeline_mode"));
        QVERIFY(timeline);
        // Today's automatic morning (or last night's manual), the boost and
        // automatic again ten minutes ago, up to now.
        QTRY_VERIFY_WITH_TIMEOUT(timeline->property("count").toInt() >= 3, TestBounds::historyDrawn());
        const int spans = timeline->property("count").toInt();
        const auto labelAt = [timeline](int row) {
            QString label;
            QMetaObject::invokeMethod(timeline, "labelAt", Q_RETURN_ARG(QString, label), Q_ARG(int, row));
            return label;
        };
        // The class's words for its values, never the value itself.
        QCOMPARE(labelAt(spans - 1), QStringLiteral("Automatic"));
        QCOMPARE(labelAt(spans - 2), QStringLiteral("Boost"));
        const auto *model = qobject_cast<QAbstractItemModel *>(timeline);
        QVERIFY(model);
        // The first span starts with the period, the last ends with it.
        QCOMPARE(model->index(0, 0).data(model->roleNames().key("start")).toDateTime(), periodStart());
        QCOMPARE(model->index(spans - 1, 0).data(model->roleNames().key("end")).toDateTime(), periodEnd());

        auto *chart = qobject_cast<QQuickItem *>(timeline->parent());
        QVERIFY(chart);
        QObject *told = find(QStringLiteral("timelineSpanText"), chart);
        QVERIFY(told);
        QVERIFY2(told->property("text").toString().startsWith(QStringLiteral("Automatic: ")),
                 qPrintable(told->property("text").toString()));
        // A tap on a span tells it.
        QList<QQuickItem *> shown;
        auto *band = qobject_cast<QQuickItem *>(find(QStringLiteral("textTimelineBand"), chart));
        QVERIFY(band);
        for (QQuickItem *item : band->childItems()) {
            if (item->objectName() == QLatin1String("timelineSpan") && item->width() > 4)
                shown.append(item);
        }
        QVERIFY(!shown.isEmpty());
        scrollTo(chart);
        // The first span wide enough to tap; early in the day the first of
        // all may be a sliver.
        tap(shown.first());
        const int tapped = shown.first()->property("index").toInt();
        QTRY_VERIFY2(told->property("text").toString().startsWith(labelAt(tapped) + QStringLiteral(": ")),
                     qPrintable(told->property("text").toString()));

        shootWideAndNarrow(QStringLiteral("history-text-timeline"), chart);
        set(QStringLiteral("historyCharts"), "contentY", 0);
    }

    void aChosenPeriodAndPagingBackAskTheServerForThoseTimes()
    {
        openHistory();
        QObject *rangeButton = find(QStringLiteral("historyRangeButton"));
        QVERIFY(rangeButton);
        tap(rangeButton);
        QObject *dialog = find(QStringLiteral("historyRangeDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());

        // From yesterday to today, at the times shown: a minute of the last
        // 24 hours, which the period opens the pickers at.
        const QDate today = QDate::currentDate();
        tap(find(QStringLiteral("historyRangeFrom"), dialog));
        const QDateTime from = pickDay(today.addDays(-1));
        QVERIFY(from.isValid());
        tap(find(QStringLiteral("historyRangeTo"), dialog));
        const QDateTime to = pickDay(today);
        QVERIFY(to.isValid());
        QVERIFY(dialog->property("visible").toBool());
        shootWideAndNarrow(QStringLiteral("history-period-dialog"));

        // A period that ends before it begins is not taken; the dialog
        // says so and keeps it.
        tap(find(QStringLiteral("historyRangeTo"), dialog));
        QVERIFY(pickDay(today.addDays(-2)).isValid());
        QObject *accept = find(QStringLiteral("historyRangeAccept"));
        QVERIFY(accept);
        QTRY_VERIFY(!accept->property("enabled").toBool());
        QVERIFY(find(QStringLiteral("historyRangeProblem"), dialog)->property("visible").toBool());
        tap(find(QStringLiteral("historyRangeTo"), dialog));
        QCOMPARE(pickDay(today), to);
        QTRY_VERIFY(accept->property("enabled").toBool());

        tap(accept);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(periodStart(), from);
        QCOMPARE(periodEnd(), to);
        QVERIFY(find(QStringLiteral("historyForwardButton"))->property("enabled").toBool());
        if (!olderFormat())
            QTRY_VERIFY_WITH_TIMEOUT(askedFor(from, to), TestBounds::pageSettles());
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("numericChart_temperature")) > 20, TestBounds::historyDrawn());
        QVERIFY(sync());
        shootWideAndNarrow(QStringLiteral("history-chosen-period"));

        // Back by the period's length: whole days of the calendar when it
        // runs from a time of day to the same time, else its hours.
        tap(find(QStringLiteral("historyBackButton")));
        QTRY_COMPARE(periodEnd(), from);
        QCOMPARE(periodStart(), from.time() == to.time() ? from.addDays(-from.date().daysTo(to.date()))
                                                         : from.addMSecs(-from.msecsTo(to)));
        if (!olderFormat())
            QTRY_VERIFY_WITH_TIMEOUT(askedFor(periodStart(), from), TestBounds::pageSettles());
        QObject *timeline = find(QStringLiteral("textTimeline_mode"));
        QTRY_VERIFY_WITH_TIMEOUT(timeline->property("count").toInt() >= 2, TestBounds::historyDrawn());
        QVERIFY(sync());
        shootWideAndNarrow(QStringLiteral("history-paged-back"));
        shootWideAndNarrow(QStringLiteral("history-paged-back-timeline"),
                           qobject_cast<QQuickItem *>(timeline->parent()));
        set(QStringLiteral("historyCharts"), "contentY", 0);
        // On a narrow screen the period's words fit in two lines, and the
        // choice of span is not cut.
        const QSize wide = window()->size();
        resize(400, 760);
        auto *text = qobject_cast<QQuickItem *>(find(QStringLiteral("historyPeriodText")));
        QTRY_VERIFY(text->width() < 400);
        QVERIFY(text->property("lineCount").toInt() <= 2);
        auto *spanBox = qobject_cast<QQuickItem *>(find(QStringLiteral("historySpanBox")));
        QVERIFY(spanBox->width() >= spanBox->implicitWidth());
        resize(wide.width(), wide.height());

        // Forward twice ends now: the second step stops there.
        tap(find(QStringLiteral("historyForwardButton")));
        QTRY_COMPARE(periodEnd(), to);
        tap(find(QStringLiteral("historyForwardButton")));
        QTRY_VERIFY(period()->property("atPresent").toBool());
        QVERIFY(!find(QStringLiteral("historyForwardButton"))->property("enabled").toBool());

        // Back to the last 24 hours.
        QMetaObject::invokeMethod(find(QStringLiteral("historySpanBox")), "activated", Q_ARG(int, 1));
        QTRY_COMPARE(period()->property("span").toInt(), 1);
    }

    void theBarsFollowThePeriodInSlotsOfItsSize()
    {
        openHistory();
        showTab(QStringLiteral("historyBarsTab"));
        QObject *barSlots = find(QStringLiteral("barSlots"));
        QVERIFY(barSlots);
        // The last 24 hours, hour by hour, up to the hour that holds now.
        QCOMPARE(barSlots->property("interval").toInt(), 3600);
        QVERIFY(barSlots->property("windowStart").toDateTime() <= periodStart());
        QCOMPARE(barSlots->property("windowEnd").toDateTime(), hourAfter(periodEnd()));
        // One set of bars, from the adapter below 8.0 or from the samples.
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("barsChart")) == 1, TestBounds::historyDrawn());
        QTRY_VERIFY_WITH_TIMEOUT(barsAskedFor(barSlots), TestBounds::pageSettles());
        QVERIFY(sync());
        QVERIFY(sync());
        shoot(picture(QStringLiteral("history-bars")));

        // The day before, with the page's own paging.
        QObject *back = find(QStringLiteral("historyBackButton"));
        QVERIFY(back && back->property("visible").toBool());
        tap(back);
        QTRY_VERIFY(!period()->property("atPresent").toBool());
        QTRY_COMPARE(barSlots->property("windowEnd").toDateTime(), hourAfter(periodEnd()));
        QTRY_VERIFY_WITH_TIMEOUT(barsAskedFor(barSlots), TestBounds::pageSettles());
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("barsChart")) == 1, TestBounds::historyDrawn());
        QVERIFY(sync());
        shoot(picture(QStringLiteral("history-bars-paged-back")));

        // Seven days, picked from the span box with taps: one bar a day.
        pickRow(qobject_cast<QQuickItem *>(find(QStringLiteral("historySpanBox"))), 2);
        QTRY_COMPARE(period()->property("span").toInt(), 2);
        QTRY_COMPARE(barSlots->property("interval").toInt(), 86400);
        QCOMPARE(barSlots->property("slotCount").toInt(), 8);
        QCOMPARE(barSlots->property("windowStart").toDateTime(), QDateTime(periodStart().date(), QTime(0, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(barsAskedFor(barSlots), TestBounds::pageSettles());
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("barsChart")) == 1, TestBounds::historyDrawn());
        QVERIFY(sync());
        shoot(picture(QStringLiteral("history-bars-week")));
    }

    void theEventsAndActionsFillLive()
    {
        openHistory();
        showTab(QStringLiteral("historyEventsTab"));
        QObject *events = find(QStringLiteral("historyEventBox"));
        QVERIFY(events);
        QCOMPARE(events->property("currentText").toString(), QStringLiteral("Button pressed"));
        // Two button presses and two boosts in the day.
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("thingEventList")), 4, TestBounds::historyDrawn());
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
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("thingEventList")), 5, TestBounds::pageSettles());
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
        QTRY_VERIFY_WITH_TIMEOUT(countOf(QStringLiteral("serverLogList")) > 0, TestBounds::historyDrawn());
        QVERIFY(sync());
        const int before = countOf(QStringLiteral("serverLogList"));
        shoot(picture(QStringLiteral("server-log")));

        logServerEntry();
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("serverLogList")), before + 1, TestBounds::pageSettles());
        backToThings();
    }

    // A state's bars read in the user's units, as its line does: both are
    // drawn from the same entries, in degrees Fahrenheit where the user
    // counts in them. The protocol is the other half of the table (the
    // older and the newer build of this test).
    void theBarsReadInTheUsersUnits_data()
    {
        QTest::addColumn<int>("unitSystem");
        QTest::newRow("metric") << int(Types::UnitSystemMetric);
        QTest::newRow("imperial") << int(Types::UnitSystemImperial);
    }

    void theBarsReadInTheUsersUnits()
    {
        QFETCH(int, unitSystem);
        Types::instance()->setUnitSystem(Types::UnitSystem(unitSystem));
        const auto metricAgain = qScopeGuard([]() { Types::instance()->setUnitSystem(Types::UnitSystemMetric); });
        const bool imperial = unitSystem == Types::UnitSystemImperial;

        openThing(QStringLiteral("Bathroom thermostat"));
        click(find(QStringLiteral("thingHistoryButton")));
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("thingHistoryPage"));
        QObject *line = find(QStringLiteral("numericChart_temperature"));
        QVERIFY(line && line->parent());
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("numericChart_temperature")) > 20, TestBounds::historyDrawn());
        QTRY_VERIFY_WITH_TIMEOUT(!line->property("loading").toBool(), TestBounds::historyDrawn());
        QObject *lineChart = line->parent();
        QTRY_VERIFY(std::isfinite(lineChart->property("highest").toDouble()));
        const double lowest = lineChart->property("lowest").toDouble();
        const double highest = lineChart->property("highest").toDouble();
        // The bathroom's 18 to 21 degrees Celsius, or 64.4 to 69.8 degrees
        // Fahrenheit.
        QVERIFY2(imperial ? lowest > 60 : highest < 30, qPrintable(QStringLiteral("%1 – %2").arg(lowest).arg(highest)));

        showTab(QStringLiteral("historyBarsTab"));
        QObject *barSlots = find(QStringLiteral("barSlots"));
        QVERIFY(barSlots && barSlots->parent());
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("barsChart")) == 1, TestBounds::historyDrawn());
        auto *bars = qobject_cast<QAbstractBarSeries *>(barSlots->parent()->property("series").value<QObject *>());
        QVERIFY(bars && bars->count() == 1);
        QBarSet *set = bars->barSets().constFirst();
        // Each bar is the mean of values the line draws (a slot that
        // began before the period may count one the line does not).
        const auto barsRead = [&]() {
            double top = 0;
            for (int i = 0; i < set->count(); ++i)
                top = qMax(top, set->at(i));
            return top;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(barsRead() >= lowest - 1,
                                  qPrintable(QStringLiteral("the bars top at %1, the line reads %2 – %3")
                                                     .arg(barsRead()).arg(lowest).arg(highest)),
                                  TestBounds::historyDrawn());
        for (int i = 0; i < set->count(); ++i) {
            QVERIFY2(set->at(i) == 0 || (set->at(i) >= lowest - 1 && set->at(i) <= highest + 1),
                     qPrintable(QStringLiteral("bar %1 reads %2, the line %3 – %4")
                                        .arg(i).arg(set->at(i)).arg(lowest).arg(highest)));
        }
        // The value axis reaches over the highest bar.
        QVERIFY2(barSlots->property("axisTop").toDouble() >= barsRead(),
                 qPrintable(QStringLiteral("axis %1, bars up to %2").arg(barSlots->property("axisTop").toDouble()).arg(barsRead())));
        QVERIFY(sync());
        if (imperial)
            shoot(picture(QStringLiteral("history-bars-fahrenheit")));

        showTab(QStringLiteral("historyChartsTab"));
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("thingPage"));
        backToThings();
    }

    // A period long past of an on/off state is asked for alone and drawn
    // as it was, however often the state changed after it: here the heating
    // on for four hours of a day three days ago, and switched 1500 times on
    // the day after.
    void aPastOnOffPeriodIsDrawnAsItWas()
    {
        // 24 hours three days ago.
        PickedPeriod picked;
        pickPastDays(3, 2, picked);
        if (QTest::currentTestFailed())
            return;
        const QDateTime &from = picked.from;
        const QDateTime &to = picked.to;
        const qint64 hour = 3600 * 1000;
        const qint64 start = from.toMSecsSinceEpoch();
        const qint64 end = to.toMSecsSinceEpoch();
        logHeating(start + hour, true);
        logHeating(start + 5 * hour, false);
        for (int i = 0; i < 1500; ++i)
            logHeating(end + 60 * 1000 + i * 48 * 1000, i % 2 == 0);
        acceptPeriod(picked);
        if (QTest::currentTestFailed())
            return;

        // On from the first hour to the fifth, off after it.
        const QXYSeries *curve = picked.curve;
        QTRY_COMPARE_WITH_TIMEOUT(levelAt(curve, start + 3 * hour), 1.0, TestBounds::historyDrawn());
        QCOMPARE(levelAt(curve, start + 7 * hour), 0.0);
        QCOMPARE(levelAt(curve, end - hour), 0.0);
        if (olderFormat())
            QCOMPARE(levelAt(curve, start + hour / 2), 0.0);
        // Within the stop, the whole period is known.
        QVERIFY(!find(QStringLiteral("boolChartUnknown"))->property("visible").toBool());

        // The server was asked for that period.
        const auto askedForThePeriod = [&]() {
            if (!olderFormat())
                return askedFor(from, to);
            const QList<TestServerRequest> requests = server().requests(QStringLiteral("Logging.GetLogEntries"));
            return std::any_of(requests.cbegin(), requests.cend(), [&](const TestServerRequest &request) {
                const QVariantMap window = request.params.value(QStringLiteral("timeFilters")).toList().value(0).toMap();
                const QVariantList typeIds = request.params.value(QStringLiteral("typeIds")).toList();
                return typeIds.count() == 1 && QUuid::fromString(typeIds.constFirst().toString()) == thermostat().heatingOn
                        && window.value(QStringLiteral("startDate")).toLongLong() == from.toSecsSinceEpoch()
                        && window.value(QStringLiteral("endDate")).toLongLong() == to.toSecsSinceEpoch();
            });
        };
        QVERIFY2(askedForThePeriod(), "no request names the chosen period");

        shootChart(qobject_cast<QQuickItem *>(picked.chart), QStringLiteral("history-past-on-off"));
        leavePastPeriod();
    }

    // Below 8.0 a period past of more changes than the on/off curve's stop
    // holds draws no level where the stop left changes out, however the
    // state stood when the period opened, and says so: here the heating on
    // when a day five days ago opens, then switched 1500 times in it and
    // off at the end.
    void aPastOnOffPeriodPastTheStopDrawsNoLevelWhereChangesAreLeftOut()
    {
        if (!olderFormat())
            QSKIP("From protocol 8.0 the period comes resampled, without the stop.");
        PickedPeriod picked;
        pickPastDays(5, 4, picked);
        if (QTest::currentTestFailed())
            return;
        const qint64 hour = 3600 * 1000;
        const qint64 start = picked.from.toMSecsSinceEpoch();
        logHeating(start - 2 * hour, true);
        const qint64 firstChange = start + hour;
        const qint64 lastChange = firstChange + 1499 * 48 * 1000;
        for (int i = 0; i < 1500; ++i)
            logHeating(firstChange + i * 48 * 1000, i % 2 == 1);
        logHeating(lastChange + 60 * 1000, false);
        acceptPeriod(picked);
        if (QTest::currentTestFailed())
            return;

        const QXYSeries *curve = picked.curve;
        // The newest changes are drawn: off at the end, on before it.
        QTRY_COMPARE_WITH_TIMEOUT(levelAt(curve, lastChange + 2 * 60 * 1000), 0.0, TestBounds::historyDrawn());
        QCOMPARE(levelAt(curve, lastChange + 30 * 1000), 1.0);
        QVERIFY(sync());
        // No level where changes were left out: neither at the period's
        // opening nor in the hours of changes before the kept ones.
        QCOMPARE(levelAt(curve, start + hour / 2), -1.0);
        QCOMPARE(levelAt(curve, start + 3 * hour), -1.0);

        const qint64 oldest = beginningOf(curve);
        QVERIFY(oldest > start + 3 * hour);
        QObject *words = find(QStringLiteral("boolChartUnknown"));
        QVERIFY(words);
        QTRY_VERIFY(words->property("visible").toBool());
        QCOMPARE(words->property("text").toString(), unknownWords(oldest));

        shootChart(qobject_cast<QQuickItem *>(picked.chart), QStringLiteral("history-past-on-off-unknown"));
        leavePastPeriod();
    }

    // Below 8.0 the last 24 hours' on/off chart follows a new change live
    // once its curve has reached the stop: here the heating switched 1100
    // times up to a quiet stretch of the last hours, off through it, and
    // then the server reports it on, at a moment the window shows.
    void aLiveOnOffChartPastTheStopFollowsANewChange()
    {
        if (!olderFormat())
            QSKIP("From protocol 8.0 the period comes resampled, without the stop.");
        const qint64 hour = 3600 * 1000;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // After the heating's last entry of the day, if that lies within
        // the last three hours, the test's own are the newest.
        qint64 quiet = now - 3 * hour;
        for (const TestOlderLogStore::Entry &entry : m_olderLog.entries()) {
            if (entry.typeId == thermostat().heatingOn && entry.timestamp < now)
                quiet = std::max(quiet, entry.timestamp);
        }
        const qint64 off = quiet + 1000;
        for (int i = 0; i < 1100; ++i)
            logHeating(off - i * 45 * 1000, i % 2 == 1);
        openHistory();
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("boolChart_heatingOn")), TestBounds::historyDrawn());
        QObject *chart = find(QStringLiteral("boolChart_heatingOn"));
        QTRY_VERIFY_WITH_TIMEOUT(!chart->property("loading").toBool(), TestBounds::historyDrawn());
        const QXYSeries *curve = heatingCurve();
        QVERIFY(curve);
        QObject *words = find(QStringLiteral("boolChartUnknown"));
        QVERIFY(words);
        // Past the stop: the oldest changes are not shown, the newest are.
        QTRY_VERIFY_WITH_TIMEOUT(words->property("visible").toBool(), TestBounds::historyDrawn());
        const qint64 switched = off + (now - off) * 2 / 3;
        QTRY_COMPARE(levelAt(curve, switched), 0.0);

        m_olderLog.logEntry(TestOlderLogStore::stateChange(thermostat().thingId, thermostat().heatingOn, switched, true));
        QTRY_COMPARE_WITH_TIMEOUT(levelAt(curve, switched), 1.0, TestBounds::pageSettles());
        QCOMPARE(levelAt(curve, switched - 1000), 0.0);
        QVERIFY2(curve->count() <= 2002, qPrintable(QString::number(curve->count())));
        // The words name where the curve begins.
        const qint64 begins = beginningOf(curve);
        QCOMPARE(levelAt(curve, begins - 1), -1.0);
        QTRY_COMPARE(words->property("text").toString(), unknownWords(begins));

        shootChart(qobject_cast<QQuickItem *>(chart), QStringLiteral("history-live-on-off-past-the-stop"));
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(topPage()->objectName(), QStringLiteral("thingPage"));
        backToThings();
    }

    // Below 8.0 a period past is fetched back to its start, however many
    // entries follow its changes: here the heating on when a day a week ago
    // opens, switched 301 times in its first hours and off at the end of
    // them, then reported off 1000 times more.
    void aPastOnOffPeriodIsFetchedBackToItsStart()
    {
        if (!olderFormat())
            QSKIP("From protocol 8.0 the period comes resampled, in one request.");
        PickedPeriod picked;
        pickPastDays(7, 6, picked);
        if (QTest::currentTestFailed())
            return;
        const qint64 minute = 60 * 1000;
        const qint64 hour = 60 * minute;
        const qint64 start = picked.from.toMSecsSinceEpoch();
        logHeating(start - 2 * hour, true);
        QMap<qint64, bool> levels;
        const auto log = [&](qint64 moment, bool on) {
            logHeating(moment, on);
            levels.insert(moment, on);
        };
        for (int i = 0; i < 301; ++i)
            log(start + 10 * minute + i * 50 * 1000, i % 2 == 1);
        for (int i = 0; i < 1000; ++i)
            log(start + 5 * hour + i * minute, false);
        acceptPeriod(picked);
        if (QTest::currentTestFailed())
            return;

        const QXYSeries *curve = picked.curve;
        // The first change, in the oldest page, is drawn: off from there.
        QTRY_COMPARE_WITH_TIMEOUT(levelAt(curve, levels.firstKey()), 0.0, TestBounds::historyDrawn());
        QVERIFY(sync());
        // On when the period opens, and the server's level at every entry
        // and up to the next one.
        QCOMPARE(levelAt(curve, start + minute), 1.0);
        for (auto entry = levels.cbegin(); entry != levels.cend(); ++entry) {
            const auto next = std::next(entry);
            const qint64 justBefore = next == levels.cend() ? entry.key() + minute : next.key() - 1;
            for (const qint64 at : {entry.key(), justBefore}) {
                QVERIFY2(levelAt(curve, at) == (entry.value() ? 1.0 : 0.0),
                         qPrintable(QStringLiteral("at %1 the curve draws %2")
                                            .arg(QDateTime::fromMSecsSinceEpoch(at).toString(Qt::ISODate))
                                            .arg(levelAt(curve, at))));
            }
        }
        // Within the stop, the whole period is known.
        QVERIFY(!find(QStringLiteral("boolChartUnknown"))->property("visible").toBool());

        shootChart(qobject_cast<QQuickItem *>(picked.chart), QStringLiteral("history-past-on-off-fetched-to-its-start"));
        leavePastPeriod();
    }

    // Below 8.0 the bars of a period past count it back to its start,
    // however many pages its entries fill: here 2500 temperatures, half a
    // minute apart, from the first minute of a day long past. Where the
    // server refuses a page, the bars before the oldest value that came
    // miss the rest, and the chart says so.
    void thePastBarsCountThePeriodBackToItsStart_data()
    {
        QTest::addColumn<int>("daysAgo");
        QTest::addColumn<bool>("secondPageRefused");
        QTest::newRow("every page") << 9 << false;
        QTest::newRow("the second page refused") << 11 << true;
    }

    void thePastBarsCountThePeriodBackToItsStart()
    {
        QFETCH(int, daysAgo);
        QFETCH(bool, secondPageRefused);
        if (!olderFormat())
            QSKIP("From protocol 8.0 the period comes resampled, in one request.");
        PickedPeriod picked;
        pickPastDays(daysAgo, daysAgo - 1, picked);
        if (QTest::currentTestFailed())
            return;
        QObject *barSlots = find(QStringLiteral("barSlots"));
        QVERIFY(barSlots && barSlots->parent());
        const qint64 hour = 3600 * 1000;
        const qint64 start = picked.from.toMSecsSinceEpoch();
        // Newest first, as the pages bring them.
        QList<TestOlderLogStore::Entry> logged;
        for (int i = 0; i < 2500; ++i) {
            logged.append(TestOlderLogStore::stateChange(thermostat().thingId, thermostat().temperature,
                                                         start + 60 * 1000 + (2499 - i) * 30 * 1000, 18.0 + (i % 7) * 0.5));
        }
        m_olderLog.addEntries(logged);
        const QString method = QStringLiteral("Logging.GetLogEntries");
        const auto barsSecondPage = [barSlots](const QVariantMap &params) {
            const QVariantMap window = params.value(QStringLiteral("timeFilters")).toList().value(0).toMap();
            return params.value(QStringLiteral("offset")).toLongLong() == 1000
                    && window.value(QStringLiteral("startDate")).toLongLong()
                    == barSlots->property("windowStart").toDateTime().toSecsSinceEpoch()
                    && window.value(QStringLiteral("endDate")).toLongLong()
                    == barSlots->property("windowEnd").toDateTime().addSecs(-1).toSecsSinceEpoch();
        };
        server().setHandler(method, [&](const TestServerRequest &request) {
            if (secondPageRefused && barsSecondPage(request.params))
                return TestServerReply::error(QStringLiteral("Logging is busy"));
            return TestServerReply::success(m_olderLog.query(request.params));
        });
        const auto storeAgain = qScopeGuard([this]() { m_olderLog.install(&server()); });
        acceptPeriod(picked);
        if (QTest::currentTestFailed())
            return;
        showTab(QStringLiteral("historyBarsTab"));

        const QDateTime windowStart = barSlots->property("windowStart").toDateTime();
        const int slotCount = barSlots->property("slotCount").toInt();
        QCOMPARE(barSlots->property("interval").toInt(), 3600);
        // The values that came: all, or the first page's.
        const QList<TestOlderLogStore::Entry> counted = secondPageRefused ? logged.mid(0, 1000) : logged;
        QMap<int, QList<double>> bySlot;
        for (const TestOlderLogStore::Entry &entry : counted)
            bySlot[int((entry.timestamp - windowStart.toMSecsSinceEpoch()) / hour)].append(entry.value.toDouble());
        const auto meanOf = [&](int slot) {
            const QList<double> values = bySlot.value(slot);
            return values.isEmpty() ? 0.0 : std::accumulate(values.cbegin(), values.cend(), 0.0) / values.count();
        };
        auto *bars = qobject_cast<QAbstractBarSeries *>(barSlots->parent()->property("series").value<QObject *>());
        QVERIFY(bars);
        const auto barOf = [bars](int slot) {
            const QBarSet *set = bars->count() == 1 ? bars->barSets().constFirst() : nullptr;
            return set && slot < set->count() ? set->at(slot) : -1.0;
        };
        const auto wordsShown = [this]() {
            QObject *words = find(QStringLiteral("barsChartUnknown"));
            return words && words->property("visible").toBool();
        };
        // The oldest slot with values is counted last.
        const int oldestSlot = bySlot.firstKey();
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(barOf(oldestSlot) - meanOf(oldestSlot)) < 1e-9,
                                  qPrintable(QStringLiteral("the oldest bar with values reads %1, the server's values there %2")
                                                     .arg(barOf(oldestSlot))
                                                     .arg(meanOf(oldestSlot))),
                                  TestBounds::historyDrawn());
        if (secondPageRefused)
            QTRY_VERIFY(wordsShown());
        QVERIFY(sync());
        QCOMPARE(bars->barSets().constFirst()->count(), slotCount);
        for (int slot = 0; slot < slotCount; ++slot) {
            QVERIFY2(qAbs(barOf(slot) - meanOf(slot)) < 1e-9,
                     qPrintable(QStringLiteral("the bar of %1 reads %2, the server's values there %3")
                                        .arg(windowStart.addMSecs(slot * hour).toString(QStringLiteral("HH:mm")))
                                        .arg(barOf(slot))
                                        .arg(meanOf(slot))));
        }
        QCOMPARE(wordsShown(), secondPageRefused);
        if (secondPageRefused) {
            const QDateTime oldest = QDateTime::fromMSecsSinceEpoch(counted.constLast().timestamp);
            QCOMPARE(find(QStringLiteral("barsChartUnknown"))->property("text").toString(),
                     QStringLiteral("Values before %1 %2 could not be fetched and are missing from the bars.")
                             .arg(dayMonthText(oldest.date()), shortTimeText(oldest.time())));
            shoot(picture(QStringLiteral("history-bars-past-unknown")));
        }

        showTab(QStringLiteral("historyChartsTab"));
        leavePastPeriod();
    }
};

QTEST_MAIN(TestHistoryPages)

#include "tst_historypages.moc"
