<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ActionDialog</name>
    <message>
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>AddThingWizard</name>
    <message>
        <source>Set up again</source>
        <translation>Yeniden kur</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Cihaz ekle</translation>
    </message>
    <message>
        <source>The thing is set up again.</source>
        <translation>Cihaz yeniden kuruldu.</translation>
    </message>
    <message>
        <source>The thing has been added.</source>
        <translation>Cihaz eklendi.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. The set-up did not finish.</source>
        <translation>Sunucu bağlantısı kesildi. Kurulum tamamlanmadı.</translation>
    </message>
    <message>
        <source>The server did not take the request.</source>
        <translation>Sunucu isteği kabul etmedi.</translation>
    </message>
    <message>
        <source>This kind of pairing is not supported by this app.</source>
        <translation>Bu eşleştirme türü bu uygulama tarafından desteklenmiyor.</translation>
    </message>
    <message>
        <source>Search by type or maker</source>
        <translation>Türe veya üreticiye göre ara</translation>
    </message>
    <message>
        <source>No type of thing matches.</source>
        <translation>Eşleşen cihaz türü yok.</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Yeniden ara</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Enter by hand</source>
        <translation>Elle gir</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>No new device was found.</source>
        <translation>Yeni cihaz bulunamadı.</translation>
    </message>
    <message>
        <source>%1, found by the server</source>
        <translation>%1, sunucu tarafından bulundu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Eşleştir</translation>
    </message>
    <message>
        <source>Pairing…</source>
        <translation>Eşleştiriliyor…</translation>
    </message>
    <message>
        <source>Waiting for the server…</source>
        <translation>Sunucu bekleniyor…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>The set-up failed</source>
        <translation>Kurulum başarısız oldu</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The pairing was canceled.</source>
        <translation>Eşleştirme iptal edildi.</translation>
    </message>
</context>
<context>
    <name>AirConditioningManager</name>
    <message>
        <source>The zones could not be loaded.</source>
        <translation>Bölgeler yüklenemedi.</translation>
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
        <translation>Manuel ayar yok</translation>
    </message>
    <message>
        <source>For a number of minutes</source>
        <translation>Belirli bir süre (dakika)</translation>
    </message>
    <message>
        <source>Until changed</source>
        <translation>Değiştirilene kadar</translation>
    </message>
    <message>
        <source>Until the next event</source>
        <translation>Sonraki olaya kadar</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>No override: the schedule and the standby setpoint apply.</source>
        <translation>Manuel ayar yok: zaman planı ve bekleme sıcaklığı geçerlidir.</translation>
    </message>
    <message>
        <source>%1 until %2</source>
        <translation>%1, bitiş: %2</translation>
    </message>
    <message>
        <source>%1 until changed</source>
        <translation>%1, değiştirilene kadar</translation>
    </message>
    <message>
        <source>%1 until the next event</source>
        <translation>%1, sonraki olaya kadar</translation>
    </message>
    <message>
        <source>An override the program does not know</source>
        <translation>Uygulamanın tanımadığı bir manuel ayar</translation>
    </message>
    <message>
        <source>Schedule active</source>
        <translation>Zaman planı etkin</translation>
    </message>
    <message>
        <source>Override active</source>
        <translation>Manuel ayar etkin</translation>
    </message>
    <message>
        <source>Window open</source>
        <translation>Pencere açık</translation>
    </message>
    <message>
        <source>Bad air</source>
        <translation>Kötü hava kalitesi</translation>
    </message>
    <message>
        <source>High humidity</source>
        <translation>Yüksek nem</translation>
    </message>
    <message>
        <source>the server does not know this zone.</source>
        <translation>sunucu bu bölgeyi tanımıyor.</translation>
    </message>
    <message>
        <source>a time of the schedule is not valid.</source>
        <translation>zaman planındaki bir saat geçerli değil.</translation>
    </message>
    <message>
        <source>the server does not know one of the things.</source>
        <translation>sunucu cihazlardan birini tanımıyor.</translation>
    </message>
    <message>
        <source>a thing cannot take this role.</source>
        <translation>bir cihaz bu rolü üstlenemez.</translation>
    </message>
    <message>
        <source>the server gave an error the program does not know.</source>
        <translation>sunucu, uygulamanın tanımadığı bir hata verdi.</translation>
    </message>
</context>
<context>
    <name>BackupFilePage</name>
    <message>
        <source>Backup</source>
        <translation>Yedek</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arşiv</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Server version</source>
        <translation>Sunucu sürümü</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>A restore replaces the server&apos;s configuration with this backup; the server reboots once it has finished.</source>
        <translation>Geri yükleme, sunucunun yapılandırmasını bu yedekle değiştirir; işlem bitince sunucu yeniden başlar.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Sunucu, %1 adlı yedekten geri yüklensin mi? Geri yükleme bitince sunucu yeniden başlar.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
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
        <translation>değerlerden biri geçerli değil.</translation>
    </message>
    <message>
        <source>the server has no such backup.</source>
        <translation>sunucuda böyle bir yedek yok.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>ayarlar geçerli değil.</translation>
    </message>
    <message>
        <source>the server gave a reason this program does not know.</source>
        <translation>sunucu, uygulamanın tanımadığı bir neden bildirdi.</translation>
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
            <numerusform>%n bayt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupUploadCheck</name>
    <message>
        <source>Choose the backup file on this device.</source>
        <translation>Bu cihazdaki yedek dosyasını seçin.</translation>
    </message>
    <message>
        <source>There is no such file on this device.</source>
        <translation>Bu cihazda böyle bir dosya yok.</translation>
    </message>
    <message>
        <source>This is a folder, not a backup file.</source>
        <translation>Bu bir klasör, yedek dosyası değil.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>The file is empty: it is no backup.</source>
        <translation>Dosya boş: bu bir yedek değil.</translation>
    </message>
    <message>
        <source>The file is too small to be a backup.</source>
        <translation>Dosya, yedek olamayacak kadar küçük.</translation>
    </message>
    <message>
        <source>The file is larger than any backup of a server.</source>
        <translation>Dosya, herhangi bir sunucu yedeğinden daha büyük.</translation>
    </message>
    <message>
        <source>The file is no backup of a server: a backup is a compressed archive (.tar.gz).</source>
        <translation>Dosya bir sunucu yedeği değil: yedek, sıkıştırılmış bir arşivdir (.tar.gz).</translation>
    </message>
</context>
<context>
    <name>BackupsPage</name>
    <message>
        <source>Backups</source>
        <translation>Yedekler</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Every two days</source>
        <translation>İki günde bir</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Her hafta</translation>
    </message>
    <message>
        <source>Every 30 days</source>
        <translation>30 günde bir</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Save the backup settings</source>
        <translation>Yedekleme ayarlarını kaydet</translation>
    </message>
    <message>
        <source>Create a backup</source>
        <translation>Yedek oluştur</translation>
    </message>
    <message>
        <source>Create and download a backup</source>
        <translation>Yedek oluştur ve indir</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>İndir: %1</translation>
    </message>
    <message>
        <source>Restore %1</source>
        <translation>Geri yükle: %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Sil: %1</translation>
    </message>
    <message>
        <source>The server offered no download.</source>
        <translation>Sunucu indirme sunmadı.</translation>
    </message>
    <message>
        <source>Restore the server?</source>
        <translation>Sunucu geri yüklensin mi?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Delete the backup?</source>
        <translation>Yedek silinsin mi?</translation>
    </message>
    <message>
        <source>Delete %1 from the server? It cannot be restored afterwards, and unless a copy is kept elsewhere, this state of the home is gone for good.</source>
        <translation>%1 adlı yedek sunucudan silinsin mi? Sonradan geri getirilemez; başka bir yerde kopyası yoksa evin bu durumu kalıcı olarak kaybolur.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The backup was saved as %1.</source>
        <translation>Yedek şu adla kaydedildi: %1.</translation>
    </message>
    <message>
        <source>%1 was uploaded. The server will reboot once the restore has finished.</source>
        <translation>%1 yüklendi. Geri yükleme bitince sunucu yeniden başlayacak.</translation>
    </message>
    <message>
        <source>%2 is %1 large. Download it to this device all the same?</source>
        <translation>%2 dosyasının boyutu %1. Yine de bu cihaza indirilsin mi?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Backups on the server</source>
        <translation>Sunucudaki yedekler</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Yedek oluştur</translation>
    </message>
    <message>
        <source>Create and download</source>
        <translation>Oluştur ve indir</translation>
    </message>
    <message>
        <source>Downloads are saved in this folder of this device:</source>
        <translation>İndirilenler bu cihazdaki şu klasöre kaydedilir:</translation>
    </message>
    <message>
        <source>Folder for downloads</source>
        <translation>İndirme klasörü</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Filter by name or server version</source>
        <translation>Ada veya sunucu sürümüne göre filtrele</translation>
    </message>
    <message>
        <source>No backup matches the filter.</source>
        <translation>Filtreyle eşleşen yedek yok.</translation>
    </message>
    <message>
        <source>The server keeps no backups.</source>
        <translation>Sunucuda yedek tutulmuyor.</translation>
    </message>
    <message>
        <source>Restore from a file</source>
        <translation>Dosyadan geri yükle</translation>
    </message>
    <message>
        <source>Backup file on this device</source>
        <translation>Bu cihazdaki yedek dosyası</translation>
    </message>
    <message>
        <source>Upload and restore</source>
        <translation>Yükle ve geri yükle</translation>
    </message>
    <message>
        <source>Restore the server from %1? The server reboots once the restore has finished.</source>
        <translation>Sunucu, %1 adlı yedekten geri yüklensin mi? Geri yükleme bitince sunucu yeniden başlar.</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Otomatik yedekler</translation>
    </message>
    <message>
        <source>Make backups automatically</source>
        <translation>Otomatik yedek al</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>Hours between backups</source>
        <translation>Yedekler arası süre (saat)</translation>
    </message>
    <message>
        <source>Backups to keep</source>
        <translation>Saklanacak yedek sayısı</translation>
    </message>
    <message>
        <source>Folder on the server</source>
        <translation>Sunucudaki klasör</translation>
    </message>
    <message>
        <source>For example /var/lib/backups</source>
        <translation>Örneğin /var/lib/backups</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Ayarları kaydet</translation>
    </message>
    <message>
        <source>Download a large backup?</source>
        <translation>Büyük yedek indirilsin mi?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Backup file to restore</source>
        <translation>Geri yüklenecek yedek dosyası</translation>
    </message>
</context>
<context>
    <name>BarSeriesAdapter</name>
    <message>
        <source>The values of this period could not be fetched.</source>
        <translation>Bu dönemin değerleri alınamadı.</translation>
    </message>
    <message>
        <source>Values before %1 %2 could not be fetched and are missing from the bars.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>%1 %2 öncesindeki değerler alınamadı ve çubuklarda eksik.</translation>
    </message>
</context>
<context>
    <name>BoolSeriesAdapter</name>
    <message>
        <source>Changes before %1 %2 are not shown.</source>
        <extracomment>%1 is a day without its year, %2 a time of that day.</extracomment>
        <translation>%1 %2 öncesindeki değişiklikler gösterilmiyor.</translation>
    </message>
</context>
<context>
    <name>CertificateDialog</name>
    <message>
        <source>Trust this server&apos;s certificate?</source>
        <translation>Bu sunucunun sertifikasına güvenilsin mi?</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed</source>
        <translation>Sunucunun sertifikası değişti</translation>
    </message>
    <message>
        <source>Don&apos;t connect</source>
        <translation>Bağlanma</translation>
    </message>
    <message>
        <source>Trust and connect</source>
        <translation>Güven ve bağlan</translation>
    </message>
    <message>
        <source>This device cannot vouch for this certificate. %1</source>
        <translation>Bu cihaz bu sertifikayı doğrulayamıyor. %1</translation>
    </message>
    <message>
        <source>Compare the fingerprint with the one shown on the server before you trust it. Trusting it remembers this certificate for this server.</source>
        <translation>Güvenmeden önce parmak izini sunucuda gösterilenle karşılaştırın. Güvendiğinizde bu sertifika bu sunucu için hatırlanır.</translation>
    </message>
    <message>
        <source>This program has signed in to this server before, but has not yet seen its certificate. Compare the fingerprint with the one shown on the server before you trust it: only then is your sign-in sent.</source>
        <translation>Bu uygulama bu sunucuda daha önce oturum açtı, ancak sertifikasını henüz görmedi. Güvenmeden önce parmak izini sunucuda gösterilenle karşılaştırın: oturum bilgileriniz ancak o zaman gönderilir.</translation>
    </message>
    <message>
        <source>This can happen after the server was reinstalled. It can also mean that someone is listening in. Compare the fingerprint with the one shown on the server before you trust it.</source>
        <translation>Bu, sunucu yeniden kurulduktan sonra olabilir. Birinin bağlantıyı dinlediği anlamına da gelebilir. Güvenmeden önce parmak izini sunucuda gösterilenle karşılaştırın.</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint</source>
        <translation>SHA-256 parmak izi</translation>
    </message>
    <message>
        <source>Server: %1, at %2</source>
        <translation>Sunucu: %1, %2 adresinde</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Sunucu: %1</translation>
    </message>
    <message>
        <source>Server at %1</source>
        <translation>%1 adresindeki sunucu</translation>
    </message>
    <message>
        <source>Issued by (the authority that signed this certificate):</source>
        <translation>Veren (bu sertifikayı imzalayan sertifika yetkilisi):</translation>
    </message>
</context>
<context>
    <name>CertificateTrust</name>
    <message>
        <source>It expired on %1.</source>
        <translation>Süresi şu tarihte doldu: %1.</translation>
    </message>
    <message>
        <source>It is not valid before %1.</source>
        <translation>Şu tarihten önce geçerli değil: %1.</translation>
    </message>
    <message>
        <source>It was issued by a certificate authority this device does not know.</source>
        <translation>Bu cihazın tanımadığı bir sertifika yetkilisi tarafından verilmiş.</translation>
    </message>
    <message>
        <source>This device&apos;s clock says it is %1.</source>
        <translation>Bu cihazın saatine göre şu an: %1.</translation>
    </message>
</context>
<context>
    <name>ChargerCard</name>
    <message>
        <source>Normal charging</source>
        <translation>Normal şarj</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Eko şarj</translation>
    </message>
    <message>
        <source>Eco charging, ready by %1</source>
        <translation>Eko şarj, hazır olma: %1</translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Şarjı durdur</translation>
    </message>
    <message>
        <source>Ready by</source>
        <translation>Hazır olma zamanı</translation>
    </message>
    <message>
        <source>The server keeps no charging configuration for this charger.</source>
        <translation>Sunucuda bu şarj cihazı için şarj yapılandırması yok.</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Target %1 %</source>
        <translation>Hedef %%1</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Saat seçin</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — geçmişte</translation>
    </message>
    <message>
        <source>Used in “%1”</source>
        <translation>“%1” içinde kullanılıyor</translation>
    </message>
    <message>
        <source>Spot market</source>
        <translation>Spot piyasa</translation>
    </message>
    <message>
        <source>Spot-market share %1 %</source>
        <translation>Spot piyasa payı %%1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Resume charging</source>
        <translation>Şarja devam et</translation>
    </message>
</context>
<context>
    <name>ChargerPanel</name>
    <message>
        <source>The charger is not available</source>
        <translation>Şarj cihazı kullanılamıyor</translation>
    </message>
    <message>
        <source>Please make sure the charger is connected and reachable.</source>
        <translation>Lütfen şarj cihazının bağlı ve erişilebilir olduğundan emin olun.</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Atanmış araç yok</translation>
    </message>
    <message>
        <source>The eco mode is only available if there is a car assigned to the charger. Assign an existing car to the charger or add a new one.</source>
        <translation>Eko mod yalnızca şarj cihazına bir araç atanmışsa kullanılabilir. Şarj cihazına mevcut bir aracı atayın veya yeni bir araç ekleyin.</translation>
    </message>
    <message>
        <source>Overload protection is active</source>
        <translation>Aşırı yük koruması etkin</translation>
    </message>
    <message>
        <source>One or more phases have reached the limit and charging has been throttled.</source>
        <translation>Bir veya daha fazla faz sınıra ulaştı ve şarj gücü düşürüldü.</translation>
    </message>
    <message>
        <source>Car not plugged in</source>
        <translation>Araç takılı değil</translation>
    </message>
    <message>
        <source>The car is currently not plugged into the charger.</source>
        <translation>Araç şu anda şarj cihazına takılı değil.</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Şarj hedefine ulaşıldı</translation>
    </message>
    <message>
        <source>Continue charging has been disabled in the charger settings.</source>
        <translation>Şarja devam etme, şarj cihazı ayarlarında kapatıldı.</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Şarj modu %1 boyunca kilitli</translation>
    </message>
    <message>
        <source>To avoid frequent charging interruptions, the current charging mode is fixed.

Background: Some vehicles classify the energy source as unreliable in the event of frequent interruptions and block the charging process.</source>
        <translation>Şarjın sık sık kesilmesini önlemek için mevcut şarj modu sabitlendi.

Arka plan: Bazı araçlar sık kesintilerde enerji kaynağını güvenilmez sayar ve şarjı engeller.</translation>
    </message>
    <message>
        <source>Unreachable charging target</source>
        <translation>Şarj hedefine ulaşılamıyor</translation>
    </message>
    <message>
        <source>It is not possible to reach the desired target in time. It would take additional %1 to reach the desired target.</source>
        <translation>İstenen hedefe zamanında ulaşmak mümkün değil. Hedefe ulaşmak için %1 daha gerekir.</translation>
    </message>
    <message>
        <source>Prioritizing home storage</source>
        <translation>Ev bataryasına öncelik veriliyor</translation>
    </message>
    <message>
        <source>Home storage is at %1%. %2% remain until the configured storage priority limit of %3% is reached.</source>
        <translation>Ev bataryası %%1 seviyesinde. Ayarlanan %%3 depolama öncelik sınırına ulaşmak için %%2 kaldı.</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Fazla enerji bekleniyor</translation>
    </message>
    <message>
        <source>Vehicle charging will start when enough surplus energy is available.</source>
        <translation>Yeterli fazla enerji olduğunda araç şarjı başlayacak.</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Ucuz enerji bekleniyor</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for the next cheaper spot market window from %1 to %2.</source>
        <translation>Araç şarjı, spot piyasadaki bir sonraki daha ucuz zaman aralığına planlandı: %1 – %2.</translation>
    </message>
    <message>
        <source>Waiting for target time</source>
        <translation>Hedef zaman bekleniyor</translation>
    </message>
    <message>
        <source>Vehicle charging will start at %1, the latest planned time to meet the configured target.</source>
        <translation>Araç şarjı, ayarlanan hedefe ulaşmak için planlanan en geç zamanda başlayacak: %1.</translation>
    </message>
    <message>
        <source>Vehicle status unavailable</source>
        <translation>Araç durumu alınamıyor</translation>
    </message>
    <message>
        <source>The energy manager cannot determine the current vehicle charging status.</source>
        <translation>Enerji yöneticisi aracın mevcut şarj durumunu belirleyemiyor.</translation>
    </message>
    <message>
        <source>Waiting for phase limit</source>
        <translation>Faz sınırı bekleniyor</translation>
    </message>
    <message>
        <source>Charging is paused because the configured phase power limit does not allow the minimum charging current.</source>
        <translation>Ayarlanan faz gücü sınırı en düşük şarj akımına izin vermediği için şarj duraklatıldı.</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Fazla enerjiyle şarj</translation>
    </message>
    <message>
        <source>The car is currently charging using surplus energy.</source>
        <translation>Araç şu anda fazla enerjiyle şarj oluyor.</translation>
    </message>
    <message>
        <source>Charging from spot market</source>
        <translation>Spot piyasadan şarj</translation>
    </message>
    <message>
        <source>The car is currently charging from cheap spot market energy.</source>
        <translation>Araç şu anda spot piyasadan ucuz enerjiyle şarj oluyor.</translation>
    </message>
    <message>
        <source>Forced charging</source>
        <translation>Zorunlu şarj</translation>
    </message>
    <message>
        <source>Charging as fast as possible in order to meet the charging target in time.</source>
        <translation>Şarj hedefine zamanında ulaşmak için mümkün olan en hızlı şekilde şarj ediliyor.</translation>
    </message>
    <message>
        <source>Surplus available</source>
        <translation>Fazla enerji var</translation>
    </message>
    <message>
        <source>Charging is recommended.</source>
        <translation>Şarj önerilir.</translation>
    </message>
    <message>
        <source>Cheap energy price</source>
        <translation>Ucuz enerji fiyatı</translation>
    </message>
</context>
<context>
    <name>ChargerPanelInfosProxy</name>
    <message>
        <source>Overload protection is active (%1%)</source>
        <translation>Aşırı yük koruması etkin (%%1)</translation>
    </message>
    <message>
        <source>Throttle level is %1%. 100% means charging is reduced to minimum or switched off.</source>
        <translation>Kısma düzeyi %%1. Yüzde 100, şarjın en aza indirildiği veya kapatıldığı anlamına gelir.</translation>
    </message>
    <message>
        <source>Vehicle charging will continue when enough surplus energy is available.</source>
        <translation>Yeterli fazla enerji olduğunda araç şarjı devam edecek.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled for a cheaper spot market time window.</source>
        <translation>Araç şarjı, spot piyasada daha ucuz bir zaman aralığına planlandı.</translation>
    </message>
    <message>
        <source>Vehicle charging is scheduled to meet the configured target time.</source>
        <translation>Araç şarjı, ayarlanan hedef zamana yetişecek şekilde planlandı.</translation>
    </message>
    <message>
        <source>Charging from surplus (%1%)</source>
        <translation>Fazla enerjiyle şarj (%%1)</translation>
    </message>
    <message>
        <source>%1% of the current charging power is covered by surplus energy.</source>
        <translation>Mevcut şarj gücünün %%1 kadarı fazla enerjiyle karşılanıyor.</translation>
    </message>
</context>
<context>
    <name>ChargerStatusLine</name>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Charging at %1, held back by overload protection</source>
        <translation>Şarj: %1, aşırı yük koruması sınırlıyor</translation>
    </message>
    <message>
        <source>Charging, held back by overload protection</source>
        <translation>Şarj ediliyor, aşırı yük koruması sınırlıyor</translation>
    </message>
    <message>
        <source>Charging from surplus (%1)</source>
        <translation>Fazla enerjiyle şarj (%1)</translation>
    </message>
    <message>
        <source>Charging from surplus at %1</source>
        <translation>Fazla enerjiyle şarj: %1</translation>
    </message>
    <message>
        <source>Charging from surplus</source>
        <translation>Fazla enerjiyle şarj</translation>
    </message>
    <message>
        <source>Charging on cheap energy at %1</source>
        <translation>Ucuz enerjiyle şarj: %1</translation>
    </message>
    <message>
        <source>Charging on cheap energy</source>
        <translation>Ucuz enerjiyle şarj</translation>
    </message>
    <message>
        <source>Charging to be ready in time, at %1</source>
        <translation>Zamanında hazır olması için şarj: %1</translation>
    </message>
    <message>
        <source>Charging to be ready in time</source>
        <translation>Zamanında hazır olması için şarj</translation>
    </message>
    <message>
        <source>Charging at %1</source>
        <translation>Şarj ediliyor: %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj ediliyor</translation>
    </message>
    <message>
        <source>Waiting for surplus energy</source>
        <translation>Fazla enerji bekleniyor</translation>
    </message>
    <message>
        <source>Waiting while the home storage charges first</source>
        <translation>Önce ev bataryasının şarj olması bekleniyor</translation>
    </message>
    <message>
        <source>Waiting for cheap energy</source>
        <translation>Ucuz enerji bekleniyor</translation>
    </message>
    <message>
        <source>Waiting for the planned start</source>
        <translation>Planlanan başlangıç bekleniyor</translation>
    </message>
    <message>
        <source>Charger unavailable</source>
        <translation>Şarj cihazı kullanılamıyor</translation>
    </message>
    <message>
        <source>Waiting for the car to answer</source>
        <translation>Aracın yanıtı bekleniyor</translation>
    </message>
    <message>
        <source>Waiting for the phase power limit</source>
        <translation>Faz gücü sınırı bekleniyor</translation>
    </message>
    <message>
        <source>Giving energy to the home</source>
        <translation>Eve enerji veriliyor</translation>
    </message>
    <message>
        <source>Waiting for the car</source>
        <translation>Araç bekleniyor</translation>
    </message>
    <message>
        <source>Charging target reached</source>
        <translation>Şarj hedefine ulaşıldı</translation>
    </message>
    <message>
        <source>Charging switched off</source>
        <translation>Şarj kapalı</translation>
    </message>
    <message>
        <source>Charging mode locked for %1</source>
        <translation>Şarj modu %1 boyunca kilitli</translation>
    </message>
    <message>
        <source>Car plugged in, not charging</source>
        <translation>Araç takılı, şarj olmuyor</translation>
    </message>
    <message>
        <source>Car plugged in, waiting for a good time to charge</source>
        <translation>Araç takılı, şarj için uygun zaman bekleniyor</translation>
    </message>
    <message>
        <source>Car plugged in</source>
        <translation>Araç takılı</translation>
    </message>
    <message>
        <source>No car assigned</source>
        <translation>Atanmış araç yok</translation>
    </message>
    <message>
        <source>A car is plugged in</source>
        <translation>Bir araç takılı</translation>
    </message>
    <message>
        <source>A car is plugged in, %1</source>
        <translation>Bir araç takılı, %1</translation>
    </message>
    <message>
        <source>%1, plugged in</source>
        <translation>%1, takılı</translation>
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
        <translation>Bu oturumda %1</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%2 içinde %1</translation>
    </message>
</context>
<context>
    <name>ChargersPage</name>
    <message>
        <source>This server does not manage EV charging.</source>
        <translation>Bu sunucu elektrikli araç şarjını yönetmiyor.</translation>
    </message>
    <message>
        <source>Loading chargers…</source>
        <translation>Şarj cihazları yükleniyor…</translation>
    </message>
    <message>
        <source>This server has no EV chargers.</source>
        <translation>Bu sunucuda elektrikli araç şarj cihazı yok.</translation>
    </message>
</context>
<context>
    <name>ChargingReportsPage</name>
    <message>
        <source>Charging reports</source>
        <translation>Şarj raporları</translation>
    </message>
    <message>
        <source>“%1” was not sent: the server is not reachable or not ready.</source>
        <translation>“%1” gönderilmedi: sunucuya ulaşılamıyor veya sunucu hazır değil.</translation>
    </message>
    <message>
        <source>Charging-session reports are not available on this server.</source>
        <translation>Şarj oturumu raporları bu sunucuda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Waiting for the connection to the server…</source>
        <translation>Sunucu bağlantısı bekleniyor…</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Gönderen</translation>
    </message>
    <message>
        <source>Sender&apos;s name</source>
        <translation>Gönderen adı</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save the sender&apos;s name</source>
        <translation>Gönderen adını kaydet</translation>
    </message>
    <message>
        <source>Sender&apos;s e-mail address</source>
        <translation>Gönderen e-posta adresi</translation>
    </message>
    <message>
        <source>Save the sender&apos;s address</source>
        <translation>Gönderen adresini kaydet</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>No recipients yet.</source>
        <translation>Henüz alıcı yok.</translation>
    </message>
    <message>
        <source>Remove the recipient?</source>
        <translation>Alıcı kaldırılsın mı?</translation>
    </message>
    <message>
        <source>%1 will no longer receive the charging reports.</source>
        <translation>%1 artık şarj raporlarını almayacak.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Add a recipient&apos;s e-mail address</source>
        <translation>Alıcı e-posta adresi ekle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Your account lacks the permission to see the report profiles.</source>
        <translation>Hesabınızın rapor profillerini görme izni yok.</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Yeni profil</translation>
    </message>
    <message>
        <source>Enable %1</source>
        <translation>Etkinleştir: %1</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Devre dışı bırak: %1</translation>
    </message>
    <message>
        <source>Last sent: %1</source>
        <translation>Son gönderim: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Sonraki: %1</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Şimdi gönder</translation>
    </message>
    <message>
        <source>Send the report now?</source>
        <translation>Rapor şimdi gönderilsin mi?</translation>
    </message>
    <message>
        <source>The report of “%1” goes out to its recipients now.</source>
        <translation>“%1” raporu şimdi alıcılarına gönderilir.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Send %1</source>
        <translation>Gönder: %1</translation>
    </message>
    <message>
        <source>Remove the report profile?</source>
        <translation>Rapor profili kaldırılsın mı?</translation>
    </message>
    <message>
        <source>“%1” is removed from the server; its reports no longer go out.</source>
        <translation>“%1” sunucudan kaldırılır; raporları artık gönderilmez.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Kaldır: %1</translation>
    </message>
    <message>
        <source>Report now</source>
        <translation>Şimdi raporla</translation>
    </message>
    <message>
        <source>Choose cars, or none for all of them.</source>
        <translation>Araçları seçin veya tümü için hiçbirini seçmeyin.</translation>
    </message>
    <message>
        <source>Send report</source>
        <translation>Rapor gönder</translation>
    </message>
    <message>
        <source>Send a report</source>
        <translation>Rapor gönder</translation>
    </message>
    <message numerus="yes">
        <source>%n report profile(s)</source>
        <translation>
            <numerusform>%n rapor profili</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · at %2</source>
        <translation>%1 · saat %2</translation>
    </message>
    <message>
        <source>Loading the report settings…</source>
        <translation>Rapor ayarları yükleniyor…</translation>
    </message>
    <message>
        <source>Loading the report profiles…</source>
        <translation>Rapor profilleri yükleniyor…</translation>
    </message>
</context>
<context>
    <name>ChargingSessions</name>
    <message>
        <source>The report profiles could not be loaded.</source>
        <translation>Rapor profilleri yüklenemedi.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Sunucunun yanıtında hiçbiri listelenmiyor.</translation>
    </message>
    <message>
        <source>The report settings could not be loaded.</source>
        <translation>Rapor ayarları yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>ChargingTexts</name>
    <message>
        <source>Normal: charge at once</source>
        <translation>Normal: hemen şarj et</translation>
    </message>
    <message>
        <source>Eco: charge with surplus power</source>
        <translation>Eko: fazla enerjiyle şarj et</translation>
    </message>
    <message>
        <source>Eco with a target time</source>
        <translation>Hedef zamanlı eko</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Üç aylık</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Unknown period</source>
        <translation>Bilinmeyen dönem</translation>
    </message>
    <message>
        <source>an e-mail address is not valid.</source>
        <translation>bir e-posta adresi geçerli değil.</translation>
    </message>
    <message>
        <source>a chosen car is unknown.</source>
        <translation>seçilen bir araç bilinmiyor.</translation>
    </message>
    <message>
        <source>the sender or the recipients are missing.</source>
        <translation>gönderen veya alıcılar eksik.</translation>
    </message>
    <message>
        <source>the e-mail could not be sent.</source>
        <translation>e-posta gönderilemedi.</translation>
    </message>
    <message>
        <source>the report profile is not valid.</source>
        <translation>rapor profili geçerli değil.</translation>
    </message>
    <message>
        <source>the report profile does not exist.</source>
        <translation>rapor profili mevcut değil.</translation>
    </message>
    <message>
        <source>a chosen car or charger is unknown.</source>
        <translation>seçilen bir araç veya şarj cihazı bilinmiyor.</translation>
    </message>
    <message>
        <source>your account lacks the permission.</source>
        <translation>hesabınızın izni yok.</translation>
    </message>
    <message>
        <source>an internal error.</source>
        <translation>dahili bir hata.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>hiçbir zaman</translation>
    </message>
    <message numerus="yes">
        <source>Every %n day(s)</source>
        <translation>
            <numerusform>%n günde bir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChartNoData</name>
    <message>
        <source>No data for this period</source>
        <translation>Bu dönem için veri yok</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Bu sunucu günlüğünü sunmuyor.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ConnectingPage</name>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Can&apos;t reach the server</source>
        <translation>Sunucuya ulaşılamıyor</translation>
    </message>
    <message>
        <source>Trying again…</source>
        <translation>Yeniden deneniyor…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Şimdi dene</translation>
    </message>
    <message>
        <source>Edit address</source>
        <translation>Adresi düzenle</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Sunuculara dön</translation>
    </message>
    <message>
        <source>Can&apos;t read the server&apos;s answer</source>
        <translation>Sunucunun yanıtı okunamıyor</translation>
    </message>
    <message>
        <source>Too many rules on the server</source>
        <translation>Sunucuda çok fazla kural var</translation>
    </message>
    <message>
        <source>A list on the server is too long</source>
        <translation>Sunucudaki bir liste çok uzun</translation>
    </message>
