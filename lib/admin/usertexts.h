#ifndef USERTEXTS_H
#define USERTEXTS_H

#include <QDateTime>
#include <QObject>
#include <QString>

// The words for a user account: what its permission scopes let it do, and
// why the server refused a request about accounts.
class UserTexts : public QObject
{
    Q_OBJECT

public:
    explicit UserTexts(QObject *parent = nullptr);

    // thingCount is the number of things the account was given one by one.
    Q_INVOKABLE QString scopesText(int scopes, int thingCount) const;
    // When a token was made, on this device's clock with its zone named.
    Q_INVOKABLE QString creationText(const QDateTime &creationTime) const;
    // error is a UserManager::UserError; -1 when the link went before the
    // answer. label names the request in the page's words.
    Q_INVOKABLE QString errorText(int error, const QString &label) const;
    // The field of an account's form that a refusal is about, so that its
    // reason shows next to it: "username", "password", or "" for the form.
    Q_INVOKABLE QString fieldOf(int error) const;
    // Why the admin scope stays with the last account that has it.
    Q_INVOKABLE QString lastAdministratorText() const;
    // Whether scopes hold every bit of scope (wider scopes include narrower).
    Q_INVOKABLE bool includes(int scopes, int scope) const;
    // The scopes the check boxes of an account's dialog stand for; a wider
    // box wins over the narrower one it includes.
    Q_INVOKABLE int scopesOf(bool admin, bool controlThings, bool configureThings, bool accessAllThings,
                             bool executeRules, bool configureRules) const;
};

#endif // USERTEXTS_H
