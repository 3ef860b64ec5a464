/*
 * Talks to the server's ChargingSessions experience about the report settings, reports on demand
 * and stored report profiles. Setting an engine drops what came from the previous server, then
 * fetches the settings and, where the version allows, the profiles. A request returns its command
 * id, or a negative number when nothing was sent, and its reply handler updates the state and
 * emits a finished signal with that id. Setting changes are kept as unconfirmed until answered, so
 * that the next request builds on them. Profile changes wait for a list still being taken in.
 */
#include "overlay/energy/chargingsessions.h"

#include "connection/session/jsonrpcclient.h"
#include "core/loggablejson.h"
#include "core/slicedintake.h"
#include "core/wireenum.h"
#include "engine/engine.h"

#include <QLoggingCategory>
#include <QVersionNumber>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Serves as the binding's experience name and as the key for finding the experience and its
// version at the server, so it has to match the server's spelling.
const QString experienceName = QStringLiteral("ChargingSessions");
// Compared letter by letter with the server's error text, so it must stay untranslated. Any other
// wording counts as an ordinary refusal.
const QString permissionDenied = QStringLiteral("Permission denied.");

// This client has never had a category of its own; its messages go where
// uncategorised ones go.
const QLoggingCategory &defaultCategory()
{
    return *QLoggingCategory::defaultCategory();
}

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

// What a GetReportProfiles reply fills.
const QList<ReplyLists::List> &reportProfileLists()
{
    // The same budget is checked again in getReportProfilesResponse before the rows are taken in.
    static const QList<ReplyLists::List> lists{{ChargingSessions::ReportProfileBudget, {"reportProfiles"}}};
    return lists;
}

// The server refuses the report profiles to a user without the right only
// in its error text.
bool deniedByTheServer(const ReplyOutcome &reply)
{
    return reply.kind() == ReplyOutcome::Kind::Refused && reply.errorText() == permissionDenied;
}

// Replaces an enum number in the map by its key name, in place. A missing key is not added, and a
// number without a name stays as it is.
template<typename Enum>
void normalizeEnum(QVariantMap &map, const QString &key)
{
    const auto it = map.find(key);
    if (it == map.end())
        return;
    bool isNumber = false;
    // A numeric string converts as well, so "1" is treated like 1. A key name does not convert and
    // is left alone.
    const int number = it->toInt(&isNumber);
    // A failed conversion yields 0, which may well have a name of its own; that is why isNumber is
    // tested before the name is used.
    const QString name = WireEnum::toKey(static_cast<Enum>(number));
    if (isNumber && !name.isEmpty())
        *it = name;
}

} // namespace

// The notification handler is passed by its name as text, so renaming that method means changing
// this string too. The three helper objects are children of this one and are deleted with it.
ChargingSessions::ChargingSessions(QObject *parent)
    : QObject(parent),
      m_binding(this, defaultCategory(), {experienceName}, "notificationReceived"),
      m_configuration(new ChargingSessionsConfiguration(this)),
      m_reportProfiles(new ReportProfiles(this)),
      m_profilesIntake(new SlicedIntake(this))
{
}

ChargingSessions::~ChargingSessions() = default;

Engine *ChargingSessions::engine() const
{
    return m_binding.engine();
}

void ChargingSessions::setEngine(Engine *engine)
{
    Engine *previous = m_binding.engine();
    if (previous == engine)
        return;
    // Replacing or removing an engine is logged but still carried out.
    if (previous)
        qCCritical(defaultCategory) << "Already have an engine:" << previous;

    // The callback resets and announces like the code below but binds nothing, which leaves the
    // object as it is without a server.
    m_binding.setEngine(engine, [this]() {
        forgetServer();
        emit engineChanged();
        emit reportProfilesAvailableChanged();
        updateFetchingData();
    });
    // Has to come before bindExperience, which sets flags and starts fetches that this would wipe
    // out again.
    forgetServer();
    emit engineChanged();
    // Without the experience m_experienceBound stays false, and configuration and report requests
    // return -1.
    if (engine && engine->jsonRpcClient()->experiences().contains(experienceName))
        bindExperience(engine);
    // Announced on every binding: the documents choose between the form and
    // the profile list here.
    emit reportProfilesAvailableChanged();
    // forgetServer lowers the two fetch flags without announcing it. Computing the sum here, after
    // a possible new fetch, means that a switch between two loading servers emits no change in
    // between.
    updateFetchingData();
}

