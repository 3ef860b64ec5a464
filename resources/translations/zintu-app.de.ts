<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ActionDialog</name>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AddThingWizard</name>
    <message>
        <source>Set up again</source>
        <translation>Neu einrichten</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>The thing is set up again.</source>
        <translation>Das Gerät wurde neu eingerichtet.</translation>
    </message>
    <message>
        <source>The thing has been added.</source>
        <translation>Das Gerät wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. The set-up did not finish.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen. Die Einrichtung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The server did not take the request.</source>
        <translation>Der Server hat die Anfrage nicht angenommen.</translation>
    </message>
    <message>
        <source>This kind of pairing is not supported by this app.</source>
        <translation>Diese Art der Kopplung wird von dieser App nicht unterstützt.</translation>
    </message>
    <message>
        <source>Search by type or maker</source>
        <translation>Nach Typ oder Hersteller suchen</translation>
    </message>
    <message>
        <source>No type of thing matches.</source>
        <translation>Kein Gerätetyp passt.</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Enter by hand</source>
        <translation>Manuell eingeben</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>No new device was found.</source>
        <translation>Es wurde kein neues Gerät gefunden.</translation>
    </message>
    <message>
        <source>%1, found by the server</source>
        <translation>%1, vom Server gefunden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>Kopplung läuft…</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>Warten auf den Server…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The set-up failed</source>
        <translation>Die Einrichtung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The pairing was canceled.</source>
        <translation>Die Kopplung wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>AirConditioningManager</name>
    <message>
        <source>The zones could not be loaded.</source>
        <translation>Die Zonen konnten nicht geladen werden.</translation>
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
        <translation>Keine Übersteuerung</translation>
    </message>
    <message>
        <source>For a number of minutes</source>
        <translation>Für eine Anzahl Minuten</translation>
    </message>
    <message>
        <source>Until changed</source>
        <translation>Bis zur Änderung</translation>
    </message>
    <message>
        <source>Until the next event</source>
        <translation>Bis zum nächsten Ereignis</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>No override: the schedule and the standby setpoint apply.</source>
        <translation>Keine Übersteuerung: Es gelten der Zeitplan und der Standby-Sollwert.</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 until changed</source>
        <translation>%1 bis zur Änderung</translation>
    </message>
    <message>
        <source>%1 until the next event</source>
        <translation>%1 bis zum nächsten Ereignis</translation>
    </message>
    <message>
        <source>An override the program does not know</source>
        <translation>Eine dem Programm unbekannte Übersteuerung</translation>
    </message>
    <message>
        <source>Schedule active</source>
        <translation>Zeitplan aktiv</translation>
    </message>
    <message>
        <source>Override active</source>
        <translation>Übersteuerung aktiv</translation>
    </message>
    <message>
        <source>Window open</source>
        <translation>Fenster offen</translation>
    </message>
    <message>
        <source>Bad air</source>
        <translation>Schlechte Luft</translation>
    </message>
    <message>
        <source>High humidity</source>
        <translation>Hohe Luftfeuchtigkeit</translation>
    </message>
    <message>
        <source>the server does not know this zone.</source>
        <translation>der Server kennt diese Zone nicht.</translation>
    </message>
    <message>
        <source>a time of the schedule is not valid.</source>
        <translation>eine Zeit im Zeitplan ist ungültig.</translation>
    </message>
    <message>
        <source>the server does not know one of the things.</source>
        <translation>der Server kennt eines der Geräte nicht.</translation>
    </message>
    <message>
        <source>a thing cannot take this role.</source>
        <translation>ein Gerät kann diese Rolle nicht übernehmen.</translation>
    </message>
    <message>
        <source>the server gave an error the program does not know.</source>
        <translation>der Server hat einen dem Programm unbekannten Fehler gemeldet.</translation>
    </message>
</context>
<context>
    <name>BackupFilePage</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Server version</source>
        <translation>Serverversion</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>A restore replaces the server&apos;s configuration with this backup; the server reboots once it has finished.</source>
        <translation>Eine Wiederherstellung ersetzt die Konfiguration des Servers durch dieses Backup; danach startet der Server neu.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Server aus %1 wiederherstellen? Der Server startet nach der Wiederherstellung neu.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>einer der Werte ist ungültig.</translation>
    </message>
    <message>
        <source>the server has no such backup.</source>
        <translation>der Server hat kein solches Backup.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>die Einstellungen sind ungültig.</translation>
    </message>
    <message>
        <source>the server gave a reason this program does not know.</source>
        <translation>der Server hat einen diesem Programm unbekannten Grund genannt.</translation>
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
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupUploadCheck</name>
    <message>
        <source>Choose the backup file on this device.</source>
        <translation>Wählen Sie die Backup-Datei auf diesem Gerät.</translation>
    </message>
    <message>
        <source>There is no such file on this device.</source>
        <translation>Auf diesem Gerät gibt es keine solche Datei.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>Dies ist ein Ordner, keine Backup-Datei.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is empty: it is no backup.</source>
        <translation>Die Datei ist leer und daher kein Backup.</translation>
    </message>
    <message>
        <source>The file is too small to be a backup.</source>
        <translation>Die Datei ist zu klein für ein Backup.</translation>
    </message>
    <message>
        <source>The file is larger than any backup of a server.</source>
        <translation>Die Datei ist größer als jedes Backup eines Servers.</translation>
    </message>
    <message>
        <source>The file is no backup of a server: a backup is a compressed archive (.tar.gz).</source>
        <translation>Die Datei ist kein Server-Backup: Ein Backup ist ein komprimiertes Archiv (.tar.gz).</translation>
    </message>
</context>
<context>
    <name>BackupsPage</name>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every two days</source>
        <translation>Alle zwei Tage</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every 30 days</source>
        <translation>Alle 30 Tage</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Save the backup settings</source>
        <translation>Backup-Einstellungen speichern</translation>
    </message>
    <message>
        <source>Create a backup</source>
        <translation>Backup erstellen</translation>
    </message>
    <message>
        <source>Create and download a backup</source>
        <translation>Backup erstellen und herunterladen</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 herunterladen</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>%1 wiederherstellen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>The server offered no download.</source>
        <translation>Der Server hat keinen Download angeboten.</translation>
    </message>
    <message>
        <source>Restore the server?</source>
        <translation>Server wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Delete the backup?</source>
        <translation>Backup löschen?</translation>
    </message>
    <message>
        <source>Delete %1 from the server? It cannot be restored afterwards, and unless a copy is kept elsewhere, this state of the home is gone for good.</source>
        <translation>%1 vom Server löschen? Es kann danach nicht wiederhergestellt werden, und wenn keine Kopie an anderer Stelle aufbewahrt wird, ist dieser Stand Ihres Zuhauses endgültig verloren.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The backup was saved as %1.</source>
        <translation>Das Backup wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>%1 was uploaded. The server will reboot once the restore has finished.</source>
        <translation>%1 wurde hochgeladen. Der Server startet nach der Wiederherstellung neu.</translation>
    </message>
    <message>
        <source>%2 is %1 large. Download it to this device all the same?</source>
        <translation>%2 ist %1 groß. Trotzdem auf dieses Gerät herunterladen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Backups on the server</source>
        <translation>Backups auf dem Server</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Backup erstellen</translation>
    </message>
    <message>
        <source>Create and download</source>
        <translation>Erstellen und herunterladen</translation>
    </message>
    <message>
        <source>Downloads are saved in this folder of this device:</source>
        <translation>Downloads werden in diesem Ordner auf diesem Gerät gespeichert:</translation>
    </message>
    <message>
        <source>Folder for downloads</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Filter by name or server version</source>
        <translation>Nach Name oder Serverversion filtern</translation>
    </message>
    <message>
        <source>No backup matches the filter.</source>
        <translation>Kein Backup entspricht dem Filter.</translation>
    </message>
    <message>
        <source>The server keeps no backups.</source>
        <translation>Der Server bewahrt keine Backups auf.</translation>
    </message>
    <message>
        <source>Restore from a file</source>
        <translation>Aus Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Backup file on this device</source>
        <translation>Backup-Datei auf diesem Gerät</translation>
    </message>
    <message>
        <source>Upload and restore</source>
        <translation>Hochladen und wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Server aus %1 wiederherstellen? Der Server startet nach der Wiederherstellung neu.</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatische Backups</translation>
    </message>
    <message>
        <source>Make backups automatically</source>
        <translation>Backups automatisch erstellen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Hours between backups</source>
        <translation>Stunden zwischen Backups</translation>
    </message>
    <message>
        <source>Backups to keep</source>
        <translation>Anzahl aufzubewahrender Backups</translation>
    </message>
    <message>
        <source>Folder on the server</source>
        <translation>Ordner auf dem Server</translation>
    </message>
    <message>
        <source>For example /var/lib/backups</source>
        <translation>Zum Beispiel /var/lib/backups</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Download a large backup?</source>
        <translation>Großes Backup herunterladen?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Backup file to restore</source>
        <translation>Wiederherzustellende Backup-Datei</translation>
    </message>
</context>
<context>
    <name>BarSeriesAdapter</name>
    <message>
        <source>The values of this period could not be fetched.</source>
        <translation>Die Werte dieses Zeitraums konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Values before %1 %2 could not be fetched and are missing from the bars.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Werte vor %1 %2 konnten nicht abgerufen werden und fehlen in den Balken.</translation>
    </message>
</context>
<context>
    <name>BoolSeriesAdapter</name>
    <message>
        <source>Changes before %1 %2 are not shown.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Änderungen vor %1 %2 werden nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>CertificateDialog</name>
    <message>
        <source>Trust this server&apos;s certificate?</source>
        <translation>Dem Zertifikat dieses Servers vertrauen?</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed</source>
        <translation>Das Zertifikat des Servers hat sich geändert</translation>
    </message>
    <message>
        <source>Don&apos;t connect</source>
        <translation>Nicht verbinden</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Vertrauen und verbinden</translation>
    </message>
    <message>
        <source>This device cannot vouch for this certificate. %1</source>
        <translation>Dieses Gerät kann die Echtheit dieses Zertifikats nicht bestätigen. %1</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one shown on the server before you trust it. Trusting it remembers this certificate for this server.</source>
        <translation>Vergleichen Sie den Fingerabdruck mit dem auf dem Server angezeigten, bevor Sie ihm vertrauen. Wenn Sie vertrauen, wird dieses Zertifikat für diesen Server gespeichert.</translation>
    </message>
    <message>
        <source>This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.</source>
        <translation>Dieses Programm hat sich schon einmal bei diesem Server angemeldet, sein Zertifikat aber noch nicht gesehen. Vergleichen Sie den Fingerabdruck mit dem auf dem Server angezeigten, bevor Sie ihm vertrauen: Erst dann werden Ihre Anmeldedaten gesendet.</translation>
    </message>
    <message>
        <source>This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.</source>
        <translation>Das kann nach einer Neuinstallation des Servers passieren. Es kann aber auch bedeuten, dass jemand mithört. Vergleichen Sie den Fingerabdruck mit dem auf dem Server angezeigten, bevor Sie ihm vertrauen.</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint</source>
        <translation>SHA-256-Fingerabdruck</translation>
    </message>
    <message>
        <source>Server: %1, at %2</source>
        <translation>Server: %1, unter %2</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>Server at %1</source>
        <translation>Server unter %1</translation>
    </message>
    <message>
        <source>Issued by (the authority that signed this certificate):</source>
        <translation>Ausgestellt von (der Zertifizierungsstelle, die dieses Zertifikat signiert hat):</translation>
    </message>
</context>
<context>
    <name>CertificateTrust</name>
    <message>
        <source>It expired on %1.</source>
        <translation>Es ist am %1 abgelaufen.</translation>
    </message>
    <message>
        <source>It is not valid before %1.</source>
        <translation>Es ist erst ab %1 gültig.</translation>
    </message>
    <message>
        <source>It was issued by a certificate authority this device does not know.</source>
        <translation>Es wurde von einer Zertifizierungsstelle ausgestellt, die dieses Gerät nicht kennt.</translation>
    </message>
    <message>
        <source>This device&apos;s clock says it is %1.</source>
        <translation>Laut Uhr dieses Geräts ist es %1.</translation>
    </message>
</context>
<context>
    <name>ChargerCard</name>
    <message>
        <source>Normal charging</source>
        <translation>Normales Laden</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Öko-Laden</translation>
    </message>
    <message>
        <source>Eco charging, ready by %1</source>
        <translation>Öko-Laden, fertig bis %1</translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Laden beenden</translation>
    </message>
    <message>
        <source>Ready by</source>
        <translation>Fertig bis</translation>
    </message>
    <message>
        <source>The server keeps no charging configuration for this charger.</source>
        <translation>Der Server hat keine Ladekonfiguration für diese Wallbox.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Target %1 %</source>
        <translation>Ziel %1 %</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Uhrzeit wählen</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 – in der Vergangenheit</translation>
    </message>
    <message>
        <source>Used in “%1”</source>
        <translation>Verwendet in „%1“</translation>
    </message>
    <message>
        <source>Spot market</source>
        <translation>Spotmarkt</translation>
    </message>
    <message>
        <source>Spot-market share %1 %</source>
        <translation>Spotmarkt-Anteil %1 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Resume charging</source>
        <translation>Laden fortsetzen</translation>
    </message>
</context>
<context>
    <name>ChargerPanel</name>
    <message>
        <source>The charger is not available</source>
        <translation>Die Wallbox ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Please make sure the charger is connected and reachable.</source>
        <translation>Bitte stellen Sie sicher, dass die Wallbox angeschlossen und erreichbar ist.</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Kein Auto zugewiesen</translation>
    </message>
    <message>
        <source>The eco mode is only available if there is a car assigned to the charger. Assign an existing car to the charger or add a new one.</source>
        <translation>Der Öko-Modus ist nur verfügbar, wenn der Wallbox ein Auto zugewiesen ist. Weisen Sie der Wallbox ein vorhandenes Auto zu oder fügen Sie ein neues hinzu.</translation>
    </message>
    <message>
        <source>Overload protection is active</source>
        <translation>Überlastschutz ist aktiv</translation>
    </message>
    <message>
        <source>One or more phases have reached the limit and charging has been throttled.</source>
        <translation>Eine oder mehrere Phasen haben die Grenze erreicht, die Ladeleistung wurde gedrosselt.</translation>
    </message>
    <message>
        <source>Car not plugged in</source>
        <translation>Auto nicht angesteckt</translation>
    </message>
    <message>
        <source>The car is currently not plugged into the charger.</source>
        <translation>Das Auto ist derzeit nicht an der Wallbox angesteckt.</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Ladeziel erreicht</translation>
    </message>
    <message>
        <source>Continue charging has been disabled in the charger settings.</source>
        <translation>Weiterladen wurde in den Wallbox-Einstellungen deaktiviert.</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Lademodus für %1 gesperrt</translation>
    </message>
    <message>
        <source>To avoid frequent charging interruptions, the current charging mode is fixed.

Background: Some vehicles classify the energy source as unreliable in the event of frequent interruptions and block the charging process.</source>
        <translation>Um häufige Ladeunterbrechungen zu vermeiden, ist der aktuelle Lademodus fest eingestellt.

Hintergrund: Manche Fahrzeuge stufen die Energiequelle bei häufigen Unterbrechungen als unzuverlässig ein und blockieren den Ladevorgang.</translation>
    </message>
    <message>
        <source>Unreachable charging target</source>
        <translation>Ladeziel nicht erreichbar</translation>
    </message>
    <message>
        <source>It is not possible to reach the desired target in time. It would take additional %1 to reach the desired target.</source>
        <translation>Das gewünschte Ziel kann nicht rechtzeitig erreicht werden. Es würde zusätzlich %1 dauern, das Ziel zu erreichen.</translation>
    </message>
    <message>
        <source>Prioritizing home storage</source>
        <translation>Hausspeicher hat Vorrang</translation>
    </message>
    <message>
        <source>Home storage is at %1%. %2% remain until the configured storage priority limit of %3% is reached.</source>
        <translation>Der Hausspeicher ist zu %1% geladen. Noch %2% bis zur eingestellten Vorranggrenze des Speichers von %3%.</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Warten auf Überschussenergie</translation>
    </message>
    <message>
        <source>Vehicle charging will start when enough surplus energy is available.</source>
        <translation>Das Fahrzeug beginnt zu laden, sobald genug Überschussenergie verfügbar ist.</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Warten auf günstige Energie</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for the next cheaper spot market window from %1 to %2.</source>
        <translation>Das Laden des Fahrzeugs ist für das nächste günstigere Spotmarkt-Zeitfenster von %1 bis %2 geplant.</translation>
    </message>
    <message>
        <source>Waiting for target time</source>
        <translation>Warten auf Zielzeit</translation>
    </message>
    <message>
        <source>Vehicle charging will start at %1, the latest planned time to meet the configured target.</source>
        <translation>Das Fahrzeug beginnt um %1 zu laden, dem spätesten geplanten Zeitpunkt, um das eingestellte Ziel zu erreichen.</translation>
    </message>
    <message>
        <source>Vehicle status unavailable</source>
        <translation>Fahrzeugstatus nicht verfügbar</translation>
    </message>
    <message>
        <source>The energy manager cannot determine the current vehicle charging status.</source>
        <translation>Der Energiemanager kann den aktuellen Ladestatus des Fahrzeugs nicht ermitteln.</translation>
    </message>
    <message>
        <source>Waiting for phase limit</source>
        <translation>Warten auf Phasengrenze</translation>
    </message>
    <message>
        <source>Charging is paused because the configured phase power limit does not allow the minimum charging current.</source>
        <translation>Das Laden ist pausiert, weil die eingestellte Leistungsbegrenzung je Phase den minimalen Ladestrom nicht zulässt.</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Laden mit Überschuss</translation>
    </message>
    <message>
        <source>The car is currently charging using surplus energy.</source>
        <translation>Das Auto lädt derzeit mit Überschussenergie.</translation>
    </message>
    <message>
        <source>Charging from spot market</source>
        <translation>Laden vom Spotmarkt</translation>
    </message>
    <message>
        <source>The car is currently charging from cheap spot market energy.</source>
        <translation>Das Auto lädt derzeit mit günstiger Energie vom Spotmarkt.</translation>
    </message>
    <message>
        <source>Forced charging</source>
        <translation>Zwangsladen</translation>
    </message>
    <message>
        <source>Charging as fast as possible in order to meet the charging target in time.</source>
        <translation>Laden so schnell wie möglich, um das Ladeziel rechtzeitig zu erreichen.</translation>
    </message>
    <message>
        <source>Surplus available</source>
        <translation>Überschuss verfügbar</translation>
    </message>
    <message>
        <source>Charging is recommended.</source>
        <translation>Laden wird empfohlen.</translation>
    </message>
    <message>
        <source>Cheap energy price</source>
        <translation>Günstiger Energiepreis</translation>
    </message>
</context>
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
    <name>ChargersPage</name>
    <message>
        <source>This server does not manage EV charging.</source>
        <translation>Dieser Server verwaltet kein E-Auto-Laden.</translation>
    </message>
    <message>
        <source>Loading chargers…</source>
        <translation>Wallboxen werden abgerufen…</translation>
    </message>
    <message>
        <source>This server has no EV chargers.</source>
        <translation>Dieser Server hat keine Wallboxen.</translation>
    </message>
</context>
<context>
    <name>ChargingReportsPage</name>
    <message>
        <source>Charging reports</source>
        <translation>Ladeberichte</translation>
    </message>
    <message>
        <source>“%1” was not sent: the server is not reachable or not ready.</source>
        <translation>„%1“ wurde nicht gesendet: Der Server ist nicht erreichbar oder nicht bereit.</translation>
    </message>
    <message>
        <source>Charging-session reports are not available on this server.</source>
        <translation>Berichte über Ladevorgänge sind auf diesem Server nicht verfügbar.</translation>
    </message>
    <message>
        <source>Waiting for the connection to the server…</source>
        <translation>Warten auf die Verbindung zum Server…</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Sender&apos;s name</source>
        <translation>Name des Absenders</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the sender&apos;s name</source>
        <translation>Namen des Absenders speichern</translation>
    </message>
    <message>
        <source>Sender&apos;s e-mail address</source>
        <translation>E-Mail-Adresse des Absenders</translation>
    </message>
    <message>
        <source>Save the sender&apos;s address</source>
        <translation>Adresse des Absenders speichern</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>No recipients yet.</source>
        <translation>Noch keine Empfänger.</translation>
    </message>
    <message>
        <source>Remove the recipient?</source>
        <translation>Empfänger entfernen?</translation>
    </message>
    <message>
        <source>%1 will no longer receive the charging reports.</source>
        <translation>%1 erhält die Ladeberichte dann nicht mehr.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add a recipient&apos;s e-mail address</source>
        <translation>E-Mail-Adresse eines Empfängers hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Your account lacks the permission to see the report profiles.</source>
        <translation>Ihrem Konto fehlt die Berechtigung, die Berichtsprofile zu sehen.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>%1 aktivieren</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>%1 deaktivieren</translation>
    </message>
    <message>
        <source>Last sent: %1</source>
        <translation>Zuletzt gesendet: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Nächster: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Jetzt senden</translation>
    </message>
    <message>
        <source>Send the report now?</source>
        <translation>Bericht jetzt senden?</translation>
    </message>
    <message>
        <source>The report of “%1” goes out to its recipients now.</source>
        <translation>Der Bericht von „%1“ wird jetzt an seine Empfänger gesendet.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>%1 senden</translation>
    </message>
    <message>
        <source>Remove the report profile?</source>
        <translation>Berichtsprofil entfernen?</translation>
    </message>
    <message>
        <source>“%1” is removed from the server; its reports no longer go out.</source>
        <translation>„%1“ wird vom Server entfernt; seine Berichte werden nicht mehr versendet.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Report now</source>
        <translation>Jetzt berichten</translation>
    </message>
    <message>
        <source>Choose cars, or none for all of them.</source>
        <translation>Wählen Sie Autos aus, oder keines für alle.</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>Bericht senden</translation>
    </message>
    <message>
        <source>Send a report</source>
        <translation>Einen Bericht senden</translation>
    </message>
    <message numerus="yes">
        <source>%n report profile(s)</source>
        <translation>
            <numerusform>%n Berichtsprofil</numerusform>
            <numerusform>%n Berichtsprofile</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · at %2</source>
        <translation>%1 · um %2</translation>
    </message>
    <message>
        <source>Loading the report settings…</source>
        <translation>Berichtseinstellungen werden geladen…</translation>
    </message>
    <message>
        <source>Loading the report profiles…</source>
        <translation>Berichtsprofile werden geladen…</translation>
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
    <name>ChartNoData</name>
    <message>
        <source>No data for this period</source>
        <translation>Keine Daten für diesen Zeitraum</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Dieser Server bietet sein Protokoll nicht an.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConnectingPage</name>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>Trying again…</source>
        <translation>Neuer Versuch…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Jetzt versuchen</translation>
    </message>
    <message>
        <source>Edit address</source>
        <translation>Adresse bearbeiten</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Zurück zu den Servern</translation>
    </message>
    <message>
        <source>Can&apos;t read the server&apos;s answer</source>
        <translation>Antwort des Servers nicht lesbar</translation>
    </message>
    <message>
        <source>Too many rules on the server</source>
        <translation>Zu viele Regeln auf dem Server</translation>
    </message>
    <message>
        <source>A list on the server is too long</source>
        <translation>Eine Liste auf dem Server ist zu lang</translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message>
        <source>Something answers at this address, but not as a home server. Is the address or the port that of another service?</source>
        <translation>Unter dieser Adresse antwortet etwas, aber nicht als Heimserver. Gehören Adresse oder Port zu einem anderen Dienst?</translation>
    </message>
    <message>
        <source>The proxy %1 that this system&apos;s settings name for the connection could not be used. Trying again…</source>
        <translation>Der Proxy %1, den die Systemeinstellungen für die Verbindung angeben, konnte nicht verwendet werden. Neuer Versuch…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>This device has no network through which the server can be reached.</source>
        <translation>Dieses Gerät hat kein Netzwerk, über das der Server erreichbar ist.</translation>
    </message>
    <message>
        <source>The network connection failed.</source>
        <translation>Die Netzwerkverbindung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>Die Adresse des Servers wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The server refused the connection. Is the server running, and is the port right?</source>
        <translation>Der Server hat die Verbindung abgelehnt. Läuft der Server, und ist der Port richtig?</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Der Server hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be set up.</source>
        <translation>Die verschlüsselte Verbindung konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut.</translation>
    </message>
    <message>
        <source>Connected. Waiting for the server…</source>
        <translation>Verbunden. Warten auf den Server…</translation>
    </message>
    <message>
        <source>The connection failed for an unknown reason.</source>
        <translation>Die Verbindung ist aus einem unbekannten Grund fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>Die Verbindung zum Server wurde unterbrochen. Verbindung wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>This device has no network at the moment. Trying again…</source>
        <translation>Dieses Gerät hat zurzeit kein Netzwerk. Neuer Versuch…</translation>
    </message>
    <message>
        <source>The server is not answering at the moment. Trying again…</source>
        <translation>Der Server antwortet zurzeit nicht. Neuer Versuch…</translation>
    </message>
    <message numerus="yes">
        <source>Next try in %n second(s)</source>
        <translation>
            <numerusform>Nächster Versuch in %n Sekunde</numerusform>
            <numerusform>Nächster Versuch in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>The server does not speak TLS on this port.</source>
        <translation>Der Server spricht auf diesem Port kein TLS.</translation>
    </message>
    <message>
        <source>The connection through the proxy %1 that this system&apos;s settings name failed: %2. Trying again…</source>
        <translation>Die Verbindung über den Proxy %1, den die Systemeinstellungen angeben, ist fehlgeschlagen: %2. Neuer Versuch…</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden, daher können seine Geräte nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. Trying again…</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden, daher können seine Geräte nicht angezeigt werden. Neuer Versuch…</translation>
    </message>
    <message>
        <source>Last attempt: %1</source>
        <translation>Letzter Versuch: %1</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown.</source>
        <translation>Der Server hat mehr Regeln gemeldet, als dieses Programm aufnehmen kann, daher können seine Regeln nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown. Trying again…</source>
        <translation>Der Server hat mehr Regeln gemeldet, als dieses Programm aufnehmen kann, daher können seine Regeln nicht angezeigt werden. Neuer Versuch…</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown.</source>
        <translation>Eine der Listen des Servers enthält mehr Einträge, als dieses Programm fassen kann, daher kann sie nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown. Trying again…</source>
        <translation>Eine der Listen des Servers enthält mehr Einträge, als dieses Programm fassen kann, daher kann sie nicht angezeigt werden. Neuer Versuch…</translation>
    </message>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request. Is the address, with its port and path, that of the server?</source>
        <translation>Die Adresse des Servers hat die WebSocket-Anfrage mit %1 beantwortet. Gehört die Adresse mit ihrem Port und Pfad wirklich zum Server?</translation>
    </message>
