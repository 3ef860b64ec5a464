// The interface's first road, driven through its own objects against the
// test server: the program's documents and types are set up as main() does,
// the window is shown offscreen, and the test fills in fields and presses
// buttons as a person would.
//
// Removing a configured host, which forgets its token and pinned
// certificate, is covered by tst_configuredhosts.
//
// With ZINTU_SCREENSHOT_DIR set, the main pages are saved there as PNG files
// named after the style (ZINTU_TEST_STYLE, "light" by default) and the page;
// scripts/screenshots runs this under Xvfb for both styles.

#include "startup/applicationinfo.h"
#include "registration/applicationregistration.h"
#include "registration/coreregistration.h"
#include "demohome.h"
#include "overlay/energy/energyoverlayregistration.h"
#include "startup/startup.h"
#include "startup/startupoptions.h"
#include "startup/stylecontroller.h"
#include "testserver.h"

#include "connection/session/certificatestore.h"
#include "connection/session/tokenstore.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QSet>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

const QString username = QStringLiteral("demo");
const QString password = QStringLiteral("secret");

QString testStyle()
{
    const QString style = qEnvironmentVariable("ZINTU_TEST_STYLE");
    return style.isEmpty() ? QStringLiteral("light") : style;
}

void collect(QObject *object, const QString &name, QList<QObject *> &found, QSet<QObject *> &seen)
{
    if (!object || seen.contains(object))
        return;
    seen.insert(object);
    if (object->objectName() == name)
        found.append(object);
    const QObjectList children = object->children();
    for (QObject *child : children)
        collect(child, name, found, seen);
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        const QList<QQuickItem *> childItems = item->childItems();
        for (QQuickItem *child : childItems)
            collect(child, name, found, seen);
    }
}

bool shown(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    return !item || item->isVisible();
}

} // namespace

class TestInterfaceRoad : public QObject
{
    Q_OBJECT

private:
    // The shown object of that name (else a hidden one), searched through objects and items;
    // null when there is none.
    QObject *find(const QString &name, QObject *within = nullptr) const
    {
        // A list drops the items of removed rows when it is next polished,
        // and they go at the following turn of the event loop.
        const QPointer<QObject> guarded = within;
        QQuickTest::qWaitForPolish(m_window);
        QTest::qWait(1);
        if (within && !guarded)
            return nullptr;
        QList<QObject *> found;
        QSet<QObject *> seen;
        collect(within ? within : m_window, name, found, seen);
        if (!within)
            collect(m_window->contentItem()->parentItem(), name, found, seen);
        for (QObject *object : qAsConst(found)) {
            if (shown(object))
                return object;
        }
        return found.value(0);
    }

    QString page() const { return m_hostView ? m_hostView->property("page").toString() : QString(); }

    // Sets a property of the shown object of that name, as typing would.
    void set(const QString &name, const char *property, const QVariant &value)
    {
        QObject *object = find(name);
        QVERIFY2(object, qPrintable(name));
        QVERIFY(object->setProperty(property, value));
    }

    static void click(QObject *button)
    {
        QVERIFY(button);
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    }

    void shoot(const QString &name)
    {
        const QString directory = qEnvironmentVariable("ZINTU_SCREENSHOT_DIR");
        if (directory.isEmpty())
            return;
        // Let animations (page changes, popups) settle before the picture.
        QTest::qWait(600);
        const QImage image = m_window->grabWindow();
        QVERIFY(!image.isNull());
        QDir().mkpath(directory);
        QVERIFY(image.save(QDir(directory).filePath(testStyle() + QLatin1Char('-') + name + QStringLiteral(".png"))));
    }

    // The row of the known server with that uuid on the servers page.
    QObject *knownServerRow(const QUuid &uuid)
    {
        auto *list = qobject_cast<QQuickItem *>(find(QStringLiteral("knownServersList")));
        if (!list)
            return nullptr;
        const QList<QQuickItem *> rows = list->property("contentItem").value<QQuickItem *>()->childItems();
        for (QQuickItem *row : rows) {
            auto *host = row->property("host").value<QObject *>();
            if (row->isVisible() && host && host->property("uuid").toUuid() == uuid)
                return row;
        }
        return nullptr;
    }

