// The Zigbee pages against the test server: the networks of the server,
// adding one on a free adapter, opening it for joining with the seconds
// counting down, devices that join and are removed, a device's endpoints
// and bindings, the topology, and what the pages do when the network or the
// link goes away.
//
// Each function starts on the things list and opens the pages it needs
// itself; a function that works on the added network adds it first when no
// function before it did.

#include "interfacetest.h"

#include "fieldbus/zigbee/zigbeetopology.h"

#include "fieldbus/zigbee/zigbeemanager.h"
#include "fieldbus/zigbee/zigbeenetwork.h"
#include "fieldbus/zigbee/zigbeenetworks.h"
#include "testzigbee.h"

#include <QQuickItem>
#include <QtTest>

#include <utility>

class TestZigbeePages : public InterfaceTest
{
    Q_OBJECT

private:
    TestZigbee &zigbee() { return home().zigbee(); }

    ZigbeeManager *openZigbeeSettings()
    {
        QObject *settings = openServerSettingsEntry(QStringLiteral("zigbee"), QStringLiteral("zigbeeSettingsPage"));
        return settings ? qobject_cast<ZigbeeManager *>(find(QStringLiteral("zigbeeManager"), settings)) : nullptr;
    }

    // The settings page with the server's networks fetched.
    void openFetchedZigbeeSettings()
    {
        ZigbeeManager *manager = openZigbeeSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
    }

