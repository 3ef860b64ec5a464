// Every way a backup transfer is refused or fails, on the session and on
// the transfer connection, as one table; what the transfer connection makes
// of replies cut or joined in odd places; and whom it gives the token to.

#include "admin/transferconnection.h"
#include "admin/transfersmanager.h"

#include "connection/transport/zintuconnection.h"
#include "faketransport.h"
#include "testlogcapture.h"
#include "transfersession.h"

#include <QtTest>

#include <functional>

namespace {

// What the download target holds beforehand. Reading it back unchanged shows that a failed
// transfer did not touch the file.
const QByteArray earlier("the earlier backup");

// Restore differs from Upload in where it starts, at the configuration manager, and in the command
// that announces it. From there both are reported through the same upload signals.
enum class Action { Download, Upload, Restore };

// Prepares the server (or the session) for one row, after the session is up.
using Setup = std::function<void(TransferSession &session)>;

// Transports of no kind at all.
class NoTransportFactory : public ZintuTransportInterfaceFactory
{
public:
    // Claims the scheme but returns null from createTransport(). The lookup by scheme succeeds, so
    // the failure has to be noticed when the transport is asked for.
    explicit NoTransportFactory(const QString &scheme)
        : m_scheme(scheme)
    {
    }
    ZintuTransportInterface *createTransport(QObject *) const override { return nullptr; }
    QStringList supportedSchemes() const override { return {m_scheme}; }

private:
    QString m_scheme;
};

// Scripts the answer to one chunk request, counted from 1. Call 2 is thus a chunk in the middle of
// the download, after data has already arrived. Commands on the link are numbered from 1 with the
// connect first, so call 1 carries command id 2.
void replyToChunk(TransferSession &session, int call, const TestServerReply &reply)
{
    session.server.setReply(QStringLiteral("Transfer.RequestChunk"), call, reply);
}

} // namespace

// Actions and setup functions travel through the test tables as QVariants, which needs both
// declared as meta-types.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Setup)

class TestTransferFailures : public QObject
{
    Q_OBJECT

private:
    // Starts the row's transfer of a file of three and a bit chunks; the
    // download goes to "earlier.tar.gz", which holds an earlier backup.
    static void start(TransferSession &session, Action action, const QUrl &target = QUrl())
    {
        // 196708 bytes: three full chunks of 65536 and a last one of 100. Failures scripted for
        // the second chunk request therefore fall in the middle of the file. The upload file is
        // written for downloads too, so it shows up in the folder whatever the action.
        const QByteArray bytes = TestBackups::sampleBytes(3 * 65536 + 100, 21);
        // A failing QVERIFY returns from this helper only; the calling test goes on and fails at
        // its own checks.
        QVERIFY(session.write(QStringLiteral("upload.tar.gz"), bytes));
        switch (action) {
        case Action::Download:
            // The server has to know the download before it can be asked for, and offerDownload()
            // gives the id to ask with. The first offer of a session is "download-1", which the
            // tests rely on.
            session.manager()->downloadFile(session.transfers.offerDownload("server.tar.gz", bytes),
                                            target.isEmpty() ? session.url("earlier.tar.gz") : target);
            break;
        case Action::Upload:
            session.manager()->uploadFile(session.url(QStringLiteral("upload.tar.gz")));
            break;
        case Action::Restore:
            // The configuration manager passes the file on to the transfers manager, so the
            // outcome is still watched there.
            session.configurationManager()->uploadAndRestoreBackup(session.url(QStringLiteral("upload.tar.gz")));
            break;
        }
    }

    // Starts a download whose announcement the server holds back.
    static void startHeldDownload(TransferSession &session)
    {
        // The order matters: the session has to be up, and the hold in place before the download
        // starts, or the announcement would be answered at once. On return the manager is busy,
        // and the test decides when the reply comes.
        QVERIFY(session.start());
        session.server.holdBack(QStringLiteral("Transfers.StartDownload"));
        start(session, Action::Download);
        QVERIFY(session.server.waitForRequest(QStringLiteral("Transfers.StartDownload")));
    }

private slots:
    void refusalsChangeNothing_data()
    {
        // "source" is the URL given to the call, which for a download is the target. "{folder}" in
        // it stands for the session's folder, known only once the test runs.
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("error");

        QTest::newRow("a download to no URL") << Action::Download << "" << "Invalid download target.";
        QTest::newRow("a download to a web address")
                << Action::Download << "https://example.com/backup.tar.gz" << "Invalid download target.";
        QTest::newRow("a download into resources") << Action::Download << "qrc:/backup.tar.gz"
                                                   << "Invalid download target.";
        // "earlier.tar.gz" is a file, so no directory can be made below it. The URL itself is a
        // good local one, and the refusal comes from the file system.
        QTest::newRow("a download below a file")
                << Action::Download << "file:{folder}/earlier.tar.gz/sub/backup.tar.gz"
                << "Could not create the selected download directory.";
        QTest::newRow("an upload of no URL") << Action::Upload << "" << "Invalid upload source.";
        QTest::newRow("an upload of a web address")
                << Action::Upload << "https://example.com/backup.tar.gz" << "Invalid upload source.";
        // The path is valid and local, so this gets past the URL check and fails when the file is
        // opened.
        QTest::newRow("an upload of a missing file") << Action::Upload << "file:{folder}/missing.tar.gz"
                                                     << "The selected upload file could not be opened.";
    }

