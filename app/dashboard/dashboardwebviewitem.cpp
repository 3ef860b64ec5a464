#include "dashboard/dashboardwebviewitem.h"

#include "utils/webaddresses.h"

DashboardWebViewItem::DashboardWebViewItem(const QUrl &url, bool interactive, QObject *parent)
    : DashboardItem(QStringLiteral("webview"), parent),
      m_url(url),
      m_interactive(interactive)
{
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
