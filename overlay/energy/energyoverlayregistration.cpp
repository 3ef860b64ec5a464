/*
 * Makes the overlay's C++ types known to QML under one module name and version. Types that a
 * document may create itself are registered as creatable; objects that come from another object
 * are registered as uncreatable, with a message saying where to get them. An uncreatable type can
 * still be named in a document, for its enum values or as the type of a property. The two
 * registered by meta-object alone offer just what that describes. All calls pass on the caller's
 * uri and version unchanged.
 */
#include "energyoverlayregistration.h"

#include "overlay/energy/chargerpanelinfosproxy.h"
#include "overlay/energy/chargingaction.h"
#include "overlay/energy/chargingconfigurations.h"
#include "overlay/energy/chargingschedules.h"
#include "overlay/energy/chargingschedulesproxy.h"
#include "overlay/energy/chargingsessions.h"
#include "overlay/energy/chargingstates.h"
#include "overlay/energy/chargingtexts.h"
#include "overlay/energy/chargerstatusline.h"
#include "overlay/energy/imagepicker.h"
#include "overlay/energy/reportprofileform.h"
#include "overlay/energy/reportthingsproxy.h"
#include "overlay/energy/scoreentries.h"
#include "overlay/energy/sendmail.h"
#include "overlay/energy/spotmarketproviderinfos.h"
#include "overlay/energy/zintuenergy.h"
#include "overlay/energy/zintuenergyutils.h"

#include <QtQml>

// With "Zintu", 1 and 0 as arguments, a document reaches these types through "import Zintu 1.0".
void registerOverlayTypes(const char *uri, int versionMajor, int versionMinor)
{
    // In the order the documents rely on.
    qmlRegisterType<ZintuEnergy>(uri, versionMajor, versionMinor, "ZintuEnergy");
    // Registers from the static meta-object, which needs no QObject class behind it; documents use
    // it for enum values such as ChargingModeEco.
    qmlRegisterUncreatableMetaObject(ZintuEnergyUtils::staticMetaObject, uri, versionMajor, versionMinor,
                                     "ZintuEnergyUtils", QStringLiteral("Gadget only"));
    // The text is the error a document gets when it tries to create the type.
    qmlRegisterUncreatableType<ChargingConfiguration>(uri, versionMajor, versionMinor, "ChargingConfiguration",
                                                      QStringLiteral("Get them from ChargingConfigurations"));
    qmlRegisterUncreatableType<ChargingConfigurations>(uri, versionMajor, versionMinor, "ChargingConfigurations",
                                                       QStringLiteral("Get it from ZintuEnergy"));
    // Needed for the names of Mode and WaitingReason in documents. The class could not be made
    // creatable as it is, since its constructor demands a charger id.
    qmlRegisterUncreatableType<ChargingState>(uri, versionMajor, versionMinor, "ChargingState",
                                              QStringLiteral("Get them from ChargingStates"));
    // Lets documents hold the list and call getChargingState() on it.
    qmlRegisterUncreatableType<ChargingStates>(uri, versionMajor, versionMinor, "ChargingStates",
                                               QStringLiteral("Get them from ZintuEnergy "));
    qmlRegisterUncreatableType<SpotMarketProviderInfo>(uri, versionMajor, versionMinor, "SpotMarketProviderInfo",
                                                       QStringLiteral("Get them from SpotMarketProviderInfos"));
    qmlRegisterUncreatableType<SpotMarketProviderInfos>(uri, versionMajor, versionMinor, "SpotMarketProviderInfos",
                                                        QStringLiteral("Get them from ZintuEnergy"));
    qmlRegisterUncreatableType<ScoreEntry>(uri, versionMajor, versionMinor, "ScoreEntry",
                                           QStringLiteral("Get them from ScoreEntries"));
    qmlRegisterUncreatableType<ScoreEntries>(uri, versionMajor, versionMinor, "ScoreEntries",
                                             QStringLiteral("Get them from ZintuEnergy"));
    qmlRegisterUncreatableType<ChargingSchedule>(uri, versionMajor, versionMinor, "ChargingSchedule",
                                                 QStringLiteral("Get them from ChargingSchedules"));
    qmlRegisterUncreatableType<ChargingSchedules>(uri, versionMajor, versionMinor, "ChargingSchedules",
                                                  QStringLiteral("Get them from ZintuEnergy"));
    // Creatable, unlike the list registered just before it: a document declares its own proxy.
    qmlRegisterType<ChargingSchedulesProxy>(uri, versionMajor, versionMinor, "ChargingSchedulesProxy");
    // Registered like ZintuEnergyUtils, by meta-object and not as an object type.
    qmlRegisterUncreatableMetaObject(ChargingAction::staticMetaObject, uri, versionMajor, versionMinor,
                                     "ChargingAction", QStringLiteral("Get them from ChargingSchedule"));
    qmlRegisterUncreatableType<ChargerPanelInfo>(uri, versionMajor, versionMinor, "ChargerPanelInfo",
                                                 QStringLiteral("Get them from ChargerPanelInfos"));
    // The container is uncreatable as well; its message points to the proxy, which follows below
    // and can be created.
    qmlRegisterUncreatableType<ChargerPanelInfos>(uri, versionMajor, versionMinor, "ChargerPanelInfos",
                                                  QStringLiteral("Get it from the ChargerPanelInfosProxy"));
    qmlRegisterType<ChargerPanelInfosProxy>(uri, versionMajor, versionMinor, "ChargerPanelInfosProxy");
    qmlRegisterType<SendMail>(uri, versionMajor, versionMinor, "SendMail");
    // A QQuickItem, so a document can place it among its visual items even though it draws
    // nothing.
    qmlRegisterType<ImagePicker>(uri, versionMajor, versionMinor, "ImagePicker");
    qmlRegisterType<ChargingSessions>(uri, versionMajor, versionMinor, "ChargingSessions");
    // The functions are static, yet a document needs an instance to call them on, so the type has
    // to be creatable.
    qmlRegisterType<ChargingTexts>(uri, versionMajor, versionMinor, "ChargingTexts");
    qmlRegisterType<ChargerStatusLine>(uri, versionMajor, versionMinor, "ChargerStatusLine");
    qmlRegisterType<ReportProfileForm>(uri, versionMajor, versionMinor, "ReportProfileForm");
    // Belongs with the two report types after it: all three are handed out by ChargingSessions,
    // which is creatable.
    qmlRegisterUncreatableType<ChargingSessionsConfiguration>(uri, versionMajor, versionMinor,
                                                              "ChargingSessionsConfiguration",
                                                              QStringLiteral("Get them from ChargingSessions"));
    // Gives documents the names of the period and selection enums that a profile's properties
    // return.
    qmlRegisterUncreatableType<ReportProfile>(uri, versionMajor, versionMinor, "ReportProfile",
                                              QStringLiteral("Get them from ChargingSessions"));
    qmlRegisterUncreatableType<ReportProfiles>(uri, versionMajor, versionMinor, "ReportProfiles",
                                               QStringLiteral("Get them from ChargingSessions"));
    // The report pages' choice of cars and chargers.
    qmlRegisterType<ReportThingsProxy>(uri, versionMajor, versionMinor, "ReportThingsProxy");
}
