#ifndef TAGSMANAGER_H
#define TAGSMANAGER_H

#include "connection/session/listfetches.h"
#include "connection/session/notificationregistration.h"
#include "core/buildbudget.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QUuid>
#include <QString>
#include <QVariantMap>

class CommandChannel;
class JsonRpcClient;
class Tags;
class TagsProxyModel;

// The client of the server's "Tags" namespace: this application's tags
// (those with the application id "zintu:app"), fetched once the things of a
// connection are known and kept current from the notifications, and the
// requests that tag and untag things and rules. The server keeps one tag per
// thing or rule and tag id, and so does the list: a tag that is listed
// already takes the new value instead of a second row.
class TagsManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("things/tags.h")
    Q_MOC_INCLUDE("things/tagsproxymodel.h")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // Why the tag list could not be loaded, under "tags"; empty while
    // nothing failed.
    Q_PROPERTY(QVariantMap loadFailures READ loadFailures NOTIFY loadFailuresChanged)
    // How each list stands, by its key: ListState values.
    Q_PROPERTY(QVariantMap listStates READ listStates NOTIFY listStatesChanged)
    Q_PROPERTY(Tags *tags READ tags CONSTANT)

public:
    // What one reply may make this program build (see BuildBudget), far
    // above the tags that thousands of things and rules carry.
    static constexpr BuildBudget TagBudget{"tags", 50000};

    // Key names are those of the wire.
    enum TagError : int {
        TagErrorNoError,
        TagErrorThingNotFound,
        TagErrorRuleNotFound,
        TagErrorTagNotFound
    };
    Q_ENUM(TagError)

    TagsManager(JsonRpcClient *client, QObject *parent = nullptr);
    ~TagsManager() override;

    static QString applicationId();

    Tags *tags() const;
    // True from construction and from init() until the tag list has come,
    // or its request failed.
    bool busy() const;
    QVariantMap loadFailures() const;
    QVariantMap listStates() const;
    // Asks again for the tag list, when its request failed.
    Q_INVOKABLE void fetchAgain();

    void clear();
    void init();

    // The ids go out as the caller gives them. Each returns the command id;
    // the reply comes as addTagReply or removeTagReply with it, also when
    // the request is lost with the link (with the error -1).
    Q_INVOKABLE int tagThing(const QString &thingId, const QString &tagId, const QString &value);
    Q_INVOKABLE int tagRule(const QString &ruleId, const QString &tagId, const QString &value);
    Q_INVOKABLE int untagThing(const QString &thingId, const QString &tagId);
    Q_INVOKABLE int untagRule(const QString &ruleId, const QString &tagId);

    // One tagged thing as a list orders it: the thing and its tag's value.
    using Placed = QPair<QUuid, QString>;
    // The new values a move from one row to another gives: every row from
    // the old to the new place gets its row number, and so does any other
    // row whose value is not its place (new favourites share one value, and
    // a row left with it would not stay where it is shown).
    static QList<Placed> valuesAfterMove(const QList<Placed> &order, int from, int to);
    // Sends those new values for the things tagged tagId in the list's
    // order. The number of requests sent; the rows move when the server
    // announces the new values.
    Q_INVOKABLE int moveTaggedThing(TagsProxyModel *order, const QString &tagId, int from, int to);

signals:
    void busyChanged();
    void loadFailuresChanged();
    void listStatesChanged();
    // The error is -1 when the reply names none that is known.
    void addTagReply(int commandId, TagsManager::TagError error);
    void removeTagReply(int commandId, TagsManager::TagError error);

private slots:
    void handleTagsNotification(const QVariantMap &message);
    // Reply slots get every request of theirs back once: as its reply, or
    // as a failure with empty params when the link drops first.
    void getTagsResponse(int commandId, const QVariantMap &params);
    void addTagResponse(int commandId, const QVariantMap &params);
    void removeTagResponse(int commandId, const QVariantMap &params);

private:
    int sendTagRequest(const QString &method, const QString &idKey, const QString &id, const QString &tagId,
                       const QString *value);
    TagError replyError(const char *name, int commandId, const QVariantMap &params) const;
    void setBusy(bool busy);
    int sendTagListRequest();

    Tags *m_tags;
    CommandChannel *m_channel;
    NotificationRegistration m_notifications;
    bool m_busy = true;
    // Only the latest tag list counts: an earlier one is still on its way
    // when init() runs twice.
    int m_tagListCommand = -1;
    ListFetches m_listFetches{[]() {},
                              [this]() { emit loadFailuresChanged(); },
                              [this](const QString &) { emit listStatesChanged(); }};
};

#endif // TAGSMANAGER_H