    void refusalsChangeNothing()
    {
        QFETCH(Action, action);
        QFETCH(QString, source);
        QFETCH(QString, error);
        TransferSession session;
        QVERIFY(session.start());
        QVERIFY(session.write(QStringLiteral("earlier.tar.gz"), earlier));
        // Watching starts after the session is up and the file is written, so whatever is counted
        // comes from the one call below.
        TransferWatch watch(session.manager());
        QSignalSpy busy(session.manager(), &TransfersManager::busyChanged);
        const QUrl url(source.replace(QStringLiteral("{folder}"), session.folder.path()));
        // The table holds downloads and uploads only; there is no row for a restore. The id need
        // not exist on the server, as the call is refused before it is sent.
        if (action == Action::Download)
            session.manager()->downloadFile(QStringLiteral("download-1"), url);
        else
            session.manager()->uploadFile(url);
        // A refusal is reported as an error but not as a failed transfer, because no transfer had
        // begun. The busy state must not even flicker, hence the count of its signal instead of a
        // look at its value afterwards.
        QCOMPARE(watch.errors.count(), 1);
        QCOMPARE(watch.error(), error);
        QCOMPARE(watch.downloadFailed.count() + watch.uploadFailed.count(), 0);
        QCOMPARE(busy.count(), 0);
        QVERIFY(watch.texts.isEmpty());
        QVERIFY(watch.progress.isEmpty());
        // The requests are counted after the sync, so that a command sent by mistake had the time
        // to arrive.
        QVERIFY(session.fixture.sync());
        QCOMPARE(session.server.requestCount("Transfers.StartDownload")
                         + session.server.requestCount("Transfers.CreateUpload"),
                 0);
        // Neither a new file nor a partial one may be left in the folder.
        QCOMPARE(session.files(), QStringList{"earlier.tar.gz"});
    }

    void withoutAServerNothingStarts()
    {
        // The session is not started, so the client has no server. Source and target are both
        // usable, which leaves the missing connection as the one reason to refuse.
        TransferSession session;
        QVERIFY(session.write(QStringLiteral("upload.tar.gz"), "x"));
        TransferWatch watch(session.manager());
        session.manager()->downloadFile(QStringLiteral("download-1"), session.url("a.tar.gz"));
        session.manager()->uploadFile(session.url("upload.tar.gz"));
        QCOMPARE(watch.errors.count(), 2);
        for (const QList<QVariant> &error : qAsConst(watch.errors))
            QCOMPARE(error.at(0).toString(), QStringLiteral("Not connected to a zintu server."));
        QVERIFY(!session.manager()->busy());
        // The target must not be created ahead of the check.
        QVERIFY(!QFile::exists(session.path("a.tar.gz")));
    }

    void aSecondTransferWaitsForTheFirst()
    {
        TransferSession session;
        TransferWatch watch(session.manager());
        startHeldDownload(session);
        QCOMPARE(session.manager()->statusText(), QStringLiteral("Preparing download..."));

        // Both kinds of transfer are tried while the first still waits for its announcement: the
        // manager is busy from the call on, not from the moment the server answers.
        start(session, Action::Upload);
        session.manager()->downloadFile(QStringLiteral("download-9"), session.url("other.tar.gz"));
        QCOMPARE(watch.errors.count(), 2);
        QCOMPARE(watch.error(), QStringLiteral("Another transfer is already running."));
        // A failure signal here would look to a listener like the end of the first transfer. The
        // refusals therefore come as errors alone, and status and busy state stay those of the
        // first.
        QCOMPARE(watch.downloadFailed.count() + watch.uploadFailed.count(), 0);
        QVERIFY(session.manager()->busy());
        QCOMPARE(session.manager()->statusText(), QStringLiteral("Preparing download..."));

        // The first one goes on.
        const TestServerRequest held = session.server.heldRequests().first();
        // The held request gets the reply it would have had at once, and the download has to run
        // to its end as if nothing had come between.
        session.server.reply(held, session.transfers.reply(held));
        QVERIFY(QTest::qWaitFor([&watch]() { return watch.downloadFinished.count() == 1; }, 15000));
    }

