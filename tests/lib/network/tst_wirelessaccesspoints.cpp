/*
 * Checks the list model that holds the access points and the proxy that puts the strongest first
 * and shows each network once. Points are added to a WirelessAccessPoints, which becomes their
 * parent and turns changes of strength and host address into dataChanged. The proxy sits on such a
 * list and has to judge the other radios of a network again whenever one of them comes or changes.
 * Where a model tester is attached, it fails the test if a model breaks the rules for its signals
 * and indexes.
 */
#include "network/wirelessaccesspoint.h"
#include "network/wirelessaccesspoints.h"
#include "network/wirelessaccesspointsproxy.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

class TestWirelessAccessPoints : public QObject
{
    Q_OBJECT

private:
    // The point is created without a parent, so it has to be added to a list, which then owns it.
    // Otherwise it leaks.
    static WirelessAccessPoint *accessPoint(const QString &ssid, const QString &macAddress, int signalStrength)
    {
        auto *point = new WirelessAccessPoint();
        point->setSsid(ssid);
        point->setMacAddress(macAddress);
        point->setSignalStrength(signalStrength);
        return point;
    }

    // "ssid/strength" per proxy row, top to bottom.
    static QStringList rows(const WirelessAccessPointsProxy &proxy)
    {
        QStringList result;
        for (int row = 0; row < proxy.count(); ++row)
            result << QStringLiteral("%1/%2").arg(proxy.get(row)->ssid()).arg(proxy.get(row)->signalStrength());
        return result;
    }

private slots:
    void listServesEveryRoleAndNothingOutsideIt()
    {
        WirelessAccessPoints list;
        // The tester is attached while the list is empty, so it also watches the insertion below.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        WirelessAccessPoint *point = accessPoint("Home", "AA:00:00:00:00:01", 60);
        point->setHostAddress("192.168.1.2");
        point->setProtected(true);
        point->setFrequency(5.18);
        list.addWirelessAccessPoint(point);

        QCOMPARE(point->parent(), &list);
        const QModelIndex row = list.index(0);
        QCOMPARE(list.data(row, WirelessAccessPoints::RoleSsid).toString(), QString("Home"));
        QCOMPARE(list.data(row, WirelessAccessPoints::RoleMacAddress).toString(), QString("AA:00:00:00:00:01"));
        QCOMPARE(list.data(row, WirelessAccessPoints::RoleHostAddress).toString(), QString("192.168.1.2"));
        QCOMPARE(list.data(row, WirelessAccessPoints::RoleSignalStrength).toInt(), 60);
        QCOMPARE(list.data(row, WirelessAccessPoints::RoleProtected).toBool(), true);
        QCOMPARE(list.data(row, WirelessAccessPoints::RoleFrequency).toDouble(), 5.18);
        // One past the last role is a role the list does not know, and index(1) below lies outside
        // a list of one row. Both have to give an invalid QVariant and not the data of a
        // neighbour.
        QVERIFY(!list.data(row, WirelessAccessPoints::RoleFrequency + 1).isValid());
        QVERIFY(!list.data(list.index(1), WirelessAccessPoints::RoleSsid).isValid());
        QCOMPARE(list.roleNames().value(WirelessAccessPoints::RoleProtected), QByteArray("protected"));
        // A row outside the list gives null, both below zero and at count(), so callers have to
        // check the pointer.
        QCOMPARE(list.get(-1), nullptr);
        QCOMPARE(list.get(1), nullptr);
    }

    void strengthAndHostAddressChangesReachViews()
    {
        WirelessAccessPoints list;
        WirelessAccessPoint *point = accessPoint("Home", "AA:00:00:00:00:01", 60);
        list.addWirelessAccessPoint(point);
        // Spying starts after the insertion, so only the three setters below can add to the count.
        QSignalSpy changes(&list, &WirelessAccessPoints::dataChanged);

        point->setSignalStrength(70);
        point->setHostAddress("10.0.0.5");
        point->setSsid("Renamed");

        // Three values change but only two reach the views: a new SSID is not passed on by the
        // list.
        QCOMPARE(changes.count(), 2);
        // The third argument of dataChanged holds the roles. Each change names just its own role,
        // so a view need not read the whole row again.
        QCOMPARE(changes.at(0).at(2).value<QList<int>>(), QList<int>{WirelessAccessPoints::RoleSignalStrength});
        QCOMPARE(changes.at(1).at(2).value<QList<int>>(), QList<int>{WirelessAccessPoints::RoleHostAddress});
    }

