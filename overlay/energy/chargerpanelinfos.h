#ifndef CHARGERPANELINFOS_H
#define CHARGERPANELINFOS_H

#include "overlay/energy/chargerpanelinfo.h"
#include "types/objectlist.h"

// All messages of one charger's status panel, in the order the interface
// added them. Nothing stops two messages of one type; lookups by type take
// the first. A changed text or description is announced as a change of its
// one role.
class ChargerPanelInfos : public ObjectList<ChargerPanelInfo>
{
    Q_OBJECT

public:
    enum Roles {
        RoleType = Qt::UserRole,
        RoleIconType = Qt::UserRole + 1,
        RoleText = Qt::UserRole + 2,
        RoleDescription = Qt::UserRole + 3
    };
    Q_ENUM(Roles)

    explicit ChargerPanelInfos(QObject *parent = nullptr);

    Q_INVOKABLE void addPanelInfo(ChargerPanelInfo::Type type, ChargerPanelInfo::IconType iconType,
                                  const QString &text, const QString &description = QString());
    // Removes the message and deletes it later; one not in the list changes nothing.
    void removePanelInfo(ChargerPanelInfo *info);
    // The first message of that type; null when there is none.
    ChargerPanelInfo *getByType(ChargerPanelInfo::Type type) const;
};

#endif // CHARGERPANELINFOS_H
