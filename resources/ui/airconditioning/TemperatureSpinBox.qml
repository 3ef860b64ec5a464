import QtQuick
import QtQuick.Controls

// A temperature in half degrees; temperature is the value in degrees.
SpinBox {
    id: box

    property real temperature: value / 10
    function setTemperature(degrees) { value = Math.round(degrees * 10) }

    from: 50
    to: 350
    stepSize: 5
    editable: true

    textFromValue: function(value, locale) { return Number(value / 10).toLocaleString(locale, "f", 1) + " °C" }
    valueFromText: function(text, locale) {
        try {
            var degrees = Number.fromLocaleString(locale, text.replace("°C", "").trim())
            return Math.max(box.from, Math.min(box.to, Math.round(degrees * 10)))
        } catch (error) {
            return box.value
        }
    }
}
