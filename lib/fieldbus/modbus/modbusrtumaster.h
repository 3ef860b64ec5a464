#ifndef MODBUSRTUMASTER_H
#define MODBUSRTUMASTER_H

#include "fieldbus/serialport.h"

#include <QObject>
#include <QUuid>

// The client's copy of one Modbus RTU bus that the server drives on a serial
// port. Writing the retries or the timeout changes only this copy; the server
// learns new settings through ModbusRtuManager::reconfigureModbusRtuMaster().
class ModbusRtuMaster : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid modbusUuid READ modbusUuid CONSTANT)
    Q_PROPERTY(QString serialPort READ serialPort NOTIFY serialPortChanged)
    Q_PROPERTY(int baudrate READ baudrate NOTIFY baudrateChanged)
    Q_PROPERTY(SerialPort::SerialPortParity parity READ parity NOTIFY parityChanged)
    Q_PROPERTY(SerialPort::SerialPortDataBits dataBits READ dataBits NOTIFY dataBitsChanged)
    Q_PROPERTY(SerialPort::SerialPortStopBits stopBits READ stopBits NOTIFY stopBitsChanged)
    Q_PROPERTY(uint numberOfRetries READ numberOfRetries WRITE setNumberOfRetries NOTIFY numberOfRetriesChanged)
    Q_PROPERTY(uint timeout READ timeout WRITE setTimeout NOTIFY timeoutChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)

public:
    explicit ModbusRtuMaster(QObject *parent = nullptr);

    QUuid modbusUuid() const;
    void setModbusUuid(const QUuid &modbusUuid);

    // The systemLocation of the port.
    QString serialPort() const;
    void setSerialPort(const QString &serialPort);

    int baudrate() const;
    void setBaudrate(int baudrate);

    SerialPort::SerialPortParity parity() const;
    void setParity(SerialPort::SerialPortParity parity);

    SerialPort::SerialPortDataBits dataBits() const;
    void setDataBits(SerialPort::SerialPortDataBits dataBits);

    SerialPort::SerialPortStopBits stopBits() const;
    void setStopBits(SerialPort::SerialPortStopBits stopBits);

    uint numberOfRetries() const;
    void setNumberOfRetries(uint numberOfRetries);

    // Request timeout in milliseconds.
    uint timeout() const;
    void setTimeout(uint timeout);

    bool connected() const;
    void setConnected(bool connected);

signals:
    void serialPortChanged(const QString &serialPort);
    void baudrateChanged(uint baudrate);
    void parityChanged(SerialPort::SerialPortParity parity);
    void dataBitsChanged(SerialPort::SerialPortDataBits dataBits);
    void stopBitsChanged(SerialPort::SerialPortStopBits stopBits);
    void numberOfRetriesChanged(uint numberOfRetries);
    void timeoutChanged(uint timeout);
    void connectedChanged(bool connected);

private:
    QUuid m_modbusUuid;
    QString m_serialPort;
    // Every master that reaches a list has been through the reader, which
    // sets the line settings; until then they are unknown.
    int m_baudrate = 0;
    SerialPort::SerialPortParity m_parity = SerialPort::SerialPortParityUnknownParity;
    SerialPort::SerialPortDataBits m_dataBits = SerialPort::SerialPortDataBitsUnknownDataBits;
    SerialPort::SerialPortStopBits m_stopBits = SerialPort::SerialPortStopBitsUnknownStopBits;
    uint m_numberOfRetries = 3;
    uint m_timeout = 100;
    bool m_connected = false;
};

#endif // MODBUSRTUMASTER_H
