#include "rules/calendaritemtemplate.h"
#include "rules/calendaritemtemplates.h"
#include "rules/eventdescriptortemplate.h"
#include "rules/eventdescriptortemplates.h"
#include "rules/ruleactionparamtemplate.h"
#include "rules/ruleactionparamtemplates.h"
#include "rules/ruleactiontemplate.h"
#include "rules/ruleactiontemplates.h"
#include "rules/ruletemplate.h"
#include "rules/ruletemplates.h"
#include "rules/statedescriptortemplate.h"
#include "rules/stateevaluatortemplate.h"
#include "rules/stateevaluatortemplates.h"
#include "rules/timedescriptortemplate.h"
#include "rules/timeeventitemtemplate.h"
#include "rules/timeeventitemtemplates.h"
#include "startup/ruletemplatetexts.h"
#include "testlogcapture.h"
#include "types/calendaritem.h"
#include "types/paramdescriptor.h"
#include "types/paramdescriptors.h"
#include "types/repeatingoption.h"
#include "types/timeeventitem.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <memory>

namespace {

struct Entry
{
    const char *description;
    const char *ruleNameTemplate;
    QStringList interfaces;
};

// The catalogue as the program carries it, in its order.
const QList<Entry> &carried()
{
    static const QList<Entry> entries = {
        {"Alert me on denied access attempts", "Denied access attempt on %0", {"accesscontrol", "notifications"}},
        {"Notify my about access", "Access granted on %0", {"accesscontrol", "notifications"}},
        {"Notify my about user access", "Access granted to user on %0", {"useraccesscontrol", "notifications"}},
        {"Turn on lights", "%0 turns on %1", {"button", "light"}},
        {"Turn off lights", "%0 turns off %1", {"button", "light"}},
        {"Switch a light", "%0 switches %1", {"button", "light", "light", "light"}},
        {"Turn off all lights", "Turn off everything with %0", {"button", "light"}},
        {"Turn on a light while it's dark outside", "Turn on %1 while it's dark outside",
         {"daylightsensor", "light", "light"}},
        {"Turn on a light when it gets dark outside", "Turn on %1 when it gets dark outside (%0)",
         {"daylightsensor", "light"}},
        {"Turn on all lights when it gets dark outside", "Turn on all lights when it gets dark outside",
         {"daylightsensor", "light"}},
        {"Alert on doorbell ring", "Alert %1 when someone is at %0", {"doorbell", "alert"}},
        {"Schedule an irrigation", "Schedule for %0", {"irrigation", "irrigation"}},
        {"Wake up with light", "Wake up with %0", {"dimmablelight"}},
        {"Dim light while watching TV", "%0 dims %1 for movie time", {"mediaplayer", "dimmablelight", "dimmablelight"}},
        {"Automatic night mode", "Automatic night mode on %0", {"mediacontroller", "mediacontroller"}},
        {"Play/pause music by button press", "%1 toggles play/pause on %0",
         {"button", "mediaplayer", "mediacontroller", "mediacontroller"}},
        {"Toggle mute by button press", "%1 toggles mute on %0",
         {"button", "volumecontroller", "volumecontroller", "volumecontroller"}},
        {"Increase volume by button press", "%1 increases volume on %0", {"button", "volumecontroller"}},
        {"Decrease volume by button press", "%1 decreases volume on %0", {"button", "volumecontroller"}},
        {"Notify me when a device runs out of battery", "Low battery alert for %0", {"battery", "notifications"}},
        {"Notify me when something dries out", "Notify %1 when %0 dries out", {"moisturesensor", "notifications"}},
        {"Notify me when a thing gets disconnected", "Disconnect alert for %0", {"connectable", "notifications"}},
        {"Notify me when a thing connects", "Connection notification for %0", {"connectable", "notifications"}},
        {"Turn on something while being present", "Turn on %1 while %0 reports presence",
         {"presencesensor", "power", "power"}},
        {"Turn off something when leaving", "Turn off %1 when %0 reports leaving", {"presencesensor", "power"}},
        {"Turn off everything when leaving", "Turn off everything when %0 reports leaving",
         {"presencesensor", "power"}},
        {"Turn off all lights when leaving", "Turn off all lights when %0 reports leaving",
         {"presencesensor", "light"}},
        {"Turn on something when arriving", "Turn on %1 when %0 reports arriving", {"presencesensor", "power"}},
        {"Charge my car while producing energy", "Smart car charging",
         {"extendedsmartmeterproducer", "chargers", "chargers"}},
        {"Turn on heating while producing energy", "Smart heating",
         {"extendedsmartmeterproducer", "heating", "heating"}},
        {"Set temperature while I'm home", "Set temperature while I'm home",
         {"presencesensor", "thermostat", "thermostat"}},
    };
    return entries;
}

// The value of the first parameter of a list of action templates.
QVariant firstParamValue(RuleActionTemplates *actions, int row = 0)
{
    return actions->get(row)->ruleActionParamTemplates()->get(0)->value();
}

} // namespace

