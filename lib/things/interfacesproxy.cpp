/*
 * Filters the engine's interface catalogue by name, by what the given things support and by which
 * member types are asked for. Property writes lead to refilterAndAnnounce(), which has the base
 * ask filterAcceptsRow() about the rows again. m_countAnnouncements counts the emissions of
 * countChanged; comparing it with an earlier value tells announceCount() whether the base has
 * already announced, so that one change does not announce twice.
 */
#include "things/interfacesproxy.h"

#include "engine/engine.h"
#include "things/things.h"
#include "things/thingsloggingcategories.h"
#include "things/thingsproxy.h"
#include "types/interfaces.h"

InterfacesProxy::InterfacesProxy(QObject *parent)
    : ObjectListProxy<Interface>(parent)
{
    // Counts the base's emissions as well as those of announceCount().
    connect(this, &InterfacesProxy::countChanged, this, [this]() { ++m_countAnnouncements; });
}

Engine *InterfacesProxy::engine() const { return m_engine; }
QStringList InterfacesProxy::shownInterfaces() const { return m_shownInterfaces; }
Things *InterfacesProxy::thingsFilter() const { return m_thingsFilter; }
ThingsProxy *InterfacesProxy::thingsProxyFilter() const { return m_thingsProxyFilter; }
bool InterfacesProxy::showEvents() const { return m_showEvents; }
bool InterfacesProxy::showActions() const { return m_showActions; }
bool InterfacesProxy::showStates() const { return m_showStates; }

void InterfacesProxy::setEngine(Engine *engine)
{
    if (m_engine == engine)
        return;
    // Without this the old catalogue would go on running the two lambdas below after the switch.
    if (m_engine)
        m_engine->interfaces()->disconnect(this);
    m_engine = engine;
    // Read before the source changes: if setSourceList() already announces a count, the call at
    // the end does not repeat it.
    const int announcements = m_countAnnouncements;
    setSourceList(engine ? engine->interfaces() : static_cast<Interfaces *>(nullptr));
    if (engine) {
        Interfaces *interfaces = engine->interfaces();
        // Notes the count as the reset begins; interfacesChanged then announces only if the base
        // did not do so in between.
        connect(interfaces, &QAbstractItemModel::modelAboutToBeReset, this,
                [this]() { m_announcementsBeforeRebuild = m_countAnnouncements; });
        connect(interfaces, &Interfaces::interfacesChanged, this,
                [this]() { announceCount(m_announcementsBeforeRebuild); });
    }
    emit engineChanged();
    refilterAndAnnounce(announcements);
}

void InterfacesProxy::setShownInterfaces(const QStringList &shownInterfaces)
{
    m_shownInterfaces = shownInterfaces;
    emit shownInterfacesChanged();
    refilterAndAnnounce();
}

// An equal value is not dropped here, unlike with the show flags: writing the same list again
// reads its things anew.
void InterfacesProxy::setThingsFilter(Things *thingsFilter)
{
    m_thingsFilter = thingsFilter;
    emit thingsFilterChanged();
    refilterAndAnnounce();
}

void InterfacesProxy::setThingsProxyFilter(ThingsProxy *thingsProxyFilter)
{
    m_thingsProxyFilter = thingsProxyFilter;
    emit thingsProxyFilterChanged();
    refilterAndAnnounce();
}

void InterfacesProxy::setShowEvents(bool showEvents)
{
    setFlag(m_showEvents, showEvents, &InterfacesProxy::showEventsChanged);
}

void InterfacesProxy::setShowActions(bool showActions)
{
    setFlag(m_showActions, showActions, &InterfacesProxy::showActionsChanged);
}

void InterfacesProxy::setShowStates(bool showStates)
{
    setFlag(m_showStates, showStates, &InterfacesProxy::showStatesChanged);
}

// Shared by the three show flags; changed is the signal that belongs to member. The member is
// written first, so that handlers of the signal and the filter see the new value.
void InterfacesProxy::setFlag(bool &member, bool value, void (InterfacesProxy::*changed)())
{
    if (member == value)
        return;
    member = value;
    emit (this->*changed)();
    refilterAndAnnounce();
}

void InterfacesProxy::refilterAndAnnounce(int announcementsBefore)
{
    // A default argument cannot read a member, so a negative value stands for the present count.
    if (announcementsBefore < 0)
        announcementsBefore = m_countAnnouncements;
    refilter();
    announceCount(announcementsBefore);
}

void InterfacesProxy::announceCount(int announcementsBefore)
{
    // The base announces a count that moved; a re-filter or a new catalogue
    // is announced also when it did not, once, for bindings that read the
    // rows through count.
    if (m_countAnnouncements == announcementsBefore)
        emit countChanged();
}

Interface *InterfacesProxy::get(int index) const
{
    return ObjectListProxy<Interface>::get(index);
}

Interface *InterfacesProxy::getInterface(const QString &name) const
{
    for (int row = 0; row < rowCount(); ++row) {
        Interface *interface = get(row);
        if (interface && interface->name() == name)
            return interface;
    }
    return nullptr;
}

// A template because the two list types are used only through rowCount() and get(). The caller
// makes sure that there is an engine. An empty list supports nothing, so as a filter it hides
// every interface.
template<typename List>
bool InterfacesProxy::supports(const List *things, const QString &interfaceName) const
{
    const Interfaces *interfaces = m_engine->interfaces();
    for (int row = 0; row < things->rowCount(); ++row) {
        const Thing *thing = things->get(row);
        if (!thing)
            continue;
        if (!thing->thingClass()) {
            qCWarning(dcInterfaceViews()) << "Cannot find ThingClass for thing:" << thing->id() << thing->name();
            return false;
        }
        if (interfaces->thingClassSupportsInterface(thing->thingClass(), interfaceName))
            return true;
    }
    return false;
}

bool InterfacesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (!m_engine)
        return false;
    // sourceRow is a row of the catalogue, which is the proxy's source.
    const Interface *interface = m_engine->interfaces()->get(sourceRow);
    if (!interface)
        return false;
    const QString name = interface->name();
    if (!m_shownInterfaces.isEmpty() && !m_shownInterfaces.contains(name))
        return false;
    // The lists narrow one after the other: with both set, each needs a thing that supports the
    // interface. A null or destroyed list does not narrow.
    if (m_thingsFilter && !supports(m_thingsFilter.data(), name))
        return false;
    if (m_thingsProxyFilter && !supports(m_thingsProxyFilter.data(), name))
        return false;
    // One requested kind is enough: an interface with states only passes when showStates is set,
    // whatever the other two flags say.
    if (m_showEvents && interface->eventTypes()->rowCount() > 0)
        return true;
    if (m_showActions && interface->actionTypes()->rowCount() > 0)
        return true;
    return m_showStates && interface->stateTypes()->rowCount() > 0;
}
