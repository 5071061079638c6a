// Times a device selection through the window: the old panel retired and
// released, the new one built, filled, marked, laid out and painted. The
// floor is what Qt itself needs for the same number of widgets, created bare
// in a form layout in the same place, laid out and painted, in the same run.
// A step ends when the event loop has run once: on this platform that lays
// out and paints what changed, as the window does for a user.
#include "model/catalogue.h"
#include "model/project.h"
#include "support/samplehouse.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 41;    // selections per round
constexpr int Rounds = 3;   // rounds of editor and floor in turn, against the load of a shared machine

// Counts the paint events of the whole application, so that a step that
// painted nothing is caught instead of timed.
struct PaintCounter : QObject
{
    int painted = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++painted;
        return false;
    }
};
PaintCounter *paints = nullptr;
bool everyStepPainted = true;

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Adds Runs timings of `step(i)`, one selection each, in milliseconds.
void timeSteps(std::vector<double> &times, const std::function<void(int)> &step)
{
    for (int i = 0; i < 4; ++i)  // warm caches: pictures, fonts, style rules
        step(i);
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
}

// The largest panel's widgets, bare: no sizes, no style sheets, no names,
// no connections, every one of them placed in the form.
QWidget *barePanel(QWidget *parent)
{
    auto *panel = new QWidget(parent);
    auto *form = new QFormLayout(panel);
    form->addRow(QStringLiteral("Nombre"), new QLineEdit(panel));
    form->addRow(QStringLiteral("Familia"), new QComboBox(panel));
    form->addRow(QStringLiteral("Tipo"), new QComboBox(panel));
    auto *icon = new QHBoxLayout;
    icon->addWidget(new QLabel(QStringLiteral("Icono"), panel));
    icon->addWidget(new QPushButton(QStringLiteral("Imagen"), panel));
    icon->addWidget(new QLabel(panel));
    form->addRow(icon);
    for (int i = 0; i < 44; ++i)
        form->addRow(QStringLiteral("Tecla %1:").arg(i), new QLineEdit(panel));
    for (int t = 0; t < 8; ++t) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLineEdit(panel));
        row->addWidget(new QLabel(QStringLiteral("/"), panel));
        row->addWidget(new QLineEdit(panel));
        row->addWidget(new QLabel(QStringLiteral("/"), panel));
        row->addWidget(new QLineEdit(panel));
        if (t >= 6)
            row->addWidget(new QLabel(QStringLiteral("B"), panel));
        form->addRow(new QLabel(QStringLiteral("Fila %1").arg(t), panel), row);
    }
    for (int i = 8; i < 11; ++i)
        form->addRow(new QLabel(QStringLiteral("Fila %1").arg(i), panel));
    form->addRow(new QCheckBox(panel), new QCheckBox(panel));
    return panel;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::useTemporarySettings();

    Morvane *window = testsupport::newWindow();
    window->resize(1280, 800);
    window->show();
    settle();

    room_type room = testsupport::makeRoom(QStringLiteral("Salón"));
    for (int seed : { 1, 2 })
        room.devices << sampleDevice(catalogue::TvIrt, seed);
    for (int seed : { 3, 4 })
        room.devices << sampleDevice(catalogue::Light, seed);
    room.numDev = room.devNameCounter = int(room.devices.size());
    testsupport::loadHouse(window, { room });
    auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("houseTree"));
    QTreeWidgetItem *roomItem = tree->topLevelItem(0);
    settle();

    PaintCounter counter;
    app.installEventFilter(&counter);
    paints = &counter;
    const auto painted = [] {
        everyStepPainted = everyStepPainted && paints->painted > 0;
        paints->painted = 0;
    };
    const auto select = [&](int device) {
        paints->painted = 0;
        tree->setCurrentItem(roomItem->child(device));
        settle();
        painted();
    };

    // The floor goes where the panels go: the detail area's layout.
    QVBoxLayout *detailLayout = nullptr;
    tree->clearSelection();
    settle();
    for (auto *l : window->centralWidget()->findChildren<QVBoxLayout *>()) {
        if (l->indexOf(window->findChild<QWidget *>(QStringLiteral("infoGroupBox"))) >= 0)
            detailLayout = l;
    }
    QWidget *bare = nullptr;
    const auto bareStep = [&](int) {
        // The previous bare panel leaves by deferred deletion like the editor's.
        if (bare) {
            detailLayout->removeWidget(bare);
            bare->hide();
            bare->deleteLater();
        }
        paints->painted = 0;
        bare = barePanel(window->centralWidget());
        detailLayout->addWidget(bare);
        settle();
        painted();
    };

    std::vector<double> televisionTimes, lightTimes, floorTimes;
    int shownWidgets = 0;
    int bareWidgets = 0;
    for (int round = 0; round < Rounds; ++round) {
        timeSteps(televisionTimes, [&](int i) { select(i % 2); });
        shownWidgets = int(window->findChild<QWidget *>(QStringLiteral("deviceFrame"))
                               ->findChildren<QWidget *>().size());
        timeSteps(lightTimes, [&](int i) { select(2 + i % 2); });
        tree->clearSelection();
        settle();
        window->findChild<QWidget *>(QStringLiteral("infoGroupBox"))->hide();
        timeSteps(floorTimes, bareStep);
        bareWidgets = int(bare->findChildren<QWidget *>().size());
        detailLayout->removeWidget(bare);
        delete bare;
        bare = nullptr;
        window->findChild<QWidget *>(QStringLiteral("infoGroupBox"))->show();
    }
    const double television = median(televisionTimes);
    const double light = median(lightTimes);
    const double floor = median(floorTimes);
    const int samples = Runs * Rounds;

    std::printf("device selection, \"Televisión - IRTrans\" (%d widgets shown): %.2f ms (median of %d)\n",
                shownWidgets, television, samples);
    std::printf("device selection, \"Luz simple\": %.2f ms (median of %d)\n", light, samples);
    std::printf("floor: %d bare widgets in a form, created, laid out and painted: %.2f ms (median of %d)\n",
                bareWidgets, floor, samples);
    const double ratio = television / floor;
    std::printf("ratio largest panel / floor: %.2f\n", ratio);
    if (!everyStepPainted) {
        std::fprintf(stderr, "a step painted nothing: the figures would not include painting\n");
        return 1;
    }
    const bool met = ratio <= 1.3 && light < 10.0;
    std::printf("goal largest panel within 1.3x of the floor (%.2fx) and a light under 10 ms (%.2f ms): %s\n",
                ratio, light, met ? "met" : "NOT MET");
    delete window;
    return 0;
}
