<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ActionDialog</name>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>AddThingWizard</name>
    <message>
        <source>Set up again</source>
        <translation>Nastavit znovu</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message>
        <source>The thing is set up again.</source>
        <translation>Zařízení je znovu nastaveno.</translation>
    </message>
    <message>
        <source>The thing has been added.</source>
        <translation>Zařízení bylo přidáno.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. The set-up did not finish.</source>
        <translation>Spojení se serverem bylo přerušeno. Nastavení nebylo dokončeno.</translation>
    </message>
    <message>
        <source>The server did not take the request.</source>
        <translation>Server požadavek nepřijal.</translation>
    </message>
    <message>
        <source>This kind of pairing is not supported by this app.</source>
        <translation>Tento druh párování tato aplikace nepodporuje.</translation>
    </message>
    <message>
        <source>Search by type or maker</source>
        <translation>Hledat podle typu nebo výrobce</translation>
    </message>
    <message>
        <source>No type of thing matches.</source>
        <translation>Žádný typ zařízení neodpovídá.</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Hledat znovu</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Enter by hand</source>
        <translation>Zadat ručně</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Hledání…</translation>
    </message>
    <message>
        <source>No new device was found.</source>
        <translation>Nebylo nalezeno žádné nové zařízení.</translation>
    </message>
    <message>
        <source>%1, found by the server</source>
        <translation>%1, nalezeno serverem</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Spárovat</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>Párování…</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>Čekání na server…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>The set-up failed</source>
        <translation>Nastavení se nezdařilo</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The pairing was canceled.</source>
        <translation>Párování bylo zrušeno.</translation>
    </message>
</context>
<context>
    <name>AirConditioningManager</name>
    <message>
        <source>The zones could not be loaded.</source>
        <translation>Zóny se nepodařilo načíst.</translation>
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
        <translation>Bez přepsání</translation>
    </message>
    <message>
        <source>For a number of minutes</source>
        <translation>Na určitý počet minut</translation>
    </message>
    <message>
        <source>Until changed</source>
        <translation>Do změny</translation>
    </message>
    <message>
        <source>Until the next event</source>
        <translation>Do další události</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>No override: the schedule and the standby setpoint apply.</source>
        <translation>Bez přepsání: platí rozvrh a pohotovostní teplota.</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>%1 until changed</source>
        <translation>%1 do změny</translation>
    </message>
    <message>
        <source>%1 until the next event</source>
        <translation>%1 do další události</translation>
    </message>
    <message>
        <source>An override the program does not know</source>
        <translation>Přepsání, které program nezná</translation>
    </message>
    <message>
        <source>Schedule active</source>
        <translation>Rozvrh aktivní</translation>
    </message>
    <message>
        <source>Override active</source>
        <translation>Přepsání aktivní</translation>
    </message>
    <message>
        <source>Window open</source>
        <translation>Okno otevřené</translation>
    </message>
    <message>
        <source>Bad air</source>
        <translation>Špatný vzduch</translation>
    </message>
    <message>
        <source>High humidity</source>
        <translation>Vysoká vlhkost</translation>
    </message>
    <message>
        <source>the server does not know this zone.</source>
        <translation>server tuto zónu nezná.</translation>
    </message>
    <message>
        <source>a time of the schedule is not valid.</source>
        <translation>jeden z časů rozvrhu není platný.</translation>
    </message>
    <message>
        <source>the server does not know one of the things.</source>
        <translation>server nezná jedno ze zařízení.</translation>
    </message>
    <message>
        <source>a thing cannot take this role.</source>
        <translation>zařízení nemůže převzít tuto roli.</translation>
    </message>
    <message>
        <source>the server gave an error the program does not know.</source>
        <translation>server vrátil chybu, kterou program nezná.</translation>
    </message>
</context>
<context>
    <name>BackupFilePage</name>
    <message>
        <source>Backup</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Server version</source>
        <translation>Verze serveru</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>A restore replaces the server&apos;s configuration with this backup; the server reboots once it has finished.</source>
        <translation>Obnovení nahradí konfiguraci serveru touto zálohou; po dokončení se server restartuje.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Obnovit server ze zálohy %1? Po dokončení obnovení se server restartuje.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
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
        <translation>jedna z hodnot není platná.</translation>
    </message>
    <message>
        <source>the server has no such backup.</source>
        <translation>server takovou zálohu nemá.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>nastavení není platné.</translation>
    </message>
    <message>
        <source>the server gave a reason this program does not know.</source>
        <translation>server uvedl důvod, který tento program nezná.</translation>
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
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupUploadCheck</name>
    <message>
        <source>Choose the backup file on this device.</source>
        <translation>Vyberte soubor zálohy v tomto zařízení.</translation>
    </message>
    <message>
        <source>There is no such file on this device.</source>
        <translation>Takový soubor v tomto zařízení není.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>Toto je složka, ne soubor zálohy.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>The file is empty: it is no backup.</source>
        <translation>Soubor je prázdný: nejde o zálohu.</translation>
    </message>
    <message>
        <source>The file is too small to be a backup.</source>
        <translation>Soubor je příliš malý na to, aby byl zálohou.</translation>
    </message>
    <message>
        <source>The file is larger than any backup of a server.</source>
        <translation>Soubor je větší než jakákoli záloha serveru.</translation>
    </message>
    <message>
        <source>The file is no backup of a server: a backup is a compressed archive (.tar.gz).</source>
        <translation>Soubor není záloha serveru: záloha je komprimovaný archiv (.tar.gz).</translation>
    </message>
</context>
<context>
    <name>BackupsPage</name>
    <message>
        <source>Backups</source>
        <translation>Zálohy</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Každý den</translation>
    </message>
    <message>
        <source>Every two days</source>
        <translation>Každé dva dny</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Každý týden</translation>
    </message>
    <message>
        <source>Every 30 days</source>
        <translation>Každých 30 dní</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Save the backup settings</source>
        <translation>Uložit nastavení záloh</translation>
    </message>
    <message>
        <source>Create a backup</source>
        <translation>Vytvořit zálohu</translation>
    </message>
    <message>
        <source>Create and download a backup</source>
        <translation>Vytvořit a stáhnout zálohu</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Stáhnout %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Obnovit %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Smazat %1</translation>
    </message>
    <message>
        <source>The server offered no download.</source>
        <translation>Server nenabídl žádné stažení.</translation>
    </message>
    <message>
        <source>Restore the server?</source>
        <translation>Obnovit server?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Delete the backup?</source>
        <translation>Smazat zálohu?</translation>
    </message>
    <message>
        <source>Delete %1 from the server? It cannot be restored afterwards, and unless a copy is kept elsewhere, this state of the home is gone for good.</source>
        <translation>Smazat %1 ze serveru? Poté ji nepůjde vrátit zpět, a pokud nemáte kopii jinde, tento stav domácnosti bude nenávratně ztracen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>The backup was saved as %1.</source>
        <translation>Záloha byla uložena jako %1.</translation>
    </message>
    <message>
        <source>%1 was uploaded. The server will reboot once the restore has finished.</source>
        <translation>Soubor %1 byl nahrán. Po dokončení obnovení se server restartuje.</translation>
    </message>
    <message>
        <source>%2 is %1 large. Download it to this device all the same?</source>
        <translation>Záloha %2 má velikost %1. Přesto ji stáhnout do tohoto zařízení?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Backups on the server</source>
        <translation>Zálohy na serveru</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Vytvořit zálohu</translation>
    </message>
    <message>
        <source>Create and download</source>
        <translation>Vytvořit a stáhnout</translation>
    </message>
    <message>
        <source>Downloads are saved in this folder of this device:</source>
        <translation>Stažené soubory se ukládají do této složky v tomto zařízení:</translation>
    </message>
    <message>
        <source>Folder for downloads</source>
        <translation>Složka pro stažené soubory</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Filter by name or server version</source>
        <translation>Filtrovat podle názvu nebo verze serveru</translation>
    </message>
    <message>
        <source>No backup matches the filter.</source>
        <translation>Filtru neodpovídá žádná záloha.</translation>
    </message>
    <message>
        <source>The server keeps no backups.</source>
        <translation>Server neuchovává žádné zálohy.</translation>
    </message>
    <message>
        <source>Restore from a file</source>
        <translation>Obnovit ze souboru</translation>
    </message>
    <message>
        <source>Backup file on this device</source>
        <translation>Soubor zálohy v tomto zařízení</translation>
    </message>
    <message>
        <source>Upload and restore</source>
        <translation>Nahrát a obnovit</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Obnovit server ze zálohy %1? Po dokončení obnovení se server restartuje.</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatické zálohy</translation>
    </message>
    <message>
        <source>Make backups automatically</source>
        <translation>Zálohovat automaticky</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>Hours between backups</source>
        <translation>Hodin mezi zálohami</translation>
    </message>
    <message>
        <source>Backups to keep</source>
        <translation>Počet uchovávaných záloh</translation>
    </message>
    <message>
        <source>Folder on the server</source>
        <translation>Složka na serveru</translation>
    </message>
    <message>
        <source>For example /var/lib/backups</source>
        <translation>Například /var/lib/backups</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vrátit změny</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>Download a large backup?</source>
        <translation>Stáhnout velkou zálohu?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Backup file to restore</source>
        <translation>Soubor zálohy k obnovení</translation>
    </message>
</context>
<context>
    <name>BarSeriesAdapter</name>
    <message>
        <source>The values of this period could not be fetched.</source>
        <translation>Hodnoty tohoto období se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Values before %1 %2 could not be fetched and are missing from the bars.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Hodnoty před %1 %2 se nepodařilo načíst a ve sloupcích chybí.</translation>
    </message>
</context>
<context>
    <name>BoolSeriesAdapter</name>
    <message>
        <source>Changes before %1 %2 are not shown.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Změny před %1 %2 nejsou zobrazeny.</translation>
    </message>
</context>
<context>
    <name>CertificateDialog</name>
    <message>
        <source>Trust this server&apos;s certificate?</source>
        <translation>Důvěřovat certifikátu tohoto serveru?</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed</source>
        <translation>Certifikát serveru se změnil</translation>
    </message>
    <message>
        <source>Don&apos;t connect</source>
        <translation>Nepřipojovat</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Důvěřovat a připojit</translation>
    </message>
    <message>
        <source>This device cannot vouch for this certificate. %1</source>
        <translation>Toto zařízení nemůže za tento certifikát ručit. %1</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one shown on the server before you trust it. Trusting it remembers this certificate for this server.</source>
        <translation>Než certifikátu budete důvěřovat, porovnejte otisk s tím, který ukazuje server. Důvěřováním si tento certifikát pro tento server zapamatujete.</translation>
    </message>
    <message>
        <source>This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.</source>
        <translation>Tento program se k tomuto serveru již přihlásil, ale jeho certifikát ještě neviděl. Než mu budete důvěřovat, porovnejte otisk s tím, který ukazuje server: teprve poté se odešlou vaše přihlašovací údaje.</translation>
    </message>
    <message>
        <source>This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.</source>
        <translation>To se může stát po přeinstalaci serveru. Může to ale také znamenat, že někdo odposlouchává. Než certifikátu budete důvěřovat, porovnejte otisk s tím, který ukazuje server.</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint</source>
        <translation>Otisk SHA-256</translation>
    </message>
    <message>
        <source>Server: %1, at %2</source>
        <translation>Server: %1, na adrese %2</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>Server at %1</source>
        <translation>Server na adrese %1</translation>
    </message>
    <message>
        <source>Issued by (the authority that signed this certificate):</source>
        <translation>Vydal (certifikační autorita, která tento certifikát podepsala):</translation>
    </message>
</context>
<context>
    <name>CertificateTrust</name>
    <message>
        <source>It expired on %1.</source>
        <translation>Platnost vypršela %1.</translation>
    </message>
    <message>
        <source>It is not valid before %1.</source>
        <translation>Není platný před %1.</translation>
    </message>
    <message>
        <source>It was issued by a certificate authority this device does not know.</source>
        <translation>Vydala ho certifikační autorita, kterou toto zařízení nezná.</translation>
    </message>
    <message>
        <source>This device&apos;s clock says it is %1.</source>
        <translation>Podle hodin tohoto zařízení je %1.</translation>
    </message>
</context>
<context>
    <name>ChargerCard</name>
    <message>
        <source>Normal charging</source>
        <translation>Normální nabíjení</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Eko nabíjení</translation>
    </message>
    <message>
        <source>Eco charging, ready by %1</source>
        <translation>Eko nabíjení, hotovo do %1</translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Zastavit nabíjení</translation>
    </message>
    <message>
        <source>Ready by</source>
        <translation>Hotovo do</translation>
    </message>
    <message>
        <source>The server keeps no charging configuration for this charger.</source>
        <translation>Server pro tuto nabíječku neuchovává žádnou konfiguraci nabíjení.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Target %1 %</source>
        <translation>Cíl %1 %</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Vybrat čas</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — v minulosti</translation>
    </message>
    <message>
        <source>Used in “%1”</source>
        <translation>Použito v „%1“</translation>
    </message>
    <message>
        <source>Spot market</source>
        <translation>Spotový trh</translation>
    </message>
    <message>
        <source>Spot-market share %1 %</source>
        <translation>Podíl spotového trhu %1 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Resume charging</source>
        <translation>Obnovit nabíjení</translation>
    </message>
</context>
<context>
    <name>ChargerPanel</name>
    <message>
        <source>The charger is not available</source>
        <translation>Nabíječka není dostupná</translation>
    </message>
    <message>
        <source>Please make sure the charger is connected and reachable.</source>
        <translation>Zkontrolujte, zda je nabíječka připojená a dosažitelná.</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Není přiřazeno žádné auto</translation>
    </message>
    <message>
        <source>The eco mode is only available if there is a car assigned to the charger. Assign an existing car to the charger or add a new one.</source>
        <translation>Eko režim je k dispozici, jen pokud je k nabíječce přiřazeno auto. Přiřaďte k nabíječce existující auto, nebo přidejte nové.</translation>
    </message>
    <message>
        <source>Overload protection is active</source>
        <translation>Ochrana proti přetížení je aktivní</translation>
    </message>
    <message>
        <source>One or more phases have reached the limit and charging has been throttled.</source>
        <translation>Jedna nebo více fází dosáhly limitu a nabíjení bylo omezeno.</translation>
    </message>
    <message>
        <source>Car not plugged in</source>
        <translation>Auto není připojeno</translation>
    </message>
    <message>
        <source>The car is currently not plugged into the charger.</source>
        <translation>Auto momentálně není připojeno k nabíječce.</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Cíl nabíjení dosažen</translation>
    </message>
    <message>
        <source>Continue charging has been disabled in the charger settings.</source>
        <translation>Pokračování v nabíjení je v nastavení nabíječky vypnuto.</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Režim nabíjení uzamčen na %1</translation>
    </message>
    <message>
        <source>To avoid frequent charging interruptions, the current charging mode is fixed.

Background: Some vehicles classify the energy source as unreliable in the event of frequent interruptions and block the charging process.</source>
        <translation>Aby se nabíjení příliš často nepřerušovalo, je aktuální režim nabíjení pevně nastaven.

Pozadí: Některá vozidla při častých přerušeních vyhodnotí zdroj energie jako nespolehlivý a nabíjení zablokují.</translation>
    </message>
    <message>
        <source>Unreachable charging target</source>
        <translation>Cíle nabíjení nelze dosáhnout</translation>
    </message>
    <message>
        <source>It is not possible to reach the desired target in time. It would take additional %1 to reach the desired target.</source>
        <translation>Požadovaného cíle nelze včas dosáhnout. K jeho dosažení by bylo potřeba dalších %1.</translation>
    </message>
    <message>
        <source>Prioritizing home storage</source>
        <translation>Přednost má domácí baterie</translation>
    </message>
    <message>
        <source>Home storage is at %1%. %2% remain until the configured storage priority limit of %3% is reached.</source>
        <translation>Domácí baterie je na %1%. Do nastaveného limitu přednosti baterie %3% zbývá %2%.</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Čekání na přebytek energie</translation>
    </message>
    <message>
        <source>Vehicle charging will start when enough surplus energy is available.</source>
        <translation>Nabíjení vozidla začne, jakmile bude k dispozici dostatek přebytečné energie.</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Čekání na levnou energii</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for the next cheaper spot market window from %1 to %2.</source>
        <translation>Nabíjení vozidla je naplánováno na nejbližší levnější okno spotového trhu od %1 do %2.</translation>
    </message>
    <message>
        <source>Waiting for target time</source>
        <translation>Čekání na cílový čas</translation>
    </message>
    <message>
        <source>Vehicle charging will start at %1, the latest planned time to meet the configured target.</source>
        <translation>Nabíjení vozidla začne v %1, v nejpozdější plánovaný čas pro dosažení nastaveného cíle.</translation>
    </message>
    <message>
        <source>Vehicle status unavailable</source>
        <translation>Stav vozidla není k dispozici</translation>
    </message>
    <message>
        <source>The energy manager cannot determine the current vehicle charging status.</source>
        <translation>Energetický manažer nemůže zjistit aktuální stav nabíjení vozidla.</translation>
    </message>
    <message>
        <source>Waiting for phase limit</source>
        <translation>Čekání na limit fáze</translation>
    </message>
    <message>
        <source>Charging is paused because the configured phase power limit does not allow the minimum charging current.</source>
        <translation>Nabíjení je pozastaveno, protože nastavený limit výkonu fáze neumožňuje minimální nabíjecí proud.</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Nabíjení z přebytku</translation>
    </message>
    <message>
        <source>The car is currently charging using surplus energy.</source>
        <translation>Auto se právě nabíjí z přebytečné energie.</translation>
    </message>
    <message>
        <source>Charging from spot market</source>
        <translation>Nabíjení ze spotového trhu</translation>
    </message>
    <message>
        <source>The car is currently charging from cheap spot market energy.</source>
        <translation>Auto se právě nabíjí levnou energií ze spotového trhu.</translation>
    </message>
    <message>
        <source>Forced charging</source>
        <translation>Vynucené nabíjení</translation>
    </message>
    <message>
        <source>Charging as fast as possible in order to meet the charging target in time.</source>
        <translation>Nabíjení co nejrychleji, aby byl cíl nabíjení dosažen včas.</translation>
    </message>
    <message>
        <source>Surplus available</source>
        <translation>Přebytek k dispozici</translation>
    </message>
    <message>
        <source>Charging is recommended.</source>
        <translation>Doporučujeme nabíjet.</translation>
    </message>
    <message>
        <source>Cheap energy price</source>
        <translation>Nízká cena energie</translation>
    </message>
</context>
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
    <name>ChargersPage</name>
    <message>
        <source>This server does not manage EV charging.</source>
        <translation>Tento server nespravuje nabíjení elektromobilů.</translation>
    </message>
    <message>
        <source>Loading chargers…</source>
        <translation>Načítání nabíječek…</translation>
    </message>
    <message>
        <source>This server has no EV chargers.</source>
        <translation>Tento server nemá žádné nabíječky elektromobilů.</translation>
    </message>
</context>
<context>
    <name>ChargingReportsPage</name>
    <message>
        <source>Charging reports</source>
        <translation>Zprávy o nabíjení</translation>
    </message>
    <message>
        <source>“%1” was not sent: the server is not reachable or not ready.</source>
        <translation>„%1“ nebylo odesláno: server není dosažitelný nebo připravený.</translation>
    </message>
    <message>
        <source>Charging-session reports are not available on this server.</source>
        <translation>Zprávy o nabíjení nejsou na tomto serveru k dispozici.</translation>
    </message>
    <message>
        <source>Waiting for the connection to the server…</source>
        <translation>Čekání na spojení se serverem…</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Odesílatel</translation>
    </message>
    <message>
        <source>Sender&apos;s name</source>
        <translation>Jméno odesílatele</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save the sender&apos;s name</source>
        <translation>Uložit jméno odesílatele</translation>
    </message>
    <message>
        <source>Sender&apos;s e-mail address</source>
        <translation>E-mailová adresa odesílatele</translation>
    </message>
    <message>
        <source>Save the sender&apos;s address</source>
        <translation>Uložit adresu odesílatele</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Příjemci</translation>
    </message>
    <message>
        <source>No recipients yet.</source>
        <translation>Zatím žádní příjemci.</translation>
    </message>
    <message>
        <source>Remove the recipient?</source>
        <translation>Odebrat příjemce?</translation>
    </message>
    <message>
        <source>%1 will no longer receive the charging reports.</source>
        <translation>%1 už nebude dostávat zprávy o nabíjení.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Add a recipient&apos;s e-mail address</source>
        <translation>Přidat e-mailovou adresu příjemce</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Your account lacks the permission to see the report profiles.</source>
        <translation>Váš účet nemá oprávnění zobrazit profily zpráv.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nový profil</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Zapnout %1</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Vypnout %1</translation>
    </message>
    <message>
        <source>Last sent: %1</source>
        <translation>Naposledy odesláno: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Příště: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Odeslat hned</translation>
    </message>
    <message>
        <source>Send the report now?</source>
        <translation>Odeslat zprávu hned?</translation>
    </message>
    <message>
        <source>The report of “%1” goes out to its recipients now.</source>
        <translation>Zpráva „%1“ se nyní odešle jejím příjemcům.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Odeslat %1</translation>
    </message>
    <message>
        <source>Remove the report profile?</source>
        <translation>Odebrat profil zpráv?</translation>
    </message>
    <message>
        <source>“%1” is removed from the server; its reports no longer go out.</source>
        <translation>„%1“ bude ze serveru odebrán; jeho zprávy se už nebudou odesílat.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat %1</translation>
    </message>
    <message>
        <source>Report now</source>
        <translation>Okamžitá zpráva</translation>
    </message>
    <message>
        <source>Choose cars, or none for all of them.</source>
        <translation>Vyberte auta, nebo žádné pro všechna.</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>Odeslat zprávu</translation>
    </message>
    <message>
        <source>Send a report</source>
        <translation>Odeslat zprávu</translation>
    </message>
    <message numerus="yes">
        <source>%n report profile(s)</source>
        <translation>
            <numerusform>%n profil zpráv</numerusform>
            <numerusform>%n profily zpráv</numerusform>
            <numerusform>%n profilů zpráv</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · at %2</source>
        <translation>%1 · v %2</translation>
    </message>
    <message>
        <source>Loading the report settings…</source>
        <translation>Načítání nastavení zpráv…</translation>
    </message>
    <message>
        <source>Loading the report profiles…</source>
        <translation>Načítání profilů zpráv…</translation>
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
    <name>ChartNoData</name>
    <message>
        <source>No data for this period</source>
        <translation>Pro toto období nejsou data</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Tento server nenabízí svůj protokol.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ConnectingPage</name>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Server je nedostupný</translation>
    </message>
    <message>
        <source>Trying again…</source>
        <translation>Nový pokus…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Zkusit hned</translation>
    </message>
    <message>
        <source>Edit address</source>
        <translation>Upravit adresu</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Zpět na servery</translation>
    </message>
    <message>
        <source>Can&apos;t read the server&apos;s answer</source>
        <translation>Odpověď serveru nelze přečíst</translation>
    </message>
    <message>
        <source>Too many rules on the server</source>
        <translation>Příliš mnoho pravidel na serveru</translation>
    </message>
    <message>
        <source>A list on the server is too long</source>
        <translation>Seznam na serveru je příliš dlouhý</translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message>
        <source>Something answers at this address, but not as a home server. Is the address or the port that of another service?</source>
        <translation>Na této adrese něco odpovídá, ale ne jako domácí server. Nepatří adresa nebo port jiné službě?</translation>
    </message>
    <message>
        <source>The proxy %1 that this system&apos;s settings name for the connection could not be used. Trying again…</source>
        <translation>Proxy %1, kterou pro připojení uvádí nastavení tohoto systému, nelze použít. Nový pokus…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Připojování…</translation>
    </message>
    <message>
        <source>This device has no network through which the server can be reached.</source>
        <translation>Toto zařízení nemá žádnou síť, přes kterou by byl server dosažitelný.</translation>
    </message>
    <message>
        <source>The network connection failed.</source>
        <translation>Síťové připojení selhalo.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>Adresu serveru se nepodařilo najít.</translation>
    </message>
    <message>
        <source>The server refused the connection. Is the server running, and is the port right?</source>
        <translation>Server připojení odmítl. Běží server a je port správný?</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Server ukončil spojení.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Server neodpověděl včas.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be set up.</source>
        <translation>Šifrované spojení se nepodařilo navázat.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Certifikát serveru není důvěryhodný.</translation>
    </message>
    <message>
        <source>Connected. Waiting for the server…</source>
        <translation>Připojeno. Čekání na server…</translation>
    </message>
    <message>
        <source>The connection failed for an unknown reason.</source>
        <translation>Spojení selhalo z neznámého důvodu.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>Spojení se serverem bylo přerušeno. Připojování znovu…</translation>
    </message>
    <message>
        <source>This device has no network at the moment. Trying again…</source>
        <translation>Toto zařízení momentálně nemá síť. Nový pokus…</translation>
    </message>
    <message>
        <source>The server is not answering at the moment. Trying again…</source>
        <translation>Server momentálně neodpovídá. Nový pokus…</translation>
    </message>
    <message numerus="yes">
        <source>Next try in %n second(s)</source>
        <translation>
            <numerusform>Další pokus za %n sekundu</numerusform>
            <numerusform>Další pokus za %n sekundy</numerusform>
            <numerusform>Další pokus za %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>The server does not speak TLS on this port.</source>
        <translation>Server na tomto portu nepoužívá TLS.</translation>
    </message>
    <message>
        <source>The connection through the proxy %1 that this system&apos;s settings name failed: %2. Trying again…</source>
        <translation>Připojení přes proxy %1, kterou uvádí nastavení tohoto systému, selhalo: %2. Nový pokus…</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown.</source>
        <translation>Odpověď serveru se nepodařilo přečíst, proto nelze zobrazit jeho zařízení.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. Trying again…</source>
        <translation>Odpověď serveru se nepodařilo přečíst, proto nelze zobrazit jeho zařízení. Nový pokus…</translation>
    </message>
    <message>
        <source>Last attempt: %1</source>
        <translation>Poslední pokus: %1</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown.</source>
        <translation>Server uvedl více pravidel, než tento program pojme, proto nelze zobrazit jeho pravidla.</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown. Trying again…</source>
        <translation>Server uvedl více pravidel, než tento program pojme, proto nelze zobrazit jeho pravidla. Nový pokus…</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown.</source>
        <translation>Jeden ze seznamů serveru má více položek, než tento program pojme, proto jej nelze zobrazit.</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown. Trying again…</source>
        <translation>Jeden ze seznamů serveru má více položek, než tento program pojme, proto jej nelze zobrazit. Nový pokus…</translation>
    </message>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request. Is the address, with its port and path, that of the server?</source>
        <translation>Adresa serveru odpověděla na požadavek WebSocket stavem %1. Je adresa včetně portu a cesty opravdu adresou serveru?</translation>
    </message>
