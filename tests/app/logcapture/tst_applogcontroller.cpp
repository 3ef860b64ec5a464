/*
 * Sends real Qt log calls through the one AppLogController instance and compares what comes out as
 * the messageAdded signal, as lines in the log file, as filter rules and as stored settings. The
 * tests share that controller, its log folder and the settings, so init() restores a known state
 * before each of them: logging off, folder gone, CaptureTest at warning. A test that needs a file
 * switches logging on itself, logs, then reads the file back through readAll(). main() completes
 * the list of category names before initTestCase() fetches the controller.
 */
#include "logcapture/applogcontroller.h"
#include "logcapture/repeatedmessages.h"

#include "core/logtextcut.h"
#include "core/zintuloggingcategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QtTest>

// The macro also puts the name into zintuLoggingCategories(), which the tests depend on: a
// category outside that list passes only criticals, whatever level is set for it.
ZINTU_LOGGING_CATEGORY(dcCaptureTest, "CaptureTest")
// The program entry's own category; its name is added to the list in main()
// unless the library already registers it.
Q_LOGGING_CATEGORY(dcTestApplication, "Application")

namespace {

// A missing or unreadable file gives the same empty array as an empty file, so a test that expects
// no content needs a second check that the file exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed when the function returns, so the content is on disk for the next step. A
// failed QVERIFY leaves only this helper; the calling test is marked as failed but runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

class TestAppLogController : public QObject
{
    Q_OBJECT

private:
    AppLogController *controller = nullptr;

    // Has to match the date at the start of a log line down to the milliseconds, as in 2026-01-02
    // 03:04:05.678, because the expected lines are built from the timestamp carried by the signal.
    static QString timestampText(const QDateTime &timestamp)
    {
        return timestamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    }

private slots:
    void initTestCase()
    {
        // Created after the test framework installed its message handler, so
        // that the controller passes messages on to it.
        controller = AppLogController::instance();
    }

    void init()
    {
        // Logging goes off before the folder is deleted, so the controller is not logging into a
        // folder that disappears. It also makes the next setEnabled(true) a real change that
        // starts a new file, and brings out any count of held-back repeats before the next test
        // attaches its spies.
        controller->setEnabled(false);
        QDir(controller->logPath()).removeRecursively();
        // Levels are kept in the settings and in the shared controller, so a level set by one test
        // would otherwise still hold in the next.
        controller->setLogLevel(QStringLiteral("CaptureTest"), AppLogController::LogLevelWarning);
    }

    void applicationRunsAtInfoUntilTheUserSetsIt()
    {
        QCOMPARE(controller->logLevel(QStringLiteral("Application")), AppLogController::LogLevelInfo);
        QCOMPARE(controller->logLevel(QStringLiteral("CaptureTest")), AppLogController::LogLevelWarning);
        // The info level is a default that is looked up, not written to the settings. That way a
        // stored entry still means that somebody chose the level.
        QVERIFY(!QSettings().contains(QStringLiteral("LoggingLevels/Application")));
    }

    // The numbers are the stored form of the levels: 0 is critical, 1 warning, 2 info and 3 debug.
    // With nothing stored, Application gets 2 and any other listed name gets 1. The second row
    // shows that a stored 1 for Application is respected and not raised to its default of 2.
    void storedLevelsWinOverDefaults_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<int>("application");
        QTest::addColumn<int>("other");

        QTest::newRow("nothing stored") << QVariantMap() << 2 << 1;
        QTest::newRow("application set to warning once")
                << QVariantMap({{"Application", 1}}) << 1 << 1;
        QTest::newRow("other set to debug") << QVariantMap({{"Other", 3}}) << 2 << 3;
        QTest::newRow("both critical") << QVariantMap({{"Application", 0}, {"Other", 0}}) << 0 << 0;
    }

    void storedLevelsWinOverDefaults()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(int, application);
        QFETCH(int, other);

