/*
 * Drives a CommandChannel against a real exchange: a JsonRpcClient connects to a TestServer, a
 * request goes out through the channel, and the reply comes back to a method of Receiver, which
 * records it with the flags and outcome the channel holds at that moment. The tests cover how
 * replies are classed, which of two reply methods gets them, what the cache answers, when parsed
 * data can be let go, and what becomes of requests that are lost, late or timed out. Each test
 * starts with cleared stores and its own server, host list and client.
 */
#include "connection/session/certificatestore.h"
#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "core/wireobject.h"

#include "manyvalues.h"
#include "testserver.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// Receives replies through a channel, as the managers do, and notes how the
// channel flagged each one.
class Receiver : public QObject
{
    Q_OBJECT

public:
    // A snapshot taken during delivery, because the channel's flags and outcome belong to the
    // reply being handled and are reset afterwards. asObject tells which of the two methods was
    // called; its default of false lets onReply leave it out.
    struct Reply {
        int commandId;
        QVariantMap params;
        bool failed;
        bool lost;
        ReplyOutcome outcome;
        bool asObject = false;
    };
    QList<Reply> replies;
    // Set by each test once the channel exists. As a QPointer it turns null when a retired channel
    // is deleted, which the reply methods check before they read the flags and one test waits for.
    QPointer<CommandChannel> channel;

    // Q_INVOKABLE makes the method known to Qt's meta-object system, so that it can be found by
    // the text onReply. The object method below is passed by member pointer and does without it.
    Q_INVOKABLE void onReply(int commandId, const QVariantMap &params)
    {
        replies.append({commandId, params, channel && channel->replyFailed(), channel && channel->replyLost(),
                        channel ? channel->reply() : ReplyOutcome()});
    }

    void onObjectReply(int commandId, const WireObject &params)
    {
        // The copy into a map is made before the release below, because params can no longer be
        // read once the reply has been let go.
        replies.append({commandId, params.toVariantMap(), channel && channel->replyFailed(),
                        channel && channel->replyLost(), channel ? channel->reply() : ReplyOutcome(), true});
        // The release is requested from inside the reply method, while there is a reply to let go
        // of. Asking params afterwards whether it is still valid shows if the data really went.
        if (releasing && channel && channel->client()) {
            released = channel->client()->releaseObjectReply();
            validAfterRelease = params.isValid();
        }
    }

    // Whether onObjectReply lets go of the reply once it has read it, and
    // what came of that.
    bool releasing = false;
    bool released = false;
    bool validAfterRelease = false;
};

// The two ways of naming the reply method, which must deliver alike.
enum class ReplyForm { SlotName, MemberPointer };

namespace {

// Both forms send the same empty parameters, so rows that differ in the form differ in nothing
// else. The result is the command id, which the tests expect to be positive for an accepted
// request.
int sendThrough(CommandChannel *channel, const QString &method, ReplyForm form)
{
    return form == ReplyForm::SlotName ? channel->send(method, {}, "onReply")
                                       : channel->send(method, {}, &Receiver::onReply);
}

// Adds each case twice, once for each form. The form is streamed before values() adds the rest, so
// a table using this must declare the form as its first column and the others in the order of the
// callback.
void addFormRows(const char *name, const std::function<void(QTestData &)> &values)
{
    values(QTest::addRow("%s, slot name", name) << ReplyForm::SlotName);
    values(QTest::addRow("%s, member pointer", name) << ReplyForm::MemberPointer);
}

} // namespace

// Test columns are kept as QVariant, and these declarations let addColumn and QFETCH handle the
// types.
Q_DECLARE_METATYPE(CommandChannel::LostRequests)
Q_DECLARE_METATYPE(ReplyForm)
Q_DECLARE_METATYPE(ReplyOutcome::Kind)

using ReplyFor = std::function<TestServerReply(const TestServerRequest &)>;
// A row can carry a whole server handler, which allows a reply that is built from the request,
// such as one that repeats its id.
Q_DECLARE_METATYPE(ReplyFor)

class TestCommandChannel : public QObject
{
    Q_OBJECT

private:
    TestServer *m_server = nullptr;
    ZintuHosts *m_hosts = nullptr;
    JsonRpcClient *m_client = nullptr;

