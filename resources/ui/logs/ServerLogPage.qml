import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"

// The server's own log, newest first and live: every entry of the older
// log format below protocol 8.0, the newer log's "core" source from 8.0.
FocusScope {
    id: page
    objectName: "serverLogPage"

    property Engine engine: null
    property StackView stack: null
    readonly property string title: qsTr("Server log")
    readonly property bool newerLog: engine !== null && engine.jsonRpcClient.ensureServerVersion("8.0")
    readonly property alias count: list.count
    // The loaded log model, of either format.
    readonly property var entries: logs.item

    LogTexts {
        id: texts
        things: page.engine ? page.engine.thingManager.things : null
    }

    Component {
        id: olderLog
        LogsModel {
            engine: page.engine
            live: true
            fetchBlockSize: 100
        }
    }

    Component {
        id: newerLog
        NewLogsModel {
            engine: page.engine
            source: "core"
            sortOrder: Qt.DescendingOrder
            live: true
            fetchBlockSize: 100
            Component.onCompleted: fetchLogs()
        }
    }

    Loader {
        id: logs
        active: page.engine !== null
        sourceComponent: page.newerLog ? newerLog : olderLog
    }

    TextSearchProxy {
        id: shownEntries
        objectName: "shownServerLogEntries"
        list: page.entries
        filterText: searchField.text
        // The entries keep the log's order, newest first.
        searchKeys: page.newerLog ? ["values"] : ["value", "errorCode"]
    }

    ColumnLayout {
        width: Math.min(parent.width, 960)
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 0

        TextField {
            id: searchField
            objectName: "serverLogSearch"
            Layout.fillWidth: true
            Layout.margins: Style.spacingMedium
            placeholderText: qsTr("Search the entries loaded so far")
            selectByMouse: true
        }

        Label {
            objectName: "serverLogClockNote"
            Layout.fillWidth: true
            Layout.leftMargin: Style.spacingMedium
            Layout.rightMargin: Style.spacingMedium
            Layout.bottomMargin: Style.spacingSmall
            wrapMode: Text.WordWrap
            font.pixelSize: Style.fontSizeSmall
            color: Style.secondaryColor
            text: texts.clockNote()
        }

        ListView {
            id: list
            objectName: "serverLogList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: shownEntries
            ScrollBar.vertical: ScrollBar {}

            delegate: LogRow {
                objectName: "serverLogRow"
                width: list.width
                moment: model.timestamp
                title: page.newerLog ? texts.serverLogText(model.values)
                                     : texts.olderTitle(model.source, model.thingId, model.typeId)
                detail: page.newerLog ? "" : texts.valueText(model.value)
                failed: !page.newerLog && model.errorCode.length > 0 && model.errorCode !== "ThingErrorNoError"
            }
        }
    }

    // A log that could not be loaded is said, also over the entries that
    // came before; never as a log without entries. A server that keeps no
    // log to give says so, and nothing more.
    ListPlaceholder {
        objectName: "serverLogPlaceholder"
        anchors.centerIn: parent
        width: parent.width - 2 * Style.spacingHuge
        horizontalAlignment: Text.AlignHCenter
        count: list.count
        fetches: logs.item
        states: logs.item !== null ? logs.item.listStates : ({})
        loading: logs.item === null || logs.item.busy
        // Over entries that came, a further page on its way needs no words.
        loadingText: list.count === 0 ? qsTr("Loading the server's log…") : ""
        notOfferedText: qsTr("This server does not offer its log.")
        emptyText: searchField.text.trim().length > 0
                   ? qsTr("No entry loaded so far matches the search.") : qsTr("The server has logged nothing yet.")
    }
}
