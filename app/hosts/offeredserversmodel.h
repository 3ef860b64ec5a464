#ifndef OFFEREDSERVERSMODEL_H
#define OFFEREDSERVERSMODEL_H

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QUuid>

class ConfiguredHostsModel;
class ZintuHost;
class ZintuHosts;
class ZintuHostsFilterModel;

// The servers an empty slot offers: those found on this network and those
// known from before (reached once, typed in, or open in a slot), one row per
// server uuid. A found server that is known is that server's row, marked as
// found; a known server not found yet is offered all the same. Hosts
// without uuid (typed addresses that never answered) are left out.
//
// Found means: shown by the filter of reachable hosts, with a connection
// that a discovery back-end reports online. Known servers keep their order
// behind the found ones.
class OfferedServersModel : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("connection/hosts/zintuhost.h")
    Q_MOC_INCLUDE("connection/hosts/zintuhosts.h")
    Q_MOC_INCLUDE("connection/discovery/zintuhostsfiltermodel.h")
    Q_MOC_INCLUDE("hosts/configuredhostsmodel.h")
    Q_PROPERTY(ZintuHosts *hosts READ hosts WRITE setHosts NOTIFY hostsChanged)
    Q_PROPERTY(ZintuHostsFilterModel *foundHosts READ foundHosts WRITE setFoundHosts NOTIFY foundHostsChanged)
    Q_PROPERTY(ConfiguredHostsModel *configuredHosts READ configuredHosts WRITE setConfiguredHosts
                       NOTIFY configuredHostsChanged)
    // The slot that offers the servers; a server open in another slot is
    // marked with that slot's index.
    Q_PROPERTY(int slotIndex READ slotIndex WRITE setSlotIndex NOTIFY slotIndexChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int foundCount READ foundCount NOTIFY countChanged)

public:
    enum Roles {
        RoleName = Qt::UserRole,
        RoleHost,
        // The index of another slot in which the server is open, else -1.
        RoleOpenInSlot,
        RoleVersion,
        // Seen on this network while the search runs.
        RoleFound,
        // Reached before, typed in, or open in a slot.
        RoleKnown,
        // A connection encrypted to the server itself exists; a tunnel's
        // encryption ends at the proxy and does not count.
        RoleEncrypted,
        RoleUuid
    };
    Q_ENUM(Roles)

    explicit OfferedServersModel(QObject *parent = nullptr);

    ZintuHosts *hosts() const;
    void setHosts(ZintuHosts *hosts);
    ZintuHostsFilterModel *foundHosts() const;
    void setFoundHosts(ZintuHostsFilterModel *foundHosts);
    ConfiguredHostsModel *configuredHosts() const;
    void setConfiguredHosts(ConfiguredHostsModel *configuredHosts);
    int slotIndex() const;
    void setSlotIndex(int slotIndex);
    int foundCount() const;

    // The host of a row; null outside the rows.
    Q_INVOKABLE ZintuHost *get(int row) const;
    // The slot in which the row's server is open, else -1.
    Q_INVOKABLE int openInSlot(int row) const;

    // Rows follow their sources after the current event; this takes them
    // over at once.
    void refresh();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void hostsChanged();
    void foundHostsChanged();
    void configuredHostsChanged();
    void slotIndexChanged();
    void countChanged();

private:
    struct Row
    {
        QPointer<ZintuHost> host;
        QUuid uuid;
        QString name;
        QString version;
        bool found = false;
        bool known = false;
        bool encrypted = false;
        int openInSlot = -1;

        bool operator==(const Row &other) const;
    };

    void scheduleRefresh();
    void watch(QAbstractItemModel *model);
    QList<Row> computeRows() const;
    // The slots of the configured hosts that hold the uuid.
    QList<int> slotsOf(const QUuid &uuid) const;

    QPointer<ZintuHosts> m_hosts;
    QPointer<ZintuHostsFilterModel> m_foundHosts;
    QPointer<ConfiguredHostsModel> m_configuredHosts;
    int m_slotIndex = -1;
    QList<Row> m_rows;
    bool m_refreshScheduled = false;
};

#endif // OFFEREDSERVERSMODEL_H
