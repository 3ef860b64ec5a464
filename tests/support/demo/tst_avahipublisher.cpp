#include "avahipublisher.h"

#include <QNetworkInterface>
#include <QtTest>

namespace {

int s_unannounced = 0;
QtMessageHandler s_previousHandler = nullptr;

void countUnannounced(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("No mDNS announcement")))
        ++s_unannounced;
    s_previousHandler(type, context, message);
}

} // namespace

class TestAvahiPublisher : public QObject
{
    Q_OBJECT

private slots:
    void theDemoIsAnnouncedOnTheInterfaceOfItsAddressOnly()
    {
        const QNetworkInterface loopback = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
        QVERIFY(loopback.isValid());
        QCOMPARE(AvahiPublisher::interfaceOf(QHostAddress(QHostAddress::LocalHost)), loopback.index());
        // Not an address of this machine: announced nowhere.
        QCOMPARE(AvahiPublisher::interfaceOf(QHostAddress(QStringLiteral("198.51.100.7"))), -1);
    }

    void aMissingDaemonIsReportedOnce()
    {
        // No system bus here: the client cannot even wait for a daemon.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zintu-test-bus");
        AvahiPublisher publisher(QStringLiteral("zintu-test.local"), QHostAddress(QHostAddress::LocalHost),
                                 {{QStringLiteral("zintu-test"), QStringLiteral("_jsonrpc._tcp"), 2222}}, {});
        s_previousHandler = qInstallMessageHandler(countUnannounced);
        // Each start is one of the publisher's looks for the daemon.
        for (int look = 0; look < 3; ++look)
            publisher.start();
        qInstallMessageHandler(s_previousHandler);
        QCOMPARE(s_unannounced, 1);
    }
};

QTEST_GUILESS_MAIN(TestAvahiPublisher)
#include "tst_avahipublisher.moc"
