#include "dashboard/webtileaddresses.h"

#include <QSettings>

#include <algorithm>

namespace {

const QString allowedKey = QStringLiteral("DashboardWebTiles/allowedAddresses");

QString keyOf(const QUrl &address)
{
    return address.toString(QUrl::FullyEncoded);
}

// A page's own address comes back from the web view written as the web
// engine writes it, and an address that a page goes on to is compared with
// those allowed in the same form.
QUrl comparedForm(const QUrl &address)
{
    QUrl compared = address.adjusted(QUrl::RemoveFragment | QUrl::RemoveUserInfo | QUrl::NormalizePathSegments);
    if (compared.path().isEmpty())
        compared.setPath(QStringLiteral("/"));
    const int ownPort = compared.scheme() == QLatin1String("https") ? 443
                      : compared.scheme() == QLatin1String("http")  ? 80
                                                                    : -1;
    if (compared.port() == ownPort)
        compared.setPort(-1);
    return compared;
}

} // namespace

WebTileAddresses *WebTileAddresses::instance()
{
    static WebTileAddresses addresses;
    return &addresses;
}

bool WebTileAddresses::isAllowed(const QUrl &address) const
{
    if (address.isEmpty())
        return false;
    const QStringList allowed = QSettings().value(allowedKey).toStringList();
    if (allowed.contains(keyOf(address)))
        return true;
    const QUrl compared = comparedForm(address);
    return std::any_of(allowed.cbegin(), allowed.cend(), [&compared](const QString &key) {
        return comparedForm(QUrl(key)) == compared;
    });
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
