/*
 * Makes EnergySeries creatable in QML documents, which can import the module only after this has
 * run.
 */
#include "charts/chartsregistration.h"

#include "charts/energyseries.h"

#include <QtQml>

void registerChartTypes()
{
    qmlRegisterType<EnergySeries>("ZintuApp.Charts", 1, 0, "EnergySeries");
}
