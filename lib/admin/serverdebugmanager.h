#ifndef SERVERDEBUGMANAGER_H
#define SERVERDEBUGMANAGER_H

#include "connection/session/listfetches.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"

#include <QObject>
#include <QVariantMap>

class Engine;
class ServerLoggingCategories;

// The client of the server's "Debug" namespace: the server's own logging
// categories and their levels. The interface makes one per visit of its page
// and hands it the session's engine.
//
// The engine is held weakly, and each engine gets a request channel of its
// own: the replies of an engine left behind are dropped, also when both
// servers number their requests alike.
class ServerDebugManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("admin/serverloggingcategories.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    Q_PROPERTY(ServerLoggingCategories *categories READ categories CONSTANT)
    // While the categories are on their way.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the categories could not be loaded, in words, under the key
    // "categories"; empty once they are asked for again.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    // Whether the server said that it does not offer its logging categories
    // at all (it knows no such namespace).
    Q_PROPERTY(bool notOffered READ notOffered NOTIFY loadFailuresChanged)

public:
    // What one reply may make this program build (see BuildBudget), far
    // above the few hundred categories a server logs in.
    static constexpr BuildBudget CategoryBudget{"logging categories", 10000};

    explicit ServerDebugManager(QObject *parent = nullptr);
    ~ServerDebugManager() override;

    Engine *engine() const;
    // A new engine fetches the categories again; the list keeps what it has
    // until they arrive.
    void setEngine(Engine *engine);

    // True from the fetch until its reply, or its failure; never without an
    // engine.
    bool fetchingData() const;
    ServerLoggingCategories *categories() const;
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    bool notOffered() const;
    // Asks again for the categories, should their request have failed.
    Q_INVOKABLE void fetchAgain();

    // Each returns its command id; -1, with nothing sent, without an engine.
    Q_INVOKABLE int getLoggingCategories();
    // Sets a category's level on the server; the list shows it at the next
    // fetch. A level outside the four goes without "level".
    Q_INVOKABLE int setLoggingLevel(const QString &name, int level);

signals:
    void engineChanged();
    void fetchingDataChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();

private slots:
    void notificationReceived(const QVariantMap &notification);
    void getLoggingCategoriesResponse(int commandId, const QVariantMap &params);
    void setLoggingCategoryLevelResponse(int commandId, const QVariantMap &params);

private:
    void init();
    void setFetchingData(bool fetchingData);
    int requestCategories();

    EngineBinding m_binding;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    ServerLoggingCategories *m_categories;
    bool m_fetchingData = false;
};

#endif // SERVERDEBUGMANAGER_H
