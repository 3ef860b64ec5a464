#ifndef THINGS_H
#define THINGS_H

#include "core/idhash.h"
#include "types/objectlist.h"
#include "things/thing.h"

#include <QHash>
#include <QLocale>
#include <QUuid>

// Every thing of the connected server, in the order added. The list owns its
// things and announces a thing's name, set-up status and state changes as
// data changes of its row.
class Things : public ObjectList<Thing>
{
    Q_OBJECT

public:
    enum Roles {
        RoleName = Qt::UserRole,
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

    // The thing's place among the listed things by name, then id, and by
    // base interface, then name; -1 when it is not listed. The places are
    // worked out once for every proxy of the list, and again after a thing
    // came, went or was renamed: a page holds a dozen proxies of thousands of
    // things, and comparing two names in the locale's order costs many times
    // more than comparing two places.
    int placeByName(const Thing *thing) const;
    int placeByGroup(const Thing *thing) const;

signals:
    void thingAdded(Thing *thing);
    void thingRemoved(Thing *thing);

private:
    // One slot per change for all things, told apart by the sender: a
    // connection of its own per thing would hold a copy of the handler.
    void announceNameChange();
    void announceSetupStatusChange();
    void announceStatesChange();

    struct Places
    {
        int byName = -1;
        int byGroup = -1;
    };
    Places placesOf(const Thing *thing) const;
    void forgetPlaces();

    // Lookups by id happen for every notification and every thing of a fetch.
    IdHash<Thing *> m_byId;
    // Empty until asked for; m_placesLocale is the locale they were made in.
    mutable QHash<const Thing *, Places> m_places;
    mutable QLocale m_placesLocale;
};

#endif // THINGS_H
