/*
 * Tests the list models behind the log view, LogMessages for the entries and LoggingCategories for
 * the levels, together with the line format of LogLine. LogMessages loads the current log file
 * when it is constructed and afterwards follows the controller's messageAdded signal, so a test
 * writes its file first and creates the model second. Logging to disk stays off throughout, which
 * leaves the file holding just what the test wrote. The category model belongs to the shared
 * controller, so a level changed there has to be set back.
 */
#include "logcapture/applogcontroller.h"
#include "logcapture/loggingcategories.h"
#include "logcapture/logline.h"
#include "logcapture/logmessages.h"

#include "core/zintuloggingcategories.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QtTest>

// Also enters ViewTest into zintuLoggingCategories(), where the category tests look up its row;
// main() adds nothing to that list.
ZINTU_LOGGING_CATEGORY(dcViewTest, "ViewTest")

class TestLogMessages : public QObject
{
    Q_OBJECT

private:
    AppLogController *controller = nullptr;

    // Replaces any earlier content and closes the file on return, so a model created next reads
    // all of it. A failed QVERIFY ends only this helper, not the test that called it.
    void writeLogFile(const QString &content)
    {
        QVERIFY(QDir().mkpath(controller->logPath()));
        QFile file(controller->currentLogFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content.toUtf8());
    }

    static QVariant roleData(const QAbstractItemModel &model, int row, LogMessages::Roles role)
    {
        return model.data(model.index(row, 0), role);
    }

private slots:
    void initTestCase()
    {
        controller = AppLogController::instance();
        // With logging on, live messages would go into the same file that the models load, and the
        // row counts would no longer be known in advance.
        QVERIFY(!controller->enabled());
    }

    void init()
    {
        // Without a log file a new model starts empty, which several tests take as given.
        QDir(controller->logPath()).removeRecursively();
    }

    void withoutALogFileTheViewStillFollowsNewMessages()
    {
        LogMessages model;
        // The tester follows the model's signals and turns a wrong sequence of them, such as an
        // insertion not announced, into a test failure. It is declared after the model so that it
        // is destroyed first.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);

        // The message is published although nothing is written to disk, and on this thread the row
        // is there as soon as the call returns.
        qCWarning(dcViewTest) << "live";

        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(roleData(model, 0, LogMessages::RoleCategory).toString(), QStringLiteral("ViewTest"));
        QCOMPARE(roleData(model, 0, LogMessages::RoleMessage).toString(), QStringLiteral("live"));
        QCOMPARE(roleData(model, 0, LogMessages::RoleLevel).toInt(), int(AppLogController::LogLevelWarning));
        const QDateTime timestamp = roleData(model, 0, LogMessages::RoleTimestamp).toDateTime();
        // The text shows the time without date or milliseconds. A live message has a single blank
        // after the category, unlike one read from a file.
        QCOMPARE(roleData(model, 0, LogMessages::RoleText).toString(),
                 timestamp.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(": ViewTest: live"));
    }

    void roleNamesAreThoseTheViewUses()
    {
        LogMessages model;
        const QHash<int, QByteArray> names = model.roleNames();
        QCOMPARE(names.value(LogMessages::RoleTimestamp), QByteArray("timestamp"));
        QCOMPARE(names.value(LogMessages::RoleCategory), QByteArray("category"));
        QCOMPARE(names.value(LogMessages::RoleMessage), QByteArray("message"));
        QCOMPARE(names.value(LogMessages::RoleLevel), QByteArray("level"));
        QCOMPARE(names.value(LogMessages::RoleText), QByteArray("text"));
        // The model is empty, so index(0, 0) is invalid and data() has to answer with an invalid
        // value.
        QVERIFY(!model.data(model.index(0, 0), LogMessages::RoleText).isValid());
    }

    void logFileLinesAreParsed_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QDateTime>("timestamp");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");

