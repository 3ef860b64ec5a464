<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChargerPanelInfosProxy</name>
    <message>
        <source>Overload protection is active (%1%)</source>
        <translation>Überlastschutz ist aktiv (%1%)</translation>
    </message>
    <message>
        <source>Throttle level is %1%. 100% means charging is reduced to minimum or switched off.</source>
        <translation>Die Drosselung liegt bei %1%. 100% bedeutet, dass das Laden auf das Minimum reduziert oder ausgeschaltet ist.</translation>
    </message>
    <message>
        <source>Vehicle charging will continue when enough surplus energy is available.</source>
        <translation>Das Fahrzeug lädt weiter, sobald genug Überschussenergie verfügbar ist.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for a cheaper spot market time window.</source>
        <translation>Das Laden des Fahrzeugs ist für ein günstigeres Spotmarkt-Zeitfenster geplant.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled to meet the configured target time.</source>
        <translation>Das Laden des Fahrzeugs ist so geplant, dass die eingestellte Zielzeit erreicht wird.</translation>
    </message>
    <message>
        <source>Charging from surplus (%1%)</source>
        <translation>Laden mit Überschuss (%1%)</translation>
    </message>
    <message>
        <source>%1% of the current charging power is covered by surplus energy.</source>
        <translation>%1% der aktuellen Ladeleistung wird durch Überschussenergie gedeckt.</translation>
    </message>
</context>
<context>
    <name>ChargerStatusLine</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Charging at %1, held back by overload protection</source>
        <translation>Lädt mit %1, durch Überlastschutz gebremst</translation>
    </message>
    <message>
        <source>Charging, held back by overload protection</source>
        <translation>Lädt, durch Überlastschutz gebremst</translation>
    </message>
    <message>
        <source>Charging from surplus (%1)</source>
        <translation>Lädt mit Überschuss (%1)</translation>
    </message>
    <message>
        <source>Charging from surplus at %1</source>
        <translation>Lädt mit Überschuss mit %1</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Laden mit Überschuss</translation>
    </message>
    <message>
        <source>Charging on cheap energy at %1</source>
        <translation>Lädt mit günstiger Energie mit %1</translation>
    </message>
    <message>
        <source>Charging on cheap energy</source>
        <translation>Lädt mit günstiger Energie</translation>
    </message>
    <message>
        <source>Charging to be ready in time, at %1</source>
        <translation>Lädt, um rechtzeitig fertig zu sein, mit %1</translation>
    </message>
    <message>
        <source>Charging to be ready in time</source>
        <translation>Lädt, um rechtzeitig fertig zu sein</translation>
    </message>
    <message>
        <source>Charging at %1</source>
        <translation>Lädt mit %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Warten auf Überschussenergie</translation>
    </message>
    <message>
        <source>Waiting while the home storage charges first</source>
        <translation>Wartet, bis der Hausspeicher geladen ist</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Warten auf günstige Energie</translation>
    </message>
    <message>
        <source>Waiting for the planned start</source>
        <translation>Wartet auf den geplanten Start</translation>
    </message>
    <message>
        <source>Charger unavailable</source>
        <translation>Wallbox nicht verfügbar</translation>
    </message>
    <message>
        <source>Waiting for the car to answer</source>
        <translation>Wartet auf Antwort des Autos</translation>
    </message>
    <message>
        <source>Waiting for the phase power limit</source>
        <translation>Wartet auf die Leistungsbegrenzung je Phase</translation>
    </message>
    <message>
        <source>Giving energy to the home</source>
        <translation>Gibt Energie an das Haus ab</translation>
    </message>
    <message>
        <source>Waiting for the car</source>
        <translation>Wartet auf das Auto</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Ladeziel erreicht</translation>
    </message>
    <message>
        <source>Charging switched off</source>
        <translation>Laden ausgeschaltet</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Lademodus für %1 gesperrt</translation>
    </message>
    <message>
        <source>Car plugged in, not charging</source>
        <translation>Auto angesteckt, lädt nicht</translation>
    </message>
    <message>
        <source>Car plugged in, waiting for a good time to charge</source>
        <translation>Auto angesteckt, wartet auf einen günstigen Ladezeitpunkt</translation>
    </message>
    <message>
        <source>Car plugged in</source>
        <translation>Auto angesteckt</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Kein Auto zugewiesen</translation>
    </message>
    <message>
        <source>A car is plugged in</source>
        <translation>Ein Auto ist angesteckt</translation>
    </message>
    <message>
        <source>A car is plugged in, %1</source>
        <translation>Ein Auto ist angesteckt, %1</translation>
    </message>
    <message>
        <source>%1, plugged in</source>
        <translation>%1, angesteckt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 kWh</source>
        <translation>%1 kWh</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>%1 in diesem Ladevorgang</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>ChargingSessions</name>
    <message>
        <source>The report profiles could not be loaded.</source>
        <translation>Die Berichtsprofile konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Die Antwort des Servers führt keine auf.</translation>
    </message>
    <message>
        <source>The report settings could not be loaded.</source>
        <translation>Die Berichtseinstellungen konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ChargingTexts</name>
    <message>
        <source>Normal: charge at once</source>
        <translation>Normal: sofort laden</translation>
    </message>
    <message>
        <source>Eco: charge with surplus power</source>
        <translation>Öko: mit Überschussleistung laden</translation>
    </message>
    <message>
        <source>Eco with a target time</source>
        <translation>Öko mit Zielzeit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Unknown period</source>
        <translation>Unbekannter Zeitraum</translation>
    </message>
    <message>
        <source>an e-mail address is not valid.</source>
        <translation>eine E-Mail-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>a chosen car is unknown.</source>
        <translation>ein ausgewähltes Auto ist unbekannt.</translation>
    </message>
    <message>
        <source>the sender or the recipients are missing.</source>
        <translation>es fehlen Absender oder Empfänger.</translation>
    </message>
    <message>
        <source>the e-mail could not be sent.</source>
        <translation>die E-Mail konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>the report profile is not valid.</source>
        <translation>das Berichtsprofil ist ungültig.</translation>
    </message>
    <message>
        <source>the report profile does not exist.</source>
        <translation>das Berichtsprofil existiert nicht.</translation>
    </message>
    <message>
        <source>a chosen car or charger is unknown.</source>
        <translation>ein ausgewähltes Auto oder eine ausgewählte Wallbox ist unbekannt.</translation>
    </message>
    <message>
        <source>your account lacks the permission.</source>
        <translation>Ihrem Konto fehlt die Berechtigung.</translation>
    </message>
    <message>
        <source>an internal error.</source>
        <translation>ein interner Fehler.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Alle %n Tage</numerusform>
            <numerusform>Alle %n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>Select image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>ZintuEnergy</name>
    <message>
        <source>The chargers&apos; settings could not be loaded.</source>
        <translation>Die Einstellungen der Ladestationen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The charging schedules could not be loaded.</source>
        <translation>Die Ladepläne konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The spot-market providers could not be loaded.</source>
        <translation>Die Spotmarkt-Anbieter konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The energy settings could not be loaded.</source>
        <translation>Die Energieeinstellungen konnten nicht geladen werden.</translation>
    </message>
</context>
</TS>
