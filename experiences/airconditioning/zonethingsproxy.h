#ifndef ZONETHINGSPROXY_H
#define ZONETHINGSPROXY_H

#include "core/objectlistproxy.h"
#include "things/thing.h"
#include "things/things.h"

#include <QList>
#include <QPointer>
#include <QUuid>

// The server's things that may still be assigned to a role of a zone: all
// but those already there, sorted by name. The pages choose from it.
class ZoneThingsProxy : public ObjectListProxy<Thing>
{
    Q_OBJECT
    Q_PROPERTY(Things *things READ things WRITE setThings NOTIFY thingsChanged)
    Q_PROPERTY(QList<QUuid> excludedThingIds READ excludedThingIds WRITE setExcludedThingIds
                       NOTIFY excludedThingIdsChanged)

public:
    explicit ZoneThingsProxy(QObject *parent = nullptr);

    Things *things() const;
    void setThings(Things *things);

    QList<QUuid> excludedThingIds() const;
    void setExcludedThingIds(const QList<QUuid> &excludedThingIds);

    // The thing shown at that row; null outside the rows shown.
    Q_INVOKABLE Thing *get(int index) const;

signals:
    void thingsChanged();
    void excludedThingIdsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // The things belong to the engine, which may go first.
    QPointer<Things> m_things;
    QList<QUuid> m_excludedThingIds;
};

#endif // ZONETHINGSPROXY_H