</context>
<context>
    <name>DashboardGrid</name>
    <message>
        <source>Remove tile</source>
        <translation>Odebrat dlaždici</translation>
    </message>
    <message>
        <source>The tile goes from this dashboard; what it shows stays on the server.</source>
        <translation>Dlaždice zmizí z této nástěnky; to, co zobrazuje, na serveru zůstane.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Loading the dashboard…</source>
        <translation>Načítání nástěnky…</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server gave no reason.</source>
        <translation>Nástěnku nelze načíst, změny proto zůstanou v tomto zařízení. Server neuvedl důvod.</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server said: %1</source>
        <translation>Nástěnku nelze načíst, změny proto zůstanou v tomto zařízení. Server uvedl: %1</translation>
    </message>
    <message>
        <source>The connection was lost before the dashboard was loaded, so changes stay on this device.</source>
        <translation>Spojení bylo přerušeno dříve, než se nástěnka načetla, změny proto zůstanou v tomto zařízení.</translation>
    </message>
    <message>
        <source>The server&apos;s answer with the dashboard could not be read, so changes stay on this device.</source>
        <translation>Odpověď serveru s nástěnkou nelze přečíst, změny proto zůstanou v tomto zařízení.</translation>
    </message>
    <message>
        <source>No tiles yet.</source>
        <translation>Zatím žádné dlaždice.</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It stays there unchanged, and changes made here stay on this device.</source>
        <translation>Nástěnku uloženou na serveru nelze přečíst. Zůstává tam beze změny a změny provedené zde zůstanou v tomto zařízení.</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while changes made here were not stored yet. Choose which one to keep.</source>
        <translation>Na serveru byla uložena jiná nástěnka, zatímco změny provedené zde ještě nebyly uloženy. Vyberte, kterou ponechat.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server gave no reason.</source>
        <translation>Server odmítl nástěnku uložit, změny proto zůstanou v tomto zařízení. Server neuvedl důvod.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server said: %1</source>
        <translation>Server odmítl nástěnku uložit, změny proto zůstanou v tomto zařízení. Server uvedl: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</source>
        <translation>
            <numerusform>%n dlaždici nástěnky uložené na serveru nelze zobrazit. Uložená nástěnka tam zůstává beze změny a změny provedené zde zůstávají v tomto zařízení.</numerusform>
            <numerusform>%n dlaždice nástěnky uložené na serveru nelze zobrazit. Uložená nástěnka tam zůstává beze změny a změny provedené zde zůstávají v tomto zařízení.</numerusform>
            <numerusform>%n dlaždic nástěnky uložené na serveru nelze zobrazit. Uložená nástěnka tam zůstává beze změny a změny provedené zde zůstávají v tomto zařízení.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder holds %1 tiles, the most a folder can hold. Remove a tile from it to add another.</source>
        <translation>Tato složka obsahuje %1 dlaždic, nejvíce, kolik složka pojme. Chcete-li přidat další, odeberte z ní dlaždici.</translation>
    </message>
    <message>
        <source>The dashboard shows %1 tiles, the most it can show at once. Remove a tile to add another, or add it in a folder.</source>
        <translation>Nástěnka zobrazuje %1 dlaždic, nejvíce, kolik najednou zobrazí. Chcete-li přidat další, odeberte dlaždici, nebo ji přidejte do složky.</translation>
    </message>
    <message>
        <source>The dashboard holds %1 tiles with those in its folders, the most it can hold. Remove a tile to add another.</source>
        <translation>Nástěnka obsahuje i se složkami %1 dlaždic, nejvíce, kolik pojme. Chcete-li přidat další, odeberte dlaždici.</translation>
    </message>
    <message>
        <source>Folders hold tiles at most %1 deep, and this folder lies deeper. Add the tile in a folder further out.</source>
        <translation>Složky mohou obsahovat dlaždice nejvýše %1 úrovní hluboko a tato složka leží hlouběji. Přidejte dlaždici do složky blíže k povrchu.</translation>
    </message>
    <message>
        <source>Folders nest at most %1 deep, so no folder can be added in this one. Add the folder further out.</source>
        <translation>Složky lze vnořit nejvýše %1 úrovní hluboko, proto do této nelze přidat další složku. Přidejte složku blíže k povrchu.</translation>
    </message>
    <message>
        <source>This tile cannot be kept in the dashboard: the server gave what it shows no id.</source>
        <translation>Tuto dlaždici nelze na nástěnce uchovat: server nedal tomu, co zobrazuje, žádný identifikátor.</translation>
    </message>
    <message>
        <source>With this tile the dashboard would take more than %1 MiB, the most it can hold. Remove a tile, or give this one a shorter name or address.</source>
        <translation>S touto dlaždicí by nástěnka zabrala více než %1 MiB, víc pojmout nemůže. Odeberte dlaždici nebo této dejte kratší název či adresu.</translation>
    </message>
    <message>
        <source>Nothing was replaced. %1</source>
        <extracomment>%1 says why the stored dashboard could not be loaded.</extracomment>
        <translation>Nic nebylo nahrazeno. %1</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Drag tiles to move them; add or remove tiles.</source>
        <translation>Dlaždice přesunete přetažením; dlaždice můžete přidávat nebo odebírat.</translation>
    </message>
    <message>
        <source>Add tile</source>
        <translation>Přidat dlaždici</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Replace stored dashboard</source>
        <translation>Nahradit uloženou nástěnku</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It is replaced with the one shown here, and every client of this server then shows this one.</source>
        <translation>Nástěnku uloženou na serveru nelze přečíst. Nahradí ji ta, která je zobrazena zde, a každý klient tohoto serveru pak zobrazí tuto.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Choose dashboard</source>
        <translation>Vybrat nástěnku</translation>
    </message>
    <message>
        <source>Keep which dashboard?</source>
        <translation>Kterou nástěnku ponechat?</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while the changes made here were not stored yet. Keep this device&apos;s dashboard and store it over the server&apos;s, or take the server&apos;s and drop the changes made here.</source>
        <translation>Na serveru byla uložena jiná nástěnka, zatímco změny provedené zde ještě nebyly uloženy. Ponechte nástěnku tohoto zařízení a uložte ji místo nástěnky na serveru, nebo převezměte nástěnku ze serveru a změny provedené zde zahoďte.</translation>
    </message>
    <message>
        <source>Keep this device&apos;s</source>
        <translation>Ponechat z tohoto zařízení</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Převzít ze serveru</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.</source>
        <translation>
            <numerusform>%n dlaždici nástěnky uložené na serveru zde nelze zobrazit. Nahrazením nástěnkou zobrazenou zde ji ze serveru odstraníte a všichni klienti tohoto serveru pak zobrazí tuto.</numerusform>
            <numerusform>%n dlaždice nástěnky uložené na serveru zde nelze zobrazit. Nahrazením nástěnkou zobrazenou zde je ze serveru odstraníte a všichni klienti tohoto serveru pak zobrazí tuto.</numerusform>
            <numerusform>%n dlaždic nástěnky uložené na serveru zde nelze zobrazit. Nahrazením nástěnkou zobrazenou zde je ze serveru odstraníte a všichni klienti tohoto serveru pak zobrazí tuto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Zeptat se znovu</translation>
    </message>
    <message>
        <source>Reading the dashboard stored on the server, to say what replacing it takes from there…</source>
        <translation>Načítání nástěnky uložené na serveru, aby bylo možné říci, co jeho nahrazení odtud odebere…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Předchozí měsíc</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Další měsíc</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>%1 — still to come</source>
        <translation>%1 — teprve nastane</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — v minulosti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Vývojářské nástroje</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Zkopírováno</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Adresy serveru</translation>
    </message>
    <message>
        <source>The server reports no address on its local network.</source>
        <translation>Server neuvádí žádnou adresu v místní síti.</translation>
    </message>
    <message>
        <source>Debug interface</source>
        <translation>Ladicí rozhraní</translation>
    </message>
    <message>
        <source>The debug server is on.</source>
        <translation>Ladicí server je zapnutý.</translation>
    </message>
    <message>
        <source>The debug server is off. Switch it on in the server configuration to reach the debug interface.</source>
        <translation>Ladicí server je vypnutý. Pro přístup k ladicímu rozhraní ho zapněte v konfiguraci serveru.</translation>
    </message>
    <message>
        <source>The server&apos;s address is not known yet.</source>
        <translation>Adresa serveru zatím není známa.</translation>
    </message>
    <message>
        <source>The server has no web server to offer it on. Add one in the server configuration.</source>
        <translation>Server nemá webový server, na kterém by ho nabídl. Přidejte ho v konfiguraci serveru.</translation>
    </message>
    <message>
        <source>Open in a browser on the server&apos;s network:</source>
        <translation>Otevřete v prohlížeči v síti serveru:</translation>
    </message>
    <message>
        <source>Open the debug interface</source>
        <translation>Otevřít ladicí rozhraní</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>Konfigurace serveru</translation>
    </message>
    <message>
        <source>Loading the server&apos;s addresses…</source>
        <translation>Načítání adres serveru…</translation>
    </message>
</context>
<context>
    <name>EnergyConsumersPage</name>
    <message>
        <source>Every consumer is hidden from the energy view.</source>
        <translation>Všechny spotřebiče jsou v energetickém přehledu skryté.</translation>
    </message>
    <message>
        <source>No consumers measure their power.</source>
        <translation>Žádný spotřebič neměří svůj výkon.</translation>
    </message>
    <message>
        <source>Consumers in the energy view</source>
        <translation>Spotřebiče v energetickém přehledu</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <translation>Server změnu nepřijal.</translation>
    </message>
    <message>
        <source>Show in the energy view</source>
        <translation>Zobrazit v energetickém přehledu</translation>
    </message>
    <message>
        <source>Hide from the energy view</source>
        <translation>Skrýt z energetického přehledu</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>Nyní %1</translation>
    </message>
    <message>
        <source>Loading the consumers&apos; power…</source>
        <translation>Načítání příkonu spotřebičů…</translation>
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
        <translation>Vyrábí %1</translation>
    </message>
    <message>
        <source>Not producing</source>
        <translation>Nevyrábí</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Odběr %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Dodávka %1</translation>
    </message>
    <message>
        <source>No exchange</source>
        <translation>Žádná výměna</translation>
    </message>
    <message>
        <source>Charging %1</source>
        <translation>Nabíjí %1</translation>
    </message>
    <message>
        <source>Discharging %1</source>
        <translation>Vybíjí %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Nečinná</translation>
    </message>
    <message>
        <source>Using %1</source>
        <translation>Spotřeba %1</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Fotovoltaika</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dům</translation>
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
        <translation>Dům</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Fotovoltaika</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Touch the chart to see a sample.</source>
        <translation>Klepnutím na graf zobrazíte hodnoty.</translation>
    </message>
    <message>
        <source>Select a point on the chart to see its values.</source>
        <translation>Vyberte bod v grafu, abyste viděli jeho hodnoty.</translation>
    </message>
    <message>
        <source>Energy per period</source>
        <translation>Energie za období</translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation>Spotřebováno</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Vyrobeno</translation>
    </message>
    <message>
        <source>From grid</source>
        <translation>Ze sítě</translation>
    </message>
    <message>
        <source>To grid</source>
        <translation>Do sítě</translation>
    </message>
    <message>
        <source>Loading the energy history…</source>
        <translation>Načítání historie energie…</translation>
    </message>
</context>
<context>
    <name>EnergyManager</name>
    <message>
        <source>The root meter could not be loaded.</source>
        <translation>Hlavní elektroměr nelze načíst.</translation>
    </message>
    <message>
        <source>The power balance could not be loaded.</source>
        <translation>Bilanci výkonu nelze načíst.</translation>
    </message>
</context>
<context>
    <name>EnergyNowPage</name>
    <message>
        <source>Power now</source>
        <translation>Aktuální výkon</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Fotovoltaika</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>No power flows</source>
        <translation>Žádné toky energie</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dům</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Consumed in total</source>
        <translation>Celkem spotřebováno</translation>
    </message>
    <message>
        <source>Produced in total</source>
        <translation>Celkem vyrobeno</translation>
    </message>
    <message>
        <source>Taken from the grid</source>
        <translation>Odebráno ze sítě</translation>
    </message>
    <message>
        <source>Returned to the grid</source>
        <translation>Dodáno do sítě</translation>
    </message>
    <message>
        <source>Root meter</source>
        <translation>Hlavní elektroměr</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Nic nevybráno</translation>
    </message>
    <message>
        <source>Choose another meter</source>
        <translation>Vybrat jiný elektroměr</translation>
    </message>
    <message>
        <source>Make %1 the root meter</source>
        <translation>Nastavit %1 jako hlavní elektroměr</translation>
    </message>
    <message>
        <source>Loading the power balance…</source>
        <translation>Načítání energetické bilance…</translation>
    </message>
    <message>
        <source>Loading the root meter…</source>
        <translation>Načítání hlavního měřiče…</translation>
    </message>
</context>
<context>
    <name>EnergyPeriodBar</name>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Týden</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Vybrané období</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Dříve</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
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
        <translation>odběr %1</translation>
    </message>
    <message>
        <source>exporting %1</source>
        <translation>dodávka %1</translation>
    </message>
    <message>
        <source>no exchange</source>
        <translation>žádná výměna</translation>
    </message>
    <message>
        <source>charging %1</source>
        <translation>nabíjení %1</translation>
    </message>
    <message>
        <source>discharging %1</source>
        <translation>vybíjení %1</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>nečinná</translation>
    </message>
    <message>
        <source>%1: home %2, solar %3, grid %4, battery %5</source>
        <translation>%1: dům %2, fotovoltaika %3, síť %4, baterie %5</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>žádná data</translation>
    </message>
    <message>
        <source>not loaded</source>
        <translation>nenačteno</translation>
    </message>
</context>
<context>
    <name>EnergyTexts</name>
    <message>
        <source>a value is missing.</source>
        <translation>chybí hodnota.</translation>
    </message>
    <message>
        <source>a value is not valid.</source>
        <translation>hodnota není platná.</translation>
    </message>
    <message>
        <source>the whole history</source>
        <translation>celou historii</translation>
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
            <numerusform>%n další období</numerusform>
            <numerusform>%n další období</numerusform>
            <numerusform>%n dalších období</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy of %1 could not be loaded. %2</source>
        <translation>Energii za %1 nelze načíst. %2</translation>
    </message>
</context>
<context>
    <name>EnergyView</name>
    <message>
        <source>Now</source>
        <translation>Nyní</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Consumers</source>
        <translation>Spotřebiče</translation>
    </message>
    <message>
        <source>This server keeps no energy history, so history is not available here. The live values stay in view.</source>
        <translation>Tento server neuchovává historii energie, proto zde historie není k dispozici. Aktuální hodnoty zůstávají zobrazené.</translation>
    </message>
</context>
<context>
    <name>EvDashManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Účty se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>List the accounts</source>
        <translation>Vypsat účty</translation>
    </message>
    <message>
        <source>Whether the dashboard is on could not be loaded.</source>
        <translation>Nelze načíst, zda je nástěnka zapnutá.</translation>
    </message>
    <message>
        <source>Read whether the dashboard is on</source>
        <translation>Zjistit, zda je nástěnka zapnutá</translation>
    </message>
</context>
<context>
    <name>EvDashSettingsPage</name>
    <message>
        <source>EV dashboard</source>
        <translation>Nástěnka pro elektromobily</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Nástěnka</translation>
    </message>
    <message>
        <source>Offer the EV dashboard on the local network</source>
        <translation>Nabízet nástěnku pro elektromobily v místní síti</translation>
    </message>
    <message>
        <source>Switch the dashboard on</source>
        <translation>Zapnout nástěnku</translation>
    </message>
    <message>
        <source>Switch the dashboard off</source>
        <translation>Vypnout nástěnku</translation>
    </message>
    <message>
        <source>Reached in a browser on the local network at the server&apos;s address %1.</source>
        <translation>Dostupná v prohlížeči v místní síti na adrese serveru %1.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>No account may log in to the dashboard yet.</source>
        <translation>Do nástěnky se zatím nemůže přihlásit žádný účet.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Odebrat účet</translation>
    </message>
    <message>
        <source>Remove the account “%1”? It can no longer log in to the dashboard.</source>
        <translation>Odebrat účet „%1“? Už se nebude moci přihlásit do nástěnky.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat %1</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Přidat účet</translation>
    </message>
    <message>
        <source>New dashboard account</source>
        <translation>Nový účet nástěnky</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Přidat %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>EvDashTexts</name>
    <message>
        <source>There is an account of that name already.</source>
        <translation>Účet s tímto jménem již existuje.</translation>
    </message>
    <message>
        <source>There is no such account on the server.</source>
        <translation>Takový účet na serveru neexistuje.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Server toto heslo nepřijímá. Zvolte delší nebo silnější.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Server nemohl provést „%1“. Zkuste to později.</translation>
    </message>
    <message>
        <source>The server refused “%1”.</source>
        <translation>Server odmítl „%1“.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>Loading favourites…</source>
        <translation>Načítání oblíbených…</translation>
    </message>
    <message>
        <source>No favourites yet. A thing&apos;s menu in the list of things (a long press or a right click) makes it one.</source>
        <translation>Zatím žádné oblíbené. Zařízení mezi ně přidáte z jeho nabídky v seznamu zařízení (dlouhým stiskem nebo pravým kliknutím).</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dismiss</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>FolderTile</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n dlaždice</numerusform>
            <numerusform>%n dlaždice</numerusform>
            <numerusform>%n dlaždic</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphTile</name>
    <message>
        <source>State not found</source>
        <translation>Stav nenalezen</translation>
    </message>
</context>
<context>
    <name>GroupPage</name>
    <message>
        <source>This group has no things any more.</source>
        <translation>Tato skupina už nemá žádná zařízení.</translation>
    </message>
    <message>
        <source>Loading the group…</source>
        <translation>Načítání skupiny…</translation>
    </message>
</context>
<context>
    <name>GroupsPage</name>
    <message>
        <source>No groups yet. Make one with the button below, or from a thing&apos;s menu in the list of things.</source>
        <translation>Zatím tu nejsou žádné skupiny. Vytvořte skupinu tlačítkem níže nebo z nabídky zařízení v seznamu zařízení.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nová skupina</translation>
    </message>
    <message>
        <source>Loading groups…</source>
        <translation>Načítání skupin…</translation>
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
        <translation>Vybrat období</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>The period must end after it begins.</source>
        <translation>Období musí skončit až po svém začátku.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>HostView</name>
    <message>
        <source>The address given on the command line, %1, is no server address.</source>
        <translation>Adresa zadaná na příkazovém řádku, %1, není adresou serveru.</translation>
    </message>
    <message>
        <source>The server at %1 is not the one saved here: it answered as %2. That address was removed from the saved server; the server may have moved or been replaced.</source>
        <translation>Server na adrese %1 není ten, který je zde uložen: ohlásil se jako %2. Adresa byla z uloženého serveru odebrána; server se mohl přesunout nebo být nahrazen.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, but this program needs at least version %2. Please update the server.</source>
        <translation>Tento server používá protokol verze %1, ale tento program potřebuje alespoň verzi %2. Aktualizujte prosím server.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, which is newer than this program supports (up to %2). Please update this program.</source>
        <translation>Tento server používá protokol verze %1, která je novější, než tento program podporuje (až %2). Aktualizujte prosím tento program.</translation>
    </message>
</context>
<context>
    <name>IOLinkDialog</name>
    <message>
        <source>Link “%1”</source>
        <translation>Propojit „%1“</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Propojit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Follows</source>
        <translation>Sleduje</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Řídí</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Obráceně</translation>
    </message>
    <message>
        <source>No other thing has a matching state.</source>
        <translation>Žádné jiné zařízení nemá odpovídající stav.</translation>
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
    <name>InterfacePage</name>
    <message>
        <source>None of these things can do that.</source>
        <translation>Žádné z těchto zařízení to neumí.</translation>
    </message>
    <message>
        <source>Some on</source>
        <translation>Některá zapnutá</translation>
    </message>
    <message>
        <source>None on</source>
        <translation>Žádné zapnuté</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>There are no things of this kind any more.</source>
        <translation>Zařízení tohoto druhu už nejsou.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop charging?</source>
        <translation>Zastavit nabíjení?</translation>
    </message>
    <message numerus="yes">
        <source>%n charger(s) will stop charging now. Each charges again once switched on.</source>
        <translation>
            <numerusform>%n nabíječka nyní přestane nabíjet. Znovu nabíjí, jakmile se zapne.</numerusform>
            <numerusform>%n nabíječky nyní přestanou nabíjet. Každá znovu nabíjí, jakmile se zapne.</numerusform>
            <numerusform>%n nabíječek nyní přestane nabíjet. Každá znovu nabíjí, jakmile se zapne.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Zastavit nabíjení</translation>
    </message>
    <message>
        <source>Switch all on</source>
        <translation>Zapnout vše</translation>
    </message>
    <message>
        <source>Switch all off</source>
        <translation>Vypnout vše</translation>
    </message>
</context>
<context>
    <name>Interfaces</name>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Prst</translation>
    </message>
    <message>
        <source>Access control systems</source>
        <translation>Systémy řízení přístupu</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Přístup povolen</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Connectable things</source>
        <translation>Připojitelná zařízení</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Connected changed</source>
        <translation>Připojení změněno</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Brány</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>User is logged in</source>
        <translation>Uživatel je přihlášen</translation>
    </message>
    <message>
        <source>User login changed</source>
        <translation>Přihlášení uživatele změněno</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Výstraha</translation>
    </message>
    <message>
        <source>Simple closables</source>
        <translation>Jednoduché otvíratelné prvky</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Closables</source>
        <translation>Otvíratelné prvky</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Awnings</source>
        <translation>Markýzy</translation>
    </message>
    <message>
        <source>Barcode scanners</source>
        <translation>Čtečky čárových kódů</translation>
    </message>
    <message>
        <source>Code scanned</source>
        <translation>Kód naskenován</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Battery powered devices</source>
        <translation>Zařízení napájená baterií</translation>
    </message>
    <message>
        <source>Battery level is critical</source>
        <translation>Stav baterie je kritický</translation>
    </message>
    <message>
        <source>Battery level entered critical state</source>
        <translation>Stav baterie klesl na kritickou úroveň</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Stav baterie</translation>
    </message>
    <message>
        <source>Battery level changed</source>
        <translation>Stav baterie změněn</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Nabíjení</translation>
    </message>
    <message>
        <source>Charging started or stopped</source>
        <translation>Nabíjení spuštěno nebo zastaveno</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Vybíjení</translation>
    </message>
    <message>
        <source>Discharging started or stopped</source>
        <translation>Vybíjení spuštěno nebo zastaveno</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Plugged in or out</source>
        <translation>Připojeno nebo odpojeno</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Žaluzie</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Spínače</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>Tlačítko stisknuto</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Senzory</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Úklidové roboty</translation>
    </message>
    <message>
        <source>Robot state</source>
        <translation>Stav robota</translation>
    </message>
    <message>
        <source>Robot state changed</source>
        <translation>Stav robota změněn</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Spustit úklid</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>Zastavit úklid</translation>
    </message>
    <message>
        <source>Pause cleaning</source>
        <translation>Pozastavit úklid</translation>
    </message>
    <message>
        <source>Return to base</source>
        <translation>Vrátit na základnu</translation>
    </message>
    <message>
        <source>Closable sensors</source>
        <translation>Senzory otevření</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zavřeno</translation>
    </message>
    <message>
        <source>Opened or closed</source>
        <translation>Otevřeno nebo zavřeno</translation>
    </message>
    <message>
        <source>CO sensor</source>
        <translation>Senzor CO</translation>
    </message>
    <message>
        <source>CO level</source>
        <translation>Úroveň CO</translation>
    </message>
    <message>
        <source>CO level changed</source>
        <translation>Úroveň CO změněna</translation>
    </message>
    <message>
        <source>CO2 sensor</source>
        <translation>Senzor CO2</translation>
    </message>
    <message>
        <source>CO2 level</source>
        <translation>Úroveň CO2</translation>
    </message>
    <message>
        <source>CO2 level changed</source>
        <translation>Úroveň CO2 změněna</translation>
    </message>
    <message>
        <source>Flammable gas sensor</source>
        <translation>Senzor hořlavých plynů</translation>
    </message>
    <message>
        <source>Flammable gas level</source>
        <translation>Úroveň hořlavých plynů</translation>
    </message>
    <message>
        <source>Flammable gas level changed</source>
        <translation>Úroveň hořlavých plynů změněna</translation>
    </message>
    <message>
        <source>Powered things</source>
        <translation>Napájená zařízení</translation>
    </message>
    <message>
        <source>Thing is turned on</source>
        <translation>Zařízení je zapnuto</translation>
    </message>
    <message>
        <source>A thing is turned on or off</source>
        <translation>Zařízení zapnuto nebo vypnuto</translation>
    </message>
    <message>
        <source>Turn things on or off</source>
        <translation>Zapnout nebo vypnout zařízení</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Světla</translation>
    </message>
    <message>
        <source>Light is turned on</source>
        <translation>Světlo je zapnuto</translation>
    </message>
    <message>
        <source>A light is turned on or off</source>
        <translation>Světlo zapnuto nebo vypnuto</translation>
    </message>
    <message>
        <source>Turn lights on or off</source>
        <translation>Zapnout nebo vypnout světla</translation>
    </message>
    <message>
        <source>Dimmable lights</source>
        <translation>Stmívatelná světla</translation>
    </message>
    <message>
        <source>Light&apos;s brightness is</source>
        <translation>Jas světla je</translation>
    </message>
    <message>
        <source>A light&apos;s brightness has changed</source>
        <translation>Jas světla se změnil</translation>
    </message>
    <message>
        <source>Set lights brightness</source>
        <translation>Nastavit jas světel</translation>
    </message>
    <message>
        <source>Color temperature light</source>
        <translation>Světlo s teplotou barvy</translation>
    </message>
    <message>
        <source>Lights color temperature is</source>
        <translation>Teplota barvy světla je</translation>
    </message>
    <message>
        <source>A lights color temperature has changed</source>
        <translation>Teplota barvy světla se změnila</translation>
    </message>
    <message>
        <source>Set lights color temperature</source>
        <translation>Nastavit teplotu barvy světel</translation>
    </message>
    <message>
        <source>Color lights</source>
        <translation>Barevná světla</translation>
    </message>
    <message>
        <source>Light&apos;s color is</source>
        <translation>Barva světla je</translation>
    </message>
    <message>
        <source>A light&apos;s color has changed</source>
        <translation>Barva světla se změnila</translation>
    </message>
    <message>
        <source>Set lights color</source>
        <translation>Nastavit barvu světel</translation>
    </message>
    <message>
        <source>Conductivity sensors</source>
        <translation>Senzory vodivosti</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>Vodivost</translation>
    </message>
    <message>
        <source>Conductivity changed</source>
        <translation>Vodivost změněna</translation>
    </message>
    <message>
        <source>Daylight sensors</source>
        <translation>Senzory denního světla</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Denní světlo</translation>
    </message>
    <message>
        <source>Daylight changed</source>
        <translation>Denní světlo změněno</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Zvonky</translation>
    </message>
    <message>
        <source>Doorbell pressed</source>
        <translation>Zvonek stisknut</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Nabíječky elektromobilů</translation>
    </message>
    <message>
        <source>EV charger</source>
        <translation>Nabíječka elektromobilů</translation>
    </message>
    <message>
        <source>Charging changed</source>
        <translation>Nabíjení změněno</translation>
    </message>
    <message>
        <source>Enable charging</source>
        <translation>Povolit nabíjení</translation>
    </message>
    <message>
        <source>Current power</source>
        <translation>Aktuální výkon</translation>
    </message>
    <message>
        <source>Current power changed</source>
        <translation>Aktuální výkon změněn</translation>
    </message>
    <message>
        <source>Electric cars</source>
        <translation>Elektromobily</translation>
    </message>
    <message>
        <source>Closable things</source>
        <translation>Otvíratelná zařízení</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>V pohybu</translation>
    </message>
    <message>
        <source>Moving changed</source>
        <translation>Pohyb změněn</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Topení</translation>
    </message>
    <message>
        <source>Heating enabled</source>
        <translation>Topení zapnuto</translation>
    </message>
    <message>
        <source>Heating enabled changed</source>
        <translation>Zapnutí topení změněno</translation>
    </message>
    <message>
        <source>Enable heating</source>
        <translation>Zapnout topení</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Procento</translation>
    </message>
    <message>
        <source>Percentage changed</source>
        <translation>Procento změněno</translation>
    </message>
    <message>
        <source>Set percentage</source>
        <translation>Nastavit procento</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Chlazení</translation>
    </message>
    <message>
        <source>Cooling enabled</source>
        <translation>Chlazení zapnuto</translation>
    </message>
    <message>
        <source>Cooling enabled changed</source>
        <translation>Zapnutí chlazení změněno</translation>
    </message>
    <message>
        <source>Enable cooling</source>
        <translation>Zapnout chlazení</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Media controllers</source>
        <translation>Ovladače médií</translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation>Spustit přehrávání</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Zastavit přehrávání</translation>
    </message>
    <message>
        <source>Pause playback</source>
        <translation>Pozastavit přehrávání</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Předchozí</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Rychle vpřed</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>Rychle vzad</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Náhodně</translation>
    </message>
    <message>
        <source>Shuffle changed</source>
        <translation>Náhodné přehrávání změněno</translation>
    </message>
    <message>
        <source>Set shuffle</source>
        <translation>Nastavit náhodné přehrávání</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>Repeat changed</source>
        <translation>Opakování změněno</translation>
    </message>
    <message>
        <source>Set repeat</source>
        <translation>Nastavit opakování</translation>
    </message>
    <message>
        <source>Navigation pad</source>
        <translation>Navigační ovladač</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigovat</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Navigation pad with menu</source>
        <translation>Navigační ovladač s nabídkou</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Rolety</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Chytrý elektroměr</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Chytré elektroměry</translation>
    </message>
    <message>
        <source>Total energy consumed</source>
        <translation>Celková spotřebovaná energie</translation>
    </message>
    <message>
        <source>Total consumed energy changed</source>
        <translation>Celková spotřebovaná energie změněna</translation>
    </message>
    <message>
        <source>Total energy produced</source>
        <translation>Celková vyrobená energie</translation>
    </message>
    <message>
        <source>Total produced energy changed</source>
        <translation>Celková vyrobená energie změněna</translation>
    </message>
    <message>
        <source>User access control systems</source>
        <translation>Systémy řízení přístupu uživatelů</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>Users changed</source>
        <translation>Uživatelé změněni</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Přidat uživatele</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Odebrat uživatele</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Čtečky otisků prstů</translation>
    </message>
    <message>
        <source>Garage doors</source>
        <translation>Garážová vrata</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Ovládat</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>State changed</source>
        <translation>Stav změněn</translation>
    </message>
    <message>
        <source>Intermediate position</source>
        <translation>Mezipoloha</translation>
    </message>
    <message>
        <source>Intermediate position changed</source>
        <translation>Mezipoloha změněna</translation>
    </message>
    <message>
        <source>Humidity sensors</source>
        <translation>Senzory vlhkosti</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Vlhkost</translation>
    </message>
    <message>
        <source>Humidity changed</source>
        <translation>Vlhkost změněna</translation>
    </message>
    <message>
        <source>Incoming events</source>
        <translation>Příchozí události</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Spuštěno</translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Zavlažování</translation>
    </message>
    <message>
        <source>Light sensors</source>
        <translation>Senzory světla</translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation>Intenzita světla</translation>
    </message>
    <message>
        <source>Light intensity changed</source>
        <translation>Intenzita světla změněna</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tlačítka</translation>
    </message>
    <message>
        <source>Long pressed</source>
        <translation>Dlouze stisknuto</translation>
    </message>
    <message>
        <source>Media sources</source>
        <translation>Zdroje médií</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Title changed</source>
        <translation>Název změněn</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Artist changed</source>
        <translation>Interpret změněn</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Kolekce</translation>
    </message>
    <message>
        <source>Collection changed</source>
        <translation>Kolekce změněna</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Obal</translation>
    </message>
    <message>
        <source>Artwork changed</source>
        <translation>Obal změněn</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Přehrávače médií</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Stav přehrávání</translation>
    </message>
    <message>
        <source>Playback status changed</source>
        <translation>Stav přehrávání změněn</translation>
    </message>
    <message>
        <source>Set playback status</source>
        <translation>Nastavit stav přehrávání</translation>
    </message>
    <message>
        <source>Moisture sensors</source>
        <translation>Senzory vlhkosti půdy</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Vlhkost půdy</translation>
    </message>
    <message>
        <source>Moisture changed</source>
        <translation>Vlhkost půdy změněna</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Stisknuto</translation>
    </message>
    <message>
        <source>Button name</source>
        <translation>Název tlačítka</translation>
    </message>
    <message>
        <source>Noise sensors</source>
        <translation>Senzory hluku</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Hladina hluku</translation>
    </message>
    <message>
        <source>Noise level changed</source>
        <translation>Hladina hluku změněna</translation>
    </message>
    <message>
        <source>Notification services</source>
        <translation>Notifikační služby</translation>
    </message>
    <message>
        <source>Message body</source>
        <translation>Text zprávy</translation>
    </message>
    <message>
        <source>Send notification</source>
        <translation>Odeslat oznámení</translation>
    </message>
    <message>
        <source>Outgoing events</source>
        <translation>Odchozí události</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Power sockets</source>
        <translation>Zásuvky</translation>
    </message>
    <message>
        <source>Powered</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Turned on/off</source>
        <translation>Zapnuto/vypnuto</translation>
    </message>
    <message>
        <source>Turn on/off</source>
        <translation>Zapnout/vypnout</translation>
    </message>
    <message>
        <source>Power switches</source>
        <translation>Vypínače napájení</translation>
    </message>
    <message>
        <source>Presence sensors</source>
        <translation>Senzory přítomnosti</translation>
    </message>
    <message>
        <source>Is present</source>
        <translation>Je přítomen</translation>
    </message>
    <message>
        <source>Presence changed</source>
        <translation>Přítomnost změněna</translation>
    </message>
    <message>
        <source>Vibration sensors</source>
        <translation>Senzory vibrací</translation>
    </message>
    <message>
        <source>Vibration detected</source>
        <translation>Zjištěny vibrace</translation>
    </message>
    <message>
        <source>Pressure sensors</source>
        <translation>Senzory tlaku</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Tlak</translation>
    </message>
    <message>
        <source>Pressure changed</source>
        <translation>Tlak změněn</translation>
    </message>
    <message>
        <source>Smart locks</source>
        <translation>Chytré zámky</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <translation>Odjistit západku</translation>
    </message>
    <message>
        <source>Temperature sensors</source>
        <translation>Teplotní senzory</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Temperature has changed</source>
        <translation>Teplota se změnila</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostaty</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>Cílová teplota</translation>
    </message>
    <message>
        <source>Target temperature changed</source>
        <translation>Cílová teplota změněna</translation>
    </message>
    <message>
        <source>Set target temperature</source>
        <translation>Nastavit cílovou teplotu</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Větrání</translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation>Průtok vzduchu</translation>
    </message>
    <message>
        <source>Air flow rate changed</source>
        <translation>Průtok vzduchu změněn</translation>
    </message>
    <message>
        <source>Set air flow rate</source>
        <translation>Nastavit průtok vzduchu</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Reproduktory</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Ztlumeno</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Hlasitost</translation>
    </message>
    <message>
        <source>Volume changed</source>
        <translation>Hlasitost změněna</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Nastavit hlasitost</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Zvýšit hlasitost</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Snížit hlasitost</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Počasí</translation>
    </message>
    <message>
        <source>Weather condition</source>
        <translation>Stav počasí</translation>
    </message>
    <message>
        <source>Weather condition changed</source>
        <translation>Stav počasí změněn</translation>
    </message>
    <message>
        <source>Weather description</source>
        <translation>Popis počasí</translation>
    </message>
    <message>
        <source>Weather description changed</source>
        <translation>Popis počasí změněn</translation>
    </message>
    <message>
        <source>Temperature changed</source>
        <translation>Teplota změněna</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Rychlost větru</translation>
    </message>
    <message>
        <source>Wind speed changed</source>
        <translation>Rychlost větru změněna</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Směr větru</translation>
    </message>
    <message>
        <source>Wind direction changed</source>
        <translation>Směr větru změněn</translation>
    </message>
    <message>
        <source>Wind speed sensors</source>
        <translation>Senzory rychlosti větru</translation>
    </message>
    <message>
        <source>Wireless devices</source>
        <translation>Bezdrátová zařízení</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Síla signálu</translation>
    </message>
    <message>
        <source>Signal strength changed</source>
        <translation>Síla signálu změněna</translation>
    </message>
    <message>
        <source>Water sensors</source>
        <translation>Senzory vody</translation>
    </message>
    <message>
        <source>Water detected</source>
        <translation>Zjištěna voda</translation>
    </message>
    <message>
        <source>Water detected changed</source>
        <translation>Zjištění vody změněno</translation>
    </message>
    <message>
        <source>Fire sensors</source>
        <translation>Senzory požáru</translation>
    </message>
    <message>
        <source>Fire detected</source>
        <translation>Zjištěn požár</translation>
    </message>
    <message>
        <source>Fire detected changed</source>
        <translation>Zjištění požáru změněno</translation>
    </message>
