/*
 * Turns the codes, flags and ids that the Z-Wave classes report into words for display. The
 * methods keep no state of their own: a result follows from the arguments and the translation
 * installed at the time. Codes come in as plain ints, so a value without a case or table entry is
 * possible and gets a fallback, empty for errors and a word for unknown with states, types and
 * roles. nodeSummary builds on deviceTypeText.
 */
#include "fieldbus/zwave/zwavetexts.h"

#include "fieldbus/zwave/zwavemanager.h"
#include "fieldbus/zwave/zwavenetwork.h"
#include "fieldbus/zwave/zwavenode.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

ZWaveTexts::ZWaveTexts(QObject *parent)
    : QObject(parent)
{
}

// An empty text has two meanings, no error and a code without a case here, so a caller has to look
// at the code itself to tell success from failure.
QString ZWaveTexts::errorText(int error) const
{
    switch (error) {
    case ZWaveManager::ZWaveErrorNoError:
        return QString();
    case ZWaveManager::ZWaveErrorInUse:
        return tr("The controller is busy, or its serial port is in use already.");
    case ZWaveManager::ZWaveErrorNetworkUuidNotFound:
        return tr("The server does not know this network.");
    case ZWaveManager::ZWaveErrorNodeIdNotFound:
        return tr("The device is not in this network.");
    case ZWaveManager::ZWaveErrorTimeout:
        return tr("The controller did not answer in time.");
    case ZWaveManager::ZWaveErrorBackendError:
        return tr("The Z-Wave controller reported an error.");
    }
    // No words for an error the namespace does not name: the request tracker
    // tells a lost request, or gives the server's own reason.
    return QString();
}

// The switch is over an int, not the enum, so the compiler does not warn about an enumerator
// without a case. A state added to ZWaveNetwork reads "Unknown" until it gets a case here; the
// same holds for the node types and roles below.
QString ZWaveTexts::networkStateText(int state) const
{
    switch (state) {
    case ZWaveNetwork::ZWaveNetworkStateOffline:
        return tr("Offline");
    case ZWaveNetwork::ZWaveNetworkStateStarting:
        return tr("Starting");
    case ZWaveNetwork::ZWaveNetworkStateOnline:
        return tr("Online");
    case ZWaveNetwork::ZWaveNetworkStateError:
        return tr("Error");
    }
    return tr("Unknown");
}

// The two slave types are shown as end devices, so the text on screen does not match the
// enumerator's name.
QString ZWaveTexts::nodeTypeText(int type) const
{
    switch (type) {
    case ZWaveNode::ZWaveNodeTypeController:
        return tr("Controller");
    case ZWaveNode::ZWaveNodeTypeStaticController:
        return tr("Static controller");
    case ZWaveNode::ZWaveNodeTypeSlave:
        return tr("End device");
    case ZWaveNode::ZWaveNodeTypeRoutingSlave:
        return tr("Routing end device");
    }
    return tr("Unknown");
}

// Of these roles, only the central controller makes ZWaveNodesProxy treat a node as the network's
// controller. A node with another controller role is not hidden by showController, unless its type
// is the static controller.
QString ZWaveTexts::nodeRoleText(int role) const
{
    switch (role) {
    case ZWaveNode::ZWaveNodeRoleCentralController:
        return tr("Central controller");
    case ZWaveNode::ZWaveNodeRoleSubController:
        return tr("Sub-controller");
    case ZWaveNode::ZWaveNodeRolePortableController:
        return tr("Portable controller");
    case ZWaveNode::ZWaveNodeRolePortableReportingController:
        return tr("Portable reporting controller");
    case ZWaveNode::ZWaveNodeRolePortableSlave:
        return tr("Portable end device");
    case ZWaveNode::ZWaveNodeRoleAlwaysOnSlabe:
        return tr("Always-on end device");
    case ZWaveNode::ZWaveNodeRoleReportingSleepingSlave:
        return tr("Reporting sleeping end device");
    case ZWaveNode::ZWaveNodeRoleListeningSleepingSlave:
        return tr("Listening sleeping end device");
    }
    return tr("Unknown");
}

