<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ChargerPanelInfosProxy</name>
    <message>
        <source>Overload protection is active (%1%)</source>
        <translation>Ochrana proti přetížení je aktivní (%1%)</translation>
    </message>
    <message>
        <source>Throttle level is %1%. 100% means charging is reduced to minimum or switched off.</source>
        <translation>Úroveň omezení je %1%. 100% znamená, že nabíjení je sníženo na minimum nebo vypnuto.</translation>
    </message>
    <message>
        <source>Vehicle charging will continue when enough surplus energy is available.</source>
        <translation>Nabíjení vozidla bude pokračovat, jakmile bude k dispozici dostatek přebytečné energie.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for a cheaper spot market time window.</source>
        <translation>Nabíjení vozidla je naplánováno na levnější časové okno spotového trhu.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled to meet the configured target time.</source>
        <translation>Nabíjení vozidla je naplánováno tak, aby byl dodržen nastavený cílový čas.</translation>
    </message>
    <message>
        <source>Charging from surplus (%1%)</source>
        <translation>Nabíjení z přebytku (%1%)</translation>
    </message>
    <message>
        <source>%1% of the current charging power is covered by surplus energy.</source>
        <translation>%1% aktuálního nabíjecího výkonu pokrývá přebytečná energie.</translation>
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
        <translation>Nabíjení výkonem %1, omezeno ochranou proti přetížení</translation>
    </message>
    <message>
        <source>Charging, held back by overload protection</source>
        <translation>Nabíjení, omezeno ochranou proti přetížení</translation>
    </message>
    <message>
        <source>Charging from surplus (%1)</source>
        <translation>Nabíjení z přebytku (%1)</translation>
    </message>
    <message>
        <source>Charging from surplus at %1</source>
        <translation>Nabíjení z přebytku výkonem %1</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Nabíjení z přebytku</translation>
    </message>
    <message>
        <source>Charging on cheap energy at %1</source>
        <translation>Nabíjení levnou energií výkonem %1</translation>
    </message>
    <message>
        <source>Charging on cheap energy</source>
        <translation>Nabíjení levnou energií</translation>
    </message>
    <message>
        <source>Charging to be ready in time, at %1</source>
        <translation>Nabíjení pro včasné dokončení, výkonem %1</translation>
    </message>
    <message>
        <source>Charging to be ready in time</source>
        <translation>Nabíjení pro včasné dokončení</translation>
    </message>
    <message>
        <source>Charging at %1</source>
        <translation>Nabíjení výkonem %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Nabíjí se</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Čekání na přebytek energie</translation>
    </message>
    <message>
        <source>Waiting while the home storage charges first</source>
        <translation>Čekání, než se nabije domácí baterie</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Čekání na levnou energii</translation>
    </message>
    <message>
        <source>Waiting for the planned start</source>
        <translation>Čekání na plánovaný začátek</translation>
    </message>
    <message>
        <source>Charger unavailable</source>
        <translation>Nabíječka nedostupná</translation>
    </message>
    <message>
        <source>Waiting for the car to answer</source>
        <translation>Čekání na odpověď auta</translation>
    </message>
    <message>
        <source>Waiting for the phase power limit</source>
        <translation>Čekání na limit výkonu fáze</translation>
    </message>
    <message>
        <source>Giving energy to the home</source>
        <translation>Dodávání energie do domu</translation>
    </message>
    <message>
        <source>Waiting for the car</source>
        <translation>Čekání na auto</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Cíl nabíjení dosažen</translation>
    </message>
    <message>
        <source>Charging switched off</source>
        <translation>Nabíjení vypnuto</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Režim nabíjení uzamčen na %1</translation>
    </message>
    <message>
        <source>Car plugged in, not charging</source>
        <translation>Auto připojeno, nenabíjí se</translation>
    </message>
    <message>
        <source>Car plugged in, waiting for a good time to charge</source>
        <translation>Auto připojeno, čeká na vhodnou dobu k nabíjení</translation>
    </message>
    <message>
        <source>Car plugged in</source>
        <translation>Auto připojeno</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Není přiřazeno žádné auto</translation>
    </message>
    <message>
        <source>A car is plugged in</source>
        <translation>Je připojeno auto</translation>
    </message>
    <message>
        <source>A car is plugged in, %1</source>
        <translation>Je připojeno auto, %1</translation>
    </message>
    <message>
        <source>%1, plugged in</source>
        <translation>%1, připojeno</translation>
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
        <translation>%1 při tomto nabíjení</translation>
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
        <translation>%1 za %2</translation>
    </message>
</context>
<context>
    <name>ChargingSessions</name>
    <message>
        <source>The report profiles could not be loaded.</source>
        <translation>Profily přehledů se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Odpověď serveru žádné neuvádí.</translation>
    </message>
    <message>
        <source>The report settings could not be loaded.</source>
        <translation>Nastavení přehledů nelze načíst.</translation>
    </message>
</context>
<context>
    <name>ChargingTexts</name>
    <message>
        <source>Normal: charge at once</source>
        <translation>Normální: nabíjet ihned</translation>
    </message>
    <message>
        <source>Eco: charge with surplus power</source>
        <translation>Eko: nabíjet z přebytku</translation>
    </message>
    <message>
        <source>Eco with a target time</source>
        <translation>Eko s cílovým časem</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Čtvrtletně</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Každý den</translation>
    </message>
    <message>
        <source>Unknown period</source>
        <translation>Neznámé období</translation>
    </message>
    <message>
        <source>an e-mail address is not valid.</source>
        <translation>e-mailová adresa není platná.</translation>
    </message>
    <message>
        <source>a chosen car is unknown.</source>
        <translation>vybrané auto je neznámé.</translation>
    </message>
    <message>
        <source>the sender or the recipients are missing.</source>
        <translation>chybí odesílatel nebo příjemci.</translation>
    </message>
    <message>
        <source>the e-mail could not be sent.</source>
        <translation>e-mail se nepodařilo odeslat.</translation>
    </message>
    <message>
        <source>the report profile is not valid.</source>
        <translation>profil zpráv není platný.</translation>
    </message>
    <message>
        <source>the report profile does not exist.</source>
        <translation>profil zpráv neexistuje.</translation>
    </message>
    <message>
        <source>a chosen car or charger is unknown.</source>
        <translation>vybrané auto nebo nabíječka je neznámá.</translation>
    </message>
    <message>
        <source>your account lacks the permission.</source>
        <translation>váš účet nemá oprávnění.</translation>
    </message>
    <message>
        <source>an internal error.</source>
        <translation>vnitřní chyba.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nikdy</translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Každý %n den</numerusform>
            <numerusform>Každé %n dny</numerusform>
            <numerusform>Každých %n dní</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>Select image</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
</context>
<context>
    <name>ZintuEnergy</name>
    <message>
        <source>The chargers&apos; settings could not be loaded.</source>
        <translation>Nastavení nabíječek nelze načíst.</translation>
    </message>
    <message>
        <source>The charging schedules could not be loaded.</source>
        <translation>Plány nabíjení nelze načíst.</translation>
    </message>
    <message>
        <source>The spot-market providers could not be loaded.</source>
        <translation>Poskytovatele spotového trhu nelze načíst.</translation>
    </message>
    <message>
        <source>The energy settings could not be loaded.</source>
        <translation>Nastavení energie nelze načíst.</translation>
    </message>
</context>
</TS>