</context>
<context>
    <name>IrrigationOneShot</name>
    <message>
        <source>Water once</source>
        <translation>Zalít jednorázově</translation>
    </message>
    <message>
        <source>Cancel the watering</source>
        <translation>Zrušit zalévání</translation>
    </message>
    <message>
        <source>The watering %1 is removed from the server and does not take place.</source>
        <translation>Zalévání %1 bude ze serveru odebráno a neproběhne.</translation>
    </message>
    <message>
        <source>No watering is planned.</source>
        <translation>Není naplánováno žádné zalévání.</translation>
    </message>
    <message>
        <source>A watering whose time is not known here</source>
        <translation>Zalévání, jehož čas zde není znám</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Plan a watering…</source>
        <translation>Naplánovat zalévání…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, so it was removed again: it does not take place.</source>
        <translation>Zalévání nebylo možné přiřadit k tomuto zařízení, proto bylo znovu odstraněno: neproběhne.</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, nor removed again: it still takes place. Remove the rule “%1” in the rules to stop it.</source>
        <translation>Zalévání nebylo možné přiřadit k tomuto zařízení ani znovu odstranit: stále proběhne. Zastavíte ho odstraněním pravidla „%1“ v pravidlech.</translation>
    </message>
    <message>
        <source>Loading the planned waterings…</source>
        <translation>Načítání naplánovaných zalévání…</translation>
    </message>
    <message>
        <source>Loading when this watering takes place…</source>
        <translation>Načítání, kdy toto zalévání proběhne…</translation>
    </message>
    <message>
        <source>When this watering takes place could not be loaded.</source>
        <translation>Nelze načíst, kdy toto zalévání proběhne.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Zeptat se znovu</translation>
    </message>
</context>
<context>
    <name>JsonRpcClient</name>
    <message>
        <source>Something answers at this address, but not as a home server. Check the address and the port.</source>
        <translation>Na této adrese něco odpovídá, ale ne jako domácí server. Zkontrolujte adresu a port.</translation>
    </message>
    <message>
        <source>The server sent more data at once than this program accepts. The connection was closed; it is tried again later.</source>
        <translation>Server poslal najednou víc dat, než tento program přijímá. Spojení bylo ukončeno; později se zkusí znovu.</translation>
    </message>
    <message>
        <source>The server refused to start a session. It is tried again later.</source>
        <translation>Server odmítl zahájit relaci. Později se to zkusí znovu.</translation>
    </message>
    <message>
        <source>The server did not say which server it is, so it cannot be trusted. It is tried again later.</source>
        <translation>Server neuvedl, o jaký server jde, proto mu nelze důvěřovat. Později se to zkusí znovu.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed. Connect again only once you have checked and trusted the new certificate.</source>
        <translation>Certifikát serveru se změnil. Připojte se znovu, až když nový certifikát zkontrolujete a budete mu důvěřovat.</translation>
    </message>
    <message>
        <source>This encrypted connection shows a certificate never seen for this server before. Its sign-in is sent only once you have checked and trusted the certificate.</source>
        <translation>Toto šifrované spojení ukazuje certifikát, který u tohoto serveru ještě nikdy nebyl. Přihlašovací údaje se odešlou, až když certifikát zkontrolujete a budete mu důvěřovat.</translation>
    </message>
    <message>
        <source>The server did not answer in time. The connection was closed; it is tried again.</source>
        <translation>Server neodpověděl včas. Spojení bylo ukončeno; zkusí se znovu.</translation>
    </message>
    <message>
        <source>This device cannot vouch for the server&apos;s certificate. %1 Nothing is connected unless you check and trust the certificate.</source>
        <translation>Toto zařízení nemůže za certifikát serveru ručit. %1 Nic se nepřipojí, dokud certifikát nezkontrolujete a nebudete mu důvěřovat.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Odpověď serveru se nepodařilo přečíst, proto nelze zobrazit jeho zařízení. Spojení bylo ukončeno; zkusí se znovu.</translation>
    </message>
    <message>
        <source>The server refused to list its things, so they cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Server odmítl vypsat svá zařízení, takže je nelze zobrazit. Spojení bylo uzavřeno; zkouší se to znovu.</translation>
    </message>
</context>
<context>
    <name>LinkSecurity</name>
    <message>
        <source>Encrypted. The server&apos;s certificate is the one remembered for it.</source>
        <translation>Šifrováno. Certifikát serveru je ten, který si pro něj program pamatuje.</translation>
    </message>
    <message>
        <source>Encrypted. The server&apos;s certificate was remembered at this first connection.</source>
        <translation>Šifrováno. Certifikát serveru byl zapamatován při tomto prvním připojení.</translation>
    </message>
    <message>
        <source>Not encrypted. Others on the network can read and change what is sent.</source>
        <translation>Nešifrováno. Ostatní v síti mohou číst a měnit, co se odesílá.</translation>
    </message>
    <message>
        <source>Through a remote proxy: encrypted only as far as the proxy, which sees the whole session. The server&apos;s certificate is not checked.</source>
        <translation>Přes vzdálenou proxy: šifrováno jen k proxy, která vidí celou relaci. Certifikát serveru se nekontroluje.</translation>
    </message>
    <message>
        <source>Through a remote proxy, not encrypted.</source>
        <translation>Přes vzdálenou proxy, nešifrováno.</translation>
    </message>
</context>
<context>
    <name>ListFetches</name>
    <message>
        <source>The server refused it without giving a reason.</source>
        <translation>Server to odmítl bez udání důvodu.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Se serverem není spojení.</translation>
    </message>
    <message>
        <source>The server refused it: %1</source>
        <translation>Server to odmítl: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Server neodpověděl včas.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered.</source>
        <translation>Spojení se přerušilo dřív, než server odpověděl.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Odpověď serveru nebylo možné přečíst.</translation>
    </message>
</context>
<context>
    <name>ListPlaceholder</name>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Zeptat se znovu</translation>
    </message>
    <message>
        <source>The server does not offer this.</source>
        <translation>Server toto nenabízí.</translation>
    </message>
</context>
<context>
    <name>ListenerDialog</name>
    <message>
        <source>Save listener</source>
        <translation>Uložit naslouchací adresu</translation>
    </message>
    <message>
        <source>New listener</source>
        <translation>Nová naslouchací adresa</translation>
    </message>
    <message>
        <source>Edit listener</source>
        <translation>Upravit naslouchací adresu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Vyžadováno přihlášení</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Šifrováno (TLS)</translation>
    </message>
    <message>
        <source>Clients connected through this listener lose their connection when it is saved.</source>
        <translation>Klienti připojení přes tuto naslouchací adresu po uložení ztratí spojení.</translation>
    </message>
    <message>
        <source>Another listener of the server uses port %1 already.</source>
        <translation>Port %1 už používá jiná naslouchací adresa serveru.</translation>
    </message>
</context>
<context>
    <name>ListenerSection</name>
    <message>
        <source>Delete %1:%2</source>
        <translation>Smazat %1:%2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Vyžadováno přihlášení</translation>
    </message>
    <message>
        <source>No login</source>
        <translation>Bez přihlášení</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>šifrováno</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>nešifrováno</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>Obsluhuje %1</translation>
    </message>
    <message>
        <source>This app is connected through it.</source>
        <translation>Tato aplikace je připojena přes ni.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete listener</source>
        <translation>Smazat naslouchací adresu</translation>
    </message>
    <message>
        <source>Delete the listener on %1:%2? Clients connected through it lose their connection, and nothing can reach the server there any more.</source>
        <translation>Smazat naslouchací adresu %1:%2? Klienti připojení přes ni ztratí spojení a server tam už nebude dosažitelný.</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, encrypted, path “%2”</source>
        <translation>Za proxy na portu %1, šifrováno, cesta „%2“</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, not encrypted, path “%2”</source>
        <translation>Za proxy na portu %1, nešifrováno, cesta „%2“</translation>
    </message>
</context>
<context>
    <name>ListenerTexts</name>
    <message>
        <source>the server does not have it (any more).</source>
        <translation>server ji (už) nemá.</translation>
    </message>
    <message>
        <source>the port cannot be used.</source>
        <translation>port nelze použít.</translation>
    </message>
    <message>
        <source>the address is not valid.</source>
        <translation>adresa není platná.</translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation>jedna z hodnot není platná.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>nastavení není platné.</translation>
    </message>
    <message>
        <source>the server has no certificate for encryption.</source>
        <translation>server nemá certifikát pro šifrování.</translation>
    </message>
    <message>
        <source>the server gave a reason this app does not know.</source>
        <translation>server uvedl důvod, který tato aplikace nezná.</translation>
    </message>
    <message>
        <source>This app reaches the server through the remote proxy, so the remote connection stays on. Connect to the server in its own network first, then switch it off.</source>
        <translation>Tato aplikace se k serveru připojuje přes vzdálenou proxy, proto vzdálené připojení zůstává zapnuté. Nejprve se k serveru připojte v jeho vlastní síti a potom vzdálené připojení vypněte.</translation>
    </message>
    <message>
        <source>This app is connected to the server through this listener, so it cannot be deleted or cut off from here. Connect through another listener first.</source>
        <translation>Tato aplikace je k serveru připojena přes tuto naslouchací adresu, proto ji odsud nelze smazat ani odpojit. Nejprve se připojte přes jinou naslouchací adresu.</translation>
    </message>
    <message>
        <source>Open to every network the server is on.</source>
        <translation>Otevřeno pro všechny sítě, ve kterých je server.</translation>
    </message>
    <message>
        <source>Open to the network of %1.</source>
        <translation>Otevřeno pro síť %1.</translation>
    </message>
    <message>
        <source>Anyone there can use the server without a login.</source>
        <translation>Kdokoli tam může server používat bez přihlášení.</translation>
    </message>
    <message>
        <source>What passes is not encrypted.</source>
        <translation>Přenášená data nejsou šifrovaná.</translation>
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
        <translation>Systém</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Pravidlo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Selhalo: %1</translation>
    </message>
    <message>
        <source>The server reported an error this app does not know.</source>
        <translation>Server ohlásil chybu, kterou tato aplikace nezná.</translation>
    </message>
    <message>
        <source>Times in %1, this device&apos;s time zone.</source>
        <translation>Časy v %1, časovém pásmu tohoto zařízení.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Se serverem není spojení.</translation>
    </message>
    <message>
        <source>The log could not be loaded.</source>
        <translation>Protokol nelze načíst.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Nesprávné uživatelské jméno nebo heslo.</translation>
    </message>
    <message>
        <source>%1 asks you to sign in.</source>
        <translation>%1 vás žádá o přihlášení.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Místo toho použít tlačítko na serveru</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Zpět na servery</translation>
    </message>
</context>
<context>
    <name>MainViews</name>
    <message>
        <source>Things</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Nabíječky</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Skupiny</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Nástěnka</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravidla</translation>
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
        <translation>Hlavní zobrazení</translation>
    </message>
    <message>
        <source>The views shown as tabs of every server. At least one stays shown.</source>
        <translation>Zobrazení, která se ukazují jako karty každého serveru. Alespoň jedno zůstane zobrazené.</translation>
    </message>
</context>
<context>
    <name>ManualConnectionDialog</name>
    <message>
        <source>Manual address for %1</source>
        <translation>Ruční adresa pro %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Délka prefixu</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Jmenný server</translation>
    </message>
    <message>
        <source>%1 takes this address on %2 at once. If this app reaches the server through %2 and the address is wrong for its network, this app loses the server, and someone may have to be at the device to set it right.</source>
        <translation>%1 tuto adresu na %2 převezme okamžitě. Pokud se tato aplikace připojuje k serveru přes %2 a adresa není pro jeho síť správná, aplikace ztratí spojení se serverem a může být nutné, aby ho někdo opravil přímo u zařízení.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Manual connection</source>
        <translation>Ruční připojení</translation>
    </message>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>„%1“ nelze odeslat: server není připojen.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Povinné</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Nepovinné</translation>
    </message>
</context>
<context>
    <name>ModbusRtuManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Sériové porty serveru nelze načíst.</translation>
    </message>
    <message>
        <source>The Modbus RTU masters could not be loaded.</source>
        <translation>Řídicí jednotky Modbus RTU nelze načíst.</translation>
    </message>
</context>
<context>
    <name>ModbusRtuMasterDialog</name>
    <message>
        <source>Add the master on %1</source>
        <translation>Přidat master na %1</translation>
    </message>
    <message>
        <source>Change the master on %1</source>
        <translation>Změnit master na %1</translation>
    </message>
    <message>
        <source>Add a Modbus RTU master</source>
        <translation>Přidat Modbus RTU master</translation>
    </message>
    <message>
        <source>Modbus RTU master settings</source>
        <translation>Nastavení Modbus RTU master</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Sériový port</translation>
    </message>
    <message>
        <source>Choose a port</source>
        <translation>Vybrat port</translation>
    </message>
    <message>
        <source>The server has no free serial port.</source>
        <translation>Server nemá volný sériový port.</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parita</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Datové bity</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stop bity</translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation>Časový limit (ms)</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Odesílání…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Tento server neuvádí své sériové porty.</translation>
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
        <translation>Tento server nenabízí Modbus RTU.</translation>
    </message>
    <message>
        <source>There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter.</source>
        <translation>Zatím neexistuje žádný Modbus RTU master. Přidejte ho na sériovém portu adaptéru RS-485.</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Změnit nastavení</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove Modbus master</source>
        <translation>Odebrat Modbus master</translation>
    </message>
    <message>
        <source>Remove the Modbus RTU master on %1? The things that use it lose their connection.</source>
        <translation>Odebrat Modbus RTU master na %1? Zařízení, která ho používají, ztratí spojení.</translation>
    </message>
    <message>
        <source>Remove the master on %1</source>
        <translation>Odebrat master na %1</translation>
    </message>
    <message>
        <source>Add a master</source>
        <translation>Přidat master</translation>
    </message>
</context>
<context>
    <name>ModbusRtuTexts</name>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>bez parity</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Sudá</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>sudá parita</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Lichá</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>lichá parita</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>parita space</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>parita mark</translation>
    </message>
    <message>
        <source>Modbus RTU is not available on the server right now.</source>
        <translation>Modbus RTU teď na serveru není k dispozici.</translation>
    </message>
    <message>
        <source>This server does not support Modbus RTU.</source>
        <translation>Tento server Modbus RTU nepodporuje.</translation>
    </message>
    <message>
        <source>The server does not find this serial port. Is the adapter plugged in?</source>
        <translation>Server tento sériový port nenašel. Je adaptér připojený?</translation>
    </message>
    <message>
        <source>The server does not know this Modbus master any more.</source>
        <translation>Server tento Modbus master už nezná.</translation>
    </message>
    <message>
        <source>The server could not open the serial port with these settings.</source>
        <translation>Server nemohl s tímto nastavením otevřít sériový port.</translation>
    </message>
    <message>
        <source>The server does not accept this timeout.</source>
        <translation>Server tento časový limit nepřijímá.</translation>
    </message>
    <message>
        <source>The server refused the request.</source>
        <translation>Server požadavek odmítl.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>unknown parity</source>
        <translation>neznámá parita</translation>
    </message>
    <message>
        <source>unknown data bits</source>
        <translation>neznámé datové bity</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1 stop bit</translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation>stop bity: %1</translation>
    </message>
    <message>
        <source>unknown stop bits</source>
        <translation>neznámé stop bity</translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4</source>
        <translation>%1 Bd, %2, %3, %4</translation>
    </message>
    <message>
        <source>no retries</source>
        <translation>bez opakování</translation>
    </message>
    <message>
        <source>Timeout %1 ms, %2</source>
        <translation>Časový limit %1 ms, %2</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 Bd</translation>
    </message>
    <message numerus="yes">
        <source>%n data bit(s)</source>
        <translation>
            <numerusform>%n datový bit</numerusform>
            <numerusform>%n datové bity</numerusform>
            <numerusform>%n datových bitů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retry(ies)</source>
        <translation>
            <numerusform>%n opakování</numerusform>
            <numerusform>%n opakování</numerusform>
            <numerusform>%n opakování</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MqttPage</name>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT broker</translation>
    </message>
    <message>
        <source>Broker interfaces</source>
        <translation>Rozhraní brokeru</translation>
    </message>
    <message>
        <source>The broker listens nowhere.</source>
        <translation>Broker nikde nenaslouchá.</translation>
    </message>
    <message>
        <source>Client policies</source>
        <translation>Zásady klientů</translation>
    </message>
    <message>
        <source>Add a client policy</source>
        <translation>Přidat zásadu klienta</translation>
    </message>
    <message>
        <source>Search by client, user or topic</source>
        <translation>Hledat podle klienta, uživatele nebo tématu</translation>
    </message>
    <message>
        <source>No client policy matches the search.</source>
        <translation>Hledání neodpovídá žádná zásada klienta.</translation>
    </message>
    <message>
        <source>No client may log in.</source>
        <translation>Žádný klient se nemůže přihlásit.</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Uživatel %1</translation>
    </message>
    <message>
        <source>Publishes to %1 · subscribes to %2</source>
        <translation>Publikuje do %1 · odebírá %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete client policy</source>
        <translation>Smazat zásadu klienta</translation>
    </message>
    <message>
        <source>Delete the policy of “%1”? That client can no longer sign in to the broker, and loses its connection if it is connected now.</source>
        <translation>Smazat zásadu klienta „%1“? Tento klient se už nebude moci přihlásit k brokeru a ztratí spojení, pokud je právě připojen.</translation>
    </message>
    <message>
        <source>Delete the policy of %1</source>
        <translation>Smazat zásadu klienta %1</translation>
    </message>
</context>
<context>
    <name>MqttPolicyPage</name>
    <message>
        <source>New client policy</source>
        <translation>Nová zásada klienta</translation>
    </message>
    <message>
        <source>Client policy</source>
        <translation>Zásada klienta</translation>
    </message>
    <message>
        <source>Save the policy of %1</source>
        <translation>Uložit zásadu klienta %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Client id</source>
        <translation>ID klienta</translation>
    </message>
    <message>
        <source>Another policy has this client id already.</source>
        <translation>Toto ID klienta už má jiná zásada.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>May publish to</source>
        <translation>Smí publikovat do</translation>
    </message>
    <message>
        <source>May subscribe to</source>
        <translation>Smí odebírat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Zahodit změny?</translation>
    </message>
    <message>
        <source>The new policy is not saved.</source>
        <translation>Nová zásada není uložena.</translation>
    </message>
    <message>
        <source>The changes to this policy are not saved.</source>
        <translation>Změny této zásady nejsou uloženy.</translation>
    </message>
    <message>
        <source>Loading the other client policies…</source>
        <translation>Načítání ostatních zásad klientů…</translation>
    </message>
</context>
<context>
    <name>NetworkInfo</name>
    <message>
        <source>The server&apos;s network interfaces could not be loaded.</source>
        <translation>Síťová rozhraní serveru se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Odpověď serveru žádné neuvádí.</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacePage</name>
    <message>
        <source>The server no longer lists this interface.</source>
        <translation>Server toto rozhraní už neuvádí.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Není</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresa</translation>
    </message>
    <message>
        <source>Administrative state</source>
        <translation>Administrativní stav</translation>
    </message>
    <message>
        <source>Link state</source>
        <translation>Stav linky</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Správa</translation>
    </message>
    <message>
        <source>IPv4 addresses</source>
        <translation>Adresy IPv4</translation>
    </message>
    <message>
        <source>IPv6 addresses</source>
        <translation>Adresy IPv6</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>The Wi-Fi networks around could not be loaded.</source>
        <translation>Okolní sítě Wi-Fi se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The network devices could not be loaded.</source>
        <translation>Síťová zařízení se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The state of the server&apos;s network manager could not be loaded.</source>
        <translation>Stav správce sítě serveru nelze načíst.</translation>
    </message>
