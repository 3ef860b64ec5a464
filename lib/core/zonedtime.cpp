/*
 * Joins a time with its zone's name in one translatable text.
 */
#include "core/zonedtime.h"

#include "core/localetexts.h"

#include <QCoreApplication>
#include <QTimeZone>

QString zonedDateTimeText(const QDateTime &moment)
{
    if (!moment.isValid())
        return QString();
    const QDateTime local = moment.toLocalTime();
    // The two-argument arg() fills both places in one pass, so nothing inside the first text is
    // taken for a place marker.
    return QCoreApplication::translate("ZonedTime", "%1 (%2)").arg(shortDateTimeText(local), zoneNameAt(local));
}

QString zonedTimeOfDayText(const QTime &time, const QTimeZone &zone)
{
    if (!time.isValid())
        return QString();
    // The abbreviation depends on the date, so the time is placed on today's.
    return QCoreApplication::translate("ZonedTime", "%1 (%2)")
            .arg(shortTimeText(time), zoneNameAt(QDateTime(QDate::currentDate(), time, zone)));
}

QString zoneNameAt(const QDateTime &moment)
{
    QString zone = moment.timeZoneAbbreviation();
    // Some zones have no abbreviation of their own and give an offset.
    if (zone.isEmpty())
        zone = moment.timeZone().displayName(moment, QTimeZone::OffsetName);
    return zone;
}
