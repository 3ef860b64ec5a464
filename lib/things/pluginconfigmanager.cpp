/*
 * Loads one plugin's configuration into a Params object and sends the edited list back. A new
 * engine or plugin first forgets the previous fetch, then starts another once both are present.
 * The reply arrives in getPluginConfigResponse(), which matches it by command id before touching
 * the params. Two members carry the state between these steps: m_pendingFetch names the one reply
 * still wanted, and m_fetched permits savePluginConfig(). ListFetches follows the same request for
 * the loading and failure properties.
 */
#include "things/pluginconfigmanager.h"

#include "engine/engine.h"
#include "things/paramwireform.h"
#include "things/thingmanager.h"
#include "things/thingsloggingcategories.h"
#include "types/param.h"
#include "types/params.h"
#include "types/plugin.h"

PluginConfigManager::PluginConfigManager(QObject *parent)
    : QObject(parent)
    , m_binding(this, dcThingManager())
    , m_params(new Params(this))
{
}

PluginConfigManager::~PluginConfigManager() = default;

Engine *PluginConfigManager::engine() const
{
    return m_binding.engine();
}

void PluginConfigManager::setEngine(Engine *engine)
{
    if (!m_binding.setEngine(engine, [this]() {
            forgetFetch();
            emit engineChanged();
        }))
        return;
    // Forgetting comes before the signal, so a handler of engineChanged that tries to save is
    // already refused.
    forgetFetch();
    emit engineChanged();
    if (engine && m_plugin)
        fetch();
}

Plugin *PluginConfigManager::plugin() const
{
    return m_plugin;
}

void PluginConfigManager::setPlugin(Plugin *plugin)
{
    if (plugin == m_plugin)
        return;
    // Without this, the later destruction of the previous plugin would clear m_fetched and
    // announce a change for the current one.
    disconnect(m_pluginWatch);
    m_plugin = plugin;
    if (plugin) {
        m_pluginWatch = connect(plugin, &QObject::destroyed, this, [this]() {
            // A fetch still running goes on: its failure, when the plugin
            // went with the link, still empties the list.
            m_fetched = false;
            // The QPointer is already null when destroyed is emitted, so handlers read no plugin
            // here.
            emit pluginChanged();
        });
    }
    forgetFetch();
    emit pluginChanged();
    if (plugin && m_binding.engine())
        fetch();
}

Params *PluginConfigManager::params() const
{
    return m_params;
}

bool PluginConfigManager::loading() const
{
    return m_listFetches.loading();
}

QVariantMap PluginConfigManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap PluginConfigManager::listStates() const
{
    return m_listFetches.states();
}

void PluginConfigManager::fetchAgain()
{
    m_listFetches.fetchAgain();
}

void PluginConfigManager::forgetFetch()
{
    // With no fetch pending, a late reply for the earlier engine or plugin no longer matches and
    // is dropped.
    m_pendingFetch = -1;
    m_fetched = false;
    m_listFetches.clear();
}

void PluginConfigManager::fetch()
{
    // The request is handed over as a function that reads m_plugin when it runs, not when it is
    // created. Should the plugin be gone by then, it returns -1 and sends nothing.
    m_listFetches.fetch(QStringLiteral("configuration"), tr("The plugin's settings could not be loaded."), [this]() {
        if (!m_plugin)
            return -1;
        const QVariantMap request{{QStringLiteral("pluginId"), m_plugin->pluginId()}};
        m_pendingFetch = m_binding.send(QStringLiteral("Integrations.GetPluginConfiguration"), request,
                                        &PluginConfigManager::getPluginConfigResponse);
        return m_pendingFetch;
    });
}

void PluginConfigManager::getPluginConfigResponse(int commandId, const QVariantMap &data)
{
    if (!m_binding.engine())
        return;
    // The thing manager knows from the plugin list which values are
    // passwords.
    qCDebug(dcThingManager()).noquote() << "plugin config response"
                                        << m_binding.engine()->thingManager()->loggable(data);
    // When the plugin changes twice quickly, say with fetches 7 and 8, m_pendingFetch is 8: reply
    // 7 stops here and cannot fill the list with the wrong plugin's values.
    if (commandId != m_pendingFetch) {
        qCDebug(dcThingManager()) << "Dropping the reply to an earlier plugin configuration fetch" << commandId;
        return;
    }
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    m_pendingFetch = -1;
    // Clearing before the outcome is checked means a failed fetch leaves no older values on
    // display, and a successful one does not add to them.
    m_params->clearModel();
    const auto configuration = data.constFind(QStringLiteral("configuration"));
    // A reply lacking the key counts as a failure, whereas an empty list under the key is a
    // success: the loop adds nothing and saving becomes possible.
    if (m_binding.replyFailed() || configuration == data.constEnd()) {
        qCWarning(dcThingManager()) << "Fetching the configuration of plugin"
                                    << (m_plugin ? m_plugin->name() : QString()) << "failed";
        // An answer without the values names no reason of its own.
        if (!m_binding.replyFailed())
            fetched.refuse();
        return;
    }
    for (const QVariant &entry : configuration->toList()) {
        auto *param = new Param();
        ParamWireForm::unpackParam(entry.toMap(), param);
        m_params->addParam(param);
    }
    m_fetched = true;
}

int PluginConfigManager::savePluginConfig()
{
    Engine *engine = m_binding.engine();
    if (!engine) {
        qCWarning(dcThingManager()) << "Cannot save a plugin configuration without an engine";
        return -1;
    }
    if (!m_plugin) {
        qCWarning(dcThingManager()) << "Cannot save a plugin configuration without a plugin";
        return -1;
    }
    // After a switch from plugin A to plugin B, the params still hold A's values until B's reply
    // arrives. This check keeps them from being sent under B's id.
    if (!m_fetched) {
        qCWarning(dcThingManager()) << "Not saving the configuration of plugin" << m_plugin->name()
                                    << "before it has been fetched";
        return -1;
    }
    // The whole list is sent, edited or not, as the params do not record which values were
    // changed.
    QVariantList configuration;
    for (const Param *param : m_params->params())
        configuration.append(ParamWireForm::packParam(param));
    return engine->thingManager()->setPluginConfiguration(m_plugin->pluginId(), configuration);
}
