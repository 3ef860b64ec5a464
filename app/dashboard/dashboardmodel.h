#ifndef DASHBOARDMODEL_H
#define DASHBOARDMODEL_H

#include <QAbstractListModel>
#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <optional>

#include "appdata/appdata.h"
#include "connection/session/liststate.h"
#include "dashboard/dashboardjson.h"

class Engine;
Q_MOC_INCLUDE("engine/engine.h")
class DashboardItem;
Q_MOC_INCLUDE("dashboard/dashboarditem.h")

// The tiles of a dashboard (or of one of its folders) in display order, and
// their stored form: a compact JSON array of tile objects, which the
// dashboard view keeps on the server. The model never stores anything
// itself; it asks with save(), which a folder's model forwards outwards so
// that the whole tree is stored.
//
// Until the server has answered for the stored dashboard, an empty model
// says nothing about the tiles there are: the model follows that load
// through the app data that keeps the dashboard, and says in its status
// what the page may claim.
//
// Every text is read the one way DashboardJson reads it, within its bounds,
// and every edit the model takes makes one that this reading takes whole:
// a tile that would pass a bound (tiles in a grid or in all, folders
// nested, the text's bytes) or hold a field the reading drops is refused
// in words, so that no edit made here is lost at the next reading.
//
// A stored text that is no dashboard is not taken for an empty one: the
// model keeps the tiles it shows, and a save no longer asks to store them
// until the person replaces the stored text or a readable one arrives, so
// that the server keeps what it has until someone chose otherwise. A
// stored dashboard some of whose tiles cannot be read, or lie beyond the
// bounds, shows the others, and is held back from stores the same way: the
// program never stores by itself a text that loses the server's tiles.
//
// Tiles changed here are this device's alone until the server confirms it
// keeps them. A stored dashboard that arrives meanwhile replaces them only
// when the person chooses so: if it is what the server kept before the
// changes, the changes are stored over it; if it is these tiles, they are
// stored; any other readable one waits (storedConflict) until the person
// keeps this device's tiles or takes the server's. A text read only in
// part counts as such a one too: the tiles shown here would otherwise go
// over the readable tiles of a dashboard the person has not seen.
//
// Replacing a stored text that is held back reads the server's text again
// first (checkStored), so that what the person is told leaves the server
// is counted from what it holds now, and a dashboard another client stored
// meanwhile is never replaced unseen: it is shown, or the person is asked
// which to keep, as when it arrives by itself.
//
// Such tiles are kept on this device from the moment they are made (see
// KeptDashboard), for the server of the engine, with what decides between
// them and the server's dashboard; a model of the same server shows them
// again, at the next start too, and decides the same way. The model of
// another server never shows them. Kept tiles that cannot be read whole
// are never shown: the server's dashboard is, as it keeps it. A store the
// server refuses leaves the tiles held here, and the status says so in the
// server's words.
class DashboardModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // The engine whose server this dashboard belongs to, whatever the state
    // of its link: its client names the server before the link is up. A
    // model without one (a folder's) keeps nothing on this device.
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    // The app data the dashboard is kept in. A model without one (a
    // folder's, whose tiles came with its dashboard) counts as loaded.
    Q_PROPERTY(AppData *store READ store WRITE setStore NOTIFY storeChanged)
    // The stored dashboard is still on its way (or waits for a link).
    Q_PROPERTY(bool loading READ loading NOTIFY loadStateChanged)
    // The server answered with the stored dashboard, or keeps none yet.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadStateChanged)
    // In words, for the page's bar: loading, the failed load, a stored
    // dashboard that could not be read, a store the server refused, or no
    // tiles at all; empty when the loaded tiles show.
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    // The server's stored text could not be read as a dashboard.
    Q_PROPERTY(bool storedUnreadable READ storedUnreadable NOTIFY storedUnreadableChanged)
    // Tiles of the server's stored dashboard that could not be shown: of
    // no known kind, with a field that cannot be read, or beyond a bound.
    Q_PROPERTY(int storedUnshown READ storedUnshown NOTIFY storedUnshownChanged)
    // The load of the stored dashboard failed (the status says how).
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadStateChanged)
    // Why no tile can be added here, in words for the page; empty while
    // one can. Tiles of a kind, or with given fields, may be refused even
    // so: see kindRefusal() and tileRefusal().
    Q_PROPERTY(QString addRefusal READ addRefusal NOTIFY changed)
    // The longest folder name and web address the tile wizard takes, in
    // characters: each tile stays small beside the dashboard's bytes, and
    // tileRefusal() says where those end.
    Q_PROPERTY(int nameLengthLimit READ nameLengthLimit CONSTANT)
    Q_PROPERTY(int addressLengthLimit READ addressLengthLimit CONSTANT)
    // The server's stored text read again before a replacement (see
    // checkStored): on its way, in (the model shows what the server holds
    // now), or failed, in words in storedCheckFailure.
    Q_PROPERTY(ListState::State storedCheck READ storedCheck NOTIFY storedCheckChanged)
    Q_PROPERTY(QString storedCheckFailure READ storedCheckFailure NOTIFY storedCheckChanged)
    // Another dashboard was stored on the server while this device held
    // changes it never stored; the person chooses which to keep.
    Q_PROPERTY(bool storedConflict READ storedConflict NOTIFY storedConflictChanged)