</context>
<context>
    <name>DashboardGrid</name>
    <message>
        <source>Remove tile</source>
        <translation>Kachel entfernen</translation>
    </message>
    <message>
        <source>The tile goes from this dashboard; what it shows stays on the server.</source>
        <translation>Die Kachel wird von diesem Dashboard entfernt; was sie anzeigt, bleibt auf dem Server.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Loading the dashboard…</source>
        <translation>Dashboard wird geladen…</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server gave no reason.</source>
        <translation>Das Dashboard konnte nicht geladen werden, daher bleiben Änderungen auf diesem Gerät. Der Server hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server said: %1</source>
        <translation>Das Dashboard konnte nicht geladen werden, daher bleiben Änderungen auf diesem Gerät. Der Server meldete: %1</translation>
    </message>
    <message>
        <source>The connection was lost before the dashboard was loaded, so changes stay on this device.</source>
        <translation>Die Verbindung wurde unterbrochen, bevor das Dashboard geladen war, daher bleiben Änderungen auf diesem Gerät.</translation>
    </message>
    <message>
        <source>The server&apos;s answer with the dashboard could not be read, so changes stay on this device.</source>
        <translation>Die Antwort des Servers mit dem Dashboard konnte nicht gelesen werden, daher bleiben Änderungen auf diesem Gerät.</translation>
    </message>
    <message>
        <source>No tiles yet.</source>
        <translation>Noch keine Kacheln.</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It stays there unchanged, and changes made here stay on this device.</source>
        <translation>Das auf dem Server gespeicherte Dashboard konnte nicht gelesen werden. Es bleibt dort unverändert, und Änderungen hier bleiben auf diesem Gerät.</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while changes made here were not stored yet. Choose which one to keep.</source>
        <translation>Auf dem Server wurde ein anderes Dashboard gespeichert, während Änderungen hier noch nicht gespeichert waren. Wählen Sie, welches bleiben soll.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server gave no reason.</source>
        <translation>Der Server hat das Speichern des Dashboards abgelehnt, daher bleiben die Änderungen auf diesem Gerät. Der Server hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server said: %1</source>
        <translation>Der Server hat das Speichern des Dashboards abgelehnt, daher bleiben die Änderungen auf diesem Gerät. Der Server meldete: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</source>
        <translation>
            <numerusform>%n Kachel des auf dem Server gespeicherten Dashboards konnte nicht angezeigt werden. Das gespeicherte Dashboard bleibt dort unverändert, und hier vorgenommene Änderungen bleiben auf diesem Gerät.</numerusform>
            <numerusform>%n Kacheln des auf dem Server gespeicherten Dashboards konnten nicht angezeigt werden. Das gespeicherte Dashboard bleibt dort unverändert, und hier vorgenommene Änderungen bleiben auf diesem Gerät.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder holds %1 tiles, the most a folder can hold. Remove a tile from it to add another.</source>
        <translation>Dieser Ordner enthält %1 Kacheln, mehr kann ein Ordner nicht enthalten. Entfernen Sie eine Kachel daraus, um eine weitere hinzuzufügen.</translation>
    </message>
    <message>
        <source>The dashboard shows %1 tiles, the most it can show at once. Remove a tile to add another, or add it in a folder.</source>
        <translation>Das Dashboard zeigt %1 Kacheln, mehr kann es nicht auf einmal zeigen. Entfernen Sie eine Kachel, um eine weitere hinzuzufügen, oder fügen Sie sie in einem Ordner hinzu.</translation>
    </message>
    <message>
        <source>The dashboard holds %1 tiles with those in its folders, the most it can hold. Remove a tile to add another.</source>
        <translation>Das Dashboard enthält mit denen in seinen Ordnern %1 Kacheln, mehr kann es nicht enthalten. Entfernen Sie eine Kachel, um eine weitere hinzuzufügen.</translation>
    </message>
    <message>
        <source>Folders hold tiles at most %1 deep, and this folder lies deeper. Add the tile in a folder further out.</source>
        <translation>Ordner enthalten Kacheln höchstens %1 Ebenen tief, und dieser Ordner liegt tiefer. Fügen Sie die Kachel in einem weiter außen liegenden Ordner hinzu.</translation>
    </message>
    <message>
        <source>Folders nest at most %1 deep, so no folder can be added in this one. Add the folder further out.</source>
        <translation>Ordner lassen sich höchstens %1 Ebenen tief verschachteln, daher kann in diesem kein Ordner hinzugefügt werden. Fügen Sie den Ordner weiter außen hinzu.</translation>
    </message>
    <message>
        <source>This tile cannot be kept in the dashboard: the server gave what it shows no id.</source>
        <translation>Diese Kachel kann nicht im Dashboard bleiben: Der Server hat dem, was sie zeigt, keine Kennung gegeben.</translation>
    </message>
    <message>
        <source>With this tile the dashboard would take more than %1 MiB, the most it can hold. Remove a tile, or give this one a shorter name or address.</source>
        <translation>Mit dieser Kachel würde das Dashboard mehr als %1 MiB belegen, mehr kann es nicht fassen. Entfernen Sie eine Kachel, oder geben Sie dieser einen kürzeren Namen oder eine kürzere Adresse.</translation>
    </message>
    <message>
        <source>Nothing was replaced. %1</source>
        <extracomment>%1 says why the stored dashboard could not be loaded.</extracomment>
        <translation>Es wurde nichts ersetzt. %1</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Drag tiles to move them; add or remove tiles.</source>
        <translation>Ziehen Sie Kacheln, um sie zu verschieben; fügen Sie Kacheln hinzu oder entfernen Sie sie.</translation>
    </message>
    <message>
        <source>Add tile</source>
        <translation>Kachel hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Replace stored dashboard</source>
        <translation>Gespeichertes Dashboard ersetzen</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It is replaced with the one shown here, and every client of this server then shows this one.</source>
        <translation>Das auf dem Server gespeicherte Dashboard konnte nicht gelesen werden. Es wird durch das hier gezeigte ersetzt, und jeder Client dieses Servers zeigt danach dieses.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Choose dashboard</source>
        <translation>Dashboard wählen</translation>
    </message>
    <message>
        <source>Keep which dashboard?</source>
        <translation>Welches Dashboard behalten?</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while the changes made here were not stored yet. Keep this device&apos;s dashboard and store it over the server&apos;s, or take the server&apos;s and drop the changes made here.</source>
        <translation>Auf dem Server wurde ein anderes Dashboard gespeichert, während die Änderungen hier noch nicht gespeichert waren. Behalten Sie das Dashboard dieses Geräts und speichern Sie es über das des Servers, oder übernehmen Sie das des Servers und verwerfen Sie die Änderungen hier.</translation>
    </message>
    <message>
        <source>Keep this device&apos;s</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Vom Server übernehmen</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.</source>
        <translation>
            <numerusform>%n Kachel des auf dem Server gespeicherten Dashboards kann hier nicht angezeigt werden. Wird es durch das hier gezeigte ersetzt, verschwindet sie vom Server, und jeder Client dieses Servers zeigt dann dieses.</numerusform>
            <numerusform>%n Kacheln des auf dem Server gespeicherten Dashboards können hier nicht angezeigt werden. Wird es durch das hier gezeigte ersetzt, verschwinden sie vom Server, und jeder Client dieses Servers zeigt dann dieses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Erneut anfragen</translation>
    </message>
    <message>
        <source>Reading the dashboard stored on the server, to say what replacing it takes from there…</source>
        <translation>Das auf dem Server gespeicherte Dashboard wird gelesen, um zu sagen, was das Ersetzen dort entfernt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>%1 — still to come</source>
        <translation>%1 – steht noch bevor</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 – in der Vergangenheit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Entwicklerwerkzeuge</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Serveradressen</translation>
    </message>
    <message>
        <source>The server reports no address on its local network.</source>
        <translation>Der Server meldet keine Adresse in seinem lokalen Netzwerk.</translation>
    </message>
    <message>
        <source>Debug interface</source>
        <translation>Debug-Oberfläche</translation>
    </message>
    <message>
        <source>The debug server is on.</source>
        <translation>Der Debug-Server ist eingeschaltet.</translation>
    </message>
    <message>
        <source>The debug server is off. Switch it on in the server configuration to reach the debug interface.</source>
        <translation>Der Debug-Server ist ausgeschaltet. Schalten Sie ihn in der Serverkonfiguration ein, um die Debug-Oberfläche zu erreichen.</translation>
    </message>
    <message>
        <source>The server&apos;s address is not known yet.</source>
        <translation>Die Adresse des Servers ist noch nicht bekannt.</translation>
    </message>
    <message>
        <source>The server has no web server to offer it on. Add one in the server configuration.</source>
        <translation>Der Server hat keinen Webserver, über den er sie anbieten kann. Fügen Sie in der Serverkonfiguration einen hinzu.</translation>
    </message>
    <message>
        <source>Open in a browser on the server&apos;s network:</source>
        <translation>In einem Browser im Netzwerk des Servers öffnen:</translation>
    </message>
    <message>
        <source>Open the debug interface</source>
        <translation>Debug-Oberfläche öffnen</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>Serverkonfiguration</translation>
    </message>
    <message>
        <source>Loading the server&apos;s addresses…</source>
        <translation>Die Adressen des Servers werden geladen…</translation>
    </message>
</context>
<context>
    <name>EnergyConsumersPage</name>
    <message>
        <source>Every consumer is hidden from the energy view.</source>
        <translation>Alle Verbraucher sind in der Energieansicht ausgeblendet.</translation>
    </message>
    <message>
        <source>No consumers measure their power.</source>
        <translation>Kein Verbraucher misst seine Leistung.</translation>
    </message>
    <message>
        <source>Consumers in the energy view</source>
        <translation>Verbraucher in der Energieansicht</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <translation>Der Server hat die Änderung nicht angenommen.</translation>
    </message>
    <message>
        <source>Show in the energy view</source>
        <translation>In der Energieansicht anzeigen</translation>
    </message>
    <message>
        <source>Hide from the energy view</source>
        <translation>In der Energieansicht ausblenden</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 aktuell</translation>
    </message>
    <message>
        <source>Loading the consumers&apos; power…</source>
        <translation>Die Leistung der Verbraucher wird geladen…</translation>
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
        <translation>Erzeugt %1</translation>
    </message>
    <message>
        <source>Not producing</source>
        <translation>Keine Erzeugung</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Bezieht %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Speist %1 ein</translation>
    </message>
    <message>
        <source>No exchange</source>
        <translation>Kein Austausch</translation>
    </message>
    <message>
        <source>Charging %1</source>
        <translation>Lädt %1</translation>
    </message>
    <message>
        <source>Discharging %1</source>
        <translation>Entlädt %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Using %1</source>
        <translation>Verbraucht %1</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Solar</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Haus</translation>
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
        <translation>Haus</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Solar</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Touch the chart to see a sample.</source>
        <translation>Tippen Sie auf das Diagramm, um einen Messwert zu sehen.</translation>
    </message>
    <message>
        <source>Select a point on the chart to see its values.</source>
        <translation>Wählen Sie einen Punkt im Diagramm, um seine Werte zu sehen.</translation>
    </message>
    <message>
        <source>Energy per period</source>
        <translation>Energie pro Zeitraum</translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation>Verbraucht</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Erzeugt</translation>
    </message>
    <message>
        <source>From grid</source>
        <translation>Aus dem Netz</translation>
    </message>
    <message>
        <source>To grid</source>
        <translation>Ins Netz</translation>
    </message>
    <message>
        <source>Loading the energy history…</source>
        <translation>Der Energieverlauf wird geladen…</translation>
    </message>
</context>
<context>
    <name>EnergyManager</name>
    <message>
        <source>The root meter could not be loaded.</source>
        <translation>Der Hauptzähler konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The power balance could not be loaded.</source>
        <translation>Die Leistungsbilanz konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>EnergyNowPage</name>
    <message>
        <source>Power now</source>
        <translation>Aktuelle Leistung</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Solar</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>No power flows</source>
        <translation>Kein Energiefluss</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Consumed in total</source>
        <translation>Insgesamt verbraucht</translation>
    </message>
    <message>
        <source>Produced in total</source>
        <translation>Insgesamt erzeugt</translation>
    </message>
    <message>
        <source>Taken from the grid</source>
        <translation>Aus dem Netz bezogen</translation>
    </message>
    <message>
        <source>Returned to the grid</source>
        <translation>Ins Netz eingespeist</translation>
    </message>
    <message>
        <source>Root meter</source>
        <translation>Hauptzähler</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Keiner ausgewählt</translation>
    </message>
    <message>
        <source>Choose another meter</source>
        <translation>Anderen Zähler wählen</translation>
    </message>
    <message>
        <source>Make %1 the root meter</source>
        <translation>%1 zum Hauptzähler machen</translation>
    </message>
    <message>
        <source>Loading the power balance…</source>
        <translation>Die Leistungsbilanz wird geladen…</translation>
    </message>
    <message>
        <source>Loading the root meter…</source>
        <translation>Der Hauptzähler wird geladen…</translation>
    </message>
</context>
<context>
    <name>EnergyPeriodBar</name>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Gewählter Zeitraum</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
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
        <translation>bezieht %1</translation>
    </message>
    <message>
        <source>exporting %1</source>
        <translation>speist %1 ein</translation>
    </message>
    <message>
        <source>no exchange</source>
        <translation>kein Austausch</translation>
    </message>
    <message>
        <source>charging %1</source>
        <translation>lädt %1</translation>
    </message>
    <message>
        <source>discharging %1</source>
        <translation>entlädt %1</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>%1: home %2, solar %3, grid %4, battery %5</source>
        <translation>%1: Haus %2, Solar %3, Netz %4, Batterie %5</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>not loaded</source>
        <translation>nicht geladen</translation>
    </message>
</context>
<context>
    <name>EnergyTexts</name>
    <message>
        <source>a value is missing.</source>
        <translation>ein Wert fehlt.</translation>
    </message>
    <message>
        <source>a value is not valid.</source>
        <translation>ein Wert ist ungültig.</translation>
    </message>
    <message>
        <source>the whole history</source>
        <translation>den gesamten Verlauf</translation>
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
            <numerusform>%n weiterer Zeitraum</numerusform>
            <numerusform>%n weitere Zeiträume</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy of %1 could not be loaded. %2</source>
        <translation>Die Energie für %1 konnte nicht geladen werden. %2</translation>
    </message>
</context>
<context>
    <name>EnergyView</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Consumers</source>
        <translation>Verbraucher</translation>
    </message>
    <message>
        <source>This server keeps no energy history, so history is not available here. The live values stay in view.</source>
        <translation>Dieser Server speichert keinen Energieverlauf, daher ist hier kein Verlauf verfügbar. Die Live-Werte bleiben sichtbar.</translation>
    </message>
</context>
<context>
    <name>EvDashManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Die Konten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>List the accounts</source>
        <translation>Konten auflisten</translation>
    </message>
    <message>
        <source>Whether the dashboard is on could not be loaded.</source>
        <translation>Ob das Dashboard eingeschaltet ist, konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Read whether the dashboard is on</source>
        <translation>Lesen, ob das Dashboard eingeschaltet ist</translation>
    </message>
</context>
<context>
    <name>EvDashSettingsPage</name>
    <message>
        <source>EV dashboard</source>
        <translation>E-Auto-Dashboard</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Offer the EV dashboard on the local network</source>
        <translation>E-Auto-Dashboard im lokalen Netzwerk anbieten</translation>
    </message>
    <message>
        <source>Switch the dashboard on</source>
        <translation>Dashboard einschalten</translation>
    </message>
    <message>
        <source>Switch the dashboard off</source>
        <translation>Dashboard ausschalten</translation>
    </message>
    <message>
        <source>Reached in a browser on the local network at the server&apos;s address %1.</source>
        <translation>Erreichbar in einem Browser im lokalen Netzwerk unter der Serveradresse %1.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>No account may log in to the dashboard yet.</source>
        <translation>Noch darf sich kein Konto beim Dashboard anmelden.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message>
        <source>Remove the account “%1”? It can no longer log in to the dashboard.</source>
        <translation>Konto „%1“ entfernen? Es kann sich dann nicht mehr beim Dashboard anmelden.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>New dashboard account</source>
        <translation>Neues Dashboard-Konto</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>EvDashTexts</name>
    <message>
        <source>There is an account of that name already.</source>
        <translation>Es gibt bereits ein Konto mit diesem Namen.</translation>
    </message>
    <message>
        <source>There is no such account on the server.</source>
        <translation>Auf dem Server gibt es kein solches Konto.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Der Server akzeptiert dieses Passwort nicht. Wählen Sie ein längeres oder sichereres.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Der Server konnte „%1“ nicht ausführen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server refused “%1”.</source>
        <translation>Der Server hat „%1“ abgelehnt.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>Loading favourites…</source>
        <translation>Favoriten werden geladen…</translation>
    </message>
    <message>
        <source>No favourites yet. A thing&apos;s menu in the list of things (a long press or a right click) makes it one.</source>
        <translation>Noch keine Favoriten. Über das Menü eines Geräts in der Geräteliste (lange drücken oder Rechtsklick) machen Sie es zu einem Favoriten.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>FolderTile</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n Kachel</numerusform>
            <numerusform>%n Kacheln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphTile</name>
    <message>
        <source>State not found</source>
        <translation>Zustand nicht gefunden</translation>
    </message>
</context>
<context>
    <name>GroupPage</name>
    <message>
        <source>This group has no things any more.</source>
        <translation>Diese Gruppe enthält keine Geräte mehr.</translation>
    </message>
    <message>
        <source>Loading the group…</source>
        <translation>Die Gruppe wird geladen…</translation>
    </message>
</context>
<context>
    <name>GroupsPage</name>
    <message>
        <source>No groups yet. Make one with the button below, or from a thing&apos;s menu in the list of things.</source>
        <translation>Noch keine Gruppen. Erstellen Sie eine mit der Schaltfläche unten oder über das Menü eines Geräts in der Geräteliste.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Loading groups…</source>
        <translation>Gruppen werden geladen…</translation>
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
        <translation>Zeitraum wählen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>The period must end after it begins.</source>
        <translation>Der Zeitraum muss nach seinem Beginn enden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HostView</name>
    <message>
        <source>The address given on the command line, %1, is no server address.</source>
        <translation>Die in der Befehlszeile angegebene Adresse %1 ist keine Serveradresse.</translation>
    </message>
    <message>
        <source>The server at %1 is not the one saved here: it answered as %2. That address was removed from the saved server; the server may have moved or been replaced.</source>
        <translation>Der Server unter %1 ist nicht der hier gespeicherte: Er hat sich als %2 gemeldet. Diese Adresse wurde aus dem gespeicherten Server entfernt; der Server ist möglicherweise umgezogen oder wurde ersetzt.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, but this program needs at least version %2. Please update the server.</source>
        <translation>Dieser Server verwendet die Protokollversion %1, dieses Programm benötigt aber mindestens Version %2. Bitte aktualisieren Sie den Server.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, which is newer than this program supports (up to %2). Please update this program.</source>
        <translation>Dieser Server verwendet die Protokollversion %1, die neuer ist, als dieses Programm unterstützt (bis %2). Bitte aktualisieren Sie dieses Programm.</translation>
    </message>
</context>
<context>
    <name>IOLinkDialog</name>
    <message>
        <source>Link “%1”</source>
        <translation>„%1“ verknüpfen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Follows</source>
        <translation>Folgt</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Steuert</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>No other thing has a matching state.</source>
        <translation>Kein anderes Gerät hat einen passenden Zustand.</translation>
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
    <name>InterfacePage</name>
    <message>
        <source>None of these things can do that.</source>
        <translation>Keines dieser Geräte kann das.</translation>
    </message>
    <message>
        <source>Some on</source>
        <translation>Einige an</translation>
    </message>
    <message>
        <source>None on</source>
        <translation>Keines an</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>There are no things of this kind any more.</source>
        <translation>Es gibt keine Geräte dieser Art mehr.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop charging?</source>
        <translation>Laden beenden?</translation>
    </message>
    <message numerus="yes">
        <source>%n charger(s) will stop charging now. Each charges again once switched on.</source>
        <translation>
            <numerusform>%n Wallbox beendet jetzt das Laden. Sie lädt wieder, sobald sie eingeschaltet wird.</numerusform>
            <numerusform>%n Wallboxen beenden jetzt das Laden. Jede lädt wieder, sobald sie eingeschaltet wird.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Laden beenden</translation>
    </message>
    <message>
        <source>Switch all on</source>
        <translation>Alle einschalten</translation>
    </message>
    <message>
        <source>Switch all off</source>
        <translation>Alle ausschalten</translation>
    </message>
