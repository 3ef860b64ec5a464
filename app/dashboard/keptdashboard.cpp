#include "dashboard/keptdashboard.h"

#include <QSettings>

namespace {
const QString tilesKey = QStringLiteral("tiles");
const QString serverTextKey = QStringLiteral("serverText");
const QString conflictKey = QStringLiteral("conflict");

QString groupOf(const QUuid &server)
{
    return server.toString(QUuid::WithBraces) + QStringLiteral("/dashboardHeldHere");
}
} // namespace

std::optional<KeptDashboard> KeptDashboard::read(const QUuid &server)
{
    QSettings settings;
    settings.beginGroup(groupOf(server));
    if (!settings.contains(tilesKey))
        return std::nullopt;
    KeptDashboard kept;
    kept.tiles = settings.value(tilesKey).toString().toUtf8();
    if (settings.contains(serverTextKey))
        kept.serverText = settings.value(serverTextKey).toString().toUtf8();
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
