/*
 * Tests a node and what hangs on it: neighbors, routes, bindings, endpoints and clusters. The
 * three reported tables work in two steps: records are offered one by one, then a commit drops
 * what was not reported and announces the table at most once. Records that stay keep their
 * objects, and dropped ones are deleted later, so the tests check object identity and flush posted
 * deletions by hand. The neighbor and route tests share one set of cases through a small table of
 * functions. The rest covers start values, setters, lookups, cluster names and the reading of enum
 * texts.
 */
#include "fieldbus/zigbee/zigbeecluster.h"
#include "fieldbus/zigbee/zigbeenode.h"
#include "fieldbus/zigbee/zigbeenodebinding.h"
#include "fieldbus/zigbee/zigbeenodeendpoint.h"
#include "fieldbus/zigbee/zigbeenodeneighbor.h"
#include "fieldbus/zigbee/zigbeenoderoute.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QUuid networkUuid(QStringLiteral("{9a1c2f40-1111-4c3e-8f00-000000000001}"));

// One record of a neighbor or routing table: its key and four values, in the
// order addOrUpdateNeighbor and addOrUpdateRoute take them.
struct Record
{
    // The neighbor's network address or the route's destination address. It identifies the record
    // within its table, and the commit lists these keys.
    ushort key;
    // Relationship of a neighbor, or next hop address of a route.
    int first;
    // Link quality of a neighbor, cast to a byte, or status of a route.
    int second;
    // Depth of a neighbor. For a route it becomes the memory constrained flag, where anything but
    // 0 is true, so a case that must change both tables has to go between 0 and another value.
    int third;
    // Permit joining of a neighbor, or the many to one flag of a route.
    bool fourth;
};

using Records = QList<Record>;

// The neighbor and the routing table behave alike; one table of cases runs
// over both through this.
struct Table
{
    const char *name;
    // Plain function pointers suffice, because the lambdas below capture nothing.
    void (*offer)(ZigbeeNode *node, const Record &record);
    // Ends an update: records whose key is not in the list leave the table.
    void (*commit)(ZigbeeNode *node, const QList<ushort> &keys);
    // Gives the records as QObject pointers in table order, so one test can handle both record
    // classes.
    QList<QObject *> (*records)(const ZigbeeNode *node);
    ushort (*keyOf)(const QObject *record);
    // The signal for the table as a whole, in the form QSignalSpy takes.
    void (ZigbeeNode::*changed)();
};

const Table neighborTable = {
    "neighbors",
    [](ZigbeeNode *node, const Record &r) {
        node->addOrUpdateNeighbor(r.key, ZigbeeNode::ZigbeeNodeRelationship(r.first), uchar(r.second),
                                  uchar(r.third), r.fourth);
    },
    [](ZigbeeNode *node, const QList<ushort> &keys) { node->commitNeighbors(keys); },
    [](const ZigbeeNode *node) {
        QList<QObject *> result;
        // Copied one by one, because a list of derived pointers doesn't convert to a list of
        // QObject pointers.
        for (ZigbeeNodeNeighbor *neighbor : node->neighbors())
            result.append(neighbor);
        return result;
    },
    [](const QObject *record) { return qobject_cast<const ZigbeeNodeNeighbor *>(record)->networkAddress(); },
    &ZigbeeNode::neighborsChanged,
};

const Table routeTable = {
    "routes",
    [](ZigbeeNode *node, const Record &r) {
        // Same record, other meaning: the third value is reduced to a flag here, so 1 and 3 are
        // the same for a route but two depths for a neighbor.
        node->addOrUpdateRoute(r.key, ushort(r.first), ZigbeeNode::ZigbeeNodeRouteStatus(r.second), r.third != 0,
                               r.fourth);
    },
    [](ZigbeeNode *node, const QList<ushort> &keys) { node->commitRoutes(keys); },
    [](const ZigbeeNode *node) {
        QList<QObject *> result;
        for (ZigbeeNodeRoute *route : node->routes())
            result.append(route);
        return result;
    },
    [](const QObject *record) { return qobject_cast<const ZigbeeNodeRoute *>(record)->destinationAddress(); },
    &ZigbeeNode::routesChanged,
};

