// Times a device selection through the window: the old panel retired and
// released, the new one built, filled, marked, laid out and painted. The
// floors are what Qt itself needs for the same widgets, created bare in a
// form layout in the same place, laid out and painted, in the same run and
// in turn with the selections: for the largest panel every widget a panel
// makes, all of them placed in the form; for a light the same widgets as its
// panel's, held to the same sizes, the rows it shows in a frame in a scroll
// area and the members its type leaves out set aside, never shown. The goals
// are on the ratio of each panel to its floor: the largest at most 1.3x, a
// light at most 1.5x.
// A step ends when the event loop has run twice: on this platform that lays
// out and paints what changed, as the window does for a user, also for a
// panel that its layout shows only in the first pass. Every step must have
// painted line edits, which every panel and floor shows.
#include "benchsupport.h"

#include "model/catalogue.h"
#include "model/project.h"
#include "support/samplehouse.h"
#include "support/testsupport.h"
#include "ui/morvane.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Runs = 8;     // timed steps of one kind in a row
constexpr int Rounds = 15;  // rounds of every kind in turn, against the load of a shared machine

// Counts the paint events that reach line edits, which every panel and
// every floor shows, so that a step that did not paint its own fields is
// caught instead of timed. (Paint events elsewhere in the window prove
// nothing: a panel shown too late for its step's paint leaves the step
// with only the hole it left to paint.)
struct PaintCounter : QObject
{
    int painted = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<QLineEdit *>(watched))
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
    // A panel that the layout shows by its queued call in that pass posts
    // its paint only then, for the next pass: without it a floor would
    // leave its step unpainted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Adds Runs timings of `step(i)`, one selection each, in milliseconds. The
// first steps are not timed: they leave the previous kind's panel and warm
// the caches (pictures, fonts, style rules).
void timeSteps(bench::Samples &times, const std::function<void(int)> &step)
{
    for (int i = 0; i < 2; ++i)
        step(i);
    for (int i = 0; i < Runs; ++i)
        times.push_back(bench::timeMs([&] { step(i); }));
}

// The largest panel's widgets, bare: no sizes, no style sheets, no names,
// no connections, every one of them placed in the form.
QWidget *bareLargestPanel(QWidget *parent)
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

// What a panel is made of, by the classes of its widgets, so that the same
// widgets can be made bare: the rows of its form, and the widgets it makes
// for its members but does not show.
struct Cell
{
    const QMetaObject *kind;
    QString text;  // labels and buttons
    // The panel's bounds on the widget's size: painting costs by the
    // pixel, so the twin is held to the same size as the panel's widget.
    QSize minimum, maximum;
};
struct FormRow
{
    std::vector<Cell> label, field;  // several cells: a layout of them
};
struct PanelShape
{
    std::vector<FormRow> rows;
    std::vector<Cell> setAside;
};

Cell cellOf(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    return { w->metaObject(), text, w->minimumSize(), w->maximumSize() };
}

std::vector<Cell> cellsOf(QLayoutItem *item)
{
    std::vector<Cell> cells;
    if (!item)
        return cells;
    if (QWidget *w = item->widget()) {
        cells.push_back(cellOf(w));
    } else if (QLayout *layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (QWidget *w = layout->itemAt(i)->widget())
                cells.push_back(cellOf(w));
        }
    }
    return cells;
}

