/*
 * Sets up a server, an engine connected to it and a temporary folder, so that a test can run real
 * transfers and then check both ends. A test calls start() first, then acts through manager(). The
 * files on disk and the requests the server recorded show what happened. A TransferWatch made
 * before the transfer begins records the manager's signals, and its ended() runs the event loop
 * until a result arrives.
 */
#ifndef TRANSFERSESSION_H
#define TRANSFERSESSION_H

#include "admin/transfersmanager.h"
#include "admin/zintuconfiguration.h"

#include "enginefixture.h"
#include "testbackups.h"
#include "testconfiguration.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>

// One server with backups and file transfers, an engine for it, and a
// folder of local files.
struct TransferSession
{
    // Declaration order matters: server refers into fixture, configuration and backups take its
    // address, and transfers refers into backups. Destruction runs in reverse, so the fixture goes
    // last.
    EngineFixture fixture;
    TestServer &server = fixture.server;
    TestConfiguration configuration{&server};
    TestBackups backups{&server, &configuration};
    TestTransfers &transfers = backups.transfers();
    QTemporaryDir folder;

    // Set before start() connects, so the first handshake already carries this version.
    TransferSession() { server.setHelloValue(QStringLiteral("protocol version"), QStringLiteral("9.0")); }

    TransfersManager *manager() const { return fixture.engine->transfersManager(); }
    ZintuConfiguration *configurationManager() const { return fixture.engine->zintuConfiguration(); }
    JsonRpcClient *client() const { return fixture.engine->jsonRpcClient(); }

    // Connects and waits until the first fetch has been handled.
    bool start(const QString &scheme = QStringLiteral("zintu"))
    {
        // Stops at the first failure, so without a usable folder no connection is tried.
        return folder.isValid() && fixture.connectAndFetch(scheme) && fixture.sync();
    }

    QString path(const QString &name) const { return folder.filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }

    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        // Creates missing parent folders, so a name such as "a/b.bin" works. A short write counts
        // as failure.
        return QDir().mkpath(QFileInfo(file).absolutePath()) && file.open(QIODevice::WriteOnly)
                && file.write(bytes) == bytes.size();
    }
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        // A file that cannot be opened reads the same as an empty one; files() tells them apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file under the folder, relative to it: no fragment stays behind.
    QStringList files() const
    {
        QStringList names;
        QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QDir(folder.path()).relativeFilePath(it.next());
        // QDirIterator promises no order, so sorting makes lists comparable.
        names.sort();
        return names;
    }

    // The requests of the transfer connections, in order.
    QList<TestServerRequest> transferRequests() const
    {
        QList<TestServerRequest> result;
        const QList<int> connections = transfers.transferConnectionIds();
        for (const TestServerRequest &request : server.requests()) {
            if (connections.contains(request.connectionId))
                result.append(request);
        }
        return result;
    }
};

// What the manager tells during transfers.
struct TransferWatch
{
    explicit TransferWatch(TransfersManager *manager)
        : manager(manager),
          downloadFinished(manager, &TransfersManager::downloadFinished),
          downloadFailed(manager, &TransfersManager::downloadFailed),
          uploadFinished(manager, &TransfersManager::uploadFinished),
          uploadFailed(manager, &TransfersManager::uploadFailed),
          errors(manager, &TransfersManager::errorOccurred)
    {
        // The manager is the context object, so both connections last as long as it does, and
        // their lambdas use this watch until then.
        QObject::connect(manager, &TransfersManager::statusTextChanged, manager,
                         [this]() { texts << this->manager->statusText(); });
        QObject::connect(manager, &TransfersManager::progressChanged, manager, [this]() {
            progress << QPair<qint64, qint64>(this->manager->bytesTransferred(), this->manager->totalBytes());
        });
    }

    // Waits until the transfer has ended, either way.
    bool ended()
    {
        // The counts are not reset, so a second transfer needs a new watch. An errorOccurred alone
        // does not end the wait, and after 15 seconds the result is false.
        return QTest::qWaitFor(
                [this]() {
                    return downloadFinished.count() + downloadFailed.count() + uploadFinished.count()
                            + uploadFailed.count()
                            > 0;
                },
                15000);
    }
    QString error() const { return errors.isEmpty() ? QString() : errors.last().at(0).toString(); }

    TransfersManager *manager;
    QSignalSpy downloadFinished;
    QSignalSpy downloadFailed;
    QSignalSpy uploadFinished;
    QSignalSpy uploadFailed;
    QSignalSpy errors;
    QStringList texts;
    QList<QPair<qint64, qint64>> progress;
};

#endif // TRANSFERSESSION_H
