/*
 * Checks that documents importing Zintu 1.0 can create the network set-up types, read the network
 * enums by name, call the manager, and get a telling error for types they may not create. The
 * types are registered once, before the first test. After that each test builds its own engine,
 * compiles a few lines of inline QML in a component, and inspects the created object or the error
 * text.
 */
#include "registration/coreregistration.h"

#include "network/bluetoothdiscovery.h"
#include "network/btwifisetup.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

class TestNetworkQmlRegistration : public QObject
{
    Q_OBJECT

private slots:
    // Registration holds for the whole process, so doing it once here serves the engine of each
    // later test. Without it the import of Zintu 1.0 would fail in every document below.
    void initTestCase() { Zintu::Core::registerQmlTypes(); }

    void documentsCreateTheSetupTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("BtWiFiSetup") << "BtWiFiSetup";
        QTest::newRow("BluetoothDiscovery") << "BluetoothDiscovery";
        QTest::newRow("BluetoothDeviceInfosProxy") << "BluetoothDeviceInfosProxy";
        QTest::newRow("WirelessAccessPointsProxy") << "WirelessAccessPointsProxy";
    }

    void documentsCreateTheSetupTypes()
    {
        QFETCH(QString, type);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The row's type name replaces %1, so the first row compiles "import Zintu 1.0" followed
        // by "BtWiFiSetup {}". The text is given directly with an empty URL, so no file is loaded.
        component.setData(QStringLiteral("import Zintu 1.0\n%1 {}").arg(type).toUtf8(), QUrl());
        // The warning comes while the object is created, so it has to be announced before
        // create(). QTest also fails the test when an announced message never comes, so this row
        // expects a machine without a Bluetooth adapter.
        if (type == "BluetoothDiscovery")
            QTest::ignoreMessage(QtWarningMsg, "No bluetooth device available.");
        // create() hands the object to the caller. The pointer is declared after the engine and so
        // is destroyed before it, which keeps the object from outliving its engine.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The C++ class name has to equal the QML name, so a name registered for a different class
        // would show here.
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), type);
    }

    void documentsReadTheSetupEnumsByName()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Each enum key is read through its type and stored in an int property, where C++ can
        // fetch it by property name. The spelling Ivalid belongs to the key: a document finds the
        // value only under exactly that name.
        component.setData("import QtQml\nimport Zintu 1.0\nQtObject {\n"
                          "  property int loaded: BtWiFiSetup.BluetoothStatusLoaded\n"
                          "  property int failed: BtWiFiSetup.WirelessStatusFailed\n"
                          "  property int ivalid: BtWiFiSetup.WirelessServiceResponseIvalidParameters\n}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // The plain numbers pin the values of the keys. Inserting or reordering keys in the enum
        // would still compile but change the numbers seen here.
        QCOMPARE(object->property("loaded").toInt(), 3);
        QCOMPARE(object->property("failed").toInt(), 12);
        QCOMPARE(object->property("ivalid").toInt(), 2);
    }

    void documentsReadTheNetworkEnumsAndCallTheManager()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The manager is a property so that share() can reach it. share() calls the shared
        // connection with one, two and three arguments and the manual one with five, and collects
        // the four results in call order.
        component.setData("import QtQml\nimport Zintu 1.0\nQtObject {\n"
                          "  property NetworkManager manager: NetworkManager {}\n"
                          "  property int global: NetworkManager.NetworkManagerStateConnectedGlobal\n"
                          "  property int activated: NetworkDevice.NetworkDeviceStateActivated\n"
                          "  property int none: WirelessNetworkDevice.WirelessCapabilityNone\n"
                          "  property int accessPoint: WirelessNetworkDevice.WirelessModeAccessPoint\n"
                          "  property int pluggedIn: NetworkDevices.RolePluggedIn\n"
                          "  property int interfaceIndex: NetworkInterfaces.RoleIndex\n"
                          "  function share() {\n"
                          "    return [manager.createWiredSharedConnection('eth0'),\n"
                          "            manager.createWiredSharedConnection('eth0', '10.0.0.1'),\n"
                          "            manager.createWiredSharedConnection('eth0', '10.0.0.1', 16),\n"
                          "            manager.createWiredManualConnection('eth0', '10.0.0.2', 24, '', '')]\n"
                          "  }\n}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("global").toInt(), 70);
        QCOMPARE(object->property("activated").toInt(), 100);
        QCOMPARE(object->property("none").toInt(), 0);
        QCOMPARE(object->property("accessPoint").toInt(), 3);
        // Qt::UserRole is 256, so RolePluggedIn is 262, while RoleIndex below is the first user
        // role itself. Both are pinned because a shifted role would make a view read another
        // field.
        QCOMPARE(object->property("pluggedIn").toInt(), Qt::UserRole + 6);
        QCOMPARE(object->property("interfaceIndex").toInt(), 256);

        // Without an engine each call warns and sends nothing, but each of
        // the arities reaches the manager.
        const QRegularExpression noEngine(QStringLiteral("^Cannot send \"NetworkManager.CreateWiredConnection\""));
        // One announced message covers one warning, so four are needed for the four calls. A call
        // that did not get as far as the manager would leave its message unused and fail the test.
        for (int i = 0; i < 4; ++i)
            QTest::ignoreMessage(QtWarningMsg, noEngine);
        QVariant result;
        // A function written in QML is invoked by name and returns its result as a QVariant, here
        // holding the array. Each entry is -1, what the manager returns when the request could not
        // be sent.
        QVERIFY(QMetaObject::invokeMethod(object.get(), "share", Q_RETURN_ARG(QVariant, result)));
        QCOMPARE(result.toList(), QVariantList({-1, -1, -1, -1}));
    }

    void uncreatableTypesNameTheirOwner_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reason");
        QTest::newRow("BluetoothDeviceInfo") << "BluetoothDeviceInfo"
                                             << "Can't create this in QML. Get it from the DeviceInfos.";
        QTest::newRow("BluetoothDeviceInfos") << "BluetoothDeviceInfos"
                                              << "Can't create this in QML. Get it from the BluetoothDiscovery.";
        QTest::newRow("WirelessAccessPoint") << "WirelessAccessPoint"
                                             << "Can't create this in QML. Get it from the WirelessAccessPoints.";
        QTest::newRow("WirelessAccessPoints") << "WirelessAccessPoints"
                                              << "Can't create this in QML. Get it from the Engine instance.";
    }

    void uncreatableTypesNameTheirOwner()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import Zintu 1.0\n%1 {}").arg(type).toUtf8(), QUrl());
        // The refusal already comes when the text is compiled, so create() is not needed. The
        // error text also carries the place in the document, which is why the reason is only
        // searched for in it.
        QVERIFY(component.isError());
        QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
    }
};

QTEST_MAIN(TestNetworkQmlRegistration)
#include "tst_networkqmlregistration.moc"
