#ifndef TESTMODBUSRTU_H
#define TESTMODBUSRTU_H

#include <QHash>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "ModbusRtu" namespace on a TestServer: Modbus RTU masters on
// the server's serial ports. Made on a server, it answers
//   "ModbusRtu.GetModbusRtuMasters"  {"modbusError", "modbusRtuMasters"}
//   "ModbusRtu.GetSerialPorts"       {"modbusError", "serialPorts"} (the free ports)
//   "ModbusRtu.AddModbusRtuMaster", "ReconfigureModbusRtuMaster",
//   "RemoveModbusRtuMaster"          {"modbusError"[, "modbusUuid"]}
// and, as the server does, follows each accepted change with its
// notifications in the same write, right after the reply: a port taken by a
// master leaves the free ports ("ModbusRtu.SerialPortRemoved"), a port given
// back returns ("ModbusRtu.SerialPortAdded"), and masters are announced by
// "ModbusRtu.ModbusRtuMasterAdded", "...Changed" and "...Removed".
//
// Errors: "ModbusRtuErrorNotSupported" for everything while supported is
// false; "ModbusRtuErrorUuidNotFound" for an unknown master;
// "ModbusRtuErrorHardwareNotFound" for a port that is neither free nor the
// master's own; "ModbusRtuInvalidTimeoutValue" for a timeout below
// MinimumTimeout milliseconds.
//
// The fixture: free ports "/dev/ttyUSB0" and "/dev/ttyAMA0" (the latter
// without manufacturer and serial number), and one master, fixtureMasterUuid(),
// on "/dev/ttyUSB1" at 19200 baud, even parity, 8 data bits, one stop bit,
// 3 retries, 100 ms timeout, connected.
class TestModbusRtu
{
public:
    static constexpr int MinimumTimeout = 10;

    explicit TestModbusRtu(TestServer *server);

    // The free serial ports and the masters, in the wire form; tests may edit them.
    QVariantList serialPorts;
    QVariantList modbusRtuMasters;
    bool supported = true;
    // "ModbusRtu.Method" -> the "modbusError" it is answered with instead.
    QHash<QString, QString> errors;

    static QUuid fixtureMasterUuid();
    // The fixture's master in the wire form.
    static QVariantMap fixtureMaster();
    static QVariantMap serialPortMap(const QString &systemLocation, const QString &manufacturer = QString(),
                                     const QString &description = QString(),
                                     const QString &serialNumber = QString());

    // The listed master with that uuid; empty when there is none.
    QVariantMap modbusRtuMaster(const QUuid &modbusUuid) const;

    // Server-side changes, announced to every connection.
    void plugInSerialPort(const QVariantMap &serialPort);
    void unplugSerialPort(const QString &systemLocation);
    // Sets one field of a master and sends "ModbusRtu.ModbusRtuMasterChanged".
    bool changeModbusRtuMaster(const QUuid &modbusUuid, const QString &key, const QVariant &value);

private:
    TestServerReply getModbusRtuMasters() const;
    TestServerReply getSerialPorts() const;
    TestServerReply addModbusRtuMaster(const TestServerRequest &request);
    TestServerReply reconfigureModbusRtuMaster(const TestServerRequest &request);
    TestServerReply removeModbusRtuMaster(const TestServerRequest &request);

    // The error of a request that fails before anything changes, or empty.
    QString checkSettings(const QVariantMap &params, const QString &ownPort) const;
    int masterRow(const QUuid &modbusUuid) const;
    int serialPortRow(const QString &systemLocation) const;
    // Takes a free port for a master; the notification that it left.
    QVariantMap takeSerialPort(const QString &systemLocation);
    // Frees a master's port again; the notification that it came back.
    QVariantMap giveBackSerialPort(const QString &systemLocation);

    TestServer *m_server;
    // The ports that masters use, by location, to be freed with their master.
    QVariantMap m_takenSerialPorts;
};

#endif // TESTMODBUSRTU_H
