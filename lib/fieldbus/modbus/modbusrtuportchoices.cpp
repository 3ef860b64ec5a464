/*
 * Builds a flat list of ports to pick from and tracks which row holds the chosen one. Any change
 * of the source list or of the own port leads to rebuild(), which replaces all rows in a model
 * reset and then calls updateChosenIndex(). Changing the choice leaves the rows alone and only
 * searches them again. The chosen location is the lasting state; the index is derived from it.
 */
#include "fieldbus/modbus/modbusrtuportchoices.h"

#include "fieldbus/serialport.h"
#include "fieldbus/serialports.h"

ModbusRtuPortChoices::ModbusRtuPortChoices(QObject *parent)
    : QAbstractListModel(parent)
{
}

SerialPorts *ModbusRtuPortChoices::serialPorts() const
{
    return m_serialPorts;
}

void ModbusRtuPortChoices::setSerialPorts(SerialPorts *serialPorts)
{
    if (m_serialPorts == serialPorts)
        return;
    // The handles are kept so that exactly these connections to the former list are cut; otherwise
    // its changes would still trigger rebuilds here.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_serialPorts = serialPorts;
    if (serialPorts) {
        // The ports are few and change seldom: every change builds the rows anew.
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            m_sourceConnections.append(connect(serialPorts, signal, this, &ModbusRtuPortChoices::rebuild));
        // The reset and data signals have other parameters than the two row signals, so they
        // cannot share the loop above. A data change matters too, as it may alter a location or a
        // description and with it a label.
        m_sourceConnections.append(
                connect(serialPorts, &QAbstractItemModel::modelReset, this, &ModbusRtuPortChoices::rebuild));
        m_sourceConnections.append(
                connect(serialPorts, &QAbstractItemModel::dataChanged, this, &ModbusRtuPortChoices::rebuild));
        m_sourceConnections.append(
                connect(serialPorts, &QObject::destroyed, this, [this]() { forgetSerialPorts(); }));
    }
    emit serialPortsChanged();
    rebuild();
}

void ModbusRtuPortChoices::forgetSerialPorts()
{
    // The connections ended with their sender, so the handles are just dropped. This does not go
    // through setSerialPorts(nullptr): the QPointer may already read null by now, and the equality
    // check there would return before anything is announced.
    m_sourceConnections.clear();
    m_serialPorts = nullptr;
    emit serialPortsChanged();
    rebuild();
}

QString ModbusRtuPortChoices::ownPort() const
{
    return m_ownPort;
}

void ModbusRtuPortChoices::setOwnPort(const QString &ownPort)
{
    if (m_ownPort == ownPort)
        return;
    m_ownPort = ownPort;
    emit ownPortChanged();
    rebuild();
}

QString ModbusRtuPortChoices::chosen() const
{
    return m_chosen;
}

void ModbusRtuPortChoices::setChosen(const QString &chosen)
{
    if (m_chosen == chosen)
        return;
    // A location that no row offers is kept as well: the index is -1 until a rebuild brings that
    // port, and then it points there.
    m_chosen = chosen;
    emit chosenChanged();
    updateChosenIndex();
}

int ModbusRtuPortChoices::chosenIndex() const
{
    return m_chosenIndex;
}

int ModbusRtuPortChoices::count() const
{
    return int(m_choices.count());
}

QString ModbusRtuPortChoices::locationAt(int row) const
{
    return row >= 0 && row < m_choices.count() ? m_choices.at(row).systemLocation : QString();
}

int ModbusRtuPortChoices::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a row of this flat list, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant ModbusRtuPortChoices::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Choice &choice = m_choices.at(index.row());
    switch (role) {
    case RoleSystemLocation:
        return choice.systemLocation;
    case RoleLabel:
        return choice.label;
    }
    return QVariant();
}

QHash<int, QByteArray> ModbusRtuPortChoices::roleNames() const
{
    return {{RoleSystemLocation, "systemLocation"}, {RoleLabel, "label"}};
}

void ModbusRtuPortChoices::rebuild()
{
    QList<Choice> choices;
    // The own port is offered even without a source list. It carries its bare location as label,
    // because no description is looked up for it.
    if (!m_ownPort.isEmpty())
        choices.append({m_ownPort, m_ownPort});
    const int ports = m_serialPorts ? m_serialPorts->rowCount() : 0;
    for (int row = 0; row < ports; ++row) {
        const SerialPort *port = m_serialPorts->get(row);
        // The own port already stands in the first row, so it is skipped here in case the list
        // names it as well.
        if (!port || port->systemLocation() == m_ownPort)
            continue;
        const QString description = port->description();
        // A description that only repeats the device's name says nothing more.
        const bool saysMore = !description.isEmpty() && !port->systemLocation().endsWith(description);
        // For the location "/dev/ttyUSB0", the description "USB Serial" gives "USB Serial
        // (/dev/ttyUSB0)", while "ttyUSB0" is the end of the location and gives just
        // "/dev/ttyUSB0".
        choices.append({port->systemLocation(),
                        saysMore ? description + QStringLiteral(" (") + port->systemLocation() + QLatin1Char(')')
                                 : port->systemLocation()});
    }

    // Taken before the rows are replaced, so that countChanged goes out only when the number of
    // rows differs.
    const int before = count();
    beginResetModel();
    m_choices = choices;
    endResetModel();
    if (count() != before)
        emit countChanged();
    // Comes after the reset, since the same location may now stand in another row.
    updateChosenIndex();
}

void ModbusRtuPortChoices::updateChosenIndex()
{
    int chosenIndex = -1;
    for (int row = 0; row < m_choices.count(); ++row) {
        // An empty choice means none and matches no row, not even a port whose location is empty.
        if (!m_chosen.isEmpty() && m_choices.at(row).systemLocation == m_chosen) {
            chosenIndex = row;
            break;
        }
    }
    if (chosenIndex == m_chosenIndex)
        return;
    m_chosenIndex = chosenIndex;
    emit chosenIndexChanged();
}
