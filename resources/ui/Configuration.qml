pragma Singleton
import QtQuick

// Branding of this edition, the same for every style.
QtObject {
    readonly property string appName: "QJ-energy"
}
