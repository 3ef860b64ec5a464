/*
 * Checks that QML documents reach the application's C++ singletons and can create its log view
 * type. initTestCase registers the core library first and the application second, and the later
 * tests build on those process-wide registrations. The tests that need a document hand QML text to
 * create() with a fresh engine and read the results back through properties of the root object.
 */
#include "logcapture/applogcontroller.h"
#include "registration/coreregistration.h"
#include "logcapture/logmessages.h"
#include "nfc/nfchelper.h"
#include "platform/platformhelpergeneric.h"
#include "platform/platformpermissions.h"
#include "registration/applicationregistration.h"
#include "platform/pushnotifications.h"
#include "utils/privacypolicyhelper.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

class TestAppQmlRegistration : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

    static std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &body)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Zintu 1.0\nimport ZintuApp.Utils 1.0\n" + body, QUrl());
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        // Constructed before the registrations and before the data function below first asks
        // PlatformHelper for its instance. The path names a file that this test does not create.
        new PlatformHelperGeneric(folder.filePath(QStringLiteral("no-backlight")), PlatformHelperGeneric::WebView::Skip);
        Zintu::Core::registerQmlTypes();
        registerApplicationTypes();
    }

    void singletonsAreTheProcessWideObjectsAndOutliveEngines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QObject *>("object");
        QTest::newRow("AppLogController") << "AppLogController" << static_cast<QObject *>(AppLogController::instance());
        QTest::newRow("PlatformHelper") << "PlatformHelper" << static_cast<QObject *>(PlatformHelper::instance());
        QTest::newRow("PlatformPermissions") << "PlatformPermissions"
                                             << static_cast<QObject *>(PlatformPermissions::instance());
        QTest::newRow("NfcHelper") << "NfcHelper" << static_cast<QObject *>(NfcHelper::instance());
        QTest::newRow("PushNotifications") << "PushNotifications"
                                           << static_cast<QObject *>(PushNotifications::instance());
        QTest::newRow("PrivacyPolicyHelper") << "PrivacyPolicyHelper"
                                             << static_cast<QObject *>(PrivacyPolicyHelper::instance());
    }

    void singletonsAreTheProcessWideObjectsAndOutliveEngines()
    {
        QFETCH(QString, name);
        QFETCH(QObject *, object);
        const QPointer<QObject> guard(object);

        // The second round shows that a singleton is still usable after the first engine has been
        // destroyed. Within a round, document is declared after engine and so is destroyed before
        // it.
        for (int round = 0; round < 2; ++round) {
            QQmlEngine engine;
            std::unique_ptr<QObject> document = create(
                    engine, QStringLiteral("QtObject { property QtObject first: %1; property QtObject second: %1 }")
                                    .arg(name)
                                    .toUtf8());
            QVERIFY(document);
            QCOMPARE(document->property("first").value<QObject *>(), object);
            QCOMPARE(document->property("second").value<QObject *>(), object);
        }
        // QPointer turns null when its object is deleted, so this also catches a deletion by the
        // second engine, after the last comparison.
        QVERIFY2(guard, "deleted with a QML engine");
    }

    // Type ids are handed out in the order of registration.
    void theNfcTypesSitBetweenThePermissionsAndThePushNotifications()
    {
        const int permissions = qmlTypeId("Zintu", 1, 0, "PlatformPermissions");
        const int helper = qmlTypeId("Zintu", 1, 0, "NfcHelper");
        const int writer = qmlTypeId("Zintu", 1, 0, "NfcThingActionWriter");
        const int pushNotifications = qmlTypeId("Zintu", 1, 0, "PushNotifications");
        // qmlTypeId gives -1 for an unknown type. Requiring 0 or more here and strict growth below
        // rules that out for all four: a missing NfcHelper would make the next check permissions <
        // -1, which fails.
        QVERIFY(permissions >= 0);
        QVERIFY(permissions < helper);
        QVERIFY(helper < writer);
        QVERIFY(writer < pushNotifications);
    }

    void documentsCreateLogViews()
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> document = create(
                engine, "QtObject { property QtObject messages: LogMessages {}\n"
                        "           property int warning: AppLogController.LogLevelWarning\n"
                        "           property int categories: AppLogController.loggingCategories.count }");
        QVERIFY(document);
        QVERIFY(qobject_cast<LogMessages *>(document->property("messages").value<QObject *>()));
        QCOMPARE(document->property("warning").toInt(), int(AppLogController::LogLevelWarning));
        // Compared with the live count instead of a fixed number, so adding a logging category
        // does not break the test.
        QCOMPARE(document->property("categories").toInt(),
                 AppLogController::instance()->property("loggingCategories").value<QObject *>()->property("count").toInt());
    }
};

QTEST_MAIN(TestAppQmlRegistration)

#include "tst_appqmlregistration.moc"
