/*
 * Turns the error numbers of EvDashManager's replies into translated sentences and into the form
 * field they concern. Both functions are static and keep no state, so they can be called in either
 * order.
 */
#include "experiences/evdash/evdashtexts.h"

#include "experiences/evdash/evdashmanager.h"

EvDashTexts::EvDashTexts(QObject *parent)
    : QObject(parent)
{
}

QString EvDashTexts::errorText(int error, const QString &label)
{
    switch (error) {
    case EvDashManager::EvDashErrorDuplicateUser:
        return tr("There is an account of that name already.");
    case EvDashManager::EvDashErrorUserNotFound:
        return tr("There is no such account on the server.");
    case EvDashManager::EvDashErrorBadPassword:
        return tr("The server does not accept this password. Choose a longer or stronger one.");
    case EvDashManager::EvDashErrorBackendError:
        return tr("The server could not do “%1”. Try again later.").arg(label);
    }
    // Takes what has no case above: 0, and the -1 of a request lost with the link.
    return tr("The server refused “%1”.").arg(label);
}

QString EvDashTexts::fieldOf(int error)
{
    switch (error) {
    case EvDashManager::EvDashErrorDuplicateUser:
    case EvDashManager::EvDashErrorUserNotFound:
        return QStringLiteral("username");
    case EvDashManager::EvDashErrorBadPassword:
        return QStringLiteral("password");
    }
    // A backend error concerns no single field, so 1 ends here, as -1 does.
    return QString();
}
