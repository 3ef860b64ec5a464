// Feeds arbitrary bytes, cut into arbitrary pieces, into the transfer link
// of a running download or upload: its framing, the matching of replies to
// the commands sent and the reading of chunks and confirmations.
//
// Input layout: byte 0 chooses how the rest is cut; byte 1 chooses the
// transfer (even: a download, odd: an upload) and the download's announced
// size (1 + byte 1 / 2); the rest is what the server sends on the transfer
// link. The session's announcement is answered by the harness, so the
// transfer link's commands have ids from 1.

#include "fuzzsession.h"

#include "admin/transfersmanager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QTemporaryDir *folder = nullptr;

QString uploadPath()
{
    return folder->filePath(QStringLiteral("upload.bin"));
}

// Removes what a download left, keeping the upload source.
void clearFolder()
{
    QDir dir(folder->path());
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (name != QLatin1String("upload.bin"))
            dir.remove(name);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize(argc, argv);
    folder = new QTemporaryDir();
    QFile source(uploadPath());
    if (!source.open(QIODevice::WriteOnly) || source.write(QByteArray(100, 'u')) != 100)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;

    {
        fuzz::Session session;
        session.connect();
        TransfersManager transfers(&session.client);
        const bool upload = data[1] & 1;
        const qint64 downloadSize = 1 + data[1] / 2;
        if (upload)
            transfers.uploadFile(QUrl::fromLocalFile(uploadPath()));
        else
            transfers.downloadFile(QStringLiteral("fuzz"), QUrl::fromLocalFile(folder->filePath(QStringLiteral("backup.tar"))));
        const QVariantMap announcement{{QStringLiteral("transferId"), QStringLiteral("t")},
                                       {QStringLiteral("transferToken"), QStringLiteral("k")},
                                       {QStringLiteral("fileName"), QStringLiteral("backup.tar")},
                                       {QStringLiteral("size"), upload ? qint64(100) : downloadSize}};
        if (!session.answerLatest(announcement))
            std::abort();
        fuzz::processEvents();
        if (fuzz::transports().size() < 2)
            std::abort(); // no transfer link: the harness is broken
        fuzz::feedInPieces(fuzz::transports().at(1), data[0],
                           QByteArray(reinterpret_cast<const char *>(data + 2), int(size - 2)));
        transfers.cancel();
        fuzz::processEvents();
    }
    clearFolder();
    return 0;
}
