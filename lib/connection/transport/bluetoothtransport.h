#ifndef BLUETOOTHTRANSPORT_H
#define BLUETOOTHTRANSPORT_H

#include "connection/transport/zintutransportinterface.h"

#include <QBluetoothServiceInfo>
#include <QBluetoothSocket>

class BluetoothPlatform;
class BluetoothRfcommSocket;

// Link to a server's RFCOMM service. URL form:
// rfcom://?mac=AA:BB:CC:DD:EE:FF&name=<device name, for the log only>.
class BluetoothTransport : public ZintuTransportInterface
{
    Q_OBJECT

public:
    // Over Qt Bluetooth.
    explicit BluetoothTransport(QObject *parent = nullptr);
    // Over the socket that the platform makes.
    explicit BluetoothTransport(BluetoothPlatform *platform, QObject *parent = nullptr);
    ~BluetoothTransport() override;

    static QBluetoothUuid serviceUuid();
    // The socket error as the connection manager understands it.
    static QAbstractSocket::SocketError toSocketError(QBluetoothSocket::SocketError error);

    bool connect(const QUrl &url) override;
    QUrl url() const override;
    void disconnect() override;
    ConnectionState connectionState() const override;
    void sendData(const QByteArray &data) override;

private slots:
    void onServiceFound(const QBluetoothServiceInfo &service);
    void onConnected();
    void onDisconnected();
    void onStateChanged(QBluetoothSocket::SocketState state);
    void onDataReady();
    void onError(QBluetoothSocket::SocketError error);

private:
    void endAttempt();

    QUrl m_url;
    QBluetoothServiceInfo m_service;
    BluetoothRfcommSocket *m_socket = nullptr;
    // Whether disconnected() has been emitted for the current attempt, so
    // that an error and the socket's own disconnect end it only once.
    bool m_attemptEnded = true;
};

#endif // BLUETOOTHTRANSPORT_H
