// The server's listeners and MQTT policies as records and lists: setters that
// announce only changes, clones that belong to their caller, and lists that
// turn a record's change into a data change of its one role.

#include "admin/mqttpolicies.h"
#include "admin/serverconfigurations.h"
#include "admin/tunnelproxyserverconfigurations.h"
#include "admin/webserverconfigurations.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Change = std::function<void(QObject *record)>;

// An entry of each kind, listed, with a tester over its list.
template<typename List, typename Record>
struct Listed
{
    // Record may be a subclass of what the list stores. Keeping the pointer as Record lets a test
    // call the subclass's own setters without a cast.
    Listed(Record *record)
    {
        // The tester is created over the still empty list, so the insertion that follows is
        // checked as well.
        tester = std::make_unique<QAbstractItemModelTester>(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.addConfiguration(record);
        entry = record;
    }
    // Declared before the tester, so it is destroyed after it and the tester does not outlive its
    // model.
    List list;
    std::unique_ptr<QAbstractItemModelTester> tester;
    // Not owning: the record is handed to the list by the constructor.
    Record *entry = nullptr;
};

// Authentication is on and SSL is off. The tests that flip these values, or move the port away
// from 2222, depend on these starting values for their change to be a real one.
ServerConfiguration *plain(const QString &id)
{
    return new ServerConfiguration(id, QStringLiteral("0.0.0.0"), 2222, true, false);
}

} // namespace

// Lets the callable travel through a test data column, which stores its values by metatype.
Q_DECLARE_METATYPE(Change)

class TestServerConfigurations : public QObject
{
    Q_OBJECT

private slots:
    void aListedEntryReportsEachChangeAsItsOneRole_data()
    {
        // The callable takes a plain QObject, so each row casts to the class it needs. That holds
        // as long as the rows are applied to a ServerConfiguration, which is what the test lists.
        QTest::addColumn<Change>("change");
        // The signal is kept as the text that SIGNAL() produces, since a test row can then name a
        // different signal each time and QSignalSpy accepts that form.
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("role");

        QTest::newRow("address") << Change([](QObject *c) { static_cast<ServerConfiguration *>(c)->setAddress("127.0.0.1"); })
                                 << QByteArray(SIGNAL(addressChanged())) << int(ServerConfigurations::RoleAddress);
        QTest::newRow("port") << Change([](QObject *c) { static_cast<ServerConfiguration *>(c)->setPort(2223); })
                              << QByteArray(SIGNAL(portChanged())) << int(ServerConfigurations::RolePort);
        QTest::newRow("authentication")
                << Change([](QObject *c) { static_cast<ServerConfiguration *>(c)->setAuthenticationEnabled(false); })
                << QByteArray(SIGNAL(authenticationEnabledChanged()))
                << int(ServerConfigurations::RoleAuthenticationEnabled);
        QTest::newRow("ssl") << Change([](QObject *c) { static_cast<ServerConfiguration *>(c)->setSslEnabled(true); })
                             << QByteArray(SIGNAL(sslEnabledChanged())) << int(ServerConfigurations::RoleSslEnabled);
    }

    void aListedEntryReportsEachChangeAsItsOneRole()
    {
        QFETCH(Change, change);
        QFETCH(QByteArray, signal);
        QFETCH(int, role);

        Listed<ServerConfigurations, ServerConfiguration> listed(plain("a"));
        // A second entry makes the row check meaningful: the change belongs to row 0, and row 1
        // must not be included in the announced range.
        listed.list.addConfiguration(plain("b"));
        QSignalSpy changed(listed.entry, signal.constData());
        QSignalSpy dataChanged(&listed.list, &QAbstractItemModel::dataChanged);

        // One change gives one signal of the record and one dataChanged of the list, whose first
        // and last row are the same and whose role list has a single element.
        change(listed.entry);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(dataChanged.at(0).at(1).toModelIndex().row(), 0);
        QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>{role});

