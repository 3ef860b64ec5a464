#include "startup/program.h"

#include "connection/transport/serverproxypolicy.h"
#include "startup/applicationinfo.h"
#include "startup/applicationloggingcategories.h"
#include "registration/applicationregistration.h"
#include "logcapture/applogcontroller.h"
#include "registration/coreregistration.h"
#include "charts/chartsregistration.h"
#include "dashboard/keptdashboard.h"
#include "startup/networkinformationstartup.h"
#include "platform/platformhelper.h"
#include "startup/startup.h"
#include "startup/startupoptions.h"
#include "startup/stylecontroller.h"
#include "startup/systemreport.h"
#include "startup/terminationsignals.h"
#include "startup/translationloader.h"

#include "experiences/airconditioning/airconditioningregistration.h"
#include "overlay/energy/energyoverlayregistration.h"
#include "experiences/evdash/evdashregistration.h"
#include "experiences/ngw/ngwregistration.h"
#include "experiences/rfid/rfidregistration.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlFileSelector>
#include <QTranslator>
#include <QUrl>

int runProgram(int &argc, char **argv, const QUrl &rootDocument)
{
    // First: from here to the event loop, a SIGTERM waits for the loop
    // instead of killing the process in the middle of the start.
    catchTerminationSignals();
    ServerProxyPolicy::makeDirectTheApplicationDefault();

    qputenv("QT_WEBVIEW_PLUGIN", "native");

    // The style option must not reach the application object.
    const QStringList arguments = Startup::takeProgramArguments(argc, argv);
    QCoreApplication::setApplicationName(ApplicationInfo::name());
    QCoreApplication::setOrganizationName(ApplicationInfo::organisationName());

    // Read before the application object exists: the help text and a wrong
    // option print and end here, also where no display can be opened.
    StartupOptions options;
    options.process(arguments);

    QApplication application(argc, argv);

    Startup::createPrivateFolders();
    // From here on every message also reaches the in-app log.
    AppLogController::instance();
    // Before anything writes the settings, so that a kept value too large
    // to be a dashboard is not written again and again.
    KeptDashboard::dropUnreadable();

    PlatformHelper *platformHelper = PlatformHelper::instance(true);
    reportSystem(arguments, platformHelper);
    Startup::deliverNotificationLaunches(arguments, platformHelper);

    QTranslator qtTranslator;
    installQtTranslator(&qtTranslator);
    installApplicationTranslations(&application);

    Zintu::Core::registerQmlTypes();
    Zintu::AirConditioning::registerQmlTypes();
    Zintu::EvDash::registerQmlTypes();
    Zintu::Rfid::registerQmlTypes();
    Zintu::Ngw::registerQmlTypes();

    // Lives until the process ends, with the singletons it hands out.
    auto *engine = new QQmlApplicationEngine();
    engine->addImportPath(QApplication::applicationDirPath() + QStringLiteral("/../experiences/"));

    const std::unique_ptr<StyleController> styleController = Startup::createStyleController(options, platformHelper);
    const QString style = styleController->currentStyle();

    auto *fileSelector = new QQmlFileSelector(engine);
    fileSelector->setExtraSelectors({style});

    Startup::loadFonts(style);
    // A theme chosen while the program runs shows at once, with its fonts
    // and logo.
    QObject::connect(styleController.get(), &StyleController::currentStyleChanged, styleController.get(),
                     [controller = styleController.get()] {
                         const QString chosen = controller->currentStyle();
                         Startup::loadFonts(chosen);
                         QApplication::setWindowIcon(QIcon(QStringLiteral(":/styles/%1/logo.svg").arg(chosen)));
                     });

    // The loader reports what it loaded, or that the default backend did not
    // load; without any backend every bearer counts as available.
    loadNetworkInformation();

    registerStyleTypes(style);
    engine->rootContext()->setContextProperty(QStringLiteral("styleController"), styleController.get());
    registerApplicationTypes();
    registerChartTypes();
    registerOverlayTypes("Zintu", 1, 0);

    Startup::setRootContextProperties(engine->rootContext(), options);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/styles/%1/logo.svg").arg(style)));

    if (!Startup::loadRootDocument(engine, rootDocument))
        return 1;

    return runEventLoop(&application);
}
