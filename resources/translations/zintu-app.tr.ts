<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ActionDialog</name>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddThingWizard</name>
    <message>
        <source>Set up again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thing is set up again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thing has been added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server was lost. The set-up did not finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not take the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This kind of pairing is not supported by this app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by type or maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No type of thing matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new device was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, found by the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set-up failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pairing was canceled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditioningTexts</name>
    <message>
        <source>%1 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a number of minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until the next event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No override: the schedule and the standby setpoint apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until the next event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An override the program does not know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server does not know this zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a time of the schedule is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server does not know one of the things.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a thing cannot take this role.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server gave an error the program does not know.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupFilePage</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A restore replaces the server&apos;s configuration with this backup; the server reboots once it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupTexts</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server has no such backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server gave a reason this program does not know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupUploadCheck</name>
    <message>
        <source>Choose the backup file on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty: it is no backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too small to be a backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than any backup of a server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is no backup of a server: a backup is a compressed archive (.tar.gz).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupsPage</name>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every two days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the backup settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create and download a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server offered no download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 from the server? It cannot be restored afterwards, and unless a copy is kept elsewhere, this state of the home is gone for good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was uploaded. The server will reboot once the restore has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 is %1 large. Download it to this device all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create and download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads are saved in this folder of this device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder for downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by name or server version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup matches the filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server keeps no backups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup file on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload and restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make backups automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours between backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups to keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example /var/lib/backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download a large backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup file to restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateDialog</name>
    <message>
        <source>Trust this server&apos;s certificate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device cannot vouch for this certificate. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one shown on the server before you trust it. Trusting it remembers this certificate for this server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA-256 fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CertificateTrust</name>
    <message>
        <source>It expired on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not valid before %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was issued by a certificate authority this device does not know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device&apos;s clock says it is %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChargerCard</name>
    <message>
        <source>Normal charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eco charging, ready by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server keeps no charging configuration for this charger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used in “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot market</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot-market share %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChargerPanel</name>
    <message>
        <source>The charger is not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure the charger is connected and reachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The eco mode is only available if there is a car assigned to the charger. Assign an existing car to the charger or add a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overload protection is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more phases have reached the limit and charging has been throttled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car not plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car is currently not plugged into the charger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue charging has been disabled in the charger settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To avoid frequent charging interruptions, the current charging mode is fixed.

