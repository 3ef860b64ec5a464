// Runs the QML tests in qml/ over the older-format log models as the
// interface declares them, against the test server: the engine comes from a
// session set up here, and the thermostat's log from the older-format store.

#include "logs/logsregistration.h"

#include "enginefixture.h"
#include "testolderlogstore.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// Handed to quick_test_main_with_setup(), which calls the public slots by name:
// applicationAvailable() first, then qmlEngineAvailable() once an engine exists. The QML tests
// reach this object as the context property "server" and read the ids, the counts and the start of
// the history from it. The properties are CONSTANT, so a binding isn't told when a later
// logTemperature() or logButtonPress() raises a count.
class Setup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid thingId READ thingId CONSTANT)
    Q_PROPERTY(QUuid temperature READ temperature CONSTANT)
    Q_PROPERTY(QUuid buttonPressed READ buttonPressed CONSTANT)
    Q_PROPERTY(QUuid boost READ boost CONSTANT)
    Q_PROPERTY(QDateTime historyStart READ historyStart CONSTANT)
    Q_PROPERTY(int eventsAndActions READ eventsAndActions CONSTANT)
    Q_PROPERTY(int temperatures READ temperatures CONSTANT)

public:
    Setup()
        : m_thermostat(m_session.server.home())
    {
    }

    QUuid thingId() const { return m_thermostat.thingId; }
    QUuid temperature() const { return m_thermostat.temperature; }
    QUuid buttonPressed() const { return m_thermostat.buttonPressed; }
    QUuid boost() const { return m_thermostat.boost; }
    QDateTime historyStart() const { return QDateTime::fromMSecsSinceEpoch(m_historyStart); }
    int eventsAndActions() const { return countOf({m_thermostat.buttonPressed, m_thermostat.boost}); }
    int temperatures() const { return countOf({m_thermostat.temperature}); }

    Q_INVOKABLE void logTemperature(double value)
    {
        m_store.logEntry(TestOlderLogStore::stateChange(m_thermostat.thingId, m_thermostat.temperature,
                                                        QDateTime::currentMSecsSinceEpoch(), value));
    }
    Q_INVOKABLE void logButtonPress()
    {
        m_store.logEntry(TestOlderLogStore::event(m_thermostat.thingId, m_thermostat.buttonPressed,
                                                  QDateTime::currentMSecsSinceEpoch()));
    }

public slots:
    void applicationAvailable()
    {
        // Whole pages in the output say nothing here.
        QLoggingCategory::setFilterRules(QStringLiteral("LogEngine.debug=false"));
        // Registration has to come before a test file that imports the types is loaded, and this
        // slot runs ahead of that.
        registerLogsQmlTypes("Zintu");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // A day of the thermostat's log, up to an hour ago.
        const qint64 step = 10 * 60 * 1000;
        const int count = 24 * 6;
        // 144 steps of ten minutes make 24 hours, so with the free hour the history starts 25
        // hours before now.
        m_historyStart = QDateTime::currentMSecsSinceEpoch() - 3600 * 1000 - count * step;
        m_store.addEntries(TestOlderLogStore::thermostatHistory(m_thermostat, m_historyStart, step, count));
        m_store.install(&m_session.server);
        if (!m_session.connectAndFetch())
            qFatal("No session with the test server");
        // The test file is loaded after this slot returns, so its bindings find both names, and
        // historyStart is already set by then.
        engine->rootContext()->setContextProperty(QStringLiteral("testEngine"), m_session.engine);
        engine->rootContext()->setContextProperty(QStringLiteral("server"), this);
    }

private:
    // Counts what the store holds at the time of the call, entries logged during the test
    // included.
    int countOf(const QList<QUuid> &typeIds) const
    {
        const QList<TestOlderLogStore::Entry> entries = m_store.entries();
        return int(std::count_if(entries.cbegin(), entries.cend(),
                                 [&typeIds](const TestOlderLogStore::Entry &entry) { return typeIds.contains(entry.typeId); }));
    }

    // Has to stay ahead of m_thermostat: members are initialised in the order of declaration, and
    // the constructor reads the home from this session's server.
    EngineFixture m_session;
    TestOlderLogStore m_store;
    TestOlderLogStore::Thermostat m_thermostat;
    qint64 m_historyStart = 0;
};

int main(int argc, char **argv)
{
    // Qt Charts draws through the widgets module.
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    // The source directory is where the tst_*.qml files are looked for unless -input names another
    // place.
    return quick_test_main_with_setup(argc, argv, "olderlogsinqml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_olderlogsinqml.moc"
