// Times the room and device commands through the window on a house of
// 100 rooms x 100 devices and on one four times its size (200 x 200), with
// every room opened by "Des&plegar todo", so the tree lays out every row:
//   "Añadi&r" with every room selected, "E&liminar" with every device
//   selected, "&Eliminar" with every other room selected, "&Duplicar" of a
//   room, "&Copiar" of a room's devices into every room, and 100 clicks of
//   "&Bajar" on the first room.
// Each figure is the median of several runs, each in a process of its own on
// a freshly loaded house; the growth from 1x to 4x compares the best runs.
//
// No floor is set beside these times: Qt's tree making the same change
// through its plain calls, on a bare tree of the same rows, costs far less
// than the commands that add rows and several times more than those that
// take rows out or move them, so it bounds nothing from below. The growth
// goal judges the commands against themselves.
#include "benchsupport.h"

#include "model/project.h"
#include "support/samplehouse.h"
#include "ui/morvane.h"

#include <QApplication>
#include <QItemSelection>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int runs = 9;

struct Fixture
{
    Morvane *window = nullptr;
    QTreeWidget *tree = nullptr;
    int rooms = 0;
    int devices = 0;

    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }

    void load(const QList<room_type> &source)
    {
        QMetaObject::invokeMethod(window, "deleteAll");
        // Lists of their own, as after an import: a command must not pay
        // for copying the benchmark's master house.
        QList<room_type> rooms = source;
        for (room_type &room : rooms)
            room.devices.detach();
        house = std::move(rooms);
        numRooms = int(source.size());
        roomNameCounter = numRooms;
        QMetaObject::invokeMethod(window, "refreshRoomTree");
        QMetaObject::invokeMethod(window, "refresh_numDev");
        button("expandButton")->click();
        tree->clearSelection();
        QCoreApplication::processEvents();
    }

    QModelIndex roomIndex(int r) const { return tree->model()->index(r, 0); }

    void select(const QItemSelection &selection) const
    {
        tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
    }
};

struct Command
{
    const char *name;
    std::function<void(Fixture &)> prepare;  // not timed
    std::function<void(Fixture &)> run;      // timed
    std::function<bool(const Fixture &)> check;
};

qsizetype deviceTotal()
{
    qsizetype total = 0;
    for (const room_type &room : std::as_const(house))
        total += room.devices.size();
    return total;
}

QList<Command> commands()
{
    return {
        { "Añadi&r, every room selected",
          [](Fixture &f) { f.select(QItemSelection(f.roomIndex(0), f.roomIndex(f.rooms - 1))); },
          [](Fixture &f) { f.button("adddevButton")->click(); },
          [](const Fixture &f) { return deviceTotal() == qsizetype(f.rooms) * (f.devices + 1); } },
        { "E&liminar, every device selected",
          [](Fixture &f) {
              QItemSelection all;
              for (int r = 0; r < f.rooms; ++r) {
                  const QModelIndex room = f.roomIndex(r);
                  all.select(f.tree->model()->index(0, 0, room),
                             f.tree->model()->index(f.devices - 1, 0, room));
              }
              f.select(all);
          },
          [](Fixture &f) { f.button("deldevButton")->click(); },
          [](const Fixture &f) { return deviceTotal() == 0 && numRooms == f.rooms; } },
        { "&Eliminar, every other room selected",
          [](Fixture &f) {
              QItemSelection half;
              for (int r = 0; r < f.rooms; r += 2)
                  half.select(f.roomIndex(r), f.roomIndex(r));
              f.select(half);
          },
          [](Fixture &f) { f.button("delroomButton")->click(); },
          [](const Fixture &f) { return numRooms == f.rooms / 2 && house.size() == f.rooms / 2; } },
        { "&Duplicar of a room",
          [](Fixture &f) { f.tree->setCurrentItem(f.tree->topLevelItem(f.rooms / 2)); },
          [](Fixture &f) { f.button("replicateRoomButton")->click(); },
          [](const Fixture &f) { return numRooms == f.rooms + 1 && house.last().devices.size() == f.devices; } },
        { "&Copiar of a room's devices into every room",
          [](Fixture &f) {
              const QModelIndex room = f.roomIndex(0);
              f.select(QItemSelection(f.tree->model()->index(0, 0, room),
                                      f.tree->model()->index(f.devices - 1, 0, room)));
          },
          [](Fixture &f) {
              f.button("copyButton")->click();
              QWidget *dialog = nullptr;
              for (QWidget *w : QApplication::topLevelWidgets()) {
                  if (w->objectName() == QLatin1String("copyDialog") && w->isVisible())
                      dialog = w;
              }
              dialog->findChild<QListWidget *>(QStringLiteral("roomList"))->selectAll();
              dialog->findChild<QPushButton *>(QStringLiteral("copytoRoomButton"))->click();
              QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
          },
          [](const Fixture &f) { return deviceTotal() == qsizetype(f.rooms) * f.devices * 2; } },
        { "100 x &Bajar of the first room",
          [](Fixture &f) { f.tree->setCurrentItem(f.tree->topLevelItem(0)); },
          [](Fixture &f) {
              QPushButton *down = f.button("downButton");
              for (int i = 0; i < 100; ++i)
                  down->click();
              // With the scroll to the moved room they leave for the event loop.
              QCoreApplication::sendPostedEvents(f.tree, QEvent::MetaCall);
          },
          [](const Fixture &f) {
              const int moves = std::min(100, f.rooms - 1);
              return currentRoom == moves && house.at(moves).name == QStringLiteral("Habitación 1");
          } },
    };
}

