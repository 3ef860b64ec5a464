/*
 * Keeps a fixed table of translatable texts and hands it out as a list of pairs. The table serves
 * two readers: lupdate scans the source for the QT_TRANSLATE_NOOP calls and never runs the code,
 * while a caller of texts() gets the same rows at run time and can compare them with the template
 * files. Two rows belong to each template, its description and then its rule name, with contexts
 * made of the kind of text and the file's name. A changed template therefore needs its rows
 * changed here too, at the same position.
 */
#include "startup/ruletemplatetexts.h"

#include <QtGlobal>

namespace {

// One row of the table. The rows are filled by position, context first, and both fields have the
// same type, so swapping the fields or the values in a row would still compile and give wrong
// pairs. The pointers refer to string literals, which live as long as the program and are never
// freed.
struct Text
{
    // Written out a second time beside the macro because QT_TRANSLATE_NOOP yields only its second
    // argument at run time and drops the context. The two spellings must agree: texts() returns
    // this one, while lupdate files the text under the one inside the macro. A slip in only one of
    // them compiles, and the catalogue and the list then differ. For a template in buttontemplates
    // the contexts are "description for buttontemplates" and "ruleNameTemplate for
    // buttontemplates".
    const char *context;
    // The untranslated text, which together with the context is the key Qt looks a translation up
    // by. Changing a single letter makes a new key, and the existing translations are not found
    // until the catalogues follow. Markers such as %0 and %1 are ordinary characters here and are
    // not replaced. Their order may differ from their numbers, as in "%1 toggles mute on %0", and
    // a text may have none, as "Smart heating" does.
    const char *source;
};

// Kept in step with resources/ruletemplates/ by a test.
const Text ruleTemplateTexts[] = {
    {"description for accesscontroltemplates", QT_TRANSLATE_NOOP("description for accesscontroltemplates", "Alert me on denied access attempts")},
    {"ruleNameTemplate for accesscontroltemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for accesscontroltemplates", "Denied access attempt on %0")},
    {"description for accesscontroltemplates", QT_TRANSLATE_NOOP("description for accesscontroltemplates", "Notify my about access")},
    {"ruleNameTemplate for accesscontroltemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for accesscontroltemplates", "Access granted on %0")},
    {"description for accesscontroltemplates", QT_TRANSLATE_NOOP("description for accesscontroltemplates", "Notify my about user access")},
    {"ruleNameTemplate for accesscontroltemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for accesscontroltemplates", "Access granted to user on %0")},
    {"description for buttontemplates", QT_TRANSLATE_NOOP("description for buttontemplates", "Turn on lights")},
    {"ruleNameTemplate for buttontemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for buttontemplates", "%0 turns on %1")},
    {"description for buttontemplates", QT_TRANSLATE_NOOP("description for buttontemplates", "Turn off lights")},
    {"ruleNameTemplate for buttontemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for buttontemplates", "%0 turns off %1")},
    {"description for buttontemplates", QT_TRANSLATE_NOOP("description for buttontemplates", "Switch a light")},
    {"ruleNameTemplate for buttontemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for buttontemplates", "%0 switches %1")},
    {"description for buttontemplates", QT_TRANSLATE_NOOP("description for buttontemplates", "Turn off all lights")},
    {"ruleNameTemplate for buttontemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for buttontemplates", "Turn off everything with %0")},
    {"description for daylightsensor", QT_TRANSLATE_NOOP("description for daylightsensor", "Turn on a light while it's dark outside")},
    {"ruleNameTemplate for daylightsensor", QT_TRANSLATE_NOOP("ruleNameTemplate for daylightsensor", "Turn on %1 while it's dark outside")},
    {"description for daylightsensor", QT_TRANSLATE_NOOP("description for daylightsensor", "Turn on a light when it gets dark outside")},
    {"ruleNameTemplate for daylightsensor", QT_TRANSLATE_NOOP("ruleNameTemplate for daylightsensor", "Turn on %1 when it gets dark outside (%0)")},
    {"description for daylightsensor", QT_TRANSLATE_NOOP("description for daylightsensor", "Turn on all lights when it gets dark outside")},
    {"ruleNameTemplate for daylightsensor", QT_TRANSLATE_NOOP("ruleNameTemplate for daylightsensor", "Turn on all lights when it gets dark outside")},
    {"description for doorbellruletemplates", QT_TRANSLATE_NOOP("description for doorbellruletemplates", "Alert on doorbell ring")},
    {"ruleNameTemplate for doorbellruletemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for doorbellruletemplates", "Alert %1 when someone is at %0")},
    {"description for irrigationtemplates", QT_TRANSLATE_NOOP("description for irrigationtemplates", "Schedule an irrigation")},
    {"ruleNameTemplate for irrigationtemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for irrigationtemplates", "Schedule for %0")},
    {"description for lighttemplates", QT_TRANSLATE_NOOP("description for lighttemplates", "Wake up with light")},
    {"ruleNameTemplate for lighttemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for lighttemplates", "Wake up with %0")},
    {"description for mediatemplates", QT_TRANSLATE_NOOP("description for mediatemplates", "Dim light while watching TV")},
    {"ruleNameTemplate for mediatemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for mediatemplates", "%0 dims %1 for movie time")},
    {"description for mediatemplates", QT_TRANSLATE_NOOP("description for mediatemplates", "Automatic night mode")},
    {"ruleNameTemplate for mediatemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for mediatemplates", "Automatic night mode on %0")},
    {"description for mediatemplates", QT_TRANSLATE_NOOP("description for mediatemplates", "Play/pause music by button press")},
    {"ruleNameTemplate for mediatemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for mediatemplates", "%1 toggles play/pause on %0")},
    {"description for mediatemplates", QT_TRANSLATE_NOOP("description for mediatemplates", "Toggle mute by button press")},
    {"ruleNameTemplate for mediatemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for mediatemplates", "%1 toggles mute on %0")},
    {"description for mediatemplates", QT_TRANSLATE_NOOP("description for mediatemplates", "Increase volume by button press")},
    {"ruleNameTemplate for mediatemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for mediatemplates", "%1 increases volume on %0")},
    {"description for mediatemplates", QT_TRANSLATE_NOOP("description for mediatemplates", "Decrease volume by button press")},
    {"ruleNameTemplate for mediatemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for mediatemplates", "%1 decreases volume on %0")},
    {"description for notificationtemplates", QT_TRANSLATE_NOOP("description for notificationtemplates", "Notify me when a device runs out of battery")},
    {"ruleNameTemplate for notificationtemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for notificationtemplates", "Low battery alert for %0")},
    {"description for notificationtemplates", QT_TRANSLATE_NOOP("description for notificationtemplates", "Notify me when something dries out")},
    {"ruleNameTemplate for notificationtemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for notificationtemplates", "Notify %1 when %0 dries out")},
    {"description for notificationtemplates", QT_TRANSLATE_NOOP("description for notificationtemplates", "Notify me when a thing gets disconnected")},
    {"ruleNameTemplate for notificationtemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for notificationtemplates", "Disconnect alert for %0")},
    {"description for notificationtemplates", QT_TRANSLATE_NOOP("description for notificationtemplates", "Notify me when a thing connects")},
    {"ruleNameTemplate for notificationtemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for notificationtemplates", "Connection notification for %0")},
    {"description for presencesensortemplates", QT_TRANSLATE_NOOP("description for presencesensortemplates", "Turn on something while being present")},
    {"ruleNameTemplate for presencesensortemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for presencesensortemplates", "Turn on %1 while %0 reports presence")},
    {"description for presencesensortemplates", QT_TRANSLATE_NOOP("description for presencesensortemplates", "Turn off something when leaving")},
    {"ruleNameTemplate for presencesensortemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for presencesensortemplates", "Turn off %1 when %0 reports leaving")},
    {"description for presencesensortemplates", QT_TRANSLATE_NOOP("description for presencesensortemplates", "Turn off everything when leaving")},
    {"ruleNameTemplate for presencesensortemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for presencesensortemplates", "Turn off everything when %0 reports leaving")},
    {"description for presencesensortemplates", QT_TRANSLATE_NOOP("description for presencesensortemplates", "Turn off all lights when leaving")},
    {"ruleNameTemplate for presencesensortemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for presencesensortemplates", "Turn off all lights when %0 reports leaving")},
    {"description for presencesensortemplates", QT_TRANSLATE_NOOP("description for presencesensortemplates", "Turn on something when arriving")},
    {"ruleNameTemplate for presencesensortemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for presencesensortemplates", "Turn on %1 when %0 reports arriving")},
    {"description for smartmetertemplates", QT_TRANSLATE_NOOP("description for smartmetertemplates", "Charge my car while producing energy")},
    {"ruleNameTemplate for smartmetertemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for smartmetertemplates", "Smart car charging")},
    {"description for smartmetertemplates", QT_TRANSLATE_NOOP("description for smartmetertemplates", "Turn on heating while producing energy")},
    {"ruleNameTemplate for smartmetertemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for smartmetertemplates", "Smart heating")},
    {"description for template", QT_TRANSLATE_NOOP("description for template", "")},
    {"ruleNameTemplate for template", QT_TRANSLATE_NOOP("ruleNameTemplate for template", "%0 ...")},
    {"description for thermostattemplates", QT_TRANSLATE_NOOP("description for thermostattemplates", "Set temperature while I'm home")},
    {"ruleNameTemplate for thermostattemplates", QT_TRANSLATE_NOOP("ruleNameTemplate for thermostattemplates", "Set temperature while I'm home")},
};

} // namespace

namespace RuleTemplateTexts {

// Builds a new list on each call, which the caller owns and may change without touching the table.
// It is a list and not a map because contexts repeat: "description for accesscontroltemplates"
// heads three rows, and a map keyed by context would keep just one of them. The row order carries
// meaning too, since it tells which rule name belongs to which description.
QList<QPair<QString, QString>> texts()
{
    QList<QPair<QString, QString>> result;
    // Runs over the whole array, so a new row needs no count adjusted. The first pair is
    // "description for accesscontroltemplates" with "Alert me on denied access attempts", the
    // second the matching "ruleNameTemplate" context with "Denied access attempt on %0". Reading
    // the bytes as UTF-8 lets a text hold characters beyond ASCII, provided this source is saved
    // in UTF-8.
    for (const Text &text : ruleTemplateTexts)
        result.append({QString::fromUtf8(text.context), QString::fromUtf8(text.source)});
    return result;
}

} // namespace RuleTemplateTexts
