#ifndef FAKEPROXYCONNECTION_H
#define FAKEPROXYCONNECTION_H

#include "connection/transport/remoteproxy/proxyconnection.h"

// A proxy connection without a socket: it records what is sent and lets the
// test say when it is connected.
class FakeProxyConnection : public remoteproxyclient::ProxyConnection
{
    Q_OBJECT

public:
    using ProxyConnection::ProxyConnection;

    void sendData(const QByteArray &data) override { sent.append(data); }
    void ignoreSslErrors() override {}
    void ignoreSslErrors(const QList<QSslError> &errors) override { Q_UNUSED(errors) }
    void connectServer(const QUrl &serverUrl) override
    {
        setServerUrl(serverUrl);
        setConnected(true);
    }
    void disconnectServer() override { setConnected(false); }

    QList<QByteArray> sent;
};

#endif // FAKEPROXYCONNECTION_H
