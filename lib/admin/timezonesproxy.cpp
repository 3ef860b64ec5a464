/*
 * Makes a list of time zones searchable, sorted by name, on top of a TimeZonesModel that it owns.
 * rowMatches decides how a search text is used: one that parseOffset reads as a UTC offset is
 * compared with the zones' offsets, and other text goes to the base class's search.
 */
#include "admin/timezonesproxy.h"

#include "admin/timezonesmodel.h"

#include <QRegularExpression>

TimeZonesProxy::TimeZonesProxy(QObject *parent)
    : TextSearchProxy(parent)
    , m_model(new TimeZonesModel(this))
{
    setSearchKeys({QStringLiteral("name"), QStringLiteral("city"), QStringLiteral("region")});
    setSortKey(QStringLiteral("name"));
    setList(m_model);
    connect(m_model, &TimeZonesModel::zonesChanged, this, &TimeZonesProxy::zonesChanged);
}

QStringList TimeZonesProxy::zones() const
{
    return m_model->zones();
}

void TimeZonesProxy::setZones(const QStringList &zones)
{
    m_model->setZones(zones);
}

TimeZonesModel *TimeZonesProxy::model() const
{
    return m_model;
}

int TimeZonesProxy::rowOf(const QString &zone) const
{
    // The model's rows follow the order of zones(), so the list position is the source row. A zone
    // that the filter hides maps to an invalid index, whose row is also -1.
    const int sourceRow = static_cast<int>(m_model->zones().indexOf(zone));
    if (sourceRow < 0)
        return -1;
    return mapFromSource(m_model->index(sourceRow, 0)).row();
}

QString TimeZonesProxy::zoneAt(int row) const
{
    return data(index(row, 0), TimeZonesModel::RoleName).toString();
}

std::optional<int> TimeZonesProxy::parseOffset(const QString &text)
{
    // Hours alone, hours and minutes with or without a colon; "-", the
    // minus sign and the en dash all mean west of Greenwich.
    static const QRegularExpression pattern(
            QStringLiteral("^(?:utc|gmt)?\\s*([+\\x{2212}\\x{2013}-])\\s*(\\d{1,2})(?::?(\\d{2}))?$"),
            QRegularExpression::CaseInsensitiveOption);
    // The sign is required, so a bare 5 stays a text search. In +530 the hours take one digit to
    // leave two for the minutes, which gives 19800 seconds.
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int hours = match.captured(2).toInt();
    const int minutes = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    if (hours > 14 || minutes > 59)
        return std::nullopt;
    const int seconds = hours * 3600 + minutes * 60;
    return match.captured(1) == QLatin1String("+") ? seconds : -seconds;
}

bool TimeZonesProxy::rowMatches(int sourceRow, const QString &needle) const
{
    if (const std::optional<int> offset = parseOffset(needle)) {
        const QModelIndex row = m_model->index(sourceRow, 0);
        const QVariant now = m_model->data(row, TimeZonesModel::RoleOffset);
        const QVariant standard = m_model->data(row, TimeZonesModel::RoleStandardOffset);
        // Either offset is enough, so +1 finds Europe/Berlin in summer too. An unknown zone has
        // neither; without isValid its toInt would be 0 and match +0.
        return (now.isValid() && now.toInt() == *offset) || (standard.isValid() && standard.toInt() == *offset);
    }
    return TextSearchProxy::rowMatches(sourceRow, needle);
}
