/*
 * Pairs a server's uuid and name with an engine that is made once in the constructor and not
 * replaced. The setters signal only a real change, so setting the same value again has no effect.
 */
#include "hosts/configuredhost.h"

#include "engine/engine.h"

ConfiguredHost::ConfiguredHost(const QUuid &uuid, QObject *parent)
    : QObject(parent)
    , m_uuid(uuid)
    , m_engine(new Engine(this))
{
}

QUuid ConfiguredHost::uuid() const
{
    return m_uuid;
}

void ConfiguredHost::setUuid(const QUuid &uuid)
{
    if (m_uuid == uuid)
        return;
    m_uuid = uuid;
    emit uuidChanged();
}

QString ConfiguredHost::name() const
{
    return m_name;
}

void ConfiguredHost::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

Engine *ConfiguredHost::engine() const
{
    return m_engine;
}
