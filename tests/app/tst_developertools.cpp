// The developer tools page against the test server: the server's addresses
// from its network information, else from its network manager, each one
// copied with its own button; the debug interface's link once the debug
// server is on.

#include "interfacetest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

class TestDeveloperTools : public InterfaceTest
{
    Q_OBJECT

private:
    QObject *openDeveloperTools()
    {
        return openServerSettingsEntry(QStringLiteral("developerTools"), QStringLiteral("developerToolsPage"));
    }

    // The rows of the addresses, in their order: "interface address".
    QStringList shownAddresses()
    {
        QStringList rows;
        QObject *list = find(QStringLiteral("developerAddressList"), topPage());
        if (!list)
            return rows;
        for (int row = 0; row < list->property("count").toInt(); ++row) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
            if (!item)
                continue;
            const QString address = item->objectName().section(QLatin1Char('_'), 1);
            // A new list of addresses makes new rows: ask again.
            QObject *interface = find(QStringLiteral("developerAddressInterface"), item);
            if (!interface)
                return {};
            rows << interface->property("text").toString() + QLatin1Char(' ') + address;
        }
        return rows;
    }

    QObject *addressRow(const QString &address) { return find(QStringLiteral("developerAddress_") + address, topPage()); }

    // The server's debug server on, as another client of the server might
    // have switched it: the server announces its basic configuration.
    void debugServerSwitchedOn()
    {
        TestConfiguration &configuration = home().configuration();
        configuration.debugServerEnabled = true;
        server().sendNotification(QStringLiteral("Configuration.BasicConfigurationChanged"),
                                  {{QStringLiteral("basicConfiguration"),
                                    QVariantMap{{QStringLiteral("serverName"), configuration.serverName},
                                                {QStringLiteral("debugServerEnabled"), true}}}});
        QVERIFY(sync());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function opens the page from the things list.
    void init() { returnHome(); }

    void theAddressesComeFromTheNetworkInformationWiredFirst()
    {
        QVERIFY(openDeveloperTools());
        // No loopback; the server's names of its interfaces as it wrote them.
        QTRY_COMPARE(shownAddresses(),
                     (QStringList{"eth0 192.168.1.20", "wlan0 192.168.1.30", "br0 10.42.0.1"}));
        QVERIFY(!find(QStringLiteral("developerNoAddress"), topPage())->property("visible").toBool());
        shoot(QStringLiteral("developer-tools"));
    }

    void anAddressIsCopiedAndTheButtonSaysSo()
    {
        QVERIFY(openDeveloperTools());
        QObject *wifi = nullptr;
        QTRY_VERIFY((wifi = addressRow(QStringLiteral("192.168.1.30"))));
        QObject *wired = addressRow(QStringLiteral("192.168.1.20"));
        QVERIFY(wifi && wired);
        QObject *note = nullptr;
        QVERIFY((note = find(QStringLiteral("copyAddressButtonNote"), wifi)));
        QVERIFY(!note->property("visible").toBool());
        tap(find(QStringLiteral("copyAddressButton"), wifi));
        QTRY_VERIFY(note->property("visible").toBool());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("192.168.1.30"));
        // The answer stands next to the button that was pressed, not the others.
        QVERIFY(!find(QStringLiteral("copyAddressButtonNote"), wired)->property("visible").toBool());
        shoot(QStringLiteral("developer-tools-copied"));
    }

    void theDebugInterfaceIsLinkedOnceTheDebugServerIsOn()
    {
        QVERIFY(openDeveloperTools());
        QObject *state = nullptr;
        QVERIFY((state = find(QStringLiteral("debugServerState"), topPage())));
        QTRY_VERIFY(state->property("text").toString().startsWith(QStringLiteral("The debug server is off.")));
        QVERIFY(!find(QStringLiteral("debugServerLink"), topPage())->property("visible").toBool());

        // Switched on where the server's configuration is set.
        click(find(QStringLiteral("developerConfigurationButton"), topPage()));
        QTRY_VERIFY(topPageIs(QStringLiteral("serverConfigurationPage")));
        QObject *debugSwitch = find(QStringLiteral("debugServerSwitch"), topPage());
        QTRY_VERIFY(debugSwitch->property("enabled").toBool());
        tap(debugSwitch);
        QVERIFY(server().waitForRequest(QStringLiteral("Configuration.SetDebugServerEnabled")));
        QTRY_VERIFY(debugSwitch->property("checked").toBool());
        click(find(QStringLiteral("backButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("developerToolsPage")));
        // Taps land where the page stands once it is back in place.
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());

        QTRY_COMPARE(state->property("text").toString(), QStringLiteral("The debug server is on."));
        QObject *link = find(QStringLiteral("debugServerLink"), topPage());
        QTRY_VERIFY(link->property("visible").toBool());
        // The web server listens on every address: the link names the
        // server's own.
        QObject *url = find(QStringLiteral("debugServerUrl"), topPage());
        QCOMPARE(url->property("text").toString(), QStringLiteral("http://192.168.1.20:80/debug"));
        QObject *flickable = find(QStringLiteral("developerToolsFlickable"), topPage());
        QTRY_VERIFY(flickable->property("contentHeight").toReal() > 0);
        flickable->setProperty("contentY", qMax(0.0, flickable->property("contentHeight").toReal()
                                                             - flickable->property("height").toReal()));
        tap(find(QStringLiteral("copyDebugUrlButton"), topPage()));
        QTRY_VERIFY(find(QStringLiteral("copyDebugUrlButtonNote"), topPage())->property("visible").toBool());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("http://192.168.1.20:80/debug"));
        QVERIFY(!find(QStringLiteral("copyAddressButtonNote"), addressRow(QStringLiteral("192.168.1.30")))
                         ->property("visible").toBool());
        shoot(QStringLiteral("developer-tools-debug"));

        const QSize before = window()->size();
        resize(400, before.height());
        shoot(QStringLiteral("developer-tools-narrow"));
        resize(before.width(), before.height());
        backToThings();
    }

    void withoutNetworkInformationTheWiredDeviceGivesTheAddress()
    {
        // The link is shown only while the debug server is on.
        debugServerSwitchedOn();
        home().networkInfo().supported = false;
        QVERIFY(openDeveloperTools());
        QTRY_COMPARE(shownAddresses(), QStringList{"eth0 192.168.1.20"});
        shoot(QStringLiteral("developer-tools-devices"));

        // Unplugged, the wireless device is next; the link follows.
        QVERIFY(home().networkManager().changeDevice(QStringLiteral("eth0"), QStringLiteral("state"),
                                                     QStringLiteral("NetworkDeviceStateDisconnected")));
        QTRY_COMPARE(shownAddresses(), QStringList{"wlan0 192.168.1.30"});
        QTRY_COMPARE(find(QStringLiteral("debugServerUrl"), topPage())->property("text").toString(),
                     QStringLiteral("http://192.168.1.30:80/debug"));

        // Nothing activated: the page says there is no address.
        QVERIFY(home().networkManager().changeDevice(QStringLiteral("wlan0"), QStringLiteral("state"),
                                                     QStringLiteral("NetworkDeviceStateDisconnected")));
        QObject *none = find(QStringLiteral("developerNoAddress"), topPage());
        QTRY_VERIFY(none->property("visible").toBool());
        QTRY_VERIFY(find(QStringLiteral("debugServerNoLink"), topPage())->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("debugServerLink"), topPage())->property("visible").toBool());
        shoot(QStringLiteral("developer-tools-no-address"));

        for (const char *device : {"eth0", "wlan0"})
            QVERIFY(home().networkManager().changeDevice(QLatin1String(device), QStringLiteral("state"),
                                                         QStringLiteral("NetworkDeviceStateActivated")));
        home().networkInfo().supported = true;
        backToThings();
    }

    // The last: it takes the session's administration away, then gives it back.
    void aSessionWithoutAdministrationIsNotOfferedThePage()
    {
        home().setSessionScopes({QStringLiteral("PermissionScopeControlThings"),
                                 QStringLiteral("PermissionScopeConfigureThings"),
                                 QStringLiteral("PermissionScopeAccessAllThings")});
        QVERIFY(sync());
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QTRY_VERIFY(find(QStringLiteral("serverSettingsEntry_users"), topPage()));
        QVERIFY(!find(QStringLiteral("serverSettingsEntry_developerTools"), topPage()));
        backToThings();

        home().setSessionScopes({QStringLiteral("PermissionScopeAdmin")});
        QVERIFY(sync());
        QVERIFY(openDeveloperTools());
        backToThings();
    }
};

QTEST_MAIN(TestDeveloperTools)
#include "tst_developertools.moc"
