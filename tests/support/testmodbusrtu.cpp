/*
 * Plays the server's side of the ModbusRtu methods, with masters and serial ports held in memory
 * as variant maps. The constructor fills in the starting state and registers a handler for the
 * requests. A port is either free, in serialPorts, or set aside in m_takenSerialPorts while a
 * master added or reconfigured by request uses it. takeSerialPort() and giveBackSerialPort() move
 * it between the two and return the matching notification, which the handlers attach to their
 * reply. Tests can also change ports and masters directly, which sends the notification at once.
 */
#include "testmodbusrtu.h"

#include "testserver.h"

namespace {

const QString noError = QStringLiteral("ModbusRtuErrorNoError");

QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

// Failures travel inside a successful reply: the outcome is in "modbusError". It is inserted last,
// so it overrides a key of that name in more.
TestServerReply modbusReply(const QString &error, const QVariantMap &more = {})
{
    QVariantMap params = more;
    params.insert(QStringLiteral("modbusError"), error);
    return TestServerReply::success(params);
}

// The keys a master takes from an add or reconfigure request.
const QStringList settingKeys = {QStringLiteral("serialPort"), QStringLiteral("baudrate"), QStringLiteral("parity"),
                                 QStringLiteral("dataBits"), QStringLiteral("stopBits"),
                                 QStringLiteral("numberOfRetries"), QStringLiteral("timeout")};

} // namespace

TestModbusRtu::TestModbusRtu(TestServer *server)
    : m_server(server)
{
    serialPorts = {serialPortMap(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FTDI"),
                                 QStringLiteral("USB RS485 adapter"), QStringLiteral("FT4Z1X9")),
                   serialPortMap(QStringLiteral("/dev/ttyAMA0"), QString(), QStringLiteral("ttyAMA0"))};
    // The fixture master uses this port, so it starts out taken. Its full description is kept here
    // for when removing or reconfiguring the master frees it.
    m_takenSerialPorts.insert(QStringLiteral("/dev/ttyUSB1"),
                              serialPortMap(QStringLiteral("/dev/ttyUSB1"), QStringLiteral("Prolific"),
                                            QStringLiteral("USB serial"), QStringLiteral("PL2303")));
    modbusRtuMasters = {fixtureMaster()};

    // The handlers capture this, so the object must live for as long as the server may call them.
    server->setHandler(QStringLiteral("ModbusRtu.GetModbusRtuMasters"),
                       [this](const TestServerRequest &) { return getModbusRtuMasters(); });
    server->setHandler(QStringLiteral("ModbusRtu.GetSerialPorts"),
                       [this](const TestServerRequest &) { return getSerialPorts(); });
    server->setHandler(QStringLiteral("ModbusRtu.AddModbusRtuMaster"),
                       [this](const TestServerRequest &request) { return addModbusRtuMaster(request); });
    server->setHandler(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster"),
                       [this](const TestServerRequest &request) { return reconfigureModbusRtuMaster(request); });
    server->setHandler(QStringLiteral("ModbusRtu.RemoveModbusRtuMaster"),
                       [this](const TestServerRequest &request) { return removeModbusRtuMaster(request); });
}

// A fixed id, so that tests can address the master without asking for the list first.
QUuid TestModbusRtu::fixtureMasterUuid()
{
    return QUuid(QStringLiteral("{5f0c3b8e-2a41-4d7b-9c1e-8a6f2d3b4c50}"));
}

QVariantMap TestModbusRtu::fixtureMaster()
{
    return {{QStringLiteral("modbusUuid"), fixtureMasterUuid()},
            {QStringLiteral("connected"), true},
            {QStringLiteral("serialPort"), QStringLiteral("/dev/ttyUSB1")},
            {QStringLiteral("baudrate"), 19200},
            {QStringLiteral("parity"), QStringLiteral("SerialPortParityEvenParity")},
            {QStringLiteral("dataBits"), QStringLiteral("SerialPortDataBitsData8")},
            {QStringLiteral("stopBits"), QStringLiteral("SerialPortStopBitsOneStop")},
            {QStringLiteral("numberOfRetries"), 3},
            {QStringLiteral("timeout"), 100}};
}

QVariantMap TestModbusRtu::serialPortMap(const QString &systemLocation, const QString &manufacturer,
                                         const QString &description, const QString &serialNumber)
{
    return {{QStringLiteral("systemLocation"), systemLocation},
            {QStringLiteral("manufacturer"), manufacturer},
            {QStringLiteral("description"), description},
            {QStringLiteral("serialNumber"), serialNumber}};
}

// Gives an empty map when no master has this id.
QVariantMap TestModbusRtu::modbusRtuMaster(const QUuid &modbusUuid) const
{
    const int row = masterRow(modbusUuid);
    return row < 0 ? QVariantMap() : modbusRtuMasters.at(row).toMap();
}

