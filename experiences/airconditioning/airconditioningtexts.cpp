/*
 * Puts enum values, flags and temperatures of the air-conditioning zones into translated sentences
 * for the interface. The functions are static and keep no state, so the result depends on the
 * arguments, the installed translation and the default locale. Enum values come in as plain int,
 * and a value without a case of its own ends in a fallback after the switch. The override sentence
 * builds on the temperature text, so a change of the number format reaches both.
 */
#include "experiences/airconditioning/airconditioningtexts.h"

#include "core/localetexts.h"
#include "experiences/airconditioning/airconditioningmanager.h"
#include "experiences/airconditioning/zoneinfo.h"

#include <QLocale>

AirConditioningTexts::AirConditioningTexts(QObject *parent)
    : QObject(parent)
{
}

QString AirConditioningTexts::temperatureText(double celsius)
{
    // The default QLocale picks the decimal sign and 'f' with 1 fixes one decimal: 21.46 becomes
    // "21.5 °C" in English and "21,5 °C" in German.
    return tr("%1 °C").arg(QLocale().toString(celsius, 'f', 1));
}

QString AirConditioningTexts::overrideModeText(int setpointOverrideMode)
{
    // There is no default label: a number outside the enum, such as the -1 stored for an unknown
    // key, leaves the switch and reads "Unknown".
    switch (setpointOverrideMode) {
    case ZoneInfo::SetpointOverrideModeNone:
        return tr("No override");
    case ZoneInfo::SetpointOverrideModeTimed:
        return tr("For a number of minutes");
    case ZoneInfo::SetpointOverrideModeUnlimited:
        return tr("Until changed");
    case ZoneInfo::SetpointOverrideModeEventual:
        return tr("Until the next event");
    }
    return tr("Unknown");
}

QString AirConditioningTexts::overrideText(int setpointOverrideMode, double setpointOverride,
                                           const QDateTime &setpointOverrideEnd)
{
    const QString setpoint = temperatureText(setpointOverride);
    switch (setpointOverrideMode) {
    case ZoneInfo::SetpointOverrideModeNone:
        return tr("No override: the schedule and the standby setpoint apply.");
    case ZoneInfo::SetpointOverrideModeTimed: {
        // Both values go into one arg() call, so a "%" sequence in the first text is not taken for
        // a placeholder when the second is filled in. The end is shown in the time zone of this
        // device.
        return tr("%1 until %2").arg(setpoint, shortDateTimeText(setpointOverrideEnd.toLocalTime()));
    }
    case ZoneInfo::SetpointOverrideModeUnlimited:
        return tr("%1 until changed").arg(setpoint);
    case ZoneInfo::SetpointOverrideModeEventual:
        return tr("%1 until the next event").arg(setpoint);
    }
    return tr("An override the program does not know");
}

QVariantList AirConditioningTexts::statusEntries(int zoneStatus)
{
    struct Row
    {
        ZoneInfo::ZoneStatusFlag flag;
        const char *text;
        bool warning;
    };
    // The table is built once and holds the untranslated texts. QT_TR_NOOP only marks them for the
    // translation tools; tr() below translates on each call, so a change of language is not frozen
    // in here.
    static const Row rows[] = {
        {ZoneInfo::ZoneStatusFlagTimeScheduleActive, QT_TR_NOOP("Schedule active"), false},
        {ZoneInfo::ZoneStatusFlagSetpointOverrideActive, QT_TR_NOOP("Override active"), false},
        {ZoneInfo::ZoneStatusFlagWindowOpen, QT_TR_NOOP("Window open"), true},
        {ZoneInfo::ZoneStatusFlagBadAir, QT_TR_NOOP("Bad air"), true},
        {ZoneInfo::ZoneStatusFlagHighHumidity, QT_TR_NOOP("High humidity"), true},
    };
    QVariantList entries;
    for (const Row &row : rows) {
        // A status of 18 is 16 + 2: it gives "Override active" and then "Window open", the latter
        // as a warning. Bits without a row are passed over, and 0 gives an empty list.
        if (zoneStatus & row.flag)
            entries.append(QVariantMap{{QStringLiteral("text"), tr(row.text)}, {QStringLiteral("warning"), row.warning}});
    }
    return entries;
}

QString AirConditioningTexts::errorText(int error)
{
    switch (error) {
    case AirConditioningManager::AirConditioningErrorNoError:
        return QString();
    case AirConditioningManager::AirConditioningErrorZoneNotFound:
        return tr("the server does not know this zone.");
    case AirConditioningManager::AirConditioningErrorInvalidTimeSpec:
        return tr("a time of the schedule is not valid.");
    case AirConditioningManager::AirConditioningErrorThingNotFound:
        return tr("the server does not know one of the things.");
    case AirConditioningManager::AirConditioningErrorInvalidThingType:
        return tr("a thing cannot take this role.");
    }
    // Only an error the namespace names has words here; for one it does not
    // name, the request tracker gives the server's own reason.
    return error < 0 ? QString() : tr("the server gave an error the program does not know.");
}
