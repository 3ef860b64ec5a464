#ifndef MODBUSRTUMANAGER_H
#define MODBUSRTUMANAGER_H

#include "connection/session/listfetches.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"
#include "fieldbus/serialport.h"

#include <QObject>
#include <QUuid>
#include <QVariantMap>

class Engine;
class ModbusRtuMaster;
class ModbusRtuMasters;
class SerialPorts;

// The client of the server's "ModbusRtu" namespace: lists the Modbus RTU
// masters and the serial ports free for new ones, adds, reconfigures and
// removes masters, and keeps both lists current from the notifications.
//
// It starts over only when it is given another engine, not when the
// connection comes back. The engine is held weakly: a manager that outlives
// its engine forgets it and keeps its lists.
class ModbusRtuManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("fieldbus/serialports.h")
    Q_MOC_INCLUDE("fieldbus/modbus/modbusrtumasters.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(SerialPorts *serialPorts READ serialPorts CONSTANT)
    Q_PROPERTY(ModbusRtuMasters *modbusRtuMasters READ modbusRtuMasters CONSTANT)
    Q_PROPERTY(bool supported READ supported NOTIFY supportedChanged)
    // True from the listing's request until its answer, or until it is lost.
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // From the request for the masters until they and the serial ports
    // are taken in, or a request failed or was lost.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why a list could not be loaded, in words, by its key: "masters",
    // "serialPorts"; a list goes from here once it is asked for again.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    // Whether the server said that it does not offer Modbus RTU: it knows
    // no such namespace, or answers that it does not support it, when asked
    // for its masters. Serial ports it does not list are said where they
    // are chosen.
    Q_PROPERTY(bool notOffered READ notOffered NOTIFY loadFailuresChanged)

public:
    // What one reply may make this program build (see BuildBudget): a server
    // has a few serial ports, each a master at most. A master costs the
    // interface some 18 us to take in: 10 000 take a sixth of a second.
    static constexpr BuildBudget MasterBudget{"Modbus RTU masters", 10000};
    static constexpr BuildBudget SerialPortBudget{"serial ports", 50000};

    explicit ModbusRtuManager(QObject *parent = nullptr);
    ~ModbusRtuManager() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    // The ports the server offers for new masters.
    SerialPorts *serialPorts() const;
    ModbusRtuMasters *modbusRtuMasters() const;

    // Whether the server drives Modbus RTU; false until the server says so
    // and again after every change of engine.
    bool supported() const;
    bool fetchingData() const;
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    bool notOffered() const;
    // Asks again for every list whose request failed.
    Q_INVOKABLE void fetchAgain();

    // Each request returns its command id, which the matching reply signal
    // carries; -1, with nothing sent, without an engine.
    Q_INVOKABLE int addModbusRtuMaster(const QString &serialPort, int baudrate, SerialPort::SerialPortParity parity,
                                       SerialPort::SerialPortDataBits dataBits,
                                       SerialPort::SerialPortStopBits stopBits, int numberOfRetries, int timeout);
    Q_INVOKABLE int reconfigureModbusRtuMaster(const QUuid &modbusUuid, const QString &serialPort, int baudrate,
                                               SerialPort::SerialPortParity parity,
                                               SerialPort::SerialPortDataBits dataBits,
                                               SerialPort::SerialPortStopBits stopBits, int numberOfRetries,
                                               int timeout);
    Q_INVOKABLE int removeModbusRtuMaster(const QUuid &modbusUuid);

    // A new master with this manager as parent from the server's master map.
    ModbusRtuMaster *unpackModbusRtuMaster(const QVariantMap &modbusRtuMasterMap);

signals:
    void engineChanged();
    void supportedChanged(bool supported);
    void fetchingDataChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    // error is the server's "modbusError" key, "ModbusRtuErrorNoError" on success.
    void addModbusRtuMasterReply(int commandId, const QString &error, const QUuid &modbusUuid);
    void removeModbusRtuMasterReply(int commandId, const QString &error);
    void reconfigureModbusRtuMasterReply(int commandId, const QString &error);

private:
    Q_INVOKABLE void notificationReceived(const QVariantMap &notification);
    Q_INVOKABLE void getModbusRtuMastersResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void getSerialPortsResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void addModbusRtuMasterResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void removeModbusRtuMasterResponse(int commandId, const QVariantMap &params);
    Q_INVOKABLE void reconfigureModbusRtuMasterResponse(int commandId, const QVariantMap &params);

    using ReplyMethod = void (ModbusRtuManager::*)(int commandId, const QVariantMap &params);

    void init();
    int requestMasters();
    void onEngineDestroyed();
    void setSupported(bool supported);
    void setFetchingData(bool fetchingData);
    // lists: those that the reply fills (see CommandChannel::send).
    int sendRequest(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                    const QList<ReplyLists::List> &lists = {});
    // The reply's "modbusError"; never the no-error key for a failed request.
    QString replyError(const QVariantMap &params) const;
    QVariantMap lineSettings(const QString &serialPort, int baudrate, SerialPort::SerialPortParity parity,
                             SerialPort::SerialPortDataBits dataBits, SerialPort::SerialPortStopBits stopBits,
                             int numberOfRetries, int timeout) const;
    void addOrUpdateSerialPort(const QVariantMap &serialPortMap);
    void addOrUpdateMaster(const QVariantMap &modbusRtuMasterMap);
    void updateMaster(const QVariantMap &modbusRtuMasterMap);

    EngineBinding m_binding;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    SerialPorts *m_serialPorts = nullptr;
    ModbusRtuMasters *m_modbusRtuMasters = nullptr;
    bool m_supported = false;
    bool m_fetchingData = false;
};

#endif // MODBUSRTUMANAGER_H
