#include "logs/logsregistration.h"

#include "logs/logentry.h"
#include "logs/newlogentry.h"
#include "logs/newlogsmodel.h"

#include <QtQml>

void registerLogsQmlTypes(const char *uri)
{
    qmlRegisterType<NewLogsModel>(uri, 1, 0, "NewLogsModel");
    qmlRegisterUncreatableType<LogEntry>(uri, 1, 0, "LogEntry", QStringLiteral("Get them from LogsModel"));
    qmlRegisterUncreatableType<NewLogEntry>(uri, 1, 0, "NewLogEntry", QStringLiteral("Get them from NewLogsModel"));
}
