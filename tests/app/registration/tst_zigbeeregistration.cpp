/*
 * Creates a ZigbeeManager from a QML document, with no engine set, and compares the values its
 * properties took from enumerations, method calls and lists. The types are registered once in
 * initTestCase(), before the document is compiled. create() adds the imports and returns the
 * object or null with the error text, and the test reads the results back by property name.
 */
#include "registration/coreregistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

// The Zigbee types as the interface documents use them: enumerations by
// name, channels passed as numbers, the proxies and their filters.
class TestZigbeeRegistration : public QObject
{
    Q_OBJECT

private:
    // The caller owns the object, which has to go before the engine; the order of declaration in
    // the test sees to that.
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

    void documentsPassChannelsAndReadTheEnumerations()
    {
        QQmlEngine engine;
        QString error;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot send \"Zigbee.AddNetwork\"")));
        // Each call covers a single message, and the document calls addNetwork() twice.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot send \"Zigbee.AddNetwork\"")));
        std::unique_ptr<QObject> object = create(engine,
                "ZigbeeManager {\n"
                "    property int all: ZigbeeManager.ZigbeeChannelAll\n"
                "    property int lightLink: ZigbeeManager.ZigbeeChannelPrimaryLightLink\n"
                "    property int noError: ZigbeeManager.ZigbeeErrorNoError\n"
                "    property int coordinator: ZigbeeNode.ZigbeeNodeTypeCoordinator\n"
                "    property int online: ZigbeeNetwork.ZigbeeNetworkStateOnline\n"
                "    property int recognized: ZigbeeAdaptersProxy.HardwareFilterRecognized\n"
                "    property int group: ZigbeeNode.ZigbeeNodeBindingTypeGroup\n"
                "    property int viaFlags: addNetwork(\"/dev/ttyUSB0\", 38400, \"deCONZ\", ZigbeeManager.ZigbeeChannelAll)\n"
                "    property int viaNumber: addNetwork(\"/dev/ttyUSB0\", 38400, \"deCONZ\", 1 << 15)\n"
                "    property int networkCount: networks.count\n"
                "    property var proxy: ZigbeeAdaptersProxy { manager: parent; onlyUnused: true }\n"
                "    property var nodesProxy: ZigbeeNodesProxy { showCoordinator: false; newOnTop: true }\n"
                "}\n", &error);
        // A binding that fails prints a warning and does not stop the creation, so the values are
        // compared one by one below.
        QVERIFY2(object, qPrintable(error));
        // Bits 11 to 26 set, one for each of the 16 channels in the 2.4 GHz band.
        QCOMPARE(object->property("all").toInt(), 0x7FFF800);
        // Bits 11, 15, 20 and 25: 0x800 + 0x8000 + 0x100000 + 0x2000000.
        QCOMPARE(object->property("lightLink").toInt(), 0x2108800);
        QCOMPARE(object->property("noError").toInt(), 0);
        QCOMPARE(object->property("coordinator").toInt(), 0);
        QCOMPARE(object->property("online").toInt(), 3);
        QCOMPARE(object->property("recognized").toInt(), 1);
        QCOMPARE(object->property("group").toInt(), 1);
        QCOMPARE(object->property("viaFlags").toInt(), -1);
        // Both the named flags and the plain number, here the bit of channel 15, are accepted as
        // an argument; -1 says that nothing was sent.
        QCOMPARE(object->property("viaNumber").toInt(), -1);
        QCOMPARE(object->property("networkCount").toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestZigbeeRegistration)
#include "tst_zigbeeregistration.moc"
