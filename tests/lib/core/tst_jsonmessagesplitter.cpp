/*
 * Feeds byte streams to JsonMessageSplitter and JsonMessageQueue and checks which messages come
 * out. The splitter takes chunks through append, returns the messages a chunk completes and keeps
 * an unfinished tail for the next call. The queue takes chunks through receive and passes messages
 * to a handler, which may call hold to make later ones wait until resume or clear. Both work
 * within a byte bound: a splitter that exceeds it gives nothing more until clear, while a queue
 * pauses reading or emits limitExceeded.
 */
#include "core/jsonmessagequeue.h"
#include "core/jsonmessagesplitter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QtTest>

#include <cstring>
#include <utility>

using ByteArrays = QList<QByteArray>;

namespace {

const QByteArray compactHello = "{\"id\":1,\"method\":\"JSONRPC.Hello\",\"params\":{\"locale\":\"de_DE\"},\"token\":\"\"}";
// The indented form ends with a line break of its own and has more inside, so a line break cannot
// mark the end of a message. The expected messages are trimmed, as that last break belongs to
// none.
const QByteArray indentedAuthenticate = QJsonDocument(QJsonObject{
        {"id", 2}, {"method", "JSONRPC.Authenticate"},
        {"params", QJsonObject{{"username", "anna"}, {"password", "se}cr{et"}}}}).toJson(QJsonDocument::Indented);
Q_LOGGING_CATEGORY(dcTestQueue, "TestQueue")

const QByteArray notification = "{\"notification\":\"Integrations.StateChanged\",\"params\":{\"value\":21.5}}";

} // namespace

class TestJsonMessageSplitter : public QObject
{
    Q_OBJECT

private slots:
    void cutsMessagesAtTheEndOfEachTopLevelValue_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<ByteArrays>("messages");
        QTest::addColumn<int>("garbage");
        QTest::addColumn<qsizetype>("buffered");

        const QByteArray indentedWithoutBreak = indentedAuthenticate.trimmed();

        QTest::newRow("compact with line break") << compactHello + "\n" << ByteArrays{compactHello} << 0 << qsizetype(0);
        QTest::newRow("compact with CR LF") << compactHello + "\r\n" << ByteArrays{compactHello} << 0 << qsizetype(0);
        QTest::newRow("no trailing line break") << compactHello << ByteArrays{compactHello} << 0 << qsizetype(0);
        QTest::newRow("indented ends with its own line break")
                << indentedAuthenticate << ByteArrays{indentedWithoutBreak} << 0 << qsizetype(0);
        QTest::newRow("indented then compact")
                << indentedAuthenticate + compactHello + "\n"
                << ByteArrays{indentedWithoutBreak, compactHello} << 0 << qsizetype(0);
        QTest::newRow("coalesced in one chunk")
                << compactHello + "\n" + notification + "\n" + compactHello + "\n"
                << ByteArrays{compactHello, notification, compactHello} << 0 << qsizetype(0);
        // The closing brace alone ends a message; no line break or next byte is needed to release
        // it.
        QTest::newRow("back to back without separator")
                << compactHello + notification << ByteArrays{compactHello, notification} << 0 << qsizetype(0);
        QTest::newRow("whitespace between messages")
                << " \n\t" + compactHello + "\n\n  \r\n" + notification
                << ByteArrays{compactHello, notification} << 0 << qsizetype(0);
        QTest::newRow("top-level array") << QByteArray("[1,[2],{\"a\":[]}]\n")
                                         << ByteArrays{"[1,[2],{\"a\":[]}]"} << 0 << qsizetype(0);

        // The value of c is one escaped backslash, so the quote after it does close the string. In
        // d an escaped backslash is followed by an escaped quote, and the brace after them is
        // still text.
        const QByteArray tricky = "{\"a\":\"}{\",\"b\":\"\\\"}\",\"c\":\"\\\\\",\"d\":\"\\\\\\\"{\",\"e\":[\"]\"]}";
        QTest::newRow("braces, quotes and backslashes in strings")
                << tricky + "\n" + compactHello + "\n" << ByteArrays{tricky, compactHello} << 0 << qsizetype(0);

