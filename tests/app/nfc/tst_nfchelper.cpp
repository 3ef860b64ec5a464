/*
 * Drives the NFC helper with a fake adapter and fake tags, so no radio is needed. A test sets the
 * scan state, lets the adapter report a tag or the end of detection, and then reads the helper's
 * signals and the stop messages the adapter recorded. Starting a tag UID scan is refused in this
 * setup, so tests of a running scan switch the state on with setScanning() instead. The static
 * helpers that format a UID or name a tag type are checked directly, and the last tests cover the
 * real adapter and the shared instance.
 */
#include "nfc/nfchelper.h"
#include "nfc/nfcthingactionwriter.h"
#include "nfc/platformnearfieldmanager.h"

#include "core/zintuloggingcategories.h"

#include "fakenearfieldmanager.h"
#include "fakenearfieldtarget.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {
// Answers only texts of the context "NfcHelper", marked so a test sees them.
class MarkingTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no answer, so texts of other contexts fall
    // back to their source. A text of the helper comes back in angle brackets, such as
    // "<Unknown>", which proves both that it was looked up and under which context.
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "NfcHelper") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // A translator without loaded data counts as empty by default; this one answers from code, so
    // it has to say otherwise.
    bool isEmpty() const override { return false; }
};

// Takes the UID as hex digits, so "04a23b1c" becomes four bytes. An empty argument gives a tag
// without a UID.
FakeTagFacts tagWithUid(const QByteArray &hexUid)
{
    FakeTagFacts facts;
    facts.uid = QByteArray::fromHex(hexUid);
    return facts;
}
}

class TestNfcHelper : public QObject
{
    Q_OBJECT

private:
    // A plain pointer for steering the fake after init() handed it to the helper. It is set anew
    // before each test and is valid while that test's helper lives.
    FakeNearFieldManager *m_adapter = nullptr;
    std::unique_ptr<NfcHelper> m_helper;

private slots:
    // Qt Test runs this before each test function and each data row, so scan state and recorded
    // calls start fresh.
    void init()
    {
        m_adapter = new FakeNearFieldManager(true);
        m_helper = std::make_unique<NfcHelper>(m_adapter);
    }

    void cleanup() { m_helper.reset(); }

