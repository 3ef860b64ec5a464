/*
 * Turns metric values and units into what the interface shows. In the metric system the symbol
 * comes from a table indexed by the enum, and the value passes through as it is. In the imperial
 * system both the symbol and the value come from one map entry, so they cannot drift apart; units
 * missing there fall back to the metric path.
 */
#include "types/types.h"

#include <QHash>

namespace {

// Symbols of units 0 to 70, in enum order.
const char *const unitSymbols[] = {
    "", "ms", "s", "m", "h", "datetime", "m/s", "km/h", "°", "rad",
    "°C", "°K", "mir", "mbar", "bar", "Pa", "hPa", "atm", "lm", "lx",
    "cd", "mm", "cm", "m", "km", "g", "kg", "db", "bpm", "kB",
    "MB", "GB", "TB", "mW", "W", "kW", "kWh", "€/MWh", "ct/kWh", "%",
    "ppm", "ppb", "€", "$", "Hz", "A", "mA", "V", "mV", "VA",
    "VAR", "Ah", "Ω", "µS/cm", "s", "N", "Nm", "rpm", "mg/l", "l",
    "µg/m³", "°F", "oz", "lb", "in", "ft", "mi", "fps", "mph", "psi",
    "fl oz",
};
// Catches a unit appended after the last one or a symbol left out, but not two symbols in the
// wrong order. The index is the enum value: UnitDegreeCelsius is 10 and finds "°C".
static_assert(sizeof(unitSymbols) / sizeof(unitSymbols[0]) == Types::UnitFluidOunce + 1,
              "one symbol per unit");

struct ImperialUnit
{
    const char *symbol;
    double (*convert)(double metric);
};

// The metric units that are shown in imperial units, with the display
// conversion. The factors are the ones the interface has always shown.
const QHash<Types::Unit, ImperialUnit> &imperialUnits()
{
    // Keyed by the metric unit. With x a double, x * 9 / 5 keeps its fraction: 20 °C gives 68 °F,
    // and 21 °C gives 69.8.
    static const QHash<Types::Unit, ImperialUnit> units = {
        {Types::UnitMeterPerSecond, {"fps", [](double x) { return x * 3.281; }}},
        {Types::UnitKiloMeterPerHour, {"mph", [](double x) { return x / 1.609; }}},
        {Types::UnitDegreeCelsius, {"°F", [](double x) { return x * 9 / 5 + 32; }}},
        {Types::UnitMilliBar, {"psi", [](double x) { return x * 0.01450377; }}},
        {Types::UnitBar, {"psi", [](double x) { return x * 14.50377; }}},
        {Types::UnitMilliMeter, {"in", [](double x) { return x / 25.4; }}},
        {Types::UnitCentiMeter, {"in", [](double x) { return x / 2.54; }}},
        {Types::UnitMeter, {"ft", [](double x) { return x * 3.281; }}},
        {Types::UnitKiloMeter, {"mi", [](double x) { return x / 1.609; }}},
        {Types::UnitGram, {"oz", [](double x) { return x / 28.35; }}},
        {Types::UnitKiloGram, {"lb", [](double x) { return x * 2.205; }}},
        {Types::UnitLiter, {"fl oz", [](double x) { return x * 33.814; }}},
    };
    return units;
}

} // namespace

Types::Types(QObject *parent)
    : QObject(parent)
{
}

// The object is made on the first call and never deleted here, so the pointer may be kept.
Types *Types::instance()
{
    static Types *const types = new Types();
    return types;
}

Types::UnitSystem Types::unitSystem() const
{
    return m_unitSystem;
}

void Types::setUnitSystem(UnitSystem unitSystem)
{
    if (m_unitSystem == unitSystem)
        return;
    m_unitSystem = unitSystem;
    emit unitSystemChanged();
}

QString Types::toUiUnit(Unit unit) const
{
    if (m_unitSystem == UnitSystemImperial) {
        const auto imperial = imperialUnits().constFind(unit);
        if (imperial != imperialUnits().constEnd())
            return QString::fromUtf8(imperial->symbol);
    }
    // Keeps the table index in range: UnitNone and numbers outside the enum give an empty text.
    if (unit <= UnitNone || unit > UnitFluidOunce)
        return QString();
    return QString::fromUtf8(unitSymbols[unit]);
}

// Use it together with toUiUnit for the same unit, or number and symbol disagree. Under the
// imperial system a Celsius value that is no number shows as 32, because the 0 is still converted.
QVariant Types::toUiValue(const QVariant &value, Unit unit) const
{
    if (m_unitSystem != UnitSystemImperial)
        return value;
    const auto imperial = imperialUnits().constFind(unit);
    if (imperial == imperialUnits().constEnd())
        return value;
    // A value that is no number counts as 0.
    return imperial->convert(value.toDouble());
}
