/*
 * Holds one master's settings as plain fields and turns each change into a signal. Apart from the
 * uuid, every setter follows one path: assignChanged() is given the field and the new value, and
 * the signal goes out only when it returns true. The signals carry the stored field, so a receiver
 * that calls the getter reads the same value. ModbusRtuMasters listens to these signals to keep
 * its rows current.
 */
#include "fieldbus/modbus/modbusrtumaster.h"

#include "core/assignchanged.h"

ModbusRtuMaster::ModbusRtuMaster(QObject *parent)
    : QObject(parent)
{
}

QUuid ModbusRtuMaster::modbusUuid() const
{
    return m_modbusUuid;
}

void ModbusRtuMaster::setModbusUuid(const QUuid &modbusUuid)
{
    // Nothing is emitted here because the property is declared CONSTANT: a binding that has read
    // the uuid would not read it again. Set it before the master is listed, since the list finds
    // masters by it.
    m_modbusUuid = modbusUuid;
}

QString ModbusRtuMaster::serialPort() const
{
    return m_serialPort;
}

void ModbusRtuMaster::setSerialPort(const QString &serialPort)
{
    if (assignChanged(m_serialPort, serialPort))
        emit serialPortChanged(m_serialPort);
}

int ModbusRtuMaster::baudrate() const
{
    return m_baudrate;
}

void ModbusRtuMaster::setBaudrate(int baudrate)
{
    // The field is an int but the signal carries a uint, hence the cast.
    if (assignChanged(m_baudrate, baudrate))
        emit baudrateChanged(static_cast<uint>(m_baudrate));
}

SerialPort::SerialPortParity ModbusRtuMaster::parity() const
{
    return m_parity;
}

void ModbusRtuMaster::setParity(SerialPort::SerialPortParity parity)
{
    if (assignChanged(m_parity, parity))
        emit parityChanged(m_parity);
}

SerialPort::SerialPortDataBits ModbusRtuMaster::dataBits() const
{
    return m_dataBits;
}

void ModbusRtuMaster::setDataBits(SerialPort::SerialPortDataBits dataBits)
{
    if (assignChanged(m_dataBits, dataBits))
        emit dataBitsChanged(m_dataBits);
}

SerialPort::SerialPortStopBits ModbusRtuMaster::stopBits() const
{
    return m_stopBits;
}

void ModbusRtuMaster::setStopBits(SerialPort::SerialPortStopBits stopBits)
{
    if (assignChanged(m_stopBits, stopBits))
        emit stopBitsChanged(m_stopBits);
}

uint ModbusRtuMaster::numberOfRetries() const
{
    return m_numberOfRetries;
}

void ModbusRtuMaster::setNumberOfRetries(uint numberOfRetries)
{
    if (assignChanged(m_numberOfRetries, numberOfRetries))
        emit numberOfRetriesChanged(m_numberOfRetries);
}

uint ModbusRtuMaster::timeout() const
{
    return m_timeout;
}

void ModbusRtuMaster::setTimeout(uint timeout)
{
    if (assignChanged(m_timeout, timeout))
        emit timeoutChanged(m_timeout);
}

bool ModbusRtuMaster::connected() const
{
    return m_connected;
}

void ModbusRtuMaster::setConnected(bool connected)
{
    if (assignChanged(m_connected, connected))
        emit connectedChanged(m_connected);
}
