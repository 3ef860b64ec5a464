#ifndef MODBUSRTUTEXTS_H
#define MODBUSRTUTEXTS_H

#include <QObject>
#include <QString>
#include <QVariantList>

// The words for what the Modbus RTU manager reports and takes: the server's
// errors, a master's line settings and state, and the choices a form offers
// for them. No key of the server's reaches the screen.
class ModbusRtuTexts : public QObject
{
    Q_OBJECT

public:
    explicit ModbusRtuTexts(QObject *parent = nullptr);

    // error is the server's "modbusError" key as the manager passes it on;
    // empty for a request that got no answer. Empty for no error.
    Q_INVOKABLE QString errorText(const QString &error) const;

    // The values of SerialPort's line-setting enumerations.
    Q_INVOKABLE QString parityText(int parity) const;
    Q_INVOKABLE QString dataBitsText(int dataBits) const;
    Q_INVOKABLE QString stopBitsText(int stopBits) const;
    Q_INVOKABLE QString connectedText(bool connected) const;

    // A master's line in one row, such as "19200 baud, 8 data bits, even
    // parity, 1 stop bit".
    Q_INVOKABLE QString lineSettingsText(int baudrate, int parity, int dataBits, int stopBits) const;
    // How a master waits for an answer, such as "Timeout 100 ms, 3 retries".
    Q_INVOKABLE QString requestSettingsText(int timeout, int numberOfRetries) const;

    // The choices of a form, each {"value": int, "text": QString}. The baud
    // rates are the usual ones, with current among them when it is not.
    Q_INVOKABLE QVariantList baudrateOptions(int current = 0) const;
    Q_INVOKABLE QVariantList parityOptions() const;
    Q_INVOKABLE QVariantList dataBitsOptions() const;
    Q_INVOKABLE QVariantList stopBitsOptions() const;
};

#endif // MODBUSRTUTEXTS_H
