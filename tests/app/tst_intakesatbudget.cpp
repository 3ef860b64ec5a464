// Every list that a reply fills, at its budget (the most entries one reply
// may make this program build, or as many as one message carries where
// that is fewer), of full entries as a server sends them, taken in through
// its manager from the test server over loopback: the program's one thread
// of the interface and the termination signals is never held for long by
// it, and the memory it adds stays bounded. A reply that made the thread
// build a list of heavy objects in one go held the interface for seconds
// (22 298 zones: 6.9 s), and a click made meanwhile took effect only after.
//
// The server runs in a process of its own (this program, started with
// --serve), so that what it makes and writes counts neither as the
// program's memory nor as its turns. Each row has it serve the list once,
// on the session all rows share, or on a session of its own where the first
// fetch asks for the list, and measures the intake until the list is whole:
// the longest turn of the event loop, as the processor time that the test's
// own thread spent between two ticks of a timer that fires at every turn,
// and the resident size added at the peak. Other processes' load stretches
// a turn's processor time too, several times over on a busy machine: the
// turn is judged in runs of a reference that the same thread does just
// before and just after the intake (see TurnReference), and its processor
// and wall time are printed beside.

#include "enginefixture.h"
#include "fulllists.h"
#include "residentguard.h"
#include "residentsize.h"
#include "testbounds.h"
#include "turnprobe.h"
#include "turnreference.h"

#include "core/freedmemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// The longest the event loop may be held by an intake, in runs of the
// reference: making the text of a reply of a thousand things into
// variants, some 70 ms on an idle machine, so about 0.6 s. The interface
// is to answer within about a second. A list that would hold the thread
// for longer is taken in slices, or has a budget that keeps it well below:
// the longest of the lists at their budgets come out at about four runs,
// where the things read in one go came out at 16 to 21, and a busy machine
// moves a turn's count by up to half as much again either way.
constexpr double MostTurnReferenceRuns = 9;
// The first fetch's thing classes and things are taken in a slice at a
// time, each slice a few hundredths of a second: they come out at one to
// two runs, idle and beside eight busy processes, where the classes taken
// whole came out at six to twelve.
constexpr double MostSlicedTurnReferenceRuns = 4;

// The most runs of the reference that the list's intake may hold the event
// loop for.
double mostTurnRuns(const FullList &list)
{
    const QByteArray name(list.name);
    const bool sliced = list.fetchedBySession && (name == "things" || name == "thing classes");
    return sliced ? MostSlicedTurnReferenceRuns : MostTurnReferenceRuns;
}
// The reference is done this often before the intake and as often after:
// its median counts.
constexpr int ReferenceRuns = 5;
constexpr qsizetype ReferenceThings = 1000;
constexpr double MostAddedMegabytes = 300;
// Past this the test ends at once: a list that took gigabytes would take
// the machine with it before any check after it could fail.
constexpr double GuardMegabytes = 2000;

// The server of the lists: the demo home, which answers every request the
// managers send, with the backups of protocol 9.0 and the report profiles.
struct ListServer
{
    ListServer()
        : demo(server)
    {
        server.setHelloValue(QStringLiteral("protocol version"), QStringLiteral("9.0"));
        demo.chargingSessions().setVersion(QStringLiteral("0.2"));
        lists = FullLists::all(demo, server);
    }

    TestServer server;
    DemoHome demo;
    QList<FullList> lists;
};

// --serve: prints the server's address and uuid, then serves the list of
// each row number read from standard input to the next request for it, and
// says so with the list's name. A list the first fetch asks for goes to a
// session that connects after that: a request of a session before it, still
// on its way, takes the usual answer.
int serve()
{
    ListServer served;
    TestServer &server = served.server;
    server.setPieceDelay(0);
    if (!server.listen())
        return 1;
    QTextStream out(stdout);
    out << server.url(QStringLiteral("zintu")).toString() << ' ' << server.serverUuid().toString() << Qt::endl;

    struct Armed
    {
        QString method;
        int firstConnection = 0;
        QByteArray params;
    };
    std::optional<Armed> armed;
    QObject::connect(&server, &TestServer::requestReceived, &server, [&](const TestServerRequest &request) {
        if (!armed || request.method != armed->method || request.connectionId < armed->firstConnection)
            return;
        server.setReply(request.method, request.call, TestServerReply::successWithParamsText(armed->params));
        armed.reset();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &server, [&]() {
        char line[32] = {};
        const ssize_t read = ::read(STDIN_FILENO, line, sizeof(line) - 1);
        if (read <= 0) {
            QCoreApplication::quit();
            return;
        }
        const FullList &list = served.lists.at(QByteArray(line, int(read)).trimmed().toInt());
        if (list.prepare)
            list.prepare(served.demo);
        armed = Armed{list.method, list.fetchedBySession ? server.lastConnectionId() + 1 : 0, list.params()};
        out << "serving " << list.name << Qt::endl;
    });
    return QCoreApplication::exec();
}

} // namespace

class TestIntakesAtBudget : public QObject
{
    Q_OBJECT

private:
    // The lists' table as the program's side opens them; the server has its
    // own.
    ListServer m_table;
    QProcess m_server;
    ZintuHosts m_hosts;
    QUrl m_url;
    QUuid m_serverUuid;
    Engine *m_engine = nullptr;
    QByteArray m_referenceText;

    bool startSession(Engine *engine)
    {
        ZintuHost *host = m_hosts.createLanHost(QStringLiteral("List server"), m_url);
        host->setUuid(m_serverUuid);
        engine->jsonRpcClient()->connectToHost(host);
        return QTest::qWaitFor([engine]() { return engine->jsonRpcClient()->connected(); },
                               TestBounds::sessionStarts());
    }

