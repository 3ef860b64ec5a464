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
    forEachTable([ioConnection](auto &table) {
        const auto key = table.keyOf(ioConnection);
        if (!table.first.contains(key))
            table.first.insert(key, ioConnection);
    });
    appendItem(ioConnection);
}

void IOConnections::upsertIOConnection(IOConnection *ioConnection)
{
    IOConnection *listed = getIOConnection(ioConnection->id());
    if (!listed) {
        addIOConnection(ioConnection);
        return;
    }
    forEachTable([this, listed, ioConnection](auto &table) {
        const auto before = table.keyOf(listed);
        const auto after = table.keyOf(ioConnection);
        if (before == after) {
            if (table.first.value(before) == listed)
                table.first.insert(before, ioConnection);
            return;
        }
        // Announced again with other ends: rare, and looked for in the rows.
        settle(table, before, listed, ioConnection);
        settle(table, after, listed, ioConnection);
    });
    replaceItemAt(rowOf(listed), ioConnection);
}

void IOConnections::removeIOConnection(const QUuid &ioConnectionId)
{
    IOConnection *listed = getIOConnection(ioConnectionId);
    if (!listed)
        return;
    forEachTable([this, listed](auto &table) {
        const auto key = table.keyOf(listed);
        if (table.first.value(key) == listed)
            settle(table, key, listed, nullptr);
    });
    removeItemAt(rowOf(listed));
}

void IOConnections::clearModel()
{
    forEachTable([](auto &table) { table.first.clear(); });
    clearItems(Disposal::DeleteLater);
}

template<typename Apply>
void IOConnections::forEachTable(Apply apply)
{
    apply(m_byId);
    apply(m_byInput);
    apply(m_byOutput);
}

template<typename Key>
void IOConnections::settle(FirstWithKey<Key> &table, const Key &key, const IOConnection *replaced,
                           IOConnection *replacement) const
{
    IOConnection *found = findFirst([&](const IOConnection *connection) {
        const IOConnection *now = connection == replaced ? replacement : connection;
        return now && table.keyOf(now) == key;
    });
    if (found == replaced)
        found = replacement;
    if (found)
        table.first.insert(key, found);
    else
        table.first.remove(key);
}
