import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's things with their most telling values, grouped by kind and
// filtered by the search text.
FocusScope {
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

    Component.onCompleted: {
        rebuild()
        searchField.forceActiveFocus()
    }

    Connections {
        target: page.things
        function onCountChanged() { page.rebuild() }
        function onDataChanged(topLeft, bottomRight, roles) {
            // State changes come without roles; the rows follow those live.
            if (roles.indexOf(Things.RoleName) >= 0)
                page.rebuild()
        }
    }

    function openThing(thing) {
        if (!thing)
            return
        thingList.focusWanted = thingList.activeFocus
        page.stack.push(thingPageComponent, {"thing": thing, "engine": page.engine})
    }

    // Back on this page, the keys go where they were, unless they were
    // pressed here already while the page slid in.
    StackView.onActivated: if (!page.activeFocus) (thingList.focusWanted ? thingList : searchField).forceActiveFocus()

    // A wide window keeps the names near their values: one centred column.
    ColumnLayout {
        id: column
        objectName: "thingsColumn"
        width: Math.min(parent.width, 960)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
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
            // Escape empties the search first; Down goes to the list.
            Keys.onEscapePressed: function(event) {
                if (text.length > 0)
                    text = ""
                else
                    event.accepted = false
            }
            Keys.onDownPressed: thingList.takeFocus()
            onAccepted: thingList.takeFocus()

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
            // One stop for Tab; the arrow keys move through the things and
            // Enter opens one.
            activeFocusOnTab: true
            keyNavigationWraps: false
            property bool focusWanted: false
            function takeFocus() {
                if (count === 0)
                    return
                if (currentIndex < 0)
                    currentIndex = 0
                forceActiveFocus()
            }
            onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
            Keys.onReturnPressed: if (currentItem) page.openThing(currentItem.thing)
            Keys.onEnterPressed: if (currentItem) page.openThing(currentItem.thing)
            Keys.onUpPressed: function(event) {
                if (currentIndex <= 0)
                    searchField.forceActiveFocus()
                else
                    decrementCurrentIndex()
            }
            // Narrow windows show fewer values per row, so that neither the
            // name nor a caption is cut.
            readonly property int summaryCount: width < 520 ? 1 : width < 760 ? 2 : 3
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
                readonly property var summaryTypes: formatter.summaryStateTypes(thing).slice(0, thingList.summaryCount)
                focusPolicy: Qt.NoFocus
                highlighted: thingList.activeFocus && ListView.isCurrentItem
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
                        objectName: "thingName"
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
                                objectName: "summaryCaption_" + modelData.name
                                Layout.alignment: Qt.AlignRight
                                text: modelData.displayName
                                textFormat: Text.PlainText
                                color: Style.secondaryColor
                                font.pixelSize: 11
                            }
                        }
                    }
                }
                onClicked: {
                    thingList.currentIndex = index
                    page.openThing(thing)
                }
            }
        }
    }

    Component {
        id: thingPageComponent
        ThingPage {}
    }
}
