#pragma once

#include <QString>

class QSaveFile;

namespace savefile {

// Finishes an atomic save whose content has been written: the target is
// replaced only when every byte reached the disk. QSaveFile::commit() alone
// misses a failure of the last flush of its buffer and would put a cut-short
// file in place. On failure the temporary file is discarded, the target is
// left as it was, and *error (if given) says why.
bool commit(QSaveFile &file, QString *error = nullptr);

} // namespace savefile
