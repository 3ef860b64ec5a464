import QtQuick
import Zintu 1.0

// A scene: a rule the user runs, in the icon and colour its tags give.
TileContent {
    id: content
    objectName: "sceneTileContent"

    readonly property Rule rule: engine && tile && engine.ruleManager.rules.count >= 0 ? engine.ruleManager.rules.getRule(tile.ruleId) : null

    TagWatcher {
        id: iconTag
        tags: content.engine ? content.engine.tagsManager.tags : null
        ruleId: content.tile ? content.tile.ruleId : "00000000-0000-0000-0000-000000000000"
        tagId: "icon"
    }
    TagWatcher {
        id: colorTag
        tags: content.engine ? content.engine.tagsManager.tags : null
        ruleId: content.tile ? content.tile.ruleId : "00000000-0000-0000-0000-000000000000"
        tagId: "color"
    }

    iconSource: "qrc:/ui/icons/" + (iconTag.tag && /^[a-z]+$/.test(iconTag.tag.value) ? iconTag.tag.value : "play") + ".svg"
    iconColor: colorTag.tag && /^#[0-9a-fA-F]{6}$/.test(colorTag.tag.value) ? colorTag.tag.value : Style.accentColor
    heading: rule ? rule.name : qsTr("Scene not found")
    onClicked: {
        if (rule)
            engine.ruleManager.executeActions(rule.id)
    }
}
