/*
 * Filters and sorts the thing classes of an engine for a view. Each filter setter stores a changed
 * value, announces it and runs the filter again; filterAcceptsRow then shows a class only if it
 * passes all active filters, and lessThan orders what is left. The vendor's name is not part of a
 * class but is looked up in the engine's vendors, so setEngine listens to that list as well as
 * setting the source.
 */
#include "things/thingclassesproxy.h"

#include "core/assignchanged.h"
#include "engine/engine.h"
#include "things/thingclasses.h"
#include "things/thingmanager.h"
#include "types/interfaces.h"
#include "types/vendor.h"
#include "types/vendors.h"

ThingClassesProxy::ThingClassesProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    setSortRole(ThingClasses::RoleDisplayName);
}

Engine *ThingClassesProxy::engine() const
{
    return m_engine;
}

void ThingClassesProxy::setEngine(Engine *engine)
{
    if (m_engine == engine)
        return;
    // Has to be set before the source list: filterAcceptsRow reads the classes through m_engine
    // and would otherwise check the new rows against the old engine's list.
    m_engine = engine;
    // Without this the vendors of the former engine would go on triggering the filter.
    disconnect(m_vendorsChanged);
    // The vendors come last in the first fetch; the vendor filters read them.
    if (engine)
        m_vendorsChanged = connect(engine->thingManager()->vendors(), &Vendors::countChanged, this, [this]() {
            // Only these two filters read the vendor's name. The vendor id filter compares the id
            // stored in the class, so it need not wait for the vendors.
            if (!m_filterString.isEmpty() || !m_filterVendorName.isEmpty())
                refilter();
        });
    setSourceList(engine ? engine->thingManager()->thingClasses() : static_cast<ThingClasses *>(nullptr));
    emit engineChanged();
    // A sort filter proxy keeps the order of its source until sort names a column.
    sort(0, Qt::AscendingOrder);
}

QString ThingClassesProxy::filterInterface() const { return m_filterInterface; }
bool ThingClassesProxy::includeProvidedInterfaces() const { return m_includeProvidedInterfaces; }
bool ThingClassesProxy::matchEquivalentInterfaces() const { return m_matchEquivalentInterfaces; }
QString ThingClassesProxy::filterDisplayName() const { return m_filterDisplayName; }
QUuid ThingClassesProxy::filterVendorId() const { return m_filterVendorId; }
QString ThingClassesProxy::filterVendorName() const { return m_filterVendorName; }
QList<QUuid> ThingClassesProxy::shownThingClassIds() const { return m_shownThingClassIds; }
QList<QUuid> ThingClassesProxy::hiddenThingClassIds() const { return m_hiddenThingClassIds; }
QString ThingClassesProxy::filterString() const { return m_filterString; }
bool ThingClassesProxy::groupByInterface() const { return m_groupByInterface; }

void ThingClassesProxy::setFilterInterface(const QString &filterInterface)
{
    if (!assignChanged(m_filterInterface, filterInterface))
        return;
    // The signal goes out before the filter runs, here and in the other filter setters, so a
    // directly connected handler still sees the old rows.
    emit filterInterfaceChanged();
    refilter();
}

void ThingClassesProxy::setIncludeProvidedInterfaces(bool includeProvidedInterfaces)
{
    if (!assignChanged(m_includeProvidedInterfaces, includeProvidedInterfaces))
        return;
    emit includeProvidedInterfacesChanged();
    // Changes the rows only while filterInterface is set, as matchesInterface is not asked
    // otherwise.
    refilter();
}

void ThingClassesProxy::setMatchEquivalentInterfaces(bool matchEquivalentInterfaces)
{
    if (!assignChanged(m_matchEquivalentInterfaces, matchEquivalentInterfaces))
        return;
    emit matchEquivalentInterfacesChanged();
    refilter();
}

void ThingClassesProxy::setFilterDisplayName(const QString &filterDisplayName)
{
    if (!assignChanged(m_filterDisplayName, filterDisplayName))
        return;
    emit filterDisplayNameChanged();
    refilter();
}

void ThingClassesProxy::setFilterVendorId(const QUuid &filterVendorId)
{
    if (!assignChanged(m_filterVendorId, filterVendorId))
        return;
    emit filterVendorIdChanged();
    refilter();
}

void ThingClassesProxy::setFilterVendorName(const QString &filterVendorName)
{
    if (!assignChanged(m_filterVendorName, filterVendorName))
        return;
    emit filterVendorNameChanged();
    refilter();
}

void ThingClassesProxy::setShownThingClassIds(const QList<QUuid> &shownThingClassIds)
{
    if (!assignChanged(m_shownThingClassIds, shownThingClassIds))
        return;
    emit shownThingClassIdsChanged();
    refilter();
}

