// The message layer under load and attack: what a server can make the
// client hold, which replies it takes for which request, and that a reply
// it cannot read still ends its request.

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "connection/session/certificatestore.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"

#include "manyvalues.h"
#include "syncsession.h"
#include "testserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

namespace {

// Resident memory of this process, test server included.
qint64 residentBytes()
{
    // The second field of statm is the resident size in pages. With pages of 4096 bytes, a field
    // of 25000 gives 102400000 bytes, about 97 MiB. Where the file cannot be opened, the result is
    // -1.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

constexpr qint64 MiB = 1024 * 1024;

} // namespace

// The client is given these slots by name, as in "onReply", so renaming one breaks the tests at
// run time and not when compiling.
class Receiver : public QObject
{
    Q_OBJECT

public:
    QList<int> replies;
    qint64 notifications = 0;
    // Grows by one entry per notification, during a flood too, and so counts towards the resident
    // memory measured there.
    QStringList notificationNames;

public slots:
    void onReply(int commandId, const QVariantMap &) { replies.append(commandId); }
    void onNotification(const QVariantMap &message)
    {
        ++notifications;
        notificationNames.append(message.value(QStringLiteral("notification")).toString());
    }
};

class TestJsonRpcMessagePump : public QObject
{
    Q_OBJECT

private:
    TestServer *m_server = nullptr;
    ZintuHosts *m_hosts = nullptr;
    JsonRpcClient *m_client = nullptr;
    ZintuHost *m_host = nullptr;

    // Gives the host the server's own uuid, so the handshake succeeds unless a test has changed
    // the Hello. It returns at once, before the link is up.
    void startConnecting(const QString &scheme)
    {
        m_host = m_hosts->createLanHost(QStringLiteral("Test server"), m_server->url(scheme));
        m_host->setUuid(m_server->serverUuid());
        m_client->connectToHost(m_host);
    }

    // Runs the event loop until the handshake is complete and returns false after ten seconds.
    // Limits that must hold from the start of a link are set before this call.
    bool connectTo(const QString &scheme = QStringLiteral("zintu"))
    {
        startConnecting(scheme);
        return QTest::qWaitFor([this]() { return m_client->connected(); }, 10000);
    }

private slots:
    // Runs before each data row as well. The stores are emptied before the client exists, so no
    // token or pinned certificate of an earlier row affects how it connects.
    void init()
    {
        QFile::remove(TokenStore::defaultFilePath());
        QDir(CertificateStore::defaultFolder()).removeRecursively();
        QDir(ReplyCache::defaultFolder()).removeRecursively();
        m_server = new TestServer(this);
        QVERIFY(m_server->listen());
        m_hosts = new ZintuHosts(this);
        m_client = new JsonRpcClient(this);
    }

    // The client is deleted before the hosts and the server it is connected to.
    void cleanup()
    {
        delete m_client;
        delete m_hosts;
        delete m_server;
    }

    void aFloodOfNotificationsKeepsMemoryBoundedAndTheNextRequestIsAnswered_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("tcp") << "zintu";
        QTest::newRow("tls") << "zintus";
    }

