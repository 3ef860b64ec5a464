<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ActionDialog</name>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>AddThingWizard</name>
    <message>
        <source>Set up again</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message>
        <source>The thing is set up again.</source>
        <translation>Het apparaat is opnieuw ingesteld.</translation>
    </message>
    <message>
        <source>The thing has been added.</source>
        <translation>Het apparaat is toegevoegd.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. The set-up did not finish.</source>
        <translation>De verbinding met de server is verbroken. Het instellen is niet voltooid.</translation>
    </message>
    <message>
        <source>The server did not take the request.</source>
        <translation>De server heeft het verzoek niet aangenomen.</translation>
    </message>
    <message>
        <source>This kind of pairing is not supported by this app.</source>
        <translation>Deze manier van koppelen wordt niet ondersteund door deze app.</translation>
    </message>
    <message>
        <source>Search by type or maker</source>
        <translation>Zoeken op type of merk</translation>
    </message>
    <message>
        <source>No type of thing matches.</source>
        <translation>Geen apparaattype gevonden.</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Opnieuw zoeken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Enter by hand</source>
        <translation>Handmatig invoeren</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>No new device was found.</source>
        <translation>Geen nieuw apparaat gevonden.</translation>
    </message>
    <message>
        <source>%1, found by the server</source>
        <translation>%1, gevonden door de server</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>Koppelen…</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>Wachten op de server…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>The set-up failed</source>
        <translation>Het instellen is mislukt</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The pairing was canceled.</source>
        <translation>Het koppelen is geannuleerd.</translation>
    </message>
</context>
<context>
    <name>AirConditioningManager</name>
    <message>
        <source>The zones could not be loaded.</source>
        <translation>De zones konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>AirConditioningTexts</name>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>No override</source>
        <translation>Geen handmatige instelling</translation>
    </message>
    <message>
        <source>For a number of minutes</source>
        <translation>Voor een aantal minuten</translation>
    </message>
    <message>
        <source>Until changed</source>
        <translation>Tot wijziging</translation>
    </message>
    <message>
        <source>Until the next event</source>
        <translation>Tot de volgende gebeurtenis</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>No override: the schedule and the standby setpoint apply.</source>
        <translation>Geen handmatige instelling: het schema en de standby-temperatuur gelden.</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>%1 until changed</source>
        <translation>%1 tot wijziging</translation>
    </message>
    <message>
        <source>%1 until the next event</source>
        <translation>%1 tot de volgende gebeurtenis</translation>
    </message>
    <message>
        <source>An override the program does not know</source>
        <translation>Een handmatige instelling die het programma niet kent</translation>
    </message>
    <message>
        <source>Schedule active</source>
        <translation>Schema actief</translation>
    </message>
    <message>
        <source>Override active</source>
        <translation>Handmatige instelling actief</translation>
    </message>
    <message>
        <source>Window open</source>
        <translation>Raam open</translation>
    </message>
    <message>
        <source>Bad air</source>
        <translation>Slechte lucht</translation>
    </message>
    <message>
        <source>High humidity</source>
        <translation>Hoge luchtvochtigheid</translation>
    </message>
    <message>
        <source>the server does not know this zone.</source>
        <translation>de server kent deze zone niet.</translation>
    </message>
    <message>
        <source>a time of the schedule is not valid.</source>
        <translation>een tijd in het schema is niet geldig.</translation>
    </message>
    <message>
        <source>the server does not know one of the things.</source>
        <translation>de server kent een van de apparaten niet.</translation>
    </message>
    <message>
        <source>a thing cannot take this role.</source>
        <translation>een apparaat kan deze rol niet vervullen.</translation>
    </message>
    <message>
        <source>the server gave an error the program does not know.</source>
        <translation>de server gaf een fout die het programma niet kent.</translation>
    </message>
</context>
<context>
    <name>BackupFilePage</name>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Server version</source>
        <translation>Serverversie</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Gemaakt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>A restore replaces the server&apos;s configuration with this backup; the server reboots once it has finished.</source>
        <translation>Bij het terugzetten wordt de configuratie van de server vervangen door deze back-up; de server start opnieuw op zodra dit klaar is.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>De server terugzetten vanuit %1? De server start opnieuw op zodra het terugzetten klaar is.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation>een van de waarden is niet geldig.</translation>
    </message>
    <message>
        <source>the server has no such backup.</source>
        <translation>de server heeft zo&apos;n back-up niet.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>de instellingen zijn niet geldig.</translation>
    </message>
    <message>
        <source>the server gave a reason this program does not know.</source>
        <translation>de server gaf een reden die dit programma niet kent.</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupUploadCheck</name>
    <message>
        <source>Choose the backup file on this device.</source>
        <translation>Kies het back-upbestand op dit apparaat.</translation>
    </message>
    <message>
        <source>There is no such file on this device.</source>
        <translation>Dit bestand bestaat niet op dit apparaat.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>Dit is een map, geen back-upbestand.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file is empty: it is no backup.</source>
        <translation>Het bestand is leeg: het is geen back-up.</translation>
    </message>
    <message>
        <source>The file is too small to be a backup.</source>
        <translation>Het bestand is te klein voor een back-up.</translation>
    </message>
    <message>
        <source>The file is larger than any backup of a server.</source>
        <translation>Het bestand is groter dan welke back-up van een server ook.</translation>
    </message>
    <message>
        <source>The file is no backup of a server: a backup is a compressed archive (.tar.gz).</source>
        <translation>Het bestand is geen back-up van een server: een back-up is een gecomprimeerd archief (.tar.gz).</translation>
    </message>
</context>
<context>
    <name>BackupsPage</name>
    <message>
        <source>Backups</source>
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Every two days</source>
        <translation>Om de twee dagen</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Every 30 days</source>
        <translation>Elke 30 dagen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Save the backup settings</source>
        <translation>Back-upinstellingen opslaan</translation>
    </message>
    <message>
        <source>Create a backup</source>
        <translation>Een back-up maken</translation>
    </message>
    <message>
        <source>Create and download a backup</source>
        <translation>Een back-up maken en downloaden</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 terugzetten</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>The server offered no download.</source>
        <translation>De server bood geen download aan.</translation>
    </message>
    <message>
        <source>Restore the server?</source>
        <translation>Server terugzetten?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Delete the backup?</source>
        <translation>Back-up verwijderen?</translation>
    </message>
    <message>
        <source>Delete %1 from the server? It cannot be restored afterwards, and unless a copy is kept elsewhere, this state of the home is gone for good.</source>
        <translation>%1 van de server verwijderen? Dit kan daarna niet ongedaan worden gemaakt, en tenzij er elders een kopie is, is deze toestand van je huis voorgoed verloren.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The backup was saved as %1.</source>
        <translation>De back-up is opgeslagen als %1.</translation>
    </message>
    <message>
        <source>%1 was uploaded. The server will reboot once the restore has finished.</source>
        <translation>%1 is geüpload. De server start opnieuw op zodra het terugzetten klaar is.</translation>
    </message>
    <message>
        <source>%2 is %1 large. Download it to this device all the same?</source>
        <translation>%2 is %1 groot. Toch naar dit apparaat downloaden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Backups on the server</source>
        <translation>Back-ups op de server</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Create and download</source>
        <translation>Maken en downloaden</translation>
    </message>
    <message>
        <source>Downloads are saved in this folder of this device:</source>
        <translation>Downloads worden in deze map op dit apparaat opgeslagen:</translation>
    </message>
    <message>
        <source>Folder for downloads</source>
        <translation>Map voor downloads</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Filter by name or server version</source>
        <translation>Filteren op naam of serverversie</translation>
    </message>
    <message>
        <source>No backup matches the filter.</source>
        <translation>Geen back-up komt overeen met het filter.</translation>
    </message>
    <message>
        <source>The server keeps no backups.</source>
        <translation>De server bewaart geen back-ups.</translation>
    </message>
    <message>
        <source>Restore from a file</source>
        <translation>Terugzetten vanuit een bestand</translation>
    </message>
    <message>
        <source>Backup file on this device</source>
        <translation>Back-upbestand op dit apparaat</translation>
    </message>
    <message>
        <source>Upload and restore</source>
        <translation>Uploaden en terugzetten</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>De server terugzetten vanuit %1? De server start opnieuw op zodra het terugzetten klaar is.</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatische back-ups</translation>
    </message>
    <message>
        <source>Make backups automatically</source>
        <translation>Automatisch back-ups maken</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Hours between backups</source>
        <translation>Uren tussen back-ups</translation>
    </message>
    <message>
        <source>Backups to keep</source>
        <translation>Aantal te bewaren back-ups</translation>
    </message>
    <message>
        <source>Folder on the server</source>
        <translation>Map op de server</translation>
    </message>
    <message>
        <source>For example /var/lib/backups</source>
        <translation>Bijvoorbeeld /var/lib/backups</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Download a large backup?</source>
        <translation>Grote back-up downloaden?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Backup file to restore</source>
        <translation>Back-upbestand om terug te zetten</translation>
    </message>
</context>
<context>
    <name>BarSeriesAdapter</name>
    <message>
        <source>The values of this period could not be fetched.</source>
        <translation>De waarden van deze periode konden niet worden opgehaald.</translation>
    </message>
    <message>
        <source>Values before %1 %2 could not be fetched and are missing from the bars.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Waarden vóór %1 %2 konden niet worden opgehaald en ontbreken in de staven.</translation>
    </message>
</context>
<context>
    <name>BoolSeriesAdapter</name>
    <message>
        <source>Changes before %1 %2 are not shown.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Wijzigingen vóór %1 %2 worden niet getoond.</translation>
    </message>
</context>
<context>
    <name>CertificateDialog</name>
    <message>
        <source>Trust this server&apos;s certificate?</source>
        <translation>Het certificaat van deze server vertrouwen?</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed</source>
        <translation>Het certificaat van de server is gewijzigd</translation>
    </message>
    <message>
        <source>Don&apos;t connect</source>
        <translation>Niet verbinden</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Vertrouwen en verbinden</translation>
    </message>
    <message>
        <source>This device cannot vouch for this certificate. %1</source>
        <translation>Dit apparaat kan niet instaan voor dit certificaat. %1</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one shown on the server before you trust it. Trusting it remembers this certificate for this server.</source>
        <translation>Vergelijk de vingerafdruk met die op de server voordat je het vertrouwt. Als je het vertrouwt, wordt dit certificaat voor deze server onthouden.</translation>
    </message>
    <message>
        <source>This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.</source>
        <translation>Dit programma heeft zich al eerder bij deze server aangemeld, maar heeft het certificaat nog niet gezien. Vergelijk de vingerafdruk met die op de server voordat je het vertrouwt: pas dan worden je aanmeldgegevens verzonden.</translation>
    </message>
    <message>
        <source>This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.</source>
        <translation>Dit kan gebeuren nadat de server opnieuw is geïnstalleerd. Het kan ook betekenen dat iemand meeluistert. Vergelijk de vingerafdruk met die op de server voordat je het vertrouwt.</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint</source>
        <translation>SHA-256-vingerafdruk</translation>
    </message>
    <message>
        <source>Server: %1, at %2</source>
        <translation>Server: %1, op %2</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>Server at %1</source>
        <translation>Server op %1</translation>
    </message>
    <message>
        <source>Issued by (the authority that signed this certificate):</source>
        <translation>Uitgegeven door (de autoriteit die dit certificaat heeft ondertekend):</translation>
    </message>
</context>
<context>
    <name>CertificateTrust</name>
    <message>
        <source>It expired on %1.</source>
        <translation>Het is verlopen op %1.</translation>
    </message>
    <message>
        <source>It is not valid before %1.</source>
        <translation>Het is pas geldig vanaf %1.</translation>
    </message>
    <message>
        <source>It was issued by a certificate authority this device does not know.</source>
        <translation>Het is uitgegeven door een certificeringsinstantie die dit apparaat niet kent.</translation>
    </message>
    <message>
        <source>This device&apos;s clock says it is %1.</source>
        <translation>Volgens de klok van dit apparaat is het nu %1.</translation>
    </message>
</context>
<context>
    <name>ChargerCard</name>
    <message>
        <source>Normal charging</source>
        <translation>Normaal laden</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Eco-laden</translation>
    </message>
    <message>
        <source>Eco charging, ready by %1</source>
        <translation>Eco-laden, klaar om %1</translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Laden stoppen</translation>
    </message>
    <message>
        <source>Ready by</source>
        <translation>Klaar om</translation>
    </message>
    <message>
        <source>The server keeps no charging configuration for this charger.</source>
        <translation>De server bewaart geen laadconfiguratie voor deze laadpaal.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Target %1 %</source>
        <translation>Doel %1 %</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Kies een tijd</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — in het verleden</translation>
    </message>
    <message>
        <source>Used in “%1”</source>
        <translation>Gebruikt in “%1”</translation>
    </message>
    <message>
        <source>Spot market</source>
        <translation>Spotmarkt</translation>
    </message>
    <message>
        <source>Spot-market share %1 %</source>
        <translation>Aandeel spotmarkt %1 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Resume charging</source>
        <translation>Laden hervatten</translation>
    </message>
</context>
<context>
    <name>ChargerPanel</name>
    <message>
        <source>The charger is not available</source>
        <translation>De laadpaal is niet beschikbaar</translation>
    </message>
    <message>
        <source>Please make sure the charger is connected and reachable.</source>
        <translation>Controleer of de laadpaal is aangesloten en bereikbaar.</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Geen auto toegewezen</translation>
    </message>
    <message>
        <source>The eco mode is only available if there is a car assigned to the charger. Assign an existing car to the charger or add a new one.</source>
        <translation>De eco-modus is alleen beschikbaar als er een auto aan de laadpaal is toegewezen. Wijs een bestaande auto toe aan de laadpaal of voeg een nieuwe toe.</translation>
    </message>
    <message>
        <source>Overload protection is active</source>
        <translation>Overbelastingsbeveiliging is actief</translation>
    </message>
    <message>
        <source>One or more phases have reached the limit and charging has been throttled.</source>
        <translation>Een of meer fasen hebben de limiet bereikt en het laden is afgeremd.</translation>
    </message>
    <message>
        <source>Car not plugged in</source>
        <translation>Auto niet aangesloten</translation>
    </message>
    <message>
        <source>The car is currently not plugged into the charger.</source>
        <translation>De auto is op dit moment niet op de laadpaal aangesloten.</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Laaddoel bereikt</translation>
    </message>
    <message>
        <source>Continue charging has been disabled in the charger settings.</source>
        <translation>Doorladen is uitgeschakeld in de instellingen van de laadpaal.</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Laadmodus vergrendeld voor %1</translation>
    </message>
    <message>
        <source>To avoid frequent charging interruptions, the current charging mode is fixed.

Background: Some vehicles classify the energy source as unreliable in the event of frequent interruptions and block the charging process.</source>
        <translation>Om te voorkomen dat het laden vaak wordt onderbroken, ligt de huidige laadmodus vast.

Achtergrond: sommige auto&apos;s beschouwen de energiebron bij vaak onderbreken als onbetrouwbaar en blokkeren het laden.</translation>
    </message>
    <message>
        <source>Unreachable charging target</source>
        <translation>Laaddoel niet haalbaar</translation>
    </message>
    <message>
        <source>It is not possible to reach the desired target in time. It would take additional %1 to reach the desired target.</source>
        <translation>Het gewenste doel kan niet op tijd worden bereikt. Er zou nog %1 extra nodig zijn om het gewenste doel te bereiken.</translation>
    </message>
    <message>
        <source>Prioritizing home storage</source>
        <translation>Thuisbatterij heeft voorrang</translation>
    </message>
    <message>
        <source>Home storage is at %1%. %2% remain until the configured storage priority limit of %3% is reached.</source>
        <translation>De thuisbatterij staat op %1%. Nog %2% tot de ingestelde voorranggrens van %3% is bereikt.</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Wachten op overschot</translation>
    </message>
    <message>
        <source>Vehicle charging will start when enough surplus energy is available.</source>
        <translation>De auto begint met laden zodra er genoeg overschot aan energie is.</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Wachten op goedkope stroom</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for the next cheaper spot market window from %1 to %2.</source>
        <translation>Het laden is gepland in het volgende goedkopere spotmarktvenster van %1 tot %2.</translation>
    </message>
    <message>
        <source>Waiting for target time</source>
        <translation>Wachten op doeltijd</translation>
    </message>
    <message>
        <source>Vehicle charging will start at %1, the latest planned time to meet the configured target.</source>
        <translation>De auto begint om %1 met laden, het laatst geplande tijdstip om het ingestelde doel te halen.</translation>
    </message>
    <message>
        <source>Vehicle status unavailable</source>
        <translation>Status auto niet beschikbaar</translation>
    </message>
    <message>
        <source>The energy manager cannot determine the current vehicle charging status.</source>
        <translation>De energiemanager kan de huidige laadstatus van de auto niet bepalen.</translation>
    </message>
    <message>
        <source>Waiting for phase limit</source>
        <translation>Wachten op faselimiet</translation>
    </message>
    <message>
        <source>Charging is paused because the configured phase power limit does not allow the minimum charging current.</source>
        <translation>Het laden is gepauzeerd omdat de ingestelde limiet per fase de minimale laadstroom niet toelaat.</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Laden met overschot</translation>
    </message>
    <message>
        <source>The car is currently charging using surplus energy.</source>
        <translation>De auto laadt op dit moment met overschot aan energie.</translation>
    </message>
    <message>
        <source>Charging from spot market</source>
        <translation>Laden via spotmarkt</translation>
    </message>
    <message>
        <source>The car is currently charging from cheap spot market energy.</source>
        <translation>De auto laadt op dit moment met goedkope stroom van de spotmarkt.</translation>
    </message>
    <message>
        <source>Forced charging</source>
        <translation>Geforceerd laden</translation>
    </message>
    <message>
        <source>Charging as fast as possible in order to meet the charging target in time.</source>
        <translation>Zo snel mogelijk laden om het laaddoel op tijd te halen.</translation>
    </message>
    <message>
        <source>Surplus available</source>
        <translation>Overschot beschikbaar</translation>
    </message>
    <message>
        <source>Charging is recommended.</source>
        <translation>Laden wordt aanbevolen.</translation>
    </message>
    <message>
        <source>Cheap energy price</source>
        <translation>Lage energieprijs</translation>
    </message>
</context>
<context>
    <name>ChargerPanelInfosProxy</name>
    <message>
        <source>Overload protection is active (%1%)</source>
        <translation>Overbelastingsbeveiliging is actief (%1%)</translation>
    </message>
    <message>
        <source>Throttle level is %1%. 100% means charging is reduced to minimum or switched off.</source>
        <translation>Afremniveau is %1%. 100% betekent dat het laden tot het minimum is beperkt of uitgeschakeld.</translation>
    </message>
    <message>
        <source>Vehicle charging will continue when enough surplus energy is available.</source>
        <translation>De auto gaat verder met laden zodra er genoeg overschot aan energie is.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for a cheaper spot market time window.</source>
        <translation>Het laden is gepland in een goedkoper spotmarktvenster.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled to meet the configured target time.</source>
        <translation>Het laden is gepland om de ingestelde doeltijd te halen.</translation>
    </message>
    <message>
        <source>Charging from surplus (%1%)</source>
        <translation>Laden met overschot (%1%)</translation>
    </message>
    <message>
        <source>%1% of the current charging power is covered by surplus energy.</source>
        <translation>%1% van het huidige laadvermogen komt uit overschot aan energie.</translation>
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
        <translation>Laden met %1, afgeremd door overbelastingsbeveiliging</translation>
    </message>
    <message>
        <source>Charging, held back by overload protection</source>
        <translation>Laden, afgeremd door overbelastingsbeveiliging</translation>
    </message>
    <message>
        <source>Charging from surplus (%1)</source>
        <translation>Laden met overschot (%1)</translation>
    </message>
    <message>
        <source>Charging from surplus at %1</source>
        <translation>Laden met overschot, %1</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Laden met overschot</translation>
    </message>
    <message>
        <source>Charging on cheap energy at %1</source>
        <translation>Laden met goedkope stroom, %1</translation>
    </message>
    <message>
        <source>Charging on cheap energy</source>
        <translation>Laden met goedkope stroom</translation>
    </message>
    <message>
        <source>Charging to be ready in time, at %1</source>
        <translation>Laden om op tijd klaar te zijn, %1</translation>
    </message>
    <message>
        <source>Charging to be ready in time</source>
        <translation>Laden om op tijd klaar te zijn</translation>
    </message>
    <message>
        <source>Charging at %1</source>
        <translation>Laden met %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Wachten op overschot</translation>
    </message>
    <message>
        <source>Waiting while the home storage charges first</source>
        <translation>Wachten tot de thuisbatterij eerst is geladen</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Wachten op goedkope stroom</translation>
    </message>
    <message>
        <source>Waiting for the planned start</source>
        <translation>Wachten op de geplande start</translation>
    </message>
    <message>
        <source>Charger unavailable</source>
        <translation>Laadpaal niet beschikbaar</translation>
    </message>
    <message>
        <source>Waiting for the car to answer</source>
        <translation>Wachten op antwoord van de auto</translation>
    </message>
    <message>
        <source>Waiting for the phase power limit</source>
        <translation>Wachten op de vermogenslimiet per fase</translation>
    </message>
    <message>
        <source>Giving energy to the home</source>
        <translation>Levert energie aan het huis</translation>
    </message>
    <message>
        <source>Waiting for the car</source>
        <translation>Wachten op de auto</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Laaddoel bereikt</translation>
    </message>
    <message>
        <source>Charging switched off</source>
        <translation>Laden uitgeschakeld</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Laadmodus vergrendeld voor %1</translation>
    </message>
    <message>
        <source>Car plugged in, not charging</source>
        <translation>Auto aangesloten, laadt niet</translation>
    </message>
    <message>
        <source>Car plugged in, waiting for a good time to charge</source>
        <translation>Auto aangesloten, wacht op een goed moment om te laden</translation>
    </message>
    <message>
        <source>Car plugged in</source>
        <translation>Auto aangesloten</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Geen auto toegewezen</translation>
    </message>
    <message>
        <source>A car is plugged in</source>
        <translation>Er is een auto aangesloten</translation>
    </message>
    <message>
        <source>A car is plugged in, %1</source>
        <translation>Er is een auto aangesloten, %1</translation>
    </message>
    <message>
        <source>%1, plugged in</source>
        <translation>%1, aangesloten</translation>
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
        <translation>%1 deze sessie</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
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
    <name>ChargersPage</name>
    <message>
        <source>This server does not manage EV charging.</source>
        <translation>Deze server beheert het laden van elektrische auto&apos;s niet.</translation>
    </message>
    <message>
        <source>Loading chargers…</source>
        <translation>Laadpalen ophalen…</translation>
    </message>
    <message>
        <source>This server has no EV chargers.</source>
        <translation>Deze server heeft geen laadpalen.</translation>
    </message>
</context>
<context>
    <name>ChargingReportsPage</name>
    <message>
        <source>Charging reports</source>
        <translation>Laadrapporten</translation>
    </message>
    <message>
        <source>“%1” was not sent: the server is not reachable or not ready.</source>
        <translation>“%1” is niet verzonden: de server is niet bereikbaar of niet gereed.</translation>
    </message>
    <message>
        <source>Charging-session reports are not available on this server.</source>
        <translation>Rapporten van laadsessies zijn niet beschikbaar op deze server.</translation>
    </message>
    <message>
        <source>Waiting for the connection to the server…</source>
        <translation>Wachten op de verbinding met de server…</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Afzender</translation>
    </message>
    <message>
        <source>Sender&apos;s name</source>
        <translation>Naam van de afzender</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the sender&apos;s name</source>
        <translation>Naam van de afzender opslaan</translation>
    </message>
    <message>
        <source>Sender&apos;s e-mail address</source>
        <translation>E-mailadres van de afzender</translation>
    </message>
    <message>
        <source>Save the sender&apos;s address</source>
        <translation>Adres van de afzender opslaan</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Ontvangers</translation>
    </message>
    <message>
        <source>No recipients yet.</source>
        <translation>Nog geen ontvangers.</translation>
    </message>
    <message>
        <source>Remove the recipient?</source>
        <translation>Ontvanger verwijderen?</translation>
    </message>
    <message>
        <source>%1 will no longer receive the charging reports.</source>
        <translation>%1 ontvangt de laadrapporten niet meer.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Add a recipient&apos;s e-mail address</source>
        <translation>E-mailadres van een ontvanger toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Your account lacks the permission to see the report profiles.</source>
        <translation>Je account heeft geen toestemming om de rapportprofielen te zien.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 inschakelen</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>%1 uitschakelen</translation>
    </message>
    <message>
        <source>Last sent: %1</source>
        <translation>Laatst verzonden: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Volgende: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Nu verzenden</translation>
    </message>
    <message>
        <source>Send the report now?</source>
        <translation>Rapport nu verzenden?</translation>
    </message>
    <message>
        <source>The report of “%1” goes out to its recipients now.</source>
        <translation>Het rapport van “%1” wordt nu naar de ontvangers verzonden.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>%1 verzenden</translation>
    </message>
    <message>
        <source>Remove the report profile?</source>
        <translation>Rapportprofiel verwijderen?</translation>
    </message>
    <message>
        <source>“%1” is removed from the server; its reports no longer go out.</source>
        <translation>“%1” wordt van de server verwijderd; de rapporten ervan worden niet meer verzonden.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Report now</source>
        <translation>Nu rapporteren</translation>
    </message>
    <message>
        <source>Choose cars, or none for all of them.</source>
        <translation>Kies auto&apos;s, of geen voor alle auto&apos;s.</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>Rapport verzenden</translation>
    </message>
    <message>
        <source>Send a report</source>
        <translation>Een rapport verzenden</translation>
    </message>
    <message numerus="yes">
        <source>%n report profile(s)</source>
        <translation>
            <numerusform>%n rapportprofiel</numerusform>
            <numerusform>%n rapportprofielen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · at %2</source>
        <translation>%1 · om %2</translation>
    </message>
    <message>
        <source>Loading the report settings…</source>
        <translation>Rapportinstellingen laden…</translation>
    </message>
    <message>
        <source>Loading the report profiles…</source>
        <translation>Rapportprofielen laden…</translation>
    </message>
