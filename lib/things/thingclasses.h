#ifndef THINGCLASSES_H
#define THINGCLASSES_H

#include "core/idhash.h"
#include "types/objectlist.h"
#include "types/thingclass.h"

#include <QHash>
#include <QUuid>

// Every thing class of the connected server, in the order added. Classes do
// not change once read, so the list announces only rows and its count.
class ThingClasses : public ObjectList<ThingClass>
{
    Q_OBJECT

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleName,
        RoleDisplayName,
        RolePluginId,
        RoleVendorId,
        RoleInterfaces,
        RoleBaseInterface
    };
    Q_ENUM(Roles)

    explicit ThingClasses(QObject *parent = nullptr);

    Q_INVOKABLE int count() const;
    Q_INVOKABLE ThingClass *get(int index) const;
    // The first class with that id, or null.
    Q_INVOKABLE ThingClass *getThingClass(const QUuid &thingClassId) const;

    QList<ThingClass *> thingClasses() const;

    void addThingClass(ThingClass *thingClass);
    void clearModel();

private:
    // Every thing of a fetch looks its class up.
    IdHash<ThingClass *> m_byId;
};

#endif // THINGCLASSES_H
