#include "connection/transport/serverproxypolicy.h"

#include <QtTest>

using Route = ServerProxyPolicy::Route;
Q_DECLARE_METATYPE(ServerProxyPolicy::Route)

namespace {

QProcessEnvironment environment(const QStringList &variables)
{
    QProcessEnvironment result;
    for (const QString &variable : variables)
        result.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    return result;
}

} // namespace

class TestServerProxyPolicy : public QObject
{
    Q_OBJECT

private slots:
    void linksChooseTheirRoute_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("proxy");

        const QStringList http = {"http_proxy=http://proxy.example:3128"};
        const QString proxy = QStringLiteral("http://proxy.example:3128");

        // The home network is never behind the system's proxy.
        QTest::newRow("loopback") << "zintu://127.0.0.1:2222" << http << Route::Direct << "";
        QTest::newRow("loopback range") << "ws://127.4.5.6:4444" << http << Route::Direct << "";
        QTest::newRow("IPv6 loopback") << "zintus://[::1]:2222" << http << Route::Direct << "";
        QTest::newRow("localhost") << "wss://localhost:4444" << http << Route::Direct << "";
        QTest::newRow("10/8") << "zintu://10.1.2.3:2222" << http << Route::Direct << "";
        QTest::newRow("172.16/12") << "zintu://172.31.255.1:2222" << http << Route::Direct << "";
        QTest::newRow("192.168/16") << "wss://192.168.0.10:4444" << http << Route::Direct << "";
        QTest::newRow("IPv4 link-local") << "zintu://169.254.7.1:2222" << http << Route::Direct << "";
        QTest::newRow("IPv6 link-local") << "ws://[fe80::1]:4444" << http << Route::Direct << "";
        QTest::newRow("IPv6 unique local") << "zintus://[fd12:3456::1]:2222" << http << Route::Direct << "";
        QTest::newRow("IPv4 in IPv6 form") << "zintus://[::ffff:192.168.1.5]:2222" << http << Route::Direct << "";
        QTest::newRow(".local name") << "zintus://zintu-home.local:2222" << http << Route::Direct << "";
        QTest::newRow(".local name with dot") << "zintus://Zintu-Home.LOCAL.:2222" << http << Route::Direct << "";
        QTest::newRow("shared 100.64/10") << "zintus://100.101.7.1:2222" << http << Route::Direct << "";
        QTest::newRow("100.128 is public") << "zintus://100.128.0.1:2222" << http << Route::ThroughProxy << proxy;
        QTest::newRow("name of one label") << "zintus://homeserver:2222" << http << Route::Direct << "";
        QTest::newRow(".lan name") << "zintus://homeserver.lan:2222" << http << Route::Direct << "";
        QTest::newRow(".home.arpa name") << "ws://zintu.home.arpa:4444" << http << Route::Direct << "";
        QTest::newRow(".internal name") << "wss://zintu.corp.internal:4444" << http << Route::Direct << "";
        QTest::newRow("tunnel proxy in the home network") << "ssl://192.168.2.2:2213" << http << Route::Direct << "";

