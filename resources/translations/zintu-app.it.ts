<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ActionDialog</name>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AddThingWizard</name>
    <message>
        <source>Set up again</source>
        <translation>Riconfigura</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>The thing is set up again.</source>
        <translation>Il dispositivo è stato riconfigurato.</translation>
    </message>
    <message>
        <source>The thing has been added.</source>
        <translation>Il dispositivo è stato aggiunto.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. The set-up did not finish.</source>
        <translation>La connessione al server si è interrotta. La configurazione non è stata completata.</translation>
    </message>
    <message>
        <source>The server did not take the request.</source>
        <translation>Il server non ha accettato la richiesta.</translation>
    </message>
    <message>
        <source>This kind of pairing is not supported by this app.</source>
        <translation>Questo tipo di associazione non è supportato da questa app.</translation>
    </message>
    <message>
        <source>Search by type or maker</source>
        <translation>Cerca per tipo o produttore</translation>
    </message>
    <message>
        <source>No type of thing matches.</source>
        <translation>Nessun tipo di dispositivo corrisponde.</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Enter by hand</source>
        <translation>Inserisci manualmente</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>No new device was found.</source>
        <translation>Non è stato trovato nessun nuovo dispositivo.</translation>
    </message>
    <message>
        <source>%1, found by the server</source>
        <translation>%1, trovato dal server</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Associa</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>Associazione in corso…</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>In attesa del server…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>The set-up failed</source>
        <translation>Configurazione non riuscita</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The pairing was canceled.</source>
        <translation>L&apos;associazione è stata annullata.</translation>
    </message>
</context>
<context>
    <name>AirConditioningManager</name>
    <message>
        <source>The zones could not be loaded.</source>
        <translation>Non è stato possibile caricare le zone.</translation>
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
        <translation>Nessuna forzatura</translation>
    </message>
    <message>
        <source>For a number of minutes</source>
        <translation>Per un numero di minuti</translation>
    </message>
    <message>
        <source>Until changed</source>
        <translation>Fino a nuova modifica</translation>
    </message>
    <message>
        <source>Until the next event</source>
        <translation>Fino al prossimo evento</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>No override: the schedule and the standby setpoint apply.</source>
        <translation>Nessuna forzatura: valgono il programma e la temperatura di standby.</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1 fino alle %2</translation>
    </message>
    <message>
        <source>%1 until changed</source>
        <translation>%1 fino a nuova modifica</translation>
    </message>
    <message>
        <source>%1 until the next event</source>
        <translation>%1 fino al prossimo evento</translation>
    </message>
    <message>
        <source>An override the program does not know</source>
        <translation>Una forzatura che il programma non conosce</translation>
    </message>
    <message>
        <source>Schedule active</source>
        <translation>Programma attivo</translation>
    </message>
    <message>
        <source>Override active</source>
        <translation>Forzatura attiva</translation>
    </message>
    <message>
        <source>Window open</source>
        <translation>Finestra aperta</translation>
    </message>
    <message>
        <source>Bad air</source>
        <translation>Aria viziata</translation>
    </message>
    <message>
        <source>High humidity</source>
        <translation>Umidità elevata</translation>
    </message>
    <message>
        <source>the server does not know this zone.</source>
        <translation>il server non conosce questa zona.</translation>
    </message>
    <message>
        <source>a time of the schedule is not valid.</source>
        <translation>un orario del programma non è valido.</translation>
    </message>
    <message>
        <source>the server does not know one of the things.</source>
        <translation>il server non conosce uno dei dispositivi.</translation>
    </message>
    <message>
        <source>a thing cannot take this role.</source>
        <translation>un dispositivo non può assumere questo ruolo.</translation>
    </message>
    <message>
        <source>the server gave an error the program does not know.</source>
        <translation>il server ha restituito un errore che il programma non conosce.</translation>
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
        <translation>Archivio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Server version</source>
        <translation>Versione del server</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>A restore replaces the server&apos;s configuration with this backup; the server reboots once it has finished.</source>
        <translation>Il ripristino sostituisce la configurazione del server con questo backup; al termine il server si riavvia.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Ripristinare il server da %1? Al termine del ripristino il server si riavvia.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>uno dei valori non è valido.</translation>
    </message>
    <message>
        <source>the server has no such backup.</source>
        <translation>il server non ha questo backup.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>le impostazioni non sono valide.</translation>
    </message>
    <message>
        <source>the server gave a reason this program does not know.</source>
        <translation>il server ha indicato un motivo che questo programma non conosce.</translation>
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
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupUploadCheck</name>
    <message>
        <source>Choose the backup file on this device.</source>
        <translation>Scegli il file di backup su questo dispositivo.</translation>
    </message>
    <message>
        <source>There is no such file on this device.</source>
        <translation>Questo file non esiste su questo dispositivo.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>Questa è una cartella, non un file di backup.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>The file is empty: it is no backup.</source>
        <translation>Il file è vuoto: non è un backup.</translation>
    </message>
    <message>
        <source>The file is too small to be a backup.</source>
        <translation>Il file è troppo piccolo per essere un backup.</translation>
    </message>
    <message>
        <source>The file is larger than any backup of a server.</source>
        <translation>Il file è più grande di qualsiasi backup di un server.</translation>
    </message>
    <message>
        <source>The file is no backup of a server: a backup is a compressed archive (.tar.gz).</source>
        <translation>Il file non è un backup di un server: un backup è un archivio compresso (.tar.gz).</translation>
    </message>
</context>
<context>
    <name>BackupsPage</name>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every two days</source>
        <translation>Ogni due giorni</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every 30 days</source>
        <translation>Ogni 30 giorni</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Save the backup settings</source>
        <translation>Salva le impostazioni di backup</translation>
    </message>
    <message>
        <source>Create a backup</source>
        <translation>Crea un backup</translation>
    </message>
    <message>
        <source>Create and download a backup</source>
        <translation>Crea e scarica un backup</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Scarica %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Ripristina %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>The server offered no download.</source>
        <translation>Il server non ha offerto nessun download.</translation>
    </message>
    <message>
        <source>Restore the server?</source>
        <translation>Ripristinare il server?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Delete the backup?</source>
        <translation>Eliminare il backup?</translation>
    </message>
    <message>
        <source>Delete %1 from the server? It cannot be restored afterwards, and unless a copy is kept elsewhere, this state of the home is gone for good.</source>
        <translation>Eliminare %1 dal server? Non potrà più essere recuperato e, se non ne conservi una copia altrove, questo stato della casa andrà perso per sempre.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>The backup was saved as %1.</source>
        <translation>Il backup è stato salvato come %1.</translation>
    </message>
    <message>
        <source>%1 was uploaded. The server will reboot once the restore has finished.</source>
        <translation>%1 è stato caricato. Il server si riavvierà al termine del ripristino.</translation>
    </message>
    <message>
        <source>%2 is %1 large. Download it to this device all the same?</source>
        <translation>%2 occupa %1. Scaricarlo comunque su questo dispositivo?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Backups on the server</source>
        <translation>Backup sul server</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Crea backup</translation>
    </message>
    <message>
        <source>Create and download</source>
        <translation>Crea e scarica</translation>
    </message>
    <message>
        <source>Downloads are saved in this folder of this device:</source>
        <translation>I download vengono salvati in questa cartella di questo dispositivo:</translation>
    </message>
    <message>
        <source>Folder for downloads</source>
        <translation>Cartella per i download</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Filter by name or server version</source>
        <translation>Filtra per nome o versione del server</translation>
    </message>
    <message>
        <source>No backup matches the filter.</source>
        <translation>Nessun backup corrisponde al filtro.</translation>
    </message>
    <message>
        <source>The server keeps no backups.</source>
        <translation>Il server non conserva backup.</translation>
    </message>
    <message>
        <source>Restore from a file</source>
        <translation>Ripristina da file</translation>
    </message>
    <message>
        <source>Backup file on this device</source>
        <translation>File di backup su questo dispositivo</translation>
    </message>
    <message>
        <source>Upload and restore</source>
        <translation>Carica e ripristina</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Ripristinare il server da %1? Al termine del ripristino il server si riavvia.</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Backup automatici</translation>
    </message>
    <message>
        <source>Make backups automatically</source>
        <translation>Crea backup automaticamente</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Hours between backups</source>
        <translation>Ore tra un backup e l&apos;altro</translation>
    </message>
    <message>
        <source>Backups to keep</source>
        <translation>Backup da conservare</translation>
    </message>
    <message>
        <source>Folder on the server</source>
        <translation>Cartella sul server</translation>
    </message>
    <message>
        <source>For example /var/lib/backups</source>
        <translation>Ad esempio /var/lib/backups</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Download a large backup?</source>
        <translation>Scaricare un backup di grandi dimensioni?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Backup file to restore</source>
        <translation>File di backup da ripristinare</translation>
    </message>
</context>
<context>
    <name>BarSeriesAdapter</name>
    <message>
        <source>The values of this period could not be fetched.</source>
        <translation>Non è stato possibile recuperare i valori di questo periodo.</translation>
    </message>
    <message>
        <source>Values before %1 %2 could not be fetched and are missing from the bars.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Non è stato possibile recuperare i valori prima del %1 %2, che mancano dalle barre.</translation>
    </message>
</context>
<context>
    <name>BoolSeriesAdapter</name>
    <message>
        <source>Changes before %1 %2 are not shown.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>Le modifiche prima del %1, %2 non sono mostrate.</translation>
    </message>
</context>
<context>
    <name>CertificateDialog</name>
    <message>
        <source>Trust this server&apos;s certificate?</source>
        <translation>Fidarsi del certificato di questo server?</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed</source>
        <translation>Il certificato del server è cambiato</translation>
    </message>
    <message>
        <source>Don&apos;t connect</source>
        <translation>Non connettere</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Fidati e connetti</translation>
    </message>
    <message>
        <source>This device cannot vouch for this certificate. %1</source>
        <translation>Questo dispositivo non può garantire per questo certificato. %1</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one shown on the server before you trust it. Trusting it remembers this certificate for this server.</source>
        <translation>Prima di fidarti, confronta l&apos;impronta digitale con quella mostrata sul server. Fidandoti, questo certificato viene memorizzato per questo server.</translation>
    </message>
    <message>
        <source>This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.</source>
        <translation>Questo programma ha già effettuato l&apos;accesso a questo server, ma non ha ancora visto il suo certificato. Prima di fidarti, confronta l&apos;impronta digitale con quella mostrata sul server: solo allora verranno inviati i tuoi dati di accesso.</translation>
    </message>
    <message>
        <source>This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.</source>
        <translation>Può succedere dopo una reinstallazione del server. Può anche significare che qualcuno sta intercettando la connessione. Prima di fidarti, confronta l&apos;impronta digitale con quella mostrata sul server.</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint</source>
        <translation>Impronta digitale SHA-256</translation>
    </message>
    <message>
        <source>Server: %1, at %2</source>
        <translation>Server: %1, all&apos;indirizzo %2</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>Server at %1</source>
        <translation>Server all&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>Issued by (the authority that signed this certificate):</source>
        <translation>Emesso da (l&apos;autorità che ha firmato questo certificato):</translation>
    </message>
</context>
<context>
    <name>CertificateTrust</name>
    <message>
        <source>It expired on %1.</source>
        <translation>È scaduto il %1.</translation>
    </message>
    <message>
        <source>It is not valid before %1.</source>
        <translation>Non è valido prima del %1.</translation>
    </message>
    <message>
        <source>It was issued by a certificate authority this device does not know.</source>
        <translation>È stato emesso da un&apos;autorità di certificazione che questo dispositivo non conosce.</translation>
    </message>
    <message>
        <source>This device&apos;s clock says it is %1.</source>
        <translation>Secondo l&apos;orologio di questo dispositivo sono le %1.</translation>
    </message>
</context>
<context>
    <name>ChargerCard</name>
    <message>
        <source>Normal charging</source>
        <translation>Ricarica normale</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Ricarica eco</translation>
    </message>
    <message>
        <source>Eco charging, ready by %1</source>
        <translation>Ricarica eco, pronta entro le %1</translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Interrompi ricarica</translation>
    </message>
    <message>
        <source>Ready by</source>
        <translation>Pronta entro</translation>
    </message>
    <message>
        <source>The server keeps no charging configuration for this charger.</source>
        <translation>Il server non ha una configurazione di ricarica per questa wallbox.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Target %1 %</source>
        <translation>Obiettivo %1 %</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Scegli un orario</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — nel passato</translation>
    </message>
    <message>
        <source>Used in “%1”</source>
        <translation>Usato in “%1”</translation>
    </message>
    <message>
        <source>Spot market</source>
        <translation>Mercato spot</translation>
    </message>
    <message>
        <source>Spot-market share %1 %</source>
        <translation>Quota mercato spot %1 %</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Resume charging</source>
        <translation>Riprendi la ricarica</translation>
    </message>
</context>
<context>
    <name>ChargerPanel</name>
    <message>
        <source>The charger is not available</source>
        <translation>La wallbox non è disponibile</translation>
    </message>
    <message>
        <source>Please make sure the charger is connected and reachable.</source>
        <translation>Assicurati che la wallbox sia collegata e raggiungibile.</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Nessuna auto assegnata</translation>
    </message>
    <message>
        <source>The eco mode is only available if there is a car assigned to the charger. Assign an existing car to the charger or add a new one.</source>
        <translation>La modalità eco è disponibile solo se alla wallbox è assegnata un&apos;auto. Assegna alla wallbox un&apos;auto esistente o aggiungine una nuova.</translation>
    </message>
    <message>
        <source>Overload protection is active</source>
        <translation>Protezione da sovraccarico attiva</translation>
    </message>
    <message>
        <source>One or more phases have reached the limit and charging has been throttled.</source>
        <translation>Una o più fasi hanno raggiunto il limite e la ricarica è stata ridotta.</translation>
    </message>
    <message>
        <source>Car not plugged in</source>
        <translation>Auto non collegata</translation>
    </message>
    <message>
        <source>The car is currently not plugged into the charger.</source>
        <translation>L&apos;auto al momento non è collegata alla wallbox.</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Obiettivo di ricarica raggiunto</translation>
    </message>
    <message>
        <source>Continue charging has been disabled in the charger settings.</source>
        <translation>La prosecuzione della ricarica è stata disattivata nelle impostazioni della wallbox.</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Modalità di ricarica bloccata per %1</translation>
    </message>
    <message>
        <source>To avoid frequent charging interruptions, the current charging mode is fixed.

Background: Some vehicles classify the energy source as unreliable in the event of frequent interruptions and block the charging process.</source>
        <translation>Per evitare frequenti interruzioni della ricarica, la modalità di ricarica attuale è fissata.

Perché: alcuni veicoli, in caso di interruzioni frequenti, considerano la fonte di energia inaffidabile e bloccano la ricarica.</translation>
    </message>
    <message>
        <source>Unreachable charging target</source>
        <translation>Obiettivo di ricarica irraggiungibile</translation>
    </message>
    <message>
        <source>It is not possible to reach the desired target in time. It would take additional %1 to reach the desired target.</source>
        <translation>Non è possibile raggiungere in tempo l&apos;obiettivo desiderato. Servirebbero altri %1 per raggiungerlo.</translation>
    </message>
    <message>
        <source>Prioritizing home storage</source>
        <translation>Priorità all&apos;accumulo domestico</translation>
    </message>
    <message>
        <source>Home storage is at %1%. %2% remain until the configured storage priority limit of %3% is reached.</source>
        <translation>L&apos;accumulo domestico è al %1%. Mancano %2% per raggiungere il limite di priorità dell&apos;accumulo impostato al %3%.</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>In attesa di energia in eccedenza</translation>
    </message>
    <message>
        <source>Vehicle charging will start when enough surplus energy is available.</source>
        <translation>La ricarica del veicolo inizierà quando sarà disponibile abbastanza energia in eccedenza.</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>In attesa di energia conveniente</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for the next cheaper spot market window from %1 to %2.</source>
        <translation>La ricarica del veicolo è programmata nella prossima fascia più economica del mercato spot, dalle %1 alle %2.</translation>
    </message>
    <message>
        <source>Waiting for target time</source>
        <translation>In attesa dell&apos;orario obiettivo</translation>
    </message>
    <message>
        <source>Vehicle charging will start at %1, the latest planned time to meet the configured target.</source>
        <translation>La ricarica del veicolo inizierà alle %1, l&apos;ultimo orario utile per raggiungere l&apos;obiettivo impostato.</translation>
    </message>
    <message>
        <source>Vehicle status unavailable</source>
        <translation>Stato del veicolo non disponibile</translation>
    </message>
    <message>
        <source>The energy manager cannot determine the current vehicle charging status.</source>
        <translation>Il gestore energetico non riesce a determinare lo stato di ricarica attuale del veicolo.</translation>
    </message>
    <message>
        <source>Waiting for phase limit</source>
        <translation>In attesa del limite di fase</translation>
    </message>
    <message>
        <source>Charging is paused because the configured phase power limit does not allow the minimum charging current.</source>
        <translation>La ricarica è in pausa perché il limite di potenza per fase impostato non consente la corrente minima di ricarica.</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Ricarica con eccedenza</translation>
    </message>
    <message>
        <source>The car is currently charging using surplus energy.</source>
        <translation>L&apos;auto si sta ricaricando con energia in eccedenza.</translation>
    </message>
    <message>
        <source>Charging from spot market</source>
        <translation>Ricarica dal mercato spot</translation>
    </message>
    <message>
        <source>The car is currently charging from cheap spot market energy.</source>
        <translation>L&apos;auto si sta ricaricando con energia conveniente dal mercato spot.</translation>
    </message>
    <message>
        <source>Forced charging</source>
        <translation>Ricarica forzata</translation>
    </message>
    <message>
        <source>Charging as fast as possible in order to meet the charging target in time.</source>
        <translation>Ricarica alla massima velocità per raggiungere in tempo l&apos;obiettivo di ricarica.</translation>
    </message>
    <message>
        <source>Surplus available</source>
        <translation>Eccedenza disponibile</translation>
    </message>
    <message>
        <source>Charging is recommended.</source>
        <translation>Si consiglia di ricaricare.</translation>
    </message>
    <message>
        <source>Cheap energy price</source>
        <translation>Prezzo dell&apos;energia conveniente</translation>
    </message>
</context>
<context>
    <name>ChargerPanelInfosProxy</name>
    <message>
        <source>Overload protection is active (%1%)</source>
        <translation>Protezione da sovraccarico attiva (%1%)</translation>
    </message>
    <message>
        <source>Throttle level is %1%. 100% means charging is reduced to minimum or switched off.</source>
        <translation>Il livello di riduzione è %1%. 100% significa che la ricarica è ridotta al minimo o spenta.</translation>
    </message>
    <message>
        <source>Vehicle charging will continue when enough surplus energy is available.</source>
        <translation>La ricarica del veicolo riprenderà quando sarà disponibile abbastanza energia in eccedenza.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for a cheaper spot market time window.</source>
        <translation>La ricarica del veicolo è programmata in una fascia oraria più economica del mercato spot.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled to meet the configured target time.</source>
        <translation>La ricarica del veicolo è programmata per rispettare l&apos;orario obiettivo impostato.</translation>
    </message>
    <message>
        <source>Charging from surplus (%1%)</source>
        <translation>Ricarica con eccedenza (%1%)</translation>
    </message>
    <message>
        <source>%1% of the current charging power is covered by surplus energy.</source>
        <translation>Il %1% dell&apos;attuale potenza di ricarica è coperto da energia in eccedenza.</translation>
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
        <translation>In ricarica a %1, limitata dalla protezione da sovraccarico</translation>
    </message>
    <message>
        <source>Charging, held back by overload protection</source>
        <translation>In ricarica, limitata dalla protezione da sovraccarico</translation>
    </message>
    <message>
        <source>Charging from surplus (%1)</source>
        <translation>Ricarica con eccedenza (%1)</translation>
    </message>
    <message>
        <source>Charging from surplus at %1</source>
        <translation>Ricarica con eccedenza a %1</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Ricarica con eccedenza</translation>
    </message>
    <message>
        <source>Charging on cheap energy at %1</source>
        <translation>Ricarica con energia conveniente a %1</translation>
    </message>
    <message>
        <source>Charging on cheap energy</source>
        <translation>Ricarica con energia conveniente</translation>
    </message>
    <message>
        <source>Charging to be ready in time, at %1</source>
        <translation>Ricarica per essere pronta in tempo, a %1</translation>
    </message>
    <message>
        <source>Charging to be ready in time</source>
        <translation>Ricarica per essere pronta in tempo</translation>
    </message>
    <message>
        <source>Charging at %1</source>
        <translation>In ricarica a %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In ricarica</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>In attesa di energia in eccedenza</translation>
    </message>
    <message>
        <source>Waiting while the home storage charges first</source>
        <translation>In attesa che si carichi prima l&apos;accumulo domestico</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>In attesa di energia conveniente</translation>
    </message>
    <message>
        <source>Waiting for the planned start</source>
        <translation>In attesa dell&apos;avvio programmato</translation>
    </message>
    <message>
        <source>Charger unavailable</source>
        <translation>Wallbox non disponibile</translation>
    </message>
    <message>
        <source>Waiting for the car to answer</source>
        <translation>In attesa della risposta dell&apos;auto</translation>
    </message>
    <message>
        <source>Waiting for the phase power limit</source>
        <translation>In attesa del limite di potenza per fase</translation>
    </message>
    <message>
        <source>Giving energy to the home</source>
        <translation>Cede energia alla casa</translation>
    </message>
    <message>
        <source>Waiting for the car</source>
        <translation>In attesa dell&apos;auto</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Obiettivo di ricarica raggiunto</translation>
    </message>
    <message>
        <source>Charging switched off</source>
        <translation>Ricarica disattivata</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Modalità di ricarica bloccata per %1</translation>
    </message>
    <message>
        <source>Car plugged in, not charging</source>
        <translation>Auto collegata, non in ricarica</translation>
    </message>
    <message>
        <source>Car plugged in, waiting for a good time to charge</source>
        <translation>Auto collegata, in attesa del momento giusto per ricaricare</translation>
    </message>
    <message>
        <source>Car plugged in</source>
        <translation>Auto collegata</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Nessuna auto assegnata</translation>
    </message>
    <message>
        <source>A car is plugged in</source>
        <translation>È collegata un&apos;auto</translation>
    </message>
    <message>
        <source>A car is plugged in, %1</source>
        <translation>È collegata un&apos;auto, %1</translation>
    </message>
    <message>
        <source>%1, plugged in</source>
        <translation>%1, collegata</translation>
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
        <translation>%1 in questa sessione</translation>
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
        <translation>Questo server non gestisce la ricarica dei veicoli elettrici.</translation>
    </message>
    <message>
        <source>Loading chargers…</source>
        <translation>Caricamento wallbox…</translation>
    </message>
    <message>
        <source>This server has no EV chargers.</source>
        <translation>Questo server non ha wallbox.</translation>
    </message>
</context>
<context>
    <name>ChargingReportsPage</name>
    <message>
        <source>Charging reports</source>
        <translation>Report di ricarica</translation>
    </message>
    <message>
        <source>“%1” was not sent: the server is not reachable or not ready.</source>
        <translation>“%1” non è stato inviato: il server non è raggiungibile o non è pronto.</translation>
    </message>
    <message>
        <source>Charging-session reports are not available on this server.</source>
        <translation>I report delle sessioni di ricarica non sono disponibili su questo server.</translation>
    </message>
    <message>
        <source>Waiting for the connection to the server…</source>
        <translation>In attesa della connessione al server…</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Sender&apos;s name</source>
        <translation>Nome del mittente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the sender&apos;s name</source>
        <translation>Salva il nome del mittente</translation>
    </message>
    <message>
        <source>Sender&apos;s e-mail address</source>
        <translation>Indirizzo e-mail del mittente</translation>
    </message>
    <message>
        <source>Save the sender&apos;s address</source>
        <translation>Salva l&apos;indirizzo del mittente</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>No recipients yet.</source>
        <translation>Ancora nessun destinatario.</translation>
    </message>
    <message>
        <source>Remove the recipient?</source>
        <translation>Rimuovere il destinatario?</translation>
    </message>
    <message>
        <source>%1 will no longer receive the charging reports.</source>
        <translation>%1 non riceverà più i report di ricarica.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add a recipient&apos;s e-mail address</source>
        <translation>Aggiungi l&apos;indirizzo e-mail di un destinatario</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Your account lacks the permission to see the report profiles.</source>
        <translation>Il tuo account non ha l&apos;autorizzazione per vedere i profili di report.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Attiva %1</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Disattiva %1</translation>
    </message>
    <message>
        <source>Last sent: %1</source>
        <translation>Ultimo invio: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Prossimo: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Invia ora</translation>
    </message>
    <message>
        <source>Send the report now?</source>
        <translation>Inviare il report ora?</translation>
    </message>
    <message>
        <source>The report of “%1” goes out to its recipients now.</source>
        <translation>Il report di “%1” viene inviato ora ai suoi destinatari.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Invia %1</translation>
    </message>
    <message>
        <source>Remove the report profile?</source>
        <translation>Rimuovere il profilo di report?</translation>
    </message>
    <message>
        <source>“%1” is removed from the server; its reports no longer go out.</source>
        <translation>“%1” viene rimosso dal server; i suoi report non verranno più inviati.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Report now</source>
        <translation>Report ora</translation>
    </message>
    <message>
        <source>Choose cars, or none for all of them.</source>
        <translation>Scegli le auto, o nessuna per includerle tutte.</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>Invia report</translation>
    </message>
    <message>
        <source>Send a report</source>
        <translation>Invia un report</translation>
    </message>
    <message numerus="yes">
        <source>%n report profile(s)</source>
        <translation>
            <numerusform>%n profilo di report</numerusform>
            <numerusform>%n profili di report</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · at %2</source>
        <translation>%1 · alle %2</translation>
    </message>
    <message>
        <source>Loading the report settings…</source>
        <translation>Caricamento delle impostazioni dei report…</translation>
    </message>
    <message>
        <source>Loading the report profiles…</source>
        <translation>Caricamento dei profili dei report…</translation>
    </message>
</context>
<context>
    <name>ChargingSessions</name>
    <message>
        <source>The report profiles could not be loaded.</source>
        <translation>Non è stato possibile caricare i profili dei report.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>La risposta del server non ne elenca nessuno.</translation>
    </message>
    <message>
        <source>The report settings could not be loaded.</source>
        <translation>Non è stato possibile caricare le impostazioni dei resoconti.</translation>
    </message>
