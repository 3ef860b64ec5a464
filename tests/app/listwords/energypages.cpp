// The energy pages: the root meter and the power balance, the energy
// history and the consumers' power, the chargers' settings and states, and
// the charging reports' profiles.

#include "listwordstest.h"

#include "testbounds.h"

#include <QtTest>

namespace {

// The energy section with that tab of it in front. The tab is chosen while
// the section is out of sight, so that nothing of another tab's lists is
// drawn on the way.
void showEnergyTab(ListWordsTest &test, int tab)
{
    if (QObject *tabs = test.find(QStringLiteral("energyTabs")))
        tabs->setProperty("currentIndex", tab);
    test.showSection(QStringLiteral("energyTab"));
    QObject *tabs = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((tabs = test.find(QStringLiteral("energyTabs"))), TestBounds::allowing(5000));
    tabs->setProperty("currentIndex", tab);
}

void openEnergyNow(ListWordsTest &test)
{
    // The energy page asks once for its engine: made before, it asks anew
    // as a page reloaded does, while out of sight.
    if (QObject *now = test.find(QStringLiteral("energyNowPage")))
        QVERIFY(QMetaObject::invokeMethod(now, "reload"));
    showEnergyTab(test, 0);
    QTRY_VERIFY_WITH_TIMEOUT(test.find(QStringLiteral("energyNowPage")), TestBounds::allowing(5000));
}

// Opens the tab of a page of a window of samples. Made before, the page
// goes back to a window it has not asked for yet, while out of sight: what
// it asked for before is in already.
void openSamplesPage(ListWordsTest &test, int tab, const QString &page, const QString &period)
{
    static int windowsBack = 0;
    showEnergyTab(test, 0);
    if (QObject *made = test.find(page)) {
        QObject *window = test.find(period, made);
        QVERIFY2(window, qPrintable(period));
        window->setProperty("offset", ++windowsBack);
    }
    showEnergyTab(test, tab);
    QTRY_VERIFY_WITH_TIMEOUT(test.find(page), TestBounds::allowing(5000));
}

void openChargers(ListWordsTest &test)
{
    test.showSection(QStringLiteral("chargersTab"));
}

} // namespace

QList<PageOfList> energyListPages()
{
    const QStringList totals{QStringLiteral("energyValue_totalConsumption"), QStringLiteral("energyValue_totalProduction"),
                             QStringLiteral("energyValue_totalAcquisition"), QStringLiteral("energyValue_totalReturn")};
    return {
        {"root meter", QStringLiteral("Energy.GetRootMeter"), false, QStringLiteral("rootMeterPlaceholder"),
         {QStringLiteral("None chosen")}, {QStringLiteral("rootMeterName")}, openEnergyNow},
        {"power balance", QStringLiteral("Energy.GetPowerBalance"), false, QStringLiteral("powerBalancePlaceholder"),
         {QStringLiteral("No power flows")},
         totals + QStringList{QStringLiteral("flowNodeState"), QStringLiteral("energyFlowLine")},
         openEnergyNow},
        {"energy history", QStringLiteral("Energy.GetPowerBalanceLogs"), false, QStringLiteral("energyHistoryFailure"),
         {QStringLiteral("no data")},
         {},
         [](ListWordsTest &test) {
             openSamplesPage(test, 1, QStringLiteral("energyHistoryPage"), QStringLiteral("energyStatistics"));
         }},
        {"consumers' power", QStringLiteral("Energy.GetThingPowerLogs"), false,
         QStringLiteral("energyConsumersFailure"),
         {},
         {QStringLiteral("consumerCurrentPower")},
         [](ListWordsTest &test) {
             openSamplesPage(test, 2, QStringLiteral("energyConsumersPage"), QStringLiteral("consumersPeriod"));
         }},
        {"chargers' settings", QStringLiteral("ZintuEnergy.GetChargingConfigurations"), true,
         QStringLiteral("chargersPlaceholder"),
         {QStringLiteral("The server keeps no charging configuration for this charger."),
          QStringLiteral("This server has no EV chargers."), QStringLiteral("No car assigned")},
         {QStringLiteral("chargerPanel"), QStringLiteral("chargerSettings")},
         openChargers},
        {"chargers' states", QStringLiteral("ZintuEnergy.GetChargingStates"), true,
         QStringLiteral("chargersPlaceholder"),
         {QStringLiteral("This server has no EV chargers.")},
         {QStringLiteral("chargerPanel")},
         openChargers},
        {"charging schedules", QStringLiteral("ZintuEnergy.GetChargingSchedules"), true,
         QStringLiteral("chargersPlaceholder"),
         {},
         {QStringLiteral("chargerPanel")},
         openChargers},
        {"report profiles", QStringLiteral("ChargingSessions.GetReportProfiles"), false,
         QStringLiteral("reportProfilesPlaceholder"),
         {QStringLiteral("0 report profiles"), QStringLiteral("0 report profile(s)")},
         {QStringLiteral("reportProfilesCount"), QStringLiteral("reportProfileList")},
         [](ListWordsTest &test) {
             test.pickFromServerMenu(QStringLiteral("chargingReportsItem"));
             QTRY_VERIFY_WITH_TIMEOUT(test.find(QStringLiteral("chargingReportsPage")), TestBounds::allowing(5000));
         }},
    };
}
