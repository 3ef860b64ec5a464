// Plays the server of the rules: the rule list, each rule's details and the
// notifications of rules added, changed, activated and removed.
//
// Input: a JSON array (see fuzz::playScript). Objects with "notification"
// are sent as they are; any other is the params of the reply to the oldest
// "Rules." request still unanswered (GetRules first, then the details the
// manager asks for).

#include "fuzzsession.h"

#include "rules/rulemanager.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Session session;
    RuleManager rules(&session.client);
    session.connect();
    rules.init();
    fuzz::processEvents();
    fuzz::playScript(session, data, size, QStringLiteral("Rules."));
    return 0;
}
