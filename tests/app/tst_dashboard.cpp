// The dashboard and the main views, against the demo home: the dashboard is
// built through the tile wizard and kept on the server, where a second
// client finds it; until its load is answered the page says it is loading,
// and a failed load claims no empty dashboard and is asked for again; a
// load lost with the link never leads to a store over the saved one; a
// store the server refuses is said on the page, and its tiles stay on this
// device until the server takes them; the wizard makes only what is read
// back whole (folders as deep as the bound, a tile within the bytes), and
// says why beside a disabled Add; a stored dashboard that cannot be read
// stays on the server until the user confirms replacing it, which reads
// the server's text again first and asks which to keep when another client
// stored one meanwhile; tiles held here are not replaced by one stored
// meanwhile until the user chooses, and come back at the next start; a
// stored web tile that is no web page is not opened. With
// ZINTU_SCREENSHOT_DIR set, the dashboard, its edit mode, the tile wizard
// (also refusing at each bound), the choice of main views and the privacy
// policy are saved there, and the dashboard while it loads, empty, when its
// load was refused, when a store of it was refused, and when the stored one
// cannot be read (shown, edited, and the question to replace it, while the
// server's text is read again and when that fails), the question which of
// two dashboards to keep, and the tiles kept here shown again after a
// restart.

#include "interfacetest.h"

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/jsonrpcclient.h"
#include "dashboard/dashboarditem.h"
#include "dashboard/dashboardjson.h"
#include "dashboard/dashboardmodel.h"
#include "engine/engine.h"
#include "testappdatastore.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

namespace {
const QString group = QStringLiteral("dashboard-1");
const QString configKey = QStringLiteral("dashboardConfig");
const QUuid goodNight = QUuid(QStringLiteral("{5e0b2f1c-7a43-4d8e-9c61-2b7f0a9d3e41}"));
const QUuid heatingSchedule = QUuid(QStringLiteral("{8a1c4d2e-3f5b-4a6c-8d7e-9f0a1b2c3d4e}"));
// What the web tiles' function stores: a tile of a file, which is no web
// page, and one of a web page.
const QString fileAndWebTiles = QStringLiteral("[{\"type\":\"webview\",\"url\":\"file:///etc/passwd\"},"
                                               "{\"type\":\"webview\",\"url\":\"https://example.com/weather\"}]");
const QString unreadableText = QStringLiteral("The dashboard stored on the server could not be read. It stays there "
                                              "unchanged, and changes made here stay on this device.");
const QString conflictText = QStringLiteral("Another dashboard was stored on the server while changes made here were "
                                            "not stored yet. Choose which one to keep.");
const QString depthRefusal = QStringLiteral("Folders nest at most 16 deep, so no folder can be added in this one. Add "
                                            "the folder further out.");
const QString deeperRefusal = QStringLiteral("Folders hold tiles at most 16 deep, and this folder lies deeper. Add the "
                                             "tile in a folder further out.");
const QString bytesRefusal = QStringLiteral("With this tile the dashboard would take more than 1 MiB, the most it can "
                                            "hold. Remove a tile, or give this one a shorter name or address.");
const QString readingText = QStringLiteral("Reading the dashboard stored on the server, to say what replacing it takes "
                                           "from there…");
const QString loadRefusedText = QStringLiteral("The dashboard could not be loaded, so changes stay on this device. The "
                                               "server said: AppData backend unavailable");

// A store leaves 500 ms after the last change, then crosses the link.
int storeArrives()
{
    return TestBounds::allowing(500 + 1250);
}

// The text the bar says of a stored dashboard of which that many tiles
// could not be shown.
QString unshownText(int tiles)
{
    return QCoreApplication::translate("DashboardModel",
                                       "%n tile(s) of the dashboard stored on the server could not be shown. The "
                                       "stored dashboard stays there unchanged, and changes made here stay on this "
                                       "device.",
                                       nullptr, tiles);
}

// A stored dashboard of whose two tiles the first cannot be shown.
QString readInPart()
{
    return QStringLiteral("[{\"thingId\":5,\"type\":\"thing\"},{\"ruleId\":\"%1\",\"type\":\"scene\"}]")
            .arg(QUuid(QStringLiteral("{5e0b2f1c-7a43-4d8e-9c61-2b7f0a9d3e41}")).toString(QUuid::WithoutBraces));
}

// What the question to replace the stored dashboard says of that many
// tiles that leave the server.
QString replaceText(int tiles)
{
    return QCoreApplication::translate("DashboardView",
                                       "%n tile(s) of the dashboard stored on the server could not be shown here. "
                                       "Replacing it with the one shown here takes them from the server, and every "
                                       "client of this server then shows this one.",
                                       nullptr, tiles);
}

// Folders within folders named "Level 1" and on, that many, the innermost
// holding those tiles; as the tile wizard makes them.
QByteArray levels(int depth, const QByteArray &innermost = "[]")
{
    QByteArray json = innermost;
    for (int level = depth; level >= 1; --level)
        json = "[{\"icon\":\"folder\",\"model\":" + json + ",\"name\":\"Level " + QByteArray::number(level)
                + "\",\"type\":\"folder\"}]";
    return json;
}

int tilesIn(const QString &json)
{
    return int(QJsonDocument::fromJson(json.toUtf8()).array().count());
}

QVariantMap ruleMap(const QUuid &id, const QString &name, bool executable)
{
    return {{"id", id.toString(QUuid::WithoutBraces)}, {"name", name}, {"enabled", true}, {"active", false},
            {"executable", executable}};
}
} // namespace

class TestDashboard : public InterfaceTest
{
    Q_OBJECT

public slots:
    // Addresses the program hands the system to open.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private:
    QList<QUrl> m_opened;
    QString m_demoDashboard;

    // The page on top of the dashboard's stack, where its pages open.
    QObject *stackTop()
    {
        QObject *stack = find(QStringLiteral("dashboardStack"));
        return stack ? stack->property("currentItem").value<QObject *>() : nullptr;
    }
    bool stackTopIs(const QString &name)
    {
        QObject *top = stackTop();
        return top && top->objectName() == name && !find(QStringLiteral("dashboardStack"))->property("busy").toBool();
    }

    QString storedDashboard() { return home().appData().value(group, configKey).toString(); }

    QObject *dashboardModel() { return find(QStringLiteral("dashboardModel")); }
    int tileCount() { return dashboardModel() ? dashboardModel()->property("count").toInt() : -1; }

