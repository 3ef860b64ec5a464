#include "scripts/completionproxymodel.h"

#include <QStringList>

namespace {

// Kinds missing here rank before all of these.
int rank(const QString &decoration)
{
    static const QStringList order{QStringLiteral("property"), QStringLiteral("method"), QStringLiteral("event"),
                                   QStringLiteral("type"),     QStringLiteral("attachedProperty"),
                                   QStringLiteral("keyword")};
    return int(order.indexOf(decoration));
}

} // namespace

CompletionProxyModel::CompletionProxyModel(CompletionModel *model, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_model(model)
{
    setSourceModel(model);
    connect(model, &CompletionModel::countChanged, this, &CompletionProxyModel::countChanged);
    sort(0, Qt::AscendingOrder);
}

int CompletionProxyModel::count() const
{
    return rowCount();
}

QString CompletionProxyModel::filter() const
{
    return m_filter;
}

bool CompletionProxyModel::caseSensitive() const
{
    return m_caseSensitive;
}

void CompletionProxyModel::setFilter(const QString &filter, bool caseSensitive)
{
    if (m_filter == filter && m_caseSensitive == caseSensitive)
        return;
    m_filter = filter;
    m_caseSensitive = caseSensitive;
    emit filterChanged();
    invalidateFilter();
    emit countChanged();
}

CompletionModel::Entry CompletionProxyModel::get(int row) const
{
    if (!m_model || row < 0 || row >= rowCount())
        return CompletionModel::Entry();
    return m_model->get(mapToSource(index(row, 0)).row());
}

bool CompletionProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    if (m_filter.isEmpty() || !m_model)
        return true;
    const CompletionModel::Entry entry = m_model->get(sourceRow);
    if (m_caseSensitive)
        return entry.displayText.startsWith(m_filter) || entry.text.startsWith(m_filter);
    const QString filter = m_filter.toLower();
    return entry.displayText.toLower().startsWith(filter) || entry.text.toLower().startsWith(filter);
}

bool CompletionProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!m_model)
        return false;
    const CompletionModel::Entry leftEntry = m_model->get(left.row());
    const CompletionModel::Entry rightEntry = m_model->get(right.row());
    const int leftRank = rank(leftEntry.decoration);
    const int rightRank = rank(rightEntry.decoration);
    if (leftRank != rightRank)
        return leftRank < rightRank;
    // QString's operator< compares UTF-16 code units, capitals first.
    return leftEntry.displayText < rightEntry.displayText;
}
