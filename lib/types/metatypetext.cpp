#include "types/metatypetext.h"

#include <QColor>

QString metaTypeText(QMetaType::Type type)
{
    // QtGui names its types (QColor) only once it is loaded. A call into it
    // keeps it loaded with this library, also in programs without a
    // graphical application object.
    static const QString loadsGui = QColor(Qt::black).name();
    Q_UNUSED(loadsGui)
    return QString::fromLatin1(QMetaType(type).name());
}
