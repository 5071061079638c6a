// Times "I&mportar" through the window into an empty project: reading,
// replacing the project, rebuilding the tree (every room shown in turn, as
// the selection handler shows it) and recounting the devices. The houses:
// the writer benchmark's 100 rooms of 100 devices of every type, and 10,000
// and 40,000 rooms holding one light each.
//
// Beside each import, in the same run and in turn with it, a bare pass of
// Qt's XML reader over the same file: the least any reading of it costs on
// this machine, which the editor cannot go below. The goals are on what the
// import adds to that floor, and on how it grows with the rooms.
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
    double import = 0;  // best of the runs, ms
    double bare = 0;
    double added() const { return import - bare; }
};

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
        { "100 x 100 (10000 devices)", 100, 100, {} },
        { "10000 rooms of one light", 10000, 1, {} },
        { "40000 rooms of one light", 40000, 1, {} },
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
    for (size_t i = 0; i < std::size(samples); ++i) {
        samples[i].bare = bench::best(times[2 * i]);
        samples[i].import = bench::best(times[2 * i + 1]);
    }

    for (const Sample &sample : samples) {
        std::printf("import through the window, %s, %.1f MB: %.1f ms; bare XML pass %.1f ms; "
                    "added by the import %.1f ms (best of 5)\n",
                    sample.what, QFileInfo(sample.path).size() / 1e6, sample.import, sample.bare, sample.added());
    }
    const Sample &square = samples[0];
    const Sample &small = samples[1];
    const Sample &large = samples[2];
    const double growth = large.import / small.import;
    bench::goal(square.added() < 500,
                "import of a 10,000-device house under 500 ms beyond the bare XML pass of its file "
                "(%.1f ms - %.1f ms = %.1f ms)",
                square.import, square.bare, square.added());
    bench::goal(small.added() < 500,
                "import of 10,000 rooms under 500 ms beyond the bare XML pass of its file "
                "(%.1f ms - %.1f ms = %.1f ms)",
                small.import, small.bare, small.added());
    bench::goal(growth <= 5, "4x the rooms in at most 5x the time (40,000 rooms take %.2fx the time of 10,000)",
                growth);
    return 0;
}
