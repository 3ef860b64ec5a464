import QtQuick
import Zintu 1.0

// The user's groups: the distinct tags "group-<name>" of this application,
// one entry each, in the order of their names.
QtObject {
    id: groupTags

    property Engine engine: null
    readonly property string prefix: "group-"

    readonly property TagsProxyModel tagsProxy: TagsProxyModel {
        tags: groupTags.engine ? groupTags.engine.tagsManager.tags : null
        filterTagId: groupTags.prefix + ".*"
    }
    readonly property TagListModel list: TagListModel {
        tagsProxy: groupTags.tagsProxy
    }
    readonly property TagListProxyModel sorted: TagListProxyModel {
        tagListModel: groupTags.list
    }

    function tagIdOf(name) {
        return prefix + name
    }
    function nameOf(tagId) {
        return tagId.substring(prefix.length)
    }
    function exists(name) {
        return list.containsId(tagIdOf(name))
    }
}
