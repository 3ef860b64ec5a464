import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The value of one fact of the network's layout, as the server gives it.
Label {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    wrapMode: Text.WrapAnywhere
}
