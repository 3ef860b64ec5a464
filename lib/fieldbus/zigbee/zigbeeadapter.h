#ifndef ZIGBEEADAPTER_H
#define ZIGBEEADAPTER_H

#include <QObject>
#include <QString>

class QDebug;

// A serial Zigbee adapter that the server offers for a network: a port with
// recognised hardware (with the backend and baud rate it needs) or a plain
// serial port. Unlike the other Zigbee objects, every setter announces its
// property, also when the value stays the same.
class ZigbeeAdapter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QString serialPort READ serialPort WRITE setSerialPort NOTIFY serialPortChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(bool hardwareRecognized READ hardwareRecognized WRITE setHardwareRecognized
                       NOTIFY hardwareRecognizedChanged)
    Q_PROPERTY(QString backend READ backend WRITE setBackend NOTIFY backendChanged)
    Q_PROPERTY(int baudRate READ baudRate WRITE setBaudRate NOTIFY baudRateChanged)

public:
    explicit ZigbeeAdapter(QObject *parent = nullptr);

    QString name() const;
    void setName(const QString &name);

    QString description() const;
    void setDescription(const QString &description);

    // The adapter's identity on the server.
    QString serialPort() const;
    void setSerialPort(const QString &serialPort);

    QString serialNumber() const;
    void setSerialNumber(const QString &serialNumber);

    bool hardwareRecognized() const;
    void setHardwareRecognized(bool hardwareRecognized);

    QString backend() const;
    void setBackend(const QString &backend);

    int baudRate() const;
    void setBaudRate(int baudRate);

    // Equal in everything but the serial number.
    bool operator==(const ZigbeeAdapter &other) const;

signals:
    void nameChanged();
    void descriptionChanged();
    void serialPortChanged();
    void serialNumberChanged();
    void hardwareRecognizedChanged();
    void backendChanged();
    void baudRateChanged();

private:
    QString m_name;
    QString m_description;
    QString m_serialPort;
    QString m_serialNumber;
    bool m_hardwareRecognized = false;
    QString m_backend;
    int m_baudRate = 38400;
};

QDebug operator<<(QDebug debug, const ZigbeeAdapter *adapter);

#endif // ZIGBEEADAPTER_H
