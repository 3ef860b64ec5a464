/*
 * Words for the backup pages: times, sizes and refusal reasons, each worked out from the arguments
 * and the current locale and translation alone. An empty result means there is nothing to show.
 */
#include "admin/backuptexts.h"

#include <QLocale>

BackupTexts::BackupTexts(QObject *parent)
    : QObject(parent)
{
}

QString BackupTexts::dateTime(const QDateTime &timestamp) const
{
    if (!timestamp.isValid())
        return QString();
    // Made on the server's clock: the zone says whose time this is.
    const QDateTime local = timestamp.toLocalTime();
    // Both arguments go in with one arg() call, so a percent sign in the formatted date cannot be
    // taken for a placeholder. The abbreviation comes from the converted time and so follows
    // daylight saving on that date.
    return tr("%1 (%2)").arg(QLocale().toString(local, QLocale::ShortFormat), local.timeZoneAbbreviation());
}

QString BackupTexts::configurationErrorText(const QString &configurationError) const
{
    if (configurationError == QLatin1String("ConfigurationErrorNoError"))
        return QString();
    if (configurationError == QLatin1String("ConfigurationErrorInvalidParameter"))
        return tr("one of the values is not valid.");
    if (configurationError == QLatin1String("ConfigurationErrorBackupNotFound")
        || configurationError == QLatin1String("ConfigurationErrorInvalidId"))
        return tr("the server has no such backup.");
    if (configurationError == QLatin1String("ConfigurationErrorInvalidConfiguration"))
        return tr("the settings are not valid.");
    // No words where the reply names no error: the request tracker gives the
    // server's own reason.
    if (configurationError.isEmpty())
        return QString();
    return tr("the server gave a reason this program does not know.");
}

QString BackupTexts::size(qint64 bytes) const
{
    // The count is passed as a number so that the translation can pick the plural form.
    if (bytes < 1024)
        return tr("%n byte(s)", nullptr, int(bytes));
    double value = bytes;
    int unit = 0;
    // 1536 is divided once and gives 1.5 with unit 1, "1.5 KiB". The limit of three divisions
    // keeps anything larger in GiB: 2 TiB stays at 2048 of them.
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    const QString number = QLocale().toString(value, 'f', 1);
    // At least one division has happened by now, so unit is 1, 2 or 3, and 3 is left for the last
    // line.
    switch (unit) {
    case 1:
        return tr("%1 KiB").arg(number);
    case 2:
        return tr("%1 MiB").arg(number);
    }
    return tr("%1 GiB").arg(number);
}