void ThingClassesProxy::setHiddenThingClassIds(const QList<QUuid> &hiddenThingClassIds)
{
    if (!assignChanged(m_hiddenThingClassIds, hiddenThingClassIds))
        return;
    emit hiddenThingClassIdsChanged();
    refilter();
}

void ThingClassesProxy::setFilterString(const QString &filterString)
{
    if (!assignChanged(m_filterString, filterString))
        return;
    emit filterStringChanged();
    refilter();
}

void ThingClassesProxy::setGroupByInterface(bool groupByInterface)
{
    if (!assignChanged(m_groupByInterface, groupByInterface))
        return;
    emit groupByInterfaceChanged();
    // Grouping changes the order and not the choice of rows, so the sorting must be redone too.
    invalidate();
}

ThingClass *ThingClassesProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

void ThingClassesProxy::resetFilter()
{
    // The members are cleared directly so that the filter runs once and not four times. The filter
    // string, the shown and hidden ids and the two interface options keep their values.
    m_filterVendorId = QUuid();
    m_filterInterface.clear();
    m_filterVendorName.clear();
    m_filterDisplayName.clear();
    refilter();
}

bool ThingClassesProxy::matchesInterface(const ThingClass *thingClass) const
{
    const auto listed = [this](const QStringList &names) {
        // Equivalent names are known only to the engine's interfaces. The plain test below needs
        // the whole name in the same case: "light" does not match a class that lists only
        // "dimmablelight".
        if (m_matchEquivalentInterfaces && m_engine)
            return m_engine->interfaces()->interfaceListContains(names, m_filterInterface);
        return names.contains(m_filterInterface);
    };
    if (listed(thingClass->interfaces()))
        return true;
    return m_includeProvidedInterfaces && listed(thingClass->providedInterfaces());
}

QString ThingClassesProxy::vendorName(const ThingClass *thingClass, bool *known) const
{
    // Uses m_engine without a test, so callers must have checked it, as filterAcceptsRow does
    // first.
    const Vendor *vendor = m_engine->thingManager()->vendors()->getVendor(thingClass->vendorId());
    *known = vendor != nullptr;
    if (!vendor) {
        // Can also show during the first fetch, when a vendor name is asked for before the vendors
        // have arrived.
        qWarning() << "Invalid vendor for thingClass:" << thingClass->name() << thingClass->vendorId();
        return QString();
    }
    return vendor->displayName().toLower();
}

bool ThingClassesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (!m_engine)
        return false;
    // The source model is this same list, so the source row serves as its index.
    const ThingClass *thingClass = m_engine->thingManager()->thingClasses()->get(sourceRow);
    if (!thingClass)
        return false;
    // Only a class whose sole create method is the automatic one is left out; one that lists a
    // second method as well stays.
    if (thingClass->createMethods() == QStringList{QStringLiteral("CreateMethodAuto")})
        return false;
    if (!m_filterVendorId.isNull() && thingClass->vendorId() != m_filterVendorId)
        return false;
    if (!m_filterInterface.isEmpty() && !matchesInterface(thingClass))
        return false;
    if (!m_filterDisplayName.isEmpty()
            && !thingClass->displayName().toLower().contains(m_filterDisplayName.toLower()))
        return false;
    if (!m_filterVendorName.isEmpty()) {
        bool known = false;
        const QString vendor = vendorName(thingClass, &known);
        // While a vendor name is asked for, a class with an unknown vendor is hidden, not let
        // through.
        if (!known || !vendor.contains(m_filterVendorName.toLower()))
            return false;
    }
    // An empty list of shown ids means no limit. An id that is in both lists is hidden, because
    // the next test still rejects it.
    if (!m_shownThingClassIds.isEmpty() && !m_shownThingClassIds.contains(thingClass->id()))
        return false;
    if (m_hiddenThingClassIds.contains(thingClass->id()))
        return false;
    if (!m_filterString.isEmpty()) {
        bool known = false;
        const QString vendor = vendorName(thingClass, &known);
        if (!known)
            return false;
        const QString text = m_filterString.toLower();
        // This returns the final answer, so a new filter has to be placed above this block. The
        // text "lamp" accepts a class named "Desk Lamp" from any known vendor.
        return vendor.contains(text) || thingClass->displayName().toLower().contains(text);
    }
    return true;
}

bool ThingClassesProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (m_groupByInterface) {
        const int byInterface = QString::localeAwareCompare(left.data(ThingClasses::RoleBaseInterface).toString(),
                                                            right.data(ThingClasses::RoleBaseInterface).toString());
        // Classes with the same base interface fall through to the display name. Grouped, a
        // "light" named "Zeta" comes before a "sensor" named "Alpha"; ungrouped, it comes after
        // it.
        if (byInterface != 0)
            return byInterface < 0;
    }
    return QString::localeAwareCompare(left.data(ThingClasses::RoleDisplayName).toString(),
                                       right.data(ThingClasses::RoleDisplayName).toString()) < 0;
}
