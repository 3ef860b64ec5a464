#ifndef CHARGINGSESSIONSCONFIGURATION_H
#define CHARGINGSESSIONSCONFIGURATION_H

#include <QObject>
#include <QStringList>

// Who sends the charging-session reports and who gets them, as the server
// last reported it. Only ChargingSessions writes it; the documents read it
// and ask ChargingSessions for changes, which arrive here once the server
// has made them.
class ChargingSessionsConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString reporterName READ reporterName NOTIFY reporterNameChanged)
    Q_PROPERTY(QString reporterEmail READ reporterEmail NOTIFY reporterEmailChanged)
    Q_PROPERTY(QStringList recipientEmails READ recipientEmails NOTIFY recipientEmailsChanged)

public:
    explicit ChargingSessionsConfiguration(QObject *parent = nullptr);

    QString reporterName() const;
    void setReporterName(const QString &reporterName);
    QString reporterEmail() const;
    void setReporterEmail(const QString &reporterEmail);
    QStringList recipientEmails() const;
    void setRecipientEmails(const QStringList &recipientEmails);

signals:
    void reporterNameChanged();
    void reporterEmailChanged();
    void recipientEmailsChanged();

private:
    QString m_reporterName;
    QString m_reporterEmail;
    QStringList m_recipientEmails;
};

#endif // CHARGINGSESSIONSCONFIGURATION_H