// A type missing from the table reads the same as ZWaveDeviceTypeUnknown, so the text does not
// show whether the type was reported as unknown or just has no entry.
QString ZWaveTexts::deviceTypeText(int type) const
{
    // Built once, on the first call, and therefore filled with source strings: QT_TR_NOOP only
    // marks them for the translation tools, and tr() below translates at each call. Translated
    // words stored here would stay in the language of that first call. A new entry needs the macro
    // too, or its words are not collected for translation.
    static const QHash<int, const char *> words = {
            {ZWaveNode::ZWaveDeviceTypeUnknown, QT_TR_NOOP("Unknown device type")},
            {ZWaveNode::ZWaveDeviceTypeCentralController, QT_TR_NOOP("Central controller")},
            {ZWaveNode::ZWaveDeviceTypeDisplaySimple, QT_TR_NOOP("Simple display")},
            {ZWaveNode::ZWaveDeviceTypeDoorLockKeypad, QT_TR_NOOP("Door lock keypad")},
            {ZWaveNode::ZWaveDeviceTypeFanSwitch, QT_TR_NOOP("Fan switch")},
            {ZWaveNode::ZWaveDeviceTypeGateway, QT_TR_NOOP("Gateway")},
            {ZWaveNode::ZWaveDeviceTypeLightDimmerSwitch, QT_TR_NOOP("Light dimmer switch")},
            {ZWaveNode::ZWaveDeviceTypeOnOffPowerSwitch, QT_TR_NOOP("On/off power switch")},
            {ZWaveNode::ZWaveDeviceTypePowerStrip, QT_TR_NOOP("Power strip")},
            {ZWaveNode::ZWaveDeviceTypeRemoteControlAV, QT_TR_NOOP("Audio/video remote control")},
            {ZWaveNode::ZWaveDeviceTypeRemoteControlMultiPurpose, QT_TR_NOOP("Multi-purpose remote control")},
            {ZWaveNode::ZWaveDeviceTypeRemoteControlSimple, QT_TR_NOOP("Simple remote control")},
            {ZWaveNode::ZWaveDeviceTypeKeyFob, QT_TR_NOOP("Key fob")},
            {ZWaveNode::ZWaveDeviceTypeSensorNotification, QT_TR_NOOP("Notification sensor")},
            {ZWaveNode::ZWaveDeviceTypeSmokeAlarmSensor, QT_TR_NOOP("Smoke alarm")},
            {ZWaveNode::ZWaveDeviceTypeCOAlarmSensor, QT_TR_NOOP("Carbon monoxide alarm")},
            {ZWaveNode::ZWaveDeviceTypeCO2AlarmSensor, QT_TR_NOOP("Carbon dioxide alarm")},
            {ZWaveNode::ZWaveDeviceTypeHeatAlarmSensor, QT_TR_NOOP("Heat alarm")},
            {ZWaveNode::ZWaveDeviceTypeWaterAlarmSensor, QT_TR_NOOP("Water alarm")},
            {ZWaveNode::ZWaveDeviceTypeAccessControlSensor, QT_TR_NOOP("Access control sensor")},
            {ZWaveNode::ZWaveDeviceTypeHomeSecuritySensor, QT_TR_NOOP("Home security sensor")},
            {ZWaveNode::ZWaveDeviceTypePowerManagementSensor, QT_TR_NOOP("Power management sensor")},
            {ZWaveNode::ZWaveDeviceTypeSystemSensor, QT_TR_NOOP("System sensor")},
            {ZWaveNode::ZWaveDeviceTypeEmergencyAlarmSensor, QT_TR_NOOP("Emergency alarm")},
            {ZWaveNode::ZWaveDeviceTypeClockSensor, QT_TR_NOOP("Clock sensor")},
            {ZWaveNode::ZWaveDeviceTypeMultiDeviceAlarmSensor, QT_TR_NOOP("Multi-device alarm sensor")},
            {ZWaveNode::ZWaveDeviceTypeMultilevelSensor, QT_TR_NOOP("Multilevel sensor")},
            {ZWaveNode::ZWaveDeviceTypeAirTemperatureSensor, QT_TR_NOOP("Air temperature sensor")},
            {ZWaveNode::ZWaveDeviceTypeGeneralPurposeSensor, QT_TR_NOOP("General purpose sensor")},
            {ZWaveNode::ZWaveDeviceTypeLuminanceSensor, QT_TR_NOOP("Luminance sensor")},
            {ZWaveNode::ZWaveDeviceTypePowerSensor, QT_TR_NOOP("Power sensor")},
            {ZWaveNode::ZWaveDeviceTypeHumiditySensor, QT_TR_NOOP("Humidity sensor")},
            {ZWaveNode::ZWaveDeviceTypeVelocitySensor, QT_TR_NOOP("Velocity sensor")},
            {ZWaveNode::ZWaveDeviceTypeDirectionSensor, QT_TR_NOOP("Direction sensor")},
            {ZWaveNode::ZWaveDeviceTypeAtmosphericPressureSensor, QT_TR_NOOP("Atmospheric pressure sensor")},
            {ZWaveNode::ZWaveDeviceTypeBarometricPressureSensor, QT_TR_NOOP("Barometric pressure sensor")},
            {ZWaveNode::ZWaveDeviceTypeSolarRadiationSensor, QT_TR_NOOP("Solar radiation sensor")},
            {ZWaveNode::ZWaveDeviceTypeDewPointSensor, QT_TR_NOOP("Dew point sensor")},
            {ZWaveNode::ZWaveDeviceTypeRainRateSensor, QT_TR_NOOP("Rain rate sensor")},
            {ZWaveNode::ZWaveDeviceTypeTideLevelSensor, QT_TR_NOOP("Tide level sensor")},
            {ZWaveNode::ZWaveDeviceTypeWeightSensor, QT_TR_NOOP("Weight sensor")},
            {ZWaveNode::ZWaveDeviceTypeVoltageSensor, QT_TR_NOOP("Voltage sensor")},
            {ZWaveNode::ZWaveDeviceTypeCurrentSensor, QT_TR_NOOP("Current sensor")},
            {ZWaveNode::ZWaveDeviceTypeCO2LevelSensor, QT_TR_NOOP("Carbon dioxide level sensor")},
            {ZWaveNode::ZWaveDeviceTypeAirFlowSensor, QT_TR_NOOP("Air flow sensor")},
            {ZWaveNode::ZWaveDeviceTypeTankCapacitySensor, QT_TR_NOOP("Tank capacity sensor")},
            {ZWaveNode::ZWaveDeviceTypeDistanceSensor, QT_TR_NOOP("Distance sensor")},
            {ZWaveNode::ZWaveDeviceTypeAnglePositionSensor, QT_TR_NOOP("Angle position sensor")},
            {ZWaveNode::ZWaveDeviceTypeRotationSensor, QT_TR_NOOP("Rotation sensor")},
            {ZWaveNode::ZWaveDeviceTypeWaterTemperatureSensor, QT_TR_NOOP("Water temperature sensor")},
            {ZWaveNode::ZWaveDeviceTypeSoilTemperatureSensor, QT_TR_NOOP("Soil temperature sensor")},
            {ZWaveNode::ZWaveDeviceTypeSeismicIntensitySensor, QT_TR_NOOP("Seismic intensity sensor")},
            {ZWaveNode::ZWaveDeviceTypeSeismicMagnitudeSensor, QT_TR_NOOP("Seismic magnitude sensor")},
            {ZWaveNode::ZWaveDeviceTypeUltraVioletSensor, QT_TR_NOOP("Ultraviolet sensor")},
            {ZWaveNode::ZWaveDeviceTypeElectricalResistivitySensor, QT_TR_NOOP("Electrical resistivity sensor")},
            {ZWaveNode::ZWaveDeviceTypeElectricalConductivitySensor, QT_TR_NOOP("Electrical conductivity sensor")},
            {ZWaveNode::ZWaveDeviceTypeLoudnessSensor, QT_TR_NOOP("Loudness sensor")},
            {ZWaveNode::ZWaveDeviceTypeMoistureSensor, QT_TR_NOOP("Moisture sensor")},
            {ZWaveNode::ZWaveDeviceTypeFrequencySensor, QT_TR_NOOP("Frequency sensor")},
            {ZWaveNode::ZWaveDeviceTypeTimeSensor, QT_TR_NOOP("Time sensor")},
            {ZWaveNode::ZWaveDeviceTypeTargetTemperatureSensor, QT_TR_NOOP("Target temperature sensor")},
            {ZWaveNode::ZWaveDeviceTypeMultiDeviceSensor, QT_TR_NOOP("Multi-device sensor")},
            {ZWaveNode::ZWaveDeviceTypeSetTopBox, QT_TR_NOOP("Set-top box")},
            {ZWaveNode::ZWaveDeviceTypeSiren, QT_TR_NOOP("Siren")},
            {ZWaveNode::ZWaveDeviceTypeSubEnergyMeter, QT_TR_NOOP("Sub-energy meter")},
            {ZWaveNode::ZWaveDeviceTypeSubSystemController, QT_TR_NOOP("Sub-system controller")},
            {ZWaveNode::ZWaveDeviceTypeThermostatHVAC, QT_TR_NOOP("HVAC thermostat")},
            {ZWaveNode::ZWaveDeviceTypeThermostatSetback, QT_TR_NOOP("Setback thermostat")},
            {ZWaveNode::ZWaveDeviceTypeTV, QT_TR_NOOP("Television")},
            {ZWaveNode::ZWaveDeviceTypeValveOpenClose, QT_TR_NOOP("Open/close valve")},
            {ZWaveNode::ZWaveDeviceTypeWallController, QT_TR_NOOP("Wall controller")},
            {ZWaveNode::ZWaveDeviceTypeWholeHomeMeterSimple, QT_TR_NOOP("Whole-home meter")},
            {ZWaveNode::ZWaveDeviceTypeWindowCoveringNoPosEndpoint, QT_TR_NOOP("Window covering without position")},
            {ZWaveNode::ZWaveDeviceTypeWindowCoveringEndpointAware, QT_TR_NOOP("Window covering, endpoint aware")},
            {ZWaveNode::ZWaveDeviceTypeWindowCoveringPositionEndpointAware, QT_TR_NOOP("Window covering with position, endpoint aware")},
    };
    // For a key that is not in the table, value() gives a default-constructed pointer, which is
    // null; hence the test before tr().
    const char *word = words.value(type);
    return word ? tr(word) : tr("Unknown device type");
}

