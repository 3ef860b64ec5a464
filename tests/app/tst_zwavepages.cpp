// The Z-Wave pages against the test server: the network of the server with
// its controller, adding a network on a serial port, including and
// excluding devices while the network waits for them, removing a failed
// device, a device's details, resetting and removing networks, and a server
// without Z-Wave.
//
// Each function starts on the things list and opens the pages it needs
// itself; the networks and devices it works on are made at the server first
// when no function before it made them.

#include "interfacetest.h"

#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "testzwave.h"

#include <QQuickItem>
#include <QtTest>

// Drives the app's pages through clicks, typed text and dialog calls, and checks both ends: what
// the pages show and which requests reached the test server. One start of the app and one server
// serve the whole run, so networks and nodes changed by one function are still changed for the
// next. Qt Test runs the private slots in the order they are declared, and several expected counts
// rest on that order. Results that have to cross the link are awaited with the retrying macros,
// while plain comparisons follow once something later in the same chain has been seen.
class TestZWavePages : public InterfaceTest
{
    Q_OBJECT

private:
    // Gives a reference, so a write to networks, nodes, errors or available changes what the
    // server itself answers from, not a copy.
    TestZWave &zwave() { return home().zwave(); }

    // Returns null when the page or its manager is not found, so callers verify the pointer first.
    // The manager is looked up inside the page and may still be fetching when it is returned;
    // callers wait for fetchingData() to turn false before they read any list.
    ZWaveManager *openZWaveSettings()
    {
        QObject *settings = openServerSettingsEntry(QStringLiteral("zwave"), QStringLiteral("zwaveSettingsPage"));
        return settings ? qobject_cast<ZWaveManager *>(find(QStringLiteral("zwaveManager"), settings)) : nullptr;
    }

    // The settings page with the server's networks fetched.
    void openFetchedZWaveSettings()
    {
        // QVERIFY returns from the function it stands in, which is why this helper is void and
        // hands no manager back. A failure here ends only the helper; the caller runs on unless it
        // asks QTest::currentTestFailed().
        ZWaveManager *manager = openZWaveSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
    }

    void openNetwork(const QString &serialPort)
    {
        QObject *row = nullptr;
        // The lookup is repeated until the row exists, and the assignment inside the macro keeps
        // the row of the try that succeeded for the click. The row's name ends in the serial port,
        // for example zwaveNetwork_/dev/ttyUSB0.
        QTRY_VERIFY((row = find(QStringLiteral("zwaveNetwork_") + serialPort, topPage())));
        click(row);
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveNetworkPage")));
    }

    // The page of the network on the Z-Wave stick, from the settings page.
    void openHomeNetwork()
    {
        openFetchedZWaveSettings();
        // Without this return a failed settings page would be followed by a search for the
        // network's row on the wrong page, which waits out its whole timeout and reports a second,
        // misleading failure.
        if (QTest::currentTestFailed())
            return;
        openNetwork(QStringLiteral("/dev/ttyACM0"));
    }

    // The network on the plain adapter, with its controller alone, as the
    // server makes it when it is added from the settings page; made at the
    // server when no function before added it. Before the settings page
    // opens: the page fetches it then.
    QUuid addedNetwork()
    {
        const QString serialPort = QStringLiteral("/dev/ttyUSB0");
        // The serial port is the key, because the uuid differs from run to run: it is the one
        // given when the network was added from the page, or a fresh one made below. qAsConst
        // keeps the loop from detaching the shared list.
        for (const QVariant &network : qAsConst(zwave().networks)) {
            if (network.toMap().value(QStringLiteral("serialPort")).toString() == serialPort)
                return network.toMap().value(QStringLiteral("networkUuid")).toUuid();
        }
        const QUuid networkUuid = QUuid::createUuid();
        // The network and its nodes are kept in two containers joined only by networkUuid, so both
        // entries have to carry the same one.
        zwave().networks.append(TestZWave::networkMap(networkUuid, serialPort, 0xC0DE0101u));
        zwave().nodes.insert(networkUuid, {TestZWave::nodeMap(networkUuid, TestZWave::ControllerId, QString(),
                                                              QStringLiteral("StaticController"),
                                                              QStringLiteral("CentralController"),
                                                              QStringLiteral("CentralController"))});
        return networkUuid;
    }

