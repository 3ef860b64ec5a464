/*
 * Keeps a plugin's name, id and parameter types; the types sit in a QPointer, so paramTypes()
 * returns null once they are destroyed.
 */
#include "types/plugin.h"

Plugin::Plugin(QObject *parent)
    : QObject(parent)
{
}

QString Plugin::name() const { return m_name; }
void Plugin::setName(const QString &name) { m_name = name; }

QUuid Plugin::pluginId() const { return m_pluginId; }
void Plugin::setPluginId(const QUuid &pluginId) { m_pluginId = pluginId; }

ParamTypes *Plugin::paramTypes() const { return m_paramTypes; }
void Plugin::setParamTypes(ParamTypes *paramTypes) { m_paramTypes = paramTypes; }
