/*
 * Holds one panel message, both as shown and as the base text with its placeholders. The shown
 * text and description signal a real change, so that views can follow; type, icon and base texts
 * are set silently.
 */
#include "overlay/energy/chargerpanelinfo.h"

ChargerPanelInfo::ChargerPanelInfo(QObject *parent)
    : QObject(parent)
{
}

ChargerPanelInfo::Type ChargerPanelInfo::type() const
{
    return m_type;
}

void ChargerPanelInfo::setType(Type type)
{
    m_type = type;
}

ChargerPanelInfo::IconType ChargerPanelInfo::iconType() const
{
    return m_iconType;
}

void ChargerPanelInfo::setIconType(IconType iconType)
{
    m_iconType = iconType;
}

QString ChargerPanelInfo::text() const
{
    return m_text;
}

// Refilling a placeholder with the same value stops here, so repeated filter runs do not disturb
// the views.
void ChargerPanelInfo::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

QString ChargerPanelInfo::description() const
{
    return m_description;
}

void ChargerPanelInfo::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

QString ChargerPanelInfo::baseText() const
{
    return m_baseText;
}

// Kept apart from the shown text, because filling a placeholder there removes it; each refill must
// start from this one.
void ChargerPanelInfo::setBaseText(const QString &baseText)
{
    m_baseText = baseText;
}

QString ChargerPanelInfo::baseDescription() const
{
    return m_baseDescription;
}

void ChargerPanelInfo::setBaseDescription(const QString &baseDescription)
{
    m_baseDescription = baseDescription;
}
