#ifndef ZIGBEEADAPTERS_H
#define ZIGBEEADAPTERS_H

#include "fieldbus/zigbee/zigbeeadapter.h"
#include "types/objectlist.h"

// The Zigbee adapters a server offers, in the order they came. Each change
// of a listed adapter is announced as a change of its one role (the serial
// number has none); adapters that leave the list are deleted later.
class ZigbeeAdapters : public ObjectList<ZigbeeAdapter>
{
    Q_OBJECT

public:
    enum Roles {
        RoleName = Qt::UserRole,
        RoleDescription = Qt::UserRole + 1,
        RoleSerialPort = Qt::UserRole + 2,
        RoleHardwareRecognized = Qt::UserRole + 3,
        RoleBackend = Qt::UserRole + 4,
        RoleBaudRate = Qt::UserRole + 5
    };
    Q_ENUM(Roles)

    explicit ZigbeeAdapters(QObject *parent = nullptr);

    // Takes ownership and appends; the caller looks the serial port up first.
    void addAdapter(ZigbeeAdapter *adapter);
    // Removes the first adapter on exactly that serial port.
    void removeAdapter(const QString &serialPort);
    void clear();

    // The first adapter on exactly that serial port, or null.
    ZigbeeAdapter *findBySerialPort(const QString &serialPort) const;

private:
    // The manager looks an adapter up for every one that is announced. Its
    // serial port may change while it is listed.
    ObjectIndex<ZigbeeAdapter, QString> m_bySerialPort{this, [](const ZigbeeAdapter *a) { return a->serialPort(); }};
};

#endif // ZIGBEEADAPTERS_H
