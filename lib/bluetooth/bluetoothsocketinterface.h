#ifndef BLUETOOTHSOCKETINTERFACE_H
#define BLUETOOTHSOCKETINTERFACE_H

#include <QBluetoothAddress>
#include <QBluetoothServiceInfo>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QObject>

// The part of an RFCOMM socket that BluetoothTransport uses. RfcommSocket
// is the real one; a machine without a Bluetooth adapter can only exercise
// the transport's logic through another implementation.
class BluetoothSocketInterface : public QObject
{
    Q_OBJECT

public:
    explicit BluetoothSocketInterface(QObject *parent = nullptr);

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

#endif // BLUETOOTHSOCKETINTERFACE_H
