#ifndef TESTSERVERDEBUG_H
#define TESTSERVERDEBUG_H

#include <QString>
#include <QVariantList>
#include <QVariantMap>

class TestServer;
struct TestServerReply;
struct TestServerRequest;

// The server's "Debug" namespace on a TestServer: the server's own logging
// categories. Made on a server, it answers
//   "Debug.GetLoggingCategories"     {"loggingCategories"}
//   "Debug.SetLoggingCategoryLevel"  {"debugError"}
// A level that is set is stored and shows at the next listing. An unknown
// category is refused with "DebugErrorLoggingCategoryNotFound", a request
// without a known level with "DebugErrorInvalidParameter".
//
// The fixture: categories of every type ("LoggingCategoryTypeSystem",
// "LoggingCategoryTypePlugin", "LoggingCategoryTypeCustom") and level, in
// an order that is not the alphabetical one.
class TestServerDebug
{
public:
    explicit TestServerDebug(TestServer *server);

    // The categories in the wire form; tests may edit them.
    QVariantList loggingCategories;

    static QVariantMap category(const QString &name, const QString &level, const QString &type);
    // The level the server holds for that category; empty when unknown.
    QString level(const QString &name) const;

private:
    TestServerReply setLoggingCategoryLevel(const TestServerRequest &request);
};

#endif // TESTSERVERDEBUG_H
