import QtQuick
import "../components"

// Asks before something that cannot be undone.
ConfirmationDialog {
}
