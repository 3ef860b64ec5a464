/*
 * Packs data for a stream shared by several socket addresses. A sender calls buildFrame() to put
 * the address in front and then serializeData() to escape the result and mark its end; a receiver
 * goes the other way, with deserializeData() before parseFrame().
 */
#include "slipdataprocessor.h"

#include <QDebug>

QByteArray SlipDataProcessor::serializeData(const QByteArray &data)
{
    QByteArray serialized;
    serialized.reserve(data.size() + 1);
    for (const char byte : data) {
        switch (static_cast<quint8>(byte)) {
        // An end byte inside the data would cut the frame short, so it travels as escape plus a
        // substitute. The escape byte needs the same treatment to stay unambiguous.
        case ProtocolByteEnd:
            serialized.append(char(ProtocolByteEsc));
            serialized.append(char(ProtocolByteTransposedEnd));
            break;
        case ProtocolByteEsc:
            serialized.append(char(ProtocolByteEsc));
            serialized.append(char(ProtocolByteTransposedEsc));
            break;
        default:
            serialized.append(byte);
            break;
        }
    }
    serialized.append(char(ProtocolByteEnd));
    return serialized;
}

QByteArray SlipDataProcessor::deserializeData(const QByteArray &data)
{
    QByteArray deserialized;
    bool escaped = false;
    for (const char byte : data) {
        const quint8 value = static_cast<quint8>(byte);
        if (escaped) {
            if (value == ProtocolByteTransposedEnd) {
                deserialized.append(char(ProtocolByteEnd));
            } else if (value == ProtocolByteTransposedEsc) {
                deserialized.append(char(ProtocolByteEsc));
            } else {
                qWarning() << "Error while deserializing data. Escape character received but the escaped character was not recognized.";
                // One bad escape discards the whole frame, including the bytes already decoded.
                return QByteArray();
            }
            escaped = false;
            continue;
        }

        if (value == ProtocolByteEsc)
            escaped = true;
        else if (value == ProtocolByteEnd)
            return deserialized;
        else
            deserialized.append(byte);
    }
    return deserialized;
}

QByteArray SlipDataProcessor::buildFrame(const Frame &frame)
{
    QByteArray bytes;
    bytes.reserve(frame.data.size() + 2);
    // High byte first: address 258 (0x0102) becomes 0x01, 0x02.
    bytes.append(char(frame.socketAddress >> 8));
    bytes.append(char(frame.socketAddress & 0xFF));
    bytes.append(frame.data);
    return bytes;
}

SlipDataProcessor::Frame SlipDataProcessor::parseFrame(const QByteArray &data)
{
    Frame frame;
    // Too short to hold an address, so a default Frame is returned.
    if (data.size() < 2)
        return frame;
    // The quint8 casts prevent sign extension where char is signed: 0x01, 0x80 gives 384, whereas
    // a negative low byte would overwrite the high one.
    frame.socketAddress = quint16((quint16(quint8(data.at(0))) << 8) | quint8(data.at(1)));
    frame.data = data.mid(2);
    return frame;
}