</context>
<context>
    <name>NetworkManagerPage</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>„%1“ nelze odeslat: server není připojen.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Switch networking on</source>
        <translation>Zapnout síť</translation>
    </message>
    <message>
        <source>Switch networking off?</source>
        <translation>Vypnout síť?</translation>
    </message>
    <message>
        <source>%1 drops all its network connections, wired and Wi-Fi. This app loses the server, and someone may have to be at the device to switch networking on again.</source>
        <translation>%1 ukončí všechna svá síťová připojení, kabelová i Wi-Fi. Tato aplikace ztratí spojení se serverem a může být nutné, aby síť znovu zapnul někdo přímo u zařízení.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Switch networking off</source>
        <translation>Vypnout síť</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on</source>
        <translation>Zapnout Wi-Fi</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off?</source>
        <translation>Vypnout Wi-Fi?</translation>
    </message>
    <message>
        <source>%1 leaves its Wi-Fi networks. If this app reaches the server over Wi-Fi, it loses the server, and someone may have to be at the device to switch Wi-Fi on again.</source>
        <translation>%1 opustí své sítě Wi-Fi. Pokud se tato aplikace připojuje k serveru přes Wi-Fi, ztratí s ním spojení a může být nutné, aby Wi-Fi znovu zapnul někdo přímo u zařízení.</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off</source>
        <translation>Vypnout Wi-Fi</translation>
    </message>
    <message>
        <source>The network manager of this server is not available, so its network settings cannot be shown or changed here.</source>
        <translation>Správce sítě tohoto serveru není k dispozici, proto zde nelze jeho nastavení sítě zobrazit ani změnit.</translation>
    </message>
    <message>
        <source>Networking</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Kabelové</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsPage</name>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Network back-end: %1</source>
        <translation>Síťový backend: %1</translation>
    </message>
    <message>
        <source>Network back-end: %1 (not running)</source>
        <translation>Síťový backend: %1 (neběží)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Zobrazit vše</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No network interface to show.</source>
        <translation>Žádné síťové rozhraní k zobrazení.</translation>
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
        <translation>Most</translation>
    </message>
    <message>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <source>Tunnel (TUN)</source>
        <translation>Tunel (TUN)</translation>
    </message>
    <message>
        <source>Tunnel (TAP)</source>
        <translation>Tunel (TAP)</translation>
    </message>
    <message>
        <source>Unknown kind</source>
        <translation>Neznámý druh</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>Bez linky</translation>
    </message>
    <message>
        <source>Waiting for the link</source>
        <translation>Čekání na linku</translation>
    </message>
    <message>
        <source>Link partly up</source>
        <translation>Linka částečně aktivní</translation>
    </message>
    <message>
        <source>Link up, no address</source>
        <translation>Linka aktivní, bez adresy</translation>
    </message>
    <message>
        <source>Part of a bridge or bond</source>
        <translation>Součást mostu nebo svazku</translation>
    </message>
    <message>
        <source>Local address only</source>
        <translation>Jen místní adresa</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Waiting to be set up</source>
        <translation>Čeká na nastavení</translation>
    </message>
    <message>
        <source>Waiting for its settings</source>
        <translation>Čeká na svá nastavení</translation>
    </message>
    <message>
        <source>Being set up</source>
        <translation>Nastavuje se</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Nastaveno</translation>
    </message>
    <message>
        <source>Not managed</source>
        <translation>Nespravováno</translation>
    </message>
    <message>
        <source>Setting up failed</source>
        <translation>Nastavení selhalo</translation>
    </message>
    <message>
        <source>Going away</source>
        <translation>Odchází</translation>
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
        <translation>Žádný síťový backend</translation>
    </message>
    <message>
        <source>Asleep: networking is off</source>
        <translation>Spánek: síť je vypnutá</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Odpojování</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>Connected to the local network only</source>
        <translation>Připojeno jen k místní síti</translation>
    </message>
    <message>
        <source>Connected to the site, without internet</source>
        <translation>Připojeno k lokalitě, bez internetu</translation>
    </message>
    <message>
        <source>Connected to the internet</source>
        <translation>Připojeno k internetu</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>Konfigurace</translation>
    </message>
    <message>
        <source>Waiting for a password</source>
        <translation>Čekání na heslo</translation>
    </message>
    <message>
        <source>Getting an address</source>
        <translation>Získávání adresy</translation>
    </message>
    <message>
        <source>Checking the connection</source>
        <translation>Kontrola připojení</translation>
    </message>
    <message>
        <source>Waiting for further connections</source>
        <translation>Čekání na další připojení</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Ad hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>Přístupový bod</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Neznámý režim</translation>
    </message>
    <message>
        <source>An unknown error happened.</source>
        <translation>Došlo k neznámé chybě.</translation>
    </message>
    <message>
        <source>The server has no Wi-Fi.</source>
        <translation>Server nemá Wi-Fi.</translation>
    </message>
    <message>
        <source>The Wi-Fi network was not found.</source>
        <translation>Síť Wi-Fi nebyla nalezena.</translation>
    </message>
    <message>
        <source>The network interface was not found.</source>
        <translation>Síťové rozhraní nebylo nalezeno.</translation>
    </message>
    <message>
        <source>This interface cannot do that.</source>
        <translation>Toto rozhraní to neumí.</translation>
    </message>
    <message>
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi je vypnutá.</translation>
    </message>
    <message>
        <source>Joining the Wi-Fi network failed. Check the password.</source>
        <translation>Připojení k síti Wi-Fi selhalo. Zkontrolujte heslo.</translation>
    </message>
    <message>
        <source>Networking is switched off.</source>
        <translation>Síť je vypnutá.</translation>
    </message>
    <message>
        <source>The server&apos;s network manager is not available.</source>
        <translation>Správce sítě serveru není k dispozici.</translation>
    </message>
    <message>
        <source>The settings are not valid.</source>
        <translation>Nastavení není platné.</translation>
    </message>
    <message>
        <source>The server does not support this.</source>
        <translation>Server toto nepodporuje.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Joining the network…</source>
        <translation>Připojování k síti…</translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation>Kontrola hesla…</translation>
    </message>
    <message>
        <source>Getting an address…</source>
        <translation>Získávání adresy…</translation>
    </message>
    <message>
        <source>Joined; asking the device for its address…</source>
        <translation>Připojeno; zjišťování adresy zařízení…</translation>
    </message>
    <message>
        <source>Sending the network to the device…</source>
        <translation>Odesílání sítě do zařízení…</translation>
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
        <translation>Ještě chybí: adresa a brána.</translation>
    </message>
    <message>
        <source>Still missing: an address.</source>
        <translation>Ještě chybí: adresa.</translation>
    </message>
    <message>
        <source>Still missing: a gateway.</source>
        <translation>Ještě chybí: brána.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Adresa není platná.</translation>
    </message>
    <message>
        <source>The gateway is not a valid address.</source>
        <translation>Brána není platná adresa.</translation>
    </message>
    <message>
        <source>The name server is not a valid address.</source>
        <translation>Jmenný server není platná adresa.</translation>
    </message>
</context>
<context>
    <name>NewGroupDialog</name>
    <message>
        <source>New group</source>
        <translation>Nová skupina</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>There is a group of this name already.</source>
        <translation>Skupina s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Název skupiny</translation>
    </message>
    <message>
        <source>First thing in it</source>
        <translation>První zařízení ve skupině</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Vybrat zařízení</translation>
    </message>
    <message>
        <source>Loading the groups…</source>
        <translation>Načítání skupin…</translation>
    </message>
</context>
<context>
    <name>NewRulePage</name>
    <message>
        <source>New rule</source>
        <translation>Nové pravidlo</translation>
    </message>
    <message>
        <source>No template fits this thing.</source>
        <translation>Pro toto zařízení se nehodí žádná šablona.</translation>
    </message>
    <message>
        <source>No template fits the things of this server.</source>
        <translation>Pro zařízení tohoto serveru se nehodí žádná šablona.</translation>
    </message>
    <message>
        <source>Create a rule by hand</source>
        <translation>Vytvořit pravidlo ručně</translation>
    </message>
</context>
<context>
    <name>NewZoneDialog</name>
    <message>
        <source>New zone</source>
        <translation>Nová zóna</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Name of the zone</source>
        <translation>Název zóny</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostaty</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Ventily</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Okenní senzory</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Vnitřní senzory</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Venkovní senzory</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>NfcHelper</name>
    <message>
        <source>NFC tag scanning is not available.</source>
        <translation>Skenování NFC štítků není k dispozici.</translation>
    </message>
    <message>
        <source>Proprietary tag</source>
        <translation>Proprietární štítek</translation>
    </message>
    <message>
        <source>NFC tag type 1</source>
        <translation>NFC štítek typu 1</translation>
    </message>
    <message>
        <source>NFC tag type 2</source>
        <translation>NFC štítek typu 2</translation>
    </message>
    <message>
        <source>NFC tag type 3</source>
        <translation>NFC štítek typu 3</translation>
    </message>
    <message>
        <source>NFC tag type 4</source>
        <translation>NFC štítek typu 4</translation>
    </message>
    <message>
        <source>NFC tag type 4A</source>
        <translation>NFC štítek typu 4A</translation>
    </message>
    <message>
        <source>NFC tag type 4B</source>
        <translation>NFC štítek typu 4B</translation>
    </message>
    <message>
        <source>MIFARE tag</source>
        <translation>Štítek MIFARE</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>NDEF</source>
        <translation>NDEF</translation>
    </message>
    <message>
        <source>Tag-specific</source>
        <translation>Specifický pro štítek</translation>
    </message>
    <message>
        <source>The RFID tag UID could not be read.</source>
        <translation>UID štítku RFID nelze přečíst.</translation>
    </message>
</context>
<context>
    <name>NfcWritePage</name>
    <message>
        <source>Write NFC tag</source>
        <translation>Zapsat NFC štítek</translation>
    </message>
    <message>
        <source>Writing the tag… Keep it close to the device.</source>
        <translation>Zapisování štítku… Držte ho blízko zařízení.</translation>
    </message>
    <message>
        <source>The tag has been written.</source>
        <translation>Štítek byl zapsán.</translation>
    </message>
    <message>
        <source>The tag could not be written. Check that it is writable and large enough, then try again.</source>
        <translation>Štítek nelze zapsat. Zkontrolujte, zda je zapisovatelný a dostatečně velký, a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Waiting for a tag: hold it close to the device.</source>
        <translation>Čekání na štítek: přiložte ho k zařízení.</translation>
    </message>
    <message>
        <source>Add the actions, then press “Write tag” and hold a tag close to the device.</source>
        <translation>Přidejte akce, pak stiskněte „Zapsat štítek“ a přiložte štítek k zařízení.</translation>
    </message>
    <message>
        <source>This thing is no longer on the server.</source>
        <translation>Toto zařízení už na serveru není.</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Actions on the tag</source>
        <translation>Akce na štítku</translation>
    </message>
    <message>
        <source>No actions yet. Add the ones the tag should run.</source>
        <translation>Zatím žádné akce. Přidejte ty, které má štítek spustit.</translation>
    </message>
    <message>
        <source>Remove this action</source>
        <translation>Odebrat tuto akci</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Přidat akci</translation>
    </message>
    <message>
        <source>One of the values is a password. Anyone who holds a phone to the tag can read it.</source>
        <translation>Jedna z hodnot je heslo. Kdokoli přiloží telefon ke štítku, může ho přečíst.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Write tag</source>
        <translation>Zapsat štítek</translation>
    </message>
    <message>
        <source>This device has no NFC adapter switched on.</source>
        <translation>Toto zařízení nemá zapnutý NFC adaptér.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message numerus="yes">
        <source>Required tag size: %n byte(s)</source>
        <translation>
            <numerusform>Potřebná velikost štítku: %n bajt</numerusform>
            <numerusform>Potřebná velikost štítku: %n bajty</numerusform>
            <numerusform>Potřebná velikost štítku: %n bajtů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NgwLanPage</name>
    <message>
        <source>Gateway LAN</source>
        <translation>LAN brány</translation>
    </message>
    <message>
        <source>the LAN interface</source>
        <translation>rozhraní LAN</translation>
    </message>
    <message>
        <source>The server could not change the gateway LAN.</source>
        <translation>Server nemohl změnit LAN brány.</translation>
    </message>
    <message>
        <source>Run a local network of its own on the LAN interface</source>
        <translation>Provozovat vlastní místní síť na rozhraní LAN</translation>
    </message>
    <message>
        <source>Switch the LAN on</source>
        <translation>Zapnout LAN</translation>
    </message>
    <message>
        <source>Switch the gateway LAN off?</source>
        <translation>Vypnout LAN brány?</translation>
    </message>
    <message>
        <source>The devices on %1 lose their network. If this app reaches the server through it, it loses the server.</source>
        <translation>Zařízení na %1 ztratí síť. Pokud se přes něj tato aplikace připojuje k serveru, ztratí s ním spojení.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Switch the LAN off</source>
        <translation>Vypnout LAN</translation>
    </message>
    <message>
        <source>From the LAN, devices reach</source>
        <translation>Přístup zařízení z LAN</translation>
    </message>
    <message>
        <source>Nothing of the server</source>
        <translation>Nic ze serveru</translation>
    </message>
    <message>
        <source>The server&apos;s own services</source>
        <translation>Vlastní služby serveru</translation>
    </message>
    <message>
        <source>All ports of the server</source>
        <translation>Všechny porty serveru</translation>
    </message>
    <message>
        <source>Access: %1</source>
        <translation>Přístup: %1</translation>
    </message>
    <message>
        <source>Open all ports?</source>
        <translation>Otevřít všechny porty?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach every service of the server, also those meant only for the home&apos;s own network and those without a login.</source>
        <translation>Každé zařízení na %1 pak bude mít přístup ke všem službám serveru, i k těm, které jsou určené jen pro vlastní síť domácnosti, a k těm bez přihlášení.</translation>
    </message>
    <message>
        <source>Open all ports</source>
        <translation>Otevřít všechny porty</translation>
    </message>
    <message>
        <source>Share the server&apos;s internet connection with the LAN</source>
        <translation>Sdílet internetové připojení serveru s LAN</translation>
    </message>
    <message>
        <source>Stop sharing the internet connection</source>
        <translation>Přestat sdílet internetové připojení</translation>
    </message>
    <message>
        <source>Share the internet connection?</source>
        <translation>Sdílet internetové připojení?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach the internet through the server, and the internet traffic of the home&apos;s connection carries theirs too.</source>
        <translation>Každé zařízení na %1 pak bude mít přístup k internetu přes server a internetové připojení domácnosti ponese i jejich provoz.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Share the internet connection</source>
        <translation>Sdílet internetové připojení</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Uspořádání</translation>
    </message>
    <message>
        <source>LAN interface</source>
        <translation>Rozhraní LAN</translation>
    </message>
    <message>
        <source>Internet through</source>
        <translation>Internet přes</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Podsíť</translation>
    </message>
    <message>
        <source>Server&apos;s address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>Addresses handed out</source>
        <translation>Přidělované adresy</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>Ports of the server&apos;s services</source>
        <translation>Porty služeb serveru</translation>
    </message>
    <message>
        <source>Loading the gateway LAN&apos;s configuration…</source>
        <translation>Načítání konfigurace LAN brány…</translation>
    </message>
</context>
<context>
    <name>NgwManager</name>
    <message>
        <source>The gateway LAN&apos;s configuration could not be loaded.</source>
        <translation>Konfiguraci LAN brány se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Server sdělil: %1</translation>
    </message>
</context>
<context>
    <name>OneShotWatering</name>
    <message>
        <source>Water %1 once</source>
        <translation>Zalít %1 jednorázově</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 až %3</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Server instalaci nespustil.</translation>
    </message>
    <message>
        <source>Install version %1 of “%2” on %3?</source>
        <translation>Nainstalovat verzi %1 balíčku „%2“ na %3?</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>server</translation>
    </message>
    <message>
        <source>The server may restart while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Server se může během instalace restartovat: tato aplikace na chvíli ztratí spojení a nabíjení se může pozastavit, dokud server znovu nepoběží.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup” on the updates page.</source>
        <translation>Nemá server aktuální zálohu? Zrušte akci a nejprve ji vytvořte pomocí „Vytvořit zálohu“ na stránce aktualizací.</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Instalaci nelze odeslat: server není připojen.</translation>
    </message>
    <message>
        <source>The server no longer lists this package.</source>
        <translation>Server tento balíček už neuvádí.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nenainstalováno</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>K dispozici</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalovat</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation>Odebrat „%1“?</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? What it does for the home stops.</source>
        <translation>Odebrat „%1“ ze serveru? To, co pro domácnost dělá, přestane fungovat.</translation>
    </message>
    <message>
        <source>The server removes the package.</source>
        <translation>Server odebere balíček.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Změny</translation>
    </message>
    <message>
        <source>Update “%2” on %3 to version %1?</source>
        <translation>Aktualizovat „%2“ na %3 na verzi %1?</translation>
    </message>
    <message>
        <source>Install “%1”?</source>
        <translation>Nainstalovat „%1“?</translation>
    </message>
    <message>
        <source>Update “%1”?</source>
        <translation>Aktualizovat „%1“?</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Instalace %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Aktualizace %1</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pairing</source>
        <translation>Párování</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>%1 Please try again.</source>
        <translation>%1 Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Signed in. Finishing the pairing…</source>
        <translation>Přihlášeno. Dokončování párování…</translation>
    </message>
    <message>
        <source>Loading the sign-in page…</source>
        <translation>Načítání přihlašovací stránky…</translation>
    </message>
    <message>
        <source>The sign-in page went on to an address that is no web page; it was not opened.</source>
        <translation>Přihlašovací stránka přešla na adresu, která není webovou stránkou; nebyla otevřena.</translation>
    </message>
    <message>
        <source>The sign-in page could not be loaded here. Sign in in your browser instead.</source>
        <translation>Přihlašovací stránku zde nelze načíst. Přihlaste se místo toho v prohlížeči.</translation>
    </message>
    <message>
        <source>Sign in on this page in your browser:</source>
        <translation>Přihlaste se v prohlížeči na této stránce:</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Otevřít v prohlížeči</translation>
    </message>
    <message>
        <source>The server gave no web page to sign in at, so nothing is opened.</source>
        <translation>Server neuvedl žádnou webovou stránku pro přihlášení, proto se nic neotevře.</translation>
    </message>
    <message>
        <source>When the browser says the sign-in is done, paste the address it shows here:</source>
        <translation>Až prohlížeč ohlásí dokončení přihlášení, vložte sem adresu, kterou zobrazí:</translation>
    </message>
    <message>
        <source>This is not the address a finished sign-in ends on.</source>
        <translation>Na této adrese dokončené přihlášení nekončí.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, encrypted.</source>
        <translation>Přihlašovací stránka na %1, šifrovaná.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, not encrypted: what you type here can be read on the network.</source>
        <translation>Přihlašovací stránka na %1, nešifrovaná: co sem napíšete, lze v síti přečíst.</translation>
    </message>
</context>
<context>
    <name>ParamEditor</name>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Méně</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
</context>
<context>
    <name>PeriodDialog</name>
    <message>
        <source>New period on %1</source>
        <translation>Nové období – %1</translation>
    </message>
    <message>
        <source>The period must end after it starts.</source>
        <translation>Období musí skončit až po svém začátku.</translation>
    </message>
    <message>
        <source>The period overlaps another period of this day.</source>
        <translation>Období se překrývá s jiným obdobím tohoto dne.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PluginConfigManager</name>
    <message>
        <source>The plugin&apos;s settings could not be loaded.</source>
        <translation>Nastavení zásuvného modulu nelze načíst.</translation>
    </message>
</context>
<context>
    <name>PluginSettingsPage</name>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>Spojení se serverem bylo přerušeno. Tato stránka se zavře.</translation>
    </message>
    <message>
        <source>The plugin is no longer there. This page closes.</source>
        <translation>Plugin už neexistuje. Tato stránka se zavře.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Nothing was saved: the plugin&apos;s settings could not be loaded from the server.</source>
        <translation>Nic nebylo uloženo: nastavení pluginu se nepodařilo načíst ze serveru.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Nastavení nebylo uloženo: %1</translation>
    </message>
    <message>
        <source>No settings to show.</source>
        <translation>Žádné nastavení k zobrazení.</translation>
    </message>
</context>
<context>
    <name>PluginsPage</name>
    <message>
        <source>Plugins</source>
        <translation>Pluginy</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Hledat pluginy</translation>
    </message>
    <message>
        <source>No plugin matches the search.</source>
        <translation>Hledání neodpovídá žádný plugin.</translation>
    </message>
    <message>
        <source>No plugin of this server has settings.</source>
        <translation>Žádný plugin tohoto serveru nemá nastavení.</translation>
    </message>
    <message>
        <source>Loading plugins…</source>
        <translation>Načítání zásuvných modulů…</translation>
    </message>
</context>
<context>
    <name>PrivacyPolicyDialog</name>
    <message>
        <source>Accept</source>
        <translation>Přijmout</translation>
    </message>
</context>
<context>
    <name>ProblemPage</name>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Can&apos;t use this server</source>
        <translation>Tento server nelze použít</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Zpět na servery</translation>
    </message>
</context>
<context>
    <name>PushButtonPage</name>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>That did not work</source>
        <translation>Nepovedlo se</translation>
    </message>
    <message>
        <source>Press the button on your server</source>
        <translation>Stiskněte tlačítko na serveru</translation>
    </message>
    <message>
        <source>The server did not confirm the button press.</source>
        <translation>Server stisknutí tlačítka nepotvrdil.</translation>
    </message>
    <message>
        <source>The server lets this device in once its button is pressed.</source>
        <translation>Server toto zařízení přijme, jakmile stisknete jeho tlačítko.</translation>
    </message>
    <message>
        <source>Press the button over Bluetooth</source>
        <translation>Stisknout tlačítko přes Bluetooth</translation>
    </message>
    <message>
        <source>The button press was sent to the new server.</source>
        <translation>Stisknutí tlačítka bylo odesláno novému serveru.</translation>
    </message>
    <message>
        <source>The new server is still linked to this device over Bluetooth.</source>
        <translation>Nový server je s tímto zařízením stále propojen přes Bluetooth.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Sign in with a password instead</source>
        <translation>Přihlásit se raději heslem</translation>
    </message>
</context>
<context>
    <name>RemoveThingDialog</name>
    <message>
        <source>Rules use this thing</source>
        <translation>Toto zařízení používají pravidla</translation>
    </message>
    <message>
        <source>A rule this app does not list</source>
        <translation>Pravidlo, které tato aplikace nezobrazuje</translation>
    </message>
    <message>
        <source>“%1” is used by these rules:</source>
        <translation>„%1“ používají tato pravidla:</translation>
    </message>
    <message>
        <source>Remove the rules together with the thing, or update them so that they no longer use it.</source>
        <translation>Odeberte pravidla spolu se zařízením, nebo je upravte, aby ho už nepoužívala.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Update rules</source>
        <translation>Upravit pravidla</translation>
    </message>
    <message>
        <source>Remove with rules</source>
        <translation>Odebrat i s pravidly</translation>
    </message>
</context>
<context>
    <name>ReportProfilePage</name>
    <message>
        <source>Edit report profile</source>
        <translation>Upravit profil zpráv</translation>
    </message>
    <message>
        <source>New report profile</source>
        <translation>Nový profil zpráv</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Uložit %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Přidat %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Odesílatel zprávy</translation>
    </message>
    <message>
        <source>The name the report is sent under</source>
        <translation>Jméno, pod kterým se zpráva odesílá</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Příjemci</translation>
    </message>
    <message>
        <source>E-mail addresses, separated by commas</source>
        <translation>E-mailové adresy oddělené čárkami</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Zahrnuje</translation>
    </message>
    <message>
        <source>All cars and chargers</source>
        <translation>Všechna auta a nabíječky</translation>
    </message>
    <message>
        <source>Chosen chargers</source>
        <translation>Vybrané nabíječky</translation>
    </message>
    <message>
        <source>Chosen cars</source>
        <translation>Vybraná auta</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Období</translation>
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
        <source>Every few days</source>
        <translation>Každých několik dní</translation>
    </message>
    <message>
        <source>Send time</source>
        <translation>Čas odeslání</translation>
    </message>
    <message>
        <source>Nothing was sent: the server is not reachable or keeps no report profiles.</source>
        <translation>Nic nebylo odesláno: server není dosažitelný nebo neuchovává profily zpráv.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Days in a period</source>
        <translation>Dní v období</translation>
    </message>
    <message>
        <source>Counted from</source>
        <translation>Počítáno od</translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s), counted from %1.</source>
        <translation>
            <numerusform>Zpráva každý %n den, počítáno od %1.</numerusform>
            <numerusform>Zpráva každé %n dny, počítáno od %1.</numerusform>
            <numerusform>Zpráva každých %n dní, počítáno od %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s).</source>
        <translation>
            <numerusform>Zpráva každý %n den.</numerusform>
            <numerusform>Zpráva každé %n dny.</numerusform>
            <numerusform>Zpráva každých %n dní.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RequestTracker</name>
    <message>
        <source>“%1” could not be sent: there is no connection to the server.</source>
        <translation>„%1“ nelze odeslat: není spojení se serverem.</translation>
    </message>
    <message>
        <source>Sending “%1”…</source>
        <translation>Odesílání „%1“…</translation>
    </message>
    <message>
        <source>Done: “%1”.</source>
        <translation>Hotovo: „%1“.</translation>
    </message>
    <message>
        <source>“%1” was refused: %2</source>
        <translation>„%1“ bylo odmítnuto: %2</translation>
    </message>
    <message>
        <source>“%1” was refused; the server gave no reason.</source>
        <translation>„%1“ bylo odmítnuto; server neuvedl důvod.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered “%1”. It may not have been done.</source>
        <translation>Spojení bylo přerušeno dříve, než server na „%1“ odpověděl. Možná se to neprovedlo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer to “%1” could not be read. It may not have been done.</source>
        <translation>Odpověď serveru na „%1“ nelze přečíst. Možná se to neprovedlo.</translation>
    </message>
</context>
<context>
    <name>RfidEnrollmentPage</name>
    <message>
        <source>Present a new tag</source>
        <translation>Přiložit nový štítek</translation>
    </message>
    <message>
        <source>The enrollment could not be started: there is no connection to the server.</source>
        <translation>Registraci nelze spustit: není spojení se serverem.</translation>
    </message>
    <message>
        <source>The tag “%1” of %2 is registered.</source>
        <translation>Štítek „%1“ účtu %2 je zaregistrován.</translation>
    </message>
    <message>
        <source>The enrollment was cancelled; no tag was registered.</source>
        <translation>Registrace byla zrušena; žádný štítek nebyl zaregistrován.</translation>
    </message>
    <message>
        <source>No tag was presented in time; no tag was registered.</source>
        <translation>Štítek nebyl přiložen včas; žádný štítek nebyl zaregistrován.</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Nabíječka</translation>
    </message>
    <message>
        <source>This server has no charger to present a tag at.</source>
        <translation>Tento server nemá nabíječku, u které by šlo štítek přiložit.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Hold the new tag to the reader of “%1”.</source>
        <translation>Přiložte nový štítek ke čtečce nabíječky „%1“.</translation>
    </message>
    <message>
        <source>The charger waits without a time limit.</source>
        <translation>Nabíječka čeká bez časového limitu.</translation>
    </message>
    <message>
        <source>The time is up; waiting for the server…</source>
        <translation>Čas vypršel; čekání na server…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Zbývá %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Another tag</source>
        <translation>Další štítek</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>RfidManager</name>
    <message>
        <source>The RFID tags could not be loaded.</source>
        <translation>Štítky RFID se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>List the tags</source>
        <translation>Vypsat štítky</translation>
    </message>
    <message>
        <source>The time limits could not be loaded.</source>
        <translation>Časové limity nelze načíst.</translation>
    </message>
    <message>
        <source>Read the time limits</source>
        <translation>Načíst časové limity</translation>
    </message>
</context>
<context>
    <name>RfidSettingsPage</name>
    <message>
        <source>RFID time limits</source>
        <translation>Časové limity RFID</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Časové limity</translation>
    </message>
    <message>
        <source>In seconds, from 1 to 86400; “No limit” (0) lets the server wait as long as it takes.</source>
        <translation>V sekundách, od 1 do 86400; „Bez limitu“ (0) nechá server čekat, jak dlouho bude potřeba.</translation>
    </message>
    <message>
        <source>Plugging in</source>
        <translation>Připojení vozidla</translation>
    </message>
    <message>
        <source>An accepted tag&apos;s authorisation expires when no vehicle is plugged in within this time.</source>
        <translation>Autorizace přijatého štítku vyprší, pokud se během této doby nepřipojí žádné vozidlo.</translation>
    </message>
    <message>
        <source>Presenting a tag</source>
        <translation>Přiložení štítku</translation>
    </message>
    <message>
        <source>A plugged-in vehicle&apos;s authorisation expires when no valid tag is presented within this time.</source>
        <translation>Autorizace připojeného vozidla vyprší, pokud během této doby není přiložen platný štítek.</translation>
    </message>
    <message>
        <source>Enrolling a new tag</source>
        <translation>Registrace nového štítku</translation>
    </message>
    <message>
        <source>A charger waits this long for a new tag to be presented.</source>
        <translation>Tak dlouho nabíječka čeká na přiložení nového štítku.</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Vrátit změny</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save the time limits</source>
        <translation>Uložit časové limity</translation>
    </message>
    <message>
        <source>Loading the time limits…</source>
        <translation>Načítání časových limitů…</translation>
    </message>
