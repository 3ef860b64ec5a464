/*
 * Decides which messages of a charger's status panel show, in which order and with which live
 * values. The owner hands in the charging state, the configuration, the energy object, the
 * storages and two connection flags. The object setters rewire signals, so that later changes run
 * performFiltering, which first rewrites the texts and then filters the rows again.
 * filterAcceptsRow picks rows through the shouldShow and matches helpers, and lessThan orders them
 * by sortPriority. A single-shot timer counts the power lock down between the values the charging
 * state reports.
 */
#include "overlay/energy/chargerpanelinfosproxy.h"

#include "core/localetexts.h"
#include "overlay/energy/chargingconfiguration.h"
#include "overlay/energy/chargingschedules.h"
#include "overlay/energy/chargingstate.h"
#include "overlay/energy/energyclock.h"
#include "overlay/energy/zintuenergy.h"
#include "things/thing.h"
#include "things/thingsproxy.h"
#include "types/state.h"

#include <climits>
#include <cmath>

namespace {
const QString batteryLevelState = QStringLiteral("batteryLevel");

// A fraction of 1 as whole percent, rounded half away from zero.
int percentOf(double fraction)
{
    // 0.125 becomes 12.5 and then 13; 1.2 is cut to 100 and a negative fraction to 0.
    return qBound(0, int(std::round(fraction * 100.0)), 100);
}
}

ChargerPanelInfosProxy::ChargerPanelInfosProxy(QObject *parent)
    : ObjectListProxy(parent)
    , m_chargerPanelInfos(new ChargerPanelInfos(this))
{
    setSourceList(m_chargerPanelInfos);
    setSortRole(ChargerPanelInfos::RoleIconType);
    emit chargerPanelInfosChanged();
    // Messages are added after construction. Each change of the count sorts again and fills the
    // placeholders, so a new message does not wait for the next change of the charging state to
    // get its values.
    connect(m_chargerPanelInfos, &ChargerPanelInfos::countChanged, this, [this]() {
        sort(0, Qt::AscendingOrder);
        performFiltering();
    });
    sort(0, Qt::AscendingOrder);
    performFiltering();

    m_countdown.setInterval(1000);
    // Single shot, because each tick decides whether another one is needed; countdownTick starts
    // the timer again while seconds remain.
    m_countdown.setSingleShot(true);
    connect(&m_countdown, &QTimer::timeout, this, &ChargerPanelInfosProxy::countdownTick);
}

ChargerPanelInfos *ChargerPanelInfosProxy::chargerPanelInfos() const
{
    return m_chargerPanelInfos;
}

ChargingState *ChargerPanelInfosProxy::chargingState() const
{
    return m_chargingState;
}

void ChargerPanelInfosProxy::setChargingState(ChargingState *chargingState)
{
    if (m_chargingState == chargingState)
        return;
    // Drops every connection from the old state to this proxy, including the one to destroyed.
    // Otherwise the old state's later end would reset the new one.
    if (m_chargingState)
        m_chargingState->disconnect(this);
    applyChargingState(chargingState);
}

// Does the work of the setter without its comparison and disconnect. The destroyed handler comes
// straight here with null, so the reset runs whatever the member holds by then.
void ChargerPanelInfosProxy::applyChargingState(ChargingState *chargingState)
{
    m_chargingState = chargingState;
    emit chargingStateChanged();
    if (!chargingState) {
        // -1 stands for no known lock. Together with the stopped timer it keeps the remaining time
        // of the former state from counting on.
        setPowerLockSecondsValue(-1);
        stopCountdown();
        performFiltering();
        return;
    }
    connect(chargingState, &QObject::destroyed, this, [this]() { applyChargingState(nullptr); });
    for (auto signal : {&ChargingState::modeChanged, &ChargingState::overloadProtectionActiveChanged,
                        &ChargingState::overloadProtectionThrottleChanged, &ChargingState::targetPercentageReachedChanged,
                        &ChargingState::batteryLevelConsiderationActiveChanged, &ChargingState::waitingReasonChanged,
                        &ChargingState::surplusCoverageChanged}) {
        connect(chargingState, signal, this, &ChargerPanelInfosProxy::performFiltering);
    }
    // These two values also fill a text or drive the countdown, so their handler runs before the
    // filter looks at the result.
    connect(chargingState, &ChargingState::targetTimeOvershotChanged, this, [this]() {
        onTargetTimeOvershotChanged();
        performFiltering();
    });
    connect(chargingState, &ChargingState::powerLockSecondsChanged, this, [this]() {
        onPowerLockSecondsChanged();
        performFiltering();
    });
    // The signals tell only of later changes, so the present values are fetched once here. The
    // lock seconds must be taken over before filtering: the filter reads the proxy's own copy,
    // which performFiltering does not refresh from the state.
    onTargetTimeOvershotChanged();
    onPowerLockSecondsChanged();
    performFiltering();
}

