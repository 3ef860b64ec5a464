/*
 * Keeps the root meter and the power balance in step with the server. A new engine starts one
 * fetch for each of the two; replies and notifications then both pass through applyRootMeter and
 * applyPowerBalance, which store the values and emit a signal if something differs. m_listFetches
 * records beside the values whether they have arrived, so a balance of zeros can be told from one
 * that was not loaded. Setting the root meter sends a request and leaves the stored id alone.
 */
#include "energy/energymanager.h"

#include "core/loggablejson.h"
#include "energy/energyexperiencecategories.h"
#include "engine/engine.h"

#include <QMetaEnum>

#include <algorithm>
#include <iterator>

namespace {

// The order is shared with the getters in the header, which read m_balance by fixed index:
// totalConsumption returns m_balance[4], so its key must stay the fifth. A further key needs
// balanceKeyCount raised as well, since applyPowerBalance counts up to that number.
const char *const balanceKeys[] = {
    "currentPowerConsumption", "currentPowerProduction", "currentPowerAcquisition", "currentPowerStorage",
    "totalConsumption", "totalProduction", "totalAcquisition", "totalReturn",
};

} // namespace

QString EnergyManager::rootMeterKey()
{
    return QStringLiteral("rootMeter");
}

QString EnergyManager::powerBalanceKey()
{
    return QStringLiteral("powerBalance");
}

// The notification handler is named by a string, which the compiler does not check against the
// slot: rename the two together.
EnergyManager::EnergyManager(QObject *parent)
    : QObject(parent),
      m_binding(this, dcEnergyExperience(), {QStringLiteral("Energy")}, "notificationReceived")
{
}

EnergyManager::~EnergyManager() = default;

Engine *EnergyManager::engine() const
{
    return m_binding.engine();
}

void EnergyManager::setEngine(Engine *engine)
{
    // The engine's end lets the values stand: nothing else could be shown,
    // and a new engine starts from scratch anyway.
    if (!m_binding.setEngine(engine, [this]() { m_listFetches.clear(); }))
        return;
    m_listFetches.clear();
    emit engineChanged();
    // Handlers of engineChanged still see the previous values; the null id and the zeros are
    // announced here, by their own signals.
    reset();
    if (!engine)
        return;
    m_binding.registerNotifications();
    // The request is handed over as a function, so that it can be sent anew by fetchAgain. The
    // command id it returns is the one that getRootMeterResponse later passes to ending().
    m_listFetches.fetch(rootMeterKey(), tr("The root meter could not be loaded."), [this]() {
        return m_binding.send(QStringLiteral("Energy.GetRootMeter"), {}, &EnergyManager::getRootMeterResponse);
    });
    m_listFetches.fetch(powerBalanceKey(), tr("The power balance could not be loaded."), [this]() {
        return m_binding.send(QStringLiteral("Energy.GetPowerBalance"), {}, &EnergyManager::getPowerBalanceResponse);
    });
}

bool EnergyManager::loading() const
{
    return m_listFetches.loading();
}

QVariantMap EnergyManager::loadFailures() const
{
    return m_listFetches.failures();
}

QVariantMap EnergyManager::listStates() const
{
    return m_listFetches.states();
}

void EnergyManager::fetchAgain()
{
    m_listFetches.fetchAgain();
}

QUuid EnergyManager::rootMeterId() const
{
    return m_rootMeterId;
}

// The returned command id comes back in setRootMeterReply, so that a caller can match the answer
// to its request.
int EnergyManager::setRootMeterId(const QUuid &rootMeterId)
{
    const QVariantMap params{{QStringLiteral("rootMeterThingId"), rootMeterId}};
    return m_binding.send(QStringLiteral("Energy.SetRootMeter"), params, &EnergyManager::setRootMeterResponse);
}

