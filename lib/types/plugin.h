#ifndef PLUGIN_H
#define PLUGIN_H

#include "types/paramtypes.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

// One integration plugin of the server, with the parameter types of its
// configuration.
class Plugin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QUuid pluginId READ pluginId CONSTANT)
    Q_PROPERTY(ParamTypes *paramTypes READ paramTypes CONSTANT)

public:
    explicit Plugin(QObject *parent = nullptr);

    QString name() const;
    void setName(const QString &name);

    QUuid pluginId() const;
    void setPluginId(const QUuid &pluginId);

    ParamTypes *paramTypes() const;
    // Only stores the pointer; the creator makes the plugin its parent.
    void setParamTypes(ParamTypes *paramTypes);

private:
    QString m_name;
    QUuid m_pluginId;
    QPointer<ParamTypes> m_paramTypes;
};

#endif // PLUGIN_H
