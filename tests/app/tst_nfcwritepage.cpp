// Writing an NFC tag for a thing, through the interface, over scripted NFC:
// the thing page offers it only while an adapter is on; the write page puts
// together the thing's actions, writes the tag held near once asked, and
// says how the write ended.

#include "interfacetest.h"

#include "fakenfc.h"
#include "things/thing.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/thingclass.h"

#include <QtTest>

// Drives the real interface through named objects while a test server and a scripted NFC adapter
// stand in for the outside world. The program is started once and init() goes back home before
// each test, but the scripted adapter lives as long as the class, so adapter state and a tag left
// near carry over from one test to the next. The helpers build on one another: the light's page is
// opened from its row, the tag page from there, and actions are then added on it. The writing
// tests play the tag's part step by step and read the page's status after each.
class TestNfcWritePage : public InterfaceTest
{
    Q_OBJECT

private:
    // Made before the program's objects: every adapter they ask for is a
    // scripted one.
    FakeNfc m_nfc;

    QObject *currentPage()
    {
        QObject *stack = find(QStringLiteral("thingsStack"));
        return stack ? stack->property("currentItem").value<QObject *>() : nullptr;
    }

    bool currentPageIs(const QString &name)
    {
        QObject *current = currentPage();
        return current && current->objectName() == name;
    }

    // Looks the item up anew at each call, so a QTRY_COMPARE around it sees the current text. The
    // item has to exist on the current page.
    QString text(const QString &name) { return find(name, currentPage())->property("text").toString(); }

    // Chooses the action and adds it; the values of its params are set in
    // the dialog that asks for them.
    void addAction(const QString &actionName, const QVariantMap &paramValues)
    {
        auto *thing = qobject_cast<Thing *>(currentPage()->property("thing").value<QObject *>());
        QVERIFY(thing);
        const QList<ActionType *> actionTypes = thing->thingClass()->actionTypes()->actionTypes();
        int index = -1;
        // The row in this list is used as the choice's currentIndex below, so the choice has to
        // list the actions in the same order as actionTypes().
        for (int row = 0; row < actionTypes.size(); ++row) {
            if (actionTypes.at(row)->name() == actionName)
                index = row;
        }
        QVERIFY(index >= 0);
        set(QStringLiteral("nfcWriteActionChoice"), "currentIndex", index);
        click(find(QStringLiteral("nfcWriteAddAction"), currentPage()));
        // An action called without values ends here, with no dialog waited for.
        if (paramValues.isEmpty())
            return;
        QObject *dialog = find(QStringLiteral("nfcWriteActionDialog"), currentPage());
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Each editor is named after its param: the key "alertMode" is looked up as
        // "actionParam_alertMode".
        for (auto value = paramValues.cbegin(); value != paramValues.cend(); ++value) {
            QObject *editor = find(QStringLiteral("actionParam_") + value.key(), dialog);
            QVERIFY(editor);
            QVERIFY(QMetaObject::invokeMethod(editor, "commit", Q_ARG(QVariant, value.value())));
        }
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        // Waits until the dialog is gone, so that the next click meets the page and not a closing
        // dialog.
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // The light's page, from its row in the things list.
    void openLightPage()
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_Living room light"))));
        click(row);
        QTRY_VERIFY(currentPageIs(QStringLiteral("thingPage")));
    }

