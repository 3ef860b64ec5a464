#ifndef TUNNELPROXYSERVERCONFIGURATION_H
#define TUNNELPROXYSERVERCONFIGURATION_H

#include "admin/serverconfiguration.h"

// A remote tunnel proxy through which the server can be reached: its address
// and port name the proxy, and the interface builds the server's remote
// connections from them.
class TunnelProxyServerConfiguration : public ServerConfiguration
{
    Q_OBJECT
    Q_PROPERTY(bool ignoreSslErrors READ ignoreSslErrors WRITE setIgnoreSslErrors NOTIFY ignoreSslErrorsChanged)

public:
    explicit TunnelProxyServerConfiguration(const QString &id, const QString &address = QString(), int port = 0,
                                            bool authenticationEnabled = false, bool sslEnabled = false,
                                            bool ignoreSslErrors = false, QObject *parent = nullptr);

    bool ignoreSslErrors() const;
    void setIgnoreSslErrors(bool ignoreSslErrors);

    Q_INVOKABLE TunnelProxyServerConfiguration *clone() const override;

signals:
    void ignoreSslErrorsChanged();

private:
    bool m_ignoreSslErrors = false;
};

#endif // TUNNELPROXYSERVERCONFIGURATION_H
