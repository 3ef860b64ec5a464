#ifndef THINGDISCOVERYPROXY_H
#define THINGDISCOVERYPROXY_H

#include "core/objectlistproxy.h"
#include "things/thingdescriptor.h"

#include <QPointer>
#include <QUuid>

class ThingDiscovery;

// The results of a discovery that the set-up wizard offers, in the order
// found: for a new thing the devices not added yet (the defaults), for
// reconfiguring a thing only the device that is that thing (showNew false,
// showAlreadyAdded true, filterThingId the thing's id).
class ThingDiscoveryProxy : public ObjectListProxy<ThingDescriptor>
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/thingdiscovery.h")
    Q_PROPERTY(ThingDiscovery *thingDiscovery READ thingDiscovery WRITE setThingDiscovery
                       NOTIFY thingDiscoveryChanged)
    Q_PROPERTY(bool showAlreadyAdded READ showAlreadyAdded WRITE setShowAlreadyAdded
                       NOTIFY showAlreadyAddedChanged)
    Q_PROPERTY(bool showNew READ showNew WRITE setShowNew NOTIFY showNewChanged)
    Q_PROPERTY(QUuid filterThingId READ filterThingId WRITE setFilterThingId NOTIFY filterThingIdChanged)

public:
    explicit ThingDiscoveryProxy(QObject *parent = nullptr);

    ThingDiscovery *thingDiscovery() const;
    void setThingDiscovery(ThingDiscovery *thingDiscovery);
    bool showAlreadyAdded() const;
    void setShowAlreadyAdded(bool showAlreadyAdded);
    bool showNew() const;
    void setShowNew(bool showNew);
    QUuid filterThingId() const;
    void setFilterThingId(const QUuid &filterThingId);

    // The descriptor shown at that row; null out of range or without a
    // discovery.
    Q_INVOKABLE ThingDescriptor *get(int index) const;

signals:
    void thingDiscoveryChanged();
    void showAlreadyAddedChanged();
    void showNewChanged();
    void filterThingIdChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<ThingDiscovery> m_thingDiscovery;
    bool m_showAlreadyAdded = false;
    bool m_showNew = true;
    QUuid m_filterThingId;
};

#endif // THINGDISCOVERYPROXY_H
