#ifndef RESIDENTSIZE_H
#define RESIDENTSIZE_H

// The resident size of this process as the kernel counts it, for the
// benchmarks and tests of memory.

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QList>

namespace ResidentSize {

// A field of /proc/self/status in MB: "VmRSS:" for now, "VmHWM:" for the
// peak since resetPeak(); -1 where there is none.
inline double megabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

// The peak starts anew from the size now.
inline void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace ResidentSize

#endif // RESIDENTSIZE_H
