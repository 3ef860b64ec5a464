/*
 * Holds the tiles of one grid as a list model and keeps them in step with the dashboard on the
 * server. Texts from the server enter through loadStored(), which shows them, holds them back or
 * leaves the choice to the person; saved edits leave through requestStore() and storeTilesShown()
 * as a signal and count as unconfirmed until storeConfirmed() meets the same text. While m_edited
 * or m_unconfirmed is set, keepOnDevice() keeps the tiles under the server's uuid, from where
 * restoreKept() brings them back. A folder holds a model of this same class, and its save signal
 * is passed outward so that the grid around it is saved too.
 */
#include "dashboard/dashboardmodel.h"

#include "appdata/appdata.h"
#include "connection/session/jsonrpcclient.h"
#include "dashboard/dashboardfolderitem.h"
#include "dashboard/dashboardgraphitem.h"
#include "dashboard/dashboardjson.h"
#include "dashboard/dashboardloggingcategories.h"
#include "dashboard/dashboardsceneitem.h"
#include "dashboard/dashboardsensoritem.h"
#include "dashboard/dashboardstateitem.h"
#include "dashboard/dashboardthingitem.h"
#include "dashboard/dashboardwebviewitem.h"
#include "dashboard/keptdashboard.h"
#include "engine/engine.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QJsonObject>
#include <QtMath>

#include <utility>

namespace {

QString uuidText(const QUuid &uuid)
{
    // The form of the ids matters beyond looks: toJson() is compared byte for byte with the
    // server's text, so writing braces here would make an unchanged dashboard look changed.
    return uuid.toString(QUuid::WithoutBraces);
}

QUuid readUuid(const QJsonObject &object, const QString &key)
{
    return QUuid::fromString(object.value(key).toString());
}

// Spans as the reading checked them: whole cells within the bounds.
int readSpan(const QJsonObject &object, const QString &key)
{
    // An absent span reads as 1, which is what lets tileObject() leave out spans of 1.
    return object.value(key).toInt(1);
}

} // namespace

DashboardModel::DashboardModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // statusText() is worked out from these states on each call. A state added to it needs its
    // signal tied in here as well, or the page keeps showing the old text.
    connect(this, &DashboardModel::countChanged, this, &DashboardModel::statusTextChanged);
    connect(this, &DashboardModel::loadStateChanged, this, &DashboardModel::statusTextChanged);
    connect(this, &DashboardModel::storedUnreadableChanged, this, &DashboardModel::statusTextChanged);
    connect(this, &DashboardModel::storedUnshownChanged, this, &DashboardModel::statusTextChanged);
    connect(this, &DashboardModel::storedConflictChanged, this, &DashboardModel::statusTextChanged);
    connect(this, &DashboardModel::save, this, &DashboardModel::requestStore);
    // A reset to no tiles announces no change of a tile.
    const auto forgetBytes = [this]() { m_textBytes = -1; };
    // -1 marks the size of the text as unknown until textBytes() is asked again. Tiles being read
    // in drop it too, as this handler does not look at m_reading.
    connect(this, &DashboardModel::modelReset, this, forgetBytes);
    connect(this, &DashboardModel::changed, this, forgetBytes);
    connect(this, &DashboardModel::changed, this, [this]() {
        // loadFromArray() emits changed for each tile it reads. Without this test a dashboard just
        // loaded would count as edited here.
        if (m_reading)
            return;
        m_edited = true;
        // Kept at each change and not only at a save, so that a quit in the middle of editing
        // loses nothing.
        keepOnDevice();
    });
}

int DashboardModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would be a tile, and tiles have no rows beneath them in this model.
    return parent.isValid() ? 0 : int(m_items.count());
}

QVariant DashboardModel::data(const QModelIndex &index, int role) const
{
    // Refuses indexes out of range or with a parent, so the row can be used below without another
    // test.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DashboardItem *item = m_items.at(index.row());
    switch (role) {
    case RoleType:
        return item->type();
    case RoleColumnSpan:
        return item->columnSpan();
    case RoleRowSpan:
        return item->rowSpan();
    }
    return {};
}

QHash<int, QByteArray> DashboardModel::roleNames() const
{
    return {{RoleType, "type"}, {RoleColumnSpan, "columnSpan"}, {RoleRowSpan, "rowSpan"}};
}

DashboardItem *DashboardModel::get(int index) const
{
    return index >= 0 && index < m_items.count() ? m_items.at(index) : nullptr;
}

AppData *DashboardModel::store() const
{
    return m_store;
}

void DashboardModel::setStore(AppData *store)
{
    if (m_store == store)
        return;
    // Cuts every connection from the old store to this model, so that a late answer from it is not
    // taken for one from the new store.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (store) {
        connect(store, &AppData::loadStateChanged, this, &DashboardModel::loadStateChanged);
        connect(store, &AppData::loadStateChanged, this, &DashboardModel::followStoredCheck);
        connect(store, &QObject::destroyed, this, &DashboardModel::loadStateChanged);
        // The dashboard is the store's one value.
        connect(store, &AppData::valueLoaded, this, [this](const QString &, const QString &text) {
            loadStored(text.toUtf8());
        });
        connect(store, &AppData::valueStored, this, [this](const QString &, const QString &text) {
            storeConfirmed(text.toUtf8());
        });
        connect(store, &AppData::storeRefused, this, [this](const QString &, const QString &reason) {
            // The tiles stay unconfirmed, and so kept on this device.
            if (holdsUnstoredTiles())
                setStoreRefusal(reason);
        });
    }
    // A check sent to the old store gets no answer here any more, so it is forgotten rather than
    // left on its way.
    setStoredCheck(ListState::Unasked);
    emit storeChanged();
    emit loadStateChanged();
}

