/*
 * Keeps the last reported state of one Z-Wave device and tells bindings what changed.
 * ZWaveManager::unpackNode creates the object and feeds it through the setters, each of which
 * emits its signal when assignChanged reports a new value. The setters are independent: none
 * checks or adjusts another field. The display texts for node type, role and device type are not
 * stored but derived from the enum value on each call, so they cannot drift from it.
 */
#include "fieldbus/zwave/zwavenode.h"

#include "core/assignchanged.h"
#include "core/wireenum.h"

namespace {

// The display text of an enum value: its key without the enum's prefix.
template<typename Enum>
QString keyWithoutPrefix(Enum value, QLatin1String prefix)
{
    // ZWaveNodeTypeSlave, for example, becomes "Slave". A value that is no key gives an empty
    // text, which does not start with the prefix and is returned as it is.
    QString key = WireEnum::toKey(value);
    if (key.startsWith(prefix))
        key.remove(0, prefix.size());
    return key;
}

} // namespace

// The id and network are fixed here, as neither has a setter; the remaining fields start from the
// defaults in the class until the first setters run.
ZWaveNode::ZWaveNode(const QUuid &networkUuid, quint8 nodeId, QObject *parent)
    : QObject(parent),
      m_networkUuid(networkUuid),
      m_nodeId(nodeId)
{
}

quint8 ZWaveNode::nodeId() const
{
    return m_nodeId;
}

QUuid ZWaveNode::networkUuid() const
{
    return m_networkUuid;
}

bool ZWaveNode::initialized() const
{
    return m_initialized;
}

void ZWaveNode::setInitialized(bool initialized)
{
    if (assignChanged(m_initialized, initialized))
        emit initializedChanged();
}

bool ZWaveNode::reachable() const
{
    return m_reachable;
}

void ZWaveNode::setReachable(bool reachable)
{
    if (assignChanged(m_reachable, reachable))
        emit reachableChanged();
}

bool ZWaveNode::failed() const
{
    return m_failed;
}

void ZWaveNode::setFailed(bool failed)
{
    if (assignChanged(m_failed, failed))
        emit failedChanged();
}

bool ZWaveNode::sleeping() const
{
    return m_sleeping;
}

void ZWaveNode::setSleeping(bool sleeping)
{
    if (assignChanged(m_sleeping, sleeping))
        emit sleepingChanged();
}

quint8 ZWaveNode::linkQuality() const
{
    return m_linkQuality;
}

void ZWaveNode::setLinkQuality(quint8 linkQuality)
{
    if (assignChanged(m_linkQuality, linkQuality))
        emit linkQualityChanged();
}

quint8 ZWaveNode::securityMode() const
{
    return m_securityMode;
}

void ZWaveNode::setSecurityMode(quint8 securityMode)
{
    if (assignChanged(m_securityMode, securityMode))
        emit securityModeChanged();
}

ZWaveNode::ZWaveNodeType ZWaveNode::nodeType() const
{
    return m_nodeType;
}

// Also refreshes nodeTypeString, whose property shares this signal; the new value is stored before
// the signal goes out, so a reader gets the matching text.
void ZWaveNode::setNodeType(ZWaveNodeType nodeType)
{
    if (assignChanged(m_nodeType, nodeType))
        emit nodeTypeChanged();
}

QString ZWaveNode::nodeTypeString() const
{
    return keyWithoutPrefix(m_nodeType, QLatin1String("ZWaveNodeType"));
}

ZWaveNode::ZWaveNodeRole ZWaveNode::role() const
{
    return m_role;
}

void ZWaveNode::setRole(ZWaveNodeRole role)
{
    if (assignChanged(m_role, role))
        emit roleChanged();
}

QString ZWaveNode::roleString() const
{
    // An unrecognised role is -1, which is the key ZWaveNodeRoleUnknown, so the text is "Unknown";
    // an unrecognised node type has no key for -1 and gives an empty text.
    return keyWithoutPrefix(m_role, QLatin1String("ZWaveNodeRole"));
}

ZWaveNode::ZWaveDeviceType ZWaveNode::deviceType() const
{
    return m_deviceType;
}

void ZWaveNode::setDeviceType(ZWaveDeviceType deviceType)
{
    if (assignChanged(m_deviceType, deviceType))
        emit deviceTypeChanged();
}

QString ZWaveNode::deviceTypeString() const
{
    // 0x0C01 gives "SmokeAlarmSensor"; 0x0000 gives "Unknown", while -1 gives an empty text.
    return keyWithoutPrefix(m_deviceType, QLatin1String("ZWaveDeviceType"));
}

quint16 ZWaveNode::manufacturerId() const
{
    return m_manufacturerId;
}

void ZWaveNode::setManufacturerId(quint16 manufacturerId)
{
    if (assignChanged(m_manufacturerId, manufacturerId))
        emit manufacturerIdChanged();
}

QString ZWaveNode::manufacturerName() const
{
    return m_manufacturerName;
}

// Signals separately from the manufacturer id. unpackNode sets the id first, so a slot on
// manufacturerIdChanged still reads the former name.
void ZWaveNode::setManufacturerName(const QString &manufacturerName)
{
    if (assignChanged(m_manufacturerName, manufacturerName))
        emit manufacturerNameChanged();
}

QString ZWaveNode::name() const
{
    return m_name;
}

void ZWaveNode::setName(const QString &name)
{
    if (assignChanged(m_name, name))
        emit nameChanged();
}

quint16 ZWaveNode::productId() const
{
    return m_productId;
}

void ZWaveNode::setProductId(quint16 productId)
{
    if (assignChanged(m_productId, productId))
        emit productIdChanged();
}

QString ZWaveNode::productName() const
{
    return m_productName;
}

void ZWaveNode::setProductName(const QString &productName)
{
    if (assignChanged(m_productName, productName))
        emit productNameChanged();
}

quint16 ZWaveNode::productType() const
{
    return m_productType;
}

// Comes after the product id and name in unpackNode, so code that needs all three together has to
// follow this signal as well.
void ZWaveNode::setProductType(quint16 productType)
{
    if (assignChanged(m_productType, productType))
        emit productTypeChanged();
}

quint8 ZWaveNode::version() const
{
    return m_version;
}

void ZWaveNode::setVersion(quint8 version)
{
    if (assignChanged(m_version, version))
        emit versionChanged();
}

bool ZWaveNode::isZWavePlusDevice() const
{
    return m_isZWavePlusDevice;
}

void ZWaveNode::setIsZWavePlusDevice(bool isZWavePlusDevice)
{
    if (assignChanged(m_isZWavePlusDevice, isZWavePlusDevice))
        emit isZWavePlusDeviceChanged();
}

bool ZWaveNode::isSecurityDevice() const
{
    return m_isSecurityDevice;
}

void ZWaveNode::setIsSecurityDevice(bool isSecurityDevice)
{
    if (assignChanged(m_isSecurityDevice, isSecurityDevice))
        emit isSecurityDeviceChanged();
}

bool ZWaveNode::isBeamingDevice() const
{
    return m_isBeamingDevice;
}

void ZWaveNode::setIsBeamingDevice(bool isBeamingDevice)
{
    if (assignChanged(m_isBeamingDevice, isBeamingDevice))
        emit isBeamingDeviceChanged();
}
