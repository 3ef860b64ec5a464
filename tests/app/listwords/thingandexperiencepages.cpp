// A thing's page and the pages of the server's experiences.

#include "listwordstest.h"

#include "irrigationhome.h"
#include "testbounds.h"
#include "testtags.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QtTest>

namespace {

// The sprinkler comes from addThingAndExperienceHome, so its rows need that function to have run
// before the program starts. The thermostat is not added in this file and has to be in the demo
// home already.
const QString sprinkler = QStringLiteral("Garden sprinkler");
const QString thermostat = QStringLiteral("Bathroom thermostat");

// The sprinkler's page, scrolled to where it says what is planned.
void openSprinkler(ListWordsTest &test)
{
    // The wait asks only that the placeholder can be found, and it does so for both watering rows,
    // whichever of the two replies they are about.
    test.openThing(sprinkler);
    QTRY_VERIFY(test.find(QStringLiteral("oneShotPlanPlaceholder")));
}

// The favourite row needs no more than this. The IO links row scrolls on from here, which is why
// the stack must have come to rest first.
void openThermostat(ListWordsTest &test)
{
    test.openThing(thermostat);
    QTRY_VERIFY(!test.thingsStack()->property("busy").toBool());
}

// An experience's page from the server menu, with its placeholder made.
void openFromServerMenu(ListWordsTest &test, const QString &item, const QString &page)
{
    // The last argument may name any item that shows the page has been made. Most callers pass the
    // placeholder their row is about; only the RFID time limits pass the page itself, as their
    // placeholder comes one step later.
    test.pickFromServerMenu(item);
    QTRY_VERIFY_WITH_TIMEOUT(test.find(page), TestBounds::pageSettles());
}

} // namespace

// The sprinkler goes in first, since the rule after it is built from the home that now holds it.
// The rule and the tags are appended without looking for earlier ones, so a second call on the
// same home would add them twice.
void addThingAndExperienceHome(ListWordsTest &test)
{
    // A garden sprinkler with a watering planned for tomorrow morning, as
    // the demo server has it.
    IrrigationHome::addTo(test.server().home());
    // The rule and its tag must carry the same id, as the plan on the sprinkler's page is drawn
    // from both together. Hence one constant for the two.
    const QUuid wateringRuleId(QStringLiteral("{5d0c8e27-4b1f-4a3e-9c62-8f7a1b2d3e40}"));
    // Counted from the day of the run, so the watering lies ahead at whatever hour the test
    // starts: a run at 23:00 has it seven and a half hours away, a run at 01:00 twenty-nine and a
    // half. A fixed date would pass one day and the plan would be over.
    const QDateTime tomorrowMorning(QDate::currentDate().addDays(1), QTime(6, 30));
    // setRules is given the present rules with the new one added at the end, so that the demo
    // home's own rules stay for the other rows.
    test.home().rules().setRules(test.home().rules().rules()
                                 + QList<QVariantMap>{IrrigationHome::oneShotRule(test.server().home(), wateringRuleId,
                                                                                  tomorrowMorning, 25)});
    // This tag ties the rule to the thing: it is set on the rule's id and has the sprinkler's id
    // as its value. The tag after it is set on the sprinkler itself.
    test.home().tags().tags.append(TestTags::ruleTag(wateringRuleId, QStringLiteral("oneshot-watering"),
                                                     IrrigationHome::sprinklerId().toString()));
    test.home().tags().tags.append(
            TestTags::thingTag(IrrigationHome::sprinklerId(), QStringLiteral("hiddenInEnergyView"), QStringLiteral("1")));
}