Engine *DashboardModel::engine() const
{
    return m_engine;
}

void DashboardModel::setEngine(Engine *engine)
{
    if (m_engine == engine)
        return;
    // Both connections come from the engine's client, so it is the client that must be
    // disconnected, not the engine.
    if (m_engine)
        disconnect(m_engine->jsonRpcClient(), nullptr, this, nullptr);
    m_engine = engine;
    if (engine) {
        JsonRpcClient *client = engine->jsonRpcClient();
        connect(client, &JsonRpcClient::currentHostChanged, this, &DashboardModel::followServer);
        // A server reached by its address names itself in the handshake.
        connect(client, &JsonRpcClient::handshakeReceived, this, &DashboardModel::followServer);
    }
    emit engineChanged();
    // The new engine may know its server already and send no further signal about it, so it is
    // asked at once.
    followServer();
}

void DashboardModel::followServer()
{
    const QUuid server = m_engine ? m_engine->jsonRpcClient()->serverUuid() : QUuid();
    // Between links, and until a server reached by its address has named
    // itself, the tiles shown stay as they are.
    if (server.isNull() || server == m_server)
        return;
    // Takes the new uuid and yields the old one. A null old one means that no server was known
    // until now: the tiles shown then stay and are treated as this server's.
    const QUuid previous = std::exchange(m_server, server);
    if (!previous.isNull()) {
        // What was held here stays kept for the previous server alone;
        // this one's dashboard is loaded anew.
        qCInfo(dcDashboard) << "The dashboard now shows the server" << server << "instead of" << previous;
        // With m_server already changed, a flag left set would make restoreKept() give up and
        // keepOnDevice() write the previous server's tiles under the new server's uuid.
        m_edited = false;
        m_unconfirmed = false;
        // Speaks of the previous server's record alone, which stays on the device.
        m_kept = false;
        // The text of one server must not be compared with the answer of another: loadStored()
        // would see a dashboard stored by somebody else.
        m_lastStored.reset();
        m_waitingStored.clear();
        setStoredConflict(false);
        setStoredUnreadable(false);
        setStoredUnshown(0);
        setStoreRefusal(std::nullopt);
        setStoredCheck(ListState::Unasked);
        // Empties the grid, so that tiles of the previous server are not shown until the new one
        // answers.
        loadFromJson(QByteArrayLiteral("[]"));
    }
    // Does nothing when changes were made before the server was known; keepOnDevice() then writes
    // those under its uuid.
    restoreKept();
    // Changes made before the server was known are its own.
    keepOnDevice();
}

void DashboardModel::restoreKept()
{
    // Changes made here since are newer than any kept.
    if (holdsUnstoredTiles())
        return;
    const std::optional<KeptDashboard> kept = KeptDashboard::read(m_server);
    if (!kept)
        return;
    loadFromJson(kept->tiles);
    // A quit while editing ended the editing: the tiles count as saved here.
    m_edited = false;
    // Marks the tiles as changes held here, so the server's next answer is weighed against them in
    // loadStored() instead of simply replacing them.
    m_unconfirmed = true;
    // The server's text these changes were made on. The next answer is compared with it to tell
    // whether another dashboard was stored in between.
    m_lastStored = kept->serverText;
    m_kept = true;
    // The record holds the flag but not the server's competing text; loadStored() fills
    // m_waitingStored when the server answers.
    setStoredConflict(kept->conflict);
    qCInfo(dcDashboard) << "Showing" << m_items.count() << "tiles kept on this device for" << m_server
                        << "that the server has not confirmed";
}

// Brings the record on the device in line with the flags: written while tiles are unstored,
// removed once none are. It must therefore run after the flags are set, never before. Without a
// known server there is no uuid to keep it under.
void DashboardModel::keepOnDevice()
{
    if (m_server.isNull())
        return;
    if (holdsUnstoredTiles()) {
        KeptDashboard{toJson(), m_lastStored, m_storedConflict}.write(m_server);
        m_kept = true;
    } else if (m_kept) {
        // m_kept is set by a record written or read here, which spares a removal at every call
        // that has nothing to remove.
        KeptDashboard::remove(m_server);
        m_kept = false;
    }
}

bool DashboardModel::loading() const
{
    // A load not yet asked for counts as loading, so the page does not show an empty dashboard or
    // a failure too early.
    return m_store && (m_store->loadState() == AppData::NotLoaded || m_store->loadState() == AppData::Loading);
}

bool DashboardModel::loaded() const
{
    // Without a store there is nothing to wait for, so the tiles count as loaded.
    return !m_store || m_store->loadState() == AppData::Loaded;
}

bool DashboardModel::loadFailed() const
{
    // Can be true only with a store, since loaded() is true without one. statusText() relies on
    // that when it reads the store's state.
    return !loading() && !loaded();
}

