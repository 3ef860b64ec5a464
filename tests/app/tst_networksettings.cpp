// The network settings as a person uses them, against the test server's
// network manager and network information: the server's interfaces, and,
// for a server that does not describe them, the switches, the Wi-Fi
// networks and the wired connections of its network manager; and the
// gateway LAN. A question of these pages that failed is never taken for an
// answer.
//
// With ZINTU_SCREENSHOT_DIR set, the pages are saved there; see
// interfacetest.h.

#include "interfacetest.h"

#include "testbounds.h"
#include "testnetworkinfo.h"
#include "testnetworkmanager.h"

#include "connection/session/jsonrpcclient.h"
#include "connection/session/jsonrpcmessagepump.h"
#include "experiences/ngw/ngwregistration.h"

#include <QJsonDocument>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

// Drives the app's network pages by clicks and keys on objects found by name, and checks both what
// the pages show and which requests reach the test server. One connection, made in initTestCase,
// serves all the tests, so the server's state and its request counts carry over from one test to
// the next. A test therefore counts a method's requests before it acts and compares with that
// count, and puts back server state that a later one relies on. Whether the interface list or the
// network manager's page opens follows from networkInfo().supported, which has to be set before
// the page is opened.
class TestNetworkSettings : public InterfaceTest
{
    Q_OBJECT

private:
    void openNetworkSettings()
    {
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QObject *entry = nullptr;
        // QTRY_VERIFY evaluates its expression again on each try, so the assignment inside it
        // looks the entry up afresh until it exists. After the macro passes, the pointer is the
        // one that was just found.
        QTRY_VERIFY((entry = find(QStringLiteral("serverSettingsEntry_network"))));
        click(entry);
        QTRY_VERIFY(find(QStringLiteral("networkSettingsPage")));
    }

    // The network settings of a server that describes its interfaces, with
    // their list filled.
    void openInterfaceList()
    {
        // Set here as well as in openNetworkManager, because the server outlives each test and may
        // still hold the other value. It comes before the page opens, so that the page's first
        // question already gets the right answer.
        home().networkInfo().supported = true;
        openNetworkSettings();
        QTRY_VERIFY(find(QStringLiteral("interfaceRow_eth0")));
    }

    // The network settings of a server that does not describe its
    // interfaces: its network manager's page, with its devices listed.
    void openNetworkManager()
    {
        home().networkInfo().supported = false;
        // Tall enough for the Wi-Fi networks below the devices.
        resize(960, 1100);
        openNetworkSettings();
        // Both cards are awaited here, so that the tests can look up things within them right
        // after this call without waiting again.
        QTRY_VERIFY(find(QStringLiteral("wiredDevice_eth0")));
        QTRY_VERIFY(find(QStringLiteral("wirelessDevice_wlan0")));
    }

    // The network manager's page after a scan of wlan0: the networks it
    // sees are listed.
    void openScannedNetworks()
    {
        openNetworkManager();
        QObject *scan = nullptr;
        // The button has to be both found and visible before it is clicked. It is looked up within
        // the card of wlan0, which keeps the search to that device.
        QTRY_VERIFY((scan = find(QStringLiteral("scanButton"), find(QStringLiteral("wirelessDevice_wlan0"))))
                    && scan->property("visible").toBool());
        click(scan);
        // The scan is answered later than the click. A network's row in the card is the sign that
        // the list has been filled and that rows can be clicked.
        QTRY_VERIFY(find(QStringLiteral("wifiNetwork_Neighbour"), find(QStringLiteral("wirelessDevice_wlan0"))));
    }

    // Flips a switch from the keyboard, as a person would.
    void toggle(QObject *control)
    {
        QVERIFY(control);
        QVERIFY(QMetaObject::invokeMethod(control, "forceActiveFocus"));
        // The space key goes to whatever has the focus, so the key is held back until the focus is
        // in this control. Without the wait it could flip or press something else.
        QTRY_VERIFY(focusIsIn(control->objectName()));
        key(Qt::Key_Space);
    }

    // Reads the names row by row from the list's proxy, so the result has the order in which the
    // page shows them, and what the page filters out is missing. Without the proxy the list is
    // empty rather than a failure, which lets callers poll with QTRY_COMPARE while the page is
    // still being built.
    QStringList shownInterfaces()
    {
        QObject *proxy = find(QStringLiteral("shownInterfaces"));
        QStringList names;
        for (int row = 0; proxy && row < proxy->property("count").toInt(); ++row) {
            QVariantMap entry;
            // The call goes by name, and the type in Q_RETURN_ARG has to match what the method
            // returns. If the call fails, the entry stays empty and adds an empty name, which none
            // of the expected lists contains, so the comparison fails.
            QMetaObject::invokeMethod(proxy, "get", Q_RETURN_ARG(QVariantMap, entry), Q_ARG(int, row));
            names.append(entry.value(QStringLiteral("name")).toString());
        }
        return names;
    }

    // The text of the shown object of that name; empty without one.
    QString text(const QString &name, QObject *within = nullptr)
    {
        QObject *object = find(name, within);
        // A hidden object counts as no text, just as a missing one does. Comparing with an empty
        // string therefore asks whether a person can read anything there, not whether the object
        // exists.
        return object && object->property("visible").toBool() ? object->property("text").toString() : QString();
    }

