#ifndef JSONRPCREPLY_H
#define JSONRPCREPLY_H

#include "core/replylists.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

// One request to the server that waits for its reply: who asked, and which of
// the caller's slots receives the reply.
class JsonRpcReply : public QObject
{
    Q_OBJECT

public:
    JsonRpcReply(int commandId, const QString &nameSpace, const QString &method, const QVariantMap &params,
                 QObject *caller, const QString &callback);

    int commandId() const;
    QString nameSpace() const;
    QString method() const;
    // "Namespace.Method"
    QString fullMethod() const;
    QVariantMap params() const;
    QObject *caller() const;
    QString callback() const;
    // The caller's slot (int commandId, QJsonObject params) that takes a
    // successful reply as parsed, without a detour through a variant map;
    // empty for none. Every other reply goes to callback().
    QString objectCallback() const;
    void setObjectCallback(const QString &objectCallback);
    // The lists that the reply fills, as the caller declared them.
    ReplyLists lists() const;
    void setLists(const ReplyLists &lists);

    // Whether the request went out with a non-empty token. A rejection of a
    // request that carried no token says nothing about the stored token.
    bool carriedToken() const;
    void setCarriedToken(bool carriedToken);

    // The request without its token.
    QVariantMap requestMap() const;

private:
    int m_commandId;
    QString m_nameSpace;
    QString m_method;
    QVariantMap m_params;
    QPointer<QObject> m_caller;
    QString m_callback;
    QString m_objectCallback;
    ReplyLists m_lists;
    bool m_carriedToken = false;
};

#endif // JSONRPCREPLY_H