QString DashboardModel::loadFailureText(AppData::LoadState state) const
{
    // What went wrong, in the words the pages use for a request that
    // failed, and that edits do not reach the server for now.
    switch (state) {
    // The only state that reads the store. failStoredCheck() may come here without one, but then
    // passes NotLoaded.
    case AppData::LoadRefused:
        return m_store->loadError().isEmpty()
                ? tr("The dashboard could not be loaded, so changes stay on this device. The server gave no reason.")
                : tr("The dashboard could not be loaded, so changes stay on this device. The server said: %1")
                          .arg(m_store->loadError());
    case AppData::LoadLost:
    // Reached by a failed check alone: statusText() treats this state as loading and returns
    // before asking for a failure.
    case AppData::NotLoaded:
        return tr("The connection was lost before the dashboard was loaded, so changes stay on this device.");
    case AppData::LoadUnreadable:
        return tr("The server's answer with the dashboard could not be read, so changes stay on this device.");
    case AppData::Loading:
    case AppData::Loaded:
        break;
    }
    return {};
}

QString DashboardModel::statusText() const
{
    // The order of these tests is their rank, and the first that holds is the one text shown. A
    // conflict, for instance, hides a refusal until the choice is made.
    if (loading())
        return tr("Loading the dashboard…");
    if (loadFailed())
        return loadFailureText(m_store->loadState());
    if (m_storedConflict)
        return tr("Another dashboard was stored on the server while changes made here were not stored yet. Choose "
                  "which one to keep.");
    if (m_storedUnreadable)
        return tr("The dashboard stored on the server could not be read. It stays there unchanged, and changes made "
                  "here stay on this device.");
    if (m_storedUnshown > 0)
        return tr("%n tile(s) of the dashboard stored on the server could not be shown. The stored dashboard stays "
                  "there unchanged, and changes made here stay on this device.",
                  nullptr, m_storedUnshown);
    // Set but empty means a refusal without a reason; not set means no refusal.
    if (m_storeRefusal) {
        return m_storeRefusal->isEmpty()
                ? tr("The server refused to store the dashboard, so the changes stay on this device. The server gave "
                     "no reason.")
                : tr("The server refused to store the dashboard, so the changes stay on this device. The server "
                     "said: %1")
                          .arg(*m_storeRefusal);
    }
    return m_items.isEmpty() ? tr("No tiles yet.") : QString();
}

bool DashboardModel::storedUnreadable() const
{
    return m_storedUnreadable;
}

int DashboardModel::storedUnshown() const
{
    return m_storedUnshown;
}

bool DashboardModel::storedConflict() const
{
    return m_storedConflict;
}

const DashboardModel *DashboardModel::outer() const
{
    // A folder's model is the child of its folder tile, and that tile the child of the model it
    // lies in, so two steps up the parents lead to the grid around. For the dashboard's own grid,
    // and in a folder tile made without a parent, this gives null.
    const auto *folder = qobject_cast<const DashboardFolderItem *>(parent());
    return folder ? qobject_cast<const DashboardModel *>(folder->parent()) : nullptr;
}

const DashboardModel *DashboardModel::outermost() const
{
    const DashboardModel *model = this;
    while (const DashboardModel *outer = model->outer())
        model = outer;
    return model;
}

int DashboardModel::tileCount() const
{
    // A folder counts as one tile plus all it holds, as in the reading: two things and a folder
    // with three tiles make 3 + 3 = 6.
    int tiles = int(m_items.count());
    for (const DashboardItem *item : m_items) {
        if (const auto *folder = qobject_cast<const DashboardFolderItem *>(item))
            tiles += folder->model()->tileCount();
    }
    return tiles;
}

int DashboardModel::folderDepth() const
{
    // The dashboard's own grid has depth 0 and each folder adds one, the same count that the
    // reading compares with MaxFolderDepth.
    int depth = 0;
    for (const DashboardModel *model = outer(); model; model = model->outer())
        ++depth;
    return depth;
}

// The bounds mirror those of DashboardJson::read(), so that a tile accepted here is not left out
// when the text is read again. A grid at depth 16 still takes tiles; one at depth 17 does not.
QString DashboardModel::addRefusal() const
{
    // Only a stored text makes such a folder, which the reading shows empty.
    if (folderDepth() > DashboardJson::MaxFolderDepth)
        return tr("Folders hold tiles at most %1 deep, and this folder lies deeper. Add the tile in a folder further "
                  "out.")
                .arg(DashboardJson::MaxFolderDepth);
    if (m_items.count() >= DashboardJson::MaxTilesPerGrid) {
        if (qobject_cast<const DashboardFolderItem *>(parent()))
            return tr("This folder holds %1 tiles, the most a folder can hold. Remove a tile from it to add another.")
                    .arg(DashboardJson::MaxTilesPerGrid);
        return tr("The dashboard shows %1 tiles, the most it can show at once. Remove a tile to add another, or add it "
                  "in a folder.")
                .arg(DashboardJson::MaxTilesPerGrid);
    }
    // Counted from the outermost grid, so a nearly empty folder refuses a tile too once the whole
    // dashboard holds 1000.
    if (outermost()->tileCount() >= DashboardJson::MaxTiles)
        return tr("The dashboard holds %1 tiles with those in its folders, the most it can hold. Remove a tile to add "
                  "another.")
                .arg(DashboardJson::MaxTiles);
    return {};
}

QString DashboardModel::kindRefusal(const QString &type) const
{
    // The bounds for any tile come first. Only then is a folder refused at depth 16, because its
    // own grid would lie at depth 17.
    const QString refusal = addRefusal();
    if (!refusal.isEmpty())
        return refusal;
    // A folder in a grid this deep could hold no tile that is read back.
    if (type == QLatin1String("folder") && folderDepth() >= DashboardJson::MaxFolderDepth)
        return tr("Folders nest at most %1 deep, so no folder can be added in this one. Add the folder further out.")
                .arg(DashboardJson::MaxFolderDepth);
    return {};
}

