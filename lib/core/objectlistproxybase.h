#ifndef OBJECTLISTPROXYBASE_H
#define OBJECTLISTPROXYBASE_H

#include <QMetaObject>
#include <QPointer>
#include <QSortFilterProxyModel>

// The proxy side of the list contract: count is the proxy's own row count,
// announced once for each real change, whatever moved it (rows filtered in
// or out, a reset, a new or destroyed source, a relayout). The typed get()
// is in ObjectListProxy<T>.
class ObjectListProxyBase : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const;

signals:
    void countChanged();

protected:
    // Reads the object at a row of the source list; a plain function, so
    // that the source list keeps the type that the template knew.
    using ItemReader = QObject *(*)(const QAbstractItemModel *list, int sourceRow);

    explicit ObjectListProxyBase(QObject *parent = nullptr);

    // Makes list the source model; itemAt() reads its objects with read
    // for as long as it stays the source.
    void setSourceList(QAbstractItemModel *list, ItemReader read);
    // The object of the source list behind that proxy row; null out of
    // range, without a list, and when the source model was replaced by other
    // means (the sourceModel property is writable from the interface).
    QObject *itemAt(int row) const;

    // Runs the filter again; the rows it drops and adds come as several
    // removals and insertions, the count is announced once at the end.
    void refilter();

private:
    void followSource();
    void updateCount();

    QPointer<QAbstractItemModel> m_list;
    ItemReader m_read = nullptr;
    QMetaObject::Connection m_sourceDestroyed;
    int m_count = 0;
    bool m_holdCount = false;
};

#endif // OBJECTLISTPROXYBASE_H
