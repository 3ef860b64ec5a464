#include "evdashregistration.h"

#include "experiences/evdash/evdashaddress.h"
#include "experiences/evdash/evdashmanager.h"
#include "experiences/evdash/evdashtexts.h"
#include "experiences/evdash/evdashusers.h"

#include <QtQml>

namespace Zintu {
namespace EvDash {

void registerQmlTypes()
{
    const char *uri = "Zintu.EvDash";
    qmlRegisterType<EvDashManager>(uri, 1, 0, "EvDashManager");
    qmlRegisterUncreatableType<EvDashUsers>(uri, 1, 0, "EvDashUsers", QStringLiteral("Get if from the EvDash Manager"));
    // The settings page shows where the dashboard is reached through it.
    qmlRegisterType<EvDashAddress>(uri, 1, 0, "EvDashAddress");
    qmlRegisterType<EvDashTexts>(uri, 1, 0, "EvDashTexts");
}

} // namespace EvDash
} // namespace Zintu
