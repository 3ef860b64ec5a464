#ifndef BLUETOOTHRFCOMMSOCKET_H
#define BLUETOOTHRFCOMMSOCKET_H

#include <QBluetoothAddress>
#include <QBluetoothServiceInfo>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QObject>

// A stream link to an RFCOMM service of a remote device, as the Bluetooth
// transport uses it. Implemented over QBluetoothSocket, whose signals it
// repeats.
class BluetoothRfcommSocket : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void connectToService(const QBluetoothAddress &address, const QBluetoothUuid &uuid) = 0;
    virtual void connectToService(const QBluetoothServiceInfo &service) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual QBluetoothSocket::SocketState state() const = 0;
    virtual qint64 write(const QByteArray &data) = 0;
    virtual QByteArray readAll() = 0;
    virtual QString peerName() const = 0;
    virtual QBluetoothAddress peerAddress() const = 0;
    virtual QString errorString() const = 0;

signals:
    void connected();
    void disconnected();
    void readyRead();
    void stateChanged(QBluetoothSocket::SocketState state);
    void errorOccurred(QBluetoothSocket::SocketError error);
};

#endif // BLUETOOTHRFCOMMSOCKET_H
