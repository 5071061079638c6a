#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QMessageBox;
class QUrl;
class QWidget;

// The modal and outside-world steps of the window go through these calls, so
// tests can answer them without a real modal loop, file dialog or browser.
// An empty function restores the real Qt call.
namespace seams {

// Shows the box modally and returns the button that closed it (nullptr when
// it closed without one).
using MessageBoxRunner = std::function<QAbstractButton *(QMessageBox &box)>;
QAbstractButton *runMessageBox(QMessageBox &box);
void setMessageBoxRunner(MessageBoxRunner runner);

using FileNameAsker = std::function<QString(QWidget *parent, const QString &caption,
                                            const QString &dir, const QString &filter)>;
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
QString askOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
void setSaveFileNameAsker(FileNameAsker asker);
void setOpenFileNameAsker(FileNameAsker asker);

// The file dialogs behave as a desktop's own do. A proposed name without a
// folder starts in the folder used last in this run, else in the user's
// documents (never the program's working folder, which may be a build
// folder); a save takes the filter's extension when none is typed.
QString startPath(const QString &proposed, const QString &lastFolder, const QString &documents);
QString defaultSuffixOf(const QString &filter);

using UrlOpener = std::function<bool(const QUrl &url)>;
bool openUrl(const QUrl &url);
void setUrlOpener(UrlOpener opener);

} // namespace seams
