// Times "I&mportar" through the window into an empty project: reading,
// replacing the project, rebuilding the tree (every room shown in turn, as
// the selection handler shows it) and recounting the devices. The houses:
// the writer benchmark's 100 rooms of 100 devices of every type, and 10,000
// and 40,000 rooms holding one light each.
//
// Beside each import, in the same run and in turn with it, a bare pass of
// Qt's XML reader over the same file: the least any reading of it costs on
// this machine, which the editor cannot go below. The goals are on the
// import's ratio to that floor: at most 2x for 10,000 devices and for 10,000
// rooms, and no more than bench::maxGrowthBeyondFloor times as high for
// 40,000 rooms as for 10,000.
#include "benchsupport.h"

#include "io/configwriter.h"
#include "model/project.h"
#include "support/samplehouse.h"
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <cstdio>
#include <iterator>
#include <vector>

namespace {

struct Sample
{
    const char *what;
    int rooms;
    int devicesPerRoom;  // 1: one light per room; more: devices of every type
    QString path;
    bench::BesideFloor time;  // the import beside the bare XML pass
};

constexpr double maxTimesBare = 2;

QList<room_type> houseOf(const Sample &sample)
{
    if (sample.devicesPerRoom > 1)
        return sampleHouse(sample.rooms, sample.devicesPerRoom);
    QList<room_type> rooms = sampleHouse(sample.rooms, 0);
    for (int r = 0; r < rooms.size(); ++r) {
        rooms[r].devices = { sampleDevice(catalogue::Light, r) };
        rooms[r].numDev = rooms[r].devNameCounter = 1;
    }
    return rooms;
}

void bareXmlPass(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        bench::fail("cannot read %s", qPrintable(path));
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        reader.readNext();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    Sample samples[] = {
        { "100 x 100 (10000 devices)", 100, 100, {}, {} },
        { "10000 rooms of one light", 10000, 1, {}, {} },
        { "40000 rooms of one light", 40000, 1, {}, {} },
    };
    for (Sample &sample : samples) {
        sample.path = dir.filePath(QStringLiteral("casa-%1x%2.cfg").arg(sample.rooms).arg(sample.devicesPerRoom));
        const QList<room_type> rooms = houseOf(sample);
        if (!configwriter::saveConfiguration(sample.path, rooms, int(rooms.size()), QStringLiteral("Morvane")))
            bench::fail("cannot write %s", qPrintable(sample.path));
    }

    QString next;
    seams::setMessageBoxRunner([](QMessageBox &box) -> QAbstractButton * {
        for (QAbstractButton *b : box.buttons()) {
            if (b->text() == QLatin1String("Importar"))
                return b;
        }
        return nullptr;
    });
    seams::setOpenFileNameAsker([&next](QWidget *, const QString &, const QString &, const QString &) {
        return next;
    });

    Morvane window;
    window.show();
    auto *importButton = window.findChild<QPushButton *>(QStringLiteral("modifyhouseButton"));
    // The project model is the global `house`; each sample is one file.
    const auto import = [&](const Sample &sample) {
        QMetaObject::invokeMethod(&window, "deleteAll");
        QCoreApplication::processEvents();
        next = sample.path;
        const double ms = bench::timeMs([&] {
            importButton->click();
            QCoreApplication::processEvents();
        });
        if (numRooms != sample.rooms || house.at(sample.rooms - 1).devices.size() != sample.devicesPerRoom)
            bench::fail("import did not load the house of %s", sample.what);
        return ms;
    };
    std::vector<bench::Piece> pieces;
    for (const Sample &sample : samples) {
        pieces.push_back([&](bench::Samples &s) { s.push_back(bench::timeMs([&] { bareXmlPass(sample.path); })); });
        pieces.push_back([&](bench::Samples &s) { s.push_back(import(sample)); });
    }
    const std::vector<bench::Samples> times = bench::inTurn(5, pieces);
    for (size_t i = 0; i < std::size(samples); ++i)
        samples[i].time = bench::besideFloor(times[2 * i + 1], times[2 * i]);

    for (const Sample &sample : samples) {
        std::printf("import through the window, %s, %.1f MB: %.1f ms; bare XML pass %.1f ms; "
                    "import / bare %.2f (best of 5; the ratio pair by pair)\n",
                    sample.what, QFileInfo(sample.path).size() / 1e6, sample.time.figure, sample.time.floor,
                    sample.time.ratio);
    }
    const Sample &square = samples[0];
    const Sample &small = samples[1];
    const Sample &large = samples[2];
    const double growth = bench::growthBeyondFloor(small.time, large.time);
    bench::goal(square.time.ratio <= maxTimesBare,
                "import of a 10,000-device house at most %.0fx the bare XML pass of its file "
                "(%.1f ms against %.1f ms: %.2fx)",
                maxTimesBare, square.time.figure, square.time.floor, square.time.ratio);
    bench::goal(small.time.ratio <= maxTimesBare,
                "import of 10,000 rooms at most %.0fx the bare XML pass of its file (%.1f ms against %.1f ms: %.2fx)",
                maxTimesBare, small.time.figure, small.time.floor, small.time.ratio);
    bench::goal(growth <= bench::maxGrowthBeyondFloor,
                "import / bare XML pass of 40,000 rooms at most %.1fx that of 10,000 rooms "
                "(%.2fx against %.2fx = %.2f)",
                bench::maxGrowthBeyondFloor, large.time.ratio, small.time.ratio, growth);
    return 0;
}
