#ifndef NEARFIELDTARGET_H
#define NEARFIELDTARGET_H

#include <QByteArray>
#include <QList>
#include <QNdefMessage>
#include <QNearFieldTarget>
#include <QObject>

// An NFC tag in the field, as far as the program reads and writes it. The
// program reaches Qt Nfc's targets through PlatformNearFieldTarget; tests
// put scripted tags behind it.
//
// Write requests are numbered by the target itself, so that a fake can hand
// out ids; Qt's request ids cannot be made outside Qt Nfc.
class NearFieldTarget : public QObject
{
    Q_OBJECT

public:
    // The id of a write request that the tag refused.
    static constexpr int InvalidRequest = -1;

    virtual QByteArray uid() const = 0;
    virtual QNearFieldTarget::Type type() const = 0;
    virtual QNearFieldTarget::AccessMethods accessMethods() const = 0;
    virtual bool hasNdefMessage() const = 0;
    virtual int maxCommandLength() const = 0;
    // Starts writing the messages; the request's id, or InvalidRequest when
    // the tag does not take the request.
    virtual int writeNdefMessages(const QList<QNdefMessage> &messages) = 0;

signals:
    void requestCompleted(int requestId);
    // requestId is InvalidRequest when the error belongs to no request of
    // this program's.
    void error(QNearFieldTarget::Error error, int requestId);

protected:
    explicit NearFieldTarget(QObject *parent = nullptr);
};

#endif // NEARFIELDTARGET_H
