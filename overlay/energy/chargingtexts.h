#ifndef CHARGINGTEXTS_H
#define CHARGINGTEXTS_H

#include <QDateTime>
#include <QObject>
#include <QString>

// The words of the charging pages for what the server reports as enum
// values: charging modes, report periods and the charging-session reports'
// errors.
class ChargingTexts : public QObject
{
    Q_OBJECT

public:
    explicit ChargingTexts(QObject *parent = nullptr);

    Q_INVOKABLE static QString chargingModeText(int chargingMode);
    Q_INVOKABLE static QString reportPeriodText(int reportPeriod, int customDayCount);
    // Why the server did not do a request of the reports, to follow
    // "failed: "; empty for no error, and for -1 (lost with the link).
    Q_INVOKABLE static QString chargingSessionsErrorText(int error);
    // A moment of a report in local time without seconds; "never" for none.
    Q_INVOKABLE static QString reportTimeText(const QDateTime &dateTime);
    // A profile's time of day, which the server keeps on its own clock,
    // with that zone named as reportTimeText() names its own ("07:30 (CET)");
    // this device's zone while the server's is not known. Empty for none.
    Q_INVOKABLE static QString sendTimeText(const QTime &time, const QString &serverTimeZone);
};

#endif // CHARGINGTEXTS_H
