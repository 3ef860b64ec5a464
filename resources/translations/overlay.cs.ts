<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ChargerPanelInfosProxy</name>
    <message>
        <source>Overload protection is active (%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throttle level is %1%. 100% means charging is reduced to minimum or switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle charging will continue when enough surplus energy is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for a cheaper spot market time window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled to meet the configured target time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging from surplus (%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% of the current charging power is covered by surplus energy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChargerStatusLine</name>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging at %1, held back by overload protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging, held back by overload protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging from surplus (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging from surplus at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging on cheap energy at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging on cheap energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging to be ready in time, at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging to be ready in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting while the home storage charges first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the planned start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the car to answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the phase power limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giving energy to the home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car plugged in, not charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car plugged in, waiting for a good time to charge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A car is plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A car is plugged in, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChargingTexts</name>
    <message>
        <source>Normal: charge at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eco: charge with surplus power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eco with a target time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an e-mail address is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a chosen car is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sender or the recipients are missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the e-mail could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report profile is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report profile does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a chosen car or charger is unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your account lacks the permission.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an internal error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>Select image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
