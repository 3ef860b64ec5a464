// The script pages against the test server: the list reached from the server
// settings, the editor with its autosave, deploying, the console, and the
// list's own renames and removals.
//
// With ZINTU_SCREENSHOT_DIR set, the list and the editor in its states are
// saved there; see interfacetest.h.

#include "interfacetest.h"

#include "scripts/scriptautosaver.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QtQuickTest/quicktest.h>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Held by value, so the expected names and texts stay as they were at the start, even after a
// function deploys a new text or name to the server.
const TestScripts::Script heating = TestScripts::fixtureScripts().at(0);
const TestScripts::Script garage = TestScripts::fixtureScripts().at(1);

// Reads the file afresh on each call, so it can stand in a QTRY_COMPARE while the copy is still
// being written. A file that cannot be opened gives the same empty result as an empty one, so
// comparing with QByteArray() cannot tell the two apart.
QByteArray autosaved(const QUuid &serverUuid, const QUuid &scriptId)
{
    QFile file(ScriptAutoSaver::filePath(serverUuid, scriptId));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One server and one run of the program serve all the functions, and Qt Test runs them in the
// order they are declared. init() resets what is on screen, not the data: names, texts and
// autosaved copies stay as the function before left them. After the deploy function, for instance,
// the first script is called "Heating", and between aNewScriptIsCreatedByDeployingIt and the
// removal the server holds three scripts. Moving a function can therefore break the counts and
// names others expect.
class TestScriptPages : public InterfaceTest
{
    Q_OBJECT

private:
    // Null while no editor is open, which the waits in openScript() and the new script's function
    // rely on.
    QObject *editorPage() { return find(QStringLiteral("scriptEditorPage")); }
    // The editor has to be open already, since the result of find() is used unchecked.
    QString editorText() { return find(QStringLiteral("scriptEditor"))->property("text").toString(); }

    // The scripts' list, reached from the server settings, with the
    // server's scripts in it; false, and the test failed, when it does not
    // come.
    [[nodiscard]] bool openScriptsPage()
    {
        // The list is filled after its page appears, so the page and the rows are waited for
        // separately. The expected count comes from the server's present scripts, not a fixed 2,
        // so this also works once a third has been added.
        if (!openServerSettingsEntry(QStringLiteral("scripts"), QStringLiteral("scriptsPage")))
            return false;
        const int count = int(home().scripts().scripts.count());
        // scriptsList() is tested for null first because the condition runs again and again,
        // perhaps before the list can be found.
        if (!QTest::qWaitFor([&]() { return scriptsList() && scriptsList()->property("count").toInt() == count; },
                TestBounds::pageSettles())) {
            // QVERIFY returns without a value and so does not compile in a function returning
            // bool; the failure is recorded by hand and false handed to the caller.
            QTest::qFail("The scripts' list does not show the server's scripts", __FILE__, __LINE__);
            return false;
        }
        return true;
    }

    // Needs the scripts' list on screen. A failing QTRY_VERIFY leaves just this helper, not the
    // test function that called it, so a caller that must not go on has to ask
    // QTest::currentTestFailed().
    void openScript(const QString &name)
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("scriptRow_") + name)));
        click(row);
        QTRY_VERIFY(editorPage());
        // The page is there before its text is. Waiting for the end of loading lets callers
        // compare the text at once; a load that fails ends the wait too.
        QTRY_VERIFY(!editorPage()->property("loading").toBool());
    }

    // The editor of the script with that id, opened from the list under
    // the name the server has for it now (deploying may rename it).
    [[nodiscard]] bool openEditorOf(const QUuid &scriptId)
    {
        if (!openScriptsPage())
            return false;
        // Rows are found by name, and heating.name goes stale once a deploy has renamed the script
        // to "Heating". The id stays the same, so the current name is looked up through it.
        const QString name = home().scripts().script(scriptId).name;
        if (name.isEmpty()) {
            QTest::qFail("The server has no such script", __FILE__, __LINE__);
            return false;
        }
        openScript(name);
        return !QTest::currentTestFailed();
    }

    // Goes back by one page from wherever the stack stands: the depth is read before the click and
    // has to be one less afterwards, for instance 3 after 4.
    void back()
    {
        QObject *stack = find(QStringLiteral("thingsStack"));
        const int depth = stack->property("depth").toInt();
        click(find(QStringLiteral("backButton")));
        QTRY_COMPARE(stack->property("depth").toInt(), depth - 1);
        // The page that was left goes once the transition is over.
        QTRY_VERIFY(!stack->property("busy").toBool());
    }

    void replaceText(const QString &text) { set(QStringLiteral("scriptEditor"), "text", text); }

    // Inserts at the position after the last character, so the text already there stays in place,
    // unlike replaceText(), which sets the whole text anew.
    void appendText(const QString &text)
    {
        QObject *editor = find(QStringLiteral("scriptEditor"));
        const int end = editor->property("length").toInt();
        QVERIFY(QMetaObject::invokeMethod(editor, "insert", Q_ARG(int, end), Q_ARG(QString, text)));
    }

    // Waits for the server's answer, good or bad, so answer() can be read right after it. The page
    // sets deploying during the click itself, as the function on the lost link checks, so the
    // second wait cannot end before the deploy has begun.
    void deploy()
    {
        QObject *button = find(QStringLiteral("deployButton"));
        QTRY_VERIFY(button->property("enabled").toBool());
        click(button);
        QTRY_VERIFY(!editorPage()->property("deploying").toBool());
    }

    // The same label also carries the message for a script whose text could not be loaded.
    QString answer() { return find(QStringLiteral("deployAnswer"))->property("text").toString(); }

    QObject *scriptsList() { return find(QStringLiteral("scriptsList")); }

    // The highlighted colour at that place of the editor's text.
    QColor editorColourAt(int line, int column)
    {
        auto *document = find(QStringLiteral("scriptEditor"))->property("textDocument").value<QQuickTextDocument *>();
        const QTextBlock block = document->textDocument()->findBlockByNumber(line);
        // A syntax highlighter puts its colours into the layout of each block and not into the
        // document's own character formats, so they are read from there.
        const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : ranges) {
            // The end of a range is exclusive: one with start 0 and length 6 covers columns 0 to
            // 5, and column 6 belongs to the next.
            if (column >= range.start && column < range.start + range.length)
                return range.format.foreground().color();
        }
        // An invalid colour, equal to none of the expected ones, so a place without highlighting
        // fails the comparison.
        return QColor();
    }

