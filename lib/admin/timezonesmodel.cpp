/*
 * Keeps one described row per zone name, in the order of the names given, and serves the rows to
 * views through roles. setZones and setMoment both rebuild the rows with describe inside a model
 * reset, so data only reads stored values. The offsets therefore hold for the last rebuild and do
 * not move with the clock.
 */
#include "admin/timezonesmodel.h"

#include <QTimeZone>

TimeZonesModel::TimeZonesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QStringList TimeZonesModel::zones() const
{
    return m_zones;
}

void TimeZonesModel::setZones(const QStringList &zones)
{
    // An equal list returns before the reset, so views keep their state and zonesChanged is not
    // emitted.
    if (m_zones == zones)
        return;
    beginResetModel();
    m_zones = zones;
    m_rows.clear();
    m_rows.reserve(zones.size());
    for (const QString &name : zones)
        m_rows.append(describe(name));
    endResetModel();
    emit zonesChanged();
}

void TimeZonesModel::setMoment(const QDateTime &moment)
{
    // Stored before the loop, since describe reads it. The names and the count stay as they are,
    // so zonesChanged is not emitted.
    m_moment = moment;
    beginResetModel();
    for (Zone &zone : m_rows)
        zone = describe(zone.name);
    endResetModel();
}

int TimeZonesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant TimeZonesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Zone &zone = m_rows.at(index.row());
    switch (role) {
    case RoleName:
        return zone.name;
    case RoleCity:
        return zone.city;
    case RoleRegion:
        return zone.region;
    case RoleOffsetText:
        return zone.known ? offsetText(zone.offset) : QString();
    case RoleLabel:
        return zone.known ? tr("%1 (%2)").arg(zone.name, offsetText(zone.offset)) : zone.name;
    case RoleOffset:
        // An invalid value, not 0, tells an unknown zone from one at UTC.
        return zone.known ? QVariant(zone.offset) : QVariant();
    case RoleStandardOffset:
        return zone.known ? QVariant(zone.standardOffset) : QVariant();
    }
    return {};
}

QHash<int, QByteArray> TimeZonesModel::roleNames() const
{
    return {{RoleName, "name"},
            {RoleCity, "city"},
            {RoleRegion, "region"},
            {RoleOffsetText, "offsetText"},
            {RoleLabel, "label"},
            {RoleOffset, "offset"},
            {RoleStandardOffset, "standardOffset"}};
}

QString TimeZonesModel::offsetText(int seconds)
{
    if (seconds == 0)
        return QStringLiteral("UTC");
    // Seconds below a full minute are dropped: -12600 gives 210 minutes, printed as 03:30 after
    // the sign.
    const int minutes = qAbs(seconds) / 60;
    // A real minus sign, as the offsets are written in print.
    return QStringLiteral("UTC%1%2:%3")
            .arg(seconds < 0 ? QChar(0x2212) : QLatin1Char('+'))
            .arg(minutes / 60, 2, 10, QLatin1Char('0'))
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

TimeZonesModel::Zone TimeZonesModel::describe(const QString &name) const
{
    Zone zone;
    zone.name = name;
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    // America/Argentina/Buenos_Aires gives the city Buenos Aires and the region America/Argentina.
    // Without a slash lastIndexOf returns -1, so mid(0) takes the whole name and the region stays
    // empty.
    zone.city = name.mid(slash + 1).replace(QLatin1Char('_'), QLatin1Char(' '));
    zone.region = slash > 0 ? name.left(slash).replace(QLatin1Char('_'), QLatin1Char(' ')) : QString();
    const QTimeZone timeZone(name.toUtf8());
    if (timeZone.isValid()) {
        const QDateTime moment = m_moment.isValid() ? m_moment : QDateTime::currentDateTimeUtc();
        zone.known = true;
        zone.offset = timeZone.offsetFromUtc(moment);
        zone.standardOffset = timeZone.standardTimeOffset(moment);
    }
    return zone;
}
