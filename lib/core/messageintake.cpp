/*
 * Turns the text of one server message into a TakenMessage. The checks that need only the raw text
 * come first, the number of values and then the declared list budgets, so that an oversized
 * message is refused before a parser builds anything of it. What passes goes to WireObject, and to
 * QJsonDocument only when that gives nothing valid; the result leaves as the parsed object or as a
 * variant map. The WorkStop is asked before each parser and passed into the building of the map.
 */
#include "core/messageintake.h"

#include "core/jsonrpcid.h"
#include "core/jsonvaluecount.h"
#include "core/jsonvariant.h"
#include "core/workstop.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <string_view>

using simdjson::dom::element;

namespace {

TakenMessage unreadable(const QByteArray &text, const QString &reason)
{
    TakenMessage taken;
    taken.form = TakenMessage::Form::Unreadable;
    taken.textSize = text.size();
    taken.reason = reason;
    taken.id = JsonRpcId::findInText(text);
    return taken;
}

// The form is left at its default, which is Abandoned.
TakenMessage abandoned(qsizetype textSize)
{
    TakenMessage taken;
    taken.textSize = textSize;
    return taken;
}

// The first list that the reply's request declared and that is over its
// budget, read from the text before it is parsed.
std::optional<TakenMessage> refusedList(const QByteArray &text, const ReplyExpectations &expectations)
{
    if (expectations.isEmpty())
        return std::nullopt;
    const std::optional<int> id = JsonRpcId::findInText(text);
    if (!id)
        return std::nullopt;
    const QList<ReplyLists::List> lists = expectations.value(*id).lists.lists();
    for (int i = 0; i < lists.size(); ++i) {
        const qsizetype listed = JsonValueCount::paramsListLength(text, lists.at(i).keys);
        // A list exactly as long as its budget still passes. The first one beyond it ends the
        // search, so later lists are not measured.
        if (listed <= lists.at(i).budget.most)
            continue;
        TakenMessage taken;
        taken.form = TakenMessage::Form::ListRefused;
        taken.textSize = text.size();
        taken.id = id;
        taken.list = i;
        taken.listed = listed;
        return taken;
    }
    return std::nullopt;
}

TakenMessage asMap(QVariantMap map, qsizetype textSize, const WorkStop &stop)
{
    // A stopped walk leaves only part of the map, which must not be handed on as a whole message.
    if (stop.stopped())
        return abandoned(textSize);
    TakenMessage taken;
    taken.form = TakenMessage::Form::Map;
    taken.textSize = textSize;
    taken.map = std::move(map);
    return taken;
}

TakenMessage takeParsed(WireObject message, qsizetype textSize, const ReplyExpectations &expectations,
                        WorkStop &stop)
{
    element field;
    // A notification gets no id even when it carries one, so it cannot be matched to a waiting
    // request and leaves as a map.
    const std::optional<int> id = WireValues::find(message.object(), u"notification", &field)
            ? std::nullopt
            : MessageIntake::replyId(message.object());
    // An id that nobody waits for gives a default expectation, whose asObject is false, so such a
    // reply becomes a map as well.
    if (id && expectations.value(*id).asObject && MessageIntake::successParams(message).isValid()) {
        TakenMessage taken;
        taken.form = TakenMessage::Form::Object;
        taken.textSize = textSize;
        taken.object = std::move(message);
        return taken;
    }
    return asMap(WireValues::toMap(message.object(), stop), textSize, stop);
}

} // namespace

TakenMessage MessageIntake::takeIn(QByteArray text, const ReplyExpectations &expectations, qsizetype maximumValues,
                                   WorkStop &stop)
{
    // Taken now, because text is emptied before the result is filled in.
    const qsizetype textSize = text.size();
    // Only a message of at least two bytes per value can hold that many.
    if (textSize > 2 * maximumValues && JsonValueCount::count(text, maximumValues) > maximumValues)
        return unreadable(text, QStringLiteral("it holds more than %1 values, far more than any message"
                                               " of the protocol")
                                        .arg(maximumValues));
    if (std::optional<TakenMessage> refused = refusedList(text, expectations))
        return *refused;
    // The scans of the text above do not ask stop, so a request to give up meanwhile is noticed
    // here, before the parse begins.
    if (stop.abandoned())
        return abandoned(textSize);
    WireObject message = WireObject::parse(text);
    if (message.isValid()) {
        // The document holds its own copy of every value.
        text = QByteArray();
        return takeParsed(std::move(message), textSize, expectations, stop);
    }
    if (stop.abandoned())
        return abandoned(textSize);
    QJsonParseError error;
    // The text is still whole here, as it is let go only after a successful parse: this second
    // parser needs it, and so does unreadable(), which searches it for the id.
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return unreadable(text, QStringLiteral("it is no JSON object: %1").arg(error.errorString()));
    text = QByteArray();
    QJsonObject object = document.object();
    document = QJsonDocument();
    // Nothing else shares the object now, so that it is taken apart where
    // it lies.
    return asMap(JsonVariant::takeMap(std::move(object), stop), textSize, stop);
}

std::optional<int> MessageIntake::replyId(simdjson::dom::object message)
{
    element id;
    // An array or object is turned away before toVariant() would build variants of all it holds.
    if (!WireValues::find(message, u"id", &id) || id.is_array() || id.is_object())
        return std::nullopt;
    return JsonRpcId::fromValue(WireValues::toVariant(id));
}

WireObject MessageIntake::successParams(const WireObject &message)
{
    if (!message.isValid())
        return WireObject();
    element field;
    if (WireValues::find(message.object(), u"notification", &field))
        return WireObject();
    // Errors are never data: they, and anything unusual, go the way of
    // every other reply.
    std::string_view status;
    // The string is compared only after get_string() has succeeded, as a status of another type
    // leaves it unset.
    if (!WireValues::find(message.object(), u"status", &field) || field.get_string().get(status) != simdjson::SUCCESS
        || status != "success")
        return WireObject();
    if (!WireValues::find(message.object(), u"params", &field))
        return WireObject();
    return message.at(field);
}