ChargingConfiguration *ChargerPanelInfosProxy::chargingConfiguration() const
{
    return m_chargingConfiguration;
}

void ChargerPanelInfosProxy::setChargingConfiguration(ChargingConfiguration *chargingConfiguration)
{
    if (m_chargingConfiguration == chargingConfiguration)
        return;
    if (m_chargingConfiguration)
        m_chargingConfiguration->disconnect(this);
    applyChargingConfiguration(chargingConfiguration);
}

// Called with null when the configuration is destroyed. The filter run at the end happens in both
// cases; without a configuration only the warning about a charger that is not connected can still
// show.
void ChargerPanelInfosProxy::applyChargingConfiguration(ChargingConfiguration *chargingConfiguration)
{
    m_chargingConfiguration = chargingConfiguration;
    emit chargingConfigurationChanged();
    if (chargingConfiguration) {
        connect(chargingConfiguration, &QObject::destroyed, this, [this]() { applyChargingConfiguration(nullptr); });
        for (auto signal : {&ChargingConfiguration::assignedCarIdChanged, &ChargingConfiguration::chargingModeChanged,
                            &ChargingConfiguration::lockOnUnplugChanged,
                            &ChargingConfiguration::stopOnTargetPercentageChanged}) {
            connect(chargingConfiguration, signal, this, &ChargerPanelInfosProxy::performFiltering);
        }
    }
    performFiltering();
}

ZintuEnergy *ChargerPanelInfosProxy::zintuEnergy() const
{
    return m_zintuEnergy;
}

void ChargerPanelInfosProxy::setZintuEnergy(ZintuEnergy *zintuEnergy)
{
    if (m_zintuEnergy == zintuEnergy)
        return;
    if (m_zintuEnergy)
        m_zintuEnergy->disconnect(this);
    applyZintuEnergy(zintuEnergy);
}

void ChargerPanelInfosProxy::applyZintuEnergy(ZintuEnergy *zintuEnergy)
{
    // The setter cuts only the connections to the energy object. The schedules are a sender of
    // their own and must be cut here, before the member is replaced.
    if (m_chargingSchedules)
        m_chargingSchedules->disconnect(this);
    m_zintuEnergy = zintuEnergy;
    m_chargingSchedules = zintuEnergy ? zintuEnergy->chargingSchedules() : nullptr;
    emit zintuEnergyChanged();
    if (zintuEnergy) {
        connect(zintuEnergy, &QObject::destroyed, this, [this]() { applyZintuEnergy(nullptr); });
        connect(zintuEnergy, &ZintuEnergy::batteryLevelLimitsChanged, this, &ChargerPanelInfosProxy::performFiltering);
        // The waiting messages quote the start and end of the next schedule, so added, changed and
        // reloaded schedules all have to refresh the texts.
        connect(m_chargingSchedules, &ChargingSchedules::countChanged, this, &ChargerPanelInfosProxy::performFiltering);
        connect(m_chargingSchedules, &QAbstractItemModel::dataChanged, this, &ChargerPanelInfosProxy::performFiltering);
        connect(m_chargingSchedules, &QAbstractItemModel::modelReset, this, &ChargerPanelInfosProxy::performFiltering);
    }
    performFiltering();
}

ThingsProxy *ChargerPanelInfosProxy::energyStorages() const
{
    return m_energyStorages;
}

void ChargerPanelInfosProxy::setEnergyStorages(ThingsProxy *energyStorages)
{
    if (m_energyStorages == energyStorages)
        return;
    if (m_energyStorages)
        m_energyStorages->disconnect(this);
    applyEnergyStorages(energyStorages);
}