        const QDateTime timestamp(QDate(2026, 1, 2), QTime(3, 4, 5, 678));
        // The message begins right after the colon that follows the category, so it keeps the
        // blank written there and the text shows two blanks. Later colons belong to the message
        // and do not split it.
        QTest::newRow("message with its own colon")
                << "2026-01-02 03:04:05.678:W:Application: a: b" << 1 << timestamp
                << int(AppLogController::LogLevelWarning) << "Application" << " a: b"
                << "03:04:05: Application:  a: b";
        // A line with an unfamiliar level letter is kept and shown as critical, so it is not lost
        // from the view.
        QTest::newRow("unknown level letter reads as critical")
                << "2026-01-02 03:04:05.678:X:Things: x" << 1 << timestamp
                << int(AppLogController::LogLevelCritical) << "Things" << " x" << "03:04:05: Things:  x";
        // Trimming applies to the ends of the whole line, so the blank in front of the message
        // stays.
        QTest::newRow("surrounding blanks are trimmed")
                << "  2026-01-02 03:04:05.678:D:Things: x  " << 1 << timestamp
                << int(AppLogController::LogLevelDebug) << "Things" << " x" << "03:04:05: Things:  x";
        // The three words take the place of the colon-separated time, so level and category are
        // still found. The row is kept with an invalid timestamp, and its text starts with the
        // colon because the time part is empty.
        QTest::newRow("unreadable time") << "yesterday:at:noon:I:Things: x" << 1 << QDateTime()
                                         << int(AppLogController::LogLevelInfo) << "Things" << " x"
                                         << ": Things:  x";
        // In the file these are a backslash and an n, which become a real line break inside one
        // row. The doubled backslash before the last n becomes a single one, so that n stays a
        // letter.
        QTest::newRow("escaped line breaks stay in one message")
                << "2026-01-02 03:04:05.678:W:Things: Kitchen\\n2026-01-02 03:04:05.678:C:Forged: x \\\\n" << 1
                << timestamp << int(AppLogController::LogLevelWarning) << "Things"
                << " Kitchen\n2026-01-02 03:04:05.678:C:Forged: x \\n"
                << "03:04:05: Things:  Kitchen\n2026-01-02 03:04:05.678:C:Forged: x \\n";
        // This line has too few colon-separated parts to be an entry and gives no row. The
        // remaining columns are only fillers that the test does not reach.
        QTest::newRow("continuation line is skipped") << "second line: of a message" << 0 << QDateTime() << 0
                                                      << QString() << QString() << QString();
    }

    void logFileLinesAreParsed()
    {
        QFETCH(QString, line);
        QFETCH(int, rows);

        writeLogFile(line + QLatin1Char('\n'));
        LogMessages model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), rows);
        // There is no row 0 to compare when the line was skipped.
        if (rows == 0)
            return;

        QTEST(roleData(model, 0, LogMessages::RoleTimestamp).toDateTime(), "timestamp");
        QTEST(roleData(model, 0, LogMessages::RoleLevel).toInt(), "level");
        QTEST(roleData(model, 0, LogMessages::RoleCategory).toString(), "category");
        QTEST(roleData(model, 0, LogMessages::RoleMessage).toString(), "message");
        QTEST(roleData(model, 0, LogMessages::RoleText).toString(), "text");
    }

    void writtenLinesReadBackAsTheyWereLogged_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("plain") << QStringLiteral("plain");
        QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\nthree");
        QTest::newRow("backslashes") << QStringLiteral("C:\\path\\n not a break \\u0041");
        QTest::newRow("control characters") << QStringLiteral("bell\a escape\x1b tab\t del\x7f sep\u2028");
    }

    void writtenLinesReadBackAsTheyWereLogged()
    {
        QFETCH(QString, message);
        // Ten milliseconds need a leading zero in the three-digit field, and have to come back as
        // 10.
        const QDateTime timestamp(QDate(2026, 5, 6), QTime(7, 8, 9, 10));
        const QString line = LogLine::format(timestamp, QStringLiteral("Things"), message,
                                             AppLogController::LogLevelInfo);
        // However many breaks the message has, it takes up one line, and the only real line break
        // is at its end.
        QCOMPARE(line.count(QLatin1Char('\n')), 1);
        QVERIFY(line.endsWith(QLatin1Char('\n')));

        const std::optional<LogLine> parsed = LogLine::parse(line);
        QVERIFY(parsed);
        QCOMPARE(parsed->timestamp, timestamp);
        QCOMPARE(parsed->category, QStringLiteral("Things"));
        // format() puts a blank after the category's colon and parse() leaves it in the message,
        // so that blank is the one difference from what was logged.
        QCOMPARE(parsed->message, QLatin1Char(' ') + message);
        QCOMPARE(parsed->level, AppLogController::LogLevelInfo);
    }

    void theInitialLoadKeepsOnlyTheLastRows()
    {
        QString content;
        for (int i = 1; i <= LogMessages::maxRows + 6; ++i)
            content += QStringLiteral("2026-01-02 03:04:05.678:I:Things: line %1\n").arg(i);
        writeLogFile(content);

        LogMessages model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), LogMessages::maxRows);
        QCOMPARE(roleData(model, 0, LogMessages::RoleMessage).toString(), QStringLiteral(" line 7"));
        QCOMPARE(roleData(model, LogMessages::maxRows - 1, LogMessages::RoleMessage).toString(),
                 QStringLiteral(" line %1").arg(LogMessages::maxRows + 6));
    }

    void newRowsPushOutTheOldestBeyondTheCap()
    {
        LogMessages model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QDateTime now = QDateTime::currentDateTime();
        // Emitting the controller's signal directly gets round level filters and the handling of
        // repeats, and fills the model exactly to its cap without a removal.
        for (int i = 0; i < LogMessages::maxRows; ++i)
            emit controller->messageAdded(now, QStringLiteral("ViewTest"), QString::number(i),
                                          AppLogController::LogLevelInfo);
        QCOMPARE(model.rowCount(), LogMessages::maxRows);

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        emit controller->messageAdded(now, QStringLiteral("ViewTest"), QStringLiteral("newest"),
                                      AppLogController::LogLevelInfo);

        QCOMPARE(model.rowCount(), LogMessages::maxRows);
        // One row goes for one that comes. The second argument of rowsRemoved is the first removed
        // row, so 0 means that the oldest went, and message "1" moves up to row 0.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 0);
        QCOMPARE(roleData(model, 0, LogMessages::RoleMessage).toString(), QStringLiteral("1"));
        QCOMPARE(roleData(model, LogMessages::maxRows - 1, LogMessages::RoleMessage).toString(),
                 QStringLiteral("newest"));
    }

    void categoriesListEveryOwnCategoryWithItsLevel()
    {
        LoggingCategories *categories = controller->loggingCategories();
        QAbstractItemModelTester tester(categories, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(categories->rowCount(), zintuLoggingCategories().count());
        QCOMPARE(categories->property("count").toInt(), zintuLoggingCategories().count());
        QCOMPARE(categories->roleNames().value(LoggingCategories::RoleLevel), QByteArray("logLevel"));

        const int row = zintuLoggingCategories().indexOf(QStringLiteral("ViewTest"));
        QVERIFY(row >= 0);
        const QModelIndex index = categories->index(row);
        QCOMPARE(categories->data(index, LoggingCategories::RoleName).toString(), QStringLiteral("ViewTest"));
        // Relies on ViewTest being at warning, which is why the test that changes the level
        // restores it at its end.
        QCOMPARE(categories->data(index, LoggingCategories::RoleLevel).toInt(), int(AppLogController::LogLevelWarning));
    }

    void aLevelChangeIsReportedOnItsRow()
    {
        LoggingCategories *categories = controller->loggingCategories();
        QAbstractItemModelTester tester(categories, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int row = zintuLoggingCategories().indexOf(QStringLiteral("ViewTest"));
        QSignalSpy changed(categories, &QAbstractItemModel::dataChanged);

        controller->setLogLevel(QStringLiteral("ViewTest"), AppLogController::LogLevelDebug);
        // A category without a row must not cause a dataChanged signal, so only the first call
        // counts below.
        controller->setLogLevel(QStringLiteral("NotListed"), AppLogController::LogLevelDebug);

        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), row);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), row);
        // Naming just the level role tells a view that the name has not changed.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({LoggingCategories::RoleLevel}));
        QCOMPARE(categories->data(categories->index(row), LoggingCategories::RoleLevel).toInt(), 3);
        // init() resets no levels here, and both the controller and the settings outlast this
        // test.
        controller->setLogLevel(QStringLiteral("ViewTest"), AppLogController::LogLevelWarning);
    }

    void categoryDataByRoleName_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QVariant>("expected");
        // The expected values come from the live list and controller, because which category comes
        // first depends on what is linked into the program.
        const QString first = zintuLoggingCategories().first();
        QTest::newRow("name") << "name" << QVariant(first);
        QTest::newRow("logLevel") << "logLevel" << QVariant(int(AppLogController::instance()->logLevel(first)));
        // An unknown role name gives the category's name, not an invalid value.
        QTest::newRow("anything else reads as name") << "colour" << QVariant(first);
    }

    void categoryDataByRoleName()
    {
        QFETCH(QString, role);
        QFETCH(QVariant, expected);
        // This overload takes a plain row number and the name of a role, where the model's usual
        // data() takes an index and a role number.
        QCOMPARE(controller->loggingCategories()->data(0, role), expected);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestLogMessages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logmessages.moc"
