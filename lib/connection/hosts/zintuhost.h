#ifndef ZINTUHOST_H
#define ZINTUHOST_H

#include "connection/hosts/connections.h"

#include <QObject>
#include <QUuid>

// One zintu:core server with the ways in which it can be reached.
class ZintuHost : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid uuid READ uuid CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(Connections *connections READ connections CONSTANT)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)

public:
    explicit ZintuHost(QObject *parent = nullptr);
    ~ZintuHost() override;

    QUuid uuid() const;
    // Emits nothing: a typed-in host adopts its server's uuid once, during
    // the handshake.
    void setUuid(const QUuid &uuid);

    QString name() const;
    void setName(const QString &name);
    // The name the server gave in a handshake (or that was cached after
    // one). Announcements on the network, which anyone can send, no longer
    // rename the host then.
    void setConfirmedName(const QString &name);
    bool nameConfirmed() const;
    // A name from an announcement: taken only while none is confirmed.
    void setAnnouncedName(const QString &name);

    QString version() const;
    void setVersion(const QString &version);

    Connections *connections() const;

    bool online() const;

signals:
    void nameChanged();
    void versionChanged();
    void connectionChanged();
    void onlineChanged();

private:
    void onConnectionsChanged();

    QUuid m_uuid;
    QString m_name;
    bool m_nameConfirmed = false;
    QString m_version;
    Connections *m_connections = nullptr;
    bool m_online = false;
};

#endif // ZINTUHOST_H
