#ifndef PLUGINCONFIGMANAGER_H
#define PLUGINCONFIGMANAGER_H

#include "connection/session/listfetches.h"
#include "engine/enginebinding.h"

#include <QObject>
#include <QPointer>

class Engine;
class Params;
class Plugin;

// The configuration of one server plugin, for a settings page: given an
// engine and a plugin it fetches the plugin's values into params, which the
// page edits in place, and saves them back. The save's reply comes as the
// engine's ThingManager::savePluginConfigReply.
//
// Only the reply to the latest fetch fills params, and a save is refused
// (-1) until a fetch of the current engine and plugin has succeeded: so one
// plugin's values never go to another, and a failed fetch never sends an
// empty configuration over the stored one.
class PluginConfigManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("types/params.h")
    Q_MOC_INCLUDE("types/plugin.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(Plugin *plugin READ plugin WRITE setPlugin NOTIFY pluginChanged)
    Q_PROPERTY(Params *params READ params CONSTANT)
    // Whether the plugin's values are on their way.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the values could not be loaded, under "configuration"; empty
    // while nothing failed.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)

public:
    explicit PluginConfigManager(QObject *parent = nullptr);
    ~PluginConfigManager() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    // The plugin list is rebuilt on every connection: a plugin that goes
    // reads as null, with pluginChanged.
    Plugin *plugin() const;
    void setPlugin(Plugin *plugin);

    // The values of the latest successful fetch, as edited since; empty
    // after a failed one. A change of engine or plugin to null keeps them.
    Params *params() const;
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for the values, when their request failed.
    Q_INVOKABLE void fetchAgain();

    // Sends the values and returns the command id; -1, with a warning,
    // without an engine or a plugin, or before a fetch has succeeded.
    Q_INVOKABLE int savePluginConfig();

signals:
    void engineChanged();
    void pluginChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();

private slots:
    void getPluginConfigResponse(int commandId, const QVariantMap &data);

private:
    // Forgets the values' origin; saving waits for the next fetch.
    void forgetFetch();
    void fetch();

    EngineBinding m_binding;
    QPointer<Plugin> m_plugin;
    QMetaObject::Connection m_pluginWatch;
    Params *m_params;
    int m_pendingFetch = -1;
    bool m_fetched = false;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
};

#endif // PLUGINCONFIGMANAGER_H
