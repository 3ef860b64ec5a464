/*
 * Declares the object through which bindings follow one Z-Wave device, along with the three enums
 * that translate the server's names into values. unpackNode turns a name into an enum value, the
 * setter stores it and emits, and the paired string property turns the value back into a text
 * under the same signal. Key names are therefore part of both the protocol and the display:
 * renaming one breaks the match with the server and changes what users read. The properties have
 * no WRITE accessor, so QML can read them, while changes come from C++ through the setters.
 */
#ifndef ZWAVENODE_H
#define ZWAVENODE_H

#include <QObject>
#include <QString>
#include <QUuid>

// One device of a Z-Wave network as the server reports it: its state in the
// network, what kind of device it is, who made it and what it can do. The id
// and the network never change; everything else follows the server.
class ZWaveNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint8 nodeId READ nodeId CONSTANT)
    Q_PROPERTY(QUuid networkUuid READ networkUuid CONSTANT)
    Q_PROPERTY(bool initialized READ initialized NOTIFY initializedChanged)
    Q_PROPERTY(bool reachable READ reachable NOTIFY reachableChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    Q_PROPERTY(bool sleeping READ sleeping NOTIFY sleepingChanged)
    Q_PROPERTY(quint8 linkQuality READ linkQuality NOTIFY linkQualityChanged)
    Q_PROPERTY(quint8 securityMode READ securityMode NOTIFY securityModeChanged)
    Q_PROPERTY(ZWaveNodeType nodeType READ nodeType NOTIFY nodeTypeChanged)
    Q_PROPERTY(QString nodeTypeString READ nodeTypeString NOTIFY nodeTypeChanged)
    Q_PROPERTY(ZWaveNodeRole role READ role NOTIFY roleChanged)
    Q_PROPERTY(QString roleString READ roleString NOTIFY roleChanged)
    Q_PROPERTY(ZWaveDeviceType deviceType READ deviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(QString deviceTypeString READ deviceTypeString NOTIFY deviceTypeChanged)
    Q_PROPERTY(quint16 manufacturerId READ manufacturerId NOTIFY manufacturerIdChanged)
    Q_PROPERTY(QString manufacturerName READ manufacturerName NOTIFY manufacturerNameChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(quint16 productId READ productId NOTIFY productIdChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY productNameChanged)
    Q_PROPERTY(quint16 productType READ productType NOTIFY productTypeChanged)
    Q_PROPERTY(quint8 version READ version NOTIFY versionChanged)
    Q_PROPERTY(bool isZWavePlusDevice READ isZWavePlusDevice NOTIFY isZWavePlusDeviceChanged)
    Q_PROPERTY(bool isSecurityDevice READ isSecurityDevice NOTIFY isSecurityDeviceChanged)
    Q_PROPERTY(bool isBeamingDevice READ isBeamingDevice NOTIFY isBeamingDeviceChanged)

public:
    // The key names travel on the wire and, without their prefix, are the
    // display texts; a name the server sends that is no key reads as -1.
    enum ZWaveNodeType : int {
        // The starting value before any report. An unrecognised name gives -1 instead, so code
        // that tests for an unknown type has to consider both.
        ZWaveNodeTypeUnknown = 0,
        ZWaveNodeTypeController = 1,
        ZWaveNodeTypeStaticController = 2,
        ZWaveNodeTypeSlave = 3,
        ZWaveNodeTypeRoutingSlave = 4
    };
    // Q_ENUM puts the keys into the meta-object, where names and values can be looked up at run
    // time; without it the enum has no key names there.
    Q_ENUM(ZWaveNodeType)

    // "Slabe" is how the server spells it.
    enum ZWaveNodeRole : int {
        // Unlike in the other two enums, unknown is -1 here, as 0 is the central controller. It is
        // also what an unrecognised name gives, so both cases end in the same value.
        ZWaveNodeRoleUnknown = -1,
        ZWaveNodeRoleCentralController = 0,
        ZWaveNodeRoleSubController = 1,
        ZWaveNodeRolePortableController = 2,
        ZWaveNodeRolePortableReportingController = 3,
        ZWaveNodeRolePortableSlave = 4,
        // The spelling has to match the server's name, so roleString() shows "AlwaysOnSlabe".
        ZWaveNodeRoleAlwaysOnSlabe = 5,
        ZWaveNodeRoleReportingSleepingSlave = 6,
        ZWaveNodeRoleListeningSleepingSlave = 7
    };
    Q_ENUM(ZWaveNodeRole)

    // The high byte names a category of devices, the low byte a variant in
    // it: 0x00 the plain one, 0xFF the multi-device one.
    enum ZWaveDeviceType : int {
        ZWaveDeviceTypeUnknown = 0x0000,
        ZWaveDeviceTypeCentralController = 0x0100,
        ZWaveDeviceTypeDisplaySimple = 0x0200,
        ZWaveDeviceTypeDoorLockKeypad = 0x0300,
        ZWaveDeviceTypeFanSwitch = 0x0400,
        ZWaveDeviceTypeGateway = 0x0500,
        ZWaveDeviceTypeLightDimmerSwitch = 0x0600,
        ZWaveDeviceTypeOnOffPowerSwitch = 0x0700,
        ZWaveDeviceTypePowerStrip = 0x0800,
        ZWaveDeviceTypeRemoteControlAV = 0x0900,
        ZWaveDeviceTypeRemoteControlMultiPurpose = 0x0A00,
        ZWaveDeviceTypeRemoteControlSimple = 0x0B00,
        // 0x0B01 splits into category 0x0B (value >> 8) and variant 0x01 (value & 0xFF), so it
        // belongs with the simple remote control at 0x0B00.
        ZWaveDeviceTypeKeyFob = 0x0B01,
        ZWaveDeviceTypeSensorNotification = 0x0C00,
        ZWaveDeviceTypeSmokeAlarmSensor = 0x0C01,
        ZWaveDeviceTypeCOAlarmSensor = 0x0C02,
        ZWaveDeviceTypeCO2AlarmSensor = 0x0C03,
        ZWaveDeviceTypeHeatAlarmSensor = 0x0C04,
        ZWaveDeviceTypeWaterAlarmSensor = 0x0C05,
        ZWaveDeviceTypeAccessControlSensor = 0x0C06,
        ZWaveDeviceTypeHomeSecuritySensor = 0x0C07,
        ZWaveDeviceTypePowerManagementSensor = 0x0C08,
        ZWaveDeviceTypeSystemSensor = 0x0C09,
        ZWaveDeviceTypeEmergencyAlarmSensor = 0x0C0A,
        ZWaveDeviceTypeClockSensor = 0x0C0B,
        ZWaveDeviceTypeMultiDeviceAlarmSensor = 0x0CFF,
        ZWaveDeviceTypeMultilevelSensor = 0x0D00,
        ZWaveDeviceTypeAirTemperatureSensor = 0x0D01,
        ZWaveDeviceTypeGeneralPurposeSensor = 0x0D02,
        ZWaveDeviceTypeLuminanceSensor = 0x0D03,
        ZWaveDeviceTypePowerSensor = 0x0D04,
        ZWaveDeviceTypeHumiditySensor = 0x0D05,
        ZWaveDeviceTypeVelocitySensor = 0x0D06,
        ZWaveDeviceTypeDirectionSensor = 0x0D07,
        ZWaveDeviceTypeAtmosphericPressureSensor = 0x0D08,
        ZWaveDeviceTypeBarometricPressureSensor = 0x0D09,
        ZWaveDeviceTypeSolarRadiationSensor = 0x0D0A,
        ZWaveDeviceTypeDewPointSensor = 0x0D0B,
        ZWaveDeviceTypeRainRateSensor = 0x0D0C,
        ZWaveDeviceTypeTideLevelSensor = 0x0D0D,
        ZWaveDeviceTypeWeightSensor = 0x0D0E,
        ZWaveDeviceTypeVoltageSensor = 0x0D0F,
        // The low byte counts on in hexadecimal, so 0x0D0F is followed by 0x0D10, which is variant
        // 16 and still category 0x0D.
        ZWaveDeviceTypeCurrentSensor = 0x0D10,
        ZWaveDeviceTypeCO2LevelSensor = 0x0D11,
        ZWaveDeviceTypeAirFlowSensor = 0x0D12,
        ZWaveDeviceTypeTankCapacitySensor = 0x0D13,
        ZWaveDeviceTypeDistanceSensor = 0x0D14,
        ZWaveDeviceTypeAnglePositionSensor = 0x0D15,
        ZWaveDeviceTypeRotationSensor = 0x0D16,
        ZWaveDeviceTypeWaterTemperatureSensor = 0x0D17,
        ZWaveDeviceTypeSoilTemperatureSensor = 0x0D18,
        ZWaveDeviceTypeSeismicIntensitySensor = 0x0D19,
        ZWaveDeviceTypeSeismicMagnitudeSensor = 0x0D1A,
        ZWaveDeviceTypeUltraVioletSensor = 0x0D1B,
        ZWaveDeviceTypeElectricalResistivitySensor = 0x0D1C,
        ZWaveDeviceTypeElectricalConductivitySensor = 0x0D1D,
        ZWaveDeviceTypeLoudnessSensor = 0x0D1E,
        ZWaveDeviceTypeMoistureSensor = 0x0D1F,
        ZWaveDeviceTypeFrequencySensor = 0x0D20,
        ZWaveDeviceTypeTimeSensor = 0x0D21,
        ZWaveDeviceTypeTargetTemperatureSensor = 0x0D22,
        ZWaveDeviceTypeMultiDeviceSensor = 0x0DFF,
        ZWaveDeviceTypeSetTopBox = 0x0E00,
        ZWaveDeviceTypeSiren = 0x0F00,
        ZWaveDeviceTypeSubEnergyMeter = 0x1000,
        ZWaveDeviceTypeSubSystemController = 0x1100,
        ZWaveDeviceTypeThermostatHVAC = 0x1200,
        ZWaveDeviceTypeThermostatSetback = 0x1300,
        ZWaveDeviceTypeTV = 0x1400,
        ZWaveDeviceTypeValveOpenClose = 0x1500,
        ZWaveDeviceTypeWallController = 0x1600,
        ZWaveDeviceTypeWholeHomeMeterSimple = 0x1700,
        ZWaveDeviceTypeWindowCoveringNoPosEndpoint = 0x1800,
        ZWaveDeviceTypeWindowCoveringEndpointAware = 0x1900,
        ZWaveDeviceTypeWindowCoveringPositionEndpointAware = 0x1A00
    };
    // Here an unrecognised name gives -1, which is outside the category scheme: shifting it gives
    // no valid category, so test for it before splitting a value.
    Q_ENUM(ZWaveDeviceType)

    explicit ZWaveNode(const QUuid &networkUuid, quint8 nodeId, QObject *parent = nullptr);

    // Identifies the device within its network; two networks can use the same id, so a lookup
    // across networks needs networkUuid() too.
    quint8 nodeId() const;
    QUuid networkUuid() const;

    // The four state flags are stored independently: setting one leaves the others alone, so
    // combinations such as failed and sleeping are not ruled out here.
    bool initialized() const;
    void setInitialized(bool initialized);

    bool reachable() const;
    void setReachable(bool reachable);

    // Only a failed node can be removed from its network without its consent.
    bool failed() const;
    void setFailed(bool failed);

    bool sleeping() const;
    void setSleeping(bool sleeping);

    // In percent.
    quint8 linkQuality() const;
    void setLinkQuality(quint8 linkQuality);

    // The number the server reports.
    quint8 securityMode() const;
    // Kept as a plain number without an enum, so a mode that the client has no name for is still
    // stored, within 0 to 255.
    void setSecurityMode(quint8 securityMode);

    ZWaveNodeType nodeType() const;
    void setNodeType(ZWaveNodeType nodeType);
    // The key without "ZWaveNodeType"; empty for a value that is no key.
    QString nodeTypeString() const;

    ZWaveNodeRole role() const;
    void setRole(ZWaveNodeRole role);
    // The key without "ZWaveNodeRole"; empty for a value that is no key.
    QString roleString() const;

    ZWaveDeviceType deviceType() const;
    void setDeviceType(ZWaveDeviceType deviceType);
    // The key without "ZWaveDeviceType"; empty for a value that is no key.
    QString deviceTypeString() const;

    // Has room for 0 to 65535. 0 is also the value before any report and for an absent map entry,
    // so it cannot be told apart from a missing id.
    quint16 manufacturerId() const;
    void setManufacturerId(quint16 manufacturerId);

    QString manufacturerName() const;
    void setManufacturerName(const QString &manufacturerName);

    QString name() const;
    void setName(const QString &name);

    // Product id and product type are numbers the manufacturer assigns, so they identify a product
    // only together with manufacturerId().
    quint16 productId() const;
    void setProductId(quint16 productId);

    QString productName() const;
    void setProductName(const QString &productName);

    quint16 productType() const;
    void setProductType(quint16 productType);

    quint8 version() const;
    void setVersion(quint8 version);

    // The three capability flags read false both when the server says so and when its map lacks
    // the entry.
    bool isZWavePlusDevice() const;
    void setIsZWavePlusDevice(bool isZWavePlusDevice);

    bool isSecurityDevice() const;
    void setIsSecurityDevice(bool isSecurityDevice);

    bool isBeamingDevice() const;
    void setIsBeamingDevice(bool isBeamingDevice);

signals:
    // The signals carry no value; a slot reads the getter, which already returns the new one
    // because the setters assign before they emit.
    void initializedChanged();
    void reachableChanged();
    void failedChanged();
    void sleepingChanged();
    void linkQualityChanged();
    void securityModeChanged();
    void nodeTypeChanged();
    void deviceTypeChanged();
    void roleChanged();
    void manufacturerIdChanged();
    void manufacturerNameChanged();
    void nameChanged();
    void productIdChanged();
    void productNameChanged();
    void productTypeChanged();
    void versionChanged();
    void isZWavePlusDeviceChanged();
    void isSecurityDeviceChanged();
    void isBeamingDeviceChanged();

private:
    // Neither this nor m_nodeId has a setter, which keeps their CONSTANT properties true for the
    // life of the object.
    QUuid m_networkUuid;
    quint8 m_nodeId;
    // A new node starts with its flags false and its numbers 0, so a first report of the same
    // values changes nothing and emits no signal.
    bool m_initialized = false;
    bool m_reachable = false;
    bool m_failed = false;
    bool m_sleeping = false;
    quint8 m_linkQuality = 0;
    quint8 m_securityMode = 0;
    ZWaveNodeType m_nodeType = ZWaveNodeTypeUnknown;
    ZWaveNodeRole m_role = ZWaveNodeRoleUnknown;
    ZWaveDeviceType m_deviceType = ZWaveDeviceTypeUnknown;
    quint16 m_manufacturerId = 0;
    QString m_manufacturerName;
    QString m_name;
    quint16 m_productId = 0;
    QString m_productName;
    quint16 m_productType = 0;
    quint8 m_version = 0;
    bool m_isZWavePlusDevice = false;
    bool m_isSecurityDevice = false;
    bool m_isBeamingDevice = false;
};

#endif // ZWAVENODE_H