</context>
<context>
    <name>ChargingSessions</name>
    <message>
        <source>The report profiles could not be loaded.</source>
        <translation>De rapportprofielen konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Het antwoord van de server vermeldt er geen.</translation>
    </message>
    <message>
        <source>The report settings could not be loaded.</source>
        <translation>De rapportinstellingen konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>ChargingTexts</name>
    <message>
        <source>Normal: charge at once</source>
        <translation>Normaal: direct laden</translation>
    </message>
    <message>
        <source>Eco: charge with surplus power</source>
        <translation>Eco: laden met overschot aan stroom</translation>
    </message>
    <message>
        <source>Eco with a target time</source>
        <translation>Eco met een doeltijd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Per kwartaal</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Unknown period</source>
        <translation>Onbekende periode</translation>
    </message>
    <message>
        <source>an e-mail address is not valid.</source>
        <translation>een e-mailadres is niet geldig.</translation>
    </message>
    <message>
        <source>a chosen car is unknown.</source>
        <translation>een gekozen auto is onbekend.</translation>
    </message>
    <message>
        <source>the sender or the recipients are missing.</source>
        <translation>de afzender of de ontvangers ontbreken.</translation>
    </message>
    <message>
        <source>the e-mail could not be sent.</source>
        <translation>de e-mail kon niet worden verzonden.</translation>
    </message>
    <message>
        <source>the report profile is not valid.</source>
        <translation>het rapportprofiel is niet geldig.</translation>
    </message>
    <message>
        <source>the report profile does not exist.</source>
        <translation>het rapportprofiel bestaat niet.</translation>
    </message>
    <message>
        <source>a chosen car or charger is unknown.</source>
        <translation>een gekozen auto of laadpaal is onbekend.</translation>
    </message>
    <message>
        <source>your account lacks the permission.</source>
        <translation>je account heeft geen toestemming.</translation>
    </message>
    <message>
        <source>an internal error.</source>
        <translation>een interne fout.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Elke %n dag</numerusform>
            <numerusform>Elke %n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChartNoData</name>
    <message>
        <source>No data for this period</source>
        <translation>Geen gegevens voor deze periode</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Deze server biedt zijn logboek niet aan.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ConnectingPage</name>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Server niet bereikbaar</translation>
    </message>
    <message>
        <source>Trying again…</source>
        <translation>Opnieuw proberen…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Nu proberen</translation>
    </message>
    <message>
        <source>Edit address</source>
        <translation>Adres bewerken</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Terug naar de servers</translation>
    </message>
    <message>
        <source>Can&apos;t read the server&apos;s answer</source>
        <translation>Antwoord van de server onleesbaar</translation>
    </message>
    <message>
        <source>Too many rules on the server</source>
        <translation>Te veel regels op de server</translation>
    </message>
    <message>
        <source>A list on the server is too long</source>
        <translation>Een lijst op de server is te lang</translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message>
        <source>Something answers at this address, but not as a home server. Is the address or the port that of another service?</source>
        <translation>Er antwoordt iets op dit adres, maar niet als thuisserver. Is het adres of de poort van een andere dienst?</translation>
    </message>
    <message>
        <source>The proxy %1 that this system&apos;s settings name for the connection could not be used. Trying again…</source>
        <translation>De proxy %1 die de systeeminstellingen voor de verbinding opgeven, kon niet worden gebruikt. Opnieuw proberen…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>This device has no network through which the server can be reached.</source>
        <translation>Dit apparaat heeft geen netwerk waarmee de server bereikbaar is.</translation>
    </message>
    <message>
        <source>The network connection failed.</source>
        <translation>De netwerkverbinding is mislukt.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>Het adres van de server kon niet worden gevonden.</translation>
    </message>
    <message>
        <source>The server refused the connection. Is the server running, and is the port right?</source>
        <translation>De server heeft de verbinding geweigerd. Draait de server en klopt de poort?</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>De server heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be set up.</source>
        <translation>De versleutelde verbinding kon niet worden opgezet.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Het certificaat van de server wordt niet vertrouwd.</translation>
    </message>
    <message>
        <source>Connected. Waiting for the server…</source>
        <translation>Verbonden. Wachten op de server…</translation>
    </message>
    <message>
        <source>The connection failed for an unknown reason.</source>
        <translation>De verbinding is mislukt om een onbekende reden.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>De verbinding met de server is verbroken. Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>This device has no network at the moment. Trying again…</source>
        <translation>Dit apparaat heeft op dit moment geen netwerk. Opnieuw proberen…</translation>
    </message>
    <message>
        <source>The server is not answering at the moment. Trying again…</source>
        <translation>De server antwoordt op dit moment niet. Opnieuw proberen…</translation>
    </message>
    <message numerus="yes">
        <source>Next try in %n second(s)</source>
        <translation>
            <numerusform>Volgende poging over %n seconde</numerusform>
            <numerusform>Volgende poging over %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>The server does not speak TLS on this port.</source>
        <translation>De server spreekt op deze poort geen TLS.</translation>
    </message>
    <message>
        <source>The connection through the proxy %1 that this system&apos;s settings name failed: %2. Trying again…</source>
        <translation>De verbinding via de proxy %1 die de systeeminstellingen opgeven, is mislukt: %2. Opnieuw proberen…</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown.</source>
        <translation>Het antwoord van de server kon niet worden gelezen, dus de apparaten ervan kunnen niet worden getoond.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. Trying again…</source>
        <translation>Het antwoord van de server kon niet worden gelezen, dus de apparaten ervan kunnen niet worden getoond. Opnieuw proberen…</translation>
    </message>
    <message>
        <source>Last attempt: %1</source>
        <translation>Laatste poging: %1</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown.</source>
        <translation>De server gaf meer regels op dan dit programma kan bevatten, dus de regels ervan kunnen niet worden getoond.</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown. Trying again…</source>
        <translation>De server gaf meer regels op dan dit programma kan bevatten, dus de regels ervan kunnen niet worden getoond. Opnieuw proberen…</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown.</source>
        <translation>Een van de lijsten van de server bevat meer items dan dit programma kan bevatten, dus kan die niet worden getoond.</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown. Trying again…</source>
        <translation>Een van de lijsten van de server bevat meer items dan dit programma kan bevatten, dus kan die niet worden getoond. Opnieuw proberen…</translation>
    </message>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request. Is the address, with its port and path, that of the server?</source>
        <translation>Het adres van de server beantwoordde het WebSocket-verzoek met %1. Is het adres, met poort en pad, wel dat van de server?</translation>
    </message>
</context>
<context>
    <name>DashboardGrid</name>
    <message>
        <source>Remove tile</source>
        <translation>Tegel verwijderen</translation>
    </message>
    <message>
        <source>The tile goes from this dashboard; what it shows stays on the server.</source>
        <translation>De tegel verdwijnt van dit dashboard; wat hij toont, blijft op de server.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Loading the dashboard…</source>
        <translation>Dashboard laden…</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server gave no reason.</source>
        <translation>Het dashboard kon niet worden geladen, dus wijzigingen blijven op dit apparaat. De server gaf geen reden.</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server said: %1</source>
        <translation>Het dashboard kon niet worden geladen, dus wijzigingen blijven op dit apparaat. De server zei: %1</translation>
    </message>
    <message>
        <source>The connection was lost before the dashboard was loaded, so changes stay on this device.</source>
        <translation>De verbinding is verbroken voordat het dashboard was geladen, dus wijzigingen blijven op dit apparaat.</translation>
    </message>
    <message>
        <source>The server&apos;s answer with the dashboard could not be read, so changes stay on this device.</source>
        <translation>Het antwoord van de server met het dashboard kon niet worden gelezen, dus wijzigingen blijven op dit apparaat.</translation>
    </message>
    <message>
        <source>No tiles yet.</source>
        <translation>Nog geen tegels.</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It stays there unchanged, and changes made here stay on this device.</source>
        <translation>Het op de server opgeslagen dashboard kon niet worden gelezen. Het blijft daar ongewijzigd, en wijzigingen hier blijven op dit apparaat.</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while changes made here were not stored yet. Choose which one to keep.</source>
        <translation>Er is een ander dashboard op de server opgeslagen terwijl wijzigingen hier nog niet waren opgeslagen. Kies welk u wilt houden.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server gave no reason.</source>
        <translation>De server weigerde het dashboard op te slaan, dus de wijzigingen blijven op dit apparaat. De server gaf geen reden.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server said: %1</source>
        <translation>De server weigerde het dashboard op te slaan, dus de wijzigingen blijven op dit apparaat. De server zei: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</source>
        <translation>
            <numerusform>%n tegel van het op de server opgeslagen dashboard kon niet worden getoond. Het opgeslagen dashboard blijft daar ongewijzigd, en wijzigingen die u hier maakt blijven op dit apparaat.</numerusform>
            <numerusform>%n tegels van het op de server opgeslagen dashboard konden niet worden getoond. Het opgeslagen dashboard blijft daar ongewijzigd, en wijzigingen die u hier maakt blijven op dit apparaat.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder holds %1 tiles, the most a folder can hold. Remove a tile from it to add another.</source>
        <translation>Deze map bevat %1 tegels, het meeste dat een map kan bevatten. Verwijder er een tegel uit om een andere toe te voegen.</translation>
    </message>
    <message>
        <source>The dashboard shows %1 tiles, the most it can show at once. Remove a tile to add another, or add it in a folder.</source>
        <translation>Het dashboard toont %1 tegels, het meeste dat het tegelijk kan tonen. Verwijder een tegel om een andere toe te voegen, of voeg hem toe in een map.</translation>
    </message>
    <message>
        <source>The dashboard holds %1 tiles with those in its folders, the most it can hold. Remove a tile to add another.</source>
        <translation>Het dashboard bevat met die in zijn mappen %1 tegels, het meeste dat het kan bevatten. Verwijder een tegel om een andere toe te voegen.</translation>
    </message>
    <message>
        <source>Folders hold tiles at most %1 deep, and this folder lies deeper. Add the tile in a folder further out.</source>
        <translation>Mappen bevatten tegels tot hoogstens %1 niveaus diep, en deze map ligt dieper. Voeg de tegel toe in een map verder naar buiten.</translation>
    </message>
    <message>
        <source>Folders nest at most %1 deep, so no folder can be added in this one. Add the folder further out.</source>
        <translation>Mappen kunnen hoogstens %1 niveaus diep worden genest, dus in deze map kan geen map worden toegevoegd. Voeg de map verder naar buiten toe.</translation>
    </message>
    <message>
        <source>This tile cannot be kept in the dashboard: the server gave what it shows no id.</source>
        <translation>Deze tegel kan niet in het dashboard blijven: de server heeft wat hij toont geen kenmerk gegeven.</translation>
    </message>
    <message>
        <source>With this tile the dashboard would take more than %1 MiB, the most it can hold. Remove a tile, or give this one a shorter name or address.</source>
        <translation>Met deze tegel zou het dashboard meer dan %1 MiB innemen, het meeste dat het kan bevatten. Verwijder een tegel, of geef deze een kortere naam of een korter adres.</translation>
    </message>
    <message>
        <source>Nothing was replaced. %1</source>
        <extracomment>%1 says why the stored dashboard could not be loaded.</extracomment>
        <translation>Er is niets vervangen. %1</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Drag tiles to move them; add or remove tiles.</source>
        <translation>Sleep tegels om ze te verplaatsen; voeg tegels toe of verwijder ze.</translation>
    </message>
    <message>
        <source>Add tile</source>
        <translation>Tegel toevoegen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Replace stored dashboard</source>
        <translation>Opgeslagen dashboard vervangen</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It is replaced with the one shown here, and every client of this server then shows this one.</source>
        <translation>Het op de server opgeslagen dashboard kon niet worden gelezen. Het wordt vervangen door het dashboard dat hier staat, en elke client van deze server toont daarna dit dashboard.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Choose dashboard</source>
        <translation>Dashboard kiezen</translation>
    </message>
    <message>
        <source>Keep which dashboard?</source>
        <translation>Welk dashboard houden?</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while the changes made here were not stored yet. Keep this device&apos;s dashboard and store it over the server&apos;s, or take the server&apos;s and drop the changes made here.</source>
        <translation>Er is een ander dashboard op de server opgeslagen terwijl de wijzigingen hier nog niet waren opgeslagen. Houd het dashboard van dit apparaat en sla het op over dat van de server, of neem dat van de server over en laat de wijzigingen hier vallen.</translation>
    </message>
    <message>
        <source>Keep this device&apos;s</source>
        <translation>Dit apparaat houden</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Van de server nemen</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.</source>
        <translation>
            <numerusform>%n tegel van het op de server opgeslagen dashboard kan hier niet worden getoond. Door het te vervangen door het hier getoonde verdwijnt die van de server, en elke client van deze server toont dan dit dashboard.</numerusform>
            <numerusform>%n tegels van het op de server opgeslagen dashboard kunnen hier niet worden getoond. Door het te vervangen door het hier getoonde verdwijnen ze van de server, en elke client van deze server toont dan dit dashboard.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Opnieuw vragen</translation>
    </message>
    <message>
        <source>Reading the dashboard stored on the server, to say what replacing it takes from there…</source>
        <translation>Het op de server opgeslagen dashboard wordt gelezen, om te zeggen wat vervangen daar weghaalt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>%1 — still to come</source>
        <translation>%1 — nog te gaan</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — in het verleden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeveloperToolsPage</name>
    <message>
        <source>Developer tools</source>
        <translation>Ontwikkelaarstools</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Serveradressen</translation>
    </message>
    <message>
        <source>The server reports no address on its local network.</source>
        <translation>De server meldt geen adres op het lokale netwerk.</translation>
    </message>
    <message>
        <source>Debug interface</source>
        <translation>Debuginterface</translation>
    </message>
    <message>
        <source>The debug server is on.</source>
        <translation>De debugserver staat aan.</translation>
    </message>
    <message>
        <source>The debug server is off. Switch it on in the server configuration to reach the debug interface.</source>
        <translation>De debugserver staat uit. Zet hem aan in de serverconfiguratie om de debuginterface te bereiken.</translation>
    </message>
    <message>
        <source>The server&apos;s address is not known yet.</source>
        <translation>Het adres van de server is nog niet bekend.</translation>
    </message>
    <message>
        <source>The server has no web server to offer it on. Add one in the server configuration.</source>
        <translation>De server heeft geen webserver om deze aan te bieden. Voeg er een toe in de serverconfiguratie.</translation>
    </message>
    <message>
        <source>Open in a browser on the server&apos;s network:</source>
        <translation>Openen in een browser op het netwerk van de server:</translation>
    </message>
    <message>
        <source>Open the debug interface</source>
        <translation>Debuginterface openen</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>Serverconfiguratie</translation>
    </message>
    <message>
        <source>Loading the server&apos;s addresses…</source>
        <translation>Adressen van de server laden…</translation>
    </message>
</context>
<context>
    <name>EnergyConsumersPage</name>
    <message>
        <source>Every consumer is hidden from the energy view.</source>
        <translation>Alle verbruikers zijn verborgen in het energieoverzicht.</translation>
    </message>
    <message>
        <source>No consumers measure their power.</source>
        <translation>Geen verbruikers meten hun vermogen.</translation>
    </message>
    <message>
        <source>Consumers in the energy view</source>
        <translation>Verbruikers in het energieoverzicht</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <translation>De server heeft de wijziging niet aangenomen.</translation>
    </message>
    <message>
        <source>Show in the energy view</source>
        <translation>Tonen in het energieoverzicht</translation>
    </message>
    <message>
        <source>Hide from the energy view</source>
        <translation>Verbergen in het energieoverzicht</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>Nu %1</translation>
    </message>
    <message>
        <source>Loading the consumers&apos; power…</source>
        <translation>Vermogen van de verbruikers laden…</translation>
    </message>
</context>
<context>
    <name>EnergyFlows</name>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>%1 kW</source>
        <translation>%1 kW</translation>
    </message>
    <message>
        <source>Producing %1</source>
        <translation>Produceert %1</translation>
    </message>
    <message>
        <source>Not producing</source>
        <translation>Produceert niet</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Afname %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Teruglevering %1</translation>
    </message>
    <message>
        <source>No exchange</source>
        <translation>Geen uitwisseling</translation>
    </message>
    <message>
        <source>Charging %1</source>
        <translation>Laadt %1</translation>
    </message>
    <message>
        <source>Discharging %1</source>
        <translation>Ontlaadt %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Using %1</source>
        <translation>Verbruikt %1</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Huis</translation>
    </message>
    <message>
        <source>%1 → %2: %3</source>
        <translation>%1 → %2: %3</translation>
    </message>
</context>
<context>
    <name>EnergyHistoryPage</name>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Huis</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Touch the chart to see a sample.</source>
        <translation>Tik op de grafiek om een meetpunt te zien.</translation>
    </message>
    <message>
        <source>Select a point on the chart to see its values.</source>
        <translation>Kies een punt in de grafiek om de waarden te zien.</translation>
    </message>
    <message>
        <source>Energy per period</source>
        <translation>Energie per periode</translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation>Verbruikt</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Geproduceerd</translation>
    </message>
    <message>
        <source>From grid</source>
        <translation>Van het net</translation>
    </message>
    <message>
        <source>To grid</source>
        <translation>Naar het net</translation>
    </message>
    <message>
        <source>Loading the energy history…</source>
        <translation>Energiegeschiedenis laden…</translation>
    </message>
</context>
<context>
    <name>EnergyManager</name>
    <message>
        <source>The root meter could not be loaded.</source>
        <translation>De hoofdmeter kon niet worden geladen.</translation>
    </message>
    <message>
        <source>The power balance could not be loaded.</source>
        <translation>De vermogensbalans kon niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>EnergyNowPage</name>
    <message>
        <source>Power now</source>
        <translation>Vermogen nu</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>No power flows</source>
        <translation>Geen energiestroom</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Huis</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalen</translation>
    </message>
    <message>
        <source>Consumed in total</source>
        <translation>Totaal verbruikt</translation>
    </message>
    <message>
        <source>Produced in total</source>
        <translation>Totaal geproduceerd</translation>
    </message>
    <message>
        <source>Taken from the grid</source>
        <translation>Afgenomen van het net</translation>
    </message>
    <message>
        <source>Returned to the grid</source>
        <translation>Teruggeleverd aan het net</translation>
    </message>
    <message>
        <source>Root meter</source>
        <translation>Hoofdmeter</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Niets gekozen</translation>
    </message>
    <message>
        <source>Choose another meter</source>
        <translation>Andere meter kiezen</translation>
    </message>
    <message>
        <source>Make %1 the root meter</source>
        <translation>%1 als hoofdmeter instellen</translation>
    </message>
    <message>
        <source>Loading the power balance…</source>
        <translation>Vermogensbalans laden…</translation>
    </message>
    <message>
        <source>Loading the root meter…</source>
        <translation>Hoofdmeter laden…</translation>
    </message>
</context>
<context>
    <name>EnergyPeriodBar</name>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Gekozen periode</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Eerder</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>EnergyStatistics</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation>afname %1</translation>
    </message>
    <message>
        <source>exporting %1</source>
        <translation>teruglevering %1</translation>
    </message>
    <message>
        <source>no exchange</source>
        <translation>geen uitwisseling</translation>
    </message>
    <message>
        <source>charging %1</source>
        <translation>laadt %1</translation>
    </message>
    <message>
        <source>discharging %1</source>
        <translation>ontlaadt %1</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inactief</translation>
    </message>
    <message>
        <source>%1: home %2, solar %3, grid %4, battery %5</source>
        <translation>%1: huis %2, zon %3, net %4, batterij %5</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>geen gegevens</translation>
    </message>
    <message>
        <source>not loaded</source>
        <translation>niet geladen</translation>
    </message>
</context>
<context>
    <name>EnergyTexts</name>
    <message>
        <source>a value is missing.</source>
        <translation>er ontbreekt een waarde.</translation>
    </message>
    <message>
        <source>a value is not valid.</source>
        <translation>een waarde is niet geldig.</translation>
    </message>
    <message>
        <source>the whole history</source>
        <translation>de hele geschiedenis</translation>
    </message>
    <message>
        <source>%1, %2–%3</source>
        <translation>%1, %2–%3</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n andere periode</numerusform>
            <numerusform>%n andere perioden</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy of %1 could not be loaded. %2</source>
        <translation>De energie van %1 kon niet worden geladen. %2</translation>
    </message>
</context>
<context>
    <name>EnergyView</name>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Consumers</source>
        <translation>Verbruikers</translation>
    </message>
    <message>
        <source>This server keeps no energy history, so history is not available here. The live values stay in view.</source>
        <translation>Deze server bewaart geen energiegeschiedenis, dus die is hier niet beschikbaar. De actuele waarden blijven zichtbaar.</translation>
    </message>
</context>
<context>
    <name>EvDashManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>De accounts konden niet worden geladen.</translation>
    </message>
    <message>
        <source>List the accounts</source>
        <translation>Accounts opsommen</translation>
    </message>
    <message>
        <source>Whether the dashboard is on could not be loaded.</source>
        <translation>Of het dashboard aan staat, kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Read whether the dashboard is on</source>
        <translation>Lezen of het dashboard aan staat</translation>
    </message>
</context>
<context>
    <name>EvDashSettingsPage</name>
    <message>
        <source>EV dashboard</source>
        <translation>EV-dashboard</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Offer the EV dashboard on the local network</source>
        <translation>Het EV-dashboard aanbieden op het lokale netwerk</translation>
    </message>
    <message>
        <source>Switch the dashboard on</source>
        <translation>Dashboard aanzetten</translation>
    </message>
    <message>
        <source>Switch the dashboard off</source>
        <translation>Dashboard uitzetten</translation>
    </message>
    <message>
        <source>Reached in a browser on the local network at the server&apos;s address %1.</source>
        <translation>Bereikbaar in een browser op het lokale netwerk via het serveradres %1.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>No account may log in to the dashboard yet.</source>
        <translation>Nog geen enkel account mag inloggen op het dashboard.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message>
        <source>Remove the account “%1”? It can no longer log in to the dashboard.</source>
        <translation>Het account “%1” verwijderen? Het kan dan niet meer inloggen op het dashboard.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Account toevoegen</translation>
    </message>
    <message>
        <source>New dashboard account</source>
        <translation>Nieuw dashboardaccount</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 toevoegen</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>EvDashTexts</name>
    <message>
        <source>There is an account of that name already.</source>
        <translation>Er bestaat al een account met die naam.</translation>
    </message>
    <message>
        <source>There is no such account on the server.</source>
        <translation>Dit account bestaat niet op de server.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>De server accepteert dit wachtwoord niet. Kies een langer of sterker wachtwoord.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>De server kon “%1” niet uitvoeren. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The server refused “%1”.</source>
        <translation>De server heeft “%1” geweigerd.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>Loading favourites…</source>
        <translation>Favorieten laden…</translation>
    </message>
    <message>
        <source>No favourites yet. A thing&apos;s menu in the list of things (a long press or a right click) makes it one.</source>
        <translation>Nog geen favorieten. Via het menu van een apparaat in de lijst met apparaten (lang indrukken of rechtsklikken) maak je er een favoriet van.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>FolderTile</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n tegel</numerusform>
            <numerusform>%n tegels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphTile</name>
    <message>
        <source>State not found</source>
        <translation>Status niet gevonden</translation>
    </message>
</context>
<context>
    <name>GroupPage</name>
    <message>
        <source>This group has no things any more.</source>
        <translation>Deze groep bevat geen apparaten meer.</translation>
    </message>
    <message>
        <source>Loading the group…</source>
        <translation>Groep laden…</translation>
    </message>
</context>
<context>
    <name>GroupsPage</name>
    <message>
        <source>No groups yet. Make one with the button below, or from a thing&apos;s menu in the list of things.</source>
        <translation>Nog geen groepen. Maak er een met de knop hieronder, of via het menu van een apparaat in de lijst met apparaten.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Loading groups…</source>
        <translation>Groepen laden…</translation>
    </message>
</context>
<context>
    <name>HistoryPeriod</name>
    <message>
        <source>%1, %2 – %3</source>
        <translation>%1, %2 – %3</translation>
    </message>
    <message>
        <source>%1, %2 – %3, %4</source>
        <translation>%1, %2 – %3, %4</translation>
    </message>
</context>
<context>
    <name>HistoryRangeDialog</name>
    <message>
        <source>Choose a period</source>
        <translation>Kies een periode</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>The period must end after it begins.</source>
        <translation>De periode moet eindigen na het begin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>HostView</name>
    <message>
        <source>The address given on the command line, %1, is no server address.</source>
        <translation>Het adres op de opdrachtregel, %1, is geen serveradres.</translation>
    </message>
    <message>
        <source>The server at %1 is not the one saved here: it answered as %2. That address was removed from the saved server; the server may have moved or been replaced.</source>
        <translation>De server op %1 is niet de server die hier is opgeslagen: hij antwoordde als %2. Dat adres is verwijderd uit de opgeslagen server; de server is mogelijk verhuisd of vervangen.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, but this program needs at least version %2. Please update the server.</source>
        <translation>Deze server gebruikt protocolversie %1, maar dit programma heeft minstens versie %2 nodig. Werk de server bij.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, which is newer than this program supports (up to %2). Please update this program.</source>
        <translation>Deze server gebruikt protocolversie %1, die nieuwer is dan dit programma ondersteunt (tot %2). Werk dit programma bij.</translation>
    </message>
</context>
<context>
    <name>IOLinkDialog</name>
    <message>
        <source>Link “%1”</source>
        <translation>“%1” koppelen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Follows</source>
        <translation>Volgt</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Stuurt aan</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <source>No other thing has a matching state.</source>
        <translation>Geen ander apparaat heeft een passende status.</translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>Select image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Afbeeldingsbestanden</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
</context>
<context>
    <name>InterfacePage</name>
    <message>
        <source>None of these things can do that.</source>
        <translation>Geen van deze apparaten kan dat.</translation>
    </message>
    <message>
        <source>Some on</source>
        <translation>Enkele aan</translation>
    </message>
    <message>
        <source>None on</source>
        <translation>Geen aan</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>There are no things of this kind any more.</source>
        <translation>Er zijn geen apparaten van deze soort meer.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop charging?</source>
        <translation>Laden stoppen?</translation>
    </message>
    <message numerus="yes">
        <source>%n charger(s) will stop charging now. Each charges again once switched on.</source>
        <translation>
            <numerusform>%n laadpaal stopt nu met laden. Hij laadt weer zodra hij wordt ingeschakeld.</numerusform>
            <numerusform>%n laadpalen stoppen nu met laden. Elke laadpaal laadt weer zodra hij wordt ingeschakeld.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Laden stoppen</translation>
    </message>
    <message>
        <source>Switch all on</source>
        <translation>Alles inschakelen</translation>
    </message>
    <message>
        <source>Switch all off</source>
        <translation>Alles uitschakelen</translation>
    </message>
