/*
 * Holds the report sender and recipients as plain values, where each setter stores through
 * assignChanged and emits its property's signal only when that returns true.
 */
#include "overlay/energy/chargingsessionsconfiguration.h"

#include "core/assignchanged.h"

ChargingSessionsConfiguration::ChargingSessionsConfiguration(QObject *parent)
    : QObject(parent)
{
}

QString ChargingSessionsConfiguration::reporterName() const
{
    return m_reporterName;
}

void ChargingSessionsConfiguration::setReporterName(const QString &reporterName)
{
    // The store happens inside the condition, before the signal, so a directly connected handler
    // already reads the new name.
    if (assignChanged(m_reporterName, reporterName))
        emit reporterNameChanged();
}

QString ChargingSessionsConfiguration::reporterEmail() const
{
    return m_reporterEmail;
}

void ChargingSessionsConfiguration::setReporterEmail(const QString &reporterEmail)
{
    if (assignChanged(m_reporterEmail, reporterEmail))
        emit reporterEmailChanged();
}

QStringList ChargingSessionsConfiguration::recipientEmails() const
{
    return m_recipientEmails;
}

void ChargingSessionsConfiguration::setRecipientEmails(const QStringList &recipientEmails)
{
    // The list is replaced whole under one signal, which doesn't say which address came or went.
    if (assignChanged(m_recipientEmails, recipientEmails))
        emit recipientEmailsChanged();
}
