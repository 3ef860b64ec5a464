/*
 * Exercises connections, the list that ranks them, a host and the list of hosts, through their
 * public calls and signals. The first tests derive a connection's priority from time, bearer,
 * security and scheme, then check that the list's best match follows those numbers, with an
 * exception for plain connections found by discovery. The later ones follow changes upward, from
 * connection to host to host list, and settle who still owns an object after its removal. Time
 * comes from a fake clock that is installed on the Connection class before each test and moved by
 * hand.
 */
#include "connection/hosts/zintuhosts.h"
#include "connection/hosts/connection.h"
#include "connection/hosts/zintuhost.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QDateTime startTime(QDate(2024, 3, 1), QTime(12, 0, 0));
// The tests move this forward by hand. The installed clock reads it at each call, so a move also
// ages connections that already exist. Its initial value needs startTime to be defined above it,
// since both are initialized in the order of this file.
QDateTime clockTime = startTime;

} // namespace

class TestHosts : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A test leaves clockTime where it last moved it, for example an hour ahead after the 3600
        // s row, so each test and each data row starts from a rewound clock.
        clockTime = startTime;
        Connection::setClock([]() { return clockTime; });
    }

    void cleanup()
    {
        // The clock belongs to the class and not to an object, so without this the test's clock
        // would stay installed after the test has ended.
        Connection::setClock({});
    }

    // The expected numbers are sums. The bearer gives 400 for LAN, 300 for WAN, 200 for cloud, 100
    // for Bluetooth and 0 for loopback or unknown. A secure connection adds 10, and a zintu,
    // zintus, tunnel or tunnels scheme adds 1. Having been reported online adds 1000 less the
    // seconds since then, but at least 500.
    void priorityRanksRecencyBearerSecurityAndScheme_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<Connection::BearerType>("bearerType");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<bool>("manual");
        // Seconds between being reported online and now; -1 for never.
        QTest::addColumn<int>("onlineFor");
        QTest::addColumn<int>("priority");

        // 1000 - 12 for recency, 400 for LAN, 10 for security and 1 for the scheme make 1399.
        QTest::newRow("encrypted LAN online for 12 s") << QUrl("zintus://10.0.0.2:2223") << Connection::BearerTypeLan
                                                    << true << false << 12 << 1399;
        // Cloud 200, secure 10 and scheme 1 make 211; being manual adds nothing. The wss row lacks
        // just the 1 for the scheme, and the plain tunnel just the 10 for security.
        QTest::newRow("secure tunnel, manual, never online") << QUrl("tunnels://proxy:443") << Connection::BearerTypeCloud
                                                          << true << true << -1 << 211;
        QTest::newRow("secure cloud over wss") << QUrl("wss://proxy:443") << Connection::BearerTypeCloud
                                            << true << true << -1 << 210;
        QTest::newRow("plain tunnel") << QUrl("tunnel://proxy:80") << Connection::BearerTypeCloud
                                   << false << false << -1 << 201;
        QTest::newRow("just online, best possible") << QUrl("zintus://10.0.0.2:2223") << Connection::BearerTypeLan
                                                 << true << false << 0 << 1411;
        // Recency is down to 1000 - 500 = 500 here, and 400 for LAN makes 900. In the next row
        // plain subtraction would give 1000 - 3600 + 400 = -2200, but the floor holds it at 900,
        // still above the 411 of an encrypted LAN connection that was never online.
        QTest::newRow("online for 500 s reaches the floor") << QUrl("ws://10.0.0.2:4444") << Connection::BearerTypeLan
                                                         << false << false << 500 << 900;
        QTest::newRow("online for an hour stays at the floor") << QUrl("ws://10.0.0.2:4444") << Connection::BearerTypeLan
                                                            << false << false << 3600 << 900;
        QTest::newRow("WAN") << QUrl("zintu://example.org:2222") << Connection::BearerTypeWan
                          << false << true << -1 << 301;
        QTest::newRow("Bluetooth") << QUrl("rfcom://?mac=00:11:22:33:44:55") << Connection::BearerTypeBluetooth
                                << false << false << -1 << 100;
        // Loopback earns nothing for its bearer, so the scheme's 1 is all that is left.
        QTest::newRow("loopback") << QUrl("zintu://127.0.0.1:2222") << Connection::BearerTypeLoopback
                               << false << true << -1 << 1;
        QTest::newRow("unknown bearer") << QUrl("ws://somewhere:80") << Connection::BearerTypeUnknown
                                     << false << false << -1 << 0;
    }

    void priorityRanksRecencyBearerSecurityAndScheme()
    {
        QFETCH(QUrl, url);
        QFETCH(Connection::BearerType, bearerType);
        QFETCH(bool, secure);
        QFETCH(bool, manual);
        QFETCH(int, onlineFor);
        QFETCH(int, priority);

        Connection connection(url, bearerType, secure, QStringLiteral("test"));
        connection.setManual(manual);
        // A value of -1 skips this, and the connection gets no recency part. Otherwise it is
        // reported online first and the clock moves afterwards; the other way round its age would
        // be 0 in every row.
        if (onlineFor >= 0) {
            connection.setOnline(true);
            clockTime = startTime.addSecs(onlineFor);
        }
        QCOMPARE(connection.priority(), priority);
    }

    // setManual() alone makes a connection count as online, but it is no sighting: lastSeen stays
    // null, and the priority is 400 + 1 = 401 without the 1000 that a reported connection starts
    // from.
    void aManualConnectionIsOnlineWithoutRecency()
    {
        Connection connection(QUrl("zintu://10.0.0.2:2222"), Connection::BearerTypeLan, false, QString());
        QSignalSpy online(&connection, &Connection::onlineChanged);
        QSignalSpy priority(&connection, &Connection::priorityChanged);
        connection.setManual(true);
        // Repeating the value must stay silent, which is why both signal counts below are 1 and
        // not 2.
        connection.setManual(true);
        QVERIFY(connection.online());
        QCOMPARE(online.count(), 1);
        QCOMPARE(priority.count(), 1);
        QCOMPARE(connection.priority(), 401);
        QVERIFY(connection.lastSeen().isNull());
    }

    void goingOfflineAndOnlineAgainRestartsRecency()
    {
        Connection connection(QUrl("zintu://10.0.0.2:2222"), Connection::BearerTypeLan, false, QString());
        connection.setOnline(true);
        clockTime = startTime.addSecs(100);
        QCOMPARE(connection.priority(), 1301);
        // Going offline stamps lastSeen with the current time and takes away the whole recency
        // part, so 1301 falls to 401. Coming back at 200 s counts from that moment: 1000 + 401 =
        // 1401, where counting from the first sighting would give 1201.
        connection.setOnline(false);
        QCOMPARE(connection.lastSeen(), clockTime);
        QCOMPARE(connection.priority(), 401);
        clockTime = startTime.addSecs(200);
        connection.setOnline(true);
        QCOMPARE(connection.priority(), 1401);
    }

    // A connection of unknown bearer competes under every mask tried here except BearerTypeNone.
    // It ranks at 1, so it wins just where the mask lets in nothing better, as with loopback and
    // Bluetooth, which the list does not hold. An empty name stands for no match.
    void bestMatchPicksTheHighestRankAmongMatchingBearers_data()
    {
        QTest::addColumn<Connection::BearerTypes>("bearerTypes");
        QTest::addColumn<QString>("best");

        QTest::newRow("all") << Connection::BearerTypes(Connection::BearerTypeAll) << "lan-later";
        QTest::newRow("none") << Connection::BearerTypes(Connection::BearerTypeNone) << "";
        QTest::newRow("LAN or WAN") << (Connection::BearerTypeLan | Connection::BearerTypeWan) << "lan-later";
        QTest::newRow("WAN") << Connection::BearerTypes(Connection::BearerTypeWan) << "wan";
        // Both cloud connections come to 200 + 10 = 210, and on a tie the one added first stays
        // the best.
        QTest::newRow("cloud, equal rank keeps the first") << Connection::BearerTypes(Connection::BearerTypeCloud) << "cloud-first";
        QTest::newRow("loopback: nothing but the unknown bearer") << Connection::BearerTypes(Connection::BearerTypeLoopback) << "unknown";
        QTest::newRow("Bluetooth: the unknown bearer matches") << Connection::BearerTypes(Connection::BearerTypeBluetooth) << "unknown";
    }

    void bestMatchPicksTheHighestRankAmongMatchingBearers()
    {
        QFETCH(Connection::BearerTypes, bearerTypes);
        QFETCH(QString, best);

        Connections connections;
        // The tester listens to the model's signals and reports a failure when they disagree with
        // its rows and indexes, so the additions below are checked as a view would see them.
        QAbstractItemModelTester tester(&connections);
        connections.addConnection(QUrl("zintu://unknown:1"), Connection::BearerTypeUnknown, false, "unknown");
        connections.addConnection(QUrl("zintu://wan:1"), Connection::BearerTypeWan, false, "wan");
        connections.addConnection(QUrl("zintu://lan-early:1"), Connection::BearerTypeLan, false, "lan-early");
        connections.addConnection(QUrl("zintu://lan-later:1"), Connection::BearerTypeLan, false, "lan-later");
        connections.addConnection(QUrl("ws://cloud-first:1"), Connection::BearerTypeCloud, true, "cloud-first", true);
        connections.addConnection(QUrl("ws://cloud-second:1"), Connection::BearerTypeCloud, true, "cloud-second", true);

        // The second LAN connection came online a minute after the first one.
        connections.get(2)->setOnline(true);
        clockTime = startTime.addSecs(60);
        connections.get(3)->setOnline(true);
        // lan-early has now been online for 90 s and stands at 1000 - 90 + 401 = 1311, lan-later
        // for 30 s and stands at 1371.
        clockTime = startTime.addSecs(90);

        Connection *match = connections.bestMatch(bearerTypes);
        QCOMPARE(match ? match->displayName() : QString(), best);
    }

    // Whoever announces a server's uuid on the network can add a plain
    // address to it; being seen just now must not win over encryption.
    void aDiscoveredPlainConnectionNeverOutranksAnEncryptedOne_data()
    {
        // In these rows a connection counts as discovered when its display name is UPnP or mDNS
        // and it is not manual. The last two rows change one of these conditions each, and rank
        // decides again.
        QTest::addColumn<QString>("plainName");
        QTest::addColumn<bool>("plainManual");
        QTest::addColumn<bool>("encryptedOnline");
        QTest::addColumn<QString>("best");
        // By rank alone the plain connection would win this row and the next: seen just now it has
        // 1000 + 400 + 1 = 1401, against 411 for the saved one when offline, or 1000 - 60 + 411 =
        // 1351 when that was seen a minute ago.
        QTest::newRow("found by SSDP, saved encrypted offline") << "UPnP" << false << false << "saved";
        QTest::newRow("found by mDNS, saved encrypted online") << "mDNS" << false << true << "saved";
        // Others rank by the usual rule, in which being seen online a
        // moment ago counts most.
        QTest::newRow("typed plain address") << "UPnP" << true << false << "UPnP";
        QTest::newRow("plain address of another origin") << "Test" << false << false << "Test";
    }

    void aDiscoveredPlainConnectionNeverOutranksAnEncryptedOne()
    {
        QFETCH(QString, plainName);
        QFETCH(bool, plainManual);
        QFETCH(bool, encryptedOnline);
        QFETCH(QString, best);

        Connections connections;
        connections.addConnection(QUrl("zintus://192.168.0.2:2223"), Connection::BearerTypeLan, true, "saved");
        connections.get(0)->setOnline(encryptedOnline);
        clockTime = startTime.addSecs(60);
        connections.addConnection(QUrl("zintu://192.168.0.66:2222"), Connection::BearerTypeLan, false, plainName,
                                  plainManual);
        // The typed address needs this too: being manual alone would leave it at 401, below the
        // 411 of the encrypted connection.
        connections.get(1)->setOnline(true);

        for (Connection::BearerTypes mask : {Connection::BearerTypes(Connection::BearerTypeLan),
                                             Connection::BearerTypes(Connection::BearerTypeAll)})
            QCOMPARE(connections.bestMatch(mask)->displayName(), best);
        // In either order of the list.
        Connections reversed;
        // Here the encrypted connection is added second and stays offline in every row, so it has
        // 411 against 1401. A choice that hung on which of the two is looked at first would come
        // out differently from the one above.
        reversed.addConnection(QUrl("zintu://192.168.0.66:2222"), Connection::BearerTypeLan, false, plainName,
                               plainManual);
        reversed.get(0)->setOnline(true);
        reversed.addConnection(QUrl("zintus://192.168.0.2:2223"), Connection::BearerTypeLan, true, "saved");
        QCOMPARE(reversed.bestMatch()->displayName(), best);
    }

    // With nothing to choose from the result is null, so callers have to check it before they use
    // it.
    void bestMatchOfAnEmptyListIsNull()
    {
        Connections connections;
        QCOMPARE(connections.bestMatch(), nullptr);
    }

    void rowsAndLookupsOutsideTheListAreEmpty()
    {
        Connections connections;
        connections.addConnection(QUrl("zintu://a:1"), Connection::BearerTypeLan, false, "a");
        // In a list of one, both -1 and 1 are outside. get() answers them with null, and index(1)
        // is an invalid index, for which data() gives an invalid QVariant.
        QCOMPARE(connections.get(-1), nullptr);
        QCOMPARE(connections.get(1), nullptr);
        QVERIFY(!connections.data(connections.index(1), Connections::RoleUrl).isValid());
        QVERIFY(!connections.data(connections.index(0), Qt::DisplayRole).isValid());
        QCOMPARE(connections.data(connections.index(0), Connections::RoleUrl).toUrl(), QUrl("zintu://a:1"));
        // The role gives the flag as a number, which is 1 for BearerTypeLan, so renumbering the
        // enum shows up here.
        QCOMPARE(connections.data(connections.index(0), Connections::RoleBearerType).toInt(), 1);
        QCOMPARE(connections.find(QUrl("zintu://a:1")), connections.get(0));
        QCOMPARE(connections.find(QUrl("zintu://b:1")), nullptr);

        ZintuHosts hosts;
        QCOMPARE(hosts.get(0), nullptr);
        QVERIFY(!hosts.data(hosts.index(0), ZintuHosts::NameRole).isValid());
    }

    void theHostIsOnlineWhileAnyConnectionIs_data()
    {
        QTest::addColumn<bool>("removeByIndex");
        QTest::newRow("removed by pointer") << false;
        QTest::newRow("removed by index") << true;
    }

    void theHostIsOnlineWhileAnyConnectionIs()
    {
        QFETCH(bool, removeByIndex);

        ZintuHost host;
        Connections *connections = host.connections();
        QAbstractItemModelTester tester(connections);
        QSignalSpy online(&host, &ZintuHost::onlineChanged);
        QSignalSpy changed(&host, &ZintuHost::connectionChanged);
        QSignalSpy removed(connections, &Connections::connectionRemoved);

        connections->addConnection(QUrl("zintu://a:1"), Connection::BearerTypeLan, false, "a");
        connections->addConnection(QUrl("zintu://b:1"), Connection::BearerTypeLan, false, "b");
        // A connection is offline when added, so two additions report connectionChanged twice but
        // leave the host offline.
        QVERIFY(!host.online());
        QCOMPARE(changed.count(), 2);

        connections->get(1)->setOnline(true);
        QVERIFY(host.online());
        QCOMPARE(online.count(), 1);

        // This one was offline already, so the host stays online through the other and sends
        // nothing.
        connections->get(0)->setOnline(false);
        QCOMPARE(online.count(), 1);

        // The connection that goes is the only one online. The host has to take its state from
        // what is left and go offline, whichever way of removing is used, and that is the second
        // onlineChanged.
        if (removeByIndex)
            connections->removeConnection(1);
        else
            connections->removeConnection(connections->get(1));
        QCOMPARE(removed.count(), 1);
        QVERIFY(!host.online());
        QCOMPARE(online.count(), 2);
        QCOMPARE(connections->rowCount(), 1);
    }

    // Removal takes the connection off the list at once but leaves the deletion to the event loop.
    // A pointer to it therefore stays usable until control returns there. The QPointer turns null
    // at the moment of deletion and so makes it visible.
    void aRemovedConnectionIsDeletedLater()
    {
        Connections connections;
        connections.addConnection(QUrl("zintu://a:1"), Connection::BearerTypeLan, false, "a");
        QPointer<Connection> connection = connections.get(0);
        QSignalSpy count(&connections, &Connections::countChanged);
        connections.removeConnection(connection.data());
        QVERIFY(connection);
        QCOMPARE(count.count(), 1);
        QTRY_VERIFY(!connection);
    }

    void removingWhatIsNotThereChangesNothing()
    {
        Connections connections;
        Connection stranger(QUrl("zintu://x:1"), Connection::BearerTypeLan, false, "x");
        QSignalSpy count(&connections, &Connections::countChanged);
        // ignoreMessage() does more than silence the warning: the test fails if exactly this text
        // does not arrive, so it has to change together with the message itself.
        QTest::ignoreMessage(QtWarningMsg, "Cannot remove connections as it's not in this model");
        connections.removeConnection(&stranger);
        QTest::ignoreMessage(QtWarningMsg, "Index out of range. Not removing any connection");
        connections.removeConnection(0);
        QCOMPARE(count.count(), 0);
    }

    void hostsWithTheSameUuidAreAddedOnce()
    {
        ZintuHosts hosts;
        QAbstractItemModelTester tester(&hosts);
        const QUuid uuid = QUuid::createUuid();
        auto *first = new ZintuHost();
        first->setUuid(uuid);
        hosts.addHost(first);
        // Both spies are made after the first host was added, so their counts cover the refused
        // attempt alone.
        QSignalSpy added(&hosts, &ZintuHosts::hostAdded);
        QSignalSpy count(&hosts, &ZintuHosts::countChanged);

        ZintuHost second;
        second.setUuid(uuid);
        QTest::ignoreMessage(QtWarningMsg, "Host already added. Update existing host instead.");
        hosts.addHost(&second);
        QCOMPARE(hosts.rowCount(), 1);
        QCOMPARE(added.count(), 0);
        QCOMPARE(count.count(), 0);
        // A refused host is not adopted by the list. It stays with its caller, which matters here
        // because it lives on the stack.
        QCOMPARE(second.parent(), nullptr);
        QCOMPARE(hosts.find(uuid), first);
    }

    // A null uuid identifies nobody and does not count as a duplicate, or the second typed-in
    // address would be refused. In the same way find() with a null uuid returns nothing, although
    // both hosts have one.
    void twoTypedInHostsWithoutUuidAreTwoHosts()
    {
        ZintuHosts hosts;
        QAbstractItemModelTester tester(&hosts);
        ZintuHost *first = hosts.createWanHost("first", QUrl("zintus://first.example:2223"));
        ZintuHost *second = hosts.createWanHost("second", QUrl("ws://second.example:4444"));
        QCOMPARE(hosts.rowCount(), 2);
        QCOMPARE(hosts.get(0), first);
        QCOMPARE(hosts.get(1), second);
        QCOMPARE(hosts.find(QUuid()), nullptr);
    }

    // createLanHost() takes the bearer from the address: the 127.x.x.x addresses and ::1 become
    // loopback, while localhost is a name and stays LAN. Security follows from the scheme, true
    // for zintus, wss and tunnels and false for zintu, ws and tunnel.
    void createdHostsHaveOneManualConnection_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<Connection::BearerType>("bearerType");
        QTest::addColumn<bool>("secure");

        QTest::newRow("LAN by address") << "lan" << QUrl("zintus://192.168.1.10:2223") << Connection::BearerTypeLan << true;
        QTest::newRow("IPv4 loopback") << "lan" << QUrl("zintu://127.0.0.1:2222") << Connection::BearerTypeLoopback << false;
        QTest::newRow("another IPv4 loopback") << "lan" << QUrl("ws://127.1.2.3:4444") << Connection::BearerTypeLoopback << false;
        QTest::newRow("IPv6 loopback") << "lan" << QUrl("wss://[::1]:4445") << Connection::BearerTypeLoopback << true;
        QTest::newRow("a name is not a loopback address") << "lan" << QUrl("zintu://localhost:2222") << Connection::BearerTypeLan << false;
        QTest::newRow("WAN") << "wan" << QUrl("wss://example.org:4445") << Connection::BearerTypeWan << true;
        QTest::newRow("cloud") << "cloud" << QUrl("tunnels://proxy.example:2213?uuid=x") << Connection::BearerTypeCloud << true;
        QTest::newRow("plain cloud") << "cloud" << QUrl("tunnel://proxy.example:2212") << Connection::BearerTypeCloud << false;
    }

    void createdHostsHaveOneManualConnection()
    {
        QFETCH(QString, kind);
        QFETCH(QUrl, url);
        QFETCH(Connection::BearerType, bearerType);
        QFETCH(bool, secure);

        ZintuHosts hosts;
        QSignalSpy added(&hosts, &ZintuHosts::hostAdded);
        ZintuHost *host = kind == "lan" ? hosts.createLanHost("server", url)
                        : kind == "wan" ? hosts.createWanHost("server", url)
                                        : hosts.createCloudHost("server", url);
        QCOMPARE(added.count(), 1);
        // The list is the parent of a host it creates, so the host lives no longer than the list
        // unless it is given another parent. It is online from the start because its one
        // connection is manual.
        QCOMPARE(host->parent(), &hosts);
        QCOMPARE(host->name(), QStringLiteral("server"));
        QVERIFY(host->uuid().isNull());
        QVERIFY(host->online());
        QCOMPARE(host->connections()->rowCount(), 1);
        Connection *connection = host->connections()->get(0);
        QCOMPARE(connection->url(), url);
        QCOMPARE(connection->bearerType(), bearerType);
        QCOMPARE(connection->secure(), secure);
        QVERIFY(connection->manual());
        QCOMPARE(connection->displayName(), QStringLiteral("server"));
    }

    // A change to the host's own fields leaves the list as dataChanged with the role concerned,
    // whereas a change among its connections leaves it as hostChanged and causes no dataChanged.
    void hostChangesReachTheList()
    {
        ZintuHosts hosts;
        QAbstractItemModelTester tester(&hosts);
        ZintuHost *host = hosts.createWanHost("server", QUrl("zintu://example.org:2222"));
        QSignalSpy dataChanged(&hosts, &ZintuHosts::dataChanged);
        QSignalSpy hostChanged(&hosts, &ZintuHosts::hostChanged);

        host->setName("renamed");
        // The name is the same, so nothing is sent. Of the four calls three have an effect: two
        // are counted by dataChanged and one by hostChanged.
        host->setName("renamed");
        host->setVersion("1.2.3");
        host->connections()->addConnection(QUrl("ws://example.org:4444"), Connection::BearerTypeWan, false, "ws");

        QCOMPARE(dataChanged.count(), 2);
        // Argument 2 of dataChanged is the list of roles. Naming one role lets a view refresh just
        // that; an empty list would mean that all of them may have changed.
        QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>{ZintuHosts::NameRole});
        QCOMPARE(dataChanged.at(1).at(2).value<QList<int>>(), QList<int>{ZintuHosts::VersionRole});
        QCOMPARE(hosts.data(hosts.index(0), ZintuHosts::NameRole).toString(), QStringLiteral("renamed"));
        QCOMPARE(hostChanged.count(), 1);
    }

    void aRemovedHostStaysAChildOfTheList()
    {
        ZintuHosts hosts;
        QAbstractItemModelTester tester(&hosts);
        ZintuHost *host = hosts.createWanHost("server", QUrl("zintu://example.org:2222"));
        QSignalSpy removed(&hosts, &ZintuHosts::hostRemoved);
        QSignalSpy hostChanged(&hosts, &ZintuHosts::hostChanged);
        hosts.removeHost(host);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(hosts.rowCount(), 0);
        QCOMPARE(host->parent(), &hosts);
        // The list has stopped listening to the removed host, so a change to its connections no
        // longer arrives as hostChanged. The host itself is still alive, since removal neither
        // deleted it nor changed its parent.
        host->connections()->removeConnection(0);
        QCOMPARE(hostChanged.count(), 0);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Cannot remove ZintuHost .* as its not in the model$"));
        hosts.removeHost(host);
        QCOMPARE(removed.count(), 1);
    }

    void clearingTheListKeepsTheHosts()
    {
        ZintuHosts hosts;
        QAbstractItemModelTester tester(&hosts);
        QPointer<ZintuHost> host = hosts.createWanHost("server", QUrl("zintu://example.org:2222"));
        QSignalSpy count(&hosts, &ZintuHosts::countChanged);
        hosts.clearModel();
        QCOMPARE(hosts.rowCount(), 0);
        QCOMPARE(count.count(), 1);
        // Carries out pending deferred deletes at once. Had clearModel() scheduled the host for
        // deletion, the pointer would be null after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(host);
    }

    void everyWayANameArrivesIsShownWithoutInvisibleCharacters()
    {
        // 0x200b is the zero-width space and 0x202e the right-to-left override. Neither can be
        // seen, but both can make a name look like a different one.
        const QString hidden = QString("Ga") + QChar(0x200b) + "rage" + QChar(0x202e);
        ZintuHost announced;
        QSignalSpy changed(&announced, &ZintuHost::nameChanged);
        announced.setAnnouncedName(hidden);
        QCOMPARE(announced.name(), QStringLiteral("Garage"));
        // The stored name is already the cleaned one, so this equals it and nameChanged is not
        // sent a second time.
        announced.setAnnouncedName(QStringLiteral("Garage"));
        QCOMPARE(changed.count(), 1);

        ZintuHost confirmed;
        confirmed.setConfirmedName(hidden);
        QCOMPARE(confirmed.name(), QStringLiteral("Garage"));

        ZintuHosts hosts;
        QCOMPARE(hosts.createLanHost(hidden, QUrl("zintu://127.0.0.1:2222"))->name(), QStringLiteral("Garage"));
        Connection connection(QUrl("zintu://127.0.0.1:2222"), Connection::BearerTypeLan, false, hidden);
        QCOMPARE(connection.displayName(), QStringLiteral("Garage"));
    }

    // The scheme and query are dropped and a given port is kept. An IPv6 address keeps its
    // brackets, without which the port would run into the address. A URL that has no host is shown
    // whole.
    void theAddressReadsAsTyped_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("address");
        QTest::newRow("IPv4 and port") << QUrl("zintus://192.168.1.20:2222") << "192.168.1.20:2222";
        QTest::newRow("IPv6 and port") << QUrl("ws://[fe80::1]:4444") << "[fe80::1]:4444";
        QTest::newRow("name without port") << QUrl("zintu://home.lan") << "home.lan";
        QTest::newRow("tunnel: the proxy") << QUrl("tunnels://relay.example:2213?uuid=9f1c2a1e-0b7d-4c55-8f55-0d8c0a7e2b41")
                                           << "relay.example:2213";
        QTest::newRow("Bluetooth: no host") << QUrl("rfcom://?mac=11:22:33:44:55:66&name=Core")
                                            << "rfcom://?mac=11:22:33:44:55:66&name=Core";
    }

    void theAddressReadsAsTyped()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, address);
        const Connection connection(url, Connection::BearerTypeLan, false, QStringLiteral("Test"));
        QCOMPARE(connection.address(), address);
    }
};

// The tests need an event loop for deferred deletes but no windows, so the variant without a GUI
// is enough. The class with Q_OBJECT is defined in this source file, which is why the moc output
// is included after it.
QTEST_GUILESS_MAIN(TestHosts)
#include "tst_hosts.moc"
