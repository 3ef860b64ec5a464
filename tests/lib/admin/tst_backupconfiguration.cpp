// The backup side of the server configuration against the test server over
// each transport: the settings, the archives, every backup request in its
// wire form with the signal that answers it, and what a failed or lost
// request leaves.

#include "admin/backupfiles.h"
#include "admin/zintuconfiguration.h"

#include "testlogcapture.h"
#include "transfersession.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <functional>

namespace {

// The error key of a successful reply. In the finished signals it is the first argument after the
// command id.
const QString noError = QStringLiteral("ConfigurationErrorNoError");
// These two names must match archives the test server lists from the start: march comes in row 0
// and january in row 1. The requests and their expected answers below are built on them.
const QString march = QStringLiteral("zintu-backup-2024-03-10.tar.gz");
const QString january = QStringLiteral("zintu-backup-2024-01-14.tar.gz");

// Reads the names from the entry objects in list order, not through the model's roles, so a
// comparison also checks the order the server sent.
QStringList fileNames(const BackupFiles *files)
{
    QStringList names;
    for (const BackupFile *file : files->items())
        names << file->fileName();
    return names;
}

// Flattens the four settings into strings so that one comparison covers them together and a
// failure prints the differing value. The order is folder, count, "auto" or "manual", interval, as
// in "/var/lib/zintu/backups", "5", "auto", "48".
QStringList settings(const ZintuConfiguration *c)
{
    return {c->backupDestinationDirectory(), QString::number(c->backupMaxCount()),
            c->autoBackupEnabled() ? "auto" : "manual", QString::number(c->autoBackupInterval())};
}

using Request = std::function<int(ZintuConfiguration *)>;
// Checks the signal's arguments after the command id.
using Check = std::function<void(const QVariantList &arguments, TransferSession &session)>;

} // namespace

// Both types travel as test data columns, which store their values in a QVariant and so need a
// declared metatype. The macro specialises a Qt template and has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Check)

class TestBackupConfiguration : public QObject
{
    Q_OBJECT

private:
    // Gives a test one row per transport of the test server, named after the scheme, so a failure
    // shows which transport it came from.
    static void addSchemes()
    {
        QTest::addColumn<QString>("scheme");
        for (const QString &scheme : TestServer::schemes())
            QTest::newRow(qPrintable(scheme)) << scheme;
    }

private slots:
    void aNewManagerHasTheInitialSettings()
    {
        ZintuConfiguration configuration(nullptr);
        // Nothing has been fetched here, so these are the manager's own starting values. The count
        // of 1 and the interval of 24 differ from the zeros that a fetch without backup settings
        // leaves, which lets a later test tell the two states apart.
        QCOMPARE(settings(&configuration), (QStringList{"", "1", "manual", "24"}));
        QVERIFY(configuration.backupFiles());
        // The list exists before any fetch and is a child of the manager, so it is deleted along
        // with it. Views can bind to it straight away.
        QCOMPARE(configuration.backupFiles()->parent(), &configuration);
        QCOMPARE(configuration.backupFiles()->count(), 0);
    }

    void theFetchMirrorsTheSettingsAndTheArchives_data() { addSchemes(); }

