/*
 * Checks the list of saved server slots against the settings it is loaded from and written to.
 * Most of the tests write slots with storeHosts, build a ConfiguredHostsModel that reads them, act
 * on it, and compare the model's names with storedNames. The rest connect a slot's client to a
 * TestServer and watch which uuid and name the slot takes and saves. A restart is played by
 * letting one model go out of scope and building another. The settings are shared between the
 * tests, so init empties them first; tokens and certificates are removed by the tests that depend
 * on their absence.
 */
#include "hosts/configuredhostsmodel.h"
#include "scripts/scriptautosaver.h"
#include "hosts/configuredhostsproxymodel.h"
#include "connection/session/certificatestore.h"
#include "engine/engine.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"
#include "hosts/hostcache.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include "testserver.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

class TestConfiguredHosts : public QObject
{
    Q_OBJECT

private:
    // Writes slots to the settings as a previous run would have.
    static void storeHosts(const QList<QPair<QUuid, QString>> &hosts, int currentIndex)
    {
        QSettings settings;
        // Without this, a shorter list would leave the higher numbered slots of a longer one
        // behind.
        settings.remove(QStringLiteral("ConfiguredHosts"));
        settings.beginGroup(QStringLiteral("ConfiguredHosts"));
        // Written as given, with no check against the number of slots, so that a test can store an
        // index that is out of range.
        settings.setValue(QStringLiteral("currentIndex"), currentIndex);
        for (int i = 0; i < hosts.count(); ++i) {
            settings.beginGroup(QString::number(i));
            settings.setValue(QStringLiteral("uuid"), hosts.at(i).first);
            settings.setValue(QStringLiteral("cachedName"), hosts.at(i).second);
            // Closes the slot's group before the next one opens; otherwise slot 1 would end up
            // nested as 0/1.
            settings.endGroup();
        }
    }

    // Reads the names back by counting up from slot 0 until a number is missing. A slot left over
    // after a removal would show up as an extra name at the end, while one behind a gap would not
    // be seen.
    static QStringList storedNames()
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("ConfiguredHosts"));
        QStringList names;
        for (int i = 0; settings.childGroups().contains(QString::number(i)); ++i)
            names.append(settings.value(QString::number(i) + QStringLiteral("/cachedName")).toString());
        return names;
    }

    // The names in row order, in the same form as storedNames, so that a test can hold the model
    // and the settings against one expected list.
    static QStringList names(const ConfiguredHostsModel &model)
    {
        QStringList result;
        for (int i = 0; i < model.rowCount(); ++i)
            result.append(model.get(i)->name());
        return result;
    }

