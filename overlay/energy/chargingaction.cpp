/*
 * Carries a charging switch, a current limit and an issuer as one plain value, whose setters store
 * what they are given and signal nothing.
 */
#include "overlay/energy/chargingaction.h"

ChargingAction::ChargingAction(bool chargingEnabled, double maxChargingCurrent, ChargingActionIssuer issuer)
    : m_chargingEnabled(chargingEnabled),
      m_maxChargingCurrent(maxChargingCurrent),
      m_issuer(issuer)
{
}

bool ChargingAction::chargingEnabled() const
{
    return m_chargingEnabled;
}

void ChargingAction::setChargingEnabled(bool chargingEnabled)
{
    // The fields are independent: switching charging off leaves the current limit as it was.
    m_chargingEnabled = chargingEnabled;
}

double ChargingAction::maxChargingCurrent() const
{
    return m_maxChargingCurrent;
}

void ChargingAction::setMaxChargingCurrent(double maxChargingCurrent)
{
    m_maxChargingCurrent = maxChargingCurrent;
}

ChargingAction::ChargingActionIssuer ChargingAction::issuer() const
{
    return m_issuer;
}

void ChargingAction::setIssuer(ChargingActionIssuer issuer)
{
    m_issuer = issuer;
}
