#ifndef PARAMWIREFORM_H
#define PARAMWIREFORM_H

#include <QVariantMap>

class Param;

// One parameter on the wire: {"paramTypeId": uuid, "value": any}. The same
// form carries thing params, settings, action, discovery and plugin params.
class ParamWireForm
{
public:
    // Sets the param's type id, then its value.
    static void unpackParam(const QVariantMap &paramMap, Param *param);
    // The type id goes in as a uuid value, which the request writer puts on
    // the wire without braces.
    static QVariantMap packParam(const Param *param);
};

#endif // PARAMWIREFORM_H
