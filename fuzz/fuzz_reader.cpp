// Feeds arbitrary bytes to the configuration reader. Built with
// -DMORVANE_FUZZ=ON (clang); run through fuzz/run.

#include "fuzz/outcomecheck.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QString problem = outcomeProblem(configreader::readConfiguration(buffer));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "reader broke its promise: %s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
