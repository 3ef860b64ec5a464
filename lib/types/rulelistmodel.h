#ifndef RULELISTMODEL_H
#define RULELISTMODEL_H

#include <QAbstractListModel>
#include <QList>

// The list-model contract of the rule lists: an ordered list of owned
// objects, rows in insertion order, `count`, null for rows out of range,
// removal that ignores rows that do not exist. Each list adds its typed
// accessors, its roles (numbered from 0) and its own operations.
class RuleListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    int count() const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Empties the list in a model reset and releases every item later;
    // countChanged is emitted also when the list was empty.
    void clear();

signals:
    void countChanged();

protected:
    explicit RuleListModel(QObject *parent = nullptr);

    // The value of role for one item; rows are checked before. Lists without
    // roles of their own keep the default, an invalid value.
    virtual QVariant itemData(QObject *item, int role) const;

    QObject *itemAt(int row) const;
    int rowOf(const QObject *item) const;
    // The list becomes the item's parent; one row is appended.
    void appendItem(QObject *item);
    // Hands the item out without parent; null (and no change) for a row
    // that does not exist.
    QObject *takeItem(int row);
    // takeItem, then the item is released on the next turn of the event loop.
    void removeItem(int row);
    // Announces a change of the given roles of the item's row; false when
    // the item is not in the list.
    bool itemChanged(QObject *item, const QList<int> &roles);

private:
    QList<QObject *> m_items;
};

#endif // RULELISTMODEL_H