// One timed run in this process: loads the house, prepares, times the
// command, checks its work. The time in ms, or a negative value on failure.
double timeOnce(const Command &command, int rooms, int devices)
{
    QList<room_type> source = sampleHouse(rooms, devices);
    for (int r = 0; r < rooms; ++r)
        source[r].name = QStringLiteral("Habitación %1").arg(r + 1);
    resetProjectModel();
    Fixture f;
    f.window = new Morvane;
    f.window->show();
    f.tree = f.window->findChild<QTreeWidget *>(QStringLiteral("houseTree"));
    f.rooms = rooms;
    f.devices = devices;
    f.load(source);
    command.prepare(f);
    const double ms = bench::timeMs([&] { command.run(f); });
    const bool done = command.check(f);
    delete f.window;
    return done ? ms : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QList<Command> all = commands();
    const int sizes[2][2] = { { 100, 100 }, { 200, 200 } };

    // "--run <command> <size>": one timed run, printed on a line of its own.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--run")) {
        const int c = args.at(2).toInt(), s = args.at(3).toInt();
        const double ms = timeOnce(all.at(c), sizes[s][0], sizes[s][1]);
        std::printf("%.3f\n", ms);
        return ms < 0 ? 1 : 0;
    }

    // Each run gets a process of its own, so that no run finds memory that an
    // earlier one freed (on this machine a fresh page costs more than many of
    // the commands themselves). An argument picks the commands whose name
    // contains it.
    const QString only = args.size() > 1 ? args.at(1) : QString();
    bool met = true;
    for (int c = 0; c < all.size(); ++c) {
        const Command &command = all.at(c);
        if (!QString::fromUtf8(command.name).contains(only))
            continue;
        double medians[2] = {};
        double best[2] = {};
        double worst[2] = {};
        for (int s = 0; s < 2; ++s) {
            bench::Samples times;
            for (int run = 0; run < runs; ++run) {
                QProcess child;
                child.start(QCoreApplication::applicationFilePath(),
                            { QStringLiteral("--run"), QString::number(c), QString::number(s) });
                child.waitForFinished(-1);
                bool ok = false;
                const double ms = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
                if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !ok)
                    bench::fail("%s did not do its work", command.name);
                times.push_back(ms);
            }
            medians[s] = bench::median(times);
            best[s] = bench::best(times);
            worst[s] = bench::worst(times);
        }
        // The growth is judged on the best runs: a shared machine only ever
        // adds time, and it adds it unevenly to the two sizes.
        const double ratio = best[1] / std::max(best[0], 0.01);
        // Below a few milliseconds the timer's noise is larger than the cost.
        const bool judged = medians[1] >= 5;
        std::printf("%-46s 100x100: %7.1f ms (worst %7.1f)   200x200: %7.1f ms (worst %7.1f)   best x%.1f%s\n",
                    command.name, medians[0], worst[0], medians[1], worst[1], ratio,
                    judged ? "" : " (too short to judge)");
        if (medians[0] >= 200 || worst[0] >= 1000 || worst[1] >= 1000 || (judged && ratio > 5))
            met = false;
    }
    bench::goal(met, "each command under 200 ms on 100 x 100 rooms and devices, none over 1 s, "
                     "4x the house at most 5x the time");
    return 0;
}