    // The dimmer that is included into the home network.
    static constexpr int DimmerId = 20;
    // Both ways of getting the dimmer, the inclusion and includedDimmer(), start from this one
    // map, so later functions find the same device whichever of them made it.
    static QVariantMap dimmer()
    {
        return TestZWave::nodeMap(TestZWave::homeNetworkUuid(), DimmerId, QStringLiteral("Bedroom dimmer"),
                                  QStringLiteral("RoutingSlave"), QStringLiteral("AlwaysOnSlabe"),
                                  QStringLiteral("LightDimmerSwitch"));
    }

    // The dimmer in the home network and set up, as its inclusion leaves
    // it; made at the server when no function before included it. Before
    // the settings page opens: the page fetches it then.
    void includedDimmer()
    {
        // An empty map means that the network has no node with this id. The check keeps a second
        // node 20 out of the list, which would turn the four devices the callers expect into five.
        if (zwave().node(TestZWave::homeNetworkUuid(), DimmerId).isEmpty())
            zwave().nodes[TestZWave::homeNetworkUuid()].append(dimmer());
    }

    // The device row at a position of the network page's list.
    QObject *deviceRowAt(int row)
    {
        // Asks the list by position, since a search by object name finds a row but does not tell
        // where it stands. The result is null when no list is found or when the list has not
        // created an item for that row yet, so callers test it before use.
        QObject *list = find(QStringLiteral("zwaveDeviceList"), topPage());
        QQuickItem *item = nullptr;
        if (list)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item;
    }

    // -1 while no device list shows.
    int deviceCount()
    {
        QObject *list = find(QStringLiteral("zwaveDeviceList"), topPage());
        // The -1 keeps a missing list apart from an empty one: a check for 0 devices would
        // otherwise also pass on a page that has no list at all.
        return list ? list->property("count").toInt() : -1;
    }

    // An object that is not found reads as an empty string, so a comparison with the expected
    // words fails with a message instead of crashing. Pass a row as the scope when several rows
    // hold objects of the same name.
    QString text(const QString &name, QObject *within = nullptr)
    {
        QObject *object = find(name, within ? within : topPage());
        return object ? object->property("text").toString() : QString();
    }

    bool dialogOpen(const QString &name)
    {
        // The opened property of a Qt Quick popup is true only while it is fully shown: it is
        // false during the enter transition and false again as soon as the exit transition begins.
        // A dialog that is not found counts as closed.
        QObject *dialog = find(name);
        return dialog && dialog->property("opened").toBool();
    }

    // The Z-Wave requests the server received since the given one.
    QStringList zwaveMethods(int from)
    {
        // Callers note requests().count() just before they act and pass it here. With 40 requests
        // noted, mid(40) starts at the 41st, so earlier traffic is left out. Requests outside
        // Z-Wave are skipped and the order of arrival is kept, which lets callers compare the
        // exact sequence.
        QStringList methods;
        for (const TestServerRequest &request : server().requests().mid(from)) {
            if (request.method.startsWith(QLatin1String("ZWave.")))
                methods.append(request.method);
        }
        return methods;
    }

private slots:
    // Qt Test runs this once before the other functions. The server has to listen before the app
    // starts, since its address is handed over on the command line.
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Runs before each function and also before each data row, so a function may end, or fail, on
    // whatever page it has reached.
    void init() { returnHome(); }

