/*
 * Splits four signed power readings into flows between solar, battery, grid and home, and puts
 * them into words and arrows. Each setter goes through change(), which stores the reading, splits
 * all four anew into m_flows and emits balanceChanged(). The texts and arrows are worked out from
 * that state when asked for. Readings below idleWatts count as 0 throughout, so numbers,
 * directions and arrows agree on what is idle.
 */
#include "energy/energyflows.h"

#include <QLocale>
#include <QtMath>

#include <algorithm>

namespace {

double positive(double value)
{
    return value >= EnergyFlows::idleWatts ? value : 0;
}

} // namespace

EnergyFlows::EnergyFlows(QObject *parent)
    : QObject(parent)
{
}

// Production is negative while producing, acquisition positive while importing, storage positive
// while charging. Example, with idleWatts below these amounts: -2000, 300, -700 and 3000 give 2000
// from solar to home, which leaves 1000 open; the battery covers 700 of it and the grid the last
// 300.
EnergyFlows::Flows EnergyFlows::split(double production, double acquisition, double storage, double consumption)
{
    const double solar = positive(-production);
    const double imported = positive(acquisition);
    const double exported = positive(-acquisition);
    const double charging = positive(storage);
    const double discharging = positive(-storage);
    const double home = positive(consumption);

    Flows flows;
    double solarLeft = solar;
    double homeLeft = home;
    double chargingLeft = charging;
    double exportLeft = exported;
    // Moves as much as both sides allow and lowers both remainders. They drop by the full amount
    // even when the returned flow counts as idle, so that trifle is not passed on to the next
    // pair.
    const auto take = [](double &from, double &to) {
        const double amount = std::min(from, to);
        from -= amount;
        to -= amount;
        return positive(amount);
    };

    // The order of these calls is the rule of the split: solar is used before the battery and the
    // battery before the grid, and the home is served first by each. Where the readings do not
    // balance, what remains at the end belongs to no flow.
    flows.solarToHome = take(solarLeft, homeLeft);
    flows.solarToBattery = take(solarLeft, chargingLeft);
    flows.solarToGrid = take(solarLeft, exportLeft);
    double dischargeLeft = discharging;
    flows.batteryToHome = take(dischargeLeft, homeLeft);
    flows.batteryToGrid = take(dischargeLeft, exportLeft);
    double importLeft = imported;
    flows.gridToHome = take(importLeft, homeLeft);
    flows.gridToBattery = take(importLeft, chargingLeft);
    return flows;
}

QString EnergyFlows::powerText(double watts)
{
    const QLocale locale;
    const double magnitude = qAbs(watts);
    // The sign is dropped here, so callers have to name the direction themselves. In an English
    // locale -450 gives "450 W" and 1250 or more switches to kilowatts with one decimal, as 2340
    // gives "2.3 kW".
    if (magnitude < 1000)
        return tr("%1 W").arg(locale.toString(qRound(magnitude)));
    return tr("%1 kW").arg(locale.toString(magnitude / 1000, 'f', 1));
}

// The flow picture's boxes are narrow: a wrapping line must not leave the
// unit on a line of its own ("105 / W").
QString EnergyFlows::unbrokenPowerText(double watts)
{
    // Replacing after translation also covers a translated text that sets its unit off with a
    // plain space.
    return powerText(watts).replace(QLatin1Char(' '), QChar::Nbsp);
}

void EnergyFlows::change(double &field, double value)
{
    // An unchanged reading causes no signal. Setting four new readings emits up to four times, and
    // the splits in between mix old and new values.
    if (field == value)
        return;
    field = value;
    m_flows = split(m_production, m_acquisition, m_storage, m_consumption);
    emit balanceChanged();
}

void EnergyFlows::setProduction(double value) { change(m_production, value); }
void EnergyFlows::setAcquisition(double value) { change(m_acquisition, value); }
void EnergyFlows::setStorage(double value) { change(m_storage, value); }
void EnergyFlows::setConsumption(double value) { change(m_consumption, value); }

double EnergyFlows::solarPower() const
{
    return positive(-m_production);
}

