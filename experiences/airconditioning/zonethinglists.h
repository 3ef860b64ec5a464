#ifndef ZONETHINGLISTS_H
#define ZONETHINGLISTS_H

#include <QList>
#include <QUuid>

#include <array>

class ZoneInfo;

// The six lists of things assigned to a zone, as one value: what a request
// to set a zone's things carries.
class ZoneThingLists
{
public:
    enum Kind { Thermostats, Valves, WindowSensors, IndoorSensors, OutdoorSensors, Notifications, KindCount };

    ZoneThingLists() = default;
    ZoneThingLists(const QList<QUuid> &thermostats, const QList<QUuid> &valves, const QList<QUuid> &windowSensors,
                   const QList<QUuid> &indoorSensors, const QList<QUuid> &outdoorSensors,
                   const QList<QUuid> &notifications);

    // The lists the zone holds now.
    static ZoneThingLists of(const ZoneInfo *zone);

    QList<QUuid> &operator[](Kind kind);
    const QList<QUuid> &operator[](Kind kind) const;

    bool operator==(const ZoneThingLists &other) const;
    bool operator!=(const ZoneThingLists &other) const;

private:
    std::array<QList<QUuid>, KindCount> m_lists;
};

#endif // ZONETHINGLISTS_H
