#ifndef SYSTEMCONTROLLER_H
#define SYSTEMCONTROLLER_H

#include "core/buildbudget.h"
#include "core/replylists.h"
#include "connection/session/listfetches.h"
#include "connection/session/notificationregistration.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimeZone>
#include <QVariantMap>

class CommandChannel;
class JsonRpcClient;
class MonotonicClock;
class Package;
class Packages;
class Repositories;
class SlicedIntake;

// The client of the server's "System" namespace: what the server's host
// system offers (power, update and time management), its update status,
// packages and repositories, a running copy of its clock and time zone, the
// device's serial number, and the power, update, repository and time
// requests.
//
// The engine owns one and calls init() after every connection's thing fetch.
// The controller does not watch the connection: what it knows stays until
// the next replies replace it, and a request that fails (refused, or lost
// with the link) changes nothing. From then on the notifications keep it
// current.
//
// Several change signals are emitted also when nothing changed: after every
// capabilities reply, update-status reply and time configuration, and for
// serverTime once a second.
class SystemController : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("admin/packages.h")
    Q_MOC_INCLUDE("admin/repositories.h")
    Q_PROPERTY(bool powerManagementAvailable READ powerManagementAvailable NOTIFY powerManagementAvailableChanged)
    Q_PROPERTY(bool updateManagementAvailable READ updateManagementAvailable NOTIFY updateManagementAvailableChanged)
    Q_PROPERTY(SystemController::UpdateType updateManagementType READ updateManagementType
                       NOTIFY updateManagementTypeChanged)
    Q_PROPERTY(bool timeManagementAvailable READ timeManagementAvailable NOTIFY timeManagementAvailableChanged)
    Q_PROPERTY(bool updateManagementBusy READ updateManagementBusy NOTIFY updateManagementBusyChanged)
    Q_PROPERTY(bool updateRunning READ updateRunning NOTIFY updateRunningChanged)
    Q_PROPERTY(int updateProgress READ updateProgress NOTIFY updateProgressChanged)
    Q_PROPERTY(Packages *packages READ packages CONSTANT)
    Q_PROPERTY(Repositories *repositories READ repositories CONSTANT)
    // From the request for the capabilities, which decide whether the
    // packages and repositories are asked for, until those are taken in,
    // or the requests failed or were lost.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why a list could not be loaded, in words, by its key: "capabilities",
    // "packages", "repositories"; a list goes from here once it is asked for
    // again.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    // Whether the server said that it does not offer its system part at
    // all (it knows no such namespace).
    Q_PROPERTY(bool notOffered READ notOffered NOTIFY loadFailuresChanged)
    Q_PROPERTY(QDateTime serverTime READ serverTime WRITE setServerTime NOTIFY serverTimeChanged)
    Q_PROPERTY(QString serverTimeZone READ serverTimeZone WRITE setServerTimeZone NOTIFY serverTimeZoneChanged)
    Q_PROPERTY(QStringList timeZones READ timeZones CONSTANT)
    Q_PROPERTY(bool automaticTimeAvailable READ automaticTimeAvailable NOTIFY automaticTimeAvailableChanged)
    Q_PROPERTY(bool automaticTime READ automaticTime WRITE setAutomaticTime NOTIFY automaticTimeChanged)
    Q_PROPERTY(QString deviceSerialNumber READ deviceSerialNumber NOTIFY deviceSerialNumberChanged)

public:
    // What one reply may make this program build (see BuildBudget): a
    // distribution offers some tens of thousands of packages (Debian about
    // 64 000 for one architecture). A package with its share of the reply
    // takes some 3 KB: 100 000 of them passed the memory that a list may take.
    static constexpr BuildBudget PackageBudget{"packages", 70000};
    static constexpr BuildBudget RepositoryBudget{"repositories", 1000};

    // On the wire as the key name in "updateManagementType"; -1 for a name
    // this client does not know.
    enum UpdateType : int {
        UpdateTypeNone = 0,
        // The server updates as one system; the first package stands for it.
        UpdateTypeSystem = 1,
        UpdateTypePackageManager = 2
    };
    Q_ENUM(UpdateType)

    SystemController(JsonRpcClient *client, QObject *parent = nullptr);
    ~SystemController() override;

    // Sends the first requests of a connection.
    void init();

    // Takes ownership of the clock that serverTime runs on; the time shown
    // goes on from where it stood.
    void setClock(MonotonicClock *clock);

    bool powerManagementAvailable() const;
    bool updateManagementAvailable() const;
    UpdateType updateManagementType() const;
    bool timeManagementAvailable() const;
    bool updateManagementBusy() const;
    bool updateRunning() const;
    // 0 to 100 while an update runs; -1 when there is none.
    int updateProgress() const;
    Packages *packages() const;
    Repositories *repositories() const;
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    bool notOffered() const;
    // Asks again for every list whose request failed.
    Q_INVOKABLE void fetchAgain();

    // The server's wall-clock time, as a local date-time of this device: its
    // date and clock read what the server's clock reads in the server's zone.
    // Invalid until the server told its time.
    QDateTime serverTime() const;
    // The server's time-zone id.
    QString serverTimeZone() const;
    // The time-zone ids this device knows, in the order its database lists them.
    QStringList timeZones() const;
    bool automaticTimeAvailable() const;
    bool automaticTime() const;
    QString deviceSerialNumber() const;

    // The writers send "System.SetTime" and change nothing here: the
    // server's notification brings the change. Each returns the command id.
    //
    // The date and clock time of dateTime are read as the server's wall
    // clock in serverTimeZone, so that setting the clock keeps the server's
    // zone. When that zone is unknown here, dateTime is sent as the moment it
    // stands for, with its own zone. -1, with nothing sent, for an invalid
    // dateTime.
    Q_INVOKABLE int setServerTime(const QDateTime &dateTime);
    Q_INVOKABLE int setServerTimeZone(const QString &timeZone);
    Q_INVOKABLE int setAutomaticTime(bool automaticTime);

    // Each returns the command id that its result signal carries.
    Q_INVOKABLE int restart();
    Q_INVOKABLE int reboot();
    Q_INVOKABLE int shutdown();
    Q_INVOKABLE int factoryReset();
    // The server's findings and the installation itself come through its
    // notifications; the result signal only tells whether it took the
    // request. Each returns the command id that signal carries.
    Q_INVOKABLE int checkForUpdates();
    // All packages with an empty id, else that one.
    Q_INVOKABLE int updatePackages(const QString &packageId = QString());
    Q_INVOKABLE void removePackages(const QString &packageId = QString());
    Q_INVOKABLE int enableRepository(const QString &id, bool enabled);