        QTest::newRow("garbage line before a message")
                << "HTTP/1.1 400 Bad Request\n" + compactHello + "\n" << ByteArrays{compactHello} << 1 << qsizetype(0);
        // Garbage is counted by lines, here two. A bare null is valid JSON but counts as garbage
        // too, since messages start with a brace or bracket.
        QTest::newRow("garbage lines between messages")
                << compactHello + "\nnot json\nnull\n" + notification + "\n"
                << ByteArrays{compactHello, notification} << 2 << qsizetype(0);
        // Garbage lasts to the end of its line: the object after xyz is dropped with it and the
        // whole counts once.
        QTest::newRow("garbage right after a message")
                << compactHello + "xyz {\"no\":1}\n" + notification << ByteArrays{compactHello, notification} << 1
                << qsizetype(0);
        // Brackets are matched but the text between them is not parsed, so whoever receives a
        // message must still expect invalid JSON.
        QTest::newRow("balanced but invalid JSON is still a message")
                << QByteArray("{this is not json}\n") << ByteArrays{"{this is not json}"} << 0 << qsizetype(0);
        // The tail from the second opening brace is 16 bytes long; the line break before it is not
        // kept.
        QTest::newRow("incomplete tail is kept")
                << compactHello + "\n{\"id\":3,\"method\"" << ByteArrays{compactHello} << 0 << qsizetype(16);
        // The three braces lie in a string that is still open, so they close nothing and all 9
        // bytes wait for more.
        QTest::newRow("unterminated string keeps the tail")
                << QByteArray("{\"a\":\"}}}") << ByteArrays{} << 0 << qsizetype(9);
    }

    void cutsMessagesAtTheEndOfEachTopLevelValue()
    {
        QFETCH(QByteArray, input);
        QFETCH(ByteArrays, messages);
        QFETCH(int, garbage);
        QFETCH(qsizetype, buffered);

        JsonMessageSplitter splitter;
        QCOMPARE(splitter.append(input), messages);
        QCOMPARE(splitter.takeDroppedGarbageCount(), garbage);
        // Taking the count resets it, so a second call reports nothing.
        QCOMPARE(splitter.takeDroppedGarbageCount(), 0);
        QCOMPARE(splitter.bufferedSize(), buffered);
        QVERIFY(!splitter.overflowed());
    }

    void givesTheSameMessagesWhereverTheStreamIsCut_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<ByteArrays>("messages");

        QTest::newRow("compact") << compactHello + "\n" << ByteArrays{compactHello};
        QTest::newRow("indented then notification")
                << indentedAuthenticate + notification + "\r\n"
                << ByteArrays{indentedAuthenticate.trimmed(), notification};
        QTest::newRow("escapes and garbage")
                << QByteArray("junk\n{\"a\":\"\\\\\",\"b\":\"\\\"}\"}\n[\"]\"]")
                << ByteArrays{"{\"a\":\"\\\\\",\"b\":\"\\\"}\"}", "[\"]\"]"};
    }

    void givesTheSameMessagesWhereverTheStreamIsCut()
    {
        QFETCH(QByteArray, stream);
        QFETCH(ByteArrays, messages);

        // Cut 0 and the cut at the full size each add an empty chunk, which must change nothing.
        // The cuts between fall inside strings, garbage and escapes too: a backslash at the end of
        // one chunk must still escape the first byte of the next.
        for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
            JsonMessageSplitter splitter;
            ByteArrays received = splitter.append(stream.left(cut));
            received += splitter.append(stream.mid(cut));
            QVERIFY2(received == messages, qPrintable(QStringLiteral("cut at %1").arg(cut)));
            QCOMPARE(splitter.bufferedSize(), 0);
        }

        // And byte by byte.
        JsonMessageSplitter splitter;
        // With one byte per call, whatever the splitter knows of depth, string, escape and garbage
        // has to live on between calls.
        ByteArrays received;
        for (char c : stream)
            received += splitter.append(QByteArray(1, c));
        QCOMPARE(received, messages);
    }

    void anUnfinishedMessageBeyondTheBoundOverflows()
    {
        JsonMessageSplitter splitter(64);
        QCOMPARE(splitter.append(compactHello.left(40)), ByteArrays{});
        QVERIFY(!splitter.overflowed());

        // The first 40 bytes end inside the name "params", so the 30 letters only lengthen an open
        // string: 70 bytes without an end, against a bound of 64. The overflow also drops what was
        // buffered.
        QCOMPARE(splitter.append(QByteArray(30, 'x')), ByteArrays{});
        QVERIFY(splitter.overflowed());
        QCOMPARE(splitter.bufferedSize(), 0);

        // The framing is lost: nothing more comes out until the caller clears.
        QCOMPARE(splitter.append("{}\n"), ByteArrays{});
        splitter.clear();
        QVERIFY(!splitter.overflowed());
        QCOMPARE(splitter.append("{}\n"), ByteArrays{"{}"});
    }

    void messagesUpToTheBoundPassAndOneBeyondItOverflows()
    {
        // The opening takes 6 bytes and the closing 2, so 56 letters make exactly 64.
        const QByteArray exact = "{\"k\":\"" + QByteArray(56, 'v') + "\"}"; // 64 bytes
        QCOMPARE(exact.size(), 64);

        JsonMessageSplitter splitter(64);
        // The bound holds for one message, not for a chunk: this one has 130 bytes and passes.
        QCOMPARE(splitter.append(exact + "\n" + exact + "\n"), (ByteArrays{exact, exact}));
        QVERIFY(!splitter.overflowed());

        const QByteArray tooLong = "{\"k\":\"" + QByteArray(57, 'v') + "\"}";
        // The 65-byte message overflows, but the good one before it in the same chunk is still
        // returned.
        QCOMPARE(splitter.append(exact + "\n" + tooLong + "\n"), ByteArrays{exact});
        QVERIFY(splitter.overflowed());
    }

    // A message may be as long as the bound, but an unfinished one of that
    // length can only end beyond it: however the bytes are cut.
    void anUnfinishedMessageThatFillsTheBoundOverflows_data()
    {
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("in one piece") << QList<int>{64};
        QTest::newRow("in two pieces") << QList<int>{40, 24};
        QTest::newRow("byte by byte") << QList<int>(64, 1);
    }

    void anUnfinishedMessageThatFillsTheBoundOverflows()
    {
        QFETCH(QList<int>, pieces);
        // The 6 bytes of the opening and 58 letters make 64. The shortest possible ending needs
        // two more, a quote and a brace.
        const QByteArray unfinished = "{\"k\":\"" + QByteArray(58, 'v'); // 64 bytes, no end
        JsonMessageSplitter splitter(64);
        qsizetype at = 0;
        for (int piece : pieces) {
            QCOMPARE(splitter.append(unfinished.mid(at, piece)), ByteArrays{});
            at += piece;
            // The overflow must show exactly with the 64th byte, neither earlier nor one append
            // later. With the pieces 40 and 24 it is false after the first and true after the
            // second.
            QCOMPARE(splitter.overflowed(), at == unfinished.size());
        }
        QCOMPARE(splitter.bufferedSize(), 0);
    }

    // A link that pauses at the bound and then holds exactly the bound of an
    // unfinished message gets no more bytes: the queue must give up, not wait.
    void aQueueHoldingTheBoundOfAnUnfinishedMessageGivesUp()
    {
        JsonMessageQueue queue(dcTestQueue(), 64);
        QList<bool> reading;
        queue.setReadingControl([&reading](bool paused) {
            reading << paused;
            return true;
        });
        QSignalSpy exceeded(&queue, &JsonMessageQueue::limitExceeded);
        // This makes 36 bytes, below the bound of 64; the 28 that follow fill it exactly. There is
        // no message to handle that could free space, so a pause here would never end.
        queue.receive("{\"k\":\"" + QByteArray(30, 'v'));
        QCOMPARE(exceeded.count(), 0);
        queue.receive(QByteArray(28, 'v'));
        QCOMPARE(exceeded.count(), 1);
        QCOMPARE(queue.heldBytes(), 0);
        // Reading goes on (for the owner to close the link), not paused for ever.
        QVERIFY(reading.isEmpty() || !reading.last());
    }

    // A message handled later (taken in on a thread of its own) keeps its
    // place: what comes after it waits, also what arrives meanwhile, and its
    // bytes count as held until it is done.
    void aHeldMessageKeepsTheOnesAfterItWaiting()
    {
        JsonMessageQueue queue(dcTestQueue(), 1024);
        ByteArrays handled;
        queue.setMessageHandler([&](QByteArray message) {
            handled << message;
            // The hold comes from inside the handler, while the queue still has {"b":2} from the
            // same chunk to deliver. That one must wait as well.
            if (message.contains("held"))
                queue.hold();
        });
        const QByteArray held = "{\"held\":1}";
        queue.receive("{\"a\":1}\n" + held + "\n{\"b\":2}\n");
        QCOMPARE(handled, (ByteArrays{"{\"a\":1}", held}));
        queue.receive("{\"c\":3}\n");
        QCOMPARE(handled.size(), 2);
        QVERIFY(queue.hasUnhandled());
        // The held message counts 10 bytes, {"b":2} counts 7 without its line break, and the later
        // chunk counts 8 with its line break: 25 in all.
        QCOMPARE(queue.heldBytes(), held.size() + qsizetype(strlen("{\"b\":2}") + strlen("{\"c\":3}\n")));
        QVERIFY(queue.handledMark() < queue.receivedMark());

        queue.resume();
        // QTRY_COMPARE runs the event loop while it waits, so the messages need not all be handled
        // by the time resume returns. Their order has to be that of arrival.
        QTRY_COMPARE(handled, (ByteArrays{"{\"a\":1}", held, "{\"b\":2}", "{\"c\":3}"}));
        QCOMPARE(queue.heldBytes(), 0);
        QCOMPARE(queue.handledMark(), queue.receivedMark());
    }

    // Reading pauses while a held message and what came after it fill the
    // bound, and resumes once all of it is handled; a link that closes
    // forgets the held message.
    void aHeldMessageCountsTowardsTheBound()
    {
        JsonMessageQueue queue(dcTestQueue(), 64);
        QList<bool> reading;
        queue.setReadingControl([&reading](bool paused) {
            reading << paused;
            return true;
        });
        int handled = 0;
        bool holdNext = true;
        queue.setMessageHandler([&](QByteArray) {
            ++handled;
            // Holds one message and clears the flag in the same step, so the messages after it go
            // through until the test sets the flag again.
            if (std::exchange(holdNext, false))
                queue.hold();
        });
        // The message has 51 bytes, which stays below the bound although it is held. The next 32
        // bytes bring the sum above 64, and reading pauses.
        queue.receive("{\"held\":\"" + QByteArray(40, 'x') + "\"}\n");
        QVERIFY(reading.isEmpty());
        queue.receive("{\"next\":\"" + QByteArray(20, 'x') + "\"}\n");
        QCOMPARE(reading, QList<bool>{true});
        QCOMPARE(handled, 1);

        queue.resume();
        QTRY_COMPARE(handled, 2);
        // One pause and one resumption: the control is not called again for a state it has already
        // been told.
        QCOMPARE(reading, (QList<bool>{true, false}));

        holdNext = true;
        // The first message is held as the third handled one, and the second waits behind it when
        // clear comes.
        queue.receive("{\"held\":1}\n{\"after\":1}\n");
        QCOMPARE(handled, 3);
        queue.clear();
        QCOMPARE(queue.heldBytes(), 0);
        QVERIFY(!queue.hasUnhandled());
        // The count goes from 3 to 4, not 5: clear has dropped the waiting message and lifted the
        // hold, so new input is handled at once without a resume.
        queue.receive("{\"new\":1}\n");
        QCOMPARE(handled, 4);
    }

    void garbageWithoutLineBreakIsNotBuffered()
    {
        JsonMessageSplitter splitter(16);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(splitter.append(QByteArray(100, 'g')), ByteArrays{});
        // A thousand bytes went through a splitter bounded at 16. Garbage is dropped as it comes,
        // so it neither fills the buffer nor overflows it.
        QCOMPARE(splitter.bufferedSize(), 0);
        QVERIFY(!splitter.overflowed());
        // The line break ends the garbage and the object after it is a message again. The ten
        // chunks were one line and count once.
        QCOMPARE(splitter.append("\n{}"), ByteArrays{"{}"});
        QCOMPARE(splitter.takeDroppedGarbageCount(), 1);
    }

    void aLargeMessageInSmallPiecesIsScannedOnce()
    {
        // A 16 MB message such as a big GetThingClasses reply, followed by a
        // small one, arriving in 64 KiB pieces.
        QByteArray large = "{\"thingClasses\":[";
        // The name holds an escaped quote followed by braces, so string state matters throughout
        // the message, wherever a piece happens to end.
        const QByteArray element = "{\"id\":\"{0f2e1c4a-8a4e-4a43-9c84-2f0c8d6a1f11}\",\"name\":\"x\\\"}{\",\"n\":[1,2,3]},";
        while (large.size() < 16 * 1024 * 1024)
            large += element;
        // Takes off the comma after the last element, so that the closing brackets leave valid
        // JSON.
        large.chop(1);
        large += "]}";
        const QByteArray stream = large + "\n" + compactHello + "\n";

        JsonMessageSplitter splitter;
        ByteArrays received;
        constexpr qsizetype piece = 64 * 1024;
        qsizetype maximumBuffered = 0;
        for (qsizetype offset = 0; offset < stream.size(); offset += piece) {
            received += splitter.append(stream.mid(offset, piece));
            maximumBuffered = qMax(maximumBuffered, splitter.bufferedSize());
        }

        QCOMPARE(received.size(), 2);
        QVERIFY(received.at(0) == large);
        // Joined with room after its end, where the lean parser reads ahead:
        // it takes the message without a copy.
        QVERIFY(received.at(0).capacity() - received.at(0).size() >= 64);
        QCOMPARE(received.at(1), compactHello);
        // Each byte may be looked at once. Scanning the unfinished message anew for each of its
        // 256 or so pieces would add up to about 2 GB for these 16 MB.
        QCOMPARE(splitter.scannedBytes(), stream.size());
        // What waits between two calls never exceeds the message itself.
        QVERIFY(maximumBuffered <= large.size());
        QCOMPARE(splitter.bufferedSize(), 0);
    }
};

QTEST_GUILESS_MAIN(TestJsonMessageSplitter)
#include "tst_jsonmessagesplitter.moc"