    void theFetchMirrorsTheSettingsAndTheArchives()
    {
        QFETCH(QString, scheme);
        TransferSession session;
        // The manager is taken before the session starts, so that the model tester, the spies and
        // the log capture are in place when the first fetch fills it.
        ZintuConfiguration *manager = session.configurationManager();
        QAbstractItemModelTester tester(manager->backupFiles(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy directory(manager, &ZintuConfiguration::backupDestinationDirectoryChanged);
        QSignalSpy count(manager, &ZintuConfiguration::backupMaxCountChanged);
        QSignalSpy automatic(manager, &ZintuConfiguration::autoBackupEnabledChanged);
        QSignalSpy interval(manager, &ZintuConfiguration::autoBackupIntervalChanged);
        TestLogCapture log(QStringLiteral("ZintuConfiguration.debug=true"));
        QVERIFY(session.start(scheme));

        QCOMPARE(settings(manager), (QStringList{"/var/lib/zintu/backups", "5", "auto", "48"}));
        // Every value differs from its initial one: the folder from "", 1 to 5, manual to auto and
        // 24 to 48. That makes four announcements in total.
        QCOMPARE(directory.count() + count.count() + automatic.count() + interval.count(), 4);
        // The rows keep the server's order, which is sorted neither by name nor by time. Sorting
        // is left to the proxy model.
        QCOMPARE(fileNames(manager->backupFiles()),
                 (QStringList{march, january, "zintu-backup-2024-02-11.tar.gz"}));
        QCOMPARE(manager->backupFiles()->get(1)->size(), 65536.0);
        QCOMPARE(manager->backupFiles()->get(1)->serverVersion(), QStringLiteral("1.11.2"));
        // This line is logged only because the capture above switched the category's debug output
        // on.
        QVERIFY(!log.lines("ZintuConfiguration").filter("Get backup files response").isEmpty());

        // The same settings again announce nothing; init() keeps the list
        // while it asks anew.
        session.server.holdBack(QStringLiteral("Configuration.GetBackupFiles"));
        manager->init();
        QTRY_VERIFY(!manager->fetchingData());
        // The spies have been counting since before the first fetch, so a total still at 4 means
        // the second fetch added nothing.
        QCOMPARE(directory.count() + count.count() + automatic.count() + interval.count(), 4);
        // The listing's reply is still held back here, so the three rows are those of the first
        // fetch. Clearing the list in init() would show 0 and make the page flicker empty on each
        // refresh.
        QCOMPARE(manager->backupFiles()->count(), 3);
    }

    void aFetchWithoutBackupSettingsReadsZeros()
    {
        TransferSession session;
        // Replaces the server's usual answer with one that carries no backup settings. The handler
        // has to be set before the start, since the first fetch happens there.
        session.server.setHandler(QStringLiteral("Configuration.GetConfigurations"), [&session](const TestServerRequest &) {
            return session.configuration.configurationsReply();
        });
        ZintuConfiguration *manager = session.configurationManager();
        QSignalSpy directory(manager, &ZintuConfiguration::backupDestinationDirectoryChanged);
        QSignalSpy count(manager, &ZintuConfiguration::backupMaxCountChanged);
        QSignalSpy automatic(manager, &ZintuConfiguration::autoBackupEnabledChanged);
        QSignalSpy interval(manager, &ZintuConfiguration::autoBackupIntervalChanged);
        QVERIFY(session.start());
        // Missing keys are read as empty, 0 and false, and these overwrite the initial 1 and 24
        // rather than leaving them alone.
        QCOMPARE(settings(manager), (QStringList{"", "0", "manual", "0"}));
        // Only real changes are announced. The count goes from 1 to 0 and the interval from 24 to
        // 0, one signal each, while the folder was already empty and the automatic backup already
        // off.
        QCOMPARE(directory.count(), 0);
        QCOMPARE(count.count(), 1);
        QCOMPARE(automatic.count(), 0);
        QCOMPARE(interval.count(), 1);
    }

    void theSettingsNotificationIsFlat_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("expected");
        // The total over the four change signals, not a count for each setting.
        QTest::addColumn<int>("announced");

        // Repeats what the session has already fetched, so no setter finds a difference.
        QTest::newRow("the same values: nothing") << QVariantMap{{"destinationDirectory", "/var/lib/zintu/backups"},
                                                                 {"maxCount", 5},
                                                                 {"autoBackupEnabled", true},
                                                                 {"autoBackupInterval", 48}}
                                                  << QStringList{"/var/lib/zintu/backups", "5", "auto", "48"} << 0;
        QTest::newRow("all four") << QVariantMap{{"destinationDirectory", "/mnt/usb"},
                                                 {"maxCount", 2},
                                                 {"autoBackupEnabled", false},
                                                 {"autoBackupInterval", 720}}
                                  << QStringList{"/mnt/usb", "2", "manual", "720"} << 4;
        // The four keys are looked for at the top level of the params. Here they are missing, so
        // the folder becomes empty, 5 and 48 become 0 and auto becomes manual, which is four
        // changes. The 9 in the inner map is never read.
        QTest::newRow("a map inside is no setting")
                << QVariantMap{{"backupConfigurations", QVariantMap{{"maxCount", 9}}}}
                << QStringList{"", "0", "manual", "0"} << 4;
    }

    void theSettingsNotificationIsFlat()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, expected);
        QFETCH(int, announced);
        TransferSession session;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.configurationManager();
        // The spies are created after the start, so the four announcements of the first fetch are
        // not counted.
        QSignalSpy directory(manager, &ZintuConfiguration::backupDestinationDirectoryChanged);
        QSignalSpy count(manager, &ZintuConfiguration::backupMaxCountChanged);
        QSignalSpy automatic(manager, &ZintuConfiguration::autoBackupEnabledChanged);
        QSignalSpy interval(manager, &ZintuConfiguration::autoBackupIntervalChanged);
        session.server.sendNotification(QStringLiteral("Configuration.BackupConfigurationChanged"), params);
        // A notification has no reply to wait for. The sync makes sure the manager has handled it
        // before the values are compared.
        QVERIFY(session.fixture.sync());
        QCOMPARE(settings(manager), expected);
        QCOMPARE(directory.count() + count.count() + automatic.count() + interval.count(), announced);
    }

    void theFilesNotificationReplacesTheList()
    {
        TransferSession session;
        QVERIFY(session.start());
        BackupFiles *files = session.configurationManager()->backupFiles();
        QAbstractItemModelTester tester(files, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Created after the start, so the reset of the first fetch is left out.
        QSignalSpy resets(files, &QAbstractItemModel::modelReset);
        session.server.sendNotification(QStringLiteral("Configuration.BackupFilesChanged"),
                                        {{"backupFiles", QVariantList{TestBackups::backupFile("new.tar.gz", "1.13.0",
                                                                                              1712458800, 42)}}});
        QVERIFY(session.fixture.sync());
        // The whole list is swapped in a single reset, from three rows to one, instead of being
        // merged with the old entries.
        QCOMPARE(resets.count(), 1);
        QCOMPARE(fileNames(files), QStringList{"new.tar.gz"});
    }

    // Each row holds a call, the method and params it must put on the wire, the signal that
    // answers it and a check of the outcome. The call returns its command id, or -2 when it has
    // none to give. An empty signal means that no answer is awaited.
    void everyRequestGoesOutInItsWireFormAndIsAnswered_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<Check>("check");

        for (const QString &scheme : TestServer::schemes()) {
            // The row names are built printf style, so %s needs a plain char pointer. The byte
            // array keeps that text alive for the calls below.
            const QByteArray s = scheme.toLatin1();
            QTest::addRow("%s: set the settings", s.constData())
                    << scheme << Request([](ZintuConfiguration *c) {
                           return c->setBackupConfiguration("/mnt/usb", 3, false, 168);
                       })
                    << "Configuration.SetBackupConfiguration"
                    << QVariantMap{{"destinationDirectory", "/mnt/usb"}, {"maxCount", 3},
                                   {"autoBackupEnabled", false}, {"autoBackupInterval", 168}}
                    << QByteArray(SIGNAL(setBackupConfigurationFinished(int, QString)))
                    << Check([](const QVariantList &arguments, TransferSession &session) {
                           QCOMPARE(arguments, QVariantList{noError});
                           // The manager never copies the values it sent. They show up here
                           // because the server announces the new settings, which the test waits
                           // for before it runs the check.
                           QCOMPARE(settings(session.configurationManager()),
                                    (QStringList{"/mnt/usb", "3", "manual", "168"}));
                       });
            QTest::addRow("%s: create", s.constData())
                    << scheme << Request([](ZintuConfiguration *c) { return c->createBackup(); })
                    << "Configuration.CreateBackup" << QVariantMap()
                    << QByteArray(SIGNAL(createBackupFinished(int, QString)))
                    << Check([](const QVariantList &arguments, TransferSession &session) {
                           QCOMPARE(arguments, QVariantList{noError});
                           // The three fetched archives and the new one.
                           QCOMPARE(session.configurationManager()->backupFiles()->count(), 4);
                       });
            QTest::addRow("%s: create and download", s.constData())
                    << scheme << Request([](ZintuConfiguration *c) { return c->createAndDownloadBackup(); })
                    << "Configuration.CreateAndDownloadBackup" << QVariantMap()
                    << QByteArray(SIGNAL(createAndDownloadBackupFinished(int, QString, QString, QString, int)))
                    << Check([](const QVariantList &arguments, TransferSession &session) {
                           // After the error come the transfer id, the file name and the size. The
                           // size is 3 * 65536 + 17 = 196625 and arrives as an int.
                           QCOMPARE(arguments, (QVariantList{noError, "download-1", "zintu-backup-new-1.tar.gz",
                                                             3 * 65536 + 17}));
                           QCOMPARE(session.configurationManager()->backupFiles()->count(), 4);
                       });
            QTest::addRow("%s: download a stored one", s.constData())
                    << scheme << Request([](ZintuConfiguration *c) { return c->downloadBackupFile(january); })
                    << "Configuration.DownloadBackupFile" << QVariantMap{{"fileName", january}}
                    << QByteArray(SIGNAL(downloadBackupFileFinished(int, QString, QString, QString, int)))
                    << Check([](const QVariantList &arguments, TransferSession &) {
                           // A stored archive goes through the same kind of transfer as a new one,
                           // and its size equals the one in the listing, 65536.
                           QCOMPARE(arguments, (QVariantList{noError, "download-1", january, 65536}));
                       });
            QTest::addRow("%s: delete", s.constData())
                    << scheme << Request([](ZintuConfiguration *c) { return c->deleteBackupFile(january); })
                    << "Configuration.DeleteBackupFile" << QVariantMap{{"fileName", january}}
                    << QByteArray(SIGNAL(deleteBackupFileFinished(int, QString, QString)))
                    << Check([](const QVariantList &arguments, TransferSession &session) {
                           // The file name comes back with the answer, so a receiver knows which
                           // archive is meant without keeping a map of command ids.
                           QCOMPARE(arguments, (QVariantList{noError, january}));
                           QVERIFY(!fileNames(session.configurationManager()->backupFiles()).contains(january));
                       });
            QTest::addRow("%s: restore", s.constData())
                    << scheme << Request([](ZintuConfiguration *c) { return c->restoreBackupFile(march); })
                    << "Configuration.RestoreBackupFile" << QVariantMap{{"fileName", march}}
                    << QByteArray(SIGNAL(restoreBackupFileFinished(int, QString, QString)))
                    << Check([](const QVariantList &arguments, TransferSession &session) {
                           QCOMPARE(arguments, (QVariantList{noError, march}));
                           // A restore changes nothing in the manager's list, so the check looks
                           // at what the server recorded.
                           QCOMPARE(session.backups.restoredFiles, QStringList{march});
                       });
        }
        QTest::newRow("writing the folder sends it with the rest unchanged")
                << "zintu" << Request([](ZintuConfiguration *c) {
                       // The setter sends a request and leaves the property alone. The comparison
                       // that follows sits in a lambda of its own because a failing QCOMPARE
                       // executes a plain return, which would not compile in a function that
                       // returns int.
                       c->setBackupDestinationDirectory("/srv/backups");
                       // Unchanged until the server announces it.
                       [&]() { QCOMPARE(c->backupDestinationDirectory(), QStringLiteral("/var/lib/zintu/backups")); }();
                       // Property setters return no command id. -2 tells the test to take the id
                       // from the request the server received.
                       return -2;
                   })
                << "Configuration.SetBackupConfiguration"
                << QVariantMap{{"destinationDirectory", "/srv/backups"}, {"maxCount", 5},
                               {"autoBackupEnabled", true}, {"autoBackupInterval", 48}}
                << QByteArray(SIGNAL(setBackupConfigurationFinished(int, QString)))
                << Check([](const QVariantList &arguments, TransferSession &session) {
                       QCOMPARE(arguments, QVariantList{noError});
                       QCOMPARE(session.configurationManager()->backupDestinationDirectory(),
                                QStringLiteral("/srv/backups"));
                   });
        QTest::newRow("the count, the same way")
                << "zintu" << Request([](ZintuConfiguration *c) {
                       c->setBackupMaxCount(9);
                       return -2;
                   })
                << "Configuration.SetBackupConfiguration"
                << QVariantMap{{"destinationDirectory", "/var/lib/zintu/backups"}, {"maxCount", 9},
                               {"autoBackupEnabled", true}, {"autoBackupInterval", 48}}
                << QByteArray(SIGNAL(setBackupConfigurationFinished(int, QString)))
                << Check([](const QVariantList &, TransferSession &session) {
                       // The arguments are ignored here, as the row above already checks them.
                       // What counts is that the new value returned by way of the server.
                       QCOMPARE(session.configurationManager()->backupMaxCount(), 9);
                   });
        QTest::newRow("a refusal is passed on as the server's key")
                << "zintu" << Request([](ZintuConfiguration *c) { return c->deleteBackupFile("never.tar.gz"); })
                << "Configuration.DeleteBackupFile" << QVariantMap{{"fileName", "never.tar.gz"}}
                << QByteArray(SIGNAL(deleteBackupFileFinished(int, QString, QString)))
                << Check([](const QVariantList &arguments, TransferSession &) {
                       // A refusal still ends in the finished signal, with the server's key in
                       // place of the success key and the file name beside it.
                       QCOMPARE(arguments, (QVariantList{"ConfigurationErrorBackupNotFound", "never.tar.gz"}));
                   });
        // The listing has no finished signal, its result goes into the model. The signal and the
        // check stay empty, and the test returns before it would call the check, since calling an
        // empty std::function throws.
        QTest::newRow("listing the archives")
                << "zintu" << Request([](ZintuConfiguration *c) { return c->getBackupFiles(); })
                << "Configuration.GetBackupFiles" << QVariantMap() << QByteArray() << Check();
    }

    void everyRequestGoesOutInItsWireFormAndIsAnswered()
    {
        QFETCH(QString, scheme);
        QFETCH(Request, request);
        QFETCH(QString, method);
        QFETCH(QVariantMap, params);
        QFETCH(QByteArray, signal);
        QFETCH(Check, check);
        TransferSession session;
        QVERIFY(session.start(scheme));
        ZintuConfiguration *manager = session.configurationManager();
        // The spy is held by pointer because the listing row has no signal to watch. It is created
        // before the request so that no answer can be missed.
        std::unique_ptr<QSignalSpy> spy;
        if (!signal.isEmpty())
            spy = std::make_unique<QSignalSpy>(manager, signal.constData());
        // The start of the session may already have sent this method, as it does with the listing.
        // Waiting for one more than the count so far makes sure the request examined below is the
        // new one.
        const int sent = session.server.requestCount(method);

        int commandId = request(manager);
        QVERIFY(session.server.waitForRequests(method, sent + 1));
        const TestServerRequest received = session.server.lastRequest(method);
        if (commandId == -2)
            commandId = received.commandId();
        // For calls that return an id this proves that the id handed to the caller is the one on
        // the wire. For the setters it holds trivially, the id having just been taken from the
        // request.
        QCOMPARE(received.commandId(), commandId);
        QCOMPARE(received.params, params);
        // A request without parameters must leave the params out altogether. An empty map in their
        // place would fail here.
        QCOMPARE(received.hasParams, !params.isEmpty());
        if (!spy)
            return;
        QVERIFY(spy->wait());
        QCOMPARE(spy->count(), 1);
        QVariantList arguments = spy->first();
        // Removes the command id after comparing it, so the checks see the remaining arguments
        // only.
        QCOMPARE(arguments.takeFirst().toInt(), commandId);
        // The answer and the notifications that update the manager are separate messages. Without
        // this sync a check could read the settings or the list before the change has arrived.
        QVERIFY(session.fixture.sync());
        check(arguments, session);
    }

    void missingReplyKeysReadAsEmptyOrZero()
    {
        TransferSession session;
        QVERIFY(session.start());
        // The reply reports success but leaves out the transfer id, the file name and the size.
        session.server.setReply(QStringLiteral("Configuration.DownloadBackupFile"),
                                TestServerReply::success({{"configurationError", noError}}));
        QSignalSpy finished(session.configurationManager(), &ZintuConfiguration::downloadBackupFileFinished);
        const int commandId = session.configurationManager()->downloadBackupFile(march);
        QVERIFY(finished.wait(TestBounds::pageSettles()));
        // The signal is built from the reply alone. The file name is empty although the request
        // named march, and the missing size is 0.
        QCOMPARE(finished.first(), (QVariantList{commandId, noError, QString(), QString(), 0}));
    }

    void aFailedListingKeepsTheArchives_data()
    {
        QTest::addColumn<bool>("linkDrops");
        QTest::newRow("an error reply") << false;
        QTest::newRow("the link drops while it is pending") << true;
    }

    void aFailedListingKeepsTheArchives()
    {
        QFETCH(bool, linkDrops);
        TransferSession session;
        QVERIFY(session.start());
        ZintuConfiguration *manager = session.configurationManager();
        // Counts resets from here on, so that any touch of the list by the failed request shows,
        // even one that put the same rows back.
        QSignalSpy resets(manager->backupFiles(), &QAbstractItemModel::modelReset);
        TestLogCapture log(QStringLiteral("ZintuConfiguration.debug=true"));
        if (linkDrops) {
            // With the reply held back, the request is sure to be pending when the connection
            // closes.
            session.server.holdBack(QStringLiteral("Configuration.GetBackupFiles"));
            manager->getBackupFiles();
            // The first listing was part of the session's start, so this call makes the second.
            QVERIFY(session.server.waitForRequests(QStringLiteral("Configuration.GetBackupFiles"), 2));
            session.server.closeConnections();
        } else {
            // The error reply carries an empty list on purpose. Reading the list without looking
            // at the status first would wipe the three archives.
            session.server.setReply(QStringLiteral("Configuration.GetBackupFiles"),
                                    TestServerReply::error("Refused", {{"backupFiles", QVariantList()}}));
            manager->getBackupFiles();
        }
        // No signal reports a failed listing, so the debug line is the sign that the manager has
        // dealt with it. Checking the list earlier would prove nothing, as the failure might not
        // have arrived yet.
        QVERIFY(QTest::qWaitFor([&log]() {
            return !log.lines("ZintuConfiguration").filter("Fetching the backup files failed").isEmpty();
        }, TestBounds::pageSettles()));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(manager->backupFiles()->count(), 3);
    }

    void aCreateRequestLostWithTheLinkFinishesWithAnEmptyError()
    {
        TransferSession session;
        QVERIFY(session.start());
        session.server.holdBack(QStringLiteral("Configuration.CreateBackup"));
        QSignalSpy finished(session.configurationManager(), &ZintuConfiguration::createBackupFinished);
        const int commandId = session.configurationManager()->createBackup();
        // The request has to reach the server before the link is cut, otherwise the test would
        // cover a request that was never sent.
        QVERIFY(session.server.waitForRequest(QStringLiteral("Configuration.CreateBackup")));
        session.server.closeConnections();
        QVERIFY(finished.wait(TestBounds::pageSettles()));
        // The signal comes even without a reply, so a caller waiting on the command id is not left
        // hanging. The empty error differs from the success key and from any key the server sends
        // as a refusal.
        QCOMPARE(finished.first(), (QVariantList{commandId, QString()}));
    }
};

// Runs the tests under a QCoreApplication, which supplies the event loop for the sockets and
// timers without needing a display.
QTEST_GUILESS_MAIN(TestBackupConfiguration)
#include "tst_backupconfiguration.moc"