</context>
<context>
    <name>Interfaces</name>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Vinger</translation>
    </message>
    <message>
        <source>Access control systems</source>
        <translation>Toegangscontrolesystemen</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Toegang verleend</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Connectable things</source>
        <translation>Verbindbare apparaten</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connected changed</source>
        <translation>Verbonden gewijzigd</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Gateways</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>User is logged in</source>
        <translation>Gebruiker is ingelogd</translation>
    </message>
    <message>
        <source>User login changed</source>
        <translation>Aanmelding gebruiker gewijzigd</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Simple closables</source>
        <translation>Eenvoudige afsluitbare apparaten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Closables</source>
        <translation>Afsluitbare apparaten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Awnings</source>
        <translation>Zonneschermen</translation>
    </message>
    <message>
        <source>Barcode scanners</source>
        <translation>Barcodescanners</translation>
    </message>
    <message>
        <source>Code scanned</source>
        <translation>Code gescand</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>Battery powered devices</source>
        <translation>Apparaten op batterij</translation>
    </message>
    <message>
        <source>Battery level is critical</source>
        <translation>Batterijniveau is kritiek</translation>
    </message>
    <message>
        <source>Battery level entered critical state</source>
        <translation>Batterijniveau is kritiek geworden</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Batterijniveau</translation>
    </message>
    <message>
        <source>Battery level changed</source>
        <translation>Batterijniveau gewijzigd</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Charging started or stopped</source>
        <translation>Laden gestart of gestopt</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Ontladen</translation>
    </message>
    <message>
        <source>Discharging started or stopped</source>
        <translation>Ontladen gestart of gestopt</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>Aangesloten</translation>
    </message>
    <message>
        <source>Plugged in or out</source>
        <translation>Aangesloten of losgekoppeld</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Jaloezieën</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schakelaars</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>Knop ingedrukt</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Robotstofzuigers</translation>
    </message>
    <message>
        <source>Robot state</source>
        <translation>Status robot</translation>
    </message>
    <message>
        <source>Robot state changed</source>
        <translation>Status robot gewijzigd</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Schoonmaken starten</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>Schoonmaken stoppen</translation>
    </message>
    <message>
        <source>Pause cleaning</source>
        <translation>Schoonmaken pauzeren</translation>
    </message>
    <message>
        <source>Return to base</source>
        <translation>Terug naar basis</translation>
    </message>
    <message>
        <source>Closable sensors</source>
        <translation>Open/dicht-sensoren</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Gesloten</translation>
    </message>
    <message>
        <source>Opened or closed</source>
        <translation>Geopend of gesloten</translation>
    </message>
    <message>
        <source>CO sensor</source>
        <translation>CO-sensor</translation>
    </message>
    <message>
        <source>CO level</source>
        <translation>CO-niveau</translation>
    </message>
    <message>
        <source>CO level changed</source>
        <translation>CO-niveau gewijzigd</translation>
    </message>
    <message>
        <source>CO2 sensor</source>
        <translation>CO2-sensor</translation>
    </message>
    <message>
        <source>CO2 level</source>
        <translation>CO2-niveau</translation>
    </message>
    <message>
        <source>CO2 level changed</source>
        <translation>CO2-niveau gewijzigd</translation>
    </message>
    <message>
        <source>Flammable gas sensor</source>
        <translation>Sensor voor brandbaar gas</translation>
    </message>
    <message>
        <source>Flammable gas level</source>
        <translation>Niveau brandbaar gas</translation>
    </message>
    <message>
        <source>Flammable gas level changed</source>
        <translation>Niveau brandbaar gas gewijzigd</translation>
    </message>
    <message>
        <source>Powered things</source>
        <translation>Aan/uit-apparaten</translation>
    </message>
    <message>
        <source>Thing is turned on</source>
        <translation>Apparaat staat aan</translation>
    </message>
    <message>
        <source>A thing is turned on or off</source>
        <translation>Een apparaat wordt aan- of uitgezet</translation>
    </message>
    <message>
        <source>Turn things on or off</source>
        <translation>Apparaten aan- of uitzetten</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lampen</translation>
    </message>
    <message>
        <source>Light is turned on</source>
        <translation>Lamp staat aan</translation>
    </message>
    <message>
        <source>A light is turned on or off</source>
        <translation>Een lamp wordt aan- of uitgezet</translation>
    </message>
    <message>
        <source>Turn lights on or off</source>
        <translation>Lampen aan- of uitzetten</translation>
    </message>
    <message>
        <source>Dimmable lights</source>
        <translation>Dimbare lampen</translation>
    </message>
    <message>
        <source>Light&apos;s brightness is</source>
        <translation>Helderheid van de lamp is</translation>
    </message>
    <message>
        <source>A light&apos;s brightness has changed</source>
        <translation>De helderheid van een lamp is gewijzigd</translation>
    </message>
    <message>
        <source>Set lights brightness</source>
        <translation>Helderheid van lampen instellen</translation>
    </message>
    <message>
        <source>Color temperature light</source>
        <translation>Lamp met kleurtemperatuur</translation>
    </message>
    <message>
        <source>Lights color temperature is</source>
        <translation>Kleurtemperatuur van de lamp is</translation>
    </message>
    <message>
        <source>A lights color temperature has changed</source>
        <translation>De kleurtemperatuur van een lamp is gewijzigd</translation>
    </message>
    <message>
        <source>Set lights color temperature</source>
        <translation>Kleurtemperatuur van lampen instellen</translation>
    </message>
    <message>
        <source>Color lights</source>
        <translation>Kleurenlampen</translation>
    </message>
    <message>
        <source>Light&apos;s color is</source>
        <translation>Kleur van de lamp is</translation>
    </message>
    <message>
        <source>A light&apos;s color has changed</source>
        <translation>De kleur van een lamp is gewijzigd</translation>
    </message>
    <message>
        <source>Set lights color</source>
        <translation>Kleur van lampen instellen</translation>
    </message>
    <message>
        <source>Conductivity sensors</source>
        <translation>Geleidbaarheidssensoren</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>Geleidbaarheid</translation>
    </message>
    <message>
        <source>Conductivity changed</source>
        <translation>Geleidbaarheid gewijzigd</translation>
    </message>
    <message>
        <source>Daylight sensors</source>
        <translation>Daglichtsensoren</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Daglicht</translation>
    </message>
    <message>
        <source>Daylight changed</source>
        <translation>Daglicht gewijzigd</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Deurbellen</translation>
    </message>
    <message>
        <source>Doorbell pressed</source>
        <translation>Deurbel ingedrukt</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Laadpalen</translation>
    </message>
    <message>
        <source>EV charger</source>
        <translation>Laadpaal</translation>
    </message>
    <message>
        <source>Charging changed</source>
        <translation>Laden gewijzigd</translation>
    </message>
    <message>
        <source>Enable charging</source>
        <translation>Laden inschakelen</translation>
    </message>
    <message>
        <source>Current power</source>
        <translation>Huidig vermogen</translation>
    </message>
    <message>
        <source>Current power changed</source>
        <translation>Huidig vermogen gewijzigd</translation>
    </message>
    <message>
        <source>Electric cars</source>
        <translation>Elektrische auto&apos;s</translation>
    </message>
    <message>
        <source>Closable things</source>
        <translation>Afsluitbare apparaten</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>In beweging</translation>
    </message>
    <message>
        <source>Moving changed</source>
        <translation>Beweging gewijzigd</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Verwarming</translation>
    </message>
    <message>
        <source>Heating enabled</source>
        <translation>Verwarming ingeschakeld</translation>
    </message>
    <message>
        <source>Heating enabled changed</source>
        <translation>Verwarming ingeschakeld gewijzigd</translation>
    </message>
    <message>
        <source>Enable heating</source>
        <translation>Verwarming inschakelen</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Percentage changed</source>
        <translation>Percentage gewijzigd</translation>
    </message>
    <message>
        <source>Set percentage</source>
        <translation>Percentage instellen</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Koeling</translation>
    </message>
    <message>
        <source>Cooling enabled</source>
        <translation>Koeling ingeschakeld</translation>
    </message>
    <message>
        <source>Cooling enabled changed</source>
        <translation>Koeling ingeschakeld gewijzigd</translation>
    </message>
    <message>
        <source>Enable cooling</source>
        <translation>Koeling inschakelen</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Media controllers</source>
        <translation>Mediabediening</translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation>Afspelen starten</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Afspelen stoppen</translation>
    </message>
    <message>
        <source>Pause playback</source>
        <translation>Afspelen pauzeren</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Snel vooruit</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>Snel terug</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Shuffle changed</source>
        <translation>Willekeurig gewijzigd</translation>
    </message>
    <message>
        <source>Set shuffle</source>
        <translation>Willekeurig instellen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Repeat changed</source>
        <translation>Herhalen gewijzigd</translation>
    </message>
    <message>
        <source>Set repeat</source>
        <translation>Herhalen instellen</translation>
    </message>
    <message>
        <source>Navigation pad</source>
        <translation>Navigatiepad</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigeren</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Navigation pad with menu</source>
        <translation>Navigatiepad met menu</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Rolluiken</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Slimme meter</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Slimme meters</translation>
    </message>
    <message>
        <source>Total energy consumed</source>
        <translation>Totaal verbruikte energie</translation>
    </message>
    <message>
        <source>Total consumed energy changed</source>
        <translation>Totaal verbruikte energie gewijzigd</translation>
    </message>
    <message>
        <source>Total energy produced</source>
        <translation>Totaal geproduceerde energie</translation>
    </message>
    <message>
        <source>Total produced energy changed</source>
        <translation>Totaal geproduceerde energie gewijzigd</translation>
    </message>
    <message>
        <source>User access control systems</source>
        <translation>Toegangscontrolesystemen voor gebruikers</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Users changed</source>
        <translation>Gebruikers gewijzigd</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Gebruiker toevoegen</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Gebruiker verwijderen</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Vingerafdruklezers</translation>
    </message>
    <message>
        <source>Garage doors</source>
        <translation>Garagedeuren</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Bedienen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>State changed</source>
        <translation>Status gewijzigd</translation>
    </message>
    <message>
        <source>Intermediate position</source>
        <translation>Tussenstand</translation>
    </message>
    <message>
        <source>Intermediate position changed</source>
        <translation>Tussenstand gewijzigd</translation>
    </message>
    <message>
        <source>Humidity sensors</source>
        <translation>Vochtigheidssensoren</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Luchtvochtigheid</translation>
    </message>
    <message>
        <source>Humidity changed</source>
        <translation>Luchtvochtigheid gewijzigd</translation>
    </message>
    <message>
        <source>Incoming events</source>
        <translation>Inkomende gebeurtenissen</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Geactiveerd</translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Beregening</translation>
    </message>
    <message>
        <source>Light sensors</source>
        <translation>Lichtsensoren</translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation>Lichtsterkte</translation>
    </message>
    <message>
        <source>Light intensity changed</source>
        <translation>Lichtsterkte gewijzigd</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>Long pressed</source>
        <translation>Lang ingedrukt</translation>
    </message>
    <message>
        <source>Media sources</source>
        <translation>Mediabronnen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title changed</source>
        <translation>Titel gewijzigd</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiest</translation>
    </message>
    <message>
        <source>Artist changed</source>
        <translation>Artiest gewijzigd</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Verzameling</translation>
    </message>
    <message>
        <source>Collection changed</source>
        <translation>Verzameling gewijzigd</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Albumhoes</translation>
    </message>
    <message>
        <source>Artwork changed</source>
        <translation>Albumhoes gewijzigd</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Mediaspelers</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Afspeelstatus</translation>
    </message>
    <message>
        <source>Playback status changed</source>
        <translation>Afspeelstatus gewijzigd</translation>
    </message>
    <message>
        <source>Set playback status</source>
        <translation>Afspeelstatus instellen</translation>
    </message>
    <message>
        <source>Moisture sensors</source>
        <translation>Vochtsensoren</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Moisture changed</source>
        <translation>Vochtigheid gewijzigd</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Ingedrukt</translation>
    </message>
    <message>
        <source>Button name</source>
        <translation>Naam van de knop</translation>
    </message>
    <message>
        <source>Noise sensors</source>
        <translation>Geluidssensoren</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Geluidsniveau</translation>
    </message>
    <message>
        <source>Noise level changed</source>
        <translation>Geluidsniveau gewijzigd</translation>
    </message>
    <message>
        <source>Notification services</source>
        <translation>Meldingsdiensten</translation>
    </message>
    <message>
        <source>Message body</source>
        <translation>Berichttekst</translation>
    </message>
    <message>
        <source>Send notification</source>
        <translation>Melding verzenden</translation>
    </message>
    <message>
        <source>Outgoing events</source>
        <translation>Uitgaande gebeurtenissen</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>Power sockets</source>
        <translation>Stopcontacten</translation>
    </message>
    <message>
        <source>Powered</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Turned on/off</source>
        <translation>In- of uitgeschakeld</translation>
    </message>
    <message>
        <source>Turn on/off</source>
        <translation>In- of uitschakelen</translation>
    </message>
    <message>
        <source>Power switches</source>
        <translation>Aan/uit-schakelaars</translation>
    </message>
    <message>
        <source>Presence sensors</source>
        <translation>Aanwezigheidssensoren</translation>
    </message>
    <message>
        <source>Is present</source>
        <translation>Is aanwezig</translation>
    </message>
    <message>
        <source>Presence changed</source>
        <translation>Aanwezigheid gewijzigd</translation>
    </message>
    <message>
        <source>Vibration sensors</source>
        <translation>Trillingssensoren</translation>
    </message>
    <message>
        <source>Vibration detected</source>
        <translation>Trilling gedetecteerd</translation>
    </message>
    <message>
        <source>Pressure sensors</source>
        <translation>Druksensoren</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Pressure changed</source>
        <translation>Druk gewijzigd</translation>
    </message>
    <message>
        <source>Smart locks</source>
        <translation>Slimme sloten</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <translation>Ontgrendelen</translation>
    </message>
    <message>
        <source>Temperature sensors</source>
        <translation>Temperatuursensoren</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Temperature has changed</source>
        <translation>Temperatuur is gewijzigd</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Thermostaten</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>Doeltemperatuur</translation>
    </message>
    <message>
        <source>Target temperature changed</source>
        <translation>Doeltemperatuur gewijzigd</translation>
    </message>
    <message>
        <source>Set target temperature</source>
        <translation>Doeltemperatuur instellen</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Ventilatie</translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation>Luchtdebiet</translation>
    </message>
    <message>
        <source>Air flow rate changed</source>
        <translation>Luchtdebiet gewijzigd</translation>
    </message>
    <message>
        <source>Set air flow rate</source>
        <translation>Luchtdebiet instellen</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Luidsprekers</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Gedempt</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume changed</source>
        <translation>Volume gewijzigd</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Volume instellen</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Volume hoger</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Volume lager</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Weather condition</source>
        <translation>Weersomstandigheden</translation>
    </message>
    <message>
        <source>Weather condition changed</source>
        <translation>Weersomstandigheden gewijzigd</translation>
    </message>
    <message>
        <source>Weather description</source>
        <translation>Weerbeschrijving</translation>
    </message>
    <message>
        <source>Weather description changed</source>
        <translation>Weerbeschrijving gewijzigd</translation>
    </message>
    <message>
        <source>Temperature changed</source>
        <translation>Temperatuur gewijzigd</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Windsnelheid</translation>
    </message>
    <message>
        <source>Wind speed changed</source>
        <translation>Windsnelheid gewijzigd</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Windrichting</translation>
    </message>
    <message>
        <source>Wind direction changed</source>
        <translation>Windrichting gewijzigd</translation>
    </message>
    <message>
        <source>Wind speed sensors</source>
        <translation>Windsnelheidssensoren</translation>
    </message>
    <message>
        <source>Wireless devices</source>
        <translation>Draadloze apparaten</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Signaalsterkte</translation>
    </message>
    <message>
        <source>Signal strength changed</source>
        <translation>Signaalsterkte gewijzigd</translation>
    </message>
    <message>
        <source>Water sensors</source>
        <translation>Watersensoren</translation>
    </message>
    <message>
        <source>Water detected</source>
        <translation>Water gedetecteerd</translation>
    </message>
    <message>
        <source>Water detected changed</source>
        <translation>Water gedetecteerd gewijzigd</translation>
    </message>
    <message>
        <source>Fire sensors</source>
        <translation>Branddetectoren</translation>
    </message>
    <message>
        <source>Fire detected</source>
        <translation>Brand gedetecteerd</translation>
    </message>
    <message>
        <source>Fire detected changed</source>
        <translation>Brand gedetecteerd gewijzigd</translation>
    </message>
</context>
<context>
    <name>IrrigationOneShot</name>
    <message>
        <source>Water once</source>
        <translation>Eenmalig water geven</translation>
    </message>
    <message>
        <source>Cancel the watering</source>
        <translation>Watergift annuleren</translation>
    </message>
    <message>
        <source>The watering %1 is removed from the server and does not take place.</source>
        <translation>De watergift %1 wordt van de server verwijderd en vindt niet plaats.</translation>
    </message>
    <message>
        <source>No watering is planned.</source>
        <translation>Er is geen watergift gepland.</translation>
    </message>
    <message>
        <source>A watering whose time is not known here</source>
        <translation>Een watergift waarvan de tijd hier niet bekend is</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Plan a watering…</source>
        <translation>Watergift plannen…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Begint</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, so it was removed again: it does not take place.</source>
        <translation>De watergift kon niet bij dit apparaat worden vermeld en is daarom weer verwijderd: ze vindt niet plaats.</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, nor removed again: it still takes place. Remove the rule “%1” in the rules to stop it.</source>
        <translation>De watergift kon niet bij dit apparaat worden vermeld en ook niet weer worden verwijderd: ze vindt toch plaats. Verwijder de regel ‘%1’ bij de regels om haar te stoppen.</translation>
    </message>
    <message>
        <source>Loading the planned waterings…</source>
        <translation>Geplande watergiften laden…</translation>
    </message>
    <message>
        <source>Loading when this watering takes place…</source>
        <translation>Laden wanneer deze watergift plaatsvindt…</translation>
    </message>
    <message>
        <source>When this watering takes place could not be loaded.</source>
        <translation>Wanneer deze watergift plaatsvindt, kon niet worden geladen.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Opnieuw vragen</translation>
    </message>
</context>
<context>
    <name>JsonRpcClient</name>
    <message>
        <source>Something answers at this address, but not as a home server. Check the address and the port.</source>
        <translation>Er antwoordt iets op dit adres, maar niet als thuisserver. Controleer het adres en de poort.</translation>
    </message>
    <message>
        <source>The server sent more data at once than this program accepts. The connection was closed; it is tried again later.</source>
        <translation>De server stuurde in één keer meer gegevens dan dit programma accepteert. De verbinding is gesloten; er wordt later opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>The server refused to start a session. It is tried again later.</source>
        <translation>De server weigerde een sessie te starten. Er wordt later opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>The server did not say which server it is, so it cannot be trusted. It is tried again later.</source>
        <translation>De server heeft niet gemeld welke server hij is, dus hij kan niet worden vertrouwd. Er wordt later opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed. Connect again only once you have checked and trusted the new certificate.</source>
        <translation>Het certificaat van de server is gewijzigd. Maak pas opnieuw verbinding als je het nieuwe certificaat hebt gecontroleerd en vertrouwd.</translation>
    </message>
    <message>
        <source>This encrypted connection shows a certificate never seen for this server before. Its sign-in is sent only once you have checked and trusted the certificate.</source>
        <translation>Deze versleutelde verbinding toont een certificaat dat nog nooit voor deze server is gezien. De aanmeldgegevens worden pas verzonden als je het certificaat hebt gecontroleerd en vertrouwd.</translation>
    </message>
    <message>
        <source>The server did not answer in time. The connection was closed; it is tried again.</source>
        <translation>De server heeft niet op tijd geantwoord. De verbinding is gesloten; er wordt opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>This device cannot vouch for the server&apos;s certificate. %1 Nothing is connected unless you check and trust the certificate.</source>
        <translation>Dit apparaat kan niet instaan voor het certificaat van de server. %1 Er wordt geen verbinding gemaakt tenzij je het certificaat controleert en vertrouwt.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Het antwoord van de server kon niet worden gelezen, dus de apparaten ervan kunnen niet worden getoond. De verbinding is gesloten; er wordt opnieuw geprobeerd.</translation>
    </message>
    <message>
        <source>The server refused to list its things, so they cannot be shown. The connection was closed; it is tried again.</source>
        <translation>De server weigerde zijn apparaten op te sommen, dus ze kunnen niet worden getoond. De verbinding is gesloten; het wordt opnieuw geprobeerd.</translation>
    </message>
</context>
<context>
    <name>LinkSecurity</name>
    <message>
        <source>Encrypted. The server&apos;s certificate is the one remembered for it.</source>
        <translation>Versleuteld. Het certificaat van de server is het certificaat dat ervoor is onthouden.</translation>
    </message>
    <message>
        <source>Encrypted. The server&apos;s certificate was remembered at this first connection.</source>
        <translation>Versleuteld. Het certificaat van de server is bij deze eerste verbinding onthouden.</translation>
    </message>
    <message>
        <source>Not encrypted. Others on the network can read and change what is sent.</source>
        <translation>Niet versleuteld. Anderen op het netwerk kunnen lezen en wijzigen wat er wordt verzonden.</translation>
    </message>
    <message>
        <source>Through a remote proxy: encrypted only as far as the proxy, which sees the whole session. The server&apos;s certificate is not checked.</source>
        <translation>Via een externe proxy: alleen versleuteld tot aan de proxy, die de hele sessie ziet. Het certificaat van de server wordt niet gecontroleerd.</translation>
    </message>
    <message>
        <source>Through a remote proxy, not encrypted.</source>
        <translation>Via een externe proxy, niet versleuteld.</translation>
    </message>
</context>
<context>
    <name>ListFetches</name>
    <message>
        <source>The server refused it without giving a reason.</source>
        <translation>De server heeft het zonder opgaaf van reden geweigerd.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Er is geen verbinding met de server.</translation>
    </message>
    <message>
        <source>The server refused it: %1</source>
        <translation>De server heeft het geweigerd: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered.</source>
        <translation>De verbinding is verbroken voordat de server antwoordde.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Het antwoord van de server kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>ListPlaceholder</name>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Opnieuw vragen</translation>
    </message>
    <message>
        <source>The server does not offer this.</source>
        <translation>De server biedt dit niet aan.</translation>
    </message>
</context>
<context>
    <name>ListenerDialog</name>
    <message>
        <source>Save listener</source>
        <translation>Verbindingspunt opslaan</translation>
    </message>
    <message>
        <source>New listener</source>
        <translation>Nieuw verbindingspunt</translation>
    </message>
    <message>
        <source>Edit listener</source>
        <translation>Verbindingspunt bewerken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Inloggen vereist</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Versleuteld (TLS)</translation>
    </message>
    <message>
        <source>Clients connected through this listener lose their connection when it is saved.</source>
        <translation>Clients die via dit verbindingspunt verbonden zijn, verliezen hun verbinding wanneer het wordt opgeslagen.</translation>
    </message>
    <message>
        <source>Another listener of the server uses port %1 already.</source>
        <translation>Een ander verbindingspunt van de server gebruikt poort %1 al.</translation>
    </message>
</context>
<context>
    <name>ListenerSection</name>
    <message>
        <source>Delete %1:%2</source>
        <translation>%1:%2 verwijderen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Inloggen vereist</translation>
    </message>
    <message>
        <source>No login</source>
        <translation>Zonder inloggen</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>versleuteld</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>niet versleuteld</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>Biedt %1</translation>
    </message>
    <message>
        <source>This app is connected through it.</source>
        <translation>Deze app is hiermee verbonden.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete listener</source>
        <translation>Verbindingspunt verwijderen</translation>
    </message>
    <message>
        <source>Delete the listener on %1:%2? Clients connected through it lose their connection, and nothing can reach the server there any more.</source>
        <translation>Het verbindingspunt op %1:%2 verwijderen? Clients die ermee verbonden zijn, verliezen hun verbinding en niets kan de server daar nog bereiken.</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, encrypted, path “%2”</source>
        <translation>Achter een proxy op poort %1, versleuteld, pad “%2”</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, not encrypted, path “%2”</source>
        <translation>Achter een proxy op poort %1, niet versleuteld, pad “%2”</translation>
    </message>
</context>
<context>
    <name>ListenerTexts</name>
    <message>
        <source>the server does not have it (any more).</source>
        <translation>de server heeft het niet (meer).</translation>
    </message>
    <message>
        <source>the port cannot be used.</source>
        <translation>de poort kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>the address is not valid.</source>
        <translation>het adres is niet geldig.</translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation>een van de waarden is niet geldig.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>de instellingen zijn niet geldig.</translation>
    </message>
    <message>
        <source>the server has no certificate for encryption.</source>
        <translation>de server heeft geen certificaat voor versleuteling.</translation>
    </message>
    <message>
        <source>the server gave a reason this app does not know.</source>
        <translation>de server gaf een reden die deze app niet kent.</translation>
    </message>
    <message>
        <source>This app reaches the server through the remote proxy, so the remote connection stays on. Connect to the server in its own network first, then switch it off.</source>
        <translation>Deze app bereikt de server via de externe proxy, dus de externe verbinding blijft aan. Maak eerst verbinding met de server in zijn eigen netwerk en schakel haar dan uit.</translation>
    </message>
    <message>
        <source>This app is connected to the server through this listener, so it cannot be deleted or cut off from here. Connect through another listener first.</source>
        <translation>Deze app is via dit verbindingspunt met de server verbonden, dus het kan hier niet worden verwijderd of afgesloten. Maak eerst verbinding via een ander verbindingspunt.</translation>
    </message>
    <message>
        <source>Open to every network the server is on.</source>
        <translation>Open voor elk netwerk waarop de server zit.</translation>
    </message>
    <message>
        <source>Open to the network of %1.</source>
        <translation>Open voor het netwerk van %1.</translation>
    </message>
    <message>
        <source>Anyone there can use the server without a login.</source>
        <translation>Iedereen daar kan de server gebruiken zonder in te loggen.</translation>
    </message>
    <message>
        <source>What passes is not encrypted.</source>
        <translation>Wat er wordt verzonden, is niet versleuteld.</translation>
    </message>
</context>
<context>
    <name>LogRow</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>LogTexts</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>The server reported an error this app does not know.</source>
        <translation>De server meldde een fout die deze app niet kent.</translation>
    </message>
    <message>
        <source>Times in %1, this device&apos;s time zone.</source>
        <translation>Tijden in %1, de tijdzone van dit apparaat.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Er is geen verbinding met de server.</translation>
    </message>
    <message>
        <source>The log could not be loaded.</source>
        <translation>Het logboek kon niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Onjuiste gebruikersnaam of wachtwoord.</translation>
    </message>
    <message>
        <source>%1 asks you to sign in.</source>
        <translation>%1 vraagt je in te loggen.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>De server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Gebruik in plaats daarvan de knop op de server</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Terug naar de servers</translation>
    </message>
</context>
<context>
    <name>MainViews</name>
    <message>
        <source>Things</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Laadpalen</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
</context>
<context>
    <name>MainViewsPage</name>
    <message>
        <source>Main views</source>
        <translation>Hoofdweergaven</translation>
    </message>
    <message>
        <source>The views shown as tabs of every server. At least one stays shown.</source>
        <translation>De weergaven die als tabbladen van elke server worden getoond. Er blijft er minstens één zichtbaar.</translation>
    </message>
</context>
<context>
    <name>ManualConnectionDialog</name>
    <message>
        <source>Manual address for %1</source>
        <translation>Handmatig adres voor %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Prefixlengte</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Naamserver</translation>
    </message>
    <message>
        <source>%1 takes this address on %2 at once. If this app reaches the server through %2 and the address is wrong for its network, this app loses the server, and someone may have to be at the device to set it right.</source>
        <translation>%1 neemt dit adres op %2 direct over. Als deze app de server via %2 bereikt en het adres niet klopt voor dat netwerk, verliest deze app de server en moet misschien iemand bij het apparaat zijn om het te herstellen.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>De server</translation>
    </message>
    <message>
        <source>Manual connection</source>
        <translation>Handmatige verbinding</translation>
    </message>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” kon niet worden verzonden: de server is niet verbonden.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Verplicht</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
</context>
<context>
    <name>ModbusRtuManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>De seriële poorten van de server konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The Modbus RTU masters could not be loaded.</source>
        <translation>De Modbus RTU-masters konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>ModbusRtuMasterDialog</name>
    <message>
        <source>Add the master on %1</source>
        <translation>Master toevoegen op %1</translation>
    </message>
    <message>
        <source>Change the master on %1</source>
        <translation>Master op %1 wijzigen</translation>
    </message>
    <message>
        <source>Add a Modbus RTU master</source>
        <translation>Een Modbus RTU-master toevoegen</translation>
    </message>
    <message>
        <source>Modbus RTU master settings</source>
        <translation>Instellingen Modbus RTU-master</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Seriële poort</translation>
    </message>
    <message>
        <source>Choose a port</source>
        <translation>Kies een poort</translation>
    </message>
    <message>
        <source>The server has no free serial port.</source>
        <translation>De server heeft geen vrije seriële poort.</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariteit</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Databits</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stopbits</translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation>Time-out (ms)</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Nieuwe pogingen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Verzenden…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Deze server geeft geen lijst van zijn seriële poorten.</translation>
    </message>
</context>
<context>
    <name>ModbusRtuSettingsPage</name>
    <message>
        <source>Modbus RTU</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>This server offers no Modbus RTU.</source>
        <translation>Deze server biedt geen Modbus RTU.</translation>
    </message>
    <message>
        <source>There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter.</source>
        <translation>Er is nog geen Modbus RTU-master. Voeg er een toe op de seriële poort van een RS-485-adapter.</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Instellingen wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove Modbus master</source>
        <translation>Modbus-master verwijderen</translation>
    </message>
    <message>
        <source>Remove the Modbus RTU master on %1? The things that use it lose their connection.</source>
        <translation>De Modbus RTU-master op %1 verwijderen? De apparaten die hem gebruiken, verliezen hun verbinding.</translation>
    </message>
    <message>
        <source>Remove the master on %1</source>
        <translation>Master op %1 verwijderen</translation>
    </message>
    <message>
        <source>Add a master</source>
        <translation>Een master toevoegen</translation>
    </message>
</context>
<context>
    <name>ModbusRtuTexts</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>geen pariteit</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>even pariteit</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>oneven pariteit</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>space-pariteit</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>mark-pariteit</translation>
    </message>
    <message>
        <source>Modbus RTU is not available on the server right now.</source>
        <translation>Modbus RTU is op dit moment niet beschikbaar op de server.</translation>
    </message>
    <message>
        <source>This server does not support Modbus RTU.</source>
        <translation>Deze server ondersteunt geen Modbus RTU.</translation>
    </message>
    <message>
        <source>The server does not find this serial port. Is the adapter plugged in?</source>
        <translation>De server vindt deze seriële poort niet. Is de adapter aangesloten?</translation>
    </message>
    <message>
        <source>The server does not know this Modbus master any more.</source>
        <translation>De server kent deze Modbus-master niet meer.</translation>
    </message>
    <message>
        <source>The server could not open the serial port with these settings.</source>
        <translation>De server kon de seriële poort niet openen met deze instellingen.</translation>
    </message>
    <message>
        <source>The server does not accept this timeout.</source>
        <translation>De server accepteert deze time-out niet.</translation>
    </message>
    <message>
        <source>The server refused the request.</source>
        <translation>De server heeft het verzoek geweigerd.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>unknown parity</source>
        <translation>onbekende pariteit</translation>
    </message>
    <message>
        <source>unknown data bits</source>
        <translation>onbekende databits</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1 stopbit</translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation>%1 stopbits</translation>
    </message>
    <message>
        <source>unknown stop bits</source>
        <translation>onbekende stopbits</translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4</source>
        <translation>%1 baud, %2, %3, %4</translation>
    </message>
    <message>
        <source>no retries</source>
        <translation>geen nieuwe pogingen</translation>
    </message>
    <message>
        <source>Timeout %1 ms, %2</source>
        <translation>Time-out %1 ms, %2</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 baud</translation>
    </message>
    <message numerus="yes">
        <source>%n data bit(s)</source>
        <translation>
            <numerusform>%n databit</numerusform>
            <numerusform>%n databits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retry(ies)</source>
        <translation>
            <numerusform>%n nieuwe poging</numerusform>
            <numerusform>%n nieuwe pogingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MqttPage</name>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT-broker</translation>
    </message>
    <message>
        <source>Broker interfaces</source>
        <translation>Broker-interfaces</translation>
    </message>
    <message>
        <source>The broker listens nowhere.</source>
        <translation>De broker luistert nergens.</translation>
    </message>
    <message>
        <source>Client policies</source>
        <translation>Clientbeleid</translation>
    </message>
    <message>
        <source>Add a client policy</source>
        <translation>Clientbeleid toevoegen</translation>
    </message>
    <message>
        <source>Search by client, user or topic</source>
        <translation>Zoeken op client, gebruiker of topic</translation>
    </message>
    <message>
        <source>No client policy matches the search.</source>
        <translation>Geen clientbeleid komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>No client may log in.</source>
        <translation>Geen enkele client mag inloggen.</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Gebruiker %1</translation>
    </message>
    <message>
        <source>Publishes to %1 · subscribes to %2</source>
        <translation>Publiceert naar %1 · abonneert op %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete client policy</source>
        <translation>Clientbeleid verwijderen</translation>
    </message>
    <message>
        <source>Delete the policy of “%1”? That client can no longer sign in to the broker, and loses its connection if it is connected now.</source>
        <translation>Het beleid van “%1” verwijderen? Die client kan dan niet meer inloggen bij de broker en verliest zijn verbinding als hij nu verbonden is.</translation>
    </message>
    <message>
        <source>Delete the policy of %1</source>
        <translation>Het beleid van %1 verwijderen</translation>
    </message>