class TestRuleTemplateCatalogue : public QObject
{
    Q_OBJECT

    std::unique_ptr<RuleTemplates> m_templates;

    RuleTemplate *byDescription(const QString &description) const
    {
        for (int row = 0; row < m_templates->count(); ++row) {
            if (m_templates->get(row)->description() == description)
                return m_templates->get(row);
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        TestLogCapture log(QStringLiteral("*.debug=false"));
        m_templates = std::make_unique<RuleTemplates>();
        QCOMPARE(log.warnings(), QStringList());
    }

    void theCatalogueLoadsWithoutWarning()
    {
        TestLogCapture log(QStringLiteral("RuleManager.debug=true"));
        RuleTemplates templates;
        QCOMPARE(templates.count(), 31);
        QCOMPARE(log.warnings(), QStringList());
        QCOMPARE(log.lines(QStringLiteral("RuleManager")).last(), QStringLiteral("Loaded 31 rule templates"));
    }

    void eachTemplateInItsPlace_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("ruleNameTemplate");
        QTest::addColumn<QStringList>("interfaces");
        for (int row = 0; row < carried().size(); ++row) {
            const Entry &entry = carried().at(row);
            QTest::newRow(entry.description) << row << QString::fromUtf8(entry.description)
                                             << QString::fromUtf8(entry.ruleNameTemplate) << entry.interfaces;
        }
    }

    void eachTemplateInItsPlace()
    {
        QFETCH(int, row);
        QFETCH(QString, description);
        QFETCH(QString, ruleNameTemplate);
        QFETCH(QStringList, interfaces);
        QCOMPARE(m_templates->count(), int(carried().size()));
        RuleTemplate *ruleTemplate = m_templates->get(row);
        QVERIFY(ruleTemplate);
        QCOMPARE(ruleTemplate->description(), description);
        QCOMPARE(ruleTemplate->ruleNameTemplate(), ruleNameTemplate);
        QCOMPARE(ruleTemplate->interfaces(), interfaces);
        const QModelIndex index = m_templates->index(row);
        QCOMPARE(m_templates->data(index, RuleTemplates::RoleDescription).toString(), description);
        QCOMPARE(m_templates->data(index, RuleTemplates::RoleInterfaces).toStringList(), interfaces);
    }

    void pastTheEndIsNull()
    {
        QVERIFY(!m_templates->get(31));
        QVERIFY(!m_templates->get(-1));
    }

