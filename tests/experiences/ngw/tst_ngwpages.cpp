// The gateway-LAN page against the demo home: opened from the server menu,
// the LAN's layout, the services access changed, the server's message on a
// refusal, and two changes made before the server's word.
//
// With ZINTU_SCREENSHOT_DIR set, the page is saved there; see
// tests/app/interfacetest.h.

#include "experiences/ngw/ngwregistration.h"

#include "interfacetest.h"

#include <QtTest>

namespace {

// Used for counting requests, waiting for them and planting errors, so these all refer to the same
// method.
const QString setLanConfiguration = QStringLiteral("Ngw.SetLanConfiguration");

} // namespace

// Each test starts from the home page, opens the LAN page through the server menu and works its
// controls by object name. It then checks either the request that reached the server or what the
// controls show afterwards. The server and the application are started once and serve every test,
// so the tests that count requests take the count at their own start and compare against that.
class TestNgwPages : public InterfaceTest
{
    Q_OBJECT

private:
    // Acts as a person's click would. The toggle() of a Qt Quick switch flips the checked state
    // without emitting toggled(), so the signal is invoked by hand; without it the page would
    // never hear of the change.
    static void toggle(QObject *control)
    {
        QVERIFY(control);
        // The state has to flip before the signal goes out, since a handler of toggled() may read
        // checked.
        QVERIFY(QMetaObject::invokeMethod(control, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(control, "toggled"));
    }

    // A choice made in the list, as a person picks it.
    static void choose(QObject *box, int index)
    {
        QVERIFY(box);
        // Setting currentIndex does not emit activated(), which a combo box reserves for a choice
        // made by the user, so the signal follows by hand with the same index.
        QVERIFY(box->setProperty("currentIndex", index));
        QVERIFY(QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index)));
    }

    // Looks the object up anew on each call, so a QTRY_COMPARE around it reads the current text at
    // every retry.
    QString text(const QString &name) { return find(name)->property("text").toString(); }

    // The gateway LAN's page, from the server menu, once its configuration
    // has come.
    void openLanPage()
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = nullptr;
        // The assignment sits inside the condition, so the lookup is repeated until the item
        // exists and is visible, and the item triggered next is the very one that passed.
        QTRY_VERIFY((item = find(QStringLiteral("ngwItem"))) && item->property("visible").toBool());
        trigger(item);
        QObject *lan = nullptr;
        QTRY_VERIFY((lan = find(QStringLiteral("ngwLanPage"))) && lan->property("visible").toBool());
        QObject *manager = find(QStringLiteral("ngwManager"), lan);
        QVERIFY(manager);
        // Checks made before loading ends could read initial values instead of the server's
        // configuration.
        QTRY_VERIFY(!manager->property("loading").toBool());
    }

