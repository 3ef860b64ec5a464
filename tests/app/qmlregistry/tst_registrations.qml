import QtQuick
import QtTest

// Every registration made so far, by kind. Each new registration adds its
// row to the table of its kind.
TestCase {
    id: testCase
    name: "Registrations"

    function create(module, body) {
        return Qt.createQmlObject("import QtQuick\nimport " + module + "\n" + body, testCase)
    }

    function test_creatableTypesInstantiate_data() {
        return [
            { tag: "LogMessages", module: "Zintu 1.0", name: "LogMessages" },
            { tag: "Background", module: "Zintu 1.0", name: "Background" },
        ]
    }

    function test_creatableTypesInstantiate(data) {
        var object = create(data.module, data.name + " {}")
        verify(object, data.name)
        object.destroy()
    }

    function test_uncreatableTypesFailWithTheirReason_data() {
        // { tag, module, name, reason }
        return [
            { tag: "none registered yet", name: "" },
        ]
    }

    function test_uncreatableTypesFailWithTheirReason(data) {
        if (!data.name)
            skip("no uncreatable registration yet")
        var error = null
        try {
            create(data.module, data.name + " {}").destroy()
        } catch (e) {
            error = e
        }
        verify(error, data.name + " was created")
        compare(error.qmlErrors[0].message, data.reason)
    }

    function test_singletonsAreOneObject_data() {
        return [
            { tag: "AppLogController", module: "Zintu 1.0", name: "AppLogController" },
            { tag: "PlatformHelper", module: "Zintu 1.0", name: "PlatformHelper" },
            { tag: "PlatformPermissions", module: "Zintu 1.0", name: "PlatformPermissions" },
            { tag: "PushNotifications", module: "Zintu 1.0", name: "PushNotifications" },
            { tag: "Style", module: "Zintu 1.0", name: "Style" },
            { tag: "Configuration", module: "Zintu 1.0", name: "Configuration" },
            { tag: "ZintuUtils", module: "ZintuApp.Utils 1.0", name: "ZintuUtils" },
            { tag: "AirQualityIndex", module: "ZintuApp.Utils 1.0", name: "AirQualityIndex" },
        ]
    }

    function test_singletonsAreOneObject(data) {
        var body = "QtObject { property QtObject singleton: " + data.name + " }"
        var first = create(data.module, body)
        var second = create(data.module, body)
        verify(first.singleton, data.name)
        verify(first.singleton === second.singleton)
        if (processWide[data.name] !== undefined)
            verify(first.singleton === processWide[data.name], "not the program's own object")
        first.destroy()
        second.destroy()
    }

    function test_styleDocumentsAreTheChosenStyles() {
        var document = create("Zintu 1.0", "QtObject { property bool dark: Style.dark; property QtObject background: Background {} }")
        verify(document.dark)
        compare(document.background.color, Qt.color("#1d2127"))
        document.destroy()
    }
}
