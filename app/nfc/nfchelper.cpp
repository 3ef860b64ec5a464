/*
 * Turns the adapter's signals into a UID scan that QML can follow. A detected target passes
 * through targetDetected(), which drops it unless a scan is active, reads it into a map, ends the
 * scan and emits the result. m_scanning is the state that the handlers share, and it changes only
 * in setScanning(), so that each real change is announced once.
 */
#include "nfc/nfchelper.h"

#include "nfc/nearfieldmanager.h"
#include "nfc/nearfieldtarget.h"
#include "nfc/nfcloggingcategories.h"

#include <QMetaEnum>
#include <QQmlEngine>
#include <QStringList>

namespace {
const char *yesNo(bool value)
{
    return value ? "true" : "false";
}
}

// The manager is made without a parent because the constructor delegated to makes it a child of
// this helper.
NfcHelper::NfcHelper(QObject *parent)
    : NfcHelper(NearFieldManager::create(nullptr), parent)
{
}

NfcHelper::NfcHelper(NearFieldManager *manager, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
{
    // As a child the manager is deleted together with the helper, so m_manager can be used without
    // a check in the other methods.
    m_manager->setParent(this);
    qCInfo(dcNfcHelper).nospace() << "NFC helper initialized: enabled=" << yesNo(m_manager->isEnabled())
                                  << " tag-specific access supported="
                                  << yesNo(m_manager->isSupported(QNearFieldTarget::TagTypeSpecificAccess));

    connect(m_manager, &NearFieldManager::targetDetected, this, &NfcHelper::targetDetected);
    // Only logs. The scan goes on when a tag leaves, and a null target is logged with an empty
    // UID.
    connect(m_manager, &NearFieldManager::targetLost, this, [](NearFieldTarget *target) {
        qCInfo(dcNfcHelper).nospace() << "NFC target lost: uid=" << (target ? formatUid(target->uid()) : QString());
    });
    connect(m_manager, &NearFieldManager::adapterStateChanged, this, &NfcHelper::isAvailableChanged);
    connect(m_manager, &NearFieldManager::adapterStateChanged, this, [this](QNearFieldManager::AdapterState state) {
        qCInfo(dcNfcHelper) << "NFC adapter state changed:"
                            << QMetaEnum::fromType<QNearFieldManager::AdapterState>().valueToKey(int(state))
                            << "enabled=" << yesNo(m_manager->isEnabled());
    });
    // Detection can also end without stopTagUidScan(), so the flag is cleared here too. After a
    // stop through that method it is already false, and setScanning() then does nothing.
    connect(m_manager, &NearFieldManager::targetDetectionStopped, this, [this]() {
        qCInfo(dcNfcHelper) << "NFC target detection stopped; scanning was" << m_scanning;
        setScanning(false);
    });
}

NfcHelper *NfcHelper::instance()
{
    // A static local is initialized once, even when several threads make the first call. The
    // helper has no parent that could delete it.
    static NfcHelper *helper = new NfcHelper();
    return helper;
}

QObject *NfcHelper::nfcHelperProvider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    // Both engines are ignored because each of them gets the same helper.
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    NfcHelper *helper = instance();
    // Outlives every QML engine.
    QQmlEngine::setObjectOwnership(helper, QQmlEngine::CppOwnership);
    return helper;
}

bool NfcHelper::isAvailable() const
{
    return m_manager->isEnabled();
}

bool NfcHelper::tagUidScanningAvailable() const
{
    // Does not depend on the adapter: the answer is false even while isAvailable() is true.
    return false;
}

bool NfcHelper::scanning() const
{
    return m_scanning;
}

bool NfcHelper::startTagUidScan()
{
    qCInfo(dcNfcHelper).nospace() << "NFC UID scan requested: scanning=" << yesNo(m_scanning)
                                  << " enabled=" << yesNo(m_manager->isEnabled()) << " tag-specific access supported="
                                  << yesNo(m_manager->isSupported(QNearFieldTarget::TagTypeSpecificAccess));
    // Nothing in this method starts detection. It returns true only when setScanning(true) was
    // called before; otherwise the caller gets both false and a scanFailed() with a text for the
    // user.
    if (!m_scanning) {
        qCWarning(dcNfcHelper) << "Cannot start NFC UID scan: scanning is not available";
        emit scanFailed(tr("NFC tag scanning is not available."));
        return false;
    }
    qCInfo(dcNfcHelper) << "NFC UID scan is already running";
    return true;
}

void NfcHelper::stopTagUidScan()
{
    // Without a running scan the manager is not touched, so calling this twice is harmless.
    if (!m_scanning) {
        qCDebug(dcNfcHelper) << "Ignoring NFC UID scan stop request: no scan is running";
        return;
    }
    qCInfo(dcNfcHelper) << "Stopping NFC UID scan";
    // The empty text means that the scan did not end with an error. The flag is cleared right away
    // instead of waiting for targetDetectionStopped().
    m_manager->stopTargetDetection(QString());
    setScanning(false);
}

