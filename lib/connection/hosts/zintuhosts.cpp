/*
 * Keeps the known hosts as a flat list model and creates hosts with a manual connection. addHost()
 * refuses a second host with the same uuid and hooks the host's signals up to the model, so that
 * name, version and connection changes reach views and ZintuHostsFilterModel. Removing a host or
 * clearing the list cuts those signals but does not delete the hosts.
 */
#include "zintuhosts.h"

#include <QDebug>
#include <QHostAddress>

namespace {

// Schemes whose links are encrypted.
bool isSecureScheme(const QString &scheme)
{
    // QUrl gives schemes in lower case, so an exact comparison is enough. Any other scheme counts
    // as plain.
    return scheme == QLatin1String("zintus") || scheme == QLatin1String("wss")
            || scheme == QLatin1String("tunnels");
}

} // namespace

ZintuHosts::ZintuHosts(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ZintuHosts::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_hosts.count());
}

QVariant ZintuHosts::data(const QModelIndex &index, int role) const
{
    const ZintuHost *host = get(index.row());
    if (!index.isValid() || !host)
        return QVariant();
    switch (role) {
    case UuidRole:
        return host->uuid();
    case NameRole:
        return host->name();
    case VersionRole:
        return host->version();
    }
    return QVariant();
}

QHash<int, QByteArray> ZintuHosts::roleNames() const
{
    return {
        {UuidRole, "uuid"},
        {NameRole, "name"},
        {VersionRole, "version"},
    };
}

void ZintuHosts::addHost(ZintuHost *host)
{
    // A null uuid says nothing about identity: hosts typed in by the user have
    // none until their server tells it, and two of them are two hosts.
    if (!host->uuid().isNull() && find(host->uuid())) {
        qWarning() << "Host already added. Update existing host instead.";
        // The refused host keeps its previous parent and has no signals connected, so it remains
        // the caller's to deal with.
        return;
    }

    host->setParent(this);
    connect(host, &ZintuHost::nameChanged, this, [this, host]() { emitHostDataChanged(host, NameRole); });
    connect(host, &ZintuHost::versionChanged, this, [this, host]() { emitHostDataChanged(host, VersionRole); });
    // Passed on without the host: listeners such as the filter model check all rows again.
    connect(host, &ZintuHost::connectionChanged, this, &ZintuHosts::hostChanged);

    const int row = static_cast<int>(m_hosts.count());
    beginInsertRows(QModelIndex(), row, row);
    m_hosts.append(host);
    endInsertRows();
    emit hostAdded(host);
    emit countChanged();
}

void ZintuHosts::removeHost(ZintuHost *host)
{
    const int row = static_cast<int>(m_hosts.indexOf(host));
    if (row < 0) {
        qWarning() << "Cannot remove ZintuHost" << host << "as its not in the model";
        return;
    }
    // From here on a rename of the removed host no longer reaches the model.
    host->disconnect(this);
    beginRemoveRows(QModelIndex(), row, row);
    m_hosts.removeAt(row);
    endRemoveRows();
    emit hostRemoved(host);
    emit countChanged();
}

// The manual flag makes the host online before it is added. Its uuid is null, so addHost() does
// not refuse it, and two calls with the same URL give two hosts.
ZintuHost *ZintuHosts::createHost(const QString &name, const QUrl &url, Connection::BearerType bearerType)
{
    auto *host = new ZintuHost(this);
    host->setName(name);
    auto *connection = new Connection(url, bearerType, isSecureScheme(url.scheme()), name);
    connection->setManual(true);
    host->connections()->addConnection(connection);
    addHost(host);
    return host;
}

ZintuHost *ZintuHosts::createLanHost(const QString &name, const QUrl &url)
{
    const QHostAddress address(url.host(QUrl::FullyDecoded));
    return createHost(name, url, address.isLoopback() ? Connection::BearerTypeLoopback : Connection::BearerTypeLan);
}

ZintuHost *ZintuHosts::createWanHost(const QString &name, const QUrl &url)
{
    return createHost(name, url, Connection::BearerTypeWan);
}

ZintuHost *ZintuHosts::createCloudHost(const QString &name, const QUrl &url)
{
    return createHost(name, url, Connection::BearerTypeCloud);
}

ZintuHost *ZintuHosts::get(int index) const
{
    if (index < 0 || index >= m_hosts.count())
        return nullptr;
    return m_hosts.at(index);
}

ZintuHost *ZintuHosts::find(const QUuid &uuid)
{
    // Hosts that do not know their uuid yet share the null one, so comparing it would return an
    // unrelated host.
    if (uuid.isNull())
        return nullptr;
    for (ZintuHost *host : std::as_const(m_hosts)) {
        if (host->uuid() == uuid)
            return host;
    }
    return nullptr;
}

// Several matches are possible: addHost() checks only on insertion, and setUuid() can later give a
// listed host a uuid that another already has.
QList<ZintuHost *> ZintuHosts::findAll(const QUuid &uuid) const
{
    QList<ZintuHost *> found;
    if (uuid.isNull())
        return found;
    for (ZintuHost *host : std::as_const(m_hosts)) {
        if (host->uuid() == uuid)
            found.append(host);
    }
    return found;
}

void ZintuHosts::clearModel()
{
    // Views learn of the change through the reset; hostRemoved is not emitted for the single
    // hosts.
    beginResetModel();
    for (ZintuHost *host : std::as_const(m_hosts))
        host->disconnect(this);
    m_hosts.clear();
    endResetModel();
    emit countChanged();
}

void ZintuHosts::emitHostDataChanged(ZintuHost *host, HostRole role)
{
    // The signal handlers keep the host and not its row, since removals shift the rows.
    const int row = static_cast<int>(m_hosts.indexOf(host));
    if (row < 0)
        return;
    emit dataChanged(index(row), index(row), {role});
}
