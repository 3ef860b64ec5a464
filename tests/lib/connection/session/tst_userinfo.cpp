/*
 * Checks how UserInfo turns permission scope flags into lists of names and back, and when its
 * setters emit change signals. Table-driven tests feed rows from a _data slot into the slot of the
 * same name, and the scope table is run in both directions. The setter tests attach a QSignalSpy
 * before the first change and compare running totals, so the order of the calls within them
 * matters.
 */
#include "connection/session/userinfo.h"

#include <QSignalSpy>
#include <QtTest>

class TestUserInfo : public QObject
{
    Q_OBJECT

private slots:
    void scopeConversions_data()
    {
        QTest::addColumn<int>("scopes");
        QTest::addColumn<QStringList>("names");

        // Zero has a name of its own, so the list for no scopes has one entry instead of being
        // empty.
        QTest::newRow("none") << 0 << QStringList{"PermissionScopeNone"};
        QTest::newRow("control") << 1 << QStringList{"PermissionScopeControlThings"};
        // 3 has the control bit 1 set too, so both names are listed.
        QTest::newRow("configure things includes control")
                << 3 << QStringList{"PermissionScopeControlThings", "PermissionScopeConfigureThings"};
        QTest::newRow("access all things alone") << 4 << QStringList{"PermissionScopeAccessAllThings"};
        // 17 is 1 + 16, two scopes whose bits do not overlap.
        QTest::newRow("control and execute rules")
                << 17 << QStringList{"PermissionScopeControlThings", "PermissionScopeExecuteRules"};
        QTest::newRow("configure rules includes execute")
                << 48 << QStringList{"PermissionScopeExecuteRules", "PermissionScopeConfigureRules"};
        QTest::newRow("admin names every scope")
                << 65535 << QStringList{"PermissionScopeControlThings", "PermissionScopeConfigureThings",
                                        "PermissionScopeAccessAllThings", "PermissionScopeExecuteRules",
                                        "PermissionScopeConfigureRules", "PermissionScopeAdmin"};
    }

    void scopeConversions()
    {
        QFETCH(int, scopes);
        QFETCH(QStringList, names);

        // QStringList compares entry by entry, so this fixes the order of the names as well as the
        // set.
        QCOMPARE(UserInfo::scopesToList(UserInfo::PermissionScopes(scopes)), names);
        QCOMPARE(static_cast<int>(UserInfo::listToScopes(names)), scopes);
    }

    void listToScopesIgnoresWhatIsNoKey_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("scopes");

        QTest::newRow("empty list") << QStringList() << 0;
        QTest::newRow("unknown name") << QStringList{"PermissionScopeEverything"} << 0;
        QTest::newRow("wrong case") << QStringList{"permissionscopecontrolthings"} << 0;
        // Each entry has to be one key. Names joined with a bar, as Qt writes combined flags, are
        // not split up.
        QTest::newRow("combination is no key")
                << QStringList{"PermissionScopeControlThings|PermissionScopeExecuteRules"} << 0;
        QTest::newRow("known among unknown")
                << QStringList{"Foo", "PermissionScopeExecuteRules"} << 16;
    }

    void listToScopesIgnoresWhatIsNoKey()
    {
        QFETCH(QStringList, names);
        QFETCH(int, scopes);
        QCOMPARE(static_cast<int>(UserInfo::listToScopes(names)), scopes);
    }

    void settersSignalOnlyRealChanges()
    {
        UserInfo user;
        QSignalSpy nameSpy(&user, &UserInfo::usernameChanged);
        QSignalSpy scopesSpy(&user, &UserInfo::scopesChanged);

        user.setUsername(QStringLiteral("anna"));
        user.setUsername(QStringLiteral("anna"));
        user.setScopes(UserInfo::PermissionScopeAdmin);
        user.setScopes(UserInfo::PermissionScopeAdmin);

        QCOMPARE(nameSpy.count(), 1);
        QCOMPARE(scopesSpy.count(), 1);
        // Reading through the property system also checks that "scopes" is exposed with the flags
        // type.
        QCOMPARE(user.property("scopes").value<UserInfo::PermissionScopes>(), UserInfo::PermissionScopeAdmin);
    }

    void allowingThings()
    {
        UserInfo user(QStringLiteral("anna"));
        QCOMPARE(user.username(), QStringLiteral("anna"));
        QSignalSpy spy(&user, &UserInfo::allowedThingIdsChanged);
        const QUuid thing = QUuid::createUuid();

        user.allowThingId(thing, true);
        QVERIFY(user.thingAllowed(thing));
        user.allowThingId(thing, true);
        QCOMPARE(spy.count(), 1);

        // The id is given twice, so taking it away later has to leave no copy behind: one other id
        // remains.
        user.setAllowedThingIds({thing, QUuid::createUuid(), thing});
        QCOMPARE(spy.count(), 2);
        user.allowThingId(thing, false);
        QCOMPARE(spy.count(), 3);
        QVERIFY(!user.thingAllowed(thing));
        QCOMPARE(user.allowedThingIds().count(), 1);
        user.allowThingId(thing, false);
        QCOMPARE(spy.count(), 3);
    }

    void flagsTypeIsKnownByItsDottedName()
    {
        UserInfo user;
        // QMetaType finds a type by name only if that name is registered, and the dotted form is
        // not the C++ spelling.
        QVERIFY(QMetaType::fromName("UserInfo.PermissionScopes").isValid());
    }
};

QTEST_GUILESS_MAIN(TestUserInfo)
#include "tst_userinfo.moc"
