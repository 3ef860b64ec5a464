// Measures the whole program's intake of the first fetch against the test
// server, which serves a generated home of 150 thing classes and 1000 or
// 10 000 things. The intake is read from the peer's side: from the last byte
// of the GetThingClasses reply written to the GetThings request read, plus
// from the last byte of the GetThings reply written to the GetIOConnections
// request read (other managers' requests come in between on a first start).
// Beside it QJsonDocument::fromJson of the same reply bytes, as the median of
// 7 warm runs in a process of its own that does nothing else (this one has
// a loaded interface and a heap after a state flood, and parses slower),
// and of that over 5 such processes.
//
// Each fetch is a first one, measured two ways:
// - the built program (qj-energy, next to this benchmark) started anew for
//   each fetch with --connect, offscreen, in a settings and cache folder of
//   its own (its QML cache warmed by one start before the measured ones);
//   as a person starts it. Its resident size is read after the fetch, and
//   again after a second identical fetch after a reconnect (a leak shows as
//   growth), with its peak. Each such start alternates with one in a new
//   empty home (HOME and the XDG folders new: no settings, no caches, no
//   QML disk cache, the privacy policy not yet accepted), as a person first
//   starts it.
// - the root document loaded anew in this process, as the interface tests
//   load it. It carries the heap that the previous fetch left.
//
// In this process also the time from connecting (the Hello read) to the
// first frame after the fetch ended with every thing listed, as a ratio to
// the same baseline; and the same for the started program, read from its
// log: the thing manager's line at the end of the fetch and the render
// loop's line after the next frame, on the monotonic clock. The program
// reaches its server before its window is made, so on loopback that time
// holds the window's making; the time from starting the program to that
// frame is noted too.
//
// Beside the time from starting the program to its first request, that of
// this benchmark started anew for a window of one rectangle (the same Qt
// libraries, the same platform) to its first frame.
//
// Then, in this process, with the things page showing all things: 1000
// state changes a second for a while, and the longest turn of the event
// loop meanwhile, as a 5 ms timer sees it.
//
//     bench_programfetch [runs] [--only THINGS] [--flood SECONDS] [--latency MS]
//
// Every row is printed as the median with its spread (smallest to largest)
// over the runs; the intake also as a ratio to the baseline. For the new
// home and the warm start each, a row gives the intake's two windows apart
// (classes reply written to GetThings read, things reply written to the next
// request read), each also as a ratio to the clean baseline, and the peak
// resident size after the fetch; with both sizes, the peak's growth per
// thing. The time from
// starting the program to its first request on the wire (JSONRPC.Hello) is
// noted for every started program, and the resident memory per thing from
// the difference between the two sizes.
//
//     bench_programfetch --baseline FILE...   (used by the benchmark itself)
//     bench_programfetch --trivial-window     (likewise)
//
// runs: fetches per size and way (default 7); --flood 0 leaves the state
// changes out; --latency sends the replies to the handshake (the Hello and
// the notification set-up) and the thing classes and things replies that
// long after their requests came, as a distant link or a busy server would.
// With ZINTU_BENCH_VERBOSE set, each fetch's two parts, the program's own
// messages and every turn of the event loop longer than 50 ms go to stderr.
// ZINTU_BENCH_PROGRAM names another build of the program to start instead
// of the one beside the benchmark. The program is started with the allocator
// setting that scripts/run gives it; ZINTU_BENCH_PLAIN_ALLOCATOR leaves it
// out.

#include "interfacetest.h"

#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "things/thingmanager.h"
#include "things/things.h"

#include "fetchbaseline.h"
#include "generatedhome.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

QByteArray serialised(const QVariantMap &params)
{
    return QJsonDocument::fromVariant(params).toJson(QJsonDocument::Compact);
}

// The process's resident size in MB, now ("VmRSS") or at its peak ("VmHWM").
double residentMb(const char *key, qint64 pid = 0)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// Runs the event loop as the program's own does, until the condition holds
// or the time is up. QTest::qWaitFor would sleep 10 ms between its rounds,
// and a reply would wait for that.
bool runUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
        if (condition())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!condition())
        loop.exec();
    return condition();
}

