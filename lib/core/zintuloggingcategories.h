#ifndef ZINTULOGGINGCATEGORIES_H
#define ZINTULOGGINGCATEGORIES_H

#include <QLoggingCategory>
#include <QStringList>

// The names of all of the program's own logging categories, in the order in
// which they were created. The log capture shows one entry per name and keeps
// a level per name.
QStringList &zintuLoggingCategories();

// Creates the category object on first use and records its name in
// zintuLoggingCategories(). Used by ZINTU_LOGGING_CATEGORY only.
class ZintuLoggingCategoryRegistrar
{
public:
    using Accessor = const QLoggingCategory &(*)();
    explicit ZintuLoggingCategoryRegistrar(Accessor accessor);
};

// Declares an own category's accessor in a header.
#define Q_DECLARE_ZINTU_LOGGING_CATEGORY(accessor) Q_DECLARE_LOGGING_CATEGORY(accessor)

// Defines an own category. Qt's Q_LOGGING_CATEGORY creates its object lazily,
// on first use, so a category that nothing has logged to yet would be missing
// from the list. Here a namespace-scope registrar calls the accessor during
// static initialisation, which creates the object and appends its name before
// main() runs. The object itself is a function-local static, so a component
// that logs from its own static initialiser still finds it constructed.
#define ZINTU_LOGGING_CATEGORY(accessor, name) \
    const QLoggingCategory &accessor() \
    { \
        static const QLoggingCategory category(name); \
        return category; \
    } \
    static const ZintuLoggingCategoryRegistrar accessor##Registrar(&accessor);

#endif // ZINTULOGGINGCATEGORIES_H
