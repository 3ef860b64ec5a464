/*
 * Keeps a host's connections as a flat list model and chooses between them. Once added, a
 * connection has each change of its online state passed on as dataChanged for its row. Adding and
 * removing alter the list first and emit afterwards, so that ZintuHost, which recomputes its own
 * online state on these signals, sees the new contents. bestMatch() filters by bearer and compares
 * what remains pair by pair.
 */
#include "connections.h"

#include <QDebug>

Connections::Connections(QObject *parent)
    : QAbstractListModel(parent)
{
}

Connections::~Connections()
{
    qDebug() << "Deleting connections" << this;
}

int Connections::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_connections.count());
}

QVariant Connections::data(const QModelIndex &index, int role) const
{
    const Connection *connection = get(index.row());
    if (!index.isValid() || !connection)
        return QVariant();
    switch (role) {
    case RoleUrl:
        return connection->url();
    case RoleName:
        return connection->displayName();
    case RoleBearerType:
        return static_cast<int>(connection->bearerType());
    case RoleSecure:
        return connection->secure();
    case RoleOnline:
        return connection->online();
    }
    return QVariant();
}

QHash<int, QByteArray> Connections::roleNames() const
{
    return {
        {RoleUrl, "url"},
        {RoleName, "name"},
        {RoleBearerType, "bearerType"},
        {RoleSecure, "secure"},
        {RoleOnline, "online"},
    };
}

Connection *Connections::find(const QUrl &url) const
{
    for (Connection *connection : m_connections) {
        if (connection->url() == url)
            return connection;
    }
    return nullptr;
}

Connection *Connections::get(int index) const
{
    if (index < 0 || index >= m_connections.count())
        return nullptr;
    return m_connections.at(index);
}

namespace {

// Whether candidate ranks above best. An announcement is no proof of who
// sends it: a plain connection found on the network never outranks an
// encrypted one of the same host, however fresh it is, or any device could
// steer the session onto a link without a certificate.
bool outranks(const Connection *candidate, const Connection *best)
{
    // Example: a plain ws connection on the LAN named mDNS and reported online just now scores
    // 1400, an offline wss one over the cloud 210, yet the encrypted one wins. A plain manual
    // connection is not discovered(), so there the scores decide.
    if (candidate->secure() != best->secure()) {
        const Connection *plain = candidate->secure() ? best : candidate;
        if (plain->discovered())
            return candidate->secure();
    }
    // Strictly greater: on equal rank the earlier connection stays best.
    return candidate->priority() > best->priority();
}

} // namespace

Connection *Connections::bestMatch(Connection::BearerTypes bearerTypes) const
{
    Connection *best = nullptr;
    for (Connection *connection : m_connections) {
        // Bearer types are bits: BearerTypeNone (0) matches no filter, BearerTypeUnknown (255)
        // matches any filter that is not empty.
        if (!(bearerTypes & connection->bearerType()))
            continue;
        if (!best || outranks(connection, best))
            best = connection;
    }
    return best;
}

// Takes ownership of the connection, which must not be null. Duplicates are not refused; of two
// entries with the same URL, find() returns the earlier.
void Connections::addConnection(Connection *connection)
{
    connection->setParent(this);
    const int row = static_cast<int>(m_connections.count());
    beginInsertRows(QModelIndex(), row, row);
    m_connections.append(connection);
    endInsertRows();

    connect(connection, &Connection::onlineChanged, this, [this, connection]() {
        // Looked up at each signal, because removals shift the rows. A removed connection lives on
        // until its deferred deletion and may still emit; its row is then -1.
        const int row = static_cast<int>(m_connections.indexOf(connection));
        if (row < 0)
            return;
        emit dataChanged(index(row), index(row), {RoleOnline});
    });

    emit connectionAdded(connection);
    emit countChanged();
}

void Connections::addConnection(const QUrl &url, Connection::BearerType bearerType, bool secure,
                                const QString &displayName, bool manual)
{
    auto *connection = new Connection(url, bearerType, secure, displayName, this);
    // Set before the connection joins the list, so that a manual one already counts as online when
    // connectionAdded makes the host recompute its state.
    connection->setManual(manual);
    addConnection(connection);
}

void Connections::removeConnection(Connection *connection)
{
    const int row = static_cast<int>(m_connections.indexOf(connection));
    if (row < 0) {
        qWarning() << "Cannot remove connections as it's not in this model";
        return;
    }
    removeConnection(row);
}

void Connections::removeConnection(int index)
{
    if (index < 0 || index >= m_connections.count()) {
        qWarning() << "Index out of range. Not removing any connection";
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    Connection *connection = m_connections.takeAt(index);
    endRemoveRows();
    // Deferred, so that the pointer sent with connectionRemoved below is still valid in directly
    // connected slots.
    connection->deleteLater();
    // Both ways of removing announce it, so that the host's online state
    // follows either.
    emit connectionRemoved(connection);
    emit countChanged();
}
