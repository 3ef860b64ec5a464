// What bounds a transfer: the size the server announced, the free space
// here, the person's consent to a large download, the time the server may
// take for each step, the person's cancel, and a server that floods the
// transfer link with replies.

#include "admin/transfersmanager.h"

#include "testlogcapture.h"
#include "transfersession.h"

#include <QStorageInfo>
#include <QtTest>

#include <functional>

namespace {

// Tests write this text to earlier.tar.gz before a transfer starts. Any overwrite or truncation of
// that file shows up when it is compared with this constant afterwards.
const QByteArray earlier("the earlier backup");
constexpr qint64 MiB = 1024 * 1024;
// 196708 bytes, which at 65536 bytes a chunk makes three full chunks and a last one of 100 bytes.
// Rows that name the second or third chunk therefore stop a transfer that still has chunks to
// come.
const qint64 sampleSize = 3 * 65536 + 100;

using Setup = std::function<void(TransferSession &session)>;

// Every chunk answered with a whole MiB, never the last one: a server that
// would write for ever.
void answerEveryChunkWithAMiB(TransferSession &session)
{
    // One decoded reply holds 1048576 bytes, more than the whole sample of 196708, so the first
    // chunk already goes past the announced size. Because "finished" stays false, the client has
    // to stop by its own count.
    session.server.setHandler(QStringLiteral("Transfer.RequestChunk"), [](const TestServerRequest &) {
        return TestServerReply::success(
                {{"data", QString::fromLatin1(QByteArray(MiB, 'x').toBase64())}, {"finished", false}});
    });
}

// The size the connect reply tells, whatever was announced.
void connectTells(TransferSession &session, qint64 size)
{
    // The shape hook receives the request together with the reply already built for it, so replies
    // to other methods must pass through unchanged. The size is captured by value because the hook
    // runs long after this function has returned.
    session.transfers.shape = [size](const TestServerRequest &request, const TestServerReply &reply) {
        if (request.method != QLatin1String("Transfer.Connect"))
            return reply;
        TestServerReply changed = reply;
        changed.params.insert(QStringLiteral("size"), size);
        return changed;
    };
}

qint64 freeSpace(const TransferSession &session)
{
    // Measured on the volume that holds the session's folder, since the downloads of these tests
    // are written there.
    return QStorageInfo(session.folder.path()).bytesAvailable();
}

} // namespace

// QTest::addColumn and QFETCH carry the setup functions through Qt's metatype system, which needs
// this declaration. It has to stand at global scope, outside the unnamed namespace, and before the
// first use of the type in the class below.
Q_DECLARE_METATYPE(Setup)

class TestTransferLimits : public QObject
{
    Q_OBJECT

private:
    // Starts a download of the sample into "earlier.tar.gz", which holds an
    // earlier backup.
    static QString startDownload(TransferSession &session)
    {
        // The seed 21 and the size fix the content: the consent test builds the same bytes again
        // to compare the written file, so the two calls must keep the same arguments. The id is
        // returned because the failure signal reports it.
        const QString id = session.transfers.offerDownload(QStringLiteral("server.tar.gz"),
                                                           TestBackups::sampleBytes(sampleSize, 21));
        session.manager()->downloadFile(id, session.url(QStringLiteral("earlier.tar.gz")));
        return id;
    }

    static void startUpload(TransferSession &session)
    {
        // A failing QVERIFY returns from this helper alone, before the upload is started. That
        // bare return is also why the helper is void.
        QVERIFY(session.write(QStringLiteral("upload.tar.gz"), TestBackups::sampleBytes(sampleSize, 22)));
        session.manager()->uploadFile(session.url(QStringLiteral("upload.tar.gz")));
    }

