/*
 * Makes the log controller and log view available to QML; an engine calls the controller's
 * provider on first use, not here.
 */
#include "logcapture/logcaptureregistration.h"

#include "logcapture/applogcontroller.h"
#include "logcapture/logmessages.h"

#include <QtQml>

void registerLogCaptureQmlTypes(const char *uri)
{
    qmlRegisterSingletonType<AppLogController>(uri, 1, 0, "AppLogController",
                                               AppLogController::appLogControllerProvider);
    qmlRegisterType<LogMessages>(uri, 1, 0, "LogMessages");
}
