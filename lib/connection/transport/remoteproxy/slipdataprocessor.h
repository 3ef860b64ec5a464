#ifndef SLIPDATAPROCESSOR_H
#define SLIPDATAPROCESSOR_H

#include <QByteArray>
#include <QtGlobal>

// SLIP framing (RFC 1055) of addressed frames, as the tunnel-proxy server
// expects for the requests of the server role. A frame is a 16-bit socket
// address, most significant byte first, followed by the data bytes.
class SlipDataProcessor
{
public:
    enum ProtocolByte : quint8 {
        ProtocolByteEnd = 0xC0,
        ProtocolByteEsc = 0xDB,
        ProtocolByteTransposedEnd = 0xDC,
        ProtocolByteTransposedEsc = 0xDD
    };

    struct Frame {
        quint16 socketAddress = 0;
        QByteArray data;
    };

    // The escaped bytes followed by one END byte; no END is written before.
    static QByteArray serializeData(const QByteArray &data);
    // The bytes up to the first END (or to the end of the input); empty, with
    // a warning, on an escape byte followed by anything but the two
    // transposed bytes.
    static QByteArray deserializeData(const QByteArray &data);

    static QByteArray buildFrame(const Frame &frame);
    // Input shorter than the address gives address 0 and no data.
    static Frame parseFrame(const QByteArray &data);
};

#endif // SLIPDATAPROCESSOR_H