    void aScanCannotBeStartedHere()
    {
        QSignalSpy failures(m_helper.get(), &NfcHelper::scanFailed);
        QSignalSpy scanningChanges(m_helper.get(), &NfcHelper::scanningChanged);

        QVERIFY(!m_helper->tagUidScanningAvailable());
        QVERIFY(!m_helper->startTagUidScan());
        // A refused start reports its reason through the signal as well as the return value. The
        // scanning state must not flicker on and off, and the adapter must not be asked to detect
        // anything.
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().toString(), QStringLiteral("NFC tag scanning is not available."));
        QVERIFY(!m_helper->scanning());
        QCOMPARE(scanningChanges.count(), 0);
        QVERIFY(m_adapter->detectionStarts().isEmpty());
    }

    void stoppingWithoutAScanDoesNothing()
    {
        QSignalSpy failures(m_helper.get(), &NfcHelper::scanFailed);
        QSignalSpy detections(m_helper.get(), &NfcHelper::tagDetected);
        QSignalSpy scanningChanges(m_helper.get(), &NfcHelper::scanningChanged);
        QSignalSpy availability(m_helper.get(), &NfcHelper::isAvailableChanged);

        m_helper->stopTagUidScan();
        // One sum covers four signals: it is zero just when none of them was sent.
        QCOMPARE(failures.count() + detections.count() + scanningChanges.count() + availability.count(), 0);
        QVERIFY(m_adapter->detectionStops().isEmpty());
    }

    void uidForms_data()
    {
        QTest::addColumn<QByteArray>("hexUid");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("code");
        QTest::newRow("four bytes") << QByteArray("04a23b1c") << "04:A2:3B:1C" << "04a23b1c";
        // The digits are given in mixed case on purpose: the formatted UID is upper case with
        // colons and the code is lower case without them, whatever the case of the input.
        QTest::newRow("seven bytes") << QByteArray("04E1FF0A7b8C90") << "04:E1:FF:0A:7B:8C:90" << "04e1ff0a7b8c90";
        QTest::newRow("one byte") << QByteArray("0f") << "0F" << "0f";
        QTest::newRow("empty") << QByteArray() << "" << "";
    }

    void uidForms()
    {
        QFETCH(QByteArray, hexUid);
        const QByteArray uid = QByteArray::fromHex(hexUid);
        // QTEST compares with the named column of the current row. An empty UID must give two
        // empty strings, with no stray colon.
        QTEST(NfcHelper::formatUid(uid), "formatted");
        QTEST(NfcHelper::tagCode(uid), "code");
    }

    void tagInformation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("accessMethods");
        QTest::addColumn<bool>("hasNdefMessage");
        QTest::addColumn<int>("maxCommandLength");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QStringList>("accessNames");

        // Access methods are bit flags, kept as int here so that rows can combine them with "|"
        // and the test can turn them back into flags.
        const int ndef = QNearFieldTarget::NdefAccess;
        const int specific = QNearFieldTarget::TagTypeSpecificAccess;
        QTest::newRow("NDEF tag of type 2") << int(QNearFieldTarget::NfcTagType2) << ndef << true << 0
                                            << "NFC tag type 2" << QStringList{"NDEF"};
        QTest::newRow("tag-specific MIFARE") << int(QNearFieldTarget::MifareTag) << specific << false << 253
                                             << "MIFARE tag" << QStringList{"Tag-specific"};
        QTest::newRow("both, type 4A") << int(QNearFieldTarget::NfcTagType4A) << (ndef | specific) << true << 255
                                       << "NFC tag type 4A" << QStringList{"NDEF", "Tag-specific"};
        // AnyAccess has both bits set, so the tag is described with both names, in the same order
        // as when the two flags are combined by hand.
        QTest::newRow("any access, type 4B") << int(QNearFieldTarget::NfcTagType4B) << int(QNearFieldTarget::AnyAccess)
                                             << false << 0 << "NFC tag type 4B" << QStringList{"NDEF", "Tag-specific"};
        // With no flag set the list is not left empty but holds the single entry "Unknown".
        QTest::newRow("neither, proprietary") << int(QNearFieldTarget::ProprietaryTag) << 0 << false << 0
                                              << "Proprietary tag" << QStringList{"Unknown"};
        QTest::newRow("type 1") << int(QNearFieldTarget::NfcTagType1) << ndef << false << 0 << "NFC tag type 1"
                                << QStringList{"NDEF"};
        QTest::newRow("type 3") << int(QNearFieldTarget::NfcTagType3) << ndef << false << 0 << "NFC tag type 3"
                                << QStringList{"NDEF"};
        QTest::newRow("type 4") << int(QNearFieldTarget::NfcTagType4) << ndef << false << 0 << "NFC tag type 4"
                                << QStringList{"NDEF"};
    }

    void tagInformation()
    {
        QFETCH(int, type);
        QFETCH(int, accessMethods);
        QFETCH(bool, hasNdefMessage);
        QFETCH(int, maxCommandLength);

        FakeTagFacts facts = tagWithUid("04a23b1c");
        facts.type = static_cast<QNearFieldTarget::Type>(type);
        facts.accessMethods = QNearFieldTarget::AccessMethods(accessMethods);
        facts.hasNdefMessage = hasNdefMessage;
        facts.maxCommandLength = maxCommandLength;
        FakeNearFieldTarget tag(facts);

        // The tag lives on the stack and is just read here; no scan has to be running for its
        // description.
        const QVariantMap information = m_helper->tagInformation(&tag);
        QCOMPARE(information.value("uid").toString(), QStringLiteral("04:A2:3B:1C"));
        QCOMPARE(information.value("code").toString(), QStringLiteral("04a23b1c"));
        QTEST(information.value("tagType").toString(), "typeName");
        QTEST(information.value("accessMethods").toStringList(), "accessNames");
        QCOMPARE(information.value("hasNdefMessage").toBool(), hasNdefMessage);
        // Present only when the tag gives a length.
        QCOMPARE(information.contains("maxCommandLength"), maxCommandLength > 0);
        if (maxCommandLength > 0)
            QCOMPARE(information.value("maxCommandLength").toInt(), maxCommandLength);
    }

    void namesAndMessagesAreTranslatedAsTheHelpers()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Every text is produced while the translator is installed and compared after its removal.
        // A failing QCOMPARE leaves the function at once, so comparing earlier would skip the
        // removal.
        const QString typeName = NfcHelper::tagTypeName(QNearFieldTarget::MifareTag);
        FakeTagFacts facts = tagWithUid("04a23b1c");
        facts.accessMethods = {};
        FakeNearFieldTarget tag(facts);
        const QStringList unknownAccess = m_helper->tagInformation(&tag).value("accessMethods").toStringList();
        QSignalSpy failures(m_helper.get(), &NfcHelper::scanFailed);
        m_helper->startTagUidScan();
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(typeName, QStringLiteral("<MIFARE tag>"));
        QCOMPARE(unknownAccess, QStringList{QStringLiteral("<Unknown>")});
        QCOMPARE(failures.first().first().toString(), QStringLiteral("<NFC tag scanning is not available.>"));
    }

    void aTagDuringAScanIsReportedAndEndsTheScan()
    {
        // startTagUidScan() would refuse, so the state is set by hand. The spies come after this
        // line, so the change to scanning is not counted and the single change expected below is
        // the end of the scan.
        m_helper->setScanning(true);
        QSignalSpy detections(m_helper.get(), &NfcHelper::tagDetected);
        QSignalSpy failures(m_helper.get(), &NfcHelper::scanFailed);
        QSignalSpy scanningChanges(m_helper.get(), &NfcHelper::scanningChanged);

        FakeNearFieldTarget tag(tagWithUid("04a23b1c"));
        m_adapter->bringNear(&tag);

        QCOMPARE(detections.count(), 1);
        const QVariantMap information = detections.first().first().toMap();
        QCOMPARE(information.value("uid").toString(), QStringLiteral("04:A2:3B:1C"));
        QCOMPARE(information.value("code").toString(), QStringLiteral("04a23b1c"));
        QCOMPARE(failures.count(), 0);
        // One stop with an empty message: detection ended because the scan succeeded, so there is
        // no error text to pass on to the adapter.
        QCOMPARE(m_adapter->detectionStops(), QStringList{QString()});
        QVERIFY(!m_helper->scanning());
        QCOMPARE(scanningChanges.count(), 1);
    }

    void aTagWithoutUidFailsTheScan()
    {
        m_helper->setScanning(true);
        QSignalSpy detections(m_helper.get(), &NfcHelper::tagDetected);
        QSignalSpy failures(m_helper.get(), &NfcHelper::scanFailed);

        FakeNearFieldTarget tag(tagWithUid(QByteArray()));
        m_adapter->bringNear(&tag);

        // The same text must reach two places: the scanFailed() signal for the user interface and
        // the adapter's stop call as its error message.
        const QString message = QStringLiteral("The RFID tag UID could not be read.");
        QCOMPARE(detections.count(), 0);
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().toString(), message);
        QCOMPARE(m_adapter->detectionStops(), QStringList{message});
        QVERIFY(!m_helper->scanning());
    }

    void aTagWhileNoScanRunsIsIgnored()
    {
        QSignalSpy detections(m_helper.get(), &NfcHelper::tagDetected);
        QSignalSpy failures(m_helper.get(), &NfcHelper::scanFailed);
        QSignalSpy scanningChanges(m_helper.get(), &NfcHelper::scanningChanged);

        FakeNearFieldTarget tag(tagWithUid("04a23b1c"));
        m_adapter->bringNear(&tag);
        // The adapter may also report a null target, or a tag leaving. Without a scan neither may
        // cause a signal, a stop or a crash.
        m_adapter->bringNear(nullptr);
        m_adapter->takeAway(&tag);

        QCOMPARE(detections.count() + failures.count() + scanningChanges.count(), 0);
        QVERIFY(m_adapter->detectionStops().isEmpty());
    }

    void theStackEndingDetectionEndsTheScanOnce()
    {
        m_helper->setScanning(true);
        QSignalSpy scanningChanges(m_helper.get(), &NfcHelper::scanningChanged);

        m_adapter->stopDetectionByItself();
        QVERIFY(!m_helper->scanning());
        QCOMPARE(scanningChanges.count(), 1);

        // The scan is already over, so a second stop changes nothing and must not send the signal
        // again.
        m_adapter->stopDetectionByItself();
        QCOMPARE(scanningChanges.count(), 1);
    }

    void anAdapterSwitchedOnMakesNfcAvailable()
    {
        // This test needs an adapter that starts switched off, so it builds its own pair and
        // leaves the one from init() unused.
        auto *adapter = new FakeNearFieldManager(false);
        NfcHelper helper(adapter);
        QSignalSpy availability(&helper, &NfcHelper::isAvailableChanged);
        QVERIFY(!helper.isAvailable());

        // The helper has to pass the adapter's change on: availability is read before and after,
        // with exactly one signal in between.
        adapter->setAdapterEnabled(true);
        QCOMPARE(availability.count(), 1);
        QVERIFY(helper.isAvailable());
        // The scan stays unavailable whatever the adapter does.
        QVERIFY(!helper.tagUidScanningAvailable());
    }

    void theDevicesOwnAdapterIsMissingHere()
    {
        // The real adapter class is used here instead of the fake. It must report itself as
        // disabled and refuse detection, and a helper or writer built without an adapter argument
        // must then be unavailable.
        PlatformNearFieldManager adapter;
        QVERIFY(!adapter.isEnabled());
        QVERIFY(!adapter.startTargetDetection(QNearFieldTarget::AnyAccess));

        NfcHelper helper;
        QVERIFY(!helper.isAvailable());
        NfcThingActionWriter writer;
        QVERIFY(!writer.isAvailable());
    }

    void theProcessWideHelperIsOne()
    {
        QCOMPARE(NfcHelper::instance(), NfcHelper::instance());
        // The provider gets null for both arguments and still returns the shared instance, so it
        // must not depend on either of them.
        QCOMPARE(NfcHelper::nfcHelperProvider(nullptr, nullptr), NfcHelper::instance());
        // The category names have to be in the app's list of logging categories as well.
        QVERIFY(zintuLoggingCategories().contains(QStringLiteral("NfcHelper")));
        QVERIFY(zintuLoggingCategories().contains(QStringLiteral("NfcThingActionWriter")));
    }
};

QTEST_GUILESS_MAIN(TestNfcHelper)

#include "tst_nfchelper.moc"