</context>
<context>
    <name>ChargingTexts</name>
    <message>
        <source>Normal: charge at once</source>
        <translation>Normale: ricarica subito</translation>
    </message>
    <message>
        <source>Eco: charge with surplus power</source>
        <translation>Eco: ricarica con l&apos;eccedenza</translation>
    </message>
    <message>
        <source>Eco with a target time</source>
        <translation>Eco con orario obiettivo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrale</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Unknown period</source>
        <translation>Periodo sconosciuto</translation>
    </message>
    <message>
        <source>an e-mail address is not valid.</source>
        <translation>un indirizzo e-mail non è valido.</translation>
    </message>
    <message>
        <source>a chosen car is unknown.</source>
        <translation>un&apos;auto scelta è sconosciuta.</translation>
    </message>
    <message>
        <source>the sender or the recipients are missing.</source>
        <translation>mancano il mittente o i destinatari.</translation>
    </message>
    <message>
        <source>the e-mail could not be sent.</source>
        <translation>non è stato possibile inviare l&apos;e-mail.</translation>
    </message>
    <message>
        <source>the report profile is not valid.</source>
        <translation>il profilo di report non è valido.</translation>
    </message>
    <message>
        <source>the report profile does not exist.</source>
        <translation>il profilo di report non esiste.</translation>
    </message>
    <message>
        <source>a chosen car or charger is unknown.</source>
        <translation>un&apos;auto o una wallbox scelta è sconosciuta.</translation>
    </message>
    <message>
        <source>your account lacks the permission.</source>
        <translation>il tuo account non ha l&apos;autorizzazione.</translation>
    </message>
    <message>
        <source>an internal error.</source>
        <translation>un errore interno.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>Ogni %n giorno</numerusform>
            <numerusform>Ogni %n giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChartNoData</name>
    <message>
        <source>No data for this period</source>
        <translation>Nessun dato per questo periodo</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Questo server non offre il suo registro.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConnectingPage</name>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Impossibile raggiungere il server</translation>
    </message>
    <message>
        <source>Trying again…</source>
        <translation>Nuovo tentativo…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Riprova ora</translation>
    </message>
    <message>
        <source>Edit address</source>
        <translation>Modifica indirizzo</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Torna ai server</translation>
    </message>
    <message>
        <source>Can&apos;t read the server&apos;s answer</source>
        <translation>Impossibile leggere la risposta del server</translation>
    </message>
    <message>
        <source>Too many rules on the server</source>
        <translation>Troppe regole sul server</translation>
    </message>
    <message>
        <source>A list on the server is too long</source>
        <translation>Un elenco sul server è troppo lungo</translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message>
        <source>Something answers at this address, but not as a home server. Is the address or the port that of another service?</source>
        <translation>A questo indirizzo risponde qualcosa, ma non come server domestico. L&apos;indirizzo o la porta appartengono a un altro servizio?</translation>
    </message>
    <message>
        <source>The proxy %1 that this system&apos;s settings name for the connection could not be used. Trying again…</source>
        <translation>Non è stato possibile usare il proxy %1 indicato dalle impostazioni di sistema per la connessione. Nuovo tentativo…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>This device has no network through which the server can be reached.</source>
        <translation>Questo dispositivo non ha una rete attraverso cui raggiungere il server.</translation>
    </message>
    <message>
        <source>The network connection failed.</source>
        <translation>Connessione di rete non riuscita.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>Impossibile trovare l&apos;indirizzo del server.</translation>
    </message>
    <message>
        <source>The server refused the connection. Is the server running, and is the port right?</source>
        <translation>Il server ha rifiutato la connessione. Il server è in funzione e la porta è corretta?</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Il server ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be set up.</source>
        <translation>Impossibile stabilire la connessione crittografata.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Il certificato del server non è attendibile.</translation>
    </message>
    <message>
        <source>Connected. Waiting for the server…</source>
        <translation>Connesso. In attesa del server…</translation>
    </message>
    <message>
        <source>The connection failed for an unknown reason.</source>
        <translation>La connessione non è riuscita per un motivo sconosciuto.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>La connessione al server si è interrotta. Riconnessione…</translation>
    </message>
    <message>
        <source>This device has no network at the moment. Trying again…</source>
        <translation>Al momento questo dispositivo non ha rete. Nuovo tentativo…</translation>
    </message>
    <message>
        <source>The server is not answering at the moment. Trying again…</source>
        <translation>Al momento il server non risponde. Nuovo tentativo…</translation>
    </message>
    <message numerus="yes">
        <source>Next try in %n second(s)</source>
        <translation>
            <numerusform>Prossimo tentativo tra %n secondo</numerusform>
            <numerusform>Prossimo tentativo tra %n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>The server does not speak TLS on this port.</source>
        <translation>Il server non usa TLS su questa porta.</translation>
    </message>
    <message>
        <source>The connection through the proxy %1 that this system&apos;s settings name failed: %2. Trying again…</source>
        <translation>La connessione tramite il proxy %1 indicato dalle impostazioni di sistema non è riuscita: %2. Nuovo tentativo…</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown.</source>
        <translation>Non è stato possibile leggere la risposta del server, quindi i suoi dispositivi non possono essere mostrati.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. Trying again…</source>
        <translation>Non è stato possibile leggere la risposta del server, quindi i suoi dispositivi non possono essere mostrati. Nuovo tentativo…</translation>
    </message>
    <message>
        <source>Last attempt: %1</source>
        <translation>Ultimo tentativo: %1</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown.</source>
        <translation>Il server ha elencato più regole di quante questo programma ne possa gestire, quindi le sue regole non possono essere mostrate.</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown. Trying again…</source>
        <translation>Il server ha elencato più regole di quante questo programma ne possa gestire, quindi le sue regole non possono essere mostrate. Nuovo tentativo…</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown.</source>
        <translation>Uno degli elenchi del server contiene più voci di quante questo programma possa gestire, quindi non può essere mostrato.</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown. Trying again…</source>
        <translation>Uno degli elenchi del server contiene più voci di quante questo programma possa gestire, quindi non può essere mostrato. Nuovo tentativo…</translation>
    </message>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request. Is the address, with its port and path, that of the server?</source>
        <translation>L&apos;indirizzo del server ha risposto %1 alla richiesta WebSocket. L&apos;indirizzo, con porta e percorso, è davvero quello del server?</translation>
    </message>
</context>
<context>
    <name>DashboardGrid</name>
    <message>
        <source>Remove tile</source>
        <translation>Rimuovi riquadro</translation>
    </message>
    <message>
        <source>The tile goes from this dashboard; what it shows stays on the server.</source>
        <translation>Il riquadro viene tolto da questa dashboard; ciò che mostra resta sul server.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Loading the dashboard…</source>
        <translation>Caricamento della dashboard…</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server gave no reason.</source>
        <translation>Impossibile caricare la dashboard, quindi le modifiche restano su questo dispositivo. Il server non ha indicato il motivo.</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server said: %1</source>
        <translation>Impossibile caricare la dashboard, quindi le modifiche restano su questo dispositivo. Il server ha risposto: %1</translation>
    </message>
    <message>
        <source>The connection was lost before the dashboard was loaded, so changes stay on this device.</source>
        <translation>La connessione si è interrotta prima che la dashboard fosse caricata, quindi le modifiche restano su questo dispositivo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer with the dashboard could not be read, so changes stay on this device.</source>
        <translation>Non è stato possibile leggere la risposta del server con la dashboard, quindi le modifiche restano su questo dispositivo.</translation>
    </message>
    <message>
        <source>No tiles yet.</source>
        <translation>Ancora nessun riquadro.</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It stays there unchanged, and changes made here stay on this device.</source>
        <translation>Impossibile leggere la dashboard salvata sul server. Resta lì invariata, e le modifiche fatte qui restano su questo dispositivo.</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while changes made here were not stored yet. Choose which one to keep.</source>
        <translation>Sul server è stata salvata un&apos;altra dashboard mentre le modifiche fatte qui non erano ancora salvate. Scegli quale tenere.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server gave no reason.</source>
        <translation>Il server ha rifiutato di salvare la dashboard, quindi le modifiche restano su questo dispositivo. Il server non ha indicato il motivo.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server said: %1</source>
        <translation>Il server ha rifiutato di salvare la dashboard, quindi le modifiche restano su questo dispositivo. Il server ha risposto: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</source>
        <translation>
            <numerusform>%n riquadro della dashboard salvata sul server non può essere mostrato. La dashboard salvata resta lì invariata e le modifiche fatte qui restano su questo dispositivo.</numerusform>
            <numerusform>%n riquadri della dashboard salvata sul server non possono essere mostrati. La dashboard salvata resta lì invariata e le modifiche fatte qui restano su questo dispositivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder holds %1 tiles, the most a folder can hold. Remove a tile from it to add another.</source>
        <translation>Questa cartella contiene %1 riquadri, il massimo che una cartella può contenere. Rimuovine uno per aggiungerne un altro.</translation>
    </message>
    <message>
        <source>The dashboard shows %1 tiles, the most it can show at once. Remove a tile to add another, or add it in a folder.</source>
        <translation>La dashboard mostra %1 riquadri, il massimo che può mostrare insieme. Rimuovi un riquadro per aggiungerne un altro, oppure aggiungilo in una cartella.</translation>
    </message>
    <message>
        <source>The dashboard holds %1 tiles with those in its folders, the most it can hold. Remove a tile to add another.</source>
        <translation>La dashboard contiene %1 riquadri, comprese le sue cartelle: il massimo che può contenere. Rimuovi un riquadro per aggiungerne un altro.</translation>
    </message>
    <message>
        <source>Folders hold tiles at most %1 deep, and this folder lies deeper. Add the tile in a folder further out.</source>
        <translation>Le cartelle contengono riquadri al massimo a %1 livelli di profondità, e questa cartella è più in profondità. Aggiungi il riquadro in una cartella più esterna.</translation>
    </message>
    <message>
        <source>Folders nest at most %1 deep, so no folder can be added in this one. Add the folder further out.</source>
        <translation>Le cartelle si annidano al massimo per %1 livelli, quindi in questa non si può aggiungere una cartella. Aggiungi la cartella più all&apos;esterno.</translation>
    </message>
    <message>
        <source>This tile cannot be kept in the dashboard: the server gave what it shows no id.</source>
        <translation>Questo riquadro non può restare nella dashboard: il server non ha dato un identificativo a ciò che mostra.</translation>
    </message>
    <message>
        <source>With this tile the dashboard would take more than %1 MiB, the most it can hold. Remove a tile, or give this one a shorter name or address.</source>
        <translation>Con questo riquadro la dashboard occuperebbe più di %1 MiB, il massimo che può contenere. Rimuovi un riquadro, oppure dai a questo un nome o un indirizzo più corto.</translation>
    </message>
    <message>
        <source>Nothing was replaced. %1</source>
        <extracomment>%1 says why the stored dashboard could not be loaded.</extracomment>
        <translation>Non è stato sostituito nulla. %1</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Drag tiles to move them; add or remove tiles.</source>
        <translation>Trascina i riquadri per spostarli; aggiungi o rimuovi riquadri.</translation>
    </message>
    <message>
        <source>Add tile</source>
        <translation>Aggiungi riquadro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Replace stored dashboard</source>
        <translation>Sostituisci la dashboard salvata</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It is replaced with the one shown here, and every client of this server then shows this one.</source>
        <translation>Impossibile leggere la dashboard salvata sul server. Viene sostituita con quella mostrata qui, e ogni client di questo server mostrerà poi questa.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Choose dashboard</source>
        <translation>Scegli la dashboard</translation>
    </message>
    <message>
        <source>Keep which dashboard?</source>
        <translation>Quale dashboard tenere?</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while the changes made here were not stored yet. Keep this device&apos;s dashboard and store it over the server&apos;s, or take the server&apos;s and drop the changes made here.</source>
        <translation>Sul server è stata salvata un&apos;altra dashboard mentre le modifiche fatte qui non erano ancora salvate. Tieni la dashboard di questo dispositivo e salvala al posto di quella del server, oppure prendi quella del server e scarta le modifiche fatte qui.</translation>
    </message>
    <message>
        <source>Keep this device&apos;s</source>
        <translation>Tieni questo dispositivo</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Prendi dal server</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.</source>
        <translation>
            <numerusform>%n riquadro della dashboard salvata sul server non può essere mostrato qui. Sostituendola con quella mostrata qui lo si toglie dal server, e ogni client di questo server mostrerà poi questa.</numerusform>
            <numerusform>%n riquadri della dashboard salvata sul server non possono essere mostrati qui. Sostituendola con quella mostrata qui li si toglie dal server, e ogni client di questo server mostrerà poi questa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Chiedi di nuovo</translation>
    </message>
    <message>
        <source>Reading the dashboard stored on the server, to say what replacing it takes from there…</source>
        <translation>Lettura della dashboard salvata sul server, per dire cosa la sostituzione toglie da lì…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>%1 — still to come</source>
        <translation>%1 — ancora da venire</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — nel passato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Strumenti per sviluppatori</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Indirizzi del server</translation>
    </message>
    <message>
        <source>The server reports no address on its local network.</source>
        <translation>Il server non indica alcun indirizzo nella sua rete locale.</translation>
    </message>
    <message>
        <source>Debug interface</source>
        <translation>Interfaccia di debug</translation>
    </message>
    <message>
        <source>The debug server is on.</source>
        <translation>Il server di debug è attivo.</translation>
    </message>
    <message>
        <source>The debug server is off. Switch it on in the server configuration to reach the debug interface.</source>
        <translation>Il server di debug è disattivato. Attivalo nella configurazione del server per raggiungere l&apos;interfaccia di debug.</translation>
    </message>
    <message>
        <source>The server&apos;s address is not known yet.</source>
        <translation>L&apos;indirizzo del server non è ancora noto.</translation>
    </message>
    <message>
        <source>The server has no web server to offer it on. Add one in the server configuration.</source>
        <translation>Il server non ha un server web su cui offrirla. Aggiungine uno nella configurazione del server.</translation>
    </message>
    <message>
        <source>Open in a browser on the server&apos;s network:</source>
        <translation>Apri in un browser nella rete del server:</translation>
    </message>
    <message>
        <source>Open the debug interface</source>
        <translation>Apri l&apos;interfaccia di debug</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>Configurazione del server</translation>
    </message>
    <message>
        <source>Loading the server&apos;s addresses…</source>
        <translation>Caricamento degli indirizzi del server…</translation>
    </message>
</context>
<context>
    <name>EnergyConsumersPage</name>
    <message>
        <source>Every consumer is hidden from the energy view.</source>
        <translation>Tutti i consumatori sono nascosti nella vista energia.</translation>
    </message>
    <message>
        <source>No consumers measure their power.</source>
        <translation>Nessun consumatore misura la propria potenza.</translation>
    </message>
    <message>
        <source>Consumers in the energy view</source>
        <translation>Consumatori nella vista energia</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <translation>Il server non ha accettato la modifica.</translation>
    </message>
    <message>
        <source>Show in the energy view</source>
        <translation>Mostra nella vista energia</translation>
    </message>
    <message>
        <source>Hide from the energy view</source>
        <translation>Nascondi dalla vista energia</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>%1 ora</translation>
    </message>
    <message>
        <source>Loading the consumers&apos; power…</source>
        <translation>Caricamento della potenza delle utenze…</translation>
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
        <translation>Produce %1</translation>
    </message>
    <message>
        <source>Not producing</source>
        <translation>Non produce</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Preleva %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Immette %1</translation>
    </message>
    <message>
        <source>No exchange</source>
        <translation>Nessuno scambio</translation>
    </message>
    <message>
        <source>Charging %1</source>
        <translation>In carica %1</translation>
    </message>
    <message>
        <source>Discharging %1</source>
        <translation>In scarica %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattiva</translation>
    </message>
    <message>
        <source>Using %1</source>
        <translation>Consuma %1</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Fotovoltaico</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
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
        <translation>Casa</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Fotovoltaico</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Touch the chart to see a sample.</source>
        <translation>Tocca il grafico per vedere un valore.</translation>
    </message>
    <message>
        <source>Select a point on the chart to see its values.</source>
        <translation>Seleziona un punto del grafico per vederne i valori.</translation>
    </message>
    <message>
        <source>Energy per period</source>
        <translation>Energia per periodo</translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation>Consumata</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Prodotta</translation>
    </message>
    <message>
        <source>From grid</source>
        <translation>Dalla rete</translation>
    </message>
    <message>
        <source>To grid</source>
        <translation>Verso la rete</translation>
    </message>
    <message>
        <source>Loading the energy history…</source>
        <translation>Caricamento della cronologia dell&apos;energia…</translation>
    </message>
</context>
<context>
    <name>EnergyManager</name>
    <message>
        <source>The root meter could not be loaded.</source>
        <translation>Non è stato possibile caricare il contatore principale.</translation>
    </message>
    <message>
        <source>The power balance could not be loaded.</source>
        <translation>Non è stato possibile caricare il bilancio di potenza.</translation>
    </message>
</context>
<context>
    <name>EnergyNowPage</name>
    <message>
        <source>Power now</source>
        <translation>Potenza attuale</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Fotovoltaico</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>No power flows</source>
        <translation>Nessun flusso di potenza</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Consumed in total</source>
        <translation>Consumo totale</translation>
    </message>
    <message>
        <source>Produced in total</source>
        <translation>Produzione totale</translation>
    </message>
    <message>
        <source>Taken from the grid</source>
        <translation>Prelevata dalla rete</translation>
    </message>
    <message>
        <source>Returned to the grid</source>
        <translation>Immessa in rete</translation>
    </message>
    <message>
        <source>Root meter</source>
        <translation>Contatore principale</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Nessuno scelto</translation>
    </message>
    <message>
        <source>Choose another meter</source>
        <translation>Scegli un altro contatore</translation>
    </message>
    <message>
        <source>Make %1 the root meter</source>
        <translation>Imposta %1 come contatore principale</translation>
    </message>
    <message>
        <source>Loading the power balance…</source>
        <translation>Caricamento del bilancio di potenza…</translation>
    </message>
    <message>
        <source>Loading the root meter…</source>
        <translation>Caricamento del contatore principale…</translation>
    </message>
</context>
<context>
    <name>EnergyPeriodBar</name>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Periodo scelto</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Dopo</translation>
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
        <translation>preleva %1</translation>
    </message>
    <message>
        <source>exporting %1</source>
        <translation>immette %1</translation>
    </message>
    <message>
        <source>no exchange</source>
        <translation>nessuno scambio</translation>
    </message>
    <message>
        <source>charging %1</source>
        <translation>in carica %1</translation>
    </message>
    <message>
        <source>discharging %1</source>
        <translation>in scarica %1</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inattiva</translation>
    </message>
    <message>
        <source>%1: home %2, solar %3, grid %4, battery %5</source>
        <translation>%1: casa %2, fotovoltaico %3, rete %4, batteria %5</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>nessun dato</translation>
    </message>
    <message>
        <source>not loaded</source>
        <translation>non caricato</translation>
    </message>
</context>
<context>
    <name>EnergyTexts</name>
    <message>
        <source>a value is missing.</source>
        <translation>manca un valore.</translation>
    </message>
    <message>
        <source>a value is not valid.</source>
        <translation>un valore non è valido.</translation>
    </message>
    <message>
        <source>the whole history</source>
        <translation>l&apos;intero storico</translation>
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
            <numerusform>%n altro periodo</numerusform>
            <numerusform>%n altri periodi</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy of %1 could not be loaded. %2</source>
        <translation>Non è stato possibile caricare l&apos;energia di %1. %2</translation>
    </message>
</context>
<context>
    <name>EnergyView</name>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Consumers</source>
        <translation>Consumatori</translation>
    </message>
    <message>
        <source>This server keeps no energy history, so history is not available here. The live values stay in view.</source>
        <translation>Questo server non conserva la cronologia dell&apos;energia, quindi qui la cronologia non è disponibile. I valori in tempo reale restano visibili.</translation>
    </message>
</context>
<context>
    <name>EvDashManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Non è stato possibile caricare gli account.</translation>
    </message>
    <message>
        <source>List the accounts</source>
        <translation>Elenca gli account</translation>
    </message>
    <message>
        <source>Whether the dashboard is on could not be loaded.</source>
        <translation>Non è stato possibile caricare se la dashboard è attiva.</translation>
    </message>
    <message>
        <source>Read whether the dashboard is on</source>
        <translation>Leggi se la dashboard è attiva</translation>
    </message>
</context>
<context>
    <name>EvDashSettingsPage</name>
    <message>
        <source>EV dashboard</source>
        <translation>Dashboard VE</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Offer the EV dashboard on the local network</source>
        <translation>Offri la dashboard VE nella rete locale</translation>
    </message>
    <message>
        <source>Switch the dashboard on</source>
        <translation>Attiva la dashboard</translation>
    </message>
    <message>
        <source>Switch the dashboard off</source>
        <translation>Disattiva la dashboard</translation>
    </message>
    <message>
        <source>Reached in a browser on the local network at the server&apos;s address %1.</source>
        <translation>Raggiungibile da un browser nella rete locale all&apos;indirizzo del server %1.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>No account may log in to the dashboard yet.</source>
        <translation>Ancora nessun account può accedere alla dashboard.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Rimuovi account</translation>
    </message>
    <message>
        <source>Remove the account “%1”? It can no longer log in to the dashboard.</source>
        <translation>Rimuovere l&apos;account “%1”? Non potrà più accedere alla dashboard.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Aggiungi account</translation>
    </message>
    <message>
        <source>New dashboard account</source>
        <translation>Nuovo account dashboard</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>EvDashTexts</name>
    <message>
        <source>There is an account of that name already.</source>
        <translation>Esiste già un account con questo nome.</translation>
    </message>
    <message>
        <source>There is no such account on the server.</source>
        <translation>Questo account non esiste sul server.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Il server non accetta questa password. Scegline una più lunga o più sicura.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Il server non è riuscito a eseguire “%1”. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The server refused “%1”.</source>
        <translation>Il server ha rifiutato “%1”.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>Loading favourites…</source>
        <translation>Caricamento preferiti…</translation>
    </message>
    <message>
        <source>No favourites yet. A thing&apos;s menu in the list of things (a long press or a right click) makes it one.</source>
        <translation>Ancora nessun preferito. Per aggiungerne uno usa il menu di un dispositivo nell&apos;elenco dei dispositivi (pressione prolungata o clic destro).</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>FolderTile</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n riquadro</numerusform>
            <numerusform>%n riquadri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphTile</name>
    <message>
        <source>State not found</source>
        <translation>Stato non trovato</translation>
    </message>
</context>
<context>
    <name>GroupPage</name>
    <message>
        <source>This group has no things any more.</source>
        <translation>Questo gruppo non contiene più dispositivi.</translation>
    </message>
    <message>
        <source>Loading the group…</source>
        <translation>Caricamento del gruppo…</translation>
    </message>
</context>
<context>
    <name>GroupsPage</name>
    <message>
        <source>No groups yet. Make one with the button below, or from a thing&apos;s menu in the list of things.</source>
        <translation>Ancora nessun gruppo. Creane uno con il pulsante qui sotto o dal menu di un dispositivo nell&apos;elenco dei dispositivi.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Loading groups…</source>
        <translation>Caricamento dei gruppi…</translation>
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
        <translation>Scegli un periodo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>The period must end after it begins.</source>
        <translation>Il periodo deve terminare dopo l&apos;inizio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>HostView</name>
    <message>
        <source>The address given on the command line, %1, is no server address.</source>
        <translation>L&apos;indirizzo indicato nella riga di comando, %1, non è un indirizzo di server.</translation>
    </message>
    <message>
        <source>The server at %1 is not the one saved here: it answered as %2. That address was removed from the saved server; the server may have moved or been replaced.</source>
        <translation>Il server all&apos;indirizzo %1 non è quello salvato qui: ha risposto come %2. L&apos;indirizzo è stato rimosso dal server salvato; il server potrebbe essere stato spostato o sostituito.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, but this program needs at least version %2. Please update the server.</source>
        <translation>Questo server usa la versione di protocollo %1, ma questo programma richiede almeno la versione %2. Aggiorna il server.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, which is newer than this program supports (up to %2). Please update this program.</source>
        <translation>Questo server usa la versione di protocollo %1, più recente di quella supportata da questo programma (fino alla %2). Aggiorna questo programma.</translation>
    </message>
</context>
<context>
    <name>IOLinkDialog</name>
    <message>
        <source>Link “%1”</source>
        <translation>Collega “%1”</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Follows</source>
        <translation>Segue</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Comanda</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertito</translation>
    </message>
    <message>
        <source>No other thing has a matching state.</source>
        <translation>Nessun altro dispositivo ha uno stato corrispondente.</translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>Select image</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>InterfacePage</name>
    <message>
        <source>None of these things can do that.</source>
        <translation>Nessuno di questi dispositivi può farlo.</translation>
    </message>
    <message>
        <source>Some on</source>
        <translation>Alcuni accesi</translation>
    </message>
    <message>
        <source>None on</source>
        <translation>Nessuno acceso</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>There are no things of this kind any more.</source>
        <translation>Non ci sono più dispositivi di questo tipo.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Stop charging?</source>
        <translation>Interrompere la ricarica?</translation>
    </message>
    <message numerus="yes">
        <source>%n charger(s) will stop charging now. Each charges again once switched on.</source>
        <translation>
            <numerusform>%n stazione di ricarica interromperà ora la ricarica. Ricaricherà di nuovo una volta accesa.</numerusform>
            <numerusform>%n stazioni di ricarica interromperanno ora la ricarica. Ognuna ricaricherà di nuovo una volta accesa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Interrompi ricarica</translation>
    </message>
    <message>
        <source>Switch all on</source>
        <translation>Attiva tutto</translation>
    </message>
    <message>
        <source>Switch all off</source>
        <translation>Disattiva tutto</translation>
    </message>
