#ifndef IOCONNECTIONS_H
#define IOCONNECTIONS_H

#include "core/idhash.h"
#include "types/ioconnection.h"
#include "types/objectlist.h"

#include <QHash>

#include <map>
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
    // Where a connection stands in row order: rows are only appended, put in
    // place of another or removed, so numbers handed out in order of
    // appending, and taken over by a replacement, keep the order of the rows
    // without asking for them.
    using Place = quint64;

    // The connections with each key in row order, the first apart: the
    // reply of the first fetch is taken in by id, and the watchers of a
    // thing's page find a connection by either end. Kept by the list itself
    // through its own changes: a reply may list each connection again with
    // other ends, and going through the rows for the next one with a key
    // would then take square time.
    template<typename Key>
    struct FirstWithKey
    {
        Key (*keyOf)(const IOConnection *connection);
        QHash<Key, IOConnection *> first;
        // Only for keys that more than one connection holds.
        QHash<Key, std::map<Place, IOConnection *>> others;
    };

    template<typename Apply>
    void forEachTable(Apply apply);
    template<typename Key>
    void enter(FirstWithKey<Key> &table, IOConnection *connection) const;
    template<typename Key>
    void leave(FirstWithKey<Key> &table, const IOConnection *connection) const;

    FirstWithKey<HashedUuid> m_byId{[](const IOConnection *c) { return HashedUuid(c->id()); }, {}, {}};
    FirstWithKey<End> m_byInput{[](const IOConnection *c) { return End(c->inputThingId(), c->inputStateTypeId()); },
                                {}, {}};
    FirstWithKey<End> m_byOutput{[](const IOConnection *c) { return End(c->outputThingId(), c->outputStateTypeId()); },
                                 {}, {}};
    QHash<const IOConnection *, Place> m_places;
    Place m_nextPlace = 0;
};

#endif // IOCONNECTIONS_H