    // A dialog that is not found counts as closed, so waiting for it to close also passes once the
    // object is gone.
    bool dialogOpen(const QString &name)
    {
        QObject *dialog = find(name);
        return dialog && dialog->property("opened").toBool();
    }

    // Waits for the next request of the method and gives its params.
    QVariantMap nextRequest(const QString &method, int before)
    {
        // The count has to be taken before the action that sends the request. With 3 requests
        // before, this waits for the fourth. When it does not come in time the result is an empty
        // map, which differs from all the params the tests expect, so their comparison fails.
        if (!server().waitForRequests(method, before + 1))
            return {};
        // These are the params of the newest request, so they belong to the awaited one only as
        // long as the action sends a single request of this method.
        return server().lastRequest(method).params;
    }

private slots:
    void initTestCase()
    {
        // The gateway LAN's page is offered where the server has it.
        server().setExperience(QStringLiteral("Ngw"), QStringLiteral("1.0"));
        // The server listens before the app starts, because its address is handed over on the
        // command line and the app connects from there.
        QVERIFY(server().listen());
        // The callback registers the gateway LAN's QML types; its page is opened by some rows of
        // the first test. The engine it is given is not needed for that.
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()},
                      [](QQmlApplicationEngine *) { Zintu::Ngw::registerQmlTypes(); }));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Runs before each test function and before each data row, so a test that stopped half way
    // does not hand its open page to the next one.
    void init() { returnHome(); }

    // The placeholder column does more than name the object to look at: the test also builds the
    // name of the button that asks again and the name of the screenshot from it. The failure
    // column is a word that the test turns into a reply.
    void whatCouldNotBeLoadedIsNeverTakenForNothing_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("why");
        const QString backend = QStringLiteral("Network.GetBackendInfo");
        const QString interfaces = QStringLiteral("Network.GetInterfaces");
        const QString lan = QStringLiteral("Ngw.GetLanConfiguration");
        const QString noAnswer = QStringLiteral("The server did not answer in time.");
        // A server without the network information refuses the question:
        // its network manager's page shows instead.
        QTest::newRow("back-end, not answered in time")
                << backend << "not answered" << "networkInfoPlaceholder" << noAnswer;
        // Here an answer does arrive, but its params are an empty array. The reason shown has to
        // differ from that of a question that was not answered at all.
        QTest::newRow("back-end, unreadable") << backend << "unreadable" << "networkInfoPlaceholder"
                                              << "The server's answer could not be read.";
        QTest::newRow("interfaces, refused") << interfaces << "refused" << "noInterfacesLabel"
                                             << "The server refused it: Not now";
        QTest::newRow("interfaces, not answered in time")
                << interfaces << "not answered" << "noInterfacesLabel" << noAnswer;
        QTest::newRow("gateway LAN, refused") << lan << "refused" << "ngwConfigurationPlaceholder"
                                              << "The server refused it: Not now";
        QTest::newRow("gateway LAN, not answered in time")
                << lan << "not answered" << "ngwConfigurationPlaceholder" << noAnswer;
    }

    // A question of the network pages that failed is never taken for an
    // answer: not for a server without the network information (whose
    // network manager's page would show), nor for a server without
    // interfaces, nor for a gateway LAN set as a new one is. The page says
    // why, and asking again shows what the server has.
    void whatCouldNotBeLoadedIsNeverTakenForNothing()
    {
        QFETCH(QString, method);
        QFETCH(QString, failure);
        QFETCH(QString, placeholder);
        QFETCH(QString, why);
        // The method's prefix decides the way to the page: the gateway LAN has its own entry in
        // the server menu, the other questions belong to the network settings.
        const bool lan = method.startsWith(QLatin1String("Ngw."));
        // The server does describe its interfaces in each row, so the only thing that goes wrong
        // is the reply set below.
        home().networkInfo().supported = true;

        auto *engine = hostView()->property("engine").value<QObject *>();
        QVERIFY(engine);
        auto *client = engine->property("jsonRpcClient").value<JsonRpcClient *>();
        QVERIFY(client);
        // The client is the one that all later tests use too. The guard puts the usual timeouts
        // back however the function ends, also when a failed check returns early.
        const auto usualTimes = qScopeGuard([client]() {
            client->setRequestTimeouts(JsonRpcMessagePump::DefaultRequestTimeoutMs,
                                       JsonRpcMessagePump::LongRunningRequestTimeoutMs);
        });
        // Short enough for a test to wait, long enough for what is answered.
        if (failure == QLatin1String("not answered"))
            client->setRequestTimeouts(TestBounds::allowing(250), JsonRpcMessagePump::LongRunningRequestTimeoutMs);
        // Only the next request is made to fail. If the method was asked twice so far, the third
        // request gets this reply and the fourth, sent by asking again, is answered as usual.
        const int next = server().requestCount(method) + 1;
        // Any word other than refused and unreadable ends in no reply at all, and the request then
        // runs into the short timeout set above. A new kind of failure in the data needs its own
        // branch here, or it is tested as a missing answer.
        server().setReply(method, next,
                          failure == QLatin1String("refused") ? TestServerReply::error(QStringLiteral("Not now"))
                          : failure == QLatin1String("unreadable") ? TestServerReply::successWithParamsText("[]")
                                                                   : TestServerReply::none());
        if (lan) {
            click(find(QStringLiteral("serverMenuButton")));
            QObject *item = nullptr;
            QTRY_VERIFY((item = find(QStringLiteral("ngwItem"))) && item->property("visible").toBool());
            trigger(item);
        } else {
            openNetworkSettings();
        }

        // While the question is on its way the placeholder says that it is
        // loading; then, why it failed.
        QObject *said = nullptr;
        // Being visible is not enough to wait for, as the placeholder is also shown while the
        // question is on its way. The failure text is what tells the two apart.
        QTRY_VERIFY_WITH_TIMEOUT((said = find(placeholder)) && said->property("visible").toBool()
                                         && !said->property("failure").toString().isEmpty(),
                                 TestBounds::allowing(5000));
        // Only the end is compared: the sentence may start with what could not be loaded, which
        // differs between the pages, while the reason after it is the same.
        QVERIFY2(said->property("failure").toString().endsWith(why), qPrintable(said->property("failure").toString()));
        if (lan) {
            // Nothing of a configuration that is not the server's can be
            // changed.
            QVERIFY(!find(QStringLiteral("ngwEnabledSwitch"))->property("enabled").toBool());
        } else {
            QObject *managerPage = find(QStringLiteral("networkManagerPage"));
            // The manager's page may never have been created, which is as good as hidden here; the
            // null check comes first so that a missing object is not read.
            QVERIFY(!managerPage || !managerPage->property("visible").toBool());
            QObject *none = find(QStringLiteral("noInterfacesLabel"));
            // The same label tells of a failure and of a server without interfaces, so its
            // presence proves nothing. Its text must not be the one for an empty list.
            QVERIFY(!none || none->property("text").toString() != QLatin1String("No network interface to show."));
        }
        shoot(QStringLiteral("failed-") + placeholder);

        // The button is named after its placeholder, such as noInterfacesLabelFetchAgain. Its
        // request is the one after the failed one and gets the server's usual answer.
        click(find(placeholder + QStringLiteral("FetchAgain")));
        if (lan) {
            QTRY_VERIFY(find(QStringLiteral("ngwEnabledSwitch"))->property("enabled").toBool());
        } else {
            QTRY_VERIFY(find(QStringLiteral("interfaceRow_eth0")));
        }
        QTRY_VERIFY(!find(placeholder)->property("visible").toBool());
    }

    void theInterfaceListHidesLoopbackUntilAsked()
    {
        openInterfaceList();
        // The server has four interfaces. Besides lo, br0 is held back too until all are asked
        // for.
        QTRY_COMPARE(shownInterfaces(), QStringList({"eth0", "wlan0"}));
        QObject *backend = find(QStringLiteral("networkBackendLabel"));
        QCOMPARE(backend->property("text").toString(), QStringLiteral("Network back-end: systemd-networkd"));
        QVERIFY(!find(QStringLiteral("networkManagerPage")));
        shoot(QStringLiteral("network-interfaces"));

        set(QStringLiteral("showAllInterfacesSwitch"), "checked", true);
        QTRY_COMPARE(shownInterfaces(), QStringList({"lo", "eth0", "wlan0", "br0"}));
        // The proxy having the row does not mean that the list has built the item for it, so the
        // item is awaited on its own before the picture is taken.
        QTRY_VERIFY(find(QStringLiteral("interfaceRow_lo")));
        shoot(QStringLiteral("network-interfaces-all"));
        set(QStringLiteral("showAllInterfacesSwitch"), "checked", false);
        // Switching back has to bring the short list again, which shows that the switch filters
        // the list and does not change it for good.
        QTRY_COMPARE(shownInterfaces(), QStringList({"eth0", "wlan0"}));
    }

    void theDetailsFollowTheirInterface()
    {
        openInterfaceList();
        click(find(QStringLiteral("interfaceRow_eth0")));
        QTRY_VERIFY(find(QStringLiteral("networkInterfacePage")));
        QTRY_COMPARE(text(QStringLiteral("interfaceField_operationalState")), QStringLiteral("Connected"));
        QCOMPARE(text(QStringLiteral("interfaceField_kind")), QStringLiteral("Ethernet"));
        QCOMPARE(text(QStringLiteral("interfaceField_managementStatus")), QStringLiteral("Set up"));
        // One field holds all the addresses of a kind, one on each line and with their prefix
        // lengths.
        QCOMPARE(text(QStringLiteral("interfaceField_ipv6Addresses")),
                 QStringLiteral("fe80::ba27:ebff:fe00:1/64\n2001:db8::20/64"));
        shoot(QStringLiteral("network-interface"));

        // A new interface sorts before it, and its link goes down.
        QVariantList interfaces = TestNetworkInfo::fixtureInterfaces();
        // The map taken out of the list is a copy, so the changed one has to be put back below;
        // otherwise the server would send eth0 unchanged.
        QVariantMap eth0 = interfaces.at(1).toMap();
        eth0.insert(QStringLiteral("operationalState"), QStringLiteral("no-carrier"));
        interfaces[1] = eth0;
        // With usb0 in front, eth0 moves from position 1 to 2. usb0 is routable while eth0 has
        // lost its carrier, so a page that kept to its row rather than to its interface would not
        // come to say that there is no link.
        interfaces.prepend(TestNetworkInfo::interfaceMap(0, QStringLiteral("usb0"), QStringLiteral("ethernet"),
                                                         QStringLiteral("routable"), {}, {}));
        home().networkInfo().changeInterfaces(interfaces);
        QTRY_COMPARE(text(QStringLiteral("interfaceField_operationalState")), QStringLiteral("No link"));

        // Only usb0 is left, so the open page has lost its interface. It stays open and says so,
        // and the old state must no longer be readable.
        home().networkInfo().changeInterfaces({interfaces.at(0)});
        QTRY_VERIFY(find(QStringLiteral("interfaceGoneLabel"))->property("visible").toBool());
        QCOMPARE(text(QStringLiteral("interfaceField_operationalState")), QString());
        // The page has to pick its interface up again when it returns. This also puts the server's
        // interfaces back for the tests that follow.
        home().networkInfo().changeInterfaces(TestNetworkInfo::fixtureInterfaces());
        QTRY_COMPARE(text(QStringLiteral("interfaceField_operationalState")), QStringLiteral("Connected"));
        backToThings();
    }

    void withoutInterfaceInformationTheNetworkManagerShows()
    {
        openNetworkManager();
        QObject *state = nullptr;
        QTRY_VERIFY((state = find(QStringLiteral("networkStateLabel"))));
        QTRY_COMPARE(state->property("text").toString(), QStringLiteral("Connected to the internet"));
        QObject *wireless = nullptr;
        QTRY_VERIFY((wireless = find(QStringLiteral("wirelessDevice_wlan0"))));
        // The network is looked up within the card of wlan0. The server counts as joined to Home
        // from the start, without a scan.
        QTRY_COMPARE(find(QStringLiteral("currentNetworkLabel"), wireless)->property("text").toString(),
                     QStringLiteral("Home"));
        QVERIFY(find(QStringLiteral("wiredDevice_eth0")));
        shoot(QStringLiteral("network-manager"));
    }

    void switchingNetworkingOffAsksFirst()
    {
        openNetworkManager();
        const QString method = QStringLiteral("NetworkManager.EnableNetworking");
        QObject *networking = find(QStringLiteral("networkingSwitch"));
        QVERIFY(networking);
        QTRY_VERIFY(networking->property("checked").toBool());
        // The count all later steps build on. If it is 4, the cancelled switch leaves it at 4, the
        // confirmed one makes it 5 and switching on makes it 6, which is why the last call waits
        // with before + 1.
        const int before = server().requestCount(method);

        toggle(networking);
        const QString question = find(QStringLiteral("confirmText"))->property("text").toString();
        QVERIFY2(question.contains(QStringLiteral("drops all its network connections")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("This app loses the server")), qPrintable(question));
        // Until it is confirmed, the switch shows what the server does.
        QVERIFY(networking->property("checked").toBool());
        shoot(QStringLiteral("network-networking-confirm"));
        cancelSendsNothing(method, before, QStringLiteral("networkSwitchConfirmDialog"));
        QVERIFY(networking->property("checked").toBool());

        toggle(networking);
        acceptConfirmation(QStringLiteral("networkSwitchConfirmDialog"));
        QCOMPARE(nextRequest(method, before), QVariantMap({{"enable", false}}));
        // The second value is networking and the third is Wi-Fi. The server is set back to on
        // here, so that the next step starts from a known state.
        home().networkManager().setStatus(QStringLiteral("NetworkManagerStateConnectedGlobal"), true, true);
        QTRY_VERIFY(networking->property("checked").toBool());

        // Switching on goes at once.
        home().networkManager().setStatus(QStringLiteral("NetworkManagerStateDisconnected"), false, true);
        // The switch goes off without having been touched: it shows what the server reports.
        QTRY_VERIFY(!networking->property("checked").toBool());
        toggle(networking);
        QCOMPARE(nextRequest(method, before + 1), QVariantMap({{"enable", true}}));
        // The request has already arrived at this point, so nothing asked for a confirmation on
        // the way. The dialog still exists from the earlier steps and is only closed.
        QVERIFY(!find(QStringLiteral("networkSwitchConfirmDialog"))->property("opened").toBool());
        // Networking is left on, because the tests after this one use the same server.
        home().networkManager().setStatus(QStringLiteral("NetworkManagerStateConnectedGlobal"), true, true);
        QTRY_VERIFY(networking->property("checked").toBool());
    }

    void theWifiSwitchFollowsTheServer()
    {
        openNetworkManager();
        QObject *wifi = find(QStringLiteral("wirelessSwitch"));
        QVERIFY(wifi);
        // The switch can be used only after the server's state is known, so this is awaited; the
        // checked state is read after it.
        QTRY_VERIFY(wifi->property("enabled").toBool());
        QVERIFY(wifi->property("checked").toBool());
        const int before = server().requestCount(QStringLiteral("NetworkManager.EnableWirelessNetworking"));

        toggle(wifi);
        shoot(QStringLiteral("network-wifi-off-confirm"));
        cancelSendsNothing(QStringLiteral("NetworkManager.EnableWirelessNetworking"), before,
                           QStringLiteral("networkSwitchConfirmDialog"));
        toggle(wifi);
        acceptConfirmation(QStringLiteral("networkSwitchConfirmDialog"));
        QCOMPARE(nextRequest(QStringLiteral("NetworkManager.EnableWirelessNetworking"), before),
                 QVariantMap({{"enable", false}}));
        // No status is set by hand here: the confirmed request alone makes the test server switch
        // Wi-Fi off, and the switch follows its report.
        QTRY_VERIFY(!wifi->property("checked").toBool());
        // An empty answer means that nothing went wrong. A refusal would be told here.
        QCOMPARE(find(QStringLiteral("networkSwitchAnswer"))->property("text").toString(), QString());
        QObject *wireless = find(QStringLiteral("wirelessDevice_wlan0"));
        // The label joins the state of the device and its speed, so both have to match, with the
        // dot between them.
        QTRY_COMPARE(find(QStringLiteral("deviceStateLabel"), wireless)->property("text").toString(),
                     QStringLiteral("Unavailable · 72 Mb/s"));

        // The server's own change moves the switch as well.
        home().networkManager().setStatus(QStringLiteral("NetworkManagerStateConnectedGlobal"), true, true);
        QTRY_VERIFY(wifi->property("checked").toBool());
    }

    void aScanListsTheNetworksStrongestFirst()
    {
        openNetworkManager();
        QObject *wireless = find(QStringLiteral("wirelessDevice_wlan0"));
        QObject *scan = find(QStringLiteral("scanButton"), wireless);
        QVERIFY(scan);
        QVERIFY(scan->property("visible").toBool());
        // Before a search nothing is on its way: the card asks for one
        // rather than say that it searches.
        QObject *none = find(QStringLiteral("noNetworksLabel"), wireless);
        QVERIFY(none);
        QTRY_COMPARE(none->property("text").toString(),
                     QStringLiteral("No networks found yet. Search to see the networks around the server."));
        click(scan);
        // Compared at once and not awaited: the text holds only while the search runs, and waiting
        // could let the answer arrive first.
        QCOMPARE(none->property("text").toString(), QStringLiteral("Searching for networks…"));
        // From here on this variable hides the home() of the test class, so the test server's home
        // cannot be reached by that name in the rest of this function.
        QObject *home = nullptr;
        QTRY_VERIFY((home = find(QStringLiteral("wifiNetwork_Home"), wireless)));
        QVERIFY(find(QStringLiteral("wifiNetwork_Cafe"), wireless));
        QVERIFY(find(QStringLiteral("wifiNetwork_hidden"), wireless));
        // Both rows have a lock icon, and only its opacity tells a protected network from an open
        // one: 1 for Home and 0 for Cafe. Finding the icon would prove nothing.
        QCOMPARE(find(QStringLiteral("lockIcon"), home)->property("opacity").toDouble(), 1.0);
        QCOMPARE(find(QStringLiteral("lockIcon"), find(QStringLiteral("wifiNetwork_Cafe"), wireless))
                         ->property("opacity").toDouble(),
                 0.0);
        const auto *homeItem = qobject_cast<QQuickItem *>(home);
        const auto *cafeItem = qobject_cast<QQuickItem *>(find(QStringLiteral("wifiNetwork_Cafe"), wireless));
        // A smaller y is higher up, so Home stands above Cafe. The two can be compared because the
        // rows share a parent, as y is relative to it.
        QVERIFY(homeItem->y() < cafeItem->y());
        shoot(QStringLiteral("network-wifi"));
    }

    void joiningANetworkSendsItsPassword()
    {
        openScannedNetworks();
        click(find(QStringLiteral("wifiNetwork_Home")));
        QTRY_VERIFY(dialogOpen(QStringLiteral("joinWifiDialog")));
        QObject *password = find(QStringLiteral("wifiPasswordField"), find(QStringLiteral("joinWifiDialog")));
        QVERIFY(password);
        // The number is TextInput.Password.
        QCOMPARE(password->property("echoMode").toInt(), 2); // masked
        // The name is known from the row that was clicked, so the dialog has no need to ask for
        // it.
        QVERIFY(!find(QStringLiteral("wifiSsidField"), find(QStringLiteral("joinWifiDialog")))
                         ->property("visible")
                         .toBool());
        password->setProperty("text", TestNetworkManager::fixturePassword());
        // The dialog says before the click that the server leaves its network.
        QVERIFY(find(QStringLiteral("wifiCutWarning"), find(QStringLiteral("joinWifiDialog")))
                        ->property("text")
                        .toString()
                        .contains(QStringLiteral("may lose the server")));
        shoot(QStringLiteral("network-join"));
        const int before = server().requestCount(QStringLiteral("NetworkManager.ConnectWifiNetwork"));

        click(find(QStringLiteral("wifiSubmitButton"), find(QStringLiteral("joinWifiDialog"))));
        // The whole map is compared, so a key too many fails as well as a missing one. The
        // interface is part of it, as the server has to know which device joins.
        QCOMPARE(nextRequest(QStringLiteral("NetworkManager.ConnectWifiNetwork"), before),
                 QVariantMap({{"interface", "wlan0"}, {"ssid", "Home"}, {"password", TestNetworkManager::fixturePassword()}}));
        QTRY_VERIFY(!dialogOpen(QStringLiteral("joinWifiDialog")));
        // The field outlives the dialog's closing, so the password has to be cleared from it and
        // would otherwise stand there the next time.
        QTRY_VERIFY(password->property("text").toString().isEmpty());
        QTRY_COMPARE(find(QStringLiteral("currentNetworkLabel"), find(QStringLiteral("wirelessDevice_wlan0")))
                             ->property("text")
                             .toString(),
                     QStringLiteral("Home"));
        // The card has its own place for answers, and a join that worked leaves nothing there.
        QCOMPARE(find(QStringLiteral("networkAnswer"), find(QStringLiteral("wirelessDevice_wlan0")))->property("text").toString(),
                 QString());
    }

    // The network column is the object name of the row to click, not the name of the network.
    void anErrorStatusIsToldInTheJoinDialog_data()
    {
        QTest::addColumn<QString>("network");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");

        QTest::newRow("a wrong password") << "wifiNetwork_Neighbour" << "guess"
                                          << "Joining the Wi-Fi network failed. Check the password.";
    }

    void anErrorStatusIsToldInTheJoinDialog()
    {
        QFETCH(QString, network);
        QFETCH(QString, password);
        QFETCH(QString, message);

        openScannedNetworks();
        click(find(network));
        QTRY_VERIFY(dialogOpen(QStringLiteral("joinWifiDialog")));
        QObject *dialog = find(QStringLiteral("joinWifiDialog"));
        QObject *field = find(QStringLiteral("wifiPasswordField"), dialog);
        field->setProperty("text", password);
        // No reply is set for this test: the test server itself turns the wrong password down.
        click(find(QStringLiteral("wifiSubmitButton"), dialog));
        // The dialog stays, with the reason and the password typed.
        QObject *answer = find(QStringLiteral("wifiJoinAnswer"), dialog);
        QTRY_COMPARE(answer->property("text").toString(), message);
        QVERIFY(answer->property("error").toBool());
        QVERIFY(dialogOpen(QStringLiteral("joinWifiDialog")));
        // Keeping the password lets a person correct it rather than type it again. The card behind
        // stays silent, so the error is told in one place only.
        QCOMPARE(field->property("text").toString(), password);
        QCOMPARE(find(QStringLiteral("networkAnswer"), find(QStringLiteral("wirelessDevice_wlan0")))->property("text").toString(),
                 QString());
        shoot(QStringLiteral("network-error"));

        // Cancelled, it forgets the password.
        click(find(QStringLiteral("wifiCancelButton"), dialog));
        QTRY_VERIFY(!dialogOpen(QStringLiteral("joinWifiDialog")));
        // The field is still the same object after the dialog closed, so what it holds now is what
        // the next opening would start from.
        QTRY_COMPARE(field->property("text").toString(), QString());
    }

    void anUnknownStatusIsShownAsItCame()
    {
        // The call itself succeeds and the failure is inside its result. The name is one the app
        // has no sentence for, so the page has to show it as it is rather than drop it or report
        // success.
        server().setReply(QStringLiteral("NetworkManager.DisconnectInterface"),
                          TestServerReply::success({{"networkManagerError", "NetworkManagerErrorBrandNew"}}));
        openNetworkManager();
        QObject *wired = find(QStringLiteral("wiredDevice_eth0"));
        const QString method = QStringLiteral("NetworkManager.DisconnectInterface");
        const int before = server().requestCount(method);
        click(find(QStringLiteral("disconnectButton"), wired));
        // Cutting a link asks first.
        QTRY_VERIFY(dialogOpen(QStringLiteral("confirmDialog")));
        const QString question = find(QStringLiteral("confirmText"))->property("text").toString();
        QVERIFY(question.contains(QStringLiteral("eth0")));
        QVERIFY2(question.contains(QStringLiteral("it loses the server")), qPrintable(question));
        shoot(QStringLiteral("network-disconnect-confirm"));
        // Cancelled first, so that the count is still at its start when the button is clicked
        // again and confirmed.
        cancelSendsNothing(method, before);

        click(find(QStringLiteral("disconnectButton"), wired));
        acceptConfirmation();
        QTRY_COMPARE(find(QStringLiteral("networkAnswer"), wired)->property("text").toString(),
                     QStringLiteral("NetworkManagerErrorBrandNew"));
    }

    void wiredConnectionsGoOutAsTheServerExpectsThem()
    {
        openNetworkManager();
        QObject *wired = find(QStringLiteral("wiredDevice_eth0"));
        const QString method = QStringLiteral("NetworkManager.CreateWiredConnection");
        // Not constant, because the count is taken again before each part that sends something.
        int before = server().requestCount(method);
        // Each new connection of the interface asks first.
        for (const char *button : {"automaticConnectionButton", "sharedConnectionButton"}) {
            click(find(QLatin1String(button), wired));
            QTRY_VERIFY(dialogOpen(QStringLiteral("confirmDialog")));
            QVERIFY(find(QStringLiteral("confirmText"))->property("text").toString().contains(QStringLiteral("eth0")));
            cancelSendsNothing(method, before);
        }
        click(find(QStringLiteral("sharedConnectionButton"), wired));
        acceptConfirmation(QStringLiteral("confirmDialog"), QStringLiteral("network-share-confirm"));
        // A shared connection goes out with an empty address and a prefix of 24, though nothing
        // was typed, and without a gateway or a name server. Only the manual one carries those two
        // keys.
        QCOMPARE(nextRequest(QStringLiteral("NetworkManager.CreateWiredConnection"), before),
                 QVariantMap({{"interface", "eth0"}, {"type", "WiredNetworkConnectionTypeShared"}, {"ip", ""},
                              {"prefix", 24}}));

        // The manual address says what it may cut before it applies; Cancel
        // applies nothing.
        before = server().requestCount(method);
        click(find(QStringLiteral("manualConnectionButton"), wired));
        QTRY_VERIFY(dialogOpen(QStringLiteral("manualConnectionDialog")));
        const QString warning = text(QStringLiteral("manualWarning"));
        QVERIFY2(warning.contains(QStringLiteral("eth0")) && warning.contains(QStringLiteral("this app loses the server")),
                 qPrintable(warning));
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("manualConnectionDialog")), "reject"));
        QTRY_VERIFY(!dialogOpen(QStringLiteral("manualConnectionDialog")));
        // A request that was sent by mistake could still be on its way. Only after the sync does
        // an unchanged count prove that nothing was sent.
        QVERIFY(sync());
        QCOMPARE(server().requestCount(method), before);

        click(find(QStringLiteral("manualConnectionButton"), wired));
        QTRY_VERIFY(dialogOpen(QStringLiteral("manualConnectionDialog")));
        set(QStringLiteral("manualAddressField"), "text", QStringLiteral("192.168.1.50"));
        set(QStringLiteral("manualPrefixBox"), "value", 16);
        set(QStringLiteral("manualGatewayField"), "text", QStringLiteral("192.168.1.1"));
        set(QStringLiteral("manualDnsField"), "text", QStringLiteral("192.168.1.2"));
        shoot(QStringLiteral("network-manual"));
        before = server().requestCount(QStringLiteral("NetworkManager.CreateWiredConnection"));
        tap(find(QStringLiteral("manualSubmitButton")));
        // The prefix of 16 is not the 24 of the shared connection, so a default that went out in
        // place of the typed value would be noticed.
        QCOMPARE(nextRequest(QStringLiteral("NetworkManager.CreateWiredConnection"), before),
                 QVariantMap({{"interface", "eth0"}, {"type", "WiredNetworkConnectionTypeManual"},
                              {"ip", "192.168.1.50"}, {"prefix", 16}, {"gateway", "192.168.1.1"},
                              {"dns", "192.168.1.2"}}));
        // The bytes as they came are looked at too, because compared as variants 16 and 16.0 are
        // equal. Here the prefix has to be a plain number, neither quoted nor with a fraction. The
        // variable hides text() for the rest of this function.
        const QByteArray text = server().lastRequest(QStringLiteral("NetworkManager.CreateWiredConnection")).text;
        QVERIFY2(text.contains("\"prefix\":16"), text.constData());
        // The label has one address on each line, and section with 0, 0 takes the first line only.
        // Further addresses of the interface do not matter here.
        QTRY_COMPARE(find(QStringLiteral("deviceAddresses"), wired)->property("text").toString().section('\n', 0, 0),
                     QStringLiteral("192.168.1.50"));
        QVERIFY(!find(QStringLiteral("networkAnswer"), wired)->property("error").toBool());
        QTRY_VERIFY(!dialogOpen(QStringLiteral("manualConnectionDialog")));
    }

    // The manual address starts from the interface's, takes only addresses
    // that can be, and a refusal leaves the dialog open with what was typed.
    void theManualAddressStartsFromTheCurrentOneAndKeepsARefusedOne()
    {
        openNetworkManager();
        QObject *wired = find(QStringLiteral("wiredDevice_eth0"));
        const QString method = QStringLiteral("NetworkManager.CreateWiredConnection");
        // The first line of the card's addresses is what the dialog has to offer as its start.
        const QString current =
                find(QStringLiteral("deviceAddresses"), wired)->property("text").toString().section('\n', 0, 0);
        QVERIFY(!current.isEmpty());
        click(find(QStringLiteral("manualConnectionButton"), wired));
        QTRY_VERIFY(dialogOpen(QStringLiteral("manualConnectionDialog")));
        QCOMPARE(text(QStringLiteral("manualAddressField")), current);

        QObject *apply = find(QStringLiteral("manualSubmitButton"));
        tap(find(QStringLiteral("manualGatewayField")));
        type(QStringLiteral("192.168.1.1"));
        // The address is already filled in, so typing the gateway is all that was needed to let
        // Apply be used.
        QTRY_VERIFY(apply->property("enabled").toBool());
        set(QStringLiteral("manualAddressField"), "text", QStringLiteral("192.168.1.300"));
        // 300 does not fit into one part of an IPv4 address, which ends at 255, so Apply is taken
        // away at once.
        QTRY_VERIFY(!apply->property("enabled").toBool());
        const int before = server().requestCount(method);
        // A tap on the disabled button must do nothing. The sync makes sure that a request would
        // have been counted.
        tap(apply);
        QVERIFY(sync());
        QCOMPARE(server().requestCount(method), before);

        set(QStringLiteral("manualAddressField"), "text", QStringLiteral("192.168.1.60"));
        QTRY_VERIFY(apply->property("enabled").toBool());
        // The tap before sent nothing, so before + 1 is still the number of the next request. Only
        // that one is refused; the second Apply, before + 2, gets the usual answer.
        server().setReply(method, before + 1,
                          TestServerReply::success({{"networkManagerError", "NetworkManagerErrorInvalidConfiguration"}}));
        tap(apply);
        QVERIFY(server().waitForRequests(method, before + 1));
        QObject *answer = find(QStringLiteral("manualAnswer"));
        QTRY_VERIFY(answer->property("visible").toBool());
        // This status has a sentence of its own, unlike the unknown one, which is shown by its
        // bare name.
        QCOMPARE(answer->property("text").toString(), QStringLiteral("The settings are not valid."));
        QVERIFY(dialogOpen(QStringLiteral("manualConnectionDialog")));
        QCOMPARE(text(QStringLiteral("manualAddressField")), QStringLiteral("192.168.1.60"));
        QCOMPARE(text(QStringLiteral("manualGatewayField")), QStringLiteral("192.168.1.1"));
        shoot(QStringLiteral("network-manual-refused"));

        // Applied again without typing anything, which proves that the dialog kept a complete and
        // usable set of values after the refusal.
        tap(apply);
        QVERIFY(server().waitForRequests(method, before + 2));
        QTRY_VERIFY(!dialogOpen(QStringLiteral("manualConnectionDialog")));
        QTRY_COMPARE(find(QStringLiteral("deviceAddresses"), wired)->property("text").toString().section('\n', 0, 0),
                     QStringLiteral("192.168.1.60"));
        backToThings();
    }

    // The manual address says beside Apply what it still needs, as it is
    // typed; the gateway and the name server show no example that reads as
    // an address the interface has.
    void theManualAddressSaysWhatItStillNeeds()
    {
        openNetworkManager();
        QObject *wired = find(QStringLiteral("wiredDevice_eth0"));
        tap(find(QStringLiteral("manualConnectionButton"), wired));
        QTRY_VERIFY(dialogOpen(QStringLiteral("manualConnectionDialog")));
        QObject *apply = find(QStringLiteral("manualSubmitButton"));
        QVERIFY(!apply->property("enabled").toBool());
        // The address comes from the interface, so only the gateway is missing. The name server is
        // not named, as it may be left empty.
        QTRY_COMPARE(text(QStringLiteral("manualMissing")), QStringLiteral("Still missing: a gateway."));
        // Digits, a dot and digits again: enough to catch any example written as an IPv4 address,
        // whichever numbers it uses.
        const QRegularExpression address(QStringLiteral("\\d+\\.\\d+"));
        for (const char *field : {"manualGatewayField", "manualDnsField"}) {
            const QString placeholder = find(QLatin1String(field))->property("placeholderText").toString();
            QVERIFY2(!placeholder.contains(address), qPrintable(placeholder));
        }
        shoot(QStringLiteral("network-manual-missing"));

        // Half a gateway is not one; the whole one leaves nothing missing.
        tap(find(QStringLiteral("manualGatewayField")));
        type(QStringLiteral("192.168.1"));
        // Something typed but incomplete is called not valid rather than missing, so the two cases
        // have different sentences.
        QTRY_COMPARE(text(QStringLiteral("manualMissing")), QStringLiteral("The gateway is not a valid address."));
        QVERIFY(!apply->property("enabled").toBool());
        // The typing goes on where it stopped: 192.168.1 and .1 make 192.168.1.1. The name server
        // is still empty, and Apply can be used all the same.
        type(QStringLiteral(".1"));
        QTRY_VERIFY(apply->property("enabled").toBool());
        QCOMPARE(text(QStringLiteral("manualMissing")), QString());

        // An address taken away is missing again, and said first.
        tap(find(QStringLiteral("manualAddressField")));
        // Selects all of the address and deletes it, as a person would, so that the field ends up
        // empty whatever the interface's address was.
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        QTRY_COMPARE(text(QStringLiteral("manualMissing")), QStringLiteral("Still missing: an address."));
        tap(find(QStringLiteral("manualDnsField")));
        type(QStringLiteral("10.0"));
        // An optional name server is checked once something stands in it, and two parts of four
        // are not an address. What is missing comes first and what is not valid after it, both in
        // the same line.
        QTRY_COMPARE(text(QStringLiteral("manualMissing")),
                     QStringLiteral("Still missing: an address. The name server is not a valid address."));
        QVERIFY(!apply->property("enabled").toBool());

        // Counted before the dialog is rejected and compared after a sync, so that nothing typed
        // into a cancelled dialog can have gone out unseen.
        const int before = server().requestCount(QStringLiteral("NetworkManager.CreateWiredConnection"));
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("manualConnectionDialog")), "reject"));
        QTRY_VERIFY(!dialogOpen(QStringLiteral("manualConnectionDialog")));
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("NetworkManager.CreateWiredConnection")), before);
        backToThings();
    }
};

// Makes the main function that runs the private slots as tests. The moc file has to be included
// below, because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestNetworkSettings)
#include "tst_networksettings.moc"
