#include "dashboard/keptdashboard.h"

#include "dashboard/dashboardjson.h"
#include "dashboard/dashboardloggingcategories.h"

#include <QFileInfo>
#include <QSettings>

#include <utility>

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
    if (text.size() > DashboardJson::MaxBytes)
        return std::nullopt;
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > DashboardJson::MaxBytes)
        return std::nullopt;
    return bytes;
}

// Whether a change of the settings would reach their file. A write that
// cannot be stays pending in the settings that every QSettings of the
// program shares, and each later one then says so in its status, so that
// the interface's own settings read as their defaults: where the file or
// its folder is read-only, nothing kept here is written or removed.
bool writable(const QSettings &settings)
{
    static bool said = false;
    // Its status says nothing of this: a file not made yet reads as an
    // access error. A write replaces the file from its folder.
    const bool writable = settings.isWritable() && QFileInfo(QFileInfo(settings.fileName()).absolutePath()).isWritable();
    if (!writable && !std::exchange(said, true))
        qCWarning(dcDashboard) << "The settings in" << settings.fileName()
                               << "cannot be written; the dashboard kept on this device is left as it is";
    return writable;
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
                             : QStringLiteral("more than the %1 bytes a dashboard may have").arg(DashboardJson::MaxBytes);
    if (!why.isEmpty()) {
        qCWarning(dcDashboard).noquote()
                << QStringLiteral("Dropping the dashboard kept on this device for %1, which the server has not "
                                  "confirmed: it cannot be read (%2). The server's dashboard is shown as it keeps it.")
                           .arg(server.toString(), why);
        settings.endGroup();
        if (writable(settings))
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
                               .arg(DashboardJson::MaxBytes);
            if (writable(settings))
                settings.remove(serverTextKey);
        }
    }
    kept.conflict = settings.value(conflictKey).toBool();
    return kept;
}

void KeptDashboard::write(const QUuid &server) const
{
    QSettings settings;
    if (!writable(settings))
        return;
    settings.beginGroup(groupOf(server));
    // As text, which the settings file shows as it is.
    settings.setValue(tilesKey, QString::fromUtf8(tiles));
    // A server's text beyond the bound is not read back: kept, it would
    // only be rewritten with the file at every write.
    if (serverText && serverText->size() <= DashboardJson::MaxBytes)
        settings.setValue(serverTextKey, QString::fromUtf8(*serverText));
    else
        settings.remove(serverTextKey);
    settings.setValue(conflictKey, conflict);
}

void KeptDashboard::remove(const QUuid &server)
{
    QSettings settings;
    if (writable(settings))
        settings.remove(groupOf(server));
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
