#ifndef STARTUP_H
#define STARTUP_H

#include <QStringList>
#include <QUrl>

#include <memory>

class PlatformHelper;
class QQmlApplicationEngine;
class QQmlContext;
class StartupOptions;
class StyleController;

// The steps of the program's start-up that decide something; main() calls
// them in order.
namespace Startup {

// The command line as the program's own parser reads it, taken before the
// application object exists. Qt's application object reads "-style" and
// "--style" (followed by a value, or with "=value") as the widget style, and
// the controls read the same value as the name of their style: the
// program's "style" option would end the start on a missing QML module.
// Every form of it is moved out of argv, which shrinks argc, and the
// single-dash long form is handed on as "--style".
QStringList takeProgramArguments(int &argc, char **argv);

// The "zintuData" items of the launch arguments that start with
// "zintu://notification" (case-sensitive), in argument order; an argument
// without the item gives "".
QStringList notificationLaunchData(const QStringList &arguments);
// Hands each of them to the platform helper, in order.
void deliverNotificationLaunches(const QStringList &arguments, PlatformHelper *platformHelper);

// Creates the application's data and cache folders for the user alone
// (0700), and restricts them so when they exist: tokens, certificates,
// cached replies and the log live in them.
void createPrivateFolders();

// "default-style" when given, else "dark" in the platform's dark mode and
// "light" otherwise.
QString defaultStyle(const StartupOptions &options, bool darkMode);
// The run's style controller, locked to "style" when that is given.
std::unique_ptr<StyleController> createStyleController(const StartupOptions &options,
                                                       const PlatformHelper *platformHelper);

// Offers the common fonts and the style's own fonts to the font database.
// Files that are no fonts are offered too and simply fail.
void loadFonts(const QString &style);

// The environment asks for the on-screen keyboard: "QT_IM_MODULE" is exactly
// "qtvirtualkeyboard".
bool virtualKeyboardRequested();

// Every root-context property but "styleController", which is set before the
// application's own types are registered.
void setRootContextProperties(QQmlContext *context, const StartupOptions &options);

// "qrc:/ui/Zintu.qml".
QUrl rootDocumentUrl();
// Loads the root document; on failure logs a critical message with the
// engine's errors and returns false. The configured hosts and the host
// cache it shows ("startupConfiguredHosts", "startupHostCache" in the root
// context) are made first, and the slot shown starts connecting before the
// document is made; they belong to its root object afterwards.
bool loadRootDocument(QQmlApplicationEngine *engine, const QUrl &url);

} // namespace Startup

#endif // STARTUP_H
