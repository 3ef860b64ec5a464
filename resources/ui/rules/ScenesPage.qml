import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The rules a person runs by hand. The server answers a run with nothing
// that the page could show, so a run only says that it was sent.
Item {
    id: page
    objectName: "scenesPage"

    property Engine engine: null
    readonly property string title: qsTr("Scenes")
    readonly property RuleManager ruleManager: engine ? engine.ruleManager : null
    readonly property bool keptAcrossReconnect: true

    function run(rule) {
        if (!ruleManager || !rule)
            return
        if (ruleManager.executeActions(rule.id.toString()) < 0)
            answer.show(qsTr("Not connected to the server."), true)
        else
            answer.show(qsTr("“%1” was sent to the server.").arg(rule.name), false)
    }

    RulesFilterModel {
        id: scenes
        objectName: "scenes"
        rules: page.ruleManager ? page.ruleManager.rules : null
        filterExecutable: true
    }

    ListPlaceholder {
        objectName: "scenesPlaceholder"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        horizontalAlignment: Text.AlignHCenter
        count: sceneList.count
        fetches: page.ruleManager
        lists: ["rules"]
        loading: page.ruleManager !== null && page.ruleManager.fetchingData
        loadingText: qsTr("Loading rules…")
        emptyText: qsTr("No rule of this server can be run by hand.")
    }

    ListView {
        id: sceneList
        objectName: "scenesList"
        anchors.fill: parent
        clip: true
        model: scenes
        ScrollBar.vertical: ScrollBar {}
        bottomMargin: answer.shown ? answer.height + Style.spacingHuge : 0

        delegate: ItemDelegate {
            id: sceneRow
            required property int index
            required property string name
            readonly property Rule rule: scenes.get(index)
            objectName: "sceneRow_" + name
            width: sceneList.width

            contentItem: RowLayout {
                spacing: Style.spacingMedium
                TintedIcon {
                    source: "qrc:/ui/icons/action.svg"
                    color: Style.accentColor
                }
                Label {
                    Layout.fillWidth: true
                    text: sceneRow.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Style.fontSizeLarge
                }
                Button {
                    objectName: "runSceneButton"
                    text: qsTr("Run")
                    highlighted: true
                    onClicked: page.run(sceneRow.rule)
                }
            }
            onClicked: page.run(rule)
        }
    }

    Feedback {
        id: answer
        objectName: "scenesAnswer"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: Style.spacingMedium
        width: Math.min(parent.width - 2 * Style.pageMargin, 560)
    }
}