void ChargingSessions::forgetServer()
{
    // Stopped before the profiles are cleared below, so that no remaining slice of the old list is
    // added to the empty one.
    m_profilesIntake->abandon();
    m_profileFetches.clear();
    m_experienceBound = false;
    m_fetchingConfiguration = false;
    m_fetchingReportProfiles = false;
    m_profilesLoaded = false;
    m_reportProfilesAvailable = false;
    m_configurationReceived = false;
    // Both this and the unconfirmed changes are filed by command id and mean nothing to another
    // server.
    m_profileIdByCommand.clear();
    m_unconfirmedChanges.clear();
    // The cars are things of the server that chose them.
    setCarsToReport({});
    m_reportProfiles->clear();
    // Otherwise the next set request would write this server's addresses to
    // the next one.
    updateConfiguration(QVariantMap());
}

void ChargingSessions::bindExperience(Engine *engine)
{
    JsonRpcClient *client = engine->jsonRpcClient();
    m_experienceBound = true;
    m_binding.registerNotifications();

    // The request is handed over as a function so that fetchAgain can send it anew. Both fetches
    // of this class are registered this way, each under its own name.
    m_profileFetches.fetch(QStringLiteral("configuration"), tr("The report settings could not be loaded."), [this]() {
        const int commandId = m_binding.send(key("ChargingSessions.GetConfiguration"), QVariantMap(),
                                             &ChargingSessions::getConfigurationResponse);
        // The flag goes up only for a request that was really sent, since its reply is what lowers
        // it again.
        if (commandId >= 0 && !m_fetchingConfiguration) {
            m_fetchingConfiguration = true;
            updateFetchingData();
        }
        return commandId;
    });

    // Version numbers, not texts: "0.10" and "0.2.1" are above 0.2, and an
    // empty or unreadable text is below it.
    const QVersionNumber version = QVersionNumber::fromString(client->experiences().value(experienceName).toString());
    // "0.2" compares as 0 and passes; "0.1.9" is below because 1 is less than 2 in the second
    // place.
    m_reportProfilesAvailable = QVersionNumber::compare(version, QVersionNumber(0, 2)) >= 0;
    // The flag must be set before this call, because sendProfileRequest turns requests away while
    // it is false.
    if (m_reportProfilesAvailable) {
        getReportProfiles();
    }
}

// Tells whether a configuration or report request can go out, logging the reason if not. The
// argument completes the sentence, as in "Cannot send a report without an engine".
bool ChargingSessions::experienceBound(const char *request) const
{
    if (!m_binding.engine()) {
        qCWarning(defaultCategory) << "Cannot" << request << "without an engine";
        return false;
    }
    if (!m_experienceBound) {
        qCWarning(defaultCategory) << "Cannot" << request << "on a server without the" << experienceName
                                   << "experience";
        return false;
    }
    return true;
}

bool ChargingSessions::fetchingData() const
{
    return m_fetchingData;
}

void ChargingSessions::updateFetchingData()
{
    // One flag covers both fetches: if the settings arrive while the profiles are still loading,
    // the sum stays true and nothing is emitted.
    const bool fetchingData = m_fetchingConfiguration || m_fetchingReportProfiles;
    if (fetchingData == m_fetchingData)
        return;
    m_fetchingData = fetchingData;
    emit fetchingDataChanged();
}

