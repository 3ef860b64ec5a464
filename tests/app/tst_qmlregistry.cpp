// Runs the QML tests in qmlregistry/ against the registrations the program
// makes at start-up, in the program's order.

#include "applicationregistration.h"
#include "applogcontroller.h"
#include "coreregistration.h"
#include "platformhelpergeneric.h"
#include "platformpermissions.h"
#include "pushnotifications.h"

#include "airconditioning/airconditioningregistration.h"
#include "energy/energyoverlayregistration.h"
#include "evdash/evdashregistration.h"
#include "ngw/ngwregistration.h"
#include "rfid/rfidregistration.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

// Prepares the process for the QML tests, then hands each test engine a reference to compare with.
// Qt Quick Test calls applicationAvailable() once, when the application object exists but no
// engine does, and the type registrations made there hold for the whole process. It then calls
// qmlEngineAvailable() for each engine it creates, before that engine loads its test document.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Nothing here creates that file in the fresh temporary folder, so the path names one that
        // does not exist.
        new PlatformHelperGeneric(m_folder.filePath(QStringLiteral("no-backlight")),
                                  PlatformHelperGeneric::WebView::Skip);
        Zintu::Core::registerQmlTypes();
        Zintu::AirConditioning::registerQmlTypes();
        Zintu::EvDash::registerQmlTypes();
        Zintu::Rfid::registerQmlTypes();
        Zintu::Ngw::registerQmlTypes();
        registerStyleTypes(QStringLiteral("dark"));
        registerApplicationTypes();
        registerOverlayTypes("Zintu", 1, 0);
    }

    // The map holds plain QObject pointers, so a test can check by identity that a singleton is
    // the same object.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // The objects the program itself uses, which the singletons must be.
        engine->rootContext()->setContextProperty(
                QStringLiteral("processWide"),
                QVariantMap({
                        {QStringLiteral("AppLogController"), QVariant::fromValue<QObject *>(AppLogController::instance())},
                        {QStringLiteral("PlatformHelper"), QVariant::fromValue<QObject *>(PlatformHelper::instance())},
                        {QStringLiteral("PlatformPermissions"),
                         QVariant::fromValue<QObject *>(PlatformPermissions::instance())},
                        {QStringLiteral("PushNotifications"),
                         QVariant::fromValue<QObject *>(PushNotifications::instance())},
                }));
    }

private:
    // A member, so the folder outlives both slots and is removed with Setup.
    QTemporaryDir m_folder;
};

// The slots are found by name: a renamed one would silently not run.
QUICK_TEST_MAIN_WITH_SETUP(qmlregistry, Setup)

#include "tst_qmlregistry.moc"
