// A message too large to be read in a moment is taken in beside the event
// loop, which goes on meanwhile (the interface, a termination signal): the
// messages after it are handled after it, in order; a reply whose declared
// list is over its budget is refused before anything of it is built; an
// admitted one reaches its receiver as a small one would; and one whose
// link goes, or whose session or engine ends, is never handed on.

#include "connection/session/commandchannel.h"
#include "core/freedmemory.h"
#include "core/wireobject.h"

#include "barelists.h"
#include "enginefixture.h"
#include "samevariant.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

Q_LOGGING_CATEGORY(dcTestLists, "TestLists")

// Empty objects, three bytes each: this many make a message of the large
// kind.
constexpr qsizetype largeEntries = 100000;
static_assert(3 * largeEntries > FreedMemory::LargeTextBytes);

// A budget that a list of no entries fits, in any reply but one refused for
// its lists.
const BuildBudget anyOther{"other entries", 1000};

QByteArray notification(const char *name, const QByteArray &params)
{
    return "{\"notification\":\"" + QByteArray(name) + "\",\"params\":" + params + "}\n";
}

} // namespace

// Receives replies through a channel, as the managers do, and notifications;
// notes everything in the order it came.
class Receiver : public QObject
{
    Q_OBJECT

public:
    QPointer<CommandChannel> channel;
    QStringList handled;
    QList<int> replies;
    QVariantMap params;
    ReplyOutcome outcome;
    bool asObject = false;
    // Whether the channel admitted a list of no entries during the reply.
    bool admittedAList = false;

    Q_INVOKABLE void onReply(int commandId, const QVariantMap &replyParams)
    {
        replies << commandId;
        params = replyParams;
        handled << QStringLiteral("reply %1").arg(replyParams.value(QStringLiteral("index")).toInt());
        if (channel) {
            outcome = channel->reply();
            admittedAList = channel->admits(anyOther, 0, dcTestLists());
        }
    }

    void onObjectReply(int commandId, const WireObject &replyParams)
    {
        onReply(commandId, replyParams.toVariantMap());
        asObject = true;
    }

    Q_INVOKABLE void onNotification(const QVariantMap &message)
    {
        const QVariantMap notificationParams = message.value(QStringLiteral("params")).toMap();
        handled << message.value(QStringLiteral("notification")).toString() + QLatin1Char(' ')
                        + notificationParams.value(QStringLiteral("index")).toString();
    }
};

enum class Abandoning { ServerClosesTheLink, SessionLeavesTheServer, EngineGoes };
Q_DECLARE_METATYPE(Abandoning)

class TestLargeMessages : public QObject
{
    Q_OBJECT

private:
    // Connected, with receiver's handler of the notifications of "Test"
    // known to the server.
    static bool connectWithHandler(EngineFixture &fixture, Receiver *receiver)
    {
        if (!fixture.connect())
            return false;
        fixture.engine->jsonRpcClient()->registerNotificationHandler(receiver, QStringLiteral("Test"),
                                                                     QStringLiteral("onNotification"));
        return QTest::qWaitFor([&]() { return fixture.notificationNamespaces().contains(QStringLiteral("Test")); },
                               5000)
                && fixture.sync();
    }

    static CommandChannel *channelFor(EngineFixture &fixture, Receiver *receiver)
    {
        receiver->channel = new CommandChannel(fixture.engine->jsonRpcClient(), receiver);
        return receiver->channel;
    }

private slots:
    void initTestCase()
    {
        // A debug dump of every reply would make the large ones take long.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    }

    // r: a small reply, n: a small notification; R and N large ones. All
    // come in one write.
    void messagesAfterALargeOneAreHandledAfterIt_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::newRow("a large reply, then small messages") << "Rnr";
        QTest::newRow("small messages around a large notification") << "rnNrn";
        QTest::newRow("large ones in a row") << "RNRr";
        QTest::newRow("a large one last") << "nrrR";
    }