        // Outside it, the system's proxy is honoured.
        QTest::newRow("public address") << "zintu://198.51.100.7:2222" << http << Route::ThroughProxy << proxy;
        QTest::newRow("172.32 is public") << "zintu://172.32.0.1:2222" << http << Route::ThroughProxy << proxy;
        QTest::newRow("public name") << "wss://home.zintu.example:443" << http << Route::ThroughProxy << proxy;
        QTest::newRow("no proxy set") << "wss://home.zintu.example:443" << QStringList() << Route::Direct << "";
        QTest::newRow("empty proxy") << "wss://home.zintu.example:443" << QStringList{"http_proxy= "} << Route::Direct << "";
        QTest::newRow("encrypted prefers https_proxy")
                << "zintus://home.zintu.example:2222"
                << QStringList{"http_proxy=http://plain.example:1", "https_proxy=http://secure.example:2"}
                << Route::ThroughProxy << "http://secure.example:2";
        QTest::newRow("HTTPS_PROXY in capitals")
                << "wss://home.zintu.example:443" << QStringList{"HTTPS_PROXY=secure.example:2"}
                << Route::ThroughProxy << "http://secure.example:2";
        QTest::newRow("plain uses http_proxy")
                << "ws://home.zintu.example:80"
                << QStringList{"http_proxy=http://plain.example:1", "https_proxy=http://secure.example:2"}
                << Route::ThroughProxy << "http://plain.example:1";
        QTest::newRow("a web service over https prefers https_proxy")
                << "https://mail.zintu.example/v3/messages"
                << QStringList{"http_proxy=http://plain.example:1", "https_proxy=http://secure.example:2"}
                << Route::ThroughProxy << "http://secure.example:2";
        QTest::newRow("a web service over http uses http_proxy")
                << "http://mail.zintu.example/v3/messages"
                << QStringList{"http_proxy=http://plain.example:1", "https_proxy=http://secure.example:2"}
                << Route::ThroughProxy << "http://plain.example:1";
        QTest::newRow("HTTP_PROXY in capitals is not read")
                << "ws://home.zintu.example:80" << QStringList{"HTTP_PROXY=http://plain.example:1"}
                << Route::Direct << "";
        QTest::newRow("all_proxy") << "zintu://home.zintu.example:2222" << QStringList{"ALL_PROXY=socks5h://s.example:9050"}
                                   << Route::ThroughProxy << "socks5h://s.example:9050";
        QTest::newRow("proxy without port") << "zintu://home.zintu.example:2222" << QStringList{"http_proxy=proxy.example"}
                                            << Route::ThroughProxy << "http://proxy.example:1080";
        QTest::newRow("credentials stay out of the name")
                << "zintu://home.zintu.example:2222" << QStringList{"http_proxy=http://me:secret@proxy.example:3128"}
                << Route::ThroughProxy << proxy;
        QTest::newRow("a proxy that cannot be used")
                << "zintu://home.zintu.example:2222" << QStringList{"http_proxy=https://proxy.example:443"}
                << Route::Unusable << "https://proxy.example:443";

