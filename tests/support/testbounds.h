#ifndef TESTBOUNDS_H
#define TESTBOUNDS_H

#include <QtGlobal>

// How long a test lets the program take before it calls a wait failed.
//
// The suite runs beside builds and other suites, with more tests at once
// than the machine has cores; there a page or a link takes several times
// what it takes on an idle machine. So a bound is written as the time that
// the awaited thing takes on an idle machine, and the wait allows eight
// times that. ZINTU_TEST_TIME_FACTOR stretches every bound further where
// the whole program runs slower (a sanitizer build, an emulated machine).
//
// A bound only decides when a test gives up: a wait that is met returns at
// once, so room costs nothing while the program works.
namespace TestBounds {

constexpr int Room = 8;

inline int stretch()
{
    static const int factor = qMax(1, qEnvironmentVariableIntValue("ZINTU_TEST_TIME_FACTOR"));
    return factor;
}

// The bound for something that takes idleMs on an idle machine.
inline int allowing(int idleMs)
{
    return idleMs * Room * stretch();
}

// A connection to the loopback test server, a request arriving there, a
// round trip: well under a second idle, TLS handshake included.
inline int linkAnswers()
{
    return allowing(1250);
}

// A session comes up and the first fetch of a test home is in.
inline int sessionStarts()
{
    return allowing(2500);
}

// A page pushed or popped, a dialog or menu opened or closed, comes to rest;
// the heaviest pages take a second or two idle on the software renderer.
inline int pageSettles()
{
    return allowing(2500);
}

// A lost link is back: the program's first reconnect attempt waits a few
// seconds before it tries.
inline int linkReturns()
{
    return allowing(5000);
}

// A thing's history fetched from the test server and drawn as a chart or a
// list: a few seconds idle for a long period on the software renderer.
inline int historyDrawn()
{
    return allowing(5000);
}

} // namespace TestBounds

#endif // TESTBOUNDS_H