// Padded with zeros to eight digits: 12648430 is c0ffee in hexadecimal, becomes 00C0FFEE and is
// returned as 0x00C0FFEE. The prefix is joined on after toUpper(), which would turn its x into a
// capital.
QString ZWaveTexts::homeIdText(quint32 homeId) const
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(homeId, 8, 16, QLatin1Char('0')).toUpper();
}

// The mask keeps the low 16 bits, so the result has four digits whatever int comes in: 134 gives
// 0x0086, 65670 (0x10086) gives 0x0086 as well, and -1 gives 0xFFFF. The field width of 4 is only
// a minimum and would let longer numbers through.
QString ZWaveTexts::hex16(int value) const
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
}

// The first word is there in any case; the other two follow in a fixed order. primary and
// staticUpdate without bridge give "Primary · static update controller", and three false flags
// give "Secondary".
QString ZWaveTexts::controllerText(bool primary, bool bridge, bool staticUpdate) const
{
    QStringList roles{primary ? tr("Primary") : tr("Secondary")};
    if (bridge)
        roles << tr("Bridge");
    if (staticUpdate)
        roles << tr("static update controller");
    return roles.join(QStringLiteral(" · "));
}

// A reachable, sleeping siren with a link quality of 80 gives "Siren · reachable · asleep · link
// 80 %".
QString ZWaveTexts::nodeSummary(int deviceType, bool failed, bool reachable, bool sleeping, int linkQuality) const
{
    QStringList parts{deviceTypeText(deviceType)};
    // failed wins over reachable, so a node with both flags set reads "failed". Sleeping is
    // independent of that and may follow any of the three words.
    parts << (failed ? tr("failed") : reachable ? tr("reachable") : tr("unreachable"));
    if (sleeping)
        parts << tr("asleep");
    parts << tr("link %1 %").arg(linkQuality);
    return parts.join(QStringLiteral(" · "));
}

