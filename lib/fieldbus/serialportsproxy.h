#ifndef SERIALPORTSPROXY_H
#define SERIALPORTSPROXY_H

#include "core/objectlistproxy.h"

#include <QPointer>

class SerialPort;
class SerialPorts;

// The ports of a list, optionally only the one at a given location, sorted by
// location in descending order (so "/dev/ttyUSB0" comes before
// "/dev/ttyACM0"). The proxy does not own its list.
class SerialPortsProxy : public ObjectListProxy<SerialPort>
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/serialports.h")
    Q_MOC_INCLUDE("fieldbus/serialport.h")
    Q_PROPERTY(SerialPorts *serialPorts READ serialPorts WRITE setSerialPorts NOTIFY serialPortsChanged)
    Q_PROPERTY(QString systemLocationFilter READ systemLocationFilter WRITE setSystemLocationFilter
                       NOTIFY systemLocationFilterChanged)

public:
    explicit SerialPortsProxy(QObject *parent = nullptr);

    SerialPorts *serialPorts() const;
    void setSerialPorts(SerialPorts *serialPorts);

    QString systemLocationFilter() const;
    void setSystemLocationFilter(const QString &systemLocationFilter);

    // The port shown at that row, or null.
    Q_INVOKABLE SerialPort *get(int index) const;

signals:
    void serialPortsChanged();
    void systemLocationFilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<SerialPorts> m_serialPorts;
    QString m_systemLocationFilter;
    QList<QMetaObject::Connection> m_sourceConnections;
};

#endif // SERIALPORTSPROXY_H