void ChargerPanelInfosProxy::applyEnergyStorages(ThingsProxy *energyStorages)
{
    m_energyStorages = energyStorages;
    emit energyStoragesChanged();
    if (energyStorages) {
        connect(energyStorages, &QObject::destroyed, this, [this]() { applyEnergyStorages(nullptr); });
        // A storage that joins later brings a battery state nobody listens to yet. Connecting
        // comes first, then the new average is worked out in performFiltering.
        const auto storagesChanged = [this]() {
            connectEnergyStorageStateSignals();
            performFiltering();
        };
        connect(energyStorages, &ThingsProxy::countChanged, this, storagesChanged);
        connect(energyStorages, &QAbstractItemModel::dataChanged, this, storagesChanged);
        connect(energyStorages, &QAbstractItemModel::modelReset, this, storagesChanged);
        connectEnergyStorageStateSignals();
    }
    performFiltering();
}

bool ChargerPanelInfosProxy::chargerConnected() const
{
    return m_chargerConnected;
}

void ChargerPanelInfosProxy::setChargerConnected(bool chargerConnected)
{
    if (m_chargerConnected == chargerConnected)
        return;
    m_chargerConnected = chargerConnected;
    emit chargerConnectedChanged();
    performFiltering();
}

bool ChargerPanelInfosProxy::carConnected() const
{
    return m_carConnected;
}

// The flag chooses between two sets of messages in economy mode: what charging does now, or what
// is recommended while no car is plugged in.
void ChargerPanelInfosProxy::setCarConnected(bool carConnected)
{
    if (m_carConnected == carConnected)
        return;
    m_carConnected = carConnected;
    emit carConnectedChanged();
    performFiltering();
}

int ChargerPanelInfosProxy::powerLockSeconds() const
{
    return m_powerLockSeconds;
}

ChargerPanelInfo *ChargerPanelInfosProxy::get(int index) const
{
    return ObjectListProxy::get(index);
}

// Each tick takes one second off the value whatever the interval is, so a shorter interval makes
// the countdown run faster than the clock.
void ChargerPanelInfosProxy::setCountdownInterval(int milliseconds)
{
    m_countdown.setInterval(milliseconds);
}

bool ChargerPanelInfosProxy::countdownRunning() const
{
    return m_countdown.isActive();
}

// The texts come first, so that a row which the filter lets in already carries its current values.
// Changing a text does not change the count, so this does not call itself through countChanged.
void ChargerPanelInfosProxy::performFiltering()
{
    updateDynamicDescriptions();
    refilter();
}

// Takes over the reported lock time and starts the countdown from it. A report of 90 shows "01:30"
// at once and starts the timer; 0 shows "00:00" and stops it; a negative value means no lock.
void ChargerPanelInfosProxy::onPowerLockSecondsChanged()
{
    const int seconds = m_chargingState ? m_chargingState->powerLockSeconds() : -1;
    if (seconds < 0) {
        setPowerLockSecondsValue(-1);
        stopCountdown();
        return;
    }
    // The same value again leaves a running countdown alone.
    if (seconds == m_powerLockSeconds)
        return;
    setPowerLockSecondsValue(seconds);
    // The remaining time shows at once; at 0 nothing remains to count.
    fillPowerLockText();
    if (seconds > 0)
        m_countdown.start();
    else
        stopCountdown();
}

// Counts on locally until the state reports a new value. From 2, the first tick shows "00:01" and
// starts the timer again; the next reaches 0 and filters the message out, as the filter asks for
// more than 0 seconds.
void ChargerPanelInfosProxy::countdownTick()
{
    --m_powerLockSeconds;
    ChargerPanelInfo *info = m_chargerPanelInfos->getByType(ChargerPanelInfo::TypePowerLockActive);
    // Without the message there is nothing to show the time in, so the counting ends.
    if (!info) {
        stopCountdown();
        return;
    }
    fillPowerLockText();
    if (m_powerLockSeconds > 0)
        m_countdown.start();
    else
        invalidateFilter(); // a lock with nothing left is no lock to show
}

void ChargerPanelInfosProxy::setPowerLockSecondsValue(int seconds)
{
    if (m_powerLockSeconds == seconds)
        return;
    m_powerLockSeconds = seconds;
    emit powerLockSecondsChanged();
}

