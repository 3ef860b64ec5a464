// What an empty slot offers: servers found on this network merged with those
// known from before and those open in the slots, one row per server.

#include "hosts/configuredhostsmodel.h"
#include "hosts/offeredserversmodel.h"

#include "connection/discovery/zintudiscovery.h"
#include "connection/discovery/zintuhostsfiltermodel.h"
#include "connection/hosts/zintuhost.h"
#include "connection/hosts/zintuhosts.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A host written as "name:flags", one flag per property or connection:
//   u  the host has a uuid (the same name, the same uuid)
//   d  a plain connection found on the network, online; D the same over TLS
//   o  a plain connection found on the network, offline
//   m  a plain address the user entered; M the same over TLS
//   t  a tunnel ("tunnels") the user entered
//   c  the name was given by the server in a handshake (or cached after one)
//   s  open in the slot that offers; S open in another slot (slot 1)
struct Spec
{
    QString name;
    QString flags;
};

Spec parse(const QString &text)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    return {text.left(colon), text.mid(colon + 1)};
}

QUuid uuidOf(const QString &name)
{
    return QUuid::createUuidV5(QUuid(), name);
}

// A row as "name:found,known,encrypted,slot", e.g. "Cellar:F,K,E,-1"; a
// letter in lower case is false.
QString describe(OfferedServersModel &model, int row)
{
    const QModelIndex index = model.index(row);
    return QStringLiteral("%1:%2,%3,%4,%5")
            .arg(index.data(OfferedServersModel::RoleName).toString(),
                 index.data(OfferedServersModel::RoleFound).toBool() ? "F" : "f",
                 index.data(OfferedServersModel::RoleKnown).toBool() ? "K" : "k",
                 index.data(OfferedServersModel::RoleEncrypted).toBool() ? "E" : "e")
            .arg(index.data(OfferedServersModel::RoleOpenInSlot).toInt());
}

} // namespace

