/*
 * Looks the name up in Qt's meta type registry, where a null name becomes an empty string.
 */
#include "core/metatypetext.h"

QString metaTypeText(QMetaType::Type type)
{
    return QString::fromLatin1(QMetaType(type).name());
}
