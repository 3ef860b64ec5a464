#ifndef TUNNELPROXYTRANSPORT_H
#define TUNNELPROXYTRANSPORT_H

#include "connection/transport/remoteproxy/tunnelproxyremoteconnection.h"
#include "connection/transport/zintutransportinterface.h"

// Link to a server through a remote tunnel-proxy server, for the URL schemes
// "tunnel" (plain TCP to the proxy) and "tunnels" (TLS to the proxy):
//   tunnel://<proxy address>:<proxy port>?uuid=<server uuid>
// It is connected once the proxy has joined it to the server; from then on
// it carries the server's byte stream unchanged.
//
// The link counts as unencrypted even over "tunnels": TLS ends at the proxy,
// which sees the whole session, and the server itself presents no certificate
// that could be pinned. With "tunnel" the session crosses the network in the
// clear. The proxy's own certificate is never excused: "tunnels" works only
// with a proxy that the system trusts.
//
// Failures reach the owner as disconnected() only; error() is never emitted.
class TunnelProxyTransport : public ZintuTransportInterface
{
    Q_OBJECT

public:
    explicit TunnelProxyTransport(QObject *parent = nullptr);

    bool connect(const QUrl &url) override;
    QUrl url() const override;
    void disconnect() override;
    ConnectionState connectionState() const override;
    void sendData(const QByteArray &data) override;
    void ignoreSslErrors(const QList<QSslError> &errors) override;
    bool isEncrypted() const override;
    QSslCertificate serverCertificate() const override;

    // The uuid under which this transport registers at the proxy.
    QUuid clientUuid() const;

    // How long the proxy may take to open the tunnel (15 s unless set).
    void setSetupTimeout(int milliseconds);

private slots:
    void onRemoteConnectionStateChanged(remoteproxyclient::TunnelProxyRemoteConnection::State state);
    void onRemoteConnectionErrorOccurred(QAbstractSocket::SocketError error);

private:
    QUrl m_url;
    remoteproxyclient::TunnelProxyRemoteConnection *m_remoteConnection = nullptr;
};

#endif // TUNNELPROXYTRANSPORT_H
