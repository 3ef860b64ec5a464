// The hosts made from typed addresses and the cache that finds servers again
// after a restart, and the fingerprint the certificate dialog shows.

#include "hosts/certificatefingerprint.h"
#include "hosts/hostcache.h"
#include "testcertificates.h"

#include "admin/tunnelproxyserverconfigurations.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QtTest>

// Follows an address from the typed text through urlFromAddress to a host with a connection, and
// from there into the settings, where a second HostCache must find it. Tunnel URLs get the most
// cases, since they name a server by uuid as well as by address.
class TestHostCache : public QObject
{
    Q_OBJECT

private slots:
    // A cache built on leftover entries would start with hosts in it, and the row counts below
    // would be wrong.
    void init()
    {
        QSettings().clear();
    }

    // An empty expected URL means that the address is refused.
    void addressesBecomeServerUrls_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");

        QTest::newRow("plain TCP") << "zintu://192.168.0.10:2222" << "zintu://192.168.0.10:2222";
        QTest::newRow("TLS") << "zintus://server.local:2223" << "zintus://server.local:2223";
        QTest::newRow("WebSocket") << "ws://10.0.0.2:4444" << "ws://10.0.0.2:4444";
        // A single slash at the end is dropped, so both ways of writing the address give the same
        // URL.
        QTest::newRow("secure WebSocket with slash") << "wss://10.0.0.2:4445/" << "wss://10.0.0.2:4445";
        // Without a scheme the encrypted one is assumed; plain TCP has to be typed out.
        QTest::newRow("bare host and port means TLS") << "192.168.0.10:2222" << "zintus://192.168.0.10:2222";
        QTest::newRow("bare IPv6 host and port") << "[::1]:2222" << "zintus://[::1]:2222";
        QTest::newRow("surrounding blanks") << "  server:2222 " << "zintus://server:2222";
        // A missing port becomes 2222 for zintu and zintus and 4444 for ws and wss.
        QTest::newRow("no port takes the TCP default") << "zintus://server" << "zintus://server:2222";
        QTest::newRow("plain TCP without port") << "zintu://192.168.0.10" << "zintu://192.168.0.10:2222";
        QTest::newRow("WebSocket without port") << "ws://server" << "ws://server:4444";
        QTest::newRow("secure WebSocket without port, with slash") << "wss://server/" << "wss://server:4444";
        // Both defaults apply at once: the scheme zintus and the port 2222.
        QTest::newRow("bare host without port") << "server" << "zintus://server:2222";
        QTest::newRow("bare IPv6 host without port") << "[fd00::5]" << "zintus://[fd00::5]:2222";
        // A colon with nothing behind it counts as no port and takes the default, whereas an
        // explicit 0 is refused.
        QTest::newRow("empty port") << "zintus://server:" << "zintus://server:2222";
        QTest::newRow("port zero") << "zintus://server:0" << "";
        QTest::newRow("other scheme") << "http://server:80" << "";
        // Anything beyond scheme, host and port makes a direct address invalid; it is not cut off
        // silently.
        QTest::newRow("with a path") << "ws://server:4444/other" << "";
        QTest::newRow("with user info") << "zintu://me@server:2222" << "";
        QTest::newRow("empty") << "" << "";

