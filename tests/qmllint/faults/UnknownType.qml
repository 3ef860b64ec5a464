import QtQuick
import Zintu 1.0

// A type that no module registers.
Item {
    // expects: NoSuchThingsProxy was not found
    NoSuchThingsProxy {}
}
