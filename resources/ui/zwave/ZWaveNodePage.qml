import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// One device of a Z-Wave network: what it is, who made it, how well it is
// connected and what it can do. Busy until the controller has set it up.
Item {
    id: page
    objectName: "zwaveNodePage"

    property ZWaveNetwork network: null
    property ZWaveNode node: null
    property StackView stack: null
    readonly property string title: !node ? qsTr("Z-Wave device")
                                    : node.name.length > 0 ? node.name
                                    : node.productName.length > 0 ? node.productName
                                    : qsTr("Device %1").arg(node.nodeId)

    ZWaveTexts {
        id: texts
    }

    Label {
        objectName: "zwaveNodeGone"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        visible: !page.node
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.secondaryColor
        text: qsTr("This device is no longer in the network.")
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        visible: page.node !== null && !page.node.initialized
        spacing: Style.spacingMedium
        BusyIndicator {
            objectName: "zwaveNodeBusy"
            Layout.alignment: Qt.AlignHCenter
            running: parent.visible
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: qsTr("The controller is still setting up this device.")
        }
    }

    Flickable {
        objectName: "zwaveNodeDetails"
        anchors.fill: parent
        visible: page.node !== null && page.node.initialized
        contentHeight: column.implicitHeight + 2 * Style.pageMargin
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: Math.min(parent.width - 2 * Style.pageMargin, Style.contentWidth)
            x: (parent.width - width) / 2
            y: Style.pageMargin
            spacing: Style.spacingSmall

            // One grid, so that the values of all sections line up.
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Style.spacingLarge
                rowSpacing: Style.spacingSmall
                Label {
                    Layout.columnSpan: 2
                    text: qsTr("Device")
                    font.bold: true
                    color: Style.accentColor
                }
                Label { text: qsTr("Name"); color: Style.secondaryColor }
                Label {
                    objectName: "zwaveNodeName"
                    Layout.fillWidth: true
                    text: page.node ? page.node.name : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                Label { text: qsTr("Manufacturer"); color: Style.secondaryColor }
                Label {
                    objectName: "zwaveNodeManufacturer"
                    Layout.fillWidth: true
                    text: page.node ? qsTr("%1 (%2)").arg(page.node.manufacturerName).arg(texts.hex16(page.node.manufacturerId)) : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                Label { text: qsTr("Product"); color: Style.secondaryColor }
                Label {
                    objectName: "zwaveNodeProduct"
                    Layout.fillWidth: true
                    text: page.node ? qsTr("%1 (type %2, id %3)").arg(page.node.productName)
                                          .arg(texts.hex16(page.node.productType)).arg(texts.hex16(page.node.productId)) : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
                Label { text: qsTr("Version"); color: Style.secondaryColor }
                Label { text: page.node ? String(page.node.version) : "" }
                Label { text: qsTr("Node ID"); color: Style.secondaryColor }
                Label { text: page.node ? String(page.node.nodeId) : "" }
                Label { text: qsTr("Type"); color: Style.secondaryColor }
                Label { objectName: "zwaveNodeType"; text: page.node ? texts.nodeTypeText(page.node.nodeType) : ""; textFormat: Text.PlainText }
                Label { text: qsTr("Role"); color: Style.secondaryColor }
                Label { objectName: "zwaveNodeRole"; text: page.node ? texts.nodeRoleText(page.node.role) : ""; textFormat: Text.PlainText }
                Label { text: qsTr("Device type"); color: Style.secondaryColor }
                Label {
                    objectName: "zwaveNodeDeviceType"
                    text: page.node ? texts.deviceTypeText(page.node.deviceType) : ""
                    textFormat: Text.PlainText
                }
                Label {
                    Layout.columnSpan: 2
                    Layout.topMargin: Style.spacingMedium
                    text: qsTr("Connection")
                    font.bold: true
                    color: Style.accentColor
                }
                Label { text: qsTr("Link quality"); color: Style.secondaryColor }
                Label { objectName: "zwaveNodeLinkQuality"; text: page.node ? qsTr("%1 %").arg(page.node.linkQuality) : "" }
                Label { text: qsTr("Reachable"); color: Style.secondaryColor }
                Label { objectName: "zwaveNodeReachable"; text: page.node ? texts.yesNo(page.node.reachable) : "" }
                Label { text: qsTr("Sleeping"); color: Style.secondaryColor }
                Label { objectName: "zwaveNodeSleeping"; text: page.node ? texts.yesNo(page.node.sleeping) : "" }
                Label { text: qsTr("Failed"); color: Style.secondaryColor }
                Label {
                    textFormat: Text.PlainText
                    text: page.node ? texts.yesNo(page.node.failed) : ""
                    color: page.node && page.node.failed ? Style.errorColor : Style.foregroundColor
                }
                Label {
                    Layout.columnSpan: 2
                    Layout.topMargin: Style.spacingMedium
                    text: qsTr("Capabilities")
                    font.bold: true
                    color: Style.accentColor
                }
                Label { text: qsTr("Z-Wave Plus"); color: Style.secondaryColor }
                Label { objectName: "zwaveNodeZWavePlus"; text: page.node ? texts.yesNo(page.node.isZWavePlusDevice) : "" }
                Label { text: qsTr("Security"); color: Style.secondaryColor }
                Label { objectName: "zwaveNodeSecurity"; text: page.node ? texts.yesNo(page.node.isSecurityDevice) : "" }
                Label { text: qsTr("Security mode"); color: Style.secondaryColor }
                Label { objectName: "zwaveNodeSecurityMode"; textFormat: Text.PlainText; text: page.node ? texts.securityModeText(page.node.securityMode) : "" }
                Label { text: qsTr("Beaming"); color: Style.secondaryColor }
                Label { objectName: "zwaveNodeBeaming"; text: page.node ? texts.yesNo(page.node.isBeamingDevice) : "" }
            }
        }
    }
}
