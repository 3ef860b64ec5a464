#ifndef SORTFILTERPROXYMODEL_H
#define SORTFILTERPROXYMODEL_H

#include "core/objectlistproxybase.h"

#include <QStringList>

// A proxy that the interface addresses by role names: it keeps the rows
// whose text of one role is among the allowed texts, and sorts by the text
// of another role. A role name the source lacks falls back to the display role.
class SortFilterProxyModel : public ObjectListProxyBase
{
    Q_OBJECT
    Q_PROPERTY(QString filterRoleName READ filterRoleName WRITE setFilterRoleName NOTIFY filterRoleNameChanged)
    Q_PROPERTY(QStringList filterList READ filterList WRITE setFilterList NOTIFY filterListChanged)
    Q_PROPERTY(QString sortRoleName READ sortRoleName WRITE setSortRoleName NOTIFY sortRoleNameChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)

public:
    explicit SortFilterProxyModel(QObject *parent = nullptr);

    QString filterRoleName() const;
    void setFilterRoleName(const QString &filterRoleName);
    QStringList filterList() const;
    void setFilterList(const QStringList &filterList);
    QString sortRoleName() const;
    void setSortRoleName(const QString &sortRoleName);
    Qt::SortOrder sortOrder() const;
    void setSortOrder(Qt::SortOrder order);

    Q_INVOKABLE QVariant modelData(int row, const QString &roleName) const;
    Q_INVOKABLE int mapToSourceIndex(int index) const;

signals:
    void filterRoleNameChanged();
    void filterListChanged();
    void sortRoleNameChanged();
    void sortOrderChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int roleOf(const QAbstractItemModel *model, const QString &roleName) const;

    QString m_filterRoleName;
    QStringList m_filterList;
    QString m_sortRoleName;
};

#endif // SORTFILTERPROXYMODEL_H
