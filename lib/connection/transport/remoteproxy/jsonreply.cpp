/*
 * Keeps the data of one call together with its response, and builds the request object from it.
 * Storing a response does not emit finished(); the caller does that afterwards, so that slots find
 * the response in place.
 */
#include "jsonreply.h"

namespace remoteproxyclient {

JsonReply::JsonReply(int commandId, const QString &nameSpace, const QString &method, const QVariantMap &params,
                     QObject *parent)
    : QObject(parent)
    , m_commandId(commandId)
    , m_nameSpace(nameSpace)
    , m_method(method)
    , m_params(params)
{
}

int JsonReply::commandId() const
{
    return m_commandId;
}

QString JsonReply::nameSpace() const
{
    return m_nameSpace;
}

QString JsonReply::method() const
{
    return m_method;
}

QVariantMap JsonReply::params() const
{
    return m_params;
}

QVariantMap JsonReply::requestMap() const
{
    QVariantMap request;
    request.insert(QStringLiteral("id"), m_commandId);
    // Id 0, "RemoteProxy" and "Hello" without parameters give {"id": 0, "method":
    // "RemoteProxy.Hello"}.
    request.insert(QStringLiteral("method"), m_nameSpace + QLatin1Char('.') + m_method);
    if (!m_params.isEmpty())
        request.insert(QStringLiteral("params"), m_params);
    return request;
}

QVariantMap JsonReply::response() const
{
    return m_response;
}

void JsonReply::setResponse(const QVariantMap &response)
{
    m_response = response;
}

} // namespace remoteproxyclient
