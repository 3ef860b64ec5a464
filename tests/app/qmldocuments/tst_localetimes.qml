import QtQuick
import QtTest
import ZintuApp.Utils 1.0

// The pages write clock times and days as the user's locale writes them.
TestCase {
    name: "LocaleTimes"

    function test_times_data() {
        return [
            { tag: "C: seconds left out", locale: "C", seconds: false, text: "20:05" },
            { tag: "C: seconds kept", locale: "C", seconds: true, text: "20:05:09" },
            { tag: "German: 24-hour", locale: "de_DE", seconds: false, text: "20:05" },
            { tag: "German: seconds added", locale: "de_DE", seconds: true, text: "20:05:09" },
            { tag: "American: 12-hour", locale: "en_US", seconds: false, text: "8:05 PM" },
            { tag: "American: seconds before the half of the day", locale: "en_US", seconds: true, text: "8:05:09 PM" },
        ]
    }

    function test_times(data) {
        var moment = new Date(2026, 0, 5, 20, 5, 9)
        // Some locale data puts a narrow space before AM/PM.
        compare(ZintuUtils.timeText(moment, data.seconds, Qt.locale(data.locale)).replace("\u202f", " "), data.text)
    }

    function test_days_data() {
        return [
            { tag: "C", locale: "C", text: "5 Jan" },
            { tag: "German", locale: "de_DE", text: "05.01" },
            { tag: "American", locale: "en_US", text: "1/5" },
            { tag: "Korean: the year first", locale: "ko_KR", text: "1. 5." },
        ]
    }

    function test_days(data) {
        compare(ZintuUtils.dayText(new Date(2026, 0, 5, 20, 5), Qt.locale(data.locale)), data.text)
    }
}