    void openNetwork(const QString &serialPort)
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("zigbeeNetwork_") + serialPort, topPage())));
        click(row);
        QTRY_VERIFY(topPageIs(QStringLiteral("zigbeeNetworkPage")));
    }

    // Opens the home network's topology and waits until its three devices
    // are drawn.
    void openHomeTopology()
    {
        openFetchedZigbeeSettings();
        openNetwork(QStringLiteral("/dev/ttyACM0"));
        click(find(QStringLiteral("zigbeeTopologyButton"), topPage()));
        QObject *nodes = nullptr;
        QTRY_VERIFY((nodes = find(QStringLiteral("zigbeeTopologyNodes"))));
        QTRY_COMPARE(nodes->property("count").toInt(), 3);
    }

    // Opens the device's page from its row on the network page.
    void openNode(const QString &ieeeAddress)
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("zigbeeNode_") + ieeeAddress, topPage())));
        click(row);
        QTRY_VERIFY(topPageIs(QStringLiteral("zigbeeNodePage")));
    }

    // The page of the dimmer switch of the home network.
    void openSwitch()
    {
        openFetchedZigbeeSettings();
        if (QTest::currentTestFailed())
            return;
        openNetwork(QStringLiteral("/dev/ttyACM0"));
        if (QTest::currentTestFailed())
            return;
        openNode(TestZigbee::switchAddress());
    }

    static QString addedPort() { return QStringLiteral("/dev/ttyUSB0"); }

    // The settings page with a network on the free adapter: added there as
    // a person adds one when no function before added it.
    void openSettingsWithAddedNetwork()
    {
        openFetchedZigbeeSettings();
        if (QTest::currentTestFailed() || find(QStringLiteral("zigbeeNetwork_") + addedPort(), topPage()))
            return;
        click(find(QStringLiteral("addZigbeeNetworkButton"), topPage()));
        QTRY_VERIFY(topPageIs(QStringLiteral("zigbeeAddNetworkPage")));
        QTRY_VERIFY(find(QStringLiteral("zigbeeAdapter_") + addedPort(), topPage()));
        set(QStringLiteral("zigbeeAdapter_") + addedPort(), "checked", true);
        click(find(QStringLiteral("zigbeeAddNetworkButton"), topPage()));
        QTRY_VERIFY(topPageIs(QStringLiteral("zigbeeSettingsPage")));
        QTRY_VERIFY(find(QStringLiteral("zigbeeNetwork_") + addedPort(), topPage()));
    }

    // The uuid of the server's network on the free adapter; null when
    // there is none.
    QUuid addedNetwork()
    {
        for (const QVariant &network : qAsConst(zigbee().networks)) {
            if (network.toMap().value(QStringLiteral("serialPort")).toString() == addedPort())
                return network.toMap().value(QStringLiteral("networkUuid")).toUuid();
        }
        return {};
    }

    ZigbeeNetwork *shownNetwork()
    {
        QObject *networkPage = topPage();
        return networkPage ? qobject_cast<ZigbeeNetwork *>(networkPage->property("network").value<QObject *>()) : nullptr;
    }

    // The device row at a position of the network page's list.
    QObject *nodeRowAt(int row)
    {
        QObject *list = find(QStringLiteral("zigbeeNodeList"));
        QQuickItem *item = nullptr;
        if (list)
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item;
    }

    QString text(const QString &name)
    {
        QObject *object = find(name);
        return object ? object->property("text").toString() : QString();
    }

    // Every item of that name below an item; a repeater's items are its
    // parent's child items, not its object children.
    static QList<QQuickItem *> itemsNamed(const QString &name, QObject *within)
    {
        QList<QQuickItem *> found;
        auto *item = qobject_cast<QQuickItem *>(within);
        if (!item)
            return found;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (child->objectName() == name)
                found.append(child);
            found += itemsNamed(name, child);
        }
        return found;
    }

    // Scrolls the page so that the item stands in its upper part.
    static void scrollTo(QObject *flickable, QObject *item)
    {
        auto *view = qobject_cast<QQuickItem *>(flickable);
        auto *target = qobject_cast<QQuickItem *>(item);
        QVERIFY(view && target);
        auto *content = view->property("contentItem").value<QQuickItem *>();
        QVERIFY(content);
        const qreal bottom = qMax(0.0, view->property("contentHeight").toReal() - view->height());
        const qreal y = target->mapToItem(content, QPointF(0, 0)).y() - view->height() / 3;
        view->setProperty("contentY", qBound(0.0, y, bottom));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void init() { returnHome(); }

    void theSettingsPageShowsTheNetworksWithTheirAdaptersAndDisconnectedDevices()
    {
        ZigbeeManager *manager = openZigbeeSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QTRY_COMPARE(find(QStringLiteral("zigbeeNetworkList"))->property("count").toInt(), 2);
        QObject *home = find(QStringLiteral("zigbeeNetwork_/dev/ttyACM0"));
        QTRY_COMPARE(find(QStringLiteral("zigbeeAdapterName"), home)->property("text").toString(),
                     QStringLiteral("NXP JN5189 Zigbee module"));
        QCOMPARE(find(QStringLiteral("zigbeeNetworkState"), home)->property("text").toString(), QStringLiteral("Online"));
        // The unreachable dimmer switch.
        QTRY_VERIFY(find(QStringLiteral("zigbeeDisconnectedCount"), home)->property("text").toString().startsWith("1 "));
        QObject *second = find(QStringLiteral("zigbeeNetwork_/dev/ttyUSB1"));
        QCOMPARE(find(QStringLiteral("zigbeeNetworkState"), second)->property("text").toString(), QStringLiteral("Offline"));
        QVERIFY(!find(QStringLiteral("zigbeeNetworksPlaceholder"))->property("visible").toBool());
        shoot(QStringLiteral("zigbee-networks"));
    }

    void aNetworkIsAddedOnTheFreeAdapterOnOneChannel()
    {
        openFetchedZigbeeSettings();
        click(find(QStringLiteral("addZigbeeNetworkButton"), topPage()));
        QTRY_VERIFY(find(QStringLiteral("zigbeeAddNetworkPage")));
        // Only the free ones, in their two groups.
        QTRY_VERIFY(find(QStringLiteral("zigbeeAdapter_/dev/ttyUSB0")));
        QVERIFY(find(QStringLiteral("zigbeeSerialPort_/dev/ttyS0")));
        QVERIFY(!find(QStringLiteral("zigbeeAdapter_/dev/ttyACM0")));
        QVERIFY(!find(QStringLiteral("zigbeeAdapter_/dev/ttyUSB1")));

        // A plain port asks for the backend and the baud rate.
        set(QStringLiteral("zigbeeSerialPort_/dev/ttyS0"), "checked", true);
        QTRY_VERIFY(find(QStringLiteral("zigbeeBackendBox"))->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("zigbeeBackendBox"))->property("count").toInt(), 2);
        shoot(QStringLiteral("zigbee-add-network"));

        set(QStringLiteral("zigbeeAdapter_/dev/ttyUSB0"), "checked", true);
        QTRY_VERIFY(!find(QStringLiteral("zigbeeBackendBox"))->property("visible").toBool());
        // Any channel, the light-link channels, then 11 to 26.
        QObject *channels = find(QStringLiteral("zigbeeChannelBox"));
        QVERIFY(channels);
        QCOMPARE(channels->property("count").toInt(), 18);
        channels->setProperty("currentIndex", 11);
        QCOMPARE(channels->property("currentText").toString(), QStringLiteral("Channel 20"));
        click(find(QStringLiteral("zigbeeAddNetworkButton")));

        QVERIFY(server().waitForRequest(QStringLiteral("Zigbee.AddNetwork")));
        const QVariantMap params = server().lastRequest(QStringLiteral("Zigbee.AddNetwork")).params;
        QCOMPARE(params.value(QStringLiteral("serialPort")).toString(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(params.value(QStringLiteral("backend")).toString(), QStringLiteral("deCONZ"));
        QCOMPARE(params.value(QStringLiteral("baudRate")).toInt(), 38400);
        QCOMPARE(params.value(QStringLiteral("channelMask")).toUInt(), 0x100000u);
        // Back on the settings page with the new network.
        QTRY_VERIFY(!find(QStringLiteral("zigbeeAddNetworkPage")));
        QTRY_VERIFY(find(QStringLiteral("zigbeeNetwork_/dev/ttyUSB0")));
        QVERIFY(!zigbee().networks.last().toMap().value(QStringLiteral("networkUuid")).toUuid().isNull());
    }

    void anAdapterTakenByAnotherNetworkIsRefusedInWords()
    {
        openFetchedZigbeeSettings();
        zigbee().errors.insert(QStringLiteral("Zigbee.AddNetwork"), QStringLiteral("ZigbeeErrorAdapterAlreadyInUse"));
        click(find(QStringLiteral("addZigbeeNetworkButton"), topPage()));
        QTRY_VERIFY(find(QStringLiteral("zigbeeSerialPort_/dev/ttyS0")));
        set(QStringLiteral("zigbeeSerialPort_/dev/ttyS0"), "checked", true);
        click(find(QStringLiteral("zigbeeAddNetworkButton")));
        QObject *answer = find(QStringLiteral("zigbeeAddNetworkAnswer"));
        QVERIFY(answer);
        QTRY_VERIFY(answer->property("text").toString().contains(QStringLiteral("already uses")));
        zigbee().errors.clear();
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(!find(QStringLiteral("zigbeeAddNetworkPage")));
    }

    void theNewNetworkOpensForJoiningAndCountsDown()
    {
        openSettingsWithAddedNetwork();
        openNetwork(addedPort());
        ZigbeeNetwork *network = shownNetwork();
        QVERIFY(network);
        QCOMPARE(network->networkUuid(), addedNetwork());
        network->setCountdownInterval(40);
        QCOMPARE(text(QStringLiteral("zigbeePermitJoinText")), QStringLiteral("New devices cannot join now."));

        click(find(QStringLiteral("zigbeeOpenButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("Zigbee.SetPermitJoin")));
        QCOMPARE(server().lastRequest(QStringLiteral("Zigbee.SetPermitJoin")).params.value(QStringLiteral("duration")).toInt(), 120);
        const QRegularExpression open(QStringLiteral("^Open for (\\d+) s$"));
        QTRY_VERIFY(open.match(text(QStringLiteral("zigbeePermitJoinText"))).hasMatch());
        const int first = open.match(text(QStringLiteral("zigbeePermitJoinText"))).captured(1).toInt();
        QVERIFY(first <= 120 && first > 0);
        QTRY_VERIFY(open.match(text(QStringLiteral("zigbeePermitJoinText"))).captured(1).toInt() < first);
        QObject *progress = find(QStringLiteral("zigbeePermitJoinProgress"));
        QVERIFY(progress);
        QVERIFY(progress->property("visible").toBool());
        QVERIFY(progress->property("value").toDouble() < 1.0);
        QObject *extend = find(QStringLiteral("zigbeeExtendButton"));
        QVERIFY(extend);
        QVERIFY(extend->property("visible").toBool());
        shoot(QStringLiteral("zigbee-network-open"));

        click(find(QStringLiteral("zigbeeCloseButton")));
        QTRY_COMPARE(text(QStringLiteral("zigbeePermitJoinText")), QStringLiteral("New devices cannot join now."));
        QCOMPARE(server().lastRequest(QStringLiteral("Zigbee.SetPermitJoin")).params.value(QStringLiteral("duration")).toInt(), 0);
        QVERIFY(!progress->property("visible").toBool());
    }

    void aJoiningDeviceComesOnTopAndIsRemoved()
    {
        openSettingsWithAddedNetwork();
        openNetwork(addedPort());
        const QUuid added = addedNetwork();
        QObject *list = find(QStringLiteral("zigbeeNodeList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 0);
        const QString first = QStringLiteral("00:17:88:01:0b:00:00:01");
        const QString second = QStringLiteral("00:17:88:01:0b:00:00:02");
        zigbee().announceNode(TestZigbee::nodeMap(added, first, 0x0101, QStringLiteral("EndDevice"),
                                                  QStringLiteral("Philips"), QStringLiteral("SML001"), true, 160));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        // A later one, with a lower address, still comes first.
        zigbee().announceNode(TestZigbee::nodeMap(added, second, 0x0001, QStringLiteral("Router"),
                                                  QStringLiteral("innr"), QStringLiteral("SP 120"), true, 210));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QTRY_VERIFY(nodeRowAt(0) && nodeRowAt(0)->objectName() == QStringLiteral("zigbeeNode_") + second);
        QVERIFY(nodeRowAt(1));
        QCOMPARE(nodeRowAt(1)->objectName(), QStringLiteral("zigbeeNode_") + first);

        click(find(QStringLiteral("removeZigbeeNodeButton"), nodeRowAt(0)));
        QObject *dialog = find(QStringLiteral("removeZigbeeNodeDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(dialog->property("text").toString().contains(QStringLiteral("innr SP 120")));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("Zigbee.RemoveNode")));
        QCOMPARE(server().lastRequest(QStringLiteral("Zigbee.RemoveNode")).params.value(QStringLiteral("ieeeAddress")).toString(),
                 second);
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QTRY_COMPARE(text(QStringLiteral("zigbeeNetworkAnswer")), QStringLiteral("Done: “Remove the device”."));
    }

    void theNetworkIsRemovedFromItsPage()
    {
        openSettingsWithAddedNetwork();
        openNetwork(addedPort());
        click(find(QStringLiteral("zigbeeRemoveNetworkButton"), topPage()));
        QObject *dialog = find(QStringLiteral("zigbeeRemoveNetworkDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("Zigbee.RemoveNetwork")));
        QTRY_VERIFY(!find(QStringLiteral("zigbeeNetworkPage")));
        QTRY_COMPARE(find(QStringLiteral("zigbeeNetworkList"))->property("count").toInt(), 2);
        QVERIFY(!find(QStringLiteral("zigbeeNetwork_/dev/ttyUSB0")));
    }

    void theHomeNetworkShowsItsDevicesAndADevicesDetails()
    {
        openFetchedZigbeeSettings();
        openNetwork(QStringLiteral("/dev/ttyACM0"));
        // The coordinator is not among the devices.
        QTRY_COMPARE(find(QStringLiteral("zigbeeNodeList"))->property("count").toInt(), 3);
        QVERIFY(!find(QStringLiteral("zigbeeNode_") + TestZigbee::coordinatorAddress()));
        shoot(QStringLiteral("zigbee-network"));

        // The search finds a device by its maker or model, whatever the case.
        QObject *list = find(QStringLiteral("zigbeeNodeList"));
        QObject *search = find(QStringLiteral("zigbeeNodeSearch"));
        QVERIFY(list && search);
        QVERIFY(QMetaObject::invokeMethod(search, "forceActiveFocus"));
        QTRY_VERIFY(search->property("activeFocus").toBool());
        type(QStringLiteral("PHILIPS"));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QTRY_VERIFY(find(QStringLiteral("zigbeeNode_") + TestZigbee::switchAddress()));
        shoot(QStringLiteral("zigbee-network-search"));
        search->setProperty("text", QStringLiteral("lumi.weather"));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QTRY_VERIFY(find(QStringLiteral("zigbeeNode_") + TestZigbee::sensorAddress()));
        search->setProperty("text", QStringLiteral("nothing like it"));
        QTRY_COMPARE(list->property("count").toInt(), 0);
        QCOMPARE(text(QStringLiteral("zigbeeNoNodesHint")), QStringLiteral("No device matches the search."));
        search->setProperty("text", QString());
        QTRY_COMPARE(list->property("count").toInt(), 3);

        openNode(TestZigbee::switchAddress());
        QCOMPARE(text(QStringLiteral("zigbeeNodeAddress")), TestZigbee::switchAddress());
        QStringList clusters;
        QObject *endpoint = nullptr;
        QTRY_VERIFY((endpoint = find(QStringLiteral("zigbeeEndpoint_2"))));
        for (const QQuickItem *label : itemsNamed(QStringLiteral("zigbeeInputCluster"), endpoint))
            clusters.append(label->property("text").toString());
        // In words, not the library's key names.
        QVERIFY2(clusters.contains(QStringLiteral("Maker-specific")), qPrintable(clusters.join(", ")));
        QVERIFY(clusters.contains(QStringLiteral("Power configuration")));
        shoot(QStringLiteral("zigbee-node"));
    }

    void aBindingIsMadeToAGroupAndRemoved()
    {
        openSwitch();
        ZigbeeNetwork *network = nullptr;
        QObject *nodePage = find(QStringLiteral("zigbeeNodePage"));
        QVERIFY(nodePage);
        network = qobject_cast<ZigbeeNetwork *>(nodePage->property("network").value<QObject *>());
        QVERIFY(network);
        const auto bindings = [&]() {
            QObject *node = nodePage->property("node").value<QObject *>();
            return node ? node->property("bindings").toList().count() : -1;
        };
        QCOMPARE(bindings(), 2);

        set(QStringLiteral("zigbeeBindToGroup"), "checked", true);
        set(QStringLiteral("zigbeeBindingGroup"), "value", 5);
        click(find(QStringLiteral("zigbeeBindButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("Zigbee.CreateBinding")));
        const QVariantMap params = server().lastRequest(QStringLiteral("Zigbee.CreateBinding")).params;
        QCOMPARE(params.value(QStringLiteral("destinationGroupAddress")).toInt(), 5);
        QCOMPARE(params.value(QStringLiteral("sourceAddress")).toString(), TestZigbee::switchAddress());
        QVERIFY(!params.contains(QStringLiteral("destinationAddress")));
        QTRY_COMPARE(bindings(), 3);
        QTRY_VERIFY(text(QStringLiteral("zigbeeNodeAnswer")).startsWith(QStringLiteral("Done: “Bind to group")));
        QObject *flickable = find(QStringLiteral("zigbeeNodeFlickable"), nodePage);
        QVERIFY(flickable);
        flickable->setProperty("contentY", flickable->property("contentHeight").toReal()
                                                   - flickable->property("height").toReal());
        shoot(QStringLiteral("zigbee-node-bindings"));

        QList<QQuickItem *> rows;
        QTRY_COMPARE((rows = itemsNamed(QStringLiteral("zigbeeBinding"), nodePage)).count(), 3);
        click(find(QStringLiteral("removeZigbeeBindingButton"), rows.last()));
        // Removing a binding asks first.
        QObject *confirm = find(QStringLiteral("confirmDialog"));
        QVERIFY(confirm);
        QTRY_VERIFY(confirm->property("opened").toBool());
        shoot(QStringLiteral("zigbee-remove-binding-confirm"));
        click(find(QStringLiteral("confirmButton")));
        QVERIFY(server().waitForRequest(QStringLiteral("Zigbee.RemoveBinding")));
        QCOMPARE(server().lastRequest(QStringLiteral("Zigbee.RemoveBinding")).params.value(QStringLiteral("destinationGroupAddress")).toInt(), 5);
        QTRY_COMPARE(bindings(), 2);
    }

    // The target's endpoints are offered with the clusters they serve; the
    // one chosen is the one the server is asked to bind to.
    void aBindingToADeviceReachesTheEndpointChosenByItsClusters()
    {
        openSwitch();
        QObject *nodePage = find(QStringLiteral("zigbeeNodePage"));
        QVERIFY(nodePage);
        // A question still fading out takes the pointer.
        QObject *confirm = find(QStringLiteral("confirmDialog"));
        QTRY_VERIFY(!confirm || !confirm->property("visible").toBool());
        const QString relay = QStringLiteral("00:12:4b:00:00:00:00:21");
        const QString newcomer = QStringLiteral("00:12:4b:00:00:00:00:22");
        QVariantMap relayNode = TestZigbee::nodeMap(TestZigbee::homeNetworkUuid(), relay, 0x2121,
                                                    QStringLiteral("Router"), QStringLiteral("innr"),
                                                    QStringLiteral("SP 242 <b>double</b>"), true, 200);
        relayNode.insert(QStringLiteral("endpoints"),
                         QVariantList{TestZigbee::endpointMap(1, {0x0000, 0x0003, 0x0006}, {0x0019}),
                                      TestZigbee::endpointMap(2, {0x0006, 0x0008}, {})});
        zigbee().announceNode(relayNode);
        // Joined, but not yet asked what it offers.
        zigbee().announceNode(TestZigbee::nodeMap(TestZigbee::homeNetworkUuid(), newcomer, 0x2222,
                                                  QStringLiteral("EndDevice"), QStringLiteral("Sonoff"),
                                                  QStringLiteral("SNZB-01"), true, 120));

        set(QStringLiteral("zigbeeBindToDevice"), "checked", true);
        QObject *clusterBox = find(QStringLiteral("zigbeeBindingCluster"));
        QVERIFY(clusterBox);
        // The switch's first endpoint switches lights on and off.
        QTRY_VERIFY(clusterBox->property("count").toInt() > 3);
        clusterBox->setProperty("currentIndex", 3);
        QCOMPARE(clusterBox->property("displayText").toString(), QStringLiteral("On/Off"));

        QObject *targetBox = find(QStringLiteral("zigbeeBindingTarget"));
        QVERIFY(targetBox);
        const auto chooseTarget = [&](const QString &ieeeAddress) {
            return QTest::qWaitFor([&]() {
                for (int row = 0; row < targetBox->property("count").toInt(); ++row) {
                    targetBox->setProperty("currentIndex", row);
                    QObject *target = targetBox->property("target").value<QObject *>();
                    if (target && target->property("ieeeAddress").toString() == ieeeAddress)
                        return true;
                }
                return false;
            }, TestBounds::pageSettles());
        };
        // The device is no target of its own binding.
        const QStringList targets = shownValues(QStringLiteral("zigbeeBindingTargets"), "ieeeAddress");
        QVERIFY(targets.contains(relay));
        QVERIFY2(!targets.contains(TestZigbee::switchAddress()), qPrintable(targets.join(QStringLiteral(", "))));
        QVERIFY(chooseTarget(relay));
        // The device's name as the server wrote it.
        QCOMPARE(targetBox->property("displayText").toString(), QStringLiteral("innr SP 242 <b>double</b>"));
        QObject *endpoints = find(QStringLiteral("zigbeeBindingTargetEndpoint"));
        QVERIFY(endpoints);
        QTRY_COMPARE(endpoints->property("count").toInt(), 2);
        QVERIFY(endpoints->property("visible").toBool());
        QCOMPARE(endpoints->property("displayText").toString(),
                 QStringLiteral("Endpoint 1 — Basic, Identify, On/Off"));
        QObject *flickable = find(QStringLiteral("zigbeeNodeFlickable"), nodePage);
        QObject *popup = endpoints->property("popup").value<QObject *>();
        QVERIFY(flickable && popup);
        scrollTo(flickable, endpoints);
        tap(endpoints);
        QTRY_VERIFY(popup->property("opened").toBool());
        shoot(QStringLiteral("zigbee-binding-target-endpoints"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
        endpoints->setProperty("currentIndex", 1);
        QCOMPARE(endpoints->property("displayText").toString(), QStringLiteral("Endpoint 2 — On/Off, Level control"));

        QObject *bind = find(QStringLiteral("zigbeeBindButton"));
        QVERIFY(bind);
        QVERIFY(bind->property("enabled").toBool());
        const int created = server().requestCount(QStringLiteral("Zigbee.CreateBinding"));
        click(bind);
        QVERIFY(server().waitForRequests(QStringLiteral("Zigbee.CreateBinding"), created + 1));
        const QVariantMap params = server().lastRequest(QStringLiteral("Zigbee.CreateBinding")).params;
        QCOMPARE(params.value(QStringLiteral("destinationAddress")).toString(), relay);
        QCOMPARE(params.value(QStringLiteral("destinationEndpointId")).toInt(), 2);
        QCOMPARE(params.value(QStringLiteral("sourceEndpointId")).toInt(), 1);
        QCOMPARE(params.value(QStringLiteral("clusterId")).toInt(), 0x0006);
        QVERIFY(!params.contains(QStringLiteral("destinationGroupAddress")));
        QTRY_VERIFY(text(QStringLiteral("zigbeeNodeAnswer")).startsWith(QStringLiteral("Done: “Bind to innr SP 242")));
        QList<QQuickItem *> rows;
        QTRY_COMPARE((rows = itemsNamed(QStringLiteral("zigbeeBinding"), nodePage)).count(), 3);

        // A device without endpoints cannot be bound to, and says why.
        QVERIFY(chooseTarget(newcomer));
        QObject *none = find(QStringLiteral("zigbeeBindingNoEndpoints"));
        QVERIFY(none);
        QTRY_VERIFY(none->property("visible").toBool());
        QVERIFY(!endpoints->property("visible").toBool());
        QVERIFY(!bind->property("enabled").toBool());
        scrollTo(flickable, none);
        shoot(QStringLiteral("zigbee-binding-no-endpoints"));
        // A group needs no endpoint.
        set(QStringLiteral("zigbeeBindToGroup"), "checked", true);
        QTRY_VERIFY(bind->property("enabled").toBool());
        QVERIFY(!none->property("visible").toBool());

        QVERIFY(zigbee().leaveNode(TestZigbee::homeNetworkUuid(), relay));
        QVERIFY(zigbee().leaveNode(TestZigbee::homeNetworkUuid(), newcomer));
        QTRY_VERIFY(!targetBox->property("target").value<QObject *>()
                    || targetBox->property("target").value<QObject *>()->property("ieeeAddress").toString() != newcomer);
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(!find(QStringLiteral("zigbeeNodePage")));
    }

    void theTopologyFollowsTheDevices()
    {
        // The coordinator in the middle, the others around it.
        openHomeTopology();
        QObject *nodes = find(QStringLiteral("zigbeeTopologyNodes"));
        QVERIFY(nodes);
        QVERIFY(find(QStringLiteral("zigbeeTopologyNode_") + TestZigbee::coordinatorAddress()));
        // A line for each neighbor table entry naming a device of the
        // network: the coordinator's two, the bulb's two, the sensor's one.
        QObject *links = find(QStringLiteral("zigbeeTopologyLinks"));
        QVERIFY(links);
        QTRY_COMPARE(links->property("count").toInt(), 5);
        shoot(QStringLiteral("zigbee-topology"));

        const int refreshes = server().requestCount(QStringLiteral("Zigbee.RefreshNeighborTables"));
        click(find(QStringLiteral("zigbeeRefreshTopologyButton")));
        QVERIFY(server().waitForRequests(QStringLiteral("Zigbee.RefreshNeighborTables"), refreshes + 1));

        zigbee().announceNode(TestZigbee::nodeMap(TestZigbee::homeNetworkUuid(), QStringLiteral("00:12:4b:00:00:00:00:07"),
                                                  0x4444, QStringLiteral("EndDevice"), QStringLiteral("Sonoff"),
                                                  QStringLiteral("SNZB-02"), true, 90));
        QTRY_COMPARE(nodes->property("count").toInt(), 4);
        QVERIFY(find(QStringLiteral("zigbeeTopologyNode_00:12:4b:00:00:00:00:07")));
        QVERIFY(zigbee().leaveNode(TestZigbee::homeNetworkUuid(), QStringLiteral("00:12:4b:00:00:00:00:07")));
        QTRY_COMPARE(nodes->property("count").toInt(), 3);
        backToThings();
    }

    // A network of more devices than a drawing holds apart is not drawn;
    // the page says so, and draws the network again once it is smaller.
    void aNetworkTooLargeToDrawSaysSo()
    {
        openHomeTopology();
        QObject *nodes = find(QStringLiteral("zigbeeTopologyNodes"));
        QVERIFY(nodes);
        QObject *tooLarge = find(QStringLiteral("zigbeeTopologyTooLarge"));
        QVERIFY(tooLarge);
        QVERIFY(!tooLarge->property("visible").toBool());

        QStringList added;
        for (int i = 0; i <= ZigbeeTopology::MostDrawnDevices; ++i) {
            added << QStringLiteral("00:12:4b:00:00:01:%1:%2").arg(i / 256, 2, 16, QLatin1Char('0')).arg(i % 256, 2, 16, QLatin1Char('0'));
            zigbee().announceNode(TestZigbee::nodeMap(TestZigbee::homeNetworkUuid(), added.last(), 0x2000 + i,
                                                      QStringLiteral("EndDevice"), QStringLiteral("Sonoff"),
                                                      QStringLiteral("SNZB-02"), true, 90));
        }
        // The page says so once the network passes what is drawn, while
        // the last devices still come in: it counts all once they are in.
        QTRY_VERIFY(tooLarge->property("visible").toBool());
        const QString everyDevice = QString::number(ZigbeeTopology::MostDrawnDevices + 5);
        QTRY_VERIFY2(tooLarge->property("text").toString().contains(everyDevice),
                     qPrintable(tooLarge->property("text").toString()));
        QCOMPARE(nodes->property("count").toInt(), 0);
        QCOMPARE(find(QStringLiteral("zigbeeTopologyLinks"))->property("count").toInt(), 0);
        shoot(QStringLiteral("zigbee-topology-too-large"));

        for (const QString &node : std::as_const(added))
            QVERIFY(zigbee().leaveNode(TestZigbee::homeNetworkUuid(), node));
        QTRY_COMPARE(nodes->property("count").toInt(), 3);
        QVERIFY(!tooLarge->property("visible").toBool());
        backToThings();
    }

    void aNetworkRemovedWhileItsPageIsOpenLeavesNothingDangling()
    {
        openZigbeeSettings();
        openNetwork(QStringLiteral("/dev/ttyUSB1"));
        QPointer<QObject> proxy = find(QStringLiteral("zigbeeNodesProxy"), topPage());
        QVERIFY(proxy);
        QVERIFY(proxy->property("zigbeeNodes").value<QObject *>());

        zigbee().networks.removeLast();
        server().sendNotification(QStringLiteral("Zigbee.NetworkRemoved"),
                                  {{QStringLiteral("networkUuid"), TestZigbee::secondNetworkUuid()}});
        QObject *gone = find(QStringLiteral("zigbeeNetworkGone"), topPage());
        QVERIFY(gone);
        QTRY_VERIFY(gone->property("visible").toBool());
        QVERIFY(proxy);
        QVERIFY(!proxy->property("zigbeeNodes").value<QObject *>());
        QCOMPARE(proxy->property("count").toInt(), 0);
        shoot(QStringLiteral("zigbee-network-gone"));

        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(find(QStringLiteral("zigbeeNetworkList"))->property("count").toInt(), 1);
        backToThings();
    }

    void aServerWithoutZigbeeSaysSo()
    {
        TestZigbee &server = zigbee();
        const QStringList backends = std::exchange(server.backends, {});
        const QVariantList adapters = std::exchange(server.adapters, {});
        const QVariantList networks = std::exchange(server.networks, {});
        ZigbeeManager *manager = openZigbeeSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QObject *note = find(QStringLiteral("zigbeeNetworksPlaceholder"), topPage());
        QTRY_VERIFY(note->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("addZigbeeNetworkButton"), topPage())->property("visible").toBool());
        shoot(QStringLiteral("zigbee-unavailable"));
        server.backends = backends;
        server.adapters = adapters;
        server.networks = networks;
        backToThings();
    }

    // Back on the link, the program drops the pages it cannot bring back
    // all at once: a device's page goes together with the settings page
    // that held its network, and reads none of its bindings once they are
    // gone.
    void theLinkLostOnADevicesPageTakesItsPagesAway()
    {
        openSwitch();
        // Its bindings are listed.
        QTRY_VERIFY(!itemsNamed(QStringLiteral("zigbeeBinding"), topPage()).isEmpty());

        server().closeConnections();
        // Back to the server's settings, which are kept.
        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(QStringLiteral("serverSettingsPage")), 15000);
        QCOMPARE(page(), QStringLiteral("main"));
        QVERIFY(!find(QStringLiteral("zigbeeNodePage")));
        backToThings();
    }

    void theLinkClosedDuringTheFetchEndsTheBusyState()
    {
        // Only this fetch's network list is held back.
        const int fetches = server().requestCount(QStringLiteral("Zigbee.GetNetworks"));
        server().setReply(QStringLiteral("Zigbee.GetNetworks"), fetches + 1, TestServerReply::none());
        QPointer<ZigbeeManager> manager = openZigbeeSettings();
        QVERIFY(manager);
        QVERIFY(server().waitForRequests(QStringLiteral("Zigbee.GetNetworks"), fetches + 1));
        QVERIFY(manager->fetchingData());
        QVERIFY(find(QStringLiteral("zigbeeBusy"), topPage())->property("running").toBool());
        shoot(QStringLiteral("zigbee-fetching"));

        server().closeConnections();
        // The fetch ends, or goes with the page when the server's view
        // closes with the link.
        QTRY_VERIFY(!manager || !manager->fetchingData());
        // The program connects again; a new page fetches and is done.
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool(), 15000);
        manager = openZigbeeSettings();
        QVERIFY(manager);
        QTRY_VERIFY(!manager->fetchingData());
        QVERIFY(!find(QStringLiteral("zigbeeBusy"), topPage())->property("running").toBool());
        // Every network the server has.
        QTRY_COMPARE(find(QStringLiteral("zigbeeNetworkList"), topPage())->property("count").toInt(),
                     int(zigbee().networks.count()));
    }
};

QTEST_MAIN(TestZigbeePages)
#include "tst_zigbeepages.moc"