</context>
<context>
    <name>MqttPolicyPage</name>
    <message>
        <source>New client policy</source>
        <translation>Nieuw clientbeleid</translation>
    </message>
    <message>
        <source>Client policy</source>
        <translation>Clientbeleid</translation>
    </message>
    <message>
        <source>Save the policy of %1</source>
        <translation>Het beleid van %1 opslaan</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Client id</source>
        <translation>Client-id</translation>
    </message>
    <message>
        <source>Another policy has this client id already.</source>
        <translation>Een ander beleid heeft deze client-id al.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>May publish to</source>
        <translation>Mag publiceren naar</translation>
    </message>
    <message>
        <source>May subscribe to</source>
        <translation>Mag abonneren op</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>The new policy is not saved.</source>
        <translation>Het nieuwe beleid is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The changes to this policy are not saved.</source>
        <translation>De wijzigingen aan dit beleid zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>Loading the other client policies…</source>
        <translation>Overige clientbeleidsregels laden…</translation>
    </message>
</context>
<context>
    <name>NetworkInfo</name>
    <message>
        <source>The server&apos;s network interfaces could not be loaded.</source>
        <translation>De netwerkinterfaces van de server konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Het antwoord van de server vermeldt er geen.</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacePage</name>
    <message>
        <source>The server no longer lists this interface.</source>
        <translation>De server vermeldt deze interface niet meer.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>Administrative state</source>
        <translation>Beheerstatus</translation>
    </message>
    <message>
        <source>Link state</source>
        <translation>Verbindingsstatus</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Beheer</translation>
    </message>
    <message>
        <source>IPv4 addresses</source>
        <translation>IPv4-adressen</translation>
    </message>
    <message>
        <source>IPv6 addresses</source>
        <translation>IPv6-adressen</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>The Wi-Fi networks around could not be loaded.</source>
        <translation>De wifinetwerken in de buurt konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The network devices could not be loaded.</source>
        <translation>De netwerkapparaten konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The state of the server&apos;s network manager could not be loaded.</source>
        <translation>De toestand van het netwerkbeheer van de server kon niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>NetworkManagerPage</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” kon niet worden verzonden: de server is niet verbonden.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>De server</translation>
    </message>
    <message>
        <source>Switch networking on</source>
        <translation>Netwerk aanzetten</translation>
    </message>
    <message>
        <source>Switch networking off?</source>
        <translation>Netwerk uitzetten?</translation>
    </message>
    <message>
        <source>%1 drops all its network connections, wired and Wi-Fi. This app loses the server, and someone may have to be at the device to switch networking on again.</source>
        <translation>%1 verbreekt al zijn netwerkverbindingen, bekabeld en Wi-Fi. Deze app verliest de server en misschien moet iemand bij het apparaat zijn om het netwerk weer aan te zetten.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Uitzetten</translation>
    </message>
    <message>
        <source>Switch networking off</source>
        <translation>Netwerk uitzetten</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on</source>
        <translation>Wi-Fi aanzetten</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off?</source>
        <translation>Wi-Fi uitzetten?</translation>
    </message>
    <message>
        <source>%1 leaves its Wi-Fi networks. If this app reaches the server over Wi-Fi, it loses the server, and someone may have to be at the device to switch Wi-Fi on again.</source>
        <translation>%1 verlaat zijn Wi-Fi-netwerken. Als deze app de server via Wi-Fi bereikt, verliest hij de server en moet misschien iemand bij het apparaat zijn om Wi-Fi weer aan te zetten.</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off</source>
        <translation>Wi-Fi uitzetten</translation>
    </message>
    <message>
        <source>The network manager of this server is not available, so its network settings cannot be shown or changed here.</source>
        <translation>De netwerkbeheerder van deze server is niet beschikbaar, dus de netwerkinstellingen kunnen hier niet worden getoond of gewijzigd.</translation>
    </message>
    <message>
        <source>Networking</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Bekabeld</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsPage</name>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Network back-end: %1</source>
        <translation>Netwerkbackend: %1</translation>
    </message>
    <message>
        <source>Network back-end: %1 (not running)</source>
        <translation>Netwerkbackend: %1 (niet actief)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No network interface to show.</source>
        <translation>Geen netwerkinterface om te tonen.</translation>
    </message>
</context>
<context>
    <name>NetworkTexts</name>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Loopback</source>
        <translation>Loopback</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <source>Tunnel (TUN)</source>
        <translation>Tunnel (TUN)</translation>
    </message>
    <message>
        <source>Tunnel (TAP)</source>
        <translation>Tunnel (TAP)</translation>
    </message>
    <message>
        <source>Unknown kind</source>
        <translation>Onbekende soort</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Niet actief</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>Geen verbinding</translation>
    </message>
    <message>
        <source>Waiting for the link</source>
        <translation>Wachten op verbinding</translation>
    </message>
    <message>
        <source>Link partly up</source>
        <translation>Verbinding deels actief</translation>
    </message>
    <message>
        <source>Link up, no address</source>
        <translation>Verbinding actief, geen adres</translation>
    </message>
    <message>
        <source>Part of a bridge or bond</source>
        <translation>Onderdeel van een bridge of bond</translation>
    </message>
    <message>
        <source>Local address only</source>
        <translation>Alleen lokaal adres</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Waiting to be set up</source>
        <translation>Wacht om te worden ingesteld</translation>
    </message>
    <message>
        <source>Waiting for its settings</source>
        <translation>Wacht op instellingen</translation>
    </message>
    <message>
        <source>Being set up</source>
        <translation>Wordt ingesteld</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Ingesteld</translation>
    </message>
    <message>
        <source>Not managed</source>
        <translation>Niet beheerd</translation>
    </message>
    <message>
        <source>Setting up failed</source>
        <translation>Instellen mislukt</translation>
    </message>
    <message>
        <source>Going away</source>
        <translation>Verdwijnt</translation>
    </message>
    <message>
        <source>NetworkManager</source>
        <translation>NetworkManager</translation>
    </message>
    <message>
        <source>systemd-networkd</source>
        <translation>systemd-networkd</translation>
    </message>
    <message>
        <source>No network back-end</source>
        <translation>Geen netwerkbackend</translation>
    </message>
    <message>
        <source>Asleep: networking is off</source>
        <translation>Slaapstand: netwerk staat uit</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connected to the local network only</source>
        <translation>Alleen verbonden met het lokale netwerk</translation>
    </message>
    <message>
        <source>Connected to the site, without internet</source>
        <translation>Verbonden met het netwerk, zonder internet</translation>
    </message>
    <message>
        <source>Connected to the internet</source>
        <translation>Verbonden met internet</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Voorbereiden</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Waiting for a password</source>
        <translation>Wachten op een wachtwoord</translation>
    </message>
    <message>
        <source>Getting an address</source>
        <translation>Adres ophalen</translation>
    </message>
    <message>
        <source>Checking the connection</source>
        <translation>Verbinding controleren</translation>
    </message>
    <message>
        <source>Waiting for further connections</source>
        <translation>Wachten op verdere verbindingen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Ad hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>Toegangspunt</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Onbekende modus</translation>
    </message>
    <message>
        <source>An unknown error happened.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
    <message>
        <source>The server has no Wi-Fi.</source>
        <translation>De server heeft geen Wi-Fi.</translation>
    </message>
    <message>
        <source>The Wi-Fi network was not found.</source>
        <translation>Het Wi-Fi-netwerk is niet gevonden.</translation>
    </message>
    <message>
        <source>The network interface was not found.</source>
        <translation>De netwerkinterface is niet gevonden.</translation>
    </message>
    <message>
        <source>This interface cannot do that.</source>
        <translation>Deze interface kan dat niet.</translation>
    </message>
    <message>
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi staat uit.</translation>
    </message>
    <message>
        <source>Joining the Wi-Fi network failed. Check the password.</source>
        <translation>Verbinden met het Wi-Fi-netwerk is mislukt. Controleer het wachtwoord.</translation>
    </message>
    <message>
        <source>Networking is switched off.</source>
        <translation>Netwerk staat uit.</translation>
    </message>
    <message>
        <source>The server&apos;s network manager is not available.</source>
        <translation>De netwerkbeheerder van de server is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The settings are not valid.</source>
        <translation>De instellingen zijn niet geldig.</translation>
    </message>
    <message>
        <source>The server does not support this.</source>
        <translation>De server ondersteunt dit niet.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Joining the network…</source>
        <translation>Verbinden met het netwerk…</translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation>Wachtwoord controleren…</translation>
    </message>
    <message>
        <source>Getting an address…</source>
        <translation>Adres ophalen…</translation>
    </message>
    <message>
        <source>Joined; asking the device for its address…</source>
        <translation>Verbonden; het apparaat wordt om zijn adres gevraagd…</translation>
    </message>
    <message>
        <source>Sending the network to the device…</source>
        <translation>Netwerk naar het apparaat sturen…</translation>
    </message>
    <message>
        <source>2.4 GHz</source>
        <translation>2,4 GHz</translation>
    </message>
    <message>
        <source>5 GHz</source>
        <translation>5 GHz</translation>
    </message>
    <message>
        <source>6 GHz</source>
        <translation>6 GHz</translation>
    </message>
    <message>
        <source>Still missing: an address and a gateway.</source>
        <translation>Nog nodig: een adres en een gateway.</translation>
    </message>
    <message>
        <source>Still missing: an address.</source>
        <translation>Nog nodig: een adres.</translation>
    </message>
    <message>
        <source>Still missing: a gateway.</source>
        <translation>Nog nodig: een gateway.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Het adres is ongeldig.</translation>
    </message>
    <message>
        <source>The gateway is not a valid address.</source>
        <translation>De gateway is geen geldig adres.</translation>
    </message>
    <message>
        <source>The name server is not a valid address.</source>
        <translation>De naamserver is geen geldig adres.</translation>
    </message>
</context>
<context>
    <name>NewGroupDialog</name>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>There is a group of this name already.</source>
        <translation>Er bestaat al een groep met deze naam.</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Naam van de groep</translation>
    </message>
    <message>
        <source>First thing in it</source>
        <translation>Eerste apparaat erin</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Kies een apparaat</translation>
    </message>
    <message>
        <source>Loading the groups…</source>
        <translation>De groepen laden…</translation>
    </message>
</context>
<context>
    <name>NewRulePage</name>
    <message>
        <source>New rule</source>
        <translation>Nieuwe regel</translation>
    </message>
    <message>
        <source>No template fits this thing.</source>
        <translation>Geen sjabloon past bij dit apparaat.</translation>
    </message>
    <message>
        <source>No template fits the things of this server.</source>
        <translation>Geen sjabloon past bij de apparaten van deze server.</translation>
    </message>
    <message>
        <source>Create a rule by hand</source>
        <translation>Handmatig een regel maken</translation>
    </message>
</context>
<context>
    <name>NewZoneDialog</name>
    <message>
        <source>New zone</source>
        <translation>Nieuwe zone</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Name of the zone</source>
        <translation>Naam van de zone</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Thermostaten</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Kleppen</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Raamsensoren</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Binnensensoren</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Buitensensoren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>NfcHelper</name>
    <message>
        <source>NFC tag scanning is not available.</source>
        <translation>NFC-tags scannen is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Proprietary tag</source>
        <translation>Eigen tagtype</translation>
    </message>
    <message>
        <source>NFC tag type 1</source>
        <translation>NFC-tag type 1</translation>
    </message>
    <message>
        <source>NFC tag type 2</source>
        <translation>NFC-tag type 2</translation>
    </message>
    <message>
        <source>NFC tag type 3</source>
        <translation>NFC-tag type 3</translation>
    </message>
    <message>
        <source>NFC tag type 4</source>
        <translation>NFC-tag type 4</translation>
    </message>
    <message>
        <source>NFC tag type 4A</source>
        <translation>NFC-tag type 4A</translation>
    </message>
    <message>
        <source>NFC tag type 4B</source>
        <translation>NFC-tag type 4B</translation>
    </message>
    <message>
        <source>MIFARE tag</source>
        <translation>MIFARE-tag</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>NDEF</source>
        <translation>NDEF</translation>
    </message>
    <message>
        <source>Tag-specific</source>
        <translation>Tagspecifiek</translation>
    </message>
    <message>
        <source>The RFID tag UID could not be read.</source>
        <translation>De UID van de RFID-tag kon niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>NfcWritePage</name>
    <message>
        <source>Write NFC tag</source>
        <translation>NFC-tag schrijven</translation>
    </message>
    <message>
        <source>Writing the tag… Keep it close to the device.</source>
        <translation>Tag wordt geschreven… Houd hem dicht bij het apparaat.</translation>
    </message>
    <message>
        <source>The tag has been written.</source>
        <translation>De tag is geschreven.</translation>
    </message>
    <message>
        <source>The tag could not be written. Check that it is writable and large enough, then try again.</source>
        <translation>De tag kon niet worden geschreven. Controleer of hij beschrijfbaar en groot genoeg is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Waiting for a tag: hold it close to the device.</source>
        <translation>Wachten op een tag: houd hem dicht bij het apparaat.</translation>
    </message>
    <message>
        <source>Add the actions, then press “Write tag” and hold a tag close to the device.</source>
        <translation>Voeg de acties toe, druk dan op “Tag schrijven” en houd een tag dicht bij het apparaat.</translation>
    </message>
    <message>
        <source>This thing is no longer on the server.</source>
        <translation>Dit apparaat staat niet meer op de server.</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Actions on the tag</source>
        <translation>Acties op de tag</translation>
    </message>
    <message>
        <source>No actions yet. Add the ones the tag should run.</source>
        <translation>Nog geen acties. Voeg de acties toe die de tag moet uitvoeren.</translation>
    </message>
    <message>
        <source>Remove this action</source>
        <translation>Deze actie verwijderen</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Actie toevoegen</translation>
    </message>
    <message>
        <source>One of the values is a password. Anyone who holds a phone to the tag can read it.</source>
        <translation>Een van de waarden is een wachtwoord. Iedereen die een telefoon bij de tag houdt, kan het lezen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Write tag</source>
        <translation>Tag schrijven</translation>
    </message>
    <message>
        <source>This device has no NFC adapter switched on.</source>
        <translation>Dit apparaat heeft geen ingeschakelde NFC-adapter.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>Required tag size: %n byte(s)</source>
        <translation>
            <numerusform>Vereiste taggrootte: %n byte</numerusform>
            <numerusform>Vereiste taggrootte: %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NgwLanPage</name>
    <message>
        <source>Gateway LAN</source>
        <translation>Gateway-LAN</translation>
    </message>
    <message>
        <source>the LAN interface</source>
        <translation>de LAN-interface</translation>
    </message>
    <message>
        <source>The server could not change the gateway LAN.</source>
        <translation>De server kon het gateway-LAN niet wijzigen.</translation>
    </message>
    <message>
        <source>Run a local network of its own on the LAN interface</source>
        <translation>Een eigen lokaal netwerk op de LAN-interface draaien</translation>
    </message>
    <message>
        <source>Switch the LAN on</source>
        <translation>LAN aanzetten</translation>
    </message>
    <message>
        <source>Switch the gateway LAN off?</source>
        <translation>Gateway-LAN uitzetten?</translation>
    </message>
    <message>
        <source>The devices on %1 lose their network. If this app reaches the server through it, it loses the server.</source>
        <translation>De apparaten op %1 verliezen hun netwerk. Als deze app de server daarlangs bereikt, verliest hij de server.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Uitzetten</translation>
    </message>
    <message>
        <source>Switch the LAN off</source>
        <translation>LAN uitzetten</translation>
    </message>
    <message>
        <source>From the LAN, devices reach</source>
        <translation>Vanaf het LAN bereiken apparaten</translation>
    </message>
    <message>
        <source>Nothing of the server</source>
        <translation>Niets van de server</translation>
    </message>
    <message>
        <source>The server&apos;s own services</source>
        <translation>De eigen diensten van de server</translation>
    </message>
    <message>
        <source>All ports of the server</source>
        <translation>Alle poorten van de server</translation>
    </message>
    <message>
        <source>Access: %1</source>
        <translation>Toegang: %1</translation>
    </message>
    <message>
        <source>Open all ports?</source>
        <translation>Alle poorten openen?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach every service of the server, also those meant only for the home&apos;s own network and those without a login.</source>
        <translation>Elk apparaat op %1 kan dan elke dienst van de server bereiken, ook de diensten die alleen voor het eigen thuisnetwerk bedoeld zijn en die zonder inloggen.</translation>
    </message>
    <message>
        <source>Open all ports</source>
        <translation>Alle poorten openen</translation>
    </message>
    <message>
        <source>Share the server&apos;s internet connection with the LAN</source>
        <translation>De internetverbinding van de server delen met het LAN</translation>
    </message>
    <message>
        <source>Stop sharing the internet connection</source>
        <translation>Internetverbinding niet meer delen</translation>
    </message>
    <message>
        <source>Share the internet connection?</source>
        <translation>Internetverbinding delen?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach the internet through the server, and the internet traffic of the home&apos;s connection carries theirs too.</source>
        <translation>Elk apparaat op %1 kan dan via de server het internet op, en de internetverbinding van je huis draagt ook hun verkeer.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Share the internet connection</source>
        <translation>Internetverbinding delen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Indeling</translation>
    </message>
    <message>
        <source>LAN interface</source>
        <translation>LAN-interface</translation>
    </message>
    <message>
        <source>Internet through</source>
        <translation>Internet via</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subnet</translation>
    </message>
    <message>
        <source>Server&apos;s address</source>
        <translation>Adres van de server</translation>
    </message>
    <message>
        <source>Addresses handed out</source>
        <translation>Uitgegeven adressen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Ports of the server&apos;s services</source>
        <translation>Poorten van de serverdiensten</translation>
    </message>
    <message>
        <source>Loading the gateway LAN&apos;s configuration…</source>
        <translation>Configuratie van het gateway-LAN laden…</translation>
    </message>
</context>
<context>
    <name>NgwManager</name>
    <message>
        <source>The gateway LAN&apos;s configuration could not be loaded.</source>
        <translation>De configuratie van het gateway-LAN kon niet worden geladen.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>De server meldde: %1</translation>
    </message>
</context>
<context>
    <name>OneShotWatering</name>
    <message>
        <source>Water %1 once</source>
        <translation>%1 eenmalig water geven</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 tot %3</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>The server did not start the installation.</source>
        <translation>De server heeft de installatie niet gestart.</translation>
    </message>
    <message>
        <source>Install version %1 of “%2” on %3?</source>
        <translation>Versie %1 van “%2” installeren op %3?</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>de server</translation>
    </message>
    <message>
        <source>The server may restart while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>De server kan tijdens de installatie opnieuw opstarten: deze app verliest dan even de verbinding en het laden kan pauzeren tot de server terug is.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup” on the updates page.</source>
        <translation>Heeft de server geen recente back-up? Annuleer en maak er eerst een met “Back-up maken” op de pagina Updates.</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>De installatie kon niet worden verzonden: de server is niet verbonden.</translation>
    </message>
    <message>
        <source>The server no longer lists this package.</source>
        <translation>De server vermeldt dit pakket niet meer.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation>“%1” verwijderen?</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? What it does for the home stops.</source>
        <translation>“%1” van de server verwijderen? Wat het voor je huis doet, stopt dan.</translation>
    </message>
    <message>
        <source>The server removes the package.</source>
        <translation>De server verwijdert het pakket.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Wijzigingen</translation>
    </message>
    <message>
        <source>Update “%2” on %3 to version %1?</source>
        <translation>“%2” op %3 bijwerken naar versie %1?</translation>
    </message>
    <message>
        <source>Install “%1”?</source>
        <translation>“%1” installeren?</translation>
    </message>
    <message>
        <source>Update “%1”?</source>
        <translation>“%1” bijwerken?</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installeren</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 bijwerken</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pairing</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 Please try again.</source>
        <translation>%1 Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Signed in. Finishing the pairing…</source>
        <translation>Ingelogd. Koppelen wordt afgerond…</translation>
    </message>
    <message>
        <source>Loading the sign-in page…</source>
        <translation>Inlogpagina laden…</translation>
    </message>
    <message>
        <source>The sign-in page went on to an address that is no web page; it was not opened.</source>
        <translation>De inlogpagina ging verder naar een adres dat geen webpagina is; het is niet geopend.</translation>
    </message>
    <message>
        <source>The sign-in page could not be loaded here. Sign in in your browser instead.</source>
        <translation>De inlogpagina kon hier niet worden geladen. Log in plaats daarvan in via je browser.</translation>
    </message>
    <message>
        <source>Sign in on this page in your browser:</source>
        <translation>Log in op deze pagina in je browser:</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Openen in browser</translation>
    </message>
    <message>
        <source>The server gave no web page to sign in at, so nothing is opened.</source>
        <translation>De server gaf geen webpagina om in te loggen, dus er wordt niets geopend.</translation>
    </message>
    <message>
        <source>When the browser says the sign-in is done, paste the address it shows here:</source>
        <translation>Als de browser meldt dat het inloggen klaar is, plak je hier het adres dat hij toont:</translation>
    </message>
    <message>
        <source>This is not the address a finished sign-in ends on.</source>
        <translation>Dit is niet het adres waarop een voltooide aanmelding eindigt.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, encrypted.</source>
        <translation>Aanmeldpagina op %1, versleuteld.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, not encrypted: what you type here can be read on the network.</source>
        <translation>Aanmeldpagina op %1, niet versleuteld: wat u hier typt, kan op het netwerk worden gelezen.</translation>
    </message>
</context>
<context>
    <name>ParamEditor</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Minder</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>PeriodDialog</name>
    <message>
        <source>New period on %1</source>
        <translation>Nieuwe periode op %1</translation>
    </message>
    <message>
        <source>The period must end after it starts.</source>
        <translation>De periode moet eindigen na het begin.</translation>
    </message>
    <message>
        <source>The period overlaps another period of this day.</source>
        <translation>De periode overlapt een andere periode van deze dag.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PluginConfigManager</name>
    <message>
        <source>The plugin&apos;s settings could not be loaded.</source>
        <translation>De instellingen van de plug-in konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>PluginSettingsPage</name>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>De verbinding met de server is verbroken. Deze pagina wordt gesloten.</translation>
    </message>
    <message>
        <source>The plugin is no longer there. This page closes.</source>
        <translation>De plug-in is er niet meer. Deze pagina wordt gesloten.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Nothing was saved: the plugin&apos;s settings could not be loaded from the server.</source>
        <translation>Er is niets opgeslagen: de instellingen van de plug-in konden niet van de server worden geladen.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>De instellingen zijn niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>No settings to show.</source>
        <translation>Geen instellingen om te tonen.</translation>
    </message>
</context>
<context>
    <name>PluginsPage</name>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Plug-ins zoeken</translation>
    </message>
    <message>
        <source>No plugin matches the search.</source>
        <translation>Geen plug-in komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>No plugin of this server has settings.</source>
        <translation>Geen enkele plug-in van deze server heeft instellingen.</translation>
    </message>
    <message>
        <source>Loading plugins…</source>
        <translation>Plug-ins laden…</translation>
    </message>
</context>
<context>
    <name>PrivacyPolicyDialog</name>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
</context>
<context>
    <name>ProblemPage</name>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Can&apos;t use this server</source>
        <translation>Deze server kan niet worden gebruikt</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Terug naar de servers</translation>
    </message>
</context>
<context>
    <name>PushButtonPage</name>
    <message>
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>That did not work</source>
        <translation>Dat is niet gelukt</translation>
    </message>
    <message>
        <source>Press the button on your server</source>
        <translation>Druk op de knop van je server</translation>
    </message>
    <message>
        <source>The server did not confirm the button press.</source>
        <translation>De server heeft het indrukken van de knop niet bevestigd.</translation>
    </message>
    <message>
        <source>The server lets this device in once its button is pressed.</source>
        <translation>De server laat dit apparaat toe zodra de knop wordt ingedrukt.</translation>
    </message>
    <message>
        <source>Press the button over Bluetooth</source>
        <translation>Knop indrukken via Bluetooth</translation>
    </message>
    <message>
        <source>The button press was sent to the new server.</source>
        <translation>Het indrukken van de knop is naar de nieuwe server gestuurd.</translation>
    </message>
    <message>
        <source>The new server is still linked to this device over Bluetooth.</source>
        <translation>De nieuwe server is nog via Bluetooth met dit apparaat verbonden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Sign in with a password instead</source>
        <translation>In plaats daarvan inloggen met een wachtwoord</translation>
    </message>
</context>
<context>
    <name>RemoveThingDialog</name>
    <message>
        <source>Rules use this thing</source>
        <translation>Regels gebruiken dit apparaat</translation>
    </message>
    <message>
        <source>A rule this app does not list</source>
        <translation>Een regel die deze app niet toont</translation>
    </message>
    <message>
        <source>“%1” is used by these rules:</source>
        <translation>“%1” wordt gebruikt door deze regels:</translation>
    </message>
    <message>
        <source>Remove the rules together with the thing, or update them so that they no longer use it.</source>
        <translation>Verwijder de regels samen met het apparaat, of pas ze aan zodat ze het niet meer gebruiken.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update rules</source>
        <translation>Regels aanpassen</translation>
    </message>
    <message>
        <source>Remove with rules</source>
        <translation>Met regels verwijderen</translation>
    </message>
</context>
<context>
    <name>ReportProfilePage</name>
    <message>
        <source>Edit report profile</source>
        <translation>Rapportprofiel bewerken</translation>
    </message>
    <message>
        <source>New report profile</source>
        <translation>Nieuw rapportprofiel</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 opslaan</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 toevoegen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Afzender</translation>
    </message>
    <message>
        <source>The name the report is sent under</source>
        <translation>De naam waaronder het rapport wordt verzonden</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Ontvangers</translation>
    </message>
    <message>
        <source>E-mail addresses, separated by commas</source>
        <translation>E-mailadressen, gescheiden door komma&apos;s</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Omvat</translation>
    </message>
    <message>
        <source>All cars and chargers</source>
        <translation>Alle auto&apos;s en laadpalen</translation>
    </message>
    <message>
        <source>Chosen chargers</source>
        <translation>Gekozen laadpalen</translation>
    </message>
    <message>
        <source>Chosen cars</source>
        <translation>Gekozen auto&apos;s</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Per kwartaal</translation>
    </message>
    <message>
        <source>Every few days</source>
        <translation>Om de paar dagen</translation>
    </message>
    <message>
        <source>Send time</source>
        <translation>Verzendtijd</translation>
    </message>
    <message>
        <source>Nothing was sent: the server is not reachable or keeps no report profiles.</source>
        <translation>Er is niets verzonden: de server is niet bereikbaar of bewaart geen rapportprofielen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Days in a period</source>
        <translation>Dagen per periode</translation>
    </message>
    <message>
        <source>Counted from</source>
        <translation>Geteld vanaf</translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s), counted from %1.</source>
        <translation>
            <numerusform>Een rapport elke dag, geteld vanaf %1.</numerusform>
            <numerusform>Een rapport elke %n dagen, geteld vanaf %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s).</source>
        <translation>
            <numerusform>Een rapport elke dag.</numerusform>
            <numerusform>Een rapport elke %n dagen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RequestTracker</name>
    <message>
        <source>“%1” could not be sent: there is no connection to the server.</source>
        <translation>“%1” kon niet worden verzonden: er is geen verbinding met de server.</translation>
    </message>
    <message>
        <source>Sending “%1”…</source>
        <translation>“%1” verzenden…</translation>
    </message>
    <message>
        <source>Done: “%1”.</source>
        <translation>Klaar: “%1”.</translation>
    </message>
    <message>
        <source>“%1” was refused: %2</source>
        <translation>“%1” is geweigerd: %2</translation>
    </message>
    <message>
        <source>“%1” was refused; the server gave no reason.</source>
        <translation>“%1” is geweigerd; de server gaf geen reden.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered “%1”. It may not have been done.</source>
        <translation>De verbinding is verbroken voordat de server op “%1” antwoordde. Het is mogelijk niet uitgevoerd.</translation>
    </message>
    <message>
        <source>The server&apos;s answer to “%1” could not be read. It may not have been done.</source>
        <translation>Het antwoord van de server op “%1” kon niet worden gelezen. Het is mogelijk niet uitgevoerd.</translation>
    </message>
