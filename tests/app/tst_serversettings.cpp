// The server's administration pages, driven through their own objects
// against the test server: its configuration with the remote connection,
// the MQTT broker's client policies and the server's logging categories.
//
// With ZINTU_SCREENSHOT_DIR set, each page is saved there; see
// interfacetest.h.

#include "interfacetest.h"

#include "admin/tunnelproxyserverconfigurations.h"
#include "admin/zintuconfiguration.h"
#include "connection/hosts/zintuhost.h"
#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "faketunnelproxy.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

// Runs the whole interface against a test server in the same process and checks both ends: what
// the pages show and what requests and stored settings the server ends up with. Pages are opened
// by object name, a change is made through their controls, and the result is read from the
// server's configuration, its request counts or the app's own model. The functions share one
// session and one server state, so their order matters: the wallbox policy made in one is
// searched, renamed to "charger" and deleted in later ones, and some checks expect a request count
// of zero so far. Before each function the interface returns to its start, but the server keeps
// what was changed. Functions that alter a listener, hold back answers or silence announcements
// therefore undo this before they end.
class TestServerSettings : public InterfaceTest
{
    Q_OBJECT

private:
    // Lives as long as the test object, so its port stays the same from initTestCase, which enters
    // it in the interface's configuration, to the functions that compare tunnel URLs with it.
    FakeTunnelProxy m_proxy{TestCertificates::identity()};

    // The app's model of the connected server, read anew from the host view at each call. It is
    // not engine(), which is the QML engine used by configurationDocument().
    Engine *serverEngine() const { return hostView()->property("engine").value<Engine *>(); }

    // The interface's configuration document, as the pages read it.
    QObject *configurationDocument() const
    {
        // A QML singleton has one instance per engine, so a property written on this object is the
        // one the pages' bindings read. The result is null when the type is not registered, which
        // initTestCase checks before it uses it.
        return engine()->singletonInstance<QObject *>(qmlTypeId("Zintu", 1, 0, "Configuration"));
    }

    // Has to return void, because QTRY_VERIFY leaves the function with a plain return when it
    // fails. The name of the entry completes the object name of its row: "mqtt" leads to
    // "serverSettingsEntry_mqtt".
    void openSettingsPage(const QString &entry, const QString &page)
    {
        // With the settings page already there the menu is skipped, so a function may open a
        // second page from it without going home first.
        if (!find(QStringLiteral("serverSettingsPage"))) {
            click(find(QStringLiteral("serverMenuButton")));
            trigger(find(QStringLiteral("serverSettingsItem")));
            QTRY_VERIFY(find(QStringLiteral("serverSettingsPage")));
        }
        QObject *row = nullptr;
        // The row is looked up again on each try, since it may appear some time after the page
        // itself; the assignment inside the condition keeps the one that was found.
        QTRY_VERIFY((row = find(QStringLiteral("serverSettingsEntry_") + entry)));
        click(row);
        QTRY_VERIFY(find(page));
    }

    void back()
    {
        // Presses the page's own button instead of popping the page, so a page with unsaved input
        // can still ask before it closes. Callers have to wait for the page or the question that
        // follows.
        click(find(QStringLiteral("backButton")));
    }

    // The text of the object of that name inside another, when shown.
    QString shownText(const QString &name, QObject *within = nullptr)
    {
        // A missing object, a hidden one and one with no text all give an empty string. An item's
        // visible property is also false while a parent is hidden, so text inside a closed dialog
        // counts as not shown. A check for an empty result thus proves that nothing is displayed,
        // not that the object exists.
        QObject *object = find(name, within);
        return object && object->property("visible").toBool() ? object->property("text").toString() : QString();
    }

    // Sets a switch as a person's tap does.
    void toggle(const QString &name, bool on)
    {
        // Writing "checked" from code does not emit toggled(), which Qt Quick Controls reserves
        // for the user's action, so the signal is raised by hand after the value is set. The
        // enabled check comes first because a property can be written on a disabled control too,
        // which a tap could not do.
        QObject *control = find(name);
        QVERIFY2(control, qPrintable(name));
        QVERIFY(control->property("enabled").toBool());
        QVERIFY(control->setProperty("checked", on));
        QVERIFY(QMetaObject::invokeMethod(control, "toggled"));
    }

    // The URLs of the current host's remote proxy connections.
    QStringList tunnelUrls() const
    {
        // Reads the live connections of the host in the app's memory. cachedUrls() reads what is
        // stored on disk; the tests check both, because a tunnel can be gone from one and still be
        // in the other.
        QStringList urls;
        const Connections *connections = serverEngine()->jsonRpcClient()->currentHost()->connections();
        for (int row = 0; row < connections->rowCount(); ++row) {
            if (connections->get(row)->bearerType() == Connection::BearerTypeCloud)
                urls << connections->get(row)->url().toString();
        }
        return urls;
    }

    // The URLs the host cache keeps for the server.
    QStringList cachedUrls()
    {
        // The settings are nested as HostCache, then the server's uuid with its braces, then one
        // group per connection with a "url" key in it. A new QSettings object at each call reads
        // the values as they are now, and the list is empty when the server has no group.
        QSettings settings;
        settings.beginGroup(QStringLiteral("HostCache"));
        settings.beginGroup(server().serverUuid().toString());
        QStringList urls;
        for (const QString &group : settings.childGroups())
            urls << settings.value(group + QStringLiteral("/url")).toUrl().toString();
        return urls;
    }

    QString expectedTunnelUrl()
    {
        return QStringLiteral("tunnels://127.0.0.1:%1?uuid=%2")
                .arg(m_proxy.port())
                .arg(server().serverUuid().toString(QUuid::WithoutBraces));
    }

    QStringList policyClientIds()
    {
        // Gives the ids in the order the server stores them, new ones last. The page sorts by
        // client instead: the server's heatpump, dashboard, wallbox is shown as dashboard,
        // heatpump, wallbox.
        QStringList ids;
        for (const QVariant &policy : home().configuration().mqttPolicies)
            ids << policy.toMap().value(QStringLiteral("clientId")).toString();
        return ids;
    }

    void editPolicyField(const QString &name, const QString &text) { set(name, "text", text); }

