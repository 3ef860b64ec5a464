#ifndef TESTBACKUPS_H
#define TESTBACKUPS_H

#include "testtransfers.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class TestConfiguration;
class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The backup side of the server's "Configuration" namespace on a TestServer,
// with the server's file transfers (TestTransfers) that move the archives.
// Made on a server, it answers
//   "Configuration.GetConfigurations"  {"backupConfigurations"} besides what
//                                      the TestConfiguration given answers
//   "Configuration.GetBackupFiles"     {"backupFiles"}
//   "Configuration.SetBackupConfiguration", "CreateBackup", "DeleteBackupFile",
//   "RestoreBackupFile"                {"configurationError"} (and "fileName")
//   "Configuration.CreateAndDownloadBackup", "DownloadBackupFile"
//                                      {"configurationError", "downloadId",
//                                       "fileName", "size"}
//   "Configuration.UploadAndRestoreBackup"  an upload announcement
// and, as the server does, follows each change with its notification in the
// same write: "Configuration.BackupConfigurationChanged" with the four
// settings flat in its params, "Configuration.BackupFilesChanged" with the
// whole list. A new archive is made from the server's current settings; an
// unknown file name is refused with "ConfigurationErrorBackupNotFound". A
// restore, stored or uploaded, is recorded in restoredFiles.
//
// The fixture: the folder "/var/lib/zintu/backups", at most 5 archives,
// automatic backups every 48 hours, and three archives of two server
// versions, neither in time nor in name order; one of exactly 65536 bytes,
// the others of several chunks.
class TestBackups
{
public:
    enum class Refusal { ErrorReply, ConfigurationError };

    explicit TestBackups(TestServer *server, TestConfiguration *configuration = nullptr);

    TestTransfers &transfers() { return m_transfers; }

    QString destinationDirectory = QStringLiteral("/var/lib/zintu/backups");
    int maxCount = 5;
    bool autoBackupEnabled = true;
    int autoBackupInterval = 48;
    // The archives in the wire form, and what each holds.
    QVariantList backupFiles;
    QHash<QString, QByteArray> contents;
    QStringList restoredFiles;

    // The next call of that method is refused as given.
    void refuseNext(const QString &method, Refusal refusal = Refusal::ErrorReply);

    static QVariantMap backupFile(const QString &fileName, const QString &serverVersion, qint64 timestamp,
                                  qint64 size);
    // Bytes that differ from chunk to chunk, so that a chunk out of place
    // shows.
    static QByteArray sampleBytes(qint64 size, int seed);
    // The settings as the server announces them.
    QVariantMap configurationParams() const;

private:
    TestServerReply getConfigurations() const;
    TestServerReply setConfiguration(const TestServerRequest &request);
    TestServerReply createBackup(const TestServerRequest &request, bool download);
    TestServerReply offerBackup(const TestServerRequest &request);
    TestServerReply deleteBackup(const TestServerRequest &request);
    TestServerReply restoreBackup(const TestServerRequest &request);
    bool takeRefusal(const QString &method, TestServerReply *reply);
    TestServerReply filesChanged(const QVariantMap &params) const;
    int rowOf(const QString &fileName) const;

    TestServer *m_server;
    TestConfiguration *m_configuration;
    TestTransfers m_transfers;
    QHash<QString, Refusal> m_refusals;
    int m_created = 0;
};

#endif // TESTBACKUPS_H