</context>
<context>
    <name>ConnectionTexts</name>
    <message>
        <source>Something answers at this address, but not as a home server. Is the address or the port that of another service?</source>
        <translation>Bu adreste bir şey yanıt veriyor, ancak bir ev sunucusu olarak değil. Adres veya port başka bir hizmete mi ait?</translation>
    </message>
    <message>
        <source>The proxy %1 that this system&apos;s settings name for the connection could not be used. Trying again…</source>
        <translation>Bu sistemin ayarlarında bağlantı için belirtilen %1 proxy sunucusu kullanılamadı. Yeniden deneniyor…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>This device has no network through which the server can be reached.</source>
        <translation>Bu cihazın, sunucuya ulaşılabilecek bir ağ bağlantısı yok.</translation>
    </message>
    <message>
        <source>The network connection failed.</source>
        <translation>Ağ bağlantısı başarısız oldu.</translation>
    </message>
    <message>
        <source>The server&apos;s address could not be found.</source>
        <translation>Sunucunun adresi bulunamadı.</translation>
    </message>
    <message>
        <source>The server refused the connection. Is the server running, and is the port right?</source>
        <translation>Sunucu bağlantıyı reddetti. Sunucu çalışıyor mu ve port doğru mu?</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Sunucu bağlantıyı kapattı.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Sunucu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The encrypted connection could not be set up.</source>
        <translation>Şifreli bağlantı kurulamadı.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted.</source>
        <translation>Sunucunun sertifikasına güvenilmiyor.</translation>
    </message>
    <message>
        <source>Connected. Waiting for the server…</source>
        <translation>Bağlandı. Sunucu bekleniyor…</translation>
    </message>
    <message>
        <source>The connection failed for an unknown reason.</source>
        <translation>Bağlantı bilinmeyen bir nedenle başarısız oldu.</translation>
    </message>
    <message>
        <source>The connection to the server was lost. Reconnecting…</source>
        <translation>Sunucu bağlantısı kesildi. Yeniden bağlanıyor…</translation>
    </message>
    <message>
        <source>This device has no network at the moment. Trying again…</source>
        <translation>Bu cihazın şu anda ağ bağlantısı yok. Yeniden deneniyor…</translation>
    </message>
    <message>
        <source>The server is not answering at the moment. Trying again…</source>
        <translation>Sunucu şu anda yanıt vermiyor. Yeniden deneniyor…</translation>
    </message>
    <message numerus="yes">
        <source>Next try in %n second(s)</source>
        <translation>
            <numerusform>Sonraki deneme %n saniye içinde</numerusform>
        </translation>
    </message>
    <message>
        <source>The server does not speak TLS on this port.</source>
        <translation>Sunucu bu bağlantı noktasında TLS kullanmıyor.</translation>
    </message>
    <message>
        <source>The connection through the proxy %1 that this system&apos;s settings name failed: %2. Trying again…</source>
        <translation>Bu sistemin ayarlarında belirtilen %1 proxy sunucusu üzerinden bağlantı başarısız oldu: %2. Yeniden deneniyor…</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown.</source>
        <translation>Sunucunun yanıtı okunamadı, bu yüzden cihazları gösterilemiyor.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. Trying again…</source>
        <translation>Sunucunun yanıtı okunamadı, bu yüzden cihazları gösterilemiyor. Yeniden deneniyor…</translation>
    </message>
    <message>
        <source>Last attempt: %1</source>
        <translation>Son deneme: %1</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown.</source>
        <translation>Sunucu, bu programın tutabileceğinden fazla kural listeledi, bu yüzden kuralları gösterilemiyor.</translation>
    </message>
    <message>
        <source>The server listed more rules than this program can hold, so its rules cannot be shown. Trying again…</source>
        <translation>Sunucu, bu programın tutabileceğinden fazla kural listeledi, bu yüzden kuralları gösterilemiyor. Yeniden deneniyor…</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown.</source>
        <translation>Sunucunun listelerinden biri bu programın tutabileceğinden fazla öğe içeriyor, bu yüzden gösterilemiyor.</translation>
    </message>
    <message>
        <source>One of the server&apos;s lists holds more entries than this program can hold, so it cannot be shown. Trying again…</source>
        <translation>Sunucunun listelerinden biri bu programın tutabileceğinden fazla öğe içeriyor, bu yüzden gösterilemiyor. Yeniden deneniyor…</translation>
    </message>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request. Is the address, with its port and path, that of the server?</source>
        <translation>Sunucunun adresi WebSocket isteğine %1 ile yanıt verdi. Bağlantı noktası ve yoluyla birlikte adres gerçekten sunucunun mu?</translation>
    </message>
</context>
<context>
    <name>DashboardGrid</name>
    <message>
        <source>Remove tile</source>
        <translation>Kutucuğu kaldır</translation>
    </message>
    <message>
        <source>The tile goes from this dashboard; what it shows stays on the server.</source>
        <translation>Kutucuk bu panodan kaldırılır; gösterdiği veriler sunucuda kalır.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>DashboardModel</name>
    <message>
        <source>Loading the dashboard…</source>
        <translation>Pano yükleniyor…</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server gave no reason.</source>
        <translation>Pano yüklenemedi, bu yüzden değişiklikler bu cihazda kalıyor. Sunucu bir neden bildirmedi.</translation>
    </message>
    <message>
        <source>The dashboard could not be loaded, so changes stay on this device. The server said: %1</source>
        <translation>Pano yüklenemedi, bu yüzden değişiklikler bu cihazda kalıyor. Sunucunun yanıtı: %1</translation>
    </message>
    <message>
        <source>The connection was lost before the dashboard was loaded, so changes stay on this device.</source>
        <translation>Pano yüklenmeden bağlantı kesildi, bu yüzden değişiklikler bu cihazda kalıyor.</translation>
    </message>
    <message>
        <source>The server&apos;s answer with the dashboard could not be read, so changes stay on this device.</source>
        <translation>Sunucunun pano yanıtı okunamadı, bu yüzden değişiklikler bu cihazda kalıyor.</translation>
    </message>
    <message>
        <source>No tiles yet.</source>
        <translation>Henüz kutucuk yok.</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It stays there unchanged, and changes made here stay on this device.</source>
        <translation>Sunucuda kayıtlı pano okunamadı. Pano orada değişmeden kalıyor ve burada yapılan değişiklikler bu cihazda kalıyor.</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while changes made here were not stored yet. Choose which one to keep.</source>
        <translation>Burada yapılan değişiklikler henüz kaydedilmemişken sunucuya başka bir pano kaydedildi. Hangisinin kalacağını seçin.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server gave no reason.</source>
        <translation>Sunucu panoyu kaydetmeyi reddetti, bu yüzden değişiklikler bu cihazda kalıyor. Sunucu bir neden bildirmedi.</translation>
    </message>
    <message>
        <source>The server refused to store the dashboard, so the changes stay on this device. The server said: %1</source>
        <translation>Sunucu panoyu kaydetmeyi reddetti, bu yüzden değişiklikler bu cihazda kalıyor. Sunucunun yanıtı: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown. The stored dashboard stays there unchanged, and changes made here stay on this device.</source>
        <translation>
            <numerusform>Sunucuda kayıtlı panonun %n kutucuğu gösterilemedi. Kayıtlı pano orada değişmeden kalır; burada yapılan değişiklikler bu cihazda kalır.</numerusform>
        </translation>
    </message>
    <message>
        <source>This folder holds %1 tiles, the most a folder can hold. Remove a tile from it to add another.</source>
        <translation>Bu klasörde %1 kutucuk var; bir klasörün alabileceği en fazla sayı bu. Başka bir kutucuk eklemek için ondan bir kutucuk kaldırın.</translation>
    </message>
    <message>
        <source>The dashboard shows %1 tiles, the most it can show at once. Remove a tile to add another, or add it in a folder.</source>
        <translation>Pano %1 kutucuk gösteriyor; aynı anda gösterebileceği en fazla sayı bu. Başka bir kutucuk eklemek için bir kutucuk kaldırın ya da onu bir klasöre ekleyin.</translation>
    </message>
    <message>
        <source>The dashboard holds %1 tiles with those in its folders, the most it can hold. Remove a tile to add another.</source>
        <translation>Pano, klasörlerindekilerle birlikte %1 kutucuk içeriyor; alabileceği en fazla sayı bu. Başka bir kutucuk eklemek için bir kutucuk kaldırın.</translation>
    </message>
    <message>
        <source>Folders hold tiles at most %1 deep, and this folder lies deeper. Add the tile in a folder further out.</source>
        <translation>Klasörler kutucukları en fazla %1 düzey derinlikte tutar ve bu klasör daha derinde. Kutucuğu daha dıştaki bir klasöre ekleyin.</translation>
    </message>
    <message>
        <source>Folders nest at most %1 deep, so no folder can be added in this one. Add the folder further out.</source>
        <translation>Klasörler en fazla %1 düzey iç içe olabilir, bu yüzden bu klasöre klasör eklenemez. Klasörü daha dışa ekleyin.</translation>
    </message>
    <message>
        <source>This tile cannot be kept in the dashboard: the server gave what it shows no id.</source>
        <translation>Bu kutucuk panoda tutulamaz: sunucu gösterdiği şeye bir kimlik vermedi.</translation>
    </message>
    <message>
        <source>With this tile the dashboard would take more than %1 MiB, the most it can hold. Remove a tile, or give this one a shorter name or address.</source>
        <translation>Bu kutucukla pano, tutabileceği en fazla boyut olan %1 MiB&apos;ı aşar. Bir kutucuğu kaldırın ya da buna daha kısa bir ad veya adres verin.</translation>
    </message>
    <message>
        <source>Nothing was replaced. %1</source>
        <extracomment>%1 says why the stored dashboard could not be loaded.</extracomment>
        <translation>Hiçbir şey değiştirilmedi. %1</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Drag tiles to move them; add or remove tiles.</source>
        <translation>Kutucukları taşımak için sürükleyin; kutucuk ekleyin veya kaldırın.</translation>
    </message>
    <message>
        <source>Add tile</source>
        <translation>Kutucuk ekle</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Replace stored dashboard</source>
        <translation>Kayıtlı panoyu değiştir</translation>
    </message>
    <message>
        <source>The dashboard stored on the server could not be read. It is replaced with the one shown here, and every client of this server then shows this one.</source>
        <translation>Sunucuda kayıtlı pano okunamadı. Burada gösterilen panoyla değiştirilir ve ardından bu sunucunun her istemcisi bu panoyu gösterir.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Choose dashboard</source>
        <translation>Pano seç</translation>
    </message>
    <message>
        <source>Keep which dashboard?</source>
        <translation>Hangi pano kalsın?</translation>
    </message>
    <message>
        <source>Another dashboard was stored on the server while the changes made here were not stored yet. Keep this device&apos;s dashboard and store it over the server&apos;s, or take the server&apos;s and drop the changes made here.</source>
        <translation>Burada yapılan değişiklikler henüz kaydedilmemişken sunucuya başka bir pano kaydedildi. Bu cihazın panosunu koruyup sunucudakinin üzerine kaydedin ya da sunucudakini alıp burada yapılan değişiklikleri bırakın.</translation>
    </message>
    <message>
        <source>Keep this device&apos;s</source>
        <translation>Bu cihazınkini koru</translation>
    </message>
    <message>
        <source>Take the server&apos;s</source>
        <translation>Sunucudakini al</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) of the dashboard stored on the server could not be shown here. Replacing it with the one shown here takes them from the server, and every client of this server then shows this one.</source>
        <translation>
            <numerusform>Sunucuda kayıtlı panonun %n kutucuğu burada gösterilemiyor. Panoyu burada gösterilenle değiştirmek bunları sunucudan kaldırır ve bu sunucunun her istemcisi artık bunu gösterir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Yeniden sor</translation>
    </message>
    <message>
        <source>Reading the dashboard stored on the server, to say what replacing it takes from there…</source>
        <translation>Değiştirmenin sunucudan neyi kaldıracağını söylemek için sunucuda saklanan pano okunuyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Previous month</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>%1 — still to come</source>
        <translation>%1 — henüz gelmedi</translation>
    </message>
    <message>
        <source>%1 — in the past</source>
        <translation>%1 — geçmişte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>DeveloperToolsPage</name>
    <message>
        <source>Developer tools</source>
        <translation>Geliştirici araçları</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Server addresses</source>
        <translation>Sunucu adresleri</translation>
    </message>
    <message>
        <source>The server reports no address on its local network.</source>
        <translation>Sunucu, yerel ağında bir adres bildirmiyor.</translation>
    </message>
    <message>
        <source>Debug interface</source>
        <translation>Hata ayıklama arayüzü</translation>
    </message>
    <message>
        <source>The debug server is on.</source>
        <translation>Hata ayıklama sunucusu açık.</translation>
    </message>
    <message>
        <source>The debug server is off. Switch it on in the server configuration to reach the debug interface.</source>
        <translation>Hata ayıklama sunucusu kapalı. Hata ayıklama arayüzüne ulaşmak için sunucu yapılandırmasından açın.</translation>
    </message>
    <message>
        <source>The server&apos;s address is not known yet.</source>
        <translation>Sunucunun adresi henüz bilinmiyor.</translation>
    </message>
    <message>
        <source>The server has no web server to offer it on. Add one in the server configuration.</source>
        <translation>Sunucuda bunu sunacak bir web sunucusu yok. Sunucu yapılandırmasından bir tane ekleyin.</translation>
    </message>
    <message>
        <source>Open in a browser on the server&apos;s network:</source>
        <translation>Sunucunun ağındaki bir tarayıcıda açın:</translation>
    </message>
    <message>
        <source>Open the debug interface</source>
        <translation>Hata ayıklama arayüzünü aç</translation>
    </message>
    <message>
        <source>Server configuration</source>
        <translation>Sunucu yapılandırması</translation>
    </message>
    <message>
        <source>Loading the server&apos;s addresses…</source>
        <translation>Sunucunun adresleri yükleniyor…</translation>
    </message>
</context>
<context>
    <name>EnergyConsumersPage</name>
    <message>
        <source>Every consumer is hidden from the energy view.</source>
        <translation>Tüm tüketiciler enerji görünümünde gizli.</translation>
    </message>
    <message>
        <source>No consumers measure their power.</source>
        <translation>Gücünü ölçen tüketici yok.</translation>
    </message>
    <message>
        <source>Consumers in the energy view</source>
        <translation>Enerji görünümündeki tüketiciler</translation>
    </message>
    <message>
        <source>The server did not take the change.</source>
        <translation>Sunucu değişikliği kabul etmedi.</translation>
    </message>
    <message>
        <source>Show in the energy view</source>
        <translation>Enerji görünümünde göster</translation>
    </message>
    <message>
        <source>Hide from the energy view</source>
        <translation>Enerji görünümünde gizle</translation>
    </message>
    <message>
        <source>%1 now</source>
        <translation>Şu an %1</translation>
    </message>
    <message>
        <source>Loading the consumers&apos; power…</source>
        <translation>Tüketicilerin gücü yükleniyor…</translation>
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
        <translation>Üretiliyor: %1</translation>
    </message>
    <message>
        <source>Not producing</source>
        <translation>Üretim yok</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Şebekeden alınıyor: %1</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Şebekeye veriliyor: %1</translation>
    </message>
    <message>
        <source>No exchange</source>
        <translation>Akış yok</translation>
    </message>
    <message>
        <source>Charging %1</source>
        <translation>Şarj oluyor: %1</translation>
    </message>
    <message>
        <source>Discharging %1</source>
        <translation>Deşarj oluyor: %1</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>Using %1</source>
        <translation>Tüketiliyor: %1</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Şebeke</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batarya</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ev</translation>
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
        <translation>Ev</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Şebeke</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batarya</translation>
    </message>
    <message>
        <source>Touch the chart to see a sample.</source>
        <translation>Bir değeri görmek için grafiğe dokunun.</translation>
    </message>
    <message>
        <source>Select a point on the chart to see its values.</source>
        <translation>Değerlerini görmek için grafikte bir nokta seçin.</translation>
    </message>
    <message>
        <source>Energy per period</source>
        <translation>Döneme göre enerji</translation>
    </message>
    <message>
        <source>Consumed</source>
        <translation>Tüketilen</translation>
    </message>
    <message>
        <source>Produced</source>
        <translation>Üretilen</translation>
    </message>
    <message>
        <source>From grid</source>
        <translation>Şebekeden</translation>
    </message>
    <message>
        <source>To grid</source>
        <translation>Şebekeye</translation>
    </message>
    <message>
        <source>Loading the energy history…</source>
        <translation>Enerji geçmişi yükleniyor…</translation>
    </message>
</context>
<context>
    <name>EnergyManager</name>
    <message>
        <source>The root meter could not be loaded.</source>
        <translation>Ana sayaç yüklenemedi.</translation>
    </message>
    <message>
        <source>The power balance could not be loaded.</source>
        <translation>Güç dengesi yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>EnergyNowPage</name>
    <message>
        <source>Power now</source>
        <translation>Anlık güç</translation>
    </message>
    <message>
        <source>Solar</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Şebeke</translation>
    </message>
    <message>
        <source>No power flows</source>
        <translation>Güç akışı yok</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ev</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batarya</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Toplamlar</translation>
    </message>
    <message>
        <source>Consumed in total</source>
        <translation>Toplam tüketilen</translation>
    </message>
    <message>
        <source>Produced in total</source>
        <translation>Toplam üretilen</translation>
    </message>
    <message>
        <source>Taken from the grid</source>
        <translation>Şebekeden alınan</translation>
    </message>
    <message>
        <source>Returned to the grid</source>
        <translation>Şebekeye verilen</translation>
    </message>
    <message>
        <source>Root meter</source>
        <translation>Ana sayaç</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Seçilmedi</translation>
    </message>
    <message>
        <source>Choose another meter</source>
        <translation>Başka bir sayaç seçin</translation>
    </message>
    <message>
        <source>Make %1 the root meter</source>
        <translation>Ana sayaç yap: %1</translation>
    </message>
    <message>
        <source>Loading the power balance…</source>
        <translation>Güç dengesi yükleniyor…</translation>
    </message>
    <message>
        <source>Loading the root meter…</source>
        <translation>Ana sayaç yükleniyor…</translation>
    </message>
</context>
<context>
    <name>EnergyPeriodBar</name>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hafta</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Seçilen dönem</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonraki</translation>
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
        <translation>şebekeden alınıyor: %1</translation>
    </message>
    <message>
        <source>exporting %1</source>
        <translation>şebekeye veriliyor: %1</translation>
    </message>
    <message>
        <source>no exchange</source>
        <translation>akış yok</translation>
    </message>
    <message>
        <source>charging %1</source>
        <translation>şarj oluyor: %1</translation>
    </message>
    <message>
        <source>discharging %1</source>
        <translation>deşarj oluyor: %1</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>boşta</translation>
    </message>
    <message>
        <source>%1: home %2, solar %3, grid %4, battery %5</source>
        <translation>%1: ev %2, güneş %3, şebeke %4, batarya %5</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>veri yok</translation>
    </message>
    <message>
        <source>not loaded</source>
        <translation>yüklenmedi</translation>
    </message>
</context>
<context>
    <name>EnergyTexts</name>
    <message>
        <source>a value is missing.</source>
        <translation>bir değer eksik.</translation>
    </message>
    <message>
        <source>a value is not valid.</source>
        <translation>bir değer geçerli değil.</translation>
    </message>
    <message>
        <source>the whole history</source>
        <translation>tüm geçmiş</translation>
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
            <numerusform>%n dönem daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy of %1 could not be loaded. %2</source>
        <translation>%1 enerjisi yüklenemedi. %2</translation>
    </message>
</context>
<context>
    <name>EnergyView</name>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Consumers</source>
        <translation>Tüketiciler</translation>
    </message>
    <message>
        <source>This server keeps no energy history, so history is not available here. The live values stay in view.</source>
        <translation>Bu sunucu enerji geçmişi tutmuyor, bu yüzden geçmiş burada kullanılamıyor. Anlık değerler görünmeye devam eder.</translation>
    </message>
</context>
<context>
    <name>EvDashManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Hesaplar yüklenemedi.</translation>
    </message>
    <message>
        <source>List the accounts</source>
        <translation>Hesapları listele</translation>
    </message>
    <message>
        <source>Whether the dashboard is on could not be loaded.</source>
        <translation>Panonun açık olup olmadığı yüklenemedi.</translation>
    </message>
    <message>
        <source>Read whether the dashboard is on</source>
        <translation>Panonun açık olup olmadığını oku</translation>
    </message>
</context>
<context>
    <name>EvDashSettingsPage</name>
    <message>
        <source>EV dashboard</source>
        <translation>Elektrikli araç panosu</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Offer the EV dashboard on the local network</source>
        <translation>Elektrikli araç panosunu yerel ağda sun</translation>
    </message>
    <message>
        <source>Switch the dashboard on</source>
        <translation>Panoyu aç</translation>
    </message>
    <message>
        <source>Switch the dashboard off</source>
        <translation>Panoyu kapat</translation>
    </message>
    <message>
        <source>Reached in a browser on the local network at the server&apos;s address %1.</source>
        <translation>Yerel ağdaki bir tarayıcıdan sunucunun adresiyle erişilir: %1.</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>No account may log in to the dashboard yet.</source>
        <translation>Henüz hiçbir hesap panoya giriş yapamıyor.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Hesabı kaldır</translation>
    </message>
    <message>
        <source>Remove the account “%1”? It can no longer log in to the dashboard.</source>
        <translation>“%1” hesabı kaldırılsın mı? Bu hesap artık panoya giriş yapamaz.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Kaldır: %1</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Hesap ekle</translation>
    </message>
    <message>
        <source>New dashboard account</source>
        <translation>Yeni pano hesabı</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ekle: %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>EvDashTexts</name>
    <message>
        <source>There is an account of that name already.</source>
        <translation>Bu adda bir hesap zaten var.</translation>
    </message>
    <message>
        <source>There is no such account on the server.</source>
        <translation>Sunucuda böyle bir hesap yok.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Sunucu bu parolayı kabul etmiyor. Daha uzun veya daha güçlü bir parola seçin.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Sunucu “%1” işlemini yapamadı. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>The server refused “%1”.</source>
        <translation>Sunucu “%1” işlemini reddetti.</translation>
    </message>
</context>
<context>
    <name>FavoritesPage</name>
    <message>
        <source>Loading favourites…</source>
        <translation>Favoriler yükleniyor…</translation>
    </message>
    <message>
        <source>No favourites yet. A thing&apos;s menu in the list of things (a long press or a right click) makes it one.</source>
        <translation>Henüz favori yok. Cihaz listesinde bir cihazın menüsünden (uzun basarak veya sağ tıklayarak) favorilere ekleyebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>FolderTile</name>
    <message numerus="yes">
        <source>%n tile(s)</source>
        <translation>
            <numerusform>%n kutucuk</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GraphTile</name>
    <message>
        <source>State not found</source>
        <translation>Durum bulunamadı</translation>
    </message>
</context>
<context>
    <name>GroupPage</name>
    <message>
        <source>This group has no things any more.</source>
        <translation>Bu grupta artık cihaz yok.</translation>
    </message>
    <message>
        <source>Loading the group…</source>
        <translation>Grup yükleniyor…</translation>
    </message>
</context>
<context>
    <name>GroupsPage</name>
    <message>
        <source>No groups yet. Make one with the button below, or from a thing&apos;s menu in the list of things.</source>
        <translation>Henüz grup yok. Aşağıdaki düğmeyle veya cihaz listesinde bir cihazın menüsünden grup oluşturun.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Yeni grup</translation>
    </message>
    <message>
        <source>Loading groups…</source>
        <translation>Gruplar yükleniyor…</translation>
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
        <translation>Dönem seçin</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>The period must end after it begins.</source>
        <translation>Dönemin bitişi başlangıcından sonra olmalıdır.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>HostView</name>
    <message>
        <source>The address given on the command line, %1, is no server address.</source>
        <translation>Komut satırında verilen %1 adresi bir sunucu adresi değil.</translation>
    </message>
    <message>
        <source>The server at %1 is not the one saved here: it answered as %2. That address was removed from the saved server; the server may have moved or been replaced.</source>
        <translation>%1 adresindeki sunucu burada kayıtlı olan değil: %2 olarak yanıt verdi. Bu adres kayıtlı sunucudan kaldırıldı; sunucu taşınmış veya değiştirilmiş olabilir.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, but this program needs at least version %2. Please update the server.</source>
        <translation>Bu sunucu %1 protokol sürümünü kullanıyor, ancak bu uygulama en az %2 sürümünü gerektiriyor. Lütfen sunucuyu güncelleyin.</translation>
    </message>
    <message>
        <source>This server speaks protocol version %1, which is newer than this program supports (up to %2). Please update this program.</source>
        <translation>Bu sunucu %1 protokol sürümünü kullanıyor; bu, uygulamanın desteklediğinden (en çok %2) daha yeni. Lütfen bu uygulamayı güncelleyin.</translation>
    </message>
</context>
<context>
    <name>IOLinkDialog</name>
    <message>
        <source>Link “%1”</source>
        <translation>Bağla: “%1”</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Follows</source>
        <translation>İzler</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Yönetir</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Ters</translation>
    </message>
    <message>
        <source>No other thing has a matching state.</source>
        <translation>Başka hiçbir cihazda eşleşen bir durum yok.</translation>
    </message>
</context>
<context>
    <name>ImagePicker</name>
    <message>
        <source>Select image</source>
        <translation>Görüntü seç</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Görüntü dosyaları</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
</context>
<context>
    <name>InterfacePage</name>
    <message>
        <source>None of these things can do that.</source>
        <translation>Bu cihazların hiçbiri bunu yapamaz.</translation>
    </message>
    <message>
        <source>Some on</source>
        <translation>Bazıları açık</translation>
    </message>
    <message>
        <source>None on</source>
        <translation>Hiçbiri açık değil</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>There are no things of this kind any more.</source>
        <translation>Bu türde artık cihaz yok.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Stop charging?</source>
        <translation>Şarj durdurulsun mu?</translation>
    </message>
    <message numerus="yes">
        <source>%n charger(s) will stop charging now. Each charges again once switched on.</source>
        <translation>
            <numerusform>%n şarj cihazı şimdi şarjı durduracak. Açıldığında yeniden şarj eder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop charging</source>
        <translation>Şarjı durdur</translation>
    </message>
    <message>
        <source>Switch all on</source>
        <translation>Tümünü aç</translation>
    </message>
    <message>
        <source>Switch all off</source>
        <translation>Tümünü kapat</translation>
    </message>
