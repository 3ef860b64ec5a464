#ifndef MODBUSRTUMASTERS_H
#define MODBUSRTUMASTERS_H

#include "core/idhash.h"
#include "fieldbus/modbus/modbusrtumaster.h"
#include "types/objectlist.h"

#include <QUuid>

// The Modbus RTU masters of a server. Each change of a listed master is
// announced as a change of its one role; masters that leave the list are
// deleted later.
class ModbusRtuMasters : public ObjectList<ModbusRtuMaster>
{
    Q_OBJECT

public:
    enum Roles {
        RoleUuid = Qt::UserRole,
        RoleSerialPort = Qt::UserRole + 1,
        RoleBaudrate = Qt::UserRole + 2,
        RoleParity = Qt::UserRole + 3,
        RoleDataBits = Qt::UserRole + 4,
        RoleStopBits = Qt::UserRole + 5,
        RoleNumberOfRetries = Qt::UserRole + 6,
        RoleTimeout = Qt::UserRole + 7,
        RoleConnected = Qt::UserRole + 8
    };
    Q_ENUM(Roles)

    explicit ModbusRtuMasters(QObject *parent = nullptr);

    // Takes ownership and appends.
    void addModbusRtuMaster(ModbusRtuMaster *modbusRtuMaster);
    // Removes the first master with that uuid.
    void removeModbusRtuMaster(const QUuid &modbusUuid);
    void clear();

    QList<ModbusRtuMaster *> modbusRtuMasters() const;

    // The first master with that uuid, or null.
    Q_INVOKABLE ModbusRtuMaster *getModbusRtuMaster(const QUuid &modbusUuid) const;

private:
    void announceChange(const ModbusRtuMaster *modbusRtuMaster, int role);

    // The manager looks a master up for every one announced or changed. A
    // master's uuid is set before it is listed and never after.
    ObjectIndex<ModbusRtuMaster, HashedUuid> m_byUuid{
            this, [](const ModbusRtuMaster *m) { return HashedUuid(m->modbusUuid()); }};
};

#endif // MODBUSRTUMASTERS_H
