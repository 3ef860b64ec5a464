#include "core/freedmemory.h"

#include <QByteArray>

#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FreedMemory::release()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

QJsonDocument FreedMemory::parseApart(const QByteArray &text, QJsonParseError *error)
{
    QJsonDocument document;
    std::thread parser([&text, &document, error]() { document = QJsonDocument::fromJson(text, error); });
    parser.join();
    return document;
}
