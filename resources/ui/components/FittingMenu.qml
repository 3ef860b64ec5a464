import QtQuick
import QtQuick.Controls

// A menu as wide as its widest item, so that no entry is cut.
Menu {
    id: menu

    width: {
        var widest = implicitWidth
        for (var i = 0; i < count; ++i) {
            var item = itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth + leftPadding + rightPadding)
        }
        return widest
    }
}
