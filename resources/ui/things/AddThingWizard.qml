import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Sets up a thing, step by step: its type, a device that the server found
// or parameters typed by hand, its name, then the request its set-up
// method calls for, with the pairing that may follow. Opened with a thing,
// it sets that thing up again: the type is the thing's, the search offers
// only the device that is that thing, and the fields start with its values.
FocusScope {
    id: wizard
    objectName: "addThingWizard"

    property Engine engine: null
    property StackView stack: null
    // The thing to set up again; null for a new thing.
    property Thing thing: null
    // For a thing set up again without pairing: a function(thingClass,
    // descriptor, name, params) that sends the request and returns its
    // command id, whose reply the caller hands to finish(). Without it the
    // thing manager's reconfiguring requests are used, where it has them.
    property var reconfigure: null

    readonly property string title: thing ? qsTr("Set up again") : qsTr("Add thing")
    // After a reconnect the outcome stays on screen, and the choice of a
    // type starts again with the new session's classes; a step in between
    // held classes of the session that ended, and closes.
    readonly property bool keptAcrossReconnect: step === "type" || step === "result"
    property ThingClass thingClass: null
    property ThingDescriptor descriptor: null
    // "type", "discovery", "params", "waiting" or "result".
    property string step: "type"
    // The set-up's requests; the outcome shows as the last step.
    RequestTracker {
        id: setupReplies
        quietSuccess: true
    }
    property var pairingTransactionId: null
    property bool succeeded: false
    property string resultText: ""
    property var addedThingId: null

    readonly property ThingManager manager: engine ? engine.thingManager : null
    readonly property bool connected: engine !== null && engine.jsonRpcClient.connected
    readonly property bool justAdd: thingClass !== null && thingClass.setupMethod === ThingClass.SetupMethodJustAdd
    readonly property bool canDiscover: thingClass !== null && thingClass.createMethods.indexOf("CreateMethodDiscovery") >= 0
    readonly property bool canEnterByHand: thingClass !== null && (thing !== null || thingClass.createMethods.indexOf("CreateMethodUser") >= 0)

    // The categories of the things page.
    readonly property var categories: ["light", "heating", "thermostat", "sensor", "chargers", "evcharger",
                                       "electricvehicle", "smartmeter", "energymeter",
                                       "powersocket", "shutter", "media", "button", "weather", "gateway"]

    ValueFormatter {
        id: formatter
    }

    // The thing may come with the page's properties or be set afterwards.
    property Thing startedWith: null
    property bool completed: false
    function startWithThing() {
        if (!completed || !thing || startedWith === thing)
            return
        startedWith = thing
        discoveryProxy.filterThingId = thing.id
        choose(thing.thingClass)
    }
    onThingChanged: startWithThing()
    Component.onCompleted: {
        completed = true
        startWithThing()
    }

    function choose(chosenClass) {
        thingClass = chosenClass
        descriptor = null
        if (canDiscover) {
            step = "discovery"
            // Without params to give, the search starts at once.
            if (!thingClass.discoveryParamTypes || thingClass.discoveryParamTypes.rowCount() === 0)
                search()
        } else {
            enterByHand()
        }
    }

    function search() {
        discovery.discoverThings(thingClass.id, discoveryParams.values())
    }

    function pick(found) {
        descriptor = found
        step = "params"
        thingParams.prefill()
        nameField.text = found.name
    }

    function enterByHand() {
        descriptor = null
        step = "params"
        thingParams.prefill()
        nameField.text = thing ? thing.name : thingClass.displayName
    }

    function send() {
        var name = nameField.text.trim()
        var params = thingParams.values()
        var commandId = -1
        if (!justAdd) {
            commandId = descriptor ? manager.pairDiscoveredThing(descriptor.id, params, name)
                      : thing ? manager.rePairThing(thing.id, params, name)
                      : manager.pairThing(thingClass.id, params, name)
        } else if (thing) {
            if (reconfigure)
                commandId = reconfigure(thingClass, descriptor, name, params)
            else if (descriptor && manager.reconfigureDiscoveredThing)
                commandId = manager.reconfigureDiscoveredThing(descriptor.id, params)
            else if (manager.reconfigureThing)
                commandId = manager.reconfigureThing(thing.id, params)
        } else {
            commandId = descriptor ? manager.addDiscoveredThing(thingClass.id, descriptor.id, name, params)
                      : manager.addThing(thingClass.id, name, params)
        }
        if (!setupReplies.send(commandId, title)) {
            finish(-1, null, "")
            return
        }
        step = "waiting"
    }

    // Ends the set-up with the outcome of its last request, which the
    // request tracker has just settled where a reply ends it: an error, and
    // the thing on success.
    function finish(thingError, thingId, displayMessage) {
        pairingDialog.close()
        pairingDialog.problem = ""
        var replyOutcome = ReplyInDelivery.outcome(thingError === Thing.ThingErrorNoError)
        succeeded = replyOutcome === ReplyInDelivery.Done
        var reason = formatter.thingErrorText(thingError, displayMessage)
        if (succeeded)
            resultText = displayMessage.length > 0 ? displayMessage
                       : thing ? qsTr("The thing is set up again.") : qsTr("The thing has been added.")
        else if (replyOutcome === ReplyInDelivery.Lost || replyOutcome === ReplyInDelivery.Unreadable)
            resultText = setupReplies.text
        else if (reason.length > 0)
            resultText = reason
        else if (!connected)
            resultText = qsTr("The connection to the server was lost. The set-up did not finish.")
        else
            resultText = ReplyInDelivery.serverReason().length > 0 ? ReplyInDelivery.serverReason()
                                                                   : qsTr("The server did not take the request.")
        addedThingId = succeeded ? thingId : null
        setupReplies.clear()
        step = "result"
        showAddedThing()
    }

    // On success the thing's own page takes the wizard's place, once the
    // thing is listed.
    function showAddedThing() {
        if (!succeeded || !addedThingId || !stack || thing)
            return
        var added = manager ? manager.things.getThing(addedThingId) : null
        if (added)
            stack.replace(wizard, "ThingPage.qml", {"thing": added, "engine": engine})
    }

    Connections {
        target: wizard.manager
        ignoreUnknownSignals: true
        function onAddThingReply(commandId, thingError, thingId, displayMessage) {
            if (wizard.settle(commandId, thingError, displayMessage))
                wizard.finish(thingError, thingId, displayMessage)
        }
        function onPairThingReply(commandId, thingError, pairingTransactionId, setupMethod, displayMessage, oAuthUrl) {
            if (!wizard.settle(commandId, thingError, displayMessage))
                return
            if (thingError !== Thing.ThingErrorNoError) {
                wizard.finish(thingError, null, displayMessage)
                return
            }
            if (!pairingDialog.handles(setupMethod)) {
                console.warn("The set-up method", setupMethod, "is not supported")
                wizard.finish(Thing.ThingErrorSetupMethodNotSupported, null,
                              qsTr("This kind of pairing is not supported by this app."))
                return
            }
            wizard.pairingTransactionId = pairingTransactionId
            pairingDialog.begin(setupMethod, displayMessage, oAuthUrl)
        }
        function onConfirmPairingReply(commandId, thingError, thingId, displayMessage) {
            if (!wizard.settle(commandId, thingError, displayMessage))
                return
            // Refused credentials are asked for again, and so is a refused
            // sign-in, whose dialog stays open: the server has ended that
            // pairing, so a new one starts, and the pairing dialog says why
            // it asks again.
            if (thingError !== Thing.ThingErrorNoError && wizard.connected
                    && (thingError === Thing.ThingErrorAuthenticationFailure || pairingDialog.oAuth)) {
                pairingDialog.problem = formatter.thingErrorText(thingError, displayMessage)
                wizard.send()
                return
            }
            wizard.finish(thingError, thingId, displayMessage)
        }
        function onReconfigureThingReply(commandId, thingError, displayMessage) {
            if (wizard.settle(commandId, thingError, displayMessage))
                wizard.finish(thingError, wizard.thing ? wizard.thing.id : null, displayMessage)
        }
    }

    // Ends a request of the wizard's; false for one that is not its own.
    function settle(commandId, thingError, displayMessage) {
        if (!setupReplies.isPending(commandId))
            return false
        setupReplies.settle(commandId, ReplyInDelivery.outcome(thingError === Thing.ThingErrorNoError),
                            formatter.thingErrorText(thingError, displayMessage))
        return true
    }

    Connections {
        target: wizard.manager ? wizard.manager.things : null
        function onCountChanged() { wizard.showAddedThing() }
    }

    // A pairing that waits for the person ends when the link goes: the
    // server forgets its transactions with the session.
    onConnectedChanged: {
        if (!connected && pairingDialog.opened)
            finish(-1, null, "")
    }

    ThingClassesProxy {
        id: classes
        objectName: "thingClassesProxy"
        engine: wizard.engine
        filterString: searchField.text.trim()
        filterInterface: chips.chosen
        matchEquivalentInterfaces: true
        groupByInterface: true
    }

    InterfacesModel {
        id: classInterfaces
        engine: wizard.engine
        shownInterfaces: wizard.categories
    }

    ThingDiscovery {
        id: discovery
        objectName: "thingDiscovery"
        engine: wizard.engine
    }

    ThingDiscoveryProxy {
        id: discoveryProxy
        objectName: "discoveryProxy"
        thingDiscovery: discovery
        showAlreadyAdded: wizard.thing !== null
        showNew: wizard.thing === null
    }

    ColumnLayout {
        width: Math.min(parent.width, Style.contentWidth)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        // --- The type
        ColumnLayout {
            objectName: "typeStep"
            visible: wizard.step === "type"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            TextField {
                id: searchField
                objectName: "thingClassSearch"
                Layout.fillWidth: true
                Layout.margins: Style.spacingMedium
                placeholderText: qsTr("Search by type or maker")
                selectByMouse: true
                Component.onCompleted: if (wizard.step === "type") forceActiveFocus()
            }

            Flow {
                id: chips
                objectName: "typeChips"
                property string chosen: ""
                Layout.fillWidth: true
                Layout.leftMargin: Style.spacingMedium
                Layout.rightMargin: Style.spacingMedium
                Layout.bottomMargin: Style.spacingSmall
                spacing: Style.spacingSmall
                Repeater {
                    model: classInterfaces
                    delegate: FilterChip {
                        required property var model
                        objectName: "typeChip_" + model.name
                        // One type at a time: the chips follow the choice.
                        checkable: false
                        checked: chips.chosen === model.name
                        text: formatter.groupName(model.name)
                        onClicked: chips.chosen = chips.chosen === model.name ? "" : model.name
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                Layout.margins: Style.spacingHuge
                visible: classList.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Style.secondaryColor
                text: qsTr("No type of thing matches.")
            }

            ListView {
                id: classList
                objectName: "thingClassList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: classes
                ScrollBar.vertical: ScrollBar {}
                section.property: "baseInterface"
                section.delegate: SectionLabel {
                    width: classList.width
                    text: formatter.groupName(section)
                    textFormat: Text.PlainText
                }
                delegate: ItemDelegate {
                    id: classRow
                    required property int index
                    required property var model
                    readonly property ThingClass thingClass: classes.get(index)
                    readonly property var vendor: thingClass && wizard.manager
                                                  ? wizard.manager.vendors.getVendor(thingClass.vendorId) : null
                    objectName: "thingClassRow_" + (thingClass ? thingClass.name : "")
                    width: classList.width
                    contentItem: ColumnLayout {
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: classRow.model.displayName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: classRow.vendor ? classRow.vendor.displayName : ""
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    onClicked: wizard.choose(thingClass)
                }
            }
        }

        // --- The search
        ColumnLayout {
            objectName: "discoveryStep"
            visible: wizard.step === "discovery"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Style.spacingMedium
            spacing: Style.spacing

            Label {
                Layout.fillWidth: true
                text: wizard.thingClass ? wizard.thingClass.displayName : ""
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
            }

            ParamForm {
                id: discoveryParams
                objectName: "discoveryParams"
                Layout.fillWidth: true
                Layout.fillHeight: false
                paramTypes: wizard.thingClass ? wizard.thingClass.discoveryParamTypes : null
            }

            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "searchButton"
                    text: discovery.count > 0 || discovery.displayMessage.length > 0 ? qsTr("Search again") : qsTr("Search")
                    enabled: !discovery.busy && wizard.connected
                    onClicked: wizard.search()
                }
                BusyIndicator {
                    objectName: "searchBusy"
                    running: discovery.busy
                    visible: running
                    Layout.preferredHeight: Style.smallControlHeight
                    Layout.preferredWidth: Style.smallControlHeight
                }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "enterByHandButton"
                    flat: true
                    visible: wizard.canEnterByHand
                    text: qsTr("Enter by hand")
                    onClicked: wizard.enterByHand()
                }
            }

            Label {
                id: discoveryMessage
                objectName: "discoveryMessage"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: Style.secondaryColor
                visible: text.length > 0
                text: discovery.busy ? qsTr("Searching…")
                      : discoveryProxy.count > 0 || searchFailure.failure.length > 0 ? ""
                      : discovery.displayMessage.length > 0 ? discovery.displayMessage
                      : discovery.count > 0 || searched ? qsTr("No new device was found.") : ""
                property bool searched: false
                Connections {
                    target: discovery
                    function onDiscoverThingsReply() { discoveryMessage.searched = true }
                }
            }

            // A search that failed found nothing only as far as it went.
            ListPlaceholder {
                id: searchFailure
                objectName: "discoveryFailure"
                Layout.fillWidth: true
                visible: !discovery.busy && failure.length > 0
                fetches: discovery
                count: discoveryProxy.count
            }

            ListView {
                id: foundList
                objectName: "discoveredList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: discoveryProxy
                ScrollBar.vertical: ScrollBar {}
                delegate: ItemDelegate {
                    id: foundRow
                    required property int index
                    required property var model
                    objectName: "discoveredRow_" + model.name
                    width: foundList.width
                    contentItem: ColumnLayout {
                        spacing: 0
                        Label {
                            Layout.fillWidth: true
                            text: foundRow.model.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: foundRow.model.description
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                            font.pixelSize: Style.fontSizeSmall
                        }
                    }
                    onClicked: wizard.pick(discoveryProxy.get(index))
                }
            }
        }

        // --- Name and params
        ColumnLayout {
            objectName: "paramsStep"
            visible: wizard.step === "params"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Flickable {
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: paramsColumn.implicitHeight + Style.spacingHuge
                clip: true
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: paramsColumn
                    x: Style.spacingMedium
                    y: Style.spacingMedium
                    width: parent.width - 2 * Style.pageMargin
                    spacing: Style.spacing

                    Label {
                        Layout.fillWidth: true
                        text: wizard.descriptor ? qsTr("%1, found by the server").arg(wizard.descriptor.name)
                              : wizard.thingClass ? wizard.thingClass.displayName : ""
                        textFormat: Text.PlainText
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Label {
                        text: qsTr("Name")
                        color: Style.secondaryColor
                        font.pixelSize: Style.fontSizeSmall
                    }
                    TextField {
                        id: nameField
                        objectName: "thingNameField"
                        Layout.fillWidth: true
                        selectByMouse: true
                    }
                    ParamForm {
                        id: thingParams
                        objectName: "thingParams"
                        Layout.fillWidth: true
                        // Found values come with their device; a thing set up
                        // again keeps its own.
                        paramTypes: wizard.thingClass ? wizard.thingClass.paramTypes : null
                        function prefill() {
                            initialValues = wireFormOf(wizard.descriptor ? wizard.descriptor.params
                                                       : wizard.thing ? wizard.thing.params : null)
                        }
                    }
                }
            }

            // Outside the scrolling form, so that it is always at hand.
            Button {
                objectName: "sendThingButton"
                Layout.alignment: Qt.AlignRight
                Layout.margins: Style.spacingMedium
                highlighted: true
                enabled: wizard.connected && (wizard.thing !== null || nameField.text.trim().length > 0)
                text: wizard.thing ? qsTr("Set up") : wizard.justAdd ? qsTr("Add") : qsTr("Pair")
                onClicked: wizard.send()
            }
        }

        // --- Waiting for the server
        Item {
            objectName: "waitingStep"
            visible: wizard.step === "waiting"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Column {
                anchors.centerIn: parent
                spacing: Style.spacing
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: wizard.step === "waiting"
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: pairingDialog.opened ? qsTr("Pairing…") : qsTr("Waiting for the server…")
                    color: Style.secondaryColor
                }
            }
        }

        // --- The outcome
        ColumnLayout {
            objectName: "resultStep"
            visible: wizard.step === "result"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Style.spacingHuge
            spacing: Style.spacingMedium
            Label {
                Layout.fillWidth: true
                text: wizard.succeeded ? qsTr("Done") : qsTr("The set-up failed")
                font.bold: true
                font.pixelSize: Style.fontSizeSubtitle
                color: wizard.succeeded ? Style.foregroundColor : Style.errorColor
            }
            Label {
                objectName: "resultMessage"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: wizard.resultText
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button {
                    objectName: "tryAgainButton"
                    visible: !wizard.succeeded && wizard.thingClass !== null
                    flat: true
                    text: qsTr("Try again")
                    onClicked: wizard.step = "params"
                }
                Button {
                    objectName: "closeWizardButton"
                    highlighted: true
                    text: qsTr("Close")
                    onClicked: if (wizard.stack) wizard.stack.pop()
                }
            }
            Item { Layout.fillHeight: true }
        }
    }

    PairingDialog {
        id: pairingDialog
        onConfirmed: function(secret, username) {
            if (!setupReplies.send(wizard.manager.confirmPairing(wizard.pairingTransactionId, secret, username),
                                   wizard.title))
                wizard.finish(-1, null, "")
        }
        onCanceled: wizard.finish(Thing.ThingErrorSetupFailed, null, qsTr("The pairing was canceled."))
        completesOAuth: function(address, signInAddress) {
            return wizard.manager ? wizard.manager.completesOAuthPairing(address, signInAddress) : false
        }
        opensOAuth: function(address) { return wizard.manager ? wizard.manager.opensOAuthSignIn(address) : false }
    }
}
