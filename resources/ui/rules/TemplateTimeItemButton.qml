import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One time item of a rule template, in words; clicked, it opens for editing.
ItemDelegate {
    Layout.fillWidth: true
    icon.source: "qrc:/ui/icons/edit.svg"
}
