#ifndef FILTERHOME_H
#define FILTERHOME_H

class SampleHome;

// Things for every filter of the thing lists, beside the sample home's own
// (read from samplehome/filterhome.json). The sample home's thermostat
// lists "battery" without "batteryCritical"; these add:
//   - "Hall smoke detector" (critical battery) and "Attic smoke detector"
//     (battery fine), of a class with "batteryCritical";
//   - "Hallway hub" (an update "available") and "Attic hub" ("idle"), of a
//     class with "update" and "updateStatus";
//   - "Old gateway", whose class lists "connectable" and "update" without
//     the states "connected" and "updateStatus";
//   - "Garden light sensor", disconnected, with an analog input;
//   - "Driveway charger", of a class that lists "evchargerac" only;
//   - "Porch light", a dimmable light whose setup failed;
//   - two dimmable lights named "Desk lamp".
class FilterHome
{
public:
    static void addTo(SampleHome &home);
};

#endif // FILTERHOME_H
