/*
 * Plays the backup half of a server in memory: each handler put on the TestServer reads or changes
 * the public fields here and builds its reply from them. A request that names an archive is looked
 * up in backupFiles through rowOf, and its bytes come from contents under the same name, so the
 * two have to be kept in step. A handler that can be refused asks takeRefusal before it touches
 * any state. One that changes the list does so first and then lets filesChanged attach the new
 * list to the reply. Archive bytes travel through m_transfers; the replies here carry only the
 * download id, name and size.
 */
#include "testbackups.h"

#include "testconfiguration.h"
#include "testserver.h"

#include <QDateTime>

namespace {

// These go into the params of a reply whose status is still success: a backup error is an answered
// call, not a failed one.
const QString noError = QStringLiteral("ConfigurationErrorNoError");
const QString notFound = QStringLiteral("ConfigurationErrorBackupNotFound");

} // namespace

// The handlers and the finished callback hold this object's address, so it must stay where it was
// made and outlive the server's use of them. Without a configuration the backup settings are
// answered alone.
TestBackups::TestBackups(TestServer *server, TestConfiguration *configuration)
    : m_server(server),
      m_configuration(configuration),
      m_transfers(server)
{
    // Timestamps are seconds since the epoch and agree with the names: 1710039600 is 2024-03-10
    // 03:00 UTC. 150001 and 200000 are no multiples of 65536, so their last chunk is a short one.
    const struct
    {
        const char *fileName;
        const char *serverVersion;
        qint64 timestamp;
        qint64 size;
    } fixture[] = {
        {"zintu-backup-2024-03-10.tar.gz", "1.12.0", 1710039600, 200000},
        {"zintu-backup-2024-01-14.tar.gz", "1.11.2", 1705201200, 65536},
        {"zintu-backup-2024-02-11.tar.gz", "1.11.2", 1707620400, 150001},
    };
    // Seeds 1, 2 and 3 give each archive other bytes, so a download of the wrong file shows.
    // createBackup starts at 101 and does not meet them.
    int seed = 0;
    for (const auto &file : fixture) {
        backupFiles.append(backupFile(QLatin1String(file.fileName), QLatin1String(file.serverVersion),
                                      file.timestamp, file.size));
        contents.insert(QLatin1String(file.fileName), sampleBytes(file.size, ++seed));
    }

    server->setHandler(QStringLiteral("Configuration.GetConfigurations"),
                       [this](const TestServerRequest &) { return getConfigurations(); });
    server->setHandler(QStringLiteral("Configuration.GetBackupFiles"), [this](const TestServerRequest &request) {
        TestServerReply refusal;
        if (takeRefusal(request.method, &refusal))
            return refusal;
        return TestServerReply::success({{QStringLiteral("backupFiles"), backupFiles}});
    });
    server->setHandler(QStringLiteral("Configuration.SetBackupConfiguration"),
                       [this](const TestServerRequest &request) { return setConfiguration(request); });
    server->setHandler(QStringLiteral("Configuration.CreateBackup"),
                       [this](const TestServerRequest &request) { return createBackup(request, false); });
    server->setHandler(QStringLiteral("Configuration.CreateAndDownloadBackup"),
                       [this](const TestServerRequest &request) { return createBackup(request, true); });
    server->setHandler(QStringLiteral("Configuration.DownloadBackupFile"),
                       [this](const TestServerRequest &request) { return offerBackup(request); });
    server->setHandler(QStringLiteral("Configuration.DeleteBackupFile"),
                       [this](const TestServerRequest &request) { return deleteBackup(request); });
    server->setHandler(QStringLiteral("Configuration.RestoreBackupFile"),
                       [this](const TestServerRequest &request) { return restoreBackup(request); });
    m_transfers.acceptUploads(QStringLiteral("Configuration.UploadAndRestoreBackup"), noError);
    // The check of the method keeps other finished transfers out of restoredFiles. An upload adds
    // nothing to backupFiles or contents.
    m_transfers.finished = [this](const TestTransfers::Transfer &transfer) {
        if (transfer.method == QLatin1String("Configuration.UploadAndRestoreBackup"))
            restoredFiles.append(transfer.fileName);
    };
}

void TestBackups::refuseNext(const QString &method, Refusal refusal)
{
    // One refusal is held per method, so a second one set before the call replaces the first. The
    // key is the full name with its namespace, as request.method gives it.
    m_refusals.insert(method, refusal);
}

