/*
 * Checks the steps a program takes around its start: private folders, choice of style, taking
 * arguments from argv, notification launches, the keyboard request, the screen report and
 * translations. Most of the state involved belongs to the process or the user rather than to a
 * test: settings, environment, default locale, installed translators and one shared platform
 * helper. So init() empties the settings before each row, and tests that change the environment or
 * the locale put things back before their last comparisons, because a failed comparison returns at
 * once. Expected log lines are announced before the call that writes them.
 */
#include "platform/platformhelper.h"
#include "startup/startup.h"
#include "startup/startupoptions.h"
#include "startup/stylecontroller.h"
#include "startup/systemreport.h"
#include "startup/translationloader.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include <vector>

namespace {

// The platform's dark mode as a test sets it; everything else is the
// generic helper's.
class TestPlatformHelper : public PlatformHelper
{
public:
    bool darkMode = false;
    bool darkModeEnabled() const override { return darkMode; }
};

// Encodes the JSON so that an ampersand or equals sign inside it cannot be taken for one of the
// URL's own. For example, open=a&b=c travels as open%3Da%26b%3Dc.
QByteArray launchArgument(const QByteArray &json)
{
    return "zintu://notification?zintuData=" + QUrl::toPercentEncoding(json);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // One helper serves all tests of this object, so darkMode keeps its last value and pending
    // notification actions stay in it. Tests set or record what they depend on first.
    TestPlatformHelper platformHelper;

private slots:
    void init()
    {
        // Qt Test calls init() before each data row too, so a style stored by one row cannot
        // decide the next.
        QSettings().clear();
    }

    void theDataAndCacheFoldersAreForTheUserAlone_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("made at the first start") << false;
        QTest::newRow("left open by an earlier version") << true;
    }