void ChargerPanelInfosProxy::stopCountdown()
{
    m_countdown.stop();
}

void ChargerPanelInfosProxy::fillPowerLockText()
{
    ChargerPanelInfo *info = m_chargerPanelInfos->getByType(ChargerPanelInfo::TypePowerLockActive);
    // Starts from the base text each time, since the shown text has lost its placeholder after the
    // first fill. With -1 the text stays as it was.
    if (info && m_powerLockSeconds >= 0)
        info->setText(info->baseText().arg(formatDuration(m_powerLockSeconds, false)));
}

// Hours are always written here, so 90 seconds read "00:01:30", while the power lock writes the
// same time as "01:30".
void ChargerPanelInfosProxy::onTargetTimeOvershotChanged()
{
    ChargerPanelInfo *info = m_chargerPanelInfos->getByType(ChargerPanelInfo::TypeTargetTimeOvershot);
    if (info && m_chargingState)
        info->setDescription(info->baseDescription().arg(formatDuration(m_chargingState->targetTimeOvershot(), true)));
}

void ChargerPanelInfosProxy::onBatteryConsiderationLevelChanged()
{
    performFiltering();
}

// Rewrites the messages that carry live values. A message that was not added is skipped, and where
// a value is missing the text falls back to its base or to a general sentence, so that no bare
// placeholder is shown.
void ChargerPanelInfosProxy::updateDynamicDescriptions()
{
    if (!m_chargerPanelInfos)
        return;

    if (ChargerPanelInfo *info = m_chargerPanelInfos->getByType(ChargerPanelInfo::TypeOverloadProtectionActive)) {
        // A negative throttle counts as not reported. A throttle of 0.43 gives "43%" in both
        // texts; once the protection ends, the base texts return.
        if (m_chargingState && m_chargingState->overloadProtectionActive()
            && m_chargingState->overloadProtectionThrottle() >= 0) {
            const QString percent = QString::number(percentOf(m_chargingState->overloadProtectionThrottle()));
            info->setText(tr("Overload protection is active (%1%)").arg(percent));
            info->setDescription(
                    tr("Throttle level is %1%. 100% means charging is reduced to minimum or switched off.").arg(percent));
        } else {
            info->setText(info->baseText());
            info->setDescription(info->baseDescription());
        }
    }

    if (ChargerPanelInfo *info = m_chargerPanelInfos->getByType(ChargerPanelInfo::TypeBatteryLevelConsiderationActive)) {
        const double average = averageEnergyStorageBatteryLevel();
        if (m_zintuEnergy && average >= 0) {
            // The average is already in percent, while the limit is a fraction of 1. An average of
            // 42.5 becomes 43 and a limit of 0.5 becomes 50, so the placeholders get 43, 7 and 50.
            // Above the limit the missing part is 0, not negative.
            const int level = int(std::floor(average + 0.5));
            const int limit = int(std::round(m_zintuEnergy->batteryLevelLowerLimit() * 100.0));
            info->setDescription(info->baseDescription().arg(QString::number(level),
                                                             QString::number(qMax(0, limit - level)),
                                                             QString::number(limit)));
        } else {
            info->setDescription(tr("Vehicle charging will continue when enough surplus energy is available."));
        }
    }

    if (ChargerPanelInfo *info = m_chargerPanelInfos->getByType(ChargerPanelInfo::TypeWaitingForSpotMarketWindow)) {
        // The first placeholder gets the start and the second the end of the window, which may
        // already be running.
        if (const ChargingSchedule *schedule = nextSchedule(ChargingAction::ChargingActionIssuerSpotMarketCharging)) {
            info->setDescription(info->baseDescription().arg(formatTime(schedule->startDateTime()),
                                                             formatTime(schedule->endDateTime())));
        } else {
            info->setDescription(tr("Vehicle charging is scheduled for a cheaper spot market time window."));
        }
    }

    if (ChargerPanelInfo *info = m_chargerPanelInfos->getByType(ChargerPanelInfo::TypeWaitingForTargetTimeWindow)) {
        if (const ChargingSchedule *schedule = nextSchedule(ChargingAction::ChargingActionIssuerTimeRequirement))
            info->setDescription(info->baseDescription().arg(formatTime(schedule->startDateTime())));
        else
            info->setDescription(tr("Vehicle charging is scheduled to meet the configured target time."));
    }

    if (ChargerPanelInfo *info = m_chargerPanelInfos->getByType(ChargerPanelInfo::TypeSurplusCharging)) {
        // Negative coverage counts as unknown and brings back the base texts; 0 is a real value
        // and shows as 0%.
        if (m_chargingState && m_chargingState->surplusCoverage() >= 0) {
            const QString percent = QString::number(percentOf(m_chargingState->surplusCoverage()));
            info->setText(tr("Charging from surplus (%1%)").arg(percent));
            info->setDescription(tr("%1% of the current charging power is covered by surplus energy.").arg(percent));
        } else {
            info->setText(info->baseText());
            info->setDescription(info->baseDescription());
        }
    }

    // Messages added after the state arrived get their times here; the
    // same values again change nothing.
    onTargetTimeOvershotChanged();
    fillPowerLockText();
}

