// The dashboard's tiles across a quit of the program, in a real process of
// it: the start-up probe runs the program's start-up and event loop with a
// root document of this test's own, which shows the dashboard page in a
// window of its own against the test server and works it as a person does
// (Edit, a tile, Done; the question which dashboard to keep). The program
// is then quit by closing that window or by SIGTERM, started again on the
// same settings, and the page shows what this device kept with the same
// words; once the person chose and the server confirmed, nothing of those
// tiles is left in the settings. Kept tiles that a settings file cut short
// or edited by hand makes unreadable are dropped at the start, and the
// server's dashboard shows as it is. The document says what it sees in
// lines of its own on the standard error; the test answers by the server's
// behaviour and by signals.

#include "testappdatastore.h"
#include "testbounds.h"
#include "testserver.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

const QString group = QStringLiteral("dashboard-1");
const QString configKey = QStringLiteral("dashboardConfig");
const QString unreadable = QStringLiteral("{not json");
// Scenes: a web tile's page would start a web engine in the program.
const QString twoTiles = QStringLiteral("[{\"ruleId\":\"5e0b2f1c-7a43-4d8e-9c61-2b7f0a9d3e41\",\"type\":\"scene\"},"
                                        "{\"ruleId\":\"8a1c4d2e-3f5b-4a6c-8d7e-9f0a1b2c3d4e\",\"type\":\"scene\"}]");
// Beside the bound of two seconds, the room a busy machine needs to start
// and end the program.
const int quitRoom = TestBounds::linkAnswers();

// The states in which the person makes a tile, each as the server shows it.
enum class State {
    Ordinary,
    Unreadable,
    LoadRefused,
    LostBeforeTheLoad,
    QuestionOpen,
    QuestionCancelled,
};

enum class Quit {
    CloseTheWindow,
    Sigterm,
};

const char *const document = R"(
import QtQuick
import QtQuick.Controls
import Zintu 1.0