// Plays one complete report: offers the records in the given order, then commits their keys. With
// no records it is a commit of an empty list, which empties the table.
void update(const Table &table, ZigbeeNode *node, const Records &records)
{
    QList<ushort> keys;
    for (const Record &record : records) {
        table.offer(node, record);
        keys.append(record.key);
    }
    table.commit(node, keys);
}

// Reads the keys in table order, so comparing the result checks the order as well as the content.
QList<ushort> keysOf(const Table &table, const ZigbeeNode *node)
{
    QList<ushort> keys;
    for (const QObject *record : table.records(node))
        keys.append(table.keyOf(record));
    return keys;
}

} // namespace

// Lets a record list be a test column. It has to stand at global scope, since it specializes a Qt
// template.
Q_DECLARE_METATYPE(Records)

class TestZigbeeNode : public QObject
{
    Q_OBJECT

private:
    // The number of record signals the records emit while update runs.
    static int recordSignalsDuring(const QList<QObject *> &records, const std::function<void()> &update)
    {
        // A spy is a QObject and can't be copied or moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (QObject *record : records) {
            const QMetaObject *meta = record->metaObject();
            // Starts at the properties of the record's own class and leaves out the objectName
            // inherited from QObject.
            for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
                const QMetaProperty property = meta->property(i);
                // A property without a notify signal can't be spied on and is passed over.
                if (property.hasNotifySignal())
                    spies.push_back(std::make_unique<QSignalSpy>(record, property.notifySignal()));
            }
        }
        // Runs once all spies are attached. Records dropped by the update are deleted later, so
        // they still exist while their spies are read.
        update();
        int count = 0;
        for (const auto &spy : spies)
            count += spy->count();
        return count;
    }

