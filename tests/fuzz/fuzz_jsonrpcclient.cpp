// Feeds arbitrary bytes, cut into arbitrary pieces, into the JSON-RPC
// client's receive path after a completed handshake.
//
// Input layout: the first byte chooses how the rest is cut (piece sizes are
// taken from a small generator seeded with it); the rest is the byte stream
// that the server would send.

#include "fuzzsession.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;

    fuzz::Session session;
    session.connect();
    fuzz::feedInPieces(session.link(), data[0], QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    return 0;
}
