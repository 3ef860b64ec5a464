/*
 * Writes a description of the running system to the application's log, one message per fact.
 * reportSystem() gathers the facts from Qt and the platform helper and ends by handing the primary
 * screen to reportScreen(), which can also be called by itself. Values that single out the device
 * pass through identifier() first.
 */
#include "startup/systemreport.h"

#include "startup/applicationinfo.h"
#include "startup/applicationloggingcategories.h"
#include "platform/platformhelper.h"
#include "core/wireenum.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSslSocket>
#include <QSysInfo>

namespace {

// What identifies this very device reaches a shared log (the console, a
// bug report) only when the application's debug level was turned on.
QString identifier(const QString &value)
{
    return dcApplication().isDebugEnabled() ? value : QStringLiteral("(shown at the debug level)");
}

} // namespace

// Needs a platform helper that is not null, and the application object for the screen. With the
// category's info messages off, the logging macro skips its whole statement, so the helper is not
// even asked.
void reportSystem(const QStringList &arguments, const PlatformHelper *platformHelper)
{
    const QLocale locale;
    // Each message starts a new stream, so noquote() has to be repeated to keep the strings free
    // of quotation marks.
    qCInfo(dcApplication).noquote() << "-->" << ApplicationInfo::name() << ApplicationInfo::version()
                                    << QDateTime::currentDateTime().toString(Qt::TextDate);
    // Joined for reading, not for running again: the arguments "a b" and "c" show as "a b c".
    qCInfo(dcApplication).noquote() << "Command line:" << arguments.join(QLatin1Char(' '));
    qCInfo(dcApplication).noquote() << "System: Device model:" << platformHelper->deviceModel();
    qCInfo(dcApplication).noquote() << "  Hostname:" << QSysInfo::machineHostName();
    qCInfo(dcApplication).noquote() << "  Product name:" << QSysInfo::prettyProductName();
    qCInfo(dcApplication).noquote() << "  Product type:" << QSysInfo::productType();
    qCInfo(dcApplication).noquote() << "  Product version:" << QSysInfo::productVersion();
    qCInfo(dcApplication).noquote() << "  Kernel type:" << QSysInfo::kernelType();
    qCInfo(dcApplication).noquote() << "  Kernel version:" << QSysInfo::kernelVersion();
    qCInfo(dcApplication).noquote() << "  Machine uid:" << identifier(QString::fromUtf8(QSysInfo::machineUniqueId()));
    qCInfo(dcApplication).noquote() << "  CPU architecture:" << QSysInfo::currentCpuArchitecture();
    qCInfo(dcApplication).noquote() << "  Platform: Device:" << platformHelper->device();
    // The line appears at either level, with the placeholder standing in for the serial when debug
    // is off.
    qCInfo(dcApplication).noquote() << "  Platform: Device serial:" << identifier(platformHelper->deviceSerial());
    qCInfo(dcApplication).noquote() << "  Platform: Device manufacturer:" << platformHelper->deviceManufacturer();
    qCInfo(dcApplication).noquote() << "Locale:" << locale << locale.name()
                                    << WireEnum::toKey(locale.language());
    qCInfo(dcApplication).noquote() << "SSL version:" << QSslSocket::sslLibraryVersionString();
    reportScreen(QGuiApplication::primaryScreen());
}

void reportScreen(const QScreen *screen)
{
    if (!screen) {
        qCInfo(dcApplication) << "No primary screen";
        return;
    }
    qCInfo(dcApplication).noquote() << QStringLiteral("Screen name: %1").arg(screen->name());
    qCInfo(dcApplication).noquote() << QStringLiteral("Device Pixel Ratio: %1").arg(screen->devicePixelRatio());
    // Qt gives the geometry in device-independent pixels: a panel 3840 pixels wide at ratio 2
    // shows as 1920, so read it together with the ratio above.
    qCInfo(dcApplication).noquote() << QStringLiteral("Screen Resolution: %1 x %2")
                                     .arg(screen->geometry().width())
                                     .arg(screen->geometry().height());
}
