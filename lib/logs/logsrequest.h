#ifndef LOGSREQUEST_H
#define LOGSREQUEST_H

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class JsonRpcClient;

// One "Logging.GetLogEntries" request of a log model, alive while its reply
// is awaited. It is the reply's receiver at the client: deleting the request
// makes the client drop the reply, which is how a model discards a request
// that has become stale (other engine, other sources, cleared rows), even
// when another client's command ids coincide with its own.
class LogsRequest : public QObject
{
    Q_OBJECT

public:
    LogsRequest(JsonRpcClient *client, QObject *parent = nullptr);

    // Sends the request; returns its command id.
    int send(const QVariantMap &params);
    int commandId() const;

signals:
    void replied(int commandId, const QVariantMap &data);
    // The request failed without a reply (the link dropped or was down).
    void lost(int commandId);

private slots:
    void logsReply(int commandId, const QVariantMap &data);
    void onCommandFailed(int commandId);

private:
    QPointer<JsonRpcClient> m_client;
    int m_commandId = -1;
    bool m_replied = false;
};

#endif // LOGSREQUEST_H
