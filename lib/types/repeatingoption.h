#ifndef REPEATINGOPTION_H
#define REPEATINGOPTION_H

#include <QObject>
#include <QVariantList>

// How a time-event or calendar item of a rule repeats. The day lists are
// kept as given, unsorted and unchecked: weekDays holds 1 (Monday) to
// 7 (Sunday), monthDays 1 to 31.
class RepeatingOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RepeatingMode repeatingMode READ repeatingMode WRITE setRepeatingMode NOTIFY repeatingModeChanged)
    Q_PROPERTY(QVariantList weekDays READ weekDays WRITE setWeekDays NOTIFY weekDaysChanged)
    Q_PROPERTY(QVariantList monthDays READ monthDays WRITE setMonthDays NOTIFY monthDaysChanged)

public:
    enum RepeatingMode : int {
        RepeatingModeNone = 0,
        RepeatingModeHourly = 1,
        RepeatingModeDaily = 2,
        RepeatingModeWeekly = 3,
        RepeatingModeMonthly = 4,
        RepeatingModeYearly = 5
    };
    Q_ENUM(RepeatingMode)

    explicit RepeatingOption(QObject *parent = nullptr);

    // Holds any value, also one without a key (-1 after reading an unknown
    // mode from the server).
    RepeatingMode repeatingMode() const;
    void setRepeatingMode(RepeatingMode repeatingMode);

    QVariantList weekDays() const;
    void setWeekDays(const QVariantList &weekDays);

    QVariantList monthDays() const;
    void setMonthDays(const QVariantList &monthDays);

    // Mode and both day lists of other.
    void copyFrom(const RepeatingOption *other);
    bool operator==(const RepeatingOption *other) const;

signals:
    void repeatingModeChanged();
    void weekDaysChanged();
    void monthDaysChanged();

private:
    RepeatingMode m_repeatingMode = RepeatingModeDaily;
    QVariantList m_weekDays;
    QVariantList m_monthDays;
};

#endif // REPEATINGOPTION_H
