/*
 * Keeps scripts as rows with an id and a name role, finds them by id, and turns a script's name
 * signal into a change of its row.
 */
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
    return m_byId.value(scriptId);
}

void Scripts::addScript(Script *script)
{
    // Goes through the bulk path, so that a single script gets its name signal connected too.
    addScripts({script});
}

void Scripts::addScripts(const QList<Script *> &scripts)
{
    appendItems({scripts.cbegin(), scripts.cend()});
    for (Script *script : scripts)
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
    // The signal carries no script, so sender() has to tell which one was renamed.
    if (auto *script = qobject_cast<Script *>(sender()))
        announceItemChange(script, {RoleName});
}
