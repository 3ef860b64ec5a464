/*
 * Filters and sorts the rows of a list by keys given as text. Both filterAcceptsRow() and
 * lessThan() read through valueAt(), which takes a key as a property of the row's object or,
 * failing that, as a role of the model. A new filter text or new search keys run the filter again,
 * while new sort or tie keys go through resort(). Changed data in the list invalidates the proxy
 * when touchesKeys() finds that a key in use may be affected.
 */
#include "core/textsearchproxy.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaMethod>
#include <QUuid>

namespace {

// The list's own invokable get(int), which the lists and proxies of every
// area have, each with its own item type; invalid where there is none.
QMetaMethod getterOf(const QAbstractItemModel *list)
{
    const QMetaObject *meta = list->metaObject();
    const int methodIndex = meta->indexOfMethod("get(int)");
    if (methodIndex < 0)
        return {};
    const QMetaMethod method = meta->method(methodIndex);
    // The result is received in a pointer, so a get(int) whose return type is no pointer counts as
    // none.
    return QByteArray(method.typeName()).endsWith('*') ? method : QMetaMethod();
}

QObject *objectThrough(const QMetaMethod &getter, const QAbstractItemModel *list, int row)
{
    if (!getter.isValid())
        return nullptr;
    // Stays null when the call fails. The return argument carries the getter's own type name
    // because invoke() compares it with the declared one, and a returned value needs a direct
    // call.
    QObject *item = nullptr;
    getter.invoke(const_cast<QAbstractItemModel *>(list), Qt::DirectConnection,
                  QGenericReturnArgument(getter.typeName(), &item), Q_ARG(int, row));
    return item;
}

// The object behind a row, through the list's get(int).
QObject *objectAt(const QAbstractItemModel *list, int row)
{
    // Looks the getter up on each call: the reader handed to setSourceList() is a plain function
    // and cannot carry the one kept in m_getter.
    return objectThrough(getterOf(list), list, row);
}

bool isNumber(const QVariant &value)
{
    // A bool is not among these, so it is compared by its text, "false" before "true".
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Double: case QMetaType::Float: case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

TextSearchProxy::TextSearchProxy(QObject *parent)
    : ObjectListProxyBase(parent)
    // The C locale's collation is plain code-point order, without case or
    // number rules: a session without a locale sorts as English does.
    , m_collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    // "Node 2" before "Node 10", as a person counts.
    m_collator.setNumericMode(true);
}

QAbstractItemModel *TextSearchProxy::list() const
{
    return m_list;
}

void TextSearchProxy::setList(QAbstractItemModel *list)
{
    if (m_list == list)
        return;
    disconnect(m_listDestroyed);
    disconnect(m_listDataChanged);
    // The list, its getter and the emptied cache must be in place before setSourceList(): the
    // model reset it causes makes the base class count the rows, which already runs the filter and
    // so valueAt().
    m_list = list;
    m_getter = list ? getterOf(list) : QMetaMethod();
    m_propertyIndexes.clear();
    setSourceList(list, &objectAt);
    if (list) {
        m_listDestroyed = connect(list, &QObject::destroyed, this, &TextSearchProxy::listChanged);
        // The base class looks again only when its own filter or sort role
        // changed; the keys here are other roles.
        m_listDataChanged = connect(list, &QAbstractItemModel::dataChanged, this,
                                    [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                                        if (touchesKeys(roles))
                                            invalidate();
                                    });
    }
    resort();
    emit listChanged();
}

QString TextSearchProxy::filterText() const
{
    return m_filterText;
}

void TextSearchProxy::setFilterText(const QString &filterText)
{
    if (m_filterText == filterText)
        return;
    m_filterText = filterText;
    // Announced before the filter runs, so a handler still finds the rows of the previous text.
    emit filterTextChanged();
    refilter();
}

QStringList TextSearchProxy::searchKeys() const
{
    return m_searchKeys;
}

void TextSearchProxy::setSearchKeys(const QStringList &searchKeys)
{
    if (m_searchKeys == searchKeys)
        return;
    m_searchKeys = searchKeys;
    emit searchKeysChanged();
    refilter();
}

QString TextSearchProxy::sortKey() const
{
    return m_sortKey;
}

void TextSearchProxy::setSortKey(const QString &sortKey)
{
    if (m_sortKey == sortKey)
        return;
    m_sortKey = sortKey;
    emit sortKeyChanged();
    resort();
}

QString TextSearchProxy::tieKey() const
{
    return m_tieKey;
}

void TextSearchProxy::setTieKey(const QString &tieKey)
{
    if (m_tieKey == tieKey)
        return;
    m_tieKey = tieKey;
    emit tieKeyChanged();
    resort();
}

// The index is a row of the proxy, which itemAt() maps to the source; valueAt() and
// itemOfListRow() take source rows.
QObject *TextSearchProxy::get(int index) const
{
    return itemAt(index);
}

QVariant TextSearchProxy::valueAt(int sourceRow, const QString &key) const
{
    // An invalid variant stands for no value; its text is empty, so it matches no search, and two
    // of them compare as equal.
    if (!m_list || key.isEmpty() || sourceRow < 0 || sourceRow >= m_list->rowCount())
        return {};
    // A sort asks for two values at each of its n log n comparisons: the
    // row's object comes through itemAt(), which knows the list's get(int),
    // and a key's property is looked up once per kind of object.
    if (const QObject *item = itemOfListRow(sourceRow)) {
        const QMetaObject *meta = item->metaObject();
        const auto known = m_propertyIndexes.constFind({meta, key});
        // An index of -1 is cached as well, so a key that is no property of this kind of object is
        // not looked up again for each row.
        const int property = known != m_propertyIndexes.cend()
                ? *known
                : *m_propertyIndexes.insert({meta, key}, meta->indexOfProperty(key.toUtf8().constData()));
        if (property >= 0)
            return meta->property(property).read(item);
    }
    // Reached when the row gives no object or its object lacks the property; a property therefore
    // wins over a role of the same name.
    const QHash<int, QByteArray> roles = m_list->roleNames();
    for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
        if (role.value() == key.toUtf8())
            return m_list->data(m_list->index(sourceRow, 0), role.key());
    }
    return {};
}

