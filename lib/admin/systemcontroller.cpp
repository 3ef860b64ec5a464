/*
 * Mirrors the server's System namespace. Requests leave through one command channel, each reply
 * comes back to the method passed along with its request, and notifications are told apart by name
 * in notificationReceived. The capabilities reply leads to the other reads: update status,
 * packages and repositories follow only if updates can be managed and the permissions cover them.
 * Replies and notifications write the same members and lists, so package notifications wait for a
 * running intake. The server's time is its last reported value plus the time elapsed on a
 * monotonic clock.
 */
#include "systemcontroller.h"

#include "admin/adminloggingcategories.h"
#include "admin/packages.h"
#include "admin/platformmonotonicclock.h"
#include "admin/repositories.h"
#include "connection/session/commandchannel.h"
#include "connection/session/jsonrpcclient.h"
#include "connection/session/requestscopes.h"
#include "core/loggablejson.h"
#include "core/slicedintake.h"
#include "core/wireenum.h"

#include <QTimerEvent>

#include <memory>
#include <utility>

namespace {

// The controller's warnings go to the default category, beside its own
// debug messages; through an accessor, as qCWarning wants one.
const QLoggingCategory &defaultLog()
{
    return *QLoggingCategory::defaultCategory();
}

// A named type wins over the plain flag. Without the name, a flag of true means a package manager,
// and a false or absent flag means none.
SystemController::UpdateType updateTypeOf(const QVariantMap &capabilities)
{
    const auto type = capabilities.constFind(QStringLiteral("updateManagementType"));
    if (type != capabilities.constEnd())
        return WireEnum::fromKey<SystemController::UpdateType>(type->toString());
    return capabilities.value(QStringLiteral("updateManagement")).toBool() ? SystemController::UpdateTypePackageManager
                                                                           : SystemController::UpdateTypeNone;
}

// A missing "updateProgress" means no update is running.
int updateProgressOf(const QVariantMap &status)
{
    // Without the default an absent entry would turn into 0, which could not be told from an
    // update that has just begun.
    return status.value(QStringLiteral("updateProgress"), -1).toInt();
}

// Everything of a package record but the id and the display name, which
// never change, each setter announcing only a real change.
void applyPackageRecord(Package *package, const QVariantMap &record)
{
    package->setSummary(record.value(QStringLiteral("summary")).toString());
    package->setInstalledVersion(record.value(QStringLiteral("installedVersion")).toString());
    package->setCandidateVersion(record.value(QStringLiteral("candidateVersion")).toString());
    package->setChangelog(record.value(QStringLiteral("changelog")).toString());
    package->setUpdateAvailable(record.value(QStringLiteral("updateAvailable")).toBool());
    package->setRollbackAvailable(record.value(QStringLiteral("rollbackAvailable")).toBool());
    package->setCanRemove(record.value(QStringLiteral("canRemove")).toBool());
}

// The package is made without a parent; the callers hand it to the package list.
Package *newPackage(const QVariantMap &record)
{
    // The id and the display name are given here only, as applyPackageRecord leaves them out.
    auto *package = new Package(record.value(QStringLiteral("id")).toString(),
                                record.value(QStringLiteral("displayName")).toString());
    applyPackageRecord(package, record);
    return package;
}

Repository *newRepository(const QVariantMap &record)
{
    auto *repository = new Repository(record.value(QStringLiteral("id")).toString(),
                                      record.value(QStringLiteral("displayName")).toString());
    // The only value of a repository that a later notification changes.
    repository->setEnabled(record.value(QStringLiteral("enabled")).toBool());
    return repository;
}

// An empty id leaves the parameter out altogether instead of sending a list with an empty string
// in it; the id "foo" gives a list of that one id.
QVariantMap packageIdParams(const QString &packageId)
{
    if (packageId.isEmpty())
        return {};
    return {{QStringLiteral("packageIds"), QStringList{packageId}}};
}

} // namespace