</context>
<context>
    <name>Interfaces</name>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Finger</translation>
    </message>
    <message>
        <source>Access control systems</source>
        <translation>Zutrittskontrollsysteme</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Zutritt gewährt</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zutritt verweigert</translation>
    </message>
    <message>
        <source>Connectable things</source>
        <translation>Verbindbare Geräte</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connected changed</source>
        <translation>Verbindung geändert</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Gateways</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>User is logged in</source>
        <translation>Benutzer ist angemeldet</translation>
    </message>
    <message>
        <source>User login changed</source>
        <translation>Benutzeranmeldung geändert</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Simple closables</source>
        <translation>Einfache schließbare Geräte</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closables</source>
        <translation>Schließbare Geräte</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Awnings</source>
        <translation>Markisen</translation>
    </message>
    <message>
        <source>Barcode scanners</source>
        <translation>Barcode-Scanner</translation>
    </message>
    <message>
        <source>Code scanned</source>
        <translation>Code gescannt</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Battery powered devices</source>
        <translation>Batteriebetriebene Geräte</translation>
    </message>
    <message>
        <source>Battery level is critical</source>
        <translation>Batteriestand ist kritisch</translation>
    </message>
    <message>
        <source>Battery level entered critical state</source>
        <translation>Batteriestand wurde kritisch</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Batteriestand</translation>
    </message>
    <message>
        <source>Battery level changed</source>
        <translation>Batteriestand geändert</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Charging started or stopped</source>
        <translation>Laden gestartet oder beendet</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Entlädt</translation>
    </message>
    <message>
        <source>Discharging started or stopped</source>
        <translation>Entladen gestartet oder beendet</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>Angesteckt</translation>
    </message>
    <message>
        <source>Plugged in or out</source>
        <translation>Angesteckt oder abgezogen</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Jalousien</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>Taste gedrückt</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Reinigungsroboter</translation>
    </message>
    <message>
        <source>Robot state</source>
        <translation>Roboterstatus</translation>
    </message>
    <message>
        <source>Robot state changed</source>
        <translation>Roboterstatus geändert</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Reinigung starten</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>Reinigung beenden</translation>
    </message>
    <message>
        <source>Pause cleaning</source>
        <translation>Reinigung pausieren</translation>
    </message>
    <message>
        <source>Return to base</source>
        <translation>Zur Basis zurückkehren</translation>
    </message>
    <message>
        <source>Closable sensors</source>
        <translation>Öffnungssensoren</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Opened or closed</source>
        <translation>Geöffnet oder geschlossen</translation>
    </message>
    <message>
        <source>CO sensor</source>
        <translation>CO-Sensor</translation>
    </message>
    <message>
        <source>CO level</source>
        <translation>CO-Wert</translation>
    </message>
    <message>
        <source>CO level changed</source>
        <translation>CO-Wert geändert</translation>
    </message>
    <message>
        <source>CO2 sensor</source>
        <translation>CO2-Sensor</translation>
    </message>
    <message>
        <source>CO2 level</source>
        <translation>CO2-Wert</translation>
    </message>
    <message>
        <source>CO2 level changed</source>
        <translation>CO2-Wert geändert</translation>
    </message>
    <message>
        <source>Flammable gas sensor</source>
        <translation>Sensor für brennbare Gase</translation>
    </message>
    <message>
        <source>Flammable gas level</source>
        <translation>Wert brennbarer Gase</translation>
    </message>
    <message>
        <source>Flammable gas level changed</source>
        <translation>Wert brennbarer Gase geändert</translation>
    </message>
    <message>
        <source>Powered things</source>
        <translation>Schaltbare Geräte</translation>
    </message>
    <message>
        <source>Thing is turned on</source>
        <translation>Gerät ist eingeschaltet</translation>
    </message>
    <message>
        <source>A thing is turned on or off</source>
        <translation>Ein Gerät wird ein- oder ausgeschaltet</translation>
    </message>
    <message>
        <source>Turn things on or off</source>
        <translation>Geräte ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lampen</translation>
    </message>
    <message>
        <source>Light is turned on</source>
        <translation>Lampe ist eingeschaltet</translation>
    </message>
    <message>
        <source>A light is turned on or off</source>
        <translation>Eine Lampe wird ein- oder ausgeschaltet</translation>
    </message>
    <message>
        <source>Turn lights on or off</source>
        <translation>Lampen ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Dimmable lights</source>
        <translation>Dimmbare Lampen</translation>
    </message>
    <message>
        <source>Light&apos;s brightness is</source>
        <translation>Helligkeit der Lampe ist</translation>
    </message>
    <message>
        <source>A light&apos;s brightness has changed</source>
        <translation>Die Helligkeit einer Lampe hat sich geändert</translation>
    </message>
    <message>
        <source>Set lights brightness</source>
        <translation>Helligkeit der Lampen einstellen</translation>
    </message>
    <message>
        <source>Color temperature light</source>
        <translation>Lampe mit Farbtemperatur</translation>
    </message>
    <message>
        <source>Lights color temperature is</source>
        <translation>Farbtemperatur der Lampen ist</translation>
    </message>
    <message>
        <source>A lights color temperature has changed</source>
        <translation>Die Farbtemperatur einer Lampe hat sich geändert</translation>
    </message>
    <message>
        <source>Set lights color temperature</source>
        <translation>Farbtemperatur der Lampen einstellen</translation>
    </message>
    <message>
        <source>Color lights</source>
        <translation>Farbige Lampen</translation>
    </message>
    <message>
        <source>Light&apos;s color is</source>
        <translation>Farbe der Lampe ist</translation>
    </message>
    <message>
        <source>A light&apos;s color has changed</source>
        <translation>Die Farbe einer Lampe hat sich geändert</translation>
    </message>
    <message>
        <source>Set lights color</source>
        <translation>Farbe der Lampen einstellen</translation>
    </message>
    <message>
        <source>Conductivity sensors</source>
        <translation>Leitfähigkeitssensoren</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>Leitfähigkeit</translation>
    </message>
    <message>
        <source>Conductivity changed</source>
        <translation>Leitfähigkeit geändert</translation>
    </message>
    <message>
        <source>Daylight sensors</source>
        <translation>Tageslichtsensoren</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Daylight changed</source>
        <translation>Tageslicht geändert</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Türklingeln</translation>
    </message>
    <message>
        <source>Doorbell pressed</source>
        <translation>Türklingel gedrückt</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Wallboxen</translation>
    </message>
    <message>
        <source>EV charger</source>
        <translation>Wallbox</translation>
    </message>
    <message>
        <source>Charging changed</source>
        <translation>Laden gestartet oder beendet</translation>
    </message>
    <message>
        <source>Enable charging</source>
        <translation>Laden aktivieren</translation>
    </message>
    <message>
        <source>Current power</source>
        <translation>Aktuelle Leistung</translation>
    </message>
    <message>
        <source>Current power changed</source>
        <translation>Aktuelle Leistung geändert</translation>
    </message>
    <message>
        <source>Electric cars</source>
        <translation>Elektroautos</translation>
    </message>
    <message>
        <source>Closable things</source>
        <translation>Schließbare Geräte</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>In Bewegung</translation>
    </message>
    <message>
        <source>Moving changed</source>
        <translation>Bewegung geändert</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Heating enabled</source>
        <translation>Heizung aktiviert</translation>
    </message>
    <message>
        <source>Heating enabled changed</source>
        <translation>Heizung aktiviert/deaktiviert</translation>
    </message>
    <message>
        <source>Enable heating</source>
        <translation>Heizung aktivieren</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozentwert</translation>
    </message>
    <message>
        <source>Percentage changed</source>
        <translation>Prozentwert geändert</translation>
    </message>
    <message>
        <source>Set percentage</source>
        <translation>Prozentwert einstellen</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Cooling enabled</source>
        <translation>Kühlung aktiviert</translation>
    </message>
    <message>
        <source>Cooling enabled changed</source>
        <translation>Kühlung aktiviert/deaktiviert</translation>
    </message>
    <message>
        <source>Enable cooling</source>
        <translation>Kühlung aktivieren</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Media controllers</source>
        <translation>Mediensteuerungen</translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation>Wiedergabe starten</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Pause playback</source>
        <translation>Wiedergabe pausieren</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Zurückspringen</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Weiterspringen</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Schneller Vorlauf</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>Schneller Rücklauf</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Shuffle changed</source>
        <translation>Zufallswiedergabe geändert</translation>
    </message>
    <message>
        <source>Set shuffle</source>
        <translation>Zufallswiedergabe einstellen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Repeat changed</source>
        <translation>Wiederholung geändert</translation>
    </message>
    <message>
        <source>Set repeat</source>
        <translation>Wiederholung einstellen</translation>
    </message>
    <message>
        <source>Navigation pad</source>
        <translation>Navigationstasten</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigieren</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Navigation pad with menu</source>
        <translation>Navigationstasten mit Menü</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Rollläden</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Smart Meter</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Smart Meter</translation>
    </message>
    <message>
        <source>Total energy consumed</source>
        <translation>Insgesamt verbrauchte Energie</translation>
    </message>
    <message>
        <source>Total consumed energy changed</source>
        <translation>Insgesamt verbrauchte Energie geändert</translation>
    </message>
    <message>
        <source>Total energy produced</source>
        <translation>Insgesamt erzeugte Energie</translation>
    </message>
    <message>
        <source>Total produced energy changed</source>
        <translation>Insgesamt erzeugte Energie geändert</translation>
    </message>
    <message>
        <source>User access control systems</source>
        <translation>Benutzer-Zutrittskontrollsysteme</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Users changed</source>
        <translation>Benutzer geändert</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Benutzer entfernen</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Fingerabdruckleser</translation>
    </message>
    <message>
        <source>Garage doors</source>
        <translation>Garagentore</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Betätigen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>State changed</source>
        <translation>Zustand geändert</translation>
    </message>
    <message>
        <source>Intermediate position</source>
        <translation>Zwischenposition</translation>
    </message>
    <message>
        <source>Intermediate position changed</source>
        <translation>Zwischenposition geändert</translation>
    </message>
    <message>
        <source>Humidity sensors</source>
        <translation>Feuchtigkeitssensoren</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Luftfeuchtigkeit</translation>
    </message>
    <message>
        <source>Humidity changed</source>
        <translation>Luftfeuchtigkeit geändert</translation>
    </message>
    <message>
        <source>Incoming events</source>
        <translation>Eingehende Ereignisse</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Bewässerung</translation>
    </message>
    <message>
        <source>Light sensors</source>
        <translation>Lichtsensoren</translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation>Lichtstärke</translation>
    </message>
    <message>
        <source>Light intensity changed</source>
        <translation>Lichtstärke geändert</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Long pressed</source>
        <translation>Lange gedrückt</translation>
    </message>
    <message>
        <source>Media sources</source>
        <translation>Medienquellen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title changed</source>
        <translation>Titel geändert</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Artist changed</source>
        <translation>Interpret geändert</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Collection changed</source>
        <translation>Album geändert</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Artwork changed</source>
        <translation>Cover geändert</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Mediaplayer</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <source>Playback status changed</source>
        <translation>Wiedergabestatus geändert</translation>
    </message>
    <message>
        <source>Set playback status</source>
        <translation>Wiedergabestatus einstellen</translation>
    </message>
    <message>
        <source>Moisture sensors</source>
        <translation>Feuchtesensoren</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Moisture changed</source>
        <translation>Feuchte geändert</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Button name</source>
        <translation>Tastenname</translation>
    </message>
    <message>
        <source>Noise sensors</source>
        <translation>Geräuschsensoren</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Geräuschpegel</translation>
    </message>
    <message>
        <source>Noise level changed</source>
        <translation>Geräuschpegel geändert</translation>
    </message>
    <message>
        <source>Notification services</source>
        <translation>Benachrichtigungsdienste</translation>
    </message>
    <message>
        <source>Message body</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>Send notification</source>
        <translation>Benachrichtigung senden</translation>
    </message>
    <message>
        <source>Outgoing events</source>
        <translation>Ausgehende Ereignisse</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslösen</translation>
    </message>
    <message>
        <source>Power sockets</source>
        <translation>Steckdosen</translation>
    </message>
    <message>
        <source>Powered</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>Turned on/off</source>
        <translation>Ein-/ausgeschaltet</translation>
    </message>
    <message>
        <source>Turn on/off</source>
        <translation>Ein-/ausschalten</translation>
    </message>
    <message>
        <source>Power switches</source>
        <translation>Netzschalter</translation>
    </message>
    <message>
        <source>Presence sensors</source>
        <translation>Anwesenheitssensoren</translation>
    </message>
    <message>
        <source>Is present</source>
        <translation>Ist anwesend</translation>
    </message>
    <message>
        <source>Presence changed</source>
        <translation>Anwesenheit geändert</translation>
    </message>
    <message>
        <source>Vibration sensors</source>
        <translation>Vibrationssensoren</translation>
    </message>
    <message>
        <source>Vibration detected</source>
        <translation>Vibration erkannt</translation>
    </message>
    <message>
        <source>Pressure sensors</source>
        <translation>Drucksensoren</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Pressure changed</source>
        <translation>Druck geändert</translation>
    </message>
    <message>
        <source>Smart locks</source>
        <translation>Smart Locks</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <translation>Entriegeln</translation>
    </message>
    <message>
        <source>Temperature sensors</source>
        <translation>Temperatursensoren</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature has changed</source>
        <translation>Temperatur hat sich geändert</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Thermostate</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <source>Target temperature changed</source>
        <translation>Solltemperatur geändert</translation>
    </message>
    <message>
        <source>Set target temperature</source>
        <translation>Solltemperatur einstellen</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation>Luftstrom</translation>
    </message>
    <message>
        <source>Air flow rate changed</source>
        <translation>Luftstrom geändert</translation>
    </message>
    <message>
        <source>Set air flow rate</source>
        <translation>Luftstrom einstellen</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschaltung</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stummschaltung geändert</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Volume changed</source>
        <translation>Lautstärke geändert</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Lautstärke einstellen</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Lautstärke erhöhen</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Lautstärke verringern</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Weather condition</source>
        <translation>Wetterlage</translation>
    </message>
    <message>
        <source>Weather condition changed</source>
        <translation>Wetterlage geändert</translation>
    </message>
    <message>
        <source>Weather description</source>
        <translation>Wetterbeschreibung</translation>
    </message>
    <message>
        <source>Weather description changed</source>
        <translation>Wetterbeschreibung geändert</translation>
    </message>
    <message>
        <source>Temperature changed</source>
        <translation>Temperatur geändert</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Wind speed changed</source>
        <translation>Windgeschwindigkeit geändert</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>Wind direction changed</source>
        <translation>Windrichtung geändert</translation>
    </message>
    <message>
        <source>Wind speed sensors</source>
        <translation>Windsensoren</translation>
    </message>
    <message>
        <source>Wireless devices</source>
        <translation>Drahtlose Geräte</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Signalstärke</translation>
    </message>
    <message>
        <source>Signal strength changed</source>
        <translation>Signalstärke geändert</translation>
    </message>
    <message>
        <source>Water sensors</source>
        <translation>Wassersensoren</translation>
    </message>
    <message>
        <source>Water detected</source>
        <translation>Wasser erkannt</translation>
    </message>
    <message>
        <source>Water detected changed</source>
        <translation>Wassererkennung geändert</translation>
    </message>
    <message>
        <source>Fire sensors</source>
        <translation>Brandmelder</translation>
    </message>
    <message>
        <source>Fire detected</source>
        <translation>Feuer erkannt</translation>
    </message>
    <message>
        <source>Fire detected changed</source>
        <translation>Feuererkennung geändert</translation>
    </message>
</context>
<context>
    <name>IrrigationOneShot</name>
    <message>
        <source>Water once</source>
        <translation>Einmal bewässern</translation>
    </message>
    <message>
        <source>Cancel the watering</source>
        <translation>Bewässerung abbrechen</translation>
    </message>
    <message>
        <source>The watering %1 is removed from the server and does not take place.</source>
        <translation>Die Bewässerung %1 wird vom Server entfernt und findet nicht statt.</translation>
    </message>
    <message>
        <source>No watering is planned.</source>
        <translation>Keine Bewässerung geplant.</translation>
    </message>
    <message>
        <source>A watering whose time is not known here</source>
        <translation>Eine Bewässerung, deren Zeit hier nicht bekannt ist</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Plan a watering…</source>
        <translation>Bewässerung planen…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginnt</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, so it was removed again: it does not take place.</source>
        <translation>Die Bewässerung konnte nicht bei diesem Gerät eingetragen werden und wurde deshalb wieder entfernt: Sie findet nicht statt.</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, nor removed again: it still takes place. Remove the rule “%1” in the rules to stop it.</source>
        <translation>Die Bewässerung konnte weder bei diesem Gerät eingetragen noch wieder entfernt werden: Sie findet trotzdem statt. Entfernen Sie die Regel „%1“ unter den Regeln, um sie zu verhindern.</translation>
    </message>
    <message>
        <source>Loading the planned waterings…</source>
        <translation>Die geplanten Bewässerungen werden geladen…</translation>
    </message>
    <message>
        <source>Loading when this watering takes place…</source>
        <translation>Wann diese Bewässerung stattfindet, wird geladen…</translation>
    </message>
    <message>
        <source>When this watering takes place could not be loaded.</source>
        <translation>Wann diese Bewässerung stattfindet, konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Erneut anfragen</translation>
    </message>
</context>
<context>
    <name>JsonRpcClient</name>
    <message>
        <source>Something answers at this address, but not as a home server. Check the address and the port.</source>
        <translation>Unter dieser Adresse antwortet etwas, aber nicht als Heimserver. Prüfen Sie Adresse und Port.</translation>
    </message>
    <message>
        <source>The server sent more data at once than this program accepts. The connection was closed; it is tried again later.</source>
        <translation>Der Server hat auf einmal mehr Daten gesendet, als dieses Programm annimmt. Die Verbindung wurde getrennt; später wird es erneut versucht.</translation>
    </message>
    <message>
        <source>The server refused to start a session. It is tried again later.</source>
        <translation>Der Server hat den Start einer Sitzung abgelehnt. Später wird es erneut versucht.</translation>
    </message>
    <message>
        <source>The server did not say which server it is, so it cannot be trusted. It is tried again later.</source>
        <translation>Der Server hat nicht angegeben, welcher Server er ist, daher kann ihm nicht vertraut werden. Später wird es erneut versucht.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed. Connect again only once you have checked and trusted the new certificate.</source>
        <translation>Das Zertifikat des Servers hat sich geändert. Verbinden Sie sich erst wieder, wenn Sie das neue Zertifikat geprüft und ihm vertraut haben.</translation>
    </message>
    <message>
        <source>This encrypted connection shows a certificate never seen for this server before. Its sign-in is sent only once you have checked and trusted the certificate.</source>
        <translation>Diese verschlüsselte Verbindung zeigt ein Zertifikat, das für diesen Server noch nie gesehen wurde. Die Anmeldedaten werden erst gesendet, wenn Sie das Zertifikat geprüft und ihm vertraut haben.</translation>
    </message>
    <message>
        <source>The server did not answer in time. The connection was closed; it is tried again.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet. Die Verbindung wurde getrennt; es wird erneut versucht.</translation>
    </message>
    <message>
        <source>This device cannot vouch for the server&apos;s certificate. %1 Nothing is connected unless you check and trust the certificate.</source>
        <translation>Dieses Gerät kann die Echtheit des Serverzertifikats nicht bestätigen. %1 Es wird keine Verbindung hergestellt, solange Sie das Zertifikat nicht prüfen und ihm vertrauen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden, daher können seine Geräte nicht angezeigt werden. Die Verbindung wurde getrennt; es wird erneut versucht.</translation>
    </message>
    <message>
        <source>The server refused to list its things, so they cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Der Server hat sich geweigert, seine Geräte aufzulisten, daher können sie nicht angezeigt werden. Die Verbindung wurde getrennt; es wird erneut versucht.</translation>
    </message>
</context>
<context>
    <name>LinkSecurity</name>
    <message>
        <source>Encrypted. The server&apos;s certificate is the one remembered for it.</source>
        <translation>Verschlüsselt. Das Zertifikat des Servers ist das für ihn gespeicherte.</translation>
    </message>
    <message>
        <source>Encrypted. The server&apos;s certificate was remembered at this first connection.</source>
        <translation>Verschlüsselt. Das Zertifikat des Servers wurde bei dieser ersten Verbindung gespeichert.</translation>
    </message>
    <message>
        <source>Not encrypted. Others on the network can read and change what is sent.</source>
        <translation>Nicht verschlüsselt. Andere im Netzwerk können mitlesen und ändern, was gesendet wird.</translation>
    </message>
    <message>
        <source>Through a remote proxy: encrypted only as far as the proxy, which sees the whole session. The server&apos;s certificate is not checked.</source>
        <translation>Über einen Remote-Proxy: nur bis zum Proxy verschlüsselt, der die ganze Sitzung sieht. Das Zertifikat des Servers wird nicht geprüft.</translation>
    </message>
    <message>
        <source>Through a remote proxy, not encrypted.</source>
        <translation>Über einen Remote-Proxy, nicht verschlüsselt.</translation>
    </message>
</context>
<context>
    <name>ListFetches</name>
    <message>
        <source>The server refused it without giving a reason.</source>
        <translation>Der Server hat es ohne Angabe von Gründen abgelehnt.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Es besteht keine Verbindung zum Server.</translation>
    </message>
    <message>
        <source>The server refused it: %1</source>
        <translation>Der Server hat es abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered.</source>
        <translation>Die Verbindung ging verloren, bevor der Server geantwortet hat.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ListPlaceholder</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Erneut anfragen</translation>
    </message>
    <message>
        <source>The server does not offer this.</source>
        <translation>Der Server bietet dies nicht an.</translation>
    </message>
</context>
<context>
    <name>ListenerDialog</name>
    <message>
        <source>Save listener</source>
        <translation>Listener speichern</translation>
    </message>
    <message>
        <source>New listener</source>
        <translation>Neuer Listener</translation>
    </message>
    <message>
        <source>Edit listener</source>
        <translation>Listener bearbeiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Verschlüsselt (TLS)</translation>
    </message>
    <message>
        <source>Clients connected through this listener lose their connection when it is saved.</source>
        <translation>Clients, die über diesen Listener verbunden sind, verlieren beim Speichern ihre Verbindung.</translation>
    </message>
    <message>
        <source>Another listener of the server uses port %1 already.</source>
        <translation>Ein anderer Listener des Servers verwendet Port %1 bereits.</translation>
    </message>
</context>
<context>
    <name>ListenerSection</name>
    <message>
        <source>Delete %1:%2</source>
        <translation>%1:%2 löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>No login</source>
        <translation>Keine Anmeldung</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>verschlüsselt</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>nicht verschlüsselt</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>Stellt %1 bereit</translation>
    </message>
    <message>
        <source>This app is connected through it.</source>
        <translation>Diese App ist darüber verbunden.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete listener</source>
        <translation>Listener löschen</translation>
    </message>
    <message>
        <source>Delete the listener on %1:%2? Clients connected through it lose their connection, and nothing can reach the server there any more.</source>
        <translation>Listener auf %1:%2 löschen? Darüber verbundene Clients verlieren ihre Verbindung, und dort kann niemand mehr den Server erreichen.</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, encrypted, path “%2”</source>
        <translation>Hinter einem Proxy auf Port %1, verschlüsselt, Pfad „%2“</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, not encrypted, path “%2”</source>
        <translation>Hinter einem Proxy auf Port %1, nicht verschlüsselt, Pfad „%2“</translation>
    </message>
</context>
<context>
    <name>ListenerTexts</name>
    <message>
        <source>the server does not have it (any more).</source>
        <translation>der Server hat ihn nicht (mehr).</translation>
    </message>
    <message>
        <source>the port cannot be used.</source>
        <translation>der Port kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>the address is not valid.</source>
        <translation>die Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation>einer der Werte ist ungültig.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>die Einstellungen sind ungültig.</translation>
    </message>
    <message>
        <source>the server has no certificate for encryption.</source>
        <translation>der Server hat kein Zertifikat für die Verschlüsselung.</translation>
    </message>
    <message>
        <source>the server gave a reason this app does not know.</source>
        <translation>der Server hat einen dieser App unbekannten Grund genannt.</translation>
    </message>
    <message>
        <source>This app reaches the server through the remote proxy, so the remote connection stays on. Connect to the server in its own network first, then switch it off.</source>
        <translation>Diese App erreicht den Server über den Remote-Proxy, daher bleibt die Fernverbindung eingeschaltet. Verbinden Sie sich zuerst im eigenen Netzwerk des Servers mit ihm und schalten Sie sie dann aus.</translation>
    </message>
    <message>
        <source>This app is connected to the server through this listener, so it cannot be deleted or cut off from here. Connect through another listener first.</source>
        <translation>Diese App ist über diesen Listener mit dem Server verbunden, daher kann er von hier aus weder gelöscht noch getrennt werden. Verbinden Sie sich zuerst über einen anderen Listener.</translation>
    </message>
    <message>
        <source>Open to every network the server is on.</source>
        <translation>Offen für alle Netzwerke, in denen sich der Server befindet.</translation>
    </message>
    <message>
        <source>Open to the network of %1.</source>
        <translation>Offen für das Netzwerk von %1.</translation>
    </message>
    <message>
        <source>Anyone there can use the server without a login.</source>
        <translation>Jeder dort kann den Server ohne Anmeldung nutzen.</translation>
    </message>
    <message>
        <source>What passes is not encrypted.</source>
        <translation>Was übertragen wird, ist nicht verschlüsselt.</translation>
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
        <translation>System</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The server reported an error this app does not know.</source>
        <translation>Der Server hat einen dieser App unbekannten Fehler gemeldet.</translation>
    </message>
    <message>
        <source>Times in %1, this device&apos;s time zone.</source>
        <translation>Zeiten in %1, der Zeitzone dieses Geräts.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Es besteht keine Verbindung zum Server.</translation>
    </message>
    <message>
        <source>The log could not be loaded.</source>
        <translation>Das Protokoll konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Falscher Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <source>%1 asks you to sign in.</source>
        <translation>%1 bittet Sie, sich anzumelden.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Der Server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Stattdessen die Taste am Server verwenden</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Zurück zu den Servern</translation>
    </message>
</context>
<context>
    <name>MainViews</name>
    <message>
        <source>Things</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Wallboxen</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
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
        <translation>Hauptansichten</translation>
    </message>
    <message>
        <source>The views shown as tabs of every server. At least one stays shown.</source>
        <translation>Die Ansichten, die bei jedem Server als Tabs angezeigt werden. Mindestens eine bleibt sichtbar.</translation>
    </message>
</context>
<context>
    <name>ManualConnectionDialog</name>
    <message>
        <source>Manual address for %1</source>
        <translation>Manuelle Adresse für %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Präfixlänge</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Nameserver</translation>
    </message>
    <message>
        <source>%1 takes this address on %2 at once. If this app reaches the server through %2 and the address is wrong for its network, this app loses the server, and someone may have to be at the device to set it right.</source>
        <translation>%1 übernimmt diese Adresse auf %2 sofort. Wenn diese App den Server über %2 erreicht und die Adresse für dessen Netzwerk falsch ist, verliert diese App den Server, und möglicherweise muss jemand vor Ort am Gerät die Einstellung korrigieren.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Der Server</translation>
    </message>
    <message>
        <source>Manual connection</source>
        <translation>Manuelle Verbindung</translation>
    </message>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>„%1“ konnte nicht gesendet werden: Der Server ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
</context>
<context>
    <name>ModbusRtuManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Die seriellen Schnittstellen des Servers konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The Modbus RTU masters could not be loaded.</source>
        <translation>Die Modbus-RTU-Master konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ModbusRtuMasterDialog</name>
    <message>
        <source>Add the master on %1</source>
        <translation>Master an %1 hinzufügen</translation>
    </message>
    <message>
        <source>Change the master on %1</source>
        <translation>Master an %1 ändern</translation>
    </message>
    <message>
        <source>Add a Modbus RTU master</source>
        <translation>Modbus-RTU-Master hinzufügen</translation>
    </message>
    <message>
        <source>Modbus RTU master settings</source>
        <translation>Einstellungen des Modbus-RTU-Masters</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Choose a port</source>
        <translation>Schnittstelle wählen</translation>
    </message>
    <message>
        <source>The server has no free serial port.</source>
        <translation>Der Server hat keine freie serielle Schnittstelle.</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation>Zeitlimit (ms)</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Dieser Server nennt seine seriellen Schnittstellen nicht.</translation>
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
        <translation>Dieser Server bietet kein Modbus RTU.</translation>
    </message>
    <message>
        <source>There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter.</source>
        <translation>Es gibt noch keinen Modbus-RTU-Master. Fügen Sie einen an der seriellen Schnittstelle eines RS-485-Adapters hinzu.</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove Modbus master</source>
        <translation>Modbus-Master entfernen</translation>
    </message>
    <message>
        <source>Remove the Modbus RTU master on %1? The things that use it lose their connection.</source>
        <translation>Modbus-RTU-Master an %1 entfernen? Die Geräte, die ihn verwenden, verlieren ihre Verbindung.</translation>
    </message>
    <message>
        <source>Remove the master on %1</source>
        <translation>Master an %1 entfernen</translation>
    </message>
    <message>
        <source>Add a master</source>
        <translation>Master hinzufügen</translation>
    </message>
</context>
<context>
    <name>ModbusRtuTexts</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>keine Parität</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>gerade Parität</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>ungerade Parität</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>Space-Parität</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>Mark-Parität</translation>
    </message>
    <message>
        <source>Modbus RTU is not available on the server right now.</source>
        <translation>Modbus RTU ist auf dem Server zurzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>This server does not support Modbus RTU.</source>
        <translation>Dieser Server unterstützt Modbus RTU nicht.</translation>
    </message>
    <message>
        <source>The server does not find this serial port. Is the adapter plugged in?</source>
        <translation>Der Server findet diese serielle Schnittstelle nicht. Ist der Adapter angeschlossen?</translation>
    </message>
    <message>
        <source>The server does not know this Modbus master any more.</source>
        <translation>Der Server kennt diesen Modbus-Master nicht mehr.</translation>
    </message>
    <message>
        <source>The server could not open the serial port with these settings.</source>
        <translation>Der Server konnte die serielle Schnittstelle mit diesen Einstellungen nicht öffnen.</translation>
    </message>
    <message>
        <source>The server does not accept this timeout.</source>
        <translation>Der Server akzeptiert dieses Zeitlimit nicht.</translation>
    </message>
    <message>
        <source>The server refused the request.</source>
        <translation>Der Server hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>unknown parity</source>
        <translation>unbekannte Parität</translation>
    </message>
    <message>
        <source>unknown data bits</source>
        <translation>unbekannte Datenbits</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1 Stoppbit</translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation>%1 Stoppbits</translation>
    </message>
    <message>
        <source>unknown stop bits</source>
        <translation>unbekannte Stoppbits</translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4</source>
        <translation>%1 Baud, %2, %3, %4</translation>
    </message>
    <message>
        <source>no retries</source>
        <translation>keine Wiederholungen</translation>
    </message>
    <message>
        <source>Timeout %1 ms, %2</source>
        <translation>Zeitlimit %1 ms, %2</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 Baud</translation>
    </message>
    <message numerus="yes">
        <source>%n data bit(s)</source>
        <translation>
            <numerusform>%n Datenbit</numerusform>
            <numerusform>%n Datenbits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retry(ies)</source>
        <translation>
            <numerusform>%n Wiederholung</numerusform>
            <numerusform>%n Wiederholungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MqttPage</name>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT-Broker</translation>
    </message>
    <message>
        <source>Broker interfaces</source>
        <translation>Broker-Schnittstellen</translation>
    </message>
    <message>
        <source>The broker listens nowhere.</source>
        <translation>Der Broker lauscht nirgends.</translation>
    </message>
    <message>
        <source>Client policies</source>
        <translation>Client-Richtlinien</translation>
    </message>
    <message>
        <source>Add a client policy</source>
        <translation>Client-Richtlinie hinzufügen</translation>
    </message>
    <message>
        <source>Search by client, user or topic</source>
        <translation>Nach Client, Benutzer oder Topic suchen</translation>
    </message>
    <message>
        <source>No client policy matches the search.</source>
        <translation>Keine Client-Richtlinie entspricht der Suche.</translation>
    </message>
    <message>
        <source>No client may log in.</source>
        <translation>Kein Client darf sich anmelden.</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Benutzer %1</translation>
    </message>
    <message>
        <source>Publishes to %1 · subscribes to %2</source>
        <translation>Veröffentlicht in %1 · abonniert %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete client policy</source>
        <translation>Client-Richtlinie löschen</translation>
    </message>
    <message>
        <source>Delete the policy of “%1”? That client can no longer sign in to the broker, and loses its connection if it is connected now.</source>
        <translation>Richtlinie von „%1“ löschen? Dieser Client kann sich dann nicht mehr beim Broker anmelden und verliert seine Verbindung, falls er gerade verbunden ist.</translation>
    </message>
    <message>
        <source>Delete the policy of %1</source>
        <translation>Richtlinie von %1 löschen</translation>
    </message>
</context>
<context>
    <name>MqttPolicyPage</name>
    <message>
        <source>New client policy</source>
        <translation>Neue Client-Richtlinie</translation>
    </message>
    <message>
        <source>Client policy</source>
        <translation>Client-Richtlinie</translation>
    </message>
    <message>
        <source>Save the policy of %1</source>
        <translation>Richtlinie von %1 speichern</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Client id</source>
        <translation>Client-ID</translation>
    </message>
    <message>
        <source>Another policy has this client id already.</source>
        <translation>Eine andere Richtlinie hat bereits diese Client-ID.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>May publish to</source>
        <translation>Darf veröffentlichen in</translation>
    </message>
    <message>
        <source>May subscribe to</source>
        <translation>Darf abonnieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The new policy is not saved.</source>
        <translation>Die neue Richtlinie ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>The changes to this policy are not saved.</source>
        <translation>Die Änderungen an dieser Richtlinie sind nicht gespeichert.</translation>
    </message>
    <message>
        <source>Loading the other client policies…</source>
        <translation>Die übrigen Client-Richtlinien werden geladen…</translation>
    </message>
