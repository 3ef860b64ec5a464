import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Adds one tile to a dashboard (or a folder of it): first its kind, then
// what it shows.
Page {
    id: page
    objectName: "tileWizardPage"
    title: qsTr("Add tile")

    property Engine engine: null
    property DashboardModel dashboard: null
    property StackView stack: StackView.view
    property string kind: ""
    // The chosen kind's title, as its row in the list of kinds gave it.
    property string kindTitle: ""

    readonly property var kinds: [
        {"kind": "thing", "title": qsTr("Thing"), "icon": "things", "text": qsTr("Opens a thing's page")},
        {"kind": "folder", "title": qsTr("Folder"), "icon": "folder", "text": qsTr("A grid of further tiles")},
        {"kind": "graph", "title": qsTr("Graph"), "icon": "chart", "text": qsTr("A state's values over the last day")},
        {"kind": "scene", "title": qsTr("Scene"), "icon": "play", "text": qsTr("Runs a rule's actions")},
        {"kind": "webview", "title": qsTr("Web page"), "icon": "web", "text": qsTr("A web address")},
        {"kind": "state", "title": qsTr("State"), "icon": "tune", "text": qsTr("One value of a thing")},
        {"kind": "sensor", "title": qsTr("Sensor"), "icon": "thermostat", "text": qsTr("A sensor's values")}
    ]

    // Why this tile cannot be added here: a bound of the dashboard or the
    // folder, of its nesting, or of its bytes with this tile's fields.
    readonly property string addRefusal: {
        if (!dashboard)
            return ""
        // Read first: the calls below read none of the dashboard's
        // properties, and its changes pass through this one.
        if (dashboard.addRefusal.length > 0)
            return dashboard.addRefusal
        if (kind.length === 0)
            return ""
        return complete ? dashboard.tileRefusal(kind, tileFields()) : dashboard.kindRefusal(kind)
    }

    readonly property bool needsThing: kind === "thing" || kind === "graph" || kind === "state" || kind === "sensor"
    readonly property bool needsState: kind === "graph" || kind === "state"
    readonly property Thing pickedThing: needsThing && thingPicker.currentIndex >= 0 ? things.get(thingPicker.currentIndex) : null
    readonly property StateType pickedStateType: needsState && pickedThing && statePicker.currentIndex >= 0
                                                 ? pickedThing.thingClass.stateTypes.get(statePicker.currentIndex) : null

    readonly property bool complete: {
        switch (kind) {
        case "thing": return pickedThing !== null
        case "sensor": return pickedThing !== null
        case "graph":
        case "state": return pickedStateType !== null
        case "folder": return folderName.text.trim().length > 0
        case "scene": return scenePicker.currentIndex >= 0
        case "webview": return webUrl.text.trim().length > 0
        }
        return false
    }

    ValueFormatter {
        id: formatter
    }

    ThingsProxy {
        id: things
        engine: page.engine
        shownInterfaces: page.kind === "sensor" ? ["sensor"] : []
    }

    // Only rules that can be run by hand make scenes.
    SortFilterProxyModel {
        id: executableRules
        objectName: "executableRules"
        sourceModel: page.engine ? page.engine.ruleManager.rules : null
        filterRoleName: "executable"
        filterList: ["true"]
        sortRoleName: "name"
    }

    // The tile's fields, as the dashboard's add method of the kind takes
    // them.
    function tileFields() {
        switch (kind) {
        case "thing": return {"thingId": pickedThing.id}
        case "folder": return {"name": folderName.text.trim(), "icon": "folder"}
        case "graph":
        case "state": return {"thingId": pickedThing.id, "stateTypeId": pickedStateType.id}
        case "sensor": return {"thingId": pickedThing.id, "interfaces": formatter.sensorInterfaces(pickedThing)}
        case "scene": return {"ruleId": String(executableRules.modelData(scenePicker.currentIndex, "id"))}
        case "webview": return {"url": webUrl.text.trim(), "columnSpan": webColumns.value, "rowSpan": webRows.value,
                                "interactive": webInteractive.checked}
        }
        return {}
    }

    // Stays on the page, where the refusal shows, when no tile was added.
    function add() {
        var added = false
        switch (kind) {
        case "thing":
            added = dashboard.addThingItem(pickedThing.id)
            break
        case "folder":
            added = dashboard.addFolderItem(folderName.text.trim(), "folder")
            break
        case "graph":
            added = dashboard.addGraphItem(pickedThing.id, pickedStateType.id)
            break
        case "state":
            added = dashboard.addStateItem(pickedThing.id, pickedStateType.id)
            break
        case "sensor":
            added = dashboard.addSensorItem(pickedThing.id, formatter.sensorInterfaces(pickedThing))
            break
        case "scene":
            if (page.addRefusal.length > 0)
                break
            var ruleId = String(executableRules.modelData(scenePicker.currentIndex, "id"))
            engine.tagsManager.tagRule(ruleId, "icon", sceneIcon.currentText)
            engine.tagsManager.tagRule(ruleId, "color", sceneColor.currentValue)
            added = dashboard.addSceneItem(ruleId)
            break
        case "webview":
            added = dashboard.addWebViewItem(webUrl.text.trim(), webColumns.value, webRows.value, webInteractive.checked)
            break
        }
        if (added)
            page.stack.pop()
    }

    ListView {
        objectName: "wizardKinds"
        anchors.fill: parent
        visible: page.kind.length === 0
        model: page.kinds
        delegate: ItemDelegate {
            objectName: "wizardKind_" + modelData.kind
            width: ListView.view.width
            icon.source: "qrc:/ui/icons/" + modelData.icon + ".svg"
            text: modelData.title + " — " + modelData.text
            onClicked: {
                page.kindTitle = modelData.title
                page.kind = modelData.kind
            }
        }
    }

    Flickable {
        anchors.fill: parent
        visible: page.kind.length > 0
        contentHeight: form.implicitHeight + 2 * Style.spacingLarge
        clip: true

        ColumnLayout {
            id: form
            x: Style.spacingLarge
            y: Style.spacingLarge
            width: Math.min(parent.width - 2 * Style.spacingLarge, Style.contentWidth)
            spacing: Style.spacing

            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    font.pixelSize: Style.fontSizeSubtitle
                    text: page.kindTitle
                }
                Button {
                    objectName: "wizardOtherKindButton"
                    flat: true
                    text: qsTr("Other kind")
                    onClicked: page.kind = ""
                }
            }

            Label { visible: page.needsThing; text: qsTr("Thing") }
            PlainComboBox {
                id: thingPicker
                objectName: "wizardThingPicker"
                visible: page.needsThing
                Layout.fillWidth: true
                model: things
                textRole: "name"
                currentIndex: -1
                displayText: currentIndex >= 0 ? currentText : qsTr("Choose a thing")
            }

            Label { visible: page.needsState; text: qsTr("State") }
            PlainComboBox {
                id: statePicker
                objectName: "wizardStatePicker"
                visible: page.needsState
                Layout.fillWidth: true
                model: page.pickedThing ? page.pickedThing.thingClass.stateTypes : null
                textRole: "displayName"
                currentIndex: -1
                displayText: currentIndex >= 0 ? currentText : qsTr("Choose a state")
            }

            Label { visible: page.kind === "folder"; text: qsTr("Name") }
            TextField {
                id: folderName
                objectName: "wizardFolderName"
                visible: page.kind === "folder"
                Layout.fillWidth: true
                placeholderText: qsTr("Folder name")
                maximumLength: page.dashboard ? page.dashboard.nameLengthLimit : 32767
            }

            Label { visible: page.kind === "scene"; text: qsTr("Scene") }
            PlainComboBox {
                id: scenePicker
                objectName: "wizardScenePicker"
                visible: page.kind === "scene"
                Layout.fillWidth: true
                model: executableRules
                textRole: "name"
                currentIndex: -1
                displayText: currentIndex >= 0 ? currentText
                             : executableRules.count > 0 ? qsTr("Choose a scene")
                             : scenesPlaceholder.failure.length > 0 ? "" : qsTr("No rule can be run by hand")
            }
            // The rules that could not be loaded are not a server without
            // scenes.
            ListPlaceholder {
                id: scenesPlaceholder
                objectName: "wizardScenesPlaceholder"
                visible: page.kind === "scene" && failure.length > 0
                Layout.fillWidth: true
                count: executableRules.count
                fetches: page.engine ? page.engine.ruleManager : null
                lists: ["rules"]
            }
            RowLayout {
                visible: page.kind === "scene"
                Layout.fillWidth: true
                Label { text: qsTr("Icon") }
                ComboBox {
                    id: sceneIcon
                    objectName: "wizardSceneIcon"
                    Layout.fillWidth: true
                    model: ["play", "light", "power", "star", "thermostat", "charger"]
                    delegate: ItemDelegate {
                        width: ListView.view.width
                        icon.source: "qrc:/ui/icons/" + modelData + ".svg"
                        text: modelData
                    }
                }
                Label { text: qsTr("Colour") }
                ComboBox {
                    id: sceneColor
                    objectName: "wizardSceneColor"
                    Layout.fillWidth: true
                    textRole: "text"
                    valueRole: "value"
                    model: [
                        {"text": qsTr("Green"), "value": "#2e7d32"},
                        {"text": qsTr("Blue"), "value": "#1565c0"},
                        {"text": qsTr("Orange"), "value": "#ef6c00"},
                        {"text": qsTr("Red"), "value": "#c62828"},
                        {"text": qsTr("Purple"), "value": "#6a1b9a"}
                    ]
                }
            }

            Label { visible: page.kind === "webview"; text: qsTr("Address") }
            TextField {
                id: webUrl
                objectName: "wizardWebUrl"
                visible: page.kind === "webview"
                Layout.fillWidth: true
                placeholderText: "example.com/weather"
                inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                maximumLength: page.dashboard ? page.dashboard.addressLengthLimit : 32767
            }
            GridLayout {
                visible: page.kind === "webview"
                columns: 2
                Label { text: qsTr("Columns") }
                SpinBox { id: webColumns; objectName: "wizardWebColumns"; from: 1; to: 6; value: 2 }
                Label { text: qsTr("Rows") }
                SpinBox { id: webRows; objectName: "wizardWebRows"; from: 1; to: 6; value: 2 }
                Label { text: qsTr("Interactive") }
                Switch { id: webInteractive; objectName: "wizardWebInteractive" }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Style.spacing
                // Why this dashboard or folder takes no further tile.
                Label {
                    objectName: "wizardAddRefusal"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    color: Style.errorColor
                    text: page.addRefusal
                }
                Item {
                    Layout.fillWidth: true
                    visible: page.addRefusal.length === 0
                }
                Button {
                    objectName: "wizardAddButton"
                    highlighted: true
                    enabled: page.complete && page.addRefusal.length === 0
                    text: qsTr("Add")
                    onClicked: page.add()
                }
            }
        }
    }
}
