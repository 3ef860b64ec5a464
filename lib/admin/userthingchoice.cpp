/*
 * Adds a tick to each row of a source list: the proxy passes the source's rows through and answers
 * one extra role, "chosen", from a set of ids. setThings finds the source's "id" role, idAt uses
 * it to turn a row into an id, and data, setChosen and allowedIds all go through idAt. A change of
 * the ticks is announced as dataChanged for the rows and then as chosenIdsChanged.
 */
#include "admin/userthingchoice.h"

namespace {
// Far above the roles of any list of things, so they stay as they are.
constexpr int ChosenRoleOffset = 1000;
}

UserThingChoice::UserThingChoice(QObject *parent)
    : QIdentityProxyModel(parent)
{
    // A reset may bring other role names, so the id role is looked up anew; -1 means the source
    // has none, and idAt then gives null ids.
    connect(this, &QAbstractItemModel::modelReset, this, [this]() {
        m_idRole = sourceModel() ? sourceModel()->roleNames().key(QByteArrayLiteral("id"), -1) : -1;
    });
}

void UserThingChoice::setThings(QAbstractItemModel *things)
{
    if (things == sourceModel())
        return;
    setSourceModel(things);
    m_idRole = things ? things->roleNames().key(QByteArrayLiteral("id"), -1) : -1;
    emit thingsChanged();
}

QList<QUuid> UserThingChoice::chosenIds() const
{
    return QList<QUuid>(m_chosen.cbegin(), m_chosen.cend());
}

void UserThingChoice::setChosenIds(const QList<QUuid> &ids)
{
    const IdSet chosen(ids.cbegin(), ids.cend());
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {chosenRole()});
    emit chosenIdsChanged();
}

void UserThingChoice::setChosen(int row, bool chosen)
{
    const QUuid id = idAt(row);
    // A row out of range gives a null id too, so no tick is stored for it.
    if (id.isNull() || m_chosen.contains(id) == chosen)
        return;
    if (chosen)
        m_chosen.insert(id);
    else
        m_chosen.remove(id);
    emit dataChanged(index(row, 0), index(row, 0), {chosenRole()});
    emit chosenIdsChanged();
}

QList<QUuid> UserThingChoice::allowedIds() const
{
    QList<QUuid> ids;
    for (int row = 0; row < rowCount(); ++row) {
        const QUuid id = idAt(row);
        if (m_chosen.contains(id))
            ids.append(id);
    }
    return ids;
}

bool UserThingChoice::sameAs(const QList<QUuid> &ids) const
{
    const QList<QUuid> allowed = allowedIds();
    return IdSet(allowed.cbegin(), allowed.cend()) == IdSet(ids.cbegin(), ids.cend());
}

QVariant UserThingChoice::data(const QModelIndex &index, int role) const
{
    if (role == chosenRole())
        return index.isValid() ? QVariant(m_chosen.contains(idAt(index.row()))) : QVariant();
    return QIdentityProxyModel::data(index, role);
}

QHash<int, QByteArray> UserThingChoice::roleNames() const
{
    QHash<int, QByteArray> roles = QIdentityProxyModel::roleNames();
    roles.insert(chosenRole(), QByteArrayLiteral("chosen"));
    return roles;
}

QUuid UserThingChoice::idAt(int row) const
{
    if (m_idRole < 0 || row < 0 || row >= rowCount())
        return QUuid();
    const QVariant id = QIdentityProxyModel::data(index(row, 0), m_idRole);
    // A value held as a QUuid is taken directly; otherwise its text is parsed, and text that is no
    // id gives a null one.
    return id.canConvert<QUuid>() && id.typeId() == QMetaType::QUuid ? id.toUuid() : QUuid::fromString(id.toString());
}

int UserThingChoice::chosenRole() const
{
    return Qt::UserRole + ChosenRoleOffset;
}
