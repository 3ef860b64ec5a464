#ifndef REMOTEPROXYCLIENT_JSONREPLY_H
#define REMOTEPROXYCLIENT_JSONREPLY_H

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace remoteproxyclient {

// One request to the tunnel-proxy server and, once it came, its response.
// The protocol client that sent it is its parent; whoever handles finished()
// deletes it (deleteLater).
class JsonReply : public QObject
{
    Q_OBJECT

public:
    JsonReply(int commandId, const QString &nameSpace, const QString &method, const QVariantMap &params,
              QObject *parent = nullptr);

    int commandId() const;
    QString nameSpace() const;
    QString method() const;
    QVariantMap params() const;

    // The request object: "id", "method" ("Namespace.Method") and "params"
    // only when there are any.
    QVariantMap requestMap() const;

    QVariantMap response() const;
    void setResponse(const QVariantMap &response);

signals:
    void finished();

private:
    int m_commandId;
    QString m_nameSpace;
    QString m_method;
    QVariantMap m_params;
    QVariantMap m_response;
};

} // namespace remoteproxyclient

#endif // REMOTEPROXYCLIENT_JSONREPLY_H
