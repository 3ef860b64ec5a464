/*
 * Keeps an NDEF message in step with the engine, the thing and the action list, and writes it to a
 * tag when armed. Changes of these inputs lead through updateContent() to rebuildMessage(), which
 * replaces m_message. Detection runs for the writer's whole life; targetDetected() decides whether
 * a tag is written. A write then ends in finishWrite(), or in targetLost() when the tag leaves
 * early, and both release the tag so that the next one can be taken.
 */
#include "nfc/nfcthingactionwriter.h"

#include "nfc/nearfieldmanager.h"
#include "nfc/nearfieldtarget.h"
#include "nfc/nfcloggingcategories.h"

#include "connection/hosts/zintuhost.h"
#include "connection/session/jsonrpcclient.h"
#include "engine/engine.h"
#include "things/thing.h"
#include "types/actiontype.h"
#include "types/actiontypes.h"
#include "types/paramtype.h"
#include "types/paramtypes.h"
#include "types/ruleaction.h"
#include "types/ruleactionparam.h"
#include "types/ruleactionparams.h"
#include "types/ruleactions.h"
#include "types/thingclass.h"
#include "types/types.h"

#include <QMetaEnum>
#include <QNdefNfcUriRecord>
#include <QUrl>
#include <QUrlQuery>

NfcThingActionWriter::NfcThingActionWriter(QObject *parent)
    : NfcThingActionWriter(NearFieldManager::create(nullptr), parent)
{
}