</context>
<context>
    <name>Interfaces</name>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>Access control systems</source>
        <translation>Sistemi di controllo accessi</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Accesso consentito</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Connectable things</source>
        <translation>Dispositivi collegabili</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connected changed</source>
        <translation>Connessione cambiata</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>User is logged in</source>
        <translation>L&apos;utente ha effettuato l&apos;accesso</translation>
    </message>
    <message>
        <source>User login changed</source>
        <translation>Accesso utente cambiato</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Simple closables</source>
        <translation>Apribili semplici</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closables</source>
        <translation>Apribili</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Awnings</source>
        <translation>Tende da sole</translation>
    </message>
    <message>
        <source>Barcode scanners</source>
        <translation>Lettori di codici a barre</translation>
    </message>
    <message>
        <source>Code scanned</source>
        <translation>Codice letto</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Battery powered devices</source>
        <translation>Dispositivi a batteria</translation>
    </message>
    <message>
        <source>Battery level is critical</source>
        <translation>Livello batteria critico</translation>
    </message>
    <message>
        <source>Battery level entered critical state</source>
        <translation>Il livello della batteria è diventato critico</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Livello batteria</translation>
    </message>
    <message>
        <source>Battery level changed</source>
        <translation>Livello batteria cambiato</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In ricarica</translation>
    </message>
    <message>
        <source>Charging started or stopped</source>
        <translation>Ricarica avviata o interrotta</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>In scarica</translation>
    </message>
    <message>
        <source>Discharging started or stopped</source>
        <translation>Scarica avviata o interrotta</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>Plugged in or out</source>
        <translation>Collegato o scollegato</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Tende</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Interruttori</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>Pulsante premuto</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Robot aspirapolvere</translation>
    </message>
    <message>
        <source>Robot state</source>
        <translation>Stato del robot</translation>
    </message>
    <message>
        <source>Robot state changed</source>
        <translation>Stato del robot cambiato</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Avvia pulizia</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>Interrompi pulizia</translation>
    </message>
    <message>
        <source>Pause cleaning</source>
        <translation>Metti in pausa la pulizia</translation>
    </message>
    <message>
        <source>Return to base</source>
        <translation>Torna alla base</translation>
    </message>
    <message>
        <source>Closable sensors</source>
        <translation>Sensori di apertura</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>Opened or closed</source>
        <translation>Aperto o chiuso</translation>
    </message>
    <message>
        <source>CO sensor</source>
        <translation>Sensore di CO</translation>
    </message>
    <message>
        <source>CO level</source>
        <translation>Livello di CO</translation>
    </message>
    <message>
        <source>CO level changed</source>
        <translation>Livello di CO cambiato</translation>
    </message>
    <message>
        <source>CO2 sensor</source>
        <translation>Sensore di CO2</translation>
    </message>
    <message>
        <source>CO2 level</source>
        <translation>Livello di CO2</translation>
    </message>
    <message>
        <source>CO2 level changed</source>
        <translation>Livello di CO2 cambiato</translation>
    </message>
    <message>
        <source>Flammable gas sensor</source>
        <translation>Sensore di gas infiammabili</translation>
    </message>
    <message>
        <source>Flammable gas level</source>
        <translation>Livello di gas infiammabili</translation>
    </message>
    <message>
        <source>Flammable gas level changed</source>
        <translation>Livello di gas infiammabili cambiato</translation>
    </message>
    <message>
        <source>Powered things</source>
        <translation>Dispositivi alimentati</translation>
    </message>
    <message>
        <source>Thing is turned on</source>
        <translation>Il dispositivo è acceso</translation>
    </message>
    <message>
        <source>A thing is turned on or off</source>
        <translation>Un dispositivo viene acceso o spento</translation>
    </message>
    <message>
        <source>Turn things on or off</source>
        <translation>Accendi o spegni dispositivi</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Light is turned on</source>
        <translation>La luce è accesa</translation>
    </message>
    <message>
        <source>A light is turned on or off</source>
        <translation>Una luce viene accesa o spenta</translation>
    </message>
    <message>
        <source>Turn lights on or off</source>
        <translation>Accendi o spegni le luci</translation>
    </message>
    <message>
        <source>Dimmable lights</source>
        <translation>Luci dimmerabili</translation>
    </message>
    <message>
        <source>Light&apos;s brightness is</source>
        <translation>La luminosità della luce è</translation>
    </message>
    <message>
        <source>A light&apos;s brightness has changed</source>
        <translation>La luminosità di una luce è cambiata</translation>
    </message>
    <message>
        <source>Set lights brightness</source>
        <translation>Imposta la luminosità delle luci</translation>
    </message>
    <message>
        <source>Color temperature light</source>
        <translation>Luce a temperatura di colore</translation>
    </message>
    <message>
        <source>Lights color temperature is</source>
        <translation>La temperatura di colore della luce è</translation>
    </message>
    <message>
        <source>A lights color temperature has changed</source>
        <translation>La temperatura di colore di una luce è cambiata</translation>
    </message>
    <message>
        <source>Set lights color temperature</source>
        <translation>Imposta la temperatura di colore delle luci</translation>
    </message>
    <message>
        <source>Color lights</source>
        <translation>Luci colorate</translation>
    </message>
    <message>
        <source>Light&apos;s color is</source>
        <translation>Il colore della luce è</translation>
    </message>
    <message>
        <source>A light&apos;s color has changed</source>
        <translation>Il colore di una luce è cambiato</translation>
    </message>
    <message>
        <source>Set lights color</source>
        <translation>Imposta il colore delle luci</translation>
    </message>
    <message>
        <source>Conductivity sensors</source>
        <translation>Sensori di conducibilità</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>Conducibilità</translation>
    </message>
    <message>
        <source>Conductivity changed</source>
        <translation>Conducibilità cambiata</translation>
    </message>
    <message>
        <source>Daylight sensors</source>
        <translation>Sensori di luce diurna</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luce diurna</translation>
    </message>
    <message>
        <source>Daylight changed</source>
        <translation>Luce diurna cambiata</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Campanelli</translation>
    </message>
    <message>
        <source>Doorbell pressed</source>
        <translation>Campanello premuto</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Wallbox</translation>
    </message>
    <message>
        <source>EV charger</source>
        <translation>Wallbox</translation>
    </message>
    <message>
        <source>Charging changed</source>
        <translation>Ricarica cambiata</translation>
    </message>
    <message>
        <source>Enable charging</source>
        <translation>Attiva la ricarica</translation>
    </message>
    <message>
        <source>Current power</source>
        <translation>Potenza attuale</translation>
    </message>
    <message>
        <source>Current power changed</source>
        <translation>Potenza attuale cambiata</translation>
    </message>
    <message>
        <source>Electric cars</source>
        <translation>Auto elettriche</translation>
    </message>
    <message>
        <source>Closable things</source>
        <translation>Dispositivi apribili</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>In movimento</translation>
    </message>
    <message>
        <source>Moving changed</source>
        <translation>Movimento cambiato</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Heating enabled</source>
        <translation>Riscaldamento attivo</translation>
    </message>
    <message>
        <source>Heating enabled changed</source>
        <translation>Riscaldamento attivo cambiato</translation>
    </message>
    <message>
        <source>Enable heating</source>
        <translation>Attiva il riscaldamento</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Percentage changed</source>
        <translation>Percentuale cambiata</translation>
    </message>
    <message>
        <source>Set percentage</source>
        <translation>Imposta percentuale</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Raffrescamento</translation>
    </message>
    <message>
        <source>Cooling enabled</source>
        <translation>Raffrescamento attivo</translation>
    </message>
    <message>
        <source>Cooling enabled changed</source>
        <translation>Raffrescamento attivo cambiato</translation>
    </message>
    <message>
        <source>Enable cooling</source>
        <translation>Attiva il raffrescamento</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Media controllers</source>
        <translation>Controller multimediali</translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation>Avvia riproduzione</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Interrompi riproduzione</translation>
    </message>
    <message>
        <source>Pause playback</source>
        <translation>Metti in pausa la riproduzione</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Avanti veloce</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>Riavvolgi</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Riproduzione casuale</translation>
    </message>
    <message>
        <source>Shuffle changed</source>
        <translation>Riproduzione casuale cambiata</translation>
    </message>
    <message>
        <source>Set shuffle</source>
        <translation>Imposta riproduzione casuale</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Repeat changed</source>
        <translation>Ripetizione cambiata</translation>
    </message>
    <message>
        <source>Set repeat</source>
        <translation>Imposta ripetizione</translation>
    </message>
    <message>
        <source>Navigation pad</source>
        <translation>Pad di navigazione</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Naviga</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Navigation pad with menu</source>
        <translation>Pad di navigazione con menu</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Tapparelle</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Contatore intelligente</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Contatori intelligenti</translation>
    </message>
    <message>
        <source>Total energy consumed</source>
        <translation>Energia totale consumata</translation>
    </message>
    <message>
        <source>Total consumed energy changed</source>
        <translation>Energia totale consumata cambiata</translation>
    </message>
    <message>
        <source>Total energy produced</source>
        <translation>Energia totale prodotta</translation>
    </message>
    <message>
        <source>Total produced energy changed</source>
        <translation>Energia totale prodotta cambiata</translation>
    </message>
    <message>
        <source>User access control systems</source>
        <translation>Sistemi di controllo accessi utente</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Users changed</source>
        <translation>Utenti cambiati</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Rimuovi utente</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Lettori di impronte digitali</translation>
    </message>
    <message>
        <source>Garage doors</source>
        <translation>Porte del garage</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Aziona</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>State changed</source>
        <translation>Stato cambiato</translation>
    </message>
    <message>
        <source>Intermediate position</source>
        <translation>Posizione intermedia</translation>
    </message>
    <message>
        <source>Intermediate position changed</source>
        <translation>Posizione intermedia cambiata</translation>
    </message>
    <message>
        <source>Humidity sensors</source>
        <translation>Sensori di umidità</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Humidity changed</source>
        <translation>Umidità cambiata</translation>
    </message>
    <message>
        <source>Incoming events</source>
        <translation>Eventi in arrivo</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Irrigazione</translation>
    </message>
    <message>
        <source>Light sensors</source>
        <translation>Sensori di luminosità</translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation>Intensità luminosa</translation>
    </message>
    <message>
        <source>Light intensity changed</source>
        <translation>Intensità luminosa cambiata</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>Long pressed</source>
        <translation>Pressione prolungata</translation>
    </message>
    <message>
        <source>Media sources</source>
        <translation>Sorgenti multimediali</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Title changed</source>
        <translation>Titolo cambiato</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Artist changed</source>
        <translation>Artista cambiato</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>Collection changed</source>
        <translation>Raccolta cambiata</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Copertina</translation>
    </message>
    <message>
        <source>Artwork changed</source>
        <translation>Copertina cambiata</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Lettori multimediali</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Stato di riproduzione</translation>
    </message>
    <message>
        <source>Playback status changed</source>
        <translation>Stato di riproduzione cambiato</translation>
    </message>
    <message>
        <source>Set playback status</source>
        <translation>Imposta stato di riproduzione</translation>
    </message>
    <message>
        <source>Moisture sensors</source>
        <translation>Sensori di umidità del terreno</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Umidità del terreno</translation>
    </message>
    <message>
        <source>Moisture changed</source>
        <translation>Umidità del terreno cambiata</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Premuto</translation>
    </message>
    <message>
        <source>Button name</source>
        <translation>Nome del pulsante</translation>
    </message>
    <message>
        <source>Noise sensors</source>
        <translation>Sensori di rumore</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Livello di rumore</translation>
    </message>
    <message>
        <source>Noise level changed</source>
        <translation>Livello di rumore cambiato</translation>
    </message>
    <message>
        <source>Notification services</source>
        <translation>Servizi di notifica</translation>
    </message>
    <message>
        <source>Message body</source>
        <translation>Testo del messaggio</translation>
    </message>
    <message>
        <source>Send notification</source>
        <translation>Invia notifica</translation>
    </message>
    <message>
        <source>Outgoing events</source>
        <translation>Eventi in uscita</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Power sockets</source>
        <translation>Prese</translation>
    </message>
    <message>
        <source>Powered</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Turned on/off</source>
        <translation>Acceso/spento</translation>
    </message>
    <message>
        <source>Turn on/off</source>
        <translation>Accendi/spegni</translation>
    </message>
    <message>
        <source>Power switches</source>
        <translation>Interruttori di alimentazione</translation>
    </message>
    <message>
        <source>Presence sensors</source>
        <translation>Sensori di presenza</translation>
    </message>
    <message>
        <source>Is present</source>
        <translation>È presente</translation>
    </message>
    <message>
        <source>Presence changed</source>
        <translation>Presenza cambiata</translation>
    </message>
    <message>
        <source>Vibration sensors</source>
        <translation>Sensori di vibrazione</translation>
    </message>
    <message>
        <source>Vibration detected</source>
        <translation>Vibrazione rilevata</translation>
    </message>
    <message>
        <source>Pressure sensors</source>
        <translation>Sensori di pressione</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Pressure changed</source>
        <translation>Pressione cambiata</translation>
    </message>
    <message>
        <source>Smart locks</source>
        <translation>Serrature intelligenti</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Temperature sensors</source>
        <translation>Sensori di temperatura</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature has changed</source>
        <translation>La temperatura è cambiata</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostati</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>Temperatura desiderata</translation>
    </message>
    <message>
        <source>Target temperature changed</source>
        <translation>Temperatura desiderata cambiata</translation>
    </message>
    <message>
        <source>Set target temperature</source>
        <translation>Imposta temperatura desiderata</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Ventilazione</translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation>Portata d&apos;aria</translation>
    </message>
    <message>
        <source>Air flow rate changed</source>
        <translation>Portata d&apos;aria cambiata</translation>
    </message>
    <message>
        <source>Set air flow rate</source>
        <translation>Imposta portata d&apos;aria</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altoparlanti</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Audio disattivato</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume changed</source>
        <translation>Volume cambiato</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Imposta volume</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Alza il volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Abbassa il volume</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Weather condition</source>
        <translation>Condizioni meteo</translation>
    </message>
    <message>
        <source>Weather condition changed</source>
        <translation>Condizioni meteo cambiate</translation>
    </message>
    <message>
        <source>Weather description</source>
        <translation>Descrizione meteo</translation>
    </message>
    <message>
        <source>Weather description changed</source>
        <translation>Descrizione meteo cambiata</translation>
    </message>
    <message>
        <source>Temperature changed</source>
        <translation>Temperatura cambiata</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Velocità del vento</translation>
    </message>
    <message>
        <source>Wind speed changed</source>
        <translation>Velocità del vento cambiata</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Direzione del vento</translation>
    </message>
    <message>
        <source>Wind direction changed</source>
        <translation>Direzione del vento cambiata</translation>
    </message>
    <message>
        <source>Wind speed sensors</source>
        <translation>Anemometri</translation>
    </message>
    <message>
        <source>Wireless devices</source>
        <translation>Dispositivi wireless</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Intensità del segnale</translation>
    </message>
    <message>
        <source>Signal strength changed</source>
        <translation>Intensità del segnale cambiata</translation>
    </message>
    <message>
        <source>Water sensors</source>
        <translation>Sensori di allagamento</translation>
    </message>
    <message>
        <source>Water detected</source>
        <translation>Acqua rilevata</translation>
    </message>
    <message>
        <source>Water detected changed</source>
        <translation>Rilevamento acqua cambiato</translation>
    </message>
    <message>
        <source>Fire sensors</source>
        <translation>Rilevatori di incendio</translation>
    </message>
    <message>
        <source>Fire detected</source>
        <translation>Incendio rilevato</translation>
    </message>
    <message>
        <source>Fire detected changed</source>
        <translation>Rilevamento incendio cambiato</translation>
    </message>
</context>
<context>
    <name>IrrigationOneShot</name>
    <message>
        <source>Water once</source>
        <translation>Irriga una volta</translation>
    </message>
    <message>
        <source>Cancel the watering</source>
        <translation>Annulla l&apos;irrigazione</translation>
    </message>
    <message>
        <source>The watering %1 is removed from the server and does not take place.</source>
        <translation>L&apos;irrigazione %1 viene rimossa dal server e non avrà luogo.</translation>
    </message>
    <message>
        <source>No watering is planned.</source>
        <translation>Nessuna irrigazione pianificata.</translation>
    </message>
    <message>
        <source>A watering whose time is not known here</source>
        <translation>Un&apos;irrigazione di cui qui non si conosce l&apos;orario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Plan a watering…</source>
        <translation>Pianifica un&apos;irrigazione…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, so it was removed again: it does not take place.</source>
        <translation>Non è stato possibile elencare l&apos;irrigazione con questo dispositivo, quindi è stata rimossa di nuovo: non avrà luogo.</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, nor removed again: it still takes place. Remove the rule “%1” in the rules to stop it.</source>
        <translation>Non è stato possibile né elencare l&apos;irrigazione con questo dispositivo né rimuoverla: avrà comunque luogo. Per fermarla, rimuovi la regola «%1» tra le regole.</translation>
    </message>
    <message>
        <source>Loading the planned waterings…</source>
        <translation>Caricamento delle irrigazioni pianificate…</translation>
    </message>
    <message>
        <source>Loading when this watering takes place…</source>
        <translation>Caricamento di quando avverrà questa irrigazione…</translation>
    </message>
    <message>
        <source>When this watering takes place could not be loaded.</source>
        <translation>Non è stato possibile caricare quando avverrà questa irrigazione.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Chiedi di nuovo</translation>
    </message>
</context>
<context>
    <name>JsonRpcClient</name>
    <message>
        <source>Something answers at this address, but not as a home server. Check the address and the port.</source>
        <translation>A questo indirizzo risponde qualcosa, ma non come server domestico. Controlla l&apos;indirizzo e la porta.</translation>
    </message>
    <message>
        <source>The server sent more data at once than this program accepts. The connection was closed; it is tried again later.</source>
        <translation>Il server ha inviato in una volta più dati di quanti questo programma ne accetti. La connessione è stata chiusa; verrà ritentata più tardi.</translation>
    </message>
    <message>
        <source>The server refused to start a session. It is tried again later.</source>
        <translation>Il server ha rifiutato di avviare una sessione. Verrà ritentato più tardi.</translation>
    </message>
    <message>
        <source>The server did not say which server it is, so it cannot be trusted. It is tried again later.</source>
        <translation>Il server non ha indicato quale server è, quindi non è possibile fidarsi. Verrà ritentato più tardi.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed. Connect again only once you have checked and trusted the new certificate.</source>
        <translation>Il certificato del server è cambiato. Connettiti di nuovo solo dopo aver controllato il nuovo certificato e averlo accettato come attendibile.</translation>
    </message>
    <message>
        <source>This encrypted connection shows a certificate never seen for this server before. Its sign-in is sent only once you have checked and trusted the certificate.</source>
        <translation>Questa connessione crittografata presenta un certificato mai visto prima per questo server. I dati di accesso vengono inviati solo dopo che hai controllato il certificato e lo hai accettato come attendibile.</translation>
    </message>
    <message>
        <source>The server did not answer in time. The connection was closed; it is tried again.</source>
        <translation>Il server non ha risposto in tempo. La connessione è stata chiusa; verrà ritentata.</translation>
    </message>
    <message>
        <source>This device cannot vouch for the server&apos;s certificate. %1 Nothing is connected unless you check and trust the certificate.</source>
        <translation>Questo dispositivo non può garantire per il certificato del server. %1 Non viene connesso nulla finché non controlli il certificato e lo accetti come attendibile.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Non è stato possibile leggere la risposta del server, quindi i suoi dispositivi non possono essere mostrati. La connessione è stata chiusa; verrà ritentata.</translation>
    </message>
    <message>
        <source>The server refused to list its things, so they cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Il server ha rifiutato di elencare i suoi dispositivi, quindi non possono essere mostrati. La connessione è stata chiusa; si riprova.</translation>
    </message>
</context>
<context>
    <name>LinkSecurity</name>
    <message>
        <source>Encrypted. The server&apos;s certificate is the one remembered for it.</source>
        <translation>Crittografata. Il certificato del server è quello memorizzato per esso.</translation>
    </message>
    <message>
        <source>Encrypted. The server&apos;s certificate was remembered at this first connection.</source>
        <translation>Crittografata. Il certificato del server è stato memorizzato a questa prima connessione.</translation>
    </message>
    <message>
        <source>Not encrypted. Others on the network can read and change what is sent.</source>
        <translation>Non crittografata. Altri utenti della rete possono leggere e modificare ciò che viene inviato.</translation>
    </message>
    <message>
        <source>Through a remote proxy: encrypted only as far as the proxy, which sees the whole session. The server&apos;s certificate is not checked.</source>
        <translation>Tramite un proxy remoto: crittografata solo fino al proxy, che vede l&apos;intera sessione. Il certificato del server non viene controllato.</translation>
    </message>
    <message>
        <source>Through a remote proxy, not encrypted.</source>
        <translation>Tramite un proxy remoto, non crittografata.</translation>
    </message>
</context>
<context>
    <name>ListFetches</name>
    <message>
        <source>The server refused it without giving a reason.</source>
        <translation>Il server l&apos;ha rifiutato senza indicarne il motivo.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Non c&apos;è connessione al server.</translation>
    </message>
    <message>
        <source>The server refused it: %1</source>
        <translation>Il server l&apos;ha rifiutato: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered.</source>
        <translation>La connessione si è interrotta prima che il server rispondesse.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Non è stato possibile leggere la risposta del server.</translation>
    </message>
</context>
<context>
    <name>ListPlaceholder</name>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Chiedi di nuovo</translation>
    </message>
    <message>
        <source>The server does not offer this.</source>
        <translation>Il server non offre questa funzione.</translation>
    </message>
</context>
<context>
    <name>ListenerDialog</name>
    <message>
        <source>Save listener</source>
        <translation>Salva punto di ascolto</translation>
    </message>
    <message>
        <source>New listener</source>
        <translation>Nuovo punto di ascolto</translation>
    </message>
    <message>
        <source>Edit listener</source>
        <translation>Modifica punto di ascolto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Accesso obbligatorio</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Crittografato (TLS)</translation>
    </message>
    <message>
        <source>Clients connected through this listener lose their connection when it is saved.</source>
        <translation>I client connessi tramite questo punto di ascolto perdono la connessione quando viene salvato.</translation>
    </message>
    <message>
        <source>Another listener of the server uses port %1 already.</source>
        <translation>Un altro punto di ascolto del server usa già la porta %1.</translation>
    </message>
</context>
<context>
    <name>ListenerSection</name>
    <message>
        <source>Delete %1:%2</source>
        <translation>Elimina %1:%2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Accesso obbligatorio</translation>
    </message>
    <message>
        <source>No login</source>
        <translation>Senza accesso</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>crittografato</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>non crittografato</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>Serve %1</translation>
    </message>
    <message>
        <source>This app is connected through it.</source>
        <translation>Questa app è connessa tramite questo punto.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete listener</source>
        <translation>Elimina punto di ascolto</translation>
    </message>
    <message>
        <source>Delete the listener on %1:%2? Clients connected through it lose their connection, and nothing can reach the server there any more.</source>
        <translation>Eliminare il punto di ascolto su %1:%2? I client connessi tramite esso perdono la connessione e nessuno potrà più raggiungere il server da lì.</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, encrypted, path “%2”</source>
        <translation>Dietro un proxy sulla porta %1, crittografato, percorso “%2”</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, not encrypted, path “%2”</source>
        <translation>Dietro un proxy sulla porta %1, non crittografato, percorso “%2”</translation>
    </message>
</context>
<context>
    <name>ListenerTexts</name>
    <message>
        <source>the server does not have it (any more).</source>
        <translation>il server non lo ha (più).</translation>
    </message>
    <message>
        <source>the port cannot be used.</source>
        <translation>la porta non può essere usata.</translation>
    </message>
    <message>
        <source>the address is not valid.</source>
        <translation>l&apos;indirizzo non è valido.</translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation>uno dei valori non è valido.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>le impostazioni non sono valide.</translation>
    </message>
    <message>
        <source>the server has no certificate for encryption.</source>
        <translation>il server non ha un certificato per la crittografia.</translation>
    </message>
    <message>
        <source>the server gave a reason this app does not know.</source>
        <translation>il server ha indicato un motivo che questa app non conosce.</translation>
    </message>
    <message>
        <source>This app reaches the server through the remote proxy, so the remote connection stays on. Connect to the server in its own network first, then switch it off.</source>
        <translation>Questa app raggiunge il server tramite il proxy remoto, quindi la connessione remota resta attiva. Connettiti prima al server nella sua rete, poi disattivala.</translation>
    </message>
    <message>
        <source>This app is connected to the server through this listener, so it cannot be deleted or cut off from here. Connect through another listener first.</source>
        <translation>Questa app è connessa al server tramite questo punto di ascolto, quindi non può essere eliminato né disattivato da qui. Connettiti prima tramite un altro punto di ascolto.</translation>
    </message>
    <message>
        <source>Open to every network the server is on.</source>
        <translation>Aperto a tutte le reti in cui si trova il server.</translation>
    </message>
    <message>
        <source>Open to the network of %1.</source>
        <translation>Aperto alla rete di %1.</translation>
    </message>
    <message>
        <source>Anyone there can use the server without a login.</source>
        <translation>Chiunque si trovi lì può usare il server senza accesso.</translation>
    </message>
    <message>
        <source>What passes is not encrypted.</source>
        <translation>Ciò che transita non è crittografato.</translation>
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
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>The server reported an error this app does not know.</source>
        <translation>Il server ha segnalato un errore che questa app non conosce.</translation>
    </message>
    <message>
        <source>Times in %1, this device&apos;s time zone.</source>
        <translation>Orari in %1, il fuso orario di questo dispositivo.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Non c&apos;è connessione con il server.</translation>
    </message>
    <message>
        <source>The log could not be loaded.</source>
        <translation>Non è stato possibile caricare il registro.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Nome utente o password errati.</translation>
    </message>
    <message>
        <source>%1 asks you to sign in.</source>
        <translation>%1 ti chiede di accedere.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Il server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Usa invece il pulsante sul server</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Torna ai server</translation>
    </message>
</context>
<context>
    <name>MainViews</name>
    <message>
        <source>Things</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Wallbox</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
</context>
<context>
    <name>MainViewsPage</name>
    <message>
        <source>Main views</source>
        <translation>Viste principali</translation>
    </message>
    <message>
        <source>The views shown as tabs of every server. At least one stays shown.</source>
        <translation>Le viste mostrate come schede di ogni server. Almeno una resta visibile.</translation>
    </message>
</context>
<context>
    <name>ManualConnectionDialog</name>
    <message>
        <source>Manual address for %1</source>
        <translation>Indirizzo manuale per %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Lunghezza del prefisso</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Server DNS</translation>
    </message>
    <message>
        <source>%1 takes this address on %2 at once. If this app reaches the server through %2 and the address is wrong for its network, this app loses the server, and someone may have to be at the device to set it right.</source>
        <translation>%1 assume subito questo indirizzo su %2. Se questa app raggiunge il server tramite %2 e l&apos;indirizzo è sbagliato per la sua rete, questa app perde il server e potrebbe essere necessario che qualcuno intervenga di persona sul dispositivo per correggerlo.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Il server</translation>
    </message>
    <message>
        <source>Manual connection</source>
        <translation>Connessione manuale</translation>
    </message>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>Impossibile inviare “%1”: il server non è connesso.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
</context>
<context>
    <name>ModbusRtuManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Non è stato possibile caricare le porte seriali del server.</translation>
    </message>
    <message>
        <source>The Modbus RTU masters could not be loaded.</source>
        <translation>Non è stato possibile caricare i master Modbus RTU.</translation>
    </message>
</context>
<context>
    <name>ModbusRtuMasterDialog</name>
    <message>
        <source>Add the master on %1</source>
        <translation>Aggiungi il master su %1</translation>
    </message>
    <message>
        <source>Change the master on %1</source>
        <translation>Modifica il master su %1</translation>
    </message>
    <message>
        <source>Add a Modbus RTU master</source>
        <translation>Aggiungi un master Modbus RTU</translation>
    </message>
    <message>
        <source>Modbus RTU master settings</source>
        <translation>Impostazioni master Modbus RTU</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>Choose a port</source>
        <translation>Scegli una porta</translation>
    </message>
    <message>
        <source>The server has no free serial port.</source>
        <translation>Il server non ha porte seriali libere.</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bit di dati</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation>Timeout (ms)</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Tentativi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio in corso…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Questo server non elenca le sue porte seriali.</translation>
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
        <translation>Questo server non offre Modbus RTU.</translation>
    </message>
    <message>
        <source>There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter.</source>
        <translation>Non c&apos;è ancora nessun master Modbus RTU. Aggiungine uno sulla porta seriale di un adattatore RS-485.</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Modifica impostazioni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove Modbus master</source>
        <translation>Rimuovi master Modbus</translation>
    </message>
    <message>
        <source>Remove the Modbus RTU master on %1? The things that use it lose their connection.</source>
        <translation>Rimuovere il master Modbus RTU su %1? I dispositivi che lo usano perdono la connessione.</translation>
    </message>
    <message>
        <source>Remove the master on %1</source>
        <translation>Rimuovi il master su %1</translation>
    </message>
    <message>
        <source>Add a master</source>
        <translation>Aggiungi un master</translation>
    </message>
</context>
<context>
    <name>ModbusRtuTexts</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>nessuna parità</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>parità pari</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Dispari</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>parità dispari</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>parità space</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>parità mark</translation>
    </message>
    <message>
        <source>Modbus RTU is not available on the server right now.</source>
        <translation>Modbus RTU al momento non è disponibile sul server.</translation>
    </message>
    <message>
        <source>This server does not support Modbus RTU.</source>
        <translation>Questo server non supporta Modbus RTU.</translation>
    </message>
    <message>
        <source>The server does not find this serial port. Is the adapter plugged in?</source>
        <translation>Il server non trova questa porta seriale. L&apos;adattatore è collegato?</translation>
    </message>
    <message>
        <source>The server does not know this Modbus master any more.</source>
        <translation>Il server non conosce più questo master Modbus.</translation>
    </message>
    <message>
        <source>The server could not open the serial port with these settings.</source>
        <translation>Il server non è riuscito ad aprire la porta seriale con queste impostazioni.</translation>
    </message>
    <message>
        <source>The server does not accept this timeout.</source>
        <translation>Il server non accetta questo timeout.</translation>
    </message>
    <message>
        <source>The server refused the request.</source>
        <translation>Il server ha rifiutato la richiesta.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>unknown parity</source>
        <translation>parità sconosciuta</translation>
    </message>
    <message>
        <source>unknown data bits</source>
        <translation>bit di dati sconosciuti</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1 bit di stop</translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation>%1 bit di stop</translation>
    </message>
    <message>
        <source>unknown stop bits</source>
        <translation>bit di stop sconosciuti</translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4</source>
        <translation>%1 baud, %2, %3, %4</translation>
    </message>
    <message>
        <source>no retries</source>
        <translation>nessun nuovo tentativo</translation>
    </message>
    <message>
        <source>Timeout %1 ms, %2</source>
        <translation>Timeout %1 ms, %2</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 baud</translation>
    </message>
    <message numerus="yes">
        <source>%n data bit(s)</source>
        <translation>
            <numerusform>%n bit di dati</numerusform>
            <numerusform>%n bit di dati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retry(ies)</source>
        <translation>
            <numerusform>%n nuovo tentativo</numerusform>
            <numerusform>%n nuovi tentativi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MqttPage</name>
    <message>
        <source>MQTT broker</source>
        <translation>Broker MQTT</translation>
    </message>
    <message>
        <source>Broker interfaces</source>
        <translation>Interfacce del broker</translation>
    </message>
    <message>
        <source>The broker listens nowhere.</source>
        <translation>Il broker non è in ascolto da nessuna parte.</translation>
    </message>
    <message>
        <source>Client policies</source>
        <translation>Regole dei client</translation>
    </message>
    <message>
        <source>Add a client policy</source>
        <translation>Aggiungi una regola client</translation>
    </message>
    <message>
        <source>Search by client, user or topic</source>
        <translation>Cerca per client, utente o topic</translation>
    </message>
    <message>
        <source>No client policy matches the search.</source>
        <translation>Nessuna regola client corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>No client may log in.</source>
        <translation>Nessun client può accedere.</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Utente %1</translation>
    </message>
    <message>
        <source>Publishes to %1 · subscribes to %2</source>
        <translation>Pubblica su %1 · si iscrive a %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete client policy</source>
        <translation>Elimina regola client</translation>
    </message>
    <message>
        <source>Delete the policy of “%1”? That client can no longer sign in to the broker, and loses its connection if it is connected now.</source>
        <translation>Eliminare la regola di “%1”? Quel client non potrà più accedere al broker e, se è connesso ora, perderà la connessione.</translation>
    </message>
    <message>
        <source>Delete the policy of %1</source>
        <translation>Elimina la regola di %1</translation>
    </message>
