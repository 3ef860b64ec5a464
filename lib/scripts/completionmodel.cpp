/*
 * Keeps the completion entries in a list and serves their fields to Qt views and QML by role.
 * update() swaps the whole list inside a model reset, and the reading methods see the new entries
 * from then on.
 */
#include "scripts/completionmodel.h"

bool CompletionModel::Entry::operator==(const Entry &other) const
{
    return text == other.text && displayText == other.displayText && decoration == other.decoration
            && decorationProperty == other.decorationProperty && trailingText == other.trailingText;
}

CompletionModel::CompletionModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int CompletionModel::count() const
{
    return int(m_entries.count());
}

int CompletionModel::rowCount(const QModelIndex &parent) const
{
    // A list: its rows have no children of their own.
    return parent.isValid() ? 0 : count();
}

QVariant CompletionModel::data(const QModelIndex &index, int role) const
{
    // An invalid index or a row past the end yields an empty variant, as does an unknown role
    // below.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.count())
        return QVariant();
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case RoleText:
        return entry.text;
    case RoleDisplayText:
        return entry.displayText;
    case RoleDecoration:
        return entry.decoration;
    case RoleDecorationProperty:
        return entry.decorationProperty;
    }
    return QVariant();
}

QHash<int, QByteArray> CompletionModel::roleNames() const
{
    return {{RoleText, "text"},
            {RoleDisplayText, "displayText"},
            {RoleDecoration, "decoration"},
            {RoleDecorationProperty, "decorationProperty"}};
}

void CompletionModel::update(const QList<Entry> &entries)
{
    // The assignment must stay between the two reset calls, so that views and proxies drop their
    // old rows.
    beginResetModel();
    m_entries = entries;
    endResetModel();
    emit countChanged();
}

CompletionModel::Entry CompletionModel::get(int row) const
{
    // value() supplies a default entry for a bad row.
    return m_entries.value(row);
}

const CompletionModel::Entry &CompletionModel::at(int row) const
{
    // Unlike get(), this needs a row from 0 to count() - 1, and the reference holds only until the
    // next update().
    return m_entries.at(row);
}
