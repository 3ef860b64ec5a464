/*
 * Gives the transport a real RFCOMM stream: calls go straight to one QBluetoothSocket, and its
 * signals are repeated through those of the interface.
 */
#include "rfcommsocket.h"

RfcommSocket::RfcommSocket(QObject *parent)
    : BluetoothSocketInterface(parent),
      m_socket(new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this))
{
    connect(m_socket, &QBluetoothSocket::connected, this, &RfcommSocket::connected);
    connect(m_socket, &QBluetoothSocket::disconnected, this, &RfcommSocket::disconnected);
    connect(m_socket, &QBluetoothSocket::readyRead, this, &RfcommSocket::readyRead);
    connect(m_socket, &QBluetoothSocket::stateChanged, this, &RfcommSocket::stateChanged);
    connect(m_socket, &QBluetoothSocket::errorOccurred, this, &RfcommSocket::errorOccurred);
}

void RfcommSocket::connectToService(const QBluetoothAddress &address, const QBluetoothUuid &uuid)
{
    // Returns before the link is up. Success arrives as connected(), failure as errorOccurred().
    m_socket->connectToService(address, uuid, QIODevice::ReadWrite);
}

void RfcommSocket::connectToService(const QBluetoothServiceInfo &service)
{
    m_socket->connectToService(service, QIODevice::ReadWrite);
}

void RfcommSocket::close()
{
    m_socket->close();
}

bool RfcommSocket::isOpen() const
{
    return m_socket->isOpen();
}

QBluetoothSocket::SocketState RfcommSocket::state() const
{
    return m_socket->state();
}

qint64 RfcommSocket::write(const QByteArray &data)
{
    // The result is the number of bytes accepted, or -1 on an error; it does not confirm delivery.
    return m_socket->write(data);
}

QByteArray RfcommSocket::readAll()
{
    // Takes whatever has arrived so far, which need not end at a message border.
    return m_socket->readAll();
}

QString RfcommSocket::peerName() const
{
    return m_socket->peerName();
}

QBluetoothAddress RfcommSocket::peerAddress() const
{
    return m_socket->peerAddress();
}

QString RfcommSocket::errorString() const
{
    return m_socket->errorString();
}