ChargingSessionsConfiguration *ChargingSessions::configuration() const
{
    return m_configuration;
}

ReportProfiles *ChargingSessions::reportProfiles() const
{
    return m_reportProfiles;
}

bool ChargingSessions::reportProfilesAvailable() const
{
    return m_reportProfilesAvailable;
}

QList<QUuid> ChargingSessions::carsToReport() const
{
    return m_carsToReport;
}

int ChargingSessions::carsToReportCount() const
{
    return int(m_carsToReport.size());
}

bool ChargingSessions::carInReport(const QUuid &thingId) const
{
    return m_carsToReport.contains(thingId);
}

void ChargingSessions::setCarsToReport(const QList<QUuid> &cars)
{
    // Order counts in this comparison, so the same cars in another order are announced as a
    // change.
    if (cars == m_carsToReport)
        return;
    m_carsToReport = cars;
    emit carsToReportChanged();
}

// --- The report configuration

void ChargingSessions::updateConfiguration(const QVariantMap &configuration)
{
    // A missing key reads as empty, so an empty map clears all three fields. Pass a whole
    // configuration, not just the changed keys.
    m_configuration->setReporterName(configuration.value(key("reporterName")).toString());
    m_configuration->setReporterEmail(configuration.value(key("reporterEmail")).toString());
    m_configuration->setRecipientEmails(configuration.value(key("recipientEmails")).toStringList());
}

QVariantMap ChargingSessions::packedConfiguration() const
{
    // The keys must match those read in updateConfiguration, as the same map shape goes to the
    // server and comes back from it.
    return {{key("reporterName"), m_configuration->reporterName()},
            {key("reporterEmail"), m_configuration->reporterEmail()},
            {key("recipientEmails"), m_configuration->recipientEmails()}};
}

QVariantMap ChargingSessions::expectedConfiguration() const
{
    QVariantMap configuration = packedConfiguration();
    // There is a single configuration, so its changes are filed under the null id, here as in
    // sendConfiguration and in the notification.
    m_unconfirmedChanges.applyTo(QUuid(), configuration);
    return configuration;
}

int ChargingSessions::setReporterName(const QString &reporterName)
{
    // Names just the changed key; sendConfiguration fills in the others.
    return sendConfiguration({{key("reporterName"), reporterName}}, &ChargingSessions::setReporterNameResponse);
}

int ChargingSessions::setReporterEmail(const QString &reporterEmail)
{
    return sendConfiguration({{key("reporterEmail"), reporterEmail}}, &ChargingSessions::setReporterEmailResponse);
}

int ChargingSessions::setRecipientEmail(const QStringList &recipientEmails)
{
    // Replaces the whole recipient list. The add and remove methods build on this.
    return sendConfiguration({{key("recipientEmails"), recipientEmails}},
                             &ChargingSessions::setRecipientEmailsResponse);
}

void ChargingSessions::addRecipientEmail(const QString &recipientEmail)
{
    // Starts from the expected list, not the confirmed one. With A confirmed and B still
    // unanswered, adding C sends A, B, C; from the confirmed list it would send A, C and drop B.
    QStringList recipients = expectedConfiguration().value(key("recipientEmails")).toStringList();
    // An address already listed, in whatever case, sends no request, so no finished signal
    // follows.
    if (recipients.contains(recipientEmail, Qt::CaseInsensitive))
        return;
    recipients.append(recipientEmail);
    setRecipientEmail(recipients);
}

void ChargingSessions::removeRecipientEmail(const QString &recipientEmail)
{
    QStringList recipients = expectedConfiguration().value(key("recipientEmails")).toStringList();
    // Removed as found: an address held in other letters is the same address.
    const auto removed = std::remove_if(recipients.begin(), recipients.end(), [&recipientEmail](const QString &entry) {
        return entry.compare(recipientEmail, Qt::CaseInsensitive) == 0;
    });
    // Nothing matched, so nothing is sent.
    if (removed == recipients.end())
        return;
    // remove_if only moves the kept entries forward; this cuts off the rest. Removing "a" from
    // "A", "b", "a" leaves "b".
    recipients.erase(removed, recipients.end());
    setRecipientEmail(recipients);
}