    // One tile through the wizard, from the edit bar of the page on top
    // (its buttons named with prefix): its kind, then what fill() sets.
    void addTile(const QString &kind, const std::function<void()> &fill,
                 const QString &prefix = QStringLiteral("dashboard"))
    {
        const QString page = prefix + QStringLiteral("Page");
        click(find(prefix + QStringLiteral("AddButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("tileWizardPage")));
        if (tileCount() == 0)
            shoot(QStringLiteral("dashboard-tile-kinds"));
        click(find(QStringLiteral("wizardKind_") + kind, stackTop()));
        fill();
        QObject *add = find(QStringLiteral("wizardAddButton"), stackTop());
        QTRY_VERIFY(add->property("enabled").toBool());
        click(add);
        QTRY_VERIFY(stackTopIs(page));
    }

    // Edit, Add tile, Folder, its name, Add, Done on the page on top, then
    // the new folder opened; as a person makes a folder within a folder.
    void addFolderAndOpenIt(const QString &prefix, const QString &name)
    {
        click(find(prefix + QStringLiteral("EditButton")));
        QTRY_VERIFY(find(prefix + QStringLiteral("AddButton"))->property("visible").toBool());
        addTile(QStringLiteral("folder"), [this, &name]() { set(QStringLiteral("wizardFolderName"), "text", name); },
                prefix);
        click(find(prefix + QStringLiteral("EditButton")));
        QTRY_VERIFY(!find(prefix + QStringLiteral("AddButton"))->property("visible").toBool());
        QList<QQuickItem *> folders;
        QTRY_VERIFY(!(folders = visibleNamed(qobject_cast<QQuickItem *>(stackTop()), QStringLiteral("folderTileContent")))
                             .isEmpty());
        QCOMPARE(folders.count(), 1);
        tap(folders.constFirst());
        QTRY_VERIFY(stackTopIs(QStringLiteral("folderPage")) && stackTop()->property("title").toString() == name);
    }

    static QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
    {
        QList<QQuickItem *> found;
        if (!root)
            return found;
        const QList<QQuickItem *> children = root->childItems();
        for (QQuickItem *child : children) {
            if (child->objectName() == name)
                found.append(child);
            found.append(itemsNamed(child, name));
        }
        return found;
    }

    // The server keeps that dashboard, of which the page cannot show every
    // tile, and says so; the person adds a web tile of that address and
    // leaves edit mode. The tiles this device then holds.
    QByteArray tileAddedOver(const QString &stored, const QString &status, const QString &address)
    {
        QByteArray held;
        // The checks below fail the test and return from here.
        [&]() {
            showDashboard();
            home().appData().setValue(group, configKey, stored);
            reconnect();
            // Looked up once: a wait that calls find() each turn lasts its
            // bound times the cost of a search through the window.
            QObject *statusText = find(QStringLiteral("dashboardStatus"));
            QObject *add = find(QStringLiteral("dashboardAddButton"));
            QVERIFY(statusText && add);
            QTRY_COMPARE(statusText->property("text").toString(), status);
            click(find(QStringLiteral("dashboardEditButton")));
            QTRY_VERIFY(add->property("visible").toBool());
            addTile(QStringLiteral("webview"), [this, &address]() { set(QStringLiteral("wizardWebUrl"), "text", address); });
            click(find(QStringLiteral("dashboardEditButton")));
            QTRY_VERIFY(!add->property("visible").toBool());
            QVERIFY(QMetaObject::invokeMethod(dashboardModel(), "toJson", Q_RETURN_ARG(QByteArray, held)));
        }();
        return held;
    }

    QByteArray tileAddedWhileUnreadable(const QString &address)
    {
        return tileAddedOver(QStringLiteral("{not json"), unreadableText, address);
    }

    // The model's text of the dashboard shown.
    QByteArray shownDashboard()
    {
        QByteArray shown;
        if (QObject *model = dashboardModel())
            QMetaObject::invokeMethod(model, "toJson", Q_RETURN_ARG(QByteArray, shown));
        return shown;
    }

    // "Replace stored dashboard" tapped: its question, once the server's
    // text has been read again and Replace is offered; null, and the test
    // failed, when it is not.
    QObject *replaceOffered()
    {
        click(find(QStringLiteral("dashboardReplaceButton")));
        QObject *dialog = openedConfirmation(QStringLiteral("replaceStoredDashboardDialog"));
        if (!dialog)
            return nullptr;
        const bool offered = QTest::qWaitFor(
                [&]() {
                    QObject *replace = find(QStringLiteral("confirmButton"), dialog);
                    return replace && replace->property("visible").toBool();
                },
                TestBounds::linkAnswers());
        if (!offered) {
            QTest::qFail("Replace is not offered", __FILE__, __LINE__);
            return nullptr;
        }
        return dialog;
    }

    QString keptKey()
    {
        return server().serverUuid().toString(QUuid::WithBraces) + QStringLiteral("/dashboardHeldHere/tiles");
    }

    void reconnect()
    {
        auto *client = hostView()->property("engine").value<Engine *>()->jsonRpcClient();
        QSignalSpy changes(client, &JsonRpcClient::connectedChanged);
        server().closeConnections();
        QVERIFY(QTest::qWaitFor([&]() { return changes.count() >= 2 && client->connected(); },
                                TestBounds::linkReturns()));
        // Until the new session's things are in, the page takes no input.
        QObject *bar = find(QStringLiteral("reconnectingBar"));
        QVERIFY(bar);
        QTRY_VERIFY_WITH_TIMEOUT(!bar->property("visible").toBool(), TestBounds::sessionStarts());
    }

    // A dashboard as the wizard builds it in edit mode: a thing, the scene
    // that can be run by hand and a web page, in the model's own words.
    QString builtDashboard()
    {
        DashboardModel model;
        model.loadFromJson(QStringLiteral("[{\"type\":\"thing\",\"thingId\":\"%1\"},"
                                          "{\"type\":\"scene\",\"ruleId\":\"%2\"},"
                                          "{\"type\":\"webview\",\"url\":\"https://example.com/weather\"}]")
                                   .arg(server().home().thingId(QStringLiteral("Garage wallbox")).toString(),
                                        goodNight.toString())
                                   .toUtf8());
        return QString::fromUtf8(model.toJson());
    }

    // Makes the server keep that dashboard, unless it keeps one of as many
    // tiles already (the one the function before left there); whether it
    // had to.
    bool keepOnServer(const QString &json)
    {
        if (tilesIn(storedDashboard()) == tilesIn(json))
            return false;
        home().appData().setValue(group, configKey, json);
        return true;
    }

    // Shows the dashboard with that one kept on the server (see
    // keepOnServer()), loaded again through a new link when it was not.
    void showKeptDashboard(const QString &json)
    {
        showDashboard();
        if (QTest::currentTestFailed())
            return;
        // A dashboard whose load failed takes the next link's load.
        if (keepOnServer(json) || !dashboardModel()->property("loaded").toBool())
            reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), tilesIn(json), TestBounds::linkAnswers());
        QTRY_VERIFY(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        // Two rules, of which only one can be run by hand.
        server().setReply(QStringLiteral("Rules.GetRules"),
                          TestServerReply::success({{"ruleDescriptions",
                                                     QVariantList{ruleMap(goodNight, "Good night", true),
                                                                  ruleMap(heatingSchedule, "Heating schedule", false)}}}));
        server().setHandler(QStringLiteral("Rules.GetRuleDetails"), [](const TestServerRequest &request) {
            const QUuid id = request.params.value(QStringLiteral("ruleId")).toUuid();
            return TestServerReply::success(
                    {{"rule", id == goodNight ? ruleMap(goodNight, "Good night", true)
                                              : ruleMap(heatingSchedule, "Heating schedule", false)}});
        });
        m_demoDashboard = storedDashboard();
        home().appData().setValue(group, configKey, QStringLiteral("[]"));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), TestBounds::sessionStarts());
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }

    // Each function shows the dashboard it needs from the things list.
    void init() { returnHome(); }

    void theDashboardIsAMainViewBesideTheOthers()
    {
        for (const char *name : {"thingsTab", "chargersTab", "favoritesTab", "groupsTab", "dashboardTab", "rulesTab", "energyTab"})
            QVERIFY2(find(QString::fromLatin1(name)), name);
        showDashboard();
        QTRY_COMPARE(tileCount(), 0);
    }

