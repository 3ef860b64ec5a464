#ifndef METATYPETEXT_H
#define METATYPETEXT_H

#include <QMetaType>
#include <QString>

// The name of a meta type as the type texts of the catalogue use it ("bool",
// "int", "QString", "QColor"); empty for a type without a name.
QString metaTypeText(QMetaType::Type type);

#endif // METATYPETEXT_H
