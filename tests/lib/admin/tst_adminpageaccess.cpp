// Which administration pages a session user is offered, by the scopes the
// server gave the session.

#include "admin/adminpageaccess.h"

#include <QSignalSpy>
#include <QtTest>

// One table checks the static question, the question put to an object and the object's map of
// answers with the same rows, so that the three cannot come to differ unnoticed. The second test
// covers the signal that tells of a change.
class TestAdminPageAccess : public QObject
{
    Q_OBJECT

private slots:
    void pagesFollowTheScopes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("permissions");
        QTest::addColumn<bool>("allowed");

        const int admin = UserInfo::PermissionScopeAdmin;
        const int control = UserInfo::PermissionScopeControlThings;
        const int configure = UserInfo::PermissionScopeConfigureThings;
        const int allThings = UserInfo::PermissionScopeAccessAllThings;
        const int rules = UserInfo::PermissionScopeConfigureRules;

        // Pages that nothing short of the admin scope opens. Each name makes three rows, so these
        // 17 names give 51.
        const QStringList adminOnly{"network", "zigbee", "zwave", "modbus", "configuration", "mqtt", "logging",
                                    "backups", "scripts", "system", "updates", "userAccounts", "evDash", "rfid",
                                    "ngw", "developerTools", "chargingReportProfiles"};
        for (const QString &page : adminOnly) {
            QTest::addRow("%s admin", qPrintable(page)) << page << admin << true;
            // Scopes are joined as bits, so one session holds several here at once, and together
            // they still must not add up to admin.
            QTest::addRow("%s every lesser scope", qPrintable(page))
                    << page << (configure | allThings | rules) << false;
            QTest::addRow("%s none", qPrintable(page)) << page << 0 << false;
        }
        QTest::newRow("own account without scopes") << "users" << 0 << true;
        QTest::newRow("settings list without scopes") << "serverSettings" << 0 << true;
        QTest::newRow("plugins configure") << "plugins" << configure << true;
        QTest::newRow("plugins control only") << "plugins" << control << false;
        QTest::newRow("server log all things") << "serverLog" << allThings << true;
        QTest::newRow("server log some things") << "serverLog" << configure << false;
        QTest::newRow("zones control") << "airConditioning" << control << true;
        QTest::newRow("zones none") << "airConditioning" << 0 << false;
        QTest::newRow("zone set-up configure") << "airConditioningSetup" << configure << true;
        QTest::newRow("zone set-up control") << "airConditioningSetup" << control << false;
        QTest::newRow("things set up, configure") << "thingSetup" << configure << true;
        QTest::newRow("things set up, control") << "thingSetup" << control << false;
        QTest::newRow("rules set up, configure") << "ruleSetup" << rules << true;
        QTest::newRow("rules set up, without") << "ruleSetup" << (configure | allThings) << false;
        // A name without a rule of its own counts as admin only, so a page that somebody adds and
        // forgets to give a rule stays closed to lesser sessions.
        QTest::newRow("unknown page needs admin") << "somethingNew" << (configure | allThings | rules) << false;
        QTest::newRow("unknown page admin") << "somethingNew" << admin << true;
    }

    void pagesFollowTheScopes()
    {
        QFETCH(QString, page);
        QFETCH(int, permissions);
        QFETCH(bool, allowed);

        // The static form is given the scopes with the call, the object form below goes by those
        // last set on it. Both have to agree.
        QCOMPARE(AdminPageAccess::allows(page, UserInfo::PermissionScopes::fromInt(permissions)), allowed);
        AdminPageAccess access;
        access.setPermissions(permissions);
        QCOMPARE(access.allows(page), allowed);
        // A name outside names() may have no entry in the map. The value read for it would then be
        // false whatever the scopes are, and the admin row of the unknown page would fail.
        if (AdminPageAccess::names().contains(page))
            QCOMPARE(access.allowed().value(page).toBool(), allowed);
    }

    void aChangeOfScopesIsAnnouncedOnce()
    {
        AdminPageAccess access;
        QSignalSpy changed(&access, &AdminPageAccess::permissionsChanged);
        // Before any scopes are set an admin page is closed.
        QVERIFY(!access.allowed().value("backups").toBool());
        access.setPermissions(UserInfo::PermissionScopeAdmin);
        // Setting the value that is held already must not emit, so the count stays at 1.
        access.setPermissions(UserInfo::PermissionScopeAdmin);
        QCOMPARE(changed.count(), 1);
        QVERIFY(access.allowed().value("backups").toBool());
        access.setPermissions(UserInfo::PermissionScopeControlThings);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!access.allowed().value("backups").toBool());
        // Losing admin closes backups again but leaves users open, as that page needs no scope.
        QVERIFY(access.allowed().value("users").toBool());
    }
};

QTEST_GUILESS_MAIN(TestAdminPageAccess)
#include "tst_adminpageaccess.moc"