</context>
<context>
    <name>Interfaces</name>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Finger</source>
        <translation>Parmak</translation>
    </message>
    <message>
        <source>Access control systems</source>
        <translation>Erişim kontrol sistemleri</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Erişim verildi</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Erişim reddedildi</translation>
    </message>
    <message>
        <source>Connectable things</source>
        <translation>Bağlanabilir cihazlar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connected changed</source>
        <translation>Bağlantı durumu değişti</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Ağ geçitleri</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>User is logged in</source>
        <translation>Kullanıcı giriş yaptı</translation>
    </message>
    <message>
        <source>User login changed</source>
        <translation>Kullanıcı girişi değişti</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Simple closables</source>
        <translation>Basit açılır-kapanır cihazlar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Closables</source>
        <translation>Açılır-kapanır cihazlar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Awnings</source>
        <translation>Tenteler</translation>
    </message>
    <message>
        <source>Barcode scanners</source>
        <translation>Barkod okuyucular</translation>
    </message>
    <message>
        <source>Code scanned</source>
        <translation>Kod okundu</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>İçerik</translation>
    </message>
    <message>
        <source>Battery powered devices</source>
        <translation>Pille çalışan cihazlar</translation>
    </message>
    <message>
        <source>Battery level is critical</source>
        <translation>Pil seviyesi kritik</translation>
    </message>
    <message>
        <source>Battery level entered critical state</source>
        <translation>Pil seviyesi kritik duruma geçti</translation>
    </message>
    <message>
        <source>Battery level</source>
        <translation>Pil seviyesi</translation>
    </message>
    <message>
        <source>Battery level changed</source>
        <translation>Pil seviyesi değişti</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj ediliyor</translation>
    </message>
    <message>
        <source>Charging started or stopped</source>
        <translation>Şarj başladı veya durdu</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Deşarj oluyor</translation>
    </message>
    <message>
        <source>Discharging started or stopped</source>
        <translation>Deşarj başladı veya durdu</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>Fişe takılı</translation>
    </message>
    <message>
        <source>Plugged in or out</source>
        <translation>Fişe takıldı veya çıkarıldı</translation>
    </message>
    <message>
        <source>Blinds</source>
        <translation>Storlar</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Anahtarlar</translation>
    </message>
    <message>
        <source>Button pressed</source>
        <translation>Düğmeye basıldı</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensörler</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Temizlik robotları</translation>
    </message>
    <message>
        <source>Robot state</source>
        <translation>Robot durumu</translation>
    </message>
    <message>
        <source>Robot state changed</source>
        <translation>Robot durumu değişti</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Temizliği başlat</translation>
    </message>
    <message>
        <source>Stop cleaning</source>
        <translation>Temizliği durdur</translation>
    </message>
    <message>
        <source>Pause cleaning</source>
        <translation>Temizliği duraklat</translation>
    </message>
    <message>
        <source>Return to base</source>
        <translation>İstasyona dön</translation>
    </message>
    <message>
        <source>Closable sensors</source>
        <translation>Açılıp kapanma sensörleri</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Opened or closed</source>
        <translation>Açıldı veya kapandı</translation>
    </message>
    <message>
        <source>CO sensor</source>
        <translation>CO sensörü</translation>
    </message>
    <message>
        <source>CO level</source>
        <translation>CO seviyesi</translation>
    </message>
    <message>
        <source>CO level changed</source>
        <translation>CO seviyesi değişti</translation>
    </message>
    <message>
        <source>CO2 sensor</source>
        <translation>CO2 sensörü</translation>
    </message>
    <message>
        <source>CO2 level</source>
        <translation>CO2 seviyesi</translation>
    </message>
    <message>
        <source>CO2 level changed</source>
        <translation>CO2 seviyesi değişti</translation>
    </message>
    <message>
        <source>Flammable gas sensor</source>
        <translation>Yanıcı gaz sensörü</translation>
    </message>
    <message>
        <source>Flammable gas level</source>
        <translation>Yanıcı gaz seviyesi</translation>
    </message>
    <message>
        <source>Flammable gas level changed</source>
        <translation>Yanıcı gaz seviyesi değişti</translation>
    </message>
    <message>
        <source>Powered things</source>
        <translation>Güç kontrollü cihazlar</translation>
    </message>
    <message>
        <source>Thing is turned on</source>
        <translation>Cihaz açık</translation>
    </message>
    <message>
        <source>A thing is turned on or off</source>
        <translation>Bir cihaz açıldı veya kapandı</translation>
    </message>
    <message>
        <source>Turn things on or off</source>
        <translation>Cihazları aç veya kapat</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Işıklar</translation>
    </message>
    <message>
        <source>Light is turned on</source>
        <translation>Işık açık</translation>
    </message>
    <message>
        <source>A light is turned on or off</source>
        <translation>Bir ışık açıldı veya kapandı</translation>
    </message>
    <message>
        <source>Turn lights on or off</source>
        <translation>Işıkları aç veya kapat</translation>
    </message>
    <message>
        <source>Dimmable lights</source>
        <translation>Kısılabilir ışıklar</translation>
    </message>
    <message>
        <source>Light&apos;s brightness is</source>
        <translation>Işığın parlaklığı</translation>
    </message>
    <message>
        <source>A light&apos;s brightness has changed</source>
        <translation>Bir ışığın parlaklığı değişti</translation>
    </message>
    <message>
        <source>Set lights brightness</source>
        <translation>Işık parlaklığını ayarla</translation>
    </message>
    <message>
        <source>Color temperature light</source>
        <translation>Renk sıcaklığı ayarlı ışık</translation>
    </message>
    <message>
        <source>Lights color temperature is</source>
        <translation>Işığın renk sıcaklığı</translation>
    </message>
    <message>
        <source>A lights color temperature has changed</source>
        <translation>Bir ışığın renk sıcaklığı değişti</translation>
    </message>
    <message>
        <source>Set lights color temperature</source>
        <translation>Işık renk sıcaklığını ayarla</translation>
    </message>
    <message>
        <source>Color lights</source>
        <translation>Renkli ışıklar</translation>
    </message>
    <message>
        <source>Light&apos;s color is</source>
        <translation>Işığın rengi</translation>
    </message>
    <message>
        <source>A light&apos;s color has changed</source>
        <translation>Bir ışığın rengi değişti</translation>
    </message>
    <message>
        <source>Set lights color</source>
        <translation>Işık rengini ayarla</translation>
    </message>
    <message>
        <source>Conductivity sensors</source>
        <translation>İletkenlik sensörleri</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>İletkenlik</translation>
    </message>
    <message>
        <source>Conductivity changed</source>
        <translation>İletkenlik değişti</translation>
    </message>
    <message>
        <source>Daylight sensors</source>
        <translation>Gün ışığı sensörleri</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Gün ışığı</translation>
    </message>
    <message>
        <source>Daylight changed</source>
        <translation>Gün ışığı değişti</translation>
    </message>
    <message>
        <source>Doorbells</source>
        <translation>Kapı zilleri</translation>
    </message>
    <message>
        <source>Doorbell pressed</source>
        <translation>Kapı ziline basıldı</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Elektrikli araç şarj cihazları</translation>
    </message>
    <message>
        <source>EV charger</source>
        <translation>Elektrikli araç şarj cihazı</translation>
    </message>
    <message>
        <source>Charging changed</source>
        <translation>Şarj durumu değişti</translation>
    </message>
    <message>
        <source>Enable charging</source>
        <translation>Şarjı etkinleştir</translation>
    </message>
    <message>
        <source>Current power</source>
        <translation>Anlık güç</translation>
    </message>
    <message>
        <source>Current power changed</source>
        <translation>Anlık güç değişti</translation>
    </message>
    <message>
        <source>Electric cars</source>
        <translation>Elektrikli araçlar</translation>
    </message>
    <message>
        <source>Closable things</source>
        <translation>Açılıp kapanabilen cihazlar</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Hareket ediyor</translation>
    </message>
    <message>
        <source>Moving changed</source>
        <translation>Hareket durumu değişti</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Isıtma</translation>
    </message>
    <message>
        <source>Heating enabled</source>
        <translation>Isıtma etkin</translation>
    </message>
    <message>
        <source>Heating enabled changed</source>
        <translation>Isıtma durumu değişti</translation>
    </message>
    <message>
        <source>Enable heating</source>
        <translation>Isıtmayı etkinleştir</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Yüzde</translation>
    </message>
    <message>
        <source>Percentage changed</source>
        <translation>Yüzde değişti</translation>
    </message>
    <message>
        <source>Set percentage</source>
        <translation>Yüzdeyi ayarla</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Soğutma</translation>
    </message>
    <message>
        <source>Cooling enabled</source>
        <translation>Soğutma etkin</translation>
    </message>
    <message>
        <source>Cooling enabled changed</source>
        <translation>Soğutma durumu değişti</translation>
    </message>
    <message>
        <source>Enable cooling</source>
        <translation>Soğutmayı etkinleştir</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medya</translation>
    </message>
    <message>
        <source>Media controllers</source>
        <translation>Medya kumandaları</translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation>Oynatmayı başlat</translation>
    </message>
    <message>
        <source>Stop playback</source>
        <translation>Oynatmayı durdur</translation>
    </message>
    <message>
        <source>Pause playback</source>
        <translation>Oynatmayı duraklat</translation>
    </message>
    <message>
        <source>Skip back</source>
        <translation>Geri atla</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>İleri atla</translation>
    </message>
    <message>
        <source>Fast forward</source>
        <translation>Hızlı ileri sar</translation>
    </message>
    <message>
        <source>Fast rewind</source>
        <translation>Hızlı geri sar</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Karıştırma</translation>
    </message>
    <message>
        <source>Shuffle changed</source>
        <translation>Karıştırma değişti</translation>
    </message>
    <message>
        <source>Set shuffle</source>
        <translation>Karıştırmayı ayarla</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarlama</translation>
    </message>
    <message>
        <source>Repeat changed</source>
        <translation>Tekrarlama değişti</translation>
    </message>
    <message>
        <source>Set repeat</source>
        <translation>Tekrarlamayı ayarla</translation>
    </message>
    <message>
        <source>Navigation pad</source>
        <translation>Yön tuşları</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Gezin</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Navigation pad with menu</source>
        <translation>Menülü yön tuşları</translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation>Panjurlar</translation>
    </message>
    <message>
        <source>Smart meter</source>
        <translation>Akıllı sayaç</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Akıllı sayaçlar</translation>
    </message>
    <message>
        <source>Total energy consumed</source>
        <translation>Toplam tüketilen enerji</translation>
    </message>
    <message>
        <source>Total consumed energy changed</source>
        <translation>Toplam tüketilen enerji değişti</translation>
    </message>
    <message>
        <source>Total energy produced</source>
        <translation>Toplam üretilen enerji</translation>
    </message>
    <message>
        <source>Total produced energy changed</source>
        <translation>Toplam üretilen enerji değişti</translation>
    </message>
    <message>
        <source>User access control systems</source>
        <translation>Kullanıcı erişim kontrol sistemleri</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>Users changed</source>
        <translation>Kullanıcılar değişti</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Kullanıcı ekle</translation>
    </message>
    <message>
        <source>Remove user</source>
        <translation>Kullanıcıyı kaldır</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Parmak izi okuyucular</translation>
    </message>
    <message>
        <source>Garage doors</source>
        <translation>Garaj kapıları</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>State changed</source>
        <translation>Durum değişti</translation>
    </message>
    <message>
        <source>Intermediate position</source>
        <translation>Ara konum</translation>
    </message>
    <message>
        <source>Intermediate position changed</source>
        <translation>Ara konum değişti</translation>
    </message>
    <message>
        <source>Humidity sensors</source>
        <translation>Nem sensörleri</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Humidity changed</source>
        <translation>Nem değişti</translation>
    </message>
    <message>
        <source>Incoming events</source>
        <translation>Gelen olaylar</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Tetiklendi</translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Sulama</translation>
    </message>
    <message>
        <source>Light sensors</source>
        <translation>Işık sensörleri</translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation>Işık şiddeti</translation>
    </message>
    <message>
        <source>Light intensity changed</source>
        <translation>Işık şiddeti değişti</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>Long pressed</source>
        <translation>Uzun basıldı</translation>
    </message>
    <message>
        <source>Media sources</source>
        <translation>Medya kaynakları</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Title changed</source>
        <translation>Başlık değişti</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Sanatçı</translation>
    </message>
    <message>
        <source>Artist changed</source>
        <translation>Sanatçı değişti</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Koleksiyon</translation>
    </message>
    <message>
        <source>Collection changed</source>
        <translation>Koleksiyon değişti</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Kapak resmi</translation>
    </message>
    <message>
        <source>Artwork changed</source>
        <translation>Kapak resmi değişti</translation>
    </message>
    <message>
        <source>Media players</source>
        <translation>Medya oynatıcılar</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Oynatma durumu</translation>
    </message>
    <message>
        <source>Playback status changed</source>
        <translation>Oynatma durumu değişti</translation>
    </message>
    <message>
        <source>Set playback status</source>
        <translation>Oynatma durumunu ayarla</translation>
    </message>
    <message>
        <source>Moisture sensors</source>
        <translation>Toprak nemi sensörleri</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Toprak nemi</translation>
    </message>
    <message>
        <source>Moisture changed</source>
        <translation>Toprak nemi değişti</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Basıldı</translation>
    </message>
    <message>
        <source>Button name</source>
        <translation>Düğme adı</translation>
    </message>
    <message>
        <source>Noise sensors</source>
        <translation>Gürültü sensörleri</translation>
    </message>
    <message>
        <source>Noise level</source>
        <translation>Gürültü seviyesi</translation>
    </message>
    <message>
        <source>Noise level changed</source>
        <translation>Gürültü seviyesi değişti</translation>
    </message>
    <message>
        <source>Notification services</source>
        <translation>Bildirim hizmetleri</translation>
    </message>
    <message>
        <source>Message body</source>
        <translation>Mesaj metni</translation>
    </message>
    <message>
        <source>Send notification</source>
        <translation>Bildirim gönder</translation>
    </message>
    <message>
        <source>Outgoing events</source>
        <translation>Giden olaylar</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Tetikle</translation>
    </message>
    <message>
        <source>Power sockets</source>
        <translation>Prizler</translation>
    </message>
    <message>
        <source>Powered</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Turned on/off</source>
        <translation>Açıldı/kapandı</translation>
    </message>
    <message>
        <source>Turn on/off</source>
        <translation>Aç/kapat</translation>
    </message>
    <message>
        <source>Power switches</source>
        <translation>Güç anahtarları</translation>
    </message>
    <message>
        <source>Presence sensors</source>
        <translation>Varlık sensörleri</translation>
    </message>
    <message>
        <source>Is present</source>
        <translation>Mevcut</translation>
    </message>
    <message>
        <source>Presence changed</source>
        <translation>Varlık durumu değişti</translation>
    </message>
    <message>
        <source>Vibration sensors</source>
        <translation>Titreşim sensörleri</translation>
    </message>
    <message>
        <source>Vibration detected</source>
        <translation>Titreşim algılandı</translation>
    </message>
    <message>
        <source>Pressure sensors</source>
        <translation>Basınç sensörleri</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Basınç</translation>
    </message>
    <message>
        <source>Pressure changed</source>
        <translation>Basınç değişti</translation>
    </message>
    <message>
        <source>Smart locks</source>
        <translation>Akıllı kilitler</translation>
    </message>
    <message>
        <source>Unlatch</source>
        <translation>Mandalı aç</translation>
    </message>
    <message>
        <source>Temperature sensors</source>
        <translation>Sıcaklık sensörleri</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Temperature has changed</source>
        <translation>Sıcaklık değişti</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostatlar</translation>
    </message>
    <message>
        <source>Target temperature</source>
        <translation>Hedef sıcaklık</translation>
    </message>
    <message>
        <source>Target temperature changed</source>
        <translation>Hedef sıcaklık değişti</translation>
    </message>
    <message>
        <source>Set target temperature</source>
        <translation>Hedef sıcaklığı ayarla</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Havalandırma</translation>
    </message>
    <message>
        <source>Air flow rate</source>
        <translation>Hava akış hızı</translation>
    </message>
    <message>
        <source>Air flow rate changed</source>
        <translation>Hava akış hızı değişti</translation>
    </message>
    <message>
        <source>Set air flow rate</source>
        <translation>Hava akış hızını ayarla</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hoparlörler</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Sessiz durumu değişti</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Volume changed</source>
        <translation>Ses düzeyi değişti</translation>
    </message>
    <message>
        <source>Set volume</source>
        <translation>Ses düzeyini ayarla</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Sesi artır</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Sesi azalt</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Hava durumu</translation>
    </message>
    <message>
        <source>Weather condition</source>
        <translation>Hava koşulu</translation>
    </message>
    <message>
        <source>Weather condition changed</source>
        <translation>Hava koşulu değişti</translation>
    </message>
    <message>
        <source>Weather description</source>
        <translation>Hava durumu açıklaması</translation>
    </message>
    <message>
        <source>Weather description changed</source>
        <translation>Hava durumu açıklaması değişti</translation>
    </message>
    <message>
        <source>Temperature changed</source>
        <translation>Sıcaklık değişti</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Rüzgâr hızı</translation>
    </message>
    <message>
        <source>Wind speed changed</source>
        <translation>Rüzgâr hızı değişti</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Rüzgâr yönü</translation>
    </message>
    <message>
        <source>Wind direction changed</source>
        <translation>Rüzgâr yönü değişti</translation>
    </message>
    <message>
        <source>Wind speed sensors</source>
        <translation>Rüzgâr hızı sensörleri</translation>
    </message>
    <message>
        <source>Wireless devices</source>
        <translation>Kablosuz cihazlar</translation>
    </message>
    <message>
        <source>Signal strength</source>
        <translation>Sinyal gücü</translation>
    </message>
    <message>
        <source>Signal strength changed</source>
        <translation>Sinyal gücü değişti</translation>
    </message>
    <message>
        <source>Water sensors</source>
        <translation>Su sensörleri</translation>
    </message>
    <message>
        <source>Water detected</source>
        <translation>Su algılandı</translation>
    </message>
    <message>
        <source>Water detected changed</source>
        <translation>Su algılama değişti</translation>
    </message>
    <message>
        <source>Fire sensors</source>
        <translation>Yangın sensörleri</translation>
    </message>
    <message>
        <source>Fire detected</source>
        <translation>Yangın algılandı</translation>
    </message>
    <message>
        <source>Fire detected changed</source>
        <translation>Yangın algılama değişti</translation>
    </message>
</context>
<context>
    <name>IrrigationOneShot</name>
    <message>
        <source>Water once</source>
        <translation>Bir kez sula</translation>
    </message>
    <message>
        <source>Cancel the watering</source>
        <translation>Sulamayı iptal et</translation>
    </message>
    <message>
        <source>The watering %1 is removed from the server and does not take place.</source>
        <translation>%1 sulaması sunucudan kaldırılır ve gerçekleşmez.</translation>
    </message>
    <message>
        <source>No watering is planned.</source>
        <translation>Planlanmış sulama yok.</translation>
    </message>
    <message>
        <source>A watering whose time is not known here</source>
        <translation>Zamanı burada bilinmeyen bir sulama</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Plan a watering…</source>
        <translation>Sulama planla…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, so it was removed again: it does not take place.</source>
        <translation>Sulama bu cihazla listelenemedi, bu yüzden yeniden kaldırıldı: gerçekleşmeyecek.</translation>
    </message>
    <message>
        <source>The watering could not be listed with this thing, nor removed again: it still takes place. Remove the rule “%1” in the rules to stop it.</source>
        <translation>Sulama bu cihazla listelenemedi ve yeniden kaldırılamadı: yine de gerçekleşecek. Durdurmak için kurallardaki “%1” kuralını kaldırın.</translation>
    </message>
    <message>
        <source>Loading the planned waterings…</source>
        <translation>Planlanmış sulamalar yükleniyor…</translation>
    </message>
    <message>
        <source>Loading when this watering takes place…</source>
        <translation>Bu sulamanın ne zaman yapılacağı yükleniyor…</translation>
    </message>
    <message>
        <source>When this watering takes place could not be loaded.</source>
        <translation>Bu sulamanın ne zaman yapılacağı yüklenemedi.</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Yeniden sor</translation>
    </message>
</context>
<context>
    <name>JsonRpcClient</name>
    <message>
        <source>Something answers at this address, but not as a home server. Check the address and the port.</source>
        <translation>Bu adreste bir şey yanıt veriyor, ancak bir ev sunucusu olarak değil. Adresi ve portu kontrol edin.</translation>
    </message>
    <message>
        <source>The server sent more data at once than this program accepts. The connection was closed; it is tried again later.</source>
        <translation>Sunucu, bu uygulamanın kabul ettiğinden daha fazla veriyi tek seferde gönderdi. Bağlantı kapatıldı; daha sonra yeniden denenecek.</translation>
    </message>
    <message>
        <source>The server refused to start a session. It is tried again later.</source>
        <translation>Sunucu oturum başlatmayı reddetti. Daha sonra yeniden denenecek.</translation>
    </message>
    <message>
        <source>The server did not say which server it is, so it cannot be trusted. It is tried again later.</source>
        <translation>Sunucu hangi sunucu olduğunu bildirmedi, bu yüzden ona güvenilemez. Daha sonra yeniden denenecek.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has changed. Connect again only once you have checked and trusted the new certificate.</source>
        <translation>Sunucunun sertifikası değişti. Yeni sertifikayı kontrol edip güvendikten sonra yeniden bağlanın.</translation>
    </message>
    <message>
        <source>This encrypted connection shows a certificate never seen for this server before. Its sign-in is sent only once you have checked and trusted the certificate.</source>
        <translation>Bu şifreli bağlantı, bu sunucu için daha önce hiç görülmemiş bir sertifika gösteriyor. Oturum bilgileri ancak sertifikayı kontrol edip güvendikten sonra gönderilir.</translation>
    </message>
    <message>
        <source>The server did not answer in time. The connection was closed; it is tried again.</source>
        <translation>Sunucu zamanında yanıt vermedi. Bağlantı kapatıldı; yeniden denenecek.</translation>
    </message>
    <message>
        <source>This device cannot vouch for the server&apos;s certificate. %1 Nothing is connected unless you check and trust the certificate.</source>
        <translation>Bu cihaz sunucunun sertifikasını doğrulayamıyor. %1 Sertifikayı kontrol edip güvenmediğiniz sürece bağlantı kurulmaz.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read, so its things cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Sunucunun yanıtı okunamadı, bu yüzden cihazları gösterilemiyor. Bağlantı kapatıldı; yeniden denenecek.</translation>
    </message>
    <message>
        <source>The server refused to list its things, so they cannot be shown. The connection was closed; it is tried again.</source>
        <translation>Sunucu cihazlarını listelemeyi reddetti, bu yüzden gösterilemiyorlar. Bağlantı kapatıldı; yeniden deneniyor.</translation>
    </message>
</context>
<context>
    <name>LinkSecurity</name>
    <message>
        <source>Encrypted. The server&apos;s certificate is the one remembered for it.</source>
        <translation>Şifreli. Sunucunun sertifikası, onun için hatırlanan sertifikayla aynı.</translation>
    </message>
    <message>
        <source>Encrypted. The server&apos;s certificate was remembered at this first connection.</source>
        <translation>Şifreli. Sunucunun sertifikası bu ilk bağlantıda hatırlandı.</translation>
    </message>
    <message>
        <source>Not encrypted. Others on the network can read and change what is sent.</source>
        <translation>Şifresiz. Ağdaki başkaları gönderilenleri okuyabilir ve değiştirebilir.</translation>
    </message>
    <message>
        <source>Through a remote proxy: encrypted only as far as the proxy, which sees the whole session. The server&apos;s certificate is not checked.</source>
        <translation>Uzak proxy üzerinden: yalnızca tüm oturumu gören proxy&apos;ye kadar şifreli. Sunucunun sertifikası kontrol edilmez.</translation>
    </message>
    <message>
        <source>Through a remote proxy, not encrypted.</source>
        <translation>Uzak proxy üzerinden, şifresiz.</translation>
    </message>
</context>
<context>
    <name>ListFetches</name>
    <message>
        <source>The server refused it without giving a reason.</source>
        <translation>Sunucu bunu bir neden belirtmeden reddetti.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Sunucuyla bağlantı yok.</translation>
    </message>
    <message>
        <source>The server refused it: %1</source>
        <translation>Sunucu bunu reddetti: %1</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Sunucu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered.</source>
        <translation>Sunucu yanıt vermeden bağlantı koptu.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Sunucunun yanıtı okunamadı.</translation>
    </message>
</context>
<context>
    <name>ListPlaceholder</name>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Yeniden sor</translation>
    </message>
    <message>
        <source>The server does not offer this.</source>
        <translation>Sunucu bunu sunmuyor.</translation>
    </message>
</context>
<context>
    <name>ListenerDialog</name>
    <message>
        <source>Save listener</source>
        <translation>Dinleyiciyi kaydet</translation>
    </message>
    <message>
        <source>New listener</source>
        <translation>Yeni dinleyici</translation>
    </message>
    <message>
        <source>Edit listener</source>
        <translation>Dinleyiciyi düzenle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Giriş gerekli</translation>
    </message>
    <message>
        <source>Encrypted (TLS)</source>
        <translation>Şifreli (TLS)</translation>
    </message>
    <message>
        <source>Clients connected through this listener lose their connection when it is saved.</source>
        <translation>Bu dinleyici üzerinden bağlı istemcilerin bağlantısı, kaydedildiğinde kesilir.</translation>
    </message>
    <message>
        <source>Another listener of the server uses port %1 already.</source>
        <translation>Sunucunun başka bir dinleyicisi %1 numaralı bağlantı noktasını zaten kullanıyor.</translation>
    </message>
</context>
<context>
    <name>ListenerSection</name>
    <message>
        <source>Delete %1:%2</source>
        <translation>Sil: %1:%2</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Login required</source>
        <translation>Giriş gerekli</translation>
    </message>
    <message>
        <source>No login</source>
        <translation>Giriş yok</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>şifreli</translation>
    </message>
    <message>
        <source>not encrypted</source>
        <translation>şifresiz</translation>
    </message>
    <message>
        <source>Serves %1</source>
        <translation>Sunduğu: %1</translation>
    </message>
    <message>
        <source>This app is connected through it.</source>
        <translation>Bu uygulama bunun üzerinden bağlı.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete listener</source>
        <translation>Dinleyiciyi sil</translation>
    </message>
    <message>
        <source>Delete the listener on %1:%2? Clients connected through it lose their connection, and nothing can reach the server there any more.</source>
        <translation>%1:%2 üzerindeki dinleyici silinsin mi? Bunun üzerinden bağlı istemcilerin bağlantısı kesilir ve sunucuya artık oradan ulaşılamaz.</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, encrypted, path “%2”</source>
        <translation>%1 portunda bir proxy arkasında, şifreli, yol “%2”</translation>
    </message>
    <message>
        <source>Behind a proxy on port %1, not encrypted, path “%2”</source>
        <translation>%1 portunda bir proxy arkasında, şifresiz, yol “%2”</translation>
    </message>
</context>
<context>
    <name>ListenerTexts</name>
    <message>
        <source>the server does not have it (any more).</source>
        <translation>sunucuda bu (artık) yok.</translation>
    </message>
    <message>
        <source>the port cannot be used.</source>
        <translation>port kullanılamıyor.</translation>
    </message>
    <message>
        <source>the address is not valid.</source>
        <translation>adres geçerli değil.</translation>
    </message>
    <message>
        <source>one of the values is not valid.</source>
        <translation>değerlerden biri geçerli değil.</translation>
    </message>
    <message>
        <source>the settings are not valid.</source>
        <translation>ayarlar geçerli değil.</translation>
    </message>
    <message>
        <source>the server has no certificate for encryption.</source>
        <translation>sunucuda şifreleme için sertifika yok.</translation>
    </message>
    <message>
        <source>the server gave a reason this app does not know.</source>
        <translation>sunucu, uygulamanın tanımadığı bir neden bildirdi.</translation>
    </message>
    <message>
        <source>This app reaches the server through the remote proxy, so the remote connection stays on. Connect to the server in its own network first, then switch it off.</source>
        <translation>Bu uygulama sunucuya uzak proxy üzerinden ulaşıyor, bu yüzden uzak bağlantı açık kalıyor. Önce sunucunun kendi ağından bağlanın, sonra kapatın.</translation>
    </message>
    <message>
        <source>This app is connected to the server through this listener, so it cannot be deleted or cut off from here. Connect through another listener first.</source>
        <translation>Bu uygulama sunucuya bu dinleyici üzerinden bağlı, bu yüzden buradan silinemez veya kesilemez. Önce başka bir dinleyici üzerinden bağlanın.</translation>
    </message>
    <message>
        <source>Open to every network the server is on.</source>
        <translation>Sunucunun bulunduğu tüm ağlara açık.</translation>
    </message>
    <message>
        <source>Open to the network of %1.</source>
        <translation>%1 ağına açık.</translation>
    </message>
    <message>
        <source>Anyone there can use the server without a login.</source>
        <translation>Oradaki herkes sunucuyu giriş yapmadan kullanabilir.</translation>
    </message>
    <message>
        <source>What passes is not encrypted.</source>
        <translation>İletilenler şifrelenmez.</translation>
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
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Kural</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>The server reported an error this app does not know.</source>
        <translation>Sunucu, uygulamanın tanımadığı bir hata bildirdi.</translation>
    </message>
    <message>
        <source>Times in %1, this device&apos;s time zone.</source>
        <translation>Saatler bu cihazın saat diliminde: %1.</translation>
    </message>
    <message>
        <source>There is no connection to the server.</source>
        <translation>Sunucuyla bağlantı yok.</translation>
    </message>
    <message>
        <source>The log could not be loaded.</source>
        <translation>Günlük yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Sign in</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>Wrong user name or password.</source>
        <translation>Kullanıcı adı veya parola yanlış.</translation>
    </message>
    <message>
        <source>%1 asks you to sign in.</source>
        <translation>%1 giriş yapmanızı istiyor.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Bunun yerine sunucudaki düğmeyi kullanın</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Sunuculara dön</translation>
    </message>
</context>
<context>
    <name>MainViews</name>
    <message>
        <source>Things</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Şarj cihazları</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Pano</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Enerji</translation>
    </message>
</context>
<context>
    <name>MainViewsPage</name>
    <message>
        <source>Main views</source>
        <translation>Ana görünümler</translation>
    </message>
    <message>
        <source>The views shown as tabs of every server. At least one stays shown.</source>
        <translation>Her sunucuda sekme olarak gösterilen görünümler. En az biri gösterilir.</translation>
    </message>
</context>
<context>
    <name>ManualConnectionDialog</name>
    <message>
        <source>Manual address for %1</source>
        <translation>Elle adres: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Önek uzunluğu</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>Name server</source>
        <translation>Ad sunucusu</translation>
    </message>
    <message>
        <source>%1 takes this address on %2 at once. If this app reaches the server through %2 and the address is wrong for its network, this app loses the server, and someone may have to be at the device to set it right.</source>
        <translation>%1 bu adresi %2 üzerinde hemen alır. Bu uygulama sunucuya %2 üzerinden ulaşıyorsa ve adres ağa uygun değilse, uygulama sunucuyla bağlantısını kaybeder ve düzeltmek için birinin cihazın başına gitmesi gerekebilir.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Manual connection</source>
        <translation>Elle bağlantı</translation>
    </message>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” gönderilemedi: sunucu bağlı değil.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Zorunlu</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
</context>
<context>
    <name>ModbusRtuManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Sunucunun seri bağlantı noktaları yüklenemedi.</translation>
    </message>
    <message>
        <source>The Modbus RTU masters could not be loaded.</source>
        <translation>Modbus RTU ana birimleri yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>ModbusRtuMasterDialog</name>
    <message>
        <source>Add the master on %1</source>
        <translation>%1 üzerine ana birim ekle</translation>
    </message>
    <message>
        <source>Change the master on %1</source>
        <translation>%1 üzerindeki ana birimi değiştir</translation>
    </message>
    <message>
        <source>Add a Modbus RTU master</source>
        <translation>Modbus RTU ana birimi ekle</translation>
    </message>
    <message>
        <source>Modbus RTU master settings</source>
        <translation>Modbus RTU ana birim ayarları</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Seri port</translation>
    </message>
    <message>
        <source>Choose a port</source>
        <translation>Port seçin</translation>
    </message>
    <message>
        <source>The server has no free serial port.</source>
        <translation>Sunucuda boş seri port yok.</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Eşlik</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Veri bitleri</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Durdurma bitleri</translation>
    </message>
    <message>
        <source>Timeout (ms)</source>
        <translation>Zaman aşımı (ms)</translation>
    </message>
    <message>
        <source>Retries</source>
        <translation>Yeniden denemeler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Bu sunucu seri bağlantı noktalarını listelemiyor.</translation>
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
        <translation>Bu sunucu Modbus RTU sunmuyor.</translation>
    </message>
    <message>
        <source>There is no Modbus RTU master yet. Add one on the serial port of an RS-485 adapter.</source>
        <translation>Henüz Modbus RTU ana birimi yok. Bir RS-485 adaptörünün seri portuna ekleyin.</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Ayarları değiştir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove Modbus master</source>
        <translation>Modbus ana birimini kaldır</translation>
    </message>
    <message>
        <source>Remove the Modbus RTU master on %1? The things that use it lose their connection.</source>
        <translation>%1 üzerindeki Modbus RTU ana birimi kaldırılsın mı? Onu kullanan cihazların bağlantısı kesilir.</translation>
    </message>
    <message>
        <source>Remove the master on %1</source>
        <translation>%1 üzerindeki ana birimi kaldır</translation>
    </message>
    <message>
        <source>Add a master</source>
        <translation>Ana birim ekle</translation>
    </message>
</context>
<context>
    <name>ModbusRtuTexts</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>no parity</source>
        <translation>eşlik yok</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Çift</translation>
    </message>
    <message>
        <source>even parity</source>
        <translation>çift eşlik</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Tek</translation>
    </message>
    <message>
        <source>odd parity</source>
        <translation>tek eşlik</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>space parity</source>
        <translation>boşluk eşlik</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>mark parity</source>
        <translation>işaret eşlik</translation>
    </message>
    <message>
        <source>Modbus RTU is not available on the server right now.</source>
        <translation>Modbus RTU şu anda sunucuda kullanılamıyor.</translation>
    </message>
    <message>
        <source>This server does not support Modbus RTU.</source>
        <translation>Bu sunucu Modbus RTU&apos;yu desteklemiyor.</translation>
    </message>
    <message>
        <source>The server does not find this serial port. Is the adapter plugged in?</source>
        <translation>Sunucu bu seri portu bulamıyor. Adaptör takılı mı?</translation>
    </message>
    <message>
        <source>The server does not know this Modbus master any more.</source>
        <translation>Sunucu bu Modbus ana birimini artık tanımıyor.</translation>
    </message>
    <message>
        <source>The server could not open the serial port with these settings.</source>
        <translation>Sunucu seri portu bu ayarlarla açamadı.</translation>
    </message>
    <message>
        <source>The server does not accept this timeout.</source>
        <translation>Sunucu bu zaman aşımını kabul etmiyor.</translation>
    </message>
    <message>
        <source>The server refused the request.</source>
        <translation>Sunucu isteği reddetti.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>unknown parity</source>
        <translation>bilinmeyen eşlik</translation>
    </message>
    <message>
        <source>unknown data bits</source>
        <translation>bilinmeyen veri bitleri</translation>
    </message>
    <message>
        <source>1 stop bit</source>
        <translation>1 durdurma biti</translation>
    </message>
    <message>
        <source>%1 stop bits</source>
        <translation>%1 durdurma biti</translation>
    </message>
    <message>
        <source>unknown stop bits</source>
        <translation>bilinmeyen durdurma bitleri</translation>
    </message>
    <message>
        <source>%1 baud, %2, %3, %4</source>
        <translation>%1 baud, %2, %3, %4</translation>
    </message>
    <message>
        <source>no retries</source>
        <translation>yeniden deneme yok</translation>
    </message>
    <message>
        <source>Timeout %1 ms, %2</source>
        <translation>Zaman aşımı %1 ms, %2</translation>
    </message>
    <message>
        <source>%1 baud</source>
        <translation>%1 baud</translation>
    </message>
    <message numerus="yes">
        <source>%n data bit(s)</source>
        <translation>
            <numerusform>%n veri biti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n retry(ies)</source>
        <translation>
            <numerusform>%n yeniden deneme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MqttPage</name>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT aracısı</translation>
    </message>
    <message>
        <source>Broker interfaces</source>
        <translation>Aracı arayüzleri</translation>
    </message>
    <message>
        <source>The broker listens nowhere.</source>
        <translation>Aracı hiçbir yerde dinlemiyor.</translation>
    </message>
    <message>
        <source>Client policies</source>
        <translation>İstemci politikaları</translation>
    </message>
    <message>
        <source>Add a client policy</source>
        <translation>İstemci politikası ekle</translation>
    </message>
    <message>
        <source>Search by client, user or topic</source>
        <translation>İstemciye, kullanıcıya veya konuya göre ara</translation>
    </message>
    <message>
        <source>No client policy matches the search.</source>
        <translation>Aramayla eşleşen istemci politikası yok.</translation>
    </message>
    <message>
        <source>No client may log in.</source>
        <translation>Hiçbir istemci giriş yapamaz.</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Kullanıcı: %1</translation>
    </message>
    <message>
        <source>Publishes to %1 · subscribes to %2</source>
        <translation>Yayınladığı: %1 · abone olduğu: %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>hiçbir şey</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete client policy</source>
        <translation>İstemci politikasını sil</translation>
    </message>
    <message>
        <source>Delete the policy of “%1”? That client can no longer sign in to the broker, and loses its connection if it is connected now.</source>
        <translation>“%1” politikası silinsin mi? Bu istemci artık aracıda oturum açamaz ve şu anda bağlıysa bağlantısı kesilir.</translation>
    </message>
    <message>
        <source>Delete the policy of %1</source>
        <translation>Politikayı sil: %1</translation>
    </message>
