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
#include "io/configwriter.h"
#include "model/project.h"
#include "support/samplehouse.h"
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>

namespace {

struct Sample
{
    const char *what;
    int rooms;
    int devicesPerRoom;  // 1: one light per room; more: devices of every type
    QString path;
    double import = 1e12;
    double bare = 1e12;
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

double bareXmlPass(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1e12;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        reader.readNext();
    return timer.nsecsElapsed() / 1e6;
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
        if (!configwriter::saveConfiguration(sample.path, rooms, int(rooms.size()), QStringLiteral("Morvane"))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sample.path));
            return 1;
        }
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
    const auto import = [&](Sample &sample) {
        QMetaObject::invokeMethod(&window, "deleteAll");
        QCoreApplication::processEvents();
        next = sample.path;
        QElapsedTimer timer;
        timer.start();
        importButton->click();
        QCoreApplication::processEvents();
        sample.import = std::min(sample.import, timer.nsecsElapsed() / 1e6);
        return numRooms == sample.rooms && house.at(sample.rooms - 1).devices.size() == sample.devicesPerRoom;
    };
    for (int run = 0; run < 5; ++run) {
        for (Sample &sample : samples) {
            sample.bare = std::min(sample.bare, bareXmlPass(sample.path));
            if (!import(sample)) {
                std::fprintf(stderr, "import did not load the house of %s\n", sample.what);
                return 1;
            }
        }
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
    std::printf("goal import of a 10,000-device house under 500 ms beyond the bare XML pass of its file "
                "(%.1f ms - %.1f ms = %.1f ms): %s\n",
                square.import, square.bare, square.added(), square.added() < 500 ? "met" : "NOT MET");
    std::printf("goal import of 10,000 rooms under 500 ms beyond the bare XML pass of its file "
                "(%.1f ms - %.1f ms = %.1f ms): %s\n",
                small.import, small.bare, small.added(), small.added() < 500 ? "met" : "NOT MET");
    std::printf("goal 4x the rooms in at most 5x the time (40,000 rooms take %.2fx the time of 10,000): %s\n",
                growth, growth <= 5 ? "met" : "NOT MET");
    return 0;
}
