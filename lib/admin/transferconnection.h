#ifndef TRANSFERCONNECTION_H
#define TRANSFERCONNECTION_H

#include "core/jsonmessagequeue.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QUrl>
#include <QVariantMap>

class ZintuTransportInterface;
class ZintuTransportInterfaceFactory;

// The second link of a file transfer: a transport of the session's kind to
// the session's URL, carrying newline-terminated JSON commands with ids of
// their own and the server's replies. TransfersManager speaks the commands;
// this class opens and closes the link, frames the messages, keeps the ids
// rising for the manager's whole life, and holds the link to the server the
// session verified.
//
// On an encrypted link the server must present the certificate that the
// session verified: TLS errors of a self-signed or untrusted certificate or
// of a host-name mismatch are excused for that certificate only, and the
// link counts as connected only once it shows that certificate. The
// transfer token goes to no other.
//
// What arrives is held and handed out under the session's rules (see
// JsonMessageQueue): replies cut by their JSON structure, everything held
// counted against MaximumMessageSize with reading paused there, and batches
// of bounded time per turn of the event loop. A server that writes faster
// than its replies are handled is held back by the link, not by memory.
class TransferConnection : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        None,
        // No transport for the scheme.
        Unsupported,
        // The transport did not take the URL.
        Refused,
        ClosedUnexpectedly,
        SocketError,
        NotSecured,
        // Bytes that are no JSON object, or a message beyond the limit.
        InvalidMessage
    };
    Q_ENUM(Failure)

    // A message larger than this is no reply of this protocol: a chunk of
    // 64 KiB is a third larger in Base64. It also bounds what is held at once.
    static constexpr qsizetype MaximumMessageSize = 4 * 1024 * 1024;

    explicit TransferConnection(QObject *parent = nullptr);
    ~TransferConnection() override;

    // Closes any earlier link and starts one with a transport from factory
    // (null: Unsupported). verifiedCertificate is the one the session's
    // server showed; null when the session's link carries none.
    Failure open(ZintuTransportInterfaceFactory *factory, const QUrl &url,
                 const QSslCertificate &verifiedCertificate);
    bool isOpen() const;
    // Sends a command and returns its id; -1 without a link. "params" is
    // left out when empty.
    int send(const QString &method, const QVariantMap &params = QVariantMap());
    // Drops the link, the bytes and the replies still to hand out; nothing
    // more is signalled about it. The ids go on rising.
    void close();

    // Bytes held for the server now, and the most since the link opened.
    qint64 heldBytes() const;
    qint64 peakHeldBytes() const;

signals:
    // The link is up and, where encrypted, shows the verified certificate.
    void connected();
    // One reply object: "id", "status", "error" and "params".
    void replyReceived(const QVariantMap &reply);
    void failed(TransferConnection::Failure failure);

private:
    void onTransportConnected();
    void onTransportSslErrors(const QList<QSslError> &errors);
    void handleMessage(QByteArray message);
    void fail(Failure failure);

    QPointer<ZintuTransportInterface> m_transport;
    QSslCertificate m_verifiedCertificate;
    JsonMessageQueue m_received;
    int m_lastCommandId = 0;
};

#endif // TRANSFERCONNECTION_H
