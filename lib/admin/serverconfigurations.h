#ifndef SERVERCONFIGURATIONS_H
#define SERVERCONFIGURATIONS_H

#include "admin/serverconfiguration.h"
#include "types/objectlist.h"

// The server's listeners of one kind, in the order added. The list owns its
// entries and announces a change of an entry's address, port or flags as a
// data change of that role in its row.
class ServerConfigurations : public ObjectList<ServerConfiguration>
{
    Q_OBJECT

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleAddress,
        RolePort,
        RoleAuthenticationEnabled,
        RoleSslEnabled
    };
    Q_ENUM(Roles)

    explicit ServerConfigurations(QObject *parent = nullptr);

    Q_INVOKABLE ServerConfiguration *get(int index) const;
    // The first entry with that id, or null.
    Q_INVOKABLE ServerConfiguration *getConfiguration(const QString &id) const;

    void addConfiguration(ServerConfiguration *configuration);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addConfigurations(const QList<ServerConfiguration *> &configurations);
    // Removes the first entry with that id, which is deleted later; an
    // unknown id changes nothing.
    void removeConfiguration(const QString &id);
    // Announces the reset and the count also when the list was empty.
    void clear();

private:
    ObjectIndex<ServerConfiguration, QString> m_byId{this, [](const ServerConfiguration *c) { return c->id(); }};
};

#endif // SERVERCONFIGURATIONS_H
