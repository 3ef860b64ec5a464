/*
 * Filters the rows of a ThingDiscovery by whether the device is already a thing and, optionally,
 * by one thing id. The setters ignore an unchanged value; otherwise they store it, emit their
 * signal and refilter, and filterAcceptsRow reads the stored settings for each row.
 */
#include "things/thingdiscoveryproxy.h"

#include "things/thingdiscovery.h"

ThingDiscoveryProxy::ThingDiscoveryProxy(QObject *parent)
    : ObjectListProxy(parent)
{
}

ThingDiscovery *ThingDiscoveryProxy::thingDiscovery() const
{
    return m_thingDiscovery;
}

void ThingDiscoveryProxy::setThingDiscovery(ThingDiscovery *thingDiscovery)
{
    if (m_thingDiscovery == thingDiscovery)
        return;
    // Stored before setSourceList, because the filter looks up descriptors through this pointer.
    m_thingDiscovery = thingDiscovery;
    setSourceList(thingDiscovery);
    emit thingDiscoveryChanged();
}

bool ThingDiscoveryProxy::showAlreadyAdded() const
{
    return m_showAlreadyAdded;
}

void ThingDiscoveryProxy::setShowAlreadyAdded(bool showAlreadyAdded)
{
    if (m_showAlreadyAdded == showAlreadyAdded)
        return;
    m_showAlreadyAdded = showAlreadyAdded;
    emit showAlreadyAddedChanged();
    refilter();
}

bool ThingDiscoveryProxy::showNew() const
{
    return m_showNew;
}

void ThingDiscoveryProxy::setShowNew(bool showNew)
{
    if (m_showNew == showNew)
        return;
    m_showNew = showNew;
    emit showNewChanged();
    refilter();
}

QUuid ThingDiscoveryProxy::filterThingId() const
{
    return m_filterThingId;
}

void ThingDiscoveryProxy::setFilterThingId(const QUuid &filterThingId)
{
    if (m_filterThingId == filterThingId)
        return;
    m_filterThingId = filterThingId;
    emit filterThingIdChanged();
    refilter();
}

ThingDescriptor *ThingDiscoveryProxy::get(int index) const
{
    // The index counts filtered rows, not those of the discovery.
    return ObjectListProxy::get(index);
}

bool ThingDiscoveryProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const ThingDescriptor *descriptor = m_thingDiscovery ? m_thingDiscovery->get(sourceRow) : nullptr;
    if (!descriptor)
        return false;
    // A null thing id marks a new device.
    const bool added = !descriptor->thingId().isNull();
    if (added && !m_showAlreadyAdded)
        return false;
    if (!added && !m_showNew)
        return false;
    // With a filter id set, new devices are rejected even if showNew is true, as their null id
    // cannot match.
    return m_filterThingId.isNull() || m_filterThingId == descriptor->thingId();
}
