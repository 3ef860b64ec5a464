#ifndef REPLYINDELIVERY_H
#define REPLYINDELIVERY_H

#include "connection/session/replyoutcome.h"

#include <QObject>
#include <QString>

// What became of the request whose reply is being delivered, for the pages.
// A manager emits its typed reply signal while it handles the reply, so a
// handler of that signal can ask here whether the server answered, refused,
// the request was lost with the link or the reply could not be read: the
// signal's own values fold these together (an error of -1, an empty key
// name, false). Outside a reply it reads as an answer, as a reply method's
// outcome does.
class ReplyInDelivery : public QObject
{
    Q_OBJECT

public:
    enum Outcome {
        Done,
        Refused,
        Lost,
        Unreadable,
    };
    Q_ENUM(Outcome)

    explicit ReplyInDelivery(QObject *parent = nullptr);

    // answered: whether the namespace's own error value says no error,
    // which decides only where the server sent its reply as a success.
    Q_INVOKABLE ReplyInDelivery::Outcome outcome(bool answered) const;
    // The server's own text of a refusal, for where the namespace names no
    // error; empty for anything else.
    Q_INVOKABLE QString serverReason() const;
    // Whether an error key name, in namespaces that pass it on as text,
    // says "no error" ("ModbusRtuErrorNoError"); an empty name does not.
    Q_INVOKABLE bool namesNoError(const QString &keyName) const;

    static Outcome outcomeOf(const ReplyOutcome &reply, bool answered);
    // The reply in delivery; an empty success outside one.
    static const ReplyOutcome &current();

    // Makes a reply the one in delivery for as long as it lives; a reply
    // delivered inside another's leaves the outer one as it was.
    class Scope
    {
    public:
        explicit Scope(const ReplyOutcome &reply);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const ReplyOutcome *m_outer;
    };
};

#endif // REPLYINDELIVERY_H
