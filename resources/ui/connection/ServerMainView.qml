import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Qt.labs.settings
import Zintu 1.0
import "../components"
import "../things"
import "../energy"
import "../settings"

// A connected server: its things and its chargers, each section with its
// own stack of pages.
Page {
    id: mainView
    objectName: "serverMainView"

    property Item hostView: null
    readonly property Engine engine: hostView.engine
    readonly property JsonRpcClient client: engine.jsonRpcClient

    // What the documents keep per server; the group goes when the server is
    // removed from the configured ones.
    Settings {
        id: serverSettings
        category: String(mainView.client.serverUuid)
        property int currentSection: 0
    }

    function currentStack() {
        return sections.currentIndex === 0 ? thingsStack : chargersStack
    }

    // An experience's pages open on the current section's stack; their
    // module is loaded only then.
    function openExperiencePage(document) {
        var stack = currentStack()
        stack.push(Qt.resolvedUrl(document), {"engine": mainView.engine, "stack": stack})
    }

    header: PageHeader {
        title: mainView.currentStack().depth > 1 && mainView.currentStack().currentItem.title
               ? mainView.currentStack().currentItem.title : mainView.client.serverName
        showBack: mainView.currentStack().depth > 1
        onMenuClicked: mainView.hostView.menuRequested()
        onBackClicked: mainView.currentStack().pop()

        ToolButton {
            objectName: "serverMenuButton"
            icon.source: "qrc:/ui/icons/more.svg"
            onClicked: serverMenu.open()

            Menu {
                id: serverMenu
                y: parent.height
                MenuItem {
                    objectName: "serverSettingsItem"
                    text: qsTr("Server settings")
                    icon.source: "qrc:/ui/icons/settings.svg"
                    onTriggered: mainView.currentStack().push(serverSettingsPage, {"stack": mainView.currentStack()})
                }
                MenuItem {
                    objectName: "airConditioningItem"
                    text: qsTr("Air conditioning")
                    visible: mainView.client.experiences["AirConditioning"] !== undefined
                    height: visible ? implicitHeight : 0
                    onTriggered: mainView.openExperiencePage("../airconditioning/ZonesPage.qml")
                }
                MenuItem {
                    objectName: "leaveServerItem"
                    text: qsTr("Leave this server")
                    icon.source: "qrc:/ui/icons/logout.svg"
                    onTriggered: mainView.hostView.leave()
                }
            }
        }
    }

    footer: TabBar {
        id: sections
        objectName: "sectionTabs"
        currentIndex: serverSettings.currentSection
        onCurrentIndexChanged: serverSettings.currentSection = currentIndex

        TabButton {
            objectName: "thingsTab"
            text: qsTr("Things")
            icon.source: "qrc:/ui/icons/things.svg"
        }
        TabButton {
            objectName: "chargersTab"
            text: qsTr("Chargers")
            icon.source: "qrc:/ui/icons/charger.svg"
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: sections.currentIndex

        StackView {
            id: thingsStack
            objectName: "thingsStack"
            clip: true
            initialItem: ThingsPage {
                engine: mainView.engine
                stack: thingsStack
            }
        }

        StackView {
            id: chargersStack
            objectName: "chargersStack"
            clip: true
            initialItem: ChargersPage {
                engine: mainView.engine
            }
        }
    }

    Component {
        id: serverSettingsPage
        ServerSettingsPage {
            engine: mainView.engine
        }
    }
}
