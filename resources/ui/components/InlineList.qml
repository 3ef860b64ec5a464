import QtQuick
import QtQuick.Controls

// A list that stands among a page's other content, in its column: as tall
// as its rows while they fit in maxHeight, and past that that tall,
// scrolling on its own. A server may list tens of thousands of entries, and
// a Repeater would make a row for every one before the page could show;
// this makes only the rows in sight.
//
// Its rows set their width to the list's (ListView.view.width). A row that
// holds nothing but what its entry says may be reused for another entry
// (reuseItems); one that keeps state of its own, an answer or a choice,
// may not. A row put aside for reuse stays in the scene with what it last
// showed, and the row of a removed entry is put aside with index -1: a
// reused row named after its entry drops its name there, so that nothing
// takes it for that entry's.
ListView {
    id: list

    // The page's own view height, so that scrolling the page brings the
    // whole list into sight before the list scrolls on.
    property real maxHeight: Window.height

    implicitHeight: Math.min(contentHeight, maxHeight)
    height: implicitHeight
    // The rows up to maxHeight are made at once, as those in sight: the
    // list grows to them only after it has made them, and rows made ahead
    // of sight come one by one over later turns of the event loop. A page
    // not laid out yet has no height: the window's stands for it.
    displayMarginEnd: Math.max(0, (maxHeight > 0 ? maxHeight : Window.height) - height)
    interactive: contentHeight > height
    clip: interactive
    boundsBehavior: Flickable.StopAtBounds
    // Nothing is current until a person picks a row: the current row would
    // be kept made wherever the list scrolls.
    currentIndex: -1

    ScrollBar.vertical: ScrollBar {
        policy: list.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }
}
