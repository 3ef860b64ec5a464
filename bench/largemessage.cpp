// The memory one large message costs on the receive path: a message of
// the given size is cut into 64 KiB reads, handed to the session's message
// pump as a socket would hand it over, parsed and delivered to a
// notification handler. Printed per shape of message: the resident size the
// receiving added at its peak over what the reads themselves hold (which
// are handed over and freed on the way), what it held when the handler ran
// and what is left after the memory freed has been given back, and the
// time the receiving took.
// A message of more values than the pump takes is refused ("refused" in
// place of its items); what it cost is measured all the same.
// Beside the first three shapes ("whole"), the same bytes parsed and
// converted the plain way, document and map side by side, as the pump did
// before it took the document apart while converting.
//
// Shapes: things (thing objects), numbers, string (one string), objects
// (objects of one key), arrays (empty arrays), empties (empty objects),
// wide (one object of as many members as fit).
//
//     bench_largemessage [MiB [shape [whole | times]]]   (default 60 MiB, every shape)
//
// A number of times hands that many such messages over one after the other
// in the same process, and prints what is held after the last.
//
// Each shape runs in a process of its own: memory freed by one would
// otherwise be reused by the next and hide its peak. The peak is read from
// the kernel ("VmHWM", reset through clear_refs).

#include "connection/session/jsonrpcmessagepump.h"
#include "core/freedmemory.h"

#include "residentsize.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QTextStream>
#include <QThreadPool>

#include <functional>

namespace {

constexpr qsizetype ReadSize = 64 * 1024;

// Items of one kind, comma-separated, until the text has the size asked for.
QByteArray notification(qsizetype size, const std::function<QByteArray(int)> &item, bool list = true)
{
    QByteArray text = R"({"notification":"Bench.Large","params":{"items":)";
    text.reserve(size + 4096);
    if (list)
        text += '[';
    for (int i = 0; text.size() < size; ++i) {
        if (i > 0 && list)
            text += ',';
        text += item(i);
        if (!list)
            break;
    }
    if (list)
        text += ']';
    text += "}}\n";
    return text;
}

qsizetype itemCount(const QVariant &items)
{
    switch (items.typeId()) {
    case QMetaType::QVariantList:
        return items.toList().size();
    case QMetaType::QVariantMap:
        return items.toMap().size();
    default:
        return items.toString().size();
    }
}

class Handler : public QObject
{
    Q_OBJECT
public:
    // -1 until a message arrived.
    qsizetype items = -1;
    double residentAtHandlerMb = 0;
public slots:
    void onNotification(const QVariantMap &message)
    {
        items = itemCount(message.value(QStringLiteral("params")).toMap().value(QStringLiteral("items")));
        residentAtHandlerMb = ResidentSize::megabytes("VmRSS:");
    }
};

void printResult(QTextStream &out, const QString &label, qsizetype size, qsizetype items, double peak,
                 double inHandler, double after, qint64 ms)
{
    out << QStringLiteral("%1  %2 MiB  %3 items  peak +%4 MB  in handler +%5 MB  after +%6 MB  %7 ms\n")
                   .arg(label, -14)
                   .arg(size / 1048576.0, 0, 'f', 1)
                   .arg(items < 0 ? QStringLiteral("refused") : QString::number(items), 9)
                   .arg(peak, 5, 'f', 0)
                   .arg(inHandler, 5, 'f', 0)
                   .arg(after, 4, 'f', 0)
                   .arg(ms, 5);
    out.flush();
}

void measureWhole(QTextStream &out, const char *shape, QByteArray message)
{
    const qsizetype size = message.size();
    const double before = ResidentSize::megabytes("VmRSS:");
    ResidentSize::resetPeak();
    QElapsedTimer timer;
    timer.start();
    QJsonDocument document = QJsonDocument::fromJson(message);
    message = QByteArray();
    const QVariantMap map = document.toVariant().toMap();
    document = QJsonDocument();
    const double inHandler = ResidentSize::megabytes("VmRSS:") - before;
    const qsizetype items = itemCount(map.value(QStringLiteral("params")).toMap().value(QStringLiteral("items")));
    const qint64 ms = timer.elapsed();
    printResult(out, QLatin1String(shape) + QLatin1String(" whole"), size, items, ResidentSize::megabytes("VmHWM:") - before,
                inHandler, ResidentSize::megabytes("VmRSS:") - before, ms);
}

void measure(QTextStream &out, const QString &label, QByteArray message, int times)
{
    const qsizetype size = message.size();
    QList<QByteArray> reads;
    for (int time = 0; time < times; ++time) {
        for (qsizetype at = 0; at < message.size(); at += ReadSize)
            reads.append(message.mid(at, ReadSize));
    }
    message = QByteArray();

    JsonRpcMessagePump pump(nullptr);
    pump.setMaximumSize(std::max<qint64>(ReceiveLimit::DefaultMaximumSize, size + 1));
    Handler handler;
    pump.registerNotificationHandler(&handler, QStringLiteral("Bench"), QStringLiteral("onNotification"));

    const double before = ResidentSize::megabytes("VmRSS:");
    ResidentSize::resetPeak();
    QElapsedTimer timer;
    timer.start();
    // Each read leaves this list as it is handed over, as a socket's buffer
    // would; each message is handled before the next comes.
    while (!reads.isEmpty()) {
        for (qsizetype at = 0; at < size && !reads.isEmpty(); at += ReadSize)
            pump.receive(reads.takeFirst());
        do {
            QCoreApplication::processEvents();
        } while (pump.heldBytes() > 0);
    }
    const qint64 ms = timer.elapsed();
    // What is left once the memory freed has been given back, as the
    // pump has it given back a moment after the last large message.
    QElapsedTimer settling;
    settling.start();
    while (settling.elapsed() < 2 * FreedMemory::ReleaseDelayMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, FreedMemory::ReleaseDelayMs);
    QThreadPool::globalInstance()->waitForDone();
    printResult(out, label, size, handler.items, ResidentSize::megabytes("VmHWM:") - before,
                handler.items < 0 ? 0 : handler.residentAtHandlerMb - before, ResidentSize::megabytes("VmRSS:") - before, ms);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString mib = app.arguments().value(1, QStringLiteral("60"));
    const QString shape = app.arguments().value(2);
    const qsizetype size = qsizetype(mib.toDouble() * 1048576);
    QTextStream out(stdout);

    if (shape.isEmpty()) {
        const QList<QStringList> runs{
                {"things"}, {"things", "whole"}, {"numbers"}, {"numbers", "whole"}, {"string"}, {"string", "whole"},
                {"objects"}, {"objects", "3"}, {"arrays"}, {"empties"}, {"wide"}};
        for (const QStringList &each : runs) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(app.applicationFilePath(), QStringList{mib} + each);
            run.waitForFinished(-1);
        }
        return 0;
    }

