#include "startup/startup.h"

#include "startup/applicationinfo.h"
#include "startup/applicationloggingcategories.h"
#include "platform/platformhelper.h"
#include "startup/startupoptions.h"
#include "startup/stylecontroller.h"

#include "connection/session/jsonrpcclient.h"
#include "core/privatefolder.h"
#include "engine/engine.h"
#include "hosts/configuredhostsmodel.h"
#include "hosts/hostcache.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFontDatabase>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QSslSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrlQuery>

namespace Startup {

QStringList takeProgramArguments(int &argc, char **argv)
{
    QStringList arguments;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const bool separateValue = argument == QLatin1String("--style") || argument == QLatin1String("-style");
        const bool joinedValue = argument.startsWith(QLatin1String("--style="))
                || argument.startsWith(QLatin1String("-style="));
        if (i == 0 || !(separateValue || joinedValue)) {
            arguments.append(argument);
            argv[kept++] = argv[i];
            continue;
        }
        arguments.append(argument.startsWith(QLatin1String("--")) ? argument : QLatin1Char('-') + argument);
        if (separateValue && i + 1 < argc)
            arguments.append(QString::fromLocal8Bit(argv[++i]));
    }
    argc = kept;
    argv[argc] = nullptr;
    return arguments;
}

QStringList notificationLaunchData(const QStringList &arguments)
{
    QStringList data;
    for (const QString &argument : arguments) {
        if (!argument.startsWith(QLatin1String("zintu://notification"), Qt::CaseSensitive))
            continue;
        // Fully decoded: the item carries JSON, and the display form would
        // keep characters such as ':' percent-encoded.
        data.append(QUrlQuery(QUrl(argument)).queryItemValue(QStringLiteral("zintuData"), QUrl::FullyDecoded));
    }
    return data;
}

void deliverNotificationLaunches(const QStringList &arguments, PlatformHelper *platformHelper)
{
    const QStringList data = notificationLaunchData(arguments);
    for (const QString &item : data)
        platformHelper->notificationActionReceived(item);
}

void createPrivateFolders()
{
    for (const QStandardPaths::StandardLocation location : {QStandardPaths::AppDataLocation,
                                                            QStandardPaths::CacheLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!PrivateFolder::ensure(folder))
            qCWarning(dcApplication) << "Cannot create or restrict the folder" << folder;
    }
}

QString defaultStyle(const StartupOptions &options, bool darkMode)
{
    if (options.defaultStyleGiven())
        return options.defaultStyle();
    return darkMode ? QStringLiteral("dark") : QStringLiteral("light");
}

std::unique_ptr<StyleController> createStyleController(const StartupOptions &options,
                                                       const PlatformHelper *platformHelper)
{
    auto controller = std::make_unique<StyleController>(defaultStyle(options, platformHelper->darkModeEnabled()));
    if (options.styleGiven()) {
        qCInfo(dcApplication) << "Setting style to" << options.style();
        controller->lockToStyle(options.style());
    }
    return controller;
}

void loadFonts(const QString &style)
{
    QDirIterator common(QStringLiteral(":/ui/fonts/"), QDir::Files);
    while (common.hasNext())
        QFontDatabase::addApplicationFont(common.next());

    QDirIterator styleFonts(QStringLiteral(":/styles/%1/fonts/").arg(style), QDir::Files);
    while (styleFonts.hasNext()) {
        const QString path = styleFonts.next();
        qCDebug(dcApplication) << "Adding style font:" << path;
        QFontDatabase::addApplicationFont(path);
    }
}

bool virtualKeyboardRequested()
{
    return qgetenv("QT_IM_MODULE") == QByteArrayLiteral("qtvirtualkeyboard");
}

