/*
 * Filters the token list by account. Each setter ignores an unchanged value, stores a new one and
 * has the rows judged again by filterAcceptsRow().
 */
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
    // Stored before the source list is set, because filterAcceptsRow() reads this pointer and
    // rejects rows while it is null.
    m_tokenInfos = tokenInfos;
    setSourceList(tokenInfos);
    emit tokenInfosChanged();
}

bool TokenInfosProxy::everyAccount() const
{
    return m_everyAccount;
}

void TokenInfosProxy::setEveryAccount(bool everyAccount)
{
    if (m_everyAccount == everyAccount)
        return;
    m_everyAccount = everyAccount;
    emit everyAccountChanged();
    refilter();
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
    if (m_everyAccount)
        return true;
    // An empty name is ruled out before the comparison, so a token without a user name does not
    // match an unset account.
    return !m_username.isEmpty()
            && m_tokenInfos->data(m_tokenInfos->index(sourceRow, 0, sourceParent), TokenInfos::RoleUsername).toString()
            == m_username;
}
