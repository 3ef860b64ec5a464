/*
 * Holds the settings of one listener and signals a change of each, apart from the id, which has no
 * setter. A setter emits only if assignChanged() returns true. Edits are meant for a clone(),
 * whose signals are its own, so they leave the original and its listeners alone.
 */
#include "admin/serverconfiguration.h"

#include "core/assignchanged.h"

ServerConfiguration::ServerConfiguration(const QString &id, const QString &address, int port,
                                         bool authenticationEnabled, bool sslEnabled, QObject *parent)
    : QObject(parent),
      m_id(id),
      m_address(address),
      m_port(port),
      m_authenticationEnabled(authenticationEnabled),
      m_sslEnabled(sslEnabled)
{
}

QString ServerConfiguration::id() const
{
    return m_id;
}

QString ServerConfiguration::address() const
{
    return m_address;
}

void ServerConfiguration::setAddress(const QString &address)
{
    if (assignChanged(m_address, address))
        emit addressChanged();
}

int ServerConfiguration::port() const
{
    return m_port;
}

void ServerConfiguration::setPort(int port)
{
    if (assignChanged(m_port, port))
        emit portChanged();
}

bool ServerConfiguration::authenticationEnabled() const
{
    return m_authenticationEnabled;
}

void ServerConfiguration::setAuthenticationEnabled(bool authenticationEnabled)
{
    if (assignChanged(m_authenticationEnabled, authenticationEnabled))
        emit authenticationEnabledChanged();
}

bool ServerConfiguration::sslEnabled() const
{
    return m_sslEnabled;
}

void ServerConfiguration::setSslEnabled(bool sslEnabled)
{
    if (assignChanged(m_sslEnabled, sslEnabled))
        emit sslEnabledChanged();
}

// Virtual so that a subclass can return its own type with its own fields; this version copies just
// the five values below.
ServerConfiguration *ServerConfiguration::clone() const
{
    // A field added to the class must be passed on here too, or the copy falls back to its
    // default. Connections are not copied: setting the port on the copy emits nothing from the
    // original.
    return new ServerConfiguration(m_id, m_address, m_port, m_authenticationEnabled, m_sslEnabled);
}
