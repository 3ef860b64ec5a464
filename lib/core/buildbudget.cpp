/*
 * Checks a count against the budget and words the refusal, with the numbers for the log and
 * without them for the caller.
 */
#include "core/buildbudget.h"

#include <QLoggingCategory>

bool BuildBudget::admits(qsizetype count, const QLoggingCategory &category) const
{
    // The limit itself fits: with most at 100, 100 passes and 101 is refused.
    if (count <= most)
        return true;
    qCWarning(category).noquote() << QStringLiteral("The server listed %1 %2, more than the %3 this program holds")
                                             .arg(count)
                                             .arg(QLatin1String(entries))
                                             .arg(most);
    return false;
}

QString BuildBudget::refusal() const
{
    return QStringLiteral("it lists more %1 than this program holds").arg(QLatin1String(entries));
}
