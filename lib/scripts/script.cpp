/*
 * Holds a script's fixed id and its name, and announces the name only when it really changes.
 */
#include "scripts/script.h"

#include "core/assignchanged.h"

Script::Script(const QUuid &id, QObject *parent)
    : QObject(parent)
    , m_id(id)
{
}

QUuid Script::id() const
{
    return m_id;
}

QString Script::name() const
{
    return m_name;
}

void Script::setName(const QString &name)
{
    if (assignChanged(m_name, name))
        emit nameChanged();
}
