import QtQuick
import QtQuick.Controls

// A drop-down whose rows are plain text (see PlainItemDelegate): every
// drop-down whose rows can hold a server's names is one of these.
ComboBox {
    id: combo

    delegate: PlainItemDelegate {
        required property var model
        required property int index
        width: ListView.view ? ListView.view.width : combo.width
        highlighted: combo.highlightedIndex === index
        hoverEnabled: combo.hoverEnabled
        text: {
            if (!combo.textRole)
                return model.modelData !== undefined ? model.modelData : model.display
            return Array.isArray(combo.model) ? model.modelData[combo.textRole]
                                              : model[combo.textRole]
        }
    }
}
