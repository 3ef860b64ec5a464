/*
 * Turns a provider object received from the server into a QObject whose values are set at
 * construction and afterwards only read. The conversion happens in fromWire(), which looks up each
 * field by its key and gives the new object to the parent it was passed.
 */
#include "overlay/energy/spotmarketproviderinfo.h"

#include <QLocale>
#include <QVariantMap>

SpotMarketProviderInfo::SpotMarketProviderInfo(const QUuid &providerId, const QString &name,
                                               const QString &country, const QUrl &website, QObject *parent)
    : QObject(parent),
      m_providerId(providerId),
      m_name(name),
      m_country(country),
      m_website(website)
{
}

SpotMarketProviderInfo *SpotMarketProviderInfo::fromWire(const QVariantMap &provider, QObject *parent)
{
    // The server numbers countries as the locale tables do; older servers
    // used the numbers of an earlier table (14 and 82).
    QLocale::Territory territory = QLocale::Austria;
    // A missing number reads as 0 and gives Austria, as 14 does; 82 and 91 both give Germany.
    switch (provider.value(QStringLiteral("country")).toInt()) {
    case 82:
    case 91:
        territory = QLocale::Germany;
        break;
    default:
        break;
    }
    // Each call creates a new object; without a parent, the caller has to delete it.
    return new SpotMarketProviderInfo(provider.value(QStringLiteral("providerId")).toUuid(),
                                      provider.value(QStringLiteral("name")).toString(),
                                      QLocale::territoryToString(territory),
                                      QUrl(provider.value(QStringLiteral("website")).toString()), parent);
}

QUuid SpotMarketProviderInfo::providerId() const
{
    return m_providerId;
}

QString SpotMarketProviderInfo::name() const
{
    return m_name;
}

QString SpotMarketProviderInfo::country() const
{
    return m_country;
}

QUrl SpotMarketProviderInfo::website() const
{
    return m_website;
}
