#include "connection/transport/addressrace.h"
#include "connection/transport/namelookup.h"
#include "connection/transport/tunnelproxytransport.h"
#include "connection/transport/zintutransportinterface.h"

#include "faketunnelproxy.h"
#include "linkdestination.h"
#include "schemetransport.h"
#include "silentaddress.h"
#include "testcertificates.h"
#include "testhostsfile.h"
#include "testserver.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Where nothing listens: a link there is refused at once.
const QHostAddress refusing(QStringLiteral("127.0.0.2"));

// Addresses of loopback that a test makes silent.
QList<QHostAddress> silentAddresses(int count)
{
    QList<QHostAddress> addresses;
    for (int last = 3; last < 3 + count; ++last)
        addresses.append(QHostAddress(QStringLiteral("127.0.0.%1").arg(last)));
    return addresses;
}

// The hosts file of the tests: each name's lines in the order the name
// server would answer them.
QByteArray namedHosts()
{
    QByteArray hosts = "127.0.0.3 silentfirst.zintu.test\n"
                       "127.0.0.1 silentfirst.zintu.test\n"
                       "127.0.0.2 refusingfirst.zintu.test\n"
                       "127.0.0.1 refusingfirst.zintu.test\n";
    // Many silent IPv4 addresses ahead of the one IPv6 address that serves:
    // tried one after the other, they would hold the link for seconds.
    for (const QHostAddress &address : silentAddresses(12))
        hosts += address.toString().toLatin1() + " families.zintu.test\n";
    hosts += "::1 families.zintu.test\n";
    for (const QString &scheme : TestServer::schemes())
        hosts += "127.0.0.1 late-" + scheme.toLatin1() + ".zintu.test\n";
    return hosts;
}

// What the name server says once it has gone silent.
QByteArray silentHosts()
{
    QByteArray hosts;
    for (const QString &scheme : TestServer::schemes())
        hosts += "silent late-" + scheme.toLatin1() + ".zintu.test\n";
    return hosts;
}

} // namespace