</context>
<context>
    <name>RfidEnrollmentPage</name>
    <message>
        <source>Present a new tag</source>
        <translation>Nieuwe tag aanbieden</translation>
    </message>
    <message>
        <source>The enrollment could not be started: there is no connection to the server.</source>
        <translation>Het registreren kon niet worden gestart: er is geen verbinding met de server.</translation>
    </message>
    <message>
        <source>The tag “%1” of %2 is registered.</source>
        <translation>De tag “%1” van %2 is geregistreerd.</translation>
    </message>
    <message>
        <source>The enrollment was cancelled; no tag was registered.</source>
        <translation>Het registreren is geannuleerd; er is geen tag geregistreerd.</translation>
    </message>
    <message>
        <source>No tag was presented in time; no tag was registered.</source>
        <translation>Er is niet op tijd een tag aangeboden; er is geen tag geregistreerd.</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Laadpaal</translation>
    </message>
    <message>
        <source>This server has no charger to present a tag at.</source>
        <translation>Deze server heeft geen laadpaal om een tag bij aan te bieden.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Hold the new tag to the reader of “%1”.</source>
        <translation>Houd de nieuwe tag bij de lezer van “%1”.</translation>
    </message>
    <message>
        <source>The charger waits without a time limit.</source>
        <translation>De laadpaal wacht zonder tijdslimiet.</translation>
    </message>
    <message>
        <source>The time is up; waiting for the server…</source>
        <translation>De tijd is om; wachten op de server…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Nog %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Another tag</source>
        <translation>Nog een tag</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>RfidManager</name>
    <message>
        <source>The RFID tags could not be loaded.</source>
        <translation>De RFID-tags konden niet worden geladen.</translation>
    </message>
    <message>
        <source>List the tags</source>
        <translation>Tags opsommen</translation>
    </message>
    <message>
        <source>The time limits could not be loaded.</source>
        <translation>De tijdslimieten konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Read the time limits</source>
        <translation>Tijdslimieten lezen</translation>
    </message>
</context>
<context>
    <name>RfidSettingsPage</name>
    <message>
        <source>RFID time limits</source>
        <translation>RFID-tijdslimieten</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Geen limiet</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Tijdslimieten</translation>
    </message>
    <message>
        <source>In seconds, from 1 to 86400; “No limit” (0) lets the server wait as long as it takes.</source>
        <translation>In seconden, van 1 tot 86400; “Geen limiet” (0) laat de server zo lang wachten als nodig is.</translation>
    </message>
    <message>
        <source>Plugging in</source>
        <translation>Aansluiten</translation>
    </message>
    <message>
        <source>An accepted tag&apos;s authorisation expires when no vehicle is plugged in within this time.</source>
        <translation>De autorisatie van een geaccepteerde tag vervalt als er binnen deze tijd geen auto wordt aangesloten.</translation>
    </message>
    <message>
        <source>Presenting a tag</source>
        <translation>Tag aanbieden</translation>
    </message>
    <message>
        <source>A plugged-in vehicle&apos;s authorisation expires when no valid tag is presented within this time.</source>
        <translation>De autorisatie van een aangesloten auto vervalt als er binnen deze tijd geen geldige tag wordt aangeboden.</translation>
    </message>
    <message>
        <source>Enrolling a new tag</source>
        <translation>Nieuwe tag registreren</translation>
    </message>
    <message>
        <source>A charger waits this long for a new tag to be presented.</source>
        <translation>Zo lang wacht een laadpaal tot er een nieuwe tag wordt aangeboden.</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Wijzigingen ongedaan maken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the time limits</source>
        <translation>Tijdslimieten opslaan</translation>
    </message>
    <message>
        <source>Loading the time limits…</source>
        <translation>Tijdslimieten laden…</translation>
    </message>
</context>
<context>
    <name>RfidTagFields</name>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Name of the tag</source>
        <translation>Naam van de tag</translation>
    </message>
    <message>
        <source>For example: Blue card</source>
        <translation>Bijvoorbeeld: blauwe kaart</translation>
    </message>
    <message>
        <source>May authorise charging</source>
        <translation>Mag laden autoriseren</translation>
    </message>
    <message>
        <source>Charging with this tag</source>
        <translation>Laden met deze tag</translation>
    </message>
    <message>
        <source>Eco: when energy is cheap or the sun shines</source>
        <translation>Eco: als stroom goedkoop is of de zon schijnt</translation>
    </message>
    <message>
        <source>Quick: at once</source>
        <translation>Snel: direct</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Maximaal</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fasen</translation>
    </message>
</context>
<context>
    <name>RfidTagPage</name>
    <message>
        <source>New RFID tag</source>
        <translation>Nieuwe RFID-tag</translation>
    </message>
    <message>
        <source>RFID tag</source>
        <translation>RFID-tag</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Tag toevoegen</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 wijzigen</translation>
    </message>
    <message>
        <source>Code of the tag</source>
        <translation>Code van de tag</translation>
    </message>
    <message>
        <source>As printed on the tag or card</source>
        <translation>Zoals gedrukt op de tag of kaart</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>RfidTagsPage</name>
    <message>
        <source>RFID tags</source>
        <translation>RFID-tags</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Add by code</source>
        <translation>Toevoegen via code</translation>
    </message>
    <message>
        <source>Present at a charger</source>
        <translation>Aanbieden bij een laadpaal</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Tijdslimieten</translation>
    </message>
    <message>
        <source>No RFID tag is registered on this server yet.</source>
        <translation>Er is nog geen RFID-tag geregistreerd op deze server.</translation>
    </message>
    <message>
        <source>This account has no RFID tag.</source>
        <translation>Dit account heeft geen RFID-tag.</translation>
    </message>
    <message>
        <source>Unnamed tag</source>
        <translation>Naamloze tag</translation>
    </message>
    <message>
        <source>authorises charging</source>
        <translation>autoriseert laden</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>uitgeschakeld</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Tag verwijderen</translation>
    </message>
    <message>
        <source>Remove the tag “%1”? It no longer authorises charging.</source>
        <translation>De tag “%1” verwijderen? Hij autoriseert dan geen laden meer.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
</context>
<context>
    <name>RfidTexts</name>
    <message>
        <source>The server finds something wrong with “%1”.</source>
        <translation>De server vindt iets mis met “%1”.</translation>
    </message>
    <message>
        <source>The server has no account of that name.</source>
        <translation>De server heeft geen account met die naam.</translation>
    </message>
    <message>
        <source>The server does not know this tag (any more).</source>
        <translation>De server kent deze tag niet (meer).</translation>
    </message>
    <message>
        <source>This tag is registered already.</source>
        <translation>Deze tag is al geregistreerd.</translation>
    </message>
    <message>
        <source>The server does not accept this charging profile.</source>
        <translation>De server accepteert dit laadprofiel niet.</translation>
    </message>
    <message>
        <source>The charger is waiting for a tag already.</source>
        <translation>De laadpaal wacht al op een tag.</translation>
    </message>
    <message>
        <source>The server knows no such enrollment (any more).</source>
        <translation>De server kent deze registratie niet (meer).</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>De server kon “%1” niet uitvoeren. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Eco-laden</translation>
    </message>
    <message>
        <source>Quick charging</source>
        <translation>Snelladen</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging, up to %1 A on %n phase(s)</source>
        <translation>
            <numerusform>Snelladen, tot %1 A op %n fase</numerusform>
            <numerusform>Snelladen, tot %1 A op %n fasen</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick charging, up to %1 A</source>
        <translation>Snelladen, tot %1 A</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging on %n phase(s)</source>
        <translation>
            <numerusform>Snelladen op %n fase</numerusform>
            <numerusform>Snelladen op %n fasen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleCompleteness</name>
    <message>
        <source>a name</source>
        <translation>een naam</translation>
    </message>
    <message>
        <source>what starts it (an event, a time or a condition) or “Can be run by hand”</source>
        <translation>wat de regel start (een gebeurtenis, een tijd of een voorwaarde) of “Handmatig uit te voeren”</translation>
    </message>
    <message>
        <source>an action</source>
        <translation>een actie</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Still missing: %1.</source>
        <translation>Nog ontbrekend: %1.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPage</name>
    <message>
        <source>New rule</source>
        <translation>Nieuwe regel</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Regel bewerken</translation>
    </message>
    <message>
        <source>This rule holds a comparison that this program cannot send, so it cannot be saved here.</source>
        <translation>Deze regel bevat een vergelijking die dit programma niet kan verzenden, dus hij kan hier niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Niet verbonden met de server.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>The changes to this rule are not saved.</source>
        <translation>De wijzigingen aan deze regel zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>All of these</source>
        <translation>Al deze</translation>
    </message>
    <message>
        <source>Any of these</source>
        <translation>Een van deze</translation>
    </message>
    <message>
        <source>How the conditions of this group join</source>
        <translation>Hoe de voorwaarden van deze groep samenhangen</translation>
    </message>
    <message>
        <source>No condition yet</source>
        <translation>Nog geen voorwaarde</translation>
    </message>
    <message>
        <source>Add a condition to this group</source>
        <translation>Een voorwaarde aan deze groep toevoegen</translation>
    </message>
    <message>
        <source>Add a group to this group</source>
        <translation>Een groep aan deze groep toevoegen</translation>
    </message>
    <message>
        <source>Remove this group</source>
        <translation>Deze groep verwijderen</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Deze voorwaarde verwijderen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Name of the rule</source>
        <translation>Naam van de regel</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Can be run by hand</source>
        <translation>Handmatig uit te voeren</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Only if</source>
        <translation>Alleen als</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>Een groep toevoegen</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Doen</translation>
    </message>
    <message>
        <source>Time spans</source>
        <translation>Tijdvakken</translation>
    </message>
    <message>
        <source>Points in time</source>
        <translation>Tijdstippen</translation>
    </message>
    <message>
        <source>When the condition no longer holds, do</source>
        <translation>Als de voorwaarde niet meer geldt, doe</translation>
    </message>
    <message>
        <source>Loading this rule…</source>
        <translation>Deze regel laden…</translation>
    </message>
    <message>
        <source>This rule is no longer on the server.</source>
        <translation>Deze regel staat niet meer op de server.</translation>
    </message>
</context>
<context>
    <name>RuleFiller</name>
    <message>
        <source>Which ones start the rule?</source>
        <translation>Welke starten de regel?</translation>
    </message>
    <message>
        <source>Which one starts the rule?</source>
        <translation>Welke start de regel?</translation>
    </message>
    <message>
        <source>Which ones does the rule look at?</source>
        <translation>Naar welke kijkt de regel?</translation>
    </message>
    <message>
        <source>Which one does the rule look at?</source>
        <translation>Naar welke kijkt de regel?</translation>
    </message>
    <message>
        <source>Which ones should act?</source>
        <translation>Welke moeten iets doen?</translation>
    </message>
    <message>
        <source>Which one should act?</source>
        <translation>Welke moet iets doen?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 van %2 (%3)</translation>
    </message>
    <message>
        <source>any %1</source>
        <translation>een van de %1</translation>
    </message>
    <message>
        <source>A thing</source>
        <translation>Een apparaat</translation>
    </message>
    <message>
        <source>Which buttons start the rule when pressed?</source>
        <translation>Welke knoppen starten de regel als ze worden ingedrukt?</translation>
    </message>
    <message>
        <source>Which button starts the rule when pressed?</source>
        <translation>Welke knop start de regel als die wordt ingedrukt?</translation>
    </message>
    <message>
        <source>Which switches start the rule when switched?</source>
        <translation>Welke schakelaars starten de regel als ze worden omgezet?</translation>
    </message>
    <message>
        <source>Which switch starts the rule when switched?</source>
        <translation>Welke schakelaar start de regel als die wordt omgezet?</translation>
    </message>
</context>
<context>
    <name>RuleManager</name>
    <message>
        <source>This rule could not be loaded whole.</source>
        <translation>Deze regel kon niet volledig worden geladen.</translation>
    </message>
    <message>
        <source>The rules could not be loaded.</source>
        <translation>De regels konden niet worden geladen.</translation>
    </message>
    <message numerus="yes">
        <source>%n rule(s) could not be loaded whole.</source>
        <translation>
            <numerusform>%n regel kon niet volledig worden geladen.</numerusform>
            <numerusform>%n regels konden niet volledig worden geladen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulePartDialog</name>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Add an event</source>
        <translation>Een gebeurtenis toevoegen</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Een voorwaarde toevoegen</translation>
    </message>
    <message>
        <source>Add an action</source>
        <translation>Een actie toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Every thing of a kind</source>
        <translation>Alle apparaten van een soort</translation>
    </message>
    <message>
        <source>Kind of thing</source>
        <translation>Soort apparaat</translation>
    </message>
    <message>
        <source>Choose a kind of thing</source>
        <translation>Kies een soort apparaat</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Kies een apparaat</translation>
    </message>
    <message>
        <source>Choose an event</source>
        <translation>Kies een gebeurtenis</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Kies een status</translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation>Kies een actie</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Vergeleken met</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>een waarde</translation>
    </message>
    <message>
        <source>another thing&apos;s state</source>
        <translation>de status van een ander apparaat</translation>
    </message>
    <message>
        <source>Choose the other thing</source>
        <translation>Kies het andere apparaat</translation>
    </message>
    <message>
        <source>Other thing</source>
        <translation>Ander apparaat</translation>
    </message>
    <message>
        <source>Choose its state</source>
        <translation>Kies de status ervan</translation>
    </message>
    <message>
        <source>Other thing&apos;s state</source>
        <translation>Status van het andere apparaat</translation>
    </message>
    <message>
        <source>Only when %1 is</source>
        <translation>Alleen als %1 is</translation>
    </message>
    <message>
        <source>a fixed value</source>
        <translation>een vaste waarde</translation>
    </message>
    <message>
        <source>the event&apos;s value</source>
        <translation>de waarde van de gebeurtenis</translation>
    </message>
    <message>
        <source>a thing&apos;s state</source>
        <translation>de status van een apparaat</translation>
    </message>
    <message>
        <source>Where %1 comes from</source>
        <translation>Waar %1 vandaan komt</translation>
    </message>
    <message>
        <source>Choose the event&apos;s value</source>
        <translation>Kies de waarde van de gebeurtenis</translation>
    </message>
    <message>
        <source>Event value</source>
        <translation>Waarde van de gebeurtenis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>RulePartRow</name>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
</context>
<context>
    <name>RulePartTexts</name>
    <message>
        <source>Unknown thing</source>
        <translation>Onbekend apparaat</translation>
    </message>
    <message>
        <source>Things of another kind</source>
        <translation>Apparaten van een andere soort</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Laadpalen</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Slimme meters</translation>
    </message>
    <message>
        <source>Any %1: %2</source>
        <translation>Een van de %1: %2</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>onbekende gebeurtenis</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>onbekende status</translation>
    </message>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source> and </source>
        <translation> en </translation>
    </message>
    <message>
        <source>unknown action</source>
        <translation>onbekende actie</translation>
    </message>
    <message>
        <source>from the event</source>
        <translation>uit de gebeurtenis</translation>
    </message>
    <message>
        <source>from the event&apos;s %1</source>
        <translation>uit %1 van de gebeurtenis</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>uit %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>unknown repetition</source>
        <translation>onbekende herhaling</translation>
    </message>
    <message>
        <source>once</source>
        <translation>eenmalig</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>elk uur</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>elke dag</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>elke week</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>elke maand</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>elk jaar</translation>
    </message>
    <message>
        <source>At %1, %2</source>
        <translation>Om %1, %2</translation>
    </message>
    <message>
        <source>The rule&apos;s id is not valid.</source>
        <translation>De id van de regel is niet geldig.</translation>
    </message>
    <message>
        <source>The server does not know this rule.</source>
        <translation>De server kent deze regel niet.</translation>
    </message>
    <message>
        <source>A thing of the rule does not exist.</source>
        <translation>Een apparaat van de regel bestaat niet.</translation>
    </message>
    <message>
        <source>An event of the rule does not exist.</source>
        <translation>Een gebeurtenis van de regel bestaat niet.</translation>
    </message>
    <message>
        <source>A state of the rule does not exist.</source>
        <translation>Een status van de regel bestaat niet.</translation>
    </message>
    <message>
        <source>An action of the rule does not exist.</source>
        <translation>Een actie van de regel bestaat niet.</translation>
    </message>
    <message>
        <source>A parameter of the rule is not valid.</source>
        <translation>Een parameter van de regel is niet geldig.</translation>
    </message>
    <message>
        <source>The rule is not built correctly.</source>
        <translation>De regel is niet correct opgebouwd.</translation>
    </message>
    <message>
        <source>A parameter of the rule is missing.</source>
        <translation>Er ontbreekt een parameter van de regel.</translation>
    </message>
    <message>
        <source>An action parameter is not valid.</source>
        <translation>Een actieparameter is niet geldig.</translation>
    </message>
    <message>
        <source>A value of the condition is not valid.</source>
        <translation>Een waarde van de voorwaarde is niet geldig.</translation>
    </message>
    <message>
        <source>The types of the rule do not match.</source>
        <translation>De typen van de regel komen niet overeen.</translation>
    </message>
    <message>
        <source>The rule cannot be run by hand.</source>
        <translation>De regel kan niet handmatig worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The times of the rule are not valid.</source>
        <translation>De tijden van de regel zijn niet geldig.</translation>
    </message>
    <message>
        <source>The repetition of the rule is not valid.</source>
        <translation>De herhaling van de regel is niet geldig.</translation>
    </message>
    <message>
        <source>A period of the rule is not valid.</source>
        <translation>Een periode van de regel is niet geldig.</translation>
    </message>
    <message>
        <source>A time of the rule is not valid.</source>
        <translation>Een tijd van de regel is niet geldig.</translation>
    </message>
    <message>
        <source>An action takes a value from an event, which this rule cannot give.</source>
        <translation>Een actie neemt een waarde uit een gebeurtenis die deze regel niet kan leveren.</translation>
    </message>
    <message>
        <source>The rule has no exit actions.</source>
        <translation>De regel heeft geen eindacties.</translation>
    </message>
    <message>
        <source>An interface of the rule does not exist.</source>
        <translation>Een interface van de regel bestaat niet.</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <translation>%1, %2 %3 %4</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>From %1 for %n minute(s), %2</source>
        <translation>
            <numerusform>Vanaf %1 gedurende %n minuut, %2</numerusform>
            <numerusform>Vanaf %1 gedurende %n minuten, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a value</source>
        <translation>een waarde</translation>
    </message>
    <message>
        <source>Every thing that can alert</source>
        <translation>Elk apparaat dat kan waarschuwen</translation>
    </message>
    <message>
        <source>Every closable thing</source>
        <translation>Elk afsluitbaar apparaat</translation>
    </message>
    <message>
        <source>Every awning</source>
        <translation>Elk zonnescherm</translation>
    </message>
    <message>
        <source>Every blind</source>
        <translation>Elke jaloezie</translation>
    </message>
    <message>
        <source>Every shutter</source>
        <translation>Elk rolluik</translation>
    </message>
    <message>
        <source>Every garage door</source>
        <translation>Elke garagedeur</translation>
    </message>
    <message>
        <source>Every cleaning robot</source>
        <translation>Elke robotstofzuiger</translation>
    </message>
    <message>
        <source>Every powered thing</source>
        <translation>Elk aan/uit-apparaat</translation>
    </message>
    <message>
        <source>Every light</source>
        <translation>Elke lamp</translation>
    </message>
    <message>
        <source>Every dimmable light</source>
        <translation>Elke dimbare lamp</translation>
    </message>
    <message>
        <source>Every color temperature light</source>
        <translation>Elke lamp met kleurtemperatuur</translation>
    </message>
    <message>
        <source>Every color light</source>
        <translation>Elke kleurenlamp</translation>
    </message>
    <message>
        <source>Every irrigation system</source>
        <translation>Elke beregeningsinstallatie</translation>
    </message>
    <message>
        <source>Every ventilation unit</source>
        <translation>Elke ventilatie-unit</translation>
    </message>
    <message>
        <source>Every power switch</source>
        <translation>Elke aan/uit-schakelaar</translation>
    </message>
    <message>
        <source>Every EV charger</source>
        <translation>Elke laadpaal</translation>
    </message>
    <message>
        <source>Every heater</source>
        <translation>Elke verwarming</translation>
    </message>
    <message>
        <source>Every cooling unit</source>
        <translation>Elk koelapparaat</translation>
    </message>
    <message>
        <source>Every media controller</source>
        <translation>Elke mediabediening</translation>
    </message>
    <message>
        <source>Every media player</source>
        <translation>Elke mediaspeler</translation>
    </message>
    <message>
        <source>Every navigation pad</source>
        <translation>Elk navigatiepad</translation>
    </message>
    <message>
        <source>Every user access control system</source>
        <translation>Elk toegangscontrolesysteem voor gebruikers</translation>
    </message>
    <message>
        <source>Every fingerprint reader</source>
        <translation>Elke vingerafdruklezer</translation>
    </message>
    <message>
        <source>Every notification service</source>
        <translation>Elke meldingsdienst</translation>
    </message>
    <message>
        <source>Every outgoing event</source>
        <translation>Elke uitgaande gebeurtenis</translation>
    </message>
    <message>
        <source>Every power socket</source>
        <translation>Elk stopcontact</translation>
    </message>
    <message>
        <source>Every smart lock</source>
        <translation>Elk slim slot</translation>
    </message>
    <message>
        <source>Every thermostat</source>
        <translation>Elke thermostaat</translation>
    </message>
    <message>
        <source>Every speaker</source>
        <translation>Elke luidspreker</translation>
    </message>
    <message>
        <source>Every thing of another kind</source>
        <translation>Elk apparaat van een andere soort</translation>
    </message>
    <message>
        <source>Every thing of the kind “%1”</source>
        <translation>Elk apparaat van de soort ‘%1’</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <comment>an action, a parameter and its value</comment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an action and the value it sets</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>an action and where the value it sets comes from</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>RuleRequests</name>
    <message>
        <source>“%1” cannot be changed here: it uses a condition this app does not know.</source>
        <translation>“%1” kan hier niet worden gewijzigd: er wordt een voorwaarde gebruikt die deze app niet kent.</translation>
    </message>
    <message>
        <source>Remove rule</source>
        <translation>Regel verwijderen</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>“%1” van de server verwijderen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>“%1” is not loaded whole, so it cannot be changed here.</source>
        <translation>‘%1’ is niet volledig geladen en kan hier dus niet worden gewijzigd.</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Could not be loaded whole</source>
        <translation>Kon niet volledig worden geladen</translation>
    </message>
</context>
<context>
    <name>RulesView</name>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nieuwe regel</translation>
    </message>
    <message>
        <source>This server has no rules yet.</source>
        <translation>Deze server heeft nog geen regels.</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Regels laden…</translation>
    </message>
</context>
<context>
    <name>SceneTile</name>
    <message>
        <source>Scene not found</source>
        <translation>Scène niet gevonden</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Niet verbonden met de server.</translation>
    </message>
    <message>
        <source>“%1” was sent to the server.</source>
        <translation>“%1” is naar de server gestuurd.</translation>
    </message>
    <message>
        <source>No rule of this server can be run by hand.</source>
        <translation>Geen enkele regel van deze server kan handmatig worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Regels laden…</translation>
    </message>
</context>
<context>
    <name>ScriptEditorPage</name>
    <message>
        <source>New script</source>
        <translation>Nieuw script</translation>
    </message>
    <message>
        <source>The server does not know this script any more.</source>
        <translation>De server kent dit script niet meer.</translation>
    </message>
    <message>
        <source>The server did not take the script.</source>
        <translation>De server heeft het script niet aangenomen.</translation>
    </message>
    <message>
        <source>The server failed to store the script.</source>
        <translation>De server kon het script niet opslaan.</translation>
    </message>
    <message>
        <source>The server has this version already.</source>
        <translation>De server heeft deze versie al.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Niet verbonden met de server.</translation>
    </message>
    <message>
        <source>Deploying…</source>
        <translation>Activeren…</translation>
    </message>
    <message>
        <source>Deployed.</source>
        <translation>Geactiveerd.</translation>
    </message>
    <message>
        <source>The script could not be loaded. %1</source>
        <translation>Het script kon niet worden geladen. %1</translation>
    </message>
    <message>
        <source>Name of the script</source>
        <translation>Naam van het script</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>This is your autosaved version, which is not deployed yet.</source>
        <translation>Dit is je automatisch opgeslagen versie, die nog niet is geactiveerd.</translation>
    </message>
    <message>
        <source>Load the deployed version</source>
        <translation>Geactiveerde versie laden</translation>
    </message>
    <message>
        <source>Replace your autosaved edits with the version deployed on the server? Your edits are lost.</source>
        <translation>Je automatisch opgeslagen bewerkingen vervangen door de versie die op de server is geactiveerd? Je bewerkingen gaan verloren.</translation>
    </message>
    <message>
        <source>Discard edits</source>
        <translation>Bewerkingen verwerpen</translation>
    </message>
    <message>
        <source>Loading the script…</source>
        <translation>Script laden…</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>The script&apos;s output shows here.</source>
        <translation>De uitvoer van het script verschijnt hier.</translation>
    </message>
    <message>
        <source>Load the script</source>
        <translation>Script laden</translation>
    </message>
    <message>
        <source>Add the script</source>
        <translation>Script toevoegen</translation>
    </message>
    <message>
        <source>Rename the script</source>
        <translation>Naam van script wijzigen</translation>
    </message>
    <message>
        <source>Store the script</source>
        <translation>Script opslaan</translation>
    </message>
</context>
<context>
    <name>ScriptManager</name>
    <message>
        <source>The scripts could not be loaded.</source>
        <translation>De scripts konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>ScriptsPage</name>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>The server does not know this script.</source>
        <translation>De server kent dit script niet.</translation>
    </message>
    <message>
        <source>The script is not valid.</source>
        <translation>Het script is niet geldig.</translation>
    </message>
    <message>
        <source>The server failed.</source>
        <translation>Er is een fout opgetreden op de server.</translation>
    </message>
    <message>
        <source>Search scripts</source>
        <translation>Scripts zoeken</translation>
    </message>
    <message>
        <source>New script</source>
        <translation>Nieuw script</translation>
    </message>
    <message>
        <source>Loading scripts…</source>
        <translation>Scripts laden…</translation>
    </message>
    <message>
        <source>No script matches the search.</source>
        <translation>Geen script komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>This server has no scripts yet.</source>
        <translation>Deze server heeft nog geen scripts.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation>Script verwijderen</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? It stops running there.</source>
        <translation>“%1” van de server verwijderen? Het script draait daar dan niet meer.</translation>
    </message>
    <message>
        <source>Rename script</source>
        <translation>Naam van script wijzigen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>SensorTile</name>
    <message>
        <source>Sensor not found</source>
        <translation>Sensor niet gevonden</translation>
    </message>
</context>
<context>
    <name>ServerConfigurationPage</name>
    <message>
        <source>Server configuration</source>
        <translation>Serverconfiguratie</translation>
    </message>
    <message>
        <source>End the remote connection</source>
        <translation>Externe verbinding beëindigen</translation>
    </message>
    <message>
        <source>Stop reaching this server through the remote proxy? Apps that connect from elsewhere lose the connection.</source>
        <translation>Deze server niet meer via de externe proxy bereiken? Apps die van elders verbinden, verliezen de verbinding.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servernaam</translation>
    </message>
    <message>
        <source>Debug server</source>
        <translation>Debugserver</translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation>Externe verbinding</translation>
    </message>
    <message>
        <source>Reachable through the remote proxy</source>
        <translation>Bereikbaar via de externe proxy</translation>
    </message>
    <message>
        <source>Through %1, port %2, encrypted and with a login.</source>
        <translation>Via %1, poort %2, versleuteld en met inloggen.</translation>
    </message>
    <message>
        <source>This edition names no remote proxy.</source>
        <translation>Deze editie noemt geen externe proxy.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>No TCP listener.</source>
        <translation>Geen TCP-verbindingspunt.</translation>
    </message>
    <message>
        <source>WebSocket</source>
        <translation>WebSocket</translation>
    </message>
    <message>
        <source>No WebSocket listener.</source>
        <translation>Geen WebSocket-verbindingspunt.</translation>
    </message>
    <message>
        <source>Web servers</source>
        <translation>Webservers</translation>
    </message>
    <message>
        <source>No web server.</source>
        <translation>Geen webserver.</translation>
    </message>
