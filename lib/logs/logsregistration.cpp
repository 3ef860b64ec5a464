/*
 * Makes the log models, chart adapters and text helpers known to the QML engine under the caller's
 * module name, so that documents importing the module can declare them. The call has to come
 * before the first such document is loaded, or its type names do not resolve.
 */
#include "logs/logsregistration.h"

#include "logs/barseriesadapter.h"
#include "logs/barslots.h"
#include "logs/boolseriesadapter.h"
#include "logs/historyperiod.h"
#include "logs/logentry.h"
#include "logs/logsmodel.h"
#include "logs/logtexts.h"
#include "logs/logvaluefeed.h"
#include "logs/logsmodelng.h"
#include "logs/newlogentry.h"
#include "logs/newlogsmodel.h"
#include "logs/sparkline.h"
#include "logs/statetimeline.h"
#include "logs/xyseriesadapter.h"

#include <QtQml>

void registerLogsQmlTypes(const char *uri)
{
    qmlRegisterType<LogsModel>(uri, 1, 0, "LogsModel");
    qmlRegisterType<LogsModelNg>(uri, 1, 0, "LogsModelNg");
    qmlRegisterType<BarSeriesAdapter>(uri, 1, 0, "BarSeriesAdapter");
    qmlRegisterType<XYSeriesAdapter>(uri, 1, 0, "XYSeriesAdapter");
    qmlRegisterType<BoolSeriesAdapter>(uri, 1, 0, "BoolSeriesAdapter");
    qmlRegisterType<NewLogsModel>(uri, 1, 0, "NewLogsModel");
    qmlRegisterType<LogTexts>(uri, 1, 0, "LogTexts");
    qmlRegisterType<LogValueFeed>(uri, 1, 0, "LogValueFeed");
    qmlRegisterType<BarSlots>(uri, 1, 0, "BarSlots");
    qmlRegisterType<Sparkline>(uri, 1, 0, "Sparkline");
    qmlRegisterType<HistoryPeriod>(uri, 1, 0, "HistoryPeriod");
    qmlRegisterType<StateTimeline>(uri, 1, 0, "StateTimeline");
    // Entries come out of a model's rows. QML may name these types and read their properties, but
    // declaring one fails with the text given; NewLogEntry has no default constructor that a
    // declaration could use.
    qmlRegisterUncreatableType<LogEntry>(uri, 1, 0, "LogEntry", QStringLiteral("Get them from LogsModel"));
    qmlRegisterUncreatableType<NewLogEntry>(uri, 1, 0, "NewLogEntry", QStringLiteral("Get them from NewLogsModel"));
}
