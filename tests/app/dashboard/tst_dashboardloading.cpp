// The dashboard model against the test server's app data, kept there as the
// dashboard page keeps it: what the model says while the stored dashboard
// is on its way, once it is in, and when its load failed; and that a stored
// text that is no dashboard stays on the server until the person replaces
// it.

#include "appdata/appdata.h"
#include "dashboard/dashboardjson.h"
#include "dashboard/dashboardmodel.h"
#include "dashboard/keptdashboard.h"
#include "registration/coreregistration.h"

#include "connection/hosts/zintuhost.h"
#include "connection/session/jsonrpcclient.h"
#include "enginefixture.h"
#include "testappdatastore.h"
#include "testbounds.h"
#include "testlogcapture.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {
const QString group = QStringLiteral("dashboard-1");
const QString key = QStringLiteral("dashboardConfig");
const QString oneTile = QStringLiteral("[{\"type\":\"webview\",\"url\":\"https://example.com/weather\"}]");
const QString noTiles = QStringLiteral("No tiles yet.");
const QString loadingText = QStringLiteral("Loading the dashboard…");
const QString unreadableText = QStringLiteral("The dashboard stored on the server could not be read. It stays there "
                                              "unchanged, and changes made here stay on this device.");
const QString conflictText = QStringLiteral("Another dashboard was stored on the server while changes made here were "
                                            "not stored yet. Choose which one to keep.");
const QString refusedText = QStringLiteral("The dashboard could not be loaded, so changes stay on this device. The "
                                           "server said: AppData backend unavailable");
// A stored text that is no dashboard.
const QString unread = QStringLiteral("{not json");
const QUuid ruleId = QUuid(QStringLiteral("{c1a2b3d4-e5f6-4789-8abc-def012345678}"));
const QString twoScenes = QStringLiteral("[{\"ruleId\":\"%1\",\"type\":\"scene\"},{\"ruleId\":\"%1\",\"type\":\"scene\"}]")
                                  .arg(ruleId.toString(QUuid::WithoutBraces));
const QString dropped = QStringLiteral("Dropping the dashboard kept on this device");
// A stored dashboard of whose two tiles one cannot be shown.
const QString readInPart = QStringLiteral("[{\"thingId\":5,\"type\":\"thing\"},{\"ruleId\":\"%1\",\"type\":\"scene\"}]")
                                   .arg(ruleId.toString(QUuid::WithoutBraces));
// Another one, of whose three tiles two cannot be shown.
const QString otherReadInPart = QStringLiteral("[{\"type\":\"clock\"},{\"ruleId\":\"%1\",\"type\":\"scene\"},"
                                               "{\"thingId\":\"not-a-uuid\",\"type\":\"state\"}]")
                                        .arg(ruleId.toString(QUuid::WithoutBraces));

// A dashboard text as the model writes it, of exactly that many bytes: one
// web tile whose address fills what the rest leaves.
QByteArray dashboardOfSize(qsizetype bytes)
{
    const QByteArray head = QByteArrayLiteral("[{\"type\":\"webview\",\"url\":\"https://example.com/");
    const QByteArray tail = QByteArrayLiteral("\"}]");
    return head + QByteArray(bytes - head.size() - tail.size(), 'a') + tail;
}

// Folders within folders, that many, the innermost holding a scene.
QByteArray nestedFolders(int depth)
{
    QByteArray tiles = "[{\"ruleId\":\"" + ruleId.toString(QUuid::WithoutBraces).toLatin1() + "\",\"type\":\"scene\"}]";
    for (int i = 0; i < depth; ++i)
        tiles = "[{\"icon\":\"folder\",\"model\":" + tiles + ",\"name\":\"f\",\"type\":\"folder\"}]";
    return tiles;
}

// That many tiles, each as given, as a dashboard's text.
QByteArray tiles(int count, const QByteArray &tile)
{
    QByteArrayList entries(count, tile);
    return "[" + entries.join(',') + "]";
}

QByteArray sceneTile(const QByteArray &fields = {})
{
    return "{" + fields + (fields.isEmpty() ? "" : ",") + "\"ruleId\":\"" + ruleId.toString(QUuid::WithoutBraces).toLatin1()
            + "\",\"type\":\"scene\"}";
}

// That many folders of that many scenes each.
QByteArray folders(int count, int scenesEach)
{
    return tiles(count, "{\"icon\":\"folder\",\"model\":" + tiles(scenesEach, sceneTile()) + ",\"name\":\"f\",\"type\":\"folder\"}");
}

enum class Source { Server, Kept };

// What the kept tiles were made over, as this device kept it.
enum class KeptServerText { TheServers, Another, None };

// Everything this device keeps for the server, by key.
QStringList keptKeys(const QUuid &server)
{
    QSettings settings;
    settings.beginGroup(server.toString(QUuid::WithBraces) + QStringLiteral("/dashboardHeldHere"));
    return settings.allKeys();
}
} // namespace

Q_DECLARE_METATYPE(TestAppDataStore::LoadBehaviour)
Q_DECLARE_METATYPE(KeptServerText)
Q_DECLARE_METATYPE(Source)

// The dashboard page's pair against a server connected anew: the app data
// declared in a document, and the model reading what it loads and asking
// it to store as the page does.
struct Dashboard
{
    Dashboard()
        : tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
        store.install(&fixture.server);
    }

    // Connects, then declares the app data, which loads at once; the model
    // reads what it loads and asks it to store as the page does.
    bool open()
    {
        if (!fixture.connect())
            return false;
        qml.rootContext()->setContextProperty(QStringLiteral("testEngine"), fixture.engine);
        model.setEngine(fixture.engine);
        appData = declareAppData(model);
        return appData != nullptr;
    }

    // The page's app data, bound to the model as the page binds it.
    std::unique_ptr<AppData> declareAppData(DashboardModel &shown)
    {
        QQmlComponent component(&qml);
        component.setData("import QtQml\nimport Zintu 1.0\nAppData { engine: testEngine; group: \"" + group.toUtf8()
                                  + "\"\nproperty string dashboardConfig: \"\" }",
                          QUrl());
        std::unique_ptr<AppData> created(qobject_cast<AppData *>(component.create()));
        if (!created) {
            qWarning() << component.errors();
            return nullptr;
        }
        AppData *data = created.get();
        shown.setStore(data);
        QObject::connect(&shown, &DashboardModel::storeRequested, data, [data](const QByteArray &json) {
            data->setProperty("dashboardConfig", QString::fromUtf8(json));
        });
        return created;
    }

    // As at the next start of the program: this model and its app data are
    // gone without a store, and a new pair of the same server shows what
    // this device kept before its load is in.
    bool restart()
    {
        appData.reset();
        model.setStore(nullptr);
        model.setEngine(nullptr);
        restarted = std::make_unique<DashboardModel>();
        restartedTester = std::make_unique<QAbstractItemModelTester>(
                restarted.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        restarted->setEngine(fixture.engine);
        restartedAppData = declareAppData(*restarted);
        return restartedAppData != nullptr;
    }

    // What this device keeps for the server.
    std::optional<KeptDashboard> kept() const { return KeptDashboard::read(fixture.server.serverUuid()); }

    // Keeps that value on the server (nothing for an invalid one), then
    // opens.
    bool openWith(const QVariant &stored)
    {
        if (stored.isValid())
            store.setValue(group, key, stored);
        return open();
    }

    // Lets the app data go, which stores at once what it was about to
    // store, and waits until the server has seen it.
    bool close()
    {
        appData.reset();
        return fixture.sync();
    }

    // Loads again, as after a reconnection, and waits for the answer.
    bool reload()
    {
        appData->setEngine(nullptr);
        appData->setEngine(fixture.engine);
        return QTest::qWaitFor([this]() { return !model.loading(); }, TestBounds::linkAnswers());
    }

    int stores() const { return fixture.server.requestCount(QStringLiteral("AppData.Store")); }

    // Reads the server's text again, as the page does before it asks to
    // replace it, and waits for the answer; whether it came.
    bool checkStored()
    {
        model.checkStored();
        return QTest::qWaitFor([this]() { return model.storedCheck() != ListState::OnItsWay; },
                               TestBounds::linkAnswers())
                && model.storedCheck() == ListState::In;
    }

    // The person adds a tile and leaves edit mode, with the page's link
    // down first when asked; the tiles this device then holds.
    QByteArray saveATile(bool linkDown)
    {
        if (linkDown)
            appData->setEngine(nullptr);
        model.addSceneItem(ruleId);
        emit model.save();
        return model.toJson();
    }

    EngineFixture fixture;
    TestAppDataStore store;
    DashboardModel model;
    QAbstractItemModelTester tester;
    QQmlEngine qml;
    std::unique_ptr<AppData> appData;
    std::unique_ptr<DashboardModel> restarted;
    std::unique_ptr<QAbstractItemModelTester> restartedTester;
    std::unique_ptr<AppData> restartedAppData;
};

