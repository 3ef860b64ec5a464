#ifndef TRYBOUNDS_H
#define TRYBOUNDS_H

// Given to every test before its own includes: the waits of QTRY_VERIFY,
// QTRY_VERIFY2 and QTRY_COMPARE without a timeout of their own allow what a
// page allows to settle beside other work, not Qt's five seconds, which a
// page or a link can take on a busy machine. A wait that is met returns at
// once; the longer bound only decides when a test gives up.
// qtestcase.h defines these once, behind its include guard, so that the
// later includes of QtTest keep the bounds given here.

#include "testbounds.h"

#include <QtTest/qtestcase.h>

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, TestBounds::pageSettles())
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, TestBounds::pageSettles())
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, TestBounds::pageSettles())

#endif // TRYBOUNDS_H
