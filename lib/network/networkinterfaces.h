#ifndef NETWORKINTERFACES_H
#define NETWORKINTERFACES_H

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>

// The server's network interfaces as the client last heard of them. Every
// list the server sends is the complete current set (a snapshot); the model
// turns each one into single-row insertions, removals and changes, never a
// reset, so that views keep their place. Entries are brought into one shape,
// identified by their index (or, without one, their name) and kept in one
// order: by index, then by name.
class NetworkInterfaces : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        RoleIndex = 256,
        RoleName,
        RoleKind,
        RoleMacAddress,
        RoleAdministrativeState,
        RoleOperationalState,
        RoleManagementStatus,
        RoleIpv4Addresses,
        RoleIpv6Addresses,
    };
    Q_ENUM(Roles)

    explicit NetworkInterfaces(QObject *parent = nullptr);

    int count() const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the model to the server's complete list of interfaces.
    void applySnapshot(const QVariantList &snapshot);
    // Empties the model within a reset; nothing happens when it is empty.
    void clear();

    // The entry at that row; empty out of range.
    Q_INVOKABLE QVariantMap get(int row) const;
    // The entry of that identity, as a page finds its interface again after
    // a change: by index when it is above 0, else by name; empty when the
    // interface is gone.
    Q_INVOKABLE QVariantMap find(int interfaceIndex, const QString &name) const;

    // The server's map in the model's shape: exactly the keys "index",
    // "name", "macAddress", "kind", "administrativeState",
    // "operationalState", "managementStatus", "ipv4Addresses" and
    // "ipv6Addresses"; empty kinds and states read "unknown", addresses
    // without "address" are dropped.
    QVariantMap normalize(const QVariantMap &interfaceMap) const;
    // "3" for an interface with index 3, "name:eth0" for one without.
    QString key(const QVariantMap &entry) const;

signals:
    void countChanged();

private:
    QList<QVariantMap> m_entries;
};

#endif // NETWORKINTERFACES_H
