/*
 * Holds one address of a host and computes how it ranks against the others. URL, bearer,
 * encryption and name are fixed at construction; discovery's report and the manual flag change
 * later. Both feed online(), but only the report feeds the recency part of priority(). All
 * instances share one replaceable clock, which stamps the reports and measures their age.
 */
#include "connection.h"

#include "core/displayablename.h"

#include <QDebug>

namespace {

// A local static is built on first use, so it does not depend on the order in which source files
// initialise their globals.
Connection::Clock &clockStorage()
{
    static Connection::Clock clock;
    return clock;
}

} // namespace

void Connection::setClock(const Clock &clock)
{
    clockStorage() = clock;
}

QDateTime Connection::now()
{
    const Clock &clock = clockStorage();
    return clock ? clock() : QDateTime::currentDateTime();
}

Connection::Connection(const QUrl &url, BearerType bearerType, bool secure, const QString &displayName,
                       QObject *parent)
    : QObject(parent),
      m_url(url),
      m_bearerType(bearerType),
      m_secure(secure),
      m_displayName(displayableName(displayName))
{
    qRegisterMetaType<Connection::BearerType>("Connection.BearerType");
}

Connection::~Connection()
{
    QObject *list = parent();
    qDebug() << "Deleting Connection" << this << list << (list ? list->parent() : nullptr);
}

QUrl Connection::url() const
{
    return m_url;
}

QString Connection::hostAddress() const
{
    return m_url.host(QUrl::FullyDecoded);
}

int Connection::port() const
{
    return m_url.port();
}

QString Connection::address() const
{
    const QString host = hostAddress();
    if (host.isEmpty())
        return m_url.toDisplayString();
    // The brackets keep the colons of an IPv6 address apart from the one before the port: ::1 and
    // port 80 give [::1]:80. QUrl reports -1 for an absent port, and the host then stands alone.
    const QString shownHost = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return m_url.port() > 0 ? shownHost + QLatin1Char(':') + QString::number(m_url.port()) : shownHost;
}

Connection::BearerType Connection::bearerType() const
{
    return m_bearerType;
}

bool Connection::secure() const
{
    return m_secure;
}

QString Connection::displayName() const
{
    return m_displayName;
}

bool Connection::online() const
{
    return m_manual || m_reportedOnline;
}

void Connection::setOnline(bool online)
{
    // A repeated report changes nothing, not even lastSeen, so the age counts from the last
    // switch, in either direction.
    if (m_reportedOnline == online)
        return;
    m_reportedOnline = online;
    m_lastSeen = now();
    emit onlineChanged();
    emit priorityChanged();
}

bool Connection::manual() const
{
    return m_manual;
}

void Connection::setManual(bool manual)
{
    if (m_manual == manual)
        return;
    m_manual = manual;
    emit onlineChanged();
    emit priorityChanged();
}

QDateTime Connection::lastSeen() const
{
    return m_lastSeen;
}

// Without a report the score is at most 400 + 10 + 1 = 411, while a report alone gives at least
// 500, so it outweighs all other terms together. Example: a zintus URL on the LAN, encrypted and
// reported online 20 s ago, gets 980 + 400 + 10 + 1 = 1391. The manual flag adds nothing.
int Connection::priority() const
{
    int priority = 0;

    // Recency: a connection that discovery has just seen come online ranks
    // highest; the bonus falls by one a second, to a floor after 500 s.
    if (m_reportedOnline)
        priority += 1000 - static_cast<int>(qMin<qint64>(500, m_lastSeen.secsTo(now())));

    const QString scheme = m_url.scheme();
    switch (m_bearerType) {
    case BearerTypeLan:
        priority += 400;
        break;
    case BearerTypeWan:
        priority += 300;
        break;
    case BearerTypeCloud:
        priority += scheme.startsWith(QLatin1String("tunnel")) ? 201 : 200;
        break;
    case BearerTypeBluetooth:
        priority += 100;
        break;
    case BearerTypeLoopback:
    case BearerTypeNone:
    case BearerTypeUnknown:
        break;
    }

    if (m_secure)
        priority += 10;
    if (scheme.startsWith(QLatin1String("zintu")))
        priority += 1;
    return priority;
}

bool Connection::discovered() const
{
    return !m_manual && (m_displayName == QLatin1String("UPnP") || m_displayName == QLatin1String("mDNS"));
}
