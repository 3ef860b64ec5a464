#ifndef ZIGBEECLUSTER_H
#define ZIGBEECLUSTER_H

#include <QObject>

// One cluster of a node's endpoint, as the server reported it: its id and
// whether the endpoint serves it (server) or uses it (client).
class ZigbeeCluster : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ushort clusterId READ clusterId CONSTANT)
    Q_PROPERTY(ZigbeeClusterDirection direction READ direction CONSTANT)

public:
    // A name the server sends that is no key reads as -1.
    enum ZigbeeClusterDirection : int {
        ZigbeeClusterDirectionServer = 0,
        ZigbeeClusterDirectionClient = 1
    };
    Q_ENUM(ZigbeeClusterDirection)

    // The ids of the Zigbee Cluster Library. The key names are what the user
    // reads (clusterName), so their odd spellings stay as they are.
    enum ZigbeeClusterId {
        ZigbeeClusterIdUnknown = 0xFFFF,
        ZigbeeClusterIdBasic = 0x0000,
        ZigbeeClusterIdPowerConfiguration = 0x0001,
        ZigbeeClusterIdDeviceTemperature = 0x0002,
        ZigbeeClusterIdIdentify = 0x0003,
        ZigbeeClusterIdGroups = 0x0004,
        ZigbeeClusterIdScenes = 0x0005,
        ZigbeeClusterIdOnOff = 0x0006,
        ZigbeeClusterIdOnOffCOnfiguration = 0x0007,
        ZigbeeClusterIdLevelControl = 0x0008,
        ZigbeeClusterIdAlarms = 0x0009,
        ZigbeeClusterIdTime = 0x000A,
        ZigbeeClusterIdRssiLocation = 0x000B,
        ZigbeeClusterIdAnalogInput = 0x000C,
        ZigbeeClusterIdAnalogOutput = 0x000D,
        ZigbeeClusterIdAnalogValue = 0x000E,
        ZigbeeClusterIdBinaryInput = 0x000F,
        ZigbeeClusterIdBinaryOutput = 0x0010,
        ZigbeeClusterIdBinaryValue = 0x0011,
        ZigbeeClusterIdMultistateInput = 0x0012,
        ZigbeeClusterIdMultistateOutput = 0x0013,
        ZigbeeClusterIdMultistateValue = 0x0014,
        ZigbeeClusterIdCommissoning = 0x0015,
        ZigbeeClusterIdOtaUpgrade = 0x0019,
        ZigbeeClusterIdPollControl = 0x0020,
        ZigbeeClusterIdShadeConfiguration = 0x0100,
        ZigbeeClusterIdDoorLock = 0x0101,
        ZigbeeClusterWindowCovering = 0x0102,
        ZigbeeClusterIdPumpConfigurationControl = 0x0200,
        ZigbeeClusterIdThermostat = 0x0201,
        ZigbeeClusterIdFanControll = 0x0202,
        ZigbeeClusterIdDehumiditationControl = 0x0203,
        ZigbeeClusterIdThermostatUserControl = 0x0204,
        ZigbeeClusterIdColorControl = 0x0300,
        ZigbeeClusterIdBallastConfiguration = 0x0301,
        ZigbeeClusterIdIlluminanceMeasurement = 0x0400,
        ZigbeeClusterIdIlluminanceLevelSensing = 0x0401,
        ZigbeeClusterIdTemperatureMeasurement = 0x0402,
        ZigbeeClusterIdPressureMeasurement = 0x0403,
        ZigbeeClusterIdFlowMeasurement = 0x0404,
        ZigbeeClusterIdRelativeHumidityMeasurement = 0x0405,
        ZigbeeClusterIdOccupancySensing = 0x0406,
        ZigbeeClusterIdIasZone = 0x0500,
        ZigbeeClusterIdIasAce = 0x0501,
        ZigbeeClusterIdIasWd = 0x0502,
        ZigbeeClusterIdPrice = 0x0700,
        ZigbeeClusterIdDemandResponseAndLoadControl = 0x0701,
        ZigbeeClusterIdMetering = 0x0702,
        ZigbeeClusterIdMessaging = 0x0703,
        ZigbeeClusterIdTunneling = 0x0704,
        ZigbeeClusterIdKeyEstablishment = 0x0800,
        ZigbeeClusterIdTouchlinkCommissioning = 0x1000,
        ZigbeeClusterIdApplianceControl = 0x001B,
        ZigbeeClusterIdApplianceIdentification = 0x0B00,
        ZigbeeClusterIdApplianceEventsAlerts = 0x0B02,
        ZigbeeClusterIdApplianceStatistics = 0x0B03,
        ZigbeeClusterIdElectricalMeasurement = 0x0B04,
        ZigbeeClusterIdDiagnostics = 0x0B05,
        ZigbeeClusterIdGreenPower = 0x0021,
        ZigbeeClusterIdManufacturerSpecificPhilips = 0xFC00
    };
    Q_ENUM(ZigbeeClusterId)

    ZigbeeCluster(ushort clusterId, ZigbeeClusterDirection direction, QObject *parent = nullptr);

    ushort clusterId() const;
    ZigbeeClusterDirection direction() const;

    // The words of the id's key name ("On Off" for 0x0006); "0x" and the id
    // in lower-case hexadecimal for an id the library does not name.
    Q_INVOKABLE QString clusterName() const;

private:
    ushort m_clusterId;
    ZigbeeClusterDirection m_direction;
};

#endif // ZIGBEECLUSTER_H
