import QtQuick

// How the pages write an archive's time and size.
QtObject {
    // Day, month, year and time in the user's locale.
    function dateTime(timestamp) {
        return timestamp ? timestamp.toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
    }

    function size(bytes) {
        var units = [qsTr("%1 bytes"), qsTr("%1 KiB"), qsTr("%1 MiB"), qsTr("%1 GiB")]
        var value = bytes
        var unit = 0
        while (value >= 1024 && unit < units.length - 1) {
            value /= 1024
            ++unit
        }
        return units[unit].arg(unit === 0 ? value : Number(value).toLocaleString(Qt.locale(), "f", 1))
    }
}