</context>
<context>
    <name>RfidTagFields</name>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Name of the tag</source>
        <translation>Název štítku</translation>
    </message>
    <message>
        <source>For example: Blue card</source>
        <translation>Například: Modrá karta</translation>
    </message>
    <message>
        <source>May authorise charging</source>
        <translation>Smí autorizovat nabíjení</translation>
    </message>
    <message>
        <source>Charging with this tag</source>
        <translation>Nabíjení s tímto štítkem</translation>
    </message>
    <message>
        <source>Eco: when energy is cheap or the sun shines</source>
        <translation>Eko: když je energie levná nebo svítí slunce</translation>
    </message>
    <message>
        <source>Quick: at once</source>
        <translation>Rychlé: ihned</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Nejvýše</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fáze</translation>
    </message>
</context>
<context>
    <name>RfidTagPage</name>
    <message>
        <source>New RFID tag</source>
        <translation>Nový štítek RFID</translation>
    </message>
    <message>
        <source>RFID tag</source>
        <translation>Štítek RFID</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Změnit %1</translation>
    </message>
    <message>
        <source>Code of the tag</source>
        <translation>Kód štítku</translation>
    </message>
    <message>
        <source>As printed on the tag or card</source>
        <translation>Jak je vytištěn na štítku nebo kartě</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>RfidTagsPage</name>
    <message>
        <source>RFID tags</source>
        <translation>Štítky RFID</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Add by code</source>
        <translation>Přidat podle kódu</translation>
    </message>
    <message>
        <source>Present at a charger</source>
        <translation>Přiložit u nabíječky</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Časové limity</translation>
    </message>
    <message>
        <source>No RFID tag is registered on this server yet.</source>
        <translation>Na tomto serveru zatím není zaregistrován žádný štítek RFID.</translation>
    </message>
    <message>
        <source>This account has no RFID tag.</source>
        <translation>Tento účet nemá žádný štítek RFID.</translation>
    </message>
    <message>
        <source>Unnamed tag</source>
        <translation>Štítek bez názvu</translation>
    </message>
    <message>
        <source>authorises charging</source>
        <translation>autorizuje nabíjení</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>vypnuto</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Štítek %1</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Odebrat štítek</translation>
    </message>
    <message>
        <source>Remove the tag “%1”? It no longer authorises charging.</source>
        <translation>Odebrat štítek „%1“? Už nebude autorizovat nabíjení.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat %1</translation>
    </message>
</context>
<context>
    <name>RfidTexts</name>
    <message>
        <source>The server finds something wrong with “%1”.</source>
        <translation>Server našel problém s „%1“.</translation>
    </message>
    <message>
        <source>The server has no account of that name.</source>
        <translation>Server nemá účet s tímto jménem.</translation>
    </message>
    <message>
        <source>The server does not know this tag (any more).</source>
        <translation>Server tento štítek (už) nezná.</translation>
    </message>
    <message>
        <source>This tag is registered already.</source>
        <translation>Tento štítek je již zaregistrován.</translation>
    </message>
    <message>
        <source>The server does not accept this charging profile.</source>
        <translation>Server tento profil nabíjení nepřijímá.</translation>
    </message>
    <message>
        <source>The charger is waiting for a tag already.</source>
        <translation>Nabíječka už na štítek čeká.</translation>
    </message>
    <message>
        <source>The server knows no such enrollment (any more).</source>
        <translation>Server takovou registraci (už) nezná.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Server nemohl provést „%1“. Zkuste to později.</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Eko nabíjení</translation>
    </message>
    <message>
        <source>Quick charging</source>
        <translation>Rychlé nabíjení</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging, up to %1 A on %n phase(s)</source>
        <translation>
            <numerusform>Rychlé nabíjení, až %1 A na %n fázi</numerusform>
            <numerusform>Rychlé nabíjení, až %1 A na %n fázích</numerusform>
            <numerusform>Rychlé nabíjení, až %1 A na %n fázích</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick charging, up to %1 A</source>
        <translation>Rychlé nabíjení, až %1 A</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging on %n phase(s)</source>
        <translation>
            <numerusform>Rychlé nabíjení na %n fázi</numerusform>
            <numerusform>Rychlé nabíjení na %n fázích</numerusform>
            <numerusform>Rychlé nabíjení na %n fázích</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleCompleteness</name>
    <message>
        <source>a name</source>
        <translation>název</translation>
    </message>
    <message>
        <source>what starts it (an event, a time or a condition) or “Can be run by hand”</source>
        <translation>co ho spouští (událost, čas nebo podmínka), nebo „Lze spustit ručně“</translation>
    </message>
    <message>
        <source>an action</source>
        <translation>akce</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Still missing: %1.</source>
        <translation>Ještě chybí: %1.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPage</name>
    <message>
        <source>New rule</source>
        <translation>Nové pravidlo</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Upravit pravidlo</translation>
    </message>
    <message>
        <source>This rule holds a comparison that this program cannot send, so it cannot be saved here.</source>
        <translation>Toto pravidlo obsahuje porovnání, které tento program neumí odeslat, proto ho zde nelze uložit.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Nepřipojeno k serveru.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Zahodit změny?</translation>
    </message>
    <message>
        <source>The changes to this rule are not saved.</source>
        <translation>Změny tohoto pravidla nejsou uloženy.</translation>
    </message>
    <message>
        <source>All of these</source>
        <translation>Všechny tyto</translation>
    </message>
    <message>
        <source>Any of these</source>
        <translation>Kterákoli z těchto</translation>
    </message>
    <message>
        <source>How the conditions of this group join</source>
        <translation>Jak se podmínky této skupiny spojují</translation>
    </message>
    <message>
        <source>No condition yet</source>
        <translation>Zatím žádná podmínka</translation>
    </message>
    <message>
        <source>Add a condition to this group</source>
        <translation>Přidat podmínku do této skupiny</translation>
    </message>
    <message>
        <source>Add a group to this group</source>
        <translation>Přidat skupinu do této skupiny</translation>
    </message>
    <message>
        <source>Remove this group</source>
        <translation>Odebrat tuto skupinu</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Odebrat tuto podmínku</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Name of the rule</source>
        <translation>Název pravidla</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Ukládání…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Can be run by hand</source>
        <translation>Lze spustit ručně</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Když</translation>
    </message>
    <message>
        <source>Only if</source>
        <translation>Jen pokud</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Provést</translation>
    </message>
    <message>
        <source>Time spans</source>
        <translation>Časová rozmezí</translation>
    </message>
    <message>
        <source>Points in time</source>
        <translation>Časové okamžiky</translation>
    </message>
    <message>
        <source>When the condition no longer holds, do</source>
        <translation>Když podmínka přestane platit, proveď</translation>
    </message>
    <message>
        <source>Loading this rule…</source>
        <translation>Načítání tohoto pravidla…</translation>
    </message>
    <message>
        <source>This rule is no longer on the server.</source>
        <translation>Toto pravidlo již na serveru není.</translation>
    </message>
</context>
<context>
    <name>RuleFiller</name>
    <message>
        <source>Which ones start the rule?</source>
        <translation>Která zařízení spouštějí pravidlo?</translation>
    </message>
    <message>
        <source>Which one starts the rule?</source>
        <translation>Které zařízení spouští pravidlo?</translation>
    </message>
    <message>
        <source>Which ones does the rule look at?</source>
        <translation>Která zařízení pravidlo sleduje?</translation>
    </message>
    <message>
        <source>Which one does the rule look at?</source>
        <translation>Které zařízení pravidlo sleduje?</translation>
    </message>
    <message>
        <source>Which ones should act?</source>
        <translation>Která zařízení mají jednat?</translation>
    </message>
    <message>
        <source>Which one should act?</source>
        <translation>Které zařízení má jednat?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 – %2 (%3)</translation>
    </message>
    <message>
        <source>any %1</source>
        <translation>kterékoli zařízení (%1)</translation>
    </message>
    <message>
        <source>A thing</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Which buttons start the rule when pressed?</source>
        <translation>Která tlačítka po stisknutí spustí pravidlo?</translation>
    </message>
    <message>
        <source>Which button starts the rule when pressed?</source>
        <translation>Které tlačítko po stisknutí spustí pravidlo?</translation>
    </message>
    <message>
        <source>Which switches start the rule when switched?</source>
        <translation>Které vypínače po přepnutí spustí pravidlo?</translation>
    </message>
    <message>
        <source>Which switch starts the rule when switched?</source>
        <translation>Který vypínač po přepnutí spustí pravidlo?</translation>
    </message>
</context>
<context>
    <name>RuleManager</name>
    <message>
        <source>This rule could not be loaded whole.</source>
        <translation>Toto pravidlo nelze načíst celé.</translation>
    </message>
    <message>
        <source>The rules could not be loaded.</source>
        <translation>Pravidla nelze načíst.</translation>
    </message>
    <message numerus="yes">
        <source>%n rule(s) could not be loaded whole.</source>
        <translation>
            <numerusform>%n pravidlo nelze načíst celé.</numerusform>
            <numerusform>%n pravidla nelze načíst celá.</numerusform>
            <numerusform>%n pravidel nelze načíst celých.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulePartDialog</name>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Add an event</source>
        <translation>Přidat událost</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Přidat podmínku</translation>
    </message>
    <message>
        <source>Add an action</source>
        <translation>Přidat akci</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Every thing of a kind</source>
        <translation>Všechna zařízení jednoho druhu</translation>
    </message>
    <message>
        <source>Kind of thing</source>
        <translation>Druh zařízení</translation>
    </message>
    <message>
        <source>Choose a kind of thing</source>
        <translation>Vybrat druh zařízení</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Vybrat zařízení</translation>
    </message>
    <message>
        <source>Choose an event</source>
        <translation>Vybrat událost</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Vybrat stav</translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation>Vybrat akci</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Porovnáno s</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>hodnotou</translation>
    </message>
    <message>
        <source>another thing&apos;s state</source>
        <translation>stavem jiného zařízení</translation>
    </message>
    <message>
        <source>Choose the other thing</source>
        <translation>Vybrat jiné zařízení</translation>
    </message>
    <message>
        <source>Other thing</source>
        <translation>Jiné zařízení</translation>
    </message>
    <message>
        <source>Choose its state</source>
        <translation>Vybrat jeho stav</translation>
    </message>
    <message>
        <source>Other thing&apos;s state</source>
        <translation>Stav jiného zařízení</translation>
    </message>
    <message>
        <source>Only when %1 is</source>
        <translation>Jen když je %1</translation>
    </message>
    <message>
        <source>a fixed value</source>
        <translation>pevná hodnota</translation>
    </message>
    <message>
        <source>the event&apos;s value</source>
        <translation>hodnota události</translation>
    </message>
    <message>
        <source>a thing&apos;s state</source>
        <translation>stav zařízení</translation>
    </message>
    <message>
        <source>Where %1 comes from</source>
        <translation>Odkud pochází %1</translation>
    </message>
    <message>
        <source>Choose the event&apos;s value</source>
        <translation>Vybrat hodnotu události</translation>
    </message>
    <message>
        <source>Event value</source>
        <translation>Hodnota události</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>RulePartRow</name>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
</context>
<context>
    <name>RulePartTexts</name>
    <message>
        <source>Unknown thing</source>
        <translation>Neznámé zařízení</translation>
    </message>
    <message>
        <source>Things of another kind</source>
        <translation>Zařízení jiného druhu</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Nabíječky elektromobilů</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Chytré elektroměry</translation>
    </message>
    <message>
        <source>Any %1: %2</source>
        <translation>Kterékoli zařízení (%1): %2</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>neznámá událost</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>neznámý stav</translation>
    </message>
    <message>
        <source> or </source>
        <translation> nebo </translation>
    </message>
    <message>
        <source> and </source>
        <translation> a </translation>
    </message>
    <message>
        <source>unknown action</source>
        <translation>neznámá akce</translation>
    </message>
    <message>
        <source>from the event</source>
        <translation>z události</translation>
    </message>
    <message>
        <source>from the event&apos;s %1</source>
        <translation>z hodnoty „%1“ události</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>z %1</translation>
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
        <translation>neznámé opakování</translation>
    </message>
    <message>
        <source>once</source>
        <translation>jednou</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>každou hodinu</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>každý den</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>každý týden</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>každý měsíc</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>každý rok</translation>
    </message>
    <message>
        <source>At %1, %2</source>
        <translation>V %1, %2</translation>
    </message>
    <message>
        <source>The rule&apos;s id is not valid.</source>
        <translation>ID pravidla není platné.</translation>
    </message>
    <message>
        <source>The server does not know this rule.</source>
        <translation>Server toto pravidlo nezná.</translation>
    </message>
    <message>
        <source>A thing of the rule does not exist.</source>
        <translation>Zařízení pravidla neexistuje.</translation>
    </message>
    <message>
        <source>An event of the rule does not exist.</source>
        <translation>Událost pravidla neexistuje.</translation>
    </message>
    <message>
        <source>A state of the rule does not exist.</source>
        <translation>Stav pravidla neexistuje.</translation>
    </message>
    <message>
        <source>An action of the rule does not exist.</source>
        <translation>Akce pravidla neexistuje.</translation>
    </message>
    <message>
        <source>A parameter of the rule is not valid.</source>
        <translation>Parametr pravidla není platný.</translation>
    </message>
    <message>
        <source>The rule is not built correctly.</source>
        <translation>Pravidlo není správně sestavené.</translation>
    </message>
    <message>
        <source>A parameter of the rule is missing.</source>
        <translation>Chybí parametr pravidla.</translation>
    </message>
    <message>
        <source>An action parameter is not valid.</source>
        <translation>Parametr akce není platný.</translation>
    </message>
    <message>
        <source>A value of the condition is not valid.</source>
        <translation>Hodnota podmínky není platná.</translation>
    </message>
    <message>
        <source>The types of the rule do not match.</source>
        <translation>Typy v pravidle si neodpovídají.</translation>
    </message>
    <message>
        <source>The rule cannot be run by hand.</source>
        <translation>Pravidlo nelze spustit ručně.</translation>
    </message>
    <message>
        <source>The times of the rule are not valid.</source>
        <translation>Časy pravidla nejsou platné.</translation>
    </message>
    <message>
        <source>The repetition of the rule is not valid.</source>
        <translation>Opakování pravidla není platné.</translation>
    </message>
    <message>
        <source>A period of the rule is not valid.</source>
        <translation>Období pravidla není platné.</translation>
    </message>
    <message>
        <source>A time of the rule is not valid.</source>
        <translation>Čas pravidla není platný.</translation>
    </message>
    <message>
        <source>An action takes a value from an event, which this rule cannot give.</source>
        <translation>Akce přebírá hodnotu z události, kterou toto pravidlo nemůže poskytnout.</translation>
    </message>
    <message>
        <source>The rule has no exit actions.</source>
        <translation>Pravidlo nemá žádné akce při ukončení.</translation>
    </message>
    <message>
        <source>An interface of the rule does not exist.</source>
        <translation>Rozhraní pravidla neexistuje.</translation>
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
            <numerusform>Od %1 po dobu %n minuty, %2</numerusform>
            <numerusform>Od %1 po dobu %n minut, %2</numerusform>
            <numerusform>Od %1 po dobu %n minut, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a value</source>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>Every thing that can alert</source>
        <translation>Každé zařízení, které umí vyhlásit výstrahu</translation>
    </message>
    <message>
        <source>Every closable thing</source>
        <translation>Každé otvíratelné zařízení</translation>
    </message>
    <message>
        <source>Every awning</source>
        <translation>Každá markýza</translation>
    </message>
    <message>
        <source>Every blind</source>
        <translation>Každá žaluzie</translation>
    </message>
    <message>
        <source>Every shutter</source>
        <translation>Každá roleta</translation>
    </message>
    <message>
        <source>Every garage door</source>
        <translation>Všechna garážová vrata</translation>
    </message>
    <message>
        <source>Every cleaning robot</source>
        <translation>Každý úklidový robot</translation>
    </message>
    <message>
        <source>Every powered thing</source>
        <translation>Každé napájené zařízení</translation>
    </message>
    <message>
        <source>Every light</source>
        <translation>Každé světlo</translation>
    </message>
    <message>
        <source>Every dimmable light</source>
        <translation>Každé stmívatelné světlo</translation>
    </message>
    <message>
        <source>Every color temperature light</source>
        <translation>Každé světlo s teplotou barvy</translation>
    </message>
    <message>
        <source>Every color light</source>
        <translation>Každé barevné světlo</translation>
    </message>
    <message>
        <source>Every irrigation system</source>
        <translation>Každý zavlažovací systém</translation>
    </message>
    <message>
        <source>Every ventilation unit</source>
        <translation>Každá větrací jednotka</translation>
    </message>
    <message>
        <source>Every power switch</source>
        <translation>Každý vypínač napájení</translation>
    </message>
    <message>
        <source>Every EV charger</source>
        <translation>Každá nabíječka elektromobilů</translation>
    </message>
    <message>
        <source>Every heater</source>
        <translation>Každé topení</translation>
    </message>
    <message>
        <source>Every cooling unit</source>
        <translation>Každé chladicí zařízení</translation>
    </message>
    <message>
        <source>Every media controller</source>
        <translation>Každý ovladač médií</translation>
    </message>
    <message>
        <source>Every media player</source>
        <translation>Každý přehrávač médií</translation>
    </message>
    <message>
        <source>Every navigation pad</source>
        <translation>Každý navigační ovladač</translation>
    </message>
    <message>
        <source>Every user access control system</source>
        <translation>Každý systém řízení přístupu uživatelů</translation>
    </message>
    <message>
        <source>Every fingerprint reader</source>
        <translation>Každá čtečka otisků prstů</translation>
    </message>
    <message>
        <source>Every notification service</source>
        <translation>Každá notifikační služba</translation>
    </message>
    <message>
        <source>Every outgoing event</source>
        <translation>Každá odchozí událost</translation>
    </message>
    <message>
        <source>Every power socket</source>
        <translation>Každá zásuvka</translation>
    </message>
    <message>
        <source>Every smart lock</source>
        <translation>Každý chytrý zámek</translation>
    </message>
    <message>
        <source>Every thermostat</source>
        <translation>Každý termostat</translation>
    </message>
    <message>
        <source>Every speaker</source>
        <translation>Každý reproduktor</translation>
    </message>
    <message>
        <source>Every thing of another kind</source>
        <translation>Každé zařízení jiného druhu</translation>
    </message>
    <message>
        <source>Every thing of the kind “%1”</source>
        <translation>Každé zařízení druhu „%1“</translation>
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
        <translation>„%1“ zde nelze změnit: používá podmínku, kterou tato aplikace nezná.</translation>
    </message>
    <message>
        <source>Remove rule</source>
        <translation>Odebrat pravidlo</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>Odebrat „%1“ ze serveru?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>“%1” is not loaded whole, so it cannot be changed here.</source>
        <translation>„%1“ není načteno celé, proto je zde nelze změnit.</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Could not be loaded whole</source>
        <translation>Nelze načíst celé</translation>
    </message>
</context>
<context>
    <name>RulesView</name>
    <message>
        <source>Rules</source>
        <translation>Pravidla</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scény</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nové pravidlo</translation>
    </message>
    <message>
        <source>This server has no rules yet.</source>
        <translation>Tento server zatím nemá žádná pravidla.</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Načítání pravidel…</translation>
    </message>
</context>
<context>
    <name>SceneTile</name>
    <message>
        <source>Scene not found</source>
        <translation>Scéna nenalezena</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>Scenes</source>
        <translation>Scény</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Nepřipojeno k serveru.</translation>
    </message>
    <message>
        <source>“%1” was sent to the server.</source>
        <translation>„%1“ bylo odesláno na server.</translation>
    </message>
    <message>
        <source>No rule of this server can be run by hand.</source>
        <translation>Žádné pravidlo tohoto serveru nelze spustit ručně.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Načítání pravidel…</translation>
    </message>
</context>
<context>
    <name>ScriptEditorPage</name>
    <message>
        <source>New script</source>
        <translation>Nový skript</translation>
    </message>
    <message>
        <source>The server does not know this script any more.</source>
        <translation>Server tento skript už nezná.</translation>
    </message>
    <message>
        <source>The server did not take the script.</source>
        <translation>Server skript nepřijal.</translation>
    </message>
    <message>
        <source>The server failed to store the script.</source>
        <translation>Serveru se nepodařilo skript uložit.</translation>
    </message>
    <message>
        <source>The server has this version already.</source>
        <translation>Server už tuto verzi má.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Nepřipojeno k serveru.</translation>
    </message>
    <message>
        <source>Deploying…</source>
        <translation>Nasazování…</translation>
    </message>
    <message>
        <source>Deployed.</source>
        <translation>Nasazeno.</translation>
    </message>
    <message>
        <source>The script could not be loaded. %1</source>
        <translation>Skript se nepodařilo načíst. %1</translation>
    </message>
    <message>
        <source>Name of the script</source>
        <translation>Název skriptu</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>Nasadit</translation>
    </message>
    <message>
        <source>This is your autosaved version, which is not deployed yet.</source>
        <translation>Toto je vaše automaticky uložená verze, která ještě není nasazená.</translation>
    </message>
    <message>
        <source>Load the deployed version</source>
        <translation>Načíst nasazenou verzi</translation>
    </message>
    <message>
        <source>Replace your autosaved edits with the version deployed on the server? Your edits are lost.</source>
        <translation>Nahradit vaše automaticky uložené úpravy verzí nasazenou na serveru? Vaše úpravy budou ztraceny.</translation>
    </message>
    <message>
        <source>Discard edits</source>
        <translation>Zahodit úpravy</translation>
    </message>
    <message>
        <source>Loading the script…</source>
        <translation>Načítání skriptu…</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konzole</translation>
    </message>
    <message>
        <source>The script&apos;s output shows here.</source>
        <translation>Zde se zobrazuje výstup skriptu.</translation>
    </message>
    <message>
        <source>Load the script</source>
        <translation>Načíst skript</translation>
    </message>
    <message>
        <source>Add the script</source>
        <translation>Přidat skript</translation>
    </message>
    <message>
        <source>Rename the script</source>
        <translation>Přejmenovat skript</translation>
    </message>
    <message>
        <source>Store the script</source>
        <translation>Uložit skript</translation>
    </message>
</context>
<context>
    <name>ScriptManager</name>
    <message>
        <source>The scripts could not be loaded.</source>
        <translation>Skripty nelze načíst.</translation>
    </message>
</context>
<context>
    <name>ScriptsPage</name>
    <message>
        <source>Scripts</source>
        <translation>Skripty</translation>
    </message>
    <message>
        <source>The server does not know this script.</source>
        <translation>Server tento skript nezná.</translation>
    </message>
    <message>
        <source>The script is not valid.</source>
        <translation>Skript není platný.</translation>
    </message>
    <message>
        <source>The server failed.</source>
        <translation>Na serveru došlo k chybě.</translation>
    </message>
    <message>
        <source>Search scripts</source>
        <translation>Hledat skripty</translation>
    </message>
    <message>
        <source>New script</source>
        <translation>Nový skript</translation>
    </message>
    <message>
        <source>Loading scripts…</source>
        <translation>Načítání skriptů…</translation>
    </message>
    <message>
        <source>No script matches the search.</source>
        <translation>Hledání neodpovídá žádný skript.</translation>
    </message>
    <message>
        <source>This server has no scripts yet.</source>
        <translation>Tento server zatím nemá žádné skripty.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation>Odebrat skript</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? It stops running there.</source>
        <translation>Odebrat „%1“ ze serveru? Přestane tam běžet.</translation>
    </message>
    <message>
        <source>Rename script</source>
        <translation>Přejmenovat skript</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>SensorTile</name>
    <message>
        <source>Sensor not found</source>
        <translation>Senzor nenalezen</translation>
    </message>
</context>
<context>
    <name>ServerConfigurationPage</name>
    <message>
        <source>Server configuration</source>
        <translation>Konfigurace serveru</translation>
    </message>
    <message>
        <source>End the remote connection</source>
        <translation>Ukončit vzdálené připojení</translation>
    </message>
    <message>
        <source>Stop reaching this server through the remote proxy? Apps that connect from elsewhere lose the connection.</source>
        <translation>Přestat tento server zpřístupňovat přes vzdálenou proxy? Aplikace, které se připojují odjinud, ztratí spojení.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Název serveru</translation>
    </message>
    <message>
        <source>Debug server</source>
        <translation>Ladicí server</translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation>Vzdálené připojení</translation>
    </message>
    <message>
        <source>Reachable through the remote proxy</source>
        <translation>Dosažitelný přes vzdálenou proxy</translation>
    </message>
    <message>
        <source>Through %1, port %2, encrypted and with a login.</source>
        <translation>Přes %1, port %2, šifrovaně a s přihlášením.</translation>
    </message>
    <message>
        <source>This edition names no remote proxy.</source>
        <translation>Tato edice neuvádí žádnou vzdálenou proxy.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>No TCP listener.</source>
        <translation>Žádná naslouchací adresa TCP.</translation>
    </message>
    <message>
        <source>WebSocket</source>
        <translation>WebSocket</translation>
    </message>
    <message>
        <source>No WebSocket listener.</source>
        <translation>Žádná naslouchací adresa WebSocket.</translation>
    </message>
    <message>
        <source>Web servers</source>
        <translation>Webové servery</translation>
    </message>
    <message>
        <source>No web server.</source>
        <translation>Žádný webový server.</translation>
    </message>
</context>
<context>
    <name>ServerDebugManager</name>
    <message>
        <source>The server&apos;s logging categories could not be loaded.</source>
        <translation>Kategorie protokolování serveru nelze načíst.</translation>
    </message>
</context>
<context>
    <name>ServerLogPage</name>
    <message>
        <source>Server log</source>
        <translation>Protokol serveru</translation>
    </message>
    <message>
        <source>Search the entries loaded so far</source>
        <translation>Hledat v dosud načtených záznamech</translation>
    </message>
    <message>
        <source>No entry loaded so far matches the search.</source>
        <translation>Hledání neodpovídá žádný dosud načtený záznam.</translation>
    </message>
    <message>
        <source>The server has logged nothing yet.</source>
        <translation>Server zatím nic nezaznamenal.</translation>
    </message>
    <message>
        <source>Loading the server&apos;s log…</source>
        <translation>Načítání protokolu serveru…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Tento server nenabízí svůj protokol.</translation>
    </message>
</context>
<context>
    <name>ServerLoggingPage</name>
    <message>
        <source>Server logging</source>
        <translation>Protokolování serveru</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritické</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Ladění</translation>
    </message>
    <message>
        <source>Filter categories</source>
        <translation>Filtrovat kategorie</translation>
    </message>
    <message>
        <source>No category matches the filter.</source>
        <translation>Filtru neodpovídá žádná kategorie.</translation>
    </message>
    <message>
        <source>The server lists no logging categories.</source>
        <translation>Server neuvádí žádné kategorie protokolování.</translation>
    </message>
    <message>
        <source>This server offers no logging categories to change from here.</source>
        <translation>Tento server nenabízí žádné kategorie protokolování, které by šlo odsud změnit.</translation>
    </message>
</context>
<context>
    <name>ServerMainView</name>
    <message>
        <source>Server settings</source>
        <translation>Nastavení serveru</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Protokol serveru</translation>
    </message>
    <message>
        <source>Air conditioning</source>
        <translation>Klimatizace</translation>
    </message>
    <message>
        <source>Charging reports</source>
        <translation>Zprávy o nabíjení</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>EV dashboard</source>
        <translation>Nástěnka pro elektromobily</translation>
    </message>
    <message>
        <source>RFID tags</source>
        <translation>Štítky RFID</translation>
    </message>
    <message>
        <source>Gateway LAN</source>
        <translation>LAN brány</translation>
    </message>
    <message>
        <source>Main views…</source>
        <translation>Hlavní zobrazení…</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Motiv…</translation>
    </message>
    <message>
        <source>Leave this server</source>
        <translation>Opustit tento server</translation>
    </message>
    <message>
        <source>Connected again. Loading…</source>
        <translation>Znovu připojeno. Načítání…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Zkusit hned</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opustit</translation>
    </message>
    <message>
        <source>Reconnected to %1 at %2 (was %3).</source>
        <translation>Znovu připojeno k %1 na adrese %2 (dříve %3).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Připojeno na adrese %1</translation>
    </message>
