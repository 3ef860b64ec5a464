// The interface in the user's language: the program's catalogues follow the
// process's locale. The test runner starts this test with LANG set to German
// and again to Czech; each run walks the main roads against the demo home and
// reads known texts of each area, and the numbers in that locale's form.
//
// With ZINTU_SCREENSHOT_DIR set, the pages are saved there, named after the
// language, at a wide and a phone's width; see interfacetest.h.

#include "interfacetest.h"

#include <QLocale>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTranslator>
#include <QtTest>

#include <functional>

// Drives one running program with taps, clicks and resizes, and compares what it shows with the
// German and Czech words written in the tests. The locale's language code is kept once, at the
// start, and from then on decides which column of a table or which literal is expected and how the
// screenshots are named. Qt Test runs the slots in the order they are declared, all against the
// same window, so a test that narrows the window widens it again and one that opens a page or
// dialog closes it. The last test is apart from this: it reads the catalogues directly and needs
// no page.
class TestLanguages : public InterfaceTest
{
    Q_OBJECT

    QString m_language;

    // A text as shown in the running language; the English one when the
    // table has none for it.
    struct Shown
    {
        // The name given to find(). It is also the message of a failed lookup, so it should be
        // unique enough to tell which row failed.
        const char *objectName;
        // Read through QObject::property(), so it must be a plain property of the object. Attached
        // ones such as "ToolTip.text" need attached() instead.
        const char *property;
        // Never expected on the screen: it serves only to prove that the wanted text is a
        // translation. It is compared as Latin-1, so keep it to plain ASCII.
        const char *english;
        // Decoded as UTF-8, like the Czech text, so umlauts and accents can be written as they
        // are.
        const char *german;
        const char *czech;
    };

