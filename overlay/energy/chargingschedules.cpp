/*
 * Keeps the planned windows as rows and answers questions about them: the first, the last, or the
 * one nearest to a given window. New windows are appended and their change signals tied to row
 * announcements, while a server update goes through setSchedules, which empties the list first.
 * The searches walk the rows in list order and replace their candidate on a strictly better one.
 */
#include "overlay/energy/chargingschedules.h"

#include "overlay/energy/energyloggingcategories.h"

#include <limits>

namespace {
// The roles of the list's table and of its change announcements; the
// interface documents read them by name.
enum Role {
    RoleEvChargerId = Qt::UserRole,
    RoleStartDateTime,
    RoleEndDateTime,
    RoleIssuer
};

// Used for log lines; the interface gets the date-times themselves through the roles.
const QString logDateTimeFormat = QStringLiteral("dd.MM.yyyy hh:mm:ss");
}

ChargingSchedules::ChargingSchedules(QObject *parent)
    : ObjectList({
          {RoleEvChargerId, "evChargerId", [](const ChargingSchedule *s) { return QVariant(s->evChargerId()); }},
          {RoleStartDateTime, "startDateTime", [](const ChargingSchedule *s) { return QVariant(s->startDateTime()); }},
          {RoleEndDateTime, "endDateTime", [](const ChargingSchedule *s) { return QVariant(s->endDateTime()); }},
          {RoleIssuer, "issuer", [](const ChargingSchedule *s) { return QVariant(int(s->chargingAction().issuer())); }},
      }, parent)
{
}

ChargingSchedule *ChargingSchedules::get(int index) const
{
    // The class name is needed: a plain get(index) would call this method again without end.
    return ObjectList::get(index);
}

ChargingSchedule *ChargingSchedules::get(const QDateTime &startDateTime) const
{
    // Date-times compare as instants, so a search for 12:00 UTC also finds a start of 14:00 at
    // UTC+2.
    return findFirst([&startDateTime](const ChargingSchedule *s) { return s->startDateTime() == startDateTime; });
}

QList<ChargingSchedule *> ChargingSchedules::schedules() const
{
    return items();
}

void ChargingSchedules::setSchedules(const QList<ChargingSchedule *> &schedules)
{
    // The schedules handed in must not be the ones already listed, because clearing marks those
    // for deletion.
    clear();
    for (ChargingSchedule *schedule : schedules)
        addChargingSchedule(schedule);
}

void ChargingSchedules::addChargingSchedule(ChargingSchedule *schedule)
{
    appendItem(schedule);
    const auto announce = [this, schedule](int role) { announceItemChange(schedule, {role}); };
    connect(schedule, &ChargingSchedule::startDateTimeChanged, this, [schedule, announce]() {
        qCDebug(dcZintuEnergy()) << "Schedule changed start time"
                                 << schedule->startDateTime().toString(logDateTimeFormat);
        announce(RoleStartDateTime);
    });
    connect(schedule, &ChargingSchedule::endDateTimeChanged, this, [schedule, announce]() {
        qCDebug(dcZintuEnergy()) << "Schedule changed end time" << schedule->endDateTime().toString(logDateTimeFormat);
        announce(RoleEndDateTime);
    });
    // Of the action's fields the issuer alone has a role, so that is the one announced, whichever
    // field changed.
    connect(schedule, &ChargingSchedule::chargingActionChanged, this, [announce]() { announce(RoleIssuer); });
    qCDebug(dcZintuEnergy()) << "Adding schedule" << schedule->startDateTime().toString(logDateTimeFormat)
                             << schedule->endDateTime().toString(logDateTimeFormat);
}

void ChargingSchedules::removeChargingSchedule(ChargingSchedule *schedule)
{
    removeItemAt(rowOf(schedule));
}

void ChargingSchedules::clear()
{
    clearItems(Disposal::DeleteLater);
}

bool ChargingSchedules::isEarlier(const QDateTime &first, const QDateTime &second)
{
    // Two invalid times are not earlier than each other, which keeps this a strict order: with
    // both invalid, second.isValid() gives false.
    if (!first.isValid())
        return second.isValid();
    if (!second.isValid())
        return false;
    return first < second;
}

ChargingSchedule *ChargingSchedules::getEarliest() const
{
    ChargingSchedule *earliest = nullptr;
    for (ChargingSchedule *schedule : items()) {
        // Starts of 08:00, 06:00 and 06:00 give the second schedule: it beats the first, and the
        // third is not strictly earlier. A schedule with an invalid start wins over those with
        // valid ones.
        if (!earliest || isEarlier(schedule->startDateTime(), earliest->startDateTime()))
            earliest = schedule;
    }
    return earliest;
}

ChargingSchedule *ChargingSchedules::getLatest() const
{
    ChargingSchedule *latest = nullptr;
    for (ChargingSchedule *schedule : items()) {
        // The arguments are swapped against getEarliest: the candidate gives way when its end lies
        // before the schedule's. An invalid end is therefore kept only while no valid one has
        // turned up.
        if (!latest || isEarlier(latest->endDateTime(), schedule->endDateTime()))
            latest = schedule;
    }
    return latest;
}

ChargingSchedule *ChargingSchedules::getNextClosestSchedule(const QDateTime &startDateTime,
                                                            const QDateTime &endDateTime,
                                                            const QList<ChargingSchedule *> &exclude) const
{
    ChargingSchedule *closest = nullptr;
    qint64 closestDistance = std::numeric_limits<qint64>::max();
    for (ChargingSchedule *schedule : items()) {
        if (exclude.contains(schedule))
            continue;
        // For a window of 10:00 to 12:00, a schedule of 10:05 to 11:50 scores 300 + 600 = 900 and
        // one of 09:00 to 12:00 scores 3600, so the first is closer. Taking absolute values keeps
        // an early start from cancelling out a late end.
        const qint64 distance = qAbs(schedule->startDateTime().secsTo(startDateTime))
                + qAbs(schedule->endDateTime().secsTo(endDateTime));
        if (!closest || distance < closestDistance) {
            closest = schedule;
            closestDistance = distance;
        }
    }
    return closest;
}