double EnergyFlows::gridPower() const
{
    return positive(qAbs(m_acquisition));
}

double EnergyFlows::batteryPower() const
{
    return positive(qAbs(m_storage));
}

double EnergyFlows::homePower() const
{
    return positive(m_consumption);
}

EnergyFlows::Direction EnergyFlows::gridDirection() const
{
    // Comparing with exactly 0 works because positive() returns a plain 0 below the threshold. The
    // sign is looked at only after that, so a reading hovering around zero does not flip between
    // importing and exporting.
    if (gridPower() == 0)
        return DirectionIdle;
    return m_acquisition > 0 ? DirectionImporting : DirectionExporting;
}

EnergyFlows::Direction EnergyFlows::batteryDirection() const
{
    if (batteryPower() == 0)
        return DirectionIdle;
    return m_storage > 0 ? DirectionCharging : DirectionDischarging;
}

QString EnergyFlows::solarText() const
{
    return solarPower() > 0 ? tr("Producing %1").arg(unbrokenPowerText(solarPower())) : tr("Not producing");
}

QString EnergyFlows::gridText() const
{
    switch (gridDirection()) {
    case DirectionImporting:
        return tr("Importing %1").arg(unbrokenPowerText(gridPower()));
    case DirectionExporting:
        return tr("Exporting %1").arg(unbrokenPowerText(gridPower()));
    default:
        return tr("No exchange");
    }
}

QString EnergyFlows::batteryText() const
{
    switch (batteryDirection()) {
    case DirectionCharging:
        return tr("Charging %1").arg(unbrokenPowerText(batteryPower()));
    case DirectionDischarging:
        return tr("Discharging %1").arg(unbrokenPowerText(batteryPower()));
    default:
        return tr("Idle");
    }
}

QString EnergyFlows::homeText() const
{
    // There is no idle wording here: a reading below the threshold is shown as 0 W.
    return tr("Using %1").arg(unbrokenPowerText(homePower()));
}

QStringList EnergyFlows::flowTexts() const
{
    const QString solar = tr("Solar");
    const QString grid = tr("Grid");
    const QString battery = tr("Battery");
    const QString home = tr("Home");
    struct Flow
    {
        double power;
        QString from;
        QString to;
    };
    QList<Flow> flows{{m_flows.solarToHome, solar, home},       {m_flows.solarToBattery, solar, battery},
                      {m_flows.solarToGrid, solar, grid},       {m_flows.batteryToHome, battery, home},
                      {m_flows.batteryToGrid, battery, grid},   {m_flows.gridToHome, grid, home},
                      {m_flows.gridToBattery, grid, battery}};
    // The strongest flow comes first. The stable sort keeps equal flows in the order listed above,
    // so their lines do not swap places between calls.
    std::stable_sort(flows.begin(), flows.end(), [](const Flow &a, const Flow &b) { return a.power > b.power; });
    QStringList texts;
    for (const Flow &flow : flows) {
        // Idle flows give no line, so the list is empty when nothing flows.
        if (flow.power > 0)
            texts.append(tr("%1 → %2: %3").arg(flow.from, flow.to, unbrokenPowerText(flow.power)));
    }
    return texts;
}

QString EnergyFlows::solarArrow() const
{
    return solarPower() > 0 ? QStringLiteral("↓") : QString();
}

QString EnergyFlows::gridArrow() const
{
    // The arrow follows the same direction as gridText(), so it vanishes exactly when that text
    // reports no exchange.
    switch (gridDirection()) {
    case DirectionImporting:
        return QStringLiteral("→");
    case DirectionExporting:
        return QStringLiteral("←");
    default:
        return QString();
    }
}

QString EnergyFlows::batteryArrow() const
{
    switch (batteryDirection()) {
    case DirectionCharging:
        return QStringLiteral("↓");
    case DirectionDischarging:
        return QStringLiteral("↑");
    default:
        return QString();
    }
}

QString EnergyFlows::homeArrow() const
{
    // The home has no direction to tell apart, so its arrow is either there or empty.
    return homePower() > 0 ? QStringLiteral("→") : QString();
}
