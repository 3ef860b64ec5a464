/*
 * Turns the raw parts of log entries into the texts that lists and charts show. Older entries
 * carry ids, which are looked up through the things set here and the thing's class; newer ones
 * carry a map of values, which is walked in key order. Lookups that find nothing fall back to a
 * plainer text or an empty one, so a caller need not check first. Apart from the things pointer
 * the object keeps no state, so the methods that do not look up things work on a bare instance.
 */
#include "logs/logtexts.h"

#include "connection/session/listfetches.h"
#include "connection/session/replyindelivery.h"
#include "logs/logentry.h"
#include "things/thing.h"
#include "things/thingmanager.h"
#include "things/things.h"
#include "things/valueformatter.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/eventtype.h"
#include "types/eventtypes.h"
#include "types/statetype.h"
#include "types/statetypes.h"
#include "types/thingclass.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QStringList>
#include <QTimeZone>

LogTexts::LogTexts(QObject *parent)
    : QObject(parent)
{
}

Things *LogTexts::things() const
{
    return m_things;
}

void LogTexts::setThings(Things *things)
{
    if (m_things == things)
        return;
    // A QPointer: it becomes null when the list is destroyed, and olderTitle() then falls back to
    // the kind of entry.
    m_things = things;
    emit thingsChanged();
}

QString LogTexts::sourceText(int source) const
{
    switch (source) {
    case LogEntry::LoggingSourceSystem: return tr("System");
    case LogEntry::LoggingSourceEvents: return tr("Event");
    case LogEntry::LoggingSourceActions: return tr("Action");
    case LogEntry::LoggingSourceStates: return tr("State");
    case LogEntry::LoggingSourceRules: return tr("Rule");
    default: break;
    }
    return tr("Unknown");
}

// The source decides which of the class's three type lists is searched. System and rule entries
// have no such list and give an empty name, as does a thing without a class.
QString LogTexts::typeName(Thing *thing, int source, const QUuid &typeId) const
{
    const ThingClass *thingClass = thing ? thing->thingClass() : nullptr;
    if (!thingClass)
        return QString();
    switch (source) {
    case LogEntry::LoggingSourceStates:
        if (const StateType *type = thingClass->stateTypes()->getStateType(typeId))
            return type->displayName();
        break;
    case LogEntry::LoggingSourceEvents:
        if (const EventType *type = thingClass->eventTypes()->getEventType(typeId))
            return type->displayName();
        break;
    case LogEntry::LoggingSourceActions:
        if (const ActionType *type = thingClass->actionTypes()->getActionType(typeId))
            return type->displayName();
        break;
    default:
        break;
    }
    return QString();
}

// Gives the most exact title it can: "Lamp: Power" when thing and type are known, "Lamp" when only
// the thing is, and the word for the source, such as "State", when the thing is not found.
QString LogTexts::olderTitle(int source, const QUuid &thingId, const QUuid &typeId) const
{
    Thing *thing = m_things && !thingId.isNull() ? m_things->getThing(thingId) : nullptr;
    if (!thing)
        return sourceText(source);
    const QString name = typeName(thing, source, typeId);
    return name.isEmpty() ? thing->name() : thing->name() + QStringLiteral(": ") + name;
}

QString LogTexts::valueText(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QVariantHash:
    case QMetaType::QStringList:
        // QVariant::toString() yields no text for maps and general lists, so containers are
        // written as compact JSON, such as {"a":1}.
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    default:
        return value.toString();
    }
}

QString LogTexts::valuesText(const QVariantMap &values) const
{
    QStringList parts;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // How an action ended is told in words, not as the server's key.
        const QString status = it.key() == QLatin1String("status") ? it.value().toString() : QString();
        // Only a status that holds an error key is put into words: "ThingErrorNoError" has an
        // empty error text and reads "Done", other keys read "Failed: ...". Any other status is
        // listed like an ordinary value.
        if (status.startsWith(QLatin1String("ThingError"))) {
            const QString error = errorText(status);
            parts.append(error.isEmpty() ? tr("Done") : tr("Failed: %1").arg(error));
            continue;
        }
        parts.append(it.key() + QStringLiteral(": ") + valueText(it.value()));
    }
    return parts.join(QStringLiteral(", "));
}

