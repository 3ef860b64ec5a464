#ifndef TOKENINFOS_H
#define TOKENINFOS_H

#include "admin/tokeninfo.h"
#include "core/idhash.h"
#include "types/objectlist.h"

// The login tokens the server reported, in the order they arrived. Tokens
// that leave the list are deleted later.
class TokenInfos : public ObjectList<TokenInfo>
{
    Q_OBJECT

public:
    enum Roles {
        RoleId = Qt::UserRole,
        RoleUsername = Qt::UserRole + 1,
        RoleDeviceName = Qt::UserRole + 2,
        RoleCreationTime = Qt::UserRole + 3
    };
    Q_ENUM(Roles)

    explicit TokenInfos(QObject *parent = nullptr);

    // Takes ownership and appends.
    void addToken(TokenInfo *token);
    // All of them as one insertion of rows; an empty list changes nothing.
    void addTokens(const QList<TokenInfo *> &tokens);
    // Removes the first token with that id; nothing when there is none.
    void removeToken(const QUuid &id);
    void clear();

    Q_INVOKABLE TokenInfo *get(int index) const;
    // The first token with that id, or null.
    Q_INVOKABLE TokenInfo *getToken(const QUuid &id) const;

private:
    ObjectIndex<TokenInfo, HashedUuid> m_byId{this, [](const TokenInfo *t) { return HashedUuid(t->id()); }};
};

#endif // TOKENINFOS_H
