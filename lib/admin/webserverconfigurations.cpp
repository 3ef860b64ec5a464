/*
 * Narrows an entry of the general listener list to a web server by checked cast.
 */
#include "admin/webserverconfigurations.h"

WebServerConfigurations::WebServerConfigurations(QObject *parent)
    : ServerConfigurations(parent)
{
}

WebServerConfiguration *WebServerConfigurations::getWebServerConfiguration(int index) const
{
    return qobject_cast<WebServerConfiguration *>(get(index));
}