</context>
<context>
    <name>NetworkInfo</name>
    <message>
        <source>The server&apos;s network interfaces could not be loaded.</source>
        <translation>Die Netzwerkschnittstellen des Servers konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Die Antwort des Servers führt keine auf.</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacePage</name>
    <message>
        <source>The server no longer lists this interface.</source>
        <translation>Der Server führt diese Schnittstelle nicht mehr auf.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Administrative state</source>
        <translation>Administrativer Zustand</translation>
    </message>
    <message>
        <source>Link state</source>
        <translation>Verbindungszustand</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>IPv4 addresses</source>
        <translation>IPv4-Adressen</translation>
    </message>
    <message>
        <source>IPv6 addresses</source>
        <translation>IPv6-Adressen</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>The Wi-Fi networks around could not be loaded.</source>
        <translation>Die WLAN-Netzwerke in der Umgebung konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The network devices could not be loaded.</source>
        <translation>Die Netzwerkgeräte konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The state of the server&apos;s network manager could not be loaded.</source>
        <translation>Der Zustand der Netzwerkverwaltung des Servers konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>NetworkManagerPage</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>„%1“ konnte nicht gesendet werden: Der Server ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Der Server</translation>
    </message>
    <message>
        <source>Switch networking on</source>
        <translation>Netzwerk einschalten</translation>
    </message>
    <message>
        <source>Switch networking off?</source>
        <translation>Netzwerk ausschalten?</translation>
    </message>
    <message>
        <source>%1 drops all its network connections, wired and Wi-Fi. This app loses the server, and someone may have to be at the device to switch networking on again.</source>
        <translation>%1 trennt alle Netzwerkverbindungen, kabelgebunden und WLAN. Diese App verliert den Server, und möglicherweise muss jemand vor Ort am Gerät das Netzwerk wieder einschalten.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Switch networking off</source>
        <translation>Netzwerk ausschalten</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on</source>
        <translation>WLAN einschalten</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off?</source>
        <translation>WLAN ausschalten?</translation>
    </message>
    <message>
        <source>%1 leaves its Wi-Fi networks. If this app reaches the server over Wi-Fi, it loses the server, and someone may have to be at the device to switch Wi-Fi on again.</source>
        <translation>%1 verlässt seine WLAN-Netzwerke. Wenn diese App den Server über WLAN erreicht, verliert sie den Server, und möglicherweise muss jemand vor Ort am Gerät WLAN wieder einschalten.</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off</source>
        <translation>WLAN ausschalten</translation>
    </message>
    <message>
        <source>The network manager of this server is not available, so its network settings cannot be shown or changed here.</source>
        <translation>Der Netzwerkmanager dieses Servers ist nicht verfügbar, daher können seine Netzwerkeinstellungen hier weder angezeigt noch geändert werden.</translation>
    </message>
    <message>
        <source>Networking</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Kabelgebunden</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsPage</name>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network back-end: %1</source>
        <translation>Netzwerk-Backend: %1</translation>
    </message>
    <message>
        <source>Network back-end: %1 (not running)</source>
        <translation>Netzwerk-Backend: %1 (läuft nicht)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No network interface to show.</source>
        <translation>Keine Netzwerkschnittstelle anzuzeigen.</translation>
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
        <translation>WLAN</translation>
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
        <translation>Unbekannte Art</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Waiting for the link</source>
        <translation>Warten auf Verbindung</translation>
    </message>
    <message>
        <source>Link partly up</source>
        <translation>Verbindung teilweise aktiv</translation>
    </message>
    <message>
        <source>Link up, no address</source>
        <translation>Verbindung aktiv, keine Adresse</translation>
    </message>
    <message>
        <source>Part of a bridge or bond</source>
        <translation>Teil einer Bridge oder eines Bonds</translation>
    </message>
    <message>
        <source>Local address only</source>
        <translation>Nur lokale Adresse</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Waiting to be set up</source>
        <translation>Wartet auf Einrichtung</translation>
    </message>
    <message>
        <source>Waiting for its settings</source>
        <translation>Wartet auf Einstellungen</translation>
    </message>
    <message>
        <source>Being set up</source>
        <translation>Wird eingerichtet</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Eingerichtet</translation>
    </message>
    <message>
        <source>Not managed</source>
        <translation>Nicht verwaltet</translation>
    </message>
    <message>
        <source>Setting up failed</source>
        <translation>Einrichtung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Going away</source>
        <translation>Wird entfernt</translation>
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
        <translation>Kein Netzwerk-Backend</translation>
    </message>
    <message>
        <source>Asleep: networking is off</source>
        <translation>Ruhezustand: Netzwerk ist aus</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Wird getrennt</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Connected to the local network only</source>
        <translation>Nur mit dem lokalen Netzwerk verbunden</translation>
    </message>
    <message>
        <source>Connected to the site, without internet</source>
        <translation>Mit dem Standort verbunden, ohne Internet</translation>
    </message>
    <message>
        <source>Connected to the internet</source>
        <translation>Mit dem Internet verbunden</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>Wird konfiguriert</translation>
    </message>
    <message>
        <source>Waiting for a password</source>
        <translation>Wartet auf Passwort</translation>
    </message>
    <message>
        <source>Getting an address</source>
        <translation>Adresse wird bezogen</translation>
    </message>
    <message>
        <source>Checking the connection</source>
        <translation>Verbindung wird geprüft</translation>
    </message>
    <message>
        <source>Waiting for further connections</source>
        <translation>Wartet auf weitere Verbindungen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Ad hoc</source>
        <translation>Ad-hoc</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>Access Point</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Unbekannter Modus</translation>
    </message>
    <message>
        <source>An unknown error happened.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The server has no Wi-Fi.</source>
        <translation>Der Server hat kein WLAN.</translation>
    </message>
    <message>
        <source>The Wi-Fi network was not found.</source>
        <translation>Das WLAN-Netzwerk wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The network interface was not found.</source>
        <translation>Die Netzwerkschnittstelle wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>This interface cannot do that.</source>
        <translation>Diese Schnittstelle kann das nicht.</translation>
    </message>
    <message>
        <source>Wi-Fi is switched off.</source>
        <translation>WLAN ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Joining the Wi-Fi network failed. Check the password.</source>
        <translation>Beitritt zum WLAN-Netzwerk fehlgeschlagen. Prüfen Sie das Passwort.</translation>
    </message>
    <message>
        <source>Networking is switched off.</source>
        <translation>Das Netzwerk ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>The server&apos;s network manager is not available.</source>
        <translation>Der Netzwerkmanager des Servers ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The settings are not valid.</source>
        <translation>Die Einstellungen sind ungültig.</translation>
    </message>
    <message>
        <source>The server does not support this.</source>
        <translation>Der Server unterstützt das nicht.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Joining the network…</source>
        <translation>Verbindung mit dem Netzwerk wird hergestellt…</translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation>Passwort wird geprüft…</translation>
    </message>
    <message>
        <source>Getting an address…</source>
        <translation>Adresse wird bezogen…</translation>
    </message>
    <message>
        <source>Joined; asking the device for its address…</source>
        <translation>Verbunden; das Gerät wird nach seiner Adresse gefragt…</translation>
    </message>
    <message>
        <source>Sending the network to the device…</source>
        <translation>Netzwerk wird an das Gerät gesendet…</translation>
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
        <translation>Es fehlen noch: eine Adresse und ein Gateway.</translation>
    </message>
    <message>
        <source>Still missing: an address.</source>
        <translation>Es fehlt noch: eine Adresse.</translation>
    </message>
    <message>
        <source>Still missing: a gateway.</source>
        <translation>Es fehlt noch: ein Gateway.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Die Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>The gateway is not a valid address.</source>
        <translation>Das Gateway ist keine gültige Adresse.</translation>
    </message>
    <message>
        <source>The name server is not a valid address.</source>
        <translation>Der Nameserver ist keine gültige Adresse.</translation>
    </message>
</context>
<context>
    <name>NewGroupDialog</name>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There is a group of this name already.</source>
        <translation>Es gibt bereits eine Gruppe mit diesem Namen.</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Name der Gruppe</translation>
    </message>
    <message>
        <source>First thing in it</source>
        <translation>Erstes Gerät darin</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Gerät wählen</translation>
    </message>
    <message>
        <source>Loading the groups…</source>
        <translation>Die Gruppen werden geladen…</translation>
    </message>
</context>
<context>
    <name>NewRulePage</name>
    <message>
        <source>New rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>No template fits this thing.</source>
        <translation>Keine Vorlage passt zu diesem Gerät.</translation>
    </message>
    <message>
        <source>No template fits the things of this server.</source>
        <translation>Keine Vorlage passt zu den Geräten dieses Servers.</translation>
    </message>
    <message>
        <source>Create a rule by hand</source>
        <translation>Regel manuell erstellen</translation>
    </message>
</context>
<context>
    <name>NewZoneDialog</name>
    <message>
        <source>New zone</source>
        <translation>Neue Zone</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Name of the zone</source>
        <translation>Name der Zone</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Thermostate</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Ventile</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Fenstersensoren</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Innensensoren</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Außensensoren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NfcHelper</name>
    <message>
        <source>NFC tag scanning is not available.</source>
        <translation>Das Scannen von NFC-Tags ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Proprietary tag</source>
        <translation>Proprietärer NFC-Tag</translation>
    </message>
    <message>
        <source>NFC tag type 1</source>
        <translation>NFC-Tag Typ 1</translation>
    </message>
    <message>
        <source>NFC tag type 2</source>
        <translation>NFC-Tag Typ 2</translation>
    </message>
    <message>
        <source>NFC tag type 3</source>
        <translation>NFC-Tag Typ 3</translation>
    </message>
    <message>
        <source>NFC tag type 4</source>
        <translation>NFC-Tag Typ 4</translation>
    </message>
    <message>
        <source>NFC tag type 4A</source>
        <translation>NFC-Tag Typ 4A</translation>
    </message>
    <message>
        <source>NFC tag type 4B</source>
        <translation>NFC-Tag Typ 4B</translation>
    </message>
    <message>
        <source>MIFARE tag</source>
        <translation>MIFARE-Tag</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>NDEF</source>
        <translation>NDEF</translation>
    </message>
    <message>
        <source>Tag-specific</source>
        <translation>NFC-Tag-spezifisch</translation>
    </message>
    <message>
        <source>The RFID tag UID could not be read.</source>
        <translation>Die UID des RFID-Tags konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>NfcWritePage</name>
    <message>
        <source>Write NFC tag</source>
        <translation>NFC-Tag beschreiben</translation>
    </message>
    <message>
        <source>Writing the tag… Keep it close to the device.</source>
        <translation>Der NFC-Tag wird beschrieben… Halten Sie ihn nah an das Gerät.</translation>
    </message>
    <message>
        <source>The tag has been written.</source>
        <translation>Der NFC-Tag wurde beschrieben.</translation>
    </message>
    <message>
        <source>The tag could not be written. Check that it is writable and large enough, then try again.</source>
        <translation>Der NFC-Tag konnte nicht beschrieben werden. Prüfen Sie, ob er beschreibbar und groß genug ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Waiting for a tag: hold it close to the device.</source>
        <translation>Warten auf einen NFC-Tag: Halten Sie ihn nah an das Gerät.</translation>
    </message>
    <message>
        <source>Add the actions, then press “Write tag” and hold a tag close to the device.</source>
        <translation>Fügen Sie die Aktionen hinzu, tippen Sie dann auf „NFC-Tag beschreiben“ und halten Sie einen NFC-Tag nah an das Gerät.</translation>
    </message>
    <message>
        <source>This thing is no longer on the server.</source>
        <translation>Dieses Gerät ist nicht mehr auf dem Server.</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Actions on the tag</source>
        <translation>Aktionen auf dem NFC-Tag</translation>
    </message>
    <message>
        <source>No actions yet. Add the ones the tag should run.</source>
        <translation>Noch keine Aktionen. Fügen Sie die hinzu, die der NFC-Tag ausführen soll.</translation>
    </message>
    <message>
        <source>Remove this action</source>
        <translation>Diese Aktion entfernen</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>One of the values is a password. Anyone who holds a phone to the tag can read it.</source>
        <translation>Einer der Werte ist ein Passwort. Jeder, der ein Telefon an den NFC-Tag hält, kann es lesen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Write tag</source>
        <translation>NFC-Tag beschreiben</translation>
    </message>
    <message>
        <source>This device has no NFC adapter switched on.</source>
        <translation>Auf diesem Gerät ist kein NFC-Adapter eingeschaltet.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Required tag size: %n byte(s)</source>
        <translation>
            <numerusform>Erforderliche NFC-Tag-Größe: %n Byte</numerusform>
            <numerusform>Erforderliche NFC-Tag-Größe: %n Byte</numerusform>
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
        <translation>der LAN-Schnittstelle</translation>
    </message>
    <message>
        <source>The server could not change the gateway LAN.</source>
        <translation>Der Server konnte das Gateway-LAN nicht ändern.</translation>
    </message>
    <message>
        <source>Run a local network of its own on the LAN interface</source>
        <translation>Ein eigenes lokales Netzwerk an der LAN-Schnittstelle betreiben</translation>
    </message>
    <message>
        <source>Switch the LAN on</source>
        <translation>LAN einschalten</translation>
    </message>
    <message>
        <source>Switch the gateway LAN off?</source>
        <translation>Gateway-LAN ausschalten?</translation>
    </message>
    <message>
        <source>The devices on %1 lose their network. If this app reaches the server through it, it loses the server.</source>
        <translation>Die Geräte an %1 verlieren ihr Netzwerk. Wenn diese App den Server darüber erreicht, verliert sie den Server.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Switch the LAN off</source>
        <translation>LAN ausschalten</translation>
    </message>
    <message>
        <source>From the LAN, devices reach</source>
        <translation>Aus dem LAN erreichen Geräte</translation>
    </message>
    <message>
        <source>Nothing of the server</source>
        <translation>Nichts vom Server</translation>
    </message>
    <message>
        <source>The server&apos;s own services</source>
        <translation>Die eigenen Dienste des Servers</translation>
    </message>
    <message>
        <source>All ports of the server</source>
        <translation>Alle Ports des Servers</translation>
    </message>
    <message>
        <source>Access: %1</source>
        <translation>Zugriff: %1</translation>
    </message>
    <message>
        <source>Open all ports?</source>
        <translation>Alle Ports öffnen?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach every service of the server, also those meant only for the home&apos;s own network and those without a login.</source>
        <translation>Jedes Gerät an %1 kann dann jeden Dienst des Servers erreichen, auch die, die nur für das eigene Heimnetz gedacht sind, und die ohne Anmeldung.</translation>
    </message>
    <message>
        <source>Open all ports</source>
        <translation>Alle Ports öffnen</translation>
    </message>
    <message>
        <source>Share the server&apos;s internet connection with the LAN</source>
        <translation>Internetverbindung des Servers mit dem LAN teilen</translation>
    </message>
    <message>
        <source>Stop sharing the internet connection</source>
        <translation>Teilen der Internetverbindung beenden</translation>
    </message>
    <message>
        <source>Share the internet connection?</source>
        <translation>Internetverbindung teilen?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach the internet through the server, and the internet traffic of the home&apos;s connection carries theirs too.</source>
        <translation>Jedes Gerät an %1 kann dann über den Server ins Internet, und der Internetanschluss des Hauses trägt auch deren Datenverkehr.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share the internet connection</source>
        <translation>Internetverbindung teilen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>LAN interface</source>
        <translation>LAN-Schnittstelle</translation>
    </message>
    <message>
        <source>Internet through</source>
        <translation>Internet über</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Subnetz</translation>
    </message>
    <message>
        <source>Server&apos;s address</source>
        <translation>Adresse des Servers</translation>
    </message>
    <message>
        <source>Addresses handed out</source>
        <translation>Vergebene Adressen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Ports of the server&apos;s services</source>
        <translation>Ports der Serverdienste</translation>
    </message>
    <message>
        <source>Loading the gateway LAN&apos;s configuration…</source>
        <translation>Die Konfiguration des Gateway-LANs wird geladen…</translation>
    </message>
</context>
<context>
    <name>NgwManager</name>
    <message>
        <source>The gateway LAN&apos;s configuration could not be loaded.</source>
        <translation>Die Konfiguration des Gateway-LANs konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Der Server meldete: %1</translation>
    </message>
</context>
<context>
    <name>OneShotWatering</name>
    <message>
        <source>Water %1 once</source>
        <translation>%1 einmal bewässern</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 bis %3</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Der Server hat die Installation nicht gestartet.</translation>
    </message>
    <message>
        <source>Install version %1 of “%2” on %3?</source>
        <translation>Version %1 von „%2“ auf %3 installieren?</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>dem Server</translation>
    </message>
    <message>
        <source>The server may restart while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Der Server startet während der Installation möglicherweise neu: Diese App verliert eine Weile die Verbindung, und das Laden kann pausieren, bis der Server wieder da ist.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup” on the updates page.</source>
        <translation>Hat der Server kein aktuelles Backup? Brechen Sie ab und erstellen Sie zuerst eines mit „Backup erstellen“ auf der Update-Seite.</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Die Installation konnte nicht gesendet werden: Der Server ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The server no longer lists this package.</source>
        <translation>Der Server führt dieses Paket nicht mehr auf.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation>„%1“ entfernen?</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? What it does for the home stops.</source>
        <translation>„%1“ vom Server entfernen? Was es für Ihr Zuhause erledigt, wird beendet.</translation>
    </message>
    <message>
        <source>The server removes the package.</source>
        <translation>Der Server entfernt das Paket.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Update “%2” on %3 to version %1?</source>
        <translation>„%2“ auf %3 auf Version %1 aktualisieren?</translation>
    </message>
    <message>
        <source>Install “%1”?</source>
        <translation>„%1“ installieren?</translation>
    </message>
    <message>
        <source>Update “%1”?</source>
        <translation>„%1“ aktualisieren?</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 installieren</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 aktualisieren</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pairing</source>
        <translation>Kopplung</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 Please try again.</source>
        <translation>%1 Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Signed in. Finishing the pairing…</source>
        <translation>Angemeldet. Kopplung wird abgeschlossen…</translation>
    </message>
    <message>
        <source>Loading the sign-in page…</source>
        <translation>Anmeldeseite wird geladen…</translation>
    </message>
    <message>
        <source>The sign-in page went on to an address that is no web page; it was not opened.</source>
        <translation>Die Anmeldeseite hat zu einer Adresse weitergeleitet, die keine Webseite ist; sie wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>The sign-in page could not be loaded here. Sign in in your browser instead.</source>
        <translation>Die Anmeldeseite konnte hier nicht geladen werden. Melden Sie sich stattdessen in Ihrem Browser an.</translation>
    </message>
    <message>
        <source>Sign in on this page in your browser:</source>
        <translation>Melden Sie sich auf dieser Seite in Ihrem Browser an:</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>The server gave no web page to sign in at, so nothing is opened.</source>
        <translation>Der Server hat keine Webseite zum Anmelden angegeben, daher wird nichts geöffnet.</translation>
    </message>
    <message>
        <source>When the browser says the sign-in is done, paste the address it shows here:</source>
        <translation>Wenn der Browser meldet, dass die Anmeldung abgeschlossen ist, fügen Sie die angezeigte Adresse hier ein:</translation>
    </message>
    <message>
        <source>This is not the address a finished sign-in ends on.</source>
        <translation>Dies ist nicht die Adresse, auf der eine abgeschlossene Anmeldung endet.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, encrypted.</source>
        <translation>Anmeldeseite bei %1, verschlüsselt.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, not encrypted: what you type here can be read on the network.</source>
        <translation>Anmeldeseite bei %1, unverschlüsselt: Was Sie hier eingeben, kann im Netzwerk mitgelesen werden.</translation>
    </message>
</context>
<context>
    <name>ParamEditor</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>PeriodDialog</name>
    <message>
        <source>New period on %1</source>
        <translation>Neuer Zeitraum am %1</translation>
    </message>
    <message>
        <source>The period must end after it starts.</source>
        <translation>Der Zeitraum muss nach seinem Beginn enden.</translation>
    </message>
    <message>
        <source>The period overlaps another period of this day.</source>
        <translation>Der Zeitraum überschneidet sich mit einem anderen Zeitraum dieses Tages.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PluginConfigManager</name>
    <message>
        <source>The plugin&apos;s settings could not be loaded.</source>
        <translation>Die Einstellungen des Plugins konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>PluginSettingsPage</name>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen. Diese Seite wird geschlossen.</translation>
    </message>
    <message>
        <source>The plugin is no longer there. This page closes.</source>
        <translation>Das Plug-in ist nicht mehr vorhanden. Diese Seite wird geschlossen.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Nothing was saved: the plugin&apos;s settings could not be loaded from the server.</source>
        <translation>Nichts wurde gespeichert: Die Einstellungen des Plug-ins konnten nicht vom Server geladen werden.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Die Einstellungen wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>No settings to show.</source>
        <translation>Keine Einstellungen anzuzeigen.</translation>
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
        <translation>Plug-ins durchsuchen</translation>
    </message>
    <message>
        <source>No plugin matches the search.</source>
        <translation>Kein Plug-in entspricht der Suche.</translation>
    </message>
    <message>
        <source>No plugin of this server has settings.</source>
        <translation>Kein Plug-in dieses Servers hat Einstellungen.</translation>
    </message>
    <message>
        <source>Loading plugins…</source>
        <translation>Plugins werden geladen…</translation>
    </message>
</context>
<context>
    <name>PrivacyPolicyDialog</name>
    <message>
        <source>Accept</source>
        <translation>Akzeptieren</translation>
    </message>
</context>
<context>
    <name>ProblemPage</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Can&apos;t use this server</source>
        <translation>Dieser Server kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Zurück zu den Servern</translation>
    </message>
</context>
<context>
    <name>PushButtonPage</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>That did not work</source>
        <translation>Das hat nicht funktioniert</translation>
    </message>
    <message>
        <source>Press the button on your server</source>
        <translation>Drücken Sie die Taste an Ihrem Server</translation>
    </message>
    <message>
        <source>The server did not confirm the button press.</source>
        <translation>Der Server hat den Tastendruck nicht bestätigt.</translation>
    </message>
    <message>
        <source>The server lets this device in once its button is pressed.</source>
        <translation>Der Server lässt dieses Gerät zu, sobald seine Taste gedrückt wird.</translation>
    </message>
    <message>
        <source>Press the button over Bluetooth</source>
        <translation>Taste über Bluetooth drücken</translation>
    </message>
    <message>
        <source>The button press was sent to the new server.</source>
        <translation>Der Tastendruck wurde an den neuen Server gesendet.</translation>
    </message>
    <message>
        <source>The new server is still linked to this device over Bluetooth.</source>
        <translation>Der neue Server ist noch über Bluetooth mit diesem Gerät verbunden.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Sign in with a password instead</source>
        <translation>Stattdessen mit Passwort anmelden</translation>
    </message>
</context>
<context>
    <name>RemoveThingDialog</name>
    <message>
        <source>Rules use this thing</source>
        <translation>Regeln verwenden dieses Gerät</translation>
    </message>
    <message>
        <source>A rule this app does not list</source>
        <translation>Eine Regel, die diese App nicht auflistet</translation>
    </message>
    <message>
        <source>“%1” is used by these rules:</source>
        <translation>„%1“ wird von diesen Regeln verwendet:</translation>
    </message>
    <message>
        <source>Remove the rules together with the thing, or update them so that they no longer use it.</source>
        <translation>Entfernen Sie die Regeln zusammen mit dem Gerät, oder aktualisieren Sie sie, sodass sie es nicht mehr verwenden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update rules</source>
        <translation>Regeln aktualisieren</translation>
    </message>
    <message>
        <source>Remove with rules</source>
        <translation>Mit Regeln entfernen</translation>
    </message>
</context>
<context>
    <name>ReportProfilePage</name>
    <message>
        <source>Edit report profile</source>
        <translation>Berichtsprofil bearbeiten</translation>
    </message>
    <message>
        <source>New report profile</source>
        <translation>Neues Berichtsprofil</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>%1 speichern</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Absendername</translation>
    </message>
    <message>
        <source>The name the report is sent under</source>
        <translation>Der Name, unter dem der Bericht gesendet wird</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>E-mail addresses, separated by commas</source>
        <translation>E-Mail-Adressen, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Umfasst</translation>
    </message>
    <message>
        <source>All cars and chargers</source>
        <translation>Alle Autos und Wallboxen</translation>
    </message>
    <message>
        <source>Chosen chargers</source>
        <translation>Ausgewählte Wallboxen</translation>
    </message>
    <message>
        <source>Chosen cars</source>
        <translation>Ausgewählte Autos</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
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
        <source>Every few days</source>
        <translation>Alle paar Tage</translation>
    </message>
    <message>
        <source>Send time</source>
        <translation>Sendezeit</translation>
    </message>
    <message>
        <source>Nothing was sent: the server is not reachable or keeps no report profiles.</source>
        <translation>Nichts wurde gesendet: Der Server ist nicht erreichbar oder speichert keine Berichtsprofile.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Days in a period</source>
        <translation>Tage pro Zeitraum</translation>
    </message>
    <message>
        <source>Counted from</source>
        <translation>Gezählt ab</translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s), counted from %1.</source>
        <translation>
            <numerusform>Ein Bericht jeden Tag, gezählt ab %1.</numerusform>
            <numerusform>Ein Bericht alle %n Tage, gezählt ab %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s).</source>
        <translation>
            <numerusform>Ein Bericht jeden Tag.</numerusform>
            <numerusform>Ein Bericht alle %n Tage.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RequestTracker</name>
    <message>
        <source>“%1” could not be sent: there is no connection to the server.</source>
        <translation>„%1“ konnte nicht gesendet werden: Es besteht keine Verbindung zum Server.</translation>
    </message>
    <message>
        <source>Sending “%1”…</source>
        <translation>„%1“ wird gesendet…</translation>
    </message>
    <message>
        <source>Done: “%1”.</source>
        <translation>Erledigt: „%1“.</translation>
    </message>
    <message>
        <source>“%1” was refused: %2</source>
        <translation>„%1“ wurde abgelehnt: %2</translation>
    </message>
    <message>
        <source>“%1” was refused; the server gave no reason.</source>
        <translation>„%1“ wurde abgelehnt; der Server hat keinen Grund genannt.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered “%1”. It may not have been done.</source>
        <translation>Die Verbindung wurde unterbrochen, bevor der Server auf „%1“ geantwortet hat. Möglicherweise wurde es nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The server&apos;s answer to “%1” could not be read. It may not have been done.</source>
        <translation>Die Antwort des Servers auf „%1“ konnte nicht gelesen werden. Möglicherweise wurde es nicht ausgeführt.</translation>
    </message>
</context>
<context>
    <name>RfidEnrollmentPage</name>
    <message>
        <source>Present a new tag</source>
        <translation>Neuen RFID-Tag vorhalten</translation>
    </message>
    <message>
        <source>The enrollment could not be started: there is no connection to the server.</source>
        <translation>Die Registrierung konnte nicht gestartet werden: Es besteht keine Verbindung zum Server.</translation>
    </message>
    <message>
        <source>The tag “%1” of %2 is registered.</source>
        <translation>Der RFID-Tag „%1“ von %2 ist registriert.</translation>
    </message>
    <message>
        <source>The enrollment was cancelled; no tag was registered.</source>
        <translation>Die Registrierung wurde abgebrochen; es wurde kein RFID-Tag registriert.</translation>
    </message>
    <message>
        <source>No tag was presented in time; no tag was registered.</source>
        <translation>Es wurde nicht rechtzeitig ein RFID-Tag vorgehalten; es wurde keiner registriert.</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Wallbox</translation>
    </message>
    <message>
        <source>This server has no charger to present a tag at.</source>
        <translation>Dieser Server hat keine Wallbox, an der ein RFID-Tag vorgehalten werden kann.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Hold the new tag to the reader of “%1”.</source>
        <translation>Halten Sie den neuen RFID-Tag an das Lesegerät von „%1“.</translation>
    </message>
    <message>
        <source>The charger waits without a time limit.</source>
        <translation>Die Wallbox wartet ohne Zeitlimit.</translation>
    </message>
    <message>
        <source>The time is up; waiting for the server…</source>
        <translation>Die Zeit ist abgelaufen; warten auf den Server…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Another tag</source>
        <translation>Weiterer RFID-Tag</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>RfidManager</name>
    <message>
        <source>The RFID tags could not be loaded.</source>
        <translation>Die RFID-Tags konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>List the tags</source>
        <translation>Tags auflisten</translation>
    </message>
    <message>
        <source>The time limits could not be loaded.</source>
        <translation>Die Zeitlimits konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Read the time limits</source>
        <translation>Zeitlimits lesen</translation>
    </message>
