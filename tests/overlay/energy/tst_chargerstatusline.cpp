/*
 * Checks the English sentences that describe a charger's situation: the main status line, the car
 * text and the session text. Three static functions are tested through tables, where each data
 * slot fills named columns and the slot of the same name without the suffix runs once per row.
 * Status rows start from one shared baseline and change only the fields that matter, so a row
 * shows which input decides the wording. The last slot instead drives a live object through its
 * setters and checks both its text and its change signal.
 */
#include "overlay/energy/chargerstatusline.h"
#include "overlay/energy/chargingstate.h"
#include "overlay/energy/zintuenergyutils.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using Situation = ChargerStatusLine::Situation;
// QtTest keeps column values by meta-type, so addColumn and QFETCH can't handle this struct
// without the declaration. It has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Situation)

namespace {

// A reachable charger with a car plugged in, set to charge normally, with
// nothing reported yet.
Situation pluggedIn()
{
    // Fields not set here keep the struct's own defaults, and the rows lean on them. For example,
    // the plain idle row expects no "switched off" text, so charging must be enabled by default.
    Situation s;
    s.chargerConnected = true;
    s.carConnected = true;
    s.chargingMode = ZintuEnergyUtils::ChargingModeNormal;
    s.stateMode = ChargingState::ModeIdle;
    s.waitingReason = ChargingState::WaitingReasonNone;
    return s;
}

// Takes the situation by value and returns the changed copy, so the const baseline can serve every
// row and no row can affect a later one.
Situation with(Situation s, const std::function<void(Situation &)> &change)
{
    change(s);
    return s;
}

} // namespace

