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
    return findFirst([&ioConnectionId](const IOConnection *c) { return c->id() == ioConnectionId; });
}

IOConnection *IOConnections::findIOConnectionByInput(const QUuid &inputThingId, const QUuid &inputStateTypeId) const
{
    return findFirst([&](const IOConnection *c) {
        return c->inputThingId() == inputThingId && c->inputStateTypeId() == inputStateTypeId;
    });
}

IOConnection *IOConnections::findIOConnectionByOutput(const QUuid &outputThingId, const QUuid &outputStateTypeId) const
{
    return findFirst([&](const IOConnection *c) {
        return c->outputThingId() == outputThingId && c->outputStateTypeId() == outputStateTypeId;
    });
}

void IOConnections::addIOConnection(IOConnection *ioConnection)
{
    appendItem(ioConnection);
}

void IOConnections::upsertIOConnection(IOConnection *ioConnection)
{
    const int row = rowOf(getIOConnection(ioConnection->id()));
    if (row >= 0)
        replaceItemAt(row, ioConnection);
    else
        appendItem(ioConnection);
}

void IOConnections::removeIOConnection(const QUuid &ioConnectionId)
{
    removeItemAt(rowOf(getIOConnection(ioConnectionId)));
}

void IOConnections::clearModel()
{
    clearItems(Disposal::DeleteLater);
}
