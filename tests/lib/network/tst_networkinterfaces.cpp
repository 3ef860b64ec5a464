/*
 * Checks how the interface model turns whole snapshots from the server into the smallest row
 * changes, and how a proxy on top of it hides interfaces by kind. A snapshot is normalized,
 * stripped of nameless and duplicate entries, sorted and then compared with the current rows by
 * key. ChangeRecorder writes down the resulting signals as text, so that their order can be
 * compared too. The model is fed directly here, with no server or engine involved. Most model
 * tests also attach QAbstractItemModelTester, which fails them when a signal and the rows
 * disagree.
 */
#include "network/networkinterfaces.h"
#include "network/networkinterfacesproxy.h"

#include "testnetworkinfo.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

QVariantMap entry(int index, const QString &name, const QString &kind = QStringLiteral("ethernet"),
                  const QString &operationalState = QStringLiteral("routable"))
{
    return TestNetworkInfo::interfaceMap(index, name, kind, operationalState,
                                         {TestNetworkInfo::address(QStringLiteral("10.0.0.%1").arg(index), 24)}, {});
}

// What the model announces, in order: "insert 2", "remove 0-3", "change 1",
// "reset", "count".
class ChangeRecorder
{
public:
    // Records from its construction on, so create it after the snapshot that sets the stage. The
    // connections hang on m_context and end with the recorder, which matters because the lambdas
    // capture this.
    explicit ChangeRecorder(NetworkInterfaces *model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_context,
                         [this](const QModelIndex &, int first, int last) { add("insert", first, last); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_context,
                         [this](const QModelIndex &, int first, int last) { add("remove", first, last); });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                             add("change", topLeft.row(), bottomRight.row());
                             // An empty role list tells views that everything in the row may have
                             // changed. No expected list contains "with roles", so naming roles in
                             // the signal fails the comparison.
                             if (!roles.isEmpty())
                                 m_events.append(QStringLiteral("with roles"));
                         });
        QObject::connect(model, &QAbstractItemModel::modelReset, &m_context,
                         [this]() { m_events.append(QStringLiteral("reset")); });
        // Kept in the same list as the row events, which also pins down that the count is
        // announced after the rows are in place.
        QObject::connect(model, &NetworkInterfaces::countChanged, &m_context,
                         [this]() { m_events.append(QStringLiteral("count")); });
    }

    QStringList events() const { return m_events; }

private:
    void add(const char *what, int first, int last)
    {
        // A range is written differently from a single row. The expected lists contain single rows
        // only, so a model that joins neighbouring rows into one signal fails.
        m_events.append(first == last ? QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(first)
                                      : QStringLiteral("%1 %2-%3").arg(QLatin1String(what)).arg(first).arg(last));
    }

    QObject m_context;
    QStringList m_events;
};

QStringList names(const NetworkInterfaces &model)
{
    QStringList result;
    for (int row = 0; row < model.count(); ++row)
        result.append(model.get(row).value(QStringLiteral("name")).toString());
    return result;
}

} // namespace

