#ifndef COMPLETIONPROXYMODEL_H
#define COMPLETIONPROXYMODEL_H

#include "scripts/completionmodel.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

// The completion candidates that start with the word being typed, sorted by
// kind (things and other unranked kinds, then properties, methods, events,
// types, attached properties, keywords) and within a kind by display text.
// The proxy does not own its model.
class CompletionProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QString filter READ filter NOTIFY filterChanged)

public:
    explicit CompletionProxyModel(CompletionModel *model, QObject *parent = nullptr);

    int count() const;

    // The prefix that an entry's display text or text must start with; none
    // shows every entry.
    QString filter() const;
    bool caseSensitive() const;
    // Stores both and filters again; the same text with the same flag
    // changes nothing.
    void setFilter(const QString &filter, bool caseSensitive);
    // Filters the update of the model that follows by these already, so
    // that candidates that the new filter drops are not sorted first;
    // nothing is announced until setFilter() is called with them after it.
    void prepareFilter(const QString &filter, bool caseSensitive);

    // The entry shown at that row; an empty one out of range.
    CompletionModel::Entry get(int row) const;

signals:
    // After every update of the model and every change of the filter, also
    // when the number of rows stays.
    void countChanged();
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QPointer<CompletionModel> m_model;
    QString m_filter;
    bool m_caseSensitive = true;
    // What the rows are filtered by; ahead of the announced filter between
    // prepareFilter() and setFilter().
    QString m_activeFilter;
    bool m_activeCaseSensitive = true;
};

#endif // COMPLETIONPROXYMODEL_H
