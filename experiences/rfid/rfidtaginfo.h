#ifndef RFIDTAGINFO_H
#define RFIDTAGINFO_H

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantMap>

// One RFID tag of the server's RFID experience: the account it belongs to,
// the name the user gave it, whether it may authorise charging, its hash
// and its charging profile. The tag's code itself is never kept: the server
// takes it once, when the tag is added, and reports only the hash.
class RfidTagInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid inventoryItemId READ inventoryItemId WRITE setInventoryItemId NOTIFY inventoryItemIdChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString tagHash READ tagHash WRITE setTagHash NOTIFY tagHashChanged)
    // An opaque map that the server interprets; the pages put "mode" and
    // the optional limits of quick charging in it.
    Q_PROPERTY(QVariantMap profile READ profile WRITE setProfile NOTIFY profileChanged)

public:
    explicit RfidTagInfo(QObject *parent = nullptr);

    QUuid inventoryItemId() const;
    void setInventoryItemId(const QUuid &inventoryItemId);
    QString username() const;
    void setUsername(const QString &username);
    QString displayName() const;
    void setDisplayName(const QString &displayName);
    bool enabled() const;
    void setEnabled(bool enabled);
    QString tagHash() const;
    void setTagHash(const QString &tagHash);
    QVariantMap profile() const;
    void setProfile(const QVariantMap &profile);

    // Applies the keys the map carries; an absent key leaves its property
    // as it is, so that a partial change touches only what it names.
    void updateFromVariantMap(const QVariantMap &map);

signals:
    void inventoryItemIdChanged();
    void usernameChanged();
    void displayNameChanged();
    void enabledChanged();
    void tagHashChanged();
    void profileChanged();

private:
    QUuid m_inventoryItemId;
    QString m_username;
    QString m_displayName;
    bool m_enabled = true;
    QString m_tagHash;
    QVariantMap m_profile;
};

#endif // RFIDTAGINFO_H
