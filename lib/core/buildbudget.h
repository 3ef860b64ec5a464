#ifndef BUILDBUDGET_H
#define BUILDBUDGET_H

#include <QString>

class QLoggingCategory;

// The most objects of one kind that the server's answer may make this
// program build. The session's value limit bounds what a message may hold,
// not what it becomes: an entry of a few bytes can cost kilobytes once built
// (a rule given as nothing but its id takes 3 KB, a thing 2 KB, a thing class
// 3 KB), so a reply well within the value limit could still take gigabytes,
// and keep them. Each reader counts what a reply would make from the lengths
// of its lists, which the parsed reply knows before anything is built, and a
// reply over a budget is refused whole, as one that cannot be read: nothing
// of it was built, so nothing of it is left to take apart.
struct BuildBudget
{
    // What is counted, plural, as the log names it: "rules", "things".
    const char *entries;
    qsizetype most;

    // Whether count entries fit. When they do not, the log of the category
    // says which list was refused, and by how much.
    bool admits(qsizetype count, const QLoggingCategory &category) const;
    // Why a reply over the budget reads as one that cannot be read: "it
    // lists more rules than this program holds".
    QString refusal() const;
};

#endif // BUILDBUDGET_H
