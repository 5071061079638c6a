#pragma once

#include <QString>

class QIODevice;
class QSaveFile;

namespace savefile {

// Writes all `size` bytes: a write that the device takes only in part goes
// on with the rest, so that a device that has run out of room (a file on a
// full disk takes what fits without a reason) fails on the next write with
// its reason. False when a write fails; the device's errorString() says why.
bool writeAll(QIODevice &device, const char *data, qint64 size);

// Finishes an atomic save whose content has been written: the target is
// replaced only when every byte reached the disk. QSaveFile::commit() alone
// misses a failure of the last flush of its buffer and would put a cut-short
// file in place. On failure the temporary file is discarded, the target is
// left as it was, and *error (if given) says why.
bool commit(QSaveFile &file, QString *error = nullptr);

// Held for the length of a save, declared before the QSaveFile so that it
// also covers the file's close, which flushes what the file still buffers.
// A write past the process's file-size limit
// (ulimit -f) raises SIGXFSZ, whose default action ends the process and
// takes the house in memory with it; while a guard lives, the signal is
// ignored, so the write fails (EFBIG) and the save reports it like a full
// disk. The disposition that was there before comes back afterwards.
class FileSizeLimitGuard
{
public:
    FileSizeLimitGuard();
    ~FileSizeLimitGuard();
    FileSizeLimitGuard(const FileSizeLimitGuard &) = delete;
    FileSizeLimitGuard &operator=(const FileSizeLimitGuard &) = delete;

private:
    bool restore = false;
    void (*previous)(int) = nullptr;
};

} // namespace savefile
