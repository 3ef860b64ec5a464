// Starts the program offscreen and checks what it does at start-up from the
// outside: its command line, its report, the root-context properties its
// documents see, its end on a termination signal at any stage of the
// start, its start behind a proxy, and its exit on a root document that
// does not load. Runs that need a root document of the test's own start the
// probe, which runs the program's start-up with that document and without
// network discovery.

#include "silentwebsocketpeer.h"
#include "socks5proxy.h"
#include "testserver.h"
#include "testwebserver.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A network of the test's own, with a default route through loopback, so
// that the program takes a server outside for reachable, while every
// address it dials still lands on loopback: the test's thread enters it
// (and what it starts is born in it) until the object goes, when the
// thread returns to the network it came from. Needs root.
class OwnNetwork
{
public:
    OwnNetwork() = default;
    OwnNetwork(const OwnNetwork &) = delete;
    OwnNetwork &operator=(const OwnNetwork &) = delete;
    ~OwnNetwork()
    {
        if (m_previous < 0)
            return;
        ::setns(m_previous, CLONE_NEWNET);
        ::close(m_previous);
    }

    bool enter()
    {
        m_previous = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
        if (m_previous < 0)
            return false;
        if (::unshare(CLONE_NEWNET) != 0) {
            ::close(m_previous);
            m_previous = -1;
            return false;
        }
        return QProcess::execute(QStringLiteral("ip"), {"link", "set", "lo", "up"}) == 0
               && QProcess::execute(QStringLiteral("ip"), {"route", "add", "default", "dev", "lo"}) == 0;
    }

private:
    int m_previous = -1;
};

struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    QString standardOutput;
    QString standardError;
};

// Reports what the documents see, whether the real root document loads, and
// quits.
const char *const reportingRootDocument = R"(
import QtQuick

Item {
    Loader { id: rootDocument; source: "qrc:/ui/Zintu.qml" }

    Timer {
        interval: 0
        running: true
        onTriggered: {
            console.warn("ROOT-CONTEXT " + JSON.stringify({
                "styleController": { "currentStyle": styleController.currentStyle, "locked": styleController.locked },
                "appVersion": appVersion,
                "appRevision": appRevision,
                "qtBuildVersion": qtBuildVersion,
                "qtVersion": qtVersion,
                "sslLibraryVersion": sslLibraryVersion,
                "defaultMainViewFilter": defaultMainViewFilter,
                "kioskMode": kioskMode,
                "showSplash": showSplash,
                "autoConnectHost": autoConnectHost,
                "systemProductType": systemProductType,
                "useVirtualKeyboard": useVirtualKeyboard,
                "rootDocumentReady": rootDocument.status === Loader.Ready,
                "windowTitle": rootDocument.item ? rootDocument.item.title : ""
            }))
            Qt.exit(0)
        }
    }
}
)";

// Reads every document it is given (DOCUMENTS below), says which do not
// load, and quits.
const char *const compilingRootDocument = R"(
import QtQuick

Item {
    Component.onCompleted: {
        const documents = DOCUMENTS
        for (const document of documents) {
            const component = Qt.createComponent(document)
            if (component.status !== Component.Ready)
                console.warn("NOT-READY " + document + " " + component.errorString())
        }
        console.warn("COMPILED " + documents.length)
        Qt.exit(0)
    }
}
)";

// Shows a page in a web view as the program's pages do, says how its load
// ended, and quits.
const char *const webPageRootDocument = R"(
import QtQuick
import QtWebView

Window {
    width: 320
    height: 240
    visible: true

    WebView {
        anchors.fill: parent
        url: "ADDRESS"
        onLoadingChanged: function(request) {
            if (request.status === WebView.LoadStartedStatus)
                return
            console.warn("PAGE-LOAD " + (request.status === WebView.LoadSucceededStatus
                                         ? "succeeded" : "failed: " + request.errorString))
            Qt.exit(0)
        }
    }
}
)";

// Where the program is started: offscreen, or on a desktop platform without
// a display to open.
enum class Platform { Offscreen, None };

// Every variable that may name a proxy, as curl, Qt, libproxy and the web
// view's engine read them.
const QStringList proxyVariables = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                    "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

} // namespace

Q_DECLARE_METATYPE(Platform)
Q_DECLARE_METATYPE(Socks5Proxy::OtherCommands)

