// The backup archives: the list with its roles and fills, and the page's
// proxy with its filter and its orders.

#include "admin/backupfile.h"
#include "admin/backupfiles.h"
#include "admin/backupfilesproxymodel.h"

#include "testbackups.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Builds an entry through the same helper the server's notifications use, so the keys are spelled
// in one place.
QVariantMap archive(const QString &fileName, const QString &version, qint64 timestamp, qint64 size)
{
    return TestBackups::backupFile(fileName, version, timestamp, size);
}

// The fixture of the test server: neither in time nor in name order.
QVariantList fixture()
{
    // By time the rows run newest, oldest, middle. A proxy that shows the newest first must
    // therefore list rows 0, 2, 1, which an unsorted or merely reversed list would not give.
    return {archive("zintu-backup-2024-03-10.tar.gz", "1.12.0", 1710039600, 200000),
            archive("zintu-backup-2024-01-14.tar.gz", "1.11.2", 1705201200, 65536),
            archive("zintu-backup-2024-02-11.tar.gz", "1.11.2", 1707620400, 150001)};
}

// Goes through the model interface and the file name role, so the same function reads both the
// list and the proxy.
QStringList fileNames(const QAbstractItemModel *model)
{
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->data(model->index(row, 0), BackupFiles::RoleFileName).toString();
    return names;
}

// A list and a proxy over it, each watched by a model tester from the start.
struct Lists
{
    // The order of the members matters. They are destroyed in reverse, so the testers go before
    // the models they watch, and the proxy before its list.
    BackupFiles files;
    BackupFilesProxyModel proxy;
    QAbstractItemModelTester filesTester{&files, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester proxyTester{&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest};

    // Connects the models after both testers exist, so the proxy's tester also sees the list being
    // set.
    Lists() { proxy.setBackupFiles(&files); }
};

} // namespace

class TestBackupFiles : public QObject
{
    Q_OBJECT

private slots:
    void aFileAnnouncesOnlyRealChanges()
    {
        BackupFile file;
        QCOMPARE(file.fileName(), QString());
        QVERIFY(!file.timestamp().isValid());
        QCOMPARE(file.size(), 0.0);
        QSignalSpy name(&file, &BackupFile::fileNameChanged);
        QSignalSpy version(&file, &BackupFile::serverVersionChanged);
        QSignalSpy time(&file, &BackupFile::timestampChanged);
        QSignalSpy size(&file, &BackupFile::sizeChanged);
        // The second round repeats the values of the first and must stay silent. The size of 3e9
        // lies above 2147483647, so it also shows that sizes are not squeezed into a signed 32-bit
        // int.
        for (int i = 0; i < 2; ++i) {
            file.setFileName("a.tar.gz");
            file.setServerVersion("1.12.0");
            file.setTimestamp(QDateTime::fromSecsSinceEpoch(5));
            file.setSize(3e9);
        }
        // A difference qFuzzyCompare finds none of is no change.
        file.setSize(3e9 + 1e-4);
        QCOMPARE(name.count(), 1);
        QCOMPARE(version.count(), 1);
        QCOMPARE(time.count(), 1);
        QCOMPARE(size.count(), 1);
        // For doubles qFuzzyCompare takes two values as equal when their difference times 1e12 is
        // no larger than the smaller of them. The 1e-4 above gives 1e8, which is below 3e9, so
        // nothing is announced. A difference of 1 gives 1e12 and counts as a change.
        file.setSize(3e9 + 1);
        QCOMPARE(size.count(), 2);
    }