    // The transfer ended as failed with error, is idle, and the earlier
    // backup is untouched with no fragment beside it.
    static void verifyFailedAndClean(TransferSession &session, TransferWatch &watch, const QString &error)
    {
        QVERIFY(watch.ended());
        // The exact text matters, as it tells which limit ended the transfer. A transfer that
        // failed for another reason would pass the remaining checks just as well.
        QCOMPARE(watch.error(), error);
        QCOMPARE(watch.errors.count(), 1);
        // Both directions are summed so that one helper serves downloads and uploads: no finished
        // signal and exactly one failed signal, whichever kind ran.
        QCOMPARE(watch.downloadFinished.count() + watch.uploadFinished.count(), 0);
        QCOMPARE(watch.downloadFailed.count() + watch.uploadFailed.count(), 1);
        QVERIFY(!session.manager()->busy());
        QVERIFY(!session.manager()->awaitingConfirmation());
        QCOMPARE(session.read(QStringLiteral("earlier.tar.gz")), earlier);
        // The second list allows for the source file of an upload test. A partly written download
        // under whatever name would make the folder differ from both lists.
        const QStringList files = session.files();
        QVERIFY2(files == QStringList{"earlier.tar.gz"}
                         || files == (QStringList{"earlier.tar.gz", "upload.tar.gz"}),
                 qPrintable(files.join(", ")));
    }

    // The next transfer runs: nothing of the ended one is left in the way.
    static void verifyTheNextTransferRuns(TransferSession &session)
    {
        // Tests may have replaced these two handlers with misbehaving ones, so they are pointed
        // back at the regular replies. The lambda captures the session by reference, which holds
        // as long as the test's session lives.
        for (const QString &method : {QStringLiteral("Transfer.Connect"), QStringLiteral("Transfer.RequestChunk")}) {
            session.server.setHandler(method, [&session](const TestServerRequest &request) {
                return session.transfers.reply(request);
            });
        }
        // The shape and the skew would falsify the next announcement too. With both cleared, the
        // server tells the true 1000 bytes.
        session.transfers.shape = nullptr;
        session.transfers.sizeSkew = 0;
        // A watch of its own starts with empty counters, so the error of the ended transfer cannot
        // be mistaken for one of this transfer.
        TransferWatch next(session.manager());
        const QByteArray bytes = TestBackups::sampleBytes(1000, 5);
        session.manager()->downloadFile(session.transfers.offerDownload(QStringLiteral("next.tar.gz"), bytes),
                                        session.url(QStringLiteral("next.tar.gz")));
        QVERIFY(next.ended());
        QCOMPARE(next.error(), QString());
        QCOMPARE(session.read(QStringLiteral("next.tar.gz")), bytes);
    }

private slots:
    // Each row carries a function that bends the server, the expected error, and the commands that
    // may reach the transfer link before the client gives up. The list of commands pins down the
    // step at which the limit takes hold.
    void aDownloadIsBoundedByItsAnnouncedSize_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("error");
        // The transfer commands that reached the server.
        QTest::addColumn<QStringList>("commands");