        // The same value again changes nothing.
        change(listed.entry);
        // The spies count on from before, so an unchanged 1 means that the repeated call stayed
        // silent in both places.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dataChanged.count(), 1);
    }

    void theSubclassesOwnValuesAreNoRoles()
    {
        // A public folder, proxy settings and the flag for ignored SSL errors exist just on the
        // subclasses. The lists offer no role for them, so a view bound to the rows is not told
        // when they change.
        Listed<WebServerConfigurations, WebServerConfiguration> web(new WebServerConfiguration("w"));
        Listed<TunnelProxyServerConfigurations, TunnelProxyServerConfiguration> tunnel(
                new TunnelProxyServerConfiguration("t"));
        QSignalSpy webData(&web.list, &QAbstractItemModel::dataChanged);
        QSignalSpy tunnelData(&tunnel.list, &QAbstractItemModel::dataChanged);
        QSignalSpy folder(web.entry, &WebServerConfiguration::publicFolderChanged);
        QSignalSpy ignore(tunnel.entry, &TunnelProxyServerConfiguration::ignoreSslErrorsChanged);

        web.entry->setPublicFolder("/srv/www");
        // The proxy settings are a real change too, and they must leave the list as silent as the
        // folder does.
        web.entry->setProxySettings(8443, true, "/zintu");
        tunnel.entry->setIgnoreSslErrors(true);
        QCOMPARE(folder.count(), 1);
        QCOMPARE(ignore.count(), 1);
        // The records announced their changes above, yet the lists pass none of them on.
        QCOMPARE(webData.count(), 0);
        QCOMPARE(tunnelData.count(), 0);
        // The flag is already true, so the count stays at 1.
        tunnel.entry->setIgnoreSslErrors(true);
        QCOMPARE(ignore.count(), 1);
    }

    void proxySettingsAreAnnouncedOnceForAnyChange_data()
    {
        // The rows are measured against the starting values 8443, true and "/zintu" that the test
        // sets first.
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("announcements");

        QTest::newRow("unchanged") << 8443 << true << "/zintu" << 0;
        QTest::newRow("only the prefix") << 8443 << true << "/other" << 1;
        QTest::newRow("only the port") << 443 << true << "/zintu" << 1;
        QTest::newRow("only ssl") << 8443 << false << "/zintu" << 1;
        // Three values differ and still one announcement is expected, so the setter has to compare
        // all of them first and then signal once.
        QTest::newRow("all three") << 1 << false << "" << 1;
    }

    void proxySettingsAreAnnouncedOnceForAnyChange()
    {
        QFETCH(int, port);
        QFETCH(bool, ssl);
        QFETCH(QString, prefix);
        QFETCH(int, announcements);

        WebServerConfiguration web("w");
        // Set before the spy exists, so this first change is not counted.
        web.setProxySettings(8443, true, "/zintu");
        QSignalSpy changed(&web, &WebServerConfiguration::proxySettingsChanged);
        web.setProxySettings(port, ssl, prefix);
        QCOMPARE(changed.count(), announcements);
        // The values are checked in every row, so a setter that signals but stores just a part of
        // the change is caught too.
        QCOMPARE(web.proxyPort(), port);
        QCOMPARE(web.proxySslEnabled(), ssl);
        QCOMPARE(web.proxyPathPrefix(), prefix);
    }

    void clonesCopyEveryValueAndBelongToTheCaller()
    {
        // Covers three kinds of record in turn: a listed plain one, then a web server and a tunnel
        // proxy reached through their base class.
        ServerConfigurations list;
        auto *stored = new ServerConfiguration("s", "10.0.0.1", 2222, true, true);
        list.addConfiguration(stored);
        QSignalSpy dataChanged(&list, &QAbstractItemModel::dataChanged);

        // The smart pointer may own the copy because clone() gives it no parent. With a parent,
        // two owners would each try to delete it.
        std::unique_ptr<ServerConfiguration> copy(stored->clone());
        QVERIFY(!copy->parent());
        // Compares the exact class, so a copy of some subclass would not pass, which a
        // qobject_cast would let through.
        QCOMPARE(copy->metaObject(), &ServerConfiguration::staticMetaObject);
        QCOMPARE(copy->id(), QStringLiteral("s"));
        QCOMPARE(copy->address(), QStringLiteral("10.0.0.1"));
        QCOMPARE(copy->port(), 2222);
        QVERIFY(copy->authenticationEnabled());
        QVERIFY(copy->sslEnabled());
        // Changing the copy must touch neither the stored record nor the list, since the copy was
        // not added to it.
        copy->setPort(1);
        copy->setAddress("x");
        QCOMPARE(stored->port(), 2222);
        QCOMPARE(dataChanged.count(), 0);

        WebServerConfiguration web("w", "0.0.0.0", 80, false, true);
        web.setPublicFolder("/var/www/");
        web.setProxySettings(8443, true, "/zintu");
        // The cast makes the call go through the base class, as for a caller that holds just a
        // ServerConfiguration. The copy still has to be a web server, which requires clone() to be
        // virtual.
        std::unique_ptr<ServerConfiguration> webCopy(static_cast<ServerConfiguration &>(web).clone());
        auto *typedWeb = qobject_cast<WebServerConfiguration *>(webCopy.get());
        // A copy made as the base class would give null here and would have lost the folder and
        // the proxy settings.
        QVERIFY(typedWeb);
        QVERIFY(!typedWeb->parent());
        QCOMPARE(typedWeb->id(), QStringLiteral("w"));
        QCOMPARE(typedWeb->port(), 80);
        QVERIFY(typedWeb->sslEnabled());
        // The trailing slash is kept as it was given, so the copy takes the value over unaltered.
        QCOMPARE(typedWeb->publicFolder(), QStringLiteral("/var/www/"));
        QCOMPARE(typedWeb->proxyPort(), 8443);
        QVERIFY(typedWeb->proxySslEnabled());
        QCOMPARE(typedWeb->proxyPathPrefix(), QStringLiteral("/zintu"));

        TunnelProxyServerConfiguration tunnel("t", "proxy.example.com", 2213, true, true, true);
        // The same path for the tunnel proxy: called through the base class, the copy must keep
        // its class and its own flag.
        std::unique_ptr<ServerConfiguration> tunnelCopy(static_cast<ServerConfiguration &>(tunnel).clone());
        auto *typedTunnel = qobject_cast<TunnelProxyServerConfiguration *>(tunnelCopy.get());
        QVERIFY(typedTunnel);
        QVERIFY(!typedTunnel->parent());
        QCOMPARE(typedTunnel->address(), QStringLiteral("proxy.example.com"));
        QCOMPARE(typedTunnel->port(), 2213);
        QVERIFY(typedTunnel->ignoreSslErrors());

        // The interface calls the most derived clone().
        WebServerConfiguration *viaMetaObject = nullptr;
        // The call goes by name through the meta-object and asks for a WebServerConfiguration
        // pointer, so the method has to be invokable and declared with that return type.
        QVERIFY(QMetaObject::invokeMethod(&web, "clone", Q_RETURN_ARG(WebServerConfiguration *, viaMetaObject)));
        // Takes ownership at once, as this copy has no other owner either.
        std::unique_ptr<WebServerConfiguration> owned(viaMetaObject);
        QCOMPARE(viaMetaObject->publicFolder(), QStringLiteral("/var/www/"));
    }

    void removingTakesTheFirstOfAnIdAndAnUnknownIdNothing()
    {
        ServerConfigurations list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The two equal ids have another entry between them, so the rows left after the removal
        // tell which one was taken: "other" moves to row 0 and the second "twice" to row 1.
        ServerConfiguration *first = plain("twice");
        ServerConfiguration *other = plain("other");
        ServerConfiguration *second = plain("twice");
        list.addConfiguration(first);
        list.addConfiguration(other);
        list.addConfiguration(second);
        QCOMPARE(list.getConfiguration("twice"), first);
        QVERIFY(!list.getConfiguration("never"));

        QSignalSpy anything(&list, &QAbstractItemModel::rowsAboutToBeRemoved);
        QSignalSpy count(&list, &ServerConfigurations::countChanged);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        list.removeConfiguration("never");
        // The sum is 0 only if none of the three signals came, so an unknown id may not even start
        // a removal or reset the model.
        QCOMPARE(anything.count() + count.count() + reset.count(), 0);

        // A QPointer turns null when its object is destroyed, which allows a look at the moment of
        // deletion without touching freed memory.
        QPointer<ServerConfiguration> removed(first);
        list.removeConfiguration("twice");
        QCOMPARE(count.count(), 1);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.get(0), other);
        QCOMPARE(list.get(1), second);
        // Deleted at the next turn of the event loop, not at once.
        QVERIFY(removed);
        // Runs the event loop while waiting, and that is what carries out the deferred deletion.
        QTRY_VERIFY(!removed);

        // A change of an entry that left the list is no change of the list.
        QSignalSpy dataChanged(&list, &QAbstractItemModel::dataChanged);
        auto *kept = plain("kept");
        list.addConfiguration(kept);
        list.removeConfiguration("kept");
        // The port really changes from 2222 to 1, and the object still exists because its deletion
        // waits for the event loop. The silence therefore comes from the list having let go of it.
        kept->setPort(1);
        QCOMPARE(dataChanged.count(), 0);
    }

    void clearingAnnouncesTheResetAndTheCountAlsoWhenEmpty()
    {
        ServerConfigurations list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
        QSignalSpy count(&list, &ServerConfigurations::countChanged);
        // Clearing does not check for rows first: even an empty list announces one reset and one
        // count.
        list.clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(count.count(), 1);

        list.addConfiguration(plain("a"));
        // Watches the entry so that the end of the test can tell that the list deletes what it
        // drops.
        QPointer<ServerConfiguration> entry = list.get(0);
        list.clear();
        QCOMPARE(reset.count(), 2);
        // One count from the empty clear, one from adding and one from the second clear make 3,
        // while the reset came twice.
        QCOMPARE(count.count(), 3);
        QCOMPARE(list.count(), 0);
        QTRY_VERIFY(!entry);
    }

    void rowsAnswerTheirFiveRolesOnly()
    {
        ServerConfigurations list;
        // All five values can be told apart from a default or from each other where it matters,
        // for example authentication true against SSL false, so two swapped roles would show.
        list.addConfiguration(new ServerConfiguration("id", "10.0.0.1", 2222, true, false));
        const QModelIndex row = list.index(0);
        QCOMPARE(list.data(row, ServerConfigurations::RoleId).toString(), QStringLiteral("id"));
        QCOMPARE(list.data(row, ServerConfigurations::RoleAddress).toString(), QStringLiteral("10.0.0.1"));
        QCOMPARE(list.data(row, ServerConfigurations::RolePort).toInt(), 2222);
        QCOMPARE(list.data(row, ServerConfigurations::RoleAuthenticationEnabled).toBool(), true);
        QCOMPARE(list.data(row, ServerConfigurations::RoleSslEnabled).toBool(), false);
        // The SSL role is the last one, so the number after it must give an invalid value, as must
        // a standard role that the list does not serve.
        QVERIFY(!list.data(row, ServerConfigurations::RoleSslEnabled + 1).isValid());
        QVERIFY(!list.data(row, Qt::DisplayRole).isValid());
        // The first role is fixed at Qt::UserRole, the start of the range Qt leaves to
        // applications.
        QCOMPARE(list.roleNames().value(Qt::UserRole), QByteArray("id"));
    }

    void typedAccessorsGiveOnlyTheirClass_data()
    {
        // Each list holds two entries, so 0 and 1 are valid and -1 and 2 lie just outside. Index 1
        // is the plain record without the subclass.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("found");

        QTest::newRow("its class") << 0 << true;
        QTest::newRow("another class") << 1 << false;
        QTest::newRow("before the list") << -1 << false;
        QTest::newRow("after the list") << 2 << false;
    }

    void typedAccessorsGiveOnlyTheirClass()
    {
        QFETCH(int, index);
        QFETCH(bool, found);

        // The lists take any ServerConfiguration, so a record of the base class can sit among the
        // special ones. The typed accessors therefore have to check the class and cannot just
        // cast.
        WebServerConfigurations web;
        web.addConfiguration(new WebServerConfiguration("w"));
        web.addConfiguration(plain("p"));
        TunnelProxyServerConfigurations tunnels;
        tunnels.addConfiguration(new TunnelProxyServerConfiguration("t"));
        tunnels.addConfiguration(plain("p"));

        QCOMPARE(web.getWebServerConfiguration(index) != nullptr, found);
        QCOMPARE(tunnels.getTunnelProxyServerConfiguration(index) != nullptr, found);
        // The untyped accessor finds both entries. At index 1 it gives the plain record while the
        // typed one gives null, so that null is about the class and not about the range.
        QCOMPARE(web.get(index) != nullptr, index == 0 || index == 1);
    }

    void policySettersAnnounceOnlyChangesAndAReorderIsOne_data()
    {
        // The rows are compared with a policy that starts with "a/#" and "b" in both of its filter
        // lists.
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<bool>("changed");

        QTest::newRow("same strings, same order") << QStringList{"a/#", "b"} << false;
        // The order counts in the comparison, although both lists hold the same strings.
        QTest::newRow("same strings, other order") << QStringList{"b", "a/#"} << true;
        QTest::newRow("one more") << QStringList{"a/#", "b", "c"} << true;
        QTest::newRow("empty") << QStringList{} << true;
    }

    void policySettersAnnounceOnlyChangesAndAReorderIsOne()
    {
        QFETCH(QStringList, filters);
        QFETCH(bool, changed);

        MqttPolicies list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Publish and subscribe filters start out the same, so one data row can serve both
        // setters.
        auto *policy = new MqttPolicy("client", "user", "pass", {"a/#", "b"}, {"a/#", "b"});
        list.addPolicy(policy);
        QSignalSpy publish(policy, &MqttPolicy::allowedPublishTopicFiltersChanged);
        QSignalSpy subscribe(policy, &MqttPolicy::allowedSubscribeTopicFiltersChanged);
        QSignalSpy dataChanged(&list, &QAbstractItemModel::dataChanged);

        policy->setAllowedPublishTopicFilters(filters);
        policy->setAllowedSubscribeTopicFilters(filters);
        QCOMPARE(publish.count(), changed ? 1 : 0);
        QCOMPARE(subscribe.count(), changed ? 1 : 0);
        // Two setters are called, so a change gives two data changes, one for each filter list.
        QCOMPARE(dataChanged.count(), changed ? 2 : 0);
        // Without a change the spy is empty and at(0) would be out of range.
        if (changed) {
            // The publish filters were set first, so they are the first entry. The role number is
            // looked up by its name, which keeps the check independent of the numbering.
            QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(),
                     QList<int>{list.roleNames().key("allowedPublishTopicFilters")});
            QCOMPARE(dataChanged.at(1).at(2).value<QList<int>>(),
                     QList<int>{list.roleNames().key("allowedSubscribeTopicFilters")});
        }
    }

    void eachPolicyValueIsItsOwnRole()
    {
        MqttPolicies list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // "p" and "s" differ so that mixing up the two filter lists would show in the data read
        // below.
        auto *policy = new MqttPolicy("client", "user", "pass", {"p"}, {"s"});
        list.addPolicy(policy);
        // Compares the whole table, so an added, missing or renumbered role fails too.
        QCOMPARE(list.roleNames(), (QHash<int, QByteArray>{{Qt::UserRole, "clientId"},
                                                          {Qt::UserRole + 1, "username"},
                                                          {Qt::UserRole + 2, "password"},
                                                          {Qt::UserRole + 3, "allowedPublishTopicFilters"},
                                                          {Qt::UserRole + 4, "allowedSubscribeTopicFilters"}}));
        QSignalSpy dataChanged(&list, &QAbstractItemModel::dataChanged);
        policy->setClientId("other");
        policy->setUsername("someone");
        policy->setPassword("word");
        // Repeats the client id set above, so four calls give three data changes.
        policy->setClientId("other");
        QCOMPARE(dataChanged.count(), 3);
        // The setters were called in the order of their roles, so change 0 is the client id at
        // Qt::UserRole, change 1 the user name and change 2 the password.
        for (int change : {0, 1, 2})
            QCOMPARE(dataChanged.at(change).at(2).value<QList<int>>(), QList<int>{Qt::UserRole + change});
        QCOMPARE(list.data(list.index(0), list.roleNames().key("clientId")).toString(), QStringLiteral("other"));
        QCOMPARE(list.data(list.index(0), list.roleNames().key("allowedSubscribeTopicFilters")).toStringList(),
                 QStringList{"s"});
        // The roles end at Qt::UserRole + 4, so the next number gives an invalid value.
        QVERIFY(!list.data(list.index(0), Qt::UserRole + 5).isValid());
    }

    void aPolicyCloneHasNoParentAndOutlivesItsSource()
    {
        MqttPolicies list;
        auto *policy = new MqttPolicy("client", "user", "pass", {"p"}, {"s"});
        list.addPolicy(policy);
        // The copy is owned here and not by the list, which is what lets it survive the clear
        // below.
        std::unique_ptr<MqttPolicy> copy(policy->clone());
        QVERIFY(!copy->parent());
        QCOMPARE(copy->clientId(), QStringLiteral("client"));
        QCOMPARE(copy->username(), QStringLiteral("user"));
        QCOMPARE(copy->password(), QStringLiteral("pass"));
        QCOMPARE(copy->allowedPublishTopicFilters(), QStringList{"p"});
        QCOMPARE(copy->allowedSubscribeTopicFilters(), QStringList{"s"});

        // A refresh under an open editor leaves the copy alone.
        QPointer<MqttPolicy> stored(policy);
        list.clear();
        // Waits until the source is really gone. Used before that, the copy could still lean on
        // data of the source without anyone noticing.
        QTRY_VERIFY(!stored);
        copy->setUsername("edited");
        QCOMPARE(copy->username(), QStringLiteral("edited"));
    }

    void policiesAreFoundByTheFirstClientIdAndLeaveAsTheyCame()
    {
        MqttPolicies list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&list, &MqttPolicies::countChanged);
        auto *first = new MqttPolicy("twice");
        auto *second = new MqttPolicy("twice");
        // Adding makes the list the parent of the policy, as checked below, so the test must not
        // delete it.
        list.addPolicy(first);
        list.addPolicy(second);
        QCOMPARE(count.count(), 2);
        QCOMPARE(first->parent(), &list);
        QCOMPARE(list.getPolicy("twice"), first);
        QVERIFY(!list.getPolicy("never"));
        // With two entries, 2 is the first index past the end, and like -1 it gives null.
        QVERIFY(!list.get(2));
        QVERIFY(!list.get(-1));

        // Has the client id of the listed policies but was never added. It lives on the stack, so
        // a list that took it for one of its own and deleted it would do harm.
        MqttPolicy stranger("twice");
        list.removePolicy(&stranger);
        // Removal goes by the object and not by its client id, so nothing was taken and the count
        // stays at 2.
        QCOMPARE(count.count(), 2);
        list.removePolicy(first);
        QCOMPARE(count.count(), 3);
        // The second policy moves up to row 0, which shows that exactly the object given was
        // removed.
        QCOMPARE(list.get(0), second);
        list.clear();
        QCOMPARE(count.count(), 4);
        list.clear();
        // The list was already empty, yet clearing it announces the count once more, as it does
        // for the server configurations.
        QCOMPARE(count.count(), 5);
    }
};

// Runs with a core application instead of a GUI one, which is enough for the waits on deferred
// deletion above.
QTEST_GUILESS_MAIN(TestServerConfigurations)
#include "tst_serverconfigurations.moc"