void EnergyManager::setRootMeterResponse(int commandId, const QVariantMap &params)
{
    // The root meter itself changes only with the server's notification; the
    // answer lets the interface stop waiting for a change that will not come.
    qCDebug(dcEnergyExperience()).noquote() << "SetRootMeter response" << commandId << loggableJson(params);
    if (m_binding.replyFailed()) {
        emit setRootMeterReply(commandId, -1);
        return;
    }
    const QString key = params.value(QStringLiteral("energyError")).toString();
    // Stays false for an empty key too, which counts as success and is therefore tested on its own
    // below. "EnergyErrorInvalidParameter" gives 2; a name outside the enum gives -1.
    bool known = false;
    const int error = key.isEmpty() ? int(EnergyErrorNoError)
                                    : QMetaEnum::fromType<EnergyError>().keyToValue(key.toLatin1().constData(), &known);
    emit setRootMeterReply(commandId, key.isEmpty() || known ? error : -1);
}

void EnergyManager::notificationReceived(const QVariantMap &data)
{
    const QString notification = data.value(QStringLiteral("notification")).toString();
    const QVariantMap params = data.value(QStringLiteral("params")).toMap();
    if (notification == QLatin1String("Energy.RootMeterChanged")) {
        // The server names its root meter whole: what a fetch would bring.
        applyRootMeter(params);
        // Marked after the id is stored, so that a handler of listStatesChanged reads the new id.
        m_listFetches.takenWhole(rootMeterKey());
    } else if (notification == QLatin1String("Energy.PowerBalanceChanged")) {
        applyPowerBalance(params);
        // A balance that lacks a value reads it as nought, which the server
        // did not say: only one with all of them is the whole balance.
        const bool whole = std::all_of(std::cbegin(balanceKeys), std::cend(balanceKeys),
                                       [&params](const char *key) { return params.contains(QLatin1String(key)); });
        // With seven of the eight keys the values above are still taken over, but the list keeps
        // the state it had.
        if (whole)
            m_listFetches.takenWhole(powerBalanceKey());
    } else if (notification == QLatin1String("Energy.PowerBalanceLogEntryAdded")
               || notification == QLatin1String("Energy.ThingPowerLogEntryAdded")) {
        // The log models follow these.
    } else {
        qCDebug(dcEnergyExperience()).noquote() << "Unhandled energy notification received" << loggableJson(data);
    }
}

void EnergyManager::getRootMeterResponse(int commandId, const QVariantMap &params)
{
    // Ends as the reply says: taken in, or failed.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcEnergyExperience()).noquote() << "RootMeter response:" << loggableJson(params);
    if (m_binding.replyFailed())
        return;
    applyRootMeter(params);
}

void EnergyManager::getPowerBalanceResponse(int commandId, const QVariantMap &params)
{
    // Needs a name, so that it lives until the method returns, on the failed path as well; a
    // temporary would be destroyed before the values are in.
    const ListFetches::Ending fetched = m_listFetches.ending(commandId);
    qCDebug(dcEnergyExperience()).noquote() << "Power balance response:" << loggableJson(params);
    if (m_binding.replyFailed())
        return;
    applyPowerBalance(params);
}

void EnergyManager::applyRootMeter(const QVariantMap &params)
{
    // An absent or unreadable id becomes the null QUuid, which reset uses to clear the root meter.
    const QUuid rootMeterId = params.value(QStringLiteral("rootMeterThingId")).toUuid();
    if (rootMeterId == m_rootMeterId)
        return;
    m_rootMeterId = rootMeterId;
    emit rootMeterIdChanged();
}

void EnergyManager::applyPowerBalance(const QVariantMap &params)
{
    // All eight values are stored before the one signal, so that its handlers do not see old and
    // new values mixed.
    bool changed = false;
    for (int i = 0; i < balanceKeyCount; ++i) {
        const double value = params.value(QLatin1String(balanceKeys[i])).toDouble();
        if (value != m_balance[i]) {
            m_balance[i] = value;
            changed = true;
        }
    }
    if (changed)
        emit powerBalanceChanged();
}

// Empty maps read as the null id and zeros, so clearing takes the same path as new data and stays
// silent if nothing was set.
void EnergyManager::reset()
{
    applyRootMeter({});
    applyPowerBalance({});
}