</context>
<context>
    <name>ServerSettingsPage</name>
    <message>
        <source>Server settings</source>
        <translation>Nastavení serveru</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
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
        <translation>Konfigurace serveru</translation>
    </message>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT broker</translation>
    </message>
    <message>
        <source>Server logging</source>
        <translation>Protokolování serveru</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Vývojářské nástroje</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Pluginy</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Zálohy</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripty</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>There is nothing to set up on this server yet.</source>
        <translation>Na tomto serveru zatím není co nastavovat.</translation>
    </message>
</context>
<context>
    <name>ServersDrawer</name>
    <message>
        <source>Servers</source>
        <translation>Servery</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Nové připojení</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Remove this server</source>
        <translation>Odebrat tento server</translation>
    </message>
    <message>
        <source>this connection</source>
        <translation>toto připojení</translation>
    </message>
    <message>
        <source>Add a server</source>
        <translation>Přidat server</translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Connect to a server</source>
        <translation>Připojit k serveru</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Motiv…</translation>
    </message>
    <message>
        <source>Enter an address like zintus://192.168.0.10:2222, ws://server:4444, host:port or tunnels://proxy:port?uuid=server-uuid.</source>
        <translation>Zadejte adresu jako zintus://192.168.0.10:2222, ws://server:4444, host:port nebo tunnels://proxy:port?uuid=server-uuid.</translation>
    </message>
    <message>
        <source>The server&apos;s uuid looks like 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</source>
        <translation>UUID serveru vypadá jako 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</translation>
    </message>
    <message>
        <source>Enter the proxy&apos;s host name or IP address and its port.</source>
        <translation>Zadejte název hostitele nebo IP adresu proxy a její port.</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servery</translation>
    </message>
    <message>
        <source>Searching this network for servers…</source>
        <translation>Hledání serverů v této síti…</translation>
    </message>
    <message>
        <source>Already open under Servers in the menu</source>
        <translation>Už otevřeno v nabídce pod Servery</translation>
    </message>
    <message>
        <source>Found on this network</source>
        <translation>Nalezeno v této síti</translation>
    </message>
    <message>
        <source>Not found on this network yet</source>
        <translation>V této síti zatím nenalezeno</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Známé</translation>
    </message>
    <message>
        <source>Unnamed server</source>
        <translation>Server bez názvu</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>An encrypted connection to this server exists</source>
        <translation>K tomuto serveru existuje šifrované připojení</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>zintus://192.168.0.10:2222</source>
        <translation>zintus://192.168.0.10:2222</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>A zintu://, zintus://, ws:// or wss:// address, or a tunnel through a remote proxy as tunnels://proxy:port?uuid=server-uuid. A host alone connects encrypted (zintus://); without a port the server&apos;s usual one is taken (2222, or 4444 for ws:// and wss://).</source>
        <translation>Adresa zintu://, zintus://, ws:// nebo wss://, nebo tunel přes vzdálenou proxy jako tunnels://proxy:port?uuid=server-uuid. Samotný název hostitele se připojí šifrovaně (zintus://); bez portu se použije obvyklý port serveru (2222, nebo 4444 pro ws:// a wss://).</translation>
    </message>
    <message>
        <source>Set up a new server&apos;s Wi-Fi</source>
        <translation>Nastavit Wi-Fi nového serveru</translation>
    </message>
    <message>
        <source>Through a remote proxy</source>
        <translation>Přes vzdálenou proxy</translation>
    </message>
    <message>
        <source>A remote proxy joins this device to a server that it cannot reach directly. The proxy sees the whole session: only the link to the proxy can be encrypted.</source>
        <translation>Vzdálená proxy propojí toto zařízení se serverem, na který se nedostane přímo. Proxy vidí celou relaci: šifrovat lze jen spojení k proxy.</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Adresa proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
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
        <translation>UUID serveru</translation>
    </message>
    <message>
        <source>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</source>
        <translation>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</translation>
    </message>
    <message>
        <source>Encrypted link to the proxy</source>
        <translation>Šifrované spojení k proxy</translation>
    </message>
    <message>
        <source>Connect through the proxy</source>
        <translation>Připojit přes proxy</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Set up the server</source>
        <translation>Nastavit server</translation>
    </message>
    <message>
        <source>The server did not create the user (%1).</source>
        <translation>Server uživatele nevytvořil (%1).</translation>
    </message>
    <message>
        <source>The user was created, but signing in failed.</source>
        <translation>Uživatel byl vytvořen, ale přihlášení selhalo.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Vítejte</translation>
    </message>
    <message>
        <source>This server has no users yet. Create the first one; it can manage the server.</source>
        <translation>Tento server zatím nemá žádné uživatele. Vytvořte prvního; bude moci server spravovat.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Heslo znovu</translation>
    </message>
    <message>
        <source>The passwords differ.</source>
        <translation>Hesla se liší.</translation>
    </message>
    <message>
        <source>Create user</source>
        <translation>Vytvořit uživatele</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Místo toho použít tlačítko na serveru</translation>
    </message>
</context>
<context>
    <name>StateBarsChart</name>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
</context>
<context>
    <name>StateTile</name>
    <message>
        <source>State not found</source>
        <translation>Stav nenalezen</translation>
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
        <translation>Podpora</translation>
    </message>
    <message>
        <source>No mail service is set up in this program, so support requests cannot be sent from here.</source>
        <translation>V tomto programu není nastavena žádná e-mailová služba, proto odsud nelze posílat žádosti o podporu.</translation>
    </message>
    <message>
        <source>Your request went out. Support will answer by e-mail.</source>
        <translation>Vaše žádost byla odeslána. Podpora odpoví e-mailem.</translation>
    </message>
    <message>
        <source>Your request could not be sent. Please try again later.</source>
        <translation>Vaši žádost se nepodařilo odeslat. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>%1 support request</source>
        <translation>Žádost o podporu %1</translation>
    </message>
    <message>
        <source>Describe what happened. The app adds its version and the server&apos;s name, version and id.</source>
        <translation>Popište, co se stalo. Aplikace připojí svou verzi a název, verzi a ID serveru.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Váš e-mail</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Vaše zpráva</translation>
    </message>
    <message>
        <source>Attach picture</source>
        <translation>Přiložit obrázek</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
</context>
<context>
    <name>SystemController</name>
    <message>
        <source>The packages could not be loaded.</source>
        <translation>Balíčky se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The repositories could not be loaded.</source>
        <translation>Repozitáře se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>What the server lets be managed from here could not be loaded.</source>
        <translation>Nelze načíst, co server dovoluje odsud spravovat.</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>the server could not do it.</source>
        <translation>server to nedokázal provést.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <source>This server cannot be restarted or switched off from here.</source>
        <translation>Tento server nelze odsud restartovat ani vypnout.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat software</translation>
    </message>
    <message>
        <source>Restart the server software? The server is away for a moment.</source>
        <translation>Restartovat software serveru? Server bude na chvíli nedostupný.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Restartovat zařízení</translation>
    </message>
    <message>
        <source>Reboot the server&apos;s device? It is away until it has started again.</source>
        <translation>Restartovat zařízení serveru? Bude nedostupné, dokud znovu nenaběhne.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>Shut the server&apos;s device down? It stays off until someone switches it on.</source>
        <translation>Vypnout zařízení serveru? Zůstane vypnuté, dokud ho někdo nezapne.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Obnovit tovární nastavení</translation>
    </message>
    <message>
        <source>Reset the server to its factory settings? Every thing, rule, user and setting on it is erased.</source>
        <translation>Obnovit tovární nastavení serveru? Smažou se všechna jeho zařízení, pravidla, uživatelé a nastavení.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Časové pásmo</translation>
    </message>
    <message>
        <source>Search by city or offset, such as UTC+1</source>
        <translation>Hledat podle města nebo posunu, např. UTC+1</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Nastavit automaticky</translation>
    </message>
    <message>
        <source>The server does not let its clock be set from here.</source>
        <translation>Server nedovoluje nastavit své hodiny odsud.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Neuvedeno</translation>
    </message>
    <message>
        <source>Set the server&apos;s clock</source>
        <translation>Nastavit hodiny serveru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Nastavit hodiny</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Měsíc</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hodina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
</context>
<context>
    <name>TagUidScanEntry</name>
    <message>
        <source>Cancel scan</source>
        <translation>Zrušit skenování</translation>
    </message>
    <message>
        <source>Scan tag</source>
        <translation>Skenovat štítek</translation>
    </message>
</context>
<context>
    <name>TagsManager</name>
    <message>
        <source>The favourites, groups and planned waterings could not be loaded.</source>
        <translation>Oblíbené položky, skupiny a naplánovaná zalévání nelze načíst.</translation>
    </message>
</context>
<context>
    <name>TemplateRoadPage</name>
    <message>
        <source>A few more details</source>
        <translation>Ještě několik podrobností</translation>
    </message>
    <message>
        <source>Any of them</source>
        <translation>Kterékoli z nich</translation>
    </message>
    <message>
        <source>No thing can fill this part.</source>
        <translation>Tuto část nemůže vyplnit žádné zařízení.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Review the rule</source>
        <translation>Zkontrolovat pravidlo</translation>
    </message>
</context>
<context>
    <name>TextStateChart</name>
    <message>
        <source>No data for this period</source>
        <translation>Pro toto období nejsou data</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Tento server nenabízí svůj protokol.</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>The theme is set by the program&apos;s command line.</source>
        <translation>Motiv je nastaven příkazovým řádkem programu.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Podle systému</translation>
    </message>
</context>
<context>
    <name>ThingDiscovery</name>
    <message>
        <source>The search for devices could not be completed.</source>
        <translation>Hledání zařízení nelze dokončit.</translation>
    </message>
</context>
<context>
    <name>ThingEventList</name>
    <message>
        <source>Nothing logged yet.</source>
        <translation>Zatím nic nezaznamenáno.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Tento server nenabízí svůj protokol.</translation>
    </message>
</context>
<context>
    <name>ThingHistoryPage</name>
    <message>
        <source>History of %1</source>
        <translation>Historie – %1</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafy</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Events and actions</source>
        <translation>Události a akce</translation>
    </message>
    <message>
        <source>Shaded: not connected</source>
        <translation>Šedě: nepřipojeno</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 hodin</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 hodin</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dní</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Vybrané období</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Dříve</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Událost</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
</context>
<context>
    <name>ThingManager</name>
    <message>
        <source>The links between things could not be loaded.</source>
        <translation>Propojení mezi věcmi nelze načíst.</translation>
    </message>
    <message>
        <source>The plugins could not be loaded.</source>
        <translation>Zásuvné moduly nelze načíst.</translation>
    </message>
</context>
<context>
    <name>ThingPage</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Odebrat z oblíbených</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Přidat do oblíbených</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Stavy</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Události</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Write NFC tag</source>
        <translation>Zapsat NFC štítek</translation>
    </message>
    <message>
        <source>Set…</source>
        <translation>Nastavit…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>last at %1</source>
        <translation>naposledy %1</translation>
    </message>
    <message>
        <source>not seen yet</source>
        <translation>zatím nezaznamenáno</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Zaznamenáno</translation>
    </message>
    <message>
        <source>IO links</source>
        <translation>Propojení vstupů/výstupů</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Nepropojeno</translation>
    </message>
    <message>
        <source>unknown thing</source>
        <translation>neznámé zařízení</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Odebrat propojení</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Propojit…</translation>
    </message>
    <message>
        <source>“%1” will no longer follow or drive the linked thing.</source>
        <translation>„%1“ už nebude sledovat ani řídit propojené zařízení.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravidla</translation>
    </message>
    <message>
        <source>No rule involves this thing.</source>
        <translation>Toto zařízení není použito v žádném pravidle.</translation>
    </message>
    <message>
        <source>New rule for this thing</source>
        <translation>Nové pravidlo pro toto zařízení</translation>
    </message>
    <message>
        <source>Logged by the server</source>
        <translation>Zaznamenáno serverem</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Stav: %1</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <translation>Událost: %1</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <translation>Akce: %1</translation>
    </message>
    <message>
        <source>%1 (inverted)</source>
        <translation>%1 (obráceně)</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Načítání pravidel…</translation>
    </message>
    <message>
        <source>Loading favourites…</source>
        <translation>Načítání oblíbených…</translation>
    </message>
    <message>
        <source>Loading IO links…</source>
        <translation>Načítání propojení IO…</translation>
    </message>
</context>
<context>
    <name>ThingRoleEditor</name>
    <message>
        <source>A thing this server does not list</source>
        <translation>Zařízení, které tento server neuvádí</translation>
    </message>
    <message>
        <source>Remove from the zone</source>
        <translation>Odebrat ze zóny</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>No other thing fits</source>
        <translation>Žádné jiné zařízení se nehodí</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>ThingSettingsPage</name>
    <message>
        <source>Thing settings</source>
        <translation>Nastavení zařízení</translation>
    </message>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>Spojení se serverem bylo přerušeno. Tato stránka se zavře.</translation>
    </message>
    <message>
        <source>The thing is no longer there. This page closes.</source>
        <translation>Zařízení už neexistuje. Tato stránka se zavře.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>Použít nastavení</translation>
    </message>
    <message>
        <source>Set up again</source>
        <translation>Nastavit znovu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Instalace</translation>
    </message>
    <message>
        <source>Set the thing up again with new parameters, or remove it from the server.</source>
        <translation>Nastavte zařízení znovu s novými parametry, nebo ho odeberte ze serveru.</translation>
    </message>
    <message>
        <source>Remove thing</source>
        <translation>Odebrat zařízení</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>Odebrat „%1“ ze serveru?</translation>
    </message>
</context>
<context>
    <name>ThingTagsMenu</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Odebrat z oblíbených</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Přidat do oblíbených</translation>
    </message>
    <message>
        <source>Remove from “%1”</source>
        <translation>Odebrat z „%1“</translation>
    </message>
    <message>
        <source>Add to “%1”</source>
        <translation>Přidat do „%1“</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Nová skupina…</translation>
    </message>
    <message>
        <source>Loading favourites and groups…</source>
        <translation>Načítání oblíbených a skupin…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Zeptat se znovu</translation>
    </message>
</context>
<context>
    <name>ThingTile</name>
    <message>
        <source>Thing not found</source>
        <translation>Zařízení nenalezeno</translation>
    </message>
</context>
<context>
    <name>ThingsPage</name>
    <message>
        <source>Search things</source>
        <translation>Hledat zařízení</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Slabá baterie</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Nastavení selhalo</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Loading things…</source>
        <translation>Načítání zařízení…</translation>
    </message>
    <message>
        <source>No thing matches the search and the filters.</source>
        <translation>Hledání a filtrům neodpovídá žádné zařízení.</translation>
    </message>
    <message>
        <source>This server has no things yet.</source>
        <translation>Tento server zatím nemá žádná zařízení.</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Přidat zařízení</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s)</source>
        <translation>
            <numerusform>%n zařízení</numerusform>
            <numerusform>%n zařízení</numerusform>
            <numerusform>%n zařízení</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileWizardPage</name>
    <message>
        <source>Add tile</source>
        <translation>Přidat dlaždici</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Opens a thing&apos;s page</source>
        <translation>Otevře stránku zařízení</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>A grid of further tiles</source>
        <translation>Mřížka dalších dlaždic</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>A state&apos;s values over the last day</source>
        <translation>Hodnoty stavu za poslední den</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scéna</translation>
    </message>
    <message>
        <source>Runs a rule&apos;s actions</source>
        <translation>Spustí akce pravidla</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webová stránka</translation>
    </message>
    <message>
        <source>A web address</source>
        <translation>Webová adresa</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>One value of a thing</source>
        <translation>Jedna hodnota zařízení</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Senzor</translation>
    </message>
    <message>
        <source>A sensor&apos;s values</source>
        <translation>Hodnoty senzoru</translation>
    </message>
    <message>
        <source>Other kind</source>
        <translation>Jiný druh</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Vybrat zařízení</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Vybrat stav</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Název složky</translation>
    </message>
    <message>
        <source>Choose a scene</source>
        <translation>Vybrat scénu</translation>
    </message>
    <message>
        <source>No rule can be run by hand</source>
        <translation>Žádné pravidlo nelze spustit ručně</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ikona</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Řádky</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interaktivní</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>TimeItemDialog</name>
    <message>
        <source>Time span</source>
        <translation>Časové rozmezí</translation>
    </message>
    <message>
        <source>Point in time</source>
        <translation>Časový okamžik</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Začíná v</translation>
    </message>
    <message>
        <source>At</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Vybrat čas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Každou hodinu</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Každý den</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Každý týden</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Každý měsíc</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Každý rok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Žádné: žádné téma, dokud ho zde nepřidáte.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Topic filter, for example home/#</source>
        <translation>Filtr témat, například home/#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
</context>
<context>
    <name>TransfersManager</name>
    <message>
        <source>The server stopped answering the transfer.</source>
        <translation>Server přestal na přenos odpovídat.</translation>
    </message>
    <message>
        <source>Invalid download target.</source>
        <translation>Neplatný cíl stahování.</translation>
    </message>
    <message>
        <source>Could not create the selected download directory.</source>
        <translation>Vybranou složku pro stahování nelze vytvořit.</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Příprava stahování…</translation>
    </message>
    <message>
        <source>Invalid upload source.</source>
        <translation>Neplatný zdroj nahrávání.</translation>
    </message>
    <message>
        <source>The selected upload file could not be opened.</source>
        <translation>Vybraný soubor k nahrání nelze otevřít.</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Příprava nahrávání…</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Přenos byl zrušen.</translation>
    </message>
    <message>
        <source>The server rejected the download request.</source>
        <translation>Server požadavek na stažení odmítl.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the download.</source>
        <translation>Server neuvedl velikost stahovaného souboru.</translation>
    </message>
    <message>
        <source>There is not enough free space for the download: it needs %1, and %2 are free.</source>
        <translation>Pro stažení není dost volného místa: je potřeba %1 a volných je %2.</translation>
    </message>
    <message>
        <source>The server rejected the upload request.</source>
        <translation>Server požadavek na nahrání odmítl.</translation>
    </message>
    <message>
        <source>Failed to prepare the backup restore upload: %1</source>
        <translation>Příprava nahrání zálohy k obnovení selhala: %1</translation>
    </message>
    <message>
        <source>Could not open the selected upload file.</source>
        <translation>Vybraný soubor k nahrání nelze otevřít.</translation>
    </message>
    <message>
        <source>The server connection was lost.</source>
        <translation>Spojení se serverem bylo přerušeno.</translation>
    </message>
    <message>
        <source>Another transfer is already running.</source>
        <translation>Již probíhá jiný přenos.</translation>
    </message>
    <message>
        <source>Not connected to a zintu server.</source>
        <translation>Nepřipojeno k serveru zintu.</translation>
    </message>
    <message>
        <source>The current connection does not support file transfers.</source>
        <translation>Aktuální připojení nepodporuje přenos souborů.</translation>
    </message>
    <message>
        <source>Could not open the transfer connection.</source>
        <translation>Spojení pro přenos nelze otevřít.</translation>
    </message>
    <message>
        <source>Connecting transfer...</source>
        <translation>Připojování přenosu…</translation>
    </message>
    <message>
        <source>The transfer connection was closed unexpectedly.</source>
        <translation>Spojení pro přenos bylo neočekávaně ukončeno.</translation>
    </message>
    <message>
        <source>The transfer connection reported an error.</source>
        <translation>Spojení pro přenos ohlásilo chybu.</translation>
    </message>
    <message>
        <source>The transfer connection could not be secured.</source>
        <translation>Spojení pro přenos nelze zabezpečit.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Přenos selhal.</translation>
    </message>
    <message>
        <source>The server sent a reply that no transfer command waits for.</source>
        <translation>Server poslal odpověď, na kterou nečeká žádný příkaz přenosu.</translation>
    </message>
    <message>
        <source>Transfer connection is not available.</source>
        <translation>Spojení pro přenos není k dispozici.</translation>
    </message>
    <message>
        <source>The server returned an unexpected transfer direction.</source>
        <translation>Server vrátil neočekávaný směr přenosu.</translation>
    </message>
    <message>
        <source>Upload source is not available.</source>
        <translation>Zdroj nahrávání není k dispozici.</translation>
    </message>
    <message>
        <source>Could not resume the upload file.</source>
        <translation>Nahrávání souboru nelze obnovit.</translation>
    </message>
    <message>
        <source>Resuming downloads is not supported yet.</source>
        <translation>Pokračování přerušeného stahování zatím není podporováno.</translation>
    </message>
    <message>
        <source>The download does not match the announced size.</source>
        <translation>Stažená data neodpovídají ohlášené velikosti.</translation>
    </message>
    <message>
        <source>Could not open the selected download target.</source>
        <translation>Vybraný cíl stahování nelze otevřít.</translation>
    </message>
    <message>
        <source>Download target is not available.</source>
        <translation>Cíl stahování není k dispozici.</translation>
    </message>
    <message>
        <source>The server returned invalid download data.</source>
        <translation>Server vrátil neplatná data ke stažení.</translation>
    </message>
    <message>
        <source>Could not write the downloaded data.</source>
        <translation>Stažená data nelze zapsat.</translation>
    </message>
    <message>
        <source>The server returned an empty download chunk.</source>
        <translation>Server vrátil prázdnou část stahovaných dat.</translation>
    </message>
    <message>
        <source>The server did not confirm the uploaded data.</source>
        <translation>Server nepotvrdil nahraná data.</translation>
    </message>
    <message>
        <source>Failed to read the upload file.</source>
        <translation>Soubor k nahrání se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Nahrávání %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Stahování %1</translation>
    </message>
    <message>
        <source>Uploading %1 (%2%)</source>
        <translation>Nahrávání %1 (%2%)</translation>
    </message>
    <message>
        <source>Downloading %1 (%2%)</source>
        <translation>Stahování %1 (%2%)</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>%1 %2 (new)</source>
        <translation>%1 %2 (nové)</translation>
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
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>server</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>The check could not be sent: the server is not connected.</source>
        <translation>Kontrolu nelze odeslat: server není připojen.</translation>
    </message>
    <message>
        <source>The server restarts while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Server se během instalace restartuje: tato aplikace na chvíli ztratí spojení a nabíjení se může pozastavit, dokud server znovu nepoběží.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup”.</source>
        <translation>Nemá server aktuální zálohu? Zrušte akci a nejprve ji vytvořte pomocí „Vytvořit zálohu“.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalovat</translation>
    </message>
    <message>
        <source>Install updates</source>
        <translation>Instalovat aktualizace</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Instalaci nelze odeslat: server není připojen.</translation>
    </message>
    <message>
        <source>Make a backup</source>
        <translation>Vytvořit zálohu</translation>
    </message>
    <message>
        <source>The backup could not be asked for: the server is not connected.</source>
        <translation>O zálohu nelze požádat: server není připojen.</translation>
    </message>
    <message>
        <source>The server could not look for updates.</source>
        <translation>Server nemohl vyhledat aktualizace.</translation>
    </message>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Server instalaci nespustil.</translation>
    </message>
    <message>
        <source>The backup was not made: %1</source>
        <translation>Záloha nebyla vytvořena: %1</translation>
    </message>
    <message>
        <source>Failure adding repository.</source>
        <translation>Přidání repozitáře selhalo.</translation>
    </message>
    <message>
        <source>This server does not manage its updates.</source>
        <translation>Tento server nespravuje své aktualizace.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Installing updates… %1 %</source>
        <translation>Instalace aktualizací… %1 %</translation>
    </message>
    <message>
        <source>Installing updates…</source>
        <translation>Instalace aktualizací…</translation>
    </message>
    <message>
        <source>Looking for updates…</source>
        <translation>Hledání aktualizací…</translation>
    </message>
    <message>
        <source>The server is up to date.</source>
        <translation>Server je aktuální.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Aktualizovat vše</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Kontrola aktualizací…</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Vše je aktuální.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>The server has not told its version yet.</source>
        <translation>Server zatím neuvedl svou verzi.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Nainstalováno</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>K dispozici</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Balíčky</translation>
    </message>
    <message>
        <source>Search packages</source>
        <translation>Hledat balíčky</translation>
    </message>
    <message>
        <source>Updates only</source>
        <translation>Jen aktualizace</translation>
    </message>
    <message>
        <source>No package matches the search.</source>
        <translation>Hledání neodpovídá žádný balíček.</translation>
    </message>
    <message>
        <source>No package has an update.</source>
        <translation>Žádný balíček nemá aktualizaci.</translation>
    </message>
    <message>
        <source>The server lists no packages.</source>
        <translation>Server neuvádí žádné balíčky.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nenainstalováno</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repozitáře</translation>
    </message>
    <message>
        <source>The server lists no repositories.</source>
        <translation>Server neuvádí žádné repozitáře.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Používat %1</translation>
    </message>
    <message>
        <source>Stop using %1</source>
        <translation>Přestat používat %1</translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s) on %1?</source>
        <translation>
            <numerusform>Nainstalovat %n aktualizaci na %1?</numerusform>
            <numerusform>Nainstalovat %n aktualizace na %1?</numerusform>
            <numerusform>Nainstalovat %n aktualizací na %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s)?</source>
        <translation>
            <numerusform>Nainstalovat %n aktualizaci?</numerusform>
            <numerusform>Nainstalovat %n aktualizace?</numerusform>
            <numerusform>Nainstalovat %n aktualizací?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) available.</source>
        <translation>
            <numerusform>K dispozici je %n aktualizace.</numerusform>
            <numerusform>K dispozici jsou %n aktualizace.</numerusform>
            <numerusform>K dispozici je %n aktualizací.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s)</source>
        <translation>
            <numerusform>%n aktualizace</numerusform>
            <numerusform>%n aktualizace</numerusform>
            <numerusform>%n aktualizací</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>New account</source>
        <translation>Nový účet</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Účet %1</translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation>Vytvořit %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Změnit %1</translation>
    </message>
    <message>
        <source>Permissions of %1</source>
        <translation>Oprávnění účtu %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Zobrazované jméno</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Smí</translation>
    </message>
    <message>
        <source>Administer the server</source>
        <translation>Spravovat server</translation>
    </message>
    <message>
        <source>Control things</source>
        <translation>Ovládat zařízení</translation>
    </message>
    <message>
        <source>Set up things</source>
        <translation>Nastavovat zařízení</translation>
    </message>
    <message>
        <source>Reach all things</source>
        <translation>Přistupovat ke všem zařízením</translation>
    </message>
    <message>
        <source>Run rules</source>
        <translation>Spouštět pravidla</translation>
    </message>
    <message>
        <source>Set up rules</source>
        <translation>Nastavovat pravidla</translation>
    </message>
    <message>
        <source>Things this account reaches</source>
        <translation>Zařízení, ke kterým má tento účet přístup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Change your own permissions</source>
        <translation>Změnit vlastní oprávnění</translation>
    </message>
    <message>
        <source>Pages and controls that your new permissions do not allow disappear at once, and only an administrator can give them back.</source>
        <translation>Stránky a ovládací prvky, které vaše nová oprávnění nedovolují, okamžitě zmizí a vrátit je může jen správce.</translation>
    </message>
    <message>
        <source>Change my permissions</source>
        <translation>Změnit má oprávnění</translation>
    </message>
    <message>
        <source>Search things</source>
        <translation>Hledat zařízení</translation>
    </message>
