/*
 * Turns the server's report-profile maps into the rows of a list model and keeps those rows in
 * step with their profiles. A new profile comes from readProfile(), which fills it and then
 * connects it; setProfiles() and upsertProfile() list it at once, while other callers hand it to
 * appendProfiles() themselves. From then on a signal of any of its fields announces its row, and a
 * changed id is also reported to the index that get() searches by id.
 */
#include "overlay/energy/reportprofiles.h"

// The two enums go out as plain ints, so documents compare them with numbers. The cast takes away
// const because the getters receive a const pointer, while the documents need the profile object
// itself.
ReportProfiles::ReportProfiles(QObject *parent)
    : ObjectList({
          {Qt::UserRole, "reportProfile",
           [](const ReportProfile *p) { return QVariant::fromValue(const_cast<ReportProfile *>(p)); }},
          {Qt::UserRole + 1, "reportProfileId", [](const ReportProfile *p) { return QVariant(p->reportProfileId()); }},
          {Qt::UserRole + 2, "name", [](const ReportProfile *p) { return QVariant(p->name()); }},
          {Qt::UserRole + 3, "enabled", [](const ReportProfile *p) { return QVariant(p->enabled()); }},
          {Qt::UserRole + 4, "reporterName", [](const ReportProfile *p) { return QVariant(p->reporterName()); }},
          {Qt::UserRole + 5, "recipientEmails",
           [](const ReportProfile *p) { return QVariant(p->recipientEmails()); }},
          {Qt::UserRole + 6, "selectionType", [](const ReportProfile *p) { return QVariant(int(p->selectionType())); }},
          {Qt::UserRole + 7, "selectedThingIds",
           [](const ReportProfile *p) { return QVariant::fromValue(p->selectedThingIds()); }},
          {Qt::UserRole + 8, "reportPeriod", [](const ReportProfile *p) { return QVariant(int(p->reportPeriod())); }},
          {Qt::UserRole + 9, "customDayCount", [](const ReportProfile *p) { return QVariant(p->customDayCount()); }},
          {Qt::UserRole + 10, "customAnchorDate",
           [](const ReportProfile *p) { return QVariant(p->customAnchorDate()); }},
          {Qt::UserRole + 11, "sendTime", [](const ReportProfile *p) { return QVariant(p->sendTime()); }},
          {Qt::UserRole + 12, "lastAutomaticSentTimestamp",
           [](const ReportProfile *p) { return QVariant(p->lastAutomaticSentTimestamp()); }},
          {Qt::UserRole + 13, "nextAutomaticSendTimestamp",
           [](const ReportProfile *p) { return QVariant(p->nextAutomaticSendTimestamp()); }},
      }, parent)
{
}

ReportProfile *ReportProfiles::get(int index) const
{
    return ObjectList::get(index);
}

ReportProfile *ReportProfiles::get(const QUuid &reportProfileId) const
{
    return m_byId.value(reportProfileId);
}

void ReportProfiles::setProfiles(const QVariantList &reportProfiles)
{
    // The old profiles live on until their deferred deletion. Cut off first, a late change of one
    // can no longer announce a row of this list or touch the id index.
    for (ReportProfile *profile : items())
        profile->disconnect(this);
    rebuildItems(Disposal::DeleteLater, [this, &reportProfiles]() {
        for (const QVariant &reportProfile : reportProfiles)
            appendItem(readProfile(reportProfile.toMap()));
    });
}

void ReportProfiles::upsertProfile(const QVariantMap &reportProfile)
{
    ReportProfile *known = get(QUuid(reportProfile.value(QStringLiteral("reportProfileId")).toString()));
    if (known) {
        // Updating in place keeps the object and its row, so a pointer obtained from get() stays
        // good, and only fields that differ are announced.
        known->update(reportProfile);
        return;
    }
    appendItem(readProfile(reportProfile));
}

void ReportProfiles::removeProfile(const QUuid &reportProfileId)
{
    // Comparing pointers removes just the profile that get() found, even when another row has the
    // same id. For an unknown id the pointer is null and matches no profile.
    const ReportProfile *profile = get(reportProfileId);
    removeFirst([profile](const ReportProfile *p) { return p == profile; });
}

void ReportProfiles::clear()
{
    if (rowCount() == 0)
        return;
    clearAndDeleteLater();
}

ReportProfile *ReportProfiles::readProfile(const QVariantMap &reportProfile)
{
    // The list is the parent, so a profile that is read but never listed stays in memory until the
    // list itself is destroyed.
    auto *profile = new ReportProfile(this);
    // Read before it is connected: a new row announces itself by its insertion.
    profile->update(reportProfile);
    connectProfile(profile);
    return profile;
}

void ReportProfiles::appendProfiles(const QList<ReportProfile *> &profiles)
{
    appendItems({profiles.cbegin(), profiles.cend()});
}

void ReportProfiles::connectProfile(ReportProfile *profile)
{
    // Connected ahead of the announcements below because Qt calls slots in the order of
    // connection: when the row is announced for a new id, the index has already been told.
    connect(profile, &ReportProfile::reportProfileIdChanged, this, [this]() { m_byId.keyChanged(); });
    const auto announce = [this, profile]() { announceItemChange(profile, {}); };
    // One loop can connect them all since these signals share one type, without arguments. A new
    // field's signal has to be added here, or views keep showing its old value. An update() that
    // changes three fields announces the row three times.
    for (const auto signal : {&ReportProfile::reportProfileIdChanged, &ReportProfile::nameChanged,
                              &ReportProfile::enabledChanged, &ReportProfile::reporterNameChanged,
                              &ReportProfile::recipientEmailsChanged, &ReportProfile::selectionTypeChanged,
                              &ReportProfile::selectedThingIdsChanged, &ReportProfile::reportPeriodChanged,
                              &ReportProfile::customDayCountChanged, &ReportProfile::customAnchorDateChanged,
                              &ReportProfile::sendTimeChanged, &ReportProfile::lastAutomaticSentTimestampChanged,
                              &ReportProfile::nextAutomaticSendTimestampChanged}) {
        connect(profile, signal, this, announce);
    }
}