struct Result
{
    int things = 0;
    qsizetype bytes = 0;
    QList<double> intakes;
    QList<double> inProcessIntakes;
    QList<double> firstRequests;
    QList<double> shownTimes;
    QList<double> programShownTimes;
    QList<double> startToShownTimes;
    QList<double> trivialWindows;
    // The two windows of the intake apart, and the peak resident size, of
    // each started program: warm and in a new empty home.
    QList<double> warmClasses;
    QList<double> warmThings;
    QList<double> warmPeaksMb;
    QList<double> freshClasses;
    QList<double> freshThings;
    QList<double> freshPeaksMb;
    double intakeMs = 0;
    double inProcessIntakeMs = 0;
    double fromJsonMs = 0;
    double longestTurnMs = -1;
    int stateChanges = 0;
    double peakMb = 0;
    double afterFetchMb = 0;
    double afterReconnectMb = 0;
};

class ProgramFetch : public InterfaceTest
{
public:
    void setLatency(int milliseconds) { m_latencyMs = milliseconds; }

    bool startProgram()
    {
        if (!server().listen())
            return false;
        server().setPieceDelay(0);
        // The program's own intake is what is measured: every reply of the
        // fetch goes out whole, and its last byte written is noted.
        connect(&server(), &TestServer::clientConnected, this, [this]() { watchServerSockets(); });
        connect(&server(), &TestServer::requestReceived, this, [this](const TestServerRequest &request) {
            m_requests << std::make_pair(request.method, m_clock.nsecsElapsed());
            if (m_programStarted >= 0 && m_firstRequest < 0 && request.method == QLatin1String("JSONRPC.Hello"))
                m_firstRequest = m_clock.nsecsElapsed();
        });
        m_clock.start();
        if (!start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}))
            return false;
        // The demo home's fetch goes by before the measured ones.
        return runUntil([this]() {
            return programEngine() && !programEngine()->thingManager()->fetchingData();
        }, 60000);
    }

    Result measure(int thingCount, int runs, int floodSeconds)
    {
        const GeneratedHome home(150, thingCount);
        m_thingIds.clear();
        m_stateTypeIds.clear();
        for (const QVariant &thing : home.things) {
            const QVariantMap thingMap = thing.toMap();
            m_thingIds << thingMap.value(QStringLiteral("id")).toString();
            QStringList stateTypeIds;
            for (const QVariant &state : thingMap.value(QStringLiteral("states")).toList())
                stateTypeIds << state.toMap().value(QStringLiteral("stateTypeId")).toString();
            m_stateTypeIds << stateTypeIds;
        }
        const QByteArray classesParams = serialised({{"thingClasses", home.thingClasses}});
        const QByteArray thingsParams = serialised({{"things", home.things}});
        serve(QStringLiteral("Integrations.GetThingClasses"), classesParams);
        serve(QStringLiteral("Integrations.GetThings"), thingsParams);
        delay(QStringLiteral("JSONRPC.Hello"));
        delay(QStringLiteral("JSONRPC.SetNotificationStatus"));

        Result result;
        result.things = thingCount;
        result.bytes = classesParams.size() + thingsParams.size();
        // The started program: once to warm its QML cache, then measured,
        // each warm start beside one in a new empty home.
        fetchInProgram(Home::Kept);
        for (int run = 0; run < runs; ++run) {
            fetchInProgram(Home::New);
            result.freshClasses << m_windows.first;
            result.freshThings << m_windows.second;
            result.freshPeaksMb << settledPeakMb();
            result.intakes << fetchInProgram(Home::Kept);
            result.warmClasses << m_windows.first;
            result.warmThings << m_windows.second;
            result.firstRequests << m_firstRequestMs;
            result.programShownTimes << m_programShownMs;
            result.startToShownTimes << m_startToShownMs;
            if (run + 1 < runs)
                result.warmPeaksMb << settledPeakMb();
            result.trivialWindows << trivialWindowMs();
        }
        result.intakeMs = FetchBaseline::median(result.intakes);
        result.warmPeaksMb << settledPeakMb();
        result.afterFetchMb = residentMb("VmRSS:", m_program->processId());
        // Only the started program's link: the root document loaded here
        // stays connected meanwhile.
        const int programLink = server().lastConnectionId();
        m_written.clear();
        m_requests.clear();
        server().closeConnections(programLink);
        waitForFetch();
        settle();
        result.afterReconnectMb = residentMb("VmRSS:", m_program->processId());
        result.peakMb = residentMb("VmHWM:", m_program->processId());
        stopProgram();

        for (int run = 0; run < runs; ++run) {
            result.inProcessIntakes << fetchInThisProcess(thingCount);
            result.shownTimes << m_shownMs;
        }
        result.inProcessIntakeMs = FetchBaseline::median(result.inProcessIntakes);
        if (floodSeconds > 0)
            flood(floodSeconds, &result);
        result.fromJsonMs = cleanBaselineMs(
                {FetchBaseline::replyMessage(classesParams, 3), FetchBaseline::replyMessage(thingsParams, 4)});
        return result;
    }

    ~ProgramFetch() override { stopProgram(); }

