/*
 * Checks a single node: its initial values, its change signals, the display texts derived from its
 * enums, and the numbering of the device types. The setter test works through the meta-object: a
 * table names a property, a setter and a value, and the test finds the getter and notify signal by
 * that name. One test body can thus cover many properties and also confirm that setting one leaves
 * the signals of the others silent. The text tests rely on enum keys being known to the
 * meta-object system, because the expected texts are those keys with their prefix cut off.
 */
#include "fieldbus/zwave/zwavenode.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

const QUuid networkUuid(QStringLiteral("{7a0d3e52-0000-4f1b-9e57-000000000001}"));

using Setter = std::function<void(ZWaveNode *node, const QVariant &value)>;

} // namespace

// Needed for the setter column of the table, since QFETCH can only return types that have a
// metatype. It must stay at global scope.
Q_DECLARE_METATYPE(Setter)

class TestZWaveNode : public QObject
{
    Q_OBJECT

private slots:
    void aNewNodeKnowsOnlyItsIdAndNetwork()
    {
        const ZWaveNode node(networkUuid, 12);
        QCOMPARE(node.nodeId(), quint8(12));
        QCOMPARE(node.networkUuid(), networkUuid);
        QVERIFY(!node.initialized());
        QVERIFY(!node.reachable());
        QVERIFY(!node.failed());
        QVERIFY(!node.sleeping());
        QCOMPARE(node.nodeType(), ZWaveNode::ZWaveNodeTypeUnknown);
        QCOMPARE(node.nodeTypeString(), QStringLiteral("Unknown"));
        // A new node's role has the number -1, which is a key of the role enum and reads as
        // Unknown.
        QCOMPARE(int(node.role()), -1);
        QCOMPARE(node.roleString(), QStringLiteral("Unknown"));
        QCOMPARE(node.deviceType(), ZWaveNode::ZWaveDeviceTypeUnknown);
        QCOMPARE(node.deviceTypeString(), QStringLiteral("Unknown"));
        QVERIFY(node.name().isEmpty());
        QCOMPARE(node.linkQuality(), quint8(0));
        QVERIFY(!node.isZWavePlusDevice());
    }

    // The property column must match the Q_PROPERTY name exactly, because the test looks it up by
    // that text. Each value has to differ from the node's initial one, or no change would be
    // announced.
    void settersAnnounceOnlyRealChanges_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QVariant>("value");

        // Wraps a member function pointer in the common Setter signature, so that setters with
        // different parameter types fit one column. The helpers differ only in how they convert
        // the QVariant.
        const auto flag = [](void (ZWaveNode::*setter)(bool)) {
            return Setter([setter](ZWaveNode *n, const QVariant &v) { (n->*setter)(v.toBool()); });
        };
        // Narrows to eight bits, so table values for these setters must stay within 0 to 255. A
        // larger one would be cut and fail the comparison after reading back.
        const auto byte = [](void (ZWaveNode::*setter)(quint8)) {
            return Setter([setter](ZWaveNode *n, const QVariant &v) { (n->*setter)(quint8(v.toUInt())); });
        };
        // Takes sixteen bits, which leaves room for values such as 0x0602 that would not fit the
        // byte helper.
        const auto word = [](void (ZWaveNode::*setter)(quint16)) {
            return Setter([setter](ZWaveNode *n, const QVariant &v) { (n->*setter)(quint16(v.toUInt())); });
        };
        const auto text = [](void (ZWaveNode::*setter)(const QString &)) {
            return Setter([setter](ZWaveNode *n, const QVariant &v) { (n->*setter)(v.toString()); });
        };

