// A file to restore from is checked to look like a backup before it is sent.

#include "admin/backupuploadcheck.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Returns size bytes that start like a gzip stream: the two id bytes, method 8 and a zero flag
// byte, then 'x' as filler. gzipped(20) is 4 header bytes and 16 of filler. The size has to be at
// least 4, and nothing after the header could be unpacked.
QByteArray gzipped(int size)
{
    // The length is given because the header ends in a zero byte; read as a C string it would stop
    // after three bytes.
    QByteArray bytes("\x1f\x8b\x08\x00", 4);
    bytes.append(QByteArray(size - bytes.size(), 'x'));
    return bytes;
}

// Writes "ustar" at offset 257, where a tar header has its magic, into a block of zeros. Five
// bytes replace five, so the size stays as asked as long as it is at least 262.
QByteArray tarred(int size)
{
    QByteArray bytes(size, '\0');
    bytes.replace(257, 5, "ustar");
    return bytes;
}

} // namespace

// The rules are tested twice: on bytes and a size handed over directly, then on real paths, where
// a missing file and a folder come in as well.
class TestBackupUploadCheck : public QObject
{
    Q_OBJECT

private slots:
    void contentDecides_data()
    {
        QTest::addColumn<QByteArray>("head");
        // The size is a column of its own, so the rows at the upper limit can claim MaximumSize
        // with a head of 300 bytes and no huge file.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("verdict");

        QTest::newRow("gzip'd tar") << gzipped(300) << qint64(300) << int(BackupUploadCheck::VerdictLooksLikeBackup);
        QTest::newRow("smallest gzip") << gzipped(20) << qint64(20) << int(BackupUploadCheck::VerdictLooksLikeBackup);
        QTest::newRow("plain tar") << tarred(1024) << qint64(1024) << int(BackupUploadCheck::VerdictLooksLikeBackup);
        QTest::newRow("empty") << QByteArray() << qint64(0) << int(BackupUploadCheck::VerdictEmpty);
        // One byte less than the smallest accepted gzip: 20 passes and 19 does not, although the
        // header is the same.
        QTest::newRow("gzip too short") << gzipped(19) << qint64(19) << int(BackupUploadCheck::VerdictTooSmall);
        // The upper limit is inclusive: MaximumSize + 1 is refused here, and MaximumSize itself
        // passes in the next row.
        QTest::newRow("too large") << gzipped(300) << BackupUploadCheck::MaximumSize + 1
                                   << int(BackupUploadCheck::VerdictTooLarge);
        QTest::newRow("largest") << gzipped(300) << BackupUploadCheck::MaximumSize
                                 << int(BackupUploadCheck::VerdictLooksLikeBackup);
        // At 40 bytes the text is above the lower limit, so it is refused for its content and not
        // for its size.
        QTest::newRow("text") << QByteArray("my notes about the heating, not a backup") << qint64(40)
                              << int(BackupUploadCheck::VerdictNotAnArchive);
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'p') << qint64(108)
                             << int(BackupUploadCheck::VerdictNotAnArchive);
        QTest::newRow("zip") << QByteArray("PK\x03\x04", 4) + QByteArray(100, 'z') << qint64(104)
                             << int(BackupUploadCheck::VerdictNotAnArchive);
        // The gzip id alone is not enough: the third byte is 7 here, not 8.
        QTest::newRow("gzip id, other method") << QByteArray("\x1f\x8b\x07\x00", 4) + QByteArray(100, 'g')
                                               << qint64(104) << int(BackupUploadCheck::VerdictNotAnArchive);
        // The magic sits at offset 100. With 505 bytes the head does reach offset 257, but finds
        // zeros there.
        QTest::newRow("ustar too early") << QByteArray(100, '\0') + "ustar" + QByteArray(400, '\0') << qint64(505)
                                         << int(BackupUploadCheck::VerdictNotAnArchive);
    }

    void contentDecides()
    {
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(int, verdict);
        QCOMPARE(int(BackupUploadCheck::checkContent(head, size)), verdict);
    }

    void filesOnDiskAreChecked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // null: nothing is written
        QTest::addColumn<int>("verdict");

        QTest::newRow("backup") << "backup.tar.gz" << gzipped(4096) << int(BackupUploadCheck::VerdictLooksLikeBackup);
        QTest::newRow("named like one, is text") << "backup.tar.gz" << QByteArray("hello, this is plain text")
                                                 << int(BackupUploadCheck::VerdictNotAnArchive);
        // QByteArray("") is empty but not null, so a file of 0 bytes is written; the null
        // QByteArray() of the next row leaves the path without a file.
        QTest::newRow("empty file") << "empty.tar.gz" << QByteArray("") << int(BackupUploadCheck::VerdictEmpty);
        QTest::newRow("missing") << "gone.tar.gz" << QByteArray() << int(BackupUploadCheck::VerdictMissing);
        // An empty name stands for the temporary folder itself.
        QTest::newRow("folder") << "" << QByteArray() << int(BackupUploadCheck::VerdictNotAFile);
    }

    void filesOnDiskAreChecked()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, verdict);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = name.isEmpty() ? folder.path() : folder.filePath(name);
        if (!content.isNull()) {
            // The file object ends with this block, which flushes and closes it before the check
            // reads the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(int(BackupUploadCheck::check(path)), verdict);

        // The page's question takes what the user typed, a path or a file URL.
        BackupUploadCheck check;
        QCOMPARE(check.problem(path), BackupUploadCheck::text(BackupUploadCheck::Verdict(verdict)));
        QCOMPARE(check.problem(QUrl::fromLocalFile(path).toString()), check.problem(path));
        // An empty text means no problem, so it may come with the accepting verdict and with no
        // other.
        QCOMPARE(check.problem(path).isEmpty(), verdict == int(BackupUploadCheck::VerdictLooksLikeBackup));
    }

    void nothingChosenIsNoBackup()
    {
        QCOMPARE(BackupUploadCheck().problem(QString()), BackupUploadCheck::text(BackupUploadCheck::VerdictNoFile));
        // Without this, the comparison above would also hold if both texts were empty.
        QVERIFY(!BackupUploadCheck::text(BackupUploadCheck::VerdictNoFile).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackupUploadCheck)
#include "tst_backupuploadcheck.moc"
