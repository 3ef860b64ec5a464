#ifndef CHARGINGSCHEDULES_H
#define CHARGINGSCHEDULES_H

#include "overlay/energy/chargingschedule.h"
#include "types/objectlist.h"

// The server's planned charging windows of all chargers, in the order of
// arrival. Every update replaces them all.
class ChargingSchedules : public ObjectList<ChargingSchedule>
{
    Q_OBJECT

public:
    explicit ChargingSchedules(QObject *parent = nullptr);

    // The schedule at that row; null out of range.
    Q_INVOKABLE ChargingSchedule *get(int index) const;
    // The first schedule starting at that instant; null when none does.
    Q_INVOKABLE ChargingSchedule *get(const QDateTime &startDateTime) const;

    QList<ChargingSchedule *> schedules() const;
    // Clears the list, then appends the schedules in order.
    void setSchedules(const QList<ChargingSchedule *> &schedules);
    void addChargingSchedule(ChargingSchedule *schedule);
    void removeChargingSchedule(ChargingSchedule *schedule);
    void clear();

    // The schedule with the earliest start (latest end); on a tie the first in
    // the list. Null when the list is empty.
    ChargingSchedule *getEarliest() const;
    ChargingSchedule *getLatest() const;
    // The schedule whose start and end lie closest to the window (the sum of
    // both distances in seconds), leaving out those in exclude; on a tie the
    // first in the list. Null when none is left.
    ChargingSchedule *getNextClosestSchedule(const QDateTime &startDateTime, const QDateTime &endDateTime,
                                             const QList<ChargingSchedule *> &exclude = {}) const;

    // Instants in order, an invalid date-time before every valid one.
    static bool isEarlier(const QDateTime &first, const QDateTime &second);
};

#endif // CHARGINGSCHEDULES_H
