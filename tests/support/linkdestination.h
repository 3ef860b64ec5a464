#ifndef LINKDESTINATION_H
#define LINKDESTINATION_H

#include "faketunnelproxy.h"
#include "testcertificates.h"
#include "testserver.h"

#include <QHostAddress>
#include <QUrl>
#include <QUuid>

#include <memory>

// Where a test's link of a scheme goes: the test server, or for "tunnel"
// the stand-in of the tunnel proxy (on 127.0.0.1), which passes what it
// carries on to the server as the real proxy does.
class LinkDestination
{
public:
    // The server presents a certificate for certifiedName.
    bool listen(const QString &scheme, const QHostAddress &address, const QString &certifiedName)
    {
        m_server.setIdentity(TestCertificates::identity(certifiedName));
        if (!m_server.listen(address))
            return false;
        if (scheme == QLatin1String("tunnel")) {
            m_tunnelProxy = std::make_unique<FakeTunnelProxy>();
            m_tunnelProxy->coreServer = m_server.url();
            m_url = m_tunnelProxy->url(scheme, QUuid::createUuid());
            return m_tunnelProxy->port() != 0;
        }
        m_url = m_server.url(scheme);
        return true;
    }

    TestServer &server() { return m_server; }
    QUrl url() const { return m_url; }
    quint16 port() const { return quint16(m_url.port()); }

private:
    TestServer m_server;
    std::unique_ptr<FakeTunnelProxy> m_tunnelProxy;
    QUrl m_url;
};

#endif // LINKDESTINATION_H
