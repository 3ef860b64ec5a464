/*
 * Holds the four texts that describe one serial port, fixed at construction, and reads server data
 * into ports and line settings. A port map becomes a new object key by key, while the three line
 * settings share one lookup from enumerator name to value.
 */
#include "fieldbus/serialport.h"

#include "core/wireenum.h"

SerialPort::SerialPort(const QString &systemLocation, const QString &manufacturer, const QString &description,
                       const QString &serialNumber, QObject *parent)
    : QObject(parent),
      m_systemLocation(systemLocation),
      m_manufacturer(manufacturer),
      m_description(description),
      m_serialNumber(serialNumber)
{
}

QString SerialPort::systemLocation() const
{
    return m_systemLocation;
}

QString SerialPort::manufacturer() const
{
    return m_manufacturer;
}

QString SerialPort::description() const
{
    return m_description;
}

QString SerialPort::serialNumber() const
{
    return m_serialNumber;
}

SerialPort *SerialPort::unpackSerialPort(const QVariantMap &serialPortMap, QObject *parent)
{
    // With a null parent the new port belongs to the caller, who must delete it.
    return new SerialPort(serialPortMap.value(QStringLiteral("systemLocation")).toString(),
                          serialPortMap.value(QStringLiteral("manufacturer")).toString(),
                          serialPortMap.value(QStringLiteral("description")).toString(),
                          serialPortMap.value(QStringLiteral("serialNumber")).toString(), parent);
}

// The Unknown keys are -1 themselves, so they read as any other text that
// is no setting.
SerialPort::SerialPortParity SerialPort::stringToSerialPortParity(const QString &parity)
{
    // The full enumerator name is needed: "SerialPortParityEvenParity" gives 2, "EvenParity" gives
    // -1.
    return WireEnum::fromKey<SerialPortParity>(parity);
}

SerialPort::SerialPortDataBits SerialPort::stringToSerialPortDataBits(const QString &dataBits)
{
    return WireEnum::fromKey<SerialPortDataBits>(dataBits);
}

SerialPort::SerialPortStopBits SerialPort::stringToSerialPortStopBits(const QString &stopBits)
{
    // The value is no count of stop bits: one and a half is 3, two is 2.
    return WireEnum::fromKey<SerialPortStopBits>(stopBits);
}
