#ifndef FAKENEARFIELDTARGET_H
#define FAKENEARFIELDTARGET_H

#include "nfc/nearfieldtarget.h"

#include <QList>

// What a scripted tag tells about itself.
struct FakeTagFacts
{
    QByteArray uid;
    QNearFieldTarget::Type type = QNearFieldTarget::NfcTagType2;
    QNearFieldTarget::AccessMethods accessMethods = QNearFieldTarget::NdefAccess;
    bool hasNdefMessage = false;
    int maxCommandLength = 0;
};

// An NFC tag scripted by a test: it takes write requests (or refuses them)
// and keeps what was written; the test decides when a request completes or
// fails.
class FakeNearFieldTarget : public NearFieldTarget
{
    Q_OBJECT

public:
    explicit FakeNearFieldTarget(const FakeTagFacts &facts, QObject *parent = nullptr);

    QByteArray uid() const override { return m_facts.uid; }
    QNearFieldTarget::Type type() const override { return m_facts.type; }
    QNearFieldTarget::AccessMethods accessMethods() const override { return m_facts.accessMethods; }
    bool hasNdefMessage() const override { return m_facts.hasNdefMessage; }
    int maxCommandLength() const override { return m_facts.maxCommandLength; }
    int writeNdefMessages(const QList<QNdefMessage> &messages) override;

    void setRefusesWrites(bool refuses) { m_refusesWrites = refuses; }
    // Every write request taken, in order; a request's id is its position.
    QList<QList<QNdefMessage>> writeRequests() const { return m_writeRequests; }
    // The payload of the first record of the last write, empty without one.
    QByteArray lastPayload() const;

    void completeRequest(int requestId) { emit requestCompleted(requestId); }
    void failRequest(QNearFieldTarget::Error error, int requestId) { emit this->error(error, requestId); }

private:
    FakeTagFacts m_facts;
    bool m_refusesWrites = false;
    QList<QList<QNdefMessage>> m_writeRequests;
};

#endif // FAKENEARFIELDTARGET_H
