#ifndef CONFIGUREDHOSTSMODEL_H
#define CONFIGUREDHOSTSMODEL_H

#include "hosts/configuredhost.h"
#include "types/objectlist.h"

#include <QHash>
#include <QPointer>

class ZintuHost;

// The server slots the user keeps, in display order, persisted in the
// settings group "ConfiguredHosts". Each slot follows its engine: it takes
// the uuid and name of the server its client connects to and becomes empty
// when the client drops its host. The list is never empty.
class ConfiguredHostsModel : public ObjectList<ConfiguredHost>
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    enum Roles {
        RoleUuid = Qt::UserRole,
        RoleEngine = Qt::UserRole + 1,
        RoleName = Qt::UserRole + 2
    };
    Q_ENUM(Roles)

    explicit ConfiguredHostsModel(QObject *parent = nullptr);

    Q_INVOKABLE int indexOf(ConfiguredHost *host) const;
    Q_INVOKABLE ConfiguredHost *createHost();
    // Removes the slot and forgets everything kept locally about its server:
    // token, host-cache entry, settings group, pinned certificate and
    // cached replies.
    Q_INVOKABLE void removeHost(int index);
    Q_INVOKABLE void move(int from, int to);

    void addHost(ConfiguredHost *host);
    void saveToDisk();

    int currentIndex() const;
    void setCurrentIndex(int index);

signals:
    void currentIndexChanged();

private:
    void followConnection(ConfiguredHost *host);
    void followName(ConfiguredHost *host);
    static void forgetServer(const QUuid &uuid);

    int m_currentIndex = 0;
    // The host each slot's client was last connected to, to tell the user
    // leaving a server from the host object going away (at exit, say).
    QHash<ConfiguredHost *, QPointer<ZintuHost>> m_followedHosts;
};

#endif // CONFIGUREDHOSTSMODEL_H