class TestNetworkInterfaces : public QObject
{
    Q_OBJECT

private slots:
    void snapshotsBecomeSingleRowChanges_data()
    {
        QTest::addColumn<QVariantList>("before");
        QTest::addColumn<QVariantList>("after");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("changes");

        // Shared by several rows below; their indexes 1, 2 and 3 put them at model rows 0, 1 and
        // 2.
        const QVariantList three = {entry(1, "lo", "loopback"), entry(2, "eth0"), entry(3, "wlan0", "wifi")};
        // Arrives as wlan0, lo, eth0 and is sorted before it is inserted, so the rows grow from 0
        // to 2. The count is announced once at the end, not per row.
        QTest::newRow("the first snapshot, sorted by index")
                << QVariantList() << QVariantList({three.at(2), three.at(0), three.at(1)})
                << QStringList({"lo", "eth0", "wlan0"}) << QStringList({"insert 0", "insert 1", "insert 2", "count"});
        // Both have the key "3", so the second is dropped although its name differs.
        QTest::newRow("one index twice keeps the first")
                << QVariantList() << QVariantList({entry(3, "first"), entry(3, "second")}) << QStringList({"first"})
                << QStringList({"insert 0", "count"});
        // Index 0 stands for no index, so the name is the identity and the two usb1 entries make
        // one row. Such entries sort before lo with its index 1, and among themselves by name.
        QTest::newRow("no index: one name twice keeps the first, other names sort")
                << QVariantList()
                << QVariantList({withKind(entry(0, "usb1"), "first"), entry(0, "usb0"), withKind(entry(0, "usb1"), "second"),
                                 entry(1, "lo")})
                << QStringList({"usb0", "usb1", "lo"}) << QStringList({"insert 0", "insert 1", "insert 2", "count"});
        // An empty name and a missing one are treated alike, even where there is a valid index; of
        // the three entries only eth1 remains.
        QTest::newRow("entries without a name never become rows")
                << QVariantList() << QVariantList({entry(2, ""), QVariantMap({{"index", 3}}), entry(4, "eth1")})
                << QStringList({"eth1"}) << QStringList({"insert 0", "count"});
        // Equal rows are left alone, so there is no event at all, not even for the count.
        QTest::newRow("the same snapshot again") << three << three << QStringList({"lo", "eth0", "wlan0"})
                                                 << QStringList();
        // The key "2" is still there but the content differs, so the row is changed in place and
        // the count stays silent.
        QTest::newRow("one state changes")
                << three << QVariantList({three.at(0), entry(2, "eth0", "ethernet", "no-carrier"), three.at(2)})
                << QStringList({"lo", "eth0", "wlan0"}) << QStringList({"change 1"});
        // wlan0 slides from row 2 to row 1 without an event of its own; the removal implies it.
        QTest::newRow("the second of three goes") << three << QVariantList({three.at(0), three.at(2)})
                                                  << QStringList({"lo", "wlan0"}) << QStringList({"remove 1", "count"});
        // The key of b turns from "2" to "5", so to the model it is another interface. Row 1 goes,
        // leaving a and c, then b is inserted at row 2 behind index 4. The number of rows is 3
        // before and after, hence no "count".
        QTest::newRow("an index moves past another")
                << QVariantList({entry(1, "a"), entry(2, "b"), entry(4, "c")})
                << QVariantList({entry(1, "a"), entry(5, "b"), entry(4, "c")}) << QStringList({"a", "c", "b"})
                << QStringList({"remove 1", "insert 2"});
        // Without an index a new name is a new identity: b goes from row 0, c moves up, and d is
        // inserted behind it at row 1.
        QTest::newRow("a renamed entry without index moves")
                << QVariantList({entry(0, "b"), entry(0, "c")}) << QVariantList({entry(0, "d"), entry(0, "c")})
                << QStringList({"c", "d"}) << QStringList({"remove 0", "insert 1"});
        // Going from the last row to the first keeps the numbers of the rows still to be removed
        // valid.
        QTest::newRow("an empty snapshot removes bottom up")
                << three << QVariantList() << QStringList()
                << QStringList({"remove 2", "remove 1", "remove 0", "count"});
    }

    void snapshotsBecomeSingleRowChanges()
    {
        QFETCH(QVariantList, before);
        QFETCH(QVariantList, after);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, changes);

        NetworkInterfaces model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.applySnapshot(before);
        // Created after the first snapshot, so only the step from before to after is recorded.
        ChangeRecorder recorder(&model);

