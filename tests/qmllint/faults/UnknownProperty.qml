import QtQuick
import Zintu 1.0

// A binding of a property that the registered type does not have.
Item {
    ThingsProxy {
        // expects: no property "noSuchProperty" exists
        noSuchProperty: true
    }
}
