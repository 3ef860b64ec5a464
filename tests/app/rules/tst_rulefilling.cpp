// Runs the QML tests in rulefilling/ over the filling of rule templates, with
// the types registered as the program registers them. The documents find an
// engine connected to a test server with the rule home's things as
// "testEngine".

#include "registration/applicationregistration.h"
#include "registration/coreregistration.h"

#include "enginefixture.h"
#include "rulehome.h"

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

        m_fixture = std::make_unique<EngineFixture>();
        RuleHome::replaceThings(m_fixture->server.home());
        m_fixture->connectTo();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("testEngine"), m_fixture->engine);
    }

    void cleanupTestCase() { m_fixture.reset(); }

private:
    std::unique_ptr<EngineFixture> m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(rulefilling, Setup)

#include "tst_rulefilling.moc"
