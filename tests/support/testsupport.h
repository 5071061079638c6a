#pragma once

#include "formatsupport.h"

#include "model/model.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class Morvane;
class QAbstractButton;
class QMessageBox;
class QTranslator;
class QTreeWidget;

namespace testsupport {

// A message box the window showed, as it stood when it was shown.
struct ShownBox
{
    QString text;
    QString informativeText;
    QStringList buttons;
    QString defaultButton;
    int icon = 0;
    QPoint position;
    QSize size;
};

// Answers every message box the window shows with the button whose text is
// next in the queue (an empty or exhausted queue closes the box without a
// button) and records what was shown. Restores the real box on destruction.
class MessageBoxAnswers
{
public:
    explicit MessageBoxAnswers(QStringList answers = {});
    ~MessageBoxAnswers();
    QList<ShownBox> shown;
    QStringList answers;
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
};

// Checks the project model's invariants and that the tree mirrors it by
// position and name; returns a description of the first mismatch, or an
// empty string.
QString modelAndTreeMismatch(const QTreeWidget *tree);

// Builds a new main window on a fresh model.
Morvane *newWindow();

// A room with plain devices of the given names (type "Luz simple").
room_type makeRoom(const QString &name, const QStringList &deviceNames = {});

// Puts the rooms into the model and shows them in the window's tree, as an
// import does (counters follow the rooms).
void loadHouse(Morvane *window, const QList<room_type> &rooms);

// Calls a slot of the window by name (the slots are private).
void callSlot(Morvane *window, const char *slot);

} // namespace testsupport
