#include "fieldbus/serialport.h"

#include <initializer_list>
#include <utility>

namespace {

// The converters accept only the listed names, so that neither the Unknown
// keys nor the scoped forms that QMetaEnum::keyToValue() takes slip through.
template<typename Enum>
Enum lookUp(const QString &text, std::initializer_list<std::pair<const char *, Enum>> table, Enum unknown)
{
    for (const auto &entry : table) {
        if (text == QLatin1String(entry.first))
            return entry.second;
    }
    return unknown;
}

} // namespace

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
    return new SerialPort(serialPortMap.value(QStringLiteral("systemLocation")).toString(),
                          serialPortMap.value(QStringLiteral("manufacturer")).toString(),
                          serialPortMap.value(QStringLiteral("description")).toString(),
                          serialPortMap.value(QStringLiteral("serialNumber")).toString(), parent);
}

SerialPort::SerialPortParity SerialPort::stringToSerialPortParity(const QString &parity)
{
    return lookUp(parity,
                  {{"SerialPortParityNoParity", SerialPortParityNoParity},
                   {"SerialPortParityEvenParity", SerialPortParityEvenParity},
                   {"SerialPortParityOddParity", SerialPortParityOddParity},
                   {"SerialPortParitySpaceParity", SerialPortParitySpaceParity},
                   {"SerialPortParityMarkParity", SerialPortParityMarkParity}},
                  SerialPortParityUnknownParity);
}

SerialPort::SerialPortDataBits SerialPort::stringToSerialPortDataBits(const QString &dataBits)
{
    return lookUp(dataBits,
                  {{"SerialPortDataBitsData5", SerialPortDataBitsData5},
                   {"SerialPortDataBitsData6", SerialPortDataBitsData6},
                   {"SerialPortDataBitsData7", SerialPortDataBitsData7},
                   {"SerialPortDataBitsData8", SerialPortDataBitsData8}},
                  SerialPortDataBitsUnknownDataBits);
}

SerialPort::SerialPortStopBits SerialPort::stringToSerialPortStopBits(const QString &stopBits)
{
    return lookUp(stopBits,
                  {{"SerialPortStopBitsOneStop", SerialPortStopBitsOneStop},
                   {"SerialPortStopBitsOneAndHalfStop", SerialPortStopBitsOneAndHalfStop},
                   {"SerialPortStopBitsTwoStop", SerialPortStopBitsTwoStop}},
                  SerialPortStopBitsUnknownStopBits);
}
