pragma Singleton
import QtQuick

// Small helpers shared by the interface documents.
QtObject {
    // The text with its first letter in capitals.
    function capitalize(text) {
        return text.length > 0 ? text.charAt(0).toUpperCase() + text.slice(1) : text
    }

    // The user's locale's clock time format (12- or 24-hour), to the minute
    // or, where a log needs them, with seconds. The locale is the user's
    // unless one is given.
    function timeFormat(withSeconds, locale) {
        var format = (locale || Qt.locale()).timeFormat(Locale.ShortFormat)
        if (!withSeconds)
            return format.replace(/[:.]ss?/, "")
        return format.indexOf("s") < 0 ? format.replace("mm", "mm:ss") : format
    }

    // The locale's short date format without the year: the year goes with
    // the separators between it and the rest, first or last.
    function dayFormat(locale) {
        return (locale || Qt.locale()).dateFormat(Locale.ShortFormat).replace(/^y+[^dM]*/, "").replace(/[^dM]*y+$/, "")
    }

    function timeText(moment, withSeconds, locale) {
        return moment.toLocaleTimeString(locale || Qt.locale(), timeFormat(withSeconds, locale))
    }

    function dayText(moment, locale) {
        return moment.toLocaleDateString(locale || Qt.locale(), dayFormat(locale))
    }
}
