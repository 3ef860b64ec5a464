/*
 * Tests PluginConfigManager, which loads a plugin's configuration into a list of params and sends
 * that list back on saving. Each test starts with a connected engine and the plugins it has
 * fetched, while TestPluginConfiguration plays the server's side and can hold fetches back, so a
 * test decides when and in which order they are answered. Most tests get their manager from
 * fetched(), with the first fetch already answered, and go on to save, fail or disconnect. The
 * others set engine and plugin themselves, to see when a fetch goes out and which reply counts.
 */
#include "enginefixture.h"
#include "testpluginconfiguration.h"

#include "things/pluginconfigmanager.h"
#include "types/param.h"
#include "types/params.h"
#include "types/plugin.h"
#include "types/plugins.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Both plugin ids have to be known to the test server, because plugin() searches the fetched list
// for them and gives null when there is no match.
const QUuid chargingPlugin("{4c1aebf3-48bc-543e-b313-a7fe15e67195}");
const QUuid devicesPlugin("{cb034129-a8e3-54f7-be7c-3948bf61a681}");
const QUuid cloudToken("{13d503f7-9637-5855-84a1-683117cfc4cc}");
const QUuid pollInterval("{39455d17-99cd-53ac-8a6c-64d80b101fd4}");
const QString fetchMethod = QStringLiteral("Integrations.GetPluginConfiguration");
const QString saveMethod = QStringLiteral("Integrations.SetPluginConfiguration");

// Builds one entry of a configuration as the server sends it, with the id written without braces.
QVariantMap wireParam(const QUuid &paramTypeId, const QVariant &value)
{
    return {{"paramTypeId", paramTypeId.toString(QUuid::WithoutBraces)}, {"value", value}};
}

// A Qt message handler is a plain function that gets no user data, so the test passes its list
// through this pointer. While it is null, messages are dropped.
QStringList *capturedLog = nullptr;
void captureMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (capturedLog)
        capturedLog->append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
}

} // namespace

class TestPluginConfigManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<EngineFixture> fixture;
    // Works on the fixture's server, so it has to go first. Declared after the fixture, it is also
    // destroyed before it.
    std::unique_ptr<TestPluginConfiguration> configurations;

    Plugin *plugin(const QUuid &pluginId) const
    {
        Plugins *plugins = fixture->thingManager()->plugins();
        for (int i = 0; i < plugins->rowCount(); ++i) {
            if (plugins->get(i)->pluginId() == pluginId)
                return plugins->get(i);
        }
        return nullptr;
    }

    // A manager on the fixture's engine, given the plugin, whose fetch has
    // been answered.
    std::unique_ptr<PluginConfigManager> fetched(const QUuid &pluginId)
    {
        auto manager = std::make_unique<PluginConfigManager>();
        // The manager is the parent, so the tester lives as long as the params it watches. It is
        // made before the fetch in order to see the rows arrive.
        new QAbstractItemModelTester(manager->params(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     manager.get());
        // Waits for one request more than there were before, so the helper also works when fetches
        // have already gone out.
        const int before = fixture->server.requestCount(fetchMethod);
        manager->setEngine(fixture->engine);
        manager->setPlugin(plugin(pluginId));
        // The request has to reach the server first; the sync() after it then lets the reply be
        // handled. Null means that one of them failed, so callers check the pointer before using
        // it.
        if (!fixture->server.waitForRequests(fetchMethod, before + 1, 10000) || !fixture->sync())
            return nullptr;
        return manager;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<EngineFixture>();
        configurations = std::make_unique<TestPluginConfiguration>(&fixture->server);
        QVERIFY(fixture->connectAndFetch());
        // Without this wait plugin() could still return null for a plugin that the server is about
        // to deliver.
        QVERIFY(QTest::qWaitFor([this]() { return fixture->thingManager()->plugins()->rowCount() == 2; }, 10000));
    }

    void cleanup()
    {
        configurations.reset();
        fixture.reset();
    }

    void oneFetchOnceEngineAndPluginAreSet_data()
    {
        QTest::addColumn<bool>("pluginFirst");
        QTest::newRow("plugin first") << true;
        QTest::newRow("engine first") << false;
    }

    // One half alone must not send anything; the second half sets off the fetch, whichever of the
    // two comes last.
    void oneFetchOnceEngineAndPluginAreSet()
    {
        QFETCH(bool, pluginFirst);
        PluginConfigManager manager;
        QSignalSpy engineChanged(&manager, &PluginConfigManager::engineChanged);
        QSignalSpy pluginChanged(&manager, &PluginConfigManager::pluginChanged);
        if (pluginFirst)
            manager.setPlugin(plugin(devicesPlugin));
        else
            manager.setEngine(fixture->engine);
        QVERIFY(fixture->sync());
        QCOMPARE(fixture->server.requestCount(fetchMethod), 0);
        if (pluginFirst)
            manager.setEngine(fixture->engine);
        else
            manager.setPlugin(plugin(devicesPlugin));
        // Setting the same plugin and engine again must have no effect: the counts below stay at
        // one fetch and one signal each.
        manager.setPlugin(plugin(devicesPlugin));
        manager.setEngine(fixture->engine);
        QVERIFY(fixture->sync());
        QCOMPARE(fixture->server.requestCount(fetchMethod), 1);
        QCOMPARE(engineChanged.count(), 1);
        QCOMPARE(pluginChanged.count(), 1);
        QCOMPARE(manager.params()->rowCount(), 1);
        QCOMPARE(manager.params()->get(0)->paramTypeId(), pollInterval);
        QCOMPARE(manager.params()->get(0)->value().toInt(), 10);
    }

    void onlyTheLatestFetchFillsTheList_data()
    {
        QTest::addColumn<bool>("latestFirst");
        QTest::newRow("the earlier reply comes last") << true;
        QTest::newRow("in order") << false;
    }

    // The plugin changes while its predecessor's fetch is still open. Whatever the order of the
    // replies, the list and the later save must belong to the second plugin.
    void onlyTheLatestFetchFillsTheList()
    {
        QFETCH(bool, latestFirst);
        configurations->holdFetches();
        PluginConfigManager manager;
        manager.setEngine(fixture->engine);
        manager.setPlugin(plugin(chargingPlugin));
        manager.setPlugin(plugin(devicesPlugin));
        QVERIFY(QTest::qWaitFor([&]() { return configurations->heldFetchCount() == 2; }, 10000));
        // The index counts the fetches still held. Releasing 1 answers the later fetch first and
        // leaves the earlier one at 0; releasing 0 twice answers them in order.
        configurations->releaseFetch(latestFirst ? 1 : 0);
        configurations->releaseFetch(0);
        QVERIFY(fixture->sync());
        QCOMPARE(manager.params()->rowCount(), 1);
        QCOMPARE(manager.params()->get(0)->paramTypeId(), pollInterval);
        QVERIFY(manager.savePluginConfig() > 0);
        QVERIFY(fixture->server.waitForRequest(saveMethod, 10000));
        // Saving must go to the plugin whose params are shown, not to the one that was set first.
        QCOMPARE(fixture->server.lastRequest(saveMethod).params.value("pluginId").toUuid(), devicesPlugin);
    }

    void aFailedFetchBlocksTheSave_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("error reply") << "error";
        QTest::newRow("refused") << "refused";
        // A reply that reports no error but carries no configuration counts as a failure too,
        // unlike one with an empty configuration, which can be saved.
        QTest::newRow("no configuration") << "no configuration";
        QTest::newRow("link dropped") << "dropped";
    }

    // Starts from a list with one param, then lets the fetch for another plugin fail. The list
    // must end up empty and saving must be refused, so that an empty list cannot overwrite a
    // configuration that was not read.
    void aFailedFetchBlocksTheSave()
    {
        QFETCH(QString, failure);
        // A list filled by an earlier fetch goes with the failed one.
        auto manager = fetched(devicesPlugin);
        QVERIFY(manager);
        QCOMPARE(manager->params()->rowCount(), 1);
        if (failure == "error")
            configurations->setFetchFailing(true);
        else if (failure == "refused")
            fixture->server.setReply(fetchMethod, TestServerReply::success({{"thingError", "ThingErrorPluginNotFound"}}));
        else if (failure == "no configuration")
            fixture->server.setReply(fetchMethod, TestServerReply::success({{"thingError", "ThingErrorNoError"}}));
        else
            configurations->holdFetches();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Fetching the configuration of plugin .* failed"));
        manager->setPlugin(plugin(chargingPlugin));
        // The first of the two requests came from fetched(), the second from the setPlugin()
        // above.
        QVERIFY(fixture->server.waitForRequests(fetchMethod, 2, 10000));
        // The link is closed once the request has arrived, so the fetch is lost while it is open.
        // The client then has to be connected again before sync() can work.
        if (failure == "dropped") {
            fixture->server.closeConnections();
            QVERIFY(QTest::qWaitFor([&]() { return manager->params()->rowCount() == 0; }, 10000));
            QVERIFY(QTest::qWaitFor([&]() { return fixture->engine->jsonRpcClient()->connected(); }, 10000));
        }
        QVERIFY(fixture->sync());
        QCOMPARE(manager->params()->rowCount(), 0);
        // Either wording will do, as the refusal does not read the same in each case. What counts
        // is the -1 and that no save request reaches the server.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot save|Not saving"));
        QCOMPARE(manager->savePluginConfig(), -1);
        QVERIFY(fixture->sync());
        QCOMPARE(fixture->server.requestCount(saveMethod), 0);
    }

    void anEmptyConfigurationCanBeSaved()
    {
        configurations->setConfiguration(chargingPlugin, {});
        auto manager = fetched(chargingPlugin);
        QVERIFY(manager);
        QCOMPARE(manager->params()->rowCount(), 0);
        QVERIFY(manager->savePluginConfig() > 0);
        QVERIFY(fixture->server.waitForRequest(saveMethod, 10000));
        const QVariantMap params = fixture->server.lastRequest(saveMethod).params;
        // The key itself has to be there: value() on a missing key would also give an empty list,
        // so the comparison below could not tell the two apart.
        QVERIFY(params.contains("configuration"));
        QCOMPARE(params.value("configuration").toList(), QVariantList());
    }

    // Saves one param each of several JSON types and checks that a type survives the way into the
    // list and back. The first value is edited in between, the others are left alone.
    void valuesAreSentBackAsTheyAre()
    {
        const QUuid number = QUuid::createUuid();
        const QUuid fraction = QUuid::createUuid();
        const QUuid flag = QUuid::createUuid();
        configurations->setConfiguration(devicesPlugin, {wireParam(pollInterval, 30), wireParam(number, 7),
                                                         wireParam(fraction, 2.5), wireParam(flag, true),
                                                         wireParam(cloudToken, "0042")});
        auto manager = fetched(devicesPlugin);
        QVERIFY(manager);
        QCOMPARE(manager->params()->rowCount(), 5);
        manager->params()->get(0)->setValue(45);
        // The spy is in place before the save, so it catches the one reply, which must carry the
        // command id that the call returned.
        QSignalSpy replies(fixture->thingManager(), &ThingManager::savePluginConfigReply);
        const int commandId = manager->savePluginConfig();
        QVERIFY(commandId > 0);
        QVERIFY(QTest::qWaitFor([&]() { return replies.count() == 1; }, 10000));
        QCOMPARE(replies.first().at(0).toInt(), commandId);
        QCOMPARE(replies.first().at(1).value<Thing::ThingError>(), Thing::ThingErrorNoError);

        // Compares the JSON text that was sent and not a QVariantMap, because a QJsonValue tells a
        // number from a string. The text 0042 would lose its zeros if it were turned into a number
        // on the way.
        const QJsonObject request = QJsonDocument::fromJson(fixture->server.lastRequest(saveMethod).text).object();
        const QJsonArray sent = request.value("params").toObject().value("configuration").toArray();
        QCOMPARE(sent.size(), 5);
        QCOMPARE(sent.at(0).toObject().value("paramTypeId").toString(), pollInterval.toString(QUuid::WithoutBraces));
        QCOMPARE(sent.at(0).toObject().value("value"), QJsonValue(45));
        QCOMPARE(sent.at(1).toObject().value("value"), QJsonValue(7));
        QCOMPARE(sent.at(2).toObject().value("value"), QJsonValue(2.5));
        QCOMPARE(sent.at(3).toObject().value("value"), QJsonValue(true));
        QCOMPARE(sent.at(4).toObject().value("value"), QJsonValue("0042"));
        QCOMPARE(configurations->configuration(devicesPlugin).at(4).toMap().value("value"), QVariant("0042"));
    }

    // The engine is checked first and the plugin after it, so each missing part has its own
    // warning, and both give -1.
    void savingNeedsAnEngineAndAPlugin()
    {
        PluginConfigManager manager;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without an engine"));
        QCOMPARE(manager.savePluginConfig(), -1);
        manager.setEngine(fixture->engine);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a plugin"));
        QCOMPARE(manager.savePluginConfig(), -1);
    }

    // Closing the link empties the engine's plugin list. The manager must then let go of its
    // plugin, with one signal, so that it does not keep a pointer to an object that is gone.
    void thePluginGoesWithTheEnginesList()
    {
        auto manager = fetched(chargingPlugin);
        QVERIFY(manager);
        QSignalSpy pluginChanged(manager.get(), &PluginConfigManager::pluginChanged);
        fixture->server.closeConnections();
        QVERIFY(QTest::qWaitFor([&]() { return manager->plugin() == nullptr; }, 10000));
        QCOMPARE(pluginChanged.count(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a plugin"));
        QCOMPARE(manager->savePluginConfig(), -1);
    }

    void anEngineChangeDropsTheOldEnginesReply()
    {
        // Declared before the manager and therefore destroyed after it, so the engine outlives the
        // manager that points to it.
        Engine other;
        QVERIFY(fixture->connectAnother(&other));
        configurations->holdFetches();
        PluginConfigManager manager;
        manager.setPlugin(plugin(devicesPlugin));
        manager.setEngine(fixture->engine);
        QVERIFY(QTest::qWaitFor([&]() { return configurations->heldFetchCount() == 1; }, 10000));
        manager.setEngine(&other);
        // Changing the engine fetches again through the new one, while the old engine's fetch is
        // still held.
        QVERIFY(QTest::qWaitFor([&]() { return configurations->heldFetchCount() == 2; }, 10000));
        // A held fetch is answered with the configuration in force when it is released. The new
        // engine's reply thus carries 20 and the old engine's late reply 99, which shows in the
        // list which of them was used.
        configurations->setConfiguration(devicesPlugin, {wireParam(pollInterval, 20)});
        configurations->releaseFetch(1);
        // The reply travels over the other engine's session, so that is the one to sync here. The
        // late reply below comes over the fixture's own session.
        QVERIFY(syncSession(other.jsonRpcClient()));
        QCOMPARE(manager.params()->get(0)->value().toInt(), 20);
        configurations->setConfiguration(devicesPlugin, {wireParam(pollInterval, 99)});
        configurations->releaseFetch(0);
        QVERIFY(fixture->sync());
        QCOMPARE(manager.params()->rowCount(), 1);
        QCOMPARE(manager.params()->get(0)->value().toInt(), 20);
    }

    // Records the log of a whole fetch and save with debug output switched on, then searches it
    // for the value.
    void noLogLineHoldsAPassword()
    {
        const QString secret = QStringLiteral("cloud-secret-0042");
        configurations->setConfiguration(chargingPlugin, {wireParam(cloudToken, secret)});
        QStringList log;
        capturedLog = &log;
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        auto manager = fetched(chargingPlugin);
        // No QVERIFY may come before the handler is restored: it would return from the function
        // and leave the global pointer aimed at a list that no longer exists. A missing manager is
        // therefore turned into -1 and checked further down.
        const int commandId = manager ? manager->savePluginConfig() : -1;
        // It is early enough to start the spy after the save, since the reply is read when the
        // event loop runs in the wait below.
        QSignalSpy replies(fixture->thingManager(), &ThingManager::savePluginConfigReply);
        const bool replied = QTest::qWaitFor([&]() { return replies.count() == 1; }, 10000);
        // Filter rules, message handler and pointer are global to the process, so all three are
        // put back before the first check can end the test.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);
        capturedLog = nullptr;

        QVERIFY(manager);
        QVERIFY(commandId > 0);
        QVERIFY(replied);
        QCOMPARE(manager->params()->get(0)->value().toString(), secret);
        const QString all = log.join('\n');
        // Shows that the recording worked and that the reply was logged; with an empty log the
        // check after it would pass without proving anything.
        QVERIFY(all.contains("plugin config response"));
        QVERIFY2(!all.contains(secret), qPrintable(all));
    }
};

// Needs an event loop for the connection and its timeouts but no GUI, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestPluginConfigManager)
#include "tst_pluginconfigmanager.moc"