    void theRolesStartAboveTheUserRole()
    {
        Lists lists;
        lists.files.setBackupFiles(fixture());
        // Qt::UserRole is 256, so the first role is 257. Delegates refer to the roles by these
        // names, so a renamed one breaks them without a compile error.
        const QHash<int, QByteArray> roles{{257, "backupFile"}, {258, "fileName"}, {259, "serverVersion"},
                                           {260, "timestamp"}, {261, "size"}};
        QCOMPARE(lists.files.roleNames(), roles);
        const QModelIndex first = lists.files.index(0, 0);
        QCOMPARE(first.data(257).value<BackupFile *>(), lists.files.get(0));
        QCOMPARE(first.data(258).toString(), QStringLiteral("zintu-backup-2024-03-10.tar.gz"));
        QCOMPARE(first.data(259).toString(), QStringLiteral("1.12.0"));
        QCOMPARE(first.data(260).toDateTime(), QDateTime::fromSecsSinceEpoch(1710039600));
        QCOMPARE(first.data(261).toDouble(), 200000.0);
        QCOMPARE(first.data(261).typeId(), QMetaType::Double);
        // Roles outside 257 to 261 give an invalid variant, and so does row 3, one past the last
        // of three.
        QVERIFY(!first.data(Qt::DisplayRole).isValid());
        QVERIFY(!first.data(262).isValid());
        QVERIFY(!lists.files.index(3, 0).data(258).isValid());
        // The list is the parent of its entries. An object handed out by get() must not be deleted
        // by the caller.
        QCOMPARE(lists.files.get(0)->parent(), &lists.files);
    }

    void entriesAreReadFromTheServersMaps_data()
    {
        QTest::addColumn<QVariantMap>("entry");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("serverVersion");
        QTest::addColumn<QDateTime>("timestamp");
        QTest::addColumn<double>("size");

        // Builds the expected time from the UTC date and converts it, so the rows hold in whatever
        // time zone the test runs.
        const QDateTime epoch = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime();
        QTest::newRow("complete") << archive("a.tar.gz", "1.12.0", 1710039600, 200000) << "a.tar.gz" << "1.12.0"
                                  << QDateTime::fromSecsSinceEpoch(1710039600) << 200000.0;
        // A timestamp of 0 is a valid time, not a sign for "unknown".
        QTest::newRow("timestamp 0 is the epoch in local time")
                << archive("b", "1", 0, 1) << "b" << "1" << epoch << 1.0;
        // Both numbers exceed 2147483647, the largest signed 32-bit int, so reading either through
        // an int would change it.
        QTest::newRow("beyond 32 bits of seconds and of bytes")
                << archive("c", "2", 4102444800, 5000000000) << "c" << "2"
                << QDateTime::fromSecsSinceEpoch(4102444800) << 5e9;
        // An empty map still makes an entry, it is not skipped. A missing timestamp reads as 0 and
        // so gives the epoch, unlike a newly constructed file, whose timestamp is invalid.
        QTest::newRow("missing keys: empty, the epoch and 0") << QVariantMap() << "" << "" << epoch << 0.0;
    }

    void entriesAreReadFromTheServersMaps()
    {
        QFETCH(QVariantMap, entry);
        QFETCH(QString, fileName);
        QFETCH(QString, serverVersion);
        QFETCH(QDateTime, timestamp);
        QFETCH(double, size);
        BackupFiles files;
        files.setBackupFiles({entry});
        BackupFile *file = files.get(0);
        QVERIFY(file);
        QCOMPARE(file->fileName(), fileName);
        QCOMPARE(file->serverVersion(), serverVersion);
        QCOMPARE(file->timestamp(), timestamp);
        // Two QDateTime values are equal when they mean the same instant, so the comparison above
        // would accept a UTC time. The page shows local time, hence this separate check.
        QCOMPARE(file->timestamp().timeSpec(), Qt::LocalTime);
        QCOMPARE(file->size(), size);
    }

    void fillingTwiceResetsTwiceAndDeletesTheFirstEntriesLater()
    {
        Lists lists;
        QSignalSpy resets(&lists.files, &QAbstractItemModel::modelReset);
        QSignalSpy count(&lists.files, &BackupFiles::countChanged);
        lists.files.setBackupFiles(fixture());
        // A QPointer turns null when its object is deleted, which makes the moment of deletion
        // visible below.
        const QPointer<BackupFile> first = lists.files.get(0);
        lists.files.setBackupFiles(fixture());
        // The list does not compare the new entries with the old. Equal data still gives a second
        // reset, and countChanged fires again although the count goes from 3 to 3.
        QCOMPARE(resets.count(), 2);
        QCOMPARE(count.count(), 2);
        QCOMPARE(lists.files.count(), 3);
        // The replaced entry outlives the reset, so a delegate or caller still holding the pointer
        // does not read freed memory in the middle of the update.
        QVERIFY(first);
        QVERIFY(lists.files.get(0) != first);
        // deleteLater() takes effect through the event loop, which does not run inside this test,
        // so the deferred deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
    }

