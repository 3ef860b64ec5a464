#ifndef LOGTEXTCUT_H
#define LOGTEXTCUT_H

#include <QByteArray>
#include <QString>

// A log line is for reading: one that a peer made large (a notification of
// many megabytes, say) would fill the log files, the in-app log and memory
// with one message. Every message and every dump is cut to its first few
// kilobytes, followed by "… (N more bytes)" that says how much was left out
// (N counted in UTF-8).
namespace LogTextCut {

constexpr qsizetype MaximumKept = 4096;

QString cut(const QString &text);
QByteArray cut(const QByteArray &text);

} // namespace LogTextCut

#endif // LOGTEXTCUT_H
