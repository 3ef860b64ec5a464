/*
 * Filters and sorts things for the views, taking its rows from the engine's list or, when one is
 * set, from another proxy of this kind, so that proxies can be chained. Setters of filters store a
 * value, announce it and run the filter again; a row then has to pass the tag, kind, status and
 * value checks in turn. Sorting by name compares places that the full list has worked out, and
 * falls back to comparing texts. Tags and interfaces come from the engine, so a parent proxy set
 * before the engine is not announced until the engine arrives.
 */
#include "things/thingsproxy.h"

#include "core/assignchanged.h"
#include "core/numbersfirst.h"
#include "engine/engine.h"
#include "things/tags.h"
#include "things/tagsmanager.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "things/thingsloggingcategories.h"
#include "types/actiontypes.h"
#include "types/eventtypes.h"
#include "types/interfaces.h"
#include "types/statetypes.h"

#include <QtMath>

#include <algorithm>

namespace {

// A text that is no UUID becomes the null id and stays in the list. A list of shown ids made only
// of such texts is therefore not empty, and lets in no thing that has a real id.
QList<QUuid> toUuids(const QStringList &texts)
{
    QList<QUuid> uuids;
    uuids.reserve(texts.count());
    for (const QString &text : texts)
        uuids.append(QUuid::fromString(text));
    return uuids;
}

// The texts carry braces whatever form the setter was given, so a getter may return another
// spelling than was set.
QStringList toTexts(const QList<QUuid> &uuids)
{
    QStringList texts;
    texts.reserve(uuids.count());
    for (const QUuid &uuid : uuids)
        texts.append(uuid.toString());
    return texts;
}

// The value of the thing's state of that name; a state type that the class
// lacks, or a state the thing lacks, reads as the number 0.
QString stateText(const Thing *thing, const QString &stateName)
{
    const State *state = thing->stateByName(stateName);
    return (state ? state->value() : QVariant(0)).toString();
}

double readNumber(const QString &text, bool *ok)
{
    const double number = text.toDouble(ok);
    if (qIsNaN(number))
        *ok = false;
    return number;
}

// The thing's state of that name when its class lists the interface that
// promises it; null when the class does not list it, or lists it without
// the state type.
const State *promisedState(const Thing *thing, const QString &interfaceName, const QString &stateName)
{
    // Reads the class's own interface list and needs no engine, unlike the interface filters in
    // passesKindFilters.
    const ThingClass *thingClass = thing->thingClass();
    if (!thingClass || !thingClass->interfaces().contains(interfaceName))
        return nullptr;
    return thing->stateByName(stateName);
}

// A missing class or missing state types count as having none, so the input and output filters
// leave such a thing out.
bool hasIOStateType(const ThingClass *thingClass, Types::IOType ioType)
{
    return thingClass && thingClass->stateTypes() && !thingClass->stateTypes()->ioStateTypes(ioType).isEmpty();
}

} // namespace

// Sets the role alone; sort() is called later, by useThings or setSortOrder.
ThingsProxy::ThingsProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    setSortRole(Things::RoleName);
}

ThingsProxy::~ThingsProxy() = default;

Engine *ThingsProxy::engine() const
{
    return m_engine;
}

