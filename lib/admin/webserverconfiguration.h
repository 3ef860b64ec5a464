#ifndef WEBSERVERCONFIGURATION_H
#define WEBSERVERCONFIGURATION_H

#include "admin/serverconfiguration.h"

// A web server of the server: a listener with the folder it serves and how
// it is reached behind a proxy. The proxy settings come only from the server;
// the interface shows them and never sends them.
class WebServerConfiguration : public ServerConfiguration
{
    Q_OBJECT
    Q_PROPERTY(QString publicFolder READ publicFolder WRITE setPublicFolder NOTIFY publicFolderChanged)
    Q_PROPERTY(int proxyPort READ proxyPort NOTIFY proxySettingsChanged)
    Q_PROPERTY(bool proxySslEnabled READ proxySslEnabled NOTIFY proxySettingsChanged)
    Q_PROPERTY(QString proxyPathPrefix READ proxyPathPrefix NOTIFY proxySettingsChanged)

public:
    explicit WebServerConfiguration(const QString &id, const QString &address = QString(), int port = 0,
                                    bool authenticationEnabled = false, bool sslEnabled = false,
                                    QObject *parent = nullptr);

    QString publicFolder() const;
    void setPublicFolder(const QString &publicFolder);

    int proxyPort() const;
    bool proxySslEnabled() const;
    QString proxyPathPrefix() const;
    // All three at once, announced once when any of them changed.
    void setProxySettings(int port, bool sslEnabled, const QString &pathPrefix);

    Q_INVOKABLE WebServerConfiguration *clone() const override;

signals:
    void publicFolderChanged();
    void proxySettingsChanged();

private:
    QString m_publicFolder;
    int m_proxyPort = 0;
    bool m_proxySslEnabled = false;
    QString m_proxyPathPrefix;
};

#endif // WEBSERVERCONFIGURATION_H
