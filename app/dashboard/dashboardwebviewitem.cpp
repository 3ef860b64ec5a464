/*
 * Holds a web tile's address and its interactive flag, and answers questions about which addresses
 * may load. The permissions live in the shared WebTileAddresses, not in the tile, so an allow() on
 * one tile reaches the others through allowedChanged.
 */
#include "dashboard/dashboardwebviewitem.h"

#include "dashboard/webtileaddresses.h"
#include "utils/webaddresses.h"

DashboardWebViewItem::DashboardWebViewItem(const QUrl &url, bool interactive, QObject *parent)
    : DashboardItem(QStringLiteral("webview"), parent),
      m_url(url),
      m_interactive(interactive)
{
    connect(WebTileAddresses::instance(), &WebTileAddresses::allowedChanged, this,
            &DashboardWebViewItem::allowedChanged);
    // The answer of allowed() depends on m_url, so a new address must notify its bindings too.
    connect(this, &DashboardWebViewItem::urlChanged, this, &DashboardWebViewItem::allowedChanged);
}

QUrl DashboardWebViewItem::url() const
{
    return m_url;
}

void DashboardWebViewItem::setUrl(const QUrl &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit urlChanged();
    emit changed();
}

bool DashboardWebViewItem::interactive() const
{
    return m_interactive;
}

void DashboardWebViewItem::setInteractive(bool interactive)
{
    if (m_interactive == interactive)
        return;
    m_interactive = interactive;
    emit interactiveChanged();
    emit changed();
}

bool DashboardWebViewItem::openable() const
{
    return WebAddresses::isWebPage(m_url);
}

bool DashboardWebViewItem::allowed() const
{
    return WebTileAddresses::instance()->isAllowed(m_url);
}

void DashboardWebViewItem::allow()
{
    allowAddress(m_url);
}

bool DashboardWebViewItem::admits(const QUrl &address) const
{
    return WebAddresses::isWebPage(address) && WebTileAddresses::instance()->isAllowed(address);
}

void DashboardWebViewItem::allowAddress(const QUrl &address)
{
    // An address that is not a web page is dropped without a signal, so allow() does nothing for a
    // tile that is not openable.
    if (WebAddresses::isWebPage(address))
        WebTileAddresses::instance()->allow(address);
}
