/*
 * Carries the transport interface over a Bluetooth RFCOMM socket supplied by the platform object.
 * connect() takes the device address from the url and starts an attempt; the socket's signals then
 * come back through the on... slots and are passed on as the interface's own. An attempt can end
 * through a lost link or through an error before any link exists, and both lead to endAttempt(),
 * which emits disconnected() once per attempt. m_attemptEnded carries that state and is cleared
 * wherever a new attempt starts.
 */
#include "bluetoothtransport.h"

#include "bluetooth/bluetoothplatform.h"
#include "bluetooth/bluetoothrfcommsocket.h"

#include <QDebug>
#include <QUrlQuery>

BluetoothTransport::BluetoothTransport(QObject *parent)
    : BluetoothTransport(BluetoothPlatform::system(), parent)
{
}

BluetoothTransport::BluetoothTransport(BluetoothPlatform *platform, QObject *parent)
    : ZintuTransportInterface(parent),
      m_socket(platform->createRfcommSocket(this))
{
    // QObject::connect is spelled out because this class's own connect(url) hides the inherited
    // name.
    QObject::connect(m_socket, &BluetoothRfcommSocket::connected, this, &BluetoothTransport::onConnected);
    QObject::connect(m_socket, &BluetoothRfcommSocket::disconnected, this, &BluetoothTransport::onDisconnected);
    QObject::connect(m_socket, &BluetoothRfcommSocket::readyRead, this, &BluetoothTransport::onDataReady);
    QObject::connect(m_socket, &BluetoothRfcommSocket::stateChanged, this, &BluetoothTransport::onStateChanged);
    // Queued: the socket may fail inside connectToService(), and the owner
    // must see the failure after connect() has returned.
    QObject::connect(m_socket, &BluetoothRfcommSocket::errorOccurred, this, &BluetoothTransport::onError,
            Qt::QueuedConnection);
}

BluetoothTransport::~BluetoothTransport()
{
    // Closing the link on destruction must not come back as signals.
    m_socket->disconnect(this);
    m_socket->close();
}

QBluetoothUuid BluetoothTransport::serviceUuid()
{
    return QBluetoothUuid(QStringLiteral("997936b5-d2cd-4c57-b41b-c6048320cd2b"));
}

// Translates Bluetooth errors into the TCP socket errors that the interface's error() signal
// carries. The mapping is not one to one: an unknown host and an unknown service both become
// HostNotFoundError.
QAbstractSocket::SocketError BluetoothTransport::toSocketError(QBluetoothSocket::SocketError error)
{
    switch (error) {
    case QBluetoothSocket::SocketError::RemoteHostClosedError:
        return QAbstractSocket::RemoteHostClosedError;
    case QBluetoothSocket::SocketError::HostNotFoundError:
    case QBluetoothSocket::SocketError::ServiceNotFoundError:
        return QAbstractSocket::HostNotFoundError;
    case QBluetoothSocket::SocketError::NetworkError:
        return QAbstractSocket::NetworkError;
    case QBluetoothSocket::SocketError::UnsupportedProtocolError:
        return QAbstractSocket::UnsupportedSocketOperationError;
    case QBluetoothSocket::SocketError::OperationError:
        return QAbstractSocket::OperationError;
    case QBluetoothSocket::SocketError::MissingPermissionsError:
        return QAbstractSocket::SocketAccessError;
    case QBluetoothSocket::SocketError::NoSocketError:
    // These are listed instead of using a default label, which lets the compiler warn when the
    // enum has a value that is not handled here.
    case QBluetoothSocket::SocketError::UnknownSocketError:
        break;
    }
    return QAbstractSocket::UnknownSocketError;
}

