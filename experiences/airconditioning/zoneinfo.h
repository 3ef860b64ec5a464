#ifndef ZONEINFO_H
#define ZONEINFO_H

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariantList>

class TemperatureWeekSchedule;

// One air-conditioning zone of the server: its readings, setpoints, status,
// the things assigned to it in each role and its week schedule. The
// interface only reads it; the manager's zone reader fills it through the
// setters, each of which announces only a real change.
class ZoneInfo : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("experiences/airconditioning/temperatureweekschedule.h")
    Q_PROPERTY(QUuid id READ id CONSTANT)
    Q_PROPERTY(ZoneStatus zoneStatus READ zoneStatus NOTIFY zoneStatusChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(double currentSetpoint READ currentSetpoint NOTIFY currentSetpointChanged)
    Q_PROPERTY(double standbySetpoint READ standbySetpoint NOTIFY standbySetpointChanged)
    Q_PROPERTY(double setpointOverride READ setpointOverride NOTIFY setpointOverrideChanged)
    Q_PROPERTY(SetpointOverrideMode setpointOverrideMode READ setpointOverrideMode NOTIFY setpointOverrideChanged)
    Q_PROPERTY(QDateTime setpointOverrideEnd READ setpointOverrideEnd NOTIFY setpointOverrideChanged)
    Q_PROPERTY(TemperatureWeekSchedule *weekSchedule READ weekSchedule CONSTANT)
    Q_PROPERTY(QList<QUuid> thermostats READ thermostats NOTIFY thermostatsChanged)
    Q_PROPERTY(QList<QUuid> valves READ valves NOTIFY valvesChanged)
    Q_PROPERTY(QList<QUuid> windowSensors READ windowSensors NOTIFY windowSensorsChanged)
    Q_PROPERTY(QList<QUuid> indoorSensors READ indoorSensors NOTIFY indoorSensorsChanged)
    Q_PROPERTY(QList<QUuid> outdoorSensors READ outdoorSensors NOTIFY outdoorSensorsChanged)
    Q_PROPERTY(QList<QUuid> notifications READ notifications NOTIFY notificationsChanged)
    Q_PROPERTY(double temperature READ temperature NOTIFY temperatureChanged)
    Q_PROPERTY(double humidity READ humidity NOTIFY humidityChanged)
    Q_PROPERTY(uint voc READ voc NOTIFY vocChanged)
    Q_PROPERTY(double pm25 READ pm25 NOTIFY pm25Changed)
    // The days (0 to 6) whose server entries were not all readable: entries
    // that overlap, that do not start before they end (a period up to
    // midnight, "00:00", does), or whose time is no time. Such a day shows only
    // what could be read, and is sent back as the server gave it.
    Q_PROPERTY(QList<int> incompleteDays READ incompleteDays NOTIFY incompleteDaysChanged)

public:
    // On the wire the list of the key names of the set flags. 4 and 8 are
    // not used.
    enum ZoneStatusFlag {
        ZoneStatusFlagNone = 0,
        ZoneStatusFlagTimeScheduleActive = 1,
        ZoneStatusFlagSetpointOverrideActive = 2,
        ZoneStatusFlagWindowOpen = 16,
        ZoneStatusFlagBadAir = 32,
        ZoneStatusFlagHighHumidity = 64
    };
    Q_DECLARE_FLAGS(ZoneStatus, ZoneStatusFlag)
    Q_FLAG(ZoneStatus)

    // A fixed underlying type: a key the enum lacks is stored as -1.
    enum SetpointOverrideMode : int {
        SetpointOverrideModeNone = 0,       // no override; sent to remove one
        SetpointOverrideModeTimed = 1,      // for a number of minutes
        SetpointOverrideModeUnlimited = 2,  // until removed or changed
        SetpointOverrideModeEventual = 3    // until the next event changes the temperature
    };
    Q_ENUM(SetpointOverrideMode)

    explicit ZoneInfo(const QUuid &id, QObject *parent = nullptr);

    QUuid id() const;

    ZoneStatus zoneStatus() const;
    void setZoneStatus(ZoneStatus zoneStatus);

    QString name() const;
    void setName(const QString &name);

    double currentSetpoint() const;
    void setCurrentSetpoint(double currentSetpoint);

    double standbySetpoint() const;
    void setStandbySetpoint(double standbySetpoint);

    double setpointOverride() const;
    SetpointOverrideMode setpointOverrideMode() const;
    QDateTime setpointOverrideEnd() const;
    // The three together, with one signal.
    void setSetpointOverride(double setpointOverride, SetpointOverrideMode mode, const QDateTime &end);

    TemperatureWeekSchedule *weekSchedule() const;

    QList<QUuid> thermostats() const;
    void setThermostats(const QList<QUuid> &thermostats);
    QList<QUuid> valves() const;
    void setValves(const QList<QUuid> &valves);
    QList<QUuid> windowSensors() const;
    void setWindowSensors(const QList<QUuid> &windowSensors);
    QList<QUuid> indoorSensors() const;
    void setIndoorSensors(const QList<QUuid> &indoorSensors);
    QList<QUuid> outdoorSensors() const;
    void setOutdoorSensors(const QList<QUuid> &outdoorSensors);
    QList<QUuid> notifications() const;
    void setNotifications(const QList<QUuid> &notifications);

    double temperature() const;
    void setTemperature(double temperature);
    double humidity() const;
    void setHumidity(double humidity);
    uint voc() const;
    void setVoc(uint voc);
    double pm25() const;
    void setPm25(double pm25);

    QList<int> incompleteDays() const;
    // The server's entry maps of a day that was not read in full, as they
    // came; empty for a day read in full.
    QVariantList receivedEntries(int day) const;
    // Keeps a day's entries as received; an empty list marks the day as
    // read in full.
    void setReceivedEntries(int day, const QVariantList &entries);

signals:
    void nameChanged();
    void zoneStatusChanged();
    void currentSetpointChanged();
    void standbySetpointChanged();
    void setpointOverrideChanged();
    void thermostatsChanged();
    void valvesChanged();
    void windowSensorsChanged();
    void indoorSensorsChanged();
    void outdoorSensorsChanged();
    void notificationsChanged();
    void temperatureChanged();
    void humidityChanged();
    void vocChanged();
    void pm25Changed();
    void incompleteDaysChanged();

private:
    QUuid m_id;
    ZoneStatus m_zoneStatus = ZoneStatusFlagNone;
    QString m_name;
    double m_currentSetpoint = 18.0;
    double m_standbySetpoint = 18.0;
    double m_setpointOverride = 18.0;
    SetpointOverrideMode m_setpointOverrideMode = SetpointOverrideModeNone;
    QDateTime m_setpointOverrideEnd;
    TemperatureWeekSchedule *m_weekSchedule = nullptr;
    QList<QUuid> m_thermostats;
    QList<QUuid> m_valves;
    QList<QUuid> m_windowSensors;
    QList<QUuid> m_indoorSensors;
    QList<QUuid> m_outdoorSensors;
    QList<QUuid> m_notifications;
    double m_temperature = 0;
    double m_humidity = 0;
    uint m_voc = 0;
    double m_pm25 = 0;
    QHash<int, QVariantList> m_receivedEntries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZoneInfo::ZoneStatus)

#endif // ZONEINFO_H