SystemController::SystemController(JsonRpcClient *client, QObject *parent)
    : QObject(parent)
    , m_channel(new CommandChannel(client, this))
    , m_notifications(this, {QStringLiteral("System")}, "notificationReceived")
    , m_packages(new Packages(this))
    , m_packagesIntake(new SlicedIntake(this))
    , m_repositories(new Repositories(this))
    , m_clock(new PlatformMonotonicClock(this))
{
    // Bound last, when the lists, the intake and the clock that a notification may touch exist.
    m_notifications.bind(client);
    // Runs for the object's whole life, also while disconnected.
    startTimer(1000, Qt::VeryCoarseTimer);
}

SystemController::~SystemController() = default;

// Starts the reads for a connection. The capabilities come first, as their reply decides what else
// is asked for; the system information does not depend on them and is asked for on its own. Each
// is sent only to a server of a sufficient version.
void SystemController::init()
{
    JsonRpcClient *client = m_channel->client();
    if (!client)
        return;
    // The lists stay until the replies replace them: a read that fails
    // keeps what was known.
    if (client->ensureServerVersion(QStringLiteral("2.0"))) {
        // The packages and repositories are asked for with the capabilities.
        m_listFetches.fetch(QStringLiteral("capabilities"), tr("What the server lets be managed from here could not be loaded."), [this]() {
            // The id returned here is the one the reply method hands to ending(), which ties the
            // reply to this fetch.
            return send(QStringLiteral("System.GetCapabilities"), QVariantMap(),
                        &SystemController::getCapabilitiesResponse);
        });
    } else {
        m_powerManagementAvailable = false;
        m_updateManagementAvailable = false;
        m_timeManagementAvailable = false;
    }
    if (client->ensureServerVersion(QStringLiteral("5.5")))
        send(QStringLiteral("System.GetSystemInfo"), QVariantMap(), &SystemController::getSystemInfoResponse);
    else
        m_deviceSerialNumber.clear();
}

// Takes ownership of the clock: the one before is deleted and the new one becomes a child of this
// object. The current clock passed again is ignored, as it would otherwise be deleted and then
// used.
void SystemController::setClock(MonotonicClock *clock)
{
    if (!clock || clock == m_clock)
        return;
    // Carries the running time over from the old clock to the new one.
    if (m_serverTimeKnown) {
        // If the time was noted at 1000 on the old clock, which now reads 4000, the server's time
        // moves on by 3000 ms and the new clock's reading becomes the base. The two clocks need
        // not count from the same start.
        m_serverEpochMs += m_clock->elapsed() - m_clockAtServerTime;
        m_clockAtServerTime = clock->elapsed();
    }
    // Deleted only now, as the step above still reads it.
    delete m_clock;
    m_clock = clock;
    m_clock->setParent(this);
}

bool SystemController::powerManagementAvailable() const
{
    return m_powerManagementAvailable;
}

bool SystemController::updateManagementAvailable() const
{
    return m_updateManagementAvailable;
}

SystemController::UpdateType SystemController::updateManagementType() const
{
    return m_updateManagementType;
}

bool SystemController::timeManagementAvailable() const
{
    return m_timeManagementAvailable;
}

bool SystemController::updateManagementBusy() const
{
    return m_updateManagementBusy;
}

bool SystemController::updateRunning() const
{
    return m_updateRunning;
}

int SystemController::updateProgress() const
{
    return m_updateProgress;
}

Packages *SystemController::packages() const
{
    return m_packages;
}

Repositories *SystemController::repositories() const
{
    return m_repositories;
}

bool SystemController::loading() const
{
    return m_listFetches.loading();
}

QVariantMap SystemController::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap SystemController::listStates() const
{
    return m_listFetches.states();
}

bool SystemController::notOffered() const
{
    return m_listFetches.notOffered();
}

void SystemController::fetchAgain()
{
    m_listFetches.fetchAgain();
}

