#include "dashboard/keptdashboard.h"

#include "dashboard/dashboardjson.h"
#include "dashboard/dashboardloggingcategories.h"

#include <QSettings>

namespace {
const QString heldHere = QStringLiteral("dashboardHeldHere");
const QString tilesKey = QStringLiteral("tiles");
const QString serverTextKey = QStringLiteral("serverText");
const QString conflictKey = QStringLiteral("conflict");

QString groupOf(const QUuid &server)
{
    return server.toString(QUuid::WithBraces) + QLatin1Char('/') + heldHere;
}

// The text of a value within the bound, or none: a text of more UTF-16
// units has more UTF-8 bytes too, and is not converted at all.
std::optional<QByteArray> boundedText(const QVariant &value)
{
    const QString text = value.toString();
    if (text.size() > DashboardJson::MaxKeptBytes)
        return std::nullopt;
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > DashboardJson::MaxKeptBytes)
        return std::nullopt;
    return bytes;
}
} // namespace

std::optional<KeptDashboard> KeptDashboard::read(const QUuid &server)
{
    QSettings settings;
    settings.beginGroup(groupOf(server));
    if (!settings.contains(tilesKey))
        return std::nullopt;
    const QVariant tiles = settings.value(tilesKey);
    const std::optional<QByteArray> text = boundedText(tiles);
    const QString why = text ? DashboardJson::notWhole(*text)
                             : QStringLiteral("more than the %1 bytes a dashboard may have").arg(DashboardJson::MaxKeptBytes);
    if (!why.isEmpty()) {
        qCWarning(dcDashboard).noquote()
                << QStringLiteral("Dropping the dashboard kept on this device for %1, which the server has not "
                                  "confirmed: it cannot be read (%2). The server's dashboard is shown as it keeps it.")
                           .arg(server.toString(), why);
        settings.endGroup();
        settings.remove(groupOf(server));
        return std::nullopt;
    }
    KeptDashboard kept;
    kept.tiles = *text;
    if (settings.contains(serverTextKey)) {
        kept.serverText = boundedText(settings.value(serverTextKey));
        if (!kept.serverText) {
            qCWarning(dcDashboard).noquote()
                    << QStringLiteral("Dropping the server's dashboard text kept on this device for %1: it is longer "
                                      "than %2 bytes. The tiles kept go to the server only where it keeps none or the "
                                      "person chooses so.")
                               .arg(server.toString())
                               .arg(DashboardJson::MaxKeptBytes);
            settings.remove(serverTextKey);
        }
    }
    kept.conflict = settings.value(conflictKey).toBool();
    return kept;
}

void KeptDashboard::write(const QUuid &server) const
{
    QSettings settings;
    settings.beginGroup(groupOf(server));
    // As text, which the settings file shows as it is.
    settings.setValue(tilesKey, QString::fromUtf8(tiles));
    if (serverText)
        settings.setValue(serverTextKey, QString::fromUtf8(*serverText));
    else
        settings.remove(serverTextKey);
    settings.setValue(conflictKey, conflict);
}

void KeptDashboard::remove(const QUuid &server)
{
    QSettings().remove(groupOf(server));
}

void KeptDashboard::dropUnreadable()
{
    const QStringList groups = QSettings().childGroups();
    for (const QString &group : groups) {
        const QUuid server = QUuid::fromString(group);
        if (!server.isNull() && QSettings().contains(groupOf(server) + QLatin1Char('/') + tilesKey))
            read(server);
    }
}
