#include "admin/tokeninfosproxy.h"

TokenInfosProxy::TokenInfosProxy(QObject *parent)
    : ObjectListProxy(parent)
{
}

TokenInfos *TokenInfosProxy::tokenInfos() const
{
    return m_tokenInfos;
}

void TokenInfosProxy::setTokenInfos(TokenInfos *tokenInfos)
{
    if (m_tokenInfos == tokenInfos)
        return;
    m_tokenInfos = tokenInfos;
    setSourceList(tokenInfos);
    emit tokenInfosChanged();
}

QString TokenInfosProxy::username() const
{
    return m_username;
}

void TokenInfosProxy::setUsername(const QString &username)
{
    if (m_username == username)
        return;
    m_username = username;
    emit usernameChanged();
    refilter();
}

TokenInfo *TokenInfosProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

bool TokenInfosProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_tokenInfos)
        return false;
    if (m_username.isEmpty())
        return true;
    return m_tokenInfos->data(m_tokenInfos->index(sourceRow, 0, sourceParent), TokenInfos::RoleUsername).toString()
            == m_username;
}