// The server's wall clock at this moment, or an invalid value until the server has reported its
// time once.
QDateTime SystemController::serverTime() const
{
    if (!m_serverTimeKnown)
        return QDateTime();
    // A time noted when the clock read 5000 is 3000 ms further on when the clock reads 8000.
    // Changes to this device's own clock setting do not enter into it.
    const qint64 now = m_serverEpochMs + m_clock->elapsed() - m_clockAtServerTime;
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(now, Qt::UTC);
    // A zone this device does not know: the moment in its own zone is the
    // best it can show.
    const QDateTime wallClock = m_serverZone.isValid() ? moment.toTimeZone(m_serverZone) : moment.toLocalTime();
    // Drops the zone and keeps the date and the time of day, so the value is shown without
    // conversion: a server showing 14:00 yields 14:00 on a device in another zone.
    return QDateTime(wallClock.date(), wallClock.time());
}

QString SystemController::serverTimeZone() const
{
    return m_serverTimeZone;
}

QStringList SystemController::timeZones() const
{
    QStringList timeZones;
    // The zones known to this device, which need not be those the server knows.
    const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    timeZones.reserve(ids.count());
    for (const QByteArray &id : ids)
        timeZones.append(QString::fromUtf8(id));
    return timeZones;
}

bool SystemController::automaticTimeAvailable() const
{
    return m_automaticTimeAvailable;
}

bool SystemController::automaticTime() const
{
    return m_automaticTime;
}

QString SystemController::deviceSerialNumber() const
{
    return m_deviceSerialNumber;
}

// Returns the id of the command, or -1 for an invalid time, for which nothing is sent.
int SystemController::setServerTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid()) {
        qCWarning(dcSystemController()) << "Not setting the server's clock to an invalid time";
        return -1;
    }
    // The same request turns automatic time off, so there is no second command whose order would
    // matter.
    QVariantMap params{{QStringLiteral("automaticTime"), false}};
    const QTimeZone serverZone(m_serverTimeZone.toUtf8());
    if (!m_serverTimeZone.isEmpty() && serverZone.isValid()) {
        // What the person set is the server's wall clock: read in the
        // server's zone, the server keeps its zone and shows that time.
        const QDateTime wallClock(dateTime.date(), dateTime.time(), serverZone);
        // Only the date and the time of day were taken over, not the zone of the value passed in.
        // With the server in Europe/Berlin in winter, 10:00 is sent as 09:00 UTC, wherever this
        // device is.
        params.insert(QStringLiteral("time"), wallClock.toSecsSinceEpoch());
        params.insert(QStringLiteral("timeZone"), m_serverTimeZone);
    } else {
        // Without a server zone that this device knows, the value counts as the moment it states.
        // Its own zone goes along, so that the seconds and the zone belong together.
        params.insert(QStringLiteral("time"), dateTime.toSecsSinceEpoch());
        params.insert(QStringLiteral("timeZone"), QString::fromUtf8(dateTime.timeZone().id()));
    }
    return send(QStringLiteral("System.SetTime"), params, &SystemController::setTimeResponse);
}

// Sends the zone alone; the time and the automatic setting are left out of the request.
int SystemController::setServerTimeZone(const QString &timeZone)
{
    return send(QStringLiteral("System.SetTime"), {{QStringLiteral("timeZone"), timeZone}},
                &SystemController::setTimeResponse);
}

int SystemController::setAutomaticTime(bool automaticTime)
{
    return send(QStringLiteral("System.SetTime"), {{QStringLiteral("automaticTime"), automaticTime}},
                &SystemController::setTimeResponse);
}

// Returns the command's id, which restartReply carries again, so that a caller can match the
// answer to its request. Reboot, shutdown and factory reset work the same way.
int SystemController::restart()
{
    return send(QStringLiteral("System.Restart"), QVariantMap(), &SystemController::restartResponse);
}

int SystemController::reboot()
{
    return send(QStringLiteral("System.Reboot"), QVariantMap(), &SystemController::rebootResponse);
}

int SystemController::shutdown()
{
    return send(QStringLiteral("System.Shutdown"), QVariantMap(), &SystemController::shutdownResponse);
}

int SystemController::factoryReset()
{
    return send(QStringLiteral("System.FactoryReset"), QVariantMap(), &SystemController::factoryResetResponse);
}

