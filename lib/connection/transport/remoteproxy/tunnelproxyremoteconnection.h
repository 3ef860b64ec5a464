#ifndef REMOTEPROXYCLIENT_TUNNELPROXYREMOTECONNECTION_H
#define REMOTEPROXYCLIENT_TUNNELPROXYREMOTECONNECTION_H

#include <QAbstractSocket>
#include <QObject>
#include <QSslError>
#include <QTimer>
#include <QUrl>
#include <QUuid>

namespace remoteproxyclient {

class JsonRpcClient;
class ProxyConnection;

// One client connection through a tunnel-proxy server to a zintu:core
// server: connect to the proxy, greet it ("RemoteProxy.Hello"), register as a
// client of the server ("TunnelProxy.RegisterClient"), then pass bytes through
// unchanged both ways. A proxy that has not joined the tunnel within the
// set-up time (15 s unless set) ends the attempt; there is no reconnection of
// its own, and each connectServer() starts afresh.
class TunnelProxyRemoteConnection : public QObject
{
    Q_OBJECT

public:
    enum State {
        StateConnecting = 0,
        StateHostLookup = 1,
        StateConnected = 2,
        StateInitializing = 3,
        StateRegister = 4,
        StateRemoteConnected = 5,
        StateDiconnecting = 6,
        StateDisconnected = 7
    };
    Q_ENUM(State)

    enum ConnectionType {
        ConnectionTypeWebSocket = 0,
        ConnectionTypeTcpSocket = 1
    };
    Q_ENUM(ConnectionType)

    TunnelProxyRemoteConnection(const QUuid &clientUuid, const QString &clientName, QObject *parent = nullptr);
    TunnelProxyRemoteConnection(const QUuid &clientUuid, const QString &clientName, ConnectionType connectionType,
                                QObject *parent = nullptr);
    ~TunnelProxyRemoteConnection() override;

    bool remoteConnected() const;
    State state() const;
    QAbstractSocket::SocketError error() const;
    QUrl serverUrl() const;
    QUuid clientUuid() const;
    QString clientName() const;

    QString remoteProxyServer() const;
    QString remoteProxyServerName() const;
    QString remoteProxyServerVersion() const;
    QString remoteProxyApiVersion() const;

    // Effective only from a slot connected to sslErrors(), during the TLS
    // handshake; without a proxy connection they do nothing.
    void ignoreSslErrors();
    void ignoreSslErrors(const QList<QSslError> &errors);

    // How long an attempt may take from connectServer() until the proxy has
    // accepted the registration.
    void setSetupTimeout(int milliseconds);
    int setupTimeout() const;

public slots:
    bool connectServer(const QUrl &url, const QUuid &serverUuid);
    void disconnectServer();
    // True when the bytes went to the proxy, which is only once the tunnel
    // stands (StateRemoteConnected).
    bool sendData(const QByteArray &data);

signals:
    void stateChanged(remoteproxyclient::TunnelProxyRemoteConnection::State state);
    void errorOccurred(QAbstractSocket::SocketError error);
    void sslErrors(const QList<QSslError> &errors);
    void remoteConnectedChanged(bool remoteConnected);
    void dataReady(const QByteArray &data);

private slots:
    void onConnectionChanged(bool connected);
    void onConnectionDataAvailable(const QByteArray &data);
    void onConnectionSocketError(QAbstractSocket::SocketError error);
    void onConnectionStateChanged(QAbstractSocket::SocketState state);
    void onHelloFinished();
    void onClientRegistrationFinished();
    void onSetupTimeout();

private:
    void cleanUp();
    void setState(State state);
    void setError(QAbstractSocket::SocketError error);

    QUuid m_clientUuid;
    QString m_clientName;
    ConnectionType m_connectionType = ConnectionTypeTcpSocket;
    QUuid m_serverUuid;
    QUrl m_serverUrl;

    QString m_remoteProxyServer;
    QString m_remoteProxyServerName;
    QString m_remoteProxyServerVersion;
    QString m_remoteProxyApiVersion;

    QAbstractSocket::SocketError m_error = QAbstractSocket::UnknownSocketError;
    State m_state = StateDisconnected;

    ProxyConnection *m_connection = nullptr;
    JsonRpcClient *m_jsonClient = nullptr;
    QTimer m_setupTimer;
};

} // namespace remoteproxyclient

#endif // REMOTEPROXYCLIENT_TUNNELPROXYREMOTECONNECTION_H
