/*
 * Plays the host system behind a test server: public members hold the state, and the handlers
 * registered in the constructor answer from it. Plain queries read the members at request time, so
 * edits made by a test show in the next answer. Requests that change something update the members
 * first and attach the matching notifications to their reply, while the public change methods send
 * theirs through the server directly. Packages and repositories are lists of maps found by their
 * "id". The handlers and m_server are bare pointers, so this object must outlive the handlers' use
 * and the server must outlive calls to the change methods.
 */
#include "testsystem.h"

#include "testserver.h"

#include <functional>

namespace {

QVariantMap notification(const QString &name, const QVariantMap &params)
{
    return {{QStringLiteral("notification"), name}, {QStringLiteral("params"), params}};
}

// A record without an "id" yields an empty string, so a lookup for an empty id would find such a
// record.
QString idOf(const QVariant &record)
{
    return record.toMap().value(QStringLiteral("id")).toString();
}

} // namespace

TestSystem::TestSystem(TestServer *server)
    : time(fixtureTime())
    , m_server(server)
{
    capabilities = {{QStringLiteral("powerManagement"), true},
                    {QStringLiteral("updateManagement"), true},
                    {QStringLiteral("updateManagementType"), QStringLiteral("UpdateTypePackageManager")},
                    {QStringLiteral("timeManagement"), true}};
    updateStatus = {{QStringLiteral("busy"), false}, {QStringLiteral("updateRunning"), false}};
    // The only fixture package with an update on offer; it is built separately because
    // packageMap() leaves the summary and changelog empty.
    QVariantMap core = packageMap(QStringLiteral("zintu-core"), QStringLiteral("Zintu core"),
                                  QStringLiteral("1.12.0"), QStringLiteral("1.13.0"), true, false);
    core.insert(QStringLiteral("summary"), QStringLiteral("The server itself"));
    core.insert(QStringLiteral("changelog"),
                QStringLiteral("1.13.0\n- Faster start\n- <b>Charging</b> schedules keep their end time"));
    packages = {core,
                packageMap(QStringLiteral("zintu-plugin-energy"), QStringLiteral("Energy plugin"),
                           QStringLiteral("1.4.2"), QStringLiteral("1.4.2"), false, true),
                packageMap(QStringLiteral("zintu-plugin-modbus"), QStringLiteral("Modbus plugin"), QString(),
                           QStringLiteral("1.0.3"), false, false)};
    repositories = {repositoryMap(QStringLiteral("stable"), QStringLiteral("Stable releases"), true),
                    repositoryMap(QStringLiteral("testing"), QStringLiteral("Testing releases"), false)};

    // Registers a handler that wraps whatever params() returns in a success reply. The handler
    // captures params by value because the argument is a temporary that is gone once this call
    // returns, while the handler stays with the server.
    const auto answer = [this, server](const QString &method, const std::function<QVariantMap()> &params) {
        server->setHandler(method, [params](const TestServerRequest &) { return TestServerReply::success(params()); });
    };
    answer(QStringLiteral("System.GetCapabilities"), [this]() { return capabilities; });
    answer(QStringLiteral("System.GetUpdateStatus"), [this]() { return updateStatus; });
    answer(QStringLiteral("System.GetPackages"), [this]() { return QVariantMap{{QStringLiteral("packages"), packages}}; });
    answer(QStringLiteral("System.GetRepositories"),
           [this]() { return QVariantMap{{QStringLiteral("repositories"), repositories}}; });
    answer(QStringLiteral("System.GetTime"), [this]() { return timeConfiguration(); });
    answer(QStringLiteral("System.GetSystemInfo"),
           [this]() { return QVariantMap{{QStringLiteral("deviceSerialNumber"), deviceSerialNumber}}; });
    // The four power requests share one switch: setting powerSuccess to false makes each of them
    // report failure, still within a success reply.
    for (const QString &method : {QStringLiteral("System.Restart"), QStringLiteral("System.Reboot"),
                                  QStringLiteral("System.Shutdown"), QStringLiteral("System.FactoryReset")})
        answer(method, [this]() { return QVariantMap{{QStringLiteral("success"), powerSuccess}}; });

    server->setHandler(QStringLiteral("System.EnableRepository"),
                       [this](const TestServerRequest &request) { return enableRepository(request); });
    server->setHandler(QStringLiteral("System.UpdatePackages"),
                       [this](const TestServerRequest &request) { return updatePackages(request); });
    server->setHandler(QStringLiteral("System.RemovePackages"),
                       [this](const TestServerRequest &request) { return removePackages(request); });
    server->setHandler(QStringLiteral("System.SetTime"),
                       [this](const TestServerRequest &request) { return setTime(request); });
}

