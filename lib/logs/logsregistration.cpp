#include "logs/logsregistration.h"

#include "logs/logentry.h"
#include "logs/logsmodel.h"
#include "logs/logsmodelng.h"
#include "logs/newlogentry.h"
#include "logs/newlogsmodel.h"

#include <QtQml>

void registerLogsQmlTypes(const char *uri)
{
    qmlRegisterType<LogsModel>(uri, 1, 0, "LogsModel");
    qmlRegisterType<LogsModelNg>(uri, 1, 0, "LogsModelNg");
    qmlRegisterType<NewLogsModel>(uri, 1, 0, "NewLogsModel");
    qmlRegisterUncreatableType<LogEntry>(uri, 1, 0, "LogEntry", QStringLiteral("Get them from LogsModel"));
    qmlRegisterUncreatableType<NewLogEntry>(uri, 1, 0, "NewLogEntry", QStringLiteral("Get them from NewLogsModel"));
}
