#ifndef BLOCKINFO_H
#define BLOCKINFO_H

#include <QHash>
#include <QString>
#include <QStringList>

// One braced block of a script around a text position, as the editor's
// scans see it: found by counting braces and split at colons and
// semicolons, without parsing the script.
struct BlockInfo
{
    // Whether an opening brace was found before the position.
    bool valid = false;
    // The last blank-separated word of the opening brace's line once the
    // brace and the blanks around it are gone: "ThingAction", "onTriggered:"
    // (a handler), "toggle()" (a function).
    QString typeName;
    // name: value statements directly in the block, the value without quotes
    // and without a trailing comment; a later one replaces an earlier one.
    QHash<QString, QString> propertyValues;
    // Functions declared directly in the block, in text order.
    QStringList functionNames;
    // Just after the opening brace.
    int start = -1;
    // Just after the matching closing brace; -1 when the block is not closed.
    int end = -1;
};

#endif // BLOCKINFO_H
