#ifndef MANYVALUES_H
#define MANYVALUES_H

#include <QByteArray>
#include <QMetaType>

// JSON values of many small values, in the shapes that cost the most once
// read for the bytes they take, as a hostile server would send them. Every
// value counts: each element of an array, each member of an object, and
// the value itself.
namespace ManyValues {

enum class Shape {
    // [0,0,...]
    Zeros,
    // [{"a":0},{"a":0},...]: two values each
    OneKeyObjects,
    // [[],[],...]
    EmptyArrays,
    // [{},{},...]
    EmptyObjects,
    // {"0":0,"1":0,...}: one object, each member of its own name
    WideObject,
};

// A value of this shape that holds count values, itself among them (one
// more for one-key objects when count is even).
inline QByteArray value(Shape shape, qsizetype count)
{
    const qsizetype inside = count - 1;
    QByteArray item;
    qsizetype items = inside;
    switch (shape) {
    case Shape::Zeros:
        item = "0";
        break;
    case Shape::OneKeyObjects:
        item = "{\"a\":0}";
        items = (inside + 1) / 2;
        break;
    case Shape::EmptyArrays:
        item = "[]";
        break;
    case Shape::EmptyObjects:
        item = "{}";
        break;
    case Shape::WideObject: {
        QByteArray text;
        text.reserve(items * 10 + 2);
        text += '{';
        for (qsizetype i = 0; i < items; ++i)
            text += (i > 0 ? ",\"" : "\"") + QByteArray::number(i, 36) + "\":0";
        text += '}';
        return text;
    }
    }
    if (items == 0)
        return "[]";
    return '[' + (item + ',').repeated(items - 1) + item + ']';
}

} // namespace ManyValues

Q_DECLARE_METATYPE(ManyValues::Shape)

#endif // MANYVALUES_H
