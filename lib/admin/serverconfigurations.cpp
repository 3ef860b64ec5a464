/*
 * Presents listeners as rows of a list model and announces changes of their settings.
 * addConfigurations() appends the entries and then connects four signals of each to
 * announceItemChange() with the one role affected. Removal and lookup by id both go through
 * getConfiguration().
 */
#include "admin/serverconfigurations.h"

// Each role reads its value from the entry through its function. The id role has no matching
// connection in addConfigurations(), because an id cannot change.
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
    return m_byId.value(id);
}

void ServerConfigurations::addConfiguration(ServerConfiguration *configuration)
{
    addConfigurations({configuration});
}

void ServerConfigurations::addConfigurations(const QList<ServerConfiguration *> &configurations)
{
    // The rows exist before the signals are connected, so a handler called for a new entry refers
    // to one already listed.
    appendItems({configurations.cbegin(), configurations.cend()});
    for (ServerConfiguration *configuration : configurations) {
        // With this list as the context, the connection ends when either the entry or the list is
        // destroyed, and the captured pointers are not used afterwards.
        connect(configuration, &ServerConfiguration::addressChanged, this,
                [this, configuration]() { announceItemChange(configuration, {RoleAddress}); });
        connect(configuration, &ServerConfiguration::portChanged, this,
                [this, configuration]() { announceItemChange(configuration, {RolePort}); });
        connect(configuration, &ServerConfiguration::authenticationEnabledChanged, this,
                [this, configuration]() { announceItemChange(configuration, {RoleAuthenticationEnabled}); });
        connect(configuration, &ServerConfiguration::sslEnabledChanged, this,
                [this, configuration]() { announceItemChange(configuration, {RoleSslEnabled}); });
    }
}

void ServerConfigurations::removeConfiguration(const QString &id)
{
    // For an unknown id a null pointer goes to rowOf(), and its result straight to removeItemAt();
    // there is no check here, so both must go on accepting an entry that is not listed.
    removeItemAt(rowOf(getConfiguration(id)));
}

void ServerConfigurations::clear()
{
    // Deletion is deferred, so code further up the call stack that still holds an entry can finish
    // before it goes.
    clearItems(Disposal::DeleteLater);
}
