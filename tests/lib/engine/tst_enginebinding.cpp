// The engine binding of a manager that the interface creates, across engine
// swaps and an engine's end, against real servers.

#include "engine/enginebinding.h"

#include "enginefixture.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QtTest>

// Checks how an EngineBinding behaves as its engine is set, swapped, cut off from its server or
// destroyed, and when there is none. Each test makes its own Owner, whose binding calls back into
// it and whose containers record what arrived. A test binds an engine, sends or provokes traffic,
// waits for it, then compares the records, so an absent entry counts as much as a present one.
Q_LOGGING_CATEGORY(dcBindingOwner, "BindingOwner")

// Binds engines as the managers do, and notes what reaches it.
class Owner : public QObject
{
    Q_OBJECT

public:
    // The notification handler is given by name, so it must stay invokable through the meta-object
    // under exactly this spelling.
    EngineBinding binding{this, dcBindingOwner(), {QStringLiteral("Test")}, "onNotification"};
    QStringList notifications;
    // The params of each reply by command id, and the ids of those that failed.
    QMap<int, QVariantMap> replies;
    QList<int> failedReplies;

    void bind(Engine *engine)
    {
        binding.setEngine(engine);
        binding.registerNotifications();
    }

    Q_INVOKABLE void onNotification(const QVariantMap &notification)
    {
        notifications.append(notification.value(QStringLiteral("notification")).toString());
    }

    void onReply(int commandId, const QVariantMap &params)
    {
        // Failed replies are stored here too, so a failed id shows up in both containers.
        replies.insert(commandId, params);
        // The failure is read from the binding while the reply is being handled, since the params
        // carry no sign of it.
        if (binding.replyFailed())
            failedReplies.append(commandId);
    }
};

class TestEngineBinding : public QObject
{
    Q_OBJECT

private slots:
    void anEngineSwapLeavesTheOldServerBehind()
    {
        EngineFixture first;
        EngineFixture second;
        QVERIFY(first.connect());
        QVERIFY(second.connect());
        // With no automatic answer the request is still open at the swap; the test answers it by
        // hand afterwards.
        first.server.setReply("Test.Slow", TestServerReply::none());
        second.server.setReply("Test.Echo", TestServerReply::success({{"from", "second"}}));

        Owner owner;
        owner.bind(first.engine);
        QVERIFY(owner.binding.send("Test.Slow", {}, &Owner::onReply) > 0);
        QVERIFY(first.server.waitForRequest("Test.Slow"));

        owner.bind(second.engine);
        QCOMPARE(owner.binding.engine(), second.engine);
        const int commandId = owner.binding.send("Test.Echo", {}, &Owner::onReply);
        QVERIFY(commandId > 0);
        first.server.reply(first.server.lastRequest("Test.Slow"), TestServerReply::success({{"from", "first"}}));
        first.server.sendNotification("Test.FromFirst");
        second.server.sendNotification("Test.FromSecond");
        // Both links are synced before comparing, so that the first server's late messages have
        // had their chance to arrive wrongly.
        QVERIFY(first.sync());
        QVERIFY(second.sync());

        QCOMPARE(owner.notifications, QStringList({"Test.FromSecond"}));
        QCOMPARE(owner.replies.keys(), QList<int>({commandId}));
        // The map is keyed by id alone, so a reply from the first server under an equal id would
        // show only in its content.
        QCOMPARE(owner.replies.value(commandId).value("from").toString(), QStringLiteral("second"));
        QVERIFY(owner.failedReplies.isEmpty());
    }

    void bindingTheSameEngineAgainChangesNothing()
    {
        EngineFixture fixture;
        QVERIFY(fixture.connect());
        Owner owner;
        QVERIFY(owner.binding.setEngine(fixture.engine));
        CommandChannel *channel = owner.binding.channel();
        // The return value tells whether the engine changed: true for the first call, false for
        // the repeat.
        QVERIFY(!owner.binding.setEngine(fixture.engine));
        QCOMPARE(owner.binding.channel(), channel);
    }

    void aRequestLostWithTheLinkReachesItsReplyAsAFailure()
    {
        EngineFixture fixture;
        QVERIFY(fixture.connect());
        fixture.server.setReply("Test.Slow", TestServerReply::none());
        Owner owner;
        owner.bind(fixture.engine);
        const int commandId = owner.binding.send("Test.Slow", {}, &Owner::onReply);
        QVERIFY(fixture.server.waitForRequest("Test.Slow"));

        fixture.server.closeConnections();
        // The loss is noticed only once the event loop runs, hence the retrying comparison.
        QTRY_COMPARE(owner.replies.keys(), QList<int>({commandId}));
        QCOMPARE(owner.failedReplies, QList<int>({commandId}));
        // A missing key would also give an empty map; the key comparison above rules that out.
        QVERIFY(owner.replies.value(commandId).isEmpty());
    }

    void theEngineDestroyedWhileBoundIsLetGo()
    {
        EngineFixture fixture;
        QVERIFY(fixture.connect());
        Owner owner;
        int ends = 0;
        owner.binding.setEngine(fixture.engine, [&ends]() { ++ends; });
        owner.binding.registerNotifications();

        delete fixture.engine;
        // The fixture's pointer is cleared so that nothing uses the deleted engine through it.
        fixture.engine = nullptr;
        QVERIFY(!owner.binding.engine());
        QVERIFY(!owner.binding.channel());
        // No event loop runs after the delete, so the end callback must have been called during
        // it.
        QCOMPARE(ends, 1);

        // The binding is free for another engine.
        Engine next;
        QVERIFY(owner.binding.setEngine(&next));
        QCOMPARE(owner.binding.engine(), &next);
        // Binding the next engine does not run the old callback again.
        QCOMPARE(ends, 1);
    }

    void sendingWithoutAnEngineWarnsAndReturnsMinusOne()
    {
        Owner owner;
        const QRegularExpression warning(QStringLiteral("^Cannot send \"Test.Echo\" without an engine$"));
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(owner.binding.send("Test.Echo", {}, &Owner::onReply), -1);
        // An ignored message covers one occurrence, so the second send needs its own.
        QTest::ignoreMessage(QtWarningMsg, warning);
        QCOMPARE(owner.binding.send("Test.Echo", {}, "onReply"), -1);
        QVERIFY(owner.replies.isEmpty());
    }
};

QTEST_MAIN(TestEngineBinding)
#include "tst_enginebinding.moc"
