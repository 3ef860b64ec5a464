#include "connection/session/certificatestore.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/notificationregistration.h"
#include "connection/session/replycache.h"
#include "connection/session/tokenstore.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include "testserver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A handler with a registration member, as the managers keep one.
class Handler : public QObject
{
    Q_OBJECT

public:
    NotificationRegistration registration{this, {QStringLiteral("Test")}, "onNotification"};
    QStringList notifications;

    Q_INVOKABLE void onNotification(const QVariantMap &notification)
    {
        notifications.append(notification.value(QStringLiteral("notification")).toString());
    }
};

// One test server and a client connected to it.
struct Session
{
    TestServer server;
    ZintuHosts hosts;
    JsonRpcClient client;

    bool connect()
    {
        if (!server.listen())
            return false;
        ZintuHost *host = hosts.createLanHost(QStringLiteral("Test server"), server.url("zintu"));
        host->setUuid(server.serverUuid());
        client.connectToHost(host);
        return QTest::qWaitFor([this]() { return client.connected(); }, 5000);
    }

    // Returns once the client has handled everything the server sent before
    // the answer to this round trip, and the server has every earlier request.
    bool sync()
    {
        QSignalSpy replies(&client, &JsonRpcClient::responseReceived);
        const int commandId = client.sendCommand(QStringLiteral("Test.Sync"));
        return QTest::qWaitFor([&]() {
            for (const QList<QVariant> &reply : qAsConst(replies)) {
                if (reply.at(0).toInt() == commandId)
                    return true;
            }
            return false;
        }, 5000);
    }

    // The namespaces the client asked for last.
    QStringList namespaces() const
    {
        return server.lastRequest(QStringLiteral("JSONRPC.SetNotificationStatus"))
                .params.value(QStringLiteral("namespaces"))
                .toStringList();
    }
};

class TestNotificationRegistration : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(TokenStore::defaultFilePath());
        QDir(CertificateStore::defaultFolder()).removeRecursively();
        QDir(ReplyCache::defaultFolder()).removeRecursively();
    }

    void rebindingMovesTheRegistrationToTheNewClient()
    {
        Session first;
        Session second;
        QVERIFY(first.connect());
        QVERIFY(second.connect());
        Handler handler;

        handler.registration.bind(&first.client);
        QCOMPARE(handler.registration.client(), &first.client);
        QVERIFY(first.sync());
        QVERIFY(first.namespaces().contains("Test"));

        handler.registration.bind(&second.client);
        QCOMPARE(handler.registration.client(), &second.client);
        QVERIFY(first.sync());
        QVERIFY(second.sync());
        QVERIFY(!first.namespaces().contains("Test"));
        QVERIFY(second.namespaces().contains("Test"));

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
        Session session;
        QVERIFY(session.connect());
        auto handler = std::make_unique<Handler>();
        handler->registration.bind(&session.client);
        QVERIFY(session.sync());
        QVERIFY(session.namespaces().contains("Test"));

        if (unbind) {
            handler->registration.unbind();
            QVERIFY(!handler->registration.client());
        } else {
            handler.reset();
        }
        QVERIFY(session.sync());
        QVERIFY(!session.namespaces().contains("Test"));
    }
};

QTEST_MAIN(TestNotificationRegistration)
#include "tst_notificationregistration.moc"
