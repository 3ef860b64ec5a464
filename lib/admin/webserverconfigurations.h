#ifndef WEBSERVERCONFIGURATIONS_H
#define WEBSERVERCONFIGURATIONS_H

#include "admin/serverconfigurations.h"
#include "admin/webserverconfiguration.h"

// The server's web servers; the configuration manager lists only
// WebServerConfiguration entries here.
class WebServerConfigurations : public ServerConfigurations
{
    Q_OBJECT

public:
    explicit WebServerConfigurations(QObject *parent = nullptr);

    // The entry at that row; null out of range or for an entry of another class.
    Q_INVOKABLE WebServerConfiguration *getWebServerConfiguration(int index) const;
};

#endif // WEBSERVERCONFIGURATIONS_H
