/*
 * Lets a QML document read a ZWaveNode made in C++ beside the Z-Wave enumerations, a request and a
 * proxy, and checks what arrives on the QML side. The node reaches the document as a context
 * property, while the manager at the root is created by the document and has no engine. The types
 * must be registered first, which initTestCase() does for the whole run.
 */
#include "registration/coreregistration.h"

#include "fieldbus/zwave/zwavenode.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

// The Z-Wave types as the interface documents use them: enumerations by
// name, the one-byte and two-byte numbers of a node, the requests and the
// proxy's flags.
class TestZWaveRegistration : public QObject
{
    Q_OBJECT

private:
    // On failure the result is null and *error tells why. The imports added in front shift the
    // line numbers in that text by two.
    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &document, QString *error)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Zintu 1.0\n" + document, QUrl());
        std::unique_ptr<QObject> object(component.create());
        *error = component.errorString();
        return object;
    }

private slots:
    void initTestCase()
    {
        Zintu::Core::registerQmlTypes();
    }

    void documentsReadTheEnumerationsAndANodesNumbers()
    {
        QQmlEngine engine;
        // The engine does not take ownership of the node. Being declared before the object, it
        // outlives the bindings that read it. The id 200 lies above 127, so a signed byte could
        // not hold it.
        ZWaveNode node(QUuid::createUuid(), 200);
        node.setLinkQuality(88);
        node.setManufacturerId(0x010F);
        node.setRole(ZWaveNode::ZWaveNodeRoleAlwaysOnSlabe);
        // Must precede create(), as the bindings look up "node" while the object is being made.
        engine.rootContext()->setContextProperty(QStringLiteral("node"), &node);
        QString error;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot send \"ZWave.RemoveFailedNode\"")));
        std::unique_ptr<QObject> object = create(engine,
                "ZWaveManager {\n"
                "    property int inUse: ZWaveManager.ZWaveErrorInUse\n"
                "    property int online: ZWaveNetwork.ZWaveNetworkStateOnline\n"
                "    property int alwaysOn: ZWaveNode.ZWaveNodeRoleAlwaysOnSlabe\n"
                "    property int unknownRole: ZWaveNode.ZWaveNodeRoleUnknown\n"
                "    property int keyFob: ZWaveNode.ZWaveDeviceTypeKeyFob\n"
                "    property int nodeId: node.nodeId + 1\n"
                "    property string linkQuality: node.linkQuality + \" %\"\n"
                "    property string manufacturer: \"0x\" + node.manufacturerId.toString(16)\n"
                "    property bool isAlwaysOn: node.role === ZWaveNode.ZWaveNodeRoleAlwaysOnSlabe\n"
                "    property string roleText: node.roleString\n"
                "    property int removal: removeFailedNode(\"{7a0d3e52-61c4-4f1b-9e57-2c8b1f40a9d3}\", 7)\n"
                "    property int networkCount: networks.count\n"
                "    property int portCount: serialPorts.count\n"
                "    property var nodesProxy: ZWaveNodesProxy { showController: false; newOnTop: true }\n"
                "}\n", &error);
        QVERIFY2(object, qPrintable(error));
        QCOMPARE(object->property("inUse").toInt(), 1);
        QCOMPARE(object->property("online").toInt(), 2);
        QCOMPARE(object->property("alwaysOn").toInt(), 5);
        QCOMPARE(object->property("unknownRole").toInt(), -1);
        // Larger than one byte can hold, so this value shows that the enumeration is not cut down
        // to 8 bits.
        QCOMPARE(object->property("keyFob").toInt(), 0x0B01);
        // 200 + 1 as numbers. Read as text the sum would be "2001", and as a signed byte it would
        // be -55.
        QCOMPARE(object->property("nodeId").toInt(), 201);
        // A byte taken for a character would give "X %", since 88 is the code of X.
        QCOMPARE(object->property("linkQuality").toString(), QStringLiteral("88 %"));
        // toString(16) writes lower-case digits and no leading zero, so 0x010F becomes "10f".
        QCOMPARE(object->property("manufacturer").toString(), QStringLiteral("0x10f"));
        QVERIFY(object->property("isAlwaysOn").toBool());
        // The enumeration's key without its prefix ZWaveNodeRole.
        QCOMPARE(object->property("roleText").toString(), QStringLiteral("AlwaysOnSlabe"));
        // The manager has no engine, so the request is not sent and yields -1, along with the
        // warning announced above.
        QCOMPARE(object->property("removal").toInt(), -1);
        QCOMPARE(object->property("networkCount").toInt(), 0);
        QCOMPARE(object->property("portCount").toInt(), 0);
        // A var property arrives as a variant holding an object; its settings are then read by
        // name, with no need for the proxy's header.
        auto *proxy = object->property("nodesProxy").value<QObject *>();
        QVERIFY(proxy);
        QVERIFY(!proxy->property("showController").toBool());
        QVERIFY(proxy->property("newOnTop").toBool());
        QCOMPARE(proxy->property("count").toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestZWaveRegistration)
#include "tst_zwaveregistration.moc"
