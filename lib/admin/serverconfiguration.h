#ifndef SERVERCONFIGURATION_H
#define SERVERCONFIGURATION_H

#include <QObject>
#include <QString>

// One listening interface of the server: a plain TCP, WebSocket or MQTT broker
// listener. The interface never edits a listed entry; it edits a clone() and
// hands it to the configuration manager, and the listed entry changes when
// the server announces the change.
class ServerConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(int port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(bool authenticationEnabled READ authenticationEnabled WRITE setAuthenticationEnabled
                       NOTIFY authenticationEnabledChanged)
    Q_PROPERTY(bool sslEnabled READ sslEnabled WRITE setSslEnabled NOTIFY sslEnabledChanged)

public:
    // The id is the server's key of the listener; it never changes.
    explicit ServerConfiguration(const QString &id, const QString &address = QString(), int port = 0,
                                 bool authenticationEnabled = false, bool sslEnabled = false,
                                 QObject *parent = nullptr);

    QString id() const;

    QString address() const;
    void setAddress(const QString &address);

    int port() const;
    void setPort(int port);

    bool authenticationEnabled() const;
    void setAuthenticationEnabled(bool authenticationEnabled);

    bool sslEnabled() const;
    void setSslEnabled(bool sslEnabled);

    // A copy with the same values and no parent: it belongs to the caller
    // (to the script engine when the interface asks). Keeping the id lets a
    // set request of the copy change the listener it came from.
    Q_INVOKABLE virtual ServerConfiguration *clone() const;

signals:
    void addressChanged();
    void portChanged();
    void authenticationEnabledChanged();
    void sslEnabledChanged();

private:
    QString m_id;
    QString m_address;
    int m_port = 0;
    bool m_authenticationEnabled = false;
    bool m_sslEnabled = false;
};

#endif // SERVERCONFIGURATION_H