</context>
<context>
    <name>ServerDebugManager</name>
    <message>
        <source>The server&apos;s logging categories could not be loaded.</source>
        <translation>De logcategorieën van de server konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>ServerLogPage</name>
    <message>
        <source>Server log</source>
        <translation>Serverlogboek</translation>
    </message>
    <message>
        <source>Search the entries loaded so far</source>
        <translation>Zoeken in de tot nu toe geladen items</translation>
    </message>
    <message>
        <source>No entry loaded so far matches the search.</source>
        <translation>Geen tot nu toe geladen item komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>The server has logged nothing yet.</source>
        <translation>De server heeft nog niets gelogd.</translation>
    </message>
    <message>
        <source>Loading the server&apos;s log…</source>
        <translation>Logboek van de server laden…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Deze server biedt zijn logboek niet aan.</translation>
    </message>
</context>
<context>
    <name>ServerLoggingPage</name>
    <message>
        <source>Server logging</source>
        <translation>Serverlogging</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Filter categories</source>
        <translation>Categorieën filteren</translation>
    </message>
    <message>
        <source>No category matches the filter.</source>
        <translation>Geen categorie komt overeen met het filter.</translation>
    </message>
    <message>
        <source>The server lists no logging categories.</source>
        <translation>De server vermeldt geen logcategorieën.</translation>
    </message>
    <message>
        <source>This server offers no logging categories to change from here.</source>
        <translation>Deze server biedt geen logcategorieën aan die van hieruit te wijzigen zijn.</translation>
    </message>
</context>
<context>
    <name>ServerMainView</name>
    <message>
        <source>Server settings</source>
        <translation>Serverinstellingen</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Serverlogboek</translation>
    </message>
    <message>
        <source>Air conditioning</source>
        <translation>Klimaatregeling</translation>
    </message>
    <message>
        <source>Charging reports</source>
        <translation>Laadrapporten</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>EV dashboard</source>
        <translation>EV-dashboard</translation>
    </message>
    <message>
        <source>RFID tags</source>
        <translation>RFID-tags</translation>
    </message>
    <message>
        <source>Gateway LAN</source>
        <translation>Gateway-LAN</translation>
    </message>
    <message>
        <source>Main views…</source>
        <translation>Hoofdweergaven…</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Thema…</translation>
    </message>
    <message>
        <source>Leave this server</source>
        <translation>Deze server verlaten</translation>
    </message>
    <message>
        <source>Connected again. Loading…</source>
        <translation>Weer verbonden. Laden…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Nu proberen</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Reconnected to %1 at %2 (was %3).</source>
        <translation>Opnieuw verbonden met %1 op %2 (was %3).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbonden met %1</translation>
    </message>
</context>
<context>
    <name>ServerSettingsPage</name>
    <message>
        <source>Server settings</source>
        <translation>Serverinstellingen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Zigbee</source>
        <translation>Zigbee</translation>
    </message>
    <message>
        <source>Z-Wave</source>
        <translation>Z-Wave</translation>
    </message>
    <message>
        <source>Modbus RTU</source>
        <translation>Modbus RTU</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>Serverconfiguratie</translation>
    </message>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT-broker</translation>
    </message>
    <message>
        <source>Server logging</source>
        <translation>Serverlogging</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Ontwikkelaarstools</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>There is nothing to set up on this server yet.</source>
        <translation>Er is nog niets in te stellen op deze server.</translation>
    </message>
</context>
<context>
    <name>ServersDrawer</name>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nieuwe verbinding</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Remove this server</source>
        <translation>Deze server verwijderen</translation>
    </message>
    <message>
        <source>this connection</source>
        <translation>deze verbinding</translation>
    </message>
    <message>
        <source>Add a server</source>
        <translation>Een server toevoegen</translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Connect to a server</source>
        <translation>Verbinden met een server</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Thema…</translation>
    </message>
    <message>
        <source>Enter an address like zintus://192.168.0.10:2222, ws://server:4444, host:port or tunnels://proxy:port?uuid=server-uuid.</source>
        <translation>Voer een adres in zoals zintus://192.168.0.10:2222, ws://server:4444, host:poort of tunnels://proxy:poort?uuid=server-uuid.</translation>
    </message>
    <message>
        <source>The server&apos;s uuid looks like 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</source>
        <translation>De uuid van de server ziet eruit als 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</translation>
    </message>
    <message>
        <source>Enter the proxy&apos;s host name or IP address and its port.</source>
        <translation>Voer de hostnaam of het IP-adres van de proxy en de poort in.</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servers</translation>
    </message>
    <message>
        <source>Searching this network for servers…</source>
        <translation>Dit netwerk wordt doorzocht op servers…</translation>
    </message>
    <message>
        <source>Already open under Servers in the menu</source>
        <translation>Al geopend onder Servers in het menu</translation>
    </message>
    <message>
        <source>Found on this network</source>
        <translation>Gevonden op dit netwerk</translation>
    </message>
    <message>
        <source>Not found on this network yet</source>
        <translation>Nog niet gevonden op dit netwerk</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Bekend</translation>
    </message>
    <message>
        <source>Unnamed server</source>
        <translation>Naamloze server</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>An encrypted connection to this server exists</source>
        <translation>Er bestaat een versleutelde verbinding met deze server</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>zintus://192.168.0.10:2222</source>
        <translation>zintus://192.168.0.10:2222</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>A zintu://, zintus://, ws:// or wss:// address, or a tunnel through a remote proxy as tunnels://proxy:port?uuid=server-uuid. A host alone connects encrypted (zintus://); without a port the server&apos;s usual one is taken (2222, or 4444 for ws:// and wss://).</source>
        <translation>Een zintu://-, zintus://-, ws://- of wss://-adres, of een tunnel via een externe proxy als tunnels://proxy:poort?uuid=server-uuid. Alleen een host verbindt versleuteld (zintus://); zonder poort wordt de gebruikelijke poort van de server genomen (2222, of 4444 voor ws:// en wss://).</translation>
    </message>
    <message>
        <source>Set up a new server&apos;s Wi-Fi</source>
        <translation>Wi-Fi van een nieuwe server instellen</translation>
    </message>
    <message>
        <source>Through a remote proxy</source>
        <translation>Via een externe proxy</translation>
    </message>
    <message>
        <source>A remote proxy joins this device to a server that it cannot reach directly. The proxy sees the whole session: only the link to the proxy can be encrypted.</source>
        <translation>Een externe proxy verbindt dit apparaat met een server die het niet rechtstreeks kan bereiken. De proxy ziet de hele sessie: alleen de verbinding naar de proxy kan worden versleuteld.</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxyadres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation>proxy.example.com</translation>
    </message>
    <message>
        <source>2213</source>
        <translation>2213</translation>
    </message>
    <message>
        <source>The server&apos;s uuid</source>
        <translation>De uuid van de server</translation>
    </message>
    <message>
        <source>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</source>
        <translation>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</translation>
    </message>
    <message>
        <source>Encrypted link to the proxy</source>
        <translation>Versleutelde verbinding naar de proxy</translation>
    </message>
    <message>
        <source>Connect through the proxy</source>
        <translation>Verbinden via de proxy</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Set up the server</source>
        <translation>De server instellen</translation>
    </message>
    <message>
        <source>The server did not create the user (%1).</source>
        <translation>De server heeft de gebruiker niet aangemaakt (%1).</translation>
    </message>
    <message>
        <source>The user was created, but signing in failed.</source>
        <translation>De gebruiker is aangemaakt, maar het inloggen is mislukt.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>This server has no users yet. Create the first one; it can manage the server.</source>
        <translation>Deze server heeft nog geen gebruikers. Maak de eerste aan; die kan de server beheren.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Wachtwoord herhalen</translation>
    </message>
    <message>
        <source>The passwords differ.</source>
        <translation>De wachtwoorden zijn niet gelijk.</translation>
    </message>
    <message>
        <source>Create user</source>
        <translation>Gebruiker aanmaken</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Gebruik in plaats daarvan de knop op de server</translation>
    </message>
</context>
<context>
    <name>StateBarsChart</name>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>StateTile</name>
    <message>
        <source>State not found</source>
        <translation>Status niet gevonden</translation>
    </message>
</context>
<context>
    <name>StateTimeline</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SupportPage</name>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>No mail service is set up in this program, so support requests cannot be sent from here.</source>
        <translation>In dit programma is geen maildienst ingesteld, dus ondersteuningsverzoeken kunnen hier niet worden verzonden.</translation>
    </message>
    <message>
        <source>Your request went out. Support will answer by e-mail.</source>
        <translation>Je verzoek is verzonden. Ondersteuning antwoordt per e-mail.</translation>
    </message>
    <message>
        <source>Your request could not be sent. Please try again later.</source>
        <translation>Je verzoek kon niet worden verzonden. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>%1 support request</source>
        <translation>Ondersteuningsverzoek %1</translation>
    </message>
    <message>
        <source>Describe what happened. The app adds its version and the server&apos;s name, version and id.</source>
        <translation>Beschrijf wat er is gebeurd. De app voegt zijn versie en de naam, versie en id van de server toe.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Je e-mailadres</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Je bericht</translation>
    </message>
    <message>
        <source>Attach picture</source>
        <translation>Afbeelding bijvoegen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
</context>
<context>
    <name>SystemController</name>
    <message>
        <source>The packages could not be loaded.</source>
        <translation>De pakketten konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The repositories could not be loaded.</source>
        <translation>De repositories konden niet worden geladen.</translation>
    </message>
    <message>
        <source>What the server lets be managed from here could not be loaded.</source>
        <translation>Wat de server van hieruit laat beheren, kon niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>the server could not do it.</source>
        <translation>de server kon het niet uitvoeren.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Aan/uit</translation>
    </message>
    <message>
        <source>This server cannot be restarted or switched off from here.</source>
        <translation>Deze server kan hier niet opnieuw worden opgestart of uitgeschakeld.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Restart the server software? The server is away for a moment.</source>
        <translation>De serversoftware herstarten? De server is even niet bereikbaar.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Opnieuw opstarten</translation>
    </message>
    <message>
        <source>Reboot the server&apos;s device? It is away until it has started again.</source>
        <translation>Het apparaat van de server opnieuw opstarten? Het is niet bereikbaar tot het weer is opgestart.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Shut the server&apos;s device down? It stays off until someone switches it on.</source>
        <translation>Het apparaat van de server uitschakelen? Het blijft uit tot iemand het weer aanzet.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Fabrieksreset</translation>
    </message>
    <message>
        <source>Reset the server to its factory settings? Every thing, rule, user and setting on it is erased.</source>
        <translation>De server terugzetten naar de fabrieksinstellingen? Alle apparaten, regels, gebruikers en instellingen erop worden gewist.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Search by city or offset, such as UTC+1</source>
        <translation>Zoeken op stad of verschil, zoals UTC+1</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Automatisch instellen</translation>
    </message>
    <message>
        <source>The server does not let its clock be set from here.</source>
        <translation>De server staat niet toe dat de klok hier wordt ingesteld.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Niet gemeld</translation>
    </message>
    <message>
        <source>Set the server&apos;s clock</source>
        <translation>De klok van de server instellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Klok instellen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
</context>
<context>
    <name>TagUidScanEntry</name>
    <message>
        <source>Cancel scan</source>
        <translation>Scannen annuleren</translation>
    </message>
    <message>
        <source>Scan tag</source>
        <translation>Tag scannen</translation>
    </message>
</context>
<context>
    <name>TagsManager</name>
    <message>
        <source>The favourites, groups and planned waterings could not be loaded.</source>
        <translation>De favorieten, groepen en geplande watergiften konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>TemplateRoadPage</name>
    <message>
        <source>A few more details</source>
        <translation>Nog een paar details</translation>
    </message>
    <message>
        <source>Any of them</source>
        <translation>Een van deze</translation>
    </message>
    <message>
        <source>No thing can fill this part.</source>
        <translation>Geen apparaat kan dit onderdeel invullen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Review the rule</source>
        <translation>Regel controleren</translation>
    </message>
</context>
<context>
    <name>TextStateChart</name>
    <message>
        <source>No data for this period</source>
        <translation>Geen gegevens voor deze periode</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Deze server biedt zijn logboek niet aan.</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>The theme is set by the program&apos;s command line.</source>
        <translation>Het thema wordt bepaald door de opdrachtregel van het programma.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Systeem volgen</translation>
    </message>
</context>
<context>
    <name>ThingDiscovery</name>
    <message>
        <source>The search for devices could not be completed.</source>
        <translation>Het zoeken naar apparaten kon niet worden voltooid.</translation>
    </message>
</context>
<context>
    <name>ThingEventList</name>
    <message>
        <source>Nothing logged yet.</source>
        <translation>Nog niets gelogd.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Deze server biedt zijn logboek niet aan.</translation>
    </message>
</context>
<context>
    <name>ThingHistoryPage</name>
    <message>
        <source>History of %1</source>
        <translation>Geschiedenis van %1</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Staven</translation>
    </message>
    <message>
        <source>Events and actions</source>
        <translation>Gebeurtenissen en acties</translation>
    </message>
    <message>
        <source>Shaded: not connected</source>
        <translation>Gearceerd: niet verbonden</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 uur</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 uur</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Gekozen periode</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Eerder</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
</context>
<context>
    <name>ThingManager</name>
    <message>
        <source>The links between things could not be loaded.</source>
        <translation>De koppelingen tussen dingen konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The plugins could not be loaded.</source>
        <translation>De plug-ins konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>ThingPage</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Statussen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Gebeurtenissen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Write NFC tag</source>
        <translation>NFC-tag schrijven</translation>
    </message>
    <message>
        <source>Set…</source>
        <translation>Instellen…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>last at %1</source>
        <translation>laatst om %1</translation>
    </message>
    <message>
        <source>not seen yet</source>
        <translation>nog niet gezien</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Gelogd</translation>
    </message>
    <message>
        <source>IO links</source>
        <translation>IO-koppelingen</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Niet gekoppeld</translation>
    </message>
    <message>
        <source>unknown thing</source>
        <translation>onbekend apparaat</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Koppeling verwijderen</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Koppelen…</translation>
    </message>
    <message>
        <source>“%1” will no longer follow or drive the linked thing.</source>
        <translation>“%1” zal het gekoppelde apparaat niet meer volgen of aansturen.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>No rule involves this thing.</source>
        <translation>Geen enkele regel gebruikt dit apparaat.</translation>
    </message>
    <message>
        <source>New rule for this thing</source>
        <translation>Nieuwe regel voor dit apparaat</translation>
    </message>
    <message>
        <source>Logged by the server</source>
        <translation>Gelogd door de server</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <translation>Gebeurtenis: %1</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <translation>Actie: %1</translation>
    </message>
    <message>
        <source>%1 (inverted)</source>
        <translation>%1 (omgekeerd)</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Regels laden…</translation>
    </message>
    <message>
        <source>Loading favourites…</source>
        <translation>Favorieten laden…</translation>
    </message>
    <message>
        <source>Loading IO links…</source>
        <translation>IO-koppelingen laden…</translation>
    </message>
</context>
<context>
    <name>ThingRoleEditor</name>
    <message>
        <source>A thing this server does not list</source>
        <translation>Een apparaat dat deze server niet vermeldt</translation>
    </message>
    <message>
        <source>Remove from the zone</source>
        <translation>Verwijderen uit de zone</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>No other thing fits</source>
        <translation>Geen ander apparaat past</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>ThingSettingsPage</name>
    <message>
        <source>Thing settings</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>De verbinding met de server is verbroken. Deze pagina wordt gesloten.</translation>
    </message>
    <message>
        <source>The thing is no longer there. This page closes.</source>
        <translation>Het apparaat is er niet meer. Deze pagina wordt gesloten.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>Instellingen toepassen</translation>
    </message>
    <message>
        <source>Set up again</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Set the thing up again with new parameters, or remove it from the server.</source>
        <translation>Stel het apparaat opnieuw in met nieuwe parameters, of verwijder het van de server.</translation>
    </message>
    <message>
        <source>Remove thing</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>“%1” van de server verwijderen?</translation>
    </message>
</context>
<context>
    <name>ThingTagsMenu</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message>
        <source>Remove from “%1”</source>
        <translation>Verwijderen uit “%1”</translation>
    </message>
    <message>
        <source>Add to “%1”</source>
        <translation>Toevoegen aan “%1”</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Nieuwe groep…</translation>
    </message>
    <message>
        <source>Loading favourites and groups…</source>
        <translation>Favorieten en groepen laden…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Opnieuw vragen</translation>
    </message>
</context>
<context>
    <name>ThingTile</name>
    <message>
        <source>Thing not found</source>
        <translation>Apparaat niet gevonden</translation>
    </message>
</context>
<context>
    <name>ThingsPage</name>
    <message>
        <source>Search things</source>
        <translation>Apparaten zoeken</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batterij bijna leeg</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Instellen mislukt</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Loading things…</source>
        <translation>Apparaten laden…</translation>
    </message>
    <message>
        <source>No thing matches the search and the filters.</source>
        <translation>Geen apparaat komt overeen met de zoekopdracht en de filters.</translation>
    </message>
    <message>
        <source>This server has no things yet.</source>
        <translation>Deze server heeft nog geen apparaten.</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Apparaat toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s)</source>
        <translation>
            <numerusform>%n apparaat</numerusform>
            <numerusform>%n apparaten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileWizardPage</name>
    <message>
        <source>Add tile</source>
        <translation>Tegel toevoegen</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Opens a thing&apos;s page</source>
        <translation>Opent de pagina van een apparaat</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>A grid of further tiles</source>
        <translation>Een raster met meer tegels</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>A state&apos;s values over the last day</source>
        <translation>De waarden van een status over de afgelopen dag</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Runs a rule&apos;s actions</source>
        <translation>Voert de acties van een regel uit</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webpagina</translation>
    </message>
    <message>
        <source>A web address</source>
        <translation>Een webadres</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>One value of a thing</source>
        <translation>Eén waarde van een apparaat</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>A sensor&apos;s values</source>
        <translation>De waarden van een sensor</translation>
    </message>
    <message>
        <source>Other kind</source>
        <translation>Andere soort</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Kies een apparaat</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Kies een status</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Naam van de map</translation>
    </message>
    <message>
        <source>Choose a scene</source>
        <translation>Kies een scène</translation>
    </message>
    <message>
        <source>No rule can be run by hand</source>
        <translation>Geen regel kan handmatig worden uitgevoerd</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interactief</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>TimeItemDialog</name>
    <message>
        <source>Time span</source>
        <translation>Tijdvak</translation>
    </message>
    <message>
        <source>Point in time</source>
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Begint om</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Kies een tijd</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Herhaalt</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Elke week</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Elke maand</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Elk jaar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TimeZonesModel</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TopicFilterList</name>
    <message>
        <source>None: no topic until one is added here.</source>
        <translation>Geen: geen topic tot er hier een wordt toegevoegd.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Topic filter, for example home/#</source>
        <translation>Topicfilter, bijvoorbeeld home/#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
</context>
<context>
    <name>TransfersManager</name>
    <message>
        <source>The server stopped answering the transfer.</source>
        <translation>De server reageert niet meer op de overdracht.</translation>
    </message>
    <message>
        <source>Invalid download target.</source>
        <translation>Ongeldige downloadbestemming.</translation>
    </message>
    <message>
        <source>Could not create the selected download directory.</source>
        <translation>De gekozen downloadmap kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Download voorbereiden...</translation>
    </message>
    <message>
        <source>Invalid upload source.</source>
        <translation>Ongeldige uploadbron.</translation>
    </message>
    <message>
        <source>The selected upload file could not be opened.</source>
        <translation>Het gekozen uploadbestand kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Upload voorbereiden...</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>De overdracht is geannuleerd.</translation>
    </message>
    <message>
        <source>The server rejected the download request.</source>
        <translation>De server heeft het downloadverzoek geweigerd.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the download.</source>
        <translation>De server heeft de grootte van de download niet gemeld.</translation>
    </message>
    <message>
        <source>There is not enough free space for the download: it needs %1, and %2 are free.</source>
        <translation>Er is niet genoeg vrije ruimte voor de download: er is %1 nodig en er is %2 vrij.</translation>
    </message>
    <message>
        <source>The server rejected the upload request.</source>
        <translation>De server heeft het uploadverzoek geweigerd.</translation>
    </message>
    <message>
        <source>Failed to prepare the backup restore upload: %1</source>
        <translation>Voorbereiden van de upload voor het terugzetten van de back-up is mislukt: %1</translation>
    </message>
    <message>
        <source>Could not open the selected upload file.</source>
        <translation>Het gekozen uploadbestand kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The server connection was lost.</source>
        <translation>De verbinding met de server is verbroken.</translation>
    </message>
    <message>
        <source>Another transfer is already running.</source>
        <translation>Er loopt al een andere overdracht.</translation>
    </message>
    <message>
        <source>Not connected to a zintu server.</source>
        <translation>Niet verbonden met een zintu-server.</translation>
    </message>
    <message>
        <source>The current connection does not support file transfers.</source>
        <translation>De huidige verbinding ondersteunt geen bestandsoverdracht.</translation>
    </message>
    <message>
        <source>Could not open the transfer connection.</source>
        <translation>De overdrachtsverbinding kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Connecting transfer...</source>
        <translation>Overdracht verbinden...</translation>
    </message>
    <message>
        <source>The transfer connection was closed unexpectedly.</source>
        <translation>De overdrachtsverbinding is onverwacht gesloten.</translation>
    </message>
    <message>
        <source>The transfer connection reported an error.</source>
        <translation>De overdrachtsverbinding meldde een fout.</translation>
    </message>
    <message>
        <source>The transfer connection could not be secured.</source>
        <translation>De overdrachtsverbinding kon niet worden beveiligd.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>De overdracht is mislukt.</translation>
    </message>
    <message>
        <source>The server sent a reply that no transfer command waits for.</source>
        <translation>De server stuurde een antwoord waar geen overdrachtsopdracht op wacht.</translation>
    </message>
    <message>
        <source>Transfer connection is not available.</source>
        <translation>Overdrachtsverbinding is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The server returned an unexpected transfer direction.</source>
        <translation>De server gaf een onverwachte overdrachtsrichting terug.</translation>
    </message>
    <message>
        <source>Upload source is not available.</source>
        <translation>Uploadbron is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Could not resume the upload file.</source>
        <translation>Het uploadbestand kon niet worden hervat.</translation>
    </message>
    <message>
        <source>Resuming downloads is not supported yet.</source>
        <translation>Downloads hervatten wordt nog niet ondersteund.</translation>
    </message>
    <message>
        <source>The download does not match the announced size.</source>
        <translation>De download komt niet overeen met de aangekondigde grootte.</translation>
    </message>
    <message>
        <source>Could not open the selected download target.</source>
        <translation>De gekozen downloadbestemming kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Download target is not available.</source>
        <translation>Downloadbestemming is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The server returned invalid download data.</source>
        <translation>De server gaf ongeldige downloadgegevens terug.</translation>
    </message>
    <message>
        <source>Could not write the downloaded data.</source>
        <translation>De gedownloade gegevens konden niet worden geschreven.</translation>
    </message>
    <message>
        <source>The server returned an empty download chunk.</source>
        <translation>De server gaf een leeg downloadblok terug.</translation>
    </message>
    <message>
        <source>The server did not confirm the uploaded data.</source>
        <translation>De server heeft de geüploade gegevens niet bevestigd.</translation>
    </message>
    <message>
        <source>Failed to read the upload file.</source>
        <translation>Het uploadbestand kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 uploaden</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 downloaden</translation>
    </message>
    <message>
        <source>Uploading %1 (%2%)</source>
        <translation>%1 uploaden (%2%)</translation>
    </message>
    <message>
        <source>Downloading %1 (%2%)</source>
        <translation>%1 downloaden (%2%)</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>%1 %2 (new)</source>
        <translation>%1 %2 (nieuw)</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>de server</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>The check could not be sent: the server is not connected.</source>
        <translation>De controle kon niet worden verzonden: de server is niet verbonden.</translation>
    </message>
    <message>
        <source>The server restarts while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>De server start opnieuw op tijdens de installatie: deze app verliest dan even de verbinding en het laden kan pauzeren tot de server terug is.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup”.</source>
        <translation>Heeft de server geen recente back-up? Annuleer en maak er eerst een met “Back-up maken”.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Install updates</source>
        <translation>Updates installeren</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>De installatie kon niet worden verzonden: de server is niet verbonden.</translation>
    </message>
    <message>
        <source>Make a backup</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>The backup could not be asked for: the server is not connected.</source>
        <translation>De back-up kon niet worden aangevraagd: de server is niet verbonden.</translation>
    </message>
    <message>
        <source>The server could not look for updates.</source>
        <translation>De server kon niet naar updates zoeken.</translation>
    </message>
    <message>
        <source>The server did not start the installation.</source>
        <translation>De server heeft de installatie niet gestart.</translation>
    </message>
    <message>
        <source>The backup was not made: %1</source>
        <translation>De back-up is niet gemaakt: %1</translation>
    </message>
    <message>
        <source>Failure adding repository.</source>
        <translation>Toevoegen van de repository mislukt.</translation>
    </message>
    <message>
        <source>This server does not manage its updates.</source>
        <translation>Deze server beheert zijn updates niet.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Installing updates… %1 %</source>
        <translation>Updates installeren… %1 %</translation>
    </message>
    <message>
        <source>Installing updates…</source>
        <translation>Updates installeren…</translation>
    </message>
    <message>
        <source>Looking for updates…</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>The server is up to date.</source>
        <translation>De server is up-to-date.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Alles bijwerken</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Alles is up-to-date.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>The server has not told its version yet.</source>
        <translation>De server heeft zijn versie nog niet gemeld.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Geïnstalleerd</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakketten</translation>
    </message>
    <message>
        <source>Search packages</source>
        <translation>Pakketten zoeken</translation>
    </message>
    <message>
        <source>Updates only</source>
        <translation>Alleen updates</translation>
    </message>
    <message>
        <source>No package matches the search.</source>
        <translation>Geen pakket komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>No package has an update.</source>
        <translation>Geen enkel pakket heeft een update.</translation>
    </message>
    <message>
        <source>The server lists no packages.</source>
        <translation>De server vermeldt geen pakketten.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repository&apos;s</translation>
    </message>
    <message>
        <source>The server lists no repositories.</source>
        <translation>De server vermeldt geen repository&apos;s.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 gebruiken</translation>
    </message>
    <message>
        <source>Stop using %1</source>
        <translation>%1 niet meer gebruiken</translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s) on %1?</source>
        <translation>
            <numerusform>%n update installeren op %1?</numerusform>
            <numerusform>%n updates installeren op %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s)?</source>
        <translation>
            <numerusform>%n update installeren?</numerusform>
            <numerusform>%n updates installeren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) available.</source>
        <translation>
            <numerusform>%n update beschikbaar.</numerusform>
            <numerusform>%n updates beschikbaar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s)</source>
        <translation>
            <numerusform>%n update</numerusform>
            <numerusform>%n updates</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Laden…</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>New account</source>
        <translation>Nieuw account</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Account %1</translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation>%1 aanmaken</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 wijzigen</translation>
    </message>
    <message>
        <source>Permissions of %1</source>
        <translation>Rechten van %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Weergavenaam</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mag</translation>
    </message>
    <message>
        <source>Administer the server</source>
        <translation>De server beheren</translation>
    </message>
    <message>
        <source>Control things</source>
        <translation>Apparaten bedienen</translation>
    </message>
    <message>
        <source>Set up things</source>
        <translation>Apparaten instellen</translation>
    </message>
    <message>
        <source>Reach all things</source>
        <translation>Alle apparaten bereiken</translation>
    </message>
    <message>
        <source>Run rules</source>
        <translation>Regels uitvoeren</translation>
    </message>
    <message>
        <source>Set up rules</source>
        <translation>Regels instellen</translation>
    </message>
    <message>
        <source>Things this account reaches</source>
        <translation>Apparaten die dit account bereikt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Change your own permissions</source>
        <translation>Eigen rechten wijzigen</translation>
    </message>
    <message>
        <source>Pages and controls that your new permissions do not allow disappear at once, and only an administrator can give them back.</source>
        <translation>Pagina&apos;s en bedieningselementen die uw nieuwe rechten niet toestaan, verdwijnen meteen, en alleen een beheerder kan ze teruggeven.</translation>
    </message>
    <message>
        <source>Change my permissions</source>
        <translation>Mijn rechten wijzigen</translation>
    </message>
    <message>
        <source>Search things</source>
        <translation>Apparaten zoeken</translation>
    </message>