QString LogTexts::serverLogText(const QVariantMap &values) const
{
    const QString messageKey = QStringLiteral("message");
    QVariantMap others = values;
    // Taking the message out of the copy keeps it from being listed again among the named values:
    // {"level": 2, "message": "Started"} gives "Started · Level: 2".
    const QVariant message = others.take(messageKey);
    QStringList parts;
    if (message.isValid())
        parts << valueText(message);
    QStringList named;
    for (auto it = others.constBegin(); it != others.constEnd(); ++it)
        named.append(keyText(it.key()) + QStringLiteral(": ") + valueText(it.value()));
    if (!named.isEmpty())
        parts << named.join(QStringLiteral(", "));
    return parts.join(QStringLiteral(" · "));
}

QString LogTexts::keyText(const QString &key)
{
    QString words;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar character = key.at(i);
        if (character == QLatin1Char('_') || character == QLatin1Char('-')) {
            words.append(QLatin1Char(' '));
            continue;
        }
        const bool previousLower = i > 0 && key.at(i - 1).isLower();
        const bool previousUpper = i > 0 && key.at(i - 1).isUpper();
        const bool nextLower = i + 1 < key.size() && key.at(i + 1).isLower();
        // A capital starts a word after a small letter, and after a run of
        // capitals ("IPAddress") when a small letter follows it; a run of
        // capitals stays as it is written.
        if (character.isUpper() && (previousLower || (previousUpper && nextLower)))
            words.append(QLatin1Char(' '));
        // A capital before a small letter begins an ordinary word and is lowered; one inside or at
        // the end of a run is kept. "IPAddress" becomes "IP address" and "errorID" becomes "error
        // ID", before the first letter is raised below.
        words.append(character.isUpper() && nextLower ? character.toLower() : character);
    }
    // Drops spaces left by leading or doubled separators, so that the capital lands on a letter:
    // "_error__code" gives "Error code". A key of separators alone ends up empty, hence the check
    // before words[0].
    words = words.simplified();
    if (!words.isEmpty())
        words[0] = words.at(0).toUpper();
    return words;
}

QString LogTexts::errorText(const QString &errorCode) const
{
    if (errorCode.isEmpty() || errorCode == QLatin1String("ThingErrorNoError"))
        return QString();
    const Thing::ThingError error = ThingManager::errorFromString(errorCode.toUtf8());
    // A negative result stands for a key that the lookup could not match; it must not reach the
    // formatter as if it were a real error.
    if (error < 0)
        return tr("The server reported an error this app does not know.");
    return ValueFormatter().thingErrorText(error);
}

// An exact name wins even if its value is null. Otherwise the map's key order decides: asked for
// "c", {"b": 1, "a": 2} gives 2. An empty map gives an invalid value.
QVariant LogTexts::sampleValue(const QVariantMap &values, const QString &valueName) const
{
    const auto named = values.constFind(valueName);
    if (named != values.constEnd())
        return named.value();
    return values.isEmpty() ? QVariant() : values.constBegin().value();
}

QString LogTexts::escaped(const QString &text) const
{
    // For styled text only: a plain-text label would show the "&lt;" that stands for "<"
    // literally.
    return text.toHtmlEscaped();
}

QString LogTexts::clockNote() const
{
    const QDateTime now = QDateTime::currentDateTime();
    QString zone = now.timeZoneAbbreviation();
    // Not every zone has an abbreviation; the offset from UTC then names it. Both are taken for
    // the same moment, so daylight saving time counts alike.
    if (zone.isEmpty())
        zone = now.timeZone().displayName(now, QTimeZone::OffsetName);
    return tr("Times in %1, this device's time zone.").arg(zone);
}

// Call it directly from the slot that handles the failure: the reason is read from the reply being
// delivered at that moment, and is no longer there to read afterwards.
QString LogTexts::notLoaded()
{
    QString reason = ListFetches::reasonOf(ReplyInDelivery::current());
    // Nothing was delivered: the request could not be sent.
    if (reason.isEmpty())
        reason = tr("There is no connection to the server.");
    return tr("The log could not be loaded.") + QLatin1Char(' ') + reason;
}