int ChargingSessions::sendConfiguration(const QVariantMap &changedKeys, ReplyMethod replyMethod)
{
    if (!experienceBound("change the report configuration"))
        return -1;
    // Empty values from before the server's own would overwrite them.
    if (!m_configurationReceived) {
        qCWarning(defaultCategory) << "The report configuration of this server has not arrived yet";
        return -1;
    }
    // The request carries the full configuration, so it begins with the expected one and the
    // changed keys are laid over it.
    QVariantMap configuration = expectedConfiguration();
    for (auto it = changedKeys.constBegin(); it != changedKeys.constEnd(); ++it)
        configuration.insert(it.key(), it.value());
    const int commandId = m_binding.send(key("ChargingSessions.SetConfiguration"),
                                         {{key("configuration"), configuration}}, replyMethod);
    // Recorded after sending because the command id is needed. Keeping just the changed keys
    // leaves the other fields to follow the server's values.
    if (commandId >= 0)
        m_unconfirmedChanges.add(commandId, QUuid(), changedKeys);
    return commandId;
}

void ChargingSessions::settleConfigurationRequest(int commandId, const QVariantMap &data)
{
    // Settled before the signal below, so that a listener which sends its next change at once
    // builds on the outcome of this one.
    if (m_binding.replyFailed())
        m_unconfirmedChanges.replyFailed(commandId);
    else
        m_unconfirmedChanges.replySucceeded(commandId);
    // A success may carry no error key at all; an error reply or an unknown
    // key is no success, and a request lost with the link is -1.
    const ReplyOutcome &reply = m_binding.reply();
    const QString errorKey = key("chargingSessionsError");
    ChargingSessionsError error = ChargingSessionsErrorNoError;
    // Tested first, so that a lost request is reported as -1 and not as a refusal by the server.
    if (reply.isLost())
        error = ChargingSessionsError(-1);
    else if (reply.refused(data, errorKey))
        error = reply.error<ChargingSessionsError>(data, errorKey, ChargingSessionsErrorInternalError);
    emit configurationRequestFinished(commandId, error);
}

void ChargingSessions::getConfigurationResponse(int commandId, const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Received configuration" << commandId << loggableJson(data);
    // Taken at the start and ended further down, once the values are stored, so that whoever waits
    // for the fetch finds them in place.
    const ListFetches::Ending fetched = m_profileFetches.ending(commandId);
    // A failed fetch keeps what the server said before.
    if (!m_binding.replyFailed()) {
        updateConfiguration(data.value(key("configuration")).toMap());
        // From here on sendConfiguration accepts changes. A failed fetch leaves the flag as it
        // was, so an earlier success still counts.
        m_configurationReceived = true;
    }
    // Said as failed before the fetch ends.
    fetched.endAsDelivered();
    m_fetchingConfiguration = false;
    updateFetchingData();
}

// The three set replies are handled alike and differ in their log text; settleConfigurationRequest
// does the work.
void ChargingSessions::setReporterNameResponse(int commandId, const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Received set reporter response" << commandId << loggableJson(data);
    settleConfigurationRequest(commandId, data);
}

void ChargingSessions::setReporterEmailResponse(int commandId, const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Received set reporter email response" << commandId << loggableJson(data);
    settleConfigurationRequest(commandId, data);
}

void ChargingSessions::setRecipientEmailsResponse(int commandId, const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Received set recipient emails response" << commandId
                                       << loggableJson(data);
    settleConfigurationRequest(commandId, data);
}

// --- Reports on demand

