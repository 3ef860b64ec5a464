// A stand-in server with the sample home and its chargers, for trying the
// program without a server of one's own. It listens on loopback only and
// prints the URL to connect to as its first line on standard output.

#include "demohome.h"
#include "filterhome.h"
#include "rulehome.h"
#include "testserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
    parser.addOption(schemeOption);
    parser.addOption(loginOption);
    parser.addOption(withoutNetworkInfoOption);
    parser.process(application);

    if (!TestServer::schemes().contains(parser.value(schemeOption)))
        parser.showHelp(1);

    TestServer server;
    // The same server on every start, so that the program finds it again.
    server.setHelloValue(QStringLiteral("uuid"), QStringLiteral("{5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42}"));
    server.setHelloValue(QStringLiteral("name"), QStringLiteral("Demo home"));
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
    home.rules().setRules(home.rules().rules() + RuleHome::rules(server.home()));
    const SampleHome &things = server.home();
    home.tags().tags = {
        TestTags::thingTag(things.thingId(QStringLiteral("Living room light")), QStringLiteral("favorites"), QStringLiteral("0")),
        TestTags::thingTag(things.thingId(QStringLiteral("Bathroom thermostat")), QStringLiteral("favorites"), QStringLiteral("1")),
        TestTags::thingTag(things.thingId(QStringLiteral("Living room light")), QStringLiteral("group-Downstairs"), QStringLiteral("1000")),
        TestTags::thingTag(things.thingId(QStringLiteral("Bathroom thermostat")), QStringLiteral("group-Downstairs"), QStringLiteral("1000")),
    };
    // Nobody presents a tag at the demo's charger: it reads one by itself.
    home.rfid().finishEnrollmentsAfter = 8000;
    if (!server.listen()) {
        QTextStream(stderr) << "Could not listen on 127.0.0.1\n";
        return 1;
    }
    home.showServerListeners();

    QTextStream out(stdout);
    out << server.url(parser.value(schemeOption)).toString() << Qt::endl;
    return application.exec();
}
