#ifndef PRIVATEFOLDER_H
#define PRIVATEFOLDER_H

#include <QString>

// The program's own folders (its data, its cache, and what it keeps in
// them: tokens, pinned certificates, cached replies, its log) are for the
// user alone.
namespace PrivateFolder {

// Creates the folder, with the parents it lacks, readable by the user only,
// and restricts it so when it exists already. False when it cannot be made
// or restricted.
bool ensure(const QString &path);

} // namespace PrivateFolder

#endif // PRIVATEFOLDER_H