QString DashboardModel::tileRefusal(const QString &type, const QVariantMap &fields) const
{
    // Builds the tile, asks the same question as addItem() and drops it again, so the page learns
    // the answer before anything is added. An unknown type yields no tile, and only the bounds can
    // be checked.
    const std::unique_ptr<DashboardItem> item = itemOf(type, fields);
    return item ? refusalOf(*item) : kindRefusal(type);
}

QString DashboardModel::refusalOf(const DashboardItem &item) const
{
    const QString refusal = kindRefusal(item.type());
    if (!refusal.isEmpty())
        return refusal;
    // Written just as it would be stored, then put through the checks of the reading. A tile with
    // a null id, for example, is written with a uuid of zeros, which the reading does not take.
    const QJsonObject tile = tileObject(&item);
    const QString unreadable = DashboardJson::notATile(tile);
    if (!unreadable.isEmpty()) {
        qCDebug(dcDashboard) << "A tile that would not be read back:" << unreadable;
        return tr("This tile cannot be kept in the dashboard: the server gave what it shows no id.");
    }
    // Compact, an array grows by the tile and, after the first, a comma.
    const qsizetype tileBytes = QJsonDocument(QJsonArray{tile}).toJson(QJsonDocument::Compact).size() - 2;
    // The size is that of the whole dashboard, but the comma depends on this grid: a tile of 60
    // bytes adds 60 to an empty grid and 61 to any other, the brackets of an empty folder being in
    // the text already. Exactly MaxBytes is still allowed, as in the reading.
    if (outermost()->textBytes() + tileBytes + (m_items.isEmpty() ? 0 : 1) > DashboardJson::MaxBytes)
        return tr("With this tile the dashboard would take more than %1 MiB, the most it can hold. Remove a tile, or "
                  "give this one a shorter name or address.")
                .arg(DashboardJson::MaxBytes / (1024 * 1024));
    return {};
}

qsizetype DashboardModel::textBytes() const
{
    // Measured only when asked for after a change, since it means writing out all tiles and
    // folders.
    if (m_textBytes < 0)
        m_textBytes = toJson().size();
    return m_textBytes;
}

ListState::State DashboardModel::storedCheck() const
{
    return m_storedCheck;
}

QString DashboardModel::storedCheckFailure() const
{
    return m_storedCheckFailure;
}

void DashboardModel::checkStored()
{
    // Set before the store is asked, because loadStored() and followStoredCheck() end a check only
    // while it is on its way.
    setStoredCheck(ListState::OnItsWay);
    // Without a store, or when no load could be started, no answer will come to end the check, so
    // it fails here.
    if (!m_store || !m_store->loadAgain())
        failStoredCheck(AppData::NotLoaded);
}

void DashboardModel::followStoredCheck()
{
    // Only failures end a check here. A load that succeeds ends it in loadStored(), once the text
    // itself has arrived.
    if (m_storedCheck != ListState::OnItsWay || !m_store)
        return;
    const AppData::LoadState state = m_store->loadState();
    // Without a link the app data forgets the load it sent.
    if (state != AppData::Loading && state != AppData::Loaded)
        failStoredCheck(state);
}

void DashboardModel::failStoredCheck(AppData::LoadState state)
{
    //: %1 says why the stored dashboard could not be loaded.
    setStoredCheck(ListState::Failed, tr("Nothing was replaced. %1").arg(loadFailureText(state)));
}

void DashboardModel::setStoredCheck(ListState::State state, const QString &failure)
{
    // Compares the text as well, so a second failure for another reason is still announced.
    if (m_storedCheck == state && m_storedCheckFailure == failure)
        return;
    m_storedCheck = state;
    m_storedCheckFailure = failure;
    emit storedCheckChanged();
}

void DashboardModel::loadStoredAgain()
{
    if (m_store)
        m_store->loadAgain();
}

namespace {
// An empty text is no dashboard stored yet, which reads as no tiles.
DashboardJson::Reading readStored(const QByteArray &json, bool changesHeld)
{
    DashboardJson::Reading reading;
    if (json.trimmed().isEmpty()) {
        reading.list = true;
        return reading;
    }
    reading = DashboardJson::read(json);
    if (!reading.list)
        qCWarning(dcDashboard) << "The stored dashboard of" << json.size() << "bytes is no list of tiles:" << reading.why;
    // Shown, the reading says what it leaves out; else it is said here.
    else if (reading.unshown > 0 && changesHeld)
        qCWarning(dcDashboard).noquote() << "Of the stored dashboard," << reading.unshown
                                         << "tiles cannot be shown, first" << reading.why;
    return reading;
}
} // namespace

