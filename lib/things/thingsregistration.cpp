/*
 * Makes the C++ classes of the things library usable by name in QML, through one function that
 * keeps no state. Classes enter in two ways. A creatable one can be written as an element in a QML
 * document, which runs its default constructor; an uncreatable one is known as a type only, and
 * writing it as an element fails with the reason text given here. The function has to run before a
 * document that imports the module is loaded, otherwise the import or its type names don't
 * resolve.
 */
#include "things/thingsregistration.h"

#include "things/tag.h"
#include "things/taglistmodel.h"
#include "things/taglistproxymodel.h"
#include "things/tags.h"
#include "things/tagsmanager.h"
#include "things/tagsproxymodel.h"
#include "things/tagwatcher.h"
#include "things/oneshotwatering.h"
#include "things/upcomingwaterings.h"
#include "things/interfacesmodel.h"
#include "things/interfacesproxy.h"
#include "things/pluginconfigmanager.h"
#include "things/interfacessortmodel.h"
#include "things/thinggroup.h"
#include "things/thing.h"
#include "things/thingclasses.h"
#include "things/thingclassesproxy.h"
#include "things/thingdescriptor.h"
#include "things/thingdiscovery.h"
#include "things/thingdiscoveryproxy.h"
#include "things/pluginsproxy.h"
#include "things/vendorsproxy.h"
#include "things/thingmanager.h"
#include "things/thingmodel.h"
#include "things/things.h"
#include "things/thingsproxy.h"
#include "things/paramvalues.h"
#include "things/valueformatter.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/browseritem.h"
#include "types/browseritems.h"
#include "types/eventtype.h"
#include "types/eventtypes.h"
#include "types/ioconnection.h"
#include "types/ioconnections.h"
#include "types/ioinputconnectionwatcher.h"
#include "types/iooutputconnectionwatcher.h"
#include "types/param.h"
#include "types/paramtype.h"
#include "types/paramtypes.h"
#include "types/plugin.h"
#include "types/plugins.h"
#include "types/state.h"
#include "types/states.h"
#include "types/statetype.h"
#include "types/statetypes.h"
#include "types/statetypesproxy.h"
#include "types/thingclass.h"
#include "types/vendor.h"
#include "types/vendors.h"

#include <QtQml>