    void aReplyToAnEarlierAnnouncementIsIgnored()
    {
        TransferSession session;
        TransferWatch watch(session.manager());
        startHeldDownload(session);
        const TestServerRequest held = session.server.heldRequests().first();

        // A reply that names another command: no transfer connection, no
        // change.
        const QVariantMap stale{{"transferId", "stale"},
                                {"transferToken", "stale-token"},
                                {"fileName", "stale.tar.gz"},
                                {"size", 5}};
        // The handler is called by name, as an arriving reply would call it. The id is one below
        // the command that waits, so the reply must be ignored although its contents are complete.
        // invokeMethod() returns false if no such handler exists, which keeps a renamed one from
        // passing unnoticed.
        QVERIFY(QMetaObject::invokeMethod(session.manager(), "startDownloadReply", Q_ARG(int, held.commandId() - 1),
                                          Q_ARG(QVariantMap, stale)));
        QCOMPARE(session.manager()->activeFileName(), QString());
        QCOMPARE(session.manager()->statusText(), QStringLiteral("Preparing download..."));
        // Now the id is right but the kind is wrong: a download waits, and the reply goes to the
        // handler for uploads. Matching the id alone would let it through.
        QVERIFY(QMetaObject::invokeMethod(session.manager(), "createUploadReply", Q_ARG(int, held.commandId()),
                                          Q_ARG(QVariantMap, stale)));
        QCOMPARE(session.manager()->activeFileName(), QString());

        session.server.reply(held, session.transfers.reply(held));
        QVERIFY(watch.ended());
        QCOMPARE(watch.downloadFinished.count(), 1);
        // One connect in all, and with the id of the genuine transfer: the stale replies opened no
        // link of their own.
        QCOMPARE(session.server.requestCount(QStringLiteral("Transfer.Connect")), 1);
        QCOMPARE(session.server.lastRequest(QStringLiteral("Transfer.Connect")).params.value("transferId").toString(),
                 session.transfers.lastTransfer().id);
    }