    void clearingAnnouncesOnlyWhenThereWasSomething()
    {
        Lists lists;
        QSignalSpy resets(&lists.files, &QAbstractItemModel::modelReset);
        QSignalSpy count(&lists.files, &BackupFiles::countChanged);
        // The list is still empty, so clearing it causes neither a reset nor a count signal.
        lists.files.clear();
        QCOMPARE(resets.count(), 0);
        QCOMPARE(count.count(), 0);
        lists.files.setBackupFiles(fixture());
        const QPointer<BackupFile> first = lists.files.get(0);
        lists.files.clear();
        // One for the fill and one for the clearing. The earlier call on the empty list added
        // none.
        QCOMPARE(resets.count(), 2);
        QCOMPARE(count.count(), 2);
        QCOMPARE(lists.files.count(), 0);
        QCOMPARE(lists.proxy.count(), 0);
        QVERIFY(first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
    }

    void destroyingTheListDeletesItsEntries()
    {
        auto files = std::make_unique<BackupFiles>();
        files->setBackupFiles(fixture());
        const QPointer<BackupFile> first = files->get(0);
        files.reset();
        // Unlike clearing, destroying the list deletes its entries at once as its children, with
        // no events to deliver.
        QVERIFY(!first);
    }

    void getIsNullOutsideTheRows()
    {
        Lists lists;
        lists.files.setBackupFiles(fixture());
        QVERIFY(!lists.files.get(-1));
        QVERIFY(!lists.files.get(3));
        QVERIFY(!lists.proxy.get(-1));
        QVERIFY(!lists.proxy.get(3));
        QVERIFY(lists.proxy.get(2));

        // A proxy that was never given a list behaves as an empty one and does not need a null
        // check by its users.
        BackupFilesProxyModel alone;
        QCOMPARE(alone.rowCount(), 0);
        QCOMPARE(alone.count(), 0);
        QVERIFY(!alone.get(0));
    }

    void theProxyListsTheNewestFirstAndFollowsItsList()
    {
        Lists lists;
        QSignalSpy count(&lists.proxy, &BackupFilesProxyModel::countChanged);
        lists.files.setBackupFiles(fixture());
        // No sort call is made here, so newest first is the order the proxy sets up by itself.
        QCOMPARE(fileNames(&lists.proxy),
                 (QStringList{"zintu-backup-2024-03-10.tar.gz", "zintu-backup-2024-02-11.tar.gz",
                              "zintu-backup-2024-01-14.tar.gz"}));
        // The proxy's rows are mapped back to the list and the very same objects are returned. Its
        // row 1 is February, which is row 2 in the list.
        QCOMPARE(lists.proxy.get(0), lists.files.get(0));
        QCOMPARE(lists.proxy.get(1), lists.files.get(2));
        QCOMPARE(count.count(), 1);
        QCOMPARE(lists.proxy.count(), 3);

        QVariantList more = fixture();
        // Appended last but the latest in time, so it has to move to the top of the proxy.
        more.append(archive("zintu-backup-2024-04-07.tar.gz", "1.12.1", 1712458800, 10));
        lists.files.setBackupFiles(more);
        QCOMPARE(lists.proxy.count(), 4);
        QCOMPARE(count.count(), 2);
        QCOMPARE(lists.proxy.get(0)->fileName(), QStringLiteral("zintu-backup-2024-04-07.tar.gz"));
    }

    void theNameFilterMatchesFileNameOrServerVersion_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");

        const QString march = "zintu-backup-2024-03-10.tar.gz";
        const QString february = "zintu-backup-2024-02-11.tar.gz";
        const QString january = "zintu-backup-2024-01-14.tar.gz";
        QTest::newRow("empty: all") << "" << QStringList{march, february, january};
        QTest::newRow("part of a file name") << "2024-01" << QStringList{january};
        QTest::newRow("file name ignoring case") << "ZINTU-BACKUP-2024-02" << QStringList{february};
        // Neither name contains "1.11", the match comes from the server version 1.11.2. March was
        // made by 1.12.0 and drops out.
        QTest::newRow("a server version") << "1.11" << QStringList{february, january};
        QTest::newRow("matching neither") << "1.13" << QStringList();
    }

