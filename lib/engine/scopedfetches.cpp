#include "engine/scopedfetches.h"

#include "admin/systemcontroller.h"
#include "admin/zintuconfiguration.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/requestscopes.h"
#include "engine/engine.h"
#include "scripts/scriptmanager.h"
#include "things/thingmanager.h"

#include <QDebug>

#include <array>

namespace {

struct GatedRead
{
    // The request whose scopes decide.
    const char *method;
    void (*fetch)(Engine *engine);
};

// The reads the start leaves out without the scopes, each by the request
// that tells (the system controller's start asks for its packages when
// they are covered).
const std::array<GatedRead, 3> gatedReads{{
        {"Scripts.GetScripts", [](Engine *engine) { engine->scriptManager()->init(); }},
        {"Configuration.GetConfigurations", [](Engine *engine) { engine->zintuConfiguration()->init(); }},
        {"System.GetPackages", [](Engine *engine) { engine->systemController()->init(); }},
}};

} // namespace

ScopedFetches::ScopedFetches(Engine *engine)
    : QObject(engine),
      m_engine(engine)
{
    JsonRpcClient *client = engine->jsonRpcClient();
    connect(client, &JsonRpcClient::connectedChanged, this, [this]() { m_started = false; });
    connect(engine->thingManager(), &ThingManager::fetchingDataChanged, this, &ScopedFetches::onFetchingChanged);
    connect(client, &JsonRpcClient::permissionsChanged, this, &ScopedFetches::onPermissionsChanged);
}

void ScopedFetches::onFetchingChanged()
{
    // The engine starts the gated reads as the things are in; they went out
    // for the scopes of that moment.
    if (m_engine->thingManager()->fetchingData())
        return;
    m_started = true;
    m_read = m_engine->jsonRpcClient()->permissions();
}

void ScopedFetches::onPermissionsChanged()
{
    if (!m_started)
        return;
    const UserInfo::PermissionScopes now = m_engine->jsonRpcClient()->permissions();
    for (const GatedRead &read : gatedReads) {
        const QString method = QLatin1String(read.method);
        if (RequestScopes::covers(now, method) && !RequestScopes::covers(m_read, method)) {
            qDebug() << "Engine: the session's scopes now cover" << method << "; fetching it";
            read.fetch(m_engine);
        }
    }
    m_read = now;
}
