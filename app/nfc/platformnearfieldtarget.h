#ifndef PLATFORMNEARFIELDTARGET_H
#define PLATFORMNEARFIELDTARGET_H

#include "nfc/nearfieldtarget.h"

#include <QMap>

// A tag of Qt Nfc. It is the tag's child, so it goes with the tag.
class PlatformNearFieldTarget : public NearFieldTarget
{
    Q_OBJECT

public:
    // The one wrapper of that tag, made on first use.
    static PlatformNearFieldTarget *of(QNearFieldTarget *target);

    QByteArray uid() const override;
    QNearFieldTarget::Type type() const override;
    QNearFieldTarget::AccessMethods accessMethods() const override;
    bool hasNdefMessage() const override;
    int maxCommandLength() const override;
    int writeNdefMessages(const QList<QNdefMessage> &messages) override;

private:
    explicit PlatformNearFieldTarget(QNearFieldTarget *target);

    void onRequestCompleted(const QNearFieldTarget::RequestId &id);
    void onError(QNearFieldTarget::Error error, const QNearFieldTarget::RequestId &id);

    QNearFieldTarget *m_target;
    // Qt's ids of the requests still open, with the numbers handed out.
    QMap<QNearFieldTarget::RequestId, int> m_requests;
    int m_nextRequest = 0;
};

#endif // PLATFORMNEARFIELDTARGET_H
