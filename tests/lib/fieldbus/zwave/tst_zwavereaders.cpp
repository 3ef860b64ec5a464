/*
 * Checks how ZWaveManager turns maps decoded from JSON into node and network objects. The tests
 * build a map with wire(), pass it to unpackNode or unpackNetwork and read the result back through
 * getters or by property name. Without a second argument these calls return a new object that has
 * no parent; with one they update that object in place and return it. The update tests rely on
 * this to show which fields follow a later map and which keep their first value.
 */
#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenode.h"
#include "fieldbus/zwave/zwavenodes.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The JSON texts below spell this id out again, so a change here has to be made there as well.
const QUuid networkUuid(QStringLiteral("{7a0d3e52-61c4-4f1b-9e57-2c8b1f40a9d3}"));

// A map as the client reads it from the wire.
QVariantMap wire(const QByteArray &json)
{
    // Going through the JSON parser gives the values the variant types JSON produces, not the
    // narrow types of the fields. Text that does not parse, or is no object, ends as an empty map,
    // so a typing error shows up as missing fields.
    return QJsonDocument::fromJson(json).toVariant().toMap();
}

// Apart from failed, the flags are true and the numbers are not zero, so a field that is never
// read stands out. The last key belongs to no field and has to be passed over.
const QByteArray fullNode = R"({"networkUuid": "{7a0d3e52-61c4-4f1b-9e57-2c8b1f40a9d3}", "nodeId": 12,
    "initialized": true, "reachable": true, "failed": false, "sleeping": true, "linkQuality": 88,
    "securityMode": 2, "nodeType": "ZWaveNodeTypeRoutingSlave", "role": "ZWaveNodeRoleAlwaysOnSlabe",
    "deviceType": "ZWaveDeviceTypeOnOffPowerSwitch", "name": "Kitchen plug", "manufacturerId": 271,
    "manufacturerName": "Fibargroup", "productId": 4097, "productName": "Wall Plug", "productType": 1538,
    "version": 5, "isZWavePlusDevice": true, "isSecurityDevice": true, "isBeamingDevice": true,
    "someday": "ignored"})";

} // namespace

class TestZWaveReaders : public QObject
{
    Q_OBJECT

private slots:
    void aNodeIsReadWhole()
    {
        // The new node has no parent, so the unique_ptr is its sole owner.
        std::unique_ptr<ZWaveNode> node(ZWaveManager::unpackNode(wire(fullNode)));
        QVERIFY(!node->parent());
        QCOMPARE(node->networkUuid(), networkUuid);
        QCOMPARE(node->nodeId(), quint8(12));
        QVERIFY(node->initialized());
        QVERIFY(node->reachable());
        QVERIFY(!node->failed());
        QVERIFY(node->sleeping());
        QCOMPARE(node->linkQuality(), quint8(88));
        QCOMPARE(node->securityMode(), quint8(2));
        QCOMPARE(node->nodeType(), ZWaveNode::ZWaveNodeTypeRoutingSlave);
        QCOMPARE(node->role(), ZWaveNode::ZWaveNodeRoleAlwaysOnSlabe);
        QCOMPARE(node->deviceType(), ZWaveNode::ZWaveDeviceTypeOnOffPowerSwitch);
        // The text form is the name of the enum value without the prefix ZWaveDeviceType.
        QCOMPARE(node->deviceTypeString(), QStringLiteral("OnOffPowerSwitch"));
        QCOMPARE(node->name(), QStringLiteral("Kitchen plug"));
        QCOMPARE(node->manufacturerId(), quint16(271));
        QCOMPARE(node->manufacturerName(), QStringLiteral("Fibargroup"));
        QCOMPARE(node->productId(), quint16(4097));
        QCOMPARE(node->productName(), QStringLiteral("Wall Plug"));
        QCOMPARE(node->productType(), quint16(1538));
        QCOMPARE(node->version(), quint8(5));
        QVERIFY(node->isZWavePlusDevice());
        QVERIFY(node->isSecurityDevice());
        QVERIFY(node->isBeamingDevice());
    }

    void enumKeysAreReadExactly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("read");

