// How the Wi-Fi set-up finds the server it has just put on the network: by
// the exact IP address the device reports, among the connections of every
// known host.

#include "hosts/hostaddressmatcher.h"

#include "connection/hosts/connection.h"
#include "connection/hosts/connections.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include <QtTest>

// Puts the same address to both lookups: findHost returns the host, matchingConnection the
// connection within it. They have to agree, and they compare addresses rather than text.
class TestHostAddressMatcher : public QObject
{
    Q_OBJECT

private slots:
    // The matching row counts the connections in the order in which the URLs are added; -1 expects
    // a null pointer from both lookups.
    void aHostMatchesOnlyByItsExactAddress_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("matchingRow"); // -1: no match

        QTest::newRow("IPv4") << QStringList{"zintu://192.168.1.1:2222"} << "192.168.1.1" << 0;
        QTest::newRow("IPv4, the second connection")
                << QStringList{"zintu://10.0.0.2:2222", "ws://192.168.1.1:4444"} << "192.168.1.1" << 1;
        QTest::newRow("IPv6, same form") << QStringList{"zintus://[fe80::1]:2223"} << "fe80::1" << 0;
        // Both spellings stand for the same 128 bits, which a comparison of the texts would miss.
        QTest::newRow("IPv6, written out in full")
                << QStringList{"zintus://[fe80::1]:2223"} << "fe80:0000:0000:0000:0000:0000:0000:0001" << 0;
        QTest::newRow("IPv6, upper case") << QStringList{"zintus://[2001:db8::a]:2223"} << "2001:DB8::A" << 0;
        // An IPv4 address mapped into IPv6 still means the IPv4 host.
        QTest::newRow("IPv4 as IPv6") << QStringList{"zintu://192.168.1.1:2222"} << "::ffff:192.168.1.1" << 0;
        QTest::newRow("longer address with the same start")
                << QStringList{"zintu://192.168.1.10:2222"} << "192.168.1.1" << -1;
        QTest::newRow("shorter address than the host's")
                << QStringList{"zintu://192.168.1.1:2222"} << "192.168.1.10" << -1;
        // Only the host part of the URL counts, so an address in the path or the query must not
        // match.
        QTest::newRow("address in the path") << QStringList{"ws://10.0.0.2:4444/192.168.1.1"} << "192.168.1.1" << -1;
        QTest::newRow("address in the query")
                << QStringList{"ws://10.0.0.2:4444/?via=192.168.1.1"} << "192.168.1.1" << -1;
        QTest::newRow("address in a tunnel's query")
                << QStringList{"tunnels://proxy.example.com:443?uuid=192.168.1.1"} << "192.168.1.1" << -1;
        QTest::newRow("host without connections") << QStringList{} << "192.168.1.1" << -1;
        QTest::newRow("a text that is no address") << QStringList{"zintu://192.168.1.1:2222"} << "server" << -1;
        QTest::newRow("an empty text") << QStringList{"zintu://192.168.1.1:2222"} << "" << -1;
        // The texts are equal here, yet a name is no IP address and gives no match.
        QTest::newRow("a host named, not numbered") << QStringList{"zintu://server.local:2222"} << "server.local"
                                                     << -1;
        // Both are loopback addresses, and QHostAddress can be told to treat them as equal; the
        // match has to stay exact.
        QTest::newRow("loopback of the other family") << QStringList{"zintu://127.0.0.1:2222"} << "::1" << -1;
    }

    void aHostMatchesOnlyByItsExactAddress()
    {
        QFETCH(QStringList, urls);
        QFETCH(QString, address);
        QFETCH(int, matchingRow);

        ZintuHosts hosts;
        auto *host = new ZintuHost(&hosts);
        host->setUuid(QUuid::createUuid());
        for (const QString &url : qAsConst(urls))
            host->connections()->addConnection(QUrl(url), Connection::BearerTypeLan, false, QStringLiteral("x"));
        hosts.addHost(host);

        // Derives the expected connection from the row, so that the very same object is compared
        // and not an equal one.
        Connection *expected = matchingRow < 0 ? nullptr : host->connections()->get(matchingRow);
        QCOMPARE(HostAddressMatcher::matchingConnection(host, address), expected);
        QCOMPARE(HostAddressMatcher::findHost(&hosts, address), matchingRow < 0 ? nullptr : host);
    }

    void theHostAtTheAddressIsFoundAmongOthers()
    {
        ZintuHosts hosts;
        const auto add = [&hosts](const QString &url) {
            auto *host = new ZintuHost(&hosts);
            host->setUuid(QUuid::createUuid());
            host->connections()->addConnection(QUrl(url), Connection::BearerTypeLan, false, url);
            hosts.addHost(host);
            return host;
        };
        add(QStringLiteral("zintu://127.0.0.10:2222"));
        add(QStringLiteral("ws://10.0.0.2:4444/127.0.0.1"));
        ZintuHost *wanted = add(QStringLiteral("zintu://127.0.0.1:2222"));

        QCOMPARE(HostAddressMatcher::findHost(&hosts, QStringLiteral("127.0.0.1")), wanted);
        // A missing host list or a missing host gives null and no crash.
        QCOMPARE(HostAddressMatcher::findHost(nullptr, QStringLiteral("127.0.0.1")), nullptr);
        QCOMPARE(HostAddressMatcher::matchingConnection(nullptr, QStringLiteral("127.0.0.1")), nullptr);
    }

    // The encrypted connection is added second, so taking the first match would return "plain" and
    // fail.
    void ofSeveralConnectionsAtTheAddressTheBestRankedIsTaken()
    {
        ZintuHost host;
        host.connections()->addConnection(QUrl(QStringLiteral("zintu://192.168.1.1:2222")),
                                          Connection::BearerTypeLan, false, QStringLiteral("plain"));
        host.connections()->addConnection(QUrl(QStringLiteral("zintus://192.168.1.1:2223")),
                                          Connection::BearerTypeLan, true, QStringLiteral("encrypted"));
        QCOMPARE(HostAddressMatcher::matchingConnection(&host, QStringLiteral("192.168.1.1"))->displayName(),
                 QStringLiteral("encrypted"));
    }
};

QTEST_MAIN(TestHostAddressMatcher)
#include "tst_hostaddressmatcher.moc"