    // Gives up after five seconds and returns false rather than failing here, since a QVERIFY
    // inside a helper would leave just the helper. Callers put it into their own QVERIFY so that
    // the test itself stops.
    bool connectClient()
    {
        ZintuHost *host = m_hosts->createLanHost(QStringLiteral("Test server"), m_server->url("zintu"));
        // A host made by createLanHost() starts with a null uuid, so it gets the server's own
        // before the client connects to it.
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
        // These stores are on disk and outlast a test. A reply left in the cache by an earlier one
        // could answer a request before it reaches the server, and the request counts of 1
        // expected below would then be 0.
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
        // The reverse of the order in init(): the client was given a host that belongs to m_hosts,
        // so it goes before the list.
        delete m_client;
        delete m_hosts;
        delete m_server;
    }

    void repliesReachTheNamedMethodFlaggedByTheirStatus_data()
    {
        QTest::addColumn<ReplyForm>("form");
        QTest::addColumn<bool>("serverFails");
        addFormRows("success", [](QTestData &row) { row << false; });
        addFormRows("error", [](QTestData &row) { row << true; });
    }

    void repliesReachTheNamedMethodFlaggedByTheirStatus()
    {
        QFETCH(ReplyForm, form);
        QFETCH(bool, serverFails);
        QVERIFY(connectClient());
        const QVariantMap params{{"value", 42}};
        // The error carries the same params as the success, so the status is what separates the
        // two cases.
        m_server->setReply("Test.Echo", serverFails ? TestServerReply::error("Broken", params)
                                                    : TestServerReply::success(params));
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver);

