import QtQuick
import QtQuick.Controls

// One time limit of charging with RFID tags, in seconds, 0 for none. Its
// words are translated with the page of the limits.
SpinBox {
    from: 0
    to: 86400
    editable: true
    textFromValue: function(value) {
        return value === 0 ? qsTranslate("RfidSettingsPage", "No limit")
                           : qsTranslate("RfidSettingsPage", "%1 s").arg(value)
    }
    valueFromText: function(text) {
        var seconds = parseInt(text)
        return isNaN(seconds) ? 0 : Math.max(0, Math.min(86400, seconds))
    }
}