// What the person answers to the question which dashboard to keep, or to
// the offer to replace one that cannot be read.
enum class Choice { None, KeepThisDevices, TakeTheServers, Replace };
Q_DECLARE_METATYPE(Choice)

class TestDashboardLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Zintu::Core::registerQmlTypes();
    }

    // Until the server answers, an empty model claims no empty dashboard.
    void itSaysItIsLoadingUntilTheAnswerIsIn()
    {
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        dashboard.store.setValue(group, key, QStringLiteral("[]"));
        dashboard.store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Hold);
        QVERIFY(dashboard.open());
        QTRY_COMPARE(dashboard.store.heldLoadCount(), 1);
        QVERIFY(model.loading());
        QVERIFY(!model.loaded());
        QCOMPARE(model.statusText(), loadingText);

        QSignalSpy loadState(&model, &DashboardModel::loadStateChanged);
        QSignalSpy status(&model, &DashboardModel::statusTextChanged);
        dashboard.store.releaseHeldLoads();
        QVERIFY(loadState.wait(TestBounds::linkAnswers()));
        QVERIFY(!model.loading());
        QVERIFY(model.loaded());
        QCOMPARE(model.statusText(), noTiles);
        QVERIFY(status.count() >= 1);
    }

    void itSaysWhatTheLoadBrought_data()
    {
        QTest::addColumn<TestAppDataStore::LoadBehaviour>("behaviour");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("status");

        using Load = TestAppDataStore::LoadBehaviour;
        QTest::newRow("tiles") << Load::Answer << QVariant(oneTile) << true << 1 << QString();
        QTest::newRow("no tiles") << Load::Answer << QVariant(QStringLiteral("[]")) << true << 0 << noTiles;
        QTest::newRow("nothing kept yet") << Load::Answer << QVariant() << true << 0 << noTiles;
        QTest::newRow("refused") << Load::Fail << QVariant(oneTile) << false << 0 << refusedText;
        QTest::newRow("lost with the link")
                << Load::CloseLink << QVariant(oneTile) << false << 0
                << QStringLiteral("The connection was lost before the dashboard was loaded, so changes stay on this "
                                  "device.");
    }

    void itSaysWhatTheLoadBrought()
    {
        QFETCH(TestAppDataStore::LoadBehaviour, behaviour);
        QFETCH(QVariant, stored);
        QFETCH(bool, loaded);
        QFETCH(int, tiles);
        QFETCH(QString, status);

        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        dashboard.store.setLoadBehaviour(behaviour);
        if (behaviour == TestAppDataStore::LoadBehaviour::Fail)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Loading app data .* failed")));
        QVERIFY(dashboard.openWith(stored));
        QVERIFY(model.loading());
        QTRY_VERIFY(!model.loading());
        QCOMPARE(model.loaded(), loaded);
        QCOMPARE(model.rowCount(), tiles);
        QCOMPARE(model.statusText(), status);
    }

    // Only an empty text is no dashboard; any other text that is no list of
    // tiles stays on the server as it is, whatever is edited here, and the
    // page says so instead of claiming no tiles.
    void aStoredTextThatIsNoDashboardIsNotStoredOver_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("status");

        QTest::newRow("nothing kept") << QVariant() << true << 0 << noTiles;
        QTest::newRow("empty text") << QVariant(QString()) << true << 0 << noTiles;
        QTest::newRow("no tiles") << QVariant(QStringLiteral("[]")) << true << 0 << noTiles;
        QTest::newRow("one tile") << QVariant(oneTile) << true << 1 << QString();
        QTest::newRow("a list rather than text")
                << QVariant(QVariantList{QVariantMap{{"type", "scene"}, {"ruleId", ruleId.toString()}}}) << true << 1
                << QString();
        QTest::newRow("not JSON") << QVariant(unread) << false << 0 << unreadableText;
        QTest::newRow("a number") << QVariant(QStringLiteral("42")) << false << 0 << unreadableText;
        QTest::newRow("an object without tiles") << QVariant(QStringLiteral("{\"items\":[]}")) << false << 0
                                                 << unreadableText;
        QTest::newRow("a JSON text") << QVariant(QStringLiteral("\"[]\"")) << false << 0 << unreadableText;
        QTest::newRow("an object rather than text") << QVariant(QVariantMap{{"items", QVariantList()}}) << false << 0
                                                    << unreadableText;
    }

    void aStoredTextThatIsNoDashboardIsNotStoredOver()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, readable);
        QFETCH(int, tiles);
        QFETCH(QString, status);

        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(stored));
        QTRY_VERIFY(!model.loading());
        QVERIFY(model.loaded());
        QCOMPARE(model.storedUnreadable(), !readable);
        QCOMPARE(model.rowCount(), tiles);
        QCOMPARE(model.statusText(), status);

        // An edit, then the save that leaving edit mode asks for.
        model.addSceneItem(ruleId);
        emit model.save();
        const QString edited = QString::fromUtf8(model.toJson());
        QCOMPARE(model.statusText(), readable ? QString() : unreadableText);
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), readable ? 1 : 0);
        QCOMPARE(dashboard.store.value(group, key), readable ? QVariant(edited) : stored);
    }

    // What the confirmation of the page's offer does: this device's tiles go
    // over the stored text, and later saves are stored as usual.
    void replacingStoresTheTilesShownHere()
    {
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(unread));
        QTRY_VERIFY(!model.loading());
        QVERIFY(model.storedUnreadable());
        model.addSceneItem(ruleId);
        emit model.save();
        // Not before the server's text is read again.
        model.replaceStored();
        QVERIFY(model.storedUnreadable());
        QVERIFY(dashboard.checkStored());
        QVERIFY(model.storedUnreadable());

        QSignalSpy unreadable(&model, &DashboardModel::storedUnreadableChanged);
        QSignalSpy status(&model, &DashboardModel::statusTextChanged);
        model.replaceStored();
        QCOMPARE(unreadable.count(), 1);
        QVERIFY(!model.storedUnreadable());
        QCOMPARE(status.count(), 1);
        QCOMPARE(model.statusText(), QString());
        QVERIFY(dashboard.fixture.server.waitForRequest(QStringLiteral("AppData.Store"), TestBounds::linkAnswers()));
        QVERIFY(dashboard.fixture.sync());
        QCOMPARE(dashboard.stores(), 1);
        QCOMPARE(dashboard.store.value(group, key).toString(), QString::fromUtf8(model.toJson()));
        QCOMPARE(model.rowCount(), 1);

        model.removeItem(0);
        emit model.save();
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), 2);
        QCOMPARE(dashboard.store.value(group, key).toString(), QStringLiteral("[]"));
    }

    // While the stored text is loaded again, a replacement would not be
    // stored, and the answer would bring the unreadable text back.
    void noReplacementWhileTheStoredTextLoadsAgain()
    {
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(unread));
        QTRY_VERIFY(!model.loading());
        dashboard.store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Hold);
        dashboard.appData->setEngine(nullptr);
        dashboard.appData->setEngine(dashboard.fixture.engine);
        QTRY_COMPARE(dashboard.store.heldLoadCount(), 1);
        model.addSceneItem(ruleId);
        model.checkStored();
        QCOMPARE(model.storedCheck(), ListState::OnItsWay);
        QTRY_COMPARE(dashboard.store.heldLoadCount(), 2);
        model.replaceStored();
        QVERIFY(model.storedUnreadable());

        dashboard.store.releaseHeldLoads();
        QTRY_VERIFY(!model.loading());
        QVERIFY(model.storedUnreadable());
        QCOMPARE(model.statusText(), unreadableText);
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), 0);
        QCOMPARE(dashboard.store.value(group, key).toString(), unread);
    }

    // A later answer (another client fixed or broke the stored text, a
    // reconnection) is read the same way: a readable one ends the state and
    // shows the server's tiles; an unreadable one leaves the tiles shown.
    void aLaterAnswerIsReadTheSameWay_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("later");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("tiles");
        QTest::addColumn<QString>("status");

        const QString twoTiles = QStringLiteral("[{\"type\":\"scene\",\"ruleId\":\"%1\"},{\"type\":\"scene\",\"ruleId\":\"%1\"}]")
                                         .arg(ruleId.toString(QUuid::WithoutBraces));
        QTest::newRow("fixed") << unread << twoTiles << true << 2 << QString();
        QTest::newRow("emptied") << unread << QString() << true << 0 << noTiles;
        QTest::newRow("broken") << twoTiles << unread << false << 2 << unreadableText;
        QTest::newRow("broken otherwise") << unread << QStringLiteral("42") << false << 0
                                          << unreadableText;
    }

    void aLaterAnswerIsReadTheSameWay()
    {
        QFETCH(QString, first);
        QFETCH(QString, later);
        QFETCH(bool, readable);
        QFETCH(int, tiles);
        QFETCH(QString, status);

        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(first));
        QTRY_VERIFY(!model.loading());
        dashboard.store.setValue(group, key, later);
        QVERIFY(dashboard.reload());
        QCOMPARE(model.storedUnreadable(), !readable);
        QCOMPARE(model.rowCount(), tiles);
        QCOMPARE(model.statusText(), status);

        emit model.save();
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), readable ? 1 : 0);
        QCOMPARE(dashboard.store.value(group, key).toString(), readable ? QString::fromUtf8(model.toJson()) : later);
    }

    // Tiles saved here that never reached the server: while the stored
    // text could not be read, or while the link was down. A later answer
    // replaces them only when the server keeps them already; the server's
    // own earlier text is stored over; any other readable text waits for
    // the person's choice, and an unreadable one leaves them shown.
    void aLaterAnswerNeverDropsTilesHeldHere_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("linkDown");
        QTest::addColumn<QVariant>("later");
        QTest::addColumn<bool>("conflict");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<int>("stores");

        // The placeholder %held stands for the tiles held here.
        const QString unreadable = unread;
        const QString held = QStringLiteral("%held");
        QTest::newRow("unreadable, then two tiles stored elsewhere")
                << unreadable << false << QVariant(twoScenes) << true << false << 0;
        QTest::newRow("unreadable, then emptied elsewhere")
                << unreadable << false << QVariant(QStringLiteral("[]")) << true << false << 0;
        QTest::newRow("unreadable, then an empty text") << unreadable << false << QVariant(QString()) << true << false
                                                        << 0;
        QTest::newRow("unreadable, then a list rather than text")
                << unreadable << false
                << QVariant(QVariantList{QVariantMap{{"type", "scene"}, {"ruleId", QUuid::createUuid().toString()}}})
                << true << false << 0;
        QTest::newRow("unreadable, still") << unreadable << false << QVariant(unreadable) << false << true << 0;
        QTest::newRow("unreadable, then otherwise") << unreadable << false << QVariant(QStringLiteral("42")) << false
                                                    << true << 0;
        QTest::newRow("unreadable, then these tiles") << unreadable << false << QVariant(held) << false << false << 0;
        QTest::newRow("saved with the link down, server unchanged")
                << twoScenes << true << QVariant(twoScenes) << false << false << 1;
        QTest::newRow("saved with the link down, then emptied elsewhere")
                << twoScenes << true << QVariant(QStringLiteral("[]")) << true << false << 0;
        QTest::newRow("saved with the link down, then another one stored")
                << twoScenes << true << QVariant(oneTile) << true << false << 0;
        QTest::newRow("saved with the link down, then these tiles")
                << twoScenes << true << QVariant(held) << false << false << 0;
        QTest::newRow("saved with the link down, then broken elsewhere")
                << twoScenes << true << QVariant(unreadable) << false << true << 0;
        // The readable tiles of such a one are the server's too.
        QTest::newRow("unreadable, then one read in part stored elsewhere")
                << unreadable << false << QVariant(readInPart) << true << false << 0;
        QTest::newRow("saved with the link down, then one read in part stored elsewhere")
                << twoScenes << true << QVariant(readInPart) << true << false << 0;
    }

    void aLaterAnswerNeverDropsTilesHeldHere()
    {
        QFETCH(QString, first);
        QFETCH(bool, linkDown);
        QFETCH(QVariant, later);
        QFETCH(bool, conflict);
        QFETCH(bool, unreadable);
        QFETCH(int, stores);

        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(first));
        QTRY_VERIFY(!model.loading());
        const QByteArray held = dashboard.saveATile(linkDown);
        if (later == QStringLiteral("%held"))
            later = QString::fromUtf8(held);
        QVERIFY(dashboard.fixture.sync());
        QCOMPARE(dashboard.stores(), 0);

        dashboard.store.setValue(group, key, later);
        QSignalSpy conflicts(&model, &DashboardModel::storedConflictChanged);
        if (linkDown) {
            dashboard.appData->setEngine(dashboard.fixture.engine);
            QTRY_VERIFY(model.loaded());
        } else {
            QVERIFY(dashboard.reload());
        }
        QCOMPARE(model.toJson(), held);
        QCOMPARE(model.storedConflict(), conflict);
        QCOMPARE(conflicts.count(), conflict ? 1 : 0);
        QCOMPARE(model.storedUnreadable(), unreadable);
        QCOMPARE(model.statusText(), conflict ? conflictText : unreadable ? unreadableText : QString());
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), stores);
        QCOMPARE(dashboard.store.value(group, key), stores ? QVariant(QString::fromUtf8(held)) : later);
    }

    // The person's answer: this device's tiles go over the server's, or the
    // server's are shown and nothing is stored; later saves are stored as
    // usual either way.
    void theChoiceDecidesWhichTilesStay_data()
    {
        QTest::addColumn<bool>("keepThisDevices");
        QTest::newRow("this device's") << true;
        QTest::newRow("the server's") << false;
    }

    void theChoiceDecidesWhichTilesStay()
    {
        QFETCH(bool, keepThisDevices);
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(unread));
        QTRY_VERIFY(!model.loading());
        model.addSceneItem(ruleId);
        emit model.save();
        const QByteArray held = model.toJson();
        dashboard.store.setValue(group, key, twoScenes);
        QVERIFY(dashboard.reload());
        QVERIFY(model.storedConflict());
        // Saves go nowhere until the person chose.
        emit model.save();
        QVERIFY(dashboard.fixture.sync());
        QCOMPARE(dashboard.stores(), 0);

        QSignalSpy status(&model, &DashboardModel::statusTextChanged);
        if (keepThisDevices)
            model.keepTilesOfThisDevice();
        else
            model.takeStoredTiles();
        QVERIFY(!model.storedConflict());
        QVERIFY(status.count() >= 1);
        QCOMPARE(model.statusText(), QString());
        QCOMPARE(model.toJson(), keepThisDevices ? held : twoScenes.toUtf8());
        QVERIFY(dashboard.fixture.sync());
        QTRY_COMPARE(dashboard.stores(), keepThisDevices ? 1 : 0);
        QCOMPARE(dashboard.store.value(group, key).toString(),
                 keepThisDevices ? QString::fromUtf8(held) : twoScenes);

        // The answer goes through the link once more: what the server keeps
        // now is what is shown, and nothing is asked.
        QVERIFY(dashboard.reload());
        QVERIFY(!model.storedConflict());
        model.removeItem(0);
        emit model.save();
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), keepThisDevices ? 2 : 1);
        QCOMPARE(dashboard.store.value(group, key).toString(), QString::fromUtf8(model.toJson()));
    }

    // Tiles the server has not confirmed are kept on this device from the
    // first change, with the text the server last said it keeps and
    // whether the person was asked which to keep, until the server
    // confirms them or the person takes the server's.
    void tilesHeldHereAreKeptOnThisDeviceUntilConfirmed_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<TestAppDataStore::LoadBehaviour>("behaviour");
        QTest::addColumn<bool>("linkDown");
        QTest::addColumn<QString>("later");
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<QVariant>("serverText");
        QTest::addColumn<bool>("keptAtTheEnd");

        using Load = TestAppDataStore::LoadBehaviour;
        const QVariant none;
        QTest::newRow("stored, then confirmed")
                << QVariant(QStringLiteral("[]")) << Load::Answer << false << QString() << Choice::None
                << QVariant(QStringLiteral("[]")) << false;
        QTest::newRow("the stored one unreadable") << QVariant(unread) << Load::Answer << false << QString()
                                                   << Choice::None << QVariant(unread) << true;
        QTest::newRow("the stored one unreadable, then replaced")
                << QVariant(unread) << Load::Answer << false << QString() << Choice::Replace << QVariant(unread)
                << false;
        QTest::newRow("load refused") << QVariant(QStringLiteral("[]")) << Load::Fail << false << QString()
                                      << Choice::None << none << true;
        QTest::newRow("nothing kept on the server yet, the link down")
                << none << Load::Answer << true << QString() << Choice::None << QVariant(QString()) << true;
        QTest::newRow("the link down") << QVariant(QStringLiteral("[]")) << Load::Answer << true << QString()
                                       << Choice::None << QVariant(QStringLiteral("[]")) << true;
        QTest::newRow("another one stored meanwhile, not chosen yet")
                << QVariant(unread) << Load::Answer << false << oneTile << Choice::None << QVariant(unread) << true;
        QTest::newRow("another one stored meanwhile, this device's kept")
                << QVariant(unread) << Load::Answer << false << oneTile << Choice::KeepThisDevices
                << QVariant(unread) << false;
        QTest::newRow("another one stored meanwhile, the server's taken")
                << QVariant(unread) << Load::Answer << false << oneTile << Choice::TakeTheServers
                << QVariant(unread) << false;
    }

    void tilesHeldHereAreKeptOnThisDeviceUntilConfirmed()
    {
        QFETCH(QVariant, stored);
        QFETCH(TestAppDataStore::LoadBehaviour, behaviour);
        QFETCH(bool, linkDown);
        QFETCH(QString, later);
        QFETCH(Choice, choice);
        QFETCH(QVariant, serverText);
        QFETCH(bool, keptAtTheEnd);

        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        dashboard.store.setLoadBehaviour(behaviour);
        QVERIFY(dashboard.openWith(stored));
        QTRY_VERIFY(!model.loading());
        if (linkDown)
            dashboard.appData->setEngine(nullptr);
        QVERIFY(!dashboard.kept());

        // Each change, while it is still being made.
        model.addSceneItem(ruleId);
        std::optional<KeptDashboard> kept = dashboard.kept();
        QVERIFY(kept);
        QCOMPARE(kept->tiles, model.toJson());
        model.addSceneItem(ruleId);
        QCOMPARE(dashboard.kept()->tiles, model.toJson());
        emit model.save();
        const QByteArray held = model.toJson();
        kept = dashboard.kept();
        QVERIFY(kept);
        QCOMPARE(kept->tiles, held);
        QCOMPARE(kept->serverText.has_value(), serverText.isValid());
        QCOMPARE(kept->serverText.value_or(QByteArray()), serverText.toString().toUtf8());
        QVERIFY(!kept->conflict);

        if (!later.isEmpty()) {
            dashboard.store.setValue(group, key, later);
            QVERIFY(dashboard.reload());
            QVERIFY(model.storedConflict());
            QVERIFY(dashboard.kept()->conflict);
            QCOMPARE(dashboard.kept()->serverText, std::optional<QByteArray>(later.toUtf8()));
        }
        switch (choice) {
        case Choice::KeepThisDevices:
            model.keepTilesOfThisDevice();
            break;
        case Choice::TakeTheServers:
            model.takeStoredTiles();
            break;
        case Choice::Replace:
            QVERIFY(dashboard.checkStored());
            model.replaceStored();
            break;
        case Choice::None:
            break;
        }
        // Whatever was to be stored has been, and confirmed.
        QTRY_VERIFY(!dashboard.appData || !dashboard.appData->findChild<QTimer *>()->isActive());
        QVERIFY(dashboard.fixture.sync());
        QCOMPARE(dashboard.kept().has_value(), keptAtTheEnd);
        if (keptAtTheEnd)
            QCOMPARE(dashboard.kept()->tiles, held);
    }

    // The program started again: a new model of the same server shows the
    // tiles kept here before its load is in, then decides as the model
    // before would have: the server unchanged, they are stored without a
    // question; another dashboard there, the person is asked; these tiles
    // there, nothing is asked; the stored one still unreadable or the load
    // still refused, the page says so as before.
    void keptTilesDecideTheSameWayAtTheNextStart_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<TestAppDataStore::LoadBehaviour>("behaviour");
        QTest::addColumn<bool>("linkDown");
        QTest::addColumn<bool>("askedBefore");
        QTest::addColumn<QVariant>("atTheStart");
        QTest::addColumn<TestAppDataStore::LoadBehaviour>("behaviourAtTheStart");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("stores");

        using Load = TestAppDataStore::LoadBehaviour;
        const QVariant unchanged;
        const QVariant these(QStringLiteral("%held"));
        QTest::newRow("saved with the link down, server unchanged")
                << QVariant(QStringLiteral("[]")) << Load::Answer << true << false << unchanged << Load::Answer
                << false << QString() << 1;
        QTest::newRow("saved with the link down, another one stored")
                << QVariant(QStringLiteral("[]")) << Load::Answer << true << false << QVariant(twoScenes)
                << Load::Answer << true << conflictText << 0;
        QTest::newRow("saved with the link down, these tiles stored")
                << QVariant(QStringLiteral("[]")) << Load::Answer << true << false << these << Load::Answer << false
                << QString() << 0;
        QTest::newRow("unreadable, still") << QVariant(unread) << Load::Answer << false << false << unchanged
                                           << Load::Answer << false << unreadableText << 0;
        QTest::newRow("unreadable, then another one stored")
                << QVariant(unread) << Load::Answer << false << false << QVariant(twoScenes) << Load::Answer << true
                << conflictText << 0;
        QTest::newRow("load refused, still") << QVariant(QStringLiteral("[]")) << Load::Fail << false << false
                                             << unchanged << Load::Fail << false << refusedText << 0;
        QTest::newRow("load refused, then nothing kept on the server")
                << QVariant() << Load::Fail << false << false << unchanged << Load::Answer << false << QString() << 1;
        QTest::newRow("load refused, then a dashboard kept on the server")
                << QVariant(QStringLiteral("[]")) << Load::Fail << false << false << unchanged << Load::Answer
                << true << conflictText << 0;
        QTest::newRow("asked which to keep, the same one again")
                << QVariant(unread) << Load::Answer << false << true << unchanged << Load::Answer << true
                << conflictText << 0;
        QTest::newRow("asked which to keep, then these tiles stored")
                << QVariant(unread) << Load::Answer << false << true << these << Load::Answer << false << QString()
                << 0;
        QTest::newRow("asked which to keep, then unreadable")
                << QVariant(unread) << Load::Answer << false << true << QVariant(unread) << Load::Answer << false
                << unreadableText << 0;
    }

    void keptTilesDecideTheSameWayAtTheNextStart()
    {
        QFETCH(QVariant, stored);
        QFETCH(TestAppDataStore::LoadBehaviour, behaviour);
        QFETCH(bool, linkDown);
        QFETCH(bool, askedBefore);
        QFETCH(QVariant, atTheStart);
        QFETCH(TestAppDataStore::LoadBehaviour, behaviourAtTheStart);
        QFETCH(bool, asked);
        QFETCH(QString, status);
        QFETCH(int, stores);

        Dashboard dashboard;
        dashboard.store.setLoadBehaviour(behaviour);
        QVERIFY(dashboard.openWith(stored));
        QTRY_VERIFY(!dashboard.model.loading());
        const QByteArray held = dashboard.saveATile(linkDown);
        if (askedBefore) {
            dashboard.store.setValue(group, key, twoScenes);
            QVERIFY(dashboard.reload());
            QVERIFY(dashboard.model.storedConflict());
        }
        QVERIFY(dashboard.fixture.sync());
        QCOMPARE(dashboard.stores(), 0);

        if (atTheStart == QStringLiteral("%held"))
            atTheStart = QString::fromUtf8(held);
        if (atTheStart.isValid())
            dashboard.store.setValue(group, key, atTheStart);
        dashboard.store.setLoadBehaviour(behaviourAtTheStart);
        QVERIFY(dashboard.restart());
        DashboardModel &model = *dashboard.restarted;
        QCOMPARE(model.toJson(), held);
        QVERIFY(model.loading());
        QCOMPARE(model.statusText(), loadingText);

        QTRY_VERIFY(!model.loading());
        QCOMPARE(model.toJson(), held);
        QCOMPARE(model.storedConflict(), asked);
        QCOMPARE(model.statusText(), status);
        QTRY_COMPARE(dashboard.stores(), stores);
        QVERIFY(dashboard.fixture.sync());
        QCOMPARE(dashboard.stores(), stores);
        // Stored and confirmed, or found on the server: nothing stays here.
        const bool settled = !asked && (stores > 0 || status.isEmpty());
        QTRY_COMPARE(dashboard.kept().has_value(), !settled);
        if (stores > 0)
            QCOMPARE(dashboard.store.value(group, key).toString().toUtf8(), held);
    }

    // Tiles kept on this device that cannot be read whole as a dashboard
    // (the settings file cut short or edited by hand), or whose text is
    // beyond the bound, are never shown and never stored, whatever the
    // device kept of the server's text: the server's dashboard shows as
    // the server keeps it, what was kept is gone from the settings, and
    // the log says so in one line. Readable tiles decide as before: a kept
    // list of no tiles (every tile removed here) is stored over the
    // dashboard it was made on, and a dashboard the device did not see
    // leaves the choice to the person.
    void keptTilesThatCannotBeReadNeverReachTheServer_data()
    {
        QTest::addColumn<QByteArray>("tiles");
        QTest::addColumn<KeptServerText>("serverText");
        QTest::addColumn<bool>("readable");

        const QByteArray oneScene = QStringLiteral("[{\"ruleId\":\"%1\",\"type\":\"scene\"}]")
                                            .arg(QUuid::createUuid().toString(QUuid::WithoutBraces))
                                            .toUtf8();
        const QList<std::tuple<const char *, QByteArray, bool>> values{
                {"cut in half", oneScene.left(oneScene.size() / 2), false},
                {"garbage", QByteArrayLiteral("garbage{"), false},
                {"JSON that is no list", QByteArrayLiteral("{\"a\":1}"), false},
                {"empty", QByteArray(), false},
                {"a list of no tiles", QByteArrayLiteral("[1]"), false},
                {"a tile of no known kind", QByteArrayLiteral("[{\"type\":\"clock\"}]"), false},
                {"a folder of a tile of no known kind",
                 QByteArrayLiteral("[{\"icon\":\"folder\",\"model\":[{\"type\":\"clock\"}],\"name\":\"f\","
                                   "\"type\":\"folder\"}]"),
                 false},
                {"folders nested too deep", nestedFolders(DashboardJson::MaxFolderDepth + 1), false},
                {"a byte beyond the bound", dashboardOfSize(DashboardJson::MaxBytes + 1), false},
                {"no tiles", QByteArrayLiteral("[]"), true},
                {"folders nested as deep as read", nestedFolders(DashboardJson::MaxFolderDepth), true},
                {"at the bound", dashboardOfSize(DashboardJson::MaxBytes), true},
        };
        const QList<std::pair<const char *, KeptServerText>> serverTexts{
                {"made over the server's", KeptServerText::TheServers},
                {"made over another", KeptServerText::Another},
                {"server's unknown", KeptServerText::None},
        };
        for (const auto &[name, tiles, readable] : values) {
            for (const auto &[serverName, serverText] : serverTexts)
                QTest::addRow("%s, %s", name, serverName) << tiles << serverText << readable;
        }
    }

    void keptTilesThatCannotBeReadNeverReachTheServer()
    {
        QFETCH(QByteArray, tiles);
        QFETCH(KeptServerText, serverText);
        QFETCH(bool, readable);

        Dashboard dashboard;
        const QUuid server = dashboard.fixture.server.serverUuid();
        KeptDashboard kept{tiles, std::nullopt, false};
        if (serverText == KeptServerText::TheServers)
            kept.serverText = twoScenes.toUtf8();
        else if (serverText == KeptServerText::Another)
            kept.serverText = oneTile.toUtf8();
        kept.write(server);
        dashboard.store.setValue(group, key, twoScenes);

        TestLogCapture log(QStringLiteral("*.debug=false"));
        QVERIFY(dashboard.open());
        DashboardModel &model = dashboard.model;
        QTRY_VERIFY_WITH_TIMEOUT(model.loaded(), TestBounds::linkAnswers());
        const bool storedOver = readable && serverText == KeptServerText::TheServers;
        const bool asked = readable && !storedOver;
        QCOMPARE(model.toJson(), readable ? tiles : twoScenes.toUtf8());
        QCOMPARE(model.storedConflict(), asked);
        QCOMPARE(model.statusText(), asked              ? conflictText
                                     : tiles == "[]" ? noTiles
                                                     : QString());
        QCOMPARE(log.lines(QStringLiteral("Dashboard")).filter(dropped).size(), readable ? 0 : 1);
        if (!readable)
            QCOMPARE(keptKeys(server), QStringList());

        // Once confirmed, nothing of the tiles stays here; whatever else was
        // to be stored has been by the close.
        if (storedOver)
            QTRY_VERIFY_WITH_TIMEOUT(keptKeys(server).isEmpty(), TestBounds::allowing(500 + 1250));
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), storedOver ? 1 : 0);
        QCOMPARE(dashboard.store.value(group, key).toString().toUtf8(), storedOver ? tiles : twoScenes.toUtf8());
        QCOMPARE(keptKeys(server).isEmpty(), !asked);
    }

    // A text read as JSON but not whole as tiles, on the server or kept on
    // this device: the server's shows as far as it can be read, says how
    // many tiles it could not show, and is never stored over by itself,
    // an edit saved here included; a kept one that is not whole is dropped
    // with one line in the log and the server's tiles show. Every row shows
    // within the bounds, in time, and quits as any other.
    void aDashboardOfAnyShapeShowsWithinTheBounds_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("unshown");

        const QByteArray thingUuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
        const QList<std::tuple<const char *, QByteArray, int, int>> values{
                {"a row span of 10^9",
                 "[{\"type\":\"folder\",\"name\":\"TallOnServer\",\"icon\":\"folder\",\"model\":[],\"rowSpan\":1000000000}]",
                 0, 1},
                {"a row span of 10^6", tiles(1, sceneTile("\"rowSpan\":1000000")), 0, 1},
                {"a negative span", "[" + sceneTile("\"columnSpan\":-1") + "," + sceneTile() + "]", 1, 1},
                {"a fractional span", tiles(1, sceneTile("\"rowSpan\":2.5")), 0, 1},
                {"a span as text", tiles(1, sceneTile("\"rowSpan\":\"2\"")), 0, 1},
                {"a thing whose id is a number", "[{\"thingId\":5,\"type\":\"thing\"}," + sceneTile() + "]", 1, 1},
                {"a thing whose id is no uuid", "[{\"thingId\":\"not-a-uuid\",\"type\":\"thing\"}]", 0, 1},
                {"a thing without its id", "[{\"type\":\"thing\"}]", 0, 1},
                {"a folder named 7 with a list for its icon", "[{\"icon\":[],\"model\":[],\"name\":7,\"type\":\"folder\"}]", 0, 1},
                {"a thing as it should be", "[{\"thingId\":\"" + thingUuid + "\",\"type\":\"thing\"}]", 1, 0},
                {"200 tiles", tiles(200, sceneTile()), 200, 0},
                {"201 tiles", tiles(201, sceneTile()), 200, 1},
                {"a folder of 201", folders(1, 201), 201, 1},
                {"1000 tiles in all", folders(5, 199), 1000, 0},
                {"1001 tiles in all", folders(5, 199).chopped(1) + "," + sceneTile() + "]", 1000, 1},
                {"2000 folder tiles", folders(2000, 0), 200, 1800},
                {"16000 folder tiles", tiles(16000, "{\"type\":\"folder\"}"), 200, 15800},
        };
        for (const auto &[name, text, shown, unshown] : values) {
            QTest::addRow("%s, on the server", name) << Source::Server << text << shown << unshown;
            QTest::addRow("%s, kept here", name) << Source::Kept << text << shown << unshown;
        }
    }

    void aDashboardOfAnyShapeShowsWithinTheBounds()
    {
        QFETCH(Source, source);
        QFETCH(QByteArray, text);
        QFETCH(int, shown);
        QFETCH(int, unshown);

        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        const QUuid server = dashboard.fixture.server.serverUuid();
        const QString onServer = source == Source::Server ? QString::fromUtf8(text) : twoScenes;
        if (source == Source::Kept)
            KeptDashboard{text, twoScenes.toUtf8(), false}.write(server);
        dashboard.store.setValue(group, key, onServer);

        TestLogCapture log(QStringLiteral("*.debug=false"));
        QVERIFY(dashboard.open());
        QTRY_VERIFY_WITH_TIMEOUT(model.loaded(), TestBounds::linkAnswers());
        QVERIFY(model.rowCount() <= DashboardJson::MaxTilesPerGrid);
        QVERIFY(model.tileCount() <= DashboardJson::MaxTiles);

        const bool whole = unshown == 0;
        if (source == Source::Server) {
            QCOMPARE(model.tileCount(), shown);
            QCOMPARE(model.storedUnshown(), unshown);
            QVERIFY(!model.storedUnreadable());
            QCOMPARE(model.statusText(),
                     whole ? (shown == 0 ? noTiles : QString())
                           : QCoreApplication::translate("DashboardModel",
                                                         "%n tile(s) of the dashboard stored on the server could not "
                                                         "be shown. The stored dashboard stays there unchanged, and "
                                                         "changes made here stay on this device.",
                                                         nullptr, unshown));
        } else {
            // Whole, the kept tiles were made over the server's two and go
            // there; else they go, and the server's two show.
            QCOMPARE(model.tileCount(), whole ? shown : 2);
            QCOMPARE(model.storedUnshown(), 0);
            QCOMPARE(log.lines(QStringLiteral("Dashboard")).filter(dropped).size(), whole ? 0 : 1);
            if (!whole)
                QCOMPARE(keptKeys(server), QStringList());
        }

        // An edit saved here goes to the server only over a text read
        // whole; held back, it stays kept here.
        if (model.rowCount() > 0)
            model.removeItem(0);
        else
            QVERIFY(model.addSceneItem(ruleId));
        emit model.save();
        QVERIFY(dashboard.close());
        const bool heldBack = source == Source::Server && !whole;
        QCOMPARE(dashboard.stores() > 0, !heldBack);
        if (heldBack) {
            QCOMPARE(dashboard.store.value(group, key).toString(), onServer);
            QVERIFY(dashboard.kept().has_value());
        }
    }

    // Replacing a stored dashboard some of whose tiles could not be shown
    // is the person's choice alone, once the answer is in.
    void replacingADashboardNotShownWholeStoresTheTilesShown()
    {
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        const QByteArray stored = "[{\"thingId\":5,\"type\":\"thing\"}," + sceneTile() + "]";
        QVERIFY(dashboard.openWith(QString::fromUtf8(stored)));
        QTRY_VERIFY_WITH_TIMEOUT(model.loaded(), TestBounds::linkAnswers());
        QCOMPARE(model.storedUnshown(), 1);
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(dashboard.fixture.sync());
        QCOMPARE(dashboard.stores(), 0);
        QVERIFY(dashboard.checkStored());
        QCOMPARE(model.storedUnshown(), 1);
        model.replaceStored();
        QCOMPARE(model.storedUnshown(), 0);
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), 1);
        QCOMPARE(dashboard.store.value(group, key).toString().toUtf8(), tiles(1, sceneTile()));
    }

    // Replacing a stored text read only in part, with a tile saved here
    // over it: the server's text is read again first. The same text is
    // counted again and may be replaced; any other readable one is not the
    // one the tiles were made over, so the person is asked which to keep
    // and nothing is replaced; one that cannot be read is said so and may
    // be. A read that fails replaces nothing and says why.
    void replacingReadsTheServersTextFirst_data()
    {
        QTest::addColumn<QVariant>("later");
        QTest::addColumn<TestAppDataStore::LoadBehaviour>("behaviour");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("conflict");
        QTest::addColumn<int>("unshown");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<bool>("replaced");

        using Load = TestAppDataStore::LoadBehaviour;
        const QVariant unchanged;
        QTest::newRow("unchanged") << unchanged << Load::Answer << int(ListState::In) << QString() << false << 1
                                   << false << true;
        QTest::newRow("another one stored") << QVariant(oneTile) << Load::Answer << int(ListState::In) << QString()
                                            << true << 0 << false << false;
        QTest::newRow("emptied elsewhere") << QVariant(QString()) << Load::Answer << int(ListState::In) << QString()
                                           << true << 0 << false << false;
        QTest::newRow("another one read in part stored")
                << QVariant(otherReadInPart) << Load::Answer << int(ListState::In) << QString() << true << 0 << false
                << false;
        QTest::newRow("broken elsewhere") << QVariant(unread) << Load::Answer << int(ListState::In) << QString()
                                          << false << 0 << true << true;
        QTest::newRow("the read refused")
                << unchanged << Load::Fail << int(ListState::Failed)
                << QStringLiteral("Nothing was replaced. ") + refusedText
                << false << 1 << false << false;
        QTest::newRow("the read lost with the link")
                << unchanged << Load::CloseLink << int(ListState::Failed)
                << QStringLiteral("Nothing was replaced. The connection was lost before the dashboard was loaded, so "
                                  "changes stay on this device.")
                << false << 1 << false << false;
    }

    void replacingReadsTheServersTextFirst()
    {
        QFETCH(QVariant, later);
        QFETCH(TestAppDataStore::LoadBehaviour, behaviour);
        QFETCH(int, check);
        QFETCH(QString, failure);
        QFETCH(bool, conflict);
        QFETCH(int, unshown);
        QFETCH(bool, unreadable);
        QFETCH(bool, replaced);

        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(readInPart));
        QTRY_VERIFY(model.loaded());
        QCOMPARE(model.storedUnshown(), 1);
        const QByteArray held = dashboard.saveATile(false);
        QVERIFY(dashboard.fixture.sync());
        QCOMPARE(dashboard.stores(), 0);
        if (later.isValid())
            dashboard.store.setValue(group, key, later);
        const QVariant onServer = dashboard.store.value(group, key);
        dashboard.store.setLoadBehaviour(behaviour);
        if (behaviour == TestAppDataStore::LoadBehaviour::Fail)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Loading app data .* failed")));

        QSignalSpy checks(&model, &DashboardModel::storedCheckChanged);
        model.checkStored();
        QCOMPARE(model.storedCheck(), ListState::OnItsWay);
        QTRY_VERIFY_WITH_TIMEOUT(model.storedCheck() != ListState::OnItsWay, TestBounds::linkAnswers());
        QCOMPARE(int(model.storedCheck()), check);
        QCOMPARE(checks.count(), 2);
        QCOMPARE(model.storedCheckFailure(), failure);
        QCOMPARE(model.loadFailed(), check == ListState::Failed);
        QCOMPARE(model.storedConflict(), conflict);
        QCOMPARE(model.storedUnshown(), unshown);
        QCOMPARE(model.storedUnreadable(), unreadable);
        // The tiles held here stay, whatever the answer.
        QCOMPARE(model.toJson(), held);
        if (behaviour == TestAppDataStore::LoadBehaviour::CloseLink)
            QTRY_VERIFY_WITH_TIMEOUT(dashboard.fixture.engine->jsonRpcClient()->connected(), TestBounds::linkReturns());

        model.replaceStored();
        // Stored and confirmed, nothing stays kept here.
        if (replaced)
            QTRY_VERIFY_WITH_TIMEOUT(!dashboard.kept(), TestBounds::allowing(500 + 1250));
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), replaced ? 1 : 0);
        QCOMPARE(dashboard.store.value(group, key), replaced ? QVariant(QString::fromUtf8(held)) : onServer);
        QCOMPARE(dashboard.kept().has_value(), !replaced);
    }

    // Taking the server's text read in part shows what can be read of it,
    // says how many tiles could not be shown, and holds it back from the
    // next save as when it arrives by itself.
    void takingAServersTextReadInPartHoldsItBack()
    {
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(unread));
        QTRY_VERIFY(model.loaded());
        dashboard.saveATile(false);
        dashboard.store.setValue(group, key, otherReadInPart);
        QVERIFY(dashboard.reload());
        QVERIFY(model.storedConflict());
        model.takeStoredTiles();
        QVERIFY(!model.storedConflict());
        QCOMPARE(model.toJson(), tiles(1, sceneTile()));
        QCOMPARE(model.storedUnshown(), 2);
        QCOMPARE(model.statusText(),
                 QCoreApplication::translate("DashboardModel",
                                             "%n tile(s) of the dashboard stored on the server could not be shown. "
                                             "The stored dashboard stays there unchanged, and changes made here stay "
                                             "on this device.",
                                             nullptr, 2));
        model.removeItem(0);
        emit model.save();
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), 0);
        QCOMPARE(dashboard.store.value(group, key).toString(), otherReadInPart);
    }

    // Leaving edit mode without a change, while the stored text is held
    // back, keeps nothing on this device: the tiles shown are the server's,
    // and one stored later shows without a question.
    void editingThatChangedNothingHoldsNothingHere_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("read in part") << readInPart;
        QTest::newRow("unreadable") << unread;
    }

    void editingThatChangedNothingHoldsNothingHere()
    {
        QFETCH(QString, first);
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(first));
        QTRY_VERIFY(model.loaded());
        emit model.save();
        QVERIFY(!dashboard.kept());
        dashboard.store.setValue(group, key, twoScenes);
        QVERIFY(dashboard.reload());
        QVERIFY(!model.storedConflict());
        QCOMPARE(model.toJson(), twoScenes.toUtf8());
        QCOMPARE(model.statusText(), QString());
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), 0);
    }

    // A load that failed is asked for again on the person's word, and its
    // answer is read as any other.
    void aFailedLoadIsAskedForAgain()
    {
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        dashboard.store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Fail);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Loading app data .* failed")));
        QVERIFY(dashboard.openWith(twoScenes));
        QTRY_VERIFY(model.loadFailed());
        QCOMPARE(model.statusText(), refusedText);
        QCOMPARE(model.rowCount(), 0);

        dashboard.store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Answer);
        model.loadStoredAgain();
        QVERIFY(model.loading());
        QVERIFY(!model.loadFailed());
        QCOMPARE(model.statusText(), loadingText);
        QTRY_VERIFY(model.loaded());
        QCOMPARE(model.toJson(), twoScenes.toUtf8());
        QCOMPARE(model.statusText(), QString());
    }

    // A server's text beyond the bytes a dashboard may have is never kept
    // on this device: each settings write would rewrite it with the file.
    void aServersTextBeyondTheBoundIsNotKept()
    {
        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        const QUuid server = dashboard.fixture.server.serverUuid();
        const QString huge = QString(DashboardJson::MaxBytes + 1000, QLatin1Char('x'));
        QVERIFY(dashboard.openWith(huge));
        QTRY_VERIFY_WITH_TIMEOUT(model.loaded(), TestBounds::linkAnswers());
        QVERIFY(model.storedUnreadable());
        model.addSceneItem(ruleId);
        emit model.save();
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), 0);
        QVERIFY(dashboard.kept().has_value());
        QCOMPARE(keptKeys(server), QStringList({QStringLiteral("conflict"), QStringLiteral("tiles")}));
        QCOMPARE(dashboard.kept()->tiles, model.toJson());
    }

    // What the start does before anything writes the settings: of each
    // server's kept tiles, those that cannot be read are gone, with one line
    // in the log for each, and readable ones stay as they were.
    void theStartDropsKeptTilesThatCannotBeRead()
    {
        const QUuid unreadable = QUuid::createUuid();
        const QUuid oversized = QUuid::createUuid();
        const QUuid readable = QUuid::createUuid();
        KeptDashboard{QByteArrayLiteral("garbage{"), twoScenes.toUtf8(), false}.write(unreadable);
        KeptDashboard{dashboardOfSize(DashboardJson::MaxBytes + 1), std::nullopt, true}.write(oversized);
        const KeptDashboard kept{twoScenes.toUtf8(), oneTile.toUtf8(), true};
        kept.write(readable);
        QSettings().setValue(readable.toString(QUuid::WithBraces) + QStringLiteral("/beside"), 1);

        TestLogCapture log(QStringLiteral("*.debug=false"));
        KeptDashboard::dropUnreadable();
        const QStringList lines = log.lines(QStringLiteral("Dashboard")).filter(dropped);
        QCOMPARE(lines.filter(unreadable.toString()).size(), 1);
        QCOMPARE(lines.filter(oversized.toString()).size(), 1);
        QCOMPARE(lines.filter(readable.toString()).size(), 0);
        QCOMPARE(keptKeys(unreadable), QStringList());
        QCOMPARE(keptKeys(oversized), QStringList());
        QCOMPARE(QSettings().value(readable.toString(QUuid::WithBraces) + QStringLiteral("/beside")).toInt(), 1);
        const std::optional<KeptDashboard> still = KeptDashboard::read(readable);
        QVERIFY(still);
        QCOMPARE(still->tiles, kept.tiles);
        QCOMPARE(still->serverText, kept.serverText);
        QCOMPARE(still->conflict, kept.conflict);
    }

    // A server's text kept beyond the bound says nothing of what the tiles
    // were made on: it goes, the tiles stay, and the person is asked once
    // the server's dashboard is in.
    void aServersTextKeptBeyondTheBoundLeavesTheChoiceToThePerson()
    {
        Dashboard dashboard;
        const QUuid server = dashboard.fixture.server.serverUuid();
        const QByteArray tiles = oneTile.toUtf8();
        KeptDashboard{tiles, std::nullopt, false}.write(server);
        // As a file written by hand, or before the bound held for writes.
        QSettings().setValue(server.toString(QUuid::WithBraces) + QStringLiteral("/dashboardHeldHere/serverText"),
                             QString::fromUtf8(dashboardOfSize(DashboardJson::MaxBytes + 1)));
        dashboard.store.setValue(group, key, twoScenes);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Dropping the server's dashboard text")));
        QVERIFY(dashboard.open());
        QTRY_VERIFY_WITH_TIMEOUT(dashboard.model.loaded(), TestBounds::linkAnswers());
        QCOMPARE(dashboard.model.toJson(), tiles);
        QVERIFY(dashboard.model.storedConflict());
        QVERIFY(dashboard.close());
        QCOMPARE(dashboard.stores(), 0);
        QCOMPARE(dashboard.store.value(group, key).toString(), twoScenes);
        QCOMPARE(keptKeys(server).contains(QStringLiteral("serverText")), true);
        QCOMPARE(dashboard.kept()->serverText, std::optional<QByteArray>(twoScenes.toUtf8()));
    }

    // A store the server refuses leaves the tiles on this device, and the
    // page says so in the server's words; saved again or loaded again once
    // the server takes them, they are stored, and nothing of them stays.
    void aStoreTheServerRefusesIsSaidAndKeptHere_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("savedAgain");
        QTest::addColumn<QString>("status");

        const QString said = QStringLiteral("The server refused to store the dashboard, so the changes stay on this "
                                            "device. The server said: AppData backend unavailable");
        const QString noReason = QStringLiteral("The server refused to store the dashboard, so the changes stay on "
                                                "this device. The server gave no reason.");
        QTest::newRow("with a reason, saved again") << QStringLiteral("AppData backend unavailable") << true << said;
        QTest::newRow("with a reason, loaded again") << QStringLiteral("AppData backend unavailable") << false << said;
        QTest::newRow("without a reason, saved again") << QString() << true << noReason;
    }

    void aStoreTheServerRefusesIsSaidAndKeptHere()
    {
        QFETCH(QString, reason);
        QFETCH(bool, savedAgain);
        QFETCH(QString, status);

        Dashboard dashboard;
        DashboardModel &model = dashboard.model;
        QVERIFY(dashboard.openWith(twoScenes));
        QTRY_VERIFY_WITH_TIMEOUT(model.loaded(), TestBounds::linkAnswers());
        dashboard.store.setStoreRefusal(reason);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Storing app data .* failed")));
        QByteArray held = dashboard.saveATile(false);
        QTRY_COMPARE_WITH_TIMEOUT(model.statusText(), status, TestBounds::allowing(500 + 1250));
        QCOMPARE(dashboard.kept()->tiles, held);
        QCOMPARE(dashboard.store.value(group, key).toString(), twoScenes);
        QCOMPARE(model.toJson(), held);

        // Until the server takes a store, the changes are still here.
        emit model.save();
        QCOMPARE(model.statusText(), status);
        dashboard.store.setStoreRefusal(std::nullopt);
        if (savedAgain)
            held = dashboard.saveATile(false);
        else
            QVERIFY(dashboard.reload());
        QTRY_VERIFY_WITH_TIMEOUT(!dashboard.kept(), TestBounds::allowing(500 + 1250));
        QCOMPARE(dashboard.store.value(group, key).toString().toUtf8(), held);
        QCOMPARE(model.statusText(), QString());
    }

    // A model shows kept tiles for the server they were made on alone: a
    // model of another server shows none, and the model whose engine is
    // pointed at another server shows none of them, stores none there, and
    // shows them again once it is back on theirs.
    void keptTilesAreShownForTheirServerAlone()
    {
        Dashboard first;
        QVERIFY(first.openWith(QStringLiteral("[]")));
        QTRY_VERIFY(!first.model.loading());
        const QByteArray held = first.saveATile(true);
        QVERIFY(first.kept());

        Dashboard second;
        QVERIFY(second.openWith(QStringLiteral("[]")));
        QVERIFY(second.fixture.server.serverUuid() != first.fixture.server.serverUuid());
        QTRY_VERIFY(!second.model.loading());
        QCOMPARE(second.model.rowCount(), 0);
        QVERIFY(!second.kept());

        // The first page's slot is pointed at the second server.
        JsonRpcClient *client = first.fixture.engine->jsonRpcClient();
        ZintuHost *other = first.fixture.hosts.createLanHost(QStringLiteral("Second"), second.fixture.server.url());
        other->setUuid(second.fixture.server.serverUuid());
        client->connectToHost(other);
        QCOMPARE(client->serverUuid(), second.fixture.server.serverUuid());
        QCOMPARE(first.model.rowCount(), 0);
        QVERIFY(!first.model.storedConflict());
        QTRY_VERIFY(client->connected());
        first.appData->setEngine(first.fixture.engine);
        QTRY_VERIFY(first.model.loaded());
        QCOMPARE(first.model.rowCount(), 0);
        QCOMPARE(first.model.statusText(), noTiles);
        QVERIFY(second.fixture.sync());
        QCOMPARE(second.stores(), 0);
        QVERIFY(!second.kept());
        // Kept for the first server still.
        QCOMPARE(first.kept()->tiles, held);

        // And back.
        first.appData->setEngine(nullptr);
        client->connectToHost(first.fixture.host);
        QCOMPARE(first.model.toJson(), held);
        QTRY_VERIFY(client->connected());
        first.appData->setEngine(first.fixture.engine);
        // The server kept what it kept when the tiles were made: they are
        // stored over it.
        QTRY_COMPARE(first.store.value(group, key).toString().toUtf8(), held);
        QTRY_VERIFY(!first.kept());
        QCOMPARE(second.store.value(group, key).toString(), QStringLiteral("[]"));
    }

    // A folder's model holds what came with its dashboard.
    void aModelWithoutAStoreCountsAsLoaded()
    {
        DashboardModel folder;
        QVERIFY(folder.loaded());
        QVERIFY(!folder.loading());
        QCOMPARE(folder.statusText(), noTiles);
        QSignalSpy status(&folder, &DashboardModel::statusTextChanged);
        folder.addSceneItem(QUuid::createUuid());
        QCOMPARE(status.count(), 1);
        QCOMPARE(folder.statusText(), QString());
    }

    // The page lets go of the engine while the link is down: what the
    // server keeps is unknown again until the next load.
    void withoutAnEngineTheDashboardWaitsForItsLoad()
    {
        Dashboard dashboard;
        dashboard.store.setValue(group, key, QStringLiteral("[]"));
        QVERIFY(dashboard.open());
        QTRY_VERIFY(dashboard.model.loaded());
        dashboard.appData->setEngine(nullptr);
        QVERIFY(dashboard.model.loading());
        QCOMPARE(dashboard.model.statusText(), loadingText);
    }
};

QTEST_MAIN(TestDashboardLoading)

#include "tst_dashboardloading.moc"
