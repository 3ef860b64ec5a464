#ifndef CHARGINGSESSIONS_H
#define CHARGINGSESSIONS_H

#include "connection/session/listfetches.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"
#include "overlay/energy/chargingsessionsconfiguration.h"
#include "overlay/energy/reportprofiles.h"
#include "overlay/energy/unconfirmedchargingchanges.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <QVariantMap>

class Engine;
class SlicedIntake;

// The client of the server's "ChargingSessions" experience, which mails
// reports of the recorded EV charging sessions: who sends them and to whom,
// a report on demand for chosen cars and, from version 0.2 of the
// experience (compared as version numbers: "0.10" is above it), scheduled
// report profiles.
//
// The documents create it and hand it an engine; it fetches what the bound
// server holds and follows its notifications. Nothing of one server goes to
// another: binding another engine (or none) empties the configuration and
// the profiles, and replies of the previous engine are dropped.
//
// Its messages go to the application's default logging category.
class ChargingSessions : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool fetchingData READ fetchingData NOTIFY fetchingDataChanged)
    // Why the report profiles could not be loaded, in words, under the key
    // "reportProfiles" (empty once they are, or once the server said this
    // account may not see them), and why the report settings could not be,
    // under "configuration".
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(ChargingSessionsConfiguration *configuration READ configuration CONSTANT)
    Q_PROPERTY(ReportProfiles *reportProfiles READ reportProfiles CONSTANT)
    Q_PROPERTY(bool reportProfilesAvailable READ reportProfilesAvailable NOTIFY reportProfilesAvailableChanged)
    // A binding that reads it follows carInReport().
    Q_PROPERTY(int carsToReportCount READ carsToReportCount NOTIFY carsToReportChanged)

public:
    // What one reply may make this program build (see BuildBudget), far
    // above the few report profiles a home sets up.
    static constexpr BuildBudget ReportProfileBudget{"report profiles", 50000};

    // Sent by the server as the key name under "chargingSessionsError" (the
    // profile replies also as the integer). A fixed underlying type, because
    // an unreadable error, or a request lost with the link, is passed on as -1.
    enum ChargingSessionsError : int {
        ChargingSessionsErrorNoError = 0,
        ChargingSessionsErrorInvalidEmail = 1,
        ChargingSessionsErrorUnknownCarThingId = 2,
        ChargingSessionsErrorConfigurationIncomplete = 3,
        ChargingSessionsErrorSendEmailFailed = 4,
        ChargingSessionsErrorInternalError = 5,
        ChargingSessionsErrorInvalidReportProfile = 6,
        ChargingSessionsErrorReportProfileNotFound = 7,
        ChargingSessionsErrorInvalidThingId = 8,
        ChargingSessionsErrorPermissionDenied = 9
    };
    Q_ENUM(ChargingSessionsError)

    explicit ChargingSessions(QObject *parent = nullptr);
    ~ChargingSessions() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    bool fetchingData() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for the report profiles, should their request have failed.
    Q_INVOKABLE void fetchAgain();
    ChargingSessionsConfiguration *configuration() const;
    ReportProfiles *reportProfiles() const;
    bool reportProfilesAvailable() const;
    // The cars chosen for the next on-demand report, in the order chosen.
    QList<QUuid> carsToReport() const;
    int carsToReportCount() const;
    // A list of the cars shows each one's choice from here: it makes rows
    // only for the cars in sight.
    Q_INVOKABLE bool carInReport(const QUuid &thingId) const;

    // The configuration requests carry the whole configuration: the server's,
    // with the changes of earlier requests it has not confirmed yet, and the
    // new value. They send nothing (-1) before the bound server's
    // configuration has arrived.
    Q_INVOKABLE int setReporterName(const QString &reporterName);
    Q_INVOKABLE int setReporterEmail(const QString &reporterEmail);
    // Addresses compare without regard to case.
    Q_INVOKABLE void addRecipientEmail(const QString &recipientEmail);
    Q_INVOKABLE void removeRecipientEmail(const QString &recipientEmail);
    int setRecipientEmail(const QStringList &recipientEmails);

    // Reports on the chosen cars (all of them when none is chosen) and
    // forgets the choice.
    Q_INVOKABLE int sendReport();
    Q_INVOKABLE void addCarToReport(const QUuid &thingId);
    Q_INVOKABLE void removeCarFromReport(const QUuid &thingId);
    Q_INVOKABLE void clearCarsToReport();

    // Only while reportProfilesAvailable; -1 otherwise.
    Q_INVOKABLE int getReportProfiles();
    Q_INVOKABLE int addReportProfile(const QVariantMap &reportProfile);
    Q_INVOKABLE int updateReportProfile(const QVariantMap &reportProfile);
    Q_INVOKABLE int removeReportProfile(const QUuid &reportProfileId);
    Q_INVOKABLE int sendReportProfile(const QUuid &reportProfileId);

    // The profile map as the server takes it: the integer values of
    // "reportPeriod" and "selectionType" as their key names.
    QVariantMap normalizedReportProfile(const QVariantMap &reportProfile) const;
    void updateConfiguration(const QVariantMap &configuration);
    void updateFetchingData();
    // The error of a profile reply; PermissionDenied for a refused request,
    // -1 for one lost with the link.
    ChargingSessionsError errorFromData(int commandId, const QVariantMap &data);

