#ifndef LOGSREQUEST_H
#define LOGSREQUEST_H

#include "core/buildbudget.h"

#include <QObject>
#include <QVariantMap>

class CommandChannel;
class JsonRpcClient;

// One "Logging.GetLogEntries" request of a log model, alive while its reply
// is awaited. It sends through a channel of its own: deleting the request
// drops the reply, which is how a model discards a request that has become
// stale (other engine, other sources, cleared rows), even when another
// client's command ids coincide with its own.
class LogsRequest : public QObject
{
    Q_OBJECT

public:
    // What one page may make this program build (see BuildBudget): the
    // models ask for a thousand entries at most.
    static constexpr BuildBudget LogEntryBudget{"log entries in one page", 20000};

    LogsRequest(JsonRpcClient *client, QObject *parent = nullptr);

    // Sends the request; returns its command id.
    int send(const QVariantMap &params);

signals:
    // The server's answer.
    void replied(int commandId, const QVariantMap &data);
    // The server's error reply: no page, and no word on the end of the log.
    // data is empty: a refusal's params are never read as a page.
    void refused(int commandId, const QVariantMap &data);
    // The server knows no such namespace or method: it keeps no log to
    // give, which is no failure, and asking again could only be refused
    // again.
    void notOffered(int commandId);
    // The request failed without a reply that could be read (the link
    // dropped or was down, or the answer was no reply).
    void lost(int commandId);

private:
    void logsReply(int commandId, const QVariantMap &data);

    CommandChannel *m_channel;
};

#endif // LOGSREQUEST_H
