#include "admin/serverconfigurations.h"

ServerConfigurations::ServerConfigurations(QObject *parent)
    : ObjectList({
          {RoleId, "id", [](const ServerConfiguration *c) { return QVariant(c->id()); }},
          {RoleAddress, "address", [](const ServerConfiguration *c) { return QVariant(c->address()); }},
          {RolePort, "port", [](const ServerConfiguration *c) { return QVariant(c->port()); }},
          {RoleAuthenticationEnabled, "authenticationEnabled",
           [](const ServerConfiguration *c) { return QVariant(c->authenticationEnabled()); }},
          {RoleSslEnabled, "sslEnabled", [](const ServerConfiguration *c) { return QVariant(c->sslEnabled()); }},
      }, parent)
{
}

ServerConfiguration *ServerConfigurations::get(int index) const
{
    return ObjectList::get(index);
}

ServerConfiguration *ServerConfigurations::getConfiguration(const QString &id) const
{
    return findFirst([&id](const ServerConfiguration *configuration) { return configuration->id() == id; });
}

void ServerConfigurations::addConfiguration(ServerConfiguration *configuration)
{
    appendItem(configuration);
    connect(configuration, &ServerConfiguration::addressChanged, this,
            [this, configuration]() { announceItemChange(configuration, {RoleAddress}); });
    connect(configuration, &ServerConfiguration::portChanged, this,
            [this, configuration]() { announceItemChange(configuration, {RolePort}); });
    connect(configuration, &ServerConfiguration::authenticationEnabledChanged, this,
            [this, configuration]() { announceItemChange(configuration, {RoleAuthenticationEnabled}); });
    connect(configuration, &ServerConfiguration::sslEnabledChanged, this,
            [this, configuration]() { announceItemChange(configuration, {RoleSslEnabled}); });
}

void ServerConfigurations::removeConfiguration(const QString &id)
{
    removeItemAt(rowOf(getConfiguration(id)));
}

void ServerConfigurations::clear()
{
    clearItems(Disposal::DeleteLater);
}
