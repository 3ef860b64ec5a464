/*
 * Fills the interface catalogue with a fixed table of names, texts and value types. Each block
 * registers an interface under a string name, and the following calls attach states, events and
 * actions by repeating that name. An optional list names the interfaces it builds on, and every
 * name in such a list is registered earlier in the function, so an entry must not be moved above
 * its bases. The server's charger support is the one condition that changes the table. Display
 * texts go through tr() as the function runs, while the names stay untranslated.
 */
#include "types/interfaces.h"

// The built-in interfaces, in build order: each interface, then its own
// states, events and actions. A state line gives the state's display name,
// its change event's and, when writable, its set action's.

void Interfaces::addBuiltInInterfaces()
{
    // These two constants name the fourth argument of addStateType, which would otherwise be a
    // bare true or false in every state line. The writable lines also pass a third text, for the
    // set action.
    const bool readOnly = false;
    const bool writable = true;
    // Asked once and kept, so that the two charger branches further down take the same decision
    // and cannot register half of the charger family.
    const bool chargerBase = supportsChargerBaseInterface();
    // Every call creates a new, empty ParamTypes, so no two events or actions share one parameter
    // list. The helpers below work the same way: adding a parameter to one result leaves the
    // others untouched.
    const auto noParams = []() { return new ParamTypes(); };
    const auto userParam = [this]() {
        return createParamTypes(QStringLiteral("user"), tr("User"), QMetaType::QString);
    };
    // The first parameter comes with the new list and the second is appended to it, which fixes
    // the order as user, then finger.
    const auto userAndFingerParams = [this]() {
        ParamTypes *params = createParamTypes(QStringLiteral("user"), tr("User"), QMetaType::QString);
        addParamType(params, QStringLiteral("finger"), tr("Finger"), QMetaType::QString);
        return params;
    };

    addInterface("accesscontrol", tr("Access control systems"));
    // Both events carry no parameters at this level. Interfaces further down that know the user
    // declare accessGranted again with parameters, while accessDenied is declared just here.
    addEventType("accesscontrol", "accessGranted", tr("Access granted"), noParams());
    addEventType("accesscontrol", "accessDenied", tr("Access denied"), noParams());

    addInterface("connectable", tr("Connectable things"));
    addStateType("connectable", "connected", QMetaType::Bool, readOnly, tr("Connected"), tr("Connected changed"));

    addInterface("gateway", tr("Gateways"), {"connectable"});

    // Bases can chain: account names gateway, which in turn names connectable. The list here gives
    // the direct base alone, so the connected state is two steps away.
    addInterface("account", tr("Accounts"), {"gateway"});
    addStateType("account", "loggedIn", QMetaType::Bool, readOnly, tr("User is logged in"), tr("User login changed"));

    addInterface("alert", tr("Alert"));
    addActionType("alert", "alert", tr("Alert"), noParams());

    addInterface("simpleclosable", tr("Simple closables"));
    addActionType("simpleclosable", "open", tr("Open"), noParams());
    addActionType("simpleclosable", "close", tr("Close"), noParams());

    // Stopping is kept apart from opening and closing so that things which cannot halt midway can
    // use the simpler base. Taken together, the two levels offer three actions: open, close and
    // stop.
    addInterface("closable", tr("Closables"), {"simpleclosable"});
    addActionType("closable", "stop", tr("Stop"), noParams());

    addInterface("awning", tr("Awnings"), {"closable"});

    addInterface("barcodescanner", tr("Barcode scanners"));
    addEventType("barcodescanner", "codeScanned", tr("Code scanned"),
                 createParamTypes("content", tr("Content"), QMetaType::QString));

    addInterface("battery", tr("Battery powered devices"));
    addStateType("battery", "batteryCritical", QMetaType::Bool, readOnly, tr("Battery level is critical"), tr("Battery level entered critical state"));
    // The empty string fills the place of the set action's text, which a read-only state does not
    // have. It has to be passed so that 0 and 100 land in the minimum and maximum positions that
    // follow it.
    addStateType("battery", "batteryLevel", QMetaType::Int, readOnly, tr("Battery level"), tr("Battery level changed"), QString(), 0, 100);
    addStateType("battery", "charging", QMetaType::Bool, readOnly, tr("Charging"), tr("Charging started or stopped"));
    addStateType("battery", "discharging", QMetaType::Bool, readOnly, tr("Discharging"), tr("Discharging started or stopped"));
    addStateType("battery", "pluggedIn", QMetaType::Bool, readOnly, tr("Plugged in"), tr("Plugged in or out"));

    addInterface("blind", tr("Blinds"), {"closable"});

    addInterface("button", tr("Switches"));
    addEventType("button", "pressed", tr("Button pressed"), noParams());

    // Has no members of its own and serves as a common base: the measuring interfaces below name
    // it, so they can be recognised as one group. The entries for media, garagedoor and smartmeter
    // play the same part for theirs.
    addInterface("sensor", tr("Sensors"));

    addInterface("cleaningrobot", tr("Cleaning robots"));
    addStateType("cleaningrobot", "robotState", QMetaType::QString, readOnly, tr("Robot state"), tr("Robot state changed"));
    addActionType("cleaningrobot", "startCleaning", tr("Start cleaning"), noParams());
    addActionType("cleaningrobot", "stopCleaning", tr("Stop cleaning"), noParams());
    addActionType("cleaningrobot", "pauseCleaning", tr("Pause cleaning"), noParams());
    addActionType("cleaningrobot", "returnToBase", tr("Return to base"), noParams());

    addInterface("closablesensor", tr("Closable sensors"), {"sensor"});
    addStateType("closablesensor", "closed", QMetaType::Bool, readOnly, tr("Closed"), tr("Opened or closed"));

    addInterface("cosensor", tr("CO sensor"), {"sensor"});
    addStateType("cosensor", "co", QMetaType::Double, readOnly, tr("CO level"), tr("CO level changed"));

    addInterface("co2sensor", tr("CO2 sensor"), {"sensor"});
    addStateType("co2sensor", "co2", QMetaType::Double, readOnly, tr("CO2 level"), tr("CO2 level changed"));

    addInterface("gassensor", tr("Flammable gas sensor"), {"sensor"});
    addStateType("gassensor", "gasLevel", QMetaType::Double, readOnly, tr("Flammable gas level"), tr("Flammable gas level changed"));

    addInterface("power", tr("Powered things"));
    addStateType("power", "power", QMetaType::Bool, writable, tr("Thing is turned on"), tr("A thing is turned on or off"), tr("Turn things on or off"));

    addInterface("light", tr("Lights"));
    // The light entry does not name the power interface as a base but declares a power state
    // itself, which lets the texts speak of lights. Code that looks for the power interface
    // therefore does not reach lights through this table, even though the state has the same name.
    addStateType("light", "power", QMetaType::Bool, writable, tr("Light is turned on"), tr("A light is turned on or off"), tr("Turn lights on or off"));

    addInterface("dimmablelight", tr("Dimmable lights"), {"light"});
    addStateType("dimmablelight", "brightness", QMetaType::Int, writable, tr("Light's brightness is"), tr("A light's brightness has changed"), tr("Set lights brightness"), 0, 100);

    addInterface("colortemperaturelight", tr("Color temperature light"), {"light", "dimmablelight"});
    addStateType("colortemperaturelight", "colorTemperature", QMetaType::Int, writable, tr("Lights color temperature is"), tr("A lights color temperature has changed"), tr("Set lights color temperature"), 0, 100);

    // Lists the whole chain of light interfaces, not just the nearest one. The entry adds nothing
    // but the color, because power, brightness and color temperature are declared by the three
    // bases.
    addInterface("colorlight", tr("Color lights"), {"light", "dimmablelight", "colortemperaturelight"});
    addStateType("colorlight", "color", QMetaType::QColor, writable, tr("Light's color is"), tr("A light's color has changed"), tr("Set lights color"));

    addInterface("conductivitysensor", tr("Conductivity sensors"), {"sensor"});
    addStateType("conductivitysensor", "conductivity", QMetaType::Double, readOnly, tr("Conductivity"), tr("Conductivity changed"));

    addInterface("daylightsensor", tr("Daylight sensors"), {"sensor"});
    addStateType("daylightsensor", "daylight", QMetaType::Bool, readOnly, tr("Daylight"), tr("Daylight changed"));

    addInterface("doorbell", tr("Doorbells"));
    addEventType("doorbell", "doorbellPressed", tr("Doorbell pressed"), noParams());

    // Servers before protocol 10.0 know only "evcharger".
    if (chargerBase) {
        // The base has to be registered before evcharger names it. With charger support the table
        // gets four charger entries: chargers, evcharger, evchargerac and evchargerdc. Without it
        // there is one, evcharger, with no base.
        addInterface("chargers", tr("EV chargers"));
        addInterface("evcharger", tr("EV charger"), {"chargers"});
    } else {
        addInterface("evcharger", tr("EV charger"));
    }
    // Placed after the branch because both variants register evcharger and need the same two
    // states. Writing power switches charging on or off, whereas currentPower is a reading and
    // cannot be set.
    addStateType("evcharger", "power", QMetaType::Bool, writable, tr("Charging"), tr("Charging changed"), tr("Enable charging"));
    addStateType("evcharger", "currentPower", QMetaType::Double, readOnly, tr("Current power"), tr("Current power changed"));
    // Kept apart from the first branch so that evcharger has its states before these two entries
    // build on it. Neither adds members of its own; they differ from evcharger by name.
    if (chargerBase) {
        addInterface("evchargerac", tr("EV charger"), {"chargers", "evcharger"});
        addInterface("evchargerdc", tr("EV charger"), {"chargers", "evcharger"});
    }

    addInterface("electricvehicle", tr("Electric cars"));

    addInterface("extendedclosable", tr("Closable things"), {"closable"});
    addStateType("extendedclosable", "moving", QMetaType::Bool, readOnly, tr("Moving"), tr("Moving changed"));

    // Both bases lead back to closable, one through awning and one through extendedclosable, so
    // the same base is reached by two paths. The entry exists to combine the awning kind with the
    // moving state and needs no members itself.
    addInterface("extendedawning", tr("Awnings"), {"awning", "extendedclosable"});

    addInterface("extendedblind", tr("Blinds"), {"blind", "extendedclosable"});

    addInterface("heating", tr("Heating"));
    addStateType("heating", "power", QMetaType::Bool, writable, tr("Heating enabled"), tr("Heating enabled changed"), tr("Enable heating"));
    addStateType("heating", "percentage", QMetaType::Int, writable, tr("Percentage"), tr("Percentage changed"), tr("Set percentage"), 0, 100);

    addInterface("cooling", tr("Cooling"));
    addStateType("cooling", "power", QMetaType::Bool, writable, tr("Cooling enabled"), tr("Cooling enabled changed"), tr("Enable cooling"));
    addStateType("cooling", "percentage", QMetaType::Int, writable, tr("Percentage"), tr("Percentage changed"), tr("Set percentage"), 0, 100);

    addInterface("media", tr("Media"));

    addInterface("mediacontroller", tr("Media controllers"), {"media"});
    // Playback commands are plain actions without parameters. Shuffle and repeat are writable
    // states instead, because they have a current value that can be shown as well as set.
    addActionType("mediacontroller", "play", tr("Start playback"), noParams());
    addActionType("mediacontroller", "stop", tr("Stop playback"), noParams());
    addActionType("mediacontroller", "pause", tr("Pause playback"), noParams());
    addActionType("mediacontroller", "skipBack", tr("Skip back"), noParams());
    addActionType("mediacontroller", "skipNext", tr("Skip next"), noParams());
    addActionType("mediacontroller", "fastForward", tr("Fast forward"), noParams());
    addActionType("mediacontroller", "fastRewind", tr("Fast rewind"), noParams());
    addStateType("mediacontroller", "shuffle", QMetaType::Bool, writable, tr("Shuffle"), tr("Shuffle changed"), tr("Set shuffle"));
    addStateType("mediacontroller", "repeat", QMetaType::Bool, writable, tr("Repeat"), tr("Repeat changed"), tr("Set repeat"));

    // Shared by the two navigation entries, so a direction added here becomes available in both.
    const QVariantList directions = {"up", "down", "left", "right", "enter", "back"};
    addInterface("navigationpad", tr("Navigation pad"));
    addActionType("navigationpad", "navigate", tr("Navigate"),
                  createParamTypes("to", tr("To"), QMetaType::QString, QVariant(), directions));

    // Does not name navigationpad as a base; it declares its own navigate action with a longer
    // list of values. Adding the two lists joins them into a new one: six directions plus menu,
    // info and home make nine, and the shared list stays at six.
    addInterface("extendednavigationpad", tr("Navigation pad with menu"));
    addActionType("extendednavigationpad", "navigate", tr("Navigate"),
                  createParamTypes("to", tr("To"), QMetaType::QString, QVariant(),
                                   directions + QVariantList{"menu", "info", "home"}));

    // Builds on simpleclosable and not on closable, unlike awnings and blinds, so a plain shutter
    // has no stop action. The extended variant below gains stop and the moving state through
    // extendedclosable.
    addInterface("shutter", tr("Shutters"), {"simpleclosable"});

    addInterface("extendedshutter", tr("Shutters"), {"shutter", "extendedclosable"});

    addInterface("smartmeter", tr("Smart meter"));

    addInterface("smartmeterconsumer", tr("Smart meters"), {"smartmeter"});
    addStateType("smartmeterconsumer", "totalEnergyConsumed", QMetaType::Double, readOnly, tr("Total energy consumed"), tr("Total consumed energy changed"));
    addStateType("smartmeterconsumer", "currentPower", QMetaType::Double, readOnly, tr("Current power"), tr("Current power changed"));

    addInterface("smartmeterproducer", tr("Smart meters"), {"smartmeter"});
    addStateType("smartmeterproducer", "totalEnergyProduced", QMetaType::Double, readOnly, tr("Total energy produced"), tr("Total produced energy changed"));
    addStateType("smartmeterproducer", "currentPower", QMetaType::Double, readOnly, tr("Current power"), tr("Current power changed"));

    // Covers meters that count in both directions. It builds on smartmeter directly, not on the
    // consumer and producer entries, and so declares both totals and a single currentPower itself.
    addInterface("energymeter", tr("Smart meters"), {"smartmeter"});
    addStateType("energymeter", "totalEnergyConsumed", QMetaType::Double, readOnly, tr("Total energy consumed"), tr("Total consumed energy changed"));
    addStateType("energymeter", "totalEnergyProduced", QMetaType::Double, readOnly, tr("Total energy produced"), tr("Total produced energy changed"));
    addStateType("energymeter", "currentPower", QMetaType::Double, readOnly, tr("Current power"), tr("Current power changed"));

    addInterface("useraccesscontrol", tr("User access control systems"), {"accesscontrol"});
    addStateType("useraccesscontrol", "users", QMetaType::QStringList, readOnly, tr("Users"), tr("Users changed"));
    // Declares the base interface's event again under the same name, now with the user as a
    // parameter. Keep the name identical to the one in accesscontrol, since that is what makes it
    // the more detailed form of the same event.
    addEventType("useraccesscontrol", "accessGranted", tr("Access granted"), userParam());
    addActionType("useraccesscontrol", "addUser", tr("Add user"), userParam());
    addActionType("useraccesscontrol", "removeUser", tr("Remove user"), userParam());

    addInterface("fingerprintreader", tr("Fingerprint readers"), {"useraccesscontrol"});
    addStateType("fingerprintreader", "users", QMetaType::QStringList, readOnly, tr("Users"), tr("Users changed"));
    addEventType("fingerprintreader", "accessGranted", tr("Access granted"), userAndFingerParams());
    addActionType("fingerprintreader", "addUser", tr("Add user"), userAndFingerParams());
    // Removing takes the user alone, while adding also takes a finger, so the two actions
    // deliberately use different parameter helpers.
    addActionType("fingerprintreader", "removeUser", tr("Remove user"), userParam());

    addInterface("garagedoor", tr("Garage doors"));

    // Names garagedoor but not closable, because a single impulse is all it can send: there are no
    // separate open and close actions. The simple variant that follows has those but reports no
    // state.
    addInterface("impulsegaragedoor", tr("Garage doors"), {"garagedoor"});
    addActionType("impulsegaragedoor", "triggerImpulse", tr("Operate"), noParams());

    addInterface("simplegaragedoor", tr("Garage doors"), {"garagedoor", "closable"});

    addInterface("statefulgaragedoor", tr("Garage doors"), {"garagedoor", "closable"});
    addStateType("statefulgaragedoor", "state", QMetaType::QString, readOnly, tr("State"), tr("State changed"));

    addInterface("extendedstatefulgaragedoor", tr("Garage doors"), {"statefulgaragedoor", "extendedclosable"});

    // Builds on the same two bases as statefulgaragedoor but not on that entry, which is why the
    // state line appears again. The separate flag reports an intermediate position alongside the
    // state text.
    addInterface("garagegate", tr("Garage doors"), {"garagedoor", "closable"});
    addStateType("garagegate", "state", QMetaType::QString, readOnly, tr("State"), tr("State changed"));
    addStateType("garagegate", "intermediatePosition", QMetaType::Bool, readOnly, tr("Intermediate position"), tr("Intermediate position changed"));

    addInterface("humiditysensor", tr("Humidity sensors"), {"sensor"});
    addStateType("humiditysensor", "humidity", QMetaType::Double, readOnly, tr("Humidity"), tr("Humidity changed"));

    addInterface("inputtrigger", tr("Incoming events"));
    addEventType("inputtrigger", "triggered", tr("Triggered"), noParams());

    addInterface("irrigation", tr("Irrigation"), {"power"});

    addInterface("lightsensor", tr("Light sensors"), {"sensor"});
    addStateType("lightsensor", "lightIntensity", QMetaType::Double, readOnly, tr("Light intensity"), tr("Light intensity changed"));

    addInterface("longpressbutton", tr("Buttons"), {"button"});
    addEventType("longpressbutton", "longPressed", tr("Long pressed"), noParams());

    addInterface("mediametadataprovider", tr("Media sources"), {"media"});
    addStateType("mediametadataprovider", "title", QMetaType::QString, readOnly, tr("Title"), tr("Title changed"));
    addStateType("mediametadataprovider", "artist", QMetaType::QString, readOnly, tr("Artist"), tr("Artist changed"));
    addStateType("mediametadataprovider", "collection", QMetaType::QString, readOnly, tr("Collection"), tr("Collection changed"));
    addStateType("mediametadataprovider", "artwork", QMetaType::QString, readOnly, tr("Artwork"), tr("Artwork changed"));

    addInterface("mediaplayer", tr("Media players"), {"media"});
    addStateType("mediaplayer", "playbackStatus", QMetaType::QString, writable, tr("Playback status"), tr("Playback status changed"), tr("Set playback status"));

    addInterface("moisturesensor", tr("Moisture sensors"), {"sensor"});
    addStateType("moisturesensor", "moisture", QMetaType::Double, readOnly, tr("Moisture"), tr("Moisture changed"));

    addInterface("multibutton", tr("Switches"), {"button"});
    // Redeclares the pressed event of button with the name of the button, so that a rule can tell
    // the buttons of one device apart. The base event has no parameters.
    addEventType("multibutton", "pressed", tr("Pressed"),
                 createParamTypes("buttonName", tr("Button name"), QMetaType::QString));

    addInterface("noisesensor", tr("Noise sensors"), {"sensor"});
    addStateType("noisesensor", "noise", QMetaType::Double, readOnly, tr("Noise level"), tr("Noise level changed"));

    addInterface("notifications", tr("Notification services"));
    // The parameter list is built in a variable because createParamTypes starts it with one
    // parameter and the second has to be appended before the list is handed to the action.
    ParamTypes *notifyParams = createParamTypes("title", tr("Title"), QMetaType::QString);
    addParamType(notifyParams, "body", tr("Message body"), QMetaType::QString);
    addActionType("notifications", "notify", tr("Send notification"), notifyParams);

    addInterface("outputtrigger", tr("Outgoing events"));
    addActionType("outputtrigger", "trigger", tr("Trigger"), noParams());

    addInterface("powersocket", tr("Power sockets"));
    addStateType("powersocket", "power", QMetaType::Bool, writable, tr("Powered"), tr("Turned on/off"), tr("Turn on/off"));

    // Gets its press event from button and its writable power state from the power interface, so
    // nothing is declared here. The powersocket entry above takes the other way and declares its
    // own power state.
    addInterface("powerswitch", tr("Power switches"), {"button", "power"});

    addInterface("presencesensor", tr("Presence sensors"), {"sensor"});
    addStateType("presencesensor", "isPresent", QMetaType::Bool, readOnly, tr("Is present"), tr("Presence changed"));

    addInterface("vibrationsensor", tr("Vibration sensors"), {"sensor"});
    // Vibration is reported as an event, a momentary occurrence with no value to read afterwards.
    // Presence, just above, is a state because it lasts and can be queried.
    addEventType("vibrationsensor", "vibrationDetected", tr("Vibration detected"), noParams());

    addInterface("pressuresensor", tr("Pressure sensors"), {"sensor"});
    addStateType("pressuresensor", "pressure", QMetaType::Double, readOnly, tr("Pressure"), tr("Pressure changed"));

    addInterface("smartlock", tr("Smart locks"));
    addStateType("smartlock", "state", QMetaType::QString, readOnly, tr("State"), tr("State changed"));
    addActionType("smartlock", "unlatch", tr("Unlatch"), noParams());

    addInterface("temperaturesensor", tr("Temperature sensors"), {"sensor"});
    addStateType("temperaturesensor", "temperature", QMetaType::Double, readOnly, tr("Temperature"), tr("Temperature has changed"));

    addInterface("thermostat", tr("Thermostats"));
    addStateType("thermostat", "targetTemperature", QMetaType::Double, writable, tr("Target temperature"), tr("Target temperature changed"), tr("Set target temperature"));

    addInterface("ventilation", tr("Ventilation"), {"power"});
    // No minimum or maximum is given, so the defaults of addStateType apply, unlike the 0 to 100
    // passed for volume below.
    addStateType("ventilation", "flowRate", QMetaType::Int, writable, tr("Air flow rate"), tr("Air flow rate changed"), tr("Set air flow rate"));

    addInterface("volumecontroller", tr("Speakers"));
    addStateType("volumecontroller", "mute", QMetaType::Bool, writable, tr("Mute"), tr("Muted"), tr("Mute"));
    addStateType("volumecontroller", "volume", QMetaType::Int, writable, tr("Volume"), tr("Volume changed"), tr("Set volume"), 0, 100);
    // Relative steps exist beside the writable volume state, so a controller can be told to go
    // louder or quieter without first knowing the current level.
    addActionType("volumecontroller", "increaseVolume", tr("Increase volume"), noParams());
    addActionType("volumecontroller", "decreaseVolume", tr("Decrease volume"), noParams());

    addInterface("weather", tr("Weather"));
    // Weather names no base and declares temperature, humidity and pressure itself, so one thing
    // can report them together without counting as a sensor in this table.
    addStateType("weather", "weatherCondition", QMetaType::QString, readOnly, tr("Weather condition"), tr("Weather condition changed"));
    addStateType("weather", "weatherDescription", QMetaType::QString, readOnly, tr("Weather description"), tr("Weather description changed"));
    addStateType("weather", "temperature", QMetaType::Double, readOnly, tr("Temperature"), tr("Temperature changed"));
    addStateType("weather", "humidity", QMetaType::Double, readOnly, tr("Humidity"), tr("Humidity changed"));
    addStateType("weather", "pressure", QMetaType::Double, readOnly, tr("Pressure"), tr("Pressure changed"));
    addStateType("weather", "windSpeed", QMetaType::Double, readOnly, tr("Wind speed"), tr("Wind speed changed"));
    addStateType("weather", "windDirection", QMetaType::Int, readOnly, tr("Wind direction"), tr("Wind direction changed"));

    addInterface("windspeedsensor", tr("Wind speed sensors"), {"sensor"});
    addStateType("windspeedsensor", "windSpeed", QMetaType::Double, readOnly, tr("Wind speed"), tr("Wind speed changed"));

    addInterface("wirelessconnectable", tr("Wireless devices"), {"connectable"});
    addStateType("wirelessconnectable", "signalStrength", QMetaType::UInt, readOnly, tr("Signal strength"), tr("Signal strength changed"));

    addInterface("watersensor", tr("Water sensors"), {"sensor"});
    addStateType("watersensor", "waterDetected", QMetaType::Bool, readOnly, tr("Water detected"), tr("Water detected changed"));

    addInterface("firesensor", tr("Fire sensors"), {"sensor"});
    addStateType("firesensor", "fireDetected", QMetaType::Bool, readOnly, tr("Fire detected"), tr("Fire detected changed"));
}
