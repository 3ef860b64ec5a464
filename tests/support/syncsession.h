#ifndef SYNCSESSION_H
#define SYNCSESSION_H

#include "testbounds.h"

#include "connection/session/jsonrpcclient.h"

#include <QSignalSpy>
#include <QTest>

// Returns once everything that the server sent before the answer to this
// round trip has been handled by the client (and the server has seen every
// request sent before it). The session need not be up: the round trip works
// over any open link, also while the client waits for a login or has refused
// the server.
inline bool syncSession(JsonRpcClient *client)
{
    QSignalSpy replies(client, &JsonRpcClient::responseReceived);
    const int commandId = client->sendCommand(QStringLiteral("Test.Sync"));
    return QTest::qWaitFor([&]() {
        for (const QList<QVariant> &reply : qAsConst(replies)) {
            if (reply.at(0).toInt() == commandId)
                return true;
        }
        return false;
    }, TestBounds::linkAnswers());
}

#endif // SYNCSESSION_H
