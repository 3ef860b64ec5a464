#ifndef LISTLENGTHROWS_H
#define LISTLENGTHROWS_H

#include <QtTest>

// The rows of a test of a reply list of any length (see
// DeferredAnswers::hostileList): "listed" distinct ids in a list of
// "entries" entries, at most `longest`: as many as a list of its kind
// holds (its budget, where that is fewer). Header-only: the test server
// needs no Qt Test.
inline void addListLengthRows(int many, int longest = 20000)
{
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("entries");
    QTest::newRow("nothing but entries without an id") << 0 << longest;
    QTest::newRow("a few ids among many entries without one") << 5 << longest;
    QTest::newRow("many ids, each listed twice") << many << 2 * many;
}

#endif // LISTLENGTHROWS_H
