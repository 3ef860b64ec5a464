/*
 * Answers the logging-category requests of a test server from one list held in memory. The
 * constructor fills the list and then registers a listing handler and a level-setting handler,
 * which both work on that same list. Since the list is read when a request arrives, a level set by
 * a client or an edit made by a test shows in the next listing. The handlers keep a bare pointer
 * to this object, so it has to stay alive and in place for as long as the server may call them.
 */
#include "testserverdebug.h"

#include "testserver.h"

namespace {

// Even a refusal goes out with the status "success"; the outcome is told only by the "debugError"
// param.
TestServerReply debugReply(const QString &error)
{
    return TestServerReply::success({{QStringLiteral("debugError"), error}});
}

} // namespace

TestServerDebug::TestServerDebug(TestServer *server)
{
    const QString system = QStringLiteral("LoggingCategoryTypeSystem");
    const QString plugin = QStringLiteral("LoggingCategoryTypePlugin");
    const QString custom = QStringLiteral("LoggingCategoryTypeCustom");
    loggingCategories = {category(QStringLiteral("Application"), QStringLiteral("LoggingLevelInfo"), system),
                         category(QStringLiteral("JsonRpc"), QStringLiteral("LoggingLevelWarning"), system),
                         category(QStringLiteral("Mqtt"), QStringLiteral("LoggingLevelCritical"), system),
                         category(QStringLiteral("IntegrationZigbee"), QStringLiteral("LoggingLevelDebug"), plugin),
                         category(QStringLiteral("IntegrationEnergyMeter"), QStringLiteral("LoggingLevelInfo"),
                                  plugin),
                         category(QStringLiteral("ChargingScripts"), QStringLiteral("LoggingLevelWarning"), custom)};

    server->setHandler(QStringLiteral("Debug.GetLoggingCategories"), [this](const TestServerRequest &) {
        return TestServerReply::success({{QStringLiteral("loggingCategories"), loggingCategories}});
    });
    server->setHandler(QStringLiteral("Debug.SetLoggingCategoryLevel"),
                       [this](const TestServerRequest &request) { return setLoggingCategoryLevel(request); });
}

QVariantMap TestServerDebug::category(const QString &name, const QString &level, const QString &type)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("level"), level}, {QStringLiteral("type"), type}};
}

QString TestServerDebug::level(const QString &name) const
{
    for (const QVariant &entry : loggingCategories) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("name")).toString() == name)
            return map.value(QStringLiteral("level")).toString();
    }
    return QString();
}

TestServerReply TestServerDebug::setLoggingCategoryLevel(const TestServerRequest &request)
{
    static const QStringList levels = {QStringLiteral("LoggingLevelCritical"), QStringLiteral("LoggingLevelWarning"),
                                       QStringLiteral("LoggingLevelInfo"), QStringLiteral("LoggingLevelDebug")};
    const QString name = request.params.value(QStringLiteral("name")).toString();
    const QString level = request.params.value(QStringLiteral("level")).toString();
    // The level is checked before the name, so a request with both unknown gets the
    // invalid-parameter answer. A missing level reads as an empty string, which is not in the
    // list, and is refused the same way.
    if (!levels.contains(level))
        return debugReply(QStringLiteral("DebugErrorInvalidParameter"));
    for (QVariant &entry : loggingCategories) {
        QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("name")).toString() != name)
            continue;
        map.insert(QStringLiteral("level"), level);
        // toMap() gave a copy, so the changed map has to be put back into the list entry; without
        // this the new level would be lost.
        entry = map;
        return debugReply(QStringLiteral("DebugErrorNoError"));
    }
    return debugReply(QStringLiteral("DebugErrorLoggingCategoryNotFound"));
}
