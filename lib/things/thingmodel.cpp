/*
 * Lists the ids of a thing's state, action and event types as rows, and looks up the type behind a
 * row anew on each read. Setting the thing or a flag, or the thing's destruction, ends in
 * rebuild(), which fills m_ids from the thing's class within a model reset. data() then finds the
 * type for an id through typeOf() and reads its names as Qt properties, so the three kinds of type
 * need no common handling beyond QObject.
 */
#include "things/thingmodel.h"

#include "core/idhash.h"

namespace {

// The type of that id in the class: the state type first, then the action
// type, then the event type.
QObject *typeOf(const ThingClass *thingClass, const QUuid &id, ThingModel::Type *kind = nullptr)
{
    if (!thingClass)
        return nullptr;
    if (thingClass->stateTypes()) {
        if (StateType *stateType = thingClass->stateTypes()->getStateType(id)) {
            if (kind)
                *kind = ThingModel::TypeStateType;
            return stateType;
        }
    }
    if (thingClass->actionTypes()) {
        if (ActionType *actionType = thingClass->actionTypes()->getActionType(id)) {
            if (kind)
                *kind = ThingModel::TypeActionType;
            return actionType;
        }
    }
    if (thingClass->eventTypes()) {
        if (EventType *eventType = thingClass->eventTypes()->getEventType(id)) {
            if (kind)
                *kind = ThingModel::TypeEventType;
            return eventType;
        }
    }
    return nullptr;
}

// Appends the ids of the types that ids lacks; listed holds the ids in ids.
template<typename TypeList>
void appendNewIds(QList<QUuid> &ids, IdSet &listed, const TypeList *types)
{
    if (!types)
        return;
    // Keeps the order of the type list and also drops an id repeated within it.
    for (const auto *type : types->items()) {
        if (!listed.contains(type->id())) {
            listed.insert(type->id());
            ids.append(type->id());
        }
    }
}

} // namespace

ThingModel::ThingModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

Thing *ThingModel::thing() const
{
    return m_thing;
}

void ThingModel::setThing(Thing *thing)
{
    if (m_thing == thing)
        return;
    // Without this, the destruction of a thing shown earlier would still reset the rows of the
    // current one.
    if (m_thing)
        m_thing->disconnect(this);
    m_thing = thing;
    if (thing) {
        // QPointers are already cleared when destroyed is emitted, so rebuild() sees a null thing
        // here and leaves the list empty.
        connect(thing, &QObject::destroyed, this, [this]() {
            emit thingChanged();
            rebuild();
        });
    }
    // Directly connected handlers still find the previous rows; these change only in rebuild().
    emit thingChanged();
    rebuild();
}

bool ThingModel::showStates() const { return m_showStates; }
void ThingModel::setShowStates(bool showStates) { setFlag(m_showStates, showStates, &ThingModel::showStatesChanged); }

bool ThingModel::showActions() const { return m_showActions; }
void ThingModel::setShowActions(bool showActions) { setFlag(m_showActions, showActions, &ThingModel::showActionsChanged); }

bool ThingModel::showEvents() const { return m_showEvents; }
void ThingModel::setShowEvents(bool showEvents) { setFlag(m_showEvents, showEvents, &ThingModel::showEventsChanged); }

int ThingModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_ids.count();
}

QVariant ThingModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_ids.count())
        return QVariant();
    const QUuid id = m_ids.at(index.row());
    const ThingClass *thingClass = m_thing ? m_thing->thingClass() : nullptr;
    // Just a starting value: typeOf() leaves it untouched when it finds nothing, and RoleType is
    // then invalid.
    Type kind = TypeStateType;
    const QObject *type = typeOf(thingClass, id, &kind);
    switch (role) {
    case RoleId:
        return id;
    case RoleType:
        return type ? QVariant(kind) : QVariant();
    case RoleName:
        return type ? type->property("name") : QVariant();
    case RoleDisplayName:
        return type ? type->property("displayName") : QVariant();
    case RoleWritable:
        // Asks the action types directly, since typeOf() stops at the state type when a state and
        // an action share the id. A plain action's row is therefore true as well.
        return thingClass && thingClass->actionTypes() && thingClass->actionTypes()->getActionType(id);
    }
    return QVariant();
}

QHash<int, QByteArray> ThingModel::roleNames() const
{
    return {
        {RoleId, "id"},
        {RoleType, "type"},
        {RoleName, "name"},
        {RoleDisplayName, "displayName"},
        {RoleWritable, "writable"},
    };
}

QVariant ThingModel::getData(int index, int role) const
{
    if (index < 0 || index >= m_ids.count())
        return QVariant();
    return data(this->index(index), role);
}

void ThingModel::setFlag(bool &flag, bool on, void (ThingModel::*changed)())
{
    if (flag == on)
        return;
    flag = on;
    emit (this->*changed)();
    rebuild();
}

void ThingModel::rebuild()
{
    beginResetModel();
    m_ids.clear();
    const ThingClass *thingClass = m_thing ? m_thing->thingClass() : nullptr;
    if (thingClass) {
        // Shared by the three calls, so an id stays where it first appears: states S, actions S
        // and A, events S and E give the rows S, A, E.
        IdSet listed;
        if (m_showStates)
            appendNewIds(m_ids, listed, thingClass->stateTypes());
        if (m_showActions)
            appendNewIds(m_ids, listed, thingClass->actionTypes());
        if (m_showEvents)
            appendNewIds(m_ids, listed, thingClass->eventTypes());
    }
    endResetModel();
    // Sent after every reset, even when the number of rows is the same.
    emit countChanged();
}
