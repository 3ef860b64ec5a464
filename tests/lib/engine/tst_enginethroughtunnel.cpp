// An engine whose server is reached only through a remote tunnel proxy: the
// whole session (fetch, actions, reconnection) runs through the proxy, which
// relays to the test server.

#include "connection/session/certificatestore.h"
#include "things/thing.h"
#include "things/thingmanager.h"
#include "types/vendors.h"

#include "enginefixture.h"
#include "faketunnelproxy.h"
#include "testcertificates.h"

#include <QDir>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtTest>

class TestEngineThroughTunnel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A "tunnels" proxy must be trusted by the system; in this process
        // the test certificate is.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificate(TestCertificates::identity().certificate);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    void theSessionRunsThroughTheProxyAndComesBack_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("tunnel") << "tunnel";
        QTest::newRow("tunnels") << "tunnels";
    }

    void theSessionRunsThroughTheProxyAndComesBack()
    {
        QFETCH(QString, scheme);
        EngineFixture fixture;
        FakeTunnelProxy proxy(scheme == "tunnels" ? TestCertificates::identity() : TestCertificates::Identity());
        proxy.coreServer = fixture.server.url(QStringLiteral("zintu"));
        ZintuHost *host = fixture.hosts.createCloudHost(QStringLiteral("Remote"),
                                                        proxy.url(scheme, fixture.server.serverUuid()));
        host->setUuid(fixture.server.serverUuid());
        JsonRpcClient *client = fixture.engine->jsonRpcClient();
        client->connectToHost(host);

        // The first fetch, through the proxy.
        QVERIFY(QTest::qWaitFor([&]() { return fixture.thingManager()->vendors()->rowCount() > 0; }, 10000));
        QCOMPARE(proxy.linkCount(), 1);
        QVERIFY(!client->encrypted());
        QVERIFY(!client->certificateVerified());

        // An action and its reply.
        Thing *light = fixture.thing(QStringLiteral("Living room light"));
        QVERIFY(light);
        QSignalSpy replies(light, &Thing::executeActionReply);
        const int commandId = light->executeAction(QStringLiteral("power"),
                                                   {QVariantMap{{"paramName", "power"}, {"value", true}}});
        QVERIFY(replies.wait(10000));
        QCOMPARE(replies.at(0).at(0).toInt(), commandId);
        QVERIFY(fixture.server.methods().contains(QStringLiteral("Integrations.ExecuteAction")));

        // No certificate of the server was seen, so none is pinned.
        QVERIFY(!QFile::exists(CertificateStore().filePath(fixture.server.serverUuid())));

        // The proxy drops the tunnel: the engine connects again by itself,
        // through a second link, and fetches again.
        QSignalSpy connectedChanged(client, &JsonRpcClient::connectedChanged);
        fixture.server.clearRequests();
        proxy.closeLinks();
        QVERIFY(QTest::qWaitFor([&]() { return !client->connected(); }, 10000));
        QVERIFY(QTest::qWaitFor([&]() { return client->connected(); }, 15000));
        QCOMPARE(proxy.linkCount(), 2);
        QVERIFY(QTest::qWaitFor([&]() {
            return fixture.server.methods().contains(QStringLiteral("Integrations.GetThings"));
        }, 10000));
        QVERIFY(!QFile::exists(CertificateStore().filePath(fixture.server.serverUuid())));
    }
};

QTEST_MAIN(TestEngineThroughTunnel)
#include "tst_enginethroughtunnel.moc"
