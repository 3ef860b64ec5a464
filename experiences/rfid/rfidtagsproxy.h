#ifndef RFIDTAGSPROXY_H
#define RFIDTAGSPROXY_H

#include "experiences/rfid/rfidtaginfo.h"
#include "experiences/rfid/rfidtags.h"

#include "core/objectlistproxy.h"

#include <QPointer>
#include <QString>

// The tags of one account, for the tag page's choice of a user; all tags
// while username is empty. Rows keep the list's own tag order.
class RfidTagsProxy : public ObjectListProxy<RfidTagInfo>
{
    Q_OBJECT
    Q_PROPERTY(RfidTags *tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)

public:
    explicit RfidTagsProxy(QObject *parent = nullptr);

    RfidTags *tags() const;
    void setTags(RfidTags *tags);

    // Compared exactly, as the server names its accounts.
    QString username() const;
    void setUsername(const QString &username);

    // The tag shown at that row; null outside the rows shown.
    Q_INVOKABLE RfidTagInfo *get(int index) const;

signals:
    void tagsChanged();
    void usernameChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    // The list belongs to its manager, which may go first.
    QPointer<RfidTags> m_tags;
    QString m_username;
};

#endif // RFIDTAGSPROXY_H