</context>
<context>
    <name>MqttPolicyPage</name>
    <message>
        <source>New client policy</source>
        <translation>Nuova regola client</translation>
    </message>
    <message>
        <source>Client policy</source>
        <translation>Regola client</translation>
    </message>
    <message>
        <source>Save the policy of %1</source>
        <translation>Salva la regola di %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Client id</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Another policy has this client id already.</source>
        <translation>Un&apos;altra regola ha già questo ID client.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>May publish to</source>
        <translation>Può pubblicare su</translation>
    </message>
    <message>
        <source>May subscribe to</source>
        <translation>Può iscriversi a</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Scartare le modifiche?</translation>
    </message>
    <message>
        <source>The new policy is not saved.</source>
        <translation>La nuova regola non è salvata.</translation>
    </message>
    <message>
        <source>The changes to this policy are not saved.</source>
        <translation>Le modifiche a questa regola non sono salvate.</translation>
    </message>
    <message>
        <source>Loading the other client policies…</source>
        <translation>Caricamento degli altri criteri dei client…</translation>
    </message>
</context>
<context>
    <name>NetworkInfo</name>
    <message>
        <source>The server&apos;s network interfaces could not be loaded.</source>
        <translation>Non è stato possibile caricare le interfacce di rete del server.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>La risposta del server non ne elenca nessuno.</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacePage</name>
    <message>
        <source>The server no longer lists this interface.</source>
        <translation>Il server non elenca più questa interfaccia.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Administrative state</source>
        <translation>Stato amministrativo</translation>
    </message>
    <message>
        <source>Link state</source>
        <translation>Stato del collegamento</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Gestione</translation>
    </message>
    <message>
        <source>IPv4 addresses</source>
        <translation>Indirizzi IPv4</translation>
    </message>
    <message>
        <source>IPv6 addresses</source>
        <translation>Indirizzi IPv6</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>The Wi-Fi networks around could not be loaded.</source>
        <translation>Non è stato possibile caricare le reti Wi-Fi circostanti.</translation>
    </message>
    <message>
        <source>The network devices could not be loaded.</source>
        <translation>Non è stato possibile caricare i dispositivi di rete.</translation>
    </message>
    <message>
        <source>The state of the server&apos;s network manager could not be loaded.</source>
        <translation>Non è stato possibile caricare lo stato del gestore di rete del server.</translation>
    </message>
</context>
<context>
    <name>NetworkManagerPage</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>Impossibile inviare “%1”: il server non è connesso.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Il server</translation>
    </message>
    <message>
        <source>Switch networking on</source>
        <translation>Attiva la rete</translation>
    </message>
    <message>
        <source>Switch networking off?</source>
        <translation>Disattivare la rete?</translation>
    </message>
    <message>
        <source>%1 drops all its network connections, wired and Wi-Fi. This app loses the server, and someone may have to be at the device to switch networking on again.</source>
        <translation>%1 chiude tutte le sue connessioni di rete, cablate e Wi-Fi. Questa app perde il server e potrebbe essere necessario che qualcuno intervenga di persona sul dispositivo per riattivare la rete.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Switch networking off</source>
        <translation>Disattiva la rete</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on</source>
        <translation>Attiva il Wi-Fi</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off?</source>
        <translation>Disattivare il Wi-Fi?</translation>
    </message>
    <message>
        <source>%1 leaves its Wi-Fi networks. If this app reaches the server over Wi-Fi, it loses the server, and someone may have to be at the device to switch Wi-Fi on again.</source>
        <translation>%1 si disconnette dalle sue reti Wi-Fi. Se questa app raggiunge il server tramite Wi-Fi, perde il server e potrebbe essere necessario che qualcuno intervenga di persona sul dispositivo per riattivare il Wi-Fi.</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off</source>
        <translation>Disattiva il Wi-Fi</translation>
    </message>
    <message>
        <source>The network manager of this server is not available, so its network settings cannot be shown or changed here.</source>
        <translation>Il gestore di rete di questo server non è disponibile, quindi le sue impostazioni di rete non possono essere mostrate o modificate qui.</translation>
    </message>
    <message>
        <source>Networking</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Cablata</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsPage</name>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Network back-end: %1</source>
        <translation>Back-end di rete: %1</translation>
    </message>
    <message>
        <source>Network back-end: %1 (not running)</source>
        <translation>Back-end di rete: %1 (non in esecuzione)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No network interface to show.</source>
        <translation>Nessuna interfaccia di rete da mostrare.</translation>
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
        <translation>Tipo sconosciuto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Non attiva</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>Nessun collegamento</translation>
    </message>
    <message>
        <source>Waiting for the link</source>
        <translation>In attesa del collegamento</translation>
    </message>
    <message>
        <source>Link partly up</source>
        <translation>Collegamento parzialmente attivo</translation>
    </message>
    <message>
        <source>Link up, no address</source>
        <translation>Collegamento attivo, nessun indirizzo</translation>
    </message>
    <message>
        <source>Part of a bridge or bond</source>
        <translation>Parte di un bridge o bond</translation>
    </message>
    <message>
        <source>Local address only</source>
        <translation>Solo indirizzo locale</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Waiting to be set up</source>
        <translation>In attesa di configurazione</translation>
    </message>
    <message>
        <source>Waiting for its settings</source>
        <translation>In attesa delle impostazioni</translation>
    </message>
    <message>
        <source>Being set up</source>
        <translation>Configurazione in corso</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurato</translation>
    </message>
    <message>
        <source>Not managed</source>
        <translation>Non gestita</translation>
    </message>
    <message>
        <source>Setting up failed</source>
        <translation>Configurazione non riuscita</translation>
    </message>
    <message>
        <source>Going away</source>
        <translation>In rimozione</translation>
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
        <translation>Nessun back-end di rete</translation>
    </message>
    <message>
        <source>Asleep: networking is off</source>
        <translation>In sospensione: la rete è disattivata</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Disconnessione in corso</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Connected to the local network only</source>
        <translation>Connesso solo alla rete locale</translation>
    </message>
    <message>
        <source>Connected to the site, without internet</source>
        <translation>Connesso al sito, senza internet</translation>
    </message>
    <message>
        <source>Connected to the internet</source>
        <translation>Connesso a internet</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Waiting for a password</source>
        <translation>In attesa di una password</translation>
    </message>
    <message>
        <source>Getting an address</source>
        <translation>Recupero di un indirizzo</translation>
    </message>
    <message>
        <source>Checking the connection</source>
        <translation>Verifica della connessione</translation>
    </message>
    <message>
        <source>Waiting for further connections</source>
        <translation>In attesa di altre connessioni</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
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
        <translation>Access point</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Modalità sconosciuta</translation>
    </message>
    <message>
        <source>An unknown error happened.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message>
        <source>The server has no Wi-Fi.</source>
        <translation>Il server non ha il Wi-Fi.</translation>
    </message>
    <message>
        <source>The Wi-Fi network was not found.</source>
        <translation>Rete Wi-Fi non trovata.</translation>
    </message>
    <message>
        <source>The network interface was not found.</source>
        <translation>Interfaccia di rete non trovata.</translation>
    </message>
    <message>
        <source>This interface cannot do that.</source>
        <translation>Questa interfaccia non può farlo.</translation>
    </message>
    <message>
        <source>Wi-Fi is switched off.</source>
        <translation>Il Wi-Fi è disattivato.</translation>
    </message>
    <message>
        <source>Joining the Wi-Fi network failed. Check the password.</source>
        <translation>Connessione alla rete Wi-Fi non riuscita. Controlla la password.</translation>
    </message>
    <message>
        <source>Networking is switched off.</source>
        <translation>La rete è disattivata.</translation>
    </message>
    <message>
        <source>The server&apos;s network manager is not available.</source>
        <translation>Il gestore di rete del server non è disponibile.</translation>
    </message>
    <message>
        <source>The settings are not valid.</source>
        <translation>Le impostazioni non sono valide.</translation>
    </message>
    <message>
        <source>The server does not support this.</source>
        <translation>Il server non lo supporta.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Joining the network…</source>
        <translation>Connessione alla rete…</translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation>Verifica della password…</translation>
    </message>
    <message>
        <source>Getting an address…</source>
        <translation>Recupero di un indirizzo…</translation>
    </message>
    <message>
        <source>Joined; asking the device for its address…</source>
        <translation>Connesso; richiesta dell&apos;indirizzo al dispositivo…</translation>
    </message>
    <message>
        <source>Sending the network to the device…</source>
        <translation>Invio della rete al dispositivo…</translation>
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
        <translation>Mancano ancora: un indirizzo e un gateway.</translation>
    </message>
    <message>
        <source>Still missing: an address.</source>
        <translation>Manca ancora: un indirizzo.</translation>
    </message>
    <message>
        <source>Still missing: a gateway.</source>
        <translation>Manca ancora: un gateway.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>L&apos;indirizzo non è valido.</translation>
    </message>
    <message>
        <source>The gateway is not a valid address.</source>
        <translation>Il gateway non è un indirizzo valido.</translation>
    </message>
    <message>
        <source>The name server is not a valid address.</source>
        <translation>Il server DNS non è un indirizzo valido.</translation>
    </message>
</context>
<context>
    <name>NewGroupDialog</name>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>There is a group of this name already.</source>
        <translation>Esiste già un gruppo con questo nome.</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <source>First thing in it</source>
        <translation>Primo dispositivo del gruppo</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Scegli un dispositivo</translation>
    </message>
    <message>
        <source>Loading the groups…</source>
        <translation>Caricamento dei gruppi…</translation>
    </message>
</context>
<context>
    <name>NewRulePage</name>
    <message>
        <source>New rule</source>
        <translation>Nuova regola</translation>
    </message>
    <message>
        <source>No template fits this thing.</source>
        <translation>Nessun modello adatto a questo dispositivo.</translation>
    </message>
    <message>
        <source>No template fits the things of this server.</source>
        <translation>Nessun modello adatto ai dispositivi di questo server.</translation>
    </message>
    <message>
        <source>Create a rule by hand</source>
        <translation>Crea una regola manualmente</translation>
    </message>
</context>
<context>
    <name>NewZoneDialog</name>
    <message>
        <source>New zone</source>
        <translation>Nuova zona</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Name of the zone</source>
        <translation>Nome della zona</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostati</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Valvole</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Sensori finestra</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Sensori interni</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Sensori esterni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>NfcHelper</name>
    <message>
        <source>NFC tag scanning is not available.</source>
        <translation>La lettura di tag NFC non è disponibile.</translation>
    </message>
    <message>
        <source>Proprietary tag</source>
        <translation>Tag proprietario</translation>
    </message>
    <message>
        <source>NFC tag type 1</source>
        <translation>Tag NFC tipo 1</translation>
    </message>
    <message>
        <source>NFC tag type 2</source>
        <translation>Tag NFC tipo 2</translation>
    </message>
    <message>
        <source>NFC tag type 3</source>
        <translation>Tag NFC tipo 3</translation>
    </message>
    <message>
        <source>NFC tag type 4</source>
        <translation>Tag NFC tipo 4</translation>
    </message>
    <message>
        <source>NFC tag type 4A</source>
        <translation>Tag NFC tipo 4A</translation>
    </message>
    <message>
        <source>NFC tag type 4B</source>
        <translation>Tag NFC tipo 4B</translation>
    </message>
    <message>
        <source>MIFARE tag</source>
        <translation>Tag MIFARE</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>NDEF</source>
        <translation>NDEF</translation>
    </message>
    <message>
        <source>Tag-specific</source>
        <translation>Specifico del tag</translation>
    </message>
    <message>
        <source>The RFID tag UID could not be read.</source>
        <translation>Impossibile leggere l&apos;UID del tag RFID.</translation>
    </message>
</context>
<context>
    <name>NfcWritePage</name>
    <message>
        <source>Write NFC tag</source>
        <translation>Scrivi tag NFC</translation>
    </message>
    <message>
        <source>Writing the tag… Keep it close to the device.</source>
        <translation>Scrittura del tag… Tienilo vicino al dispositivo.</translation>
    </message>
    <message>
        <source>The tag has been written.</source>
        <translation>Il tag è stato scritto.</translation>
    </message>
    <message>
        <source>The tag could not be written. Check that it is writable and large enough, then try again.</source>
        <translation>Impossibile scrivere il tag. Verifica che sia scrivibile e abbastanza capiente, poi riprova.</translation>
    </message>
    <message>
        <source>Waiting for a tag: hold it close to the device.</source>
        <translation>In attesa di un tag: avvicinalo al dispositivo.</translation>
    </message>
    <message>
        <source>Add the actions, then press “Write tag” and hold a tag close to the device.</source>
        <translation>Aggiungi le azioni, poi premi “Scrivi tag” e avvicina un tag al dispositivo.</translation>
    </message>
    <message>
        <source>This thing is no longer on the server.</source>
        <translation>Questo dispositivo non è più sul server.</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Actions on the tag</source>
        <translation>Azioni sul tag</translation>
    </message>
    <message>
        <source>No actions yet. Add the ones the tag should run.</source>
        <translation>Ancora nessuna azione. Aggiungi quelle che il tag deve eseguire.</translation>
    </message>
    <message>
        <source>Remove this action</source>
        <translation>Rimuovi questa azione</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Aggiungi azione</translation>
    </message>
    <message>
        <source>One of the values is a password. Anyone who holds a phone to the tag can read it.</source>
        <translation>Uno dei valori è una password. Chiunque avvicini un telefono al tag può leggerla.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Write tag</source>
        <translation>Scrivi tag</translation>
    </message>
    <message>
        <source>This device has no NFC adapter switched on.</source>
        <translation>Questo dispositivo non ha un adattatore NFC attivo.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message numerus="yes">
        <source>Required tag size: %n byte(s)</source>
        <translation>
            <numerusform>Dimensione del tag richiesta: %n byte</numerusform>
            <numerusform>Dimensione del tag richiesta: %n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NgwLanPage</name>
    <message>
        <source>Gateway LAN</source>
        <translation>LAN del gateway</translation>
    </message>
    <message>
        <source>the LAN interface</source>
        <translation>questa interfaccia LAN</translation>
    </message>
    <message>
        <source>The server could not change the gateway LAN.</source>
        <translation>Il server non è riuscito a modificare la LAN del gateway.</translation>
    </message>
    <message>
        <source>Run a local network of its own on the LAN interface</source>
        <translation>Gestisci una rete locale propria sull&apos;interfaccia LAN</translation>
    </message>
    <message>
        <source>Switch the LAN on</source>
        <translation>Attiva la LAN</translation>
    </message>
    <message>
        <source>Switch the gateway LAN off?</source>
        <translation>Disattivare la LAN del gateway?</translation>
    </message>
    <message>
        <source>The devices on %1 lose their network. If this app reaches the server through it, it loses the server.</source>
        <translation>I dispositivi su %1 perdono la rete. Se questa app raggiunge il server tramite essa, perde il server.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Switch the LAN off</source>
        <translation>Disattiva la LAN</translation>
    </message>
    <message>
        <source>From the LAN, devices reach</source>
        <translation>Dalla LAN i dispositivi raggiungono</translation>
    </message>
    <message>
        <source>Nothing of the server</source>
        <translation>Nulla del server</translation>
    </message>
    <message>
        <source>The server&apos;s own services</source>
        <translation>I servizi propri del server</translation>
    </message>
    <message>
        <source>All ports of the server</source>
        <translation>Tutte le porte del server</translation>
    </message>
    <message>
        <source>Access: %1</source>
        <translation>Accesso: %1</translation>
    </message>
    <message>
        <source>Open all ports?</source>
        <translation>Aprire tutte le porte?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach every service of the server, also those meant only for the home&apos;s own network and those without a login.</source>
        <translation>Ogni dispositivo su %1 potrà raggiungere tutti i servizi del server, anche quelli destinati solo alla rete di casa e quelli senza accesso.</translation>
    </message>
    <message>
        <source>Open all ports</source>
        <translation>Apri tutte le porte</translation>
    </message>
    <message>
        <source>Share the server&apos;s internet connection with the LAN</source>
        <translation>Condividi la connessione internet del server con la LAN</translation>
    </message>
    <message>
        <source>Stop sharing the internet connection</source>
        <translation>Interrompi la condivisione della connessione internet</translation>
    </message>
    <message>
        <source>Share the internet connection?</source>
        <translation>Condividere la connessione internet?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach the internet through the server, and the internet traffic of the home&apos;s connection carries theirs too.</source>
        <translation>Ogni dispositivo su %1 potrà accedere a internet tramite il server, e la connessione di casa porterà anche il loro traffico internet.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Share the internet connection</source>
        <translation>Condividi la connessione internet</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>LAN interface</source>
        <translation>Interfaccia LAN</translation>
    </message>
    <message>
        <source>Internet through</source>
        <translation>Internet tramite</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Sottorete</translation>
    </message>
    <message>
        <source>Server&apos;s address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Addresses handed out</source>
        <translation>Indirizzi assegnati</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Ports of the server&apos;s services</source>
        <translation>Porte dei servizi del server</translation>
    </message>
    <message>
        <source>Loading the gateway LAN&apos;s configuration…</source>
        <translation>Caricamento della configurazione della LAN del gateway…</translation>
    </message>
</context>
<context>
    <name>NgwManager</name>
    <message>
        <source>The gateway LAN&apos;s configuration could not be loaded.</source>
        <translation>Non è stato possibile caricare la configurazione della LAN del gateway.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Il server ha detto: %1</translation>
    </message>
</context>
<context>
    <name>OneShotWatering</name>
    <message>
        <source>Water %1 once</source>
        <translation>Irriga %1 una volta</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, dalle %2 alle %3</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Il server non ha avviato l&apos;installazione.</translation>
    </message>
    <message>
        <source>Install version %1 of “%2” on %3?</source>
        <translation>Installare la versione %1 di “%2” su %3?</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>questo server</translation>
    </message>
    <message>
        <source>The server may restart while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Il server potrebbe riavviarsi durante l&apos;installazione: questa app perde la connessione per un po&apos; e la ricarica potrebbe sospendersi finché il server non torna disponibile.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup” on the updates page.</source>
        <translation>Il server non ha un backup recente? Annulla e creane prima uno con “Crea un backup” nella pagina degli aggiornamenti.</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Impossibile inviare l&apos;installazione: il server non è connesso.</translation>
    </message>
    <message>
        <source>The server no longer lists this package.</source>
        <translation>Il server non elenca più questo pacchetto.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation>Rimuovere “%1”?</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? What it does for the home stops.</source>
        <translation>Rimuovere “%1” dal server? Ciò che fa per la casa si interrompe.</translation>
    </message>
    <message>
        <source>The server removes the package.</source>
        <translation>Il server rimuove il pacchetto.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Modifiche</translation>
    </message>
    <message>
        <source>Update “%2” on %3 to version %1?</source>
        <translation>Aggiornare “%2” su %3 alla versione %1?</translation>
    </message>
    <message>
        <source>Install “%1”?</source>
        <translation>Installare “%1”?</translation>
    </message>
    <message>
        <source>Update “%1”?</source>
        <translation>Aggiornare “%1”?</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>Installa %1</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Aggiorna %1</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pairing</source>
        <translation>Associazione</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 Please try again.</source>
        <translation>%1 Riprova.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Signed in. Finishing the pairing…</source>
        <translation>Accesso effettuato. Completamento dell&apos;associazione…</translation>
    </message>
    <message>
        <source>Loading the sign-in page…</source>
        <translation>Caricamento della pagina di accesso…</translation>
    </message>
    <message>
        <source>The sign-in page went on to an address that is no web page; it was not opened.</source>
        <translation>La pagina di accesso ha rimandato a un indirizzo che non è una pagina web; non è stato aperto.</translation>
    </message>
    <message>
        <source>The sign-in page could not be loaded here. Sign in in your browser instead.</source>
        <translation>Impossibile caricare qui la pagina di accesso. Accedi invece dal tuo browser.</translation>
    </message>
    <message>
        <source>Sign in on this page in your browser:</source>
        <translation>Accedi da questa pagina nel tuo browser:</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>The server gave no web page to sign in at, so nothing is opened.</source>
        <translation>Il server non ha indicato una pagina web per l&apos;accesso, quindi non viene aperto nulla.</translation>
    </message>
    <message>
        <source>When the browser says the sign-in is done, paste the address it shows here:</source>
        <translation>Quando il browser indica che l&apos;accesso è completato, incolla qui l&apos;indirizzo che mostra:</translation>
    </message>
    <message>
        <source>This is not the address a finished sign-in ends on.</source>
        <translation>Questo non è l&apos;indirizzo su cui termina un accesso completato.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, encrypted.</source>
        <translation>Pagina di accesso su %1, cifrata.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, not encrypted: what you type here can be read on the network.</source>
        <translation>Pagina di accesso su %1, non cifrata: ciò che scrivi qui può essere letto in rete.</translation>
    </message>
</context>
<context>
    <name>ParamEditor</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Più</translation>
    </message>
</context>
<context>
    <name>PeriodDialog</name>
    <message>
        <source>New period on %1</source>
        <translation>Nuovo periodo di %1</translation>
    </message>
    <message>
        <source>The period must end after it starts.</source>
        <translation>Il periodo deve terminare dopo l&apos;inizio.</translation>
    </message>
    <message>
        <source>The period overlaps another period of this day.</source>
        <translation>Il periodo si sovrappone a un altro periodo di questo giorno.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PluginConfigManager</name>
    <message>
        <source>The plugin&apos;s settings could not be loaded.</source>
        <translation>Non è stato possibile caricare le impostazioni del plugin.</translation>
    </message>
</context>
<context>
    <name>PluginSettingsPage</name>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>La connessione al server si è interrotta. Questa pagina si chiude.</translation>
    </message>
    <message>
        <source>The plugin is no longer there. This page closes.</source>
        <translation>Il plugin non c&apos;è più. Questa pagina si chiude.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Nothing was saved: the plugin&apos;s settings could not be loaded from the server.</source>
        <translation>Non è stato salvato nulla: impossibile caricare dal server le impostazioni del plugin.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Impostazioni non salvate: %1</translation>
    </message>
    <message>
        <source>No settings to show.</source>
        <translation>Nessuna impostazione da mostrare.</translation>
    </message>
</context>
<context>
    <name>PluginsPage</name>
    <message>
        <source>Plugins</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Cerca plugin</translation>
    </message>
    <message>
        <source>No plugin matches the search.</source>
        <translation>Nessun plugin corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>No plugin of this server has settings.</source>
        <translation>Nessun plugin di questo server ha impostazioni.</translation>
    </message>
    <message>
        <source>Loading plugins…</source>
        <translation>Caricamento dei plugin…</translation>
    </message>
</context>
<context>
    <name>PrivacyPolicyDialog</name>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>ProblemPage</name>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Can&apos;t use this server</source>
        <translation>Impossibile usare questo server</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Torna ai server</translation>
    </message>
</context>
<context>
    <name>PushButtonPage</name>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>That did not work</source>
        <translation>Non ha funzionato</translation>
    </message>
    <message>
        <source>Press the button on your server</source>
        <translation>Premi il pulsante sul tuo server</translation>
    </message>
    <message>
        <source>The server did not confirm the button press.</source>
        <translation>Il server non ha confermato la pressione del pulsante.</translation>
    </message>
    <message>
        <source>The server lets this device in once its button is pressed.</source>
        <translation>Il server consente l&apos;accesso a questo dispositivo quando viene premuto il suo pulsante.</translation>
    </message>
    <message>
        <source>Press the button over Bluetooth</source>
        <translation>Premi il pulsante tramite Bluetooth</translation>
    </message>
    <message>
        <source>The button press was sent to the new server.</source>
        <translation>La pressione del pulsante è stata inviata al nuovo server.</translation>
    </message>
    <message>
        <source>The new server is still linked to this device over Bluetooth.</source>
        <translation>Il nuovo server è ancora collegato a questo dispositivo tramite Bluetooth.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Sign in with a password instead</source>
        <translation>Accedi invece con una password</translation>
    </message>
</context>
<context>
    <name>RemoveThingDialog</name>
    <message>
        <source>Rules use this thing</source>
        <translation>Alcune regole usano questo dispositivo</translation>
    </message>
    <message>
        <source>A rule this app does not list</source>
        <translation>Una regola che questa app non elenca</translation>
    </message>
    <message>
        <source>“%1” is used by these rules:</source>
        <translation>“%1” è usato da queste regole:</translation>
    </message>
    <message>
        <source>Remove the rules together with the thing, or update them so that they no longer use it.</source>
        <translation>Rimuovi le regole insieme al dispositivo, oppure aggiornale in modo che non lo usino più.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update rules</source>
        <translation>Aggiorna regole</translation>
    </message>
    <message>
        <source>Remove with rules</source>
        <translation>Rimuovi con le regole</translation>
    </message>
</context>
<context>
    <name>ReportProfilePage</name>
    <message>
        <source>Edit report profile</source>
        <translation>Modifica profilo di report</translation>
    </message>
    <message>
        <source>New report profile</source>
        <translation>Nuovo profilo di report</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Salva %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Mittente del report</translation>
    </message>
    <message>
        <source>The name the report is sent under</source>
        <translation>Il nome con cui viene inviato il report</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>E-mail addresses, separated by commas</source>
        <translation>Indirizzi e-mail, separati da virgole</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Comprende</translation>
    </message>
    <message>
        <source>All cars and chargers</source>
        <translation>Tutte le auto e le wallbox</translation>
    </message>
    <message>
        <source>Chosen chargers</source>
        <translation>Wallbox scelte</translation>
    </message>
    <message>
        <source>Chosen cars</source>
        <translation>Auto scelte</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestrale</translation>
    </message>
    <message>
        <source>Every few days</source>
        <translation>Ogni qualche giorno</translation>
    </message>
    <message>
        <source>Send time</source>
        <translation>Orario di invio</translation>
    </message>
    <message>
        <source>Nothing was sent: the server is not reachable or keeps no report profiles.</source>
        <translation>Non è stato inviato nulla: il server non è raggiungibile o non conserva profili di report.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Days in a period</source>
        <translation>Giorni per periodo</translation>
    </message>
    <message>
        <source>Counted from</source>
        <translation>A partire dal</translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s), counted from %1.</source>
        <translation>
            <numerusform>Un rapporto ogni giorno, a partire dal %1.</numerusform>
            <numerusform>Un rapporto ogni %n giorni, a partire dal %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s).</source>
        <translation>
            <numerusform>Un rapporto ogni giorno.</numerusform>
            <numerusform>Un rapporto ogni %n giorni.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RequestTracker</name>
    <message>
        <source>“%1” could not be sent: there is no connection to the server.</source>
        <translation>Impossibile inviare “%1”: non c&apos;è connessione al server.</translation>
    </message>
    <message>
        <source>Sending “%1”…</source>
        <translation>Invio di “%1”…</translation>
    </message>
    <message>
        <source>Done: “%1”.</source>
        <translation>Fatto: “%1”.</translation>
    </message>
    <message>
        <source>“%1” was refused: %2</source>
        <translation>“%1” rifiutato: %2</translation>
    </message>
    <message>
        <source>“%1” was refused; the server gave no reason.</source>
        <translation>“%1” rifiutato; il server non ha indicato il motivo.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered “%1”. It may not have been done.</source>
        <translation>La connessione si è interrotta prima che il server rispondesse a “%1”. Potrebbe non essere stato eseguito.</translation>
    </message>
    <message>
        <source>The server&apos;s answer to “%1” could not be read. It may not have been done.</source>
        <translation>Non è stato possibile leggere la risposta del server a “%1”. Potrebbe non essere stato eseguito.</translation>
    </message>
