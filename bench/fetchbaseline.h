#ifndef FETCHBASELINE_H
#define FETCHBASELINE_H

// What the fetch benchmarks share: the replies as the server frames them,
// and the baseline they compare with, the median of 7 warm runs of the same
// work over the same bytes.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QLoggingCategory>
#include <QStringList>

#include <algorithm>
#include <ctime>
#include <utility>

namespace FetchBaseline {

// A success reply around params that were serialised once.
inline QByteArray replyMessage(const QByteArray &params, int id)
{
    QByteArray data;
    data.reserve(params.size() + 64);
    data += "{\"id\":" + QByteArray::number(id) + ",\"status\":\"success\",\"params\":";
    data += params;
    data += "}\n";
    return data;
}

// The smallest and the largest value.
inline std::pair<double, double> spread(const QList<double> &values)
{
    if (values.isEmpty())
        return {0, 0};
    const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
    return {*low, *high};
}

// The CPU time of this process so far, in ms.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int n = int(values.size());
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The median time of work over all messages, in ms. A first round, not
// counted, brings the bytes and the allocator into the state that a fetch
// found them in.
template<typename Work>
double warmMedianMs(const QList<QByteArray> &messages, Work work)
{
    for (const QByteArray &message : messages)
        work(message);
    QList<double> runs;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer clock;
        clock.start();
        for (const QByteArray &message : messages)
            work(message);
        runs << clock.nsecsElapsed() / 1e6;
    }
    return median(runs);
}

// The runs a benchmark is asked for: its first argument, when that is no
// option; 7 by default.
inline int runsAsked(const QStringList &arguments)
{
    return arguments.size() > 1 && !arguments.at(1).startsWith('-') ? arguments.at(1).toInt() : 7;
}

// The number after the option of that name, or fallback.
inline int optionAsked(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at > 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

// A benchmark of the interface draws offscreen with software rendering, so
// that the drawing is work of this process, unless the environment asks for
// another platform or backend. Call before the application object exists.
inline void drawInThisProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

// Logs as the application does by default: warnings and worse.
inline void logAsTheProgram()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
}

} // namespace FetchBaseline

#endif // FETCHBASELINE_H
