/*
 * Lists connections as model rows and finds them by id, input end or output end. Each of three
 * tables keeps, per key, the connection with the lowest place as first and the rest as others,
 * waiting to move up. Places are running numbers that a replacement inherits, so a lookup with
 * several candidates gives the earliest one.
 */
#include "types/ioconnections.h"

IOConnections::IOConnections(QObject *parent)
    : ObjectList({
          {RoleInputThingId, "inputThingId", [](const IOConnection *c) { return QVariant(c->inputThingId()); }},
          {RoleInputStateTypeId, "inputStateTypeId", [](const IOConnection *c) { return QVariant(c->inputStateTypeId()); }},
          {RoleOutputThingId, "outputThingId", [](const IOConnection *c) { return QVariant(c->outputThingId()); }},
          {RoleOutputStateTypeId, "outputStateTypeId", [](const IOConnection *c) { return QVariant(c->outputStateTypeId()); }},
          {RoleInverted, "inverted", [](const IOConnection *c) { return QVariant(c->inverted()); }},
      }, parent)
{
}

IOConnection *IOConnections::getIOConnection(const QUuid &ioConnectionId) const
{
    return m_byId.first.value(ioConnectionId);
}

IOConnection *IOConnections::findIOConnectionByInput(const QUuid &inputThingId, const QUuid &inputStateTypeId) const
{
    return m_byInput.first.value(End(inputThingId, inputStateTypeId));
}

IOConnection *IOConnections::findIOConnectionByOutput(const QUuid &outputThingId, const QUuid &outputStateTypeId) const
{
    return m_byOutput.first.value(End(outputThingId, outputStateTypeId));
}

// Each change puts the tables right before its rows announce it: a watcher
// looks its connection up again at every change.

void IOConnections::addIOConnection(IOConnection *ioConnection)
{
    // The place must exist before the tables are entered, because enter compares places when a key
    // is already taken.
    m_places.insert(ioConnection, m_nextPlace++);
    forEachTable([this, ioConnection](auto &table) { enter(table, ioConnection); });
    appendItem(ioConnection);
}

void IOConnections::upsertIOConnection(IOConnection *ioConnection)
{
    IOConnection *listed = getIOConnection(ioConnection->id());
    if (!listed) {
        addIOConnection(ioConnection);
        return;
    }
    // The old connection leaves while its place is still recorded, as leave needs it to find a
    // waiting entry. The new one then takes over that place, and with it the old rank and row.
    forEachTable([this, listed](auto &table) { leave(table, listed); });
    m_places.insert(ioConnection, m_places.take(listed));
    forEachTable([this, ioConnection](auto &table) { enter(table, ioConnection); });
    replaceItemAt(rowOf(listed), ioConnection);
}

void IOConnections::removeIOConnection(const QUuid &ioConnectionId)
{
    IOConnection *listed = getIOConnection(ioConnectionId);
    if (!listed)
        return;
    // Tables first, then the place that leave reads, and the row last; listed is not touched after
    // that.
    forEachTable([this, listed](auto &table) { leave(table, listed); });
    m_places.remove(listed);
    removeItemAt(rowOf(listed));
}

void IOConnections::clearModel()
{
    // m_nextPlace is not reset, so later connections simply get higher places.
    forEachTable([](auto &table) {
        table.first.clear();
        table.others.clear();
    });
    m_places.clear();
    clearItems(Disposal::DeleteLater);
}

// The tables differ in key type, so apply has to be a generic callable such as a lambda taking
// auto &.
template<typename Apply>
void IOConnections::forEachTable(Apply apply)
{
    apply(m_byId);
    apply(m_byInput);
    apply(m_byOutput);
}

template<typename Key>
void IOConnections::enter(FirstWithKey<Key> &table, IOConnection *connection) const
{
    const Key key = table.keyOf(connection);
    const auto first = table.first.find(key);
    if (first == table.first.end()) {
        table.first.insert(key, connection);
        return;
    }
    const Place place = m_places.value(connection);
    const Place firstPlace = m_places.value(first.value());
    // Happens on replacement. Say A (place 0) and B (place 1) share an input: when A leaves, B
    // becomes first; A's successor enters with place 0, takes first back and sends B to the others
    // under 1.
    if (place < firstPlace)
        table.others[key].emplace(firstPlace, std::exchange(first.value(), connection));
    else
        table.others[key].emplace(place, connection);
}

template<typename Key>
void IOConnections::leave(FirstWithKey<Key> &table, const IOConnection *connection) const
{
    const Key key = table.keyOf(connection);
    const auto others = table.others.find(key);
    const auto first = table.first.find(key);
    if (first != table.first.end() && first.value() == connection) {
        if (others == table.others.end()) {
            table.first.erase(first);
            return;
        }
        // The front of the others becomes first, so the key stays findable while a connection uses
        // it.
        first.value() = others->begin()->second;
        others->erase(others->begin());
    } else if (others != table.others.end()) {
        others->erase(m_places.value(connection));
    }
    // An empty group must not stay behind: the branch above takes any group it finds to have a
    // front entry.
    if (others != table.others.end() && others->empty())
        table.others.erase(others);
}
