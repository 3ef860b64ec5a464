#ifndef ZINTUHOSTS_H
#define ZINTUHOSTS_H

#include "connection/hosts/zintuhost.h"

#include <QAbstractListModel>
#include <QList>

// The servers that the client knows, in the order in which they were added.
// Hosts are children of the list and live as long as it, also after removal.
class ZintuHosts : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum HostRole {
        UuidRole = Qt::UserRole,
        NameRole,
        VersionRole
    };
    Q_ENUM(HostRole)

    explicit ZintuHosts(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addHost(ZintuHost *host);
    void removeHost(ZintuHost *host);

    ZintuHost *createHost(const QString &name, const QUrl &url, Connection::BearerType bearerType);
    Q_INVOKABLE ZintuHost *createLanHost(const QString &name, const QUrl &url);
    Q_INVOKABLE ZintuHost *createWanHost(const QString &name, const QUrl &url);
    Q_INVOKABLE ZintuHost *createCloudHost(const QString &name, const QUrl &url);

    Q_INVOKABLE ZintuHost *get(int index) const;
    Q_INVOKABLE ZintuHost *find(const QUuid &uuid);
    // Every host of that server, in the list's order: besides the one found
    // or cached, an address typed in or given at the start becomes a host
    // of its own, which its server's handshake names. Empty for the null
    // uuid.
    QList<ZintuHost *> findAll(const QUuid &uuid) const;

    void clearModel();

signals:
    void hostAdded(ZintuHost *host);
    void hostRemoved(ZintuHost *host);
    void countChanged();
    void hostChanged();

private:
    void emitHostDataChanged(ZintuHost *host, HostRole role);

    QList<ZintuHost *> m_hosts;
};

#endif // ZINTUHOSTS_H
