pragma Singleton
import QtQuick

// Air-quality bands for the interface's air-quality views.
QtObject {
}
