#ifndef USERTHINGCHOICE_H
#define USERTHINGCHOICE_H

#include "core/idhash.h"

#include <QIdentityProxyModel>
#include <QList>
#include <QSet>
#include <QUuid>

// The things of a server as a list to tick for one account: every row of the
// source (any list with an "id" role holding a thing id) with whether the
// account may reach it. Ids the account holds for things the server no
// longer has are kept while the dialog is open but never sent back.
class UserThingChoice : public QIdentityProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *things READ sourceModel WRITE setThings NOTIFY thingsChanged)
    Q_PROPERTY(QList<QUuid> chosenIds READ chosenIds WRITE setChosenIds NOTIFY chosenIdsChanged)

public:
    explicit UserThingChoice(QObject *parent = nullptr);

    void setThings(QAbstractItemModel *things);

    QList<QUuid> chosenIds() const;
    void setChosenIds(const QList<QUuid> &ids);

    Q_INVOKABLE void setChosen(int row, bool chosen);
    // The chosen things the server has, in the server's order.
    Q_INVOKABLE QList<QUuid> allowedIds() const;
    // Whether the chosen things are those of ids, in any order.
    Q_INVOKABLE bool sameAs(const QList<QUuid> &ids) const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void thingsChanged();
    void chosenIdsChanged();

private:
    QUuid idAt(int row) const;
    int chosenRole() const;

    IdSet m_chosen;
    int m_idRole = -1;
};

#endif // USERTHINGCHOICE_H
