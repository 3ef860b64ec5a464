#ifndef SERIALPORTS_H
#define SERIALPORTS_H

#include "fieldbus/serialport.h"
#include "types/objectlist.h"

// The serial ports a manager received from the server, in the order they
// came. Ports that leave the list are deleted later, so that a reference the
// interface still holds stays valid until control returns to the event loop.
class SerialPorts : public ObjectList<SerialPort>
{
    Q_OBJECT

public:
    enum Roles {
        RoleSystemLocation = Qt::UserRole,
        RoleManufacturer = Qt::UserRole + 1,
        RoleDescription = Qt::UserRole + 2,
        RoleSerialNumber = Qt::UserRole + 3
    };
    Q_ENUM(Roles)

    explicit SerialPorts(QObject *parent = nullptr);

    // Takes ownership and appends; a location may be listed twice.
    void addSerialPort(SerialPort *serialPort);
    // Puts the port in place of the first listed one with its location;
    // false, and the port left alone, when there is none.
    bool replaceSerialPort(SerialPort *serialPort);
    // Removes the first port with exactly that location.
    void removeSerialPort(const QString &systemLocation);
    void clear();

    // The first port with exactly that location, or null.
    Q_INVOKABLE SerialPort *find(const QString &systemLocation) const;

private:
    int rowOfLocation(const QString &systemLocation) const;

    // Every port a server announces is looked up first; a port's location
    // never changes.
    ObjectIndex<SerialPort, QString> m_byLocation{this, [](const SerialPort *p) { return p->systemLocation(); }};
};

#endif // SERIALPORTS_H