void ChargerPanelInfosProxy::connectEnergyStorageStateSignals()
{
    if (!m_energyStorages)
        return;
    for (int row = 0; row < m_energyStorages->rowCount(); ++row) {
        const Thing *thing = m_energyStorages->get(row);
        State *state = thing ? thing->stateByName(batteryLevelState) : nullptr;
        if (state) {
            // This runs again whenever the storages change, so the unique connection keeps one
            // battery change from filtering several times. Qt supports that flag for member
            // functions but not for lambdas, hence the named slot.
            connect(state, &State::valueChanged, this, &ChargerPanelInfosProxy::onBatteryConsiderationLevelChanged,
                    Qt::UniqueConnection);
        }
    }
}

// Mean battery level in percent, or -1 when no storage reports one. Callers must test for a
// negative result before showing it.
double ChargerPanelInfosProxy::averageEnergyStorageBatteryLevel() const
{
    if (!m_energyStorages || m_energyStorages->rowCount() == 0)
        return -1;
    double sum = 0;
    int counted = 0;
    for (int row = 0; row < m_energyStorages->rowCount(); ++row) {
        const Thing *thing = m_energyStorages->get(row);
        const State *state = thing ? thing->stateByName(batteryLevelState) : nullptr;
        // A storage without a value is left out of the sum and of the count. Levels of 40 and 60
        // beside a silent third storage give 50, not 33.
        if (!state || !state->value().isValid())
            continue;
        sum += state->value().toDouble();
        ++counted;
    }
    return counted > 0 ? sum / counted : -1;
}

// Finds this charger's schedule from the given issuer that starts first and has not ended. At
// 14:00 a window from 13:00 to 15:00 wins over one from 16:00, and one ending at exactly 14:00 is
// passed over. On equal starts the earlier row stays. Null means none, or that the energy object
// or the state is not set.
ChargingSchedule *ChargerPanelInfosProxy::nextSchedule(ChargingAction::ChargingActionIssuer issuer) const
{
    if (!m_zintuEnergy || !m_chargingState)
        return nullptr;
    const QDateTime now = EnergyClock::now();
    const QUuid charger = m_chargingState->evChargerThingId();
    ChargingSchedule *next = nullptr;
    const ChargingSchedules *schedules = m_zintuEnergy->chargingSchedules();
    for (int row = 0; row < schedules->rowCount(); ++row) {
        ChargingSchedule *schedule = schedules->get(row);
        if (!schedule || schedule->evChargerId() != charger || schedule->chargingAction().issuer() != issuer
            || !(schedule->endDateTime() > now)) {
            continue;
        }
        if (!next || schedule->startDateTime() < next->startDateTime())
            next = schedule;
    }
    return next;
}

QString ChargerPanelInfosProxy::formatTime(const QDateTime &dateTime)
{
    return shortDateTimeText(dateTime.toLocalTime());
}

// Negative times count as 0. 3725 seconds give "01:02:05"; below one hour the hours appear only on
// request. Hours are not wrapped into days, so 360000 seconds give "100:00:00".
QString ChargerPanelInfosProxy::formatDuration(int seconds, bool alwaysWithHours)
{
    const int total = qMax(0, seconds);
    const int hours = total / 3600;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                              .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
                                              .arg(total % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0 && !alwaysWithHours)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutesAndSeconds);
}

