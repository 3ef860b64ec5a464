#ifndef TESTSYSTEM_H
#define TESTSYSTEM_H

#include <QString>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "System" namespace on a TestServer: the host system's
// capabilities, its update status, packages and repositories, its clock and
// its serial number. Made on a server, it answers
//   "System.GetCapabilities"   capabilities
//   "System.GetUpdateStatus"   updateStatus
//   "System.GetPackages"       {"packages"}
//   "System.GetRepositories"   {"repositories"}
//   "System.GetTime"           timeConfiguration()
//   "System.GetSystemInfo"     {"deviceSerialNumber"}
//   "System.Restart", "Reboot", "Shutdown", "FactoryReset"
//                              {"success": powerSuccess}
//   "System.EnableRepository"  {"success"}, false for an unknown repository
//   "System.CheckForUpdates", "UpdatePackages", "RemovePackages", "SetTime"
//                              an empty success
// and, as the server does, follows each accepted change with its
// notifications in the same write, right after the reply: an update installs
// the candidate version of the named packages (all with an update when none
// is named) with "System.PackageChanged", a removal sends
// "System.PackageRemoved", a repository switch "System.RepositoryChanged", a
// new time, zone or automatic-time setting "System.TimeConfigurationChanged".
// A time set by hand switches automatic time off, as the server does.
//
// The fixture: power, update and time management with
// "UpdateTypePackageManager"; the update status idle without
// "updateProgress"; the packages "zintu-core" (an update from 1.12.0 to
// 1.13.0), "zintu-plugin-energy" (installed, removable) and
// "zintu-plugin-modbus" (not installed); the repositories "stable" (on) and
// "testing" (off); the clock at fixtureTime() in "America/New_York", with
// automatic time available and off; the serial number "ZE-2024-000815".
class TestSystem
{
public:
    explicit TestSystem(TestServer *server);

    // What the requests answer; tests may edit them.
    QVariantMap capabilities;
    QVariantMap updateStatus;
    QVariantList packages;
    QVariantList repositories;
    QString timeZone = QStringLiteral("America/New_York");
    quint32 time;
    bool automaticTimeAvailable = true;
    bool automaticTime = false;
    QString deviceSerialNumber = QStringLiteral("ZE-2024-000815");
    bool powerSuccess = true;

    // 2023-11-14 17:13:20 in New York, 23:13:20 in Vienna.
    static quint32 fixtureTime();
    static QVariantMap packageMap(const QString &id, const QString &displayName, const QString &installedVersion,
                                  const QString &candidateVersion, bool updateAvailable, bool canRemove);
    static QVariantMap repositoryMap(const QString &id, const QString &displayName, bool enabled);

    // "timeZone", "time", "automaticTimeAvailable", "automaticTime".
    QVariantMap timeConfiguration() const;
    // The listed package (repository) with that id; empty when there is none.
    QVariantMap package(const QString &id) const;
    QVariantMap repository(const QString &id) const;

    // Server-side changes, each announced to every connection with its
    // notification.
    void setUpdateStatus(const QVariantMap &status);
    void setCapabilities(const QVariantMap &capabilities);
    void addPackage(const QVariantMap &package);
    // Sets one field of a listed package; false for an unknown id.
    bool changePackage(const QString &id, const QString &key, const QVariant &value);
    void removePackage(const QString &id);
    void addRepository(const QVariantMap &repository);
    bool changeRepository(const QString &id, bool enabled);
    void removeRepository(const QString &id);
    void setTimeConfiguration(const QString &timeZone, quint32 time, bool automaticTime);

private:
    TestServerReply enableRepository(const TestServerRequest &request);
    TestServerReply updatePackages(const TestServerRequest &request);
    TestServerReply removePackages(const TestServerRequest &request);
    TestServerReply setTime(const TestServerRequest &request);

    int packageRow(const QString &id) const;
    int repositoryRow(const QString &id) const;

    TestServer *m_server;
};

#endif // TESTSYSTEM_H