    void theNameFilterMatchesFileNameOrServerVersion()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, shown);
        Lists lists;
        lists.files.setBackupFiles(fixture());
        QSignalSpy filterChanged(&lists.proxy, &BackupFilesProxyModel::nameFilterChanged);
        QSignalSpy count(&lists.proxy, &BackupFilesProxyModel::countChanged);
        lists.proxy.setNameFilter(filter);
        // The second call repeats the filter and must add no signal. An empty filter is already
        // the initial value, so that row announces nothing even the first time.
        lists.proxy.setNameFilter(filter);
        QCOMPARE(filterChanged.count(), filter.isEmpty() ? 0 : 1);
        // The count is announced once per change of the filter, however many rows go. Filtering
        // for February hides the rows on both sides of it and still gives one signal.
        QCOMPARE(count.count(), shown.size() == 3 ? 0 : 1);
        QCOMPARE(fileNames(&lists.proxy), shown);
        QCOMPARE(lists.proxy.count(), shown.size());
    }

    void otherRolesSortAsNumbersOrAsTextWithNumbers_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QStringList>("order");

        // Compared as plain text, "backup-10" would come before "backup-2" and the capitals before
        // the small letters.
        QTest::newRow("file names: numbers as numbers, case ignored")
                << int(BackupFiles::RoleFileName) << QStringList{"backup-2", "Backup-9", "backup-10", "BACKUP-100"};
        // The sizes are 9, 80, 700 and 6000. As text they would sort the other way round, "6000"
        // first and "9" last.
        QTest::newRow("sizes as numbers") << int(BackupFiles::RoleSize)
                                          << QStringList{"backup-10", "Backup-9", "BACKUP-100", "backup-2"};
        // The versions in order are 1.2.0, 1.9.0, 1.10.0 and 1.100.0. Plain text would put 1.10.0
        // and 1.100.0 ahead of 1.2.0.
        QTest::newRow("server versions with numbers")
                << int(BackupFiles::RoleServerVersion) << QStringList{"Backup-9", "backup-10", "backup-2", "BACKUP-100"};
    }

    void otherRolesSortAsNumbersOrAsTextWithNumbers()
    {
        QFETCH(int, role);
        QFETCH(QStringList, order);
        Lists lists;
        lists.files.setBackupFiles({archive("backup-10", "1.9.0", 4, 9), archive("Backup-9", "1.2.0", 3, 80),
                                    archive("BACKUP-100", "1.100.0", 2, 700), archive("backup-2", "1.10.0", 1, 6000)});
        lists.proxy.setSortRole(role);
        // The proxy starts out descending, for the newest first, so the ascending order has to be
        // asked for.
        lists.proxy.sort(0, Qt::AscendingOrder);
        QCOMPARE(fileNames(&lists.proxy), order);
    }

    void aNewListReplacesTheOldOne()
    {
        Lists lists;
        lists.files.setBackupFiles(fixture());
        BackupFiles other;
        other.setBackupFiles({archive("other.tar.gz", "1", 1, 1)});
        QSignalSpy changed(&lists.proxy, &BackupFilesProxyModel::backupFilesChanged);
        QSignalSpy count(&lists.proxy, &BackupFilesProxyModel::countChanged);
        lists.proxy.setBackupFiles(&other);
        // Setting the same list again must announce nothing, which the single signals below
        // confirm.
        lists.proxy.setBackupFiles(&other);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(count.count(), 1);
        QCOMPARE(fileNames(&lists.proxy), QStringList{"other.tar.gz"});
        // The old list no longer reaches the proxy.
        lists.files.clear();
        // Still the one row of the other list, so changes to the former list have no effect on the
        // proxy's rows.
        QCOMPARE(lists.proxy.count(), 1);
    }
};

// The models need no display, but the delivery of deferred deletions above needs the
// QCoreApplication this creates.
QTEST_GUILESS_MAIN(TestBackupFiles)
#include "tst_backupfiles.moc"
