/*
 * Tests one shared PlatformHelper together with the PlatformPermissions and PushNotifications
 * singletons, driving them through their public calls and reading results back from getters,
 * signals and files in a temporary folder. Qt Test runs the slots in declaration order, and that
 * order matters. initTestCase creates the helper, early slots check its starting values, and later
 * slots change the splash, a panel colour and the push token for good. Slots that queue
 * notification actions also remove them, because others expect an empty queue. The backlight slot
 * builds a second helper of its own, so the shared one stays without a screen to control.
 */
#include "platform/platformhelpergeneric.h"
#include "platform/platformpermissions.h"
#include "platform/pushnotifications.h"
#include "testlogrules.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestPlatformHelper : public QObject
{
    Q_OBJECT

private:
    // Set once in initTestCase and used by nearly all slots. The process-wide accessor hands out
    // this same pointer, so it has to stay valid for the whole run.
    PlatformHelper *helper = nullptr;
    // Holds each path the slots create, and Qt deletes it with its contents when the test object
    // goes away.
    QTemporaryDir folder;

    // Builds the three files a backlight folder needs below a root that need not exist yet, as
    // mkpath creates the parents too. It returns void because a failing QVERIFY leaves the
    // function with a plain return.
    void makeBacklight(const QString &root)
    {
        const QString path = root + QStringLiteral("/rpi_backlight");
        QVERIFY(QDir().mkpath(path));
        for (const auto &[name, content] : {std::pair<const char *, QByteArray>("bl_power", ""),
                                           std::pair<const char *, QByteArray>("brightness", "255\n"),
                                           std::pair<const char *, QByteArray>("max_brightness", "255\n")}) {
            QFile file(path + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
    }

    // Returns the whole content, starting line included, so callers can see both what was there
    // and what was added. A file that cannot be opened gives an empty array, which fails a
    // comparison with expected content.
    static QByteArray brightnessFile(const QString &root)
    {
        QFile file(root + QStringLiteral("/rpi_backlight/brightness"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // A new push token is told in a debug line.
        TestLogRules::allowDebugOf({QStringLiteral("default")});
        QVERIFY(folder.isValid());
        // Has to come before the construction below: asking with false must not create a helper,
        // and afterwards there is one to find.
        QVERIFY(!PlatformHelper::instance(false));
        // The process-wide helper, on a machine without a backlight and
        // without setting up the web view.
        helper = new PlatformHelperGeneric(folder.filePath(QStringLiteral("no-backlight")),
                                           PlatformHelperGeneric::WebView::Skip);
    }

    void theFirstHelperIsTheProcessWideOne()
    {
        QCOMPARE(PlatformHelper::instance(false), helper);
        // Even when creation is allowed, the existing helper is returned instead of a second one.
        QCOMPARE(PlatformHelper::instance(true), helper);
        QCOMPARE(PlatformHelper::platformHelperProvider(nullptr, nullptr), helper);
    }

    // Pins the values a helper reports with no backlight: timeout 0 and brightness 255. The splash
    // and colour checks see the initial state, so this slot has to stay ahead of the slots that
    // hide the splash and set the panel colours.
    void aGenericHelperWithoutBacklightCannotControlTheScreen()
    {
        QVERIFY(!helper->canControlScreen());
        QCOMPARE(helper->screenTimeout(), 0);
        QCOMPARE(helper->screenBrightness(), 255);
        QVERIFY(!helper->darkModeEnabled());
        QVERIFY(helper->splashVisible());
        QCOMPARE(helper->topPanelColor(), QColor(Qt::black));
        QCOMPARE(helper->bottomPanelColor(), QColor(Qt::black));
    }

    void notificationActionsAreQueuedWithTheirData_data()
    {
        QTest::addColumn<QString>("payload");
        // The expected keys are written in alphabetical order, because QVariantMap::keys() returns
        // them sorted.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QVariantMap>("dataMap");

        // The value "open=kitchen&x=1&x=2" splits into open and x, and the later x=2 replaces x=1.
        // The original string stays in the action under "data", beside the parsed "dataMap".
        QTest::newRow("query items, the last of a repeated key wins")
                << R"({"data": "open=kitchen&x=1&x=2", "serverUuid": "{8a5fe1b2-0e3e-4f4b-9b1d-1c2d3e4f5a6b}"})"
                << QStringList({"data", "dataMap", "id", "serverUuid"})
                << QVariantMap({{"open", "kitchen"}, {"x", "2"}});
        // Percent decoding happens after the split: %7B1234%7D becomes {1234}, and the encoded
        // actionParams becomes the JSON text [{"a":1}], which stays a string.
        QTest::newRow("encoded values are decoded")
                << R"({"data": "execute=true&thingId=%7B1234%7D&actionParams=%5B%7B%22a%22%3A1%7D%5D"})"
                << QStringList({"data", "dataMap", "id"})
                << QVariantMap({{"execute", "true"}, {"thingId", "{1234}"}, {"actionParams", R"([{"a":1}])"}});
        // A payload without "data" still gets a "dataMap" entry, just an empty one, so readers can
        // rely on the key.
        QTest::newRow("without data") << R"({"serverUuid": "x", "title": "Charging done"})"
                                      << QStringList({"dataMap", "id", "serverUuid", "title"}) << QVariantMap();
        // Valid JSON that is no object is still queued, carrying only the generated id and the
        // empty map.
        QTest::newRow("an array") << R"([1, 2])" << QStringList({"dataMap", "id"}) << QVariantMap();
        // The number 7 does not convert to a QUuid, so keeping it would fail the null check in the
        // test below.
        QTest::newRow("the sender's id is replaced") << R"({"id": 7})" << QStringList({"dataMap", "id"})
                                                     << QVariantMap();
    }

    // Expects an empty queue on entry, since it counts exactly one action and takes the first.
    // Each row therefore ends by handling its own action.
    void notificationActionsAreQueuedWithTheirData()
    {
        QFETCH(QString, payload);
        QFETCH(QStringList, keys);
        QFETCH(QVariantMap, dataMap);

        QSignalSpy changed(helper, &PlatformHelper::pendingNotificationActionsChanged);
        helper->notificationActionReceived(payload);

        QCOMPARE(changed.count(), 1);
        const QVariantList pending = helper->pendingNotificationActions();
        QCOMPARE(pending.count(), 1);
        const QVariantMap action = pending.first().toMap();
        QCOMPARE(action.keys(), keys);
        QCOMPARE(action.value(QStringLiteral("dataMap")).toMap(), dataMap);
        const QUuid id = action.value(QStringLiteral("id")).toUuid();
        QVERIFY(!id.isNull());
        // The sender's text has to arrive unconverted. The row with "x" shows why: it is no UUID,
        // so a conversion would lose it.
        if (action.contains(QStringLiteral("serverUuid")))
            QCOMPARE(action.value(QStringLiteral("serverUuid")),
                     QJsonDocument::fromJson(payload.toUtf8()).object().value(QStringLiteral("serverUuid")).toVariant());

        helper->notificationActionHandled(id);
        QVERIFY(helper->pendingNotificationActions().isEmpty());
    }

    void twoLaunchActionsAreHandledOneByOne()
    {
        helper->notificationActionReceived(QStringLiteral(R"({"data": "open=kitchen"})"));
        helper->notificationActionReceived(QStringLiteral(R"({"data": "open=garage"})"));
        const QVariantList pending = helper->pendingNotificationActions();
        QCOMPARE(pending.count(), 2);
        // Both maps are copies taken before anything is handled, so their ids remain usable after
        // the queue shrinks.
        const QVariantMap first = pending.at(0).toMap();
        const QVariantMap second = pending.at(1).toMap();
        QVERIFY(first.value(QStringLiteral("id")) != second.value(QStringLiteral("id")));

        helper->notificationActionHandled(first.value(QStringLiteral("id")).toUuid());

        QCOMPARE(helper->pendingNotificationActions(), QVariantList({second}));
        // Empties the queue again for the slots that follow.
        helper->notificationActionHandled(second.value(QStringLiteral("id")).toUuid());
    }

    // A random UUID matches no queued action, yet the signal is still emitted once. Listeners must
    // not take the signal as proof that the list changed.
    void handlingAnUnknownActionStillAnnouncesTheList()
    {
        QSignalSpy changed(helper, &PlatformHelper::pendingNotificationActionsChanged);
        helper->notificationActionHandled(QUuid::createUuid());
        QCOMPARE(changed.count(), 1);
    }

    void unreadableNotificationDataIsRefused()
    {
        QSignalSpy changed(helper, &PlatformHelper::pendingNotificationActionsChanged);
        // Must be set up before the call. An expected message that does not arrive fails the test,
        // so this also proves that the warning is given. The pattern fixes only the start of the
        // text.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Received a notification action but cannot parse it:")));
        helper->notificationActionReceived(QStringLiteral("{\"data\": "));
        QCOMPARE(changed.count(), 0);
        QVERIFY(helper->pendingNotificationActions().isEmpty());
    }

    // Hiding is announced on the first call alone; the second finds the splash already hidden. The
    // shared helper stays in that state for the remaining slots.
    void theSplashIsHiddenOnce()
    {
        QSignalSpy changed(helper, &PlatformHelper::splashVisibleChanged);
        helper->hideSplashScreen();
        helper->hideSplashScreen();
        QVERIFY(!helper->splashVisible());
        QCOMPARE(changed.count(), 1);
    }

    void panelColoursAnnounceOnlyRealChanges()
    {
        QSignalSpy top(helper, &PlatformHelper::topPanelColorChanged);
        QSignalSpy bottom(helper, &PlatformHelper::bottomPanelColorChanged);
        // Setting the colour already held must emit nothing. For the bottom panel, black to
        // #123456 counts once and the repeat adds nothing, which gives 1 and not 2.
        helper->setTopPanelColor(helper->topPanelColor());
        helper->setBottomPanelColor(QColor(QStringLiteral("#123456")));
        helper->setBottomPanelColor(QColor(QStringLiteral("#123456")));
        QCOMPARE(top.count(), 0);
        QCOMPARE(bottom.count(), 1);
        QCOMPARE(helper->bottomPanelColor(), QColor(QStringLiteral("#123456")));
    }

    void theClipboardHoldsWhatWasCopied()
    {
        helper->toClipBoard(QStringLiteral("living room"));
        QCOMPARE(helper->fromClipBoard(), QStringLiteral("living room"));
    }

    void fileNames_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("local file") << QUrl::fromLocalFile(QStringLiteral("/tmp/exports/energy report.csv"))
                                    << "energy report.csv";
        // %C3%A9 is the UTF-8 form of é and %20 a space, so the name has to be decoded before it
        // is shown or used.
        QTest::newRow("remote, encoded") << QUrl(QStringLiteral("http://127.0.0.1/files/r%C3%A9sum%C3%A9%201.pdf"))
                                         << QStringLiteral("résumé 1.pdf");
        // A path ending in a slash has no last part. QString compares null and empty as equal, so
        // either result passes.
        QTest::newRow("no file name") << QUrl(QStringLiteral("http://127.0.0.1/files/")) << QString();
    }

    void fileNames()
    {
        QFETCH(QUrl, url);
        // QTEST compares with the "name" column of the current row directly, which is why only the
        // URL is fetched.
        QTEST(helper->fileNameForUrl(url), "name");
    }

    void onlyExistingLocalFilesAreRemoved()
    {
        const QString file = folder.filePath(QStringLiteral("export.txt"));
        const QString subfolder = folder.filePath(QStringLiteral("subfolder"));
        // Opening for writing creates the file, and the temporary QFile closes it at the end of
        // the statement.
        QFile(file).open(QIODevice::WriteOnly);
        QVERIFY(QDir().mkpath(subfolder));

        // The three refused cases, a folder, a remote URL and a missing file, run while export.txt
        // still exists, so the checks after them can show that nothing was removed.
        helper->removeFile(QUrl::fromLocalFile(subfolder));
        helper->removeFile(QUrl(QStringLiteral("http://127.0.0.1/export.txt")));
        helper->removeFile(QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.txt"))));
        QVERIFY(QFile::exists(file));
        QVERIFY(QFileInfo(subfolder).isDir());

        helper->removeFile(QUrl::fromLocalFile(file));
        QVERIFY(!QFile::exists(file));
    }

    void screenSettingsReachTheBacklight()
    {
        // Stored values from earlier runs would replace the defaults of 80 % and 30000 ms that the
        // next steps count on.
        QSettings().clear();
        const QString root = folder.filePath(QStringLiteral("backlight"));
        makeBacklight(root);
        PlatformHelperGeneric generic(root, PlatformHelperGeneric::WebView::Skip);
        QVERIFY(generic.canControlScreen());
        QSignalSpy brightness(&generic, &PlatformHelper::screenBrightnessChanged);
        QSignalSpy timeout(&generic, &PlatformHelper::screenTimeoutChanged);

        // These equal the defaults, so neither a signal nor a write to the backlight may follow.
        generic.setScreenBrightness(80);
        generic.setScreenTimeout(30000);
        QCOMPARE(brightness.count(), 0);
        QCOMPARE(timeout.count(), 0);
        QCOMPARE(brightnessFile(root), QByteArray("255\n"));

        generic.setScreenBrightness(60);
        generic.setScreenTimeout(15000);
        QCOMPARE(brightness.count(), 1);
        QCOMPARE(timeout.count(), 1);
        QCOMPARE(generic.screenBrightness(), 60);
        QCOMPARE(generic.screenTimeout(), 15000);
        // 60 % of the maximum 255 is 153. The fake is a plain file, so the new value lands after
        // the starting line instead of replacing it.
        QCOMPARE(brightnessFile(root), QByteArray("255\n153\n"));
        // The first helper stays the process-wide one.
        QCOMPARE(PlatformHelper::instance(false), helper);
    }

    void everyPermissionIsGranted_data()
    {
        QTest::addColumn<PlatformPermissions::Permission>("permission");
        // Names the Qt property that must agree with checkPermission. It is looked up at run time,
        // so the compiler does not notice a renamed property; this table does.
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("local network") << PlatformPermissions::PermissionLocalNetwork
                                       << QByteArray("localNetworkPermission");
        QTest::newRow("bluetooth") << PlatformPermissions::PermissionBluetooth << QByteArray("bluetoothPermission");
        QTest::newRow("location") << PlatformPermissions::PermissionLocation << QByteArray("locationPermission");
        QTest::newRow("background location") << PlatformPermissions::PermissionBackgroundLocation
                                             << QByteArray("backgroundLocationPermission");
        QTest::newRow("notifications") << PlatformPermissions::PermissionNotifications
                                       << QByteArray("notificationsPermission");
    }

    void everyPermissionIsGranted()
    {
        QFETCH(PlatformPermissions::Permission, permission);
        QFETCH(QByteArray, property);
        PlatformPermissions *permissions = PlatformPermissions::instance();
        QCOMPARE(PlatformPermissions::qmlProvider(nullptr, nullptr), permissions);
        QCOMPARE(permissions->checkPermission(permission), PlatformPermissions::PermissionStatusGranted);
        QCOMPARE(permissions->property(property.constData()).toInt(), int(PlatformPermissions::PermissionStatusGranted));
    }

    // Has to run before the token slot, because it expects an empty token. The client id comes
    // from the same serial the shared helper reports, and enabling twice is announced once.
    void noPushServiceIsPresent()
    {
        PushNotifications *push = PushNotifications::instance();
        QCOMPARE(PushNotifications::pushNotificationsProvider(nullptr, nullptr), push);
        QCOMPARE(push->service(), QStringLiteral("None"));
        QCOMPARE(push->token(), QString());
        QCOMPARE(push->clientId(), helper->deviceSerial());

        QSignalSpy enabled(push, &PushNotifications::enabledChanged);
        push->setEnabled(true);
        push->setEnabled(true);
        QCOMPARE(enabled.count(), 1);
    }

    void aPushTokenIsKeptButNeverLogged()
    {
        PushNotifications *push = PushNotifications::instance();
        QSignalSpy changed(push, &PushNotifications::tokenChanged);
        // The text has to match exactly, so a line with the token appended would not satisfy it
        // and the slot would fail. The next statement does the same job for warnings that contain
        // the token.
        QTest::ignoreMessage(QtDebugMsg, "Received Firebase/APNS push notification token");
        QTest::failOnWarning(QRegularExpression(QStringLiteral("s3cr3t")));

        push->setFirebaseRegistrationToken(QStringLiteral("s3cr3t-token"));

        QCOMPARE(push->token(), QStringLiteral("s3cr3t-token"));
        QCOMPARE(changed.count(), 1);
    }
};

// Creates the application object before the slots run; the clipboard needs it. The moc include
// below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPlatformHelper)

#include "tst_platformhelper.moc"
