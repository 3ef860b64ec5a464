#ifndef RULETEMPLATES_H
#define RULETEMPLATES_H

#include "types/objectlist.h"

#include <QString>
#include <QVariantMap>

class RepeatingOption;
class RuleActionTemplates;
class RuleTemplate;
class StateEvaluatorTemplate;
class TimeDescriptorTemplate;

// The catalogue of rule templates that the program carries as JSON files
// under ":/ruletemplates". Every instance reads all files when it is built
// and never changes afterwards; instances share nothing.
class RuleTemplates : public ObjectList<RuleTemplate>
{
    Q_OBJECT

public:
    enum Roles {
        RoleDescription = Qt::UserRole,
        RoleInterfaces = Qt::UserRole + 1
    };
    Q_ENUM(Roles)

    explicit RuleTemplates(QObject *parent = nullptr);
    // Reads the "*.json" files of another folder, ordered by name in any case.
    explicit RuleTemplates(const QString &folder, QObject *parent = nullptr);

    Q_INVOKABLE RuleTemplate *get(int index) const;

    // Each builds one part from its JSON map and returns it without parent,
    // for the caller to own.
    static StateEvaluatorTemplate *loadStateEvaluatorTemplate(const QVariantMap &map);
    static TimeDescriptorTemplate *loadTimeDescriptorTemplate(const QVariantMap &map);
    static RepeatingOption *loadRepeatingOption(const QVariantMap &map);

private:
    void loadFolder(const QString &folder);
    void loadFile(const QString &path);
    RuleTemplate *loadRuleTemplate(const QVariantMap &map, const QString &baseName);
    static void loadActions(const QVariantList &actions, RuleActionTemplates *list, const char *invalidParamText);
};

#endif // RULETEMPLATES_H