class TestProgramStart : public QObject
{
    Q_OBJECT

private:
    // Each run gets its own home, settings and cache. Without a root
    // document the program itself runs.
    static Run run(const QStringList &arguments, const QString &rootDocument = QString(),
                   const QByteArray &imModule = QByteArray(), Platform display = Platform::Offscreen,
                   const QTemporaryDir *keptHome = nullptr)
    {
        QTemporaryDir ownHome;
        const QTemporaryDir &home = keptHome ? *keptHome : ownHome;
        QProcess process;
        process.setProcessEnvironment(environmentFor(home, rootDocument, imModule, display));
        process.start(rootDocument.isEmpty() ? QStringLiteral(QJENERGY_PROGRAM) : QStringLiteral(STARTUP_PROBE), arguments);
        Run result;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        result.exitCode = process.exitCode();
        result.exitStatus = process.exitStatus();
        result.standardOutput = QString::fromUtf8(process.readAllStandardOutput());
        result.standardError = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    static QProcessEnvironment environmentFor(const QTemporaryDir &home, const QString &rootDocument = QString(),
                                              const QByteArray &imModule = QByteArray(),
                                              Platform display = Platform::Offscreen)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        if (display == Platform::Offscreen) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            // A desktop platform with nothing to show it on.
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            environment.remove(QStringLiteral("DISPLAY"));
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        // What the disk cache refuses is told; the rest of the program's
        // logging stays as it is.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qml.diskcache.debug=true"));
        environment.remove(QStringLiteral("QT_IM_MODULE"));
        if (!rootDocument.isEmpty())
            environment.insert(QStringLiteral("STARTUP_PROBE_ROOT_DOCUMENT"), rootDocument);
        if (!imModule.isEmpty())
            environment.insert(QStringLiteral("QT_IM_MODULE"), QString::fromLatin1(imModule));
        return environment;
    }

    static QJsonObject rootContext(const Run &result)
    {
        const QRegularExpression line(QStringLiteral("ROOT-CONTEXT (\\{.*\\})"));
        const QRegularExpressionMatch match = line.match(result.standardError);
        return match.hasMatch() ? QJsonDocument::fromJson(match.captured(1).toUtf8()).object() : QJsonObject();
    }

    // The program's environment with the given hosts file (see
    // testhostspreload) in force, and no proxy set.
    static bool withHostsFile(const QTemporaryDir &home, const QByteArray &lines, QProcessEnvironment &environment)
    {
        QFile hosts(home.filePath(QStringLiteral("hosts")));
        if (!hosts.open(QIODevice::WriteOnly) || hosts.write(lines) != lines.size())
            return false;
        environment = environmentFor(home);
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TEST_HOSTS_PRELOAD));
        environment.insert(QStringLiteral("TEST_HOSTS_FILE"), hosts.fileName());
        // Where the program is built with AddressSanitizer, its runtime
        // comes second.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
        for (const QString &name : {QStringLiteral("http_proxy"), QStringLiteral("https_proxy"),
                                    QStringLiteral("all_proxy"), QStringLiteral("no_proxy")})
            environment.remove(name);
        return true;
    }

    // The program with only its own log, so that a failure shows its
    // stages; the log gathers in log as it comes.
    void logInto(QProcess &program, const QTemporaryDir &home, QString &log)
    {
        QProcessEnvironment environment = environmentFor(home);
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        program.setProcessEnvironment(environment);
        connect(&program, &QProcess::readyReadStandardError, this,
                [&log, &program] { log += QString::fromUtf8(program.readAllStandardError()); });
    }

    // The program ends soon after the signal, normally, and says which
    // signal ended it.
    static void verifyEndedBy(QProcess &program, QString &log, const QString &signal)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(program.state() == QProcess::NotRunning,
                                  qPrintable(QStringLiteral("still running 20 s after the signal, at the end of its log:\n")
                                             + log.right(800)), 20000);
        log += QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(log.contains(QStringLiteral("Application: Quitting on ") + signal), qPrintable(log.right(800)));
    }

    QTemporaryDir documents;
    QString reportingDocument;