    void everyFailureEndsTheTransferAndLeavesTheTarget_data()
    {
        // The scheme picks the transport for the session and so for the transfer. Most rows use
        // the plain one; the others are spread over the table so that the same handling is seen on
        // WebSocket and TLS links as well.
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<Action>("action");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("error");

        const QString zintu = QStringLiteral("zintu");

        // On the session.
        QTest::newRow("an announcement without a token")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       // Everything but the token. Without it the transfer connection could not
                       // identify itself, so this must end before one is opened.
                       s.server.setReply("Transfers.StartDownload",
                                         TestServerReply::success({{"transferId", "t-1"}, {"fileName", "x"}}));
                   })
                << "The server rejected the download request.";
        QTest::newRow("an error reply to the announcement, with a token all the same")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       // The parameters alone would be enough to go on. The status has to be
                       // looked at first.
                       s.server.setReply("Transfers.StartDownload",
                                         TestServerReply::error("No such download",
                                                                {{"transferId", "t-1"}, {"transferToken", "x"}}));
                   })
                << "The server rejected the download request.";
        QTest::newRow("an upload announcement without an id")
                << zintu << Action::Upload << Setup([](TransferSession &s) {
                       // The counterpart for uploads: a token but no transfer id.
                       s.server.setReply("Transfers.CreateUpload", TestServerReply::success({{"transferToken", "x"}}));
                   })
                << "The server rejected the upload request.";
        QTest::newRow("a restore refused with a configuration error")
                << zintu << Action::Restore << Setup([](TransferSession &s) {
                       // The server's error code is passed on at the end of the message, so the
                       // text depends on what the reply carries.
                       s.transfers.acceptUploads("Configuration.UploadAndRestoreBackup",
                                                 "ConfigurationErrorBackupNotFound");
                   })
                << "Failed to prepare the backup restore upload: ConfigurationErrorBackupNotFound";

        // Opening the transfer connection.
        QTest::newRow("no transport for the scheme")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       // Registered once the session is up: the session keeps the link it has, and
                       // the new factory is used for the transfer link.
                       s.client()->connection()->registerTransport(new NoTransportFactory("zintu"));
                   })
                << "The current connection does not support file transfers.";
        // The factory does give a transport this time, but the transport turns the URL down, which
        // has its own message.
        QTest::newRow("a transport that refuses the URL")
                << zintu << Action::Upload << Setup([](TransferSession &s) {
                       // The factory keeps a pointer to the log, and the setup returns before the
                       // transfer starts. A log on the stack would be gone by then, so it is made
                       // on the heap with the manager as its parent.
                       auto *log = new FakeTransportLog;
                       log->setParent(s.manager());
                       log->refuseUrls = true;
                       s.client()->connection()->registerTransport(new FakeTransportFactory(log, {"zintu"}));
                   })
                << "Could not open the transfer connection.";
        // The session has already verified the first certificate. The server changes its identity
        // afterwards, so the transfer link is the first to see the other one.
        QTest::newRow("another certificate on the transfer connection, TLS")
                << "zintus" << Action::Download
                << Setup([](TransferSession &s) { s.server.setIdentity(TestCertificates::identity("impostor")); })
                << "The transfer connection could not be secured.";
        // The same on the WebSocket transport, where certificate errors come by another class of
        // Qt.
        QTest::newRow("another certificate on the transfer connection, secure WebSocket")
                << "wss" << Action::Upload
                << Setup([](TransferSession &s) { s.server.setIdentity(TestCertificates::identity("impostor")); })
                << "The transfer connection could not be secured.";
        QTest::newRow("the server closes the transfer connection")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       // The connect has arrived, so the link was up. It is closed in place of an
                       // answer, and just that connection: the session must survive, as the test
                       // checks at its end.
                       s.server.setHandler("Transfer.Connect", [&s](const TestServerRequest &request) {
                           s.server.closeConnections(request.connectionId);
                           return TestServerReply::none();
                       });
                   })
                << "The transfer connection was closed unexpectedly.";

        // The replies on it.
        QTest::newRow("an error with a text")
                << "ws" << Action::Download
                << Setup([](TransferSession &s) { replyToChunk(s, 2, TestServerReply::error("Disk on fire")); })
                << "Disk on fire";
        // An empty text from the server would leave the user with an empty message, so the general
        // one takes its place.
        QTest::newRow("an error without a text")
                << zintu << Action::Download
                << Setup([](TransferSession &s) { replyToChunk(s, 1, TestServerReply::error(QString())); })
                << "The transfer failed.";
        // The parameters look like those of a good connect reply. Reading them without checking
        // the status would start the download.
        QTest::newRow("an unauthorized connect")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       s.server.setReply("Transfer.Connect", TestServerReply::unauthorized(
                                                                     {{"direction", "download"}, {"size", 1}}));
                   })
                << "The transfer failed.";
        // Every byte has been sent by this point, and the reply even names the file. It still must
        // not be reported as a finished upload.
        QTest::newRow("an unauthorized finish is no finished upload")
                << zintu << Action::Upload << Setup([](TransferSession &s) {
                       s.server.setReply("Transfer.FinishUpload",
                                         TestServerReply::unauthorized({{"fileName", "upload.tar.gz"}, {"size", 1}}));
                   })
                << "The transfer failed.";
        // Each side states the direction at the connect, and a mismatch ends the transfer before
        // data moves the wrong way.
        QTest::newRow("a download told it is an upload")
                << zintu << Action::Download << Setup([](TransferSession &s) { s.transfers.connectDirection = "upload"; })
                << "The server returned an unexpected transfer direction.";
        QTest::newRow("an upload told it is a download")
                << zintu << Action::Upload << Setup([](TransferSession &s) { s.transfers.connectDirection = "download"; })
                << "The server returned an unexpected transfer direction.";
        // Any offset but zero means that the server skips the start of the file, which would leave
        // the download without its first bytes.
        QTest::newRow("a download resumed")
                << zintu << Action::Download << Setup([](TransferSession &s) { s.transfers.connectOffset = 1; })
                << "Resuming downloads is not supported yet.";
        // The file has 196708 bytes and the offset is 196709, the first value past its end.
        QTest::newRow("an upload resumed beyond its end")
                << zintu << Action::Upload
                << Setup([](TransferSession &s) { s.transfers.resumeOffset = 3 * 65536 + 101; })
                << "Could not resume the upload file.";
        // A negative offset has to be caught as well; a check against the size alone would let it
        // pass.
        QTest::newRow("an upload resumed before its start")
                << zintu << Action::Upload << Setup([](TransferSession &s) { s.transfers.resumeOffset = -1; })
                << "Could not resume the upload file.";
        // Without data and without the end there is no progress, and asking again could go on
        // forever. An empty chunk that is the last one is fine, as a later test shows.
        QTest::newRow("an empty chunk that is not the last")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       replyToChunk(s, 2, TestServerReply::success({{"data", ""}, {"finished", false}}));
                   })
                << "The server returned an empty download chunk.";
        // The exclamation mark is not in the Base64 alphabet. QByteArray::fromBase64() skips such
        // characters by default and returns what is left, so the decoding has to be strict for
        // this row to fail.
        QTest::newRow("a chunk of invalid Base64")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       replyToChunk(s, 2, TestServerReply::success({{"data", "QUJD!RA=="}, {"finished", false}}));
                   })
                << "The server returned invalid download data.";
        // The announced size is one more than the data: the server says that it has finished while
        // a byte is still missing.
        QTest::newRow("fewer bytes than announced")
                << "wss" << Action::Download << Setup([](TransferSession &s) { s.transfers.sizeSkew = 1; })
                << "The download does not match the announced size.";
        // The other way round, one byte more arrives than was announced.
        QTest::newRow("more bytes than announced")
                << "zintus" << Action::Download << Setup([](TransferSession &s) { s.transfers.sizeSkew = -1; })
                << "The download does not match the announced size.";
        // The count that the server confirms is one less than what was sent. Going on would leave
        // a gap in the uploaded file.
        QTest::newRow("an upload confirmed short")
                << zintu << Action::Upload << Setup([](TransferSession &s) { s.transfers.confirmationSkew = -1; })
                << "The server did not confirm the uploaded data.";
        // A count that is too high is just as wrong, so the comparison has to be for equality and
        // not for "at least". The row uses a restore, which shares the upload's path.
        QTest::newRow("an upload confirmed beyond what was sent")
                << "ws" << Action::Restore << Setup([](TransferSession &s) { s.transfers.confirmationSkew = 1; })
                << "The server did not confirm the uploaded data.";

        // Replies that no command waits for: one is out at a time.
        const QString noCommandWaits = QStringLiteral("The server sent a reply that no transfer command waits for.");
        // Both replies arrive in one piece. The first is good and is handled; the second has to be
        // judged by itself, against the command that is out at that moment.
        QTest::newRow("a stray reply in the same write as the connect reply")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       s.transfers.shape = [](const TestServerRequest &request, const TestServerReply &reply) {
                           // Other replies pass unchanged, so the announcement on the session is
                           // not affected.
                           if (request.method != QLatin1String("Transfer.Connect"))
                               return reply;
                           return reply.coalescedWith(
                                   QVariantMap{{"id", 4711}, {"status", "success"}, {"params", QVariantMap()}});
                       };
                   })
                << noCommandWaits;
        QTest::newRow("a chunk reply of an unknown id")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       s.transfers.shape = [](const TestServerRequest &request, const TestServerReply &reply) {
                           // Only the second chunk's reply gets the foreign id. The first chunk
                           // goes through, so the check has to hold for every reply and not just
                           // at the start.
                           return request.method == QLatin1String("Transfer.RequestChunk") && request.call == 2
                                   ? reply.withId(4711) : reply;
                       };
                   })
                << noCommandWaits;
        QTest::newRow("a chunk reply whose id is a string")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       s.transfers.shape = [](const TestServerRequest &request, const TestServerReply &reply) {
                           // The id is the right number, written as text. A QVariant turns "2"
                           // into 2 without complaint, so the type has to be checked along with
                           // the value.
                           return request.method == QLatin1String("Transfer.RequestChunk")
                                   ? reply.withId(QString::number(request.commandId())) : reply;
                       };
                   })
                << noCommandWaits;
        QTest::newRow("an upload confirmation whose id is a string")
                << "ws" << Action::Upload << Setup([](TransferSession &s) {
                       s.transfers.shape = [](const TestServerRequest &request, const TestServerReply &reply) {
                           // The same check on the way up: a confirmation counts only with a
                           // numeric id.
                           return request.method == QLatin1String("Transfer.UploadChunk")
                                   ? reply.withId(QString::number(request.commandId())) : reply;
                       };
                   })
                << noCommandWaits;

        // What arrives is no reply.
        QTest::newRow("a message that does not parse")
                << zintu << Action::Download
                << Setup([](TransferSession &s) { replyToChunk(s, 1, TestServerReply::raw("{\"id\": 2, oops}\n")); })
                << "The transfer failed.";
        // No brace opens here, so there is no structure to wait for; the complete line is what
        // shows that this is no reply.
        QTest::newRow("a line of garbage")
                << zintu << Action::Download
                << Setup([](TransferSession &s) { replyToChunk(s, 1, TestServerReply::raw("no JSON here\n")); })
                << "The transfer failed.";
        // The string is not closed in five mebibytes. No end of a message can be found, so the
        // amount of data has to end the link.
        QTest::newRow("a message without an end")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       replyToChunk(s, 1, TestServerReply::raw("{\"id\": 2, \"params\": {\"data\": \""
                                                               + QByteArray(5 * 1024 * 1024, 'A')));
                   })
                << "The transfer failed.";
        // Reading pauses at the limit: nothing more would ever come.
        QTest::newRow("a message without an end that fills the limit exactly")
                << zintu << Action::Download << Setup([](TransferSession &s) {
                       // The length of the opening is taken off the filler, so opening and filler
                       // together come to the limit exactly, without a byte beyond it.
                       const QByteArray start = "{\"id\": 2, \"params\": {\"data\": \"";
                       replyToChunk(s, 1, TestServerReply::raw(start + QByteArray(TransferConnection::MaximumMessageSize
                                                                                          - start.size(),
                                                                                  'A')));
                   })
                << "The transfer failed.";
    }

    void everyFailureEndsTheTransferAndLeavesTheTarget()
    {
        QFETCH(QString, scheme);
        QFETCH(Action, action);
        QFETCH(Setup, setup);
        QFETCH(QString, error);
        TransferSession session;
        QVERIFY(session.start(scheme));
        QVERIFY(session.write(QStringLiteral("earlier.tar.gz"), earlier));
        // Runs after the session is up and the earlier file is written, but before the watch, so
        // nothing the setup causes on the manager is counted.
        setup(session);
        TransferWatch watch(session.manager());
        // Debug output is switched on for all categories, because the search for the token below
        // is worth little if the chattiest messages are left out.
        TestLogCapture log(QStringLiteral("*.debug=true"));

        start(session, action);
        QVERIFY(watch.ended());

        // One error for the whole transfer, even where the link closes as a result of the first
        // failure and could report another.
        QCOMPARE(watch.errors.count(), 1);
        QCOMPARE(watch.error(), error);
        QCOMPARE(watch.downloadFinished.count() + watch.uploadFinished.count(), 0);
        // The failure signal of the transfer's own kind carries the same text as the general
        // error, and a download also names its id. A restore falls under the uploads.
        if (action == Action::Download) {
            QCOMPARE(watch.downloadFailed.count(), 1);
            QCOMPARE(watch.downloadFailed.first().at(0).toString(), QStringLiteral("download-1"));
            QCOMPARE(watch.downloadFailed.first().at(1).toString(), error);
        } else {
            QCOMPARE(watch.uploadFailed.count(), 1);
            QCOMPARE(watch.uploadFailed.first().at(1).toString(), error);
        }
        // The escaped quotes are there because QDebug puts them around a QString.
        QVERIFY(log.warnings().contains(QStringLiteral("TransfersManager: Transfer failed: \"%1\"").arg(error)));
        // Idle again, and nothing of the download anywhere.
        QVERIFY(!session.manager()->busy());
        // Texts and progress go back to their idle values, so a later transfer does not start with
        // the leftovers of this one.
        QCOMPARE(session.manager()->statusText(), QString());
        QCOMPARE(session.manager()->activeFileName(), QString());
        QCOMPARE(session.manager()->progress(), 0.0);
        // The earlier backup is intact even in the rows where some chunks had already arrived.
        QCOMPARE(session.read(QStringLiteral("earlier.tar.gz")), earlier);
        // The whole folder is compared, so a partial or temporary file beside the target would
        // show. "upload.tar.gz" comes from start().
        QCOMPARE(session.files(), (QStringList{"earlier.tar.gz", "upload.tar.gz"}));
        // The token is never logged.
        for (const TestTransfers::Transfer &transfer : session.transfers.transfers())
            QVERIFY(!log.text().contains(transfer.token));
        // The session stays.
        QVERIFY(session.fixture.sync());
        // A failed transfer takes down its own link and not the session's, even after garbage or a
        // foreign certificate.
        QVERIFY(session.client()->connected());
    }

    void aTargetThatCannotBeWrittenFailsAtTheConnectReply()
    {
        TransferSession session;
        QVERIFY(session.start());
        // A folder that exists gets past the checks made at the call, since its parent directory
        // is there. It cannot be opened for writing as a file, which shows only later.
        QVERIFY(QDir().mkpath(session.path(QStringLiteral("a folder"))));
        TransferWatch watch(session.manager());
        start(session, Action::Download, session.url(QStringLiteral("a folder")));
        QVERIFY(watch.ended());
        QCOMPARE(watch.error(), QStringLiteral("Could not open the selected download target."));
        // The target is opened at the connect reply, ahead of the first request for a chunk, so no
        // data is fetched that could not be stored.
        QCOMPARE(session.server.requestCount(QStringLiteral("Transfer.RequestChunk")), 0);
    }

    void anotherCertificateNeverGetsTheToken_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("TLS") << "zintus";
        QTest::newRow("secure WebSocket") << "wss";
    }

    void anotherCertificateNeverGetsTheToken()
    {
        QFETCH(QString, scheme);
        TransferSession session;
        QVERIFY(session.start(scheme));
        // Changed after the session has verified the first certificate, so only the transfer link
        // meets the new one.
        session.server.setIdentity(TestCertificates::identity(QStringLiteral("impostor")));
        TransferWatch watch(session.manager());
        start(session, Action::Download);
        QVERIFY(watch.ended());
        QCOMPARE(watch.error(), QStringLiteral("The transfer connection could not be secured."));
        // Counting parsed requests is not enough, as the token could have been sent in some other
        // form; the raw bytes are searched next.
        QCOMPARE(session.server.requestCount(QStringLiteral("Transfer.Connect")), 0);
        const QString token = session.transfers.lastTransfer().token;
        // Goes through the connections the server lists and looks for the token as plain text in
        // what was received on them.
        for (int id : session.server.connectionIds())
            QVERIFY(!session.server.receivedBytes(id).contains(token.toLatin1()));
    }

    void theTransferLinkExcusesTlsErrorsOnlyForTheVerifiedCertificate_data()
    {
        // "sameCertificate" says whether the link shows the certificate the session verified,
        // "errors" what TLS complains about, and "goesOn" whether the transfer may continue.
        QTest::addColumn<bool>("sameCertificate");
        QTest::addColumn<QList<int>>("errors");
        QTest::addColumn<bool>("goesOn");

        // Kept as an int because the column is a QList<int>; the test turns the numbers back into
        // QSslError values.
        const int selfSigned = QSslError::SelfSignedCertificate;
        QTest::newRow("self-signed, the verified one") << true << QList<int>{selfSigned} << true;
        QTest::newRow("host name, untrusted, the verified one")
                << true << QList<int>{QSslError::HostNameMismatch, QSslError::CertificateUntrusted} << true;
        // Without errors nothing has to be excused, and the certificate is the right one.
        QTest::newRow("no errors, the verified one") << true << QList<int>() << true;
        // The user trusted that certificate with its dates when the session
        // asked; no pin mends a revoked one.
        QTest::newRow("self-signed and expired, the verified one")
                << true << QList<int>{selfSigned, QSslError::CertificateExpired} << true;
        QTest::newRow("from an unknown authority, the verified one")
                << true << QList<int>{QSslError::UnableToGetLocalIssuerCertificate} << true;
        QTest::newRow("revoked, the verified one") << true << QList<int>{QSslError::CertificateRevoked} << false;
        // The same error is excused for the verified certificate when it comes with others, so
        // here it is the certificate that decides and not the kind of error.
        QTest::newRow("expired, another one") << false << QList<int>{QSslError::CertificateExpired} << false;
        QTest::newRow("self-signed, another one") << false << QList<int>{selfSigned} << false;
        // TLS itself is content here. The link must still be refused, so the certificate has to be
        // compared even when no error is reported.
        QTest::newRow("no errors, another one") << false << QList<int>() << false;
    }

    void theTransferLinkExcusesTlsErrorsOnlyForTheVerifiedCertificate()
    {
        QFETCH(bool, sameCertificate);
        QFETCH(QList<int>, errors);
        QFETCH(bool, goesOn);
        TransferSession session;
        QVERIFY(session.start(QStringLiteral("zintus")));
        // The session runs over a real TLS link, which is where the certificate to compare with
        // comes from. A null one would make the rows meaningless.
        const QSslCertificate verified = session.client()->verifiedServerCertificate();
        QVERIFY(!verified.isNull());
        const QSslCertificate shown =
                sameCertificate ? verified : TestCertificates::identity(QStringLiteral("impostor")).certificate;
        // From here on the transfer link is scripted: it claims to be encrypted and shows the
        // certificate chosen by the row.
        FakeTransportLog log;
        log.encrypted = true;
        log.certificate = shown;
        session.client()->connection()->registerTransport(new FakeTransportFactory(&log, {"zintus"}));
        TransferWatch watch(session.manager());

        start(session, Action::Download);
        // The transport is made only after the server has answered the announcement, so the test
        // has to wait for it.
        QVERIFY(QTest::qWaitFor([&log]() { return !log.transports.isEmpty(); }, TestBounds::pageSettles()));
        FakeTransport *transport = log.transports.first();
        // The transfer goes to the same address as the session.
        QCOMPARE(transport->url(), session.client()->currentConnection()->url());
        QList<QSslError> sslErrors;
        for (int error : errors)
            sslErrors << QSslError(QSslError::SslError(error), shown);
        // A link without errors would not send this signal, so the rows with an empty list go
        // straight to the success below.
        if (!sslErrors.isEmpty())
            transport->reportSslErrors(sslErrors);
        // All or nothing: either the full list is excused or none of it. Excusing a part would
        // leave the outcome to the remaining errors.
        QCOMPARE(transport->ignoredErrors, goesOn ? sslErrors : QList<QSslError>());
        if (transport)
            transport->succeed();

        // The success was played for refused links too. For them it must not lead to a command,
        // which is what the empty list of sent commands shows.
        if (goesOn) {
            QCOMPARE(watch.errors.count(), 0);
            // Just the connect is out; the next command has to wait for its reply.
            QCOMPARE(transport->sent.size(), 1);
            QVERIFY(transport->sent.first().contains("\"method\":\"Transfer.Connect\""));
            QVERIFY(transport->sent.first().endsWith('\n'));
            // With its quotes this looks for a key named exactly "token", so "transferToken" does
            // not match.
            QVERIFY(!transport->sent.first().contains("\"token\""));
            // The link drops before the reply.
            transport->drop();
            QCOMPARE(watch.error(), QStringLiteral("The transfer connection was closed unexpectedly."));
        } else {
            QCOMPARE(watch.error(), QStringLiteral("The transfer connection could not be secured."));
            QVERIFY(transport->sent.isEmpty());
            // Whether the refusal came from the errors or from the comparison, the link is closed
            // once.
            QCOMPARE(transport->disconnectCalls, 1);
        }
        QVERIFY(!session.manager()->busy());
    }

    void anEncryptedTransferLinkNeedsAVerifiedSession()
    {
        TransferSession session;
        QVERIFY(session.start(QStringLiteral("zintu")));
        // Over the plain scheme the session has no certificate, so there is nothing that a
        // certificate on the transfer link could be compared with.
        QVERIFY(session.client()->verifiedServerCertificate().isNull());
        FakeTransportLog log;
        log.encrypted = true;
        log.certificate = TestCertificates::identity().certificate;
        session.client()->connection()->registerTransport(new FakeTransportFactory(&log, {"zintu"}));
        TransferWatch watch(session.manager());
        start(session, Action::Upload);
        QVERIFY(QTest::qWaitFor([&log]() { return !log.transports.isEmpty(); }, TestBounds::pageSettles()));
        // A self-signed certificate is excused when it is the verified one. Here none was
        // verified, and an empty certificate must not count as a match.
        log.transports.first()->reportSslErrors({QSslError(QSslError::SelfSignedCertificate, log.certificate)});
        QCOMPARE(watch.error(), QStringLiteral("The transfer connection could not be secured."));
        QCOMPARE(watch.uploadFailed.count(), 1);
    }

    void aSocketErrorEndsTheTransfer()
    {
        TransferSession session;
        QVERIFY(session.start());
        FakeTransportLog log;
        session.client()->connection()->registerTransport(new FakeTransportFactory(&log, {"zintu"}));
        TransferWatch watch(session.manager());
        start(session, Action::Download);
        QVERIFY(QTest::qWaitFor([&log]() { return !log.transports.isEmpty(); }, TestBounds::pageSettles()));
        // The link has not come up yet, so this covers an error while connecting. It ends the
        // transfer with a single error and a single failure signal.
        log.transports.first()->fail(QAbstractSocket::NetworkError);
        QCOMPARE(watch.errors.count(), 1);
        QCOMPARE(watch.error(), QStringLiteral("The transfer connection reported an error."));
        QCOMPARE(watch.downloadFailed.count(), 1);
    }

    void repliesCutOrJoinedInOddPlacesStillMoveEveryByte_data()
    {
        QTest::addColumn<Setup>("setup");
        // "warned" is a part of the one warning expected in the log; empty means that there must
        // be none.
        QTest::addColumn<QString>("warned");

        QTest::newRow("the last chunk carries data and the end") << Setup([](TransferSession &) {}) << "";
        QTest::newRow("an empty last chunk") << Setup([](TransferSession &s) {
            // The rest comes without the end; the next, empty chunk ends it.
            s.transfers.shape = [](const TestServerRequest &, const TestServerReply &reply) {
                TestServerReply changed = reply;
                // Applies to the chunk that has the last 100 bytes. The manager has to ask once
                // more, and the answer, empty and finished, passes unchanged.
                if (changed.params.value("finished").toBool() && !changed.params.value("data").toString().isEmpty())
                    changed.params.insert("finished", false);
                return changed;
            };
        }) << "";
        // With 100000 bytes at a time the file comes in two chunks, 100000 and 96708. The first is
        // larger than 65536, so the manager must go by what arrives and not by what it asked for.
        QTest::newRow("chunks larger than asked for")
                << Setup([](TransferSession &s) { s.transfers.chunkSize = 100000; }) << "";
        // Applies to every reply the transfers make, the connect included, and not just to chunks.
        QTest::newRow("every reply in three pieces") << Setup([](TransferSession &s) {
            s.transfers.shape = [](const TestServerRequest &, const TestServerReply &reply) {
                return reply.splitInto(3);
            };
        }) << "";
    }

    void repliesCutOrJoinedInOddPlacesStillMoveEveryByte()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, warned);
        TransferSession session;
        QVERIFY(session.start());
        setup(session);
        TransferWatch watch(session.manager());
        TestLogCapture log(QStringLiteral("TransfersManager.debug=true"));
        // The same size and seed as in start(), which makes the same bytes. If one is changed, the
        // other has to follow.
        const QByteArray bytes = TestBackups::sampleBytes(3 * 65536 + 100, 21);
        // A new name, so the file can only come from this download.
        start(session, Action::Download, session.url(QStringLiteral("arrived.tar.gz")));
        QVERIFY(watch.ended());
        QCOMPARE(watch.error(), QString());
        QCOMPARE(watch.downloadFinished.count(), 1);
        QCOMPARE(session.read(QStringLiteral("arrived.tar.gz")), bytes);
        // Narrowed down to the manager's own warnings, so those of other classes do not decide the
        // test.
        const QStringList warnings = log.warnings().filter(QStringLiteral("TransfersManager"));
        if (warned.isEmpty())
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        else
            QCOMPARE(warnings.filter(warned).size(), 1);
    }

    void aRestoreWithoutAConfigurationErrorPasses()
    {
        TransferSession session;
        QVERIFY(session.start());
        // The counterpart of the refused restore in the table: the same command, accepted without
        // an error code.
        session.transfers.acceptUploads(QStringLiteral("Configuration.UploadAndRestoreBackup"));
        TransferWatch watch(session.manager());
        start(session, Action::Restore);
        QVERIFY(watch.ended());
        QCOMPARE(watch.error(), QString());
        // A restore has no signal of its own here; its upload counts as finished like any other.
        QCOMPARE(watch.uploadFinished.count(), 1);
    }

    void withoutATransfersManagerARestoreOnlyWarns()
    {
        // Without a client there is no transfers manager to hand the file to. The call has to
        // return after the warning instead of using a null pointer.
        ZintuConfiguration configuration(nullptr);
        // Has to come before the call. It also makes the warning a requirement, as QtTest fails a
        // test whose expected message does not appear.
        QTest::ignoreMessage(QtWarningMsg, "Transfers manager not available for backup restore upload");
        configuration.uploadAndRestoreBackup(QUrl::fromLocalFile(QStringLiteral("/tmp/backup.tar.gz")));
    }
};

QTEST_GUILESS_MAIN(TestTransferFailures)
#include "tst_transferfailures.moc"