QObject *TextSearchProxy::itemOfListRow(int sourceRow) const
{
    return objectThrough(m_getter, m_list, sourceRow);
}

// Gives the text used for both searching and comparing. Nested lists and maps are flattened by
// recursion, a map by its values without its keys. The line break between entries keeps a needle
// from matching across two of them: "ab" and "cd" do not match "bc".
QString TextSearchProxy::searchableText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QStringList texts;
        for (const QVariant &entry : value.toList())
            texts.append(searchableText(entry));
        return texts.join(QLatin1Char('\n'));
    }
    case QMetaType::QVariantMap: {
        QStringList texts;
        for (const QVariant &entry : value.toMap())
            texts.append(searchableText(entry));
        return texts.join(QLatin1Char('\n'));
    }
    case QMetaType::QUuid:
        return value.toUuid().toString(QUuid::WithoutBraces);
    default:
        return value.toString();
    }
}

// One matching key is enough, but the needle is not split into words: "kitchen lamp" must stand as
// a whole within the text of one key. The caller passes a needle that is not empty.
bool TextSearchProxy::rowMatches(int sourceRow, const QString &needle) const
{
    for (const QString &key : m_searchKeys) {
        if (searchableText(valueAt(sourceRow, key)).contains(needle, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool TextSearchProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const QString needle = m_filterText.trimmed();
    // A text of spaces alone hides nothing, and neither does a text without keys to search.
    if (needle.isEmpty() || m_searchKeys.isEmpty())
        return true;
    return rowMatches(sourceRow, needle);
}

// Orders by the sort key, then the tie key, then the source row. Two rows named "Lamp" with tie
// values 3 and 1 give order 0, then 1, so the row with 1 comes first.
bool TextSearchProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    int order = compareValues(valueAt(left.row(), m_sortKey), valueAt(right.row(), m_sortKey));
    if (order == 0)
        order = compareValues(valueAt(left.row(), m_tieKey), valueAt(right.row(), m_tieKey));
    // Falling back to the source row leaves no two different rows equal, so full ties keep the
    // order of the list; an empty tie key leads here too.
    return order != 0 ? order < 0 : left.row() < right.row();
}

int TextSearchProxy::compareValues(const QVariant &left, const QVariant &right) const
{
    // Numbers of different types meet as doubles: an int 2 against a double 2.5 gives -1. A number
    // against a text is compared as text below.
    if (isNumber(left) && isNumber(right)) {
        const double a = left.toDouble();
        const double b = right.toDouble();
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    // Dates compare as moments in time, not by their printed form.
    if (left.typeId() == QMetaType::QDateTime && right.typeId() == QMetaType::QDateTime) {
        const QDateTime a = left.toDateTime();
        const QDateTime b = right.toDateTime();
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    // Spellings the collator calls equal ("Kitchen", "KITCHEN") are the same
    // name: the tie key orders them.
    return m_collator.compare(searchableText(left), searchableText(right));
}

void TextSearchProxy::resort()
{
    if (m_sortKey.isEmpty()) {
        // Column -1 makes the base class return to the order of the source; the tie key has no
        // effect then.
        sort(-1);
        return;
    }
    // Column 0 only switches sorting on, as lessThan() looks at rows alone. sort() may return at
    // once when column and order are unchanged, so invalidate() is needed to apply a new key.
    sort(0);
    invalidate();
}

bool TextSearchProxy::touchesKeys(const QList<int> &roles) const
{
    const bool searching = !m_filterText.trimmed().isEmpty() && !m_searchKeys.isEmpty();
    if (!m_list || (!searching && m_sortKey.isEmpty()))
        return false;
    // By Qt's convention an empty list of roles means that any of them may have changed.
    if (roles.isEmpty())
        return true;
    const QHash<int, QByteArray> names = m_list->roleNames();
    for (int role : roles) {
        const QString name = QString::fromUtf8(names.value(role));
        // A role without a name must be skipped, or it would equal an empty sort or tie key and
        // cause a needless invalidation.
        if (name.isEmpty())
            continue;
        if ((searching && m_searchKeys.contains(name)) || name == m_sortKey || name == m_tieKey)
            return true;
    }
    return false;
}