private slots:
    // Fixes the start values. The rows of settersAnnounceOnlyRealChanges_data must differ from
    // them, or writing the value would be no change.
    void aNewNodeStartsEmpty()
    {
        ZigbeeNode node(networkUuid, QStringLiteral("00:11:22:33:44:55:66:77"));
        QCOMPARE(node.networkUuid(), networkUuid);
        QCOMPARE(node.ieeeAddress(), QStringLiteral("00:11:22:33:44:55:66:77"));
        QCOMPARE(node.type(), ZigbeeNode::ZigbeeNodeTypeEndDevice);
        QCOMPARE(node.state(), ZigbeeNode::ZigbeeNodeStateUninitialized);
        QCOMPARE(node.networkAddress(), ushort(0));
        QCOMPARE(node.lqi(), 0u);
        QVERIFY(!node.reachable());
        QVERIFY(!node.rxOnWhenIdle());
        QVERIFY(node.manufacturer().isEmpty());
        QVERIFY(node.lastSeen().isNull());
        QVERIFY(node.neighbors().isEmpty());
        QVERIFY(node.routes().isEmpty());
        QVERIFY(node.bindings().isEmpty());
        QVERIFY(node.endpoints().isEmpty());
    }

    // One row for each property to write, by its name in the meta-object. The typed variants keep
    // ushort and the enums as they are, so that the value read back compares equal.
    void settersAnnounceOnlyRealChanges_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("networkAddress") << QByteArray("networkAddress") << QVariant::fromValue(ushort(0x1f2e));
        QTest::newRow("type") << QByteArray("type") << QVariant::fromValue(ZigbeeNode::ZigbeeNodeTypeRouter);
        QTest::newRow("state") << QByteArray("state") << QVariant::fromValue(ZigbeeNode::ZigbeeNodeStateHandled);
        QTest::newRow("manufacturer") << QByteArray("manufacturer") << QVariant(QStringLiteral("LUMI"));
        QTest::newRow("model") << QByteArray("model") << QVariant(QStringLiteral("lumi.sensor_ht"));
        QTest::newRow("version") << QByteArray("version") << QVariant(QStringLiteral("2.0"));
        QTest::newRow("rxOnWhenIdle") << QByteArray("rxOnWhenIdle") << QVariant(true);
        QTest::newRow("reachable") << QByteArray("reachable") << QVariant(true);
        QTest::newRow("lqi") << QByteArray("lqi") << QVariant(200u);
        QTest::newRow("lastSeen") << QByteArray("lastSeen")
                                  << QVariant(QDateTime::fromSecsSinceEpoch(1700000000));
    }

    void settersAnnounceOnlyRealChanges()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);

        ZigbeeNode node(networkUuid, QStringLiteral("00:11"));
        // A misspelt name gives index -1 and an invalid property, which the next check catches
        // because it isn't writable.
        const QMetaProperty meta = node.metaObject()->property(node.metaObject()->indexOfProperty(property));
        QVERIFY(meta.isWritable());
        QSignalSpy changed(&node, meta.notifySignal());

        // Its own value again: nothing to announce.
        QVERIFY(meta.write(&node, meta.read(&node)));
        QCOMPARE(changed.count(), 0);

        QVERIFY(meta.write(&node, value));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(meta.read(&node), value);
        // The signal carries the new value, and it must be the one the getter returns.
        QCOMPARE(changed.first().at(0), meta.read(&node));

        // The same value a second time leaves the count at 1.
        QVERIFY(meta.write(&node, value));
        QCOMPARE(changed.count(), 1);
    }

    // QDateTime compares the moment and not the zone, so the same second in local time and in UTC
    // is equal and the setter stays silent.
    void anEqualLastSeenInAnotherZoneIsNoChange()
    {
        ZigbeeNode node(networkUuid, QStringLiteral("00:11"));
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(1700000000);
        node.setLastSeen(moment);
        QSignalSpy changed(&node, &ZigbeeNode::lastSeenChanged);
        node.setLastSeen(moment.toUTC());
        QCOMPARE(changed.count(), 0);
    }

    // The cases run once for each table. The keys are expected in table order; tableSignals counts
    // the signals of the second update for the table, recordSignals those of the records that were
    // there before it.
    void tablesMerge_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<Records>("before");
        QTest::addColumn<Records>("after");
        QTest::addColumn<QList<ushort>>("keys");
        QTest::addColumn<int>("tableSignals");
        QTest::addColumn<int>("recordSignals");

        const QList<const Table *> tables = {&neighborTable, &routeTable};
        // The index goes into the row, and tablesMerge turns it back into a table: 0 is neighbors,
        // 1 is routes. The order of the list above must fit that.
        for (int t = 0; t < tables.count(); ++t) {
            const QByteArray name(tables.at(t)->name);
            const Record a{1, 1, 100, 1, false};
            const Record b{2, 2, 50, 2, true};
            const Record c{3, 0, 10, 0, false};
            const Record d{4, 1, 20, 3, true};
            QTest::newRow(name + ": identical values") << t << Records{a, b} << Records{a, b}
                                                       << QList<ushort>{1, 2} << 0 << 0;
            // Only the second value of record 2 changes, from 50 to 51. That gives one record
            // signal and also one table signal, although no record came or went.
            QTest::newRow(name + ": one value changed") << t << Records{a, b}
                                                        << Records{a, {2, 2, 51, 2, true}}
                                                        << QList<ushort>{1, 2} << 1 << 1;
            // All four values differ, so the record emits four signals, yet the table is still
            // announced once at the commit.
            QTest::newRow(name + ": all values changed") << t << Records{a} << Records{{1, 4, 99, 0, true}}
                                                         << QList<ushort>{1} << 1 << 4;
            // The new record isn't counted under record signals, as only the earlier ones are
            // watched.
            QTest::newRow(name + ": one added") << t << Records{a} << Records{a, b} << QList<ushort>{1, 2} << 1
                                                << 0;
            // Record 1 goes, 2 stays unchanged, and 3 and 4 are appended. Three changes in one
            // update still give one table signal.
            QTest::newRow(name + ": two added and one removed in one update")
                    << t << Records{a, b} << Records{b, c, d} << QList<ushort>{2, 3, 4} << 1 << 0;
            // Record 3 is offered before 1, but both keep their old places, so the keys read 1, 3.
            // The single signal comes from the loss of record 2.
            QTest::newRow(name + ": the list keeps its order") << t << Records{a, b, c} << Records{c, a}
                                                               << QList<ushort>{1, 3} << 1 << 0;
            QTest::newRow(name + ": an empty commit empties the table") << t << Records{a, b} << Records{}
                                                                         << QList<ushort>{} << 1 << 0;
            // Nothing was there and nothing came, so the commit must be silent.
            QTest::newRow(name + ": an empty commit of an empty table") << t << Records{} << Records{}
                                                                          << QList<ushort>{} << 0 << 0;
            // A key cut to one byte would come back as 112 instead of 4464.
            QTest::newRow(name + ": 16-bit keys") << t << Records{} << Records{{4464, 0, 0, 0, false}}
                                                  << QList<ushort>{4464} << 1 << 0;
        }
    }

    // Fills the table, remembers its objects, runs the second update and then checks content,
    // signals and the lifetime of the objects.
    void tablesMerge()
    {
        QFETCH(int, table);
        QFETCH(Records, before);
        QFETCH(Records, after);
        QFETCH(QList<ushort>, keys);
        QFETCH(int, tableSignals);
        QFETCH(int, recordSignals);
        const Table &kind = table == 0 ? neighborTable : routeTable;

        ZigbeeNode node(networkUuid, QStringLiteral("00:11"));
        update(kind, &node, before);
        // A copy of the pointers before the second update, to tell kept objects from new ones
        // afterwards.
        const QList<QObject *> earlier = kind.records(&node);
        QList<QPointer<QObject>> guarded;
        QList<ushort> earlierKeys;
        // The keys are noted now, because dropped records can't be asked for theirs once they are
        // deleted.
        for (QObject *record : earlier) {
            guarded.append(record);
            earlierKeys.append(kind.keyOf(record));
        }
        QSignalSpy changed(&node, kind.changed);

        // The spies cover only the earlier records, and the table spy starts after the first
        // update, so filling the table doesn't count.
        const int emitted = recordSignalsDuring(earlier, [&]() { update(kind, &node, after); });
        QCOMPARE(keysOf(kind, &node), keys);
        QCOMPARE(changed.count(), tableSignals);
        QCOMPARE(emitted, recordSignals);

        // Records that stay keep their objects; the dropped ones go later.
        for (QObject *record : kind.records(&node)) {
            // Kept and new records alike are children of the node and are deleted with it.
            QCOMPARE(record->parent(), &node);
            // Two records are the same object exactly when their keys are equal: an update must
            // not replace a known record, nor reuse an object for another key.
            for (QObject *old : earlier)
                QCOMPARE(record == old, kind.keyOf(record) == kind.keyOf(old));
        }
        for (const QPointer<QObject> &record : qAsConst(guarded))
            QVERIFY(record);
        // After this, the earlier records that still exist must be exactly those whose key is in
        // the expected list.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 0; i < guarded.count(); ++i)
            QCOMPARE(!guarded.at(i).isNull(), keys.contains(earlierKeys.at(i)));
    }

    // The merge test looks at keys and signals only; here the values are read back through the
    // getters. They differ from each other, so swapped arguments would show.
    void aNeighborCarriesItsValues()
    {
        ZigbeeNode node(networkUuid, QStringLiteral("00:11"));
        node.addOrUpdateNeighbor(0x5a3c, ZigbeeNode::ZigbeeNodeRelationshipSibling, 180, 2, true);
        node.commitNeighbors({0x5a3c});
        const ZigbeeNodeNeighbor *neighbor = node.neighbors().constFirst();
        QCOMPARE(neighbor->networkAddress(), ushort(0x5a3c));
        QCOMPARE(neighbor->relationship(), ZigbeeNode::ZigbeeNodeRelationshipSibling);
        QCOMPARE(neighbor->lqi(), uchar(180));
        QCOMPARE(neighbor->depth(), uchar(2));
        QVERIFY(neighbor->permitJoining());

        // The two flags get opposite values, true for memory constrained and false for many to
        // one, so a mix-up can't pass.
        node.addOrUpdateRoute(0x1f2e, 0x5a3c, ZigbeeNode::ZigbeeNodeRouteStatusActive, true, false);
        node.commitRoutes({0x1f2e});
        const ZigbeeNodeRoute *route = node.routes().constFirst();
        QCOMPARE(route->destinationAddress(), ushort(0x1f2e));
        QCOMPARE(route->nextHopAddress(), ushort(0x5a3c));
        QCOMPARE(route->status(), ZigbeeNode::ZigbeeNodeRouteStatusActive);
        QVERIFY(route->memoryConstrained());
        QVERIFY(!route->manyToOne());
    }

    // Bindings have no key and are compared by their values. The node gathers what addBinding
    // reports until commitBindings, then keeps the known ones, adds the new and drops those not
    // reported.
    void bindingsKeepTheirObjectsAndLeaveWhenNoLongerReported()
    {
        ZigbeeNode node(networkUuid, QStringLiteral("00:11"));
        QSignalSpy changed(&node, &ZigbeeNode::bindingsChanged);
        const QString source = QStringLiteral("00:17:88:01:02:03:04:05");
        const QString bulb = QStringLiteral("00:0b:57:ff:fe:12:34:56");
        // One complete report: always the device binding, the group binding on request.
        const auto report = [&](bool withGroup) {
            node.addBinding(source, 1, 0x0006, bulb, 1);
            // The cast to ushort picks the overload for a group address; the call before it passes
            // a text and so makes a device binding.
            if (withGroup)
                node.addBinding(source, 1, 0x0008, ushort(3));
            node.commitBindings();
        };

        report(true);
        QCOMPARE(changed.count(), 1);
        const QList<ZigbeeNodeBinding *> first = node.bindings();
        QCOMPARE(first.count(), 2);
        QCOMPARE(first.at(0)->type(), ZigbeeNode::ZigbeeNodeBindingTypeDevice);
        QCOMPARE(first.at(0)->destinationAddress(), bulb);
        QCOMPARE(first.at(0)->destinationEndpointId(), uchar(1));
        // The part that doesn't belong to the kind of binding stays at its empty value: no group
        // for a device, no address for a group.
        QCOMPARE(first.at(0)->groupAddress(), ushort(0));
        QCOMPARE(first.at(1)->type(), ZigbeeNode::ZigbeeNodeBindingTypeGroup);
        QCOMPARE(first.at(1)->groupAddress(), ushort(3));
        QVERIFY(first.at(1)->destinationAddress().isEmpty());
        QCOMPARE(first.at(1)->parent(), &node);

        // The same bindings again: the same objects, no signal.
        report(true);
        // Compares pointers, so equal bindings in new objects would fail.
        QCOMPARE(node.bindings(), first);
        QCOMPARE(changed.count(), 1);

        // One no longer reported goes, once; the other stays as it was.
        const QPointer<ZigbeeNodeBinding> group = first.at(1);
        // Leaving out the group binding is the only sign that it is gone; there is no call to
        // remove one.
        report(false);
        QCOMPARE(node.bindings(), QList<ZigbeeNodeBinding *>({first.at(0)}));
        QCOMPARE(changed.count(), 2);
        // Out of the list but not yet deleted; the posted deletion below removes it.
        QVERIFY(group);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!group);

        // A binding that differs in one value is another binding.
        node.addBinding(source, 2, 0x0006, bulb, 1);
        node.commitBindings();
        QCOMPARE(node.bindings().count(), 1);
        // The old pointer is only compared and never followed, since the node has dropped that
        // binding.
        QVERIFY(node.bindings().constFirst() != first.at(0));
        QCOMPARE(changed.count(), 3);

        // Nothing was reported since the last commit, so this one empties the list. Reports don't
        // carry over from one commit to the next.
        node.commitBindings();
        QVERIFY(node.bindings().isEmpty());
        QCOMPARE(changed.count(), 4);
    }

    // Endpoints and clusters are found by id. Duplicates are accepted and announced, but the
    // lookup returns the one added first, and an unknown id gives null.
    void lookupsFindTheFirstMatch()
    {
        ZigbeeNode node(networkUuid, QStringLiteral("00:11"));
        QVERIFY(!node.getEndpoint(1));
        QSignalSpy endpointsChanged(&node, &ZigbeeNode::endpointsChanged);
        auto *first = new ZigbeeNodeEndpoint(1, {}, {});
        auto *second = new ZigbeeNodeEndpoint(1, {}, {});
        node.addEndpoint(first);
        node.addEndpoint(second);
        // The second endpoint has the same id as the first and still counts as an addition.
        QCOMPARE(endpointsChanged.count(), 2);
        QCOMPARE(first->parent(), &node);
        QCOMPARE(node.getEndpoint(1), first);
        QVERIFY(!node.getEndpoint(2));

        QVERIFY(!first->getInputCluster(6));
        QVERIFY(!first->getOutputCluster(6));
        QSignalSpy inputs(first, &ZigbeeNodeEndpoint::inputClustersChanged);
        QSignalSpy outputs(first, &ZigbeeNodeEndpoint::outputClustersChanged);
        // Two clusters with the same id but different directions. Both go into the input list, so
        // the list is chosen by the add method and not by the direction.
        auto *onOff = new ZigbeeCluster(6, ZigbeeCluster::ZigbeeClusterDirectionServer);
        auto *onOffAgain = new ZigbeeCluster(6, ZigbeeCluster::ZigbeeClusterDirectionClient);
        first->addInputCluster(onOff);
        first->addInputCluster(onOffAgain);
        first->addOutputCluster(new ZigbeeCluster(8, ZigbeeCluster::ZigbeeClusterDirectionClient));
        QCOMPARE(inputs.count(), 2);
        QCOMPARE(outputs.count(), 1);
        QCOMPARE(onOff->parent(), first);
        QCOMPARE(first->getInputCluster(6), onOff);
        // Cluster 6 is only in the input list, and the output lookup doesn't look there.
        QVERIFY(!first->getOutputCluster(6));
        QCOMPARE(first->getOutputCluster(8)->direction(), ZigbeeCluster::ZigbeeClusterDirectionClient);

        // An endpoint made with clusters takes them over.
        auto *basic = new ZigbeeCluster(0, ZigbeeCluster::ZigbeeClusterDirectionServer);
        // Clusters given to the constructor get the endpoint as parent just like added ones, so
        // the caller must not delete them.
        ZigbeeNodeEndpoint made(2, {basic}, {});
        QCOMPARE(basic->parent(), &made);
        QCOMPARE(made.inputClusters(), QList<ZigbeeCluster *>({basic}));
    }

    // The names are compared letter by letter, odd spellings and word breaks included, so changing
    // one of these texts breaks its row. The ids are written as int and narrowed to ushort in the
    // test.
    void clusterNamesAreTheWordsOfTheirKeys_data()
    {
        QTest::addColumn<int>("clusterId");
        QTest::addColumn<QString>("name");

        QTest::newRow("0x0000") << 0x0000 << "Basic";
        QTest::newRow("0x0006") << 0x0006 << "On Off";
        QTest::newRow("0x0007") << 0x0007 << "On Off C Onfiguration";
        QTest::newRow("0x0015") << 0x0015 << "Commissoning";
        QTest::newRow("0x0019") << 0x0019 << "Ota Upgrade";
        QTest::newRow("0x0102") << 0x0102 << "Zigbee Cluster Window Covering";
        QTest::newRow("0x0202") << 0x0202 << "Fan Controll";
        QTest::newRow("0x0203") << 0x0203 << "Dehumiditation Control";
        QTest::newRow("0x0500") << 0x0500 << "Ias Zone";
        QTest::newRow("0xFC00") << 0xFC00 << "Manufacturer Specific Philips";
        // This id has a name of its own and is not written as a number.
        QTest::newRow("0xFFFF") << 0xFFFF << "Unknown";
        // Ids without a name are shown as lower case hexadecimal without leading zeros, so 0x0B01
        // becomes "0xb01" and not "0x0b01".
        QTest::newRow("0xFC01") << 0xFC01 << "0xfc01";
        QTest::newRow("0x0B01") << 0x0B01 << "0xb01";
    }

    void clusterNamesAreTheWordsOfTheirKeys()
    {
        QFETCH(int, clusterId);
        QFETCH(QString, name);
        const ZigbeeCluster cluster(ushort(clusterId), ZigbeeCluster::ZigbeeClusterDirectionServer);
        QCOMPARE(cluster.clusterId(), ushort(clusterId));
        QCOMPARE(cluster.clusterName(), name);
    }

    // Each text goes through both conversions. A text for a type thus also shows what the state
    // conversion returns for something it doesn't know, and the other way round.
    void keyTextsConvert_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("state");

        // The results for an unknown text: end device as type and handled as state. The state
        // differs from that of a new node, which is uninitialized.
        const int endDevice = ZigbeeNode::ZigbeeNodeTypeEndDevice;
        const int handled = ZigbeeNode::ZigbeeNodeStateHandled;
        QTest::newRow("coordinator") << "ZigbeeNodeTypeCoordinator" << int(ZigbeeNode::ZigbeeNodeTypeCoordinator)
                                     << handled;
        QTest::newRow("router") << "ZigbeeNodeTypeRouter" << int(ZigbeeNode::ZigbeeNodeTypeRouter) << handled;
        QTest::newRow("end device") << "ZigbeeNodeTypeEndDevice" << endDevice << handled;
        // Letter case counts, so this text is unknown and falls back to end device.
        QTest::newRow("router in other letter case") << "zigbeenodetyperouter" << endDevice << handled;
        QTest::newRow("empty") << "" << endDevice << handled;
        QTest::newRow("uninitialized") << "ZigbeeNodeStateUninitialized" << endDevice
                                       << int(ZigbeeNode::ZigbeeNodeStateUninitialized);
        QTest::newRow("initializing") << "ZigbeeNodeStateInitializing" << endDevice
                                      << int(ZigbeeNode::ZigbeeNodeStateInitializing);
        QTest::newRow("initialized") << "ZigbeeNodeStateInitialized" << endDevice
                                     << int(ZigbeeNode::ZigbeeNodeStateInitialized);
        QTest::newRow("handled") << "ZigbeeNodeStateHandled" << endDevice << handled;
        // Differs from the key only in capitals, so the state falls back to handled and not to
        // initialized.
        QTest::newRow("initialized in other letter case") << "ZigbeeNodeStateINITIALIZED" << endDevice << handled;
    }

    void keyTextsConvert()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(int, state);
        // Both enums are compared as int, the type of the data columns.
        QCOMPARE(int(ZigbeeNode::stringToNodeType(text)), type);
        QCOMPARE(int(ZigbeeNode::stringToNodeState(text)), state);
    }
};

// Runs without a window system. The application object it creates is needed for the posted
// deletions that the tests flush.
QTEST_GUILESS_MAIN(TestZigbeeNode)
#include "tst_zigbeenode.moc"
