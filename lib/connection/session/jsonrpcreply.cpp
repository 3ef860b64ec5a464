/*
 * Keeps what one request was made from, so that it can be written out and its reply later matched
 * to a caller and slot. The constructor fixes the request itself; the object callback, the
 * declared lists and the token flag are set afterwards and read as empty or false until then.
 */
#include "jsonrpcreply.h"

JsonRpcReply::JsonRpcReply(int commandId, const QString &nameSpace, const QString &method, const QVariantMap &params,
                           QObject *caller, const QString &callback)
    : m_commandId(commandId)
    , m_nameSpace(nameSpace)
    , m_method(method)
    , m_params(params)
    , m_caller(caller)
    , m_callback(callback)
{
}

int JsonRpcReply::commandId() const
{
    return m_commandId;
}

QString JsonRpcReply::nameSpace() const
{
    return m_nameSpace;
}

QString JsonRpcReply::method() const
{
    return m_method;
}

QString JsonRpcReply::fullMethod() const
{
    return m_nameSpace + QLatin1Char('.') + m_method;
}

QVariantMap JsonRpcReply::params() const
{
    return m_params;
}

QObject *JsonRpcReply::caller() const
{
    // Null once the caller has been destroyed, as the pointer held is a QPointer; check it before
    // use.
    return m_caller;
}

QString JsonRpcReply::callback() const
{
    return m_callback;
}

bool JsonRpcReply::carriedToken() const
{
    return m_carriedToken;
}

void JsonRpcReply::setCarriedToken(bool carriedToken)
{
    m_carriedToken = carriedToken;
}

QVariantMap JsonRpcReply::requestMap() const
{
    QVariantMap request;
    request.insert(QStringLiteral("id"), m_commandId);
    request.insert(QStringLiteral("method"), fullMethod());
    // Without parameters the key is left out altogether: id 7 gives only "id" and "method".
    if (!m_params.isEmpty())
        request.insert(QStringLiteral("params"), m_params);
    return request;
}

QString JsonRpcReply::objectCallback() const
{
    return m_objectCallback;
}

void JsonRpcReply::setObjectCallback(const QString &objectCallback)
{
    m_objectCallback = objectCallback;
}

ReplyLists JsonRpcReply::lists() const
{
    return m_lists;
}

void JsonRpcReply::setLists(const ReplyLists &lists)
{
    m_lists = lists;
}