class TestOfferedServersModel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
    }

    void foundKnownAndConfiguredServersAreMergedByUuid_data()
    {
        QTest::addColumn<QStringList>("hosts");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("nothing") << QStringList() << QStringList();
        QTest::newRow("a found server") << QStringList{"Cellar:ud"} << QStringList{"Cellar:F,k,e,-1"};
        QTest::newRow("found over TLS") << QStringList{"Cellar:uD"} << QStringList{"Cellar:F,k,E,-1"};
        QTest::newRow("found, no longer online") << QStringList{"Cellar:uo"} << QStringList();
        QTest::newRow("a found server that is known is one row")
                << QStringList{"Cellar:uMdc"} << QStringList{"Cellar:F,K,E,-1"};
        QTest::newRow("known, not found yet") << QStringList{"Cellar:uMoc"} << QStringList{"Cellar:f,K,E,-1"};
        QTest::newRow("found ones first")
                << QStringList{"Attic:uMc", "Cellar:ud", "Garage:um"}
                << QStringList{"Cellar:F,k,e,-1", "Attic:f,K,E,-1", "Garage:f,K,e,-1"};
        QTest::newRow("a typed address that never answered")
                << QStringList{"typed:m"} << QStringList();
        QTest::newRow("a tunnel is no encryption to the server")
                << QStringList{"Remote:utc"} << QStringList{"Remote:f,K,e,-1"};
        QTest::newRow("open in another slot") << QStringList{"Cellar:uMcS"} << QStringList{"Cellar:f,K,E,1"};
        QTest::newRow("found and open in another slot")
                << QStringList{"Cellar:udS"} << QStringList{"Cellar:F,K,e,1"};
        QTest::newRow("configured in this slot only") << QStringList{"Cellar:ums"} << QStringList{"Cellar:f,K,e,-1"};
        QTest::newRow("cached without connections") << QStringList{"Cellar:uc"} << QStringList();
        // A typed address that led to a known server: a second host of the
        // same uuid, still one row.
        QTest::newRow("two hosts of one server") << QStringList{"Cellar:ud", "Cellar:uMc"}
                                                 << QStringList{"Cellar:F,K,E,-1"};
    }

    void foundKnownAndConfiguredServersAreMergedByUuid()
    {
        QFETCH(QStringList, hosts);
        QFETCH(QStringList, rows);

        ZintuDiscovery discovery{ZintuDiscovery::Backends{}};
        ZintuHostsFilterModel filter;
        filter.setDiscovery(&discovery);
        ConfiguredHostsModel configured;
        OfferedServersModel model;
        QAbstractItemModelTester tester(&model);
        model.setHosts(discovery.zintuHosts());
        model.setFoundHosts(&filter);
        model.setConfiguredHosts(&configured);
        model.setSlotIndex(0);

        for (const QString &text : hosts) {
            const Spec spec = parse(text);
            auto *host = new ZintuHost(discovery.zintuHosts());
            if (spec.flags.contains('c'))
                host->setConfirmedName(spec.name);
            else
                host->setName(spec.name);
            int port = 2222;
            const auto add = [&](const QString &scheme, Connection::BearerType bearer, bool secure,
                                 const QString &displayName, bool manual, bool online) {
                auto *connection = new Connection(QUrl(QStringLiteral("%1://192.168.0.2:%2").arg(scheme).arg(port++)),
                                                  bearer, secure, displayName);
                connection->setManual(manual);
                connection->setOnline(online);
                host->connections()->addConnection(connection);
            };
            if (spec.flags.contains('d'))
                add("zintu", Connection::BearerTypeLan, false, "mDNS", false, true);
            if (spec.flags.contains('D'))
                add("zintus", Connection::BearerTypeLan, true, "UPnP", false, true);
            if (spec.flags.contains('o'))
                add("zintu", Connection::BearerTypeLan, false, "mDNS", false, false);
            if (spec.flags.contains('m'))
                add("zintu", Connection::BearerTypeWan, false, spec.name, true, true);
            if (spec.flags.contains('M'))
                add("zintus", Connection::BearerTypeWan, true, spec.name, true, true);
            if (spec.flags.contains('t'))
                add("tunnels", Connection::BearerTypeCloud, true, "Remote proxy connection", true, true);
            // The uuid comes after, as from a handshake: the list takes a
            // host of a uuid it holds only this way.
            discovery.zintuHosts()->addHost(host);
            if (spec.flags.contains('u'))
                host->setUuid(uuidOf(spec.name));
            if (spec.flags.contains('s'))
                configured.get(0)->setUuid(host->uuid());
            if (spec.flags.contains('S')) {
                while (configured.rowCount() < 2)
                    configured.createHost();
                configured.get(1)->setUuid(host->uuid());
            }
        }
        model.refresh();

        QStringList described;
        for (int row = 0; row < model.rowCount(); ++row)
            described.append(describe(model, row));
        QCOMPARE(described, rows);
        QCOMPARE(model.property("count").toInt(), rows.size());
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.get(row)->name(), model.index(row).data(OfferedServersModel::RoleName).toString());
        QCOMPARE(model.get(rows.size()), nullptr);
        QCOMPARE(model.get(-1), nullptr);
    }

    // The rows follow the network: a server announced, gone quiet, and
    // removed; the count follows them after the event that changed them.
    void theRowsFollowTheirSources()
    {
        ZintuDiscovery discovery{ZintuDiscovery::Backends{}};
        ZintuHostsFilterModel filter;
        filter.setDiscovery(&discovery);
        OfferedServersModel model;
        QAbstractItemModelTester tester(&model);
        model.setHosts(discovery.zintuHosts());
        model.setFoundHosts(&filter);
        QSignalSpy countChanged(&model, &OfferedServersModel::countChanged);

        auto *host = new ZintuHost(discovery.zintuHosts());
        host->setUuid(uuidOf("Cellar"));
        host->setName("Cellar");
        auto *found = new Connection(QUrl("zintu://192.168.0.2:2222"), Connection::BearerTypeLan, false, "mDNS");
        found->setOnline(true);
        host->connections()->addConnection(found);
        discovery.zintuHosts()->addHost(host);
        QTRY_COMPARE(model.rowCount(), 1);
        QCOMPARE(model.foundCount(), 1);

        found->setOnline(false);
        QTRY_COMPARE(model.rowCount(), 0);
        QCOMPARE(model.foundCount(), 0);
        QVERIFY(countChanged.count() >= 2);

        found->setOnline(true);
        QTRY_COMPARE(model.rowCount(), 1);
        host->setName("Basement");
        QTRY_COMPARE(model.index(0).data(OfferedServersModel::RoleName).toString(), QStringLiteral("Basement"));
        discovery.zintuHosts()->removeHost(host);
        QTRY_COMPARE(model.rowCount(), 0);
        delete host;
    }
};

QTEST_MAIN(TestOfferedServersModel)
#include "tst_offeredserversmodel.moc"