// The engine must already have its tags manager and, where no parent proxy is set, its thing
// manager. Pointers and connections are renewed before engineChanged goes out, and the source or
// the filter only after it.
void ThingsProxy::setEngine(Engine *engine)
{
    if (m_engine == engine)
        return;
    // The old engine may live on, and its tags would otherwise still run this filter.
    disconnect(m_tagsCountChanged);
    disconnect(m_engineDestroyed);
    m_engine = engine;
    m_tags = engine ? engine->tagsManager()->tags() : nullptr;
    if (engine) {
        // A tag added or removed may let a thing in or out; a new value of
        // a tag alone does not make the filter run again, nor does any tag
        // where no tag filters (the tags arrive after every first fetch, and
        // a page holds many proxies of all things).
        m_tagsCountChanged = connect(m_tags, &Tags::countChanged, this, [this]() {
            if (!m_filterTagId.isEmpty() || !m_hideTagId.isEmpty())
                invalidateFilterInternal();
        });
        m_engineDestroyed = connect(engine, &QObject::destroyed, this, &ThingsProxy::engineChanged);
    }
    emit engineChanged();

    // A parent proxy stays the source whatever the engine. If it was set before an engine came,
    // its wiring was put off and is done now; in other cases the filter merely runs again, also
    // when the engine has become null.
    if (m_parentProxy) {
        if (engine && !m_parentProxyWired)
            wireParentProxy();
        else
            invalidateFilterInternal();
        return;
    }
    useThings(engine ? engine->thingManager()->things() : nullptr);
}

ThingsProxy *ThingsProxy::parentProxy() const
{
    return m_parentProxy;
}

// Null leads back to the engine's full list, or to no source while there is no engine, and is
// announced at once. A new parent becomes the source at once, but parentProxyChanged waits for
// wireParentProxy.
void ThingsProxy::setParentProxy(ThingsProxy *parentProxy)
{
    if (m_parentProxy == parentProxy)
        return;
    disconnect(m_parentProxyDestroyed);
    m_parentProxy = parentProxy;
    // The flag belongs to one parent. Left true, it would make setEngine skip the wiring of the
    // new one.
    m_parentProxyWired = false;
    if (!parentProxy) {
        useThings(m_engine ? m_engine->thingManager()->things() : nullptr);
        emit parentProxyChanged();
        return;
    }
    // The base drops a destroyed source by itself; this proxy is then left
    // without one rather than showing every thing.
    m_parentProxyDestroyed = connect(parentProxy, &QObject::destroyed, this, [this]() {
        m_parentProxyWired = false;
        emit parentProxyChanged();
    });
    useParentProxy(parentProxy);
    // Without an engine, the filters that read tags and interfaces cannot
    // run yet: the proxy follows its parent once the engine comes.
    if (m_engine)
        wireParentProxy();
}

// Runs when parent and engine are both there. The flag is set first, so that a handler of the
// signal that changes the engine does not cause a second wiring.
void ThingsProxy::wireParentProxy()
{
    m_parentProxyWired = true;
    invalidateFilterInternal();
    emit parentProxyChanged();
}

// m_things is set before the source, because thingAt compares the two: a filter run during the
// switch would otherwise find no thing and drop the rows. Null leaves the proxy without a source.
void ThingsProxy::useThings(Things *things)
{
    m_things = things;
    setSourceList(things);
    followSource(things);
    if (things) {
        // Sorting starts by name, in the direction in force so far, so an order chosen before the
        // engine came is kept.
        setSortRole(Things::RoleName);
        sort(0, sortOrder());
    }
}

// A null m_things marks that the rows come from the parent. Unlike useThings, this touches neither
// role nor order, so sorting stays as it was set.
void ThingsProxy::useParentProxy(ThingsProxy *parentProxy)
{
    m_things = nullptr;
    setSourceList(parentProxy);
    followSource(parentProxy);
}

// Follows one source at a time; cutting the old connection first keeps a former source from
// running the filter.
void ThingsProxy::followSource(QAbstractItemModel *source)
{
    disconnect(m_sourceDataChanged);
    if (source)
        m_sourceDataChanged = connect(source, &QAbstractItemModel::dataChanged, this, &ThingsProxy::onSourceDataChanged);
}

// A thing's state changes often reach here, and a run over all rows is costly in a long list. With
// only a name filter set, for instance, nothing more is done.
void ThingsProxy::onSourceDataChanged()
{
    // The base filters and sorts the changed rows again by itself; these
    // filters read states, and run over all rows.
    const bool readsStates = !m_sortStateName.isEmpty() || m_filterBatteryCritical || m_filterDisconnected
            || m_filterUpdates || m_filterSetupFailed;
    if (m_things ? (readsStates || !m_stateFilter.isEmpty()) : (m_engine && readsStates))
        invalidateFilterInternal();
}