    void messagesAfterALargeOneAreHandledAfterIt()
    {
        QFETCH(QString, sequence);
        EngineFixture fixture;
        Receiver receiver;
        QVERIFY(connectWithHandler(fixture, &receiver));
        const QString method = QStringLiteral("Test.Item");
        fixture.server.holdBack(method);
        const int replies = int(sequence.count(QLatin1Char('r'), Qt::CaseInsensitive));
        QList<int> ids;
        for (int i = 0; i < replies; ++i)
            ids << fixture.engine->jsonRpcClient()->sendCommand(method, &receiver, QStringLiteral("onReply"));
        QTRY_COMPARE(fixture.server.heldRequests().size(), replies);

        QByteArray stream;
        QStringList expected;
        for (int index = 0; index < sequence.size(); ++index) {
            const QChar kind = sequence.at(index);
            const QByteArray params = "{\"index\":" + QByteArray::number(index) + ",\"filler\":"
                    + BareLists::empties(kind.isUpper() ? largeEntries : 1) + '}';
            if (kind.toLower() == QLatin1Char('r')) {
                stream += "{\"id\":" + QByteArray::number(ids.takeFirst()) + ",\"status\":\"success\",\"params\":"
                        + params + "}\n";
                expected << QStringLiteral("reply %1").arg(index);
            } else {
                stream += notification("Test.Changed", params);
                expected << QStringLiteral("Test.Changed %1").arg(index);
            }
        }
        fixture.server.sendRaw(stream);
        QTRY_COMPARE(receiver.handled.size(), expected.size());
        QCOMPARE(receiver.handled, expected);
        QVERIFY(fixture.engine->jsonRpcClient()->connected());
    }

    // What the program once did wrong: the event loop, which also reads the
    // termination signals, waited until a long reply was read and made into
    // variants. Counted as turns of the loop that come after the whole
    // message was received and before its reply is handled.
    void theEventLoopTurnsWhileALargeMessageIsTakenIn()
    {
        EngineFixture fixture;
        Receiver receiver;
        QVERIFY(fixture.connect());
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        const QByteArray params = "{\"filler\":" + BareLists::empties(4 * largeEntries) + '}';
        fixture.server.setReply(QStringLiteral("Test.List"), TestServerReply::successWithParamsText(params));
        QVERIFY(fixture.sync());
        int turnsWhileTakenIn = 0;
        QTimer turns;
        turns.setInterval(0);
        connect(&turns, &QTimer::timeout, this, [&]() {
            if (client->peakReceivedBytes() > params.size() && receiver.replies.isEmpty())
                ++turnsWhileTakenIn;
        });
        turns.start();

        const int id = client->sendCommand(QStringLiteral("Test.List"), &receiver, QStringLiteral("onReply"));
        QTRY_COMPARE(receiver.replies, QList<int>{id});
        turns.stop();
        qInfo() << "The event loop turned" << turnsWhileTakenIn << "times while the reply was taken in";
        QCOMPARE(receiver.params.value(QStringLiteral("filler")).toList().size(), 4 * largeEntries);
        QVERIFY2(turnsWhileTakenIn >= 10,
                 qPrintable(QStringLiteral("the event loop turned %1 times while the reply was taken in")
                                    .arg(turnsWhileTakenIn)));
    }