        model.applySnapshot(after);
        QCOMPARE(names(model), rows);
        QCOMPARE(recorder.events(), changes);
        QCOMPARE(model.rowCount(), int(rows.count()));
    }

    void entriesAreBroughtIntoOneShape_data()
    {
        QTest::addColumn<QVariantMap>("server");
        QTest::addColumn<QVariantMap>("entry");

        // Absent keys get a default: 0 for the index, "unknown" for the kind and the states, empty
        // text or lists for the rest. Keys the model does not know are left out.
        QTest::newRow("missing keys")
                << QVariantMap({{"name", "eth0"}, {"extra", "dropped"}})
                << QVariantMap({{"index", 0}, {"name", "eth0"}, {"macAddress", ""}, {"kind", "unknown"},
                                {"administrativeState", "unknown"}, {"operationalState", "unknown"},
                                {"managementStatus", "unknown"}, {"ipv4Addresses", QVariantList()},
                                {"ipv6Addresses", QVariantList()}});
        // The index is converted, text "7" to number 7, and an empty kind counts as missing. Other
        // words pass unchanged: "Up" is not lower-cased and unfamiliar states are not replaced by
        // "unknown".
        QTest::newRow("empty kind, odd values kept as they come")
                << QVariantMap({{"index", "7"}, {"name", "tap0"}, {"kind", ""}, {"administrativeState", "Up"},
                                {"operationalState", "enslaved"}, {"managementStatus", "linger"}})
                << QVariantMap({{"index", 7}, {"name", "tap0"}, {"macAddress", ""}, {"kind", "unknown"},
                                {"administrativeState", "Up"}, {"operationalState", "enslaved"},
                                {"managementStatus", "linger"}, {"ipv4Addresses", QVariantList()},
                                {"ipv6Addresses", QVariantList()}});
        // An address entry without an address, or with an empty one, is dropped; one without a
        // prefix length stays and gets 0. Additional keys such as the scope go, so two of the
        // three IPv4 entries are left and no IPv6 one.
        QTest::newRow("addresses without address or prefix length")
                << QVariantMap({{"index", 2}, {"name", "eth0"},
                                {"ipv4Addresses", QVariantList({QVariantMap({{"prefixLength", 24}}),
                                                                QVariantMap({{"address", "10.0.0.2"}}),
                                                                QVariantMap({{"address", "10.0.0.3"},
                                                                             {"prefixLength", 16},
                                                                             {"scope", "global"}})})},
                                {"ipv6Addresses", QVariantList({QVariantMap({{"address", ""}, {"prefixLength", 64}})})}})
                << QVariantMap({{"index", 2}, {"name", "eth0"}, {"macAddress", ""}, {"kind", "unknown"},
                                {"administrativeState", "unknown"}, {"operationalState", "unknown"},
                                {"managementStatus", "unknown"},
                                {"ipv4Addresses", QVariantList({QVariantMap({{"address", "10.0.0.2"}, {"prefixLength", 0}}),
                                                                QVariantMap({{"address", "10.0.0.3"},
                                                                             {"prefixLength", 16}})})},
                                {"ipv6Addresses", QVariantList()}});
    }

    void entriesAreBroughtIntoOneShape()
    {
        QFETCH(QVariantMap, server);
        QFETCH(QVariantMap, entry);

        NetworkInterfaces model;
        QCOMPARE(model.normalize(server), entry);
        // The stored row must equal the direct result of normalize(). This works for all the data
        // above because each map has a name and so becomes a row.
        model.applySnapshot({server});
        QCOMPARE(model.get(0), entry);
    }

    void identityIsTheIndexElseTheName()
    {
        NetworkInterfaces model;
        // An index above 0 is the key by itself; 0 and negative numbers fall back to the name. The
        // "name:" prefix keeps an interface that is called "3" apart from the one with index 3.
        QCOMPARE(model.key(model.normalize(entry(3, "eth0"))), QStringLiteral("3"));
        QCOMPARE(model.key(model.normalize(entry(0, "eth0"))), QStringLiteral("name:eth0"));
        QCOMPARE(model.key(model.normalize(entry(-2, "eth0"))), QStringLiteral("name:eth0"));

        model.applySnapshot({entry(3, "eth0"), entry(0, "usb0")});
        // With a usable index the name is ignored, so an interface is still found after it was
        // renamed.
        QCOMPARE(model.find(3, QStringLiteral("renamed")).value(QStringLiteral("name")).toString(),
                 QStringLiteral("eth0"));
        QCOMPARE(model.find(0, QStringLiteral("usb0")).value(QStringLiteral("name")).toString(),
                 QStringLiteral("usb0"));
        // No hit, since eth0 is stored under "3" and not under its name. Nor does an unknown
        // index, 4 in the next line, fall back to the name.
        QVERIFY(model.find(0, QStringLiteral("eth0")).isEmpty());
        QVERIFY(model.find(4, QStringLiteral("eth0")).isEmpty());
    }

    void rolesAndAccessors()
    {
        NetworkInterfaces model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The numbers start at Qt::UserRole, which is 256. Delegates bind to these names; the
        // interface's index is called "interfaceIndex" because "index" in a QML delegate is
        // already the row number.
        const QHash<int, QByteArray> roles = {{256, "interfaceIndex"}, {257, "name"}, {258, "kind"},
                                              {259, "macAddress"}, {260, "administrativeState"},
                                              {261, "operationalState"}, {262, "managementStatus"},
                                              {263, "ipv4Addresses"}, {264, "ipv6Addresses"}};
        QCOMPARE(model.roleNames(), roles);

        model.applySnapshot(TestNetworkInfo::fixtureInterfaces());
        // Row 1, not interface index 1: eth0 has the index 2, as the next line shows.
        const QModelIndex eth0 = model.index(1);
        QCOMPARE(model.data(eth0, NetworkInterfaces::RoleIndex).toInt(), 2);
        QCOMPARE(model.data(eth0, NetworkInterfaces::RoleName).toString(), QStringLiteral("eth0"));
        QCOMPARE(model.data(eth0, NetworkInterfaces::RoleKind).toString(), QStringLiteral("ethernet"));
        QCOMPARE(model.data(eth0, NetworkInterfaces::RoleMacAddress).toString(), QStringLiteral("b8:27:eb:00:00:02"));
        QCOMPARE(model.data(eth0, NetworkInterfaces::RoleAdministrativeState).toString(), QStringLiteral("up"));
        QCOMPARE(model.data(eth0, NetworkInterfaces::RoleOperationalState).toString(), QStringLiteral("routable"));
        QCOMPARE(model.data(eth0, NetworkInterfaces::RoleManagementStatus).toString(), QStringLiteral("configured"));
        QCOMPARE(model.data(eth0, NetworkInterfaces::RoleIpv4Addresses).toList().count(), 1);
        QCOMPARE(model.data(eth0, NetworkInterfaces::RoleIpv6Addresses).toList().count(), 2);
        QVERIFY(!model.data(eth0, Qt::DisplayRole).isValid());
        // The fixture has four rows, so row 4 gives an invalid model index, and data() answers
        // with an invalid value. get() takes plain row numbers and returns an empty map on either
        // side of the range.
        QVERIFY(!model.data(model.index(4), NetworkInterfaces::RoleName).isValid());
        QVERIFY(model.get(-1).isEmpty());
        QVERIFY(model.get(model.count()).isEmpty());
    }

    void clearingResetsOnlyAFilledModel()
    {
        NetworkInterfaces model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ChangeRecorder nothing(&model);
        // Clearing an empty model must stay silent, without a reset that views would have to react
        // to.
        model.clear();
        QCOMPARE(nothing.events(), QStringList());

        model.applySnapshot(TestNetworkInfo::fixtureInterfaces());
        ChangeRecorder recorder(&model);
        model.clear();
        // Clearing is the one place where a reset is expected; an empty snapshot removes row by
        // row instead.
        QCOMPARE(recorder.events(), QStringList({"reset", "count"}));
        QCOMPARE(model.count(), 0);
    }

    void theProxyHidesKindsExactly_data()
    {
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("nothing hidden") << QStringList() << QStringList({"lo", "Lo", "eth0", "br0", "x0"});
        // "Lo" has the kind "Loopback" and stays, as the comparison is case-sensitive. x0 came
        // with an empty kind, which the model stores as "unknown", and is therefore hidden.
        QTest::newRow("the settings page's choice") << QStringList({"loopback", "bridge", "unknown"})
                                                    << QStringList({"Lo", "eth0"});
        // The counterpart: hiding "Loopback" takes away "Lo" and leaves "lo".
        QTest::newRow("case matters") << QStringList({"Loopback"}) << QStringList({"lo", "eth0", "br0", "x0"});
    }

    void theProxyHidesKindsExactly()
    {
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);

        NetworkInterfaces model;
        NetworkInterfacesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy sourceChanged(&proxy, &NetworkInterfacesProxy::networkInterfacesChanged);
        proxy.setNetworkInterfaces(&model);
        // Setting the same source again is no change, so one signal is expected for both calls.
        proxy.setNetworkInterfaces(&model);
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(proxy.networkInterfaces(), &model);
        model.applySnapshot({entry(1, "lo", "loopback"), entry(2, "Lo", "Loopback"), entry(3, "eth0"),
                             entry(4, "br0", "bridge"), entry(5, "x0", "")});

        QSignalSpy hiddenChanged(&proxy, &NetworkInterfacesProxy::hiddenKindsChanged);
        proxy.setHiddenKinds(hidden);
        proxy.setHiddenKinds(hidden);
        // The second call repeats the value and is silent. An empty list equals the initial one,
        // so that row expects no signal at all.
        QCOMPARE(hiddenChanged.count(), hidden.isEmpty() ? 0 : 1);
        QStringList names;
        for (int row = 0; row < proxy.count(); ++row)
            names.append(proxy.get(row).value(QStringLiteral("name")).toString());
        QCOMPARE(names, shown);
        // The bounds are those of the filtered rows: a row hidden by the proxy cannot be reached
        // through get().
        QVERIFY(proxy.get(proxy.count()).isEmpty());
        QVERIFY(proxy.get(-1).isEmpty());
    }

    void theProxyCountFollowsItsOwnRows()
    {
        NetworkInterfaces model;
        NetworkInterfacesProxy proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setHiddenKinds({QStringLiteral("loopback")});
        proxy.setNetworkInterfaces(&model);
        QSignalSpy count(&proxy, &NetworkInterfacesProxy::countChanged);

        // The source grows to one row but the proxy hides it, so its count stays 0 and no signal
        // may come.
        model.applySnapshot({entry(1, "lo", "loopback")});
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(count.count(), 0);
        model.applySnapshot({entry(1, "lo", "loopback"), entry(2, "eth0")});
        QCOMPARE(proxy.count(), 1);
        QCOMPARE(count.count(), 1);
        // Showing loopback again changes the proxy's count from 1 to 2 although the source did not
        // change.
        proxy.setHiddenKinds({});
        QCOMPARE(proxy.count(), 2);
        QCOMPARE(count.count(), 2);
        // Taking the source away empties the proxy, which is the third and last count change;
        // get() then has to cope with having no source.
        proxy.setNetworkInterfaces(nullptr);
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(count.count(), 3);
        QVERIFY(proxy.get(0).isEmpty());
    }

private:
    // The map is passed by value, so the caller's entry keeps its kind.
    static QVariantMap withKind(QVariantMap map, const QString &kind)
    {
        map.insert(QStringLiteral("kind"), kind);
        return map;
    }
};

// A core application without a GUI is enough: the models need no window, and the signals arrive
// directly within one thread.
QTEST_GUILESS_MAIN(TestNetworkInterfaces)
#include "tst_networkinterfaces.moc"