    void aDashboardBuiltInEditModeIsStoredOnceWhenLeft()
    {
        showDashboard();
        QTRY_COMPARE(tileCount(), 0);
        click(find(QStringLiteral("dashboardEditButton")));
        QTRY_VERIFY(find(QStringLiteral("dashboardAddButton"))->property("visible").toBool());

        addTile(QStringLiteral("thing"), [this]() {
            QObject *picker = find(QStringLiteral("wizardThingPicker"), stackTop());
            QTRY_VERIFY(picker->property("count").toInt() > 0);
            set(QStringLiteral("wizardThingPicker"), "currentIndex", 0);
        });
        addTile(QStringLiteral("scene"), [this]() {
            // Only the rule that can be run by hand is offered.
            QObject *rules = find(QStringLiteral("executableRules"), stackTop());
            QTRY_COMPARE(rules->property("count").toInt(), 1);
            QVariant name;
            QVERIFY(QMetaObject::invokeMethod(rules, "modelData", Q_RETURN_ARG(QVariant, name), Q_ARG(int, 0),
                                              Q_ARG(QString, QStringLiteral("name"))));
            QCOMPARE(name.toString(), QStringLiteral("Good night"));
            set(QStringLiteral("wizardScenePicker"), "currentIndex", 0);
            shoot(QStringLiteral("dashboard-tile-wizard"));
        });
        QVERIFY(server().waitForRequests(QStringLiteral("Tags.AddTag"), 2));
        addTile(QStringLiteral("webview"), [this]() {
            set(QStringLiteral("wizardWebUrl"), "text", QStringLiteral("example.com/weather"));
        });
        QTRY_COMPARE(tileCount(), 3);
        shoot(QStringLiteral("dashboard-edit"));

        // Nothing is stored while editing.
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        click(find(QStringLiteral("dashboardEditButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("AppData.Store"), storeArrives()));
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 1);

        const QJsonArray tiles = QJsonDocument::fromJson(storedDashboard().toUtf8()).array();
        QCOMPARE(tiles.count(), 3);
        QCOMPARE(tiles.at(0)[QLatin1String("type")].toString(), QStringLiteral("thing"));
        QCOMPARE(tiles.at(1)[QLatin1String("type")].toString(), QStringLiteral("scene"));
        QCOMPARE(QUuid(tiles.at(1)[QLatin1String("ruleId")].toString()), goodNight);
        QCOMPARE(tiles.at(2)[QLatin1String("url")].toString(), QStringLiteral("https://example.com/weather"));
        QByteArray shown;
        QVERIFY(QMetaObject::invokeMethod(dashboardModel(), "toJson", Q_RETURN_ARG(QByteArray, shown)));
        QCOMPARE(storedDashboard().toUtf8(), shown);
        shoot(QStringLiteral("dashboard"));
    }

    void aSecondClientOfTheServerShowsTheSameDashboard()
    {
        keepOnServer(builtDashboard());
        ZintuHosts hosts;
        ZintuHost *host = hosts.createLanHost(QStringLiteral("Second"), server().url(QStringLiteral("zintu")));
        host->setUuid(server().serverUuid());
        Engine other;
        other.jsonRpcClient()->connectToHost(host);
        QVERIFY(QTest::qWaitFor([&]() { return other.jsonRpcClient()->connected(); }, TestBounds::sessionStarts()));

        QQmlContext context(engine()->rootContext());
        context.setContextProperty(QStringLiteral("otherEngine"), &other);
        QQmlComponent component(engine());
        component.setData("import QtQml\nimport Zintu 1.0\n"
                          "QtObject {\n"
                          "    property DashboardModel model: DashboardModel {}\n"
                          "    property AppData data: AppData {\n"
                          "        engine: otherEngine; group: \"dashboard-1\"\n"
                          "        property string dashboardConfig\n"
                          "        onDashboardConfigChanged: model.loadFromJson(dashboardConfig)\n"
                          "    }\n"
                          "}",
                          QUrl());
        std::unique_ptr<QObject> client(component.create(&context));
        QVERIFY2(client, qPrintable(component.errorString()));
        auto *model = client->property("model").value<QObject *>();
        QTRY_COMPARE(model->property("count").toInt(), 3);
        QByteArray json;
        QVERIFY(QMetaObject::invokeMethod(model, "toJson", Q_RETURN_ARG(QByteArray, json)));
        QCOMPARE(json, storedDashboard().toUtf8());
    }

    // The page loads again after a reconnection; when that load goes with
    // the link, the next reconnection's load brings the saved dashboard, and
    // the failed one never led to a store.
    void aLoadLostWithTheLinkNeverOverwritesTheSavedDashboard()
    {
        showKeptDashboard(builtDashboard());
        if (QTest::currentTestFailed())
            return;
        const QString saved = storedDashboard();
        server().clearRequests();
        home().appData().setLoadBehaviour(TestAppDataStore::LoadBehaviour::CloseLink);
        server().closeConnections();
        QVERIFY(server().waitForRequest(QStringLiteral("AppData.Load"), TestBounds::linkReturns()));
        home().appData().setLoadBehaviour(TestAppDataStore::LoadBehaviour::Answer);
        QVERIFY(server().waitForRequests(QStringLiteral("AppData.Load"), 2, TestBounds::linkReturns()));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool(),
                                 TestBounds::sessionStarts());
        QVERIFY(sync());
        QCOMPARE(tileCount(), 3);
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(storedDashboard(), saved);
    }

    // Every link loads the stored dashboard again; while the answer is held
    // the page says it is loading, then what the answer brought.
    void theDashboardSaysItIsLoadingUntilTheAnswerIsIn_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QString>("picture");
        QTest::newRow("no tiles kept") << false << QStringLiteral("No tiles yet.") << QStringLiteral("dashboard-empty");
        QTest::newRow("refused") << true
                                 << QStringLiteral("The dashboard could not be loaded, so changes stay on this device. "
                                                   "The server said: AppData backend unavailable")
                                 << QStringLiteral("dashboard-load-refused");
    }