private:
    // fromJson of the messages in this benchmark started anew, which only
    // parses them; the median over several such processes, since where a
    // process finds its memory moves its warm median by up to half.
    static double cleanBaselineMs(const QList<QByteArray> &messages)
    {
        QTemporaryDir folder;
        QStringList files;
        for (const QByteArray &message : messages) {
            files << folder.filePath(QString::number(files.size()));
            QFile file(files.constLast());
            if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size())
                qFatal("Cannot write the baseline's messages");
        }
        QList<double> processes;
        for (int process = 0; process < baselineProcesses; ++process) {
            QProcess baseline;
            baseline.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            baseline.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--baseline")} + files);
            if (!baseline.waitForFinished(600000) || baseline.exitCode() != 0)
                qFatal("The baseline process failed");
            bool ok = false;
            const double ms = baseline.readAllStandardOutput().trimmed().toDouble(&ok);
            if (!ok || ms <= 0)
                qFatal("The baseline process printed no time");
            processes << ms;
        }
        if (qEnvironmentVariableIsSet("ZINTU_BENCH_VERBOSE")) {
            const auto [low, high] = FetchBaseline::spread(processes);
            fprintf(stderr, "fromJson baseline over %d processes: %.1f [%.1f-%.1f] ms\n", int(processes.size()),
                    FetchBaseline::median(processes), low, high);
        }
        return FetchBaseline::median(processes);
    }

    static constexpr int baselineProcesses = 5;

    // The allocator's setting that scripts/run starts the program with.
    static QProcessEnvironment withProgramAllocator(QProcessEnvironment environment)
    {
        if (qEnvironmentVariableIsSet("ZINTU_BENCH_PLAIN_ALLOCATOR"))
            return environment;
        QString tunables = environment.value(QStringLiteral("GLIBC_TUNABLES"));
        if (!tunables.isEmpty())
            tunables += QLatin1Char(':');
        environment.insert(QStringLiteral("GLIBC_TUNABLES"), tunables + QStringLiteral("glibc.malloc.hugetlb=1"));
        return environment;
    }

    // This benchmark started anew for a window of one rectangle: from the
    // start to its first frame, on the same libraries, platform and allocator
    // setting as the program.
    static double trivialWindowMs()
    {
        QElapsedTimer clock;
        QProcess window;
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.setProcessEnvironment(withProgramAllocator(QProcessEnvironment::systemEnvironment()));
        clock.start();
        window.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--trivial-window")});
        if (!window.waitForFinished(60000) || window.exitCode() != 0)
            qFatal("The trivial window did not show");
        bool ok = false;
        const quint32 shown = window.readAllStandardOutput().trimmed().toUInt(&ok);
        if (!ok)
            qFatal("The trivial window printed no time");
        return double(qint32(shown - quint32(clock.msecsSinceReference())));
    }

    // The peak resident size of the started program once it has handled
    // the rest of its fetch.
    double settledPeakMb()
    {
        settle();
        return residentMb("VmHWM:", m_program->processId());
    }

    enum class Home {
        // Its settings and caches of the starts before, the privacy policy
        // accepted: as for a person who has used it before.
        Kept,
        // A new empty home, as a person starts it the first time: no
        // settings, no caches, no QML disk cache.
        New,
    };

    // The built program, started anew; the intake of its first fetch.
    double fetchInProgram(Home home)
    {
        stopProgram();
        m_newHome.reset();
        if (home == Home::New)
            m_newHome = std::make_unique<QTemporaryDir>();
        const QTemporaryDir &folder = m_newHome ? *m_newHome : m_programHome;
        if (!folder.isValid())
            qFatal("No folder for the program's settings");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), folder.path());
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            environment.insert(QString::fromLatin1(variable), folder.filePath(QString::fromLatin1(variable)));
        if (home == Home::Kept) {
            QSettings settings(folder.filePath(QStringLiteral("XDG_CONFIG_HOME/zintu/QJ-energy.conf")),
                               QSettings::IniFormat);
            settings.setValue(QStringLiteral("privacyPolicy/acceptedVersion"), 1 << 30);
            settings.sync();
        }
        m_written.clear();
        m_requests.clear();
        // Its log says when the fetch has filled the things list and when
        // each frame was drawn, on the clock that this benchmark reads.
        QString rules = environment.value(QStringLiteral("QT_LOGGING_RULES"));
        rules += QStringLiteral(";default.debug=true;qt.scenegraph.time.renderloop.debug=true");
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time boot} %{category} %{message}"));
        m_program = new QProcess;
        m_program->setProcessEnvironment(withProgramAllocator(environment));
        m_program->setStandardOutputFile(QProcess::nullDevice());
        m_listFilledMs = -1;
        m_listShownMs = -1;
        connect(m_program, &QProcess::readyReadStandardError, this, [this]() {
            while (m_program->canReadLine())
                readProgramLog(m_program->readLine());
        });
        m_program->setReadChannel(QProcess::StandardError);
        m_firstRequest = -1;
        m_programStarted = m_clock.nsecsElapsed();
        // Another build of the program may be measured against this one.
        const QString program = qEnvironmentVariableIsSet("ZINTU_BENCH_PROGRAM")
                ? qEnvironmentVariable("ZINTU_BENCH_PROGRAM")
                : QCoreApplication::applicationDirPath() + QStringLiteral("/qj-energy");
        m_program->start(program,
                         {QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()});
        if (!m_program->waitForStarted())
            qFatal("The program qj-energy did not start: %s", qPrintable(m_program->errorString()));
        waitForFetch();
        if (!runUntil([this]() { return m_listShownMs >= 0; }, 60000))
            qFatal("The program logged no frame after its fetch");
        m_firstRequestMs = m_firstRequest >= 0 ? (m_firstRequest - m_programStarted) / 1e6 : -1;
        m_startToShownMs = m_listShownMs - bootMs(m_programStarted);
        m_programStarted = -1;
        const auto hello = std::find_if(m_requests.cbegin(), m_requests.cend(), [](const auto &entry) {
            return entry.first == QLatin1String("JSONRPC.Hello");
        });
        if (hello == m_requests.cend())
            qFatal("The program never said hello");
        m_programShownMs = m_listShownMs - bootMs(hello->second);
        return intake(home == Home::New ? QStringLiteral("program, new home") : QStringLiteral("program"));
    }

    // The time of the clock's reading in the form the program logs it:
    // milliseconds of the monotonic clock, as an unsigned 32-bit number.
    double bootMs(qint64 clockNs) const
    {
        return double(quint32(m_clock.msecsSinceReference())) + clockNs / 1e6;
    }

    // A line of the program's log. The list of a first fetch is filled when
    // the thing manager says how long it took; the frame drawn after that
    // shows it.
    void readProgramLog(const QByteArray &line)
    {
        if (qEnvironmentVariableIsSet("ZINTU_BENCH_VERBOSE"))
            fputs(line.constData(), stderr);
        const QByteArray text = line.trimmed();
        const qsizetype space = text.indexOf(' ');
        bool ok = false;
        const double ms = text.left(space).toDouble(&ok) * 1000;
        if (!ok)
            return;
        if (m_listFilledMs < 0 && text.contains("Initializing thing manager took"))
            m_listFilledMs = ms;
        else if (m_listFilledMs >= 0 && m_listShownMs < 0 && text.contains("qt.scenegraph.time.renderloop Frame rendered"))
            m_listShownMs = ms;
    }

    void waitForFetch()
    {
        const auto fetched = [this]() {
            return m_written.size() == 2
                    && std::any_of(m_requests.cbegin(), m_requests.cend(), [this](const auto &entry) {
                           return entry.first == QLatin1String("Integrations.GetIOConnections")
                                   && entry.second > m_written.constLast().second;
                       });
        };
        if (!runUntil(fetched, 600000))
            qFatal("The program did not fetch the things");
    }

    // The program's memory is read once it has handled the rest of the
    // fetch and let go of what it keeps only until the list is shown.
    void settle()
    {
        runUntil([]() { return false; }, 1000);
    }

    void stopProgram()
    {
        if (!m_program)
            return;
        m_program->kill();
        m_program->waitForFinished();
        delete m_program;
        m_program = nullptr;
    }

    double intake(const QString &way)
    {
        const double classes = intakeAfter(QStringLiteral("Integrations.GetThingClasses"),
                                           QStringLiteral("Integrations.GetThings"));
        const double things = intakeAfter(QStringLiteral("Integrations.GetThings"),
                                          QStringLiteral("Integrations.GetIOConnections"));
        m_windows = {classes, things};
        if (qEnvironmentVariableIsSet("ZINTU_BENCH_VERBOSE")) {
            fprintf(stderr, "%s: thing classes %.1f ms, things %.1f ms\n", qPrintable(way), classes, things);
            const qint64 first = m_requests.isEmpty() ? 0 : m_requests.constFirst().second;
            for (const auto &request : qAsConst(m_requests))
                fprintf(stderr, "  %8.1f ms %s\n", (request.second - first) / 1e6, qPrintable(request.first));
            for (const auto &written : qAsConst(m_written))
                fprintf(stderr, "  %8.1f ms %s reply written\n", (written.second - first) / 1e6, qPrintable(written.first));
        }
        return classes + things;
    }

    // Answers with what reply() makes, now or, with a latency, that long
    // after the request came, as over a distant link or from a busy server.
    TestServerReply answer(const TestServerRequest &request, const std::function<TestServerReply()> &reply)
    {
        if (m_latencyMs <= 0)
            return reply();
        QTimer::singleShot(m_latencyMs, this, [this, request, reply]() { server().reply(request, reply()); });
        return TestServerReply::none();
    }

    void serve(const QString &method, const QByteArray &params)
    {
        server().setHandler(method, [this, method, params](const TestServerRequest &request) {
            return answer(request, [this, method, params, request]() {
                m_pendingReply = method;
                return TestServerReply::raw(FetchBaseline::replyMessage(params, request.commandId()));
            });
        });
    }

    // The server's own reply, after the latency.
    void delay(const QString &method)
    {
        server().setHandler(method, [this](const TestServerRequest &request) {
            return answer(request, [this, request]() { return server().defaultReply(request); });
        });
    }

    void watchServerSockets()
    {
        const QList<QTcpSocket *> sockets = server().findChildren<QTcpSocket *>();
        m_watched.removeAll(nullptr);
        for (QTcpSocket *socket : sockets) {
            if (m_watched.contains(socket))
                continue;
            m_watched << socket;
            connect(socket, &QTcpSocket::bytesWritten, this, [this, socket]() {
                if (!m_pendingReply.isEmpty() && socket->bytesToWrite() == 0) {
                    m_written << std::make_pair(m_pendingReply, m_clock.nsecsElapsed());
                    m_pendingReply.clear();
                }
            });
        }
    }

    Engine *programEngine() const
    {
        return hostView() ? hostView()->property("engine").value<Engine *>() : nullptr;
    }

    // The time from the reply's last byte written to the read of the request
    // that handling it sends. Other requests (of other managers) may come
    // in between, and do not end it.
    double intakeAfter(const QString &method, const QString &nextMethod) const
    {
        const auto written = std::find_if(m_written.cbegin(), m_written.cend(),
                                          [&method](const auto &entry) { return entry.first == method; });
        if (written == m_written.cend())
            qFatal("The %s reply was never written out", qPrintable(method));
        const auto next = std::find_if(m_requests.cbegin(), m_requests.cend(), [&](const auto &entry) {
            return entry.first == nextMethod && entry.second > written->second;
        });
        if (next == m_requests.cend())
            qFatal("No %s request followed the %s reply", qPrintable(nextMethod), qPrintable(method));
        return (next->second - written->second) / 1e6;
    }

    // The root document loaded anew, as a started program loads it: its
    // first fetch shows the things page straight away.
    double fetchInThisProcess(int thingCount)
    {
        m_written.clear();
        m_requests.clear();
        if (!restart({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}))
            qFatal("The root document did not load again");
        // Connect to list shown: from the Hello read to the first frame
        // after the fetch has ended with every thing listed.
        qint64 filled = -1;
        qint64 shown = -1;
        const QMetaObject::Connection frames = connect(window(), &QQuickWindow::frameSwapped, this, [&]() {
            if (filled >= 0 && shown < 0)
                shown = m_clock.nsecsElapsed();
        }, Qt::DirectConnection);
        ThingManager *manager = programEngine() ? programEngine()->thingManager() : nullptr;
        if (!manager)
            qFatal("The root document made no engine");
        const QMetaObject::Connection fetchEnd = connect(manager, &ThingManager::fetchingDataChanged, this, [&]() {
            if (filled < 0 && !manager->fetchingData() && manager->things()->rowCount() == thingCount)
                filled = m_clock.nsecsElapsed();
        });
        const auto fetched = [this, thingCount]() {
            Engine *engine = programEngine();
            return engine && !engine->thingManager()->fetchingData()
                    && engine->thingManager()->things()->rowCount() == thingCount
                    && m_written.size() == 2
                    && std::any_of(m_requests.cbegin(), m_requests.cend(), [this](const auto &entry) {
                           return entry.first == QLatin1String("Integrations.GetIOConnections")
                                   && entry.second > m_written.constLast().second;
                       });
        };
        if (!runUntil(fetched, 600000))
            qFatal("The program did not fetch %d things", thingCount);
        auto *list = find(QStringLiteral("thingsList"));
        if (!list || !runUntil([list, thingCount]() { return list->property("count").toInt() == thingCount; }, 60000))
            qFatal("The things page does not list %d things", thingCount);
        window()->update();
        if (!runUntil([&shown]() { return shown >= 0; }, 60000))
            qFatal("No frame showed the listed things");
        disconnect(frames);
        disconnect(fetchEnd);
        const auto hello = std::find_if(m_requests.cbegin(), m_requests.cend(), [](const auto &entry) {
            return entry.first == QLatin1String("JSONRPC.Hello");
        });
        if (hello == m_requests.cend())
            qFatal("The root document never said hello");
        m_shownMs = (shown - hello->second) / 1e6;
        return intake(QStringLiteral("in this process"));
    }

    // 1000 state changes a second, in batches of 10 every 10 ms, of random
    // things and states; a 5 ms timer notes the longest gap between its turns.
    void flood(int seconds, Result *result)
    {
        QElapsedTimer clock;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(5);
        qint64 last = 0;
        qint64 longest = 0;
        connect(&probe, &QTimer::timeout, this, [&]() {
            const qint64 now = clock.nsecsElapsed();
            if (now - last > 50000000 && qEnvironmentVariableIsSet("ZINTU_BENCH_VERBOSE"))
                fprintf(stderr, "turn of %.1f ms at %.1f s\n", (now - last) / 1e6, now / 1e9);
            longest = std::max(longest, now - last);
            last = now;
        });
        QTimer sender;
        sender.setTimerType(Qt::PreciseTimer);
        sender.setInterval(10);
        int sent = 0;
        QRandomGenerator random(43);
        connect(&sender, &QTimer::timeout, this, [&]() {
            // Behind after a long turn: catch up, so the rate holds.
            const qint64 due = std::min<qint64>(clock.elapsed(), seconds * 1000LL);
            while (sent < due) {
                const int thing = random.bounded(int(m_thingIds.size()));
                const QStringList &stateTypeIds = m_stateTypeIds.at(thing);
                const int state = random.bounded(int(stateTypeIds.size()));
                const QVariant value = GeneratedHomeWire::stateValue(
                        GeneratedHomeWire::stateValueTypes.at(state % GeneratedHomeWire::stateValueTypes.size()),
                        random.bounded(1000));
                server().sendNotification(QStringLiteral("Integrations.StateChanged"),
                                          {{"thingId", m_thingIds.at(thing)}, {"stateTypeId", stateTypeIds.at(state)},
                                           {"value", value}});
                ++sent;
            }
        });
        clock.start();
        probe.start();
        sender.start();
        runUntil([]() { return false; }, seconds * 1000);
        sender.stop();
        probe.stop();
        result->longestTurnMs = longest / 1e6 - probe.interval();
        result->stateChanges = sent;
    }

    QTemporaryDir m_programHome;
    // The home of a program started as on its first start; it goes after
    // the program.
    std::unique_ptr<QTemporaryDir> m_newHome;
    QPointer<QProcess> m_program;
    QElapsedTimer m_clock;
    qint64 m_programStarted = -1;
    qint64 m_firstRequest = -1;
    double m_firstRequestMs = -1;
    // Of the last fetch in this process: its Hello read to the frame that
    // showed the listed things.
    double m_shownMs = -1;
    int m_latencyMs = 0;
    double m_listFilledMs = -1;
    double m_listShownMs = -1;
    double m_programShownMs = -1;
    double m_startToShownMs = -1;
    QString m_pendingReply;
    // The last fetch's two windows: the thing classes reply written to the
    // GetThings request read, and the things reply written to the next.
    std::pair<double, double> m_windows;
    QList<std::pair<QString, qint64>> m_written;
    QList<std::pair<QString, qint64>> m_requests;
    QList<QPointer<QTcpSocket>> m_watched;
    QStringList m_thingIds;
    QList<QStringList> m_stateTypeIds;
};

} // namespace

