/*
 * Test helpers that drive the main window and check it against the project model's globals. Every
 * failure goes through QTest with the caller's file and line. Message boxes and file dialogs are
 * intercepted by installing runners in the seams: they record what would have been shown and hand
 * back queued answers in order, and the destructors remove them. windowMismatch compares house,
 * numRooms, currentRoom, currentDevice and panelMode with the tree, the count label, the visible
 * detail panel and the buttons, returning an empty string when all agree. WindowTest builds a
 * window after resetProjectModel, and closeWindow deletes it together with every top-level dialog.
 */
#include "testsupport.h"

#include "model/catalogue.h"
#include "model/project.h"
#include "model/settings.h"
#include "ui/morvane.h"
#include "ui/seams.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>

namespace testsupport {

namespace detail {

void recordFailure(const QString &message, const char *file, int line)
{
    // The failure is filed at the caller's file and line, not here, so the test report points into
    // the test.
    QTest::qFail(qPrintable(message), file, line);
}

// Returns root itself when it is a widget; otherwise one shared widget, created on the first call
// and never deleted.
QWidget *standInParent(const QObject *root)
{
    // Stand-ins go with the window they were looked for in; without one,
    // they stay until the end of the run (only ever after a failure).
    if (auto *widget = qobject_cast<QWidget *>(const_cast<QObject *>(root)))
        return widget;
    static QWidget *holder = new QWidget;
    return holder;
}

bool invokeSlot(QObject *window, const SlotName &slot, const QList<QGenericArgument> &arguments)
{
    // Joins the slot name with each argument's type name, so "refreshRoomTree" with no arguments
    // gives "refreshRoomTree()". Normalising makes the spelling match what indexOfMethod expects.
    QByteArray signature = QByteArray(slot.name) + '(';
    for (int i = 0; i < arguments.size(); ++i)
        signature += (i ? "," : "") + QByteArray(arguments.at(i).name());
    signature += ')';
    const QByteArray normalised = QMetaObject::normalizedSignature(signature.constData());
    // A null window or an unknown signature fails before any call, so a misspelt slot is reported
    // at the caller's location instead of doing nothing.
    if (!window || window->metaObject()->indexOfMethod(normalised.constData()) < 0) {
        recordFailure(QStringLiteral("no slot %1").arg(QLatin1String(normalised)), slot.file, slot.line);
        return false;
    }
    // Missing positions become an empty QGenericArgument, which invokeMethod treats as absent;
    // only the first four arguments are passed on.
    const auto arg = [&](int i) { return i < arguments.size() ? arguments.at(i) : QGenericArgument(); };
    // A direct connection runs the slot synchronously, so its effects are visible when this
    // returns.
    const bool called = QMetaObject::invokeMethod(window, slot.name, Qt::DirectConnection, arg(0), arg(1),
                                                  arg(2), arg(3));
    if (!called)
        recordFailure(QStringLiteral("slot %1 could not be called").arg(QLatin1String(normalised)), slot.file,
                      slot.line);
    return called;
}

} // namespace detail

void turnWheelOver(QWidget *widget, int angle)
{
    QWidget *window = widget->window();
    // Hits the deepest child under the widget's centre, as a real wheel would, falling back to the
    // window when nothing is there.
    const QPoint at = widget->mapTo(window, widget->rect().center());
    QWidget *target = window->childAt(at);
    if (!target)
        target = window;
    // angle is the vertical angle delta in eighths of a degree, so 120 is one notch.
    QWheelEvent event(target->mapFrom(window, QPointF(at)), window->mapToGlobal(QPointF(at)), QPoint(),
                      QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marked spontaneous so the event passes for one from the window system.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(target, &event);
    // Delivers events posted while the wheel was handled before the caller checks anything.
    QCoreApplication::sendPostedEvents();
}

void clickOpenAndEscape(QComboBox *combo, const char *file, int line)
{
    QTest::mouseClick(combo, Qt::LeftButton);
    // The popup opens asynchronously, hence the wait; if it never opens, Escape is not sent.
    if (!QTest::qWaitFor([combo] { return combo->view()->isVisible(); })) {
        detail::recordFailure(QStringLiteral("a click does not open the list of %1").arg(combo->objectName()), file,
                              line);
        return;
    }
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    if (!QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }))
        detail::recordFailure(QStringLiteral("Escape does not close the list of %1").arg(combo->objectName()), file,
                              line);
}

