/*
 * Stores the properties of one Zigbee adapter as plain values and compares and prints them. Each
 * setter assigns before it signals, so a handler that reads the property back sees the new value.
 * The setters take values as they come and do not touch each other's fields.
 */
#include "fieldbus/zigbee/zigbeeadapter.h"

#include <QDebug>

ZigbeeAdapter::ZigbeeAdapter(QObject *parent)
    : QObject(parent)
{
}

QString ZigbeeAdapter::name() const
{
    return m_name;
}

void ZigbeeAdapter::setName(const QString &name)
{
    m_name = name;
    emit nameChanged();
}

QString ZigbeeAdapter::description() const
{
    return m_description;
}

void ZigbeeAdapter::setDescription(const QString &description)
{
    m_description = description;
    emit descriptionChanged();
}

QString ZigbeeAdapter::serialPort() const
{
    return m_serialPort;
}

void ZigbeeAdapter::setSerialPort(const QString &serialPort)
{
    m_serialPort = serialPort;
    emit serialPortChanged();
}

QString ZigbeeAdapter::serialNumber() const
{
    return m_serialNumber;
}

void ZigbeeAdapter::setSerialNumber(const QString &serialNumber)
{
    m_serialNumber = serialNumber;
    emit serialNumberChanged();
}

bool ZigbeeAdapter::hardwareRecognized() const
{
    return m_hardwareRecognized;
}

void ZigbeeAdapter::setHardwareRecognized(bool hardwareRecognized)
{
    // Backend and baud rate stay as they were, so a caller that changes this flag has to set them
    // separately.
    m_hardwareRecognized = hardwareRecognized;
    emit hardwareRecognizedChanged();
}

QString ZigbeeAdapter::backend() const
{
    return m_backend;
}

void ZigbeeAdapter::setBackend(const QString &backend)
{
    m_backend = backend;
    emit backendChanged();
}

int ZigbeeAdapter::baudRate() const
{
    return m_baudRate;
}

void ZigbeeAdapter::setBaudRate(int baudRate)
{
    m_baudRate = baudRate;
    emit baudRateChanged();
}

bool ZigbeeAdapter::operator==(const ZigbeeAdapter &other) const
{
    // Compares contents, not objects: two adapters on the same port that differ only in their
    // serial numbers count as equal.
    return m_serialPort == other.m_serialPort && m_name == other.m_name && m_description == other.m_description
            && m_hardwareRecognized == other.m_hardwareRecognized && m_backend == other.m_backend
            && m_baudRate == other.m_baudRate;
}

QDebug operator<<(QDebug debug, const ZigbeeAdapter *adapter)
{
    // Restores the caller's spacing on return, which nospace() below would otherwise leave
    // switched off for whatever is printed next.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "ZigbeeAdapter(" << adapter->name() << " - " << adapter->description() << ", "
                    << adapter->serialPort();
    // Backend and rate are printed only for recognised hardware, as in: "/dev/ttyUSB0" Hardware
    // recognized: "abc", 115200. The adapter must not be null.
    if (adapter->hardwareRecognized())
        debug.nospace() << " Hardware recognized: " << adapter->backend() << ", " << adapter->baudRate();
    debug.nospace() << ")";
    return debug;
}
