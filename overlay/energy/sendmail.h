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
// placeholders, and nothing is sent: a post would only go to a domain that
// never answers. The credential goes only over https, or over plain http to
// this machine, and never into a log line.
class SendMail : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString supportEmail READ supportEmail WRITE setSupportEmail NOTIFY supportEmailChanged)
    Q_PROPERTY(QString senderEmail READ senderEmail WRITE setSenderEmail NOTIFY senderEmailChanged)
    // Whether the settings name an e-mail service (its endpoint and its
    // credential); read when the object is made.
    Q_PROPERTY(bool configured READ configured CONSTANT)

public:
    enum Result : int {
        ResultSuccess = 0,
        ResultError = 1,
        // No e-mail service is set up: nothing was posted.
        ResultNotConfigured = 2
    };
    Q_ENUM(Result)

    explicit SendMail(QObject *parent = nullptr);

    bool configured() const { return m_configured; }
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
    void failLater(Result result = ResultError);

    QNetworkAccessManager *m_networkAccessManager;
    QString m_supportEmail;
    QString m_senderEmail;
    int m_transferTimeout = 60000;
    bool m_configured = false;
};

#endif // SENDMAIL_H