void ChargingSessions::addCarToReport(const QUuid &thingId)
{
    if (!m_carsToReport.contains(thingId))
        setCarsToReport(m_carsToReport + QList<QUuid>{thingId});
}

void ChargingSessions::removeCarFromReport(const QUuid &thingId)
{
    // Works on a copy, so that setCarsToReport can compare it with the stored list; an unknown car
    // therefore causes no signal.
    QList<QUuid> cars = m_carsToReport;
    cars.removeAll(thingId);
    setCarsToReport(cars);
}

void ChargingSessions::clearCarsToReport()
{
    setCarsToReport({});
}

int ChargingSessions::sendReport()
{
    if (!experienceBound("send a report"))
        return -1;
    // With no car chosen the parameters stay empty: the key is left out rather than sent with an
    // empty list.
    QVariantMap params;
    if (!m_carsToReport.isEmpty()) {
        // The server reads the ids in braces, unlike the uuids that the client
        // writes itself.
        QStringList carThingIds;
        for (const QUuid &carThingId : qAsConst(m_carsToReport))
            carThingIds.append(carThingId.toString(QUuid::WithBraces));
        params.insert(key("carThingIds"), carThingIds);
    }
    const int commandId = m_binding.send(key("ChargingSessions.SendReport"), params,
                                         &ChargingSessions::sendReportResponse);
    // The choice is cleared once the request is out, not when the reply comes. If nothing was
    // sent, it stays for another try.
    if (commandId >= 0)
        setCarsToReport({});
    return commandId;
}

void ChargingSessions::sendReportResponse(int commandId, const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Received send report response" << commandId << loggableJson(data);
    // Only a key name counts here, not the integer the profile replies may carry.
    emit sendReportFinished(commandId, m_binding.reply().error<ChargingSessionsError>(data, key("chargingSessionsError")));
}

// --- Report profiles

QVariantMap ChargingSessions::normalizedReportProfile(const QVariantMap &reportProfile) const
{
    // The caller's map stays untouched. Its enum fields may hold numbers or key names; the server
    // is sent names where a number has one.
    QVariantMap normalized = reportProfile;
    normalizeEnum<ReportProfile::ReportPeriod>(normalized, key("reportPeriod"));
    normalizeEnum<ReportProfile::ReportSelectionType>(normalized, key("selectionType"));
    return normalized;
}

int ChargingSessions::sendProfileRequest(const QString &method, const QVariantMap &params, ReplyMethod replyMethod,
                                         const QList<ReplyLists::List> &lists)
{
    // Checked separately, because the message below speaks of a server and there is none without
    // an engine.
    if (!m_binding.engine())
        return m_binding.send(method, params, replyMethod, lists);
    if (!m_reportProfilesAvailable) {
        qCWarning(defaultCategory) << "Cannot send" << method << ": the server keeps no report profiles";
        return -1;
    }
    return m_binding.send(method, params, replyMethod, lists);
}

int ChargingSessions::getReportProfiles()
{
    // Asked again the same way, should it fail.
    return m_profileFetches.fetch(QStringLiteral("reportProfiles"), tr("The report profiles could not be loaded."),
                                  [this]() { return sendGetReportProfiles(); });
}

int ChargingSessions::sendGetReportProfiles()
{
    const int commandId = sendProfileRequest(key("ChargingSessions.GetReportProfiles"), QVariantMap(),
                                             &ChargingSessions::getReportProfilesResponse, reportProfileLists());
    // Leaves the flag down when nothing was sent, since no reply would come to lower it.
    if (commandId < 0)
        return commandId;
    m_fetchingReportProfiles = true;
    updateFetchingData();
    return commandId;
}

QVariantMap ChargingSessions::loadFailures() const
{
    return m_profileFetches.failures();
}

QVariantMap ChargingSessions::listStates() const
{
    return m_profileFetches.states();
}

void ChargingSessions::fetchAgain()
{
    // Covers the settings as well as the profiles, since both are fetched through
    // m_profileFetches.
    m_profileFetches.fetchAgain();
}