void ThingsProxy::invalidateFilterInternal()
{
    refilter();
}

// Handlers of the signal see the new value while the rows still follow the old one, since the
// filter runs last. An equal value ends it early, so a binding that is evaluated again to the same
// result costs no filter run.
template<typename T>
void ThingsProxy::setFilter(T &member, const T &value, void (ThingsProxy::*changed)())
{
    if (!assignChanged(member, value))
        return;
    emit(this->*changed)();
    invalidateFilterInternal();
}

// Compares parsed ids and not texts: the same ids written without braces are no change, while the
// same ids in another order are one.
void ThingsProxy::setIdFilter(QList<QUuid> &member, const QStringList &value, void (ThingsProxy::*changed)())
{
    setFilter(member, toUuids(value), changed);
}

void ThingsProxy::setFilterTagId(const QString &filterTagId)
{
    setFilter(m_filterTagId, filterTagId, &ThingsProxy::filterTagIdChanged);
}

void ThingsProxy::setFilterTagValue(const QString &filterTagValue)
{
    setFilter(m_filterTagValue, filterTagValue, &ThingsProxy::filterTagValueChanged);
}

// The parsed id is stored first, because setFilter runs the filter at once and the filter compares
// that id. An empty text switches the filter off; a text that is no UUID leaves it on with the
// null id, which no thing with a real id matches.
void ThingsProxy::setFilterThingId(const QString &filterThingId)
{
    m_filterThingUuid = QUuid::fromString(filterThingId);
    setFilter(m_filterThingId, filterThingId, &ThingsProxy::filterThingIdChanged);
}

void ThingsProxy::setHideTagId(const QString &hideTagId)
{
    setFilter(m_hideTagId, hideTagId, &ThingsProxy::hideTagIdChanged);
}

void ThingsProxy::setHideTagValue(const QString &hideTagValue)
{
    setFilter(m_hideTagValue, hideTagValue, &ThingsProxy::hideTagValueChanged);
}

void ThingsProxy::setShownInterfaces(const QStringList &shownInterfaces)
{
    setFilter(m_shownInterfaces, shownInterfaces, &ThingsProxy::shownInterfacesChanged);
}

void ThingsProxy::setHiddenInterfaces(const QStringList &hiddenInterfaces)
{
    setFilter(m_hiddenInterfaces, hiddenInterfaces, &ThingsProxy::hiddenInterfacesChanged);
}

// The filter reads the key and not the text, so the key has to be ready before setFilter runs.
// Example: "  Lamp " gives the key "lamp", which is found in "Desk Lamp 2".
void ThingsProxy::setNameFilter(const QString &nameFilter)
{
    // Blanks around the text do not count, so that blanks alone match all.
    m_nameFilterKey = nameFilter.toLower().trimmed();
    setFilter(m_nameFilter, nameFilter, &ThingsProxy::nameFilterChanged);
}

void ThingsProxy::setBaseInterface(const QString &baseInterface)
{
    setFilter(m_baseInterface, baseInterface, &ThingsProxy::baseInterfaceChanged);
}

QStringList ThingsProxy::shownThingClassIds() const
{
    return toTexts(m_shownThingClassIds);
}

void ThingsProxy::setShownThingClassIds(const QStringList &shownThingClassIds)
{
    setIdFilter(m_shownThingClassIds, shownThingClassIds, &ThingsProxy::shownThingClassIdsChanged);
}

QStringList ThingsProxy::hiddenThingClassIds() const
{
    return toTexts(m_hiddenThingClassIds);
}

void ThingsProxy::setHiddenThingClassIds(const QStringList &hiddenThingClassIds)
{
    setIdFilter(m_hiddenThingClassIds, hiddenThingClassIds, &ThingsProxy::hiddenThingClassIdsChanged);
}