// MODE is "make" (a tile, Done, then the quit) or "check" (what the page
// shows at the start, then the person's choice until the server confirms).
ApplicationWindow {
    id: window
    width: 900
    height: 600
    visible: true

    readonly property string mode: "MODE"
    readonly property string state: "STATE"
    readonly property string quit: "QUIT"
    // A rule that no server has: the tile stands for one the person picked.
    readonly property string ruleId: "RULE"
    property string step: "opening"

    HostCache { id: hosts }
    Engine { id: serverEngine }

    Loader {
        id: loader
        anchors.fill: parent
        Component.onCompleted: setSource("qrc:/ui/dashboard/DashboardPage.qml", {"engine": serverEngine})
    }

    function say(word, value) {
        console.warn("DASHBOARD-QUIT " + word + " " + JSON.stringify(value === undefined ? null : value))
    }

    function find(object, name) {
        if (!object)
            return null
        if (object.objectName === name)
            return object
        for (const list of [object.data, object.contentData]) {
            if (!list)
                continue
            for (let i = 0; i < list.length; ++i) {
                const found = find(list[i], name)
                if (found)
                    return found
            }
        }
        return null
    }

    readonly property var page: loader.item
    readonly property var model: find(page, "dashboardModel")
    readonly property var appData: find(page, "dashboardAppData")
    readonly property var status: find(page, "dashboardStatus")
    readonly property var editButton: find(page, "dashboardEditButton")
    readonly property var replaceButton: find(page, "dashboardReplaceButton")
    readonly property var question: find(page, "storedDashboardConflictDialog")
    readonly property var replaceQuestion: find(page, "replaceStoredDashboardDialog")

    function shown() {
        // The log takes no line of any length: the tiles of a large
        // dashboard by their count alone.
        const tiles = String(model.toJson())
        return {"tiles": tiles.length <= 2000 ? tiles : "", "count": model.count, "status": status.text,
                "asked": question.visible, "replaceOffered": replaceButton.visible}
    }

    // Links that went down: the page lets go of its app data with the link,
    // and says it is loading until a load is answered.
    property int drops: 0
    Connections {
        target: serverEngine.jsonRpcClient
        function onConnectedChanged(connected) {
            if (!connected)
                ++window.drops
        }
    }

    // The page as it is once the state shows, before the person acts.
    function stateShows() {
        if (state === "lost")
            return drops > 0 && model.loading
        if (model.loading)
            return false
        if (state === "refused")
            return !model.loaded
        if (mode === "check" || state === "ordinary")
            return model.loaded
        return model.loaded && model.storedUnreadable
    }

    function makeTile() {
        editButton.clicked()
        model.addSceneItem(ruleId)
        editButton.clicked()
        say("saved", String(model.toJson()))
    }

    function quitNow() {
        say("quitting")
        if (quit === "window")
            window.close()
    }

    Connections {
        target: window.appData
        function onValueStored() {
            if (window.step === "resolving")
                Qt.callLater(function() { window.step = "confirmed"; window.say("confirmed", window.shown()); window.close() })
        }
    }

    Timer {
        interval: 10
        repeat: true
        running: window.model !== null
        onTriggered: {
            if (window.step === "opening" && window.stateShows()) {
                if (window.mode === "check") {
                    window.say("shown", window.shown())
                    window.step = "resolving"
                    if (window.state === "ordinary") {
                        window.step = "done"
                        window.close()
                    }
                    return
                }
                window.makeTile()
                if (window.state === "questionOpen" || window.state === "questionCancelled") {
                    window.step = "awaitingAnother"
                    window.say("awaitingAnother")
                } else {
                    window.step = "done"
                    window.quitNow()
                }
            } else if (window.step === "awaitingAnother" && window.question.visible) {
                if (window.state === "questionCancelled")
                    window.question.reject()
                window.step = "asked"
            } else if (window.step === "asked" && window.question.visible === (window.state === "questionOpen")) {
                window.say("asked", window.shown())
                window.step = "done"
                window.quitNow()
            } else if (window.step === "resolving") {
                // The person keeps this device's tiles.
                if (window.question.visible)
                    window.question.accept()
                else if (window.replaceButton.visible && !window.replaceQuestion.opened)
                    window.replaceButton.clicked()
                // Replace is offered once the stored text has been read again.
                else if (window.replaceQuestion.opened && window.replaceQuestion.offered)
                    window.replaceQuestion.accept()
            }
        }
    }

    Component.onCompleted: serverEngine.jsonRpcClient.connectToHost(hosts.createLanHost("ADDRESS"))
}
)";

// One run of the program with the document, and what it said.
class Run : public QObject
{
public:
    Run(const QTemporaryDir &home, const QString &documentPath)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        environment.insert(QStringLiteral("STARTUP_PROBE_ROOT_DOCUMENT"), documentPath);
        for (const QString &name : {QStringLiteral("http_proxy"), QStringLiteral("https_proxy"),
                                    QStringLiteral("all_proxy"), QStringLiteral("no_proxy")})
            environment.remove(name);
        process.setProcessEnvironment(environment);
        connect(&process, &QProcess::readyReadStandardError, this, [this]() {
            log += QString::fromUtf8(process.readAllStandardError());
        });
        // Another build's probe runs these rows against that build's program.
        process.start(qEnvironmentVariable("ZINTU_STARTUP_PROBE", QStringLiteral(STARTUP_PROBE)));
    }

    ~Run() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    // The value of the document's line of that word, once it came; invalid
    // when the program ended or nothing came within the bound.
    QJsonValue said(const QString &word, int timeoutMs = TestBounds::sessionStarts())
    {
        const QString prefix = QStringLiteral("DASHBOARD-QUIT ") + word + QLatin1Char(' ');
        QJsonValue value;
        // Whether it came or the program ended, value says.
        static_cast<void>(QTest::qWaitFor(
                [&]() {
                    const int at = int(log.indexOf(prefix));
                    const int end = at < 0 ? -1 : int(log.indexOf(QLatin1Char('\n'), at));
                    if (end >= 0) {
                        const QString text = log.mid(at + prefix.size(), end - at - prefix.size());
                        value = QJsonDocument::fromJson("[" + text.toUtf8() + "]").array().at(0);
                        if (value.isUndefined())
                            value = QJsonValue(QJsonValue::Null);
                        return true;
                    }
                    return process.state() == QProcess::NotRunning;
                },
                timeoutMs));
        return value.isUndefined() ? QJsonValue() : value;
    }

    // Whether the program ended normally within the time.
    bool endsNormally(int timeoutMs)
    {
        if (!QTest::qWaitFor([this]() { return process.state() == QProcess::NotRunning; }, timeoutMs))
            return false;
        log += QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    void signal(int signalNumber) { ::kill(pid_t(process.processId()), signalNumber); }
    // The end of its log, and how it ended.
    QString tail() const
    {
        const QString ending = process.state() != QProcess::NotRunning ? QStringLiteral("still running")
                : QStringLiteral("ended with %1 (%2)").arg(process.exitCode()).arg(process.errorString());
        return ending + QStringLiteral(", at the end of its log:\n") + log.right(800);
    }

    QProcess process;
    QString log;
};