    void aLargeReplyOverADeclaredBudgetIsRefusedAsUnreadable_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<qsizetype>("listed");
        QTest::addColumn<bool>("objectCallback");
        const QByteArray list = BareLists::empties(largeEntries + 1);
        QTest::newRow("read by the lean parser") << BareLists::params("l", list) << largeEntries + 1 << false;
        QTest::newRow("read by QJsonDocument")
                << BareLists::params("l", list, ",\"beyond\":18446744073709551616") << largeEntries + 1 << false;
        QTest::newRow("for an object callback") << BareLists::params("l", list) << largeEntries + 1 << true;
        // Three megabytes, and hundreds more once made into variants.
        QTest::newRow("the field report's 990 000 empty entries")
                << BareLists::params("l", BareLists::empties(990000)) << qsizetype(990000) << false;
    }

    void aLargeReplyOverADeclaredBudgetIsRefusedAsUnreadable()
    {
        QFETCH(QByteArray, params);
        QFETCH(qsizetype, listed);
        QFETCH(bool, objectCallback);
        const BuildBudget budget{"test entries", largeEntries};
        EngineFixture fixture;
        Receiver receiver;
        QVERIFY(fixture.connectAndFetch());
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        const QString method = QStringLiteral("Test.List");
        fixture.server.setReply(method, 1, TestServerReply::successWithParamsText(params));
        QSignalSpy overBudget(client, &JsonRpcClient::replyOverBudget);
        QSignalSpy responses(client, &JsonRpcClient::responseReceived);
        QSignalSpy connectedChanges(client, &JsonRpcClient::connectedChanged);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(BareLists::refusal(budget, listed)));

        CommandChannel *channel = channelFor(fixture, &receiver);
        const ReplyLists lists(dcTestLists(), budget, "l");
        const int id = objectCallback ? channel->send(method, {}, &Receiver::onReply, &Receiver::onObjectReply, lists)
                                      : channel->send(method, {}, &Receiver::onReply, lists);
        QTRY_COMPARE(receiver.replies, QList<int>{id});
        QCOMPARE(receiver.outcome.kind(), ReplyOutcome::Kind::Malformed);
        QCOMPARE(receiver.outcome.errorText(), budget.refusal());
        QVERIFY(receiver.params.isEmpty());
        QVERIFY(!receiver.asObject);
        // A manager's own check refuses it too, whatever it counts.
        QVERIFY(!receiver.admittedAList);
        QCOMPARE(overBudget.count(), 1);
        QCOMPARE(overBudget.first().at(0).toInt(), id);
        for (const QList<QVariant> &response : qAsConst(responses))
            QVERIFY(response.at(0).toInt() != id);

        // The session closes, as for any unreadable answer, and the next one
        // fetches anew.
        QTRY_COMPARE(client->sessionError(), JsonRpcClient::SessionErrorUnreadableAnswer);
        QTRY_VERIFY(connectedChanges.count() >= 2 && client->connected());
        QCOMPARE(connectedChanges.at(0).at(0).toBool(), false);
        QCOMPARE(client->sessionError(), JsonRpcClient::SessionErrorNone);
        QTRY_COMPARE(fixture.server.requestCount(QStringLiteral("Integrations.GetThings")), 2);
    }

    void anAdmittedLargeReplyReachesItsReceiverAsASmallOneWould_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<bool>("objectCallback");
        QTest::addColumn<bool>("asObject");
        const QByteArray entry = "{\"int\":42,\"negative\":-7,\"whole\":20.0,\"fraction\":0.25,\"max\":9223372036854775807,"
                                 "\"unsigned\":18446744073709551615,\"null\":null,\"text\":\"K\\u00fcche \\u2713\","
                                 "\"nested\":{\"list\":[1,[2,{\"x\":null}],{}]},\"yes\":true}";
        const QByteArray many = '[' + (entry + ',').repeated(2999) + entry + ']';
        QVERIFY(many.size() > FreedMemory::LargeTextBytes);
        QTest::newRow("small") << BareLists::params("l", '[' + entry + ']') << false << false;
        QTest::newRow("large, as variants") << BareLists::params("l", many) << false << false;
        QTest::newRow("large, as parsed") << BareLists::params("l", many) << true << true;
        QTest::newRow("large, read by QJsonDocument")
                << BareLists::params("l", many, ",\"beyond\":18446744073709551616") << true << false;
    }

    void anAdmittedLargeReplyReachesItsReceiverAsASmallOneWould()
    {
        QFETCH(QByteArray, params);
        QFETCH(bool, objectCallback);
        QFETCH(bool, asObject);
        EngineFixture fixture;
        Receiver receiver;
        QVERIFY(fixture.connect());
        const QString method = QStringLiteral("Test.List");
        fixture.server.setReply(method, TestServerReply::successWithParamsText(params));
        CommandChannel *channel = channelFor(fixture, &receiver);
        const ReplyLists lists(dcTestLists(), BuildBudget{"test entries", 3000}, "l");
        const int id = objectCallback ? channel->send(method, {}, &Receiver::onReply, &Receiver::onObjectReply, lists)
                                      : channel->send(method, {}, &Receiver::onReply, lists);
        QTRY_COMPARE(receiver.replies, QList<int>{id});
        QVERIFY(receiver.outcome.succeeded());
        QCOMPARE(receiver.asObject, asObject);
        QVERIFY(receiver.admittedAList);
        const QVariantMap expected = QJsonDocument::fromJson(params).toVariant().toMap();
        QVERIFY2(sameVariant(receiver.params, expected),
                 QJsonDocument::fromVariant(receiver.params).toJson(QJsonDocument::Compact).left(400).constData());
        QVERIFY(fixture.engine->jsonRpcClient()->connected());
    }

    void aLargeMessageAbandonedWithItsSessionIsNeverHandedOn_data()
    {
        QTest::addColumn<Abandoning>("abandoning");
        QTest::newRow("the server closes the link") << Abandoning::ServerClosesTheLink;
        QTest::newRow("the session leaves the server and comes back") << Abandoning::SessionLeavesTheServer;
        QTest::newRow("the engine goes") << Abandoning::EngineGoes;
    }

    void aLargeMessageAbandonedWithItsSessionIsNeverHandedOn()
    {
        QFETCH(Abandoning, abandoning);
        EngineFixture fixture;
        Receiver receiver;
        QVERIFY(connectWithHandler(fixture, &receiver));
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        QSignalSpy connectedChanges(client, &JsonRpcClient::connectedChanged);
        const QByteArray first =
                notification("Test.Added", "{\"index\":1,\"filler\":" + BareLists::empties(4 * largeEntries) + '}');
        // Once the whole message is in, and so being taken in.
        bool abandoned = false;
        QTimer turns;
        turns.setInterval(0);
        connect(&turns, &QTimer::timeout, this, [&]() {
            if (abandoned || client->peakReceivedBytes() < first.size() - 1)
                return;
            abandoned = true;
            switch (abandoning) {
            case Abandoning::ServerClosesTheLink:
                fixture.server.closeConnections();
                break;
            case Abandoning::SessionLeavesTheServer:
                client->disconnectFromHost();
                break;
            case Abandoning::EngineGoes:
                delete fixture.engine;
                fixture.engine = nullptr;
                break;
            }
        });
        turns.start();
        fixture.server.sendRaw(first);
        QTRY_VERIFY(abandoned);
        turns.stop();

        if (abandoning == Abandoning::EngineGoes) {
            // Whatever its taking in could have handed on was on its way by
            // the time the engine was gone.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(receiver.handled, QStringList());
            return;
        }
        if (abandoning == Abandoning::SessionLeavesTheServer)
            client->connectToHost(fixture.host);
        QTRY_VERIFY_WITH_TIMEOUT(connectedChanges.count() >= 2 && client->connected(), 10000);
        QVERIFY(fixture.sync());
        // The same work once more, on the new session: the first would be
        // done by the time this one is.
        fixture.server.sendRaw(
                notification("Test.Removed", "{\"index\":2,\"filler\":" + BareLists::empties(4 * largeEntries) + '}'));
        QTRY_VERIFY(!receiver.handled.isEmpty());
        QCOMPARE(receiver.handled, QStringList{QStringLiteral("Test.Removed 2")});
    }
};

QTEST_MAIN(TestLargeMessages)
#include "tst_largemessages.moc"
