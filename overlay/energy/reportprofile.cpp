/*
 * Mirrors one report profile of the server as an object with getters and change signals. All data
 * comes in through update(), which reads the map key by key, converts each value with a reader
 * that tolerates older or missing forms, and emits a signal for each field that differs. The
 * readers decide what absent or unreadable input becomes, so the getters need no checks of their
 * own.
 */
#include "overlay/energy/reportprofile.h"

#include "core/assignchanged.h"
#include "core/wireenum.h"

namespace {

// The server sends these as key names, older ones as integers; an integer
// is kept as it came, and a text that is no key gives the fallback.
template<typename Enum>
Enum readEnum(const QVariant &value, Enum fallback)
{
    // The number is tried first, and QVariant also converts numeric text, so "2" counts as the
    // integer 2 and not as a key name.
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        return static_cast<Enum>(number);
    const Enum named = WireEnum::fromKey<Enum>(value.toString());
    // -1 is what marks a text that is no key.
    return static_cast<int>(named) == -1 ? fallback : named;
}

// Whole seconds since the epoch (also as text), or ISO text. The server
// writes 0 for "never", so anything below one second is no time.
QDateTime readTimestamp(const QVariant &value)
{
    bool isNumber = false;
    const qint64 seconds = value.toLongLong(&isNumber);
    // So 0 and negative numbers give an invalid date-time, while 1 is the first accepted second.
    // The result is in UTC.
    if (isNumber)
        return seconds >= 1 ? QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC) : QDateTime();
    return value.toDateTime();
}

int readDayCount(const QVariant &value)
{
    // An absent count means 30 days, but one that is present and not a number gives 0 below, so
    // the two cases stay apart.
    if (!value.isValid())
        return 30;
    bool isNumber = false;
    const int days = value.toInt(&isNumber);
    return isNumber ? days : 0;
}

QList<QUuid> readThingIds(const QVariant &value)
{
    QList<QUuid> ids;
    const QVariantList entries = value.toList();
    for (const QVariant &entry : entries) {
        const QUuid id(entry.toString());
        // A text that is no UUID parses to a null id and is dropped; the others keep their order,
        // and duplicates stay.
        if (!id.isNull())
            ids.append(id);
    }
    return ids;
}

} // namespace

ReportProfile::ReportProfile(QObject *parent)
    : QObject(parent)
{
}

QUuid ReportProfile::reportProfileId() const
{
    return m_reportProfileId;
}

QString ReportProfile::name() const
{
    return m_name;
}

bool ReportProfile::enabled() const
{
    return m_enabled;
}

QString ReportProfile::reporterName() const
{
    return m_reporterName;
}

QStringList ReportProfile::recipientEmails() const
{
    return m_recipientEmails;
}

ReportProfile::ReportSelectionType ReportProfile::selectionType() const
{
    return m_selectionType;
}

QList<QUuid> ReportProfile::selectedThingIds() const
{
    return m_selectedThingIds;
}

ReportProfile::ReportPeriod ReportProfile::reportPeriod() const
{
    return m_reportPeriod;
}

int ReportProfile::customDayCount() const
{
    return m_customDayCount;
}

QDate ReportProfile::customAnchorDate() const
{
    return m_customAnchorDate;
}

QTime ReportProfile::sendTime() const
{
    return m_sendTime;
}

QDateTime ReportProfile::lastAutomaticSentTimestamp() const
{
    return m_lastAutomaticSentTimestamp;
}

QDateTime ReportProfile::nextAutomaticSendTimestamp() const
{
    return m_nextAutomaticSendTimestamp;
}

// Expects the complete profile, not a difference: a key missing from the map sets its field back
// to a default, so leaving out "enabled" turns the profile off here. The signals go out one by one
// between the assignments, so a slot on nameChanged() still sees the old send time.
void ReportProfile::update(const QVariantMap &reportProfile)
{
    const auto value = [&reportProfile](const char *key) { return reportProfile.value(QLatin1String(key)); };

    if (assignChanged(m_reportProfileId, QUuid(value("reportProfileId").toString())))
        emit reportProfileIdChanged();
    if (assignChanged(m_name, value("name").toString()))
        emit nameChanged();
    if (assignChanged(m_enabled, value("enabled").toBool()))
        emit enabledChanged();
    if (assignChanged(m_reporterName, value("reporterName").toString()))
        emit reporterNameChanged();
    if (assignChanged(m_recipientEmails, value("recipientEmails").toStringList()))
        emit recipientEmailsChanged();
    // Falls back to all things when the value is no known key, and the period below to monthly.
    if (assignChanged(m_selectionType, readEnum(value("selectionType"), ReportSelectionTypeAll)))
        emit selectionTypeChanged();
    if (assignChanged(m_selectedThingIds, readThingIds(value("selectedThingIds"))))
        emit selectedThingIdsChanged();
    if (assignChanged(m_reportPeriod, readEnum(value("reportPeriod"), ReportPeriodMonthly)))
        emit reportPeriodChanged();
    if (assignChanged(m_customDayCount, readDayCount(value("customDayCount"))))
        emit customDayCountChanged();
    if (assignChanged(m_customAnchorDate, value("customAnchorDate").toDate()))
        emit customAnchorDateChanged();
    // Text that is no time gives an invalid QTime and not midnight.
    if (assignChanged(m_sendTime, value("sendTime").toTime()))
        emit sendTimeChanged();
    if (assignChanged(m_lastAutomaticSentTimestamp, readTimestamp(value("lastAutomaticSentTimestamp"))))
        emit lastAutomaticSentTimestampChanged();
    if (assignChanged(m_nextAutomaticSendTimestamp, readTimestamp(value("nextAutomaticSendTimestamp"))))
        emit nextAutomaticSendTimestampChanged();
}