// A name with several addresses is reached at the first that answers,
// whichever is first in the name server's answer, long before the attempt
// would time out.
class TestAddressRacing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_hosts.open());
        m_hosts.write(namedHosts());
        m_hosts.flush();
        QVERIFY(m_silentHosts.open());
        m_silentHosts.write(silentHosts());
        m_silentHosts.flush();
        TestHostsFile::use(m_hosts.fileName());
    }

    void cleanup()
    {
        TestHostsFile::use(m_hosts.fileName());
        TestHostsFile::releaseSilentLookups();
    }

    void aNameIsReachedAtTheAddressThatAnswers_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QHostAddress>("serverAddress");
        QTest::addColumn<int>("silentCount");
        const QHostAddress ipv4(QHostAddress::LocalHost);
        const QHostAddress ipv6(QHostAddress::LocalHostIPv6);
        for (const QString &scheme : TestServer::schemes() + QStringList{"tunnel"}) {
            QTest::addRow("%s, first address silent", qPrintable(scheme))
                    << scheme << "silentfirst.zintu.test" << ipv4 << 1;
            QTest::addRow("%s, first address refusing", qPrintable(scheme))
                    << scheme << "refusingfirst.zintu.test" << ipv4 << 0;
            // The tunnel proxy's stand-in listens on IPv4 only.
            if (scheme != QLatin1String("tunnel")) {
                QTest::addRow("%s, families in turns", qPrintable(scheme))
                        << scheme << "families.zintu.test" << ipv6 << 12;
            }
        }
    }

    void aNameIsReachedAtTheAddressThatAnswers()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, host);
        QFETCH(QHostAddress, serverAddress);
        QFETCH(int, silentCount);
        LinkDestination destination;
        if (!destination.listen(scheme, serverAddress, host) && serverAddress == QHostAddress::LocalHostIPv6)
            QSKIP("IPv6 loopback is not available");
        QVERIFY(destination.port() != 0);
        std::vector<std::unique_ptr<SilentAddress>> silent;
        for (const QHostAddress &address : silentAddresses(silentCount)) {
            silent.push_back(std::make_unique<SilentAddress>());
            QVERIFY(silent.back()->open(address, destination.port()));
        }
        std::unique_ptr<ZintuTransportInterface> transport = transportFor(scheme);
        QSignalSpy connected(transport.get(), &ZintuTransportInterface::connected);
        QSignalSpy errors(transport.get(), &ZintuTransportInterface::error);
        QList<QSslError::SslError> seen;
        connect(transport.get(), &ZintuTransportInterface::sslErrors, this,
                [&transport, &seen](const QList<QSslError> &sslErrors) {
                    for (const QSslError &sslError : sslErrors)
                        seen.append(sslError.error());
                    transport->ignoreSslErrors(sslErrors);
                });

        QElapsedTimer clock;
        clock.start();
        QVERIFY(transport->connect(withHost(destination.url(), host)));
        // Within the attempt's bound (15 s), where the system's connect
        // time-out on the silent address alone is 30 s or more: only a race
        // gets there, however busy the machine.
        const bool up = connected.wait(10000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(up, qPrintable(QStringLiteral("not connected %1 ms after dialling").arg(elapsed)));
        qInfo("connected after %lld ms", elapsed);
        QCOMPARE(errors.count(), 0);
        // The certificate is for the server's name, and checked against it.
        QVERIFY(!seen.contains(QSslError::HostNameMismatch));
    }

    // The link that comes up first is the one kept: every other link still
    // opening is closed, and no address after it is dialled.
    void theFirstLinkUpWinsAndTheOthersAreClosed()
    {
        QTcpServer answering;
        QVERIFY(answering.listen(QHostAddress::LocalHost));
        QTcpServer later;
        QVERIFY(later.listen(QHostAddress(QStringLiteral("127.0.0.4")), answering.serverPort()));
        SilentAddress silent;
        QVERIFY(silent.open(QHostAddress(QStringLiteral("127.0.0.3")), answering.serverPort()));
        AddressRace race;
        QSignalSpy lost(&race, &AddressRace::lost);
        std::unique_ptr<QTcpSocket> winner;
        connect(&race, &AddressRace::won, this, [&winner](QTcpSocket *link) {
            link->setParent(nullptr);
            winner.reset(link);
        });

        race.start({QHostAddress(QStringLiteral("127.0.0.3")), QHostAddress::LocalHost,
                    QHostAddress(QStringLiteral("127.0.0.4"))},
                   answering.serverPort(), QNetworkProxy::NoProxy);
        QTRY_VERIFY(winner);
        QCOMPARE(winner->state(), QAbstractSocket::ConnectedState);
        QCOMPARE(winner->peerAddress(), QHostAddress(QHostAddress::LocalHost));
        QVERIFY(!race.isRunning());
        // The link to the silent address is gone with the race's sockets.
        QTRY_VERIFY(race.findChildren<QTcpSocket *>().isEmpty());
        QTRY_VERIFY(answering.hasPendingConnections());
        QVERIFY(!later.hasPendingConnections());
        QCOMPARE(lost.count(), 0);
    }

    void addressesAreTriedInTurnsOfTheirFamilies_data()
    {
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<QStringList>("turns");
        QTest::newRow("IPv6 first") << QStringList{"::1", "::2", "::3", "10.0.0.1"}
                                    << QStringList{"::1", "10.0.0.1", "::2", "::3"};
        QTest::newRow("IPv4 first") << QStringList{"10.0.0.1", "10.0.0.2", "::1", "::2"}
                                    << QStringList{"10.0.0.1", "::1", "10.0.0.2", "::2"};
        QTest::newRow("one family") << QStringList{"10.0.0.2", "10.0.0.1"} << QStringList{"10.0.0.2", "10.0.0.1"};
    }

    void addressesAreTriedInTurnsOfTheirFamilies()
    {
        QFETCH(QStringList, answer);
        QFETCH(QStringList, turns);
        QList<QHostAddress> addresses;
        for (const QString &address : answer)
            addresses.append(QHostAddress(address));
        QStringList tried;
        for (const QHostAddress &address : AddressRace::inTurns(addresses))
            tried.append(address.toString());
        QCOMPARE(tried, turns);
    }

    // A name server slower than the attempt's bound still gets the link up:
    // its answer, come after the attempt gave up, serves the next attempt.
    void anAnswerThatCameAfterItsAttemptServesTheNext_data()
    {
        QTest::addColumn<QString>("scheme");
        for (const QString &scheme : TestServer::schemes())
            QTest::newRow(qPrintable(scheme)) << scheme;
    }

    void anAnswerThatCameAfterItsAttemptServesTheNext()
    {
        QFETCH(QString, scheme);
        const QString name = QStringLiteral("late-%1.zintu.test").arg(scheme);
        TestServer server;
        QVERIFY(server.listen());
        const QUrl url = withHost(server.url(scheme), name);
        std::unique_ptr<ZintuTransportInterface> gaveUp = transportFor(scheme);
        QVERIFY(gaveUp->connect(url));
        gaveUp->disconnect();
        // The lookup ends all the same; one that asks meanwhile hears when.
        bool answered = false;
        NameLookup joined;
        joined.lookUp(name, [&answered](const QList<QHostAddress> &addresses) { answered = !addresses.isEmpty(); });
        QTRY_VERIFY(answered);

        TestHostsFile::use(m_silentHosts.fileName());
        std::unique_ptr<ZintuTransportInterface> next = transportFor(scheme);
        QSignalSpy connected(next.get(), &ZintuTransportInterface::connected);
        connect(next.get(), &ZintuTransportInterface::sslErrors, this,
                [&next](const QList<QSslError> &sslErrors) { next->ignoreSslErrors(sslErrors); });
        QVERIFY(next->connect(url));
        QVERIFY2(connected.wait(5000), qPrintable(QStringLiteral("%1 silent lookups wait")
                                                         .arg(TestHostsFile::silentLookups())));
    }

private:
    QTemporaryFile m_hosts;
    QTemporaryFile m_silentHosts;
};

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    TestAddressRacing test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_addressracing.moc"
