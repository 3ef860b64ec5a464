import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's own logging categories and how much each logs. A choice goes
// to the server at once; the next visit shows what the server keeps.
Item {
    id: page
    objectName: "serverLoggingPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Server logging")

    readonly property var levelNames: [qsTr("Critical"), qsTr("Warning"), qsTr("Info"), qsTr("Debug")]

    // After a drop the manager reads the new session's categories.
    property bool bound: true
    function refresh() {
        bound = false
        bound = true
    }

    ServerDebugManager {
        id: debugManager
        objectName: "serverDebugManager"
        engine: page.bound ? page.engine : null
    }

    ColumnLayout {
        width: Math.min(parent.width, Style.contentWidth)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        TextField {
            id: filterField
            objectName: "categoryFilterField"
            Layout.fillWidth: true
            Layout.margins: Style.spacingMedium
            placeholderText: qsTr("Filter categories")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        }

        ListView {
            id: categoryList
            objectName: "categoryList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The levels shown and chosen are the server's only while its
            // categories are in: after a drop they are those of the session
            // before until the new one's come.
            visible: loggingPlaceholder.isIn
            clip: true
            ScrollBar.vertical: ScrollBar {}
            model: ServerLoggingCategoriesProxy {
                categories: debugManager.categories
                filterRegularExpression: filterField.text
            }

            delegate: ItemDelegate {
                id: row
                objectName: "categoryRow_" + model.name
                width: categoryList.width
                hoverEnabled: false
                readonly property string categoryName: model.name
                // The level chosen here shows at once; the list itself keeps
                // the server's until the next fetch.
                property int shownLevel: model.level

                contentItem: ColumnLayout {
                    spacing: 0
                    Label {
                        objectName: "categoryDisplayName"
                        Layout.fillWidth: true
                        text: model.displayName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.bold: true
                    }
                    Flow {
                        Layout.fillWidth: true
                        Repeater {
                            model: page.levelNames
                            RadioButton {
                                objectName: "level" + index
                                text: modelData
                                checked: row.shownLevel === index
                                onClicked: {
                                    row.shownLevel = index
                                    debugManager.setLoggingLevel(row.categoryName, index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    BusyIndicator {
        objectName: "serverLoggingBusy"
        anchors.centerIn: parent
        running: debugManager.fetchingData
        // The placeholder below says that they are loading.
        visible: false
    }

    ListPlaceholder {
        id: loggingPlaceholder
        objectName: "serverLoggingPlaceholder"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        horizontalAlignment: Text.AlignHCenter
        loading: debugManager.fetchingData
        fetches: debugManager
        count: categoryList.count
        notOfferedText: qsTr("This server offers no logging categories to change from here.")
        emptyText: filterField.text.length > 0 ? qsTr("No category matches the filter.")
                                               : qsTr("The server lists no logging categories.")
    }
}
