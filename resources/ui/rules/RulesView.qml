import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's rules sorted by name: switch one on or off, remove one, open
// the scenes or start a new rule. Pages open on the given stack.
Item {
    id: page
    objectName: "rulesView"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Rules")
    readonly property RuleManager ruleManager: engine ? engine.ruleManager : null
    // Pages that fetched nothing of their own come back as they are.
    readonly property bool keptAcrossReconnect: true

    // The editor works on a copy: the listed rule changes only when the
    // server says so.
    function openEditor(rule) {
        stack.push(Qt.resolvedUrl("RuleEditorPage.qml"), {"engine": engine, "stack": stack, "rule": rule.clone(), "isNew": false})
    }

    function openScenes() {
        stack.push(Qt.resolvedUrl("ScenesPage.qml"), {"engine": engine})
    }

    function openNewRule() {
        stack.push(Qt.resolvedUrl("NewRulePage.qml"), {"engine": engine})
    }

    // Making, switching and removing rules is for accounts that may.
    AdminPageAccess {
        id: access
        permissions: page.engine ? page.engine.jsonRpcClient.permissions : 0
    }

    RulesFilterModel {
        id: shownRules
        objectName: "shownRules"
        rules: page.ruleManager ? page.ruleManager.rules : null
    }

    RuleRequests {
        id: ruleRequests
        objectName: "ruleRequests"
        engine: page.engine
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Style.spacingMedium
            spacing: Style.spacing

            Button {
                objectName: "scenesButton"
                text: qsTr("Scenes")
                icon.source: "qrc:/ui/icons/action.svg"
                flat: true
                onClicked: page.openScenes()
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "newRuleButton"
                visible: access.allowed.ruleSetup
                text: qsTr("New rule")
                icon.source: "qrc:/ui/icons/add.svg"
                highlighted: true
                onClicked: page.openNewRule()
            }
        }

        BusyIndicator {
            objectName: "rulesBusy"
            Layout.alignment: Qt.AlignHCenter
            running: page.ruleManager !== null && page.ruleManager.fetchingData
            visible: running
        }

        ListPlaceholder {
            objectName: "rulesPlaceholder"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            count: shownRules.count
            fetches: page.ruleManager
            lists: ["rules"]
            loading: page.ruleManager !== null && page.ruleManager.fetchingData
            loadingText: qsTr("Loading rules…")
            emptyText: qsTr("This server has no rules yet.")
        }

        ListView {
            id: ruleList
            objectName: "rulesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: shownRules
            ScrollBar.vertical: ScrollBar {}
            bottomMargin: answer.shown ? answer.height + Style.spacingHuge : 0

            delegate: RuleRow {
                required property int index
                width: ruleList.width
                rule: shownRules.get(index)
                requests: ruleRequests
                changeable: access.allowed.ruleSetup
                onClicked: page.openEditor(rule)
            }
        }
    }

    // The answers to the switches and removals of the list's rows.
    Feedback {
        id: answer
        objectName: "rulesAnswer"
        tracker: ruleRequests.tracker
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: Style.spacingMedium
        width: Math.min(parent.width - 2 * Style.pageMargin, 560)
    }
}
