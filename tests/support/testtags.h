#ifndef TESTTAGS_H
#define TESTTAGS_H

#include <QString>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "Tags" namespace on a TestServer: the tags of every
// application, each a wire object {"thingId" or "ruleId", "appId", "tagId",
// "value"}. Made on a server, it answers
//   "Tags.GetTags"    {"tags": every stored tag, of all applications}
//   "Tags.AddTag"     {"error"}: a new tag is stored and announced with
//                     "Tags.TagAdded"; a new value of a stored tag with
//                     "Tags.TagValueChanged" (with "Tags.TagAdded" while
//                     valueChangesAsAdded is set, as some servers do); the
//                     same value again changes nothing
//   "Tags.RemoveTag"  {"error"}: the tag goes, announced with "Tags.TagRemoved"
// Notifications go in the same write, right after the reply. A tag is one
// per application, tag id and thing (rule); ids compare as uuids. A thing
// tag for a thing that the server's home lacks is answered
// "TagErrorThingNotFound", an object with neither id "TagErrorThingNotFound"
// too, and removing a tag that is not stored "TagErrorTagNotFound".
class TestTags
{
public:
    explicit TestTags(TestServer *server);

    QVariantList tags;
    bool valueChangesAsAdded = false;

    static QVariantMap thingTag(const QUuid &thingId, const QString &tagId, const QString &value,
                                const QString &appId = ownAppId());
    static QVariantMap ruleTag(const QUuid &ruleId, const QString &tagId, const QString &value,
                               const QString &appId = ownAppId());
    static QString ownAppId() { return QStringLiteral("zintu:app"); }

    // The stored value of this application's tag; a null text when there is
    // no such tag.
    QString value(const QUuid &thingId, const QString &tagId) const;

private:
    TestServerReply addTag(const TestServerRequest &request);
    TestServerReply removeTag(const TestServerRequest &request);
    int indexOf(const QVariantMap &tag) const;
    bool knownThing(const QUuid &thingId) const;

    TestServer *m_server;
};

#endif // TESTTAGS_H
