import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The EV chargers of the server with how each charges: mode, target, end
// time and the share bought on the spot market, changed through the energy
// experience with the server's answer shown.
FocusScope {
    id: page
    objectName: "chargersPage"

    property Engine engine: null
    readonly property Things things: engine ? engine.thingManager.things : null
    property string title: ""

    // The lists of the energy experience that the cards draw from: the
    // chargers' settings and states, their planned windows and the home
    // storage's limits, as far as this server's version has them (those
    // the experience asked for).
    readonly property var chargerLists: {
        var drawnFrom = ["ZintuEnergy.GetChargingConfigurations", "ZintuEnergy.GetChargingInfos",
                         "ZintuEnergy.GetChargingStates", "ZintuEnergy.GetLockOnUnplug",
                         "ZintuEnergy.GetChargingSchedules", "ZintuEnergy.GetBatteryLevelLimits",
                         "ZintuEnergy.GetBatteryLevelConsideration"]
        var asked = zintuEnergy.listStates
        var lists = drawnFrom.filter(function(key) { return asked[key] !== undefined })
        // Before the experience has asked for them, they are not in either.
        return lists.length > 0 ? lists : drawnFrom.slice(0, 1)
    }
    // Whether they are all in: until then a card draws nothing of them, and
    // offers no change of a charger's settings.
    readonly property bool settingsIn: {
        var states = zintuEnergy.listStates
        return experienceAvailable && !zintuEnergy.fetchingData
                && chargerLists.every(function(key) { return states[key] === ListState.In })
    }

    ZintuEnergy {
        id: zintuEnergy
        objectName: "zintuEnergy"
        engine: page.engine
    }

    // After a reconnect: what the server said before the drop is dropped and
    // fetched again (handing the engine over anew does both).
    function refresh() {
        zintuEnergy.engine = null
        zintuEnergy.engine = Qt.binding(function() { return page.engine })
    }

    // Filtered and sorted by name in C++: this page lives beside the things
    // page, and a script walk over every thing would wrap each one for the
    // garbage collector to mark again and again.
    ThingsProxy {
        id: chargerThings
        objectName: "chargerThings"
        engine: page.engine
        shownInterfaces: ["evcharger"]
    }

    // The experience asks for nothing below "0.4" (compared as text, as the
    // overlay compares it): such a server does not manage charging here.
    readonly property bool experienceAvailable: engine !== null
        && engine.jsonRpcClient.experiences["ZintuEnergy"] !== undefined
        && String(engine.jsonRpcClient.experiences["ZintuEnergy"]) >= "0.4"
    // Compared as text, as the overlay compares it: servers below "1.0"
    // report no charging states.
    readonly property bool chargingStatesAvailable: experienceAvailable
        && String(engine.jsonRpcClient.experiences["ZintuEnergy"]) >= "1.0"

    ThingsProxy {
        id: storageThings
        objectName: "energyStorages"
        engine: page.engine
        shownInterfaces: ["energystorage"]
    }

    // A card keeps what was chosen on it and the answers to what it sent:
    // one is made for each charger in sight, and none is reused.
    ListView {
        id: cardsView
        objectName: "chargerCards"
        anchors.fill: parent
        topMargin: Style.pageMargin
        bottomMargin: Style.pageMargin
        spacing: Style.spacingMedium
        clip: true
        currentIndex: -1
        ScrollBar.vertical: ScrollBar {}
        model: page.experienceAvailable && !zintuEnergy.fetchingData ? chargerThings : null

        header: ColumnLayout {
            width: Math.min(cardsView.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (cardsView.width - width) / 2
            spacing: Style.spacingMedium

            // The cards wait for the energy experience's fetch, and the
            // chargers for the things'.
            ListPlaceholder {
                id: chargersPlaceholder
                objectName: "chargersPlaceholder"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                loading: page.experienceAvailable
                         && (zintuEnergy.fetchingData || (page.engine !== null && page.engine.thingManager.fetchingData))
                count: page.experienceAvailable ? chargerThings.count : 0
                // Settings that could not be loaded are said above the
                // cards, which then show no settings rather than none.
                fetches: page.experienceAvailable ? zintuEnergy : null
                lists: page.chargerLists
                loadingText: qsTr("Loading chargers…")
                emptyText: !page.experienceAvailable ? qsTr("This server does not manage EV charging.")
                                                     : qsTr("This server has no EV chargers.")
            }

            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: running
                running: chargersPlaceholder.loading
            }
        }

        delegate: ChargerCard {
            width: Math.min(cardsView.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (cardsView.width - width) / 2
            objectName: "chargerCard_" + model.name
            thing: page.things ? page.things.getThing(model.id) : null
            energy: zintuEnergy
            energyStorages: storageThings
            panelComplete: page.chargingStatesAvailable
            settingsIn: page.settingsIn
            view: cardsView
        }
    }
}