</context>
<context>
    <name>MqttPolicyPage</name>
    <message>
        <source>New client policy</source>
        <translation>Yeni istemci politikası</translation>
    </message>
    <message>
        <source>Client policy</source>
        <translation>İstemci politikası</translation>
    </message>
    <message>
        <source>Save the policy of %1</source>
        <translation>Politikayı kaydet: %1</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>İstemci</translation>
    </message>
    <message>
        <source>Client id</source>
        <translation>İstemci kimliği</translation>
    </message>
    <message>
        <source>Another policy has this client id already.</source>
        <translation>Bu istemci kimliği başka bir politikada zaten var.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>May publish to</source>
        <translation>Yayınlayabileceği konular</translation>
    </message>
    <message>
        <source>May subscribe to</source>
        <translation>Abone olabileceği konular</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Değişiklikler atılsın mı?</translation>
    </message>
    <message>
        <source>The new policy is not saved.</source>
        <translation>Yeni ilke kaydedilmedi.</translation>
    </message>
    <message>
        <source>The changes to this policy are not saved.</source>
        <translation>Bu ilkedeki değişiklikler kaydedilmedi.</translation>
    </message>
    <message>
        <source>Loading the other client policies…</source>
        <translation>Diğer istemci ilkeleri yükleniyor…</translation>
    </message>
</context>
<context>
    <name>NetworkInfo</name>
    <message>
        <source>The server&apos;s network interfaces could not be loaded.</source>
        <translation>Sunucunun ağ arayüzleri yüklenemedi.</translation>
    </message>
    <message>
        <source>The server&apos;s answer lists none.</source>
        <translation>Sunucunun yanıtında hiçbiri listelenmiyor.</translation>
    </message>
</context>
<context>
    <name>NetworkInterfacePage</name>
    <message>
        <source>The server no longer lists this interface.</source>
        <translation>Sunucu artık bu arayüzü listelemiyor.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Dizin</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>Administrative state</source>
        <translation>Yönetimsel durum</translation>
    </message>
    <message>
        <source>Link state</source>
        <translation>Bağlantı durumu</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Yönetim</translation>
    </message>
    <message>
        <source>IPv4 addresses</source>
        <translation>IPv4 adresleri</translation>
    </message>
    <message>
        <source>IPv6 addresses</source>
        <translation>IPv6 adresleri</translation>
    </message>
</context>
<context>
    <name>NetworkManager</name>
    <message>
        <source>The Wi-Fi networks around could not be loaded.</source>
        <translation>Çevredeki Wi-Fi ağları yüklenemedi.</translation>
    </message>
    <message>
        <source>The network devices could not be loaded.</source>
        <translation>Ağ aygıtları yüklenemedi.</translation>
    </message>
    <message>
        <source>The state of the server&apos;s network manager could not be loaded.</source>
        <translation>Sunucunun ağ yöneticisinin durumu yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>NetworkManagerPage</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” gönderilemedi: sunucu bağlı değil.</translation>
    </message>
    <message>
        <source>The server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Switch networking on</source>
        <translation>Ağı aç</translation>
    </message>
    <message>
        <source>Switch networking off?</source>
        <translation>Ağ kapatılsın mı?</translation>
    </message>
    <message>
        <source>%1 drops all its network connections, wired and Wi-Fi. This app loses the server, and someone may have to be at the device to switch networking on again.</source>
        <translation>%1 kablolu ve Wi-Fi tüm ağ bağlantılarını keser. Bu uygulama sunucuyla bağlantısını kaybeder ve ağı yeniden açmak için birinin cihazın başına gitmesi gerekebilir.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Switch networking off</source>
        <translation>Ağı kapat</translation>
    </message>
    <message>
        <source>Switch Wi-Fi on</source>
        <translation>Wi-Fi&apos;ı aç</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off?</source>
        <translation>Wi-Fi kapatılsın mı?</translation>
    </message>
    <message>
        <source>%1 leaves its Wi-Fi networks. If this app reaches the server over Wi-Fi, it loses the server, and someone may have to be at the device to switch Wi-Fi on again.</source>
        <translation>%1 Wi-Fi ağlarından ayrılır. Bu uygulama sunucuya Wi-Fi üzerinden ulaşıyorsa sunucuyla bağlantısını kaybeder ve Wi-Fi&apos;ı yeniden açmak için birinin cihazın başına gitmesi gerekebilir.</translation>
    </message>
    <message>
        <source>Switch Wi-Fi off</source>
        <translation>Wi-Fi&apos;ı kapat</translation>
    </message>
    <message>
        <source>The network manager of this server is not available, so its network settings cannot be shown or changed here.</source>
        <translation>Bu sunucunun ağ yöneticisi kullanılamıyor, bu yüzden ağ ayarları burada gösterilemez veya değiştirilemez.</translation>
    </message>
    <message>
        <source>Networking</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Kablolu</translation>
    </message>
</context>
<context>
    <name>NetworkSettingsPage</name>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Network back-end: %1</source>
        <translation>Ağ altyapısı: %1</translation>
    </message>
    <message>
        <source>Network back-end: %1 (not running)</source>
        <translation>Ağ altyapısı: %1 (çalışmıyor)</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No network interface to show.</source>
        <translation>Gösterilecek ağ arayüzü yok.</translation>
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
        <translation>Geri döngü</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Köprü</translation>
    </message>
    <message>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <source>Tunnel (TUN)</source>
        <translation>Tünel (TUN)</translation>
    </message>
    <message>
        <source>Tunnel (TAP)</source>
        <translation>Tünel (TAP)</translation>
    </message>
    <message>
        <source>Unknown kind</source>
        <translation>Bilinmeyen tür</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Çalışmıyor</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>No link</source>
        <translation>Bağlantı yok</translation>
    </message>
    <message>
        <source>Waiting for the link</source>
        <translation>Bağlantı bekleniyor</translation>
    </message>
    <message>
        <source>Link partly up</source>
        <translation>Bağlantı kısmen kuruldu</translation>
    </message>
    <message>
        <source>Link up, no address</source>
        <translation>Bağlantı var, adres yok</translation>
    </message>
    <message>
        <source>Part of a bridge or bond</source>
        <translation>Köprünün veya bağın parçası</translation>
    </message>
    <message>
        <source>Local address only</source>
        <translation>Yalnızca yerel adres</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Waiting to be set up</source>
        <translation>Kurulum bekleniyor</translation>
    </message>
    <message>
        <source>Waiting for its settings</source>
        <translation>Ayarlar bekleniyor</translation>
    </message>
    <message>
        <source>Being set up</source>
        <translation>Kuruluyor</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Kurulu</translation>
    </message>
    <message>
        <source>Not managed</source>
        <translation>Yönetilmiyor</translation>
    </message>
    <message>
        <source>Setting up failed</source>
        <translation>Kurulum başarısız oldu</translation>
    </message>
    <message>
        <source>Going away</source>
        <translation>Kaldırılıyor</translation>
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
        <translation>Ağ altyapısı yok</translation>
    </message>
    <message>
        <source>Asleep: networking is off</source>
        <translation>Uyku modu: ağ kapalı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Bağlantı kesiliyor</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Connected to the local network only</source>
        <translation>Yalnızca yerel ağa bağlı</translation>
    </message>
    <message>
        <source>Connected to the site, without internet</source>
        <translation>Siteye bağlı, internet yok</translation>
    </message>
    <message>
        <source>Connected to the internet</source>
        <translation>İnternete bağlı</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message>
        <source>Configuring</source>
        <translation>Yapılandırılıyor</translation>
    </message>
    <message>
        <source>Waiting for a password</source>
        <translation>Parola bekleniyor</translation>
    </message>
    <message>
        <source>Getting an address</source>
        <translation>Adres alınıyor</translation>
    </message>
    <message>
        <source>Checking the connection</source>
        <translation>Bağlantı kontrol ediliyor</translation>
    </message>
    <message>
        <source>Waiting for further connections</source>
        <translation>Diğer bağlantılar bekleniyor</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Ad hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>İstemci</translation>
    </message>
    <message>
        <source>Access point</source>
        <translation>Erişim noktası</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Bilinmeyen mod</translation>
    </message>
    <message>
        <source>An unknown error happened.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>The server has no Wi-Fi.</source>
        <translation>Sunucuda Wi-Fi yok.</translation>
    </message>
    <message>
        <source>The Wi-Fi network was not found.</source>
        <translation>Wi-Fi ağı bulunamadı.</translation>
    </message>
    <message>
        <source>The network interface was not found.</source>
        <translation>Ağ arayüzü bulunamadı.</translation>
    </message>
    <message>
        <source>This interface cannot do that.</source>
        <translation>Bu arayüz bunu yapamaz.</translation>
    </message>
    <message>
        <source>Wi-Fi is switched off.</source>
        <translation>Wi-Fi kapalı.</translation>
    </message>
    <message>
        <source>Joining the Wi-Fi network failed. Check the password.</source>
        <translation>Wi-Fi ağına katılınamadı. Parolayı kontrol edin.</translation>
    </message>
    <message>
        <source>Networking is switched off.</source>
        <translation>Ağ kapalı.</translation>
    </message>
    <message>
        <source>The server&apos;s network manager is not available.</source>
        <translation>Sunucunun ağ yöneticisi kullanılamıyor.</translation>
    </message>
    <message>
        <source>The settings are not valid.</source>
        <translation>Ayarlar geçerli değil.</translation>
    </message>
    <message>
        <source>The server does not support this.</source>
        <translation>Sunucu bunu desteklemiyor.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Joining the network…</source>
        <translation>Ağa katılınıyor…</translation>
    </message>
    <message>
        <source>Checking the password…</source>
        <translation>Parola kontrol ediliyor…</translation>
    </message>
    <message>
        <source>Getting an address…</source>
        <translation>Adres alınıyor…</translation>
    </message>
    <message>
        <source>Joined; asking the device for its address…</source>
        <translation>Katılındı; cihazdan adresi isteniyor…</translation>
    </message>
    <message>
        <source>Sending the network to the device…</source>
        <translation>Ağ bilgileri cihaza gönderiliyor…</translation>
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
        <translation>Hâlâ eksik: adres ve ağ geçidi.</translation>
    </message>
    <message>
        <source>Still missing: an address.</source>
        <translation>Hâlâ eksik: adres.</translation>
    </message>
    <message>
        <source>Still missing: a gateway.</source>
        <translation>Hâlâ eksik: ağ geçidi.</translation>
    </message>
    <message>
        <source>The address is not valid.</source>
        <translation>Adres geçerli değil.</translation>
    </message>
    <message>
        <source>The gateway is not a valid address.</source>
        <translation>Ağ geçidi geçerli bir adres değil.</translation>
    </message>
    <message>
        <source>The name server is not a valid address.</source>
        <translation>Ad sunucusu geçerli bir adres değil.</translation>
    </message>
</context>
<context>
    <name>NewGroupDialog</name>
    <message>
        <source>New group</source>
        <translation>Yeni grup</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>There is a group of this name already.</source>
        <translation>Bu adda bir grup zaten var.</translation>
    </message>
    <message>
        <source>Name of the group</source>
        <translation>Grubun adı</translation>
    </message>
    <message>
        <source>First thing in it</source>
        <translation>Gruptaki ilk cihaz</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Cihaz seçin</translation>
    </message>
    <message>
        <source>Loading the groups…</source>
        <translation>Gruplar yükleniyor…</translation>
    </message>
</context>
<context>
    <name>NewRulePage</name>
    <message>
        <source>New rule</source>
        <translation>Yeni kural</translation>
    </message>
    <message>
        <source>No template fits this thing.</source>
        <translation>Bu cihaza uyan şablon yok.</translation>
    </message>
    <message>
        <source>No template fits the things of this server.</source>
        <translation>Bu sunucunun cihazlarına uyan şablon yok.</translation>
    </message>
    <message>
        <source>Create a rule by hand</source>
        <translation>Elle kural oluştur</translation>
    </message>
</context>
<context>
    <name>NewZoneDialog</name>
    <message>
        <source>New zone</source>
        <translation>Yeni bölge</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Name of the zone</source>
        <translation>Bölgenin adı</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostatlar</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Vanalar</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Pencere sensörleri</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>İç mekân sensörleri</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Dış mekân sensörleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>NfcHelper</name>
    <message>
        <source>NFC tag scanning is not available.</source>
        <translation>NFC etiketi okuma kullanılamıyor.</translation>
    </message>
    <message>
        <source>Proprietary tag</source>
        <translation>Özel etiket</translation>
    </message>
    <message>
        <source>NFC tag type 1</source>
        <translation>NFC etiketi tür 1</translation>
    </message>
    <message>
        <source>NFC tag type 2</source>
        <translation>NFC etiketi tür 2</translation>
    </message>
    <message>
        <source>NFC tag type 3</source>
        <translation>NFC etiketi tür 3</translation>
    </message>
    <message>
        <source>NFC tag type 4</source>
        <translation>NFC etiketi tür 4</translation>
    </message>
    <message>
        <source>NFC tag type 4A</source>
        <translation>NFC etiketi tür 4A</translation>
    </message>
    <message>
        <source>NFC tag type 4B</source>
        <translation>NFC etiketi tür 4B</translation>
    </message>
    <message>
        <source>MIFARE tag</source>
        <translation>MIFARE etiketi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>NDEF</source>
        <translation>NDEF</translation>
    </message>
    <message>
        <source>Tag-specific</source>
        <translation>Etikete özgü</translation>
    </message>
    <message>
        <source>The RFID tag UID could not be read.</source>
        <translation>RFID etiketinin UID değeri okunamadı.</translation>
    </message>
</context>
<context>
    <name>NfcWritePage</name>
    <message>
        <source>Write NFC tag</source>
        <translation>NFC etiketine yaz</translation>
    </message>
    <message>
        <source>Writing the tag… Keep it close to the device.</source>
        <translation>Etikete yazılıyor… Cihaza yakın tutun.</translation>
    </message>
    <message>
        <source>The tag has been written.</source>
        <translation>Etikete yazıldı.</translation>
    </message>
    <message>
        <source>The tag could not be written. Check that it is writable and large enough, then try again.</source>
        <translation>Etikete yazılamadı. Yazılabilir ve yeterince büyük olduğunu kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Waiting for a tag: hold it close to the device.</source>
        <translation>Etiket bekleniyor: cihaza yakın tutun.</translation>
    </message>
    <message>
        <source>Add the actions, then press “Write tag” and hold a tag close to the device.</source>
        <translation>Eylemleri ekleyin, ardından “Etikete yaz” düğmesine basın ve bir etiketi cihaza yakın tutun.</translation>
    </message>
    <message>
        <source>This thing is no longer on the server.</source>
        <translation>Bu cihaz artık sunucuda yok.</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Actions on the tag</source>
        <translation>Etiketteki eylemler</translation>
    </message>
    <message>
        <source>No actions yet. Add the ones the tag should run.</source>
        <translation>Henüz eylem yok. Etiketin çalıştırması gereken eylemleri ekleyin.</translation>
    </message>
    <message>
        <source>Remove this action</source>
        <translation>Bu eylemi kaldır</translation>
    </message>
    <message>
        <source>Add action</source>
        <translation>Eylem ekle</translation>
    </message>
    <message>
        <source>One of the values is a password. Anyone who holds a phone to the tag can read it.</source>
        <translation>Değerlerden biri bir parola. Etikete telefon tutan herkes bunu okuyabilir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Write tag</source>
        <translation>Etikete yaz</translation>
    </message>
    <message>
        <source>This device has no NFC adapter switched on.</source>
        <translation>Bu cihazda açık bir NFC adaptörü yok.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message numerus="yes">
        <source>Required tag size: %n byte(s)</source>
        <translation>
            <numerusform>Gereken etiket boyutu: %n bayt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NgwLanPage</name>
    <message>
        <source>Gateway LAN</source>
        <translation>Ağ geçidi LAN&apos;ı</translation>
    </message>
    <message>
        <source>the LAN interface</source>
        <translation>LAN arayüzü</translation>
    </message>
    <message>
        <source>The server could not change the gateway LAN.</source>
        <translation>Sunucu ağ geçidi LAN&apos;ını değiştiremedi.</translation>
    </message>
    <message>
        <source>Run a local network of its own on the LAN interface</source>
        <translation>LAN arayüzünde kendi yerel ağını çalıştır</translation>
    </message>
    <message>
        <source>Switch the LAN on</source>
        <translation>LAN&apos;ı aç</translation>
    </message>
    <message>
        <source>Switch the gateway LAN off?</source>
        <translation>Ağ geçidi LAN&apos;ı kapatılsın mı?</translation>
    </message>
    <message>
        <source>The devices on %1 lose their network. If this app reaches the server through it, it loses the server.</source>
        <translation>%1 üzerindeki cihazların ağ bağlantısı kesilir. Bu uygulama sunucuya bunun üzerinden ulaşıyorsa sunucuyla bağlantısını kaybeder.</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Switch the LAN off</source>
        <translation>LAN&apos;ı kapat</translation>
    </message>
    <message>
        <source>From the LAN, devices reach</source>
        <translation>LAN&apos;daki cihazların erişebildikleri</translation>
    </message>
    <message>
        <source>Nothing of the server</source>
        <translation>Sunucunun hiçbir şeyi</translation>
    </message>
    <message>
        <source>The server&apos;s own services</source>
        <translation>Sunucunun kendi hizmetleri</translation>
    </message>
    <message>
        <source>All ports of the server</source>
        <translation>Sunucunun tüm portları</translation>
    </message>
    <message>
        <source>Access: %1</source>
        <translation>Erişim: %1</translation>
    </message>
    <message>
        <source>Open all ports?</source>
        <translation>Tüm portlar açılsın mı?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach every service of the server, also those meant only for the home&apos;s own network and those without a login.</source>
        <translation>Bu durumda %1 üzerindeki her cihaz, yalnızca evin kendi ağı için olanlar ve giriş gerektirmeyenler dahil, sunucunun tüm hizmetlerine erişebilir.</translation>
    </message>
    <message>
        <source>Open all ports</source>
        <translation>Tüm portları aç</translation>
    </message>
    <message>
        <source>Share the server&apos;s internet connection with the LAN</source>
        <translation>Sunucunun internet bağlantısını LAN ile paylaş</translation>
    </message>
    <message>
        <source>Stop sharing the internet connection</source>
        <translation>İnternet bağlantısını paylaşmayı durdur</translation>
    </message>
    <message>
        <source>Share the internet connection?</source>
        <translation>İnternet bağlantısı paylaşılsın mı?</translation>
    </message>
    <message>
        <source>Every device on %1 can then reach the internet through the server, and the internet traffic of the home&apos;s connection carries theirs too.</source>
        <translation>Bu durumda %1 üzerindeki her cihaz sunucu üzerinden internete erişebilir ve evin internet bağlantısı onların trafiğini de taşır.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Share the internet connection</source>
        <translation>İnternet bağlantısını paylaş</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Ağ düzeni</translation>
    </message>
    <message>
        <source>LAN interface</source>
        <translation>LAN arayüzü</translation>
    </message>
    <message>
        <source>Internet through</source>
        <translation>İnternet kaynağı</translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation>Alt ağ</translation>
    </message>
    <message>
        <source>Server&apos;s address</source>
        <translation>Sunucunun adresi</translation>
    </message>
    <message>
        <source>Addresses handed out</source>
        <translation>Dağıtılan adresler</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Ports of the server&apos;s services</source>
        <translation>Sunucu hizmetlerinin portları</translation>
    </message>
    <message>
        <source>Loading the gateway LAN&apos;s configuration…</source>
        <translation>Ağ geçidi LAN yapılandırması yükleniyor…</translation>
    </message>
</context>
<context>
    <name>NgwManager</name>
    <message>
        <source>The gateway LAN&apos;s configuration could not be loaded.</source>
        <translation>Ağ geçidi LAN yapılandırması yüklenemedi.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Sunucu şunu bildirdi: %1</translation>
    </message>
</context>
<context>
    <name>OneShotWatering</name>
    <message>
        <source>Water %1 once</source>
        <translation>Bir kez sula: %1</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 – %3</translation>
    </message>
</context>
<context>
    <name>PackagePage</name>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Sunucu kurulumu başlatmadı.</translation>
    </message>
    <message>
        <source>Install version %1 of “%2” on %3?</source>
        <translation>“%2” paketinin %1 sürümü %3 üzerine kurulsun mu?</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>sunucu</translation>
    </message>
    <message>
        <source>The server may restart while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Sunucu kurulum sırasında yeniden başlayabilir: bu uygulamanın bağlantısı bir süre kesilir ve sunucu geri gelene kadar şarj duraklayabilir.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup” on the updates page.</source>
        <translation>Sunucunun yakın tarihli bir yedeği yok mu? İptal edin ve önce güncellemeler sayfasındaki “Yedek al” ile bir yedek oluşturun.</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Kurulum gönderilemedi: sunucu bağlı değil.</translation>
    </message>
    <message>
        <source>The server no longer lists this package.</source>
        <translation>Sunucu artık bu paketi listelemiyor.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Kurulu</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Kurulu değil</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Mevcut</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <translation>“%1” kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? What it does for the home stops.</source>
        <translation>“%1” sunucudan kaldırılsın mı? Ev için yaptığı işler durur.</translation>
    </message>
    <message>
        <source>The server removes the package.</source>
        <translation>Sunucu paketi kaldırır.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Değişiklikler</translation>
    </message>
    <message>
        <source>Update “%2” on %3 to version %1?</source>
        <translation>%3 üzerindeki “%2” sürüm %1 olarak güncellensin mi?</translation>
    </message>
    <message>
        <source>Install “%1”?</source>
        <translation>“%1” yüklensin mi?</translation>
    </message>
    <message>
        <source>Update “%1”?</source>
        <translation>“%1” güncellensin mi?</translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation>%1 yükle</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 güncelle</translation>
    </message>
</context>
<context>
    <name>PairingDialog</name>
    <message>
        <source>Pairing</source>
        <translation>Eşleştirme</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 Please try again.</source>
        <translation>%1 Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Signed in. Finishing the pairing…</source>
        <translation>Giriş yapıldı. Eşleştirme tamamlanıyor…</translation>
    </message>
    <message>
        <source>Loading the sign-in page…</source>
        <translation>Giriş sayfası yükleniyor…</translation>
    </message>
    <message>
        <source>The sign-in page went on to an address that is no web page; it was not opened.</source>
        <translation>Giriş sayfası web sayfası olmayan bir adrese yönlendirdi; açılmadı.</translation>
    </message>
    <message>
        <source>The sign-in page could not be loaded here. Sign in in your browser instead.</source>
        <translation>Giriş sayfası burada yüklenemedi. Bunun yerine tarayıcınızda giriş yapın.</translation>
    </message>
    <message>
        <source>Sign in on this page in your browser:</source>
        <translation>Tarayıcınızda bu sayfada giriş yapın:</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Tarayıcıda aç</translation>
    </message>
    <message>
        <source>The server gave no web page to sign in at, so nothing is opened.</source>
        <translation>Sunucu giriş için bir web sayfası vermedi, bu yüzden hiçbir şey açılmadı.</translation>
    </message>
    <message>
        <source>When the browser says the sign-in is done, paste the address it shows here:</source>
        <translation>Tarayıcı girişin tamamlandığını söylediğinde, gösterdiği adresi buraya yapıştırın:</translation>
    </message>
    <message>
        <source>This is not the address a finished sign-in ends on.</source>
        <translation>Bu, tamamlanmış bir girişin sonunda açılan adres değil.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, encrypted.</source>
        <translation>%1 adresinde oturum açma sayfası, şifreli.</translation>
    </message>
    <message>
        <source>Sign-in page at %1, not encrypted: what you type here can be read on the network.</source>
        <translation>%1 adresinde oturum açma sayfası, şifresiz: buraya yazdıklarınız ağda okunabilir.</translation>
    </message>
</context>
<context>
    <name>ParamEditor</name>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Daha az</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
</context>
<context>
    <name>PeriodDialog</name>
    <message>
        <source>New period on %1</source>
        <translation>Yeni dönem: %1</translation>
    </message>
    <message>
        <source>The period must end after it starts.</source>
        <translation>Dönemin bitişi başlangıcından sonra olmalıdır.</translation>
    </message>
    <message>
        <source>The period overlaps another period of this day.</source>
        <translation>Dönem, bu günün başka bir dönemiyle çakışıyor.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>PluginConfigManager</name>
    <message>
        <source>The plugin&apos;s settings could not be loaded.</source>
        <translation>Eklentinin ayarları yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>PluginSettingsPage</name>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>Sunucu bağlantısı kesildi. Bu sayfa kapanıyor.</translation>
    </message>
    <message>
        <source>The plugin is no longer there. This page closes.</source>
        <translation>Eklenti artık yok. Bu sayfa kapanıyor.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Nothing was saved: the plugin&apos;s settings could not be loaded from the server.</source>
        <translation>Hiçbir şey kaydedilmedi: eklentinin ayarları sunucudan yüklenemedi.</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>Ayarlar kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>No settings to show.</source>
        <translation>Gösterilecek ayar yok.</translation>
    </message>
</context>
<context>
    <name>PluginsPage</name>
    <message>
        <source>Plugins</source>
        <translation>Eklentiler</translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation>Eklenti ara</translation>
    </message>
    <message>
        <source>No plugin matches the search.</source>
        <translation>Aramayla eşleşen eklenti yok.</translation>
    </message>
    <message>
        <source>No plugin of this server has settings.</source>
        <translation>Bu sunucunun ayarı olan eklentisi yok.</translation>
    </message>
    <message>
        <source>Loading plugins…</source>
        <translation>Eklentiler yükleniyor…</translation>
    </message>
</context>
<context>
    <name>PrivacyPolicyDialog</name>
    <message>
        <source>Accept</source>
        <translation>Kabul et</translation>
    </message>
</context>
<context>
    <name>ProblemPage</name>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Can&apos;t use this server</source>
        <translation>Bu sunucu kullanılamıyor</translation>
    </message>
    <message>
        <source>Back to the servers</source>
        <translation>Sunuculara dön</translation>
    </message>
</context>
<context>
    <name>PushButtonPage</name>
    <message>
        <source>Sign in</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>That did not work</source>
        <translation>Bu işe yaramadı</translation>
    </message>
    <message>
        <source>Press the button on your server</source>
        <translation>Sunucunuzdaki düğmeye basın</translation>
    </message>
    <message>
        <source>The server did not confirm the button press.</source>
        <translation>Sunucu düğmeye basıldığını onaylamadı.</translation>
    </message>
    <message>
        <source>The server lets this device in once its button is pressed.</source>
        <translation>Düğmesine basıldığında sunucu bu cihazın girişine izin verir.</translation>
    </message>
    <message>
        <source>Press the button over Bluetooth</source>
        <translation>Düğmeye Bluetooth üzerinden bas</translation>
    </message>
    <message>
        <source>The button press was sent to the new server.</source>
        <translation>Düğmeye basma komutu yeni sunucuya gönderildi.</translation>
    </message>
    <message>
        <source>The new server is still linked to this device over Bluetooth.</source>
        <translation>Yeni sunucu bu cihaza hâlâ Bluetooth ile bağlı.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Sign in with a password instead</source>
        <translation>Bunun yerine parolayla giriş yap</translation>
    </message>
</context>
<context>
    <name>RemoveThingDialog</name>
    <message>
        <source>Rules use this thing</source>
        <translation>Bu cihazı kullanan kurallar</translation>
    </message>
    <message>
        <source>A rule this app does not list</source>
        <translation>Bu uygulamanın listelemediği bir kural</translation>
    </message>
    <message>
        <source>“%1” is used by these rules:</source>
        <translation>“%1” şu kurallar tarafından kullanılıyor:</translation>
    </message>
    <message>
        <source>Remove the rules together with the thing, or update them so that they no longer use it.</source>
        <translation>Kuralları cihazla birlikte kaldırın veya artık onu kullanmayacak şekilde güncelleyin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Update rules</source>
        <translation>Kuralları güncelle</translation>
    </message>
    <message>
        <source>Remove with rules</source>
        <translation>Kurallarla birlikte kaldır</translation>
    </message>
</context>
<context>
    <name>ReportProfilePage</name>
    <message>
        <source>Edit report profile</source>
        <translation>Rapor profilini düzenle</translation>
    </message>
    <message>
        <source>New report profile</source>
        <translation>Yeni rapor profili</translation>
    </message>
    <message>
        <source>Save %1</source>
        <translation>Kaydet: %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ekle: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Reporter</source>
        <translation>Raporlayan</translation>
    </message>
    <message>
        <source>The name the report is sent under</source>
        <translation>Raporun gönderileceği ad</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message>
        <source>E-mail addresses, separated by commas</source>
        <translation>Virgülle ayrılmış e-posta adresleri</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Kapsam</translation>
    </message>
    <message>
        <source>All cars and chargers</source>
        <translation>Tüm araçlar ve şarj cihazları</translation>
    </message>
    <message>
        <source>Chosen chargers</source>
        <translation>Seçilen şarj cihazları</translation>
    </message>
    <message>
        <source>Chosen cars</source>
        <translation>Seçilen araçlar</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Dönem</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Üç aylık</translation>
    </message>
    <message>
        <source>Every few days</source>
        <translation>Birkaç günde bir</translation>
    </message>
    <message>
        <source>Send time</source>
        <translation>Gönderim saati</translation>
    </message>
    <message>
        <source>Nothing was sent: the server is not reachable or keeps no report profiles.</source>
        <translation>Hiçbir şey gönderilmedi: sunucuya ulaşılamıyor veya sunucuda rapor profili yok.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Days in a period</source>
        <translation>Dönemdeki gün sayısı</translation>
    </message>
    <message>
        <source>Counted from</source>
        <translation>Başlangıç</translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s), counted from %1.</source>
        <translation>
            <numerusform>%1 tarihinden itibaren her %n günde bir rapor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A report every %n day(s).</source>
        <translation>
            <numerusform>Her %n günde bir rapor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RequestTracker</name>
    <message>
        <source>“%1” could not be sent: there is no connection to the server.</source>
        <translation>“%1” gönderilemedi: sunucuyla bağlantı yok.</translation>
    </message>
    <message>
        <source>Sending “%1”…</source>
        <translation>“%1” gönderiliyor…</translation>
    </message>
    <message>
        <source>Done: “%1”.</source>
        <translation>Tamamlandı: “%1”.</translation>
    </message>
    <message>
        <source>“%1” was refused: %2</source>
        <translation>“%1” reddedildi: %2</translation>
    </message>
    <message>
        <source>“%1” was refused; the server gave no reason.</source>
        <translation>“%1” reddedildi; sunucu bir neden bildirmedi.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered “%1”. It may not have been done.</source>
        <translation>Sunucu “%1” için yanıt vermeden bağlantı kesildi. İşlem yapılmamış olabilir.</translation>
    </message>
    <message>
        <source>The server&apos;s answer to “%1” could not be read. It may not have been done.</source>
        <translation>Sunucunun “%1” için yanıtı okunamadı. İşlem yapılmamış olabilir.</translation>
    </message>
</context>
<context>
    <name>RfidEnrollmentPage</name>
    <message>
        <source>Present a new tag</source>
        <translation>Yeni etiket okutun</translation>
    </message>
    <message>
        <source>The enrollment could not be started: there is no connection to the server.</source>
        <translation>Kayıt başlatılamadı: sunucuyla bağlantı yok.</translation>
    </message>
    <message>
        <source>The tag “%1” of %2 is registered.</source>
        <translation>%2 hesabının “%1” etiketi kaydedildi.</translation>
    </message>
    <message>
        <source>The enrollment was cancelled; no tag was registered.</source>
        <translation>Kayıt iptal edildi; hiçbir etiket kaydedilmedi.</translation>
    </message>
    <message>
        <source>No tag was presented in time; no tag was registered.</source>
        <translation>Zamanında etiket okutulmadı; hiçbir etiket kaydedilmedi.</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Şarj cihazı</translation>
    </message>
    <message>
        <source>This server has no charger to present a tag at.</source>
        <translation>Bu sunucuda etiket okutulacak şarj cihazı yok.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Hold the new tag to the reader of “%1”.</source>
        <translation>Yeni etiketi “%1” şarj cihazının okuyucusuna tutun.</translation>
    </message>
    <message>
        <source>The charger waits without a time limit.</source>
        <translation>Şarj cihazı süre sınırı olmadan bekler.</translation>
    </message>
    <message>
        <source>The time is up; waiting for the server…</source>
        <translation>Süre doldu; sunucu bekleniyor…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Kalan: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Another tag</source>
        <translation>Başka bir etiket</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>RfidManager</name>
    <message>
        <source>The RFID tags could not be loaded.</source>
        <translation>RFID etiketleri yüklenemedi.</translation>
    </message>
    <message>
        <source>List the tags</source>
        <translation>Etiketleri listele</translation>
    </message>
    <message>
        <source>The time limits could not be loaded.</source>
        <translation>Süre sınırları yüklenemedi.</translation>
    </message>
    <message>
        <source>Read the time limits</source>
        <translation>Süre sınırlarını oku</translation>
    </message>