        const QString uuid = QStringLiteral("5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42");
        QTest::newRow("tunnel") << "tunnel://192.0.2.7:2213?uuid=" + uuid << "tunnel://192.0.2.7:2213?uuid=" + uuid;
        QTest::newRow("tunnels by name") << "tunnels://proxy.example.com:443?uuid=" + uuid
                                         << "tunnels://proxy.example.com:443?uuid=" + uuid;
        // Braces around the uuid, typed or percent-encoded, are removed, so every spelling here
        // ends in one URL and the same tunnel can be recognised again.
        QTest::newRow("tunnel uuid in braces") << "tunnels://proxy.example.com:443?uuid={" + uuid + "}"
                                               << "tunnels://proxy.example.com:443?uuid=" + uuid;
        QTest::newRow("tunnel uuid in encoded braces") << "tunnels://proxy.example.com:443?uuid=%7B" + uuid + "%7D"
                                                       << "tunnels://proxy.example.com:443?uuid=" + uuid;
        QTest::newRow("tunnel IPv6") << "tunnels://[2001:db8::1]:443?uuid=" + uuid
                                     << "tunnels://[2001:db8::1]:443?uuid=" + uuid;
        // Tunnels have no default port, and the uuid has to be there as the only query item.
        QTest::newRow("tunnel without port") << "tunnels://proxy.example.com?uuid=" + uuid << "";
        QTest::newRow("tunnel without uuid") << "tunnels://proxy.example.com:443" << "";
        QTest::newRow("tunnel with empty uuid") << "tunnels://proxy.example.com:443?uuid=" << "";
        // Thirty of the 36 characters are left, which no longer make a uuid.
        QTest::newRow("tunnel with malformed uuid") << "tunnels://proxy.example.com:443?uuid=" + uuid.left(30) << "";
        QTest::newRow("tunnel with another item") << "tunnels://proxy.example.com:443?uuid=" + uuid + "&name=x" << "";
        QTest::newRow("tunnel with only another item") << "tunnels://proxy.example.com:443?name=x" << "";
        QTest::newRow("tunnel with a path") << "tunnels://proxy.example.com:443/x?uuid=" + uuid << "";
        QTest::newRow("tunnel with a slash") << "tunnels://proxy.example.com:443/?uuid=" + uuid << "";
        QTest::newRow("tunnel with user info") << "tunnels://me@proxy.example.com:443?uuid=" + uuid << "";
        QTest::newRow("tunnel without host") << "tunnels://:443?uuid=" + uuid << "";
        QTest::newRow("tunnel with fragment") << "tunnels://proxy.example.com:443?uuid=" + uuid + "#x" << "";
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
        // An address outside the private ranges is taken to be reached over the internet.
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
        // A refused address gives a null pointer, so callers have to check the result.
        QVERIFY(!cache.createHostForAddress(QStringLiteral("http://nonsense")));
    }

    void aCachedHostIsFoundAgainByANewCache()
    {
        const QUuid uuid = QUuid::createUuid();
        {
            HostCache cache;
            ZintuHost *host = cache.createHostForAddress(QStringLiteral("zintus://192.0.2.10:2222"));
            // The uuid has to be set before cacheHost, because it is what the entry is stored and
            // found under.
            host->setUuid(uuid);
            host->setName(QStringLiteral("Cellar"));
            cache.cacheHost(host);
            // Hosts without identity are not cached.
            cache.cacheHost(cache.createHostForAddress(QStringLiteral("zintu://192.0.2.11:2222")));
        }
        HostCache cache;
        QAbstractItemModelTester tester(cache.zintuHosts());
        // Two hosts were handed to the first cache, but only the one with a uuid comes back.
        QCOMPARE(cache.zintuHosts()->rowCount(), 1);
        ZintuHost *host = cache.find(uuid);
        QVERIFY(host);
        QCOMPARE(host->name(), QStringLiteral("Cellar"));
        QCOMPARE(host->connections()->rowCount(), 1);
        Connection *connection = host->connections()->get(0);
        QCOMPARE(connection->url(), QUrl(QStringLiteral("zintus://192.0.2.10:2222")));
        // The bearer type, the encryption and the manual mark have to survive the restart along
        // with the URL.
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
            // The second save has no connections. If it were merged into the first, the old
            // connection would turn up again below.
            host->connections()->removeConnection(0);
            cache.cacheHost(host);
        }
        HostCache cache;
        QVERIFY(cache.find(uuid));
        QCOMPARE(cache.find(uuid)->connections()->rowCount(), 0);
    }

    void aTypedTunnelUrlGivesAHostReachedThroughTheProxy_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("secure");
        QTest::newRow("tunnels") << "tunnels" << true;
        QTest::newRow("tunnel") << "tunnel" << false;
    }

    void aTypedTunnelUrlGivesAHostReachedThroughTheProxy()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, secure);
        const QUuid uuid = QUuid::createUuid();
        HostCache cache;
        QAbstractItemModelTester tester(cache.zintuHosts());
        // toString() puts the uuid in braces, so the resulting URL is compared with
        // urlFromAddress(address) further down and not with this text.
        const QString address = QStringLiteral("%1://192.0.2.7:2213?uuid=%2").arg(scheme, uuid.toString());

        ZintuHost *host = cache.createHostForAddress(address);
        QVERIFY(host);
        // The uuid comes from the query of the URL, so the host has its identity before any
        // handshake.
        QCOMPARE(host->uuid(), uuid);
        QCOMPARE(host->connections()->rowCount(), 1);
        Connection *connection = host->connections()->get(0);
        QCOMPARE(connection->bearerType(), Connection::BearerTypeCloud);
        QVERIFY(connection->manual());
        QCOMPARE(connection->secure(), secure);
        QCOMPARE(connection->url(), HostCache::urlFromAddress(address));
        // Found in the running cache without a call of cacheHost.
        QCOMPARE(cache.find(uuid), host);
    }

    void aTunnelToAKnownServerIsAddedToItsHostOnce()
    {
        const QUuid uuid = QUuid::createUuid();
        HostCache cache;
        ZintuHost *known = cache.createHostForAddress(QStringLiteral("zintus://192.168.0.10:2223"));
        // The uuid is what links this host to the tunnel typed next; the two addresses have
        // nothing in common.
        known->setUuid(uuid);
        const int hostCount = cache.zintuHosts()->rowCount();

        const QString address = QStringLiteral("tunnels://proxy.example.com:2213?uuid=%1").arg(uuid.toString());
        // The known host itself is returned with one more connection: the direct one stays in row
        // 0 and the tunnel follows in row 1.
        QCOMPARE(cache.createHostForAddress(address), known);
        QCOMPARE(cache.zintuHosts()->rowCount(), hostCount);
        QCOMPARE(known->connections()->rowCount(), 2);
        Connection *tunnel = known->connections()->get(1);
        QCOMPARE(tunnel->displayName(), QStringLiteral("Remote proxy connection"));
        QCOMPARE(tunnel->bearerType(), Connection::BearerTypeCloud);
        QVERIFY(tunnel->manual());

        // The same tunnel again, its uuid written another way: no second
        // connection.
        const QString again = QStringLiteral("tunnels://proxy.example.com:2213?uuid=%1")
                                      .arg(uuid.toString(QUuid::WithoutBraces));
        QCOMPARE(cache.createHostForAddress(again), known);
        QCOMPARE(known->connections()->rowCount(), 2);
    }

    void theDiscoveryOfTheInterfaceHasNoBluetoothScan()
    {
        HostCache cache;
        QVERIFY(!cache.discovery()->bluetoothDiscoveryEnabled());
    }

    // An empty expected URL means that the parts do not make a valid tunnel.
    void tunnelUrlsAreBuiltFromTheirParts_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QString>("url");

        const QString uuid = QStringLiteral("uuid=5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42");
        QTest::newRow("host name, encrypted") << "proxy.example.com" << 2213 << true
                                              << "tunnels://proxy.example.com:2213?" + uuid;
        QTest::newRow("IPv4, plain") << "192.0.2.7" << 443 << false << "tunnel://192.0.2.7:443?" + uuid;
        // The address is put in brackets, without which its colons would run into the port.
        QTest::newRow("IPv6") << "2001:db8::1" << 2213 << true << "tunnels://[2001:db8::1]:2213?" + uuid;
        QTest::newRow("a blank is no host") << "proxy example.com" << 2213 << true << "";
        // A slash or a question mark would end the host part and let the rest slip into the path
        // or the query, so such texts are refused whole.
        QTest::newRow("a slash is no host") << "proxy.example.com/evil" << 2213 << true << "";
        QTest::newRow("a query is no host") << "proxy.example.com?uuid=x" << 2213 << true << "";
        QTest::newRow("empty") << "" << 2213 << true << "";
        QTest::newRow("no port") << "proxy.example.com" << 0 << true << "";
        // Ports end at 65535.
        QTest::newRow("port out of range") << "proxy.example.com" << 70000 << true << "";
    }

    void tunnelUrlsAreBuiltFromTheirParts()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(bool, encrypted);
        QFETCH(QString, url);
        const QUuid uuid(QStringLiteral("{5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42}"));
        const QUrl built = HostCache::tunnelUrl(address, port, uuid, encrypted);
        // An empty expectation and an invalid URL have to go together, in both directions.
        QCOMPARE(built.isValid(), !url.isEmpty());
        if (!url.isEmpty())
            QCOMPARE(built.toString(), url);
    }

    // The first URL in "before" is the direct connection and the others are tunnels. "inUse" is
    // the row of the connection that carries the session, and a proxy is written as host:port
    // followed by ssl or plain.
    void theTunnelConnectionsFollowTheServersProxies_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("inUse");
        QTest::addColumn<QStringList>("proxies");
        QTest::addColumn<QStringList>("after");

        const QString u = QStringLiteral("?uuid=5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42");
        const QString lan = QStringLiteral("zintus://192.168.0.10:2223");
        QTest::newRow("added") << QStringList{lan} << 0 << QStringList{"a.example:1 ssl", "b.example:2 plain"}
                               << QStringList{lan, "tunnels://a.example:1" + u, "tunnel://b.example:2" + u};
        // The tunnel to a.example is still wanted and stays as it is, old.example is no longer
        // configured and goes, and the direct connection is left alone.
        QTest::newRow("one wanted stays, another goes")
                << QStringList{lan, "tunnels://a.example:1" + u, "tunnels://old.example:1" + u} << 0
                << QStringList{"a.example:1 ssl"} << QStringList{lan, "tunnels://a.example:1" + u};
        // Row 2 is in use, so b.example stays although no proxy asks for it; a.example in row 1 is
        // removed.
        QTest::newRow("none wanted: all go, but the one in use")
                << QStringList{lan, "tunnels://a.example:1" + u, "tunnels://b.example:1" + u} << 2 << QStringList()
                << QStringList{lan, "tunnels://b.example:1" + u};
        QTest::newRow("an address that is no host gives none")
                << QStringList{lan} << 0 << QStringList{"bad host:1 ssl"} << QStringList{lan};
        // Two equal configurations must not give two equal connections.
        QTest::newRow("twice the same proxy, one connection")
                << QStringList{lan} << 0 << QStringList{"a.example:1 ssl", "a.example:1 ssl"}
                << QStringList{lan, "tunnels://a.example:1" + u};
    }

    void theTunnelConnectionsFollowTheServersProxies()
    {
        QFETCH(QStringList, before);
        QFETCH(int, inUse);
        QFETCH(QStringList, proxies);
        QFETCH(QStringList, after);
        const QUuid uuid(QStringLiteral("{5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42}"));

        {
            HostCache cache;
            ZintuHost *host = cache.createHostForAddress(before.first());
            host->setUuid(uuid);
            // The first URL already came in with the host. The others are added as tunnels that
            // look like those the cache makes: cloud bearer, manual and with the same name, as
            // checked below.
            for (const QString &url : before.mid(1))
                host->connections()->addConnection(QUrl(url), Connection::BearerTypeCloud, true, "Remote proxy connection",
                                                   true);
            TunnelProxyServerConfigurations configurations;
            for (const QString &proxy : proxies) {
                // "a.example:1 ssl" splits into a.example, 1 and ssl, but "bad host:1 ssl" gives
                // four parts. The port is therefore counted from the end, and the host with the
                // blank is put together again.
                const QStringList parts = proxy.split(QRegularExpression("[: ]"));
                configurations.addConfiguration(new TunnelProxyServerConfiguration(
                        QUuid::createUuid().toString(), parts.at(0) == "bad" ? "bad host" : parts.at(0),
                        parts.at(parts.count() - 2).toInt(), true, parts.last() == "ssl"));
            }
            // Watches the connections while rows are added and removed in the next step.
            QAbstractItemModelTester tester(host->connections());

            cache.synchroniseTunnelConnections(host, &configurations, uuid, host->connections()->get(inUse));
            QStringList urls;
            for (int row = 0; row < host->connections()->rowCount(); ++row)
                urls << host->connections()->get(row)->url().toString();
            QCOMPARE(urls, after);
            // Starts at 1 because row 0 holds the direct connection, which is no tunnel.
            for (int row = 1; row < host->connections()->rowCount(); ++row) {
                const Connection *connection = host->connections()->get(row);
                QCOMPARE(connection->bearerType(), Connection::BearerTypeCloud);
                QVERIFY(connection->manual());
                QCOMPARE(connection->displayName(), QStringLiteral("Remote proxy connection"));
                // The encryption flag has to follow the scheme: set for tunnels, not set for
                // tunnel.
                QCOMPARE(connection->secure(), connection->url().scheme() == "tunnels");
            }
        }
        // The host was cached again with its new connections: its best
        // remote proxy one among them.
        HostCache cache;
        // The test never calls cacheHost itself, so finding the host here shows that the
        // synchronising saved it.
        ZintuHost *cached = cache.find(uuid);
        QVERIFY(cached);
        bool hasTunnel = false;
        for (int row = 0; row < cached->connections()->rowCount(); ++row)
            hasTunnel |= cached->connections()->get(row)->bearerType() == Connection::BearerTypeCloud;
        // The expected list begins with the direct connection in every row of the data, so more
        // than one entry means that a tunnel is among them.
        QCOMPARE(hasTunnel, after.count() > 1);
    }

    void theFingerprintIsTheSha256OfTheCertificate()
    {
        const TestCertificates::Identity identity = TestCertificates::identity();
        QVERIFY(identity.isValid());
        const QString fingerprint = CertificateFingerprint::sha256(identity.certificate.toPem());
        // A SHA-256 digest has 32 bytes: two hex digits each and 31 colons between them make 95
        // characters.
        QCOMPARE(fingerprint.size(), 32 * 3 - 1);
        QCOMPARE(fingerprint,
                 QString::fromLatin1(identity.certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper()));
        // Text that holds no certificate gives an empty fingerprint and not the digest of the
        // text.
        QVERIFY(CertificateFingerprint::sha256("no certificate").isEmpty());
    }
};

// Runs with a QCoreApplication only, since nothing here needs a window system.
QTEST_GUILESS_MAIN(TestHostCache)
#include "tst_hostcache.moc"
