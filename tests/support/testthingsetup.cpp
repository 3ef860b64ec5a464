/*
 * Plays the server's side of adding, pairing and discovering things, over the home of the server
 * it is given. The constructor registers handlers that capture this object, so it has to outlive
 * their use. Adding is a single step, while pairing takes two: the first request stores a Pairing
 * under a new transaction id, and the confirmation takes it out again and checks the secret. Both
 * ways end in addToHome(), which lists the new thing before the reply is built. Discovery and the
 * lookup of a descriptor share descriptorsOf(), so a descriptor that was discovered can be named
 * in a later request.
 */
#include "testthingsetup.h"

#include "samplehome.h"
#include "testserver.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrl>

namespace {

const QString noError = QStringLiteral("ThingErrorNoError");

// The replies of the handlers start from this map; a handler with more to tell inserts further
// keys into it.
QVariantMap thingError(const QString &error)
{
    return {{QStringLiteral("thingError"), error}};
}

QString braced(const QUuid &uuid)
{
    return uuid.toString();
}

// An empty map stands for "not found", which callers test with isEmpty(). Ids are compared as
// parsed uuids, so braces and letter case make no difference.
QVariantMap findById(const QVariantList &list, const QUuid &id)
{
    for (const QVariant &entry : list) {
        const QVariantMap map = entry.toMap();
        if (QUuid(map.value(QStringLiteral("id")).toString()) == id)
            return map;
    }
    return {};
}

// Setup methods without a text of their own, such as "SetupMethodJustAdd", give a null string.
QString displayMessageOf(const QString &setupMethod)
{
    if (setupMethod == QLatin1String("SetupMethodEnterPin") || setupMethod == QLatin1String("SetupMethodDisplayPin"))
        return QStringLiteral("Enter the PIN printed on the back of the socket.");
    if (setupMethod == QLatin1String("SetupMethodPushButton"))
        return QStringLiteral("Press the button on top of the bridge, then continue.");
    if (setupMethod == QLatin1String("SetupMethodUserAndPassword"))
        return QStringLiteral("Sign in with the account of the cloud service.");
    if (setupMethod == QLatin1String("SetupMethodOAuth"))
        return QStringLiteral("Sign in with the weather service.");
    return QString();
}

} // namespace

const QString TestThingSetup::pin = QStringLiteral("4711");
const QString TestThingSetup::username = QStringLiteral("home@example.org");
const QString TestThingSetup::password = QStringLiteral("cloud-password-17");
// Each TestThingSetup copies this into m_signInUrl when it is made, so none may be created before
// the static objects of this file are initialised.
const QString TestThingSetup::oAuthUrl = QStringLiteral("https://weather.example.org/authorize?client=zintu");
// ConfirmPairing accepts this address because its query contains "code=".
const QString TestThingSetup::oAuthDoneUrl = QStringLiteral("https://127.0.0.1:8888/?code=signed-in");

TestThingSetup::TestThingSetup(TestServer *server)
    : m_server(server)
{
    installAdding();
    installPairing();
    installDiscovery();
}

