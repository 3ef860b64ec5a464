#ifndef LOGGABLEJSON_H
#define LOGGABLEJSON_H

#include <QByteArray>
#include <QUuid>
#include <QVariant>

#include <functional>

// A request, reply or notification as it may reach a log line: indented
// JSON with every secret replaced by a mark (see SecretRedaction), the
// values of parameters included, cut to a few kilobytes (LogTextCut). The
// log goes to files, the in-app view and exports, so every dump passes here. Write it with noquote(); and build it
// only where the category lets the message through (qCDebug does, as the
// expression is evaluated only then).
QByteArray loggableJson(const QVariant &value);
// As above, but a parameter's "value" is shown unless isSecretParam names
// its type (password input, or a type not known).
QByteArray loggableJson(const QVariant &value, const std::function<bool(const QUuid &)> &isSecretParam);

#endif // LOGGABLEJSON_H