        // The expected numbers are the enum values themselves. A name has to match in full, with
        // its prefix and with the same upper and lower case; anything else reads as -1.
        QTest::newRow("a slave") << "nodeType" << "ZWaveNodeTypeSlave" << 3;
        QTest::newRow("a type without its prefix") << "nodeType" << "Slave" << -1;
        QTest::newRow("a type in other letters") << "nodeType" << "ZWaveNodeTypeslave" << -1;
        // This spelling is the one that is recognised, and the next row shows that the usual one
        // is not. Renaming the enum value would break the reading of such maps.
        QTest::newRow("the server's spelling") << "role" << "ZWaveNodeRoleAlwaysOnSlabe" << 5;
        QTest::newRow("the usual spelling") << "role" << "ZWaveNodeRoleAlwaysOnSlave" << -1;
        // Naming the unknown role gives the same -1 as a name that matches nothing, so the two
        // cases cannot be told apart afterwards.
        QTest::newRow("the unknown role by name") << "role" << "ZWaveNodeRoleUnknown" << -1;
        // 0x0B01 is 2817, so a device type does not fit in eight bits.
        QTest::newRow("a key fob") << "deviceType" << "ZWaveDeviceTypeKeyFob" << 0x0B01;
        QTest::newRow("a device type that is none") << "deviceType" << "ZWaveDeviceTypeToaster" << -1;
        QTest::newRow("an empty device type") << "deviceType" << "" << -1;
    }

    void enumKeysAreReadExactly()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, read);

        QVariantMap map = wire(fullNode);
        // Replaces one value in an otherwise complete map, so the result depends on that key
        // alone.
        map.insert(key, value);
        std::unique_ptr<ZWaveNode> node(ZWaveManager::unpackNode(map));
        // The key serves as the property name too. A name that is no property would read as 0,
        // which none of the rows expects, so a mistyped key fails.
        QCOMPARE(node->property(key.toLatin1()).toInt(), read);
    }

    void numbersKeepTheLowBitsOfTheirField_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<uint>("read");

        // Fields of eight bits keep the remainder after division by 256: 300 - 256 = 44. The value
        // is neither limited to 255 nor refused.
        QTest::newRow("link quality 300") << "linkQuality" << QByteArray("300") << 44u;
        QTest::newRow("security mode 257") << "securityMode" << QByteArray("257") << 1u;
        QTest::newRow("version 0x1FF") << "version" << QByteArray("511") << 255u;
        // Fields of sixteen bits keep the remainder after 65536: 65670 - 65536 = 134, which is
        // 0x86.
        QTest::newRow("manufacturer 0x10086") << "manufacturerId" << QByteArray("65670") << 0x86u;
        QTest::newRow("product 0x1FFFF") << "productId" << QByteArray("131071") << 0xFFFFu;
        QTest::newRow("product type 70000") << "productType" << QByteArray("70000") << 4464u;
        // Node ids wrap as well, so 261 becomes 261 - 256 = 5 and looks like a different, valid
        // id.
        QTest::newRow("node id 261") << "nodeId" << QByteArray("261") << 5u;
    }

    void numbersKeepTheLowBitsOfTheirField()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, json);
        QFETCH(uint, read);

        // The number is put into the JSON as text, so it passes through the parser like a received
        // one. The map holds this key only.
        const QVariantMap map = wire("{\"" + key.toLatin1() + "\": " + json + "}");
        std::unique_ptr<ZWaveNode> node(ZWaveManager::unpackNode(map));
        QCOMPARE(node->property(key.toLatin1()).toUInt(), read);
    }

    void aPartialMapResetsWhatItLeavesOutButNotTheIdentity()
    {
        std::unique_ptr<ZWaveNode> node(ZWaveManager::unpackNode(wire(fullNode)));
        QSignalSpy nameChanged(node.get(), &ZWaveNode::nameChanged);
        QSignalSpy roleChanged(node.get(), &ZWaveNode::roleChanged);
        QSignalSpy reachableChanged(node.get(), &ZWaveNode::reachableChanged);

        const QVariantMap partial = wire(R"({"networkUuid": "{00000000-0000-0000-0000-000000000009}",
                                             "nodeId": 99, "reachable": true, "linkQuality": 40})");
        // The same pointer comes back and the unique_ptr keeps the ownership; taking the result
        // into a second owner would delete the node twice.
        QCOMPARE(ZWaveManager::unpackNode(partial, node.get()), node.get());
        QCOMPARE(node->networkUuid(), networkUuid);
        // The network and the node id are set at creation. The other network and the id 99 in the
        // later map are ignored without an error.
        QCOMPARE(node->nodeId(), quint8(12));
        QVERIFY(node->reachable());
        // The node was reachable before and the map says so again, so no signal is sent.
        QCOMPARE(reachableChanged.count(), 0);
        QCOMPARE(node->linkQuality(), quint8(40));
        QVERIFY(node->name().isEmpty());
        // The missing name is treated as an empty one, and that is a real change from the old
        // name, so it is announced once.
        QCOMPARE(nameChanged.count(), 1);
        QCOMPARE(int(node->role()), -1);
        QCOMPARE(roleChanged.count(), 1);
        QCOMPARE(int(node->nodeType()), -1);
        // A type of -1 has no name, so its text is empty.
        QCOMPARE(node->nodeTypeString(), QString());
        QCOMPARE(int(node->deviceType()), -1);
        QVERIFY(!node->sleeping());
        QVERIFY(!node->isBeamingDevice());
        QCOMPARE(node->manufacturerId(), quint16(0));

        // An empty map: a node of no network, with id 0.
        std::unique_ptr<ZWaveNode> empty(ZWaveManager::unpackNode({}));
        QVERIFY(empty->networkUuid().isNull());
        QCOMPARE(empty->nodeId(), quint8(0));
    }

    void aNetworkIsReadWholeAndItsHomeIdIsUnsigned()
    {
        // The id is written without braces here and still has to equal the constant, since QUuid
        // reads both forms.
        const QVariantMap map = wire(R"({"networkUuid": "7a0d3e52-61c4-4f1b-9e57-2c8b1f40a9d3",
            "serialPort": "/dev/ttyACM0", "homeId": 3819030514, "isZWavePlus": true, "isPrimaryController": true,
            "isStaticUpdateController": true, "waitingForNodeAddition": true, "waitingForNodeRemoval": false,
            "networkState": "ZWaveNetworkStateOnline", "isBridgeController": true})");
        std::unique_ptr<ZWaveNetwork> network(ZWaveManager::unpackNetwork(map));
        QVERIFY(!network->parent());
        QCOMPARE(network->networkUuid(), networkUuid);
        QCOMPARE(network->serialPort(), QStringLiteral("/dev/ttyACM0"));
        // 3819030514 is 0xE3A1C7F2 and lies above 2147483647, the largest signed 32-bit value.
        // Read as signed, its bits would give -475936782.
        QCOMPARE(network->homeId(), 0xE3A1C7F2u);
        QVERIFY(network->isZWavePlus());
        QVERIFY(network->isPrimaryController());
        QVERIFY(network->isStaticUpdateController());
        QVERIFY(network->waitingForNodeAddition());
        QVERIFY(!network->waitingForNodeRemoval());
        QCOMPARE(network->networkState(), ZWaveNetwork::ZWaveNetworkStateOnline);
        // No key fills it.
        QVERIFY(!network->isBridgeController());
        // The network comes with a node list of its own, a child that is destroyed with it,
        // although the map has no key for nodes.
        QCOMPARE(network->nodes()->parent(), network.get());

        // A later map that lacks keys resets them; the identity stays.
        QSignalSpy stateChanged(network.get(), &ZWaveNetwork::networkStateChanged);
        QSignalSpy homeIdChanged(network.get(), &ZWaveNetwork::homeIdChanged);
        const QVariantMap partial = wire(R"({"networkUuid": "{00000000-0000-0000-0000-000000000009}",
            "serialPort": "/dev/ttyUSB9", "homeId": 3819030514, "networkState": "ZWaveNetworkStateRebooting"})");
        QCOMPARE(ZWaveManager::unpackNetwork(partial, network.get()), network.get());
        QCOMPARE(network->networkUuid(), networkUuid);
        // The serial port belongs to the identity, like the network id, so the port in the later
        // map is ignored.
        QCOMPARE(network->serialPort(), QStringLiteral("/dev/ttyACM0"));
        // The home id is repeated in the later map, and an equal value causes no signal.
        QCOMPARE(homeIdChanged.count(), 0);
        // The name in the later map is not recognised, so the state becomes -1 and does not stay
        // at the earlier online state.
        QCOMPARE(int(network->networkState()), -1);
        QCOMPARE(stateChanged.count(), 1);
        QVERIFY(!network->isZWavePlus());
        QVERIFY(!network->waitingForNodeAddition());
    }
};

QTEST_GUILESS_MAIN(TestZWaveReaders)
#include "tst_zwavereaders.moc"
