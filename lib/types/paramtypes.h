#ifndef PARAMTYPES_H
#define PARAMTYPES_H

#include "core/idhash.h"
#include "types/lazyobjectindex.h"
#include "types/objectlist.h"
#include "types/paramtype.h"

// The parameter types of a class, event, action or plugin. Clearing keeps
// the removed types alive as children of the list. Role 4 is not used.
class ParamTypes : public ObjectList<ParamType>
{
    Q_OBJECT

public:
    explicit ParamTypes(QObject *parent = nullptr);

    QList<ParamType *> paramTypes() const;

    Q_INVOKABLE ParamType *getParamType(const QUuid &id) const;
    Q_INVOKABLE ParamType *findByName(const QString &name) const;

    void addParamType(ParamType *paramType);
    void clearModel();

private:
    // A class's types are looked up per state of every thing and per entry
    // that a page or a log shows. Ids and names are set before a type is
    // listed and stay as they are.
    LazyObjectIndex<ParamType, HashedUuid> m_byId{this, [](const ParamType *t) { return HashedUuid(t->id()); }};
    LazyObjectIndex<ParamType, QString> m_byName{this, [](const ParamType *t) { return t->name(); }};
};

#endif // PARAMTYPES_H
