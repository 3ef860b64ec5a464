pragma Singleton
import QtQuick

// Small helpers shared by the interface documents.
QtObject {
    // The text with its first letter in capitals.
    function capitalize(text) {
        return text.length > 0 ? text.charAt(0).toUpperCase() + text.slice(1) : text
    }

    // A clock time as the user's locale writes it (12- or 24-hour), to the
    // minute or, where a log needs them, with seconds.
    function timeText(moment, withSeconds) {
        var format = Qt.locale().timeFormat(Locale.ShortFormat)
        if (!withSeconds)
            format = format.replace(/[:.]ss?/, "")
        else if (format.indexOf("s") < 0)
            format = format.replace("mm", "mm:ss")
        return moment.toLocaleTimeString(Qt.locale(), format)
    }

    // A day without its year as the user's locale writes it: the year goes
    // with the separators between it and the rest, first or last.
    function dayText(moment) {
        var format = Qt.locale().dateFormat(Locale.ShortFormat).replace(/^y+[^dM]*/, "").replace(/[^dM]*y+$/, "")
        return moment.toLocaleDateString(Qt.locale(), format)
    }
}
