/*
 * Hashes a uuid's raw memory, which must therefore hold no padding.
 */
#include "core/idhash.h"

static_assert(sizeof(QUuid) == 16, "a uuid is hashed as its sixteen bytes");

size_t qHash(const HashedUuid &key, size_t seed) noexcept
{
    return qHashBits(&key.uuid(), sizeof(QUuid), seed);
}
