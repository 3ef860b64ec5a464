/*
 * Sorts and filters the rows of one category list. Setting the list starts the ascending sort by
 * name; setting the filter text compiles it once, after which filterAcceptsRow tests the name and
 * the display name of a row against it.
 */
#include "admin/serverloggingcategoriesproxy.h"

ServerLoggingCategoriesProxy::ServerLoggingCategoriesProxy(QObject *parent)
    : ObjectListProxy(parent)
{
    setDynamicSortFilter(true);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(ServerLoggingCategories::RoleName);
}

ServerLoggingCategories *ServerLoggingCategoriesProxy::categories() const
{
    return m_categories;
}

void ServerLoggingCategoriesProxy::setCategories(ServerLoggingCategories *categories)
{
    if (m_categories == categories)
        return;
    // Stored before the source list is set, as filterAcceptsRow reads the rows through this
    // pointer and rejects them while it is null.
    m_categories = categories;
    setSourceList(categories);
    sort(0, Qt::AscendingOrder);
    emit categoriesChanged();
}

QString ServerLoggingCategoriesProxy::filterRegularExpression() const
{
    return m_filterText;
}

void ServerLoggingCategoriesProxy::setFilterRegularExpression(const QString &filterRegularExpression)
{
    if (m_filterText == filterRegularExpression)
        return;
    // The text and its compiled form are both in place before refilter, as filterAcceptsRow uses
    // the two together.
    m_filterText = filterRegularExpression;
    m_filter = QRegularExpression(filterRegularExpression, QRegularExpression::CaseInsensitiveOption);
    emit filterRegularExpressionChanged();
    refilter();
}

ServerLoggingCategory *ServerLoggingCategoriesProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool ServerLoggingCategoriesProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_categories)
        return false;
    if (m_filterText.isEmpty())
        return true;
    // What is typed may follow the words shown as well as the name.
    const QModelIndex row = m_categories->index(sourceRow, 0, sourceParent);
    for (const int role : {ServerLoggingCategories::RoleName, ServerLoggingCategories::RoleDisplayName}) {
        const QString name = m_categories->data(row, role).toString();
        // A half-typed "mqtt(" is no valid expression and is looked for as plain text, while
        // "mq.t" is valid and finds "MQTT".
        if (m_filter.isValid() ? m_filter.match(name).hasMatch() : name.contains(m_filterText, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool ServerLoggingCategoriesProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (!sourceModel())
        return false;
    const QString leftName = left.data(sortRole()).toString();
    const QString rightName = right.data(sortRole()).toString();
    int order = leftName.compare(rightName, Qt::CaseInsensitive);
    // Names equal but for case: upper case first, as its code units are lower.
    if (order == 0)
        order = leftName.compare(rightName, Qt::CaseSensitive);
    // Equal names give false in both directions, as a strict ordering needs.
    return order < 0;
}
