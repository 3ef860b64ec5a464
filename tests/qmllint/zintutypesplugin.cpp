// A QML plugin that makes the program's own registrations, for
// qmlplugindump: it writes the type descriptions that qmllint reads from
// what the program really registers, so they cannot drift from it. Never
// loaded by the program.

#include "registration/applicationregistration.h"
#include "registration/coreregistration.h"
#include "charts/chartsregistration.h"

#include "experiences/airconditioning/airconditioningregistration.h"
#include "experiences/evdash/evdashregistration.h"
#include "experiences/ngw/ngwregistration.h"
#include "experiences/rfid/rfidregistration.h"
#include "overlay/energy/energyoverlayregistration.h"

#include <QQmlExtensionPlugin>

class ZintuTypesPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    // The same calls, in the same order, as the program entry makes; the
    // style is the one the type descriptions are written for.
    void registerTypes(const char *) override
    {
        // The dump imports every module of ours through this one plugin.
        static bool registered = false;
        if (registered)
            return;
        registered = true;

        Zintu::Core::registerQmlTypes();
        Zintu::AirConditioning::registerQmlTypes();
        Zintu::EvDash::registerQmlTypes();
        Zintu::Rfid::registerQmlTypes();
        Zintu::Ngw::registerQmlTypes();

        registerStyleTypes(qEnvironmentVariable("ZINTU_QMLTYPES_STYLE", QStringLiteral("dark")));
        registerApplicationTypes();
        registerChartTypes();
        registerOverlayTypes("Zintu", 1, 0);
    }
};

#include "zintutypesplugin.moc"
