/*
 * Fetches the server's logging categories over the engine's connection and sends level changes to
 * it. setEngine() drops the fetches of the previous engine and calls init(), which registers for
 * notifications and requests the categories; getLoggingCategoriesResponse() then fills the list.
 * Two records of progress run side by side: m_listFetches keeps loading, failures and states,
 * while m_fetchingData is a flag of its own that each path must reset when no reply is to come.
 */
#include "admin/serverdebugmanager.h"

#include "admin/adminloggingcategories.h"
#include "admin/serverloggingcategories.h"
#include "core/loggablejson.h"
#include "core/wireenum.h"
#include "engine/engine.h"

// The notification slot is passed as a string, so the compiler does not notice if the slot is
// renamed.
ServerDebugManager::ServerDebugManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcServerDebug(), {QStringLiteral("Debug")}, "notificationReceived"),
      m_categories(new ServerLoggingCategories(this))
{
    qRegisterMetaType<ServerLoggingCategory *>("ServerLoggingCategory");
}

ServerDebugManager::~ServerDebugManager() = default;

Engine *ServerDebugManager::engine() const
{
    return m_binding.engine();
}

void ServerDebugManager::setEngine(Engine *engine)
{
    // A false result leaves at once, with nothing cleared or fetched again. The lambda covers an
    // engine whose reply can no longer come and resets fetchingData itself, because init() does
    // not run on that path.
    if (!m_binding.setEngine(engine, [this]() {
            // Its reply can no longer come.
            m_listFetches.clear();
            setFetchingData(false);
            emit engineChanged();
        }))
        return;
    // The categories asked of the previous engine do not come.
    m_listFetches.clear();
    emit engineChanged();
    // Comes after engineChanged(), so listeners know the new engine before its fetch begins. A
    // null engine also gets here, and init() then only resets the flag.
    init();
}

bool ServerDebugManager::fetchingData() const
{
    return m_fetchingData;
}

ServerLoggingCategories *ServerDebugManager::categories() const
{
    return m_categories;
}

bool ServerDebugManager::loading() const
{
    return m_listFetches.loading();
}

QVariantMap ServerDebugManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap ServerDebugManager::listStates() const
{
    return m_listFetches.states();
}

bool ServerDebugManager::notOffered() const
{
    return m_listFetches.notOffered();
}

void ServerDebugManager::fetchAgain()
{
    // Without a recorded failure there is nothing to repeat, and the flag stays untouched.
    if (m_listFetches.failures().isEmpty())
        return;
    // Asked again, the categories are fetched as at the start.
    setFetchingData(true);
    m_listFetches.fetchAgain();
    // If no request is under way now, no response will come to reset the flag.
    if (!m_listFetches.loading())
        setFetchingData(false);
}

int ServerDebugManager::getLoggingCategories()
{
    // The request is passed as a function, so that it can be sent again later under the same key.
    // A failure is kept under "categories" with this text.
    return m_listFetches.fetch(QStringLiteral("categories"), tr("The server's logging categories could not be loaded."),
                               [this]() { return requestCategories(); });
}

int ServerDebugManager::requestCategories()
{
    // Ties the reply's "loggingCategories" list to a budget of 10000 entries.
    return m_binding.send(QStringLiteral("Debug.GetLoggingCategories"), QVariantMap(),
                          &ServerDebugManager::getLoggingCategoriesResponse, {{CategoryBudget, {"loggingCategories"}}});
}

int ServerDebugManager::setLoggingLevel(const QString &name, int level)
{
    QVariantMap params{{QStringLiteral("name"), name}};
    // The range is checked before the cast, so toKey() only gets numbers from LevelCritical to
    // LevelDebug; for others the map holds just the name.
    if (level >= ServerLoggingCategory::LevelCritical && level <= ServerLoggingCategory::LevelDebug)
        params.insert(QStringLiteral("level"),
                      WireEnum::toKey(static_cast<ServerLoggingCategory::LoggingLevel>(level)));
    return m_binding.send(QStringLiteral("Debug.SetLoggingCategoryLevel"), params,
                          &ServerDebugManager::setLoggingCategoryLevelResponse);
}

// Notifications are only logged; they do not change the categories shown.
void ServerDebugManager::notificationReceived(const QVariantMap &notification)
{
    qCDebug(dcServerDebug()).noquote() << "Notification received" << loggableJson(notification);
}

void ServerDebugManager::getLoggingCategoriesResponse(int commandId, const QVariantMap &params)
{
    // Not read again, but kept in a named variable so that it is destroyed at the end of the
    // function, after the list and the flag are settled. As an unnamed temporary it would be gone
    // after this line.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    // A missing key gives an empty list of size 0, so the size alone cannot tell a failure from a
    // server without categories; replyFailed() does that. admits() stands first in the condition
    // and so runs for failed replies too.
    const QVariantList categories = params.value(QStringLiteral("loggingCategories")).toList();
    // A failed fetch lists nothing: the categories shown stay.
    if (!m_binding.admits(CategoryBudget, categories.size()) || m_binding.replyFailed())
        qCWarning(dcServerDebug()) << "Fetching the server's logging categories failed";
    else
        m_categories->createFromVariantList(categories);
    // Reached after success and failure alike, so the flag does not stay set after a reply.
    setFetchingData(false);
}

void ServerDebugManager::setLoggingCategoryLevelResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcServerDebug()).noquote() << "Response for setting logging level" << loggableJson(params);
}

void ServerDebugManager::init()
{
    // Without an engine nothing is fetched, and nothing is awaited.
    if (!engine()) {
        setFetchingData(false);
        return;
    }
    // Set directly and not through setFetchingData(), which stays silent if the flag is already
    // true, as when the engine is replaced in the middle of a fetch. Here the signal goes out in
    // that case too.
    m_fetchingData = true;
    emit fetchingDataChanged();
    m_binding.registerNotifications();
    getLoggingCategories();
}

void ServerDebugManager::setFetchingData(bool fetchingData)
{
    if (m_fetchingData == fetchingData)
        return;
    m_fetchingData = fetchingData;
    emit fetchingDataChanged();
}
