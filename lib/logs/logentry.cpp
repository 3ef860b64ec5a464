/*
 * Builds a log entry from separate values or from a map, and gives out its fields and short texts
 * for its time, weekday and date. Both ways end in the private constructor that takes an
 * EntryMoment. Reading a map stores only the milliseconds; the local time is made when timestamp()
 * or one of the texts is first asked for.
 */
#include "logentry.h"

#include "core/localetexts.h"
#include "core/wireenum.h"

#include <QLocale>

// The moment keeps the given QDateTime, so timestamp() returns it with its own time zone, not
// turned into local time.
LogEntry::LogEntry(const QDateTime &timestamp, const QVariant &value, const QUuid &thingId, const QUuid &typeId,
                   LoggingSource source, LoggingEventType loggingEventType, const QString &errorCode,
                   QObject *parent)
    : LogEntry(EntryMoment(timestamp), value, thingId, typeId, source, loggingEventType, errorCode, parent)
{
}

LogEntry::LogEntry(const EntryMoment &moment, const QVariant &value, const QUuid &thingId, const QUuid &typeId,
                   LoggingSource source, LoggingEventType loggingEventType, const QString &errorCode,
                   QObject *parent)
    : QObject(parent)
    , m_moment(moment)
    , m_value(value)
    , m_thingId(thingId)
    , m_typeId(typeId)
    , m_source(source)
    , m_loggingEventType(loggingEventType)
    , m_errorCode(errorCode)
{
}

LogEntry *LogEntry::fromMap(const QVariantMap &map, QObject *parent)
{
    // A timestamp that does not convert to a number reads as 0 too, and so as the valid epoch, not
    // as an invalid moment.
    const auto moment = EntryMoment::fromMSecsSinceEpoch(map.value(QStringLiteral("timestamp")).toLongLong());
    const auto eventType = WireEnum::fromKey<LoggingEventType>(map.value(QStringLiteral("eventType")).toString());
    // An active change has its value under another key. The toBool() makes an absent "active"
    // false, while an absent "value" stays an invalid QVariant.
    const QVariant value = eventType == LoggingEventTypeActiveChange
            ? QVariant(map.value(QStringLiteral("active")).toBool())
            : map.value(QStringLiteral("value"));
    return new LogEntry(moment, value, map.value(QStringLiteral("thingId")).toUuid(),
                        map.value(QStringLiteral("typeId")).toUuid(),
                        WireEnum::fromKey<LoggingSource>(map.value(QStringLiteral("source")).toString()), eventType,
                        map.value(QStringLiteral("errorCode")).toString(), parent);
}

QDateTime LogEntry::timestamp() const
{
    return m_moment.dateTime();
}

QVariant LogEntry::value() const
{
    return m_value;
}

QUuid LogEntry::thingId() const
{
    return m_thingId;
}

QUuid LogEntry::typeId() const
{
    return m_typeId;
}

LogEntry::LoggingSource LogEntry::source() const
{
    return m_source;
}

LogEntry::LoggingEventType LogEntry::loggingEventType() const
{
    return m_loggingEventType;
}

QString LogEntry::errorCode() const
{
    return m_errorCode;
}

QString LogEntry::timeString() const
{
    return shortTimeText(timestamp().time());
}

QString LogEntry::dayString() const
{
    // QDate and QLocale both count from 1 for Monday to 7 for Sunday; an invalid date gives 0 and
    // gets the dashes.
    const int day = timestamp().date().dayOfWeek();
    if (day < 1 || day > 7)
        return QStringLiteral("--");
    return QLocale().dayName(day, QLocale::ShortFormat);
}

QString LogEntry::dateString() const
{
    return dayMonthText(timestamp().date());
}
