#ifndef RFIDMANAGER_H
#define RFIDMANAGER_H

#include "connection/session/listfetches.h"
#include "core/buildbudget.h"
#include "engine/enginebinding.h"

#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantMap>

class Engine;
class RfidTagInfo;
class RfidTags;

// The client of the server's "Rfid" experience: the RFID tags that
// authorise charging at the server's chargers, each of one account with a
// charging profile; the enrollment of a new tag presented at a charger; and
// the three time limits of the authorisation.
//
// The interface creates one per RFID page and hands it an engine; it
// fetches the tags and the limits once per engine. Another engine starts
// from no tags and no limits, and replies still to come from the previous
// one are dropped. A request returns its command id, or -1 without an
// engine; its reply signal carries that id, also for a request lost with
// the link, which ends as RfidErrorBackendError. Tags change only with the
// server's notifications, never because of a reply.
class RfidManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("engine/engine.h")
    Q_MOC_INCLUDE("experiences/rfid/rfidtags.h")
    Q_MOC_INCLUDE("experiences/rfid/rfidtaginfo.h")
    Q_PROPERTY(Engine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(RfidTags *tags READ tags CONSTANT)
    // From a request for the tags until they are taken in, or every such
    // request failed or was lost.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the tags could not be loaded, in words, under the key "tags", and
    // the time limits under "config"; empty once they are.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    // Seconds; 0 is no limit.
    Q_PROPERTY(int plugInTimeout READ plugInTimeout NOTIFY configChanged)
    Q_PROPERTY(int authorizationTimeout READ authorizationTimeout NOTIFY configChanged)
    Q_PROPERTY(int enrollmentTimeout READ enrollmentTimeout NOTIFY configChanged)

public:
    // What one reply may make this program build (see BuildBudget), far
    // above the cards of a household or a small company. A tag costs the
    // interface some 15 us to take in: 10 000 take a sixth of a second.
    static constexpr BuildBudget TagBudget{"RFID tags", 10000};

    // The server sends the key name under "rfidError".
    enum RfidError : int {
        RfidErrorNoError = 0,
        RfidErrorBackendError = 1,
        RfidErrorInvalidParameter = 2,
        RfidErrorUserNotFound = 3,
        RfidErrorTagNotFound = 4,
        RfidErrorDuplicateTag = 5,
        RfidErrorInvalidProfile = 6,
        RfidErrorEnrollmentActive = 7,
        RfidErrorEnrollmentNotFound = 8
    };
    Q_ENUM(RfidError)

    explicit RfidManager(QObject *parent = nullptr);
    ~RfidManager() override;

    Engine *engine() const;
    void setEngine(Engine *engine);

    RfidTags *tags() const;
    bool loading() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for every list whose request failed, and for the limits.
    Q_INVOKABLE void fetchAgain();
    // Known once the server has said them ("config" in listStates).
    int plugInTimeout() const;
    int authorizationTimeout() const;
    int enrollmentTimeout() const;

    // Text arguments are trimmed, except the code, which goes as typed.
    // Empty optional values are left out, except by updateTag(), which
    // always sends the display name and the profile.
    Q_INVOKABLE int refreshTags(const QString &username = QString());
    Q_INVOKABLE int addTag(const QString &username, const QString &code, const QString &displayName, bool enabled,
                           const QVariantMap &profile);
    Q_INVOKABLE int updateTag(const QUuid &inventoryItemId, const QString &displayName, bool enabled,
                              const QVariantMap &profile);
    Q_INVOKABLE int removeTag(const QUuid &inventoryItemId);
    // Waits at the charger thingId for a new tag; the server announces how
    // the enrollment ends (see the enrollment signals).
    Q_INVOKABLE int startEnrollment(const QUuid &thingId, const QString &username, const QString &displayName,
                                    bool enabled, const QVariantMap &profile);
    Q_INVOKABLE int cancelEnrollment(const QUuid &enrollmentId);
    Q_INVOKABLE int refreshConfig();
    Q_INVOKABLE int setConfig(int plugInTimeout, int authorizationTimeout, int enrollmentTimeout);

signals:
    void engineChanged();
    void loadingChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    void configChanged();
    void refreshTagsReply(int commandId, RfidManager::RfidError error);
    void addTagReply(int commandId, RfidManager::RfidError error);
    void updateTagReply(int commandId, RfidManager::RfidError error);
    void removeTagReply(int commandId, RfidManager::RfidError error);
    // expiresAt is the server's date-time text of the enrollment's end.
    void startEnrollmentReply(int commandId, RfidManager::RfidError error, const QUuid &enrollmentId,
                              const QString &expiresAt);
    void cancelEnrollmentReply(int commandId, RfidManager::RfidError error);
    void getConfigReply(int commandId, RfidManager::RfidError error);
    void setConfigReply(int commandId, RfidManager::RfidError error);
    // The enrollments of every client of the server; a page matches its own
    // by the enrollment id. A finished enrollment's tag is listed already.
    void enrollmentFinished(const QUuid &enrollmentId, const QUuid &thingId, RfidManager::RfidError error,
                            RfidTagInfo *tagInfo);
    void enrollmentCanceled(const QUuid &enrollmentId, const QUuid &thingId);
    void enrollmentTimedOut(const QUuid &enrollmentId, const QUuid &thingId);

private:
    Q_INVOKABLE void notificationReceived(const QVariantMap &data);
    void getTagsResponse(int commandId, const QVariantMap &params);
    void addTagResponse(int commandId, const QVariantMap &params);
    void updateTagResponse(int commandId, const QVariantMap &params);
    void removeTagResponse(int commandId, const QVariantMap &params);
    void startEnrollmentResponse(int commandId, const QVariantMap &params);
    void cancelEnrollmentResponse(int commandId, const QVariantMap &params);
    void getConfigResponse(int commandId, const QVariantMap &params);
    void setConfigResponse(int commandId, const QVariantMap &params);

    // The reply's "rfidError"; a reply the client reports as failed is
    // never a success, whatever it carries.
    RfidError replyError(const QVariantMap &params) const;
    // Takes the limits the map carries; configChanged once if any changed.
    void applyConfig(const QVariantMap &map);
    // A map that carries all three limits says the whole configuration.
    void takeWholeConfig(const QVariantMap &map);
    void setLimits(int plugInTimeout, int authorizationTimeout, int enrollmentTimeout);
    // The tag of a notification: under "tag", "rfidTag", or the params
    // themselves when they carry an "inventoryItemId".
    static QVariantMap extractTagMap(const QVariantMap &params);
    // Forgets what the previous server said.
    void reset();

    EngineBinding m_binding;
    ListFetches m_listFetches{[this]() { emit loadingChanged(); },
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
    // The time limits, "config": apart from the tags, whose loading the
    // pages follow.
    ListFetches m_configFetches{[]() {},
                                [this]() { emit loadFailuresChanged(); },
                                [this](const QString &) { emit listStatesChanged(); }};
    RfidTags *m_tags = nullptr;
    int m_plugInTimeout = 0;
    int m_authorizationTimeout = 0;
    int m_enrollmentTimeout = 0;
};

#endif // RFIDMANAGER_H