void DashboardModel::loadStored(const QByteArray &json)
{
    // Runs at each return below, after the flags have settled, so that no branch can leave the
    // record on the device or a waiting check behind.
    const auto keep = qScopeGuard([this]() {
        keepOnDevice();
        // Any answer is what the server holds now, a check's or not.
        if (m_storedCheck == ListState::OnItsWay)
            setStoredCheck(ListState::In);
    });
    // A server that kept nothing before loses nothing either.
    const bool serverUnchanged = m_lastStored ? *m_lastStored == json : json.trimmed().isEmpty();
    // Must follow the comparison above, which needs the text the changes were made on.
    m_lastStored = json;
    const DashboardJson::Reading reading = readStored(json, holdsUnstoredTiles());
    // Tiles held here that equal the server's text are no changes. This is the case when a store
    // went through but its confirmation never arrived: nothing is asked and the tiles count as
    // stored.
    const bool changesHeld = holdsUnstoredTiles() && json != toJson();
    if (!reading.list) {
        // Whatever waited for a choice is no longer what the server keeps;
        // the tiles shown stay, as nothing of the server's can be.
        m_waitingStored.clear();
        setStoredConflict(false);
        setStoredUnshown(0);
        setStoredUnreadable(true);
        return;
    }
    setStoredUnreadable(false);
    // An open conflict stays open even when the same text arrives again. By then m_lastStored is
    // that very text, so without the second test the repeated answer would look unchanged and the
    // tiles here would be stored over it.
    if (changesHeld && (!serverUnchanged || m_storedConflict)) {
        qCInfo(dcDashboard) << "Another dashboard was stored while this device held changes; asking which to keep";
        m_waitingStored = json;
        // The choice comes first. What cannot be shown of the waiting text is counted when
        // takeStoredTiles() reads it.
        setStoredUnshown(0);
        setStoredConflict(true);
        return;
    }
    // Storing now would drop from the server the tiles that could not be shown, so the changes are
    // held back even though nobody else stored anything.
    if (changesHeld && reading.unshown > 0) {
        // Changes made over this very text: they stay here until the
        // person replaces it.
        setStoredUnshown(reading.unshown);
        return;
    }
    setStoredUnshown(reading.unshown);
    if (changesHeld) {
        // Nobody stored another dashboard over the one these changes were
        // made on: saved changes go to the server now, changes still being
        // made once they are saved.
        if (!m_edited)
            storeTilesShown();
        return;
    }
    // Nothing held here, or the server keeps these very tiles.
    showStored(json, reading);
}

void DashboardModel::showStored(const QByteArray &json, const DashboardJson::Reading &reading)
{
    // From here on the server's text counts as the state of this model. The flags are settled
    // before showReading(), which returns early when the tiles are already the same.
    m_edited = false;
    m_unconfirmed = false;
    m_waitingStored.clear();
    setStoredConflict(false);
    setStoreRefusal(std::nullopt);
    setStoredUnreadable(!reading.list);
    setStoredUnshown(reading.unshown);
    if (reading.list)
        showReading(json, reading);
}

void DashboardModel::replaceStored()
{
    // Until the server's text is read again, the count the person was given
    // may be of a text that is gone; while it loads, the answer would bring
    // the held-back text back.
    if (m_storedCheck != ListState::In || !storedHeldBack() || !loaded())
        return;
    // Uses up the check, so the next replacement needs a fresh one.
    setStoredCheck(ListState::Unasked);
    // These two states make requestStore() hold saves back. Once cleared, later saves go to the
    // server again.
    setStoredUnreadable(false);
    setStoredUnshown(0);
    storeTilesShown();
}

void DashboardModel::storeConfirmed(const QByteArray &json)
{
    m_lastStored = json;
    setStoreRefusal(std::nullopt);
    // Only a confirmation of the very tiles shown settles them. If text A was sent and a tile
    // added before the answer, the confirmation of A makes it the new base but leaves the added
    // tile unstored.
    if (!m_edited && json == toJson())
        m_unconfirmed = false;
    keepOnDevice();
}

void DashboardModel::keepTilesOfThisDevice()
{
    // Until the server's answer is in, its dashboard is not known here.
    if (!m_storedConflict || !loaded())
        return;
    // Drops the server's competing text and sends the tiles shown in its place. They stay
    // unconfirmed until storeConfirmed() unless the server's last text equals them.
    m_waitingStored.clear();
    setStoredConflict(false);
    storeTilesShown();
}

void DashboardModel::takeStoredTiles()
{
    if (!m_storedConflict || !loaded())
        return;
    // Moved out of the member, because showStored() takes the text by reference and clears
    // m_waitingStored before it uses the text.
    const QByteArray json = std::exchange(m_waitingStored, {});
    // Read only in part, the server's text is held back as when it arrives.
    showStored(json, readStored(json, false));
    // showStored() has cleared both flags, so this removes the record of the tiles given up.
    keepOnDevice();
}

void DashboardModel::setStoredUnreadable(bool unreadable)
{
    if (m_storedUnreadable == unreadable)
        return;
    m_storedUnreadable = unreadable;
    emit storedUnreadableChanged();
}

void DashboardModel::setStoredUnshown(int unshown)
{
    if (m_storedUnshown == unshown)
        return;
    m_storedUnshown = unshown;
    emit storedUnshownChanged();
}

bool DashboardModel::storedHeldBack() const
{
    // True while a store would overwrite something on the server that the page could not show in
    // full.
    return m_storedUnreadable || m_storedUnshown > 0;
}

void DashboardModel::setStoreRefusal(const std::optional<QString> &reason)
{
    if (m_storeRefusal == reason)
        return;
    m_storeRefusal = reason;
    // A refusal has no signal of its own: it is seen through the status text, so that is what is
    // announced.
    emit statusTextChanged();
}

void DashboardModel::setStoredConflict(bool conflict)
{
    if (m_storedConflict == conflict)
        return;
    m_storedConflict = conflict;
    emit storedConflictChanged();
}

bool DashboardModel::holdsUnstoredTiles() const
{
    // m_edited means changed since the last save, m_unconfirmed saved but not confirmed by the
    // server. In both cases the tiles here are all there is of the changes.
    return m_edited || m_unconfirmed;
}