    // The broker's policies page, with the policy of that client that an
    // earlier function makes (the wallbox's, renamed "charger" later) on
    // the server already.
    void openPoliciesWith(const QString &clientId)
    {
        // An empty map means that no policy has that client id. The check avoids a second policy
        // for the same client when the earlier functions did run, and lets a function also be run
        // on its own.
        if (TestConfiguration::find(home().configuration().mqttPolicies, clientId, QStringLiteral("clientId"))
                    .isEmpty()) {
            // User, password and topics are the ones anMqttPolicyIsCreated types in, so a search
            // for "charging/" finds the same policy whichever way it came to the server.
            const QVariantMap policy{{QStringLiteral("clientId"), clientId},
                                     {QStringLiteral("username"), QStringLiteral("charger")},
                                     {QStringLiteral("password"), QStringLiteral("wallbox-secret")},
                                     {QStringLiteral("allowedPublishTopicFilters"), QStringList{"charging/#"}},
                                     {QStringLiteral("allowedSubscribeTopicFilters"), QStringList{"charging/set"}}};
            home().configuration().mqttPolicies.append(policy);
            // Appending to the list changes the test server's data and sends nothing. The
            // notification is what tells the connected app of the policy, and the row waited for
            // below depends on it.
            server().sendNotification(QStringLiteral("Configuration.MqttPolicyChanged"),
                                      {{QStringLiteral("policy"), policy}});
        }
        openSettingsPage(QStringLiteral("mqtt"), QStringLiteral("mqttPage"));
        QTRY_VERIFY(find(QStringLiteral("policyRow_") + clientId));
    }

private slots:
    void initTestCase()
    {
        // A port of 0 would mean that the proxy is not listening, and the tunnel URLs expected
        // later would be built from it.
        QVERIFY(m_proxy.port() > 0);
        QVERIFY(server().listen());
        // The TCP listener of the home is the one this session comes through.
        home().showServerListeners();
        // The address on the command line makes the app connect at its start, so the first page is
        // the main one and not the list of servers. The server therefore has to listen, and show
        // its listeners, before this line.
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // This build names no proxy; the test names its own.
        QObject *configuration = configurationDocument();
        QVERIFY(configuration);
        // Makes sure that the values set next replace nothing. Were a proxy host already
        // configured, the remote connection tests would no longer say where their address comes
        // from.
        QCOMPARE(configuration->property("tunnelProxyHost").toString(), QString());
        QVERIFY(configuration->setProperty("tunnelProxyHost", QStringLiteral("127.0.0.1")));
        QVERIFY(configuration->setProperty("tunnelProxyPort", int(m_proxy.port())));
    }

    // Each function opens its page from the things list.
    void init() { returnHome(); }

    void theSettingsListTheThreePages()
    {
        // Opens the menu by hand, because openSettingsPage() would go on into one of the entries
        // and this function looks at the list itself.
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QTRY_VERIFY(find(QStringLiteral("serverSettingsPage")));
        for (const char *entry : {"configuration", "mqtt", "logging"})
            QVERIFY2(find(QStringLiteral("serverSettingsEntry_") + QLatin1String(entry)), entry);
        shoot(QStringLiteral("server-settings"));
    }