// The answer arrives as checkForUpdatesReply and is judged by accepted(), for which an empty reply
// is a success.
int SystemController::checkForUpdates()
{
    return send(QStringLiteral("System.CheckForUpdates"), QVariantMap(), &SystemController::checkForUpdatesResponse);
}

int SystemController::updatePackages(const QString &packageId)
{
    return send(QStringLiteral("System.UpdatePackages"), packageIdParams(packageId),
                &SystemController::updatePackagesResponse);
}

// Gives no id back, as the reply is only logged. The row leaves the list when the server announces
// the removal.
void SystemController::removePackages(const QString &packageId)
{
    send(QStringLiteral("System.RemovePackages"), packageIdParams(packageId), &SystemController::removePackageResponse);
}

// Does not touch the listed repository: its flag changes when the server announces it, while
// enableRepositoryFinished only tells how the request ended.
int SystemController::enableRepository(const QString &id, bool enabled)
{
    return send(QStringLiteral("System.EnableRepository"),
                {{QStringLiteral("repositoryId"), id}, {QStringLiteral("enabled"), enabled}},
                &SystemController::enableRepositoryResponse);
}

// This object starts a single timer, so the event's id need not be looked at.
void SystemController::timerEvent(QTimerEvent *event)
{
    Q_UNUSED(event)
    // The time itself comes from the monotonic clock; a tick that comes late
    // or not at all loses nothing.
    emit serverTimeChanged();
}

void SystemController::getCapabilitiesResponse(int commandId, const QVariantMap &params)
{
    // Lives until the method returns, so the fetches of packages and repositories below are
    // started while this one is still held.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcSystemController()).noquote() << loggableJson(params);
    if (replyFailed()) {
        qCDebug(dcSystemController()) << "Capabilities request failed; keeping what was known";
        return;
    }
    // Each flag is announced as it is set, every time, also when nothing
    // changed.
    m_powerManagementAvailable = params.value(QStringLiteral("powerManagement")).toBool();
    emit powerManagementAvailableChanged();
    m_updateManagementAvailable = params.value(QStringLiteral("updateManagement")).toBool();
    emit updateManagementAvailableChanged();
    m_updateManagementType = updateTypeOf(params);
    emit updateManagementTypeChanged();
    m_timeManagementAvailable = params.value(QStringLiteral("timeManagement")).toBool();
    emit timeManagementAvailableChanged();

    // The client may be gone by the time the reply is handled, so both uses below test it.
    JsonRpcClient *client = m_channel->client();
    // The packages are an administrator's.
    if (m_updateManagementAvailable && client
        && RequestScopes::covers(client->permissions(), QStringLiteral("System.GetPackages"))) {
        // Not one of the tracked fetches: if it fails, the values known so far stay and no load
        // failure is noted.
        send(QStringLiteral("System.GetUpdateStatus"), QVariantMap(), &SystemController::getUpdateStatusResponse);
        m_listFetches.fetch(QStringLiteral("packages"), tr("The packages could not be loaded."), [this]() {
            return send(QStringLiteral("System.GetPackages"), QVariantMap(), &SystemController::getPackagesResponse,
                        {{PackageBudget, {"packages"}}});
        });
        // Does not wait for the packages; each of the two replies ends its own fetch.
        m_listFetches.fetch(QStringLiteral("repositories"), tr("The repositories could not be loaded."), [this]() {
            return send(QStringLiteral("System.GetRepositories"), QVariantMap(),
                        &SystemController::getRepositoriesResponse, {{RepositoryBudget, {"repositories"}}});
        });
    }
    // The time is asked for whatever the time management flag says; the server's version alone
    // decides.
    if (client && client->ensureServerVersion(QStringLiteral("4.1")))
        send(QStringLiteral("System.GetTime"), QVariantMap(), &SystemController::getServerTimeResponse);

    qCDebug(dcSystemController()) << "zintu:core capabilities: Power management:" << m_powerManagementAvailable
                                  << "Update management:" << m_updateManagementAvailable
                                  << "Update management type:" << WireEnum::toKey(m_updateManagementType)
                                  << "Time management:" << m_timeManagementAvailable;
}