QStringList ThingsProxy::shownThingIds() const
{
    return toTexts(m_shownThingIds);
}

void ThingsProxy::setShownThingIds(const QStringList &shownThingIds)
{
    setIdFilter(m_shownThingIds, shownThingIds, &ThingsProxy::shownThingIdsChanged);
}

QStringList ThingsProxy::hiddenThingIds() const
{
    return toTexts(m_hiddenThingIds);
}

void ThingsProxy::setHiddenThingIds(const QStringList &hiddenThingIds)
{
    setIdFilter(m_hiddenThingIds, hiddenThingIds, &ThingsProxy::hiddenThingIdsChanged);
}

void ThingsProxy::setRequiredEventName(const QString &requiredEventName)
{
    setFilter(m_requiredEventName, requiredEventName, &ThingsProxy::requiredEventNameChanged);
}

void ThingsProxy::setRequiredStateName(const QString &requiredStateName)
{
    setFilter(m_requiredStateName, requiredStateName, &ThingsProxy::requiredStateNameChanged);
}

void ThingsProxy::setRequiredActionName(const QString &requiredActionName)
{
    setFilter(m_requiredActionName, requiredActionName, &ThingsProxy::requiredActionNameChanged);
}

void ThingsProxy::setShowDigitalInputs(bool showDigitalInputs)
{
    setFilter(m_showDigitalInputs, showDigitalInputs, &ThingsProxy::showDigitalInputsChanged);
}

void ThingsProxy::setShowDigitalOutputs(bool showDigitalOutputs)
{
    setFilter(m_showDigitalOutputs, showDigitalOutputs, &ThingsProxy::showDigitalOutputsChanged);
}

void ThingsProxy::setShowAnalogInputs(bool showAnalogInputs)
{
    setFilter(m_showAnalogInputs, showAnalogInputs, &ThingsProxy::showAnalogInputsChanged);
}

void ThingsProxy::setShowAnalogOutputs(bool showAnalogOutputs)
{
    setFilter(m_showAnalogOutputs, showAnalogOutputs, &ThingsProxy::showAnalogOutputsChanged);
}

void ThingsProxy::setFilterBatteryCritical(bool filterBatteryCritical)
{
    setFilter(m_filterBatteryCritical, filterBatteryCritical, &ThingsProxy::filterBatteryCriticalChanged);
}

void ThingsProxy::setFilterDisconnected(bool filterDisconnected)
{
    setFilter(m_filterDisconnected, filterDisconnected, &ThingsProxy::filterDisconnectedChanged);
}

void ThingsProxy::setFilterSetupFailed(bool filterSetupFailed)
{
    setFilter(m_filterSetupFailed, filterSetupFailed, &ThingsProxy::filterSetupFailedChanged);
}

void ThingsProxy::setFilterUpdates(bool filterUpdates)
{
    setFilter(m_filterUpdates, filterUpdates, &ThingsProxy::filterUpdatesChanged);
}

void ThingsProxy::setParamsFilter(const QVariantMap &paramsFilter)
{
    setFilter(m_paramsFilter, paramsFilter, &ThingsProxy::paramsFilterChanged);
}

void ThingsProxy::setStateFilter(const QVariantMap &stateFilter)
{
    setFilter(m_stateFilter, stateFilter, &ThingsProxy::stateFilterChanged);
}

// Grouping changes the order and not the choice of rows, so it bypasses setFilter and calls
// invalidate(), which sorts again as well.
void ThingsProxy::setGroupByInterface(bool groupByInterface)
{
    if (!assignChanged(m_groupByInterface, groupByInterface))
        return;
    emit groupByInterfaceChanged();
    invalidate();
    emit countChanged();
}

// An empty name returns to sorting by role. With a name set, changed data in the source leads to a
// run over all rows, as a new value may move a thing.
void ThingsProxy::setSortStateName(const QString &sortStateName)
{
    if (!assignChanged(m_sortStateName, sortStateName))
        return;
    emit sortStateNameChanged();
    invalidate();
}