private slots:
    void initTestCase()
    {
        // The server has to listen first, because its address goes into the application's
        // arguments on the next line.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()},
                      [](QQmlApplicationEngine *) { Zintu::Ngw::registerQmlTypes(); }));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Runs before each test, so that openLanPage() finds the server menu whatever page the
    // previous test left open.
    void init() { returnHome(); }

    void theServerMenuOpensTheLanWithItsLayout()
    {
        openLanPage();
        // Only this first label is waited for. The others are compared at once, so the page has to
        // fill them no later than this one.
        QTRY_COMPARE(text(QStringLiteral("ngwLanInterface")), QStringLiteral("eth1"));
        QCOMPARE(text(QStringLiteral("ngwWanInterface")), QStringLiteral("eth0"));
        QCOMPARE(text(QStringLiteral("ngwLanCidr")), QStringLiteral("10.10.0.0/24"));
        QCOMPARE(text(QStringLiteral("ngwLanAddress")), QStringLiteral("10.10.0.1"));
        QCOMPARE(text(QStringLiteral("ngwDhcpRange")), QStringLiteral("10.10.0.100 to 10.10.0.200"));
        QCOMPARE(text(QStringLiteral("ngwPorts")), QStringLiteral("80, 1883"));
        QVERIFY(find(QStringLiteral("ngwEnabledSwitch"))->property("checked").toBool());
        QVERIFY(!find(QStringLiteral("ngwSharingSwitch"))->property("checked").toBool());
        // Index 1 stands for the configured ports and index 2 for all ports, as the requests in
        // the later tests show.
        QCOMPARE(find(QStringLiteral("ngwAccessBox"))->property("currentIndex").toInt(), 1);
        QVERIFY(!find(QStringLiteral("ngwBusy"))->property("visible").toBool());
        shoot(QStringLiteral("ngw-lan"));
    }

    void openingAllPortsAsksFirst()
    {
        openLanPage();
        // Taken before the choice, so that any request the choice sends too early shows up as a
        // higher count.
        const int sent = server().requestCount(setLanConfiguration);
        choose(find(QStringLiteral("ngwAccessBox")), 2);
        QVERIFY(openedConfirmation());
        // The question has to name the interface concerned, here the LAN side and not eth0.
        QVERIFY(text(QStringLiteral("confirmText")).contains(QStringLiteral("eth1")));
        // Until confirmed, the choice shows the setting in force.
        QCOMPARE(find(QStringLiteral("ngwAccessBox"))->property("currentIndex").toInt(), 1);
        cancelSendsNothing(setLanConfiguration, sent);
        QCOMPARE(find(QStringLiteral("ngwAccessBox"))->property("currentIndex").toInt(), 1);
    }

    void switchingTheLanOffAsksFirst()
    {
        openLanPage();
        const int sent = server().requestCount(setLanConfiguration);
        toggle(find(QStringLiteral("ngwEnabledSwitch")));
        QVERIFY(openedConfirmation());
        // The helper has already flipped the switch to off, so a checked switch here means that
        // the page put it back while the question is open.
        QVERIFY(find(QStringLiteral("ngwEnabledSwitch"))->property("checked").toBool());
        shoot(QStringLiteral("ngw-lan-off-confirm"));
        cancelSendsNothing(setLanConfiguration, sent);
        QVERIFY(find(QStringLiteral("ngwEnabledSwitch"))->property("checked").toBool());
    }

    void theServicesAccessIsChanged()
    {
        openLanPage();
        choose(find(QStringLiteral("ngwAccessBox")), 2);
        acceptConfirmation(QStringLiteral("confirmDialog"), QStringLiteral("ngw-all-ports-confirm"));
        QVERIFY(server().waitForRequest(setLanConfiguration));
        // One choice was made, yet the request carries the whole configuration: the two settings
        // left alone go along with their current values.
        const QVariantMap params = server().lastRequest(setLanConfiguration).params;
        QCOMPARE(params.value(QStringLiteral("enabled")).toBool(), true);
        QCOMPARE(params.value(QStringLiteral("gatewayServicesAccess")).toString(),
                 QStringLiteral("GatewayServicesAccessAllPorts"));
        QCOMPARE(params.value(QStringLiteral("internetSharing")).toBool(), false);
        QTRY_COMPARE(home().ngw().configuration.value(QStringLiteral("gatewayServicesAccess")).toString(),
                     QStringLiteral("GatewayServicesAccessAllPorts"));
        // Lets what the server has sent be handled before the box is read, so index 2 reflects the
        // server's state.
        QVERIFY(sync());
        QCOMPARE(find(QStringLiteral("ngwAccessBox"))->property("currentIndex").toInt(), 2);
        // A change that went through leaves no words.
        QCOMPARE(text(QStringLiteral("ngwAnswer")), QString());
    }

    void aRefusalShowsTheServersMessage()
    {
        openLanPage();
        // The message contains angle brackets, and the answer label's text has to hold them
        // unchanged.
        home().ngw().setError(setLanConfiguration, QStringLiteral("NgwErrorInterfaceBusy"),
                              QStringLiteral("The LAN interface <eth1> is busy"));
        const int sent = server().requestCount(setLanConfiguration);
        toggle(find(QStringLiteral("ngwSharingSwitch")));
        // Sharing the internet connection asks first.
        QVERIFY(openedConfirmation());
        // Set back by the page, as with the LAN switch: the helper had turned it on.
        QVERIFY(!find(QStringLiteral("ngwSharingSwitch"))->property("checked").toBool());
        cancelSendsNothing(setLanConfiguration, sent);
        toggle(find(QStringLiteral("ngwSharingSwitch")));
        acceptConfirmation(QStringLiteral("confirmDialog"), QStringLiteral("ngw-sharing-confirm"));
        // The count dates from before the cancelled attempt, so exactly one more request means
        // that only the confirmed one was sent.
        QVERIFY(server().waitForRequests(setLanConfiguration, sent + 1));
        QTRY_COMPARE(text(QStringLiteral("ngwAnswer")), QStringLiteral("The LAN interface <eth1> is busy"));
        QVERIFY(find(QStringLiteral("ngwAnswer"))->property("error").toBool());
        // The switch shows the server's setting again.
        QTRY_VERIFY(!find(QStringLiteral("ngwSharingSwitch"))->property("checked").toBool());
        shoot(QStringLiteral("ngw-refused"));

        // Without a message of the server's, a general text.
        home().ngw().setError(setLanConfiguration, QStringLiteral("NgwErrorInterfaceBusy"));
        toggle(find(QStringLiteral("ngwSharingSwitch")));
        acceptConfirmation();
        // This text differs from the first refusal's message, so the wait cannot end on that
        // earlier answer.
        QTRY_COMPARE(text(QStringLiteral("ngwAnswer")), QStringLiteral("The server could not change the gateway LAN."));
        // The home outlives this test and the next one sends the same method, so the error is set
        // to an empty key before leaving.
        home().ngw().setError(setLanConfiguration, QString());
    }

    void twoChangesBeforeTheServersWordGoTogether()
    {
        // All ports open, so that going back to the configured ones is a
        // change.
        home().ngw().change(QStringLiteral("gatewayServicesAccess"), QStringLiteral("GatewayServicesAccessAllPorts"));
        openLanPage();
        QTRY_COMPARE(find(QStringLiteral("ngwAccessBox"))->property("currentIndex").toInt(), 2);
        // Keeps the first change without the server's word while the second one is made.
        home().ngw().notifyChanges = false;
        const int sent = server().requestCount(setLanConfiguration);
        toggle(find(QStringLiteral("ngwSharingSwitch")));
        acceptConfirmation();
        QVERIFY(server().waitForRequests(setLanConfiguration, sent + 1));
        // Going from all ports back to the configured ones narrows the access, and the request
        // follows without a confirmation.
        choose(find(QStringLiteral("ngwAccessBox")), 1);
        QVERIFY(server().waitForRequests(setLanConfiguration, sent + 2));

        const QVariantMap second = server().lastRequest(setLanConfiguration).params;
        // The second request has to build on the first, not on the last configuration announced.
        // Starting from all ports without sharing, the first asks for sharing and the second for
        // configured ports with sharing still on; otherwise it would undo the first.
        QCOMPARE(second.value(QStringLiteral("internetSharing")).toBool(), true);
        QCOMPARE(second.value(QStringLiteral("gatewayServicesAccess")).toString(),
                 QStringLiteral("GatewayServicesAccessConfiguredPorts"));
        QCOMPARE(second.value(QStringLiteral("enabled")).toBool(), true);
        // Until the server's word, the controls show what was asked.
        QVERIFY(find(QStringLiteral("ngwSharingSwitch"))->property("checked").toBool());

        home().ngw().notifyChanges = true;
        home().ngw().change(QStringLiteral("internetSharing"), true);
        // Reads the manager's own property, which tells that the announcement has arrived; the
        // switch was already on before it.
        QTRY_VERIFY(find(QStringLiteral("ngwManager"))->property("internetSharing").toBool());
        QCOMPARE(find(QStringLiteral("ngwAccessBox"))->property("currentIndex").toInt(), 1);
        QVERIFY(find(QStringLiteral("ngwSharingSwitch"))->property("checked").toBool());
        shoot(QStringLiteral("ngw-sharing"));
    }
};

QTEST_MAIN(TestNgwPages)
#include "tst_ngwpages.moc"
