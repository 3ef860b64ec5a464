#include "newlogentry.h"

NewLogEntry::NewLogEntry(const QString &source, const QDateTime &timestamp, const QVariantMap &values,
                         QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_timestamp(timestamp)
    , m_values(values)
    , m_msecsSinceEpoch(timestamp.toMSecsSinceEpoch())
{
}

NewLogEntry *NewLogEntry::fromMap(const QVariantMap &map, QObject *parent)
{
    const auto msecs = static_cast<qint64>(map.value(QStringLiteral("timestamp")).toULongLong());
    return new NewLogEntry(map.value(QStringLiteral("source")).toString(), QDateTime::fromMSecsSinceEpoch(msecs),
                           map.value(QStringLiteral("values")).toMap(), parent);
}

QString NewLogEntry::source() const
{
    return m_source;
}

QDateTime NewLogEntry::timestamp() const
{
    return m_timestamp;
}

QVariantMap NewLogEntry::values() const
{
    return m_values;
}

qint64 NewLogEntry::msecsSinceEpoch() const
{
    return m_msecsSinceEpoch;
}
