// Times "I&mportar" of the writer benchmark's 10,000-device house through the
// window: reading, replacing the project, rebuilding the tree (with a run of
// the selection handler per room) and recounting the devices.
#include "io/configwriter.h"
#include "model/project.h"
#include "support/samplehouse.h"
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("casa.cfg"));
    const QList<room_type> rooms = sampleHouse(100, 100);
    if (!configwriter::saveConfiguration(path, rooms, int(rooms.size()), QStringLiteral("Morvane"))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }

    seams::setMessageBoxRunner([](QMessageBox &box) -> QAbstractButton * {
        for (QAbstractButton *b : box.buttons()) {
            if (b->text() == QLatin1String("Importar"))
                return b;
        }
        return nullptr;
    });
    seams::setOpenFileNameAsker([&path](QWidget *, const QString &, const QString &, const QString &) {
        return path;
    });

    Morvane window;
    window.show();
    auto *importButton = window.findChild<QPushButton *>(QStringLiteral("modifyhouseButton"));
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        importButton->click();
        QCoreApplication::processEvents();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        if (numRooms != 100 || house.at(99).devices.size() != 100) {
            std::fprintf(stderr, "import did not load the house\n");
            return 1;
        }
    }
    std::printf("import through the window, 100 x 100 (10000 devices): %.1f ms (best of 5)\n", best);
    std::printf("goal import of a 10,000-device house under 500 ms (%.1f ms): %s\n", best,
                best < 500 ? "met" : "NOT MET");
    return 0;
}
