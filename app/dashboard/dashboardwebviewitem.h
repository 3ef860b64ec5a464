#ifndef DASHBOARDWEBVIEWITEM_H
#define DASHBOARDWEBVIEWITEM_H

#include "dashboard/dashboarditem.h"

#include <QUrl>

// A tile that shows a web page.
class DashboardWebViewItem : public DashboardItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(bool openable READ openable NOTIFY urlChanged)
    Q_PROPERTY(bool allowed READ allowed NOTIFY allowedChanged)

public:
    DashboardWebViewItem(const QUrl &url, bool interactive, QObject *parent = nullptr);

    QUrl url() const;
    void setUrl(const QUrl &url);
    bool interactive() const;
    void setInteractive(bool interactive);

    // Whether the tile may open its address: only web pages. The address
    // comes from the server's stored dashboard, where any client may have
    // written "file:" or "javascript:"; the tile keeps it as loaded, so that
    // storing the dashboard again does not alter it, but never opens it.
    bool openable() const;

    // Whether the user allowed this device to load the tile's address;
    // until then the tile asks, naming it.
    bool allowed() const;
    Q_INVOKABLE void allow();
    // Whether the tile's page may go on to that address: a web page that
    // the user allowed on this device. Its page goes nowhere else unasked,
    // neither by a redirect nor by a link or a script of its own.
    Q_INVOKABLE bool admits(const QUrl &address) const;
    // Allows an address that the tile's page went on to, once the user
    // tapped the tile that names it.
    Q_INVOKABLE void allowAddress(const QUrl &address);

signals:
    void urlChanged();
    void allowedChanged();
    void interactiveChanged();

private:
    QUrl m_url;
    bool m_interactive = false;
};

#endif // DASHBOARDWEBVIEWITEM_H