QVariantMap TestBackups::backupFile(const QString &fileName, const QString &serverVersion, qint64 timestamp,
                                    qint64 size)
{
    // rowOf finds an archive by the "fileName" entry, so every map put into backupFiles needs one.
    return {{QStringLiteral("fileName"), fileName},
            {QStringLiteral("serverVersion"), serverVersion},
            {QStringLiteral("timestamp"), timestamp},
            {QStringLiteral("size"), size}};
}

// The same size and seed give the same bytes on every run, so a test can compute what it expects
// instead of keeping it.
QByteArray TestBackups::sampleBytes(qint64 size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 2166136261u ^ quint32(seed);
    for (qint64 i = 0; i < size; ++i) {
        // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The top byte is
        // taken because the lowest one repeats every 256 steps, which would make all chunks of
        // 65536 bytes alike.
        state = state * 1664525u + 1013904223u;
        bytes[i] = char(state >> 24);
    }
    // They start as the server's gzip'd archives do.
    const QByteArray gzipMagic("\x1f\x8b\x08", 3);
    // The bounds keep the length at size for tiny archives: with size 2 only the first two magic
    // bytes are written, with size 0 none.
    bytes.replace(0, qMin<qint64>(size, gzipMagic.size()), gzipMagic.left(qMin<qint64>(size, gzipMagic.size())));
    return bytes;
}

QVariantMap TestBackups::configurationParams() const
{
    // Read from the fields at each call, so a value that a test assigns directly shows in the next
    // answer.
    return {{QStringLiteral("destinationDirectory"), destinationDirectory},
            {QStringLiteral("maxCount"), maxCount},
            {QStringLiteral("autoBackupEnabled"), autoBackupEnabled},
            {QStringLiteral("autoBackupInterval"), autoBackupInterval}};
}

TestServerReply TestBackups::getConfigurations() const
{
    // An error from the other configuration passes through unchanged; the backup settings are
    // added only to a successful answer.
    TestServerReply reply = m_configuration ? m_configuration->configurationsReply() : TestServerReply::success();
    if (reply.status == QLatin1String("success"))
        reply.params.insert(QStringLiteral("backupConfigurations"), configurationParams());
    return reply;
}

TestServerReply TestBackups::setConfiguration(const TestServerRequest &request)
{
    TestServerReply refusal;
    if (takeRefusal(request.method, &refusal))
        return refusal;
    // A setting missing from the request does not keep its old value: it becomes an empty string,
    // 0 or false. Nothing is checked for range, and a lower maxCount removes no archive. The
    // fields are set before configurationParams() builds the notification, which goes out even
    // when nothing changed.
    destinationDirectory = request.params.value(QStringLiteral("destinationDirectory")).toString();
    maxCount = request.params.value(QStringLiteral("maxCount")).toInt();
    autoBackupEnabled = request.params.value(QStringLiteral("autoBackupEnabled")).toBool();
    autoBackupInterval = request.params.value(QStringLiteral("autoBackupInterval")).toInt();
    return TestServerReply::success({{QStringLiteral("configurationError"), noError}})
            .coalescedWith(QVariantMap{{QStringLiteral("notification"),
                                        QStringLiteral("Configuration.BackupConfigurationChanged")},
                                       {QStringLiteral("params"), configurationParams()}});
}

// Serves both create calls; download only decides whether the archive is also offered for
// transfer. A refused call returns before the counter moves, so it uses up no name.
TestServerReply TestBackups::createBackup(const TestServerRequest &request, bool download)
{
    TestServerReply refusal;
    if (takeRefusal(request.method, &refusal))
        return refusal;
    // The counter only grows, so a name does not come back after its archive is deleted: the first
    // is zintu-backup-new-1.tar.gz, the next has 2.
    const QString fileName = QStringLiteral("zintu-backup-new-%1.tar.gz").arg(++m_created);
    // 3 * 65536 + 17 is 196625 bytes: three full blocks and a rest of 17, so a transfer that drops
    // the short end shows.
    const QByteArray bytes = sampleBytes(3 * 65536 + 17, 100 + m_created);
    backupFiles.append(backupFile(fileName, m_server->helloParams().value(QStringLiteral("version")).toString(),
                                  QDateTime::currentSecsSinceEpoch(), bytes.size()));
    contents.insert(fileName, bytes);
    QVariantMap params{{QStringLiteral("configurationError"), noError}};
    if (download) {
        params.insert(QStringLiteral("downloadId"), m_transfers.offerDownload(fileName, bytes));
        params.insert(QStringLiteral("fileName"), fileName);
        params.insert(QStringLiteral("size"), bytes.size());
    }
    // Called last because it copies backupFiles as it then is, with the new archive at the end.
    return filesChanged(params);
}

