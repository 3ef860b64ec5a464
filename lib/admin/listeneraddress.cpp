/*
 * Classifies the text of a listener's address without resolving names. Both questions go through
 * literal(), so different spellings of one address get the same answer.
 */
#include "admin/listeneraddress.h"

namespace ListenerAddress {

QHostAddress literal(const QString &text)
{
    QString bare = text.trimmed();
    // Accepts the bracketed form used in URLs: "[::1]" becomes "::1".
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    QHostAddress address;
    if (!address.setAddress(bare))
        return QHostAddress();
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4) : address;
}

bool listensEverywhere(const QString &address)
{
    if (address.trimmed().isEmpty())
        return true;
    const QHostAddress host = literal(address);
    return host == QHostAddress(QHostAddress::AnyIPv4) || host == QHostAddress(QHostAddress::AnyIPv6);
}

bool isLoopback(const QString &address)
{
    if (address.trimmed().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // A host name gives a null address and counts as not loopback, even if it would resolve to
    // one.
    const QHostAddress host = literal(address);
    return !host.isNull() && host.isLoopback();
}

} // namespace ListenerAddress
