#ifndef JSONVARIANT_H
#define JSONVARIANT_H

#include <QJsonObject>
#include <QVariantMap>

class WorkStop;

// A parsed JSON object as a variant map, the same one that
// QJsonObject::toVariantMap() gives, built while the object is taken apart:
// each nested object or array is freed as soon as its variant exists, so a
// large message is not held twice over (document and map) until the end.
//
// The object must not be shared with any other QJsonDocument, QJsonObject or
// QJsonValue, or taking it apart copies it first; pass it in with std::move
// after dropping the document it came from.
namespace JsonVariant {

QVariantMap takeMap(QJsonObject &&object);
// The same, ended early with part of the map once stop says so: the caller
// asks stop whether the map is whole.
QVariantMap takeMap(QJsonObject &&object, WorkStop &stop);

} // namespace JsonVariant

#endif // JSONVARIANT_H
