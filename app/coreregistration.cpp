#include "coreregistration.h"

#include "applogcontroller.h"
#include "logmessages.h"

#include <QtQml>

namespace Zintu {
namespace Core {

void registerQmlTypes()
{
    const char *uri = "Zintu";
    Q_UNUSED(uri)
    // Registrations are grouped by area, in the order the documents rely on:
    // a later registration of a name replaces an earlier one.

    // Application log capture and its views.
    qmlRegisterSingletonType<AppLogController>(uri, 1, 0, "AppLogController",
                                               AppLogController::appLogControllerProvider);
    qmlRegisterType<LogMessages>(uri, 1, 0, "LogMessages");
}

} // namespace Core
} // namespace Zintu
