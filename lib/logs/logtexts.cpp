#include "logs/logtexts.h"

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

#include <QJsonDocument>
#include <QStringList>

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
    const QVariant message = others.take(messageKey);
    QStringList parts;
    if (message.isValid())
        parts << valueText(message);
    if (!others.isEmpty())
        parts << valuesText(others);
    return parts.join(QStringLiteral(" · "));
}

QString LogTexts::errorText(const QString &errorCode) const
{
    if (errorCode.isEmpty() || errorCode == QLatin1String("ThingErrorNoError"))
        return QString();
    const Thing::ThingError error = ThingManager::errorFromString(errorCode.toUtf8());
    if (error < 0)
        return tr("The server reported an error this app does not know.");
    return ValueFormatter().thingErrorText(error);
}

QVariant LogTexts::sampleValue(const QVariantMap &values, const QString &valueName) const
{
    const auto named = values.constFind(valueName);
    if (named != values.constEnd())
        return named.value();
    return values.isEmpty() ? QVariant() : values.constBegin().value();
}

QString LogTexts::escaped(const QString &text) const
{
    return text.toHtmlEscaped();
}