bool BluetoothTransport::connect(const QUrl &url)
{
    // A url with another scheme is refused before anything is changed, so url() and an attempt
    // under way stay as they were.
    if (url.scheme() != QLatin1String("rfcom")) {
        qWarning() << "BluetoothInterface: Cannot connect. Invalid scheme in url" << url.toString();
        return false;
    }

    m_url = url;
    // Cleared before connectToService(), because disconnected is delivered directly and could
    // arrive during that call; it must then count for this attempt.
    m_attemptEnded = false;
    const QUrlQuery query(url);
    const QBluetoothAddress address(query.queryItemValue(QStringLiteral("mac")));
    // The name is used for the log line only; the device is found by its address.
    const QString name = query.queryItemValue(QStringLiteral("name"));
    qDebug() << "Connecting to bluetooth server" << name << address.toString();
    m_socket->connectToService(address, serviceUuid());
    // True says only that an attempt was started. Its outcome comes later as connected(), or as
    // error() and disconnected().
    return true;
}

QUrl BluetoothTransport::url() const
{
    return m_url;
}

void BluetoothTransport::disconnect()
{
    // Does not end the attempt itself: disconnected() follows when the socket reports that the
    // link is gone.
    m_socket->close();
}

ZintuTransportInterface::ConnectionState BluetoothTransport::connectionState() const
{
    // Read from the socket on each call, so there is no second copy to keep in step. Looking up
    // the service already counts as connecting, while the states not listed, such as closing,
    // count as disconnected.
    switch (m_socket->state()) {
    case QBluetoothSocket::SocketState::ServiceLookupState:
    case QBluetoothSocket::SocketState::ConnectingState:
        return ConnectionStateConnecting;
    case QBluetoothSocket::SocketState::ConnectedState:
        return ConnectionStateConnected;
    default:
        return ConnectionStateDisconnected;
    }
}

void BluetoothTransport::sendData(const QByteArray &data)
{
    // Sizes only: requests carry tokens and passwords.
    qDebug() << "BluetoothInterface: send data:" << data.size() << "bytes";
    m_socket->write(data);
}

void BluetoothTransport::onServiceFound(const QBluetoothServiceInfo &service)
{
    m_service = service;
    // The service is remembered in either case, but a socket that is already open is left alone.
    if (m_socket->isOpen())
        return;
    qDebug() << "BluetoothInterface: Connecting to service" << service.serviceName();
    m_attemptEnded = false;
    m_socket->connectToService(service);
}

void BluetoothTransport::onConnected()
{
    qDebug() << "BluetoothInterface: connected" << m_socket->peerName() << m_socket->peerAddress().toString();
    emit connected();
}

void BluetoothTransport::onDisconnected()
{
    qDebug() << "BluetoothInterface: disconnected" << m_socket->peerName() << m_socket->peerAddress().toString();
    endAttempt();
}

void BluetoothTransport::onStateChanged(QBluetoothSocket::SocketState state)
{
    qDebug() << "BluetoothInterface" << state;
}

void BluetoothTransport::onDataReady()
{
    // Passes on whatever has arrived so far. RFCOMM is a byte stream, so one dataReady() may hold
    // part of a message or several of them.
    const QByteArray data = m_socket->readAll();
    // Sizes only: replies carry tokens.
    qDebug() << "BluetoothInterface: recived data:" << data.size() << "bytes";
    emit dataReady(data);
}

void BluetoothTransport::onError(QBluetoothSocket::SocketError error)
{
    if (error == QBluetoothSocket::SocketError::NoSocketError)
        return;
    qWarning() << "BluetoothInterface: socket error" << error << m_socket->errorString();
    // The parameter hides the signal of the same name, hence this->. The error goes out before
    // disconnected(), so the owner knows the cause of a failed attempt when it hears of its end.
    emit this->error(toSocketError(error));
    // A failed attempt has no link to lose, so the socket never says
    // disconnected; end the attempt here instead.
    if (m_socket->state() != QBluetoothSocket::SocketState::ConnectedState)
        endAttempt();
}

void BluetoothTransport::endAttempt()
{
    // When a link is lost, onDisconnected() usually comes here first and the queued onError()
    // follows; the second call must not emit again.
    if (m_attemptEnded)
        return;
    // Set before the signal: a slot may call connect() at once, which clears the flag for the new
    // attempt, and setting it afterwards would mark that attempt as ended.
    m_attemptEnded = true;
    emit disconnected();
}
