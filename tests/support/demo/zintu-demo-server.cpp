// A stand-in server with the sample home and its chargers, for trying the
// program without a server of one's own. It listens on loopback only and
// prints the URL to connect to as its first line on standard output. It
// answers SSDP searches on loopback, and announces itself through the mDNS
// daemon when one runs, so that the program lists it among found servers.

#include "avahipublisher.h"
#include "demohome.h"
#include "filterhome.h"
#include "irrigationhome.h"
#include "rulehome.h"
#include "serverannouncer.h"
#include "testserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zintu-demo-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the sample home on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption schemeOption(QStringLiteral("scheme"),
                                          QStringLiteral("The URL to print: zintu (default), zintus, ws or wss."),
                                          QStringLiteral("scheme"), QStringLiteral("zintu"));
    const QCommandLineOption loginOption(QStringLiteral("login"),
                                         QStringLiteral("Ask for a login with these credentials."),
                                         QStringLiteral("user:password"));
    const QCommandLineOption withoutNetworkInfoOption(
            QStringLiteral("without-network-info"),
            QStringLiteral("Answer no network information, so that the program shows the network manager's page."));
    const QCommandLineOption ssdpPortOption(QStringLiteral("ssdp-port"),
                                            QStringLiteral("The port on 127.0.0.1 to answer SSDP searches on."),
                                            QStringLiteral("port"), QStringLiteral("1900"));
    parser.addOption(schemeOption);
    parser.addOption(ssdpPortOption);
    parser.addOption(loginOption);
    parser.addOption(withoutNetworkInfoOption);
    parser.process(application);

    if (!TestServer::schemes().contains(parser.value(schemeOption)))
        parser.showHelp(1);

    TestServer server;
    // The same server on every start, so that the program finds it again.
    const QUuid uuid(QStringLiteral("{5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42}"));
    const QString name = QStringLiteral("Demo home");
    server.setHelloValue(QStringLiteral("uuid"), uuid.toString());
    server.setHelloValue(QStringLiteral("name"), name);
    // Recent enough that the backups are offered.
    server.setHelloValue(QStringLiteral("protocol version"), QStringLiteral("9.0"));
    DemoHome home(server);
    if (parser.isSet(loginOption)) {
        const QString credentials = parser.value(loginOption);
        const int colon = credentials.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            parser.showHelp(1);
        home.requireLogin(credentials.left(colon), credentials.mid(colon + 1));
    }
    home.networkInfo().supported = !parser.isSet(withoutNetworkInfoOption);
    // Things with a low battery, an update, a failed setup or no connection
    // for the quick filters; favourites and a group for their sections.
    FilterHome::addTo(server.home());
    // A second light, one that dims from 0 to 254, and climate sensors, so
    // that a category page acts on more than one thing. The interface tests
    // count the demo home's own things, so only the demo server adds them.
    TestIntegrations::addInterfaceHome(server.home());
    // Things for the rule templates, and rules over them for the rules
    // section, its scenes and the rules of a thing.
    // The demo home's own rule store answers for them all.
    RuleHome::addTo(server.home());
    // A garden sprinkler, hidden from the energy view, to be watered once
    // tomorrow morning.
    IrrigationHome::addTo(server.home());
    const QUuid wateringRuleId(QStringLiteral("{3f7d2c41-8a5e-4b9c-a1d6-7e0f2b9c4d58}"));
    const QDateTime tomorrowMorning(QDate::currentDate().addDays(1), QTime(6, 30));
    home.rules().setRules(home.rules().rules() + RuleHome::rules(server.home())
                          + QList<QVariantMap>{IrrigationHome::oneShotRule(server.home(), wateringRuleId,
                                                                           tomorrowMorning, 25)});
    const SampleHome &things = server.home();
    home.tags().tags = {
        TestTags::thingTag(things.thingId(QStringLiteral("Living room light")), QStringLiteral("favorites"), QStringLiteral("0")),
        TestTags::thingTag(things.thingId(QStringLiteral("Bathroom thermostat")), QStringLiteral("favorites"), QStringLiteral("1")),
        TestTags::thingTag(things.thingId(QStringLiteral("Living room light")), QStringLiteral("group-Downstairs"), QStringLiteral("1000")),
        TestTags::thingTag(things.thingId(QStringLiteral("Bathroom thermostat")), QStringLiteral("group-Downstairs"), QStringLiteral("1000")),
        TestTags::thingTag(IrrigationHome::sprinklerId(), QStringLiteral("hiddenInEnergyView"), QStringLiteral("1")),
        TestTags::ruleTag(wateringRuleId, QStringLiteral("oneshot-watering"), IrrigationHome::sprinklerId().toString()),
    };
    // Days of history before those the interface tests read, so that a
    // period chosen or paged back has something to show: the thermostat's
    // temperature for the week before, the energy further back at each rate.
    const qint64 nowMsecs = QDateTime::currentMSecsSinceEpoch();
    const qint64 dayMsecs = 24 * 3600 * 1000;
    const QUuid thermostat = things.thingId(QStringLiteral("Bathroom thermostat"));
    const QString temperatureSource = TestLogStore::stateSource(thermostat, QStringLiteral("temperature"));
    for (int daysBack = 1; daysBack <= 7; ++daysBack) {
        QList<TestLogStore::Entry> temperatures;
        for (const TestLogStore::Entry &entry : TestLogStore::thermostatDay(thermostat, nowMsecs - daysBack * dayMsecs)) {
            if (entry.source == temperatureSource && entry.timestamp < nowMsecs - dayMsecs)
                temperatures.append(entry);
        }
        home.logs().addEntries(temperatures);
    }
    const qint64 now = nowMsecs / 1000;
    const qint64 day = 24 * 3600;
    struct Extension { QString rate; qint64 width; qint64 had; qint64 more; };
    const QList<Extension> extensions{{QStringLiteral("SampleRate15Mins"), 900, 2 * day, 14 * day},
                                      {QStringLiteral("SampleRate1Hour"), 3600, 8 * day, 62 * day},
                                      {QStringLiteral("SampleRate3Hours"), 3 * 3600, 31 * day, 366 * day},
                                      {QStringLiteral("SampleRate1Day"), day, 366 * day, 3 * 366 * day}};
    const QList<QUuid> wallboxes{home.energy().garageWallboxId(), home.energy().carportWallboxId()};
    for (const Extension &extension : extensions) {
        // A sample's width short of the home's own, which may have started a
        // second earlier: a thing's samples at one moment would add up.
        const qint64 to = now - extension.had - extension.width;
        home.energyLogs().fillPowerBalance(extension.rate, now - extension.more, to);
        for (int i = 0; i < wallboxes.count(); ++i)
            home.energyLogs().fillThingPower(extension.rate, wallboxes.at(i), 3700 + 3700 * i, now - extension.more, to);
    }
    // The server was off for a day four days ago and logged nothing then:
    // the history's week shows that day without a value.
    const qint64 offDay = QDateTime(QDate::currentDate().addDays(-4), QTime(0, 0)).toSecsSinceEpoch();
    home.energyLogs().removeSamples(offDay, offDay + day - 1);
    // The debug interface is linked from the developer tools.
    home.configuration().debugServerEnabled = true;
    // A plug with two sockets, so that a binding has an endpoint to choose.
    QVariantMap plug = TestZigbee::nodeMap(TestZigbee::homeNetworkUuid(), QStringLiteral("00:12:4b:00:1c:2d:3e:4f"),
                                           0x5a5a, QStringLiteral("Router"), QStringLiteral("innr"),
                                           QStringLiteral("SP 242 double plug"), true, 190);
    plug.insert(QStringLiteral("endpoints"),
                QVariantList{TestZigbee::endpointMap(1, {0x0000, 0x0003, 0x0004, 0x0005, 0x0006}, {0x0019}),
                             TestZigbee::endpointMap(2, {0x0004, 0x0005, 0x0006, 0x0702}, {})});
    home.zigbee().nodes[TestZigbee::homeNetworkUuid()].append(plug);
    // Nobody presents a tag at the demo's charger: it reads one by itself.
    home.rfid().finishEnrollmentsAfter = 8000;
    if (!server.listen()) {
        QTextStream(stderr) << "Could not listen on 127.0.0.1\n";
        return 1;
    }
    home.showServerListeners();

    // Found like a server on the network, through both kinds of discovery.
    // Another SSDP responder on this machine may hold the port; the demo
    // still runs.
    const QString version = server.helloParams().value(QStringLiteral("version")).toString();
    ServerAnnouncer announcer(uuid, name, version, {server.url(QStringLiteral("zintu")), server.url(QStringLiteral("ws"))});
    if (!announcer.listen(QHostAddress::LocalHost, quint16(parser.value(ssdpPortOption).toUInt())))
        QTextStream(stderr) << "Not answering SSDP searches: port " << parser.value(ssdpPortOption) << " is taken\n";
    const QString instance = QStringLiteral("zintu-demo-%1").arg(QCoreApplication::applicationPid());
    AvahiPublisher publisher(instance + QStringLiteral(".local"), QHostAddress::LocalHost,
                             {{instance, QStringLiteral("_jsonrpc._tcp"), server.port(QStringLiteral("zintu"))},
                              {instance, QStringLiteral("_ws._tcp"), server.port(QStringLiteral("ws"))}},
                             {{"uuid", uuid.toByteArray(QUuid::WithoutBraces)},
                              {"name", name.toUtf8()},
                              {"serverVersion", version.toUtf8()},
                              {"sslEnabled", "false"}});
    publisher.start();

    QTextStream out(stdout);
    out << server.url(parser.value(schemeOption)).toString() << Qt::endl;
    return application.exec();
}
