// A thing's page and the pages of the server's experiences.

#include "listwordstest.h"

#include <QtTest>

QList<PageOfList> thingAndExperienceListPages()
{
    return {};
}
