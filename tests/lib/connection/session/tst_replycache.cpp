// Cached replies belong to the server that gave them, are kept in one
// version per request, stay below a size cap and are for the user alone.

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/certificatestore.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"

#include "testserver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

// The owner, group and other bits (the "user" bits repeat the owner's).
QFileDevice::Permissions modeBits(const QString &path)
{
    // A file with mode 0600 is reported with read and write for both owner and user; without the
    // user bits, the result can be compared with the owner's bits alone.
    return QFile::permissions(path) & ~QFileDevice::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

class Receiver : public QObject
{
    Q_OBJECT

public:
    QList<QVariantMap> replies;

public slots:
    // Must stay a slot or invokable: sendCommand() is given its name as text.
    void onReply(int, const QVariantMap &params) { replies.append(params); }
};

class TestReplyCache : public QObject
{
    Q_OBJECT

private:
    static QVariantList cacheHashes(const QString &hash)
    {
        // The form in which a server's hello announces hashes: one entry for each method, with the
        // hash of its current reply.
        return {QVariantMap{{"method", "Integrations.GetVendors"}, {"hash", hash}}};
    }

    static QStringList cachedFiles()
    {
        QStringList files;
        // The search goes into subfolders because each server's replies lie in a folder of their
        // own.
        QDirIterator it(ReplyCache::defaultFolder(), {"*.cache"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        return files;
    }

    // Connects a fresh client to the server, fetches the vendors once and
    // returns what it got.
    static QVariantMap fetchVendors(TestServer &server)
    {
        ZintuHosts hosts;
        ZintuHost *host = hosts.createLanHost(QStringLiteral("server"), server.url());
        host->setUuid(server.serverUuid());
        // The client is new on each call, so a reply that comes without a request to the server
        // can only have been read from disk.
        JsonRpcClient client;
        client.connectToHost(host);
        // A failure comes back as a map without "vendors", so the callers' checks on that key fail
        // and no separate error path is needed.
        if (!QTest::qWaitFor([&client]() { return client.connected(); }, 5000))
            return {{"error", "not connected"}};
        Receiver receiver;
        client.sendCommand(QStringLiteral("Integrations.GetVendors"), &receiver, QStringLiteral("onReply"));
        if (!QTest::qWaitFor([&receiver]() { return !receiver.replies.isEmpty(); }, 5000))
            return {{"error", "no reply"}};
        return receiver.replies.first();
    }

private slots:
    void init()
    {
        // Runs before each test function. The tests count requests and files, so replies left by
        // an earlier one would upset them.
        QFile::remove(TokenStore::defaultFilePath());
        QDir(CertificateStore::defaultFolder()).removeRecursively();
        QDir(ReplyCache::defaultFolder()).removeRecursively();
    }

    void serversThatAnnounceTheSameHashDoNotShareReplies()
    {
        TestServer first;
        TestServer second;
        QVERIFY(first.listen());
        QVERIFY(second.listen());
        // With the same method and the same hash on both sides, only the server's identity is left
        // to tell the replies apart.
        for (TestServer *server : {&first, &second})
            server->setHelloValue(QStringLiteral("cacheHashes"), cacheHashes(QStringLiteral("same")));
        first.setReply(QStringLiteral("Integrations.GetVendors"), TestServerReply::success({{"vendors", "first's"}}));
        second.setReply(QStringLiteral("Integrations.GetVendors"), TestServerReply::success({{"vendors", "second's"}}));

        QCOMPARE(fetchVendors(first).value("vendors").toString(), QStringLiteral("first's"));
        QCOMPARE(fetchVendors(second).value("vendors").toString(), QStringLiteral("second's"));
        // A shared cache would have answered in the second server's place, and this count would be
        // 0.
        QCOMPARE(second.requestCount(QStringLiteral("Integrations.GetVendors")), 1);

        // Each server's own reply is then answered from the cache.
        QCOMPARE(fetchVendors(first).value("vendors").toString(), QStringLiteral("first's"));
        // Still 1 after two fetches: the second was answered without asking the server.
        QCOMPARE(first.requestCount(QStringLiteral("Integrations.GetVendors")), 1);
        QVERIFY(QDir(ReplyCache::serverFolder(ReplyCache::defaultFolder(), first.serverUuid())).exists());
        QVERIFY(QDir(ReplyCache::serverFolder(ReplyCache::defaultFolder(), second.serverUuid())).exists());
    }

    void aNewHashReplacesTheEarlierVersion()
    {
        TestServer server;
        QVERIFY(server.listen());
        for (int i = 0; i < 5; ++i) {
            // The hashes run from hash0 to hash4. Each differs from the one cached before, so each
            // of the five rounds has to ask the server.
            server.setHelloValue(QStringLiteral("cacheHashes"), cacheHashes(QStringLiteral("hash%1").arg(i)));
            QVERIFY(fetchVendors(server).contains("vendors"));
        }
        QCOMPARE(server.requestCount(QStringLiteral("Integrations.GetVendors")), 5);
        const QStringList files = cachedFiles();
        // Only the file of the last hash is left; the four earlier versions were removed as they
        // were replaced.
        QCOMPARE(files.count(), 1);
        QVERIFY(files.first().endsWith(QStringLiteral("-hash4.cache")));
    }

    void theCacheStaysBelowItsSizeCap()
    {
        // A folder of its own with a random name, so that the sizes counted are those of this
        // test's replies alone.
        const QString root = QDir::tempPath() + QStringLiteral("/replycache-cap-") + QUuid::createUuid().toString(QUuid::Id128);
        // At a byte for each character, two such replies take a little over 2000 bytes and three
        // over 3000, on either side of the cap of 2500.
        const QVariantMap reply{{"blob", QString(1000, QLatin1Char('x'))}};
        QList<QUuid> servers;
        // The oldest reply goes first. Each one here is an hour older than
        // the next, so that the order does not hang on the file system's
        // clock grain.
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < 3; ++i) {
            ReplyCache cache(root);
            // Two replies fit, a third does not.
            cache.setMaximumTotalSize(2500);
            servers.append(QUuid::createUuid());
            // The server and the hashes come before write(): without a known server, nothing is
            // cacheable.
            cache.setServer(servers.last());
            cache.setHashes({{"Integrations.GetVendors", "h"}});
            cache.write("Integrations.GetVendors", {}, "en_GB", reply);
            const QFileInfoList files = QDir(ReplyCache::serverFolder(root, servers.last())).entryInfoList(QDir::Files);
            QCOMPARE(files.count(), 1);
            QFile file(files.first().absoluteFilePath());
            // setFileTime() needs an open file, and opening it for writing only would empty it.
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The files are dated 24, 23 and 22 hours back in turn. When the third is written, the
            // first two already bear their old dates, so the first is the oldest and has to go.
            QVERIFY(file.setFileTime(yesterday.addSecs(3600 * i), QFileDevice::FileModificationTime));
        }
        // Looks with a new ReplyCache, so the answer comes from the files. Method, parameters,
        // language and hash are the same as in the write, so a miss means that the file is gone.
        const auto cached = [&root](const QUuid &server) {
            ReplyCache cache(root);
            cache.setServer(server);
            cache.setHashes({{"Integrations.GetVendors", "h"}});
            return cache.read("Integrations.GetVendors", {}, "en_GB").has_value();
        };
        QVERIFY(!cached(servers.at(0)));
        QVERIFY(cached(servers.at(1)));
        QVERIFY(cached(servers.at(2)));
        QDir(root).removeRecursively();
    }

    void filesAreForTheUserAlone()
    {
        TestServer server;
        QVERIFY(server.listen());
        server.setHelloValue(QStringLiteral("cacheHashes"), cacheHashes(QStringLiteral("h")));
        QVERIFY(fetchVendors(server).contains("vendors"));
        const QStringList files = cachedFiles();
        QCOMPARE(files.count(), 1);
        QCOMPARE(modeBits(files.first()), QFile::ReadOwner | QFile::WriteOwner);
        // A folder needs the execute bit to be entered, which the file above does without.
        const QFileDevice::Permissions folderOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        // The server's folder and the root above it are checked separately, as either could be
        // open to others while the other is not.
        QCOMPARE(modeBits(QFileInfo(files.first()).path()), folderOnly);
        QCOMPARE(modeBits(ReplyCache::defaultFolder()), folderOnly);
    }

    void nothingIsCachedBeforeTheServerIsKnown()
    {
        ReplyCache cache(QDir::tempPath() + QStringLiteral("/replycache-none"));
        cache.setHashes({{"Integrations.GetVendors", "h"}});
        // A hash is announced for this method, but setServer() was not called, so there is no
        // folder that a reply could belong to.
        QVERIFY(!cache.isCacheable(QStringLiteral("Integrations.GetVendors")));
        QVERIFY(cache.folder().isEmpty());
    }
};

QTEST_MAIN(TestReplyCache)
#include "tst_replycache.moc"
