#ifndef REPORTPROFILES_H
#define REPORTPROFILES_H

#include "overlay/energy/reportprofile.h"

#include "core/idhash.h"
#include "types/objectlist.h"

#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

// The report profiles of one server, in the order the server listed them.
// Its roles count from Qt's user roles (256, the profile itself), as the
// documents that show them expect. Any change of a profile is announced as a
// change of all roles of its row.
//
// Profiles that leave the list are deleted later, never at once: a page may
// still hold one it got from get(), or be inside one of its signals.
class ReportProfiles : public ObjectList<ReportProfile>
{
    Q_OBJECT

public:
    explicit ReportProfiles(QObject *parent = nullptr);

    // The profile in that row; null out of range.
    Q_INVOKABLE ReportProfile *get(int index) const;
    // The first profile with that id; null when there is none.
    Q_INVOKABLE ReportProfile *get(const QUuid &reportProfileId) const;

    // Replaces every row with the profiles of the list, within one reset;
    // ids are taken as they come.
    void setProfiles(const QVariantList &reportProfiles);
    // A profile read from the map, a child of the list but not listed until
    // appendProfiles() lists it: a long list is read a slice at a time.
    ReportProfile *readProfile(const QVariantMap &reportProfile);
    // Lists the profiles read, in their order, as one insertion of rows.
    void appendProfiles(const QList<ReportProfile *> &profiles);
    // Updates the profile with the map's "reportProfileId" (a map without one
    // updates the first profile without an id), or appends a new one.
    void upsertProfile(const QVariantMap &reportProfile);
    // Removes the first profile with that id; an unknown id changes nothing.
    void removeProfile(const QUuid &reportProfileId);
    // Removes every row; an empty list stays silent.
    void clear();

private:
    void connectProfile(ReportProfile *profile);

    // Each notification of a profile looks it up by its id.
    ObjectIndex<ReportProfile, HashedUuid> m_byId{
            this, [](const ReportProfile *p) { return HashedUuid(p->reportProfileId()); }};
};

#endif // REPORTPROFILES_H
