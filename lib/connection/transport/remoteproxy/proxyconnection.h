#ifndef REMOTEPROXYCLIENT_PROXYCONNECTION_H
#define REMOTEPROXYCLIENT_PROXYCONNECTION_H

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSslError>
#include <QUrl>

namespace remoteproxyclient {

// The byte pipe to a tunnel-proxy server. Every request to the proxy, and
// after the registration every byte of the tunnelled stream, leaves through
// it. Implementations report "connected" once data may flow (on TLS after
// the handshake) and always before the stateChanged() of the same event.
class ProxyConnection : public QObject
{
    Q_OBJECT

public:
    explicit ProxyConnection(QObject *parent = nullptr);
    ~ProxyConnection() override = 0;

    QUrl serverUrl() const;
    bool connected() const;

    virtual void sendData(const QByteArray &data) = 0;
    virtual void ignoreSslErrors() = 0;
    virtual void ignoreSslErrors(const QList<QSslError> &errors) = 0;

public slots:
    virtual void connectServer(const QUrl &serverUrl) = 0;
    virtual void disconnectServer() = 0;

signals:
    void connectedChanged(bool connected);
    void dataReceived(const QByteArray &data);
    void stateChanged(QAbstractSocket::SocketState state);
    void errorOccurred(QAbstractSocket::SocketError error);
    void sslErrors(const QList<QSslError> &errors);

protected:
    void setServerUrl(const QUrl &serverUrl);
    void setConnected(bool connected);
    // A proxy that the system names but that cannot be used: warns, naming
    // it, and reports the failure from the event loop, as a socket would.
    void failUnusableProxy(const QLoggingCategory &category, const QString &proxyName);
    // The attempt ends with the error, from the event loop, as a socket's.
    void fail(QAbstractSocket::SocketError error);

private:
    bool m_connected = false;
    QUrl m_serverUrl;
};

} // namespace remoteproxyclient

#endif // REMOTEPROXYCLIENT_PROXYCONNECTION_H
