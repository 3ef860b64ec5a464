/*
 * Stores the last known state of one zone and signals when a part of it changes. Most setters
 * compare, store and emit by way of one helper; the override values move as a group, and the week
 * is an object of its own that is changed in place. Server entries of days that could not be read
 * in full are kept by day, and the list of incomplete days is derived from them.
 */
#include "experiences/airconditioning/zoneinfo.h"

#include "experiences/airconditioning/temperatureweekschedule.h"

#include "core/assignchanged.h"

#include <algorithm>

ZoneInfo::ZoneInfo(const QUuid &id, QObject *parent)
    : QObject(parent),
      m_id(id),
      m_weekSchedule(new TemperatureWeekSchedule(this))
{
}

QUuid ZoneInfo::id() const
{
    return m_id;
}

ZoneInfo::ZoneStatus ZoneInfo::zoneStatus() const
{
    return m_zoneStatus;
}

void ZoneInfo::setZoneStatus(ZoneStatus zoneStatus)
{
    // The helper's result decides about the signal: bindings are not evaluated again when the
    // server repeats a value.
    if (assignChanged(m_zoneStatus, zoneStatus))
        emit zoneStatusChanged();
}

QString ZoneInfo::name() const
{
    return m_name;
}

void ZoneInfo::setName(const QString &name)
{
    if (assignChanged(m_name, name))
        emit nameChanged();
}

double ZoneInfo::currentSetpoint() const
{
    return m_currentSetpoint;
}

void ZoneInfo::setCurrentSetpoint(double currentSetpoint)
{
    if (assignChanged(m_currentSetpoint, currentSetpoint))
        emit currentSetpointChanged();
}

double ZoneInfo::standbySetpoint() const
{
    return m_standbySetpoint;
}

void ZoneInfo::setStandbySetpoint(double standbySetpoint)
{
    if (assignChanged(m_standbySetpoint, standbySetpoint))
        emit standbySetpointChanged();
}

double ZoneInfo::setpointOverride() const
{
    return m_setpointOverride;
}

ZoneInfo::SetpointOverrideMode ZoneInfo::setpointOverrideMode() const
{
    return m_setpointOverrideMode;
}

QDateTime ZoneInfo::setpointOverrideEnd() const
{
    return m_setpointOverrideEnd;
}

void ZoneInfo::setSetpointOverride(double setpointOverride, SetpointOverrideMode mode, const QDateTime &end)
{
    // One differing value is enough to go on: a new end alone, with the same temperature and mode,
    // is still announced.
    if (m_setpointOverride == setpointOverride && m_setpointOverrideMode == mode && m_setpointOverrideEnd == end)
        return;
    m_setpointOverride = setpointOverride;
    m_setpointOverrideMode = mode;
    m_setpointOverrideEnd = end;
    // The signal comes after all three are stored, so a handler never sees a new mode with an old
    // end.
    emit setpointOverrideChanged();
}

TemperatureWeekSchedule *ZoneInfo::weekSchedule() const
{
    // This is the live week, not a copy; edits to it show at once wherever the zone is displayed.
    // Changes inside it are announced by its days and periods, not by the zone.
    return m_weekSchedule;
}

QList<QUuid> ZoneInfo::thermostats() const
{
    return m_thermostats;
}

void ZoneInfo::setThermostats(const QList<QUuid> &thermostats)
{
    // Lists compare by order as well: the same ids in another order count as a change. This goes
    // for the other roles below too.
    if (assignChanged(m_thermostats, thermostats))
        emit thermostatsChanged();
}

QList<QUuid> ZoneInfo::valves() const
{
    return m_valves;
}

void ZoneInfo::setValves(const QList<QUuid> &valves)
{
    if (assignChanged(m_valves, valves))
        emit valvesChanged();
}

QList<QUuid> ZoneInfo::windowSensors() const
{
    return m_windowSensors;
}

void ZoneInfo::setWindowSensors(const QList<QUuid> &windowSensors)
{
    if (assignChanged(m_windowSensors, windowSensors))
        emit windowSensorsChanged();
}

QList<QUuid> ZoneInfo::indoorSensors() const
{
    return m_indoorSensors;
}

void ZoneInfo::setIndoorSensors(const QList<QUuid> &indoorSensors)
{
    if (assignChanged(m_indoorSensors, indoorSensors))
        emit indoorSensorsChanged();
}

QList<QUuid> ZoneInfo::outdoorSensors() const
{
    return m_outdoorSensors;
}

void ZoneInfo::setOutdoorSensors(const QList<QUuid> &outdoorSensors)
{
    if (assignChanged(m_outdoorSensors, outdoorSensors))
        emit outdoorSensorsChanged();
}

QList<QUuid> ZoneInfo::notifications() const
{
    return m_notifications;
}

void ZoneInfo::setNotifications(const QList<QUuid> &notifications)
{
    if (assignChanged(m_notifications, notifications))
        emit notificationsChanged();
}

double ZoneInfo::temperature() const
{
    return m_temperature;
}

void ZoneInfo::setTemperature(double temperature)
{
    if (assignChanged(m_temperature, temperature))
        emit temperatureChanged();
}

double ZoneInfo::humidity() const
{
    return m_humidity;
}

void ZoneInfo::setHumidity(double humidity)
{
    if (assignChanged(m_humidity, humidity))
        emit humidityChanged();
}

uint ZoneInfo::voc() const
{
    return m_voc;
}

void ZoneInfo::setVoc(uint voc)
{
    if (assignChanged(m_voc, voc))
        emit vocChanged();
}

double ZoneInfo::pm25() const
{
    return m_pm25;
}

void ZoneInfo::setPm25(double pm25)
{
    if (assignChanged(m_pm25, pm25))
        emit pm25Changed();
}

QList<int> ZoneInfo::incompleteDays() const
{
    // A QHash gives its keys in no fixed order; sorting turns 5, 1 into 1, 5, so the result is the
    // same for the same days.
    QList<int> days = m_receivedEntries.keys();
    std::sort(days.begin(), days.end());
    return days;
}

QVariantList ZoneInfo::receivedEntries(int day) const
{
    // For a day without an entry, value() returns an empty list and adds nothing to the hash.
    return m_receivedEntries.value(day);
}

void ZoneInfo::setReceivedEntries(int day, const QVariantList &entries)
{
    // This must be read before the hash changes, or the comparison at the end could not tell the
    // old state from the new.
    const bool wasIncomplete = m_receivedEntries.contains(day);
    if (entries.isEmpty())
        m_receivedEntries.remove(day);
    else
        m_receivedEntries.insert(day, entries);
    // The signal is about the set of days, not their entries. A day that gets its first entries
    // compares false with true and signals, as does one that is emptied. New entries for a day
    // that was incomplete already compare true with true and stay silent.
    if (wasIncomplete != !entries.isEmpty())
        emit incompleteDaysChanged();
}
