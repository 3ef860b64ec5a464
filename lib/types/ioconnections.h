#ifndef IOCONNECTIONS_H
#define IOCONNECTIONS_H

#include "core/idhash.h"
#include "types/ioconnection.h"
#include "types/objectlist.h"

#include <QHash>

#include <utility>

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

private:
    // A thing and one of its state types: one end of a connection.
    using End = std::pair<HashedUuid, HashedUuid>;

    // The first connection in row order with each key: the reply of the
    // first fetch is taken in by id, and the watchers of a thing's page find
    // a connection by either end. Kept by the list itself through its own
    // changes, not by an index of the list: a connection put in place of
    // another would make an index build its table again, and a reply that
    // lists each connection twice would take square time.
    template<typename Key>
    struct FirstWithKey
    {
        Key (*keyOf)(const IOConnection *connection);
        QHash<Key, IOConnection *> first;
    };

    template<typename Apply>
    void forEachTable(Apply apply);
    // Makes the table name the first connection with key once replacement
    // is in place of replaced (once replaced is gone when it is null).
    template<typename Key>
    void settle(FirstWithKey<Key> &table, const Key &key, const IOConnection *replaced,
                IOConnection *replacement) const;

    FirstWithKey<HashedUuid> m_byId{[](const IOConnection *c) { return HashedUuid(c->id()); }, {}};
    FirstWithKey<End> m_byInput{[](const IOConnection *c) { return End(c->inputThingId(), c->inputStateTypeId()); },
                                {}};
    FirstWithKey<End> m_byOutput{[](const IOConnection *c) { return End(c->outputThingId(), c->outputStateTypeId()); },
                                 {}};
};

#endif // IOCONNECTIONS_H
