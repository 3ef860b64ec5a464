#ifndef REPLYOUTCOME_H
#define REPLYOUTCOME_H

#include "core/wireenum.h"

#include <QString>
#include <QStringView>
#include <QVariantMap>

// What became of one request, read once for every manager: the server
// answered with data; it refused (an "error" reply with its text, or an
// "unauthorized" one); the request was lost with the link; or the answer
// could not be read as a reply. Only a success carries data: the params of
// anything else are never read as the server's answer.
class ReplyOutcome
{
public:
    enum class Kind {
        Succeeded,
        Refused,
        Lost,
        Malformed,
    };

    // An empty success, which is what a reply method sees outside a reply.
    ReplyOutcome() = default;

    // A reply message as the server sent it ("status", "params", "error").
    static ReplyOutcome fromReply(const QVariantMap &reply);
    // A request that never got its reply; reason says why (for the log).
    static ReplyOutcome lost(const QString &reason);
    // A request the server left unanswered past its time: lost as well,
    // though the link may still be up.
    static ReplyOutcome timedOut(const QString &reason);
    // A reply that came but could not be read.
    static ReplyOutcome malformed(const QString &reason);

    Kind kind() const { return m_kind; }
    bool succeeded() const { return m_kind == Kind::Succeeded; }
    bool failed() const { return m_kind != Kind::Succeeded; }
    bool isLost() const { return m_kind == Kind::Lost; }
    // A lost request that the server did not answer in time.
    bool timedOut() const { return m_timedOut; }
    // A refusal because the session's token was not accepted.
    bool unauthorized() const { return m_unauthorized; }
    // The server's "error" text of a refusal (it may send none), or why the
    // request was lost or its reply unreadable; empty for a success.
    QString errorText() const { return m_errorText; }
    // The reply's params as the server sent them: data only when the reply
    // succeeded, while a refusal's may name its error.
    const QVariantMap &params() const { return m_params; }

    // The key name under errorKey (a namespace's error key such as
    // "thingError") in params, the params the reply method got. For a
    // failure, a key that names no error ("…NoError") reads as empty: a
    // failed request is never a success, whatever its params say. Empty too
    // when the key is missing or no text.
    QString errorKeyName(const QVariantMap &params, QStringView errorKey) const;

    // The same as a value of the namespace's error enum: unknown for a
    // missing key, one that is no key of the enum, or a failure that names
    // no error of its own. Unknown is -1 unless the namespace has a value
    // for it; a request lost with the link reads -1 like that.
    template<typename Enum>
    Enum error(const QVariantMap &params, QStringView errorKey, Enum unknown = static_cast<Enum>(-1)) const
    {
        const QString name = errorKeyName(params, errorKey);
        if (name.isEmpty())
            return unknown;
        const Enum value = WireEnum::fromKey<Enum>(name);
        return static_cast<int>(value) == -1 ? unknown : value;
    }

    // Whether the reply is no answer to read data from: it failed, or its
    // params carry errorKey with anything but a key that names no error. A
    // success without the key is an answer: fetches need not carry it.
    bool refused(const QVariantMap &params, QStringView errorKey) const;

    // Whether a key name says "no error" ("ThingErrorNoError").
    static bool namesNoError(QStringView keyName);

    // Whether a refusal's whole text is the server's word that it knows no
    // such namespace or method ("Unknown namespace", "No such method", in
    // any case): what a server answers for a part it does not offer.
    static bool namesUnknownNamespace(QStringView errorText);
    // A refusal that says so: the server does not offer what was asked.
    bool namespaceUnknown() const;

private:
    ReplyOutcome(Kind kind, const QString &errorText, const QVariantMap &params = {}, bool unauthorized = false);

    Kind m_kind = Kind::Succeeded;
    QString m_errorText;
    QVariantMap m_params;
    bool m_unauthorized = false;
    bool m_timedOut = false;
};

#endif // REPLYOUTCOME_H
