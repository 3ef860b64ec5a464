// Runs the QML tests in qmlregistry/ against the registrations the program
// makes at start-up, in the program's order.

#include "registration/applicationregistration.h"
#include "logcapture/applogcontroller.h"
#include "registration/coreregistration.h"
#include "nfc/nfchelper.h"
#include "platform/platformhelpergeneric.h"
#include "platform/platformpermissions.h"
#include "platform/pushnotifications.h"

#include "experiences/airconditioning/airconditioningregistration.h"
#include "overlay/energy/energyoverlayregistration.h"
#include "experiences/evdash/evdashregistration.h"
#include "experiences/ngw/ngwregistration.h"
#include "experiences/rfid/rfidregistration.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

// Qt Quick Test calls these slots by name: applicationAvailable() once, after the application
// object exists and before an engine does, then qmlEngineAvailable() for each test file, as each
// gets an engine of its own. Registrations therefore belong in the first and context properties in
// the second.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Nothing in this class creates that file in the fresh folder, so the path names no
        // existing file, whatever machine the tests run on.
        new PlatformHelperGeneric(m_folder.filePath(QStringLiteral("no-backlight")),
                                  PlatformHelperGeneric::WebView::Skip);
        Zintu::Core::registerQmlTypes();
        Zintu::AirConditioning::registerQmlTypes();
        Zintu::EvDash::registerQmlTypes();
        Zintu::Rfid::registerQmlTypes();
        Zintu::Ngw::registerQmlTypes();
        registerStyleTypes(QStringLiteral("dark"));
        registerApplicationTypes();
        // Puts the overlay's types under the same module name and version that documents import
        // for the core types.
        registerOverlayTypes("Zintu", 1, 0);
    }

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
                        {QStringLiteral("NfcHelper"), QVariant::fromValue<QObject *>(NfcHelper::instance())},
                        {QStringLiteral("PushNotifications"),
                         QVariant::fromValue<QObject *>(PushNotifications::instance())},
                }));
    }

private:
    // QTemporaryDir deletes its folder when destroyed; as a member it lasts as long as the setup
    // object, which is the whole run.
    QTemporaryDir m_folder;
};

QUICK_TEST_MAIN_WITH_SETUP(qmlregistry, Setup)

#include "tst_qmlregistry.moc"