signals:
    void engineChanged();
    void fetchingDataChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void reportProfilesAvailableChanged();
    void carsToReportChanged();
    // The answer to setReporterName, setReporterEmail and the recipient
    // changes; -1 for a request lost with the link.
    void configurationRequestFinished(int commandId, ChargingSessions::ChargingSessionsError error);
    void sendReportFinished(int commandId, ChargingSessions::ChargingSessionsError error);
    void getReportProfilesFinished(int commandId, ChargingSessions::ChargingSessionsError error);
    void addReportProfileFinished(int commandId, ChargingSessions::ChargingSessionsError error,
                                  const QUuid &reportProfileId);
    void updateReportProfileFinished(int commandId, ChargingSessions::ChargingSessionsError error,
                                     const QUuid &reportProfileId);
    void removeReportProfileFinished(int commandId, ChargingSessions::ChargingSessionsError error,
                                     const QUuid &reportProfileId);
    void sendReportProfileFinished(int commandId, ChargingSessions::ChargingSessionsError error,
                                   const QUuid &reportProfileId);

private slots:
    void notificationReceived(const QVariantMap &data);
    void getConfigurationResponse(int commandId, const QVariantMap &data);
    void setReporterNameResponse(int commandId, const QVariantMap &data);
    void setReporterEmailResponse(int commandId, const QVariantMap &data);
    void setRecipientEmailsResponse(int commandId, const QVariantMap &data);
    void sendReportResponse(int commandId, const QVariantMap &data);
    void getReportProfilesResponse(int commandId, const QVariantMap &data);
    void addReportProfileResponse(int commandId, const QVariantMap &data);
    void updateReportProfileResponse(int commandId, const QVariantMap &data);
    void removeReportProfileResponse(int commandId, const QVariantMap &data);
    void sendReportProfileResponse(int commandId, const QVariantMap &data);

private:
    using ReplyMethod = void (ChargingSessions::*)(int commandId, const QVariantMap &data);

    // Whether the bound server has the experience; warns when not.
    bool experienceBound(const char *request) const;
    void forgetServer();
    void bindExperience(Engine *engine);

    QVariantMap packedConfiguration() const;
    // The configuration as the next set request builds on it.
    QVariantMap expectedConfiguration() const;
    int sendConfiguration(const QVariantMap &changedKeys, ReplyMethod replyMethod);
    void settleConfigurationRequest(int commandId, const QVariantMap &data);

    // lists: those that the reply fills (see CommandChannel::send).
    int sendProfileRequest(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                           const QList<ReplyLists::List> &lists = {});
    // A request about one profile, which its reply reports.
    int sendProfileIdRequest(const QString &method, const QUuid &reportProfileId, ReplyMethod replyMethod);
    QUuid takeProfileId(int commandId);
    void setProfilesLoaded(bool profilesLoaded);
    // A long list is taken in a slice per turn of the event loop (see
    // SlicedIntake); the fetch ends with its last profile.
    void takeInProfiles(int commandId, const QVariantList &profiles, const ListFetches::Ending &fetched);
    int sendGetReportProfiles();
    void applyProfileNotification(const QString &notification, const QVariantMap &params);
    // The server's profile as a reply carries it: updated or added once the
    // list being taken in is whole.
    void upsertProfile(const QVariantMap &profile);
    void setCarsToReport(const QList<QUuid> &cars);

    EngineBinding m_binding;
    bool m_experienceBound = false;
    bool m_fetchingData = false;
    bool m_fetchingConfiguration = false;
    bool m_fetchingReportProfiles = false;
    bool m_profilesLoaded = false;
    // The requests for the report profiles, and why the last failed;
    // fetchingData says when the page waits.
    ListFetches m_profileFetches{[]() {},
                                 [this]() { emit loadFailuresChanged(); },
                                 [this](const QString &) { emit listStatesChanged(); }};
    bool m_reportProfilesAvailable = false;
    bool m_configurationReceived = false;

    ChargingSessionsConfiguration *m_configuration;
    ReportProfiles *m_reportProfiles;
    SlicedIntake *m_profilesIntake;
    // The one configuration of the server, kept under the null id.
    UnconfirmedChargingChanges m_unconfirmedChanges;

    QList<QUuid> m_carsToReport;
    QHash<int, QUuid> m_profileIdByCommand;
};

#endif // CHARGINGSESSIONS_H