// The panel on show. Every panel makes all of the editor's panel members;
// those its type leaves out stay in a holder of their own, never shown.
PanelShape shapeOf(const QWidget *window)
{
    PanelShape shape;
    auto *form = window->findChild<QFormLayout *>(QStringLiteral("deviceFormLayout"));
    for (int r = 0; r < form->rowCount(); ++r) {
        FormRow row { cellsOf(form->itemAt(r, QFormLayout::LabelRole)),
                      cellsOf(form->itemAt(r, QFormLayout::FieldRole)) };
        if (row.label.empty() && row.field.empty())
            row.field = cellsOf(form->itemAt(r, QFormLayout::SpanningRole));
        shape.rows.push_back(std::move(row));
    }
    const QString member = QStringLiteral("mm_0Edit");
    int holders = 0;
    for (const QWidget *holder : QApplication::topLevelWidgets()) {
        if (holder == window || !holder->findChild<QWidget *>(member, Qt::FindDirectChildrenOnly))
            continue;
        ++holders;
        for (const QWidget *w : holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            shape.setAside.push_back(cellOf(w));
    }
    // Without it the floor would leave out work the panel does.
    if (holders != 1)
        bench::fail("%d holders of the members the panel does not show, where one was looked for", holders);
    return shape;
}

QWidget *newBareWidget(const Cell &cell, QWidget *parent)
{
    if (cell.kind->inherits(&QLabel::staticMetaObject))
        return new QLabel(cell.text, parent);
    if (cell.kind->inherits(&QLineEdit::staticMetaObject))
        return new QLineEdit(parent);
    if (cell.kind->inherits(&QComboBox::staticMetaObject))
        return new QComboBox(parent);
    if (cell.kind->inherits(&QCheckBox::staticMetaObject))
        return new QCheckBox(parent);
    if (cell.kind->inherits(&QPushButton::staticMetaObject))
        return new QPushButton(cell.text, parent);
    bench::fail("no bare twin for a %s of the panel", cell.kind->className());
}

QWidget *bareWidget(const Cell &cell, QWidget *parent)
{
    QWidget *w = newBareWidget(cell, parent);
    w->setMinimumSize(cell.minimum);
    w->setMaximumSize(cell.maximum);
    return w;
}

// The same panel, bare as above: its rows in a frame in a scroll area, the
// rest in a holder that is never shown and goes with the panel.
QWidget *bareTwin(const PanelShape &shape, QWidget *parent)
{
    auto *scrollArea = new QScrollArea(parent);
    scrollArea->setWidgetResizable(true);
    auto *panel = new QFrame;
    auto *form = new QFormLayout(panel);
    for (const FormRow &row : shape.rows) {
        QWidget *label = row.label.empty() ? nullptr : bareWidget(row.label.front(), panel);
        if (row.field.size() == 1) {
            QWidget *field = bareWidget(row.field.front(), panel);
            label ? form->addRow(label, field) : form->addRow(field);
        } else if (!row.field.empty()) {
            auto *cells = new QHBoxLayout;
            for (const Cell &cell : row.field)
                cells->addWidget(bareWidget(cell, panel));
            label ? form->addRow(label, cells) : form->addRow(cells);
        } else if (label) {
            form->addRow(label);
        }
    }
    scrollArea->setWidget(panel);
    auto *holder = new QWidget;
    for (const Cell &cell : shape.setAside)
        bareWidget(cell, holder);
    QObject::connect(scrollArea, &QObject::destroyed, holder, [holder] { delete holder; });
    return scrollArea;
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

    // The light's panel, for its floor.
    select(2);
    const PanelShape lightShape = shapeOf(window);

    // The floors go where the panels go: the detail area's layout.
    QVBoxLayout *detailLayout = nullptr;
    tree->clearSelection();
    settle();
    // The information panel is made anew each time it comes up.
    const auto infoGroupBox = [window] { return window->findChild<QWidget *>(QStringLiteral("infoGroupBox")); };
    for (auto *l : window->centralWidget()->findChildren<QVBoxLayout *>()) {
        if (l->indexOf(infoGroupBox()) >= 0)
            detailLayout = l;
    }
    QWidget *bare = nullptr;
    const auto bareStep = [&](const std::function<QWidget *()> &make) {
        // The previous bare panel leaves by deferred deletion like the editor's.
        if (bare) {
            detailLayout->removeWidget(bare);
            bare->hide();
            bare->deleteLater();
        }
        paints->painted = 0;
        bare = make();
        detailLayout->addWidget(bare);
        settle();
        painted();
    };
    // In the detail area, with no panel of the editor up, as the selections find it.
    const auto floorSteps = [&](bench::Samples &times, const std::function<QWidget *()> &make) {
        tree->clearSelection();
        settle();
        infoGroupBox()->hide();
        timeSteps(times, [&](int) { bareStep(make); });
        // Counted as the editor's panels are: what their frame holds.
        auto *scrollArea = qobject_cast<QScrollArea *>(bare);
        const int widgets = int((scrollArea ? scrollArea->widget() : bare)->findChildren<QWidget *>().size());
        detailLayout->removeWidget(bare);
        delete bare;
        bare = nullptr;
        infoGroupBox()->show();
        return widgets;
    };

    const auto shown = [window] {
        return int(window->findChild<QWidget *>(QStringLiteral("deviceFrame"))->findChildren<QWidget *>().size());
    };
    int shownWidgets = 0;
    int shownLightWidgets = 0;
    int bareWidgets = 0;
    int bareLightWidgets = 0;
    const std::vector<bench::Samples> times = bench::inTurn(Rounds, {
        [&](bench::Samples &s) {
            timeSteps(s, [&](int i) { select(i % 2); });
            shownWidgets = shown();
        },
        [&](bench::Samples &s) {
            timeSteps(s, [&](int i) { select(2 + i % 2); });
            shownLightWidgets = shown();
        },
        [&](bench::Samples &s) {
            bareWidgets = floorSteps(s, [&] { return bareLargestPanel(window->centralWidget()); });
        },
        [&](bench::Samples &s) {
            bareLightWidgets = floorSteps(s, [&] { return bareTwin(lightShape, window->centralWidget()); });
        },
    });
    const double television = bench::median(times[0]);
    const double light = bench::median(times[1]);
    const double floor = bench::median(times[2]);
    const double lightFloor = bench::median(times[3]);
    const int samples = Runs * Rounds;

    std::printf("device selection, \"Televisión - IRTrans\" (%d widgets shown): %.2f ms (median of %d)\n",
                shownWidgets, television, samples);
    std::printf("device selection, \"Luz simple\" (%d widgets shown): %.2f ms (median of %d)\n", shownLightWidgets,
                light, samples);
    std::printf("floor: %d bare widgets in a form, created, laid out and painted: %.2f ms (median of %d)\n",
                bareWidgets, floor, samples);
    std::printf("light floor: %d bare widgets in a form in a scroll area and %d set aside, created, laid out and "
                "painted: %.2f ms (median of %d)\n",
                bareLightWidgets, int(lightShape.setAside.size()), lightFloor, samples);
    const double ratio = bench::pairedRatio(times[0], times[2]);
    const double lightRatio = bench::pairedRatio(times[1], times[3]);
    std::printf("ratio largest panel / floor: %.2f; light / light floor: %.2f\n", ratio, lightRatio);
    if (!everyStepPainted)
        bench::fail("a step painted none of its panel's fields: the figures would not include painting");
    bench::goal(ratio <= 1.3 && lightRatio <= 1.5,
                "largest panel within 1.3x of the floor (%.2fx) and a light within 1.5x of its floor "
                "(%.2f ms against %.2f ms: %.2fx)",
                ratio, light, lightFloor, lightRatio);
    delete window;
    return 0;
}
