#include "admin/transferconnection.h"

#include "admin/adminloggingcategories.h"
#include "connection/transport/zintutransportinterface.h"
#include "connection/transport/zintutransportinterfacefactory.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

bool isExcusable(const QSslError &error)
{
    switch (error.error()) {
    case QSslError::HostNameMismatch:
    case QSslError::SelfSignedCertificate:
    case QSslError::CertificateUntrusted:
        return true;
    default:
        return false;
    }
}

} // namespace

TransferConnection::TransferConnection(QObject *parent)
    : QObject(parent)
{
}

TransferConnection::~TransferConnection()
{
    close();
}

TransferConnection::Failure TransferConnection::open(ZintuTransportInterfaceFactory *factory, const QUrl &url,
                                                     const QSslCertificate &verifiedCertificate)
{
    close();
    if (!factory)
        return Failure::Unsupported;
    ZintuTransportInterface *transport = factory->createTransport(this);
    if (!transport)
        return Failure::Unsupported;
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
    QObject::connect(transport, &ZintuTransportInterface::dataReady, this, &TransferConnection::onDataReady);
    qCDebug(dcTransfersManager()) << "Opening the transfer connection to" << url.toString(QUrl::RemoveUserInfo);
    if (!transport->connect(url)) {
        close();
        return Failure::Refused;
    }
    return Failure::None;
}

bool TransferConnection::isOpen() const
{
    return m_transport;
}

int TransferConnection::send(const QString &method, const QVariantMap &params)
{
    if (!m_transport)
        return -1;
    const int id = ++m_lastCommandId;
    QJsonObject request{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        request.insert(QStringLiteral("params"), QJsonObject::fromVariantMap(params));
    m_transport->sendData(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    return id;
}

void TransferConnection::close()
{
    ++m_linkNumber;
    m_handOutScheduled = false;
    m_waiting.clear();
    m_splitter.clear();
    m_verifiedCertificate = QSslCertificate();
    if (!m_transport)
        return;
    ZintuTransportInterface *transport = m_transport;
    m_transport = nullptr;
    QObject::disconnect(transport, nullptr, this, nullptr);
    transport->disconnect();
    // Often called from within one of the transport's own signals.
    transport->deleteLater();
}

void TransferConnection::onTransportConnected()
{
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
    for (const QSslError &error : errors) {
        if (!isExcusable(error) || m_verifiedCertificate.isNull() || error.certificate() != m_verifiedCertificate) {
            qCWarning(dcTransfersManager()) << "TLS error on the transfer connection:" << error.errorString();
            fail(Failure::NotSecured);
            return;
        }
    }
    m_transport->ignoreSslErrors(errors);
}

void TransferConnection::onDataReady(const QByteArray &data)
{
    m_waiting.append(m_splitter.append(data));
    if (m_splitter.overflowed() || m_splitter.takeDroppedGarbageCount() > 0) {
        qCWarning(dcTransfersManager()) << "The transfer connection received no JSON message";
        fail(Failure::InvalidMessage);
        return;
    }
    if (!m_handOutScheduled)
        handOutNext();
}

void TransferConnection::handOutNext()
{
    m_handOutScheduled = false;
    if (m_waiting.isEmpty())
        return;
    const QByteArray message = m_waiting.takeFirst();
    if (!m_waiting.isEmpty()) {
        m_handOutScheduled = true;
        const quint64 link = m_linkNumber;
        QMetaObject::invokeMethod(
                this,
                [this, link]() {
                    if (link == m_linkNumber)
                        handOutNext();
                },
                Qt::QueuedConnection);
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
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
    close();
    emit failed(failure);
}
