#include "overlay/energy/sendmail.h"

#include "overlay/energy/energyloggingcategories.h"

#include "connection/transport/serverproxypolicy.h"

#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QUrl>
#include <QUuid>

namespace {

// This edition has no account with an e-mail service: a deployment names
// its own in the settings. The reserved domain keeps the placeholders from
// ever reaching anyone.
const QString settingsGroup = QStringLiteral("SupportMail");
const QString defaultEndpointUrl = QStringLiteral("https://mail.example.invalid/v3/support.example.invalid/messages");
const QString defaultCredential = QStringLiteral("api:unset");
const QString defaultSupportEmail = QStringLiteral("support@example.invalid");
const QString defaultSenderEmail = QStringLiteral("no-reply@example.invalid");

// Read, never written: the placeholders stay out of the settings file.
QString setting(const QString &key, const QString &fallback)
{
    QSettings settings;
    settings.beginGroup(settingsGroup);
    return settings.value(key, fallback).toString();
}

QByteArray disposition(const QString &name, const QString &fileName = QString())
{
    QByteArray text = "form-data; name=\"" + name.toUtf8() + '"';
    if (!fileName.isNull()) {
        // A quote or a line break in a file name would end the header; they
        // are written the way browsers write them in form data.
        QByteArray escaped = fileName.toUtf8();
        escaped.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        text += "; filename=\"" + escaped + '"';
    }
    return text;
}

QHttpPart textPart(const QString &name, const QString &body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition(name));
    part.setBody(body.toUtf8());
    return part;
}

// What the user typed ends up in the service's mail headers, one line each.
QString singleLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (const QChar character : text) {
        if (character.category() != QChar::Other_Control)
            line.append(character);
    }
    return line;
}

} // namespace

SendMail::SendMail(QObject *parent)
    : QObject(parent),
      m_networkAccessManager(new QNetworkAccessManager(this)),
      m_supportEmail(setting(QStringLiteral("supportEmail"), defaultSupportEmail)),
      m_senderEmail(setting(QStringLiteral("senderEmail"), defaultSenderEmail)),
      m_configured(!setting(QStringLiteral("endpointUrl"), QString()).isEmpty()
                   && !setting(QStringLiteral("credential"), QString()).isEmpty())
{
}

QString SendMail::supportEmail() const
{
    return m_supportEmail;
}

void SendMail::setSupportEmail(const QString &supportEmail)
{
    m_supportEmail = supportEmail;
    emit supportEmailChanged();
}

QString SendMail::senderEmail() const
{
    return m_senderEmail;
}

void SendMail::setSenderEmail(const QString &senderEmail)
{
    m_senderEmail = senderEmail;
    emit senderEmailChanged();
}

int SendMail::transferTimeout() const
{
    return m_transferTimeout;
}

void SendMail::setTransferTimeout(int milliseconds)
{
    m_transferTimeout = milliseconds;
}

void SendMail::sendMail(const QString &fromName, const QString &fromEmail, const QString &subject,
                        const QString &text)
{
    sendMail(fromName, fromEmail, subject, text, QStringList());
}

void SendMail::sendMail(const QString &fromName, const QString &fromEmail, const QString &subject,
                        const QString &text, const QStringList &attachments)
{
    qCDebug(dcZintuEnergy()) << "Sending support request as" << fromName << fromEmail << "to" << m_supportEmail
                             << "Sender mail:" << m_senderEmail;
    qCDebug(dcZintuEnergy()) << "Subject:" << subject;
    qCDebug(dcZintuEnergy()) << "Attachments:" << attachments;
    qCDebug(dcZintuEnergy()).noquote() << text;

    if (!m_configured) {
        qCWarning(dcZintuEnergy()) << "Not sending the support request: no e-mail service is set up";
        failLater(ResultNotConfigured);
        return;
    }
    const QUrl endpoint(setting(QStringLiteral("endpointUrl"), defaultEndpointUrl));
    if (!keepsCredential(endpoint)) {
        qCWarning(dcZintuEnergy()) << "Not sending the support request: the e-mail service's endpoint"
                                   << endpoint.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                                   << "is neither https nor on this machine";
        failLater();
        return;
    }

    // The service is outside, as a server on the internet is: it is reached
    // through the proxy that the environment names for https, unless
    // no_proxy names it; never through one that cannot be used.
    const ServerProxyPolicy::Choice proxy = ServerProxyPolicy::choose(endpoint);
    if (proxy.route == ServerProxyPolicy::Route::Unusable) {
        qCWarning(dcZintuEnergy()) << "Not sending the support request: the proxy" << proxy.name
                                   << "that the system names cannot be used: only http, socks5 and socks5h proxies can";
        failLater();
        return;
    }
    m_networkAccessManager->setProxy(proxy.proxy);

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The boundary goes into the Content-Type unquoted, where it must be a
    // token: Qt's own may hold "/" and "=".
    multiPart->setBoundary("zintu" + QUuid::createUuid().toString(QUuid::Id128).toLatin1());
    multiPart->append(textPart(QStringLiteral("from"), singleLine(fromName) + QLatin1Char('<') + m_senderEmail
                                                               + QLatin1Char('>')));
    multiPart->append(textPart(QStringLiteral("to"), m_supportEmail));
    multiPart->append(textPart(QStringLiteral("subject"), subject));
    multiPart->append(textPart(QStringLiteral("text"), text));
    multiPart->append(textPart(QStringLiteral("h:reply-To"), singleLine(fromEmail)));

    for (const QString &attachment : attachments) {
        QString path = attachment;
        path.remove(QStringLiteral("file://"));
        auto *file = new QFile(path, multiPart);
        if (!file->open(QIODevice::ReadOnly)) {
            delete file;
            continue;
        }
        const QByteArray fileDisposition = disposition(QStringLiteral("attachment"), QFileInfo(path).fileName());
        qCDebug(dcZintuEnergy()) << "Attache file" << attachment << fileDisposition;
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, fileDisposition);
        part.setBodyDevice(file);
        multiPart->append(part);
    }

    QNetworkRequest request(endpoint);
    request.setRawHeader("Authorization",
                         "Basic " + setting(QStringLiteral("credential"), defaultCredential).toUtf8().toBase64());
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("multipart/form-data; boundary=") + multiPart->boundary());
    request.setTransferTimeout(m_transferTimeout);
    // The credential goes with a redirect only to where it was meant to go.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkReply *reply = m_networkAccessManager->post(request, multiPart);
    multiPart->setParent(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        reply->deleteLater();
        const QByteArray answer = reply->readAll();
        if (reply->error() != QNetworkReply::NoError) {
            qCWarning(dcZintuEnergy()) << "Failed to send mail. Reply finished with error" << reply->error()
                                       << reply->errorString() << answer;
            emit result(ResultError);
            return;
        }
        qCDebug(dcZintuEnergy()) << "Send email HTTP reply finished successfully" << reply->error()
                                 << reply->errorString() << answer;
        emit result(ResultSuccess);
    });
}

bool SendMail::keepsCredential(const QUrl &endpoint)
{
    if (!endpoint.isValid() || endpoint.host().isEmpty())
        return false;
    if (endpoint.scheme() == QLatin1String("https"))
        return true;
    if (endpoint.scheme() != QLatin1String("http"))
        return false;
    if (endpoint.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(endpoint.host());
    return !address.isNull() && address.isLoopback();
}

void SendMail::failLater(Result failure)
{
    // As a post that failed: after the call, like every other result.
    QMetaObject::invokeMethod(this, [this, failure]() { emit result(failure); }, Qt::QueuedConnection);
}