void SystemController::getUpdateStatusResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    qCDebug(dcSystemController()).noquote() << "Update status:" << loggableJson(params);
    if (replyFailed())
        return;
    // All three values are stored before the first signal, so a handler that reads the others sees
    // one state. The signals go out even if nothing changed, unlike in applyUpdateStatusChanges.
    m_updateManagementBusy = params.value(QStringLiteral("busy")).toBool();
    m_updateRunning = params.value(QStringLiteral("updateRunning")).toBool();
    m_updateProgress = updateProgressOf(params);
    emit updateRunningChanged();
    emit updateManagementBusyChanged();
    emit updateProgressChanged();
}

void SystemController::getPackagesResponse(int commandId, const QVariantMap &params)
{
    // Copied into the last lambda below, which is how the fetch outlasts this method.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcSystemController()).noquote() << "Packages:" << loggableJson(params);
    const QVariantList packages = params.value(QStringLiteral("packages")).toList();
    if (!m_channel->admits(PackageBudget, packages.size(), dcSystemController()) || replyFailed())
        return;
    // Cleared only after both checks, so a reply that failed or was not admitted leaves the old
    // list standing.
    m_packages->clear();
    // Each slice's packages are listed in one go. The packages are loading
    // until the last slice is in; an intake abandoned for a newer list lets
    // the request go with it.
    auto read = std::make_shared<QList<Package *>>();
    // The first function reads one record, the second hands over what a slice has gathered, the
    // third ends the fetch. The gathered list is shared between the first two, and the exchange
    // empties it; otherwise the next slice would add the same packages again.
    m_packagesIntake->start(
            packages, [read](qsizetype, const QVariant &record) { read->append(newPackage(record.toMap())); },
            [this, read]() { m_packages->addPackages(std::exchange(*read, {})); }, [fetched]() { fetched.end(); });
}

void SystemController::getRepositoriesResponse(int commandId, const QVariantMap &params)
{
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    const QVariantList repositories = params.value(QStringLiteral("repositories")).toList();
    if (!m_channel->admits(RepositoryBudget, repositories.size(), dcSystemController()) || replyFailed())
        return;
    // Cleared and filled within one call, so no notification can come in between. That is why
    // repository notifications need not wait as the package ones do.
    m_repositories->clear();
    QList<Repository *> read;
    read.reserve(repositories.count());
    for (const QVariant &record : repositories)
        read.append(newRepository(record.toMap()));
    m_repositories->addRepositories(read);
}

void SystemController::removePackageResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcSystemController()).noquote() << "Remove result" << commandId << loggableJson(params);
}

void SystemController::enableRepositoryResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcSystemController()).noquote() << "Enable repo response" << loggableJson(params);
    emit enableRepositoryFinished(commandId, succeeded(params));
}

void SystemController::getServerTimeResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    if (replyFailed()) {
        qCDebug(dcSystemController()) << "Time request failed; keeping what was known";
        return;
    }
    // Comes before the message below, as serverTime() is worked out from what this sets.
    applyTimeConfiguration(params);
    qCDebug(dcSystemController()) << "Server time:" << serverTime()
                                  << "Automatic Time available:" << m_automaticTimeAvailable
                                  << "Automatic time:" << m_automaticTime;
}

// Only logged. The time, the zone and the automatic setting change here when the server announces
// its new configuration.
void SystemController::setTimeResponse(int commandId, const QVariantMap &params)
{
    qCDebug(dcSystemController()).noquote() << "set time response" << commandId << loggableJson(params);
}

void SystemController::restartResponse(int commandId, const QVariantMap &params)
{
    emit restartReply(commandId, succeeded(params));
}

void SystemController::rebootResponse(int commandId, const QVariantMap &params)
{
    emit rebootReply(commandId, succeeded(params));
}

void SystemController::shutdownResponse(int commandId, const QVariantMap &params)
{
    emit shutdownReply(commandId, succeeded(params));
}

void SystemController::factoryResetResponse(int commandId, const QVariantMap &params)
{
    emit factoryResetReply(commandId, succeeded(params));
}

