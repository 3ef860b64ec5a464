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
        component.setData(QStringLiteral("import Zintu 1.0\n%1 {}").arg(type).toUtf8(), QUrl());
        if (type == "BluetoothDiscovery")
            QTest::ignoreMessage(QtWarningMsg, "No bluetooth device available.");
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), type);
    }

    void documentsReadTheSetupEnumsByName()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Zintu 1.0\nQtObject {\n"
                          "  property int loaded: BtWiFiSetup.BluetoothStatusLoaded\n"
                          "  property int failed: BtWiFiSetup.WirelessStatusFailed\n"
                          "  property int ivalid: BtWiFiSetup.WirelessServiceResponseIvalidParameters\n}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("loaded").toInt(), 3);
        QCOMPARE(object->property("failed").toInt(), 12);
        QCOMPARE(object->property("ivalid").toInt(), 2);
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
        QVERIFY(component.isError());
        QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
    }
};

QTEST_MAIN(TestNetworkQmlRegistration)
#include "tst_networkqmlregistration.moc"