void TestThingSetup::addSetupHome(SampleHome &home)
{
    // The path names a Qt resource, so the JSON file has to be built into the program. If it can't
    // be opened, the home stays as it was and the setup classes are missing from it.
    QFile file(QStringLiteral(":/zintutestserver/samplehome/setuphome.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("TestThingSetup: cannot read %s", qPrintable(file.fileName()));
        return;
    }
    const QVariantMap data = QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
    // Appending a list adds its elements, so the classes join those already in the home. Calling
    // this twice for one home lists them twice. Text that is not valid JSON gives an empty map and
    // adds nothing.
    home.thingClasses.append(data.value(QStringLiteral("thingClasses")).toList());
    home.plugins.append(data.value(QStringLiteral("plugins")).toList());
}

void TestThingSetup::setDescriptors(const QUuid &thingClassId, const QVariantList &descriptors)
{
    // An empty list counts as set too: it replaces the defaults, and a discovery for the class
    // then finds nothing.
    m_descriptors.insert(thingClassId, descriptors);
}

QVariantMap TestThingSetup::descriptor(const QUuid &id, const QUuid &thingClassId, const QString &title,
                                       const QVariantList &params, const QUuid &thingId)
{
    QVariantMap map{
        {QStringLiteral("id"), braced(id)},
        {QStringLiteral("thingClassId"), braced(thingClassId)},
        {QStringLiteral("title"), title},
        {QStringLiteral("description"), QStringLiteral("Found on the local network")},
        {QStringLiteral("params"), params},
    };
    // The key is left out for a device that is not yet a thing, so its presence alone marks one
    // that was already added.
    if (!thingId.isNull())
        map.insert(QStringLiteral("thingId"), braced(thingId));
    return map;
}

QVariantList TestThingSetup::descriptorsOf(const QUuid &thingClassId) const
{
    // Searching with constFind() instead of value() tells a class that was set to an empty list
    // from one that was never set.
    const auto set = m_descriptors.constFind(thingClassId);
    if (set != m_descriptors.constEnd())
        return *set;
    const SampleHome &home = m_server->home();
    // The ids are looked up by name in the current home on each call, so the default descriptors
    // fit the classes and params that the home has at that time.
    const QUuid wallbox = home.thingClassId(QStringLiteral("sampleWallbox"));
    const QUuid serial = home.paramTypeId(QStringLiteral("sampleWallbox"), QStringLiteral("serialNumber"));
    const QUuid address = home.paramTypeId(QStringLiteral("sampleWallbox"), QStringLiteral("address"));
    QVariantMap known = descriptor(QUuid(QStringLiteral("{d15c0000-0000-4000-8000-000000000002}")), wallbox,
                                   QStringLiteral("Garage wallbox"), {}, home.thingId(QStringLiteral("Garage wallbox")));
    // descriptor() writes "params" in any case, so the key has to go for this descriptor to carry
    // its values under "deviceParams" alone.
    known.remove(QStringLiteral("params"));
    known.insert(QStringLiteral("deviceParams"),
                 QVariantList{QVariantMap{{QStringLiteral("paramTypeId"), braced(serial)},
                                          {QStringLiteral("value"), QStringLiteral("WB-0042")}}});
    if (thingClassId == wallbox)
        return {
        descriptor(QUuid(QStringLiteral("{d15c0000-0000-4000-8000-000000000001}")), wallbox,
                   QStringLiteral("Wallbox WB-0815"),
                   {QVariantMap{{QStringLiteral("paramTypeId"), braced(serial)},
                                {QStringLiteral("value"), QStringLiteral("WB-0815")}},
                    QVariantMap{{QStringLiteral("paramTypeId"), braced(address)},
                                {QStringLiteral("value"), QStringLiteral("192.0.2.15")}}}),
        known,
    };
    const QUuid socket = home.thingClassId(QStringLiteral("samplePinSocket"));
    // The null check keeps a request without a valid class id from matching when the lookup gave a
    // null id as well.
    if (thingClassId == socket && !socket.isNull()) {
        const QUuid host = home.paramTypeId(QStringLiteral("samplePinSocket"), QStringLiteral("host"));
        return {descriptor(QUuid(QStringLiteral("{d15c0000-0000-4000-8000-000000000003}")), socket,
                           QStringLiteral("Socket in the hall"),
                           {QVariantMap{{QStringLiteral("paramTypeId"), braced(host)},
                                        {QStringLiteral("value"), QStringLiteral("socket-hall")}}})};
    }
    return {};
}

// Takes the raw request value, so handlers can pass a param on without checking it. A missing
// param becomes a null uuid, which matches no class that has a proper id.
QVariantMap TestThingSetup::thingClassById(const QVariant &thingClassId) const
{
    return findById(m_server->home().thingClasses, QUuid(thingClassId.toString()));
}

QVariantMap TestThingSetup::descriptorById(const QVariant &descriptorId) const
{
    const QUuid id(descriptorId.toString());
    // Descriptors are not indexed by their own id, so the list of each class is built and searched
    // until one matches. Descriptors set for a class that the home doesn't list are therefore not
    // found.
    for (const QVariant &thingClass : m_server->home().thingClasses) {
        const QUuid thingClassId(thingClass.toMap().value(QStringLiteral("id")).toString());
        const QVariantMap found = findById(descriptorsOf(thingClassId), id);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QVariantMap TestThingSetup::addToHome(const QVariantMap &thingClass, const QString &name, const QVariantList &params)
{
    QVariantList states;
    // The new thing gets one state for each state type of its class, holding the type's default
    // value. A class without state types gives an empty list.
    for (const QVariant &stateType : thingClass.value(QStringLiteral("stateTypes")).toList()) {
        const QVariantMap map = stateType.toMap();
        states.append(QVariantMap{{QStringLiteral("stateTypeId"), map.value(QStringLiteral("id"))},
                                  {QStringLiteral("value"), map.value(QStringLiteral("defaultValue"))}});
    }
    // The id is fresh on each call, so adding the same device twice lists two things. The thing
    // counts as set up at once, and its params are stored as given, without a check against the
    // class.
    const QVariantMap thing{
        {QStringLiteral("id"), braced(QUuid::createUuid())},
        {QStringLiteral("thingClassId"), thingClass.value(QStringLiteral("id"))},
        {QStringLiteral("name"), name},
        {QStringLiteral("setupStatus"), QStringLiteral("ThingSetupStatusComplete")},
        {QStringLiteral("setupDisplayMessage"), QString()},
        {QStringLiteral("params"), params},
        {QStringLiteral("settings"), QVariantList()},
        {QStringLiteral("states"), states},
        {QStringLiteral("loggedStateTypeIds"), QVariantList()},
        {QStringLiteral("loggedEventTypeIds"), QVariantList()},
        {QStringLiteral("loggedActionTypeIds"), QVariantList()},
    };
    m_server->home().things.append(thing);
    return thing;
}

void TestThingSetup::installAdding()
{
    m_server->setHandler(QStringLiteral("Integrations.AddThing"), [this](const TestServerRequest &request) {
        const QVariantMap &params = request.params;
        QVariantMap thingClass = thingClassById(params.value(QStringLiteral("thingClassId")));
        QVariantList thingParams = params.value(QStringLiteral("thingParams")).toList();
        // A descriptor supplies params here, while the class is read from "thingClassId" in either
        // case. An unknown descriptor is reported before an unknown class.
        if (params.contains(QStringLiteral("thingDescriptorId"))) {
            const QVariantMap found = descriptorById(params.value(QStringLiteral("thingDescriptorId")));
            if (found.isEmpty())
                return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingDescriptorNotFound")));
            // Params in the request win as a whole: if it names a single one, none of the
            // descriptor's are added to it.
            if (thingParams.isEmpty())
                thingParams = found.value(QStringLiteral("params")).toList();
        }
        if (thingClass.isEmpty())
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingClassNotFound")));
        // Classes with another setup method have to go through PairThing and ConfirmPairing, so
        // nothing is added to the home here.
        if (thingClass.value(QStringLiteral("setupMethod")).toString() != QLatin1String("SetupMethodJustAdd"))
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorSetupMethodNotSupported")));
        const QVariantMap thing = addToHome(thingClass, params.value(QStringLiteral("name")).toString(), thingParams);
        QVariantMap reply = thingError(noError);
        reply.insert(QStringLiteral("thingId"), thing.value(QStringLiteral("id")));
        if (m_thingInAddReply)
            reply.insert(QStringLiteral("thing"), thing);
        const QVariantMap added = TestServer::notification(QStringLiteral("Integrations.ThingAdded"),
                                                           {{QStringLiteral("thing"), thing}});
        // The notification is sent on the requesting connection while the handler still runs, so
        // it precedes the reply. Returning here keeps the thing from being announced a second time
        // with the reply.
        if (m_notifyBeforeReply) {
            m_server->sendMessage(added, request.connectionId);
            return TestServerReply::success(reply);
        }
        return TestServerReply::success(reply).coalescedWith(added);
    });
}

void TestThingSetup::installPairing()
{
    m_server->setHandler(QStringLiteral("Integrations.PairThing"), [this](const TestServerRequest &request) {
        const QVariantMap &params = request.params;
        Pairing pairing;
        pairing.name = params.value(QStringLiteral("name")).toString();
        pairing.params = params.value(QStringLiteral("thingParams")).toList();
        // If a request names several, the descriptor comes before the thing and the thing before
        // the class. An unknown descriptor or thing yields an empty map and so no class, which the
        // check below answers as "ThingErrorThingClassNotFound".
        if (params.contains(QStringLiteral("thingDescriptorId"))) {
            const QVariantMap found = descriptorById(params.value(QStringLiteral("thingDescriptorId")));
            pairing.thingClass = thingClassById(found.value(QStringLiteral("thingClassId")));
        } else if (params.contains(QStringLiteral("thingId"))) {
            const QVariantMap thing = findById(m_server->home().things,
                                               QUuid(params.value(QStringLiteral("thingId")).toString()));
            pairing.thingClass = thingClassById(thing.value(QStringLiteral("thingClassId")));
        } else {
            pairing.thingClass = thingClassById(params.value(QStringLiteral("thingClassId")));
        }
        if (pairing.thingClass.isEmpty())
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorThingClassNotFound")));
        const QString setupMethod = pairing.thingClass.value(QStringLiteral("setupMethod")).toString();
        const QUuid transactionId = QUuid::createUuid();
        // The pairing keeps a copy of the class, the name and the params, since the confirmation
        // carries just the transaction id and the credentials.
        m_pairings.insert(transactionId, pairing);
        QVariantMap reply = thingError(noError);
        reply.insert(QStringLiteral("pairingTransactionId"), braced(transactionId));
        reply.insert(QStringLiteral("setupMethod"), setupMethod);
        reply.insert(QStringLiteral("displayMessage"), displayMessageOf(setupMethod));
        // The address is read when the pairing starts, so setSignInUrl() affects later pairings
        // and not those already answered.
        if (setupMethod == QLatin1String("SetupMethodOAuth"))
            reply.insert(QStringLiteral("oAuthUrl"), m_signInUrl);
        return TestServerReply::success(reply);
    });

    m_server->setHandler(QStringLiteral("Integrations.ConfirmPairing"), [this](const TestServerRequest &request) {
        const QUuid transactionId(request.params.value(QStringLiteral("pairingTransactionId")).toString());
        if (!m_pairings.contains(transactionId))
            return TestServerReply::success(thingError(QStringLiteral("ThingErrorPairingTransactionIdNotFound")));
        // take() ends the transaction before the secret is checked, so a refused attempt uses it
        // up as well. After a wrong PIN, a second confirmation with the same id is answered
        // "ThingErrorPairingTransactionIdNotFound", and the client has to pair again.
        const Pairing pairing = m_pairings.take(transactionId);
        const QString setupMethod = pairing.thingClass.value(QStringLiteral("setupMethod")).toString();
        const QString secret = request.params.value(QStringLiteral("secret")).toString();
        // Methods without a branch below, such as the push button, keep this value and accept any
        // secret. For OAuth the secret is the address the sign-in ended on: a query of "code=abc"
        // is accepted, one of "error=denied" is not.
        bool accepted = true;
        if (setupMethod == QLatin1String("SetupMethodEnterPin") || setupMethod == QLatin1String("SetupMethodDisplayPin"))
            accepted = secret == pin;
        else if (setupMethod == QLatin1String("SetupMethodUserAndPassword"))
            accepted = secret == password && request.params.value(QStringLiteral("username")).toString() == username;
        else if (setupMethod == QLatin1String("SetupMethodOAuth"))
            accepted = QUrl(secret).query().contains(QStringLiteral("code="));
        if (!accepted) {
            QVariantMap reply = thingError(QStringLiteral("ThingErrorAuthenticationFailure"));
            reply.insert(QStringLiteral("displayMessage"), QStringLiteral("The device refused the credentials."));
            return TestServerReply::success(reply);
        }
        // The thing enters the home after the check has passed, so a refused pairing leaves no
        // trace there.
        const QVariantMap thing = addToHome(pairing.thingClass, pairing.name, pairing.params);
        QVariantMap reply = thingError(noError);
        reply.insert(QStringLiteral("thingId"), thing.value(QStringLiteral("id")));
        return TestServerReply::success(reply).coalescedWith(TestServer::notification(
                QStringLiteral("Integrations.ThingAdded"), {{QStringLiteral("thing"), thing}}));
    });
}

void TestThingSetup::installDiscovery()
{
    m_server->setHandler(QStringLiteral("Integrations.DiscoverThings"), [this](const TestServerRequest &request) {
        const QUuid thingClassId(request.params.value(QStringLiteral("thingClassId")).toString());
        // A class that is unknown or has no descriptors is not an error: the reply still says
        // "ThingErrorNoError", with an empty list and a message to show.
        const QVariantList found = descriptorsOf(thingClassId);
        QVariantMap reply = thingError(noError);
        reply.insert(QStringLiteral("thingDescriptors"), found);
        reply.insert(QStringLiteral("displayMessage"),
                     found.isEmpty() ? QStringLiteral("No devices found.") : QString());
        return TestServerReply::success(reply);
    });
}