signals:
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void powerManagementAvailableChanged();
    void updateManagementAvailableChanged();
    void updateManagementTypeChanged();
    void timeManagementAvailableChanged();
    void updateManagementBusyChanged();
    void updateRunningChanged();
    void updateProgressChanged();
    // The result signals carry the request's command id and the server's
    // "success"; false also for a request that failed on the way.
    void enableRepositoryFinished(int id, bool success);
    void serverTimeChanged();
    void serverTimeZoneChanged();
    void automaticTimeAvailableChanged();
    void automaticTimeChanged();
    void deviceSerialNumberChanged();
    void restartReply(int id, bool success);
    void rebootReply(int id, bool success);
    void shutdownReply(int id, bool success);
    void factoryResetReply(int id, bool success);
    void checkForUpdatesReply(int id, bool success);
    void updatePackagesReply(int id, bool success);

protected:
    // The one-second tick that announces the running clock.
    void timerEvent(QTimerEvent *event) override;

private slots:
    void getCapabilitiesResponse(int commandId, const QVariantMap &params);
    void getUpdateStatusResponse(int commandId, const QVariantMap &params);
    void getPackagesResponse(int commandId, const QVariantMap &params);
    void getRepositoriesResponse(int commandId, const QVariantMap &params);
    void removePackageResponse(int commandId, const QVariantMap &params);
    void enableRepositoryResponse(int commandId, const QVariantMap &params);
    void getServerTimeResponse(int commandId, const QVariantMap &params);
    void setTimeResponse(int commandId, const QVariantMap &params);
    void restartResponse(int commandId, const QVariantMap &params);
    void rebootResponse(int commandId, const QVariantMap &params);
    void shutdownResponse(int commandId, const QVariantMap &params);
    void factoryResetResponse(int commandId, const QVariantMap &params);
    void checkForUpdatesResponse(int commandId, const QVariantMap &params);
    void updatePackagesResponse(int commandId, const QVariantMap &params);
    void getSystemInfoResponse(int commandId, const QVariantMap &params);
    void notificationReceived(const QVariantMap &message);

private:
    using ReplyMethod = void (SystemController::*)(int commandId, const QVariantMap &params);

    // lists: those that the reply fills (see CommandChannel::send).
    int send(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
             const QList<ReplyLists::List> &lists = {});
    bool replyFailed() const;
    // The reply's "success"; never true for a failed request.
    bool succeeded(const QVariantMap &params) const;
    // Taken: not refused, and no "success" false where the server sends one.
    bool accepted(const QVariantMap &params) const;

    void applyUpdateStatusChanges(const QVariantMap &status);
    void applyTimeConfiguration(const QVariantMap &configuration);
    // What a notification about an id that is not listed does.
    enum class UnknownIds { Add, Warn };
    // Updates the listed package (repository) of the record's id, by id.
    void applyPackage(const QVariantMap &record, UnknownIds unknown);
    void applyRepository(const QVariantMap &record, UnknownIds unknown);

    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    Packages *m_packages;
    // A distribution's packages are tens of thousands: they are taken in a
    // slice per turn of the event loop (see SlicedIntake).
    SlicedIntake *m_packagesIntake;
    Repositories *m_repositories;
    MonotonicClock *m_clock;

    bool m_powerManagementAvailable = false;
    bool m_updateManagementAvailable = false;
    UpdateType m_updateManagementType = UpdateTypeNone;
    bool m_timeManagementAvailable = false;
    bool m_updateManagementBusy = false;
    bool m_updateRunning = false;
    int m_updateProgress = -1;

    // The server's clock: its reading in milliseconds since the epoch, and
    // the monotonic clock's reading at that moment.
    bool m_serverTimeKnown = false;
    qint64 m_serverEpochMs = 0;
    qint64 m_clockAtServerTime = 0;
    QString m_serverTimeZone;
    QTimeZone m_serverZone;
    bool m_automaticTimeAvailable = false;
    bool m_automaticTime = false;
    QString m_deviceSerialNumber;
};

#endif // SYSTEMCONTROLLER_H
