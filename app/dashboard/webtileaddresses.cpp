#include "dashboard/webtileaddresses.h"

#include <QSettings>

namespace {

const QString allowedKey = QStringLiteral("DashboardWebTiles/allowedAddresses");

QString keyOf(const QUrl &address)
{
    return address.toString(QUrl::FullyEncoded);
}

} // namespace

WebTileAddresses *WebTileAddresses::instance()
{
    static WebTileAddresses addresses;
    return &addresses;
}

bool WebTileAddresses::isAllowed(const QUrl &address) const
{
    return !address.isEmpty() && QSettings().value(allowedKey).toStringList().contains(keyOf(address));
}

void WebTileAddresses::allow(const QUrl &address)
{
    if (address.isEmpty() || isAllowed(address))
        return;
    QSettings settings;
    QStringList allowed = settings.value(allowedKey).toStringList();
    allowed.append(keyOf(address));
    settings.setValue(allowedKey, allowed);
    emit allowedChanged();
}