</context>
<context>
    <name>UserManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>De accounts konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Your account&apos;s details could not be loaded.</source>
        <translation>De gegevens van uw account konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The signed-in devices could not be loaded.</source>
        <translation>De aangemelde apparaten konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>configures things</source>
        <translation>stelt apparaten in</translation>
    </message>
    <message>
        <source>controls things</source>
        <translation>bedient apparaten</translation>
    </message>
    <message>
        <source>all things</source>
        <translation>alle apparaten</translation>
    </message>
    <message>
        <source>configures rules</source>
        <translation>stelt regels in</translation>
    </message>
    <message>
        <source>runs rules</source>
        <translation>voert regels uit</translation>
    </message>
    <message>
        <source>No permissions</source>
        <translation>Geen rechten</translation>
    </message>
    <message>
        <source>The server could not store “%1”. Try again later.</source>
        <translation>De server kon “%1” niet opslaan. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The server does not accept this user name: “%1”.</source>
        <translation>De server accepteert deze gebruikersnaam niet: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: an account with this name exists already.</source>
        <translation>“%1” mislukt: er bestaat al een account met deze naam.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>De server accepteert dit wachtwoord niet. Kies een langer of sterker wachtwoord.</translation>
    </message>
    <message>
        <source>“%1” failed: the server no longer knows this device.</source>
        <translation>“%1” mislukt: de server kent dit apparaat niet meer.</translation>
    </message>
    <message>
        <source>You are not allowed to do this: “%1”.</source>
        <translation>Je mag dit niet doen: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: the server does not accept this combination of permissions.</source>
        <translation>“%1” mislukt: de server accepteert deze combinatie van rechten niet.</translation>
    </message>
    <message>
        <source>The server refused “%1” for a reason this program does not know.</source>
        <translation>De server heeft “%1” geweigerd om een reden die dit programma niet kent.</translation>
    </message>
    <message numerus="yes">
        <source>reaches %n thing(s)</source>
        <translation>
            <numerusform>bereikt %n apparaat</numerusform>
            <numerusform>bereikt %n apparaten</numerusform>
        </translation>
    </message>
    <message>
        <source>No other account may administer the server. Without this right nobody could give it back: give it to another account first.</source>
        <translation>Geen ander account mag de server beheren. Zonder dit recht kan niemand het teruggeven: geef het eerst aan een ander account.</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Je account</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Search by name, user name or e-mail</source>
        <translation>Zoeken op naam, gebruikersnaam of e-mail</translation>
    </message>
    <message>
        <source>No account matches the search.</source>
        <translation>Geen account komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message>
        <source>Remove the account “%1”? Its devices are signed out.</source>
        <translation>Het account “%1” verwijderen? De apparaten ervan worden uitgelogd.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Account toevoegen</translation>
    </message>
    <message>
        <source>Signed-in devices</source>
        <translation>Ingelogde apparaten</translation>
    </message>
    <message>
        <source>No device is signed in with a token.</source>
        <translation>Er is geen apparaat met een token ingelogd.</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <translation>%1 · sinds %2</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Sign “%1” out? It has to sign in again.</source>
        <translation>“%1” uitloggen? Het moet dan opnieuw inloggen.</translation>
    </message>
    <message>
        <source>Sign out %1</source>
        <translation>%1 uitloggen</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Nieuw wachtwoord herhalen</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>De twee wachtwoorden zijn niet gelijk.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>No device of yours is listed as signed in.</source>
        <translation>Geen van je apparaten staat als ingelogd vermeld.</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Laadpalen</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meters</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lampen</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Thermostaten</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Verwarming</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Voertuigen</translation>
    </message>
    <message>
        <source>Sockets</source>
        <translation>Stopcontacten</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Rolluiken</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppen</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Gateways</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>The thing no longer exists.</source>
        <translation>Het apparaat bestaat niet meer.</translation>
    </message>
    <message>
        <source>The thing does not know this action.</source>
        <translation>Het apparaat kent deze actie niet.</translation>
    </message>
    <message>
        <source>A value is missing.</source>
        <translation>Er ontbreekt een waarde.</translation>
    </message>
    <message>
        <source>A value is not valid.</source>
        <translation>Een waarde is niet geldig.</translation>
    </message>
    <message>
        <source>The device is not reachable.</source>
        <translation>Het apparaat is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The device reported a failure.</source>
        <translation>Het apparaat meldde een storing.</translation>
    </message>
    <message>
        <source>The device refused the login.</source>
        <translation>Het apparaat heeft de aanmelding geweigerd.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Het apparaat heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>The action failed (error %1).</source>
        <translation>De actie is mislukt (fout %1).</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Up-to-date</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Wordt bijgewerkt</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Beschikbaar</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laadt</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Ontlaadt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Gesloten</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Speelt af</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a span of time in two units</comment>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Beregening</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Ventilatie</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Schoonmaakrobots</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Triggers</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanners</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Vingerafdruklezers</translation>
    </message>
</context>
<context>
    <name>WebSocketDialer</name>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request</source>
        <translation>Het adres van de server beantwoordde het WebSocket-verzoek met %1</translation>
    </message>
</context>
<context>
    <name>WebTile</name>
    <message>
        <source>Not a web address; this tile does not open it.</source>
        <translation>Geen webadres; deze tegel opent het niet.</translation>
    </message>
    <message>
        <source>The page could not be loaded. Tap to try again.</source>
        <translation>De pagina kon niet worden geladen. Tik om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Not opened: the page went on to an address that is no web page.</source>
        <translation>Niet geopend: de pagina ging verder naar een adres dat geen webpagina is.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Opent in de browser</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Openen in browser</translation>
    </message>
    <message>
        <source>From the server&apos;s dashboard; not loaded yet. Tap to load this page.</source>
        <translation>Van het dashboard van de server; nog niet geladen. Tik om deze pagina te laden.</translation>
    </message>
    <message>
        <source>The page went on to this address, which is not allowed yet. Tap to load it.</source>
        <translation>De pagina wilde verder naar dit adres, dat nog niet is toegestaan. Tik om het te laden.</translation>
    </message>
</context>
<context>
    <name>WeekScheduleEditor</name>
    <message>
        <source>Schedule of %1</source>
        <translation>Schema van %1</translation>
    </message>
    <message>
        <source>Save the schedule</source>
        <translation>Schema opslaan</translation>
    </message>
    <message>
        <source>The schedule was not sent: there is no connection, or a day with periods this program cannot show was changed.</source>
        <translation>Het schema is niet verzonden: er is geen verbinding, of er is een dag gewijzigd met perioden die dit programma niet kan tonen.</translation>
    </message>
    <message>
        <source>Add a period</source>
        <translation>Een periode toevoegen</translation>
    </message>
    <message>
        <source>This day holds periods this program cannot show; they are kept as they are.</source>
        <translation>Deze dag bevat perioden die dit programma niet kan tonen; ze blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>Period on %1</source>
        <translation>Periode op %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save the schedule?</source>
        <translation>Schema opslaan?</translation>
    </message>
    <message>
        <source>The schedule has changes that are not saved.</source>
        <translation>Het schema heeft wijzigingen die niet zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Wijzigingen verwerpen</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Blijven</translation>
    </message>
</context>
<context>
    <name>WifiPasswordDialog</name>
    <message>
        <source>Open the access point %1</source>
        <translation>Het toegangspunt %1 openen</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Verbinden met %1</translation>
    </message>
    <message>
        <source>The request could not be sent: the server is not connected.</source>
        <translation>Het verzoek kon niet worden verzonden: de server is niet verbonden.</translation>
    </message>
    <message>
        <source>Open an access point</source>
        <translation>Een toegangspunt openen</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Verbinden met “%1”</translation>
    </message>
    <message>
        <source>Join a hidden network</source>
        <translation>Verbinden met een verborgen netwerk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Netwerknaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to open the access point. If this app reaches the server over that network, it loses the server until you join the access point.</source>
        <translation>De server verlaat zijn huidige Wi-Fi-netwerk om het toegangspunt te openen. Als deze app de server via dat netwerk bereikt, verliest hij de server tot je verbinding maakt met het toegangspunt.</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to join this one. If this app reaches the server over Wi-Fi, it may lose the server; if the new network cannot be joined, someone may need to be at the device.</source>
        <translation>De server verlaat zijn huidige Wi-Fi-netwerk om met dit netwerk te verbinden. Als deze app de server via Wi-Fi bereikt, kan hij de server verliezen; als er geen verbinding met het nieuwe netwerk kan worden gemaakt, moet misschien iemand bij het apparaat zijn.</translation>
    </message>
</context>
<context>
    <name>WiredDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” kon niet worden verzonden: de server is niet verbonden.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>Verbinding met %1 verbreken?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>De server verliest zijn verbinding op %1. Als deze app de server daarlangs bereikt, verliest hij de server en moet misschien iemand bij het apparaat zijn om opnieuw te verbinden.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>If this app reaches the server through %1, it may lose the server, and someone may have to be at the device to set it right.</source>
        <translation>Als deze app de server via %1 bereikt, kan hij de server verliezen en moet misschien iemand bij het apparaat zijn om het te herstellen.</translation>
    </message>
    <message>
        <source>Cable plugged in</source>
        <translation>Kabel aangesloten</translation>
    </message>
    <message>
        <source>No cable</source>
        <translation>Geen kabel</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Connect %1 automatically?</source>
        <translation>%1 automatisch verbinden?</translation>
    </message>
    <message>
        <source>Connect automatically</source>
        <translation>Automatisch verbinden</translation>
    </message>
    <message>
        <source>%1 takes the address its network hands out, which may differ from the one it has now.</source>
        <translation>%1 neemt het adres dat het netwerk uitdeelt; dat kan anders zijn dan het huidige adres.</translation>
    </message>
    <message>
        <source>Manual…</source>
        <translation>Handmatig…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Share %1?</source>
        <translation>%1 delen?</translation>
    </message>
    <message>
        <source>%1 stops being a client of its network and hands out addresses of the server&apos;s own to the devices on it.</source>
        <translation>%1 is dan geen client meer van zijn netwerk en deelt eigen adressen van de server uit aan de apparaten daarop.</translation>
    </message>
</context>
<context>
    <name>WirelessConnectedPage</name>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>The server is on the network</source>
        <translation>De server is verbonden met het netwerk</translation>
    </message>
    <message>
        <source>It joined “%1” and has the address %2.</source>
        <translation>Hij is verbonden met “%1” en heeft het adres %2.</translation>
    </message>
    <message>
        <source>Looking for the server at %1 on this network…</source>
        <translation>De server wordt gezocht op %1 in dit netwerk…</translation>
    </message>
</context>
<context>
    <name>WirelessDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” kon niet worden verzonden: de server is niet verbonden.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>Verbinding met %1 verbreken?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>De server verliest zijn verbinding op %1. Als deze app de server daarlangs bereikt, verliest hij de server en moet misschien iemand bij het apparaat zijn om opnieuw te verbinden.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Search networks</source>
        <translation>Netwerken zoeken</translation>
    </message>
    <message>
        <source>Open an access point…</source>
        <translation>Een toegangspunt openen…</translation>
    </message>
    <message>
        <source>No networks found yet. Search to see the networks around the server.</source>
        <translation>Nog geen netwerken gevonden. Zoek om de netwerken rond de server te zien.</translation>
    </message>
    <message>
        <source>Hidden network</source>
        <translation>Verborgen netwerk</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Netwerken zoeken…</translation>
    </message>
</context>
<context>
    <name>WirelessDevicesPage</name>
    <message>
        <source>Wireless setup</source>
        <translation>Draadloos instellen</translation>
    </message>
    <message>
        <source>Set up a new server</source>
        <translation>Een nieuwe server instellen</translation>
    </message>
    <message>
        <source>A new server has no network yet. Switch it on near this device: it is found over Bluetooth, then it joins your Wi-Fi.</source>
        <translation>Een nieuwe server heeft nog geen netwerk. Zet hem aan in de buurt van dit apparaat: hij wordt via Bluetooth gevonden en verbindt daarna met je Wi-Fi.</translation>
    </message>
    <message>
        <source>This device has no Bluetooth adapter that can be used. Setting up a new server&apos;s Wi-Fi needs Bluetooth.</source>
        <translation>Dit apparaat heeft geen bruikbare Bluetooth-adapter. Voor het instellen van de Wi-Fi van een nieuwe server is Bluetooth nodig.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off.</source>
        <translation>Bluetooth staat uit.</translation>
    </message>
    <message>
        <source>Switch Bluetooth on</source>
        <translation>Bluetooth aanzetten</translation>
    </message>
    <message>
        <source>Location services are off. This system searches for Bluetooth devices only while they are on.</source>
        <translation>Locatievoorzieningen staan uit. Dit systeem zoekt alleen naar Bluetooth-apparaten als die aan staan.</translation>
    </message>
    <message>
        <source>Searching for devices in set-up mode…</source>
        <translation>Zoeken naar apparaten in instelmodus…</translation>
    </message>
    <message>
        <source>Devices in set-up mode</source>
        <translation>Apparaten in instelmodus</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>Naamloos apparaat</translation>
    </message>
</context>
<context>
    <name>WirelessErrorPage</name>
    <message>
        <source>Bluetooth error</source>
        <translation>Bluetooth-fout</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Er is iets misgegaan</translation>
    </message>
    <message>
        <source>An error happened in the Bluetooth connection. Please try again.</source>
        <translation>Er is een fout opgetreden in de Bluetooth-verbinding. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Back to the devices</source>
        <translation>Terug naar de apparaten</translation>
    </message>
</context>
<context>
    <name>WirelessLinkPage</name>
    <message>
        <source>Connecting to the device</source>
        <translation>Verbinden met het apparaat</translation>
    </message>
    <message>
        <source>Connecting over Bluetooth</source>
        <translation>Verbinden via Bluetooth</translation>
    </message>
    <message>
        <source>Connecting to the device…</source>
        <translation>Verbinden met het apparaat…</translation>
    </message>
    <message>
        <source>Reading the device and the networks it sees…</source>
        <translation>Het apparaat en de netwerken die het ziet worden gelezen…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>WirelessNetworksPage</name>
    <message>
        <source>Choose a Wi-Fi network</source>
        <translation>Kies een Wi-Fi-netwerk</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>The device is on “%1” at %2.</source>
        <translation>Het apparaat is verbonden met “%1” op %2.</translation>
    </message>
    <message>
        <source>Connect to this server</source>
        <translation>Verbinden met deze server</translation>
    </message>
    <message>
        <source>Wi-Fi networks the device sees</source>
        <translation>Wi-Fi-netwerken die het apparaat ziet</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Zoeken naar netwerken…</translation>
    </message>
    <message>
        <source>Hidden WiFi</source>
        <translation>Verborgen Wi-Fi</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Opnieuw zoeken</translation>
    </message>
</context>
<context>
    <name>WirelessPasswordPage</name>
    <message>
        <source>Hidden WiFi</source>
        <translation>Verborgen Wi-Fi</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Verbinden met “%1”</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Netwerknaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>The password goes to the device over Bluetooth.</source>
        <translation>Het wachtwoord gaat via Bluetooth naar het apparaat.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>WirelessSetupView</name>
    <message>
        <source>The device reported that this Wi-Fi step failed. Please try again.</source>
        <translation>Het apparaat meldde dat deze Wi-Fi-stap is mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The device could not join “%1”. Check the password and try again.</source>
        <translation>Het apparaat kon niet verbinden met “%1”. Controleer het wachtwoord en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The device could not join the network.</source>
        <translation>Het apparaat kon niet verbinden met het netwerk.</translation>
    </message>
</context>
<context>
    <name>ZWaveAddNetworkPage</name>
    <message>
        <source>Add a Z-Wave network</source>
        <translation>Een Z-Wave-netwerk toevoegen</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Netwerk toevoegen</translation>
    </message>
    <message>
        <source>Serial port of the controller</source>
        <translation>Seriële poort van de controller</translation>
    </message>
    <message>
        <source>The server offers no serial port for a Z-Wave controller.</source>
        <translation>De server biedt geen seriële poort voor een Z-Wave-controller.</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Toevoegen…</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Deze server geeft geen lijst van zijn seriële poorten.</translation>
    </message>
</context>
<context>
    <name>ZWaveManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>De seriële poorten van de server konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The Z-Wave networks could not be loaded.</source>
        <translation>De Z-Wave-netwerken konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The devices of this Z-Wave network could not be loaded.</source>
        <translation>De apparaten van dit Z-Wave-netwerk konden niet worden geladen.</translation>
    </message>
    <message>
        <source>Whether this server offers Z-Wave is not known.</source>
        <translation>Of deze server Z-Wave aanbiedt, is niet bekend.</translation>
    </message>
</context>
<context>
    <name>ZWaveNetworkPage</name>
    <message>
        <source>Z-Wave network</source>
        <translation>Z-Wave-netwerk</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Niet meer wachten</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Dit netwerk staat niet meer op de server.</translation>
    </message>
    <message>
        <source>%1 · home ID %2 · %3</source>
        <translation>%1 · home-ID %2 · %3</translation>
    </message>
    <message>
        <source>Include a device</source>
        <translation>Apparaat opnemen</translation>
    </message>
    <message>
        <source>Start including a device</source>
        <translation>Opnemen van een apparaat starten</translation>
    </message>
    <message>
        <source>Exclude a device</source>
        <translation>Apparaat afmelden</translation>
    </message>
    <message>
        <source>Start excluding a device</source>
        <translation>Afmelden van een apparaat starten</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Alle apparaten zijn verbonden.</translation>
    </message>
    <message>
        <source>Search by name, product or maker</source>
        <translation>Zoeken op naam, product of merk</translation>
    </message>
    <message>
        <source>No device has been included in this network yet. Include one with the button above.</source>
        <translation>Er is nog geen apparaat in dit netwerk opgenomen. Neem er een op met de knop hierboven.</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Geen apparaat komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Apparaat %1</translation>
    </message>
    <message>
        <source>Remove %1 from the network? The device has failed and does not answer any more.</source>
        <translation>%1 uit het netwerk verwijderen? Het apparaat is defect en antwoordt niet meer.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove failed device</source>
        <translation>Defect apparaat verwijderen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>The network waits for a new device. Start the inclusion on the device, usually by pressing its button.</source>
        <translation>Het netwerk wacht op een nieuw apparaat. Start de opname op het apparaat, meestal door op de knop te drukken.</translation>
    </message>
    <message>
        <source>The network waits for a device to leave. Start the exclusion on the device, usually by pressing its button.</source>
        <translation>Het netwerk wacht tot een apparaat zich afmeldt. Start de afmelding op het apparaat, meestal door op de knop te drukken.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n apparaat niet verbonden</numerusform>
            <numerusform>%n apparaten niet verbonden</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Apparaten laden…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Deze server geeft geen lijst van de apparaten van zijn Z-Wave-netwerken.</translation>
    </message>
</context>
<context>
    <name>ZWaveNodePage</name>
    <message>
        <source>Z-Wave device</source>
        <translation>Z-Wave-apparaat</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Apparaat %1</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Dit apparaat zit niet meer in het netwerk.</translation>
    </message>
    <message>
        <source>The controller is still setting up this device.</source>
        <translation>De controller is dit apparaat nog aan het instellen.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>%1 (type %2, id %3)</source>
        <translation>%1 (type %2, id %3)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>Node-ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Apparaattype</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Verbindingskwaliteit</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Bereikbaar</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation>Slaapt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Defect</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Mogelijkheden</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Security mode</source>
        <translation>Beveiligingsmodus</translation>
    </message>
    <message>
        <source>Beaming</source>
        <translation>Beaming</translation>
    </message>
</context>
<context>
    <name>ZWaveSettingsPage</name>
    <message>
        <source>Z-Wave</source>
        <translation>Z-Wave</translation>
    </message>
    <message>
        <source>This server offers no Z-Wave.</source>
        <translation>Deze server biedt geen Z-Wave.</translation>
    </message>
    <message>
        <source>There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller.</source>
        <translation>Er is nog geen Z-Wave-netwerk. Voeg er een toe op de seriële poort van een Z-Wave-controller.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Fabrieksreset</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Netwerk verwijderen</translation>
    </message>
    <message>
        <source>Home ID</source>
        <translation>Home-ID</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Seriële poort</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Een netwerk toevoegen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Reset the controller of this network to factory settings? All devices leave the network and must be included again.</source>
        <translation>De controller van dit netwerk terugzetten naar de fabrieksinstellingen? Alle apparaten verlaten het netwerk en moeten opnieuw worden opgenomen.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Netwerk resetten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must be included in a new network again.</source>
        <translation>Dit netwerk van de server verwijderen? De apparaten ervan moeten opnieuw in een nieuw netwerk worden opgenomen.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Het netwerk verwijderen</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Apparaten laden…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Deze server geeft geen lijst van de apparaten van zijn Z-Wave-netwerken.</translation>
    </message>
</context>
<context>
    <name>ZWaveTexts</name>
    <message>
        <source>The controller is busy, or its serial port is in use already.</source>
        <translation>De controller is bezet, of de seriële poort is al in gebruik.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>De server kent dit netwerk niet.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Het apparaat zit niet in dit netwerk.</translation>
    </message>
    <message>
        <source>The controller did not answer in time.</source>
        <translation>De controller heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>The Z-Wave controller reported an error.</source>
        <translation>De Z-Wave-controller meldde een fout.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Wordt gestart</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Static controller</source>
        <translation>Statische controller</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Eindapparaat</translation>
    </message>
    <message>
        <source>Routing end device</source>
        <translation>Routerend eindapparaat</translation>
    </message>
    <message>
        <source>Central controller</source>
        <translation>Centrale controller</translation>
    </message>
    <message>
        <source>Sub-controller</source>
        <translation>Subcontroller</translation>
    </message>
    <message>
        <source>Portable controller</source>
        <translation>Draagbare controller</translation>
    </message>
    <message>
        <source>Portable reporting controller</source>
        <translation>Draagbare rapporterende controller</translation>
    </message>
    <message>
        <source>Portable end device</source>
        <translation>Draagbaar eindapparaat</translation>
    </message>
    <message>
        <source>Always-on end device</source>
        <translation>Altijd-aan-eindapparaat</translation>
    </message>
    <message>
        <source>Reporting sleeping end device</source>
        <translation>Rapporterend slapend eindapparaat</translation>
    </message>
    <message>
        <source>Listening sleeping end device</source>
        <translation>Luisterend slapend eindapparaat</translation>
    </message>
    <message>
        <source>Unknown device type</source>
        <translation>Onbekend apparaattype</translation>
    </message>
    <message>
        <source>Simple display</source>
        <translation>Eenvoudig display</translation>
    </message>
    <message>
        <source>Door lock keypad</source>
        <translation>Codeklavier deurslot</translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation>Ventilatorschakelaar</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Light dimmer switch</source>
        <translation>Dimmerschakelaar</translation>
    </message>
    <message>
        <source>On/off power switch</source>
        <translation>Aan/uit-schakelaar</translation>
    </message>
    <message>
        <source>Power strip</source>
        <translation>Stekkerdoos</translation>
    </message>
    <message>
        <source>Audio/video remote control</source>
        <translation>Audio/video-afstandsbediening</translation>
    </message>
    <message>
        <source>Multi-purpose remote control</source>
        <translation>Universele afstandsbediening</translation>
    </message>
    <message>
        <source>Simple remote control</source>
        <translation>Eenvoudige afstandsbediening</translation>
    </message>
    <message>
        <source>Key fob</source>
        <translation>Sleutelhanger</translation>
    </message>
    <message>
        <source>Notification sensor</source>
        <translation>Meldingssensor</translation>
    </message>
    <message>
        <source>Smoke alarm</source>
        <translation>Rookmelder</translation>
    </message>
    <message>
        <source>Carbon monoxide alarm</source>
        <translation>Koolmonoxidemelder</translation>
    </message>
    <message>
        <source>Carbon dioxide alarm</source>
        <translation>Kooldioxidemelder</translation>
    </message>
    <message>
        <source>Heat alarm</source>
        <translation>Hittemelder</translation>
    </message>
    <message>
        <source>Water alarm</source>
        <translation>Watermelder</translation>
    </message>
    <message>
        <source>Access control sensor</source>
        <translation>Toegangscontrolesensor</translation>
    </message>
    <message>
        <source>Home security sensor</source>
        <translation>Beveiligingssensor</translation>
    </message>
    <message>
        <source>Power management sensor</source>
        <translation>Energiebeheersensor</translation>
    </message>
    <message>
        <source>System sensor</source>
        <translation>Systeemsensor</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Noodalarm</translation>
    </message>
    <message>
        <source>Clock sensor</source>
        <translation>Kloksensor</translation>
    </message>
    <message>
        <source>Multi-device alarm sensor</source>
        <translation>Alarmsensor voor meerdere apparaten</translation>
    </message>
    <message>
        <source>Multilevel sensor</source>
        <translation>Multilevelsensor</translation>
    </message>
    <message>
        <source>Air temperature sensor</source>
        <translation>Luchttemperatuursensor</translation>
    </message>
    <message>
        <source>General purpose sensor</source>
        <translation>Algemene sensor</translation>
    </message>
    <message>
        <source>Luminance sensor</source>
        <translation>Lichtsterktesensor</translation>
    </message>
    <message>
        <source>Power sensor</source>
        <translation>Vermogenssensor</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Vochtigheidssensor</translation>
    </message>
    <message>
        <source>Velocity sensor</source>
        <translation>Snelheidssensor</translation>
    </message>
    <message>
        <source>Direction sensor</source>
        <translation>Richtingsensor</translation>
    </message>
    <message>
        <source>Atmospheric pressure sensor</source>
        <translation>Luchtdruksensor</translation>
    </message>
    <message>
        <source>Barometric pressure sensor</source>
        <translation>Barometrische druksensor</translation>
    </message>
    <message>
        <source>Solar radiation sensor</source>
        <translation>Zonnestralingssensor</translation>
    </message>
    <message>
        <source>Dew point sensor</source>
        <translation>Dauwpuntsensor</translation>
    </message>
    <message>
        <source>Rain rate sensor</source>
        <translation>Neerslagsensor</translation>
    </message>
    <message>
        <source>Tide level sensor</source>
        <translation>Getijdensensor</translation>
    </message>
    <message>
        <source>Weight sensor</source>
        <translation>Gewichtssensor</translation>
    </message>
    <message>
        <source>Voltage sensor</source>
        <translation>Spanningssensor</translation>
    </message>
    <message>
        <source>Current sensor</source>
        <translation>Stroomsensor</translation>
    </message>
    <message>
        <source>Carbon dioxide level sensor</source>
        <translation>CO2-niveausensor</translation>
    </message>
    <message>
        <source>Air flow sensor</source>
        <translation>Luchtstroomsensor</translation>
    </message>
    <message>
        <source>Tank capacity sensor</source>
        <translation>Tankinhoudsensor</translation>
    </message>
    <message>
        <source>Distance sensor</source>
        <translation>Afstandssensor</translation>
    </message>
    <message>
        <source>Angle position sensor</source>
        <translation>Hoekpositiesensor</translation>
    </message>
    <message>
        <source>Rotation sensor</source>
        <translation>Rotatiesensor</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Watertemperatuursensor</translation>
    </message>
    <message>
        <source>Soil temperature sensor</source>
        <translation>Bodemtemperatuursensor</translation>
    </message>
    <message>
        <source>Seismic intensity sensor</source>
        <translation>Seismische-intensiteitssensor</translation>
    </message>
    <message>
        <source>Seismic magnitude sensor</source>
        <translation>Seismische-magnitudesensor</translation>
    </message>
    <message>
        <source>Ultraviolet sensor</source>
        <translation>Uv-sensor</translation>
    </message>
    <message>
        <source>Electrical resistivity sensor</source>
        <translation>Sensor voor elektrische weerstand</translation>
    </message>
    <message>
        <source>Electrical conductivity sensor</source>
        <translation>Sensor voor elektrische geleidbaarheid</translation>
    </message>
    <message>
        <source>Loudness sensor</source>
        <translation>Geluidssterktesensor</translation>
    </message>
    <message>
        <source>Moisture sensor</source>
        <translation>Vochtsensor</translation>
    </message>
    <message>
        <source>Frequency sensor</source>
        <translation>Frequentiesensor</translation>
    </message>
    <message>
        <source>Time sensor</source>
        <translation>Tijdsensor</translation>
    </message>
    <message>
        <source>Target temperature sensor</source>
        <translation>Doeltemperatuursensor</translation>
    </message>
    <message>
        <source>Multi-device sensor</source>
        <translation>Multisensor</translation>
    </message>
    <message>
        <source>Set-top box</source>
        <translation>Settopbox</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Sirene</translation>
    </message>
    <message>
        <source>Sub-energy meter</source>
        <translation>Tussenmeter</translation>
    </message>
    <message>
        <source>Sub-system controller</source>
        <translation>Subsysteemcontroller</translation>
    </message>
    <message>
        <source>HVAC thermostat</source>
        <translation>HVAC-thermostaat</translation>
    </message>
    <message>
        <source>Setback thermostat</source>
        <translation>Thermostaat met nachtverlaging</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televisie</translation>
    </message>
    <message>
        <source>Open/close valve</source>
        <translation>Open/dicht-klep</translation>
    </message>
    <message>
        <source>Wall controller</source>
        <translation>Wandbediening</translation>
    </message>
    <message>
        <source>Whole-home meter</source>
        <translation>Meter voor het hele huis</translation>
    </message>
    <message>
        <source>Window covering without position</source>
        <translation>Raambekleding zonder positie</translation>
    </message>
    <message>
        <source>Window covering, endpoint aware</source>
        <translation>Raambekleding, endpoint-bewust</translation>
    </message>
    <message>
        <source>Window covering with position, endpoint aware</source>
        <translation>Raambekleding met positie, endpoint-bewust</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primair</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secundair</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>static update controller</source>
        <translation>statische updatecontroller</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>defect</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>bereikbaar</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>onbereikbaar</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>slaapt</translation>
    </message>
    <message>
        <source>link %1 %</source>
        <translation>verbinding %1 %</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Not secured</source>
        <translation>Niet beveiligd</translation>
    </message>
    <message>
        <source>S2 Access Control</source>
        <translation>S2 Access Control</translation>
    </message>
    <message>
        <source>S2 Authenticated</source>
        <translation>S2 Authenticated</translation>
    </message>
    <message>
        <source>S2 Unauthenticated</source>
        <translation>S2 Unauthenticated</translation>
    </message>
    <message>
        <source>S0 (older security)</source>
        <translation>S0 (oudere beveiliging)</translation>
    </message>
    <message>
        <source>a security class this app does not know (%1)</source>
        <translation>een beveiligingsklasse die deze app niet kent (%1)</translation>
    </message>