</context>
<context>
    <name>RfidSettingsPage</name>
    <message>
        <source>RFID time limits</source>
        <translation>RFID süre sınırları</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sınır yok</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Süre sınırları</translation>
    </message>
    <message>
        <source>In seconds, from 1 to 86400; “No limit” (0) lets the server wait as long as it takes.</source>
        <translation>Saniye cinsinden, 1 ile 86400 arasında; “Sınır yok” (0) sunucunun gerektiği kadar beklemesini sağlar.</translation>
    </message>
    <message>
        <source>Plugging in</source>
        <translation>Kablo takma</translation>
    </message>
    <message>
        <source>An accepted tag&apos;s authorisation expires when no vehicle is plugged in within this time.</source>
        <translation>Kabul edilen bir etiketin yetkisi, bu süre içinde araç takılmazsa sona erer.</translation>
    </message>
    <message>
        <source>Presenting a tag</source>
        <translation>Etiket okutma</translation>
    </message>
    <message>
        <source>A plugged-in vehicle&apos;s authorisation expires when no valid tag is presented within this time.</source>
        <translation>Takılı bir aracın yetkisi, bu süre içinde geçerli bir etiket okutulmazsa sona erer.</translation>
    </message>
    <message>
        <source>Enrolling a new tag</source>
        <translation>Yeni etiket kaydetme</translation>
    </message>
    <message>
        <source>A charger waits this long for a new tag to be presented.</source>
        <translation>Şarj cihazı yeni bir etiketin okutulmasını bu kadar bekler.</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Değişiklikleri geri al</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save the time limits</source>
        <translation>Süre sınırlarını kaydet</translation>
    </message>
    <message>
        <source>Loading the time limits…</source>
        <translation>Süre sınırları yükleniyor…</translation>
    </message>
</context>
<context>
    <name>RfidTagFields</name>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Name of the tag</source>
        <translation>Etiketin adı</translation>
    </message>
    <message>
        <source>For example: Blue card</source>
        <translation>Örneğin: Mavi kart</translation>
    </message>
    <message>
        <source>May authorise charging</source>
        <translation>Şarja yetki verebilir</translation>
    </message>
    <message>
        <source>Charging with this tag</source>
        <translation>Bu etiketle şarj</translation>
    </message>
    <message>
        <source>Eco: when energy is cheap or the sun shines</source>
        <translation>Eko: enerji ucuzken veya güneş varken</translation>
    </message>
    <message>
        <source>Quick: at once</source>
        <translation>Hızlı: hemen</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>En fazla</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fazlar</translation>
    </message>
</context>
<context>
    <name>RfidTagPage</name>
    <message>
        <source>New RFID tag</source>
        <translation>Yeni RFID etiketi</translation>
    </message>
    <message>
        <source>RFID tag</source>
        <translation>RFID etiketi</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Etiket ekle</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Değiştir: %1</translation>
    </message>
    <message>
        <source>Code of the tag</source>
        <translation>Etiketin kodu</translation>
    </message>
    <message>
        <source>As printed on the tag or card</source>
        <translation>Etikette veya kartta yazdığı gibi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>RfidTagsPage</name>
    <message>
        <source>RFID tags</source>
        <translation>RFID etiketleri</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Add by code</source>
        <translation>Kodla ekle</translation>
    </message>
    <message>
        <source>Present at a charger</source>
        <translation>Şarj cihazında okut</translation>
    </message>
    <message>
        <source>Time limits</source>
        <translation>Süre sınırları</translation>
    </message>
    <message>
        <source>No RFID tag is registered on this server yet.</source>
        <translation>Bu sunucuda henüz kayıtlı RFID etiketi yok.</translation>
    </message>
    <message>
        <source>This account has no RFID tag.</source>
        <translation>Bu hesabın RFID etiketi yok.</translation>
    </message>
    <message>
        <source>Unnamed tag</source>
        <translation>Adsız etiket</translation>
    </message>
    <message>
        <source>authorises charging</source>
        <translation>şarja yetki verir</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>devre dışı</translation>
    </message>
    <message>
        <source>Tag %1</source>
        <translation>Etiket %1</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>Etiketi kaldır</translation>
    </message>
    <message>
        <source>Remove the tag “%1”? It no longer authorises charging.</source>
        <translation>“%1” etiketi kaldırılsın mı? Artık şarja yetki vermez.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Kaldır: %1</translation>
    </message>
</context>
<context>
    <name>RfidTexts</name>
    <message>
        <source>The server finds something wrong with “%1”.</source>
        <translation>Sunucu “%1” ile ilgili bir sorun buldu.</translation>
    </message>
    <message>
        <source>The server has no account of that name.</source>
        <translation>Sunucuda bu adda bir hesap yok.</translation>
    </message>
    <message>
        <source>The server does not know this tag (any more).</source>
        <translation>Sunucu bu etiketi (artık) tanımıyor.</translation>
    </message>
    <message>
        <source>This tag is registered already.</source>
        <translation>Bu etiket zaten kayıtlı.</translation>
    </message>
    <message>
        <source>The server does not accept this charging profile.</source>
        <translation>Sunucu bu şarj profilini kabul etmiyor.</translation>
    </message>
    <message>
        <source>The charger is waiting for a tag already.</source>
        <translation>Şarj cihazı zaten bir etiket bekliyor.</translation>
    </message>
    <message>
        <source>The server knows no such enrollment (any more).</source>
        <translation>Sunucu böyle bir kaydı (artık) tanımıyor.</translation>
    </message>
    <message>
        <source>The server could not do “%1”. Try again later.</source>
        <translation>Sunucu “%1” işlemini yapamadı. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Eco charging</source>
        <translation>Eko şarj</translation>
    </message>
    <message>
        <source>Quick charging</source>
        <translation>Hızlı şarj</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging, up to %1 A on %n phase(s)</source>
        <translation>
            <numerusform>Hızlı şarj, %n fazda en fazla %1 A</numerusform>
        </translation>
    </message>
    <message>
        <source>Quick charging, up to %1 A</source>
        <translation>Hızlı şarj, en fazla %1 A</translation>
    </message>
    <message numerus="yes">
        <source>Quick charging on %n phase(s)</source>
        <translation>
            <numerusform>Hızlı şarj, %n fazda</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RuleCompleteness</name>
    <message>
        <source>a name</source>
        <translation>bir ad</translation>
    </message>
    <message>
        <source>what starts it (an event, a time or a condition) or “Can be run by hand”</source>
        <translation>kuralı başlatan bir şey (bir olay, bir zaman veya bir koşul) ya da “Elle çalıştırılabilir”</translation>
    </message>
    <message>
        <source>an action</source>
        <translation>bir eylem</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Still missing: %1.</source>
        <translation>Hâlâ eksik: %1.</translation>
    </message>
</context>
<context>
    <name>RuleEditorPage</name>
    <message>
        <source>New rule</source>
        <translation>Yeni kural</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Kuralı düzenle</translation>
    </message>
    <message>
        <source>This rule holds a comparison that this program cannot send, so it cannot be saved here.</source>
        <translation>Bu kural, bu uygulamanın gönderemediği bir karşılaştırma içeriyor, bu yüzden burada kaydedilemez.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Sunucuya bağlı değil.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Discard changes?</source>
        <translation>Değişiklikler atılsın mı?</translation>
    </message>
    <message>
        <source>The changes to this rule are not saved.</source>
        <translation>Bu kuraldaki değişiklikler kaydedilmedi.</translation>
    </message>
    <message>
        <source>All of these</source>
        <translation>Bunların tümü</translation>
    </message>
    <message>
        <source>Any of these</source>
        <translation>Bunlardan herhangi biri</translation>
    </message>
    <message>
        <source>How the conditions of this group join</source>
        <translation>Bu gruptaki koşulların nasıl birleşeceği</translation>
    </message>
    <message>
        <source>No condition yet</source>
        <translation>Henüz koşul yok</translation>
    </message>
    <message>
        <source>Add a condition to this group</source>
        <translation>Bu gruba koşul ekle</translation>
    </message>
    <message>
        <source>Add a group to this group</source>
        <translation>Bu gruba grup ekle</translation>
    </message>
    <message>
        <source>Remove this group</source>
        <translation>Bu grubu kaldır</translation>
    </message>
    <message>
        <source>Remove this condition</source>
        <translation>Bu koşulu kaldır</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Name of the rule</source>
        <translation>Kuralın adı</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Can be run by hand</source>
        <translation>Elle çalıştırılabilir</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Şu olduğunda</translation>
    </message>
    <message>
        <source>Only if</source>
        <translation>Yalnızca şu durumda</translation>
    </message>
    <message>
        <source>Add a group</source>
        <translation>Grup ekle</translation>
    </message>
    <message>
        <source>Do</source>
        <translation>Şunu yap</translation>
    </message>
    <message>
        <source>Time spans</source>
        <translation>Zaman aralıkları</translation>
    </message>
    <message>
        <source>Points in time</source>
        <translation>Zaman noktaları</translation>
    </message>
    <message>
        <source>When the condition no longer holds, do</source>
        <translation>Koşul artık sağlanmadığında yap</translation>
    </message>
    <message>
        <source>Loading this rule…</source>
        <translation>Bu kural yükleniyor…</translation>
    </message>
    <message>
        <source>This rule is no longer on the server.</source>
        <translation>Bu kural artık sunucuda değil.</translation>
    </message>
</context>
<context>
    <name>RuleFiller</name>
    <message>
        <source>Which ones start the rule?</source>
        <translation>Kuralı hangileri başlatsın?</translation>
    </message>
    <message>
        <source>Which one starts the rule?</source>
        <translation>Kuralı hangisi başlatsın?</translation>
    </message>
    <message>
        <source>Which ones does the rule look at?</source>
        <translation>Kural hangilerine baksın?</translation>
    </message>
    <message>
        <source>Which one does the rule look at?</source>
        <translation>Kural hangisine baksın?</translation>
    </message>
    <message>
        <source>Which ones should act?</source>
        <translation>Hangileri çalışsın?</translation>
    </message>
    <message>
        <source>Which one should act?</source>
        <translation>Hangisi çalışsın?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3)</source>
        <translation>%2: %1 (%3)</translation>
    </message>
    <message>
        <source>any %1</source>
        <translation>%1 (herhangi biri)</translation>
    </message>
    <message>
        <source>A thing</source>
        <translation>Bir cihaz</translation>
    </message>
    <message>
        <source>Which buttons start the rule when pressed?</source>
        <translation>Hangi düğmelere basıldığında kural başlasın?</translation>
    </message>
    <message>
        <source>Which button starts the rule when pressed?</source>
        <translation>Hangi düğmeye basıldığında kural başlasın?</translation>
    </message>
    <message>
        <source>Which switches start the rule when switched?</source>
        <translation>Hangi anahtarlar çevrildiğinde kural başlasın?</translation>
    </message>
    <message>
        <source>Which switch starts the rule when switched?</source>
        <translation>Hangi anahtar çevrildiğinde kural başlasın?</translation>
    </message>
</context>
<context>
    <name>RuleManager</name>
    <message>
        <source>This rule could not be loaded whole.</source>
        <translation>Bu kural tümüyle yüklenemedi.</translation>
    </message>
    <message>
        <source>The rules could not be loaded.</source>
        <translation>Kurallar yüklenemedi.</translation>
    </message>
    <message numerus="yes">
        <source>%n rule(s) could not be loaded whole.</source>
        <translation>
            <numerusform>%n kural tümüyle yüklenemedi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RulePartDialog</name>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Add an event</source>
        <translation>Olay ekle</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Koşul ekle</translation>
    </message>
    <message>
        <source>Add an action</source>
        <translation>Eylem ekle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Every thing of a kind</source>
        <translation>Bir türdeki tüm cihazlar</translation>
    </message>
    <message>
        <source>Kind of thing</source>
        <translation>Cihaz türü</translation>
    </message>
    <message>
        <source>Choose a kind of thing</source>
        <translation>Cihaz türü seçin</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Cihaz seçin</translation>
    </message>
    <message>
        <source>Choose an event</source>
        <translation>Olay seçin</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Durum seçin</translation>
    </message>
    <message>
        <source>Choose an action</source>
        <translation>Eylem seçin</translation>
    </message>
    <message>
        <source>Compared with</source>
        <translation>Şununla karşılaştır</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Karşılaştırma</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>bir değer</translation>
    </message>
    <message>
        <source>another thing&apos;s state</source>
        <translation>başka bir cihazın durumu</translation>
    </message>
    <message>
        <source>Choose the other thing</source>
        <translation>Diğer cihazı seçin</translation>
    </message>
    <message>
        <source>Other thing</source>
        <translation>Diğer cihaz</translation>
    </message>
    <message>
        <source>Choose its state</source>
        <translation>Durumunu seçin</translation>
    </message>
    <message>
        <source>Other thing&apos;s state</source>
        <translation>Diğer cihazın durumu</translation>
    </message>
    <message>
        <source>Only when %1 is</source>
        <translation>Yalnızca %1 şuna eşitse</translation>
    </message>
    <message>
        <source>a fixed value</source>
        <translation>sabit bir değer</translation>
    </message>
    <message>
        <source>the event&apos;s value</source>
        <translation>olayın değeri</translation>
    </message>
    <message>
        <source>a thing&apos;s state</source>
        <translation>bir cihazın durumu</translation>
    </message>
    <message>
        <source>Where %1 comes from</source>
        <translation>%1 değerinin kaynağı</translation>
    </message>
    <message>
        <source>Choose the event&apos;s value</source>
        <translation>Olayın değerini seçin</translation>
    </message>
    <message>
        <source>Event value</source>
        <translation>Olay değeri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>RulePartRow</name>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
</context>
<context>
    <name>RulePartTexts</name>
    <message>
        <source>Unknown thing</source>
        <translation>Bilinmeyen cihaz</translation>
    </message>
    <message>
        <source>Things of another kind</source>
        <translation>Başka türdeki cihazlar</translation>
    </message>
    <message>
        <source>EV chargers</source>
        <translation>Elektrikli araç şarj cihazları</translation>
    </message>
    <message>
        <source>Smart meters</source>
        <translation>Akıllı sayaçlar</translation>
    </message>
    <message>
        <source>Any %1: %2</source>
        <translation>%1 (herhangi biri): %2</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>bilinmeyen olay</translation>
    </message>
    <message>
        <source>unknown state</source>
        <translation>bilinmeyen durum</translation>
    </message>
    <message>
        <source> or </source>
        <translation> veya </translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>unknown action</source>
        <translation>bilinmeyen eylem</translation>
    </message>
    <message>
        <source>from the event</source>
        <translation>olaydan</translation>
    </message>
    <message>
        <source>from the event&apos;s %1</source>
        <translation>olaydan (%1)</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>şuradan: %1</translation>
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
        <translation>bilinmeyen tekrar</translation>
    </message>
    <message>
        <source>once</source>
        <translation>bir kez</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>her saat</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>her gün</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>her hafta</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>her ay</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>her yıl</translation>
    </message>
    <message>
        <source>At %1, %2</source>
        <translation>Saat %1, %2</translation>
    </message>
    <message>
        <source>The rule&apos;s id is not valid.</source>
        <translation>Kuralın kimliği geçerli değil.</translation>
    </message>
    <message>
        <source>The server does not know this rule.</source>
        <translation>Sunucu bu kuralı tanımıyor.</translation>
    </message>
    <message>
        <source>A thing of the rule does not exist.</source>
        <translation>Kuraldaki bir cihaz mevcut değil.</translation>
    </message>
    <message>
        <source>An event of the rule does not exist.</source>
        <translation>Kuraldaki bir olay mevcut değil.</translation>
    </message>
    <message>
        <source>A state of the rule does not exist.</source>
        <translation>Kuraldaki bir durum mevcut değil.</translation>
    </message>
    <message>
        <source>An action of the rule does not exist.</source>
        <translation>Kuraldaki bir eylem mevcut değil.</translation>
    </message>
    <message>
        <source>A parameter of the rule is not valid.</source>
        <translation>Kuraldaki bir parametre geçerli değil.</translation>
    </message>
    <message>
        <source>The rule is not built correctly.</source>
        <translation>Kural doğru oluşturulmamış.</translation>
    </message>
    <message>
        <source>A parameter of the rule is missing.</source>
        <translation>Kuralda bir parametre eksik.</translation>
    </message>
    <message>
        <source>An action parameter is not valid.</source>
        <translation>Bir eylem parametresi geçerli değil.</translation>
    </message>
    <message>
        <source>A value of the condition is not valid.</source>
        <translation>Koşuldaki bir değer geçerli değil.</translation>
    </message>
    <message>
        <source>The types of the rule do not match.</source>
        <translation>Kuraldaki türler eşleşmiyor.</translation>
    </message>
    <message>
        <source>The rule cannot be run by hand.</source>
        <translation>Kural elle çalıştırılamaz.</translation>
    </message>
    <message>
        <source>The times of the rule are not valid.</source>
        <translation>Kuralın zamanları geçerli değil.</translation>
    </message>
    <message>
        <source>The repetition of the rule is not valid.</source>
        <translation>Kuralın tekrarı geçerli değil.</translation>
    </message>
    <message>
        <source>A period of the rule is not valid.</source>
        <translation>Kuraldaki bir dönem geçerli değil.</translation>
    </message>
    <message>
        <source>A time of the rule is not valid.</source>
        <translation>Kuraldaki bir zaman geçerli değil.</translation>
    </message>
    <message>
        <source>An action takes a value from an event, which this rule cannot give.</source>
        <translation>Bir eylem, bu kuralın veremeyeceği bir olay değerini kullanıyor.</translation>
    </message>
    <message>
        <source>The rule has no exit actions.</source>
        <translation>Kuralın çıkış eylemi yok.</translation>
    </message>
    <message>
        <source>An interface of the rule does not exist.</source>
        <translation>Kuraldaki bir arayüz mevcut değil.</translation>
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
            <numerusform>Başlangıç %1, %n dakika süreyle, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>a value</source>
        <translation>bir değer</translation>
    </message>
    <message>
        <source>Every thing that can alert</source>
        <translation>Uyarı verebilen her cihaz</translation>
    </message>
    <message>
        <source>Every closable thing</source>
        <translation>Her açılıp kapanabilen cihaz</translation>
    </message>
    <message>
        <source>Every awning</source>
        <translation>Her tente</translation>
    </message>
    <message>
        <source>Every blind</source>
        <translation>Her stor</translation>
    </message>
    <message>
        <source>Every shutter</source>
        <translation>Her panjur</translation>
    </message>
    <message>
        <source>Every garage door</source>
        <translation>Her garaj kapısı</translation>
    </message>
    <message>
        <source>Every cleaning robot</source>
        <translation>Her temizlik robotu</translation>
    </message>
    <message>
        <source>Every powered thing</source>
        <translation>Her güç kontrollü cihaz</translation>
    </message>
    <message>
        <source>Every light</source>
        <translation>Her ışık</translation>
    </message>
    <message>
        <source>Every dimmable light</source>
        <translation>Her kısılabilir ışık</translation>
    </message>
    <message>
        <source>Every color temperature light</source>
        <translation>Her renk sıcaklığı ayarlı ışık</translation>
    </message>
    <message>
        <source>Every color light</source>
        <translation>Her renkli ışık</translation>
    </message>
    <message>
        <source>Every irrigation system</source>
        <translation>Her sulama sistemi</translation>
    </message>
    <message>
        <source>Every ventilation unit</source>
        <translation>Her havalandırma cihazı</translation>
    </message>
    <message>
        <source>Every power switch</source>
        <translation>Her güç anahtarı</translation>
    </message>
    <message>
        <source>Every EV charger</source>
        <translation>Her elektrikli araç şarj cihazı</translation>
    </message>
    <message>
        <source>Every heater</source>
        <translation>Her ısıtıcı</translation>
    </message>
    <message>
        <source>Every cooling unit</source>
        <translation>Her soğutma cihazı</translation>
    </message>
    <message>
        <source>Every media controller</source>
        <translation>Her medya kumandası</translation>
    </message>
    <message>
        <source>Every media player</source>
        <translation>Her medya oynatıcı</translation>
    </message>
    <message>
        <source>Every navigation pad</source>
        <translation>Her yön tuşu takımı</translation>
    </message>
    <message>
        <source>Every user access control system</source>
        <translation>Her kullanıcı erişim kontrol sistemi</translation>
    </message>
    <message>
        <source>Every fingerprint reader</source>
        <translation>Her parmak izi okuyucu</translation>
    </message>
    <message>
        <source>Every notification service</source>
        <translation>Her bildirim hizmeti</translation>
    </message>
    <message>
        <source>Every outgoing event</source>
        <translation>Her giden olay</translation>
    </message>
    <message>
        <source>Every power socket</source>
        <translation>Her priz</translation>
    </message>
    <message>
        <source>Every smart lock</source>
        <translation>Her akıllı kilit</translation>
    </message>
    <message>
        <source>Every thermostat</source>
        <translation>Her termostat</translation>
    </message>
    <message>
        <source>Every speaker</source>
        <translation>Her hoparlör</translation>
    </message>
    <message>
        <source>Every thing of another kind</source>
        <translation>Başka türdeki her cihaz</translation>
    </message>
    <message>
        <source>Every thing of the kind “%1”</source>
        <translation>“%1” türündeki her cihaz</translation>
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
        <translation>“%1” burada değiştirilemez: bu uygulamanın tanımadığı bir koşul kullanıyor.</translation>
    </message>
    <message>
        <source>Remove rule</source>
        <translation>Kuralı kaldır</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>“%1” sunucudan kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>“%1” is not loaded whole, so it cannot be changed here.</source>
        <translation>“%1” tümüyle yüklenmediği için burada değiştirilemez.</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Could not be loaded whole</source>
        <translation>Tümüyle yüklenemedi</translation>
    </message>
</context>
<context>
    <name>RulesView</name>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Sahneler</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Yeni kural</translation>
    </message>
    <message>
        <source>This server has no rules yet.</source>
        <translation>Bu sunucuda henüz kural yok.</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Kurallar yükleniyor…</translation>
    </message>
</context>
<context>
    <name>SceneTile</name>
    <message>
        <source>Scene not found</source>
        <translation>Sahne bulunamadı</translation>
    </message>
</context>
<context>
    <name>ScenesPage</name>
    <message>
        <source>Scenes</source>
        <translation>Sahneler</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Sunucuya bağlı değil.</translation>
    </message>
    <message>
        <source>“%1” was sent to the server.</source>
        <translation>“%1” sunucuya gönderildi.</translation>
    </message>
    <message>
        <source>No rule of this server can be run by hand.</source>
        <translation>Bu sunucuda elle çalıştırılabilen kural yok.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Kurallar yükleniyor…</translation>
    </message>
</context>
<context>
    <name>ScriptEditorPage</name>
    <message>
        <source>New script</source>
        <translation>Yeni betik</translation>
    </message>
    <message>
        <source>The server does not know this script any more.</source>
        <translation>Sunucu bu betiği artık tanımıyor.</translation>
    </message>
    <message>
        <source>The server did not take the script.</source>
        <translation>Sunucu betiği kabul etmedi.</translation>
    </message>
    <message>
        <source>The server failed to store the script.</source>
        <translation>Sunucu betiği kaydedemedi.</translation>
    </message>
    <message>
        <source>The server has this version already.</source>
        <translation>Sunucuda bu sürüm zaten var.</translation>
    </message>
    <message>
        <source>Not connected to the server.</source>
        <translation>Sunucuya bağlı değil.</translation>
    </message>
    <message>
        <source>Deploying…</source>
        <translation>Yayınlanıyor…</translation>
    </message>
    <message>
        <source>Deployed.</source>
        <translation>Yayınlandı.</translation>
    </message>
    <message>
        <source>The script could not be loaded. %1</source>
        <translation>Betik yüklenemedi. %1</translation>
    </message>
    <message>
        <source>Name of the script</source>
        <translation>Betiğin adı</translation>
    </message>
    <message>
        <source>Deploy</source>
        <translation>Yayınla</translation>
    </message>
    <message>
        <source>This is your autosaved version, which is not deployed yet.</source>
        <translation>Bu, otomatik kaydedilmiş ve henüz yayınlanmamış sürümünüz.</translation>
    </message>
    <message>
        <source>Load the deployed version</source>
        <translation>Yayınlanmış sürümü yükle</translation>
    </message>
    <message>
        <source>Replace your autosaved edits with the version deployed on the server? Your edits are lost.</source>
        <translation>Otomatik kaydedilmiş düzenlemeleriniz sunucuda yayınlanmış sürümle değiştirilsin mi? Düzenlemeleriniz kaybolur.</translation>
    </message>
    <message>
        <source>Discard edits</source>
        <translation>Düzenlemeleri at</translation>
    </message>
    <message>
        <source>Loading the script…</source>
        <translation>Betik yükleniyor…</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Konsol</translation>
    </message>
    <message>
        <source>The script&apos;s output shows here.</source>
        <translation>Betiğin çıktısı burada görünür.</translation>
    </message>
    <message>
        <source>Load the script</source>
        <translation>Betiği yükle</translation>
    </message>
    <message>
        <source>Add the script</source>
        <translation>Betiği ekle</translation>
    </message>
    <message>
        <source>Rename the script</source>
        <translation>Betiği yeniden adlandır</translation>
    </message>
    <message>
        <source>Store the script</source>
        <translation>Betiği kaydet</translation>
    </message>
</context>
<context>
    <name>ScriptManager</name>
    <message>
        <source>The scripts could not be loaded.</source>
        <translation>Betikler yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>ScriptsPage</name>
    <message>
        <source>Scripts</source>
        <translation>Betikler</translation>
    </message>
    <message>
        <source>The server does not know this script.</source>
        <translation>Sunucu bu betiği tanımıyor.</translation>
    </message>
    <message>
        <source>The script is not valid.</source>
        <translation>Betik geçerli değil.</translation>
    </message>
    <message>
        <source>The server failed.</source>
        <translation>Sunucu başarısız oldu.</translation>
    </message>
    <message>
        <source>Search scripts</source>
        <translation>Betik ara</translation>
    </message>
    <message>
        <source>New script</source>
        <translation>Yeni betik</translation>
    </message>
    <message>
        <source>Loading scripts…</source>
        <translation>Betikler yükleniyor…</translation>
    </message>
    <message>
        <source>No script matches the search.</source>
        <translation>Aramayla eşleşen betik yok.</translation>
    </message>
    <message>
        <source>This server has no scripts yet.</source>
        <translation>Bu sunucuda henüz betik yok.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove script</source>
        <translation>Betiği kaldır</translation>
    </message>
    <message>
        <source>Remove “%1” from the server? It stops running there.</source>
        <translation>“%1” sunucudan kaldırılsın mı? Orada çalışması durur.</translation>
    </message>
    <message>
        <source>Rename script</source>
        <translation>Betiği yeniden adlandır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SensorTile</name>
    <message>
        <source>Sensor not found</source>
        <translation>Sensör bulunamadı</translation>
    </message>
</context>
<context>
    <name>ServerConfigurationPage</name>
    <message>
        <source>Server configuration</source>
        <translation>Sunucu yapılandırması</translation>
    </message>
    <message>
        <source>End the remote connection</source>
        <translation>Uzak bağlantıyı sonlandır</translation>
    </message>
    <message>
        <source>Stop reaching this server through the remote proxy? Apps that connect from elsewhere lose the connection.</source>
        <translation>Bu sunucuya uzak proxy üzerinden erişim durdurulsun mu? Başka yerlerden bağlanan uygulamaların bağlantısı kesilir.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Sunucu adı</translation>
    </message>
    <message>
        <source>Debug server</source>
        <translation>Hata ayıklama sunucusu</translation>
    </message>
    <message>
        <source>Remote connection</source>
        <translation>Uzak bağlantı</translation>
    </message>
    <message>
        <source>Reachable through the remote proxy</source>
        <translation>Uzak proxy üzerinden erişilebilir</translation>
    </message>
    <message>
        <source>Through %1, port %2, encrypted and with a login.</source>
        <translation>%1 üzerinden, port %2, şifreli ve giriş gerektirir.</translation>
    </message>
    <message>
        <source>This edition names no remote proxy.</source>
        <translation>Bu sürümde uzak proxy tanımlı değil.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>No TCP listener.</source>
        <translation>TCP dinleyicisi yok.</translation>
    </message>
    <message>
        <source>WebSocket</source>
        <translation>WebSocket</translation>
    </message>
    <message>
        <source>No WebSocket listener.</source>
        <translation>WebSocket dinleyicisi yok.</translation>
    </message>
    <message>
        <source>Web servers</source>
        <translation>Web sunucuları</translation>
    </message>
    <message>
        <source>No web server.</source>
        <translation>Web sunucusu yok.</translation>
    </message>
</context>
<context>
    <name>ServerDebugManager</name>
    <message>
        <source>The server&apos;s logging categories could not be loaded.</source>
        <translation>Sunucunun günlük kategorileri yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>ServerLogPage</name>
    <message>
        <source>Server log</source>
        <translation>Sunucu günlüğü</translation>
    </message>
    <message>
        <source>Search the entries loaded so far</source>
        <translation>Şimdiye kadar yüklenen kayıtlarda ara</translation>
    </message>
    <message>
        <source>No entry loaded so far matches the search.</source>
        <translation>Şimdiye kadar yüklenen kayıtlardan hiçbiri aramayla eşleşmiyor.</translation>
    </message>
    <message>
        <source>The server has logged nothing yet.</source>
        <translation>Sunucu henüz hiçbir şey kaydetmedi.</translation>
    </message>
    <message>
        <source>Loading the server&apos;s log…</source>
        <translation>Sunucunun günlüğü yükleniyor…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Bu sunucu günlüğünü sunmuyor.</translation>
    </message>
</context>
<context>
    <name>ServerLoggingPage</name>
    <message>
        <source>Server logging</source>
        <translation>Sunucu günlüğü ayarları</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>Filter categories</source>
        <translation>Kategorileri filtrele</translation>
    </message>
    <message>
        <source>No category matches the filter.</source>
        <translation>Filtreyle eşleşen kategori yok.</translation>
    </message>
    <message>
        <source>The server lists no logging categories.</source>
        <translation>Sunucu hiçbir günlük kategorisi listelemiyor.</translation>
    </message>
    <message>
        <source>This server offers no logging categories to change from here.</source>
        <translation>Bu sunucu buradan değiştirilebilecek günlük kategorisi sunmuyor.</translation>
    </message>
</context>
<context>
    <name>ServerMainView</name>
    <message>
        <source>Server settings</source>
        <translation>Sunucu ayarları</translation>
    </message>
    <message>
        <source>Server log</source>
        <translation>Sunucu günlüğü</translation>
    </message>
    <message>
        <source>Air conditioning</source>
        <translation>İklimlendirme</translation>
    </message>
    <message>
        <source>Charging reports</source>
        <translation>Şarj raporları</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>EV dashboard</source>
        <translation>Elektrikli araç panosu</translation>
    </message>
    <message>
        <source>RFID tags</source>
        <translation>RFID etiketleri</translation>
    </message>
    <message>
        <source>Gateway LAN</source>
        <translation>Ağ geçidi LAN&apos;ı</translation>
    </message>
    <message>
        <source>Main views…</source>
        <translation>Ana görünümler…</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Tema…</translation>
    </message>
    <message>
        <source>Leave this server</source>
        <translation>Bu sunucudan çık</translation>
    </message>
    <message>
        <source>Connected again. Loading…</source>
        <translation>Yeniden bağlandı. Yükleniyor…</translation>
    </message>
    <message>
        <source>Try now</source>
        <translation>Şimdi dene</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Reconnected to %1 at %2 (was %3).</source>
        <translation>%1 sunucusuna %2 adresinden yeniden bağlanıldı (önceden %3).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>%1 adresinden bağlı</translation>
    </message>
