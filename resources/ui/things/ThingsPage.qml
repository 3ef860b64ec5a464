import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's things with their most telling values, grouped by kind and
// filtered by the search text.
Item {
    id: page
    objectName: "thingsPage"

    property Engine engine: null
    property StackView stack: null
    readonly property Things things: engine ? engine.thingManager.things : null
    property string title: ""

    ValueFormatter {
        id: formatter
    }

    ListModel {
        id: shownThings
    }

    // The rows are rebuilt from the things list whenever it or the search
    // changes; the values in a row follow their states live.
    function rebuild() {
        var search = searchField.text.trim().toLowerCase()
        var rows = []
        for (var i = 0; things && i < things.count; ++i) {
            var thing = things.get(i)
            if (search.length > 0 && thing.name.toLowerCase().indexOf(search) < 0)
                continue
            rows.push({"thingId": thing.id.toString(), "name": thing.name, "group": formatter.groupOf(thing)})
        }
        rows.sort(function(a, b) {
            if (a.group !== b.group)
                return a.group === qsTr("Other") ? 1 : (b.group === qsTr("Other") ? -1 : a.group.localeCompare(b.group))
            return a.name.localeCompare(b.name)
        })
        // Merged into the shown rows rather than replacing them, so that
        // rows that stay keep their items.
        var wanted = {}
        for (var w = 0; w < rows.length; ++w)
            wanted[rows[w].thingId] = true
        for (var j = 0; j < rows.length; ++j) {
            while (j < shownThings.count && !wanted[shownThings.get(j).thingId])
                shownThings.remove(j)
            if (j < shownThings.count && shownThings.get(j).thingId === rows[j].thingId) {
                if (shownThings.get(j).name !== rows[j].name || shownThings.get(j).group !== rows[j].group)
                    shownThings.set(j, rows[j])
                continue
            }
            for (var k = j + 1; k < shownThings.count; ++k) {
                if (shownThings.get(k).thingId === rows[j].thingId) {
                    shownThings.remove(k)
                    break
                }
            }
            shownThings.insert(j, rows[j])
        }
        if (shownThings.count > rows.length)
            shownThings.remove(rows.length, shownThings.count - rows.length)
    }

    Component.onCompleted: rebuild()

    Connections {
        target: page.things
        function onCountChanged() { page.rebuild() }
        function onDataChanged(topLeft, bottomRight, roles) {
            // State changes come without roles; the rows follow those live.
            if (roles.indexOf(Things.RoleName) >= 0)
                page.rebuild()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TextField {
            id: searchField
            objectName: "thingSearch"
            Layout.fillWidth: true
            Layout.margins: 12
            placeholderText: qsTr("Search things")
            leftPadding: 36
            selectByMouse: true
            onTextChanged: page.rebuild()

            TintedIcon {
                anchors.verticalCenter: parent.verticalCenter
                x: 6
                source: "qrc:/ui/icons/search.svg"
                color: Style.secondaryColor
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.margins: 24
            visible: thingList.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Style.secondaryColor
            text: page.engine && page.engine.thingManager.fetchingData ? qsTr("Loading things…")
                  : searchField.text.length > 0 ? qsTr("No thing matches the search.")
                  : qsTr("This server has no things yet.")
        }

        ListView {
            id: thingList
            objectName: "thingsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: shownThings
            ScrollBar.vertical: ScrollBar {}

            section.property: "group"
            section.delegate: Label {
                width: thingList.width
                topPadding: 16
                bottomPadding: 4
                leftPadding: 16
                text: section
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 13
                color: Style.accentColor
            }

            delegate: ItemDelegate {
                id: thingDelegate
                objectName: "thingRow_" + model.name
                width: thingList.width
                readonly property Thing thing: page.things ? page.things.getThing(model.thingId) : null
                readonly property var summaryTypes: formatter.summaryStateTypes(thing)
                readonly property bool online: {
                    if (!thing)
                        return false
                    var connected = thing.stateByName("connected")
                    return !connected || connected.value === true
                }

                contentItem: RowLayout {
                    spacing: 12
                    Rectangle {
                        Layout.preferredWidth: 10
                        Layout.preferredHeight: 10
                        radius: 5
                        color: thingDelegate.online ? Style.accentColor : Style.errorColor
                    }
                    Label {
                        Layout.fillWidth: true
                        text: model.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 16
                    }
                    Repeater {
                        model: thingDelegate.summaryTypes
                        delegate: ColumnLayout {
                            id: summary
                            readonly property State state: thingDelegate.thing ? thingDelegate.thing.state(modelData.id) : null
                            spacing: 0
                            Layout.minimumWidth: 72
                            Label {
                                objectName: "summaryValue_" + modelData.name
                                Layout.alignment: Qt.AlignRight
                                text: formatter.stateText(modelData, summary.state ? summary.state.value : undefined)
                                textFormat: Text.PlainText
                                font.pixelSize: 15
                            }
                            Label {
                                Layout.alignment: Qt.AlignRight
                                text: modelData.displayName
                                textFormat: Text.PlainText
                                color: Style.secondaryColor
                                font.pixelSize: 11
                            }
                        }
                    }
                }
                onClicked: page.stack.push(thingPageComponent, {"thing": thing, "engine": page.engine})
            }
        }
    }

    Component {
        id: thingPageComponent
        ThingPage {}
    }
}
