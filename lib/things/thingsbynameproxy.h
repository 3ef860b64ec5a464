#ifndef THINGSBYNAMEPROXY_H
#define THINGSBYNAMEPROXY_H

#include "core/objectlistproxy.h"
#include "things/thing.h"
#include "things/things.h"

#include <QPointer>

// The server's things as a choice, sorted by name (locale-aware): the base
// of the proxies from which a page picks things. Each says in offers()
// which things it lists, and calls refilter() when that changes.
class ThingsByNameProxy : public ObjectListProxy<Thing>
{
    Q_OBJECT
    Q_PROPERTY(Things *things READ things WRITE setThings NOTIFY thingsChanged)

public:
    Things *things() const;
    void setThings(Things *things);

    // The thing shown at that row; null outside the rows shown.
    Q_INVOKABLE Thing *get(int index) const;

signals:
    void thingsChanged();

protected:
    explicit ThingsByNameProxy(QObject *parent = nullptr);

    virtual bool offers(const Thing *thing) const = 0;

    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    // The things belong to the engine, which may go first.
    QPointer<Things> m_things;
};

#endif // THINGSBYNAMEPROXY_H