    void lookupBySsidFindsTheFirstExactMatch()
    {
        WirelessAccessPoints list;
        list.addWirelessAccessPoint(accessPoint("", "AA:00:00:00:00:01", 10));
        list.addWirelessAccessPoint(accessPoint("Home", "AA:00:00:00:00:02", 20));
        list.addWirelessAccessPoint(accessPoint("Home", "AA:00:00:00:00:03", 30));

        QCOMPARE(list.getAccessPoint("Home")->macAddress(), QString("AA:00:00:00:00:02"));
        // An empty SSID is matched like any other name and finds the point without one. Matching
        // is case-sensitive, so "home" finds nothing.
        QCOMPARE(list.getAccessPoint("")->macAddress(), QString("AA:00:00:00:00:01"));
        QCOMPARE(list.getAccessPoint("home"), nullptr);
    }

    void clearingDeletesThePointsOnlyLater()
    {
        WirelessAccessPoints list;
        // A QPointer turns null when its object is deleted, which makes the moment of deletion
        // visible without touching freed memory.
        QPointer<WirelessAccessPoint> point = accessPoint("Home", "AA:00:00:00:00:01", 60);
        list.addWirelessAccessPoint(point);
        QSignalSpy count(&list, &WirelessAccessPoints::countChanged);

        list.clearModel();

        QCOMPARE(list.count(), 0);
        QCOMPARE(count.count(), 1);
        // The list is already empty, but the point is still alive, so whoever holds it during this
        // pass of the event loop can finish. QTRY_VERIFY then runs the event loop, where the
        // deletion takes place.
        QVERIFY(point);
        QTRY_VERIFY(!point);
    }

    void frequencyCountsOnlyRealChanges()
    {
        WirelessAccessPoint point;
        QSignalSpy changed(&point, &WirelessAccessPoint::frequencyChanged);
        point.setFrequency(2.412);
        QCOMPARE(changed.count(), 1);
        // The value differs only by about one part in 10^15, which is rounding noise, so no signal
        // may follow. Going back to 0 is a real change and has to be announced.
        point.setFrequency(2.412000000000001);
        QCOMPARE(changed.count(), 1);
        point.setFrequency(0);
        QCOMPARE(changed.count(), 2);
    }

    void proxyShowsStrongestFirstAndEachNetworkOnce_data()
    {
        QTest::addColumn<QList<int>>("strengths");
        QTest::addColumn<QStringList>("ssids");
        QTest::addColumn<bool>("showDuplicates");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("empty") << QList<int>{} << QStringList{} << false << QStringList{};
        // The 40 of network A is hidden behind its 70, and B remains: "A/70", "B/10". With
        // duplicates asked for, in the next row, all three show by falling strength.
        QTest::newRow("one per network") << QList<int>{40, 70, 10} << QStringList{"A", "A", "B"} << false
                                         << QStringList{"A/70", "B/10"};
        QTest::newRow("duplicates asked for") << QList<int>{40, 70, 10} << QStringList{"A", "A", "B"} << true
                                              << QStringList{"A/70", "A/40", "B/10"};
        // A radio is hidden only by a stronger one of its network. With 50 and 50 neither is
        // stronger, so both stay.
        QTest::newRow("equal strongest both show") << QList<int>{50, 50} << QStringList{"A", "A"} << false
                                                   << QStringList{"A/50", "A/50"};
        // Points with an empty SSID count as one network: 30 hides 20. The remaining 30 then comes
        // before the 25 of C.
        QTest::newRow("hidden networks group too") << QList<int>{20, 30, 25} << QStringList{"", "", "C"} << false
                                                   << QStringList{"/30", "C/25"};
    }

    void proxyShowsStrongestFirstAndEachNetworkOnce()
    {
        QFETCH(QList<int>, strengths);
        QFETCH(QStringList, ssids);
        QFETCH(bool, showDuplicates);
        QFETCH(QStringList, expected);

        WirelessAccessPoints list;
        for (int i = 0; i < strengths.count(); ++i)
            list.addWirelessAccessPoint(accessPoint(ssids.at(i), QStringLiteral("AA:00:00:00:00:%1").arg(i), strengths.at(i)));
        WirelessAccessPointsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setAccessPoints(&list);
        // The setting comes after the list, when the rows have already been filtered once, so the
        // setter itself has to filter them again.
        proxy.setShowDuplicates(showDuplicates);

        QCOMPARE(rows(proxy), expected);
        // The first row past the end gives null, as does -1, counted in the rows of the proxy and
        // not of the list below it.
        QCOMPARE(proxy.get(expected.count()), nullptr);
        QCOMPARE(proxy.get(-1), nullptr);
    }