void tabTo(QWidget *from, QWidget *to, const char *file, int line)
{
    from->setFocus();
    // Tab is pressed on whichever widget holds focus, at most ten times, so a target further than
    // ten steps away counts as unreachable.
    for (int presses = 0; presses < 10 && !to->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (!to->hasFocus())
        detail::recordFailure(QStringLiteral("Tab does not reach %1 from %2").arg(to->objectName(), from->objectName()),
                              file, line);
}

MessageBoxAnswers::MessageBoxAnswers(QStringList queued, const char *file, int line)
    : answers(std::move(queued)),
      file(file),
      line(line)
{
    // The runner replaces showing the box: it records the box, then answers with the first queued
    // button text. It refers to this object, which is why the destructor removes it.
    seams::setMessageBoxRunner([this](QMessageBox &box) -> QAbstractButton * {
        ShownBox record;
        record.text = box.text();
        record.informativeText = box.informativeText();
        // Labels are recorded as displayed: rich text, whether set explicitly or detected under
        // AutoText, is rendered through QTextDocument, so "<b>x</b>" is recorded as "x". Empty
        // labels are skipped.
        for (const QLabel *label : box.findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (!rich) {
                record.displayed << label->text();
                continue;
            }
            QTextDocument drawn;
            drawn.setHtml(label->text());
            record.displayed << drawn.toPlainText();
        }
        for (QAbstractButton *b : box.buttons())
            record.buttons << b->text();
        if (box.defaultButton())
            record.defaultButton = box.defaultButton()->text();
        record.icon = box.icon();
        record.position = box.pos();
        record.size = box.size();
        shown << record;
        // Once the queue is empty the box is still recorded, but no button is chosen.
        if (answers.isEmpty())
            return nullptr;
        // Each shown box uses up exactly one answer, in the order they were queued.
        const QString answer = answers.takeFirst();
        for (QAbstractButton *b : box.buttons()) {
            if (b->text() == answer)
                return b;
        }
        // An answer matching no button fails and lists the buttons actually offered, so a
        // translation or wording change is easy to spot.
        detail::recordFailure(QStringLiteral("no button \"%1\" in the box \"%2\" (buttons: %3)")
                                  .arg(answer, box.text(), record.buttons.join(QLatin1String(", "))),
                              this->file, this->line);
        return nullptr;
    });
}

MessageBoxAnswers::~MessageBoxAnswers()
{
    seams::setMessageBoxRunner({});
    // Answers still queued mean fewer boxes were shown than the test expected.
    if (!answers.isEmpty())
        detail::recordFailure(QStringLiteral("no box was shown for the answers %1").arg(answers.join(QLatin1String(", "))),
                              file, line);
}

QStringList MessageBoxAnswers::texts() const
{
    QStringList all;
    for (const ShownBox &box : shown)
        all << box.text;
    return all;
}

FileDialogAnswers::FileDialogAnswers()
{
    seams::setSaveFileNameAsker([this](QWidget *, const QString &caption, const QString &dir,
                                       const QString &filter) {
        saveRequests << Request{ caption, dir, filter };
        // An empty string is returned once the queued names run out.
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    });
    seams::setOpenFileNameAsker([this](QWidget *, const QString &caption, const QString &dir,
                                       const QString &filter) {
        openRequests << Request{ caption, dir, filter };
        return openNames.isEmpty() ? QString() : openNames.takeFirst();
    });
}

FileDialogAnswers::~FileDialogAnswers()
{
    seams::setSaveFileNameAsker({});
    seams::setOpenFileNameAsker({});
}

QStringList FileDialogAnswers::openCaptions() const
{
    QStringList captions;
    for (const Request &request : openRequests)
        captions << request.caption;
    return captions;
}

QString nameOf(const QObject *object)
{
    // Falls back to the class name when objectName is empty.
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

QList<QDialog *> liveDialogs()
{
    // Deferred deletes are flushed first, so dialogs already scheduled for deletion are not
    // counted.
    flushDeferredDeletes();
    QList<QDialog *> dialogs;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialogs << dialog;
    }
    return dialogs;
}

QStringList liveDialogNames()
{
    QStringList names;
    for (const QDialog *dialog : liveDialogs())
        names << nameOf(dialog);
    return names;
}

QString modelAndTreeMismatch(const QTreeWidget *tree)
{
    // Checks run in a fixed order (counts, then names room by room, then the current indices), and
    // the first difference is returned as text.
    if (numRooms != house.size())
        return QStringLiteral("numRooms %1, house holds %2").arg(numRooms).arg(house.size());
    if (tree->topLevelItemCount() != house.size())
        return QStringLiteral("tree has %1 rooms, house %2").arg(tree->topLevelItemCount()).arg(house.size());
    for (int r = 0; r < house.size(); ++r) {
        const room_type &room = house.at(r);
        const QTreeWidgetItem *item = tree->topLevelItem(r);
        if (room.numDev != room.devices.size())
            return QStringLiteral("room %1: numDev %2, %3 devices").arg(r).arg(room.numDev).arg(room.devices.size());
        if (item->text(0) != room.name)
            return QStringLiteral("room %1: tree says %2, model %3").arg(r).arg(item->text(0), room.name);
        if (item->childCount() != room.devices.size())
            return QStringLiteral("room %1: %2 device items, %3 devices").arg(r).arg(item->childCount()).arg(room.devices.size());
        for (int j = 0; j < room.devices.size(); ++j) {
            if (item->child(j)->text(0) != room.devices.at(j).name)
                return QStringLiteral("device %1/%2: tree says %3, model %4")
                    .arg(r).arg(j).arg(item->child(j)->text(0), room.devices.at(j).name);
        }
    }
    // currentRoom may be -1 for no room; a currentDevice other than -1 needs a valid room and an
    // index inside it.
    if (currentRoom < -1 || currentRoom >= house.size())
        return QStringLiteral("currentRoom %1 out of range").arg(currentRoom);
    if (currentDevice != -1) {
        if (currentRoom == -1)
            return QStringLiteral("currentDevice %1 without a room").arg(currentDevice);
        if (currentDevice < 0 || currentDevice >= house.at(currentRoom).devices.size())
            return QStringLiteral("currentDevice %1 out of range").arg(currentDevice);
    }
    return QString();
}

QString windowMismatch(const Morvane *window)
{
    const auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("houseTree"));
    if (!tree)
        return QStringLiteral("no houseTree");
    const QString model = modelAndTreeMismatch(tree);
    if (!model.isEmpty())
        return model;
    // Any nonzero value left here fails the check.
    if (deletingRooms != 0)
        return QStringLiteral("deletingRooms left at %1").arg(deletingRooms);

    qsizetype total = 0;
    for (const room_type &room : std::as_const(house))
        total += room.devices.size();
    // The expected label is the translated string for the total, in its singular form only when
    // exactly one device exists.
    const QString count = QCoreApplication::translate("Morvane", total == 1 ? "%1 dispositivo" : "%1 dispositivos").arg(total);
    const auto *countLabel = window->findChild<QLabel *>(QStringLiteral("deviceCountLabel"));
    if (!countLabel || countLabel->text() != count)
        return QStringLiteral("count label says \"%1\", the house holds %2 devices")
            .arg(countLabel ? countLabel->text() : QStringLiteral("(none)")).arg(total);

    // What the selection handler makes of the selection.
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    // With exactly one selected item, its room, its device when it is a child, and its editor are
    // expected; with none or several, -1/-1 and the information panel.
    int room = -1, device = -1;
    QString panel = QStringLiteral("infoGroupBox");
    if (selected.size() == 1) {
        QTreeWidgetItem *item = selected.first();
        if (item->parent()) {
            room = tree->indexOfTopLevelItem(item->parent());
            device = item->parent()->indexOfChild(item);
            panel = QStringLiteral("deviceEditor");
        } else {
            room = tree->indexOfTopLevelItem(item);
            panel = QStringLiteral("roomEditor");
        }
    }
    const QString what = selected.size() == 1 ? QStringLiteral("the only selected item %1").arg(pathOf(selected.first()))
                                              : QStringLiteral("%1 selected items").arg(selected.size());
    if (currentRoom != room || currentDevice != device)
        return QStringLiteral("currentRoom %1, currentDevice %2 for %3").arg(currentRoom).arg(currentDevice).arg(what);

    // A panel put into the detail area is shown by a queued call.
    QCoreApplication::sendPostedEvents();
    // Panels replaced but not yet deleted would otherwise still be counted.
    flushDeferredDeletes();
    QStringList panels;
    // Every visible widget carrying one of the three panel names is collected; exactly the
    // expected panel must be visible and panelMode must match it.
    for (const char *name : { "infoGroupBox", "roomEditor", "deviceEditor" }) {
        for (const QWidget *w : window->findChildren<QWidget *>(QLatin1String(name))) {
            if (w->isVisibleTo(window))
                panels << w->objectName();
        }
    }
    const int mode = panel == QLatin1String("deviceEditor") ? DeviceEditorPanel
                   : panel == QLatin1String("roomEditor")   ? RoomEditorPanel
                                                            : InformationPanel;
    if (panels != QStringList{ panel } || panelMode != mode)
        return QStringLiteral("detail area shows [%1] (panelMode %2) for %3")
            .arg(panels.join(QLatin1String(", "))).arg(panelMode).arg(what);

    struct Expected { const char *button; bool enabled; };
    QList<Expected> buttons;
    // With no or several selected items, up, down and replicate must be disabled; with several,
    // copy is enabled only when every selected item is a device.
    if (selected.size() != 1) {
        buttons = { { "upButton", false }, { "downButton", false }, { "replicateRoomButton", false } };
        if (selected.size() > 1) {
            const bool roomAmong = std::any_of(selected.cbegin(), selected.cend(),
                                               [](const QTreeWidgetItem *i) { return !i->parent(); });
            buttons << Expected{ "copyButton", !roomAmong };
        }
    } else {
        // n counts the item's siblings: numRooms for a room, the room's numDev for a device. For
        // device 2 of a room with numDev 3, up is enabled and down disabled, since 2 < 2 fails.
        const int n = device < 0 ? numRooms : house.at(room).numDev;
        const int index = device < 0 ? room : device;
        buttons = { { "upButton", index > 0 }, { "downButton", index < n - 1 },
                    { "copyButton", device >= 0 } };
        if (device < 0)
            buttons << Expected{ "replicateRoomButton", true };
    }
    for (const Expected &e : std::as_const(buttons)) {
        const auto *button = window->findChild<QPushButton *>(QLatin1String(e.button));
        if (!button || button->isEnabled() != e.enabled)
            return QStringLiteral("%1 %2 for %3").arg(QLatin1String(e.button),
                                                      e.enabled ? QStringLiteral("disabled") : QStringLiteral("enabled"), what);
    }
    return QString();
}

