/*
 * Declares the RFCOMM socket that forwards to Qt, with link changes and incoming data reported
 * through the inherited signals.
 */
#ifndef RFCOMMSOCKET_H
#define RFCOMMSOCKET_H

#include "bluetooth/bluetoothsocketinterface.h"

// A Qt Bluetooth RFCOMM socket behind BluetoothSocketInterface.
class RfcommSocket : public BluetoothSocketInterface
{
    Q_OBJECT

public:
    explicit RfcommSocket(QObject *parent = nullptr);

    void connectToService(const QBluetoothAddress &address, const QBluetoothUuid &uuid) override;
    void connectToService(const QBluetoothServiceInfo &service) override;
    void close() override;
    bool isOpen() const override;
    QBluetoothSocket::SocketState state() const override;
    qint64 write(const QByteArray &data) override;
    QByteArray readAll() override;
    QString peerName() const override;
    QBluetoothAddress peerAddress() const override;
    QString errorString() const override;

private:
    // Created in the constructor as a child of this object, so the methods can use it unchecked
    // and no delete is needed.
    QBluetoothSocket *m_socket = nullptr;
};

#endif // RFCOMMSOCKET_H
