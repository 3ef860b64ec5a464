/*
 * Decides which rows of a BluetoothDeviceInfos list are shown. Each setter ignores an equal value,
 * otherwise stores the new one, signals it and has the rows judged again, which ends in
 * filterAcceptsRow(). That method reads the devices from m_model and the criteria from the other
 * members, so both must be stored before filtering starts.
 */
#include "bluetoothdeviceinfosproxy.h"

#include "network/bluetoothdeviceinfo.h"
#include "network/bluetoothdeviceinfos.h"

BluetoothDeviceInfosProxy::BluetoothDeviceInfosProxy(QObject *parent) : ObjectListProxy(parent) {}

BluetoothDeviceInfos *BluetoothDeviceInfosProxy::model() const
{
    return m_model;
}

void BluetoothDeviceInfosProxy::setModel(BluetoothDeviceInfos *model)
{
    if (m_model == model)
        return;
    // Stored before setSourceList(), since filterAcceptsRow() looks rows up in m_model and must
    // not find the old list there.
    m_model = model;
    setSourceList(model);
    emit modelChanged();
}

QStringList BluetoothDeviceInfosProxy::nameWhitelist() const
{
    return m_nameWhitelist;
}

void BluetoothDeviceInfosProxy::setNameWhitelist(const QStringList &nameWhitelist)
{
    if (m_nameWhitelist == nameWhitelist)
        return;
    m_nameWhitelist = nameWhitelist;
    emit nameWhitelistChanged();
    refilter();
}

bool BluetoothDeviceInfosProxy::filterForLowEnergy() const
{
    return m_filterForLowEnergy;
}

void BluetoothDeviceInfosProxy::setFilterForLowEnergy(bool filterForLowEnergy)
{
    if (m_filterForLowEnergy == filterForLowEnergy)
        return;
    m_filterForLowEnergy = filterForLowEnergy;
    emit filterForLowEnergyChanged();
    refilter();
}

QString BluetoothDeviceInfosProxy::filterForServiceUUID() const
{
    return m_filterForServiceUuid.toString();
}

void BluetoothDeviceInfosProxy::setFilterForServiceUUID(const QString &filterForServiceUUID)
{
    // QBluetoothUuid reads the text with or without braces and gives the null
    // UUID for anything else.
    const QBluetoothUuid uuid(filterForServiceUUID);
    // Two different texts that are no UUID both give the null UUID, so going from one to the other
    // signals nothing.
    if (m_filterForServiceUuid == uuid)
        return;
    m_filterForServiceUuid = uuid;
    emit filterForServiceUUIDChanged();
    refilter();
}

QString BluetoothDeviceInfosProxy::filterForName() const
{
    return m_filterForName;
}

void BluetoothDeviceInfosProxy::setFilterForName(const QString &filterForName)
{
    if (m_filterForName == filterForName)
        return;
    m_filterForName = filterForName;
    emit filterForNameChanged();
    refilter();
}

BluetoothDeviceInfo *BluetoothDeviceInfosProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool BluetoothDeviceInfosProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const BluetoothDeviceInfo *deviceInfo = m_model ? m_model->get(sourceRow) : nullptr;
    if (!deviceInfo)
        return false;

    // Tested first because a listed name overrides the filters: with "Hub" listed and the Low
    // Energy filter on, a classic device named "Hub" is shown while a classic "Lamp" is not.
    if (!m_nameWhitelist.isEmpty() && m_nameWhitelist.contains(deviceInfo->name()))
        return true;
    if (m_filterForLowEnergy && !deviceInfo->isLowEnergy())
        return false;
    if (!m_filterForServiceUuid.isNull()
        && !deviceInfo->bluetoothDeviceInfo().serviceUuids().contains(m_filterForServiceUuid))
        return false;
    // The whole name must match, case included: "Lamp" does not let "Lamp 2" through.
    return m_filterForName.isEmpty() || deviceInfo->name() == m_filterForName;
}