private slots:
    // The server has to listen before the program starts, because its address is passed on the
    // command line. The main page appearing shows that the connection stands.
    void initTestCase()
    {
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
    }

    // Each function opens the list or the editor it needs from the things
    // list.
    void init() { returnHome(); }

    // Walks the menu by hand, where other functions take the shortcut of openScriptsPage(). The
    // fixed count of 2 holds because no function has added a script yet.
    void theServerSettingsLeadToTheScripts()
    {
        click(find(QStringLiteral("serverMenuButton")));
        trigger(find(QStringLiteral("serverSettingsItem")));
        QObject *entry = nullptr;
        QTRY_VERIFY((entry = find(QStringLiteral("serverSettingsEntry_scripts"))));
        click(entry);
        QTRY_VERIFY(find(QStringLiteral("scriptsPage")));
        QTRY_COMPARE(scriptsList()->property("count").toInt(), 2);
        QVERIFY(find(QStringLiteral("scriptRow_Heating schedule")));
        shoot(QStringLiteral("scripts"));
    }

    // The expected names are in the order of the list, by name, so the garage script comes before
    // "Heating schedule". The third row types " HEATING SCHEDULE ", which matches only if both
    // case and outer blanks are ignored.
    void theSearchNarrowsTheListWhateverTheCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("nothing, all by name") << QString() << QStringList{garage.name, heating.name};
        QTest::newRow("small letters") << garage.name.left(4).toLower() << QStringList{garage.name};
        QTest::newRow("capitals, spaces around") << QStringLiteral(" ") + heating.name.toUpper() + QStringLiteral(" ")
                                                 << QStringList{heating.name};
        QTest::newRow("no match") << QStringLiteral("zzz") << QStringList{};
    }

    void theSearchNarrowsTheListWhateverTheCase()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        QVERIFY(openScriptsPage());
        typeSearch(QStringLiteral("scriptSearch"), typed);
        // The count is waited for first; once it is right, the names and their order are compared
        // without a further wait.
        QTRY_COMPARE(scriptsList()->property("count").toInt(), names.size());
        QCOMPARE(shownValues(QStringLiteral("shownScripts"), "name"), names);
        if (names.isEmpty()) {
            QCOMPARE(find(QStringLiteral("scriptsPlaceholder"))->property("text").toString(),
                     QStringLiteral("No script matches the search."));
        }
        // The QByteArray makes this a comparison of the characters; two plain char pointers would
        // be compared by address.
        if (QTest::currentDataTag() == QByteArray("small letters"))
            shoot(QStringLiteral("scripts-search"));
        // Clearing the field has to bring both scripts back, which shows that the search hides
        // rows without dropping them.
        find(QStringLiteral("scriptSearch"))->setProperty("text", QString());
        QTRY_COMPARE(scriptsList()->property("count").toInt(), 2);
    }

    void anOpenedScriptShowsTheServersTextHighlighted()
    {
        QVERIFY(openScriptsPage());
        openScript(heating.name);
        // openScript() can fail without ending this function, and the lines below would then use
        // an editor that may not be there.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(editorText(), heating.content);
        QCOMPARE(find(QStringLiteral("scriptNameField"))->property("text").toString(), heating.name);
        QVERIFY(!find(QStringLiteral("autosaveNotice"))->property("visible").toBool());
        // The palette follows the style's background.
        const bool dark = style() == QLatin1String("dark");
        // Lines and columns count from 0, so these two look at the first character of the fourth
        // line and of the first.
        QCOMPARE(editorColourAt(3, 0), dark ? QColor("#55fc49") : QColor("#800080"));
        QCOMPARE(editorColourAt(0, 0), dark ? QColor(Qt::yellow) : QColor("#80831a"));
        // Nothing edited yet: the copy holds the server's text.
        QCOMPARE(autosaved(server().serverUuid(), heating.id), heating.content.toUtf8());
    }

    void anEditSurvivesClosingThePageAndComesBackWithANotice()
    {
        QVERIFY(openEditorOf(heating.id));
        QCOMPARE(editorText(), heating.content);
        appendText(QStringLiteral("// Evening too\n"));
        const QString edited = heating.content + QStringLiteral("// Evening too\n");
        QCOMPARE(editorText(), edited);
        // The copy is written some time after the edit, so it is polled, and the page is left only
        // when the edit is known to be on disk.
        QTRY_COMPARE(autosaved(server().serverUuid(), heating.id), edited.toUtf8());
        back();

        openScript(heating.name);
        QCOMPARE(editorText(), edited);
        QObject *notice = find(QStringLiteral("autosaveNotice"));
        QTRY_VERIFY(notice->property("visible").toBool());
        // It opens at its first line.
        QCOMPARE(find(QStringLiteral("scriptEditor"))->property("cursorPosition").toInt(), 0);
        shoot(QStringLiteral("script-editor-autosave"));

        // Dropping the autosaved edits asks first; Cancel keeps them. The
        // button is pressed once the page has come to rest.
        QTRY_VERIFY(!find(QStringLiteral("thingsStack"))->property("busy").toBool());
        tap(find(QStringLiteral("reloadDeployedButton")));
        QObject *dialog = find(QStringLiteral("reloadDeployedDialog"));
        // A popup counts as opened once its enter transition is over, and stays visible until its
        // exit transition is. Waiting for the one before tapping a button and for the other before
        // going on keeps taps from landing on a dialog in motion.
        QTRY_VERIFY(dialog->property("opened").toBool());
        shoot(QStringLiteral("script-editor-reload-confirm"));
        // Looked up within this dialog, since the button's name is a general one that another
        // dialog may use as well.
        tap(find(QStringLiteral("confirmCancelButton"), dialog));
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QCOMPARE(editorText(), edited);
        QVERIFY(notice->property("visible").toBool());
        QCOMPARE(autosaved(server().serverUuid(), heating.id), edited.toUtf8());

        tap(find(QStringLiteral("reloadDeployedButton")));
        QTRY_VERIFY(dialog->property("opened").toBool());
        tap(find(QStringLiteral("confirmButton"), dialog));
        // Confirming restores the text, hides the notice and rewrites the copy. The last matters
        // beyond this function: the next one opens the same script and would otherwise start from
        // the leftover edit.
        QTRY_COMPARE(editorText(), heating.content);
        QTRY_VERIFY(!notice->property("visible").toBool());
        QTRY_COMPARE(autosaved(server().serverUuid(), heating.id), heating.content.toUtf8());
    }

    void aRejectedDeployListsTheServersErrorsAndAGoodOneIsTaken()
    {
        QVERIFY(openEditorOf(heating.id));
        // One opening brace too many makes the server refuse the text; the "}\n" added further
        // down balances it again.
        const QString broken = heating.content + QStringLiteral("Timer {\n");
        replaceText(broken);
        deploy();
        QVERIFY(find(QStringLiteral("deployAnswer"))->property("error").toBool());
        QCOMPARE(answer(), QStringLiteral("The server did not take the script."));
        QObject *errors = find(QStringLiteral("deployErrors"));
        QCOMPARE(errors->property("count").toInt(), 1);
        QQuickItem *firstError = nullptr;
        QVERIFY(QMetaObject::invokeMethod(errors, "itemAt", Q_RETURN_ARG(QQuickItem *, firstError), Q_ARG(int, 0)));
        QCOMPARE(firstError->property("text").toString(), QStringLiteral("23: Unbalanced braces"));
        // Plain text keeps markup in a server's message from being interpreted.
        QCOMPARE(firstError->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(server().lastRequest(QStringLiteral("Scripts.EditScript")).params.value(QStringLiteral("content")).toString(),
                 broken);
        // A refused edit leaves the server's script untouched, although the request did carry the
        // broken text.
        QCOMPARE(home().scripts().script(heating.id).content, heating.content);
        shoot(QStringLiteral("script-editor-errors"));

        // From here on the server's script is the fixture's text plus "Timer {\n}\n" under the
        // name "Heating", and later functions find it so.
        const QString fixed = broken + QStringLiteral("}\n");
        replaceText(fixed);
        set(QStringLiteral("scriptNameField"), "text", QStringLiteral("Heating"));
        deploy();
        QCOMPARE(answer(), QStringLiteral("Deployed."));
        QVERIFY(!find(QStringLiteral("deployAnswer"))->property("error").toBool());
        QCOMPARE(find(QStringLiteral("deployErrors"))->property("count").toInt(), 0);
        QCOMPARE(home().scripts().script(heating.id).content, fixed);
        QCOMPARE(home().scripts().script(heating.id).name, QStringLiteral("Heating"));
        QCOMPARE(editorPage()->property("title").toString(), QStringLiteral("Heating"));

        // Deploying again without a change sends nothing.
        const int edits = server().requestCount(QStringLiteral("Scripts.EditScript"));
        // Clicked directly instead of through deploy(), as there is no request to wait for: the
        // answer has to be there as soon as the click returns.
        click(find(QStringLiteral("deployButton")));
        QCOMPARE(answer(), QStringLiteral("The server has this version already."));
        QCOMPARE(server().requestCount(QStringLiteral("Scripts.EditScript")), edits);
    }

    void theConsoleShowsTheOpenScriptsOutput()
    {
        QVERIFY(openEditorOf(heating.id));
        // Sent after the editor is open, and with the garage's message between the two others: a
        // console that did not filter by script would show three lines, not two.
        home().scripts().sendLogMessage(heating.id, QStringLiteral("ScriptMessageTypeLog"),
                                        QStringLiteral("checked at 6"));
        home().scripts().sendLogMessage(garage.id, QStringLiteral("ScriptMessageTypeWarning"),
                                        QStringLiteral("The garage door is open"));
        home().scripts().sendLogMessage(heating.id, QStringLiteral("ScriptMessageTypeWarning"),
                                        QStringLiteral("<b>Boiler</b> did not answer"));
        QObject *console = find(QStringLiteral("scriptConsole"));
        QTRY_COMPARE(console->property("count").toInt(), 2);
        QList<QQuickItem *> lines;
        for (int row = 0; row < 2; ++row) {
            QQuickItem *line = nullptr;
            QVERIFY(QMetaObject::invokeMethod(console, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, line), Q_ARG(int, row)));
            // itemAtIndex() gives null for a row that has no item at the moment, so each line is
            // checked before its properties are read.
            QVERIFY(line);
            lines.append(line);
        }
        QCOMPARE(lines.at(0)->property("text").toString(), QStringLiteral("checked at 6"));
        // The tags appear literally, as a script's output is not to be taken for rich text.
        QCOMPARE(lines.at(1)->property("text").toString(), QStringLiteral("<b>Boiler</b> did not answer"));
        QCOMPARE(lines.at(1)->property("textFormat").toInt(), int(Qt::PlainText));
        // Warnings in the style's accent colour.
        const QColor accent = style() == QLatin1String("dark") ? QColor("#66bb6a") : QColor("#2e7d32");
        QCOMPARE(lines.at(1)->property("color").value<QColor>(), accent);
        QVERIFY(lines.at(0)->property("color").value<QColor>() != accent);
        shoot(QStringLiteral("script-editor"));
        back();
    }

    void aNewScriptIsCreatedByDeployingIt()
    {
        QVERIFY(openScriptsPage());
        click(find(QStringLiteral("addScriptButton")));
        QTRY_VERIFY(editorPage());
        QCOMPARE(editorPage()->property("title").toString(), QStringLiteral("New script"));
        QVERIFY(editorText().contains(QStringLiteral("Item {")));
        set(QStringLiteral("scriptNameField"), "text", QStringLiteral("Lights at dusk"));
        deploy();
        QCOMPARE(answer(), QStringLiteral("Deployed."));
        const TestServerRequest added = server().lastRequest(QStringLiteral("Scripts.AddScript"));
        QCOMPARE(added.params.value(QStringLiteral("name")).toString(), QStringLiteral("Lights at dusk"));
        // The page learns the id from the server's answer. A text that is no UUID would give a
        // null id, which the next line catches.
        const QUuid id(editorPage()->property("scriptId").toString());
        QVERIFY(!id.isNull());
        QCOMPARE(home().scripts().script(id).content, editorText());
        QCOMPARE(editorPage()->property("title").toString(), QStringLiteral("Lights at dusk"));
        back();
        // The two fixture scripts and the new one. The script stays on the server for the next
        // function to rename and remove.
        QTRY_COMPARE(scriptsList()->property("count").toInt(), 3);
        QVERIFY(find(QStringLiteral("scriptRow_Lights at dusk")));
    }

    void aScriptIsRenamedAndRemovedFromTheList()
    {
        QVERIFY(openScriptsPage());
        // The script the function before deploys, added on the server when
        // it is not there.
        const QString lights = QStringLiteral("Lights at dusk");
        // Looking for the script first lets this function run alone as well as after the one
        // before.
        const bool deployed = std::any_of(home().scripts().scripts.cbegin(), home().scripts().scripts.cend(),
                                          [&](const TestScripts::Script &script) { return script.name == lights; });
        if (!deployed) {
            const TestScripts::Script script{QUuid::createUuid(), lights, QStringLiteral("Item {\n}\n")};
            // The script has to be in the server's own list as well as announced: the notification
            // carries just id and name, and the rename and the removal below act on the server's
            // list.
            home().scripts().scripts.append(script);
            server().sendNotification(QStringLiteral("Scripts.ScriptAdded"),
                                      {{QStringLiteral("script"),
                                        QVariantMap{{QStringLiteral("id"), script.id},
                                                    {QStringLiteral("name"), script.name}}}});
        }
        QTRY_COMPARE(scriptsList()->property("count").toInt(), 3);
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("scriptRow_Lights at dusk"))));
        // The buttons in every dialog's order: a click at the left end of
        // the row cancels, one at the right end renames.
        const QString edit = QStringLiteral("Scripts.EditScript");
        const int before = server().requestCount(edit);
        QObject *dialog = find(QStringLiteral("renameScriptDialog"));
        // Cancel comes first: it changes nothing, so the row found above still serves for the
        // second pass, while a rename gives the row another name.
        for (const bool atTheRightEnd : {false, true}) {
            click(find(QStringLiteral("renameScriptButton"), row));
            QTRY_VERIFY(dialog->property("opened").toBool());
            set(QStringLiteral("renameScriptField"), "text", QStringLiteral("Lights"));
            auto *buttons = dialog->property("footer").value<QQuickItem *>();
            QVERIFY(buttons);
            // Layouts place their items when they are polished, so the footer's geometry is read
            // only after that.
            QQuickTest::qWaitForPolish(window());
            const QRectF area = buttons->mapRectToScene(QRectF(0, 0, buttons->width(), buttons->height()));
            // A little further in than the padding, so the click lands on the outermost button and
            // not on the margin. With a padding of 8 and a footer from x = 100 to 400, the clicks
            // would go to 112 and 388.
            const qreal inside = buttons->property("rightPadding").toReal() + 4;
            const QPointF where(atTheRightEnd ? area.right() - inside : area.left() + inside, area.center().y());
            QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, where.toPoint());
            QTRY_VERIFY(!dialog->property("visible").toBool());
            QVERIFY(sync());
            // The expected number is before + 0 after the first pass and before + 1 after the
            // second, so a button in the wrong place fails in either pass.
            QCOMPARE(server().requestCount(edit), before + (atTheRightEnd ? 1 : 0));
        }
        QTRY_VERIFY(find(QStringLiteral("scriptRow_Lights")));

        // Fetched anew, because the object name of a row contains the script's name.
        row = find(QStringLiteral("scriptRow_Lights"));
        click(find(QStringLiteral("removeScriptButton"), row));
        dialog = find(QStringLiteral("removeScriptDialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Accepts the dialog without going through its button; the place of the buttons was the
        // matter of the loop above.
        QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
        QTRY_COMPARE(scriptsList()->property("count").toInt(), 2);
        QVERIFY(!find(QStringLiteral("scriptRow_Lights")));
        // Back to the two fixture scripts, on the server as well as in the list.
        QCOMPARE(home().scripts().scripts.count(), 2);
    }

    void aScriptWhoseTextDoesNotArriveIsNeitherEditedNorDeployed()
    {
        QVERIFY(openScriptsPage());
        // Replies are set by the number of the request, so the count so far plus one means the
        // next: after 4 requests, the fifth. The call itself succeeds here, and the failure lies
        // in the scriptError it returns.
        server().setReply(QStringLiteral("Scripts.GetScriptContent"),
                          server().requestCount(QStringLiteral("Scripts.GetScriptContent")) + 1,
                          TestServerReply::success({{QStringLiteral("scriptError"),
                                                     QStringLiteral("ScriptErrorScriptNotFound")}}));
        openScript(garage.name);
        QCOMPARE(answer(), QStringLiteral("The script could not be loaded. The server does not know this script any more."));
        QCOMPARE(editorText(), QString());
        QVERIFY(find(QStringLiteral("scriptEditor"))->property("readOnly").toBool());
        // With the button enabled, the empty text could be deployed over the script the server
        // holds.
        QVERIFY(!find(QStringLiteral("deployButton"))->property("enabled").toBool());
        // Its copy is left as it was.
        QCOMPARE(autosaved(server().serverUuid(), garage.id), QByteArray());
        back();
    }

    void aDeployThatTheDroppedLinkLostEndsItsWait()
    {
        // A dropped link takes the server view down (the host view shows
        // the connecting page) and the pages on its stack with it. An editor
        // page of its own, on the same engine, stays to show how the page
        // takes the failed reply.
        QQmlComponent component(engine(), QUrl(QStringLiteral("qrc:/ui/scripts/ScriptEditorPage.qml")));
        // The pointer owns the page; setParentItem() below makes it visible in the window but does
        // not take ownership. It needs that parent and a size to be clicked at all.
        std::unique_ptr<QObject> editor(component.createWithInitialProperties(
                {{QStringLiteral("engine"), hostView()->property("engine")},
                 {QStringLiteral("scriptId"), garage.id.toString()},
                 {QStringLiteral("initialName"), garage.name}}));
        QVERIFY2(editor, qPrintable(component.errorString()));
        auto *item = qobject_cast<QQuickItem *>(editor.get());
        item->setParentItem(window()->contentItem());
        item->setSize(window()->contentItem()->size());
        // The failure set up in the function before was for a single request, so the garage script
        // loads normally here.
        QTRY_VERIFY(!editor->property("loading").toBool());
        QObject *text = find(QStringLiteral("scriptEditor"), editor.get());
        QVERIFY(QMetaObject::invokeMethod(text, "insert", Q_ARG(int, text->property("length").toInt()),
                                          Q_ARG(QString, QStringLiteral("// waits\n"))));
        // Only the next edit stays unanswered.
        server().setReply(QStringLiteral("Scripts.EditScript"),
                          server().requestCount(QStringLiteral("Scripts.EditScript")) + 1, TestServerReply::none());
        // Created before the click so that it counts both changes, to true at the click and back
        // to false when the link drops: the 2 expected below.
        QSignalSpy deploying(editor.get(), SIGNAL(deployingChanged()));

        click(find(QStringLiteral("deployButton"), editor.get()));
        QVERIFY(editor->property("deploying").toBool());
        // The connection is closed only after the request has arrived, so this is a deploy that
        // was sent and left unanswered, which is what the message speaks of.
        QVERIFY(server().waitForRequest(QStringLiteral("Scripts.EditScript")));
        server().closeConnections();
        QTRY_VERIFY(!editor->property("deploying").toBool());
        QCOMPARE(deploying.count(), 2);
        QCOMPARE(editor->property("answerText").toString(),
                 QStringLiteral("The connection was lost before the server answered “Store the script”. "
                                "It may not have been done."));
        // The deploy can be tried again from the same page.
        QVERIFY(find(QStringLiteral("deployButton"), editor.get())->property("enabled").toBool());

        // The program connects again; the edit is kept in its copy.
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // The server still has the old text while the copy has the added line, so the loss of the
        // link has cost no edit.
        QCOMPARE(autosaved(server().serverUuid(), garage.id), (garage.content + QStringLiteral("// waits\n")).toUtf8());
        QCOMPARE(home().scripts().script(garage.id).content, garage.content);
    }
};

QTEST_MAIN(TestScriptPages)
#include "tst_scriptpages.moc"
