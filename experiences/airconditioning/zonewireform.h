#ifndef ZONEWIREFORM_H
#define ZONEWIREFORM_H

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class TemperatureSchedule;
class TemperatureWeekSchedule;
class ZoneInfo;

// A zone and its week schedule on the wire of the "AirConditioning"
// namespace. A week is a list of day lists, day 0 first; a day list holds
// entries {"startTime": "hh:mm", "endTime": "hh:mm", "temperature": number}.
class ZoneWireForm
{
public:
    // Applies a zone map to the zone, or to a new zone without a parent
    // (with the map's id) when zone is null, and returns it. Only days that
    // the map lists are read again; an entry a day refuses is kept as the
    // server sent it, with its whole day (see ZoneInfo::incompleteDays).
    static ZoneInfo *unpackZone(const QVariantMap &zoneMap, ZoneInfo *zone = nullptr);

    static QVariantMap packSchedule(const TemperatureSchedule *schedule);
    // The seven day lists of weekSchedule, to replace those of the zone (may
    // be null). A day the zone could not read in full goes back as the
    // server sent it, as long as weekSchedule holds the same periods for it
    // as the zone. Nothing, with the reason, when such a day was changed or
    // a period has no valid time.
    static std::optional<QVariantList> packWeekSchedule(const TemperatureWeekSchedule *weekSchedule,
                                                        const ZoneInfo *zone, QString *reason);

private:
    static void unpackDay(ZoneInfo *zone, int day, const QVariantList &entries);
};

#endif // ZONEWIREFORM_H
