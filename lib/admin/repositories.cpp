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
    connect(repository, &Repository::enabledChanged, this, [this, repository]() {
        const int row = rowOf(repository);
        if (row >= 0)
            emit dataChanged(index(row), index(row), {RoleEnabled});
    });
    appendItem(repository);
}

void Repositories::removeRepository(const QString &repositoryId)
{
    removeFirst([&repositoryId](const Repository *r) { return r->id() == repositoryId; });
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
    return findFirst([&repositoryId](const Repository *r) { return r->id() == repositoryId; });
}
