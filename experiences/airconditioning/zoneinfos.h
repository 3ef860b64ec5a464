#ifndef ZONEINFOS_H
#define ZONEINFOS_H

#include "experiences/airconditioning/zoneinfo.h"

#include "core/idhash.h"
#include "types/objectlist.h"

#include <QUuid>

// The server's air-conditioning zones in the order they became known. The
// list owns its zones; only a new name is announced as a change of a row.
class ZoneInfos : public ObjectList<ZoneInfo>
{
    Q_OBJECT

public:
    enum Roles { RoleId = Qt::UserRole, RoleName };
    Q_ENUM(Roles)

    explicit ZoneInfos(QObject *parent = nullptr);

    Q_INVOKABLE ZoneInfo *get(int index) const;
    // The first zone with that id, or null.
    Q_INVOKABLE ZoneInfo *getZoneInfo(const QUuid &zoneId) const;

    void addZoneInfo(ZoneInfo *zoneInfo);
    // Removes the first zone with that id, deleted later; nothing without one.
    void removeZoneInfo(const QUuid &zoneId);
    // Every zone goes, deleted later.
    void clear();

private:
    // Every zone of a reply or a notification is looked up by its id.
    ObjectIndex<ZoneInfo, HashedUuid> m_byId{this, [](const ZoneInfo *zone) { return HashedUuid(zone->id()); }};
};

#endif // ZONEINFOS_H
