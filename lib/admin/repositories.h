#ifndef REPOSITORIES_H
#define REPOSITORIES_H

#include "admin/repository.h"
#include "types/objectlist.h"

// The server's package repositories in the order they arrived. Switching
// one on or off is announced as a change of its enabled role; repositories
// that leave the list are deleted later.
class Repositories : public ObjectList<Repository>
{
    Q_OBJECT

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleDisplayName = Qt::UserRole + 1,
        RoleEnabled = Qt::UserRole + 2
    };
    Q_ENUM(Roles)

    explicit Repositories(QObject *parent = nullptr);

    // Takes ownership and appends, also when the id is listed already.
    void addRepository(Repository *repository);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addRepositories(const QList<Repository *> &repositories);
    // Removes the first repository with that id; nothing for an unknown id.
    void removeRepository(const QString &repositoryId);
    void clear();

    Q_INVOKABLE Repository *get(int index) const;
    // The first repository with that id, or null.
    Q_INVOKABLE Repository *getRepository(const QString &repositoryId) const;

private:
    ObjectIndex<Repository, QString> m_byId{this, [](const Repository *r) { return r->id(); }};
};

#endif // REPOSITORIES_H