QTreeWidgetItem *itemAt(const QTreeWidget *tree, const QString &path, const char *file, int line)
{
    // A path is "r" for a room or "r/d" for a device; text that is not a number reads as 0, any
    // part after the second is ignored, and an index out of range yields no item.
    const QStringList parts = path.split(QLatin1Char('/'));
    QTreeWidgetItem *item = tree->topLevelItem(parts.at(0).toInt());
    if (item && parts.size() > 1)
        item = item->child(parts.at(1).toInt());
    if (!item)
        detail::recordFailure(QStringLiteral("no tree item %1").arg(path), file, line);
    return item;
}

void selectItems(QTreeWidget *tree, const QStringList &paths, const char *file, int line)
{
    QItemSelection selection;
    for (const QString &path : paths) {
        if (QTreeWidgetItem *item = itemAt(tree, path, file, line)) {
            // Rebuilds each item's model index (its row under its parent, column 0) so all items
            // can go into one selection.
            const QModelIndex index = tree->model()->index(
                item->parent() ? item->parent()->indexOfChild(item) : tree->indexOfTopLevelItem(item), 0,
                item->parent() ? tree->model()->index(tree->indexOfTopLevelItem(item->parent()), 0) : QModelIndex());
            selection.select(index, index);
        }
    }
    // ClearAndSelect replaces the whole selection at once, so the handler sees only the final set;
    // an empty list clears it.
    tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

QString pathOf(QTreeWidgetItem *item)
{
    if (!item)
        return QString();
    const QTreeWidget *tree = item->treeWidget();
    if (!item->parent())
        return QString::number(tree->indexOfTopLevelItem(item));
    // The third device of room 1 gives "1/2".
    return QStringLiteral("%1/%2").arg(tree->indexOfTopLevelItem(item->parent())).arg(item->parent()->indexOfChild(item));
}

QStringList selectedPaths(const QTreeWidget *tree)
{
    QStringList paths;
    for (QTreeWidgetItem *item : tree->selectedItems())
        paths << pathOf(item);
    return paths;
}

QStringList outline(const QList<room_type> &rooms)
{
    QStringList lines;
    for (const room_type &room : rooms) {
        QStringList names;
        for (const dev_type &device : room.devices)
            names << device.name;
        // A room "Kitchen" holding "Lamp" and "Fan" gives "Kitchen: Lamp, Fan"; an empty room
        // gives "Kitchen:".
        lines << (room.name + QLatin1Char(':') + (names.isEmpty() ? QString() : QLatin1Char(' ') + names.join(QLatin1String(", "))));
    }
    return lines;
}

room_type makeRoom(const QString &name, const QStringList &deviceNames)
{
    room_type room;
    room.name = name;
    room.color = QStringLiteral("Red");
    room.image = QStringLiteral("Bathroom");
    for (const QString &deviceName : deviceNames) {
        dev_type device;
        device.name = deviceName;
        device.type = catalogue::typeName(catalogue::Light);
        device.family = catalogue::familyName(catalogue::Lights);
        room.devices << device;
    }
    // Both counters start at the device count, so numDev agrees with the list.
    room.numDev = room.devNameCounter = int(room.devices.size());
    return room;
}

void loadHouse(Morvane *window, const QList<room_type> &rooms, const char *file, int line)
{
    // The globals are replaced directly, then the two slots rebuild the tree and the count label
    // from them.
    house = rooms;
    numRooms = int(rooms.size());
    roomNameCounter = numRooms;
    callSlot(window, SlotName("refreshRoomTree", file, line));
    callSlot(window, SlotName("refresh_numDev", file, line));
}

Morvane *newWindow()
{
    resetProjectModel();
    return new Morvane;
}

bool WindowTest::openWindow(Showing showing)
{
    window = newWindow();
    tree = window->findChild<QTreeWidget *>(QStringLiteral("houseTree"));
    // Hidden returns without showing; Shown returns right after show; any other value also waits
    // for the window to be exposed and returns that result.
    if (showing == Showing::Hidden)
        return true;
    window->show();
    return showing == Showing::Shown || QTest::qWaitForWindowExposed(window);
}

void WindowTest::closeWindow()
{
    flushDeferredDeletes();
    // The dialogs have no parent; one may hold another.
    QList<QPointer<QDialog>> dialogs;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialogs << dialog;
    }
    for (const QPointer<QDialog> &dialog : dialogs)
        delete dialog.data();
    delete window;
    window = nullptr;
    tree = nullptr;
    // Flushed again so objects scheduled for deletion while closing are gone before the next test.
    flushDeferredDeletes();
}

} // namespace testsupport