        QSettings settings;
        // The group already holds at least the CaptureTest level stored by init(), so it is
        // emptied to leave exactly the entries of this data row.
        settings.remove(QStringLiteral("LoggingLevels"));
        settings.beginGroup(QStringLiteral("LoggingLevels"));
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.endGroup();

        const auto levels = AppLogController::storedLogLevels({QStringLiteral("Other"), QStringLiteral("Application")});
        QCOMPARE(int(levels.value(QStringLiteral("Application"))), application);
        QCOMPARE(int(levels.value(QStringLiteral("Other"))), other);
        // The result has entries for the names passed in. A listed name without a stored value
        // gets its default, while a name that was not asked for gets no entry at all.
        QVERIFY(!levels.contains(QStringLiteral("NotListed")));
        // Takes the stored Application and Other levels away again, so that later tests see the
        // defaults.
        settings.remove(QStringLiteral("LoggingLevels"));
    }

    void setLogLevelIsStoredForTheNextStart()
    {
        QSignalSpy changed(controller, &AppLogController::categoryChanged);
        controller->setLogLevel(QStringLiteral("CaptureTest"), AppLogController::LogLevelDebug);
        // The repeated call is deliberate: categoryChanged is emitted for each call, even when the
        // level stays the same, which makes the count below 2.
        controller->setLogLevel(QStringLiteral("CaptureTest"), AppLogController::LogLevelDebug);

        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("CaptureTest"));
        QCOMPARE(changed.at(0).at(1).value<AppLogController::LogLevel>(), AppLogController::LogLevelDebug);
        // Reads the level back through the static function that works on the settings, so this
        // checks what is stored and not what the controller holds in memory.
        QCOMPARE(AppLogController::storedLogLevels({QStringLiteral("CaptureTest")}).value(QStringLiteral("CaptureTest")),
                 AppLogController::LogLevelDebug);
    }

    // A level lets through its own type and the more severe ones. Info, for example, gives debug
    // off, info on and warning on. Criticals have no column because no level switches them off.
    void levelsBecomeFilterRules_data()
    {
        QTest::addColumn<AppLogController::LogLevel>("level");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("info");
        QTest::addColumn<bool>("warning");

        QTest::newRow("critical") << AppLogController::LogLevelCritical << false << false << false;
        QTest::newRow("warning") << AppLogController::LogLevelWarning << false << false << true;
        QTest::newRow("info") << AppLogController::LogLevelInfo << false << true << true;
        QTest::newRow("debug") << AppLogController::LogLevelDebug << true << true << true;
    }

    void levelsBecomeFilterRules()
    {
        QFETCH(AppLogController::LogLevel, level);
        QFETCH(bool, debug);
        QFETCH(bool, info);
        QFETCH(bool, warning);

        const auto rule = [](const char *type, bool enabled) {
            return QStringLiteral("CaptureTest.%1=%2").arg(QLatin1String(type), enabled ? "true" : "false");
        };
        const QStringList rules = AppLogController::filterRules({QStringLiteral("CaptureTest")},
                                                                {{QStringLiteral("CaptureTest"), level}})
                                          .split(QLatin1Char('\n'));
        // The order is part of the check. Qt lets the last matching rule win, so the wildcard
        // rules that silence everything must come before the rules of the single categories; the
        // other way round they would switch those off again. There is no rule for criticals, which
        // is why they pass for every category.
        QCOMPARE(rules, QStringList({"*.warning=false", "*.info=false", "*.debug=false", rule("debug", debug),
                                     rule("info", info), rule("warning", warning),
                                     "qt.qml.connections.warning=false"}));

        // The rule text alone does not show that Qt applies it, so the same level is now set on
        // the controller and read back from the live category.
        controller->setLogLevel(QStringLiteral("CaptureTest"), level);
        QCOMPARE(dcCaptureTest().isDebugEnabled(), debug);
        QCOMPARE(dcCaptureTest().isInfoEnabled(), info);
        QCOMPARE(dcCaptureTest().isWarningEnabled(), warning);
        QVERIFY(dcCaptureTest().isCriticalEnabled());
    }

    void categoriesOutsideTheListPassOnlyCriticals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("default") << QStringLiteral("default");
        QTest::newRow("Qt's own") << QStringLiteral("qt.network.ssl");
        QTest::newRow("level set, but not listed") << QStringLiteral("NotListed");
    }

    void categoriesOutsideTheListPassOnlyCriticals()
    {
        QFETCH(QString, name);
        // A stored level does not make a category known. NotListed gets no rule of its own even at
        // debug, so the wildcard rules still silence it.
        controller->setLogLevel(QStringLiteral("NotListed"), AppLogController::LogLevelDebug);
        // QLoggingCategory keeps the pointer to its name and does not copy the text, so the byte
        // array has to outlive the category.
        const QByteArray latin1 = name.toLatin1();
        const QLoggingCategory category(latin1.constData());
        QVERIFY(!category.isDebugEnabled());
        QVERIFY(!category.isInfoEnabled());
        QVERIFY(!category.isWarningEnabled());
        QVERIFY(category.isCriticalEnabled());
    }

    void messageTypesMapToLevels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<AppLogController::LogLevel>("level");
        QTest::newRow("debug") << int(QtDebugMsg) << AppLogController::LogLevelDebug;
        QTest::newRow("info") << int(QtInfoMsg) << AppLogController::LogLevelInfo;
        QTest::newRow("warning") << int(QtWarningMsg) << AppLogController::LogLevelWarning;
        QTest::newRow("critical") << int(QtCriticalMsg) << AppLogController::LogLevelCritical;
        QTest::newRow("fatal") << int(QtFatalMsg) << AppLogController::LogLevelCritical;
    }

    void messageTypesMapToLevels()
    {
        QFETCH(int, type);
        QFETCH(AppLogController::LogLevel, level);
        QCOMPARE(AppLogController::qtMsgTypeToLogLevel(QtMsgType(type)), level);
        // Critical and fatal both become LogLevelCritical, so the way back can give only one of
        // them, and fatal is left out of the round trip.
        if (type != QtFatalMsg)
            QCOMPARE(int(AppLogController::logLevelToQtMsgType(level)), type);
    }

    void onlyMessagesWithinTheLevelArePublished()
    {
        // The signal's arguments are, in order, timestamp, category, message and level, which the
        // tests read from the spy as positions 0 to 3.
        QSignalSpy added(controller, &AppLogController::messageAdded);
        qCDebug(dcCaptureTest) << "debug";
        qCInfo(dcCaptureTest) << "info";
        qCWarning(dcCaptureTest) << "warning";
        qCCritical(dcCaptureTest) << "critical";

        // The new level has to work from the very next statement. Of the six messages three are
        // published: debug and info fall below warning, and the second warning falls below
        // critical.
        controller->setLogLevel(QStringLiteral("CaptureTest"), AppLogController::LogLevelCritical);
        qCWarning(dcCaptureTest) << "dropped warning";
        qCCritical(dcCaptureTest) << "second critical";

        QStringList messages;
        for (const QList<QVariant> &arguments : added)
            messages << arguments.at(2).toString();
        QCOMPARE(messages, QStringList({"warning", "critical", "second critical"}));
        QCOMPARE(added.at(0).at(1).toString(), QStringLiteral("CaptureTest"));
        QCOMPARE(added.at(0).at(3).value<AppLogController::LogLevel>(), AppLogController::LogLevelWarning);
    }

    void uncategorisedCriticalsAreCapturedAsDefault()
    {
        QSignalSpy added(controller, &AppLogController::messageAdded);
        // A plain qWarning() goes to Qt's category "default", which is not in the list, so the
        // wildcard rule drops it and only the critical arrives.
        qWarning("uncategorised warning");
        qCritical("uncategorised critical");
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(1).toString(), QStringLiteral("default"));
        QCOMPARE(added.at(0).at(2).toString(), QStringLiteral("uncategorised critical"));
    }

    void aMessageFromAWorkerThreadArrivesOnTheControllersThread()
    {
        QThread *receivedOn = nullptr;
        QString received;
        // The direct connection runs the lambda on whichever thread emits the signal, so
        // receivedOn names the emitting thread. An automatic connection would move the call to
        // this object's thread and hide a signal emitted on the worker.
        connect(controller, &AppLogController::messageAdded, this,
                [&](const QDateTime &, const QString &, const QString &message) {
                    receivedOn = QThread::currentThread();
                    received = message;
                },
                Qt::DirectConnection);
        QSignalSpy added(controller, &AppLogController::messageAdded);

        std::unique_ptr<QThread> worker(QThread::create([] { qCWarning(dcCaptureTest) << "from a worker"; }));
        worker->start();
        // A message from another thread reaches the controller through the event loop, which
        // wait() runs. Messages logged on the controller's own thread are published before the log
        // call returns, so the other tests check them straight away.
        QVERIFY(added.wait(TestBounds::pageSettles()));
        // The thread must have ended before the unique_ptr deletes it, since destroying a running
        // QThread aborts the program.
        worker->wait();

        QCOMPARE(received, QStringLiteral("from a worker"));
        QCOMPARE(receivedOn, controller->thread());
        // The lambda refers to local variables while the test object lives on, so the connection
        // has to go before this function returns.
        disconnect(controller, &AppLogController::messageAdded, this, nullptr);
    }

    void aLineIsDateLevelCategoryAndMessage()
    {
        controller->setEnabled(true);
        QSignalSpy added(controller, &AppLogController::messageAdded);
        // Application runs at info by default, so an info message gets through here without
        // changing a level.
        qCInfo(dcTestApplication) << "started";
        QCOMPARE(added.count(), 1);

        const QDateTime timestamp = added.at(0).at(0).toDateTime();
        // The whole file is compared, which shows two things: switching logging on writes nothing
        // of its own, and the signal and the line carry the same time.
        QCOMPARE(QString::fromUtf8(readAll(controller->currentLogFile())),
                 timestampText(timestamp) + QStringLiteral(":I:Application: started\n"));
    }

    void lineBreaksAndControlCharactersCannotForgeLines()
    {
        controller->setEnabled(true);
        QSignalSpy added(controller, &AppLogController::messageAdded);
        // After its line break the name continues like a complete log line with the level letter
        // C. Written as it stands, it would read back as a separate critical entry.
        const QString name = QStringLiteral("Kitchen\n2026-01-02 03:04:05.678:C:Forged: \\ evil\r\t\x1b[0m");
        // Without noquote() QDebug would add quotes and escape the control characters itself, and
        // the controller's own escaping would not be tested.
        qCWarning(dcCaptureTest).noquote() << name;

        // Published unchanged; escaped on disk, on one line.
        QCOMPARE(added.at(0).at(2).toString(), name);
        const QDateTime timestamp = added.at(0).at(0).toDateTime();
        QCOMPARE(QString::fromUtf8(readAll(controller->currentLogFile())),
                 timestampText(timestamp)
                         + QStringLiteral(":W:CaptureTest: Kitchen\\n2026-01-02 03:04:05.678:C:Forged: "
                                          "\\\\ evil\\r\\t\\u001b[0m\n"));
    }

    void aMessageIsOnDiskBeforeItIsPublished()
    {
        controller->setEnabled(true);
        QByteArray onDisk;
        // Sender and receiver share a thread, so the lambda runs inside the emit and sees the file
        // as it is at that moment. A line still waiting in a buffer would be missing from it.
        connect(controller, &AppLogController::messageAdded, this,
                [&] { onDisk = readAll(controller->currentLogFile()); });
        qCWarning(dcCaptureTest) << "written first";
        disconnect(controller, &AppLogController::messageAdded, this, nullptr);
        QVERIFY(onDisk.endsWith(":W:CaptureTest: written first\n"));
    }

    void withLoggingOffNothingIsWrittenButMessagesArePublished()
    {
        QSignalSpy added(controller, &AppLogController::messageAdded);
        qCWarning(dcCaptureTest) << "not on disk";
        QCOMPARE(added.count(), 1);
        // The file must not even be created, not merely stay empty. init() has left logging off.
        QVERIFY(!QFile::exists(controller->currentLogFile()));
    }

    void switchingLoggingOnTwiceChangesNothing()
    {
        QSignalSpy changed(controller, &AppLogController::enabledChanged);
        controller->setEnabled(true);
        qCWarning(dcCaptureTest) << "first";
        // Switching on starts a new file, so a second call that was not ignored would move "first"
        // to the .1 file and leave the current one empty.
        controller->setEnabled(true);

        QCOMPARE(changed.count(), 1);
        QVERIFY(controller->enabled());
        QVERIFY(QSettings().value(QStringLiteral("AppLoggingEnabled")).toBool());
        QCOMPARE(controller->logFiles(), QStringList({controller->currentLogFile()}));
        QVERIFY(readAll(controller->currentLogFile()).endsWith("first\n"));
    }

    void switchingLoggingOnRotatesTheOlderLogs()
    {
        QVERIFY(QDir().mkpath(controller->logPath()));
        const QString current = controller->currentLogFile();
        // The files are made by hand while logging is off, so nothing rotates before the call
        // under test.
        writeFile(current, "current");
        for (int n = 1; n <= 5; ++n)
            writeFile(current + QLatin1Char('.') + QString::number(n), "log " + QByteArray::number(n));

        // Each file moves up by one number and the old .5 is dropped: "current" ends in .1, "log
        // 1" in .2 and "log 4" in .5, while "log 5" is gone.
        controller->setEnabled(true);

        QCOMPARE(readAll(current), QByteArray());
        QCOMPARE(readAll(current + ".1"), QByteArray("current"));
        for (int n = 2; n <= 5; ++n)
            QCOMPARE(readAll(current + QLatin1Char('.') + QString::number(n)), "log " + QByteArray::number(n - 1));
        // Also shows that the new, empty current file exists, which the comparison with an empty
        // array above cannot tell.
        QCOMPARE(controller->logFiles().count(), 6);
        QVERIFY(!QFile::exists(current + ".6"));
    }

    void rotationKeepsSixFiles()
    {
        // Each round of on and off makes one file, so eight rounds go beyond the six kept. The
        // current file ends with start 8, .1 with start 7 and so on down to start 3 in .5; starts
        // 1 and 2 have been dropped.
        for (int start = 1; start <= 8; ++start) {
            controller->setEnabled(true);
            qCWarning(dcCaptureTest).noquote() << QStringLiteral("start %1").arg(start);
            controller->setEnabled(false);
        }

        const QStringList files = controller->logFiles();
        const QString current = controller->currentLogFile();
        QCOMPARE(files, QStringList({current, current + ".1", current + ".2", current + ".3", current + ".4",
                                     current + ".5"}));
        QVERIFY(readAll(current).endsWith("start 8\n"));
        QVERIFY(readAll(current + ".5").endsWith("start 3\n"));
    }

    void aFloodOfOneMessageLogsTheFirstFewCopiesAndACount()
    {
        controller->setEnabled(true);
        QSignalSpy added(controller, &AppLogController::messageAdded);
        for (int i = 0; i < 1000; ++i) {
            // QTest fails a test when an announced message does not come. Announcing every copy
            // therefore also shows that the copies held back from the log still reach the test
            // framework's handler.
            QTest::ignoreMessage(QtWarningMsg, "state not found");
            qCWarning(dcCaptureTest) << "state not found";
        }
        QCOMPARE(added.count(), RepeatedMessages::PassedCopies);

        // Switching the log off writes the count of what was held back.
        controller->setEnabled(false);
        QCOMPARE(added.count(), RepeatedMessages::PassedCopies + 1);
        // The count covers only the copies held back, so the ones already passed are taken off the
        // 1000.
        const QString count = QStringLiteral("state not found (repeated %1 more times)")
                                      .arg(1000 - RepeatedMessages::PassedCopies);
        QCOMPARE(added.last().at(2).toString(), count);
        const QStringList lines = QString::fromUtf8(readAll(controller->currentLogFile())).split(QLatin1Char('\n'),
                                                                                                  Qt::SkipEmptyParts);
        QCOMPARE(lines.count(), RepeatedMessages::PassedCopies + 1);
        // The closing line keeps the level and category of the repeated message, so it can be
        // found by the same search.
        QVERIFY(lines.last().endsWith(QStringLiteral(":W:CaptureTest: ") + count));
    }

    void aLogFileThatReachesItsSizeIsRotated()
    {
        controller->setEnabled(true);
        // Lines of a few kilobytes, as large as a message is kept.
        const QString filler(3 * 1024, QLatin1Char('x'));
        // Rounding down and adding one gives a number of messages that cannot fit into one file; a
        // limit of exactly ten fillers would give 11. Each line is longer still because of its
        // date and category, so seven times that number must push files out beyond the six kept.
        const int perFile = int(AppLogController::MaximumLogFileSize / filler.size()) + 1;
        const int messages = 7 * perFile;
        for (int i = 0; i < messages; ++i) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^filler ")));
            // The running number makes each message different from the others, and lets the last
            // one be looked up in the current file.
            qCWarning(dcCaptureTest).noquote() << QStringLiteral("filler %1 ").arg(i) + filler;
        }

        const QStringList files = controller->logFiles();
        QCOMPARE(files.count(), 6);
        // The limit holds for the finished file, so the rotation has to come before the line that
        // would exceed it, not after.
        for (const QString &file : files)
            QVERIFY2(QFileInfo(file).size() <= AppLogController::MaximumLogFileSize, qPrintable(file));
        QVERIFY(readAll(controller->currentLogFile()).contains(QStringLiteral("filler %1 ").arg(messages - 1).toUtf8()));
    }

    void aLargeMessageIsCutToAFewKilobytes()
    {
        controller->setEnabled(true);
        QSignalSpy added(controller, &AppLogController::messageAdded);
        // The opening words are 21 characters long, so this text is already 21 longer than what is
        // kept and its last 21 letters are cut as well.
        const QString kept = QStringLiteral("unknown notification ") + QString(LogTextCut::MaximumKept, QLatin1Char('k'));
        // At twice the size of a log file, the uncut message could not be stored in any file.
        const int leftOut = 2 * int(AppLogController::MaximumLogFileSize);
        // The number is what was cut off: the z's plus the 21 characters of kept beyond the limit.
        // The message is plain ASCII, so characters and bytes count the same.
        const QString cut = kept.left(LogTextCut::MaximumKept) + QStringLiteral("… (%1 more bytes)")
                                                                          .arg(leftOut + kept.size() - LogTextCut::MaximumKept);
        // Expecting the cut text here shows that the message is shortened before it is passed on
        // to the framework's handler, not just for the signal and the file.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(cut));
        qCWarning(dcCaptureTest).noquote() << kept + QString(leftOut, QLatin1Char('z'));

        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(2).toString(), cut);
        const QDateTime timestamp = added.first().at(0).toDateTime();
        QCOMPARE(QString::fromUtf8(readAll(controller->currentLogFile())),
                 timestampText(timestamp) + QStringLiteral(":W:CaptureTest: ") + cut + QLatin1Char('\n'));
    }

    void exportHoldsEveryLogAfterAHeader()
    {
        QVERIFY(QDir().mkpath(controller->logPath()));
        const QString current = controller->currentLogFile();
        writeFile(current, "newest\n");
        writeFile(current + ".1", "older\n");
        writeFile(current + ".2", "oldest\n");

        const QString exported = controller->exportLogs();

        QCOMPARE(exported, controller->logPath() + QStringLiteral("QJ-energy-logs.txt"));
        // Each log gets its own section, made of a marker line, the full path of the file and then
        // its content. They run from the newest to the oldest, in the order of the rotation
        // numbers.
        const QString expected = QStringLiteral("\n******** App start ********\n") + current + "\nnewest\n"
                + QStringLiteral("\n******** App start ********\n") + current + ".1\nolder\n"
                + QStringLiteral("\n******** App start ********\n") + current + ".2\noldest\n";
        QCOMPARE(QString::fromUtf8(readAll(exported)), expected);
    }

    void exportIncludesWhatWasJustLogged()
    {
        controller->setEnabled(true);
        qCWarning(dcCaptureTest) << "just now";
        // Logging is still on during the export, so the lines of the file in use have to be
        // included without switching off first.
        QVERIFY(readAll(controller->exportLogs()).endsWith("just now\n"));
    }

    void anExportThatCannotBeWrittenGivesNoPath()
    {
        // A folder with the name of the export file makes opening that file for writing fail,
        // whatever rights the user running the test has. The empty string is how the caller learns
        // of the failure.
        QVERIFY(QDir().mkpath(controller->logPath() + QStringLiteral("QJ-energy-logs.txt")));
        QCOMPARE(controller->exportLogs(), QString());
    }

    void theLogIsForTheUserAlone()
    {
        // A folder left open by an earlier version is closed as well.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QVERIFY(QDir().mkpath(controller->logPath()));
        // Qt writes permissions as four hex digits for owner, current user, group and others, so
        // this is the usual 755, readable by everyone.
        QVERIFY(QFile::setPermissions(cache, QFile::Permissions(0x7755)));
        QVERIFY(QFile::setPermissions(controller->logPath(), QFile::Permissions(0x7755)));

        controller->setEnabled(true);
        qCWarning(dcCaptureTest) << "private";
        const QString exported = controller->exportLogs();

        const QFileDevice::Permissions userOnly = QFile::ReadOwner | QFile::WriteOwner;
        const QFileDevice::Permissions folderOnly = userOnly | QFile::ExeOwner;
        // The mask leaves out the digit for the current user, because Qt fills it in from the
        // rights of whoever runs the test and it would disturb the comparison. Owner, group and
        // others are compared.
        const QFileDevice::Permissions shown = folderOnly | QFile::Permissions(0x0077);
        QCOMPARE(QFile::permissions(controller->currentLogFile()) & shown, userOnly);
        QCOMPARE(QFile::permissions(exported) & shown, userOnly);
        // A folder also needs the execute right, or its owner could not open the files inside it.
        QCOMPARE(QFile::permissions(controller->logPath()) & shown, folderOnly);
        QCOMPARE(QFile::permissions(cache) & shown, folderOnly);
    }

    void logFilesLiveInTheCacheLocation()
    {
        // The trailing slash is part of the contract, since file names are appended to the path
        // directly.
        QCOMPARE(controller->logPath(),
                 QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/logs/"));
        QCOMPARE(controller->currentLogFile(), controller->logPath() + QStringLiteral("QJ-energy.log"));
    }
};

int main(int argc, char *argv[])
{
    // The check keeps the name from being listed twice. Without an entry, Application would fall
    // under the wildcard rules and its info messages would be lost.
    if (!zintuLoggingCategories().contains(QStringLiteral("Application")))
        zintuLoggingCategories().append(QStringLiteral("Application"));
    QCoreApplication application(argc, argv);
    TestAppLogController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applogcontroller.moc"