NfcThingActionWriter::NfcThingActionWriter(NearFieldManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_actions(new RuleActions(this))
{
    m_manager->setParent(this);
    connect(m_manager, &NearFieldManager::targetDetected, this, &NfcThingActionWriter::targetDetected);
    connect(m_manager, &NearFieldManager::targetLost, this, &NfcThingActionWriter::targetLost);
    // Covers actions added or removed. An edited parameter value does not change the count, which
    // is why targetDetected() rebuilds the message once more.
    connect(m_actions, &RuleActions::countChanged, this, &NfcThingActionWriter::updateContent);
    // Started once here and not tied to m_armed: arming changes only what is done with a detected
    // tag.
    m_manager->startTargetDetection(QNearFieldTarget::AnyAccess);
}

NfcThingActionWriter::~NfcThingActionWriter()
{
    // The manager is a child and is deleted later, by the QObject destructor, so it can still be
    // used here.
    m_manager->stopTargetDetection(QString());
}

bool NfcThingActionWriter::isAvailable() const
{
    return m_manager->isEnabled();
}

Engine *NfcThingActionWriter::engine() const
{
    return m_engine;
}

void NfcThingActionWriter::setEngine(Engine *engine)
{
    if (m_engine == engine)
        return;
    // Stored before adopt(), because the rebuild there and the receivers of the signal read the
    // member.
    m_engine = engine;
    adopt(m_engineWatch, engine, &NfcThingActionWriter::engineChanged);
}

Thing *NfcThingActionWriter::thing() const
{
    return m_thing;
}

void NfcThingActionWriter::setThing(Thing *thing)
{
    if (m_thing == thing)
        return;
    m_thing = thing;
    adopt(m_thingWatch, thing, &NfcThingActionWriter::thingChanged);
}

// The guarded pointer reads null once the object is gone; the property
// announces it.
void NfcThingActionWriter::adopt(QMetaObject::Connection &watch, QObject *object,
                                 void (NfcThingActionWriter::*changed)())
{
    // Ends the watch on the former object, whose later destruction must not announce a change of
    // this property. On a connection that was never made this does nothing.
    disconnect(watch);
    if (object)
        watch = connect(object, &QObject::destroyed, this, changed);
    // The same code serves both properties: the member pointer selects engineChanged() or
    // thingChanged().
    emit (this->*changed)();
    updateContent();
}

RuleActions *NfcThingActionWriter::actions() const
{
    return m_actions;
}

int NfcThingActionWriter::messageSize() const
{
    return int(m_message.toByteArray().size());
}

QNdefMessage NfcThingActionWriter::message() const
{
    return m_message;
}

NfcThingActionWriter::TagStatus NfcThingActionWriter::status() const
{
    return m_status;
}

bool NfcThingActionWriter::armed() const
{
    return m_armed;
}

void NfcThingActionWriter::setArmed(bool armed)
{
    // Disarming does not cancel a running write: the tag and its connections stay until the
    // request ends. Arming again during that write leaves the status at writing, because m_target
    // is still set.
    if (m_armed == armed)
        return;
    m_armed = armed;
    emit armedChanged();
    // A new write waits for its tag, whatever the last one ended with.
    if (armed && !m_target)
        setStatus(TagStatusWaiting);
}

bool NfcThingActionWriter::holdsPassword() const
{
    return m_holdsPassword;
}

void NfcThingActionWriter::updateContent()
{
    rebuildMessage();
}

bool NfcThingActionWriter::rebuildMessage()
{
    // The thing's id only: its params may hold passwords.
    qCDebug(dcNfcThingActionWriter) << "Updating" << m_engine.data() << (m_thing ? m_thing->id() : QUuid());
    ZintuHost *server = m_engine ? m_engine->jsonRpcClient()->currentHost() : nullptr;
    // Returns before anything is changed, so the message, its size and m_holdsPassword stay
    // consistent with each other.
    if (!server || !m_thing)
        return false;

    QUrl url;
    url.setScheme(QStringLiteral("zintu"));
    // The braces of the usual UUID text are left out, as they are not valid in a host name.
    url.setHost(server->uuid().toString(QUuid::WithoutBraces), QUrl::DecodedMode);

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("t"), m_thing->id().toString(QUuid::WithoutBraces));
    // What the log may show of the actions: names, never values.
    QStringList loggedActions;
    // Collected locally and compared with the member at the end, so that a rebuild announces at
    // most one change, and removing the last password param turns the flag off again.
    bool holdsPassword = false;
    // Without a thing class no action can be looked up: all are skipped with a warning, and the
    // URL names only the server and the thing.
    ActionTypes *actionTypes = m_thing->thingClass() ? m_thing->thingClass()->actionTypes() : nullptr;
    for (int position = 0; position < m_actions->rowCount(); ++position) {
        RuleAction *action = m_actions->get(position);
        ActionType *actionType = actionTypes ? actionTypes->getActionType(action->actionTypeId()) : nullptr;
        if (!actionType) {
            qCWarning(dcNfcThingActionWriter) << "ActionType not found in thing" << action->actionTypeId();
            continue;
        }
        QStringList paramTexts;
        QStringList paramNames;
        RuleActionParams *params = action->ruleActionParams();
        for (int row = 0; row < params->rowCount(); ++row) {
            RuleActionParam *param = params->get(row);
            ParamType *paramType = actionType->paramTypes()->getParamType(param->paramTypeId());
            if (!paramType) {
                qCWarning(dcNfcThingActionWriter) << "ParamType not found in thing" << param->paramTypeId();
                // Only this param is dropped; the action is still written with the others.
                continue;
            }
            // Encoded here, so that ":", "+", "#" and "&" in a value cannot
            // be read as the separators around it.
            paramTexts.append(paramType->name() + QLatin1Char(':')
                              + QString::fromLatin1(QUrl::toPercentEncoding(param->value().toByteArray())));
            paramNames.append(paramType->name());
            // Stays true once a password param was found. Skipped params do not get here, so only
            // values that are in the URL count.
            holdsPassword = holdsPassword || paramType->inputType() == Types::InputTypePassword;
        }
        // An action "set" with level 5 and text "a+b" becomes "set#level:5+text:a%2Bb". Without
        // params it is just "set", with no "#".
        QString actionText = actionType->name();
        if (!paramTexts.isEmpty())
            actionText += QLatin1Char('#') + paramTexts.join(QLatin1Char('+'));
        query.addQueryItem(QStringLiteral("a[%1]").arg(position), actionText);
        loggedActions.append(paramNames.isEmpty() ? actionType->name()
                                                  : actionType->name() + QLatin1Char('(')
                                                          + paramNames.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    url.setQuery(query);
    qCDebug(dcNfcThingActionWriter).noquote() << "writing message for thing" << m_thing->id().toString()
                                              << "with actions" << loggedActions.join(QLatin1String(", "));

    // Built by hand: the URI record class takes the URL's pretty text,
    // which decodes "%20" back into a space and so makes an invalid URI. No
    // abbreviation of the NFC Forum applies to this scheme: identifier code 0.
    QNdefNfcUriRecord record;
    // The payload is one zero byte followed by the encoded URL, so a URL of 90 bytes gives 91. The
    // count of 1 is needed because a plain "\0" literal would convert to an empty array.
    record.setPayload(QByteArray(1, '\0') + url.toEncoded());
    // Measured before the message is replaced. New content of the same length emits nothing, so
    // messageSizeChanged() does not tell that the message is unchanged.
    const int sizeBefore = messageSize();
    m_message = QNdefMessage(record);
    if (messageSize() != sizeBefore)
        emit messageSizeChanged();
    if (holdsPassword != m_holdsPassword) {
        m_holdsPassword = holdsPassword;
        emit holdsPasswordChanged();
    }
    return true;
}

void NfcThingActionWriter::targetDetected(NearFieldTarget *target)
{
    if (!target)
        return;
    qCDebug(dcNfcThingActionWriter) << "target detected";
    if (!m_armed) {
        qCDebug(dcNfcThingActionWriter) << "Leaving the tag alone: writing was not asked for";
        return;
    }
    // m_target is a guarded pointer, so a tag object that was deleted during a write does not
    // block the next tag.
    if (m_target) {
        qCDebug(dcNfcThingActionWriter) << "Leaving the tag alone: another tag is being written";
        return;
    }
    // Parameter values may have been edited since the list last changed.
    if (!rebuildMessage()) {
        qCWarning(dcNfcThingActionWriter) << "Nothing to write: no server or thing";
        finishWrite(TagStatusFailed);
        return;
    }

    m_writeTime.start();
    const int request = target->writeNdefMessages({m_message});
    // The request was refused, so m_target is not set yet and no signal of this tag is connected.
    if (request == NearFieldTarget::InvalidRequest) {
        qCDebug(dcNfcThingActionWriter) << "Error writing tag";
        finishWrite(TagStatusFailed);
        return;
    }
    // From here until releaseTarget() the writer counts as busy and other tags are left alone.
    m_target = target;
    m_request = request;
    // The request id is not looked at: any error of this tag ends the write as failed, also one
    // that belongs to no request.
    m_errorWatch = connect(target, &NearFieldTarget::error, this, [this](QNearFieldTarget::Error error) {
        qCDebug(dcNfcThingActionWriter) << "Tag error:" << QMetaEnum::fromType<QNearFieldTarget::Error>().valueToKey(error);
        finishWrite(TagStatusFailed);
    });
    m_completedWatch = connect(target, &NearFieldTarget::requestCompleted, this, [this](int completed) {
        // Completions of other requests on the same tag must not count as the end of this write.
        if (completed != m_request)
            return;
        qCDebug(dcNfcThingActionWriter) << "Tag written in" << m_writeTime.elapsed() << "ms";
        finishWrite(TagStatusWritten);
    });
    setStatus(TagStatusWriting);
}

// After a finished write the target is already released, so a leaving tag only turns the status
// back to waiting, and the writer stays disarmed.
void NfcThingActionWriter::targetLost(NearFieldTarget *target)
{
    qCDebug(dcNfcThingActionWriter) << "Target lost" << target;
    // A write cut short by the tag leaving keeps the writer armed: the user
    // still wants the tag written and may hold it near again.
    if (target && target == m_target)
        releaseTarget();
    setStatus(TagStatusWaiting);
}

void NfcThingActionWriter::setStatus(TagStatus status)
{
    // Not compared with the old value, so that two failed writes in a row are both announced.
    m_status = status;
    emit statusChanged();
}

void NfcThingActionWriter::finishWrite(TagStatus status)
{
    // Released first, so that a late signal from the tag cannot change the result. The status is
    // set before disarming, so receivers of armedChanged() already see how the write ended.
    releaseTarget();
    setStatus(status);
    setArmed(false);
}

void NfcThingActionWriter::releaseTarget()
{
    // The stored connections remove just these two handlers. Both calls are harmless when no write
    // was started or the tag object is gone.
    disconnect(m_errorWatch);
    disconnect(m_completedWatch);
    m_target.clear();
    m_request = NearFieldTarget::InvalidRequest;
}