void TestModbusRtu::plugInSerialPort(const QVariantMap &serialPort)
{
    // The list changes before the notification goes out, so a client that reacts by fetching the
    // ports sees the new one.
    serialPorts.append(serialPort);
    m_server->sendNotification(QStringLiteral("ModbusRtu.SerialPortAdded"),
                               {{QStringLiteral("serialPort"), serialPort}});
}

void TestModbusRtu::unplugSerialPort(const QString &systemLocation)
{
    const int row = serialPortRow(systemLocation);
    // A location that is not in the free list, such as a port in use, is still announced, with a
    // map made from the location alone; the lists then stay as they are.
    const QVariantMap serialPort = row < 0 ? serialPortMap(systemLocation) : serialPorts.takeAt(row).toMap();
    m_server->sendNotification(QStringLiteral("ModbusRtu.SerialPortRemoved"),
                               {{QStringLiteral("serialPort"), serialPort}});
}

// Stores the value without checkSettings(), so a test can set states that no request produces,
// such as "connected" to false. For an unknown id it returns false and sends nothing.
bool TestModbusRtu::changeModbusRtuMaster(const QUuid &modbusUuid, const QString &key, const QVariant &value)
{
    const int row = masterRow(modbusUuid);
    if (row < 0)
        return false;
    QVariantMap master = modbusRtuMasters.at(row).toMap();
    master.insert(key, value);
    // toMap() gave a copy, so the changed map has to be written back into the list.
    modbusRtuMasters[row] = master;
    m_server->sendNotification(QStringLiteral("ModbusRtu.ModbusRtuMasterChanged"),
                               {{QStringLiteral("modbusRtuMaster"), master}});
    return true;
}

// Depends on supported alone; an entry in errors has no effect here. The reply for an unsupported
// server carries no list.
TestServerReply TestModbusRtu::getModbusRtuMasters() const
{
    if (!supported)
        return modbusReply(QStringLiteral("ModbusRtuErrorNotSupported"));
    return modbusReply(noError, {{QStringLiteral("modbusRtuMasters"), modbusRtuMasters}});
}

TestServerReply TestModbusRtu::getSerialPorts() const
{
    if (!supported)
        return modbusReply(QStringLiteral("ModbusRtuErrorNotSupported"));
    return modbusReply(noError, {{QStringLiteral("serialPorts"), serialPorts}});
}

TestServerReply TestModbusRtu::addModbusRtuMaster(const TestServerRequest &request)
{
    // An error set for this method wins over the outcome of the check, and an empty result means
    // go on. A port that a master has taken is no longer in serialPorts: adding a second master on
    // "/dev/ttyUSB1" while the fixture master has it gives "ModbusRtuErrorHardwareNotFound".
    const QString error = errors.value(request.method, checkSettings(request.params, QString()));
    if (!error.isEmpty())
        return modbusReply(error);

    // Only the setting keys are copied. Other keys in the request are dropped, so a client cannot
    // choose the id or the connected state.
    QVariantMap master;
    for (const QString &key : settingKeys)
        master.insert(key, request.params.value(key));
    const QUuid modbusUuid = QUuid::createUuid();
    master.insert(QStringLiteral("modbusUuid"), modbusUuid);
    master.insert(QStringLiteral("connected"), true);
    modbusRtuMasters.append(master);

    // The braces fix the order of evaluation: the port is taken first, and its removal is listed
    // before the new master.
    return modbusReply(noError, {{QStringLiteral("modbusUuid"), modbusUuid}})
            .coalescedWith({takeSerialPort(master.value(QStringLiteral("serialPort")).toString()),
                            notification(QStringLiteral("ModbusRtu.ModbusRtuMasterAdded"),
                                         {{QStringLiteral("modbusRtuMaster"), master}})});
}