QList<PageOfList> thingAndExperienceListPages()
{
    // What the sprinkler's page says of its waterings, and the button that
    // plans one: drawn from the tags and the rules together.
    const QStringList wateringPlan{QStringLiteral("oneShotWateringText"), QStringLiteral("noOneShotWaterings"),
                                   QStringLiteral("waterOnceButton")};
    // The first two rows differ only in their request. The same placeholder, words and figures
    // have to hold for the tags and for the rules, because the watering plan needs both replies.
    return {
        {"the sprinkler's waterings by their tags", QStringLiteral("Tags.GetTags"), true,
         QStringLiteral("oneShotPlanPlaceholder"), {QStringLiteral("No watering is planned.")}, wateringPlan,
         openSprinkler},
        {"the sprinkler's waterings by their rules", QStringLiteral("Rules.GetRules"), true,
         QStringLiteral("oneShotPlanPlaceholder"), {QStringLiteral("No watering is planned.")}, wateringPlan,
         openSprinkler},
        {"a thing's favourite", QStringLiteral("Tags.GetTags"), true, QStringLiteral("favoritePlaceholder"),
         {QStringLiteral("Add to favourites")}, {QStringLiteral("favoriteButton")}, openThermostat},
        {"a thing's IO links", QStringLiteral("Integrations.GetIOConnections"), true,
         QStringLiteral("ioLinksPlaceholder"), {QStringLiteral("Not linked")},
         {QStringLiteral("ioLinkText"), QStringLiteral("ioLinkButton"), QStringLiteral("ioUnlinkButton")},
         [](ListWordsTest &test) {
             // The IO links are far down the thing's page, so their placeholder is waited for only
             // after the list has been scrolled to its end.
             openThermostat(test);
             test.scrollToEnd(QStringLiteral("thingModelList"));
             QTRY_VERIFY(test.find(QStringLiteral("ioLinksPlaceholder")));
         }},
        {"air-conditioning zones", QStringLiteral("AirConditioning.GetZones"), false,
         QStringLiteral("zonesPlaceholder"),
         {QStringLiteral("This server has no air-conditioning zones yet."), QStringLiteral("0 zones")},
         {QStringLiteral("zoneCount"), QStringLiteral("addZoneButton"), QStringLiteral("zoneTemperature"),
          QStringLiteral("zoneSetpoint"), QStringLiteral("zoneReadings")},
         [](ListWordsTest &test) {
             openFromServerMenu(test, QStringLiteral("airConditioningItem"), QStringLiteral("zonesPlaceholder"));
         }},
        {"the EV dashboard's switch", QStringLiteral("EvDash.GetEnabled"), false,
         QStringLiteral("evDashEnabledPlaceholder"), {}, {QStringLiteral("evDashEnabledRow")},
         [](ListWordsTest &test) {
             // The switch and the accounts are on the page behind the same menu item but are
             // filled by separate requests, so each of the two rows waits for its own placeholder.
             openFromServerMenu(test, QStringLiteral("evDashItem"), QStringLiteral("evDashEnabledPlaceholder"));
         }},
        {"the EV dashboard's accounts", QStringLiteral("EvDash.GetUsers"), false,
         QStringLiteral("evDashAccountsPlaceholder"), {QStringLiteral("No account may log in to the dashboard yet.")},
         {QStringLiteral("addEvDashAccountButton")},
         [](ListWordsTest &test) {
             openFromServerMenu(test, QStringLiteral("evDashItem"), QStringLiteral("evDashAccountsPlaceholder"));
         }},
        {"RFID tags", QStringLiteral("Rfid.GetTags"), false, QStringLiteral("rfidTagsPlaceholder"),
         {QStringLiteral("No RFID tag is registered on this server yet."), QStringLiteral("This account has no RFID tag.")},
         {QStringLiteral("addRfidTagButton"), QStringLiteral("enrollRfidTagButton"), QStringLiteral("rfidTagDetails")},
         [](ListWordsTest &test) {
             openFromServerMenu(test, QStringLiteral("rfidItem"), QStringLiteral("rfidTagsPlaceholder"));
         }},
        {"RFID time limits", QStringLiteral("Rfid.GetConfig"), false, QStringLiteral("rfidLimitsPlaceholder"), {},
         {QStringLiteral("rfidLimitsForm")},
         [](ListWordsTest &test) {
             // Waits for the page and not for rfidLimitsPlaceholder, which appears only after the
             // settings button below has been clicked.
             openFromServerMenu(test, QStringLiteral("rfidItem"), QStringLiteral("rfidTagsPage"));
             QObject *button = nullptr;
             QTRY_VERIFY((button = test.find(QStringLiteral("rfidSettingsButton"))));
             test.click(button);
             QTRY_VERIFY_WITH_TIMEOUT(test.find(QStringLiteral("rfidLimitsPlaceholder")), TestBounds::pageSettles());
         }},
        {"the gateway LAN", QStringLiteral("Ngw.GetLanConfiguration"), false,
         QStringLiteral("ngwConfigurationPlaceholder"), {},
         {QStringLiteral("ngwLanInterface"), QStringLiteral("ngwWanInterface"), QStringLiteral("ngwLanCidr"),
          QStringLiteral("ngwLanAddress"), QStringLiteral("ngwDhcpRange"), QStringLiteral("ngwPorts")},
         [](ListWordsTest &test) {
             openFromServerMenu(test, QStringLiteral("ngwItem"), QStringLiteral("ngwConfigurationPlaceholder"));
         }},
    };
}
