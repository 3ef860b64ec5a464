#ifndef THINGSLOGGINGCATEGORIES_H
#define THINGSLOGGINGCATEGORIES_H

#include "core/zintuloggingcategories.h"

// The thing manager, and the things and groups that log on its behalf.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcThingManager)
// The interface views: the categories of the things and the interfaces
// they offer.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcInterfaceViews)
// The tags manager, the tag list and its views.
Q_DECLARE_ZINTU_LOGGING_CATEGORY(dcTags)

#endif // THINGSLOGGINGCATEGORIES_H