</context>
<context>
    <name>RfidEnrollmentPage</name>
    <message>
        <source>Present a new tag</source>
        <translation>Presenta un nuovo tag</translation>
    </message>
    <message>
        <source>The enrollment could not be started: there is no connection to the server.</source>
        <translation>Impossibile avviare la registrazione: non c&apos;è connessione al server.</translation>
    </message>
    <message>
        <source>The tag “%1” of %2 is registered.</source>
        <translation>Il tag “%1” di %2 è registrato.</translation>
    </message>
    <message>
        <source>The enrollment was cancelled; no tag was registered.</source>
        <translation>La registrazione è stata annullata; nessun tag è stato registrato.</translation>
    </message>
    <message>
        <source>No tag was presented in time; no tag was registered.</source>
        <translation>Nessun tag presentato in tempo; nessun tag è stato registrato.</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Wallbox</translation>
    </message>
    <message>
        <source>This server has no charger to present a tag at.</source>
        <translation>Questo server non ha wallbox a cui presentare un tag.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Hold the new tag to the reader of “%1”.</source>
        <translation>Avvicina il nuovo tag al lettore di “%1”.</translation>
    </message>
    <message>
        <source>The charger waits without a time limit.</source>
        <translation>La wallbox attende senza limiti di tempo.</translation>
    </message>
    <message>
        <source>The time is up; waiting for the server…</source>
        <translation>Il tempo è scaduto; in attesa del server…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 rimanenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Another tag</source>
        <translation>Un altro tag</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>RfidManager</name>
    <message>
        <source>The RFID tags could not be loaded.</source>
        <translation>Non è stato possibile caricare i tag RFID.</translation>
    </message>
    <message>
        <source>List the tags</source>
        <translation>Elenca i tag</translation>
    </message>
    <message>
        <source>The time limits could not be loaded.</source>
        <translation>Non è stato possibile caricare i limiti di tempo.</translation>
    </message>
    <message>
        <source>Read the time limits</source>
        <translation>Leggi i limiti di tempo</translation>
    </message>
</context>
<context>
    <name>RfidSettingsPage</name>
    <message>
        <source>RFID time limits</source>
        <translation>Limiti di tempo RFID</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Limiti di tempo</translation>
    </message>
    <message>
        <source>In seconds, from 1 to 86400; “No limit” (0) lets the server wait as long as it takes.</source>
        <translation>In secondi, da 1 a 86400; “Nessun limite” (0) fa attendere il server per tutto il tempo necessario.</translation>
    </message>
    <message>
        <source>Plugging in</source>
        <translation>Collegamento del veicolo</translation>
    </message>
    <message>
        <source>An accepted tag&apos;s authorisation expires when no vehicle is plugged in within this time.</source>
        <translation>L&apos;autorizzazione di un tag accettato scade se entro questo tempo non viene collegato alcun veicolo.</translation>
    </message>
    <message>
        <source>Presenting a tag</source>
        <translation>Presentazione di un tag</translation>
    </message>
    <message>
        <source>A plugged-in vehicle&apos;s authorisation expires when no valid tag is presented within this time.</source>
        <translation>L&apos;autorizzazione di un veicolo collegato scade se entro questo tempo non viene presentato un tag valido.</translation>
    </message>
    <message>
        <source>Enrolling a new tag</source>
        <translation>Registrazione di un nuovo tag</translation>
    </message>
    <message>
        <source>A charger waits this long for a new tag to be presented.</source>
        <translation>Per quanto tempo una wallbox attende che venga presentato un nuovo tag.</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the time limits</source>
        <translation>Salva i limiti di tempo</translation>
    </message>
    <message>
        <source>Loading the time limits…</source>
        <translation>Caricamento dei limiti di tempo…</translation>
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
        <translation>Nome del tag</translation>
    </message>
    <message>
        <source>For example: Blue card</source>
        <translation>Ad esempio: Tessera blu</translation>
    </message>
    <message>
        <source>May authorise charging</source>
        <translation>Può autorizzare la ricarica</translation>
    </message>
    <message>
        <source>Charging with this tag</source>
        <translation>Ricarica con questo tag</translation>
    </message>
    <message>
        <source>Eco: when energy is cheap or the sun shines</source>
        <translation>Eco: quando l&apos;energia costa poco o c&apos;è il sole</translation>
    </message>
    <message>
        <source>Quick: at once</source>
        <translation>Rapida: subito</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Al massimo</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fasi</translation>
    </message>
</context>
<context>
    <name>RfidTagPage</name>
    <message>
        <source>New RFID tag</source>
        <translation>Nuovo tag RFID</translation>
    </message>
    <message>
        <source>RFID tag</source>
        <translation>Tag RFID</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Aggiungi tag</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Code of the tag</source>
        <translation>Codice del tag</translation>
    </message>
    <message>
        <source>As printed on the tag or card</source>
        <translation>Come stampato sul tag o sulla tessera</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>RfidTagsPage</name>
    <message>
        <source>RFID tags</source>
        <translation>Tag RFID</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Add by code</source>
        <translation>Aggiungi tramite codice</translation>
    </message>
    <message>
        <source>Present at a charger</source>
        <translation>Presenta a una wallbox</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Limiti di tempo</translation>
    </message>
    <message>
        <source>No RFID tag is registered on this server yet.</source>
        <translation>Su questo server non è ancora registrato alcun tag RFID.</translation>
    </message>
    <message>
        <source>This account has no RFID tag.</source>
        <translation>Questo account non ha tag RFID.</translation>
    </message>
    <message>
        <source>Unnamed tag</source>
        <translation>Tag senza nome</translation>
    </message>
    <message>
        <source>authorises charging</source>
        <translation>autorizza la ricarica</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Rimuovi tag</translation>
    </message>
    <message>
        <source>Remove the tag “%1”? It no longer authorises charging.</source>
        <translation>Rimuovere il tag “%1”? Non autorizzerà più la ricarica.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
</context>
<context>
    <name>RfidTexts</name>
    <message>
        <source>The server finds something wrong with “%1”.</source>
        <translation>Il server ha riscontrato un problema con “%1”.</translation>
    </message>
    <message>
        <source>The server has no account of that name.</source>
        <translation>Il server non ha un account con questo nome.</translation>
    </message>
    <message>
        <source>The server does not know this tag (any more).</source>
        <translation>Il server non conosce (più) questo tag.</translation>
    </message>
    <message>
        <source>This tag is registered already.</source>
        <translation>Questo tag è già registrato.</translation>
    </message>
    <message>
        <source>The server does not accept this charging profile.</source>
        <translation>Il server non accetta questo profilo di ricarica.</translation>
    </message>
    <message>
        <source>The charger is waiting for a tag already.</source>
        <translation>La wallbox sta già attendendo un tag.</translation>
    </message>
    <message>
        <source>The server knows no such enrollment (any more).</source>
        <translation>Il server non conosce (più) questa registrazione.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Il server non è riuscito a eseguire “%1”. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Ricarica eco</translation>
    </message>
    <message>
        <source>Quick charging</source>
        <translation>Ricarica rapida</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging, up to %1 A on %n phase(s)</source>
        <translation>
            <numerusform>Ricarica rapida, fino a %1 A su %n fase</numerusform>
            <numerusform>Ricarica rapida, fino a %1 A su %n fasi</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick charging, up to %1 A</source>
        <translation>Ricarica rapida, fino a %1 A</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging on %n phase(s)</source>
        <translation>
            <numerusform>Ricarica rapida su %n fase</numerusform>
            <numerusform>Ricarica rapida su %n fasi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleCompleteness</name>
    <message>
        <source>a name</source>
        <translation>un nome</translation>
    </message>
    <message>
        <source>what starts it (an event, a time or a condition) or “Can be run by hand”</source>
        <translation>cosa la avvia (un evento, un orario o una condizione) oppure “Avviabile manualmente”</translation>
    </message>
    <message>
        <source>an action</source>
        <translation>un&apos;azione</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Still missing: %1.</source>
        <translation>Manca ancora: %1.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPage</name>
    <message>
        <source>New rule</source>
        <translation>Nuova regola</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Modifica regola</translation>
    </message>
    <message>
        <source>This rule holds a comparison that this program cannot send, so it cannot be saved here.</source>
        <translation>Questa regola contiene un confronto che questo programma non può inviare, quindi non può essere salvata qui.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Non connesso al server.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Scartare le modifiche?</translation>
    </message>
    <message>
        <source>The changes to this rule are not saved.</source>
        <translation>Le modifiche a questa regola non sono salvate.</translation>
    </message>
    <message>
        <source>All of these</source>
        <translation>Tutte queste</translation>
    </message>
    <message>
        <source>Any of these</source>
        <translation>Almeno una di queste</translation>
    </message>
    <message>
        <source>How the conditions of this group join</source>
        <translation>Come si combinano le condizioni di questo gruppo</translation>
    </message>
    <message>
        <source>No condition yet</source>
        <translation>Ancora nessuna condizione</translation>
    </message>
    <message>
        <source>Add a condition to this group</source>
        <translation>Aggiungi una condizione a questo gruppo</translation>
    </message>
    <message>
        <source>Add a group to this group</source>
        <translation>Aggiungi un gruppo a questo gruppo</translation>
    </message>
    <message>
        <source>Remove this group</source>
        <translation>Rimuovi questo gruppo</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Rimuovi questa condizione</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Name of the rule</source>
        <translation>Nome della regola</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Can be run by hand</source>
        <translation>Avviabile manualmente</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Only if</source>
        <translation>Solo se</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>Aggiungi un gruppo</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Time spans</source>
        <translation>Fasce orarie</translation>
    </message>
    <message>
        <source>Points in time</source>
        <translation>Orari</translation>
    </message>
    <message>
        <source>When the condition no longer holds, do</source>
        <translation>Quando la condizione non vale più, esegui</translation>
    </message>
    <message>
        <source>Loading this rule…</source>
        <translation>Caricamento di questa regola…</translation>
    </message>
    <message>
        <source>This rule is no longer on the server.</source>
        <translation>Questa regola non è più sul server.</translation>
    </message>
</context>
<context>
    <name>RuleFiller</name>
    <message>
        <source>Which ones start the rule?</source>
        <translation>Quali avviano la regola?</translation>
    </message>
    <message>
        <source>Which one starts the rule?</source>
        <translation>Quale avvia la regola?</translation>
    </message>
    <message>
        <source>Which ones does the rule look at?</source>
        <translation>Quali osserva la regola?</translation>
    </message>
    <message>
        <source>Which one does the rule look at?</source>
        <translation>Quale osserva la regola?</translation>
    </message>
    <message>
        <source>Which ones should act?</source>
        <translation>Quali devono agire?</translation>
    </message>
    <message>
        <source>Which one should act?</source>
        <translation>Quale deve agire?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%1 di %2 (%3)</translation>
    </message>
    <message>
        <source>any %1</source>
        <translation>qualsiasi dispositivo (%1)</translation>
    </message>
    <message>
        <source>A thing</source>
        <translation>Un dispositivo</translation>
    </message>
    <message>
        <source>Which buttons start the rule when pressed?</source>
        <translation>Quali pulsanti avviano la regola quando vengono premuti?</translation>
    </message>
    <message>
        <source>Which button starts the rule when pressed?</source>
        <translation>Quale pulsante avvia la regola quando viene premuto?</translation>
    </message>
    <message>
        <source>Which switches start the rule when switched?</source>
        <translation>Quali interruttori avviano la regola quando vengono azionati?</translation>
    </message>
    <message>
        <source>Which switch starts the rule when switched?</source>
        <translation>Quale interruttore avvia la regola quando viene azionato?</translation>
    </message>
</context>
<context>
    <name>RuleManager</name>
    <message>
        <source>This rule could not be loaded whole.</source>
        <translation>Non è stato possibile caricare questa regola per intero.</translation>
    </message>
    <message>
        <source>The rules could not be loaded.</source>
        <translation>Non è stato possibile caricare le regole.</translation>
    </message>
    <message numerus="yes">
        <source>%n rule(s) could not be loaded whole.</source>
        <translation>
            <numerusform>Non è stato possibile caricare per intero %n regola.</numerusform>
            <numerusform>Non è stato possibile caricare per intero %n regole.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulePartDialog</name>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Add an event</source>
        <translation>Aggiungi un evento</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Aggiungi una condizione</translation>
    </message>
    <message>
        <source>Add an action</source>
        <translation>Aggiungi un&apos;azione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Every thing of a kind</source>
        <translation>Tutti i dispositivi di un tipo</translation>
    </message>
    <message>
        <source>Kind of thing</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Choose a kind of thing</source>
        <translation>Scegli un tipo di dispositivo</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Scegli un dispositivo</translation>
    </message>
    <message>
        <source>Choose an event</source>
        <translation>Scegli un evento</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Scegli uno stato</translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation>Scegli un&apos;azione</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Confrontato con</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>un valore</translation>
    </message>
    <message>
        <source>another thing&apos;s state</source>
        <translation>lo stato di un altro dispositivo</translation>
    </message>
    <message>
        <source>Choose the other thing</source>
        <translation>Scegli l&apos;altro dispositivo</translation>
    </message>
    <message>
        <source>Other thing</source>
        <translation>Altro dispositivo</translation>
    </message>
    <message>
        <source>Choose its state</source>
        <translation>Scegli il suo stato</translation>
    </message>
    <message>
        <source>Other thing&apos;s state</source>
        <translation>Stato dell&apos;altro dispositivo</translation>
    </message>
    <message>
        <source>Only when %1 is</source>
        <translation>Solo quando %1 è</translation>
    </message>
    <message>
        <source>a fixed value</source>
        <translation>un valore fisso</translation>
    </message>
    <message>
        <source>the event&apos;s value</source>
        <translation>il valore dell&apos;evento</translation>
    </message>
    <message>
        <source>a thing&apos;s state</source>
        <translation>lo stato di un dispositivo</translation>
    </message>
    <message>
        <source>Where %1 comes from</source>
        <translation>Da dove proviene %1</translation>
    </message>
    <message>
        <source>Choose the event&apos;s value</source>
        <translation>Scegli il valore dell&apos;evento</translation>
    </message>
    <message>
        <source>Event value</source>
        <translation>Valore dell&apos;evento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RulePartRow</name>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
</context>
<context>
    <name>RulePartTexts</name>
    <message>
        <source>Unknown thing</source>
        <translation>Dispositivo sconosciuto</translation>
    </message>
    <message>
        <source>Things of another kind</source>
        <translation>Dispositivi di un altro tipo</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Wallbox</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Contatori intelligenti</translation>
    </message>
    <message>
        <source>Any %1: %2</source>
        <translation>Qualsiasi dispositivo (%1): %2</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>evento sconosciuto</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>stato sconosciuto</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>unknown action</source>
        <translation>azione sconosciuta</translation>
    </message>
    <message>
        <source>from the event</source>
        <translation>dall&apos;evento</translation>
    </message>
    <message>
        <source>from the event&apos;s %1</source>
        <translation>da %1 dell&apos;evento</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>da %1</translation>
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
        <translation>ripetizione sconosciuta</translation>
    </message>
    <message>
        <source>once</source>
        <translation>una volta</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>ogni ora</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>ogni giorno</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>ogni settimana</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>ogni mese</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>ogni anno</translation>
    </message>
    <message>
        <source>At %1, %2</source>
        <translation>Alle %1, %2</translation>
    </message>
    <message>
        <source>The rule&apos;s id is not valid.</source>
        <translation>L&apos;ID della regola non è valido.</translation>
    </message>
    <message>
        <source>The server does not know this rule.</source>
        <translation>Il server non conosce questa regola.</translation>
    </message>
    <message>
        <source>A thing of the rule does not exist.</source>
        <translation>Un dispositivo della regola non esiste.</translation>
    </message>
    <message>
        <source>An event of the rule does not exist.</source>
        <translation>Un evento della regola non esiste.</translation>
    </message>
    <message>
        <source>A state of the rule does not exist.</source>
        <translation>Uno stato della regola non esiste.</translation>
    </message>
    <message>
        <source>An action of the rule does not exist.</source>
        <translation>Un&apos;azione della regola non esiste.</translation>
    </message>
    <message>
        <source>A parameter of the rule is not valid.</source>
        <translation>Un parametro della regola non è valido.</translation>
    </message>
    <message>
        <source>The rule is not built correctly.</source>
        <translation>La regola non è costruita correttamente.</translation>
    </message>
    <message>
        <source>A parameter of the rule is missing.</source>
        <translation>Manca un parametro della regola.</translation>
    </message>
    <message>
        <source>An action parameter is not valid.</source>
        <translation>Un parametro di un&apos;azione non è valido.</translation>
    </message>
    <message>
        <source>A value of the condition is not valid.</source>
        <translation>Un valore della condizione non è valido.</translation>
    </message>
    <message>
        <source>The types of the rule do not match.</source>
        <translation>I tipi della regola non corrispondono.</translation>
    </message>
    <message>
        <source>The rule cannot be run by hand.</source>
        <translation>La regola non può essere avviata manualmente.</translation>
    </message>
    <message>
        <source>The times of the rule are not valid.</source>
        <translation>Gli orari della regola non sono validi.</translation>
    </message>
    <message>
        <source>The repetition of the rule is not valid.</source>
        <translation>La ripetizione della regola non è valida.</translation>
    </message>
    <message>
        <source>A period of the rule is not valid.</source>
        <translation>Un periodo della regola non è valido.</translation>
    </message>
    <message>
        <source>A time of the rule is not valid.</source>
        <translation>Un orario della regola non è valido.</translation>
    </message>
    <message>
        <source>An action takes a value from an event, which this rule cannot give.</source>
        <translation>Un&apos;azione prende un valore da un evento che questa regola non può fornire.</translation>
    </message>
    <message>
        <source>The rule has no exit actions.</source>
        <translation>La regola non ha azioni di uscita.</translation>
    </message>
    <message>
        <source>An interface of the rule does not exist.</source>
        <translation>Un&apos;interfaccia della regola non esiste.</translation>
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
            <numerusform>Dalle %1 per %n minuto, %2</numerusform>
            <numerusform>Dalle %1 per %n minuti, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a value</source>
        <translation>un valore</translation>
    </message>
    <message>
        <source>Every thing that can alert</source>
        <translation>Ogni dispositivo che può dare l&apos;allarme</translation>
    </message>
    <message>
        <source>Every closable thing</source>
        <translation>Ogni dispositivo apribile</translation>
    </message>
    <message>
        <source>Every awning</source>
        <translation>Ogni tenda da sole</translation>
    </message>
    <message>
        <source>Every blind</source>
        <translation>Ogni tenda</translation>
    </message>
    <message>
        <source>Every shutter</source>
        <translation>Ogni tapparella</translation>
    </message>
    <message>
        <source>Every garage door</source>
        <translation>Ogni porta del garage</translation>
    </message>
    <message>
        <source>Every cleaning robot</source>
        <translation>Ogni robot aspirapolvere</translation>
    </message>
    <message>
        <source>Every powered thing</source>
        <translation>Ogni dispositivo alimentato</translation>
    </message>
    <message>
        <source>Every light</source>
        <translation>Ogni luce</translation>
    </message>
    <message>
        <source>Every dimmable light</source>
        <translation>Ogni luce dimmerabile</translation>
    </message>
    <message>
        <source>Every color temperature light</source>
        <translation>Ogni luce a temperatura di colore</translation>
    </message>
    <message>
        <source>Every color light</source>
        <translation>Ogni luce colorata</translation>
    </message>
    <message>
        <source>Every irrigation system</source>
        <translation>Ogni impianto di irrigazione</translation>
    </message>
    <message>
        <source>Every ventilation unit</source>
        <translation>Ogni unità di ventilazione</translation>
    </message>
    <message>
        <source>Every power switch</source>
        <translation>Ogni interruttore di alimentazione</translation>
    </message>
    <message>
        <source>Every EV charger</source>
        <translation>Ogni wallbox</translation>
    </message>
    <message>
        <source>Every heater</source>
        <translation>Ogni riscaldamento</translation>
    </message>
    <message>
        <source>Every cooling unit</source>
        <translation>Ogni unità di raffrescamento</translation>
    </message>
    <message>
        <source>Every media controller</source>
        <translation>Ogni controller multimediale</translation>
    </message>
    <message>
        <source>Every media player</source>
        <translation>Ogni lettore multimediale</translation>
    </message>
    <message>
        <source>Every navigation pad</source>
        <translation>Ogni pad di navigazione</translation>
    </message>
    <message>
        <source>Every user access control system</source>
        <translation>Ogni sistema di controllo accessi utente</translation>
    </message>
    <message>
        <source>Every fingerprint reader</source>
        <translation>Ogni lettore di impronte digitali</translation>
    </message>
    <message>
        <source>Every notification service</source>
        <translation>Ogni servizio di notifica</translation>
    </message>
    <message>
        <source>Every outgoing event</source>
        <translation>Ogni evento in uscita</translation>
    </message>
    <message>
        <source>Every power socket</source>
        <translation>Ogni presa</translation>
    </message>
    <message>
        <source>Every smart lock</source>
        <translation>Ogni serratura intelligente</translation>
    </message>
    <message>
        <source>Every thermostat</source>
        <translation>Ogni termostato</translation>
    </message>
    <message>
        <source>Every speaker</source>
        <translation>Ogni altoparlante</translation>
    </message>
    <message>
        <source>Every thing of another kind</source>
        <translation>Ogni dispositivo di un altro tipo</translation>
    </message>
    <message>
        <source>Every thing of the kind “%1”</source>
        <translation>Ogni dispositivo del tipo «%1»</translation>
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
        <translation>“%1” non può essere modificata qui: usa una condizione che questa app non conosce.</translation>
    </message>
    <message>
        <source>Remove rule</source>
        <translation>Rimuovi regola</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>Rimuovere “%1” dal server?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>“%1” is not loaded whole, so it cannot be changed here.</source>
        <translation>“%1” non è caricata per intero, quindi non può essere modificata qui.</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Enabled</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Could not be loaded whole</source>
        <translation>Non caricata per intero</translation>
    </message>
</context>
<context>
    <name>RulesView</name>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scenari</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nuova regola</translation>
    </message>
    <message>
        <source>This server has no rules yet.</source>
        <translation>Questo server non ha ancora regole.</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Caricamento delle regole…</translation>
    </message>
</context>
<context>
    <name>SceneTile</name>
    <message>
        <source>Scene not found</source>
        <translation>Scenario non trovato</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>Scenes</source>
        <translation>Scenari</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Non connesso al server.</translation>
    </message>
    <message>
        <source>“%1” was sent to the server.</source>
        <translation>“%1” è stato inviato al server.</translation>
    </message>
    <message>
        <source>No rule of this server can be run by hand.</source>
        <translation>Nessuna regola di questo server può essere avviata manualmente.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Caricamento delle regole…</translation>
    </message>
</context>
<context>
    <name>ScriptEditorPage</name>
    <message>
        <source>New script</source>
        <translation>Nuovo script</translation>
    </message>
    <message>
        <source>The server does not know this script any more.</source>
        <translation>Il server non conosce più questo script.</translation>
    </message>
    <message>
        <source>The server did not take the script.</source>
        <translation>Il server non ha accettato lo script.</translation>
    </message>
    <message>
        <source>The server failed to store the script.</source>
        <translation>Il server non è riuscito a salvare lo script.</translation>
    </message>
    <message>
        <source>The server has this version already.</source>
        <translation>Il server ha già questa versione.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Non connesso al server.</translation>
    </message>
    <message>
        <source>Deploying…</source>
        <translation>Pubblicazione…</translation>
    </message>
    <message>
        <source>Deployed.</source>
        <translation>Pubblicato.</translation>
    </message>
    <message>
        <source>The script could not be loaded. %1</source>
        <translation>Impossibile caricare lo script. %1</translation>
    </message>
    <message>
        <source>Name of the script</source>
        <translation>Nome dello script</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <source>This is your autosaved version, which is not deployed yet.</source>
        <translation>Questa è la tua versione salvata automaticamente, non ancora pubblicata.</translation>
    </message>
    <message>
        <source>Load the deployed version</source>
        <translation>Carica la versione pubblicata</translation>
    </message>
    <message>
        <source>Replace your autosaved edits with the version deployed on the server? Your edits are lost.</source>
        <translation>Sostituire le tue modifiche salvate automaticamente con la versione pubblicata sul server? Le tue modifiche andranno perse.</translation>
    </message>
    <message>
        <source>Discard edits</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>Loading the script…</source>
        <translation>Caricamento dello script…</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message>
        <source>The script&apos;s output shows here.</source>
        <translation>Qui compare l&apos;output dello script.</translation>
    </message>
    <message>
        <source>Load the script</source>
        <translation>Carica lo script</translation>
    </message>
    <message>
        <source>Add the script</source>
        <translation>Aggiungi lo script</translation>
    </message>
    <message>
        <source>Rename the script</source>
        <translation>Rinomina lo script</translation>
    </message>
    <message>
        <source>Store the script</source>
        <translation>Salva lo script</translation>
    </message>
</context>
<context>
    <name>ScriptManager</name>
    <message>
        <source>The scripts could not be loaded.</source>
        <translation>Non è stato possibile caricare gli script.</translation>
    </message>
</context>
<context>
    <name>ScriptsPage</name>
    <message>
        <source>Scripts</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>The server does not know this script.</source>
        <translation>Il server non conosce questo script.</translation>
    </message>
    <message>
        <source>The script is not valid.</source>
        <translation>Lo script non è valido.</translation>
    </message>
    <message>
        <source>The server failed.</source>
        <translation>Errore del server.</translation>
    </message>
    <message>
        <source>Search scripts</source>
        <translation>Cerca script</translation>
    </message>
    <message>
        <source>New script</source>
        <translation>Nuovo script</translation>
    </message>
    <message>
        <source>Loading scripts…</source>
        <translation>Caricamento script…</translation>
    </message>
    <message>
        <source>No script matches the search.</source>
        <translation>Nessuno script corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>This server has no scripts yet.</source>
        <translation>Questo server non ha ancora script.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation>Rimuovi script</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? It stops running there.</source>
        <translation>Rimuovere “%1” dal server? Non verrà più eseguito lì.</translation>
    </message>
    <message>
        <source>Rename script</source>
        <translation>Rinomina script</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SensorTile</name>
    <message>
        <source>Sensor not found</source>
        <translation>Sensore non trovato</translation>
    </message>
</context>
<context>
    <name>ServerConfigurationPage</name>
    <message>
        <source>Server configuration</source>
        <translation>Configurazione del server</translation>
    </message>
    <message>
        <source>End the remote connection</source>
        <translation>Termina la connessione remota</translation>
    </message>
    <message>
        <source>Stop reaching this server through the remote proxy? Apps that connect from elsewhere lose the connection.</source>
        <translation>Non raggiungere più questo server tramite il proxy remoto? Le app che si connettono da fuori casa perdono la connessione.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nome del server</translation>
    </message>
    <message>
        <source>Debug server</source>
        <translation>Server di debug</translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation>Connessione remota</translation>
    </message>
    <message>
        <source>Reachable through the remote proxy</source>
        <translation>Raggiungibile tramite il proxy remoto</translation>
    </message>
    <message>
        <source>Through %1, port %2, encrypted and with a login.</source>
        <translation>Tramite %1, porta %2, crittografata e con accesso.</translation>
    </message>
    <message>
        <source>This edition names no remote proxy.</source>
        <translation>Questa edizione non indica alcun proxy remoto.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>No TCP listener.</source>
        <translation>Nessun punto di ascolto TCP.</translation>
    </message>
    <message>
        <source>WebSocket</source>
        <translation>WebSocket</translation>
    </message>
    <message>
        <source>No WebSocket listener.</source>
        <translation>Nessun punto di ascolto WebSocket.</translation>
    </message>
    <message>
        <source>Web servers</source>
        <translation>Server web</translation>
    </message>
    <message>
        <source>No web server.</source>
        <translation>Nessun server web.</translation>
    </message>
</context>
<context>
    <name>ServerDebugManager</name>
    <message>
        <source>The server&apos;s logging categories could not be loaded.</source>
        <translation>Non è stato possibile caricare le categorie di registrazione del server.</translation>
    </message>
