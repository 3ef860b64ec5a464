/*
 * Binds a handler's registration to clients of test servers and checks which namespaces each
 * client then asks its server for. The list is read from the last JSONRPC.SetNotificationStatus
 * request that the server received, so a sync() comes before each look at it. Moving to another
 * client, unbinding and destroying the handler must each take the namespace back from the old
 * client.
 */
#include "connection/session/jsonrpcclient.h"
#include "connection/session/notificationregistration.h"

#include "enginefixture.h"

#include <QtTest>

#include <memory>

// A handler with a registration member, as the managers keep one.
class Handler : public QObject
{
    Q_OBJECT

public:
    // The handler method is given as text, so the compiler will not notice if onNotification() is
    // renamed without this line.
    NotificationRegistration registration{this, {QStringLiteral("Test")}, "onNotification"};
    QStringList notifications;

    // Has to stay invokable, since it is called by its name.
    Q_INVOKABLE void onNotification(const QVariantMap &notification)
    {
        notifications.append(notification.value(QStringLiteral("notification")).toString());
    }
};

namespace {

JsonRpcClient *clientOf(const EngineFixture &fixture)
{
    return fixture.engine->jsonRpcClient();
}

// The namespaces that the fixture's client asked for last.
QStringList namespaces(const EngineFixture &fixture)
{
    return fixture.server.lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus"))
            .params.value(QStringLiteral("namespaces"))
            .toStringList();
}

} // namespace

class TestNotificationRegistration : public QObject
{
    Q_OBJECT

private slots:
    void rebindingMovesTheRegistrationToTheNewClient()
    {
        EngineFixture first;
        EngineFixture second;
        QVERIFY(first.connect());
        QVERIFY(second.connect());
        Handler handler;

        handler.registration.bind(clientOf(first));
        QCOMPARE(handler.registration.client(), clientOf(first));
        QVERIFY(first.sync());
        QVERIFY(namespaces(first).contains("Test"));

        // No unbind() comes in between: bind() itself has to withdraw from the first client.
        handler.registration.bind(clientOf(second));
        QCOMPARE(handler.registration.client(), clientOf(second));
        QVERIFY(first.sync());
        QVERIFY(second.sync());
        QVERIFY(!namespaces(first).contains("Test"));
        QVERIFY(namespaces(second).contains("Test"));

        // Both servers send, and the exact comparison below fails if the first client still
        // delivers or the second delivers twice.
        first.server.sendNotification("Test.FromFirst");
        second.server.sendNotification("Test.FromSecond");
        QVERIFY(first.sync());
        QVERIFY(second.sync());
        QCOMPARE(handler.notifications, QStringList({"Test.FromSecond"}));
    }

    void unbindingOrTheHandlersEndUnregisters_data()
    {
        QTest::addColumn<bool>("unbind");
        QTest::newRow("unbound") << true;
        QTest::newRow("handler gone") << false;
    }

    void unbindingOrTheHandlersEndUnregisters()
    {
        QFETCH(bool, unbind);
        EngineFixture fixture;
        QVERIFY(fixture.connect());
        auto handler = std::make_unique<Handler>();
        handler->registration.bind(clientOf(fixture));
        QVERIFY(fixture.sync());
        QVERIFY(namespaces(fixture).contains("Test"));

        if (unbind) {
            handler->registration.unbind();
            QVERIFY(!handler->registration.client());
        } else {
            // Nothing unbinds here; the registration goes as a member of the handler and has to
            // withdraw by itself.
            handler.reset();
        }
        QVERIFY(fixture.sync());
        QVERIFY(!namespaces(fixture).contains("Test"));
    }
};

QTEST_MAIN(TestNotificationRegistration)
#include "tst_notificationregistration.moc"
