/*
 * Keeps the first 4096 units of a long text and appends how many UTF-8 bytes were dropped, moving
 * the cut back where it would split a character.
 */
#include "core/logtextcut.h"

namespace {

QString leftOut(qint64 bytes)
{
    return QStringLiteral("… (%1 more bytes)").arg(bytes);
}

qint64 utf8Size(QStringView text)
{
    qint64 size = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x80) {
            size += 1;
        } else if (unit < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            size += 4;
            ++i;
        } else {
            size += 3;
        }
    }
    return size;
}

} // namespace

QString LogTextCut::cut(const QString &text)
{
    if (text.size() <= MaximumKept)
        return text;
    qsizetype kept = MaximumKept;
    // A high surrogate at the end would be parted from its low half, and the pair then miscounted.
    if (QChar::isHighSurrogate(text.at(kept - 1).unicode()))
        --kept;
    return text.left(kept) + leftOut(utf8Size(QStringView(text).mid(kept)));
}

QByteArray LogTextCut::cut(const QByteArray &text)
{
    if (text.size() <= MaximumKept)
        return text;
    // For a three-byte character at 4095 to 4097, kept steps back from 4096 to 4095, which drops
    // it whole.
    qsizetype kept = MaximumKept;
    // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (kept > 0 && (uchar(text.at(kept)) & 0xc0) == 0x80)
        --kept;
    return text.left(kept) + leftOut(text.size() - kept).toUtf8();
}
