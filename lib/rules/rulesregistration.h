#ifndef RULESREGISTRATION_H
#define RULESREGISTRATION_H

// Registers the rule manager, the rule list and the parts of a rule in the
// module uri, version 1.0.
void registerRulesQmlTypes(const char *uri);

#endif // RULESREGISTRATION_H
