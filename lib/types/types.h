#ifndef TYPES_H
#define TYPES_H

#include <QObject>
#include <QVariant>

// The process-wide catalogue of the enums that thing types share (units,
// editor input types, IO types) and of how a unit is shown: values are kept
// and sent in the server's metric units and converted only for display.
class Types : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UnitSystem unitSystem READ unitSystem WRITE setUnitSystem NOTIFY unitSystemChanged)

public:
    enum UnitSystem {
        UnitSystemMetric,
        UnitSystemImperial
    };
    Q_ENUM(UnitSystem)

    // Key names are those of the wire.
    enum InputType : int {
        InputTypeNone,
        InputTypeTextLine,
        InputTypeTextArea,
        InputTypePassword,
        InputTypeSearch,
        InputTypeMail,
        InputTypeIPv4Address,
        InputTypeIPv6Address,
        InputTypeUrl,
        InputTypeMacAddress
    };
    Q_ENUM(InputType)

    enum IOType : int {
        IOTypeNone,
        IOTypeDigitalInput,
        IOTypeDigitalOutput,
        IOTypeAnalogInput,
        IOTypeAnalogOutput
    };
    Q_ENUM(IOType)

    enum Unit : int {
        UnitNone,
        UnitMilliSeconds,
        UnitSeconds,
        UnitMinutes,
        UnitHours,
        UnitUnixTime,
        UnitMeterPerSecond,
        UnitKiloMeterPerHour,
        UnitDegree,
        UnitRadiant,
        UnitDegreeCelsius,
        UnitDegreeKelvin,
        UnitMired,
        UnitMilliBar,
        UnitBar,
        UnitPascal,
        UnitHectoPascal,
        UnitAtmosphere,
        UnitLumen,
        UnitLux,
        UnitCandela,
        UnitMilliMeter,
        UnitCentiMeter,
        UnitMeter,
        UnitKiloMeter,
        UnitGram,
        UnitKiloGram,
        UnitDezibel,
        UnitBpm,
        UnitKiloByte,
        UnitMegaByte,
        UnitGigaByte,
        UnitTeraByte,
        UnitMilliWatt,
        UnitWatt,
        UnitKiloWatt,
        UnitKiloWattHour,
        UnitEuroPerMegaWattHour,
        UnitEuroCentPerKiloWattHour,
        UnitPercentage,
        UnitPartsPerMillion,
        UnitPartsPerBillion,
        UnitEuro,
        UnitDollar,
        UnitHertz,
        UnitAmpere,
        UnitMilliAmpere,
        UnitVolt,
        UnitMilliVolt,
        UnitVoltAmpere,
        UnitVoltAmpereReactive,
        UnitAmpereHour,
        UnitOhm,
        UnitMicroSiemensPerCentimeter,
        UnitDuration,
        UnitNewton,
        UnitNewtonMeter,
        UnitRpm,
        UnitMilligramPerLiter,
        UnitLiter,
        UnitMicroGrammPerCubicalMeter,
        UnitDegreeFahrenheit,
        UnitOunce,
        UnitPound,
        UnitInch,
        UnitFoot,
        UnitMile,
        UnitFootPerSecond,
        UnitMilePerHour,
        UnitPoundsPerSquareInch,
        UnitFluidOunce
    };
    Q_ENUM(Unit)

    explicit Types(QObject *parent = nullptr);

    // Created on first use without a parent; lives until the process ends.
    static Types *instance();

    UnitSystem unitSystem() const;
    void setUnitSystem(UnitSystem unitSystem);

    // The symbol to show after a value of that unit.
    Q_INVOKABLE QString toUiUnit(Types::Unit unit) const;
    // The value to show: unchanged in the metric system and for units without
    // an imperial counterpart, else the converted value as a double.
    Q_INVOKABLE QVariant toUiValue(const QVariant &value, Types::Unit unit) const;

signals:
    void unitSystemChanged();

private:
    UnitSystem m_unitSystem = UnitSystemMetric;
};

#endif // TYPES_H