TestServerReply TestBackups::offerBackup(const TestServerRequest &request)
{
    TestServerReply refusal;
    if (takeRefusal(request.method, &refusal))
        return refusal;
    const QString fileName = request.params.value(QStringLiteral("fileName")).toString();
    // Here the not-found reply carries no file name, unlike those of deleteBackup and
    // restoreBackup.
    if (rowOf(fileName) < 0)
        return TestServerReply::success({{QStringLiteral("configurationError"), notFound}});
    // A row that a test added to backupFiles without an entry in contents is offered as an empty
    // archive of size 0. The size sent is that of the bytes, not the one in the list.
    const QByteArray bytes = contents.value(fileName);
    return TestServerReply::success({{QStringLiteral("configurationError"), noError},
                                     {QStringLiteral("downloadId"), m_transfers.offerDownload(fileName, bytes)},
                                     {QStringLiteral("fileName"), fileName},
                                     {QStringLiteral("size"), bytes.size()}});
}

TestServerReply TestBackups::deleteBackup(const TestServerRequest &request)
{
    TestServerReply refusal;
    if (takeRefusal(request.method, &refusal))
        return refusal;
    const QString fileName = request.params.value(QStringLiteral("fileName")).toString();
    const int row = rowOf(fileName);
    if (row < 0)
        return TestServerReply::success(
                {{QStringLiteral("configurationError"), notFound}, {QStringLiteral("fileName"), fileName}});
    // The row and the bytes go together, and before filesChanged, so that the announced list no
    // longer has the archive.
    backupFiles.removeAt(row);
    contents.remove(fileName);
    return filesChanged({{QStringLiteral("configurationError"), noError}, {QStringLiteral("fileName"), fileName}});
}

TestServerReply TestBackups::restoreBackup(const TestServerRequest &request)
{
    TestServerReply refusal;
    if (takeRefusal(request.method, &refusal))
        return refusal;
    const QString fileName = request.params.value(QStringLiteral("fileName")).toString();
    if (rowOf(fileName) < 0)
        return TestServerReply::success(
                {{QStringLiteral("configurationError"), notFound}, {QStringLiteral("fileName"), fileName}});
    // Only the name is recorded, once per call, so restoring twice gives two entries. Settings and
    // list stay as they are, hence no notification.
    restoredFiles.append(fileName);
    return TestServerReply::success(
            {{QStringLiteral("configurationError"), noError}, {QStringLiteral("fileName"), fileName}});
}

// Returns true and fills reply when a refusal was waiting for method. Otherwise reply is untouched
// and the handler goes on.
bool TestBackups::takeRefusal(const QString &method, TestServerReply *reply)
{
    const auto it = m_refusals.constFind(method);
    if (it == m_refusals.constEnd())
        return false;
    *reply = *it == Refusal::ErrorReply
            ? TestServerReply::error(QStringLiteral("Refused by the test"))
            : TestServerReply::success(
                    {{QStringLiteral("configurationError"), QStringLiteral("ConfigurationErrorInvalidParameter")}});
    // Taken out once used, so the call after it succeeds again. It has to follow the reading of
    // *it, which the erase makes invalid.
    m_refusals.erase(it);
    return true;
}

TestServerReply TestBackups::filesChanged(const QVariantMap &params) const
{
    // The notification carries the whole list, not the difference, so callers change backupFiles
    // before they come here.
    return TestServerReply::success(params).coalescedWith(
            QVariantMap{{QStringLiteral("notification"), QStringLiteral("Configuration.BackupFilesChanged")},
                        {QStringLiteral("params"), QVariantMap{{QStringLiteral("backupFiles"), backupFiles}}}});
}

// The row of the first archive with exactly this name, upper and lower case told apart, or -1.
// Callers test for a negative row before they index the list.
int TestBackups::rowOf(const QString &fileName) const
{
    for (int row = 0; row < backupFiles.size(); ++row) {
        if (backupFiles.at(row).toMap().value(QStringLiteral("fileName")).toString() == fileName)
            return row;
    }
    return -1;
}
