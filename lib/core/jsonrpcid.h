#ifndef JSONRPCID_H
#define JSONRPCID_H

#include <QByteArray>
#include <QVariant>

#include <optional>

// The "id" of a JSON-RPC reply, read strictly: only an integer JSON number
// in the range of int is an id. A string "1", true, 1.4 or 4294967297 is
// none, so a forged or damaged message can never be taken for the reply to
// request 1.
namespace JsonRpcId {

// From a member of a parsed message (QJsonDocument::toVariant()).
std::optional<int> fromValue(const QVariant &value);

// From the text of a message that could not be parsed: the "id" member at
// the top level of the object, when it is written as an integer. Lets the
// request whose reply was damaged fail instead of waiting for ever.
std::optional<int> findInText(const QByteArray &text);

} // namespace JsonRpcId

#endif // JSONRPCID_H
