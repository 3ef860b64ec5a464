/*
 * Registers handlers that read and edit the home held by the test server itself, so each change is
 * there for later requests. Linking and unlinking work on the home's list of IO connections; the
 * three logging methods share one installer and differ only in the method name, the request's key
 * and the thing's list they edit. Ids are compared as parsed UUIDs, so their spelling in a request
 * doesn't matter. Apart from this, addInterfaceHome() extends a sample home from a resource file
 * and needs no server.
 */
#include "testintegrations.h"

#include "samplehome.h"
#include "testserver.h"

#include <QFile>
#include <QJsonDocument>

namespace {

const QString noError = QStringLiteral("ThingErrorNoError");

QVariantMap thingError(const QString &error)
{
    return {{QStringLiteral("thingError"), error}};
}

// Gives ids one spelling before they are stored: with or without braces, in either case, the
// result is lower case in braces. Text that is no UUID becomes the null UUID.
QString braced(const QVariant &uuidText)
{
    return QUuid(uuidText.toString()).toString();
}

} // namespace

TestIntegrations::TestIntegrations(TestServer *server)
    : m_server(server)
{
    installIOConnections();
    installLoggingSwitch(QStringLiteral("Integrations.SetStateLogging"), QStringLiteral("stateTypeId"),
                         QStringLiteral("loggedStateTypeIds"));
    installLoggingSwitch(QStringLiteral("Integrations.SetActionLogging"), QStringLiteral("actionTypeId"),
                         QStringLiteral("loggedActionTypeIds"));
    installLoggingSwitch(QStringLiteral("Integrations.SetEventLogging"), QStringLiteral("eventTypeId"),
                         QStringLiteral("loggedEventTypeIds"));
}

void TestIntegrations::addInterfaceHome(SampleHome &home)
{
    QFile file(QStringLiteral(":/zintutestserver/samplehome/interfacehome.json"));
    // Without the resource in the executable, the home stays as it was and only a warning tells of
    // it.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("TestIntegrations: cannot read %s", qPrintable(file.fileName()));
        return;
    }
    const QVariantMap data = QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
    home.thingClasses.append(data.value(QStringLiteral("thingClasses")).toList());
    home.things.append(data.value(QStringLiteral("things")).toList());
}

void TestIntegrations::installIOConnections()
{
    m_server->setHandler(QStringLiteral("Integrations.ConnectIO"), [this](const TestServerRequest &request) {
        const QVariantMap &params = request.params;
        // Built once and used three times, so that the home, the reply and the notification agree
        // on the new id. A missing "inverted" reads as false.
        const QVariantMap ioConnection{
            {QStringLiteral("id"), QUuid::createUuid().toString()},
            {QStringLiteral("inputThingId"), braced(params.value(QStringLiteral("inputThingId")))},
            {QStringLiteral("inputStateTypeId"), braced(params.value(QStringLiteral("inputStateTypeId")))},
            {QStringLiteral("outputThingId"), braced(params.value(QStringLiteral("outputThingId")))},
            {QStringLiteral("outputStateTypeId"), braced(params.value(QStringLiteral("outputStateTypeId")))},
            {QStringLiteral("inverted"), params.value(QStringLiteral("inverted")).toBool()},
        };
        m_server->home().ioConnections.append(ioConnection);
        QVariantMap reply = thingError(noError);
        reply.insert(QStringLiteral("ioConnectionId"), ioConnection.value(QStringLiteral("id")));
        return TestServerReply::success(reply).coalescedWith(TestServer::notification(
                QStringLiteral("Integrations.IOConnectionAdded"), {{QStringLiteral("ioConnection"), ioConnection}}));
    });
    m_server->setHandler(QStringLiteral("Integrations.DisconnectIO"), [this](const TestServerRequest &request) {
        const QUuid id(request.params.value(QStringLiteral("ioConnectionId")).toString());
        // A reference, so that the removal below changes the server's home and not a copy.
        QVariantList &ioConnections = m_server->home().ioConnections;
        for (int i = 0; i < ioConnections.count(); ++i) {
            if (QUuid(ioConnections.at(i).toMap().value(QStringLiteral("id")).toString()) != id)
                continue;
            // Later entries move down by one here, which the loop never sees because it returns at
            // once.
            ioConnections.removeAt(i);
            return TestServerReply::success(thingError(noError))
                    .coalescedWith(TestServer::notification(QStringLiteral("Integrations.IOConnectionRemoved"),
                                                            {{QStringLiteral("ioConnectionId"), id.toString()}}));
        }
        return TestServerReply::success(thingError(QStringLiteral("ThingErrorItemNotFound")));
    });
}

void TestIntegrations::installLoggingSwitch(const QString &method, const QString &typeIdKey, const QString &listKey)
{
    // The keys are captured by copy, since the strings passed by the constructor are gone when a
    // request comes.
    m_server->setHandler(method, [this, typeIdKey, listKey](const TestServerRequest &request) {
        const QUuid thingId(request.params.value(QStringLiteral("thingId")).toString());
        const QString typeId = braced(request.params.value(typeIdKey));
        const bool enabled = request.params.value(QStringLiteral("enabled")).toBool();
        for (QVariant &entry : m_server->home().things) {
            // toMap() returns a copy, so the edited thing has to be assigned back to the entry
            // below, or the home would keep the old list.
            QVariantMap thing = entry.toMap();
            if (QUuid(thing.value(QStringLiteral("id")).toString()) != thingId)
                continue;
            QStringList logged = thing.value(listKey).toStringList();
            // Removing first keeps an id from being listed twice: enabling A in [A, B] gives [B,
            // A]. Disabling an id that isn't listed leaves the list alone, but
            // "Integrations.ThingChanged" still follows.
            logged.removeAll(typeId);
            if (enabled)
                logged.append(typeId);
            thing.insert(listKey, logged);
            entry = thing;
            return TestServerReply::success(thingError(noError))
                    .coalescedWith(TestServer::notification(QStringLiteral("Integrations.ThingChanged"),
                                                            {{QStringLiteral("thing"), thing}}));
        }
        // Reached only when no thing in the home has the id, so nothing has been changed.
        return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingNotFound")));
    });
}