TestServerReply TestModbusRtu::reconfigureModbusRtuMaster(const TestServerRequest &request)
{
    const QUuid modbusUuid = request.params.value(QStringLiteral("modbusUuid")).toUuid();
    const int row = masterRow(modbusUuid);
    // The order of these checks decides which error is reported: one set by the test, then missing
    // support, then an unknown id, and last the settings.
    if (errors.contains(request.method))
        return modbusReply(errors.value(request.method));
    if (!supported)
        return modbusReply(QStringLiteral("ModbusRtuErrorNotSupported"));
    if (row < 0)
        return modbusReply(QStringLiteral("ModbusRtuErrorUuidNotFound"));
    QVariantMap master = modbusRtuMasters.at(row).toMap();
    // Read before the settings are overwritten. The master's own port is not in the free list, so
    // checkSettings() needs its name to let an unchanged port pass.
    const QString ownPort = master.value(QStringLiteral("serialPort")).toString();
    const QString error = checkSettings(request.params, ownPort);
    if (!error.isEmpty())
        return modbusReply(error);

    for (const QString &key : settingKeys)
        master.insert(key, request.params.value(key));
    // Replaced in place, so the master keeps its row, and with it the id and connected state
    // copied from the old map.
    modbusRtuMasters[row] = master;

    QList<QVariantMap> notifications;
    const QString newPort = master.value(QStringLiteral("serialPort")).toString();
    // Moving the fixture master from "/dev/ttyUSB1" to "/dev/ttyUSB0" turns the initial free list
    // of ttyUSB0, ttyAMA0 into ttyAMA0, ttyUSB1. The notifications are then port added, port
    // removed and master changed. With the same port only the last one is sent.
    if (newPort != ownPort) {
        notifications.append(giveBackSerialPort(ownPort));
        notifications.append(takeSerialPort(newPort));
    }
    notifications.append(notification(QStringLiteral("ModbusRtu.ModbusRtuMasterChanged"),
                                      {{QStringLiteral("modbusRtuMaster"), master}}));
    return modbusReply(noError).coalescedWith(notifications);
}

TestServerReply TestModbusRtu::removeModbusRtuMaster(const TestServerRequest &request)
{
    const QUuid modbusUuid = request.params.value(QStringLiteral("modbusUuid")).toUuid();
    const int row = masterRow(modbusUuid);
    if (errors.contains(request.method))
        return modbusReply(errors.value(request.method));
    if (!supported)
        return modbusReply(QStringLiteral("ModbusRtuErrorNotSupported"));
    if (row < 0)
        return modbusReply(QStringLiteral("ModbusRtuErrorUuidNotFound"));
    // The master is taken out whole because its port is still needed below. The notification of
    // its removal carries just the id and precedes the one for the freed port.
    const QVariantMap master = modbusRtuMasters.takeAt(row).toMap();
    return modbusReply(noError).coalescedWith(
            {notification(QStringLiteral("ModbusRtu.ModbusRtuMasterRemoved"),
                          {{QStringLiteral("modbusUuid"), modbusUuid}}),
             giveBackSerialPort(master.value(QStringLiteral("serialPort")).toString())});
}

// Returns the first error found, or an empty string when the settings pass. An unknown port is
// reported before a timeout that is too short, and a timeout equal to MinimumTimeout passes.
QString TestModbusRtu::checkSettings(const QVariantMap &params, const QString &ownPort) const
{
    if (!supported)
        return QStringLiteral("ModbusRtuErrorNotSupported");
    const QString serialPort = params.value(QStringLiteral("serialPort")).toString();
    if (serialPort != ownPort && serialPortRow(serialPort) < 0)
        return QStringLiteral("ModbusRtuErrorHardwareNotFound");
    if (params.value(QStringLiteral("timeout")).toInt() < MinimumTimeout)
        return QStringLiteral("ModbusRtuInvalidTimeoutValue");
    return QString();
}

// Gives -1 when no master matches; callers have to test for that before they index the list.
int TestModbusRtu::masterRow(const QUuid &modbusUuid) const
{
    for (int row = 0; row < modbusRtuMasters.count(); ++row) {
        if (modbusRtuMasters.at(row).toMap().value(QStringLiteral("modbusUuid")).toUuid() == modbusUuid)
            return row;
    }
    return -1;
}

int TestModbusRtu::serialPortRow(const QString &systemLocation) const
{
    for (int row = 0; row < serialPorts.count(); ++row) {
        if (serialPorts.at(row).toMap().value(QStringLiteral("systemLocation")).toString() == systemLocation)
            return row;
    }
    return -1;
}

// The port must be in serialPorts, because the row goes straight to takeAt(), which needs a valid
// index. The whole map is kept so that giveBackSerialPort() can restore manufacturer, description
// and serial number.
QVariantMap TestModbusRtu::takeSerialPort(const QString &systemLocation)
{
    const QVariantMap serialPort = serialPorts.takeAt(serialPortRow(systemLocation)).toMap();
    m_takenSerialPorts.insert(systemLocation, serialPort);
    return notification(QStringLiteral("ModbusRtu.SerialPortRemoved"), {{QStringLiteral("serialPort"), serialPort}});
}

QVariantMap TestModbusRtu::giveBackSerialPort(const QString &systemLocation)
{
    QVariantMap serialPort = m_takenSerialPorts.take(systemLocation).toMap();
    // Nothing was set aside for this location, for example when changeModbusRtuMaster() gave the
    // master its port. A map with the location alone stands in.
    if (serialPort.isEmpty())
        serialPort = serialPortMap(systemLocation);
    // Freed ports go to the end, so taking and returning a port can change the order of the list.
    serialPorts.append(serialPort);
    return notification(QStringLiteral("ModbusRtu.SerialPortAdded"), {{QStringLiteral("serialPort"), serialPort}});
}
