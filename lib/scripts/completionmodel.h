#ifndef COMPLETIONMODEL_H
#define COMPLETIONMODEL_H

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The candidates that the script editor may complete at the cursor, as the
// context analysis of CodeCompletion found them, in the order found. Only
// update() changes them, and always all at once.
class CompletionModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Entry
    {
        // Inserted before the cursor when the entry is chosen.
        QString text;
        // Shown in the list, and matched by the filter.
        QString displayText;
        // The kind: "property", "method", "event", "type",
        // "attachedProperty", "keyword", "id", "thing", "stateType",
        // "actionType", "eventType" or "interface".
        QString decoration;
        // What the kind's marker needs: a thing's interfaces joined with ",",
        // an interface's name.
        QString decorationProperty;
        // Inserted after the cursor when the entry is chosen.
        QString trailingText;

        bool operator==(const Entry &other) const;
    };

    enum Roles {
        RoleText = Qt::UserRole,
        RoleDisplayText = Qt::DisplayRole,
        RoleDecoration = Qt::DecorationRole,
        RoleDecorationProperty = Qt::DecorationPropertyRole
    };
    Q_ENUM(Roles)

    explicit CompletionModel(QObject *parent = nullptr);

    int count() const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces every entry; countChanged follows each call, also when the
    // number of entries stays.
    void update(const QList<Entry> &entries);

    // The entry at that row; an empty one out of range.
    Entry get(int row) const;
    // The entry at a row of the model, without a copy.
    const Entry &at(int row) const;

signals:
    void countChanged();

private:
    QList<Entry> m_entries;
};

#endif // COMPLETIONMODEL_H