int ChargingSessions::addReportProfile(const QVariantMap &reportProfile)
{
    return sendProfileRequest(key("ChargingSessions.AddReportProfile"),
                              {{key("reportProfile"), normalizedReportProfile(reportProfile)}},
                              &ChargingSessions::addReportProfileResponse);
}

int ChargingSessions::updateReportProfile(const QVariantMap &reportProfile)
{
    const QVariantMap normalized = normalizedReportProfile(reportProfile);
    const int commandId = sendProfileRequest(key("ChargingSessions.UpdateReportProfile"),
                                             {{key("reportProfile"), normalized}},
                                             &ChargingSessions::updateReportProfileResponse);
    // Remembered because a refusal need not name the profile; the reply handler then takes the id
    // from here.
    if (commandId >= 0)
        m_profileIdByCommand.insert(commandId, QUuid(normalized.value(key("reportProfileId")).toString()));
    return commandId;
}

int ChargingSessions::removeReportProfile(const QUuid &reportProfileId)
{
    return sendProfileIdRequest(key("ChargingSessions.RemoveReportProfile"), reportProfileId,
                                &ChargingSessions::removeReportProfileResponse);
}

int ChargingSessions::sendReportProfile(const QUuid &reportProfileId)
{
    return sendProfileIdRequest(key("ChargingSessions.SendReportProfile"), reportProfileId,
                                &ChargingSessions::sendReportProfileResponse);
}

int ChargingSessions::sendProfileIdRequest(const QString &method, const QUuid &reportProfileId,
                                           ReplyMethod replyMethod)
{
    // Removing and sending a profile share this path, and both replies look up the id stored here.
    const int commandId = sendProfileRequest(method, {{key("reportProfileId"), reportProfileId}}, replyMethod);
    if (commandId >= 0)
        m_profileIdByCommand.insert(commandId, reportProfileId);
    return commandId;
}

void ChargingSessions::setProfilesLoaded(bool profilesLoaded)
{
    m_profilesLoaded = profilesLoaded;
    if (!profilesLoaded) {
        // The intake is stopped before the rows are cleared; otherwise its next slice would fill
        // the list again.
        m_profilesIntake->abandon();
        m_reportProfiles->clear();
    }
}

ChargingSessions::ChargingSessionsError ChargingSessions::errorFromData(int commandId, const QVariantMap &data)
{
    Q_UNUSED(commandId)
    const ReplyOutcome &reply = m_binding.reply();
    // Checked before the other cases, as a denial also empties the list: the account may no longer
    // see what was shown.
    if (deniedByTheServer(reply)) {
        setProfilesLoaded(false);
        return ChargingSessionsErrorPermissionDenied;
    }
    // Lost with the link: the request may or may not have arrived.
    if (reply.isLost())
        return ChargingSessionsError(-1);
    // The profile replies may carry the error as its number.
    bool isNumber = false;
    // A key name or a missing key does not convert and is read by the reply itself; a number is
    // converted below.
    const int number = data.value(key("chargingSessionsError")).toInt(&isNumber);
    if (!isNumber)
        return reply.error<ChargingSessionsError>(data, key("chargingSessionsError"),
                                                  ChargingSessionsErrorInternalError);
    // An error reply is no success, whatever its params say.
    if (reply.failed() && number == ChargingSessionsErrorNoError)
        return ChargingSessionsErrorInternalError;
    return ChargingSessionsError(number);
}

QUuid ChargingSessions::takeProfileId(int commandId)
{
    // Taking removes the entry, so the map holds just the requests still unanswered. An unknown
    // command gives a null id.
    return m_profileIdByCommand.take(commandId);
}