// The settings file of the program in that home.
QString settingsFile(const QTemporaryDir &home)
{
    return home.filePath(QStringLiteral("config/zintu/QJ-energy.conf"));
}

// What the settings of the program in that home keep for the server.
QStringList keptFor(const QTemporaryDir &home, const QUuid &server)
{
    const QString path = home.filePath(QStringLiteral("config"));
    QDirIterator files(path, {QStringLiteral("QJ-energy.conf")}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext())
        return {};
    QSettings settings(files.next(), QSettings::IniFormat);
    settings.beginGroup(server.toString(QUuid::WithBraces));
    QStringList keys = settings.allKeys().filter(QStringLiteral("dashboard"), Qt::CaseInsensitive);
    for (QString &key : keys)
        key += QLatin1Char('=') + settings.value(key).toString();
    return keys;
}

// The test server with the app data it keeps, showing the state to the
// person.
struct StateServer
{
    explicit StateServer(State state)
    {
        listening = server.listen();
        store.install(&server);
        show(state);
    }

    void show(State state)
    {
        using Load = TestAppDataStore::LoadBehaviour;
        const bool readable = state == State::Ordinary || state == State::LoadRefused
                || state == State::LostBeforeTheLoad;
        store.setValue(group, configKey, readable ? QStringLiteral("[]") : unreadable);
        store.setLoadBehaviour(state == State::LoadRefused ? Load::Fail
                               : state == State::LostBeforeTheLoad ? Load::CloseLink
                                                                   : Load::Answer);
    }

    TestServer server;
    TestAppDataStore store;
    bool listening = false;
};

} // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Quit)

