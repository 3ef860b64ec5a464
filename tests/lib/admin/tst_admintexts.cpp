// The words of the administration pages: what an account may do, why the
// server refused a request about accounts, an archive's size, what a
// listener lets in, and what an update installs.

#include "admin/backuptexts.h"
#include "admin/listenertexts.h"
#include "admin/package.h"
#include "admin/packages.h"
#include "admin/serverloggingcategory.h"
#include "admin/updatetexts.h"
#include "admin/usermanager.h"
#include "admin/usertexts.h"
#include "connection/session/userinfo.h"

#include <QtTest>

// Error codes, keys and scope sums go in as plain values, so no server is needed. No translation
// is loaded: the source texts are compared word for word, which is why plurals read as thing(s) or
// byte(s), and a change of wording has to be made here too.
class TestAdminTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Numbers and dates are written by the default locale. Without a fixed one, 5.5 MiB would
        // become 5,5 MiB on some machines.
        QLocale::setDefault(QLocale::c());
    }

    void loggingCategoriesReadAsWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::newRow("words") << "IntegrationEnergyMeter" << "Integration Energy Meter";
        QTest::newRow("one word") << "Application" << "Application";
        // A run of capitals is one word up to the capital that begins the next, so the split comes
        // before the B and not between the letters of MQTT.
        QTest::newRow("capitals run") << "MQTTBroker" << "MQTT Broker";
        QTest::newRow("capitals at the end") << "ZigbeeUART" << "Zigbee UART";
        // A digit stays with the word before it, and the capital after it starts a new one.
        QTest::newRow("digits") << "Modbus2Tcp" << "Modbus2 Tcp";
        // Dots and underscores become spaces, and small letters are left small.
        QTest::newRow("separators") << "network.dbus_proxy" << "network dbus proxy";
        QTest::newRow("empty") << "" << "";
    }

    void loggingCategoriesReadAsWords()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(ServerLoggingCategory::displayName(name), expected);
    }

    void scopesBecomeWords_data()
    {
        QTest::addColumn<int>("scopes");
        QTest::addColumn<int>("thingCount");
        QTest::addColumn<QString>("expected");

        QTest::newRow("admin") << int(UserInfo::PermissionScopeAdmin) << 0 << "Administrator";
        QTest::newRow("nothing") << 0 << 0 << "No permissions";
        // The sums are made of bits: 1 controls things, 4 reaches all of them, 16 runs rules.
        QTest::newRow("control, all things") << (1 | 4) << 0 << "controls things, all things";
        // 3 contains the control bit 1 as well, yet only the wider right is named.
        QTest::newRow("configure includes control") << 3 << 0 << "configures things";
        // Without the bit for all things, the text tells how many things the account reaches.
        QTest::newRow("one thing") << 1 << 1 << "controls things, reaches 1 thing(s)";
        QTest::newRow("several things and rules") << (1 | 16) << 3 << "controls things, reaches 3 thing(s), runs rules";
        // The sum is 55. Bit 4 makes the count of 2 meaningless, so it is left out, and 48 is 16
        // and 32 together, so running rules is not named beside configuring them.
        QTest::newRow("all things wins over the list") << (3 | 4 | 48) << 2
                                                       << "configures things, all things, configures rules";
    }

    void scopesBecomeWords()
    {
        QFETCH(int, scopes);
        QFETCH(int, thingCount);
        QFETCH(QString, expected);
        QCOMPARE(UserTexts().scopesText(scopes, thingCount), expected);
    }

    void aRefusalNamesItsField_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("field");

        QTest::newRow("weak password") << int(UserManager::UserErrorBadPassword) << "password";
        QTest::newRow("name taken") << int(UserManager::UserErrorDuplicateUserId) << "username";
        QTest::newRow("name not accepted") << int(UserManager::UserErrorInvalidUserId) << "username";
        // An empty field means that no single input is to blame, so there is none to mark.
        QTest::newRow("backend") << int(UserManager::UserErrorBackendError) << "";
        QTest::newRow("denied") << int(UserManager::UserErrorPermissionDenied) << "";
        QTest::newRow("scopes") << int(UserManager::UserErrorInconsistantScopes) << "";
        QTest::newRow("lost") << -1 << "";
        QTest::newRow("success") << int(UserManager::UserErrorNoError) << "";
    }

    void aRefusalNamesItsField()
    {
        QFETCH(int, error);
        QFETCH(QString, field);
        QCOMPARE(UserTexts().fieldOf(error), field);
    }

    void checkBoxesBecomeScopes_data()
    {
        QTest::addColumn<QList<bool>>("boxes"); // admin, control, configure, all things, run rules, configure rules
        QTest::addColumn<int>("expected");

        // Admin alone gives the admin scope, with no other box needed.
        QTest::newRow("admin wins") << QList<bool>{true, false, false, false, false, false}
                                    << int(UserInfo::PermissionScopeAdmin);
        QTest::newRow("none") << QList<bool>{false, false, false, false, false, false} << 0;
        // Control is 1 and configure is 3, so joining them gives 3 and not 4: the scopes are
        // combined as bits, not added.
        QTest::newRow("configure includes control") << QList<bool>{false, true, true, false, false, false} << 3;
        QTest::newRow("control all, run rules") << QList<bool>{false, true, false, true, true, false} << (1 | 4 | 16);
        // Running rules is 16 and configuring them 48, which holds the 16 already, so ticking both
        // gives 48.
        QTest::newRow("configure rules") << QList<bool>{false, false, false, false, true, true} << 48;
    }

    void checkBoxesBecomeScopes()
    {
        QFETCH(QList<bool>, boxes);
        QFETCH(int, expected);
        const UserTexts texts;
        // The six arguments are all bool, so a swapped pair would still compile. Their order has
        // to be that of the boxes column.
        const int scopes = texts.scopesOf(boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5]);
        QCOMPARE(scopes, expected);
        // Read back, the boxes that are ticked are those the scopes include.
        QCOMPARE(texts.includes(scopes, UserInfo::PermissionScopeAdmin), boxes[0]);
        // Admin includes the other scopes, so with only the admin box ticked this and the next
        // question must be answered with yes too.
        QCOMPARE(texts.includes(scopes, UserInfo::PermissionScopeConfigureThings), boxes[0] || boxes[2]);
        QCOMPARE(texts.includes(scopes, UserInfo::PermissionScopeAccessAllThings), boxes[0] || boxes[3]);
    }

    void refusalsAreExplained_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no error") << int(UserManager::UserErrorNoError) << "";
        QTest::newRow("bad password") << int(UserManager::UserErrorBadPassword)
                                      << "The server does not accept this password. Choose a longer or stronger one.";
        // The action handed to errorText() appears in quotation marks within the sentence, so the
        // reader knows which request failed.
        QTest::newRow("duplicate") << int(UserManager::UserErrorDuplicateUserId)
                                   << "“Create anna” failed: an account with this name exists already.";
        QTest::newRow("denied") << int(UserManager::UserErrorPermissionDenied)
                                << "You are not allowed to do this: “Create anna”.";
        QTest::newRow("none named") << -1 << "";
        // A code without a sentence of its own still gets a general one that names the action,
        // while -1 above gives no text at all.
        QTest::newRow("newer server") << 42 << "The server refused “Create anna” for a reason this program does not know.";
    }

    void refusalsAreExplained()
    {
        QFETCH(int, error);
        QFETCH(QString, expected);
        const QString text = UserTexts().errorText(error, QStringLiteral("Create anna"));
        QCOMPARE(text, expected);
        // Holds for each row: the name of an enum value must not reach the user, not even for a
        // code that has no text.
        QVERIFY(!text.contains(QStringLiteral("UserError")));
    }

    void sizesAreWrittenInTheirUnit_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << qint64(0) << "0 byte(s)";
        // The last size written in bytes. One more makes 1024 and changes the unit.
        QTest::newRow("below a KiB") << qint64(1023) << "1023 byte(s)";
        QTest::newRow("one KiB") << qint64(1024) << "1.0 KiB";
        // Five MiB and a half, that is 5632 KiB, written with one decimal.
        QTest::newRow("MiB") << qint64(5 * 1024 * 1024 + 512 * 1024) << "5.5 MiB";
        // The first factor is a qint64 so that the whole product is: 3221225472 does not fit into
        // a 32-bit int.
        QTest::newRow("GiB") << qint64(3) * 1024 * 1024 * 1024 << "3.0 GiB";
        // GiB is the largest unit, so two TiB are written as 2048.0 GiB.
        QTest::newRow("beyond GiB stays in GiB") << qint64(2048) * 1024 * 1024 * 1024 << "2048.0 GiB";
    }

    void sizesAreWrittenInTheirUnit()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, expected);
        QCOMPARE(BackupTexts().size(bytes), expected);
    }

    void backupRefusalsAreExplained_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no error") << "ConfigurationErrorNoError" << "";
        QTest::newRow("none named") << "" << "";
        QTest::newRow("invalid value") << "ConfigurationErrorInvalidParameter" << "one of the values is not valid.";
        QTest::newRow("no such backup") << "ConfigurationErrorBackupNotFound" << "the server has no such backup.";
        // A key without a text of its own gets a general sentence, and the key itself is not
        // shown.
        QTest::newRow("newer server") << "ConfigurationErrorDiskFull"
                                      << "the server gave a reason this program does not know.";
    }

    void backupRefusalsAreExplained()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(BackupTexts().configurationErrorText(key), expected);
    }

    void anUnknownTimeIsEmpty()
    {
        // An invalid time gives no text, so a caller needs no check before it asks.
        QCOMPARE(BackupTexts().dateTime(QDateTime()), QString());
        const QDateTime made(QDate(2026, 1, 2), QTime(3, 4));
        // The time goes in as UTC and is expected as local time with its zone, so dateTime() has
        // to convert it. The expected text is built from the same moment, which keeps the test
        // valid in whatever zone it runs.
        QCOMPARE(BackupTexts().dateTime(made.toUTC()),
                 QLocale().toString(made, QLocale::ShortFormat) + QStringLiteral(" (") + made.timeZoneAbbreviation()
                         + QStringLiteral(")"));
    }

    void anAddressSaysWhatItOpens_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("login");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<QString>("expected");

        // Loopback can be reached from the machine itself only, so there is nothing to tell even
        // without login and encryption. The next two rows say the same for its other spellings.
        QTest::newRow("loopback") << "127.0.0.1" << false << false << "";
        QTest::newRow("IPv6 loopback") << "::1" << false << false << "";
        QTest::newRow("localhost") << "localhost" << false << false << "";
        // This address stands for all interfaces, as :: does for IPv6. The reach is told even when
        // login and encryption are both on.
        QTest::newRow("everywhere, safe") << "0.0.0.0" << true << true << "Open to every network the server is on.";
        // A missing login and missing encryption each add a sentence, the login first.
        QTest::newRow("everywhere, open")
                << "::" << false << false
                << "Open to every network the server is on. Anyone there can use the server without a login. "
                   "What passes is not encrypted.";
        // The spaces around the address must not show in the text. The login is on, so only the
        // sentence about encryption follows.
        QTest::newRow("one address, no encryption")
                << " 192.168.1.5 " << true << false << "Open to the network of 192.168.1.5. What passes is not encrypted.";
    }

    void anAddressSaysWhatItOpens()
    {
        QFETCH(QString, address);
        QFETCH(bool, login);
        QFETCH(bool, ssl);
        QFETCH(QString, expected);

        QCOMPARE(ListenerTexts().exposureText(address, login, ssl), expected);
    }

    void aRefusalSaysWhy_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no error") << "ConfigurationErrorNoError" << "";
        QTest::newRow("no key") << "" << "";
        // This key says no more than that the request was refused, so it gives no reason, unlike a
        // key that is merely new to the program.
        QTest::newRow("refused without a key") << "ConfigurationErrorUnknown" << "";
        QTest::newRow("port") << "ConfigurationErrorInvalidPort" << "the port cannot be used.";
        QTest::newRow("gone") << "ConfigurationErrorInvalidId" << "the server does not have it (any more).";
        QTest::newRow("settings") << "ConfigurationErrorInvalidConfiguration" << "the settings are not valid.";
        QTest::newRow("a newer server's key, not shown")
                << "ConfigurationErrorSomethingNew" << "the server gave a reason this app does not know.";
    }

    void aRefusalSaysWhy()
    {
        QFETCH(QString, key);
        QFETCH(QString, reason);
        QCOMPARE(ListenerTexts().refusalText(key), reason);
    }

    void anUpdateListNamesEachUpdate()
    {
        Packages packages;
        // An empty list gives an empty text, not a heading or a line break.
        QCOMPARE(UpdateTexts().updateList(&packages), QString());
        auto add = [&packages](const QString &name, const QString &installed, const QString &candidate, bool update) {
            auto *package = new Package(name.toLower(), name, nullptr);
            package->setInstalledVersion(installed);
            package->setCandidateVersion(candidate);
            package->setUpdateAvailable(update);
            packages.addPackage(package);
        };
        add("Core", "1.12.0", "1.13.0", true);
        // Installed and offered version are the same and no update is flagged, so Energy must be
        // missing from the text.
        add("Energy", "2.0", "2.0", false);
        // Nothing is installed yet, so there is no version to start from: the line shows the
        // offered one and (new) in place of an arrow.
        add("Modbus", "", "0.9", true);
        // One line for each update, in the order they were added, with no line break after the
        // last.
        QCOMPARE(UpdateTexts().updateList(&packages), QStringLiteral("Core 1.12.0 → 1.13.0\nModbus 0.9 (new)"));
        // A missing list is taken like an empty one.
        QCOMPARE(UpdateTexts().updateList(nullptr), QString());
    }
};

QTEST_GUILESS_MAIN(TestAdminTexts)
#include "tst_admintexts.moc"