void setRootContextProperties(QQmlContext *context, const StartupOptions &options)
{
    context->setContextProperty(QStringLiteral("appVersion"), ApplicationInfo::version());
    context->setContextProperty(QStringLiteral("appRevision"), ApplicationInfo::revision());
    context->setContextProperty(QStringLiteral("qtBuildVersion"), QStringLiteral(QT_VERSION_STR));
    context->setContextProperty(QStringLiteral("qtVersion"), QString::fromLatin1(qVersion()));
    context->setContextProperty(QStringLiteral("sslLibraryVersion"), QSslSocket::sslLibraryVersionString());
    context->setContextProperty(QStringLiteral("defaultMainViewFilter"), options.defaultViews());
    context->setContextProperty(QStringLiteral("kioskMode"), options.kiosk());
    context->setContextProperty(QStringLiteral("showSplash"), options.splash());
    context->setContextProperty(QStringLiteral("autoConnectHost"), options.connectHost());
    context->setContextProperty(QStringLiteral("systemProductType"), QSysInfo::productType());
    context->setContextProperty(QStringLiteral("useVirtualKeyboard"), virtualKeyboardRequested());
}

QUrl rootDocumentUrl()
{
    return QUrl(QStringLiteral("qrc:/ui/Zintu.qml"));
}

namespace {

// The slot shown at start connects before the window is made: to the
// address of the "connect" option, else to the server it was last connected
// to. The link to a server on this machine is up after one turn of events,
// and the first request leaves in the next; the window is then built while
// it travels. Nothing the server answers can be read in those two turns,
// so the window's handlers miss nothing. Further away, the link is still
// being made while the window is built. A slot with nothing to connect to,
// or an address that is none, is left to the window, which says why.
void connectShownSlot(ConfiguredHostsModel *configuredHosts, HostCache *hostCache, const QString &commandLineAddress)
{
    const ConfiguredHost *slot = configuredHosts->get(configuredHosts->currentIndex());
    if (!slot)
        return;
    ZintuHost *host = commandLineAddress.isEmpty() ? hostCache->find(slot->uuid())
                                                   : hostCache->createLanHost(commandLineAddress);
    if (!host)
        return;
    slot->engine()->jsonRpcClient()->connectToHost(host);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

bool loadRootDocument(QQmlApplicationEngine *engine, const QUrl &url)
{
    // The servers known and the servers kept on this device, for the root
    // document; they belong to its root object once it is made. The slots'
    // sessions use the hosts of the cache, and go first.
    auto hostCache = std::make_unique<HostCache>();
    hostCache->setObjectName(QStringLiteral("hostCache"));
    auto configuredHosts = std::make_unique<ConfiguredHostsModel>();
    configuredHosts->setObjectName(QStringLiteral("configuredHosts"));
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("startupConfiguredHosts"), configuredHosts.get());
    context->setContextProperty(QStringLiteral("startupHostCache"), hostCache.get());
    connectShownSlot(configuredHosts.get(), hostCache.get(),
                     context->contextProperty(QStringLiteral("autoConnectHost")).toString());

    // Qt reports load errors as warnings of the default category, which the
    // log capture lets through only when critical; collect them to report
    // them here.
    QList<QQmlError> errors;
    const QMetaObject::Connection collecting = QObject::connect(
            engine, &QQmlEngine::warnings, engine, [&errors](const QList<QQmlError> &warnings) {
                errors.append(warnings);
            });
    engine->load(url);
    QObject::disconnect(collecting);

    if (!engine->rootObjects().isEmpty()) {
        QObject *root = engine->rootObjects().constLast();
        configuredHosts.release()->setParent(root);
        hostCache.release()->setParent(root);
        return true;
    }

    context->setContextProperty(QStringLiteral("startupConfiguredHosts"), nullptr);
    context->setContextProperty(QStringLiteral("startupHostCache"), nullptr);
    QStringList messages;
    for (const QQmlError &error : qAsConst(errors))
        messages.append(error.toString());
    qCCritical(dcApplication).noquote() << "Failed to load the root document" << url.toString() << '\n'
                                        << messages.join(QLatin1Char('\n'));
    return false;
}

} // namespace Startup
