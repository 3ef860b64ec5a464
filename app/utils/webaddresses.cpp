/*
 * Judges addresses by their parts alone, without a lookup. hostOf() and isEncrypted() ask
 * isWebPage() first; shownAddress() does not, and gives text for other addresses too.
 */
#include "utils/webaddresses.h"

bool WebAddresses::isWebPage(const QUrl &address)
{
    // QUrl keeps the scheme in lower case, so "HTTPS" matches as well.
    const QString scheme = address.scheme();
    return address.isValid() && !address.host().isEmpty()
            && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString WebAddresses::hostOf(const QUrl &address)
{
    return isWebPage(address) ? address.host(QUrl::FullyEncoded) : QString();
}

QString WebAddresses::shownAddress(const QUrl &address)
{
    return address.toString(QUrl::RemoveUserInfo | QUrl::FullyEncoded);
}

bool WebAddresses::isEncrypted(const QUrl &address)
{
    return isWebPage(address) && address.scheme() == QLatin1String("https");
}
