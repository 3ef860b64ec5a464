#ifndef SCRIPTS_H
#define SCRIPTS_H

#include "core/idhash.h"
#include "scripts/script.h"
#include "types/objectlist.h"

#include <QUuid>

// The scripts of the connected server, in the order they arrived. Rows
// change only through addScript, removeScript and clear, which the script
// manager calls; a renamed script reports a change of its name role.
class Scripts : public ObjectList<Script>
{
    Q_OBJECT

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleName = Qt::UserRole + 1
    };
    Q_ENUM(Roles)

    explicit Scripts(QObject *parent = nullptr);

    Q_INVOKABLE Script *get(int index) const;
    // The first script with that id, or null.
    Q_INVOKABLE Script *getScript(const QUuid &scriptId) const;

    // Appends the script as given and takes it over; the list does not look
    // at ids.
    void addScript(Script *script);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addScripts(const QList<Script *> &scripts);
    // Removes the first script with that id; an unknown id changes nothing.
    void removeScript(const QUuid &scriptId);
    // Empties the list; the scripts are deleted later.
    void clear();

private slots:
    void scriptNameChanged();

private:
    ObjectIndex<Script, HashedUuid> m_byId{this, [](const Script *s) { return HashedUuid(s->id()); }};
};

#endif // SCRIPTS_H