// Every registration takes the same uri and version, so one import brings in the whole set. The
// templates need complete classes, hence the headers above. The quoted name is what QML documents
// use: renaming a C++ class leaves them working as long as that text stays.
void registerThingsQmlTypes(const char *uri)
{
    // The reason text tells the QML author where to get the object instead. These texts form
    // chains, such as Engine, ThingManager, Things, Thing, States, State, so a changed owner means
    // a changed text.
    qmlRegisterUncreatableType<ThingManager>(uri, 1, 0, "ThingManager",
                                             QStringLiteral("Can't create this in QML. Get it from the Engine."));

    // Creatable types need a constructor that works without arguments; one with a required
    // argument would no longer compile here. What an object needs to know therefore reaches it
    // later, through its properties.
    qmlRegisterType<StateTypesProxy>(uri, 1, 0, "StateTypesProxy");
    // Its parentProxy property is itself a ThingsProxy, so a page can declare two of them and
    // assign one to the other to narrow the set in steps.
    qmlRegisterType<ThingsProxy>(uri, 1, 0, "ThingsProxy");
    qmlRegisterType<ValueFormatter>(uri, 1, 0, "ValueFormatter");
    qmlRegisterType<ParamValues>(uri, 1, 0, "ParamValues");
    qmlRegisterType<InterfacesModel>(uri, 1, 0, "InterfacesModel");
    qmlRegisterType<InterfacesSortModel>(uri, 1, 0, "InterfacesSortModel");
    qmlRegisterType<ThingModel>(uri, 1, 0, "ThingModel");
    // A page can build a Param itself, whereas a State further down only comes out of a States
    // list.
    qmlRegisterType<Param>(uri, 1, 0, "Param");
    qmlRegisterType<InterfacesProxy>(uri, 1, 0, "InterfacesProxy");
    // The interface catalogue registers ParamType and ParamTypes again later,
    // with the reason in effect.
    qmlRegisterUncreatableType<ParamType>(uri, 1, 0, "ParamType",
                                          QStringLiteral("Can't create this in QML. Get it from the ParamTypes."));
    // The type lists hang on the ThingClass, one per kind, and their entries come from the list: a
    // ThingClass leads to ParamTypes, and that to a ParamType.
    qmlRegisterUncreatableType<ParamTypes>(uri, 1, 0, "ParamTypes",
                                           QStringLiteral("Can't create this in QML. Get it from the ThingClass."));
    qmlRegisterUncreatableType<EventType>(uri, 1, 0, "EventType",
                                          QStringLiteral("Can't create this in QML. Get it from the EventTypes."));
    qmlRegisterUncreatableType<EventTypes>(uri, 1, 0, "EventTypes",
                                           QStringLiteral("Can't create this in QML. Get it from the ThingClass."));
    qmlRegisterUncreatableType<StateType>(uri, 1, 0, "StateType",
                                          QStringLiteral("Can't create this in QML. Get it from the StateTypes."));
    qmlRegisterUncreatableType<StateTypes>(uri, 1, 0, "StateTypes",
                                           QStringLiteral("Can't create this in QML. Get it from the ThingClass."));
    qmlRegisterUncreatableType<ActionType>(uri, 1, 0, "ActionType",
                                           QStringLiteral("Can't create this in QML. Get it from the ActionTypes."));
    qmlRegisterUncreatableType<ActionTypes>(uri, 1, 0, "ActionTypes",
                                            QStringLiteral("Can't create this in QML. Get it from the ThingClass."));
    // States belong to a Thing, while StateTypes belong to its ThingClass. QtQuick has a State
    // element too; a document that imports both modules can tell them apart with an import
    // qualifier.
    qmlRegisterUncreatableType<State>(uri, 1, 0, "State",
                                      QStringLiteral("Can't create this in QML. Get it from the States."));
    qmlRegisterUncreatableType<States>(uri, 1, 0, "States",
                                       QStringLiteral("Can't create this in QML. Get it from the Thing."));
    qmlRegisterUncreatableType<BrowserItems>(uri, 1, 0, "BrowserItems",
                                             QStringLiteral("Can't create this in QML. Get it from ThingManager."));
    qmlRegisterUncreatableType<BrowserItem>(uri, 1, 0, "BrowserItem",
                                            QStringLiteral("Can't create this in QML. Get it from BrowserItems."));
    qmlRegisterUncreatableType<Vendor>(uri, 1, 0, "Vendor",
                                       QStringLiteral("Can't create this in QML. Get it from the Vendors."));
    qmlRegisterUncreatableType<Vendors>(uri, 1, 0, "Vendors",
                                        QStringLiteral("Can't create this in QML. Get it from the ThingManager."));
    // ThingsProxy hands out Thing pointers through get and getThing. With the name registered, a
    // page can also declare a property of type Thing to hold one.
    qmlRegisterUncreatableType<Thing>(uri, 1, 0, "Thing",
                                      QStringLiteral("Can't create this in QML. Get it from the Things."));
    qmlRegisterUncreatableType<Things>(uri, 1, 0, "Things",
                                       QStringLiteral("Can't create this in QML. Get it from the ThingManager."));
    qmlRegisterUncreatableType<ThingClass>(uri, 1, 0, "ThingClass",
                                           QStringLiteral("Can't create this in QML. Get it from the ThingClasses."));
    qmlRegisterUncreatableType<ThingClasses>(uri, 1, 0, "ThingClasses",
                                             QStringLiteral("Can't create this in QML. Get it from the ThingManager."));
    qmlRegisterUncreatableType<Plugin>(uri, 1, 0, "Plugin",
                                       QStringLiteral("Can't create this in QML. Get it from the Plugins."));
    qmlRegisterUncreatableType<Plugins>(uri, 1, 0, "Plugins",
                                        QStringLiteral("Can't create this in QML. Get it from the ThingManager."));

    // The watchers are made by the page that needs them; the connections and their list are handed
    // out, starting at the ThingManager.
    qmlRegisterType<IOInputConnectionWatcher>(uri, 1, 0, "IOInputConnectionWatcher");
    qmlRegisterType<IOOutputConnectionWatcher>(uri, 1, 0, "IOOutputConnectionWatcher");
    qmlRegisterUncreatableType<IOConnections>(uri, 1, 0, "IOConnections", QStringLiteral("Get it from ThingManager"));
    qmlRegisterUncreatableType<IOConnection>(uri, 1, 0, "IOConnection", QStringLiteral("Get it from IOConnections"));

    // The same split holds for tags: the data comes down from Engine through TagsManager and Tags
    // to a Tag, while the models and the watcher that follow are created in QML.
    qmlRegisterUncreatableType<TagsManager>(uri, 1, 0, "TagsManager", QStringLiteral("Get it from Engine"));
    qmlRegisterUncreatableType<Tags>(uri, 1, 0, "Tags", QStringLiteral("Get it from TagsManager"));
    qmlRegisterUncreatableType<Tag>(uri, 1, 0, "Tag", QStringLiteral("Get it from Tags"));
    // UpcomingWaterings takes a TagsProxyModel as its source, so a page can create one and pass it
    // on.
    qmlRegisterType<TagsProxyModel>(uri, 1, 0, "TagsProxyModel");
    qmlRegisterType<TagListModel>(uri, 1, 0, "TagListModel");
    qmlRegisterType<TagListProxyModel>(uri, 1, 0, "TagListProxyModel");
    qmlRegisterType<TagWatcher>(uri, 1, 0, "TagWatcher");
    qmlRegisterType<OneShotWatering>(uri, 1, 0, "OneShotWatering");
    // Besides the tags it takes a Rules object, a type that this function doesn't register.
    qmlRegisterType<UpcomingWaterings>(uri, 1, 0, "UpcomingWaterings");
    qmlRegisterUncreatableType<ThingGroup>(uri, 1, 0, "ThingGroup", QStringLiteral("Uncreatable"));

    qmlRegisterType<VendorsProxy>(uri, 1, 0, "VendorsProxy");
    qmlRegisterType<ThingClassesProxy>(uri, 1, 0, "ThingClassesProxy");
    qmlRegisterType<ThingDiscovery>(uri, 1, 0, "ThingDiscovery");
    qmlRegisterType<ThingDiscoveryProxy>(uri, 1, 0, "ThingDiscoveryProxy");
    qmlRegisterType<PluginsProxy>(uri, 1, 0, "PluginsProxy");
    // Here the chain starts at an object the page creates itself, the ThingDiscovery, and not at
    // the engine.
    qmlRegisterUncreatableType<ThingDescriptor>(uri, 1, 0, "ThingDescriptor",
                                                QStringLiteral("Get it from ThingDiscovery"));
    qmlRegisterType<PluginConfigManager>(uri, 1, 0, "PluginConfigManager");
}