</context>
<context>
    <name>ServerSettingsPage</name>
    <message>
        <source>Server settings</source>
        <translation>Sunucu ayarları</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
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
        <translation>Sunucu yapılandırması</translation>
    </message>
    <message>
        <source>MQTT broker</source>
        <translation>MQTT aracısı</translation>
    </message>
    <message>
        <source>Server logging</source>
        <translation>Sunucu günlüğü ayarları</translation>
    </message>
    <message>
        <source>Developer tools</source>
        <translation>Geliştirici araçları</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Eklentiler</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Yedekler</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Betikler</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>There is nothing to set up on this server yet.</source>
        <translation>Bu sunucuda henüz kurulacak bir şey yok.</translation>
    </message>
</context>
<context>
    <name>ServersDrawer</name>
    <message>
        <source>Servers</source>
        <translation>Sunucular</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Yeni bağlantı</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Remove this server</source>
        <translation>Bu sunucuyu kaldır</translation>
    </message>
    <message>
        <source>this connection</source>
        <translation>bu bağlantı</translation>
    </message>
    <message>
        <source>Add a server</source>
        <translation>Sunucu ekle</translation>
    </message>
</context>
<context>
    <name>ServersPage</name>
    <message>
        <source>Connect to a server</source>
        <translation>Sunucuya bağlan</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Theme…</source>
        <translation>Tema…</translation>
    </message>
    <message>
        <source>Enter an address like zintus://192.168.0.10:2222, ws://server:4444, host:port or tunnels://proxy:port?uuid=server-uuid.</source>
        <translation>zintus://192.168.0.10:2222, ws://server:4444, host:port veya tunnels://proxy:port?uuid=server-uuid gibi bir adres girin.</translation>
    </message>
    <message>
        <source>The server&apos;s uuid looks like 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</source>
        <translation>Sunucunun UUID değeri şuna benzer: 5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42.</translation>
    </message>
    <message>
        <source>Enter the proxy&apos;s host name or IP address and its port.</source>
        <translation>Proxy&apos;nin ana bilgisayar adını veya IP adresini ve portunu girin.</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Sunucular</translation>
    </message>
    <message>
        <source>Searching this network for servers…</source>
        <translation>Bu ağda sunucu aranıyor…</translation>
    </message>
    <message>
        <source>Already open under Servers in the menu</source>
        <translation>Menüde Sunucular altında zaten açık</translation>
    </message>
    <message>
        <source>Found on this network</source>
        <translation>Bu ağda bulundu</translation>
    </message>
    <message>
        <source>Not found on this network yet</source>
        <translation>Bu ağda henüz bulunamadı</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Bilinen</translation>
    </message>
    <message>
        <source>Unnamed server</source>
        <translation>Adsız sunucu</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>An encrypted connection to this server exists</source>
        <translation>Bu sunucuya şifreli bir bağlantı var</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <source>zintus://192.168.0.10:2222</source>
        <translation>zintus://192.168.0.10:2222</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>A zintu://, zintus://, ws:// or wss:// address, or a tunnel through a remote proxy as tunnels://proxy:port?uuid=server-uuid. A host alone connects encrypted (zintus://); without a port the server&apos;s usual one is taken (2222, or 4444 for ws:// and wss://).</source>
        <translation>zintu://, zintus://, ws:// veya wss:// adresi ya da tunnels://proxy:port?uuid=server-uuid biçiminde uzak proxy üzerinden bir tünel. Yalnızca ana bilgisayar adı girilirse şifreli bağlanılır (zintus://); port verilmezse sunucunun olağan portu kullanılır (2222; ws:// ve wss:// için 4444).</translation>
    </message>
    <message>
        <source>Set up a new server&apos;s Wi-Fi</source>
        <translation>Yeni bir sunucunun Wi-Fi ayarını yap</translation>
    </message>
    <message>
        <source>Through a remote proxy</source>
        <translation>Uzak proxy üzerinden</translation>
    </message>
    <message>
        <source>A remote proxy joins this device to a server that it cannot reach directly. The proxy sees the whole session: only the link to the proxy can be encrypted.</source>
        <translation>Uzak proxy, bu cihazı doğrudan ulaşamadığı bir sunucuya bağlar. Proxy tüm oturumu görür: yalnızca proxy&apos;ye olan bağlantı şifrelenebilir.</translation>
    </message>
    <message>
        <source>Proxy address</source>
        <translation>Proxy adresi</translation>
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
        <translation>Sunucunun UUID değeri</translation>
    </message>
    <message>
        <source>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</source>
        <translation>5e1f0d3a-7c2b-4e8e-9a51-0d3c1e7b9f42</translation>
    </message>
    <message>
        <source>Encrypted link to the proxy</source>
        <translation>Proxy&apos;ye şifreli bağlantı</translation>
    </message>
    <message>
        <source>Connect through the proxy</source>
        <translation>Proxy üzerinden bağlan</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Set up the server</source>
        <translation>Sunucuyu kur</translation>
    </message>
    <message>
        <source>The server did not create the user (%1).</source>
        <translation>Sunucu kullanıcıyı oluşturmadı (%1).</translation>
    </message>
    <message>
        <source>The user was created, but signing in failed.</source>
        <translation>Kullanıcı oluşturuldu, ancak giriş başarısız oldu.</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>This server has no users yet. Create the first one; it can manage the server.</source>
        <translation>Bu sunucuda henüz kullanıcı yok. İlk kullanıcıyı oluşturun; bu kullanıcı sunucuyu yönetebilir.</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Parola (tekrar)</translation>
    </message>
    <message>
        <source>The passwords differ.</source>
        <translation>Parolalar farklı.</translation>
    </message>
    <message>
        <source>Create user</source>
        <translation>Kullanıcı oluştur</translation>
    </message>
    <message>
        <source>Use the button on the server instead</source>
        <translation>Bunun yerine sunucudaki düğmeyi kullanın</translation>
    </message>
</context>
<context>
    <name>StateBarsChart</name>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
</context>
<context>
    <name>StateTile</name>
    <message>
        <source>State not found</source>
        <translation>Durum bulunamadı</translation>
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
        <translation>Destek</translation>
    </message>
    <message>
        <source>No mail service is set up in this program, so support requests cannot be sent from here.</source>
        <translation>Bu uygulamada e-posta hizmeti ayarlanmamış, bu yüzden destek talepleri buradan gönderilemez.</translation>
    </message>
    <message>
        <source>Your request went out. Support will answer by e-mail.</source>
        <translation>Talebiniz gönderildi. Destek ekibi e-postayla yanıt verecek.</translation>
    </message>
    <message>
        <source>Your request could not be sent. Please try again later.</source>
        <translation>Talebiniz gönderilemedi. Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>%1 support request</source>
        <translation>%1 destek talebi</translation>
    </message>
    <message>
        <source>Describe what happened. The app adds its version and the server&apos;s name, version and id.</source>
        <translation>Ne olduğunu açıklayın. Uygulama kendi sürümünü ve sunucunun adını, sürümünü ve kimliğini ekler.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>E-posta adresiniz</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Mesajınız</translation>
    </message>
    <message>
        <source>Attach picture</source>
        <translation>Resim ekle</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>SystemController</name>
    <message>
        <source>The packages could not be loaded.</source>
        <translation>Paketler yüklenemedi.</translation>
    </message>
    <message>
        <source>The repositories could not be loaded.</source>
        <translation>Depolar yüklenemedi.</translation>
    </message>
    <message>
        <source>What the server lets be managed from here could not be loaded.</source>
        <translation>Sunucunun buradan yönetilmesine izin verdikleri yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>the server could not do it.</source>
        <translation>sunucu bunu yapamadı.</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>This server cannot be restarted or switched off from here.</source>
        <translation>Bu sunucu buradan yeniden başlatılamaz veya kapatılamaz.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Restart the server software? The server is away for a moment.</source>
        <translation>Sunucu yazılımı yeniden başlatılsın mı? Sunucu kısa bir süre erişilemez olur.</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Cihazı yeniden başlat</translation>
    </message>
    <message>
        <source>Reboot the server&apos;s device? It is away until it has started again.</source>
        <translation>Sunucunun cihazı yeniden başlatılsın mı? Yeniden açılana kadar erişilemez.</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Shut the server&apos;s device down? It stays off until someone switches it on.</source>
        <translation>Sunucunun cihazı kapatılsın mı? Biri açana kadar kapalı kalır.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Fabrika ayarlarına sıfırla</translation>
    </message>
    <message>
        <source>Reset the server to its factory settings? Every thing, rule, user and setting on it is erased.</source>
        <translation>Sunucu fabrika ayarlarına sıfırlansın mı? Üzerindeki tüm cihazlar, kurallar, kullanıcılar ve ayarlar silinir.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>Search by city or offset, such as UTC+1</source>
        <translation>Şehre veya UTC+1 gibi farka göre ara</translation>
    </message>
    <message>
        <source>Set automatically</source>
        <translation>Otomatik ayarla</translation>
    </message>
    <message>
        <source>The server does not let its clock be set from here.</source>
        <translation>Sunucu saatinin buradan ayarlanmasına izin vermiyor.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Bildirilmedi</translation>
    </message>
    <message>
        <source>Set the server&apos;s clock</source>
        <translation>Sunucunun saatini ayarla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Set clock</source>
        <translation>Saati ayarla</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
</context>
<context>
    <name>TagUidScanEntry</name>
    <message>
        <source>Cancel scan</source>
        <translation>Taramayı iptal et</translation>
    </message>
    <message>
        <source>Scan tag</source>
        <translation>Etiketi tara</translation>
    </message>
</context>
<context>
    <name>TagsManager</name>
    <message>
        <source>The favourites, groups and planned waterings could not be loaded.</source>
        <translation>Sık kullanılanlar, gruplar ve planlanmış sulamalar yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>TemplateRoadPage</name>
    <message>
        <source>A few more details</source>
        <translation>Birkaç ayrıntı daha</translation>
    </message>
    <message>
        <source>Any of them</source>
        <translation>Herhangi biri</translation>
    </message>
    <message>
        <source>No thing can fill this part.</source>
        <translation>Bu kısmı dolduracak cihaz yok.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Review the rule</source>
        <translation>Kuralı gözden geçir</translation>
    </message>
</context>
<context>
    <name>TextStateChart</name>
    <message>
        <source>No data for this period</source>
        <translation>Bu dönem için veri yok</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Bu sunucu günlüğünü sunmuyor.</translation>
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
        <translation>Tema, uygulamanın komut satırıyla belirlenir.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>Sistem ayarını kullan</translation>
    </message>
</context>
<context>
    <name>ThingDiscovery</name>
    <message>
        <source>The search for devices could not be completed.</source>
        <translation>Cihaz araması tamamlanamadı.</translation>
    </message>
</context>
<context>
    <name>ThingEventList</name>
    <message>
        <source>Nothing logged yet.</source>
        <translation>Henüz kayıt yok.</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>This server does not offer its log.</source>
        <translation>Bu sunucu günlüğünü sunmuyor.</translation>
    </message>
</context>
<context>
    <name>ThingHistoryPage</name>
    <message>
        <source>History of %1</source>
        <translation>Geçmiş: %1</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafikler</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>Çubuklar</translation>
    </message>
    <message>
        <source>Events and actions</source>
        <translation>Olaylar ve eylemler</translation>
    </message>
    <message>
        <source>Shaded: not connected</source>
        <translation>Gölgeli: bağlı değil</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 saat</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 saat</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 gün</translation>
    </message>
    <message>
        <source>Chosen period</source>
        <translation>Seçilen dönem</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Olay</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
</context>
<context>
    <name>ThingManager</name>
    <message>
        <source>The links between things could not be loaded.</source>
        <translation>Nesneler arasındaki bağlantılar yüklenemedi.</translation>
    </message>
    <message>
        <source>The plugins could not be loaded.</source>
        <translation>Eklentiler yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>ThingPage</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Favorilerden çıkar</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Durumlar</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Olaylar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Write NFC tag</source>
        <translation>NFC etiketine yaz</translation>
    </message>
    <message>
        <source>Set…</source>
        <translation>Ayarla…</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>last at %1</source>
        <translation>son: %1</translation>
    </message>
    <message>
        <source>not seen yet</source>
        <translation>henüz görülmedi</translation>
    </message>
    <message>
        <source>Logged</source>
        <translation>Kaydedilir</translation>
    </message>
    <message>
        <source>IO links</source>
        <translation>IO bağlantıları</translation>
    </message>
    <message>
        <source>Not linked</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>unknown thing</source>
        <translation>bilinmeyen cihaz</translation>
    </message>
    <message>
        <source>Remove link</source>
        <translation>Bağlantıyı kaldır</translation>
    </message>
    <message>
        <source>Link…</source>
        <translation>Bağla…</translation>
    </message>
    <message>
        <source>“%1” will no longer follow or drive the linked thing.</source>
        <translation>“%1” artık bağlı cihazı izlemeyecek veya yönetmeyecek.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>No rule involves this thing.</source>
        <translation>Bu cihazı içeren kural yok.</translation>
    </message>
    <message>
        <source>New rule for this thing</source>
        <translation>Bu cihaz için yeni kural</translation>
    </message>
    <message>
        <source>Logged by the server</source>
        <translation>Sunucu tarafından kaydedildi</translation>
    </message>
    <message>
        <source>State: %1</source>
        <translation>Durum: %1</translation>
    </message>
    <message>
        <source>Event: %1</source>
        <translation>Olay: %1</translation>
    </message>
    <message>
        <source>Action: %1</source>
        <translation>Eylem: %1</translation>
    </message>
    <message>
        <source>%1 (inverted)</source>
        <translation>%1 (ters)</translation>
    </message>
    <message>
        <source>Loading rules…</source>
        <translation>Kurallar yükleniyor…</translation>
    </message>
    <message>
        <source>Loading favourites…</source>
        <translation>Sık kullanılanlar yükleniyor…</translation>
    </message>
    <message>
        <source>Loading IO links…</source>
        <translation>IO bağlantıları yükleniyor…</translation>
    </message>
</context>
<context>
    <name>ThingRoleEditor</name>
    <message>
        <source>A thing this server does not list</source>
        <translation>Bu sunucunun listelemediği bir cihaz</translation>
    </message>
    <message>
        <source>Remove from the zone</source>
        <translation>Bölgeden çıkar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>No other thing fits</source>
        <translation>Uygun başka cihaz yok</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>ThingSettingsPage</name>
    <message>
        <source>Thing settings</source>
        <translation>Cihaz ayarları</translation>
    </message>
    <message>
        <source>The connection to the server was lost. This page closes.</source>
        <translation>Sunucu bağlantısı kesildi. Bu sayfa kapanıyor.</translation>
    </message>
    <message>
        <source>The thing is no longer there. This page closes.</source>
        <translation>Cihaz artık yok. Bu sayfa kapanıyor.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Apply settings</source>
        <translation>Ayarları uygula</translation>
    </message>
    <message>
        <source>Set up again</source>
        <translation>Yeniden kur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Set-up</source>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Set the thing up again with new parameters, or remove it from the server.</source>
        <translation>Cihazı yeni parametrelerle yeniden kurun veya sunucudan kaldırın.</translation>
    </message>
    <message>
        <source>Remove thing</source>
        <translation>Cihazı kaldır</translation>
    </message>
    <message>
        <source>Remove “%1” from the server?</source>
        <translation>“%1” sunucudan kaldırılsın mı?</translation>
    </message>
</context>
<context>
    <name>ThingTagsMenu</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Favorilerden çıkar</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source>Remove from “%1”</source>
        <translation>“%1” grubundan çıkar</translation>
    </message>
    <message>
        <source>Add to “%1”</source>
        <translation>“%1” grubuna ekle</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Yeni grup…</translation>
    </message>
    <message>
        <source>Loading favourites and groups…</source>
        <translation>Sık kullanılanlar ve gruplar yükleniyor…</translation>
    </message>
    <message>
        <source>Ask again</source>
        <translation>Yeniden sor</translation>
    </message>
</context>
<context>
    <name>ThingTile</name>
    <message>
        <source>Thing not found</source>
        <translation>Cihaz bulunamadı</translation>
    </message>
</context>
<context>
    <name>ThingsPage</name>
    <message>
        <source>Search things</source>
        <translation>Cihaz ara</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Pil zayıf</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Kurulum başarısız</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Loading things…</source>
        <translation>Cihazlar yükleniyor…</translation>
    </message>
    <message>
        <source>No thing matches the search and the filters.</source>
        <translation>Aramayla ve filtrelerle eşleşen cihaz yok.</translation>
    </message>
    <message>
        <source>This server has no things yet.</source>
        <translation>Bu sunucuda henüz cihaz yok.</translation>
    </message>
    <message>
        <source>Add thing</source>
        <translation>Cihaz ekle</translation>
    </message>
    <message numerus="yes">
        <source>%n thing(s)</source>
        <translation>
            <numerusform>%n cihaz</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileWizardPage</name>
    <message>
        <source>Add tile</source>
        <translation>Kutucuk ekle</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Opens a thing&apos;s page</source>
        <translation>Bir cihazın sayfasını açar</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>A grid of further tiles</source>
        <translation>Başka kutucuklardan oluşan bir ızgara</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>A state&apos;s values over the last day</source>
        <translation>Bir durumun son bir gündeki değerleri</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Sahne</translation>
    </message>
    <message>
        <source>Runs a rule&apos;s actions</source>
        <translation>Bir kuralın eylemlerini çalıştırır</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Web sayfası</translation>
    </message>
    <message>
        <source>A web address</source>
        <translation>Bir web adresi</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>One value of a thing</source>
        <translation>Bir cihazın tek bir değeri</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensör</translation>
    </message>
    <message>
        <source>A sensor&apos;s values</source>
        <translation>Bir sensörün değerleri</translation>
    </message>
    <message>
        <source>Other kind</source>
        <translation>Diğer tür</translation>
    </message>
    <message>
        <source>Choose a thing</source>
        <translation>Cihaz seçin</translation>
    </message>
    <message>
        <source>Choose a state</source>
        <translation>Durum seçin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Klasör adı</translation>
    </message>
    <message>
        <source>Choose a scene</source>
        <translation>Sahne seçin</translation>
    </message>
    <message>
        <source>No rule can be run by hand</source>
        <translation>Elle çalıştırılabilen kural yok</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Simge</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Satırlar</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Etkileşimli</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>TimeItemDialog</name>
    <message>
        <source>Time span</source>
        <translation>Zaman aralığı</translation>
    </message>
    <message>
        <source>Point in time</source>
        <translation>Zaman noktası</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Starts at</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Choose a time</source>
        <translation>Saat seçin</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Tekrar</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Her saat</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Her gün</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Her hafta</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Her ay</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Her yıl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Yok: buraya bir konu eklenene kadar hiçbir konu yok.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Topic filter, for example home/#</source>
        <translation>Konu filtresi, örneğin home/#</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>TransfersManager</name>
    <message>
        <source>The server stopped answering the transfer.</source>
        <translation>Sunucu aktarıma yanıt vermeyi bıraktı.</translation>
    </message>
    <message>
        <source>Invalid download target.</source>
        <translation>Geçersiz indirme hedefi.</translation>
    </message>
    <message>
        <source>Could not create the selected download directory.</source>
        <translation>Seçilen indirme klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Preparing download...</source>
        <translation>İndirme hazırlanıyor...</translation>
    </message>
    <message>
        <source>Invalid upload source.</source>
        <translation>Geçersiz yükleme kaynağı.</translation>
    </message>
    <message>
        <source>The selected upload file could not be opened.</source>
        <translation>Seçilen yükleme dosyası açılamadı.</translation>
    </message>
    <message>
        <source>Preparing upload...</source>
        <translation>Yükleme hazırlanıyor...</translation>
    </message>
    <message>
        <source>The transfer was cancelled.</source>
        <translation>Aktarım iptal edildi.</translation>
    </message>
    <message>
        <source>The server rejected the download request.</source>
        <translation>Sunucu indirme isteğini reddetti.</translation>
    </message>
    <message>
        <source>The server did not tell the size of the download.</source>
        <translation>Sunucu indirmenin boyutunu bildirmedi.</translation>
    </message>
    <message>
        <source>There is not enough free space for the download: it needs %1, and %2 are free.</source>
        <translation>İndirme için yeterli boş alan yok: %1 gerekiyor, %2 boş.</translation>
    </message>
    <message>
        <source>The server rejected the upload request.</source>
        <translation>Sunucu yükleme isteğini reddetti.</translation>
    </message>
    <message>
        <source>Failed to prepare the backup restore upload: %1</source>
        <translation>Yedekten geri yükleme için yükleme hazırlanamadı: %1</translation>
    </message>
    <message>
        <source>Could not open the selected upload file.</source>
        <translation>Seçilen yükleme dosyası açılamadı.</translation>
    </message>
    <message>
        <source>The server connection was lost.</source>
        <translation>Sunucu bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>Another transfer is already running.</source>
        <translation>Başka bir aktarım zaten sürüyor.</translation>
    </message>
    <message>
        <source>Not connected to a zintu server.</source>
        <translation>Bir zintu sunucusuna bağlı değil.</translation>
    </message>
    <message>
        <source>The current connection does not support file transfers.</source>
        <translation>Mevcut bağlantı dosya aktarımını desteklemiyor.</translation>
    </message>
    <message>
        <source>Could not open the transfer connection.</source>
        <translation>Aktarım bağlantısı açılamadı.</translation>
    </message>
    <message>
        <source>Connecting transfer...</source>
        <translation>Aktarım bağlanıyor...</translation>
    </message>
    <message>
        <source>The transfer connection was closed unexpectedly.</source>
        <translation>Aktarım bağlantısı beklenmedik şekilde kapandı.</translation>
    </message>
    <message>
        <source>The transfer connection reported an error.</source>
        <translation>Aktarım bağlantısı bir hata bildirdi.</translation>
    </message>
    <message>
        <source>The transfer connection could not be secured.</source>
        <translation>Aktarım bağlantısı güvenli hale getirilemedi.</translation>
    </message>
    <message>
        <source>The transfer failed.</source>
        <translation>Aktarım başarısız oldu.</translation>
    </message>
    <message>
        <source>The server sent a reply that no transfer command waits for.</source>
        <translation>Sunucu, hiçbir aktarım komutunun beklemediği bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>Transfer connection is not available.</source>
        <translation>Aktarım bağlantısı kullanılamıyor.</translation>
    </message>
    <message>
        <source>The server returned an unexpected transfer direction.</source>
        <translation>Sunucu beklenmeyen bir aktarım yönü döndürdü.</translation>
    </message>
    <message>
        <source>Upload source is not available.</source>
        <translation>Yükleme kaynağı kullanılamıyor.</translation>
    </message>
    <message>
        <source>Could not resume the upload file.</source>
        <translation>Yükleme dosyasına devam edilemedi.</translation>
    </message>
    <message>
        <source>Resuming downloads is not supported yet.</source>
        <translation>İndirmelere devam etme henüz desteklenmiyor.</translation>
    </message>
    <message>
        <source>The download does not match the announced size.</source>
        <translation>İndirilen veri, bildirilen boyutla eşleşmiyor.</translation>
    </message>
    <message>
        <source>Could not open the selected download target.</source>
        <translation>Seçilen indirme hedefi açılamadı.</translation>
    </message>
    <message>
        <source>Download target is not available.</source>
        <translation>İndirme hedefi kullanılamıyor.</translation>
    </message>
    <message>
        <source>The server returned invalid download data.</source>
        <translation>Sunucu geçersiz indirme verisi döndürdü.</translation>
    </message>
    <message>
        <source>Could not write the downloaded data.</source>
        <translation>İndirilen veri yazılamadı.</translation>
    </message>
    <message>
        <source>The server returned an empty download chunk.</source>
        <translation>Sunucu boş bir indirme parçası döndürdü.</translation>
    </message>
    <message>
        <source>The server did not confirm the uploaded data.</source>
        <translation>Sunucu yüklenen veriyi onaylamadı.</translation>
    </message>
    <message>
        <source>Failed to read the upload file.</source>
        <translation>Yükleme dosyası okunamadı.</translation>
    </message>
    <message>
        <source>Uploading %1</source>
        <translation>Yükleniyor: %1</translation>
    </message>
    <message>
        <source>Downloading %1</source>
        <translation>İndiriliyor: %1</translation>
    </message>
    <message>
        <source>Uploading %1 (%2%)</source>
        <translation>Yükleniyor: %1 (%%2)</translation>
    </message>
    <message>
        <source>Downloading %1 (%2%)</source>
        <translation>İndiriliyor: %1 (%%2)</translation>
    </message>
</context>
<context>
    <name>UpdateTexts</name>
    <message>
        <source>%1 %2 (new)</source>
        <translation>%1 %2 (yeni)</translation>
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
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>the server</source>
        <translation>sunucu</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>The check could not be sent: the server is not connected.</source>
        <translation>Denetleme isteği gönderilemedi: sunucu bağlı değil.</translation>
    </message>
    <message>
        <source>The server restarts while it installs: this app loses the connection for a while, and charging may pause until the server is back.</source>
        <translation>Sunucu kurulum sırasında yeniden başlar: bu uygulamanın bağlantısı bir süre kesilir ve sunucu geri gelene kadar şarj duraklayabilir.</translation>
    </message>
    <message>
        <source>Has the server no recent backup? Cancel and make one first with “Make a backup”.</source>
        <translation>Sunucunun yakın tarihli bir yedeği yok mu? İptal edin ve önce “Yedek al” ile bir yedek oluşturun.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Install updates</source>
        <translation>Güncellemeleri kur</translation>
    </message>
    <message>
        <source>The installation could not be sent: the server is not connected.</source>
        <translation>Kurulum gönderilemedi: sunucu bağlı değil.</translation>
    </message>
    <message>
        <source>Make a backup</source>
        <translation>Yedek al</translation>
    </message>
    <message>
        <source>The backup could not be asked for: the server is not connected.</source>
        <translation>Yedek istenemedi: sunucu bağlı değil.</translation>
    </message>
    <message>
        <source>The server could not look for updates.</source>
        <translation>Sunucu güncellemeleri arayamadı.</translation>
    </message>
    <message>
        <source>The server did not start the installation.</source>
        <translation>Sunucu kurulumu başlatmadı.</translation>
    </message>
    <message>
        <source>The backup was not made: %1</source>
        <translation>Yedek alınmadı: %1</translation>
    </message>
    <message>
        <source>Failure adding repository.</source>
        <translation>Depo eklenemedi.</translation>
    </message>
    <message>
        <source>This server does not manage its updates.</source>
        <translation>Bu sunucu kendi güncellemelerini yönetmiyor.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Installing updates… %1 %</source>
        <translation>Güncellemeler kuruluyor… %%1</translation>
    </message>
    <message>
        <source>Installing updates…</source>
        <translation>Güncellemeler kuruluyor…</translation>
    </message>
    <message>
        <source>Looking for updates…</source>
        <translation>Güncellemeler aranıyor…</translation>
    </message>
    <message>
        <source>The server is up to date.</source>
        <translation>Sunucu güncel.</translation>
    </message>
    <message>
        <source>Update all</source>
        <translation>Tümünü güncelle</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Güncellemeler denetleniyor…</translation>
    </message>
    <message>
        <source>Everything is up to date.</source>
        <translation>Her şey güncel.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>The server has not told its version yet.</source>
        <translation>Sunucu sürümünü henüz bildirmedi.</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Kurulu</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Mevcut</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Paketler</translation>
    </message>
    <message>
        <source>Search packages</source>
        <translation>Paket ara</translation>
    </message>
    <message>
        <source>Updates only</source>
        <translation>Yalnızca güncellemeler</translation>
    </message>
    <message>
        <source>No package matches the search.</source>
        <translation>Aramayla eşleşen paket yok.</translation>
    </message>
    <message>
        <source>No package has an update.</source>
        <translation>Güncellemesi olan paket yok.</translation>
    </message>
    <message>
        <source>The server lists no packages.</source>
        <translation>Sunucu hiçbir paket listelemiyor.</translation>
    </message>
    <message>
        <source>Not installed</source>
        <translation>Kurulu değil</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Depolar</translation>
    </message>
    <message>
        <source>The server lists no repositories.</source>
        <translation>Sunucu hiçbir depo listelemiyor.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Kullan: %1</translation>
    </message>
    <message>
        <source>Stop using %1</source>
        <translation>Kullanmayı bırak: %1</translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s) on %1?</source>
        <translation>
            <numerusform>%n güncelleme %1 üzerine kurulsun mu?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Install %n update(s)?</source>
        <translation>
            <numerusform>%n güncelleme kurulsun mu?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) available.</source>
        <translation>
            <numerusform>%n güncelleme var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n update(s)</source>
        <translation>
            <numerusform>%n güncelleme</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Yükleniyor…</translation>
    </message>
</context>
<context>
    <name>UserDialog</name>
    <message>
        <source>New account</source>
        <translation>Yeni hesap</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Hesap: %1</translation>
    </message>
    <message>
        <source>Create %1</source>
        <translation>Oluştur: %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Değiştir: %1</translation>
    </message>
    <message>
        <source>Permissions of %1</source>
        <translation>İzinler: %1</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Görünen ad</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>May</source>
        <translation>İzinler</translation>
    </message>
    <message>
        <source>Administer the server</source>
        <translation>Sunucuyu yönetme</translation>
    </message>
    <message>
        <source>Control things</source>
        <translation>Cihazları kontrol etme</translation>
    </message>
    <message>
        <source>Set up things</source>
        <translation>Cihazları kurma</translation>
    </message>
    <message>
        <source>Reach all things</source>
        <translation>Tüm cihazlara erişme</translation>
    </message>
    <message>
        <source>Run rules</source>
        <translation>Kuralları çalıştırma</translation>
    </message>
    <message>
        <source>Set up rules</source>
        <translation>Kuralları ayarlama</translation>
    </message>
    <message>
        <source>Things this account reaches</source>
        <translation>Bu hesabın erişebildiği cihazlar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Change your own permissions</source>
        <translation>Kendi izinlerinizi değiştirin</translation>
    </message>
    <message>
        <source>Pages and controls that your new permissions do not allow disappear at once, and only an administrator can give them back.</source>
        <translation>Yeni izinlerinizin izin vermediği sayfalar ve denetimler hemen kaybolur ve yalnızca bir yönetici bunları geri verebilir.</translation>
    </message>
    <message>
        <source>Change my permissions</source>
        <translation>İzinlerimi değiştir</translation>
    </message>
    <message>
        <source>Search things</source>
        <translation>Cihaz ara</translation>
    </message>
</context>
<context>
    <name>UserManager</name>
    <message>
        <source>The accounts could not be loaded.</source>
        <translation>Hesaplar yüklenemedi.</translation>
    </message>
    <message>
        <source>Your account&apos;s details could not be loaded.</source>
        <translation>Hesabınızın ayrıntıları yüklenemedi.</translation>
    </message>
    <message>
        <source>The signed-in devices could not be loaded.</source>
        <translation>Oturum açmış aygıtlar yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>UserTexts</name>
    <message>
        <source>Administrator</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>configures things</source>
        <translation>cihazları yapılandırır</translation>
    </message>
    <message>
        <source>controls things</source>
        <translation>cihazları kontrol eder</translation>
    </message>
    <message>
        <source>all things</source>
        <translation>tüm cihazlar</translation>
    </message>
    <message>
        <source>configures rules</source>
        <translation>kuralları yapılandırır</translation>
    </message>
    <message>
        <source>runs rules</source>
        <translation>kuralları çalıştırır</translation>
    </message>
    <message>
        <source>No permissions</source>
        <translation>İzin yok</translation>
    </message>
    <message>
        <source>The server could not store “%1”. Try again later.</source>
        <translation>Sunucu “%1” kaydını saklayamadı. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>The server does not accept this user name: “%1”.</source>
        <translation>Sunucu bu kullanıcı adını kabul etmiyor: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: an account with this name exists already.</source>
        <translation>“%1” başarısız oldu: bu adda bir hesap zaten var.</translation>
    </message>
    <message>
        <source>The server does not accept this password. Choose a longer or stronger one.</source>
        <translation>Sunucu bu parolayı kabul etmiyor. Daha uzun veya daha güçlü bir parola seçin.</translation>
    </message>
    <message>
        <source>“%1” failed: the server no longer knows this device.</source>
        <translation>“%1” başarısız oldu: sunucu bu cihazı artık tanımıyor.</translation>
    </message>
    <message>
        <source>You are not allowed to do this: “%1”.</source>
        <translation>Bunu yapma izniniz yok: “%1”.</translation>
    </message>
    <message>
        <source>“%1” failed: the server does not accept this combination of permissions.</source>
        <translation>“%1” başarısız oldu: sunucu bu izin birleşimini kabul etmiyor.</translation>
    </message>
    <message>
        <source>The server refused “%1” for a reason this program does not know.</source>
        <translation>Sunucu “%1” işlemini, bu uygulamanın bilmediği bir nedenle reddetti.</translation>
    </message>
    <message numerus="yes">
        <source>reaches %n thing(s)</source>
        <translation>
            <numerusform>%n cihaza erişir</numerusform>
        </translation>
    </message>
    <message>
        <source>No other account may administer the server. Without this right nobody could give it back: give it to another account first.</source>
        <translation>Sunucuyu yönetebilecek başka bir hesap yok. Bu hak olmadan kimse onu geri veremez: önce başka bir hesaba verin.</translation>
    </message>
