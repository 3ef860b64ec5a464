#ifndef SENDMAIL_H
#define SENDMAIL_H

#include <QObject>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QUrl;

// A support request to the maker, sent as an e-mail through an outside
// HTTP e-mail service: the message goes out as a multipart form posted to
// the service's messages endpoint, from senderEmail under the user's name,
// with the user's address to reply to and image files attached.
//
// The endpoint, the service's credential and the two addresses come from
// the settings group "SupportMail" ("endpointUrl", "credential",
// "supportEmail", "senderEmail"); without them the program carries
// placeholders. The credential goes only over https, or over plain http to
// this machine, and never into a log line.
class SendMail : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString supportEmail READ supportEmail WRITE setSupportEmail NOTIFY supportEmailChanged)
    Q_PROPERTY(QString senderEmail READ senderEmail WRITE setSenderEmail NOTIFY senderEmailChanged)

public:
    enum Result : int {
        ResultSuccess = 0,
        ResultError = 1
    };
    Q_ENUM(Result)

    explicit SendMail(QObject *parent = nullptr);

    QString supportEmail() const;
    // Announces every call, also with the value held.
    void setSupportEmail(const QString &supportEmail);
    QString senderEmail() const;
    void setSenderEmail(const QString &senderEmail);

    // How long a post may take before it is given up, in milliseconds.
    int transferTimeout() const;
    void setTransferTimeout(int milliseconds);

    // Posts one message. Attachments are paths or "file://" URLs; one that
    // cannot be read is left out. Each post ends in one result().
    Q_INVOKABLE void sendMail(const QString &fromName, const QString &fromEmail, const QString &subject,
                              const QString &text, const QStringList &attachments);
    Q_INVOKABLE void sendMail(const QString &fromName, const QString &fromEmail, const QString &subject,
                              const QString &text);

signals:
    void supportEmailChanged();
    void senderEmailChanged();
    void result(SendMail::Result result);

private:
    static bool keepsCredential(const QUrl &endpoint);
    void failLater();

    QNetworkAccessManager *m_networkAccessManager;
    QString m_supportEmail;
    QString m_senderEmail;
    int m_transferTimeout = 60000;
};

#endif // SENDMAIL_H
