// The transfer connection's link and framing over a scripted transport: the
// commands it writes, how it cuts what arrives into replies, and what ends a
// link.

#include "admin/transferconnection.h"

#include "faketransport.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// QSignalSpy keeps signal arguments as QVariants, and a test data column holds the same type, so
// both need the enum known to the meta-type system.
Q_DECLARE_METATYPE(TransferConnection::Failure)

namespace {

const QUrl url(QStringLiteral("zintu://127.0.0.1:2222"));

// One connection with its scripted surroundings. The order of the members matters: the factory
// points at the log and the spies at the connection, so each is built after what it uses and
// destroyed before it. The spies listen before open(), so no early signal is missed.
struct Link
{
    FakeTransportLog log;
    FakeTransportFactory factory{&log, {"zintu"}};
    TransferConnection connection;
    QSignalSpy replies{&connection, &TransferConnection::replyReceived};
    QSignalSpy failures{&connection, &TransferConnection::failed};

    // Opens the connection and plays the transport's success. The transport is made inside
    // connection.open(), so the log's last entry is the one for this call, also when a test opens
    // a second link. Returns null if the connection does not open.
    FakeTransport *open()
    {
        if (connection.open(&factory, url, QSslCertificate()) != TransferConnection::Failure::None)
            return nullptr;
        FakeTransport *transport = log.transports.last();
        transport->succeed();
        return transport;
    }
    // Gives the latest failure only, and None if there was none; tests that care about a single
    // signal check the count as well.
    TransferConnection::Failure failure() const
    {
        return failures.isEmpty() ? TransferConnection::Failure::None
                                  : failures.last().at(0).value<TransferConnection::Failure>();
    }
};

} // namespace

class TestTransferConnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<TransferConnection::Failure>(); }

    void aLinkNeedsATransportThatTakesTheUrl()
    {
        Link link;
        // Without a factory there is nothing to ask for a transport, which is told apart from a
        // transport that exists but turns the URL down.
        QCOMPARE(link.connection.open(nullptr, url, QSslCertificate()), TransferConnection::Failure::Unsupported);
        link.log.refuseUrls = true;
        QCOMPARE(link.connection.open(&link.factory, url, QSslCertificate()), TransferConnection::Failure::Refused);
        QVERIFY(!link.connection.isOpen());
        // A closed link answers with -1 in place of a command id; real ids start at 1.
        QCOMPARE(link.connection.send("Transfer.Connect"), -1);
        // The refused transport is deleted through the event loop, which does not turn here, so
        // its deferred deletion is delivered by hand before the log's pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!link.log.transports.first());
    }

    void commandsAreCompactLinesWithIdsThatKeepRising()
    {
        Link link;
        FakeTransport *first = link.open();
        QVERIFY(first);
        // The ids returned here are the ones a caller matches replies against, so they have to
        // equal those in the bytes below.
        QCOMPARE(link.connection.send("Transfer.Connect", {{"transferId", "t"}, {"transferToken", "secret"}}), 1);
        QCOMPARE(link.connection.send("Transfer.FinishUpload"), 2);
        // The comparison is byte for byte: no spaces, keys in the sorted order of QJsonObject, and
        // one line feed at the end. A command without parameters leaves "params" out altogether.
        QCOMPARE(first->sent.at(0),
                 QByteArray("{\"id\":1,\"method\":\"Transfer.Connect\",\"params\":{\"transferId\":\"t\","
                            "\"transferToken\":\"secret\"}}\n"));
        QCOMPARE(first->sent.at(1), QByteArray("{\"id\":2,\"method\":\"Transfer.FinishUpload\"}\n"));

        // Closing on purpose is no failure, and it does not reset the counter: the first command
        // on the second link gets 3, so an id of the first link does not come back with another
        // meaning.
        link.connection.close();
        QCOMPARE(first->disconnectCalls, 1);
        QVERIFY(!link.connection.isOpen());
        FakeTransport *second = link.open();
        QCOMPARE(link.connection.send("Transfer.Connect"), 3);
        QCOMPARE(second->sent.size(), 1);
        QCOMPARE(link.failures.count(), 0);
    }

    void repliesAreCutByTheirStructure_data()
    {
        // "atOnce" counts the replies handed out before the event loop turns, "inAll" those after
        // it had the chance to.
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<int>("atOnce");
        QTest::addColumn<int>("inAll");

        // The data string holds a closing brace, an escaped line feed and an opening brace.
        // Counting braces without minding the quotes would end the reply inside the string.
        const QByteArray reply("{\"id\":1,\"status\":\"success\",\"params\":{\"data\":\"}\\n{\"}}");
        QTest::newRow("a line") << QList<QByteArray>{reply + "\n"} << 1 << 1;
        QTest::newRow("without a line feed") << QList<QByteArray>{reply} << 1 << 1;
        // The cuts fall after 5 and 25 bytes. The second lies inside the string "success", just
        // before its closing quote, so the scanner has to remember between reads that it is within
        // a string.
        QTest::newRow("split over three reads") << QList<QByteArray>{reply.left(5), reply.mid(5, 20), reply.mid(25) + "\n"}
                                                << 1 << 1;
        QTest::newRow("two in one read") << QList<QByteArray>{reply + "\n" + reply + "\n"} << 2 << 2;
        QTest::newRow("two without a line feed between them") << QList<QByteArray>{reply + reply} << 2 << 2;
        // The first nine bytes of the second reply end right after an opening quote; they have to
        // be kept until the rest comes.
        QTest::newRow("one and a half, then the rest")
                << QList<QByteArray>{reply + "\n" + reply.left(9), reply.mid(9)} << 2 << 2;
    }

    void repliesAreCutByTheirStructure()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(int, atOnce);
        QFETCH(int, inAll);
        Link link;
        FakeTransport *transport = link.open();
        for (const QByteArray &read : reads)
            transport->receive(read);
        // Checked before anything turns the event loop; the next check then gives it time.
        QCOMPARE(link.replies.count(), atOnce);
        QTRY_COMPARE(link.replies.count(), inAll);
        QCOMPARE(link.replies.first().at(0).toMap().value("params").toMap().value("data").toString(),
                 QStringLiteral("}\n{"));
        QCOMPARE(link.failures.count(), 0);
    }

    void closingDropsTheRepliesStillWaiting()
    {
        Link link;
        FakeTransport *transport = link.open();
        // The spy was connected first, so it has counted the reply by the time this handler closes
        // the link. The second reply, from the same read, must then be dropped.
        connect(&link.connection, &TransferConnection::replyReceived, this, [&link]() { link.connection.close(); });
        transport->receive("{\"id\":1}\n{\"id\":2}\n");
        QCOMPARE(link.replies.count(), 1);
        // The rest of the buffer would come back through the event loop; a
        // call queued after it marks the point where it has been handled.
        bool turned = false;
        QMetaObject::invokeMethod(this, [&turned]() { turned = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(turned);
        QCOMPARE(link.replies.count(), 1);
        QCOMPARE(link.failures.count(), 0);
    }

    void repliesArrivingFasterThanTheyAreHandledEndTheLinkAtTheLimit()
    {
        Link link;
        FakeTransport *transport = link.open();
        const QByteArray reply("{\"id\":1,\"status\":\"success\",\"params\":{}}\n");
        QByteArray chunk;
        // The reply is 40 bytes long, so a chunk is 1639 whole replies, 65560 bytes.
        while (chunk.size() < 64 * 1024)
            chunk += reply;
        // While the first reply is handled the link goes on delivering, and
        // this transport cannot pause.
        qint64 delivered = 0;
        qint64 mostHeld = 0;
        connect(&link.connection, &TransferConnection::replyReceived, this, [&]() {
            // The cap on delivered bytes ends the loop even if the link stays open, so that the
            // checks below fail instead of the test hanging.
            while (link.connection.isOpen() && delivered < 4 * TransferConnection::MaximumMessageSize) {
                transport->receive(chunk);
                delivered += chunk.size();
                mostHeld = std::max(mostHeld, link.connection.heldBytes());
            }
        });
        transport->receive(reply);
        QCOMPARE(link.failures.count(), 1);
        QCOMPARE(link.failure(), TransferConnection::Failure::InvalidMessage);
        QVERIFY(!link.connection.isOpen());
        // The largest buffer seen after any delivery: the limit holds for replies that are
        // complete but waiting, not just for one long message.
        QVERIFY2(mostHeld <= TransferConnection::MaximumMessageSize, qPrintable(QString::number(mostHeld)));
        // Less than half of the loop's cap, so it was the link that ended the loop. Closing also
        // has to let go of what was held.
        QVERIFY(delivered < 2 * TransferConnection::MaximumMessageSize);
        QCOMPARE(link.connection.heldBytes(), 0);
    }

    void aLinkThatPausesIsAskedToOnceTheLimitIsHeld()
    {
        Link link;
        FakeTransport *transport = link.open();
        transport->pausable = true;
        const QByteArray reply("{\"id\":1,\"status\":\"success\",\"params\":{}}\n");
        QByteArray chunk;
        while (chunk.size() < 64 * 1024)
            chunk += reply;
        // Only the first reply fills the buffer. Without this flag every reply handed out later
        // would fill it again, and reading would not settle.
        bool filled = false;
        qint64 heldAtPause = 0;
        connect(&link.connection, &TransferConnection::replyReceived, this, [&]() {
            if (filled)
                return;
            filled = true;
            while (!transport->readingPaused)
                transport->receive(chunk);
            heldAtPause = link.connection.heldBytes();
        });
        transport->receive(reply);
        // The pause comes with the chunk that reaches the limit, so the buffer may exceed it, but
        // by less than one chunk.
        QVERIFY(heldAtPause >= TransferConnection::MaximumMessageSize);
        QVERIFY(heldAtPause < TransferConnection::MaximumMessageSize + chunk.size());
        // Reading goes on once everything held has been handed out: about
        // 90 000 replies in bounded batches, which takes a while under the
        // sanitizers.
        QTRY_VERIFY_WITH_TIMEOUT(!transport->readingPaused, 60000);
        QCOMPARE(link.connection.heldBytes(), 0);
        QCOMPARE(link.failures.count(), 0);
        // The buffer held at least the limit's worth of 40-byte replies, so a lower count would
        // mean that some were lost during the pause.
        QVERIFY(link.replies.count() > TransferConnection::MaximumMessageSize / reply.size());
    }

    void whatIsNoReplyEndsTheLink_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a line of garbage") << QByteArray("not JSON\n");
        // The braces balance, so this is cut out as a message and fails at the JSON parser
        // instead.
        QTest::newRow("a balanced text that does not parse") << QByteArray("{\"id\": 1, oops}\n");
        // Valid JSON, but a reply has to be an object.
        QTest::newRow("an array") << QByteArray("[1, 2]\n");
        // Nine bytes of opening plus a full limit of data: too long before any end is in sight.
        QTest::newRow("a message beyond the limit")
                << QByteArray("{\"data\":\"") + QByteArray(TransferConnection::MaximumMessageSize, 'A');
    }

    void whatIsNoReplyEndsTheLink()
    {
        QFETCH(QByteArray, bytes);
        Link link;
        FakeTransport *transport = link.open();
        transport->receive(bytes);
        QCOMPARE(link.failures.count(), 1);
        QCOMPARE(link.failure(), TransferConnection::Failure::InvalidMessage);
        QCOMPARE(link.replies.count(), 0);
        QVERIFY(!link.connection.isOpen());
        // The transport did not end by itself here, so the connection has to hang up, and just
        // once.
        QCOMPARE(transport->disconnectCalls, 1);
    }

    void theLinkEndsOnceWhateverEndsIt_data()
    {
        // -1 marks a link that drops without reporting an error; other values are QAbstractSocket
        // error codes.
        QTest::addColumn<int>("socketError");
        QTest::addColumn<TransferConnection::Failure>("failure");
        QTest::newRow("the link drops") << -1 << TransferConnection::Failure::ClosedUnexpectedly;
        // Qt reports an orderly close by the other side as an error too; it has to read the same
        // as a dropped link, not as a socket error.
        QTest::newRow("the server closes it") << int(QAbstractSocket::RemoteHostClosedError)
                                              << TransferConnection::Failure::ClosedUnexpectedly;
        QTest::newRow("a network error") << int(QAbstractSocket::NetworkError)
                                         << TransferConnection::Failure::SocketError;
    }

    void theLinkEndsOnceWhateverEndsIt()
    {
        QFETCH(int, socketError);
        QFETCH(TransferConnection::Failure, failure);
        Link link;
        FakeTransport *transport = link.open();
        if (socketError < 0)
            transport->drop();
        else
            transport->fail(QAbstractSocket::SocketError(socketError));
        // Ending a link can reach the connection in more than one way; its user must hear of it
        // once.
        QCOMPARE(link.failures.count(), 1);
        QCOMPARE(link.failure(), failure);
        QVERIFY(!link.connection.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestTransferConnection)
#include "tst_transferconnection.moc"
