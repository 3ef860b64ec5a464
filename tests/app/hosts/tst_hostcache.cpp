// The hosts made from typed addresses and the cache that finds servers again
// after a restart, and the fingerprint the certificate dialog shows.

#include "hosts/certificatefingerprint.h"
#include "hosts/hostcache.h"
#include "testcertificates.h"

#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QtTest>

class TestHostCache : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
    }

    void addressesBecomeServerUrls_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");

        QTest::newRow("plain TCP") << "zintu://192.168.0.10:2222" << "zintu://192.168.0.10:2222";
        QTest::newRow("TLS") << "zintus://server.local:2223" << "zintus://server.local:2223";
        QTest::newRow("WebSocket") << "ws://10.0.0.2:4444" << "ws://10.0.0.2:4444";
        QTest::newRow("secure WebSocket with slash") << "wss://10.0.0.2:4445/" << "wss://10.0.0.2:4445";
        QTest::newRow("bare host and port means TLS") << "192.168.0.10:2222" << "zintus://192.168.0.10:2222";
        QTest::newRow("bare IPv6 host and port") << "[::1]:2222" << "zintus://[::1]:2222";
        QTest::newRow("surrounding blanks") << "  server:2222 " << "zintus://server:2222";
        QTest::newRow("no port") << "zintus://server" << "";
        QTest::newRow("bare host without port") << "server" << "";
        QTest::newRow("other scheme") << "http://server:80" << "";
        QTest::newRow("with a path") << "ws://server:4444/other" << "";
        QTest::newRow("with user info") << "zintu://me@server:2222" << "";
        QTest::newRow("empty") << "" << "";
    }

    void addressesBecomeServerUrls()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QCOMPARE(HostCache::urlFromAddress(address).toString(), url);
    }

    void aTypedAddressOnThisMachineUsesTheLoopbackConnection_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("bearerType");

        QTest::newRow("loopback") << "zintu://127.0.0.1:2222" << int(Connection::BearerTypeLoopback);
        QTest::newRow("internet") << "zintus://192.0.2.10:2222" << int(Connection::BearerTypeWan);
    }

    void aTypedAddressOnThisMachineUsesTheLoopbackConnection()
    {
        QFETCH(QString, address);
        QFETCH(int, bearerType);
        HostCache cache;
        ZintuHost *host = cache.createHostForAddress(address);
        QVERIFY(host);
        QCOMPARE(host->connections()->rowCount(), 1);
        QCOMPARE(int(host->connections()->get(0)->bearerType()), bearerType);
        QCOMPARE(cache.zintuHosts()->rowCount(), 1);
        QVERIFY(!cache.createHostForAddress(QStringLiteral("nonsense")));
    }

    void aCachedHostIsFoundAgainByANewCache()
    {
        const QUuid uuid = QUuid::createUuid();
        {
            HostCache cache;
            ZintuHost *host = cache.createHostForAddress(QStringLiteral("zintus://192.0.2.10:2222"));
            host->setUuid(uuid);
            host->setName(QStringLiteral("Cellar"));
            cache.cacheHost(host);
            // Hosts without identity are not cached.
            cache.cacheHost(cache.createHostForAddress(QStringLiteral("zintu://192.0.2.11:2222")));
        }
        HostCache cache;
        QAbstractItemModelTester tester(cache.zintuHosts());
        QCOMPARE(cache.zintuHosts()->rowCount(), 1);
        ZintuHost *host = cache.find(uuid);
        QVERIFY(host);
        QCOMPARE(host->name(), QStringLiteral("Cellar"));
        QCOMPARE(host->connections()->rowCount(), 1);
        Connection *connection = host->connections()->get(0);
        QCOMPARE(connection->url(), QUrl(QStringLiteral("zintus://192.0.2.10:2222")));
        QCOMPARE(connection->bearerType(), Connection::BearerTypeWan);
        QVERIFY(connection->secure());
        QVERIFY(connection->manual());
    }

    void recachingReplacesTheEntry()
    {
        const QUuid uuid = QUuid::createUuid();
        {
            HostCache cache;
            ZintuHost *host = cache.createHostForAddress(QStringLiteral("zintu://192.0.2.10:2222"));
            host->setUuid(uuid);
            cache.cacheHost(host);
            host->connections()->removeConnection(0);
            cache.cacheHost(host);
        }
        HostCache cache;
        QVERIFY(cache.find(uuid));
        QCOMPARE(cache.find(uuid)->connections()->rowCount(), 0);
    }

    void theFingerprintIsTheSha256OfTheCertificate()
    {
        const TestCertificates::Identity identity = TestCertificates::identity();
        QVERIFY(identity.isValid());
        const QString fingerprint = CertificateFingerprint::sha256(identity.certificate.toPem());
        QCOMPARE(fingerprint.size(), 32 * 3 - 1);
        QCOMPARE(fingerprint,
                 QString::fromLatin1(identity.certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper()));
        QVERIFY(CertificateFingerprint::sha256("no certificate").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHostCache)
#include "tst_hostcache.moc"
