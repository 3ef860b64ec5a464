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
    appendItem(token);
}

void TokenInfos::removeToken(const QUuid &id)
{
    removeFirst([&id](const TokenInfo *t) { return t->id() == id; });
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
    return findFirst([&id](const TokenInfo *t) { return t->id() == id; });
}
