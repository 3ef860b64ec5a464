import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"
import "../rules"

// One thing: its states (writable ones with a control that executes the
// state's set action), its actions and its events.
FocusScope {
    id: page
    objectName: "thingPage"

    property Thing thing: null
    property Engine engine: null
    // Kept while the thing object is gone during a reconnect, so that the
    // page can be given the new one.
    property string thingId: ""
    property string thingName: ""
    function rememberThing() {
        if (thing) {
            thingId = thing.id.toString()
            thingName = thing.name
        }
    }
    onThingChanged: rememberThing()
    Component.onCompleted: rememberThing()
    readonly property string title: thing ? thing.name : thingName

    ValueFormatter {
        id: formatter
    }

    // The answers to the page's actions, over the foot of the page.
    RequestTracker {
        id: actionReplies
    }

    // The command id of the action sent; -1 when none went out.
    function execute(actionTypeId, params, label) {
        var commandId = engine.thingManager.executeAction(thing.id, actionTypeId, params)
        actionReplies.send(commandId, label)
        return commandId
    }

    // A writable state is set by the action that carries the state's id,
    // with one param of that id.
    function setState(stateType, value) {
        return execute(stateType.id, [{"paramTypeId": stateType.id, "value": value}], stateType.displayName)
    }

    // Every answer to an action, for the state controls: each shows its
    // state again once the request it sent is answered.
    signal actionAnswered(int commandId)

    Connections {
        target: page.engine ? page.engine.thingManager : null
        function onExecuteActionReply(commandId, thingError, displayMessage) {
            actionReplies.settle(commandId, ReplyInDelivery.outcome(thingError === Thing.ThingErrorNoError),
                                 formatter.thingErrorText(thingError, displayMessage))
            page.actionAnswered(commandId)
        }
        function onConnectIOReply(commandId, thingError) { page.settleLink(commandId, thingError) }
        function onDisconnectIOReply(commandId, thingError) { page.settleLink(commandId, thingError) }
    }

    function settleLink(commandId, thingError) {
        linkReplies.settle(commandId, ReplyInDelivery.outcome(thingError === Thing.ThingErrorNoError),
                           formatter.thingErrorText(thingError))
    }

    // The answers to new and removed IO links, beside the links.
    RequestTracker {
        id: linkReplies
        quietSuccess: true
    }

    ConfirmationDialog {
        id: unlinkDialog
        objectName: "removeIOLinkDialog"
    }

    ThingModel {
        id: thingModel
        thing: page.thing
    }

    StackView.onActivated: if (!page.activeFocus) rows.forceActiveFocus()

    TagWatcher {
        id: favoriteWatcher
        tags: page.engine ? page.engine.tagsManager.tags : null
        thingId: page.thing ? page.thing.id : "{00000000-0000-0000-0000-000000000000}"
        tagId: "favorites"
    }

    // A wide window keeps the names near their controls: one centred column.
    ColumnLayout {
        width: Math.min(parent.width, 960)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        // Whether the thing is a favourite is in the tags: until they are
        // in, it is not known, and the button would tag it anew.
        ListPlaceholder {
            id: favoriteState
            objectName: "favoritePlaceholder"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingLarge
            Layout.rightMargin: Style.spacingLarge
            horizontalAlignment: Text.AlignRight
            fetches: page.engine ? page.engine.tagsManager : null
            lists: ["tags"]
            count: 1
            loadingText: qsTr("Loading favourites…")
        }

        // A new favourite goes to the end, behind those the user placed.
        Button {
            objectName: "favoriteButton"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: Style.spacing
            visible: favoriteState.isIn
            flat: true
            enabled: page.thing !== null && page.engine !== null
            icon.source: "qrc:/ui/icons/star.svg"
            icon.color: favoriteWatcher.tag ? Style.accentColor : Style.secondaryColor
            text: favoriteWatcher.tag ? qsTr("Remove from favourites") : qsTr("Add to favourites")
            onClicked: {
                if (favoriteWatcher.tag)
                    page.engine.tagsManager.untagThing(page.thing.id.toString(), "favorites")
                else
                    page.engine.tagsManager.tagThing(page.thing.id.toString(), "favorites", "100000")
            }
        }

        // An irrigation thing can be watered once.
        Loader {
            objectName: "irrigationOneShotLoader"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingLarge
            Layout.rightMargin: Style.spacingLarge
            active: page.thing !== null && page.thing.thingClass.interfaces.indexOf("irrigation") >= 0
            visible: active
            sourceComponent: IrrigationOneShot {
                engine: page.engine
                thing: page.thing
            }
        }

        ListView {
            id: rows
            objectName: "thingModelList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: thingModel
            ScrollBar.vertical: ScrollBar {}
            // Tab goes on to the controls of the rows.
            activeFocusOnTab: true
            keyNavigationEnabled: false
            // The last rows can be scrolled out from under an answer.
            bottomMargin: actionAnswer.shown ? actionAnswer.height + Style.spacingHuge : 0
            footer: linksAndLogging

            section.property: "type"
            section.delegate: SectionLabel {
                width: rows.width
                text: Number(section) === ThingModel.TypeStateType ? qsTr("States")
                      : Number(section) === ThingModel.TypeActionType ? qsTr("Actions") : qsTr("Events")
            }

            delegate: Loader {
                width: rows.width
                readonly property string rowId: model.id
                readonly property string rowDisplayName: model.displayName
                readonly property bool rowWritable: model.writable
                sourceComponent: model.type === ThingModel.TypeStateType ? stateRow
                               : model.type === ThingModel.TypeActionType ? actionRow : eventRow
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Style.spacing
            spacing: Style.spacing

            Button {
                objectName: "thingSettingsButton"
                text: qsTr("Settings")
                enabled: page.thing !== null
                onClicked: page.StackView.view.push(Qt.resolvedUrl("ThingSettingsPage.qml"),
                                                    {"thing": page.thing, "engine": page.engine, "stack": page.StackView.view})
            }

            Button {
                objectName: "thingHistoryButton"
                text: qsTr("History")
                enabled: page.thing !== null
                onClicked: page.StackView.view.push(Qt.resolvedUrl("../logs/ThingHistoryPage.qml"),
                                                    {"thing": page.thing, "engine": page.engine, "stack": page.StackView.view})
            }

            // Only a device with an NFC adapter can write tags.
            Button {
                objectName: "writeNfcTagButton"
                visible: NfcHelper.isAvailable
                text: qsTr("Write NFC tag")
                onClicked: page.StackView.view.push(Qt.resolvedUrl("NfcWritePage.qml"), {"thing": page.thing, "engine": page.engine})
            }
        }
    }

    Component {
        id: stateRow
        ItemDelegate {
            id: stateDelegate
            objectName: "stateRow_" + (stateType ? stateType.name : "")
            readonly property StateType stateType: page.thing ? page.thing.thingClass.stateTypes.getStateType(parent.rowId) : null
            readonly property State state: page.thing && stateType ? page.thing.state(stateType.id) : null
            readonly property bool writable: parent.rowWritable
            // A control shows its value itself; a flag's switch keeps the
            // word beside it (an unknown flag's control says so itself).
            readonly property bool known: state !== null && state.value !== undefined && state.value !== null
            readonly property bool valueShown: !writable || (known && stateType !== null && String(stateType.type).toLowerCase() === "bool"
                                                              && stateType.possibleValues.length === 0)
            hoverEnabled: false
            focusPolicy: Qt.NoFocus
            contentItem: GridLayout {
                // Narrow windows put the control under the name, so that
                // neither is clipped.
                columns: stateDelegate.width < 480 && stateDelegate.writable && !stateDelegate.valueShown ? 1 : 3
                columnSpacing: Style.spacingMedium
                rowSpacing: Style.spacingTiny
                Label {
                    objectName: "stateCaption"
                    Layout.fillWidth: true
                    text: stateDelegate.stateType ? stateDelegate.stateType.displayName : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                }
                Label {
                    objectName: "stateValue"
                    visible: stateDelegate.valueShown
                    text: formatter.stateText(stateDelegate.stateType, stateDelegate.state ? stateDelegate.state.value : undefined)
                    textFormat: Text.PlainText
                    color: Style.secondaryColor
                }
                ParamEditor {
                    id: stateEditor
                    objectName: "stateEditor"
                    visible: stateDelegate.writable
                    Layout.fillWidth: parent.columns === 1
                    Layout.preferredWidth: implicitWidth
                    Layout.maximumWidth: parent.columns === 1 ? -1 : Math.max(200, stateDelegate.width * 0.55)
                    paramType: stateDelegate.stateType
                    value: stateDelegate.state ? stateDelegate.state.value : undefined
                    live: true
                    onEdited: function(newValue) { stateEditor.awaitAnswer(page.setState(stateDelegate.stateType, newValue)) }
                    Connections {
                        target: page
                        function onActionAnswered(commandId) { stateEditor.answered(commandId) }
                    }
                }
            }
        }
    }

    Component {
        id: actionRow
        ItemDelegate {
            id: actionDelegate
            objectName: "actionRow_" + (actionType ? actionType.name : "")
            readonly property ActionType actionType: page.thing ? page.thing.thingClass.actionTypes.getActionType(parent.rowId) : null
            contentItem: RowLayout {
                Label {
                    Layout.fillWidth: true
                    text: actionDelegate.actionType ? actionDelegate.actionType.displayName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Label {
                    text: actionDelegate.actionType && actionDelegate.actionType.paramTypes.count > 0 ? qsTr("Set…") : qsTr("Run")
                    objectName: "actionRunText"
                    color: Style.accentColor
                    font.bold: true
                }
            }
            focusPolicy: Qt.StrongFocus
            highlighted: visualFocus
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                if (actionType.paramTypes.count === 0) {
                    page.execute(actionType.id, [], actionType.displayName)
                } else {
                    actionDialog.actionType = actionType
                    actionDialog.open()
                }
            }
        }
    }

    Component {
        id: eventRow
        ItemDelegate {
            id: eventDelegate
            readonly property EventType eventType: page.thing ? page.thing.thingClass.eventTypes.getEventType(parent.rowId) : null
            property string lastSeen: ""
            hoverEnabled: false
            contentItem: RowLayout {
                Label {
                    Layout.fillWidth: true
                    text: eventDelegate.eventType ? eventDelegate.eventType.displayName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Label {
                    text: eventDelegate.lastSeen.length > 0 ? qsTr("last at %1").arg(eventDelegate.lastSeen) : qsTr("not seen yet")
                    color: Style.secondaryColor
                }
            }
            Connections {
                target: page.thing
                function onEventTriggered(eventTypeId, params) {
                    if (eventDelegate.eventType && String(eventTypeId) === String(eventDelegate.eventType.id))
                        eventDelegate.lastSeen = new Date().toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
                }
            }
        }
    }

    // The rules that involve this thing.
    RulesFilterModel {
        id: thingRules
        objectName: "thingRules"
        rules: page.engine ? page.engine.ruleManager.rules : null
        filterThingId: page.thing ? page.thing.id : "{00000000-0000-0000-0000-000000000000}"
    }

    RuleRequests {
        id: ruleRequests
        engine: page.engine
    }

    // Switching and removing rules is for accounts that may change them.
    AdminPageAccess {
        id: ruleAccess
        permissions: page.engine ? page.engine.jsonRpcClient.permissions : 0
    }

    StateTypesProxy {
        id: ioStates
        objectName: "ioStates"
        stateTypes: page.thing ? page.thing.thingClass.stateTypes : null
        digitalInputs: true
        digitalOutputs: true
        analogInputs: true
        analogOutputs: true
    }

    Component {
        id: linksAndLogging
        Column {
            width: rows.width

            SectionLabel {
                visible: ioStates.count > 0
                text: qsTr("IO links")
            }
            // Links that are not in are neither "not linked" nor a link, and
            // none is made or removed over them.
            ListPlaceholder {
                id: ioLinksPlaceholder
                objectName: "ioLinksPlaceholder"
                x: Style.spacingLarge
                width: parent.width - 2 * Style.spacingLarge
                visible: ioStates.count > 0 && text.length > 0
                count: ioStates.count
                fetches: page.engine ? page.engine.thingManager : null
                lists: ["ioConnections"]
                loadingText: qsTr("Loading IO links…")
            }
            Repeater {
                model: ioStates
                delegate: ItemDelegate {
                    id: ioRow
                    required property int index
                    readonly property StateType stateType: ioStates.get(index)
                    readonly property bool isInput: stateType !== null && (stateType.ioType === Types.IOTypeDigitalInput
                                                                           || stateType.ioType === Types.IOTypeAnalogInput)
                    readonly property IOConnection link: isInput ? inputWatcher.ioConnection : outputWatcher.ioConnection
                    readonly property Thing other: link && page.engine
                                                   ? page.engine.thingManager.things.getThing(isInput ? link.outputThingId : link.inputThingId)
                                                   : null
                    readonly property StateType otherState: other && link
                                                            ? other.thingClass.stateTypes.getStateType(isInput ? link.outputStateTypeId : link.inputStateTypeId)
                                                            : null
                    objectName: "ioRow_" + (stateType ? stateType.name : "")
                    width: parent.width
                    hoverEnabled: false
                    focusPolicy: Qt.NoFocus

                    IOInputConnectionWatcher {
                        id: inputWatcher
                        ioConnections: page.engine ? page.engine.thingManager.ioConnections : null
                        inputThingId: page.thing ? page.thing.id : "{00000000-0000-0000-0000-000000000000}"
                        inputStateTypeId: ioRow.stateType ? ioRow.stateType.id : "{00000000-0000-0000-0000-000000000000}"
                    }
                    IOOutputConnectionWatcher {
                        id: outputWatcher
                        ioConnections: page.engine ? page.engine.thingManager.ioConnections : null
                        outputThingId: page.thing ? page.thing.id : "{00000000-0000-0000-0000-000000000000}"
                        outputStateTypeId: ioRow.stateType ? ioRow.stateType.id : "{00000000-0000-0000-0000-000000000000}"
                    }

                    contentItem: RowLayout {
                        spacing: Style.spacingMedium
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 0
                            Label {
                                Layout.fillWidth: true
                                text: ioRow.stateType ? ioRow.stateType.displayName : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                            }
                            Label {
                                objectName: "ioLinkText"
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Style.secondaryColor
                                font.pixelSize: Style.fontSizeSmall
                                text: !ioLinksPlaceholder.isIn ? ""
                                      : !ioRow.link ? qsTr("Not linked")
                                      : (ioRow.link.inverted ? qsTr("%1 (inverted)") : "%1")
                                        .arg((ioRow.isInput ? "→ " : "← ")
                                             + (ioRow.other ? ioRow.other.name : qsTr("unknown thing"))
                                             + (ioRow.otherState ? ": " + ioRow.otherState.displayName : ""))
                            }
                        }
                        Button {
                            objectName: ioRow.link ? "ioUnlinkButton" : "ioLinkButton"
                            visible: ioLinksPlaceholder.isIn
                            flat: true
                            text: ioRow.link ? qsTr("Remove link") : qsTr("Link…")
                            onClicked: {
                                if (ioRow.link) {
                                    var linkId = ioRow.link.id
                                    var label = ioRow.stateType ? ioRow.stateType.displayName : ""
                                    unlinkDialog.ask(qsTr("Remove link"),
                                                     qsTr("“%1” will no longer follow or drive the linked thing.").arg(label),
                                                     qsTr("Remove link"), function() {
                                                         linkReplies.send(page.engine.thingManager.disconnectIO(linkId), label)
                                                     })
                                } else {
                                    ioLinkDialog.stateType = ioRow.stateType
                                    ioLinkDialog.open()
                                }
                            }
                        }
                    }
                }
            }

            Banner {
                objectName: "ioLinkAnswer"
                x: Style.spacingLarge
                width: parent.width - 2 * Style.spacingLarge
                tracker: linkReplies
            }

            SectionLabel {
                text: qsTr("Rules")
            }
            ListPlaceholder {
                objectName: "thingRulesPlaceholder"
                x: Style.spacingLarge
                width: parent.width - 2 * Style.spacingLarge
                count: thingRules.count
                fetches: page.engine ? page.engine.ruleManager : null
                // Which rules involve the thing is in their details.
                lists: ["rules", "details"]
                loading: page.engine !== null && page.engine.ruleManager.fetchingData
                loadingText: qsTr("Loading rules…")
                emptyText: qsTr("No rule involves this thing.")
            }
            // A server may hold thousands of rules on one thing.
            InlineList {
                objectName: "thingRuleList"
                width: parent.width
                maxHeight: rows.height
                model: thingRules
                delegate: RuleRow {
                    required property int index
                    width: ListView.view.width
                    rule: thingRules.get(index)
                    requests: ruleRequests
                    changeable: ruleAccess.allowed.ruleSetup
                }
            }
            // The answers to the switches and removals of these rules.
            Banner {
                objectName: "thingRulesAnswer"
                x: Style.spacingLarge
                width: parent.width - 2 * Style.spacingLarge
                tracker: ruleRequests.tracker
            }
            Button {
                objectName: "thingNewRuleButton"
                x: Style.spacing
                flat: true
                enabled: page.thing !== null
                text: qsTr("New rule for this thing")
                icon.source: "qrc:/ui/icons/add.svg"
                onClicked: page.StackView.view.push(Qt.resolvedUrl("../rules/NewRulePage.qml"),
                                                    {"engine": page.engine,
                                                     "filterInterfaceNames": page.thing.thingClass.interfaces})
            }

            SectionLabel {
                text: qsTr("Logged by the server")
            }
            Repeater {
                model: page.thing ? page.thing.thingClass.stateTypes : null
                delegate: LoggingSwitch {
                    required property string name
                    required property string displayName
                    objectName: "logState_" + name
                    width: parent.width
                    engine: page.engine
                    thing: page.thing
                    kind: "state"
                    typeId: page.thing.thingClass.stateTypes.findByName(name).id
                    loggedIds: page.thing ? page.thing.loggedStateTypeIds : []
                    label: qsTr("State: %1").arg(displayName)
                }
            }
            Repeater {
                model: page.thing ? page.thing.thingClass.eventTypes : null
                delegate: LoggingSwitch {
                    required property string name
                    required property string displayName
                    objectName: "logEvent_" + name
                    width: parent.width
                    engine: page.engine
                    thing: page.thing
                    kind: "event"
                    typeId: page.thing.thingClass.eventTypes.findByName(name).id
                    loggedIds: page.thing ? page.thing.loggedEventTypeIds : []
                    label: qsTr("Event: %1").arg(displayName)
                }
            }
            Repeater {
                model: page.thing ? page.thing.thingClass.actionTypes : null
                delegate: LoggingSwitch {
                    required property string name
                    required property string displayName
                    objectName: "logAction_" + name
                    width: parent.width
                    engine: page.engine
                    thing: page.thing
                    kind: "action"
                    typeId: page.thing.thingClass.actionTypes.findByName(name).id
                    loggedIds: page.thing ? page.thing.loggedActionTypeIds : []
                    label: qsTr("Action: %1").arg(displayName)
                }
            }
        }
    }

    IOLinkDialog {
        id: ioLinkDialog
        engine: page.engine
        thing: page.thing
        onLinkRequested: function(commandId, label) { linkReplies.send(commandId, label) }
    }

    Feedback {
        id: actionAnswer
        objectName: "actionAnswer"
        tracker: actionReplies
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: Style.spacingMedium
        width: Math.min(parent.width - 2 * Style.pageMargin, 560)
    }

    ActionDialog {
        id: actionDialog
        objectName: "actionDialog"
        onExecuteRequested: function(actionType, params) { page.execute(actionType.id, params, actionType.displayName) }
    }
}
