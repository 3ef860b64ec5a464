import QtQuick
import QtTest
import Zintu 1.0

TestCase {
    id: testCase
    name: "HighlighterOnATextEdit"

    TextEdit {
        id: edit
        text: "import QtQuick\nItem {\n    // note\n}"
    }

    ScriptSyntaxHighlighter {
        id: highlighter
    }

    SignalSpy {
        id: documentChanges
        target: highlighter
        signalName: "documentChanged"
    }

    function test_theEditorsDocumentIsHighlightedUntilItIsTakenAway() {
        highlighter.document = edit.textDocument
        compare(documentChanges.count, 1)
        compare(highlighter.document, edit.textDocument)
        compare(probe.foregroundAt(edit.textDocument, 1, 0), "#800080")
        compare(probe.foregroundAt(edit.textDocument, 0, 7), "")
        compare(probe.foregroundAt(edit.textDocument, 2, 4), "#808080")
        compare(probe.lineState(edit.textDocument, 0), 1)

        // The style's background arrives later: the text follows at once.
        highlighter.backgroundColor = "#1d2127"
        compare(probe.foregroundAt(edit.textDocument, 1, 0), "#55fc49")
        compare(probe.foregroundAt(edit.textDocument, 2, 4), "#00ffff")

        // Typing is highlighted as it comes.
        edit.insert(edit.length, "\nText { text: \"hi\" }")
        compare(probe.foregroundAt(edit.textDocument, 4, 0), "#55fc49")
        compare(probe.foregroundAt(edit.textDocument, 4, 14), "#e64ad7")

        highlighter.document = null
        compare(documentChanges.count, 2)
        compare(highlighter.document, null)
        compare(probe.foregroundAt(edit.textDocument, 1, 0), "")
    }
}
