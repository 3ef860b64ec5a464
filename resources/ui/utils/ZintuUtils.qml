pragma Singleton
import QtQuick

// Small helpers shared by the interface documents.
QtObject {
    // The text with its first letter in capitals.
    function capitalize(text) {
        return text.length > 0 ? text.charAt(0).toUpperCase() + text.slice(1) : text
    }
}