void DashboardModel::requestStore()
{
    if (storedHeldBack() || m_storedConflict) {
        // Editing that changed nothing makes no changes to keep: the tiles
        // shown are the server's, and a dashboard stored later is no
        // choice against them.
        if (!holdsUnstoredTiles())
            return;
        // The save ends the editing although nothing is sent: the tiles pass from edited to
        // unconfirmed and so stay on the device.
        m_edited = false;
        m_unconfirmed = true;
        qCDebug(dcDashboard) << "Keeping the dashboard on this device:"
                             << (m_storedUnreadable  ? "the stored one could not be read"
                                 : m_storedUnshown > 0 ? "tiles of the stored one could not be shown"
                                                     : "another one was stored meanwhile");
        keepOnDevice();
        return;
    }
    storeTilesShown();
}

void DashboardModel::storeTilesShown()
{
    // While no text of the server is known, m_lastStored is unset and differs from any text, so
    // the tiles count as unconfirmed.
    const QByteArray json = toJson();
    m_edited = false;
    // Saving what the server keeps already leaves nothing to confirm.
    m_unconfirmed = m_lastStored != json;
    // A refusal still holds for changes held here until a store is taken.
    if (!m_unconfirmed)
        setStoreRefusal(std::nullopt);
    // Written to the device before the request goes out, so the tiles are kept whatever becomes of
    // it.
    keepOnDevice();
    // Comes last, since a slot may run at once and confirm the store. Flags set after it would
    // undo that result.
    emit storeRequested(json);
}

bool DashboardModel::addThingItem(const QUuid &thingId, int index)
{
    return addItem(new DashboardThingItem(thingId, this), index);
}

bool DashboardModel::addFolderItem(const QString &name, const QString &icon, int index)
{
    auto *folder = new DashboardFolderItem(name, icon, this);
    // Passes a save made inside the folder outward. Through folders in folders it travels from
    // model to model to the outermost one.
    connect(folder->model(), &DashboardModel::save, this, &DashboardModel::save);
    return addItem(folder, index);
}

bool DashboardModel::addGraphItem(const QUuid &thingId, const QUuid &stateTypeId, int index)
{
    return addItem(new DashboardGraphItem(thingId, stateTypeId, this), index);
}

bool DashboardModel::addSceneItem(const QUuid &ruleId, int index)
{
    return addItem(new DashboardSceneItem(ruleId, this), index);
}

bool DashboardModel::addWebViewItem(const QUrl &url, int columnSpan, int rowSpan, bool interactive, int index)
{
    // Made by itemOf() so that the address gets its scheme and the spans their bounds. The cast
    // below rests on "webview" yielding exactly this type.
    std::unique_ptr<DashboardItem> item = itemOf(QStringLiteral("webview"), {{QStringLiteral("url"), url},
                                                                              {QStringLiteral("columnSpan"), columnSpan},
                                                                              {QStringLiteral("rowSpan"), rowSpan},
                                                                              {QStringLiteral("interactive"), interactive}});
    auto *web = static_cast<DashboardWebViewItem *>(item.get());
    web->setParent(this);
    // Hands the tile over to addItem(), which deletes it on a refusal, so web may only be used
    // after the call has returned true.
    if (!addItem(item.release(), index))
        return false;
    // The user named this address: its page loads without a question.
    web->allow();
    return true;
}

bool DashboardModel::addStateItem(const QUuid &thingId, const QUuid &stateTypeId, int index)
{
    return addItem(new DashboardStateItem(thingId, stateTypeId, this), index);
}

bool DashboardModel::addSensorItem(const QUuid &thingId, const QStringList &interfaces, int index)
{
    return addItem(new DashboardSensorItem(thingId, interfaces, this), index);
}

std::unique_ptr<DashboardItem> DashboardModel::itemOf(const QString &type, const QVariantMap &fields)
{
    const std::optional<DashboardJson::Kind> kind = DashboardJson::kindOf(type);
    if (!kind)
        return nullptr;
    // A missing or unreadable id becomes the null uuid. Nothing is refused at this point;
    // refusalOf() turns such a tile down for the kinds that need the id.
    const QUuid thingId = fields.value(QStringLiteral("thingId")).toUuid();
    const QUuid stateTypeId = fields.value(QStringLiteral("stateTypeId")).toUuid();
    std::unique_ptr<DashboardItem> item;
    switch (*kind) {
    case DashboardJson::Kind::Folder:
        item = std::make_unique<DashboardFolderItem>(fields.value(QStringLiteral("name")).toString(),
                                                     fields.value(QStringLiteral("icon"), QStringLiteral("folder")).toString());
        break;
    case DashboardJson::Kind::Thing:
        item = std::make_unique<DashboardThingItem>(thingId);
        break;
    case DashboardJson::Kind::Graph:
        item = std::make_unique<DashboardGraphItem>(thingId, stateTypeId);
        break;
    case DashboardJson::Kind::Scene:
        item = std::make_unique<DashboardSceneItem>(fields.value(QStringLiteral("ruleId")).toUuid());
        break;
    case DashboardJson::Kind::WebView: {
        // Giving such a URL only a scheme would make "https:host/path", with
        // the host read as a path.
        const QUrl url = fields.value(QStringLiteral("url")).toUrl();
        const QUrl address = url.scheme().isEmpty() && !url.isEmpty() ? QUrl(QStringLiteral("https://") + url.toString())
                                                                       : url;
        item = std::make_unique<DashboardWebViewItem>(address, fields.value(QStringLiteral("interactive")).toBool());
        break;
    }
    case DashboardJson::Kind::State:
        item = std::make_unique<DashboardStateItem>(thingId, stateTypeId);
        break;
    case DashboardJson::Kind::Sensor:
        item = std::make_unique<DashboardSensorItem>(thingId, fields.value(QStringLiteral("interfaces")).toStringList());
        break;
    }
    // The spans take the nearest within the bounds.
    if (fields.contains(QStringLiteral("columnSpan")))
        item->setColumnSpan(fields.value(QStringLiteral("columnSpan")).toInt());
    // A span not named keeps the tile's default of 1. With a bound of 6, a given 9 becomes 6 and a
    // 0 becomes 1.
    if (fields.contains(QStringLiteral("rowSpan")))
        item->setRowSpan(fields.value(QStringLiteral("rowSpan")).toInt());
    return item;
}

