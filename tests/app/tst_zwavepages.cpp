// The Z-Wave pages against the test server: the network of the server with
// its controller, adding a network on a serial port, including and
// excluding devices while the network waits for them, removing a failed
// device, a device's details, resetting and removing networks, and a server
// without Z-Wave.

#include "interfacetest.h"

#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "testzwave.h"

#include <QQuickItem>
#include <QtTest>

class TestZWavePages : public InterfaceTest
{
    Q_OBJECT

private:
    TestZWave &zwave() { return home().zwave(); }

    ZWaveManager *openZWaveSettings()
    {
        QObject *settings = openServerSettingsEntry(QStringLiteral("zwave"), QStringLiteral("zwaveSettingsPage"));
        return settings ? qobject_cast<ZWaveManager *>(find(QStringLiteral("zwaveManager"), settings)) : nullptr;
    }

    void openNetwork(const QString &serialPort)
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("zwaveNetwork_") + serialPort, topPage())));
        click(row);
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveNetworkPage")));
    }

    // The device row at a position of the network page's list.
    QObject *deviceRowAt(int row)
    {
        QObject *list = find(QStringLiteral("zwaveDeviceList"), topPage());
        QQuickItem *item = nullptr;
        if (list)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item;
    }

    int deviceCount() { return find(QStringLiteral("zwaveDeviceList"), topPage())->property("count").toInt(); }

    QString text(const QString &name, QObject *within = nullptr)
    {
        return find(name, within ? within : topPage())->property("text").toString();
    }

    bool dialogOpen(const QString &name) { return find(name)->property("opened").toBool(); }

    // The Z-Wave requests the server received since the given one.
    QStringList zwaveMethods(int from)
    {
        QStringList methods;
        for (const TestServerRequest &request : server().requests().mid(from)) {
            if (request.method.startsWith(QLatin1String("ZWave.")))
                methods.append(request.method);
        }
        return methods;
    }

    QUuid m_addedNetwork;

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void theServerSettingsOfferZWave()
    {
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QObject *entry = nullptr;
        QTRY_VERIFY((entry = find(QStringLiteral("serverSettingsEntry_zwave"), topPage())));
        QCOMPARE(entry->property("text").toString(), QStringLiteral("Z-Wave"));
        shoot(QStringLiteral("zwave-server-settings"));
        backToThings();
    }

    void theSettingsPageShowsTheNetworkWithItsControllerAndHomeId()
    {
        ZWaveManager *manager = openZWaveSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QTRY_COMPARE(find(QStringLiteral("zwaveNetworkList"))->property("count").toInt(), 1);
        QObject *network = find(QStringLiteral("zwaveNetwork_/dev/ttyACM0"));
        QTRY_COMPARE(text(QStringLiteral("zwaveNetworkTitle"), network), QStringLiteral("Z-Wave USB stick"));
        QCOMPARE(text(QStringLiteral("zwaveHomeId"), network), QStringLiteral("0xE3A1C7F2"));
        QCOMPARE(text(QStringLiteral("zwaveController"), network), QStringLiteral("Primary · static update controller"));
        QCOMPARE(text(QStringLiteral("zwaveIsZWavePlus"), network), QStringLiteral("Yes"));
        QCOMPARE(text(QStringLiteral("zwaveNetworkState"), network), QStringLiteral("Online"));
        QVERIFY(!find(QStringLiteral("zwaveUnavailable"))->property("visible").toBool());
        shoot(QStringLiteral("zwave-networks"));
    }

    void aNetworkIsAddedOnAFreeSerialPort()
    {
        click(find(QStringLiteral("addZWaveNetworkButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveAddNetworkPage")));
        QTRY_VERIFY(find(QStringLiteral("zwaveSerialPort_/dev/ttyUSB0")));
        QVERIFY(find(QStringLiteral("zwaveSerialPort_/dev/ttyACM0")));

        // The stick's port runs the home network already: refused in words.
        set(QStringLiteral("zwaveSerialPort_/dev/ttyACM0"), "checked", true);
        click(find(QStringLiteral("zwaveAddNetworkButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.AddNetwork")));
        QTRY_VERIFY(text(QStringLiteral("zwaveAddNetworkAnswer")).contains(QStringLiteral("in use")));
        shoot(QStringLiteral("zwave-add-network"));

        set(QStringLiteral("zwaveSerialPort_/dev/ttyUSB0"), "checked", true);
        click(find(QStringLiteral("zwaveAddNetworkButton")));
        QVERIFY(server().waitForRequests(QStringLiteral("ZWave.AddNetwork"), 2));
        QCOMPARE(server().lastRequest(QStringLiteral("ZWave.AddNetwork")).params,
                 QVariantMap({{QStringLiteral("serialPort"), QStringLiteral("/dev/ttyUSB0")}}));
        // Back on the settings page with the new network.
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveSettingsPage")));
        QTRY_VERIFY(find(QStringLiteral("zwaveNetwork_/dev/ttyUSB0")));
        m_addedNetwork = zwave().networks.last().toMap().value(QStringLiteral("networkUuid")).toUuid();
        QVERIFY(!m_addedNetwork.isNull());
    }

    void aNewNetworkHintsThatItHasNoDevicesYet()
    {
        openNetwork(QStringLiteral("/dev/ttyUSB0"));
        // Its controller is there, but no device.
        QObject *hint = find(QStringLiteral("zwaveNoDevicesHint"), topPage());
        QTRY_VERIFY(hint->property("visible").toBool());
        QCOMPARE(deviceCount(), 0);
        QCOMPARE(text(QStringLiteral("zwaveDisconnectedCount")), QStringLiteral("All devices are connected."));
        shoot(QStringLiteral("zwave-network-empty"));
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveSettingsPage")));
    }

    void theHomeNetworkListsItsDevicesWithoutTheController()
    {
        openNetwork(QStringLiteral("/dev/ttyACM0"));
        QTRY_COMPARE(deviceCount(), 3);
        QVERIFY(!find(QStringLiteral("zwaveDevice_1"), topPage()));
        QVERIFY(!find(QStringLiteral("zwaveNoDevicesHint"), topPage())->property("visible").toBool());
        // The door sensor has failed.
        QCOMPARE(text(QStringLiteral("zwaveDisconnectedCount")), QCoreApplication::translate("ZWaveNetworkPage", "%n device(s) disconnected", nullptr, 1));
        shoot(QStringLiteral("zwave-network"));
    }

    void theDevicesAreFoundByNameOrProduct_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("nothing") << QString() << QStringList{"Hallway sensor", "Garage door", "Kitchen plug"};
        QTest::newRow("name, any case") << QStringLiteral("KITCHEN") << QStringList{"Kitchen plug"};
        QTest::newRow("part of a name") << QStringLiteral("door") << QStringList{"Garage door"};
        QTest::newRow("product") << QStringLiteral("multisensor") << QStringList{"Hallway sensor"};
        QTest::newRow("maker") << QStringLiteral("Fibar") << QStringList{"Garage door", "Kitchen plug"};
        QTest::newRow("none") << QStringLiteral("attic") << QStringList{};
    }

    void theDevicesAreFoundByNameOrProduct()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        QObject *search = find(QStringLiteral("zwaveDeviceSearch"), topPage());
        QVERIFY(search);
        search->setProperty("text", QString());
        QVERIFY(QMetaObject::invokeMethod(search, "forceActiveFocus"));
        QTRY_VERIFY(search->property("activeFocus").toBool());
        type(typed);
        QTRY_COMPARE(deviceCount(), names.size());
        QObject *shown = find(QStringLiteral("shownZWaveDevices"), topPage());
        QStringList shownNames;
        for (int row = 0; row < shown->property("count").toInt(); ++row) {
            QObject *node = nullptr;
            QVERIFY(QMetaObject::invokeMethod(shown, "get", Q_RETURN_ARG(QObject *, node), Q_ARG(int, row)));
            shownNames.append(node->property("name").toString());
        }
        QCOMPARE(shownNames, names);
        QCOMPARE(find(QStringLiteral("zwaveNoDeviceMatches"), topPage())->property("visible").toBool(), names.isEmpty());
        if (QTest::currentDataTag() == QByteArray("name, any case"))
            shoot(QStringLiteral("zwave-network-search"));
        search->setProperty("text", QString());
        QTRY_COMPARE(deviceCount(), 3);
    }

    void aDeviceIsIncludedWhileTheNetworkWaitsAndComesOnTop()
    {
        const int before = server().requests().count();
        click(find(QStringLiteral("zwaveIncludeButton"), topPage()));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.AddNode")));
        QCOMPARE(zwaveMethods(before), QStringList({"ZWave.CancelPendingOperation", "ZWave.AddNode"}));
        QCOMPARE(server().lastRequest(QStringLiteral("ZWave.AddNode")).params.value(QStringLiteral("networkUuid")).toUuid(),
                 TestZWave::homeNetworkUuid());
        // The server's notification that the network waits opens the dialog.
        QTRY_VERIFY(dialogOpen(QStringLiteral("zwaveInclusionDialog")));
        shoot(QStringLiteral("zwave-inclusion"));

        QVariantMap dimmer = TestZWave::nodeMap(TestZWave::homeNetworkUuid(), 20, QStringLiteral("Bedroom dimmer"),
                                                QStringLiteral("RoutingSlave"), QStringLiteral("AlwaysOnSlabe"),
                                                QStringLiteral("LightDimmerSwitch"));
        dimmer.insert(QStringLiteral("initialized"), false);
        QVERIFY(zwave().includeNode(dimmer));
        QTRY_VERIFY(!dialogOpen(QStringLiteral("zwaveInclusionDialog")));
        QTRY_COMPARE(deviceCount(), 4);
        QTRY_COMPARE(deviceRowAt(0)->objectName(), QStringLiteral("zwaveDevice_20"));
        QCOMPARE(deviceRowAt(1)->objectName(), QStringLiteral("zwaveDevice_5"));

        // The controller sets it up.
        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), 20, QStringLiteral("initialized"), true));
    }

    void aWaitStartedElsewhereOpensTheDialogAndCancellingEndsIt()
    {
        QVERIFY(zwave().changeNetwork(TestZWave::homeNetworkUuid(), QStringLiteral("waitingForNodeAddition"), true));
        QTRY_VERIFY(dialogOpen(QStringLiteral("zwaveInclusionDialog")));

        const int before = server().requests().count();
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("zwaveInclusionDialog")), "reject"));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.CancelPendingOperation")));
        QTRY_COMPARE(zwaveMethods(before), QStringList({"ZWave.CancelPendingOperation"}));
        QTRY_VERIFY(!zwave().network(TestZWave::homeNetworkUuid()).value(QStringLiteral("waitingForNodeAddition")).toBool());
        QTRY_VERIFY(!dialogOpen(QStringLiteral("zwaveInclusionDialog")));
        QCOMPARE(deviceCount(), 4);
    }

    void aDeviceIsExcludedWhileTheNetworkWaits()
    {
        const int before = server().requests().count();
        click(find(QStringLiteral("zwaveExcludeButton"), topPage()));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.RemoveNode")));
        QCOMPARE(zwaveMethods(before), QStringList({"ZWave.CancelPendingOperation", "ZWave.RemoveNode"}));
        QTRY_VERIFY(dialogOpen(QStringLiteral("zwaveExclusionDialog")));
        QVERIFY(zwave().excludeNode(TestZWave::homeNetworkUuid(), 20));
        QTRY_VERIFY(!dialogOpen(QStringLiteral("zwaveExclusionDialog")));
        QTRY_COMPARE(deviceCount(), 3);
        QVERIFY(!find(QStringLiteral("zwaveDevice_20"), topPage()));
    }

    void onlyAFailedDeviceIsOfferedForRemoval()
    {
        QObject *failed = find(QStringLiteral("zwaveDevice_") + QString::number(TestZWave::FailedId), topPage());
        QObject *plug = find(QStringLiteral("zwaveDevice_") + QString::number(TestZWave::SwitchId), topPage());
        QVERIFY(failed && plug);
        QVERIFY(!find(QStringLiteral("removeFailedZWaveDeviceButton"), plug)->property("visible").toBool());
        QObject *remove = find(QStringLiteral("removeFailedZWaveDeviceButton"), failed);
        QVERIFY(remove->property("visible").toBool());

        click(remove);
        QObject *dialog = find(QStringLiteral("removeFailedZWaveDeviceDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(dialog->property("text").toString().contains(QStringLiteral("Garage door")));
        shoot(QStringLiteral("zwave-remove-failed"));
        const int before = server().requests().count();
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.RemoveFailedNode")));
        QCOMPARE(zwaveMethods(before), QStringList({"ZWave.CancelPendingOperation", "ZWave.RemoveFailedNode"}));
        QCOMPARE(server().lastRequest(QStringLiteral("ZWave.RemoveFailedNode")).params.value(QStringLiteral("nodeId")).toInt(),
                 TestZWave::FailedId);
        QTRY_COMPARE(deviceCount(), 2);
        QTRY_VERIFY(text(QStringLiteral("zwaveNetworkAnswer")).startsWith(QStringLiteral("Done: “Remove")));
        QCOMPARE(text(QStringLiteral("zwaveDisconnectedCount")), QStringLiteral("All devices are connected."));
    }

    void aDeviceShowsWhatItIsAndIsBusyUntilSetUp()
    {
        click(find(QStringLiteral("zwaveDevice_") + QString::number(TestZWave::SwitchId), topPage()));
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveNodePage")));
        QCOMPARE(text(QStringLiteral("zwaveNodeName")), QStringLiteral("Kitchen plug"));
        QCOMPARE(text(QStringLiteral("zwaveNodeManufacturer")), QStringLiteral("Fibargroup (0x010F)"));
        QCOMPARE(text(QStringLiteral("zwaveNodeProduct")), QStringLiteral("Wall Plug (type 0x0602, id 0x1001)"));
        QCOMPARE(text(QStringLiteral("zwaveNodeType")), QStringLiteral("Routing end device"));
        QCOMPARE(text(QStringLiteral("zwaveNodeRole")), QStringLiteral("Always-on end device"));
        QCOMPARE(text(QStringLiteral("zwaveNodeDeviceType")), QStringLiteral("On/off power switch"));
        QCOMPARE(text(QStringLiteral("zwaveNodeLinkQuality")), QStringLiteral("88 %"));
        QCOMPARE(text(QStringLiteral("zwaveNodeSecurityMode")), QStringLiteral("S2 Authenticated"));
        QCOMPARE(text(QStringLiteral("zwaveNodeBeaming")), QStringLiteral("Yes"));
        QCOMPARE(text(QStringLiteral("zwaveNodeSleeping")), QStringLiteral("No"));
        QVERIFY(find(QStringLiteral("zwaveNodeDetails"), topPage())->property("visible").toBool());
        shoot(QStringLiteral("zwave-node"));

        // A name from the server is shown as it is, never as markup.
        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), TestZWave::SwitchId, QStringLiteral("name"),
                                   QStringLiteral("<b>Kitchen</b> plug")));
        QTRY_COMPARE(text(QStringLiteral("zwaveNodeName")), QStringLiteral("<b>Kitchen</b> plug"));
        QCOMPARE(find(QStringLiteral("zwaveNodeName"), topPage())->property("textFormat").toInt(),
                 int(Qt::PlainText));
        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), TestZWave::SwitchId, QStringLiteral("name"),
                                   QStringLiteral("Kitchen plug")));

        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), TestZWave::SwitchId, QStringLiteral("initialized"),
                                   false));
        QTRY_VERIFY(find(QStringLiteral("zwaveNodeBusy"), topPage())->property("running").toBool());
        QVERIFY(!find(QStringLiteral("zwaveNodeDetails"), topPage())->property("visible").toBool());
        shoot(QStringLiteral("zwave-node-busy"));
        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), TestZWave::SwitchId, QStringLiteral("initialized"),
                                   true));
        QTRY_VERIFY(find(QStringLiteral("zwaveNodeDetails"), topPage())->property("visible").toBool());
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveNetworkPage")));
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveSettingsPage")));
    }

    void networksAreResetAndRemovedOnlyWhenConfirmedWithTheAnswerInWords()
    {
        // A reset the controller does not answer in time.
        zwave().errors.insert(QStringLiteral("ZWave.FactoryResetNetwork"), QStringLiteral("ZWaveErrorTimeout"));
        QObject *homeRow = find(QStringLiteral("zwaveNetwork_/dev/ttyACM0"), topPage());
        click(find(QStringLiteral("zwaveNetworkMenuButton"), homeRow));
        trigger(find(QStringLiteral("zwaveFactoryResetItem"), homeRow));
        QObject *resetDialog = find(QStringLiteral("zwaveFactoryResetDialog"));
        QTRY_VERIFY(resetDialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(resetDialog, "reject"));
        QVERIFY(server().waitFor([&]() { return !resetDialog->property("visible").toBool(); }));
        click(find(QStringLiteral("zwaveNetworkMenuButton"), homeRow));
        trigger(find(QStringLiteral("zwaveFactoryResetItem"), homeRow));
        QTRY_VERIFY(resetDialog->property("opened").toBool());
        QCOMPARE(server().requestCount(QStringLiteral("ZWave.FactoryResetNetwork")), 0);
        QVERIFY(QMetaObject::invokeMethod(resetDialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.FactoryResetNetwork")));
        QTRY_VERIFY(text(QStringLiteral("zwaveSettingsAnswer")).contains(QStringLiteral("did not answer in time")));
        zwave().errors.clear();
        shoot(QStringLiteral("zwave-settings-answer"));

        QObject *addedRow = find(QStringLiteral("zwaveNetwork_/dev/ttyUSB0"), topPage());
        click(find(QStringLiteral("zwaveNetworkMenuButton"), addedRow));
        trigger(find(QStringLiteral("zwaveRemoveNetworkItem"), addedRow));
        QObject *removeDialog = find(QStringLiteral("zwaveRemoveNetworkDialog"));
        QTRY_VERIFY(removeDialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(removeDialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.RemoveNetwork")));
        QCOMPARE(server().lastRequest(QStringLiteral("ZWave.RemoveNetwork")).params.value(QStringLiteral("networkUuid")).toUuid(),
                 m_addedNetwork);
        QTRY_COMPARE(find(QStringLiteral("zwaveNetworkList"), topPage())->property("count").toInt(), 1);
        QTRY_COMPARE(text(QStringLiteral("zwaveSettingsAnswer")), QStringLiteral("Done: “Remove the network”."));
        backToThings();
    }

    void aServerWithoutZWaveSaysSo()
    {
        zwave().available = false;
        ZWaveManager *manager = openZWaveSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QObject *note = find(QStringLiteral("zwaveUnavailable"), topPage());
        QTRY_VERIFY(note->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("addZWaveNetworkButton"), topPage())->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("zwaveNetworkList"), topPage())->property("count").toInt(), 0);
        shoot(QStringLiteral("zwave-unavailable"));
        zwave().available = true;
        backToThings();
    }

    void theLinkClosedDuringTheFetchEndsTheBusyState()
    {
        const int fetches = server().requestCount(QStringLiteral("ZWave.GetNetworks"));
        server().setReply(QStringLiteral("ZWave.GetNetworks"), fetches + 1, TestServerReply::none());
        QPointer<ZWaveManager> manager = openZWaveSettings();
        QVERIFY(manager);
        QVERIFY(server().waitForRequests(QStringLiteral("ZWave.GetNetworks"), fetches + 1));
        QVERIFY(manager->fetchingData());
        QVERIFY(find(QStringLiteral("zwaveBusy"), topPage())->property("running").toBool());
        shoot(QStringLiteral("zwave-fetching"));

        server().closeConnections();
        // The fetch ends, or goes with the page when the server's view
        // closes with the link.
        QTRY_VERIFY(!manager || !manager->fetchingData());
        // The program connects again; a new page fetches and is done.
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool(), 15000);
        manager = openZWaveSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QVERIFY(!find(QStringLiteral("zwaveBusy"), topPage())->property("running").toBool());
        QTRY_COMPARE(find(QStringLiteral("zwaveNetworkList"), topPage())->property("count").toInt(), 1);
    }
};

QTEST_MAIN(TestZWavePages)
#include "tst_zwavepages.moc"
