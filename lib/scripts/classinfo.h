#ifndef CLASSINFO_H
#define CLASSINFO_H

#include <QString>
#include <QStringList>

// What the script editor knows of one name of the script language: an object
// type that a script may declare, a name followed by a dot (attached values
// and handlers), or a global script object.
struct ClassInfo
{
    QString name;
    // Assigned inside the type's block.
    QStringList properties;
    // Only read, through an id of the type.
    QStringList readOnlyProperties;
    QStringList methods;
    // Signal handlers ("onTriggered").
    QStringList events;
};

#endif // CLASSINFO_H