</context>
<context>
    <name>ZigbeeAddNetworkPage</name>
    <message>
        <source>Add a Zigbee network</source>
        <translation>Een Zigbee-netwerk toevoegen</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Netwerk toevoegen</translation>
    </message>
    <message>
        <source>Zigbee adapters</source>
        <translation>Zigbee-adapters</translation>
    </message>
    <message>
        <source>No free Zigbee adapter was recognised on the server.</source>
        <translation>Er is geen vrije Zigbee-adapter herkend op de server.</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Seriële poorten</translation>
    </message>
    <message>
        <source>No other free serial port on the server.</source>
        <translation>Geen andere vrije seriële poort op de server.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Toevoegen…</translation>
    </message>
    <message>
        <source>This server does not list its Zigbee adapters.</source>
        <translation>Deze server geeft geen lijst van zijn Zigbee-adapters.</translation>
    </message>
</context>
<context>
    <name>ZigbeeManager</name>
    <message>
        <source>The Zigbee adapters could not be loaded.</source>
        <translation>De Zigbee-adapters konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The Zigbee networks could not be loaded.</source>
        <translation>De Zigbee-netwerken konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The devices of this Zigbee network could not be loaded.</source>
        <translation>De apparaten van dit Zigbee-netwerk konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The Zigbee back-ends of the server could not be loaded.</source>
        <translation>De Zigbee-back-ends van de server konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNetworkPage</name>
    <message>
        <source>Zigbee network</source>
        <translation>Zigbee-netwerk</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Dit netwerk staat niet meer op de server.</translation>
    </message>
    <message>
        <source>%1 · channel %2 · PAN ID %3</source>
        <translation>%1 · kanaal %2 · PAN ID %3</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topologie</translation>
    </message>
    <message>
        <source>New devices cannot join now.</source>
        <translation>Nieuwe apparaten kunnen nu niet verbinden.</translation>
    </message>
    <message>
        <source>Open for new devices</source>
        <translation>Openen voor nieuwe apparaten</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Verlengen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Search by maker, model or address</source>
        <translation>Zoeken op merk, model of adres</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Geen apparaat komt overeen met de zoekopdracht.</translation>
    </message>
    <message>
        <source>No device has joined this network yet.</source>
        <translation>Er is nog geen apparaat met dit netwerk verbonden.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · last seen %4</source>
        <translation>%1 · %2 · verbinding %3 % · laatst gezien %4</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>bereikbaar</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>onbereikbaar</translation>
    </message>
    <message>
        <source>Remove %1 from the network?</source>
        <translation>%1 uit het netwerk verwijderen?</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Fabrieksreset</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Netwerk verwijderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>Remove the device</source>
        <translation>Het apparaat verwijderen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Reset this network to factory settings? All devices leave it and must join again.</source>
        <translation>Dit netwerk terugzetten naar de fabrieksinstellingen? Alle apparaten verlaten het en moeten opnieuw verbinden.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Netwerk resetten</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must join a new network again.</source>
        <translation>Dit netwerk van de server verwijderen? De apparaten ervan moeten opnieuw met een nieuw netwerk verbinden.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Het netwerk verwijderen</translation>
    </message>
    <message>
        <source>Open for %1 s</source>
        <translation>Open voor %1 s</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Apparaten laden…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Deze server geeft geen lijst van de apparaten van zijn Zigbee-netwerken.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNodePage</name>
    <message>
        <source>Zigbee device</source>
        <translation>Zigbee-apparaat</translation>
    </message>
    <message>
        <source>unknown device</source>
        <translation>onbekend apparaat</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Dit apparaat zit niet meer in het netwerk.</translation>
    </message>
    <message>
        <source>IEEE address</source>
        <translation>IEEE-adres</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Netwerkadres</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabrikant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Bereikbaar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Receiver on when idle</source>
        <translation>Ontvanger aan bij inactiviteit</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Verbindingskwaliteit</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Laatst gezien</translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation>Endpoints</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Endpoint %1</translation>
    </message>
    <message>
        <source>Input clusters</source>
        <translation>Invoerclusters</translation>
    </message>
    <message>
        <source>Output clusters</source>
        <translation>Uitvoerclusters</translation>
    </message>
    <message>
        <source>Bindings</source>
        <translation>Bindingen</translation>
    </message>
    <message>
        <source>This device is bound to nothing.</source>
        <translation>Dit apparaat is nergens aan gebonden.</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to group %3</source>
        <translation>%1 van endpoint %2 naar groep %3</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to %3, endpoint %4</source>
        <translation>%1 van endpoint %2 naar %3, endpoint %4</translation>
    </message>
    <message>
        <source>Remove binding</source>
        <translation>Binding verwijderen</translation>
    </message>
    <message>
        <source>Remove this binding? The device no longer controls its target directly.</source>
        <translation>Deze binding verwijderen? Het apparaat stuurt het doel dan niet meer rechtstreeks aan.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove the binding</source>
        <translation>De binding verwijderen</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Bind to</source>
        <translation>Binden aan</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a group</source>
        <translation>een groep</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Its endpoint</source>
        <translation>Het endpoint ervan</translation>
    </message>
    <message>
        <source>This device reports no endpoints yet, so nothing can be bound to it.</source>
        <translation>Dit apparaat meldt nog geen endpoints, dus er kan niets aan worden gebonden.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Binden</translation>
    </message>
    <message>
        <source>Bind to group %1</source>
        <translation>Binden aan groep %1</translation>
    </message>
    <message>
        <source>Bind to %1</source>
        <translation>Binden aan %1</translation>
    </message>
    <message>
        <source>Neighbors</source>
        <translation>Buren</translation>
    </message>
    <message>
        <source>No neighbors reported.</source>
        <translation>Geen buren gemeld.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · depth %4</source>
        <translation>%1 · %2 · verbinding %3 % · diepte %4</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>No routes reported.</source>
        <translation>Geen routes gemeld.</translation>
    </message>
    <message>
        <source>To %1 via %2 · %3</source>
        <translation>Naar %1 via %2 · %3</translation>
    </message>
</context>
<context>
    <name>ZigbeeSettingsPage</name>
    <message>
        <source>Zigbee</source>
        <translation>Zigbee</translation>
    </message>
    <message>
        <source>This server offers no Zigbee.</source>
        <translation>Deze server biedt geen Zigbee.</translation>
    </message>
    <message>
        <source>There is no Zigbee network yet. Add one on a free adapter of the server.</source>
        <translation>Er is nog geen Zigbee-netwerk. Voeg er een toe op een vrije adapter van de server.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>PAN ID</source>
        <translation>PAN ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Seriële poort</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Alle apparaten zijn verbonden.</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Een netwerk toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n apparaat niet verbonden</numerusform>
            <numerusform>%n apparaten niet verbonden</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Apparaten laden…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Deze server geeft geen lijst van de apparaten van zijn Zigbee-netwerken.</translation>
    </message>
</context>
<context>
    <name>ZigbeeTexts</name>
    <message>
        <source>The adapter is not available on the server.</source>
        <translation>De adapter is niet beschikbaar op de server.</translation>
    </message>
    <message>
        <source>Another network already uses this adapter.</source>
        <translation>Een ander netwerk gebruikt deze adapter al.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>De server kent dit netwerk niet.</translation>
    </message>
    <message>
        <source>The network cannot be opened for that long.</source>
        <translation>Het netwerk kan niet zo lang worden geopend.</translation>
    </message>
    <message>
        <source>The network is offline.</source>
        <translation>Het netwerk is offline.</translation>
    </message>
    <message>
        <source>The server does not know this backend.</source>
        <translation>De server kent deze backend niet.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Het apparaat zit niet in dit netwerk.</translation>
    </message>
    <message>
        <source>The server does not allow this.</source>
        <translation>De server staat dit niet toe.</translation>
    </message>
    <message>
        <source>The adapter cannot use this channel.</source>
        <translation>De adapter kan dit kanaal niet gebruiken.</translation>
    </message>
    <message>
        <source>The Zigbee network reported an error.</source>
        <translation>Het Zigbee-netwerk meldde een fout.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Het apparaat heeft niet op tijd geantwoord.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Wordt gestart</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Wordt bijgewerkt</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Coordinator</source>
        <translation>Coördinator</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Eindapparaat</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Wordt ingesteld</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Ingesteld</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In gebruik</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Ouder</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Broer/zus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Former child</source>
        <translation>Voormalig kind</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Being discovered</source>
        <translation>Wordt ontdekt</translation>
    </message>
    <message>
        <source>Discovery failed</source>
        <translation>Ontdekken mislukt</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Being checked</source>
        <translation>Wordt gecontroleerd</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Power configuration</source>
        <translation>Voedingsconfiguratie</translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation>Apparaattemperatuur</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificeren</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Aan/uit</translation>
    </message>
    <message>
        <source>On/Off switch configuration</source>
        <translation>Configuratie aan/uit-schakelaar</translation>
    </message>
    <message>
        <source>Level control</source>
        <translation>Niveauregeling</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Signal strength location</source>
        <translation>Locatie via signaalsterkte</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>Analoge ingang</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>Analoge uitgang</translation>
    </message>
    <message>
        <source>Analog value</source>
        <translation>Analoge waarde</translation>
    </message>
    <message>
        <source>Binary input</source>
        <translation>Binaire ingang</translation>
    </message>
    <message>
        <source>Binary output</source>
        <translation>Binaire uitgang</translation>
    </message>
    <message>
        <source>Binary value</source>
        <translation>Binaire waarde</translation>
    </message>
    <message>
        <source>Multistate input</source>
        <translation>Multistate-ingang</translation>
    </message>
    <message>
        <source>Multistate output</source>
        <translation>Multistate-uitgang</translation>
    </message>
    <message>
        <source>Multistate value</source>
        <translation>Multistate-waarde</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Inbedrijfstelling</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-update</translation>
    </message>
    <message>
        <source>Poll control</source>
        <translation>Pollingbeheer</translation>
    </message>
    <message>
        <source>Shade configuration</source>
        <translation>Configuratie zonwering</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>Deurslot</translation>
    </message>
    <message>
        <source>Window covering</source>
        <translation>Raambekleding</translation>
    </message>
    <message>
        <source>Pump configuration and control</source>
        <translation>Pompconfiguratie en -besturing</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation>Thermostaat</translation>
    </message>
    <message>
        <source>Fan control</source>
        <translation>Ventilatorregeling</translation>
    </message>
    <message>
        <source>Dehumidification control</source>
        <translation>Ontvochtigingsregeling</translation>
    </message>
    <message>
        <source>Thermostat user interface</source>
        <translation>Gebruikersinterface thermostaat</translation>
    </message>
    <message>
        <source>Color control</source>
        <translation>Kleurregeling</translation>
    </message>
    <message>
        <source>Ballast configuration</source>
        <translation>Configuratie voorschakelapparaat</translation>
    </message>
    <message>
        <source>Illuminance measurement</source>
        <translation>Verlichtingssterktemeting</translation>
    </message>
    <message>
        <source>Illuminance level sensing</source>
        <translation>Detectie verlichtingsniveau</translation>
    </message>
    <message>
        <source>Temperature measurement</source>
        <translation>Temperatuurmeting</translation>
    </message>
    <message>
        <source>Pressure measurement</source>
        <translation>Drukmeting</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Debietmeting</translation>
    </message>
    <message>
        <source>Humidity measurement</source>
        <translation>Vochtigheidsmeting</translation>
    </message>
    <message>
        <source>Occupancy sensing</source>
        <translation>Aanwezigheidsdetectie</translation>
    </message>
    <message>
        <source>Security zone</source>
        <translation>Beveiligingszone</translation>
    </message>
    <message>
        <source>Security control panel</source>
        <translation>Bedieningspaneel beveiliging</translation>
    </message>
    <message>
        <source>Warning device</source>
        <translation>Waarschuwingsapparaat</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prijs</translation>
    </message>
    <message>
        <source>Demand response and load control</source>
        <translation>Vraagsturing en belastingsregeling</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Tunneling</source>
        <translation>Tunneling</translation>
    </message>
    <message>
        <source>Key establishment</source>
        <translation>Sleuteluitwisseling</translation>
    </message>
    <message>
        <source>Touchlink commissioning</source>
        <translation>Touchlink-inbedrijfstelling</translation>
    </message>
    <message>
        <source>Appliance control</source>
        <translation>Apparaatbesturing</translation>
    </message>
    <message>
        <source>Appliance identification</source>
        <translation>Apparaatidentificatie</translation>
    </message>
    <message>
        <source>Appliance events and alerts</source>
        <translation>Apparaatgebeurtenissen en -meldingen</translation>
    </message>
    <message>
        <source>Appliance statistics</source>
        <translation>Apparaatstatistieken</translation>
    </message>
    <message>
        <source>Electrical measurement</source>
        <translation>Elektrische meting</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Green Power</source>
        <translation>Green Power</translation>
    </message>
    <message>
        <source>Maker-specific</source>
        <translation>Fabrikantspecifiek</translation>
    </message>
    <message>
        <source>Cluster %1</source>
        <translation>Cluster %1</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Endpoint %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>Any channel</source>
        <translation>Elk kanaal</translation>
    </message>
    <message>
        <source>Light-link channels (11, 15, 20, 25)</source>
        <translation>Light-link-kanalen (11, 15, 20, 25)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanaal %1</translation>
    </message>
</context>
<context>
    <name>ZigbeeTopologyPage</name>
    <message>
        <source>Network topology</source>
        <translation>Netwerktopologie</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Dit netwerk staat niet meer op de server.</translation>
    </message>
    <message>
        <source>The stronger the line between two devices, the better their link.</source>
        <translation>Hoe sterker de lijn tussen twee apparaten, hoe beter hun verbinding.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message numerus="yes">
        <source>This network has %n device(s), too many to draw. The network&apos;s page lists them all.</source>
        <translation>
            <numerusform>Dit netwerk heeft %n apparaat, te veel om te tekenen. De pagina van het netwerk toont het.</numerusform>
            <numerusform>Dit netwerk heeft %n apparaten, te veel om te tekenen. De pagina van het netwerk toont ze allemaal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Apparaten laden…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Deze server geeft geen lijst van de apparaten van zijn Zigbee-netwerken.</translation>
    </message>
</context>
<context>
    <name>Zintu</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Remove server</source>
        <translation>Server verwijderen</translation>
    </message>
    <message>
        <source>Remove %1? Its login, pinned certificate and settings on this device are forgotten.</source>
        <translation>%1 verwijderen? De aanmeldgegevens, het vastgezette certificaat en de instellingen op dit apparaat worden vergeten.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ZintuConfiguration</name>
    <message>
        <source>The server&apos;s configuration could not be loaded.</source>
        <translation>De configuratie van de server kon niet worden geladen.</translation>
    </message>
    <message>
        <source>The MQTT broker&apos;s interfaces could not be loaded.</source>
        <translation>De interfaces van de MQTT-broker konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The MQTT client policies could not be loaded.</source>
        <translation>Het MQTT-clientbeleid kon niet worden geladen.</translation>
    </message>
    <message>
        <source>The backups could not be listed.</source>
        <translation>De back-ups konden niet worden opgesomd.</translation>
    </message>
</context>
<context>
    <name>ZintuConnection</name>
    <message>
        <source>The proxy did not answer in time</source>
        <translation>De proxy heeft niet op tijd geantwoord</translation>
    </message>
</context>
<context>
    <name>ZintuEnergy</name>
    <message>
        <source>The chargers&apos; settings could not be loaded.</source>
        <translation>De instellingen van de laadpalen konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The charging schedules could not be loaded.</source>
        <translation>De laadschema&apos;s konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The spot-market providers could not be loaded.</source>
        <translation>De spotmarktaanbieders konden niet worden geladen.</translation>
    </message>
    <message>
        <source>The energy settings could not be loaded.</source>
        <translation>De energie-instellingen konden niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>ZoneCard</name>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ZonePage</name>
    <message>
        <source>Removed zone</source>
        <translation>Verwijderde zone</translation>
    </message>
    <message>
        <source>a thing</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 toevoegen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>The server removed this zone.</source>
        <translation>De server heeft deze zone verwijderd.</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Ingestelde temperaturen</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Standby %1</source>
        <translation>Standby %1</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Ingestelde temperatuur</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Remove the override</source>
        <translation>Handmatige instelling verwijderen</translation>
    </message>
    <message>
        <source>Override the setpoint</source>
        <translation>Temperatuur handmatig aanpassen</translation>
    </message>
    <message>
        <source>Override to %1</source>
        <translation>Handmatig op %1</translation>
    </message>
    <message>
        <source>Week schedule</source>
        <translation>Weekschema</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Thermostaten</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Kleppen</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Raamsensoren</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Binnensensoren</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Buitensensoren</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
</context>
<context>
    <name>ZoneSummary</name>
    <message>
        <source>Setpoint now</source>
        <translation>Ingestelde temperatuur nu</translation>
    </message>
    <message>
        <source>Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³</source>
        <translation>Luchtvochtigheid %1 % · VOC %2 · PM2,5 %3 µg/m³</translation>
    </message>
</context>
<context>
    <name>ZoneTexts</name>
    <message>
        <source>Monday</source>
        <translation>maandag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>dinsdag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>woensdag</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>donderdag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vrijdag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>zaterdag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>zondag</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
</context>
<context>
    <name>ZonedTime</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>ZonesPage</name>
    <message>
        <source>Air conditioning</source>
        <translation>Klimaatregeling</translation>
    </message>
    <message>
        <source>New zone</source>
        <translation>Nieuwe zone</translation>
    </message>
    <message>
        <source>This server has no air-conditioning zones yet.</source>
        <translation>Deze server heeft nog geen klimaatzones.</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Zone verwijderen</translation>
    </message>
    <message>
        <source>Remove the zone “%1”? Its schedule and its assignments go with it.</source>
        <translation>De zone “%1” verwijderen? Het schema en de toewijzingen ervan worden ook verwijderd.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>New zone %1</source>
        <translation>Nieuwe zone %1</translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation>Naam van zone wijzigen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Rename to %1</source>
        <translation>Naam wijzigen in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zone</numerusform>
            <numerusform>%n zones</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>description for accesscontroltemplates</name>
    <message>
        <source>Alert me on denied access attempts</source>
        <translation>Waarschuw me bij geweigerde toegangspogingen</translation>
    </message>
    <message>
        <source>Notify my about access</source>
        <translation>Stuur me een melding bij toegang</translation>
    </message>
    <message>
        <source>Notify my about user access</source>
        <translation>Stuur me een melding bij toegang door een gebruiker</translation>
    </message>
</context>
<context>
    <name>description for buttontemplates</name>
    <message>
        <source>Turn on lights</source>
        <translation>Lampen aanzetten</translation>
    </message>
    <message>
        <source>Turn off lights</source>
        <translation>Lampen uitzetten</translation>
    </message>
    <message>
        <source>Switch a light</source>
        <translation>Een lamp schakelen</translation>
    </message>
    <message>
        <source>Turn off all lights</source>
        <translation>Alle lampen uitzetten</translation>
    </message>
</context>
<context>
    <name>description for daylightsensor</name>
    <message>
        <source>Turn on a light while it&apos;s dark outside</source>
        <translation>Een lamp aanzetten zolang het buiten donker is</translation>
    </message>
    <message>
        <source>Turn on a light when it gets dark outside</source>
        <translation>Een lamp aanzetten als het buiten donker wordt</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Alle lampen aanzetten als het buiten donker wordt</translation>
    </message>
</context>
<context>
    <name>description for doorbellruletemplates</name>
    <message>
        <source>Alert on doorbell ring</source>
        <translation>Waarschuwen als de deurbel gaat</translation>
    </message>
</context>
<context>
    <name>description for irrigationtemplates</name>
    <message>
        <source>Schedule an irrigation</source>
        <translation>Een beregening plannen</translation>
    </message>
</context>
<context>
    <name>description for lighttemplates</name>
    <message>
        <source>Wake up with light</source>
        <translation>Wakker worden met licht</translation>
    </message>
</context>
<context>
    <name>description for mediatemplates</name>
    <message>
        <source>Dim light while watching TV</source>
        <translation>Licht dimmen tijdens tv-kijken</translation>
    </message>
    <message>
        <source>Automatic night mode</source>
        <translation>Automatische nachtmodus</translation>
    </message>
    <message>
        <source>Play/pause music by button press</source>
        <translation>Muziek afspelen/pauzeren met een knop</translation>
    </message>
    <message>
        <source>Toggle mute by button press</source>
        <translation>Dempen aan/uit met een knop</translation>
    </message>
    <message>
        <source>Increase volume by button press</source>
        <translation>Volume hoger met een knop</translation>
    </message>
    <message>
        <source>Decrease volume by button press</source>
        <translation>Volume lager met een knop</translation>
    </message>
</context>
<context>
    <name>description for notificationtemplates</name>
    <message>
        <source>Notify me when a device runs out of battery</source>
        <translation>Stuur me een melding als de batterij van een apparaat leeg raakt</translation>
    </message>
    <message>
        <source>Notify me when something dries out</source>
        <translation>Stuur me een melding als iets uitdroogt</translation>
    </message>
    <message>
        <source>Notify me when a thing gets disconnected</source>
        <translation>Stuur me een melding als de verbinding met een apparaat wegvalt</translation>
    </message>
    <message>
        <source>Notify me when a thing connects</source>
        <translation>Stuur me een melding als een apparaat verbinding maakt</translation>
    </message>
</context>
<context>
    <name>description for presencesensortemplates</name>
    <message>
        <source>Turn on something while being present</source>
        <translation>Iets aanzetten zolang er iemand aanwezig is</translation>
    </message>
    <message>
        <source>Turn off something when leaving</source>
        <translation>Iets uitzetten bij vertrek</translation>
    </message>
    <message>
        <source>Turn off everything when leaving</source>
        <translation>Alles uitzetten bij vertrek</translation>
    </message>
    <message>
        <source>Turn off all lights when leaving</source>
        <translation>Alle lampen uitzetten bij vertrek</translation>
    </message>
    <message>
        <source>Turn on something when arriving</source>
        <translation>Iets aanzetten bij aankomst</translation>
    </message>
</context>
<context>
    <name>description for smartmetertemplates</name>
    <message>
        <source>Charge my car while producing energy</source>
        <translation>Mijn auto laden als er energie wordt opgewekt</translation>
    </message>
    <message>
        <source>Turn on heating while producing energy</source>
        <translation>Verwarming aanzetten als er energie wordt opgewekt</translation>
    </message>
</context>
<context>
    <name>description for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation>Temperatuur instellen als ik thuis ben</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for accesscontroltemplates</name>
    <message>
        <source>Denied access attempt on %0</source>
        <translation>Geweigerde toegangspoging bij %0</translation>
    </message>
    <message>
        <source>Access granted on %0</source>
        <translation>Toegang verleend bij %0</translation>
    </message>
    <message>
        <source>Access granted to user on %0</source>
        <translation>Toegang verleend aan gebruiker bij %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for buttontemplates</name>
    <message>
        <source>%0 turns on %1</source>
        <translation>%0 zet %1 aan</translation>
    </message>
    <message>
        <source>%0 turns off %1</source>
        <translation>%0 zet %1 uit</translation>
    </message>
    <message>
        <source>%0 switches %1</source>
        <translation>%0 schakelt %1</translation>
    </message>
    <message>
        <source>Turn off everything with %0</source>
        <translation>Alles uitzetten met %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for daylightsensor</name>
    <message>
        <source>Turn on %1 while it&apos;s dark outside</source>
        <translation>%1 aanzetten zolang het buiten donker is</translation>
    </message>
    <message>
        <source>Turn on %1 when it gets dark outside (%0)</source>
        <translation>%1 aanzetten als het buiten donker wordt (%0)</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Alle lampen aanzetten als het buiten donker wordt</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for doorbellruletemplates</name>
    <message>
        <source>Alert %1 when someone is at %0</source>
        <translation>%1 waarschuwen als er iemand bij %0 is</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for irrigationtemplates</name>
    <message>
        <source>Schedule for %0</source>
        <translation>Schema voor %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for lighttemplates</name>
    <message>
        <source>Wake up with %0</source>
        <translation>Wakker worden met %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for mediatemplates</name>
    <message>
        <source>%0 dims %1 for movie time</source>
        <translation>%0 dimt %1 voor filmavond</translation>
    </message>
    <message>
        <source>Automatic night mode on %0</source>
        <translation>Automatische nachtmodus op %0</translation>
    </message>
    <message>
        <source>%1 toggles play/pause on %0</source>
        <translation>%1 schakelt afspelen/pauzeren op %0</translation>
    </message>
    <message>
        <source>%1 toggles mute on %0</source>
        <translation>%1 schakelt dempen op %0</translation>
    </message>
    <message>
        <source>%1 increases volume on %0</source>
        <translation>%1 zet volume hoger op %0</translation>
    </message>
    <message>
        <source>%1 decreases volume on %0</source>
        <translation>%1 zet volume lager op %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for notificationtemplates</name>
    <message>
        <source>Low battery alert for %0</source>
        <translation>Waarschuwing batterij bijna leeg voor %0</translation>
    </message>
    <message>
        <source>Notify %1 when %0 dries out</source>
        <translation>%1 een melding sturen als %0 uitdroogt</translation>
    </message>
    <message>
        <source>Disconnect alert for %0</source>
        <translation>Waarschuwing verbinding verbroken voor %0</translation>
    </message>
    <message>
        <source>Connection notification for %0</source>
        <translation>Verbindingsmelding voor %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for presencesensortemplates</name>
    <message>
        <source>Turn on %1 while %0 reports presence</source>
        <translation>%1 aanzetten zolang %0 aanwezigheid meldt</translation>
    </message>
    <message>
        <source>Turn off %1 when %0 reports leaving</source>
        <translation>%1 uitzetten als %0 vertrek meldt</translation>
    </message>
    <message>
        <source>Turn off everything when %0 reports leaving</source>
        <translation>Alles uitzetten als %0 vertrek meldt</translation>
    </message>
    <message>
        <source>Turn off all lights when %0 reports leaving</source>
        <translation>Alle lampen uitzetten als %0 vertrek meldt</translation>
    </message>
    <message>
        <source>Turn on %1 when %0 reports arriving</source>
        <translation>%1 aanzetten als %0 aankomst meldt</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for smartmetertemplates</name>
    <message>
        <source>Smart car charging</source>
        <translation>Slim auto laden</translation>
    </message>
    <message>
        <source>Smart heating</source>
        <translation>Slim verwarmen</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for template</name>
    <message>
        <source>%0 ...</source>
        <translation>%0 ...</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation>Temperatuur instellen als ik thuis ben</translation>
    </message>
</context>
</TS>
