#ifndef IOCONNECTIONS_H
#define IOCONNECTIONS_H

#include "types/ioconnection.h"
#include "types/objectlist.h"

// The server's IO connections. Every addition, removal and clearing
// announces the count, which the connection watchers follow.
class IOConnections : public ObjectList<IOConnection>
{
    Q_OBJECT

public:
    enum Roles {
        RoleInputThingId = Qt::UserRole,
        RoleInputStateTypeId,
        RoleOutputThingId,
        RoleOutputStateTypeId,
        RoleInverted
    };
    Q_ENUM(Roles)

    explicit IOConnections(QObject *parent = nullptr);

    Q_INVOKABLE IOConnection *getIOConnection(const QUuid &ioConnectionId) const;
    Q_INVOKABLE IOConnection *findIOConnectionByInput(const QUuid &inputThingId, const QUuid &inputStateTypeId) const;
    Q_INVOKABLE IOConnection *findIOConnectionByOutput(const QUuid &outputThingId, const QUuid &outputStateTypeId) const;

    void addIOConnection(IOConnection *ioConnection);
    // Adds the connection, or puts it in place of the listed one with its id:
    // the first fetch and "Integrations.IOConnectionAdded" may both bring the
    // same link.
    void upsertIOConnection(IOConnection *ioConnection);
    // Removes the first connection with that id and deletes it later; an
    // unknown id changes nothing.
    void removeIOConnection(const QUuid &ioConnectionId);
    void clearModel();
};

#endif // IOCONNECTIONS_H
