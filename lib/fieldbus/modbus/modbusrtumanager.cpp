/*
 * Mirrors the Modbus RTU masters and serial ports of the bound server for the interface, and sends
 * requests to add, change or remove masters. Binding an engine clears both lists, registers for
 * notifications and asks for the masters; the serial ports are asked for only once the masters
 * were listed successfully. From then on notifications keep the lists current. The replies to add,
 * change and remove requests only emit a signal with the command id and the error, and leave the
 * lists alone. Without an engine, requests return -1.
 */
#include "fieldbus/modbus/modbusrtumanager.h"

#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"
#include "fieldbus/modbus/modbusrtumaster.h"
#include "fieldbus/modbus/modbusrtutexts.h"
#include "fieldbus/modbus/modbusrtumasters.h"
#include "fieldbus/serialports.h"

#include <memory>

namespace {

// The masters are accepted only when the reply carries exactly this key; any other value takes the
// error branch.
const QString noError = QStringLiteral("ModbusRtuErrorNoError");

// The manager writes to the default category, which the log capture does not
// list; through an accessor, so that a dump is built only when it is shown.
const QLoggingCategory &modbusLog()
{
    return *QLoggingCategory::defaultCategory();
}

// Copies the server's view of a master into the listed one, field by field,
// so that only real changes are announced.
void copyValues(ModbusRtuMaster *target, const ModbusRtuMaster *source)
{
    // The UUID is not copied: both callers found the target by the source's UUID, so the two are
    // equal already. A property added to the master has to be added here as well, or change
    // notifications will not carry it over.
    target->setSerialPort(source->serialPort());
    target->setBaudrate(source->baudrate());
    target->setParity(source->parity());
    target->setDataBits(source->dataBits());
    target->setStopBits(source->stopBits());
    target->setNumberOfRetries(source->numberOfRetries());
    target->setTimeout(source->timeout());
    target->setConnected(source->connected());
}

} // namespace

// The binding finds the notification slot by its name, so the string has to match the slot
// notificationReceived. Nothing is registered or sent here; that waits for init(), once an engine
// is set.
ModbusRtuManager::ModbusRtuManager(QObject *parent)
    : QObject(parent),
      m_binding(this, modbusLog(), {QStringLiteral("ModbusRtu")}, "notificationReceived"),
      m_serialPorts(new SerialPorts(this)),
      m_modbusRtuMasters(new ModbusRtuMasters(this))
{
    // The interface passes the line settings to the request methods.
    qRegisterMetaType<SerialPort::SerialPortParity>();
    qRegisterMetaType<SerialPort::SerialPortDataBits>();
    qRegisterMetaType<SerialPort::SerialPortStopBits>();
}

ModbusRtuManager::~ModbusRtuManager() = default;

Engine *ModbusRtuManager::engine() const
{
    return m_binding.engine();
}

// Setting the engine that is bound already does nothing, so the lists are not fetched again.
// Otherwise the state of the old session is reset before engineChanged, so that a listener never
// sees the new engine together with the old server's support flag.
void ModbusRtuManager::setEngine(Engine *engine)
{
    if (!m_binding.setEngine(engine, [this]() { onEngineDestroyed(); }))
        return;
    // The lists asked of the previous engine do not come.
    m_listFetches.clear();
    // What the previous server supported says nothing about the next one.
    setSupported(false);
    // The old server's listing is dropped with it.
    setFetchingData(false);
    emit engineChanged();
    // Comes after the signal, so that what init() announces belongs to an engine the listeners
    // already know.
    if (engine)
        init();
}

SerialPorts *ModbusRtuManager::serialPorts() const
{
    return m_serialPorts;
}

ModbusRtuMasters *ModbusRtuManager::modbusRtuMasters() const
{
    return m_modbusRtuMasters;
}

bool ModbusRtuManager::supported() const
{
    return m_supported;
}

bool ModbusRtuManager::fetchingData() const
{
    return m_fetchingData;
}

bool ModbusRtuManager::loading() const
{
    return m_listFetches.loading();
}

QVariantMap ModbusRtuManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap ModbusRtuManager::listStates() const
{
    return m_listFetches.states();
}

