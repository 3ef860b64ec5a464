// The pages of the server's own lists: favourites and groups, rules and
// scenes, scripts, plugins, a thing's IO links, the server's log, a search
// for devices, the server's packages and its configuration (backups, the
// debug server, the server's name).

#include "listwordstest.h"

#include <QtTest>

namespace {

// Serves as the whole opener of the rules row and as the first step of the scenes row, which goes
// on from this section through a button.
void openRulesSection(ListWordsTest &test)
{
    test.showSection(QStringLiteral("rulesTab"));
}

// The placeholder is a parameter because rows about different lists end on the same page: the two
// on a thing's rules pass thingRulesPlaceholder, the one on IO links passes ioLinksPlaceholder.
void openThermostatToItsEnd(ListWordsTest &test, const QString &placeholder)
{
    test.openThing(QStringLiteral("Bathroom thermostat"));
    // The stack has to be done with its change of page before the list is scrolled, or the scroll
    // could meet a page that is still coming in.
    QTRY_VERIFY(!test.thingsStack()->property("busy").toBool());
    // Sections far down the page are made only once the list is scrolled to them, so without this
    // step the wait below could run out with no placeholder to find.
    test.scrollToEnd(QStringLiteral("thingModelList"));
    QTRY_VERIFY(test.find(placeholder));
}

// Used alone for the list of plugins, and as the first step towards the settings of a single
// plugin.
void openPlugins(ListWordsTest &test)
{
    QVERIFY(test.openServerSettingsEntry(QStringLiteral("plugins"), QStringLiteral("pluginsPage")));
}

// Opens an entry of the server settings by its name, with its page.
std::function<void(ListWordsTest &)> settingsEntry(const char *entry, const char *page)
{
    // The lambda is kept in the table and runs long after this function has returned, so it copies
    // the two pointers instead of referring to the parameters. The characters they point to must
    // live as long as the table does: string literals do, the buffer of a temporary string would
    // not.
    return [entry, page](ListWordsTest &test) {
        QVERIFY(test.openServerSettingsEntry(QString::fromLatin1(entry), QString::fromLatin1(page)));
    };
}

} // namespace

