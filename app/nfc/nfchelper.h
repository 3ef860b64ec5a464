#ifndef NFCHELPER_H
#define NFCHELPER_H

#include <QByteArray>
#include <QNearFieldTarget>
#include <QObject>
#include <QString>
#include <QVariantMap>

class NearFieldManager;
class NearFieldTarget;
class QJSEngine;
class QQmlEngine;

// The application's one access point for reading NFC tags: whether the
// device has a usable adapter, and the scan of a tag's UID that the RFID
// pages use for the code of a new tag. This program has no way to start such
// a scan: startTagUidScan() always reports that scanning is not available.
// A detected tag is handled all the same while a scan runs (setScanning()),
// so that a platform that can start one needs nothing more here.
class NfcHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY isAvailableChanged)
    Q_PROPERTY(bool tagUidScanningAvailable READ tagUidScanningAvailable NOTIFY isAvailableChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)

public:
    // The adapter from NearFieldManager::create().
    explicit NfcHelper(QObject *parent = nullptr);
    // Takes ownership of manager.
    explicit NfcHelper(NearFieldManager *manager, QObject *parent = nullptr);

    // The process-wide helper, made on first use; it lives until the end.
    static NfcHelper *instance();
    static QObject *nfcHelperProvider(QQmlEngine *engine, QJSEngine *scriptEngine);

    bool isAvailable() const;
    bool tagUidScanningAvailable() const;
    bool scanning() const;

    Q_INVOKABLE bool startTagUidScan();
    Q_INVOKABLE void stopTagUidScan();

    // "04:A2:3B:1C": upper-case hexadecimal, bytes joined by ":".
    static QString formatUid(const QByteArray &uid);
    // "04a23b1c": lower-case hexadecimal without separators.
    static QString tagCode(const QByteArray &uid);
    static QString tagTypeName(QNearFieldTarget::Type type);

    // "uid", "code", "tagType", "accessMethods", "hasNdefMessage" and, when
    // the tag gives one, "maxCommandLength".
    QVariantMap tagInformation(NearFieldTarget *target) const;
    void targetDetected(NearFieldTarget *target);
    void setScanning(bool scanning);

signals:
    void isAvailableChanged();
    void scanningChanged();
    void tagDetected(const QVariantMap &tagInformation);
    void scanFailed(const QString &message);

private:
    NearFieldManager *m_manager;
    bool m_scanning = false;
};

#endif // NFCHELPER_H