        QTest::newRow("no size announced, and chunks without end")
                << Setup([](TransferSession &s) {
                       // The skew is added to the real size, so 196708 - 196708 announces 0. The
                       // refusal comes before a link is opened, hence the empty list of commands.
                       s.transfers.sizeSkew = -sampleSize;
                       answerEveryChunkWithAMiB(s);
                   })
                << "The server did not tell the size of the download." << QStringList();
        QTest::newRow("no size on the link, and chunks without end")
                << Setup([](TransferSession &s) {
                       // The announcement is right here and the link contradicts it with 0, so the
                       // transfer ends on the connect reply, before a chunk is requested.
                       connectTells(s, 0);
                       answerEveryChunkWithAMiB(s);
                   })
                << "The download does not match the announced size." << QStringList{"Transfer.Connect"};
        QTest::newRow("a larger size on the link than announced")
                << Setup([](TransferSession &s) { connectTells(s, sampleSize + MiB); })
                << "The download does not match the announced size." << QStringList{"Transfer.Connect"};
        QTest::newRow("chunks without end beyond the announced size")
                << Setup([](TransferSession &s) { answerEveryChunkWithAMiB(s); })
                << "The download does not match the announced size."
                << QStringList{"Transfer.Connect", "Transfer.RequestChunk"};
        // Announced are 196707 bytes. Three chunks bring 196608, still within the limit, and the
        // fourth brings 100 more for a total of 196708. The excess shows only there, after four
        // requests.
        QTest::newRow("one byte more than announced")
                << Setup([](TransferSession &s) { s.transfers.sizeSkew = -1; })
                << "The download does not match the announced size."
                << QStringList{"Transfer.Connect", "Transfer.RequestChunk", "Transfer.RequestChunk",
                               "Transfer.RequestChunk", "Transfer.RequestChunk"};
        // The extra GiB keeps the announced size above the free space even if some space is
        // released between this measurement and the client's own. The empty error selects the
        // check of the message's beginning in the test.
        QTest::newRow("more than the free space")
                << Setup([](TransferSession &s) { s.transfers.sizeSkew = freeSpace(s) + 1024 * MiB; })
                << "" << QStringList();
    }

    void aDownloadIsBoundedByItsAnnouncedSize()
    {
        QFETCH(Setup, setup);
        QFETCH(QString, error);
        QFETCH(QStringList, commands);
        TransferSession session;
        QVERIFY(session.start());
        QVERIFY(session.write(QStringLiteral("earlier.tar.gz"), earlier));
        // The setup has to run after the start, as it changes the running server and measures the
        // session's folder, and before the download, whose announcement it may alter.
        setup(session);
        TransferWatch watch(session.manager());

        startDownload(session);
        QVERIFY(watch.ended());
        // The row about free space leaves its error empty, and only the beginning of the message
        // is compared for it.
        if (error.isEmpty())
            QVERIFY2(watch.error().startsWith(QStringLiteral("There is not enough free space for the download")),
                     qPrintable(watch.error()));
        else
            verifyFailedAndClean(session, watch, error);
        // The checks inside verifyFailedAndClean leave that helper but not this test, so a failure
        // has to be looked up here before going on.
        if (QTest::currentTestFailed())
            return;
        // Collected in order of arrival and compared as a whole, so an extra chunk request after
        // the limit was passed fails the row.
        QStringList sent;
        for (const TestServerRequest &request : session.transferRequests())
            sent << request.method;
        QCOMPARE(sent, commands);
        verifyTheNextTransferRuns(session);
    }

    void aTerabyteIsNeverSimplyAccepted()
    {
        TransferSession session;
        QVERIFY(session.start());
        QVERIFY(session.write(QStringLiteral("earlier.tar.gz"), earlier));
        // The LL suffix makes the whole product 64 bits wide, as 1000000000000 does not fit in a
        // 32-bit int.
        const qint64 terabyte = 1000LL * 1000 * 1000 * 1000;
        // The real size is subtracted first because the server adds the skew to it: 999999803292 +
        // 196708 announces exactly one terabyte, although the sample behind it stays small.
        session.transfers.sizeSkew = terabyte - sampleSize;
        TransferWatch watch(session.manager());
        QSignalSpy asked(session.manager(), &TransfersManager::largeDownloadAnnounced);

        startDownload(session);
        // Either this disk cannot take it, or the person is asked.
        QVERIFY(QTest::qWaitFor([&]() { return watch.errors.count() + asked.count() > 0; }, 15000));
        // The machine decides which branch runs. On a disk with less than a terabyte free the
        // transfer has ended with an error already. Otherwise it is still waiting for an answer,
        // and the cancel is what lets the check below see it end.
        if (freeSpace(session) < terabyte) {
            QVERIFY(watch.error().startsWith(QStringLiteral("There is not enough free space")));
        } else {
            QCOMPARE(asked.first().at(1).toLongLong(), terabyte);
            session.manager()->cancel();
        }
        QVERIFY(watch.ended());
        QVERIFY(session.transferRequests().isEmpty());
        QCOMPARE(session.read(QStringLiteral("earlier.tar.gz")), earlier);
    }

    void aLargeDownloadWaitsForThePersonsConsent_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }

    void aLargeDownloadWaitsForThePersonsConsent()
    {
        QFETCH(bool, confirmed);
        TransferSession session;
        QVERIFY(session.start());
        QVERIFY(session.write(QStringLiteral("earlier.tar.gz"), earlier));
        // The limit is one byte below the sample, 196707 against 196708, so the smallest possible
        // excess already has to raise the question.
        session.manager()->setLargeDownloadSize(sampleSize - 1);
        TransferWatch watch(session.manager());
        QSignalSpy asked(session.manager(), &TransfersManager::largeDownloadAnnounced);

        const QString id = startDownload(session);
        // The wait succeeds only on a signal emitted while it runs, so the question has to come
        // through the event loop and not from within startDownload.
        QVERIFY(asked.wait(TestBounds::pageSettles()));
        QCOMPARE(asked.first().at(0).toString(), QStringLiteral("server.tar.gz"));
        QCOMPARE(asked.first().at(1).toLongLong(), sampleSize);
        QVERIFY(session.manager()->awaitingConfirmation());
        QVERIFY(session.manager()->busy());
        // Nothing moves meanwhile.
        QVERIFY(session.fixture.sync());
        QVERIFY(session.transferRequests().isEmpty());

        if (confirmed) {
            session.manager()->confirmDownload();
            // Checked before the event loop runs again: the confirmation must clear the waiting
            // state at once.
            QVERIFY(!session.manager()->awaitingConfirmation());
            QVERIFY(watch.ended());
            QCOMPARE(watch.error(), QString());
            QCOMPARE(watch.downloadFinished.count(), 1);
            // The earlier backup stays; the new one is written beside it.
            QCOMPARE(session.read(QStringLiteral("earlier (2).tar.gz")), TestBackups::sampleBytes(sampleSize, 21));
            QCOMPARE(session.read(QStringLiteral("earlier.tar.gz")), earlier);
        } else {
            session.manager()->cancel();
            verifyFailedAndClean(session, watch, QStringLiteral("The transfer was cancelled."));
            if (QTest::currentTestFailed())
                return;
            // A download that was cancelled before a link was opened still reports its failure
            // under the id it was requested with.
            QCOMPARE(watch.downloadFailed.first().at(0).toString(), id);
            QVERIFY(session.transferRequests().isEmpty());
        }
    }

    // The call column counts requests of that one method. With 2 for Transfer.RequestChunk, the
    // first chunk is served and the second goes unanswered, which leaves a partly received
    // download to clean up.
    void aStalledStepEndsTheTransfer_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("call");

        QTest::newRow("the announcement of a download") << false << "Transfers.StartDownload" << 1;
        QTest::newRow("the announcement of an upload") << true << "Transfers.CreateUpload" << 1;
        QTest::newRow("the connect") << false << "Transfer.Connect" << 1;
        QTest::newRow("the second chunk of a download") << false << "Transfer.RequestChunk" << 2;
        QTest::newRow("the first chunk of an upload") << true << "Transfer.UploadChunk" << 1;
        QTest::newRow("the finish of an upload") << true << "Transfer.FinishUpload" << 1;
    }

    void aStalledStepEndsTheTransfer()
    {
        QFETCH(bool, upload);
        QFETCH(QString, method);
        QFETCH(int, call);
        TransferSession session;
        QVERIFY(session.start());
        QVERIFY(session.write(QStringLiteral("earlier.tar.gz"), earlier));
        // Replaces the default limit with a short one, so that the silent step ends the transfer
        // soon. It stays in force for the follow-up transfer at the end.
        session.manager()->setStepTimeout(300);
        // Must be set before the transfer starts, since in several rows the very first request is
        // the one to go unanswered.
        session.server.setReply(method, call, TestServerReply::none());
        TransferWatch watch(session.manager());

        if (upload)
            startUpload(session);
        else
            startDownload(session);
        // Makes sure the transfer really got as far as the silent step before its failure is
        // judged.
        QVERIFY(session.server.waitForRequests(method, call));
        verifyFailedAndClean(session, watch, QStringLiteral("The server stopped answering the transfer."));
        if (QTest::currentTestFailed())
            return;
        verifyTheNextTransferRuns(session);
    }

    void aTransferCanBeCancelledAtAnyStep_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("call");

        QTest::newRow("waiting for the announcement") << false << "Transfers.StartDownload" << 1;
        QTest::newRow("waiting for the connect") << true << "Transfer.Connect" << 1;
        QTest::newRow("waiting for a chunk") << false << "Transfer.RequestChunk" << 3;
        QTest::newRow("waiting for an upload chunk") << true << "Transfer.UploadChunk" << 2;
    }

    void aTransferCanBeCancelledAtAnyStep()
    {
        QFETCH(bool, upload);
        QFETCH(QString, method);
        QFETCH(int, call);
        TransferSession session;
        QVERIFY(session.start());
        QVERIFY(session.write(QStringLiteral("earlier.tar.gz"), earlier));
        // The unanswered call holds the transfer at a known step. The step timeout is left alone
        // here, so the cancel is what should end it.
        session.server.setReply(method, call, TestServerReply::none());
        TransferWatch watch(session.manager());

        if (upload)
            startUpload(session);
        else
            startDownload(session);
        // A cancel sent before this request arrived would hit an earlier step than the row names.
        QVERIFY(session.server.waitForRequests(method, call));
        QVERIFY(session.manager()->busy());
        session.manager()->cancel();
        verifyFailedAndClean(session, watch, QStringLiteral("The transfer was cancelled."));
        if (QTest::currentTestFailed())
            return;
        // A cancel while idle does nothing.
        session.manager()->cancel();
        // The count is taken from the same watch, so the one error is that of the first cancel.
        QCOMPARE(watch.errors.count(), 1);
        verifyTheNextTransferRuns(session);
    }

    void aServerFloodingTheLinkWithRepliesEndsTheTransfer_data()
    {
        // An invalid id stands for the id of the connect request itself, which is known only once
        // that request arrives. The string "2" looks like the number of the command after the
        // connect but has the wrong type, and so must not be taken for its reply.
        QTest::addColumn<QVariant>("id");
        QTest::newRow("the connect's id again") << QVariant();
        QTest::newRow("a string id") << QVariant(QStringLiteral("2"));
        QTest::newRow("an id never sent") << QVariant(4711);
    }

    void aServerFloodingTheLinkWithRepliesEndsTheTransfer()
    {
        QFETCH(QVariant, id);
        TransferSession session;
        QVERIFY(session.start());
        QVERIFY(session.write(QStringLiteral("earlier.tar.gz"), earlier));
        // The connect is answered, then small replies follow as fast as the
        // link takes them.
        session.server.setHandler(QStringLiteral("Transfer.Connect"), [&session, id](const TestServerRequest &request) {
            session.server.reply(request, session.transfers.reply(request));
            // Apart from the id, these replies are shaped like an ordinary chunk that is not the
            // last, with status "success". The id is thus what has to give them away.
            session.server.startFlood({{"id", id.isValid() ? id : request.id}, {"status", "success"},
                                       {"params", QVariantMap{{"data", "QUJD"}, {"finished", false}}}},
                                      request.connectionId);
            // The connect was answered by hand above, because its reply must go out ahead of the
            // flood. Returning none keeps the server from answering it a second time.
            return TestServerReply::none();
        });
        TransferWatch watch(session.manager());
        // The rule silences the category's debug output during the flood but leaves its warnings,
        // which are counted at the end.
        TestLogCapture log(QStringLiteral("TransfersManager.debug=false"));

        startDownload(session);
        QVERIFY(watch.ended());
        // The transfer ends with its link, which the flood wrote to until
        // the server saw it closed.
        const QList<int> links = session.transfers.transferConnectionIds();
        QCOMPARE(links.size(), 1);
        // Closing takes a moment to reach the server, hence the retried check. The flood is
        // stopped only afterwards, so the client has to close the link while replies keep coming.
        QTRY_VERIFY(!session.server.connectionIds().contains(links.first()));
        session.server.stopFlood();
        // Guards the test itself: without a byte of flood written, the checks that follow would
        // prove nothing.
        QVERIFY(session.server.floodedBytes() > 0);
        verifyFailedAndClean(session, watch,
                             QStringLiteral("The server sent a reply that no transfer command waits for."));
        if (QTest::currentTestFailed())
            return;
        // One warning, not one per reply.
        const QStringList warnings = log.warnings().filter(QStringLiteral("TransfersManager"));
        // The failure must be handled once, although many replies may already have been waiting to
        // be read when the first one ended the transfer.
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(QStringLiteral("Transfer failed")));
        QVERIFY(session.fixture.sync());
        verifyTheNextTransferRuns(session);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestTransferLimits)
#include "tst_transferlimits.moc"
