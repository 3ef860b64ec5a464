/*
 * Checks which names zintuLoggingCategories() returns, when they are there, and that none comes
 * twice. main() copies the list into categoriesAtStart before it does anything else, and the first
 * test reads that copy; the other tests that look at the list fetch it again while the program
 * runs. The last group of checks turns the tests' own log rules off for a moment to see what a
 * category enables by itself.
 */
#include "connection/session/sessionloggingcategories.h"
#include "connection/transport/transportloggingcategories.h"
#include "connection/discovery/discoveryloggingcategories.h"
#include "connection/transport/remoteproxy/remoteproxyloggingcategories.h"
#include "testlogrules.h"

#include <QCoreApplication>
#include <QtTest>

namespace {
// What the list held when main() began, before anything could log.
QStringList categoriesAtStart;
}

class TestLoggingCategories : public QObject
{
    Q_OBJECT

private slots:
    void ownCategoriesAreListedBeforeMain_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"JsonRpc", "ZintuConnection", "TcpTransport", "Discovery", "UPnP",
                                 "ZeroConf", "BluetoothDiscovery", "TunnelProxyRemoteConnection",
                                 // Components elsewhere in the library, whose objects this
                                 // program never references.
                                 "ThingManager", "RuleManager", "LogEngine", "ZintuConfiguration", "ServerDebug",
                                 "SystemController", "UserManager",
                                 // The application library and the energy overlay.
                                 "Application", "PlatformIntegration", "ZintuEnergy"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void ownCategoriesAreListedBeforeMain()
    {
        QFETCH(QString, name);
        // A count of exactly 1 fails for a name that is missing and also for one that was listed
        // twice.
        QCOMPARE(categoriesAtStart.count(name), 1);
    }

    void libraryOnlyCategoriesStayOut_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"RemoteProxyClientTcpSocket", "RemoteProxyClientJsonRpc",
                                 "RemoteProxyClientJsonRpcTraffic", "RemoteProxyClientWebSocket", "default"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void libraryOnlyCategoriesStayOut()
    {
        QFETCH(QString, name);
        // This asks for the list as it is now, not for the copy from the start, so a name that was
        // added in between would be found too.
        QVERIFY(!zintuLoggingCategories().contains(name));
    }

    void theTunnelProxyLibrarysCategoriesStayOutOnceUsed()
    {
        // Kept as a copy to compare with, since the loop below uses the categories and that must
        // not change the list.
        const QStringList before = zintuLoggingCategories();
        for (const QLoggingCategory *category :
             {&dcTunnelProxyRemoteConnection(), &dcRemoteProxyClientTcpSocket(), &dcRemoteProxyClientJsonRpc(),
              &dcRemoteProxyClientJsonRpcTraffic(), &dcRemoteProxyClientWebSocket()})
            QVERIFY(category->isWarningEnabled());
        QCOMPARE(zintuLoggingCategories(), before);
        // The name may be there once although dcTunnelProxyRemoteConnection() was used above:
        // dcTunnelProxyRemoteConnectionDummy() carries the same name, as the next test shows.
        QCOMPARE(before.count("TunnelProxyRemoteConnection"), 1);
        QVERIFY(!before.contains("RemoteProxyClientJsonRpc"));
    }

    void categoriesStartWithEveryMessageTypeEnabled()
    {
        // What the category itself enables, without the tests' rules.
        TestLogRules::none();
        // QCOMPARE and QVERIFY return from the function when they fail. The guard brings the quiet
        // rules back on that way out too, so that the tests after it do not run without them.
        const auto quietAgain = qScopeGuard(&TestLogRules::restoreQuiet);
        QCOMPARE(dcJsonRpc().categoryName(), "JsonRpc");
        QVERIFY(dcJsonRpc().isDebugEnabled());
        QVERIFY(dcJsonRpc().isWarningEnabled());
        QCOMPARE(dcTunnelProxyRemoteConnectionDummy().categoryName(), "TunnelProxyRemoteConnection");
    }

    void theListHasNoDuplicates()
    {
        const QStringList names = zintuLoggingCategories();
        // A set drops repeated names, so its size equals that of the list only when each name
        // occurs once.
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).count(), names.count());
    }
};

// Written out instead of using a QtTest main macro, because the list has to be copied before the
// application object and the test object exist.
int main(int argc, char *argv[])
{
    categoriesAtStart = zintuLoggingCategories();
    QCoreApplication application(argc, argv);
    TestLoggingCategories test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_loggingcategories.moc"
