/*
 * Adds one flag, whether SSL errors are ignored, to the connection data that the base class keeps.
 * The setter announces only a real change.
 */
#include "admin/tunnelproxyserverconfiguration.h"

#include "core/assignchanged.h"

TunnelProxyServerConfiguration::TunnelProxyServerConfiguration(const QString &id, const QString &address, int port,
                                                               bool authenticationEnabled, bool sslEnabled,
                                                               bool ignoreSslErrors, QObject *parent)
    : ServerConfiguration(id, address, port, authenticationEnabled, sslEnabled, parent),
      m_ignoreSslErrors(ignoreSslErrors)
{
}

bool TunnelProxyServerConfiguration::ignoreSslErrors() const
{
    return m_ignoreSslErrors;
}

void TunnelProxyServerConfiguration::setIgnoreSslErrors(bool ignoreSslErrors)
{
    if (assignChanged(m_ignoreSslErrors, ignoreSslErrors))
        emit ignoreSslErrorsChanged();
}

TunnelProxyServerConfiguration *TunnelProxyServerConfiguration::clone() const
{
    // The copy takes all six values but no parent, so whoever calls clone() has to delete it or
    // give it one.
    return new TunnelProxyServerConfiguration(id(), address(), port(), authenticationEnabled(), sslEnabled(),
                                              m_ignoreSslErrors);
}
