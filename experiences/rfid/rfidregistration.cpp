#include "rfidregistration.h"

#include "experiences/rfid/rfidchargersproxy.h"
#include "experiences/rfid/rfidmanager.h"
#include "experiences/rfid/rfidtaginfo.h"
#include "experiences/rfid/rfidtags.h"
#include "experiences/rfid/rfidtagsproxy.h"
#include "experiences/rfid/rfidtexts.h"

#include <QtQml>

namespace Zintu {
namespace Rfid {

void registerQmlTypes()
{
    const char *uri = "Zintu.Rfid";
    qmlRegisterType<RfidManager>(uri, 1, 0, "RfidManager");
    qmlRegisterUncreatableType<RfidTags>(uri, 1, 0, "RfidTags", QStringLiteral("Get it from RfidManager"));
    qmlRegisterUncreatableType<RfidTagInfo>(uri, 1, 0, "RfidTagInfo", QStringLiteral("Get it from RfidTags"));
    // The tag page filters the tags by account and offers the chargers for
    // an enrollment through these.
    qmlRegisterType<RfidTagsProxy>(uri, 1, 0, "RfidTagsProxy");
    qmlRegisterType<RfidChargersProxy>(uri, 1, 0, "RfidChargersProxy");
    qmlRegisterType<RfidTexts>(uri, 1, 0, "RfidTexts");
}

} // namespace Rfid
} // namespace Zintu
