// A thing's settings and a plugin's, driven through the interface against
// the demo home: setting a thing up again and renaming it, a setting that
// the server refuses, removing a thing that a rule uses together with the
// rule, and saving a plugin's configuration.

#include "interfacetest.h"

#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

namespace {

// Key under which the server's home stores this plugin's configuration. It has to be the id of the
// plugin listed as "Sample charging", since the save goes through that row and is read back by
// this id.
const QUuid chargingPlugin(QStringLiteral("{4c1aebf3-48bc-543e-b313-a7fe15e67195}"));
// The paramTypeId of the wallbox setting that the interface shows in the editor
// "setting_houseFuse". The editor is found by its name and the stored value by this id, so both
// have to mean the same setting.
const QUuid houseFuse(QStringLiteral("{5a68d3ff-a8d6-5494-bbff-4553fef49c30}"));

} // namespace

// Qt Test runs the private slots in the order they are declared, and all of them share the one
// server and interface started in initTestCase. What a test changes stays changed: the wallbox
// keeps its new name, the light stays removed, and the plugin list keeps its search text until a
// later test clears it. A new test should therefore go to its page itself, as these do.
class TestThingSettings : public InterfaceTest
{
    Q_OBJECT

private:
    // Goes back to the things first, so it can be called from whatever page the previous test
    // ended on.
    void openSettings(const QString &thingName)
    {
        backToThings();
        openThing(thingName);
        click(find(QStringLiteral("thingSettingsButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("thingSettingsPage")));
        // The page can be on top while the stack is still moving it into place, so callers get it
        // only once the stack is at rest.
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
    }

    // Reads the value from the server's home rather than from the interface, so it tells what was
    // stored and not what a form shows. Without a matching setting the result is an invalid
    // QVariant, whose toInt() is 0 and so matches neither 35 nor 16.
    QVariant homeSetting(const QString &thingName, const QUuid &paramTypeId)
    {
        for (const QVariant &setting : server().home().thing(thingName).value("settings").toList()) {
            if (QUuid(setting.toMap().value("paramTypeId").toString()) == paramTypeId)
                return setting.toMap().value("value");
        }
        return QVariant();
    }

private slots:
    void initTestCase()
    {
        // The server listens before the interface starts, because its url is passed on the command
        // line.
        QVERIFY(server().listen());
        QVERIFY(start({QStringLiteral("--connect"), server().url(QStringLiteral("zintu")).toString()}));
        QTRY_COMPARE(page(), QStringLiteral("main"));
        // The main page can show before the list is filled, and the tests open things from that
        // list.
        QTRY_VERIFY(find(QStringLiteral("thingsList"))->property("count").toInt() > 0);
    }

    void aThingIsSetUpAgainAndRenamed()
    {
        openSettings(QStringLiteral("Garage wallbox"));
        shoot(QStringLiteral("thing-settings"));
        click(find(QStringLiteral("reconfigureButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("addThingWizard")));
        QTRY_COMPARE(topPage()->property("step").toString(), QStringLiteral("discovery"));
        click(find(QStringLiteral("enterByHandButton")));
        QTRY_COMPARE(topPage()->property("step").toString(), QStringLiteral("params"));
        QObject *address = find(QStringLiteral("paramEditor_address"));
        QVERIFY(address);
        // The form starts from the address the thing already has, which shows that the wizard is
        // working on the existing wallbox.
        QCOMPARE(address->property("currentValue").toString(), QStringLiteral("192.168.1.50"));
        // The argument goes as a QVariant because invokeMethod matches parameter types exactly. It
        // returns false when there is no such method, which QVERIFY catches.
        QVERIFY(QMetaObject::invokeMethod(address, "commit", Q_ARG(QVariant, QStringLiteral("192.168.1.51"))));
        click(find(QStringLiteral("sendThingButton")));
        QTRY_COMPARE(topPage()->property("step").toString(), QStringLiteral("result"));
        const TestServerRequest request = server().lastRequest(QStringLiteral("Integrations.ReconfigureThing"));
        // The request names the existing thing's id. The lookup still uses the old name, as the
        // renaming comes further down.
        QCOMPARE(QUuid(request.params.value("thingId").toString()), server().home().thingId("Garage wallbox"));
        // Searching the whole JSON text spares the test from knowing the address parameter's id or
        // its place in the list.
        QVERIFY(QJsonDocument::fromVariant(request.params.value("thingParams")).toJson().contains("192.168.1.51"));
        click(find(QStringLiteral("closeWizardButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("thingSettingsPage")));

        set(QStringLiteral("renameField"), "text", QStringLiteral("Driveway wallbox"));
        click(find(QStringLiteral("renameButton")));
        QTRY_VERIFY(!server().home().thing(QStringLiteral("Driveway wallbox")).isEmpty());
        backToThings();
        QTRY_VERIFY(find(QStringLiteral("thingRow_Driveway wallbox")) || find(QStringLiteral("thingsList")));
        openThing(QStringLiteral("Driveway wallbox"));
        // The title is what proves that the new name reached the interface; the wait above also
        // ends when only the list is there.
        QCOMPARE(topPage()->property("title").toString(), QStringLiteral("Driveway wallbox"));
    }

    void aRefusedSettingSaysWhyAndKeepsWhatWasTyped()
    {
        // Renamed by the function before when it ran; the demo home has a
        // wallbox of its own, without settings, by the name of a carport.
        const QString wallbox = server().home().thing(QStringLiteral("Driveway wallbox")).isEmpty()
                ? QStringLiteral("Garage wallbox") : QStringLiteral("Driveway wallbox");
        openSettings(wallbox);
        // The editors come with the page's thing, after the page is in place.
        QObject *editor = nullptr;
        // QTRY_VERIFY evaluates its expression again on each try, so the assignment inside it
        // repeats the lookup until the editor exists.
        QTRY_VERIFY((editor = find(QStringLiteral("setting_houseFuse"))));
        QTRY_COMPARE(editor->property("currentValue").toInt(), 35);

        home().thingEditing().refuseSettings(true);
        QVERIFY(QMetaObject::invokeMethod(editor, "commit", Q_ARG(QVariant, 16)));
        QCOMPARE(editor->property("currentValue").toInt(), 16);
        click(find(QStringLiteral("applySettingsButton")));
        // Shows that the refusal comes from the server, not from a check made before sending.
        QVERIFY(server().waitForRequest(QStringLiteral("Integrations.SetThingSettings"), 10000));
        // The server's reason in words beside the form; the typed value
        // stays, to be sent again, and the stored one is unchanged.
        QObject *answer = answerShown(QStringLiteral("settingsAnswer"));
        QVERIFY(answer);
        QVERIFY(answer->property("error").toBool());
        QVERIFY2(answer->property("text").toString().contains(QStringLiteral("The device reported a failure.")),
                 qPrintable(answer->property("text").toString()));
        // The error's code name must not reach the person, only its wording.
        QVERIFY(!answer->property("text").toString().contains(QStringLiteral("ThingError")));
        QCOMPARE(editor->property("currentValue").toInt(), 16);
        QCOMPARE(homeSetting(wallbox, houseFuse).toInt(), 35);
        shoot(QStringLiteral("thing-settings-refused"));

        home().thingEditing().refuseSettings(false);
        // Apply is offered again because the form holds 16 while the server still holds 35.
        QTRY_VERIFY(find(QStringLiteral("applySettingsButton"))->property("enabled").toBool());
        click(find(QStringLiteral("applySettingsButton")));
        // The same object carries both answers, so the pointer taken after the refusal can be read
        // again for the success.
        QCOMPARE(answerShown(QStringLiteral("settingsAnswer")), answer);
        QVERIFY(!answer->property("error").toBool());
        QCOMPARE(homeSetting(wallbox, houseFuse).toInt(), 16);
        QTRY_COMPARE(editor->property("currentValue").toInt(), 16);
        // Typed and stored value are now both 16, so there is nothing left to apply.
        QVERIFY(!find(QStringLiteral("applySettingsButton"))->property("enabled").toBool());
    }

    void aLostLinkClosesTheSettingsWithAMessage()
    {
        openSettings(QStringLiteral("Bathroom thermostat"));
        server().closeConnections();
        // Looked up within the settings page and read while that page is still open, as the page
        // closes once the link is back.
        QObject *banner = find(QStringLiteral("closedBanner"), topPage());
        QVERIFY(banner);
        QTRY_VERIFY(banner->property("text").toString().contains(QStringLiteral("connection")));
        // Back on the link, the thing's page stays and its settings close.
        QTRY_VERIFY_WITH_TIMEOUT(topPageIs(QStringLiteral("thingPage")), 15000);
        QCOMPARE(topPage()->property("title").toString(), QStringLiteral("Bathroom thermostat"));
    }

    // Removal takes two requests. The first carries no policy and leads to the dialog that names
    // the rules concerned; the second, sent from that dialog, carries the policy that removes them
    // too.
    void aThingIsRemovedWithTheRuleThatUsesIt()
    {
        openSettings(QStringLiteral("Living room light"));
        click(find(QStringLiteral("removeThingButton")));
        QObject *confirm = nullptr;
        QTRY_VERIFY((confirm = find(QStringLiteral("confirmRemovalDialog"))) && confirm->property("opened").toBool());
        QVERIFY(QMetaObject::invokeMethod(confirm, "accept"));
        QObject *dialog = nullptr;
        QTRY_VERIFY((dialog = find(QStringLiteral("removeThingDialog"))) && dialog->property("opened").toBool());
        // No policy may be sent before the person has seen which rules would go.
        QCOMPARE(server().lastRequest(QStringLiteral("Integrations.RemoveThing")).params.contains("removePolicy"), false);
        QTRY_VERIFY(find(QStringLiteral("ruleName_0")));
        QVERIFY(find(QStringLiteral("ruleName_0"))->property("text").toString().contains(QStringLiteral("Evening lights")));
        shoot(QStringLiteral("remove-thing-dialog"));
        click(find(QStringLiteral("removeWithRulesButton")));
        QTRY_VERIFY(server().home().thing(QStringLiteral("Living room light")).isEmpty());
        QCOMPARE(server().lastRequest(QStringLiteral("Integrations.RemoveThing")).params.value("removePolicy").toString(),
                 QStringLiteral("RemovePolicyCascade"));
        // The rule that used the light went with it; the one that did not stays.
        const QList<QVariantMap> rulesLeft = home().rules().rules();
        QCOMPARE(rulesLeft.size(), 1);
        QCOMPARE(rulesLeft.at(0).value(QStringLiteral("id")).toUuid(), DemoHome::warmBathRuleId());
        QTRY_VERIFY(!topPageIs(QStringLiteral("thingSettingsPage")) && !topPageIs(QStringLiteral("thingPage")));
    }

    void aPluginsConfigurationIsSaved()
    {
        backToThings();
        QObject *plugins = openServerSettingsEntry(QStringLiteral("plugins"), QStringLiteral("pluginsPage"));
        QVERIFY(plugins);
        // Two plugins are listed, and the search for "charging" brings the count to one.
        QTRY_COMPARE(find(QStringLiteral("pluginList"))->property("count").toInt(), 2);
        shoot(QStringLiteral("plugins"));
        set(QStringLiteral("pluginSearchField"), "text", QStringLiteral("charging"));
        QTRY_COMPARE(find(QStringLiteral("pluginList"))->property("count").toInt(), 1);
        click(find(QStringLiteral("pluginRow_Sample charging")));
        QTRY_VERIFY(topPageIs(QStringLiteral("pluginSettingsPage")));
        QObject *token = nullptr;
        QTRY_VERIFY((token = find(QStringLiteral("pluginParam_cloudToken"))));
        QVERIFY(QMetaObject::invokeMethod(token, "commit", Q_ARG(QVariant, QStringLiteral("cloud-token-0815"))));
        QObject *field = find(QStringLiteral("textEditor"), token);
        QVERIFY(field);
        QCOMPARE(field->property("echoMode").toInt(), 2); // TextInput.Password
        shoot(QStringLiteral("plugin-settings"));
        click(find(QStringLiteral("savePluginSettingsButton")));
        QTRY_VERIFY(topPageIs(QStringLiteral("pluginsPage")));
        // Read only after the interface has returned to the plugin list, which it does once the
        // save is through.
        const QVariantList stored = home().pluginConfiguration().configuration(chargingPlugin);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().toMap().value("value").toString(), QStringLiteral("cloud-token-0815"));
    }

    void aSaveWithoutALoadedConfigurationSavesNothing()
    {
        // Set before the settings page opens, since opening it is what fetches the configuration.
        home().pluginConfiguration().setFetchFailing(true);
        // The previous test has already saved once, so the check at the end compares with this
        // count and not with zero.
        const int saves = server().requestCount(QStringLiteral("Integrations.SetPluginConfiguration"));
        // The previous test ends on this page; run alone, the test has to open it first.
        if (!topPageIs(QStringLiteral("pluginsPage"))) {
            backToThings();
            QVERIFY(openServerSettingsEntry(QStringLiteral("plugins"), QStringLiteral("pluginsPage")));
        }
        set(QStringLiteral("pluginSearchField"), "text", QString());
        QTRY_VERIFY(find(QStringLiteral("pluginRow_Sample charging")));
        click(find(QStringLiteral("pluginRow_Sample charging")));
        QTRY_VERIFY(topPageIs(QStringLiteral("pluginSettingsPage")));
        QTRY_VERIFY(!thingsStack()->property("busy").toBool());
        QVERIFY(server().waitForRequest(QStringLiteral("Integrations.GetPluginConfiguration"), 10000));
        // The request's arrival says nothing about its answer, so this comes before the button is
        // judged.
        QVERIFY(sync());
        // A QPointer turns null when its object is destroyed, so a page or banner that goes away
        // fails a check instead of being read after its end.
        const QPointer<QObject> settingsPage = topPage();
        // Not offered; and were it pressed, nothing would go.
        QVERIFY(!find(QStringLiteral("savePluginSettingsButton"), settingsPage)->property("enabled").toBool());
        click(find(QStringLiteral("savePluginSettingsButton"), settingsPage));
        const QPointer<QObject> banner = find(QStringLiteral("pluginSettingsBanner"), settingsPage);
        QVERIFY(banner);
        QTRY_VERIFY(banner && banner->property("text").toString().contains(QStringLiteral("Nothing was saved")));
        shoot(QStringLiteral("plugin-settings-not-loaded"));
        // The click on the disabled button sent nothing: the count is the one taken at the start.
        QCOMPARE(server().requestCount(QStringLiteral("Integrations.SetPluginConfiguration")), saves);
        home().pluginConfiguration().setFetchFailing(false);
    }
};

// Supplies main() and runs the class. The moc file is included after it because a Q_OBJECT class
// defined in a .cpp file needs its meta-object code in the same unit.
QTEST_MAIN(TestThingSettings)
#include "tst_thingsettings.moc"
