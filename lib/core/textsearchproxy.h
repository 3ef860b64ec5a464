#ifndef TEXTSEARCHPROXY_H
#define TEXTSEARCHPROXY_H

#include "core/objectlistproxybase.h"

#include <QCollator>
#include <QHash>
#include <QMetaMethod>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

// A list made easy to search and keep in view: the rows of a list whose
// values under any of searchKeys contain filterText (case-insensitive,
// surrounding spaces ignored), sorted by the value under sortKey and, where
// two rows have the same value, by tieKey, so that rows do not swap places
// when the list changes. A key names a property of the row's object (read
// through the list's invokable get(int)) or else one of the list's role
// names. Without sortKey the list's own order stays. Any list model will
// do, also another proxy.
class TextSearchProxy : public ObjectListProxyBase
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *list READ list WRITE setList NOTIFY listChanged)
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
    Q_PROPERTY(QStringList searchKeys READ searchKeys WRITE setSearchKeys NOTIFY searchKeysChanged)
    Q_PROPERTY(QString sortKey READ sortKey WRITE setSortKey NOTIFY sortKeyChanged)
    Q_PROPERTY(QString tieKey READ tieKey WRITE setTieKey NOTIFY tieKeyChanged)

public:
    explicit TextSearchProxy(QObject *parent = nullptr);

    QAbstractItemModel *list() const;
    void setList(QAbstractItemModel *list);

    QString filterText() const;
    void setFilterText(const QString &filterText);

    QStringList searchKeys() const;
    void setSearchKeys(const QStringList &searchKeys);

    QString sortKey() const;
    void setSortKey(const QString &sortKey);

    QString tieKey() const;
    void setTieKey(const QString &tieKey);

    // The object shown at that row; null out of range or when the list has
    // no objects behind its rows.
    Q_INVOKABLE QObject *get(int index) const;

    // The value under key for that row of the list: the property of the
    // row's object, else the role of that name; invalid when neither exists.
    QVariant valueAt(int sourceRow, const QString &key) const;

    // A value as the text a search looks in: lists and maps give their
    // entries, one per line.
    static QString searchableText(const QVariant &value);

signals:
    void listChanged();
    void filterTextChanged();
    void searchKeysChanged();
    void sortKeyChanged();
    void tieKeyChanged();

protected:
    // Whether that row of the list shows for the trimmed, non-empty needle.
    virtual bool rowMatches(int sourceRow, const QString &needle) const;

    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    int compareValues(const QVariant &left, const QVariant &right) const;
    QObject *itemOfListRow(int sourceRow) const;
    void resort();
    // Whether a change of those roles of the list can move or hide a row.
    bool touchesKeys(const QList<int> &roles) const;

    QPointer<QAbstractItemModel> m_list;
    QMetaMethod m_getter;
    // The property of each key on each kind of row object (-1: a role).
    mutable QHash<QPair<const QMetaObject *, QString>, int> m_propertyIndexes;
    QMetaObject::Connection m_listDestroyed;
    QMetaObject::Connection m_listDataChanged;
    QString m_filterText;
    QStringList m_searchKeys;
    QString m_sortKey;
    QString m_tieKey;
    QCollator m_collator;
};

#endif // TEXTSEARCHPROXY_H
