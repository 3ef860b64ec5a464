/*
 * Presents the ways to reach one host to views and QML as a flat item model, and picks the highest
 * ranked of them for a given set of bearers.
 */
#ifndef CONNECTIONS_H
#define CONNECTIONS_H

#include "connection/hosts/connection.h"

#include <QAbstractListModel>
#include <QList>

// The connections of one host, in the order in which they were added. The
// list owns them.
class Connections : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    // A new role needs an entry in both data() and roleNames(), or QML cannot read it by name.
    enum Roles {
        RoleUrl = Qt::UserRole,
        RoleName,
        RoleBearerType,
        RoleSecure,
        RoleOnline
    };
    Q_ENUM(Roles)

    explicit Connections(QObject *parent = nullptr);
    ~Connections() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Null if no connection has this URL.
    Q_INVOKABLE Connection *find(const QUrl &url) const;
    Q_INVOKABLE Connection *get(int index) const;
    // Null if no connection runs over one of the given bearers.
    Q_INVOKABLE Connection *bestMatch(Connection::BearerTypes bearerTypes = Connection::BearerTypeAll) const;

    void addConnection(Connection *connection);
    Q_INVOKABLE void addConnection(const QUrl &url, Connection::BearerType bearerType, bool secure,
                                   const QString &displayName, bool manual = false);
    Q_INVOKABLE void removeConnection(Connection *connection);
    Q_INVOKABLE void removeConnection(int index);

signals:
    void countChanged();
    void connectionAdded(Connection *connection);
    // The connection has left the list by now but is not yet deleted.
    void connectionRemoved(Connection *connection);

private:
    QList<Connection *> m_connections;
};

#endif // CONNECTIONS_H
