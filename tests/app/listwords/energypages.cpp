// The energy pages: the root meter and the power balance, the chargers'
// settings.

#include "listwordstest.h"

#include "testbounds.h"

#include <QtTest>

namespace {

void openEnergyNow(ListWordsTest &test)
{
    test.showSection(QStringLiteral("energyTab"));
    QObject *now = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((now = test.find(QStringLiteral("energyNowPage"))), TestBounds::allowing(5000));
    // The energy page asks once for its engine: it asks anew as a page
    // reloaded does.
    QVERIFY(QMetaObject::invokeMethod(now, "reload"));
}

} // namespace

QList<PageOfList> energyListPages()
{
    return {
        {"root meter", QStringLiteral("Energy.GetRootMeter"), false, QStringLiteral("rootMeterPlaceholder"),
         {QStringLiteral("None chosen")}, {}, openEnergyNow},
        {"power balance", QStringLiteral("Energy.GetPowerBalance"), false, QStringLiteral("powerBalancePlaceholder"),
         {QStringLiteral("No power flows")}, {}, openEnergyNow},
        {"chargers' settings", QStringLiteral("ZintuEnergy.GetChargingConfigurations"), true,
         QStringLiteral("chargersPlaceholder"),
         {QStringLiteral("The server keeps no charging configuration for this charger."),
          QStringLiteral("This server has no EV chargers."), QStringLiteral("No car assigned")},
         {},
         [](ListWordsTest &test) { test.showSection(QStringLiteral("chargersTab")); }},
    };
}
