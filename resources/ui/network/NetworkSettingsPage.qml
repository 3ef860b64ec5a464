import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// How the server is connected. A server that describes its network
// interfaces gets their list; any other gets the page of its network
// manager, where networking, Wi-Fi and wired connections are set.
Item {
    id: page
    objectName: "networkSettingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Network")

    NetworkInfo {
        id: networkInfo
        objectName: "networkInfo"
        engine: page.engine
    }

    NetworkTexts {
        id: texts
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: networkInfo.supported

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Style.spacingMedium
            spacing: Style.spacingMedium

            Label {
                objectName: "networkBackendLabel"
                Layout.fillWidth: true
                text: networkInfo.backendAvailable ? qsTr("Network back-end: %1").arg(texts.backendText(networkInfo.backend))
                                                   : qsTr("Network back-end: %1 (not running)").arg(texts.backendText(networkInfo.backend))
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Style.secondaryColor
            }
            Switch {
                id: showAll
                objectName: "showAllInterfacesSwitch"
                text: qsTr("Show all")
            }
        }

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: networkInfo.loading
            visible: running
        }

        ListView {
            id: interfaceList
            objectName: "networkInterfacesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            ScrollBar.vertical: ScrollBar {}
            model: NetworkInterfacesProxy {
                id: shownInterfaces
                objectName: "shownInterfaces"
                networkInterfaces: networkInfo.interfaces
                hiddenKinds: showAll.checked ? [] : ["loopback", "bridge", "unknown"]
            }

            delegate: ItemDelegate {
                id: row
                objectName: "interfaceRow_" + model.name
                width: interfaceList.width
                readonly property bool linked: model.operationalState === "routable" || model.operationalState === "carrier"
                                               || model.operationalState === "degraded"

                contentItem: RowLayout {
                    spacing: Style.spacingMedium
                    Rectangle {
                        Layout.preferredWidth: 10
                        Layout.preferredHeight: 10
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: Style.spacingSmall
                        radius: width / 2
                        color: row.linked ? Style.accentColor : Style.secondaryColor
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: Style.spacingTiny
                        Label {
                            Layout.fillWidth: true
                            text: model.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: Style.fontSizeLarge
                        }
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("%1 · %2").arg(texts.kindText(model.kind)).arg(texts.linkStateText(model.operationalState))
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Style.secondaryColor
                        }
                        Repeater {
                            model: row.addressTexts
                            Label {
                                Layout.fillWidth: true
                                text: modelData
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                font.pixelSize: Style.fontSizeBody
                            }
                        }
                    }
                }

                readonly property var addressTexts: texts.addressList(model.ipv4Addresses, model.ipv6Addresses)

                onClicked: page.stack.push(interfacePage, {"interfaces": networkInfo.interfaces,
                                                           "interfaceIndex": model.interfaceIndex,
                                                           "interfaceName": model.name})
            }
        }

        ListPlaceholder {
            objectName: "noInterfacesLabel"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            // The busy indicator above says that they are loading.
            loadingText: ""
            loading: networkInfo.loading
            fetches: networkInfo
            count: interfaceList.count
            emptyText: qsTr("No network interface to show.")
        }
    }

    // Whether the server has the namespace is known once its answer is in:
    // until then the page says that it is loading, or why the question
    // failed, and asks again from here.
    ListPlaceholder {
        id: networkInfoPlaceholder
        objectName: "networkInfoPlaceholder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        padding: Style.spacingHuge
        horizontalAlignment: Text.AlignHCenter
        visible: !networkInfo.supported && text.length > 0
        fetches: networkInfo
        count: 1
    }

    Loader {
        anchors.fill: parent
        active: !networkInfo.supported && networkInfoPlaceholder.isIn
        sourceComponent: NetworkManagerPage {
            engine: page.engine
        }
    }

    Component {
        id: interfacePage
        NetworkInterfacePage {}
    }
}