// Sorting by column 0 also starts the sorting of a proxy that had none so far, such as one that
// has only ever had a parent as its source. Equal orders are not held back: each call sorts and
// signals.
void ThingsProxy::setSortOrder(Qt::SortOrder sortOrder)
{
    sort(0, sortOrder);
    emit sortOrderChanged();
}

Thing *ThingsProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

// Asks the source, and through a chain of parents the things list itself, so the filters play no
// part: a thing that this proxy hides is found too.
Thing *ThingsProxy::getThing(const QUuid &thingId) const
{
    if (m_parentProxy && sourceModel() == m_parentProxy)
        return m_parentProxy->getThing(thingId);
    if (m_things && sourceModel() == m_things)
        return m_things->getThing(thingId);
    return nullptr;
}

// The row is found in the things list and mapped back through each proxy of the chain, so a thing
// that any of them filters out gives -1. Example: a thing in source row 7 that is shown third here
// gives 2.
int ThingsProxy::indexOf(Thing *thing) const
{
    int sourceRow = -1;
    if (m_parentProxy && sourceModel() == m_parentProxy)
        sourceRow = m_parentProxy->indexOf(thing);
    else if (m_things && sourceModel() == m_things)
        sourceRow = m_things->indexOf(thing);
    if (sourceRow < 0)
        return -1;
    return mapFromSource(sourceModel()->index(sourceRow, 0)).row();
}

// Takes a row of the source, not of this proxy. Each pointer is compared with the actual source
// model, because the two can differ while the source is being switched or after it was dropped;
// the answer is then null.
Thing *ThingsProxy::thingAt(int sourceRow) const
{
    if (m_parentProxy && sourceModel() == m_parentProxy)
        return m_parentProxy->get(sourceRow);
    if (m_things && sourceModel() == m_things)
        return m_things->get(sourceRow);
    return nullptr;
}

// The first failed check settles it, and the base class's own filter has to agree as well.
bool ThingsProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const Thing *thing = thingAt(sourceRow);
    if (!thing)
        return false;
    return passesTagFilters(thing) && passesKindFilters(thing) && passesStatusFilters(thing)
            && passesValueFilters(thing) && QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent);
}

// The filter tag must be present and the hide tag absent; a thing that carries both is left out.
// Without tags, a filter tag rejects every thing and a hide tag none.
bool ThingsProxy::passesTagFilters(const Thing *thing) const
{
    if (!m_filterTagId.isEmpty()) {
        const Tag *tag = m_tags ? m_tags->findThingTag(thing->id(), m_filterTagId) : nullptr;
        // An empty value accepts the tag with any value; the value "1" accepts only a tag whose
        // value is "1".
        if (!tag || (!m_filterTagValue.isEmpty() && tag->value() != m_filterTagValue))
            return false;
    }
    if (!m_hideTagId.isEmpty()) {
        const Tag *tag = m_tags ? m_tags->findThingTag(thing->id(), m_hideTagId) : nullptr;
        // The reverse of the check above: an empty value hides every thing that has the tag, a
        // given one only those whose tag holds it.
        if (tag && (m_hideTagValue.isEmpty() || tag->value() == m_hideTagValue))
            return false;
    }
    return true;
}

