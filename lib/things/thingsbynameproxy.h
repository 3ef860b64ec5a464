#ifndef THINGSBYNAMEPROXY_H
#define THINGSBYNAMEPROXY_H

#include "core/objectlistproxy.h"
#include "things/thing.h"
#include "things/things.h"

#include <QPointer>

// The server's things sorted by name, for the pages that let a person choose
// some of them; a subclass says which things it shows (all by default) and
// calls refilter() when that changes.
class ThingsByNameProxy : public ObjectListProxy<Thing>
{
    Q_OBJECT
    Q_PROPERTY(Things *things READ things WRITE setThings NOTIFY thingsChanged)

public:
    explicit ThingsByNameProxy(QObject *parent = nullptr);

    Things *things() const;
    void setThings(Things *things);

    // The thing shown at that row; null outside the rows shown.
    Q_INVOKABLE Thing *get(int index) const;

signals:
    void thingsChanged();

protected:
    virtual bool showsThing(const Thing *thing) const;

    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // The things belong to the engine, which may go first.
    QPointer<Things> m_things;
};

#endif // THINGSBYNAMEPROXY_H
