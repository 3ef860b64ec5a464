#include "experiences/rfid/rfidtexts.h"

#include "experiences/rfid/rfidmanager.h"

#include <QStringList>

RfidTexts::RfidTexts(QObject *parent)
    : QObject(parent)
{
}

QString RfidTexts::errorText(int error, const QString &label)
{
    switch (error) {
    case RfidManager::RfidErrorInvalidParameter:
        return tr("The server finds something wrong with “%1”.").arg(label);
    case RfidManager::RfidErrorUserNotFound:
        return tr("The server has no account of that name.");
    case RfidManager::RfidErrorTagNotFound:
        return tr("The server does not know this tag (any more).");
    case RfidManager::RfidErrorDuplicateTag:
        return tr("This tag is registered already.");
    case RfidManager::RfidErrorInvalidProfile:
        return tr("The server does not accept this charging profile.");
    case RfidManager::RfidErrorEnrollmentActive:
        return tr("The charger is waiting for a tag already.");
    case RfidManager::RfidErrorEnrollmentNotFound:
        return tr("The server knows no such enrollment (any more).");
    }
    return tr("The server could not do “%1”. Try again later.").arg(label);
}

bool RfidTexts::isEco(const QVariantMap &profile)
{
    const QVariant mode = profile.value(QStringLiteral("mode"));
    return !mode.isValid() || mode.toString() == QLatin1String("Eco");
}

QString RfidTexts::profileText(const QVariantMap &profile)
{
    if (isEco(profile))
        return tr("Eco charging");
    QStringList limits;
    const QVariant current = profile.value(QStringLiteral("maxChargingCurrent"));
    if (current.isValid())
        limits.append(tr("up to %1 A").arg(current.toString()));
    const QVariant phases = profile.value(QStringLiteral("desiredPhaseCount"));
    if (phases.isValid())
        limits.append(phases.toInt() == 1 ? tr("on one phase") : tr("on %1 phases").arg(phases.toString()));
    return limits.isEmpty() ? tr("Quick charging") : tr("Quick charging, %1").arg(limits.join(QLatin1Char(' ')));
}

QString RfidTexts::countdownText(int seconds)
{
    seconds = qMax(0, seconds);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
