#ifndef PLUGINS_H
#define PLUGINS_H

#include "core/idhash.h"
#include "types/objectlist.h"
#include "types/plugin.h"

// The server's plugins. Unlike the other lists it has no count property and
// announces no count change: adding neither takes ownership (the creator
// parents the plugin to the list) nor signals, and clearing deletes the
// plugins later without a signal.
class Plugins : public ObjectList<Plugin, ObjectListModelBase>
{
    Q_OBJECT

public:
    enum Roles {
        RoleName = Qt::UserRole,
        RolePluginId
    };
    Q_ENUM(Roles)

    explicit Plugins(QObject *parent = nullptr);

    QList<Plugin *> plugins() const;

    Q_INVOKABLE int count() const;
    Q_INVOKABLE Plugin *getPlugin(const QUuid &pluginId) const;

    void addPlugin(Plugin *plugin);
    void clearModel();

private:
    ObjectIndex<Plugin, HashedUuid> m_byId{this, [](const Plugin *p) { return HashedUuid(p->pluginId()); }};
};

#endif // PLUGINS_H