    void aFloodOfNotificationsKeepsMemoryBoundedAndTheNextRequestIsAnswered()
    {
        QFETCH(QString, scheme);
        QVERIFY(connectTo(scheme));
        Receiver receiver;
        // The flood is handled like any notification.
        m_client->registerNotificationHandler(&receiver, QStringLiteral("Tags"), QStringLiteral("onNotification"));
        // The memory before: once the new subscription has gone back and forth.
        QVERIFY(m_server->waitForRequests(QStringLiteral("JSONRPC.SetNotificationStatus"), 2));
        QVERIFY(syncSession(m_client));
        const qint64 before = residentBytes();
        // The bound scales with the process, as a sanitizer or debug build starts out larger. For
        // example, 60 MiB before and a limit of 16 MiB would allow 3 * 60 + 16 = 196 MiB.
        const qint64 bound = 3 * before + m_client->maximumMessageSize();

        m_server->startFlood({{"notification", "Tags.TagValueChanged"},
                              {"params", QVariantMap{{"tag", QVariantMap{{"tagId", "flood"}, {"value", "1"}}}}}});
        QElapsedTimer flooding;
        flooding.start();
        qint64 peak = before;
        // Stops early once over the bound, so that a failing client does not
        // take the machine's memory.
        while (flooding.elapsed() < 5000 && peak <= bound) {
            // Server and client share this thread's event loop, so the wait is what lets the flood
            // flow. Memory is sampled between the waits, about every 25 ms.
            QTest::qWait(25);
            peak = std::max(peak, residentBytes());
        }
        m_server->stopFlood();
        qInfo().nospace() << "Flood of " << m_server->floodedBytes() / MiB << " MiB in " << flooding.elapsed()
                          << " ms: resident " << before / MiB << " MiB before, at most " << peak / MiB
                          << " MiB during (bound " << bound / MiB << " MiB); the session held at most "
                          << m_client->peakReceivedBytes() / MiB << " MiB; " << receiver.notifications
                          << " notifications handled";
        // Without this the test would pass even if nothing had been sent, since the memory would
        // then stay within the bound by itself.
        QVERIFY(m_server->floodedBytes() > 0);

        const int id = m_client->sendCommand(QStringLiteral("Tags.GetTags"), &receiver, QStringLiteral("onReply"));
        // The reply comes in behind whatever the flood has left on the link, and that has to be
        // handled first. Hence a minute instead of the usual five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(receiver.replies.contains(id), 60000);
        QVERIFY(m_client->connected());
        // The session's own count of the bytes it held, which does not depend on how the allocator
        // returns memory. It is checked in sanitizer builds too, where the resident size is not.
        QVERIFY(m_client->peakReceivedBytes() <= 2 * m_client->maximumMessageSize());
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer keeps freed memory in quarantine: resident memory
        // says nothing about what the session holds there.
        Q_UNUSED(bound)
#else
        QVERIFY2(peak <= bound, qPrintable(QStringLiteral("%1 MiB resident, above %2 MiB")
                                                   .arg(peak / MiB)
                                                   .arg(bound / MiB)));
#endif
    }

    void aRequestBesideAFloodFailsOnceWhatCameBeforeItsTimeOutIsHandled()
    {
        QVERIFY(connectTo());
        Receiver receiver;
        m_client->registerNotificationHandler(&receiver, QStringLiteral("Tags"), QStringLiteral("onNotification"));
        QVERIFY(m_server->waitForRequests(QStringLiteral("JSONRPC.SetNotificationStatus"), 2));
        QVERIFY(syncSession(m_client));
        // Keeps the server from answering this method, so the request can end only by its
        // time-out.
        m_server->holdBack(QStringLiteral("Integrations.GetThings"));
        // Set after the connection is up and synchronised, so the short limits do not apply to the
        // handshake.
        m_client->setRequestTimeouts(300, 300);
        QSignalSpy timedOut(m_client, &JsonRpcClient::requestTimedOut);

        m_server->startFlood({{"notification", "Tags.TagValueChanged"},
                              {"params", QVariantMap{{"tag", QVariantMap{{"tagId", "flood"}, {"value", "1"}}}}}});
        const int id = m_client->sendCommand(QStringLiteral("Integrations.GetThings"), &receiver,
                                             QStringLiteral("onReply"));
        // The time-out is 300 ms, but it is reported only after the notifications received before
        // it have been handled. The wait of 20 seconds leaves room for that backlog.
        QTRY_VERIFY_WITH_TIMEOUT(!timedOut.isEmpty(), 20000);
        m_server->stopFlood();
        QCOMPARE(timedOut.first().at(0).toInt(), id);
        QVERIFY(receiver.notifications > 0);
        // A request that times out costs only itself; the link stays up.
        QVERIFY(m_client->connected());
    }