class TestDashboardQuit : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_documents;

    QString documentFor(const QString &mode, State state, Quit quit, const QUrl &server)
    {
        static const QHash<State, QString> names{
                {State::Ordinary, "ordinary"},
                {State::Unreadable, "unreadable"},
                {State::LoadRefused, "refused"},
                {State::LostBeforeTheLoad, "lost"},
                {State::QuestionOpen, "questionOpen"},
                {State::QuestionCancelled, "questionCancelled"},
        };
        QString text = QString::fromUtf8(document);
        text.replace(QStringLiteral("\"MODE\""), QLatin1Char('"') + mode + QLatin1Char('"'));
        text.replace(QStringLiteral("\"STATE\""), QLatin1Char('"') + names.value(state) + QLatin1Char('"'));
        text.replace(QStringLiteral("\"QUIT\""),
                     quit == Quit::CloseTheWindow ? QStringLiteral("\"window\"") : QStringLiteral("\"signal\""));
        text.replace(QStringLiteral("ADDRESS"), server.toString());
        text.replace(QStringLiteral("\"RULE\""), QLatin1Char('"') + QUuid::createUuid().toString() + QLatin1Char('"'));
        const QString path = m_documents.filePath(mode + QStringLiteral(".qml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
            return {};
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(m_documents.isValid()); }

    // Each state in which the page says that changes stay on this device
    // (and the ordinary one) × each way of quitting; then the program
    // starts again and shows the tiles with the same words, and once the
    // person chose and the server confirmed, nothing of them stays.
    void tilesMadeBeforeAQuitAreShownAgain_data()
    {
        QTest::addColumn<State>("state");
        QTest::addColumn<Quit>("quit");
        QTest::addColumn<QString>("words");

        const QString refused = QStringLiteral("The dashboard could not be loaded, so changes stay on this device. "
                                               "The server said: AppData backend unavailable");
        // The page lets go of its app data while the link is down, so it
        // says it is loading rather than that the load was lost.
        const QString lost = QStringLiteral("Loading the dashboard…");
        const QString unreadableWords = QStringLiteral("The dashboard stored on the server could not be read. It "
                                                       "stays there unchanged, and changes made here stay on this "
                                                       "device.");
        const QString question = QStringLiteral("Another dashboard was stored on the server while changes made "
                                                "here were not stored yet. Choose which one to keep.");
        const QList<std::tuple<State, const char *, QString>> states{
                {State::Ordinary, "quitting right after Done", QString()},
                {State::Unreadable, "stored dashboard unreadable", unreadableWords},
                {State::LoadRefused, "load refused", refused},
                {State::LostBeforeTheLoad, "link lost before the load", lost},
                {State::QuestionOpen, "keep-which question open", question},
                {State::QuestionCancelled, "keep-which question cancelled", question},
        };
        for (const auto &[state, name, words] : states) {
            QTest::addRow("%s, window closed", name) << state << Quit::CloseTheWindow << words;
            QTest::addRow("%s, SIGTERM", name) << state << Quit::Sigterm << words;
        }
    }

    void tilesMadeBeforeAQuitAreShownAgain()
    {
        QFETCH(State, state);
        QFETCH(Quit, quit);
        QFETCH(QString, words);

        StateServer served(state);
        QVERIFY(served.listening);
        TestServer &server = served.server;
        TestAppDataStore &store = served.store;
        QTemporaryDir home;
        const QUrl address = server.url(QStringLiteral("zintu"));

        QString held;
        {
            Run run(home, documentFor(QStringLiteral("make"), state, quit, address));
            held = run.said(QStringLiteral("saved")).toString();
            QVERIFY2(!held.isEmpty(), qPrintable(run.tail()));
            if (state == State::QuestionOpen || state == State::QuestionCancelled) {
                QVERIFY2(!run.said(QStringLiteral("awaitingAnother")).isUndefined(), qPrintable(run.tail()));
                // Another client stores its dashboard, and the link comes back.
                store.setValue(group, configKey, twoTiles);
                server.closeConnections();
                const QJsonObject asked = run.said(QStringLiteral("asked")).toObject();
                QCOMPARE(asked.value(QStringLiteral("status")).toString(), words);
                QCOMPARE(asked.value(QStringLiteral("asked")).toBool(), state == State::QuestionOpen);
            }
            QVERIFY2(!run.said(QStringLiteral("quitting")).isUndefined(), qPrintable(run.tail()));
            QElapsedTimer quitting;
            quitting.start();
            if (quit == Quit::Sigterm)
                run.signal(SIGTERM);
            QVERIFY2(run.endsNormally(int(std::chrono::milliseconds(2000).count()) + quitRoom), qPrintable(run.tail()));
            qInfo("The quit took %lld ms", quitting.elapsed());
        }
        const QStringList keptAfterTheQuit = keptFor(home, server.serverUuid());
        if (state == State::Ordinary) {
            // Sent at the quit, and confirmed before the link closed.
            QCOMPARE(store.value(group, configKey).toString(), held);
            QVERIFY2(keptAfterTheQuit.isEmpty(), qPrintable(keptAfterTheQuit.join(QLatin1Char('\n'))));
        } else {
            QVERIFY(store.value(group, configKey).toString() != held);
            QVERIFY2(keptAfterTheQuit.join(QLatin1Char('\n')).contains(held),
                     qPrintable(keptAfterTheQuit.join(QLatin1Char('\n'))));
        }

        // The next start, the server as it was.
        Run run(home, documentFor(QStringLiteral("check"), state, quit, address));
        const QJsonObject shown = run.said(QStringLiteral("shown")).toObject();
        QVERIFY2(!shown.isEmpty(), qPrintable(run.tail()));
        QCOMPARE(shown.value(QStringLiteral("tiles")).toString(), held);
        QCOMPARE(shown.value(QStringLiteral("status")).toString(), words);
        QCOMPARE(shown.value(QStringLiteral("asked")).toBool(),
                 state == State::QuestionOpen || state == State::QuestionCancelled);
        QCOMPARE(shown.value(QStringLiteral("replaceOffered")).toBool(), state == State::Unreadable);
        if (state != State::Ordinary) {
            // The server answers again, and the person keeps this device's
            // tiles (the server kept another dashboard) or replaces the
            // one that cannot be read.
            if (state == State::LoadRefused || state == State::LostBeforeTheLoad) {
                store.setLoadBehaviour(TestAppDataStore::LoadBehaviour::Answer);
                server.closeConnections();
            }
            const QJsonObject confirmed = run.said(QStringLiteral("confirmed")).toObject();
            QVERIFY2(!confirmed.isEmpty(), qPrintable(run.tail()));
            QCOMPARE(confirmed.value(QStringLiteral("status")).toString(), QString());
        }
        QVERIFY2(run.endsNormally(quitRoom), qPrintable(run.tail()));
        // With nothing due, the quit went on at once.
        QVERIFY2(!run.log.contains(QStringLiteral("Quitting once")), qPrintable(run.tail()));
        QCOMPARE(store.value(group, configKey).toString(), held);
        const QStringList kept = keptFor(home, server.serverUuid());
        QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1Char('\n'))));
    }

    // Tiles kept in the settings for the server, made over the dashboard it
    // keeps, that cannot be read: the file cut in the middle of their line,
    // or the tiles garbage, no list or beyond the bound. The program shows
    // the server's dashboard as it keeps it, stores nothing up to its end,
    // and drops what was kept with one line in its log.
    void keptTilesThatCannotBeReadAreDroppedAtTheStart_data()
    {
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<bool>("cutTheFile");

        const QString oneScene = QStringLiteral("[{\"ruleId\":\"%1\",\"type\":\"scene\"}]")
                                         .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QTest::newRow("the file cut in the middle of their line") << oneScene << true;
        QTest::newRow("garbage") << QStringLiteral("garbage{") << false;
        QTest::newRow("JSON that is no list") << QStringLiteral("{\"a\":1}") << false;
        // Readable but for its size: 20 000 scenes, a fifth beyond the 1 MiB
        // bound.
        QStringList scenes(20000, QStringLiteral("{\"ruleId\":\"5e0b2f1c-7a43-4d8e-9c61-2b7f0a9d3e41\",\"type\":\"scene\"}"));
        QTest::newRow("beyond the bound") << QLatin1Char('[') + scenes.join(QLatin1Char(',')) + QLatin1Char(']') << false;
        for (const auto &[name, text, shown, unshown] : shapes())
            QTest::newRow(name) << text << false;
    }

    // Dashboards read as JSON but not whole as tiles, or whole at the
    // bounds: what each shows, and how many tiles it could not show.
    static QList<std::tuple<const char *, QString, QString, int>> shapes()
    {
        const QString scene = QStringLiteral("{\"ruleId\":\"5e0b2f1c-7a43-4d8e-9c61-2b7f0a9d3e41\",\"type\":\"scene\"}");
        const auto list = [](const QStringList &tiles) { return QLatin1Char('[') + tiles.join(QLatin1Char(',')) + QLatin1Char(']'); };
        const QString folder = QStringLiteral("{\"icon\":\"folder\",\"model\":[],\"name\":\"F\",\"type\":\"folder\"}");
        return {
                {"a row span of 10^9",
                 QStringLiteral("[{\"type\":\"folder\",\"name\":\"TallOnServer\",\"icon\":\"folder\",\"model\":[],"
                                "\"rowSpan\":1000000000}]"),
                 QStringLiteral("[]"), 1},
                {"a thing whose id is a number", list({QStringLiteral("{\"thingId\":5,\"type\":\"thing\"}"), scene}),
                 list({scene}), 1},
                {"2000 folder tiles", list(QStringList(2000, folder)), list(QStringList(200, folder)), 1800},
                {"16000 folder tiles", list(QStringList(16000, folder)), list(QStringList(200, folder)), 15800},
        };
    }

    // The server's dashboard of any of those shapes: the page shows what it
    // can read within the bounds, says how many tiles it could not show,
    // stores nothing up to the program's end, and the program ends as
    // always.
    void aServersDashboardOfAnyShapeShowsWithinTheBounds_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<int>("unshown");
        for (const auto &[name, text, shown, unshown] : shapes())
            QTest::newRow(name) << text << shown << unshown;
    }

    void aServersDashboardOfAnyShapeShowsWithinTheBounds()
    {
        QFETCH(QString, stored);
        QFETCH(QString, tiles);
        QFETCH(int, unshown);

        StateServer served(State::Ordinary);
        QVERIFY(served.listening);
        TestServer &server = served.server;
        served.store.setValue(group, configKey, stored);
        QTemporaryDir home;
        Run run(home, documentFor(QStringLiteral("check"), State::Ordinary, Quit::CloseTheWindow,
                                  server.url(QStringLiteral("zintu"))));
        const QJsonObject shown = run.said(QStringLiteral("shown")).toObject();
        QVERIFY2(!shown.isEmpty(), qPrintable(run.tail()));
        if (tiles.size() <= 2000)
            QCOMPARE(shown.value(QStringLiteral("tiles")).toString(), tiles);
        QCOMPARE(shown.value(QStringLiteral("count")).toInt(), QJsonDocument::fromJson(tiles.toUtf8()).array().size());
        // In the words of the program's catalogue, which this process has not.
        const QString status = shown.value(QStringLiteral("status")).toString();
        QVERIFY2(status.startsWith(QString::number(unshown) + QLatin1Char(' '))
                         && status.contains(QStringLiteral("of the dashboard stored on the server could not be shown")),
                 qPrintable(status));
        QVERIFY(shown.value(QStringLiteral("replaceOffered")).toBool());
        QVERIFY2(run.endsNormally(quitRoom), qPrintable(run.tail()));
        QCOMPARE(server.requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(served.store.value(group, configKey).toString(), stored);
    }

    void keptTilesThatCannotBeReadAreDroppedAtTheStart()
    {
        QFETCH(QString, tiles);
        QFETCH(bool, cutTheFile);

        StateServer served(State::Ordinary);
        QVERIFY(served.listening);
        TestServer &server = served.server;
        TestAppDataStore &store = served.store;
        store.setValue(group, configKey, twoTiles);
        QTemporaryDir home;
        {
            QSettings settings(settingsFile(home), QSettings::IniFormat);
            settings.beginGroup(server.serverUuid().toString(QUuid::WithBraces) + QStringLiteral("/dashboardHeldHere"));
            settings.setValue(QStringLiteral("conflict"), false);
            settings.setValue(QStringLiteral("serverText"), twoTiles);
            settings.setValue(QStringLiteral("tiles"), tiles);
        }
        if (cutTheFile) {
            QFile file(settingsFile(home));
            QVERIFY(file.open(QIODevice::ReadWrite));
            const QByteArray text = file.readAll();
            const qsizetype line = text.indexOf("dashboardHeldHere\\tiles=");
            QVERIFY(line >= 0);
            const qsizetype end = text.indexOf('\n', line);
            QVERIFY(file.resize(line + ((end < 0 ? text.size() : end) - line) / 2));
        }
        QVERIFY(!keptFor(home, server.serverUuid()).isEmpty());

        Run run(home, documentFor(QStringLiteral("check"), State::Ordinary, Quit::CloseTheWindow,
                                  server.url(QStringLiteral("zintu"))));
        const QJsonObject shown = run.said(QStringLiteral("shown")).toObject();
        QVERIFY2(!shown.isEmpty(), qPrintable(run.tail()));
        QCOMPARE(shown.value(QStringLiteral("tiles")).toString(), twoTiles);
        QCOMPARE(shown.value(QStringLiteral("status")).toString(), QString());
        QVERIFY(!shown.value(QStringLiteral("asked")).toBool());
        // A store due is sent at the quit, which waits for its answer.
        QVERIFY2(run.endsNormally(quitRoom), qPrintable(run.tail()));
        QCOMPARE(server.requestCount(QStringLiteral("AppData.Store")), 0);
        QCOMPARE(store.value(group, configKey).toString(), twoTiles);
        const QStringList kept = keptFor(home, server.serverUuid());
        QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1Char('\n')).left(400)));
        QCOMPARE(run.log.count(QStringLiteral("Dropping the dashboard kept on this device")), 1);
    }

    // SIGTERM right after Done, to a server that takes the store and never
    // answers it: the program waits two seconds for the answer, then ends,
    // and the tiles stay on this device; a second SIGTERM meanwhile ends it
    // at once.
    void aQuitWaitsForTheServerWithinItsBound_data()
    {
        QTest::addColumn<bool>("signalAgain");
        QTest::newRow("the server never answers") << false;
        QTest::newRow("a second signal meanwhile") << true;
    }

    void aQuitWaitsForTheServerWithinItsBound()
    {
        QFETCH(bool, signalAgain);
        StateServer served(State::Ordinary);
        QVERIFY(served.listening);
        TestServer &server = served.server;
        server.holdBack(QStringLiteral("AppData.Store"));
        QTemporaryDir home;

        Run run(home, documentFor(QStringLiteral("make"), State::Ordinary, Quit::Sigterm,
                                  server.url(QStringLiteral("zintu"))));
        const QString held = run.said(QStringLiteral("saved")).toString();
        QVERIFY2(!held.isEmpty(), qPrintable(run.tail()));
        QVERIFY2(!run.said(QStringLiteral("quitting")).isUndefined(), qPrintable(run.tail()));
        QElapsedTimer quitting;
        quitting.start();
        run.signal(SIGTERM);
        // Sent at the quit, not after its pause.
        QVERIFY(server.waitForRequest(QStringLiteral("AppData.Store")));
        if (signalAgain)
            run.signal(SIGTERM);
        QVERIFY2(run.endsNormally(int(std::chrono::milliseconds(2000).count()) + quitRoom), qPrintable(run.tail()));
        qInfo("The quit took %lld ms", quitting.elapsed());
        const QString ending = signalAgain ? QStringLiteral("Application: Quitting at once on SIGTERM")
                                           : QStringLiteral("Application: Quitting with work due at quit not done "
                                                            "after 2000 ms");
        QVERIFY2(run.log.contains(ending), qPrintable(run.tail()));
        // Never confirmed: kept here for the next start.
        QVERIFY(keptFor(home, server.serverUuid()).join(QLatin1Char('\n')).contains(held));
    }
};

QTEST_GUILESS_MAIN(TestDashboardQuit)

#include "tst_dashboardquit.moc"
