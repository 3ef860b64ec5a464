#ifndef TEMPLATEINTERFACES_H
#define TEMPLATEINTERFACES_H

#include <QString>
#include <QStringList>

// The interface names of a template list's items in list order, each once
// (the first occurrence stays).
template<typename List>
QStringList uniqueInterfaceNames(const List *list)
{
    QStringList names;
    for (const auto *item : list->items()) {
        if (!names.contains(item->interfaceName()))
            names.append(item->interfaceName());
    }
    return names;
}

#endif // TEMPLATEINTERFACES_H