    // The light's tag page, through the entry of its thing page.
    void openWritePage()
    {
        openLightPage();
        QObject *entry = nullptr;
        // The assignment runs again at each try, and the && keeps visible from being read before
        // the entry exists.
        QTRY_VERIFY((entry = find(QStringLiteral("writeNfcTagButton"), currentPage()))
                    && entry->property("visible").toBool());
        click(entry);
        QTRY_VERIFY(currentPageIs(QStringLiteral("nfcWritePage")));
    }

private slots:
    void initTestCase()
    {
        // The server listens first, because its address goes into the start arguments.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    void init() { returnHome(); }

    void theThingPageOffersTheTagOnlyWhileAnAdapterIsOn()
    {
        openLightPage();
        QObject *entry = find(QStringLiteral("writeNfcTagButton"), currentPage());
        QVERIFY(entry);
        QTRY_VERIFY(entry->property("visible").toBool());

        m_nfc.setAdapterEnabled(false);
        QTRY_VERIFY(!entry->property("visible").toBool());
        shoot(QStringLiteral("thing-without-nfc"));

        // Also puts the shared adapter back on for the tests that follow: openWritePage() waits
        // for the entry to be visible.
        m_nfc.setAdapterEnabled(true);
        QTRY_VERIFY(entry->property("visible").toBool());
        shoot(QStringLiteral("thing-with-nfc"));
    }

    void theChosenActionsAreWrittenToTheTagHeldNearOnceAsked()
    {
        openWritePage();
        QCOMPARE(text(QStringLiteral("nfcWriteThingName")), QStringLiteral("Living room light"));
        QVERIFY(find(QStringLiteral("nfcWriteNoActions"), currentPage())->property("visible").toBool());
        QVERIFY(!find(QStringLiteral("nfcWriteButton"), currentPage())->property("enabled").toBool());

        addAction(QStringLiteral("power"), {{QStringLiteral("power"), true}});
        addAction(QStringLiteral("alert"), {{QStringLiteral("alertMode"), QStringLiteral("long")}});
        QObject *writer = currentPage()->property("writer").value<QObject *>();
        QTRY_COMPARE(writer->property("actions").value<QObject *>()->property("count").toInt(), 2);
        // The expected size comes from the writer itself, so this checks that the label shows the
        // writer's number, in the right plural form, and not a fixed size.
        QCOMPARE(text(QStringLiteral("nfcWriteTagSize")),
                 QCoreApplication::translate("NfcWritePage", "Required tag size: %n byte(s)", nullptr,
                                             writer->property("messageSize").toInt()));
        shoot(QStringLiteral("nfc-write"));

        // Held near before asking: left alone.
        m_nfc.presentTag(QStringLiteral("04a23b1c"));
        QCOMPARE(m_nfc.writeCount(), 0);
        // Taken away so that the same tag can come near anew after the button is clicked.
        m_nfc.removeTag();

        click(find(QStringLiteral("nfcWriteButton"), currentPage()));
        QTRY_COMPARE(text(QStringLiteral("nfcWriteStatus")),
                     QStringLiteral("Waiting for a tag: hold it close to the device."));
        shoot(QStringLiteral("nfc-write-waiting"));

        m_nfc.presentTag(QStringLiteral("04a23b1c"));
        // Compared without waiting: the write has to reach the adapter within presentTag(). It
        // stays open until completeWrite() below.
        QCOMPARE(m_nfc.writeCount(), 1);
        const QString uri = m_nfc.lastUri();
        QVERIFY2(uri.startsWith(QStringLiteral("zintu://%1?t=%2")
                                        .arg(server().serverUuid().toString(QUuid::WithoutBraces),
                                             server().home().thingId(QStringLiteral("Living room light"))
                                                     .toString(QUuid::WithoutBraces))),
                 qPrintable(uri));
        // Actions are numbered from 0 in the order they were added; %23 is an encoded "#" between
        // action and param, and a colon precedes the value. The ending is kept apart from the
        // pattern above because arg() would take %23 for a place marker.
        QVERIFY2(uri.endsWith(QStringLiteral("&a[0]=power%23power:true&a[1]=alert%23alertMode:long")), qPrintable(uri));
        m_nfc.completeWrite();
        QTRY_COMPARE(text(QStringLiteral("nfcWriteStatus")), QStringLiteral("The tag has been written."));
        QCOMPARE(text(QStringLiteral("nfcWriteButton")), QStringLiteral("Write tag"));
        shoot(QStringLiteral("nfc-tag-written"));
    }

    void aFailedWriteSaysSo()
    {
        // The test before leaves its tag near; without this the page would open with a tag already
        // present.
        m_nfc.removeTag();
        openWritePage();
        addAction(QStringLiteral("power"), {{QStringLiteral("power"), true}});
        QObject *write = find(QStringLiteral("nfcWriteButton"), currentPage());
        QVERIFY(write);
        QTRY_VERIFY(write->property("enabled").toBool());
        click(write);
        QTRY_COMPARE(text(QStringLiteral("nfcWriteStatus")),
                     QStringLiteral("Waiting for a tag: hold it close to the device."));
        m_nfc.presentTag(QStringLiteral("04a23b1d"));
        QCOMPARE(m_nfc.writeCount(), 1);
        m_nfc.failWrite();
        QTRY_VERIFY(text(QStringLiteral("nfcWriteStatus")).contains(QStringLiteral("could not be written")));
        shoot(QStringLiteral("nfc-tag-failed"));
    }
};

// Creates the application object before the test object, so the scripted adapter is made after the
// first and before start() runs.
QTEST_MAIN(TestNfcWritePage)

#include "tst_nfcwritepage.moc"
