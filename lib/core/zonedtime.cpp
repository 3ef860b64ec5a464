#include "core/zonedtime.h"

#include "core/localetexts.h"

#include <QCoreApplication>
#include <QTimeZone>

QString zonedDateTimeText(const QDateTime &moment)
{
    if (!moment.isValid())
        return QString();
    const QDateTime local = moment.toLocalTime();
    QString zone = local.timeZoneAbbreviation();
    // Some zones have no abbreviation of their own and give an offset.
    if (zone.isEmpty())
        zone = local.timeZone().displayName(local, QTimeZone::OffsetName);
    return QCoreApplication::translate("ZonedTime", "%1 (%2)").arg(shortDateTimeText(local), zone);
}