QString NfcHelper::formatUid(const QByteArray &uid)
{
    return QString::fromLatin1(uid.toHex(':').toUpper());
}

QString NfcHelper::tagCode(const QByteArray &uid)
{
    // Each byte gives two digits, leading zero included: the byte 0x0A becomes "0a". The code is
    // therefore twice as long as the UID in bytes.
    return QString::fromLatin1(uid.toHex());
}

QString NfcHelper::tagTypeName(QNearFieldTarget::Type type)
{
    // There is no default branch, so a compiler can warn about an enumerator that is not handled.
    // Other values fall through to "Unknown" below.
    switch (type) {
    case QNearFieldTarget::ProprietaryTag:
        return tr("Proprietary tag");
    case QNearFieldTarget::NfcTagType1:
        return tr("NFC tag type 1");
    case QNearFieldTarget::NfcTagType2:
        return tr("NFC tag type 2");
    case QNearFieldTarget::NfcTagType3:
        return tr("NFC tag type 3");
    case QNearFieldTarget::NfcTagType4:
        return tr("NFC tag type 4");
    case QNearFieldTarget::NfcTagType4A:
        return tr("NFC tag type 4A");
    case QNearFieldTarget::NfcTagType4B:
        return tr("NFC tag type 4B");
    case QNearFieldTarget::MifareTag:
        return tr("MIFARE tag");
    }
    return tr("Unknown");
}

QVariantMap NfcHelper::tagInformation(NearFieldTarget *target) const
{
    // The target must not be null; targetDetected() checks that before it calls this.
    const QNearFieldTarget::AccessMethods methods = target->accessMethods();
    QStringList accessMethods;
    if (methods.testFlag(QNearFieldTarget::NdefAccess))
        accessMethods.append(tr("NDEF"));
    if (methods.testFlag(QNearFieldTarget::TagTypeSpecificAccess))
        accessMethods.append(tr("Tag-specific"));
    // The list is never empty: a tag with NDEF access alone gives one entry, and a tag with
    // neither of the two flags gives "Unknown".
    if (accessMethods.isEmpty())
        accessMethods.append(tr("Unknown"));

    QVariantMap information{
            {QStringLiteral("uid"), formatUid(target->uid())},
            {QStringLiteral("code"), tagCode(target->uid())},
            {QStringLiteral("tagType"), tagTypeName(target->type())},
            {QStringLiteral("accessMethods"), accessMethods},
            {QStringLiteral("hasNdefMessage"), target->hasNdefMessage()},
    };
    // For a length of zero or less the key is left out, so readers of the map must expect it to be
    // absent.
    if (target->maxCommandLength() > 0)
        information.insert(QStringLiteral("maxCommandLength"), target->maxCommandLength());
    return information;
}

void NfcHelper::targetDetected(NearFieldTarget *target)
{
    if (!target) {
        qCWarning(dcNfcHelper) << "QNearFieldManager reported a null NFC target";
        return;
    }
    // Qt::hex stays in effect for later integers in the same stream, so the access methods come
    // last.
    qCInfo(dcNfcHelper).nospace() << "NFC target detected: scanning=" << yesNo(m_scanning)
                                  << " uid=" << formatUid(target->uid()) << " type=" << tagTypeName(target->type())
                                  << " access methods=0x" << Qt::hex << int(target->accessMethods());
    if (!m_scanning) {
        qCWarning(dcNfcHelper) << "Ignoring NFC target because no UID scan is active";
        return;
    }
    // Without a UID there is no code to offer, so the scan ends as failed. The same text goes to
    // the manager and to scanFailed(), and the flag is cleared first so that a receiver already
    // reads scanning as false.
    if (target->uid().isEmpty()) {
        qCWarning(dcNfcHelper) << "NFC target has an empty UID";
        const QString message = tr("The RFID tag UID could not be read.");
        m_manager->stopTargetDetection(message);
        setScanning(false);
        emit scanFailed(message);
        return;
    }
    // Read before detection stops: the map holds plain values, so receivers of the signal do not
    // depend on how long the target lives.
    const QVariantMap information = tagInformation(target);
    qCInfo(dcNfcHelper) << "NFC tag information ready for QML:" << information;
    stopTagUidScan();
    emit tagDetected(information);
    qCInfo(dcNfcHelper) << "NFC tagDetected signal emitted";
}

void NfcHelper::setScanning(bool scanning)
{
    // Makes repeated calls silent, which the stop paths rely on: one scan may be ended both by
    // this class and by the manager's signal.
    if (m_scanning == scanning)
        return;
    qCInfo(dcNfcHelper) << "NFC UID scanning state changed from" << m_scanning << "to" << scanning;
    m_scanning = scanning;
    emit scanningChanged();
}