void SystemController::getSystemInfoResponse(int commandId, const QVariantMap &params)
{
    Q_UNUSED(commandId)
    if (replyFailed())
        return;
    // A failed reply never gets here, so the serial number known so far stays.
    m_deviceSerialNumber = params.value(QStringLiteral("deviceSerialNumber")).toString();
    emit deviceSerialNumberChanged();
}

// Reached through its name, which the constructor passes as a string; renaming the method means
// changing that string too.
void SystemController::notificationReceived(const QVariantMap &message)
{
    const QString notification = message.value(QStringLiteral("notification")).toString();
    const QVariantMap params = message.value(QStringLiteral("params")).toMap();

    if (notification == QLatin1String("System.UpdateStatusChanged")) {
        qCDebug(dcSystemController()).noquote() << "System.UpdateStatusChanged:" << loggableJson(params);
        // Announces only what differs, unlike the reply to the status request.
        applyUpdateStatusChanges(params);
    } else if (notification == QLatin1String("System.PackageAdded")) {
        // Those announced while the list comes change it once it is whole.
        m_packagesIntake->afterIntake([this, params]() {
            applyPackage(params.value(QStringLiteral("package")).toMap(), UnknownIds::Add);
        });
    } else if (notification == QLatin1String("System.PackageChanged")) {
        // The parameters are captured by value, as the function may run after this method has
        // returned.
        m_packagesIntake->afterIntake([this, params]() {
            applyPackage(params.value(QStringLiteral("package")).toMap(), UnknownIds::Warn);
        });
    } else if (notification == QLatin1String("System.PackageRemoved")) {
        // Has to wait as well: carried out at once, the removal of a package not yet read would
        // find no row, and a later slice would still add it.
        m_packagesIntake->afterIntake([this, params]() {
            m_packages->removePackage(params.value(QStringLiteral("packageId")).toString());
        });
    } else if (notification == QLatin1String("System.RepositoryAdded")) {
        // Applied at once, as the repositories are never half read.
        applyRepository(params.value(QStringLiteral("repository")).toMap(), UnknownIds::Add);
    } else if (notification == QLatin1String("System.RepositoryChanged")) {
        applyRepository(params.value(QStringLiteral("repository")).toMap(), UnknownIds::Warn);
    } else if (notification == QLatin1String("System.RepositoryRemoved")) {
        m_repositories->removeRepository(params.value(QStringLiteral("repositoryId")).toString());
    } else if (notification == QLatin1String("System.CapabilitiesChanged")) {
        // Time management is not part of it, and nothing is fetched, also
        // when update management has just become available.
        m_powerManagementAvailable = params.value(QStringLiteral("powerManagement")).toBool();
        m_updateManagementAvailable = params.value(QStringLiteral("updateManagement")).toBool();
        m_updateManagementType = updateTypeOf(params);
        qCDebug(dcSystemController()) << "System capabilites changed: power management:"
                                      << m_powerManagementAvailable << "update management:"
                                      << m_updateManagementAvailable << "update management type:"
                                      << WireEnum::toKey(m_updateManagementType);
        // Sent after all three values are stored, so a handler reads them as they belong together.
        emit powerManagementAvailableChanged();
        emit updateManagementAvailableChanged();
        emit updateManagementTypeChanged();
    } else if (notification == QLatin1String("System.TimeConfigurationChanged")) {
        qCDebug(dcSystemController()) << "System time configuration changed"
                                      << params.value(QStringLiteral("timeZone")).toString().toUtf8();
        // The same path as the reply to the time request, so both leave the same state.
        applyTimeConfiguration(params);
    } else {
        qCWarning(defaultLog()) << "Unhandled System Notification" << notification;
    }
}

// The one way out for this object's requests. The id it returns is the one the reply method
// receives; the lists name those parts of a reply that have a budget.
int SystemController::send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                           const QList<ReplyLists::List> &lists)
{
    return m_channel->send(method, params, replyMethod, ReplyLists(dcSystemController(), lists));
}

// Takes no command id, as it speaks of the channel's current reply; the callers ask while their
// reply method runs.
bool SystemController::replyFailed() const
{
    return m_channel->replyFailed();
}