    void openThing(const QString &name)
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_") + name)));
        click(row);
        QTRY_VERIFY(find(QStringLiteral("thingPage")));
    }

    void backToThings()
    {
        auto *stack = find(QStringLiteral("thingsStack"));
        QVERIFY(stack);
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(stack->property("depth").toInt(), 1);
    }

    TestServer m_server;
    std::unique_ptr<DemoHome> m_home;
    std::unique_ptr<StyleController> m_styleController;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QObject *m_hostView = nullptr;

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(ApplicationInfo::name());
        QCoreApplication::setOrganizationName(ApplicationInfo::organisationName());

        m_home = std::make_unique<DemoHome>(m_server);
        m_home->requireLogin(username, password);
        QVERIFY(m_server.listen());

        StartupOptions options;
        QVERIFY(options.parse({QStringLiteral("qj-energy"), QStringLiteral("--connect"),
                               m_server.url(QStringLiteral("zintu")).toString()}));

        // As main() does it, without the experience modules the road does
        // not use.
        Zintu::Core::registerQmlTypes();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_styleController = std::make_unique<StyleController>(testStyle());
        registerStyleTypes(m_styleController->currentStyle());
        m_engine->rootContext()->setContextProperty(QStringLiteral("styleController"), m_styleController.get());
        registerApplicationTypes();
        registerOverlayTypes("Zintu", 1, 0);
        Startup::setRootContextProperties(m_engine->rootContext(), options);

        QVERIFY(Startup::loadRootDocument(m_engine.get(), Startup::rootDocumentUrl()));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_hostView = find(QStringLiteral("hostView0"));
        QVERIFY(m_hostView);
    }

    void theConnectOptionConnectsAndTheServerAsksForALogin()
    {
        QTRY_COMPARE(page(), QStringLiteral("login"));
        QTRY_VERIFY(find(QStringLiteral("loginPage")));
        shoot(QStringLiteral("login"));
    }

    void aWrongPasswordIsRefusedWithAMessage()
    {
        set(QStringLiteral("loginUsername"), "text", username);
        set(QStringLiteral("loginPassword"), "text", QStringLiteral("wrong"));
        click(find(QStringLiteral("loginButton")));
        QObject *error = find(QStringLiteral("loginError"));
        QVERIFY(error);
        QTRY_VERIFY(!error->property("text").toString().isEmpty());
        QCOMPARE(page(), QStringLiteral("login"));
    }

    void loggingInShowsTheThingsWithTheirValues()
    {
        set(QStringLiteral("loginPassword"), "text", password);
        click(find(QStringLiteral("loginButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // The documents keep their settings in the server's own group.
        QCOMPARE(QSettings().value(m_server.serverUuid().toString() + QStringLiteral("/username")).toString(), username);

        QObject *list = nullptr;
        QTRY_VERIFY((list = find(QStringLiteral("thingsList"))));
        // Four things of the sample home and three of its energy side.
        QTRY_COMPARE(list->property("count").toInt(), 7);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_Bathroom thermostat"))));
        QObject *temperature = find(QStringLiteral("summaryValue_temperature"), row);
        QVERIFY(temperature);
        QTRY_VERIFY(temperature->property("text").toString().endsWith(QStringLiteral("°C")));
        shoot(QStringLiteral("things"));
    }

    void theSearchNarrowsTheList()
    {
        QObject *search = find(QStringLiteral("thingSearch"));
        QObject *list = find(QStringLiteral("thingsList"));
        search->setProperty("text", QStringLiteral("wallbox"));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        search->setProperty("text", QString());
        QTRY_COMPARE(list->property("count").toInt(), 7);
    }

    void aLiveStateChangeReachesTheList()
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_Bathroom thermostat"))));
        QPointer<QObject> temperature = find(QStringLiteral("summaryValue_temperature"), row);
        QVERIFY(temperature);
        QVERIFY(m_server.changeState(QStringLiteral("Bathroom thermostat"), QStringLiteral("temperature"), 23.5));
        QTRY_VERIFY(temperature->property("text").toString().contains(QStringLiteral("23")));
    }

    void settingAWritableStateExecutesItsActionAndTheValueFollows()
    {
        const QString light = QStringLiteral("Living room light");
        QVERIFY(m_server.home().setStateValue(light, QStringLiteral("power"), false));
        openThing(light);
        QObject *powerRow = nullptr;
        QTRY_VERIFY((powerRow = find(QStringLiteral("stateRow_power"))));
        QObject *value = find(QStringLiteral("stateValue"), powerRow);
        QObject *editor = find(QStringLiteral("stateEditor"), powerRow);
        QVERIFY(value);
        QVERIFY(editor);

        QVERIFY(QMetaObject::invokeMethod(editor, "commit", Q_ARG(QVariant, true)));
        QVERIFY(m_server.waitForRequest(QStringLiteral("Integrations.ExecuteAction")));
        const TestServerRequest request = m_server.lastRequest(QStringLiteral("Integrations.ExecuteAction"));
        const QUuid powerId = m_server.home().thingStateTypeId(light, QStringLiteral("power"));
        QCOMPARE(QUuid(request.params.value(QStringLiteral("actionTypeId")).toString()), powerId);
        QTRY_COMPARE(m_server.home().stateValue(light, QStringLiteral("power")), QVariant(true));
        QTRY_COMPARE(value->property("text").toString(), QStringLiteral("On"));
        QObject *answer = find(QStringLiteral("actionAnswer"));
        QTRY_VERIFY(answer->property("text").toString().contains(QStringLiteral("done")));
        shoot(QStringLiteral("thing"));
    }

    void anActionWithParamsAsksForThemWithTypedControls()
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("actionRow_alert"))));
        click(row);
        QObject *dialog = find(QStringLiteral("actionDialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QObject *mode = find(QStringLiteral("actionParam_alertMode"), dialog);
        QVERIFY(mode);
        // Listed values are offered as a choice.
        QVERIFY(find(QStringLiteral("choiceEditor"), mode));
        QVERIFY(QMetaObject::invokeMethod(mode, "commit", Q_ARG(QVariant, QStringLiteral("long"))));
        const int before = m_server.requestCount(QStringLiteral("Integrations.ExecuteAction"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(m_server.waitForRequests(QStringLiteral("Integrations.ExecuteAction"), before + 1));
        const QVariantList params = m_server.lastRequest(QStringLiteral("Integrations.ExecuteAction"))
                                            .params.value(QStringLiteral("params")).toList();
        QCOMPARE(params.size(), 1);
        QCOMPARE(params.first().toMap().value(QStringLiteral("value")).toString(), QStringLiteral("long"));
        QVERIFY(!QUuid(params.first().toMap().value(QStringLiteral("paramTypeId")).toString()).isNull());
    }

    void aFailedActionIsShown()
    {
        // Only the next call fails.
        m_server.setReply(QStringLiteral("Integrations.ExecuteAction"),
                          m_server.requestCount(QStringLiteral("Integrations.ExecuteAction")) + 1,
                          TestServerReply::success({{QStringLiteral("thingError"),
                                                     QStringLiteral("ThingErrorHardwareNotAvailable")},
                                                    {QStringLiteral("displayMessage"),
                                                     QStringLiteral("<b>Bulb</b> unreachable")}}));
        QObject *powerRow = find(QStringLiteral("stateRow_power"));
        QObject *editor = find(QStringLiteral("stateEditor"), powerRow);
        QVERIFY(QMetaObject::invokeMethod(editor, "commit", Q_ARG(QVariant, false)));
        QObject *answer = find(QStringLiteral("actionAnswer"));
        QTRY_VERIFY(answer->property("error").toBool());
        QVERIFY(answer->property("text").toString().contains(QStringLiteral("<b>Bulb</b> unreachable")));
        // The server's text is shown as it is, never as markup.
        QObject *answerText = find(QStringLiteral("bannerText"), answer);
        QCOMPARE(answerText->property("textFormat").toInt(), int(Qt::PlainText));
        backToThings();
    }

    void aChargerShowsItsConfigurationAndItsModeChanges()
    {
        set(QStringLiteral("sectionTabs"), "currentIndex", 1);
        QObject *card = nullptr;
        QTRY_VERIFY((card = find(QStringLiteral("chargerCard_Garage wallbox"))));
        QObject *mode = find(QStringLiteral("chargingModeBox"), card);
        QVERIFY(mode);
        const QStringList modes = {QStringLiteral("ChargingModeNormal"), QStringLiteral("ChargingModeEco"),
                                   QStringLiteral("ChargingModeEcoWithTargetTime")};
        const QString before = m_home->energy().chargingConfiguration(m_home->energy().garageWallboxId())
                                       .value(QStringLiteral("chargingMode")).toString();
        QTRY_COMPARE(mode->property("currentIndex").toInt(), modes.indexOf(before));
        const int wanted = before == modes.at(1) ? 0 : 1;
        shoot(QStringLiteral("chargers"));

        QVERIFY(QMetaObject::invokeMethod(mode, "activated", Q_ARG(int, wanted)));
        QVERIFY(m_server.waitForRequest(QStringLiteral("ZintuEnergy.SetChargingConfiguration")));
        QObject *answer = find(QStringLiteral("chargerAnswer"), card);
        QTRY_VERIFY(answer->property("text").toString().contains(QStringLiteral("accepted")));
        QTRY_COMPARE(mode->property("currentIndex").toInt(), wanted);
        const QString stored = m_home->energy().chargingConfiguration(m_home->energy().garageWallboxId())
                                       .value(QStringLiteral("chargingMode")).toString();
        QCOMPARE(stored, modes.at(wanted));
        set(QStringLiteral("sectionTabs"), "currentIndex", 0);
    }

    void theDrawerListsTheConfiguredServers()
    {
        QObject *drawer = find(QStringLiteral("serversDrawer"));
        QVERIFY(drawer);
        QVERIFY(QMetaObject::invokeMethod(drawer, "open"));
        QTRY_VERIFY(drawer->property("opened").toBool());
        QCOMPARE(find(QStringLiteral("configuredHostsList"))->property("count").toInt(), 1);
        shoot(QStringLiteral("configured-servers"));
        QVERIFY(QMetaObject::invokeMethod(drawer, "close"));
        QTRY_VERIFY(!drawer->property("visible").toBool());
    }

    void leavingShowsTheKnownServersAndPickingOneConnectsAgain()
    {
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("leaveServerItem")), "triggered"));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        QObject *known = nullptr;
        QTRY_VERIFY((known = find(QStringLiteral("knownServersList"))));
        QCOMPARE(known->property("count").toInt(), 1);
        shoot(QStringLiteral("servers"));

        // The token from the login is kept: no second login.
        QVERIFY(TokenStore().token(m_server.serverUuid().toString()).size() > 0);
        QObject *row = nullptr;
        QTRY_VERIFY((row = knownServerRow(m_server.serverUuid())));
        click(row);
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void aTypedAddressConnectsAndATypoIsExplained()
    {
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("leaveServerItem")), "triggered"));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        QObject *address = find(QStringLiteral("addressField"));
        address->setProperty("text", QStringLiteral("http://nowhere"));
        click(find(QStringLiteral("connectButton")));
        QTRY_VERIFY(!find(QStringLiteral("addressError"))->property("text").toString().isEmpty());
        QCOMPARE(page(), QStringLiteral("servers"));

        // Host and port alone mean an encrypted connection; the first one
        // pins the server's certificate.
        address->setProperty("text", QStringLiteral("127.0.0.1:%1").arg(m_server.port(QStringLiteral("zintus"))));
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QVERIFY(!CertificateStore().load(m_server.serverUuid()).isEmpty());
    }

    void aChangedCertificateAsksAndAcceptingConnectsAgain()
    {
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("leaveServerItem")), "triggered"));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        const TestCertificates::Identity other = TestCertificates::identity(QStringLiteral("replaced.example"));
        QVERIFY(other.isValid());
        m_server.setIdentity(other);

        set(QStringLiteral("addressField"), "text", QStringLiteral("zintus://127.0.0.1:%1").arg(m_server.port(QStringLiteral("zintus"))));
        click(find(QStringLiteral("connectButton")));
        QObject *dialog = find(QStringLiteral("certificateDialog"), m_hostView);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(page(), QStringLiteral("servers"));
        const QString expected = QString::fromLatin1(
                other.certificate.digest(QCryptographicHash::Sha256).toHex(':').toUpper());
        QCOMPARE(dialog->property("fingerprint").toString(), expected);
        shoot(QStringLiteral("certificate"));

        // Declining stays disconnected and pins nothing.
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(page(), QStringLiteral("servers"));
        QVERIFY(CertificateStore().load(m_server.serverUuid()) != other.certificate.toPem());

        click(find(QStringLiteral("connectButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QCOMPARE(CertificateStore().load(m_server.serverUuid()), other.certificate.toPem());
    }

    void aServerWithAnotherIdentityIsExplainedAndItsAddressDropped()
    {
        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("leaveServerItem")), "triggered"));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
        const QVariant uuid = m_server.helloParams().value(QStringLiteral("uuid"));
        m_server.setHelloValue(QStringLiteral("uuid"), QUuid::createUuid().toString());
        QObject *row = nullptr;
        QTRY_VERIFY((row = knownServerRow(uuid.toUuid())));
        click(row);
        QTRY_COMPARE(page(), QStringLiteral("problem"));
        QVERIFY(find(QStringLiteral("problemText"))->property("text").toString().contains(QStringLiteral("not the one")));
        shoot(QStringLiteral("problem"));
        m_server.setHelloValue(QStringLiteral("uuid"), uuid);

        click(find(QStringLiteral("problemBackButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void anUnsupportedProtocolVersionIsExplained()
    {
        m_server.setHelloValue(QStringLiteral("protocol version"), QStringLiteral("11.0"));
        set(QStringLiteral("addressField"), "text", m_server.url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("problem"));
        QVERIFY(find(QStringLiteral("problemText"))->property("text").toString().contains(QStringLiteral("11.0")));
        m_server.setHelloValue(QStringLiteral("protocol version"), QStringLiteral("8.4"));
        click(find(QStringLiteral("problemBackButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void aRefusedConnectionIsSaidInWords()
    {
        TestServer closed;
        QVERIFY(closed.listen());
        const QString url = closed.url(QStringLiteral("zintu")).toString();
        closed.close();
        set(QStringLiteral("addressField"), "text", url);
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("connecting"));
        QObject *status = find(QStringLiteral("connectionStatusText"));
        QTRY_VERIFY(status->property("text").toString().contains(QStringLiteral("refused")));
        shoot(QStringLiteral("refused"));
        click(find(QStringLiteral("cancelConnectingButton")));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void aNewServerAsksForItsFirstUserWhoIsThenSignedIn()
    {
        TestServer fresh;
        DemoHome home(fresh);
        home.requireLogin(QStringLiteral("first"), QStringLiteral("pass"));
        fresh.setHelloValue(QStringLiteral("name"), QStringLiteral("New home"));
        fresh.setHelloValue(QStringLiteral("initialSetupRequired"), true);
        fresh.setReply(QStringLiteral("JSONRPC.CreateUser"),
                       TestServerReply::success({{QStringLiteral("error"), QStringLiteral("UserErrorNoError")}}));
        QVERIFY(fresh.listen());

        set(QStringLiteral("addressField"), "text", fresh.url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("setup"));
        shoot(QStringLiteral("setup"));
        set(QStringLiteral("setupUsername"), "text", QStringLiteral("first"));
        set(QStringLiteral("setupPassword"), "text", QStringLiteral("pass"));
        set(QStringLiteral("setupPasswordConfirmation"), "text", QStringLiteral("pass"));
        fresh.setHelloValue(QStringLiteral("initialSetupRequired"), false);
        click(find(QStringLiteral("createUserButton")));
        QVERIFY(fresh.waitForRequest(QStringLiteral("JSONRPC.Authenticate")));
        QCOMPARE(fresh.lastRequest(QStringLiteral("JSONRPC.CreateUser")).params.value(QStringLiteral("username")),
                 QVariant(QStringLiteral("first")));
        QTRY_COMPARE(page(), QStringLiteral("main"));

        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("leaveServerItem")), "triggered"));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void theButtonOnTheServerSignsIn()
    {
        TestServer guarded;
        DemoHome home(guarded);
        home.requireLogin(QStringLiteral("nobody"), QStringLiteral("unknown"));
        guarded.setHelloValue(QStringLiteral("name"), QStringLiteral("Guarded home"));
        guarded.setHelloValue(QStringLiteral("pushButtonAuthAvailable"), true);
        guarded.setReply(QStringLiteral("JSONRPC.RequestPushButtonAuth"),
                         TestServerReply::success({{QStringLiteral("success"), true},
                                                   {QStringLiteral("transactionId"), 7}}));
        QVERIFY(guarded.listen());

        set(QStringLiteral("addressField"), "text", guarded.url(QStringLiteral("zintu")).toString());
        click(find(QStringLiteral("connectButton")));
        QTRY_COMPARE(page(), QStringLiteral("pushbutton"));
        QVERIFY(guarded.waitForRequest(QStringLiteral("JSONRPC.RequestPushButtonAuth")));
        shoot(QStringLiteral("pushbutton"));
        // Someone pressed the button.
        guarded.sendNotification(QStringLiteral("JSONRPC.PushButtonAuthFinished"),
                                 {{QStringLiteral("transactionId"), 7},
                                  {QStringLiteral("success"), true},
                                  {QStringLiteral("token"), DemoHome::demoToken()}});
        QTRY_COMPARE(page(), QStringLiteral("main"));

        QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("leaveServerItem")), "triggered"));
        QTRY_COMPARE(page(), QStringLiteral("servers"));
    }

    void aRestartConnectsToTheSavedServerAgain()
    {
        // Connected to the server again, as the program was left.
        QObject *row = nullptr;
        QTRY_VERIFY((row = knownServerRow(m_server.serverUuid())));
        click(row);
        QTRY_COMPARE(page(), QStringLiteral("main"));

        // A new root document reads the configured hosts and the host cache
        // from the settings, as at the next start without the connect option.
        delete m_window;
        m_engine->rootContext()->setContextProperty(QStringLiteral("autoConnectHost"), QString());
        const int hellos = m_server.requestCount(QStringLiteral("JSONRPC.Hello"));
        QVERIFY(Startup::loadRootDocument(m_engine.get(), Startup::rootDocumentUrl()));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constLast());
        QVERIFY(m_window);
        m_hostView = find(QStringLiteral("hostView0"));
        QVERIFY(m_hostView);
        QTRY_COMPARE(page(), QStringLiteral("main"));
        QVERIFY(m_server.requestCount(QStringLiteral("JSONRPC.Hello")) > hellos);
    }

    void removingTheServerInTheDrawerForgetsItsLoginAndCertificate()
    {
        const QString uuid = m_server.serverUuid().toString();
        QVERIFY(!TokenStore().token(uuid).isEmpty());
        QVERIFY(!CertificateStore().load(m_server.serverUuid()).isEmpty());

        QObject *drawer = find(QStringLiteral("serversDrawer"));
        QVERIFY(QMetaObject::invokeMethod(drawer, "open"));
        QTRY_VERIFY(drawer->property("opened").toBool());
        click(find(QStringLiteral("removeServer0")));
        QObject *confirmation = find(QStringLiteral("removeServerDialog"));
        QTRY_VERIFY(confirmation->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(confirmation, "accept"));

        // What removal forgets in detail is covered by tst_configuredhosts.
        QTRY_VERIFY(TokenStore().token(uuid).isEmpty());
        QVERIFY(CertificateStore().load(m_server.serverUuid()).isEmpty());
        // The list is never empty: an empty slot takes the place.
        QCOMPARE(find(QStringLiteral("configuredHostsList"))->property("count").toInt(), 1);
    }
};

QTEST_MAIN(TestInterfaceRoad)
#include "tst_interfaceroad.moc"