    // The checking macros return only from the function they stand in. A failure inside
    // expectOne() would therefore not end this loop, and each further row would wait for its own
    // timeout; asking currentTestFailed() after each row stops at the first.
    void expect(std::initializer_list<Shown> texts)
    {
        for (const Shown &shown : texts) {
            expectOne(shown);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Waits twice, first for the object and then for its text, because a page may still be loading
    // when the table is read. With "de", the row of "thingsTab" is done once its "text" reads
    // "Geräte".
    void expectOne(const Shown &shown)
    {
        // Whatever is not "de" takes the Czech column. That holds because initTestCase() lets only
        // "de" and "cs" through; a third language needs a column of its own and a choice here.
        const QString wanted = QString::fromUtf8(m_language == QLatin1String("de") ? shown.german : shown.czech);
        QObject *object = nullptr;
        // The assignment is part of the condition, so every retry looks the object up again and
        // the last result stays in the variable for the lines below.
        QTRY_VERIFY2((object = find(QString::fromLatin1(shown.objectName))), shown.objectName);
        QTRY_COMPARE(object->property(shown.property).toString(), wanted);
        // Guards the table itself: a word that is the same in English and the wanted language
        // would pass even without a catalogue, so such a row fails here.
        QVERIFY(wanted != QLatin1String(shown.english));
    }

    // An attached property as the documents read it, e.g. "ToolTip.text".
    static QVariant attached(QObject *object, const char *name)
    {
        // The context is what lets the attached type's name be resolved, through the imports of
        // the document that made the object. QObject::property() knows nothing of attached types.
        return QQmlProperty(object, QString::fromLatin1(name), qmlContext(object)).read();
    }

    // Takes a C string and hides the inherited function of the same name, so a QString has to be
    // converted before the call. It returns once the tab is checked; the section's content may
    // still be loading, which is why the callers wait for what they read.
    void showSection(const char *tab)
    {
        QObject *button = find(QString::fromLatin1(tab));
        QVERIFY2(button, tab);
        tap(button);
        QTRY_VERIFY(button->property("checked").toBool());
    }

    // With "de" and "things" the pictures are named "de-things" and "de-things-narrow". The window
    // is back at 1280 by 800 afterwards, the size the following steps start from.
    void shootAtBothWidths(const QString &name)
    {
        resize(1280, 800);
        shoot(m_language + QLatin1Char('-') + name);
        resize(400, 760);
        shoot(m_language + QLatin1Char('-') + name + QStringLiteral("-narrow"));
        resize(1280, 800);
    }

private slots:
    void initTestCase()
    {
        // The name is language and territory, so "de_DE" gives "de" and "cs_CZ" gives "cs". The
        // "C" locale has no underscore, stays "C" and is turned away below.
        m_language = QLocale().name().section(QLatin1Char('_'), 0, 0);
        // A skip in initTestCase() skips every test of the class, the one that only reads the
        // catalogues included.
        if (m_language != QLatin1String("de") && m_language != QLatin1String("cs"))
            QSKIP("Runs with LANG (or LC_ALL) set to a German or Czech locale");
        QVERIFY(server().listen());
        // The address on the command line takes the program straight to the main page, so no test
        // here has to type it on the servers page. The server must be listening before its address
        // is asked for.
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        resize(1280, 800);
    }

    void theThingsSpeakTheLanguage()
    {
        expect({
            {"thingsTab", "text", "Things", "Geräte", "Zařízení"},
            {"rulesTab", "text", "Rules", "Regeln", "Pravidla"},
            {"thingSearch", "placeholderText", "Search things", "Geräte durchsuchen", "Hledat zařízení"},
        });
        shootAtBothWidths(QStringLiteral("things"));
    }

    void countsTakeTheLanguagesPluralForms()
    {
        // The category tiles count their things: one and two of them.
        QStringList counts;
        // A std::function and not auto, since the lambda calls itself and needs a name whose type
        // is already known inside its own body.
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            // isVisible() is also false when a parent is hidden, so counts in a section that is
            // not showing are left out.
            if (item->objectName() == QLatin1String("categoryCount") && item->isVisible())
                counts << item->property("text").toString();
            const QList<QQuickItem *> children = item->childItems();
            for (QQuickItem *child : children)
                collect(child);
        };
        // Every retry empties the list before it walks the window again. Without that, one label
        // seen on two attempts would count as two, and the wait would end before the tiles are
        // there.
        QTRY_VERIFY((counts.clear(), collect(window()->contentItem()), counts.size() >= 2));
        // Czech has the same word for one and two things, so only the German pair shows a change
        // of form here; other Czech forms are checked by the rows with a count at the end of the
        // class.
        const QStringList wanted = m_language == QLatin1String("de")
                ? QStringList{QStringLiteral("1 Gerät"), QStringLiteral("2 Geräte")}
                : QStringList{QStringLiteral("1 zařízení"), QStringLiteral("2 zařízení")};
        // Only asks that both texts occur. Their order and further tiles do not matter, and a
        // failure lists everything that was found.
        for (const QString &count : wanted)
            QVERIFY2(counts.contains(count), qPrintable(counts.join(QStringLiteral(", "))));
    }

    void numbersHaveTheLocalesDecimalSign()
    {
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_Bathroom thermostat"))));
        // Searched within the row, as other things in the list may have a temperature as well.
        QObject *temperature = find(QStringLiteral("summaryValue_temperature"), row);
        QVERIFY(temperature);
        // The unit at the end tells that a value has arrived; before that the label may exist
        // without a number to check.
        QTRY_VERIFY(temperature->property("text").toString().endsWith(QStringLiteral("°C")));
        const QString text = temperature->property("text").toString();
        // Both languages write a decimal comma.
        QVERIFY2(!text.contains(QLatin1Char('.')), qPrintable(text));
        bool isNumber = false;
        // Takes the part before the first plain space, so "21,5 °C" gives "21,5", which a German
        // or Czech locale reads as a number. A unit joined to the number without that space would
        // make the conversion fail.
        QLocale().toDouble(text.section(QLatin1Char(' '), 0, 0).trimmed(), &isNumber);
        QVERIFY2(isNumber, qPrintable(text));
    }

    void aThingsPageAndItsHistorySpeakTheLanguage()
    {
        // Relies on the things section being in front, as it is after the start; none of the tests
        // above leaves it.
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("thingRow_Bathroom thermostat"))));
        tap(row);
        QTRY_VERIFY(find(QStringLiteral("thingPage")));
        expect({
            {"thingSettingsButton", "text", "Settings", "Einstellungen", "Nastavení"},
            {"thingHistoryButton", "text", "History", "Verlauf", "Historie"},
        });
        shootAtBothWidths(QStringLiteral("thing"));

        click(find(QStringLiteral("thingHistoryButton")));
        expect({{"historyEventsTab", "text", "Events and actions", "Ereignisse und Aktionen", "Události a akce"}});
        shootAtBothWidths(QStringLiteral("history"));

        // At a phone's width the long name of this tab is cut in both
        // languages; it names itself whole when held.
        resize(400, 760);
        // The tab must really be cut for the rest to mean anything: the width is chosen so that
        // the hint has something to complete.
        QObject *events = find(QStringLiteral("historyEventsTab"));
        QVERIFY(events);
        QTRY_VERIFY(events->property("cut").toBool());
        {
            auto *item = qobject_cast<QQuickItem *>(events);
            // Mouse events are given in window coordinates, so the middle of the tab is mapped
            // from its own coordinates to the scene's.
            const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            // Pressed and not released, which is what holding a tab is. The release comes only
            // after the hint has been read and pictured, and it is needed so that the next clicks
            // do not start with the button down.
            QTest::mousePress(window(), Qt::LeftButton, {}, centre);
            QObject *tip = nullptr;
            // The hint is reached through the tab's attached property and asked for again on each
            // retry, until there is an object to look at.
            QTRY_VERIFY((tip = attached(events, "ToolTip.toolTip").value<QObject *>()));
            QTRY_VERIFY(tip->property("opened").toBool());
            QCOMPARE(tip->property("text").toString(), events->property("text").toString());
            shoot(m_language + QStringLiteral("-history-tab-held"));
            QTest::mouseRelease(window(), Qt::LeftButton, {}, centre);
        }
        resize(1280, 800);
        // Back to the things list.
        QObject *stack = find(QStringLiteral("thingsStack"));
        QVERIFY(stack);
        // One click on Back per page, so a depth of 3 takes two clicks. Waiting for the depth to
        // fall keeps the loop from reading the old value and clicking once too often.
        while (stack->property("depth").toInt() > 1) {
            const int depth = stack->property("depth").toInt();
            click(find(QStringLiteral("backButton")));
            QTRY_VERIFY(stack->property("depth").toInt() < depth);
        }
    }

    // Each row makes another section the checked one, since the checked tab is held to a stricter
    // rule than the others.
    void theSectionsKeepTheirNamesAtAPhonesWidth_data()
    {
        QTest::addColumn<QString>("section");
        QTest::newRow("things") << "thingsTab";
        QTest::newRow("chargers") << "chargersTab";
        QTest::newRow("energy") << "energyTab";
    }

    void theSectionsKeepTheirNamesAtAPhonesWidth()
    {
        QFETCH(QString, section);
        // The temporary byte array lives until the end of this statement, so the pointer stays
        // valid for the whole call. Do not keep it in a variable.
        showSection(section.toLatin1().constData());
        resize(400, 760);
        auto *bar = qobject_cast<QQuickItem *>(find(QStringLiteral("sectionTabs")));
        QVERIFY(bar);
        const int count = bar->property("count").toInt();
        // With no tabs the loop would check nothing and the test would pass.
        QVERIFY(count > 1);
        for (int i = 0; i < count; ++i) {
            QQuickItem *tab = nullptr;
            // itemAt() is called by name through the meta-object. The outer check covers the call
            // itself; a call that succeeds can still return null, hence the check after it.
            QVERIFY(QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, tab), Q_ARG(int, i)));
            QVERIFY(tab);
            // A name shows whole, or not at all and then on holding the tab;
            // every tab lies within the bar.
            QTRY_VERIFY2(!tab->property("cut").toBool(), qPrintable(tab->property("text").toString()));
            // Measured in the bar's own coordinates, so the limits are simply 0 and its width.
            // Half a pixel is allowed on either side for rounding in the layout: a bar 400 wide
            // accepts -0.5 to 400.5.
            const QRectF area = tab->mapRectToItem(bar, QRectF(0, 0, tab->width(), tab->height()));
            QVERIFY2(area.left() >= -0.5 && area.right() <= bar->width() + 0.5, qPrintable(tab->property("text").toString()));
            // A tab that hides its name must still give it whole to a screen reader.
            QCOMPARE(attached(tab, "Accessible.name").toString(), tab->property("text").toString());
            if (tab->property("checked").toBool())
                QVERIFY2(!tab->property("nameHidden").toBool(), qPrintable(tab->property("text").toString()));
        }
        resize(1280, 800);
        // Back to the things section at the wide size, so the next row and the next test start
        // alike.
        showSection("thingsTab");
    }

    void theChargersSpeakTheLanguage()
    {
        showSection("chargersTab");
        expect({{"stopChargingButton", "text", "Stop charging", "Laden beenden", "Zastavit nabíjení"}});
        // The longer words stay inside the card, beside the car; the
        // session's figure came while the section was hidden.
        auto *card = qobject_cast<QQuickItem *>(find(QStringLiteral("chargerCard_Carport wallbox")));
        QVERIFY(card);
        auto *session = qobject_cast<QQuickItem *>(find(QStringLiteral("chargerSessionText"), card));
        QVERIFY(session);
        // The text gets its width only once it has been laid out; measured earlier, it would say
        // nothing about whether the long words fit.
        QTRY_VERIFY(session->width() > 0);
        const QRectF cardArea = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        // Card and text have different parents, so both are mapped to the scene before they are
        // compared.
        QVERIFY(cardArea.contains(session->mapRectToScene(QRectF(0, 0, session->width(), session->height()))));
        shootAtBothWidths(QStringLiteral("chargers"));
    }

    void theServerSettingsSpeakTheLanguage()
    {
        // The menu is opened from the things section, whichever section the test before left in
        // front.
        showSection("thingsTab");
        click(find(QStringLiteral("serverMenuButton")));
        expect({{"serverSettingsItem", "text", "Server settings", "Servereinstellungen", "Nastavení serveru"}});
        trigger(find(QStringLiteral("serverSettingsItem")));
        QObject *settings = nullptr;
        QTRY_VERIFY((settings = find(QStringLiteral("serverSettingsPage"))));
        QCOMPARE(settings->property("title").toString(),
                 QString::fromUtf8(m_language == QLatin1String("de") ? "Servereinstellungen" : "Nastavení serveru"));
        shootAtBothWidths(QStringLiteral("server-settings"));
        click(find(QStringLiteral("backButton")));
        // Waits until the page is really gone, not just on its way out, so that the next test does
        // not find it still lying there.
        QTRY_VERIFY(!find(QStringLiteral("serverSettingsPage")));
    }

    void theRulesSpeakTheLanguage()
    {
        showSection("rulesTab");
        expect({
            {"newRuleButton", "text", "New rule", "Neue Regel", "Nové pravidlo"},
            {"scenesButton", "text", "Scenes", "Szenen", "Scény"},
        });
        shootAtBothWidths(QStringLiteral("rules"));
    }

    // A new rule left untouched for another section asks nothing, also
    // while the window changes width with the editor behind, and Back
    // then closes it at once.
    void anUntouchedNewRuleIsLeftWithoutAQuestion()
    {
        showSection("rulesTab");
        QObject *rules = find(QStringLiteral("rulesStack"));
        click(find(QStringLiteral("newRuleButton")));
        QObject *row = nullptr;
        QTRY_VERIFY((row = find(QStringLiteral("createByHandRow"))));
        click(row);
        QTRY_VERIFY(find(QStringLiteral("ruleEditorPage")));
        // The stack is busy while it slides a page in. Leaving the section before that ends would
        // test the transition and not an editor at rest.
        QTRY_VERIFY(!rules->property("busy").toBool());
        // Looked up while the editor is open and kept, so the same dialog can be checked after the
        // section has changed.
        QObject *question = find(QStringLiteral("discardDialog"));
        QVERIFY(question);

        showSection("energyTab");
        QTRY_VERIFY(find(QStringLiteral("energyStack"))->property("visible").toBool());
        QVERIFY(!question->property("visible").toBool());
        // Goes through 45 widths, from 1280 down to 400 in steps of 20, so that a layout which
        // changes at some width in between does so while the editor is hidden.
        for (int width = 1280; width >= 400; width -= 20)
            resize(width, 760);
        resize(1280, 800);

        showSection("rulesTab");
        QTRY_VERIFY(rules->property("visible").toBool());
        click(find(QStringLiteral("backButton")));
        // A question would hold the editor open and the depth would not fall to 1, so this also
        // proves that Back asked nothing.
        QTRY_COMPARE(rules->property("depth").toInt(), 1);
        QTRY_VERIFY(!find(QStringLiteral("ruleEditorPage")));
    }

    void theEnergyPagesSpeakTheLanguage()
    {
        showSection("energyTab");
        expect({
            {"energyNowTab", "text", "Now", "Jetzt", "Nyní"},
            {"energyHistoryTab", "text", "History", "Verlauf", "Historie"},
            {"energyConsumersTab", "text", "Consumers", "Verbraucher", "Spotřebiče"},
        });
        shootAtBothWidths(QStringLiteral("energy"));
    }

    // Qt's own words (the standard buttons of a dialog) come from Qt's
    // catalogues, which the program installs beside its own.
    void qtsOwnButtonsSpeakTheLanguage()
    {
        showSection("thingsTab");
        click(find(QStringLiteral("serverMenuButton")));
        QObject *item = nullptr;
        QTRY_VERIFY((item = find(QStringLiteral("themeItem"))));
        trigger(item);
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("themeDialog"))));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Evaluated as QML in the dialog's own context, where both the enum value Dialog.Close and
        // the method standardButton() are known. Neither can be read as a plain property from
        // here.
        QQmlExpression closeText(qmlContext(dialog), dialog, QStringLiteral("standardButton(Dialog.Close).text"));
        QCOMPARE(closeText.evaluate().toString(),
                 QString::fromUtf8(m_language == QLatin1String("de") ? "Schließen" : "Zavřít"));
        // Closed by its method, so that ending the test does not depend on the button whose text
        // was just checked.
        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // Words that once read as something else in their place: a state as a
    // command, a noun that means another thing, a case or gender that does
    // not fit the label before it. Each catalogue is read directly, so every
    // run checks every language's row.
    void theWordsMeanWhatTheySay_data()
    {
        // The columns stand in the order in which the helper below streams its values; change both
        // together.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("wanted");

        // A count of -1 means a text without plural forms and is the translator's own default.
        // Only rows whose source contains %n give a number.
        const auto row = [](const char *name, const char *language, const char *context, const char *source,
                            const char *wanted, int count = -1) {
            // Source and wanted text are read as UTF-8, since some hold typographic quotes or an
            // ellipsis. The source has to match the program's text to the character, or the lookup
            // finds nothing.
            QTest::newRow(name) << QString::fromLatin1(language) << QString::fromLatin1(context)
                                << QString::fromUtf8(source) << count << QString::fromUtf8(wanted);
        };
        row("de host alone", "de", "ServersPage",
            "A zintu://, zintus://, ws:// or wss:// address, or a tunnel through a remote proxy as "
            "tunnels://proxy:port?uuid=server-uuid. A host alone connects encrypted (zintus://); without a port "
            "the server's usual one is taken (2222, or 4444 for ws:// and wss://).",
            "Eine Adresse mit zintu://, zintus://, ws:// oder wss:// oder ein Tunnel über einen Remote-Proxy als "
            "tunnels://proxy:port?uuid=server-uuid. Ein Host allein (ohne Schema) verbindet verschlüsselt "
            "(zintus://); ohne Port wird der übliche des Servers verwendet (2222, bzw. 4444 für ws:// und wss://).");
        row("de set up again", "de", "AddThingWizard", "The thing is set up again.", "Das Gerät wurde neu eingerichtet.");
        row("de empty backup", "de", "BackupUploadCheck", "The file is empty: it is no backup.",
            "Die Datei ist leer und daher kein Backup.");
        row("de wireless devices", "de", "Interfaces", "Wireless devices", "Drahtlose Geräte");
        row("de loading chargers", "de", "ChargersPage", "Loading chargers…", "Wallboxen werden abgerufen…");
        row("de nfc tag", "de", "NfcWritePage", "Write tag", "NFC-Tag beschreiben");
        row("de wlan", "de", "NetworkManagerPage", "Switch Wi-Fi off", "WLAN ausschalten");
        row("cs state set up", "cs", "ZigbeeTexts", "Set up", "Nastaveno");
        row("cs network state set up", "cs", "NetworkTexts", "Set up", "Nastaveno");
        row("cs set-up heading", "cs", "ThingSettingsPage", "Set-up", "Instalace");
        // The label and the item below are read together, the item completing the label, so their
        // wording has to fit as a pair.
        row("cs lan access label", "cs", "NgwLanPage", "From the LAN, devices reach", "Přístup zařízení z LAN");
        row("cs lan access item", "cs", "NgwLanPage", "Nothing of the server", "Nic ze serveru");
        row("cs none of these", "cs", "InterfacePage", "None of these things can do that.",
            "Žádné z těchto zařízení to neumí.");
        row("cs feminine dashboard", "cs", "EvDashSettingsPage",
            "Reached in a browser on the local network at the server's address %1.",
            "Dostupná v prohlížeči v místní síti na adrese serveru %1.");
        row("cs z-wave controller", "cs", "ZWaveSettingsPage", "Controller", "Řadič");
        // Czech has one form for 1, one for 2 to 4 and one from 5 on. The counts 1, 2 and 5 reach
        // each of them once, and here the word for "every" changes along with the noun.
        row("cs every day, one", "cs", "ReportProfilePage", "A report every %n day(s).", "Zpráva každý 1 den.", 1);
        row("cs every days, two", "cs", "ReportProfilePage", "A report every %n day(s).", "Zpráva každé 2 dny.", 2);
        row("cs every days, five", "cs", "ReportProfilePage", "A report every %n day(s).", "Zpráva každých 5 dní.", 5);
        row("it state set up", "it", "ZigbeeTexts", "Set up", "Configurato");
        row("tr state set up", "tr", "NetworkTexts", "Set up", "Kurulu");
        row("nl covers", "nl", "ValueFormatter", "Covers", "Rolluiken");
        row("tr navigate to", "tr", "Interfaces", "To", "Yön");
        row("it navigate to", "it", "Interfaces", "To", "Direzione");
        row("cs remote control stays a remote", "cs", "ZWaveTexts", "Simple remote control", "Jednoduchý dálkový ovladač");
        row("cs state repeat", "cs", "Interfaces", "Repeat", "Opakování");
        row("de dative after an", "de", "NgwLanPage", "the LAN interface", "der LAN-Schnittstelle");
        row("de failed node", "de", "ZWaveNodePage", "Failed", "Ausgefallen");
        row("nl loading chargers", "nl", "ChargersPage", "Loading chargers…", "Laadpalen ophalen…");
        // The %1 stays in the wanted text, because the catalogue is read as it is and no package
        // name is filled in.
        row("de package update", "de", "PackagePage", "Update “%1”?", "„%1“ aktualisieren?");
        row("de package install", "de", "PackagePage", "Install “%1”?", "„%1“ installieren?");
        row("cs package update", "cs", "PackagePage", "Update “%1”?", "Aktualizovat „%1“?");
        row("de a button is pressed", "de", "RuleFiller", "Which button starts the rule when pressed?",
            "Welcher Taster startet die Regel, wenn er gedrückt wird?");
        row("de exit actions", "de", "RuleEditorPage", "When the condition no longer holds, do",
            "Wenn die Bedingung nicht mehr erfüllt ist");
        row("de update available", "de", "ValueFormatter", "Update available", "Update verfügbar");
        // The same English word could be a command; here it describes a state, so the participle
        // is wanted.
        row("de a state open", "de", "ValueFormatter", "Open", "Geöffnet");
        row("cs a state open", "cs", "ValueFormatter", "Open", "Otevřeno");
        row("de a day", "de", "ValueFormatter", "%n day(s)", "1 Tag", 1);
        row("cs two days", "cs", "ValueFormatter", "%n day(s)", "2 dny", 2);
        row("cs five days", "cs", "ValueFormatter", "%n day(s)", "5 dní", 5);
        // A rule's action on every thing of a kind: "every" takes the
        // gender of the one thing.
        row("de every light", "de", "RulePartTexts", "Every light", "Jede Lampe");
        // Differs from the row above only in gender, "Jede" against "Jedes", which a single
        // translated "Every" put before a name could not give.
        row("de every thermostat", "de", "RulePartTexts", "Every thermostat", "Jedes Thermostat");
        row("cs every light", "cs", "RulePartTexts", "Every light", "Každé světlo");
        row("cs every socket", "cs", "RulePartTexts", "Every power socket", "Každá zásuvka");
        // The pronoun "ji" had no noun to stand for.
        row("cs make a group", "cs", "GroupsPage",
            "No groups yet. Make one with the button below, or from a thing's menu in the list of things.",
            "Zatím tu nejsou žádné skupiny. Vytvořte skupinu tlačítkem níže nebo z nabídky zařízení v seznamu "
            "zařízení.");
        // Users and settings together: no participle fits them all, the
        // reflexive form needs none.
        row("cs erased on a reset", "cs", "SystemPage",
            "Reset the server to its factory settings? Every thing, rule, user and setting on it is erased.",
            "Obnovit tovární nastavení serveru? Smažou se všechna jeho zařízení, pravidla, uživatelé a nastavení.");
        // What is switched off is the remote connection, not the server that
        // "ho" named.
        row("cs switch the remote connection off", "cs", "ListenerTexts",
            "This app reaches the server through the remote proxy, so the remote connection stays on. Connect to "
            "the server in its own network first, then switch it off.",
            "Tato aplikace se k serveru připojuje přes vzdálenou proxy, proto vzdálené připojení zůstává zapnuté. "
            "Nejprve se k serveru připojte v jeho vlastní síti a potom vzdálené připojení vypněte.");
    }

    // Looks one text up in one catalogue, much as the program would, but independent of the
    // language it runs in.
    void theWordsMeanWhatTheySay()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(int, count);
        QFETCH(QString, wanted);

        // A local translator that is never installed, so the words in the running window do not
        // change.
        QTranslator catalogue;
        // Loads the catalogue from the program's resources; load() tries the name with ".qm"
        // appended by itself, so "de" leads to "zintu-app.de.qm".
        QVERIFY(catalogue.load(QStringLiteral("zintu-app.") + language, QStringLiteral(":/translations")));
        // Context and source are kept in named byte arrays because translate() takes bare
        // pointers, which must stay valid during the call.
        const QByteArray contextName = context.toUtf8();
        const QByteArray sourceText = source.toUtf8();
        // Gives an empty string when the catalogue has no such entry, so a source text changed in
        // the program but not here fails the comparison. The count picks the plural form.
        QString shown = catalogue.translate(contextName.constData(), sourceText.constData(), nullptr, count);
        // The translator chooses the form but leaves %n in it; putting the number in is normally
        // done by tr(). With 2, "Zpráva každé %n dny." becomes "Zpráva každé 2 dny.".
        shown.replace(QLatin1String("%n"), QString::number(count));
        QCOMPARE(shown, wanted);
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output has to be included here,
// after the class it describes; without it the program does not link.
QTEST_MAIN(TestLanguages)

#include "tst_languages.moc"