</context>
<context>
    <name>ServerLogPage</name>
    <message>
        <source>Server log</source>
        <translation>Registro del server</translation>
    </message>
    <message>
        <source>Search the entries loaded so far</source>
        <translation>Cerca tra le voci caricate finora</translation>
    </message>
    <message>
        <source>No entry loaded so far matches the search.</source>
        <translation>Nessuna voce caricata finora corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>The server has logged nothing yet.</source>
        <translation>Il server non ha ancora registrato nulla.</translation>
    </message>
    <message>
        <source>Loading the server&apos;s log…</source>
        <translation>Caricamento del registro del server…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Questo server non offre il suo registro.</translation>
    </message>
</context>
<context>
    <name>ServerLoggingPage</name>
    <message>
        <source>Server logging</source>
        <translation>Registrazione del server</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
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
        <translation>Filtra categorie</translation>
    </message>
    <message>
        <source>No category matches the filter.</source>
        <translation>Nessuna categoria corrisponde al filtro.</translation>
    </message>
    <message>
        <source>The server lists no logging categories.</source>
        <translation>Il server non elenca categorie di registrazione.</translation>
    </message>
    <message>
        <source>This server offers no logging categories to change from here.</source>
        <translation>Questo server non offre categorie di registrazione modificabili da qui.</translation>
    </message>
</context>
<context>
    <name>ServerMainView</name>
    <message>
        <source>Server settings</source>
        <translation>Impostazioni del server</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Registro del server</translation>
    </message>
    <message>
        <source>Air conditioning</source>
        <translation>Climatizzazione</translation>
    </message>
    <message>
        <source>Charging reports</source>
        <translation>Report di ricarica</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>EV dashboard</source>
        <translation>Dashboard VE</translation>
    </message>
    <message>
        <source>RFID tags</source>
        <translation>Tag RFID</translation>
    </message>
    <message>
        <source>Gateway LAN</source>
        <translation>LAN del gateway</translation>
    </message>
    <message>
        <source>Main views…</source>
        <translation>Viste principali…</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Tema…</translation>
    </message>
    <message>
        <source>Leave this server</source>
        <translation>Esci da questo server</translation>
    </message>
    <message>
        <source>Connected again. Loading…</source>
        <translation>Nuovamente connesso. Caricamento…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Riprova ora</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Reconnected to %1 at %2 (was %3).</source>
        <translation>Riconnesso a %1 all&apos;indirizzo %2 (prima %3).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connesso all&apos;indirizzo %1</translation>
    </message>
</context>
<context>
    <name>ServerSettingsPage</name>
    <message>
        <source>Server settings</source>
        <translation>Impostazioni del server</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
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
        <translation>Configurazione del server</translation>
    </message>
    <message>
        <source>MQTT broker</source>
        <translation>Broker MQTT</translation>
    </message>
    <message>
        <source>Server logging</source>
        <translation>Registrazione del server</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Strumenti per sviluppatori</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>There is nothing to set up on this server yet.</source>
        <translation>Su questo server non c&apos;è ancora nulla da configurare.</translation>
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
        <translation>Nuova connessione</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Remove this server</source>
        <translation>Rimuovi questo server</translation>
    </message>
    <message>
        <source>this connection</source>
        <translation>questa connessione</translation>
    </message>
    <message>
        <source>Add a server</source>
        <translation>Aggiungi un server</translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Connect to a server</source>
        <translation>Connettiti a un server</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Tema…</translation>
    </message>
    <message>
        <source>Enter an address like zintus://192.168.0.10:2222, ws://server:4444, host:port or tunnels://proxy:port?uuid=server-uuid.</source>
        <translation>Inserisci un indirizzo come zintus://192.168.0.10:2222, ws://server:4444, host:porta oppure tunnels://proxy:porta?uuid=uuid-del-server.</translation>
    </message>
    <message>
        <source>The server&apos;s uuid looks like 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</source>
        <translation>L&apos;UUID del server ha questo aspetto: 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</translation>
    </message>
    <message>
        <source>Enter the proxy&apos;s host name or IP address and its port.</source>
        <translation>Inserisci il nome host o l&apos;indirizzo IP del proxy e la sua porta.</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Searching this network for servers…</source>
        <translation>Ricerca di server in questa rete…</translation>
    </message>
    <message>
        <source>Already open under Servers in the menu</source>
        <translation>Già aperto in Server nel menu</translation>
    </message>
    <message>
        <source>Found on this network</source>
        <translation>Trovati in questa rete</translation>
    </message>
    <message>
        <source>Not found on this network yet</source>
        <translation>Non ancora trovati in questa rete</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Noti</translation>
    </message>
    <message>
        <source>Unnamed server</source>
        <translation>Server senza nome</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>An encrypted connection to this server exists</source>
        <translation>Esiste una connessione crittografata a questo server</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>zintus://192.168.0.10:2222</source>
        <translation>zintus://192.168.0.10:2222</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>A zintu://, zintus://, ws:// or wss:// address, or a tunnel through a remote proxy as tunnels://proxy:port?uuid=server-uuid. A host alone connects encrypted (zintus://); without a port the server&apos;s usual one is taken (2222, or 4444 for ws:// and wss://).</source>
        <translation>Un indirizzo zintu://, zintus://, ws:// o wss://, oppure un tunnel attraverso un proxy remoto nella forma tunnels://proxy:porta?uuid=uuid-del-server. Un host da solo si connette in modo crittografato (zintus://); senza porta viene usata quella abituale del server (2222, oppure 4444 per ws:// e wss://).</translation>
    </message>
    <message>
        <source>Set up a new server&apos;s Wi-Fi</source>
        <translation>Configura il Wi-Fi di un nuovo server</translation>
    </message>
    <message>
        <source>Through a remote proxy</source>
        <translation>Tramite un proxy remoto</translation>
    </message>
    <message>
        <source>A remote proxy joins this device to a server that it cannot reach directly. The proxy sees the whole session: only the link to the proxy can be encrypted.</source>
        <translation>Un proxy remoto collega questo dispositivo a un server che non può raggiungere direttamente. Il proxy vede l&apos;intera sessione: solo il collegamento al proxy può essere crittografato.</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Indirizzo del proxy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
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
        <translation>L&apos;UUID del server</translation>
    </message>
    <message>
        <source>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</source>
        <translation>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</translation>
    </message>
    <message>
        <source>Encrypted link to the proxy</source>
        <translation>Collegamento crittografato al proxy</translation>
    </message>
    <message>
        <source>Connect through the proxy</source>
        <translation>Connetti tramite il proxy</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Set up the server</source>
        <translation>Configura il server</translation>
    </message>
    <message>
        <source>The server did not create the user (%1).</source>
        <translation>Il server non ha creato l&apos;utente (%1).</translation>
    </message>
    <message>
        <source>The user was created, but signing in failed.</source>
        <translation>L&apos;utente è stato creato, ma l&apos;accesso non è riuscito.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>This server has no users yet. Create the first one; it can manage the server.</source>
        <translation>Questo server non ha ancora utenti. Crea il primo: potrà gestire il server.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Ripeti la password</translation>
    </message>
    <message>
        <source>The passwords differ.</source>
        <translation>Le password non coincidono.</translation>
    </message>
    <message>
        <source>Create user</source>
        <translation>Crea utente</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Usa invece il pulsante sul server</translation>
    </message>
</context>
<context>
    <name>StateBarsChart</name>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>StateTile</name>
    <message>
        <source>State not found</source>
        <translation>Stato non trovato</translation>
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
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>No mail service is set up in this program, so support requests cannot be sent from here.</source>
        <translation>In questo programma non è configurato alcun servizio di posta, quindi da qui non è possibile inviare richieste di assistenza.</translation>
    </message>
    <message>
        <source>Your request went out. Support will answer by e-mail.</source>
        <translation>La tua richiesta è stata inviata. L&apos;assistenza risponderà via e-mail.</translation>
    </message>
    <message>
        <source>Your request could not be sent. Please try again later.</source>
        <translation>Impossibile inviare la tua richiesta. Riprova più tardi.</translation>
    </message>
    <message>
        <source>%1 support request</source>
        <translation>Richiesta di assistenza %1</translation>
    </message>
    <message>
        <source>Describe what happened. The app adds its version and the server&apos;s name, version and id.</source>
        <translation>Descrivi cosa è successo. L&apos;app aggiunge la sua versione e il nome, la versione e l&apos;ID del server.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>Il tuo indirizzo e-mail</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <source>Attach picture</source>
        <translation>Allega immagine</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
</context>
<context>
    <name>SystemController</name>
    <message>
        <source>The packages could not be loaded.</source>
        <translation>Non è stato possibile caricare i pacchetti.</translation>
    </message>
    <message>
        <source>The repositories could not be loaded.</source>
        <translation>Non è stato possibile caricare i repository.</translation>
    </message>
    <message>
        <source>What the server lets be managed from here could not be loaded.</source>
        <translation>Non è stato possibile caricare ciò che il server consente di gestire da qui.</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>the server could not do it.</source>
        <translation>il server non è riuscito a farlo.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>This server cannot be restarted or switched off from here.</source>
        <translation>Questo server non può essere riavviato o spento da qui.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Restart the server software? The server is away for a moment.</source>
        <translation>Riavviare il software del server? Il server non sarà disponibile per un momento.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia dispositivo</translation>
    </message>
    <message>
        <source>Reboot the server&apos;s device? It is away until it has started again.</source>
        <translation>Riavviare il dispositivo del server? Non sarà disponibile finché non si sarà riavviato.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Shut the server&apos;s device down? It stays off until someone switches it on.</source>
        <translation>Spegnere il dispositivo del server? Resterà spento finché qualcuno non lo riaccende.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Reset the server to its factory settings? Every thing, rule, user and setting on it is erased.</source>
        <translation>Ripristinare le impostazioni di fabbrica del server? Tutti i dispositivi, le regole, gli utenti e le impostazioni presenti verranno cancellati.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Search by city or offset, such as UTC+1</source>
        <translation>Cerca per città o scostamento, ad esempio UTC+1</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Imposta automaticamente</translation>
    </message>
    <message>
        <source>The server does not let its clock be set from here.</source>
        <translation>Il server non consente di impostare l&apos;orologio da qui.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Non indicato</translation>
    </message>
    <message>
        <source>Set the server&apos;s clock</source>
        <translation>Imposta l&apos;orologio del server</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Imposta orologio</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
</context>
<context>
    <name>TagUidScanEntry</name>
    <message>
        <source>Cancel scan</source>
        <translation>Annulla scansione</translation>
    </message>
    <message>
        <source>Scan tag</source>
        <translation>Leggi tag</translation>
    </message>
</context>
<context>
    <name>TagsManager</name>
    <message>
        <source>The favourites, groups and planned waterings could not be loaded.</source>
        <translation>Non è stato possibile caricare i preferiti, i gruppi e le irrigazioni pianificate.</translation>
    </message>
</context>
<context>
    <name>TemplateRoadPage</name>
    <message>
        <source>A few more details</source>
        <translation>Ancora qualche dettaglio</translation>
    </message>
    <message>
        <source>Any of them</source>
        <translation>Uno qualsiasi</translation>
    </message>
    <message>
        <source>No thing can fill this part.</source>
        <translation>Nessun dispositivo può completare questa parte.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Review the rule</source>
        <translation>Rivedi la regola</translation>
    </message>
</context>
<context>
    <name>TextStateChart</name>
    <message>
        <source>No data for this period</source>
        <translation>Nessun dato per questo periodo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Questo server non offre il suo registro.</translation>
    </message>
</context>
<context>
    <name>ThemeDialog</name>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>The theme is set by the program&apos;s command line.</source>
        <translation>Il tema è impostato dalla riga di comando del programma.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Come il sistema</translation>
    </message>
</context>
<context>
    <name>ThingDiscovery</name>
    <message>
        <source>The search for devices could not be completed.</source>
        <translation>Non è stato possibile completare la ricerca dei dispositivi.</translation>
    </message>
</context>
<context>
    <name>ThingEventList</name>
    <message>
        <source>Nothing logged yet.</source>
        <translation>Ancora nessuna registrazione.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Questo server non offre il suo registro.</translation>
    </message>
</context>
<context>
    <name>ThingHistoryPage</name>
    <message>
        <source>History of %1</source>
        <translation>Cronologia di %1</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafici</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Events and actions</source>
        <translation>Eventi e azioni</translation>
    </message>
    <message>
        <source>Shaded: not connected</source>
        <translation>Ombreggiato: non connesso</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ore</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Periodo scelto</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
</context>
<context>
    <name>ThingManager</name>
    <message>
        <source>The links between things could not be loaded.</source>
        <translation>Non è stato possibile caricare i collegamenti tra gli oggetti.</translation>
    </message>
    <message>
        <source>The plugins could not be loaded.</source>
        <translation>Non è stato possibile caricare i plugin.</translation>
    </message>
</context>
<context>
    <name>ThingPage</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Stati</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Write NFC tag</source>
        <translation>Scrivi tag NFC</translation>
    </message>
    <message>
        <source>Set…</source>
        <translation>Imposta…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>last at %1</source>
        <translation>ultima volta alle %1</translation>
    </message>
    <message>
        <source>not seen yet</source>
        <translation>non ancora visto</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Registrato</translation>
    </message>
    <message>
        <source>IO links</source>
        <translation>Collegamenti IO</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Non collegato</translation>
    </message>
    <message>
        <source>unknown thing</source>
        <translation>dispositivo sconosciuto</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Rimuovi collegamento</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Collega…</translation>
    </message>
    <message>
        <source>“%1” will no longer follow or drive the linked thing.</source>
        <translation>“%1” non seguirà né comanderà più il dispositivo collegato.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>No rule involves this thing.</source>
        <translation>Nessuna regola riguarda questo dispositivo.</translation>
    </message>
    <message>
        <source>New rule for this thing</source>
        <translation>Nuova regola per questo dispositivo</translation>
    </message>
    <message>
        <source>Logged by the server</source>
        <translation>Registrato dal server</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Stato: %1</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <translation>Evento: %1</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <translation>Azione: %1</translation>
    </message>
    <message>
        <source>%1 (inverted)</source>
        <translation>%1 (invertito)</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Caricamento delle regole…</translation>
    </message>
    <message>
        <source>Loading favourites…</source>
        <translation>Caricamento dei preferiti…</translation>
    </message>
    <message>
        <source>Loading IO links…</source>
        <translation>Caricamento dei collegamenti IO…</translation>
    </message>
</context>
<context>
    <name>ThingRoleEditor</name>
    <message>
        <source>A thing this server does not list</source>
        <translation>Un dispositivo che questo server non elenca</translation>
    </message>
    <message>
        <source>Remove from the zone</source>
        <translation>Rimuovi dalla zona</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>No other thing fits</source>
        <translation>Nessun altro dispositivo è adatto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>ThingSettingsPage</name>
    <message>
        <source>Thing settings</source>
        <translation>Impostazioni del dispositivo</translation>
    </message>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>La connessione al server si è interrotta. Questa pagina si chiude.</translation>
    </message>
    <message>
        <source>The thing is no longer there. This page closes.</source>
        <translation>Il dispositivo non c&apos;è più. Questa pagina si chiude.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>Applica impostazioni</translation>
    </message>
    <message>
        <source>Set up again</source>
        <translation>Riconfigura</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Set the thing up again with new parameters, or remove it from the server.</source>
        <translation>Riconfigura il dispositivo con nuovi parametri o rimuovilo dal server.</translation>
    </message>
    <message>
        <source>Remove thing</source>
        <translation>Rimuovi dispositivo</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>Rimuovere “%1” dal server?</translation>
    </message>
</context>
<context>
    <name>ThingTagsMenu</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Remove from “%1”</source>
        <translation>Rimuovi da “%1”</translation>
    </message>
    <message>
        <source>Add to “%1”</source>
        <translation>Aggiungi a “%1”</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Nuovo gruppo…</translation>
    </message>
    <message>
        <source>Loading favourites and groups…</source>
        <translation>Caricamento di preferiti e gruppi…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Chiedi di nuovo</translation>
    </message>
</context>
<context>
    <name>ThingTile</name>
    <message>
        <source>Thing not found</source>
        <translation>Dispositivo non trovato</translation>
    </message>
</context>
<context>
    <name>ThingsPage</name>
    <message>
        <source>Search things</source>
        <translation>Cerca dispositivi</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Configurazione non riuscita</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Loading things…</source>
        <translation>Caricamento dispositivi…</translation>
    </message>
    <message>
        <source>No thing matches the search and the filters.</source>
        <translation>Nessun dispositivo corrisponde alla ricerca e ai filtri.</translation>
    </message>
    <message>
        <source>This server has no things yet.</source>
        <translation>Questo server non ha ancora dispositivi.</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Aggiungi dispositivo</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s)</source>
        <translation>
            <numerusform>%n dispositivo</numerusform>
            <numerusform>%n dispositivi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileWizardPage</name>
    <message>
        <source>Add tile</source>
        <translation>Aggiungi riquadro</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Opens a thing&apos;s page</source>
        <translation>Apre la pagina di un dispositivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>A grid of further tiles</source>
        <translation>Una griglia di altri riquadri</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>A state&apos;s values over the last day</source>
        <translation>I valori di uno stato nell&apos;ultimo giorno</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Runs a rule&apos;s actions</source>
        <translation>Esegue le azioni di una regola</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Pagina web</translation>
    </message>
    <message>
        <source>A web address</source>
        <translation>Un indirizzo web</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>One value of a thing</source>
        <translation>Un valore di un dispositivo</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
    <message>
        <source>A sensor&apos;s values</source>
        <translation>I valori di un sensore</translation>
    </message>
    <message>
        <source>Other kind</source>
        <translation>Altro tipo</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Scegli un dispositivo</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Scegli uno stato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Nome della cartella</translation>
    </message>
    <message>
        <source>Choose a scene</source>
        <translation>Scegli uno scenario</translation>
    </message>
    <message>
        <source>No rule can be run by hand</source>
        <translation>Nessuna regola può essere avviata manualmente</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interattivo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>TimeItemDialog</name>
    <message>
        <source>Time span</source>
        <translation>Fascia oraria</translation>
    </message>
    <message>
        <source>Point in time</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Inizia alle</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Scegli un orario</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Nessuno: nessun topic finché non ne viene aggiunto uno qui.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Topic filter, for example home/#</source>
        <translation>Filtro topic, ad esempio home/#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>TransfersManager</name>
    <message>
        <source>The server stopped answering the transfer.</source>
        <translation>Il server ha smesso di rispondere al trasferimento.</translation>
    </message>
    <message>
        <source>Invalid download target.</source>
        <translation>Destinazione del download non valida.</translation>
    </message>
    <message>
        <source>Could not create the selected download directory.</source>
        <translation>Impossibile creare la cartella di download selezionata.</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>Preparazione del download…</translation>
    </message>
    <message>
        <source>Invalid upload source.</source>
        <translation>Origine del caricamento non valida.</translation>
    </message>
    <message>
        <source>The selected upload file could not be opened.</source>
        <translation>Impossibile aprire il file da caricare selezionato.</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Preparazione del caricamento…</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Il trasferimento è stato annullato.</translation>
    </message>
    <message>
        <source>The server rejected the download request.</source>
        <translation>Il server ha rifiutato la richiesta di download.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the download.</source>
        <translation>Il server non ha indicato la dimensione del download.</translation>
    </message>
    <message>
        <source>There is not enough free space for the download: it needs %1, and %2 are free.</source>
        <translation>Spazio libero insufficiente per il download: servono %1 e ne sono liberi %2.</translation>
    </message>
    <message>
        <source>The server rejected the upload request.</source>
        <translation>Il server ha rifiutato la richiesta di caricamento.</translation>
    </message>
    <message>
        <source>Failed to prepare the backup restore upload: %1</source>
        <translation>Impossibile preparare il caricamento per il ripristino del backup: %1</translation>
    </message>
    <message>
        <source>Could not open the selected upload file.</source>
        <translation>Impossibile aprire il file da caricare selezionato.</translation>
    </message>
    <message>
        <source>The server connection was lost.</source>
        <translation>La connessione al server si è interrotta.</translation>
    </message>
    <message>
        <source>Another transfer is already running.</source>
        <translation>È già in corso un altro trasferimento.</translation>
    </message>
    <message>
        <source>Not connected to a zintu server.</source>
        <translation>Non connesso a un server zintu.</translation>
    </message>
    <message>
        <source>The current connection does not support file transfers.</source>
        <translation>La connessione attuale non supporta il trasferimento di file.</translation>
    </message>
    <message>
        <source>Could not open the transfer connection.</source>
        <translation>Impossibile aprire la connessione di trasferimento.</translation>
    </message>
    <message>
        <source>Connecting transfer...</source>
        <translation>Connessione per il trasferimento…</translation>
    </message>
    <message>
        <source>The transfer connection was closed unexpectedly.</source>
        <translation>La connessione di trasferimento si è chiusa inaspettatamente.</translation>
    </message>
    <message>
        <source>The transfer connection reported an error.</source>
        <translation>La connessione di trasferimento ha segnalato un errore.</translation>
    </message>
    <message>
        <source>The transfer connection could not be secured.</source>
        <translation>Impossibile proteggere la connessione di trasferimento.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Trasferimento non riuscito.</translation>
    </message>
    <message>
        <source>The server sent a reply that no transfer command waits for.</source>
        <translation>Il server ha inviato una risposta che nessun comando di trasferimento attende.</translation>
    </message>
    <message>
        <source>Transfer connection is not available.</source>
        <translation>La connessione di trasferimento non è disponibile.</translation>
    </message>
    <message>
        <source>The server returned an unexpected transfer direction.</source>
        <translation>Il server ha restituito una direzione di trasferimento inattesa.</translation>
    </message>
    <message>
        <source>Upload source is not available.</source>
        <translation>L&apos;origine del caricamento non è disponibile.</translation>
    </message>
    <message>
        <source>Could not resume the upload file.</source>
        <translation>Impossibile riprendere il caricamento del file.</translation>
    </message>
    <message>
        <source>Resuming downloads is not supported yet.</source>
        <translation>La ripresa dei download non è ancora supportata.</translation>
    </message>
    <message>
        <source>The download does not match the announced size.</source>
        <translation>Il download non corrisponde alla dimensione annunciata.</translation>
    </message>
    <message>
        <source>Could not open the selected download target.</source>
        <translation>Impossibile aprire la destinazione del download selezionata.</translation>
    </message>
    <message>
        <source>Download target is not available.</source>
        <translation>La destinazione del download non è disponibile.</translation>
    </message>
    <message>
        <source>The server returned invalid download data.</source>
        <translation>Il server ha restituito dati di download non validi.</translation>
    </message>
    <message>
        <source>Could not write the downloaded data.</source>
        <translation>Impossibile scrivere i dati scaricati.</translation>
    </message>
    <message>
        <source>The server returned an empty download chunk.</source>
        <translation>Il server ha restituito un blocco di download vuoto.</translation>
    </message>
    <message>
        <source>The server did not confirm the uploaded data.</source>
        <translation>Il server non ha confermato i dati caricati.</translation>
    </message>
    <message>
        <source>Failed to read the upload file.</source>
        <translation>Impossibile leggere il file da caricare.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Caricamento di %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>Download di %1</translation>
    </message>
    <message>
        <source>Uploading %1 (%2%)</source>
        <translation>Caricamento di %1 (%2%)</translation>
    </message>
    <message>
        <source>Downloading %1 (%2%)</source>
        <translation>Download di %1 (%2%)</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>%1 %2 (new)</source>
        <translation>%1 %2 (nuovo)</translation>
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
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>questo server</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>The check could not be sent: the server is not connected.</source>
        <translation>Impossibile inviare la verifica: il server non è connesso.</translation>
    </message>
    <message>
        <source>The server restarts while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Il server si riavvia durante l&apos;installazione: questa app perde la connessione per un po&apos; e la ricarica potrebbe sospendersi finché il server non torna disponibile.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup”.</source>
        <translation>Il server non ha un backup recente? Annulla e creane prima uno con “Crea un backup”.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Install updates</source>
        <translation>Installa aggiornamenti</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Impossibile inviare l&apos;installazione: il server non è connesso.</translation>
    </message>
    <message>
        <source>Make a backup</source>
        <translation>Crea un backup</translation>
    </message>
    <message>
        <source>The backup could not be asked for: the server is not connected.</source>
        <translation>Impossibile richiedere il backup: il server non è connesso.</translation>
    </message>
    <message>
        <source>The server could not look for updates.</source>
        <translation>Il server non è riuscito a cercare aggiornamenti.</translation>
    </message>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Il server non ha avviato l&apos;installazione.</translation>
    </message>
    <message>
        <source>The backup was not made: %1</source>
        <translation>Backup non creato: %1</translation>
    </message>
    <message>
        <source>Failure adding repository.</source>
        <translation>Impossibile aggiungere il repository.</translation>
    </message>
    <message>
        <source>This server does not manage its updates.</source>
        <translation>Questo server non gestisce i propri aggiornamenti.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Installing updates… %1 %</source>
        <translation>Installazione aggiornamenti… %1 %</translation>
    </message>
    <message>
        <source>Installing updates…</source>
        <translation>Installazione aggiornamenti…</translation>
    </message>
    <message>
        <source>Looking for updates…</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>The server is up to date.</source>
        <translation>Il server è aggiornato.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Aggiorna tutto</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Verifica aggiornamenti…</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>È tutto aggiornato.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>The server has not told its version yet.</source>
        <translation>Il server non ha ancora indicato la sua versione.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installato</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Pacchetti</translation>
    </message>
    <message>
        <source>Search packages</source>
        <translation>Cerca pacchetti</translation>
    </message>
    <message>
        <source>Updates only</source>
        <translation>Solo aggiornamenti</translation>
    </message>
    <message>
        <source>No package matches the search.</source>
        <translation>Nessun pacchetto corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>No package has an update.</source>
        <translation>Nessun pacchetto ha aggiornamenti.</translation>
    </message>
    <message>
        <source>The server lists no packages.</source>
        <translation>Il server non elenca pacchetti.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Non installato</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>The server lists no repositories.</source>
        <translation>Il server non elenca repository.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usa %1</translation>
    </message>
    <message>
        <source>Stop using %1</source>
        <translation>Non usare più %1</translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s) on %1?</source>
        <translation>
            <numerusform>Installare %n aggiornamento su %1?</numerusform>
            <numerusform>Installare %n aggiornamenti su %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s)?</source>
        <translation>
            <numerusform>Installare %n aggiornamento?</numerusform>
            <numerusform>Installare %n aggiornamenti?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) available.</source>
        <translation>
            <numerusform>%n aggiornamento disponibile.</numerusform>
            <numerusform>%n aggiornamenti disponibili.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s)</source>
        <translation>
            <numerusform>%n aggiornamento</numerusform>
            <numerusform>%n aggiornamenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>New account</source>
        <translation>Nuovo account</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Account %1</translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation>Crea %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Permissions of %1</source>
        <translation>Autorizzazioni di %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Può</translation>
    </message>
    <message>
        <source>Administer the server</source>
        <translation>Amministrare il server</translation>
    </message>
    <message>
        <source>Control things</source>
        <translation>Controllare i dispositivi</translation>
    </message>
    <message>
        <source>Set up things</source>
        <translation>Configurare i dispositivi</translation>
    </message>
    <message>
        <source>Reach all things</source>
        <translation>Accedere a tutti i dispositivi</translation>
    </message>
    <message>
        <source>Run rules</source>
        <translation>Eseguire le regole</translation>
    </message>
    <message>
        <source>Set up rules</source>
        <translation>Configurare le regole</translation>
    </message>
    <message>
        <source>Things this account reaches</source>
        <translation>Dispositivi accessibili a questo account</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Change your own permissions</source>
        <translation>Modifica i tuoi permessi</translation>
    </message>
    <message>
        <source>Pages and controls that your new permissions do not allow disappear at once, and only an administrator can give them back.</source>
        <translation>Le pagine e i comandi non consentiti dai nuovi permessi scompaiono subito, e solo un amministratore può restituirli.</translation>
    </message>
    <message>
        <source>Change my permissions</source>
        <translation>Modifica i miei permessi</translation>
    </message>
    <message>
        <source>Search things</source>
        <translation>Cerca dispositivi</translation>
    </message>
