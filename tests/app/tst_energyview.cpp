// The energy section against the demo home: the live balance as flows in
// words, the root meter with its pending change, the power-balance history
// with its charts filled from the model (axes with units and round ticks),
// and the consumers' charts filled through one loader, both over a span or a
// chosen period and the ones before it; after a dropped link the history is
// filled again.

#include "interfacetest.h"

#include "energyhistoryoracle.h"

#include "charts/energyseries.h"
#include "connection/session/jsonrpcclient.h"
#include "energy/energylogs.h"
#include "energy/energymanager.h"
#include "energy/energystatistics.h"
#include "energy/thingpowerlogs.h"
#include "energy/thingpowerlogsloader.h"
#include "engine/engine.h"
#include "things/thingmanager.h"
#include "things/things.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QXYSeries>

#include <cmath>
#include <QtTest>

namespace {

// How long a page has to settle, and the program to have its link back.
constexpr int settleMs = 60000;

} // namespace

class TestEnergyView : public InterfaceTest
{
    Q_OBJECT

private:
    int pointsOf(const QString &seriesName, QObject *within = nullptr)
    {
        auto *series = qobject_cast<EnergySeries *>(find(seriesName, within));
        return series ? series->pointCount() : -1;
    }

    void showEnergyPage(int index)
    {
        QObject *tab = find(QStringLiteral("energyTab"));
        QVERIFY(tab);
        // A tab button is checked by the press of a pointer, not by its
        // clicked() signal.
        tap(tab);
        QTRY_VERIFY(tab->property("checked").toBool());
        QTRY_VERIFY(find(QStringLiteral("energyView")));
        set(QStringLiteral("energyTabs"), "currentIndex", index);
    }

    // The parts of an energy page that a chosen period is read from: the
    // page, its period, its busy indicator, and what its series are drawn in
    // (a consumer's card, or the page itself).
    struct PeriodPage
    {
        QObject *page = nullptr;
        QObject *period = nullptr;
        QObject *busy = nullptr;
        QObject *drawn = nullptr;
    };

    void openPeriodPage(int tab, const QString &pageName, const QString &periodName, const QString &cardName,
                        PeriodPage *parts)
    {
        showEnergyPage(tab);
        QTRY_VERIFY_WITH_TIMEOUT(find(pageName), TestBounds::pageSettles());
        parts->page = find(pageName);
        QVERIFY((parts->period = find(periodName, parts->page)));
        QVERIFY((parts->busy = find(QStringLiteral("energyHistoryBusy"), parts->page)));
        parts->drawn = parts->page;
        if (!cardName.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT((parts->drawn = find(cardName, parts->page)), TestBounds::pageSettles());
        }
    }

    // Whether a log of that method was asked for the samples of that rate
    // from that moment on: a window paged back asks for what it lacks.
    bool askedFrom(const QString &method, const QDateTime &from, const QString &rate)
    {
        const QList<TestServerRequest> requests = server().requests(method);
        return std::any_of(requests.cbegin(), requests.cend(), [&](const TestServerRequest &request) {
            return request.params.value(QStringLiteral("from")).toLongLong() == from.toSecsSinceEpoch()
                    && request.params.value(QStringLiteral("sampleRate")).toString() == rate;
        });
    }

    // Picks the span of that row from the span box of the page, with taps.
    void pickSpan(const QString &pageName, int row)
    {
        pickRow(qobject_cast<QQuickItem *>(find(QStringLiteral("energySpanChoice"), find(pageName))), row);
    }

    // The labels that a time axis of round ticks shows, left to right.
    static QStringList tickLabels(QObject *ticks)
    {
        QStringList labels;
        auto *item = qobject_cast<QQuickItem *>(ticks);
        if (!item)
            return labels;
        QList<QQuickItem *> labelItems;
        for (QQuickItem *tick : item->childItems()) {
            for (QQuickItem *child : tick->childItems()) {
                if (child->objectName() == QLatin1String("timeTick"))
                    labelItems.append(child);
            }
        }
        std::sort(labelItems.begin(), labelItems.end(),
                  [](const QQuickItem *a, const QQuickItem *b) { return a->x() < b->x(); });
        for (const QQuickItem *label : labelItems)
            labels.append(label->property("text").toString());
        return labels;
    }

    // Opens the range dialog of that page from its button; the dialog, or
    // null when it did not open.
    QObject *openRangeDialog(QObject *page)
    {
        tap(find(QStringLiteral("energyRangeButton"), page));
        QObject *dialog = find(QStringLiteral("historyRangeDialog"), page);
        if (!dialog || !QTest::qWaitFor([dialog]() { return dialog->property("opened").toBool(); }, 5000))
            return nullptr;
        return dialog;
    }

    // Opens the dialog's picker of the first or the last moment with a tap,
    // taps that day in it and takes it with Return, keeping the time of day
    // the picker opened at; false when a step did not come.
    bool pickRangeDay(QObject *dialog, const QString &bound, const QDate &day)
    {
        tap(find(bound, dialog));
        QObject *picker = find(QStringLiteral("historyRangePicker"), dialog);
        if (!picker || !QTest::qWaitFor([picker]() { return picker->property("opened").toBool(); }, 5000))
            return false;
        // To the day's month with the picker's arrows.
        const auto monthsAway = [picker, day]() {
            return (day.year() - picker->property("shownYear").toInt()) * 12 + day.month() - 1
                    - picker->property("shownMonth").toInt();
        };
        for (int steps = 0; steps < 24 && monthsAway() != 0; ++steps)
            tap(find(monthsAway() < 0 ? QStringLiteral("pickerPreviousMonth") : QStringLiteral("pickerNextMonth"), picker));
        QObject *dayButton = find(QStringLiteral("pickerDay_") + day.toString(QStringLiteral("yyyy-MM-dd")), picker);
        if (!dayButton)
            return false;
        tap(dayButton);
        if (picker->property("chosen").toDateTime().date() != day)
            return false;
        key(Qt::Key_Return);
        return QTest::qWaitFor([picker]() { return !picker->property("visible").toBool(); }, 5000);
    }

