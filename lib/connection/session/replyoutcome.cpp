/*
 * Sorts a reply message into a kind by its "status" text, and answers questions about its error
 * with that kind in view. fromReply() reads what the server sent, while lost(), timedOut() and
 * malformed() make the outcomes of requests that have no readable reply. The kind outweighs the
 * params, so that an error key in them cannot turn a failure into a success.
 */
#include "connection/session/replyoutcome.h"

#include <QMetaType>

ReplyOutcome::ReplyOutcome(Kind kind, const QString &errorText, const QVariantMap &params, bool unauthorized)
    : m_kind(kind),
      m_errorText(errorText),
      m_params(params),
      m_unauthorized(unauthorized)
{
}

ReplyOutcome ReplyOutcome::fromReply(const QVariantMap &reply)
{
    const QVariant status = reply.value(QStringLiteral("status"));
    const QVariant params = reply.value(QStringLiteral("params"));
    // Only text counts as a status. A status of true is not converted to "true" but read as empty,
    // and so ends below as an unknown status.
    const QString statusText = status.typeId() == QMetaType::QString ? status.toString() : QString();
    if (statusText == QLatin1String("success")) {
        // A reply without params is an empty answer; params that are no
        // object cannot be read as one.
        if (params.isValid() && params.typeId() != QMetaType::QVariantMap)
            return malformed(QStringLiteral("The server's reply has params that are no object"));
        return ReplyOutcome(Kind::Succeeded, QString(), params.toMap());
    }
    const QVariant error = reply.value(QStringLiteral("error"));
    const QString errorText = error.typeId() == QMetaType::QString ? error.toString() : QString();
    // Params that are no object do not make a refusal malformed, as they do for a success: toMap()
    // turns them into an empty map, and the refusal stands.
    if (statusText == QLatin1String("error"))
        return ReplyOutcome(Kind::Refused, errorText, params.toMap());
    if (statusText == QLatin1String("unauthorized"))
        return ReplyOutcome(Kind::Refused, errorText, params.toMap(), true);
    return malformed(status.isValid() ? QStringLiteral("The server's reply has an unknown status")
                                      : QStringLiteral("The server's reply has no status"));
}

ReplyOutcome ReplyOutcome::lost(const QString &reason)
{
    return ReplyOutcome(Kind::Lost, reason);
}

ReplyOutcome ReplyOutcome::timedOut(const QString &reason)
{
    ReplyOutcome outcome(Kind::Lost, reason);
    outcome.m_timedOut = true;
    return outcome;
}

ReplyOutcome ReplyOutcome::malformed(const QString &reason)
{
    return ReplyOutcome(Kind::Malformed, reason);
}

QString ReplyOutcome::errorKeyName(const QVariantMap &params, QStringView errorKey) const
{
    const QVariant value = params.value(errorKey.toString());
    if (value.typeId() != QMetaType::QString)
        return QString();
    const QString name = value.toString();
    if (failed() && namesNoError(name))
        return QString();
    return name;
}

bool ReplyOutcome::refused(const QVariantMap &params, QStringView errorKey) const
{
    if (failed())
        return true;
    const auto value = params.constFind(errorKey.toString());
    if (value == params.constEnd())
        return false;
    // On a success, "ThingErrorNoError" gives false and any other text gives true. An empty text
    // or a number, even 0, also counts as refused, since neither says that there was no error.
    return value->typeId() != QMetaType::QString || !namesNoError(value->toString());
}

bool ReplyOutcome::namesNoError(QStringView keyName)
{
    return keyName.endsWith(QLatin1String("NoError"));
}

bool ReplyOutcome::namesUnknownNamespace(QStringView errorText)
{
    static const QLatin1String words[] = {
            QLatin1String("Unknown namespace"),
            QLatin1String("No such namespace"),
            QLatin1String("Unknown method"),
            QLatin1String("No such method"),
    };
    for (const QLatin1String &said : words) {
        // "unknown METHOD" matches, but "Unknown method: Foo" does not, so a refusal that merely
        // begins with these words remains an ordinary failure.
        if (errorText.compare(said, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool ReplyOutcome::namespaceUnknown() const
{
    // An unauthorized reply is left out even when its text matches, since it is about the session
    // and not about what the server offers.
    return m_kind == Kind::Refused && !m_unauthorized && namesUnknownNamespace(m_errorText);
}
