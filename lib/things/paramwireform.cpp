/*
 * Translates between a Param and its two-key map; a key absent from the map unpacks as a null id
 * or an invalid value.
 */
#include "things/paramwireform.h"

#include "types/param.h"

void ParamWireForm::unpackParam(const QVariantMap &paramMap, Param *param)
{
    param->setParamTypeId(paramMap.value(QStringLiteral("paramTypeId")).toUuid());
    param->setValue(paramMap.value(QStringLiteral("value")));
}

QVariantMap ParamWireForm::packParam(const Param *param)
{
    return {
        {QStringLiteral("paramTypeId"), param->paramTypeId()},
        {QStringLiteral("value"), param->value()},
    };
}