</context>
<context>
    <name>UserManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Účty se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Your account&apos;s details could not be loaded.</source>
        <translation>Údaje vašeho účtu se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The signed-in devices could not be loaded.</source>
        <translation>Přihlášená zařízení se nepodařilo načíst.</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Administrator</source>
        <translation>Správce</translation>
    </message>
    <message>
        <source>configures things</source>
        <translation>nastavuje zařízení</translation>
    </message>
    <message>
        <source>controls things</source>
        <translation>ovládá zařízení</translation>
    </message>
    <message>
        <source>all things</source>
        <translation>všechna zařízení</translation>
    </message>
    <message>
        <source>configures rules</source>
        <translation>nastavuje pravidla</translation>
    </message>
    <message>
        <source>runs rules</source>
        <translation>spouští pravidla</translation>
    </message>
    <message>
        <source>No permissions</source>
        <translation>Žádná oprávnění</translation>
    </message>
    <message>
        <source>The server could not store “%1”. Try again later.</source>
        <translation>Server nemohl uložit „%1“. Zkuste to později.</translation>
    </message>
    <message>
        <source>The server does not accept this user name: “%1”.</source>
        <translation>Server toto uživatelské jméno nepřijímá: „%1“.</translation>
    </message>
    <message>
        <source>“%1” failed: an account with this name exists already.</source>
        <translation>„%1“ selhalo: účet s tímto jménem již existuje.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Server toto heslo nepřijímá. Zvolte delší nebo silnější.</translation>
    </message>
    <message>
        <source>“%1” failed: the server no longer knows this device.</source>
        <translation>„%1“ selhalo: server toto zařízení už nezná.</translation>
    </message>
    <message>
        <source>You are not allowed to do this: “%1”.</source>
        <translation>Toto nemáte oprávnění provést: „%1“.</translation>
    </message>
    <message>
        <source>“%1” failed: the server does not accept this combination of permissions.</source>
        <translation>„%1“ selhalo: server tuto kombinaci oprávnění nepřijímá.</translation>
    </message>
    <message>
        <source>The server refused “%1” for a reason this program does not know.</source>
        <translation>Server odmítl „%1“ z důvodu, který tento program nezná.</translation>
    </message>
    <message numerus="yes">
        <source>reaches %n thing(s)</source>
        <translation>
            <numerusform>přístup k %n zařízení</numerusform>
            <numerusform>přístup k %n zařízením</numerusform>
            <numerusform>přístup k %n zařízením</numerusform>
        </translation>
    </message>
    <message>
        <source>No other account may administer the server. Without this right nobody could give it back: give it to another account first.</source>
        <translation>Žádný jiný účet nesmí spravovat server. Bez tohoto práva by ho nikdo nemohl vrátit: nejprve ho udělte jinému účtu.</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>Uživatelé</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Váš účet</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Změnit heslo</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>Search by name, user name or e-mail</source>
        <translation>Hledat podle jména, uživatelského jména nebo e-mailu</translation>
    </message>
    <message>
        <source>No account matches the search.</source>
        <translation>Hledání neodpovídá žádný účet.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Odebrat účet</translation>
    </message>
    <message>
        <source>Remove the account “%1”? Its devices are signed out.</source>
        <translation>Odebrat účet „%1“? Jeho zařízení budou odhlášena.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat %1</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Přidat účet</translation>
    </message>
    <message>
        <source>Signed-in devices</source>
        <translation>Přihlášená zařízení</translation>
    </message>
    <message>
        <source>No device is signed in with a token.</source>
        <translation>Žádné zařízení není přihlášeno tokenem.</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <translation>%1 · od %2</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Sign “%1” out? It has to sign in again.</source>
        <translation>Odhlásit „%1“? Bude se muset znovu přihlásit.</translation>
    </message>
    <message>
        <source>Sign out %1</source>
        <translation>Odhlásit %1</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Nové heslo znovu</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Hesla se liší.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>No device of yours is listed as signed in.</source>
        <translation>Žádné z vašich zařízení není uvedeno jako přihlášené.</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Nabíječky</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Elektroměry</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Světla</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostaty</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Topení</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Senzory</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Počasí</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Vozidla</translation>
    </message>
    <message>
        <source>Sockets</source>
        <translation>Zásuvky</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Rolety a vrata</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tlačítka</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Brány</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>The thing no longer exists.</source>
        <translation>Zařízení už neexistuje.</translation>
    </message>
    <message>
        <source>The thing does not know this action.</source>
        <translation>Zařízení tuto akci nezná.</translation>
    </message>
    <message>
        <source>A value is missing.</source>
        <translation>Chybí hodnota.</translation>
    </message>
    <message>
        <source>A value is not valid.</source>
        <translation>Hodnota není platná.</translation>
    </message>
    <message>
        <source>The device is not reachable.</source>
        <translation>Zařízení není dosažitelné.</translation>
    </message>
    <message>
        <source>The device reported a failure.</source>
        <translation>Zařízení ohlásilo chybu.</translation>
    </message>
    <message>
        <source>The device refused the login.</source>
        <translation>Zařízení odmítlo přihlášení.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Zařízení neodpovědělo včas.</translation>
    </message>
    <message>
        <source>The action failed (error %1).</source>
        <translation>Akce selhala (chyba %1).</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>K dispozici je aktualizace</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualizuje se</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Nečinná</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>K dispozici</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Nabíjí se</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Vybíjí se</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřeno</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zavřeno</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Přehrává se</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a span of time in two units</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Zavlažování</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Větrání</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Úklidoví roboti</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Účty</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Spouštěče</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Čtečky kódů</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Čtečky otisků prstů</translation>
    </message>
</context>
<context>
    <name>WebSocketDialer</name>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request</source>
        <translation>Adresa serveru odpověděla na požadavek WebSocket stavem %1</translation>
    </message>
</context>
<context>
    <name>WebTile</name>
    <message>
        <source>Not a web address; this tile does not open it.</source>
        <translation>Nejde o webovou adresu; tato dlaždice ji neotevře.</translation>
    </message>
    <message>
        <source>The page could not be loaded. Tap to try again.</source>
        <translation>Stránku nelze načíst. Klepnutím to zkusíte znovu.</translation>
    </message>
    <message>
        <source>Not opened: the page went on to an address that is no web page.</source>
        <translation>Neotevřeno: stránka přešla na adresu, která není webovou stránkou.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Otevře se v prohlížeči</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Otevřít v prohlížeči</translation>
    </message>
    <message>
        <source>From the server&apos;s dashboard; not loaded yet. Tap to load this page.</source>
        <translation>Z nástěnky serveru; zatím nenačteno. Klepnutím tuto stránku načtete.</translation>
    </message>
    <message>
        <source>The page went on to this address, which is not allowed yet. Tap to load it.</source>
        <translation>Stránka chtěla přejít na tuto adresu, která zatím není povolena. Klepnutím ji načtete.</translation>
    </message>
</context>
<context>
    <name>WeekScheduleEditor</name>
    <message>
        <source>Schedule of %1</source>
        <translation>Rozvrh – %1</translation>
    </message>
    <message>
        <source>Save the schedule</source>
        <translation>Uložit rozvrh</translation>
    </message>
    <message>
        <source>The schedule was not sent: there is no connection, or a day with periods this program cannot show was changed.</source>
        <translation>Rozvrh nebyl odeslán: není spojení, nebo byl změněn den s obdobími, která tento program neumí zobrazit.</translation>
    </message>
    <message>
        <source>Add a period</source>
        <translation>Přidat období</translation>
    </message>
    <message>
        <source>This day holds periods this program cannot show; they are kept as they are.</source>
        <translation>Tento den obsahuje období, která tento program neumí zobrazit; zůstanou zachována beze změny.</translation>
    </message>
    <message>
        <source>Period on %1</source>
        <translation>Období – %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save the schedule?</source>
        <translation>Uložit rozvrh?</translation>
    </message>
    <message>
        <source>The schedule has changes that are not saved.</source>
        <translation>Rozvrh obsahuje neuložené změny.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Zahodit změny</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Zůstat</translation>
    </message>
</context>
<context>
    <name>WifiPasswordDialog</name>
    <message>
        <source>Open the access point %1</source>
        <translation>Otevřít přístupový bod %1</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Připojit k %1</translation>
    </message>
    <message>
        <source>The request could not be sent: the server is not connected.</source>
        <translation>Požadavek nelze odeslat: server není připojen.</translation>
    </message>
    <message>
        <source>Open an access point</source>
        <translation>Otevřít přístupový bod</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Připojit k „%1“</translation>
    </message>
    <message>
        <source>Join a hidden network</source>
        <translation>Připojit ke skryté síti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Název sítě</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to open the access point. If this app reaches the server over that network, it loses the server until you join the access point.</source>
        <translation>Server opustí svou současnou síť Wi-Fi, aby otevřel přístupový bod. Pokud se tato aplikace připojuje k serveru přes tuto síť, ztratí s ním spojení, dokud se nepřipojíte k přístupovému bodu.</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to join this one. If this app reaches the server over Wi-Fi, it may lose the server; if the new network cannot be joined, someone may need to be at the device.</source>
        <translation>Server opustí svou současnou síť Wi-Fi, aby se připojil k této. Pokud se tato aplikace připojuje k serveru přes Wi-Fi, může s ním ztratit spojení; pokud se k nové síti nepodaří připojit, může být nutné, aby někdo zasáhl přímo u zařízení.</translation>
    </message>
</context>
<context>
    <name>WiredDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>„%1“ nelze odeslat: server není připojen.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>Odpojit %1?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Server ztratí spojení na %1. Pokud se přes něj tato aplikace připojuje k serveru, ztratí s ním spojení a může být nutné, aby ho někdo znovu připojil přímo u zařízení.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>If this app reaches the server through %1, it may lose the server, and someone may have to be at the device to set it right.</source>
        <translation>Pokud se tato aplikace připojuje k serveru přes %1, může s ním ztratit spojení a může být nutné, aby to někdo opravil přímo u zařízení.</translation>
    </message>
    <message>
        <source>Cable plugged in</source>
        <translation>Kabel připojen</translation>
    </message>
    <message>
        <source>No cable</source>
        <translation>Bez kabelu</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Connect %1 automatically?</source>
        <translation>Připojovat %1 automaticky?</translation>
    </message>
    <message>
        <source>Connect automatically</source>
        <translation>Připojovat automaticky</translation>
    </message>
    <message>
        <source>%1 takes the address its network hands out, which may differ from the one it has now.</source>
        <translation>%1 převezme adresu, kterou přidělí jeho síť; ta se může lišit od současné.</translation>
    </message>
    <message>
        <source>Manual…</source>
        <translation>Ručně…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Share %1?</source>
        <translation>Sdílet %1?</translation>
    </message>
    <message>
        <source>%1 stops being a client of its network and hands out addresses of the server&apos;s own to the devices on it.</source>
        <translation>%1 přestane být klientem své sítě a začne zařízením v ní přidělovat vlastní adresy serveru.</translation>
    </message>
</context>
<context>
    <name>WirelessConnectedPage</name>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>The server is on the network</source>
        <translation>Server je v síti</translation>
    </message>
    <message>
        <source>It joined “%1” and has the address %2.</source>
        <translation>Připojil se k „%1“ a má adresu %2.</translation>
    </message>
    <message>
        <source>Looking for the server at %1 on this network…</source>
        <translation>Hledání serveru na adrese %1 v této síti…</translation>
    </message>
</context>
<context>
    <name>WirelessDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>„%1“ nelze odeslat: server není připojen.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>Odpojit %1?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Server ztratí spojení na %1. Pokud se přes něj tato aplikace připojuje k serveru, ztratí s ním spojení a může být nutné, aby ho někdo znovu připojil přímo u zařízení.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Search networks</source>
        <translation>Hledat sítě</translation>
    </message>
    <message>
        <source>Open an access point…</source>
        <translation>Otevřít přístupový bod…</translation>
    </message>
    <message>
        <source>No networks found yet. Search to see the networks around the server.</source>
        <translation>Zatím nebyly nalezeny žádné sítě. Spusťte hledání, abyste viděli sítě v okolí serveru.</translation>
    </message>
    <message>
        <source>Hidden network</source>
        <translation>Skrytá síť</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Hledání sítí…</translation>
    </message>
</context>
<context>
    <name>WirelessDevicesPage</name>
    <message>
        <source>Wireless setup</source>
        <translation>Bezdrátové nastavení</translation>
    </message>
    <message>
        <source>Set up a new server</source>
        <translation>Nastavit nový server</translation>
    </message>
    <message>
        <source>A new server has no network yet. Switch it on near this device: it is found over Bluetooth, then it joins your Wi-Fi.</source>
        <translation>Nový server zatím nemá síť. Zapněte ho v blízkosti tohoto zařízení: najde se přes Bluetooth a pak se připojí k vaší Wi-Fi.</translation>
    </message>
    <message>
        <source>This device has no Bluetooth adapter that can be used. Setting up a new server&apos;s Wi-Fi needs Bluetooth.</source>
        <translation>Toto zařízení nemá použitelný adaptér Bluetooth. Nastavení Wi-Fi nového serveru vyžaduje Bluetooth.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off.</source>
        <translation>Bluetooth je vypnutý.</translation>
    </message>
    <message>
        <source>Switch Bluetooth on</source>
        <translation>Zapnout Bluetooth</translation>
    </message>
    <message>
        <source>Location services are off. This system searches for Bluetooth devices only while they are on.</source>
        <translation>Služby určování polohy jsou vypnuté. Tento systém hledá zařízení Bluetooth, jen když jsou zapnuté.</translation>
    </message>
    <message>
        <source>Searching for devices in set-up mode…</source>
        <translation>Hledání zařízení v režimu nastavení…</translation>
    </message>
    <message>
        <source>Devices in set-up mode</source>
        <translation>Zařízení v režimu nastavení</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>Zařízení bez názvu</translation>
    </message>
</context>
<context>
    <name>WirelessErrorPage</name>
    <message>
        <source>Bluetooth error</source>
        <translation>Chyba Bluetooth</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Něco se pokazilo</translation>
    </message>
    <message>
        <source>An error happened in the Bluetooth connection. Please try again.</source>
        <translation>Při spojení přes Bluetooth došlo k chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Back to the devices</source>
        <translation>Zpět na zařízení</translation>
    </message>
</context>
<context>
    <name>WirelessLinkPage</name>
    <message>
        <source>Connecting to the device</source>
        <translation>Připojování k zařízení</translation>
    </message>
    <message>
        <source>Connecting over Bluetooth</source>
        <translation>Připojování přes Bluetooth</translation>
    </message>
    <message>
        <source>Connecting to the device…</source>
        <translation>Připojování k zařízení…</translation>
    </message>
    <message>
        <source>Reading the device and the networks it sees…</source>
        <translation>Načítání údajů o zařízení a sítí, které vidí…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>WirelessNetworksPage</name>
    <message>
        <source>Choose a Wi-Fi network</source>
        <translation>Vyberte síť Wi-Fi</translation>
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
        <translation>Zařízení je v síti „%1“ s adresou %2.</translation>
    </message>
    <message>
        <source>Connect to this server</source>
        <translation>Připojit k tomuto serveru</translation>
    </message>
    <message>
        <source>Wi-Fi networks the device sees</source>
        <translation>Sítě Wi-Fi, které zařízení vidí</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Hledání sítí…</translation>
    </message>
    <message>
        <source>Hidden WiFi</source>
        <translation>Skrytá Wi-Fi</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Hledat znovu</translation>
    </message>
</context>
<context>
    <name>WirelessPasswordPage</name>
    <message>
        <source>Hidden WiFi</source>
        <translation>Skrytá Wi-Fi</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Připojit k „%1“</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Název sítě</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>The password goes to the device over Bluetooth.</source>
        <translation>Heslo se do zařízení odešle přes Bluetooth.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit</translation>
    </message>
</context>
<context>
    <name>WirelessSetupView</name>
    <message>
        <source>The device reported that this Wi-Fi step failed. Please try again.</source>
        <translation>Zařízení ohlásilo, že tento krok nastavení Wi-Fi selhal. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>The device could not join “%1”. Check the password and try again.</source>
        <translation>Zařízení se nemohlo připojit k „%1“. Zkontrolujte heslo a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The device could not join the network.</source>
        <translation>Zařízení se nemohlo připojit k síti.</translation>
    </message>
</context>
<context>
    <name>ZWaveAddNetworkPage</name>
    <message>
        <source>Add a Z-Wave network</source>
        <translation>Přidat síť Z-Wave</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Přidat síť</translation>
    </message>
    <message>
        <source>Serial port of the controller</source>
        <translation>Sériový port řadiče</translation>
    </message>
    <message>
        <source>The server offers no serial port for a Z-Wave controller.</source>
        <translation>Server nenabízí žádný sériový port pro řadič Z-Wave.</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Přidávání…</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Tento server neuvádí své sériové porty.</translation>
    </message>
</context>
<context>
    <name>ZWaveManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Sériové porty serveru se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The Z-Wave networks could not be loaded.</source>
        <translation>Sítě Z-Wave se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The devices of this Z-Wave network could not be loaded.</source>
        <translation>Zařízení této sítě Z-Wave nelze načíst.</translation>
    </message>
    <message>
        <source>Whether this server offers Z-Wave is not known.</source>
        <translation>Není známo, zda tento server nabízí Z-Wave.</translation>
    </message>
</context>
<context>
    <name>ZWaveNetworkPage</name>
    <message>
        <source>Z-Wave network</source>
        <translation>Síť Z-Wave</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Přestat čekat</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Tato síť už na serveru není.</translation>
    </message>
    <message>
        <source>%1 · home ID %2 · %3</source>
        <translation>%1 · ID domácnosti %2 · %3</translation>
    </message>
    <message>
        <source>Include a device</source>
        <translation>Začlenit zařízení</translation>
    </message>
    <message>
        <source>Start including a device</source>
        <translation>Zahájit začlenění zařízení</translation>
    </message>
    <message>
        <source>Exclude a device</source>
        <translation>Vyřadit zařízení</translation>
    </message>
    <message>
        <source>Start excluding a device</source>
        <translation>Zahájit vyřazení zařízení</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Všechna zařízení jsou připojena.</translation>
    </message>
    <message>
        <source>Search by name, product or maker</source>
        <translation>Hledat podle názvu, produktu nebo výrobce</translation>
    </message>
    <message>
        <source>No device has been included in this network yet. Include one with the button above.</source>
        <translation>Do této sítě zatím nebylo začleněno žádné zařízení. Začleňte ho tlačítkem výše.</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Hledání neodpovídá žádné zařízení.</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Zařízení %1</translation>
    </message>
    <message>
        <source>Remove %1 from the network? The device has failed and does not answer any more.</source>
        <translation>Odebrat %1 ze sítě? Zařízení selhalo a už neodpovídá.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove failed device</source>
        <translation>Odebrat selhané zařízení</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat %1</translation>
    </message>
    <message>
        <source>The network waits for a new device. Start the inclusion on the device, usually by pressing its button.</source>
        <translation>Síť čeká na nové zařízení. Zahajte začlenění na zařízení, obvykle stisknutím jeho tlačítka.</translation>
    </message>
    <message>
        <source>The network waits for a device to leave. Start the exclusion on the device, usually by pressing its button.</source>
        <translation>Síť čeká, až ji zařízení opustí. Zahajte vyřazení na zařízení, obvykle stisknutím jeho tlačítka.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n zařízení odpojeno</numerusform>
            <numerusform>%n zařízení odpojena</numerusform>
            <numerusform>%n zařízení odpojeno</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Načítání zařízení…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Tento server neuvádí zařízení svých sítí Z-Wave.</translation>
    </message>
</context>
<context>
    <name>ZWaveNodePage</name>
    <message>
        <source>Z-Wave device</source>
        <translation>Zařízení Z-Wave</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Zařízení %1</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Toto zařízení už v síti není.</translation>
    </message>
    <message>
        <source>The controller is still setting up this device.</source>
        <translation>Řadič toto zařízení stále nastavuje.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>%1 (type %2, id %3)</source>
        <translation>%1 (typ %2, ID %3)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>ID uzlu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Typ zařízení</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Připojení</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Kvalita spojení</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Dosažitelné</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation>Spí</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nefunkční</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Schopnosti</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpečení</translation>
    </message>
    <message>
        <source>Security mode</source>
        <translation>Režim zabezpečení</translation>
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
        <translation>Tento server nenabízí Z-Wave.</translation>
    </message>
    <message>
        <source>There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller.</source>
        <translation>Zatím neexistuje žádná síť Z-Wave. Přidejte ji na sériovém portu řadiče Z-Wave.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Obnovit tovární nastavení</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Odebrat síť</translation>
    </message>
    <message>
        <source>Home ID</source>
        <translation>ID domácnosti</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Řadič</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Sériový port</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Přidat síť</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Reset the controller of this network to factory settings? All devices leave the network and must be included again.</source>
        <translation>Obnovit tovární nastavení řadiče této sítě? Všechna zařízení opustí síť a bude nutné je znovu začlenit.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Resetovat síť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must be included in a new network again.</source>
        <translation>Odebrat tuto síť ze serveru? Její zařízení bude nutné znovu začlenit do nové sítě.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Odebrat síť</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Načítání zařízení…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Tento server neuvádí zařízení svých sítí Z-Wave.</translation>
    </message>
</context>
<context>
    <name>ZWaveTexts</name>
    <message>
        <source>The controller is busy, or its serial port is in use already.</source>
        <translation>Řadič je zaneprázdněný, nebo je jeho sériový port již používán.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Server tuto síť nezná.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Zařízení není v této síti.</translation>
    </message>
    <message>
        <source>The controller did not answer in time.</source>
        <translation>Řadič neodpověděl včas.</translation>
    </message>
    <message>
        <source>The Z-Wave controller reported an error.</source>
        <translation>Řadič Z-Wave ohlásil chybu.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Spouštění</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Řadič</translation>
    </message>
    <message>
        <source>Static controller</source>
        <translation>Statický řadič</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Koncové zařízení</translation>
    </message>
    <message>
        <source>Routing end device</source>
        <translation>Směrující koncové zařízení</translation>
    </message>
    <message>
        <source>Central controller</source>
        <translation>Centrální řadič</translation>
    </message>
    <message>
        <source>Sub-controller</source>
        <translation>Podřízený řadič</translation>
    </message>
    <message>
        <source>Portable controller</source>
        <translation>Přenosný řadič</translation>
    </message>
    <message>
        <source>Portable reporting controller</source>
        <translation>Přenosný hlásicí řadič</translation>
    </message>
    <message>
        <source>Portable end device</source>
        <translation>Přenosné koncové zařízení</translation>
    </message>
    <message>
        <source>Always-on end device</source>
        <translation>Stále zapnuté koncové zařízení</translation>
    </message>
    <message>
        <source>Reporting sleeping end device</source>
        <translation>Hlásicí spící koncové zařízení</translation>
    </message>
    <message>
        <source>Listening sleeping end device</source>
        <translation>Naslouchající spící koncové zařízení</translation>
    </message>
    <message>
        <source>Unknown device type</source>
        <translation>Neznámý typ zařízení</translation>
    </message>
    <message>
        <source>Simple display</source>
        <translation>Jednoduchý displej</translation>
    </message>
    <message>
        <source>Door lock keypad</source>
        <translation>Klávesnice dveřního zámku</translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation>Spínač ventilátoru</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Brána</translation>
    </message>
    <message>
        <source>Light dimmer switch</source>
        <translation>Stmívač světla</translation>
    </message>
    <message>
        <source>On/off power switch</source>
        <translation>Spínač zapnutí/vypnutí</translation>
    </message>
    <message>
        <source>Power strip</source>
        <translation>Prodlužovací lišta</translation>
    </message>
    <message>
        <source>Audio/video remote control</source>
        <translation>Dálkový ovladač audio/video</translation>
    </message>
    <message>
        <source>Multi-purpose remote control</source>
        <translation>Víceúčelový dálkový ovladač</translation>
    </message>
    <message>
        <source>Simple remote control</source>
        <translation>Jednoduchý dálkový ovladač</translation>
    </message>
    <message>
        <source>Key fob</source>
        <translation>Klíčenka</translation>
    </message>
    <message>
        <source>Notification sensor</source>
        <translation>Senzor upozornění</translation>
    </message>
    <message>
        <source>Smoke alarm</source>
        <translation>Hlásič kouře</translation>
    </message>
    <message>
        <source>Carbon monoxide alarm</source>
        <translation>Hlásič oxidu uhelnatého</translation>
    </message>
    <message>
        <source>Carbon dioxide alarm</source>
        <translation>Hlásič oxidu uhličitého</translation>
    </message>
    <message>
        <source>Heat alarm</source>
        <translation>Hlásič tepla</translation>
    </message>
    <message>
        <source>Water alarm</source>
        <translation>Hlásič vody</translation>
    </message>
    <message>
        <source>Access control sensor</source>
        <translation>Senzor řízení přístupu</translation>
    </message>
    <message>
        <source>Home security sensor</source>
        <translation>Zabezpečovací senzor</translation>
    </message>
    <message>
        <source>Power management sensor</source>
        <translation>Senzor správy napájení</translation>
    </message>
    <message>
        <source>System sensor</source>
        <translation>Systémový senzor</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Nouzový alarm</translation>
    </message>
    <message>
        <source>Clock sensor</source>
        <translation>Senzor hodin</translation>
    </message>
    <message>
        <source>Multi-device alarm sensor</source>
        <translation>Poplachový senzor pro více zařízení</translation>
    </message>
    <message>
        <source>Multilevel sensor</source>
        <translation>Víceúrovňový senzor</translation>
    </message>
    <message>
        <source>Air temperature sensor</source>
        <translation>Senzor teploty vzduchu</translation>
    </message>
    <message>
        <source>General purpose sensor</source>
        <translation>Univerzální senzor</translation>
    </message>
    <message>
        <source>Luminance sensor</source>
        <translation>Senzor osvětlení</translation>
    </message>
    <message>
        <source>Power sensor</source>
        <translation>Senzor výkonu</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Senzor vlhkosti</translation>
    </message>
    <message>
        <source>Velocity sensor</source>
        <translation>Senzor rychlosti</translation>
    </message>
    <message>
        <source>Direction sensor</source>
        <translation>Senzor směru</translation>
    </message>
    <message>
        <source>Atmospheric pressure sensor</source>
        <translation>Senzor atmosférického tlaku</translation>
    </message>
    <message>
        <source>Barometric pressure sensor</source>
        <translation>Senzor barometrického tlaku</translation>
    </message>
    <message>
        <source>Solar radiation sensor</source>
        <translation>Senzor slunečního záření</translation>
    </message>
    <message>
        <source>Dew point sensor</source>
        <translation>Senzor rosného bodu</translation>
    </message>
    <message>
        <source>Rain rate sensor</source>
        <translation>Senzor intenzity srážek</translation>
    </message>
    <message>
        <source>Tide level sensor</source>
        <translation>Senzor výšky hladiny</translation>
    </message>
    <message>
        <source>Weight sensor</source>
        <translation>Senzor hmotnosti</translation>
    </message>
    <message>
        <source>Voltage sensor</source>
        <translation>Senzor napětí</translation>
    </message>
    <message>
        <source>Current sensor</source>
        <translation>Senzor proudu</translation>
    </message>
    <message>
        <source>Carbon dioxide level sensor</source>
        <translation>Senzor úrovně oxidu uhličitého</translation>
    </message>
    <message>
        <source>Air flow sensor</source>
        <translation>Senzor průtoku vzduchu</translation>
    </message>
    <message>
        <source>Tank capacity sensor</source>
        <translation>Senzor obsahu nádrže</translation>
    </message>
    <message>
        <source>Distance sensor</source>
        <translation>Senzor vzdálenosti</translation>
    </message>
    <message>
        <source>Angle position sensor</source>
        <translation>Senzor úhlové polohy</translation>
    </message>
    <message>
        <source>Rotation sensor</source>
        <translation>Senzor otáčení</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Senzor teploty vody</translation>
    </message>
    <message>
        <source>Soil temperature sensor</source>
        <translation>Senzor teploty půdy</translation>
    </message>
    <message>
        <source>Seismic intensity sensor</source>
        <translation>Senzor seismické intenzity</translation>
    </message>
    <message>
        <source>Seismic magnitude sensor</source>
        <translation>Senzor seismické magnitudy</translation>
    </message>
    <message>
        <source>Ultraviolet sensor</source>
        <translation>Senzor UV záření</translation>
    </message>
    <message>
        <source>Electrical resistivity sensor</source>
        <translation>Senzor elektrického měrného odporu</translation>
    </message>
    <message>
        <source>Electrical conductivity sensor</source>
        <translation>Senzor elektrické vodivosti</translation>
    </message>
    <message>
        <source>Loudness sensor</source>
        <translation>Senzor hlasitosti</translation>
    </message>
    <message>
        <source>Moisture sensor</source>
        <translation>Senzor vlhkosti půdy</translation>
    </message>
    <message>
        <source>Frequency sensor</source>
        <translation>Senzor frekvence</translation>
    </message>
    <message>
        <source>Time sensor</source>
        <translation>Senzor času</translation>
    </message>
    <message>
        <source>Target temperature sensor</source>
        <translation>Senzor cílové teploty</translation>
    </message>
    <message>
        <source>Multi-device sensor</source>
        <translation>Senzor pro více zařízení</translation>
    </message>
    <message>
        <source>Set-top box</source>
        <translation>Set-top box</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Siréna</translation>
    </message>
    <message>
        <source>Sub-energy meter</source>
        <translation>Podružný elektroměr</translation>
    </message>
    <message>
        <source>Sub-system controller</source>
        <translation>Řadič podsystému</translation>
    </message>
    <message>
        <source>HVAC thermostat</source>
        <translation>Termostat HVAC</translation>
    </message>
    <message>
        <source>Setback thermostat</source>
        <translation>Termostat s útlumem</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televize</translation>
    </message>
    <message>
        <source>Open/close valve</source>
        <translation>Uzavírací ventil</translation>
    </message>
    <message>
        <source>Wall controller</source>
        <translation>Nástěnný ovladač</translation>
    </message>
    <message>
        <source>Whole-home meter</source>
        <translation>Elektroměr celé domácnosti</translation>
    </message>
    <message>
        <source>Window covering without position</source>
        <translation>Stínění bez polohy</translation>
    </message>
    <message>
        <source>Window covering, endpoint aware</source>
        <translation>Stínění, podpora koncových bodů</translation>
    </message>
    <message>
        <source>Window covering with position, endpoint aware</source>
        <translation>Stínění s polohou, podpora koncových bodů</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primární</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekundární</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Most</translation>
    </message>
    <message>
        <source>static update controller</source>
        <translation>statický aktualizační řadič</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>selhalo</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>dosažitelné</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>nedosažitelné</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>spí</translation>
    </message>
    <message>
        <source>link %1 %</source>
        <translation>spojení %1 %</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Not secured</source>
        <translation>Nezabezpečeno</translation>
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
        <translation>S0 (starší zabezpečení)</translation>
    </message>
    <message>
        <source>a security class this app does not know (%1)</source>
        <translation>bezpečnostní třída, kterou tato aplikace nezná (%1)</translation>
    </message>
