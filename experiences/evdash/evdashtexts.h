#ifndef EVDASHTEXTS_H
#define EVDASHTEXTS_H

#include <QObject>
#include <QString>

// The words of the EV dashboard's settings for the server's errors.
class EvDashTexts : public QObject
{
    Q_OBJECT

public:
    explicit EvDashTexts(QObject *parent = nullptr);

    // The answer to a refused request that the page called label.
    Q_INVOKABLE static QString errorText(int error, const QString &label);
    // The field of the new account's form a refusal is about, so that its
    // reason shows next to it: "username", "password", or "" for the form.
    Q_INVOKABLE static QString fieldOf(int error);
};

#endif // EVDASHTEXTS_H