</context>
<context>
    <name>RfidSettingsPage</name>
    <message>
        <source>RFID time limits</source>
        <translation>RFID-Zeitlimits</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Kein Limit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>In seconds, from 1 to 86400; “No limit” (0) lets the server wait as long as it takes.</source>
        <translation>In Sekunden, von 1 bis 86400; „Kein Limit“ (0) lässt den Server so lange warten wie nötig.</translation>
    </message>
    <message>
        <source>Plugging in</source>
        <translation>Anstecken</translation>
    </message>
    <message>
        <source>An accepted tag&apos;s authorisation expires when no vehicle is plugged in within this time.</source>
        <translation>Die Freigabe eines akzeptierten RFID-Tags verfällt, wenn innerhalb dieser Zeit kein Fahrzeug angesteckt wird.</translation>
    </message>
    <message>
        <source>Presenting a tag</source>
        <translation>RFID-Tag vorhalten</translation>
    </message>
    <message>
        <source>A plugged-in vehicle&apos;s authorisation expires when no valid tag is presented within this time.</source>
        <translation>Die Freigabe eines angesteckten Fahrzeugs verfällt, wenn innerhalb dieser Zeit kein gültiger RFID-Tag vorgehalten wird.</translation>
    </message>
    <message>
        <source>Enrolling a new tag</source>
        <translation>Neuen RFID-Tag registrieren</translation>
    </message>
    <message>
        <source>A charger waits this long for a new tag to be presented.</source>
        <translation>So lange wartet eine Wallbox darauf, dass ein neuer RFID-Tag vorgehalten wird.</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the time limits</source>
        <translation>Zeitlimits speichern</translation>
    </message>
    <message>
        <source>Loading the time limits…</source>
        <translation>Die Zeitlimits werden geladen…</translation>
    </message>
</context>
<context>
    <name>RfidTagFields</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Name of the tag</source>
        <translation>Name des RFID-Tags</translation>
    </message>
    <message>
        <source>For example: Blue card</source>
        <translation>Zum Beispiel: Blaue Karte</translation>
    </message>
    <message>
        <source>May authorise charging</source>
        <translation>Darf das Laden freigeben</translation>
    </message>
    <message>
        <source>Charging with this tag</source>
        <translation>Laden mit diesem RFID-Tag</translation>
    </message>
    <message>
        <source>Eco: when energy is cheap or the sun shines</source>
        <translation>Öko: wenn Energie günstig ist oder die Sonne scheint</translation>
    </message>
    <message>
        <source>Quick: at once</source>
        <translation>Schnell: sofort</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phasen</translation>
    </message>
</context>
<context>
    <name>RfidTagPage</name>
    <message>
        <source>New RFID tag</source>
        <translation>Neuer RFID-Tag</translation>
    </message>
    <message>
        <source>RFID tag</source>
        <translation>RFID-Tag</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>RFID-Tag hinzufügen</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Code of the tag</source>
        <translation>Code des RFID-Tags</translation>
    </message>
    <message>
        <source>As printed on the tag or card</source>
        <translation>Wie auf dem RFID-Tag oder der Karte aufgedruckt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>RfidTagsPage</name>
    <message>
        <source>RFID tags</source>
        <translation>RFID-Tags</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Add by code</source>
        <translation>Per Code hinzufügen</translation>
    </message>
    <message>
        <source>Present at a charger</source>
        <translation>An einer Wallbox vorhalten</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>No RFID tag is registered on this server yet.</source>
        <translation>Auf diesem Server ist noch kein RFID-Tag registriert.</translation>
    </message>
    <message>
        <source>This account has no RFID tag.</source>
        <translation>Dieses Konto hat keinen RFID-Tag.</translation>
    </message>
    <message>
        <source>Unnamed tag</source>
        <translation>Unbenannter RFID-Tag</translation>
    </message>
    <message>
        <source>authorises charging</source>
        <translation>gibt das Laden frei</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>RFID-Tag %1</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>RFID-Tag entfernen</translation>
    </message>
    <message>
        <source>Remove the tag “%1”? It no longer authorises charging.</source>
        <translation>RFID-Tag „%1“ entfernen? Er gibt das Laden dann nicht mehr frei.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>RfidTexts</name>
    <message>
        <source>The server finds something wrong with “%1”.</source>
        <translation>Der Server hat ein Problem mit „%1“ festgestellt.</translation>
    </message>
    <message>
        <source>The server has no account of that name.</source>
        <translation>Der Server hat kein Konto mit diesem Namen.</translation>
    </message>
    <message>
        <source>The server does not know this tag (any more).</source>
        <translation>Der Server kennt diesen RFID-Tag nicht (mehr).</translation>
    </message>
    <message>
        <source>This tag is registered already.</source>
        <translation>Dieser RFID-Tag ist bereits registriert.</translation>
    </message>
    <message>
        <source>The server does not accept this charging profile.</source>
        <translation>Der Server akzeptiert dieses Ladeprofil nicht.</translation>
    </message>
    <message>
        <source>The charger is waiting for a tag already.</source>
        <translation>Die Wallbox wartet bereits auf einen RFID-Tag.</translation>
    </message>
    <message>
        <source>The server knows no such enrollment (any more).</source>
        <translation>Der Server kennt keine solche Registrierung (mehr).</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Der Server konnte „%1“ nicht ausführen. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Öko-Laden</translation>
    </message>
    <message>
        <source>Quick charging</source>
        <translation>Schnellladen</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging, up to %1 A on %n phase(s)</source>
        <translation>
            <numerusform>Schnellladen, bis zu %1 A auf %n Phase</numerusform>
            <numerusform>Schnellladen, bis zu %1 A auf %n Phasen</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick charging, up to %1 A</source>
        <translation>Schnellladen, bis zu %1 A</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging on %n phase(s)</source>
        <translation>
            <numerusform>Schnellladen auf %n Phase</numerusform>
            <numerusform>Schnellladen auf %n Phasen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleCompleteness</name>
    <message>
        <source>a name</source>
        <translation>einen Namen</translation>
    </message>
    <message>
        <source>what starts it (an event, a time or a condition) or “Can be run by hand”</source>
        <translation>einen Auslöser (ein Ereignis, eine Zeit oder eine Bedingung) oder „Manuell ausführbar“</translation>
    </message>
    <message>
        <source>an action</source>
        <translation>eine Aktion</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Still missing: %1.</source>
        <translation>Bitte noch angeben: %1.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPage</name>
    <message>
        <source>New rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message>
        <source>This rule holds a comparison that this program cannot send, so it cannot be saved here.</source>
        <translation>Diese Regel enthält einen Vergleich, den dieses Programm nicht senden kann, daher kann sie hier nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Nicht mit dem Server verbunden.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The changes to this rule are not saved.</source>
        <translation>Die Änderungen an dieser Regel sind nicht gespeichert.</translation>
    </message>
    <message>
        <source>All of these</source>
        <translation>Alle davon</translation>
    </message>
    <message>
        <source>Any of these</source>
        <translation>Mindestens eine davon</translation>
    </message>
    <message>
        <source>How the conditions of this group join</source>
        <translation>Wie die Bedingungen dieser Gruppe verknüpft werden</translation>
    </message>
    <message>
        <source>No condition yet</source>
        <translation>Noch keine Bedingung</translation>
    </message>
    <message>
        <source>Add a condition to this group</source>
        <translation>Bedingung zu dieser Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Add a group to this group</source>
        <translation>Gruppe zu dieser Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove this group</source>
        <translation>Diese Gruppe entfernen</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Diese Bedingung entfernen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Name of the rule</source>
        <translation>Name der Regel</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Can be run by hand</source>
        <translation>Manuell ausführbar</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wenn</translation>
    </message>
    <message>
        <source>Only if</source>
        <translation>Nur wenn</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Dann</translation>
    </message>
    <message>
        <source>Time spans</source>
        <translation>Zeitspannen</translation>
    </message>
    <message>
        <source>Points in time</source>
        <translation>Zeitpunkte</translation>
    </message>
    <message>
        <source>When the condition no longer holds, do</source>
        <translation>Wenn die Bedingung nicht mehr erfüllt ist</translation>
    </message>
    <message>
        <source>Loading this rule…</source>
        <translation>Diese Regel wird geladen…</translation>
    </message>
    <message>
        <source>This rule is no longer on the server.</source>
        <translation>Diese Regel ist nicht mehr auf dem Server.</translation>
    </message>
</context>
<context>
    <name>RuleFiller</name>
    <message>
        <source>Which ones start the rule?</source>
        <translation>Welche lösen die Regel aus?</translation>
    </message>
    <message>
        <source>Which one starts the rule?</source>
        <translation>Welches löst die Regel aus?</translation>
    </message>
    <message>
        <source>Which ones does the rule look at?</source>
        <translation>Welche prüft die Regel?</translation>
    </message>
    <message>
        <source>Which one does the rule look at?</source>
        <translation>Welches prüft die Regel?</translation>
    </message>
    <message>
        <source>Which ones should act?</source>
        <translation>Welche sollen handeln?</translation>
    </message>
    <message>
        <source>Which one should act?</source>
        <translation>Welches soll handeln?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 von %2 (%3)</translation>
    </message>
    <message>
        <source>any %1</source>
        <translation>beliebige %1</translation>
    </message>
    <message>
        <source>A thing</source>
        <translation>Ein Gerät</translation>
    </message>
    <message>
        <source>Which buttons start the rule when pressed?</source>
        <translation>Welche Taster starten die Regel, wenn sie gedrückt werden?</translation>
    </message>
    <message>
        <source>Which button starts the rule when pressed?</source>
        <translation>Welcher Taster startet die Regel, wenn er gedrückt wird?</translation>
    </message>
    <message>
        <source>Which switches start the rule when switched?</source>
        <translation>Welche Schalter starten die Regel, wenn sie geschaltet werden?</translation>
    </message>
    <message>
        <source>Which switch starts the rule when switched?</source>
        <translation>Welcher Schalter startet die Regel, wenn er geschaltet wird?</translation>
    </message>
</context>
<context>
    <name>RuleManager</name>
    <message>
        <source>This rule could not be loaded whole.</source>
        <translation>Diese Regel konnte nicht vollständig geladen werden.</translation>
    </message>
    <message>
        <source>The rules could not be loaded.</source>
        <translation>Die Regeln konnten nicht geladen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n rule(s) could not be loaded whole.</source>
        <translation>
            <numerusform>%n Regel konnte nicht vollständig geladen werden.</numerusform>
            <numerusform>%n Regeln konnten nicht vollständig geladen werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulePartDialog</name>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Add an event</source>
        <translation>Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Bedingung hinzufügen</translation>
    </message>
    <message>
        <source>Add an action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Every thing of a kind</source>
        <translation>Jedes Gerät einer Art</translation>
    </message>
    <message>
        <source>Kind of thing</source>
        <translation>Geräteart</translation>
    </message>
    <message>
        <source>Choose a kind of thing</source>
        <translation>Geräteart wählen</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Gerät wählen</translation>
    </message>
    <message>
        <source>Choose an event</source>
        <translation>Ereignis wählen</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Zustand wählen</translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation>Aktion wählen</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Verglichen mit</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>einem Wert</translation>
    </message>
    <message>
        <source>another thing&apos;s state</source>
        <translation>dem Zustand eines anderen Geräts</translation>
    </message>
    <message>
        <source>Choose the other thing</source>
        <translation>Anderes Gerät wählen</translation>
    </message>
    <message>
        <source>Other thing</source>
        <translation>Anderes Gerät</translation>
    </message>
    <message>
        <source>Choose its state</source>
        <translation>Dessen Zustand wählen</translation>
    </message>
    <message>
        <source>Other thing&apos;s state</source>
        <translation>Zustand des anderen Geräts</translation>
    </message>
    <message>
        <source>Only when %1 is</source>
        <translation>Nur wenn %1 ist</translation>
    </message>
    <message>
        <source>a fixed value</source>
        <translation>ein fester Wert</translation>
    </message>
    <message>
        <source>the event&apos;s value</source>
        <translation>der Wert des Ereignisses</translation>
    </message>
    <message>
        <source>a thing&apos;s state</source>
        <translation>der Zustand eines Geräts</translation>
    </message>
    <message>
        <source>Where %1 comes from</source>
        <translation>Woher %1 kommt</translation>
    </message>
    <message>
        <source>Choose the event&apos;s value</source>
        <translation>Wert des Ereignisses wählen</translation>
    </message>
    <message>
        <source>Event value</source>
        <translation>Ereigniswert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RulePartRow</name>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>RulePartTexts</name>
    <message>
        <source>Unknown thing</source>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message>
        <source>Things of another kind</source>
        <translation>Geräte einer anderen Art</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Wallboxen</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Smart Meter</translation>
    </message>
    <message>
        <source>Any %1: %2</source>
        <translation>Beliebige %1: %2</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>unbekanntes Ereignis</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>unbekannter Zustand</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>unknown action</source>
        <translation>unbekannte Aktion</translation>
    </message>
    <message>
        <source>from the event</source>
        <translation>aus dem Ereignis</translation>
    </message>
    <message>
        <source>from the event&apos;s %1</source>
        <translation>aus %1 des Ereignisses</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>aus %1</translation>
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
        <translation>unbekannte Wiederholung</translation>
    </message>
    <message>
        <source>once</source>
        <translation>einmalig</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>stündlich</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>monatlich</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>jährlich</translation>
    </message>
    <message>
        <source>At %1, %2</source>
        <translation>Um %1, %2</translation>
    </message>
    <message>
        <source>The rule&apos;s id is not valid.</source>
        <translation>Die ID der Regel ist ungültig.</translation>
    </message>
    <message>
        <source>The server does not know this rule.</source>
        <translation>Der Server kennt diese Regel nicht.</translation>
    </message>
    <message>
        <source>A thing of the rule does not exist.</source>
        <translation>Ein Gerät der Regel existiert nicht.</translation>
    </message>
    <message>
        <source>An event of the rule does not exist.</source>
        <translation>Ein Ereignis der Regel existiert nicht.</translation>
    </message>
    <message>
        <source>A state of the rule does not exist.</source>
        <translation>Ein Zustand der Regel existiert nicht.</translation>
    </message>
    <message>
        <source>An action of the rule does not exist.</source>
        <translation>Eine Aktion der Regel existiert nicht.</translation>
    </message>
    <message>
        <source>A parameter of the rule is not valid.</source>
        <translation>Ein Parameter der Regel ist ungültig.</translation>
    </message>
    <message>
        <source>The rule is not built correctly.</source>
        <translation>Die Regel ist nicht korrekt aufgebaut.</translation>
    </message>
    <message>
        <source>A parameter of the rule is missing.</source>
        <translation>Ein Parameter der Regel fehlt.</translation>
    </message>
    <message>
        <source>An action parameter is not valid.</source>
        <translation>Ein Aktionsparameter ist ungültig.</translation>
    </message>
    <message>
        <source>A value of the condition is not valid.</source>
        <translation>Ein Wert der Bedingung ist ungültig.</translation>
    </message>
    <message>
        <source>The types of the rule do not match.</source>
        <translation>Die Typen der Regel passen nicht zusammen.</translation>
    </message>
    <message>
        <source>The rule cannot be run by hand.</source>
        <translation>Die Regel kann nicht manuell ausgeführt werden.</translation>
    </message>
    <message>
        <source>The times of the rule are not valid.</source>
        <translation>Die Zeiten der Regel sind ungültig.</translation>
    </message>
    <message>
        <source>The repetition of the rule is not valid.</source>
        <translation>Die Wiederholung der Regel ist ungültig.</translation>
    </message>
    <message>
        <source>A period of the rule is not valid.</source>
        <translation>Ein Zeitraum der Regel ist ungültig.</translation>
    </message>
    <message>
        <source>A time of the rule is not valid.</source>
        <translation>Eine Zeit der Regel ist ungültig.</translation>
    </message>
    <message>
        <source>An action takes a value from an event, which this rule cannot give.</source>
        <translation>Eine Aktion übernimmt einen Wert aus einem Ereignis, den diese Regel nicht liefern kann.</translation>
    </message>
    <message>
        <source>The rule has no exit actions.</source>
        <translation>Die Regel hat keine Aktionen, die danach ausgeführt werden.</translation>
    </message>
    <message>
        <source>An interface of the rule does not exist.</source>
        <translation>Eine Schnittstelle der Regel existiert nicht.</translation>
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
            <numerusform>Ab %1 für %n Minute, %2</numerusform>
            <numerusform>Ab %1 für %n Minuten, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>Every thing that can alert</source>
        <translation>Jedes Gerät, das alarmieren kann</translation>
    </message>
    <message>
        <source>Every closable thing</source>
        <translation>Jedes schließbare Gerät</translation>
    </message>
    <message>
        <source>Every awning</source>
        <translation>Jede Markise</translation>
    </message>
    <message>
        <source>Every blind</source>
        <translation>Jede Jalousie</translation>
    </message>
    <message>
        <source>Every shutter</source>
        <translation>Jeder Rollladen</translation>
    </message>
    <message>
        <source>Every garage door</source>
        <translation>Jedes Garagentor</translation>
    </message>
    <message>
        <source>Every cleaning robot</source>
        <translation>Jeder Reinigungsroboter</translation>
    </message>
    <message>
        <source>Every powered thing</source>
        <translation>Jedes schaltbare Gerät</translation>
    </message>
    <message>
        <source>Every light</source>
        <translation>Jede Lampe</translation>
    </message>
    <message>
        <source>Every dimmable light</source>
        <translation>Jede dimmbare Lampe</translation>
    </message>
    <message>
        <source>Every color temperature light</source>
        <translation>Jede Lampe mit Farbtemperatur</translation>
    </message>
    <message>
        <source>Every color light</source>
        <translation>Jede farbige Lampe</translation>
    </message>
    <message>
        <source>Every irrigation system</source>
        <translation>Jede Bewässerung</translation>
    </message>
    <message>
        <source>Every ventilation unit</source>
        <translation>Jedes Lüftungsgerät</translation>
    </message>
    <message>
        <source>Every power switch</source>
        <translation>Jeder Netzschalter</translation>
    </message>
    <message>
        <source>Every EV charger</source>
        <translation>Jede Wallbox</translation>
    </message>
    <message>
        <source>Every heater</source>
        <translation>Jede Heizung</translation>
    </message>
    <message>
        <source>Every cooling unit</source>
        <translation>Jedes Kühlgerät</translation>
    </message>
    <message>
        <source>Every media controller</source>
        <translation>Jede Mediensteuerung</translation>
    </message>
    <message>
        <source>Every media player</source>
        <translation>Jeder Mediaplayer</translation>
    </message>
    <message>
        <source>Every navigation pad</source>
        <translation>Jedes Navigationspad</translation>
    </message>
    <message>
        <source>Every user access control system</source>
        <translation>Jedes Benutzer-Zutrittskontrollsystem</translation>
    </message>
    <message>
        <source>Every fingerprint reader</source>
        <translation>Jeder Fingerabdruckleser</translation>
    </message>
    <message>
        <source>Every notification service</source>
        <translation>Jeder Benachrichtigungsdienst</translation>
    </message>
    <message>
        <source>Every outgoing event</source>
        <translation>Jedes ausgehende Ereignis</translation>
    </message>
    <message>
        <source>Every power socket</source>
        <translation>Jede Steckdose</translation>
    </message>
    <message>
        <source>Every smart lock</source>
        <translation>Jedes Smart Lock</translation>
    </message>
    <message>
        <source>Every thermostat</source>
        <translation>Jedes Thermostat</translation>
    </message>
    <message>
        <source>Every speaker</source>
        <translation>Jeder Lautsprecher</translation>
    </message>
    <message>
        <source>Every thing of another kind</source>
        <translation>Jedes Gerät einer anderen Art</translation>
    </message>
    <message>
        <source>Every thing of the kind “%1”</source>
        <translation>Jedes Gerät der Art „%1“</translation>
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
        <translation>„%1“ kann hier nicht geändert werden: Es verwendet eine Bedingung, die diese App nicht kennt.</translation>
    </message>
    <message>
        <source>Remove rule</source>
        <translation>Regel entfernen</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>„%1“ vom Server entfernen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>“%1” is not loaded whole, so it cannot be changed here.</source>
        <translation>„%1“ ist nicht vollständig geladen und kann hier daher nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Could not be loaded whole</source>
        <translation>Konnte nicht vollständig geladen werden</translation>
    </message>
</context>
<context>
    <name>RulesView</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>This server has no rules yet.</source>
        <translation>Dieser Server hat noch keine Regeln.</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Regeln werden geladen…</translation>
    </message>
</context>
<context>
    <name>SceneTile</name>
    <message>
        <source>Scene not found</source>
        <translation>Szene nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Nicht mit dem Server verbunden.</translation>
    </message>
    <message>
        <source>“%1” was sent to the server.</source>
        <translation>„%1“ wurde an den Server gesendet.</translation>
    </message>
    <message>
        <source>No rule of this server can be run by hand.</source>
        <translation>Keine Regel dieses Servers kann manuell ausgeführt werden.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Regeln werden geladen…</translation>
    </message>
</context>
<context>
    <name>ScriptEditorPage</name>
    <message>
        <source>New script</source>
        <translation>Neues Skript</translation>
    </message>
    <message>
        <source>The server does not know this script any more.</source>
        <translation>Der Server kennt dieses Skript nicht mehr.</translation>
    </message>
    <message>
        <source>The server did not take the script.</source>
        <translation>Der Server hat das Skript nicht angenommen.</translation>
    </message>
    <message>
        <source>The server failed to store the script.</source>
        <translation>Der Server konnte das Skript nicht speichern.</translation>
    </message>
    <message>
        <source>The server has this version already.</source>
        <translation>Der Server hat diese Version bereits.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Nicht mit dem Server verbunden.</translation>
    </message>
    <message>
        <source>Deploying…</source>
        <translation>Wird bereitgestellt…</translation>
    </message>
    <message>
        <source>Deployed.</source>
        <translation>Bereitgestellt.</translation>
    </message>
    <message>
        <source>The script could not be loaded. %1</source>
        <translation>Das Skript konnte nicht geladen werden. %1</translation>
    </message>
    <message>
        <source>Name of the script</source>
        <translation>Name des Skripts</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>Bereitstellen</translation>
    </message>
    <message>
        <source>This is your autosaved version, which is not deployed yet.</source>
        <translation>Dies ist Ihre automatisch gespeicherte Version, die noch nicht bereitgestellt ist.</translation>
    </message>
    <message>
        <source>Load the deployed version</source>
        <translation>Bereitgestellte Version laden</translation>
    </message>
    <message>
        <source>Replace your autosaved edits with the version deployed on the server? Your edits are lost.</source>
        <translation>Ihre automatisch gespeicherten Änderungen durch die auf dem Server bereitgestellte Version ersetzen? Ihre Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Discard edits</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Loading the script…</source>
        <translation>Skript wird geladen…</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsole</translation>
    </message>
    <message>
        <source>The script&apos;s output shows here.</source>
        <translation>Die Ausgabe des Skripts erscheint hier.</translation>
    </message>
    <message>
        <source>Load the script</source>
        <translation>Skript laden</translation>
    </message>
    <message>
        <source>Add the script</source>
        <translation>Skript hinzufügen</translation>
    </message>
    <message>
        <source>Rename the script</source>
        <translation>Skript umbenennen</translation>
    </message>
    <message>
        <source>Store the script</source>
        <translation>Skript speichern</translation>
    </message>
</context>
<context>
    <name>ScriptManager</name>
    <message>
        <source>The scripts could not be loaded.</source>
        <translation>Die Skripte konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ScriptsPage</name>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>The server does not know this script.</source>
        <translation>Der Server kennt dieses Skript nicht.</translation>
    </message>
    <message>
        <source>The script is not valid.</source>
        <translation>Das Skript ist ungültig.</translation>
    </message>
    <message>
        <source>The server failed.</source>
        <translation>Auf dem Server ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Search scripts</source>
        <translation>Skripte durchsuchen</translation>
    </message>
    <message>
        <source>New script</source>
        <translation>Neues Skript</translation>
    </message>
    <message>
        <source>Loading scripts…</source>
        <translation>Skripte werden geladen…</translation>
    </message>
    <message>
        <source>No script matches the search.</source>
        <translation>Kein Skript entspricht der Suche.</translation>
    </message>
    <message>
        <source>This server has no scripts yet.</source>
        <translation>Dieser Server hat noch keine Skripte.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation>Skript entfernen</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? It stops running there.</source>
        <translation>„%1“ vom Server entfernen? Es wird dort nicht mehr ausgeführt.</translation>
    </message>
    <message>
        <source>Rename script</source>
        <translation>Skript umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SensorTile</name>
    <message>
        <source>Sensor not found</source>
        <translation>Sensor nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ServerConfigurationPage</name>
    <message>
        <source>Server configuration</source>
        <translation>Serverkonfiguration</translation>
    </message>
    <message>
        <source>End the remote connection</source>
        <translation>Fernverbindung beenden</translation>
    </message>
    <message>
        <source>Stop reaching this server through the remote proxy? Apps that connect from elsewhere lose the connection.</source>
        <translation>Diesen Server nicht mehr über den Remote-Proxy erreichen? Apps, die sich von außerhalb verbinden, verlieren die Verbindung.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Debug server</source>
        <translation>Debug-Server</translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation>Fernverbindung</translation>
    </message>
    <message>
        <source>Reachable through the remote proxy</source>
        <translation>Über den Remote-Proxy erreichbar</translation>
    </message>
    <message>
        <source>Through %1, port %2, encrypted and with a login.</source>
        <translation>Über %1, Port %2, verschlüsselt und mit Anmeldung.</translation>
    </message>
    <message>
        <source>This edition names no remote proxy.</source>
        <translation>Diese Edition nennt keinen Remote-Proxy.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>No TCP listener.</source>
        <translation>Kein TCP-Listener.</translation>
    </message>
    <message>
        <source>WebSocket</source>
        <translation>WebSocket</translation>
    </message>
    <message>
        <source>No WebSocket listener.</source>
        <translation>Kein WebSocket-Listener.</translation>
    </message>
    <message>
        <source>Web servers</source>
        <translation>Webserver</translation>
    </message>
    <message>
        <source>No web server.</source>
        <translation>Kein Webserver.</translation>
    </message>