</context>
<context>
    <name>UserManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Non è stato possibile caricare gli account.</translation>
    </message>
    <message>
        <source>Your account&apos;s details could not be loaded.</source>
        <translation>Non è stato possibile caricare i dati del tuo account.</translation>
    </message>
    <message>
        <source>The signed-in devices could not be loaded.</source>
        <translation>Non è stato possibile caricare i dispositivi connessi.</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Administrator</source>
        <translation>Amministratore</translation>
    </message>
    <message>
        <source>configures things</source>
        <translation>configura i dispositivi</translation>
    </message>
    <message>
        <source>controls things</source>
        <translation>controlla i dispositivi</translation>
    </message>
    <message>
        <source>all things</source>
        <translation>tutti i dispositivi</translation>
    </message>
    <message>
        <source>configures rules</source>
        <translation>configura le regole</translation>
    </message>
    <message>
        <source>runs rules</source>
        <translation>esegue le regole</translation>
    </message>
    <message>
        <source>No permissions</source>
        <translation>Nessuna autorizzazione</translation>
    </message>
    <message>
        <source>The server could not store “%1”. Try again later.</source>
        <translation>Il server non è riuscito a salvare “%1”. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The server does not accept this user name: “%1”.</source>
        <translation>Il server non accetta questo nome utente: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: an account with this name exists already.</source>
        <translation>“%1” non riuscito: esiste già un account con questo nome.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Il server non accetta questa password. Scegline una più lunga o più sicura.</translation>
    </message>
    <message>
        <source>“%1” failed: the server no longer knows this device.</source>
        <translation>“%1” non riuscito: il server non conosce più questo dispositivo.</translation>
    </message>
    <message>
        <source>You are not allowed to do this: “%1”.</source>
        <translation>Non hai l&apos;autorizzazione per farlo: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: the server does not accept this combination of permissions.</source>
        <translation>“%1” non riuscito: il server non accetta questa combinazione di autorizzazioni.</translation>
    </message>
    <message>
        <source>The server refused “%1” for a reason this program does not know.</source>
        <translation>Il server ha rifiutato “%1” per un motivo che questo programma non conosce.</translation>
    </message>
    <message numerus="yes">
        <source>reaches %n thing(s)</source>
        <translation>
            <numerusform>accede a %n dispositivo</numerusform>
            <numerusform>accede a %n dispositivi</numerusform>
        </translation>
    </message>
    <message>
        <source>No other account may administer the server. Without this right nobody could give it back: give it to another account first.</source>
        <translation>Nessun altro account può amministrare il server. Senza questo diritto nessuno potrebbe restituirlo: assegnalo prima a un altro account.</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Il tuo account</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Search by name, user name or e-mail</source>
        <translation>Cerca per nome, nome utente o e-mail</translation>
    </message>
    <message>
        <source>No account matches the search.</source>
        <translation>Nessun account corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Rimuovi account</translation>
    </message>
    <message>
        <source>Remove the account “%1”? Its devices are signed out.</source>
        <translation>Rimuovere l&apos;account “%1”? I suoi dispositivi verranno disconnessi.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Aggiungi account</translation>
    </message>
    <message>
        <source>Signed-in devices</source>
        <translation>Dispositivi connessi</translation>
    </message>
    <message>
        <source>No device is signed in with a token.</source>
        <translation>Nessun dispositivo ha effettuato l&apos;accesso con un token.</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <translation>%1 · dal %2</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Sign “%1” out? It has to sign in again.</source>
        <translation>Disconnettere “%1”? Dovrà accedere di nuovo.</translation>
    </message>
    <message>
        <source>Sign out %1</source>
        <translation>Disconnetti %1</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Ripeti la nuova password</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Le due password non coincidono.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>No device of yours is listed as signed in.</source>
        <translation>Nessuno dei tuoi dispositivi risulta aver effettuato l&apos;accesso.</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Wallbox</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Contatori</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostati</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Veicoli</translation>
    </message>
    <message>
        <source>Sockets</source>
        <translation>Prese</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Chiusure</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Pulsanti</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>The thing no longer exists.</source>
        <translation>Il dispositivo non esiste più.</translation>
    </message>
    <message>
        <source>The thing does not know this action.</source>
        <translation>Il dispositivo non conosce questa azione.</translation>
    </message>
    <message>
        <source>A value is missing.</source>
        <translation>Manca un valore.</translation>
    </message>
    <message>
        <source>A value is not valid.</source>
        <translation>Un valore non è valido.</translation>
    </message>
    <message>
        <source>The device is not reachable.</source>
        <translation>Il dispositivo non è raggiungibile.</translation>
    </message>
    <message>
        <source>The device reported a failure.</source>
        <translation>Il dispositivo ha segnalato un guasto.</translation>
    </message>
    <message>
        <source>The device refused the login.</source>
        <translation>Il dispositivo ha rifiutato l&apos;accesso.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Il dispositivo non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The action failed (error %1).</source>
        <translation>Azione non riuscita (errore %1).</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In ricarica</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>In scarica</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a span of time in two units</comment>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Irrigazione</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Ventilazione</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Robot per le pulizie</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Attivatori</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Lettori di impronte digitali</translation>
    </message>
</context>
<context>
    <name>WebSocketDialer</name>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request</source>
        <translation>L&apos;indirizzo del server ha risposto %1 alla richiesta WebSocket</translation>
    </message>
</context>
<context>
    <name>WebTile</name>
    <message>
        <source>Not a web address; this tile does not open it.</source>
        <translation>Non è un indirizzo web; questo riquadro non lo apre.</translation>
    </message>
    <message>
        <source>The page could not be loaded. Tap to try again.</source>
        <translation>Impossibile caricare la pagina. Tocca per riprovare.</translation>
    </message>
    <message>
        <source>Not opened: the page went on to an address that is no web page.</source>
        <translation>Non aperta: la pagina ha rimandato a un indirizzo che non è una pagina web.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Si apre nel browser</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>From the server&apos;s dashboard; not loaded yet. Tap to load this page.</source>
        <translation>Dalla dashboard del server; non ancora caricata. Tocca per caricare questa pagina.</translation>
    </message>
    <message>
        <source>The page went on to this address, which is not allowed yet. Tap to load it.</source>
        <translation>La pagina voleva passare a questo indirizzo, che non è ancora consentito. Tocca per caricarlo.</translation>
    </message>
</context>
<context>
    <name>WeekScheduleEditor</name>
    <message>
        <source>Schedule of %1</source>
        <translation>Programma di %1</translation>
    </message>
    <message>
        <source>Save the schedule</source>
        <translation>Salva il programma</translation>
    </message>
    <message>
        <source>The schedule was not sent: there is no connection, or a day with periods this program cannot show was changed.</source>
        <translation>Il programma non è stato inviato: non c&apos;è connessione, oppure è stato modificato un giorno con periodi che questo programma non può mostrare.</translation>
    </message>
    <message>
        <source>Add a period</source>
        <translation>Aggiungi un periodo</translation>
    </message>
    <message>
        <source>This day holds periods this program cannot show; they are kept as they are.</source>
        <translation>Questo giorno contiene periodi che questo programma non può mostrare; vengono mantenuti invariati.</translation>
    </message>
    <message>
        <source>Period on %1</source>
        <translation>Periodo di %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the schedule?</source>
        <translation>Salvare il programma?</translation>
    </message>
    <message>
        <source>The schedule has changes that are not saved.</source>
        <translation>Il programma contiene modifiche non salvate.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Resta</translation>
    </message>
</context>
<context>
    <name>WifiPasswordDialog</name>
    <message>
        <source>Open the access point %1</source>
        <translation>Apri l&apos;access point %1</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Connetti a %1</translation>
    </message>
    <message>
        <source>The request could not be sent: the server is not connected.</source>
        <translation>Impossibile inviare la richiesta: il server non è connesso.</translation>
    </message>
    <message>
        <source>Open an access point</source>
        <translation>Apri un access point</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Connetti a “%1”</translation>
    </message>
    <message>
        <source>Join a hidden network</source>
        <translation>Connetti a una rete nascosta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Nome della rete</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to open the access point. If this app reaches the server over that network, it loses the server until you join the access point.</source>
        <translation>Il server lascia la rete Wi-Fi attuale per aprire l&apos;access point. Se questa app raggiunge il server tramite quella rete, perde il server finché non ti connetti all&apos;access point.</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to join this one. If this app reaches the server over Wi-Fi, it may lose the server; if the new network cannot be joined, someone may need to be at the device.</source>
        <translation>Il server lascia la rete Wi-Fi attuale per connettersi a questa. Se questa app raggiunge il server tramite Wi-Fi, potrebbe perdere il server; se non è possibile connettersi alla nuova rete, potrebbe essere necessario che qualcuno intervenga di persona sul dispositivo.</translation>
    </message>
</context>
<context>
    <name>WiredDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>Impossibile inviare “%1”: il server non è connesso.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>Disconnettere %1?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Il server perde la connessione su %1. Se questa app raggiunge il server tramite essa, perde il server e potrebbe essere necessario che qualcuno intervenga di persona sul dispositivo per riconnetterlo.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>If this app reaches the server through %1, it may lose the server, and someone may have to be at the device to set it right.</source>
        <translation>Se questa app raggiunge il server tramite %1, potrebbe perdere il server e potrebbe essere necessario che qualcuno intervenga di persona sul dispositivo per correggerlo.</translation>
    </message>
    <message>
        <source>Cable plugged in</source>
        <translation>Cavo collegato</translation>
    </message>
    <message>
        <source>No cable</source>
        <translation>Nessun cavo</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Connect %1 automatically?</source>
        <translation>Connettere %1 automaticamente?</translation>
    </message>
    <message>
        <source>Connect automatically</source>
        <translation>Connetti automaticamente</translation>
    </message>
    <message>
        <source>%1 takes the address its network hands out, which may differ from the one it has now.</source>
        <translation>%1 assume l&apos;indirizzo assegnato dalla sua rete, che potrebbe essere diverso da quello attuale.</translation>
    </message>
    <message>
        <source>Manual…</source>
        <translation>Manuale…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Share %1?</source>
        <translation>Condividere %1?</translation>
    </message>
    <message>
        <source>%1 stops being a client of its network and hands out addresses of the server&apos;s own to the devices on it.</source>
        <translation>%1 smette di essere un client della sua rete e assegna ai dispositivi collegati indirizzi propri del server.</translation>
    </message>
</context>
<context>
    <name>WirelessConnectedPage</name>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>The server is on the network</source>
        <translation>Il server è in rete</translation>
    </message>
    <message>
        <source>It joined “%1” and has the address %2.</source>
        <translation>Si è connesso a “%1” e ha l&apos;indirizzo %2.</translation>
    </message>
    <message>
        <source>Looking for the server at %1 on this network…</source>
        <translation>Ricerca del server all&apos;indirizzo %1 in questa rete…</translation>
    </message>
</context>
<context>
    <name>WirelessDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>Impossibile inviare “%1”: il server non è connesso.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>Disconnettere %1?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Il server perde la connessione su %1. Se questa app raggiunge il server tramite essa, perde il server e potrebbe essere necessario che qualcuno intervenga di persona sul dispositivo per riconnetterlo.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Search networks</source>
        <translation>Cerca reti</translation>
    </message>
    <message>
        <source>Open an access point…</source>
        <translation>Apri un access point…</translation>
    </message>
    <message>
        <source>No networks found yet. Search to see the networks around the server.</source>
        <translation>Nessuna rete trovata finora. Avvia una ricerca per vedere le reti intorno al server.</translation>
    </message>
    <message>
        <source>Hidden network</source>
        <translation>Rete nascosta</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Ricerca delle reti…</translation>
    </message>
</context>
<context>
    <name>WirelessDevicesPage</name>
    <message>
        <source>Wireless setup</source>
        <translation>Configurazione wireless</translation>
    </message>
    <message>
        <source>Set up a new server</source>
        <translation>Configura un nuovo server</translation>
    </message>
    <message>
        <source>A new server has no network yet. Switch it on near this device: it is found over Bluetooth, then it joins your Wi-Fi.</source>
        <translation>Un nuovo server non ha ancora una rete. Accendilo vicino a questo dispositivo: viene trovato tramite Bluetooth e poi si connette al tuo Wi-Fi.</translation>
    </message>
    <message>
        <source>This device has no Bluetooth adapter that can be used. Setting up a new server&apos;s Wi-Fi needs Bluetooth.</source>
        <translation>Questo dispositivo non ha un adattatore Bluetooth utilizzabile. Per configurare il Wi-Fi di un nuovo server serve il Bluetooth.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off.</source>
        <translation>Il Bluetooth è disattivato.</translation>
    </message>
    <message>
        <source>Switch Bluetooth on</source>
        <translation>Attiva il Bluetooth</translation>
    </message>
    <message>
        <source>Location services are off. This system searches for Bluetooth devices only while they are on.</source>
        <translation>I servizi di localizzazione sono disattivati. Questo sistema cerca dispositivi Bluetooth solo quando sono attivi.</translation>
    </message>
    <message>
        <source>Searching for devices in set-up mode…</source>
        <translation>Ricerca di dispositivi in modalità configurazione…</translation>
    </message>
    <message>
        <source>Devices in set-up mode</source>
        <translation>Dispositivi in modalità configurazione</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>Dispositivo senza nome</translation>
    </message>
</context>
<context>
    <name>WirelessErrorPage</name>
    <message>
        <source>Bluetooth error</source>
        <translation>Errore Bluetooth</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Qualcosa è andato storto</translation>
    </message>
    <message>
        <source>An error happened in the Bluetooth connection. Please try again.</source>
        <translation>Si è verificato un errore nella connessione Bluetooth. Riprova.</translation>
    </message>
    <message>
        <source>Back to the devices</source>
        <translation>Torna ai dispositivi</translation>
    </message>
</context>
<context>
    <name>WirelessLinkPage</name>
    <message>
        <source>Connecting to the device</source>
        <translation>Connessione al dispositivo</translation>
    </message>
    <message>
        <source>Connecting over Bluetooth</source>
        <translation>Connessione tramite Bluetooth</translation>
    </message>
    <message>
        <source>Connecting to the device…</source>
        <translation>Connessione al dispositivo…</translation>
    </message>
    <message>
        <source>Reading the device and the networks it sees…</source>
        <translation>Lettura del dispositivo e delle reti che vede…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WirelessNetworksPage</name>
    <message>
        <source>Choose a Wi-Fi network</source>
        <translation>Scegli una rete Wi-Fi</translation>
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
        <translation>Il dispositivo è su “%1” all&apos;indirizzo %2.</translation>
    </message>
    <message>
        <source>Connect to this server</source>
        <translation>Connettiti a questo server</translation>
    </message>
    <message>
        <source>Wi-Fi networks the device sees</source>
        <translation>Reti Wi-Fi viste dal dispositivo</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Ricerca di reti…</translation>
    </message>
    <message>
        <source>Hidden WiFi</source>
        <translation>Wi-Fi nascosta</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Cerca di nuovo</translation>
    </message>
</context>
<context>
    <name>WirelessPasswordPage</name>
    <message>
        <source>Hidden WiFi</source>
        <translation>Wi-Fi nascosta</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Connetti a “%1”</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Nome della rete</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The password goes to the device over Bluetooth.</source>
        <translation>La password viene inviata al dispositivo tramite Bluetooth.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>WirelessSetupView</name>
    <message>
        <source>The device reported that this Wi-Fi step failed. Please try again.</source>
        <translation>Il dispositivo ha segnalato che questo passaggio Wi-Fi non è riuscito. Riprova.</translation>
    </message>
    <message>
        <source>The device could not join “%1”. Check the password and try again.</source>
        <translation>Il dispositivo non è riuscito a connettersi a “%1”. Controlla la password e riprova.</translation>
    </message>
    <message>
        <source>The device could not join the network.</source>
        <translation>Il dispositivo non è riuscito a connettersi alla rete.</translation>
    </message>
</context>
<context>
    <name>ZWaveAddNetworkPage</name>
    <message>
        <source>Add a Z-Wave network</source>
        <translation>Aggiungi una rete Z-Wave</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Aggiungi la rete</translation>
    </message>
    <message>
        <source>Serial port of the controller</source>
        <translation>Porta seriale del controller</translation>
    </message>
    <message>
        <source>The server offers no serial port for a Z-Wave controller.</source>
        <translation>Il server non offre alcuna porta seriale per un controller Z-Wave.</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Aggiunta in corso…</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Questo server non elenca le sue porte seriali.</translation>
    </message>
</context>
<context>
    <name>ZWaveManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Non è stato possibile caricare le porte seriali del server.</translation>
    </message>
    <message>
        <source>The Z-Wave networks could not be loaded.</source>
        <translation>Non è stato possibile caricare le reti Z-Wave.</translation>
    </message>
    <message>
        <source>The devices of this Z-Wave network could not be loaded.</source>
        <translation>Non è stato possibile caricare i dispositivi di questa rete Z-Wave.</translation>
    </message>
    <message>
        <source>Whether this server offers Z-Wave is not known.</source>
        <translation>Non si sa se questo server offre Z-Wave.</translation>
    </message>
</context>
<context>
    <name>ZWaveNetworkPage</name>
    <message>
        <source>Z-Wave network</source>
        <translation>Rete Z-Wave</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Smetti di attendere</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Questa rete non è più sul server.</translation>
    </message>
    <message>
        <source>%1 · home ID %2 · %3</source>
        <translation>%1 · home ID %2 · %3</translation>
    </message>
    <message>
        <source>Include a device</source>
        <translation>Includi un dispositivo</translation>
    </message>
    <message>
        <source>Start including a device</source>
        <translation>Avvia l&apos;inclusione di un dispositivo</translation>
    </message>
    <message>
        <source>Exclude a device</source>
        <translation>Escludi un dispositivo</translation>
    </message>
    <message>
        <source>Start excluding a device</source>
        <translation>Avvia l&apos;esclusione di un dispositivo</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Tutti i dispositivi sono connessi.</translation>
    </message>
    <message>
        <source>Search by name, product or maker</source>
        <translation>Cerca per nome, prodotto o produttore</translation>
    </message>
    <message>
        <source>No device has been included in this network yet. Include one with the button above.</source>
        <translation>In questa rete non è ancora stato incluso alcun dispositivo. Includine uno con il pulsante qui sopra.</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Nessun dispositivo corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Dispositivo %1</translation>
    </message>
    <message>
        <source>Remove %1 from the network? The device has failed and does not answer any more.</source>
        <translation>Rimuovere %1 dalla rete? Il dispositivo è guasto e non risponde più.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove failed device</source>
        <translation>Rimuovi dispositivo guasto</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>The network waits for a new device. Start the inclusion on the device, usually by pressing its button.</source>
        <translation>La rete attende un nuovo dispositivo. Avvia l&apos;inclusione sul dispositivo, di solito premendo il suo pulsante.</translation>
    </message>
    <message>
        <source>The network waits for a device to leave. Start the exclusion on the device, usually by pressing its button.</source>
        <translation>La rete attende che un dispositivo esca. Avvia l&apos;esclusione sul dispositivo, di solito premendo il suo pulsante.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n dispositivo disconnesso</numerusform>
            <numerusform>%n dispositivi disconnessi</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Caricamento dei dispositivi…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Questo server non elenca i dispositivi delle sue reti Z-Wave.</translation>
    </message>
</context>
<context>
    <name>ZWaveNodePage</name>
    <message>
        <source>Z-Wave device</source>
        <translation>Dispositivo Z-Wave</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Dispositivo %1</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Questo dispositivo non è più nella rete.</translation>
    </message>
    <message>
        <source>The controller is still setting up this device.</source>
        <translation>Il controller sta ancora configurando questo dispositivo.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>%1 (type %2, id %3)</source>
        <translation>%1 (tipo %2, ID %3)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>ID nodo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Qualità del collegamento</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Raggiungibile</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation>In sospensione</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Guasto</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Funzionalità</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Security mode</source>
        <translation>Modalità di sicurezza</translation>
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
        <translation>Questo server non offre Z-Wave.</translation>
    </message>
    <message>
        <source>There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller.</source>
        <translation>Non c&apos;è ancora una rete Z-Wave. Aggiungine una sulla porta seriale di un controller Z-Wave.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Rimuovi rete</translation>
    </message>
    <message>
        <source>Home ID</source>
        <translation>Home ID</translation>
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
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Aggiungi una rete</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset the controller of this network to factory settings? All devices leave the network and must be included again.</source>
        <translation>Ripristinare le impostazioni di fabbrica del controller di questa rete? Tutti i dispositivi escono dalla rete e dovranno essere inclusi di nuovo.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Reimposta la rete</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must be included in a new network again.</source>
        <translation>Rimuovere questa rete dal server? I suoi dispositivi dovranno essere inclusi di nuovo in una nuova rete.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Rimuovi la rete</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Caricamento dei dispositivi…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Questo server non elenca i dispositivi delle sue reti Z-Wave.</translation>
    </message>
</context>
<context>
    <name>ZWaveTexts</name>
    <message>
        <source>The controller is busy, or its serial port is in use already.</source>
        <translation>Il controller è occupato, oppure la sua porta seriale è già in uso.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Il server non conosce questa rete.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Il dispositivo non è in questa rete.</translation>
    </message>
    <message>
        <source>The controller did not answer in time.</source>
        <translation>Il controller non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The Z-Wave controller reported an error.</source>
        <translation>Il controller Z-Wave ha segnalato un errore.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Static controller</source>
        <translation>Controller statico</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Dispositivo finale</translation>
    </message>
    <message>
        <source>Routing end device</source>
        <translation>Dispositivo finale con routing</translation>
    </message>
    <message>
        <source>Central controller</source>
        <translation>Controller centrale</translation>
    </message>
    <message>
        <source>Sub-controller</source>
        <translation>Controller secondario</translation>
    </message>
    <message>
        <source>Portable controller</source>
        <translation>Controller portatile</translation>
    </message>
    <message>
        <source>Portable reporting controller</source>
        <translation>Controller portatile con segnalazione</translation>
    </message>
    <message>
        <source>Portable end device</source>
        <translation>Dispositivo finale portatile</translation>
    </message>
    <message>
        <source>Always-on end device</source>
        <translation>Dispositivo finale sempre attivo</translation>
    </message>
    <message>
        <source>Reporting sleeping end device</source>
        <translation>Dispositivo finale dormiente con segnalazione</translation>
    </message>
    <message>
        <source>Listening sleeping end device</source>
        <translation>Dispositivo finale dormiente in ascolto</translation>
    </message>
    <message>
        <source>Unknown device type</source>
        <translation>Tipo di dispositivo sconosciuto</translation>
    </message>
    <message>
        <source>Simple display</source>
        <translation>Display semplice</translation>
    </message>
    <message>
        <source>Door lock keypad</source>
        <translation>Tastierino serratura</translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation>Interruttore ventilatore</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Light dimmer switch</source>
        <translation>Dimmer per luci</translation>
    </message>
    <message>
        <source>On/off power switch</source>
        <translation>Interruttore on/off</translation>
    </message>
    <message>
        <source>Power strip</source>
        <translation>Ciabatta elettrica</translation>
    </message>
    <message>
        <source>Audio/video remote control</source>
        <translation>Telecomando audio/video</translation>
    </message>
    <message>
        <source>Multi-purpose remote control</source>
        <translation>Telecomando multifunzione</translation>
    </message>
    <message>
        <source>Simple remote control</source>
        <translation>Telecomando semplice</translation>
    </message>
    <message>
        <source>Key fob</source>
        <translation>Portachiavi telecomando</translation>
    </message>
    <message>
        <source>Notification sensor</source>
        <translation>Sensore di notifica</translation>
    </message>
    <message>
        <source>Smoke alarm</source>
        <translation>Rilevatore di fumo</translation>
    </message>
    <message>
        <source>Carbon monoxide alarm</source>
        <translation>Rilevatore di monossido di carbonio</translation>
    </message>
    <message>
        <source>Carbon dioxide alarm</source>
        <translation>Rilevatore di anidride carbonica</translation>
    </message>
    <message>
        <source>Heat alarm</source>
        <translation>Allarme calore</translation>
    </message>
    <message>
        <source>Water alarm</source>
        <translation>Allarme allagamento</translation>
    </message>
    <message>
        <source>Access control sensor</source>
        <translation>Sensore controllo accessi</translation>
    </message>
    <message>
        <source>Home security sensor</source>
        <translation>Sensore di sicurezza domestica</translation>
    </message>
    <message>
        <source>Power management sensor</source>
        <translation>Sensore gestione energia</translation>
    </message>
    <message>
        <source>System sensor</source>
        <translation>Sensore di sistema</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Allarme di emergenza</translation>
    </message>
    <message>
        <source>Clock sensor</source>
        <translation>Sensore orologio</translation>
    </message>
    <message>
        <source>Multi-device alarm sensor</source>
        <translation>Sensore di allarme multidispositivo</translation>
    </message>
    <message>
        <source>Multilevel sensor</source>
        <translation>Sensore multilivello</translation>
    </message>
    <message>
        <source>Air temperature sensor</source>
        <translation>Sensore temperatura aria</translation>
    </message>
    <message>
        <source>General purpose sensor</source>
        <translation>Sensore generico</translation>
    </message>
    <message>
        <source>Luminance sensor</source>
        <translation>Sensore di luminosità</translation>
    </message>
    <message>
        <source>Power sensor</source>
        <translation>Sensore di potenza</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Sensore di umidità</translation>
    </message>
    <message>
        <source>Velocity sensor</source>
        <translation>Sensore di velocità</translation>
    </message>
    <message>
        <source>Direction sensor</source>
        <translation>Sensore di direzione</translation>
    </message>
    <message>
        <source>Atmospheric pressure sensor</source>
        <translation>Sensore di pressione atmosferica</translation>
    </message>
    <message>
        <source>Barometric pressure sensor</source>
        <translation>Sensore di pressione barometrica</translation>
    </message>
    <message>
        <source>Solar radiation sensor</source>
        <translation>Sensore di radiazione solare</translation>
    </message>
    <message>
        <source>Dew point sensor</source>
        <translation>Sensore punto di rugiada</translation>
    </message>
    <message>
        <source>Rain rate sensor</source>
        <translation>Sensore intensità pioggia</translation>
    </message>
    <message>
        <source>Tide level sensor</source>
        <translation>Sensore livello marea</translation>
    </message>
    <message>
        <source>Weight sensor</source>
        <translation>Sensore di peso</translation>
    </message>
    <message>
        <source>Voltage sensor</source>
        <translation>Sensore di tensione</translation>
    </message>
    <message>
        <source>Current sensor</source>
        <translation>Sensore di corrente</translation>
    </message>
    <message>
        <source>Carbon dioxide level sensor</source>
        <translation>Sensore livello anidride carbonica</translation>
    </message>
    <message>
        <source>Air flow sensor</source>
        <translation>Sensore flusso d&apos;aria</translation>
    </message>
    <message>
        <source>Tank capacity sensor</source>
        <translation>Sensore capacità serbatoio</translation>
    </message>
    <message>
        <source>Distance sensor</source>
        <translation>Sensore di distanza</translation>
    </message>
    <message>
        <source>Angle position sensor</source>
        <translation>Sensore posizione angolare</translation>
    </message>
    <message>
        <source>Rotation sensor</source>
        <translation>Sensore di rotazione</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Sensore temperatura acqua</translation>
    </message>
    <message>
        <source>Soil temperature sensor</source>
        <translation>Sensore temperatura terreno</translation>
    </message>
    <message>
        <source>Seismic intensity sensor</source>
        <translation>Sensore intensità sismica</translation>
    </message>
    <message>
        <source>Seismic magnitude sensor</source>
        <translation>Sensore magnitudo sismica</translation>
    </message>
    <message>
        <source>Ultraviolet sensor</source>
        <translation>Sensore ultravioletti</translation>
    </message>
    <message>
        <source>Electrical resistivity sensor</source>
        <translation>Sensore resistività elettrica</translation>
    </message>
    <message>
        <source>Electrical conductivity sensor</source>
        <translation>Sensore conducibilità elettrica</translation>
    </message>
    <message>
        <source>Loudness sensor</source>
        <translation>Sensore di volume sonoro</translation>
    </message>
    <message>
        <source>Moisture sensor</source>
        <translation>Sensore umidità del terreno</translation>
    </message>
    <message>
        <source>Frequency sensor</source>
        <translation>Sensore di frequenza</translation>
    </message>
    <message>
        <source>Time sensor</source>
        <translation>Sensore di tempo</translation>
    </message>
    <message>
        <source>Target temperature sensor</source>
        <translation>Sensore temperatura desiderata</translation>
    </message>
    <message>
        <source>Multi-device sensor</source>
        <translation>Sensore multidispositivo</translation>
    </message>
    <message>
        <source>Set-top box</source>
        <translation>Decoder TV</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Sirena</translation>
    </message>
    <message>
        <source>Sub-energy meter</source>
        <translation>Sottocontatore di energia</translation>
    </message>
    <message>
        <source>Sub-system controller</source>
        <translation>Controller di sottosistema</translation>
    </message>
    <message>
        <source>HVAC thermostat</source>
        <translation>Termostato HVAC</translation>
    </message>
    <message>
        <source>Setback thermostat</source>
        <translation>Termostato con riduzione</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televisore</translation>
    </message>
    <message>
        <source>Open/close valve</source>
        <translation>Valvola apri/chiudi</translation>
    </message>
    <message>
        <source>Wall controller</source>
        <translation>Controller a parete</translation>
    </message>
    <message>
        <source>Whole-home meter</source>
        <translation>Contatore generale della casa</translation>
    </message>
    <message>
        <source>Window covering without position</source>
        <translation>Schermatura finestra senza posizione</translation>
    </message>
    <message>
        <source>Window covering, endpoint aware</source>
        <translation>Schermatura finestra, con endpoint</translation>
    </message>
    <message>
        <source>Window covering with position, endpoint aware</source>
        <translation>Schermatura finestra con posizione, con endpoint</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Primario</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>Secondario</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>static update controller</source>
        <translation>controller di aggiornamento statico</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>guasto</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>raggiungibile</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>non raggiungibile</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>in sospensione</translation>
    </message>
    <message>
        <source>link %1 %</source>
        <translation>collegamento %1 %</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Not secured</source>
        <translation>Non protetto</translation>
    </message>
    <message>
        <source>S2 Access Control</source>
        <translation>S2 Controllo accessi</translation>
    </message>
    <message>
        <source>S2 Authenticated</source>
        <translation>S2 Autenticato</translation>
    </message>
    <message>
        <source>S2 Unauthenticated</source>
        <translation>S2 Non autenticato</translation>
    </message>
    <message>
        <source>S0 (older security)</source>
        <translation>S0 (sicurezza precedente)</translation>
    </message>
    <message>
        <source>a security class this app does not know (%1)</source>
        <translation>una classe di sicurezza che questa app non conosce (%1)</translation>
    </message>