void SystemController::checkForUpdatesResponse(int commandId, const QVariantMap &params)
{
    emit checkForUpdatesReply(commandId, accepted(params));
}

void SystemController::updatePackagesResponse(int commandId, const QVariantMap &params)
{
    emit updatePackagesReply(commandId, accepted(params));
}

bool SystemController::accepted(const QVariantMap &params) const
{
    // These replies may carry nothing at all when the server takes them.
    return !replyFailed() && params.value(QStringLiteral("success"), true).toBool();
}

// Stricter than accepted(): a reply without the flag counts as a failure here and as a success
// there.
bool SystemController::succeeded(const QVariantMap &params) const
{
    // The namespace answers with a flag, not an error key.
    return m_channel->reply().succeeded() && params.value(QStringLiteral("success")).toBool();
}

// Reads the status as a whole, not as a difference: an absent "busy" or "updateRunning" counts as
// false and an absent progress as -1, so leaving them out resets them.
void SystemController::applyUpdateStatusChanges(const QVariantMap &status)
{
    const bool busy = status.value(QStringLiteral("busy")).toBool();
    if (busy != m_updateManagementBusy) {
        m_updateManagementBusy = busy;
        emit updateManagementBusyChanged();
    }
    const bool running = status.value(QStringLiteral("updateRunning")).toBool();
    if (running != m_updateRunning) {
        m_updateRunning = running;
        emit updateRunningChanged();
    }
    const int progress = updateProgressOf(status);
    if (progress != m_updateProgress) {
        m_updateProgress = progress;
        emit updateProgressChanged();
    }
}

// Takes over a complete time configuration, from a reply or a notification. The seconds are
// widened to 64 bits before they are multiplied: 1700000000 s become 1700000000000 ms, far beyond
// 32 bits.
void SystemController::applyTimeConfiguration(const QVariantMap &configuration)
{
    m_serverTimeZone = configuration.value(QStringLiteral("timeZone")).toString();
    // A name this device does not know gives an invalid zone, for which serverTime() falls back to
    // local time; the name itself is kept as sent.
    m_serverZone = QTimeZone(m_serverTimeZone.toUtf8());
    emit serverTimeZoneChanged();

    // The server sends its seconds as an unsigned 32-bit count.
    m_serverEpochMs = qint64(configuration.value(QStringLiteral("time")).toUInt()) * 1000;
    // Forms a pair with the epoch value just stored: serverTime() adds what the clock has counted
    // since this reading, so the two must be set together.
    m_clockAtServerTime = m_clock->elapsed();
    m_serverTimeKnown = true;
    emit serverTimeChanged();

    m_automaticTimeAvailable = configuration.value(QStringLiteral("automaticTimeAvailable")).toBool();
    emit automaticTimeAvailableChanged();
    m_automaticTime = configuration.value(QStringLiteral("automaticTime")).toBool();
    emit automaticTimeChanged();
}

// Overwrites a listed package with the whole record, so an entry left out empties its field. For
// an id that is not listed, the caller chooses between a new row and a warning.
void SystemController::applyPackage(const QVariantMap &record, UnknownIds unknown)
{
    // Also an added package that is listed already keeps its one row.
    if (Package *listed = m_packages->getPackage(record.value(QStringLiteral("id")).toString()))
        applyPackageRecord(listed, record);
    else if (unknown == UnknownIds::Add)
        m_packages->addPackage(newPackage(record));
    else
        qCWarning(defaultLog()) << "Received a package update notification for a package we don't know";
}

void SystemController::applyRepository(const QVariantMap &record, UnknownIds unknown)
{
    // Only the flag is taken over; the display name stays that of the record the row was made
    // from.
    if (Repository *listed = m_repositories->getRepository(record.value(QStringLiteral("id")).toString()))
        listed->setEnabled(record.value(QStringLiteral("enabled")).toBool());
    else if (unknown == UnknownIds::Add)
        m_repositories->addRepository(newRepository(record));
    else
        qCWarning(defaultLog()) << "Received a repository update notification for a repository we don't know";
}
