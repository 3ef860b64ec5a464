import QtQuick

// How the air-conditioning pages write numbers, temperatures, days and
// times of day; the words for the server's values come from
// AirConditioningTexts.
QtObject {
    readonly property var dayNames: [qsTr("Monday"), qsTr("Tuesday"), qsTr("Wednesday"), qsTr("Thursday"),
                                     qsTr("Friday"), qsTr("Saturday"), qsTr("Sunday")]

    function number(value, digits) {
        return Number(value).toLocaleString(Qt.locale(), "f", digits)
    }

    function temperature(value) {
        return qsTr("%1 °C").arg(number(value, 1))
    }


    // Minutes of the day as the schedule's boxes show them; 1440 is the
    // midnight that ends the day, 24:00.
    function timeText(minutes) {
        var hours = Math.floor(minutes / 60)
        var rest = minutes % 60
        return (hours < 10 ? "0" : "") + hours + ":" + (rest < 10 ? "0" : "") + rest
    }
}