// Ratios to base as "median [smallest-largest]".
QString ratios(const QList<double> &values, double base)
{
    const auto [low, high] = FetchBaseline::spread(values);
    return QString::asprintf("%5.2f [%.2f-%.2f]", FetchBaseline::median(values) / base, low / base, high / base);
}

// The warm median of fromJson over the files' bytes, printed in ms.
int printBaseline(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<QByteArray> messages;
    for (const QString &path : app.arguments().mid(2)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        messages << file.readAll();
    }
    const double ms = FetchBaseline::warmMedianMs(messages, [](const QByteArray &message) {
        if (!QJsonDocument::fromJson(message).isObject())
            qFatal("A reply does not parse");
    });
    fprintf(stdout, "%.4f\n", ms);
    return 0;
}

// A window of one rectangle; prints the monotonic clock's milliseconds (as an
// unsigned 32-bit number) at its first frame.
static int showTrivialWindow(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject *object) {
        auto *window = qobject_cast<QQuickWindow *>(object);
        if (!window)
            qFatal("The trivial window was not made");
        QObject::connect(window, &QQuickWindow::frameSwapped, qApp, []() {
            QElapsedTimer now;
            now.start();
            fprintf(stdout, "%u\n", quint32(now.msecsSinceReference()));
            QCoreApplication::quit();
        }, Qt::QueuedConnection);
    });
    engine.loadData("import QtQuick\nWindow { width: 800; height: 800; visible: true;"
                    " Rectangle { anchors.fill: parent; color: \"white\" } }");
    return app.exec();
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--baseline") == 0)
        return printBaseline(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--trivial-window") == 0) {
        FetchBaseline::drawInThisProcess();
        return showTrivialWindow(argc, argv);
    }
    FetchBaseline::drawInThisProcess();
    QGuiApplication app(argc, argv);
    FetchBaseline::logAsTheProgram();
    const QStringList arguments = app.arguments();
    const int runs = FetchBaseline::runsAsked(arguments);
    const auto option = [&arguments](const QString &name, int fallback) {
        return FetchBaseline::optionAsked(arguments, name, fallback);
    };
    const int floodSeconds = option(QStringLiteral("--flood"), 10);
    QList<int> sizes{1000, 10000};
    if (const int only = option(QStringLiteral("--only"), 0))
        sizes = {only};

    ProgramFetch program;
    program.setLatency(option(QStringLiteral("--latency"), 0));
    if (!program.startProgram())
        qFatal("The program did not start");
    QTextStream out(stdout);
    out << QString::asprintf("%d cores\n", QThread::idealThreadCount());
    out << "things  reply MB  fromJson ms (clean, warm)  intake ratio [spread]  in-process intake ratio [spread]"
           "  connect to list shown ratio [spread] (program)  connect to list shown ratio [spread] (in-process)"
           "  start to first request ms [spread]  trivial window to first frame ms [spread]"
           "  longest turn ms (changes)  peak RSS MB  RSS after fetch / reconnect MB\n";
    QList<Result> results;
    for (const int things : sizes) {
        const Result r = program.measure(things, std::max(runs, 1), floodSeconds);
        results << r;
        const auto [firstLow, firstHigh] = FetchBaseline::spread(r.firstRequests);
        const auto [trivialLow, trivialHigh] = FetchBaseline::spread(r.trivialWindows);
        out << QString::asprintf("%6d  %8.1f  %24.1f  %22s  %32s  %45s  %48s  %17.0f [%.0f-%.0f]"
                                 "  %24.0f [%.0f-%.0f]  %15.1f (%6d)  %11.0f  %8.0f / %.0f\n",
                                 r.things, r.bytes / 1e6, r.fromJsonMs, qPrintable(ratios(r.intakes, r.fromJsonMs)),
                                 qPrintable(ratios(r.inProcessIntakes, r.fromJsonMs)),
                                 qPrintable(ratios(r.programShownTimes, r.fromJsonMs)),
                                 qPrintable(ratios(r.shownTimes, r.fromJsonMs)),
                                 FetchBaseline::median(r.firstRequests), firstLow, firstHigh,
                                 FetchBaseline::median(r.trivialWindows), trivialLow, trivialHigh, r.longestTurnMs,
                                 r.stateChanges, r.peakMb, r.afterFetchMb, r.afterReconnectMb);
        const auto windowRow = [&out, &r](const char *home, const QList<double> &classes, const QList<double> &things,
                                         const QList<double> &peaksMb) {
            const auto [classesLow, classesHigh] = FetchBaseline::spread(classes);
            const auto [thingsLow, thingsHigh] = FetchBaseline::spread(things);
            out << QString::asprintf("        %-9s  classes reply -> GetThings %6.1f ms [%.1f-%.1f] %22s"
                                     "  things reply -> next request %6.1f ms [%.1f-%.1f] %22s  peak RSS %.0f MB\n",
                                     home, FetchBaseline::median(classes), classesLow, classesHigh,
                                     qPrintable(ratios(classes, r.fromJsonMs)), FetchBaseline::median(things),
                                     thingsLow, thingsHigh, qPrintable(ratios(things, r.fromJsonMs)),
                                     FetchBaseline::median(peaksMb));
        };
        windowRow("new home", r.freshClasses, r.freshThings, r.freshPeaksMb);
        windowRow("warm", r.warmClasses, r.warmThings, r.warmPeaksMb);
        const auto [shownLow, shownHigh] = FetchBaseline::spread(r.startToShownTimes);
        out << QString::asprintf("        start to first request / trivial window to first frame: %.2f;"
                                 " start to list shown (program): %.0f ms [%.0f-%.0f]\n",
                                 FetchBaseline::median(r.firstRequests) / FetchBaseline::median(r.trivialWindows),
                                 FetchBaseline::median(r.startToShownTimes), shownLow, shownHigh);
        out.flush();
    }
    if (results.size() == 2) {
        const Result &small = results.at(0);
        const Result &large = results.at(1);
        out << QString::asprintf("growth %d -> %d things: intake %.2f, in-process intake %.2f, "
                                 "connect to list shown %.2f (program) %.2f (in-process); resident memory %.1f KB per thing\n",
                                 small.things, large.things, large.intakeMs / small.intakeMs,
                                 large.inProcessIntakeMs / small.inProcessIntakeMs,
                                 FetchBaseline::median(large.programShownTimes)
                                         / FetchBaseline::median(small.programShownTimes),
                                 FetchBaseline::median(large.shownTimes) / FetchBaseline::median(small.shownTimes),
                                 (large.afterFetchMb - small.afterFetchMb) * 1024 / (large.things - small.things));
        const auto peakGrowth = [&small, &large](const QList<double> &smallPeaks, const QList<double> &largePeaks) {
            return (FetchBaseline::median(largePeaks) - FetchBaseline::median(smallPeaks)) * 1024
                    / (large.things - small.things);
        };
        out << QString::asprintf("peak resident growth %d -> %d things: %.1f KB per thing (new home), "
                                 "%.1f KB per thing (warm)\n",
                                 small.things, large.things, peakGrowth(small.freshPeaksMb, large.freshPeaksMb),
                                 peakGrowth(small.warmPeaksMb, large.warmPeaksMb));
    }
    return 0;
}
