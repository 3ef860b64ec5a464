/*
 * Tracks one server's identity and derives its online state from its connections. Additions,
 * removals and state changes in the connection list all end in onConnectionsChanged(), which
 * updates the cached flag that online() returns. Names come in two grades: once one is confirmed,
 * announced ones are ignored.
 */
#include "zintuhost.h"

#include "core/displayablename.h"

#include <QDebug>

ZintuHost::ZintuHost(QObject *parent)
    : QObject(parent),
      m_connections(new Connections(this))
{
    connect(m_connections, &Connections::dataChanged, this, &ZintuHost::onConnectionsChanged);
    connect(m_connections, &Connections::connectionAdded, this, &ZintuHost::onConnectionsChanged);
    connect(m_connections, &Connections::connectionRemoved, this, &ZintuHost::onConnectionsChanged);
}

ZintuHost::~ZintuHost()
{
    qDebug() << "Deleting host:" << this << m_name;
}

QUuid ZintuHost::uuid() const
{
    return m_uuid;
}

void ZintuHost::setUuid(const QUuid &uuid)
{
    m_uuid = uuid;
}

QString ZintuHost::name() const
{
    return m_name;
}

void ZintuHost::setName(const QString &name)
{
    // Every way a name arrives (handshake, discovery, the host cache) ends
    // here, and the name is shown next to other servers' names.
    const QString shown = displayableName(name);
    if (m_name == shown)
        return;
    m_name = shown;
    emit nameChanged();
}

QString ZintuHost::version() const
{
    return m_version;
}

void ZintuHost::setVersion(const QString &version)
{
    if (m_version == version)
        return;
    m_version = version;
    emit versionChanged();
}

Connections *ZintuHost::connections() const
{
    return m_connections;
}

bool ZintuHost::online() const
{
    return m_online;
}

void ZintuHost::onConnectionsChanged()
{
    // Goes out before m_online is updated, and even if that stays the same. A slot that needs the
    // current state has to read the connections, as ZintuHostsFilterModel does.
    emit connectionChanged();

    bool online = false;
    for (int i = 0; i < m_connections->rowCount() && !online; ++i)
        online = m_connections->get(i)->online();
    if (online == m_online)
        return;
    m_online = online;
    emit onlineChanged();
}

void ZintuHost::setConfirmedName(const QString &name)
{
    // Set before setName(), so that slots on nameChanged already see it, and set even if the name
    // itself does not change. Nothing resets it.
    m_nameConfirmed = true;
    setName(name);
}

bool ZintuHost::nameConfirmed() const
{
    return m_nameConfirmed;
}

void ZintuHost::setAnnouncedName(const QString &name)
{
    if (!m_nameConfirmed)
        setName(name);
}