    void theDataAndCacheFoldersAreForTheUserAlone()
    {
        QFETCH(bool, existing);
        const QStringList folders{QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                  QStandardPaths::writableLocation(QStandardPaths::CacheLocation)};
        for (const QString &folder : folders) {
            // Both rows start from a missing folder; only the second then makes it again, with
            // wide permissions.
            QDir(folder).removeRecursively();
            if (existing) {
                QVERIFY(QDir().mkpath(folder));
                // Qt keeps owner, user, group and others in one hex digit each, so 0x7755 lets
                // group and others read and enter the folder.
                QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7755)));
            }
        }

        Startup::createPrivateFolders();

        const QFileDevice::Permissions folderOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        for (const QString &folder : folders) {
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
            // The mask keeps the owner digit and the digits of group and others, and leaves out
            // the user digit, which Qt fills in for the current user. A folder still at 0x7755
            // gives 0x7055 here, while a private one gives 0x7000, which is folderOnly.
            QCOMPARE(QFile::permissions(folder) & (folderOnly | QFile::Permissions(0x0077)), folderOnly);
        }
    }

    void theStyleFollowsOptionsSettingAndDarkMode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("darkMode");
        QTest::addColumn<QString>("defaultStyle");
        QTest::addColumn<QString>("currentStyle");
        QTest::addColumn<bool>("locked");

        QTest::newRow("no options, light platform") << QStringList() << "" << false << "light" << "light" << false;
        QTest::newRow("no options, dark platform") << QStringList() << "" << true << "dark" << "dark" << false;
        // The platform is dark here, so a result of light can only come from the option.
        QTest::newRow("default-style beats dark mode")
                << QStringList({"-d", "light"}) << "" << true << "light" << "light" << false;
        QTest::newRow("the user's choice beats the default")
                << QStringList({"-d", "light"}) << "dark" << false << "light" << "dark" << false;
        // The two options differ on purpose: the default stays dark while the style in use is
        // light, which shows that locking does not change the default.
        QTest::newRow("style locks, default-style stays the default")
                << QStringList({"--style", "light", "--default-style", "dark"}) << "" << false << "dark" << "light"
                << true;
        QTest::newRow("style beats the user's choice")
                << QStringList({"-s", "dark"}) << "light" << false << "light" << "dark" << true;
    }

    void theStyleFollowsOptionsSettingAndDarkMode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stored);
        QFETCH(QString, currentStyle);
        QFETCH(bool, locked);
        QFETCH(bool, darkMode);
        platformHelper.darkMode = darkMode;
        // An empty column means that nothing is stored. The key is then left out altogether
        // instead of being written with an empty value.
        if (!stored.isEmpty())
            QSettings().setValue(QStringLiteral("style"), stored);

        StartupOptions options;
        // The parser expects the program's name as the first entry, as in argv, so the row's
        // options are put after it.
        QVERIFY(options.parse(QStringList({"qj-energy"}) + arguments));
        // An announced message that does not come fails the test, so this also proves that a
        // forced style is logged. In the locked rows the current style is the one given with the
        // style option.
        if (locked)
            QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Setting style to \"%1\"").arg(currentStyle)));

        // The dark mode goes in as a plain flag here and through the helper in the next call, so
        // both have to come from the same column.
        QTEST(Startup::defaultStyle(options, darkMode), "defaultStyle");
        const std::unique_ptr<StyleController> controller = Startup::createStyleController(options, &platformHelper);
        QCOMPARE(controller->currentStyle(), currentStyle);
        QCOMPARE(controller->locked(), locked);
    }

    // What the application object still sees, and what the program's own
    // parser reads.
    void theStyleOptionIsTakenBeforeTheApplicationObject_data()
    {
        // The columns are argv before the call, argv after it, and the list the call returns for
        // the program's own parser.
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("program");

        QTest::newRow("long form") << QStringList{"qj-energy", "--style", "dark", "-k"}
                                   << QStringList{"qj-energy", "-k"}
                                   << QStringList{"qj-energy", "--style", "dark", "-k"};
        QTest::newRow("joined value") << QStringList{"qj-energy", "--style=light"} << QStringList{"qj-energy"}
                                      << QStringList{"qj-energy", "--style=light"};
        // Both single-dash spellings leave argv, and the returned list carries them with two
        // dashes, the form in which the program's option is written.
        QTest::newRow("Qt's single-dash form") << QStringList{"qj-energy", "-style", "dark", "-style=light"}
                                               << QStringList{"qj-energy"}
                                               << QStringList{"qj-energy", "--style", "dark", "--style=light"};
        QTest::newRow("short form stays") << QStringList{"qj-energy", "-s", "dark"}
                                          << QStringList{"qj-energy", "-s", "dark"}
                                          << QStringList{"qj-energy", "-s", "dark"};
        // Names that merely begin like the option must stay: neither -stylesheet nor --styles is a
        // match, and the value a.qss stays beside its option.
        QTest::newRow("other Qt options stay") << QStringList{"qj-energy", "-stylesheet", "a.qss", "--styles"}
                                               << QStringList{"qj-energy", "-stylesheet", "a.qss", "--styles"}
                                               << QStringList{"qj-energy", "-stylesheet", "a.qss", "--styles"};
        // The lone option leaves argv but remains in the returned list, so the parser still gets
        // to see that it was given without a value.
        QTest::newRow("value missing") << QStringList{"qj-energy", "--style"} << QStringList{"qj-energy"}
                                       << QStringList{"qj-energy", "--style"};
        // The first entry is the program's name and is kept even when it reads like the option.
        QTest::newRow("the program's name") << QStringList{"--style"} << QStringList{"--style"}
                                            << QStringList{"--style"};
    }

    void theStyleOptionIsTakenBeforeTheApplicationObject()
    {
        QFETCH(QStringList, given);

        // Owns the bytes that argv points into, so it has to outlive argv and stay unchanged until
        // the last read of it.
        QList<QByteArray> storage;
        for (const QString &argument : qAsConst(given))
            storage.append(argument.toLocal8Bit());
        std::vector<char *> argv;
        for (QByteArray &argument : storage)
            argv.push_back(argument.data());
        // By the C convention argv[argc] is null. The terminator is added here so that the call
        // has one to move.
        argv.push_back(nullptr);
        int argc = int(given.size());

        // The call lowers argc and closes the gaps in argv itself. In the long form row argc goes
        // from 4 to 2, and the loop below reads just those two entries.
        QTEST(Startup::takeProgramArguments(argc, argv.data()), "program");
        QStringList left;
        for (int i = 0; i < argc; ++i)
            left.append(QString::fromLocal8Bit(argv[i]));
        QTEST(left, "left");
        // The terminator has to follow the shortened list: with two arguments left, argv[2] must
        // be null although it held an argument before.
        QCOMPARE(argv[argc], nullptr);
    }

    void notificationLaunchDataIsTakenFromMatchingArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("data");

        QTest::newRow("in argument order")
                << QStringList({"qj-energy", "zintu://notification?zintuData=A", "--kiosk",
                                "zintu://notification?zintuData=B"})
                << QStringList({"A", "B"});
        QTest::newRow("the prefix is case-sensitive")
                << QStringList({"qj-energy", "ZINTU://notification?zintuData=A", "zintu://Notification?zintuData=B"})
                << QStringList();
        // The prefix alone makes an argument a match. Without the zintuData item it still adds one
        // entry, an empty one, instead of being skipped.
        QTest::newRow("without the item: empty")
                << QStringList({"qj-energy", "zintu://notification?other=1"}) << QStringList({""});
        // The encoded ampersand belongs to the value. Decoding before splitting the query would
        // cut the JSON after open=a.
        QTest::newRow("percent-encoded JSON is decoded")
                << QStringList({QString::fromLatin1(launchArgument(R"({"data":"open=a&b=c"})"))})
                << QStringList({R"({"data":"open=a&b=c"})"});
    }

    void notificationLaunchDataIsTakenFromMatchingArguments()
    {
        QFETCH(QStringList, arguments);
        QTEST(Startup::notificationLaunchData(arguments), "data");
    }

    void notificationLaunchesReachThePlatformHelperInOrder()
    {
        // The helper keeps its pending actions unordered; the action that
        // each change adds tells the order of arrival.
        QStringList received;
        // Starts from what is already pending, so that actions left in the shared helper are not
        // counted as arrivals.
        QVariantList seen = platformHelper.pendingNotificationActions();
        connect(&platformHelper, &PlatformHelper::pendingNotificationActionsChanged, this, [&]() {
            const QVariantList pending = platformHelper.pendingNotificationActions();
            for (const QVariant &action : pending) {
                // An action not seen before is the one just added. Its text open=first has been
                // split into a dataMap with the key open, from which first is read.
                if (!seen.contains(action))
                    received.append(action.toMap().value(QStringLiteral("dataMap")).toMap().value("open").toString());
            }
            seen = pending;
        });

        // The middle argument is turned to capitals, so its prefix no longer matches and it must
        // not reach the helper.
        Startup::deliverNotificationLaunches(
                {"qj-energy", QString::fromLatin1(launchArgument(R"({"data":"open=first"})")),
                 QString::fromLatin1(launchArgument(R"({"data":"open=ignored"})")).toUpper(),
                 QString::fromLatin1(launchArgument(R"({"data":"open=second"})"))},
                &platformHelper);

        QCOMPARE(received, QStringList({"first", "second"}));
        // The lambda holds references to locals of this function, while the helper and the test
        // object live on. A later change would otherwise call it with dead references.
        disconnect(&platformHelper, nullptr, this, nullptr);
    }

    void theVirtualKeyboardNeedsTheExactModuleName_data()
    {
        QTest::addColumn<QByteArray>("imModule");
        QTest::addColumn<bool>("unset");
        QTest::addColumn<bool>("requested");

        QTest::newRow("exact name") << QByteArray("qtvirtualkeyboard") << false << true;
        QTest::newRow("a further character") << QByteArray("qtvirtualkeyboard2") << false << false;
        QTest::newRow("capitals") << QByteArray("QtVirtualKeyboard") << false << false;
        QTest::newRow("another module") << QByteArray("ibus") << false << false;
        // Set but empty and not set at all are different states of the environment, so each has
        // its own row.
        QTest::newRow("empty") << QByteArray() << false << false;
        QTest::newRow("unset") << QByteArray() << true << false;
    }

    void theVirtualKeyboardNeedsTheExactModuleName()
    {
        QFETCH(QByteArray, imModule);
        QFETCH(bool, unset);
        const QByteArray previous = qgetenv("QT_IM_MODULE");
        // qgetenv returns an empty array both for an empty and for a missing variable, so whether
        // it was set is kept separately for the restore.
        const bool wasSet = qEnvironmentVariableIsSet("QT_IM_MODULE");
        if (unset)
            qunsetenv("QT_IM_MODULE");
        else
            qputenv("QT_IM_MODULE", imModule);

        const bool requested = Startup::virtualKeyboardRequested();

        // The variable is restored before the comparison, since a failing QTEST leaves the
        // function at once and would pass the changed value on to later rows.
        if (wasSet)
            qputenv("QT_IM_MODULE", previous);
        else
            qunsetenv("QT_IM_MODULE");
        QTEST(requested, "requested");
    }

    void withoutAScreenTheReportSaysSo()
    {
        QTest::ignoreMessage(QtInfoMsg, "No primary screen");
        reportScreen(nullptr);
    }

    void catalogueLoadingFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("loaded");
        // How the things section is named then.
        QTest::addColumn<QString>("things");

        const QStringList both({"zintu-app", "overlay"});
        QTest::newRow("a shipped locale") << "en_US" << both << "Things";
        // No catalogue for Austria is needed: de_AT falls back to German.
        QTest::newRow("the language of a country's locale") << "de_AT" << both << "Geräte";
        QTest::newRow("Czech") << "cs_CZ" << both << "Zařízení";
        // The two bases load independently: the overlay fails here, and the application's own
        // Korean text still shows.
        QTest::newRow("a language only the application has") << "ko_KR" << QStringList({"zintu-app"}) << "기기";
        QTest::newRow("a language nothing has") << "fr_FR" << QStringList() << "Things";
        QTest::newRow("no language: the texts' own English") << "C" << both << "Things";
    }

    void catalogueLoadingFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, loaded);
        // Changes the default for the whole process. It has to precede the installation, which is
        // given no locale of its own.
        QLocale::setDefault(QLocale(locale));

        // A base that fails is tried, and reported, once per file.
        const QMap<QString, int> files = {{QStringLiteral("zintu-app"), 9}, {QStringLiteral("overlay"), 4}};
        // One message is announced for a base that loads, or one for each file tried when it
        // fails. For ko_KR that makes one loaded line and four failed ones, for fr_FR nine and
        // four failed ones. The numbers must follow the files that are tried.
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            const QByteArray message = (loaded.contains(file.key()) ? QStringLiteral("Loaded translation \"%1\"")
                                                                    : QStringLiteral("Failed to load translation \"%1\""))
                                               .arg(file.key())
                                               .toUtf8();
            for (int i = 0; i < (loaded.contains(file.key()) ? 1 : file.value()); ++i)
                QTest::ignoreMessage(QtInfoMsg, message.constData());
        }

        const QStringList installed = installApplicationTranslations(QCoreApplication::instance());
        // Has to be read while the translators are still installed, as they are removed just
        // below.
        const QString shown = QCoreApplication::translate("MainViews", "Things");

        // The next row starts without these catalogues.
        const QList<QTranslator *> translators = QCoreApplication::instance()->findChildren<QTranslator *>();
        // The translators are found as children of the application object, so this clean-up relies
        // on their having that parent.
        for (QTranslator *translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
        // Compared only after the clean-up, so a failing row does not leave its catalogues or
        // locale to the next one.
        QCOMPARE(installed, loaded);
        QFETCH(QString, things);
        QCOMPARE(shown, things);
    }
};

QTEST_MAIN(TestStartup)

#include "tst_startup.moc"
