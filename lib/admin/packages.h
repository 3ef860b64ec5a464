#ifndef PACKAGES_H
#define PACKAGES_H

#include "admin/package.h"
#include "types/objectlist.h"

// The server's packages in the order they arrived. A change of a listed
// package is announced as a change of its one role, followed by countChanged()
// so that the filter models over the list count again; canRemove has no role
// and is read from the package. Packages that leave the list are deleted later.
class Packages : public ObjectList<Package>
{
    Q_OBJECT

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleDisplayName = Qt::UserRole + 1,
        RoleSummary = Qt::UserRole + 2,
        RoleInstalledVersion = Qt::UserRole + 3,
        RoleCandidateVersion = Qt::UserRole + 4,
        RoleChangelog = Qt::UserRole + 5,
        RoleUpdateAvailable = Qt::UserRole + 6,
        RoleRollbackAvailable = Qt::UserRole + 7
    };
    Q_ENUM(Roles)

    explicit Packages(QObject *parent = nullptr);

    // Takes ownership and appends, also when the id is listed already.
    void addPackage(Package *package);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addPackages(const QList<Package *> &packages);
    // Removes the first package with that id; nothing for an unknown id.
    void removePackage(const QString &packageId);
    void clear();

    Q_INVOKABLE Package *get(int index) const;
    // The first package with that id, or null.
    Q_INVOKABLE Package *getPackage(const QString &packageId) const;

private:
    void announceChange(const Package *package, int role);

    ObjectIndex<Package, QString> m_byId{this, [](const Package *p) { return p->id(); }};
};

#endif // PACKAGES_H