void ChargingSessions::getReportProfilesResponse(int commandId, const QVariantMap &data)
{
    // Fetched before the branches, because each of them ends the fetch in its own way.
    const ListFetches::Ending fetched = m_profileFetches.ending(commandId);
    qCDebug(defaultCategory).noquote() << "Received report profiles" << commandId << loggableJson(data);
    ChargingSessionsError error = ChargingSessionsErrorNoError;
    const QVariantList profiles = data.value(key("reportProfiles")).toList();
    if (!m_binding.admits(ReportProfileBudget, profiles.size())) {
        // What was listed before stays, as for a request lost with the link.
        error = ChargingSessionsError(-1);
    } else if (deniedByTheServer(m_binding.reply())) {
        // Unlike the other failures, a denial removes the rows shown so far and makes later
        // profile notifications be ignored.
        setProfilesLoaded(false);
        error = ChargingSessionsErrorPermissionDenied;
        // The page says that this account may not see them.
        fetched.end();
    } else if (m_binding.reply().isLost()) {
        // Lost with the link: what was listed before stays.
        error = ChargingSessionsError(-1);
    } else if (m_binding.reply().succeeded() && data.contains(key("reportProfiles"))) {
        // Set before the intake, so that notifications held back until its end pass the check in
        // applyProfileNotification.
        m_profilesLoaded = true;
        takeInProfiles(commandId, profiles, fetched);
        // Returns early because the intake's last step ends the fetch, lowers the flag and emits
        // the signal. Running the lines below as well would report the list finished before its
        // rows are in.
        return;
    } else {
        // Refused, or no list in the answer: what was listed before stays,
        // and the page says why the list is not the server's.
        error = ChargingSessionsErrorInternalError;
        // This text is for an answer that succeeded but held no list; a refusal keeps the reason
        // it was delivered with.
        if (m_binding.reply().succeeded())
            fetched.refuse(tr("The server's answer lists none."));
    }
    // Said before the page stops waiting.
    fetched.endAsDelivered();
    m_fetchingReportProfiles = false;
    updateFetchingData();
    emit getReportProfilesFinished(commandId, error);
}

void ChargingSessions::takeInProfiles(int commandId, const QVariantList &profiles,
                                      const ListFetches::Ending &fetched)
{
    // The rows come a slice at a time: each profile is read, then each
    // slice listed in one insertion.
    m_reportProfiles->setProfiles({});
    // Shared by two callbacks that run after this method has returned, so it cannot be a local
    // list.
    const auto read = std::make_shared<QList<ReportProfile *>>();
    // The first function reads one profile into the buffer, the second appends the buffer to the
    // list and leaves it empty for the next slice, the third runs at the end. If slices were 20
    // rows long, 50 profiles would come as insertions of 20, 20 and 10.
    m_profilesIntake->start(
            profiles,
            [this, read](qsizetype, const QVariant &profile) {
                read->append(m_reportProfiles->readProfile(profile.toMap()));
            },
            [this, read]() { m_reportProfiles->appendProfiles(std::exchange(*read, {})); },
            [this, commandId, fetched]() {
                fetched.end();
                m_fetchingReportProfiles = false;
                updateFetchingData();
                emit getReportProfilesFinished(commandId, ChargingSessionsErrorNoError);
            });
}

void ChargingSessions::addReportProfileResponse(int commandId, const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Received add report profile response" << commandId
                                       << loggableJson(data);
    // Called before anything is listed, because it clears the profiles on a denial.
    const ChargingSessionsError error = errorFromData(commandId, data);
    const QVariantMap profile = data.value(key("reportProfile")).toMap();
    if (error == ChargingSessionsErrorNoError && !profile.isEmpty())
        upsertProfile(profile);
    // Without a profile in the reply the id is null.
    emit addReportProfileFinished(commandId, error, QUuid(profile.value(key("reportProfileId")).toString()));
}

