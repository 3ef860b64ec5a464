#ifndef PLUGINSPROXY_H
#define PLUGINSPROXY_H

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

class Plugin;
class Plugins;

// The server's plugins sorted by name (case-sensitive), optionally only
// those with configuration params, and narrowed by a search text. Like the
// plugin list it has no count. Without a list it shows nothing.
class PluginsProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("types/plugin.h")
    Q_MOC_INCLUDE("types/plugins.h")
    Q_PROPERTY(Plugins *plugins READ plugins WRITE setPlugins NOTIFY pluginsChanged)
    Q_PROPERTY(bool showOnlyConfigurable READ showOnlyConfigurable WRITE setShowOnlyConfigurable
                       NOTIFY showOnlyConfigurableChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)

public:
    explicit PluginsProxy(QObject *parent = nullptr);

    Plugins *plugins() const;
    void setPlugins(Plugins *plugins);
    bool showOnlyConfigurable() const;
    void setShowOnlyConfigurable(bool showOnlyConfigurable);
    QString filter() const;
    void setFilter(const QString &filter);

    // Null out of range or without a list.
    Q_INVOKABLE Plugin *get(int index) const;

signals:
    void pluginsChanged();
    void showOnlyConfigurableChanged();
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<Plugins> m_plugins;
    bool m_showOnlyConfigurable = false;
    QString m_filter;
};

#endif // PLUGINSPROXY_H
