/*
 * Runs one transport link at a time: open() creates the transport and wires its signals, incoming
 * bytes pass through the JsonMessageQueue to handleMessage(), and a JSON object leaves as
 * replyReceived(). A lost link, a socket error, a wrong certificate and an unreadable message end
 * in fail(), which closes the link before it signals. m_transport doubles as the open flag, so
 * once close() has cleared it, further failures of that link are ignored.
 */
#include "admin/transferconnection.h"

#include "admin/adminloggingcategories.h"
#include "connection/transport/certificatetrust.h"
#include "connection/transport/zintutransportinterface.h"
#include "connection/transport/zintutransportinterfacefactory.h"
#include "core/freedmemory.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

TransferConnection::TransferConnection(QObject *parent)
    : QObject(parent)
    , m_received(dcTransfersManager(), MaximumMessageSize)
{
    m_received.setMessageHandler([this](QByteArray message) { handleMessage(std::move(message)); });
    // Without a transport there is nothing to pause, and the control answers true.
    m_received.setReadingControl([this](bool paused) {
        return !m_transport || m_transport->setReadingPaused(paused);
    });
    connect(&m_received, &JsonMessageQueue::garbageDropped, this, [this]() {
        qCWarning(dcTransfersManager()) << "The transfer connection received no JSON message";
        fail(Failure::InvalidMessage);
    });
    connect(&m_received, &JsonMessageQueue::limitExceeded, this, [this]() {
        qCWarning(dcTransfersManager()) << "The server sent more than" << MaximumMessageSize
                                        << "bytes on the transfer connection without waiting for them";
        fail(Failure::InvalidMessage);
    });
    // The program quits without destroying what the interface made: the
    // link is closed as leaving the server closes it.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &TransferConnection::close);
}

TransferConnection::~TransferConnection()
{
    close();
}

TransferConnection::Failure TransferConnection::open(ZintuTransportInterfaceFactory *factory, const QUrl &url,
                                                     const QSslCertificate &verifiedCertificate)
{
    // The earlier link goes first, so that its transport cannot signal into the new one and none
    // of its bytes are taken for the new server's.
    close();
    if (!factory)
        return Failure::Unsupported;
    ZintuTransportInterface *transport = factory->createTransport(this);
    if (!transport)
        return Failure::Unsupported;
    // Stored before connect() is called, since the signal handlers and fail() rely on it.
    m_transport = transport;
    m_verifiedCertificate = verifiedCertificate;
    // The transport's signals come directly: a reply is handled in the turn
    // that received it.
    QObject::connect(transport, &ZintuTransportInterface::connected, this,
                     &TransferConnection::onTransportConnected);
    QObject::connect(transport, &ZintuTransportInterface::disconnected, this,
                     [this]() { fail(Failure::ClosedUnexpectedly); });
    QObject::connect(transport, &ZintuTransportInterface::error, this, [this](QAbstractSocket::SocketError error) {
        qCDebug(dcTransfersManager()) << "Transfer connection error:" << error;
        // A socket reports the server's close as an error before it
        // reports the link gone; it is the close all the same.
        fail(error == QAbstractSocket::RemoteHostClosedError ? Failure::ClosedUnexpectedly : Failure::SocketError);
    });
    QObject::connect(transport, &ZintuTransportInterface::sslErrors, this,
                     &TransferConnection::onTransportSslErrors);
    QObject::connect(transport, &ZintuTransportInterface::dataReady, &m_received, &JsonMessageQueue::receive);
    qCDebug(dcTransfersManager()) << "Opening the transfer connection to" << url.toString(QUrl::RemoveUserInfo);
    // A refusal is returned, not signalled: close() cuts the link without emitting failed().
    if (!transport->connect(url)) {
        close();
        return Failure::Refused;
    }
    return Failure::None;
}

bool TransferConnection::isOpen() const
{
    // True from open() on, not only after connected(); a QPointer also reads null once the
    // transport object is destroyed.
    return m_transport;
}

int TransferConnection::send(const QString &method, const QVariantMap &params)
{
    if (!m_transport)
        return -1;
    // Incremented before use, so the first id is 1, and -1 is left to mean that there is no link.
    const int id = ++m_lastCommandId;
    QJsonObject request{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        request.insert(QStringLiteral("params"), QJsonObject::fromVariantMap(params));
    // Compact JSON has no line breaks of its own and escapes those inside strings, so the newline
    // added here is the only one and ends the command.
    m_transport->sendData(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    return id;
}

qint64 TransferConnection::heldBytes() const
{
    return m_received.heldBytes();
}

qint64 TransferConnection::peakHeldBytes() const
{
    return m_received.peakHeldBytes();
}

void TransferConnection::close()
{
    m_received.clear();
    m_verifiedCertificate = QSslCertificate();
    if (!m_transport)
        return;
    ZintuTransportInterface *transport = m_transport;
    // Cleared before the transport is told to disconnect, and the signals are cut next, so that
    // its "disconnected" does not come back as ClosedUnexpectedly.
    m_transport = nullptr;
    QObject::disconnect(transport, nullptr, this, nullptr);
    transport->disconnect();
    // Often called from within one of the transport's own signals.
    transport->deleteLater();
}

void TransferConnection::onTransportConnected()
{
    // The comparison applies to encrypted links only. A null m_verifiedCertificate fails it
    // outright, so two null certificates never count as a match.
    if (m_transport->isEncrypted()
        && (m_verifiedCertificate.isNull() || m_transport->serverCertificate() != m_verifiedCertificate)) {
        qCWarning(dcTransfersManager()) << "The transfer connection does not show the server's verified certificate";
        fail(Failure::NotSecured);
        return;
    }
    emit connected();
}

void TransferConnection::onTransportSslErrors(const QList<QSslError> &errors)
{
    // The link must show the very certificate the session verified; what
    // was accepted of that one there (its own authority, its dates) holds
    // here too, and faults that no pin mends do not.
    const bool verified = !m_verifiedCertificate.isNull() && m_transport->serverCertificate() == m_verifiedCertificate;
    if (!verified || CertificateTrust::decide(errors, CertificateTrust::Pin::Same).verdict != CertificateTrust::Verdict::GoOn) {
        for (const QSslError &error : errors)
            qCWarning(dcTransfersManager()) << "TLS error on the transfer connection:" << error.errorString();
        fail(Failure::NotSecured);
        return;
    }
    // Only the listed errors are excused. When the link then comes up, onTransportConnected()
    // compares the certificate once more.
    m_transport->ignoreSslErrors(errors);
}

void TransferConnection::handleMessage(QByteArray message)
{
    // Takes the size now, while the message still holds its bytes; it is emptied below.
    const FreedMemory::AfterMessage giveBack(message.size());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    // The raw bytes are let go before the reply is handed on, as the document keeps its own parsed
    // copy.
    message = QByteArray();
    // Valid JSON is not enough: "[1,2]" parses without an error but is no object, and ends the
    // link too.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(dcTransfersManager()) << "The transfer connection received an unreadable message:"
                                        << error.errorString();
        fail(Failure::InvalidMessage);
        return;
    }
    emit replyReceived(document.object().toVariantMap());
}

void TransferConnection::fail(Failure failure)
{
    // Only the first failure of a link counts.
    if (!m_transport)
        return;
    // Closed before the signal, so a handler of failed() finds isOpen() false.
    close();
    emit failed(failure);
}
