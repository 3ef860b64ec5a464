#ifndef RFIDTAGS_H
#define RFIDTAGS_H

#include "experiences/rfid/rfidtaginfo.h"

#include "core/idhash.h"

#include <QAbstractListModel>
#include <QList>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

// The server's RFID tags, always in the tag order, so that the pages show
// them without a sorting proxy: by display name, else user name, else tag
// hash (locale-aware), ties by the braced id text. The list owns its tags.
//
// Only the list's own operations keep the order; a tag object changed
// directly stays at its row. A pointer handed out stays valid until its tag
// is removed or the whole list is replaced: replacing destroys the previous
// tags at once, inside the reset, while a single removal deletes its tag
// later.
class RfidTags : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        RoleInventoryItemId = Qt::UserRole + 1,
        RoleUsername,
        RoleDisplayName,
        RoleEnabled,
        RoleTagHash,
        RoleProfile
    };
    Q_ENUM(Roles)

    explicit RfidTags(QObject *parent = nullptr);

    int count() const;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE RfidTagInfo *get(int index) const;
    // The first tag with that id, or null.
    Q_INVOKABLE RfidTagInfo *getTagInfo(const QUuid &inventoryItemId) const;

    // Replaces every tag with those of the list (tag maps as the server
    // sends them, taken as they are); announces the count also when it
    // stayed the same.
    void setTags(const QVariantList &tags);
    // Applies a tag map to the listed tag of its "inventoryItemId", which
    // then moves to its place in a reset, or inserts a new tag at its place.
    // A map without an id changes nothing.
    void upsertTag(const QVariantMap &tag);
    void removeTag(const QUuid &inventoryItemId);

signals:
    void countChanged();

private:
    // Announces the changes of a tag's properties as changes of its row.
    void connectTag(RfidTagInfo *tag);
    void announce(const RfidTagInfo *tag, int role);
    RfidTagInfo *createTag(const QVariantMap &tag);
    // Puts the listed tag, whose values changed, at its place in the order.
    void reorder(RfidTagInfo *tag);
    void buildIndex() const;

    QList<RfidTagInfo *> m_tags;
    // Whether the rows are in the tag order; a tag changed directly may
    // stand out of it until the next change through the list.
    bool m_inOrder = true;
    // The first tag in row order with each id, and how many more rows hold
    // an id listed twice: every notification looks its tag up. Made when
    // first asked for, kept up as tags come and go, and made again after a
    // change that may give an id listed twice another first row, or after a
    // tag's id changed.
    mutable IdHash<RfidTagInfo *> m_firstById;
    mutable IdHash<int> m_moreWithId;
    mutable bool m_indexed = false;
};

#endif // RFIDTAGS_H