        const int commandId = sendThrough(receiver.channel, "Test.Echo", form);
        QVERIFY(commandId > 0);
        QTRY_COMPARE(receiver.replies.count(), 1);
        // The id returned by send() is how a receiver tells which of its requests a reply belongs
        // to.
        QCOMPARE(receiver.replies.first().commandId, commandId);
        QCOMPARE(receiver.replies.first().failed, serverFails);
        // The server answered: nothing was lost, even where it refused.
        QVERIFY(!receiver.replies.first().lost);
        if (!serverFails)
            QCOMPARE(receiver.replies.first().params, params);
        // The flag belongs to the reply being handled only.
        QVERIFY(!receiver.channel->replyFailed());
        // An error reply is delivered once, not again as a lost request.
        QVERIFY(runQueuedCalls());
        QCOMPARE(receiver.replies.count(), 1);
    }

    // What every manager learns of a reply, read once by the channel.
    void eachReplyIsReadForItsOutcome_data()
    {
        QTest::addColumn<ReplyFor>("replyFor");
        QTest::addColumn<ReplyOutcome::Kind>("kind");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<bool>("unauthorized");

        using Kind = ReplyOutcome::Kind;
        const QVariantMap params{{"value", 42}};
        const auto fixed = [](const TestServerReply &reply) {
            return ReplyFor([reply](const TestServerRequest &) { return reply; });
        };
        // The reply has to repeat the request's id, or it could not be matched to the request. The
        // given rest is put between the id and the closing brace and so begins with a comma: for
        // id 7, the row without a status sends {"id": 7, "params": {}}.
        const auto rawReply = [](const QByteArray &rest) {
            return ReplyFor([rest](const TestServerRequest &request) {
                return TestServerReply::raw("{\"id\": " + QByteArray::number(request.commandId()) + rest + "}\n");
            });
        };
        QTest::newRow("success") << fixed(TestServerReply::success(params)) << Kind::Succeeded << QString() << false;
        QTest::newRow("an error with the server's text")
                << fixed(TestServerReply::error("Invalid params", params)) << Kind::Refused << "Invalid params"
                << false;
        // A reply of this kind is Refused like other errors but has no text, so a reader has to
        // ask unauthorized() instead of looking at the message.
        QTest::newRow("unauthorized") << fixed(TestServerReply::unauthorized()) << Kind::Refused << QString()
                                      << true;
        QTest::newRow("params that are no object")
                << rawReply(", \"status\": \"success\", \"params\": [1, 2]") << Kind::Malformed
                << "The server's reply has params that are no object" << false;
        QTest::newRow("no status") << rawReply(", \"params\": {}") << Kind::Malformed
                                   << "The server's reply has no status" << false;
        // 1e400 follows the grammar of JSON but is beyond a double, which ends near 1.8e308. The
        // reply counts as malformed as a whole, although its status says success.
        QTest::newRow("a reply that cannot be parsed")
                << rawReply(", \"status\": \"success\", \"params\": {\"value\": 1e400}") << Kind::Malformed
                << "The server's reply could not be parsed:" << false;
        // The repeated part gives MaximumValues zeros, each with its comma, and the last zero ends
        // the list without one. The zeros alone are thus one more than the limit.
        const QByteArray values = QByteArray("0,").repeated(JsonRpcMessagePump::MaximumValues) + "0";
        QTest::newRow("arrays far beyond any message")
                << rawReply(", \"status\": \"success\", \"params\": {\"values\": [" + values + "]}") << Kind::Malformed
                << "The server's reply could not be parsed: it holds more than" << false;
        // Every value counts, whatever holds it. The message, its id, status
        // and params are four more: each of these is one beyond the limit.
        const qsizetype overTheLimit = JsonRpcMessagePump::MaximumValues - 3;
        // If the limit were 10, overTheLimit would be 7, and 7 + 4 = 11 is one too many. The last
        // row takes one less, 6 + 4 = 10, and has to succeed, so together the rows pin down the
        // exact border.
        const auto manyValues = [&](ManyValues::Shape shape, qsizetype count) {
            return rawReply(", \"status\": \"success\", \"params\": {\"values\": " + ManyValues::value(shape, count)
                            + "}");
        };
        const QString tooMany = QStringLiteral("The server's reply could not be parsed: it holds more than");
        QTest::newRow("one-key objects just beyond the limit")
                << manyValues(ManyValues::Shape::OneKeyObjects, overTheLimit) << Kind::Malformed << tooMany << false;
        QTest::newRow("empty arrays just beyond the limit")
                << manyValues(ManyValues::Shape::EmptyArrays, overTheLimit) << Kind::Malformed << tooMany << false;
        QTest::newRow("empty objects just beyond the limit")
                << manyValues(ManyValues::Shape::EmptyObjects, overTheLimit) << Kind::Malformed << tooMany << false;
        QTest::newRow("one wide object just beyond the limit")
                << manyValues(ManyValues::Shape::WideObject, overTheLimit) << Kind::Malformed << tooMany << false;
        QTest::newRow("as many values as the limit allows")
                << manyValues(ManyValues::Shape::Zeros, overTheLimit - 1) << Kind::Succeeded << QString() << false;
    }

    void eachReplyIsReadForItsOutcome()
    {
        QFETCH(ReplyFor, replyFor);
        QFETCH(ReplyOutcome::Kind, kind);
        // This is the beginning of the expected text. Empty means that there must be no text at
        // all, which needs its own branch below because any string starts with an empty one.
        QFETCH(QString, errorText);
        QFETCH(bool, unauthorized);
        QVERIFY(connectClient());
        m_server->setHandler("Test.Echo", replyFor);
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver);

        const int commandId = receiver.channel->send("Test.Echo", {}, &Receiver::onReply);
        QTRY_COMPARE(receiver.replies.count(), 1);
        const Receiver::Reply &reply = receiver.replies.first();
        QCOMPARE(reply.commandId, commandId);
        QCOMPARE(reply.outcome.kind(), kind);
        // The parser's own words follow its reason.
        QVERIFY2(errorText.isEmpty() ? reply.outcome.errorText().isEmpty()
                                     : reply.outcome.errorText().startsWith(errorText),
                 qPrintable(reply.outcome.errorText()));
        QCOMPARE(reply.outcome.unauthorized(), unauthorized);
        // Refused and malformed replies both count as failed. Neither is lost, because an answer
        // did arrive, however odd it was.
        QCOMPARE(reply.failed, kind != ReplyOutcome::Kind::Succeeded);
        QVERIFY(!reply.lost);
        // Read for this reply only.
        QVERIFY(receiver.channel->reply().succeeded());
        QVERIFY(runQueuedCalls());
        QCOMPARE(receiver.replies.count(), 1);
        // Whatever the reply, the session goes on.
        QVERIFY(m_client->connected());
    }

    // Large replies are taken as parsed when they succeed; errors are never
    // data and, with every odd reply, go where all replies go.
    void onlyASuccessWithAnObjectReachesTheObjectMethod_data()
    {
        QTest::addColumn<ReplyFor>("replyFor");
        QTest::addColumn<bool>("asObject");
        QTest::addColumn<ReplyOutcome::Kind>("kind");
        QTest::addColumn<QVariantMap>("params");

        using Kind = ReplyOutcome::Kind;
        // Holds a list, a text, a nested map and a fraction, so the success row shows that values
        // of different kinds and depths come through the parsed object unchanged.
        const QVariantMap params{{"value", 42}, {"list", QVariantList{1, "two", QVariantMap{{"three", 3.5}}}}};
        const auto fixed = [](const TestServerReply &reply) {
            return ReplyFor([reply](const TestServerRequest &) { return reply; });
        };
        const auto rawReply = [](const QByteArray &rest) {
            return ReplyFor([rest](const TestServerRequest &request) {
                return TestServerReply::raw("{\"id\": " + QByteArray::number(request.commandId()) + rest + "}\n");
            });
        };
        QTest::newRow("success") << fixed(TestServerReply::success(params)) << true << Kind::Succeeded << params;
        // Where asObject is false the params are not compared, so the empty map in such rows is a
        // filler and says nothing about what the map method receives.
        QTest::newRow("error") << fixed(TestServerReply::error("Invalid params", params)) << false << Kind::Refused
                               << QVariantMap();
        QTest::newRow("unauthorized") << fixed(TestServerReply::unauthorized()) << false << Kind::Refused
                                      << QVariantMap();
        QTest::newRow("params that are no object")
                << rawReply(", \"status\": \"success\", \"params\": [1, 2]") << false << Kind::Malformed
                << QVariantMap();
        // Without params there is no object to hand over. The reply goes to the map method and is
        // still a success, so the choice of method alone does not tell whether a request failed.
        QTest::newRow("no params") << rawReply(", \"status\": \"success\"") << false << Kind::Succeeded
                                   << QVariantMap();
        // Beyond what the lean parser takes: read the usual way.
        QTest::newRow("a number beyond 64 bits")
                << rawReply(", \"status\": \"success\", \"params\": {\"value\": 123456789012345678901234567890}")
                << false << Kind::Succeeded << QVariantMap();
        // The later of the two values wins, so the object is expected to read as 2 under that key.
        QTest::newRow("a key given twice")
                << rawReply(", \"status\": \"success\", \"params\": {\"value\": 1, \"value\": 2}") << true
                << Kind::Succeeded << QVariantMap{{"value", 2}};
        QTest::newRow("a status that is no text")
                << rawReply(", \"status\": 1, \"params\": {\"value\": 1}") << false << Kind::Malformed
                << QVariantMap();
    }

    void onlyASuccessWithAnObjectReachesTheObjectMethod()
    {
        QFETCH(ReplyFor, replyFor);
        QFETCH(bool, asObject);
        QFETCH(ReplyOutcome::Kind, kind);
        QFETCH(QVariantMap, params);
        QVERIFY(connectClient());
        m_server->setHandler("Test.Echo", replyFor);
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver);
        // Made before the request is sent, so that the announcement of its reply cannot be missed.
        // The spy is also a listener for which the client has to keep the params after the reply
        // method is done.
        QSignalSpy responses(m_client, &JsonRpcClient::responseReceived);

        const int commandId =
                receiver.channel->send("Test.Echo", {}, &Receiver::onReply, &Receiver::onObjectReply);
        QTRY_COMPARE(receiver.replies.count(), 1);
        const Receiver::Reply &reply = receiver.replies.first();
        QCOMPARE(reply.commandId, commandId);
        QCOMPARE(reply.asObject, asObject);
        QCOMPARE(reply.outcome.kind(), kind);
        QCOMPARE(reply.failed, kind != ReplyOutcome::Kind::Succeeded);
        if (asObject) {
            QCOMPARE(reply.params, params);
            // Heard by whoever listens, with the same params.
            QTRY_COMPARE(responses.count(), 1);
            QCOMPARE(responses.first().at(1).toMap(), reply.params);
        }
        QVERIFY(runQueuedCalls());
        QCOMPARE(receiver.replies.count(), 1);
    }

    void aCachedReplyOfAnObjectRequestReachesTheMapMethodAlike()
    {
        const QString method = QStringLiteral("Integrations.GetThingClasses");
        // The server lists a hash for this method in its hello, and with that the reply can be
        // answered from the cache later. It is set before connectClient() because the hello
        // belongs to the start of a session.
        m_server->setHelloValue(QStringLiteral("cacheHashes"),
                                QVariantList{QVariantMap{{"method", method}, {"hash", "abc123"}}});
        m_server->setReply(method, TestServerReply::success(
                                           {{"thingClasses", QVariantList{QVariantMap{{"id", "x"}, {"n", 1.5}}}}}));
        QVERIFY(connectClient());
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver);
        receiver.channel->send(method, {}, &Receiver::onReply, &Receiver::onObjectReply);
        QTRY_COMPARE(receiver.replies.count(), 1);
        QVERIFY(receiver.replies.at(0).asObject);
        // The server's count stays at 1, so this one is answered from the cache. It arrives as a
        // map although an object method was given, which means that the map method has to cope
        // with the same content as the object method.
        receiver.channel->send(method, {}, &Receiver::onReply, &Receiver::onObjectReply);
        QTRY_COMPARE(receiver.replies.count(), 2);
        QCOMPARE(m_server->requestCount(method), 1);
        QVERIFY(!receiver.replies.at(1).asObject);
        QVERIFY(receiver.replies.at(1).outcome.succeeded());
        QCOMPARE(receiver.replies.at(1).params, receiver.replies.at(0).params);
    }

    void aReaderLetsGoOfAnObjectReplyUnlessItIsStillNeeded_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<bool>("watched");
        QTest::addColumn<bool>("released");

        // The reply can be let go when neither the cache nor a listener to responseReceived still
        // needs it. Each of the last two rows supplies one of these reasons to keep it.
        QTest::newRow("needed by no one after") << false << false << true;
        QTest::newRow("still to be cached") << true << false << false;
        QTest::newRow("heard by a listener") << false << true << false;
    }

    void aReaderLetsGoOfAnObjectReplyUnlessItIsStillNeeded()
    {
        QFETCH(bool, cached);
        QFETCH(bool, watched);
        QFETCH(bool, released);
        const QString method = QStringLiteral("Integrations.GetThingClasses");
        if (cached)
            m_server->setHelloValue(QStringLiteral("cacheHashes"),
                                    QVariantList{QVariantMap{{"method", method}, {"hash", "abc123"}}});
        const QVariantMap params{{"thingClasses", QVariantList{QVariantMap{{"id", "x"}, {"n", 1.5}}}}};
        m_server->setReply(method, TestServerReply::success(params));
        QVERIFY(connectClient());
        // Outside a reply method there is nothing to let go of.
        QVERIFY(!m_client->releaseObjectReply());
        Receiver receiver;
        receiver.releasing = true;
        receiver.channel = new CommandChannel(m_client, &receiver);
        // The spy is itself the listener that this test is about, so it is created in the watched
        // row alone. If it were always there, no row could see a release succeed.
        std::unique_ptr<QSignalSpy> responses;
        if (watched)
            responses = std::make_unique<QSignalSpy>(m_client, &JsonRpcClient::responseReceived);

        receiver.channel->send(method, {}, &Receiver::onReply, &Receiver::onObjectReply);
        QTRY_COMPARE(receiver.replies.count(), 1);
        QVERIFY(receiver.replies.at(0).asObject);
        QCOMPARE(receiver.replies.at(0).params, params);
        QCOMPARE(receiver.released, released);
        // A reply let go of is no longer read; a kept one still reads whole.
        QCOMPARE(receiver.validAfterRelease, !released);
        if (watched) {
            // The listener gets the complete params even though the reply method had asked to
            // release them.
            QCOMPARE(responses->count(), 1);
            QCOMPARE(responses->first().at(1).toMap(), params);
        }
        if (cached) {
            // onReply takes this one, as it comes from the cache. That its params are complete
            // shows that the refused release left the reply intact for storing.
            receiver.releasing = false;
            receiver.channel->send(method, {}, &Receiver::onReply, &Receiver::onObjectReply);
            QTRY_COMPARE(receiver.replies.count(), 2);
            QCOMPARE(m_server->requestCount(method), 1);
            QCOMPARE(receiver.replies.at(1).params, params);
        }
    }

    void aReplyFromTheCacheIsASuccess()
    {
        const QString method = QStringLiteral("Integrations.GetThingClasses");
        m_server->setHelloValue(QStringLiteral("cacheHashes"),
                                QVariantList{QVariantMap{{"method", method}, {"hash", "abc123"}}});
        // The list is empty, yet the reply is cached like one with content: the second request
        // does not reach the server.
        m_server->setReply(method, TestServerReply::success({{"thingClasses", QVariantList{}}}));
        QVERIFY(connectClient());
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver);
        receiver.channel->send(method, {}, &Receiver::onReply);
        QTRY_COMPARE(receiver.replies.count(), 1);
        // The second one is answered from the cache.
        receiver.channel->send(method, {}, &Receiver::onReply);
        QTRY_COMPARE(receiver.replies.count(), 2);
        QCOMPARE(m_server->requestCount(method), 1);
        QVERIFY(receiver.replies.at(1).outcome.succeeded());
        QCOMPARE(receiver.replies.at(1).params, receiver.replies.at(0).params);
    }

    void repliesAfterRetiringAreDropped()
    {
        QVERIFY(connectClient());
        // The handler keeps the request and sends nothing, so that the test can answer it by hand
        // after the channel has been retired.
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
        // A retired channel turns new requests away with -1 instead of a command id. It is not
        // deleted inside retire() itself, so this call can still be made on it.
        QCOMPARE(receiver.channel->send("Test.Slow", {}, "onReply"), -1);
        // The client announces the late answer even though the channel is retired. Waiting for
        // that proves the answer arrived, and only then does an empty list of replies show that it
        // was dropped.
        QSignalSpy responses(m_client, &JsonRpcClient::responseReceived);
        m_server->reply(held.first(), TestServerReply::success({{"late", true}}));
        QVERIFY(responses.wait(TestBounds::pageSettles()));
        QVERIFY(receiver.replies.isEmpty());
        // Retired channels go away on their own.
        QTRY_VERIFY(receiver.channel.isNull());
    }

    void lostRequestsFollowTheChannelsChoice_data()
    {
        QTest::addColumn<ReplyForm>("form");
        QTest::addColumn<CommandChannel::LostRequests>("lostRequests");
        QTest::addColumn<bool>("delivered");
        addFormRows("dropped", [](QTestData &row) { row << CommandChannel::LostRequests::Dropped << false; });
        addFormRows("delivered as failed",
                    [](QTestData &row) { row << CommandChannel::LostRequests::DeliveredAsFailed << true; });
    }

    void lostRequestsFollowTheChannelsChoice()
    {
        QFETCH(ReplyForm, form);
        QFETCH(CommandChannel::LostRequests, lostRequests);
        QFETCH(bool, delivered);
        // Never connected: the client fails the request on the next turn.
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver, lostRequests);
        // Waiting for this signal gives both choices the same point to look from. Without it the
        // dropped case would pass simply because the request had not failed yet.
        QSignalSpy failures(m_client, &JsonRpcClient::commandFailed);
        const int commandId = sendThrough(receiver.channel, "Test.Lost", form);
        QVERIFY(commandId > 0);
        QVERIFY(failures.wait(TestBounds::pageSettles()));
        QVERIFY(runQueuedCalls());
        QCOMPARE(receiver.replies.count(), delivered ? 1 : 0);
        if (delivered) {
            QCOMPARE(receiver.replies.first().commandId, commandId);
            QVERIFY(receiver.replies.first().failed);
            QVERIFY(receiver.replies.first().lost);
            // Lost is a kind of its own, apart from Refused and Malformed, and comes with the
            // client's reason and empty params. timedOut() is false because the missing connection
            // was the cause and not a time limit.
            QCOMPARE(receiver.replies.first().outcome.kind(), ReplyOutcome::Kind::Lost);
            QCOMPARE(receiver.replies.first().outcome.errorText(), QStringLiteral("Not connected to a server"));
            QVERIFY(!receiver.replies.first().outcome.timedOut());
            QVERIFY(receiver.replies.first().params.isEmpty());
        }
    }

    void aRequestLostWithTheLinkReachesItsMethodAsAFailure_data()
    {
        QTest::addColumn<ReplyForm>("form");
        QTest::newRow("slot name") << ReplyForm::SlotName;
        QTest::newRow("member pointer") << ReplyForm::MemberPointer;
    }

    void aRequestLostWithTheLinkReachesItsMethodAsAFailure()
    {
        QFETCH(ReplyForm, form);
        QVERIFY(connectClient());
        m_server->setReply("Test.Slow", TestServerReply::none());
        Receiver receiver;
        // No choice is passed for lost requests here, and the default is to deliver them as
        // failed.
        receiver.channel = new CommandChannel(m_client, &receiver);
        const int commandId = sendThrough(receiver.channel, "Test.Slow", form);
        // The request must have reached the server before the link is cut. It is then lost while
        // waiting for its answer, unlike in the test above, where there was no connection to begin
        // with.
        QVERIFY(m_server->waitForRequest("Test.Slow"));

        m_server->closeConnections();
        QTRY_COMPARE(receiver.replies.count(), 1);
        QCOMPARE(receiver.replies.first().commandId, commandId);
        QVERIFY(receiver.replies.first().failed);
        QVERIFY(receiver.replies.first().lost);
        QVERIFY(receiver.replies.first().params.isEmpty());
        // Settled once: nothing more comes for it.
        QVERIFY(runQueuedCalls());
        QCOMPARE(receiver.replies.count(), 1);
    }

    void anUnansweredRequestFailsAsLostAfterItsTimeOutAndTheLinkStays()
    {
        QVERIFY(connectClient());
        // 200 ms is far below the five seconds that QTRY_COMPARE waits by default, so the time-out
        // falls well inside the test.
        m_client->setRequestTimeouts(200, 0);
        m_server->setReply("Test.Unanswered", TestServerReply::none());
        Receiver receiver;
        receiver.channel = new CommandChannel(m_client, &receiver);
        QSignalSpy timedOut(m_client, &JsonRpcClient::requestTimedOut);
        QSignalSpy failures(m_client, &JsonRpcClient::commandFailed);
        // Sent first but settled last: the request after it gets its answer at once and does not
        // wait behind this one. No reply is set up for Test.Answered, and the server answers such
        // a method with a success.
        const int unanswered = sendThrough(receiver.channel, "Test.Unanswered", ReplyForm::MemberPointer);
        const int answered = sendThrough(receiver.channel, "Test.Answered", ReplyForm::MemberPointer);

        QTRY_COMPARE(receiver.replies.count(), 2);
        QCOMPARE(receiver.replies.at(0).commandId, answered);
        QVERIFY(!receiver.replies.at(0).failed);
        QCOMPARE(receiver.replies.at(1).commandId, unanswered);
        QVERIFY(receiver.replies.at(1).failed);
        QVERIFY(receiver.replies.at(1).lost);
        // Lost, and lost for want of an answer rather than with the link.
        QVERIFY(receiver.replies.at(1).outcome.timedOut());
        QVERIFY(!receiver.replies.at(0).outcome.timedOut());
        QCOMPARE(timedOut.count(), 1);
        // The signal names the request by id and method, so a listener can tell which one ran out
        // of time while others are still under way.
        QCOMPARE(timedOut.first().at(0).toInt(), unanswered);
        QCOMPARE(timedOut.first().at(1).toString(), QStringLiteral("Test.Unanswered"));
        QCOMPARE(failures.count(), 1);
        // A missing answer costs just the one request. The session stays up, and the same client
        // is used again below.
        QVERIFY(m_client->connected());

        // A late reply finds nobody waiting.
        m_server->removeHandlers("Test.Unanswered");
        // With its handler removed the method gets an answer again. The earlier time-out has no
        // effect on a later request of the same name, and the failure count stays at 1.
        const int later = sendThrough(receiver.channel, "Test.Unanswered", ReplyForm::MemberPointer);
        QTRY_COMPARE(receiver.replies.count(), 3);
        QCOMPARE(receiver.replies.at(2).commandId, later);
        QVERIFY(!receiver.replies.at(2).failed);
        QCOMPARE(failures.count(), 1);
    }
};

// The application's event loop drives the connection, the time-outs and the queued calls that the
// tests wait for. Receiver and TestCommandChannel both have Q_OBJECT in this source file, so the
// moc output is included after them.
QTEST_MAIN(TestCommandChannel)
#include "tst_commandchannel.moc"
