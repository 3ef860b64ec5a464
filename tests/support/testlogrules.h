#ifndef TESTLOGRULES_H
#define TESTLOGRULES_H

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

// What the tests log. Debug lines are off: a program's debug lines (a thing
// tag watched, a notification received) can fill Qt Test's limit of
// messages, after which it prints nothing more, not even the lines of the
// function that fails. A test that expects debug lines asks for those of
// its categories.
namespace TestLogRules {

inline QString quiet()
{
    return QStringLiteral("*.debug=false");
}

// The tests' rules again, as every test process starts with them.
inline void restoreQuiet()
{
    QLoggingCategory::setFilterRules(quiet());
}

// No rules of the tests: every category logs as the program declares it,
// for a test of what a category itself enables.
inline void none()
{
    QLoggingCategory::setFilterRules(QString());
}

// Debug lines of these categories ("default" for those of no category)
// pass, beside the tests' rules.
inline void allowDebugOf(const QStringList &categories)
{
    QStringList rules{quiet()};
    for (const QString &category : categories)
        rules.append(category + QStringLiteral(".debug=true"));
    QLoggingCategory::setFilterRules(rules.join(QLatin1Char('\n')));
}

} // namespace TestLogRules

#endif // TESTLOGRULES_H
