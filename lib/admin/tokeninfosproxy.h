#ifndef TOKENINFOSPROXY_H
#define TOKENINFOSPROXY_H

#include "admin/tokeninfos.h"
#include "core/objectlistproxy.h"

#include <QPointer>
#include <QString>

// The login tokens that a page shows: every one, or only those of one
// account. An account without the right to administer sees only its own
// devices, and its page says so when none of the listed ones is; while the
// session's account is not known (its user info not in yet, or refused) it
// sees none, rather than every account's.
class TokenInfosProxy : public ObjectListProxy<TokenInfo>
{
    Q_OBJECT
    Q_PROPERTY(TokenInfos *tokenInfos READ tokenInfos WRITE setTokenInfos NOTIFY tokenInfosChanged)
    // Every account's tokens, whatever the user name; off unless set.
    Q_PROPERTY(bool everyAccount READ everyAccount WRITE setEveryAccount NOTIFY everyAccountChanged)
    // The account whose tokens are shown without everyAccount, compared
    // exactly; empty shows none.
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)

public:
    explicit TokenInfosProxy(QObject *parent = nullptr);

    TokenInfos *tokenInfos() const;
    void setTokenInfos(TokenInfos *tokenInfos);

    bool everyAccount() const;
    void setEveryAccount(bool everyAccount);

    QString username() const;
    void setUsername(const QString &username);

    // The token shown at that row, or null.
    Q_INVOKABLE TokenInfo *get(int index) const;

signals:
    void tokenInfosChanged();
    void everyAccountChanged();
    void usernameChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<TokenInfos> m_tokenInfos;
    bool m_everyAccount = false;
    QString m_username;
};

#endif // TOKENINFOSPROXY_H
