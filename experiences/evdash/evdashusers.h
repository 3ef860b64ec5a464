#ifndef EVDASHUSERS_H
#define EVDASHUSERS_H

#include <QAbstractListModel>
#include <QStringList>

// The names of the accounts that may log in to the server's EV dashboard,
// free of duplicates and in locale-aware order as long as only its own
// operations fill it. One role, "name", also served as the display role.
class EvDashUsers : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles { RoleName = Qt::UserRole + 2 };
    Q_ENUM(Roles)

    explicit EvDashUsers(QObject *parent = nullptr);
    // Takes the list as it is, neither sorted nor cleaned.
    EvDashUsers(const QStringList &users, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the names in one reset; nothing happens when the cleaned,
    // sorted list is the one shown.
    void setUsers(const QStringList &users);
    // Inserts a name at its place; an empty name or one listed is ignored.
    void addUser(const QString &username);
    void removeUser(const QString &username);

private:
    QStringList m_users;
};

#endif // EVDASHUSERS_H
