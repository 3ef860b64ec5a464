import QtQuick
import QtQuick.Controls

// A time of day in steps of a quarter of an hour, as minutes since midnight;
// typed times may fall between the steps. A box for an end goes up to 24:00
// (to: 1440), the midnight that ends the day.
SpinBox {
    id: box

    from: 0
    to: 23 * 60 + 59
    stepSize: 15
    editable: true

    ZoneTexts {
        id: texts
    }

    textFromValue: function(value) { return texts.timeText(value) }
    valueFromText: function(text) {
        var parts = text.split(":")
        var minutes = parseInt(parts[0]) * 60 + (parts.length > 1 ? parseInt(parts[1]) : 0)
        return isNaN(minutes) ? box.value : Math.max(box.from, Math.min(box.to, minutes))
    }
    validator: RegularExpressionValidator {
        regularExpression: /([01]?[0-9]|2[0-3])(:[0-5]?[0-9])?|24(:0?0?)?/
    }
}
