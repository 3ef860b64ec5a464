/*
 * Holds the provider objects as a list whose named roles, numbered from Qt::UserRole, each read
 * one getter of a row's object. Providers are appended one at a time, found again by their id and
 * dropped all together. The role numbers have to stay distinct, or two values would share one
 * role.
 */
#include "overlay/energy/spotmarketproviderinfos.h"

SpotMarketProviderInfos::SpotMarketProviderInfos(QObject *parent)
    : ObjectList({
          {Qt::UserRole, "name", [](const SpotMarketProviderInfo *p) { return QVariant(p->name()); }},
          {Qt::UserRole + 1, "providerId", [](const SpotMarketProviderInfo *p) { return QVariant(p->providerId()); }},
          {Qt::UserRole + 2, "country", [](const SpotMarketProviderInfo *p) { return QVariant(p->country()); }},
          {Qt::UserRole + 3, "website", [](const SpotMarketProviderInfo *p) { return QVariant(p->website()); }},
      }, parent)
{
}

SpotMarketProviderInfo *SpotMarketProviderInfos::getSpotMarketProviderInfo(const QUuid &providerId) const
{
    return findFirst([&providerId](const SpotMarketProviderInfo *p) { return p->providerId() == providerId; });
}

void SpotMarketProviderInfos::addSpotMarketProviderInfo(SpotMarketProviderInfo *provider)
{
    appendItem(provider);
}

void SpotMarketProviderInfos::clear()
{
    clearItems(Disposal::DeleteLater);
}