</context>
<context>
    <name>UsersPage</name>
    <message>
        <source>Users</source>
        <translation>Kullanıcılar</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Hesabınız</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>Search by name, user name or e-mail</source>
        <translation>Ada, kullanıcı adına veya e-postaya göre ara</translation>
    </message>
    <message>
        <source>No account matches the search.</source>
        <translation>Aramayla eşleşen hesap yok.</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Hesabı kaldır</translation>
    </message>
    <message>
        <source>Remove the account “%1”? Its devices are signed out.</source>
        <translation>“%1” hesabı kaldırılsın mı? Hesabın cihazlarındaki oturumlar kapatılır.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Kaldır: %1</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Hesap ekle</translation>
    </message>
    <message>
        <source>Signed-in devices</source>
        <translation>Oturum açık cihazlar</translation>
    </message>
    <message>
        <source>No device is signed in with a token.</source>
        <translation>Belirteçle oturum açmış cihaz yok.</translation>
    </message>
    <message>
        <source>%1 · since %2</source>
        <translation>%1 · başlangıç: %2</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Sign “%1” out? It has to sign in again.</source>
        <translation>“%1” oturumu kapatılsın mı? Yeniden giriş yapması gerekir.</translation>
    </message>
    <message>
        <source>Sign out %1</source>
        <translation>Oturumu kapat: %1</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Yeni parola</translation>
    </message>
    <message>
        <source>New password again</source>
        <translation>Yeni parola (tekrar)</translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>İki parola farklı.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>No device of yours is listed as signed in.</source>
        <translation>Oturum açmış olarak listelenen hiçbir cihazınız yok.</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Şarj cihazları</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Sayaçlar</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Işıklar</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostatlar</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Isıtma</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>Sensörler</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Hava durumu</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Sockets</source>
        <translation>Prizler</translation>
    </message>
    <message>
        <source>Covers</source>
        <translation>Panjurlar ve kapılar</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Düğmeler</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medya</translation>
    </message>
    <message>
        <source>Gateways</source>
        <translation>Ağ geçitleri</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>The thing no longer exists.</source>
        <translation>Cihaz artık mevcut değil.</translation>
    </message>
    <message>
        <source>The thing does not know this action.</source>
        <translation>Cihaz bu eylemi tanımıyor.</translation>
    </message>
    <message>
        <source>A value is missing.</source>
        <translation>Bir değer eksik.</translation>
    </message>
    <message>
        <source>A value is not valid.</source>
        <translation>Bir değer geçerli değil.</translation>
    </message>
    <message>
        <source>The device is not reachable.</source>
        <translation>Cihaza ulaşılamıyor.</translation>
    </message>
    <message>
        <source>The device reported a failure.</source>
        <translation>Cihaz bir arıza bildirdi.</translation>
    </message>
    <message>
        <source>The device refused the login.</source>
        <translation>Cihaz girişi reddetti.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Cihaz zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The action failed (error %1).</source>
        <translation>Eylem başarısız oldu (hata %1).</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>Update available</source>
        <translation>Güncelleme var</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Güncelleniyor</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Müsait</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj ediliyor</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Deşarj oluyor</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Çalıyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a span of time in two units</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Irrigation</source>
        <translation>Sulama</translation>
    </message>
    <message>
        <source>Ventilation</source>
        <translation>Havalandırma</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Cleaning robots</source>
        <translation>Temizlik robotları</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Tetikleyiciler</translation>
    </message>
    <message>
        <source>Scanners</source>
        <translation>Tarayıcılar</translation>
    </message>
    <message>
        <source>Fingerprint readers</source>
        <translation>Parmak izi okuyucular</translation>
    </message>
</context>
<context>
    <name>WebSocketDialer</name>
    <message>
        <source>The server&apos;s address answered %1 to the WebSocket request</source>
        <translation>Sunucunun adresi WebSocket isteğine %1 ile yanıt verdi</translation>
    </message>
</context>
<context>
    <name>WebTile</name>
    <message>
        <source>Not a web address; this tile does not open it.</source>
        <translation>Web adresi değil; bu kutucuk onu açmaz.</translation>
    </message>
    <message>
        <source>The page could not be loaded. Tap to try again.</source>
        <translation>Sayfa yüklenemedi. Tekrar denemek için dokunun.</translation>
    </message>
    <message>
        <source>Not opened: the page went on to an address that is no web page.</source>
        <translation>Açılmadı: sayfa web sayfası olmayan bir adrese yönlendirdi.</translation>
    </message>
    <message>
        <source>Opens in the browser</source>
        <translation>Tarayıcıda açılır</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Tarayıcıda aç</translation>
    </message>
    <message>
        <source>From the server&apos;s dashboard; not loaded yet. Tap to load this page.</source>
        <translation>Sunucunun panosundan; henüz yüklenmedi. Bu sayfayı yüklemek için dokunun.</translation>
    </message>
    <message>
        <source>The page went on to this address, which is not allowed yet. Tap to load it.</source>
        <translation>Sayfa, henüz izin verilmemiş bu adrese geçmek istedi. Yüklemek için dokunun.</translation>
    </message>
</context>
<context>
    <name>WeekScheduleEditor</name>
    <message>
        <source>Schedule of %1</source>
        <translation>Zaman planı: %1</translation>
    </message>
    <message>
        <source>Save the schedule</source>
        <translation>Zaman planını kaydet</translation>
    </message>
    <message>
        <source>The schedule was not sent: there is no connection, or a day with periods this program cannot show was changed.</source>
        <translation>Zaman planı gönderilmedi: bağlantı yok veya bu uygulamanın gösteremediği dönemler içeren bir gün değiştirildi.</translation>
    </message>
    <message>
        <source>Add a period</source>
        <translation>Dönem ekle</translation>
    </message>
    <message>
        <source>This day holds periods this program cannot show; they are kept as they are.</source>
        <translation>Bu gün, bu uygulamanın gösteremediği dönemler içeriyor; bunlar olduğu gibi korunur.</translation>
    </message>
    <message>
        <source>Period on %1</source>
        <translation>Dönem: %1</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bitiş</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save the schedule?</source>
        <translation>Zaman planı kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The schedule has changes that are not saved.</source>
        <translation>Zaman planında kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Değişiklikleri at</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Kal</translation>
    </message>
</context>
<context>
    <name>WifiPasswordDialog</name>
    <message>
        <source>Open the access point %1</source>
        <translation>Erişim noktasını aç: %1</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Katıl: %1</translation>
    </message>
    <message>
        <source>The request could not be sent: the server is not connected.</source>
        <translation>İstek gönderilemedi: sunucu bağlı değil.</translation>
    </message>
    <message>
        <source>Open an access point</source>
        <translation>Erişim noktası aç</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Katıl: “%1”</translation>
    </message>
    <message>
        <source>Join a hidden network</source>
        <translation>Gizli ağa katıl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Ağ adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to open the access point. If this app reaches the server over that network, it loses the server until you join the access point.</source>
        <translation>Sunucu, erişim noktasını açmak için mevcut Wi-Fi ağından ayrılır. Bu uygulama sunucuya o ağ üzerinden ulaşıyorsa, siz erişim noktasına katılana kadar sunucuyla bağlantısını kaybeder.</translation>
    </message>
    <message>
        <source>The server leaves its current Wi-Fi network to join this one. If this app reaches the server over Wi-Fi, it may lose the server; if the new network cannot be joined, someone may need to be at the device.</source>
        <translation>Sunucu, bu ağa katılmak için mevcut Wi-Fi ağından ayrılır. Bu uygulama sunucuya Wi-Fi üzerinden ulaşıyorsa sunucuyla bağlantısını kaybedebilir; yeni ağa katılınamazsa birinin cihazın başına gitmesi gerekebilir.</translation>
    </message>
</context>
<context>
    <name>WiredDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” gönderilemedi: sunucu bağlı değil.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>%1 bağlantısı kesilsin mi?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Sunucunun %1 üzerindeki bağlantısı kesilir. Bu uygulama sunucuya bunun üzerinden ulaşıyorsa sunucuyla bağlantısını kaybeder ve yeniden bağlamak için birinin cihazın başına gitmesi gerekebilir.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>If this app reaches the server through %1, it may lose the server, and someone may have to be at the device to set it right.</source>
        <translation>Bu uygulama sunucuya %1 üzerinden ulaşıyorsa sunucuyla bağlantısını kaybedebilir ve düzeltmek için birinin cihazın başına gitmesi gerekebilir.</translation>
    </message>
    <message>
        <source>Cable plugged in</source>
        <translation>Kablo takılı</translation>
    </message>
    <message>
        <source>No cable</source>
        <translation>Kablo yok</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Connect %1 automatically?</source>
        <translation>%1 otomatik bağlansın mı?</translation>
    </message>
    <message>
        <source>Connect automatically</source>
        <translation>Otomatik bağlan</translation>
    </message>
    <message>
        <source>%1 takes the address its network hands out, which may differ from the one it has now.</source>
        <translation>%1, ağının dağıttığı adresi alır; bu adres şu anki adresten farklı olabilir.</translation>
    </message>
    <message>
        <source>Manual…</source>
        <translation>Elle…</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>Share %1?</source>
        <translation>%1 paylaşılsın mı?</translation>
    </message>
    <message>
        <source>%1 stops being a client of its network and hands out addresses of the server&apos;s own to the devices on it.</source>
        <translation>%1, ağının istemcisi olmayı bırakır ve oradaki cihazlara sunucunun kendi adreslerini dağıtır.</translation>
    </message>
</context>
<context>
    <name>WirelessConnectedPage</name>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>The server is on the network</source>
        <translation>Sunucu ağa bağlı</translation>
    </message>
    <message>
        <source>It joined “%1” and has the address %2.</source>
        <translation>“%1” ağına katıldı; adresi: %2.</translation>
    </message>
    <message>
        <source>Looking for the server at %1 on this network…</source>
        <translation>Sunucu bu ağda şu adreste aranıyor: %1…</translation>
    </message>
</context>
<context>
    <name>WirelessDeviceCard</name>
    <message>
        <source>“%1” could not be sent: the server is not connected.</source>
        <translation>“%1” gönderilemedi: sunucu bağlı değil.</translation>
    </message>
    <message>
        <source>Disconnect %1?</source>
        <translation>%1 bağlantısı kesilsin mi?</translation>
    </message>
    <message>
        <source>The server loses its connection on %1. If this app reaches the server through it, it loses the server, and someone may have to be at the device to connect it again.</source>
        <translation>Sunucunun %1 üzerindeki bağlantısı kesilir. Bu uygulama sunucuya bunun üzerinden ulaşıyorsa sunucuyla bağlantısını kaybeder ve yeniden bağlamak için birinin cihazın başına gitmesi gerekebilir.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Search networks</source>
        <translation>Ağ ara</translation>
    </message>
    <message>
        <source>Open an access point…</source>
        <translation>Erişim noktası aç…</translation>
    </message>
    <message>
        <source>No networks found yet. Search to see the networks around the server.</source>
        <translation>Henüz ağ bulunamadı. Sunucunun çevresindeki ağları görmek için arayın.</translation>
    </message>
    <message>
        <source>Hidden network</source>
        <translation>Gizli ağ</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Ağlar aranıyor…</translation>
    </message>
</context>
<context>
    <name>WirelessDevicesPage</name>
    <message>
        <source>Wireless setup</source>
        <translation>Kablosuz kurulum</translation>
    </message>
    <message>
        <source>Set up a new server</source>
        <translation>Yeni sunucu kur</translation>
    </message>
    <message>
        <source>A new server has no network yet. Switch it on near this device: it is found over Bluetooth, then it joins your Wi-Fi.</source>
        <translation>Yeni bir sunucunun henüz ağı yoktur. Onu bu cihazın yakınında açın: Bluetooth üzerinden bulunur, ardından Wi-Fi ağınıza katılır.</translation>
    </message>
    <message>
        <source>This device has no Bluetooth adapter that can be used. Setting up a new server&apos;s Wi-Fi needs Bluetooth.</source>
        <translation>Bu cihazda kullanılabilir bir Bluetooth adaptörü yok. Yeni bir sunucunun Wi-Fi ayarı için Bluetooth gerekir.</translation>
    </message>
    <message>
        <source>Bluetooth is switched off.</source>
        <translation>Bluetooth kapalı.</translation>
    </message>
    <message>
        <source>Switch Bluetooth on</source>
        <translation>Bluetooth&apos;u aç</translation>
    </message>
    <message>
        <source>Location services are off. This system searches for Bluetooth devices only while they are on.</source>
        <translation>Konum hizmetleri kapalı. Bu sistem Bluetooth cihazlarını yalnızca konum hizmetleri açıkken arar.</translation>
    </message>
    <message>
        <source>Searching for devices in set-up mode…</source>
        <translation>Kurulum modundaki cihazlar aranıyor…</translation>
    </message>
    <message>
        <source>Devices in set-up mode</source>
        <translation>Kurulum modundaki cihazlar</translation>
    </message>
    <message>
        <source>Unnamed device</source>
        <translation>Adsız cihaz</translation>
    </message>
</context>
<context>
    <name>WirelessErrorPage</name>
    <message>
        <source>Bluetooth error</source>
        <translation>Bluetooth hatası</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Bir sorun oluştu</translation>
    </message>
    <message>
        <source>An error happened in the Bluetooth connection. Please try again.</source>
        <translation>Bluetooth bağlantısında bir hata oluştu. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Back to the devices</source>
        <translation>Cihazlara dön</translation>
    </message>
</context>
<context>
    <name>WirelessLinkPage</name>
    <message>
        <source>Connecting to the device</source>
        <translation>Cihaza bağlanılıyor</translation>
    </message>
    <message>
        <source>Connecting over Bluetooth</source>
        <translation>Bluetooth üzerinden bağlanılıyor</translation>
    </message>
    <message>
        <source>Connecting to the device…</source>
        <translation>Cihaza bağlanılıyor…</translation>
    </message>
    <message>
        <source>Reading the device and the networks it sees…</source>
        <translation>Cihaz ve gördüğü ağlar okunuyor…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>WirelessNetworksPage</name>
    <message>
        <source>Choose a Wi-Fi network</source>
        <translation>Wi-Fi ağı seçin</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Ürün yazılımı</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>The device is on “%1” at %2.</source>
        <translation>Cihaz “%1” ağında, adresi: %2.</translation>
    </message>
    <message>
        <source>Connect to this server</source>
        <translation>Bu sunucuya bağlan</translation>
    </message>
    <message>
        <source>Wi-Fi networks the device sees</source>
        <translation>Cihazın gördüğü Wi-Fi ağları</translation>
    </message>
    <message>
        <source>Searching for networks…</source>
        <translation>Ağlar aranıyor…</translation>
    </message>
    <message>
        <source>Hidden WiFi</source>
        <translation>Gizli Wi-Fi</translation>
    </message>
    <message>
        <source>Search again</source>
        <translation>Yeniden ara</translation>
    </message>
</context>
<context>
    <name>WirelessPasswordPage</name>
    <message>
        <source>Hidden WiFi</source>
        <translation>Gizli Wi-Fi</translation>
    </message>
    <message>
        <source>Join “%1”</source>
        <translation>Katıl: “%1”</translation>
    </message>
    <message>
        <source>Network name</source>
        <translation>Ağ adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>The password goes to the device over Bluetooth.</source>
        <translation>Parola cihaza Bluetooth üzerinden gönderilir.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
</context>
<context>
    <name>WirelessSetupView</name>
    <message>
        <source>The device reported that this Wi-Fi step failed. Please try again.</source>
        <translation>Cihaz bu Wi-Fi adımının başarısız olduğunu bildirdi. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The device could not join “%1”. Check the password and try again.</source>
        <translation>Cihaz “%1” ağına katılamadı. Parolayı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>The device could not join the network.</source>
        <translation>Cihaz ağa katılamadı.</translation>
    </message>
</context>
<context>
    <name>ZWaveAddNetworkPage</name>
    <message>
        <source>Add a Z-Wave network</source>
        <translation>Z-Wave ağı ekle</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Ağı ekle</translation>
    </message>
    <message>
        <source>Serial port of the controller</source>
        <translation>Denetleyicinin seri portu</translation>
    </message>
    <message>
        <source>The server offers no serial port for a Z-Wave controller.</source>
        <translation>Sunucu, Z-Wave denetleyicisi için seri port sunmuyor.</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Ekleniyor…</translation>
    </message>
    <message>
        <source>This server does not list its serial ports.</source>
        <translation>Bu sunucu seri bağlantı noktalarını listelemiyor.</translation>
    </message>
</context>
<context>
    <name>ZWaveManager</name>
    <message>
        <source>The server&apos;s serial ports could not be loaded.</source>
        <translation>Sunucunun seri portları yüklenemedi.</translation>
    </message>
    <message>
        <source>The Z-Wave networks could not be loaded.</source>
        <translation>Z-Wave ağları yüklenemedi.</translation>
    </message>
    <message>
        <source>The devices of this Z-Wave network could not be loaded.</source>
        <translation>Bu Z-Wave ağının cihazları yüklenemedi.</translation>
    </message>
    <message>
        <source>Whether this server offers Z-Wave is not known.</source>
        <translation>Bu sunucunun Z-Wave sunup sunmadığı bilinmiyor.</translation>
    </message>
</context>
<context>
    <name>ZWaveNetworkPage</name>
    <message>
        <source>Z-Wave network</source>
        <translation>Z-Wave ağı</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Beklemeyi durdur</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Bu ağ artık sunucuda yok.</translation>
    </message>
    <message>
        <source>%1 · home ID %2 · %3</source>
        <translation>%1 · ev kimliği %2 · %3</translation>
    </message>
    <message>
        <source>Include a device</source>
        <translation>Cihaz dahil et</translation>
    </message>
    <message>
        <source>Start including a device</source>
        <translation>Cihaz dahil etmeyi başlat</translation>
    </message>
    <message>
        <source>Exclude a device</source>
        <translation>Cihaz çıkar</translation>
    </message>
    <message>
        <source>Start excluding a device</source>
        <translation>Cihaz çıkarmayı başlat</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Tüm cihazlar bağlı.</translation>
    </message>
    <message>
        <source>Search by name, product or maker</source>
        <translation>Ada, ürüne veya üreticiye göre ara</translation>
    </message>
    <message>
        <source>No device has been included in this network yet. Include one with the button above.</source>
        <translation>Bu ağa henüz cihaz dahil edilmedi. Yukarıdaki düğmeyle bir cihaz dahil edin.</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Aramayla eşleşen cihaz yok.</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Cihaz %1</translation>
    </message>
    <message>
        <source>Remove %1 from the network? The device has failed and does not answer any more.</source>
        <translation>%1 ağdan kaldırılsın mı? Cihaz arızalı ve artık yanıt vermiyor.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove failed device</source>
        <translation>Arızalı cihazı kaldır</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Kaldır: %1</translation>
    </message>
    <message>
        <source>The network waits for a new device. Start the inclusion on the device, usually by pressing its button.</source>
        <translation>Ağ yeni bir cihaz bekliyor. Dahil etmeyi cihazda, genellikle düğmesine basarak başlatın.</translation>
    </message>
    <message>
        <source>The network waits for a device to leave. Start the exclusion on the device, usually by pressing its button.</source>
        <translation>Ağ bir cihazın ayrılmasını bekliyor. Çıkarmayı cihazda, genellikle düğmesine basarak başlatın.</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n cihazın bağlantısı kesik</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Cihazlar yükleniyor…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Bu sunucu Z-Wave ağlarının cihazlarını listelemiyor.</translation>
    </message>
</context>
<context>
    <name>ZWaveNodePage</name>
    <message>
        <source>Z-Wave device</source>
        <translation>Z-Wave cihazı</translation>
    </message>
    <message>
        <source>Device %1</source>
        <translation>Cihaz %1</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Bu cihaz artık ağda değil.</translation>
    </message>
    <message>
        <source>The controller is still setting up this device.</source>
        <translation>Denetleyici bu cihazı hâlâ kuruyor.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>%1 (type %2, id %3)</source>
        <translation>%1 (tür %2, kimlik %3)</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>Düğüm kimliği</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Cihaz türü</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Bağlantı kalitesi</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Erişilebilir</translation>
    </message>
    <message>
        <source>Sleeping</source>
        <translation>Uyku modunda</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Arızalı</translation>
    </message>
    <message>
        <source>Capabilities</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Security mode</source>
        <translation>Güvenlik modu</translation>
    </message>
    <message>
        <source>Beaming</source>
        <translation>Uyandırma sinyali (beaming)</translation>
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
        <translation>Bu sunucu Z-Wave sunmuyor.</translation>
    </message>
    <message>
        <source>There is no Z-Wave network yet. Add one on the serial port of a Z-Wave controller.</source>
        <translation>Henüz Z-Wave ağı yok. Bir Z-Wave denetleyicisinin seri portuna ekleyin.</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Fabrika ayarlarına sıfırla</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Ağı kaldır</translation>
    </message>
    <message>
        <source>Home ID</source>
        <translation>Ev kimliği</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Denetleyici</translation>
    </message>
    <message>
        <source>Z-Wave Plus</source>
        <translation>Z-Wave Plus</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Seri port</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Ağ ekle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset the controller of this network to factory settings? All devices leave the network and must be included again.</source>
        <translation>Bu ağın denetleyicisi fabrika ayarlarına sıfırlansın mı? Tüm cihazlar ağdan ayrılır ve yeniden dahil edilmeleri gerekir.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Ağı sıfırla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must be included in a new network again.</source>
        <translation>Bu ağ sunucudan kaldırılsın mı? Cihazlarının yeni bir ağa yeniden dahil edilmesi gerekir.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Ağı kaldır</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Cihazlar yükleniyor…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Z-Wave networks.</source>
        <translation>Bu sunucu Z-Wave ağlarının cihazlarını listelemiyor.</translation>
    </message>
</context>
<context>
    <name>ZWaveTexts</name>
    <message>
        <source>The controller is busy, or its serial port is in use already.</source>
        <translation>Denetleyici meşgul veya seri portu zaten kullanımda.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Sunucu bu ağı tanımıyor.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Cihaz bu ağda değil.</translation>
    </message>
    <message>
        <source>The controller did not answer in time.</source>
        <translation>Denetleyici zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The Z-Wave controller reported an error.</source>
        <translation>Z-Wave denetleyicisi bir hata bildirdi.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Denetleyici</translation>
    </message>
    <message>
        <source>Static controller</source>
        <translation>Sabit denetleyici</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Uç cihaz</translation>
    </message>
    <message>
        <source>Routing end device</source>
        <translation>Yönlendiren uç cihaz</translation>
    </message>
    <message>
        <source>Central controller</source>
        <translation>Merkezi denetleyici</translation>
    </message>
    <message>
        <source>Sub-controller</source>
        <translation>Alt denetleyici</translation>
    </message>
    <message>
        <source>Portable controller</source>
        <translation>Taşınabilir denetleyici</translation>
    </message>
    <message>
        <source>Portable reporting controller</source>
        <translation>Taşınabilir raporlayan denetleyici</translation>
    </message>
    <message>
        <source>Portable end device</source>
        <translation>Taşınabilir uç cihaz</translation>
    </message>
    <message>
        <source>Always-on end device</source>
        <translation>Sürekli açık uç cihaz</translation>
    </message>
    <message>
        <source>Reporting sleeping end device</source>
        <translation>Raporlayan uyuyan uç cihaz</translation>
    </message>
    <message>
        <source>Listening sleeping end device</source>
        <translation>Dinleyen uyuyan uç cihaz</translation>
    </message>
    <message>
        <source>Unknown device type</source>
        <translation>Bilinmeyen cihaz türü</translation>
    </message>
    <message>
        <source>Simple display</source>
        <translation>Basit ekran</translation>
    </message>
    <message>
        <source>Door lock keypad</source>
        <translation>Kapı kilidi tuş takımı</translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation>Fan anahtarı</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>Light dimmer switch</source>
        <translation>Işık dimmer anahtarı</translation>
    </message>
    <message>
        <source>On/off power switch</source>
        <translation>Açma/kapama güç anahtarı</translation>
    </message>
    <message>
        <source>Power strip</source>
        <translation>Çoklu priz</translation>
    </message>
    <message>
        <source>Audio/video remote control</source>
        <translation>Ses/görüntü uzaktan kumandası</translation>
    </message>
    <message>
        <source>Multi-purpose remote control</source>
        <translation>Çok amaçlı uzaktan kumanda</translation>
    </message>
    <message>
        <source>Simple remote control</source>
        <translation>Basit uzaktan kumanda</translation>
    </message>
    <message>
        <source>Key fob</source>
        <translation>Anahtarlık kumanda</translation>
    </message>
    <message>
        <source>Notification sensor</source>
        <translation>Bildirim sensörü</translation>
    </message>
    <message>
        <source>Smoke alarm</source>
        <translation>Duman alarmı</translation>
    </message>
    <message>
        <source>Carbon monoxide alarm</source>
        <translation>Karbon monoksit alarmı</translation>
    </message>
    <message>
        <source>Carbon dioxide alarm</source>
        <translation>Karbondioksit alarmı</translation>
    </message>
    <message>
        <source>Heat alarm</source>
        <translation>Isı alarmı</translation>
    </message>
    <message>
        <source>Water alarm</source>
        <translation>Su alarmı</translation>
    </message>
    <message>
        <source>Access control sensor</source>
        <translation>Erişim kontrol sensörü</translation>
    </message>
    <message>
        <source>Home security sensor</source>
        <translation>Ev güvenlik sensörü</translation>
    </message>
    <message>
        <source>Power management sensor</source>
        <translation>Güç yönetimi sensörü</translation>
    </message>
    <message>
        <source>System sensor</source>
        <translation>Sistem sensörü</translation>
    </message>
    <message>
        <source>Emergency alarm</source>
        <translation>Acil durum alarmı</translation>
    </message>
    <message>
        <source>Clock sensor</source>
        <translation>Saat sensörü</translation>
    </message>
    <message>
        <source>Multi-device alarm sensor</source>
        <translation>Çok cihazlı alarm sensörü</translation>
    </message>
    <message>
        <source>Multilevel sensor</source>
        <translation>Çok seviyeli sensör</translation>
    </message>
    <message>
        <source>Air temperature sensor</source>
        <translation>Hava sıcaklığı sensörü</translation>
    </message>
    <message>
        <source>General purpose sensor</source>
        <translation>Genel amaçlı sensör</translation>
    </message>
    <message>
        <source>Luminance sensor</source>
        <translation>Parlaklık sensörü</translation>
    </message>
    <message>
        <source>Power sensor</source>
        <translation>Güç sensörü</translation>
    </message>
    <message>
        <source>Humidity sensor</source>
        <translation>Nem sensörü</translation>
    </message>
    <message>
        <source>Velocity sensor</source>
        <translation>Hız sensörü</translation>
    </message>
    <message>
        <source>Direction sensor</source>
        <translation>Yön sensörü</translation>
    </message>
    <message>
        <source>Atmospheric pressure sensor</source>
        <translation>Atmosfer basıncı sensörü</translation>
    </message>
    <message>
        <source>Barometric pressure sensor</source>
        <translation>Barometrik basınç sensörü</translation>
    </message>
    <message>
        <source>Solar radiation sensor</source>
        <translation>Güneş ışınımı sensörü</translation>
    </message>
    <message>
        <source>Dew point sensor</source>
        <translation>Çiy noktası sensörü</translation>
    </message>
    <message>
        <source>Rain rate sensor</source>
        <translation>Yağış miktarı sensörü</translation>
    </message>
    <message>
        <source>Tide level sensor</source>
        <translation>Gelgit seviyesi sensörü</translation>
    </message>
    <message>
        <source>Weight sensor</source>
        <translation>Ağırlık sensörü</translation>
    </message>
    <message>
        <source>Voltage sensor</source>
        <translation>Gerilim sensörü</translation>
    </message>
    <message>
        <source>Current sensor</source>
        <translation>Akım sensörü</translation>
    </message>
    <message>
        <source>Carbon dioxide level sensor</source>
        <translation>Karbondioksit seviyesi sensörü</translation>
    </message>
    <message>
        <source>Air flow sensor</source>
        <translation>Hava akışı sensörü</translation>
    </message>
    <message>
        <source>Tank capacity sensor</source>
        <translation>Tank kapasitesi sensörü</translation>
    </message>
    <message>
        <source>Distance sensor</source>
        <translation>Mesafe sensörü</translation>
    </message>
    <message>
        <source>Angle position sensor</source>
        <translation>Açısal konum sensörü</translation>
    </message>
    <message>
        <source>Rotation sensor</source>
        <translation>Dönüş sensörü</translation>
    </message>
    <message>
        <source>Water temperature sensor</source>
        <translation>Su sıcaklığı sensörü</translation>
    </message>
    <message>
        <source>Soil temperature sensor</source>
        <translation>Toprak sıcaklığı sensörü</translation>
    </message>
    <message>
        <source>Seismic intensity sensor</source>
        <translation>Sismik şiddet sensörü</translation>
    </message>
    <message>
        <source>Seismic magnitude sensor</source>
        <translation>Sismik büyüklük sensörü</translation>
    </message>
    <message>
        <source>Ultraviolet sensor</source>
        <translation>Ultraviyole sensörü</translation>
    </message>
    <message>
        <source>Electrical resistivity sensor</source>
        <translation>Elektriksel özdirenç sensörü</translation>
    </message>
    <message>
        <source>Electrical conductivity sensor</source>
        <translation>Elektriksel iletkenlik sensörü</translation>
    </message>
    <message>
        <source>Loudness sensor</source>
        <translation>Ses yüksekliği sensörü</translation>
    </message>
    <message>
        <source>Moisture sensor</source>
        <translation>Rutubet sensörü</translation>
    </message>
    <message>
        <source>Frequency sensor</source>
        <translation>Frekans sensörü</translation>
    </message>
    <message>
        <source>Time sensor</source>
        <translation>Zaman sensörü</translation>
    </message>
    <message>
        <source>Target temperature sensor</source>
        <translation>Hedef sıcaklık sensörü</translation>
    </message>
    <message>
        <source>Multi-device sensor</source>
        <translation>Çok cihazlı sensör</translation>
    </message>
    <message>
        <source>Set-top box</source>
        <translation>TV alıcı kutusu</translation>
    </message>
    <message>
        <source>Siren</source>
        <translation>Siren</translation>
    </message>
    <message>
        <source>Sub-energy meter</source>
        <translation>Alt enerji sayacı</translation>
    </message>
    <message>
        <source>Sub-system controller</source>
        <translation>Alt sistem denetleyicisi</translation>
    </message>
    <message>
        <source>HVAC thermostat</source>
        <translation>HVAC termostatı</translation>
    </message>
    <message>
        <source>Setback thermostat</source>
        <translation>Gece düşürmeli termostat</translation>
    </message>
    <message>
        <source>Television</source>
        <translation>Televizyon</translation>
    </message>
    <message>
        <source>Open/close valve</source>
        <translation>Aç/kapa vanası</translation>
    </message>
    <message>
        <source>Wall controller</source>
        <translation>Duvar kumandası</translation>
    </message>
    <message>
        <source>Whole-home meter</source>
        <translation>Tüm ev sayacı</translation>
    </message>
    <message>
        <source>Window covering without position</source>
        <translation>Konumsuz pencere örtüsü</translation>
    </message>
    <message>
        <source>Window covering, endpoint aware</source>
        <translation>Pencere örtüsü, uç nokta destekli</translation>
    </message>
    <message>
        <source>Window covering with position, endpoint aware</source>
        <translation>Konumlu pencere örtüsü, uç nokta destekli</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Birincil</translation>
    </message>
    <message>
        <source>Secondary</source>
        <translation>İkincil</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Köprü</translation>
    </message>
    <message>
        <source>static update controller</source>
        <translation>statik güncelleme denetleyicisi</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>arızalı</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>erişilebilir</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>erişilemez</translation>
    </message>
    <message>
        <source>asleep</source>
        <translation>uyku modunda</translation>
    </message>
    <message>
        <source>link %1 %</source>
        <translation>bağlantı %%1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Not secured</source>
        <translation>Güvenli değil</translation>
    </message>
    <message>
        <source>S2 Access Control</source>
        <translation>S2 Erişim Kontrolü</translation>
    </message>
    <message>
        <source>S2 Authenticated</source>
        <translation>S2 Kimliği Doğrulanmış</translation>
    </message>
    <message>
        <source>S2 Unauthenticated</source>
        <translation>S2 Kimliği Doğrulanmamış</translation>
    </message>
    <message>
        <source>S0 (older security)</source>
        <translation>S0 (eski güvenlik)</translation>
    </message>
    <message>
        <source>a security class this app does not know (%1)</source>
        <translation>bu uygulamanın tanımadığı bir güvenlik sınıfı (%1)</translation>
    </message>