// Looks at the masters alone, as theirs is the reply that can report Modbus RTU as not supported;
// the state of the serial ports plays no part.
bool ModbusRtuManager::notOffered() const
{
    return m_listFetches.state(QStringLiteral("masters")) == ListState::NotOffered;
}

void ModbusRtuManager::fetchAgain()
{
    m_listFetches.fetchAgain();
}

// Returns the command id, which addModbusRtuMasterReply carries again so that a caller can match
// the answer to its request, or -1 without an engine, in which case no reply signal follows.
int ModbusRtuManager::addModbusRtuMaster(const QString &serialPort, int baudrate, SerialPort::SerialPortParity parity,
                                         SerialPort::SerialPortDataBits dataBits,
                                         SerialPort::SerialPortStopBits stopBits, int numberOfRetries, int timeout)
{
    return sendRequest(QStringLiteral("ModbusRtu.AddModbusRtuMaster"),
                       lineSettings(serialPort, baudrate, parity, dataBits, stopBits, numberOfRetries, timeout),
                       &ModbusRtuManager::addModbusRtuMasterResponse);
}

int ModbusRtuManager::reconfigureModbusRtuMaster(const QUuid &modbusUuid, const QString &serialPort, int baudrate,
                                                 SerialPort::SerialPortParity parity,
                                                 SerialPort::SerialPortDataBits dataBits,
                                                 SerialPort::SerialPortStopBits stopBits, int numberOfRetries,
                                                 int timeout)
{
    QVariantMap params = lineSettings(serialPort, baudrate, parity, dataBits, stopBits, numberOfRetries, timeout);
    // The server gets the full set of line settings, not only the changed ones; this id is all
    // that sets the request apart from adding a master.
    params.insert(QStringLiteral("modbusUuid"), modbusUuid.toString());
    return sendRequest(QStringLiteral("ModbusRtu.ReconfigureModbusRtuMaster"), params,
                       &ModbusRtuManager::reconfigureModbusRtuMasterResponse);
}

int ModbusRtuManager::removeModbusRtuMaster(const QUuid &modbusUuid)
{
    QVariantMap params;
    params.insert(QStringLiteral("modbusUuid"), modbusUuid.toString());
    return sendRequest(QStringLiteral("ModbusRtu.RemoveModbusRtuMaster"), params,
                       &ModbusRtuManager::removeModbusRtuMasterResponse);
}

// Builds a new master with the manager as its parent. Callers either hand it to the list or delete
// it, or it would stay until the manager goes. A missing field reads as the default of its type:
// without baudrate the value is 0, without modbusUuid the id is null.
ModbusRtuMaster *ModbusRtuManager::unpackModbusRtuMaster(const QVariantMap &modbusRtuMasterMap)
{
    auto *modbusRtuMaster = new ModbusRtuMaster(this);
    modbusRtuMaster->setModbusUuid(modbusRtuMasterMap.value(QStringLiteral("modbusUuid")).toUuid());
    modbusRtuMaster->setConnected(modbusRtuMasterMap.value(QStringLiteral("connected")).toBool());
    modbusRtuMaster->setSerialPort(modbusRtuMasterMap.value(QStringLiteral("serialPort")).toString());
    modbusRtuMaster->setBaudrate(modbusRtuMasterMap.value(QStringLiteral("baudrate")).toInt());
    modbusRtuMaster->setParity(
            SerialPort::stringToSerialPortParity(modbusRtuMasterMap.value(QStringLiteral("parity")).toString()));
    modbusRtuMaster->setStopBits(
            SerialPort::stringToSerialPortStopBits(modbusRtuMasterMap.value(QStringLiteral("stopBits")).toString()));
    modbusRtuMaster->setDataBits(
            SerialPort::stringToSerialPortDataBits(modbusRtuMasterMap.value(QStringLiteral("dataBits")).toString()));
    modbusRtuMaster->setNumberOfRetries(modbusRtuMasterMap.value(QStringLiteral("numberOfRetries")).toUInt());
    modbusRtuMaster->setTimeout(modbusRtuMasterMap.value(QStringLiteral("timeout")).toUInt());
    return modbusRtuMaster;
}

