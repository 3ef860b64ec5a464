import QtQuick
import "../../../resources/ui/components"

// A property that a component of the interface's own folder does not have.
Item {
    PageHeader {
        // expects: no property "noSuchProperty" exists
        noSuchProperty: true
    }
}