</context>
<context>
    <name>ServerDebugManager</name>
    <message>
        <source>The server&apos;s logging categories could not be loaded.</source>
        <translation>Die Protokollierungskategorien des Servers konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ServerLogPage</name>
    <message>
        <source>Server log</source>
        <translation>Serverprotokoll</translation>
    </message>
    <message>
        <source>Search the entries loaded so far</source>
        <translation>Bisher geladene Einträge durchsuchen</translation>
    </message>
    <message>
        <source>No entry loaded so far matches the search.</source>
        <translation>Kein bisher geladener Eintrag entspricht der Suche.</translation>
    </message>
    <message>
        <source>The server has logged nothing yet.</source>
        <translation>Der Server hat noch nichts protokolliert.</translation>
    </message>
    <message>
        <source>Loading the server&apos;s log…</source>
        <translation>Das Protokoll des Servers wird geladen…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Dieser Server bietet sein Protokoll nicht an.</translation>
    </message>
</context>
<context>
    <name>ServerLoggingPage</name>
    <message>
        <source>Server logging</source>
        <translation>Serverprotokollierung</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Kategorien filtern</translation>
    </message>
    <message>
        <source>No category matches the filter.</source>
        <translation>Keine Kategorie entspricht dem Filter.</translation>
    </message>
    <message>
        <source>The server lists no logging categories.</source>
        <translation>Der Server führt keine Protokollkategorien auf.</translation>
    </message>
    <message>
        <source>This server offers no logging categories to change from here.</source>
        <translation>Dieser Server bietet keine Protokollierungskategorien an, die sich von hier aus ändern lassen.</translation>
    </message>
</context>
<context>
    <name>ServerMainView</name>
    <message>
        <source>Server settings</source>
        <translation>Servereinstellungen</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Serverprotokoll</translation>
    </message>
    <message>
        <source>Air conditioning</source>
        <translation>Klimatisierung</translation>
    </message>
    <message>
        <source>Charging reports</source>
        <translation>Ladeberichte</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>EV dashboard</source>
        <translation>E-Auto-Dashboard</translation>
    </message>
    <message>
        <source>RFID tags</source>
        <translation>RFID-Tags</translation>
    </message>
    <message>
        <source>Gateway LAN</source>
        <translation>Gateway-LAN</translation>
    </message>
    <message>
        <source>Main views…</source>
        <translation>Hauptansichten…</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Design…</translation>
    </message>
    <message>
        <source>Leave this server</source>
        <translation>Diesen Server verlassen</translation>
    </message>
    <message>
        <source>Connected again. Loading…</source>
        <translation>Wieder verbunden. Wird geladen…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Jetzt versuchen</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Reconnected to %1 at %2 (was %3).</source>
        <translation>Wieder verbunden mit %1 unter %2 (vorher %3).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
</context>
<context>
    <name>ServerSettingsPage</name>
    <message>
        <source>Server settings</source>
        <translation>Servereinstellungen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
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
        <translation>Serverkonfiguration</translation>
    </message>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT-Broker</translation>
    </message>
    <message>
        <source>Server logging</source>
        <translation>Serverprotokollierung</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Entwicklerwerkzeuge</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>There is nothing to set up on this server yet.</source>
        <translation>Auf diesem Server gibt es noch nichts einzurichten.</translation>
    </message>
</context>
<context>
    <name>ServersDrawer</name>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Remove this server</source>
        <translation>Diesen Server entfernen</translation>
    </message>
    <message>
        <source>this connection</source>
        <translation>diese Verbindung</translation>
    </message>
    <message>
        <source>Add a server</source>
        <translation>Server hinzufügen</translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Connect to a server</source>
        <translation>Mit einem Server verbinden</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Design…</translation>
    </message>
    <message>
        <source>Enter an address like zintus://192.168.0.10:2222, ws://server:4444, host:port or tunnels://proxy:port?uuid=server-uuid.</source>
        <translation>Geben Sie eine Adresse ein wie zintus://192.168.0.10:2222, ws://server:4444, host:port oder tunnels://proxy:port?uuid=server-uuid.</translation>
    </message>
    <message>
        <source>The server&apos;s uuid looks like 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</source>
        <translation>Die UUID des Servers sieht so aus: 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</translation>
    </message>
    <message>
        <source>Enter the proxy&apos;s host name or IP address and its port.</source>
        <translation>Geben Sie den Hostnamen oder die IP-Adresse des Proxys und seinen Port ein.</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Searching this network for servers…</source>
        <translation>Dieses Netzwerk wird nach Servern durchsucht…</translation>
    </message>
    <message>
        <source>Already open under Servers in the menu</source>
        <translation>Bereits im Menü unter Server geöffnet</translation>
    </message>
    <message>
        <source>Found on this network</source>
        <translation>In diesem Netzwerk gefunden</translation>
    </message>
    <message>
        <source>Not found on this network yet</source>
        <translation>In diesem Netzwerk noch nicht gefunden</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <source>Unnamed server</source>
        <translation>Unbenannter Server</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>An encrypted connection to this server exists</source>
        <translation>Es besteht eine verschlüsselte Verbindung zu diesem Server</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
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
        <translation>Eine Adresse mit zintu://, zintus://, ws:// oder wss:// oder ein Tunnel über einen Remote-Proxy als tunnels://proxy:port?uuid=server-uuid. Ein Host allein (ohne Schema) verbindet verschlüsselt (zintus://); ohne Port wird der übliche des Servers verwendet (2222, bzw. 4444 für ws:// und wss://).</translation>
    </message>
    <message>
        <source>Set up a new server&apos;s Wi-Fi</source>
        <translation>WLAN eines neuen Servers einrichten</translation>
    </message>
    <message>
        <source>Through a remote proxy</source>
        <translation>Über einen Remote-Proxy</translation>
    </message>
    <message>
        <source>A remote proxy joins this device to a server that it cannot reach directly. The proxy sees the whole session: only the link to the proxy can be encrypted.</source>
        <translation>Ein Remote-Proxy verbindet dieses Gerät mit einem Server, den es nicht direkt erreichen kann. Der Proxy sieht die ganze Sitzung: Nur die Verbindung zum Proxy kann verschlüsselt werden.</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy-Adresse</translation>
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
        <translation>UUID des Servers</translation>
    </message>
    <message>
        <source>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</source>
        <translation>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</translation>
    </message>
    <message>
        <source>Encrypted link to the proxy</source>
        <translation>Verschlüsselte Verbindung zum Proxy</translation>
    </message>
    <message>
        <source>Connect through the proxy</source>
        <translation>Über den Proxy verbinden</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Set up the server</source>
        <translation>Server einrichten</translation>
    </message>
    <message>
        <source>The server did not create the user (%1).</source>
        <translation>Der Server hat den Benutzer nicht angelegt (%1).</translation>
    </message>
    <message>
        <source>The user was created, but signing in failed.</source>
        <translation>Der Benutzer wurde angelegt, aber die Anmeldung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>This server has no users yet. Create the first one; it can manage the server.</source>
        <translation>Dieser Server hat noch keine Benutzer. Legen Sie den ersten an; er kann den Server verwalten.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>The passwords differ.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Create user</source>
        <translation>Benutzer anlegen</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Stattdessen die Taste am Server verwenden</translation>
    </message>
</context>
<context>
    <name>StateBarsChart</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>StateTile</name>
    <message>
        <source>State not found</source>
        <translation>Zustand nicht gefunden</translation>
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
        <translation>Support</translation>
    </message>
    <message>
        <source>No mail service is set up in this program, so support requests cannot be sent from here.</source>
        <translation>In diesem Programm ist kein E-Mail-Dienst eingerichtet, daher können Supportanfragen nicht von hier gesendet werden.</translation>
    </message>
    <message>
        <source>Your request went out. Support will answer by e-mail.</source>
        <translation>Ihre Anfrage wurde gesendet. Der Support antwortet per E-Mail.</translation>
    </message>
    <message>
        <source>Your request could not be sent. Please try again later.</source>
        <translation>Ihre Anfrage konnte nicht gesendet werden. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>%1 support request</source>
        <translation>%1-Supportanfrage</translation>
    </message>
    <message>
        <source>Describe what happened. The app adds its version and the server&apos;s name, version and id.</source>
        <translation>Beschreiben Sie, was passiert ist. Die App fügt ihre Version sowie Name, Version und ID des Servers hinzu.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <source>Attach picture</source>
        <translation>Bild anhängen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>SystemController</name>
    <message>
        <source>The packages could not be loaded.</source>
        <translation>Die Pakete konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The repositories could not be loaded.</source>
        <translation>Die Paketquellen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>What the server lets be managed from here could not be loaded.</source>
        <translation>Was der Server von hier aus verwalten lässt, konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>the server could not do it.</source>
        <translation>der Server konnte es nicht ausführen.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Neustart und Ausschalten</translation>
    </message>
    <message>
        <source>This server cannot be restarted or switched off from here.</source>
        <translation>Dieser Server kann von hier aus nicht neu gestartet oder ausgeschaltet werden.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Restart the server software? The server is away for a moment.</source>
        <translation>Die Serversoftware neu starten? Der Server ist kurz nicht erreichbar.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Gerät neu starten</translation>
    </message>
    <message>
        <source>Reboot the server&apos;s device? It is away until it has started again.</source>
        <translation>Das Gerät des Servers neu starten? Es ist nicht erreichbar, bis es wieder hochgefahren ist.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Shut the server&apos;s device down? It stays off until someone switches it on.</source>
        <translation>Das Gerät des Servers herunterfahren? Es bleibt aus, bis jemand es wieder einschaltet.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the server to its factory settings? Every thing, rule, user and setting on it is erased.</source>
        <translation>Server auf Werkseinstellungen zurücksetzen? Alle Geräte, Regeln, Benutzer und Einstellungen darauf werden gelöscht.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Search by city or offset, such as UTC+1</source>
        <translation>Nach Stadt oder Versatz suchen, z. B. UTC+1</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Automatisch einstellen</translation>
    </message>
    <message>
        <source>The server does not let its clock be set from here.</source>
        <translation>Der Server lässt seine Uhr nicht von hier aus stellen.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Nicht gemeldet</translation>
    </message>
    <message>
        <source>Set the server&apos;s clock</source>
        <translation>Uhr des Servers stellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Uhr stellen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
</context>
<context>
    <name>TagUidScanEntry</name>
    <message>
        <source>Cancel scan</source>
        <translation>Scan abbrechen</translation>
    </message>
    <message>
        <source>Scan tag</source>
        <translation>RFID-Tag scannen</translation>
    </message>
</context>
<context>
    <name>TagsManager</name>
    <message>
        <source>The favourites, groups and planned waterings could not be loaded.</source>
        <translation>Die Favoriten, Gruppen und geplanten Bewässerungen konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>TemplateRoadPage</name>
    <message>
        <source>A few more details</source>
        <translation>Noch ein paar Angaben</translation>
    </message>
    <message>
        <source>Any of them</source>
        <translation>Beliebiges davon</translation>
    </message>
    <message>
        <source>No thing can fill this part.</source>
        <translation>Kein Gerät kann diesen Teil ausfüllen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Review the rule</source>
        <translation>Regel prüfen</translation>
    </message>
</context>
<context>
    <name>TextStateChart</name>
    <message>
        <source>No data for this period</source>
        <translation>Keine Daten für diesen Zeitraum</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Dieser Server bietet sein Protokoll nicht an.</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>The theme is set by the program&apos;s command line.</source>
        <translation>Das Design wird über die Befehlszeile des Programms festgelegt.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Wie System</translation>
    </message>
</context>
<context>
    <name>ThingDiscovery</name>
    <message>
        <source>The search for devices could not be completed.</source>
        <translation>Die Suche nach Geräten konnte nicht abgeschlossen werden.</translation>
    </message>
</context>
<context>
    <name>ThingEventList</name>
    <message>
        <source>Nothing logged yet.</source>
        <translation>Noch nichts protokolliert.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Dieser Server bietet sein Protokoll nicht an.</translation>
    </message>
</context>
<context>
    <name>ThingHistoryPage</name>
    <message>
        <source>History of %1</source>
        <translation>Verlauf von %1</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Events and actions</source>
        <translation>Ereignisse und Aktionen</translation>
    </message>
    <message>
        <source>Shaded: not connected</source>
        <translation>Schattiert: nicht verbunden</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Gewählter Zeitraum</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
</context>
<context>
    <name>ThingManager</name>
    <message>
        <source>The links between things could not be loaded.</source>
        <translation>Die Verknüpfungen zwischen Dingen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The plugins could not be loaded.</source>
        <translation>Die Plugins konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ThingPage</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Zustände</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Write NFC tag</source>
        <translation>NFC-Tag beschreiben</translation>
    </message>
    <message>
        <source>Set…</source>
        <translation>Einstellen…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>last at %1</source>
        <translation>zuletzt: %1</translation>
    </message>
    <message>
        <source>not seen yet</source>
        <translation>noch nicht gesehen</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Protokolliert</translation>
    </message>
    <message>
        <source>IO links</source>
        <translation>IO-Verknüpfungen</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Nicht verknüpft</translation>
    </message>
    <message>
        <source>unknown thing</source>
        <translation>unbekanntes Gerät</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Verknüpfung entfernen</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Verknüpfen…</translation>
    </message>
    <message>
        <source>“%1” will no longer follow or drive the linked thing.</source>
        <translation>„%1“ folgt dem verknüpften Gerät nicht mehr bzw. steuert es nicht mehr.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>No rule involves this thing.</source>
        <translation>Keine Regel betrifft dieses Gerät.</translation>
    </message>
    <message>
        <source>New rule for this thing</source>
        <translation>Neue Regel für dieses Gerät</translation>
    </message>
    <message>
        <source>Logged by the server</source>
        <translation>Vom Server protokolliert</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Zustand: %1</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <translation>Ereignis: %1</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <translation>Aktion: %1</translation>
    </message>
    <message>
        <source>%1 (inverted)</source>
        <translation>%1 (invertiert)</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Regeln werden geladen…</translation>
    </message>
    <message>
        <source>Loading favourites…</source>
        <translation>Favoriten werden geladen…</translation>
    </message>
    <message>
        <source>Loading IO links…</source>
        <translation>IO-Verknüpfungen werden geladen…</translation>
    </message>
</context>
<context>
    <name>ThingRoleEditor</name>
    <message>
        <source>A thing this server does not list</source>
        <translation>Ein Gerät, das dieser Server nicht aufführt</translation>
    </message>
    <message>
        <source>Remove from the zone</source>
        <translation>Aus der Zone entfernen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>No other thing fits</source>
        <translation>Kein anderes Gerät passt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>ThingSettingsPage</name>
    <message>
        <source>Thing settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen. Diese Seite wird geschlossen.</translation>
    </message>
    <message>
        <source>The thing is no longer there. This page closes.</source>
        <translation>Das Gerät ist nicht mehr vorhanden. Diese Seite wird geschlossen.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>Einstellungen übernehmen</translation>
    </message>
    <message>
        <source>Set up again</source>
        <translation>Neu einrichten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Set the thing up again with new parameters, or remove it from the server.</source>
        <translation>Richten Sie das Gerät mit neuen Parametern neu ein oder entfernen Sie es vom Server.</translation>
    </message>
    <message>
        <source>Remove thing</source>
        <translation>Gerät entfernen</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>„%1“ vom Server entfernen?</translation>
    </message>
</context>
<context>
    <name>ThingTagsMenu</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from “%1”</source>
        <translation>Aus „%1“ entfernen</translation>
    </message>
    <message>
        <source>Add to “%1”</source>
        <translation>Zu „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Neue Gruppe…</translation>
    </message>
    <message>
        <source>Loading favourites and groups…</source>
        <translation>Favoriten und Gruppen werden geladen…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Erneut anfragen</translation>
    </message>
</context>
<context>
    <name>ThingTile</name>
    <message>
        <source>Thing not found</source>
        <translation>Gerät nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ThingsPage</name>
    <message>
        <source>Search things</source>
        <translation>Geräte durchsuchen</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batterie schwach</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Einrichtung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Loading things…</source>
        <translation>Geräte werden geladen…</translation>
    </message>
    <message>
        <source>No thing matches the search and the filters.</source>
        <translation>Kein Gerät entspricht der Suche und den Filtern.</translation>
    </message>
    <message>
        <source>This server has no things yet.</source>
        <translation>Dieser Server hat noch keine Geräte.</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s)</source>
        <translation>
            <numerusform>%n Gerät</numerusform>
            <numerusform>%n Geräte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileWizardPage</name>
    <message>
        <source>Add tile</source>
        <translation>Kachel hinzufügen</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Opens a thing&apos;s page</source>
        <translation>Öffnet die Seite eines Geräts</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>A grid of further tiles</source>
        <translation>Ein Raster mit weiteren Kacheln</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>A state&apos;s values over the last day</source>
        <translation>Die Werte eines Zustands über den letzten Tag</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Runs a rule&apos;s actions</source>
        <translation>Führt die Aktionen einer Regel aus</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>A web address</source>
        <translation>Eine Webadresse</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>One value of a thing</source>
        <translation>Ein Wert eines Geräts</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>A sensor&apos;s values</source>
        <translation>Die Werte eines Sensors</translation>
    </message>
    <message>
        <source>Other kind</source>
        <translation>Andere Art</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Gerät wählen</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Zustand wählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Choose a scene</source>
        <translation>Szene wählen</translation>
    </message>
    <message>
        <source>No rule can be run by hand</source>
        <translation>Keine Regel kann manuell ausgeführt werden</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interaktiv</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>TimeItemDialog</name>
    <message>
        <source>Time span</source>
        <translation>Zeitspanne</translation>
    </message>
    <message>
        <source>Point in time</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Beginnt um</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Uhrzeit wählen</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Keine: kein Topic, bis hier eines hinzugefügt wird.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Topic filter, for example home/#</source>
        <translation>Topic-Filter, zum Beispiel home/#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>TransfersManager</name>
    <message>
        <source>The server stopped answering the transfer.</source>
        <translation>Der Server antwortet nicht mehr auf die Übertragung.</translation>
    </message>
    <message>
        <source>Invalid download target.</source>
        <translation>Ungültiges Download-Ziel.</translation>
    </message>
    <message>
        <source>Could not create the selected download directory.</source>
        <translation>Der ausgewählte Download-Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Download wird vorbereitet…</translation>
    </message>
    <message>
        <source>Invalid upload source.</source>
        <translation>Ungültige Upload-Quelle.</translation>
    </message>
    <message>
        <source>The selected upload file could not be opened.</source>
        <translation>Die ausgewählte Upload-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Upload wird vorbereitet…</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Die Übertragung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The server rejected the download request.</source>
        <translation>Der Server hat die Download-Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the download.</source>
        <translation>Der Server hat die Größe des Downloads nicht mitgeteilt.</translation>
    </message>
    <message>
        <source>There is not enough free space for the download: it needs %1, and %2 are free.</source>
        <translation>Für den Download ist nicht genug Speicherplatz frei: Er benötigt %1, frei sind %2.</translation>
    </message>
    <message>
        <source>The server rejected the upload request.</source>
        <translation>Der Server hat die Upload-Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>Failed to prepare the backup restore upload: %1</source>
        <translation>Der Upload für die Wiederherstellung des Backups konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>Could not open the selected upload file.</source>
        <translation>Die ausgewählte Upload-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The server connection was lost.</source>
        <translation>Die Verbindung zum Server wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Another transfer is already running.</source>
        <translation>Es läuft bereits eine andere Übertragung.</translation>
    </message>
    <message>
        <source>Not connected to a zintu server.</source>
        <translation>Nicht mit einem zintu-Server verbunden.</translation>
    </message>
    <message>
        <source>The current connection does not support file transfers.</source>
        <translation>Die aktuelle Verbindung unterstützt keine Dateiübertragungen.</translation>
    </message>
    <message>
        <source>Could not open the transfer connection.</source>
        <translation>Die Übertragungsverbindung konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Connecting transfer...</source>
        <translation>Übertragung wird verbunden…</translation>
    </message>
    <message>
        <source>The transfer connection was closed unexpectedly.</source>
        <translation>Die Übertragungsverbindung wurde unerwartet geschlossen.</translation>
    </message>
    <message>
        <source>The transfer connection reported an error.</source>
        <translation>Die Übertragungsverbindung hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The transfer connection could not be secured.</source>
        <translation>Die Übertragungsverbindung konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Die Übertragung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The server sent a reply that no transfer command waits for.</source>
        <translation>Der Server hat eine Antwort gesendet, auf die kein Übertragungsbefehl wartet.</translation>
    </message>
    <message>
        <source>Transfer connection is not available.</source>
        <translation>Die Übertragungsverbindung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The server returned an unexpected transfer direction.</source>
        <translation>Der Server hat eine unerwartete Übertragungsrichtung gemeldet.</translation>
    </message>
    <message>
        <source>Upload source is not available.</source>
        <translation>Die Upload-Quelle ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Could not resume the upload file.</source>
        <translation>Der Upload der Datei konnte nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Resuming downloads is not supported yet.</source>
        <translation>Das Fortsetzen von Downloads wird noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>The download does not match the announced size.</source>
        <translation>Der Download entspricht nicht der angekündigten Größe.</translation>
    </message>
    <message>
        <source>Could not open the selected download target.</source>
        <translation>Das ausgewählte Download-Ziel konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Download target is not available.</source>
        <translation>Das Download-Ziel ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The server returned invalid download data.</source>
        <translation>Der Server hat ungültige Download-Daten geliefert.</translation>
    </message>
    <message>
        <source>Could not write the downloaded data.</source>
        <translation>Die heruntergeladenen Daten konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The server returned an empty download chunk.</source>
        <translation>Der Server hat einen leeren Download-Block geliefert.</translation>
    </message>
    <message>
        <source>The server did not confirm the uploaded data.</source>
        <translation>Der Server hat die hochgeladenen Daten nicht bestätigt.</translation>
    </message>
    <message>
        <source>Failed to read the upload file.</source>
        <translation>Die Upload-Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>%1 wird hochgeladen</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <source>Uploading %1 (%2%)</source>
        <translation>%1 wird hochgeladen (%2%)</translation>
    </message>
    <message>
        <source>Downloading %1 (%2%)</source>
        <translation>%1 wird heruntergeladen (%2%)</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>%1 %2 (new)</source>
        <translation>%1 %2 (neu)</translation>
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
        <translation>dem Server</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>The check could not be sent: the server is not connected.</source>
        <translation>Die Prüfung konnte nicht gesendet werden: Der Server ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The server restarts while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Der Server startet während der Installation neu: Diese App verliert eine Weile die Verbindung, und das Laden kann pausieren, bis der Server wieder da ist.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup”.</source>
        <translation>Hat der Server kein aktuelles Backup? Brechen Sie ab und erstellen Sie zuerst eines mit „Backup erstellen“.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Install updates</source>
        <translation>Updates installieren</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Die Installation konnte nicht gesendet werden: Der Server ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Make a backup</source>
        <translation>Backup erstellen</translation>
    </message>
    <message>
        <source>The backup could not be asked for: the server is not connected.</source>
        <translation>Das Backup konnte nicht angefordert werden: Der Server ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The server could not look for updates.</source>
        <translation>Der Server konnte nicht nach Updates suchen.</translation>
    </message>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Der Server hat die Installation nicht gestartet.</translation>
    </message>
    <message>
        <source>The backup was not made: %1</source>
        <translation>Das Backup wurde nicht erstellt: %1</translation>
    </message>
    <message>
        <source>Failure adding repository.</source>
        <translation>Fehler beim Hinzufügen der Paketquelle.</translation>
    </message>
    <message>
        <source>This server does not manage its updates.</source>
        <translation>Dieser Server verwaltet seine Updates nicht selbst.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Installing updates… %1 %</source>
        <translation>Updates werden installiert… %1 %</translation>
    </message>
    <message>
        <source>Installing updates…</source>
        <translation>Updates werden installiert…</translation>
    </message>
    <message>
        <source>Looking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>The server is up to date.</source>
        <translation>Der Server ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Alles ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>The server has not told its version yet.</source>
        <translation>Der Server hat seine Version noch nicht mitgeteilt.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pakete</translation>
    </message>
    <message>
        <source>Search packages</source>
        <translation>Pakete durchsuchen</translation>
    </message>
    <message>
        <source>Updates only</source>
        <translation>Nur Updates</translation>
    </message>
    <message>
        <source>No package matches the search.</source>
        <translation>Kein Paket entspricht der Suche.</translation>
    </message>
    <message>
        <source>No package has an update.</source>
        <translation>Für kein Paket gibt es ein Update.</translation>
    </message>
    <message>
        <source>The server lists no packages.</source>
        <translation>Der Server führt keine Pakete auf.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Paketquellen</translation>
    </message>
    <message>
        <source>The server lists no repositories.</source>
        <translation>Der Server führt keine Paketquellen auf.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Stop using %1</source>
        <translation>%1 nicht mehr verwenden</translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s) on %1?</source>
        <translation>
            <numerusform>%n Update auf %1 installieren?</numerusform>
            <numerusform>%n Updates auf %1 installieren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s)?</source>
        <translation>
            <numerusform>%n Update installieren?</numerusform>
            <numerusform>%n Updates installieren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) available.</source>
        <translation>
            <numerusform>%n Update verfügbar.</numerusform>
            <numerusform>%n Updates verfügbar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s)</source>
        <translation>
            <numerusform>%n Update</numerusform>
            <numerusform>%n Updates</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>New account</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Konto %1</translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation>%1 anlegen</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Permissions of %1</source>
        <translation>Berechtigungen von %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Darf</translation>
    </message>
    <message>
        <source>Administer the server</source>
        <translation>Server verwalten</translation>
    </message>
    <message>
        <source>Control things</source>
        <translation>Geräte bedienen</translation>
    </message>
    <message>
        <source>Set up things</source>
        <translation>Geräte einrichten</translation>
    </message>
    <message>
        <source>Reach all things</source>
        <translation>Alle Geräte erreichen</translation>
    </message>
    <message>
        <source>Run rules</source>
        <translation>Regeln ausführen</translation>
    </message>
    <message>
        <source>Set up rules</source>
        <translation>Regeln einrichten</translation>
    </message>
    <message>
        <source>Things this account reaches</source>
        <translation>Geräte, die dieses Konto erreicht</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Change your own permissions</source>
        <translation>Eigene Berechtigungen ändern</translation>
    </message>
    <message>
        <source>Pages and controls that your new permissions do not allow disappear at once, and only an administrator can give them back.</source>
        <translation>Seiten und Bedienelemente, die Ihre neuen Berechtigungen nicht erlauben, verschwinden sofort, und nur ein Administrator kann sie zurückgeben.</translation>
    </message>
    <message>
        <source>Change my permissions</source>
        <translation>Meine Berechtigungen ändern</translation>
    </message>
    <message>
        <source>Search things</source>
        <translation>Geräte durchsuchen</translation>
    </message>