        QTest::newRow("initialized") << QByteArray("initialized") << flag(&ZWaveNode::setInitialized) << QVariant(true);
        QTest::newRow("reachable") << QByteArray("reachable") << flag(&ZWaveNode::setReachable) << QVariant(true);
        QTest::newRow("failed") << QByteArray("failed") << flag(&ZWaveNode::setFailed) << QVariant(true);
        QTest::newRow("sleeping") << QByteArray("sleeping") << flag(&ZWaveNode::setSleeping) << QVariant(true);
        QTest::newRow("linkQuality") << QByteArray("linkQuality") << byte(&ZWaveNode::setLinkQuality) << QVariant(77);
        QTest::newRow("securityMode") << QByteArray("securityMode") << byte(&ZWaveNode::setSecurityMode)
                                      << QVariant(2);
        // Enum values travel as plain ints and are cast back in the setter, so the test can
        // compare them as numbers like the other integer properties.
        QTest::newRow("nodeType") << QByteArray("nodeType")
                                  << Setter([](ZWaveNode *n, const QVariant &v) {
                                         n->setNodeType(ZWaveNode::ZWaveNodeType(v.toInt()));
                                     })
                                  << QVariant(int(ZWaveNode::ZWaveNodeTypeSlave));
        QTest::newRow("role") << QByteArray("role")
                              << Setter([](ZWaveNode *n, const QVariant &v) {
                                     n->setRole(ZWaveNode::ZWaveNodeRole(v.toInt()));
                                 })
                              << QVariant(int(ZWaveNode::ZWaveNodeRoleCentralController));
        QTest::newRow("deviceType") << QByteArray("deviceType")
                                    << Setter([](ZWaveNode *n, const QVariant &v) {
                                           n->setDeviceType(ZWaveNode::ZWaveDeviceType(v.toInt()));
                                       })
                                    << QVariant(int(ZWaveNode::ZWaveDeviceTypeKeyFob));
        QTest::newRow("manufacturerId") << QByteArray("manufacturerId") << word(&ZWaveNode::setManufacturerId)
                                        << QVariant(0x86);
        QTest::newRow("manufacturerName") << QByteArray("manufacturerName") << text(&ZWaveNode::setManufacturerName)
                                          << QVariant(QStringLiteral("AEON Labs"));
        QTest::newRow("name") << QByteArray("name") << text(&ZWaveNode::setName)
                              << QVariant(QStringLiteral("Kitchen plug"));
        QTest::newRow("productId") << QByteArray("productId") << word(&ZWaveNode::setProductId) << QVariant(0x64);
        QTest::newRow("productName") << QByteArray("productName") << text(&ZWaveNode::setProductName)
                                     << QVariant(QStringLiteral("Wall Plug"));
        QTest::newRow("productType") << QByteArray("productType") << word(&ZWaveNode::setProductType)
                                     << QVariant(0x0602);
        QTest::newRow("version") << QByteArray("version") << byte(&ZWaveNode::setVersion) << QVariant(5);
        QTest::newRow("isZWavePlusDevice") << QByteArray("isZWavePlusDevice")
                                           << flag(&ZWaveNode::setIsZWavePlusDevice) << QVariant(true);
        QTest::newRow("isSecurityDevice") << QByteArray("isSecurityDevice") << flag(&ZWaveNode::setIsSecurityDevice)
                                          << QVariant(true);
        QTest::newRow("isBeamingDevice") << QByteArray("isBeamingDevice") << flag(&ZWaveNode::setIsBeamingDevice)
                                         << QVariant(true);
    }

    void settersAnnounceOnlyRealChanges()
    {
        QFETCH(QByteArray, property);
        QFETCH(Setter, set);
        QFETCH(QVariant, value);

        ZWaveNode node(networkUuid, 1);
        const QMetaProperty metaProperty =
                node.metaObject()->property(node.metaObject()->indexOfProperty(property.constData()));
        // Also catches a misspelt name in the table: the lookup then gives index -1 and an invalid
        // property, which has no notify signal.
        QVERIFY(metaProperty.hasNotifySignal());
        QSignalSpy changed(&node, metaProperty.notifySignal());
        // Keeps the starting value, which serves twice below: first as a change that is none,
        // later as the way back.
        const QVariant initial = metaProperty.read(&node);
        // Every other property keeps still.
        std::vector<std::unique_ptr<QSignalSpy>> others;
        const QMetaObject *meta = node.metaObject();
        // Starting at propertyOffset skips what is inherited from QObject, such as objectName.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaMethod notify = meta->property(i).notifySignal();
            // Properties that share the signal under test are left out, since it is meant to fire.
            // While nodeType is tested, for instance, nodeTypeString is skipped because it
            // announces itself with nodeTypeChanged.
            if (notify.isValid() && notify != metaProperty.notifySignal())
                others.push_back(std::make_unique<QSignalSpy>(&node, notify));
        }

        set(&node, initial);
        // Setting the value the node already has must be silent, even on the very first call.
        QCOMPARE(changed.count(), 0);
        set(&node, value);
        QCOMPARE(changed.count(), 1);
        const QVariant read = metaProperty.read(&node);
        // Strings need their own comparison, because two different texts that are not numbers
        // would both convert to 0 and look equal. Flags, enums and integers all compare correctly
        // as long long.
        if (value.typeId() == QMetaType::QString)
            QCOMPARE(read.toString(), value.toString());
        else
            QCOMPARE(read.toLongLong(), value.toLongLong());
        set(&node, value);
        // The value is already set, so the count stays at 1. Going back to the initial value is a
        // real change again and raises it to 2.
        QCOMPARE(changed.count(), 1);
        set(&node, initial);
        QCOMPARE(changed.count(), 2);
        // Checked once at the end, so it covers all four setter calls above.
        for (const auto &other : others)
            QCOMPARE(other->count(), 0);
    }

    // Each row holds three numbers followed by the three texts they should give. Plain ints are
    // used so that the table can also carry numbers that are no enum key.
    void displayTextsAreTheKeysWithoutTheirPrefix_data()
    {
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<QString>("nodeTypeText");
        QTest::addColumn<QString>("roleText");
        QTest::addColumn<QString>("deviceTypeText");

        // The role text must match the enum key as it is spelt in code, so renaming a key changes
        // what is displayed.
        QTest::newRow("a routing slave, always on") << int(ZWaveNode::ZWaveNodeTypeRoutingSlave)
                                                    << int(ZWaveNode::ZWaveNodeRoleAlwaysOnSlabe) << 0x0B01
                                                    << "RoutingSlave" << "AlwaysOnSlabe" << "KeyFob";
        QTest::newRow("the controller") << int(ZWaveNode::ZWaveNodeTypeStaticController)
                                        << int(ZWaveNode::ZWaveNodeRoleCentralController) << 0x0100
                                        << "StaticController" << "CentralController" << "CentralController";
        // The role enum has a key for -1, so only the role reads as Unknown. For node type and
        // device type -1 is no key, and the text is empty.
        QTest::newRow("unknown values") << -1 << -1 << -1 << "" << "Unknown" << "";
        // Numbers without a key give an empty text, neither the number nor Unknown. 0x0B02 comes
        // right after the key fob's 0x0B01, which shows that a device type does not fall back to a
        // neighbour or to its category.
        QTest::newRow("numbers that are no keys") << 9 << 8 << 0x0B02 << "" << "" << "";
        QTest::newRow("a multi-device sensor") << int(ZWaveNode::ZWaveNodeTypeSlave)
                                               << int(ZWaveNode::ZWaveNodeRoleListeningSleepingSlave) << 0x0DFF
                                               << "Slave" << "ListeningSleepingSlave" << "MultiDeviceSensor";
    }

    void displayTextsAreTheKeysWithoutTheirPrefix()
    {
        QFETCH(int, nodeType);
        QFETCH(int, role);
        QFETCH(int, deviceType);
        QFETCH(QString, nodeTypeText);
        QFETCH(QString, roleText);
        QFETCH(QString, deviceTypeText);

        ZWaveNode node(networkUuid, 3);
        // The cast lets a number without a key into the node, and the setter is expected to store
        // it as it is.
        node.setNodeType(ZWaveNode::ZWaveNodeType(nodeType));
        node.setRole(ZWaveNode::ZWaveNodeRole(role));
        node.setDeviceType(ZWaveNode::ZWaveDeviceType(deviceType));
        QCOMPARE(node.nodeTypeString(), nodeTypeText);
        QCOMPARE(node.roleString(), roleText);
        QCOMPARE(node.deviceTypeString(), deviceTypeText);
        // The interface reads them as properties, announced with their enum.
        QCOMPARE(node.property("nodeTypeString").toString(), nodeTypeText);
        // Reading by name goes through the meta-object, so this fails if the text is only a method
        // and not a declared property.
        QCOMPARE(node.property("deviceTypeString").toString(), deviceTypeText);
    }

    void theDisplayTextFollowsItsEnum()
    {
        ZWaveNode node(networkUuid, 3);
        QSignalSpy deviceTypeChanged(&node, &ZWaveNode::deviceTypeChanged);
        node.setDeviceType(ZWaveNode::ZWaveDeviceTypeSiren);
        QCOMPARE(deviceTypeChanged.count(), 1);
        QCOMPARE(node.deviceTypeString(), QStringLiteral("Siren"));
        const QMetaObject *meta = node.metaObject();
        // Each text property names its enum's signal as its own notifier. A binding to the text
        // would otherwise not be refreshed when the enum changes.
        QCOMPARE(meta->property(meta->indexOfProperty("deviceTypeString")).notifySignal().name(),
                 QByteArray("deviceTypeChanged"));
        QCOMPARE(meta->property(meta->indexOfProperty("roleString")).notifySignal().name(), QByteArray("roleChanged"));
        QCOMPARE(meta->property(meta->indexOfProperty("nodeTypeString")).notifySignal().name(),
                 QByteArray("nodeTypeChanged"));
    }

    void everyDeviceTypeHasItsCategoryInTheHighByte()
    {
        const QMetaEnum deviceTypes = QMetaEnum::fromType<ZWaveNode::ZWaveDeviceType>();
        // Pins the number of keys, so adding or removing a device type means updating this count
        // too.
        QCOMPARE(deviceTypes.keyCount(), 75);
        // keyToValue returns -1 for a name it does not know, so these lines catch a renamed key as
        // well as a shifted value.
        QCOMPARE(deviceTypes.keyToValue("ZWaveDeviceTypeMultiDeviceAlarmSensor"), 0x0CFF);
        QCOMPARE(deviceTypes.keyToValue("ZWaveDeviceTypeWindowCoveringPositionEndpointAware"), 0x1A00);
        QCOMPARE(deviceTypes.keyToValue("ZWaveDeviceTypeCO2LevelSensor"), 0x0D11);
        QCOMPARE(deviceTypes.keyToValue("ZWaveDeviceTypeTV"), 0x1400);
        // Each category's plain variant ends in 0x00 and precedes its variants.
        int category = -1;
        // Walks the keys in the order they are declared, so the position of a new device type in
        // the enum matters, not just its value.
        for (int i = 0; i < deviceTypes.keyCount(); ++i) {
            const int value = deviceTypes.value(i);
            // A new high byte starts a category, and its first value must have a low byte of 0.
            // The value 0x0D11 passes while the current category is 0x0D, but as the first of its
            // category its low byte 0x11 would fail. Only the last category is remembered, so a
            // variant placed after another category fails too.
            if ((value >> 8) != category) {
                QCOMPARE(value & 0xFF, 0);
                category = value >> 8;
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestZWaveNode)
#include "tst_zwavenode.moc"
