#ifndef PACKAGESFILTERMODEL_H
#define PACKAGESFILTERMODEL_H

#include "core/objectlistproxy.h"

#include <QPointer>

class Package;
class Packages;

// The packages of a list sorted by display name (case-sensitive, not by
// locale), optionally only those with an update and only those whose display
// name contains a text, in any case. The model does not own its list.
//
// count also follows the list's own countChanged(), which the list emits
// after every change of a package, so that a package whose update went away
// leaves the count of an "updates only" view at once. A list set earlier
// keeps announcing its changes this way when another one takes its place.
class PackagesFilterModel : public ObjectListProxy<Package>
{
    Q_OBJECT
    Q_MOC_INCLUDE("admin/packages.h")
    Q_MOC_INCLUDE("admin/package.h")
    Q_PROPERTY(Packages *packages READ packages WRITE setPackages NOTIFY packagesChanged)
    Q_PROPERTY(bool updatesOnly READ updatesOnly WRITE setUpdatesOnly NOTIFY updatesOnlyChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY nameFilterChanged)

public:
    explicit PackagesFilterModel(QObject *parent = nullptr);

    Packages *packages() const;
    void setPackages(Packages *packages);

    bool updatesOnly() const;
    void setUpdatesOnly(bool updatesOnly);

    QString nameFilter() const;
    void setNameFilter(const QString &nameFilter);

    // The package shown at that row, or null.
    Q_INVOKABLE Package *get(int index) const;

signals:
    void packagesChanged();
    void updatesOnlyChanged();
    void nameFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<Packages> m_packages;
    bool m_updatesOnly = false;
    QString m_nameFilter;
};

#endif // PACKAGESFILTERMODEL_H