// Sorts the server's notifications by name; a name not listed here is logged and otherwise
// ignored. An added entry may be in the list already, because notifications are registered before
// the lists are fetched, so both kinds of addition also handle an entry that is known.
void ModbusRtuManager::notificationReceived(const QVariantMap &notification)
{
    const QString name = notification.value(QStringLiteral("notification")).toString();
    const QVariantMap params = notification.value(QStringLiteral("params")).toMap();
    qCDebug(modbusLog()).noquote() << "Received notification" << name << loggableJson(notification);

    if (name == QLatin1String("ModbusRtu.SerialPortAdded")) {
        addOrUpdateSerialPort(params.value(QStringLiteral("serialPort")).toMap());
    } else if (name == QLatin1String("ModbusRtu.SerialPortRemoved")) {
        // The port is unpacked only to learn its system location, the key for removal. It gets a
        // null parent, so the unique_ptr alone deletes it.
        const std::unique_ptr<SerialPort> removed(
                SerialPort::unpackSerialPort(params.value(QStringLiteral("serialPort")).toMap(), nullptr));
        m_serialPorts->removeSerialPort(removed->systemLocation());
    } else if (name == QLatin1String("ModbusRtu.ModbusRtuMasterAdded")) {
        addOrUpdateMaster(params.value(QStringLiteral("modbusRtuMaster")).toMap());
    } else if (name == QLatin1String("ModbusRtu.ModbusRtuMasterRemoved")) {
        // Here the notification carries just the UUID, whereas added and changed ones carry the
        // whole master.
        m_modbusRtuMasters->removeModbusRtuMaster(params.value(QStringLiteral("modbusUuid")).toUuid());
    } else if (name == QLatin1String("ModbusRtu.ModbusRtuMasterChanged")) {
        updateMaster(params.value(QStringLiteral("modbusRtuMaster")).toMap());
    }
}

void ModbusRtuManager::getModbusRtuMastersResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(modbusLog()).noquote() << "Get modbus RTU masters response" << commandId << loggableJson(params);
    // Done before any check, so that the fetch counts as ended for a refused or failed reply too.
    setFetchingData(false);
    const QVariantList modbusRtuMasters = params.value(QStringLiteral("modbusRtuMasters")).toList();
    // A listing over the budget is dropped whole: the lists and the support flag stay as they are,
    // and the serial ports are not asked for.
    if (!m_binding.admits(MasterBudget, modbusRtuMasters.size()))
        return;
    const ReplyOutcome &reply = m_binding.reply();
    const QString error = reply.errorKeyName(params, u"modbusError");
    // Three outcomes follow. With ModbusRtuErrorNotSupported, support goes to false and the list
    // is marked as not offered. With another error key from the server, support also goes to
    // false, but the fetch is refused with that error's text. When the request itself failed,
    // neither happens here.
    if (reply.failed() || error != noError) {
        qCWarning(modbusLog()) << "Modbus is not supported on this platform";
        // Only the server's own answer says anything about support; a
        // request that failed on the way leaves it as it was.
        if (reply.succeeded() && params.contains(QStringLiteral("modbusError")))
            setSupported(false);
        // The server's word that it does not support Modbus RTU says that
        // it offers none; any other refusal is a failure to ask again.
        if (reply.succeeded() && error == QLatin1String("ModbusRtuErrorNotSupported"))
            fetched.notOffered();
        else if (reply.succeeded())
            fetched.refuse(ModbusRtuTexts().errorText(error));
        return;
    }

    // Announced on every successful listing, also when it was already true.
    m_supported = true;
    emit supportedChanged(true);

    // The listing replaces what is there, including masters that notifications added while the
    // request was under way.
    m_modbusRtuMasters->clear();
    for (const QVariant &modbusRtuMaster : modbusRtuMasters)
        m_modbusRtuMasters->addModbusRtuMaster(unpackModbusRtuMaster(modbusRtuMaster.toMap()));

    // Asked only now, so a server that refused the masters is never asked for its ports.
    m_listFetches.fetch(QStringLiteral("serialPorts"), tr("The server's serial ports could not be loaded."), [this]() {
        return sendRequest(QStringLiteral("ModbusRtu.GetSerialPorts"), QVariantMap(),
                           &ModbusRtuManager::getSerialPortsResponse, {{SerialPortBudget, {"serialPorts"}}});
    });
}

