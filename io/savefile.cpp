#include "savefile.h"

#include <QIODevice>
#include <QSaveFile>

#include <csignal>

namespace savefile {

bool writeAll(QIODevice &device, const char *data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const qint64 written = device.write(data + done, size - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool commit(QSaveFile &file, QString *error)
{
    // A buffer written in part fails without a reason of its own: the
    // second flush writes the rest or says why it cannot.
    if (!file.flush() && !file.flush()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

FileSizeLimitGuard::FileSizeLimitGuard()
{
#ifdef SIGXFSZ
    previous = std::signal(SIGXFSZ, SIG_IGN);
    restore = previous != SIG_ERR;
#endif
}

FileSizeLimitGuard::~FileSizeLimitGuard()
{
#ifdef SIGXFSZ
    if (restore)
        std::signal(SIGXFSZ, previous);
#endif
}

} // namespace savefile
