pragma Singleton
import QtQuick
import ".."

// The light style at start; its colours and font are in Palette.qml beside
// this, and a theme chosen later takes over at once (see StyleBase).
StyleBase {
    startStyle: "light"
}