void DashboardModel::removeItem(int index)
{
    if (index < 0 || index >= m_items.count())
        return;
    // The list may change only between these two calls, or the views attached to the model lose
    // track of its rows.
    beginRemoveRows(QModelIndex(), index, index);
    DashboardItem *item = m_items.takeAt(index);
    endRemoveRows();
    // The tile lives on until the event loop deletes it. Cut off here, its signals no longer count
    // as changes of this grid.
    item->disconnect(this);
    // The interface may still hold the tile until its delegate is gone.
    item->deleteLater();
    // Sent before countChanged, so that whoever then asks whether another tile fits finds the old
    // size of the text already dropped.
    emit changed();
    emit countChanged();
}

void DashboardModel::move(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= m_items.count() || to >= m_items.count())
        return;
    // Qt wants the row before which the tile lands, counted while it is still in its old place.
    // Moving 1 to 3 in A B C D gives A C D B and needs 4; moving 3 to 1 needs just 1.
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_items.move(from, to);
    endMoveRows();
    emit changed();
}

void DashboardModel::loadFromJson(const QByteArray &json)
{
    if (json == toJson())
        return;
    showReading(json, DashboardJson::read(json));
}

void DashboardModel::showReading(const QByteArray &json, const DashboardJson::Reading &reading)
{
    // The tiles shown already write this very text, so they are left alone: a reset would destroy
    // each of them and make the interface build its delegates anew. Tested here too, as
    // showStored() does not come through loadFromJson().
    if (json == toJson())
        return;
    for (const QString &type : reading.unknownTypes)
        qCWarning(dcDashboard).nospace().noquote() << "Dashboard item type \"" << type << "\" is not implemented. Skipping...";
    // The types listed above are part of the unshown tiles and have been logged. With 5 left out
    // and 2 of unknown type, 3 remain to be told.
    if (reading.unshown > reading.unknownTypes.size())
        qCWarning(dcDashboard).noquote() << "Leaving out" << reading.unshown - reading.unknownTypes.size()
                                         << "tiles of the dashboard that cannot be read, first" << reading.why;
    // Holds until the function returns, so that the tiles read in do not count as edits, and then
    // takes back its former value.
    const QScopedValueRollback loading(m_reading, true);
    beginResetModel();
    for (DashboardItem *item : std::as_const(m_items)) {
        item->disconnect(this);
        item->deleteLater();
    }
    m_items.clear();
    // Runs inside the reset, which is why the tiles are appended without announcing inserted rows.
    loadFromArray(reading.tiles);
    endResetModel();
    emit countChanged();
}

void DashboardModel::loadFromArray(const QJsonArray &array)
{
    for (const QJsonValue &entry : array) {
        DashboardItem *item = readItem(entry.toObject());
        m_items.append(item);
        // Watched only after readItem() has set the spans, so these first values are not announced
        // as changes.
        watchItem(item);
        // A folder's model is filled without a reset, so this signal is what drops its remembered
        // size.
        emit changed();
    }
}

// A tile as DashboardJson::read has checked it.
DashboardItem *DashboardModel::readItem(const QJsonObject &object)
{
    const QString type = object.value(QLatin1String("type")).toString();
    // Dereferenced below without a test: the entries must come from DashboardJson::read(), which
    // leaves out those of an unknown kind, inside folders too.
    const std::optional<DashboardJson::Kind> kind = DashboardJson::kindOf(type);
    Q_ASSERT(kind);
    // Null for the kinds that have no such field, which do not use it either.
    const QUuid thingId = readUuid(object, QStringLiteral("thingId"));
    const QUuid stateTypeId = readUuid(object, QStringLiteral("stateTypeId"));
    DashboardItem *item = nullptr;
    switch (*kind) {
    case DashboardJson::Kind::Folder: {
        auto *folder = new DashboardFolderItem(object.value(QLatin1String("name")).toString(),
                                               object.value(QLatin1String("icon")).toString(QStringLiteral("folder")),
                                               this);
        {
            // The folder's model has a flag of its own. The one set in showReading() covers only
            // the grid it was called on, and without this the folder would count as edited.
            const QScopedValueRollback folderReading(folder->model()->m_reading, true);
            folder->model()->loadFromArray(object.value(QLatin1String("model")).toArray());
        }
        connect(folder->model(), &DashboardModel::save, this, &DashboardModel::save);
        item = folder;
        break;
    }
    case DashboardJson::Kind::Thing:
        item = new DashboardThingItem(thingId, this);
        break;
    case DashboardJson::Kind::Graph:
        item = new DashboardGraphItem(thingId, stateTypeId, this);
        break;
    case DashboardJson::Kind::Scene:
        item = new DashboardSceneItem(readUuid(object, QStringLiteral("ruleId")), this);
        break;
    case DashboardJson::Kind::WebView:
        // The address is taken as stored, and allow() is not called: that is left to
        // addWebViewItem(), where the user names the address.
        item = new DashboardWebViewItem(QUrl(object.value(QLatin1String("url")).toString()),
                                        object.value(QLatin1String("interactive")).toBool(false), this);
        break;
    case DashboardJson::Kind::State:
        item = new DashboardStateItem(thingId, stateTypeId, this);
        break;
    case DashboardJson::Kind::Sensor: {
        QStringList interfaces;
        for (const QJsonValue &name : object.value(QLatin1String("interfaces")).toArray())
            interfaces.append(name.toString());
        item = new DashboardSensorItem(thingId, interfaces, this);
        break;
    }
    }
    item->setColumnSpan(readSpan(object, QStringLiteral("columnSpan")));
    item->setRowSpan(readSpan(object, QStringLiteral("rowSpan")));
    return item;
}

