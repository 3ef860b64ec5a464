#ifndef IDHASH_H
#define IDHASH_H

#include <QHash>
#include <QSet>
#include <QUuid>

// A uuid as the key of a hash or set. Qt's own qHash(QUuid) folds the four
// fields with XOR and adds the seed last, so ids that differ only in ways
// that cancel out (a server's "{kind-n-4000-8000-n}" numbering, or ids
// chosen to collide) share one bucket whatever the seed, and every insert
// and lookup becomes a scan of that bucket. This key hashes all sixteen
// bytes with the seed of the container instead. It converts to and from a
// QUuid, so lookups take a QUuid as they are.
class HashedUuid
{
public:
    HashedUuid() = default;
    HashedUuid(const QUuid &id) noexcept : m_id(id) {}  // NOLINT(google-explicit-constructor)
    operator const QUuid &() const noexcept { return m_id; }  // NOLINT(google-explicit-constructor)
    const QUuid &uuid() const noexcept { return m_id; }

    friend bool operator==(const HashedUuid &a, const HashedUuid &b) noexcept { return a.m_id == b.m_id; }
    friend bool operator!=(const HashedUuid &a, const HashedUuid &b) noexcept { return a.m_id != b.m_id; }

private:
    QUuid m_id;
};

size_t qHash(const HashedUuid &key, size_t seed = 0) noexcept;

// The containers every id-keyed lookup uses.
template<typename T>
using IdHash = QHash<HashedUuid, T>;
using IdSet = QSet<HashedUuid>;

#endif // IDHASH_H