private slots:
    // Qt Test calls this before each test function and, for the data-driven ones, before each row,
    // so no slot carries over from one to the next.
    void init()
    {
        QSettings().clear();
    }

    void aFirstStartHasOneEmptySlotAndWritesNothing()
    {
        ConfiguredHostsModel model;
        // In Fatal mode a breach of the item model rules, such as rows changing without the
        // matching signals, ends the program at the point where it happens.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.currentIndex(), 0);
        // A null uuid marks a slot that has no server yet. It has an engine all the same, so a
        // connection can be started from it.
        QVERIFY(model.get(0)->uuid().isNull());
        QVERIFY(model.get(0)->engine());
        // Building the model must not save the empty slot it makes up for itself.
        QVERIFY(!QSettings().childGroups().contains(QStringLiteral("ConfiguredHosts")));
        // The name role falls back to the uuid.
        QCOMPARE(model.data(model.index(0), ConfiguredHostsModel::RoleName).toUuid(), QUuid());
        // The engine is reached through get(), as above; the role gives an invalid QVariant even
        // though the slot has an engine.
        QVERIFY(!model.data(model.index(0), ConfiguredHostsModel::RoleEngine).isValid());
    }

    // Twelve slots are needed to tell numeric from text order: sorted as text, 10 and 11 would
    // come before 2. The stored index 20 is brought down to 11, the last row.
    void slotsAreLoadedInNumericOrderAndTheIndexIsClamped()
    {
        QList<QPair<QUuid, QString>> stored;
        for (int i = 0; i < 12; ++i)
            stored.append({QUuid::createUuid(), QStringLiteral("Server %1").arg(i)});
        storeHosts(stored, 20);

        ConfiguredHostsModel model;
        QCOMPARE(model.rowCount(), 12);
        QCOMPARE(model.currentIndex(), 11);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(model.get(i)->uuid(), stored.at(i).first);
            QCOMPARE(model.get(i)->name(), stored.at(i).second);
        }
    }

    // storeHosts saves a QUuid value, while here the uuid is a plain string without braces.
    // Neither a name nor a current index is stored, and the slot must load nevertheless.
    void aUuidStoredAsTextIsRead()
    {
        const QUuid uuid = QUuid::createUuid();
        QSettings settings;
        settings.setValue(QStringLiteral("ConfiguredHosts/0/uuid"), uuid.toString(QUuid::WithoutBraces));
        ConfiguredHostsModel model;
        QCOMPARE(model.get(0)->uuid(), uuid);
    }

    // Each row gives the current index and the row to remove, then the names left, the index
    // afterwards and whether currentIndexChanged is expected.
    void removal_data()
    {
        QTest::addColumn<int>("currentIndex");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<int>("newCurrentIndex");
        QTest::addColumn<bool>("indexSignal");

        // Index 2 no longer exists once two slots are left, so it drops to 1, which is still C,
        // and the change is signalled.
        QTest::newRow("first while the last is current") << 2 << 0 << QStringList{"B", "C"} << 1 << true;
        // The index keeps its number while that number is in range: 1 stood for B and now stands
        // for C, and no signal is sent.
        QTest::newRow("first while the middle is current") << 1 << 0 << QStringList{"B", "C"} << 1 << false;
        QTest::newRow("last while it is current") << 2 << 2 << QStringList{"A", "B"} << 1 << true;
        // Three slots have the rows 0 to 2, so 3 is the first row that is refused.
        QTest::newRow("out of range") << 0 << 3 << QStringList{"A", "B", "C"} << 0 << false;
    }

    void removal()
    {
        QFETCH(int, currentIndex);
        QFETCH(int, removed);
        QFETCH(QStringList, remaining);
        QFETCH(int, newCurrentIndex);
        QFETCH(bool, indexSignal);

        storeHosts({{QUuid::createUuid(), "A"}, {QUuid::createUuid(), "B"}, {QUuid::createUuid(), "C"}}, currentIndex);
        ConfiguredHostsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Created after the model has loaded, so it counts only what the removal causes.
        QSignalSpy indexSpy(&model, &ConfiguredHostsModel::currentIndexChanged);
        // The expected warning has to be announced before the call that prints it. The test also
        // fails if the warning does not come.
        if (removed >= model.rowCount())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot remove connection at index 3"));
        model.removeHost(removed);
        QCOMPARE(names(model), remaining);
        QCOMPARE(model.currentIndex(), newCurrentIndex);
        QCOMPARE(indexSpy.count(), indexSignal ? 1 : 0);
        if (removed < 3)
            QCOMPARE(storedNames(), remaining);
    }

    // Taking away the last slot still leaves one row, now with a null uuid, so the list does not
    // become empty.
    void removingTheOnlySlotLeavesAnEmptyOne()
    {
        storeHosts({{QUuid::createUuid(), "A"}}, 0);
        ConfiguredHostsModel model;
        model.removeHost(0);
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.get(0)->uuid().isNull());
    }

    // A server leaves traces in four places found by its uuid: the token, the certificate file,
    // the host cache entry and a settings group of its own. A second server has an entry in most
    // of them, to show that the removal does not reach further than the one uuid.
    void removalForgetsTheServer()
    {
        const QUuid removed = QUuid::createUuid();
        const QUuid kept = QUuid::createUuid();
        const QString key = removed.toString();
        storeHosts({{removed, "Gone"}, {kept, "Kept"}}, 0);
        TokenStore().addToken(key, "secret");
        TokenStore().addToken(kept.toString(), "other");
        CertificateStore certificates;
        QVERIFY(certificates.store(removed, "-----BEGIN CERTIFICATE-----\n"));
        QVERIFY(certificates.store(kept, "-----BEGIN CERTIFICATE-----\n"));
        {
            QSettings settings;
            settings.setValue(QStringLiteral("HostCache/") + key + QStringLiteral("/name"), "Gone");
            // Here the uuid, braces included, is itself the name of a top-level group, so
            // childGroups tells below whether anything in it is left.
            settings.setValue(key + QStringLiteral("/lastPage"), 3);
            settings.setValue(kept.toString() + QStringLiteral("/lastPage"), 1);
        }

        ConfiguredHostsModel model;
        model.removeHost(0);

        QVERIFY(!TokenStore().tokenExists(key));
        QVERIFY(TokenStore().tokenExists(kept.toString()));
        QVERIFY(!QFile::exists(certificates.filePath(removed)));
        QVERIFY(QFile::exists(certificates.filePath(kept)));
        QSettings settings;
        QVERIFY(!settings.contains(QStringLiteral("HostCache/") + key + QStringLiteral("/name")));
        QVERIFY(!settings.childGroups().contains(key));
        QVERIFY(settings.childGroups().contains(kept.toString()));
    }

    void removalForgetsTheServersCachedReplies()
    {
        const QUuid removed = QUuid::createUuid();
        const QUuid kept = QUuid::createUuid();
        storeHosts({{removed, "Gone"}, {kept, "Kept"}}, 0);
        for (const QUuid &server : {removed, kept}) {
            ReplyCache cache;
            cache.setServer(server);
            // The hash is given for the same method that is written next, after the server has
            // been chosen.
            cache.setHashes({{"Integrations.GetVendors", "h"}});
            cache.write("Integrations.GetVendors", {}, "en_GB", {{"vendors", QVariantList()}});
        }
        const QString removedFolder = ReplyCache::serverFolder(ReplyCache::defaultFolder(), removed);
        const QString keptFolder = ReplyCache::serverFolder(ReplyCache::defaultFolder(), kept);
        // Makes sure there is something to delete; if nothing had been written, the check after
        // the removal would pass for no reason.
        QVERIFY(QDir(removedFolder).exists());

        ConfiguredHostsModel model;
        model.removeHost(0);

        QVERIFY(!QDir(removedFolder).exists());
        QVERIFY(QDir(keptFolder).exists());
    }

    void removalForgetsTheServersAutosavedScripts()
    {
        const QUuid removed = QUuid::createUuid();
        const QUuid kept = QUuid::createUuid();
        // Both servers use the same script id, so the file that survives shows that the removal
        // goes by server and not by script.
        const QUuid script = QUuid::createUuid();
        storeHosts({{removed, "Gone"}, {kept, "Kept"}}, 0);
        for (const QUuid &server : {removed, kept}) {
            ScriptAutoSaver saver;
            saver.setServerUuid(server);
            saver.setScriptId(script);
            QVERIFY(saver.available());
        }
        // The savers have gone out of scope by now, so this also shows that their files outlast
        // them.
        QVERIFY(QDir(ScriptAutoSaver::folderPath(removed)).exists());

        ConfiguredHostsModel model;
        model.removeHost(0);

        QVERIFY(!QDir(ScriptAutoSaver::folderPath(removed)).exists());
        QVERIFY(QFile::exists(ScriptAutoSaver::filePath(kept, script)));
    }

    // Three ways for a session to end for good, each with the error the client must report.
    void aSlotKeepsItsServerWhenTheSessionGivesUp_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("error");
        QTest::newRow("a message above the limit") << "overflow" << int(JsonRpcClient::SessionErrorMessageTooLarge);
        QTest::newRow("a Hello failing twice") << "hello" << int(JsonRpcClient::SessionErrorHandshakeFailed);
        QTest::newRow("a changed certificate") << "certificate" << int(JsonRpcClient::SessionErrorCertificateChanged);
    }

    void aSlotKeepsItsServerWhenTheSessionGivesUp()
    {
        QFETCH(QString, cause);
        QFETCH(int, error);
        TestServer server;
        QVERIFY(server.listen());
        // Keeps tokens and certificates left by earlier tests out of this session.
        QFile::remove(TokenStore::defaultFilePath());
        QDir(CertificateStore::defaultFolder()).removeRecursively();
        const QString scheme = cause == "certificate" ? QStringLiteral("zintus") : QStringLiteral("zintu");
        if (cause == "certificate") {
            // Stores a certificate of another identity under this server's uuid, so that the one
            // presented in the handshake does not match the saved one.
            QVERIFY(CertificateStore().store(server.serverUuid(),
                                             TestCertificates::identity(QStringLiteral("old.example")).certificate.toPem()));
        }

        ConfiguredHostsModel model;
        ConfiguredHost *slot = model.get(0);
        JsonRpcClient *client = slot->engine()->jsonRpcClient();
        // A minute is far longer than the waits below, so no new attempt interferes with the
        // checks.
        client->connection()->setReconnectDelays(60000, 60000);
        ZintuHosts hosts;
        ZintuHost *host = hosts.createLanHost(QStringLiteral("saved"), server.url(scheme));
        // The uuid is known before connecting, so the slot can name its server even where the
        // handshake fails.
        host->setUuid(server.serverUuid());
        if (cause == "hello")
            server.setReply(QStringLiteral("JSONRPC.Hello"), TestServerReply::error(QStringLiteral("Broken")));
        if (cause == "overflow")
            client->setMaximumMessageSize(64 * 1024);
        client->connectToHost(host);
        if (cause == "overflow") {
            QTRY_VERIFY(client->connected());
            // The text is never closed, so it cannot be read as a complete message. Its 128 KiB
            // exceed the limit of 64 KiB set above, and that alone ends the session. This case
            // needs a finished handshake first; the other two fail during it.
            server.sendRaw("{\"notification\": \"Tags.TagAdded\", \"params\": {\"blob\": \"" + QByteArray(128 * 1024, 'x'));
        }

        QTRY_COMPARE(int(client->sessionError()), error);
        QVERIFY(server.waitForNoConnections());
        // Giving up keeps the host and the uuid, in the slot and in the settings. A disconnect on
        // request empties the slot instead, as aSlotFollowsItsConnection shows.
        QCOMPARE(client->currentHost(), host);
        QCOMPARE(slot->uuid(), server.serverUuid());
        QCOMPARE(QSettings().value(QStringLiteral("ConfiguredHosts/0/uuid")).toUuid(), server.serverUuid());
    }

    // A start with the "connect" option whose certificate question was
    // still open when the program ended: the next start finds the slot's
    // server as it was saved.
    void aRunEndingBeforeAnAddressNamedItsServerChangesNothingStored()
    {
        TestServer server;
        QVERIFY(server.listen());
        QDir(CertificateStore::defaultFolder()).removeRecursively();
        // The expired certificate makes the client ask before it goes on.
        server.setIdentity(TestCertificates::expired());
        const QUuid saved = QUuid::createUuid();
        storeHosts({{saved, "Home"}}, 0);
        {
            ConfiguredHostsModel model;
            HostCache hostCache;
            ConfiguredHost *slot = model.get(0);
            JsonRpcClient *client = slot->engine()->jsonRpcClient();
            QSignalSpy question(client, &JsonRpcClient::verifyConnectionCertificate);
            // The host is made from the address alone and no uuid is set on it here, so the
            // handshake would have to supply one.
            client->connectToHost(hostCache.createLanHost(server.url(QStringLiteral("zintus")).toString()));
            // The question is left unanswered, and the end of the block destroys the model while
            // it is still open.
            QTRY_COMPARE(question.count(), 1);
        }

        ConfiguredHostsModel model;
        QCOMPARE(model.get(0)->uuid(), saved);
        QCOMPARE(storedNames(), QStringList{"Home"});
    }

    void aServerSignedInToByAddressIsFoundAgainAfterARestart()
    {
        TestServer server;
        QVERIFY(server.listen());
        QFile::remove(TokenStore::defaultFilePath());
        server.setHelloValue(QStringLiteral("authenticationRequired"), true);
        server.setHelloValue(QStringLiteral("authenticated"), false);
        // Answers each Hello by the token it carries: without "signed-in" the client must log in,
        // with it the session is accepted at once. The other values stay as the server has them.
        server.setHandler(QStringLiteral("JSONRPC.Hello"), [&server](const TestServerRequest &request) {
            QVariantMap params = server.helloParams();
            params.insert(QStringLiteral("authenticated"), request.token == QLatin1String("signed-in"));
            return TestServerReply::success(params);
        });
        // Hands out the very token the Hello handler looks for, which ties the login of the first
        // run to the second.
        server.setReply(QStringLiteral("JSONRPC.Authenticate"),
                        TestServerReply::success({{"success", true}, {"token", "signed-in"}, {"username", "anna"},
                                                  {"scopes", QStringList{"PermissionScopeAdmin"}}}));
        {
            ConfiguredHostsModel model;
            HostCache hostCache;
            ConfiguredHost *slot = model.get(0);
            JsonRpcClient *client = slot->engine()->jsonRpcClient();
            // A typed address: the server's uuid is learnt in the handshake.
            ZintuHost *host = hostCache.createHostForAddress(server.url(QStringLiteral("zintu")).toString());
            QVERIFY(host);
            client->connectToHost(host);
            QTRY_VERIFY(client->authenticationRequired());
            client->authenticate(QStringLiteral("anna"), QStringLiteral("pw"), QStringLiteral("desk"));
            QTRY_VERIFY(client->connected());
            // As the interface does once connected.
            hostCache.cacheHost(client->currentHost());
            QCOMPARE(slot->uuid(), server.serverUuid());
            QCOMPARE(QSettings().value(QStringLiteral("ConfiguredHosts/0/uuid")).toUuid(), server.serverUuid());
        }

        // The next start finds the server of the slot and connects without a login.
        ConfiguredHostsModel model;
        HostCache hostCache;
        ConfiguredHost *slot = model.get(0);
        QCOMPARE(slot->uuid(), server.serverUuid());
        ZintuHost *host = hostCache.find(slot->uuid());
        QVERIFY(host);
        // The same server object serves both runs, so the login of the first one must not be
        // counted below.
        server.clearRequests();
        slot->engine()->jsonRpcClient()->connectToHost(host);
        QTRY_VERIFY(slot->engine()->jsonRpcClient()->connected());
        QCOMPARE(server.requestCount(QStringLiteral("JSONRPC.Authenticate")), 0);
    }

    // The second argument is the row where the slot ends up: moving 0 to 2 turns A B C into B C A.
    // Qt's beginMoveRows would count that destination as 3.
    void moveReordersAndSaves()
    {
        storeHosts({{QUuid::createUuid(), "A"}, {QUuid::createUuid(), "B"}, {QUuid::createUuid(), "C"}}, 0);
        ConfiguredHostsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.move(0, 2);
        QCOMPARE(names(model), (QStringList{"B", "C", "A"}));
        QCOMPARE(storedNames(), (QStringList{"B", "C", "A"}));
        model.move(2, 0);
        QCOMPARE(names(model), (QStringList{"A", "B", "C"}));
        // Row 5 does not exist among three slots, so the call changes nothing.
        model.move(1, 5);
        QCOMPARE(names(model), (QStringList{"A", "B", "C"}));
    }

    void theCurrentIndexIsWrittenAtOnce()
    {
        ConfiguredHostsModel model;
        // Adds a second slot, without which index 1 would be out of range.
        model.createHost();
        QSignalSpy spy(&model, &ConfiguredHostsModel::currentIndexChanged);
        model.setCurrentIndex(1);
        model.setCurrentIndex(1);
        QCOMPARE(spy.count(), 1);
        // Read while the model is still alive, so the value was written when it was set and not on
        // destruction. Setting the same index twice gave one signal.
        QCOMPARE(QSettings().value(QStringLiteral("ConfiguredHosts/currentIndex")).toInt(), 1);
    }

    void aSlotFollowsItsConnection()
    {
        TestServer server;
        QVERIFY(server.listen());
        server.setHelloValue(QStringLiteral("name"), QStringLiteral("Garage server"));

        ConfiguredHostsModel model;
        ConfiguredHost *slot = model.get(0);
        ZintuHosts hosts;
        ZintuHost *host = hosts.createLanHost(QStringLiteral("typed in"), server.url(QStringLiteral("zintu")));
        JsonRpcClient *client = slot->engine()->jsonRpcClient();
        client->connectToHost(host);
        QTRY_VERIFY(client->connected());
        // The name from the server's Hello replaces the one the host was created with.
        QTRY_COMPARE(slot->name(), QStringLiteral("Garage server"));
        QCOMPARE(slot->uuid(), server.serverUuid());
        QCOMPARE(storedNames(), QStringList{"Garage server"});
        QCOMPARE(model.data(model.index(0), ConfiguredHostsModel::RoleName).toString(), QStringLiteral("Garage server"));

        // A disconnect on request gives the slot up: it loses its uuid and name but remains in the
        // list, and is still stored as one slot with an empty name.
        client->disconnectFromHost();
        QTRY_VERIFY(slot->uuid().isNull());
        QVERIFY(slot->name().isEmpty());
        QCOMPARE(storedNames(), QStringList{QString()});
    }

    void theProxyListsTheCurrentServerFirst()
    {
        const QUuid a = QUuid::createUuid();
        const QUuid b = QUuid::createUuid();
        const QUuid c = QUuid::createUuid();
        storeHosts({{a, "A"}, {b, "B"}, {c, "C"}}, 0);
        ConfiguredHostsModel model;
        ConfiguredHostsProxyModel proxy;
        // Attached before the model is set, so that filling the proxy is checked too.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        proxy.setModel(&model);
        QCOMPARE(proxy.property("count").toInt(), 3);
        QCOMPARE(proxy.get(0)->name(), QStringLiteral("A"));
        // The current server moves to the top and the others keep their order: A B C becomes C A
        // B.
        proxy.setCurrentHost(c);
        QCOMPARE(proxy.get(0)->name(), QStringLiteral("C"));
        QCOMPARE(proxy.get(1)->name(), QStringLiteral("A"));
        QCOMPARE(proxy.get(2)->name(), QStringLiteral("B"));
        QCOMPARE(proxy.get(3), nullptr);
    }
};

// The Q_OBJECT class is declared in a .cpp file, so its moc file has to be included below for the
// test to link.
QTEST_MAIN(TestConfiguredHosts)
#include "tst_configuredhosts.moc"
