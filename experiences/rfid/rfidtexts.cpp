/*
 * Turns error codes, charging profiles and remaining seconds into translated or formatted text.
 * The functions are static and keep no state, so each result depends on the arguments and, for
 * words and decimal signs, on the installed translation and default locale. profileText relies on
 * isEco to settle the mode before it looks at any limit.
 */
#include "experiences/rfid/rfidtexts.h"

#include "experiences/rfid/rfidmanager.h"

#include <QLocale>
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
    // Any code without a case of its own ends here, so an unfamiliar error still gets a sentence.
    return tr("The server could not do “%1”. Try again later.").arg(label);
}

bool RfidTexts::isEco(const QVariantMap &profile)
{
    const QVariant mode = profile.value(QStringLiteral("mode"));
    return !mode.isValid() || mode.toString() == QLatin1String("Eco");
}

QString RfidTexts::profileText(const QVariantMap &profile)
{
    // Limits left in an eco profile are not shown.
    if (isEco(profile))
        return tr("Eco charging");
    const QVariant current = profile.value(QStringLiteral("maxChargingCurrent"));
    const QVariant phases = profile.value(QStringLiteral("desiredPhaseCount"));
    bool isNumber = false;
    const double number = current.toDouble(&isNumber);
    // The shortest form drops needless digits: 16.0 gives "16", and 10.5 gives "10.5" or "10,5" by
    // locale. A value that is no number is shown as its own text.
    const QString amperes = isNumber ? QLocale().toString(number, 'g', QLocale::FloatingPointShortest) : current.toString();
    if (current.isValid() && phases.isValid())
        return tr("Quick charging, up to %1 A on %n phase(s)", nullptr, phases.toInt()).arg(amperes);
    if (current.isValid())
        return tr("Quick charging, up to %1 A").arg(amperes);
    if (phases.isValid())
        return tr("Quick charging on %n phase(s)", nullptr, phases.toInt());
    return tr("Quick charging");
}

QString RfidTexts::countdownText(int seconds)
{
    // Negative input counts as zero. There is no hour part: 65 gives "1:05" and 3600 gives
    // "60:00".
    seconds = qMax(0, seconds);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