</context>
<context>
    <name>ZigbeeAddNetworkPage</name>
    <message>
        <source>Add a Zigbee network</source>
        <translation>Aggiungi una rete Zigbee</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Aggiungi la rete</translation>
    </message>
    <message>
        <source>Zigbee adapters</source>
        <translation>Adattatori Zigbee</translation>
    </message>
    <message>
        <source>No free Zigbee adapter was recognised on the server.</source>
        <translation>Sul server non è stato riconosciuto alcun adattatore Zigbee libero.</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Porte seriali</translation>
    </message>
    <message>
        <source>No other free serial port on the server.</source>
        <translation>Nessun&apos;altra porta seriale libera sul server.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Back-end</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Aggiunta in corso…</translation>
    </message>
    <message>
        <source>This server does not list its Zigbee adapters.</source>
        <translation>Questo server non elenca i suoi adattatori Zigbee.</translation>
    </message>
</context>
<context>
    <name>ZigbeeManager</name>
    <message>
        <source>The Zigbee adapters could not be loaded.</source>
        <translation>Non è stato possibile caricare gli adattatori Zigbee.</translation>
    </message>
    <message>
        <source>The Zigbee networks could not be loaded.</source>
        <translation>Non è stato possibile caricare le reti Zigbee.</translation>
    </message>
    <message>
        <source>The devices of this Zigbee network could not be loaded.</source>
        <translation>Non è stato possibile caricare i dispositivi di questa rete Zigbee.</translation>
    </message>
    <message>
        <source>The Zigbee back-ends of the server could not be loaded.</source>
        <translation>Non è stato possibile caricare i back-end Zigbee del server.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNetworkPage</name>
    <message>
        <source>Zigbee network</source>
        <translation>Rete Zigbee</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Questa rete non è più sul server.</translation>
    </message>
    <message>
        <source>%1 · channel %2 · PAN ID %3</source>
        <translation>%1 · canale %2 · PAN ID %3</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topologia</translation>
    </message>
    <message>
        <source>New devices cannot join now.</source>
        <translation>Al momento i nuovi dispositivi non possono unirsi.</translation>
    </message>
    <message>
        <source>Open for new devices</source>
        <translation>Apri ai nuovi dispositivi</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Prolunga</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Search by maker, model or address</source>
        <translation>Cerca per produttore, modello o indirizzo</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Nessun dispositivo corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>No device has joined this network yet.</source>
        <translation>Nessun dispositivo si è ancora unito a questa rete.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · last seen %4</source>
        <translation>%1 · %2 · collegamento %3 % · ultimo contatto %4</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>raggiungibile</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>non raggiungibile</translation>
    </message>
    <message>
        <source>Remove %1 from the network?</source>
        <translation>Rimuovere %1 dalla rete?</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Ripristino di fabbrica</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Rimuovi rete</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Rimuovi dispositivo</translation>
    </message>
    <message>
        <source>Remove the device</source>
        <translation>Rimuovi il dispositivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset this network to factory settings? All devices leave it and must join again.</source>
        <translation>Ripristinare le impostazioni di fabbrica di questa rete? Tutti i dispositivi ne escono e dovranno unirsi di nuovo.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Reimposta la rete</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must join a new network again.</source>
        <translation>Rimuovere questa rete dal server? I suoi dispositivi dovranno unirsi di nuovo a una nuova rete.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Rimuovi la rete</translation>
    </message>
    <message>
        <source>Open for %1 s</source>
        <translation>Aperta per %1 s</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Caricamento dei dispositivi…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Questo server non elenca i dispositivi delle sue reti Zigbee.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNodePage</name>
    <message>
        <source>Zigbee device</source>
        <translation>Dispositivo Zigbee</translation>
    </message>
    <message>
        <source>unknown device</source>
        <translation>dispositivo sconosciuto</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Questo dispositivo non è più nella rete.</translation>
    </message>
    <message>
        <source>IEEE address</source>
        <translation>Indirizzo IEEE</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Indirizzo di rete</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Raggiungibile</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Receiver on when idle</source>
        <translation>Ricevitore attivo a riposo</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Qualità del collegamento</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Ultimo contatto</translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Endpoint %1</translation>
    </message>
    <message>
        <source>Input clusters</source>
        <translation>Cluster di ingresso</translation>
    </message>
    <message>
        <source>Output clusters</source>
        <translation>Cluster di uscita</translation>
    </message>
    <message>
        <source>Bindings</source>
        <translation>Binding</translation>
    </message>
    <message>
        <source>This device is bound to nothing.</source>
        <translation>Questo dispositivo non ha binding.</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to group %3</source>
        <translation>%1 dell&apos;endpoint %2 al gruppo %3</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to %3, endpoint %4</source>
        <translation>%1 dell&apos;endpoint %2 a %3, endpoint %4</translation>
    </message>
    <message>
        <source>Remove binding</source>
        <translation>Rimuovi binding</translation>
    </message>
    <message>
        <source>Remove this binding? The device no longer controls its target directly.</source>
        <translation>Rimuovere questo binding? Il dispositivo non controllerà più direttamente la sua destinazione.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove the binding</source>
        <translation>Rimuovi il binding</translation>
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
        <translation>Collega a</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a group</source>
        <translation>un gruppo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Its endpoint</source>
        <translation>Il suo endpoint</translation>
    </message>
    <message>
        <source>This device reports no endpoints yet, so nothing can be bound to it.</source>
        <translation>Questo dispositivo non indica ancora alcun endpoint, quindi non è possibile collegarvi nulla.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Bind to group %1</source>
        <translation>Collega al gruppo %1</translation>
    </message>
    <message>
        <source>Bind to %1</source>
        <translation>Collega a %1</translation>
    </message>
    <message>
        <source>Neighbors</source>
        <translation>Vicini</translation>
    </message>
    <message>
        <source>No neighbors reported.</source>
        <translation>Nessun vicino segnalato.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · depth %4</source>
        <translation>%1 · %2 · collegamento %3 % · profondità %4</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>No routes reported.</source>
        <translation>Nessun percorso segnalato.</translation>
    </message>
    <message>
        <source>To %1 via %2 · %3</source>
        <translation>Verso %1 tramite %2 · %3</translation>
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
        <translation>Questo server non offre Zigbee.</translation>
    </message>
    <message>
        <source>There is no Zigbee network yet. Add one on a free adapter of the server.</source>
        <translation>Non c&apos;è ancora una rete Zigbee. Aggiungine una su un adattatore libero del server.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>PAN ID</source>
        <translation>PAN ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Back-end</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Porta seriale</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Tutti i dispositivi sono connessi.</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Aggiungi una rete</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n dispositivo disconnesso</numerusform>
            <numerusform>%n dispositivi disconnessi</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Caricamento dei dispositivi…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Questo server non elenca i dispositivi delle sue reti Zigbee.</translation>
    </message>
</context>
<context>
    <name>ZigbeeTexts</name>
    <message>
        <source>The adapter is not available on the server.</source>
        <translation>L&apos;adattatore non è disponibile sul server.</translation>
    </message>
    <message>
        <source>Another network already uses this adapter.</source>
        <translation>Un&apos;altra rete usa già questo adattatore.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Il server non conosce questa rete.</translation>
    </message>
    <message>
        <source>The network cannot be opened for that long.</source>
        <translation>La rete non può restare aperta così a lungo.</translation>
    </message>
    <message>
        <source>The network is offline.</source>
        <translation>La rete è offline.</translation>
    </message>
    <message>
        <source>The server does not know this backend.</source>
        <translation>Il server non conosce questo back-end.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Il dispositivo non è in questa rete.</translation>
    </message>
    <message>
        <source>The server does not allow this.</source>
        <translation>Il server non lo consente.</translation>
    </message>
    <message>
        <source>The adapter cannot use this channel.</source>
        <translation>L&apos;adattatore non può usare questo canale.</translation>
    </message>
    <message>
        <source>The Zigbee network reported an error.</source>
        <translation>La rete Zigbee ha segnalato un errore.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Il dispositivo non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Coordinator</source>
        <translation>Coordinatore</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Dispositivo finale</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Configurazione in corso</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurato</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Genitore</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Figlio</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Fratello</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Former child</source>
        <translation>Ex figlio</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Being discovered</source>
        <translation>In rilevamento</translation>
    </message>
    <message>
        <source>Discovery failed</source>
        <translation>Rilevamento non riuscito</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Being checked</source>
        <translation>In verifica</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Power configuration</source>
        <translation>Configurazione alimentazione</translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation>Temperatura del dispositivo</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scenari</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>On/Off</translation>
    </message>
    <message>
        <source>On/Off switch configuration</source>
        <translation>Configurazione interruttore on/off</translation>
    </message>
    <message>
        <source>Level control</source>
        <translation>Controllo livello</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Allarmi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Signal strength location</source>
        <translation>Localizzazione tramite intensità del segnale</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>Ingresso analogico</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>Uscita analogica</translation>
    </message>
    <message>
        <source>Analog value</source>
        <translation>Valore analogico</translation>
    </message>
    <message>
        <source>Binary input</source>
        <translation>Ingresso binario</translation>
    </message>
    <message>
        <source>Binary output</source>
        <translation>Uscita binaria</translation>
    </message>
    <message>
        <source>Binary value</source>
        <translation>Valore binario</translation>
    </message>
    <message>
        <source>Multistate input</source>
        <translation>Ingresso multistato</translation>
    </message>
    <message>
        <source>Multistate output</source>
        <translation>Uscita multistato</translation>
    </message>
    <message>
        <source>Multistate value</source>
        <translation>Valore multistato</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Messa in servizio</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Aggiornamento firmware</translation>
    </message>
    <message>
        <source>Poll control</source>
        <translation>Controllo polling</translation>
    </message>
    <message>
        <source>Shade configuration</source>
        <translation>Configurazione tenda</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>Serratura</translation>
    </message>
    <message>
        <source>Window covering</source>
        <translation>Schermatura finestra</translation>
    </message>
    <message>
        <source>Pump configuration and control</source>
        <translation>Configurazione e controllo pompa</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation>Termostato</translation>
    </message>
    <message>
        <source>Fan control</source>
        <translation>Controllo ventilatore</translation>
    </message>
    <message>
        <source>Dehumidification control</source>
        <translation>Controllo deumidificazione</translation>
    </message>
    <message>
        <source>Thermostat user interface</source>
        <translation>Interfaccia utente termostato</translation>
    </message>
    <message>
        <source>Color control</source>
        <translation>Controllo colore</translation>
    </message>
    <message>
        <source>Ballast configuration</source>
        <translation>Configurazione alimentatore</translation>
    </message>
    <message>
        <source>Illuminance measurement</source>
        <translation>Misura illuminamento</translation>
    </message>
    <message>
        <source>Illuminance level sensing</source>
        <translation>Rilevamento livello illuminamento</translation>
    </message>
    <message>
        <source>Temperature measurement</source>
        <translation>Misura temperatura</translation>
    </message>
    <message>
        <source>Pressure measurement</source>
        <translation>Misura pressione</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Misura flusso</translation>
    </message>
    <message>
        <source>Humidity measurement</source>
        <translation>Misura umidità</translation>
    </message>
    <message>
        <source>Occupancy sensing</source>
        <translation>Rilevamento presenza</translation>
    </message>
    <message>
        <source>Security zone</source>
        <translation>Zona di sicurezza</translation>
    </message>
    <message>
        <source>Security control panel</source>
        <translation>Pannello di controllo sicurezza</translation>
    </message>
    <message>
        <source>Warning device</source>
        <translation>Dispositivo di avviso</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Demand response and load control</source>
        <translation>Risposta alla domanda e controllo del carico</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Messaggistica</translation>
    </message>
    <message>
        <source>Tunneling</source>
        <translation>Tunneling</translation>
    </message>
    <message>
        <source>Key establishment</source>
        <translation>Scambio chiavi</translation>
    </message>
    <message>
        <source>Touchlink commissioning</source>
        <translation>Messa in servizio Touchlink</translation>
    </message>
    <message>
        <source>Appliance control</source>
        <translation>Controllo elettrodomestici</translation>
    </message>
    <message>
        <source>Appliance identification</source>
        <translation>Identificazione elettrodomestici</translation>
    </message>
    <message>
        <source>Appliance events and alerts</source>
        <translation>Eventi e avvisi elettrodomestici</translation>
    </message>
    <message>
        <source>Appliance statistics</source>
        <translation>Statistiche elettrodomestici</translation>
    </message>
    <message>
        <source>Electrical measurement</source>
        <translation>Misure elettriche</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Green Power</source>
        <translation>Green Power</translation>
    </message>
    <message>
        <source>Maker-specific</source>
        <translation>Specifico del produttore</translation>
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
        <translation>mai</translation>
    </message>
    <message>
        <source>Any channel</source>
        <translation>Qualsiasi canale</translation>
    </message>
    <message>
        <source>Light-link channels (11, 15, 20, 25)</source>
        <translation>Canali light-link (11, 15, 20, 25)</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canale %1</translation>
    </message>
</context>
<context>
    <name>ZigbeeTopologyPage</name>
    <message>
        <source>Network topology</source>
        <translation>Topologia di rete</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Questa rete non è più sul server.</translation>
    </message>
    <message>
        <source>The stronger the line between two devices, the better their link.</source>
        <translation>Più è spessa la linea tra due dispositivi, migliore è il loro collegamento.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message numerus="yes">
        <source>This network has %n device(s), too many to draw. The network&apos;s page lists them all.</source>
        <translation>
            <numerusform>Questa rete ha %n dispositivo, troppi da disegnare. La pagina della rete lo elenca.</numerusform>
            <numerusform>Questa rete ha %n dispositivi, troppi da disegnare. La pagina della rete li elenca tutti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Caricamento dei dispositivi…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Questo server non elenca i dispositivi delle sue reti Zigbee.</translation>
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
        <translation>Rimuovi server</translation>
    </message>
    <message>
        <source>Remove %1? Its login, pinned certificate and settings on this device are forgotten.</source>
        <translation>Rimuovere %1? I dati di accesso, il certificato memorizzato e le impostazioni su questo dispositivo verranno dimenticati.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>ZintuConfiguration</name>
    <message>
        <source>The server&apos;s configuration could not be loaded.</source>
        <translation>Non è stato possibile caricare la configurazione del server.</translation>
    </message>
    <message>
        <source>The MQTT broker&apos;s interfaces could not be loaded.</source>
        <translation>Non è stato possibile caricare le interfacce del broker MQTT.</translation>
    </message>
    <message>
        <source>The MQTT client policies could not be loaded.</source>
        <translation>Non è stato possibile caricare i criteri dei client MQTT.</translation>
    </message>
    <message>
        <source>The backups could not be listed.</source>
        <translation>Non è stato possibile elencare i backup.</translation>
    </message>
</context>
<context>
    <name>ZintuConnection</name>
    <message>
        <source>The proxy did not answer in time</source>
        <translation>Il proxy non ha risposto in tempo</translation>
    </message>
</context>
<context>
    <name>ZintuEnergy</name>
    <message>
        <source>The chargers&apos; settings could not be loaded.</source>
        <translation>Non è stato possibile caricare le impostazioni dei caricatori.</translation>
    </message>
    <message>
        <source>The charging schedules could not be loaded.</source>
        <translation>Non è stato possibile caricare le programmazioni di ricarica.</translation>
    </message>
    <message>
        <source>The spot-market providers could not be loaded.</source>
        <translation>Non è stato possibile caricare i fornitori del mercato spot.</translation>
    </message>
    <message>
        <source>The energy settings could not be loaded.</source>
        <translation>Non è stato possibile caricare le impostazioni dell&apos;energia.</translation>
    </message>
</context>
<context>
    <name>ZoneCard</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>ZonePage</name>
    <message>
        <source>Removed zone</source>
        <translation>Zona rimossa</translation>
    </message>
    <message>
        <source>a thing</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>The server removed this zone.</source>
        <translation>Il server ha rimosso questa zona.</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Temperature impostate</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Standby %1</source>
        <translation>Standby %1</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Forzatura</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Temperatura impostata</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Remove the override</source>
        <translation>Rimuovi la forzatura</translation>
    </message>
    <message>
        <source>Override the setpoint</source>
        <translation>Forza la temperatura</translation>
    </message>
    <message>
        <source>Override to %1</source>
        <translation>Forza a %1</translation>
    </message>
    <message>
        <source>Week schedule</source>
        <translation>Programma settimanale</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostati</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Valvole</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Sensori finestra</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>Sensori interni</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Sensori esterni</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
</context>
<context>
    <name>ZoneSummary</name>
    <message>
        <source>Setpoint now</source>
        <translation>Temperatura impostata ora</translation>
    </message>
    <message>
        <source>Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³</source>
        <translation>Umidità %1 % · VOC %2 · PM2.5 %3 µg/m³</translation>
    </message>
</context>
<context>
    <name>ZoneTexts</name>
    <message>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domenica</translation>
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
        <translation>Climatizzazione</translation>
    </message>
    <message>
        <source>New zone</source>
        <translation>Nuova zona</translation>
    </message>
    <message>
        <source>This server has no air-conditioning zones yet.</source>
        <translation>Questo server non ha ancora zone di climatizzazione.</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Rimuovi zona</translation>
    </message>
    <message>
        <source>Remove the zone “%1”? Its schedule and its assignments go with it.</source>
        <translation>Rimuovere la zona “%1”? Il suo programma e le sue assegnazioni verranno rimossi con essa.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>New zone %1</source>
        <translation>Nuova zona %1</translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation>Rinomina zona</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename to %1</source>
        <translation>Rinomina in %1</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n zona</numerusform>
            <numerusform>%n zone</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>description for accesscontroltemplates</name>
    <message>
        <source>Alert me on denied access attempts</source>
        <translation>Avvisami dei tentativi di accesso negati</translation>
    </message>
    <message>
        <source>Notify my about access</source>
        <translation>Avvisami degli accessi</translation>
    </message>
    <message>
        <source>Notify my about user access</source>
        <translation>Avvisami degli accessi degli utenti</translation>
    </message>
</context>
<context>
    <name>description for buttontemplates</name>
    <message>
        <source>Turn on lights</source>
        <translation>Accendi le luci</translation>
    </message>
    <message>
        <source>Turn off lights</source>
        <translation>Spegni le luci</translation>
    </message>
    <message>
        <source>Switch a light</source>
        <translation>Commuta una luce</translation>
    </message>
    <message>
        <source>Turn off all lights</source>
        <translation>Spegni tutte le luci</translation>
    </message>
</context>
<context>
    <name>description for daylightsensor</name>
    <message>
        <source>Turn on a light while it&apos;s dark outside</source>
        <translation>Accendi una luce quando fuori è buio</translation>
    </message>
    <message>
        <source>Turn on a light when it gets dark outside</source>
        <translation>Accendi una luce quando fuori fa buio</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Accendi tutte le luci quando fuori fa buio</translation>
    </message>
</context>
<context>
    <name>description for doorbellruletemplates</name>
    <message>
        <source>Alert on doorbell ring</source>
        <translation>Avviso quando suona il campanello</translation>
    </message>
</context>
<context>
    <name>description for irrigationtemplates</name>
    <message>
        <source>Schedule an irrigation</source>
        <translation>Pianifica un&apos;irrigazione</translation>
    </message>
</context>
<context>
    <name>description for lighttemplates</name>
    <message>
        <source>Wake up with light</source>
        <translation>Svegliati con la luce</translation>
    </message>
</context>
<context>
    <name>description for mediatemplates</name>
    <message>
        <source>Dim light while watching TV</source>
        <translation>Abbassa la luce mentre guardi la TV</translation>
    </message>
    <message>
        <source>Automatic night mode</source>
        <translation>Modalità notte automatica</translation>
    </message>
    <message>
        <source>Play/pause music by button press</source>
        <translation>Riproduci/metti in pausa la musica con un pulsante</translation>
    </message>
    <message>
        <source>Toggle mute by button press</source>
        <translation>Attiva/disattiva l&apos;audio con un pulsante</translation>
    </message>
    <message>
        <source>Increase volume by button press</source>
        <translation>Alza il volume con un pulsante</translation>
    </message>
    <message>
        <source>Decrease volume by button press</source>
        <translation>Abbassa il volume con un pulsante</translation>
    </message>
</context>
<context>
    <name>description for notificationtemplates</name>
    <message>
        <source>Notify me when a device runs out of battery</source>
        <translation>Avvisami quando la batteria di un dispositivo si scarica</translation>
    </message>
    <message>
        <source>Notify me when something dries out</source>
        <translation>Avvisami quando qualcosa si secca</translation>
    </message>
    <message>
        <source>Notify me when a thing gets disconnected</source>
        <translation>Avvisami quando un dispositivo si disconnette</translation>
    </message>
    <message>
        <source>Notify me when a thing connects</source>
        <translation>Avvisami quando un dispositivo si connette</translation>
    </message>
</context>
<context>
    <name>description for presencesensortemplates</name>
    <message>
        <source>Turn on something while being present</source>
        <translation>Accendi qualcosa mentre sei presente</translation>
    </message>
    <message>
        <source>Turn off something when leaving</source>
        <translation>Spegni qualcosa quando esci</translation>
    </message>
    <message>
        <source>Turn off everything when leaving</source>
        <translation>Spegni tutto quando esci</translation>
    </message>
    <message>
        <source>Turn off all lights when leaving</source>
        <translation>Spegni tutte le luci quando esci</translation>
    </message>
    <message>
        <source>Turn on something when arriving</source>
        <translation>Accendi qualcosa quando arrivi</translation>
    </message>
</context>
<context>
    <name>description for smartmetertemplates</name>
    <message>
        <source>Charge my car while producing energy</source>
        <translation>Ricarica l&apos;auto quando produco energia</translation>
    </message>
    <message>
        <source>Turn on heating while producing energy</source>
        <translation>Accendi il riscaldamento quando produco energia</translation>
    </message>
</context>
<context>
    <name>description for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation>Imposta la temperatura quando sono a casa</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for accesscontroltemplates</name>
    <message>
        <source>Denied access attempt on %0</source>
        <translation>Tentativo di accesso negato su %0</translation>
    </message>
    <message>
        <source>Access granted on %0</source>
        <translation>Accesso consentito su %0</translation>
    </message>
    <message>
        <source>Access granted to user on %0</source>
        <translation>Accesso consentito all&apos;utente su %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for buttontemplates</name>
    <message>
        <source>%0 turns on %1</source>
        <translation>%0 accende %1</translation>
    </message>
    <message>
        <source>%0 turns off %1</source>
        <translation>%0 spegne %1</translation>
    </message>
    <message>
        <source>%0 switches %1</source>
        <translation>%0 commuta %1</translation>
    </message>
    <message>
        <source>Turn off everything with %0</source>
        <translation>Spegni tutto con %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for daylightsensor</name>
    <message>
        <source>Turn on %1 while it&apos;s dark outside</source>
        <translation>Accendi %1 quando fuori è buio</translation>
    </message>
    <message>
        <source>Turn on %1 when it gets dark outside (%0)</source>
        <translation>Accendi %1 quando fuori fa buio (%0)</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Accendi tutte le luci quando fuori fa buio</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for doorbellruletemplates</name>
    <message>
        <source>Alert %1 when someone is at %0</source>
        <translation>Avvisa %1 quando qualcuno è a %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for irrigationtemplates</name>
    <message>
        <source>Schedule for %0</source>
        <translation>Programma per %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for lighttemplates</name>
    <message>
        <source>Wake up with %0</source>
        <translation>Svegliati con %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for mediatemplates</name>
    <message>
        <source>%0 dims %1 for movie time</source>
        <translation>%0 abbassa %1 per il film</translation>
    </message>
    <message>
        <source>Automatic night mode on %0</source>
        <translation>Modalità notte automatica su %0</translation>
    </message>
    <message>
        <source>%1 toggles play/pause on %0</source>
        <translation>%1 avvia/mette in pausa %0</translation>
    </message>
    <message>
        <source>%1 toggles mute on %0</source>
        <translation>%1 attiva/disattiva l&apos;audio di %0</translation>
    </message>
    <message>
        <source>%1 increases volume on %0</source>
        <translation>%1 alza il volume di %0</translation>
    </message>
    <message>
        <source>%1 decreases volume on %0</source>
        <translation>%1 abbassa il volume di %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for notificationtemplates</name>
    <message>
        <source>Low battery alert for %0</source>
        <translation>Avviso batteria scarica per %0</translation>
    </message>
    <message>
        <source>Notify %1 when %0 dries out</source>
        <translation>Avvisa %1 quando %0 si secca</translation>
    </message>
    <message>
        <source>Disconnect alert for %0</source>
        <translation>Avviso di disconnessione per %0</translation>
    </message>
    <message>
        <source>Connection notification for %0</source>
        <translation>Notifica di connessione per %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for presencesensortemplates</name>
    <message>
        <source>Turn on %1 while %0 reports presence</source>
        <translation>Accendi %1 mentre %0 rileva presenza</translation>
    </message>
    <message>
        <source>Turn off %1 when %0 reports leaving</source>
        <translation>Spegni %1 quando %0 rileva un&apos;uscita</translation>
    </message>
    <message>
        <source>Turn off everything when %0 reports leaving</source>
        <translation>Spegni tutto quando %0 rileva un&apos;uscita</translation>
    </message>
    <message>
        <source>Turn off all lights when %0 reports leaving</source>
        <translation>Spegni tutte le luci quando %0 rileva un&apos;uscita</translation>
    </message>
    <message>
        <source>Turn on %1 when %0 reports arriving</source>
        <translation>Accendi %1 quando %0 rileva un arrivo</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for smartmetertemplates</name>
    <message>
        <source>Smart car charging</source>
        <translation>Ricarica intelligente dell&apos;auto</translation>
    </message>
    <message>
        <source>Smart heating</source>
        <translation>Riscaldamento intelligente</translation>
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
        <translation>Imposta la temperatura quando sono a casa</translation>
    </message>
</context>
</TS>