    void theDashboardSaysItIsLoadingUntilTheAnswerIsIn()
    {
        QFETCH(bool, refused);
        QFETCH(QString, answered);
        QFETCH(QString, picture);
        showKeptDashboard(QStringLiteral("[]"));
        if (QTest::currentTestFailed())
            return;
        TestAppDataStore &store = home().appData();
        store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Hold);
        const auto answerAgain = qScopeGuard([&store]() {
            store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Answer);
            store.releaseHeldLoads();
        });
        reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(store.heldLoadCount(), 1, TestBounds::linkAnswers());
        QTRY_VERIFY(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool());
        QObject *status = find(QStringLiteral("dashboardStatus"));
        QVERIFY(status);
        QCOMPARE(tileCount(), 0);
        QCOMPARE(status->property("text").toString(), QStringLiteral("Loading the dashboard…"));
        if (!refused)
            shoot(QStringLiteral("dashboard-loading"));

        if (refused) {
            store.failHeldLoads();
        } else {
            store.releaseHeldLoads();
        }
        QTRY_COMPARE(status->property("text").toString(), answered);
        QCOMPARE(tileCount(), 0);
        shoot(picture);
    }

    // The person adds a tile and taps Done, and the server refuses the
    // store: the bar beside Done says so in the server's words, the server
    // keeps its dashboard and this device the tiles; once the server takes
    // stores again, the next link stores them and the words go.
    void aStoreTheServerRefusesIsSaidOnThePage()
    {
        showKeptDashboard(QStringLiteral("[]"));
        if (QTest::currentTestFailed())
            return;
        TestAppDataStore &store = home().appData();
        store.setStoreRefusal(QStringLiteral("The server's storage is full"));
        const auto takeStoresAgain = qScopeGuard([&store]() { store.setStoreRefusal(std::nullopt); });
        QObject *status = find(QStringLiteral("dashboardStatus"));
        QVERIFY(status);
        click(find(QStringLiteral("dashboardEditButton")));
        QTRY_VERIFY(find(QStringLiteral("dashboardAddButton"))->property("visible").toBool());
        addTile(QStringLiteral("webview"), [this]() {
            set(QStringLiteral("wizardWebUrl"), "text", QStringLiteral("example.com/weather"));
        });
        server().clearRequests();
        click(find(QStringLiteral("dashboardEditButton")));
        QVERIFY(server().waitForAnswer(QStringLiteral("AppData.Store"), storeArrives()));
        QTRY_COMPARE(status->property("text").toString(),
                     QStringLiteral("The server refused to store the dashboard, so the changes stay on this device. "
                                    "The server said: The server's storage is full"));
        QCOMPARE(storedDashboard(), QStringLiteral("[]"));
        QByteArray shown;
        QVERIFY(QMetaObject::invokeMethod(dashboardModel(), "toJson", Q_RETURN_ARG(QByteArray, shown)));
        QCOMPARE(QSettings().value(keptKey()).toString().toUtf8(), shown);
        shoot(QStringLiteral("dashboard-store-refused"));

        store.setStoreRefusal(std::nullopt);
        server().clearRequests();
        reconnect();
        QVERIFY(server().waitForAnswer(QStringLiteral("AppData.Store"), TestBounds::sessionStarts()));
        QTRY_COMPARE(storedDashboard().toUtf8(), shown);
        QTRY_COMPARE(status->property("text").toString(), QString());
        QTRY_VERIFY(!QSettings().contains(keptKey()));
    }

    // A stored dashboard that cannot be read stays on the server as it is:
    // the page says so instead of claiming no tiles, an edit stays on this
    // device, and only a confirmed replacement stores this device's
    // dashboard over it.
    void aStoredDashboardThatCannotBeReadIsKeptUntilReplaced_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("picture");
        QTest::newRow("not JSON") << QVariant(QStringLiteral("{not json")) << QStringLiteral("dashboard-unreadable");
        QTest::newRow("an object rather than text")
                << QVariant(QVariantMap{{QStringLiteral("items"), QVariantList()}}) << QString();
    }

    void aStoredDashboardThatCannotBeReadIsKeptUntilReplaced()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, picture);
        showDashboard();
        // The tiles shown stay: they are what a replacement would store.
        const int tilesShown = tileCount();
        home().appData().setValue(group, configKey, stored);
        reconnect();
        QTRY_VERIFY(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool());
        QObject *status = find(QStringLiteral("dashboardStatus"));
        QVERIFY(status);
        QTRY_COMPARE(status->property("text").toString(), unreadableText);
        QCOMPARE(tileCount(), tilesShown);
        if (!picture.isEmpty())
            shoot(picture);

        // An edit stays on this device: the app data keeps the server's
        // value, so no store is on its way.
        QObject *appData = find(QStringLiteral("dashboardAppData"));
        QVERIFY(appData);
        const QVariant kept = appData->property("dashboardConfig");
        server().clearRequests();
        click(find(QStringLiteral("dashboardEditButton")));
        QTRY_VERIFY(find(QStringLiteral("dashboardAddButton"))->property("visible").toBool());
        addTile(QStringLiteral("webview"), [this]() {
            set(QStringLiteral("wizardWebUrl"), "text", QStringLiteral("example.com/weather"));
        });
        QTRY_COMPARE(tileCount(), tilesShown + 1);
        QCOMPARE(status->property("text").toString(), unreadableText);
        if (!picture.isEmpty())
            shoot(picture + QStringLiteral("-edit"));
        click(find(QStringLiteral("dashboardEditButton")));
        QTRY_VERIFY(!find(QStringLiteral("dashboardAddButton"))->property("visible").toBool());
        QCOMPARE(appData->property("dashboardConfig"), kept);
        QVERIFY(!appData->findChild<QTimer *>()->isActive());
        QCOMPARE(status->property("text").toString(), unreadableText);

        // The replacement asks first; Escape leaves the server's value.
        QObject *replace = find(QStringLiteral("dashboardReplaceButton"));
        QVERIFY(replace);
        QVERIFY(replace->property("visible").toBool());
        QObject *dialog = replaceOffered();
        QVERIFY(dialog);
        QCOMPARE(find(QStringLiteral("confirmButton"), dialog)->property("text").toString(), QStringLiteral("Replace"));
        if (!picture.isEmpty())
            shoot(picture + QStringLiteral("-replace"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(home().appData().value(group, configKey), stored);

        QVERIFY(replaceOffered());
        acceptConfirmation(QStringLiteral("replaceStoredDashboardDialog"));
        QVERIFY(server().waitForRequest(QStringLiteral("AppData.Store"), storeArrives()));
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 1);
        QByteArray shown;
        QVERIFY(QMetaObject::invokeMethod(dashboardModel(), "toJson", Q_RETURN_ARG(QByteArray, shown)));
        QCOMPARE(storedDashboard().toUtf8(), shown);
        QCOMPARE(tilesIn(storedDashboard()), tilesShown + 1);
        QTRY_COMPARE(status->property("text").toString(), QString());
        QTRY_VERIFY(!replace->property("visible").toBool());
    }

    // A stored dashboard some of whose tiles cannot be shown: the page shows
    // the others, says how many it could not show, stores nothing over it
    // by itself, and its replacement says how many tiles go.
    void aStoredDashboardNotShownWholeIsKeptUntilReplaced()
    {
        showDashboard();
        const QString scene = QStringLiteral("{\"ruleId\":\"%1\",\"type\":\"scene\"}").arg(goodNight.toString(QUuid::WithoutBraces));
        const QString stored = QStringLiteral("[{\"thingId\":5,\"type\":\"thing\"},%1,{\"icon\":\"folder\",\"model\":[],"
                                              "\"name\":\"TallOnServer\",\"rowSpan\":1000000000,\"type\":\"folder\"}]")
                                       .arg(scene);
        QVERIFY(sync());
        server().clearRequests();
        home().appData().setValue(group, configKey, stored);
        reconnect();
        QTRY_VERIFY(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool());
        QObject *status = find(QStringLiteral("dashboardStatus"));
        QTRY_COMPARE(status->property("text").toString(), unshownText(2));
        QCOMPARE(tileCount(), 1);
        shoot(QStringLiteral("dashboard-not-shown-whole"));
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);

        QObject *replace = find(QStringLiteral("dashboardReplaceButton"));
        QVERIFY(replace->property("visible").toBool());
        server().clearRequests();
        QObject *dialog = replaceOffered();
        QVERIFY(dialog);
        QCOMPARE(dialog->property("text").toString(),
                 QCoreApplication::translate("DashboardView",
                                             "%n tile(s) of the dashboard stored on the server could not be shown "
                                             "here. Replacing it with the one shown here takes them from the server, "
                                             "and every client of this server then shows this one.",
                                             nullptr, 2));
        shoot(QStringLiteral("dashboard-not-shown-whole-replace"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(storedDashboard(), stored);

        QVERIFY(replaceOffered());
        acceptConfirmation(QStringLiteral("replaceStoredDashboardDialog"));
        QVERIFY(server().waitForRequest(QStringLiteral("AppData.Store"), storeArrives()));
        QVERIFY(sync());
        QCOMPARE(storedDashboard(), QLatin1Char('[') + scene + QLatin1Char(']'));
        QTRY_COMPARE(status->property("text").toString(), QString());
        QTRY_VERIFY(!replace->property("visible").toBool());
    }

    // At the bound, the tile wizard says why beside Add, which stays off.
    void theWizardSaysWhyNoFurtherTileIsAdded()
    {
        const QString scene = QStringLiteral("{\"ruleId\":\"%1\",\"type\":\"scene\"}").arg(goodNight.toString(QUuid::WithoutBraces));
        QStringList scenes;
        for (int i = 0; i < 200; ++i)
            scenes.append(scene);
        showKeptDashboard(QLatin1Char('[') + scenes.join(QLatin1Char(',')) + QLatin1Char(']'));
        click(find(QStringLiteral("dashboardEditButton")));
        QTRY_VERIFY(find(QStringLiteral("dashboardAddButton"))->property("visible").toBool());
        click(find(QStringLiteral("dashboardAddButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("tileWizardPage")));
        click(find(QStringLiteral("wizardKind_webview"), stackTop()));
        set(QStringLiteral("wizardWebUrl"), "text", QStringLiteral("example.com/weather"));
        QObject *refusal = find(QStringLiteral("wizardAddRefusal"), stackTop());
        QTRY_VERIFY(refusal->property("visible").toBool());
        QCOMPARE(refusal->property("text").toString(),
                 QStringLiteral("The dashboard shows 200 tiles, the most it can show at once. Remove a tile to add "
                                "another, or add it in a folder."));
        QVERIFY(!find(QStringLiteral("wizardAddButton"), stackTop())->property("enabled").toBool());
        shoot(QStringLiteral("dashboard-wizard-full"));
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("dashboardPage")));
        click(find(QStringLiteral("dashboardEditButton")));
        QCOMPARE(tileCount(), 200);
        // The next functions add tiles.
        home().appData().setValue(group, configKey, QStringLiteral("[]"));
        reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 0, TestBounds::linkAnswers());
    }

    // A person makes folders within folders as deep as the dashboard
    // nests them, with a web page in the deepest: the wizard refuses a
    // further folder there in words beside a disabled Add, takes the web
    // page, and at the next start the dashboard is read back whole, from
    // the server, or, while the server refuses every store, from this
    // device.
    void aDashboardMadeToTheBoundsThroughThePageReadsBackWhole_data()
    {
        QTest::addColumn<bool>("storesRefused");
        QTest::newRow("stores taken") << false;
        QTest::newRow("stores refused") << true;
    }

    void aDashboardMadeToTheBoundsThroughThePageReadsBackWhole()
    {
        QFETCH(bool, storesRefused);
        showKeptDashboard(QStringLiteral("[]"));
        if (QTest::currentTestFailed())
            return;
        TestAppDataStore &store = home().appData();
        if (storesRefused)
            store.setStoreRefusal(QStringLiteral("Not now"));
        const auto takeStoresAgain = qScopeGuard([&store]() { store.setStoreRefusal(std::nullopt); });
        const QString refusedText = QStringLiteral("The server refused to store the dashboard, so the changes stay on "
                                                   "this device. The server said: Not now");

        QString prefix = QStringLiteral("dashboard");
        for (int level = 1; level <= DashboardJson::MaxFolderDepth; ++level) {
            addFolderAndOpenIt(prefix, QStringLiteral("Level %1").arg(level));
            if (QTest::currentTestFailed())
                return;
            prefix = QStringLiteral("folder");
        }
        click(find(QStringLiteral("folderEditButton")));
        QTRY_VERIFY(find(QStringLiteral("folderAddButton"))->property("visible").toBool());
        click(find(QStringLiteral("folderAddButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("tileWizardPage")));
        click(find(QStringLiteral("wizardKind_folder"), stackTop()));
        set(QStringLiteral("wizardFolderName"), "text", QStringLiteral("Level 17"));
        QObject *refusal = find(QStringLiteral("wizardAddRefusal"), stackTop());
        QTRY_COMPARE(refusal->property("text").toString(), depthRefusal);
        QVERIFY(refusal->property("visible").toBool());
        QObject *add = find(QStringLiteral("wizardAddButton"), stackTop());
        QVERIFY(!add->property("enabled").toBool());
        shoot(QStringLiteral("dashboard-wizard-folders-deep"));
        // The name typed stays while another kind is chosen; a web page is
        // taken there.
        click(find(QStringLiteral("wizardOtherKindButton"), stackTop()));
        click(find(QStringLiteral("wizardKind_webview"), stackTop()));
        set(QStringLiteral("wizardWebUrl"), "text", QStringLiteral("example.com/deepest"));
        QTRY_VERIFY(add->property("enabled").toBool());
        QCOMPARE(refusal->property("text").toString(), QString());
        click(add);
        QTRY_VERIFY(stackTopIs(QStringLiteral("folderPage")));
        click(find(QStringLiteral("folderEditButton")));
        QTRY_VERIFY(!find(QStringLiteral("folderAddButton"))->property("visible").toBool());

        const QByteArray made = levels(DashboardJson::MaxFolderDepth,
                                       "[{\"columnSpan\":2,\"rowSpan\":2,\"type\":\"webview\","
                                       "\"url\":\"https://example.com/deepest\"}]");
        QCOMPARE(shownDashboard(), made);
        QVERIFY(DashboardJson::read(made).whole());
        if (storesRefused) {
            QTRY_COMPARE(dashboardModel()->property("statusText").toString(), refusedText);
            QCOMPARE(storedDashboard(), QStringLiteral("[]"));
            QCOMPARE(QSettings().value(keptKey()).toString().toUtf8(), made);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(storedDashboard().toUtf8(), made, storeArrives());
            QTRY_VERIFY(!QSettings().contains(keptKey()));
        }

        QVERIFY(restart({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), TestBounds::sessionStarts());
        showDashboard();
        QObject *status = find(QStringLiteral("dashboardStatus"));
        QVERIFY(status);
        QTRY_COMPARE(status->property("text").toString(), storesRefused ? refusedText : QString());
        QCOMPARE(shownDashboard(), made);
        QCOMPARE(storedDashboard().toUtf8(), storesRefused ? QByteArray("[]") : made);

        // The next functions start from a dashboard of no tiles.
        store.setStoreRefusal(std::nullopt);
        if (storesRefused) {
            reconnect();
            QTRY_COMPARE_WITH_TIMEOUT(storedDashboard().toUtf8(), made, storeArrives());
            QTRY_VERIFY(!QSettings().contains(keptKey()));
        }
        showKeptDashboard(QStringLiteral("[]"));
    }

    // A stored dashboard whose folders nest deeper than the bound shows the
    // deepest folder it reads empty; opened, that folder takes no tile, and
    // the wizard says why.
    void aFolderDeeperThanTheBoundTakesNoTile()
    {
        showDashboard();
        home().appData().setValue(group, configKey, QString::fromUtf8(levels(DashboardJson::MaxFolderDepth + 2)));
        reconnect();
        QObject *status = find(QStringLiteral("dashboardStatus"));
        QTRY_COMPARE(status->property("text").toString(), unshownText(1));
        for (int level = 1; level <= DashboardJson::MaxFolderDepth + 1; ++level) {
            QList<QQuickItem *> folders;
            QTRY_VERIFY(!(folders = visibleNamed(qobject_cast<QQuickItem *>(stackTop()), QStringLiteral("folderTileContent")))
                                 .isEmpty());
            tap(folders.constFirst());
            QTRY_VERIFY(stackTopIs(QStringLiteral("folderPage"))
                        && stackTop()->property("title").toString() == QStringLiteral("Level %1").arg(level));
        }
        server().clearRequests();
        click(find(QStringLiteral("folderEditButton")));
        QTRY_VERIFY(find(QStringLiteral("folderAddButton"))->property("visible").toBool());
        click(find(QStringLiteral("folderAddButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("tileWizardPage")));
        click(find(QStringLiteral("wizardKind_webview"), stackTop()));
        set(QStringLiteral("wizardWebUrl"), "text", QStringLiteral("example.com/too-deep"));
        QObject *refusal = find(QStringLiteral("wizardAddRefusal"), stackTop());
        QTRY_COMPARE(refusal->property("text").toString(), deeperRefusal);
        QVERIFY(!find(QStringLiteral("wizardAddButton"), stackTop())->property("enabled").toBool());
        shoot(QStringLiteral("dashboard-wizard-folder-too-deep"));
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("folderPage")));
        click(find(QStringLiteral("folderEditButton")));
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(storedDashboard().toUtf8(), levels(DashboardJson::MaxFolderDepth + 2));
        // The next functions add tiles.
        home().appData().setValue(group, configKey, QStringLiteral("[]"));
        reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 0, TestBounds::linkAnswers());
    }

    // A tile whose bytes would take the dashboard past its bound is refused
    // in words beside a disabled Add; the fields take no more than their
    // bounds, and nothing is added or stored.
    void theWizardRefusesATileBeyondTheBytes()
    {
        // One sensor tile whose interface fills the text to ten bytes short
        // of the bound, as the model writes it.
        const QByteArray head = "[{\"interfaces\":[\"";
        const QByteArray tail = "\"],\"thingId\":\"" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1()
                + "\",\"type\":\"sensor\"}]";
        const QByteArray full = head + QByteArray(DashboardJson::MaxBytes - 10 - head.size() - tail.size(), 'a') + tail;
        showDashboard();
        home().appData().setValue(group, configKey, QString::fromUtf8(full));
        reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 1, TestBounds::linkAnswers());
        QCOMPARE(shownDashboard(), full);
        server().clearRequests();

        click(find(QStringLiteral("dashboardEditButton")));
        QTRY_VERIFY(find(QStringLiteral("dashboardAddButton"))->property("visible").toBool());
        click(find(QStringLiteral("dashboardAddButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("tileWizardPage")));
        click(find(QStringLiteral("wizardKind_webview"), stackTop()));
        QObject *address = find(QStringLiteral("wizardWebUrl"), stackTop());
        QCOMPARE(address->property("maximumLength").toInt(), DashboardModel::MaxAddressLength);
        set(QStringLiteral("wizardWebUrl"), "text", QStringLiteral("example.com/weather"));
        QObject *refusal = find(QStringLiteral("wizardAddRefusal"), stackTop());
        QTRY_COMPARE(refusal->property("text").toString(), bytesRefusal);
        QVERIFY(!find(QStringLiteral("wizardAddButton"), stackTop())->property("enabled").toBool());
        shoot(QStringLiteral("dashboard-wizard-bytes"));
        click(find(QStringLiteral("wizardOtherKindButton"), stackTop()));
        click(find(QStringLiteral("wizardKind_folder"), stackTop()));
        QCOMPARE(find(QStringLiteral("wizardFolderName"), stackTop())->property("maximumLength").toInt(),
                 DashboardModel::MaxNameLength);
        set(QStringLiteral("wizardFolderName"), "text", QStringLiteral("Weather"));
        QTRY_COMPARE(refusal->property("text").toString(), bytesRefusal);
        QVERIFY(!find(QStringLiteral("wizardAddButton"), stackTop())->property("enabled").toBool());
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("dashboardPage")));
        click(find(QStringLiteral("dashboardEditButton")));
        QVERIFY(sync());
        QCOMPARE(tileCount(), 1);
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(storedDashboard().toUtf8(), full);
        // The next functions add tiles.
        home().appData().setValue(group, configKey, QStringLiteral("[]"));
        reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 0, TestBounds::linkAnswers());
    }

    // A thing the server lists without an id makes no tile that would be
    // read back: the wizard says so beside a disabled Add.
    void aTileOfAThingWithoutAnIdIsRefused()
    {
        const QString nameless = QStringLiteral("Thing of no id");
        const TestServer::Handler listed = server().handler(QStringLiteral("Integrations.GetThings"));
        server().setHandler(QStringLiteral("Integrations.GetThings"), [this, listed, nameless](const TestServerRequest &request) {
            TestServerReply reply = listed ? listed(request) : server().defaultReply(request);
            QVariantList things = reply.params.value(QStringLiteral("things")).toList();
            QVariantMap thing = things.value(0).toMap();
            thing.remove(QStringLiteral("id"));
            thing.insert(QStringLiteral("name"), nameless);
            things.append(thing);
            reply.params.insert(QStringLiteral("things"), things);
            return reply;
        });
        const auto listAsBefore = [this, listed]() {
            if (listed)
                server().setHandler(QStringLiteral("Integrations.GetThings"), listed);
            else
                server().removeHandlers(QStringLiteral("Integrations.GetThings"));
        };
        const auto listedAsBefore = qScopeGuard(listAsBefore);
        showKeptDashboard(QStringLiteral("[]"));
        if (QTest::currentTestFailed())
            return;
        reconnect();
        server().clearRequests();
        click(find(QStringLiteral("dashboardEditButton")));
        QTRY_VERIFY(find(QStringLiteral("dashboardAddButton"))->property("visible").toBool());
        click(find(QStringLiteral("dashboardAddButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("tileWizardPage")));
        click(find(QStringLiteral("wizardKind_thing"), stackTop()));
        QObject *picker = find(QStringLiteral("wizardThingPicker"), stackTop());
        QVERIFY(picker);
        // The row of the thing in the picker, once it is listed.
        const auto rowOfNameless = [picker, &nameless]() {
            const auto *things = picker->property("model").value<QAbstractItemModel *>();
            const int nameRole = things ? things->roleNames().key("name", -1) : -1;
            for (int i = 0; things && i < things->rowCount(); ++i) {
                if (things->index(i, 0).data(nameRole).toString() == nameless)
                    return i;
            }
            return -1;
        };
        int row = -1;
        QTRY_VERIFY((row = rowOfNameless()) >= 0);
        set(QStringLiteral("wizardThingPicker"), "currentIndex", row);
        QObject *refusal = find(QStringLiteral("wizardAddRefusal"), stackTop());
        QTRY_COMPARE(refusal->property("text").toString(),
                     QStringLiteral("This tile cannot be kept in the dashboard: the server gave what it shows no id."));
        QVERIFY(!find(QStringLiteral("wizardAddButton"), stackTop())->property("enabled").toBool());
        shoot(QStringLiteral("dashboard-wizard-no-id"));
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("dashboardPage")));
        click(find(QStringLiteral("dashboardEditButton")));
        QVERIFY(sync());
        QCOMPARE(tileCount(), 0);
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        // The functions after see the home's things alone.
        listAsBefore();
        reconnect();
    }

    // The server keeps a dashboard read in part and the person saved a tile
    // here over it; another client may then store another one. Replace
    // reads the server's text first: the same one is counted and replaced
    // once confirmed; another one is not replaced unseen, the person is
    // asked which to keep, and the test server keeps the other client's
    // unless the person keeps this device's.
    void replaceReadsWhatTheServerHoldsFirst_data()
    {
        QTest::addColumn<QString>("later");
        QTest::addColumn<QString>("choice");
        const QString twoTiles = QStringLiteral("[{\"ruleId\":\"%1\",\"type\":\"scene\"},"
                                                "{\"type\":\"webview\",\"url\":\"https://example.com/rain\"}]")
                                         .arg(goodNight.toString(QUuid::WithoutBraces));
        const QString otherReadInPart = QStringLiteral("[{\"type\":\"clock\"},{\"ruleId\":\"%1\",\"type\":\"scene\"},"
                                                       "{\"thingId\":\"not-a-uuid\",\"type\":\"state\"}]")
                                                .arg(goodNight.toString(QUuid::WithoutBraces));
        QTest::newRow("unchanged, replaced") << QString() << QStringLiteral("replace");
        QTest::newRow("another one stored, this device's kept") << twoTiles << QStringLiteral("keep");
        QTest::newRow("another one stored, the server's taken") << twoTiles << QStringLiteral("take");
        QTest::newRow("another one read in part stored, not chosen yet")
                << otherReadInPart << QStringLiteral("none");
    }

    void replaceReadsWhatTheServerHoldsFirst()
    {
        QFETCH(QString, later);
        QFETCH(QString, choice);
        const QByteArray held = tileAddedOver(readInPart(), unshownText(1), QStringLiteral("example.com/replaced"));
        if (QTest::currentTestFailed())
            return;
        QObject *status = find(QStringLiteral("dashboardStatus"));
        if (!later.isEmpty())
            home().appData().setValue(group, configKey, later);
        server().clearRequests();

        if (later.isEmpty()) {
            QObject *dialog = replaceOffered();
            QVERIFY(dialog);
            QCOMPARE(dialog->property("text").toString(), replaceText(1));
            acceptConfirmation(QStringLiteral("replaceStoredDashboardDialog"));
            QVERIFY(server().waitForAnswer(QStringLiteral("AppData.Store"), storeArrives()));
            QVERIFY(sync());
            QCOMPARE(storedDashboard().toUtf8(), held);
            QTRY_COMPARE(status->property("text").toString(), QString());
            return;
        }

        // The question which to keep takes the place of this one.
        click(find(QStringLiteral("dashboardReplaceButton")));
        QObject *conflict = openedConfirmation(QStringLiteral("storedDashboardConflictDialog"));
        QVERIFY(conflict);
        QTRY_VERIFY(!find(QStringLiteral("replaceStoredDashboardDialog"))->property("visible").toBool());
        QCOMPARE(status->property("text").toString(), conflictText);
        QCOMPARE(shownDashboard(), held);
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(storedDashboard(), later);

        if (choice == QLatin1String("keep")) {
            acceptConfirmation(QStringLiteral("storedDashboardConflictDialog"));
            QVERIFY(server().waitForAnswer(QStringLiteral("AppData.Store"), storeArrives()));
            QVERIFY(sync());
            QCOMPARE(storedDashboard().toUtf8(), held);
            QTRY_COMPARE(status->property("text").toString(), QString());
            return;
        }
        if (choice == QLatin1String("take")) {
            click(find(QStringLiteral("confirmOtherButton"), conflict));
            QTRY_VERIFY(!conflict->property("visible").toBool());
            QTRY_COMPARE(tileCount(), tilesIn(later));
        } else {
            key(Qt::Key_Escape);
            QTRY_VERIFY(!conflict->property("visible").toBool());
            QCOMPARE(status->property("text").toString(), conflictText);
        }
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(storedDashboard(), later);
        if (choice == QLatin1String("none")) {
            // Taken, the other client's shows as far as it can be read.
            click(find(QStringLiteral("dashboardChooseButton")));
            QObject *again = openedConfirmation(QStringLiteral("storedDashboardConflictDialog"));
            QVERIFY(again);
            click(find(QStringLiteral("confirmOtherButton"), again));
            QTRY_COMPARE(status->property("text").toString(), unshownText(2));
            QCOMPARE(tileCount(), 1);
            QVERIFY(sync());
            QCOMPARE(storedDashboard(), later);
        }
    }

    // While the server's text is read again, the question says so and
    // offers no Replace; a failed read is said with the server's reason,
    // replaces nothing and is asked again; a failed load is said on the
    // bar, in red, with Ask again.
    void replaceSaysWhileItReadsAndWhenTheReadFails()
    {
        const QByteArray held = tileAddedOver(readInPart(), unshownText(1), QStringLiteral("example.com/asked-again"));
        if (QTest::currentTestFailed())
            return;
        TestAppDataStore &store = home().appData();
        store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Hold);
        const auto answerAgain = qScopeGuard([&store]() {
            store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Answer);
            store.releaseHeldLoads();
        });
        server().clearRequests();
        click(find(QStringLiteral("dashboardReplaceButton")));
        QObject *dialog = openedConfirmation(QStringLiteral("replaceStoredDashboardDialog"));
        QVERIFY(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(store.heldLoadCount(), 1, TestBounds::linkAnswers());
        QCOMPARE(dialog->property("text").toString(), readingText);
        QObject *replace = find(QStringLiteral("confirmButton"), dialog);
        QVERIFY(!replace->property("visible").toBool());
        shoot(QStringLiteral("dashboard-replace-reading"));

        store.failHeldLoads();
        QTRY_COMPARE(dialog->property("text").toString(), QStringLiteral("Nothing was replaced. ") + loadRefusedText);
        QVERIFY(!replace->property("visible").toBool());
        QObject *askAgain = find(QStringLiteral("replaceAskAgainButton"), dialog);
        QVERIFY(askAgain->property("visible").toBool());
        shoot(QStringLiteral("dashboard-replace-failed"));
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);

        // Asked again, the text is counted and Replace offered; Escape
        // replaces nothing.
        store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Answer);
        click(askAgain);
        QTRY_COMPARE(dialog->property("text").toString(), replaceText(1));
        QTRY_VERIFY(replace->property("visible").toBool());
        QVERIFY(!askAgain->property("visible").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());

        // A read that fails leaves the bar saying so, with Ask again.
        store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Fail);
        click(find(QStringLiteral("dashboardReplaceButton")));
        dialog = openedConfirmation(QStringLiteral("replaceStoredDashboardDialog"));
        QVERIFY(dialog);
        QTRY_COMPARE(dialog->property("text").toString(), QStringLiteral("Nothing was replaced. ") + loadRefusedText);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QObject *status = find(QStringLiteral("dashboardStatus"));
        QCOMPARE(status->property("text").toString(), loadRefusedText);
        QObject *barAskAgain = find(QStringLiteral("dashboardAskAgainButton"));
        QVERIFY(barAskAgain->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("dashboardReplaceButton"))->property("visible").toBool());
        shoot(QStringLiteral("dashboard-load-failed-ask-again"));
        store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Answer);
        click(barAskAgain);
        QTRY_COMPARE(status->property("text").toString(), unshownText(1));
        QVERIFY(!barAskAgain->property("visible").toBool());
        QCOMPARE(shownDashboard(), held);
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(storedDashboard(), readInPart());

        // Nothing stays held here for the functions after.
        QVERIFY(replaceOffered());
        acceptConfirmation(QStringLiteral("replaceStoredDashboardDialog"));
        QVERIFY(server().waitForAnswer(QStringLiteral("AppData.Store"), storeArrives()));
        QTRY_VERIFY(!QSettings().contains(keptKey()));
    }

    // The person added a tile while the stored dashboard could not be
    // read, so it stayed on this device; another client then stores a
    // readable dashboard, and the link drops and comes back. The page keeps
    // this device's tiles, says so and asks which to keep.
    void tilesHeldHereAreNotReplacedWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("later");
        QTest::addColumn<bool>("keepThisDevices");
        QTest::addColumn<QString>("picture");
        const QString twoTiles = QStringLiteral("[{\"type\":\"scene\",\"ruleId\":\"%1\"},"
                                                "{\"type\":\"webview\",\"url\":\"https://example.com/rain\"}]")
                                         .arg(goodNight.toString(QUuid::WithoutBraces));
        QTest::newRow("two tiles stored elsewhere, this device's kept")
                << twoTiles << true << QStringLiteral("dashboard-keep-which");
        QTest::newRow("two tiles stored elsewhere, the server's taken") << twoTiles << false << QString();
        QTest::newRow("emptied elsewhere, this device's kept") << QStringLiteral("[]") << true << QString();
        QTest::newRow("emptied elsewhere, the server's taken") << QStringLiteral("[]") << false << QString();
    }

    void tilesHeldHereAreNotReplacedWithoutAQuestion()
    {
        QFETCH(QString, later);
        QFETCH(bool, keepThisDevices);
        QFETCH(QString, picture);
        const QByteArray held = tileAddedWhileUnreadable(QStringLiteral("example.com/held-here"));
        if (QTest::currentTestFailed())
            return;
        QObject *status = find(QStringLiteral("dashboardStatus"));

        home().appData().setValue(group, configKey, later);
        server().clearRequests();
        reconnect();
        QTRY_VERIFY(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool());
        QVERIFY(server().waitForRequest(QStringLiteral("AppData.Load")));
        QTRY_COMPARE(status->property("text").toString(), conflictText);
        QByteArray shown;
        QVERIFY(QMetaObject::invokeMethod(dashboardModel(), "toJson", Q_RETURN_ARG(QByteArray, shown)));
        QCOMPARE(shown, held);
        QObject *dialog = openedConfirmation(QStringLiteral("storedDashboardConflictDialog"));
        QVERIFY(dialog);
        if (!picture.isEmpty())
            shoot(picture);
        // Escape decides nothing; the bar's button asks again.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(status->property("text").toString(), conflictText);
        QObject *choose = find(QStringLiteral("dashboardChooseButton"));
        QVERIFY(choose && choose->property("visible").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(storedDashboard(), later);

        click(choose);
        dialog = openedConfirmation(QStringLiteral("storedDashboardConflictDialog"));
        QVERIFY(dialog);
        if (keepThisDevices) {
            acceptConfirmation(QStringLiteral("storedDashboardConflictDialog"));
            QVERIFY(server().waitForRequest(QStringLiteral("AppData.Store"), storeArrives()));
            QVERIFY(sync());
            QCOMPARE(storedDashboard().toUtf8(), held);
        } else {
            click(find(QStringLiteral("confirmOtherButton"), dialog));
            QTRY_VERIFY(!dialog->property("visible").toBool());
            QTRY_COMPARE(tileCount(), tilesIn(later));
            QVERIFY(sync());
            QCOMPARE(server().requestCount(QStringLiteral("AppData.Store")), 0);
            QCOMPARE(storedDashboard(), later);
        }
        QTRY_COMPARE(status->property("text").toString(), keepThisDevices || tilesIn(later) ? QString()
                                                                                           : QStringLiteral("No tiles yet."));
        QVERIFY(!choose->property("visible").toBool());
    }

    // The person added a tile while the stored dashboard could not be read;
    // at the next start the page shows it again, with the same words and
    // the same offer, and replacing the stored one leaves nothing of it on
    // this device.
    void tilesHeldHereComeBackAtTheNextStart()
    {
        const QByteArray held = tileAddedWhileUnreadable(QStringLiteral("example.com/kept-here"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QSettings().value(keptKey()).toString().toUtf8(), held);

        QVERIFY(restart({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("main"), TestBounds::sessionStarts());
        showDashboard();
        QObject *status = find(QStringLiteral("dashboardStatus"));
        QVERIFY(status);
        QTRY_COMPARE(status->property("text").toString(), unreadableText);
        QByteArray shown;
        QVERIFY(QMetaObject::invokeMethod(dashboardModel(), "toJson", Q_RETURN_ARG(QByteArray, shown)));
        QCOMPARE(shown, held);
        QObject *replace = find(QStringLiteral("dashboardReplaceButton"));
        QTRY_VERIFY(replace->property("visible").toBool());
        shoot(QStringLiteral("dashboard-kept-after-restart"));

        server().clearRequests();
        QVERIFY(replaceOffered());
        acceptConfirmation(QStringLiteral("replaceStoredDashboardDialog"));
        QVERIFY(server().waitForAnswer(QStringLiteral("AppData.Store"), storeArrives()));
        QVERIFY(sync());
        QCOMPARE(storedDashboard().toUtf8(), held);
        QTRY_VERIFY(!QSettings().contains(keptKey()));
    }

    void aStoredWebTileThatIsNoWebPageIsNotOpened()
    {
        showDashboard();
        home().appData().setValue(group, configKey, fileAndWebTiles);
        reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 2, TestBounds::linkAnswers());
        QTRY_VERIFY(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool());
        QList<QQuickItem *> tiles;
        QTRY_VERIFY((tiles = itemsNamed(qobject_cast<QQuickItem *>(find(QStringLiteral("dashboardGrid"))),
                                        QStringLiteral("webTileContent")))
                            .count() == 2);
        QQuickItem *fileTile = tiles.at(0)->property("openable").toBool() ? tiles.at(1) : tiles.at(0);
        QQuickItem *webTile = fileTile == tiles.at(0) ? tiles.at(1) : tiles.at(0);
        QVERIFY(!fileTile->property("openable").toBool());
        QCOMPARE(find(QStringLiteral("tileDetail"), fileTile)->property("text").toString(),
                 QStringLiteral("Not a web address; this tile does not open it."));
        shoot(QStringLiteral("dashboard-blocked-web-tile"));

        tap(fileTile);
        // The page shows in its tile; the browser opens it from the tile's
        // button.
        click(find(QStringLiteral("webTileBrowserButton"), webTile));
        QTRY_COMPARE(m_opened.count(), 1);
        QCOMPARE(m_opened.constFirst(), QUrl(QStringLiteral("https://example.com/weather")));
        // The dashboard as loaded is what would be stored again.
        QVERIFY(storedDashboard().contains(QStringLiteral("file:///etc/passwd")));
    }

    void tilesAreMovedByDraggingAndRemoved()
    {
        showKeptDashboard(fileAndWebTiles);
        if (QTest::currentTestFailed())
            return;
        auto *grid = qobject_cast<QQuickItem *>(find(QStringLiteral("dashboardGrid")));
        click(find(QStringLiteral("dashboardEditButton")));
        QTRY_VERIFY(find(QStringLiteral("dashboardAddButton"))->property("visible").toBool());
        const QList<QQuickItem *> tiles = itemsNamed(grid, QStringLiteral("dashboardTile_webview"));
        QCOMPARE(tiles.count(), 2);
        const auto second = tiles.at(0)->property("item").value<QObject *>()->property("openable").toBool()
                ? tiles.at(0) : tiles.at(1);
        const auto first = second == tiles.at(0) ? tiles.at(1) : tiles.at(0);
        const QPoint from = second->mapToScene(QPointF(second->width() / 2, second->height() / 2)).toPoint();
        const QPoint to = first->mapToScene(QPointF(first->width() / 2, first->height() / 2)).toPoint();
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window(), from + (to - from) * step / 10);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
        QObject *model = dashboardModel();
        DashboardItem *top = nullptr;
        QTRY_VERIFY(QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(DashboardItem *, top), Q_ARG(int, 0))
                    && top && top->property("openable").toBool());

        QList<QQuickItem *> removeButtons;
        QTRY_VERIFY(!(removeButtons = itemsNamed(grid, QStringLiteral("removeTileButton"))).isEmpty());
        click(removeButtons.constFirst());
        // Removing a tile asks first.
        QObject *confirm = nullptr;
        QTRY_VERIFY((confirm = find(QStringLiteral("removeTileDialog"))) && confirm->property("opened").toBool());
        shoot(QStringLiteral("dashboard-remove-tile"));
        tap(find(QStringLiteral("confirmButton")));
        QTRY_COMPARE(tileCount(), 1);
        server().clearRequests();
        click(find(QStringLiteral("dashboardEditButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("AppData.Store"), storeArrives()));
        QVERIFY(sync());
        const QJsonArray stored = QJsonDocument::fromJson(storedDashboard().toUtf8()).array();
        QCOMPARE(stored.count(), 1);
    }

    // The demo's dashboard holds a tile of most kinds, a folder among them.
    void theDemoDashboardShowsItsTilesAndOpensItsFolder()
    {
        showDashboard();
        home().appData().setValue(group, configKey, m_demoDashboard);
        reconnect();
        QTRY_COMPARE_WITH_TIMEOUT(tileCount(), 5, TestBounds::linkAnswers());
        QTRY_VERIFY(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool());
        // The graph draws the thermostat's day.
        QList<QQuickItem *> graphs;
        QTRY_VERIFY(!(graphs = itemsNamed(qobject_cast<QQuickItem *>(find(QStringLiteral("dashboardGrid"))),
                                          QStringLiteral("graphTileContent"))).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(graphs.constFirst()->property("pointCount").toInt() > 10, TestBounds::historyDrawn());
        QVERIFY(sync());
        shoot(QStringLiteral("dashboard-demo"));

        const QList<QQuickItem *> folders = itemsNamed(qobject_cast<QQuickItem *>(find(QStringLiteral("dashboardGrid"))),
                                                       QStringLiteral("folderTileContent"));
        QCOMPARE(folders.count(), 1);
        tap(folders.constFirst());
        QTRY_VERIFY(stackTopIs(QStringLiteral("folderPage")));
        QTRY_COMPARE(itemsNamed(qobject_cast<QQuickItem *>(stackTop()), QStringLiteral("thingTileContent")).count(), 1);
        shoot(QStringLiteral("dashboard-folder"));
        // A folder opened before a drop is still open once the link is back.
        reconnect();
        QTRY_VERIFY(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool());
        QVERIFY(sync());
        QVERIFY(stackTopIs(QStringLiteral("folderPage")));
        QTRY_COMPARE(itemsNamed(qobject_cast<QQuickItem *>(stackTop()), QStringLiteral("thingTileContent")).count(), 1);
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("dashboardPage")));
    }

    void theUserChoosesTheMainViews()
    {
        // The page opens on the stack of the section shown.
        showDashboard();
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("mainViewsItem")));
        QTRY_VERIFY(stackTopIs(QStringLiteral("mainViewsPage")));
        shoot(QStringLiteral("main-views"));

        QObject *chargers = find(QStringLiteral("mainViewSwitch_chargers"));
        QVERIFY(chargers);
        tap(chargers);
        QTRY_VERIFY(!find(QStringLiteral("chargersTab")));
        QTRY_COMPARE(QSettings().value(QStringLiteral("mainViews/enabledViews")).toString(),
                     QStringLiteral("things,favorites,groups,dashboard,rules,energy"));
        tap(find(QStringLiteral("mainViewSwitch_chargers")));
        QTRY_VERIFY(find(QStringLiteral("chargersTab")));
    }

    // At a first start, and whenever a newer one comes with the program.
    void thePrivacyPolicyShowsUntilAccepted()
    {
        QSettings().setValue(QStringLiteral("privacyPolicy/acceptedVersion"), 0);
        QVERIFY(restart({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("privacyPolicyDialog"))) && dialog->property("opened").toBool());
        QVERIFY(find(QStringLiteral("privacyPolicyText"))->property("text").toString().startsWith(QStringLiteral("# Privacy policy")));
        shoot(QStringLiteral("privacy-policy"));
        click(find(QStringLiteral("privacyPolicyAcceptButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_COMPARE(QSettings().value(QStringLiteral("privacyPolicy/acceptedVersion")).toInt(), 1);
    }
};

QTEST_MAIN(TestDashboard)

#include "tst_dashboard.moc"
