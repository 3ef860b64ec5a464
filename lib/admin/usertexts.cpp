/*
 * Turns permission bits and error codes of user accounts into translated words, and check box
 * states back into permission bits. The object keeps no state of its own, so each answer depends
 * on the arguments and the current translation. Both directions treat the scopes as pairs in which
 * the wider one is tested first and the narrower one only in its absence; the bit test they rest
 * on is also callable from the interface.
 */
#include "admin/usertexts.h"

#include "admin/usermanager.h"
#include "connection/session/userinfo.h"
#include "core/zonedtime.h"

#include <QStringList>

UserTexts::UserTexts(QObject *parent)
    : QObject(parent)
{
}

QString UserTexts::scopesText(int scopes, int thingCount) const
{
    // Admin is tested first and stands alone, since the narrower scopes it includes would
    // otherwise all be listed too.
    if (includes(scopes, UserInfo::PermissionScopeAdmin))
        return tr("Administrator");
    QStringList parts;
    // The wider scope has to come first: a configuring account also passes the test for
    // controlling, so the reverse order would never say that it configures.
    if (includes(scopes, UserInfo::PermissionScopeConfigureThings))
        parts << tr("configures things");
    else if (includes(scopes, UserInfo::PermissionScopeControlThings))
        parts << tr("controls things");
    // The count matters only without access to all things. An account that controls things and
    // runs rules, with a count of 2, gets three parts: controls things, reaches 2 things, runs
    // rules. With a count of 0 the middle part is left out.
    if (includes(scopes, UserInfo::PermissionScopeAccessAllThings))
        parts << tr("all things");
    else if (thingCount > 0)
        parts << tr("reaches %n thing(s)", nullptr, thingCount);
    if (includes(scopes, UserInfo::PermissionScopeConfigureRules))
        parts << tr("configures rules");
    else if (includes(scopes, UserInfo::PermissionScopeExecuteRules))
        parts << tr("runs rules");
    return parts.isEmpty() ? tr("No permissions") : parts.join(QStringLiteral(", "));
}

QString UserTexts::errorText(int error, const QString &label) const
{
    // An empty text comes back for success and for -1, so a caller cannot tell these two apart by
    // the text. A code outside the enum, such as 8, matches no case and gets the general sentence
    // after the switch.
    switch (error) {
    case UserManager::UserErrorNoError:
        return QString();
    case UserManager::UserErrorBackendError:
        return tr("The server could not store “%1”. Try again later.").arg(label);
    case UserManager::UserErrorInvalidUserId:
        return tr("The server does not accept this user name: “%1”.").arg(label);
    case UserManager::UserErrorDuplicateUserId:
        return tr("“%1” failed: an account with this name exists already.").arg(label);
    // The only refusal text that leaves out the label.
    case UserManager::UserErrorBadPassword:
        return tr("The server does not accept this password. Choose a longer or stronger one.");
    case UserManager::UserErrorTokenNotFound:
        return tr("“%1” failed: the server no longer knows this device.").arg(label);
    case UserManager::UserErrorPermissionDenied:
        return tr("You are not allowed to do this: “%1”.").arg(label);
    case UserManager::UserErrorInconsistantScopes:
        return tr("“%1” failed: the server does not accept this combination of permissions.").arg(label);
    case -1:
        // No error named: the request tracker tells a lost request, or gives
        // the server's own reason.
        return QString();
    }
    return tr("The server refused “%1” for a reason this program does not know.").arg(label);
}

QString UserTexts::fieldOf(int error) const
{
    // Codes 2 and 3 both concern the name and 4 the password; everything else, including 0 and -1,
    // belongs to no single field and yields an empty string.
    switch (error) {
    case UserManager::UserErrorInvalidUserId:
    case UserManager::UserErrorDuplicateUserId:
        return QStringLiteral("username");
    case UserManager::UserErrorBadPassword:
        return QStringLiteral("password");
    default:
        return QString();
    }
}

bool UserTexts::includes(int scopes, int scope) const
{
    // Comparing with the whole scope demands every bit: for a scope of 3, scopes of 1 fail because
    // 1 & 3 is 1, while 7 passes. A scope of 0 is ruled out first, since its comparison would hold
    // for any scopes.
    return scope != 0 && (scopes & scope) == scope;
}

int UserTexts::scopesOf(bool admin, bool controlThings, bool configureThings, bool accessAllThings,
                        bool executeRules, bool configureRules) const
{
    // The other boxes are ignored once admin is ticked.
    if (admin)
        return UserInfo::PermissionScopeAdmin;
    int scopes = UserInfo::PermissionScopeNone;
    // With both boxes ticked only the configuring scope is added, which already carries the
    // controlling bits.
    if (configureThings)
        scopes |= UserInfo::PermissionScopeConfigureThings;
    else if (controlThings)
        scopes |= UserInfo::PermissionScopeControlThings;
    if (accessAllThings)
        scopes |= UserInfo::PermissionScopeAccessAllThings;
    if (configureRules)
        scopes |= UserInfo::PermissionScopeConfigureRules;
    else if (executeRules)
        scopes |= UserInfo::PermissionScopeExecuteRules;
    // With no box ticked this is still PermissionScopeNone.
    return scopes;
}

QString UserTexts::creationText(const QDateTime &creationTime) const
{
    return zonedDateTimeText(creationTime);
}

QString UserTexts::lastAdministratorText() const
{
    return tr("No other account may administer the server. Without this right nobody could give it back: "
              "give it to another account first.");
}