</context>
<context>
    <name>ZigbeeAddNetworkPage</name>
    <message>
        <source>Add a Zigbee network</source>
        <translation>Přidat síť Zigbee</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Přidat síť</translation>
    </message>
    <message>
        <source>Zigbee adapters</source>
        <translation>Adaptéry Zigbee</translation>
    </message>
    <message>
        <source>No free Zigbee adapter was recognised on the server.</source>
        <translation>Na serveru nebyl rozpoznán žádný volný adaptér Zigbee.</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Sériové porty</translation>
    </message>
    <message>
        <source>No other free serial port on the server.</source>
        <translation>Na serveru není žádný další volný sériový port.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Backend</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Přenosová rychlost</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Přidávání…</translation>
    </message>
    <message>
        <source>This server does not list its Zigbee adapters.</source>
        <translation>Tento server neuvádí své adaptéry Zigbee.</translation>
    </message>
</context>
<context>
    <name>ZigbeeManager</name>
    <message>
        <source>The Zigbee adapters could not be loaded.</source>
        <translation>Adaptéry Zigbee se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The Zigbee networks could not be loaded.</source>
        <translation>Sítě Zigbee se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The devices of this Zigbee network could not be loaded.</source>
        <translation>Zařízení této sítě Zigbee nelze načíst.</translation>
    </message>
    <message>
        <source>The Zigbee back-ends of the server could not be loaded.</source>
        <translation>Back-endy Zigbee serveru nelze načíst.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNetworkPage</name>
    <message>
        <source>Zigbee network</source>
        <translation>Síť Zigbee</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Tato síť už na serveru není.</translation>
    </message>
    <message>
        <source>%1 · channel %2 · PAN ID %3</source>
        <translation>%1 · kanál %2 · PAN ID %3</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topologie</translation>
    </message>
    <message>
        <source>New devices cannot join now.</source>
        <translation>Nová zařízení se nyní nemohou připojit.</translation>
    </message>
    <message>
        <source>Open for new devices</source>
        <translation>Otevřít pro nová zařízení</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Prodloužit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Search by maker, model or address</source>
        <translation>Hledat podle výrobce, modelu nebo adresy</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Hledání neodpovídá žádné zařízení.</translation>
    </message>
    <message>
        <source>No device has joined this network yet.</source>
        <translation>K této síti se zatím nepřipojilo žádné zařízení.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · last seen %4</source>
        <translation>%1 · %2 · spojení %3 % · naposledy %4</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>dosažitelné</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>nedosažitelné</translation>
    </message>
    <message>
        <source>Remove %1 from the network?</source>
        <translation>Odebrat %1 ze sítě?</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Obnovit tovární nastavení</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Odebrat síť</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Odebrat zařízení</translation>
    </message>
    <message>
        <source>Remove the device</source>
        <translation>Odebrat zařízení</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Reset this network to factory settings? All devices leave it and must join again.</source>
        <translation>Obnovit tovární nastavení této sítě? Všechna zařízení ji opustí a budou se muset znovu připojit.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Resetovat síť</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must join a new network again.</source>
        <translation>Odebrat tuto síť ze serveru? Její zařízení se budou muset znovu připojit k nové síti.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Odebrat síť</translation>
    </message>
    <message>
        <source>Open for %1 s</source>
        <translation>Otevřeno na %1 s</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Načítání zařízení…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Tento server neuvádí zařízení svých sítí Zigbee.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNodePage</name>
    <message>
        <source>Zigbee device</source>
        <translation>Zařízení Zigbee</translation>
    </message>
    <message>
        <source>unknown device</source>
        <translation>neznámé zařízení</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Toto zařízení už v síti není.</translation>
    </message>
    <message>
        <source>IEEE address</source>
        <translation>Adresa IEEE</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Síťová adresa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobce</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Dosažitelné</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Receiver on when idle</source>
        <translation>Přijímač zapnutý v nečinnosti</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Kvalita spojení</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Naposledy viděno</translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation>Koncové body</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Koncový bod %1</translation>
    </message>
    <message>
        <source>Input clusters</source>
        <translation>Vstupní clustery</translation>
    </message>
    <message>
        <source>Output clusters</source>
        <translation>Výstupní clustery</translation>
    </message>
    <message>
        <source>Bindings</source>
        <translation>Vazby</translation>
    </message>
    <message>
        <source>This device is bound to nothing.</source>
        <translation>Toto zařízení nemá žádné vazby.</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to group %3</source>
        <translation>%1 koncového bodu %2 ke skupině %3</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to %3, endpoint %4</source>
        <translation>%1 koncového bodu %2 k %3, koncový bod %4</translation>
    </message>
    <message>
        <source>Remove binding</source>
        <translation>Odebrat vazbu</translation>
    </message>
    <message>
        <source>Remove this binding? The device no longer controls its target directly.</source>
        <translation>Odebrat tuto vazbu? Zařízení už nebude svůj cíl ovládat přímo.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove the binding</source>
        <translation>Odebrat vazbu</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Koncový bod</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Bind to</source>
        <translation>Svázat s</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>zařízením</translation>
    </message>
    <message>
        <source>a group</source>
        <translation>skupinou</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Its endpoint</source>
        <translation>Jeho koncový bod</translation>
    </message>
    <message>
        <source>This device reports no endpoints yet, so nothing can be bound to it.</source>
        <translation>Toto zařízení zatím neuvádí žádné koncové body, proto s ním nelze nic svázat.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Svázat</translation>
    </message>
    <message>
        <source>Bind to group %1</source>
        <translation>Svázat se skupinou %1</translation>
    </message>
    <message>
        <source>Bind to %1</source>
        <translation>Svázat s %1</translation>
    </message>
    <message>
        <source>Neighbors</source>
        <translation>Sousedé</translation>
    </message>
    <message>
        <source>No neighbors reported.</source>
        <translation>Nebyli ohlášeni žádní sousedé.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · depth %4</source>
        <translation>%1 · %2 · spojení %3 % · hloubka %4</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Trasy</translation>
    </message>
    <message>
        <source>No routes reported.</source>
        <translation>Nebyly ohlášeny žádné trasy.</translation>
    </message>
    <message>
        <source>To %1 via %2 · %3</source>
        <translation>Do %1 přes %2 · %3</translation>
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
        <translation>Tento server nenabízí Zigbee.</translation>
    </message>
    <message>
        <source>There is no Zigbee network yet. Add one on a free adapter of the server.</source>
        <translation>Zatím neexistuje žádná síť Zigbee. Přidejte ji na volném adaptéru serveru.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanál</translation>
    </message>
    <message>
        <source>PAN ID</source>
        <translation>PAN ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresa</translation>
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
        <translation>Sériový port</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Všechna zařízení jsou připojena.</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Přidat síť</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n zařízení odpojeno</numerusform>
            <numerusform>%n zařízení odpojena</numerusform>
            <numerusform>%n zařízení odpojeno</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Načítání zařízení…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Tento server neuvádí zařízení svých sítí Zigbee.</translation>
    </message>
</context>
<context>
    <name>ZigbeeTexts</name>
    <message>
        <source>The adapter is not available on the server.</source>
        <translation>Adaptér není na serveru k dispozici.</translation>
    </message>
    <message>
        <source>Another network already uses this adapter.</source>
        <translation>Tento adaptér již používá jiná síť.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Server tuto síť nezná.</translation>
    </message>
    <message>
        <source>The network cannot be opened for that long.</source>
        <translation>Síť nelze otevřít na tak dlouho.</translation>
    </message>
    <message>
        <source>The network is offline.</source>
        <translation>Síť je offline.</translation>
    </message>
    <message>
        <source>The server does not know this backend.</source>
        <translation>Server tento backend nezná.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Zařízení není v této síti.</translation>
    </message>
    <message>
        <source>The server does not allow this.</source>
        <translation>Server toto nedovoluje.</translation>
    </message>
    <message>
        <source>The adapter cannot use this channel.</source>
        <translation>Adaptér nemůže použít tento kanál.</translation>
    </message>
    <message>
        <source>The Zigbee network reported an error.</source>
        <translation>Síť Zigbee ohlásila chybu.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Zařízení neodpovědělo včas.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Spouštění</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Coordinator</source>
        <translation>Koordinátor</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Směrovač</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Koncové zařízení</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Nastavování</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Nastaveno</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Používá se</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Rodič</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Potomek</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Sourozenec</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Former child</source>
        <translation>Bývalý potomek</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Being discovered</source>
        <translation>Zjišťuje se</translation>
    </message>
    <message>
        <source>Discovery failed</source>
        <translation>Zjišťování selhalo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Being checked</source>
        <translation>Kontroluje se</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Základní</translation>
    </message>
    <message>
        <source>Power configuration</source>
        <translation>Konfigurace napájení</translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation>Teplota zařízení</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifikace</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Skupiny</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scény</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Zap/Vyp</translation>
    </message>
    <message>
        <source>On/Off switch configuration</source>
        <translation>Konfigurace spínače zap/vyp</translation>
    </message>
    <message>
        <source>Level control</source>
        <translation>Řízení úrovně</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Signal strength location</source>
        <translation>Poloha podle síly signálu</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>Analogový vstup</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>Analogový výstup</translation>
    </message>
    <message>
        <source>Analog value</source>
        <translation>Analogová hodnota</translation>
    </message>
    <message>
        <source>Binary input</source>
        <translation>Binární vstup</translation>
    </message>
    <message>
        <source>Binary output</source>
        <translation>Binární výstup</translation>
    </message>
    <message>
        <source>Binary value</source>
        <translation>Binární hodnota</translation>
    </message>
    <message>
        <source>Multistate input</source>
        <translation>Vícestavový vstup</translation>
    </message>
    <message>
        <source>Multistate output</source>
        <translation>Vícestavový výstup</translation>
    </message>
    <message>
        <source>Multistate value</source>
        <translation>Vícestavová hodnota</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Uvádění do provozu</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Poll control</source>
        <translation>Řízení dotazování</translation>
    </message>
    <message>
        <source>Shade configuration</source>
        <translation>Konfigurace stínění</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>Dveřní zámek</translation>
    </message>
    <message>
        <source>Window covering</source>
        <translation>Stínění oken</translation>
    </message>
    <message>
        <source>Pump configuration and control</source>
        <translation>Konfigurace a řízení čerpadla</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation>Termostat</translation>
    </message>
    <message>
        <source>Fan control</source>
        <translation>Řízení ventilátoru</translation>
    </message>
    <message>
        <source>Dehumidification control</source>
        <translation>Řízení odvlhčování</translation>
    </message>
    <message>
        <source>Thermostat user interface</source>
        <translation>Uživatelské rozhraní termostatu</translation>
    </message>
    <message>
        <source>Color control</source>
        <translation>Řízení barvy</translation>
    </message>
    <message>
        <source>Ballast configuration</source>
        <translation>Konfigurace předřadníku</translation>
    </message>
    <message>
        <source>Illuminance measurement</source>
        <translation>Měření osvětlení</translation>
    </message>
    <message>
        <source>Illuminance level sensing</source>
        <translation>Snímání úrovně osvětlení</translation>
    </message>
    <message>
        <source>Temperature measurement</source>
        <translation>Měření teploty</translation>
    </message>
    <message>
        <source>Pressure measurement</source>
        <translation>Měření tlaku</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Měření průtoku</translation>
    </message>
    <message>
        <source>Humidity measurement</source>
        <translation>Měření vlhkosti</translation>
    </message>
    <message>
        <source>Occupancy sensing</source>
        <translation>Snímání obsazenosti</translation>
    </message>
    <message>
        <source>Security zone</source>
        <translation>Bezpečnostní zóna</translation>
    </message>
    <message>
        <source>Security control panel</source>
        <translation>Bezpečnostní ovládací panel</translation>
    </message>
    <message>
        <source>Warning device</source>
        <translation>Výstražné zařízení</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Demand response and load control</source>
        <translation>Řízení odběru a zátěže</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Měření spotřeby</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Zprávy</translation>
    </message>
    <message>
        <source>Tunneling</source>
        <translation>Tunelování</translation>
    </message>
    <message>
        <source>Key establishment</source>
        <translation>Výměna klíčů</translation>
    </message>
    <message>
        <source>Touchlink commissioning</source>
        <translation>Uvádění do provozu Touchlink</translation>
    </message>
    <message>
        <source>Appliance control</source>
        <translation>Ovládání spotřebičů</translation>
    </message>
    <message>
        <source>Appliance identification</source>
        <translation>Identifikace spotřebičů</translation>
    </message>
    <message>
        <source>Appliance events and alerts</source>
        <translation>Události a výstrahy spotřebičů</translation>
    </message>
    <message>
        <source>Appliance statistics</source>
        <translation>Statistiky spotřebičů</translation>
    </message>
    <message>
        <source>Electrical measurement</source>
        <translation>Elektrická měření</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostika</translation>
    </message>
    <message>
        <source>Green Power</source>
        <translation>Green Power</translation>
    </message>
    <message>
        <source>Maker-specific</source>
        <translation>Specifické pro výrobce</translation>
    </message>
    <message>
        <source>Cluster %1</source>
        <translation>Cluster %1</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Koncový bod %1</translation>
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
        <translation>nikdy</translation>
    </message>
    <message>
        <source>Any channel</source>
        <translation>Libovolný kanál</translation>
    </message>
    <message>
        <source>Light-link channels (11, 15, 20, 25)</source>
        <translation>Kanály Light Link (11, 15, 20, 25)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanál %1</translation>
    </message>
</context>
<context>
    <name>ZigbeeTopologyPage</name>
    <message>
        <source>Network topology</source>
        <translation>Topologie sítě</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Tato síť už na serveru není.</translation>
    </message>
    <message>
        <source>The stronger the line between two devices, the better their link.</source>
        <translation>Čím silnější je čára mezi dvěma zařízeními, tím lepší je jejich spojení.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message numerus="yes">
        <source>This network has %n device(s), too many to draw. The network&apos;s page lists them all.</source>
        <translation>
            <numerusform>Tato síť má %n zařízení, příliš mnoho na nákres. Stránka sítě je uvádí.</numerusform>
            <numerusform>Tato síť má %n zařízení, příliš mnoho na nákres. Stránka sítě je uvádí všechna.</numerusform>
            <numerusform>Tato síť má %n zařízení, příliš mnoho na nákres. Stránka sítě je uvádí všechna.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Načítání zařízení…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Tento server neuvádí zařízení svých sítí Zigbee.</translation>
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
        <translation>Odebrat server</translation>
    </message>
    <message>
        <source>Remove %1? Its login, pinned certificate and settings on this device are forgotten.</source>
        <translation>Odebrat %1? Jeho přihlašovací údaje, připnutý certifikát a nastavení v tomto zařízení budou zapomenuty.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>ZintuConfiguration</name>
    <message>
        <source>The server&apos;s configuration could not be loaded.</source>
        <translation>Konfiguraci serveru se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The MQTT broker&apos;s interfaces could not be loaded.</source>
        <translation>Rozhraní MQTT brokeru se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The MQTT client policies could not be loaded.</source>
        <translation>Zásady MQTT klientů se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>The backups could not be listed.</source>
        <translation>Zálohy se nepodařilo vypsat.</translation>
    </message>
</context>
<context>
    <name>ZintuConnection</name>
    <message>
        <source>The proxy did not answer in time</source>
        <translation>Proxy neodpověděla včas</translation>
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
<context>
    <name>ZoneCard</name>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>ZonePage</name>
    <message>
        <source>Removed zone</source>
        <translation>Odebraná zóna</translation>
    </message>
    <message>
        <source>a thing</source>
        <translation>zařízení</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Přidat %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat %1</translation>
    </message>
    <message>
        <source>The server removed this zone.</source>
        <translation>Server tuto zónu odebral.</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Požadované teploty</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Pohotovost</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Nastavit</translation>
    </message>
    <message>
        <source>Standby %1</source>
        <translation>Pohotovost %1</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Přepsání</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Požadovaná teplota</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Remove the override</source>
        <translation>Zrušit přepsání</translation>
    </message>
    <message>
        <source>Override the setpoint</source>
        <translation>Přepsat požadovanou teplotu</translation>
    </message>
    <message>
        <source>Override to %1</source>
        <translation>Přepsat na %1</translation>
    </message>
    <message>
        <source>Week schedule</source>
        <translation>Týdenní rozvrh</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostaty</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Ventily</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Okenní senzory</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Vnitřní senzory</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Venkovní senzory</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
</context>
<context>
    <name>ZoneSummary</name>
    <message>
        <source>Setpoint now</source>
        <translation>Aktuální požadovaná teplota</translation>
    </message>
    <message>
        <source>Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³</source>
        <translation>Vlhkost %1 % · VOC %2 · PM2,5 %3 µg/m³</translation>
    </message>
</context>
<context>
    <name>ZoneTexts</name>
    <message>
        <source>Monday</source>
        <translation>Pondělí</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Úterý</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Středa</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Čtvrtek</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Pátek</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Neděle</translation>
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
        <translation>Klimatizace</translation>
    </message>
    <message>
        <source>New zone</source>
        <translation>Nová zóna</translation>
    </message>
    <message>
        <source>This server has no air-conditioning zones yet.</source>
        <translation>Tento server zatím nemá žádné klimatizační zóny.</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Odebrat zónu</translation>
    </message>
    <message>
        <source>Remove the zone “%1”? Its schedule and its assignments go with it.</source>
        <translation>Odebrat zónu „%1“? Spolu s ní zmizí i její rozvrh a přiřazení.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat %1</translation>
    </message>
    <message>
        <source>New zone %1</source>
        <translation>Nová zóna %1</translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation>Přejmenovat zónu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Rename to %1</source>
        <translation>Přejmenovat na %1</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zóna</numerusform>
            <numerusform>%n zóny</numerusform>
            <numerusform>%n zón</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>description for accesscontroltemplates</name>
    <message>
        <source>Alert me on denied access attempts</source>
        <translation>Upozornit mě na odepřené pokusy o přístup</translation>
    </message>
    <message>
        <source>Notify my about access</source>
        <translation>Upozornit mě na přístup</translation>
    </message>
    <message>
        <source>Notify my about user access</source>
        <translation>Upozornit mě na přístup uživatelů</translation>
    </message>
</context>
<context>
    <name>description for buttontemplates</name>
    <message>
        <source>Turn on lights</source>
        <translation>Zapnout světla</translation>
    </message>
    <message>
        <source>Turn off lights</source>
        <translation>Vypnout světla</translation>
    </message>
    <message>
        <source>Switch a light</source>
        <translation>Přepnout světlo</translation>
    </message>
    <message>
        <source>Turn off all lights</source>
        <translation>Vypnout všechna světla</translation>
    </message>
</context>
<context>
    <name>description for daylightsensor</name>
    <message>
        <source>Turn on a light while it&apos;s dark outside</source>
        <translation>Zapnout světlo, dokud je venku tma</translation>
    </message>
    <message>
        <source>Turn on a light when it gets dark outside</source>
        <translation>Zapnout světlo, když se venku setmí</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Zapnout všechna světla, když se venku setmí</translation>
    </message>
</context>
<context>
    <name>description for doorbellruletemplates</name>
    <message>
        <source>Alert on doorbell ring</source>
        <translation>Upozornit na zazvonění zvonku</translation>
    </message>
</context>
<context>
    <name>description for irrigationtemplates</name>
    <message>
        <source>Schedule an irrigation</source>
        <translation>Naplánovat zalévání</translation>
    </message>
</context>
<context>
    <name>description for lighttemplates</name>
    <message>
        <source>Wake up with light</source>
        <translation>Probuzení se světlem</translation>
    </message>
</context>
<context>
    <name>description for mediatemplates</name>
    <message>
        <source>Dim light while watching TV</source>
        <translation>Ztlumit světlo při sledování televize</translation>
    </message>
    <message>
        <source>Automatic night mode</source>
        <translation>Automatický noční režim</translation>
    </message>
    <message>
        <source>Play/pause music by button press</source>
        <translation>Přehrávat/pozastavit hudbu stisknutím tlačítka</translation>
    </message>
    <message>
        <source>Toggle mute by button press</source>
        <translation>Přepínat ztlumení zvuku stisknutím tlačítka</translation>
    </message>
    <message>
        <source>Increase volume by button press</source>
        <translation>Zvýšit hlasitost stisknutím tlačítka</translation>
    </message>
    <message>
        <source>Decrease volume by button press</source>
        <translation>Snížit hlasitost stisknutím tlačítka</translation>
    </message>
</context>
<context>
    <name>description for notificationtemplates</name>
    <message>
        <source>Notify me when a device runs out of battery</source>
        <translation>Upozornit mě, když se v zařízení vybije baterie</translation>
    </message>
    <message>
        <source>Notify me when something dries out</source>
        <translation>Upozornit mě, když něco vyschne</translation>
    </message>
    <message>
        <source>Notify me when a thing gets disconnected</source>
        <translation>Upozornit mě, když se zařízení odpojí</translation>
    </message>
    <message>
        <source>Notify me when a thing connects</source>
        <translation>Upozornit mě, když se zařízení připojí</translation>
    </message>
</context>
<context>
    <name>description for presencesensortemplates</name>
    <message>
        <source>Turn on something while being present</source>
        <translation>Zapnout něco během přítomnosti</translation>
    </message>
    <message>
        <source>Turn off something when leaving</source>
        <translation>Vypnout něco při odchodu</translation>
    </message>
    <message>
        <source>Turn off everything when leaving</source>
        <translation>Vypnout vše při odchodu</translation>
    </message>
    <message>
        <source>Turn off all lights when leaving</source>
        <translation>Vypnout všechna světla při odchodu</translation>
    </message>
    <message>
        <source>Turn on something when arriving</source>
        <translation>Zapnout něco při příchodu</translation>
    </message>
</context>
<context>
    <name>description for smartmetertemplates</name>
    <message>
        <source>Charge my car while producing energy</source>
        <translation>Nabíjet auto, když se vyrábí energie</translation>
    </message>
    <message>
        <source>Turn on heating while producing energy</source>
        <translation>Zapnout topení, když se vyrábí energie</translation>
    </message>
</context>
<context>
    <name>description for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation>Nastavit teplotu, když jsem doma</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for accesscontroltemplates</name>
    <message>
        <source>Denied access attempt on %0</source>
        <translation>Odepřený pokus o přístup u %0</translation>
    </message>
    <message>
        <source>Access granted on %0</source>
        <translation>Přístup povolen u %0</translation>
    </message>
    <message>
        <source>Access granted to user on %0</source>
        <translation>Přístup uživatele povolen u %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for buttontemplates</name>
    <message>
        <source>%0 turns on %1</source>
        <translation>%0 zapne %1</translation>
    </message>
    <message>
        <source>%0 turns off %1</source>
        <translation>%0 vypne %1</translation>
    </message>
    <message>
        <source>%0 switches %1</source>
        <translation>%0 přepne %1</translation>
    </message>
    <message>
        <source>Turn off everything with %0</source>
        <translation>Vypnout vše pomocí %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for daylightsensor</name>
    <message>
        <source>Turn on %1 while it&apos;s dark outside</source>
        <translation>Zapnout %1, dokud je venku tma</translation>
    </message>
    <message>
        <source>Turn on %1 when it gets dark outside (%0)</source>
        <translation>Zapnout %1, když se venku setmí (%0)</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Zapnout všechna světla, když se venku setmí</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for doorbellruletemplates</name>
    <message>
        <source>Alert %1 when someone is at %0</source>
        <translation>Upozornit %1, když někdo zvoní u %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for irrigationtemplates</name>
    <message>
        <source>Schedule for %0</source>
        <translation>Rozvrh pro %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for lighttemplates</name>
    <message>
        <source>Wake up with %0</source>
        <translation>Probuzení s %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for mediatemplates</name>
    <message>
        <source>%0 dims %1 for movie time</source>
        <translation>%0 ztlumí %1 při sledování filmu</translation>
    </message>
    <message>
        <source>Automatic night mode on %0</source>
        <translation>Automatický noční režim na %0</translation>
    </message>
    <message>
        <source>%1 toggles play/pause on %0</source>
        <translation>%1 přepíná přehrávání/pauzu na %0</translation>
    </message>
    <message>
        <source>%1 toggles mute on %0</source>
        <translation>%1 přepíná ztlumení na %0</translation>
    </message>
    <message>
        <source>%1 increases volume on %0</source>
        <translation>%1 zvyšuje hlasitost na %0</translation>
    </message>
    <message>
        <source>%1 decreases volume on %0</source>
        <translation>%1 snižuje hlasitost na %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for notificationtemplates</name>
    <message>
        <source>Low battery alert for %0</source>
        <translation>Upozornění na slabou baterii: %0</translation>
    </message>
    <message>
        <source>Notify %1 when %0 dries out</source>
        <translation>Upozornit %1, když %0 vyschne</translation>
    </message>
    <message>
        <source>Disconnect alert for %0</source>
        <translation>Upozornění na odpojení: %0</translation>
    </message>
    <message>
        <source>Connection notification for %0</source>
        <translation>Upozornění na připojení: %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for presencesensortemplates</name>
    <message>
        <source>Turn on %1 while %0 reports presence</source>
        <translation>Zapnout %1, dokud %0 hlásí přítomnost</translation>
    </message>
    <message>
        <source>Turn off %1 when %0 reports leaving</source>
        <translation>Vypnout %1, když %0 hlásí odchod</translation>
    </message>
    <message>
        <source>Turn off everything when %0 reports leaving</source>
        <translation>Vypnout vše, když %0 hlásí odchod</translation>
    </message>
    <message>
        <source>Turn off all lights when %0 reports leaving</source>
        <translation>Vypnout všechna světla, když %0 hlásí odchod</translation>
    </message>
    <message>
        <source>Turn on %1 when %0 reports arriving</source>
        <translation>Zapnout %1, když %0 hlásí příchod</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for smartmetertemplates</name>
    <message>
        <source>Smart car charging</source>
        <translation>Chytré nabíjení auta</translation>
    </message>
    <message>
        <source>Smart heating</source>
        <translation>Chytré topení</translation>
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
        <translation>Nastavit teplotu, když jsem doma</translation>
    </message>
</context>
</TS>