// Different filters must all agree, while within one list of shown entries a single match is
// enough. Hidden entries win over shown ones.
bool ThingsProxy::passesKindFilters(const Thing *thing) const
{
    // The text and not the id tells whether the filter is on, since the null id may also stem from
    // a text that is no UUID.
    if (!m_filterThingId.isEmpty() && thing->id() != m_filterThingUuid)
        return false;

    const ThingClass *thingClass = thing->thingClass();
    const Interfaces *interfaces = m_engine ? m_engine->interfaces() : nullptr;
    // Without a class or an engine nothing counts as implemented: such a thing fails a filter for
    // shown interfaces but passes one for hidden ones.
    const auto implements = [thingClass, interfaces](const QString &interfaceName) {
        return thingClass && interfaces && interfaces->interfaceListContains(thingClass->interfaces(), interfaceName);
    };
    if (!m_shownInterfaces.isEmpty() && std::none_of(m_shownInterfaces.cbegin(), m_shownInterfaces.cend(), implements))
        return false;
    if (std::any_of(m_hiddenInterfaces.cbegin(), m_hiddenInterfaces.cend(), implements))
        return false;
    if (!m_baseInterface.isEmpty() && (!thingClass || thingClass->baseInterface() != m_baseInterface))
        return false;

    // An empty list of shown ids means no restriction and has to be tested for; an empty list of
    // hidden ids contains nothing and needs no such test.
    if (!m_shownThingClassIds.isEmpty() && !m_shownThingClassIds.contains(thing->thingClassId()))
        return false;
    if (m_hiddenThingClassIds.contains(thing->thingClassId()))
        return false;
    if (!m_shownThingIds.isEmpty() && !m_shownThingIds.contains(thing->id()))
        return false;
    if (m_hiddenThingIds.contains(thing->id()))
        return false;

    // Each flag is a demand: with digital inputs and digital outputs both on, the class must have
    // state types of both kinds.
    return (!m_showDigitalInputs || hasIOStateType(thingClass, Types::IOTypeDigitalInput))
            && (!m_showDigitalOutputs || hasIOStateType(thingClass, Types::IOTypeDigitalOutput))
            && (!m_showAnalogInputs || hasIOStateType(thingClass, Types::IOTypeAnalogInput))
            && (!m_showAnalogOutputs || hasIOStateType(thingClass, Types::IOTypeAnalogOutput));
}

// The flags add up: with the battery and the disconnected filter both on, only a thing that is
// critical and also disconnected remains.
bool ThingsProxy::passesStatusFilters(const Thing *thing) const
{
    // A class may list the interface without the state type it promises;
    // such a thing is left out, and nothing is read from the missing state.
    if (m_filterBatteryCritical) {
        const State *critical = promisedState(thing, QStringLiteral("battery"), QStringLiteral("batteryCritical"));
        if (!critical || !critical->value().toBool())
            return false;
    }
    if (m_filterDisconnected) {
        const State *connected = promisedState(thing, QStringLiteral("connectable"), QStringLiteral("connected"));
        // Here the state has to be false, so a missing one must be told apart from it: a thing
        // that cannot say whether it is connected is not listed as disconnected.
        if (!connected || connected->value().toBool())
            return false;
    }
    if (m_filterSetupFailed && thing->setupStatus() != Thing::ThingSetupStatusFailed)
        return false;
    if (m_filterUpdates) {
        const State *updateStatus = promisedState(thing, QStringLiteral("update"), QStringLiteral("updateStatus"));
        // Any text other than "idle" lets the thing in, an empty one included.
        if (!updateStatus || updateStatus->value().toString() == QLatin1String("idle"))
            return false;
    }
    return true;
}

// Name, required types, params and states must all fit. Filters left empty let every thing
// through.
bool ThingsProxy::passesValueFilters(const Thing *thing) const
{
    if (!m_nameFilterKey.isEmpty() && !thing->name().toLower().contains(m_nameFilterKey))
        return false;

    // The required names are looked up among the types of the class, so the current values of the
    // thing do not matter, and a thing without a known class fails.
    const ThingClass *thingClass = thing->thingClass();
    if (!m_requiredEventName.isEmpty()
        && !(thingClass && thingClass->eventTypes() && thingClass->eventTypes()->findByName(m_requiredEventName)))
        return false;
    if (!m_requiredStateName.isEmpty()
        && !(thingClass && thingClass->stateTypes() && thingClass->stateTypes()->findByName(m_requiredStateName)))
        return false;
    if (!m_requiredActionName.isEmpty()
        && !(thingClass && thingClass->actionTypes() && thingClass->actionTypes()->findByName(m_requiredActionName)))
        return false;

    // Every entry of the map must be met, and a param that the thing lacks fails like one with
    // another value.
    for (auto it = m_paramsFilter.constBegin(); it != m_paramsFilter.constEnd(); ++it) {
        const Param *param = thing->paramByName(it.key());
        if (!param || param->value() != it.value())
            return false;
    }
    // A missing state rejects the thing here, whereas sorting by state reads it as 0.
    for (auto it = m_stateFilter.constBegin(); it != m_stateFilter.constEnd(); ++it) {
        const State *state = thing->stateByName(it.key());
        if (!state || state->value() != it.value())
            return false;
    }
    return true;
}

