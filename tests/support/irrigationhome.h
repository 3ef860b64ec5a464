#ifndef IRRIGATIONHOME_H
#define IRRIGATIONHOME_H

#include <QDateTime>
#include <QUuid>
#include <QVariantMap>

class SampleHome;

// An irrigation thing beside the sample home's own (read from
// samplehome/irrigationhome.json): "Garden sprinkler", of a class with the
// interfaces "irrigation" and "smartmeterconsumer", the writable state
// "power" (watering on or off) and "currentPower".
class IrrigationHome
{
public:
    static void addTo(SampleHome &home);
    static QUuid sprinklerId();
    // A rule as the server writes it that waters the sprinkler once, from
    // start for that many minutes; the program tags such a rule
    // "oneshot-watering" with the sprinkler's id.
    static QVariantMap oneShotRule(const SampleHome &home, const QUuid &ruleId, const QDateTime &start, int minutes);
};

#endif // IRRIGATIONHOME_H
