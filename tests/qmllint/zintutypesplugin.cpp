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

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QQmlExtensionPlugin>

namespace {

// qmlplugindump leaves out every "<property>Changed" signal, as implied by
// its property, but does not say which properties have one: written here
// for each class that QML can reach, so that the descriptions can add them.
void writeChangeSignals(const QString &fileName)
{
    QJsonObject classes;
    // Every class QML reaches has a registered pointer type; the ids are
    // handed out in sequence from QMetaType::User.
    for (int id = QMetaType::User, misses = 0; misses < 1000; ++id) {
        const QMetaType type = QMetaType::isRegistered(id) ? QMetaType(id) : QMetaType();
        if (!type.isValid()) {
            ++misses;
            continue;
        }
        misses = 0;
        const QMetaObject *metaObject = type.metaObject();
        if (!metaObject || classes.contains(QLatin1String(metaObject->className())))
            continue;
        QJsonObject signalsOfClass;
        for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i) {
            const QMetaProperty property = metaObject->property(i);
            const QMetaMethod signal = property.notifySignal();
            if (!signal.isValid() || signal.name() != QByteArray(property.name()) + "Changed")
                continue;
            QJsonArray parameters;
            for (int p = 0; p < signal.parameterCount(); ++p)
                parameters.append(QJsonArray{QString::fromLatin1(signal.parameterNames().at(p)),
                                             QString::fromLatin1(signal.parameterTypeName(p))});
            signalsOfClass.insert(QString::fromLatin1(signal.name()), parameters);
        }
        classes.insert(QLatin1String(metaObject->className()), signalsOfClass);
    }
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(classes).toJson());
}

} // namespace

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

        const QString changeSignals = qEnvironmentVariable("ZINTU_QMLTYPES_CHANGE_SIGNALS");
        if (!changeSignals.isEmpty())
            writeChangeSignals(changeSignals);
    }
};

#include "zintutypesplugin.moc"