    void aStrongerRadioAddedLaterReplacesItsNetworksEntry()
    {
        WirelessAccessPoints list;
        list.addWirelessAccessPoint(accessPoint("A", "AA:00:00:00:00:01", 40));
        list.addWirelessAccessPoint(accessPoint("A", "AA:00:00:00:00:02", 70));
        list.addWirelessAccessPoint(accessPoint("B", "AA:00:00:00:00:03", 10));
        WirelessAccessPointsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setAccessPoints(&list);
        QSignalSpy count(&proxy, &WirelessAccessPointsProxy::countChanged);

        // The new point has to push out a row that was already shown: 90 replaces 70 for network
        // A, although nothing about the older point changed.
        list.addWirelessAccessPoint(accessPoint("A", "AA:00:00:00:00:04", 90));

        QCOMPARE(rows(proxy), (QStringList{"A/90", "B/10"}));
        // The proxy ends with two rows as before, but one came and another went, so at least one
        // signal is expected and no exact number.
        QVERIFY(count.count() > 0);
        QCOMPARE(proxy.get(0)->macAddress(), QString("AA:00:00:00:00:04"));
    }

    void aWeakeningRadioLetsTheNextStrongestOfItsNetworkShow()
    {
        // The base proxy re-filters only the changed row; the other radios of
        // the network must be looked at again too.
        WirelessAccessPoints list;
        WirelessAccessPoint *strong = accessPoint("A", "AA:00:00:00:00:01", 70);
        list.addWirelessAccessPoint(strong);
        list.addWirelessAccessPoint(accessPoint("A", "AA:00:00:00:00:02", 40));
        WirelessAccessPointsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setAccessPoints(&list);

        // From 70 down to 30, the point falls below the 40 that it kept hidden. The hidden one has
        // to appear and this one to go, though only this one reported a change.
        strong->setSignalStrength(30);

        QCOMPARE(rows(proxy), QStringList{"A/40"});
    }

    void aFormerListNoLongerMovesTheProxy()
    {
        WirelessAccessPoints first;
        first.addWirelessAccessPoint(accessPoint("A", "AA:00:00:00:00:01", 40));
        WirelessAccessPoints second;
        second.addWirelessAccessPoint(accessPoint("B", "AA:00:00:00:00:02", 50));
        WirelessAccessPointsProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setAccessPoints(&first);
        proxy.setAccessPoints(&second);
        // Both spies start after the second list is set, so the signals of the switch itself are
        // not counted.
        QSignalSpy count(&proxy, &WirelessAccessPointsProxy::countChanged);
        QSignalSpy layout(&proxy, &QAbstractItemModel::layoutChanged);

        // The former list both gains a row and changes one, A going from 40 to 90. If the proxy
        // were still connected to it, either could make it count or sort again.
        first.addWirelessAccessPoint(accessPoint("C", "AA:00:00:00:00:03", 60));
        first.get(0)->setSignalStrength(90);

        QCOMPARE(rows(proxy), QStringList{"B/50"});
        QCOMPARE(count.count(), 0);
        QCOMPARE(layout.count(), 0);
    }

    void proxySettersAnnounceOnlyChanges()
    {
        WirelessAccessPoints list;
        WirelessAccessPointsProxy proxy;
        QSignalSpy listChanged(&proxy, &WirelessAccessPointsProxy::accessPointsChanged);
        QSignalSpy duplicatesChanged(&proxy, &WirelessAccessPointsProxy::showDuplicatesChanged);
        // The second round sets the same values again and has to stay silent. That the first round
        // announces showDuplicates also shows that it starts out as false.
        for (int i = 0; i < 2; ++i) {
            proxy.setAccessPoints(&list);
            proxy.setShowDuplicates(true);
        }
        QCOMPARE(listChanged.count(), 1);
        QCOMPARE(duplicatesChanged.count(), 1);
    }

    // A proxy can exist before its list is set, so count() and get() have to cope with having no
    // source.
    void proxyWithoutSourceIsEmpty()
    {
        WirelessAccessPointsProxy proxy;
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(proxy.get(0), nullptr);
    }
};

// Models and proxies need no window, so a core application is enough. Its event loop is still
// needed for the delayed deletion.
QTEST_GUILESS_MAIN(TestWirelessAccessPoints)
#include "tst_wirelessaccesspoints.moc"
