/*
 * Holds a list of configuration entries for each plugin of the test server's home and answers the
 * fetch and set methods from it. The constructor fills the lists from the param types' defaults
 * and registers both handlers. A fetch is answered at once or queued until releaseFetch(), and
 * both ways go through fetchReply(), so a queued one sees the state at its release.
 */
#include "testpluginconfiguration.h"

#include "samplehome.h"
#include "testserver.h"

namespace {

QUuid pluginIdOf(const TestServerRequest &request)
{
    return QUuid(request.params.value(QStringLiteral("pluginId")).toString());
}

} // namespace

TestPluginConfiguration::TestPluginConfiguration(TestServer *server)
    : m_server(server)
{
    // Read once, here: plugins added to the home later stay unknown unless setConfiguration()
    // stores a list for them.
    for (const QVariant &plugin : m_server->home().plugins) {
        const QVariantMap pluginMap = plugin.toMap();
        // A plugin without param types still gets an empty list, which makes it known and keeps it
        // from "ThingErrorPluginNotFound".
        QVariantList configuration;
        for (const QVariant &paramType : pluginMap.value(QStringLiteral("paramTypes")).toList()) {
            const QVariantMap paramTypeMap = paramType.toMap();
            configuration.append(QVariantMap{{QStringLiteral("paramTypeId"), paramTypeMap.value(QStringLiteral("id"))},
                                             {QStringLiteral("value"), paramTypeMap.value(QStringLiteral("defaultValue"))}});
        }
        m_configurations.insert(QUuid(pluginMap.value(QStringLiteral("id")).toString()), configuration);
    }

    m_server->setHandler(QStringLiteral("Integrations.GetPluginConfiguration"),
                         [this](const TestServerRequest &request) {
                             // Holding comes before the failure check, so whether a held fetch
                             // fails is decided when it is released.
                             if (m_holdFetches) {
                                 m_heldFetches.append(request);
                                 return TestServerReply::none();
                             }
                             return fetchReply(request);
                         });
    m_server->setHandler(QStringLiteral("Integrations.SetPluginConfiguration"),
                         [this](const TestServerRequest &request) {
                             const QUuid pluginId = pluginIdOf(request);
                             // Checked first because insert() would add an unknown id and make it
                             // known to later fetches.
                             if (!m_configurations.contains(pluginId))
                                 return TestServerReply::success(
                                         {{QStringLiteral("thingError"), QStringLiteral("ThingErrorPluginNotFound")}});
                             // Replaces the whole list without merging, so a param missing from
                             // the request is gone afterwards.
                             m_configurations.insert(pluginId,
                                                     request.params.value(QStringLiteral("configuration")).toList());
                             return TestServerReply::success(
                                     {{QStringLiteral("thingError"), QStringLiteral("ThingErrorNoError")}});
                         });
}

QVariantList TestPluginConfiguration::configuration(const QUuid &pluginId) const
{
    return m_configurations.value(pluginId);
}

void TestPluginConfiguration::setConfiguration(const QUuid &pluginId, const QVariantList &configuration)
{
    m_configurations.insert(pluginId, configuration);
}

void TestPluginConfiguration::releaseFetch(int index)
{
    // The index must be below heldFetchCount(). Later fetches move up, so releasing 0 twice
    // answers the two oldest.
    const TestServerRequest request = m_heldFetches.takeAt(index);
    m_server->reply(request, fetchReply(request));
}

TestServerReply TestPluginConfiguration::fetchReply(const TestServerRequest &request) const
{
    // A failing fetch is refused before its plugin is looked at, so unknown plugins get the error
    // status too.
    if (m_fetchFailing)
        return TestServerReply::error(QStringLiteral("Plugin configuration unavailable"));
    const QUuid pluginId = pluginIdOf(request);
    if (!m_configurations.contains(pluginId))
        return TestServerReply::success({{QStringLiteral("thingError"), QStringLiteral("ThingErrorPluginNotFound")}});
    return TestServerReply::success({{QStringLiteral("thingError"), QStringLiteral("ThingErrorNoError")},
                                     {QStringLiteral("configuration"), m_configurations.value(pluginId)}});
}