</context>
<context>
    <name>UserManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Die Konten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Your account&apos;s details could not be loaded.</source>
        <translation>Die Angaben Ihres Kontos konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The signed-in devices could not be loaded.</source>
        <translation>Die angemeldeten Geräte konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>configures things</source>
        <translation>konfiguriert Geräte</translation>
    </message>
    <message>
        <source>controls things</source>
        <translation>bedient Geräte</translation>
    </message>
    <message>
        <source>all things</source>
        <translation>alle Geräte</translation>
    </message>
    <message>
        <source>configures rules</source>
        <translation>konfiguriert Regeln</translation>
    </message>
    <message>
        <source>runs rules</source>
        <translation>führt Regeln aus</translation>
    </message>
    <message>
        <source>No permissions</source>
        <translation>Keine Berechtigungen</translation>
    </message>
    <message>
        <source>The server could not store “%1”. Try again later.</source>
        <translation>Der Server konnte „%1“ nicht speichern. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The server does not accept this user name: “%1”.</source>
        <translation>Der Server akzeptiert diesen Benutzernamen nicht: „%1“.</translation>
    </message>
    <message>
        <source>“%1” failed: an account with this name exists already.</source>
        <translation>„%1“ fehlgeschlagen: Ein Konto mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Der Server akzeptiert dieses Passwort nicht. Wählen Sie ein längeres oder sichereres.</translation>
    </message>
    <message>
        <source>“%1” failed: the server no longer knows this device.</source>
        <translation>„%1“ fehlgeschlagen: Der Server kennt dieses Gerät nicht mehr.</translation>
    </message>
    <message>
        <source>You are not allowed to do this: “%1”.</source>
        <translation>Sie dürfen das nicht tun: „%1“.</translation>
    </message>
    <message>
        <source>“%1” failed: the server does not accept this combination of permissions.</source>
        <translation>„%1“ fehlgeschlagen: Der Server akzeptiert diese Kombination von Berechtigungen nicht.</translation>
    </message>
    <message>
        <source>The server refused “%1” for a reason this program does not know.</source>
        <translation>Der Server hat „%1“ aus einem diesem Programm unbekannten Grund abgelehnt.</translation>
    </message>
    <message numerus="yes">
        <source>reaches %n thing(s)</source>
        <translation>
            <numerusform>erreicht %n Gerät</numerusform>
            <numerusform>erreicht %n Geräte</numerusform>
        </translation>
    </message>
    <message>
        <source>No other account may administer the server. Without this right nobody could give it back: give it to another account first.</source>
        <translation>Kein anderes Konto darf den Server verwalten. Ohne dieses Recht könnte es niemand zurückgeben: Geben Sie es zuerst einem anderen Konto.</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Ihr Konto</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Search by name, user name or e-mail</source>
        <translation>Nach Name, Benutzername oder E-Mail suchen</translation>
    </message>
    <message>
        <source>No account matches the search.</source>
        <translation>Kein Konto entspricht der Suche.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message>
        <source>Remove the account “%1”? Its devices are signed out.</source>
        <translation>Konto „%1“ entfernen? Seine Geräte werden abgemeldet.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message>
        <source>Signed-in devices</source>
        <translation>Angemeldete Geräte</translation>
    </message>
    <message>
        <source>No device is signed in with a token.</source>
        <translation>Kein Gerät ist mit einem Token angemeldet.</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <translation>%1 · seit %2</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Sign “%1” out? It has to sign in again.</source>
        <translation>„%1“ abmelden? Es muss sich erneut anmelden.</translation>
    </message>
    <message>
        <source>Sign out %1</source>
        <translation>%1 abmelden</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Neues Passwort wiederholen</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>No device of yours is listed as signed in.</source>
        <translation>Keines Ihrer Geräte ist als angemeldet aufgeführt.</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Wallboxen</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Lampen</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Thermostate</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizung</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Sockets</source>
        <translation>Steckdosen</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Rollläden &amp; Tore</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Gateways</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>The thing no longer exists.</source>
        <translation>Das Gerät existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The thing does not know this action.</source>
        <translation>Das Gerät kennt diese Aktion nicht.</translation>
    </message>
    <message>
        <source>A value is missing.</source>
        <translation>Ein Wert fehlt.</translation>
    </message>
    <message>
        <source>A value is not valid.</source>
        <translation>Ein Wert ist ungültig.</translation>
    </message>
    <message>
        <source>The device is not reachable.</source>
        <translation>Das Gerät ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The device reported a failure.</source>
        <translation>Das Gerät hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The device refused the login.</source>
        <translation>Das Gerät hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Das Gerät hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The action failed (error %1).</source>
        <translation>Die Aktion ist fehlgeschlagen (Fehler %1).</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Entlädt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spielt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a span of time in two units</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Bewässerung</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Reinigungsroboter</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Fingerabdruckleser</translation>
    </message>
</context>
<context>
    <name>WebSocketDialer</name>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request</source>
        <translation>Die Adresse des Servers hat die WebSocket-Anfrage mit %1 beantwortet</translation>
    </message>
</context>
<context>
    <name>WebTile</name>
    <message>
        <source>Not a web address; this tile does not open it.</source>
        <translation>Keine Webadresse; diese Kachel öffnet sie nicht.</translation>
    </message>
    <message>
        <source>The page could not be loaded. Tap to try again.</source>
        <translation>Die Seite konnte nicht geladen werden. Tippen Sie, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Not opened: the page went on to an address that is no web page.</source>
        <translation>Nicht geöffnet: Die Seite hat zu einer Adresse weitergeleitet, die keine Webseite ist.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Wird im Browser geöffnet</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>From the server&apos;s dashboard; not loaded yet. Tap to load this page.</source>
        <translation>Aus dem Dashboard des Servers; noch nicht geladen. Tippen, um diese Seite zu laden.</translation>
    </message>
    <message>
        <source>The page went on to this address, which is not allowed yet. Tap to load it.</source>
        <translation>Die Seite wollte weiter zu dieser Adresse, die noch nicht erlaubt ist. Tippen, um sie zu laden.</translation>
    </message>
</context>
<context>
    <name>WeekScheduleEditor</name>
    <message>
        <source>Schedule of %1</source>
        <translation>Zeitplan von %1</translation>
    </message>
    <message>
        <source>Save the schedule</source>
        <translation>Zeitplan speichern</translation>
    </message>
    <message>
        <source>The schedule was not sent: there is no connection, or a day with periods this program cannot show was changed.</source>
        <translation>Der Zeitplan wurde nicht gesendet: Es besteht keine Verbindung, oder ein Tag mit Zeiträumen, die dieses Programm nicht anzeigen kann, wurde geändert.</translation>
    </message>
    <message>
        <source>Add a period</source>
        <translation>Zeitraum hinzufügen</translation>
    </message>
    <message>
        <source>This day holds periods this program cannot show; they are kept as they are.</source>
        <translation>Dieser Tag enthält Zeiträume, die dieses Programm nicht anzeigen kann; sie bleiben unverändert erhalten.</translation>
    </message>
    <message>
        <source>Period on %1</source>
        <translation>Zeitraum am %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the schedule?</source>
        <translation>Zeitplan speichern?</translation>
    </message>
    <message>
        <source>The schedule has changes that are not saved.</source>
        <translation>Der Zeitplan hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
</context>
<context>
    <name>WifiPasswordDialog</name>
    <message>
        <source>Open the access point %1</source>
        <translation>Access Point %1 öffnen</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>%1 beitreten</translation>
    </message>
    <message>
        <source>The request could not be sent: the server is not connected.</source>
        <translation>Die Anfrage konnte nicht gesendet werden: Der Server ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Open an access point</source>
        <translation>Access Point öffnen</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>„%1“ beitreten</translation>
    </message>
    <message>
        <source>Join a hidden network</source>
        <translation>Verborgenem Netzwerk beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to open the access point. If this app reaches the server over that network, it loses the server until you join the access point.</source>
        <translation>Der Server verlässt sein aktuelles WLAN-Netzwerk, um den Access Point zu öffnen. Wenn diese App den Server über dieses Netzwerk erreicht, verliert sie den Server, bis Sie dem Access Point beitreten.</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to join this one. If this app reaches the server over Wi-Fi, it may lose the server; if the new network cannot be joined, someone may need to be at the device.</source>
        <translation>Der Server verlässt sein aktuelles WLAN-Netzwerk, um diesem beizutreten. Wenn diese App den Server über WLAN erreicht, verliert sie den Server möglicherweise; falls dem neuen Netzwerk nicht beigetreten werden kann, muss möglicherweise jemand vor Ort am Gerät sein.</translation>
    </message>
</context>
<context>
    <name>WiredDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>„%1“ konnte nicht gesendet werden: Der Server ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>%1 trennen?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Der Server verliert seine Verbindung an %1. Wenn diese App den Server darüber erreicht, verliert sie den Server, und möglicherweise muss jemand vor Ort am Gerät die Verbindung wiederherstellen.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>If this app reaches the server through %1, it may lose the server, and someone may have to be at the device to set it right.</source>
        <translation>Wenn diese App den Server über %1 erreicht, verliert sie den Server möglicherweise, und möglicherweise muss jemand vor Ort am Gerät die Einstellung korrigieren.</translation>
    </message>
    <message>
        <source>Cable plugged in</source>
        <translation>Kabel eingesteckt</translation>
    </message>
    <message>
        <source>No cable</source>
        <translation>Kein Kabel</translation>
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
        <translation>%1 übernimmt die Adresse, die sein Netzwerk vergibt; sie kann von der aktuellen abweichen.</translation>
    </message>
    <message>
        <source>Manual…</source>
        <translation>Manuell…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share %1?</source>
        <translation>%1 teilen?</translation>
    </message>
    <message>
        <source>%1 stops being a client of its network and hands out addresses of the server&apos;s own to the devices on it.</source>
        <translation>%1 ist dann kein Client seines Netzwerks mehr und vergibt eigene Adressen des Servers an die Geräte darin.</translation>
    </message>
</context>
<context>
    <name>WirelessConnectedPage</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>The server is on the network</source>
        <translation>Der Server ist im Netzwerk</translation>
    </message>
    <message>
        <source>It joined “%1” and has the address %2.</source>
        <translation>Er ist „%1“ beigetreten und hat die Adresse %2.</translation>
    </message>
    <message>
        <source>Looking for the server at %1 on this network…</source>
        <translation>Server wird unter %1 in diesem Netzwerk gesucht…</translation>
    </message>
</context>
<context>
    <name>WirelessDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>„%1“ konnte nicht gesendet werden: Der Server ist nicht verbunden.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>%1 trennen?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Der Server verliert seine Verbindung an %1. Wenn diese App den Server darüber erreicht, verliert sie den Server, und möglicherweise muss jemand vor Ort am Gerät die Verbindung wiederherstellen.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Search networks</source>
        <translation>Netzwerke suchen</translation>
    </message>
    <message>
        <source>Open an access point…</source>
        <translation>Access Point öffnen…</translation>
    </message>
    <message>
        <source>No networks found yet. Search to see the networks around the server.</source>
        <translation>Noch keine Netzwerke gefunden. Suchen Sie, um die Netzwerke in der Umgebung des Servers zu sehen.</translation>
    </message>
    <message>
        <source>Hidden network</source>
        <translation>Verborgenes Netzwerk</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Netzwerke werden gesucht…</translation>
    </message>
</context>
<context>
    <name>WirelessDevicesPage</name>
    <message>
        <source>Wireless setup</source>
        <translation>Drahtlose Einrichtung</translation>
    </message>
    <message>
        <source>Set up a new server</source>
        <translation>Neuen Server einrichten</translation>
    </message>
    <message>
        <source>A new server has no network yet. Switch it on near this device: it is found over Bluetooth, then it joins your Wi-Fi.</source>
        <translation>Ein neuer Server hat noch kein Netzwerk. Schalten Sie ihn in der Nähe dieses Geräts ein: Er wird über Bluetooth gefunden und tritt dann Ihrem WLAN bei.</translation>
    </message>
    <message>
        <source>This device has no Bluetooth adapter that can be used. Setting up a new server&apos;s Wi-Fi needs Bluetooth.</source>
        <translation>Dieses Gerät hat keinen verwendbaren Bluetooth-Adapter. Zum Einrichten des WLANs eines neuen Servers wird Bluetooth benötigt.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off.</source>
        <translation>Bluetooth ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Switch Bluetooth on</source>
        <translation>Bluetooth einschalten</translation>
    </message>
    <message>
        <source>Location services are off. This system searches for Bluetooth devices only while they are on.</source>
        <translation>Die Standortdienste sind aus. Dieses System sucht nur nach Bluetooth-Geräten, wenn sie eingeschaltet sind.</translation>
    </message>
    <message>
        <source>Searching for devices in set-up mode…</source>
        <translation>Suche nach Geräten im Einrichtungsmodus…</translation>
    </message>
    <message>
        <source>Devices in set-up mode</source>
        <translation>Geräte im Einrichtungsmodus</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>Unbenanntes Gerät</translation>
    </message>
</context>
<context>
    <name>WirelessErrorPage</name>
    <message>
        <source>Bluetooth error</source>
        <translation>Bluetooth-Fehler</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message>
        <source>An error happened in the Bluetooth connection. Please try again.</source>
        <translation>In der Bluetooth-Verbindung ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Back to the devices</source>
        <translation>Zurück zu den Geräten</translation>
    </message>
</context>
<context>
    <name>WirelessLinkPage</name>
    <message>
        <source>Connecting to the device</source>
        <translation>Verbindung mit dem Gerät</translation>
    </message>
    <message>
        <source>Connecting over Bluetooth</source>
        <translation>Verbindung über Bluetooth</translation>
    </message>
    <message>
        <source>Connecting to the device…</source>
        <translation>Verbindung mit dem Gerät wird hergestellt…</translation>
    </message>
    <message>
        <source>Reading the device and the networks it sees…</source>
        <translation>Gerät und die von ihm gesehenen Netzwerke werden gelesen…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WirelessNetworksPage</name>
    <message>
        <source>Choose a Wi-Fi network</source>
        <translation>WLAN-Netzwerk wählen</translation>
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
        <translation>Das Gerät ist in „%1“ unter %2.</translation>
    </message>
    <message>
        <source>Connect to this server</source>
        <translation>Mit diesem Server verbinden</translation>
    </message>
    <message>
        <source>Wi-Fi networks the device sees</source>
        <translation>WLAN-Netzwerke, die das Gerät sieht</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Suche nach Netzwerken…</translation>
    </message>
    <message>
        <source>Hidden WiFi</source>
        <translation>Verborgenes WLAN</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Erneut suchen</translation>
    </message>
</context>
<context>
    <name>WirelessPasswordPage</name>
    <message>
        <source>Hidden WiFi</source>
        <translation>Verborgenes WLAN</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>„%1“ beitreten</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The password goes to the device over Bluetooth.</source>
        <translation>Das Passwort wird über Bluetooth an das Gerät gesendet.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
</context>
<context>
    <name>WirelessSetupView</name>
    <message>
        <source>The device reported that this Wi-Fi step failed. Please try again.</source>
        <translation>Das Gerät hat gemeldet, dass dieser WLAN-Schritt fehlgeschlagen ist. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The device could not join “%1”. Check the password and try again.</source>
        <translation>Das Gerät konnte „%1“ nicht beitreten. Prüfen Sie das Passwort und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The device could not join the network.</source>
        <translation>Das Gerät konnte dem Netzwerk nicht beitreten.</translation>
    </message>
</context>
<context>
    <name>ZWaveAddNetworkPage</name>
    <message>
        <source>Add a Z-Wave network</source>
        <translation>Z-Wave-Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Serial port of the controller</source>
        <translation>Serielle Schnittstelle des Controllers</translation>
    </message>
    <message>
        <source>The server offers no serial port for a Z-Wave controller.</source>
        <translation>Der Server bietet keine serielle Schnittstelle für einen Z-Wave-Controller.</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Wird hinzugefügt…</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Dieser Server nennt seine seriellen Schnittstellen nicht.</translation>
    </message>
</context>
<context>
    <name>ZWaveManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Die seriellen Schnittstellen des Servers konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The Z-Wave networks could not be loaded.</source>
        <translation>Die Z-Wave-Netzwerke konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The devices of this Z-Wave network could not be loaded.</source>
        <translation>Die Geräte dieses Z-Wave-Netzwerks konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Whether this server offers Z-Wave is not known.</source>
        <translation>Ob dieser Server Z-Wave anbietet, ist nicht bekannt.</translation>
    </message>
</context>
<context>
    <name>ZWaveNetworkPage</name>
    <message>
        <source>Z-Wave network</source>
        <translation>Z-Wave-Netzwerk</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Warten beenden</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Dieses Netzwerk ist nicht mehr auf dem Server.</translation>
    </message>
    <message>
        <source>%1 · home ID %2 · %3</source>
        <translation>%1 · Home-ID %2 · %3</translation>
    </message>
    <message>
        <source>Include a device</source>
        <translation>Gerät einbinden</translation>
    </message>
    <message>
        <source>Start including a device</source>
        <translation>Einbinden eines Geräts starten</translation>
    </message>
    <message>
        <source>Exclude a device</source>
        <translation>Gerät ausschließen</translation>
    </message>
    <message>
        <source>Start excluding a device</source>
        <translation>Ausschließen eines Geräts starten</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Alle Geräte sind verbunden.</translation>
    </message>
    <message>
        <source>Search by name, product or maker</source>
        <translation>Nach Name, Produkt oder Hersteller suchen</translation>
    </message>
    <message>
        <source>No device has been included in this network yet. Include one with the button above.</source>
        <translation>In dieses Netzwerk wurde noch kein Gerät eingebunden. Binden Sie eines mit der Schaltfläche oben ein.</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Kein Gerät entspricht der Suche.</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Gerät %1</translation>
    </message>
    <message>
        <source>Remove %1 from the network? The device has failed and does not answer any more.</source>
        <translation>%1 aus dem Netzwerk entfernen? Das Gerät ist ausgefallen und antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove failed device</source>
        <translation>Ausgefallenes Gerät entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>The network waits for a new device. Start the inclusion on the device, usually by pressing its button.</source>
        <translation>Das Netzwerk wartet auf ein neues Gerät. Starten Sie das Einbinden am Gerät, meist durch Drücken seiner Taste.</translation>
    </message>
    <message>
        <source>The network waits for a device to leave. Start the exclusion on the device, usually by pressing its button.</source>
        <translation>Das Netzwerk wartet darauf, dass ein Gerät es verlässt. Starten Sie das Ausschließen am Gerät, meist durch Drücken seiner Taste.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n Gerät getrennt</numerusform>
            <numerusform>%n Geräte getrennt</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Die Geräte werden geladen…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Dieser Server nennt die Geräte seiner Z-Wave-Netze nicht.</translation>
    </message>
</context>
<context>
    <name>ZWaveNodePage</name>
    <message>
        <source>Z-Wave device</source>
        <translation>Z-Wave-Gerät</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Gerät %1</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Dieses Gerät ist nicht mehr im Netzwerk.</translation>
    </message>
    <message>
        <source>The controller is still setting up this device.</source>
        <translation>Der Controller richtet dieses Gerät noch ein.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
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
        <translation>%1 (Typ %2, ID %3)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>Knoten-ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Verbindungsqualität</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Erreichbar</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation>Schlafend</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ausgefallen</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Fähigkeiten</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Security mode</source>
        <translation>Sicherheitsmodus</translation>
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
        <translation>Dieser Server bietet kein Z-Wave.</translation>
    </message>
    <message>
        <source>There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller.</source>
        <translation>Es gibt noch kein Z-Wave-Netzwerk. Fügen Sie eines an der seriellen Schnittstelle eines Z-Wave-Controllers hinzu.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Netzwerk entfernen</translation>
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
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the controller of this network to factory settings? All devices leave the network and must be included again.</source>
        <translation>Controller dieses Netzwerks auf Werkseinstellungen zurücksetzen? Alle Geräte verlassen das Netzwerk und müssen erneut eingebunden werden.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Netzwerk zurücksetzen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must be included in a new network again.</source>
        <translation>Dieses Netzwerk vom Server entfernen? Seine Geräte müssen erneut in ein neues Netzwerk eingebunden werden.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Netzwerk entfernen</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Die Geräte werden geladen…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Dieser Server nennt die Geräte seiner Z-Wave-Netze nicht.</translation>
    </message>
</context>
<context>
    <name>ZWaveTexts</name>
    <message>
        <source>The controller is busy, or its serial port is in use already.</source>
        <translation>Der Controller ist beschäftigt, oder seine serielle Schnittstelle wird bereits verwendet.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Der Server kennt dieses Netzwerk nicht.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Das Gerät ist nicht in diesem Netzwerk.</translation>
    </message>
    <message>
        <source>The controller did not answer in time.</source>
        <translation>Der Controller hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The Z-Wave controller reported an error.</source>
        <translation>Der Z-Wave-Controller hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Static controller</source>
        <translation>Statischer Controller</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Endgerät</translation>
    </message>
    <message>
        <source>Routing end device</source>
        <translation>Routendes Endgerät</translation>
    </message>
    <message>
        <source>Central controller</source>
        <translation>Zentraler Controller</translation>
    </message>
    <message>
        <source>Sub-controller</source>
        <translation>Sub-Controller</translation>
    </message>
    <message>
        <source>Portable controller</source>
        <translation>Tragbarer Controller</translation>
    </message>
    <message>
        <source>Portable reporting controller</source>
        <translation>Tragbarer meldender Controller</translation>
    </message>
    <message>
        <source>Portable end device</source>
        <translation>Tragbares Endgerät</translation>
    </message>
    <message>
        <source>Always-on end device</source>
        <translation>Ständig aktives Endgerät</translation>
    </message>
    <message>
        <source>Reporting sleeping end device</source>
        <translation>Meldendes schlafendes Endgerät</translation>
    </message>
    <message>
        <source>Listening sleeping end device</source>
        <translation>Lauschendes schlafendes Endgerät</translation>
    </message>
    <message>
        <source>Unknown device type</source>
        <translation>Unbekannter Gerätetyp</translation>
    </message>
    <message>
        <source>Simple display</source>
        <translation>Einfaches Display</translation>
    </message>
    <message>
        <source>Door lock keypad</source>
        <translation>Türschloss-Tastenfeld</translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation>Lüfterschalter</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Light dimmer switch</source>
        <translation>Dimmschalter</translation>
    </message>
    <message>
        <source>On/off power switch</source>
        <translation>Ein/Aus-Schalter</translation>
    </message>
    <message>
        <source>Power strip</source>
        <translation>Steckdosenleiste</translation>
    </message>
    <message>
        <source>Audio/video remote control</source>
        <translation>Audio/Video-Fernbedienung</translation>
    </message>
    <message>
        <source>Multi-purpose remote control</source>
        <translation>Universalfernbedienung</translation>
    </message>
    <message>
        <source>Simple remote control</source>
        <translation>Einfache Fernbedienung</translation>
    </message>
    <message>
        <source>Key fob</source>
        <translation>Schlüsselanhänger</translation>
    </message>
    <message>
        <source>Notification sensor</source>
        <translation>Benachrichtigungssensor</translation>
    </message>
    <message>
        <source>Smoke alarm</source>
        <translation>Rauchmelder</translation>
    </message>
    <message>
        <source>Carbon monoxide alarm</source>
        <translation>Kohlenmonoxidmelder</translation>
    </message>
    <message>
        <source>Carbon dioxide alarm</source>
        <translation>Kohlendioxidmelder</translation>
    </message>
    <message>
        <source>Heat alarm</source>
        <translation>Hitzemelder</translation>
    </message>
    <message>
        <source>Water alarm</source>
        <translation>Wassermelder</translation>
    </message>
    <message>
        <source>Access control sensor</source>
        <translation>Zutrittskontrollsensor</translation>
    </message>
    <message>
        <source>Home security sensor</source>
        <translation>Sicherheitssensor</translation>
    </message>
    <message>
        <source>Power management sensor</source>
        <translation>Energiemanagement-Sensor</translation>
    </message>
    <message>
        <source>System sensor</source>
        <translation>Systemsensor</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Notfallalarm</translation>
    </message>
    <message>
        <source>Clock sensor</source>
        <translation>Uhrsensor</translation>
    </message>
    <message>
        <source>Multi-device alarm sensor</source>
        <translation>Mehrgeräte-Alarmsensor</translation>
    </message>
    <message>
        <source>Multilevel sensor</source>
        <translation>Mehrstufiger Sensor</translation>
    </message>
    <message>
        <source>Air temperature sensor</source>
        <translation>Lufttemperatursensor</translation>
    </message>
    <message>
        <source>General purpose sensor</source>
        <translation>Universalsensor</translation>
    </message>
    <message>
        <source>Luminance sensor</source>
        <translation>Helligkeitssensor</translation>
    </message>
    <message>
        <source>Power sensor</source>
        <translation>Leistungssensor</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Feuchtigkeitssensor</translation>
    </message>
    <message>
        <source>Velocity sensor</source>
        <translation>Geschwindigkeitssensor</translation>
    </message>
    <message>
        <source>Direction sensor</source>
        <translation>Richtungssensor</translation>
    </message>
    <message>
        <source>Atmospheric pressure sensor</source>
        <translation>Luftdrucksensor</translation>
    </message>
    <message>
        <source>Barometric pressure sensor</source>
        <translation>Barometrischer Drucksensor</translation>
    </message>
    <message>
        <source>Solar radiation sensor</source>
        <translation>Sonnenstrahlungssensor</translation>
    </message>
    <message>
        <source>Dew point sensor</source>
        <translation>Taupunktsensor</translation>
    </message>
    <message>
        <source>Rain rate sensor</source>
        <translation>Niederschlagssensor</translation>
    </message>
    <message>
        <source>Tide level sensor</source>
        <translation>Pegelsensor (Gezeiten)</translation>
    </message>
    <message>
        <source>Weight sensor</source>
        <translation>Gewichtssensor</translation>
    </message>
    <message>
        <source>Voltage sensor</source>
        <translation>Spannungssensor</translation>
    </message>
    <message>
        <source>Current sensor</source>
        <translation>Stromsensor</translation>
    </message>
    <message>
        <source>Carbon dioxide level sensor</source>
        <translation>CO2-Sensor</translation>
    </message>
    <message>
        <source>Air flow sensor</source>
        <translation>Luftstromsensor</translation>
    </message>
    <message>
        <source>Tank capacity sensor</source>
        <translation>Tankfüllstandssensor</translation>
    </message>
    <message>
        <source>Distance sensor</source>
        <translation>Abstandssensor</translation>
    </message>
    <message>
        <source>Angle position sensor</source>
        <translation>Winkelpositionssensor</translation>
    </message>
    <message>
        <source>Rotation sensor</source>
        <translation>Drehsensor</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Wassertemperatursensor</translation>
    </message>
    <message>
        <source>Soil temperature sensor</source>
        <translation>Bodentemperatursensor</translation>
    </message>
    <message>
        <source>Seismic intensity sensor</source>
        <translation>Sensor für seismische Intensität</translation>
    </message>
    <message>
        <source>Seismic magnitude sensor</source>
        <translation>Sensor für seismische Magnitude</translation>
    </message>
    <message>
        <source>Ultraviolet sensor</source>
        <translation>UV-Sensor</translation>
    </message>
    <message>
        <source>Electrical resistivity sensor</source>
        <translation>Sensor für elektrischen Widerstand</translation>
    </message>
    <message>
        <source>Electrical conductivity sensor</source>
        <translation>Sensor für elektrische Leitfähigkeit</translation>
    </message>
    <message>
        <source>Loudness sensor</source>
        <translation>Lautstärkesensor</translation>
    </message>
    <message>
        <source>Moisture sensor</source>
        <translation>Feuchtesensor</translation>
    </message>
    <message>
        <source>Frequency sensor</source>
        <translation>Frequenzsensor</translation>
    </message>
    <message>
        <source>Time sensor</source>
        <translation>Zeitsensor</translation>
    </message>
    <message>
        <source>Target temperature sensor</source>
        <translation>Solltemperatursensor</translation>
    </message>
    <message>
        <source>Multi-device sensor</source>
        <translation>Mehrgerätesensor</translation>
    </message>
    <message>
        <source>Set-top box</source>
        <translation>Set-Top-Box</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Sirene</translation>
    </message>
    <message>
        <source>Sub-energy meter</source>
        <translation>Unterzähler</translation>
    </message>
    <message>
        <source>Sub-system controller</source>
        <translation>Subsystem-Controller</translation>
    </message>
    <message>
        <source>HVAC thermostat</source>
        <translation>HLK-Thermostat</translation>
    </message>
    <message>
        <source>Setback thermostat</source>
        <translation>Absenkthermostat</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Fernseher</translation>
    </message>
    <message>
        <source>Open/close valve</source>
        <translation>Auf/Zu-Ventil</translation>
    </message>
    <message>
        <source>Wall controller</source>
        <translation>Wandschalter</translation>
    </message>
    <message>
        <source>Whole-home meter</source>
        <translation>Zähler für das ganze Haus</translation>
    </message>
    <message>
        <source>Window covering without position</source>
        <translation>Beschattung ohne Position</translation>
    </message>
    <message>
        <source>Window covering, endpoint aware</source>
        <translation>Beschattung, Endpunkt-fähig</translation>
    </message>
    <message>
        <source>Window covering with position, endpoint aware</source>
        <translation>Beschattung mit Position, Endpunkt-fähig</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primär</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Sekundär</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>static update controller</source>
        <translation>Static Update Controller</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ausgefallen</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>erreichbar</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>schlafend</translation>
    </message>
    <message>
        <source>link %1 %</source>
        <translation>Verbindung %1 %</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Not secured</source>
        <translation>Nicht gesichert</translation>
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
        <translation>S0 (ältere Sicherheit)</translation>
    </message>
    <message>
        <source>a security class this app does not know (%1)</source>
        <translation>eine dieser App unbekannte Sicherheitsklasse (%1)</translation>
    </message>
