#include "overlay/energy/chargerpanelinfos.h"

ChargerPanelInfos::ChargerPanelInfos(QObject *parent)
    : ObjectList({
          {RoleType, "type", [](const ChargerPanelInfo *info) { return QVariant(int(info->type())); }},
          {RoleIconType, "iconType", [](const ChargerPanelInfo *info) { return QVariant(int(info->iconType())); }},
          {RoleText, "text", [](const ChargerPanelInfo *info) { return QVariant(info->text()); }},
          {RoleDescription, "description", [](const ChargerPanelInfo *info) { return QVariant(info->description()); }},
      }, parent)
{
}

void ChargerPanelInfos::addPanelInfo(ChargerPanelInfo::Type type, ChargerPanelInfo::IconType iconType,
                                     const QString &text, const QString &description)
{
    auto *info = new ChargerPanelInfo(this);
    info->setType(type);
    info->setIconType(iconType);
    info->setText(text);
    info->setBaseText(text);
    info->setDescription(description);
    info->setBaseDescription(description);
    // Connected before the row exists: whoever follows the count fills the
    // placeholders at once, and the views must hear of it. The row is looked
    // up when the text changes, as rows before it may go.
    connect(info, &ChargerPanelInfo::textChanged, this, [this, info]() { announceItemChange(info, {RoleText}); });
    connect(info, &ChargerPanelInfo::descriptionChanged, this,
            [this, info]() { announceItemChange(info, {RoleDescription}); });
    appendItem(info);
}

void ChargerPanelInfos::removePanelInfo(ChargerPanelInfo *info)
{
    removeFirst([info](const ChargerPanelInfo *item) { return item == info; });
}

ChargerPanelInfo *ChargerPanelInfos::getByType(ChargerPanelInfo::Type type) const
{
    return findFirst([type](const ChargerPanelInfo *info) { return info->type() == type; });
}
