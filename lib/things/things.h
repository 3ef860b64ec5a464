#ifndef THINGS_H
#define THINGS_H

#include "types/objectlist.h"
#include "things/thing.h"

#include <QHash>
#include <QUuid>

// Every thing of the connected server, in the order added. The list owns its
// things and announces a thing's name, set-up status and state changes as
// data changes of its row.
class Things : public ObjectList<Thing>
{
    Q_OBJECT

public:
    enum Roles {
        RoleName,
        RoleId,
        RoleParentId,
        RoleThingClass,
        RoleSetupStatus,
        RoleSetupDisplayMessage,
        RoleInterfaces,
        RoleBaseInterface,
        RoleMainInterface,
        // Announced on every change of a state's value, and only with itself:
        // views and proxies that show no state then have nothing to redo.
        RoleStates
    };
    Q_ENUM(Roles)

    explicit Things(QObject *parent = nullptr);

    Q_INVOKABLE Thing *get(int index) const;
    // The thing with that id, or null. Ids are unique in the list: the thing
    // manager updates a listed thing instead of adding it again.
    Q_INVOKABLE Thing *getThing(const QUuid &thingId) const;
    Q_INVOKABLE int indexOf(Thing *thing) const;

    QList<Thing *> devices() const;

    void addThing(Thing *thing);
    // All of them in one insertion; thingAdded follows for each once the rows
    // are in place.
    void addThings(const QList<Thing *> &things);
    void removeThing(Thing *thing);
    void clearModel();

signals:
    void thingAdded(Thing *thing);
    void thingRemoved(Thing *thing);

private:
    // One slot per change for all things, told apart by the sender: a
    // connection of its own per thing would hold a copy of the handler.
    void announceNameChange();
    void announceSetupStatusChange();
    void announceStatesChange();

    // Lookups by id happen for every notification and every thing of a fetch.
    QHash<QUuid, Thing *> m_byId;
};

#endif // THINGS_H
