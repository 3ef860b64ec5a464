#ifndef TESTPLUGINCONFIGURATION_H
#define TESTPLUGINCONFIGURATION_H

#include "testserverreply.h"
#include "testserverrequest.h"

#include <QHash>
#include <QList>
#include <QUuid>
#include <QVariantList>

class TestServer;

// The configuration of the home's plugins on the test server, at first each
// param type's default value:
//   - "Integrations.GetPluginConfiguration" answers "configuration" (the
//     entries {"paramTypeId", "value"}) and "thingError"; an unknown plugin
//     gets "ThingErrorPluginNotFound" without "configuration";
//   - "Integrations.SetPluginConfiguration" stores "configuration" as it came
//     and answers "thingError".
// Fetches can be answered with an error status, or held back and then
// answered in any order.
class TestPluginConfiguration
{
public:
    explicit TestPluginConfiguration(TestServer *server);

    // The stored entries of a plugin, with the values as the client sent them.
    QVariantList configuration(const QUuid &pluginId) const;
    void setConfiguration(const QUuid &pluginId, const QVariantList &configuration);

    // Fetches are answered with the status "error" and no params.
    void setFetchFailing(bool failing) { m_fetchFailing = failing; }
    // From now on fetches wait for releaseFetch().
    void holdFetches() { m_holdFetches = true; }
    int heldFetchCount() const { return int(m_heldFetches.size()); }
    // Answers the held fetch of that position (0 the oldest) with the
    // configuration as stored now.
    void releaseFetch(int index);

private:
    TestServerReply fetchReply(const TestServerRequest &request) const;

    TestServer *m_server;
    QHash<QUuid, QVariantList> m_configurations;
    bool m_fetchFailing = false;
    bool m_holdFetches = false;
    QList<TestServerRequest> m_heldFetches;
};

#endif // TESTPLUGINCONFIGURATION_H
