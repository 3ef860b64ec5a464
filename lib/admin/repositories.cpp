/*
 * Presents repositories as rows of a list model with three roles, of which only the enabled one
 * can change. addRepositories() connects each repository's signal before appending it, and the
 * handler looks up the row anew on each signal, since earlier removals may have moved it. Lookup
 * by id goes through m_byId.
 */
#include "admin/repositories.h"

Repositories::Repositories(QObject *parent)
    : ObjectList({
          {RoleId, "id", [](const Repository *r) { return QVariant(r->id()); }},
          {RoleDisplayName, "displayName", [](const Repository *r) { return QVariant(r->displayName()); }},
          {RoleEnabled, "enabled", [](const Repository *r) { return QVariant(r->enabled()); }},
      }, parent)
{
}

void Repositories::addRepository(Repository *repository)
{
    addRepositories({repository});
}

void Repositories::addRepositories(const QList<Repository *> &repositories)
{
    for (Repository *repository : repositories) {
        connect(repository, &Repository::enabledChanged, this, [this, repository]() {
            const int row = rowOf(repository);
            // A repository that has left the list can still signal before its deferred deletion;
            // it has no row to announce.
            if (row >= 0)
                emit dataChanged(index(row), index(row), {RoleEnabled});
        });
    }
    appendItems({repositories.cbegin(), repositories.cend()});
}

void Repositories::removeRepository(const QString &repositoryId)
{
    // Removal goes by pointer, so another repository with the same id stays.
    if (const Repository *listed = getRepository(repositoryId))
        removeFirst([listed](const Repository *r) { return r == listed; });
}

void Repositories::clear()
{
    clearAndDeleteLater();
}

Repository *Repositories::get(int index) const
{
    return ObjectList::get(index);
}

Repository *Repositories::getRepository(const QString &repositoryId) const
{
    return m_byId.value(repositoryId);
}