    // Walks the menu by hand instead of calling openZWaveSettings(), because the text of the entry
    // is to be checked before anything opens it.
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
        // The count of 1 holds because this runs before the network on /dev/ttyUSB0 is added;
        // placed right after that function it would find 2.
        QTRY_COMPARE(find(QStringLiteral("zwaveNetworkList"))->property("count").toInt(), 1);
        QObject *network = find(QStringLiteral("zwaveNetwork_/dev/ttyACM0"));
        QVERIFY(network);
        // The labels are looked up inside this network's row, so that the labels of another row
        // cannot answer for it.
        QTRY_COMPARE(text(QStringLiteral("zwaveNetworkTitle"), network), QStringLiteral("Z-Wave USB stick"));
        QCOMPARE(text(QStringLiteral("zwaveHomeId"), network), QStringLiteral("0xE3A1C7F2"));
        QCOMPARE(text(QStringLiteral("zwaveController"), network), QStringLiteral("Primary · static update controller"));
        QCOMPARE(text(QStringLiteral("zwaveIsZWavePlus"), network), QStringLiteral("Yes"));
        QCOMPARE(text(QStringLiteral("zwaveNetworkState"), network), QStringLiteral("Online"));
        QVERIFY(!find(QStringLiteral("zwaveNetworksPlaceholder"))->property("visible").toBool());
        shoot(QStringLiteral("zwave-networks"));
    }

    void aNetworkIsAddedOnAFreeSerialPort()
    {
        openFetchedZWaveSettings();
        click(find(QStringLiteral("addZWaveNetworkButton"), topPage()));
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveAddNetworkPage")));
        QTRY_VERIFY(find(QStringLiteral("zwaveSerialPort_/dev/ttyUSB0")));
        QVERIFY(find(QStringLiteral("zwaveSerialPort_/dev/ttyACM0")));

        // The stick's port runs the home network already: refused in words.
        set(QStringLiteral("zwaveSerialPort_/dev/ttyACM0"), "checked", true);
        // The refusal leaves the page open with the reason on it, which is why a second port can
        // be chosen below without opening the page again.
        click(find(QStringLiteral("zwaveAddNetworkButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.AddNetwork")));
        QTRY_VERIFY(text(QStringLiteral("zwaveAddNetworkAnswer")).contains(QStringLiteral("in use")));
        shoot(QStringLiteral("zwave-add-network"));

        set(QStringLiteral("zwaveSerialPort_/dev/ttyUSB0"), "checked", true);
        click(find(QStringLiteral("zwaveAddNetworkButton")));
        // The refused attempt was the first request of this name, so only a count of 2 shows that
        // the second click reached the server.
        QVERIFY(server().waitForRequests(QStringLiteral("ZWave.AddNetwork"), 2));
        // The whole map is compared, so an additional parameter would fail here just as a wrong
        // port would.
        QCOMPARE(server().lastRequest(QStringLiteral("ZWave.AddNetwork")).params,
                 QVariantMap({{QStringLiteral("serialPort"), QStringLiteral("/dev/ttyUSB0")}}));
        // Back on the settings page with the new network.
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveSettingsPage")));
        QTRY_VERIFY(find(QStringLiteral("zwaveNetwork_/dev/ttyUSB0")));
        // The uuid was assigned at the server, not sent by the app. The network stays there, and
        // addedNetwork() later finds it by its port and returns this uuid.
        QVERIFY(!zwave().networks.last().toMap().value(QStringLiteral("networkUuid")).toUuid().isNull());
    }

    void aNewNetworkHintsThatItHasNoDevicesYet()
    {
        addedNetwork();
        openFetchedZWaveSettings();
        openNetwork(QStringLiteral("/dev/ttyUSB0"));
        // Its controller is there, but no device.
        QObject *hint = find(QStringLiteral("zwaveNoDevicesHint"), topPage());
        QVERIFY(hint);
        QTRY_VERIFY(hint->property("visible").toBool());
        QCOMPARE(deviceCount(), 0);
        QCOMPARE(text(QStringLiteral("zwaveDisconnectedCount")), QStringLiteral("All devices are connected."));
        shoot(QStringLiteral("zwave-network-empty"));
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveSettingsPage")));
    }

    void theHomeNetworkListsItsDevicesWithoutTheController()
    {
        openHomeNetwork();
        // Waiting for the three rows gives the next check its meaning: while the list is still
        // filling, a row for node 1 would be missing as well.
        QTRY_COMPARE(deviceCount(), 3);
        QVERIFY(!find(QStringLiteral("zwaveDevice_1"), topPage()));
        QObject *hint = find(QStringLiteral("zwaveNoDevicesHint"), topPage());
        QVERIFY(hint);
        QVERIFY(!hint->property("visible").toBool());
        // The door sensor has failed.
        QCOMPARE(text(QStringLiteral("zwaveDisconnectedCount")), QCoreApplication::translate("ZWaveNetworkPage", "%n device(s) disconnected", nullptr, 1));
        shoot(QStringLiteral("zwave-network"));
    }

    // Each row is run as a test of its own, with the expected names in the order of the list.
    // "door" is in one name only, whereas "Fibar" is in none of the three names and still finds
    // two devices through their maker. The empty text has to keep all three, and "attic" has to
    // leave none.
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
        openHomeNetwork();
        // Every device is listed before the search narrows the list.
        QTRY_COMPARE(deviceCount(), 3);
        QObject *search = find(QStringLiteral("zwaveDeviceSearch"), topPage());
        QVERIFY(search);
        search->setProperty("text", QString());
        // Typed keys go to the item with active focus, so the field has to have it before type()
        // runs; otherwise the text would be lost and the list would stay at three.
        QVERIFY(QMetaObject::invokeMethod(search, "forceActiveFocus"));
        QTRY_VERIFY(search->property("activeFocus").toBool());
        type(typed);
        QTRY_COMPARE(deviceCount(), names.size());
        // The names are read from the model behind the list through its count and get(), which
        // does not depend on the list having created an item for each row. Reading them in
        // sequence checks the order too.
        QObject *shown = find(QStringLiteral("shownZWaveDevices"), topPage());
        QVERIFY(shown);
        QStringList shownNames;
        for (int row = 0; row < shown->property("count").toInt(); ++row) {
            QObject *node = nullptr;
            QVERIFY(QMetaObject::invokeMethod(shown, "get", Q_RETURN_ARG(QObject *, node), Q_ARG(int, row)));
            shownNames.append(node->property("name").toString());
        }
        QCOMPARE(shownNames, names);
        QObject *noMatches = find(QStringLiteral("zwaveNoDeviceMatches"), topPage());
        QVERIFY(noMatches);
        // The note has to show exactly when nothing matches: visible for "attic", hidden for the
        // other rows, the empty search among them.
        QCOMPARE(noMatches->property("visible").toBool(), names.isEmpty());
        // Takes one picture for the whole table instead of one for each row. The QByteArray on the
        // right makes this a comparison of text and not of two pointers.
        if (QTest::currentDataTag() == QByteArray("name, any case"))
            shoot(QStringLiteral("zwave-network-search"));
        // Clearing the field has to bring all three devices back, also after "attic" has emptied
        // the list.
        search->setProperty("text", QString());
        QTRY_COMPARE(deviceCount(), 3);
    }

    void aDeviceIsIncludedWhileTheNetworkWaitsAndComesOnTop()
    {
        openHomeNetwork();
        QTRY_COMPARE(deviceCount(), 3);
        const int before = server().requests().count();
        click(find(QStringLiteral("zwaveIncludeButton"), topPage()));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.AddNode")));
        // A click sends two requests: one that ends any operation still pending, then the one
        // asked for. They can be compared without a retry because AddNode, the last of the pair,
        // has already been awaited.
        QCOMPARE(zwaveMethods(before), QStringList({"ZWave.CancelPendingOperation", "ZWave.AddNode"}));
        QCOMPARE(server().lastRequest(QStringLiteral("ZWave.AddNode")).params.value(QStringLiteral("networkUuid")).toUuid(),
                 TestZWave::homeNetworkUuid());
        // The server's notification that the network waits opens the dialog.
        QTRY_VERIFY(dialogOpen(QStringLiteral("zwaveInclusionDialog")));
        shoot(QStringLiteral("zwave-inclusion"));

        // The device joins with initialized set to false, as one that is known to the network but
        // not set up yet. The change at the end of this function sets the flag, so that later
        // functions find the dimmer ready.
        QVariantMap joining = dimmer();
        joining.insert(QStringLiteral("initialized"), false);
        QVERIFY(zwave().includeNode(joining));
        QTRY_VERIFY(!dialogOpen(QStringLiteral("zwaveInclusionDialog")));
        QTRY_COMPARE(deviceCount(), 4);
        // The position is awaited separately from the count, as the fourth row may exist before it
        // has an item at the top. The first operand guards the second against a null row on the
        // early tries.
        QTRY_VERIFY(deviceRowAt(0) && deviceRowAt(0)->objectName() == QStringLiteral("zwaveDevice_20"));
        QVERIFY(deviceRowAt(1));
        QCOMPARE(deviceRowAt(1)->objectName(), QStringLiteral("zwaveDevice_5"));

        // The controller sets it up.
        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), DimmerId, QStringLiteral("initialized"), true));
    }

    void aWaitStartedElsewhereOpensTheDialogAndCancellingEndsIt()
    {
        includedDimmer();
        openHomeNetwork();
        QTRY_COMPARE(deviceCount(), 4);
        // The flag is changed at the server without any click in the app, so the dialog can only
        // open because the page follows the network's state.
        QVERIFY(zwave().changeNetwork(TestZWave::homeNetworkUuid(), QStringLiteral("waitingForNodeAddition"), true));
        QTRY_VERIFY(dialogOpen(QStringLiteral("zwaveInclusionDialog")));

        const int before = server().requests().count();
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("zwaveInclusionDialog")), "reject"));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.CancelPendingOperation")));
        // An earlier inclusion has already caused a request of this name, so its mere presence
        // proves little. The list counted from before does prove it, and it is retried until the
        // new request is in.
        QTRY_COMPARE(zwaveMethods(before), QStringList({"ZWave.CancelPendingOperation"}));
        QTRY_VERIFY(!zwave().network(TestZWave::homeNetworkUuid()).value(QStringLiteral("waitingForNodeAddition")).toBool());
        QTRY_VERIFY(!dialogOpen(QStringLiteral("zwaveInclusionDialog")));
        QCOMPARE(deviceCount(), 4);
    }

    void aDeviceIsExcludedWhileTheNetworkWaits()
    {
        includedDimmer();
        openHomeNetwork();
        QTRY_COMPARE(deviceCount(), 4);
        const int before = server().requests().count();
        click(find(QStringLiteral("zwaveExcludeButton"), topPage()));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.RemoveNode")));
        QCOMPARE(zwaveMethods(before), QStringList({"ZWave.CancelPendingOperation", "ZWave.RemoveNode"}));
        QTRY_VERIFY(dialogOpen(QStringLiteral("zwaveExclusionDialog")));
        // Stands for the device answering the waiting network: the node disappears at the server,
        // and the dialog has to close without the user doing anything.
        QVERIFY(zwave().excludeNode(TestZWave::homeNetworkUuid(), DimmerId));
        QTRY_VERIFY(!dialogOpen(QStringLiteral("zwaveExclusionDialog")));
        // The server no longer has the dimmer either, so the next function counts three devices
        // again.
        QTRY_COMPARE(deviceCount(), 3);
        QVERIFY(!find(QStringLiteral("zwaveDevice_20"), topPage()));
    }

    void onlyAFailedDeviceIsOfferedForRemoval()
    {
        openHomeNetwork();
        QTRY_COMPARE(deviceCount(), 3);
        QObject *failed = find(QStringLiteral("zwaveDevice_") + QString::number(TestZWave::FailedId), topPage());
        QObject *plug = find(QStringLiteral("zwaveDevice_") + QString::number(TestZWave::SwitchId), topPage());
        QVERIFY(failed && plug);
        // Each device row holds a button of this name, so it is searched within the row, and
        // visibility, not existence, tells whether removal is offered.
        QObject *plugsRemove = find(QStringLiteral("removeFailedZWaveDeviceButton"), plug);
        QVERIFY(plugsRemove);
        QVERIFY(!plugsRemove->property("visible").toBool());
        QObject *remove = find(QStringLiteral("removeFailedZWaveDeviceButton"), failed);
        QVERIFY(remove);
        QVERIFY(remove->property("visible").toBool());

        click(remove);
        QObject *dialog = find(QStringLiteral("removeFailedZWaveDeviceDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(dialog->property("text").toString().contains(QStringLiteral("Garage door")));
        shoot(QStringLiteral("zwave-remove-failed"));
        const int before = server().requests().count();
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.RemoveFailedNode")));
        QCOMPARE(zwaveMethods(before), QStringList({"ZWave.CancelPendingOperation", "ZWave.RemoveFailedNode"}));
        QCOMPARE(server().lastRequest(QStringLiteral("ZWave.RemoveFailedNode")).params.value(QStringLiteral("nodeId")).toInt(),
                 TestZWave::FailedId);
        // Nothing puts the failed device back, so the home network keeps two devices from here on.
        // The functions declared below do not count them; a new one that expects three has to be
        // placed above.
        QTRY_COMPARE(deviceCount(), 2);
        QTRY_VERIFY(text(QStringLiteral("zwaveNetworkAnswer")).startsWith(QStringLiteral("Done: “Remove")));
        QCOMPARE(text(QStringLiteral("zwaveDisconnectedCount")), QStringLiteral("All devices are connected."));
    }

    void aDeviceShowsWhatItIsAndIsBusyUntilSetUp()
    {
        openHomeNetwork();
        QObject *plug = nullptr;
        // openHomeNetwork() returns once the page is on top, which can be before its devices are
        // listed, so the row is awaited.
        QTRY_VERIFY((plug = find(QStringLiteral("zwaveDevice_") + QString::number(TestZWave::SwitchId), topPage())));
        click(plug);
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
        // This pointer is used again after the device turns busy and ready, so the page has to
        // hide and show the same item rather than build a new one.
        QObject *details = find(QStringLiteral("zwaveNodeDetails"), topPage());
        QVERIFY(details);
        QVERIFY(details->property("visible").toBool());
        shoot(QStringLiteral("zwave-node"));

        // A name from the server is shown as it is, never as markup.
        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), TestZWave::SwitchId, QStringLiteral("name"),
                                   QStringLiteral("<b>Kitchen</b> plug")));
        QTRY_COMPARE(text(QStringLiteral("zwaveNodeName")), QStringLiteral("<b>Kitchen</b> plug"));
        QObject *name = find(QStringLiteral("zwaveNodeName"), topPage());
        QVERIFY(name);
        // The text property returns the raw string whether or not markup is rendered, so the
        // comparison above would pass even for bold text. Only the format proves that the tags are
        // shown as typed.
        QCOMPARE(name->property("textFormat").toInt(), int(Qt::PlainText));
        // The device is shared by the whole run, so its name is put back, as is its initialized
        // flag further down.
        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), TestZWave::SwitchId, QStringLiteral("name"),
                                   QStringLiteral("Kitchen plug")));

        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), TestZWave::SwitchId, QStringLiteral("initialized"),
                                   false));
        QObject *busy = find(QStringLiteral("zwaveNodeBusy"), topPage());
        QVERIFY(busy);
        QTRY_VERIFY(busy->property("running").toBool());
        QVERIFY(!details->property("visible").toBool());
        shoot(QStringLiteral("zwave-node-busy"));
        QVERIFY(zwave().changeNode(TestZWave::homeNetworkUuid(), TestZWave::SwitchId, QStringLiteral("initialized"),
                                   true));
        QTRY_VERIFY(details->property("visible").toBool());
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveNetworkPage")));
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("zwaveSettingsPage")));
    }

    void networksAreResetAndRemovedOnlyWhenConfirmedWithTheAnswerInWords()
    {
        // Kept to check below that the removal names exactly this network and not the home
        // network.
        const QUuid added = addedNetwork();
        openFetchedZWaveSettings();
        // A reset the controller does not answer in time.
        zwave().errors.insert(QStringLiteral("ZWave.FactoryResetNetwork"), QStringLiteral("ZWaveErrorTimeout"));
        QObject *homeRow = nullptr;
        QTRY_VERIFY((homeRow = find(QStringLiteral("zwaveNetwork_/dev/ttyACM0"), topPage())));
        click(find(QStringLiteral("zwaveNetworkMenuButton"), homeRow));
        trigger(find(QStringLiteral("zwaveFactoryResetItem"), homeRow));
        QObject *resetDialog = find(QStringLiteral("zwaveFactoryResetDialog"));
        QVERIFY(resetDialog);
        QTRY_VERIFY(resetDialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(resetDialog, "reject"));
        // Waits for visible and not for opened, because opened is already false while the dialog
        // is still fading out. The menu is used again only when the dialog is completely gone.
        QVERIFY(server().waitFor([&]() { return !resetDialog->property("visible").toBool(); }));
        click(find(QStringLiteral("zwaveNetworkMenuButton"), homeRow));
        trigger(find(QStringLiteral("zwaveFactoryResetItem"), homeRow));
        QTRY_VERIFY(resetDialog->property("opened").toBool());
        // Checked after the dialog has been rejected and opened a second time, which gives a reset
        // sent by mistake time to arrive. Zero means that neither opening nor rejecting sends
        // anything.
        QCOMPARE(server().requestCount(QStringLiteral("ZWave.FactoryResetNetwork")), 0);
        QVERIFY(QMetaObject::invokeMethod(resetDialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.FactoryResetNetwork")));
        QTRY_VERIFY(text(QStringLiteral("zwaveSettingsAnswer")).contains(QStringLiteral("did not answer in time")));
        // The error would otherwise keep answering each later reset in this run.
        zwave().errors.clear();
        shoot(QStringLiteral("zwave-settings-answer"));

        QObject *addedRow = find(QStringLiteral("zwaveNetwork_/dev/ttyUSB0"), topPage());
        QVERIFY(addedRow);
        click(find(QStringLiteral("zwaveNetworkMenuButton"), addedRow));
        trigger(find(QStringLiteral("zwaveRemoveNetworkItem"), addedRow));
        QObject *removeDialog = find(QStringLiteral("zwaveRemoveNetworkDialog"));
        QVERIFY(removeDialog);
        QTRY_VERIFY(removeDialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(removeDialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("ZWave.RemoveNetwork")));
        QCOMPARE(server().lastRequest(QStringLiteral("ZWave.RemoveNetwork")).params.value(QStringLiteral("networkUuid")).toUuid(),
                 added);
        // Of the two networks only the one on /dev/ttyACM0 is left, which the last function of
        // this class relies on when it counts one.
        QTRY_COMPARE(find(QStringLiteral("zwaveNetworkList"), topPage())->property("count").toInt(), 1);
        QTRY_COMPARE(text(QStringLiteral("zwaveSettingsAnswer")), QStringLiteral("Done: “Remove the network”."));
        backToThings();
    }

    void aServerWithoutZWaveSaysSo()
    {
        // Set before the page opens, because the page asks the server when it is opened. The
        // server's networks stay as they are; the list below is empty because Z-Wave is not
        // available, not because they were deleted.
        zwave().available = false;
        ZWaveManager *manager = openZWaveSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QObject *note = find(QStringLiteral("zwaveNetworksPlaceholder"), topPage());
        QTRY_VERIFY(note->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("addZWaveNetworkButton"), topPage())->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("zwaveNetworkList"), topPage())->property("count").toInt(), 0);
        shoot(QStringLiteral("zwave-unavailable"));
        // Put back for the next function, which expects the home network to be listed again.
        zwave().available = true;
        backToThings();
    }

    void theLinkClosedDuringTheFetchEndsTheBusyState()
    {
        // Replies are set by the number of the request, so the fetches so far have to be counted
        // first. After 12 of them the 13th gets no answer, while the 14th, made after the
        // reconnect, is answered as usual.
        const int fetches = server().requestCount(QStringLiteral("ZWave.GetNetworks"));
        server().setReply(QStringLiteral("ZWave.GetNetworks"), fetches + 1, TestServerReply::none());
        // A QPointer turns null when the manager is destroyed. Closing the link may take the page
        // and its manager away, and a plain pointer would then dangle in the wait below.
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
        // Connecting again can take longer than the five seconds the retrying macros wait by
        // default, hence the longer limit.
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool(), 15000);
        manager = openZWaveSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QVERIFY(!find(QStringLiteral("zwaveBusy"), topPage())->property("running").toBool());
        QTRY_COMPARE(find(QStringLiteral("zwaveNetworkList"), topPage())->property("count").toInt(), 1);
    }
};

// Supplies main() with the application object and runs the class. The .moc file has to be included
// below it because a class with Q_OBJECT is defined in a .cpp file and not in a header.
QTEST_MAIN(TestZWavePages)
#include "tst_zwavepages.moc"
