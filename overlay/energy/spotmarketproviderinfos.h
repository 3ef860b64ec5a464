#ifndef SPOTMARKETPROVIDERINFOS_H
#define SPOTMARKETPROVIDERINFOS_H

#include "overlay/energy/spotmarketproviderinfo.h"
#include "types/objectlist.h"

// The spot-market providers of the server, in the order it lists them.
class SpotMarketProviderInfos : public ObjectList<SpotMarketProviderInfo>
{
    Q_OBJECT

public:
    explicit SpotMarketProviderInfos(QObject *parent = nullptr);

    Q_INVOKABLE SpotMarketProviderInfo *getSpotMarketProviderInfo(const QUuid &providerId) const;

    void addSpotMarketProviderInfo(SpotMarketProviderInfo *provider);
    void clear();
};

#endif // SPOTMARKETPROVIDERINFOS_H