// Touches neither the support flag nor fetchingData: both follow the masters' reply alone, so
// fetchingData can be false while the ports are still on their way.
void ModbusRtuManager::getSerialPortsResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(modbusLog()).noquote() << "Get serial ports response" << commandId << loggableJson(params);
    const QVariantList serialPorts = params.value(QStringLiteral("serialPorts")).toList();
    // A failed request lists no ports: the ones known stay.
    if (!m_binding.admits(SerialPortBudget, serialPorts.size()) || m_binding.replyFailed())
        return;
    m_serialPorts->clear();
    for (const QVariant &serialPort : serialPorts)
        m_serialPorts->addSerialPort(SerialPort::unpackSerialPort(serialPort.toMap(), m_serialPorts));
}

void ModbusRtuManager::addModbusRtuMasterResponse(int commandId, const QVariantMap &params)
{
    qCDebug(modbusLog()).noquote() << "Add modbus RTU master response" << commandId << loggableJson(params);
    // The new master is not listed here; it enters the list through the ModbusRtuMasterAdded
    // notification. If the reply has no modbusUuid, as may be the case after an error, the signal
    // carries a null UUID.
    emit addModbusRtuMasterReply(commandId, replyError(params), params.value(QStringLiteral("modbusUuid")).toUuid());
}

void ModbusRtuManager::removeModbusRtuMasterResponse(int commandId, const QVariantMap &params)
{
    qCDebug(modbusLog()).noquote() << "Remove modbus RTU master response" << commandId << loggableJson(params);
    emit removeModbusRtuMasterReply(commandId, replyError(params));
}

void ModbusRtuManager::reconfigureModbusRtuMasterResponse(int commandId, const QVariantMap &params)
{
    qCDebug(modbusLog()).noquote() << "Reconfigure modbus RTU master response" << commandId << loggableJson(params);
    emit reconfigureModbusRtuMasterReply(commandId, replyError(params));
}

// Runs once for each engine bound. Registering before fetching means that a change made between
// the two still arrives as a notification.
void ModbusRtuManager::init()
{
    m_serialPorts->clear();
    m_modbusRtuMasters->clear();
    m_binding.registerNotifications();
    // A negative result means that no request went out, so no reply would ever reset the flag; it
    // is then set to false at once. With an id of 0 or more it stays true until the masters'
    // reply.
    setFetchingData(m_listFetches.fetch(QStringLiteral("masters"), tr("The Modbus RTU masters could not be loaded."),
                                        [this]() { return requestMasters(); })
                    >= 0);
}

int ModbusRtuManager::requestMasters()
{
    // The budget given for modbusRtuMasters is the one the response handler checks again before it
    // reads the list.
    const int commandId = sendRequest(QStringLiteral("ModbusRtu.GetModbusRtuMasters"), QVariantMap(),
                                      &ModbusRtuManager::getModbusRtuMastersResponse,
                                      {{MasterBudget, {"modbusRtuMasters"}}});
    // Asked again, the masters are being fetched as at the start.
    if (commandId >= 0)
        setFetchingData(true);
    return commandId;
}

// The binding calls this after it has let the engine go, so engine() is already null when
// engineChanged goes out. Unlike setEngine(), nothing is fetched afterwards.
void ModbusRtuManager::onEngineDestroyed()
{
    m_listFetches.clear();
    // The lists stay as they were, as with an engine set to null.
    setSupported(false);
    setFetchingData(false);
    emit engineChanged();
}

// Announces real changes only; a successful listing bypasses it and emits in any case.
void ModbusRtuManager::setSupported(bool supported)
{
    if (m_supported == supported)
        return;
    m_supported = supported;
    emit supportedChanged(supported);
}

void ModbusRtuManager::setFetchingData(bool fetchingData)
{
    if (m_fetchingData == fetchingData)
        return;
    m_fetchingData = fetchingData;
    emit fetchingDataChanged();
}

