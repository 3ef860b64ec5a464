#include "scripts/scripts.h"

Scripts::Scripts(QObject *parent)
    : ObjectList({
          {RoleId, "id", [](const Script *s) { return QVariant(s->id()); }},
          {RoleName, "name", [](const Script *s) { return QVariant(s->name()); }},
      }, parent)
{
}

Script *Scripts::get(int index) const
{
    return ObjectList::get(index);
}

Script *Scripts::getScript(const QUuid &scriptId) const
{
    return findFirst([&scriptId](const Script *s) { return s->id() == scriptId; });
}

void Scripts::addScript(Script *script)
{
    appendItem(script);
    connect(script, &Script::nameChanged, this, &Scripts::scriptNameChanged);
}

void Scripts::removeScript(const QUuid &scriptId)
{
    removeItemAt(rowOf(getScript(scriptId)));
}

void Scripts::clear()
{
    clearItems(Disposal::DeleteLater);
}

void Scripts::scriptNameChanged()
{
    if (auto *script = qobject_cast<Script *>(sender()))
        announceItemChange(script, {RoleName});
}
