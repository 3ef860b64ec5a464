// The wire form of listeners and MQTT policies: what a set request carries,
// and how a map from the server is read back, as round trips.

#include "admin/configurationwire.h"
#include "admin/mqttpolicy.h"
#include "admin/tunnelproxyserverconfiguration.h"
#include "admin/webserverconfiguration.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Makes a record of one kind, reads a map into it and packs it again.
using RoundTrip = std::function<QVariantMap(const QVariantMap &map)>;

// Returns a function that takes a map through a new Record: the id goes in by the constructor,
// ConfigurationWire::read fills in the rest, and pack gives the map that would be sent. It
// captures nothing and makes its record anew on each call, so no row can leave values behind for
// another.
template<typename Record>
RoundTrip roundTrip()
{
    return [](const QVariantMap &map) {
        Record record(map.value(QStringLiteral("id")).toString());
        ConfigurationWire::read(map, &record);
        return ConfigurationWire::pack(record);
    };
}

// The five keys that all listener kinds here share. The port is not 0 and both flags are true, so
// a key lost on the way shows up as a difference from the values a missing key reads as.
QVariantMap listener()
{
    return {{"id", "{0d2c7a8e-0000-4000-8000-000000000001}"},
            {"address", "192.168.1.5"},
            {"port", 2222},
            {"authenticationEnabled", true},
            {"sslEnabled", true}};
}

// Works on its own copy of the map, so the caller's stays as it was. A key that is in both takes
// its value from more.
QVariantMap with(QVariantMap map, const QVariantMap &more)
{
    map.insert(more);
    return map;
}

} // namespace

// Lets a test table hold the function as a column, so one test body serves three record types.
Q_DECLARE_METATYPE(RoundTrip)

class TestConfigurationWire : public QObject
{
    Q_OBJECT

private slots:
    void listenersTravelWithTheirKeysOnly_data()
    {
        QTest::addColumn<RoundTrip>("trip");
        QTest::addColumn<QVariantMap>("received");
        QTest::addColumn<QVariantMap>("sent");

        QTest::newRow("plain listener: five keys")
                << roundTrip<ServerConfiguration>() << listener() << listener();
        // Four extra keys go in and one comes out: the proxy settings are read but not packed.
        // That they do arrive in the record is tested separately below.
        QTest::newRow("web server: the public folder, never the proxy settings")
                << roundTrip<WebServerConfiguration>()
                << with(listener(), {{"publicFolder", "/var/www/"}, {"proxyPort", 8443}, {"proxySslEnabled", true},
                                     {"proxyPathPrefix", "/zintu"}})
                << with(listener(), {{"publicFolder", "/var/www/"}});
        QTest::newRow("tunnel proxy: whether SSL errors are ignored")
                << roundTrip<TunnelProxyServerConfiguration>() << with(listener(), {{"ignoreSslErrors", true}})
                << with(listener(), {{"ignoreSslErrors", true}});
        QTest::newRow("unknown keys stay behind")
                << roundTrip<ServerConfiguration>() << with(listener(), {{"comment", "x"}}) << listener();
        // Only the id goes in, yet six keys come out: pack also writes the values that were never
        // set.
        QTest::newRow("missing keys read as empty, 0 and false")
                << roundTrip<TunnelProxyServerConfiguration>() << QVariantMap{{"id", "only"}}
                << QVariantMap{{"id", "only"}, {"address", ""}, {"port", 0}, {"authenticationEnabled", false},
                               {"sslEnabled", false}, {"ignoreSslErrors", false}};
    }

    void listenersTravelWithTheirKeysOnly()
    {
        QFETCH(RoundTrip, trip);
        QFETCH(QVariantMap, received);
        QFETCH(QVariantMap, sent);
        // Whole maps are compared, so a key too many fails just as a missing or changed one does.
        QCOMPARE(trip(received), sent);
    }

    void aWebServerKeepsTheProxySettingsItRead()
    {
        WebServerConfiguration web("w");
        ConfigurationWire::read({{"proxyPort", 8443}, {"proxySslEnabled", true}, {"proxyPathPrefix", "/zintu"}}, &web);
        QCOMPARE(web.proxyPort(), 8443);
        QVERIFY(web.proxySslEnabled());
        QCOMPARE(web.proxyPathPrefix(), QStringLiteral("/zintu"));
    }

    void readingAssignsThroughTheSettersInOrder()
    {
        // All four values differ from those of listener(), so each setter has a change to signal;
        // a value that was already equal would leave a gap in the order.
        ServerConfiguration record("r", "10.0.0.1", 1, false, false);
        QStringList order;
        connect(&record, &ServerConfiguration::addressChanged, this, [&]() { order << "address"; });
        connect(&record, &ServerConfiguration::portChanged, this, [&]() { order << "port"; });
        connect(&record, &ServerConfiguration::authenticationEnabledChanged, this, [&]() { order << "auth"; });
        connect(&record, &ServerConfiguration::sslEnabledChanged, this, [&]() { order << "ssl"; });
        ConfigurationWire::read(listener(), &record);
        QCOMPARE(order, (QStringList{"address", "port", "auth", "ssl"}));
        order.clear();
        // The same map again changes nothing, so no setter may signal.
        ConfigurationWire::read(listener(), &record);
        QVERIFY(order.isEmpty());
        // The id is the record's own.
        QCOMPARE(record.id(), QStringLiteral("r"));
    }

    void policiesRoundTrip_data()
    {
        QTest::addColumn<QVariantMap>("received");
        QTest::addColumn<QVariantMap>("sent");

        // The two filter lists differ in length and content, so mixing them up would be noticed.
        const QVariantMap full{{"clientId", "heatpump"},
                               {"username", "pump"},
                               {"password", "secret"},
                               {"allowedPublishTopicFilters", QStringList{"heating/#", "status"}},
                               {"allowedSubscribeTopicFilters", QStringList{"heating/setpoint"}}};
        QTest::newRow("every value") << full << full;
        QTest::newRow("missing keys read as empty texts and lists")
                << QVariantMap{{"clientId", "bare"}}
                << QVariantMap{{"clientId", "bare"}, {"username", ""}, {"password", ""},
                               {"allowedPublishTopicFilters", QStringList()},
                               {"allowedSubscribeTopicFilters", QStringList()}};
    }

    void policiesRoundTrip()
    {
        QFETCH(QVariantMap, received);
        QFETCH(QVariantMap, sent);
        // The client id is given to the constructor, as the id is for a listener.
        MqttPolicy policy(received.value("clientId").toString());
        ConfigurationWire::read(received, &policy);
        const QVariantMap packed = ConfigurationWire::pack(policy);
        // The keys are compared first because a missing key reads as an empty list, which would
        // pass for the empty filter lists of the second row.
        QCOMPARE(packed.keys(), sent.keys());
        // toStringList() turns a text into a list of one, "pump" into {"pump"}, so one line
        // compares texts and lists alike. That hides the type, which is why a filter list is
        // checked for it afterwards.
        for (const QString &key : sent.keys())
            QCOMPARE(packed.value(key).toStringList(), sent.value(key).toStringList());
        // The filter lists go as arrays of strings.
        QCOMPARE(packed.value("allowedPublishTopicFilters").metaType(), QMetaType::fromType<QStringList>());
    }
};

QTEST_GUILESS_MAIN(TestConfigurationWire)
#include "tst_configurationwire.moc"