QByteArray DashboardModel::toJson() const
{
    // Qt writes the keys of an object in sorted order, so equal tiles always give equal bytes,
    // which the comparisons with stored texts build on. A text with other spacing or key order
    // counts as different even when it holds the same tiles.
    return QJsonDocument(toArray()).toJson(QJsonDocument::Compact);
}

QJsonArray DashboardModel::toArray() const
{
    QJsonArray array;
    for (const DashboardItem *item : m_items)
        array.append(tileObject(item));
    return array;
}

// The counterpart of readItem(): a field written here must be read there and pass the checks of
// DashboardJson, or the tile does not survive being stored.
QJsonObject DashboardModel::tileObject(const DashboardItem *item)
{
    QJsonObject object{{QStringLiteral("type"), item->type()}};
    if (const auto *folder = qobject_cast<const DashboardFolderItem *>(item)) {
        object.insert(QStringLiteral("name"), folder->name());
        object.insert(QStringLiteral("icon"), folder->icon());
        object.insert(QStringLiteral("model"), folder->model()->toArray());
    } else if (const auto *thing = qobject_cast<const DashboardThingItem *>(item)) {
        object.insert(QStringLiteral("thingId"), uuidText(thing->thingId()));
    } else if (const auto *graph = qobject_cast<const DashboardGraphItem *>(item)) {
        object.insert(QStringLiteral("thingId"), uuidText(graph->thingId()));
        object.insert(QStringLiteral("stateTypeId"), uuidText(graph->stateTypeId()));
    } else if (const auto *scene = qobject_cast<const DashboardSceneItem *>(item)) {
        object.insert(QStringLiteral("ruleId"), uuidText(scene->ruleId()));
    } else if (const auto *web = qobject_cast<const DashboardWebViewItem *>(item)) {
        // Written percent-encoded, so that reading the text back gives the same address.
        object.insert(QStringLiteral("url"), QString::fromUtf8(web->url().toEncoded()));
        // Written only when true, as an absent field reads as false.
        if (web->interactive())
            object.insert(QStringLiteral("interactive"), true);
    } else if (const auto *state = qobject_cast<const DashboardStateItem *>(item)) {
        object.insert(QStringLiteral("thingId"), uuidText(state->thingId()));
        object.insert(QStringLiteral("stateTypeId"), uuidText(state->stateTypeId()));
    } else if (const auto *sensor = qobject_cast<const DashboardSensorItem *>(item)) {
        object.insert(QStringLiteral("thingId"), uuidText(sensor->thingId()));
        object.insert(QStringLiteral("interfaces"), QJsonArray::fromStringList(sensor->interfaces()));
    }
    // The default of 1 is left out, which keeps the text short. Writing it would make the text
    // differ from those stored without it.
    if (item->columnSpan() != 1)
        object.insert(QStringLiteral("columnSpan"), item->columnSpan());
    if (item->rowSpan() != 1)
        object.insert(QStringLiteral("rowSpan"), item->rowSpan());
    return object;
}

// Takes over the tile in either case: it joins the list or is deleted here. After false the caller
// must not touch it again.
bool DashboardModel::addItem(DashboardItem *item, int index)
{
    const QString refusal = refusalOf(*item);
    if (!refusal.isEmpty()) {
        qCDebug(dcDashboard) << "Not adding a tile:" << refusal;
        delete item;
        return false;
    }
    // An index outside the list appends. With three tiles, -1, 3 and 7 all give position 3.
    const int position = index >= 0 && index <= m_items.count() ? index : int(m_items.count());
    watchItem(item);
    beginInsertRows(QModelIndex(), position, position);
    m_items.insert(position, item);
    endInsertRows();
    emit changed();
    emit countChanged();
    return true;
}

void DashboardModel::watchItem(DashboardItem *item)
{
    // With this model as the context of the lambdas, item->disconnect(this) cuts them as well, so
    // they do not run for a tile that has been removed.
    connect(item, &DashboardItem::columnSpanChanged, this, [this, item]() { announceSpan(item, RoleColumnSpan); });
    connect(item, &DashboardItem::rowSpanChanged, this, [this, item]() { announceSpan(item, RoleRowSpan); });
    // A change of any tile becomes a change of the grid, which marks it edited and drops its
    // remembered size.
    connect(item, &DashboardItem::changed, this, &DashboardModel::changed);
}

void DashboardModel::announceSpan(DashboardItem *item, int role)
{
    // Looked up at each signal, because tiles added, moved or removed shift the rows. A tile no
    // longer in the list gives -1 and is passed over.
    const int row = int(m_items.indexOf(item));
    if (row < 0)
        return;
    const QModelIndex changedIndex = index(row);
    emit dataChanged(changedIndex, changedIndex, {role});
}