</context>
<context>
    <name>ZigbeeAddNetworkPage</name>
    <message>
        <source>Add a Zigbee network</source>
        <translation>Zigbee ağı ekle</translation>
    </message>
    <message>
        <source>Add the network</source>
        <translation>Ağı ekle</translation>
    </message>
    <message>
        <source>Zigbee adapters</source>
        <translation>Zigbee adaptörleri</translation>
    </message>
    <message>
        <source>No free Zigbee adapter was recognised on the server.</source>
        <translation>Sunucuda boş bir Zigbee adaptörü tanınmadı.</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Seri portlar</translation>
    </message>
    <message>
        <source>No other free serial port on the server.</source>
        <translation>Sunucuda başka boş seri port yok.</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Altyapı</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baud hızı</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Ekleniyor…</translation>
    </message>
    <message>
        <source>This server does not list its Zigbee adapters.</source>
        <translation>Bu sunucu Zigbee adaptörlerini listelemiyor.</translation>
    </message>
</context>
<context>
    <name>ZigbeeManager</name>
    <message>
        <source>The Zigbee adapters could not be loaded.</source>
        <translation>Zigbee adaptörleri yüklenemedi.</translation>
    </message>
    <message>
        <source>The Zigbee networks could not be loaded.</source>
        <translation>Zigbee ağları yüklenemedi.</translation>
    </message>
    <message>
        <source>The devices of this Zigbee network could not be loaded.</source>
        <translation>Bu Zigbee ağının cihazları yüklenemedi.</translation>
    </message>
    <message>
        <source>The Zigbee back-ends of the server could not be loaded.</source>
        <translation>Sunucunun Zigbee arka uçları yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNetworkPage</name>
    <message>
        <source>Zigbee network</source>
        <translation>Zigbee ağı</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Bu ağ artık sunucuda yok.</translation>
    </message>
    <message>
        <source>%1 · channel %2 · PAN ID %3</source>
        <translation>%1 · kanal %2 · PAN ID %3</translation>
    </message>
    <message>
        <source>Topology</source>
        <translation>Topoloji</translation>
    </message>
    <message>
        <source>New devices cannot join now.</source>
        <translation>Yeni cihazlar şu anda katılamaz.</translation>
    </message>
    <message>
        <source>Open for new devices</source>
        <translation>Yeni cihazlara aç</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Uzat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Search by maker, model or address</source>
        <translation>Üreticiye, modele veya adrese göre ara</translation>
    </message>
    <message>
        <source>No device matches the search.</source>
        <translation>Aramayla eşleşen cihaz yok.</translation>
    </message>
    <message>
        <source>No device has joined this network yet.</source>
        <translation>Bu ağa henüz cihaz katılmadı.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · last seen %4</source>
        <translation>%1 · %2 · bağlantı %%3 · son görülme %4</translation>
    </message>
    <message>
        <source>reachable</source>
        <translation>erişilebilir</translation>
    </message>
    <message>
        <source>unreachable</source>
        <translation>erişilemez</translation>
    </message>
    <message>
        <source>Remove %1 from the network?</source>
        <translation>%1 ağdan kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Fabrika ayarlarına sıfırla</translation>
    </message>
    <message>
        <source>Remove network</source>
        <translation>Ağı kaldır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Cihazı kaldır</translation>
    </message>
    <message>
        <source>Remove the device</source>
        <translation>Cihazı kaldır</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset this network to factory settings? All devices leave it and must join again.</source>
        <translation>Bu ağ fabrika ayarlarına sıfırlansın mı? Tüm cihazlar ağdan ayrılır ve yeniden katılmaları gerekir.</translation>
    </message>
    <message>
        <source>Reset the network</source>
        <translation>Ağı sıfırla</translation>
    </message>
    <message>
        <source>Remove this network from the server? Its devices must join a new network again.</source>
        <translation>Bu ağ sunucudan kaldırılsın mı? Cihazlarının yeni bir ağa yeniden katılması gerekir.</translation>
    </message>
    <message>
        <source>Remove the network</source>
        <translation>Ağı kaldır</translation>
    </message>
    <message>
        <source>Open for %1 s</source>
        <translation>%1 sn boyunca açık</translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Cihazlar yükleniyor…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Bu sunucu Zigbee ağlarının cihazlarını listelemiyor.</translation>
    </message>
</context>
<context>
    <name>ZigbeeNodePage</name>
    <message>
        <source>Zigbee device</source>
        <translation>Zigbee cihazı</translation>
    </message>
    <message>
        <source>unknown device</source>
        <translation>bilinmeyen cihaz</translation>
    </message>
    <message>
        <source>This device is no longer in the network.</source>
        <translation>Bu cihaz artık ağda değil.</translation>
    </message>
    <message>
        <source>IEEE address</source>
        <translation>IEEE adresi</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Ağ adresi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Üretici</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Erişilebilir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Receiver on when idle</source>
        <translation>Boştayken alıcı açık</translation>
    </message>
    <message>
        <source>Link quality</source>
        <translation>Bağlantı kalitesi</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Son görülme</translation>
    </message>
    <message>
        <source>Endpoints</source>
        <translation>Uç noktalar</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Uç nokta %1</translation>
    </message>
    <message>
        <source>Input clusters</source>
        <translation>Giriş kümeleri</translation>
    </message>
    <message>
        <source>Output clusters</source>
        <translation>Çıkış kümeleri</translation>
    </message>
    <message>
        <source>Bindings</source>
        <translation>Bağlamalar</translation>
    </message>
    <message>
        <source>This device is bound to nothing.</source>
        <translation>Bu cihaz hiçbir şeye bağlanmamış.</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to group %3</source>
        <translation>Uç nokta %2, %1 → grup %3</translation>
    </message>
    <message>
        <source>%1 of endpoint %2 to %3, endpoint %4</source>
        <translation>Uç nokta %2, %1 → %3, uç nokta %4</translation>
    </message>
    <message>
        <source>Remove binding</source>
        <translation>Bağlamayı kaldır</translation>
    </message>
    <message>
        <source>Remove this binding? The device no longer controls its target directly.</source>
        <translation>Bu bağlama kaldırılsın mı? Cihaz artık hedefini doğrudan kontrol etmez.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove the binding</source>
        <translation>Bağlamayı kaldır</translation>
    </message>
    <message>
        <source>Endpoint</source>
        <translation>Uç nokta</translation>
    </message>
    <message>
        <source>Cluster</source>
        <translation>Küme</translation>
    </message>
    <message>
        <source>Bind to</source>
        <translation>Bağlanacak hedef</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>bir cihaz</translation>
    </message>
    <message>
        <source>a group</source>
        <translation>bir grup</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Cihaz</translation>
    </message>
    <message>
        <source>Its endpoint</source>
        <translation>Uç noktası</translation>
    </message>
    <message>
        <source>This device reports no endpoints yet, so nothing can be bound to it.</source>
        <translation>Bu cihaz henüz uç nokta bildirmiyor, bu yüzden ona hiçbir şey bağlanamaz.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Bind to group %1</source>
        <translation>Gruba bağla: %1</translation>
    </message>
    <message>
        <source>Bind to %1</source>
        <translation>Bağla: %1</translation>
    </message>
    <message>
        <source>Neighbors</source>
        <translation>Komşular</translation>
    </message>
    <message>
        <source>No neighbors reported.</source>
        <translation>Bildirilen komşu yok.</translation>
    </message>
    <message>
        <source>%1 · %2 · link %3 % · depth %4</source>
        <translation>%1 · %2 · bağlantı %%3 · derinlik %4</translation>
    </message>
    <message>
        <source>Routes</source>
        <translation>Rotalar</translation>
    </message>
    <message>
        <source>No routes reported.</source>
        <translation>Bildirilen rota yok.</translation>
    </message>
    <message>
        <source>To %1 via %2 · %3</source>
        <translation>Hedef %1, üzerinden: %2 · %3</translation>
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
        <translation>Bu sunucu Zigbee sunmuyor.</translation>
    </message>
    <message>
        <source>There is no Zigbee network yet. Add one on a free adapter of the server.</source>
        <translation>Henüz Zigbee ağı yok. Sunucunun boş bir adaptörüne ekleyin.</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>PAN ID</source>
        <translation>PAN ID</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Ürün yazılımı</translation>
    </message>
    <message>
        <source>Backend</source>
        <translation>Altyapı</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Seri port</translation>
    </message>
    <message>
        <source>All devices are connected.</source>
        <translation>Tüm cihazlar bağlı.</translation>
    </message>
    <message>
        <source>Add a network</source>
        <translation>Ağ ekle</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) disconnected</source>
        <translation>
            <numerusform>%n cihazın bağlantısı kesik</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Cihazlar yükleniyor…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Bu sunucu Zigbee ağlarının cihazlarını listelemiyor.</translation>
    </message>
</context>
<context>
    <name>ZigbeeTexts</name>
    <message>
        <source>The adapter is not available on the server.</source>
        <translation>Adaptör sunucuda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Another network already uses this adapter.</source>
        <translation>Bu adaptörü zaten başka bir ağ kullanıyor.</translation>
    </message>
    <message>
        <source>The server does not know this network.</source>
        <translation>Sunucu bu ağı tanımıyor.</translation>
    </message>
    <message>
        <source>The network cannot be opened for that long.</source>
        <translation>Ağ bu kadar uzun süre açık tutulamaz.</translation>
    </message>
    <message>
        <source>The network is offline.</source>
        <translation>Ağ çevrimdışı.</translation>
    </message>
    <message>
        <source>The server does not know this backend.</source>
        <translation>Sunucu bu altyapıyı tanımıyor.</translation>
    </message>
    <message>
        <source>The device is not in this network.</source>
        <translation>Cihaz bu ağda değil.</translation>
    </message>
    <message>
        <source>The server does not allow this.</source>
        <translation>Sunucu buna izin vermiyor.</translation>
    </message>
    <message>
        <source>The adapter cannot use this channel.</source>
        <translation>Adaptör bu kanalı kullanamıyor.</translation>
    </message>
    <message>
        <source>The Zigbee network reported an error.</source>
        <translation>Zigbee ağı bir hata bildirdi.</translation>
    </message>
    <message>
        <source>The device did not answer in time.</source>
        <translation>Cihaz zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Güncelleniyor</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Coordinator</source>
        <translation>Koordinatör</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Yönlendirici</translation>
    </message>
    <message>
        <source>End device</source>
        <translation>Uç cihaz</translation>
    </message>
    <message>
        <source>Not set up</source>
        <translation>Kurulmadı</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Kuruluyor</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Kurulu</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Kullanımda</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Üst düğüm</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Alt düğüm</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Kardeş düğüm</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Former child</source>
        <translation>Eski alt düğüm</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Being discovered</source>
        <translation>Keşfediliyor</translation>
    </message>
    <message>
        <source>Discovery failed</source>
        <translation>Keşif başarısız</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Etkin değil</translation>
    </message>
    <message>
        <source>Being checked</source>
        <translation>Kontrol ediliyor</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Power configuration</source>
        <translation>Güç yapılandırması</translation>
    </message>
    <message>
        <source>Device temperature</source>
        <translation>Cihaz sıcaklığı</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Tanımla</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Sahneler</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Açma/Kapama</translation>
    </message>
    <message>
        <source>On/Off switch configuration</source>
        <translation>Açma/kapama anahtarı yapılandırması</translation>
    </message>
    <message>
        <source>Level control</source>
        <translation>Seviye kontrolü</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmlar</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Signal strength location</source>
        <translation>Sinyal gücüyle konum</translation>
    </message>
    <message>
        <source>Analog input</source>
        <translation>Analog giriş</translation>
    </message>
    <message>
        <source>Analog output</source>
        <translation>Analog çıkış</translation>
    </message>
    <message>
        <source>Analog value</source>
        <translation>Analog değer</translation>
    </message>
    <message>
        <source>Binary input</source>
        <translation>İkili giriş</translation>
    </message>
    <message>
        <source>Binary output</source>
        <translation>İkili çıkış</translation>
    </message>
    <message>
        <source>Binary value</source>
        <translation>İkili değer</translation>
    </message>
    <message>
        <source>Multistate input</source>
        <translation>Çok durumlu giriş</translation>
    </message>
    <message>
        <source>Multistate output</source>
        <translation>Çok durumlu çıkış</translation>
    </message>
    <message>
        <source>Multistate value</source>
        <translation>Çok durumlu değer</translation>
    </message>
    <message>
        <source>Commissioning</source>
        <translation>Devreye alma</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Ürün yazılımı güncellemesi</translation>
    </message>
    <message>
        <source>Poll control</source>
        <translation>Sorgulama kontrolü</translation>
    </message>
    <message>
        <source>Shade configuration</source>
        <translation>Gölgelik yapılandırması</translation>
    </message>
    <message>
        <source>Door lock</source>
        <translation>Kapı kilidi</translation>
    </message>
    <message>
        <source>Window covering</source>
        <translation>Pencere örtüsü</translation>
    </message>
    <message>
        <source>Pump configuration and control</source>
        <translation>Pompa yapılandırması ve kontrolü</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation>Termostat</translation>
    </message>
    <message>
        <source>Fan control</source>
        <translation>Fan kontrolü</translation>
    </message>
    <message>
        <source>Dehumidification control</source>
        <translation>Nem alma kontrolü</translation>
    </message>
    <message>
        <source>Thermostat user interface</source>
        <translation>Termostat kullanıcı arayüzü</translation>
    </message>
    <message>
        <source>Color control</source>
        <translation>Renk kontrolü</translation>
    </message>
    <message>
        <source>Ballast configuration</source>
        <translation>Balast yapılandırması</translation>
    </message>
    <message>
        <source>Illuminance measurement</source>
        <translation>Aydınlık ölçümü</translation>
    </message>
    <message>
        <source>Illuminance level sensing</source>
        <translation>Aydınlık seviyesi algılama</translation>
    </message>
    <message>
        <source>Temperature measurement</source>
        <translation>Sıcaklık ölçümü</translation>
    </message>
    <message>
        <source>Pressure measurement</source>
        <translation>Basınç ölçümü</translation>
    </message>
    <message>
        <source>Flow measurement</source>
        <translation>Akış ölçümü</translation>
    </message>
    <message>
        <source>Humidity measurement</source>
        <translation>Nem ölçümü</translation>
    </message>
    <message>
        <source>Occupancy sensing</source>
        <translation>Doluluk algılama</translation>
    </message>
    <message>
        <source>Security zone</source>
        <translation>Güvenlik bölgesi</translation>
    </message>
    <message>
        <source>Security control panel</source>
        <translation>Güvenlik kontrol paneli</translation>
    </message>
    <message>
        <source>Warning device</source>
        <translation>Uyarı cihazı</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>Demand response and load control</source>
        <translation>Talep yanıtı ve yük kontrolü</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>Sayaç ölçümü</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Mesajlaşma</translation>
    </message>
    <message>
        <source>Tunneling</source>
        <translation>Tünelleme</translation>
    </message>
    <message>
        <source>Key establishment</source>
        <translation>Anahtar oluşturma</translation>
    </message>
    <message>
        <source>Touchlink commissioning</source>
        <translation>Touchlink devreye alma</translation>
    </message>
    <message>
        <source>Appliance control</source>
        <translation>Ev aleti kontrolü</translation>
    </message>
    <message>
        <source>Appliance identification</source>
        <translation>Ev aleti tanımlama</translation>
    </message>
    <message>
        <source>Appliance events and alerts</source>
        <translation>Ev aleti olayları ve uyarıları</translation>
    </message>
    <message>
        <source>Appliance statistics</source>
        <translation>Ev aleti istatistikleri</translation>
    </message>
    <message>
        <source>Electrical measurement</source>
        <translation>Elektrik ölçümü</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Tanılama</translation>
    </message>
    <message>
        <source>Green Power</source>
        <translation>Green Power</translation>
    </message>
    <message>
        <source>Maker-specific</source>
        <translation>Üreticiye özgü</translation>
    </message>
    <message>
        <source>Cluster %1</source>
        <translation>Küme %1</translation>
    </message>
    <message>
        <source>Endpoint %1</source>
        <translation>Uç nokta %1</translation>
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
        <translation>hiçbir zaman</translation>
    </message>
    <message>
        <source>Any channel</source>
        <translation>Herhangi bir kanal</translation>
    </message>
    <message>
        <source>Light-link channels (11, 15, 20, 25)</source>
        <translation>Light Link kanalları (11, 15, 20, 25)</translation>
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
        <translation>Ağ topolojisi</translation>
    </message>
    <message>
        <source>This network is no longer on the server.</source>
        <translation>Bu ağ artık sunucuda yok.</translation>
    </message>
    <message>
        <source>The stronger the line between two devices, the better their link.</source>
        <translation>İki cihaz arasındaki çizgi ne kadar kalınsa bağlantıları o kadar iyidir.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message numerus="yes">
        <source>This network has %n device(s), too many to draw. The network&apos;s page lists them all.</source>
        <translation>
            <numerusform>Bu ağda %n cihaz var, çizilemeyecek kadar çok. Ağın sayfası hepsini listeler.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loading the devices…</source>
        <translation>Cihazlar yükleniyor…</translation>
    </message>
    <message>
        <source>This server does not list the devices of its Zigbee networks.</source>
        <translation>Bu sunucu Zigbee ağlarının cihazlarını listelemiyor.</translation>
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
        <translation>Sunucuyu kaldır</translation>
    </message>
    <message>
        <source>Remove %1? Its login, pinned certificate and settings on this device are forgotten.</source>
        <translation>%1 kaldırılsın mı? Bu cihazdaki giriş bilgileri, sabitlenmiş sertifikası ve ayarları unutulur.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>ZintuConfiguration</name>
    <message>
        <source>The server&apos;s configuration could not be loaded.</source>
        <translation>Sunucunun yapılandırması yüklenemedi.</translation>
    </message>
    <message>
        <source>The MQTT broker&apos;s interfaces could not be loaded.</source>
        <translation>MQTT aracısının arayüzleri yüklenemedi.</translation>
    </message>
    <message>
        <source>The MQTT client policies could not be loaded.</source>
        <translation>MQTT istemci ilkeleri yüklenemedi.</translation>
    </message>
    <message>
        <source>The backups could not be listed.</source>
        <translation>Yedekler listelenemedi.</translation>
    </message>
</context>
<context>
    <name>ZintuConnection</name>
    <message>
        <source>The proxy did not answer in time</source>
        <translation>Proxy sunucusu zamanında yanıt vermedi</translation>
    </message>
</context>
<context>
    <name>ZintuEnergy</name>
    <message>
        <source>The chargers&apos; settings could not be loaded.</source>
        <translation>Şarj istasyonlarının ayarları yüklenemedi.</translation>
    </message>
    <message>
        <source>The charging schedules could not be loaded.</source>
        <translation>Şarj planları yüklenemedi.</translation>
    </message>
    <message>
        <source>The spot-market providers could not be loaded.</source>
        <translation>Spot piyasa sağlayıcıları yüklenemedi.</translation>
    </message>
    <message>
        <source>The energy settings could not be loaded.</source>
        <translation>Enerji ayarları yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>ZoneCard</name>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
</context>
<context>
    <name>ZonePage</name>
    <message>
        <source>Removed zone</source>
        <translation>Kaldırılan bölge</translation>
    </message>
    <message>
        <source>a thing</source>
        <translation>bir cihaz</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ekle: %1</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Kaldır: %1</translation>
    </message>
    <message>
        <source>The server removed this zone.</source>
        <translation>Sunucu bu bölgeyi kaldırdı.</translation>
    </message>
    <message>
        <source>Setpoints</source>
        <translation>Hedef sıcaklıklar</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Bekleme</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Standby %1</source>
        <translation>Bekleme: %1</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Manuel ayar</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Setpoint</source>
        <translation>Hedef sıcaklık</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Remove the override</source>
        <translation>Manuel ayarı kaldır</translation>
    </message>
    <message>
        <source>Override the setpoint</source>
        <translation>Hedef sıcaklığı elle ayarla</translation>
    </message>
    <message>
        <source>Override to %1</source>
        <translation>Manuel ayar: %1</translation>
    </message>
    <message>
        <source>Week schedule</source>
        <translation>Haftalık zaman planı</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Cihazlar</translation>
    </message>
    <message>
        <source>Thermostats</source>
        <translation>Termostatlar</translation>
    </message>
    <message>
        <source>Valves</source>
        <translation>Vanalar</translation>
    </message>
    <message>
        <source>Window sensors</source>
        <translation>Pencere sensörleri</translation>
    </message>
    <message>
        <source>Indoor sensors</source>
        <translation>İç mekân sensörleri</translation>
    </message>
    <message>
        <source>Outdoor sensors</source>
        <translation>Dış mekân sensörleri</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
</context>
<context>
    <name>ZoneSummary</name>
    <message>
        <source>Setpoint now</source>
        <translation>Şu anki hedef sıcaklık</translation>
    </message>
    <message>
        <source>Humidity %1 % · VOC %2 · PM2.5 %3 µg/m³</source>
        <translation>Nem %%1 · VOC %2 · PM2.5 %3 µg/m³</translation>
    </message>
</context>
<context>
    <name>ZoneTexts</name>
    <message>
        <source>Monday</source>
        <translation>Pazartesi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Salı</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Çarşamba</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Perşembe</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Cumartesi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Pazar</translation>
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
        <translation>İklimlendirme</translation>
    </message>
    <message>
        <source>New zone</source>
        <translation>Yeni bölge</translation>
    </message>
    <message>
        <source>This server has no air-conditioning zones yet.</source>
        <translation>Bu sunucuda henüz iklimlendirme bölgesi yok.</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Bölgeyi kaldır</translation>
    </message>
    <message>
        <source>Remove the zone “%1”? Its schedule and its assignments go with it.</source>
        <translation>“%1” bölgesi kaldırılsın mı? Zaman planı ve atamaları da onunla birlikte silinir.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Kaldır: %1</translation>
    </message>
    <message>
        <source>New zone %1</source>
        <translation>Yeni bölge %1</translation>
    </message>
    <message>
        <source>Rename zone</source>
        <translation>Bölgeyi yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename to %1</source>
        <translation>Yeni ad: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n zone(s)</source>
        <translation>
            <numerusform>%n bölge</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>description for accesscontroltemplates</name>
    <message>
        <source>Alert me on denied access attempts</source>
        <translation>Reddedilen erişim denemelerinde beni uyar</translation>
    </message>
    <message>
        <source>Notify my about access</source>
        <translation>Erişimlerde bana bildir</translation>
    </message>
    <message>
        <source>Notify my about user access</source>
        <translation>Kullanıcı erişimlerinde bana bildir</translation>
    </message>
</context>
<context>
    <name>description for buttontemplates</name>
    <message>
        <source>Turn on lights</source>
        <translation>Işıkları aç</translation>
    </message>
    <message>
        <source>Turn off lights</source>
        <translation>Işıkları kapat</translation>
    </message>
    <message>
        <source>Switch a light</source>
        <translation>Bir ışığı aç/kapat</translation>
    </message>
    <message>
        <source>Turn off all lights</source>
        <translation>Tüm ışıkları kapat</translation>
    </message>
</context>
<context>
    <name>description for daylightsensor</name>
    <message>
        <source>Turn on a light while it&apos;s dark outside</source>
        <translation>Dışarısı karanlıkken bir ışığı açık tut</translation>
    </message>
    <message>
        <source>Turn on a light when it gets dark outside</source>
        <translation>Dışarısı karardığında bir ışığı aç</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Dışarısı karardığında tüm ışıkları aç</translation>
    </message>
</context>
<context>
    <name>description for doorbellruletemplates</name>
    <message>
        <source>Alert on doorbell ring</source>
        <translation>Kapı zili çaldığında uyar</translation>
    </message>
</context>
<context>
    <name>description for irrigationtemplates</name>
    <message>
        <source>Schedule an irrigation</source>
        <translation>Sulama planla</translation>
    </message>
</context>
<context>
    <name>description for lighttemplates</name>
    <message>
        <source>Wake up with light</source>
        <translation>Işıkla uyan</translation>
    </message>
</context>
<context>
    <name>description for mediatemplates</name>
    <message>
        <source>Dim light while watching TV</source>
        <translation>TV izlerken ışığı kıs</translation>
    </message>
    <message>
        <source>Automatic night mode</source>
        <translation>Otomatik gece modu</translation>
    </message>
    <message>
        <source>Play/pause music by button press</source>
        <translation>Düğmeye basarak müziği oynat/duraklat</translation>
    </message>
    <message>
        <source>Toggle mute by button press</source>
        <translation>Düğmeye basarak sesi kapat/aç</translation>
    </message>
    <message>
        <source>Increase volume by button press</source>
        <translation>Düğmeye basarak sesi artır</translation>
    </message>
    <message>
        <source>Decrease volume by button press</source>
        <translation>Düğmeye basarak sesi azalt</translation>
    </message>
</context>
<context>
    <name>description for notificationtemplates</name>
    <message>
        <source>Notify me when a device runs out of battery</source>
        <translation>Bir cihazın pili bittiğinde bana bildir</translation>
    </message>
    <message>
        <source>Notify me when something dries out</source>
        <translation>Bir şey kuruduğunda bana bildir</translation>
    </message>
    <message>
        <source>Notify me when a thing gets disconnected</source>
        <translation>Bir cihazın bağlantısı kesildiğinde bana bildir</translation>
    </message>
    <message>
        <source>Notify me when a thing connects</source>
        <translation>Bir cihaz bağlandığında bana bildir</translation>
    </message>
</context>
<context>
    <name>description for presencesensortemplates</name>
    <message>
        <source>Turn on something while being present</source>
        <translation>Evdeyken bir şeyi açık tut</translation>
    </message>
    <message>
        <source>Turn off something when leaving</source>
        <translation>Çıkarken bir şeyi kapat</translation>
    </message>
    <message>
        <source>Turn off everything when leaving</source>
        <translation>Çıkarken her şeyi kapat</translation>
    </message>
    <message>
        <source>Turn off all lights when leaving</source>
        <translation>Çıkarken tüm ışıkları kapat</translation>
    </message>
    <message>
        <source>Turn on something when arriving</source>
        <translation>Gelince bir şeyi aç</translation>
    </message>
</context>
<context>
    <name>description for smartmetertemplates</name>
    <message>
        <source>Charge my car while producing energy</source>
        <translation>Enerji üretilirken aracımı şarj et</translation>
    </message>
    <message>
        <source>Turn on heating while producing energy</source>
        <translation>Enerji üretilirken ısıtmayı aç</translation>
    </message>
</context>
<context>
    <name>description for thermostattemplates</name>
    <message>
        <source>Set temperature while I&apos;m home</source>
        <translation>Evdeyken sıcaklığı ayarla</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for accesscontroltemplates</name>
    <message>
        <source>Denied access attempt on %0</source>
        <translation>Reddedilen erişim denemesi: %0</translation>
    </message>
    <message>
        <source>Access granted on %0</source>
        <translation>Erişim verildi: %0</translation>
    </message>
    <message>
        <source>Access granted to user on %0</source>
        <translation>Kullanıcıya erişim verildi: %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for buttontemplates</name>
    <message>
        <source>%0 turns on %1</source>
        <translation>%0 ile aç: %1</translation>
    </message>
    <message>
        <source>%0 turns off %1</source>
        <translation>%0 ile kapat: %1</translation>
    </message>
    <message>
        <source>%0 switches %1</source>
        <translation>%0 ile aç/kapat: %1</translation>
    </message>
    <message>
        <source>Turn off everything with %0</source>
        <translation>%0 ile her şeyi kapat</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for daylightsensor</name>
    <message>
        <source>Turn on %1 while it&apos;s dark outside</source>
        <translation>Dışarısı karanlıkken açık tut: %1</translation>
    </message>
    <message>
        <source>Turn on %1 when it gets dark outside (%0)</source>
        <translation>Dışarısı karardığında aç: %1 (%0)</translation>
    </message>
    <message>
        <source>Turn on all lights when it gets dark outside</source>
        <translation>Dışarısı karardığında tüm ışıkları aç</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for doorbellruletemplates</name>
    <message>
        <source>Alert %1 when someone is at %0</source>
        <translation>%0 kapısında biri olduğunda uyar: %1</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for irrigationtemplates</name>
    <message>
        <source>Schedule for %0</source>
        <translation>Zaman planı: %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for lighttemplates</name>
    <message>
        <source>Wake up with %0</source>
        <translation>Işıkla uyan: %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for mediatemplates</name>
    <message>
        <source>%0 dims %1 for movie time</source>
        <translation>Film zamanı için ışığı kıs: %1 (%0)</translation>
    </message>
    <message>
        <source>Automatic night mode on %0</source>
        <translation>Otomatik gece modu: %0</translation>
    </message>
    <message>
        <source>%1 toggles play/pause on %0</source>
        <translation>%1 ile oynat/duraklat: %0</translation>
    </message>
    <message>
        <source>%1 toggles mute on %0</source>
        <translation>%1 ile sesi kapat/aç: %0</translation>
    </message>
    <message>
        <source>%1 increases volume on %0</source>
        <translation>%1 ile sesi artır: %0</translation>
    </message>
    <message>
        <source>%1 decreases volume on %0</source>
        <translation>%1 ile sesi azalt: %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for notificationtemplates</name>
    <message>
        <source>Low battery alert for %0</source>
        <translation>Düşük pil uyarısı: %0</translation>
    </message>
    <message>
        <source>Notify %1 when %0 dries out</source>
        <translation>%0 kuruduğunda bildir: %1</translation>
    </message>
    <message>
        <source>Disconnect alert for %0</source>
        <translation>Bağlantı kesilme uyarısı: %0</translation>
    </message>
    <message>
        <source>Connection notification for %0</source>
        <translation>Bağlantı bildirimi: %0</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for presencesensortemplates</name>
    <message>
        <source>Turn on %1 while %0 reports presence</source>
        <translation>%0 varlık algılarken aç: %1</translation>
    </message>
    <message>
        <source>Turn off %1 when %0 reports leaving</source>
        <translation>%0 ayrılma bildirdiğinde kapat: %1</translation>
    </message>
    <message>
        <source>Turn off everything when %0 reports leaving</source>
        <translation>%0 ayrılma bildirdiğinde her şeyi kapat</translation>
    </message>
    <message>
        <source>Turn off all lights when %0 reports leaving</source>
        <translation>%0 ayrılma bildirdiğinde tüm ışıkları kapat</translation>
    </message>
    <message>
        <source>Turn on %1 when %0 reports arriving</source>
        <translation>%0 geliş bildirdiğinde aç: %1</translation>
    </message>
</context>
<context>
    <name>ruleNameTemplate for smartmetertemplates</name>
    <message>
        <source>Smart car charging</source>
        <translation>Akıllı araç şarjı</translation>
    </message>
    <message>
        <source>Smart heating</source>
        <translation>Akıllı ısıtma</translation>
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
        <translation>Evdeyken sıcaklığı ayarla</translation>
    </message>
</context>
</TS>