// A request may stand in several rows, so its name does not identify a row: Rules.GetRules fills
// the rules, the scenes and a thing's rules, and Configuration.GetConfigurations fills three
// settings pages. What sets such rows apart is the placeholder and the way the page is opened. The
// flag after the request is false for a plugin's settings, the server's log and the search for
// devices, which are asked for by their pages and not by the session.
QList<PageOfList> serverListPages()
{
    return {
        {"favourites", QStringLiteral("Tags.GetTags"), true, QStringLiteral("noFavorites"),
         {QStringLiteral("No favourites yet. A thing's menu in the list of things (a long press or a right click) "
                         "makes it one.")},
         {},
         [](ListWordsTest &test) { test.showSection(QStringLiteral("favoritesTab")); }},
        {"groups", QStringLiteral("Tags.GetTags"), true, QStringLiteral("noGroups"),
         {QStringLiteral("No groups yet. Make one with the button below, or from a thing's menu in the list of "
                         "things.")},
         {},
         [](ListWordsTest &test) { test.showSection(QStringLiteral("groupsTab")); }},
        {"rules", QStringLiteral("Rules.GetRules"), true, QStringLiteral("rulesPlaceholder"),
         {QStringLiteral("This server has no rules yet.")}, {}, openRulesSection},
        {"scenes", QStringLiteral("Rules.GetRules"), true, QStringLiteral("scenesPlaceholder"),
         {QStringLiteral("No rule of this server can be run by hand.")},
         {},
         [](ListWordsTest &test) {
             // The button to the scenes is looked for in the rules section, so that section has to
             // be in front first.
             openRulesSection(test);
             QObject *button = nullptr;
             // Assigning inside the condition keeps the button found by the last try. A null
             // button stops the && before its property is read, and a hidden one is tried again
             // until the time is up.
             QTRY_VERIFY((button = test.find(QStringLiteral("scenesButton"))) && button->property("visible").toBool());
             test.click(button);
             QTRY_VERIFY(test.find(QStringLiteral("scenesPlaceholder")));
         }},
        {"a thing's rules", QStringLiteral("Rules.GetRules"), true, QStringLiteral("thingRulesPlaceholder"),
         {QStringLiteral("No rule involves this thing.")},
         {},
         [](ListWordsTest &test) { openThermostatToItsEnd(test, QStringLiteral("thingRulesPlaceholder")); }},
        // Which rules involve a thing is in the rules' details.
        {"a thing's rules, by their details", QStringLiteral("Rules.GetRuleDetails"), true,
         QStringLiteral("thingRulesPlaceholder"),
         {QStringLiteral("No rule involves this thing.")},
         {},
         [](ListWordsTest &test) { openThermostatToItsEnd(test, QStringLiteral("thingRulesPlaceholder")); }},
        {"scripts", QStringLiteral("Scripts.GetScripts"), true, QStringLiteral("scriptsPlaceholder"),
         {QStringLiteral("This server has no scripts yet.")},
         {},
         [](ListWordsTest &test) {
             QVERIFY(test.openServerSettingsEntry(QStringLiteral("scripts"), QStringLiteral("scriptsPage")));
         }},
        {"plugins", QStringLiteral("Integrations.GetPlugins"), true, QStringLiteral("pluginsPlaceholder"),
         {QStringLiteral("No plugin of this server has settings.")}, {}, openPlugins},
        {"IO links", QStringLiteral("Integrations.GetIOConnections"), true, QStringLiteral("ioLinksPlaceholder"),
         {QStringLiteral("Not linked")},
         {},
         [](ListWordsTest &test) { openThermostatToItsEnd(test, QStringLiteral("ioLinksPlaceholder")); }},
        {"a plugin's settings", QStringLiteral("Integrations.GetPluginConfiguration"), false,
         QStringLiteral("noPluginParams"),
         {QStringLiteral("No settings to show.")},
         {},
         [](ListWordsTest &test) {
             // The plugin's row is looked up on the plugins page, so the order of these steps
             // matters.
             openPlugins(test);
             QObject *row = nullptr;
             // The object name carries the plugin's own name, so this row depends on the demo home
             // having a plugin called "Sample charging".
             QTRY_VERIFY((row = test.find(QStringLiteral("pluginRow_Sample charging"))));
             test.click(row);
             QTRY_VERIFY(test.topPageIs(QStringLiteral("pluginSettingsPage")));
         }},
        {"the server's log", QStringLiteral("Logging.GetLogEntries"), false, QStringLiteral("serverLogPlaceholder"),
         {QStringLiteral("The server has logged nothing yet.")},
         {},
         [](ListWordsTest &test) {
             test.pickFromServerMenu(QStringLiteral("serverLogItem"));
             QTRY_VERIFY(test.find(QStringLiteral("serverLogPage")));
         }},
        {"updates", QStringLiteral("System.GetPackages"), true, QStringLiteral("packagesPlaceholder"),
         {QStringLiteral("The server lists no packages."), QStringLiteral("The server is up to date.")},
         {QStringLiteral("updatesCount")},
         settingsEntry("updates", "updatesPage")},
        // The settings shown and saved are the server's, or none.
        {"backup settings", QStringLiteral("Configuration.GetConfigurations"), true,
         QStringLiteral("backupSettingsPlaceholder"),
         {},
         {QStringLiteral("backupSettings")},
         settingsEntry("backups", "backupsPage")},
        {"server configuration", QStringLiteral("Configuration.GetConfigurations"), true,
         QStringLiteral("serverConfigurationPlaceholder"),
         {},
         {QStringLiteral("debugServerSwitch"), QStringLiteral("remoteConnectionSwitch")},
         settingsEntry("configuration", "serverConfigurationPage")},
        {"the debug server", QStringLiteral("Configuration.GetConfigurations"), true,
         QStringLiteral("developerConfigurationPlaceholder"),
         {},
         {QStringLiteral("debugServerState")},
         settingsEntry("developerTools", "developerToolsPage")},
        {"a search for devices", QStringLiteral("Integrations.DiscoverThings"), false,
         QStringLiteral("discoveryFailure"),
         {QStringLiteral("No new device was found.")},
         {},
         [](ListWordsTest &test) {
             // A type found by searching: its search starts at once.
             QObject *button = nullptr;
             // This waits for enabled, not only for the button to exist: a click on a disabled
             // button would do nothing, and the wait for the wizard would then fail.
             QTRY_VERIFY((button = test.find(QStringLiteral("addThingButton"))) && button->property("enabled").toBool());
             test.click(button);
             QTRY_VERIFY(test.topPageIs(QStringLiteral("addThingWizard")));
             // The wizard can be the top page while the stack is still moving it in. The search
             // text is set only after that has ended.
             QTRY_VERIFY(!test.thingsStack()->property("busy").toBool());
             // Sets the field's text property directly instead of typing it key by key. The row
             // clicked below is then looked up among what the search for "wallbox" leaves.
             test.set(QStringLiteral("thingClassSearch"), "text", QStringLiteral("wallbox"));
             QObject *row = nullptr;
             QTRY_VERIFY((row = test.find(QStringLiteral("thingClassRow_sampleWallbox"))));
             // Nothing is waited for after this click, so the opener may return while the answer
             // to Integrations.DiscoverThings is still on its way.
             test.click(row);
         }},
    };
}
