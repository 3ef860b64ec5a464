// Which listener this session may have come in through: the one its URL
// names, or, where none is seen to, the last one that can carry it.

#include "admin/serverconfiguration.h"
#include "admin/serverconfigurations.h"
#include "admin/sessionlistenerdecider.h"

#include <QtTest>

// The tests go from narrow to wide: first whether one listener fits a URL, then which listener in
// a list the session depends on, and last whether changing a listener would cut the session off.
// The decider is called through static functions, so no server is needed.
class TestSessionListenerDecider : public QObject
{
    Q_OBJECT

private slots:
    // Each row sets a session URL against one listener. Scheme against kind, encryption, port and
    // address must all fit, and most refusing rows get just one of these wrong.
    void aSessionIsCarriedByItsListener_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<bool>("carries");

        QTest::newRow("TCP on every address") << "zintu://192.168.1.5:2222" << "tcp" << "0.0.0.0" << 2222 << false << true;
        QTest::newRow("TCP on every IPv6 address") << "zintu://[fe80::1]:2222" << "tcp" << "::" << 2222 << false << true;
        // Everything fits but the port, 2222 against 2223, and that alone is enough to refuse.
        QTest::newRow("another port") << "zintu://192.168.1.5:2222" << "tcp" << "0.0.0.0" << 2223 << false << false;
        QTest::newRow("TLS session, plain listener") << "zintus://192.168.1.5:2222" << "tcp" << "0.0.0.0" << 2222 << false << false;
        QTest::newRow("TLS on both") << "zintus://192.168.1.5:2222" << "tcp" << "0.0.0.0" << 2222 << true << true;
        QTest::newRow("a WebSocket listener for a TCP session") << "zintu://192.168.1.5:4444" << "webSocket" << "0.0.0.0" << 4444 << false << false;
        QTest::newRow("WebSocket") << "ws://192.168.1.5:4444" << "webSocket" << "0.0.0.0" << 4444 << false << true;
        QTest::newRow("secure WebSocket") << "wss://192.168.1.5:4444" << "webSocket" << "0.0.0.0" << 4444 << true << true;
        // Address, port and encryption would all fit here, as they do in the broker row below; the
        // kind alone rules both out.
        QTest::newRow("web servers carry no session") << "ws://192.168.1.5:80" << "web" << "0.0.0.0" << 80 << false << false;
        QTest::newRow("nor does the broker") << "zintu://192.168.1.5:1883" << "mqtt" << "0.0.0.0" << 1883 << false << false;
        QTest::newRow("that very address") << "zintu://192.168.1.5:2222" << "tcp" << "192.168.1.5" << 2222 << false << true;
        QTest::newRow("another address") << "zintu://192.168.1.5:2222" << "tcp" << "10.0.0.2" << 2222 << false << false;
        // This is the IPv4-mapped IPv6 form of the same address, so the comparison must be made on
        // addresses and not on their text.
        QTest::newRow("IPv4 written as IPv6") << "zintu://192.168.1.5:2222" << "tcp" << "::ffff:192.168.1.5" << 2222 << false << true;
        QTest::newRow("loopback session, loopback listener") << "zintu://127.0.0.1:2222" << "tcp" << "127.0.0.1" << 2222 << false << true;
        QTest::newRow("localhost, loopback listener") << "zintu://localhost:2222" << "tcp" << "127.0.0.1" << 2222 << false << true;
        // A loopback listener accepts connections from its own machine only, so a session that
        // reached the server at a LAN address cannot have come through it. The next row is the
        // reverse case.
        QTest::newRow("a LAN session, loopback listener") << "zintu://192.168.1.5:2222" << "tcp" << "127.0.0.1" << 2222 << false << false;
        QTest::newRow("loopback session, LAN listener") << "zintu://127.0.0.1:2222" << "tcp" << "192.168.1.5" << 2222 << false << false;
        QTest::newRow("a host name may be that address") << "zintu://home.local:2222" << "tcp" << "192.168.1.5" << 2222 << false << true;
        // With no port in the URL there is nothing to hold against the listener's 4444, so the
        // port is not a reason to refuse.
        QTest::newRow("a URL without a port") << "ws://192.168.1.5" << "webSocket" << "0.0.0.0" << 4444 << false << true;
        QTest::newRow("Bluetooth comes through no listener") << "rfcom://00:11:22:33:44:55" << "tcp" << "0.0.0.0" << 2222 << false << false;
        QTest::newRow("the remote proxy of the session") << "tunnels://proxy.example.com:2213?uuid=x" << "tunnelProxy" << "proxy.example.com" << 2213 << true << true;
        // For a remote proxy the host itself is compared: here a differing name refuses, unlike
        // the host name row for a TCP listener.
        QTest::newRow("another remote proxy") << "tunnels://proxy.example.com:2213?uuid=x" << "tunnelProxy" << "other.example.com" << 2213 << true << false;
        QTest::newRow("a proxy by its address") << "tunnel://10.0.0.9:2213" << "tunnelProxy" << "10.0.0.9" << 2213 << false << true;
        // Address and port are equal, but the URL's scheme is not one of a tunnel, so the proxy is
        // not how this session came in.
        QTest::newRow("a LAN session does not use the proxy") << "zintu://192.168.1.5:2213" << "tunnelProxy" << "192.168.1.5" << 2213 << false << false;
        QTest::newRow("no session") << "" << "tcp" << "0.0.0.0" << 2222 << false << false;
    }

    void aSessionIsCarriedByItsListener()
    {
        QFETCH(QString, url);
        QFETCH(QString, kind);
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(bool, ssl);
        QFETCH(bool, carries);

        QCOMPARE(SessionListenerDecider::carriesSession(QUrl(url), kind, address, port, ssl), carries);

        // Beside another of its kind, only the one seen to carry it is kept.
        ServerConfigurations list;
        // The neighbour has the same encryption but an address and port that no row uses. It is
        // there so that "this" is not the last candidate, which would be kept even without a
        // match; now the result has to equal that of carriesSession().
        list.addConfiguration(new ServerConfiguration("other", "10.9.9.9", 1, false, ssl));
        list.addConfiguration(new ServerConfiguration("this", address, port, false, ssl));
        QCOMPARE(SessionListenerDecider::mayCarrySession(QUrl(url), kind, &list, "this"), carries);
        // A null list is valid input and means there is no listener to protect, even for the URLs
        // that fit.
        QVERIFY(!SessionListenerDecider::mayCarrySession(QUrl(url), kind, nullptr, "this"));
        QVERIFY(!SessionListenerDecider::anyCarriesSession(QUrl(url), kind, nullptr));
    }

    // Where no listener is seen to carry the session (a port mapping or a
    // relay in front of the server), the last one that can is taken as its.
    void theLastListenerThatCanCarryTheSessionIsKept_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("kind");
        // "id address port ssl" each.
        QTest::addColumn<QStringList>("listeners");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("mayCarry");
        QTest::addColumn<bool>("anyCarries");

        // Port 40404 stands for the outside of a port mapping. Listeners on other ports do not
        // match it, but they may still be what the mapping leads to.
        const QString mapped = QStringLiteral("zintu://192.168.1.5:40404");
        QTest::newRow("the last one behind a port mapping")
                << mapped << "tcp" << QStringList{"a 0.0.0.0 45839 0"} << "a" << true << true;
        // With two candidates and no match, either can go because the other may still carry the
        // session. So mayCarry is false for "a" while anyCarries is true for the list.
        QTest::newRow("one of two behind a port mapping")
                << mapped << "tcp" << QStringList{"a 0.0.0.0 45839 0", "b 0.0.0.0 45840 0"} << "a" << false << true;
        // "a" listens on 40404 and is seen to carry the session, so "b" need not be kept.
        QTest::newRow("another one is seen to carry it")
                << mapped << "tcp" << QStringList{"a 0.0.0.0 40404 0", "b 0.0.0.0 45839 0"} << "b" << false << true;
        // "b" is encrypted and cannot serve a plain session, which leaves "a" as the one remaining
        // candidate. Two listeners of a kind are therefore not always two ways in.
        QTest::newRow("the last plain one of a plain session")
                << mapped << "tcp" << QStringList{"a 0.0.0.0 45839 0", "b 0.0.0.0 45840 1"} << "a" << true << true;
        QTest::newRow("an encrypted one of a plain session")
                << mapped << "tcp" << QStringList{"a 0.0.0.0 45839 0", "b 0.0.0.0 45840 1"} << "b" << false << true;
        QTest::newRow("only encrypted ones for a plain session")
                << mapped << "tcp" << QStringList{"b 0.0.0.0 45840 1"} << "b" << false << false;
        QTest::newRow("the last TCP listener of a WebSocket session")
                << "ws://192.168.1.5:40404" << "tcp" << QStringList{"a 0.0.0.0 45839 0"} << "a" << false << false;
        QTest::newRow("the last WebSocket listener behind a relay")
                << "wss://home.example.com:443" << "webSocket" << QStringList{"a 0.0.0.0 4444 1"} << "a" << true << true;
        QTest::newRow("the last remote proxy of a session through another")
                << "tunnels://proxy.example.com:2213?uuid=x" << "tunnelProxy"
                << QStringList{"a other.example.com 2213 1"} << "a" << true << true;
        QTest::newRow("Bluetooth") << "rfcom://00:11:22:33:44:55" << "tcp" << QStringList{"a 0.0.0.0 45839 0"} << "a"
                                   << false << false;
        QTest::newRow("no session") << "" << "tcp" << QStringList{"a 0.0.0.0 45839 0"} << "a" << false << false;
        // An unknown id is not kept, while the list as a whole still has a candidate: anyCarries
        // does not depend on the id.
        QTest::newRow("an id not listed") << mapped << "tcp" << QStringList{"a 0.0.0.0 45839 0"} << "x" << false << true;
    }

    void theLastListenerThatCanCarryTheSessionIsKept()
    {
        QFETCH(QString, url);
        QFETCH(QString, kind);
        QFETCH(QStringList, listeners);
        QFETCH(QString, id);
        QFETCH(bool, mayCarry);
        QFETCH(bool, anyCarries);

        ServerConfigurations list;
        for (const QString &listener : listeners) {
            const QStringList parts = listener.split(' ');
            list.addConfiguration(
                    new ServerConfiguration(parts[0], parts[1], parts[2].toInt(), true, parts[3] == QLatin1String("1")));
        }
        QCOMPARE(SessionListenerDecider::mayCarrySession(QUrl(url), kind, &list, id), mayCarry);
        QCOMPARE(SessionListenerDecider::anyCarriesSession(QUrl(url), kind, &list), anyCarries);
    }

    // A change is refused when the changed listener would no longer let the
    // session in; one only taken to carry it keeps where it listens.
    void aChangeCutsTheSessionWhereItLeavesItsWayIn_data()
    {
        // listedPort selects the starting case: 40404 makes "a" a listener seen to carry the
        // session, 45839 one merely taken to carry it. The columns after the id are the values it
        // is to be changed to.
        QTest::addColumn<int>("listedPort");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<bool>("cuts");

        // The session reaches port 40404.
        QTest::newRow("seen, unchanged") << 40404 << "a" << "0.0.0.0" << 40404 << false << false;
        QTest::newRow("seen, to one address the session reaches") << 40404 << "a" << "192.168.1.5" << 40404 << false << false;
        QTest::newRow("seen, to another address") << 40404 << "a" << "10.0.0.1" << 40404 << false << true;
        QTest::newRow("seen, to another port") << 40404 << "a" << "0.0.0.0" << 2999 << false << true;
        QTest::newRow("seen, encrypted") << 40404 << "a" << "0.0.0.0" << 40404 << true << true;
        QTest::newRow("mapped, unchanged") << 45839 << "a" << "0.0.0.0" << 45839 << false << false;
        QTest::newRow("mapped, to another port") << 45839 << "a" << "0.0.0.0" << 45840 << false << true;
        // Moving to 40404 makes the listener look like a match, yet it counts as a cut: whatever
        // leads from 40404 to 45839 would find nobody there any more.
        QTest::newRow("mapped, to the session's port") << 45839 << "a" << "0.0.0.0" << 40404 << false << true;
        QTest::newRow("mapped, to one address") << 45839 << "a" << "192.168.1.5" << 45839 << false << true;
        // The id is not in the list, so this adds a listener and takes no way in from the session.
        // Its port and encryption do not matter, though neither fits.
        QTest::newRow("a new listener") << 40404 << "new" << "0.0.0.0" << 2999 << true << false;
    }

    void aChangeCutsTheSessionWhereItLeavesItsWayIn()
    {
        QFETCH(int, listedPort);
        QFETCH(QString, id);
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(bool, ssl);
        QFETCH(bool, cuts);

        ServerConfigurations list;
        // "a" is the single listener in the list, plain and on every address. The session depends
        // on it in both starting cases, and the outcome rests on the new values alone.
        list.addConfiguration(new ServerConfiguration("a", "0.0.0.0", listedPort, true, false));
        QCOMPARE(SessionListenerDecider::changeCutsSession(QUrl("zintu://192.168.1.5:40404"), "tcp", &list, id, address,
                                                           port, ssl),
                 cuts);
    }
};

// No display is needed for these pure decisions, so the test runs on a QCoreApplication. The moc
// include after it supplies the meta-object code for the class above.
QTEST_GUILESS_MAIN(TestSessionListenerDecider)
#include "tst_sessionlistenerdecider.moc"