public:
    enum Roles {
        RoleType = Qt::UserRole,
        RoleColumnSpan,
        RoleRowSpan,
    };
    Q_ENUM(Roles)

    static constexpr int MaxNameLength = 100;
    static constexpr int MaxAddressLength = 2048;

    explicit DashboardModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE DashboardItem *get(int index) const;

    AppData *store() const;
    void setStore(AppData *store);
    Engine *engine() const;
    void setEngine(Engine *engine);
    bool loading() const;
    bool loaded() const;
    QString statusText() const;
    bool storedUnreadable() const;
    int storedUnshown() const;
    bool storedConflict() const;
    bool loadFailed() const;
    QString addRefusal() const;
    int nameLengthLimit() const { return MaxNameLength; }
    int addressLengthLimit() const { return MaxAddressLength; }
    ListState::State storedCheck() const;
    QString storedCheckFailure() const;
    // The tiles of this grid with those in its folders.
    int tileCount() const;
    // The folders this grid lies in: none for the dashboard's own.
    int folderDepth() const;

    // Why no tile of that type ("folder", "scene", ...) can be added here,
    // in words; empty while one can.
    Q_INVOKABLE QString kindRefusal(const QString &type) const;
    // Why the tile of that type with those fields cannot be added here, in
    // words; empty while it can. The fields are the add method's arguments
    // by name: thingId, stateTypeId, ruleId, name, icon, url, columnSpan,
    // rowSpan, interactive, interfaces.
    Q_INVOKABLE QString tileRefusal(const QString &type, const QVariantMap &fields) const;

    // Each adds nothing and returns false while tileRefusal() says why.
    Q_INVOKABLE bool addThingItem(const QUuid &thingId, int index = -1);
    Q_INVOKABLE bool addFolderItem(const QString &name, const QString &icon, int index = -1);
    Q_INVOKABLE bool addGraphItem(const QUuid &thingId, const QUuid &stateTypeId, int index = -1);
    Q_INVOKABLE bool addSceneItem(const QUuid &ruleId, int index = -1);
    // A text without a scheme (a host and path) becomes an https address;
    // the spans take the nearest within the bounds.
    Q_INVOKABLE bool addWebViewItem(const QUrl &url, int columnSpan, int rowSpan, bool interactive, int index = -1);
    Q_INVOKABLE bool addStateItem(const QUuid &thingId, const QUuid &stateTypeId, int index = -1);
    Q_INVOKABLE bool addSensorItem(const QUuid &thingId, const QStringList &interfaces, int index = -1);
    Q_INVOKABLE void removeItem(int index);
    Q_INVOKABLE void move(int from, int to);

    // Replaces the content; the model's own text changes nothing at all, so
    // that storing it and reading it back is no reload.
    Q_INVOKABLE void loadFromJson(const QByteArray &json);
    Q_INVOKABLE QByteArray toJson() const;

    // The text the server keeps for this dashboard, each time it arrives
    // (the store hands it over by itself): an empty text is no dashboard
    // stored yet, a JSON array is loaded unless this device holds changes,
    // and anything else could not be read.
    Q_INVOKABLE void loadStored(const QByteArray &json);
    // Reads the server's stored text again, before the person is asked to
    // replace it (storedCheck follows). Its answer is taken as any other
    // (loadStored): a text other than the one the page was shown is shown,
    // or the person is asked which to keep; the same one is counted again.
    Q_INVOKABLE void checkStored();
    // The person chose to store this device's tiles over a stored text that
    // could not be read, or not whole; only once checkStored() has read it
    // again, and while the text it read is still held back.
    Q_INVOKABLE void replaceStored();
    // Asks the server for its stored dashboard again after a failed load.
    Q_INVOKABLE void loadStoredAgain();
    // The server confirmed that it keeps this text.
    Q_INVOKABLE void storeConfirmed(const QByteArray &json);
    // The person's answer while storedConflict: store the tiles shown here
    // over the server's (once its answer is in), or show the server's and
    // drop the changes made here.
    Q_INVOKABLE void keepTilesOfThisDevice();
    Q_INVOKABLE void takeStoredTiles();