class TestChargerStatusLine : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots and their data. The expected texts use a decimal point, as
    // in "11.0 kW"; fixing the default locale keeps number formatting through it from following
    // the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Several rows set inputs that compete, and together they pin down which one wins. When adding
    // a state, add a row for its overlap with existing ones too, not just for the state alone.
    void everyStateHasOneLine_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("line");

        const Situation plugged = pluggedIn();
        QTest::newRow("normal mode charging at 11 kW")
                << with(plugged, [](Situation &s) { s.charging = true; s.power = 11000; }) << "Charging at 11.0 kW";
        QTest::newRow("normal mode with a power lock at its end")
                << with(plugged, [](Situation &s) { s.charging = true; s.power = 11000; s.powerLockSeconds = 0; })
                << "Charging at 11.0 kW";
        // Power alone is enough to count as charging, even with the charging flag unset. 740 stays
        // in whole watts, while 3700 further down reads as 3.7 kW, so the unit changes somewhere
        // between these two.
        QTest::newRow("power without a charging state")
                << with(plugged, [](Situation &s) { s.power = 740; }) << "Charging at 740 W";
        QTest::newRow("charging, power not known")
                << with(plugged, [](Situation &s) { s.charging = true; }) << "Charging";
        // Known coverage takes the place of the power in the text: 4200 W is set but doesn't
        // appear, and 0.75 is shown as 75 %.
        QTest::newRow("surplus with coverage")
                << with(plugged, [](Situation &s) {
                       s.charging = true; s.power = 4200; s.chargingMode = ZintuEnergyUtils::ChargingModeEco;
                       s.stateMode = ChargingState::ModeSurplusCharging; s.surplusCoverage = 0.75; })
                << "Charging from surplus (75 %)";
        // Coverage is a fraction that may exceed one; 1.3 is capped at 100 % rather than shown as
        // 130 %.
        QTest::newRow("surplus, coverage over one")
                << with(plugged, [](Situation &s) {
                       s.charging = true; s.stateMode = ChargingState::ModeSurplusCharging; s.surplusCoverage = 1.3; })
                << "Charging from surplus (100 %)";
        // With coverage left at its default, the line falls back to the power, 3700 W giving 3.7
        // kW.
        QTest::newRow("surplus, coverage not known")
                << with(plugged, [](Situation &s) {
                       s.power = 3700; s.stateMode = ChargingState::ModeSurplusCharging; })
                << "Charging from surplus at 3.7 kW";
        QTest::newRow("spot market")
                << with(plugged, [](Situation &s) {
                       s.power = 7400; s.stateMode = ChargingState::ModeSpotMarketCharging; })
                << "Charging on cheap energy at 7.4 kW";
        QTest::newRow("target time")
                << with(plugged, [](Situation &s) {
                       s.power = 11000; s.stateMode = ChargingState::ModeTimeRequirement; })
                << "Charging to be ready in time, at 11.0 kW";
        QTest::newRow("overload protection")
                << with(plugged, [](Situation &s) { s.power = 6000; s.overloadProtectionActive = true; })
                << "Charging at 6.0 kW, held back by overload protection";
        // A lost connection outranks the 11000 W still present in the situation.
        QTest::newRow("charger unreachable")
                << with(plugged, [](Situation &s) { s.chargerConnected = false; s.power = 11000; })
                << "Charger unavailable";
        QTest::newRow("no car") << with(plugged, [](Situation &s) { s.carConnected = false; })
                                << "Waiting for the car";
        QTest::newRow("no car, waiting reason says so")
                << with(plugged, [](Situation &s) {
                       s.carConnected = false; s.waitingReason = ChargingState::WaitingReasonVehicleNotPluggedIn; })
                << "Waiting for the car";
        QTest::newRow("target reached")
                << with(plugged, [](Situation &s) { s.targetPercentageReached = true; }) << "Charging target reached";
        QTest::newRow("waiting for surplus")
                << with(plugged, [](Situation &s) { s.waitingReason = ChargingState::WaitingReasonSurplusPower; })
                << "Waiting for surplus energy";
        QTest::newRow("home storage first")
                << with(plugged, [](Situation &s) { s.waitingReason = ChargingState::WaitingReasonHomeBattery; })
                << "Waiting while the home storage charges first";
        QTest::newRow("spot-market window")
                << with(plugged, [](Situation &s) { s.waitingReason = ChargingState::WaitingReasonSpotMarketWindow; })
                << "Waiting for cheap energy";
        QTest::newRow("target-time window")
                << with(plugged, [](Situation &s) { s.waitingReason = ChargingState::WaitingReasonTargetTimeWindow; })
                << "Waiting for the planned start";
        // The charger still counts as connected here, so the waiting reason alone must lead to the
        // same text as a lost connection.
        QTest::newRow("charger reported unavailable")
                << with(plugged, [](Situation &s) { s.waitingReason = ChargingState::WaitingReasonChargerUnavailable; })
                << "Charger unavailable";
        QTest::newRow("car does not answer")
                << with(plugged, [](Situation &s) { s.waitingReason = ChargingState::WaitingReasonVehicleUnavailable; })
                << "Waiting for the car to answer";
        QTest::newRow("phase power limit")
                << with(plugged, [](Situation &s) { s.waitingReason = ChargingState::WaitingReasonPhasePowerLimit; })
                << "Waiting for the phase power limit";
        QTest::newRow("switched off")
                << with(plugged, [](Situation &s) { s.chargingEnabled = false; }) << "Charging switched off";
        // Being switched off beats both the charging flag and a leftover power value, which would
        // otherwise read "Charging at 11.0 kW".
        QTest::newRow("switched off, last power still reported")
                << with(plugged, [](Situation &s) { s.chargingEnabled = false; s.charging = true; s.power = 11000; })
                << "Charging switched off";
        // The remaining seconds are shown as minutes and seconds, both padded to two digits: 125
        // is 2 × 60 + 5, so 02:05.
        QTest::newRow("mode locked")
                << with(plugged, [](Situation &s) {
                       s.chargingMode = ZintuEnergyUtils::ChargingModeEco; s.powerLockSeconds = 125; })
                << "Charging mode locked for 02:05";
        // Zero seconds must not give "locked for 00:00". The line drops through to the idle text
        // for eco mode, which differs from the normal mode's "not charging" in the next row.
        QTest::newRow("a lock at nothing left is no lock")
                << with(plugged, [](Situation &s) {
                       s.chargingMode = ZintuEnergyUtils::ChargingModeEco; s.powerLockSeconds = 0; })
                << "Car plugged in, waiting for a good time to charge";
        QTest::newRow("normal mode, plugged in, idle") << plugged << "Car plugged in, not charging";
        QTest::newRow("discharging into the home")
                << with(plugged, [](Situation &s) { s.stateMode = ChargingState::ModeDischarging; })
                << "Giving energy to the home";
        // With -1 for the mode, state and reason, the line claims only what is still known: the
        // car is plugged in.
        QTest::newRow("nothing known about the mode")
                << with(plugged, [](Situation &s) { s.chargingMode = -1; s.stateMode = -1; s.waitingReason = -1; })
                << "Car plugged in";
    }

    // QTEST compares the result with the current row's "line" column. QFETCH looks columns up by
    // variable name and type, so a renamed column must be changed in both slots.
    void everyStateHasOneLine()
    {
        QFETCH(Situation, situation);
        QTEST(ChargerStatusLine::describe(situation), "line");
    }

    // An empty name means no car is assigned, and a level of -1 means it isn't known, so the
    // percentage is left out. The plugged-in flag still matters without a name: it separates an
    // unassigned car from none at all.
    void theCarAndTheSessionReadAsWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("level");
        QTest::addColumn<bool>("pluggedIn");
        QTest::addColumn<QString>("car");

        QTest::newRow("assigned, plugged in") << "Family car" << 64.0 << true << "Family car, plugged in, 64 %";
        QTest::newRow("assigned, away") << "Family car" << 64.0 << false << "Family car, 64 %";
        QTest::newRow("level not known") << "Company car" << -1.0 << false << "Company car";
        QTest::newRow("none assigned, one plugged in") << "" << -1.0 << true << "A car is plugged in";
        QTest::newRow("none at all") << "" << -1.0 << false << "No car assigned";
    }

    void theCarAndTheSessionReadAsWords()
    {
        QFETCH(QString, name);
        QFETCH(double, level);
        // This local hides the helper function of the same name for the rest of the slot.
        QFETCH(bool, pluggedIn);
        QTEST(ChargerStatusLine::carText(name, level, pluggedIn), "car");
    }

    // Minutes of -1 mean the duration isn't known, which selects the "this session" wording.
    // Energy is rounded to one decimal, 12.43 to 12.4, and 85 minutes split into 1 h 25 min.
    void theSessionReadsWithUnits_data()
    {
        QTest::addColumn<double>("kilowattHours");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<QString>("session");

        QTest::newRow("energy only") << 12.43 << -1.0 << "12.4 kWh this session";
        QTest::newRow("under an hour") << 3.0 << 30.0 << "3.0 kWh in 30 min";
        QTest::newRow("over an hour") << 12.4 << 85.0 << "12.4 kWh in 1 h 25 min";
    }

    void theSessionReadsWithUnits()
    {
        QFETCH(double, kilowattHours);
        QFETCH(double, minutes);
        QTEST(ChargerStatusLine::sessionText(kilowattHours, minutes), "session");
    }

    // The setters are called in steps, and the text is read only once the inputs needed for it are
    // in place.
    void theObjectFollowsItsInputs()
    {
        ChargerStatusLine line;
        // A new object already has a text before any setter runs, and it starts from an
        // unconnected charger.
        QCOMPARE(line.text(), QStringLiteral("Charger unavailable"));
        QSignalSpy texts(&line, &ChargerStatusLine::textChanged);
        line.setChargerConnected(true);
        line.setCarConnected(true);
        line.setChargingMode(ZintuEnergyUtils::ChargingModeNormal);
        QCOMPARE(line.text(), QStringLiteral("Car plugged in, not charging"));
        line.setPower(11000);
        QCOMPARE(line.text(), QStringLiteral("Charging at 11.0 kW"));
        // The count is taken after the earlier changes and compared relatively, so the test
        // doesn't depend on how many signals the setup sent. It requires only that an input
        // leaving the text as it was sends none.
        const int before = texts.count();
        line.setCharging(true); // says what the power said already
        QCOMPARE(texts.count(), before);
    }
};

// Runs the slots under a core application without a GUI, so no display is needed. The moc include
// after it is required because the Q_OBJECT class is defined in this source file rather than in a
// header.
QTEST_GUILESS_MAIN(TestChargerStatusLine)
#include "tst_chargerstatusline.moc"
