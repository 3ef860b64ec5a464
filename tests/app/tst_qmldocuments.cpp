// Runs the QML tests in qmldocuments/ over parts of the interface documents,
// with the types registered as the program registers them. The documents
// find an engine connected to the test server as "testEngine", and scripted
// NFC as "fakeNfc": every NFC adapter made here is a scripted one.

#include "registration/applicationregistration.h"
#include "registration/coreregistration.h"

#include "overlay/energy/energyoverlayregistration.h"

#include "enginefixture.h"
#include "fakenfc.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Zintu::Core::registerQmlTypes();
        registerStyleTypes(QStringLiteral("light"));
        registerApplicationTypes();
        registerOverlayTypes("Zintu", 1, 0);

        m_fakeNfc = std::make_unique<FakeNfc>();
        m_fixture = std::make_unique<EngineFixture>();
        m_fixture->connectTo();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testEngine"), m_fixture->engine);
        engine->rootContext()->setContextProperty(QStringLiteral("fakeNfc"), m_fakeNfc.get());
    }

    void cleanupTestCase()
    {
        m_fixture.reset();
        m_fakeNfc.reset();
    }

private:
    std::unique_ptr<FakeNfc> m_fakeNfc;
    std::unique_ptr<EngineFixture> m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(qmldocuments, Setup)

#include "tst_qmldocuments.moc"
