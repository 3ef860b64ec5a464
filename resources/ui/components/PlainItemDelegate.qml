import QtQuick
import QtQuick.Controls
import Zintu 1.0

// A row whose text is drawn as plain text. The control set's own rows draw
// their text with an icon label, which treats markup in it as styled text
// (and crashes on an image tag); rows that can hold a server's names use
// this one.
ItemDelegate {
    id: row

    contentItem: Label {
        text: row.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: row.enabled ? Style.foregroundColor : Style.secondaryColor
        font: row.font
    }
}
