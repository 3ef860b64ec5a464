#ifndef TESTSERVERREPLY_H
#define TESTSERVERREPLY_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// What the test server answers to one request. Built with the factories and
// refined with the chainable modifiers, for example
//     TestServerReply::success({{"thingError", "ThingErrorNoError"}}).splitInto(3)
//     TestServerReply::error("No such method")
//     TestServerReply::none()                       // never answer
//     TestServerReply::success().withId(4711)       // a reply with an unknown id
//     TestServerReply::raw("{broken\n")             // any bytes instead of a reply
//     TestServerReply::successWithParamsText("{\"v\": 1e400}")  // params as written
struct TestServerReply
{
    static TestServerReply success(const QVariantMap &params = {});
    static TestServerReply error(const QString &error, const QVariantMap &params = {});
    static TestServerReply unauthorized(const QVariantMap &params = {});
    static TestServerReply none();
    static TestServerReply raw(const QByteArray &bytes);
    // A success whose params are this JSON text as written: values that no
    // QVariantMap holds, or far more of them than one should.
    static TestServerReply successWithParamsText(const QByteArray &paramsText);

    // Answers with this id instead of the request's.
    TestServerReply withId(const QVariant &id) const;
    // Writes the reply (with anything coalesced) in this many pieces, a short
    // delay apart.
    TestServerReply splitInto(int pieces) const;
    // Writes these messages in the same write, right after the reply.
    TestServerReply coalescedWith(const QVariantMap &message) const;
    TestServerReply coalescedWith(const QList<QVariantMap> &messages) const;

    // The reply message for a request with requestId ("id", "status",
    // "params" and, when not empty, "error").
    QVariantMap message(const QVariant &requestId) const;

    bool send = true;
    QString status = QStringLiteral("success");
    QVariantMap params;
    QString errorText;
    QVariant id;                 // overrides the request's id when valid
    int pieces = 1;
    QList<QVariantMap> followingMessages;
    QByteArray rawBytes;         // written as is when not empty
    QByteArray paramsText;       // the params as written, when not empty
};

#endif // TESTSERVERREPLY_H
