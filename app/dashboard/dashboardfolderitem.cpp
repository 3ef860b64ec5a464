/*
 * Keeps a folder tile's name and icon together with the model of the tiles inside it. Changes to
 * any of them come out through the tile's own changed signal, so whoever watches the tile need not
 * watch the nested model too.
 */
#include "dashboard/dashboardfolderitem.h"

#include "dashboard/dashboardmodel.h"

DashboardFolderItem::DashboardFolderItem(const QString &name, const QString &icon, QObject *parent)
    : DashboardItem(QStringLiteral("folder"), parent),
      m_name(name),
      m_icon(icon),
      m_model(new DashboardModel(this))
{
    connect(m_model, &DashboardModel::changed, this, &DashboardItem::changed);
}

QString DashboardFolderItem::name() const
{
    return m_name;
}

void DashboardFolderItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
    emit changed();
}

QString DashboardFolderItem::icon() const
{
    return m_icon;
}

void DashboardFolderItem::setIcon(const QString &icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    emit iconChanged();
    emit changed();
}

DashboardModel *DashboardFolderItem::model() const
{
    return m_model;
}