QString ZWaveTexts::yesNo(bool value) const
{
    return value ? tr("Yes") : tr("No");
}

// The mode is a set of bits, of which several may be set. Each known one adds its name and is
// cleared from rest, so what remains at the end is unknown. 0x87 gives all four names: 0x04 leaves
// 0x83, 0x02 leaves 0x81, 0x01 leaves 0x80, and 0x80 leaves 0.
QString ZWaveTexts::securityModeText(int mode) const
{
    // Negative values are caught here too, before the bit tests, where -1 would show all four
    // classes.
    if (mode <= 0)
        return tr("Not secured");
    // Strongest first, as a person reads which one protects the device.
    static const QList<QPair<int, const char *>> classes = {{0x04, QT_TR_NOOP("S2 Access Control")},
                                                           {0x02, QT_TR_NOOP("S2 Authenticated")},
                                                           {0x01, QT_TR_NOOP("S2 Unauthenticated")},
                                                           {0x80, QT_TR_NOOP("S0 (older security)")}};
    QStringList names;
    int rest = mode & 0xFF;
    // The names come out in the table's order, not by bit value: 0x03 gives "S2 Authenticated, S2
    // Unauthenticated".
    for (const auto &securityClass : classes) {
        if (rest & securityClass.first) {
            names.append(tr(securityClass.second));
            rest &= ~securityClass.first;
        }
    }
    // The remaining bits are shown together as one number, so that a class without a name is not
    // silently dropped: 0x11 gives "S2 Unauthenticated" and leaves 0x10. Here the prefix goes
    // through toUpper() with the digits, and replace() turns 0X back into 0x; hexadecimal digits
    // hold no X, so nothing else is touched.
    if (rest != 0)
        names.append(tr("a security class this app does not know (%1)").arg(QStringLiteral("0x%1").arg(rest, 2, 16, QLatin1Char('0')).toUpper().replace(QLatin1String("0X"), QLatin1String("0x"))));
    return names.join(QStringLiteral(", "));
}
