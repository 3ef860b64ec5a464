#include "core/messageintake.h"

#include "core/jsonrpcid.h"
#include "core/jsonvaluecount.h"
#include "core/jsonvariant.h"
#include "core/workstop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string_view>
#include <unordered_map>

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

TakenMessage abandoned(qsizetype textSize)
{
    TakenMessage taken;
    taken.textSize = textSize;
    return taken;
}

// Of a key given twice only the last counts, as the map read from the
// message keeps it.
qsizetype listed(const ReplyLists::List &list, simdjson::dom::object params)
{
    qsizetype count = 0;
    simdjson::dom::array array;
    if (!list.keys.isEmpty()) {
        for (const char *key : list.keys) {
            element value;
            if (WireValues::find(params, QString::fromLatin1(key), &value)
                && value.get_array().get(array) == simdjson::SUCCESS)
                count += qsizetype(array.size());
        }
        return count;
    }
    std::unordered_map<std::string_view, qsizetype> lengths;
    for (const simdjson::dom::key_value_pair field : params)
        lengths[field.key] = field.value.get_array().get(array) == simdjson::SUCCESS ? qsizetype(array.size()) : 0;
    for (const auto &length : lengths)
        count += length.second;
    return count;
}

qsizetype listed(const ReplyLists::List &list, const QJsonObject &params)
{
    qsizetype count = 0;
    if (!list.keys.isEmpty()) {
        for (const char *key : list.keys)
            count += params.value(QLatin1String(key)).toArray().size();
        return count;
    }
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        count += it.value().toArray().size();
    return count;
}

// The first declared list over its budget; the reply's params are given to
// listed() as they were parsed.
template<typename Params>
std::optional<TakenMessage> refusedList(const ReplyExpectation &expectation, int id, const Params &params,
                                        qsizetype textSize)
{
    const QList<ReplyLists::List> &lists = expectation.lists.lists();
    for (int i = 0; i < lists.size(); ++i) {
        const qsizetype count = listed(lists.at(i), params);
        if (count <= lists.at(i).budget.most)
            continue;
        TakenMessage taken;
        taken.form = TakenMessage::Form::ListRefused;
        taken.textSize = textSize;
        taken.id = id;
        taken.list = i;
        taken.listed = count;
        return taken;
    }
    return std::nullopt;
}

TakenMessage asMap(QVariantMap map, qsizetype textSize, const WorkStop &stop)
{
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
    const std::optional<int> id = WireValues::find(message.object(), u"notification", &field)
            ? std::nullopt
            : MessageIntake::replyId(message.object());
    const ReplyExpectation expectation = id ? expectations.value(*id) : ReplyExpectation();
    simdjson::dom::object params;
    if (!expectation.lists.isEmpty() && WireValues::find(message.object(), u"params", &field)
        && field.get_object().get(params) == simdjson::SUCCESS) {
        if (std::optional<TakenMessage> refused = refusedList(expectation, *id, params, textSize))
            return *refused;
    }
    if (expectation.asObject && MessageIntake::successParams(message).isValid()) {
        TakenMessage taken;
        taken.form = TakenMessage::Form::Object;
        taken.textSize = textSize;
        taken.object = std::move(message);
        return taken;
    }
    return asMap(WireValues::toMap(message.object(), stop), textSize, stop);
}

TakenMessage takeParsed(QJsonObject message, qsizetype textSize, const ReplyExpectations &expectations,
                        WorkStop &stop)
{
    {
        const QJsonValue idValue = message.value(QLatin1String("id"));
        const std::optional<int> id = message.contains(QLatin1String("notification")) || idValue.isArray()
                        || idValue.isObject()
                ? std::nullopt
                : JsonRpcId::fromValue(idValue.toVariant());
        const ReplyExpectation expectation = id ? expectations.value(*id) : ReplyExpectation();
        if (!expectation.lists.isEmpty()) {
            const QJsonObject params = message.value(QLatin1String("params")).toObject();
            if (std::optional<TakenMessage> refused = refusedList(expectation, *id, params, textSize))
                return *refused;
        }
    }
    // Nothing else shares the object now, so that it is taken apart where
    // it lies.
    return asMap(JsonVariant::takeMap(std::move(message), stop), textSize, stop);
}

} // namespace

TakenMessage MessageIntake::takeIn(QByteArray text, const ReplyExpectations &expectations, qsizetype maximumValues,
                                   WorkStop &stop)
{
    const qsizetype textSize = text.size();
    // Only a message of at least two bytes per value can hold that many.
    if (textSize > 2 * maximumValues && JsonValueCount::count(text, maximumValues) > maximumValues)
        return unreadable(text, QStringLiteral("it holds more than %1 values, far more than any message"
                                               " of the protocol")
                                        .arg(maximumValues));
    WireObject message = WireObject::parse(text);
    if (message.isValid()) {
        // The document holds its own copy of every value.
        text = QByteArray();
        return takeParsed(std::move(message), textSize, expectations, stop);
    }
    if (stop.abandoned())
        return abandoned(textSize);
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return unreadable(text, QStringLiteral("it is no JSON object: %1").arg(error.errorString()));
    text = QByteArray();
    QJsonObject object = document.object();
    document = QJsonDocument();
    return takeParsed(std::move(object), textSize, expectations, stop);
}

std::optional<int> MessageIntake::replyId(simdjson::dom::object message)
{
    element id;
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
    if (!WireValues::find(message.object(), u"status", &field) || field.get_string().get(status) != simdjson::SUCCESS
        || status != "success")
        return WireObject();
    if (!WireValues::find(message.object(), u"params", &field))
        return WireObject();
    return message.at(field);
}