    const QByteArray uuid = "\"6ba7b810-9dad-11d1-80b4-00c04fd430c8\"";
    QByteArray message;
    if (shape == QLatin1String("things")) {
        message = notification(size, [&](int i) {
            return R"({"id":)" + uuid + R"(,"name":"Thing )" + QByteArray::number(i) + R"(","thingClassId":)" + uuid
                    + R"(,"params":[{"paramTypeId":)" + uuid + R"(,"value":)" + QByteArray::number(i)
                    + R"(}],"states":[{"stateTypeId":)" + uuid + R"(,"value":12.5}]})";
        });
    } else if (shape == QLatin1String("numbers")) {
        message = notification(size, [](int i) { return QByteArray::number(i % 1000); });
    } else if (shape == QLatin1String("objects")) {
        message = notification(size, [](int) { return QByteArray(R"({"a":0})"); });
    } else if (shape == QLatin1String("arrays")) {
        message = notification(size, [](int) { return QByteArray("[]"); });
    } else if (shape == QLatin1String("empties")) {
        message = notification(size, [](int) { return QByteArray("{}"); });
    } else if (shape == QLatin1String("wide")) {
        // Members of distinct names: a name given twice would be kept once.
        QByteArray members;
        members.reserve(size + 64);
        members += '{';
        for (int i = 0; members.size() < size; ++i)
            members += (i > 0 ? ",\"" : "\"") + QByteArray::number(i, 36) + "\":0";
        members += '}';
        message = notification(size, [&](int) { return members; }, false);
    } else {
        message = notification(size, [&](int) { return '"' + QByteArray(size, 'a') + '"'; }, false);
    }
    const QString mode = app.arguments().value(3);
    if (mode == QLatin1String("whole")) {
        measureWhole(out, qPrintable(shape), std::move(message));
    } else {
        const int times = std::max(1, mode.toInt());
        measure(out, times > 1 ? QStringLiteral("%1 x%2").arg(shape).arg(times) : shape, std::move(message), times);
    }
    return 0;
}

#include "largemessage.moc"
