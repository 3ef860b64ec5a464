#ifndef MESSAGEINTAKE_H
#define MESSAGEINTAKE_H

#include "core/replylists.h"
#include "core/wireobject.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariantMap>

#include <optional>

class WorkStop;

// What a request waiting for its reply said of that reply when it was sent:
// whether a successful one is taken as parsed (a WireObject for an object
// callback) rather than as variants, and the lists it fills.
struct ReplyExpectation
{
    bool asObject = false;
    ReplyLists lists;
};

// By the command id of the request.
using ReplyExpectations = QHash<int, ReplyExpectation>;

// One message of a server as it was taken in, ready for the session to hand
// on. Only the form's own members are set.
struct TakenMessage
{
    enum class Form {
        // map: the message as variants, as QJsonDocument would give it.
        Map,
        // object: the whole message as parsed, a successful reply whose
        // params are an object, for its object callback.
        Object,
        // reason: why it could not be read; id: the reply's id, when its
        // text names one.
        Unreadable,
        // id, list: the index of the list, among those its request declared,
        // that is over its budget, and listed: its length. The reply was
        // not even parsed.
        ListRefused,
        // It was abandoned while it was taken in: nothing to hand on.
        Abandoned,
    };

    Form form = Form::Abandoned;
    qsizetype textSize = 0;
    QVariantMap map;
    WireObject object;
    QString reason;
    std::optional<int> id;
    int list = -1;
    qsizetype listed = 0;
};

// Takes in a message of a server: the reading that a session does to every
// message, apart from handing it on, so that it can run on a thread of its
// own for a message too large to be read in a moment.
namespace MessageIntake {

// A message of more than maximumValues values is refused unread: each would
// become a variant of its own; so is a reply whose request declared lists,
// once one of them is over its budget (counted in the text). Anything else
// is read by the lean parser (QJsonDocument reads what that refuses, a
// number beyond 64 bits say). Work over the values ends early, Abandoned,
// once stop says so.
TakenMessage takeIn(QByteArray text, const ReplyExpectations &expectations, qsizetype maximumValues,
                    WorkStop &stop);

// The id of a reply as parsed, read as strictly as JsonRpcId reads it.
std::optional<int> replyId(simdjson::dom::object message);
// The params of a successful reply when they are an object; invalid for
// anything else (a notification, an error, params of another type).
WireObject successParams(const WireObject &message);

} // namespace MessageIntake

#endif // MESSAGEINTAKE_H
