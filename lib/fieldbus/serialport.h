#ifndef SERIALPORT_H
#define SERIALPORT_H

#include <QObject>
#include <QString>
#include <QVariantMap>

// One serial port that the server offers to its field-bus hardware. The
// location is the port's identity; a port never changes once made, a port
// that comes back is a new object.
class SerialPort : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString systemLocation READ systemLocation CONSTANT)
    Q_PROPERTY(QString manufacturer READ manufacturer CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString serialNumber READ serialNumber CONSTANT)

public:
    // The line settings travel as these key names on the wire.
    enum SerialPortParity {
        SerialPortParityNoParity = 0,
        SerialPortParityEvenParity = 2,
        SerialPortParityOddParity = 3,
        SerialPortParitySpaceParity = 4,
        SerialPortParityMarkParity = 5,
        SerialPortParityUnknownParity = -1
    };
    Q_ENUM(SerialPortParity)

    enum SerialPortDataBits {
        SerialPortDataBitsData5 = 5,
        SerialPortDataBitsData6 = 6,
        SerialPortDataBitsData7 = 7,
        SerialPortDataBitsData8 = 8,
        SerialPortDataBitsUnknownDataBits = -1
    };
    Q_ENUM(SerialPortDataBits)

    enum SerialPortStopBits {
        SerialPortStopBitsOneStop = 1,
        SerialPortStopBitsOneAndHalfStop = 3,
        SerialPortStopBitsTwoStop = 2,
        SerialPortStopBitsUnknownStopBits = -1
    };
    Q_ENUM(SerialPortStopBits)

    SerialPort(const QString &systemLocation, const QString &manufacturer, const QString &description,
               const QString &serialNumber, QObject *parent = nullptr);

    QString systemLocation() const;
    QString manufacturer() const;
    QString description() const;
    QString serialNumber() const;

    // A new port with the given parent from the server's port map; missing
    // keys give empty texts.
    static SerialPort *unpackSerialPort(const QVariantMap &serialPortMap, QObject *parent);

    // Exact, case-sensitive key names; anything else, the Unknown keys
    // included, gives -1.
    static SerialPortParity stringToSerialPortParity(const QString &parity);
    static SerialPortDataBits stringToSerialPortDataBits(const QString &dataBits);
    static SerialPortStopBits stringToSerialPortStopBits(const QString &stopBits);

private:
    QString m_systemLocation;
    QString m_manufacturer;
    QString m_description;
    QString m_serialNumber;
};

#endif // SERIALPORT_H
