/*
 * Merges three sources, the known hosts, the filtered reachable hosts and the configured slots,
 * into one flat list of servers. Each setter swaps its source, watches the new one and asks for a
 * refresh. Change signals from the sources end in scheduleRefresh, which queues a single refresh
 * for later. That pass rebuilds the rows with computeRows and compares them with m_rows, so that
 * views get a reset only when the hosts or their order differ, and single row updates otherwise.
 * The getters and data() read m_rows alone, so they show the state of the last refresh.
 */
#include "hosts/offeredserversmodel.h"

#include "connection/discovery/zintuhostsfiltermodel.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"
#include "core/idhash.h"
#include "hosts/configuredhostsmodel.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>

// Decides in refresh() whether a row is reported as changed. A field added to Row has to be
// compared here too, or its changes would never reach m_rows while the hosts stay the same.
bool OfferedServersModel::Row::operator==(const Row &other) const
{
    return host == other.host && uuid == other.uuid && name == other.name && version == other.version
            && found == other.found && known == other.known && encrypted == other.encrypted
            && openInSlot == other.openInSlot;
}

OfferedServersModel::OfferedServersModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

ZintuHosts *OfferedServersModel::hosts() const
{
    return m_hosts;
}

void OfferedServersModel::setHosts(ZintuHosts *hosts)
{
    if (m_hosts == hosts)
        return;
    // The old list may live on after the swap; still connected, it would keep triggering refreshes
    // here.
    if (m_hosts)
        m_hosts->disconnect(this);
    m_hosts = hosts;
    if (hosts) {
        watch(hosts);
        // Connected besides the model signals in watch(), so a change reported only through
        // hostChanged also leads to a refresh.
        connect(hosts, &ZintuHosts::hostChanged, this, &OfferedServersModel::scheduleRefresh);
    }
    emit hostsChanged();
    scheduleRefresh();
}

ZintuHostsFilterModel *OfferedServersModel::foundHosts() const
{
    return m_foundHosts;
}

void OfferedServersModel::setFoundHosts(ZintuHostsFilterModel *foundHosts)
{
    if (m_foundHosts == foundHosts)
        return;
    if (m_foundHosts)
        m_foundHosts->disconnect(this);
    m_foundHosts = foundHosts;
    if (foundHosts)
        watch(foundHosts);
    emit foundHostsChanged();
    scheduleRefresh();
}

ConfiguredHostsModel *OfferedServersModel::configuredHosts() const
{
    return m_configuredHosts;
}

void OfferedServersModel::setConfiguredHosts(ConfiguredHostsModel *configuredHosts)
{
    if (m_configuredHosts == configuredHosts)
        return;
    if (m_configuredHosts)
        m_configuredHosts->disconnect(this);
    m_configuredHosts = configuredHosts;
    if (configuredHosts)
        watch(configuredHosts);
    emit configuredHostsChanged();
    scheduleRefresh();
}

int OfferedServersModel::slotIndex() const
{
    return m_slotIndex;
}

void OfferedServersModel::setSlotIndex(int slotIndex)
{
    if (m_slotIndex == slotIndex)
        return;
    m_slotIndex = slotIndex;
    emit slotIndexChanged();
    scheduleRefresh();
}

int OfferedServersModel::foundCount() const
{
    // Counted from m_rows at each call, which is why refresh() takes the old value before it
    // replaces the rows.
    return static_cast<int>(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &row) { return row.found; }));
}

ZintuHost *OfferedServersModel::get(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return nullptr;
    // May be null for a valid row too, when the host was destroyed since the last refresh.
    return m_rows.at(row).host;
}

int OfferedServersModel::openInSlot(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return -1;
    return m_rows.at(row).openInSlot;
}

void OfferedServersModel::watch(QAbstractItemModel *model)
{
    connect(model, &QAbstractItemModel::rowsInserted, this, &OfferedServersModel::scheduleRefresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &OfferedServersModel::scheduleRefresh);
    connect(model, &QAbstractItemModel::modelReset, this, &OfferedServersModel::scheduleRefresh);
    connect(model, &QAbstractItemModel::layoutChanged, this, &OfferedServersModel::scheduleRefresh);
    connect(model, &QAbstractItemModel::dataChanged, this, &OfferedServersModel::scheduleRefresh);
}

void OfferedServersModel::scheduleRefresh()
{
    // A new host gets its uuid and connections after it was added; one pass
    // after the current event sees it whole, and many changes cost one pass.
    if (m_refreshScheduled)
        return;
    m_refreshScheduled = true;
    // Queued even within one thread, so the caller finishes first. With this object as context,
    // the call is dropped if the model is destroyed before it runs.
    QMetaObject::invokeMethod(this, &OfferedServersModel::refresh, Qt::QueuedConnection);
}

QList<int> OfferedServersModel::slotsOf(const QUuid &uuid) const
{
    QList<int> slotIndexes;
    if (!m_configuredHosts)
        return slotIndexes;
    // Walks upwards, so the slot indexes come out ascending; computeRows relies on that to pick
    // the lowest other slot.
    for (int i = 0; i < m_configuredHosts->rowCount(); ++i) {
        ConfiguredHost *configured = m_configuredHosts->get(i);
        if (configured && configured->uuid() == uuid)
            slotIndexes.append(i);
    }
    return slotIndexes;
}