private slots:
    void initTestCase()
    {
        QVERIFY(documents.isValid());
        reportingDocument = documents.filePath(QStringLiteral("Reporting.qml"));
        QFile file(reportingDocument);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reportingRootDocument);
    }

    // Also where no display can be opened: the options are read first.
    void helpListsExactlyTheProgramsOptions_data()
    {
        QTest::addColumn<Platform>("display");
        QTest::newRow("offscreen") << Platform::Offscreen;
        QTest::newRow("without a display") << Platform::None;
    }

    void helpListsExactlyTheProgramsOptions()
    {
        QFETCH(Platform, display);
        const Run result = run({QStringLiteral("--help")}, QString(), QByteArray(), display);
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.standardOutput.startsWith(QStringLiteral("Usage: qj-energy [options]")),
                 qPrintable(result.standardOutput + result.standardError));

        // Option lines start with "-"; wrapped descriptions continue on
        // lines of their own.
        QStringList synopses;
        QStringList descriptions;
        const QStringList lines = result.standardOutput.split(QLatin1Char('\n'));
        const int optionsStart = lines.indexOf(QStringLiteral("Options:"));
        QVERIFY(optionsStart >= 0);
        for (int i = optionsStart + 1; i < lines.count() && !lines.at(i).isEmpty(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (line.startsWith(QLatin1Char('-'))) {
                const int gap = line.indexOf(QStringLiteral("  "));
                synopses.append(line.left(gap));
                descriptions.append(line.mid(gap).trimmed());
            } else {
                descriptions.last() += QLatin1Char(' ') + line;
            }
        }

        QCOMPARE(synopses, QStringList({
                                   "-h, --help",
                                   "--help-all",
                                   "-c, --connect <host>",
                                   "-s, --style <style>",
                                   "-d, --default-style <style>",
                                   "-v, --default-views <mainviews>",
                                   "-k, --kiosk",
                                   "-p, --splash",
                           }));
        QCOMPARE(descriptions.mid(2),
                 QStringList({
                         "Connect to zintu:core without discovery.",
                         "Override the style. Style in settings will be disabled.",
                         "The default style to be used if there is no style explicitly selected by the user yet.",
                         "The main views enabled by default if there is no configuration done by the user and the "
                         "style doesn't dictate them, comma separated.",
                         "Start the application in kiosk mode.",
                         "Show a splash screen on startup.",
                 }));
        QVERIFY(!result.standardOutput.contains(QStringLiteral("Arguments:")));
    }

    // "--version" is no option of this program.
    void anUnknownOptionEndsTheProgramWithAnError_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<Platform>("display");
        QTest::newRow("offscreen") << "bogus" << Platform::Offscreen;
        QTest::newRow("without a display") << "bogus" << Platform::None;
        QTest::newRow("version, without a display") << "version" << Platform::None;
    }

    void anUnknownOptionEndsTheProgramWithAnError()
    {
        QFETCH(QString, option);
        QFETCH(Platform, display);
        const Run result = run({QStringLiteral("--") + option}, QString(), QByteArray(), display);
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QVERIFY(result.exitCode != 0);
        QVERIFY2(result.standardError.contains(QStringLiteral("Unknown option '%1'").arg(option)),
                 qPrintable(result.standardError));
        QVERIFY(!result.standardError.contains(QStringLiteral("ROOT-CONTEXT")));
    }

    void documentsSeeTheRootContextProperties_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("imModule");
        QTest::addColumn<QJsonObject>("expected");

        QTest::newRow("no options") << QStringList() << QByteArray()
                                    << QJsonObject({{"defaultMainViewFilter", ""},
                                                    {"autoConnectHost", ""},
                                                    {"kioskMode", false},
                                                    {"showSplash", false},
                                                    {"useVirtualKeyboard", false},
                                                    {"styleController", QJsonObject({{"currentStyle", "light"},
                                                                                     {"locked", false}})}});
        QTest::newRow("every option")
                << QStringList({"-c", "127.0.0.1", "-v", "things,energy", "-k", "-p", "-s", "dark", "-d", "light"})
                << QByteArray("qtvirtualkeyboard")
                << QJsonObject({{"defaultMainViewFilter", "things,energy"},
                                {"autoConnectHost", "127.0.0.1"},
                                {"kioskMode", true},
                                {"showSplash", true},
                                {"useVirtualKeyboard", true},
                                {"styleController", QJsonObject({{"currentStyle", "dark"}, {"locked", true}})}});
        QTest::newRow("default style") << QStringList({"--default-style", "dark"}) << QByteArray("QtVirtualKeyboard")
                                       << QJsonObject({{"useVirtualKeyboard", false},
                                                       {"styleController", QJsonObject({{"currentStyle", "dark"},
                                                                                        {"locked", false}})}});
    }

    void documentsSeeTheRootContextProperties()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, imModule);
        QFETCH(QJsonObject, expected);

        const Run result = run(arguments, reportingDocument, imModule);
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 0);
        const QJsonObject properties = rootContext(result);
        QVERIFY2(!properties.isEmpty(), qPrintable(result.standardError));

        for (auto property = expected.constBegin(); property != expected.constEnd(); ++property)
            QCOMPARE(properties.value(property.key()), property.value());
        QCOMPARE(properties.value("appVersion").toString(), QStringLiteral("1.14.2"));
        QCOMPARE(properties.value("appRevision").toString(), QStringLiteral("774"));
        QCOMPARE(properties.value("qtBuildVersion").toString(), QStringLiteral(QT_VERSION_STR));
        QCOMPARE(properties.value("qtVersion").toString(), QString::fromLatin1(qVersion()));
        QVERIFY(properties.contains("sslLibraryVersion"));
        QCOMPARE(properties.value("systemProductType").toString(), QSysInfo::productType());

        QVERIFY(properties.value("rootDocumentReady").toBool());
        QCOMPARE(properties.value("windowTitle").toString(), QStringLiteral("QJ-energy"));
    }

    // Qt's application object reads "-style"/"--style" as its own option;
    // every form of the program's option reaches the program instead.
    void theStyleOptionWorksInEveryForm_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("style");

        QTest::newRow("--style dark") << QStringList({"--style", "dark"}) << "dark";
        QTest::newRow("--style light") << QStringList({"--style", "light"}) << "light";
        QTest::newRow("--style=dark") << QStringList({"--style=dark"}) << "dark";
        QTest::newRow("-s dark") << QStringList({"-s", "dark"}) << "dark";
        QTest::newRow("-style dark") << QStringList({"-style", "dark"}) << "dark";
        QTest::newRow("-style=dark") << QStringList({"-style=dark"}) << "dark";
        QTest::newRow("between other options") << QStringList({"-k", "--style", "dark", "-d", "light"}) << "dark";
    }

    void theStyleOptionWorksInEveryForm()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, style);

        const Run result = run(arguments, reportingDocument);
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QVERIFY2(result.exitCode == 0, qPrintable(result.standardError));
        const QJsonObject properties = rootContext(result);
        QVERIFY2(properties.value("rootDocumentReady").toBool(), qPrintable(result.standardError));
        QCOMPARE(properties.value("styleController"), QJsonObject({{"currentStyle", style}, {"locked", true}}));
        QVERIFY2(!result.standardError.contains(QStringLiteral("invalid style override")), qPrintable(result.standardError));
    }

    void startUpReportsTheSystemInOrder()
    {
        const Run result = run({QStringLiteral("--kiosk")}, reportingDocument);
        QCOMPARE(result.exitCode, 0);

        const QStringList expected = {
                "Application: --> QJ-energy 1.14.2 ",
                "Application: Command line: " + QStringLiteral(STARTUP_PROBE) + " --kiosk",
                "Application: System: Device model:",
                "Application:   Hostname:",
                "Application:   Product name:",
                "Application:   Product type:",
                "Application:   Product version:",
                "Application:   Kernel type:",
                "Application:   Kernel version:",
                "Application:   Machine uid:",
                "Application:   CPU architecture:",
                "Application:   Platform: Device:",
                "Application:   Platform: Device serial:",
                "Application:   Platform: Device manufacturer:",
                "Application: Locale:",
                "Application: SSL version:",
                "Application: Screen name:",
                "Application: Device Pixel Ratio:",
                "Application: Screen Resolution:",
                "Application: Unable to load default network information backend.",
        };
        int from = 0;
        for (const QString &line : expected) {
            const int at = result.standardError.indexOf(line, from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line));
            from = at + line.length();
        }
        // What identifies the device stays out of the log at the default level.
        const QByteArray machineId = QSysInfo::machineUniqueId();
        QVERIFY(!machineId.isEmpty());
        QVERIFY(!result.standardError.contains(QString::fromUtf8(machineId)));
        QVERIFY(result.standardError.contains(QStringLiteral("Machine uid: (shown at the debug level)")));
    }

    // A second start reads every interface document from the disk cache
    // the first start wrote. Qt 6.4 never takes a document that declares an
    // inline component from there: it is compiled anew at every start.
    void everyDocumentIsReadFromTheDiskCacheOnTheNextStart()
    {
        QStringList documentUrls;
        const QDir interfaceDocuments(QStringLiteral(INTERFACE_DOCUMENTS_DIR));
        QDirIterator files(interfaceDocuments.path(), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            documentUrls << QStringLiteral("\"qrc:/ui/%1\"").arg(interfaceDocuments.relativeFilePath(files.next()));
        QVERIFY(documentUrls.size() > 100);
        QByteArray text(compilingRootDocument);
        text.replace("DOCUMENTS", "[" + documentUrls.join(QLatin1Char(',')).toUtf8() + "]");
        const QString path = documents.filePath(QStringLiteral("Compiling.qml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();

        const auto linesWith = [](const Run &result, const QString &word) {
            return result.standardError.split(QLatin1Char('\n')).filter(word).join(QLatin1Char('\n'));
        };
        QTemporaryDir home;
        for (const bool second : {false, true}) {
            const Run result = run({}, path, QByteArray(), Platform::Offscreen, &home);
            QCOMPARE(result.exitCode, 0);
            QVERIFY2(result.standardError.contains(QStringLiteral("COMPILED %1").arg(documentUrls.size())),
                     qPrintable(result.standardError.right(2000)));
            QVERIFY2(linesWith(result, QStringLiteral("NOT-READY")).isEmpty(),
                     qPrintable(linesWith(result, QStringLiteral("NOT-READY"))));
            if (second)
                QVERIFY2(linesWith(result, QStringLiteral("diskcache")).isEmpty(),
                         qPrintable(linesWith(result, QStringLiteral("diskcache"))));
        }
    }

    // The signal is sent the moment the program announces the stage, in its
    // log or by a request to the server; the start goes on for a while after
    // it, delivering events of its own before the event loop runs.
    void aTerminationSignalAtAnyStageEndsTheProgramNormally_data()
    {
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("unanswered");

        QTest::newRow("as it reports the system")
                << "Application: --> QJ-energy" << QString() << QString();
        QTest::newRow("before it loads the interface")
                << "Application: Unable to load default network information backend." << QString() << QString();
        QTest::newRow("while it loads the interface and connects")
                << QString() << "JSONRPC.Hello" << "JSONRPC.Hello";
        QTest::newRow("after the start, while it fetches the home")
                << QString() << "Integrations.GetThings" << QString();
    }

    void aTerminationSignalAtAnyStageEndsTheProgramNormally()
    {
        QFETCH(QString, logLine);
        QFETCH(QString, request);
        QFETCH(QString, unanswered);

        // Declared before the program: its destructor may still deliver output.
        QString log;
        bool signalled = false;
        QTemporaryDir home;
        TestServer server;
        QVERIFY(server.listen());
        if (!unanswered.isEmpty())
            server.holdBack(unanswered);

        QProcess program;
        logInto(program, home, log);
        const auto terminate = [&program, &signalled] {
            if (!std::exchange(signalled, true))
                program.terminate();
        };
        connect(&program, &QProcess::readyReadStandardError, this, [&log, &logLine, terminate] {
            if (!logLine.isEmpty() && log.contains(logLine))
                terminate();
        });
        connect(&server, &TestServer::requestReceived, this, [&request, terminate](const TestServerRequest &received) {
            if (received.method == request)
                terminate();
        });
        program.start(QStringLiteral(QJENERGY_PROGRAM), {QStringLiteral("--connect"), server.url().toString()});
        QTRY_VERIFY2_WITH_TIMEOUT(signalled, qPrintable(log.right(800)), 30000);
        verifyEndedBy(program, log, QStringLiteral("SIGTERM"));
    }

    // Whoever starts the program ignoring a signal means it to outlive that
    // signal: nohup ignores SIGHUP, a script's background job SIGINT. The
    // signal comes as the program greets the server; the program then goes
    // on to ask for the home, and a SIGTERM ends it.
    void aSignalIgnoredAtTheStartStaysIgnored_data()
    {
        QTest::addColumn<int>("ignored");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("endedBy");

        QTest::newRow("SIGHUP, as from a terminal that closes") << 0 << SIGHUP << "SIGHUP";
        QTest::newRow("SIGHUP under nohup") << SIGHUP << SIGHUP << "SIGTERM";
        QTest::newRow("SIGINT to a script's background job") << SIGINT << SIGINT << "SIGTERM";
    }

    void aSignalIgnoredAtTheStartStaysIgnored()
    {
        QFETCH(int, ignored);
        QFETCH(int, sent);
        QFETCH(QString, endedBy);

        QString log;
        bool signalled = false;
        QTemporaryDir home;
        TestServer server;
        QVERIFY(server.listen());

        QProcess program;
        logInto(program, home, log);
        // As nohup does, between fork and exec: the disposition outlives exec.
        if (ignored != 0)
            program.setChildProcessModifier([ignored] { ::signal(ignored, SIG_IGN); });
        connect(&server, &TestServer::requestReceived, this, [&](const TestServerRequest &received) {
            if (received.method == QLatin1String("JSONRPC.Hello") && !std::exchange(signalled, true))
                ::kill(pid_t(program.processId()), sent);
        });
        program.start(QStringLiteral(QJENERGY_PROGRAM), {QStringLiteral("--connect"), server.url().toString()});
        QTRY_VERIFY2_WITH_TIMEOUT(signalled, qPrintable(log.right(800)), 30000);

        if (ignored != 0) {
            QTRY_VERIFY2_WITH_TIMEOUT(server.requestCount(QStringLiteral("Integrations.GetThings")) > 0
                                              || program.state() == QProcess::NotRunning,
                                      qPrintable(log.right(800)), 30000);
            QVERIFY2(program.state() == QProcess::Running,
                     qPrintable(QStringLiteral("ended by the ignored signal, at the end of its log:\n") + log.right(800)));
            program.terminate();
        }
        verifyEndedBy(program, log, endedBy);
    }

    void aTerminationSignalClosesTheLinksAndEndsTheProgramNormally()
    {
        SilentWebSocketPeer peer;
        QVERIFY(peer.listen());
        QTemporaryDir home;
        QProcess program;
        program.setProcessEnvironment(environmentFor(home));
        program.start(QStringLiteral(QJENERGY_PROGRAM),
                      {QStringLiteral("--connect"), QStringLiteral("ws://127.0.0.1:%1").arg(peer.port())});
        // The link is up once the program's Hello arrives.
        QTRY_VERIFY_WITH_TIMEOUT(peer.framesOf(SilentWebSocketPeer::OpcodeText) >= 1, 30000);

        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QTRY_COMPARE(peer.framesOf(SilentWebSocketPeer::OpcodeClose), 1);
        QCOMPARE(peer.closeCode(), 1000);
    }

    // The server's name server takes the query and never answers: the
    // program ends all the same, at once. It tries a server outside only
    // where the system has a default route: it runs in a network namespace
    // of its own that routes everything through loopback.
    void aTerminationSignalEndsTheProgramWhileTheServersNameIsLookedUp_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("zintu") << "zintu";
        QTest::newRow("ws") << "ws";
    }

    void aTerminationSignalEndsTheProgramWhileTheServersNameIsLookedUp()
    {
        QFETCH(QString, scheme);
        if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("--net"), QStringLiteral("true")}) != 0)
            QSKIP("needs a network namespace of its own (root)");
        QTemporaryDir home;
        QProcessEnvironment environment;
        QVERIFY(withHostsFile(home, "silent quiet.zintu.example\n", environment));
        QProcess program;
        program.setProcessEnvironment(environment);
        // Each command replaces the one before: the signal reaches the program.
        program.start(QStringLiteral("unshare"),
                      {QStringLiteral("--net"), QStringLiteral("sh"), QStringLiteral("-c"),
                       QStringLiteral("ip link set lo up && ip route add default dev lo && exec \"$0\" \"$@\""),
                       QStringLiteral(QJENERGY_PROGRAM), QStringLiteral("--connect"),
                       QStringLiteral("%1://quiet.zintu.example:2222").arg(scheme)});
        QByteArray output;
        QTRY_VERIFY2_WITH_TIMEOUT((output += program.readAllStandardError()).contains("looking up quiet.zintu.example"),
                                  output.right(2000).constData(), 30000);

        program.terminate();
        const bool finished = program.waitForFinished(10000);
        if (!finished) {
            program.kill();
            program.waitForFinished();
        }
        QVERIFY2(finished, "the program still waits for the name server");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // Through a SOCKS5 proxy (all_proxy, as an SSH tunnel offers one) the
    // session goes to the server and nowhere else: not into the program's
    // own output, nor anywhere that would make it quit.
    void aSessionThroughASocksProxyGoesToTheServerAlone_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("zintu") << "zintu";
        QTest::newRow("zintus") << "zintus";
    }

    void aSessionThroughASocksProxyGoesToTheServerAlone()
    {
        QFETCH(QString, scheme);
        // Where the system has no default route, the program takes a server
        // outside for unreachable and does not try it.
        OwnNetwork network;
        if (!network.enter())
            QSKIP("needs a network namespace of its own (root)");
        TestServer server;
        QVERIFY(server.listen());
        Socks5Proxy proxy;
        QVERIFY(proxy.listen());
        // A public address: only the proxy reaches it, at the server.
        proxy.mapTo(QStringLiteral("198.51.100.20"), QHostAddress::LocalHost);
        QTemporaryDir home;
        QProcessEnvironment environment;
        QVERIFY(withHostsFile(home, "198.51.100.20 pub.zintu.example\n", environment));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        environment.insert(QStringLiteral("all_proxy"), proxy.url());
        QProcess program;
        program.setProcessEnvironment(environment);
        QByteArray output;
        connect(&program, &QProcess::readyReadStandardOutput, this,
                [&output, &program] { output += program.readAllStandardOutput(); });
        connect(&program, &QProcess::readyReadStandardError, this,
                [&output, &program] { output += program.readAllStandardError(); });
        program.start(QStringLiteral(QJENERGY_PROGRAM),
                      {QStringLiteral("--connect"),
                       QStringLiteral("%1://pub.zintu.example:%2").arg(scheme).arg(server.port(scheme))});

        // The first fetch comes after the handshake: the session runs.
        QTRY_VERIFY2_WITH_TIMEOUT(server.requestCount(QStringLiteral("Integrations.GetThings")) > 0
                                          || program.state() == QProcess::NotRunning,
                                  qPrintable(server.methods().join(QLatin1Char(' ')) + QLatin1Char('\n')
                                             + QString::fromUtf8(output.right(2000))), 60000);
        QVERIFY2(program.state() == QProcess::Running, output.right(2000).constData());
        QCOMPARE(proxy.targets().value(0), QStringLiteral("198.51.100.20:%1").arg(server.port(scheme)));
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        output += program.readAllStandardOutput() + program.readAllStandardError();
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(!output.contains("\"method\":\"JSONRPC.Hello\""), output.right(2000).constData());
        QVERIFY2(output.contains("Quitting on SIGTERM"), output.right(2000).constData());
    }

    // A proxy that the environment names is for links that may cross the
    // internet. The start asks it nothing, however it answers the SOCKS
    // requests that discovery on the home network would make through it
    // (Qt's default takes the system's proxy for every socket, UDP too):
    // a session to a home address is up as soon as without a proxy, and a
    // SIGTERM 2 s into the start ends the program within a second, idle.
    void theStartAsksTheProxyNothing_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<Socks5Proxy::OtherCommands>("udp");

        using Udp = Socks5Proxy::OtherCommands;
        QTest::newRow("no proxy") << QString() << Udp::Refused;
        QTest::newRow("http_proxy") << "http_proxy" << Udp::Refused;
        QTest::newRow("HTTP_PROXY") << "HTTP_PROXY" << Udp::Refused;
        QTest::newRow("all_proxy") << "all_proxy" << Udp::Refused;
        QTest::newRow("http_proxy, UDP ASSOCIATE never answered") << "http_proxy" << Udp::NeverAnswered;
    }

    void theStartAsksTheProxyNothing()
    {
        QFETCH(QString, variable);
        QFETCH(Socks5Proxy::OtherCommands, udp);

        QString log;
        QTemporaryDir home;
        TestServer server;
        QVERIFY(server.listen());
        Socks5Proxy proxy;
        proxy.answerOtherCommands(udp);
        QVERIFY(proxy.listen());
        QProcess program;
        logInto(program, home, log);
        QProcessEnvironment environment = program.processEnvironment();
        for (const QString &name : proxyVariables)
            environment.remove(name);
        if (!variable.isEmpty())
            environment.insert(variable, proxy.url());
        program.setProcessEnvironment(environment);
        QSignalSpy finished(&program, &QProcess::finished);

        QElapsedTimer sinceStart;
        sinceStart.start();
        program.start(QStringLiteral(QJENERGY_PROGRAM),
                      {QStringLiteral("--connect"), QStringLiteral("zintu://127.0.0.1:%1").arg(server.port("zintu"))});
        // The first fetch comes after the handshake: the session runs.
        QTRY_VERIFY2_WITH_TIMEOUT(server.requestCount(QStringLiteral("Integrations.GetThings")) > 0
                                          || program.state() == QProcess::NotRunning,
                                  qPrintable(log.right(800)), TestBounds::sessionStarts());
        const qint64 sessionUp = sinceStart.elapsed();
        QVERIFY2(program.state() == QProcess::Running, qPrintable(log.right(800)));

        if (sinceStart.elapsed() < 2000)
            QTest::qWait(int(2000 - sinceStart.elapsed()));
        const qint64 signalled = sinceStart.elapsed();
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        program.terminate();
        const bool ended = finished.wait(TestBounds::allowing(1000));
        const qint64 ending = sinceSignal.elapsed();
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        qInfo("session up %lld ms after the start; SIGTERM %lld ms after the start ended the program %s %lld ms",
              sessionUp, signalled, ended ? "after" : "not within", ending);
        const QStringList requests = proxy.requests();
        QVERIFY2(requests.isEmpty(), qPrintable(QStringLiteral("the proxy was asked %1 times, first: %2")
                                                        .arg(requests.size())
                                                        .arg(requests.mid(0, 3).join(QStringLiteral(", ")))));
        QVERIFY2(ended, qPrintable(log.right(800)));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // The web view's engine takes Qt's application-wide proxy, which is
    // none: pages inside the program (a dashboard's web tile in the home
    // network, the sign-in of a pairing) load directly whatever the proxy
    // variables say. Left to the system's proxy, it would send the home
    // network's pages through it; given one proxy for the application, it
    // spares only loopback and names of one label.
    void webPagesLoadDirectlyWhateverTheProxyVariablesSay_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::newRow("http_proxy") << "http_proxy";
        QTest::newRow("HTTP_PROXY") << "HTTP_PROXY";
        QTest::newRow("all_proxy") << "all_proxy";
    }

    void webPagesLoadDirectlyWhateverTheProxyVariablesSay()
    {
        QFETCH(QString, variable);

        TestWebServer site;
        QVERIFY(site.listen());
        site.setPage(QStringLiteral("/page"), "<html><body><p>Weather</p></body></html>");
        Socks5Proxy proxy;
        QVERIFY(proxy.listen());
        // A name the engine takes for one outside the home: only its own
        // look-up, or the proxy, finds it.
        const QString name = QStringLiteral("weather.zintu.example");
        proxy.mapTo(name, QHostAddress::LocalHost);
        QUrl page = site.url(QStringLiteral("/page"));
        page.setHost(name);
        QByteArray text(webPageRootDocument);
        text.replace("ADDRESS", page.toEncoded());
        const QString document = documents.filePath(QStringLiteral("WebPage.qml"));
        QFile file(document);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();

        QTemporaryDir home;
        QProcessEnvironment environment;
        QVERIFY(withHostsFile(home, "127.0.0.1 " + name.toLatin1() + "\n", environment));
        for (const QString &proxyVariable : proxyVariables)
            environment.remove(proxyVariable);
        environment.insert(variable, proxy.url());
        environment.insert(QStringLiteral("STARTUP_PROBE_ROOT_DOCUMENT"), document);
        QProcess program;
        program.setProcessEnvironment(environment);
        QString log;
        connect(&program, &QProcess::readyReadStandardError, this,
                [&log, &program] { log += QString::fromUtf8(program.readAllStandardError()); });
        program.start(QStringLiteral(STARTUP_PROBE));
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains(QStringLiteral("PAGE-LOAD ")) || program.state() == QProcess::NotRunning,
                                  qPrintable(log.right(2000)), TestBounds::pageSettles());
        QTRY_VERIFY2(program.state() == QProcess::NotRunning, qPrintable(log.right(2000)));
        QCOMPARE(proxy.requests(), QStringList());
        const QString load = log.mid(log.indexOf(QStringLiteral("PAGE-LOAD "))).section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(load.startsWith(QStringLiteral("PAGE-LOAD succeeded")), qPrintable(load));
        QVERIFY(site.requestCount(QStringLiteral("/page")) >= 1);
    }

    void aRootDocumentThatDoesNotLoadEndsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("error");

        QTest::newRow("syntax error") << QByteArray("import QtQuick\nItem {\n") << "Broken.qml:3";
        QTest::newRow("unknown type") << QByteArray("import QtQuick\nNoSuchThing {}\n") << "NoSuchThing is not a type";
        QTest::newRow("missing file") << QByteArray() << "Missing.qml";
    }

    void aRootDocumentThatDoesNotLoadEndsTheProgram()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, error);

        QString path = documents.filePath(QStringLiteral("Missing.qml"));
        if (!document.isEmpty()) {
            path = documents.filePath(QStringLiteral("Broken.qml"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(document);
        }

        const Run result = run({}, path);
        QCOMPARE(result.exitStatus, QProcess::NormalExit);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.standardError.contains(QStringLiteral("Application: Failed to load the root document")),
                 qPrintable(result.standardError));
        QVERIFY2(result.standardError.contains(error), qPrintable(result.standardError));
    }
};

QTEST_GUILESS_MAIN(TestProgramStart)

#include "tst_programstart.moc"
