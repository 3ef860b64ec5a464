import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zintu 1.0
import "../components"
import "Sources.js" as Sources

// A thing's events and actions of the chosen types, newest first and live:
// a logs model of the thing and one or two type ids below protocol 8.0, the
// newer log's event and action sources from 8.0.
ColumnLayout {
    id: root

    property Engine engine: null
    property Thing thing: null
    property bool newerLog: false
    property EventType eventType: null
    property ActionType actionType: null
    readonly property alias count: list.count
    readonly property alias list: list

    spacing: 0

    LogTexts {
        id: texts
        things: root.engine ? root.engine.thingManager.things : null
    }

    readonly property var typeIds: {
        var ids = []
        if (eventType)
            ids.push(String(eventType.id))
        if (actionType)
            ids.push(String(actionType.id))
        return ids
    }
    readonly property var sources: {
        var names = []
        if (thing && eventType)
            names.push(Sources.event(thing, eventType.name))
        if (thing && actionType)
            names.push(Sources.action(thing, actionType.name))
        return names
    }

    Component {
        id: olderLog
        LogsModel {
            engine: root.engine
            thingId: root.thing.id
            typeIds: root.typeIds
            sourceFilter: LogsModel.SourceEvents | LogsModel.SourceActions
            live: true
            fetchBlockSize: 50
        }
    }

    Component {
        id: newerLog
        NewLogsModel {
            id: newerModel
            engine: root.engine
            sources: root.sources
            sortOrder: Qt.DescendingOrder
            live: true
            fetchBlockSize: 50
            Component.onCompleted: fetchLogs()
            onSourcesChanged: {
                clear()
                fetchLogs()
            }
        }
    }

    // The model lives as long as the list shows it; the types chosen come in
    // through its bindings.
    Loader {
        id: logs
        active: root.engine !== null && root.thing !== null && root.typeIds.length > 0
        sourceComponent: root.newerLog ? newerLog : olderLog
    }

    ListView {
        id: list
        objectName: "thingEventList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: logs.item
        ScrollBar.vertical: ScrollBar {}

        delegate: LogRow {
            objectName: "thingEventRow"
            width: list.width
            moment: model.timestamp
            title: root.newerLog ? root.newerTitle(model.source)
                                 : texts.typeName(root.thing, model.source, model.typeId)
            detail: root.newerLog ? texts.valuesText(model.values) : texts.errorText(model.errorCode || "")
            failed: !root.newerLog && model.errorCode !== undefined && model.errorCode.length > 0
                    && model.errorCode !== "ThingErrorNoError"
        }

        ListPlaceholder {
            objectName: "thingEventsPlaceholder"
            anchors.centerIn: parent
            width: parent.width - 2 * Style.spacingHuge
            horizontalAlignment: Text.AlignHCenter
            count: list.count
            fetches: logs.item
            states: logs.item !== null ? logs.item.listStates : ({})
            loading: logs.item === null || logs.item.busy
            // Over entries that came, a further page on its way needs no words.
            loadingText: list.count === 0 ? qsTr("Loading…") : ""
            notOfferedText: qsTr("This server does not offer its log.")
            emptyText: qsTr("Nothing logged yet.")
        }
    }

    function newerTitle(source) {
        if (eventType && source === Sources.event(thing, eventType.name))
            return eventType.displayName
        if (actionType && source === Sources.action(thing, actionType.name))
            return actionType.displayName
        return ""
    }
}
