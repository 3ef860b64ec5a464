import QtQuick
import Zintu 1.0

// An item where the registered type takes an engine.
Item {
    id: page

    ThingsProxy {
        // expects: Cannot assign binding of type Item to Engine
        engine: page
    }
}
