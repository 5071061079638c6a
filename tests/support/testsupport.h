#pragma once

#include "formatsupport.h"

#include "model/model.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class Morvane;
class QAbstractButton;
class QComboBox;
class QDialog;
class QMessageBox;
class QTranslator;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace testsupport {

// A message box the window showed, as it stood when it was shown.
struct ShownBox
{
    QString text;
    QString informativeText;
    // What the box's labels draw, in their order: a text that the label
    // takes for rich text as its markup leaves it, any other as written.
    QStringList displayed;
    QStringList buttons;
    QString defaultButton;
    int icon = 0;
    QPoint position;
    QSize size;
};

namespace detail {
void recordFailure(const QString &message, const char *file, int line);
QWidget *standInParent(const QObject *root);
} // namespace detail

// The widget of that class and object name under `root`. When there is none,
// the test records a failure that names it and goes on with a hidden
// stand-in of the same class, so that a missing widget is a failed check,
// never a crash of the whole test program.
template <typename T>
T *findWidget(const QObject *root, const QString &name, const char *file = __builtin_FILE(),
              int line = __builtin_LINE())
{
    if (root) {
        if (T *widget = root->findChild<T *>(name))
            return widget;
    }
    detail::recordFailure(QStringLiteral("no %1 named \"%2\"")
                              .arg(QLatin1String(T::staticMetaObject.className()), name),
                          file, line);
    auto *standIn = new T(detail::standInParent(root));
    standIn->hide();
    return standIn;
}

// Answers every message box the window shows with the button whose text is
// next in the queue and records what was shown. An empty or exhausted queue
// closes the box without a button (as Escape does). An answer that names no
// button of the box, and an answer still queued when the object goes, are
// recorded failures that name the answer, at the line that queued it.
// Restores the real box on destruction.
class MessageBoxAnswers
{
public:
    explicit MessageBoxAnswers(QStringList answers = {}, const char *file = __builtin_FILE(),
                               int line = __builtin_LINE());
    ~MessageBoxAnswers();
    // The text of every box shown, in order; a check that none was shown
    // compares oneLine(texts()) with an empty string.
    QStringList texts() const;
    QList<ShownBox> shown;
    QStringList answers;

private:
    const char *file;
    int line;
};

// Answers the save and open file dialogs with the given names (a null
// string is a cancelled dialog); records the captions and filters asked with.
class FileDialogAnswers
{
public:
    FileDialogAnswers();
    ~FileDialogAnswers();
    QStringList saveNames;
    QStringList openNames;
    struct Request { QString caption, dir, filter; };
    QList<Request> saveRequests;
    QList<Request> openRequests;
    // The caption of every open dialog asked for, in order; a check that
    // none was asked for compares oneLine(openCaptions()) with an empty string.
    QStringList openCaptions() const;
};

// An object as a message names it: by its object name, or by its class when
// it has none.
QString nameOf(const QObject *object);

// The dialogs still alive once the deferred deletes are done (a dialog of
// the window has no parent), and their names as nameOf gives them; a check
// that none is left compares oneLine(liveDialogNames()) with an empty string.
QList<QDialog *> liveDialogs();
QStringList liveDialogNames();

// Checks the project model's invariants and that the tree mirrors it by
// position and name; returns a description of the first mismatch, or an
// empty string.
QString modelAndTreeMismatch(const QTreeWidget *tree);

// Everything a tree command must leave in step, as a description of the first
// fault (empty when there is none): the model's invariants and the tree
// (modelAndTreeMismatch), the device-count label, and the detail area, the
// current indices and the buttons against the tree's selection, as the
// selection handler sets them. Releases the panels waiting for deletion.
QString windowMismatch(const Morvane *window);

// "2" is top-level item 2, "0/1" child 1 of item 0; a missing item is a
// recorded failure that names it (and gives nullptr).
QTreeWidgetItem *itemAt(const QTreeWidget *tree, const QString &path, const char *file = __builtin_FILE(),
                        int line = __builtin_LINE());
// Selects exactly these items; the tree then reports them in this order.
void selectItems(QTreeWidget *tree, const QStringList &paths, const char *file = __builtin_FILE(),
                 int line = __builtin_LINE());
// The path of an item as itemAt takes it; an empty string for none.
QString pathOf(QTreeWidgetItem *item);
// The paths of the selected items, in the order the tree reports them.
QStringList selectedPaths(const QTreeWidget *tree);

// A house in one line per room: "Salón: Techo, Lámpara", "Garaje:".
QStringList outline(const QList<room_type> &rooms);

// Builds a new main window on a fresh model.
Morvane *newWindow();

// What the window tests share: a window on a fresh model for each test
// function, with its tree at hand, and at the end the window closed without
// its close prompt, with the dialogs it left and the panels waiting for
// deletion released. A test class derives from it, calls openWindow() from
// init() and closeWindow() from cleanup().
class WindowTest : public QObject
{
protected:
    enum class Showing { Hidden, Shown, Exposed };
    // False when an exposed window did not reach the screen.
    bool openWindow(Showing showing = Showing::Exposed);
    void closeWindow();

    Morvane *window = nullptr;
    QTreeWidget *tree = nullptr;
};

// A room with plain devices of the given names (type "Luz simple").
room_type makeRoom(const QString &name, const QStringList &deviceNames = {});

// Puts the rooms into the model and shows them in the window's tree, as an
// import does (counters follow the rooms).
void loadHouse(Morvane *window, const QList<room_type> &rooms, const char *file = __builtin_FILE(),
               int line = __builtin_LINE());

// One notch of a mouse wheel (angle +120 away from the user, -120 towards)
// over the centre of `widget`, delivered as the window system delivers it:
// to the widget under the pointer, through the application, which first
// gives the focus by the widgets' focus policies and passes an ignored turn
// on to the parents.
void turnWheelOver(QWidget *widget, int angle);

// The keyboard focus given to a combo box as a user gives it: a click that
// opens its list, then Escape that closes it (a failure when the list does
// not open or close); or Tab pressed from `from` until `to` has the focus (a
// failure when ten presses do not get there).
void clickOpenAndEscape(QComboBox *combo, const char *file = __builtin_FILE(), int line = __builtin_LINE());
void tabTo(QWidget *from, QWidget *to, const char *file = __builtin_FILE(), int line = __builtin_LINE());

// A slot's name with the place that names it: the arguments of callSlot
// come last, so the caller's line travels with the name.
struct SlotName
{
    SlotName(const char *name, const char *file = __builtin_FILE(), int line = __builtin_LINE())
        : name(name), file(file), line(line)
    {
    }
    const char *name;
    const char *file;
    int line;
};

// Calls a slot of the window by name (the slots are private), with the
// given arguments. A slot that does not exist with that signature is a
// recorded failure naming it; the result says whether the call was made.
namespace detail {
bool invokeSlot(QObject *window, const SlotName &slot, const QList<QGenericArgument> &arguments);
}

template <typename... Args>
bool callSlot(QObject *window, SlotName slot, Args... args)
{
    // The arguments live in this frame for the whole call.
    return detail::invokeSlot(window, slot,
                              { QGenericArgument(QMetaType::fromType<Args>().name(), &args)... });
}

} // namespace testsupport