signals:
    void changed();
    void countChanged();
    void save();
    // The text to keep on the server: on a save while the stored one can be
    // replaced, and on replaceStored().
    void storeRequested(const QByteArray &json);
    void storedUnreadableChanged();
    void storedUnshownChanged();
    void storedConflictChanged();
    void storedCheckChanged();
    void storeChanged();
    void engineChanged();
    void loadStateChanged();
    void statusTextChanged();

private:
    // Shows the tiles of a reading, unless the model shows them already.
    void showReading(const QByteArray &json, const DashboardJson::Reading &reading);
    // Shows the server's text as read, in place of anything held here.
    void showStored(const QByteArray &json, const DashboardJson::Reading &reading);
    void loadFromArray(const QJsonArray &array);
    DashboardItem *readItem(const QJsonObject &object);
    QJsonArray toArray() const;
    // A tile as the stored form writes it.
    static QJsonObject tileObject(const DashboardItem *item);
    // A tile of that type with those fields (see tileRefusal), or null for
    // a type of none of the kinds.
    static std::unique_ptr<DashboardItem> itemOf(const QString &type, const QVariantMap &fields);
    QString refusalOf(const DashboardItem &item) const;
    // The bytes of the whole dashboard's text, kept until it changes.
    qsizetype textBytes() const;
    // The grid of the folder this one is, or null for the dashboard's own.
    const DashboardModel *outer() const;
    // The model of the whole dashboard, a folder's included.
    const DashboardModel *outermost() const;
    bool addItem(DashboardItem *item, int index);
    void watchItem(DashboardItem *item);
    void announceSpan(DashboardItem *item, int role);
    void setStoredUnreadable(bool unreadable);
    void setStoredUnshown(int unshown);
    // The stored text may not be stored over by a save: unreadable, or
    // holding tiles that are not shown.
    bool storedHeldBack() const;
    void setStoredConflict(bool conflict);
    void setStoredCheck(ListState::State state, const QString &failure = {});
    // A failed load ends a check on its way.
    void followStoredCheck();
    void failStoredCheck(AppData::LoadState state);
    // Why the load failed in that state, in words; empty while it did not.
    QString loadFailureText(AppData::LoadState state) const;
    void setStoreRefusal(const std::optional<QString> &reason);
    void requestStore();
    void storeTilesShown();
    bool holdsUnstoredTiles() const;
    // The server of the engine's client, once it is known.
    void followServer();
    // Shows what is kept for the server, when anything is.
    void restoreKept();
    // Writes what is to be kept for the server, or removes what no longer is.
    void keepOnDevice();

    QList<DashboardItem *> m_items;
    QPointer<AppData> m_store;
    QPointer<Engine> m_engine;
    // The server these tiles are of; null until the client names one.
    QUuid m_server;
    // Something is kept on this device for that server.
    bool m_kept = false;
    bool m_storedUnreadable = false;
    int m_storedUnshown = 0;
    // While loading a text: its tiles are the server's, not changes.
    bool m_reading = false;
    // Tiles changed since they were last loaded or saved.
    bool m_edited = false;
    // Tiles saved here that the server has not confirmed it keeps.
    bool m_unconfirmed = false;
    // The text the server last said it keeps, once it said so.
    std::optional<QByteArray> m_lastStored;
    // The server's readable text that waits for the person's choice.
    bool m_storedConflict = false;
    QByteArray m_waitingStored;
    // The server's words for the last store it refused (empty for none
    // given), until a store is confirmed or the tiles are no longer held
    // here: a Done without changes sends nothing, and they are still here.
    std::optional<QString> m_storeRefusal;
    ListState::State m_storedCheck = ListState::Unasked;
    QString m_storedCheckFailure;
    // Of the outermost model: -1 until asked after a change.
    mutable qsizetype m_textBytes = -1;
};

#endif // DASHBOARDMODEL_H