    void aWebSocketMessageAboveTheLimitIsRefusedBeforeItIsAssembled()
    {
        // Set before connecting because in the WebSocket case the socket itself enforces the
        // limit.
        m_client->setMaximumMessageSize(MiB);
        QVERIFY(connectTo(QStringLiteral("ws")));
        // Created once the client is connected, so the first change it records is the link going
        // down.
        QSignalSpy linkDown(m_client, &JsonRpcClient::connectedChanged);

        QByteArray big = TestServer::frame({{"notification", "Tags.TagAdded"},
                                            {"params", QVariantMap{{"blob", QString(3 * MiB, QLatin1Char('x'))}}}});
        m_server->sendRaw(big);
        QTRY_COMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorMessageTooLarge);
        QTRY_VERIFY(!linkDown.isEmpty());
        // The socket refused it: the session never saw a byte of it.
        QVERIFY(m_client->peakReceivedBytes() < MiB);
        QCOMPARE(m_client->currentHost(), m_host);
    }

    void anUnfinishedMessageAboveTheLimitClosesTheLinkButKeepsTheServer()
    {
        m_client->setMaximumMessageSize(MiB);
        QVERIFY(connectTo());
        // Links are numbered upwards, so a higher number later on proves a new connection even if
        // the old one closed unnoticed.
        const int firstLink = m_server->lastConnectionId();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The server sent more than"));
        // The string is never closed, so no end of the message can be found. The client must judge
        // by the bytes collected so far: 2 MiB against a limit of 1 MiB.
        m_server->sendRaw("{\"notification\": \"Tags.TagAdded\", \"params\": {\"blob\": \"" + QByteArray(2 * MiB, 'x'));
        QTRY_COMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorMessageTooLarge);
        QVERIFY(!m_client->sessionErrorText().isEmpty());
        QCOMPARE(m_client->currentHost(), m_host);

        // The server is tried again, and a completed handshake clears the error.
        QTRY_VERIFY(m_server->lastConnectionId() > firstLink);
        QTRY_VERIFY(m_client->connected());
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNone);
    }

    // Each value a message holds costs a variant of its own once read, some
    // hundred bytes for a few bytes of text: a message of more values than
    // any of the protocol is dropped unread, and the session goes on.
    void aNotificationOfTooManyValuesIsDroppedUnread_data()
    {
        QTest::addColumn<ManyValues::Shape>("shape");
        QTest::newRow("zeros") << ManyValues::Shape::Zeros;
        QTest::newRow("one-key objects") << ManyValues::Shape::OneKeyObjects;
        QTest::newRow("empty arrays") << ManyValues::Shape::EmptyArrays;
        QTest::newRow("empty objects") << ManyValues::Shape::EmptyObjects;
        QTest::newRow("one wide object") << ManyValues::Shape::WideObject;
    }

    void aNotificationOfTooManyValuesIsDroppedUnread()
    {
        QFETCH(ManyValues::Shape, shape);
        QVERIFY(connectTo());
        Receiver receiver;
        m_client->registerNotificationHandler(&receiver, QStringLiteral("Tags"), QStringLiteral("onNotification"));
        QVERIFY(m_server->waitForRequests(QStringLiteral("JSONRPC.SetNotificationStatus"), 2));
        QVERIFY(syncSession(m_client));

        // The message, its name and params are three values more: one beyond
        // the limit.
        const QByteArray values = ManyValues::value(shape, JsonRpcMessagePump::MaximumValues - 2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropping a message of \\d+ bytes from the server: it holds more"
                                                              " than \\d+ values"));
        m_server->sendRaw("{\"notification\":\"Tags.TagAdded\",\"params\":{\"values\":" + values + "}}\n");
        // Serves as a marker: it follows the large message on the same link, so once it has
        // arrived, the large one has been dealt with. The exact comparison of names then shows
        // that it was dropped and not merely late.
        m_server->sendNotification(QStringLiteral("Tags.TagRemoved"));
        QTRY_VERIFY(receiver.notificationNames.contains(QStringLiteral("Tags.TagRemoved")));
        QCOMPARE(receiver.notificationNames, QStringList{QStringLiteral("Tags.TagRemoved")});
        QVERIFY(m_client->connected());
        QCOMPARE(m_client->sessionError(), JsonRpcClient::SessionErrorNone);
        const int id = m_client->sendCommand(QStringLiteral("Tags.GetTags"), &receiver, QStringLiteral("onReply"));
        QTRY_COMPARE(receiver.replies, QList<int>{id});
    }

    void onlyIntegerIdsInRangeMatchARequest_data()
    {
        QTest::addColumn<QVariant>("forgedId");
        // Each of these turns into 1, the id of the Hello, under a careless conversion: the string
        // and true directly, 1.4 by losing its fraction, and 4294967297, which is 2^32 + 1, by
        // being cut to 32 bits.
        QTest::newRow("a string") << QVariant(QStringLiteral("1"));
        QTest::newRow("true") << QVariant(true);
        QTest::newRow("a fraction") << QVariant(1.4);
        QTest::newRow("above int") << QVariant(qint64(4294967297));
    }

    void onlyIntegerIdsInRangeMatchARequest()
    {
        QFETCH(QVariant, forgedId);
        // A reply to the Hello (id 1) under a forged id comes first, naming
        // another server; then the real one.
        QVariantMap forged = TestServerReply::success({{"uuid", QUuid::createUuid().toString()}}).message(forgedId);
        // Both messages go out in one piece, the forged one first, so it is read while the Hello
        // is still pending. If it were taken for the reply, its random uuid would raise
        // invalidServerUuid.
        m_server->setHandler(QStringLiteral("JSONRPC.Hello"), 1, [this, forged](const TestServerRequest &request) {
            return TestServerReply::raw(TestServer::frame(forged)
                                        + TestServer::frame(m_server->defaultReply(request).message(request.id)));
        });
        QSignalSpy invalid(m_client, &JsonRpcClient::invalidServerUuid);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("without a valid id"));
        QVERIFY(connectTo());
        QCOMPARE(invalid.count(), 0);
        // One Hello is enough here because no token is stored. A second would mean that the client
        // had started over.
        QCOMPARE(m_server->requestCount(QStringLiteral("JSONRPC.Hello")), 1);
    }

    // Megabytes of text are parsed elsewhere than a small message; both
    // ways end the request the same.
    void anUnparsableReplyFailsItsRequest_data()
    {
        QTest::addColumn<int>("padding");
        QTest::newRow("small") << 0;
        QTest::newRow("megabytes") << 3 * int(MiB);
    }

    void anUnparsableReplyFailsItsRequest()
    {
        QFETCH(int, padding);
        QVERIFY(connectTo());
        // Stands between the id and the broken value, so the size changes but not the fault. In
        // the large row the parser has to pass 3 MiB before it fails.
        const QByteArray filler = "\"filler\": \"" + QByteArray(padding, 'x') + "\", ";
        m_server->setHandler(QStringLiteral("Integrations.GetThings"), [filler](const TestServerRequest &request) {
            // 1e400 is beyond what a double can hold (about 1.8e308), so the JSON parser rejects
            // the whole document. The id at the front is still legible, and by it the client finds
            // the request to fail.
            return TestServerReply::raw("{\"id\": " + QByteArray::number(request.commandId()) + ", " + filler
                                        + "\"status\": \"success\", \"params\": {\"things\": [{\"value\": 1e400}]}}\n");
        });
        Receiver receiver;
        QSignalSpy failed(m_client, &JsonRpcClient::commandFailed);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropping a message of .* no JSON object"));
        const int id = m_client->sendCommand(QStringLiteral("Integrations.GetThings"), &receiver,
                                             QStringLiteral("onReply"));
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toInt(), id);
        QVERIFY(failed.first().at(1).toString().contains(QStringLiteral("parse")));
        // The receiver's slot is not called for a failed request; the failure is told by
        // commandFailed alone.
        QVERIFY(receiver.replies.isEmpty());
        QVERIFY(m_client->connected());

        // A damaged message naming no pending request fails nothing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Dropping a message of .* no JSON object"));
        // Here the only id sits inside params and is itself out of range, and no request is
        // pending. The request sent next must still get its reply, with the count of failures
        // unchanged.
        m_server->sendRaw("{\"notification\": \"Tags.TagAdded\", \"params\": {\"id\": 1e400}}\n");
        m_client->sendCommand(QStringLiteral("Tags.GetTags"), &receiver, QStringLiteral("onReply"));
        QTRY_COMPARE(receiver.replies.count(), 1);
        QCOMPARE(failed.count(), 1);
    }

    void aReplyOfMegabytesIsReadWhole_data()
    {
        QTest::addColumn<int>("things");
        QTest::newRow("a few") << 3;
        // An entry takes about 72 bytes as compact JSON, so 20000 of them make some 1.4 MB, which
        // cannot arrive in one read.
        QTest::newRow("megabytes of them") << 20000;
    }

    void aReplyOfMegabytesIsReadWhole()
    {
        QFETCH(int, things);
        QVERIFY(connectTo());
        QVariantList list;
        // The check mark takes three bytes in UTF-8, so a name is damaged if the text is decoded
        // in pieces that split a character.
        for (int i = 0; i < things; ++i)
            list << QVariantMap{{"id", QUuid::createUuid().toString()}, {"name", QStringLiteral("Lamp %1 ✓").arg(i)}};
        m_server->setHandler(QStringLiteral("Integrations.GetThings"), [list](const TestServerRequest &) {
            return TestServerReply::success({{"things", list}});
        });
        QSignalSpy responses(m_client, &JsonRpcClient::responseReceived);
        Receiver receiver;
        const int id = m_client->sendCommand(QStringLiteral("Integrations.GetThings"), &receiver,
                                             QStringLiteral("onReply"));
        QTRY_COMPARE(receiver.replies, QList<int>{id});
        QCOMPARE(responses.count(), 1);
        const QVariantList read = responses.first().at(1).toMap().value(QStringLiteral("things")).toList();
        QCOMPARE(read.size(), things);
        // The last name, "Lamp 19999 ✓" in the large row, shows that the end of the reply came
        // through intact. The size check alone would not notice a damaged entry.
        QCOMPARE(read.constLast().toMap().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Lamp %1 ✓").arg(things - 1));
    }
};

// Makes this file a program of its own, which is why it can have a Receiver class of the same name
// as the handshake tests.
QTEST_MAIN(TestJsonRpcMessagePump)
#include "tst_jsonrpcmessagepump.moc"
