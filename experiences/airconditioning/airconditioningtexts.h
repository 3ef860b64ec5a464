#ifndef AIRCONDITIONINGTEXTS_H
#define AIRCONDITIONINGTEXTS_H

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>

// The words of the air-conditioning pages for what the server reports as
// enum values and flags: a zone's status, its setpoint override and the
// experience's errors.
class AirConditioningTexts : public QObject
{
    Q_OBJECT

public:
    explicit AirConditioningTexts(QObject *parent = nullptr);

    // "21.5 °C" in the locale's numbers.
    Q_INVOKABLE static QString temperatureText(double celsius);
    Q_INVOKABLE static QString overrideModeText(int setpointOverrideMode);
    // What a zone's override does now. Its values, not the zone, so that a
    // binding follows each of them.
    Q_INVOKABLE static QString overrideText(int setpointOverrideMode, double setpointOverride,
                                            const QDateTime &setpointOverrideEnd);
    // The status flags that are set, in the order of the flags, as maps of
    // "text" and "warning" (true for those that ask for attention).
    Q_INVOKABLE static QVariantList statusEntries(int zoneStatus);
    // Why the server refused a request, to follow "was refused: "; empty for
    // no error.
    Q_INVOKABLE static QString errorText(int error);
};

#endif // AIRCONDITIONINGTEXTS_H
