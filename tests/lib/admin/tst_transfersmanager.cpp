// Backup files moved end to end over each transport of the test server:
// the bytes, the texts and the progress on the way, the commands of the
// transfer connection, a download through a tunnel proxy, and what ends a
// transfer from outside (the session dropping, no Bluetooth adapter).

#include "admin/transfersmanager.h"

#include "connection/transport/tcpsockettransport.h"
#include "connection/transport/bluetoothtransportfactoy.h"
#include "connection/transport/zintutransportinterfacefactory.h"
#include "faketunnelproxy.h"
#include "transfersession.h"

#include <QtTest>

#include <cmath>

namespace {

// Builds the expected text independently of the manager, rounding to the nearest whole percent.
// For 1 of 3 bytes, 33.33 + 0.5 is cut to 33, and for 2 of 3, 66.67 + 0.5 is cut to 67. The size
// must not be 0, as it is the divisor.
QString percentText(const QString &verb, const QString &name, qint64 done, qint64 size)
{
    const int percent = int(std::floor(double(done) / double(size) * 100 + 0.5));
    // The arguments go in together, in one pass, so a file name that itself contains "%1" is left
    // as it is. The percent sign after the third placeholder stays in the text.
    return QStringLiteral("%1 %2 (%3%)").arg(verb, name, QString::number(percent));
}

// The texts of a download of size bytes, served in chunks of chunk bytes.
QStringList downloadTexts(const QString &name, qint64 size, qint64 chunk)
{
    // The name is known as soon as the download is announced, so it appears once without a
    // percentage and once with 0% before the link is opened. For 150001 bytes in chunks of 65536
    // the texts after the connect end in 44%, 87% and 100%.
    QStringList texts{QStringLiteral("Preparing download..."), QStringLiteral("Downloading ") + name};
    if (size > 0)
        texts << percentText(QStringLiteral("Downloading"), name, 0, size);
    texts << QStringLiteral("Connecting transfer...");
    for (qint64 done = 0; done < size;) {
        // The last chunk is usually shorter, and the cap makes the count end exactly on the size,
        // which also ends the loop.
        done = std::min(size, done + chunk);
        const QString text = percentText(QStringLiteral("Downloading"), name, done, size);
        // A percentage that does not change gives no new text. With 1000 bytes in chunks of 1, the
        // counts 2, 3 and 4 still round to 0% and add nothing.
        if (texts.last() != text)
            texts << text;
    }
    // An ended transfer clears its status, so the empty text comes last.
    return texts << QString();
}

// The texts of an upload of size bytes from offset on.
QStringList uploadTexts(const QString &name, qint64 size, qint64 offset = 0)
{
    // Unlike a download, an upload shows no percentage before its first chunk, unless the server
    // already holds a part of the file.
    QStringList texts{QStringLiteral("Preparing upload..."), QStringLiteral("Connecting transfer...")};
    if (offset > 0)
        texts << percentText(QStringLiteral("Uploading"), name, offset, size);
    // Counting starts at the offset, not at 0. For 140000 bytes from 1000 on, the steps are 66536,
    // 132072 and 140000, shown as 48%, 94% and 100% after the 1% of the offset.
    for (qint64 done = offset; done < size;) {
        done = std::min(size, done + TransfersManager::ChunkSize);
        const QString text = percentText(QStringLiteral("Uploading"), name, done, size);
        if (texts.last() != text)
            texts << text;
    }
    return texts << QString();
}

// Transports that reach the test server's plain TCP listener whatever URL
// they are given, and report that URL: a session over a scheme that this
// machine cannot reach (Bluetooth) runs against the test server all the same.
class RedirectingTransport : public TcpSocketTransport
{
public:
    RedirectingTransport(const QUrl &target, QObject *parent)
        : TcpSocketTransport(parent),
          m_target(target)
    {
    }
    bool connect(const QUrl &url) override
    {
        // The requested URL is kept before connecting, so that url() already answers with it while
        // the base class is still connecting to the target.
        m_url = url;
        return TcpSocketTransport::connect(m_target);
    }
    QUrl url() const override { return m_url; }

private:
    // The target is fixed for the life of the transport, while the other URL changes with each
    // connect and is empty before the first.
    QUrl m_target;
    QUrl m_url;
};

// Registered with a connection, it answers for a single scheme and hands out transports that all
// lead to the same target. The Bluetooth test uses it to bring up a session and then registers the
// real factory for the transfer.
class RedirectingTransportFactory : public ZintuTransportInterfaceFactory
{
public:
    RedirectingTransportFactory(const QString &scheme, const QUrl &target)
        : m_scheme(scheme),
          m_target(target)
    {
    }
    ZintuTransportInterface *createTransport(QObject *parent) const override
    {
        // The new transport is given the parent passed in, and so is deleted with it if not
        // earlier.
        return new RedirectingTransport(m_target, parent);
    }
    QStringList supportedSchemes() const override { return {m_scheme}; }

private:
    QString m_scheme;
    QUrl m_target;
};

} // namespace