quint32 TestSystem::fixtureTime()
{
    // Seconds since the Unix epoch, which is 2023-11-14 22:13:20 UTC. A fixed value keeps expected
    // times independent of the clock of the machine running the tests.
    return 1700000000;
}

// Sets the fields of a package entry, with rollback off. updateAvailable is taken as given and not
// derived from the two versions, so callers have to keep them consistent.
QVariantMap TestSystem::packageMap(const QString &id, const QString &displayName, const QString &installedVersion,
                                   const QString &candidateVersion, bool updateAvailable, bool canRemove)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("displayName"), displayName},
            {QStringLiteral("summary"), QString()},
            {QStringLiteral("installedVersion"), installedVersion},
            {QStringLiteral("candidateVersion"), candidateVersion},
            {QStringLiteral("changelog"), QString()},
            {QStringLiteral("updateAvailable"), updateAvailable},
            {QStringLiteral("rollbackAvailable"), false},
            {QStringLiteral("canRemove"), canRemove}};
}

QVariantMap TestSystem::repositoryMap(const QString &id, const QString &displayName, bool enabled)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("displayName"), displayName},
            {QStringLiteral("enabled"), enabled}};
}

// Serves both as the answer to "System.GetTime" and as the params of the change notification, so
// the two have the same shape.
QVariantMap TestSystem::timeConfiguration() const
{
    return {{QStringLiteral("timeZone"), timeZone},
            {QStringLiteral("time"), time},
            {QStringLiteral("automaticTimeAvailable"), automaticTimeAvailable},
            {QStringLiteral("automaticTime"), automaticTime}};
}

QVariantMap TestSystem::package(const QString &id) const
{
    const int row = packageRow(id);
    return row < 0 ? QVariantMap() : packages.at(row).toMap();
}

QVariantMap TestSystem::repository(const QString &id) const
{
    const int row = repositoryRow(id);
    return row < 0 ? QVariantMap() : repositories.at(row).toMap();
}

// Stores first and announces second, like the other change methods here, so a client that asks
// again on the notification gets the new state.
void TestSystem::setUpdateStatus(const QVariantMap &status)
{
    updateStatus = status;
    m_server->sendNotification(QStringLiteral("System.UpdateStatusChanged"), status);
}

void TestSystem::setCapabilities(const QVariantMap &changed)
{
    capabilities = changed;
    m_server->sendNotification(QStringLiteral("System.CapabilitiesChanged"), changed);
}

void TestSystem::addPackage(const QVariantMap &package)
{
    packages.append(package);
    m_server->sendNotification(QStringLiteral("System.PackageAdded"), {{QStringLiteral("package"), package}});
}

bool TestSystem::changePackage(const QString &id, const QString &key, const QVariant &value)
{
    const int row = packageRow(id);
    if (row < 0)
        return false;
    QVariantMap changed = packages.at(row).toMap();
    // insert() replaces the field or adds it when the entry lacks it; the key is not checked. The
    // notification then carries the whole package, not just the changed field.
    changed.insert(key, value);
    packages[row] = changed;
    m_server->sendNotification(QStringLiteral("System.PackageChanged"), {{QStringLiteral("package"), changed}});
    return true;
}

// The notification goes out even when the id is not listed, so a test can also announce the
// removal of a package the server never had.
void TestSystem::removePackage(const QString &id)
{
    const int row = packageRow(id);
    if (row >= 0)
        packages.removeAt(row);
    m_server->sendNotification(QStringLiteral("System.PackageRemoved"), {{QStringLiteral("packageId"), id}});
}

void TestSystem::addRepository(const QVariantMap &repository)
{
    repositories.append(repository);
    m_server->sendNotification(QStringLiteral("System.RepositoryAdded"),
                               {{QStringLiteral("repository"), repository}});
}

bool TestSystem::changeRepository(const QString &id, bool enabled)
{
    const int row = repositoryRow(id);
    if (row < 0)
        return false;
    // Works on a copy, as the list holds the map inside a QVariant; the copy is written back
    // before it is announced.
    QVariantMap changed = repositories.at(row).toMap();
    changed.insert(QStringLiteral("enabled"), enabled);
    repositories[row] = changed;
    m_server->sendNotification(QStringLiteral("System.RepositoryChanged"), {{QStringLiteral("repository"), changed}});
    return true;
}

// Like removePackage(), announces the removal for an unlisted id too.
void TestSystem::removeRepository(const QString &id)
{
    const int row = repositoryRow(id);
    if (row >= 0)
        repositories.removeAt(row);
    m_server->sendNotification(QStringLiteral("System.RepositoryRemoved"), {{QStringLiteral("repositoryId"), id}});
}

