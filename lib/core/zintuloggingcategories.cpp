#include "zintuloggingcategories.h"

QStringList &zintuLoggingCategories()
{
    // A function-local static: created on the first call (thread-safe in C++11)
    // and alive until the process exits.
    static QStringList categories;
    return categories;
}

ZintuLoggingCategoryRegistrar::ZintuLoggingCategoryRegistrar(Accessor accessor)
{
    const QLoggingCategory &category = accessor();
    zintuLoggingCategories().append(QString::fromLatin1(category.categoryName()));
}
