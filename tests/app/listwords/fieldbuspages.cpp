// The field-bus pages: Zigbee, Z-Wave and Modbus RTU.

#include "listwordstest.h"

#include <QtTest>

QList<PageOfList> fieldbusListPages()
{
    return {};
}
