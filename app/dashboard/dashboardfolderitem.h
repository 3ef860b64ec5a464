/*
 * Declares a dashboard tile that carries a nested model of further tiles, created with the tile
 * and the same one throughout its life.
 */
#ifndef DASHBOARDFOLDERITEM_H
#define DASHBOARDFOLDERITEM_H

#include "dashboard/dashboarditem.h"

class DashboardModel;
// The class is only forward declared here, while the generated meta-object code needs its full
// definition for the model property.
Q_MOC_INCLUDE("dashboard/dashboardmodel.h")

// A tile that opens a grid of its own tiles.
class DashboardFolderItem : public DashboardItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    Q_PROPERTY(DashboardModel *model READ model CONSTANT)

public:
    DashboardFolderItem(const QString &name, const QString &icon, QObject *parent = nullptr);

    QString name() const;
    void setName(const QString &name);
    QString icon() const;
    void setIcon(const QString &icon);
    DashboardModel *model() const;

signals:
    void nameChanged();
    void iconChanged();

private:
    QString m_name;
    QString m_icon;
    // Owned as a QObject child, so it is deleted along with the tile.
    DashboardModel *m_model;
};

#endif // DASHBOARDFOLDERITEM_H
