/*
 * Extends a listener's settings with the folder it serves and the proxy's port, SSL flag and path
 * prefix. The setters signal only a real change, with one signal for the three proxy values, and
 * clone carries these and the five base values into a separate object.
 */
#include "admin/webserverconfiguration.h"

#include "core/assignchanged.h"

WebServerConfiguration::WebServerConfiguration(const QString &id, const QString &address, int port,
                                               bool authenticationEnabled, bool sslEnabled, QObject *parent)
    : ServerConfiguration(id, address, port, authenticationEnabled, sslEnabled, parent)
{
}

QString WebServerConfiguration::publicFolder() const
{
    return m_publicFolder;
}

void WebServerConfiguration::setPublicFolder(const QString &publicFolder)
{
    if (assignChanged(m_publicFolder, publicFolder))
        emit publicFolderChanged();
}

int WebServerConfiguration::proxyPort() const
{
    return m_proxyPort;
}

bool WebServerConfiguration::proxySslEnabled() const
{
    return m_proxySslEnabled;
}

QString WebServerConfiguration::proxyPathPrefix() const
{
    return m_proxyPathPrefix;
}

void WebServerConfiguration::setProxySettings(int port, bool sslEnabled, const QString &pathPrefix)
{
    if (port == m_proxyPort && sslEnabled == m_proxySslEnabled && pathPrefix == m_proxyPathPrefix)
        return;
    m_proxyPort = port;
    m_proxySslEnabled = sslEnabled;
    m_proxyPathPrefix = pathPrefix;
    emit proxySettingsChanged();
}

// The copy has no parent, so its deletion is up to the caller. It keeps the same id and therefore
// stands for the same listener when it is sent.
WebServerConfiguration *WebServerConfiguration::clone() const
{
    auto *copy = new WebServerConfiguration(id(), address(), port(), authenticationEnabled(), sslEnabled());
    copy->m_publicFolder = m_publicFolder;
    copy->setProxySettings(m_proxyPort, m_proxySslEnabled, m_proxyPathPrefix);
    return copy;
}
