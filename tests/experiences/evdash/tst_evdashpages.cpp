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

    QString answer() const { return find(QStringLiteral("evDashAnswer"))->property("text").toString(); }

    void addAccount(const QString &username, const QString &password)
    {
        click(find(QStringLiteral("addEvDashAccountButton")));
        QObject *dialog = find(QStringLiteral("evDashAccountDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        set(QStringLiteral("evDashUsernameField"), "text", username);
        set(QStringLiteral("evDashPasswordField"), "text", password);
        QCOMPARE(find(QStringLiteral("evDashPasswordField"))->property("echoMode").toInt(), 2);
        QVERIFY(find(QStringLiteral("evDashAccountAdd"))->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()},
                      [](QQmlApplicationEngine *) { Zintu::EvDash::registerQmlTypes(); }));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void theServerMenuOpensTheDashboardWithItsAccounts()
    {
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = find(QStringLiteral("evDashItem"));
        QVERIFY(item);
        QTRY_VERIFY(item->property("visible").toBool());
        trigger(item);
        QTRY_VERIFY(find(QStringLiteral("evDashSettingsPage")));
        QTRY_VERIFY(find(QStringLiteral("evDashAccount_owner")));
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
        addAccount(QStringLiteral("dana"), QStringLiteral("dana-secret"));
        QVERIFY(server().waitForRequest(QStringLiteral("EvDash.AddUser")));
        QCOMPARE(home().evDash().passwords.value(QStringLiteral("dana")), QStringLiteral("dana-secret"));
        QTRY_VERIFY(find(QStringLiteral("evDashAccount_dana")));
        QTRY_VERIFY(answer().startsWith(QStringLiteral("Done")));
    }

    void aDuplicateAccountIsRefusedWithItsReason()
    {
        addAccount(QStringLiteral("owner"), QStringLiteral("another"));
        QTRY_COMPARE(answer(), QStringLiteral("There is an account of that name already."));
        QVERIFY(find(QStringLiteral("evDashAnswer"))->property("error").toBool());
        shoot(QStringLiteral("evdash-refused"));

        click(find(QStringLiteral("addEvDashAccountButton")));
        QObject *dialog = find(QStringLiteral("evDashAccountDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        set(QStringLiteral("evDashUsernameField"), "text", QStringLiteral("erin"));
        set(QStringLiteral("evDashPasswordField"), "text", QStringLiteral("erin-pass"));
        shoot(QStringLiteral("evdash-new-account"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void anAccountIsRemovedOnceConfirmed()
    {
        QObject *row = find(QStringLiteral("evDashAccount_dana"));
        QVERIFY(row);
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
