#ifndef CONNECTION_H
#define CONNECTION_H

#include <QDateTime>
#include <QObject>
#include <QUrl>

#include <functional>

// One URL at which a host answers, with the kind of network it runs over and
// what discovery last reported about it.
class Connection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url CONSTANT)
    Q_PROPERTY(QString hostAddress READ hostAddress CONSTANT)
    Q_PROPERTY(int port READ port CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(BearerType bearerType READ bearerType CONSTANT)
    Q_PROPERTY(bool secure READ secure CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(bool online READ online NOTIFY onlineChanged)
    Q_PROPERTY(int priority READ priority NOTIFY priorityChanged)

public:
    enum BearerType {
        BearerTypeNone = 0,
        BearerTypeLan = 1,
        BearerTypeWan = 2,
        BearerTypeCloud = 4,
        BearerTypeBluetooth = 8,
        BearerTypeLoopback = 16,
        BearerTypeUnknown = 255,
        BearerTypeAll = 255
    };
    Q_ENUM(BearerType)
    Q_DECLARE_FLAGS(BearerTypes, BearerType)
    Q_FLAG(BearerTypes)

    // The time source of lastSeen and of the recency term of priority().
    using Clock = std::function<QDateTime()>;
    // Replaces the time source; an empty clock restores the system clock.
    static void setClock(const Clock &clock);
    static QDateTime now();

    Connection(const QUrl &url, BearerType bearerType, bool secure, const QString &displayName,
               QObject *parent = nullptr);
    ~Connection() override;

    QUrl url() const;
    QString hostAddress() const;
    int port() const;
    // Where the connection leads, as a person types it: the host and its
    // port, an IPv6 host in brackets; the whole URL when it names no host
    // (a Bluetooth device).
    QString address() const;
    BearerType bearerType() const;
    bool secure() const;
    QString displayName() const;

    // Manual, or reported online by discovery.
    bool online() const;
    void setOnline(bool online);

    bool manual() const;
    void setManual(bool manual);
    // Made by a discovery back-end from an announcement that anyone on the
    // network can send, and not entered by the user. The back-ends name
    // their connections "UPnP" and "mDNS", and the names stay in the cache.
    bool discovered() const;

    QDateTime lastSeen() const;

    int priority() const;

signals:
    void onlineChanged();
    void priorityChanged();

private:
    QUrl m_url;
    BearerType m_bearerType = BearerTypeUnknown;
    bool m_secure = false;
    QString m_displayName;
    bool m_reportedOnline = false;
    bool m_manual = false;
    QDateTime m_lastSeen;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Connection::BearerTypes)

#endif // CONNECTION_H