    // Shows the dialog's period with its button and waits until the dialog
    // has gone.
    void showRange(QObject *dialog)
    {
        QObject *accept = find(QStringLiteral("historyRangeAccept"), dialog);
        QVERIFY(accept);
        QTRY_VERIFY(accept->property("enabled").toBool());
        tap(accept);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // The moment of the newest point that the series of that name draws.
    // The oldest and the newest moment that series draws; invalid ones
    // while it draws nothing.
    std::pair<QDateTime, QDateTime> drawnSpan(const QString &seriesName, QObject *within)
    {
        auto *series = qobject_cast<EnergySeries *>(find(seriesName, within));
        if (!series || !series->series() || series->series()->count() == 0)
            return {};
        qreal oldest = series->series()->at(0).x();
        qreal newest = oldest;
        for (const QPointF &point : series->series()->points()) {
            oldest = qMin(oldest, point.x());
            newest = qMax(newest, point.x());
        }
        return {QDateTime::fromMSecsSinceEpoch(qint64(oldest)), QDateTime::fromMSecsSinceEpoch(qint64(newest))};
    }

    QDateTime lastDrawn(const QString &seriesName, QObject *within) { return drawnSpan(seriesName, within).second; }

    // Takes the window shown on that page as a chosen period through its
    // range dialog.
    void chooseTheWindowShown(const QString &pageName)
    {
        QObject *page = find(pageName);
        QVERIFY(page);
        tap(find(QStringLiteral("energyRangeButton"), page));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("historyRangeDialog"), page)) && dialog->property("opened").toBool());
        QObject *accept = find(QStringLiteral("historyRangeAccept"), dialog);
        QVERIFY(accept);
        QTRY_VERIFY(accept->property("enabled").toBool());
        tap(accept);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }


    // The server's answers go through the oracle's holes and faults while
    // it lives; the demo's own store answers again afterwards.
    struct OracleScope
    {
        OracleScope(TestServer *server, TestEnergyLogStore *store)
            : oracle(server, store),
              server(server),
              store(store)
        {
        }
        ~OracleScope() { store->install(server); }
        EnergyOracleServer oracle;
        TestServer *server;
        TestEnergyLogStore *store;
    };

    // What the series of that name within the item draws, in the server's
    // unit.
    DrawnValues drawnBy(const QString &seriesName, QObject *within, double scale)
    {
        auto *series = qobject_cast<EnergySeries *>(find(seriesName, within));
        return series && series->series() ? drawnValues(series->series()->points(), scale) : DrawnValues();
    }

    // How many of the server's samples of the window a page draws, as
    // "drawn of the server's"; the first one missing, if any.
    static QString drawnOfServers(const DrawnValues &drawn, const QMap<qint64, QVariantMap> &samples)
    {
        int count = 0;
        qint64 firstMissing = -1;
        for (auto it = samples.cbegin(); it != samples.cend(); ++it) {
            if (drawn.contains(it.key()))
                ++count;
            else if (firstMissing < 0)
                firstMissing = it.key();
        }
        QString text = QStringLiteral("%1 of %2").arg(count).arg(samples.count());
        if (firstMissing >= 0)
            text += QStringLiteral(", missing from %1").arg(moment(firstMissing));
        return text;
    }

    // Saves the window with the page scrolled down to its bars, then back.
    void shootTheBars(QObject *page, const QString &name)
    {
        const qreal top = page->property("contentY").toReal();
        page->setProperty("contentY", qMax(0.0, page->property("contentHeight").toReal() - page->property("height").toReal()));
        QVERIFY(sync());
        shoot(name);
        page->setProperty("contentY", top);
    }

    bool energyBusy(QObject *page)
    {
        QObject *indicator = find(QStringLiteral("energyHistoryBusy"), page);
        return !indicator || indicator->property("running").toBool();
    }

    // Waits until the page has asked for all it lacks and drawn it. The
    // longest settle takes well under a second unloaded; a machine busy
    // with other work stretches that many times over.
    bool settled(QObject *page)
    {
        const QDeadlineTimer deadline(settleMs);
        for (int i = 0; i < 3; ++i) {
            if (!QTest::qWaitFor([&]() { return !energyBusy(page); }, int(std::max<qint64>(0, deadline.remainingTime())))
                || !sync() || !sync())
                return false;
        }
        return !energyBusy(page);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void theLiveBalanceAndTheRootMeter()
    {
        showEnergyPage(0);
        auto *manager = qobject_cast<EnergyManager *>(find(QStringLiteral("energyManager")));
        QVERIFY(manager);
        QTRY_VERIFY_WITH_TIMEOUT(manager->currentPowerConsumption() != 0, TestBounds::pageSettles());
        QTRY_COMPARE(find(QStringLiteral("rootMeterName"))->property("text").toString(), QStringLiteral("Grid meter"));
        QVERIFY(!find(QStringLiteral("energyValue_totalConsumption"))->property("text").toString().isEmpty());
        shoot(QStringLiteral("energy-now"));

    }

    // The balance is drawn as flows between solar, grid, battery and home,
    // with positive numbers and words for the directions.
    void theBalanceReadsAsFlows()
    {
        showEnergyPage(0);
        QTRY_VERIFY(find(QStringLiteral("energyFlowPicture")));
        // The page asks the server for the balance as it opens: a change
        // pushed while that answer is on its way is overwritten by it.
        auto *manager = qobject_cast<EnergyManager *>(find(QStringLiteral("energyManager")));
        QVERIFY(manager);
        QTRY_VERIFY(manager->currentPowerConsumption() != 0);
        home().energy().powerBalance.insert(QStringLiteral("currentPowerProduction"), -1221.9);
        home().energy().powerBalance.insert(QStringLiteral("currentPowerAcquisition"), -247.7);
        home().energy().powerBalance.insert(QStringLiteral("currentPowerStorage"), 247.7);
        home().energy().powerBalance.insert(QStringLiteral("currentPowerConsumption"), 726.5);
        home().energy().pushPowerBalance();
        const auto doing = [this](const QString &node) {
            return find(QStringLiteral("flowNodeState"), find(node))->property("text").toString();
        };
        QTRY_COMPARE(doing(QStringLiteral("flowGrid")), QStringLiteral("Exporting 248\u00a0W"));
        QCOMPARE(doing(QStringLiteral("flowSolar")), QStringLiteral("Producing 1.2\u00a0kW"));
        QCOMPARE(doing(QStringLiteral("flowBattery")), QStringLiteral("Charging 248\u00a0W"));
        QCOMPARE(doing(QStringLiteral("flowHome")), QStringLiteral("Using 727\u00a0W"));
        // Arrows: out to the grid, down into the battery.
        QCOMPARE(find(QStringLiteral("flowGrid"))->property("arrow").toString(), QStringLiteral("←"));
        QCOMPARE(find(QStringLiteral("flowBattery"))->property("arrow").toString(), QStringLiteral("↓"));
        // Exporting is not drawn in the colour of buying from the grid.
        const QColor exporting = find(QStringLiteral("flowGrid"))->property("accent").value<QColor>();
        QCOMPARE(exporting, find(QStringLiteral("flowBattery"))->property("accent").value<QColor>());
        QCOMPARE(find(QStringLiteral("energyFlows"))->property("flowTexts").toStringList(),
                 (QStringList{QStringLiteral("Solar → Home: 727\u00a0W"), QStringLiteral("Solar → Battery: 248\u00a0W"),
                              QStringLiteral("Solar → Grid: 248\u00a0W")}));
        shoot(QStringLiteral("energy-now-flows"));

        // At night the grid feeds the home and the battery gives what it has.
        home().energy().powerBalance.insert(QStringLiteral("currentPowerProduction"), 0.0);
        home().energy().powerBalance.insert(QStringLiteral("currentPowerAcquisition"), 400.0);
        home().energy().powerBalance.insert(QStringLiteral("currentPowerStorage"), -300.0);
        home().energy().powerBalance.insert(QStringLiteral("currentPowerConsumption"), 700.0);
        home().energy().pushPowerBalance();
        QTRY_COMPARE(doing(QStringLiteral("flowGrid")), QStringLiteral("Importing 400\u00a0W"));
        QVERIFY(find(QStringLiteral("flowGrid"))->property("accent").value<QColor>() != exporting);
        QCOMPARE(doing(QStringLiteral("flowBattery")), QStringLiteral("Discharging 300\u00a0W"));
        QCOMPARE(doing(QStringLiteral("flowSolar")), QStringLiteral("Not producing"));
    }

    // The live balance is drawn only once it is in: while it is on its way
    // the page says so in words, a refusal is said in red with Ask again,
    // and neither shows a total or a flow of nought. A balance pushed whole
    // while none is on its way brings it in; one pushed in part does not.
    void aBalanceNotInDrawsNoFigure_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QVariantMap>("pushed");
        QTest::addColumn<bool>("drawnOnThePush");

        QVariantMap whole;
        const QStringList keys{QStringLiteral("currentPowerConsumption"), QStringLiteral("currentPowerProduction"),
                               QStringLiteral("currentPowerAcquisition"), QStringLiteral("currentPowerStorage"),
                               QStringLiteral("totalConsumption"),        QStringLiteral("totalProduction"),
                               QStringLiteral("totalAcquisition"),        QStringLiteral("totalReturn")};
        for (int i = 0; i < keys.count(); ++i)
            whole.insert(keys.at(i), 100.0 * (i + 1));
        const QVariantMap part{{QStringLiteral("currentPowerConsumption"), 730.0}};
        QTest::newRow("on its way") << false << QVariantMap() << false;
        QTest::newRow("on its way, pushed whole") << false << whole << false;
        QTest::newRow("refused") << true << QVariantMap() << false;
        QTest::newRow("refused, pushed whole") << true << whole << true;
        QTest::newRow("refused, pushed in part") << true << part << false;
    }

    void aBalanceNotInDrawsNoFigure()
    {
        QFETCH(bool, refused);
        QFETCH(QVariantMap, pushed);
        QFETCH(bool, drawnOnThePush);

        const QString method = QStringLiteral("Energy.GetPowerBalance");
        const TestServer::Handler usual = server().handler(method);
        const auto answerAsUsual = qScopeGuard([this, method, usual]() {
            server().removeHandlers(method);
            server().setHandler(method, usual);
        });
        if (refused)
            server().setReply(method, TestServerReply::error(QStringLiteral("Not now")));
        else
            server().holdBack(method);

        showEnergyPage(0);
        QObject *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = find(QStringLiteral("energyNowPage"))), TestBounds::pageSettles());
        const int asked = server().requestCount(method);
        QVERIFY(QMetaObject::invokeMethod(page, "reload"));
        QVERIFY(server().waitForRequests(method, asked + 1));
        QObject *placeholder = find(QStringLiteral("powerBalancePlaceholder"), page);
        QVERIFY(placeholder);
        const auto figures = [this, page]() {
            QStringList texts;
            for (const QString &name : {QStringLiteral("energyValue_totalConsumption"), QStringLiteral("energyValue_totalProduction"),
                                        QStringLiteral("energyValue_totalAcquisition"), QStringLiteral("energyValue_totalReturn"),
                                        QStringLiteral("flowNodeState"), QStringLiteral("energyFlowLine")}) {
                for (QQuickItem *item : visibleNamed(qobject_cast<QQuickItem *>(page), name)) {
                    if (!item->property("text").toString().isEmpty())
                        texts.append(name + QStringLiteral(": ") + item->property("text").toString());
                }
            }
            return texts;
        };
        if (refused) {
            QTRY_COMPARE(placeholder->property("failure").toString(),
                         QStringLiteral("The power balance could not be loaded. The server refused it: Not now"));
            QVERIFY(find(QStringLiteral("powerBalancePlaceholderFetchAgain"), page)->property("visible").toBool());
        } else {
            QVERIFY(sync());
            QCOMPARE(placeholder->property("text").toString(), QStringLiteral("Loading the power balance…"));
        }
        QVERIFY(placeholder->property("visible").toBool());
        QVERIFY2(figures().isEmpty(), qPrintable(figures().join(QStringLiteral("; "))));
        shoot(QStringLiteral("energy-now-") + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-")));

        if (!pushed.isEmpty()) {
            server().sendNotification(QStringLiteral("Energy.PowerBalanceChanged"), pushed);
            QVERIFY(sync());
            QCOMPARE(figures().isEmpty(), !drawnOnThePush);
            QCOMPARE(placeholder->property("visible").toBool(), !drawnOnThePush);
            if (drawnOnThePush) {
                QCOMPARE(find(QStringLiteral("energyValue_totalReturn"), page)->property("text").toString(),
                         QStringLiteral("800.0 kWh"));
                return;
            }
        }

        // The balance comes once answered, or asked again.
        if (refused) {
            server().removeHandlers(method);
            server().setHandler(method, usual);
            tap(find(QStringLiteral("powerBalancePlaceholderFetchAgain"), page));
        } else {
            const QList<TestServerRequest> held = server().heldRequests();
            QVERIFY(!held.isEmpty());
            server().reply(held.last(), TestServerReply::success(home().energy().powerBalance));
        }
        QTRY_VERIFY(!placeholder->property("visible").toBool());
        QTRY_VERIFY(!figures().isEmpty());
        QCOMPARE(figures().count(), 8 + find(QStringLiteral("energyFlows"), page)->property("flowTexts").toStringList().count());
    }

    // A thing's name is the server's text: markup in it is shown as typed,
    // and an image tag in it neither crashes the chooser nor is fetched.
    void theRootMeterChooserShowsNamesAsTyped()
    {
        showEnergyPage(0);
        auto *engine = hostView()->property("engine").value<Engine *>();
        QVERIFY(engine);
        auto *manager = qobject_cast<EnergyManager *>(find(QStringLiteral("energyManager")));
        QVERIFY(manager);
        // The demo's root meter is the grid meter.
        QTRY_VERIFY(!manager->rootMeterId().isNull());
        Thing *grid = engine->thingManager()->things()->getThing(manager->rootMeterId());
        QVERIFY(grid);
        const QString name = QStringLiteral("<img src=\"http://127.0.0.1:1/x.png\">Meter");
        const QString meterId = QStringLiteral("{5e1d0c3a-43a4-4c43-9d43-000000000051}");
        server().sendNotification(QStringLiteral("Integrations.ThingAdded"),
                                  {{"thing", QVariantMap{{"id", meterId},
                                                         {"thingClassId", grid->thingClassId().toString()},
                                                         {"name", name},
                                                         {"setupStatus", "ThingSetupStatusComplete"}}}});
        QTRY_VERIFY(engine->thingManager()->things()->getThing(QUuid(meterId)));

        auto *choice = qobject_cast<QQuickItem *>(find(QStringLiteral("rootMeterChoice")));
        QVERIFY(choice);
        QTRY_VERIFY(choice->isEnabled());
        // The chooser lies under the values: the page scrolls to it.
        QObject *nowPage = find(QStringLiteral("energyNowPage"));
        QVERIFY(nowPage);
        nowPage->setProperty("contentY", qMax(0.0, nowPage->property("contentHeight").toDouble()
                                                         - nowPage->property("height").toDouble()));
        QTRY_VERIFY(choice->mapToScene(QPointF(0, choice->height())).y() <= window()->height());
        tap(choice);
        auto *popup = choice->property("popup").value<QObject *>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("opened").toBool());
        int index = -1;
        QVERIFY(QMetaObject::invokeMethod(choice, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, name)));
        QVERIFY(index >= 0);
        auto *list = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index))
                    && row);
        auto *label = row->property("contentItem").value<QQuickItem *>();
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), name);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        shoot(QStringLiteral("energy-root-meter-chooser"));

        // Chosen, the server takes it, and the name shows as typed.
        tap(row);
        QTRY_COMPARE(find(QStringLiteral("rootMeterName"))->property("text").toString(), name);
        QTRY_VERIFY(choice->isEnabled());
        // A click while the list still fades out would only close it.
        QTRY_VERIFY(!popup->property("visible").toBool());

        // A refusal is answered under the chooser, with the reason.
        server().setReply(QStringLiteral("Energy.SetRootMeter"),
                          TestServerReply::success({{QStringLiteral("energyError"),
                                                     QStringLiteral("EnergyErrorInvalidParameter")}}));
        tap(choice);
        QTRY_VERIFY(popup->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(choice, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, QStringLiteral("Grid meter"))));
        QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index))
                    && row);
        tap(row);
        QTRY_VERIFY(find(QStringLiteral("rootMeterAnswer"))->property("text").toString().contains(QStringLiteral("not valid")));
        QVERIFY(find(QStringLiteral("rootMeterAnswer"))->property("error").toBool());
        QCOMPARE(find(QStringLiteral("rootMeterName"))->property("text").toString(), name);
        QTRY_VERIFY(choice->isEnabled());
        shoot(QStringLiteral("energy-root-meter-refused"));
    }

    void theHistoryChartsTheBalance()
    {
        showEnergyPage(1);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("energyHistoryPage")), TestBounds::pageSettles());
        // A day at 15 minutes: 97 samples when the window ends on a sample.
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 90, 20000);
        QVERIFY(pointsOf(QStringLiteral("productionSeries")) > 90);
        QVERIFY(pointsOf(QStringLiteral("acquisitionSeries")) > 90);
        QVERIFY(pointsOf(QStringLiteral("storageSeries")) > 90);
        QTRY_VERIFY(!find(QStringLiteral("energyHistoryBusy"))->property("running").toBool());
        // A day in periods of three hours, with energy in some of them.
        QObject *statistics = find(QStringLiteral("energyStatistics"));
        QVERIFY(statistics);
        QCOMPARE(statistics->property("labels").toStringList().size(), 8);
        QTRY_VERIFY(statistics->property("axisMaximum").toDouble() > 1);
        // The day's time axis is labelled at whole hours (midnight by its
        // date), not at the quarter hours that the window ends on.
        const QStringList times = tickLabels(find(QStringLiteral("powerBalanceTicks")));
        QVERIFY(times.size() >= 4);
        for (const QString &time : times)
            QVERIFY2(!time.contains(QLatin1Char(':')) || time.contains(QStringLiteral(":00")), qPrintable(time));
        // Axes in kilowatts and kilowatt hours on round ticks; production
        // above the axis.
        QObject *powerTicks = find(QStringLiteral("powerTicks"));
        QCOMPARE(powerTicks->property("labelFormat").toString().endsWith(QStringLiteral(" kW")), true);
        const double step = powerTicks->property("step").toDouble();
        const double top = powerTicks->property("niceMaximum").toDouble();
        QVERIFY(step > 0);
        QCOMPARE(std::fmod(top / step + 1e-9, 1.0) < 1e-6, true);
        QVERIFY(find(QStringLiteral("energyTicks"))->property("labelFormat").toString().endsWith(QStringLiteral(" kWh")));
        auto *production = qobject_cast<EnergySeries *>(find(QStringLiteral("productionSeries")));
        QVERIFY(production && production->series());
        bool aboveTheAxis = false;
        const QList<QPointF> points = production->series()->points();
        for (const QPointF &point : points) {
            QVERIFY(point.y() >= 0);
            aboveTheAxis = aboveTheAxis || point.y() > 0.1;
        }
        QVERIFY(aboveTheAxis);
        // On a desktop there is nothing to touch; a sample reads without
        // seconds.
        QObject *sample = find(QStringLiteral("energySampleLabel"));
        QCOMPARE(sample->property("text").toString(), QStringLiteral("Select a point on the chart to see its values."));
        tap(find(QStringLiteral("powerBalanceChart")));
        QTRY_VERIFY(sample->property("text").toString().contains(QStringLiteral("home ")));
        QVERIFY2(!QRegularExpression(QStringLiteral("\\d:\\d\\d:\\d\\d")).match(sample->property("text").toString()).hasMatch(),
                 qPrintable(sample->property("text").toString()));
        shoot(QStringLiteral("energy-history"));

        set(QStringLiteral("energySpanChoice"), "currentIndex", 1);
        QMetaObject::invokeMethod(find(QStringLiteral("energySpanChoice")), "activated", Q_ARG(int, 1));
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 160, 20000);
        shoot(QStringLiteral("energy-history-week"));
        // The year ends today, not at the coming midnight.
        QMetaObject::invokeMethod(find(QStringLiteral("energySpanChoice")), "activated", Q_ARG(int, 3));
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 300, 20000);
        QVERIFY2(find(QStringLiteral("energyWindowText"))->property("text").toString()
                         .endsWith(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)),
                 qPrintable(find(QStringLiteral("energyWindowText"))->property("text").toString()));
        shoot(QStringLiteral("energy-history-year"));

        // On a narrow screen the tabs and the window's dates fit.
        const QSize wide = window()->size();
        resize(400, 760);
        QQuickItem *dates = qobject_cast<QQuickItem *>(find(QStringLiteral("energyWindowText")));
        QTRY_VERIFY(dates->width() < 400);
        QCOMPARE(dates->property("truncated").toBool(), false);
        QVERIFY(dates->property("lineCount").toInt() <= 2);
        for (const QString &tabName : {QStringLiteral("energyNowTab"), QStringLiteral("energyHistoryTab"),
                                       QStringLiteral("energyConsumersTab")}) {
            auto *tab = qobject_cast<QQuickItem *>(find(tabName));
            QVERIFY2(tab, qPrintable(tabName));
            QVERIFY2(tab->property("implicitContentWidth").toReal() <= tab->property("availableWidth").toReal(),
                     qPrintable(tabName));
        }
        shoot(QStringLiteral("energy-history-narrow"));
        resize(wide.width(), wide.height());

        QMetaObject::invokeMethod(find(QStringLiteral("energySpanChoice")), "activated", Q_ARG(int, 0));
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 90
                                         && pointsOf(QStringLiteral("consumptionSeries")) < 100, 20000);
    }

    void theConsumersShareOneRequest()
    {
        const int before = server().requestCount(QStringLiteral("Energy.GetThingPowerLogs"));
        showEnergyPage(2);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("consumerCard_Garage wallbox")), TestBounds::pageSettles());
        QObject *garage = find(QStringLiteral("consumerCard_Garage wallbox"));
        QObject *carport = find(QStringLiteral("consumerCard_Carport wallbox"));
        QVERIFY(carport);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumerSeries"), garage) > 90, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumerSeries"), carport) > 90, 20000);
        QCOMPARE(server().requestCount(QStringLiteral("Energy.GetThingPowerLogs")), before + 1);
        QTRY_VERIFY(!find(QStringLiteral("consumerCurrentPower"), garage)->property("text").toString().isEmpty());
        shoot(QStringLiteral("energy-consumers"));
    }

    void theHistoryShowsAChosenPeriodAndTheOneBefore()
    {
        showEnergyPage(1);
        QObject *statistics = find(QStringLiteral("energyStatistics"));
        QVERIFY(statistics);
        QTRY_COMPARE(statistics->property("span").toInt(), 0);
        chooseTheWindowShown(QStringLiteral("energyHistoryPage"));
        QTRY_COMPARE(statistics->property("span").toInt(), int(EnergyStatistics::SpanChosen));
        QVERIFY(statistics->property("atPresent").toBool());
        QVERIFY(!find(QStringLiteral("energyForwardButton"))->property("enabled").toBool());

        tap(find(QStringLiteral("energyBackButton")));
        QTRY_VERIFY(!statistics->property("atPresent").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(askedFrom(QStringLiteral("Energy.GetPowerBalanceLogs"),
                                           statistics->property("windowStart").toDateTime(),
                                           QStringLiteral("SampleRate15Mins")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 90, 20000);
        QTRY_VERIFY(!find(QStringLiteral("energyHistoryBusy"))->property("running").toBool());
        shoot(QStringLiteral("energy-history-chosen-before"));

        tap(find(QStringLiteral("energyForwardButton")));
        QTRY_VERIFY(statistics->property("atPresent").toBool());
        pickSpan(QStringLiteral("energyHistoryPage"), 0);
        QTRY_COMPARE(statistics->property("span").toInt(), 0);
    }

    void theConsumersShowAWeekAChosenPeriodAndTheOneBefore()
    {
        showEnergyPage(2);
        QObject *period = find(QStringLiteral("consumersPeriod"));
        QVERIFY(period);
        QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("consumerCard_Garage wallbox")), TestBounds::pageSettles());
        QObject *garage = find(QStringLiteral("consumerCard_Garage wallbox"));

        pickSpan(QStringLiteral("energyConsumersPage"), 1);
        QTRY_COMPARE(period->property("span").toInt(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(askedFrom(QStringLiteral("Energy.GetThingPowerLogs"),
                                           period->property("windowStart").toDateTime(),
                                           QStringLiteral("SampleRate1Hour")), 10000);
        // A week, hourly.
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumerSeries"), garage) > 150, 20000);
        shoot(QStringLiteral("energy-consumers-week"));

        chooseTheWindowShown(QStringLiteral("energyConsumersPage"));
        QTRY_COMPARE(period->property("span").toInt(), int(EnergyStatistics::SpanChosen));
        tap(find(QStringLiteral("energyBackButton")));
        QTRY_VERIFY(!period->property("atPresent").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(askedFrom(QStringLiteral("Energy.GetThingPowerLogs"),
                                           period->property("windowStart").toDateTime(),
                                           QStringLiteral("SampleRate1Hour")), 10000);
        // The home's hourly samples reach a day into that week.
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumerSeries"), garage) > 10, 20000);
        shoot(QStringLiteral("energy-consumers-chosen-before"));

        tap(find(QStringLiteral("energyForwardButton")));
        QTRY_VERIFY(period->property("atPresent").toBool());
        pickSpan(QStringLiteral("energyConsumersPage"), 0);
        QTRY_COMPARE(period->property("span").toInt(), 0);
    }

    void theHistoryIsFilledAgainAfterADrop()
    {
        showEnergyPage(1);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 90, 20000);
        const int before = server().requestCount(QStringLiteral("Energy.GetPowerBalanceLogs"));
        server().closeConnections();
        QTRY_COMPARE_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")), 0, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(server().requestCount(QStringLiteral("Energy.GetPowerBalanceLogs")) > before, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(pointsOf(QStringLiteral("consumptionSeries")) > 90, 20000);
    }

    // A chosen period whose end moves later (the same start, so the same
    // samples) is asked for up to its new end, and the chart and the bars
    // reach it; one whose end moves earlier asks for nothing more. Chosen in
    // the page's range dialog with taps.
    void aChosenPeriodWidenedAtItsEndIsFetchedToItsEnd_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("periodName");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("seriesName");
        QTest::addColumn<QString>("cardName");
        // The loader asks up to the second before the window's end, the
        // household's log up to the end itself.
        QTest::addColumn<int>("toBeforeEnd");
        QTest::newRow("history") << 1 << "energyHistoryPage" << "energyStatistics" << "Energy.GetPowerBalanceLogs"
                                 << "consumptionSeries" << QString() << 0;
        QTest::newRow("consumers") << 2 << "energyConsumersPage" << "consumersPeriod" << "Energy.GetThingPowerLogs"
                                   << "consumerSeries" << "consumerCard_Garage wallbox" << 1;
    }

    void aChosenPeriodWidenedAtItsEndIsFetchedToItsEnd()
    {
        QFETCH(int, tab);
        QFETCH(QString, pageName);
        QFETCH(QString, periodName);
        QFETCH(QString, method);
        QFETCH(QString, seriesName);
        QFETCH(QString, cardName);
        QFETCH(int, toBeforeEnd);

        PeriodPage parts;
        openPeriodPage(tab, pageName, periodName, cardName, &parts);
        if (QTest::currentTestFailed())
            return;
        QObject *page = parts.page;
        QObject *period = parts.period;
        QObject *busy = parts.busy;
        QObject *drawn = parts.drawn;
        const auto lastTo = [&]() {
            return QDateTime::fromSecsSinceEpoch(server().lastRequest(method).params.value(QStringLiteral("to")).toLongLong());
        };
        const auto periodEnd = [period]() { return period->property("windowEnd").toDateTime(); };

        // Four days, a week back; the server keeps eight days of hourly
        // samples.
        const QDate today = QDate::currentDate();
        QObject *dialog = openRangeDialog(page);
        QVERIFY(dialog);
        QVERIFY(pickRangeDay(dialog, QStringLiteral("historyRangeFrom"), today.addDays(-7)));
        QVERIFY(pickRangeDay(dialog, QStringLiteral("historyRangeTo"), today.addDays(-3)));
        showRange(dialog);
        QTRY_COMPARE(period->property("span").toInt(), int(EnergyStatistics::SpanChosen));
        QCOMPARE(period->property("sampleRate").toInt(), int(EnergyLogs::SampleRate1Hour));
        const QDateTime start = period->property("windowStart").toDateTime();
        QTRY_VERIFY_WITH_TIMEOUT(lastTo() == periodEnd().addSecs(-toBeforeEnd), TestBounds::pageSettles());
        QTRY_VERIFY_WITH_TIMEOUT(!busy->property("running").toBool(), TestBounds::pageSettles());
        QTRY_VERIFY(lastDrawn(seriesName, drawn) >= periodEnd().addSecs(-3600));
        const int asked = server().requestCount(method);

        // Widened at its end: the days after the old end are asked for,
        // and drawn.
        const QDateTime oldEnd = periodEnd();
        QVERIFY((dialog = openRangeDialog(page)));
        QVERIFY(pickRangeDay(dialog, QStringLiteral("historyRangeTo"), today.addDays(-1)));
        showRange(dialog);
        // The pickers keep the time of day of the bound they open at: late in
        // the evening the first end rounded up to the next midnight.
        QTRY_VERIFY(periodEnd() >= oldEnd.addDays(1));
        QCOMPARE(period->property("windowStart").toDateTime(), start);
        QCOMPARE(period->property("sampleRate").toInt(), int(EnergyLogs::SampleRate1Hour));
        QVERIFY2(server().waitForRequests(method, asked + 1),
                 qPrintable(QStringLiteral("no request after the end moved; the last asked up to %1")
                                    .arg(lastTo().toString(Qt::ISODate))));
        QTRY_COMPARE_WITH_TIMEOUT(lastTo(), periodEnd().addSecs(-toBeforeEnd), TestBounds::pageSettles());
        QTRY_VERIFY_WITH_TIMEOUT(!busy->property("running").toBool(), TestBounds::pageSettles());
        QTRY_VERIFY(lastDrawn(seriesName, drawn) >= periodEnd().addSecs(-3600));
        if (pageName == QLatin1String("energyHistoryPage")) {
            // Every bar has energy, the new days' too.
            const QVariantList consumed = period->property("consumed").toList();
            QVERIFY(consumed.size() >= 5);
            for (const QVariant &energy : consumed)
                QVERIFY2(energy.toDouble() > 0, qPrintable(period->property("labels").toStringList().join(QLatin1Char(' '))));
        }
        QVERIFY(sync());
        shoot(QStringLiteral("%1-chosen-widened").arg(pageName == QLatin1String("energyHistoryPage")
                                                              ? QStringLiteral("energy-history")
                                                              : QStringLiteral("energy-consumers")));

        // Narrowed at its end: all of it is held already.
        const int widened = server().requestCount(method);
        QVERIFY((dialog = openRangeDialog(page)));
        QVERIFY(pickRangeDay(dialog, QStringLiteral("historyRangeTo"), today.addDays(-4)));
        showRange(dialog);
        QTRY_VERIFY(periodEnd() < oldEnd);
        QCOMPARE(period->property("windowStart").toDateTime(), start);
        // What the page asks goes out before the second round trip ends.
        QVERIFY(sync());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(method), widened);
        if (pageName == QLatin1String("energyHistoryPage")) {
            const QVariantList consumed = period->property("consumed").toList();
            QVERIFY(!consumed.isEmpty());
            for (const QVariant &energy : consumed)
                QVERIFY(energy.toDouble() > 0);
        }

        pickSpan(pageName, 0);
        QTRY_COMPARE(period->property("span").toInt(), 0);
    }

    // A chosen period widened at both ends (earlier start, later end) is
    // asked for whole in one go: the days before the old start, then the
    // days after the old end, each once; the chart and the bars reach both
    // new ends.
    void aChosenPeriodWidenedAtBothEndsIsFetchedWhole_data() { aChosenPeriodWidenedAtItsEndIsFetchedToItsEnd_data(); }

    void aChosenPeriodWidenedAtBothEndsIsFetchedWhole()
    {
        QFETCH(int, tab);
        QFETCH(QString, pageName);
        QFETCH(QString, periodName);
        QFETCH(QString, method);
        QFETCH(QString, seriesName);
        QFETCH(QString, cardName);
        QFETCH(int, toBeforeEnd);

        PeriodPage parts;
        openPeriodPage(tab, pageName, periodName, cardName, &parts);
        if (QTest::currentTestFailed())
            return;
        QObject *page = parts.page;
        QObject *period = parts.period;
        QObject *busy = parts.busy;
        QObject *drawn = parts.drawn;
        const auto periodStart = [period]() { return period->property("windowStart").toDateTime(); };
        const auto periodEnd = [period]() { return period->property("windowEnd").toDateTime(); };
        const auto lastTo = [&]() {
            return QDateTime::fromSecsSinceEpoch(server().lastRequest(method).params.value(QStringLiteral("to")).toLongLong());
        };

        // Three days in the middle of the eight the server keeps.
        const QDate today = QDate::currentDate();
        QObject *dialog = openRangeDialog(page);
        QVERIFY(dialog);
        QVERIFY(pickRangeDay(dialog, QStringLiteral("historyRangeFrom"), today.addDays(-6)));
        QVERIFY(pickRangeDay(dialog, QStringLiteral("historyRangeTo"), today.addDays(-3)));
        showRange(dialog);
        QTRY_COMPARE(period->property("span").toInt(), int(EnergyStatistics::SpanChosen));
        QCOMPARE(period->property("sampleRate").toInt(), int(EnergyLogs::SampleRate1Hour));
        QTRY_VERIFY_WITH_TIMEOUT(lastTo() == periodEnd().addSecs(-toBeforeEnd), TestBounds::pageSettles());
        QTRY_VERIFY_WITH_TIMEOUT(!busy->property("running").toBool(), TestBounds::pageSettles());
        const QDateTime oldStart = periodStart();
        const QDateTime oldEnd = periodEnd();
        const int asked = server().requestCount(method);

        // A day earlier and two days later, in one choice.
        QVERIFY((dialog = openRangeDialog(page)));
        QVERIFY(pickRangeDay(dialog, QStringLiteral("historyRangeFrom"), today.addDays(-7)));
        QVERIFY(pickRangeDay(dialog, QStringLiteral("historyRangeTo"), today.addDays(-1)));
        showRange(dialog);
        // Late in the evening the first end rounded up to the next midnight.
        QTRY_VERIFY(periodStart() < oldStart && periodEnd() >= oldEnd.addDays(1));
        QCOMPARE(period->property("sampleRate").toInt(), int(EnergyLogs::SampleRate1Hour));
        QVERIFY2(server().waitForRequests(method, asked + 2),
                 qPrintable(QStringLiteral("%1 request(s) after both ends moved; the last asked up to %2")
                                    .arg(server().requestCount(method) - asked)
                                    .arg(lastTo().toString(Qt::ISODate))));
        QTRY_VERIFY_WITH_TIMEOUT(!busy->property("running").toBool(), TestBounds::pageSettles());
        QVERIFY(sync());
        QVERIFY(sync());
        const QList<TestServerRequest> requests = server().requests(method).mid(asked);
        QCOMPARE(requests.count(), 2);
        const auto secsOf = [](const TestServerRequest &request, const char *key) {
            return request.params.value(QLatin1String(key)).toLongLong();
        };
        // The earlier gap up to the old start, then the later one from the
        // old end: nothing held is asked again.
        QCOMPARE(secsOf(requests.at(0), "from"), periodStart().toSecsSinceEpoch());
        QVERIFY(secsOf(requests.at(0), "to") < oldStart.toSecsSinceEpoch());
        QVERIFY(secsOf(requests.at(1), "from") >= oldEnd.addSecs(-toBeforeEnd).toSecsSinceEpoch());
        QCOMPARE(secsOf(requests.at(1), "to"), periodEnd().addSecs(-toBeforeEnd).toSecsSinceEpoch());

        QTRY_VERIFY(drawnSpan(seriesName, drawn).first <= periodStart().addSecs(3600));
        QTRY_VERIFY(drawnSpan(seriesName, drawn).second >= periodEnd().addSecs(-3600));
        if (pageName == QLatin1String("energyHistoryPage")) {
            // Every bar has energy, the new days' at both ends too.
            const QVariantList consumed = period->property("consumed").toList();
            QVERIFY(consumed.size() >= 6);
            for (const QVariant &energy : consumed)
                QVERIFY2(energy.toDouble() > 0, qPrintable(period->property("labels").toStringList().join(QLatin1Char(' '))));
        }
        QVERIFY(sync());
        shoot(QStringLiteral("%1-chosen-widened-both").arg(pageName == QLatin1String("energyHistoryPage")
                                                                   ? QStringLiteral("energy-history")
                                                                   : QStringLiteral("energy-consumers")));

        pickSpan(pageName, 0);
        QTRY_COMPARE(period->property("span").toInt(), 0);
    }
    // Energy, consumers: the wallboxes' charts and current powers are drawn
    // again after the link drops and the program reconnects by itself, over
    // a day and over a chosen period, and then over a week.
    void theConsumersAreDrawnAgainAfterTheLinkDrops_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("day") << false;
        QTest::newRow("a chosen period, then a week") << true;
    }

    void theConsumersAreDrawnAgainAfterTheLinkDrops()
    {
        QFETCH(bool, chosen);
        OracleScope scope(&server(), &home().energyLogs());
        showEnergyPage(2);
        QObject *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = find(QStringLiteral("energyConsumersPage"))), TestBounds::pageSettles());
        auto *period = qobject_cast<EnergyStatistics *>(find(QStringLiteral("consumersPeriod"), page));
        QVERIFY(period);
        period->setSpan(EnergyStatistics::SpanDay);
        if (chosen) {
            const QDate today = QDate::currentDate();
            QVERIFY(period->choose(QDateTime(today.addDays(-6), QTime(0, 0)), QDateTime(today.addDays(-3), QTime(0, 0))));
        }
        auto *client = hostView()->property("engine").value<Engine *>()->jsonRpcClient();
        const auto everyCardDrawsItAll = [&](const QString &when) {
            QVERIFY(settled(page));
            const qint64 from = period->windowStart().toSecsSinceEpoch();
            const qint64 to = period->windowEnd().toSecsSinceEpoch();
            for (const QString &name : {QStringLiteral("Garage wallbox"), QStringLiteral("Carport wallbox")}) {
                QObject *card = nullptr;
                QTRY_VERIFY_WITH_TIMEOUT((card = find(QStringLiteral("consumerCard_") + name, page)),
                        TestBounds::pageSettles());
                auto *chart = qobject_cast<ThingPowerLogs *>(find(QStringLiteral("thingPowerLogs"), card));
                QVERIFY(chart);
                const QMap<qint64, QVariantMap> samples = scope.oracle.samplesIn(
                        chart->thingId().toString(), EnergyLogs::sampleRateKey(period->sampleRate()), from, to);
                QVERIFY(samples.count() > 20);
                const QString drawn = drawnOfServers(drawnBy(QStringLiteral("consumerSeries"), card, 1), samples);
                QVERIFY2(drawn == QStringLiteral("%1 of %1").arg(samples.count()),
                         qPrintable(QStringLiteral("%1, %2: %3 drawn").arg(when, name, drawn)));
                QVERIFY2(find(QStringLiteral("consumerCurrentPower"), card)->property("text").toString().endsWith(QStringLiteral(" now")),
                         qPrintable(QStringLiteral("%1, %2: no current power").arg(when, name)));
            }
        };
        everyCardDrawsItAll(QStringLiteral("before the drop"));
        if (QTest::currentTestFailed())
            return;
        for (int cut = 1; cut <= 3; ++cut) {
            server().closeConnections();
            QTRY_VERIFY_WITH_TIMEOUT(!client->connected(), settleMs);
            QTRY_VERIFY_WITH_TIMEOUT(client->connected(), settleMs);
            everyCardDrawsItAll(QStringLiteral("after cut %1").arg(cut));
            if (QTest::currentTestFailed())
                return;
        }
        shoot(chosen ? QStringLiteral("energy-consumers-chosen-after-drops") : QStringLiteral("energy-consumers-after-drops"));
        if (chosen) {
            pickSpan(QStringLiteral("energyConsumersPage"), 1);
            QTRY_COMPARE(period->span(), EnergyStatistics::SpanWeek);
            everyCardDrawsItAll(QStringLiteral("a week after the chosen period"));
            if (QTest::currentTestFailed())
                return;
        }
        pickSpan(QStringLiteral("energyConsumersPage"), 0);
        QTRY_COMPARE(period->span(), EnergyStatistics::SpanDay);
    }

    // A chosen period d-6..d-3 widened to d-7..d-1, where the server lacks
    // six hours (it was off) right after the old end or right before the
    // old start, or refuses one of the two gaps: each page draws every
    // sample the server has in the window, the bars give the server's
    // energy, and a refused gap is named beside the charts, drawn as no
    // value, and loaded with "Try again".
    void aWidenedPeriodDrawsWhatTheServerHolds_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<int>("holeAtDay");
        QTest::addColumn<int>("refused");
        for (int tab : {1, 2}) {
            const QString page = tab == 1 ? QStringLiteral("energyHistoryPage") : QStringLiteral("energyConsumersPage");
            const QString prefix = tab == 1 ? QStringLiteral("history: ") : QStringLiteral("consumers: ");
            QTest::newRow(qPrintable(prefix + QStringLiteral("a hole after the old end"))) << tab << page << -3 << 0;
            QTest::newRow(qPrintable(prefix + QStringLiteral("a hole before the old start"))) << tab << page << -7 << 0;
            QTest::newRow(qPrintable(prefix + QStringLiteral("the earlier gap refused"))) << tab << page << 0 << 1;
            QTest::newRow(qPrintable(prefix + QStringLiteral("the later gap refused"))) << tab << page << 0 << 2;
        }
    }

    void aWidenedPeriodDrawsWhatTheServerHolds()
    {
        QFETCH(int, tab);
        QFETCH(QString, pageName);
        QFETCH(int, holeAtDay);
        QFETCH(int, refused);

        OracleScope scope(&server(), &home().energyLogs());
        const bool history = tab == 1;
        showEnergyPage(tab);
        QObject *page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = find(pageName)), TestBounds::pageSettles());
        auto *period = qobject_cast<EnergyStatistics *>(
                find(history ? QStringLiteral("energyStatistics") : QStringLiteral("consumersPeriod"), page));
        QVERIFY(period);
        // From a day at quarter hours: the hourly samples of the chosen
        // periods are asked for from here on.
        period->setSpan(EnergyStatistics::SpanDay);
        QVERIFY(settled(page));
        const QDate today = QDate::currentDate();
        QVERIFY(period->choose(QDateTime(today.addDays(-6), QTime(0, 0)), QDateTime(today.addDays(-3), QTime(0, 0))));
        QVERIFY(settled(page));
        const QDateTime oldStart = period->windowStart();
        const QDateTime oldEnd = period->windowEnd();
        // The history holds the sample at its end already, the consumers'
        // loader not.
        if (holeAtDay == -3)
            scope.oracle.holes.append({oldEnd.toSecsSinceEpoch() + (history ? 1 : 0), oldEnd.toSecsSinceEpoch() + 6 * 3600});
        else if (holeAtDay == -7)
            scope.oracle.holes.append({oldStart.toSecsSinceEpoch() - 6 * 3600, oldStart.toSecsSinceEpoch()});
        // The gaps go out earlier first: the first or the second request.
        for (int i = 1; i < refused; ++i)
            scope.oracle.faults.append(OracleFault::Answer);
        if (refused > 0)
            scope.oracle.faults.append(OracleFault::Refuse);

        QVERIFY(period->choose(QDateTime(today.addDays(-7), QTime(0, 0)), QDateTime(today.addDays(-1), QTime(0, 0))));
        QVERIFY(settled(page));
        const qint64 from = period->windowStart().toSecsSinceEpoch();
        const qint64 to = period->windowEnd().toSecsSinceEpoch() + (history ? 1 : 0);
        const QString failureName = history ? QStringLiteral("energyHistoryFailure") : QStringLiteral("energyConsumersFailure");
        QObject *failure = find(failureName, page);
        QVERIFY(failure);
        const QString said = failure->property("visible").toBool() ? failure->property("text").toString() : QString();
        QCOMPARE(said.isEmpty(), refused == 0);

        const auto compareAll = [&]() -> QString {
            QList<QObject *> charts;
            if (history) {
                charts.append(page);
            } else {
                for (const QString &name : {QStringLiteral("Garage wallbox"), QStringLiteral("Carport wallbox")})
                    charts.append(find(QStringLiteral("consumerCard_") + name, page));
            }
            for (QObject *chart : qAsConst(charts)) {
                auto *logs = qobject_cast<EnergyLogs *>(
                        find(history ? QStringLiteral("powerBalanceLogs") : QStringLiteral("thingPowerLogs"), chart));
                if (!logs)
                    return QStringLiteral("no logs");
                const QString key = history ? QStringLiteral("balance") : logs->property("thingId").toUuid().toString();
                const DrawnValues drawn = history ? drawnBy(QStringLiteral("consumptionSeries"), chart, 0.001)
                                                  : drawnBy(QStringLiteral("consumerSeries"), chart, 1);
                const QString rate = EnergyLogs::sampleRateKey(period->sampleRate());
                const QMap<qint64, QVariantMap> samples = scope.oracle.samplesIn(key, rate, from, to);
                const QString count = drawnOfServers(drawn, samples);
                const QString failedText = failure->property("visible").toBool() ? failure->property("text").toString() : QString();
                // The consumers' page names its failures once, for all
                // its charts: a chart the server answered wholly has none.
                const bool answered = scope.oracle.answered.value(EnergyOracleServer::historyOf(key, rate)).covers(from, to);
                QString difference = compareHistory(scope.oracle, key, rate, {from, to}, history || !answered ? failedText : QString(),
                                                    drawn, history ? "consumption" : "currentPower");
                if (!difference.isEmpty())
                    return QStringLiteral("%1 drawn; %2").arg(count, difference);
            }
            if (history) {
                const QString bars = compareBars(scope.oracle, *period);
                if (!bars.isEmpty())
                    return bars + QStringLiteral("; the bars read ")
                            + period->property("consumed").toStringList().join(QLatin1Char(' '));
            }
            return QString();
        };
        QString difference = compareAll();
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        const QString picture = QStringLiteral("%1-%2").arg(history ? QStringLiteral("energy-history")
                                                                    : QStringLiteral("energy-consumers"),
                                                            refused > 0 ? QStringLiteral("gap-refused")
                                                                        : QStringLiteral("around-a-hole"));
        if (refused > 0) {
            if (history) {
                const QStringList notes = period->notes();
                QVERIFY2(notes.contains(QStringLiteral("not loaded")), qPrintable(notes.join(QLatin1Char(','))));
            }
            if (refused == 1 || !history)
                shoot(picture);
            if (refused == 1 && history)
                shootTheBars(page, picture + QStringLiteral("-bars"));
            tap(find(failureName + QStringLiteral("FetchAgain"), page));
            QVERIFY(settled(page));
            QTRY_VERIFY(!failure->property("visible").toBool());
            difference = compareAll();
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("after trying again: ") + difference));
            if (history)
                QVERIFY(!period->notes().contains(QStringLiteral("not loaded")));
        } else if (holeAtDay == -3) {
            shoot(picture);
        }
        pickSpan(pageName, 0);
        QTRY_COMPARE(period->span(), EnergyStatistics::SpanDay);
    }
};

QTEST_MAIN(TestEnergyView)

#include "tst_energyview.moc"