</context>
<context>
    <name>ZigbeeAddNetworkPage</name>
    <message>
        <source>Add a Zigbee network</source>
        <translation>Zigbee-Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Netzwerk hinzufügen</translation>
    </message>
    <message>
        <source>Zigbee adapters</source>
        <translation>Zigbee-Adapter</translation>
    </message>
    <message>
        <source>No free Zigbee adapter was recognised on the server.</source>
        <translation>Auf dem Server wurde kein freier Zigbee-Adapter erkannt.</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Serielle Schnittstellen</translation>
    </message>
    <message>
        <source>No other free serial port on the server.</source>
        <translation>Keine weitere freie serielle Schnittstelle auf dem Server.</translation>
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
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Wird hinzugefügt…</translation>
    </message>
    <message>
        <source>This server does not list its Zigbee adapters.</source>
        <translation>Dieser Server nennt seine Zigbee-Adapter nicht.</translation>
    </message>
</context>
<context>
    <name>ZigbeeManager</name>
    <message>
        <source>The Zigbee adapters could not be loaded.</source>
        <translation>Die Zigbee-Adapter konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The Zigbee networks could not be loaded.</source>
        <translation>Die Zigbee-Netzwerke konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The devices of this Zigbee network could not be loaded.</source>
        <translation>Die Geräte dieses Zigbee-Netzwerks konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The Zigbee back-ends of the server could not be loaded.</source>
        <translation>Die Zigbee-Backends des Servers konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNetworkPage</name>
    <message>
        <source>Zigbee network</source>
        <translation>Zigbee-Netzwerk</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Dieses Netzwerk ist nicht mehr auf dem Server.</translation>
    </message>
    <message>
        <source>%1 · channel %2 · PAN ID %3</source>
        <translation>%1 · Kanal %2 · PAN-ID %3</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topologie</translation>
    </message>
    <message>
        <source>New devices cannot join now.</source>
        <translation>Neue Geräte können jetzt nicht beitreten.</translation>
    </message>
    <message>
        <source>Open for new devices</source>
        <translation>Für neue Geräte öffnen</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Verlängern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Search by maker, model or address</source>
        <translation>Nach Hersteller, Modell oder Adresse suchen</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Kein Gerät entspricht der Suche.</translation>
    </message>
    <message>
        <source>No device has joined this network yet.</source>
        <translation>Diesem Netzwerk ist noch kein Gerät beigetreten.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · last seen %4</source>
        <translation>%1 · %2 · Verbindung %3 % · zuletzt gesehen %4</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>erreichbar</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>nicht erreichbar</translation>
    </message>
    <message>
        <source>Remove %1 from the network?</source>
        <translation>%1 aus dem Netzwerk entfernen?</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Netzwerk entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Gerät entfernen</translation>
    </message>
    <message>
        <source>Remove the device</source>
        <translation>Das Gerät entfernen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset this network to factory settings? All devices leave it and must join again.</source>
        <translation>Dieses Netzwerk auf Werkseinstellungen zurücksetzen? Alle Geräte verlassen es und müssen erneut beitreten.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Netzwerk zurücksetzen</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must join a new network again.</source>
        <translation>Dieses Netzwerk vom Server entfernen? Seine Geräte müssen erneut einem neuen Netzwerk beitreten.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Netzwerk entfernen</translation>
    </message>
    <message>
        <source>Open for %1 s</source>
        <translation>Offen für %1 s</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Die Geräte werden geladen…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Dieser Server nennt die Geräte seiner Zigbee-Netze nicht.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNodePage</name>
    <message>
        <source>Zigbee device</source>
        <translation>Zigbee-Gerät</translation>
    </message>
    <message>
        <source>unknown device</source>
        <translation>unbekanntes Gerät</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Dieses Gerät ist nicht mehr im Netzwerk.</translation>
    </message>
    <message>
        <source>IEEE address</source>
        <translation>IEEE-Adresse</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Netzwerkadresse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Erreichbar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Receiver on when idle</source>
        <translation>Empfänger im Leerlauf an</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Verbindungsqualität</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation>Endpunkte</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Endpunkt %1</translation>
    </message>
    <message>
        <source>Input clusters</source>
        <translation>Eingangscluster</translation>
    </message>
    <message>
        <source>Output clusters</source>
        <translation>Ausgangscluster</translation>
    </message>
    <message>
        <source>Bindings</source>
        <translation>Bindungen</translation>
    </message>
    <message>
        <source>This device is bound to nothing.</source>
        <translation>Dieses Gerät ist an nichts gebunden.</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to group %3</source>
        <translation>%1 von Endpunkt %2 an Gruppe %3</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to %3, endpoint %4</source>
        <translation>%1 von Endpunkt %2 an %3, Endpunkt %4</translation>
    </message>
    <message>
        <source>Remove binding</source>
        <translation>Bindung entfernen</translation>
    </message>
    <message>
        <source>Remove this binding? The device no longer controls its target directly.</source>
        <translation>Diese Bindung entfernen? Das Gerät steuert sein Ziel dann nicht mehr direkt.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the binding</source>
        <translation>Die Bindung entfernen</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Bind to</source>
        <translation>Binden an</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a group</source>
        <translation>eine Gruppe</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Its endpoint</source>
        <translation>Dessen Endpunkt</translation>
    </message>
    <message>
        <source>This device reports no endpoints yet, so nothing can be bound to it.</source>
        <translation>Dieses Gerät meldet noch keine Endpunkte, daher kann nichts daran gebunden werden.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Binden</translation>
    </message>
    <message>
        <source>Bind to group %1</source>
        <translation>An Gruppe %1 binden</translation>
    </message>
    <message>
        <source>Bind to %1</source>
        <translation>An %1 binden</translation>
    </message>
    <message>
        <source>Neighbors</source>
        <translation>Nachbarn</translation>
    </message>
    <message>
        <source>No neighbors reported.</source>
        <translation>Keine Nachbarn gemeldet.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · depth %4</source>
        <translation>%1 · %2 · Verbindung %3 % · Tiefe %4</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Routen</translation>
    </message>
    <message>
        <source>No routes reported.</source>
        <translation>Keine Routen gemeldet.</translation>
    </message>
    <message>
        <source>To %1 via %2 · %3</source>
        <translation>Nach %1 über %2 · %3</translation>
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
        <translation>Dieser Server bietet kein Zigbee.</translation>
    </message>
    <message>
        <source>There is no Zigbee network yet. Add one on a free adapter of the server.</source>
        <translation>Es gibt noch kein Zigbee-Netzwerk. Fügen Sie eines an einem freien Adapter des Servers hinzu.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>PAN ID</source>
        <translation>PAN-ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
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
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Alle Geräte sind verbunden.</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Netzwerk hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n Gerät getrennt</numerusform>
            <numerusform>%n Geräte getrennt</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Die Geräte werden geladen…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Dieser Server nennt die Geräte seiner Zigbee-Netze nicht.</translation>
    </message>
</context>
<context>
    <name>ZigbeeTexts</name>
    <message>
        <source>The adapter is not available on the server.</source>
        <translation>Der Adapter ist auf dem Server nicht verfügbar.</translation>
    </message>
    <message>
        <source>Another network already uses this adapter.</source>
        <translation>Ein anderes Netzwerk verwendet diesen Adapter bereits.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Der Server kennt dieses Netzwerk nicht.</translation>
    </message>
    <message>
        <source>The network cannot be opened for that long.</source>
        <translation>Das Netzwerk kann nicht so lange geöffnet werden.</translation>
    </message>
    <message>
        <source>The network is offline.</source>
        <translation>Das Netzwerk ist offline.</translation>
    </message>
    <message>
        <source>The server does not know this backend.</source>
        <translation>Der Server kennt dieses Backend nicht.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Das Gerät ist nicht in diesem Netzwerk.</translation>
    </message>
    <message>
        <source>The server does not allow this.</source>
        <translation>Der Server erlaubt das nicht.</translation>
    </message>
    <message>
        <source>The adapter cannot use this channel.</source>
        <translation>Der Adapter kann diesen Kanal nicht verwenden.</translation>
    </message>
    <message>
        <source>The Zigbee network reported an error.</source>
        <translation>Das Zigbee-Netzwerk hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Das Gerät hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Coordinator</source>
        <translation>Koordinator</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Endgerät</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Wird eingerichtet</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Eingerichtet</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In Verwendung</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Elternknoten</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kindknoten</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Geschwisterknoten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Former child</source>
        <translation>Ehemaliger Kindknoten</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Being discovered</source>
        <translation>Wird erkannt</translation>
    </message>
    <message>
        <source>Discovery failed</source>
        <translation>Erkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Being checked</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>Power configuration</source>
        <translation>Stromversorgungskonfiguration</translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation>Gerätetemperatur</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifizieren</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>On/Off switch configuration</source>
        <translation>Ein/Aus-Schalterkonfiguration</translation>
    </message>
    <message>
        <source>Level control</source>
        <translation>Pegelsteuerung</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Signal strength location</source>
        <translation>Ortung über Signalstärke</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>Analogeingang</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>Analogausgang</translation>
    </message>
    <message>
        <source>Analog value</source>
        <translation>Analogwert</translation>
    </message>
    <message>
        <source>Binary input</source>
        <translation>Binäreingang</translation>
    </message>
    <message>
        <source>Binary output</source>
        <translation>Binärausgang</translation>
    </message>
    <message>
        <source>Binary value</source>
        <translation>Binärwert</translation>
    </message>
    <message>
        <source>Multistate input</source>
        <translation>Mehrstufiger Eingang</translation>
    </message>
    <message>
        <source>Multistate output</source>
        <translation>Mehrstufiger Ausgang</translation>
    </message>
    <message>
        <source>Multistate value</source>
        <translation>Mehrstufiger Wert</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Inbetriebnahme</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>Poll control</source>
        <translation>Abfragesteuerung</translation>
    </message>
    <message>
        <source>Shade configuration</source>
        <translation>Beschattungskonfiguration</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>Türschloss</translation>
    </message>
    <message>
        <source>Window covering</source>
        <translation>Beschattung</translation>
    </message>
    <message>
        <source>Pump configuration and control</source>
        <translation>Pumpenkonfiguration und -steuerung</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <source>Fan control</source>
        <translation>Lüftersteuerung</translation>
    </message>
    <message>
        <source>Dehumidification control</source>
        <translation>Entfeuchtungssteuerung</translation>
    </message>
    <message>
        <source>Thermostat user interface</source>
        <translation>Thermostat-Bedienoberfläche</translation>
    </message>
    <message>
        <source>Color control</source>
        <translation>Farbsteuerung</translation>
    </message>
    <message>
        <source>Ballast configuration</source>
        <translation>Vorschaltgerätkonfiguration</translation>
    </message>
    <message>
        <source>Illuminance measurement</source>
        <translation>Beleuchtungsstärkemessung</translation>
    </message>
    <message>
        <source>Illuminance level sensing</source>
        <translation>Beleuchtungsstärkeerkennung</translation>
    </message>
    <message>
        <source>Temperature measurement</source>
        <translation>Temperaturmessung</translation>
    </message>
    <message>
        <source>Pressure measurement</source>
        <translation>Druckmessung</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Durchflussmessung</translation>
    </message>
    <message>
        <source>Humidity measurement</source>
        <translation>Feuchtigkeitsmessung</translation>
    </message>
    <message>
        <source>Occupancy sensing</source>
        <translation>Belegungserkennung</translation>
    </message>
    <message>
        <source>Security zone</source>
        <translation>Sicherheitszone</translation>
    </message>
    <message>
        <source>Security control panel</source>
        <translation>Sicherheits-Bedienfeld</translation>
    </message>
    <message>
        <source>Warning device</source>
        <translation>Warngerät</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Demand response and load control</source>
        <translation>Laststeuerung und Demand Response</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Tunneling</source>
        <translation>Tunneling</translation>
    </message>
    <message>
        <source>Key establishment</source>
        <translation>Schlüsselaustausch</translation>
    </message>
    <message>
        <source>Touchlink commissioning</source>
        <translation>Touchlink-Inbetriebnahme</translation>
    </message>
    <message>
        <source>Appliance control</source>
        <translation>Gerätesteuerung</translation>
    </message>
    <message>
        <source>Appliance identification</source>
        <translation>Geräteidentifikation</translation>
    </message>
    <message>
        <source>Appliance events and alerts</source>
        <translation>Geräteereignisse und -warnungen</translation>
    </message>
    <message>
        <source>Appliance statistics</source>
        <translation>Gerätestatistik</translation>
    </message>
    <message>
        <source>Electrical measurement</source>
        <translation>Elektrische Messung</translation>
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
        <translation>Herstellerspezifisch</translation>
    </message>
    <message>
        <source>Cluster %1</source>
        <translation>Cluster %1</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Endpunkt %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Any channel</source>
        <translation>Beliebiger Kanal</translation>
    </message>
    <message>
        <source>Light-link channels (11, 15, 20, 25)</source>
        <translation>Light-Link-Kanäle (11, 15, 20, 25)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>ZigbeeTopologyPage</name>
    <message>
        <source>Network topology</source>
        <translation>Netzwerktopologie</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Dieses Netzwerk ist nicht mehr auf dem Server.</translation>
    </message>
    <message>
        <source>The stronger the line between two devices, the better their link.</source>
        <translation>Je stärker die Linie zwischen zwei Geräten, desto besser ihre Verbindung.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message numerus="yes">
        <source>This network has %n device(s), too many to draw. The network&apos;s page lists them all.</source>
        <translation>
            <numerusform>Dieses Netzwerk hat %n Gerät, zu viele, um es zu zeichnen. Die Seite des Netzwerks führt es auf.</numerusform>
            <numerusform>Dieses Netzwerk hat %n Geräte, zu viele, um sie zu zeichnen. Die Seite des Netzwerks führt sie alle auf.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Die Geräte werden geladen…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Dieser Server nennt die Geräte seiner Zigbee-Netze nicht.</translation>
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
        <translation>Server entfernen</translation>
    </message>
    <message>
        <source>Remove %1? Its login, pinned certificate and settings on this device are forgotten.</source>
        <translation>%1 entfernen? Anmeldung, gespeichertes Zertifikat und Einstellungen dafür werden auf diesem Gerät gelöscht.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ZintuConfiguration</name>
    <message>
        <source>The server&apos;s configuration could not be loaded.</source>
        <translation>Die Konfiguration des Servers konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The MQTT broker&apos;s interfaces could not be loaded.</source>
        <translation>Die Schnittstellen des MQTT-Brokers konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The MQTT client policies could not be loaded.</source>
        <translation>Die MQTT-Client-Richtlinien konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>The backups could not be listed.</source>
        <translation>Die Sicherungen konnten nicht aufgelistet werden.</translation>
    </message>
</context>
<context>
    <name>ZintuConnection</name>
    <message>
        <source>The proxy did not answer in time</source>
        <translation>Der Proxy hat nicht rechtzeitig geantwortet</translation>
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
<context>
    <name>ZoneCard</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ZonePage</name>
    <message>
        <source>Removed zone</source>
        <translation>Zone entfernt</translation>
    </message>
    <message>
        <source>a thing</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>The server removed this zone.</source>
        <translation>Der Server hat diese Zone entfernt.</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Sollwerte</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Standby %1</source>
        <translation>Standby %1</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Übersteuerung</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Sollwert</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Remove the override</source>
        <translation>Übersteuerung aufheben</translation>
    </message>
    <message>
        <source>Override the setpoint</source>
        <translation>Sollwert übersteuern</translation>
    </message>
    <message>
        <source>Override to %1</source>
        <translation>Übersteuern auf %1</translation>
    </message>
    <message>
        <source>Week schedule</source>
        <translation>Wochenplan</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Thermostate</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Ventile</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Fenstersensoren</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Innensensoren</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Außensensoren</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>ZoneSummary</name>
    <message>
        <source>Setpoint now</source>
        <translation>Aktueller Sollwert</translation>
    </message>
    <message>
        <source>Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³</source>
        <translation>Luftfeuchtigkeit %1 % · VOC %2 · PM2.5 %3 µg/m³</translation>
    </message>
</context>
<context>
    <name>ZoneTexts</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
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
        <translation>Klimatisierung</translation>
    </message>
    <message>
        <source>New zone</source>
        <translation>Neue Zone</translation>
    </message>
    <message>
        <source>This server has no air-conditioning zones yet.</source>
        <translation>Dieser Server hat noch keine Klimazonen.</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Zone entfernen</translation>
    </message>
    <message>
        <source>Remove the zone “%1”? Its schedule and its assignments go with it.</source>
        <translation>Zone „%1“ entfernen? Ihr Zeitplan und ihre Zuordnungen werden mit entfernt.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>New zone %1</source>
        <translation>Neue Zone %1</translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation>Zone umbenennen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename to %1</source>
        <translation>Umbenennen in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n Zone</numerusform>
            <numerusform>%n Zonen</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>description for accesscontroltemplates</name>
    <message>
        <source>Alert me on denied access attempts</source>
        <translation>Bei verweigerten Zutrittsversuchen alarmieren</translation>
    </message>
    <message>
        <source>Notify my about access</source>
        <translation>Über Zutritte benachrichtigen</translation>
    </message>
    <message>
        <source>Notify my about user access</source>
        <translation>Über Benutzerzutritte benachrichtigen</translation>
    </message>
</context>
<context>
    <name>description for buttontemplates</name>
    <message>
        <source>Turn on lights</source>
        <translation>Lampen einschalten</translation>
    </message>
    <message>
        <source>Turn off lights</source>
        <translation>Lampen ausschalten</translation>
    </message>
    <message>
        <source>Switch a light</source>
        <translation>Eine Lampe schalten</translation>
    </message>
    <message>
        <source>Turn off all lights</source>
        <translation>Alle Lampen ausschalten</translation>
    </message>
</context>
<context>
    <name>description for daylightsensor</name>
    <message>
        <source>Turn on a light while it&apos;s dark outside</source>
        <translation>Eine Lampe einschalten, solange es draußen dunkel ist</translation>
    </message>
    <message>
        <source>Turn on a light when it gets dark outside</source>
        <translation>Eine Lampe einschalten, wenn es draußen dunkel wird</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Alle Lampen einschalten, wenn es draußen dunkel wird</translation>
    </message>
</context>
<context>
    <name>description for doorbellruletemplates</name>
    <message>
        <source>Alert on doorbell ring</source>
        <translation>Bei Türklingeln benachrichtigen</translation>
    </message>
</context>
<context>
    <name>description for irrigationtemplates</name>
    <message>
        <source>Schedule an irrigation</source>
        <translation>Bewässerung planen</translation>
    </message>
</context>
<context>
    <name>description for lighttemplates</name>
    <message>
        <source>Wake up with light</source>
        <translation>Mit Licht aufwachen</translation>
    </message>
</context>
<context>
    <name>description for mediatemplates</name>
    <message>
        <source>Dim light while watching TV</source>
        <translation>Licht beim Fernsehen dimmen</translation>
    </message>
    <message>
        <source>Automatic night mode</source>
        <translation>Automatischer Nachtmodus</translation>
    </message>
    <message>
        <source>Play/pause music by button press</source>
        <translation>Musik per Tastendruck abspielen/pausieren</translation>
    </message>
    <message>
        <source>Toggle mute by button press</source>
        <translation>Stummschaltung per Tastendruck umschalten</translation>
    </message>
    <message>
        <source>Increase volume by button press</source>
        <translation>Lautstärke per Tastendruck erhöhen</translation>
    </message>
    <message>
        <source>Decrease volume by button press</source>
        <translation>Lautstärke per Tastendruck verringern</translation>
    </message>
</context>
<context>
    <name>description for notificationtemplates</name>
    <message>
        <source>Notify me when a device runs out of battery</source>
        <translation>Benachrichtigen, wenn die Batterie eines Geräts leer ist</translation>
    </message>
    <message>
        <source>Notify me when something dries out</source>
        <translation>Benachrichtigen, wenn etwas austrocknet</translation>
    </message>
    <message>
        <source>Notify me when a thing gets disconnected</source>
        <translation>Benachrichtigen, wenn die Verbindung zu einem Gerät getrennt wird</translation>
    </message>
    <message>
        <source>Notify me when a thing connects</source>
        <translation>Benachrichtigen, wenn sich ein Gerät verbindet</translation>
    </message>
</context>
<context>
    <name>description for presencesensortemplates</name>
    <message>
        <source>Turn on something while being present</source>
        <translation>Etwas einschalten, solange jemand anwesend ist</translation>
    </message>
    <message>
        <source>Turn off something when leaving</source>
        <translation>Etwas ausschalten beim Verlassen</translation>
    </message>
    <message>
        <source>Turn off everything when leaving</source>
        <translation>Alles ausschalten beim Verlassen</translation>
    </message>
    <message>
        <source>Turn off all lights when leaving</source>
        <translation>Alle Lampen ausschalten beim Verlassen</translation>
    </message>
    <message>
        <source>Turn on something when arriving</source>
        <translation>Etwas einschalten beim Ankommen</translation>
    </message>
</context>
<context>
    <name>description for smartmetertemplates</name>
    <message>
        <source>Charge my car while producing energy</source>
        <translation>Mein Auto mit selbst erzeugter Energie laden</translation>
    </message>
    <message>
        <source>Turn on heating while producing energy</source>
        <translation>Heizung mit selbst erzeugter Energie einschalten</translation>
    </message>
</context>
<context>
    <name>description for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation>Temperatur einstellen, solange ich zu Hause bin</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for accesscontroltemplates</name>
    <message>
        <source>Denied access attempt on %0</source>
        <translation>Verweigerter Zutrittsversuch an %0</translation>
    </message>
    <message>
        <source>Access granted on %0</source>
        <translation>Zutritt gewährt an %0</translation>
    </message>
    <message>
        <source>Access granted to user on %0</source>
        <translation>Benutzer Zutritt gewährt an %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for buttontemplates</name>
    <message>
        <source>%0 turns on %1</source>
        <translation>%0 schaltet %1 ein</translation>
    </message>
    <message>
        <source>%0 turns off %1</source>
        <translation>%0 schaltet %1 aus</translation>
    </message>
    <message>
        <source>%0 switches %1</source>
        <translation>%0 schaltet %1 um</translation>
    </message>
    <message>
        <source>Turn off everything with %0</source>
        <translation>Alles ausschalten mit %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for daylightsensor</name>
    <message>
        <source>Turn on %1 while it&apos;s dark outside</source>
        <translation>%1 einschalten, solange es draußen dunkel ist</translation>
    </message>
    <message>
        <source>Turn on %1 when it gets dark outside (%0)</source>
        <translation>%1 einschalten, wenn es draußen dunkel wird (%0)</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Alle Lampen einschalten, wenn es draußen dunkel wird</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for doorbellruletemplates</name>
    <message>
        <source>Alert %1 when someone is at %0</source>
        <translation>%1 benachrichtigen, wenn jemand an %0 ist</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for irrigationtemplates</name>
    <message>
        <source>Schedule for %0</source>
        <translation>Zeitplan für %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for lighttemplates</name>
    <message>
        <source>Wake up with %0</source>
        <translation>Mit %0 aufwachen</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for mediatemplates</name>
    <message>
        <source>%0 dims %1 for movie time</source>
        <translation>%0 dimmt %1 für den Filmabend</translation>
    </message>
    <message>
        <source>Automatic night mode on %0</source>
        <translation>Automatischer Nachtmodus für %0</translation>
    </message>
    <message>
        <source>%1 toggles play/pause on %0</source>
        <translation>%1 schaltet Wiedergabe/Pause an %0 um</translation>
    </message>
    <message>
        <source>%1 toggles mute on %0</source>
        <translation>%1 schaltet Stummschaltung an %0 um</translation>
    </message>
    <message>
        <source>%1 increases volume on %0</source>
        <translation>%1 erhöht die Lautstärke an %0</translation>
    </message>
    <message>
        <source>%1 decreases volume on %0</source>
        <translation>%1 verringert die Lautstärke an %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for notificationtemplates</name>
    <message>
        <source>Low battery alert for %0</source>
        <translation>Warnung bei schwacher Batterie für %0</translation>
    </message>
    <message>
        <source>Notify %1 when %0 dries out</source>
        <translation>%1 benachrichtigen, wenn %0 austrocknet</translation>
    </message>
    <message>
        <source>Disconnect alert for %0</source>
        <translation>Warnung bei Verbindungsverlust für %0</translation>
    </message>
    <message>
        <source>Connection notification for %0</source>
        <translation>Verbindungsbenachrichtigung für %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for presencesensortemplates</name>
    <message>
        <source>Turn on %1 while %0 reports presence</source>
        <translation>%1 einschalten, solange %0 Anwesenheit meldet</translation>
    </message>
    <message>
        <source>Turn off %1 when %0 reports leaving</source>
        <translation>%1 ausschalten, wenn %0 Verlassen meldet</translation>
    </message>
    <message>
        <source>Turn off everything when %0 reports leaving</source>
        <translation>Alles ausschalten, wenn %0 Verlassen meldet</translation>
    </message>
    <message>
        <source>Turn off all lights when %0 reports leaving</source>
        <translation>Alle Lampen ausschalten, wenn %0 Verlassen meldet</translation>
    </message>
    <message>
        <source>Turn on %1 when %0 reports arriving</source>
        <translation>%1 einschalten, wenn %0 Ankommen meldet</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for smartmetertemplates</name>
    <message>
        <source>Smart car charging</source>
        <translation>Intelligentes Laden des Autos</translation>
    </message>
    <message>
        <source>Smart heating</source>
        <translation>Intelligentes Heizen</translation>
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
        <translation>Temperatur einstellen, solange ich zu Hause bin</translation>
    </message>
</context>
</TS>
