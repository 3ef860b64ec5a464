/*
 * Builds the values that describe how the test server answers a request. The factories start from
 * a default reply, which is a sent "success" in one piece, and change only what differs. The
 * modifiers are const and return a changed copy, so they can be chained and a shared base reply
 * stays as it was.
 */
#include "testserverreply.h"

TestServerReply TestServerReply::success(const QVariantMap &params)
{
    TestServerReply reply;
    reply.params = params;
    return reply;
}

TestServerReply TestServerReply::error(const QString &error, const QVariantMap &params)
{
    TestServerReply reply;
    reply.status = QStringLiteral("error");
    reply.errorText = error;
    reply.params = params;
    return reply;
}

TestServerReply TestServerReply::unauthorized(const QVariantMap &params)
{
    TestServerReply reply;
    reply.status = QStringLiteral("unauthorized");
    reply.params = params;
    return reply;
}

TestServerReply TestServerReply::none()
{
    TestServerReply reply;
    reply.send = false;
    return reply;
}

TestServerReply TestServerReply::raw(const QByteArray &bytes)
{
    TestServerReply reply;
    reply.rawBytes = bytes;
    return reply;
}

TestServerReply TestServerReply::successWithParamsText(const QByteArray &paramsText)
{
    TestServerReply reply;
    reply.paramsText = paramsText;
    return reply;
}

TestServerReply TestServerReply::withId(const QVariant &id) const
{
    TestServerReply reply = *this;
    reply.id = id;
    return reply;
}

TestServerReply TestServerReply::splitInto(int pieces) const
{
    TestServerReply reply = *this;
    // Zero or a negative count becomes 1, so a reply has at least one piece.
    reply.pieces = qMax(1, pieces);
    return reply;
}

TestServerReply TestServerReply::coalescedWith(const QVariantMap &message) const
{
    return coalescedWith(QList<QVariantMap>{message});
}

TestServerReply TestServerReply::coalescedWith(const QList<QVariantMap> &messages) const
{
    TestServerReply reply = *this;
    // Appends, so chained calls add up and keep their order.
    reply.followingMessages += messages;
    return reply;
}

// Covers only the regular fields: rawBytes, paramsText and followingMessages do not show in the
// result, so code that writes a reply has to look at them separately.
QVariantMap TestServerReply::message(const QVariant &requestId) const
{
    QVariantMap message{
        {QStringLiteral("id"), id.isValid() ? id : requestId},
        {QStringLiteral("status"), status},
        {QStringLiteral("params"), params},
    };
    if (!errorText.isEmpty())
        message.insert(QStringLiteral("error"), errorText);
    return message;
}