// Tries the places first, then compares the base interfaces if grouping is on, then either the
// chosen state or the text of the sort role, and last the id.
bool ThingsProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // By name, the common order, the things' places in the list are compared.
    const Thing *leftThing = sortRole() == Things::RoleName && m_sortStateName.isEmpty() && m_engine
            ? thingAt(left.row()) : nullptr;
    const Thing *rightThing = leftThing ? thingAt(right.row()) : nullptr;
    if (leftThing && rightThing) {
        // The places come from the engine's full list even behind a parent proxy, so all proxies
        // of a chain can share one table.
        const Things *all = m_engine->thingManager()->things();
        const int leftPlace = m_groupByInterface ? all->placeByGroup(leftThing) : all->placeByName(leftThing);
        // If the left thing has no place, the right one is not looked up. Both places are needed,
        // because a place cannot be weighed against a text.
        const int rightPlace = leftPlace < 0 ? -1
                : m_groupByInterface ? all->placeByGroup(rightThing) : all->placeByName(rightThing);
        if (leftPlace >= 0 && rightPlace >= 0)
            return leftPlace < rightPlace;
    }

    // Reached when sorting by a state or another role, without an engine, or when a thing has no
    // place. Only differing groups settle the order here.
    if (m_groupByInterface) {
        const QString leftGroup = sourceModel()->data(left, Things::RoleBaseInterface).toString();
        const QString rightGroup = sourceModel()->data(right, Things::RoleBaseInterface).toString();
        if (leftGroup != rightGroup)
            return QString::localeAwareCompare(leftGroup, rightGroup) < 0;
    }
    if (!m_sortStateName.isEmpty())
        return lessByState(left.row(), right.row());

    const int byRole = QString::localeAwareCompare(sourceModel()->data(left, sortRole()).toString(),
                                                   sourceModel()->data(right, sortRole()).toString());
    // Equal texts are settled by id, as in the list's own places, so that namesakes keep one fixed
    // order.
    if (byRole != 0)
        return byRole < 0;
    return QString::localeAwareCompare(sourceModel()->data(left, Things::RoleId).toString(),
                                       sourceModel()->data(right, Things::RoleId).toString())
            < 0;
}

// Takes source rows. A thing without the state counts as 0 and so stands between things with -5
// and 3. Equal values are not settled further.
bool ThingsProxy::lessByState(int leftRow, int rightRow) const
{
    const Thing *leftThing = thingAt(leftRow);
    const Thing *rightThing = thingAt(rightRow);
    if (!leftThing || !rightThing) {
        qCWarning(dcThingManager()) << "Thing not found in source model!" << leftThing << rightThing
                                    << m_parentProxy.data() << (m_parentProxy ? m_parentProxy->rowCount() : 0)
                                    << leftRow << rightRow;
        // False in both directions makes the two rows count as equal, so neither is moved ahead of
        // the other.
        return false;
    }
    // Numbers before texts, so that 9 sorts before 10 and the order stays
    // a total one when numbers and words mix.
    return numbersFirstLess(stateText(leftThing, m_sortStateName), stateText(rightThing, m_sortStateName),
                            readNumber);
}
