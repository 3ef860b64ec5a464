// Runs the QML tests in qmldocuments/ over parts of the interface documents,
// with the types registered as the program registers them.

#include "registration/applicationregistration.h"
#include "registration/coreregistration.h"

#include "overlay/energy/energyoverlayregistration.h"

#include <QtQuickTest>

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
    }
};

QUICK_TEST_MAIN_WITH_SETUP(qmldocuments, Setup)

#include "tst_qmldocuments.moc"
