import QtQuick
import QtQuick.Controls
import QtTest
import Zintu 1.0
import "qrc:/ui/things"
import "qrc:/ui/components"

// The page that writes a thing's actions to an NFC tag, over a scripted
// adapter and tag. The pages are shown in the root item: a test case is
// never visible itself.
Item {
    id: root
    width: 600
    height: 700

    TestCase {
        id: testCase
        name: "NfcWritePage"
        when: windowShown

        Component {
            id: scanEntryComponent
            TagUidScanEntry {
                width: root.width
            }
        }

        Component {
            id: pageComponent
            NfcWritePage {
                width: root.width
                height: root.height
            }
        }

        function light() {
            var things = testEngine.thingManager.things
            for (var i = 0; i < things.count; ++i) {
                if (things.get(i).name === "Living room light")
                    return things.get(i)
            }
            return null
        }

        function openPage() {
            tryVerify(function() { return light() !== null }, 10000)
            var page = createTemporaryObject(pageComponent, root, {"engine": testEngine, "thing": light()})
            verify(page)
            return page
        }

        // Chooses the action in the list and adds it; its params are set in the
        // dialog that opens for them.
        function addAction(page, actionName, paramValues) {
            var actionTypes = page.thing.thingClass.actionTypes
            var choice = findChild(page, "nfcWriteActionChoice")
            choice.currentIndex = -1
            for (var i = 0; i < actionTypes.count; ++i) {
                if (actionTypes.get(i).name === actionName)
                    choice.currentIndex = i
            }
            verify(choice.currentIndex >= 0, actionName)
            mouseClick(findChild(page, "nfcWriteAddAction"))
            if (paramValues === undefined)
                return
            var dialog = findChild(page, "nfcWriteActionDialog")
            tryCompare(dialog, "opened", true)
            for (var name in paramValues)
                findChild(dialog.contentItem, "actionParam_" + name).commit(paramValues[name])
            dialog.accept()
            tryCompare(dialog, "visible", false)
        }

        function cleanup() {
            fakeNfc.removeTag()
        }

        function test_writesTheComposedActionsToTheTagHeldNearAfterAsking() {
            var page = openPage()
            var writer = page.writer
            verify(writer.isAvailable)
            compare(findChild(page, "nfcWriteThingName").text, "Living room light")
            verify(findChild(page, "nfcWriteNoActions").visible)
            verify(!findChild(page, "nfcWriteButton").enabled)

            addAction(page, "power", {"power": true})
            addAction(page, "alert", {"alertMode": "slow blink"})
            compare(writer.actions.count, 2)
            verify(!findChild(page, "nfcWriteNoActions").visible)
            compare(findChild(page, "nfcWriteTagSize").text, qsTranslate("NfcWritePage", "Required tag size: %n byte(s)", "", writer.messageSize))

            // Not asked yet: the tag keeps what it has.
            fakeNfc.presentTag("04a23b1c")
            compare(fakeNfc.writeCount, 0)
            fakeNfc.removeTag()

            var writeButton = findChild(page, "nfcWriteButton")
            mouseClick(writeButton)
            verify(writer.armed)
            compare(writeButton.text, "Cancel")
            compare(findChild(page, "nfcWriteStatus").text, "Waiting for a tag: hold it close to the device.")

            fakeNfc.presentTag("04a23b1c")
            compare(fakeNfc.writeCount, 1)
            compare(writer.status, NfcThingActionWriter.TagStatusWriting)
            var uri = fakeNfc.lastUri
            verify(uri.indexOf("?t=" + String(page.thing.id).replace(/[{}]/g, "")) > 0, uri)
            verify(uri.indexOf("&a[0]=power%23power:true&a[1]=alert%23alertMode:slow%20blink") > 0, uri)

            fakeNfc.completeWrite()
            compare(writer.status, NfcThingActionWriter.TagStatusWritten)
            verify(!writer.armed)
            compare(writeButton.text, "Write tag")
            compare(findChild(page, "nfcWriteStatus").text, "The tag has been written.")
        }

        function test_aFailedWriteSaysSoAndCanBeTriedAgain() {
            var page = openPage()
            addAction(page, "brightness", {"brightness": 40})
            mouseClick(findChild(page, "nfcWriteButton"))
            fakeNfc.presentTag("04a23b1c")
            fakeNfc.failWrite()
            compare(page.writer.status, NfcThingActionWriter.TagStatusFailed)
            verify(!page.writer.armed)
            verify(findChild(page, "nfcWriteStatus").text.indexOf("could not be written") >= 0)

            mouseClick(findChild(page, "nfcWriteButton"))
            compare(page.writer.status, NfcThingActionWriter.TagStatusWaiting)
            // Asking and cancelling leaves the next tag alone.
            mouseClick(findChild(page, "nfcWriteButton"))
            verify(!page.writer.armed)
            fakeNfc.presentTag("04a23b1d")
            compare(fakeNfc.writeCount, 0)
        }

        function test_anActionIsRemoved() {
            var page = openPage()
            addAction(page, "power", {"power": false})
            addAction(page, "alert", {"alertMode": "flash"})
            var sizeWithBoth = page.writer.messageSize
            var row = findChild(page, "nfcWriteAction_0")
            verify(row)
            mouseClick(findChild(row, "nfcWriteRemoveAction"))
            compare(page.writer.actions.count, 1)
            verify(page.writer.messageSize < sizeWithBoth)
            compare(page.writer.actions.get(0).actionTypeId, page.thing.thingClass.actionTypes.findByName("alert").id)
        }

        // No tag UID can be scanned on this system: the scan is not offered,
        // and a scan asked for anyway says why it failed.
        function test_theTagUidScanIsHiddenWhereItCannotRun() {
            var entry = createTemporaryObject(scanEntryComponent, root)
            verify(!NfcHelper.tagUidScanningAvailable)
            verify(!findChild(entry, "tagUidScanButton").visible)
            var failure = findChild(entry, "tagUidScanFailure")
            verify(!failure.visible)

            verify(!NfcHelper.startTagUidScan())
            verify(failure.visible)
            compare(failure.text, "NFC tag scanning is not available.")
        }
    }
}
