#include "connection/session/certificatestore.h"
#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include "testserver.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

// Receives replies through a channel, as the managers do, and notes whether
// the channel flagged each one as failed.
class Receiver : public QObject
{
    Q_OBJECT

public:
    struct Reply {
        int commandId;
        QVariantMap params;
        bool failed;
    };
    QList<Reply> replies;
    QPointer<CommandChannel> channel;

    Q_INVOKABLE void onReply(int commandId, const QVariantMap &params)
    {
        replies.append({commandId, params, channel && channel->replyFailed()});
    }
};

Q_DECLARE_METATYPE(CommandChannel::LostRequests)

class TestCommandChannel : public QObject
{
    Q_OBJECT

private:
    TestServer *m_server = nullptr;
    ZintuHosts *m_hosts = nullptr;
    JsonRpcClient *m_client = nullptr;

    bool connectClient()
    {
        ZintuHost *host = m_hosts->createLanHost(QStringLiteral("Test server"), m_server->url("zintu"));
        host->setUuid(m_server->serverUuid());
        m_client->connectToHost(host);
        return QTest::qWaitFor([this]() { return m_client->connected(); }, 5000);
    }

    // Runs everything queued so far: calls queued from one thread run in order.
    static bool runQueuedCalls()
    {
        bool ran = false;
        QMetaObject::invokeMethod(qApp, [&ran]() { ran = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([&ran]() { return ran; }, 5000);
    }

private slots:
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

    void cleanup()
    {
        delete m_client;
        delete m_hosts;
        delete m_server;
    }

    void repliesReachTheNamedMethodFlaggedByTheirStatus_data()
    {
        QTest::addColumn<bool>("serverFails");
        QTest::newRow("success") << false;
        QTest::newRow("error") << true;
    }

    void repliesReachTheNamedMethodFlaggedByTheirStatus()
    {
        QFETCH(bool, serverFails);
        QVERIFY(connectClient());
        const QVariantMap params{{"value", 42}};
        m_server->setReply("Test.Echo", serverFails ? TestServerReply::error("Broken", params)
                                                    : TestServerReply::success(params));
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver);

        const int commandId = receiver.channel->send("Test.Echo", {}, "onReply");
        QVERIFY(commandId > 0);
        QTRY_COMPARE(receiver.replies.count(), 1);
        QCOMPARE(receiver.replies.first().commandId, commandId);
        QCOMPARE(receiver.replies.first().failed, serverFails);
        if (!serverFails)
            QCOMPARE(receiver.replies.first().params, params);
        // The flag belongs to the reply being handled only.
        QVERIFY(!receiver.channel->replyFailed());
        // An error reply is delivered once, not again as a lost request.
        QVERIFY(runQueuedCalls());
        QCOMPARE(receiver.replies.count(), 1);
    }

    void repliesAfterRetiringAreDropped()
    {
        QVERIFY(connectClient());
        QList<TestServerRequest> held;
        m_server->setHandler("Test.Slow", [&held](const TestServerRequest &request) {
            held.append(request);
            return TestServerReply::none();
        });
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver);
        QVERIFY(receiver.channel->send("Test.Slow", {}, "onReply") > 0);
        QTRY_COMPARE(held.count(), 1);

        receiver.channel->retire();
        QCOMPARE(receiver.channel->send("Test.Slow", {}, "onReply"), -1);
        QSignalSpy responses(m_client, &JsonRpcClient::responseReceived);
        m_server->reply(held.first(), TestServerReply::success({{"late", true}}));
        QVERIFY(responses.wait());
        QVERIFY(receiver.replies.isEmpty());
        // Retired channels go away on their own.
        QTRY_VERIFY(receiver.channel.isNull());
    }

    void lostRequestsFollowTheChannelsChoice_data()
    {
        QTest::addColumn<CommandChannel::LostRequests>("lostRequests");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("dropped") << CommandChannel::LostRequests::Dropped << false;
        QTest::newRow("delivered as failed") << CommandChannel::LostRequests::DeliveredAsFailed << true;
    }

    void lostRequestsFollowTheChannelsChoice()
    {
        QFETCH(CommandChannel::LostRequests, lostRequests);
        QFETCH(bool, delivered);
        // Never connected: the client fails the request on the next turn.
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver, lostRequests);
        QSignalSpy failures(m_client, &JsonRpcClient::commandFailed);
        const int commandId = receiver.channel->send("Test.Lost", {}, "onReply");
        QVERIFY(commandId > 0);
        QVERIFY(failures.wait());
        QVERIFY(runQueuedCalls());
        QCOMPARE(receiver.replies.count(), delivered ? 1 : 0);
        if (delivered) {
            QCOMPARE(receiver.replies.first().commandId, commandId);
            QVERIFY(receiver.replies.first().failed);
            QVERIFY(receiver.replies.first().params.isEmpty());
        }
    }
};

QTEST_MAIN(TestCommandChannel)
#include "tst_commandchannel.moc"
