/*
 * Fixed texts; another name or organisation moves the settings store, so settings kept under the
 * old one are no longer found.
 */
#include "startup/applicationinfo.h"

QString ApplicationInfo::name()
{
    return QStringLiteral("QJ-energy");
}

QString ApplicationInfo::organisationName()
{
    return QStringLiteral("zintu");
}

QString ApplicationInfo::version()
{
    return QStringLiteral("1.14.2");
}

QString ApplicationInfo::revision()
{
    return QStringLiteral("774");
}