void ChargingSessions::updateReportProfileResponse(int commandId, const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Received update report profile response" << commandId
                                       << loggableJson(data);
    const ChargingSessionsError error = errorFromData(commandId, data);
    // Taken even if the reply names the profile itself, so that the entry does not stay behind in
    // the map.
    QUuid reportProfileId = takeProfileId(commandId);
    const QVariantMap profile = data.value(key("reportProfile")).toMap();
    if (!profile.isEmpty()) {
        reportProfileId = QUuid(profile.value(key("reportProfileId")).toString());
        if (error == ChargingSessionsErrorNoError)
            upsertProfile(profile);
    }
    emit updateReportProfileFinished(commandId, error, reportProfileId);
}

void ChargingSessions::removeReportProfileResponse(int commandId, const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Received remove report profile response" << commandId
                                       << loggableJson(data);
    const ChargingSessionsError error = errorFromData(commandId, data);
    const QUuid reportProfileId = takeProfileId(commandId);
    // The removal waits for a running intake, whose remaining rows might still bring the profile.
    // The signal below does not wait, so a listener may hear of the removal while the row is still
    // to go.
    if (error == ChargingSessionsErrorNoError)
        m_profilesIntake->afterIntake([this, reportProfileId]() { m_reportProfiles->removeProfile(reportProfileId); });
    emit removeReportProfileFinished(commandId, error, reportProfileId);
}

void ChargingSessions::sendReportProfileResponse(int commandId, const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Received send report profile response" << commandId
                                       << loggableJson(data);
    const ChargingSessionsError error = errorFromData(commandId, data);
    emit sendReportProfileFinished(commandId, error, takeProfileId(commandId));
}

// --- Notifications

void ChargingSessions::notificationReceived(const QVariantMap &data)
{
    qCDebug(defaultCategory).noquote() << "Notification received" << loggableJson(data);
    const QString notification = data.value(key("notification")).toString();
    const QVariantMap params = data.value(key("params")).toMap();

    if (notification == QLatin1String("ChargingSessions.ConfigurationChanged")) {
        const QVariantMap configuration = params.value(key("configuration")).toMap();
        // Stored first, since packedConfiguration below reads the new values back from the object.
        updateConfiguration(configuration);
        // A notification brings the whole configuration too, so changes can be sent even before
        // the fetch has been answered.
        m_configurationReceived = true;
        m_unconfirmedChanges.changeNotified(QUuid(), packedConfiguration());
        // The whole configuration, as its fetch brings it.
        if (params.contains(key("configuration")))
            m_profileFetches.takenWhole(QStringLiteral("configuration"));
        return;
    }
    // The server sent it after the list being taken in: it applies to the
    // whole list.
    m_profilesIntake->afterIntake([this, notification, params]() { applyProfileNotification(notification, params); });
}

void ChargingSessions::upsertProfile(const QVariantMap &profile)
{
    // A profile of a list being taken in may be among those still to come.
    m_profilesIntake->afterIntake([this, profile]() { m_reportProfiles->upsertProfile(profile); });
}

void ChargingSessions::applyProfileNotification(const QString &notification, const QVariantMap &params)
{
    // Profiles follow only a list that arrived whole.
    if (!m_profilesLoaded)
        return;
    // Added and changed are treated alike: an upsert serves for both.
    if (notification == QLatin1String("ChargingSessions.ReportProfileAdded")
        || notification == QLatin1String("ChargingSessions.ReportProfileChanged")) {
        const QVariantMap profile = params.value(key("reportProfile")).toMap();
        // A notification without the profile itself says only that something changed, so the whole
        // list is fetched again.
        if (profile.isEmpty())
            getReportProfiles();
        else
            m_reportProfiles->upsertProfile(profile);
    } else if (notification == QLatin1String("ChargingSessions.ReportProfileRemoved")) {
        // Removal needs nothing but the id, which is sent beside the notification and not inside a
        // profile.
        m_reportProfiles->removeProfile(QUuid(params.value(key("reportProfileId")).toString()));
    }
}
