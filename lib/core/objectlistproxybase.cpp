#include "core/objectlistproxybase.h"

#include <QScopedValueRollback>

ObjectListProxyBase::ObjectListProxyBase(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // The proxy's own signals, not the source's: a source row that the
    // filter hides changes the source's count but not this one.
    connect(this, &QAbstractItemModel::rowsInserted, this, &ObjectListProxyBase::updateCount);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ObjectListProxyBase::updateCount);
    connect(this, &QAbstractItemModel::modelReset, this, &ObjectListProxyBase::updateCount);
    // invalidate() and a relayout of the source rebuild the rows under
    // layoutChanged alone, also when the filter now lets more or fewer pass.
    connect(this, &QAbstractItemModel::layoutChanged, this, &ObjectListProxyBase::updateCount);
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, &ObjectListProxyBase::followSource);
}

int ObjectListProxyBase::count() const
{
    return rowCount();
}

void ObjectListProxyBase::setSourceList(QAbstractItemModel *list, ItemReader read)
{
    m_list = list;
    m_read = list ? read : nullptr;
    setSourceModel(list);
}

QObject *ObjectListProxyBase::itemAt(int row) const
{
    if (!m_list || !m_read || sourceModel() != m_list || row < 0 || row >= rowCount())
        return nullptr;
    const QModelIndex sourceIndex = mapToSource(index(row, 0));
    return sourceIndex.isValid() ? m_read(m_list, sourceIndex.row()) : nullptr;
}

void ObjectListProxyBase::refilter()
{
    {
        const QScopedValueRollback<bool> hold(m_holdCount, true);
        invalidateFilter();
    }
    updateCount();
}

void ObjectListProxyBase::followSource()
{
    // A new source comes within a model reset, which counts; but the base
    // class drops a destroyed source without any signal of the proxy, and the
    // count must still fall to nothing.
    disconnect(m_sourceDestroyed);
    if (QAbstractItemModel *source = sourceModel())
        m_sourceDestroyed = connect(source, &QObject::destroyed, this, &ObjectListProxyBase::updateCount);
}

void ObjectListProxyBase::updateCount()
{
    if (m_holdCount)
        return;
    const int rows = rowCount();
    if (rows == m_count)
        return;
    m_count = rows;
    emit countChanged();
}
