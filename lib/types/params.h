#ifndef PARAMS_H
#define PARAMS_H

#include "core/idhash.h"
#include "types/lazyobjectindex.h"
#include "types/objectlist.h"
#include "types/param.h"

// The parameter or setting values of a thing. Clearing keeps the removed
// params alive as children of the list.
class Params : public ObjectList<Param>
{
    Q_OBJECT

public:
    explicit Params(QObject *parent = nullptr);

    QList<Param *> params() const;

    // Both equal the row count, like the count property.
    Q_INVOKABLE int count() const;
    Q_INVOKABLE int paramCount() const;

    Q_INVOKABLE Param *getParam(const QUuid &paramTypeId) const;

    Q_INVOKABLE void addParam(Param *param);
    // Adds them as one insertion of rows.
    void addParams(const QList<Param *> &params);
    void clearModel();

    // Called by a param whose parent is this list when its type id changed.
    void announceParamTypeIdChange();

private:
    // A thing's params are looked up per entry of every reply and
    // notification that brings them.
    LazyObjectIndex<Param, HashedUuid> m_byParamTypeId{this, [](const Param *p) { return HashedUuid(p->paramTypeId()); }};
};

#endif // PARAMS_H
