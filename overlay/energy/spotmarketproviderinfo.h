#ifndef SPOTMARKETPROVIDERINFO_H
#define SPOTMARKETPROVIDERINFO_H

#include <QObject>
#include <QUrl>
#include <QUuid>

// One spot-market provider that the server can take prices from.
class SpotMarketProviderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid providerId READ providerId CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString country READ country CONSTANT)
    Q_PROPERTY(QUrl website READ website CONSTANT)

public:
    SpotMarketProviderInfo(const QUuid &providerId, const QString &name, const QString &country,
                           const QUrl &website, QObject *parent = nullptr);

    // Reads a provider object of the server; the country number becomes the
    // name of Austria or Germany, the two countries the providers serve.
    static SpotMarketProviderInfo *fromWire(const QVariantMap &provider, QObject *parent = nullptr);

    QUuid providerId() const;
    QString name() const;
    QString country() const;
    QUrl website() const;

private:
    QUuid m_providerId;
    QString m_name;
    QString m_country;
    QUrl m_website;
};

#endif // SPOTMARKETPROVIDERINFO_H