    // Once everything asked on the shared session so far is answered (the
    // nodes of each of thousands of networks, say).
    bool settled()
    {
        JsonRpcClient *client = m_engine->jsonRpcClient();
        QSignalSpy replies(client, &JsonRpcClient::responseReceived);
        const int commandId = client->sendCommand(QStringLiteral("Test.Sync"));
        return QTest::qWaitFor([&]() {
            for (const QList<QVariant> &reply : std::as_const(replies)) {
                if (reply.at(0).toInt() == commandId)
                    return true;
            }
            return false;
        }, TestBounds::allowing(30000));
    }

    // The server answers the next request for the list with it.
    bool serve(int row)
    {
        m_server.write(QByteArray::number(row) + '\n');
        QElapsedTimer waited;
        waited.start();
        while (!m_server.canReadLine()) {
            if (waited.hasExpired(TestBounds::allowing(30000)))
                return false;
            // The server makes the list's text meanwhile; the shared
            // session has nothing to hear.
            m_server.waitForReadyRead(100);
        }
        return m_server.readLine().startsWith("serving");
    }

private slots:
    void initTestCase()
    {
        // What the program says of every request and reply of lists this
        // long would bury the test's own words, and be timed too.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\ndefault.info=true"));
        QDir(ReplyCache::defaultFolder()).removeRecursively();
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve")});
        QVERIFY(m_server.waitForReadyRead(TestBounds::sessionStarts()));
        const QList<QByteArray> address = m_server.readLine().trimmed().split(' ');
        m_url = QUrl(QString::fromLatin1(address.value(0)));
        m_serverUuid = QUuid(QString::fromLatin1(address.value(1)));
        // The first things of the table, as their reply has them.
        const FullList &things = m_table.lists.at(0);
        m_referenceText = TurnReference::replyText(things.key, ReferenceThings, things.entryAt);
        m_engine = new Engine(this);
        QVERIFY(startSession(m_engine));
        QVERIFY(settled());
    }

    void cleanupTestCase()
    {
        m_server.closeWriteChannel();
        if (!m_server.waitForFinished(TestBounds::linkAnswers()))
            m_server.kill();
    }

    void aListAtItsBudgetHoldsTheEventLoopBriefly_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < m_table.lists.size(); ++row)
            QTest::newRow(m_table.lists.at(row).name) << row;
    }

    void aListAtItsBudgetHoldsTheEventLoopBriefly()
    {
        QFETCH(int, row);
        const FullList &list = m_table.lists.at(row);
        const qsizetype length = list.length();
        const qsizetype rows = list.rowsOf(length);
        QVERIFY(serve(row));

        TurnReference reference(m_referenceText);
        reference.sample(ReferenceRuns);
        FreedMemory::release();
        ResidentSize::resetPeak();
        const double before = ResidentSize::megabytes("VmRSS:");
        std::unique_ptr<Engine> session;
        auto owner = std::make_unique<QObject>();
        QElapsedTimer clock;
        TurnProbe probe;
        {
            ResidentGuard guard(GuardMegabytes, QStringLiteral("Taking in %1 %2").arg(length).arg(list.name));
            clock.start();
            probe.start();
            std::function<QAbstractItemModel *()> shown;
            if (list.fetchedBySession) {
                // Asked, not answered from what an earlier session kept.
                QDir(ReplyCache::defaultFolder()).removeRecursively();
                session = std::make_unique<Engine>();
                shown = list.open(session.get(), owner.get());
                QVERIFY(startSession(session.get()));
            } else {
                shown = list.open(m_engine, owner.get());
            }
            QTRY_VERIFY2_WITH_TIMEOUT(shown() && shown()->rowCount() >= rows,
                                      qPrintable(QStringLiteral("%1 of %2 rows").arg(shown() ? shown()->rowCount() : -1).arg(rows)),
                                      TestBounds::allowing(30000));
            probe.stop();
        }
        const qint64 elapsed = clock.elapsed();
        const double added = ResidentSize::megabytes("VmHWM:") - before;
        reference.sample(ReferenceRuns);
        const double turnRuns = reference.runsIn(probe.longestProcessorNs());
        qInfo("%s: %lld entries in %lld ms, the event loop held at most %lld ms of processor time (%lld ms of wall "
              "time), %.1f runs of the reference's %.1f ms, %.0f MB added at the peak",
              list.name, qlonglong(length), qlonglong(elapsed), qlonglong(probe.longestProcessorMs()),
              qlonglong(probe.longestWallMs()), turnRuns, reference.milliseconds(), added);

        // The list goes before the next row is measured, with a session of
        // its own; so does what its manager asked for besides.
        owner.reset();
        session.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(settled());

        QVERIFY2(turnRuns <= mostTurnRuns(list),
                 qPrintable(QStringLiteral("the event loop was held for %1 ms of processor time, %2 runs of the "
                                           "reference's %3 ms (at most %4)")
                                    .arg(probe.longestProcessorMs())
                                    .arg(turnRuns, 0, 'f', 1)
                                    .arg(reference.milliseconds(), 0, 'f', 1)
                                    .arg(mostTurnRuns(list), 0, 'f', 0)));
        QVERIFY2(added <= MostAddedMegabytes, qPrintable(QStringLiteral("%1 MB added").arg(added)));
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--serve") == 0) {
        QCoreApplication application(argc, argv);
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
        return serve();
    }
    QApplication application(argc, argv);
    TestIntakesAtBudget test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_intakesatbudget.moc"
