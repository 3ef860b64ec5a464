#ifndef ENERGYTEXTS_H
#define ENERGYTEXTS_H

#include "energy/samplespans.h"

#include <QObject>
#include <QString>

class ReplyOutcome;

// The words of the energy pages for the energy experiences' errors, which
// the "Energy" and the charging experiences share by key name and value.
class EnergyTexts : public QObject
{
    Q_OBJECT

public:
    explicit EnergyTexts(QObject *parent = nullptr);

    // Why the server refused a request, to follow "was refused: "; empty for
    // no error.
    Q_INVOKABLE static QString energyErrorText(int energyError);

    // Why a request for an energy history failed, in a sentence.
    static QString failureReason(const ReplyOutcome &reply);
    // The stretches of a history that could not be loaded, with the reason;
    // empty for none.
    static QString notLoadedText(const SampleSpans &spans, const QString &reason);
    // A stretch of time in the local dates and times it spans, short.
    static QString spanText(const SampleSpans::Span &span);
};

#endif // ENERGYTEXTS_H