    void renamingTheServerShowsTheServersName()
    {
        openSettingsPage(QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"));
        QObject *name = find(QStringLiteral("serverNameField"));
        // The field is filled from the server's configuration, which may arrive after the page is
        // shown, so the comparison is tried until it holds. The checks after it rely on the same
        // data being in.
        QTRY_COMPARE(name->property("text").toString(), home().configuration().serverName);
        QVERIFY(find(QStringLiteral("tcpRow0")));
        QVERIFY(find(QStringLiteral("proxySettings"))->property("text").toString().contains(QStringLiteral("8443")));
        shoot(QStringLiteral("server-configuration"));
        // The web servers at the end, with their proxy settings.
        QObject *flickable = find(QStringLiteral("serverConfigurationFlickable"));
        // The furthest position is the content's height less the visible height: 1400 and 800 give
        // 600. A page that fits entirely, say 700 in 800, gives -100, which the next line raises
        // to 0 so that the view is not scrolled above its top.
        const qreal end = flickable->property("contentHeight").toReal() - flickable->property("height").toReal();
        QVERIFY(flickable->setProperty("contentY", qMax<qreal>(0, end)));
        shoot(QStringLiteral("server-configuration-web"));
        QVERIFY(flickable->setProperty("contentY", 0));

        name->setProperty("text", QStringLiteral("Cellar home"));
        // The page sends the name when editing ends, and setting the text from code does not end
        // it, so the signal is raised here as the Enter key or a loss of focus would do.
        QVERIFY(QMetaObject::invokeMethod(name, "editingFinished"));
        QVERIFY(server().waitForRequest(QStringLiteral("Configuration.SetServerName")));
        // The name is followed all the way: the request reached the server, the app's model took
        // the new value, the server stored it, and the field still shows it. The model is waited
        // for because its change comes after the request has been seen.
        QTRY_COMPARE(serverEngine()->zintuConfiguration()->serverName(), QStringLiteral("Cellar home"));
        QCOMPARE(home().configuration().serverName, QStringLiteral("Cellar home"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("Cellar home"));
    }

    void theListenerOfThisConnectionStays()
    {
        openSettingsPage(QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"));
        const QString method = QStringLiteral("Configuration.DeleteTcpServerConfiguration");
        QObject *row = nullptr;
        // Row 0 is the listener this session uses. The WebSocket row is checked as well, so that a
        // page marking all listeners as in use would fail.
        QTRY_VERIFY((row = find(QStringLiteral("tcpRow0"))));
        QTRY_COMPARE(shownText(QStringLiteral("listenerInUse"), row), QStringLiteral("This app is connected through it."));
        QVERIFY(shownText(QStringLiteral("listenerInUse"), find(QStringLiteral("webSocketRow0"))).isEmpty());

        // The count is taken before the click and compared after sync(), since a request that must
        // not be sent cannot be waited for. The refusal has to come from the page itself, without
        // a dialog and without asking the server.
        const int before = server().requestCount(method);
        click(find(QStringLiteral("tcpDeleteButton0")));
        QTRY_VERIFY(shownText(QStringLiteral("listenerRefusal"), row).contains(QStringLiteral("cannot be deleted")));
        QVERIFY(!find(QStringLiteral("tcpDeleteDialog"))->property("opened").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(method), before);
        shoot(QStringLiteral("server-configuration-listener-in-use"));

        // Nor is it changed so that it no longer lets this app in.
        click(find(QStringLiteral("tcpEditButton0")));
        QObject *dialog = find(QStringLiteral("listenerDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Opening the editor clears the refusal left by the delete button, so that an old reason
        // does not stand beside a new action.
        QVERIFY(shownText(QStringLiteral("listenerRefusal"), row).isEmpty());
        QObject *save = find(QStringLiteral("listenerSaveButton"));
        // With the values unchanged saving is allowed. This makes the next check meaningful: the
        // button goes off because of the other port, not because the listener is in use.
        QVERIFY(save->property("enabled").toBool());
        set(QStringLiteral("listenerPortField"), "text", QStringLiteral("2999"));
        QTRY_VERIFY(!save->property("enabled").toBool());
        QVERIFY(!shownText(QStringLiteral("listenerInUseRefusal")).isEmpty());
        shoot(QStringLiteral("server-configuration-listener-in-use-edit"));
        set(QStringLiteral("listenerPortField"), "text", QString::number(server().port(QStringLiteral("zintu"))));
        // The original port makes saving possible again, which shows that the page judges the
        // present values and not whether something was edited.
        QTRY_VERIFY(save->property("enabled").toBool());
        // A change that keeps it is allowed, and says whom it cuts.
        set(QStringLiteral("listenerAuthenticationSwitch"), "checked", false);
        QTRY_VERIFY(shownText(QStringLiteral("listenerCutsClients")).contains(QStringLiteral("lose their connection")));
        click(find(QStringLiteral("listenerCancelButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(sync());
        // Compared with zero and not with an earlier count, so no function placed before this one
        // may save a TCP listener. The one that does, aTcpListenerIsAddedAndRemoved, comes next.
        QCOMPARE(server().requestCount(QStringLiteral("Configuration.SetTcpServerConfiguration")), 0);
    }

    void aTcpListenerIsAddedAndRemoved()
    {
        // Walks one listener through its life: suggested values, a refused save, a save, a
        // cancelled, a refused and finally a confirmed deletion. It has to end with the one
        // listener it began with, as the next function expects exactly one.
        openSettingsPage(QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"));
        click(find(QStringLiteral("tcpAddButton")));
        QObject *dialog = find(QStringLiteral("listenerDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The base port plus the listeners there are.
        QCOMPARE(find(QStringLiteral("listenerAddressField"))->property("text").toString(), QStringLiteral("0.0.0.0"));
        QCOMPARE(find(QStringLiteral("listenerPortField"))->property("text").toString(), QStringLiteral("2223"));
        // A new listener asks for a login, and encrypts: the broker's 8883 does.
        QVERIFY(find(QStringLiteral("listenerAuthenticationSwitch"))->property("checked").toBool());
        QVERIFY(find(QStringLiteral("listenerSslSwitch"))->property("checked").toBool());
        QCOMPARE(shownText(QStringLiteral("listenerExposure")), QStringLiteral("Open to every network the server is on."));
        set(QStringLiteral("listenerAuthenticationSwitch"), "checked", false);
        QTRY_VERIFY(shownText(QStringLiteral("listenerExposure")).contains(QStringLiteral("without a login")));
        set(QStringLiteral("listenerAddressField"), "text", QStringLiteral("127.0.0.1"));
        QTRY_COMPARE(shownText(QStringLiteral("listenerExposure")), QString());
        set(QStringLiteral("listenerAddressField"), "text", QStringLiteral("0.0.0.0"));
        set(QStringLiteral("listenerAuthenticationSwitch"), "checked", true);
        set(QStringLiteral("listenerSslSwitch"), "checked", true);
        shoot(QStringLiteral("server-configuration-listener"));

        // Refused, the dialog stays with the values and the server's reason.
        home().configuration().refuseNext(QStringLiteral("Configuration.SetTcpServerConfiguration"),
                                          TestConfiguration::Refusal::ConfigurationError);
        // The test server refuses this one save and takes the next. The dialog must therefore keep
        // its values, as the second click below saves them without typing anything again.
        click(find(QStringLiteral("listenerSaveButton")));
        QObject *answer = find(QStringLiteral("listenerSaveAnswer"));
        QTRY_COMPARE(answer->property("text").toString(),
                     QStringLiteral("“Save listener” was refused: the settings are not valid."));
        QVERIFY(dialog->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("listenerPortField"))->property("text").toString(), QStringLiteral("2223"));
        // Still one listener: the refused one was not stored.
        QCOMPARE(home().configuration().tcpServerConfigurations.count(), 1);
        shoot(QStringLiteral("server-configuration-listener-refused"));

        click(find(QStringLiteral("listenerSaveButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());

        QTRY_COMPARE(home().configuration().tcpServerConfigurations.count(), 2);
        // The new listener is the last one in the server's list, and by the same order it becomes
        // row 1 on the page.
        const QVariantMap added = home().configuration().tcpServerConfigurations.last().toMap();
        QCOMPARE(added.value(QStringLiteral("port")).toInt(), 2223);
        QVERIFY(added.value(QStringLiteral("sslEnabled")).toBool());
        QVERIFY(added.value(QStringLiteral("authenticationEnabled")).toBool());
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("tcpRow1"))));
        QCOMPARE(find(QStringLiteral("listenerAddress"), row)->property("text").toString(),
                 QStringLiteral("0.0.0.0:2223"));

        const QString deleteListener = QStringLiteral("Configuration.DeleteTcpServerConfiguration");
        // Taken as a starting count, because cancelSendsNothing() is to find the number of
        // deletions unchanged after the question is cancelled.
        const int deletes = server().requestCount(deleteListener);
        click(find(QStringLiteral("tcpDeleteButton1")));
        cancelSendsNothing(deleteListener, deletes, QStringLiteral("tcpDeleteDialog"));
        QCOMPARE(home().configuration().tcpServerConfigurations.count(), 2);
        // A refused deletion says why under the listeners, and the row stays.
        home().configuration().refuseNext(QStringLiteral("Configuration.DeleteTcpServerConfiguration"),
                                          TestConfiguration::Refusal::ConfigurationError);
        click(find(QStringLiteral("tcpDeleteButton1")));
        acceptConfirmation(QStringLiteral("tcpDeleteDialog"));
        QObject *deleteAnswer = find(QStringLiteral("tcpDeleteAnswer"));
        QTRY_COMPARE(deleteAnswer->property("text").toString(),
                     QStringLiteral("“Delete 0.0.0.0:2223” was refused: the settings are not valid."));
        // The row may go when the server has deleted the listener, not when the user has
        // confirmed, so after a refusal both the row and the stored configuration are still there.
        QVERIFY(find(QStringLiteral("tcpRow1")));
        QCOMPARE(home().configuration().tcpServerConfigurations.count(), 2);

        click(find(QStringLiteral("tcpDeleteButton1")));
        acceptConfirmation(QStringLiteral("tcpDeleteDialog"), QStringLiteral("server-configuration-delete-listener"));
        QTRY_COMPARE(home().configuration().tcpServerConfigurations.count(), 1);
        // A successful deletion also takes away the answer of the refused one before it; otherwise
        // the page would go on reporting a refusal for a listener that is gone.
        QTRY_VERIFY(!deleteAnswer->property("visible").toBool());
        QTRY_VERIFY(!find(QStringLiteral("tcpRow1")));
    }

    // Behind a port mapping the session's listener cannot be told from its
    // URL: the last TCP listener is taken as the session's and kept.
    void theLastListenerBehindAPortMappingStays()
    {
        openSettingsPage(QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"));
        const QString method = QStringLiteral("Configuration.DeleteTcpServerConfiguration");
        // A reference and not a copy: writing to it below changes the configuration the test
        // server holds. The count must be 1, because the rule under test concerns the last
        // listener.
        QVariantList &listeners = home().configuration().tcpServerConfigurations;
        QCOMPARE(listeners.count(), 1);
        // Kept unchanged so that the listener can be put back at the end. The mapped copy differs
        // in its port alone, which no longer matches the port in the session's URL.
        const QVariantMap reached = listeners.first().toMap();
        QVariantMap mapped = reached;
        mapped.insert(QStringLiteral("port"), 45839);
        listeners.first() = mapped;
        // The change in the server's list is silent, so the app is told by the same notification a
        // server sends when a listener changes.
        server().sendNotification(QStringLiteral("Configuration.TcpServerConfigurationChanged"),
                                  {{QStringLiteral("tcpServerConfiguration"), mapped}});
        QObject *row = nullptr;
        // The row is searched again on each try, as the page may rebuild it after the
        // notification. The && keeps the address from being read while there is no row yet.
        QTRY_VERIFY((row = find(QStringLiteral("tcpRow0")))
                    && find(QStringLiteral("listenerAddress"), row)->property("text").toString()
                               == QStringLiteral("0.0.0.0:45839"));
        QTRY_COMPARE(shownText(QStringLiteral("listenerInUse"), row), QStringLiteral("This app is connected through it."));

        const int before = server().requestCount(method);
        tap(find(QStringLiteral("tcpDeleteButton0")));
        QTRY_VERIFY(shownText(QStringLiteral("listenerRefusal"), row).contains(QStringLiteral("cannot be deleted")));
        QVERIFY(!find(QStringLiteral("tcpDeleteDialog"))->property("opened").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(method), before);
        QCOMPARE(listeners.count(), 1);

        // Puts the real port back and announces it, then waits until the page shows it, so that
        // the functions after this one find the listener the session really uses.
        listeners.first() = reached;
        server().sendNotification(QStringLiteral("Configuration.TcpServerConfigurationChanged"),
                                  {{QStringLiteral("tcpServerConfiguration"), reached}});
        QTRY_COMPARE(find(QStringLiteral("listenerAddress"), row)->property("text").toString(),
                     QStringLiteral("0.0.0.0:%1").arg(server().port(QStringLiteral("zintu"))));
    }

    // Cancel sits at the same place in a question and in a form, and the
    // action never there: a tap where one dialog's Cancel was cancels the
    // next one too.
    void cancelKeepsItsPlaceInEveryDialog()
    {
        openSettingsPage(QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"));
        click(find(QStringLiteral("webDeleteButton0")));
        QObject *question = nullptr;
        QTRY_VERIFY((question = find(QStringLiteral("webDeleteDialog"))) && question->property("opened").toBool());
        auto *cancel = qobject_cast<QQuickItem *>(find(QStringLiteral("confirmCancelButton"), question));
        auto *remove = qobject_cast<QQuickItem *>(find(QStringLiteral("confirmButton"), question));
        QVERIFY(cancel && remove);
        // The centre of Cancel in the window's coordinates. A button 80 wide that starts at 100
        // gives 140, and the confirming button has to begin to the right of that, so a tap at 140
        // cannot reach it.
        const QPointF where = cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2));
        QVERIFY(remove->mapToScene(QPointF(0, 0)).x() > where.x());
        tap(cancel);
        QTRY_VERIFY(!question->property("visible").toBool());

        // The form is taller: its buttons lie lower, at the same places
        // across.
        const QString method = QStringLiteral("Configuration.SetWebServerConfiguration");
        const int before = server().requestCount(method);
        click(find(QStringLiteral("webEditButton0")));
        QObject *form = find(QStringLiteral("listenerDialog"));
        QTRY_VERIFY(form->property("opened").toBool());
        set(QStringLiteral("listenerPortField"), "text", QStringLiteral("8080"));
        auto *save = qobject_cast<QQuickItem *>(find(QStringLiteral("listenerSaveButton")));
        auto *formCancel = qobject_cast<QQuickItem *>(find(QStringLiteral("listenerCancelButton")));
        // Waits until the form could really be saved. With a disabled button a tap in the wrong
        // place would send nothing, and the comparison of the counts at the end would prove
        // nothing.
        QTRY_VERIFY(save->isEnabled());
        // Takes the height from the form's Cancel and, below, the horizontal place from the
        // question's Cancel. contains() expects an item's own coordinates, so the point is mapped
        // from the scene for each button.
        const qreal row = formCancel->mapToScene(QPointF(0, formCancel->height() / 2)).y();
        QVERIFY(!save->contains(save->mapFromScene(QPointF(where.x(), row))));
        QVERIFY(formCancel->contains(formCancel->mapFromScene(QPointF(where.x(), row))));
        // Clicks at a point of the window and not on a named button, so whatever lies there
        // receives it. The form closing without a new request shows that it was Cancel.
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, QPointF(where.x(), row).toPoint());
        QTRY_VERIFY(!form->property("visible").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(method), before);
    }

    // A port another listener uses already is named, and not saved.
    void aPortInUseIsNamed()
    {
        openSettingsPage(QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"));
        // Earlier functions have already saved listeners, so the number is compared with this one
        // and not with zero.
        const int before = server().requestCount(QStringLiteral("Configuration.SetTcpServerConfiguration"));
        click(find(QStringLiteral("tcpAddButton")));
        QObject *dialog = find(QStringLiteral("listenerDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QObject *save = find(QStringLiteral("listenerSaveButton"));
        // The suggested port is free and may be saved, so the button going off later is due to the
        // port typed in.
        QTRY_VERIFY(save->property("enabled").toBool());
        QVERIFY(shownText(QStringLiteral("listenerPortTaken")).isEmpty());
        // This is the WebSocket listener's port while a TCP listener is being added: a port is
        // taken whatever kind of listener uses it.
        const QString taken = QString::number(server().port(QStringLiteral("ws")));
        set(QStringLiteral("listenerPortField"), "text", taken);
        QTRY_COMPARE(shownText(QStringLiteral("listenerPortTaken")),
                     QStringLiteral("Another listener of the server uses port %1 already.").arg(taken));
        QVERIFY(!save->property("enabled").toBool());
        shoot(QStringLiteral("server-configuration-port-taken"));
        tap(find(QStringLiteral("listenerCancelButton")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(sync());
        QCOMPARE(server().requestCount(QStringLiteral("Configuration.SetTcpServerConfiguration")), before);
    }

    void theRemoteConnectionFollowsTheSwitch()
    {
        openSettingsPage(QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"));
        // Expects no tunnel at the start, so a function that switches the remote connection on has
        // to switch it off again before it ends.
        QVERIFY(tunnelUrls().isEmpty());
        QVERIFY(find(QStringLiteral("remoteConnectionText"))->property("text").toString().contains("127.0.0.1"));

        toggle(QStringLiteral("remoteConnectionSwitch"), true);
        // One tap leads through three places: the server stores the proxy, the app adds a tunnel
        // connection to the current host, and the host cache saves its URL. They follow one after
        // the other, so each is waited for.
        QTRY_COMPARE(home().configuration().tunnelProxyServerConfigurations.count(), 1);
        const QVariantMap proxy = home().configuration().tunnelProxyServerConfigurations.first().toMap();
        QCOMPARE(proxy.value(QStringLiteral("address")).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(proxy.value(QStringLiteral("port")).toInt(), int(m_proxy.port()));
        QVERIFY(proxy.value(QStringLiteral("authenticationEnabled")).toBool());
        QVERIFY(proxy.value(QStringLiteral("sslEnabled")).toBool());
        // The tunnel must be encrypted with errors in the certificate not ignored, and must ask
        // for a login, as the checks before this line show.
        QVERIFY(!proxy.value(QStringLiteral("ignoreSslErrors")).toBool());
        QTRY_COMPARE(tunnelUrls(), QStringList{expectedTunnelUrl()});
        QTRY_VERIFY(cachedUrls().contains(expectedTunnelUrl()));
        QVERIFY(find(QStringLiteral("remoteConnectionSwitch"))->property("checked").toBool());
        shoot(QStringLiteral("server-configuration-remote"));

        const QString deleteTunnel = QStringLiteral("Configuration.DeleteTunnelProxyServerConfiguration");
        const int deletes = server().requestCount(deleteTunnel);
        // Switching off deletes the proxy on the server, so it is asked first. When cancelled the
        // switch has to show "on" again, although toggle() had already set it to off.
        toggle(QStringLiteral("remoteConnectionSwitch"), false);
        cancelSendsNothing(deleteTunnel, deletes);
        QCOMPARE(home().configuration().tunnelProxyServerConfigurations.count(), 1);
        QVERIFY(find(QStringLiteral("remoteConnectionSwitch"))->property("checked").toBool());
        toggle(QStringLiteral("remoteConnectionSwitch"), false);
        acceptConfirmation(QStringLiteral("confirmDialog"), QStringLiteral("server-configuration-remote-off"));
        QTRY_VERIFY(home().configuration().tunnelProxyServerConfigurations.isEmpty());
        QTRY_VERIFY(tunnelUrls().isEmpty());
        QTRY_VERIFY(!cachedUrls().contains(expectedTunnelUrl()));
        // Deleting the tunnel removes its own URL from the cache; the address of the direct
        // connection must stay, or the server could not be found again from there.
        QVERIFY(!cachedUrls().isEmpty());
        QVERIFY(!find(QStringLiteral("remoteConnectionSwitch"))->property("checked").toBool());
    }

    void aFailedFetchKeepsTheRemoteConnection()
    {
        openSettingsPage(QStringLiteral("configuration"), QStringLiteral("serverConfigurationPage"));
        toggle(QStringLiteral("remoteConnectionSwitch"), true);
        QTRY_COMPARE(tunnelUrls(), QStringList{expectedTunnelUrl()});
        ZintuConfiguration *configuration = serverEngine()->zintuConfiguration();
        // The next fetch of the configuration is refused.
        const QString fetch = QStringLiteral("Configuration.GetConfigurations");
        // Replies are numbered by request, so the count plus one is the next one: after 2 fetches
        // the third gets the error. The fetch started by the page's button further down is a later
        // one and gets the usual answer.
        server().setReply(fetch, server().requestCount(fetch) + 1, TestServerReply::error(QStringLiteral("Not now")));
        configuration->init();
        QTRY_VERIFY(!configuration->fetchingData());
        QCOMPARE(configuration->tunnelProxyServerConfigurations()->count(), 1);
        // Compared at once, without waiting, because nothing may have changed. A failed fetch says
        // nothing about the proxies, so an empty answer must not be taken as "no tunnel" and
        // remove the URL from the host or the cache.
        QCOMPARE(tunnelUrls(), QStringList{expectedTunnelUrl()});
        QVERIFY(cachedUrls().contains(expectedTunnelUrl()));

        // What was known is not what the server holds: the page says why,
        // and nothing on it changes the configuration or its listeners
        // until asking again brings it.
        QObject *failure = find(QStringLiteral("serverConfigurationPlaceholder"));
        QTRY_VERIFY(failure->property("visible").toBool());
        QVERIFY2(failure->property("failure").toString().startsWith(QStringLiteral("The server's configuration could not be loaded.")),
                 qPrintable(failure->property("failure").toString()));
        for (const char *control : {"serverNameField", "debugServerSwitch", "remoteConnectionSwitch"})
            QVERIFY2(!find(QString::fromLatin1(control))->property("visible").toBool(), control);
        // The two kinds of control differ here: the add button does not exist while the fetch has
        // failed, whereas the rows known from before stay visible with their buttons disabled.
        QVERIFY(!find(QStringLiteral("tcpAddButton")));
        QObject *edit = find(QStringLiteral("tcpEditButton0"));
        QVERIFY(edit && !edit->property("enabled").toBool());
        QVERIFY(!find(QStringLiteral("tcpDeleteButton0"))->property("enabled").toBool());
        shoot(QStringLiteral("server-configuration-failed"));
        click(find(QStringLiteral("serverConfigurationPlaceholderFetchAgain")));
        QTRY_VERIFY(find(QStringLiteral("remoteConnectionSwitch"))->property("visible").toBool());
        QVERIFY(!failure->property("visible").toBool());
        QTRY_VERIFY(find(QStringLiteral("tcpAddButton")));
        QVERIFY(find(QStringLiteral("tcpEditButton0"))->property("enabled").toBool());

        // Removes the tunnel again, so that the server is left as it was found.
        toggle(QStringLiteral("remoteConnectionSwitch"), false);
        acceptConfirmation();
        QTRY_VERIFY(tunnelUrls().isEmpty());
        back();
        QTRY_VERIFY(find(QStringLiteral("serverSettingsPage")));
    }

    // Whether a new policy's client id is another's is known only from the
    // policies: while they could not be loaded, none is offered, and a
    // policy's page saves nothing.
    void noPolicyIsWrittenBeforeThePoliciesAreIn()
    {
        openPoliciesWith(QStringLiteral("heatpump"));
        click(find(QStringLiteral("policyRow_heatpump")));
        QTRY_VERIFY(topPageIs(QStringLiteral("mqttPolicyPage")));
        QObject *policyPage = topPage();
        // A change is typed first so that saving is possible. The button going off below is then
        // caused by the missing policies and not by an unchanged form.
        editPolicyField(QStringLiteral("policyUsernameField"), QStringLiteral("changed"));
        QTRY_VERIFY(find(QStringLiteral("policySaveButton"), policyPage)->property("enabled").toBool());

        ZintuConfiguration *configuration = serverEngine()->zintuConfiguration();
        const QString fetch = QStringLiteral("Configuration.GetMqttPolicies");
        server().setReply(fetch, server().requestCount(fetch) + 1, TestServerReply::error(QStringLiteral("Not now")));
        configuration->init();
        QTRY_VERIFY(!configuration->fetchingData());
        // Searched inside the policy's page, because the list page beneath it has a placeholder
        // for the same failure.
        QObject *failure = find(QStringLiteral("policiesPlaceholder"), policyPage);
        QTRY_VERIFY(failure->property("visible").toBool());
        QVERIFY(failure->property("failure").toString().startsWith(QStringLiteral("The MQTT client policies could not be loaded.")));
        QVERIFY(!find(QStringLiteral("policySaveButton"), policyPage)->property("enabled").toBool());
        shoot(QStringLiteral("mqtt-policy-not-loaded"));
        // Marks the typed change as given up, so that Back leaves without the question about
        // unsaved input. That question has its own checks in aRefusedRenameKeepsThePolicy.
        policyPage->setProperty("discarded", true);
        back();
        QTRY_VERIFY(topPageIs(QStringLiteral("mqttPage")));
        // As long as the policies are unknown none can be added and the known rows do not open;
        // fetching again from the list's placeholder brings both back.
        QVERIFY(!find(QStringLiteral("policyAddButton"), topPage()));
        QVERIFY(!find(QStringLiteral("policyRow_heatpump"))->property("enabled").toBool());
        click(find(QStringLiteral("policyListPlaceholderFetchAgain")));
        QTRY_VERIFY(find(QStringLiteral("policyAddButton"), topPage()));
        QVERIFY(find(QStringLiteral("policyRow_heatpump"))->property("enabled").toBool());
        back();
        QTRY_VERIFY(find(QStringLiteral("serverSettingsPage")));
    }

    void anMqttPolicyIsCreated()
    {
        openSettingsPage(QStringLiteral("mqtt"), QStringLiteral("mqttPage"));
        // Waits until the policies are in. The check for a client id that is taken, further down,
        // compares with them.
        QTRY_VERIFY(find(QStringLiteral("policyRow_heatpump")));
        QVERIFY(find(QStringLiteral("mqttRow1")));
        shoot(QStringLiteral("mqtt"));

        // A broker interface goes only once confirmed.
        const QString deleteInterface = QStringLiteral("Configuration.DeleteMqttServerConfiguration");
        const int deletes = server().requestCount(deleteInterface);
        click(find(QStringLiteral("mqttDeleteButton1")));
        shoot(QStringLiteral("mqtt-delete-interface"));
        cancelSendsNothing(deleteInterface, deletes, QStringLiteral("mqttDeleteDialog"));
        QCOMPARE(home().configuration().mqttServerConfigurations.count(), 2);

        click(find(QStringLiteral("policyAddButton")));
        QTRY_VERIFY(find(QStringLiteral("mqttPolicyPage")));
        // A new client may use no topic until one is granted.
        QVERIFY(!find(QStringLiteral("publishFilter0")));
        QVERIFY(!find(QStringLiteral("subscribeFilter0")));
        editPolicyField(QStringLiteral("policyClientIdField"), QStringLiteral("heatpump"));
        // "heatpump" is already a client on the server. Saving under that id is blocked on the
        // page, since it would otherwise write over the other client's policy.
        QTRY_VERIFY(find(QStringLiteral("duplicateClientIdText"))->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("policySaveButton"))->property("enabled").toBool());
        editPolicyField(QStringLiteral("policyClientIdField"), QStringLiteral("wallbox"));
        QTRY_VERIFY(!find(QStringLiteral("duplicateClientIdText"))->property("visible").toBool());
        editPolicyField(QStringLiteral("policyUsernameField"), QStringLiteral("charger"));
        editPolicyField(QStringLiteral("policyPasswordField"), QStringLiteral("wallbox-secret"));
        // 2 is the Password value of Qt's TextInput echo mode, so the typed characters are not
        // readable on the screen.
        QCOMPARE(find(QStringLiteral("policyPasswordField"))->property("echoMode").toInt(), 2);
        editPolicyField(QStringLiteral("publishFilterField"), QStringLiteral("charging/#"));
        // A filter typed in the field belongs to the policy once its button is pressed. The row
        // waited for below shows that it was taken over before the policy is saved.
        click(find(QStringLiteral("publishAddFilterButton")));
        editPolicyField(QStringLiteral("subscribeFilterField"), QStringLiteral("charging/set"));
        click(find(QStringLiteral("subscribeAddFilterButton")));
        QTRY_VERIFY(find(QStringLiteral("subscribeFilter0")));
        shoot(QStringLiteral("mqtt-policy"));

        click(find(QStringLiteral("policySaveButton")));
        // The page closes at once, whatever the server says.
        QTRY_VERIFY(!find(QStringLiteral("mqttPolicyPage")));
        QTRY_VERIFY(find(QStringLiteral("policyRow_wallbox")));
        // Read from the server's own store, so the password and both topic lists are shown to have
        // arrived as typed. The policy stays there for the functions that follow.
        const QVariantMap stored = TestConfiguration::find(home().configuration().mqttPolicies,
                                                           QStringLiteral("wallbox"), QStringLiteral("clientId"));
        QCOMPARE(stored.value(QStringLiteral("username")).toString(), QStringLiteral("charger"));
        QCOMPARE(stored.value(QStringLiteral("password")).toString(), QStringLiteral("wallbox-secret"));
        QCOMPARE(stored.value(QStringLiteral("allowedPublishTopicFilters")).toStringList(), QStringList{"charging/#"});
        QCOMPARE(stored.value(QStringLiteral("allowedSubscribeTopicFilters")).toStringList(),
                 QStringList{"charging/set"});
    }

    void thePoliciesAreFoundByClientUserOrTopic_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("clientIds");
        // An empty search shows all three policies sorted by client id, although the server stores
        // heatpump before dashboard.
        QTest::newRow("nothing, all by client") << QString() << QStringList{"dashboard", "heatpump", "wallbox"};
        QTest::newRow("client, any case") << QStringLiteral("HEATPUMP") << QStringList{"heatpump"};
        QTest::newRow("user") << QStringLiteral("viewer") << QStringList{"dashboard"};
        // A part of a topic is enough: "charging/" is found in the wallbox's "charging/#" and
        // "charging/set". The row after this one matches nothing and gives an empty list.
        QTest::newRow("topic") << QStringLiteral("charging/") << QStringList{"wallbox"};
        QTest::newRow("none") << QStringLiteral("garden") << QStringList{};
    }

    void thePoliciesAreFoundByClientUserOrTopic()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, clientIds);
        openPoliciesWith(QStringLiteral("wallbox"));
        typeSearch(QStringLiteral("policySearch"), typed);
        // The model of shown policies is compared by content and order, then the list by its
        // number of rows. The placeholder has to appear exactly when no policy matches, which the
        // row "none" checks.
        QCOMPARE(shownValues(QStringLiteral("shownPolicies"), "clientId"), clientIds);
        QTRY_COMPARE(find(QStringLiteral("policyList"))->property("count").toInt(), clientIds.size());
        QCOMPARE(find(QStringLiteral("policyListPlaceholder"))->property("visible").toBool(), clientIds.isEmpty());
        if (QTest::currentDataTag() == QByteArray("topic"))
            shoot(QStringLiteral("mqtt-policy-search"));
        find(QStringLiteral("policySearch"))->setProperty("text", QString());
        // Three are back once the search is cleared, so the policies were hidden by it and not
        // dropped.
        QTRY_COMPARE(find(QStringLiteral("policyList"))->property("count").toInt(), 3);
    }

    void aRefusedRenameKeepsThePolicy()
    {
        openPoliciesWith(QStringLiteral("wallbox"));
        home().configuration().refuseNext(QStringLiteral("Configuration.SetMqttPolicy"));
        // Counted before the save, so that the two attempts below can be told apart as this count
        // plus one and plus two, whatever was saved earlier.
        const int sets = server().requestCount(QStringLiteral("Configuration.SetMqttPolicy"));
        click(find(QStringLiteral("policyRow_wallbox")));
        QTRY_VERIFY(find(QStringLiteral("mqttPolicyPage")));
        QCOMPARE(find(QStringLiteral("policyClientIdField"))->property("text").toString(), QStringLiteral("wallbox"));
        editPolicyField(QStringLiteral("policyClientIdField"), QStringLiteral("charger"));
        click(find(QStringLiteral("policySaveButton")));
        QVERIFY(server().waitForRequests(QStringLiteral("Configuration.SetMqttPolicy"), sets + 1));
        // The page stays with what was typed, and says so beside the button.
        QObject *answer = find(QStringLiteral("policySaveAnswer"));
        QTRY_VERIFY(answer->property("visible").toBool());
        // A plain refusal shows the server's own words, here "Refused by the test". A refusal with
        // a known error key, as in the second attempt, is shown in the interface's words instead.
        QCOMPARE(answer->property("text").toString(),
                 QStringLiteral("“Save the policy of charger” was refused: Refused by the test"));
        QVERIFY(find(QStringLiteral("mqttPolicyPage")));
        QCOMPARE(find(QStringLiteral("policyClientIdField"))->property("text").toString(), QStringLiteral("charger"));
        shoot(QStringLiteral("mqtt-policy-refused"));

        // A refusal with the server's key says why.
        home().configuration().refuseNext(QStringLiteral("Configuration.SetMqttPolicy"),
                                          TestConfiguration::Refusal::ConfigurationError);
        click(find(QStringLiteral("policySaveButton")));
        QVERIFY(server().waitForRequests(QStringLiteral("Configuration.SetMqttPolicy"), sets + 2));
        QTRY_COMPARE(answer->property("text").toString(),
                     QStringLiteral("“Save the policy of charger” was refused: the settings are not valid."));
        QVERIFY(find(QStringLiteral("mqttPolicyPage")));
        // Back drops what the server refused only once confirmed.
        back();
        QObject *discard = nullptr;
        // Both conditions are needed: the dialog object may exist before it is open, and its
        // button can be used only then.
        QTRY_VERIFY((discard = find(QStringLiteral("discardDialog"))) && discard->property("opened").toBool());
        // The question goes with the page.
        click(find(QStringLiteral("confirmButton"), discard));
        QTRY_VERIFY(!find(QStringLiteral("mqttPolicyPage")));

        QTRY_VERIFY(find(QStringLiteral("policyRow_wallbox")));
        QVERIFY(!find(QStringLiteral("policyRow_charger")));
        QCOMPARE(policyClientIds(), (QStringList{"heatpump", "dashboard", "wallbox"}));
        // A rename stores the policy under the new id and then deletes the old one. After a
        // refused save the deletion must not follow, or the client would have no policy at all.
        // Zero also means that no earlier function may delete a policy.
        QCOMPARE(server().requestCount(QStringLiteral("Configuration.DeleteMqttPolicy")), 0);
    }

    void aRenameFromAPageClosedAtOnceEndsWhenTheServerConfirms()
    {
        openPoliciesWith(QStringLiteral("wallbox"));
        // The server stores the new policy but announces it only later.
        home().configuration().announceChanges = false;
        click(find(QStringLiteral("policyRow_wallbox")));
        QTRY_VERIFY(find(QStringLiteral("mqttPolicyPage")));
        QCOMPARE(find(QStringLiteral("policyClientIdField"))->property("text").toString(), QStringLiteral("wallbox"));
        editPolicyField(QStringLiteral("policyClientIdField"), QStringLiteral("charger"));
        click(find(QStringLiteral("policySaveButton")));
        QTRY_VERIFY(!find(QStringLiteral("mqttPolicyPage")));
        // The server now holds both ids: the new one is stored, but the app has not heard of it.
        // The old one must not be deleted before that, as the count of zero after this line shows.
        QTRY_COMPARE(policyClientIds(), (QStringList{"heatpump", "dashboard", "wallbox", "charger"}));
        QCOMPARE(server().requestCount(QStringLiteral("Configuration.DeleteMqttPolicy")), 0);

        home().configuration().announceChanges = true;
        // Sends by hand the announcement that was held back, with the policy as the server stored
        // it. The page is closed by now, so the deletion that follows cannot depend on it.
        server().sendNotification(QStringLiteral("Configuration.MqttPolicyChanged"),
                                  {{QStringLiteral("policy"),
                                    TestConfiguration::find(home().configuration().mqttPolicies,
                                                            QStringLiteral("charger"), QStringLiteral("clientId"))}});
        QVERIFY(server().waitForRequest(QStringLiteral("Configuration.DeleteMqttPolicy")));
        // The old id is what has to be deleted. Mixing up the two would remove the policy that was
        // just saved.
        QCOMPARE(server().lastRequest(QStringLiteral("Configuration.DeleteMqttPolicy"))
                         .params.value(QStringLiteral("clientId")).toString(),
                 QStringLiteral("wallbox"));
        QTRY_VERIFY(!find(QStringLiteral("policyRow_wallbox")));
        QVERIFY(find(QStringLiteral("policyRow_charger")));
        QCOMPARE(policyClientIds(), (QStringList{"heatpump", "dashboard", "charger"}));
    }

    void anMqttPolicyIsDeleted()
    {
        openPoliciesWith(QStringLiteral("charger"));
        const QString deletePolicy = QStringLiteral("Configuration.DeleteMqttPolicy");
        // A rename before this function has already deleted a policy, so the count is compared
        // with this number and not with zero.
        const int deletes = server().requestCount(deletePolicy);
        click(find(QStringLiteral("policyDeleteButton_charger")));
        cancelSendsNothing(deletePolicy, deletes);
        QVERIFY(find(QStringLiteral("policyRow_charger")));
        // Refused, the policy stays and the reason shows above the list.
        home().configuration().refuseNext(QStringLiteral("Configuration.DeleteMqttPolicy"),
                                          TestConfiguration::Refusal::ConfigurationError);
        // The question appears anew for each attempt: the first was cancelled, this one is refused
        // by the server, and the third deletes the policy and clears the answer of the second.
        click(find(QStringLiteral("policyDeleteButton_charger")));
        acceptConfirmation();
        QObject *answer = find(QStringLiteral("policyDeleteAnswer"));
        QTRY_COMPARE(answer->property("text").toString(),
                     QStringLiteral("“Delete the policy of charger” was refused: the settings are not valid."));
        QVERIFY(find(QStringLiteral("policyRow_charger")));
        click(find(QStringLiteral("policyDeleteButton_charger")));
        acceptConfirmation(QStringLiteral("confirmDialog"), QStringLiteral("mqtt-delete-policy"));
        QTRY_VERIFY(!find(QStringLiteral("policyRow_charger")));
        QTRY_VERIFY(!answer->property("visible").toBool());
        QCOMPARE(policyClientIds(), (QStringList{"heatpump", "dashboard"}));
        back();
        QTRY_VERIFY(find(QStringLiteral("serverSettingsPage")));
    }

    // After a short drop an administration page comes back with what was
    // typed; a new policy's form is not dropped on Back without a question.
    void anAdminPageComesBackAfterADropWithWhatWasTyped()
    {
        openSettingsPage(QStringLiteral("mqtt"), QStringLiteral("mqttPage"));
        QTRY_VERIFY(topPageIs(QStringLiteral("mqttPage")));
        tap(find(QStringLiteral("policyAddButton"), topPage()));
        QTRY_VERIFY(topPageIs(QStringLiteral("mqttPolicyPage")));
        tap(find(QStringLiteral("policyClientIdField"), topPage()));
        type(QStringLiteral("garage"));

        // Both counts are taken before the connections are closed, so a quick reconnect cannot be
        // missed. One more Hello means a new session, and one more fetch means that the policies
        // are being read again in it.
        const int hellos = server().requestCount(QStringLiteral("JSONRPC.Hello"));
        const int fetches = server().requestCount(QStringLiteral("Configuration.GetMqttPolicies"));
        server().closeConnections();
        QVERIFY(server().waitForRequests(QStringLiteral("JSONRPC.Hello"), hellos + 1, 15000));
        QVERIFY(server().waitForRequests(QStringLiteral("Configuration.GetMqttPolicies"), fetches + 1, 15000));
        // The bar goes when the session is back. Only after that, and after sync(), is it certain
        // that the page survived the new data and not just the moment of the drop.
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool(), 15000);
        QVERIFY(sync());
        QVERIFY(topPageIs(QStringLiteral("mqttPolicyPage")));
        QCOMPARE(find(QStringLiteral("policyClientIdField"))->property("text").toString(), QStringLiteral("garage"));

        const int sets = server().requestCount(QStringLiteral("Configuration.SetMqttPolicy"));
        back();
        QObject *question = nullptr;
        QTRY_VERIFY((question = find(QStringLiteral("discardDialog"))) && question->property("opened").toBool());
        shoot(QStringLiteral("mqtt-policy-discard"));
        // Cancelling keeps the page with its text, and Back can be pressed again. The same dialog
        // object then opens a second time, so the pointer found above is still used.
        tap(find(QStringLiteral("confirmCancelButton"), question));
        QTRY_VERIFY(!question->property("visible").toBool());
        QVERIFY(topPageIs(QStringLiteral("mqttPolicyPage")));
        back();
        QTRY_VERIFY(question->property("opened").toBool());
        tap(find(QStringLiteral("confirmButton"), question));
        QTRY_VERIFY(topPageIs(QStringLiteral("mqttPage")));
        QVERIFY(sync());
        // Neither the reconnect nor the discarded form may have sent the unfinished policy.
        QCOMPARE(server().requestCount(QStringLiteral("Configuration.SetMqttPolicy")), sets);
        back();
        QTRY_VERIFY(find(QStringLiteral("serverSettingsPage")));
    }

    void aCategorysLevelIsChanged()
    {
        openSettingsPage(QStringLiteral("logging"), QStringLiteral("serverLoggingPage"));
        QObject *list = find(QStringLiteral("categoryList"));
        QTRY_COMPARE(list->property("count").toInt(), 6);
        // Levels are compared from here on, so the page has to have finished loading them.
        QTRY_VERIFY(!find(QStringLiteral("serverLoggingBusy"))->property("running").toBool());
        shoot(QStringLiteral("server-logging"));

        set(QStringLiteral("categoryFilterField"), "text", QStringLiteral("integration"));
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("categoryRow_IntegrationZigbee"))));
        // Words on the screen, not the server's id of the category.
        QCOMPARE(shownText(QStringLiteral("categoryDisplayName"), row), QStringLiteral("Integration Zigbee"));
        // The levels of a row exclude each other: level3 is set at first, and after the change to
        // level1 it must be off, as checked at the end.
        QVERIFY(find(QStringLiteral("level3"), row)->property("checked").toBool());
        QObject *warning = find(QStringLiteral("level1"), row);
        QVERIFY(warning->setProperty("checked", true));
        click(warning);
        QVERIFY(server().waitForRequest(QStringLiteral("Debug.SetLoggingCategoryLevel")));
        // The request has to carry the server's id of the category, "IntegrationZigbee", and not
        // the words shown on the screen, "Integration Zigbee".
        const TestServerRequest request = server().lastRequest(QStringLiteral("Debug.SetLoggingCategoryLevel"));
        QCOMPARE(request.params.value(QStringLiteral("name")).toString(), QStringLiteral("IntegrationZigbee"));
        QCOMPARE(request.params.value(QStringLiteral("level")).toString(), QStringLiteral("LoggingLevelWarning"));
        QTRY_COMPARE(home().serverDebug().level(QStringLiteral("IntegrationZigbee")),
                     QStringLiteral("LoggingLevelWarning"));
        QVERIFY(warning->property("checked").toBool());
        QVERIFY(!find(QStringLiteral("level3"), row)->property("checked").toBool());
        shoot(QStringLiteral("server-logging-filtered"));
        back();
    }

    // After a drop the page reads the new session's categories: until they
    // are in, the levels of the session before are neither shown nor
    // offered, and the page says that they are loading.
    void theLevelsOfTheSessionBeforeAreNotOffered()
    {
        openSettingsPage(QStringLiteral("logging"), QStringLiteral("serverLoggingPage"));
        QObject *list = find(QStringLiteral("categoryList"));
        QTRY_VERIFY(list->property("count").toInt() > 0);
        QVERIFY(list->property("visible").toBool());

        const QString method = QStringLiteral("Debug.GetLoggingCategories");
        // Kept because holding back the method takes the place of its usual answer. It may be
        // empty, in which case the server's default reply is used further down.
        const TestServer::Handler usual = server().handler(method);
        server().holdBack(method);
        // Restores the answers on every way out, also when a check fails and returns early.
        // Otherwise the categories would stay unanswered for whatever runs after it. The handler
        // is captured by value, so it is still there when the guard runs.
        const auto usualAnswers = qScopeGuard([this, method, usual]() {
            server().removeHandlers(method);
            if (usual)
                server().setHandler(method, usual);
        });
        // The method is held back before the connections are closed, so the new session's request
        // cannot slip through. One more held request than now means that the new session has asked
        // and is waiting.
        const int held = server().heldRequests().size();
        server().closeConnections();
        QVERIFY(server().waitFor([&]() { return server().heldRequests().size() > held; }, TestBounds::linkReturns()));
        QTRY_VERIFY_WITH_TIMEOUT(!find(QStringLiteral("reconnectingBar"))->property("visible").toBool(),
                                 TestBounds::linkReturns());
        QTRY_VERIFY(find(QStringLiteral("serverLoggingPage")));
        // Looked up again, because the page may have been built anew after the drop and the old
        // pointer would then refer to an item that is gone.
        list = find(QStringLiteral("categoryList"));
        QVERIFY(!list->property("visible").toBool());
        QCOMPARE(shownText(QStringLiteral("listPlaceholderText"), find(QStringLiteral("serverLoggingPlaceholder"))),
                 QStringLiteral("Loading…"));
        const TestServerRequest request = server().heldRequests().last();
        // Answers the held request with what the server would have said without the hold. The list
        // appearing after this shows that the page was waiting for this very answer.
        server().reply(request, usual ? usual(request) : server().defaultReply(request));
        QTRY_VERIFY(list->property("visible").toBool());
        QVERIFY(list->property("count").toInt() > 0);
        back();
    }
};

// Runs the slots in the order in which the class declares them, on which the shared server state
// depends. The include after it is needed because a class with Q_OBJECT in a .cpp file gets its
// generated code from there.
QTEST_MAIN(TestServerSettings)
#include "tst_serversettings.moc"
