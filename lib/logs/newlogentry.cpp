/*
 * Holds one log entry as it was read from the server's map; both public ways of making one end in
 * the private constructor, so the time is kept as an EntryMoment either way.
 */
#include "newlogentry.h"

NewLogEntry::NewLogEntry(const QString &source, const QDateTime &timestamp, const QVariantMap &values,
                         QObject *parent)
    : NewLogEntry(source, EntryMoment(timestamp), values, parent)
{
}

NewLogEntry::NewLogEntry(const QString &source, const EntryMoment &moment, const QVariantMap &values,
                         QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_moment(moment)
    , m_values(values)
{
}

NewLogEntry *NewLogEntry::fromMap(const QVariantMap &map, QObject *parent)
{
    // A timestamp that is missing or not a number converts to 0, so such an entry is not rejected
    // but lands at the epoch, where it sorts as the oldest.
    const auto msecs = static_cast<qint64>(map.value(QStringLiteral("timestamp")).toULongLong());
    return new NewLogEntry(map.value(QStringLiteral("source")).toString(), EntryMoment::fromMSecsSinceEpoch(msecs),
                           map.value(QStringLiteral("values")).toMap(), parent);
}

QString NewLogEntry::source() const
{
    return m_source;
}

QDateTime NewLogEntry::timestamp() const
{
    return m_moment.dateTime();
}

QVariantMap NewLogEntry::values() const
{
    return m_values;
}

qint64 NewLogEntry::msecsSinceEpoch() const
{
    return m_moment.msecsSinceEpoch();
}
