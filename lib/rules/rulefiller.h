#ifndef RULEFILLER_H
#define RULEFILLER_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class ActionType;
class CalendarItem;
class EventType;
class Interfaces;
class ParamType;
class Rule;
class RuleActions;
class RuleActionTemplate;
class RuleActionTemplates;
class RuleTemplate;
class StateEvaluator;
class StateEvaluatorTemplate;
class Thing;
class TimeEventItem;

// Turns a rule template and the things a person chooses for its slots into a
// rule. The template road walks the slots that ask for a choice one step at a
// time (choose…), then shows the values the template leaves open
// (questions, answered through setAnswer) and the time items that may still
// change; fill() writes all of it into an empty rule.
//
// A slot is a selection id of the template: the parts that share it are
// filled by the same things. The template's own selection modes decide what
// a slot takes (SlotMode); an unknown mode reads as one thing.
class RuleFiller : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("rules/ruletemplate.h")
    Q_MOC_INCLUDE("types/interfaces.h")
    Q_PROPERTY(RuleTemplate *ruleTemplate READ ruleTemplate WRITE setRuleTemplate NOTIFY ruleTemplateChanged)
    Q_PROPERTY(Interfaces *interfaces READ interfaces WRITE setInterfaces NOTIFY interfacesChanged)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY ruleTemplateChanged)
    Q_PROPERTY(int askedSlotCount READ askedSlotCount NOTIFY ruleTemplateChanged)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(bool choosing READ choosing NOTIFY stepChanged)
    Q_PROPERTY(SlotMode slotMode READ slotMode NOTIFY stepChanged)
    Q_PROPERTY(QString slotInterfaceName READ slotInterfaceName NOTIFY stepChanged)
    Q_PROPERTY(QString slotTitle READ slotTitle NOTIFY stepChanged)
    // The question of the step in words: the kind of thing and what it does
    // in the rule ("Switches: which one starts the rule?").
    Q_PROPERTY(QString slotQuestion READ slotQuestion NOTIFY stepChanged)
    Q_PROPERTY(int checkedCount READ checkedCount NOTIFY checkedChanged)
    Q_PROPERTY(QVariantList questions READ questions NOTIFY stepChanged)
    Q_PROPERTY(QVariantList calendarItems READ calendarItems NOTIFY ruleTemplateChanged)
    Q_PROPERTY(QVariantList timeEventItems READ timeEventItems NOTIFY ruleTemplateChanged)

public:
    // What a slot asks for: one thing, several, one thing or the whole
    // interface, or nothing (the whole interface).
    enum SlotMode : int {
        SlotModeDevice = 0,
        SlotModeDevices = 1,
        SlotModeAny = 2,
        SlotModeInterface = 3
    };
    Q_ENUM(SlotMode)

    enum Part : int {
        PartEvent = 0,
        PartState = 1,
        PartAction = 2,
        PartExitAction = 3
    };
    Q_ENUM(Part)

    struct Slot
    {
        int selectionId = 0;
        QString interfaceName;
        Part part = PartEvent;
        QString memberName;
        SlotMode mode = SlotModeDevice;
    };

    // An open value of an action: the action's part and index, and the
    // parameter; asked once per action template (for its first thing).
    struct Question
    {
        QString key;
        ParamType *paramType = nullptr;
        QString actionName;
        QString thingNames;
    };

    explicit RuleFiller(QObject *parent = nullptr);
    ~RuleFiller() override;

    RuleTemplate *ruleTemplate() const;
    // Starts again at the first slot; new time items are made from it.
    void setRuleTemplate(RuleTemplate *ruleTemplate);
    Interfaces *interfaces() const;
    void setInterfaces(Interfaces *interfaces);

    // Every slot in the order events, condition, actions, exit actions; a
    // selection id met again later is the same slot.
    QList<Slot> slotList() const;
    int slotCount() const;
    int askedSlotCount() const;

    int step() const;
    bool choosing() const;
    SlotMode slotMode() const;
    QString slotInterfaceName() const;
    // The interface of the slot being chosen, in words.
    QString slotTitle() const;
    QString slotQuestion() const;
    // A button starts a rule when pressed and a power switch when switched:
    // their question says so; any other asks under the kind's title.
    static QString slotQuestion(const QString &interfaceName, const QString &title, Part part, SlotMode mode);

    // Fill the slot being chosen and go to the next one. A thing that is
    // gone by then leaves the slot as "any of them".
    Q_INVOKABLE void chooseThing(Thing *thing);
    Q_INVOKABLE void chooseAny();
    // For a slot of several things: the rows ticked so far, then all of them.
    Q_INVOKABLE void setChecked(Thing *thing, bool checked);
    Q_INVOKABLE bool isChecked(Thing *thing) const;
    int checkedCount() const;
    // False while nothing is ticked.
    Q_INVOKABLE bool chooseChecked();
    // Fills a slot directly by its selection id, outside the road.
    void choose(int selectionId, const QList<Thing *> &things);

    QList<Question> questionList() const;
    // For the page: each {key, paramType, text}.
    QVariantList questions() const;
    Q_INVOKABLE void setAnswer(const QString &key, const QVariant &value);

    // The template's time items as new items the road may change before
    // filling; fill() hands them to the rule.
    QVariantList calendarItems() const;
    QVariantList timeEventItems() const;

    // The rule's name from the template's name pattern and the choices.
    QString ruleName() const;
    // Fills the empty rule from the template, the choices, the answers and
    // the time items. False (and the rule left alone) without a template.
    Q_INVOKABLE bool fill(Rule *rule);

    static QString questionKey(Part part, int index, const QString &paramName);

signals:
    void ruleTemplateChanged();
    void interfacesChanged();
    void stepChanged();
    void checkedChanged();

private:
    struct FilledEvent
    {
        QString interfaceName;
        QString eventName;
        EventType *eventType = nullptr;
    };

    void restart();
    void advance();
    void dropTimeItems();
    QList<Slot> askedSlots() const;
    QList<Thing *> chosenThings(int selectionId) const;
    bool hasChoice(int selectionId) const;
    QString interfaceDisplayName(const QString &interfaceName) const;
    QList<Thing *> actionThings(const RuleActionTemplate *actionTemplate) const;
    ActionType *actionTypeOf(Thing *thing, const QString &interfaceName, const QString &actionName) const;
    QString paramText(const QString &value, int ownSelectionId, Thing *ownThing) const;
    void fillEvaluator(StateEvaluator *evaluator, const StateEvaluatorTemplate *evaluatorTemplate) const;
    void fillActions(RuleActions *actions, const RuleActionTemplates *list, Part part,
                     const QList<FilledEvent> &events) const;
    void fillAction(RuleActions *actions, const RuleActionTemplate *actionTemplate, Part part, int index,
                    Thing *thing, const QList<FilledEvent> &events) const;

    QPointer<RuleTemplate> m_ruleTemplate;
    QPointer<Interfaces> m_interfaces;
    int m_step = 0;
    QHash<int, QList<QPointer<Thing>>> m_choices;
    QList<QPointer<Thing>> m_checked;
    QVariantMap m_answers;
    QList<QPointer<CalendarItem>> m_calendarItems;
    QList<QPointer<TimeEventItem>> m_timeEventItems;
};

#endif // RULEFILLER_H
