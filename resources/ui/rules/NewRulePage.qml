import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// Starting a rule: the built-in templates that the server's things can
// fill (on a thing's page only those that use one of its interfaces), and
// creating one by hand. With no template to offer, the page goes straight
// to creating by hand.
Item {
    id: page
    objectName: "newRulePage"

    property Engine engine: null
    // The interfaces of the thing whose page opened this one; empty for all.
    property var filterInterfaceNames: []
    readonly property string title: qsTr("New rule")
    readonly property alias templateCount: offered.count

    // The road goes over this page, which holds the templates; the editor
    // for a rule by hand takes this page's place. Once the rule is saved,
    // the page below this one shows again.
    function openTemplate(ruleTemplate) {
        var stack = page.StackView.view
        stack.push(Qt.resolvedUrl("TemplateRoadPage.qml"), {"engine": engine, "stack": stack, "ruleTemplate": ruleTemplate,
                                                            "returnTo": stack.get(page.StackView.index - 1)})
    }
    function createByHand() {
        var stack = page.StackView.view
        var rule = engine.ruleManager.createNewRule()
        stack.replace(page, Qt.resolvedUrl("RuleEditorPage.qml"), {"engine": engine, "stack": stack, "rule": rule, "isNew": true})
    }

    RuleTemplates {
        id: catalogue
    }

    RulePartTexts {
        id: texts
        interfaces: page.engine ? page.engine.interfaces : null
    }

    ThingsProxy {
        id: allThings
        engine: page.engine
    }

    RuleTemplatesFilterModel {
        id: offered
        objectName: "offeredTemplates"
        ruleTemplates: catalogue
        filterByThings: allThings
        filterInterfaceNames: page.filterInterfaceNames
    }

    // Decided once the things are known: a page opened while they load
    // waits for them.
    property bool decided: false
    function decide() {
        if (decided || !engine || engine.thingManager.fetchingData)
            return
        decided = true
        // Not while the stack is still bringing this page in.
        if (offered.count === 0)
            Qt.callLater(createByHand)
    }
    Component.onCompleted: decide()
    Connections {
        target: page.engine ? page.engine.thingManager : null
        function onFetchingDataChanged() { page.decide() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            objectName: "noTemplateText"
            Layout.fillWidth: true
            Layout.margins: Style.spacingHuge
            visible: offered.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: page.filterInterfaceNames.length > 0 ? qsTr("No template fits this thing.")
                                                       : qsTr("No template fits the things of this server.")
        }

        ListView {
            id: templateList
            objectName: "templateList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: offered.count > 0
            clip: true
            model: offered
            ScrollBar.vertical: ScrollBar {}

            header: ItemDelegate {
                objectName: "createByHandRow"
                width: templateList.width
                text: qsTr("Create a rule by hand")
                icon.source: "qrc:/ui/icons/edit.svg"
                font.pixelSize: Style.fontSizeLarge
                onClicked: page.createByHand()
            }

            delegate: ItemDelegate {
                id: templateRow
                required property int index
                required property string description
                required property var interfaces
                objectName: "templateRow_" + description
                width: templateList.width

                contentItem: ColumnLayout {
                    spacing: Style.spacingTiny
                    Label {
                        Layout.fillWidth: true
                        text: templateRow.description
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Style.fontSizeLarge
                    }
                    Label {
                        Layout.fillWidth: true
                        // Each interface once, in the template's order.
                        text: texts.interfaceList(templateRow.interfaces)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: Style.fontSizeSmall
                        color: Style.secondaryColor
                    }
                }
                onClicked: page.openTemplate(offered.get(index))
            }
        }

        Button {
            objectName: "createByHandButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Style.spacingMedium
            visible: offered.count === 0
            text: qsTr("Create a rule by hand")
            icon.source: "qrc:/ui/icons/edit.svg"
            onClicked: page.createByHand()
        }

        Item {
            Layout.fillHeight: true
            visible: offered.count === 0
        }
    }
}
