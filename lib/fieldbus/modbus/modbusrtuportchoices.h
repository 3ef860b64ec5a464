#ifndef MODBUSRTUPORTCHOICES_H
#define MODBUSRTUPORTCHOICES_H

#include <QAbstractListModel>
#include <QPointer>
#include <QString>

class SerialPorts;

// The serial ports a Modbus RTU master may run on: the port it has now
// (which the server no longer lists as free) first, then the free ports in
// the server's order. It keeps the chosen port by location, so the choice
// stays on its port while ports come and go.
class ModbusRtuPortChoices : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("fieldbus/serialports.h")
    Q_PROPERTY(SerialPorts *serialPorts READ serialPorts WRITE setSerialPorts NOTIFY serialPortsChanged)
    // The master's own port; empty for a new master.
    Q_PROPERTY(QString ownPort READ ownPort WRITE setOwnPort NOTIFY ownPortChanged)
    Q_PROPERTY(QString chosen READ chosen WRITE setChosen NOTIFY chosenChanged)
    // The row of the chosen port; -1 when it is not offered.
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY chosenIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        RoleSystemLocation = Qt::UserRole,
        // The port as a person knows it: its description and its location.
        RoleLabel = Qt::UserRole + 1
    };
    Q_ENUM(Roles)

    explicit ModbusRtuPortChoices(QObject *parent = nullptr);

    SerialPorts *serialPorts() const;
    void setSerialPorts(SerialPorts *serialPorts);

    QString ownPort() const;
    void setOwnPort(const QString &ownPort);

    QString chosen() const;
    void setChosen(const QString &chosen);

    int chosenIndex() const;
    int count() const;

    // The location at that row; empty out of range.
    Q_INVOKABLE QString locationAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void serialPortsChanged();
    void ownPortChanged();
    void chosenChanged();
    void chosenIndexChanged();
    void countChanged();

private:
    struct Choice
    {
        QString systemLocation;
        QString label;
    };

    // The list went: only the own port is left to offer.
    void forgetSerialPorts();
    // Builds the rows anew from the list and the own port.
    void rebuild();
    void updateChosenIndex();

    QPointer<SerialPorts> m_serialPorts;
    QList<QMetaObject::Connection> m_sourceConnections;
    QString m_ownPort;
    QString m_chosen;
    int m_chosenIndex = -1;
    QList<Choice> m_choices;
};

#endif // MODBUSRTUPORTCHOICES_H