void TestSystem::setTimeConfiguration(const QString &newTimeZone, quint32 newTime, bool newAutomaticTime)
{
    timeZone = newTimeZone;
    time = newTime;
    automaticTime = newAutomaticTime;
    m_server->sendNotification(QStringLiteral("System.TimeConfigurationChanged"), timeConfiguration());
}

// Switches one listed repository and attaches the notification to the reply. There is no
// comparison with the old state: enabling "stable", which is already on, still produces a
// "System.RepositoryChanged". A request without "enabled" reads as false and switches the
// repository off.
TestServerReply TestSystem::enableRepository(const TestServerRequest &request)
{
    const int row = repositoryRow(request.params.value(QStringLiteral("repositoryId")).toString());
    if (row < 0)
        return TestServerReply::success({{QStringLiteral("success"), false}});
    QVariantMap changed = repositories.at(row).toMap();
    changed.insert(QStringLiteral("enabled"), request.params.value(QStringLiteral("enabled")).toBool());
    repositories[row] = changed;
    return TestServerReply::success({{QStringLiteral("success"), true}})
            .coalescedWith(notification(QStringLiteral("System.RepositoryChanged"),
                                        {{QStringLiteral("repository"), changed}}));
}

// Marks packages as updated at once, without touching updateStatus. With the fixture and no names,
// only "zintu-core" qualifies: its installed version goes from 1.12.0 to 1.13.0, its update flag
// is cleared and one notification follows. A second such request finds nothing to update and gets
// a bare success.
TestServerReply TestSystem::updatePackages(const TestServerRequest &request)
{
    const QStringList named = request.params.value(QStringLiteral("packageIds")).toStringList();
    QList<QVariantMap> notifications;
    for (int row = 0; row < packages.count(); ++row) {
        QVariantMap package = packages.at(row).toMap();
        // An absent "packageIds" counts as an empty list and selects by the update flag. Named
        // packages are taken whatever their flag says, so naming "zintu-plugin-modbus" installs
        // it, from no version to 1.0.3. Names that are not listed are ignored.
        const bool wanted = named.isEmpty() ? package.value(QStringLiteral("updateAvailable")).toBool()
                                            : named.contains(idOf(package));
        if (!wanted)
            continue;
        package.insert(QStringLiteral("installedVersion"), package.value(QStringLiteral("candidateVersion")));
        package.insert(QStringLiteral("updateAvailable"), false);
        packages[row] = package;
        notifications.append(notification(QStringLiteral("System.PackageChanged"),
                                          {{QStringLiteral("package"), package}}));
    }
    // The notifications follow in list order, not in the order the request named the packages.
    return TestServerReply::success().coalescedWith(notifications);
}

// Unlike an update, a removal with no names does nothing; it is answered with a success and no
// notifications.
TestServerReply TestSystem::removePackages(const TestServerRequest &request)
{
    const QStringList named = request.params.value(QStringLiteral("packageIds")).toStringList();
    QList<QVariantMap> notifications;
    for (const QString &id : named) {
        // The row is looked up anew for each id because every removal shifts the rows behind it.
        // An id named twice is found only the first time, so it gives one notification.
        const int row = packageRow(id);
        if (row < 0)
            continue;
        packages.removeAt(row);
        notifications.append(notification(QStringLiteral("System.PackageRemoved"), {{QStringLiteral("packageId"), id}}));
    }
    return TestServerReply::success().coalescedWith(notifications);
}

TestServerReply TestSystem::setTime(const TestServerRequest &request)
{
    const QVariantMap &params = request.params;
    // Each setting is taken only when the request has it. Reading an absent one would give false,
    // 0 or an empty string and overwrite the stored value.
    if (params.contains(QStringLiteral("automaticTime")))
        automaticTime = params.value(QStringLiteral("automaticTime")).toBool();
    if (params.contains(QStringLiteral("time")))
        time = params.value(QStringLiteral("time")).toUInt();
    if (params.contains(QStringLiteral("timeZone")))
        timeZone = params.value(QStringLiteral("timeZone")).toString();
    // Built after the assignments, so the notification carries the complete new configuration,
    // including the settings the request left out.
    return TestServerReply::success().coalescedWith(
            notification(QStringLiteral("System.TimeConfigurationChanged"), timeConfiguration()));
}

// Returns the first row with that id, or -1, which callers must check before they index the list.
// A row is valid only until the list next changes.
int TestSystem::packageRow(const QString &id) const
{
    for (int row = 0; row < packages.count(); ++row) {
        if (idOf(packages.at(row)) == id)
            return row;
    }
    return -1;
}

int TestSystem::repositoryRow(const QString &id) const
{
    for (int row = 0; row < repositories.count(); ++row) {
        if (idOf(repositories.at(row)) == id)
            return row;
    }
    return -1;
}