// Tests go from the widest condition to the narrowest. The two messages about a missing charger or
// car come first, because they must show even where the later tests would turn everything away.
// The rest needs state, configuration and a connected charger; supplemental and waiting messages
// then show in any charging mode, mode messages only in economy modes.
bool ChargerPanelInfosProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent)
    const ChargerPanelInfo *info = m_chargerPanelInfos ? m_chargerPanelInfos->get(sourceRow) : nullptr;
    if (!info)
        return false;
    const ChargerPanelInfo::Type type = info->type();
    if (type == ChargerPanelInfo::TypeChargerNotConnectedWarning) {
        if (!m_chargerConnected)
            return true;
        // Even with the connection flag set, the message shows when the state itself gives an
        // unavailable charger as the reason for waiting.
        return hasChargingContext()
                && m_chargingState->waitingReason() == ChargingState::WaitingReasonChargerUnavailable;
    }
    if (type == ChargerPanelInfo::TypeNoCarSelected)
        return shouldShowNoCarSelected();
    if (!hasChargingContext() || !m_chargerConnected)
        return false;
    if (shouldShowSupplementalInfo(type) || shouldShowWaitingReasonInfo(type))
        return true;
    return isEcoChargingMode() && shouldShowEcoModeInfo(type);
}

// The rows are those of the source list, so their numbers give the order of adding.
bool ChargerPanelInfosProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int leftPriority = sortPriority(m_chargerPanelInfos->get(left.row()));
    const int rightPriority = sortPriority(m_chargerPanelInfos->get(right.row()));
    // Equal priorities keep the order of adding, also when a row is sorted
    // in again on its own.
    if (leftPriority == rightPriority)
        return left.row() < right.row();
    return leftPriority < rightPriority;
}

// The helpers test this before they read both objects, since either may be null.
bool ChargerPanelInfosProxy::hasChargingContext() const
{
    return m_chargingState && m_chargingConfiguration;
}

// Every mode other than the normal one counts, the one with a target time included. Without a
// configuration the answer is false, which lets shouldShowNoCarSelected read the configuration
// right after this test.
bool ChargerPanelInfosProxy::isEcoChargingMode() const
{
    return m_chargingConfiguration && m_chargingConfiguration->chargingMode() != ZintuEnergyUtils::ChargingModeNormal;
}

bool ChargerPanelInfosProxy::isTargetTimeChargingMode() const
{
    return m_chargingConfiguration
            && m_chargingConfiguration->chargingMode() == ZintuEnergyUtils::ChargingModeEcoWithTargetTime;
}

bool ChargerPanelInfosProxy::shouldShowNoCarSelected() const
{
    return isEcoChargingMode() && m_chargingConfiguration->assignedCarId().isNull();
}

// Conditions that can hold beside the current charging mode, so several of these messages may show
// at once. All of them need a plugged-in car.
bool ChargerPanelInfosProxy::shouldShowSupplementalInfo(ChargerPanelInfo::Type type) const
{
    if (!m_carConnected || !hasChargingContext())
        return false;
    switch (type) {
    case ChargerPanelInfo::TypeOverloadProtectionActive:
        return m_chargingState->overloadProtectionActive();
    case ChargerPanelInfo::TypeTargetTimeOvershot:
        return isTargetTimeChargingMode() && m_chargingState->targetTimeOvershot() > 0;
    case ChargerPanelInfo::TypeBatteryLevelConsiderationActive:
        // The waiting reason alone is enough, even if the state does not flag the consideration as
        // active.
        return m_chargingState->batteryLevelConsiderationActive()
                || m_chargingState->waitingReason() == ChargingState::WaitingReasonHomeBattery;
    case ChargerPanelInfo::TypePowerLockActive:
        // In normal mode a lock is shown only while overload protection is active; in economy
        // modes any remaining time is enough.
        return m_powerLockSeconds > 0 && (isEcoChargingMode() || m_chargingState->overloadProtectionActive());
    case ChargerPanelInfo::TypeTargetPercentageReached:
        return isEcoChargingMode() && m_chargingConfiguration->stopOnTargetPercentage()
                && m_chargingState->targetPercentageReached();
    default:
        return false;
    }
}