// The tests that move files share an order: start the session, prepare the server's offer or the
// local file, create the TransferWatch, and only then start the transfer. A watch created later
// would miss the first texts and progress steps. Each test builds a session of its own, so no
// transfer state passes from one to another.
class TestTransfersManager : public QObject
{
    Q_OBJECT

private:
    // A download of size 0 tells no size: it is refused (see
    // tst_transferlimits); an empty upload is one.
    static void addSchemesAndSizes(bool empty)
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<qint64>("size");
        // The rows multiply the schemes with the sizes, so a scheme added to the test server is
        // covered without a change here.
        for (const QString &scheme : TestServer::schemes()) {
            // 150001 bytes are two full chunks and a third of 18929 bytes, so both the full and
            // the partial chunk are covered.
            QTest::addRow("%s, several chunks", qPrintable(scheme)) << scheme << qint64(150001);
            // The boundary case: the file ends exactly with its first chunk, and a request too
            // many or an empty extra chunk would change the count of commands.
            QTest::addRow("%s, one chunk of exactly 65536 bytes", qPrintable(scheme)) << scheme << qint64(65536);
            if (empty)
                QTest::addRow("%s, empty", qPrintable(scheme)) << scheme << qint64(0);
        }
    }

private slots:
    void aNewManagerIsIdle()
    {
        // The session is deliberately not started, as these values must hold before a server is
        // connected.
        TransferSession session;
        TransfersManager *manager = session.manager();
        QVERIFY(!manager->busy());
        QCOMPARE(manager->progress(), 0.0);
        QCOMPARE(manager->bytesTransferred(), 0);
        QCOMPARE(manager->totalBytes(), 0);
        QCOMPARE(manager->activeFileName(), QString());
        QCOMPARE(manager->statusText(), QString());
    }

    void aDownloadArrivesWholeOverEachTransport_data() { addSchemesAndSizes(false); }

    // Follows one download from both ends: the signals, texts and file on the client's side, then
    // the commands as the server received them. The row's scheme is used for the session and must
    // turn up again on the transfer's own connection.
    void aDownloadArrivesWholeOverEachTransport()
    {
        QFETCH(QString, scheme);
        QFETCH(qint64, size);
        TransferSession session;
        QVERIFY(session.start(scheme));
        const QByteArray bytes = TestBackups::sampleBytes(size, 7);
        const QString downloadId = session.transfers.offerDownload(QStringLiteral("server.tar.gz"), bytes);
        TransferWatch watch(session.manager());
        // The folder does not exist yet.
        const QUrl target = session.url(QStringLiteral("backups/local.tar.gz"));

        session.manager()->downloadFile(downloadId, target);
        QVERIFY(session.manager()->busy());
        QVERIFY(watch.ended());

        QCOMPARE(watch.errors.count(), 0);
        QCOMPARE(watch.downloadFinished.count(), 1);
        // The signal carries the URL that was written. The name was free, so it equals the
        // requested target.
        QCOMPARE(watch.downloadFinished.first(), (QVariantList{downloadId, target}));
        QCOMPARE(session.read(QStringLiteral("backups/local.tar.gz")), bytes);
        // Lists the folder as a whole, so a temporary file left beside the finished one would fail
        // here.
        QCOMPARE(session.files(), QStringList{"backups/local.tar.gz"});
        QCOMPARE(watch.texts, downloadTexts(QStringLiteral("server.tar.gz"), size, 65536));
        if (size > 0) {
            // Progress starts at 0 of the size and reaches the full size in the last entry but
            // one. The final entry is the reset to 0 of 0 when the manager turns idle.
            QCOMPARE(watch.progress.first(), (QPair<qint64, qint64>(0, size)));
            QCOMPARE(watch.progress.value(watch.progress.size() - 2), (QPair<qint64, qint64>(size, size)));
            QCOMPARE(watch.progress.last(), (QPair<qint64, qint64>(0, 0)));
        } else {
            QVERIFY(watch.progress.isEmpty());
        }
        QVERIFY(!session.manager()->busy());
        QCOMPARE(session.manager()->activeFileName(), QString());

        // A second connection of the session's kind, which starts with the
        // transfer's own Connect and carries no session token.
        const QList<TestServerRequest> requests = session.transferRequests();
        QVERIFY(!requests.isEmpty());
        const TestServerRequest connect = requests.first();
        QCOMPARE(session.server.connectionScheme(connect.connectionId), scheme);
        // JSONRPC.Hello was sent on the session's connection, so its connection id tells the two
        // links apart.
        QVERIFY(connect.connectionId != session.server.lastRequest("JSONRPC.Hello").connectionId);
        QCOMPARE(connect.method, QStringLiteral("Transfer.Connect"));
        QCOMPARE(connect.params, (QVariantMap{{"transferId", session.transfers.lastTransfer().id},
                                             {"transferToken", session.transfers.lastTransfer().token}}));
        // Rounds up to whole chunks: 150001 + 65535 divided by 65536 gives 3, and 65536 + 65535
        // still gives 1.
        const int chunks = size == 0 ? 1 : int((size + 65535) / 65536);
        QCOMPARE(requests.size(), 1 + chunks);
        for (int i = 0; i < requests.size(); ++i) {
            // The ids count from 1 without a gap: the connect is 1 and the first chunk request is
            // 2. None of these commands may carry the session's token.
            QCOMPARE(requests.at(i).commandId(), i + 1);
            QVERIFY(!requests.at(i).hasToken);
            if (i > 0) {
                QCOMPARE(requests.at(i).method, QStringLiteral("Transfer.RequestChunk"));
                QCOMPARE(requests.at(i).params, (QVariantMap{{"maxBytes", 65536}}));
            }
        }
        // The transfer's link closes some time after the finished signal, so the count is retried
        // until just the session's connection is left.
        QTRY_COMPARE(session.server.connectionCount(), 1);
    }

    void anUploadArrivesWholeOverEachTransport_data() { addSchemesAndSizes(true); }

    // The counterpart of the download test: the file is written locally first, and the server's
    // record of what it received is compared with it. It has a row with an empty file, which must
    // still be announced, connected and finished.
    void anUploadArrivesWholeOverEachTransport()
    {
        QFETCH(QString, scheme);
        QFETCH(qint64, size);
        TransferSession session;
        QVERIFY(session.start(scheme));
        const QByteArray bytes = TestBackups::sampleBytes(size, 9);
        QVERIFY(session.write(QStringLiteral("local.tar.gz"), bytes));
        TransferWatch watch(session.manager());

        session.manager()->uploadFile(session.url(QStringLiteral("local.tar.gz")));
        QVERIFY(watch.ended());

        QCOMPARE(watch.errors.count(), 0);
        QCOMPARE(watch.uploadFinished.count(), 1);
        QCOMPARE(watch.uploadFinished.first(), (QVariantList{QString(), QStringLiteral("local.tar.gz"), size}));
        const TestTransfers::Transfer transfer = session.transfers.lastTransfer();
        QCOMPARE(transfer.method, QStringLiteral("Transfers.CreateUpload"));
        // The size is announced up front, before a transfer link exists, and the name goes without
        // its folder.
        QCOMPARE(session.server.lastRequest("Transfers.CreateUpload").params,
                 (QVariantMap{{"fileName", "local.tar.gz"}, {"size", size}}));
        QCOMPARE(transfer.received, bytes);
        QVERIFY(transfer.finished);
        QCOMPARE(watch.texts, uploadTexts(QStringLiteral("local.tar.gz"), size));
        // An empty file reports no progress at all, not even the reset to 0 of 0.
        if (size > 0)
            QCOMPARE(watch.progress.last(), (QPair<qint64, qint64>(0, 0)));
        else
            QVERIFY(watch.progress.isEmpty());

        const QList<TestServerRequest> requests = session.transferRequests();
        // For an empty file 65535 / 65536 gives 0, so the loop below is skipped and two commands
        // remain, the connect and the finish. For 150001 bytes it gives 3, which makes five
        // commands.
        const int chunks = int((size + 65535) / 65536);
        QCOMPARE(requests.size(), 2 + chunks);
        QCOMPARE(requests.first().method, QStringLiteral("Transfer.Connect"));
        for (int i = 1; i <= chunks; ++i) {
            QCOMPARE(requests.at(i).method, QStringLiteral("Transfer.UploadChunk"));
            // The encoded text is compared, not the decoded bytes, so that a different Base64
            // alphabet or missing padding fails as well.
            const QByteArray data = requests.at(i).params.value("data").toString().toLatin1();
            // Standard Base64 with its padding, of at most 64 KiB.
            QCOMPARE(data, bytes.mid((i - 1) * 65536, 65536).toBase64());
        }
        // An empty file is finished right after the Connect reply.
        QCOMPARE(requests.last().method, QStringLiteral("Transfer.FinishUpload"));
        // The raw text is searched too, so a "params" key sent with an empty value would not pass.
        QVERIFY(!requests.last().hasParams);
        QVERIFY(!requests.last().text.contains("params"));
    }

    // The 70000 bytes need two chunks in either direction. The download uses the ids 1 to 3, and
    // the upload goes on with 4 for its connect, 5 and 6 for its chunks and 7 for its finish,
    // although it runs on a new connection.
    void commandIdsKeepRisingFromOneTransferToTheNext()
    {
        TransferSession session;
        QVERIFY(session.start());
        const QByteArray bytes = TestBackups::sampleBytes(70000, 3);
        QVERIFY(session.write(QStringLiteral("up.tar.gz"), bytes));
        TransferWatch watch(session.manager());

        session.manager()->downloadFile(session.transfers.offerDownload("a.tar.gz", bytes), session.url("a.tar.gz"));
        QVERIFY(watch.ended());
        QCOMPARE(watch.downloadFinished.count(), 1);
        const QList<TestServerRequest> first = session.transferRequests();
        QCOMPARE(first.first().commandId(), 1);

        session.manager()->uploadFile(session.url(QStringLiteral("up.tar.gz")));
        // The watch has already seen the download end, so the wait is for the upload's own signal.
        QVERIFY(QTest::qWaitFor([&watch]() { return watch.uploadFinished.count() == 1; }, 15000));
        const QList<TestServerRequest> all = session.transferRequests();
        // The requests of both transfers are in one list in order of arrival, so the size of the
        // first part is the index of the second connect.
        const TestServerRequest secondConnect = all.at(first.size());
        QCOMPARE(secondConnect.method, QStringLiteral("Transfer.Connect"));
        QVERIFY(secondConnect.connectionId != first.first().connectionId);
        QCOMPARE(secondConnect.commandId(), first.last().commandId() + 1);
        for (int i = 1; i < all.size(); ++i)
            QCOMPARE(all.at(i).commandId(), all.at(i - 1).commandId() + 1);
    }

    void percentagesRoundHalfUp()
    {
        TransferSession session;
        QVERIFY(session.start());
        // The server hands out a single byte per request, less than the client asks for. The three
        // bytes thus give three steps: 33.3 is shown as 33%, 66.7 as 67%, and then 100%.
        session.transfers.chunkSize = 1;
        TransferWatch watch(session.manager());
        session.manager()->downloadFile(session.transfers.offerDownload("three", "abc"), session.url("three"));
        QVERIFY(watch.ended());
        QCOMPARE(watch.texts, (QStringList{"Preparing download...", "Downloading three", "Downloading three (0%)",
                                           "Connecting transfer...", "Downloading three (33%)",
                                           "Downloading three (67%)", "Downloading three (100%)", ""}));
    }

    // The server reports that it already holds 1000 bytes, and the client must skip those and send
    // the remaining 139000 in three chunks. Progress still counts against the whole file, not
    // against the rest.
    void anUploadResumesWhereTheServerStands()
    {
        TransferSession session;
        QVERIFY(session.start());
        const QByteArray bytes = TestBackups::sampleBytes(140000, 5);
        QVERIFY(session.write(QStringLiteral("resume.tar.gz"), bytes));
        session.transfers.resumeOffset = 1000;
        TransferWatch watch(session.manager());
        session.manager()->uploadFile(session.url(QStringLiteral("resume.tar.gz")));
        QVERIFY(watch.ended());
        QCOMPARE(watch.uploadFinished.count(), 1);
        // The server records only what arrived in this transfer, so its bytes begin at the offset.
        QCOMPARE(session.transfers.lastTransfer().received, bytes.mid(1000));
        // The second progress entry already stands at the offset, before a chunk has been sent.
        QCOMPARE(watch.progress.at(1), (QPair<qint64, qint64>(1000, 140000)));
        QCOMPARE(watch.texts, uploadTexts(QStringLiteral("resume.tar.gz"), 140000, 1000));
    }

    void anUploadIsAnnouncedUnderItsDecodedName()
    {
        TransferSession session;
        QVERIFY(session.start());
        QVERIFY(session.write(QStringLiteral("my backup.tar.gz"), "x"));
        TransferWatch watch(session.manager());
        // Goes through a string on purpose, to get a URL as it would arrive from encoded text,
        // with %20 in place of the space.
        const QUrl url(QUrl::fromLocalFile(session.path("my backup.tar.gz")).toString(QUrl::FullyEncoded));
        // Confirms the premise: without the encoded space in the URL, the check of the announced
        // name would show nothing.
        QVERIFY(url.toString(QUrl::FullyEncoded).contains("my%20backup"));
        session.manager()->uploadFile(url);
        QVERIFY(watch.ended());
        QCOMPARE(session.server.lastRequest("Transfers.CreateUpload").params.value("fileName").toString(),
                 QStringLiteral("my backup.tar.gz"));
    }

    // The announcement's "configurationError" passes when it names no error,
    // is empty or is missing.
    void aRestoreUploadGoesThroughTheConfiguration_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QVariant>("configurationError");
        const QVariant noError(QStringLiteral("ConfigurationErrorNoError"));
        QTest::newRow("the user's name") << "restore-me.tar.gz" << "restore-me.tar.gz" << noError;
        // An empty name makes the test call the overload without a name, and the manager then has
        // to announce the name of the local file.
        QTest::newRow("no name: the file's own") << "" << "local.tar.gz" << noError;
        QTest::newRow("an empty error key") << "" << "local.tar.gz" << QVariant(QString());
        // An invalid variant leaves the key out of the reply, unlike the row above, where the key
        // is present with an empty text.
        QTest::newRow("no error key") << "" << "local.tar.gz" << QVariant();
    }

    void aRestoreUploadGoesThroughTheConfiguration()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, announced);
        QFETCH(QVariant, configurationError);
        TransferSession session;
        QVERIFY(session.start());
        // Starts from the regular reply, so the transfer it announces is a real one, and changes
        // nothing but the error key. The value is captured as a copy, while the session is
        // captured by reference and outlives the handler's use.
        TestServer::Handler announce = [&session, configurationError](const TestServerRequest &request) {
            TestServerReply reply = session.transfers.reply(request);
            // Removed first, so that the row alone decides whether the key is there.
            reply.params.remove(QStringLiteral("configurationError"));
            if (configurationError.isValid())
                reply.params.insert(QStringLiteral("configurationError"), configurationError);
            return reply;
        };
        session.server.setHandler(QStringLiteral("Configuration.UploadAndRestoreBackup"), announce);
        const QByteArray bytes = TestBackups::sampleBytes(100000, 11);
        QVERIFY(session.write(QStringLiteral("local.tar.gz"), bytes));
        TransferWatch watch(session.manager());
        if (fileName.isEmpty())
            session.configurationManager()->uploadAndRestoreBackup(session.url(QStringLiteral("local.tar.gz")));
        else
            session.configurationManager()->uploadAndRestoreBackup(session.url(QStringLiteral("local.tar.gz")),
                                                                   fileName);
        QVERIFY(watch.ended());
        QCOMPARE(watch.uploadFinished.count(), 1);
        const TestServerRequest announcement = session.server.lastRequest("Configuration.UploadAndRestoreBackup");
        // Compared as a whole map, so a parameter beyond the name and the size would fail. An
        // upload started through the configuration then takes the same path as a plain one, which
        // is why the same watch sees it finish.
        QCOMPARE(announcement.params, (QVariantMap{{"fileName", announced}, {"size", 100000}}));
        QCOMPARE(session.transfers.lastTransfer().received, bytes);
        // The backup is restored under the announced name, whether that came from the user or from
        // the file.
        QCOMPARE(session.backups.restoredFiles, QStringList{announced});
    }

    // The session is not started in the usual way. It connects to a cloud host whose URL leads to
    // the proxy, so both the session and the later transfer depend on the tunnel.
    void aDownloadTakesATunnelOfItsOwnThroughTheProxy()
    {
        TransferSession session;
        FakeTunnelProxy proxy;
        // Tells the proxy where its tunnels end, and so has to be set before the host is
        // connected.
        proxy.coreServer = session.server.url(QStringLiteral("zintu"));
        ZintuHost *host = session.fixture.hosts.createCloudHost(
                QStringLiteral("Remote"), proxy.url(QStringLiteral("tunnel"), session.server.serverUuid()));
        host->setUuid(session.server.serverUuid());
        session.client()->connectToHost(host);
        // A filled list of vendors shows that the session has loaded its data through the tunnel,
        // which is later than the mere connection.
        QVERIFY(QTest::qWaitFor([&session]() { return session.fixture.thingManager()->vendors()->rowCount() > 0; },
                                10000));
        // The count before the transfer is the baseline for the one afterwards: one tunnel now,
        // two once the download has run.
        QCOMPARE(proxy.linkCount(), 1);

        const QByteArray bytes = TestBackups::sampleBytes(150001, 13);
        TransferWatch watch(session.manager());
        session.manager()->downloadFile(session.transfers.offerDownload("tunnelled.tar.gz", bytes),
                                        session.url("tunnelled.tar.gz"));
        QVERIFY(watch.ended());
        QCOMPARE(watch.error(), QString());
        QCOMPARE(session.read(QStringLiteral("tunnelled.tar.gz")), bytes);
        // Two tunnels to the one server: the session's and the transfer's,
        // which reaches the server's plain TCP listener as a connection of
        // its own.
        QCOMPARE(proxy.linkCount(), 2);
        const QList<TestServerRequest> requests = session.transferRequests();
        QCOMPARE(requests.first().method, QStringLiteral("Transfer.Connect"));
        // The server sees the scheme of its own listener and not that of the tunnel, since the
        // tunnel ends at the proxy.
        QCOMPARE(session.server.connectionScheme(requests.first().connectionId), QStringLiteral("zintu"));
        QVERIFY(requests.first().connectionId != session.server.lastRequest("JSONRPC.Hello").connectionId);
    }

    // The rows fix how a taken name is changed: numbering starts at 2, goes on to the next free
    // number, and the number stands before the suffix. In "local.tar.gz" the suffix is the whole
    // ".tar.gz", so the result is "local (2).tar.gz" and not "local.tar (2).gz".
    void aDownloadKeepsFilesOfTheSameName_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("written");
        QTest::newRow("free name") << "local.tar.gz" << QStringList() << "local.tar.gz";
        QTest::newRow("taken") << "local.tar.gz" << QStringList{"local.tar.gz"} << "local (2).tar.gz";
        QTest::newRow("numbered one taken too")
                << "local.tar.gz" << QStringList{"local.tar.gz", "local (2).tar.gz"} << "local (3).tar.gz";
        QTest::newRow("one suffix") << "notes.backup" << QStringList{"notes.backup"} << "notes (2).backup";
        QTest::newRow("no suffix") << "archive" << QStringList{"archive"} << "archive (2)";
    }

    void aDownloadKeepsFilesOfTheSameName()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, existing);
        QFETCH(QString, written);
        TransferSession session;
        QVERIFY(session.start());
        // Each existing file holds its own name as content, so the later comparison notices a file
        // that was overwritten as well as one that was swapped with another.
        for (const QString &name : existing)
            QVERIFY(session.write(name, "kept: " + name.toUtf8()));
        const QByteArray bytes = TestBackups::sampleBytes(1000, 3);
        const QString downloadId = session.transfers.offerDownload(QStringLiteral("server.tar.gz"), bytes);
        TransferWatch watch(session.manager());

        session.manager()->downloadFile(downloadId, session.url(target));
        QVERIFY(watch.ended());

        QCOMPARE(watch.errors.count(), 0);
        // The finished signal names the file that was really written. With a taken name it differs
        // from the URL the download was started with.
        QCOMPARE(watch.downloadFinished.first(), (QVariantList{downloadId, session.url(written)}));
        QCOMPARE(session.read(written), bytes);
        for (const QString &name : existing)
            QCOMPARE(session.read(name), "kept: " + name.toUtf8());
        // A backup holds the server's whole configuration.
        const QFileDevice::Permissions permissions = QFile::permissions(session.path(written));
        QVERIFY(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        // QFileDevice keeps one hexadecimal digit for each class of users, and the two lowest
        // digits are the group and the others. The mask therefore picks their read, write and
        // execute bits, all of which must be clear.
        const QFileDevice::Permissions groupAndOthers(0x0077);
        QCOMPARE(permissions & groupAndOthers, QFileDevice::Permissions());
    }

    // The target name is taken by an older backup, and the drop comes in the middle of the
    // transfer. This shows that a partial download neither replaces the old file nor leaves one of
    // its own.
    void theSessionDroppingEndsTheTransferAndLeavesTheTargetAsItWas()
    {
        TransferSession session;
        QVERIFY(session.start());
        QVERIFY(session.write(QStringLiteral("kept.tar.gz"), "the earlier backup"));
        // The second chunk never comes.
        session.server.setReply(QStringLiteral("Transfer.RequestChunk"), 2, TestServerReply::none());
        TransferWatch watch(session.manager());
        const QString downloadId =
                session.transfers.offerDownload("server.tar.gz", TestBackups::sampleBytes(150001, 1));
        session.manager()->downloadFile(downloadId, session.url("kept.tar.gz"));
        QVERIFY(session.server.waitForRequests(QStringLiteral("Transfer.RequestChunk"), 2));
        // The first of three chunks has been counted, so the drop hits a transfer that has already
        // received data.
        QVERIFY(session.manager()->progress() > 0);

        // Closes the session's connection alone, found through its Hello request. The transfer's
        // link is still open at this moment, so the failure has to come from the loss of the
        // session.
        session.server.closeConnections(session.server.lastRequest("JSONRPC.Hello").connectionId);
        QVERIFY(watch.ended());
        QCOMPARE(watch.errors.count(), 1);
        QCOMPARE(watch.error(), QStringLiteral("The server connection was lost."));
        // The failed signal carries the id the download was started with and the same text as the
        // error.
        QCOMPARE(watch.downloadFailed.first(), (QVariantList{downloadId, "The server connection was lost."}));
        QCOMPARE(session.read(QStringLiteral("kept.tar.gz")), QByteArray("the earlier backup"));
        QCOMPARE(session.files(), QStringList{"kept.tar.gz"});
        // After the failure the manager is back in the state of a new one: not busy, no status
        // text and no progress.
        QVERIFY(!session.manager()->busy());
        QCOMPARE(session.manager()->statusText(), QString());
        QCOMPARE(session.manager()->progress(), 0.0);
        // The transfer connection goes too.
        QTRY_COMPARE(session.server.connectionCount(), 0);
    }

    void theSessionDroppingWhileIdleChangesNothing()
    {
        TransferSession session;
        QVERIFY(session.start());
        TransferWatch watch(session.manager());
        session.server.closeConnections();
        // Waits until the client has noticed the loss. Checked right after the close, the counters
        // would be empty in any case.
        QTRY_VERIFY(!session.client()->connected());
        QCOMPARE(watch.errors.count(), 0);
        QVERIFY(watch.texts.isEmpty());
    }

    void withoutABluetoothAdapterTheTransferFails()
    {
        TransferSession session;
        // The session is not started, because this test connects a host of its own further down.
        // The folder is checked here so that the final look into it means something.
        QVERIFY(session.folder.isValid());
        ZintuConnection *connection = session.client()->connection();
        // For the first connection the Bluetooth scheme leads to the server's TCP listener, so the
        // session comes up without an adapter.
        connection->registerTransport(
                new RedirectingTransportFactory(QStringLiteral("rfcom"), session.server.url(QStringLiteral("zintu"))));
        const QUrl url(QStringLiteral("rfcom://?mac=00:1A:7D:DA:71:13&name=zintu-box"));
        ZintuHost *host =
                session.fixture.hosts.createHost(QStringLiteral("Box"), url, Connection::BearerTypeLoopback);
        host->setUuid(session.server.serverUuid());
        session.client()->connectToHost(host);
        QTRY_VERIFY_WITH_TIMEOUT(session.client()->connected(), 10000);
        // The client still believes in the Bluetooth URL, because the transport reports what it
        // was asked for. The transfer is thus expected to open its own link over the same scheme.
        QCOMPARE(session.client()->currentConnection()->url(), url);
        // The transfer gets a real Bluetooth transport, on a machine that
        // has no adapter.
        connection->registerTransport(new BluetoothTransportFactoy());

        TransferWatch watch(session.manager());
        const QString downloadId = session.transfers.offerDownload("box.tar.gz", "bytes");
        session.manager()->downloadFile(downloadId, session.url("box.tar.gz"));
        QVERIFY(watch.ended());
        QCOMPARE(watch.downloadFailed.count(), 1);
        // A transport without an adapter may report an error or simply close, and either text is
        // accepted.
        QVERIFY2(watch.error() == QStringLiteral("The transfer connection reported an error.")
                         || watch.error() == QStringLiteral("The transfer connection was closed unexpectedly."),
                 qPrintable(watch.error()));
        // No connect command reached the server, which also shows that the transfer did not use
        // the redirecting transport of the session.
        QCOMPARE(session.server.requestCount(QStringLiteral("Transfer.Connect")), 0);
        QVERIFY(session.files().isEmpty());
    }

    // The name comes from the server, so the rows fix what may become a local file. Folders are
    // cut off at slashes and backslashes alike, and a name that is then unsuitable is replaced as
    // a whole by "backup" instead of being repaired.
    void aLocalNameIsOnlyTheLastPartOfTheServersName_data()
    {
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<QString>("localName");

        QTest::newRow("a plain name") << "zintu-backup-2024-03-10.tar.gz" << "zintu-backup-2024-03-10.tar.gz";
        QTest::newRow("letters beyond ASCII") << "Sicherung-März.tar.gz" << "Sicherung-März.tar.gz";
        QTest::newRow("a path") << "/var/lib/zintu/backups/b.tar.gz" << "b.tar.gz";
        QTest::newRow("a Windows path") << "C:\\backups\\b.tar.gz" << "b.tar.gz";
        QTest::newRow("climbing up") << "../../home/user/.profile" << "backup";
        // Two dots anywhere in the server's name are enough for the replacement, even though the
        // last part, "b.tar.gz", would be acceptable on its own.
        QTest::newRow("climbing up the other way") << "..\\..\\b.tar.gz" << "backup";
        QTest::newRow("two dots inside") << "b..tar.gz" << "backup";
        QTest::newRow("hidden") << ".b.tar.gz" << "backup";
        QTest::newRow("hidden in a folder") << "backups/.b" << "backup";
        // Control characters and characters that turn the reading direction would make the shown
        // name differ from the real one, so they lead to the replacement too.
        QTest::newRow("a line feed") << "b\n.tar.gz" << "backup";
        QTest::newRow("a bell") << QStringLiteral("b\a.tar.gz") << "backup";
        QTest::newRow("a direction override") << QStringLiteral("b\u202Ezg.rat.tar.gz") << "backup";
        // Nothing follows the last slash, so the name is empty and is treated like the empty name
        // below.
        QTest::newRow("a folder") << "backups/" << "backup";
        QTest::newRow("nothing") << "" << "backup";
    }

    void aLocalNameIsOnlyTheLastPartOfTheServersName()
    {
        QFETCH(QString, serverName);
        QFETCH(QString, localName);
        QCOMPARE(TransfersManager::localFileName(serverName), localName);
    }

    // The folder may be given as a path or as a file URL, and the result is a file URL in both
    // cases. An empty result means that there is no local folder to write to.
    void theTargetIsTheLocalNameInTheUsersFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<QUrl>("target");

        QTest::newRow("a path") << "/home/user/Backups" << "/var/lib/b.tar.gz"
                                << QUrl::fromLocalFile("/home/user/Backups/b.tar.gz");
        // The folder's %20 has to be decoded once. Left encoded, it would name a different folder.
        QTest::newRow("a file URL with a space") << "file:///home/user/My%20Backups" << "b.tar.gz"
                                                 << QUrl::fromLocalFile("/home/user/My Backups/b.tar.gz");
        // The hash sign belongs to the path here. Read as a URL, the text would lose everything
        // from the sign on as a fragment.
        QTest::newRow("a folder with a hash sign") << "/tmp/#1" << "b.tar.gz" << QUrl::fromLocalFile("/tmp/#1/b.tar.gz");
        // The server's name passes through the same rule as in localFileName, so it cannot lead
        // out of the chosen folder: "../b.tar.gz" becomes "backup" inside it.
        QTest::newRow("a name that climbs") << "/tmp" << "../b.tar.gz" << QUrl::fromLocalFile("/tmp/backup");
        QTest::newRow("no folder") << "" << "b.tar.gz" << QUrl();
        // A URL that is not a local file gives an empty target, just as a missing folder does.
        QTest::newRow("a web folder") << "https://example.com/" << "b.tar.gz" << QUrl();
    }

    void theTargetIsTheLocalNameInTheUsersFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, serverName);
        QFETCH(QUrl, target);
        QCOMPARE(TransfersManager::downloadTarget(folder, serverName), target);
    }

    // The notification comes from the server unasked. The manager passes on its id, name and size
    // as a signal and leaves the decision to download to others, so it must stay idle.
    void aDownloadAnnouncedByTheServerIsPassedOn()
    {
        TransferSession session;
        QVERIFY(session.start());
        QSignalSpy available(session.manager(), &TransfersManager::downloadAvailable);
        // The size of 5000000000 does not fit in 32 bits, so a narrowing conversion on the way to
        // the signal would change it.
        session.server.sendNotification(QStringLiteral("Transfers.DownloadAvailable"),
                                        {{"downloadId", "d-7"}, {"fileName", "big.tar.gz"}, {"size", qlonglong(5000000000)}});
        // The notification has to be delivered and handled before the signals are counted.
        QVERIFY(session.fixture.sync());
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.first(), (QVariantList{"d-7", "big.tar.gz", qlonglong(5000000000)}));
        QVERIFY(!session.manager()->busy());
    }
};

QTEST_GUILESS_MAIN(TestTransfersManager)
#include "tst_transfersmanager.moc"
