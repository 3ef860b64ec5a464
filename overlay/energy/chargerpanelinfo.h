#ifndef CHARGERPANELINFO_H
#define CHARGERPANELINFO_H

#include <QObject>
#include <QString>

// One message of a charger's status panel. The interface adds it with its
// translated texts; the text and the description may carry placeholders
// ("%1", ...), kept as the base texts, which the panel's proxy fills with
// live values.
class ChargerPanelInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type CONSTANT)
    Q_PROPERTY(IconType iconType READ iconType CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)

public:
    enum Type {
        TypeIdle = 0,
        TypeIdleRecommended = 1,
        TypeSurplusCharging = 2,
        TypeSpotMarketCharging = 3,
        TypeTimeRequirementCharging = 4,
        TypeChargerNotConnectedWarning = 5,
        TypeNoCarSelected = 6,
        TypeOverloadProtectionActive = 7,
        TypeSurplusRecommended = 8,
        TypeSpotMarketRecommended = 9,
        TypeTargetTimeOvershot = 10,
        TypeBatteryLevelConsiderationActive = 11,
        TypePowerLockActive = 12,
        TypeTargetPercentageReached = 13,
        TypeWaitingForSurplusPower = 14,
        TypeWaitingForSpotMarketWindow = 15,
        TypeWaitingForTargetTimeWindow = 16,
        TypeVehicleUnavailable = 17,
        TypeWaitingForPhasePowerLimit = 18
    };
    Q_ENUM(Type)

    // In the order of importance: the panel shows the lower first.
    enum IconType {
        IconTypeError = 0,
        IconTypeWarning = 1,
        IconTypeLock = 2,
        IconTypeSurplus = 3,
        IconTypeTimeRequirement = 4,
        IconTypeSpotMarket = 5,
        IconTypeInfo = 6
    };
    Q_ENUM(IconType)

    explicit ChargerPanelInfo(QObject *parent = nullptr);

    Type type() const;
    // Set once, when the message is made; no signal.
    void setType(Type type);

    IconType iconType() const;
    void setIconType(IconType iconType);

    QString text() const;
    void setText(const QString &text);

    QString description() const;
    void setDescription(const QString &description);

    QString baseText() const;
    void setBaseText(const QString &baseText);

    QString baseDescription() const;
    void setBaseDescription(const QString &baseDescription);

signals:
    void textChanged();
    void descriptionChanged();

private:
    Type m_type = TypeIdle;
    IconType m_iconType = IconTypeInfo;
    QString m_text;
    QString m_baseText;
    QString m_description;
    QString m_baseDescription;
};

#endif // CHARGERPANELINFO_H