// The state gives one reason at a time, so at most one type matches. Unlike the supplemental
// messages, these do not require a plugged-in car in general.
bool ChargerPanelInfosProxy::shouldShowWaitingReasonInfo(ChargerPanelInfo::Type type) const
{
    if (!m_chargingState)
        return false;
    switch (m_chargingState->waitingReason()) {
    case ChargingState::WaitingReasonSurplusPower:
        return type == ChargerPanelInfo::TypeWaitingForSurplusPower;
    case ChargingState::WaitingReasonHomeBattery:
        return type == ChargerPanelInfo::TypeBatteryLevelConsiderationActive;
    case ChargingState::WaitingReasonSpotMarketWindow:
        return type == ChargerPanelInfo::TypeWaitingForSpotMarketWindow;
    case ChargingState::WaitingReasonTargetTimeWindow:
        return type == ChargerPanelInfo::TypeWaitingForTargetTimeWindow;
    case ChargingState::WaitingReasonChargerUnavailable:
        return type == ChargerPanelInfo::TypeChargerNotConnectedWarning;
    case ChargingState::WaitingReasonVehicleNotPluggedIn:
        // The same message appears for a disconnected car in idle economy mode; here the waiting
        // reason shows it in normal mode too. The car flag wins over a reason that is out of date.
        return type == ChargerPanelInfo::TypeIdleRecommended && !m_carConnected;
    case ChargingState::WaitingReasonVehicleUnavailable:
        return type == ChargerPanelInfo::TypeVehicleUnavailable;
    case ChargingState::WaitingReasonPhasePowerLimit:
        return type == ChargerPanelInfo::TypeWaitingForPhasePowerLimit;
    default:
        return false;
    }
}

bool ChargerPanelInfosProxy::shouldShowEcoModeInfo(ChargerPanelInfo::Type type) const
{
    return m_carConnected ? matchesConnectedEcoInfo(type) : matchesDisconnectedEcoInfo(type);
}

bool ChargerPanelInfosProxy::matchesConnectedEcoInfo(ChargerPanelInfo::Type type) const
{
    if (!hasChargingContext())
        return false;
    switch (m_chargingState->mode()) {
    case ChargingState::ModeSurplusCharging:
        return type == ChargerPanelInfo::TypeSurplusCharging;
    case ChargingState::ModeSpotMarketCharging:
        return type == ChargerPanelInfo::TypeSpotMarketCharging;
    case ChargingState::ModeTimeRequirement:
        return type == ChargerPanelInfo::TypeTimeRequirementCharging;
    // Plain idling is reported only in the mode without a target time, and not when a reached
    // target or overload protection already applies.
    case ChargingState::ModeIdle:
        return type == ChargerPanelInfo::TypeIdle
                && m_chargingConfiguration->chargingMode() == ZintuEnergyUtils::ChargingModeEco
                && !m_chargingState->targetPercentageReached() && !m_chargingState->overloadProtectionActive();
    default:
        return false;
    }
}

// With no car plugged in, the mode selects a recommendation instead of a charging message. The
// time requirement mode has none and falls to the default.
bool ChargerPanelInfosProxy::matchesDisconnectedEcoInfo(ChargerPanelInfo::Type type) const
{
    if (!m_chargingState)
        return false;
    switch (m_chargingState->mode()) {
    case ChargingState::ModeIdle:
        return type == ChargerPanelInfo::TypeIdleRecommended;
    case ChargingState::ModeSurplusCharging:
        return type == ChargerPanelInfo::TypeSurplusRecommended;
    case ChargingState::ModeSpotMarketCharging:
        return type == ChargerPanelInfo::TypeSpotMarketRecommended;
    default:
        return false;
    }
}

// Lower numbers come first. Icon types 0 to 6 give 0 to 60, so the power lock with its 70 stands
// below every other message, whatever its icon. A missing message goes last.
int ChargerPanelInfosProxy::sortPriority(const ChargerPanelInfo *info) const
{
    if (!info)
        return INT_MAX;
    if (info->type() == ChargerPanelInfo::TypePowerLockActive)
        return 70;
    return int(info->iconType()) * 10;
}
