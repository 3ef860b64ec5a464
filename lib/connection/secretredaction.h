#ifndef SECRETREDACTION_H
#define SECRETREDACTION_H

#include <QVariant>
#include <QVariantMap>

// Every map that may hold a password or a token passes through here before it
// reaches a log line: the log goes to files, the in-app view and exports.
class SecretRedaction
{
public:
    // A copy of the map, at any depth, with the values of secret keys
    // replaced by a mark.
    static QVariantMap redacted(const QVariantMap &map);
    static QVariant redacted(const QVariant &value);

    // True for keys such as "password", "newPassword", "token", "secret".
    static bool isSecretKey(const QString &key);

    static QString mark();
};

#endif // SECRETREDACTION_H
