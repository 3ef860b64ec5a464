import QtQuick

// Two objects with the same id.
Item {
    Item {
        // expects: twin
        id: twin
    }
    Item {
        id: twin
    }
}
