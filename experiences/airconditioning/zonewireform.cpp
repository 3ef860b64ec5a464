/*
 * Translates zones between the server's variant maps and the program's objects. Reading starts in
 * unpackZone(), which sets the plain values and hands each day to unpackDay(). A day that cannot
 * be taken in full leaves its raw entries with the zone, and packWeekSchedule() later sends those
 * in place of the day's own periods. Reading and writing are thus tied through the zone's received
 * entries.
 */
#include "experiences/airconditioning/zonewireform.h"

#include "experiences/airconditioning/airconditioningloggingcategories.h"
#include "experiences/airconditioning/temperaturedayschedule.h"
#include "experiences/airconditioning/temperatureweekschedule.h"
#include "experiences/airconditioning/zoneinfo.h"

#include "core/wireenum.h"

#include <QDateTime>

namespace {

// Seconds are not sent: 06:30:15 goes out as "06:30".
const QString timeFormat = QStringLiteral("hh:mm");

QList<QUuid> uuidList(const QVariant &value)
{
    // A missing value gives an empty list. An entry that is no valid id is not skipped but becomes
    // a null id.
    QList<QUuid> result;
    const QVariantList entries = value.toList();
    for (const QVariant &entry : entries)
        result.append(entry.toUuid());
    return result;
}

QTime timeOf(const QVariant &text)
{
    // Text that cannot be read gives an invalid QTime, not midnight.
    return QTime::fromString(text.toString(), Qt::ISODate);
}

} // namespace

ZoneInfo *ZoneWireForm::unpackZone(const QVariantMap &zoneMap, ZoneInfo *zone)
{
    // The map's id is used only for a new zone. A zone passed in keeps its own, so the caller must
    // have picked the one the map belongs to.
    if (!zone)
        zone = new ZoneInfo(zoneMap.value(QStringLiteral("id")).toUuid());

    // A key the map lacks is not skipped: it reads as an empty text, 0 or an empty list and
    // replaces the zone's value. The map must therefore be complete, apart from the week.
    zone->setName(zoneMap.value(QStringLiteral("name")).toString());
    const ZoneInfo::ZoneStatus zoneStatus =
            WireEnum::fromKeys<ZoneInfo::ZoneStatus>(zoneMap.value(QStringLiteral("zoneStatus")).toStringList());
    qCDebug(dcAirConditioningExperience()) << "Zone status:" << zoneStatus;
    zone->setZoneStatus(zoneStatus);
    zone->setTemperature(zoneMap.value(QStringLiteral("temperature")).toDouble());
    zone->setHumidity(zoneMap.value(QStringLiteral("humidity")).toDouble());
    zone->setVoc(zoneMap.value(QStringLiteral("voc")).toUInt());
    zone->setPm25(zoneMap.value(QStringLiteral("pm25")).toDouble());
    zone->setCurrentSetpoint(zoneMap.value(QStringLiteral("currentSetpoint")).toDouble());
    zone->setStandbySetpoint(zoneMap.value(QStringLiteral("standbySetpoint")).toDouble());
    // Value, mode and end are set in one call. The end comes as seconds since the epoch, so a
    // missing one gives the start of 1970 and not an invalid date.
    zone->setSetpointOverride(
            zoneMap.value(QStringLiteral("setpointOverride")).toDouble(),
            WireEnum::fromKey<ZoneInfo::SetpointOverrideMode>(
                    zoneMap.value(QStringLiteral("setpointOverrideMode")).toString()),
            QDateTime::fromSecsSinceEpoch(
                    qint64(zoneMap.value(QStringLiteral("setpointOverrideEnd")).toULongLong())));

    // A week with fewer days leaves the others as they are.
    const QVariantList days = zoneMap.value(QStringLiteral("weekSchedule")).toList();
    // Lists beyond DayCount are ignored, so only existing days are asked for.
    for (int day = 0; day < days.count() && day < TemperatureWeekSchedule::DayCount; ++day)
        unpackDay(zone, day, days.at(day).toList());

    zone->setThermostats(uuidList(zoneMap.value(QStringLiteral("thermostats"))));
    zone->setValves(uuidList(zoneMap.value(QStringLiteral("valves"))));
    zone->setWindowSensors(uuidList(zoneMap.value(QStringLiteral("windowSensors"))));
    zone->setIndoorSensors(uuidList(zoneMap.value(QStringLiteral("indoorSensors"))));
    zone->setOutdoorSensors(uuidList(zoneMap.value(QStringLiteral("outdoorSensors"))));
    zone->setNotifications(uuidList(zoneMap.value(QStringLiteral("notifications"))));
    return zone;
}

void ZoneWireForm::unpackDay(ZoneInfo *zone, int day, const QVariantList &entries)
{
    QList<TemperatureDaySchedule::Period> periods;
    periods.reserve(entries.count());
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        periods.append({timeOf(map.value(QStringLiteral("startTime"))), timeOf(map.value(QStringLiteral("endTime"))),
                        map.value(QStringLiteral("temperature")).toDouble()});
    }
    const bool complete = zone->weekSchedule()->get(day)->replacePeriods(periods);
    // Saving sends all seven days: what the day could not hold must go back
    // as it came, or the server would lose it.
    zone->setReceivedEntries(day, complete ? QVariantList() : entries);
}

QVariantMap ZoneWireForm::packSchedule(const TemperatureSchedule *schedule)
{
    return {{QStringLiteral("startTime"), schedule->startTime().toString(timeFormat)},
            {QStringLiteral("endTime"), schedule->endTime().toString(timeFormat)},
            {QStringLiteral("temperature"), schedule->temperature()}};
}

std::optional<QVariantList> ZoneWireForm::packWeekSchedule(const TemperatureWeekSchedule *weekSchedule,
                                                           const ZoneInfo *zone, QString *reason)
{
    QVariantList days;
    for (int day = 0; day < TemperatureWeekSchedule::DayCount; ++day) {
        const TemperatureDaySchedule *edited = weekSchedule->get(day);
        const QVariantList received = zone ? zone->receivedEntries(day) : QVariantList();
        if (!received.isEmpty()) {
            // Raw entries cannot be merged with edits. If a day came with three entries and could
            // hold two, all three go back only while the edited day still has the same two.
            // Otherwise the whole week is given up; reason is written unchecked and must not be
            // null.
            if (!edited->samePeriodsAs(zone->weekSchedule()->get(day))) {
                *reason = QStringLiteral("day %1 holds entries that cannot be shown and was changed").arg(day);
                return std::nullopt;
            }
            // The explicit QVariant makes the day one element of the week. Appending the bare list
            // would add its entries one by one and lose the borders between days.
            days.append(QVariant(received));
            continue;
        }
        QVariantList entries;
        for (int row = 0; row < edited->count(); ++row) {
            const TemperatureSchedule *schedule = edited->get(row);
            // An invalid time would turn into an empty text on the wire, so nothing is packed at
            // all.
            if (!schedule->startTime().isValid() || !schedule->endTime().isValid()) {
                *reason = QStringLiteral("a period of day %1 has no valid time").arg(day);
                return std::nullopt;
            }
            entries.append(packSchedule(schedule));
        }
        // A day without periods still adds its empty list, because the position in the week is the
        // day's number.
        days.append(QVariant(entries));
    }
    return days;
}