// The way out for every request of this manager. The lists name the reply's arrays and their
// budgets; requests that change a master leave them empty, as their replies fill no list.
int ModbusRtuManager::sendRequest(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                                  const QList<ReplyLists::List> &lists)
{
    if (!m_binding.engine()) {
        qCWarning(modbusLog()) << "No engine set on the Modbus RTU manager. Not sending" << method;
        return -1;
    }
    return m_binding.send(method, params, replyMethod, lists);
}

QString ModbusRtuManager::replyError(const QVariantMap &params) const
{
    // A failed request never reads as a success, whatever its params carry.
    return m_binding.reply().errorKeyName(params, u"modbusError");
}

// Builds the settings that adding and reconfiguring share. The enums travel as their key names,
// which unpackModbusRtuMaster() turns back on the way in, while numbers stay numbers: a baud rate
// of 9600 is sent as 9600.
QVariantMap ModbusRtuManager::lineSettings(const QString &serialPort, int baudrate,
                                           SerialPort::SerialPortParity parity,
                                           SerialPort::SerialPortDataBits dataBits,
                                           SerialPort::SerialPortStopBits stopBits, int numberOfRetries,
                                           int timeout) const
{
    QVariantMap params;
    params.insert(QStringLiteral("serialPort"), serialPort);
    params.insert(QStringLiteral("baudrate"), baudrate);
    params.insert(QStringLiteral("parity"), WireEnum::toKey(parity));
    params.insert(QStringLiteral("dataBits"), WireEnum::toKey(dataBits));
    params.insert(QStringLiteral("stopBits"), WireEnum::toKey(stopBits));
    params.insert(QStringLiteral("numberOfRetries"), numberOfRetries);
    params.insert(QStringLiteral("timeout"), timeout);
    return params;
}

void ModbusRtuManager::addOrUpdateSerialPort(const QVariantMap &serialPortMap)
{
    // The port is unpacked first because the list compares whole ports; it is appended only if no
    // listed one was replaced.
    SerialPort *serialPort = SerialPort::unpackSerialPort(serialPortMap, m_serialPorts);
    // A port the list already holds is replaced, never listed twice.
    if (!m_serialPorts->replaceSerialPort(serialPort))
        m_serialPorts->addSerialPort(serialPort);
}

void ModbusRtuManager::addOrUpdateMaster(const QVariantMap &modbusRtuMasterMap)
{
    ModbusRtuMaster *modbusRtuMaster = unpackModbusRtuMaster(modbusRtuMasterMap);
    ModbusRtuMaster *listed = m_modbusRtuMasters->getModbusRtuMaster(modbusRtuMaster->modbusUuid());
    if (!listed) {
        m_modbusRtuMasters->addModbusRtuMaster(modbusRtuMaster);
        return;
    }
    // A master the list already holds is updated, never listed twice.
    qCDebug(modbusLog()) << "Modbus master added that is listed already. Updating" << listed;
    // The listed object is kept and only its values change, so pointers that the interface holds
    // to it stay valid.
    copyValues(listed, modbusRtuMaster);
    modbusRtuMaster->deleteLater();
}

// Unlike addOrUpdateMaster(), this never adds: a change for a UUID that is not listed gives a
// warning and leaves the list as it is.
void ModbusRtuManager::updateMaster(const QVariantMap &modbusRtuMasterMap)
{
    ModbusRtuMaster *modbusRtuMaster = unpackModbusRtuMaster(modbusRtuMasterMap);
    qCDebug(modbusLog()) << "Modbus master changed" << modbusRtuMaster;
    ModbusRtuMaster *listed = m_modbusRtuMasters->getModbusRtuMaster(modbusRtuMaster->modbusUuid());
    if (listed) {
        qCDebug(modbusLog()) << "Update modbus values" << listed;
        copyValues(listed, modbusRtuMaster);
    } else {
        qCWarning(modbusLog())
                << "Got modbus changed signal but there is no such modbus interface. Ignoring notification";
    }
    // The unpacked copy only carried the values and never enters the list, so it is deleted in
    // both cases.
    modbusRtuMaster->deleteLater();
}
