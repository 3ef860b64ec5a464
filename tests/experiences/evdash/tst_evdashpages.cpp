// The EV dashboard's settings page against the demo home: opened from the
// server menu, the switch, where the dashboard is reached, an account added
// and removed, and the words of a refusal.
//
// With ZINTU_SCREENSHOT_DIR set, the page is saved there; see
// tests/app/interfacetest.h.

#include "experiences/evdash/evdashregistration.h"

#include "interfacetest.h"

#include <QtTest>

class TestEvDashPages : public InterfaceTest
{
    Q_OBJECT

private:
    // A switch flipped as by a finger: the value changes, then the control
    // says it was toggled.
    static void toggle(QObject *control)
    {
        QVERIFY(control);
        QVERIFY(QMetaObject::invokeMethod(control, "toggle"));
        QVERIFY(QMetaObject::invokeMethod(control, "toggled"));
    }

    // The settings page from the server menu, once it shows the server's
    // accounts and switch.
    void openSettingsPage()
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = find(QStringLiteral("evDashItem"));
        QVERIFY(item);
        QTRY_VERIFY(item->property("visible").toBool());
        trigger(item);
        QTRY_VERIFY(find(QStringLiteral("evDashSettingsPage")));
        QTRY_VERIFY(find(QStringLiteral("evDashAccount_owner")));
        QObject *enabled = nullptr;
        QTRY_VERIFY((enabled = find(QStringLiteral("evDashEnabledSwitch"))));
        QTRY_COMPARE(enabled->property("checked").toBool(), home().evDash().enabled);
    }

    QString answer() const { return find(QStringLiteral("evDashAnswer"))->property("text").toString(); }

    // Types the account into the dialog as a person does and sends it with
    // the Add button.
    QObject *addAccount(const QString &username, const QString &password)
    {
        tap(find(QStringLiteral("addEvDashAccountButton")));
        QObject *dialog = find(QStringLiteral("evDashAccountDialog"));
        if (!QTest::qWaitFor([&]() { return dialog->property("opened").toBool(); }, TestBounds::pageSettles()))
            return nullptr;
        type(username);
        key(Qt::Key_Return);
        type(password);
        if (find(QStringLiteral("evDashPasswordField"))->property("echoMode").toInt() != 2)
            return nullptr;
        tap(find(QStringLiteral("evDashAccountAdd")));
        return dialog;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()},
                      [](QQmlApplicationEngine *) { Zintu::EvDash::registerQmlTypes(); }));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function opens the page from the things list.
    void init() { returnHome(); }

    void theServerMenuOpensTheDashboardWithItsAccounts()
    {
        openSettingsPage();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(find(QStringLiteral("evDashAccount_Guest")));
        QTRY_VERIFY(find(QStringLiteral("evDashEnabledSwitch"))->property("checked").toBool());
        // The demo home's network information names the wired address.
        QObject *address = find(QStringLiteral("evDashAddress"));
        QTRY_VERIFY(address->property("visible").toBool());
        QVERIFY(address->property("text").toString().contains(QStringLiteral("192.168.1.20")));
        shoot(QStringLiteral("evdash-settings"));
    }

    void theSwitchAsksTheServerAndFollowsIt()
    {
        openSettingsPage();
        if (QTest::currentTestFailed())
            return;
        QObject *enabled = find(QStringLiteral("evDashEnabledSwitch"));
        toggle(enabled);
        QVERIFY(server().waitForRequest(QStringLiteral("EvDash.SetEnabled")));
        QCOMPARE(server().lastRequest(QStringLiteral("EvDash.SetEnabled")).params.value(QStringLiteral("enabled")),
                 QVariant(false));
        QTRY_VERIFY(!enabled->property("checked").toBool());
        QVERIFY(!home().evDash().enabled);

        // The server's word moves it back.
        home().evDash().setEnabled(true);
        QTRY_VERIFY(enabled->property("checked").toBool());
    }

    void anAddedAccountAppearsWithTheServersNotification()
    {
        openSettingsPage();
        if (QTest::currentTestFailed())
            return;
        QObject *dialog = addAccount(QStringLiteral("dana"), QStringLiteral("dana-secret"));
        QVERIFY(dialog);
        QVERIFY(server().waitForRequest(QStringLiteral("EvDash.AddUser")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(home().evDash().passwords.value(QStringLiteral("dana")), QStringLiteral("dana-secret"));
        QTRY_VERIFY(find(QStringLiteral("evDashAccount_dana")));
        QTRY_VERIFY(answer().startsWith(QStringLiteral("Done")));
    }

    void aDuplicateAccountIsRefusedWithItsReason()
    {
        openSettingsPage();
        if (QTest::currentTestFailed())
            return;
        server().clearRequests();
        QObject *dialog = addAccount(QStringLiteral("owner"), QStringLiteral("another"));
        QVERIFY(dialog);
        QVERIFY(server().waitForRequest(QStringLiteral("EvDash.AddUser")));
        // The dialog stays with what was typed; the reason is by the name.
        QObject *reason = find(QStringLiteral("evDashUsernameAnswer"));
        QTRY_VERIFY(reason->property("visible").toBool());
        QCOMPARE(reason->property("text").toString(), QStringLiteral("There is an account of that name already."));
        QVERIFY(reason->property("error").toBool());
        QVERIFY(dialog->property("visible").toBool());
        QCOMPARE(find(QStringLiteral("evDashUsernameField"))->property("text").toString(), QStringLiteral("owner"));
        QCOMPARE(find(QStringLiteral("evDashPasswordField"))->property("text").toString(), QStringLiteral("another"));
        shoot(QStringLiteral("evdash-refused"));

        // Another name, and it is taken.
        set(QStringLiteral("evDashUsernameField"), "text", QStringLiteral("erin"));
        tap(find(QStringLiteral("evDashAccountAdd")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QTRY_VERIFY(find(QStringLiteral("evDashAccount_erin")));
        QTRY_VERIFY(answer().startsWith(QStringLiteral("Done")));

        tap(find(QStringLiteral("addEvDashAccountButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        shoot(QStringLiteral("evdash-new-account"));
        tap(find(QStringLiteral("evDashAccountCancel")));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void anAccountIsRemovedOnceConfirmed()
    {
        // The account an earlier function adds, made on the server when it
        // is not there.
        if (!home().evDash().usernames.contains(QStringLiteral("dana")))
            home().evDash().addUser(QStringLiteral("dana"));
        openSettingsPage();
        if (QTest::currentTestFailed())
            return;
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("evDashAccount_dana"))));
        click(find(QStringLiteral("removeEvDashAccount"), row));
        QObject *dialog = find(QStringLiteral("confirmDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(dialog->property("text").toString().contains(QStringLiteral("dana")));
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QVERIFY(server().waitForRequest(QStringLiteral("EvDash.RemoveUser")));
        QTRY_VERIFY(!find(QStringLiteral("evDashAccount_dana")));
        QVERIFY(!home().evDash().usernames.contains(QStringLiteral("dana")));
    }
};

QTEST_MAIN(TestEvDashPages)
#include "tst_evdashpages.moc"
