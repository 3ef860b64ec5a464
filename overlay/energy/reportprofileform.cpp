/*
 * Holds the editor's choice of things as a list of id strings and builds the map a profile is sent
 * as. load() fills the list from a profile, choose() changes it and isChosen() asks it; they all
 * write ids as QUuid::toString() does, so plain string comparison finds them. profileMap() is
 * static and does not see that list: a new choice reaches the server's map only when the caller
 * puts it into the changes.
 */
#include "overlay/energy/reportprofileform.h"

#include "overlay/energy/reportprofile.h"

#include <QRegularExpression>

ReportProfileForm::ReportProfileForm(QObject *parent)
    : QObject(parent)
{
}

QStringList ReportProfileForm::selectedThingIds() const
{
    return m_selectedThingIds;
}

void ReportProfileForm::load(ReportProfile *profile)
{
    QStringList ids;
    if (profile) {
        for (const QUuid &id : profile->selectedThingIds())
            ids.append(id.toString());
    }
    // The lists are compared in order, so the same ids in another order count as a change.
    if (ids == m_selectedThingIds)
        return;
    m_selectedThingIds = ids;
    emit selectedThingIdsChanged();
}

void ReportProfileForm::choose(const QString &thingId, bool chosen)
{
    // Ids of the page may come with or without braces.
    const QString id = QUuid(thingId).toString();
    // Catches choosing an id already listed, which would list it twice, and dropping one that is
    // not there. Text that is no UUID turns into the null id, so such texts all count as one id.
    if (chosen == m_selectedThingIds.contains(id))
        return;
    if (chosen)
        m_selectedThingIds.append(id);
    else
        m_selectedThingIds.removeAll(id);
    emit selectedThingIdsChanged();
}

bool ReportProfileForm::isChosen(const QString &thingId) const
{
    return m_selectedThingIds.contains(QUuid(thingId).toString());
}

QStringList ReportProfileForm::recipients(const QString &text)
{
    // A run of separators counts as one, and empty parts at the ends are skipped: "a; b," gives
    // "a" and "b".
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

QVariantMap ReportProfileForm::profileMap(ReportProfile *profile, const QVariantMap &changes)
{
    if (!profile)
        return {};
    QStringList ids;
    for (const QUuid &id : profile->selectedThingIds())
        ids.append(id.toString());
    const QDate anchor = profile->customAnchorDate();
    // The two automatic-send timestamps are not sent. Seconds of the send time are dropped:
    // 07:30:45 goes out as "07:30".
    QVariantMap map{
            {QStringLiteral("reportProfileId"), profile->reportProfileId().toString()},
            {QStringLiteral("name"), profile->name()},
            {QStringLiteral("enabled"), profile->enabled()},
            {QStringLiteral("reporterName"), profile->reporterName()},
            {QStringLiteral("recipientEmails"), profile->recipientEmails()},
            {QStringLiteral("selectionType"), int(profile->selectionType())},
            {QStringLiteral("selectedThingIds"), ids},
            {QStringLiteral("reportPeriod"), int(profile->reportPeriod())},
            {QStringLiteral("customDayCount"), profile->customDayCount()},
            {QStringLiteral("customAnchorDate"),
             anchor.isValid() ? anchor.toString(QStringLiteral("yyyy-MM-dd")) : QString()},
            {QStringLiteral("sendTime"), profile->sendTime().toString(QStringLiteral("HH:mm"))},
    };
    // insert() replaces the value of a key already there, so the changes win over the profile's
    // own values.
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}
