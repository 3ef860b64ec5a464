/*
 * Presents packages as rows of a list model and keeps those rows current. The constructor gives
 * the base class a table of roles, each with its name and a function that reads the value from the
 * package. addPackages() connects a package's signals and then appends it; from there each signal
 * ends in announceChange(), which reports one role of one row.
 */
#include "admin/packages.h"

// A new role needs an entry here and, if its value can change, a follow() line in addPackages();
// otherwise views are not told of the change. The id and the display name are fixed and have none.
Packages::Packages(QObject *parent)
    : ObjectList({
          {RoleId, "id", [](const Package *p) { return QVariant(p->id()); }},
          {RoleDisplayName, "displayName", [](const Package *p) { return QVariant(p->displayName()); }},
          {RoleSummary, "summary", [](const Package *p) { return QVariant(p->summary()); }},
          {RoleInstalledVersion, "installedVersion", [](const Package *p) { return QVariant(p->installedVersion()); }},
          {RoleCandidateVersion, "candidateVersion", [](const Package *p) { return QVariant(p->candidateVersion()); }},
          {RoleChangelog, "changelog", [](const Package *p) { return QVariant(p->changelog()); }},
          {RoleUpdateAvailable, "updateAvailable", [](const Package *p) { return QVariant(p->updateAvailable()); }},
          {RoleRollbackAvailable, "rollbackAvailable",
           [](const Package *p) { return QVariant(p->rollbackAvailable()); }},
      }, parent)
{
}

void Packages::addPackage(Package *package)
{
    addPackages({package});
}

void Packages::addPackages(const QList<Package *> &packages)
{
    for (Package *package : packages) {
        // The connection ends when the package or this list is destroyed, so the captured pointers
        // are not used after that. Leaving the list does not end it.
        const auto follow = [this, package](auto signal, int role) {
            connect(package, signal, this, [this, package, role]() { announceChange(package, role); });
        };
        follow(&Package::summaryChanged, RoleSummary);
        follow(&Package::installedVersionChanged, RoleInstalledVersion);
        follow(&Package::candidateVersionChanged, RoleCandidateVersion);
        follow(&Package::changelogChanged, RoleChangelog);
        follow(&Package::updateAvailableChanged, RoleUpdateAvailable);
        follow(&Package::rollbackAvailableChanged, RoleRollbackAvailable);
    }
    appendItems({packages.cbegin(), packages.cend()});
}

void Packages::removePackage(const QString &packageId)
{
    // Finds the object first and then removes by pointer, so a second package with the same id
    // stays.
    if (const Package *listed = getPackage(packageId))
        removeFirst([listed](const Package *p) { return p == listed; });
}

void Packages::clear()
{
    clearAndDeleteLater();
}

Package *Packages::get(int index) const
{
    return ObjectList::get(index);
}

Package *Packages::getPackage(const QString &packageId) const
{
    return m_byId.value(packageId);
}

void Packages::announceChange(const Package *package, int role)
{
    const int row = rowOf(package);
    // A removed package lives on until its deferred deletion and is still connected, so its signal
    // can arrive when it has no row.
    if (row < 0)
        return;
    // A new installed version of the package in row 3 is announced for row 3 alone, with
    // RoleInstalledVersion as the only role.
    emit dataChanged(index(row), index(row), {role});
    // The filter models re-read their count: an update that arrives or goes
    // moves a package in or out of the "updates only" view.
    emit countChanged();
}
