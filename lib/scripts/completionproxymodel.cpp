#include "scripts/completionproxymodel.h"


namespace {

// Kinds missing here rank before all of these. The six differ in length,
// which the sort, ranking every entry many times, looks at first.
int rank(const QString &decoration)
{
    const auto is = [&decoration](QLatin1String kind) { return decoration == kind; };
    switch (decoration.size()) {
    case 8:
        return is(QLatin1String("property")) ? 0 : -1;
    case 6:
        return is(QLatin1String("method")) ? 1 : -1;
    case 5:
        return is(QLatin1String("event")) ? 2 : -1;
    case 4:
        return is(QLatin1String("type")) ? 3 : -1;
    case 16:
        return is(QLatin1String("attachedProperty")) ? 4 : -1;
    case 7:
        return is(QLatin1String("keyword")) ? 5 : -1;
    }
    return -1;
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
    // Prepared, the rows were filtered by it when the model was updated.
    if (m_activeFilter != filter || m_activeCaseSensitive != caseSensitive) {
        prepareFilter(filter, caseSensitive);
        invalidateFilter();
    }
    emit countChanged();
}

void CompletionProxyModel::prepareFilter(const QString &filter, bool caseSensitive)
{
    m_activeFilter = filter;
    m_activeCaseSensitive = caseSensitive;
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
    if (m_activeFilter.isEmpty() || !m_model)
        return true;
    // Case folding rather than lowering both sides: the same for the letters
    // of names, and no copy of every entry at every key press.
    const CompletionModel::Entry &entry = m_model->at(sourceRow);
    const Qt::CaseSensitivity sensitivity = m_activeCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return entry.displayText.startsWith(m_activeFilter, sensitivity)
            || entry.text.startsWith(m_activeFilter, sensitivity);
}

bool CompletionProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!m_model)
        return false;
    const CompletionModel::Entry &leftEntry = m_model->at(left.row());
    const CompletionModel::Entry &rightEntry = m_model->at(right.row());
    const int leftRank = rank(leftEntry.decoration);
    const int rightRank = rank(rightEntry.decoration);
    if (leftRank != rightRank)
        return leftRank < rightRank;
    // QString's operator< compares UTF-16 code units, capitals first.
    return leftEntry.displayText < rightEntry.displayText;
}
