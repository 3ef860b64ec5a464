#ifndef RFIDTEXTS_H
#define RFIDTEXTS_H

#include <QObject>
#include <QString>
#include <QVariantMap>

// The words of the RFID pages for the server's errors and a tag's charging
// profile.
class RfidTexts : public QObject
{
    Q_OBJECT

public:
    explicit RfidTexts(QObject *parent = nullptr);

    // The answer to a refused request that the page called label.
    Q_INVOKABLE static QString errorText(int error, const QString &label);
    // A missing mode is eco charging, as the server reads it.
    Q_INVOKABLE static bool isEco(const QVariantMap &profile);
    Q_INVOKABLE static QString profileText(const QVariantMap &profile);
    // "m:ss" of a number of seconds.
    Q_INVOKABLE static QString countdownText(int seconds);
};

#endif // RFIDTEXTS_H
