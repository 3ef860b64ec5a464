#ifndef SECRETREDACTION_H
#define SECRETREDACTION_H

#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// Every map that may hold a password or a token passes through here before it
// reaches a log line: the log goes to files, the in-app view and exports.
class SecretRedaction
{
public:
    // A copy of the map, at any depth, with the values of secret keys and
    // the "value" of every parameter map ({"paramTypeId", "value"}) replaced
    // by a mark: without knowing the parameter types, any of them may be a
    // password.
    static QVariantMap redacted(const QVariantMap &map);
    static QVariant redacted(const QVariant &value);
    // As above, but a parameter's "value" is replaced only when
    // isSecretParam names its type: a password input, or a type not known.
    static QVariant redacted(const QVariant &value, const std::function<bool(const QUuid &)> &isSecretParam);

    // True for keys such as "password", "newPassword", "token", "secret".
    static bool isSecretKey(const QString &key);
    // Keys that hold a secret only in the params of that request, such as
    // the "code" of an RFID tag that "Rfid.AddTag" registers. A map with
    // that "method" has them redacted in its "params".
    static QStringList secretParamsOf(const QString &method);

    static QString mark();
};

#endif // SECRETREDACTION_H
