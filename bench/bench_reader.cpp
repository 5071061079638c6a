// How fast the configuration reader builds a house, against the floor that
// Qt's XML reader sets and against Python's plistlib, on the writer's
// 10,000-device house and on four times that for linearity: the reader's
// ratio to the bare pass may grow from the one to the other by at most
// bench::maxGrowthBeyondFloor.

#include "benchsupport.h"

#include "io/configreader.h"
#include "io/configwriter.h"
#include "support/samplehouse.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <cstdio>
#include <vector>

namespace {

// Builds the sample house and writes it with the configuration writer into memory, so every timing
// reads the same bytes; a failed write ends the run.
QByteArray writtenHouse(int rooms, int devicesPerRoom)
{
    const QList<room_type> house = sampleHouse(rooms, devicesPerRoom);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    if (!configwriter::writeToDevice(buffer, house, int(house.size()), QStringLiteral("www.ejemplo.es"), &error))
        bench::fail("writing the sample house failed: %s", qPrintable(error));
    return bytes;
}

// Every read adds its count here, and main returns 1 if it is still zero, so the timed work always
// has a result that is used.
qsizetype sink = 0;

void readHouse(const QByteArray &bytes, qsizetype expectedDevices)
{
    // The bytes are copied inside the timed call. The bare pass copies them the same way, so the
    // copy costs the figure and its floor alike.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    const configreader::ReadOutcome outcome = configreader::readConfiguration(buffer);
    qsizetype devices = 0;
    // A read that fails or drops devices ends the run instead of timing partial work: 100 x 100
    // must give back exactly 10,000 devices.
    for (const room_type &room : outcome.configuration.rooms)
        devices += room.devices.size();
    if (!outcome.ok || devices != expectedDevices)
        bench::fail("the reader did not read the house back: %s", qPrintable(outcome.errorString));
    sink += devices;
}

// Every key and string read, nothing kept: what any reader on
// QXmlStreamReader pays at least.
void barePass(const QByteArray &bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    // Only key and string elements are read. readElementText leaves the reader on their end tag,
    // so the loop goes on from there.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && (reader.name() == u"key" || reader.name() == u"string"))
            sink += reader.readElementText().size();
    }
    if (reader.hasError())
        bench::fail("bare pass failed: %s", qPrintable(reader.errorString()));
}

double plistlib(const QByteArray &bytes, int runs)
{
    QTemporaryFile file;
    // The flush puts all the bytes on disk while the temporary file is still open and alive, so
    // the script reads the whole document.
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        bench::fail("cannot write the temporary file");
    const QList<QByteArray> words = bench::pythonFigures("plistlib_load.py", { file.fileName(), QString::number(runs) });
    // The script is expected to print "plistlib_ms" followed by the figure. Anything else, or no
    // python3, gives -1, which the callers treat as not measured.
    return words.size() >= 2 && words[0] == "plistlib_ms" ? words[1].toDouble() : -1;
}

struct Figures
{
    double megabytes, python;
    bench::BesideFloor reader;  // beside the bare pass
};

Figures measure(int rooms, int devicesPerRoom, int runs)
{
    const QByteArray bytes = writtenHouse(rooms, devicesPerRoom);
    // The product is taken in qsizetype, the type of the reader's device counts it is compared
    // with.
    const qsizetype devices = qsizetype(rooms) * devicesPerRoom;
    Figures f;
    f.megabytes = bytes.size() / 1e6;
    // In turn, so that both see the same machine state.
    const std::vector<bench::Samples> samples = bench::inTurn(runs, {
        [&](bench::Samples &s) { s.push_back(bench::timeMs([&] { readHouse(bytes, devices); })); },
        [&](bench::Samples &s) { s.push_back(bench::timeMs([&] { barePass(bytes); })); },
    });
    // Figure and floor are each the best sample. The ratio is the median of the round-by-round
    // ratios.
    f.reader = bench::besideFloor(samples[0], samples[1]);
    f.python = plistlib(bytes, runs);
    std::printf("%6lld devices  %7.2f MB  reader %8.1f ms  bare pass %8.1f ms  plistlib %8.1f ms  "
                "reader/bare %.2f  reader/plistlib %.2f\n",
                static_cast<long long>(devices), f.megabytes, f.reader.figure, f.reader.floor, f.python,
                f.reader.ratio, f.python > 0 ? f.reader.figure / f.python : 0.0);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("Configuration reader, best of several runs (targets: reader <= 1.5 x bare pass, "
                "reader <= plistlib, growing as the bare pass)\n");
    // The 1x house has 10,000 devices and 7 rounds. The 4x house has 40,000 devices and only 3
    // rounds, since each of its rounds takes longer.
    const Figures one = measure(100, 100, 7);
    const Figures four = measure(400, 100, 3);
    std::printf("linearity, 4x file / 1x file: size %.2f, reader %.2f, bare pass %.2f, plistlib %.2f\n",
                four.megabytes / one.megabytes, four.reader.figure / one.reader.figure,
                four.reader.floor / one.reader.floor, one.python > 0 ? four.python / one.python : 0.0);
    // This is the 4x ratio over the 1x ratio. For example, 1.40 against 1.20 gives 1.17, which is
    // within 1.3.
    const double growth = bench::growthBeyondFloor(one.reader, four.reader);
    // A plistlib figure of 0 or below means it was not measured, and then that comparison is
    // waived.
    const bool met = one.reader.ratio <= 1.5 && four.reader.ratio <= 1.5
        && (one.python <= 0 || one.reader.figure <= one.python) && growth <= bench::maxGrowthBeyondFloor;
    bench::goal(met, "reader <= 1.5 x bare pass, <= plistlib, reader / bare pass on the 4x file at most %.1fx "
                     "that on the 1x file (%.2f x bare, 4x file %.2f x bare, plistlib / reader %.2f, growth %.2f)",
                bench::maxGrowthBeyondFloor, one.reader.ratio, four.reader.ratio,
                one.python > 0 ? one.python / one.reader.figure : 0.0, growth);
    // A nonzero exit code means nothing was counted.
    return sink == 0;
}
