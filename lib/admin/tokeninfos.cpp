/*
 * Feeds login tokens to views: a table ties each role to a getter, insertions and removals go
 * through the ObjectList base, and lookups by id go through the m_byId index.
 */
#include "admin/tokeninfos.h"

TokenInfos::TokenInfos(QObject *parent)
    : ObjectList({
          {RoleId, "id", [](const TokenInfo *t) { return QVariant(t->id()); }},
          {RoleUsername, "username", [](const TokenInfo *t) { return QVariant(t->username()); }},
          {RoleDeviceName, "deviceName", [](const TokenInfo *t) { return QVariant(t->deviceName()); }},
          {RoleCreationTime, "creationTime", [](const TokenInfo *t) { return QVariant(t->creationTime()); }},
      }, parent)
{
}

void TokenInfos::addToken(TokenInfo *token)
{
    addTokens({token});
}

void TokenInfos::addTokens(const QList<TokenInfo *> &tokens)
{
    appendItems({tokens.cbegin(), tokens.cend()});
}

void TokenInfos::removeToken(const QUuid &id)
{
    // The list is searched by pointer, so exactly the object that getToken() returns goes, even
    // when two tokens share an id.
    if (const TokenInfo *listed = getToken(id))
        removeFirst([listed](const TokenInfo *t) { return t == listed; });
}

void TokenInfos::clear()
{
    clearAndDeleteLater();
}

TokenInfo *TokenInfos::get(int index) const
{
    return ObjectList::get(index);
}

TokenInfo *TokenInfos::getToken(const QUuid &id) const
{
    return m_byId.value(id);
}