    void theModelKeepsTheContract()
    {
        RuleTemplates templates;
        QAbstractItemModelTester tester(&templates, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(templates.rowCount(), 31);
    }

    void selectionModesAndOperators()
    {
        RuleTemplate *turnOn = byDescription("Turn on lights");
        QCOMPARE(turnOn->eventDescriptorTemplates()->get(0)->selectionMode(),
                 EventDescriptorTemplate::SelectionModeDevice);
        QCOMPARE(turnOn->ruleActionTemplates()->get(0)->selectionMode(), RuleActionTemplate::SelectionModeDevices);
        QCOMPARE(byDescription("Turn off all lights")->ruleActionTemplates()->get(0)->selectionMode(),
                 RuleActionTemplate::SelectionModeInterface);

        RuleTemplate *switchLight = byDescription("Switch a light");
        StateDescriptorTemplate *state = switchLight->stateEvaluatorTemplate()->stateDescriptorTemplate();
        QCOMPARE(state->selectionMode(), StateDescriptorTemplate::SelectionModeDevice);
        QCOMPARE(state->valueOperator(), StateDescriptorTemplate::ValueOperatorEquals);
        QCOMPARE(state->value(), QVariant(false));
        QCOMPARE(switchLight->ruleActionTemplates()->get(0)->selectionMode(), RuleActionTemplate::SelectionModeDevice);
        QCOMPARE(switchLight->ruleActionTemplates()->interfaces(), QStringList{"light"});

        StateDescriptorTemplate *moisture =
                byDescription("Notify me when something dries out")->stateEvaluatorTemplate()->stateDescriptorTemplate();
        QCOMPARE(moisture->valueOperator(), StateDescriptorTemplate::ValueOperatorLess);
        QCOMPARE(moisture->value().toInt(), 20);
        StateDescriptorTemplate *producing = byDescription("Charge my car while producing energy")
                                                     ->stateEvaluatorTemplate()
                                                     ->stateDescriptorTemplate();
        QCOMPARE(producing->valueOperator(), StateDescriptorTemplate::ValueOperatorGreater);
        QCOMPARE(producing->selectionMode(), StateDescriptorTemplate::SelectionModeAny);
    }

    void valuesKeepTheirJsonTypes()
    {
        // Power values are strings in these two files only.
        RuleTemplate *dark = byDescription("Turn on a light while it's dark outside");
        QCOMPARE(firstParamValue(dark->ruleActionTemplates()), QVariant(QStringLiteral("true")));
        QCOMPARE(firstParamValue(dark->ruleExitActionTemplates()), QVariant(QStringLiteral("false")));
        QCOMPARE(dark->stateEvaluatorTemplate()->stateDescriptorTemplate()->value(), QVariant(false));
        RuleTemplate *leaving = byDescription("Turn off something when leaving");
        QCOMPARE(firstParamValue(leaving->ruleActionTemplates()), QVariant(QStringLiteral("false")));
        ParamDescriptor *isPresent = leaving->eventDescriptorTemplates()->get(0)->paramDescriptors()->get(0);
        QCOMPARE(isPresent->value(), QVariant(false));
        QCOMPARE(isPresent->operatorType(), ParamDescriptor::ValueOperatorEquals);

        QCOMPARE(firstParamValue(byDescription("Turn on lights")->ruleActionTemplates()), QVariant(true));
        QCOMPARE(firstParamValue(byDescription("Automatic night mode")->ruleExitActionTemplates()), QVariant(false));
        QCOMPARE(firstParamValue(byDescription("Set temperature while I'm home")->ruleExitActionTemplates()),
                 QVariant(QStringLiteral("16")));
        QCOMPARE(byDescription("Set temperature while I'm home")
                         ->ruleActionTemplates()->get(0)->ruleActionParamTemplates()->rowCount(), 0);
        QCOMPARE(byDescription("Wake up with light")->ruleActionTemplates()->count(), 2);

        RuleActionParamTemplates *notify = byDescription("Notify me when a device runs out of battery")
                                                   ->ruleActionTemplates()->get(0)->ruleActionParamTemplates();
        QCOMPARE(notify->rowCount(), 3);
        QCOMPARE(notify->get(2)->paramName(), QStringLiteral("data"));
        QCOMPARE(notify->get(2)->value(), QVariant(QStringLiteral("open=$0")));
    }

    void theMovieConditionHasAChild()
    {
        StateEvaluatorTemplate *movie = byDescription("Dim light while watching TV")->stateEvaluatorTemplate();
        QCOMPARE(movie->stateOperator(), StateEvaluatorTemplate::StateOperatorAnd);
        QCOMPARE(movie->stateDescriptorTemplate()->stateName(), QStringLiteral("playbackStatus"));
        QCOMPARE(movie->stateDescriptorTemplate()->value(), QVariant(QStringLiteral("Playing")));
        QCOMPARE(movie->childEvaluatorTemplates()->count(), 1);
        StateDescriptorTemplate *child = movie->childEvaluatorTemplates()->get(0)->stateDescriptorTemplate();
        QCOMPARE(child->stateName(), QStringLiteral("playerType"));
        QCOMPARE(child->value(), QVariant(QStringLiteral("video")));
        QCOMPARE(movie->interfaces(), QStringList{"mediaplayer"});
        RuleActionTemplates *exit = byDescription("Dim light while watching TV")->ruleExitActionTemplates();
        QCOMPARE(exit->get(1)->actionName(), QStringLiteral("brightness"));
        QCOMPARE(firstParamValue(exit, 1), QVariant(QStringLiteral("50")));
    }

    void theUserAccessBodyComesFromTheEvent()
    {
        RuleTemplate *userAccess = byDescription("Notify my about user access");
        ParamDescriptors *eventParams = userAccess->eventDescriptorTemplates()->get(0)->paramDescriptors();
        QCOMPARE(eventParams->rowCount(), 1);
        QCOMPARE(eventParams->get(0)->paramName(), QStringLiteral("userId"));
        QVERIFY(!eventParams->get(0)->value().isValid());
        RuleActionParamTemplates *params = userAccess->ruleActionTemplates()->get(0)->ruleActionParamTemplates();
        QCOMPARE(params->rowCount(), 2);
        RuleActionParamTemplate *body = params->get(1);
        QCOMPARE(body->paramName(), QStringLiteral("body"));
        QVERIFY(!body->value().isValid());
        QCOMPARE(body->eventInterface(), QStringLiteral("useraccesscontrol"));
        QCOMPARE(body->eventName(), QStringLiteral("accessGranted"));
        QCOMPARE(body->eventParamName(), QStringLiteral("userId"));
    }

    void timeItemsBecomeRuleItems()
    {
        CalendarItemTemplate *irrigation = byDescription("Schedule an irrigation")
                                                   ->timeDescriptorTemplate()->calendarItemTemplates()->get(0);
        QVERIFY(irrigation);
        std::unique_ptr<CalendarItem> item(irrigation->createCalendarItem());
        QVERIFY(!item->parent());
        QCOMPARE(item->startTime(), QTime(7, 0));
        QCOMPARE(item->duration(), 20);
        QVERIFY(!item->dateTime().isValid());
        QCOMPARE(item->repeatingOption()->repeatingMode(), RepeatingOption::RepeatingModeDaily);
        item->repeatingOption()->setRepeatingMode(RepeatingOption::RepeatingModeWeekly);
        item->repeatingOption()->setWeekDays({1});
        QCOMPARE(irrigation->repeatingOption()->repeatingMode(), RepeatingOption::RepeatingModeDaily);
        QCOMPARE(irrigation->repeatingOption()->weekDays(), QVariantList());
        QVERIFY(irrigation->editable());

        TimeEventItemTemplate *wakeUp = byDescription("Wake up with light")
                                                ->timeDescriptorTemplate()->timeEventItemTemplates()->get(0);
        std::unique_ptr<TimeEventItem> event(wakeUp->createTimeEventItem());
        QVERIFY(!event->parent());
        QCOMPARE(event->time(), QTime(7, 0));
        QCOMPARE(event->repeatingOption()->repeatingMode(), RepeatingOption::RepeatingModeWeekly);
        QCOMPARE(event->repeatingOption()->weekDays(), (QVariantList{1, 2, 3, 4, 5}));
    }

    // The table for the translation catalogues lists exactly the files'
    // texts, with the skeleton file in its place.
    void theTranslationTableMatchesTheFiles()
    {
        QList<QPair<QString, QString>> expected;
        QStringList files = QDir(QStringLiteral(":/ruletemplates")).entryList({QStringLiteral("*.json")});
        files.append(QStringLiteral("template.json"));
        std::sort(files.begin(), files.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString &fileName : files) {
            const QString base = fileName.section(QLatin1Char('.'), 0, 0);
            QVariantList templates;
            if (base == QLatin1String("template")) {
                templates = {QVariantMap{{"description", ""}, {"ruleNameTemplate", "%0 ..."}}};
            } else {
                QFile file(QStringLiteral(":/ruletemplates/") + fileName);
                QVERIFY(file.open(QFile::ReadOnly));
                templates = QJsonDocument::fromJson(file.readAll()).toVariant().toMap().value("templates").toList();
            }
            for (const QVariant &entry : templates) {
                const QVariantMap map = entry.toMap();
                expected.append({QStringLiteral("description for ") + base, map.value("description").toString()});
                expected.append({QStringLiteral("ruleNameTemplate for ") + base,
                                 map.value("ruleNameTemplate").toString()});
            }
        }
        QCOMPARE(expected.size(), 64);
        QCOMPARE(RuleTemplateTexts::texts(), expected);
    }
};

QTEST_GUILESS_MAIN(TestRuleTemplateCatalogue)
#include "tst_ruletemplatecatalogue.moc"