        // no_proxy as curl reads it.
        QTest::newRow("no_proxy exact name") << "wss://home.zintu.example:443"
                                             << (http + QStringList{"no_proxy=other.example,home.zintu.example"})
                                             << Route::Direct << "";
        QTest::newRow("NO_PROXY in capitals") << "wss://home.zintu.example:443"
                                              << (http + QStringList{"NO_PROXY=home.zintu.example"}) << Route::Direct << "";
        QTest::newRow("no_proxy domain suffix") << "wss://home.zintu.example:443"
                                                << (http + QStringList{"no_proxy=zintu.example"}) << Route::Direct << "";
        QTest::newRow("no_proxy domain with dot") << "wss://home.zintu.example:443"
                                                  << (http + QStringList{"no_proxy=.zintu.example"}) << Route::Direct << "";
        QTest::newRow("no_proxy suffix is a whole label")
                << "wss://home.myzintu.example:443" << (http + QStringList{"no_proxy=zintu.example"})
                << Route::ThroughProxy << proxy;
        QTest::newRow("no_proxy domain with star") << "wss://home.zintu.example:443"
                                                   << (http + QStringList{"no_proxy=*.zintu.example"})
                                                   << Route::Direct << "";
        QTest::newRow("no_proxy name and port") << "wss://home.zintu.example:443"
                                                << (http + QStringList{"no_proxy=home.zintu.example:443"})
                                                << Route::Direct << "";
        QTest::newRow("no_proxy name and other port") << "wss://home.zintu.example:443"
                                                      << (http + QStringList{"no_proxy=home.zintu.example:8443"})
                                                      << Route::ThroughProxy << proxy;
        QTest::newRow("no_proxy address and port") << "zintu://198.51.100.7:2222"
                                                   << (http + QStringList{"no_proxy=198.51.100.7:2222"})
                                                   << Route::Direct << "";
        QTest::newRow("no_proxy IPv6 address and port") << "zintu://[2001:db8::7]:2222"
                                                        << (http + QStringList{"no_proxy=[2001:db8::7]:2222"})
                                                        << Route::Direct << "";
        QTest::newRow("no_proxy star") << "wss://home.zintu.example:443" << (http + QStringList{"no_proxy=*"})
                                       << Route::Direct << "";
        QTest::newRow("no_proxy with blanks") << "wss://home.zintu.example:443"
                                              << (http + QStringList{"no_proxy= a.example , home.zintu.example "})
                                              << Route::Direct << "";
        QTest::newRow("no_proxy exact address") << "zintu://198.51.100.7:2222"
                                                << (http + QStringList{"no_proxy=198.51.100.7"}) << Route::Direct << "";
        QTest::newRow("no_proxy CIDR") << "zintu://198.51.100.7:2222"
                                       << (http + QStringList{"no_proxy=198.51.100.0/24"}) << Route::Direct << "";
        QTest::newRow("no_proxy other CIDR") << "zintu://198.51.101.7:2222"
                                             << (http + QStringList{"no_proxy=198.51.100.0/24"})
                                             << Route::ThroughProxy << proxy;
        QTest::newRow("no_proxy IPv6 CIDR") << "zintu://[2001:db8::7]:2222"
                                            << (http + QStringList{"no_proxy=2001:db8::/32"}) << Route::Direct << "";
        QTest::newRow("no_proxy name does not match an address")
                << "zintu://198.51.100.7:2222" << (http + QStringList{"no_proxy=100.7"})
                << Route::ThroughProxy << proxy;
    }

    void linksChooseTheirRoute()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, variables);
        QFETCH(Route, route);
        QFETCH(QString, proxy);

        const ServerProxyPolicy::Choice choice = ServerProxyPolicy::choose(QUrl(url), environment(variables));
        QCOMPARE(choice.route, route);
        QCOMPARE(choice.name, proxy);
        if (route == Route::Direct)
            QCOMPARE(choice.proxy.type(), QNetworkProxy::NoProxy);
    }

    void theProxyKeepsItsKindAndCredentials_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("remoteLookup");

        QTest::newRow("http") << "http://proxy.example:3128" << int(QNetworkProxy::HttpProxy) << "proxy.example" << 3128 << ""
                              << true;
        QTest::newRow("bare") << "10.0.0.1:8080" << int(QNetworkProxy::HttpProxy) << "10.0.0.1" << 8080 << "" << true;
        QTest::newRow("user") << "http://me:secret@proxy.example:3128" << int(QNetworkProxy::HttpProxy) << "proxy.example"
                              << 3128 << "me" << true;
        QTest::newRow("socks5h") << "socks5h://s.example:9050" << int(QNetworkProxy::Socks5Proxy) << "s.example" << 9050 << ""
                                 << true;
        QTest::newRow("socks5 looks names up here") << "socks5://s.example:1080" << int(QNetworkProxy::Socks5Proxy)
                                                    << "s.example" << 1080 << "" << false;
    }

    void theProxyKeepsItsKindAndCredentials()
    {
        QFETCH(QString, variable);
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(bool, remoteLookup);

        const ServerProxyPolicy::Choice choice = ServerProxyPolicy::proxyFromVariable(variable);
        QCOMPARE(choice.route, Route::ThroughProxy);
        QCOMPARE(int(choice.proxy.type()), type);
        QCOMPARE(choice.proxy.hostName(), host);
        QCOMPARE(int(choice.proxy.port()), port);
        QCOMPARE(choice.proxy.user(), user);
        QCOMPARE(choice.proxy.capabilities().testFlag(QNetworkProxy::HostNameLookupCapability), remoteLookup);
        QVERIFY(!choice.name.contains(QStringLiteral("secret")));
    }
};

QTEST_GUILESS_MAIN(TestServerProxyPolicy)
#include "tst_serverproxypolicy.moc"