Background: Some vehicles classify the energy source as unreliable in the event of frequent interruptions and block the charging process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreachable charging target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to reach the desired target in time. It would take additional %1 to reach the desired target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizing home storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home storage is at %1%. %2% remain until the configured storage priority limit of %3% is reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle charging will start when enough surplus energy is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for the next cheaper spot market window from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for target time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle charging will start at %1, the latest planned time to meet the configured target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle status unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy manager cannot determine the current vehicle charging status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for phase limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging is paused because the configured phase power limit does not allow the minimum charging current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car is currently charging using surplus energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging from spot market</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The car is currently charging from cheap spot market energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forced charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging as fast as possible in order to meet the charging target in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surplus available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheap energy price</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>ChargersPage</name>
    <message>
        <source>This server does not manage EV charging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading chargers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server has no EV chargers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChargingReportsPage</name>
    <message>
        <source>Charging reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was not sent: the server is not reachable or not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging-session reports are not available on this server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the connection to the server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the sender&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender&apos;s e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the sender&apos;s address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recipients yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the recipient?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will no longer receive the charging reports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a recipient&apos;s e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account lacks the permission to see the report profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One report profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 report profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the report now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report of “%1” goes out to its recipients now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the report profile?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is removed from the server; its reports no longer go out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose cars, or none for all of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a report</source>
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
    <name>ChartNoData</name>
    <message>
        <source>No data for this period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectingPage</name>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message>
        <source>Something answers at this address, but not as a home server. Is the address or the port that of another service?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy %1 that this system&apos;s settings name for the connection could not be used. Trying again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device has no network through which the server can be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network connection failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the connection. Is the server running, and is the port right?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encrypted connection could not be set up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected. Waiting for the server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection failed for an unknown reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next try in 1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next try in %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device has no network at the moment. Trying again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is not answering at the moment. Trying again…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardGrid</name>
    <message>
        <source>Remove tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tile goes from this dashboard; what it shows stays on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Drag tiles to move them; add or remove tiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tiles yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — still to come</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeveloperToolsPage</name>
    <message>
        <source>Developer tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server reports no address on its local network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The debug server is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The debug server is off. Switch it on in the server configuration to reach the debug interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s address is not known yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no web server to offer it on. Add one in the server configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in a browser on the server&apos;s network:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the debug interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyConsumersPage</name>
    <message>
        <source>Every consumer is hidden from the energy view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No consumers measure their power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumers in the energy view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in the energy view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide from the energy view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyFlows</name>
    <message>
        <source>%1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Producing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not producing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharging %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyHistoryPage</name>
    <message>
        <source>kW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kWh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch the chart to see a sample.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a point on the chart to see its values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy per period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To grid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyNowPage</name>
    <message>
        <source>Power now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No power flows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumed in total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produced in total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken from the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Returned to the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make %1 the root meter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyStatistics</name>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exporting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charging %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discharging %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: home %2, solar %3, grid %4, battery %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyTexts</name>
    <message>
        <source>a value is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s answer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyView</name>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server keeps no energy history, so history is not available here. The live values stay in view.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EvDashSettingsPage</name>
    <message>
        <source>EV dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offer the EV dashboard on the local network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the dashboard on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the dashboard off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached in a browser on the local network at the server&apos;s address %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No account may log in to the dashboard yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the account “%1”? It can no longer log in to the dashboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New dashboard account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EvDashTexts</name>
    <message>
        <source>There is an account of that name already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such account on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>Loading favourites…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No favourites yet. A thing&apos;s menu in the list of things (a long press or a right click) makes it one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderTile</name>
    <message>
        <source>1 tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tiles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphTile</name>
    <message>
        <source>State not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupPage</name>
    <message>
        <source>This group has no things any more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupsPage</name>
    <message>
        <source>No groups yet. Make one with the button below, or from a thing&apos;s menu in the list of things.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPeriod</name>
    <message>
        <source>%1, %2 – %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 – %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryRangeDialog</name>
    <message>
        <source>Choose a period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The period must end after it begins.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostView</name>
    <message>
        <source>The address given on the command line, %1, is no server address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server at %1 is not the one saved here: it answered as %2. That address was removed from the saved server; the server may have moved or been replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, but this program needs at least version %2. Please update the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, which is newer than this program supports (up to %2). Please update this program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IOLinkDialog</name>
    <message>
        <source>Link “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other thing has a matching state.</source>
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
<context>
    <name>InterfacePage</name>
    <message>
        <source>None of these things can do that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no things of this kind any more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Interfaces</name>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access control systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connectable things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User login changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple closables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode scanners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery powered devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery level is critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery level entered critical state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery level changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging started or stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discharging started or stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugged in or out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Robot state changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closable sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opened or closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO level changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CO2 level changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flammable gas sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flammable gas level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flammable gas level changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powered things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thing is turned on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thing is turned on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn things on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light is turned on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A light is turned on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn lights on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmable lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light&apos;s brightness is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A light&apos;s brightness has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set lights brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color temperature light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights color temperature is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lights color temperature has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set lights color temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light&apos;s color is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A light&apos;s color has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set lights color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conductivity sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conductivity changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doorbell pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current power changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closable things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating enabled changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling enabled changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media controllers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation pad with menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy consumed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total consumed energy changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total energy produced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total produced energy changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User access control systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Garage doors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate position changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light intensity changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artwork changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback status changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set playback status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise level changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outgoing events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power sockets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Powered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on/off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibration sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vibration detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart locks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target temperature changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set target temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air flow rate changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set air flow rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather condition changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather description changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind speed changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind direction changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind speed sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal strength changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water detected changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire detected changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IrrigationOneShot</name>
    <message>
        <source>Water once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the watering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watering %1 is removed from the server and does not take place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not keep the watering with this thing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No watering is planned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A watering whose time is not known here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan a watering…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsonRpcClient</name>
    <message>
        <source>Something answers at this address, but not as a home server. Check the address and the port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent more data at once than this program accepts. The connection was closed; it is tried again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused to start a session. It is tried again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not say which server it is, so it cannot be trusted. It is tried again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed. Connect again only once you have checked and trusted the new certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This encrypted connection shows a certificate never seen for this server before. Its sign-in is sent only once you have checked and trusted the certificate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer in time. The connection was closed; it is tried again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device cannot vouch for the server&apos;s certificate. %1 Nothing is connected unless you check and trust the certificate.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkSecurity</name>
    <message>
        <source>Encrypted. The server&apos;s certificate is the one remembered for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypted. The server&apos;s certificate was remembered at this first connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not encrypted. Others on the network can read and change what is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Through a remote proxy: encrypted only as far as the proxy, which sees the whole session. The server&apos;s certificate is not checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Through a remote proxy, not encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListenerDialog</name>
    <message>
        <source>Save listener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New listener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit listener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients connected through this listener lose their connection when it is saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListenerSection</name>
    <message>
        <source>Delete %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app is connected through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, %2, path “%3”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete listener</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the listener on %1:%2? Clients connected through it lose their connection, and nothing can reach the server there any more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListenerTexts</name>
    <message>
        <source>the server does not have it (any more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server has no certificate for encryption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server gave a reason this app does not know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app reaches the server through the remote proxy, so the remote connection stays on. Connect to the server in its own network first, then switch it off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app is connected to the server through this listener, so it cannot be deleted or cut off from here. Connect through another listener first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open to every network the server is on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open to the network of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone there can use the server without a login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What passes is not encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogTexts</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server reported an error this app does not know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times in %1, this device&apos;s time zone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 asks you to sign in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainViews</name>
    <message>
        <source>Things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainViewsPage</name>
    <message>
        <source>Main views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The views shown as tabs of every server. At least one stays shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManualConnectionDialog</name>
    <message>
        <source>Manual address for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes this address on %2 at once. If this app reaches the server through %2 and the address is wrong for its network, this app loses the server, and someone may have to be at the device to set it right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModbusRtuMasterDialog</name>
    <message>
        <source>Add the master on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the master on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Modbus RTU master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus RTU master settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no free serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModbusRtuSettingsPage</name>
    <message>
        <source>Modbus RTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server offers no Modbus RTU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Modbus master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the Modbus RTU master on %1? The things that use it lose their connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the master on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a master</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModbusRtuTexts</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>even parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>space parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server gave no answer. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus RTU is not available on the server right now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server does not support Modbus RTU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not find this serial port. Is the adapter plugged in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know this Modbus master any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not open the serial port with these settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not accept this timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown data bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown stop bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no retries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 retries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout %1 ms, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MqttPage</name>
    <message>
        <source>MQTT broker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broker interfaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The broker listens nowhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client policies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a client policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by client, user or topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No client policy matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No client may log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishes to %1 · subscribes to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete client policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the policy of “%1”? That client can no longer sign in to the broker, and loses its connection if it is connected now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the policy of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MqttPolicyPage</name>
    <message>
        <source>New client policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the policy of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another policy has this client id already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May publish to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May subscribe to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkInterfacePage</name>
    <message>
        <source>The server no longer lists this interface.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administrative state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv4 addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPv6 addresses</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkManagerPage</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch networking on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch networking off?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 drops all its network connections, wired and Wi-Fi. This app loses the server, and someone may have to be at the device to switch networking on again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch networking off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Wi-Fi on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Wi-Fi off?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leaves its Wi-Fi networks. If this app reaches the server over Wi-Fi, it loses the server, and someone may have to be at the device to switch Wi-Fi on again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Wi-Fi off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network manager of this server is not available, so its network settings cannot be shown or changed here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkSettingsPage</name>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network back-end: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network back-end: %1 (not running)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network interface to show.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkTexts</name>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loopback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunnel (TUN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunnel (TAP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link partly up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link up, no address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of a bridge or bond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local address only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting to be set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for its settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not managed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting up failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NetworkManager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>systemd-networkd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No network back-end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asleep: networking is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to the local network only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to the site, without internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to the internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting an address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for further connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ad hoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error happened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no Wi-Fi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi network was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network interface was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This interface cannot do that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining the Wi-Fi network failed. Check the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Networking is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s network manager is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not support this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request failed: the server gave no answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joining the network…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting an address…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joined; asking the device for its address…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending the network to the device…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.4 GHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 GHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 GHz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewGroupDialog</name>
    <message>
        <source>New group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a group of this name already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First thing in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewRulePage</name>
    <message>
        <source>New rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No template fits this thing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No template fits the things of this server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a rule by hand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewZoneDialog</name>
    <message>
        <source>New zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NfcHelper</name>
    <message>
        <source>NFC tag scanning is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proprietary tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC tag type 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC tag type 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC tag type 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC tag type 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC tag type 4A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NFC tag type 4B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIFARE tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NDEF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag-specific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RFID tag UID could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NfcWritePage</name>
    <message>
        <source>Write NFC tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the tag… Keep it close to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tag has been written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tag could not be written. Check that it is writable and large enough, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for a tag: hold it close to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the actions, then press “Write tag” and hold a tag close to the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This thing is no longer on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions on the tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No actions yet. Add the ones the tag should run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required tag size: %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the values is a password. Anyone who holds a phone to the tag can read it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device has no NFC adapter switched on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NgwLanPage</name>
    <message>
        <source>Gateway LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the LAN interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not change the gateway LAN.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run a local network of its own on the LAN interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the LAN on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the gateway LAN off?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The devices on %1 lose their network. If this app reaches the server through it, it loses the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the LAN off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the LAN, devices reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing of the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s own services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All ports of the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all ports?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every device on %1 can then reach every service of the server, also those meant only for the home&apos;s own network and those without a login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share the server&apos;s internet connection with the LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing the internet connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share the internet connection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every device on %1 can then reach the internet through the server, and the internet traffic of the home&apos;s connection carries theirs too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share the internet connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server&apos;s address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses handed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ports of the server&apos;s services</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OneShotWatering</name>
    <message>
        <source>Water %1 once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>The server did not start the installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install version %1 of “%2” on %3?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server may restart while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup” on the updates page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 “%2”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server no longer lists this package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove “%1” from the server? What it does for the home stops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server removes the package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pairing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in. Finishing the pairing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the sign-in page…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in page went on to an address that is no web page; it was not opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in page could not be loaded here. Sign in in your browser instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in on this page in your browser:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server gave no web page to sign in at, so nothing is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the browser says the sign-in is done, paste the address it shows here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not the address a finished sign-in ends on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParamEditor</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodDialog</name>
    <message>
        <source>New period on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The period must end after it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The period overlaps another period of this day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginSettingsPage</name>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin is no longer there. This page closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: the plugin&apos;s settings could not be loaded from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No settings to show.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginsPage</name>
    <message>
        <source>Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plugin matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plugin of this server has settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivacyPolicyDialog</name>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProblemPage</name>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t use this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PushButtonPage</name>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That did not work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the button on your server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not confirm the button press.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server lets this device in once its button is pressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the button over Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button press was sent to the new server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new server is still linked to this device over Bluetooth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with a password instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveThingDialog</name>
    <message>
        <source>Rules use this thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rule this app does not list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is used by these rules:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the rules together with the thing, or update them so that they no longer use it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove with rules</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportProfilePage</name>
    <message>
        <source>Edit report profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New report profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name the report is sent under</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail addresses, separated by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All cars and chargers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen chargers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen cars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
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
        <source>Every few days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days, counted from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent: the server is not reachable or keeps no report profiles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestTracker</name>
    <message>
        <source>“%1” could not be sent: there is no connection to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending “%1”…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was refused: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was refused; the server gave no reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was lost before the server answered “%1”. It may not have been done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RfidEnrollmentPage</name>
    <message>
        <source>Present a new tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The enrollment could not be started: there is no connection to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tag “%1” of %2 is registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The enrollment was cancelled; no tag was registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tag was presented in time; no tag was registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server has no charger to present a tag at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the new tag to the reader of “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charger waits without a time limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time is up; waiting for the server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RfidSettingsPage</name>
    <message>
        <source>RFID time limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In seconds, from 1 to 86400; “No limit” (0) lets the server wait as long as it takes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugging in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An accepted tag&apos;s authorisation expires when no vehicle is plugged in within this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenting a tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plugged-in vehicle&apos;s authorisation expires when no valid tag is presented within this time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enrolling a new tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A charger waits this long for a new tag to be presented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the time limits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RfidTagFields</name>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example: Blue card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May authorise charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging with this tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eco: when energy is cheap or the sun shines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick: at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RfidTagPage</name>
    <message>
        <source>New RFID tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code of the tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As printed on the tag or card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RfidTagsPage</name>
    <message>
        <source>RFID tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add by code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present at a charger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No RFID tag is registered on this server yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This account has no RFID tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>authorises charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the tag “%1”? It no longer authorises charging.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RfidTexts</name>
    <message>
        <source>The server finds something wrong with “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no account of that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know this tag (any more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tag is registered already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not accept this charging profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The charger is waiting for a tag already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server knows no such enrollment (any more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up to %1 A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on one phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1 phases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick charging, %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleCompleteness</name>
    <message>
        <source>a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what starts it (an event, a time or a condition) or “Can be run by hand”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still missing: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleEditorPage</name>
    <message>
        <source>New rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This rule holds a comparison that this program cannot send, so it cannot be saved here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection dropped before the server answered: the rule may not have been saved. Save again once connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to this rule are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All of these</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any of these</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the conditions of this group join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No condition yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a condition to this group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a group to this group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can be run by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only if</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Afterwards do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points in time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleFiller</name>
    <message>
        <source>Which ones start the rule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which one starts the rule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which ones does the rule look at?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which one does the rule look at?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which ones should act?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which one should act?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>any %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulePartDialog</name>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every thing of a kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind of thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a kind of thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another thing&apos;s state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the other thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose its state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other thing&apos;s state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only when %1 is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a fixed value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the event&apos;s value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a thing&apos;s state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where %1 comes from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the event&apos;s value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulePartTexts</name>
    <message>
        <source>Unknown thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things of another kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from the event&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown repetition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 for %2 min, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rule&apos;s id is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know this rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A thing of the rule does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An event of the rule does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A state of the rule does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An action of the rule does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A parameter of the rule is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rule is not built correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A parameter of the rule is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An action parameter is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value of the condition is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The types of the rule do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rule cannot be run by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The times of the rule are not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repetition of the rule is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A period of the rule is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A time of the rule is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An action takes a value from an event, which this rule cannot give.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rule has no exit actions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An interface of the rule does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server gave no reason.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleRequests</name>
    <message>
        <source>“%1” cannot be changed here: it uses a condition this app does not know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesView</name>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server has no rules yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneTile</name>
    <message>
        <source>Scene not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was sent to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rule of this server can be run by hand.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptEditorPage</name>
    <message>
        <source>New script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know this script any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not take the script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server failed to store the script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was lost before the server answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has this version already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deploying…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deployed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script could not be loaded. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is your autosaved version, which is not deployed yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the deployed version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace your autosaved edits with the version deployed on the server? Your edits are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading the script…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script&apos;s output shows here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScriptsPage</name>
    <message>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know this script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading scripts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No script matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server has no scripts yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove “%1” from the server? It stops running there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorTile</name>
    <message>
        <source>Sensor not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerConfigurationPage</name>
    <message>
        <source>Server configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the remote connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop reaching this server through the remote proxy? Apps that connect from elsewhere lose the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reachable through the remote proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Through %1, port %2, encrypted and with a login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This edition names no remote proxy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TCP listener.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebSocket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No WebSocket listener.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web server.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerLogPage</name>
    <message>
        <source>Server log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search the entries loaded so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entry loaded so far matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has logged nothing yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerLoggingPage</name>
    <message>
        <source>Server logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No category matches the filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server lists no logging categories.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerMainView</name>
    <message>
        <source>Server settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air conditioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFID tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main views…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected again. Loading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerSettingsPage</name>
    <message>
        <source>Server settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zigbee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus RTU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT broker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to set up on this server yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServersDrawer</name>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Connect to a server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an address like zintus://192.168.0.10:2222, ws://server:4444, host:port or tunnels://proxy:port?uuid=server-uuid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s uuid looks like 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the proxy&apos;s host name or IP address and its port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching this network for servers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already open under Servers in the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found on this network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found on this network yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An encrypted connection to this server exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zintus://192.168.0.10:2222</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A zintu://, zintus://, ws:// or wss:// address, or a tunnel through a remote proxy as tunnels://proxy:port?uuid=server-uuid. A host alone connects encrypted (zintus://); without a port the server&apos;s usual one is taken (2222, or 4444 for ws:// and wss://).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up a new server&apos;s Wi-Fi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Through a remote proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A remote proxy joins this device to a server that it cannot reach directly. The proxy sees the whole session: only the link to the proxy can be encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>proxy.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2213</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s uuid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encrypted link to the proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect through the proxy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Set up the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not create the user (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user was created, but signing in failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server has no users yet. Create the first one; it can manage the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The passwords differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateTile</name>
    <message>
        <source>State not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateTimeline</name>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportPage</name>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail service is set up in this program, so support requests cannot be sent from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your request went out. Support will answer by e-mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your request could not be sent. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 support request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Describe what happened. The app adds its version and the server&apos;s name, version and id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server could not do it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server cannot be restarted or switched off from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the server software? The server is away for a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot the server&apos;s device? It is away until it has started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut the server&apos;s device down? It stays off until someone switches it on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the server to its factory settings? Every thing, rule, user and setting on it is erased.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by city or offset, such as UTC+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not let its clock be set from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the server&apos;s clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagUidScanEntry</name>
    <message>
        <source>Cancel scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan tag</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemplateRoadPage</name>
    <message>
        <source>A few more details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No thing can fill this part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review the rule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextStateChart</name>
    <message>
        <source>No data for this period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme is set by the program&apos;s command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThingEventList</name>
    <message>
        <source>Nothing logged yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThingHistoryPage</name>
    <message>
        <source>History of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events and actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shaded: not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThingPage</name>
    <message>
        <source>Remove from favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write NFC tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not seen yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IO links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(inverted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” will no longer follow or drive the linked thing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rule involves this thing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New rule for this thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged by the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThingRoleEditor</name>
    <message>
        <source>A thing this server does not list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from the zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other thing fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThingSettingsPage</name>
    <message>
        <source>Thing settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thing is no longer there. This page closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent. The fields show the values the server stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the thing up again with new parameters, or remove it from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThingTagsMenu</name>
    <message>
        <source>Remove from favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThingTile</name>
    <message>
        <source>Thing not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThingsPage</name>
    <message>
        <source>Search things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading things…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No thing matches the search and the filters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server has no things yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileWizardPage</name>
    <message>
        <source>Add tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a thing&apos;s page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of further tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A state&apos;s values over the last day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs a rule&apos;s actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One value of a thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sensor&apos;s values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No rule can be run by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeItemDialog</name>
    <message>
        <source>Time span</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeZonesModel</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopicFilterList</name>
    <message>
        <source>None: no topic until one is added here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic filter, for example home/#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransfersManager</name>
    <message>
        <source>The server stopped answering the transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid download target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the selected download directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid upload source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected upload file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server rejected the download request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not tell the size of the download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough free space for the download: it needs %1, and %2 are free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server rejected the upload request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to prepare the backup restore upload: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the selected upload file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server connection was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another transfer is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to a zintu server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current connection does not support file transfers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the transfer connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting transfer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer connection was closed unexpectedly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer connection reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer connection could not be secured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent a reply that no transfer command waits for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer connection is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server returned an unexpected transfer direction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload source is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not resume the upload file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resuming downloads is not supported yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download does not match the announced size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the selected download target.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download target is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server returned invalid download data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the downloaded data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server returned an empty download chunk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not confirm the uploaded data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the upload file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading %1 (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading %1 (%2%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>%1 %2 (new)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatesPage</name>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check could not be sent: the server is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install this update on %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install these %1 updates on %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server restarts while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install the update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install %1 updates?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be asked for: the server is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not look for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not start the installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was not made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure adding repository.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server does not manage its updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing updates… %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 update available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 updates available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has not told its version yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No package matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No package has an update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server lists no packages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server lists no repositories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop using %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>New account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Administer the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reach all things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things this account reaches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>configures things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>controls things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reaches 1 thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reaches %1 things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>configures rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server could not store “%1”. Try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not accept this user name: “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” failed: an account with this name exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” failed: the server no longer knows this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not allowed to do this: “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” failed: the server does not accept this combination of permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was lost before the server answered “%1”. It may not have been done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused “%1” for a reason this program does not know.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by name, user name or e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No account matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the account “%1”? Its devices are signed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed-in devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device is signed in with a token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign “%1” out? It has to sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d %2 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sockets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thing no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thing does not know this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A value is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not reachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device reported a failure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device refused the login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action failed (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebTile</name>
    <message>
        <source>Not a web address; this tile does not open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be loaded. Tap to try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not opened: the page went on to an address that is no web page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekScheduleEditor</name>
    <message>
        <source>Schedule of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule was not sent: there is no connection, or a day with periods this program cannot show was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This day holds periods this program cannot show; they are kept as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the schedule?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule has changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WifiPasswordDialog</name>
    <message>
        <source>Open the access point %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request could not be sent: the server is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an access point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join a hidden network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to open the access point. If this app reaches the server over that network, it loses the server until you join the access point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to join this one. If this app reaches the server over Wi-Fi, it may lose the server; if the new network cannot be joined, someone may need to be at the device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WiredDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this app reaches the server through %1, it may lose the server, and someone may have to be at the device to set it right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect %1 automatically?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes the address its network hands out, which may differ from the one it has now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stops being a client of its network and hands out addresses of the server&apos;s own to the devices on it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessConnectedPage</name>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server is on the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It joined “%1” and has the address %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the server at %1 on this network…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search networks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an access point…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No networks found yet. Search to see the networks around the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessDevicesPage</name>
    <message>
        <source>Wireless setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up a new server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new server has no network yet. Switch it on near this device: it is found over Bluetooth, then it joins your Wi-Fi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device has no Bluetooth adapter that can be used. Setting up a new server&apos;s Wi-Fi needs Bluetooth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth is switched off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Bluetooth on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location services are off. This system searches for Bluetooth devices only while they are on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for devices in set-up mode…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices in set-up mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessErrorPage</name>
    <message>
        <source>Bluetooth error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error happened in the Bluetooth connection. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessLinkPage</name>
    <message>
        <source>Connecting to the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting over Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to the device…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the device and the networks it sees…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessNetworksPage</name>
    <message>
        <source>Choose a Wi-Fi network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is on “%1” at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to this server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wi-Fi networks the device sees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessPasswordPage</name>
    <message>
        <source>Hidden WiFi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password goes to the device over Bluetooth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WirelessSetupView</name>
    <message>
        <source>The device reported that this Wi-Fi step failed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device could not join “%1”. Check the password and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device could not join the network.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZWaveAddNetworkPage</name>
    <message>
        <source>Add a Z-Wave network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port of the controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server offers no serial port for a Z-Wave controller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZWaveNetworkPage</name>
    <message>
        <source>Z-Wave network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · home ID %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start including a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start excluding a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 device disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by name, product or maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device has been included in this network yet. Include one with the button above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 from the network? The device has failed and does not answer any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove failed device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network waits for a new device. Start the inclusion on the device, usually by pressing its button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network waits for a device to leave. Start the exclusion on the device, usually by pressing its button.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZWaveNodePage</name>
    <message>
        <source>Z-Wave device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller is still setting up this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (type %2, id %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beaming</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZWaveSettingsPage</name>
    <message>
        <source>Z-Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server offers no Z-Wave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the controller of this network to factory settings? All devices leave the network and must be included again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must be included in a new network again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZWaveTexts</name>
    <message>
        <source>The controller is busy, or its serial port is in use already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Z-Wave controller reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server gave no answer. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routing end device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable reporting controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable end device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always-on end device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reporting sleeping end device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening sleeping end device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown device type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door lock keypad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light dimmer switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/off power switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio/video remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-purpose remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key fob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoke alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon monoxide alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon dioxide alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access control sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home security sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power management sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-device alarm sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multilevel sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General purpose sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminance sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atmospheric pressure sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barometric pressure sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar radiation sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dew point sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain rate sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tide level sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carbon dioxide level sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air flow sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank capacity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle position sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seismic intensity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seismic magnitude sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultraviolet sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical resistivity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical conductivity sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moisture sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target temperature sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-device sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set-top box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-energy meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub-system controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVAC thermostat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setback thermostat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Television</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open/close valve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole-home meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window covering without position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window covering, endpoint aware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window covering with position, endpoint aware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>static update controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not secured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S2 Access Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S2 Authenticated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S2 Unauthenticated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S0 (older security)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a security class this app does not know (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeAddNetworkPage</name>
    <message>
        <source>Add a Zigbee network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zigbee adapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free Zigbee adapter was recognised on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other free serial port on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeNetworkPage</name>
    <message>
        <source>Zigbee network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · channel %2 · PAN ID %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open for %0 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New devices cannot join now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open for new devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by maker, model or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device has joined this network yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · last seen %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 from the network?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset this network to factory settings? All devices leave it and must join again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must join a new network again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeNodePage</name>
    <message>
        <source>Zigbee device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEEE address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver on when idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input clusters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output clusters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bindings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device is bound to nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to group %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to %3, endpoint %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove this binding? The device no longer controls its target directly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the binding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its endpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This device reports no endpoints yet, so nothing can be bound to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind to group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neighbors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No neighbors reported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · depth %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Routes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No routes reported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To %1 via %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeSettingsPage</name>
    <message>
        <source>Zigbee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server offers no Zigbee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no Zigbee network yet. Add one on a free adapter of the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAN ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 device disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 devices disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeTexts</name>
    <message>
        <source>The adapter is not available on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another network already uses this adapter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network cannot be opened for that long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not know this backend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not allow this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The adapter cannot use this channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Zigbee network reported an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server gave no answer. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Router</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Former child</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being discovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Being checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off switch configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal strength location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multistate input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multistate output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multistate value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poll control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shade configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window covering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump configuration and control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehumidification control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostat user interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ballast configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminance measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illuminance level sensing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupancy sensing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security control panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demand response and load control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tunneling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key establishment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchlink commissioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance events and alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maker-specific</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cluster %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light-link channels (11, 15, 20, 25)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeTopologyPage</name>
    <message>
        <source>Network topology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stronger the line between two devices, the better their link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zintu</name>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1? Its login, pinned certificate and settings on this device are forgotten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoneCard</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZonePage</name>
    <message>
        <source>Removed zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a thing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server removed this zone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override the setpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoneSummary</name>
    <message>
        <source>Setpoint now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoneTexts</name>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZonedTime</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZonesPage</name>
    <message>
        <source>Air conditioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server has no air-conditioning zones yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the zone “%1”? Its schedule and its assignments go with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New zone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for accesscontroltemplates</name>
    <message>
        <source>Alert me on denied access attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify my about access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify my about user access</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for buttontemplates</name>
    <message>
        <source>Turn on lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch a light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off all lights</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for daylightsensor</name>
    <message>
        <source>Turn on a light while it&apos;s dark outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on a light when it gets dark outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for doorbellruletemplates</name>
    <message>
        <source>Alert on doorbell ring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for irrigationtemplates</name>
    <message>
        <source>Schedule an irrigation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for lighttemplates</name>
    <message>
        <source>Wake up with light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for mediatemplates</name>
    <message>
        <source>Dim light while watching TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic night mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/pause music by button press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle mute by button press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase volume by button press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease volume by button press</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for notificationtemplates</name>
    <message>
        <source>Notify me when a device runs out of battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify me when something dries out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify me when a thing gets disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify me when a thing connects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for presencesensortemplates</name>
    <message>
        <source>Turn on something while being present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off something when leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off everything when leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off all lights when leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on something when arriving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for smartmetertemplates</name>
    <message>
        <source>Charge my car while producing energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on heating while producing energy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>description for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for accesscontroltemplates</name>
    <message>
        <source>Denied access attempt on %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access granted on %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access granted to user on %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for buttontemplates</name>
    <message>
        <source>%0 turns on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 turns off %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%0 switches %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off everything with %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for daylightsensor</name>
    <message>
        <source>Turn on %1 while it&apos;s dark outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on %1 when it gets dark outside (%0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for doorbellruletemplates</name>
    <message>
        <source>Alert %1 when someone is at %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for irrigationtemplates</name>
    <message>
        <source>Schedule for %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for lighttemplates</name>
    <message>
        <source>Wake up with %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for mediatemplates</name>
    <message>
        <source>%0 dims %1 for movie time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic night mode on %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 toggles play/pause on %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 toggles mute on %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 increases volume on %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 decreases volume on %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for notificationtemplates</name>
    <message>
        <source>Low battery alert for %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify %1 when %0 dries out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect alert for %0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection notification for %0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for presencesensortemplates</name>
    <message>
        <source>Turn on %1 while %0 reports presence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off %1 when %0 reports leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off everything when %0 reports leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off all lights when %0 reports leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on %1 when %0 reports arriving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for smartmetertemplates</name>
    <message>
        <source>Smart car charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart heating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for template</name>
    <message>
        <source>%0 ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
