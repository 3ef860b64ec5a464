#include "linklookup.h"

#include <QCoreApplication>

namespace {

// In Qt's own words for the failure, which Qt's catalogue, loaded with the
// program's, translates as it did when Qt looked the name up itself.
QString inQtsWords(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// A proxy that looks the server's name up itself (http, socks5h) is given
// the name; for a direct link, or through a socks5 proxy, it is looked up
// here.
bool proxyLooksUpNames(const QNetworkProxy &proxy)
{
    return proxy.type() != QNetworkProxy::NoProxy
           && proxy.capabilities().testFlag(QNetworkProxy::HostNameLookupCapability);
}

} // namespace

LinkLookup::LinkLookup(QObject *parent)
    : QObject(parent)
{
}

void LinkLookup::lookUp(const QString &host, const QNetworkProxy &proxy, const Done &done)
{
    abort();
    m_host = host;
    m_target = Target();
    m_target.proxy = proxy;
    m_done = done;
    const QString proxyHost = proxy.hostName();
    if (proxy.type() == QNetworkProxy::NoProxy || proxyHost.isEmpty() || NameLookup::isAddress(proxyHost)) {
        lookUpHost();
        return;
    }
    m_lookup.lookUp(proxyHost, [this, proxyHost](const QList<QHostAddress> &addresses) {
        if (addresses.isEmpty()) {
            m_target.error = QAbstractSocket::ProxyNotFoundError;
            m_target.errorText = m_target.proxy.type() == QNetworkProxy::Socks5Proxy
                                         ? inQtsWords("QSocks5SocketEngine", "Proxy host not found")
                                         : inQtsWords("QHttpSocketEngine", "Proxy server not found");
            finish();
            return;
        }
        // The proxy at its first address, as Qt would reach it.
        m_target.proxy.setHostName(addresses.first().toString());
        lookUpHost();
    });
}

void LinkLookup::lookUpHost()
{
    if (NameLookup::isAddress(m_host) || proxyLooksUpNames(m_target.proxy)) {
        finish();
        return;
    }
    m_lookup.lookUp(m_host, [this](const QList<QHostAddress> &addresses) {
        if (addresses.isEmpty()) {
            m_target.error = QAbstractSocket::HostNotFoundError;
            m_target.errorText = inQtsWords("QHostInfoAgent", "Host not found");
        }
        m_target.addresses = addresses;
        finish();
    });
}

void LinkLookup::abort()
{
    m_done = nullptr;
    m_lookup.abort();
}

void LinkLookup::finish()
{
    const Done done = std::move(m_done);
    abort();
    if (done)
        done(m_target);
}