QList<OfferedServersModel::Row> OfferedServersModel::computeRows() const
{
    QList<Row> rows;
    IdHash<int> byUuid;
    // The host list is the base of every row: without it the result is empty, even when the other
    // two sources are set.
    if (!m_hosts)
        return rows;
    // Collected once, so that each host below needs only a set lookup. Without a filter model the
    // set stays empty and no row counts as found.
    QSet<const ZintuHost *> reachable;
    for (int i = 0; m_foundHosts && i < m_foundHosts->rowCount(); ++i)
        reachable.insert(m_foundHosts->get(i));
    for (int i = 0; i < m_hosts->rowCount(); ++i) {
        ZintuHost *host = m_hosts->get(i);
        if (!host || host->uuid().isNull())
            continue;
        Connections *connections = host->connections();
        Row row;
        row.host = host;
        row.uuid = host->uuid();
        row.name = host->name();
        row.version = host->version();

        bool seenOnline = false;
        bool entered = false;
        for (int c = 0; c < connections->rowCount(); ++c) {
            const Connection *connection = connections->get(c);
            seenOnline = seenOnline || (connection->discovered() && connection->online());
            entered = entered || connection->manual();
            // The prefix covers both "tunnel" and "tunnels". One qualifying connection is enough,
            // whatever the others are.
            row.encrypted = row.encrypted
                    || (connection->secure() && !connection->url().scheme().startsWith(QLatin1String("tunnel")));
        }
        row.found = seenOnline && reachable.contains(host);

        const QList<int> slotIndexes = slotsOf(host->uuid());
        for (int slot : slotIndexes) {
            // The offering slot itself is skipped. A server held by slots 0 and 2 gives 2 when
            // slot 0 offers it, and 0 when slot 1 does.
            if (slot != m_slotIndex) {
                row.openInSlot = slot;
                break;
            }
        }
        // Here the offering slot does count: a server held only by that slot is known, though
        // openInSlot stays -1.
        row.known = host->nameConfirmed() || entered || !slotIndexes.isEmpty();

        // Nothing to connect to, and nowhere to switch to.
        if (connections->rowCount() == 0 && row.openInSlot < 0)
            continue;
        if (!row.found && !row.known)
            continue;
        // A typed address that turned out to lead to a server already known
        // is another host of the same uuid: one row, from the host with the
        // most ways to reach it.
        const auto same = byUuid.constFind(row.uuid);
        if (same == byUuid.constEnd()) {
            // Stores the position, not a pointer, because a later append may move the rows in
            // memory.
            byUuid.insert(row.uuid, static_cast<int>(rows.size()));
            rows.append(row);
            continue;
        }
        Row &merged = rows[*same];
        // On equal numbers the host met first stays. Host, name and version move together, so the
        // row never mixes the texts of two hosts; the flags below add up from both.
        if (connections->rowCount() > merged.host->connections()->rowCount()) {
            merged.host = row.host;
            merged.name = row.name;
            merged.version = row.version;
        }
        merged.found = merged.found || row.found;
        merged.known = merged.known || row.known;
        merged.encrypted = merged.encrypted || row.encrypted;
        if (merged.openInSlot < 0)
            merged.openInSlot = row.openInSlot;
    }
    QList<Row> ordered;
    // Two passes keep the source order within each group: A known, B found, C found becomes B, C,
    // A.
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(ordered), [](const Row &row) { return row.found; });
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(ordered), [](const Row &row) { return !row.found; });
    return ordered;
}

void OfferedServersModel::refresh()
{
    // Cleared before the work, so a change that arrives during this pass can schedule another one.
    m_refreshScheduled = false;
    const QList<Row> rows = computeRows();
    const int oldFound = foundCount();
    bool sameHosts = rows.size() == m_rows.size();
    // Compared position by position: the same hosts in another order count as different and lead
    // to a reset.
    for (int i = 0; sameHosts && i < rows.size(); ++i)
        sameHosts = rows.at(i).host == m_rows.at(i).host;

    if (!sameHosts) {
        const int oldCount = static_cast<int>(m_rows.size());
        beginResetModel();
        m_rows = rows;
        endResetModel();
        // Both count and foundCount notify through this signal. Three rows of which two instead of
        // one are found must emit it, though the total is unchanged. It follows endResetModel so
        // that receivers read the new rows.
        if (oldCount != m_rows.size() || oldFound != foundCount())
            emit countChanged();
        return;
    }
    // Each position still holds the same host, so changed rows are replaced in place and a view
    // need not rebuild the rest.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i) == m_rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        emit dataChanged(index(i), index(i));
    }
    // The number of rows is equal on this path, so only the found count can differ.
    if (oldFound != foundCount())
        emit countChanged();
}

int OfferedServersModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant OfferedServersModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes of another model, out of range or with a parent, so the at() below stays
    // within m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case RoleHost:
        // Hands out the plain pointer, the type that the "host" role's readers get; it is null
        // once the host is gone.
        return QVariant::fromValue(row.host.data());
    case RoleUuid:
        return row.uuid;
    case RoleName:
        return row.name;
    case RoleVersion:
        return row.version;
    case RoleFound:
        return row.found;
    case RoleKnown:
        return row.known;
    case RoleEncrypted:
        return row.encrypted;
    case RoleOpenInSlot:
        return row.openInSlot;
    }
    return QVariant();
}

QHash<int, QByteArray> OfferedServersModel::roleNames() const
{
    // The names by which QML delegates reach the roles; a new role needs an entry here as well as
    // a case in data().
    return {
        {RoleHost, "host"},
        {RoleUuid, "uuid"},
        {RoleName, "name"},
        {RoleVersion, "version"},
        {RoleFound, "found"},
        {RoleKnown, "known"},
        {RoleEncrypted, "encrypted"},
        {RoleOpenInSlot, "openInSlot"},
    };
}
